#pragma once
// retireLater: lets a socket notifier go without pulling it from under its
// own signal. It is switched off and disconnected at once and deleted when
// the event loop is back (at once when there is no event loop), so a
// handler that closes its descriptor may run inside the notifier's signal.

#include <QCoreApplication>
#include <QSocketNotifier>
#include <memory>

inline void retireLater(std::unique_ptr<QSocketNotifier>& watch) {
  if (!watch) return;
  watch->setEnabled(false);
  QObject::disconnect(watch.get(), nullptr, nullptr, nullptr);
  if (QCoreApplication::instance())
    watch.release()->deleteLater();
  else
    watch.reset();
}
