#include "app/SettingsController.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <utility>

#include "app/WindowPlacement.h"
#include "assist/AppearanceController.h"
#include "platform/Clock.h"

namespace {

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

SettingRow windowPlace(QWidget& window) {
  return {[&window](const StoredSettings& s) { placeWindow(window, WindowPlacement::read(s.ini)); },
          [&window](StoredSettings& s) {
            // A window never shown has no place of its own to keep.
            if (!window.isVisible()) return;
            WindowPlacement::write(s.ini, {rectOf(window.normalGeometry()), window.isMaximized()});
          },
          false};
}

// The rows in the order start-up applies them: a row whose handler depends
// on another setting comes after it.
std::vector<SettingRow> inOrder(const SettingsController::Rows& r, QWidget& window) {
  return {
      windowPlace(window),
      r.port.portName,
      r.port.baudRate,
      r.port.dataBits,
      r.port.stopBits,
      r.port.autoConnect,
      r.port.parity,
      r.port.flowControl,
      r.port.dtrAtOpen,
      r.port.rtsAtOpen,
      r.port.breakLength,
      r.log.separationTime,
      r.log.filter,
      r.appearance.colours,
      r.appearance.logFontSize,
      r.log.timeShown,
      r.send.sendMode,
      // After the send mode: HEX empties the tail, put back below.
      r.log.outputMode,
      // Command mode shows list 1 before the stored list becomes current.
      r.macros.namesShown,
      r.send.period,
      r.send.sendOnReconnect,
      r.send.consoleLine,
      r.send.tail,
      // The filter's colour follows its text.
      r.log.filterColour,
      r.macros.currentList,
      r.journal,
      r.log.stampsSincePrevious,
      r.log.lineEncoding,
      r.responses,
  };
}

}  // namespace

SettingsController::SettingsController(const Rows& rows, QWidget& window, AppearanceController& appearance,
                                       FileStore& files, const Clock& clock)
    : m_rows(inOrder(rows, window)), m_appearance(appearance), m_files(files), m_clock(clock) {}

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
  const StoredSettings stored{read ? ConfigTerminal::withinRange(ConfigTerminal::decode(m_record))
                                   : ConfigTerminal::TerminalSettings{},
                              m_ini};
  for (const SettingRow& row : m_rows)
    if (read || !row.needsRecord) row.apply(stored);
  return loaded.result;
}

void SettingsController::collect() {
  // A mode with no button selected keeps what the record holds.
  StoredSettings stored{ConfigTerminal::decode(m_record), m_ini};
  for (const SettingRow& row : m_rows)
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
  const std::int32_t size = ConfigTerminal::checkFontSize(m_record, m_appearance.LogFontSize());
  m_appearance.showFontSize(size);
}
