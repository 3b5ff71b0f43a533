/*
 * Builds the journal's settings row: the first callback reads enabled, folder and size limit from
 * the INI into the JournalController, and the second writes the controller's current settings back
 * into the INI.
 */
#include "journal/JournalSettings.h"

#include "journal/JournalController.h"

SettingRow journalSettingRow(JournalController& journal) {
  using namespace SettingsIni;
  return {[&journal](const StoredSettings& s) {
            JournalSettings j{s.ini.flag(kJournalEnabled), s.ini.text(kJournalFolder),
                              s.ini.integer(kJournalLimitMiB)};
            while (j.folder.size() > 1 && j.folder.ends_with('/')) j.folder.pop_back();
            // The loop above strips trailing slashes but keeps a lone "/"; a folder that is empty
            // takes the key's fallback.
            if (j.folder.empty()) j.folder = kJournalFolder.fallback;
            journal.setSettings(j);
          },
          [&journal](StoredSettings& s) {
            const JournalSettings& j = journal.settings();
            s.ini.set(kJournalEnabled, j.enabled);
            s.ini.set(kJournalFolder, j.folder);
            s.ini.set(kJournalLimitMiB, j.limitMiB);
          },
          false};
}
