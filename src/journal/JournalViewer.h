#pragma once
// JournalViewer: "Журнал…" on the line bar opens a journal file in the
// journal window (JournalViewWindow) and spells it with the look chosen
// there; the window's export saves the whole journal in that look as
// UTF-8 text or as CSV. A pass over the file (JournalPass) goes a piece at a
// time from the event loop, so the program stays live, the progress bar
// moves, and "Отменить" stops it; one pass runs at a time, a new look or a
// new file replacing the one under way. The journal being written is
// flushed first, so it shows up to the moment it was opened. The window
// keeps at most kMostShownBytes of text; the export always has all.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "journal/JournalExport.h"

class AppendFile;
class FileStore;
class JournalController;
class JournalPass;
class JournalViewWindow;
class Notifier;
class QPushButton;
class QWidget;
class Utf8Chunks;

class JournalViewer : public QObject {
  Q_OBJECT
 public:
  static constexpr std::size_t kMostShownBytes = 64u << 20;
  static constexpr int kLookDelayMs = 150;

  // `mainLook` tells the look of the main log, which the window starts in.
  JournalViewer(QPushButton* button, QWidget& mainWindow, JournalController& journal, FileStore& files,
                Notifier& notifier, std::function<ExportLook()> mainLook);
  ~JournalViewer() override;

  // Shows the window with the journal at `path`, spelt in the window's look.
  void open(const std::string& path);
  // Saves the journal shown, in the window's look, as text or CSV.
  void exportTo(const std::string& path, bool csv);
  // A pass is reading the journal, or a change of the look waits to start
  // one.
  bool busy() const { return m_pass != nullptr || m_lookDelay.isActive(); }
  JournalViewWindow* window();

 signals:
  // A pass ended, done or not.
  void passEnded();

 private:
  enum class Task { Show, Export };
  void ensureWindow();
  void chooseAndOpen();
  void chooseAndExport(bool csv);
  ExportLook look(bool csv) const;
  void render();
  void startPass(Task task, const ExportLook& look);
  void step();
  void endPass(bool cancelled);
  void cancel();

  QPushButton* m_button;
  QWidget& m_mainWindow;
  JournalController& m_journal;
  FileStore& m_files;
  Notifier& m_notifier;
  std::function<ExportLook()> m_mainLook;
  QPointer<JournalViewWindow> m_window;
  std::string m_path;
  QTimer m_lookDelay;
  QTimer m_stepTimer;

  Task m_task = Task::Show;
  std::unique_ptr<JournalPass> m_pass;
  std::string m_text;
  std::vector<LineTone> m_tones;
  bool m_cut = false;        // the text shown stops at kMostShownBytes
  bool m_viewStale = false;  // an export cut the window's reading short
  std::unique_ptr<AppendFile> m_out;
  LineEncoding m_encoding = LineEncoding::Cp1251;  // the text's of the pass under way
  std::unique_ptr<Utf8Chunks> m_output;            // the export's text on its way to m_out
  std::string m_outPath;
};
