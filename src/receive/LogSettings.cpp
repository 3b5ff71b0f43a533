/*
 * Builds the log's settings rows. Each row pairs a loader, which applies StoredSettings to a
 * control, with a saver, which reads the control back into them.
 */
#include "receive/LogSettings.h"

#include "receive/LogView.h"
#include "receive/ReceiveController.h"
#include "ui/LogPanel.h"
#include "ui/TopBar.h"

LogSettingRows logSettingRows(const LogControls& bar, const OutputModeBox& output, ReceiveController& receive,
                              LogView& log) {
  using S = ConfigTerminal::TerminalSettings;
  // The braced list fills the struct's fields in declaration order: separation time, filter, time
  // shown, output mode, filter colour, stamps since previous, line encoding.
  return {
      {[&receive](const StoredSettings& s) { receive.setRxIdleTimeoutMs(s.record.rxIdleTimeoutMs); },
       [&receive](StoredSettings& s) { s.record.rxIdleTimeoutMs = receive.RxIdleTimeoutMs(); }},
      settingrows::lineText(&S::filter, bar.FiltrLog),
      settingrows::checkBox(&S::visTime, output.VisTime),
      settingrows::modeButtons(&S::outputMode, {output.RBASCII, output.RBHEX}),
      {[&log](const StoredSettings&) { log.FiltrLogExit(); }, {}},
      {[&log](const StoredSettings& s) {
         log.setStampsSincePrevious(s.ini.flag(SettingsIni::kStampsSincePrevious));
       },
       [&log](StoredSettings& s) { s.ini.set(SettingsIni::kStampsSincePrevious, log.stampsSincePrevious()); },
       false},
      {[&log](const StoredSettings& s) {
         // The stored choice is cast straight to LineEncoding. setLineEncoding then flushes,
         // resets the decoder and re-encodes the filter in it.
         log.setLineEncoding(static_cast<LineEncoding>(s.ini.choice(SettingsIni::kLineEncoding)));
       },
       [&log](StoredSettings& s) {
         s.ini.set(SettingsIni::kLineEncoding, static_cast<int>(log.lineEncoding()));
       },
       false}};
}
