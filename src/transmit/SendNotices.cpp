/*
 * Builds the log texts for the transmit path: a line cut short (bytes left unsent, line actions
 * never taken), a HEX text with an unreadable character, the mark for an action that acted, and an
 * action the port refused. Each text is composed in Unicode through the translator and returned as
 * Windows-1251 bytes for the traffic log. A line is quoted by its first characters only, so a long
 * send keeps the report to one short line.
 */
#include "transmit/SendNotices.h"

#include <QCoreApplication>
#include <QStringList>

#include "platform/Cp1251.h"

namespace sendnotices {

namespace {

// A long line is named by its start.
constexpr size_t kNamedChars = 40;

// substr clamps at the end, so a short line is taken whole. A 50-byte line shows its first 40
// characters and an ellipsis. Windows-1251 uses one byte per character, so the cut never splits
// one.
QString nameOf(std::string_view line) {
  QString name = Cp1251::toUnicode(line.substr(0, kNamedChars));
  if (line.size() > kNamedChars) name += QChar(0x2026);
  return name;
}

QString markOf(const LineAction& action) {
  switch (action.kind) {
    case LineAction::Kind::Dtr:
      return QStringLiteral("DTR=%1").arg(action.value);
    case LineAction::Kind::Rts:
      return QStringLiteral("RTS=%1").arg(action.value);
    case LineAction::Kind::Break:
      return QCoreApplication::translate("SendNotices", "Break %1 мс").arg(action.value);
    case LineAction::Kind::Wait:
      return QCoreApplication::translate("SendNotices", "Пауза %1 мс").arg(action.value);
  }
  return {};
}

// Actions are listed in the order given, joined by commas, e.g. "DTR=1, RTS=0".
QString marksOf(const std::vector<LineAction>& actions) {
  QStringList marks;
  for (const LineAction& action : actions) marks << markOf(action);
  return marks.join(QStringLiteral(", "));
}

}  // namespace

std::string notSent(std::string_view line, long long unsent, long long total, const QString& why,
                    const std::vector<LineAction>& actionsLeft) {
  // With no bytes missing, only the actions are named. Otherwise the byte counts lead, and the
  // untaken actions are added only when there are any.
  if (unsent == 0 && !actionsLeft.empty())
    return Cp1251::fromUnicode(
        QCoreApplication::translate("SendNotices", "Не выполнено: %1 — строка «%2»: %3")
            .arg(marksOf(actionsLeft), nameOf(line), why));
  const QString text =
      actionsLeft.empty()
          ? QCoreApplication::translate("SendNotices", "Не отправлено %1 из %2 байт строки «%3»: %4")
                .arg(unsent)
                .arg(total)
                .arg(nameOf(line), why)
          : QCoreApplication::translate("SendNotices",
                                        "Не отправлено %1 из %2 байт строки «%3», не выполнено: %4: %5")
                .arg(unsent)
                .arg(total)
                .arg(nameOf(line), marksOf(actionsLeft), why);
  return Cp1251::fromUnicode(text);
}

std::string notAHexDigit(std::string_view text, size_t position) {
  // position must lie inside text. It counts from 0, as the encoder reports it, and is shown from
  // 1: unreadableAt 4 reads as position 5. A tab shows as its two-digit upper-case code, "09".
  const auto c = static_cast<unsigned char>(text[position]);
  // A control character would not show inside the quotes: it is named by
  // its code, as the log shows such characters.
  const QString character = c < 0x20 || c == 0x7F
                                ? QCoreApplication::translate("SendNotices", "символ с кодом %1")
                                      .arg(QString::number(c, 16).rightJustified(2, '0').toUpper())
                                : QStringLiteral("«%1»").arg(Cp1251::toUnicode(text.substr(position, 1)));
  return Cp1251::fromUnicode(
      QCoreApplication::translate("SendNotices",
                                  "Не отправлено: %1 в позиции %2 строки «%3» — не шестнадцатеричная цифра")
          .arg(character)
          .arg(position + 1)
          .arg(nameOf(text)));
}

std::string lineActionMark(const LineAction& action) {
  return Cp1251::fromUnicode(markOf(action));
}

std::string actionRefused(std::string_view line, const LineAction& action, const PortAnswer& answer) {
  // The port's reason is read in the local 8-bit encoding and added in parentheses only when
  // non-empty. Every outcome other than Unsupported is reported as a port error.
  const QString reason = QString::fromLocal8Bit(answer.reason);
  QString why = answer.outcome == PortAnswer::Outcome::Unsupported
                    ? QCoreApplication::translate("SendNotices", "порт этого не поддерживает")
                    : QCoreApplication::translate("SendNotices", "ошибка порта");
  if (!reason.isEmpty()) why += QStringLiteral(" (%1)").arg(reason);
  return Cp1251::fromUnicode(QCoreApplication::translate("SendNotices", "Не выполнено: %1 — строка «%2»: %3")
                                 .arg(markOf(action), nameOf(line), why));
}

}  // namespace sendnotices
