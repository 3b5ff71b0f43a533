#pragma once
// CloseDrain: the lines still on their way when the user closes the window.
// The first close request is held while the writer's queue or the driver's
// output is not empty, kLimitMs at most; the window stays usable meanwhile
// (the close simply returns to the event loop). Once all has gone out, or
// the time is up, the close is asked again and goes ahead; the shut-down
// then has the writer report whatever is left as not sent, into the log
// file before it closes. A second close request while waiting goes ahead
// at once, so nobody is kept in a program they want to leave.
// Owned by Terminal, asked first thing by its shut-down sequence.

#include <QObject>
#include <QTimer>
#include <functional>

class PortWriter;
class SerialLink;

class CloseDrain : public QObject {
  Q_OBJECT
 public:
  static constexpr int kLimitMs = 2000;
  // The driver does not say when its output has gone: it is looked at this
  // often while only the driver still holds some.
  static constexpr int kDriverLookMs = 10;

  // closeAgain asks for the close once more; called from the event loop.
  CloseDrain(PortWriter& writer, SerialLink& link, std::function<void()> closeAgain);

  // A close request: true holds it while output drains.
  bool holdClose();
  bool waiting() const { return m_state == State::Waiting; }

  // Output has gone out (PortWriter::drained, connected by the assembly),
  // or the driver's is to be looked at again.
  void check();
  // The time is up: the close goes ahead with whatever is left.
  void limitReached();

 private:
  enum class State { Idle, Waiting, Done };

  bool drained() const;
  void finish();

  PortWriter& m_writer;
  SerialLink& m_link;
  std::function<void()> m_closeAgain;
  QTimer m_limit;
  QTimer m_driverLook;
  State m_state = State::Idle;
};
