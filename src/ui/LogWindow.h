#pragma once
// LogWindow: the live log view. It keeps the log as a plain list of lines and
// paints only the lines on screen, so an append costs a few microseconds
// however long the log is, where a rich text view would shape and lay out
// every entry as it arrives.
//
// Invariants: there is always at least one line (an empty log is one empty
// line); appendPlainText, toPlainText and blockCount give exactly what a
// plain text edit gives for the same calls. The vertical scroll bar counts
// logical lines: its value is the top line, its maximum the top line of the
// last page. Wrapping is computed only for lines being shown. Appends only
// mark the view dirty; one single-shot timer repaints, kQuietDelayMs after
// an entry into a quiet view and at most every kRepaintIntervalMs while
// entries stream in; a hidden view does nothing
// until it is shown.
//
// Selection: the text can be selected with the mouse (drag, shift+click,
// double-click on a word, triple-click on a line), with Ctrl+A and from the
// context menu, and copied with Ctrl+C. The selection is two (line, column)
// positions; lines are appended, so they stay valid while entries arrive,
// lines put before the first move them along, and every use clamps them to
// the text anyway. Only the rows on
// screen are looked at to paint it. While the left button is held in the text
// the view stops following new lines, so the text does not run away under
// the mouse; a selection dragged out keeps the view where it is until the
// user goes back to the end, while a click that selects nothing returns to
// following if the view was following. Double-click (also the window's mode
// switch) and select-all leave following alone.
//
// Storage, layout and painting are in LogWindow.cpp, keys, mouse and
// selection in LogWindowInput.cpp, find in LogWindowFind.cpp.
// Earlier lines of the log may be put before the first (prependPlainText):
// the view keeps showing the lines it showed, and the selection stays on
// its text. Arriving at the top (the bar moved to its minimum by the user,
// or the wheel, Up, Page Up or Home there) is told through scrolledToTop.
//
// Created by TForm1 as MainWindow; the log view appends, clears, puts
// earlier lines before it and copies it into the pause view; the
// housekeeping empties it by blockCount after linesAdded.

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QFont>
#include <QHash>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <array>
#include <compare>
#include <functional>
#include <optional>
#include <vector>

#include "ui/LogLines.h"

class LogFindBar;
class QAction;
class QMenu;
class QPainter;

class LogWindow : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit LogWindow(QWidget* parent = nullptr);

  // Appends one entry; '\n', '\r' and "\r\n" inside it start new lines,
  // all of them in `tone`.
  void appendPlainText(const QString& text, LineTone tone = LineTone::Plain);
  QString toPlainText() const;
  // tones[i], where given, is the tone of line i.
  void setPlainText(const QString& text, const std::vector<LineTone>& tones = {});
  LineTone lineTone(int line) const { return m_lines.tone(line); }
  // Puts the lines of `text` ('\n' between two) before the first line,
  // tones[i] the tone of its line i; an empty log takes them as its text.
  // Returns how many lines were added.
  int prependPlainText(const QString& text, const std::vector<LineTone>& tones);
  // Nothing has been appended since the last clearing: one empty line.
  bool isEmpty() const { return m_lines.count() == 1 && m_lines.lastIsEmpty(); }
  void clear();
  int blockCount() const { return m_lines.count(); }
  bool isReadOnly() const { return true; }
  // The log is never editable; accepted so the view can stand in for a text edit.
  void setReadOnly(bool) {}

  bool hasSelection() const;
  // The selected text as toPlainText gives it: lines joined by '\n'.
  QString selectedText() const;
  // The line the selection begins on; -1 when nothing is selected.
  int selectedLine() const { return hasSelection() ? selection().from.line : -1; }
  void selectAll();
  // Puts the selected text on the clipboard; nothing selected, nothing copied.
  void copy() const;
  // The context menu: "Копировать" (only with a selection), "Выделить всё",
  // "Найти…", then the actions added below. The caller owns it.
  QMenu* createContextMenu(QWidget* parent);
  // An action of the log's owner at the end of the context menu.
  void addMenuAction(QAction* action) { m_menuActions.push_back(action); }

  // Find: Ctrl+F opens a field over the top of the view (LogFindBar). Every
  // match of its text in the rows on screen is marked; typing selects the
  // first match from where the view or the selection is, Enter and
  // Shift+Enter the next and the previous one through all the lines the
  // view holds, going round at the ends (going up past the top, the
  // earlier lines are asked for first: earlierOnDemand). Text matches without regard to
  // case; in HEX, typed bytes match as the log spells them (FindText).
  void openFind();
  void closeFind();
  bool findOpen() const;
  void setFindText(const QString& typed);
  // What the view looks for, as it looks for it ("0A FF" for "0aff" in HEX).
  QString findText() const { return m_findText; }
  void setFindInHex(bool hex);
  // Selects the next match after the selection (before it, backwards);
  // false, and nothing selected, when the text is nowhere.
  bool findNext(bool backwards);
  // Asked when a find going up would pass the top: true when earlier lines
  // are on their way (earlierArrived() then goes on with the find), false
  // to go round to the bottom as ever. Unset: always round.
  std::function<bool()> earlierOnDemand;
  // The earlier lines asked for have been put before the first, or none
  // came (`brought` false: the find goes round now).
  void earlierArrived(bool brought);

  // How often at most the view repaints while entries stream in.
  static constexpr int kRepaintIntervalMs = 33;
  static constexpr int kQuietDelayMs = 1;

 signals:
  // After every append.
  void linesAdded();
  // After a double-click has selected the word under the mouse.
  void mouseDoubleClicked();
  // The user has scrolled to the top line, or asked to go further up
  // from there.
  void scrolledToTop();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  // Where painting starts: the first line drawn and the y of its top row,
  // negative when only the lower rows of a tall line are on screen.
  struct Start {
    int line = 0;
    int y = 0;
  };
  // A place between two characters of a line; column 0 is before the first.
  struct Position {
    int line = 0;
    int column = 0;
    auto operator<=>(const Position&) const = default;
  };
  struct Range {
    Position from;
    Position to;
  };

  void insertText(const QString& text, LineTone tone);
  void contentChanged();
  void flush();
  void updateScrollRange();
  void invalidateFont();
  void invalidateRows();
  Start paintStart();
  bool pinnedLayout() const;
  qreal advance(QChar c);
  int rowEnd(const QString& line, int start);
  int rowCount(int line);
  int wrapWidth() const;
  int textHeight() const;
  qreal rowWidth(const QString& line, int from, int to);
  void paintRow(QPainter& painter, int lineIndex, int from, int to, int y, const Range& selected,
                const QColor& ink);

  // The first match from `from` on (backwards: ending at or before it),
  // going round the ends; only the line it started in is looked at twice.
  std::optional<Range> matchFrom(Position from, bool backwards) const;
  // Selects the match from `from`, brings it on screen and shows whether
  // there is one.
  bool selectMatch(Position from, bool backwards);
  // findNext(), asking for earlier lines at the top only when `mayLoad`.
  bool findFrom(bool backwards, bool mayLoad);
  void showLine(int line);
  void placeFindBar();
  void paintMatches(QPainter& painter, const QString& line, int from, int to, int y);

  Position clamped(Position position) const;
  Range selection() const;
  void select(Position anchor, Position cursor);
  Position positionAt(QPoint point, bool onCharacter);
  void selectWordAt(QPoint point);
  void endDrag();
  void dragScroll();

  LogLines m_lines;
  // Rows each line wraps into at the current width and font; 0 = not known yet.
  std::vector<int> m_rowCounts{0};
  bool m_pinned = true;
  bool m_adjusting = false;
  bool m_rangeDirty = true;
  // The last page starts with a line shown whole when the text does not fit.
  bool m_allFits = true;
  QTimer m_repaintTimer;
  QElapsedTimer m_sinceFlush;  // since the last repaint was asked for

  // The selection runs from the anchor (where the drag began) to the cursor.
  Position m_anchor;
  Position m_cursor;
  bool m_dragging = false;
  bool m_pinnedBeforeDrag = false;
  QPoint m_dragPoint;        // the mouse during a drag, in viewport coordinates
  QTimer m_dragScrollTimer;  // scrolls while the mouse is above or below the text
  // A third press soon after a double-click, at the same place, selects the line.
  bool m_afterDoubleClick = false;
  quint64 m_doubleClickTime = 0;  // event time stamps, in milliseconds
  QPoint m_doubleClickPoint;

  LogFindBar* m_findBar = nullptr;  // made when first opened
  std::vector<QAction*> m_menuActions;
  QString m_findTyped;
  QString m_findText;        // empty: nothing is looked for
  bool m_findWaits = false;  // a find going up waits for earlier lines
  bool m_findHex = false;

  int m_lineSpacing = 0;
  int m_ascent = 0;
  QFont m_drawFont;                             // font() as the rows are drawn (invalidateFont)
  int m_rowsWidth = -1;                         // the wrap width m_rowCounts were computed for
  std::array<qreal, 0x500> m_commonAdvances{};  // Latin and Cyrillic; negative = not measured
  QHash<QChar, qreal> m_otherAdvances;
};
