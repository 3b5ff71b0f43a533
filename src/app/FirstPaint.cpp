#include "app/FirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

FirstPaint::FirstPaint(QWidget& window, std::function<void()> work)
    : m_window(window), m_work(std::move(work)) {
  m_window.installEventFilter(this);
}

void FirstPaint::runNow() {
  if (m_done) return;
  m_done = true;
  m_window.removeEventFilter(this);
  m_work();
}

bool FirstPaint::eventFilter(QObject* watched, QEvent* event) {
  // The paint of the window itself comes first; its controls paint in the
  // same pass, and the work waits for the turn after it.
  if (watched == &m_window && event->type() == QEvent::Paint && !m_painted) {
    m_painted = true;
    QTimer::singleShot(0, this, [this] { runNow(); });
  }
  return QObject::eventFilter(watched, event);
}
