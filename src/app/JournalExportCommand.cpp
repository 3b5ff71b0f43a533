/*
 * Streams a journal to an output stream: a JournalPass steps through the file and hands its text
 * to a Utf8Chunks buffer, which writes in 64 KiB pieces and keeps a failed write. Each error goes
 * to the error stream as one line, and the exit code is 1 when the pass or the output fails.
 */
#include "app/JournalExportCommand.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdint>

#include "journal/JournalPass.h"
#include "journal/Utf8Chunks.h"
#include "platform/FileStore.h"

namespace {

// The text is put out in UTF-8 once this much has gathered.
constexpr std::size_t kOutputChunk = 64 << 10;

void say(std::FILE* err, const QString& text) {
  const QByteArray bytes = (text + '\n').toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), err);
}

}  // namespace

int exportJournal(FileStore& files, const JournalExportRequest& request, std::FILE* out, std::FILE* err) {
  Utf8Chunks output(
      kOutputChunk,
      [out](std::string_view utf8) {
        return std::fwrite(utf8.data(), 1, utf8.size(), out) == utf8.size()
                   ? std::string()
                   : QCoreApplication::translate("JournalExportCommand", "Вывод не записан").toStdString();
      },
      request.look.encoding);
  JournalPass pass(files, request.path, request.look, [&](std::string_view text) { output.add(text); });
  while (pass.step()) {
    // A failed write ends the pass instead of reading on with nowhere to put the text.
    if (output.failed()) pass.stop();
  }
  if (pass.outcome() != JournalPass::Outcome::Done) {
    say(err, QString::fromStdString(pass.failureText()));
    return 1;
  }
  // The last partial chunk goes out only after a finished pass, before the stream's own flush is
  // checked.
  output.flush();
  if (std::fflush(out) != 0 || output.failed()) {
    say(err, QCoreApplication::translate("JournalExportCommand", "Вывод не записан"));
    return 1;
  }
  // A cut-short tail is only a notice: the export still returns 0.
  if (pass.skippedBytes() > 0)
    say(err,
        QCoreApplication::translate("JournalExportCommand", "Конец журнала повреждён, пропущено байт: %1")
            .arg(pass.skippedBytes()));
  return 0;
}
