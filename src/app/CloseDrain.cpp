#include "app/CloseDrain.h"

#include <utility>

#include "serial/SerialLink.h"
#include "transmit/PortWriter.h"

CloseDrain::CloseDrain(PortWriter& writer, SerialLink& link, std::function<void()> closeAgain)
    : m_writer(writer), m_link(link), m_closeAgain(std::move(closeAgain)) {
  m_limit.setSingleShot(true);
  m_driverLook.setSingleShot(true);
  connect(&m_limit, &QTimer::timeout, this, &CloseDrain::limitReached);
  connect(&m_driverLook, &QTimer::timeout, this, &CloseDrain::check);
}

bool CloseDrain::holdClose() {
  switch (m_state) {
    case State::Waiting:
      // Closed again while waiting: the user does not want to wait.
      m_limit.stop();
      m_driverLook.stop();
      m_state = State::Idle;
      return false;
    case State::Done:
      m_state = State::Idle;
      return false;
    case State::Idle:
      break;
  }
  if (drained()) return false;
  m_state = State::Waiting;
  m_limit.start(kLimitMs);
  check();
  return true;
}

bool CloseDrain::drained() const {
  return m_writer.idle() && (!m_link.PortOpen() || m_link.port().outputHeld() == 0);
}

void CloseDrain::check() {
  if (m_state != State::Waiting) return;
  if (drained()) {
    finish();
    return;
  }
  // The writer says when its queue empties; the driver does not.
  if (m_writer.idle()) m_driverLook.start(kDriverLookMs);
}

void CloseDrain::limitReached() {
  if (m_state == State::Waiting) finish();
}

void CloseDrain::finish() {
  m_limit.stop();
  m_driverLook.stop();
  m_state = State::Done;
  // From the event loop: this may run inside the writer's own handling.
  // A close the user asked for meanwhile has gone ahead already.
  QTimer::singleShot(0, this, [this] {
    if (m_state == State::Done) m_closeAgain();
  });
}
