#include "transmit/SendNotices.h"

#include "platform/Cp1251.h"

namespace sendnotices {

namespace {

// A long line is named by its start.
constexpr size_t kNamedChars = 40;

QString nameOf(std::string_view line) {
  QString name = Cp1251::toUnicode(line.substr(0, kNamedChars));
  if (line.size() > kNamedChars) name += QChar(0x2026);
  return name;
}

}  // namespace

std::string notSent(std::string_view line, long long unsent, long long total, const QString& why) {
  return Cp1251::fromUnicode(QStringLiteral("Не отправлено %1 из %2 байт строки «%3»: %4")
                                 .arg(unsent)
                                 .arg(total)
                                 .arg(nameOf(line), why));
}

std::string notAHexDigit(std::string_view text, size_t position) {
  const auto c = static_cast<unsigned char>(text[position]);
  // A control character would not show inside the quotes: it is named by
  // its code, as the log shows such characters.
  const QString character =
      c < 0x20 || c == 0x7F
          ? QStringLiteral("символ с кодом %1").arg(QString::number(c, 16).rightJustified(2, '0').toUpper())
          : QStringLiteral("«%1»").arg(Cp1251::toUnicode(text.substr(position, 1)));
  return Cp1251::fromUnicode(
      QStringLiteral("Не отправлено: %1 в позиции %2 строки «%3» — не шестнадцатеричная цифра")
          .arg(character)
          .arg(position + 1)
          .arg(nameOf(text)));
}

}  // namespace sendnotices
