/*
 * Gathers spelt text until a chunk's worth is held, then puts it as UTF-8, converting it from
 * Windows-1251 unless the encoding is already UTF-8; once a put returns a failure, all later adds
 * and flushes do nothing.
 */
#include "journal/Utf8Chunks.h"

#include <QByteArray>
#include <QString>

#include "platform/Cp1251.h"

void Utf8Chunks::add(std::string_view text) {
  if (failed()) return;
  m_gathered += text;
  if (m_gathered.size() >= m_chunkBytes) flush();
}

void Utf8Chunks::flush() {
  if (failed() || m_gathered.empty()) return;
  if (m_encoding == LineEncoding::Utf8) {
    m_failure = m_put(m_gathered);
    m_gathered.clear();
    return;
  }
  const QByteArray utf8 = Cp1251::toUnicode(m_gathered).toUtf8();
  m_gathered.clear();
  m_failure = m_put(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}
