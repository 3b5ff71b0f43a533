#include "assist/HoverHelpController.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "macros/MacroHelpController.h"
#include "ui/LogWindow.h"
#include "ui/TForm1.h"

namespace {

template <typename Controls>
bool holds(const Controls& controls, const QObject* watched) {
  return std::find(controls.begin(), controls.end(), watched) != controls.end();
}

static_assert(kHelpPageLines == TForm1::kHelpLineCount);

}  // namespace

HoverHelpController::HoverHelpController(TForm1& form, MacroHelpController& macroHelp,
                                         const PointerPosition& pointer, const Clock& clock)
    : m_form(form), m_macroHelp(macroHelp), m_dwell(pointer, clock) {
  TForm1& f = m_form;
  m_topicControls = {f.BTConnect,  f.BTRescan, f.AutoConnect,  f.TimeOutAns, f.FiltrLog,  f.RBManual, f.RBSel,
                     f.RBAfterAns, f.RBPeriod, f.SendAsReconn, f.MainStrCmd, f.AddStrCmd, f.CiklSend};
  m_blankingControls = {f.EditAllCmd,
                        f.DelList,
                        f.ListInc,
                        f.ListDec,
                        f.ButtonReadFile,
                        f.SendStart,
                        f.ButtonSend,
                        f.MainWindow->viewport(),
                        f.SecondWindow->viewport(),
                        f.Panel1,
                        f.LogPanel};
  for (QWidget* control : m_topicControls) {
    // Pointer moves without a pressed mouse button arrive only with tracking on.
    control->setMouseTracking(true);
    // A move the control ignores would reach its panel, which blanks the lines.
    control->setAttribute(Qt::WA_NoMousePropagation);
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
      m_macroHelp.ClearHelp();
      if (!m_held) {
        m_dwell.arm(static_cast<size_t>(topic - m_topicControls.begin()));
        emit countdownStarted();
      }
    } else if (holds(m_blankingControls, watched)) {
      m_macroHelp.ClearHelp();
    }
  }
  return QObject::eventFilter(watched, event);
}

void HoverHelpController::holdTopics(bool held) {
  m_held = held;
  if (held) m_dwell.disarm();
}

void HoverHelpController::DwellStep() {
  const DwellTimer::Fired fired = m_dwell.tick();
  for (size_t slot = 0; slot < fired.size(); ++slot)
    if (fired[slot]) writeTopic(static_cast<HelpTopic>(slot));
}

void HoverHelpController::writeTopic(HelpTopic topic) {
  const HelpPage& page = helpPage(topic);
  for (size_t k = 0; k < kHelpPageLines; ++k)
    m_form.HelpLabels[k]->setText(QString::fromUtf8(page[k].data(), static_cast<qsizetype>(page[k].size())));
}
