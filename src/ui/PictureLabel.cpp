/*
 * Sizes the label when it is built and draws its picture once, on the label's first show.
 */
#include "ui/PictureLabel.h"

#include <QPixmap>
#include <utility>

PictureLabel::PictureLabel(QWidget* parent, const QString& name, QSize size, std::function<QImage()> draw)
    : QLabel(parent), m_draw(std::move(draw)) {
  setObjectName(name);
  resize(size);
}

void PictureLabel::showEvent(QShowEvent* event) {
  if (m_draw) {
    setPixmap(QPixmap::fromImage(m_draw()));
    // Clearing the function makes every later show skip the drawing.
    m_draw = nullptr;
  }
  QLabel::showEvent(event);
}
