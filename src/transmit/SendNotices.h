#pragma once
// SendNotices: the log lines that say a line, or part of it, did not go out.
// Each names the line by its first characters (a long line ends in "…"), so
// the user can tell which one it was. Texts are Windows-1251 bytes, ready for
// TrafficLog::notice.

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

namespace sendnotices {

// "Не отправлено N из M байт строки «…»: why".
std::string notSent(std::string_view line, long long unsent, long long total, const QString& why);

// A HEX text that holds something other than a digit where a digit belongs:
// the character at `position` (from 0) of `text`, the line and its tail.
std::string notAHexDigit(std::string_view text, size_t position);

}  // namespace sendnotices
