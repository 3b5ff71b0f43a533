// Selecting and copying in the live log: the mouse, the keyboard and the
// context menu select what is shown; the selection stays on its text while
// entries arrive, a drag holds the view still, and copying gives the text as
// toPlainText gives it.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "SmallLog.h"
#include "ui/LogWindow.h"

namespace {

// Space between the text and the frame.
constexpr int kMargin = 4;
// A column standing for "right of the row's text".
constexpr int kPastEnd = -1;

class LogSelection : public ::testing::Test {
 protected:
  void SetUp() override {
    makeSmallLog(log);
    log.show();
    // The clipboard starts each test holding "before", so a copy that puts nothing on it can be
    // told apart from one that does.
    QGuiApplication::clipboard()->setText("before");
  }

  QWidget* view() const { return log.viewport(); }
  QScrollBar* bar() const { return log.verticalScrollBar(); }
  int spacing() const { return QFontMetrics(log.font()).lineSpacing(); }
  // Only whole rows between the top and bottom margins count; integer division drops a partly
  // shown row. For example, a 208 px viewport with 16 px spacing gives (208 - 8) / 16 = 12 rows.
  int rowsOnPage() const { return (view()->height() - 2 * kMargin) / spacing(); }
  // Widths stay in fractional pixels so before and on round only once, after summing the advances.
  qreal width(const QString& text) const { return QFontMetricsF(log.font()).horizontalAdvance(text); }

  // The middle of a row of the view, counted from the top of a log that
  // starts at the top.
  int rowY(int row) const { return kMargin + row * spacing() + spacing() / 2; }

  // Between two characters of the text shown on a row; kPastEnd is right of it.
  QPoint before(int row, const QString& text, int column) const {
    // kPastEnd picks a point two pixels inside the right edge, which is right of any short row's
    // text. Any other column adds the advance of the characters before it, so column 6 of "first
    // line" falls between "first " and "line".
    const int x = column == kPastEnd ? view()->width() - 2 : kMargin + qRound(width(text.left(column)));
    return {x, rowY(row)};
  }

  // On the middle of a character.
  QPoint on(int row, const QString& text, int column) const {
    // Half the advance of the character at the column is added, so the point lands on that
    // character and not on a boundary where the neighbour could be picked.
    return {kMargin + qRound(width(text.left(column)) + width(text.mid(column, 1)) / 2), rowY(row)};
  }

  // One press, one move and one release: the selection runs from the press to the release. With
  // from equal to to it is a plain click.
  void drag(QPoint from, QPoint to) {
    QTest::mousePress(view(), Qt::LeftButton, {}, from);
    QTest::mouseMove(view(), to);
    QTest::mouseRelease(view(), Qt::LeftButton, {}, to);
  }

  void append(const std::vector<QString>& lines) {
    for (const QString& line : lines) log.appendPlainText(line);
  }

  void appendNumbered(int from, int to) {
    for (int i = from; i <= to; ++i) log.appendPlainText(QString("line %1").arg(i));
  }

  // Painting brings the scroll range up to date without waiting for the
  // repaint timer.
  QImage paint() { return log.grab().toImage(); }

  // Each call adds a line to the log. Painting brings the range up to date, so the view counts as
  // following only if it sits at the new maximum afterwards.
  bool following() {
    log.appendPlainText("one more");
    paint();
    return bar()->value() == bar()->maximum();
  }

  LogWindow log;
};

// --- the mouse -------------------------------------------------------------

const std::vector<QString> kThreeLines = {"first line", "second line", "third"};

// A row of the view and a column of the text on that row, or kPastEnd.
struct Spot {
  int row;
  int column;
};

enum class Gesture { Drag, ShiftClick };

struct MouseCase {
  const char* name;
  Gesture gesture;
  Spot from;
  Spot to;
  // The selectedText expected after the gesture.
  QString selected;
};

// The cases run in order on the same three lines, and each gesture replaces the selection before
// it. Across lines, column 6 of row 0 to column 3 of row 2 gives "line", the whole second line and
// "thi", joined by line breaks. Row 6 lies below the text, so that drag ends at the end of the
// last line.
const MouseCase kMouseCases[] = {
    {"part of a line", Gesture::Drag, {0, 6}, {0, 10}, "line"},
    {"backwards", Gesture::Drag, {0, 10}, {0, 6}, "line"},
    {"across lines", Gesture::Drag, {0, 6}, {2, 3}, "line\nsecond line\nthi"},
    {"backwards across lines", Gesture::Drag, {2, 3}, {0, 6}, "line\nsecond line\nthi"},
    {"right of the text ends at the line's end", Gesture::Drag, {0, 0}, {0, kPastEnd}, "first line"},
    {"below the text ends at the end of the log", Gesture::Drag, {1, 7}, {6, 0}, "line\nthird"},
    {"a click selects nothing", Gesture::Drag, {1, 3}, {1, 3}, ""},
    {"shift+click extends from the click", Gesture::ShiftClick, {0, 6}, {1, 6}, "line\nsecond"},
    {"shift+click above the click", Gesture::ShiftClick, {1, 6}, {0, 6}, "line\nsecond"},
};

TEST_F(LogSelection, MouseSelectsTheTextBetweenTwoPlaces) {
  append(kThreeLines);
  auto point = [&](Spot spot) {
    // Rows past the three lines have no text, so column 0 of an empty string puts the point at the
    // left margin.
    const QString text = spot.row < 3 ? kThreeLines[spot.row] : QString();
    return before(spot.row, text, spot.column);
  };
  for (const MouseCase& c : kMouseCases) {
    if (c.gesture == Gesture::Drag) {
      drag(point(c.from), point(c.to));
    } else {
      // The plain click sets where the selection starts, and the shift+click extends from there to
      // the second point.
      QTest::mouseClick(view(), Qt::LeftButton, {}, point(c.from));
      QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, point(c.to));
    }
    EXPECT_EQ(log.selectedText().toStdString(), c.selected.toStdString()) << c.name;
    // hasSelection must agree with whether selectedText is empty, including after a click that
    // selects nothing.
    EXPECT_EQ(log.hasSelection(), !c.selected.isEmpty()) << c.name;
  }
}

TEST_F(LogSelection, DragFollowsTheRowsOfAWrappedLine) {
  // As many W as fit in the width between the margins (one pixel kept spare);
  // the long line takes three rows, the last one short.
  const qreal w = width("W");
  // For example, a 300 px viewport with 10 px W gives floor((300 - 8 - 1) / 10) = 29 per row. The
  // spare pixel keeps rounding from pushing the last W onto the next row.
  const int perRow = static_cast<int>(std::floor((view()->width() - 2 * kMargin - 1) / w));
  // Two full rows plus 5, so the third row is short and holds 5 W.
  const int size = 2 * perRow + 5;
  append({"head", QString(size, 'W'), "tail"});
  // Every character is W, so a column's x is the same on each row of the wrapped line.
  auto x = [&](int column) { return kMargin + qRound(column * w); };

  struct Case {
    const char* name;
    QPoint from;
    QPoint to;
    QString selected;
  };
  // Row 0 holds "head", rows 1 to 3 the wrapped line and row 4 "tail". Column 1 of row 3 is
  // character 2 * perRow + 1, so dragging there from column 2 gives 2 * perRow - 1 W. Going up
  // from character 2 * perRow + 3 to character perRow - 1 gives perRow + 4 W. Right of a full row,
  // the drag stops at that row's end and does not take the next row's first W.
  const Case cases[] = {
      {"from the first row into the third",
       {x(2), rowY(1)},
       {x(1), rowY(3)},
       QString(2 * perRow + 1 - 2, 'W')},
      {"from the second row to the next line",
       {x(0), rowY(2)},
       before(4, "tail", 2),
       QString(size - perRow, 'W') + "\nta"},
      {"up from the third row into the first",
       {x(3), rowY(3)},
       {x(perRow - 1), rowY(1)},
       QString(perRow + 4, 'W')},
      {"right of a full row ends with that row",
       {x(0), rowY(1)},
       {view()->width() - 2, rowY(1)},
       QString(perRow, 'W')},
  };
  for (const Case& c : cases) {
    drag(c.from, c.to);
    EXPECT_EQ(log.selectedText().toStdString(), c.selected.toStdString()) << c.name;
  }
}

struct WordCase {
  const char* name;
  QString line;
  int column;  // the character double-clicked; kPastEnd = right of the text
  QString selected;
};

// Letters, digits and underscore make one word, and a run of one sign is one word, while different
// signs split. "12:34:56.789" at column 4 is the 4 of "34". A run of spaces is selected whole.
const WordCase kWordCases[] = {
    {"letters", "AT+GMR OK", 4, "GMR"},
    {"a lone sign", "AT+GMR OK", 2, "+"},
    {"digits and underscore belong to the word", "value_1 = 42", 2, "value_1"},
    {"a run of the same sign", "----- end", 1, "-----"},
    {"different signs stop each other", "-=-= x", 1, "="},
    {"Cyrillic", "Привет, мир", 9, "мир"},
    {"a time stamp splits at the colons", "12:34:56.789 OK", 4, "34"},
    {"white space", "a   b", 2, "   "},
    {"right of the text takes the last word", "last word", kPastEnd, "word"},
    {"an empty line selects nothing", "", kPastEnd, ""},
};

TEST_F(LogSelection, DoubleClickSelectsTheWordBeforeItIsReported) {
  QString selectedWhenReported;
  int reports = 0;
  // The slot records selectedText at the moment mouseDoubleClicked is emitted, so the word must
  // already be selected when the signal goes out, not only afterwards.
  QObject::connect(&log, &LogWindow::mouseDoubleClicked, [&] {
    ++reports;
    selectedWhenReported = log.selectedText();
  });
  for (const WordCase& c : kWordCases) {
    // Each case replaces the text, and the line under test sits on row 1 below "above".
    log.setPlainText("above\n" + c.line);
    const QPoint point = c.column == kPastEnd ? before(1, c.line, kPastEnd) : on(1, c.line, c.column);
    reports = 0;
    // This value stays if no signal comes, and then the check on the recorded text fails as well
    // as the count.
    selectedWhenReported = "not reported";
    // What the window system sends for a double-click.
    QTest::mouseClick(view(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(view(), Qt::LeftButton, {}, point);
    QTest::mouseRelease(view(), Qt::LeftButton, {}, point);
    // Exactly one report for the click, double-click and release sequence.
    EXPECT_EQ(reports, 1) << c.name;
    EXPECT_EQ(selectedWhenReported.toStdString(), c.selected.toStdString()) << c.name;
    EXPECT_EQ(log.selectedText().toStdString(), c.selected.toStdString()) << c.name;
  }
}

TEST_F(LogSelection, ThirdClickSelectsTheLine) {
  append({"AT+GMR", "Привет, устройство", "OK"});
  // Column 9 lies inside the second word of the line.
  const QPoint point = on(1, "Привет, устройство", 9);
  QTest::mouseDClick(view(), Qt::LeftButton, {}, point);
  EXPECT_EQ(log.selectedText(), "устройство");
  // A further press and release at the same point after the double-click selects the whole line.
  QTest::mousePress(view(), Qt::LeftButton, {}, point);
  QTest::mouseRelease(view(), Qt::LeftButton, {}, point);
  EXPECT_EQ(log.selectedText(), "Привет, устройство");
}

struct EdgeCase {
  const char* name;
  bool startAtTheEnd;
  int beyond;  // pixels above (negative) or below the view
};

TEST_F(LogSelection, DragBeyondAnEdgeScrollsThatWay) {
  const EdgeCase cases[] = {{"down from the top", false, 30}, {"up from the end", true, -30}};
  for (const EdgeCase& c : cases) {
    // Each case starts from a cleared log of 100 numbered lines.
    log.clear();
    appendNumbered(1, 100);
    paint();
    bar()->setValue(c.startAtTheEnd ? bar()->maximum() : 0);
    paint();
    const int start = bar()->value();
    // At the end the last line sits on the bottom row; at the top line 1 on the first.
    const QPoint press = c.startAtTheEnd
                             ? QPoint(view()->width() - 2, view()->height() - kMargin - spacing() / 2)
                             : QPoint(kMargin, rowY(0));
    // Beyond the view by c.beyond pixels: a negative y lies above the top, otherwise the point is
    // below the bottom.
    const QPoint outside(kMargin, c.beyond < 0 ? c.beyond : view()->height() + c.beyond);
    QTest::mousePress(view(), Qt::LeftButton, {}, press);
    QTest::mouseMove(view(), outside);
    // The mouse stays still outside the view, so the view must keep scrolling on its own; this
    // waits up to 3 seconds for at least 5 lines of movement.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(bar()->value() - start) >= 5; }, 3000)) << c.name;
    QTest::mouseRelease(view(), Qt::LeftButton, {}, outside);
    const QStringList lines = log.selectedText().split('\n');
    EXPECT_GT(lines.size(), rowsOnPage() + 4) << c.name;
    if (c.startAtTheEnd)
      EXPECT_EQ(lines.last(), "line 100") << c.name;
    else
      EXPECT_EQ(lines.first(), "line 1") << c.name;
  }
}

// --- following new lines -------------------------------------------------

TEST_F(LogSelection, SelectionStaysOnItsTextWhileEntriesArrive) {
  append(kThreeLines);
  drag(before(0, kThreeLines[0], 6), before(1, kThreeLines[1], 6));
  ASSERT_EQ(log.selectedText(), "line\nsecond");
  // The 300 new lines come in two batches, each brought into the scroll range by a paint.
  appendNumbered(1, 200);
  paint();
  appendNumbered(201, 300);
  paint();
  EXPECT_EQ(log.selectedText(), "line\nsecond");
  EXPECT_EQ(bar()->value(), 0) << "a selection made with the mouse keeps the view where it is";

  // A select-all made before more lines arrive keeps only the text it had.
  log.selectAll();
  const QString all = log.toPlainText();
  appendNumbered(301, 310);
  EXPECT_EQ(log.selectedText(), all) << "entries after the selection stay out of it";
}

TEST_F(LogSelection, ADragHoldsTheViewUntilTheEndIsReachedAgain) {
  appendNumbered(1, 100);
  paint();
  // The view follows the end before the press.
  ASSERT_EQ(bar()->value(), bar()->maximum());
  const int atPress = bar()->value();
  const QPoint bottomRow(kMargin, view()->height() - kMargin - spacing() / 2);
  // A press on the bottom row holds the view: the 50 lines that arrive while the button is down
  // leave the scroll value where it was.
  QTest::mousePress(view(), Qt::LeftButton, {}, bottomRow);
  appendNumbered(101, 150);
  paint();
  EXPECT_EQ(bar()->value(), atPress) << "the text holds still under the mouse";
  // Moving 30 px right before the release makes this a drag that selects text.
  QTest::mouseMove(view(), bottomRow + QPoint(30, 0));
  QTest::mouseRelease(view(), Qt::LeftButton, {}, bottomRow + QPoint(30, 0));
  ASSERT_TRUE(log.hasSelection());
  EXPECT_FALSE(following()) << "the view stays on the selection";

  log.setFocus();
  // End brings back following without dropping the selection.
  QTest::keyClick(&log, Qt::Key_End);
  EXPECT_TRUE(following()) << "End follows the new lines again";
  EXPECT_TRUE(log.hasSelection()) << "and keeps the selection";
}

TEST_F(LogSelection, SelectingWithoutDraggingKeepsFollowing) {
  appendNumbered(1, 100);
  paint();
  const QPoint point(kMargin + 10, view()->height() - kMargin - spacing() / 2);

  // Lines arrive between the press and the release at the same point, so this is still a click.
  QTest::mousePress(view(), Qt::LeftButton, {}, point);
  appendNumbered(101, 110);
  QTest::mouseRelease(view(), Qt::LeftButton, {}, point);
  EXPECT_TRUE(following()) << "a click selects nothing and the view goes on following";

  QTest::mouseDClick(view(), Qt::LeftButton, {}, point);
  QTest::mouseRelease(view(), Qt::LeftButton, {}, point);
  EXPECT_TRUE(log.hasSelection());
  EXPECT_TRUE(following()) << "a double-click is also the window's mode switch: it leaves following alone";

  log.selectAll();
  EXPECT_TRUE(following()) << "select all";

  // Scrolled to the top, a click stops following even though it selects nothing.
  bar()->setValue(0);
  QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(kMargin, rowY(0)));
  EXPECT_FALSE(following()) << "a click in a scrolled-back view stays there";
}

// --- keyboard, clipboard and menu -------------------------------------------

struct CopyCase {
  const char* name;
  std::vector<QString> entries;
};

// The expected clipboard text is whatever toPlainText gives for the same entries, so each case
// needs no written result.
const CopyCase kCopyCases[] = {
    {"plain lines", {"AT", "OK"}},
    {"empty lines inside and at the end", {"a", "", "b", ""}},
    {"line breaks of all kinds", {"a\r\nb\rc", "d\ne"}},
    {"Cyrillic", {"Привет, устройство", "ответ №1"}},
    {"no-break space and line separator",
     {QString("a") + QChar(0xA0) + "b", QString("x") + QChar(0x2028) + "y"}},
    {"a line wider than the view", {QString(500, 'x'), "end"}},
};

TEST_F(LogSelection, SelectAllAndCopyPutTheWholeTextOnTheClipboard) {
  log.setFocus();
  // Each case clears the log and refills it, then sends Ctrl+A and Ctrl+C.
  for (const CopyCase& c : kCopyCases) {
    log.clear();
    append(c.entries);
    QTest::keyClick(&log, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&log, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), log.toPlainText().toStdString()) << c.name;
  }
}

// With nothing selected, Ctrl+C must leave the "before" text from SetUp on the clipboard.
TEST_F(LogSelection, CopyWithNothingSelectedLeavesTheClipboardAlone) {
  append(kThreeLines);
  log.setFocus();
  QTest::keyClick(&log, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

TEST_F(LogSelection, CopyAndSelectAllKeysReachTheLogBeforeTheWindowsShortcuts) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* inWindow = new LogWindow;
  layout->addWidget(inWindow);
  int windowShortcuts = 0;
  // Three window actions share one counter. Ctrl+B is not used by the log, so it checks that the
  // window's shortcuts fire at all.
  for (const QKeySequence& keys : {QKeySequence("Ctrl+C"), QKeySequence("Ctrl+A"), QKeySequence("Ctrl+B")}) {
    auto* action = new QAction(&window);
    action->setShortcut(keys);
    QObject::connect(action, &QAction::triggered, [&] { ++windowShortcuts; });
    window.addAction(action);
  }
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  inWindow->appendPlainText("reply");
  inWindow->setFocus();

  QTest::keyClick(inWindow, Qt::Key_B, Qt::ControlModifier);
  ASSERT_EQ(windowShortcuts, 1) << "the window's shortcuts work at all";
  QTest::keyClick(inWindow, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(inWindow, Qt::Key_C, Qt::ControlModifier);
  // The counter stays at 1: Ctrl+A and Ctrl+C were taken by the log, and the copy put its only
  // line on the clipboard.
  EXPECT_EQ(windowShortcuts, 1);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "reply");
}

TEST_F(LogSelection, ContextMenuCopiesSelectsAllAndFinds) {
  append(kThreeLines);
  // The unique_ptr deletes each menu the test builds.
  std::unique_ptr<QMenu> menu(log.createContextMenu(nullptr));
  QList<QAction*> actions = menu->actions();
  // Three actions in a fixed order; copy is disabled until something is selected.
  ASSERT_EQ(actions.size(), 3);
  EXPECT_EQ(actions[0]->text(), "Копировать");
  EXPECT_EQ(actions[1]->text(), "Выделить всё");
  EXPECT_EQ(actions[2]->text(), "Найти…");
  EXPECT_FALSE(actions[0]->isEnabled()) << "nothing to copy yet";
  EXPECT_TRUE(actions[1]->isEnabled());

  // Triggering the second action selects the whole text.
  actions[1]->trigger();
  EXPECT_EQ(log.selectedText(), log.toPlainText());
  // Each right click builds the menu afresh.
  menu.reset(log.createContextMenu(nullptr));
  actions = menu->actions();
  ASSERT_TRUE(actions[0]->isEnabled());
  actions[0]->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), log.toPlainText());
}

TEST_F(LogSelection, RightClickOpensTheMenuAndKeepsTheSelection) {
  append(kThreeLines);
  drag(before(0, kThreeLines[0], 6), before(1, kThreeLines[1], 6));
  const QPoint point = before(2, kThreeLines[2], 2);
  // A right click must not drop the selection made by the drag. The context menu event is then
  // sent directly to the viewport.
  QTest::mouseClick(view(), Qt::RightButton, {}, point);
  QContextMenuEvent event(QContextMenuEvent::Mouse, point, view()->mapToGlobal(point));
  QCoreApplication::sendEvent(view(), &event);
  auto* menu = log.findChild<QMenu*>();
  ASSERT_NE(menu, nullptr);
  // The menu is a child of the log and is already visible when sendEvent returns, so showing it
  // does not block.
  EXPECT_TRUE(menu->isVisible()) << "shown without blocking";
  EXPECT_EQ(log.selectedText(), "line\nsecond");
  menu->close();
}

// --- dropping the selection -----------------------------------------------

TEST_F(LogSelection, ClearAndSetTextDropTheSelection) {
  struct Case {
    const char* name;
    std::function<void()> replace;
  };
  const Case cases[] = {
      {"clear", [&] { log.clear(); }},
      {"set text", [&] { log.setPlainText("new\ntext"); }},
  };
  for (const Case& c : cases) {
    // Each case starts from three lines, all of them selected.
    log.setPlainText("old one\nold two\nold three");
    log.selectAll();
    c.replace();
    EXPECT_FALSE(log.hasSelection()) << c.name;
    EXPECT_EQ(log.selectedText(), "") << c.name;
    // A line appended after the replacement must not bring a selection back.
    log.appendPlainText("after");
    EXPECT_FALSE(log.hasSelection()) << c.name;

    // A shift+click right after starts from the beginning of the new text.
    paint();
    // A shift+click with no earlier click starts from the beginning of the new text, so the
    // selection runs to the end of the first line.
    QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, QPoint(view()->width() - 2, rowY(0)));
    EXPECT_EQ(log.selectedText(), log.toPlainText().section('\n', 0, 0)) << c.name;

    // Replaced in the middle of a drag: the drag is over.
    QTest::mousePress(view(), Qt::LeftButton, {}, QPoint(kMargin, rowY(0)));
    // Replacing the text while the button is down ends the drag: the later move and release select
    // nothing, and the view follows again.
    c.replace();
    QTest::mouseMove(view(), QPoint(view()->width() - 2, rowY(1)));
    QTest::mouseRelease(view(), Qt::LeftButton, {}, QPoint(view()->width() - 2, rowY(1)));
    EXPECT_FALSE(log.hasSelection()) << c.name;
    EXPECT_TRUE(following()) << c.name;
  }
}

// --- painting --------------------------------------------------------------

TEST_F(LogSelection, SelectionIsPaintedInTheHighlightColours) {
  QPalette palette = log.palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::Highlight, Qt::blue);
  palette.setColor(QPalette::HighlightedText, Qt::yellow);
  // Fixed colours let exact pixel values be tested: pure blue for the band, black for text and
  // yellow for selected text.
  log.setPalette(palette);
  append(kThreeLines);
  // "line" of the first line, the line break and "second" of the second.
  drag(before(0, kThreeLines[0], 6), before(1, kThreeLines[1], 6));
  const QImage image = paint();
  const QPoint origin = view()->geometry().topLeft();

  // Pixels of a kind in a row of text between two x; glyph edges are
  // blended, so ink counts only where it covers most of a pixel.
  using Kind = bool (*)(QRgb);
  // Counts the pixels of one kind within a row's line spacing, between two x positions relative to
  // the viewport.
  auto count = [&](Kind kind, int row, int fromX, int toX) {
    int n = 0;
    for (int y = kMargin + row * spacing(); y < kMargin + (row + 1) * spacing(); ++y)
      for (int x = fromX; x < toX; ++x) n += kind(image.pixel(origin + QPoint(x, y)));
    return n;
  };
  const Kind band = [](QRgb p) { return p == qRgb(0, 0, 255); };
  const Kind textInk = [](QRgb p) { return qRed(p) < 80 && qGreen(p) < 80 && qBlue(p) < 80; };
  // A yellowish test, loose enough to allow for blended glyph edges.
  const Kind selectedInk = [](QRgb p) { return qRed(p) > 140 && qGreen(p) > 140 && qBlue(p) < 120; };
  const int right = view()->width();
  const int firstStart = before(0, kThreeLines[0], 6).x();
  const int firstEnd = before(0, kThreeLines[0], 10).x();
  const int secondEnd = before(1, kThreeLines[1], 6).x();

  // The first row in three parts: "first " is unselected, "line" is selected in its own colours,
  // and a band just after it marks the selected line break.
  EXPECT_EQ(count(band, 0, 0, firstStart - 1), 0) << "\"first \" is not selected";
  EXPECT_GT(count(textInk, 0, 0, firstStart - 1), 0);
  EXPECT_GT(count(band, 0, firstStart + 1, firstEnd), 0);
  EXPECT_GT(count(selectedInk, 0, firstStart + 1, firstEnd), 0) << "selected text in its own colour";
  EXPECT_EQ(count(textInk, 0, firstStart + 1, firstEnd), 0);
  EXPECT_GT(count(band, 0, firstEnd + 1, firstEnd + 3), 0) << "the selected line break";

  // On the second row only "second" is selected; " line" after it has no band.
  EXPECT_GT(count(selectedInk, 1, 0, secondEnd - 1), 0);
  EXPECT_EQ(count(textInk, 1, 0, secondEnd - 1), 0);
  EXPECT_EQ(count(band, 1, secondEnd + 1, right), 0) << "\" line\" is not selected";
  EXPECT_GT(count(textInk, 1, secondEnd + 1, right), 0);

  EXPECT_EQ(count(band, 2, 0, right), 0) << "the third line is not selected";
}

}  // namespace
