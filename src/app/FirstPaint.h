#pragma once
// FirstPaint: holds back start-up work that the window's first paint does
// not need (the port scan) until the window has painted once, so the window
// comes up without waiting for it. The work runs on the event loop's next
// turn after that first paint, or earlier when runNow() is called (a test,
// a tool that drives the window without showing it); it runs once either
// way. Terminal owns one for its main window.

#include <QObject>
#include <functional>

class QWidget;

class FirstPaint : public QObject {
 public:
  FirstPaint(QWidget& window, std::function<void()> work);

  // Does the work now, unless it has been done.
  void runNow();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& m_window;
  std::function<void()> m_work;
  bool m_painted = false;
  bool m_done = false;
};
