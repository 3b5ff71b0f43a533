#pragma once
// ResponseTimesController: "Отклики…" on the line bar opens the answer-time
// window (ResponseTimesWindow) over the times ResponseTimes reads off the
// traffic. It is a view of the traffic log for the whole run, the window
// open or not, so the table is full when it is first opened. While the
// window shows, it is brought up to date at most every kRefreshMs after a
// change, and once more when a command's wait runs out; with the window
// closed or nothing happening no timer runs.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

#include "receive/TrafficLog.h"
#include "records/LineText.h"
#include "timing/ResponseTimes.h"
#include "timing/ResponseTimesWindow.h"

class Clock;
class QPushButton;
class QWidget;
class ResponseTimesModel;

class ResponseTimesController : public QObject, public TrafficView {
  Q_OBJECT
 public:
  static constexpr int kRefreshMs = 250;

  ResponseTimesController(QPushButton* button, QWidget& mainWindow, Clock& clock);
  // The line's text encoding, which a sent command's text is in; unset:
  // Windows-1251. Set by the assembly to the log's answer.
  std::function<LineEncoding()> lineEncoding;
  ~ResponseTimesController() override;

  void traffic(const TrafficRecord& record) override;

  // Shows the window, up to date.
  void show();
  // The window, once shown; null before.
  ResponseTimesWindow* window() const { return m_window; }
  const ResponseTimes& times() const { return m_times; }
  // How long a command waits for its first byte before it counts as
  // unanswered, in milliseconds.
  int answerWaitMs() const { return static_cast<int>(m_times.answerWaitUs() / 1000); }
  void setAnswerWaitMs(int ms);
  // Copies the chosen rows as text to the clipboard.
  void copy();
  // Forgets every time.
  void reset();

 private:
  void ensureWindow();
  void refresh();
  void scheduleRefresh();
  void showSummary();

  QWidget& m_mainWindow;
  Clock& m_clock;
  ResponseTimes m_times;
  std::unique_ptr<ResponseTimesModel> m_model;
  QPointer<ResponseTimesWindow> m_window;
  QTimer m_refresh;
};
