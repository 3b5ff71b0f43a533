/*
 * Shows one picture in a dialog whose client area starts at the picture's size; resizeEvent
 * stretches the label over the whole client area, and its white fill covers whatever lies past the
 * picture.
 */
#include "ui/TOpenPortError.h"

#include <QResizeEvent>

#include "ui/OpenPortPicture.h"
#include "ui/PictureLabel.h"

TOpenPortError::TOpenPortError(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName("TOpenPortError");
  setWindowTitle("OpenPortError");
  setSizeGripEnabled(false);

  Image1 = new PictureLabel(this, "Image1", {openportpicture::kWidth, openportpicture::kHeight},
                            openportpicture::draw);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The picture's own white continues past its edges when the window is larger.
  Image1->setAutoFillBackground(true);
  QPalette palette = Image1->palette();
  palette.setColor(QPalette::Window, Qt::white);
  Image1->setPalette(palette);

  resize(kClientWidth, kClientHeight);
}

void TOpenPortError::resizeEvent(QResizeEvent* event) {
  // Done before the base handler, so the label already covers the new size.
  Image1->setGeometry(rect());
  QDialog::resizeEvent(event);
}
