#pragma once
// SettingsController: the main window's settings across a restart, through
// the file "ConfigTerminal" (app/ConfigTerminal holds the record and its
// layout). Start-up applies a record read from the file to the controls in a
// fixed order, each check box and radio button going through the control so
// that its handler runs as for a user's click: AutoConnect warns, the
// periodic send mode starts the period timer, HEX empties the tail before
// the stored tail is put back, and command mode shows list 1 before the
// stored list becomes the current one. Values out of range have already
// fallen back to the design values. With no file, the file is made from the
// record (all zeros) and nothing is applied. Shut-down fills the record from
// the controls and writes it atomically; a file found damaged at start-up is
// kept aside first. Terminal runs load(), checkFontSize() and save() at
// their places in the start-up and shut-down sequences. It reaches the
// controls it stores through SettingsView (ui/FormViews), never the window.

#include <optional>
#include <string>

#include "app/ConfigTerminal.h"
#include "platform/FileStore.h"
#include "ui/FormViews.h"

class AppearanceController;
class Clock;
class ConnectionController;
class LogView;
class MacroStore;
class ReceiveController;

class SettingsController {
 public:
  // What the settings reach beyond the window's own controls.
  struct Owners {
    ConnectionController& connection;  // AutoConnect's handler
    ReceiveController& receive;        // RxIdleTimeoutMs
    LogView& log;                      // the filter's colour, the output mode
    AppearanceController& appearance;  // colours, LogFontSize and SriftText
    MacroStore& macros;                // CurrentList
  };

  SettingsController(const SettingsView& controls, const Owners& owners, FileStore& files,
                     const Clock& clock);

  // Reads and applies the file, or makes it. A file that cannot be read is
  // an error; nothing of it is applied.
  FileResult load(const std::string& path = ConfigTerminal::kFileName);
  // Fills the record from the controls and writes it.
  FileResult save(const std::string& path = ConfigTerminal::kFileName);
  // The font size held in the record, brought into 2..100 from the log's
  // own size when it lies outside, then shown in SriftText.
  void checkFontSize();

  const ConfigTerminal::Record& record() const { return m_record; }

 private:
  void apply(const ConfigTerminal::TerminalSettings& settings);
  ConfigTerminal::TerminalSettings fromControls() const;

  SettingsView m_controls;
  Owners m_owners;
  FileStore& m_files;
  const Clock& m_clock;
  ConfigTerminal::Record m_record{};
  // The file was there but could not be read: kept aside before the save.
  bool m_damaged = false;
};
