#include "platform/Cp1251.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <cstddef>

// The converters keep no state between calls in stateless mode, so one pair
// serves the whole program.
namespace {
QStringDecoder& decoder() {
  static QStringDecoder d("windows-1251", QStringConverter::Flag::Stateless);
  return d;
}
QStringEncoder& encoder() {
  static QStringEncoder e("windows-1251", QStringConverter::Flag::Stateless);
  return e;
}

// Each byte's character, as the codec gives it, looked up once: the log
// spells every received byte through here.
const std::array<char16_t, 256>& characters() {
  static const std::array<char16_t, 256> table = [] {
    std::array<char16_t, 256> out{};
    for (int b = 0; b < 256; ++b) {
      const char byte = static_cast<char>(b);
      const QString one = decoder().decode(QByteArrayView(&byte, 1));
      out[static_cast<std::size_t>(b)] = one.size() == 1 ? one.at(0).unicode() : char16_t(0xFFFD);
    }
    return out;
  }();
  return table;
}
}  // namespace

QString Cp1251::toUnicode(std::string_view bytes) {
  const std::array<char16_t, 256>& table = characters();
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  char16_t* to = reinterpret_cast<char16_t*>(text.data());
  for (const char c : bytes) *to++ = table[static_cast<unsigned char>(c)];
  return text;
}

std::string Cp1251::fromUnicode(const QString& text) {
  QByteArray out = encoder().encode(text);
  return std::string(out.constData(), static_cast<size_t>(out.size()));
}
