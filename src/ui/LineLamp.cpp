/*
 * Draws one lamp: an 11-pixel circle at the left, centred in height, filled by state and
 * enablement, with the caption 3 pixels to its right. setOn repaints only on a real change.
 */
#include "ui/LineLamp.h"

#include <QPainter>

namespace {
constexpr int kDiameter = 11;
constexpr int kGap = 3;
}  // namespace

LineLamp::LineLamp(const QString& caption, QWidget* parent) : QWidget(parent), m_caption(caption) {}

void LineLamp::setOn(bool on) {
  // Skipping an unchanged state avoids needless repaints.
  if (on == m_on) return;
  m_on = on;
  update();
}

QSize LineLamp::sizeHint() const {
  // Width is circle, gap and caption plus one pixel for the half-pixel offset; height is the
  // larger of 13 and the font.
  return {kDiameter + kGap + fontMetrics().horizontalAdvance(m_caption) + 1,
          std::max(kDiameter + 2, fontMetrics().height())};
}

void LineLamp::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The 0.5 offset keeps the antialiased outline off the left edge.
  const QRectF lamp(0.5, (height() - kDiameter) / 2.0, kDiameter, kDiameter);
  const bool live = isEnabled();
  // A disabled lamp ignores m_on and takes the palette's disabled button colour.
  const QColor fill = !live  ? palette().color(QPalette::Disabled, QPalette::Button)
                      : m_on ? QColor(0, 200, 0)
                             : QColor(0, 80, 0);
  painter.setPen(palette().color(live ? QPalette::Active : QPalette::Disabled, QPalette::Dark));
  painter.setBrush(fill);
  painter.drawEllipse(lamp);
  painter.setPen(palette().color(live ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  const QRect text(kDiameter + kGap, 0, width() - kDiameter - kGap, height());
  painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, m_caption);
}
