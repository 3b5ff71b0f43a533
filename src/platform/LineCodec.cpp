/*
 * Picks the converter for the line's encoding: Cp1251's table for Windows-1251, and Qt's UTF-8
 * conversion for every other value.
 */
#include "platform/LineCodec.h"

#include "platform/Cp1251.h"

QString linecodec::toUnicode(std::string_view bytes, LineEncoding encoding) {
  if (encoding == LineEncoding::Cp1251) return Cp1251::toUnicode(bytes);
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string linecodec::fromUnicode(const QString& text, LineEncoding encoding) {
  if (encoding == LineEncoding::Cp1251) return Cp1251::fromUnicode(text);
  return text.toStdString();
}
