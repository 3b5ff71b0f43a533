#pragma once
// PlotWindow: the plot's own window ("График"): a row of controls over the
// PlotView. Pause freezes the picture while points keep being collected;
// Clear forgets them; the x axis shows time or the sample number; the window
// keeps the last N points of each series; y follows the data unless "Авто"
// is unticked, then the two bounds set it. The export buttons only say that
// the user asked: the controller chooses the file and writes it.
// Built and bound by PlotController, which feeds the view.

#include <QWidget>

#include "plot/PlotSeries.h"

class PlotView;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QPushButton;
class QSpinBox;

class PlotWindow : public QWidget {
  Q_OBJECT
 public:
  explicit PlotWindow(PlotSeriesSet& data);

  PlotView& view() { return *m_view; }
  QPushButton* pauseButton() { return m_pause; }
  QPushButton* clearButton() { return m_clear; }
  QPushButton* csvButton() { return m_csv; }
  QPushButton* pngButton() { return m_png; }
  QComboBox* xAxisChoice() { return m_xAxis; }
  QSpinBox* windowPoints() { return m_window; }
  QCheckBox* autoY() { return m_autoY; }
  QDoubleSpinBox* yMin() { return m_yMin; }
  QDoubleSpinBox* yMax() { return m_yMax; }
  bool paused() const;

 signals:
  void clearRequested();
  void csvRequested();
  void pngRequested();

 private:
  void applyYRange();

  PlotSeriesSet& m_data;
  PlotView* m_view = nullptr;
  QPushButton* m_pause = nullptr;
  QPushButton* m_clear = nullptr;
  QPushButton* m_csv = nullptr;
  QPushButton* m_png = nullptr;
  QComboBox* m_xAxis = nullptr;
  QSpinBox* m_window = nullptr;
  QCheckBox* m_autoY = nullptr;
  QDoubleSpinBox* m_yMin = nullptr;
  QDoubleSpinBox* m_yMax = nullptr;
};
