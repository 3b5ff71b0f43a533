/*
 * Splits a command file's bytes into commands, line by line up to the line cap. It reads the file
 * through FileStore one byte past the read limit, so a cut file can be told from one that ends
 * there.
 */
#include "sending/CommandFile.h"

#include <cerrno>
#include <cstring>

CommandFileContents parseCommandFile(std::string_view bytes, bool cutShort) {
  CommandFileContents contents;
  size_t start = 0;
  while (start < bytes.size() && contents.linesRead < CommandFile::kMaxLines) {
    const size_t lineFeed = bytes.find('\n', start);
    // In cut bytes, a rest without a line feed is an incomplete line, so it is neither kept as a
    // command nor counted.
    if (lineFeed == std::string_view::npos && cutShort) break;
    const size_t end = lineFeed == std::string_view::npos ? bytes.size() : lineFeed;
    std::string_view line = bytes.substr(start, end - start);
    // Only a CR just before a line feed is stripped; a last line without a line end keeps its CR.
    if (lineFeed != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() <= CommandFile::kMaxCommandLength) contents.commands.emplace_back(line);
    ++contents.linesRead;
    start = lineFeed == std::string_view::npos ? bytes.size() : lineFeed + 1;
  }
  contents.large = contents.linesRead == CommandFile::kMaxLines || cutShort;
  return contents;
}

CommandFileRead readCommandFile(FileStore& files, const std::string& path) {
  // One byte beyond the limit tells a file that ends there from one that goes on.
  FileRead file = files.read(path, CommandFile::kReadLimit + 1);
  if (file.missing()) return {false, {}, path + ": " + std::strerror(ENOENT)};
  if (file.failed()) return {false, {}, std::move(file.error)};
  const bool cutShort = file.bytes.size() > CommandFile::kReadLimit;
  if (cutShort) file.bytes.resize(CommandFile::kReadLimit);
  return {true, parseCommandFile(file.bytes, cutShort), {}};
}
