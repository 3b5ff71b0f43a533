/*
 * Paints the plot widget. Each repaint lays out the legend from the shown set, which is the live
 * data or the frozen copy, and finds the x range. It then updates each visible series'
 * PlotColumnCache and takes the y range from the columns at or right of m_leftId. The grid goes
 * into m_canvas, the curves' pixel spans are written straight into its pixels, and the image is
 * then copied onto the widget. dataChanged throttles repaints through m_frameTimer and
 * m_sinceFrame, while dataCleared and setFrozen drop the column caches. Mouse events use the
 * legend rects from the last paint and track the pointer for the hover readout.
 */
#include "plot/PlotView.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kLegendHeight = 20;
constexpr int kLeftMargin = 64;
constexpr int kRightMargin = 12;
constexpr int kBottomMargin = 22;

// Sixteen colours that stay apart from each other on white.
constexpr std::array<QRgb, PlotSeriesSet::kMaxSeries> kColours = {
    0x1f77b4, 0xd62728, 0x2ca02c, 0xff7f0e, 0x9467bd, 0x8c564b, 0xe377c2, 0x7f7f7f,
    0xbcbd22, 0x17becf, 0x000080, 0x800000, 0x008000, 0xb8860b, 0x4b0082, 0x000000,
};

QString number(double v) {
  return QString::number(v, 'g', 6);
}

}  // namespace

PlotView::PlotView(PlotSeriesSet& data, QWidget* parent) : QWidget(parent), m_data(data) {
  setMouseTracking(true);
  setMinimumSize(320, 200);
  setAttribute(Qt::WA_OpaquePaintEvent);
  m_frameTimer.setSingleShot(true);
  // qOverload selects the argument-less QWidget::update, since update is overloaded.
  connect(&m_frameTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
  m_sinceFrame.start();
}

QColor PlotView::seriesColour(size_t i) {
  return QColor::fromRgb(kColours[i % kColours.size()]);
}

void PlotView::dataChanged() {
  // While a frame is already scheduled, later calls fold into it; while frozen, the picture does
  // not change, so nothing is requested.
  if (m_frozen || m_frameTimer.isActive()) return;
  // The integer division gives 33 ms. If 10 ms have passed since the last paint, the timer fires
  // in 23 ms; after 33 ms or more, update() runs at once.
  const qint64 frameMs = 1000 / kMaxFramesPerSecond;
  const qint64 since = m_sinceFrame.elapsed();
  if (since >= frameMs)
    update();
  else
    m_frameTimer.start(static_cast<int>(frameMs - since));
}

void PlotView::setXAxis(PlotXAxis axis) {
  m_axis = axis;
  update();
}

void PlotView::setYRange(std::optional<std::pair<double, double>> range) {
  m_yRange = range;
  update();
}

void PlotView::setFrozen(bool frozen) {
  if (frozen)
    m_frozen = m_data;
  else
    m_frozen.reset();
  // Either way the caches were built from the other set, so they are dropped and rebuilt.
  dataCleared();
}

void PlotView::dataCleared() {
  for (PlotColumnCache& cache : m_columns) cache.reset();
  update();
}

std::optional<size_t> PlotView::legendEntryAt(QPoint pos) const {
  for (size_t i = 0; i < m_legend.size(); ++i)
    if (m_legend[i].contains(pos)) return i;
  return std::nullopt;
}

void PlotView::xRange(double& left, double& right) const {
  const PlotSeriesSet& set = shown();
  bool any = false;
  left = 0;
  right = 1;
  for (const PlotSeries& s : set.series()) {
    // Series with no points are skipped; if every series is empty, the range stays 0..1.
    if (s.points.size() == 0) continue;
    double first = plotX(s.points, 0, m_axis);
    double last = plotX(s.points, s.points.size() - 1, m_axis);
    if (!any) {
      left = first;
      right = last;
      any = true;
    }
    left = std::min(left, first);
    right = std::max(right, last);
  }
  if (m_axis == PlotXAxis::Sample) {
    // The window's width from the start, then scrolling with the newest.
    left = std::max(0.0, right - static_cast<double>(set.window()) + 1);
    right = std::max(right, left + static_cast<double>(set.window()) - 1);
  }
  // This also widens a zero-width range, such as a single point, by one unit.
  if (!(right > left)) right = left + 1;
}

void PlotView::paintEvent(QPaintEvent*) {
  ++m_paints;
  m_sinceFrame.restart();
  QPainter painter(this);
  // With WA_OpaquePaintEvent set, the whole widget must be filled here on every paint.
  painter.fillRect(rect(), Qt::white);
  // Numbers and names need no shaping; it would cost most of a paint.
  QFont unshaped = font();
  unshaped.setStyleStrategy(QFont::PreferNoShaping);
  painter.setFont(unshaped);
  const PlotSeriesSet& set = shown();

  // The legend: a colour mark, the name and the latest value.
  m_legend.assign(set.series().size(), QRect());
  const QFontMetrics fm = painter.fontMetrics();
  int x = kLeftMargin;
  for (size_t i = 0; i < set.series().size(); ++i) {
    const PlotSeries& s = set.series()[i];
    const QString text =
        QString::fromStdString(s.name) + ": " + (s.points.size() ? number(s.points.newest().value) : "");
    const QRect entry(x, 2, 14 + fm.horizontalAdvance(text), kLegendHeight - 4);
    m_legend[i] = entry;
    painter.fillRect(QRect(entry.left(), entry.center().y() - 4, 10, 8),
                     s.hidden ? QColor(Qt::lightGray) : seriesColour(i));
    painter.setPen(s.hidden ? Qt::gray : Qt::black);
    painter.drawText(entry.adjusted(14, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
    x = entry.right() + 12;
  }

  m_area = QRect(kLeftMargin, kLegendHeight, width() - kLeftMargin - kRightMargin,
                 height() - kLegendHeight - kBottomMargin);
  // In an area this small only the legend is drawn, and painted() is not emitted.
  if (m_area.width() < 2 || m_area.height() < 2) return;
  double left = 0;
  double right = 1;
  xRange(left, right);
  m_width = plotColumnWidth(right - left, m_area.width(), m_width);
  // The visible columns are the area's width in columns, ending with the one holding `right`.
  m_leftId = plotColumnId(right, m_width) - m_area.width() + 1;

  // Each shown series in the area's pixel columns.
  m_columns.resize(set.series().size());
  std::vector<const std::deque<PlotColumn>*> columns(set.series().size(), nullptr);
  double low = 0;
  double high = 0;
  bool any = false;
  for (size_t i = 0; i < set.series().size(); ++i) {
    const PlotSeries& s = set.series()[i];
    if (s.hidden) continue;
    // A hidden series keeps its cache untouched, leaves columns[i] null and does not affect the y
    // range.
    columns[i] = &m_columns[i].update(s.points, m_axis, m_width);
    for (const PlotColumn& c : *columns[i]) {
      // Only columns inside the visible area count towards the y range.
      if (c.id < m_leftId) continue;
      if (!any) low = c.low, high = c.high, any = true;
      low = std::min(low, c.low);
      high = std::max(high, c.high);
    }
  }
  if (m_yRange) {
    low = m_yRange->first;
    high = m_yRange->second;
  }
  // Flat data gets a pad of at least 1: all values at 50 give 45..55, and no data gives -1..1.
  if (!(high > low)) {
    const double pad = std::max(1.0, std::abs(low) * 0.1);
    low -= pad;
    high += pad;
  } else if (!m_yRange) {
    // Automatic scaling adds a 5% margin on each side, so 0..100 becomes -5..105.
    const double pad = (high - low) * 0.05;
    low -= pad;
    high += pad;
  }
  const double yScale = m_area.height() / (high - low);
  auto yPixel = [&](double v) { return m_area.bottom() - (v - low) * yScale; };

  // The plot area is drawn into an image of its own: the grid, then the
  // curves pixel by pixel, then the image onto the widget in one piece.
  if (m_canvas.size() != m_area.size()) m_canvas = QImage(m_area.size(), QImage::Format_RGB32);
  m_canvas.fill(Qt::white);
  QPainter grid(&m_canvas);
  // The translation lets the grid painter use widget coordinates like `painter`.
  grid.translate(-m_area.topLeft());
  grid.setPen(QColor(0xe0e0e0));

  // The grid and the axes' numbers.
  painter.setPen(Qt::black);
  const double yStep = plotTickStep(high - low, std::max(2, m_area.height() / 40));
  for (double v = std::ceil(low / yStep) * yStep; v <= high; v += yStep) {
    const double y = yPixel(v);
    grid.drawLine(QPointF(m_area.left(), y), QPointF(m_area.right(), y));
    painter.drawText(QRectF(0, y - 8, kLeftMargin - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                     number(std::abs(v) < yStep * 1e-9 ? 0 : v));
  }
  // x units of the visible columns: m_leftId*m_width up to that plus the area's width in columns.
  const double xLeft = static_cast<double>(m_leftId) * m_width;
  const double xRight = xLeft + m_area.width() * m_width;
  const double xStep = plotTickStep(xRight - xLeft, std::max(2, m_area.width() / 90));
  for (double v = std::ceil(xLeft / xStep) * xStep; v <= xRight; v += xStep) {
    const double px = m_area.left() + (v - xLeft) / m_width;
    grid.drawLine(QPointF(px, m_area.top()), QPointF(px, m_area.bottom()));
    painter.drawText(QRectF(px - 45, m_area.bottom() + 3, 90, 16), Qt::AlignCenter, number(v));
  }
  grid.end();

  // The curves: each pixel column of a series from its lowest to its
  // highest value, joined to the column before (PlotSpans).
  const PlotRows rows{high, yScale, m_area.height()};
  // Row stride in QRgb units, used to address pixel (x, row) of the canvas.
  const auto stride = static_cast<size_t>(m_canvas.bytesPerLine()) / sizeof(QRgb);
  QRgb* const bits = reinterpret_cast<QRgb*>(m_canvas.bits());
  for (size_t i = 0; i < columns.size(); ++i) {
    if (!columns[i] || columns[i]->empty()) continue;
    plotSpans(*columns[i], m_leftId, m_area.width(), rows, m_spans);
    const QRgb colour = seriesColour(i).rgb();
    for (const PlotSpan& span : m_spans)
      for (int row = span.top; row <= span.bottom; ++row)
        bits[static_cast<size_t>(row) * stride + static_cast<size_t>(span.x)] = colour;
  }
  painter.drawImage(m_area.topLeft(), m_canvas);
  painter.setPen(Qt::gray);
  painter.drawRect(m_area.adjusted(0, 0, -1, -1));

  // The pointer's line and the values there.
  if (m_pointer && m_area.contains(*m_pointer)) {
    painter.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    painter.drawLine(m_pointer->x(), m_area.top(), m_pointer->x(), m_area.bottom());
    // Converts the pointer's pixel column back into x units for the readout.
    const double xAt = xLeft + (m_pointer->x() - m_area.left()) * m_width;
    const QString text = hoverText(xAt);
    const QRect box = fm.boundingRect(QRect(0, 0, 400, 400), Qt::AlignLeft, text).adjusted(-4, -2, 4, 2);
    QRect placed = box.translated(m_pointer->x() + 10, m_area.top() + 6);
    // If the box would cross the area's right edge, it moves to the left of the pointer.
    if (placed.right() > m_area.right()) placed.moveRight(m_pointer->x() - 10);
    painter.fillRect(placed, QColor(255, 255, 225));
    painter.setPen(Qt::black);
    painter.drawRect(placed);
    painter.drawText(placed.adjusted(4, 2, -4, -2), Qt::AlignLeft, text);
  }
  emit painted();
}

QString PlotView::hoverText(double x) const {
  QStringList lines;
  lines << (m_axis == PlotXAxis::Time ? QCoreApplication::translate("PlotView", "t = %1 с")
                                      : QStringLiteral("№ %1"))
               .arg(number(x));
  const PlotSeriesSet& set = shown();
  for (const PlotSeries& s : set.series()) {
    const size_t n = s.points.size();
    if (s.hidden || n == 0) continue;
    // The point nearest to x.
    size_t lo = 0;
    size_t hi = n - 1;
    // The search finds the first point whose x is at least `x`, which relies on x rising with k.
    while (lo < hi) {
      const size_t mid = (lo + hi) / 2;
      if (plotX(s.points, mid, m_axis) < x)
        lo = mid + 1;
      else
        hi = mid;
    }
    // The earlier neighbour wins only when strictly closer: for points at 1 and 3, x=1.5 picks 1,
    // while x=2 keeps 3.
    if (lo > 0 && x - plotX(s.points, lo - 1, m_axis) < plotX(s.points, lo, m_axis) - x) --lo;
    lines << QString::fromStdString(s.name) + " = " + number(s.points.at(lo).value);
  }
  return lines.join('\n');
}

void PlotView::mousePressEvent(QMouseEvent* event) {
  if (const std::optional<size_t> entry = legendEntryAt(event->position().toPoint())) {
    // The data and the frozen copy agree on which series are hidden.
    if (*entry < m_data.series().size()) m_data.series()[*entry].hidden ^= true;
    if (m_frozen && *entry < m_frozen->series().size()) m_frozen->series()[*entry].hidden ^= true;
    update();
  }
}

void PlotView::mouseMoveEvent(QMouseEvent* event) {
  // Every move repaints so that the hover line follows the pointer.
  m_pointer = event->position().toPoint();
  update();
}

void PlotView::leaveEvent(QEvent*) {
  m_pointer.reset();
  update();
}
