#pragma once
// LogViews: the two log views of the main window in the same rectangle:
// MainWindow, the live log (read-only), and SecondWindow, the editable pause
// view on the tooltip colour, hidden at start. Both carry the double-click
// hint and an always-shown vertical scroll bar. Their heights follow the
// window through the layout applier. receive/ (LogView) owns them: it fills
// them, and sets their font size and height (the monitor layout) as the
// appearance (assist/) asks; the appearance paints the live log through
// AppearanceView. Built once by TForm1's constructor.

class LogWindow;
class QPlainTextEdit;
class QWidget;

struct LogViews {
  LogWindow* MainWindow = nullptr;
  QPlainTextEdit* SecondWindow = nullptr;
};

LogViews buildLogViews(QWidget& form);
