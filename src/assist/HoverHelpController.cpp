/*
 * Watches the topic controls and the blanking controls through one event filter, and turns pointer
 * movements into DwellTimer slots or blanked lines through the macro help. A movement over a topic
 * control clears the lines and, unless topics are held, arms the slot at that control's position.
 * That position equals the HelpTopic value. The housekeeping tick then calls DwellStep. Each fired
 * slot's page is converted from UTF-8 and shown through the macro help.
 */
#include "assist/HoverHelpController.h"

#include <QEvent>
#include <QStringList>
#include <QWidget>
#include <algorithm>

#include "macros/MacroHelpController.h"
#include "ui/FormViews.h"

namespace {

template <typename Controls>
bool holds(const Controls& controls, const QObject* watched) {
  return std::find(controls.begin(), controls.end(), watched) != controls.end();
}

// Each topic control must have exactly one control topic, or the slot-to-topic casts would go out
// of step.
static_assert(HoverTargets::kTopicControls == kControlTopicCount);

}  // namespace

HoverHelpController::HoverHelpController(const HoverTargets& targets, MacroHelpController& macroHelp,
                                         const PointerPosition& pointer, const Clock& clock)
    : m_macroHelp(macroHelp), m_dwell(pointer, clock) {
  std::copy(targets.topics.begin(), targets.topics.end(), m_topicControls.begin());
  std::copy(targets.blanking.begin(), targets.blanking.end(), m_blankingControls.begin());
  for (QWidget* control : m_topicControls) {
    // Pointer moves without a pressed mouse button arrive only with tracking on.
    control->setMouseTracking(true);
    // A move the control ignores would reach its panel, which blanks the lines.
    control->setAttribute(Qt::WA_NoMousePropagation);
    // The filter sees the move before the control does.
    control->installEventFilter(this);
  }
  for (QWidget* control : m_blankingControls) {
    control->setMouseTracking(true);
    control->installEventFilter(this);
  }
}

bool HoverHelpController::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    const auto topic = std::find(m_topicControls.begin(), m_topicControls.end(), watched);
    if (topic != m_topicControls.end()) {
      // Every move over a topic control blanks the lines, so an old topic disappears as soon as
      // the pointer reaches another control.
      m_macroHelp.ClearHelp();
      if (!m_held) {
        // The control's index is its slot, and it is also its HelpTopic value, which lets
        // DwellStep cast the slot straight back.
        m_dwell.arm(static_cast<size_t>(topic - m_topicControls.begin()));
        // Emitted on every move; the housekeeping controller ignores it while its tick is already
        // running.
        emit countdownStarted();
      }
    } else if (holds(m_blankingControls, watched)) {
      m_macroHelp.ClearHelp();
    }
  }
  // The move is never consumed, so the control still reacts to it.
  return QObject::eventFilter(watched, event);
}

void HoverHelpController::holdTopics(bool held) {
  m_held = held;
  // Releasing the hold arms nothing; a new topic needs a fresh movement.
  if (held) m_dwell.disarm();
}

void HoverHelpController::DwellStep() {
  const DwellTimer::Fired fired = m_dwell.tick();
  // Bits are visited in slot order, which is HelpTopic order.
  for (size_t slot = 0; slot < fired.size(); ++slot)
    if (fired[slot]) writeTopic(static_cast<HelpTopic>(slot));
}

void HoverHelpController::writeTopic(HelpTopic topic) {
  const HelpPage& page = helpPage(topic);
  QStringList lines;
  for (std::string_view line : page)
    lines << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
  m_macroHelp.showLines(lines);
}
