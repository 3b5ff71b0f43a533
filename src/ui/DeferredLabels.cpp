/*
 * Coalesces label updates: setTextLater keeps one pending text maker per label and starts a
 * single-shot timer. flush, called on timeout or directly, runs each maker once and writes only
 * texts that differ.
 */
#include "ui/DeferredLabels.h"

#include <QLabel>

DeferredLabels::DeferredLabels(int intervalMs) : m_intervalMs(intervalMs) {
  m_timer.setSingleShot(true);
  m_timer.setInterval(intervalMs);
  connect(&m_timer, &QTimer::timeout, this, &DeferredLabels::flush);
}

void DeferredLabels::setText(QLabel* label, const QString& text) {
  setTextLater(label, [text] { return text; });
}

void DeferredLabels::setTextLater(QLabel* label, std::function<QString()> text) {
  if (m_intervalMs <= 0) {
    label->setText(text());
    return;
  }
  bool found = false;
  for (auto& [pendingLabel, pendingText] : m_pending)
    if (pendingLabel == label) {
      pendingText = std::move(text);
      found = true;
      break;
    }
  if (!found) m_pending.emplace_back(label, std::move(text));
  // An active timer is not restarted, so a steady stream of updates still appears one interval
  // after the first.
  if (!m_timer.isActive()) m_timer.start();
}

void DeferredLabels::flush() {
  m_timer.stop();
  for (auto& [label, makeText] : m_pending) {
    const QString text = makeText();
    // Skipping an unchanged text spares the label a repaint.
    if (label->text() != text) label->setText(text);
  }
  m_pending.clear();
}
