#include "app/JournalExportCommand.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

#include "journal/JournalPass.h"
#include "platform/Cp1251.h"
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
  std::string gathered;
  bool writeFailed = false;
  auto putOut = [&] {
    const QByteArray utf8 = Cp1251::toUnicode(gathered).toUtf8();
    const auto size = static_cast<std::size_t>(utf8.size());
    if (std::fwrite(utf8.constData(), 1, size, out) != size) writeFailed = true;
    gathered.clear();
  };
  JournalPass pass(files, request.path, request.look, [&](std::string_view text) {
    gathered += text;
    if (gathered.size() >= kOutputChunk) putOut();
  });
  while (pass.step()) {
    if (writeFailed) pass.stop();
  }
  if (pass.outcome() != JournalPass::Outcome::Done) {
    say(err, QString::fromStdString(pass.failureText()));
    return 1;
  }
  putOut();
  if (std::fflush(out) != 0 || writeFailed) {
    say(err, QStringLiteral("Вывод не записан"));
    return 1;
  }
  if (pass.skippedBytes() > 0)
    say(err, QStringLiteral("Конец журнала повреждён, пропущено байт: %1").arg(pass.skippedBytes()));
  return 0;
}
