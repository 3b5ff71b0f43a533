/*
 * Drives the journal window. ensureWindow creates it on first use and copies the main log's look
 * into it. open or chooseAndOpen sets the path and calls render, while look changes wait
 * kLookDelayMs before a render. startPass creates a JournalPass whose text goes either into m_text
 * (Show, capped at kMostShownBytes) or into a Utf8Chunks writer to m_out (Export). m_stepTimer
 * runs one step per event-loop turn until endPass fills the view or closes the file, sets the
 * status and emits passEnded. An export replaces any pass under way and, after saving, starts the
 * interrupted show again.
 */
#include "journal/JournalViewer.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <utility>

#include "journal/JournalController.h"
#include "journal/JournalPass.h"
#include "journal/JournalViewWindow.h"
#include "journal/Utf8Chunks.h"
#include "platform/FileStore.h"
#include "platform/LineCodec.h"
#include "platform/Notifier.h"
#include "ui/LogWindow.h"

namespace {

// Gathered export text goes to the file, in UTF-8, once this much is there.
constexpr std::size_t kWriteChunk = 256 << 10;

}  // namespace

JournalViewer::JournalViewer(QPushButton* button, QWidget& mainWindow, JournalController& journal,
                             FileStore& files, Notifier& notifier, std::function<ExportLook()> mainLook)
    : m_button(button),
      m_mainWindow(mainWindow),
      m_journal(journal),
      m_files(files),
      m_notifier(notifier),
      m_mainLook(std::move(mainLook)) {
  // A single-shot timer restarted on each change turns a burst of edits, such as typing a filter,
  // into one render kLookDelayMs after the last edit.
  m_lookDelay.setSingleShot(true);
  m_lookDelay.setInterval(kLookDelayMs);
  connect(&m_lookDelay, &QTimer::timeout, this, &JournalViewer::render);
  m_stepTimer.setSingleShot(true);
  // An interval of 0 runs the next step once pending events are handled, so the window stays
  // responsive between pieces.
  m_stepTimer.setInterval(0);
  connect(&m_stepTimer, &QTimer::timeout, this, &JournalViewer::step);
  // The button may be null; the window's own BTOpen is connected in ensureWindow.
  if (m_button) connect(m_button, &QPushButton::clicked, this, &JournalViewer::chooseAndOpen);
}

JournalViewer::~JournalViewer() {
  // The QPointer is null if Qt already destroyed the window with its parent, and deleting null
  // does nothing.
  delete m_window.data();
}

void JournalViewer::ensureWindow() {
  if (m_window) return;
  m_window = new JournalViewWindow(&m_mainWindow);
  if (m_mainLook) {
    const ExportLook start = m_mainLook();
    (start.mode == OutputMode::Hex ? m_window->ViewHex : m_window->ViewAscii)->setChecked(true);
    m_window->View->setFindInHex(start.mode == OutputMode::Hex);
    m_window->ViewTime->setChecked(start.stamps);
    m_window->ViewSince->setChecked(start.sincePrevious);
    m_window->Separation->setValue(start.separationMs);
    // The filter is stored as bytes in the line's encoding and is turned into Unicode for the
    // field.
    m_window->ViewFilter->setText(linecodec::toUnicode(start.filter, start.encoding));
  }
  connect(m_window->BTOpen, &QPushButton::clicked, this, &JournalViewer::chooseAndOpen);
  connect(m_window->BTExportText, &QPushButton::clicked, this, [this] { chooseAndExport(false); });
  connect(m_window->BTExportCsv, &QPushButton::clicked, this, [this] { chooseAndExport(true); });
  connect(m_window->BTCancel, &QPushButton::clicked, this, &JournalViewer::cancel);
  // Every look control restarts the same delay, so several changes lead to one render.
  auto later = [this] { m_lookDelay.start(); };
  connect(m_window->ViewHex, &QRadioButton::toggled, this, later);
  connect(m_window->ViewTime, &QCheckBox::toggled, this, later);
  connect(m_window->ViewSince, &QCheckBox::toggled, this, later);
  connect(m_window->Separation, &QSpinBox::valueChanged, this, later);
  connect(m_window->ViewFilter, &QLineEdit::textChanged, this, later);
  connect(m_window->ViewHex, &QRadioButton::toggled, m_window->View, &LogWindow::setFindInHex);
}

void JournalViewer::chooseAndOpen() {
  ensureWindow();
  // With no journal opened yet, the dialog starts in the journal folder; otherwise it starts at
  // the last file opened.
  const QString start = m_path.empty() ? QString::fromStdString(m_journal.settings().folder + "/")
                                       : QString::fromStdString(m_path);
  // The dialog is parented to the journal window only while that window is shown.
  const QString chosen = m_notifier.openFile(m_window->isVisible() ? m_window.data() : &m_mainWindow, start);
  if (!chosen.isEmpty()) open(chosen.toStdString());
}

void JournalViewer::open(const std::string& path) {
  ensureWindow();
  m_path = path;
  m_window->FilePath->setText(QString::fromStdString(path));
  m_window->show();
  m_window->raise();
  m_window->activateWindow();
  render();
}

ExportLook JournalViewer::look(bool csv) const {
  ExportLook look;
  look.mode = m_window->ViewHex->isChecked() ? OutputMode::Hex : OutputMode::Ascii;
  look.stamps = m_window->ViewTime->isChecked();
  look.sincePrevious = m_window->ViewSince->isChecked();
  look.separationMs = m_window->Separation->value();
  // The journal is spelt in the line's encoding chosen in the main window.
  look.encoding = m_mainLook ? m_mainLook().encoding : LineEncoding::Cp1251;
  // The filter goes back to bytes in the same encoding the journal is spelt in, so it matches raw
  // record text.
  look.filter = linecodec::fromUnicode(m_window->ViewFilter->text(), look.encoding);
  look.csv = csv;
  return look;
}

void JournalViewer::render() {
  m_lookDelay.stop();
  if (m_path.empty() || !m_window) return;
  // An export under way has the user's file to finish; the look waits.
  if (m_pass && m_task == Task::Export) return;
  // A fresh show gathers from empty, and clearing m_cut lets text and tones gather again.
  m_text.clear();
  m_tones.clear();
  m_cut = false;
  startPass(Task::Show, look(false));
}

void JournalViewer::chooseAndExport(bool csv) {
  if (m_path.empty() || !m_window) return;
  // The name is the last path component up to its first dot plus the extension, for example
  // "/j/20261213-073500-123456.qvj" becomes "20261213-073500-123456.txt".
  const QString suggested = QString::fromStdString(m_path).section('/', -1).section('.', 0, 0) +
                            (csv ? QStringLiteral(".csv") : QStringLiteral(".txt"));
  const QString chosen = m_notifier.saveFile(
      m_window, suggested,
      csv ? QStringLiteral("CSV (*.csv)") : QCoreApplication::translate("JournalViewer", "Текст (*.txt)"));
  if (!chosen.isEmpty()) exportTo(chosen.toStdString(), csv);
}

void JournalViewer::exportTo(const std::string& path, bool csv) {
  if (m_path.empty() || !m_window) return;
  if (m_pass) {
    // The window's reading gives way, and starts again once the file is saved.
    m_viewStale = m_viewStale || m_task == Task::Show;
    endPass(true);
  }
  if (m_files.exists(path)) {
    const FileResult removed = m_files.remove(path);
    // When the old file cannot be removed, the export stops before creating anything, and the
    // error is shown.
    if (!removed.ok) {
      m_notifier.error(m_window, QString::fromStdString(removed.error));
      return;
    }
  }
  CreatedFile created = m_files.createForAppending(path);
  if (!created.file) {
    m_notifier.error(m_window, QString::fromStdString(created.error));
    return;
  }
  m_out = std::move(created.file);
  m_outPath = path;
  const ExportLook exportLook = look(csv);
  // The callback returns an empty string on success and the file's error text on failure, which
  // Utf8Chunks keeps as its failure.
  m_output = std::make_unique<Utf8Chunks>(
      kWriteChunk,
      [this](std::string_view utf8) {
        const FileResult written = m_out->append(utf8);
        return written.ok ? std::string() : written.error;
      },
      exportLook.encoding);
  startPass(Task::Export, exportLook);
}

void JournalViewer::startPass(Task task, const ExportLook& look) {
  // The previous pass is destroyed before the new one takes m_pass, so its callbacks never see the
  // new task.
  m_pass.reset();
  m_task = task;
  m_encoding = look.encoding;
  // The journal being written shows up to now.
  if (m_path == m_journal.currentPath()) m_journal.flushForReading();
  JournalExporter::Tones tones;
  if (task == Task::Show)
    tones = [this](LineTone tone, int lines) {
      if (!m_cut) m_tones.insert(m_tones.end(), static_cast<std::size_t>(lines), tone);
    };
  m_pass = std::make_unique<JournalPass>(
      m_files, m_path, look,
      [this](std::string_view text) {
        if (m_task == Task::Show) {
          if (m_cut) return;
          // A piece that would cross the cap is dropped whole and the pass stops. For example, at
          // 10 bytes under the cap, a 20-byte piece is not added, so the view ends at the last
          // whole piece.
          if (m_text.size() + text.size() > kMostShownBytes) {
            m_cut = true;
            m_pass->stop();
            return;
          }
          m_text += text;
          return;
        }
        m_output->add(text);
        // A failed write stops the pass; endPass then reports m_output's failure.
        if (m_output->failed()) m_pass->stop();
      },
      std::move(tones));
  m_window->Progress->setValue(0);
  m_window->BTCancel->setEnabled(true);
  m_window->Status->setText(task == Task::Show
                                ? QCoreApplication::translate("JournalViewer", "Чтение журнала…")
                                : QCoreApplication::translate("JournalViewer", "Сохранение…"));
  // Stepping starts on the next event-loop turn, after the status is shown.
  m_stepTimer.start();
}

void JournalViewer::step() {
  if (!m_pass) return;
  const bool more = m_pass->step();
  // The size is clamped to at least 1 to avoid dividing by zero. For example, 300 of 1200 bytes
  // read gives 250.
  const long long size = std::max(1LL, m_pass->size());
  m_window->Progress->setValue(static_cast<int>(std::min(1000LL, m_pass->bytesRead() * 1000 / size)));
  if (more)
    m_stepTimer.start();
  else
    endPass(false);
}

void JournalViewer::cancel() {
  if (m_pass) endPass(true);
}

void JournalViewer::endPass(bool cancelled) {
  m_stepTimer.stop();
  // Moving the pass out leaves m_pass null for anything called from here, such as render, while
  // the pass itself lives to the end of this function.
  const std::unique_ptr<JournalPass> pass = std::move(m_pass);
  m_window->BTCancel->setEnabled(false);
  const bool read = pass->outcome() == JournalPass::Outcome::Done;
  QString status;
  if (!read && !cancelled) {
    status = QString::fromStdString(pass->failureText());
  } else if (m_task == Task::Show) {
    // The text replaces the view only when the journal was read through or cut at the cap; a
    // cancelled read keeps what was shown before.
    if (read || m_cut) {
      // The final newline is dropped so the view has no empty last line.
      if (!m_text.empty() && m_text.back() == '\n') m_text.pop_back();
      m_window->View->setPlainText(linecodec::toUnicode(m_text, m_encoding), m_tones);
    }
    status =
        cancelled ? QCoreApplication::translate("JournalViewer", "Чтение прервано")
        : m_cut   ? QCoreApplication::translate(
                        "JournalViewer", "Показано начало журнала (%1 МиБ текста); сохранение даст весь журнал")
                      .arg(kMostShownBytes >> 20)
                : QCoreApplication::translate("JournalViewer", "Прочитано байт: %1").arg(pass->bytesRead());
  } else {
    // A cancelled export is not flushed; what Utf8Chunks still holds never reaches the file, which
    // the status calls incomplete.
    if (!cancelled) m_output->flush();
    const std::string failure = m_output->failure();
    // Resetting both ends the export's writing, with m_output going before the file it writes to.
    m_output.reset();
    m_out.reset();
    if (!failure.empty()) {
      status = QCoreApplication::translate("JournalViewer", "Не сохранено: %1")
                   .arg(QString::fromStdString(failure));
      m_notifier.error(m_window, QString::fromStdString(failure));
    } else {
      status = cancelled
                   ? QCoreApplication::translate("JournalViewer", "Сохранение прервано: файл неполон, %1")
                         .arg(QString::fromStdString(m_outPath))
                   : QCoreApplication::translate("JournalViewer", "Сохранено: %1")
                         .arg(QString::fromStdString(m_outPath));
    }
  }
  // Skipped bytes are noted for any pass read to its end, whether Show or Export.
  if (read && pass->skippedBytes() > 0)
    status += QCoreApplication::translate("JournalViewer", " · конец журнала повреждён, пропущено байт: %1")
                  .arg(pass->skippedBytes());
  if (read) m_window->Progress->setValue(1000);
  m_window->Status->setText(status);
  // The exchange clears the mark before render starts the Show again; passEnded then waits for
  // that Show to end.
  if (m_task == Task::Export && std::exchange(m_viewStale, false)) {
    render();
    return;
  }
  emit passEnded();
}

JournalViewWindow* JournalViewer::window() {
  return m_window.data();
}
