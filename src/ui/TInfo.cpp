/*
 * Builds the fixed-size about dialog: two centred captions, one large picture at the left with
 * three small ones stacked beside it, a read-only text to the right of each small picture, and two
 * full-width texts below, the second listing the keyboard shortcuts. Every position is derived
 * from kMargin, kPicturesTop and the picture sizes, so the small pictures and their texts line up
 * by construction. The only behaviour is in changeEvent, which hands the focus to an invisible
 * widget each time the window becomes active.
 */
#include "ui/TInfo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include "ui/FormWidgets.h"
#include "ui/InfoPictures.h"
#include "ui/PictureLabel.h"
#include "ui/ShortcutKeys.h"
#include "ui/WidgetColors.h"

namespace fw = formwidgets;

namespace {

constexpr int kMargin = 16;
constexpr int kPicturesTop = 76;
// The small pictures start 16 pixels right of the large one, the same gap as the left margin.
constexpr int kSmallLeft = kMargin + infopictures::kLargeWidth + 16;
// Splits the large picture's height, minus three small heights, into two equal gaps, so the third
// small picture ends level with the large one: its bottom is kPicturesTop + 3 * kSmallHeight + 2 *
// kSmallGap. Integer division drops a pixel when the remainder is odd.
constexpr int kSmallGap = (infopictures::kLargeHeight - 3 * infopictures::kSmallHeight) / 2;
constexpr int kTextLeft = kSmallLeft + infopictures::kSmallWidth + 10;
// Two lines of the bold text at the bottom; the list of keys comes below.
constexpr int kPaymentHeight = 34;

// Creates a PictureLabel of the rectangle's size with its drawing function and moves it to the
// rectangle's top-left corner; the parent owns it through Qt's parent-child tree.
QLabel* picture(QWidget* parent, const QString& name, QImage (*draw)(), QRect at) {
  auto* label = new PictureLabel(parent, name, at.size(), draw);
  label->move(at.topLeft());
  return label;
}

// Text the user may select and copy, without a frame or a scroll bar.
QPlainTextEdit* readOnlyText(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                             bool bold = false) {
  auto* field = new QPlainTextEdit(text, parent);
  field->setObjectName(name);
  field->setReadOnly(true);
  field->setFrameShape(QFrame::NoFrame);
  // With both scroll bars off, text longer than the box is clipped rather than scrolled.
  field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  field->setGeometry(geometry);
  field->document()->setDocumentMargin(2);
  setBackgroundColor(field, Qt::white);
  if (bold) field->setFont(fw::boldFont(parent));
  return field;
}

}  // namespace

TInfo::TInfo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("TInfo");
  setWindowTitle("Info");
  setFont(QFont("Liberation Sans", 8));
  setBackgroundColor(this, Qt::white);
  setFixedSize(kWidth, kHeight);

  TitleLabel =
      fw::label(this, "TitleLabel", QCoreApplication::translate("TInfo", "Терминал для работы с COM-портом"),
                {0, 12, kWidth, 20});
  TitleLabel->setFont(fw::pixelFont(this, 13, true));
  ProductLabel = fw::label(this, "ProductLabel", "Quorvane v1.14", {0, 34, kWidth, 32});
  ProductLabel->setFont(fw::pixelFont(this, 24, true));
  for (QLabel* caption : {TitleLabel, ProductLabel}) caption->setAlignment(Qt::AlignCenter);

  Image1 = picture(this, "Image1", infopictures::bench,
                   {kMargin, kPicturesTop, infopictures::kLargeWidth, infopictures::kLargeHeight});
  // Drawing functions for the three small pictures, top to bottom; the loop below names them
  // Image2 to Image4.
  QImage (*const small[])() = {infopictures::frame, infopictures::screen, infopictures::chip};
  // Leaves the same kMargin on the right as on the left.
  const int textWidth = kWidth - kMargin - kTextLeft;
  for (int i = 0; i < 3; ++i) {
    const int top = kPicturesTop + i * (infopictures::kSmallHeight + kSmallGap);
    SmallImages[i] = picture(this, QString("Image%1").arg(i + 2), small[i],
                             {kSmallLeft, top, infopictures::kSmallWidth, infopictures::kSmallHeight});
  }
  // The rectangle beside small picture i, using the same top formula as the loop above, so each
  // text lines up with its picture.
  const auto beside = [&](int i) {
    return QRect(kTextLeft, kPicturesTop + i * (infopictures::kSmallHeight + kSmallGap), textWidth,
                 infopictures::kSmallHeight);
  };
  CreditText = readOnlyText(this, "CreditText",
                            QCoreApplication::translate(
                                "TInfo",
                                "Сделано командой Quorvane для тех, кто каждый день разговаривает с платами, "
                                "модемами и датчиками по последовательной линии."),
                            beside(0));
  DownloadText = readOnlyText(
      this, "DownloadText",
      QCoreApplication::translate("TInfo",
                                  "Новые версии, исходные тексты и описание программы — на странице проекта "
                                  "Quorvane."),
      beside(1));
  ContactText = readOnlyText(this, "ContactText",
                             QCoreApplication::translate(
                                 "TInfo",
                                 "Нашли ошибку или придумали, как сделать удобнее? Напишите в обсуждениях на "
                                 "странице проекта: ответим."),
                             beside(2));
  const int bottom = kPicturesTop + infopictures::kLargeHeight + 12;
  PaymentText =
      readOnlyText(this, "PaymentText",
                   QCoreApplication::translate(
                       "TInfo",
                       "Программа бесплатна и останется бесплатной. Если она сберегла вам время, лучшая "
                       "благодарность — подробный рассказ об ошибке или новая идея."),
                   {kMargin, bottom, kWidth - 2 * kMargin, kPaymentHeight}, true);
  // The keys of the main window, in the room left under the two lines above.
  const int keysTop = bottom + kPaymentHeight;
  // Fills the rest of the window down to 2 pixels above its bottom edge; %1 is replaced by the
  // text from shortcuts::keyList().
  KeysText = readOnlyText(this, "KeysText",
                          QCoreApplication::translate("TInfo", "Клавиши: %1").arg(shortcuts::keyList()),
                          {kMargin, keysTop, kWidth - 2 * kMargin, kHeight - keysTop - 2});
  KeysText->setFont(fw::pixelFont(this, 10, false));

  FocusSink = new QWidget(this);
  FocusSink->setObjectName("FocusSink");
  FocusSink->setFocusPolicy(Qt::StrongFocus);
  // Zero size keeps it invisible, while StrongFocus still lets it hold the keyboard focus.
  FocusSink->setGeometry(0, 0, 0, 0);
}

void TInfo::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Runs the base handler first, then, only when the change left the window active, moves the
  // focus off the text fields so none shows a caret or a selection.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FocusSink->setFocus();
}
