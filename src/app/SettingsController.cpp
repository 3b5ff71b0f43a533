#include "app/SettingsController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <functional>
#include <utility>
#include <vector>

#include "app/WindowPlacement.h"
#include "assist/AppearanceController.h"
#include "macros/MacroStore.h"
#include "platform/Clock.h"
#include "platform/Cp1251.h"
#include "receive/LogView.h"
#include "receive/ReceiveController.h"
#include "serial/ConnectionController.h"
#include "ui/LogWindow.h"
#include "ui/TForm1.h"

namespace {

using ConfigTerminal::TerminalSettings;
using S = TerminalSettings;

constexpr int kPeriodWhenEmptyMs = 1000;

// Both files' settings, as the rows see them.
struct Stored {
  TerminalSettings record;
  SettingsIni::Values ini;
};

// One setting: what start-up does with its stored value, and where
// shut-down reads it back (nothing for a row that only shows something).
struct Binding {
  std::function<void(const Stored&)> apply;
  std::function<void(Stored&)> collect;
  bool needsRecord = true;  // applied only when the record file was read
};

// An index beyond the list selects nothing; nothing selected is stored as
// kNoItem.
Binding listItem(int S::*member, QComboBox* list) {
  return {[=](const Stored& s) {
            const int item = s.record.*member;
            list->setCurrentIndex(item < list->count() ? item : -1);
          },
          [=](Stored& s) {
            s.record.*member = list->currentIndex() >= 0 ? list->currentIndex() : ConfigTerminal::kNoItem;
          }};
}

Binding checkBox(bool S::*member, QCheckBox* box) {
  return {[=](const Stored& s) { box->setChecked(s.record.*member); },
          [=](Stored& s) { s.record.*member = box->isChecked(); }};
}

Binding lineText(std::string S::*member, QLineEdit* edit) {
  return {[=](const Stored& s) { edit->setText(Cp1251::toUnicode(s.record.*member)); },
          [=](Stored& s) { s.record.*member = Cp1251::fromUnicode(edit->text()); }};
}

// A stored number selects its button (1 first), whose handler runs as it
// becomes selected; any other number changes nothing. With no button
// selected the stored number stays.
Binding modeButtons(int S::*member, std::vector<QRadioButton*> buttons) {
  return {[=](const Stored& s) {
            const int mode = s.record.*member;
            if (mode >= 1 && mode <= static_cast<int>(buttons.size())) buttons[mode - 1]->setChecked(true);
          },
          [=](Stored& s) {
            for (std::size_t i = 0; i < buttons.size(); ++i) {
              if (!buttons[i]->isChecked()) continue;
              s.record.*member = static_cast<int>(i) + 1;
              return;
            }
          }};
}

// The record holds five characters of the port name; the whole name comes
// back from the second file while those five still begin it.
Binding portName(QComboBox* chooser) {
  return {[=](const Stored& s) {
            const QString whole = QString::fromStdString(s.ini.text(SettingsIni::kPortName));
            const bool keep = SettingsIni::keepsWholeName(s.record.portName, Cp1251::fromUnicode(whole));
            chooser->setCurrentText(keep ? whole : Cp1251::toUnicode(s.record.portName));
          },
          [=](Stored& s) {
            const QString name = chooser->currentText();
            s.record.portName = Cp1251::fromUnicode(name);
            s.ini.set(SettingsIni::kPortName, name.toStdString());
          }};
}

layout::Rect rectOf(const QRect& r) {
  return {r.x(), r.y(), r.width(), r.height()};
}

// The window where it was left while that lies whole on a screen, else
// centred on the main screen as designed; maximised again if it was.
void placeWindow(QWidget& window, const std::optional<WindowPlacement::Placement>& stored) {
  std::vector<layout::Rect> screens;
  for (const QScreen* screen : QGuiApplication::screens())
    screens.push_back(rectOf(screen->availableGeometry()));
  if (stored && WindowPlacement::fitsAScreen(stored->normal, screens)) {
    const layout::Rect& r = stored->normal;
    window.setGeometry(r.left, r.top, r.width, r.height);
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    window.move(screen->availableGeometry().center() - window.rect().center());
  }
  if (stored && stored->maximized) window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

Binding windowPlace(QWidget& window) {
  return {[&window](const Stored& s) { placeWindow(window, WindowPlacement::read(s.ini)); },
          [&window](Stored& s) {
            // A window never shown has no place of its own to keep.
            if (!window.isVisible()) return;
            WindowPlacement::write(s.ini, {rectOf(window.normalGeometry()), window.isMaximized()});
          },
          false};
}

// The rows in the order start-up applies them: a row whose handler depends
// on another setting comes after it.
std::vector<Binding> bindingsOf(TForm1& f, const SettingsController::Owners& o) {
  return {
      windowPlace(f),
      portName(f.ComPort),
      listItem(&S::baudItem, f.BaudRate),
      listItem(&S::bitsItem, f.ComBits),
      listItem(&S::stopItem, f.ComStopBits),
      // The check box reports only the user's clicks: its handler runs
      // here when the stored value ticks it.
      {[&f, &o](const Stored& s) {
         if (s.record.autoConnect && !f.AutoConnect->isChecked()) {
           f.AutoConnect->setChecked(true);
           o.connection.AutoConnectClick();
         } else {
           f.AutoConnect->setChecked(s.record.autoConnect);
         }
       },
       [&f](Stored& s) { s.record.autoConnect = f.AutoConnect->isChecked(); }},
      // Also shows the time in TimeOutAns, yellow when above 0.
      {[&o](const Stored& s) { o.receive.setRxIdleTimeoutMs(s.record.rxIdleTimeoutMs); },
       [&o](Stored& s) { s.record.rxIdleTimeoutMs = o.receive.RxIdleTimeoutMs(); }},
      lineText(&S::filter, f.FiltrLog),
      {[&o](const Stored& s) {
         o.appearance.applyColours({s.record.background, s.record.text});
       },
       [&o](Stored& s) {
         s.record.background = o.appearance.colours().background;
         s.record.text = o.appearance.colours().text;
       }},
      {[&o](const Stored& s) { o.appearance.setLogFontSize(s.record.logFontSize); },
       [&o](Stored& s) { s.record.logFontSize = o.appearance.LogFontSize(); }},
      checkBox(&S::visTime, f.VisTime),
      modeButtons(&S::sendMode, {f.RBManual, f.RBSel, f.RBAfterAns, f.RBPeriod}),
      // After the send mode: HEX empties the tail, put back below.
      modeButtons(&S::outputMode, {f.RBASCII, f.RBHEX}),
      // Command mode shows list 1 before the stored list becomes current.
      {[&f](const Stored& s) { (s.record.namesShown ? f.RBName : f.RbData)->setChecked(true); },
       [&f](Stored& s) { s.record.namesShown = f.RBName->isChecked(); }},
      {[&f](const Stored& s) { f.PeriodTX->setText(QString::number(s.record.periodMs)); },
       [&f](Stored& s) {
         // The field takes digits only; an empty one is the usual second.
         bool isNumber = false;
         const int period = f.PeriodTX->text().toInt(&isNumber);
         s.record.periodMs = isNumber ? period : kPeriodWhenEmptyMs;
       }},
      checkBox(&S::sendAsReconn, f.SendAsReconn),
      lineText(&S::consoleLine, f.MainStrCmd),
      lineText(&S::tail, f.AddStrCmd),
      // The filter's colour follows its text.
      {[&o](const Stored&) { o.log.FiltrLogExit(); }, {}},
      {[&o](const Stored& s) { o.macros.SetCurrentList(s.record.currentList); },
       [&o](Stored& s) { s.record.currentList = o.macros.GetCurrentList(); }},
  };
}

}  // namespace

SettingsController::SettingsController(TForm1& form, const Owners& owners, FileStore& files,
                                       const Clock& clock)
    : m_form(form), m_owners(owners), m_files(files), m_clock(clock) {}

FileResult SettingsController::loadIni(const std::string& path) {
  SettingsIni::LoadResult loaded = SettingsIni::load(m_files, path);
  m_ini = std::move(loaded.values);
  m_iniDamaged = loaded.damaged;
  return loaded.result;
}

FileResult SettingsController::load(const std::string& path) {
  ConfigTerminal::LoadResult loaded = ConfigTerminal::load(m_files, m_record, path);
  m_damaged = loaded.outcome == ConfigTerminal::LoadOutcome::Unreadable;
  const bool read = loaded.outcome == ConfigTerminal::LoadOutcome::Read;
  m_applied = read;
  const Stored stored{
      read ? ConfigTerminal::withinRange(ConfigTerminal::decode(m_record)) : TerminalSettings{}, m_ini};
  for (const Binding& row : bindingsOf(m_form, m_owners))
    if (read || !row.needsRecord) row.apply(stored);
  return loaded.result;
}

void SettingsController::collect() {
  // A mode with no button selected keeps what the record holds.
  Stored stored{ConfigTerminal::decode(m_record), m_ini};
  for (const Binding& row : bindingsOf(m_form, m_owners))
    if (row.collect) row.collect(stored);
  ConfigTerminal::encode(stored.record, m_record);
  m_ini = std::move(stored.ini);
}

FileResult SettingsController::save(const std::string& path) {
  collect();
  FileResult saved = ConfigTerminal::save(m_files, m_record, path, keptAsideAt(m_damaged));
  if (saved.ok) m_damaged = false;
  return saved;
}

FileResult SettingsController::saveIni(const std::string& path) {
  collect();
  FileResult saved = SettingsIni::save(m_files, m_ini, path, keptAsideAt(m_iniDamaged));
  if (saved.ok) m_iniDamaged = false;
  return saved;
}

std::optional<LocalTime> SettingsController::keptAsideAt(bool damaged) const {
  if (!damaged) return std::nullopt;
  return m_clock.now();
}

void SettingsController::checkFontSize() {
  const std::int32_t size = ConfigTerminal::checkFontSize(m_record, m_form.MainWindow->font().pointSize());
  m_form.SriftText->setText(QString::number(size));
}
