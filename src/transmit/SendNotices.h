#pragma once
// SendNotices: the log lines that say a line, or part of it, did not go out,
// and the marks of the actions a line takes on the port's line. Each names
// the line by its first characters (a long line ends in "…"), so the user
// can tell which one it was. Texts are Windows-1251 bytes, ready for
// TrafficLog::notice.

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PortAnswer.h"
#include "transmit/LineActions.h"

namespace sendnotices {

// "Не отправлено N из M байт строки «…»: why"; with actions on the line
// left undone, "…строки «…», не выполнено: RTS=0, DTR=1: why"; with only
// such actions left, "Не выполнено: RTS=0 — строка «…»: why".
std::string notSent(std::string_view line, long long unsent, long long total, const QString& why,
                    const std::vector<LineAction>& actionsLeft = {});

// A HEX text that holds something other than a digit where a digit belongs:
// the character at `position` (from 0) of `text`, the line and its tail.
std::string notAHexDigit(std::string_view text, size_t position);

// The mark of an action taken on the line: "DTR=1", "RTS=0",
// "Break 250 мс", "Пауза 100 мс".
std::string lineActionMark(const LineAction& action);

// The port refused an action of `line`: "Не выполнено: DTR=1 — строка «…»:
// порт этого не поддерживает (the port's reason)", or "…: ошибка порта (…)".
std::string actionRefused(std::string_view line, const LineAction& action, const PortAnswer& answer);

}  // namespace sendnotices
