// The live log view: it must give the same text and line count as a plain
// text edit fed the same entries, follow new lines only while the user is at
// the end, and paint the last lines wrapped at its width.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "SmallLog.h"
#include "assist/Appearance.h"
#include "ui/Colors.h"
#include "ui/LogWindow.h"
#include "ui/SentLineColour.h"

namespace {

struct AppendCase {
  const char* name;
  std::vector<QString> entries;
};

// The expected results come from QPlainTextEdit, so each case lists only entries: empty entries,
// line breaks inside and at the end, CR LF, lone CR, and Unicode separators.
const AppendCase kAppendCases[] = {
    {"nothing appended", {}},
    {"one empty entry", {""}},
    {"empty entries only", {"", "", ""}},
    {"empty entry first", {"", "a"}},
    {"empty entry after text", {"a", ""}},
    {"plain entries", {"one", "two", "three"}},
    {"line breaks inside", {"a\nb", "c\n\nd"}},
    {"trailing line break", {"a\n", "b"}},
    {"entry of one line break", {"\n", "x"}},
    {"CR LF, lone CR and CR at the end", {"a\r\nb\rc", "OK\r", "next\r"}},
    {"LF CR is two breaks", {"a\n\rb"}},
    {"Cyrillic and symbols", {"Привет", "мир №5 — «ок» €"}},
    {"no-break space and line separator",
     {QString("a") + QChar(0xA0) + "b", QString("x") + QChar(0x2028) + "y"}},
    {"paragraph separator", {QString("p") + QChar(0x2029) + "q"}},
};

TEST(LogWindowTest, TextAndLineCountMatchAPlainTextEdit) {
  // Each case uses a fresh pair of widgets fed the same entries, and compares both the text and
  // the block count.
  for (const AppendCase& c : kAppendCases) {
    LogWindow log;
    QPlainTextEdit reference;
    for (const QString& entry : c.entries) {
      log.appendPlainText(entry);
      reference.appendPlainText(entry);
    }
    EXPECT_EQ(log.toPlainText(), reference.toPlainText()) << c.name;
    EXPECT_EQ(log.blockCount(), reference.blockCount()) << c.name;
  }
}

TEST(LogWindowTest, ClearAndSetTextMatchAPlainTextEdit) {
  LogWindow log;
  QPlainTextEdit reference;
  auto same = [&](const char* step) {
    EXPECT_EQ(log.toPlainText(), reference.toPlainText()) << step;
    EXPECT_EQ(log.blockCount(), reference.blockCount()) << step;
  };
  for (const char* entry : {"one", "two\nthree"}) {
    log.appendPlainText(entry);
    reference.appendPlainText(entry);
  }
  log.clear();
  reference.clear();
  same("cleared");
  // A cleared log still has one empty block, as the reference has.
  EXPECT_EQ(log.blockCount(), 1);
  log.appendPlainText("after");
  reference.appendPlainText("after");
  same("first entry after a clear");

  log.setPlainText("x\r\ny\n");
  reference.setPlainText("x\r\ny\n");
  same("set text");
  log.appendPlainText("z");
  reference.appendPlainText("z");
  same("entry after set text");
  // The log stays read-only whatever was done to it.
  EXPECT_TRUE(log.isReadOnly());
}

// A small shown log with a fixed font, so line heights are known.
class ShownLogWindow : public ::testing::Test {
 protected:
  // The log is not shown here; each test shows it when it needs to.
  void SetUp() override { makeSmallLog(log); }

  // Painting brings the scroll range up to date without waiting for the
  // repaint timer.
  QImage paint() { return log.grab().toImage(); }

  void appendNumbered(int from, int to) {
    for (int i = from; i <= to; ++i) log.appendPlainText(QString("line %1").arg(i));
  }

  // 8 is the two 4 px margins. For example, (208 - 8) / 16 = 12 lines fit.
  int linesOnPage() const { return (log.viewport()->height() - 8) / QFontMetrics(log.font()).lineSpacing(); }

  QScrollBar* bar() const { return log.verticalScrollBar(); }

  LogWindow log;
};

TEST_F(ShownLogWindow, RangeCountsLinesAndTheViewFollowsTheEnd) {
  log.show();
  appendNumbered(1, 100);
  // The repaint timer brings the range up to date on its own.
  ASSERT_TRUE(QTest::qWaitFor([&] { return bar()->maximum() > 0; }, 5000));
  // The range counts lines: 100 lines with 12 on a page give a maximum of 88.
  EXPECT_EQ(bar()->maximum(), 100 - linesOnPage());
  EXPECT_EQ(bar()->value(), bar()->maximum());

  appendNumbered(101, 150);
  paint();
  EXPECT_EQ(bar()->maximum(), 150 - linesOnPage());
  EXPECT_EQ(bar()->value(), bar()->maximum()) << "pinned to the end";
}

// Counts the paints of one widget.
class PaintCounter : public QObject {
 public:
  // The counter watches the widget through an event filter.
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    // Returning false lets every paint go on to the widget after being counted.
    return false;
  }
};

TEST_F(ShownLogWindow, AnEntryIntoAQuietViewIsShownAMomentLater) {
  log.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&log));
  // Two repaint intervals with no entries leave no repaint pending.
  QTest::qWait(2 * LogWindow::kRepaintIntervalMs);  // quiet
  PaintCounter counter(log.viewport());
  log.appendPlainText("one entry");
  // Not a full interval later: the moment, then the passes that carry out a repaint.
  QTest::qWait(LogWindow::kQuietDelayMs);
  // At most three processEvents passes after the quiet delay, well short of a full repaint
  // interval.
  for (int pass = 0; pass < 3 && counter.paints == 0; ++pass) QCoreApplication::processEvents();
  EXPECT_GT(counter.paints, 0);
}

TEST_F(ShownLogWindow, ScrolledUpViewKeepsItsPlaceUntilTheEndIsReachedAgain) {
  log.show();
  appendNumbered(1, 100);
  paint();
  bar()->setValue(10);
  appendNumbered(101, 150);
  paint();
  EXPECT_EQ(bar()->value(), 10);
  EXPECT_EQ(bar()->maximum(), 150 - linesOnPage());

  log.setFocus();
  // PageDown, Home and End all move the view; End also brings back following, checked by the lines
  // appended next.
  QTest::keyClick(&log, Qt::Key_PageDown);
  EXPECT_GT(bar()->value(), 10);
  QTest::keyClick(&log, Qt::Key_Home);
  EXPECT_EQ(bar()->value(), 0);
  QTest::keyClick(&log, Qt::Key_End);
  appendNumbered(151, 160);
  paint();
  EXPECT_EQ(bar()->value(), bar()->maximum()) << "following again after End";

  // Even when scrolled back, clearing the log makes it follow new lines again.
  bar()->setValue(5);
  log.clear();
  appendNumbered(1, 100);
  paint();
  EXPECT_EQ(bar()->value(), bar()->maximum()) << "a cleared log follows new lines";
}

TEST_F(ShownLogWindow, EntriesAppendedWhileHiddenShowTheEndWhenShown) {
  // Lines appended before the log is shown must still put the view at the end once it is shown.
  appendNumbered(1, 100);
  log.show();
  paint();
  EXPECT_EQ(bar()->maximum(), 100 - linesOnPage());
  EXPECT_EQ(bar()->value(), bar()->maximum());
}

// Rows of the viewport that hold at least one pixel of the text colour.
std::vector<bool> inkedRows(const QImage& image, const QRect& viewport, QRgb ink) {
  // A row counts once any pixel in it equals the ink exactly; the inner loop stops at the first
  // hit.
  std::vector<bool> rows(viewport.height(), false);
  for (int y = 0; y < viewport.height(); ++y)
    for (int x = 0; x < viewport.width() && !rows[y]; ++x)
      rows[y] = image.pixel(viewport.x() + x, viewport.y() + y) == ink;
  return rows;
}

// The same, for pixels within a few steps of the colour: smoothed glyphs
// need not hold one pixel of exactly the colour.
std::vector<bool> nearlyInkedRows(const QImage& image, const QRect& viewport, QRgb ink) {
  std::vector<bool> rows(viewport.height(), false);
  for (int y = 0; y < viewport.height(); ++y)
    for (int x = 0; x < viewport.width() && !rows[y]; ++x) {
      const QRgb p = image.pixel(viewport.x() + x, viewport.y() + y);
      // The absolute differences of the three channels must sum below 60. For example, (0, 250,
      // 10) against (0, 255, 0) sums to 15 and counts.
      rows[y] = std::abs(qRed(p) - qRed(ink)) + std::abs(qGreen(p) - qGreen(ink)) +
                    std::abs(qBlue(p) - qBlue(ink)) <
                60;
    }
  return rows;
}

TEST_F(ShownLogWindow, PaintsTheLastLinesInThePaletteColours) {
  QPalette palette = log.palette();
  palette.setColor(QPalette::Base, Qt::black);
  palette.setColor(QPalette::Text, Qt::green);
  log.setPalette(palette);
  log.show();
  appendNumbered(1, 100);
  const QRect viewport = log.viewport()->geometry();
  QImage image = paint();
  // A pixel just inside the top left of the viewport shows the base colour.
  EXPECT_EQ(image.pixel(viewport.left() + 1, viewport.top() + 1), qRgb(0, 0, 0));
  const std::vector<bool> rows = inkedRows(image, viewport, qRgb(0, 255, 0));
  const int lineSpacing = QFontMetrics(log.font()).lineSpacing();
  auto inkBetween = [&](int from, int to) {
    // The range is clamped to the viewport's rows.
    for (int y = std::max(0, from); y < std::min<int>(rows.size(), to); ++y)
      if (rows[y]) return true;
    return false;
  };
  // Ink within the first line plus its margin, and within the last line spacing above the bottom,
  // shows the page is full from top to bottom.
  EXPECT_TRUE(inkBetween(0, lineSpacing + 4)) << "the top line is drawn";
  EXPECT_TRUE(inkBetween(viewport.height() - 4 - lineSpacing, viewport.height()))
      << "the last line sits at the bottom";

  // A new base colour must show after the next paint.
  palette.setColor(QPalette::Base, Qt::red);
  log.setPalette(palette);
  image = paint();
  EXPECT_EQ(image.pixel(viewport.left() + 1, viewport.top() + 1), qRgb(255, 0, 0));
}

// Sent lines stand apart from received ones in every colour scheme of the
// log and on a dark desktop: their own colour, readable on the background,
// on their rows only.
TEST_F(ShownLogWindow, SentLinesArePaintedInAColourOfTheirOwnInEveryScheme) {
  // Every stored colour scheme, plus the design colours, plus a dark desktop pair checked at the
  // end.
  std::vector<appearance::ColourPair> pairs(appearance::kColourSchemes.begin(),
                                            appearance::kColourSchemes.end());
  pairs.push_back(appearance::kDesignColours);
  log.show();
  log.appendPlainText("received one");
  log.appendPlainText("sent", LineTone::Sent);
  log.appendPlainText("received two");
  const QRect viewport = log.viewport()->geometry();
  const int lineSpacing = QFontMetrics(log.font()).lineSpacing();
  auto check = [&](const QColor& background, const QColor& text) {
    SCOPED_TRACE(background.name().toStdString() + " / " + text.name().toStdString());
    // The sent colour is derived from the background and text, and must reach a contrast of at
    // least 4.5 against the background.
    const sentline::Rgb sent = sentline::colourFor({background.red(), background.green(), background.blue()},
                                                   {text.red(), text.green(), text.blue()});
    EXPECT_GE(sentline::contrast(sent, {background.red(), background.green(), background.blue()}), 4.5);
    QPalette palette = log.palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    log.setPalette(palette);
    const QImage image = paint();
    const std::vector<bool> sentRows = nearlyInkedRows(image, viewport, qRgb(sent.r, sent.g, sent.b));
    const std::vector<bool> textRows = nearlyInkedRows(image, viewport, text.rgb());
    auto rowsOfLine = [&](const std::vector<bool>& rows, int line) {
      // Line n covers the line spacing starting 4 px below the top of the viewport.
      for (int y = 4 + line * lineSpacing; y < 4 + (line + 1) * lineSpacing; ++y)
        if (rows[static_cast<std::size_t>(y)]) return true;
      return false;
    };
    EXPECT_TRUE(rowsOfLine(sentRows, 1));
    EXPECT_FALSE(rowsOfLine(sentRows, 0) || rowsOfLine(sentRows, 2));
    EXPECT_TRUE(rowsOfLine(textRows, 0) && rowsOfLine(textRows, 2));
    EXPECT_FALSE(rowsOfLine(textRows, 1));
  };
  for (const appearance::ColourPair& pair : pairs)
    check(colors::fromStored(pair.background), colors::fromStored(pair.text));
  check(QColor(43, 43, 43), QColor(230, 230, 230));  // a dark desktop theme
}

TEST_F(ShownLogWindow, LongLineWrapsAtTheWidthAndShowsItsEnd) {
  QPalette palette = log.palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  log.setPalette(palette);
  log.show();
  log.appendPlainText("first");
  // 3000 W wrap over many more rows than the page holds.
  log.appendPlainText(QString(3000, 'W'));
  const QRect viewport = log.viewport()->geometry();
  const std::vector<bool> rows = inkedRows(paint(), viewport, qRgb(0, 0, 0));
  const int lineSpacing = QFontMetrics(log.font()).lineSpacing();
  // Every text row of the page carries part of the wrapped line.
  for (int row = 0; (row + 1) * lineSpacing + 4 <= viewport.height(); ++row) {
    bool inked = false;
    for (int y = 4 + row * lineSpacing; y < 4 + (row + 1) * lineSpacing; ++y) inked = inked || rows[y];
    EXPECT_TRUE(inked) << "row " << row;
  }
  EXPECT_EQ(bar()->maximum(), 1) << "the last page starts inside the long line";
  EXPECT_EQ(bar()->value(), 1);
}

TEST_F(ShownLogWindow, LargerFontFitsFewerLinesOnThePage) {
  log.show();
  appendNumbered(1, 100);
  paint();
  const int before = bar()->maximum();
  QFont font = log.font();
  // A 24 px font fits fewer lines on a page, so the range in lines grows.
  font.setPixelSize(24);
  log.setFont(font);
  paint();
  EXPECT_GT(bar()->maximum(), before);
  EXPECT_EQ(bar()->maximum(), 100 - linesOnPage());
}

TEST_F(ShownLogWindow, WheelScrollsByLinesAndDoubleClickIsReported) {
  log.show();
  appendNumbered(1, 100);
  paint();
  const int end = bar()->value();
  // A delta of 120 is one notch upward, so the view moves back by wheelScrollLines lines.
  QWheelEvent wheel(QPointF(20, 20), log.viewport()->mapToGlobal(QPointF(20, 20)), {}, QPoint(0, 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(log.viewport(), &wheel);
  EXPECT_EQ(bar()->value(), end - QApplication::wheelScrollLines());

  QSignalSpy doubleClicks(&log, &LogWindow::mouseDoubleClicked);
  // One double-click gives exactly one mouseDoubleClicked.
  QTest::mouseDClick(log.viewport(), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(doubleClicks.count(), 1);
}

// Earlier lines go before the first (an empty log takes them as its text);
// the view and the selection stay on what they were on. Going up from the
// top is reported however the user asks for it.
TEST_F(ShownLogWindow, EarlierLinesGoBeforeTheFirstAndGoingUpFromTheTopIsReported) {
  // Prepending into an empty log makes the lines its text and returns 2 for two lines. The tones
  // apply from the first line on, and the line without one is Plain.
  EXPECT_EQ(log.prependPlainText("a\nb", {LineTone::Sent}), 2);
  EXPECT_EQ(log.toPlainText(), "a\nb");
  EXPECT_EQ(log.lineTone(0), LineTone::Sent);
  EXPECT_EQ(log.lineTone(1), LineTone::Plain);

  log.clear();
  log.show();
  appendNumbered(1, 100);
  paint();
  // Moving to the top, Up at the top and a wheel notch at the top are expected to give three
  // reports between them.
  QSignalSpy tops(&log, &LogWindow::scrolledToTop);
  bar()->setValue(0);
  QTest::keyClick(&log, Qt::Key_Up);
  QWheelEvent wheel(QPointF(20, 20), log.viewport()->mapToGlobal(QPointF(20, 20)), {}, QPoint(0, 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(log.viewport(), &wheel);
  EXPECT_EQ(tops.count(), 3);

  log.selectAll();
  const QString selected = log.selectedText();
  EXPECT_EQ(log.prependPlainText("x\ny\nz", {}), 3);
  EXPECT_EQ(bar()->value(), 3);
  EXPECT_EQ(log.toPlainText().section('\n', 0, 3), "x\ny\nz\nline 1");
  EXPECT_EQ(log.selectedText(), selected);
  EXPECT_EQ(tops.count(), 3);
}

}  // namespace
