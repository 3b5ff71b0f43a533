/*
 * Builds the plot window: a row of controls above a PlotView, each control wired to the view or to
 * the shared PlotSeriesSet. Pause only calls setFrozen on the view. Clear, CSV and PNG are
 * forwarded as this window's own signals for its owner to handle. The x-axis choice, the point
 * window and the Y controls change the view or the data directly, and the Y bounds reach the view
 * through applyYRange.
 */
#include "plot/PlotWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>

#include "plot/PlotView.h"

PlotWindow::PlotWindow(PlotSeriesSet& data) : m_data(data) {
  setObjectName("PlotWindow");
  setWindowTitle(QCoreApplication::translate("PlotWindow", "График"));
  resize(800, 480);

  m_pause = new QPushButton(QCoreApplication::translate("PlotWindow", "Пауза"), this);
  m_pause->setCheckable(true);
  m_pause->setToolTip(QCoreApplication::translate(
      "PlotWindow", "Остановить/продолжить график; данные собираются и на паузе"));
  m_clear = new QPushButton(QCoreApplication::translate("PlotWindow", "Очистить"), this);
  m_clear->setToolTip(QCoreApplication::translate("PlotWindow", "Забыть все собранные точки"));
  m_xAxis = new QComboBox(this);
  m_xAxis->addItems({QCoreApplication::translate("PlotWindow", "Время, с"),
                     QCoreApplication::translate("PlotWindow", "Номер отсчёта")});
  m_xAxis->setToolTip(QCoreApplication::translate("PlotWindow", "Что откладывать по горизонтали"));
  m_window = new QSpinBox(this);
  // The spin box's top matches kMaxWindow, and its floor of 10 stays inside setWindow's clamp.
  m_window->setRange(10, static_cast<int>(PlotSeriesSet::kMaxWindow));
  m_window->setSingleStep(1000);
  // This setValue runs before the valueChanged connection below, so it does not call setWindow.
  m_window->setValue(static_cast<int>(data.window()));
  m_window->setToolTip(QCoreApplication::translate(
      "PlotWindow", "Сколько последних точек каждой кривой хранить и показывать"));
  m_autoY = new QCheckBox(QCoreApplication::translate("PlotWindow", "Авто"), this);
  m_autoY->setChecked(true);
  m_autoY->setToolTip(QCoreApplication::translate(
      "PlotWindow", "Масштаб по вертикали по данным; снимите, чтобы задать границы"));
  // The largest float, held as a double, gives the bound boxes a wide but finite range.
  const double big = std::numeric_limits<float>::max();
  m_yMin = new QDoubleSpinBox(this);
  m_yMax = new QDoubleSpinBox(this);
  for (QDoubleSpinBox* bound : {m_yMin, m_yMax}) {
    bound->setRange(-big, big);
    bound->setDecimals(3);
    // Both boxes start disabled; applyYRange enables them when Auto is unchecked.
    bound->setEnabled(false);
  }
  // These values are set before the connections, so they cause no applyYRange call.
  m_yMin->setValue(-1);
  m_yMax->setValue(1);
  m_yMin->setToolTip(QCoreApplication::translate("PlotWindow", "Нижняя граница по вертикали"));
  m_yMax->setToolTip(QCoreApplication::translate("PlotWindow", "Верхняя граница по вертикали"));
  m_csv = new QPushButton(QStringLiteral("CSV…"), this);
  m_csv->setToolTip(QCoreApplication::translate("PlotWindow", "Сохранить собранные точки в файл CSV"));
  m_png = new QPushButton(QStringLiteral("PNG…"), this);
  m_png->setToolTip(QCoreApplication::translate("PlotWindow", "Сохранить картинку графика в файл PNG"));

  m_view = new PlotView(data, this);
  m_view->setToolTip(
      QCoreApplication::translate("PlotWindow", "Щелчок по подписи кривой скрывает или показывает её"));

  auto* row = new QHBoxLayout;
  row->addWidget(m_pause);
  row->addWidget(m_clear);
  row->addSpacing(8);
  row->addWidget(new QLabel(QCoreApplication::translate("PlotWindow", "Ось X:"), this));
  row->addWidget(m_xAxis);
  row->addWidget(new QLabel(QCoreApplication::translate("PlotWindow", "Точек:"), this));
  row->addWidget(m_window);
  row->addSpacing(8);
  row->addWidget(new QLabel(QStringLiteral("Y:"), this));
  row->addWidget(m_autoY);
  row->addWidget(m_yMin);
  row->addWidget(m_yMax);
  row->addStretch(1);
  row->addWidget(m_csv);
  row->addWidget(m_png);
  // Constructed with `this`, the column becomes the window's layout and takes ownership of `row`
  // when it is added.
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 4, 4, 4);
  column->addLayout(row);
  column->addWidget(m_view, 1);

  connect(m_pause, &QPushButton::toggled, this, [this](bool on) {
    m_pause->setText(on ? QCoreApplication::translate("PlotWindow", "Продолжить")
                        : QCoreApplication::translate("PlotWindow", "Пауза"));
    m_view->setFrozen(on);
  });
  connect(m_clear, &QPushButton::clicked, this, &PlotWindow::clearRequested);
  connect(m_csv, &QPushButton::clicked, this, &PlotWindow::csvRequested);
  connect(m_png, &QPushButton::clicked, this, &PlotWindow::pngRequested);
  connect(m_xAxis, &QComboBox::currentIndexChanged, this,
          [this](int index) { m_view->setXAxis(index == 1 ? PlotXAxis::Sample : PlotXAxis::Time); });
  connect(m_window, &QSpinBox::valueChanged, this, [this](int points) {
    // setWindow trims every ring at once. update() is called directly, so the repaint is neither
    // throttled nor skipped while frozen, as dataChanged would do.
    m_data.setWindow(static_cast<size_t>(points));
    m_view->update();
  });
  connect(m_autoY, &QCheckBox::toggled, this, [this] { applyYRange(); });
  connect(m_yMin, &QDoubleSpinBox::valueChanged, this, [this] { applyYRange(); });
  connect(m_yMax, &QDoubleSpinBox::valueChanged, this, [this] { applyYRange(); });
}

bool PlotWindow::paused() const {
  // Paused simply means the pause button is checked.
  return m_pause->isChecked();
}

void PlotWindow::applyYRange() {
  const bool manual = !m_autoY->isChecked();
  m_yMin->setEnabled(manual);
  m_yMax->setEnabled(manual);
  // A manual range applies only when max exceeds min; with both at 5, the view falls back to
  // automatic scaling while the boxes stay enabled.
  if (manual && m_yMax->value() > m_yMin->value())
    m_view->setYRange(std::make_pair(m_yMin->value(), m_yMax->value()));
  else
    m_view->setYRange(std::nullopt);
}
