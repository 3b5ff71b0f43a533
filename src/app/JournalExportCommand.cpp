#include "app/JournalExportCommand.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

#include "journal/JournalReader.h"
#include "platform/Cp1251.h"
#include "platform/FileStore.h"

namespace {

constexpr std::size_t kPieceSize = 1 << 20;
// The text is put out in UTF-8 once this much has gathered.
constexpr std::size_t kOutputChunk = 64 << 10;

void say(std::FILE* err, const QString& text) {
  const QByteArray bytes = (text + '\n').toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), err);
}

}  // namespace

int exportJournal(FileStore& files, const JournalExportRequest& request, std::FILE* out, std::FILE* err) {
  const QString name = QString::fromLocal8Bit(request.path);
  std::string gathered;
  bool writeFailed = false;
  auto putOut = [&] {
    const QByteArray utf8 = Cp1251::toUnicode(gathered).toUtf8();
    const auto size = static_cast<std::size_t>(utf8.size());
    if (std::fwrite(utf8.constData(), 1, size, out) != size) writeFailed = true;
    gathered.clear();
  };
  JournalExporter exporter(request.look, [&](std::string_view text) {
    gathered += text;
    if (gathered.size() >= kOutputChunk) putOut();
  });
  bool started = false;
  journal::JournalDecoder decoder([&](const journal::EventView& event) {
    if (!started) {
      started = true;
      exporter.start(decoder.finish().header);
    }
    exporter.take(event);
  });
  const FileRead read = files.readPieces(request.path, kPieceSize, SIZE_MAX, [&](std::string_view piece) {
    return decoder.feed(piece) && !writeFailed;
  });
  if (read.missing()) {
    say(err, QStringLiteral("Нет такого файла: ") + name);
    return 1;
  }
  if (read.failed()) {
    say(err, QStringLiteral("Журнал не прочитан: ") + name + " (" + QString::fromLocal8Bit(read.error) + ")");
    return 1;
  }
  const journal::ReadSummary summary = decoder.finish();
  if (summary.status == journal::ReadSummary::Status::NotAJournal) {
    say(err, QStringLiteral("Это не журнал обмена: ") + name);
    return 1;
  }
  if (summary.status == journal::ReadSummary::Status::NewerVersion) {
    say(err, QStringLiteral("Журнал записан более новой версией программы: ") + name);
    return 1;
  }
  if (!started) exporter.start(summary.header);
  exporter.finish();
  putOut();
  if (std::fflush(out) != 0 || writeFailed) {
    say(err, QStringLiteral("Вывод не записан"));
    return 1;
  }
  if (summary.skippedBytes > 0)
    say(err, QStringLiteral("Конец журнала повреждён, пропущено байт: %1").arg(summary.skippedBytes));
  return 0;
}
