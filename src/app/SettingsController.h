#pragma once
// SettingsController: the main window's settings across a restart, through
// the record "ConfigTerminal" (app/ConfigTerminal) and, for what the record
// has no room for, "Quorvane.ini" beside it (app/SettingsIni): the whole
// port name and the window's place. Every setting is one row of a binding
// table (SettingsController.cpp) saying what start-up does with its stored
// value and where shut-down reads it back; both walk that table.
//
// Start-up applies the rows in a fixed order, each check box and radio
// button going through the control so that its handler runs as for a
// user's click: AutoConnect warns, the periodic send mode starts the period
// timer, HEX empties the tail before the stored tail is put back, and
// command mode shows list 1 before the stored list becomes the current one.
// Values out of range have already fallen back to the design values. With
// no record file, the file is made from the record (all zeros) and only the
// window's place is applied. Shut-down fills both from the controls and
// writes them atomically; a file found damaged at start-up is kept aside
// first. Terminal runs loadIni(), load(), checkFontSize(), save() and
// saveIni() at their places in the start-up and shut-down sequences.
//
// The rows of the controls come from the subsystems that own them (serial/
// PortSettings, receive/LogSettings, sending/SendSettings, macros/
// MacroSettings, assist/AppearanceSettings); this controller puts them in
// order and walks them. It reaches no control itself, and the window only
// for its place.

#include <optional>
#include <string>

#include <vector>

#include "app/ConfigTerminal.h"
#include "app/SettingsIni.h"
#include "assist/AppearanceSettings.h"
#include "macros/MacroSettings.h"
#include "platform/Clock.h"
#include "platform/FileStore.h"
#include "receive/LogSettings.h"
#include "sending/SendSettings.h"
#include "serial/PortSettings.h"
#include "ui/SettingRows.h"

class AppearanceController;
class QWidget;

class SettingsController {
 public:
  // The rows each subsystem offers for its own controls.
  struct Rows {
    PortSettingRows port;
    LogSettingRows log;
    AppearanceSettingRows appearance;
    SendSettingRows send;
    MacroSettingRows macros;
    SettingRow journal;
    SettingRow responses;
  };

  // `window` is the main window, whose place the second file keeps;
  // `appearance` shows the font size checkFontSize() settles on.
  SettingsController(const Rows& rows, QWidget& window, AppearanceController& appearance, FileStore& files,
                     const Clock& clock);

  // Reads the second file, to be applied with the record. A damaged one is
  // an error; its defaults stand in.
  FileResult loadIni(const std::string& path = SettingsIni::kFileName);
  // Reads and applies the record file, or makes it. A file that cannot be
  // read is an error; nothing of it is applied.
  FileResult load(const std::string& path = ConfigTerminal::kFileName);
  // Fills the settings from the controls and writes the record file.
  FileResult save(const std::string& path = ConfigTerminal::kFileName);
  // Fills the settings from the controls and writes the second file.
  FileResult saveIni(const std::string& path = SettingsIni::kFileName);
  // The font size held in the record, brought into 2..100 from the log's
  // own size when it lies outside, then shown in SriftText.
  void checkFontSize();

  const ConfigTerminal::Record& record() const { return m_record; }
  // The controls hold the settings of a file read at start-up.
  bool applied() const { return m_applied; }

 private:
  // Reads every row back from the controls into the record and the values.
  void collect();
  // The time a damaged file is kept aside under; nothing for a sound one.
  std::optional<LocalTime> keptAsideAt(bool damaged) const;

  // Every row, in the order start-up applies them.
  std::vector<SettingRow> m_rows;
  AppearanceController& m_appearance;
  FileStore& m_files;
  const Clock& m_clock;
  ConfigTerminal::Record m_record{};
  SettingsIni::Values m_ini;
  // A file was there but could not be read: kept aside before its save.
  bool m_damaged = false;
  bool m_iniDamaged = false;
  bool m_applied = false;
};
