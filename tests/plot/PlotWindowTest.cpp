// The plot in the real window: the button that opens it, the bytes of the
// receive path reaching it only while it is open, and the window's controls.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest/QTest>
#include <string>

#include "plot/PlotController.h"
#include "plot/PlotView.h"
#include "plot/PlotWindow.h"
#include "receive/ReceiveController.h"
#include "support/FileContents.h"
#include "support/TerminalHarness.h"

namespace {

// Runs the real window against the harness's connected port; send plays the device's part and lets
// the program read the bytes.
class PlotWindowTest : public TerminalHarness {
 protected:
  void SetUp() override {
    startConnected();
    terminal->receive().setRxIdleTimeoutMs(0);
  }
  PlotController& plot() { return terminal->plot(); }
  // The device sends `bytes` and the program reads them.
  void send(const std::string& bytes) {
    port.deliver(bytes);
    // After delivery the harness is advanced by 1 so the program gets to read the bytes.
    tickAfter(1);
  }
  void openPlot() {
    plot().openButton()->click();
    // ASSERT inside a helper only ends this helper; the calling test goes on, so a failed open
    // shows up again in its own checks.
    ASSERT_TRUE(plot().isOpen());
  }
  std::vector<double> lastValues() {
    std::vector<double> out;
    // One value per series in series order: the newest point each one holds.
    for (const PlotSeries& s : plot().data().series()) out.push_back(s.points.newest().value);
    return out;
  }
};

TEST_F(PlotWindowTest, TheButtonSitsInFreeRoomWithItsHintAndTakesTheKeyboard) {
  // A fixed size, so the layout checks below run on known geometry.
  form().resize(943, 749);
  QPushButton* button = plot().openButton();
  EXPECT_EQ(button->text(), QStringLiteral("График"));
  EXPECT_FALSE(button->toolTip().isEmpty());
  EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
  QWidget* panel = button->parentWidget();
  ASSERT_EQ(panel, form().logPanel().LogPanel);
  // The button must lie inside its panel and overlap no sibling widget.
  EXPECT_TRUE(panel->rect().contains(button->geometry()));
  for (QObject* child : panel->children()) {
    auto* sibling = qobject_cast<QWidget*>(child);
    if (!sibling || sibling == button) continue;
    EXPECT_FALSE(sibling->geometry().intersects(button->geometry())) << sibling->objectName().toStdString();
  }
  // Tab reaches it: it lies on the window's focus chain.
  bool onChain = false;
  // Walks the focus chain once round, from the connect button back to itself; the button must turn
  // up somewhere on that ring.
  for (QWidget* w = form().topBar().port.BTConnect->nextInFocusChain(); w != form().topBar().port.BTConnect;
       w = w->nextInFocusChain())
    onChain = onChain || w == button;
  EXPECT_TRUE(onChain);
  // Space presses it like any other button.
  QTest::keyClick(button, Qt::Key_Space);
  EXPECT_TRUE(plot().isOpen());
}

TEST_F(PlotWindowTest, ClosedItCollectsNothingOpenItPlotsEveryLine) {
  send("a:1 b:2\r\n");
  EXPECT_TRUE(plot().data().series().empty());
  EXPECT_EQ(plot().window(), nullptr);

  // A line already under way when the plot opens is skipped.
  send("a:5 b");
  openPlot();
  send(":6\r\na:3 b:4\r\n");
  ASSERT_EQ(plot().data().series().size(), 2u);
  EXPECT_EQ(plot().data().series()[0].points.size(), 1u);
  EXPECT_EQ(lastValues(), (std::vector<double>{3, 4}));

  // Lines split across reads, in HEX mode too: the plot reads the raw bytes.
  form().logPanel().output.RBHEX->click();
  send("a:-1");
  send("0.5 c:7\n");
  // a:-1 and 0.5 join into a:-10.5, b keeps its last value 4, and c is added as a third series.
  EXPECT_EQ(lastValues(), (std::vector<double>{-10.5, 4, 7}));

  // Closing the window stops collecting, so a:99 leaves the values as they were.
  plot().window()->close();
  send("a:99\n");
  EXPECT_EQ(lastValues(), (std::vector<double>{-10.5, 4, 7}));
}

TEST_F(PlotWindowTest, PauseFreezesThePictureWhileCollectingAndClearForgets) {
  openPlot();
  PlotWindow& w = *plot().window();
  send("1 2\n");
  // While paused the view is frozen but the data still grows: the second line brings series 0 to 2
  // points.
  w.pauseButton()->click();
  EXPECT_TRUE(w.view().frozen());
  EXPECT_EQ(w.pauseButton()->text(), QStringLiteral("Продолжить"));
  send("3 4\n");
  EXPECT_EQ(plot().data().series()[0].points.size(), 2u);
  w.pauseButton()->click();
  EXPECT_FALSE(w.view().frozen());

  // Clear drops the series, so the next line's label becomes series 0.
  w.clearButton()->click();
  EXPECT_TRUE(plot().data().series().empty());
  send("x:1\n");
  EXPECT_EQ(plot().data().series()[0].name, "x");
}

TEST_F(PlotWindowTest, ALegendClickHidesAndShowsItsSeries) {
  openPlot();
  send("a:1 b:2\n");
  PlotView& view = plot().window()->view();
  view.grab();  // lays out the legend
  // The corner point (1,1) lies on no legend entry.
  const std::optional<size_t> none = view.legendEntryAt({1, 1});
  EXPECT_FALSE(none);
  QPoint second;
  // Scans row 10 from the left for the first pixel of entry 1, then clicks 2 pixels inside it.
  for (int x = 0; x < view.width(); ++x)
    if (view.legendEntryAt({x, 10}) == 1u) {
      second = {x + 2, 10};
      break;
    }
  ASSERT_NE(second, QPoint());
  QTest::mouseClick(&view, Qt::LeftButton, {}, second);
  EXPECT_TRUE(plot().data().series()[1].hidden);
  EXPECT_FALSE(plot().data().series()[0].hidden);
  // A second click on the same spot shows the series again.
  QTest::mouseClick(&view, Qt::LeftButton, {}, second);
  EXPECT_FALSE(plot().data().series()[1].hidden);
}

TEST_F(PlotWindowTest, TheWindowOfPointsAndTheManualYRangeApply) {
  openPlot();
  PlotWindow& w = *plot().window();
  // The window of points starts at 2000.
  EXPECT_EQ(w.windowPoints()->value(), 2000);
  for (int i = 0; i < 30; ++i) send(std::to_string(i) + "\n");
  // Narrowing to 10 trims the held points at once: of 0 to 29, the oldest kept is 20.
  w.windowPoints()->setValue(10);
  EXPECT_EQ(plot().data().series()[0].points.size(), 10u);
  EXPECT_EQ(plot().data().series()[0].points.at(0).value, 20);
  // The manual Y limits stay disabled while automatic Y is checked.
  EXPECT_FALSE(w.yMin()->isEnabled());
  w.autoY()->setChecked(false);
  EXPECT_TRUE(w.yMin()->isEnabled());
  // Index 1 of the x-axis choice selects the sample axis.
  w.xAxisChoice()->setCurrentIndex(1);
  EXPECT_EQ(w.view().xAxis(), PlotXAxis::Sample);
  EXPECT_FALSE(w.view().grab().isNull());
}

TEST_F(PlotWindowTest, ExportsThePointsAsCsvAndThePictureAsPng) {
  openPlot();
  send("a:1.5 b:-2\na:3\n");
  // The harness's notifier answers the save dialog with this path.
  notifier.fileToSave = QString::fromStdString(dir.file("points.csv"));
  plot().window()->csvButton()->click();
  // The file must equal the data set's csv() byte for byte.
  EXPECT_EQ(readFile(dir.file("points.csv")), plot().data().csv());
  notifier.fileToSave = QString::fromStdString(dir.file("plot.png"));
  plot().window()->pngButton()->click();
  // The first 8 bytes must be the PNG file signature.
  EXPECT_EQ(readFile(dir.file("plot.png")).substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  // A file that cannot be written is reported.
  notifier.fileToSave = QString::fromStdString(dir.file("no-such-folder/plot.csv"));
  plot().window()->csvButton()->click();
  // A failed save is reported as exactly one error and no plain message.
  EXPECT_EQ(notifier.errors.size(), 1);
  EXPECT_TRUE(notifier.messages.isEmpty());
}

}  // namespace
