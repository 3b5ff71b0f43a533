// plotshot: the plot window while the virtual device prints three sine
// series, with the pointer resting on the plot, and if asked the main window
// with the button that opens it.
//   plotshot PLOT.png [MAIN.png]
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <cstdio>

#include "app/Terminal.h"
#include "plot/PlotController.h"
#include "plot/PlotView.h"
#include "plot/PlotWindow.h"
#include "support/ShowConnected.h"
#include "ui/TForm1.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: plotshot PLOT.png [MAIN.png]\n");
    return 2;
  }
  QApplication app(argc, argv);
  ConnectedShot shot;
  if (argc > 2) shot.form.grab().save(argv[2]);

  PlotController& plot = shot.terminal.plot();
  plot.openButton()->click();
  PlotWindow& window = *plot.window();
  window.resize(900, 480);
  shot.device.startSine(3, 200, 0);
  // The lines that queued while the window opened came in one read: start
  // the picture after them.
  settle(500);
  window.clearButton()->click();
  settle(3000);
  window.pauseButton()->click();
  PlotView& view = window.view();
  QTest::mouseMove(&view, QPoint(view.width() * 2 / 3, view.height() / 2));
  settle(100);
  window.grab().save(argv[1]);
  return 0;
}
