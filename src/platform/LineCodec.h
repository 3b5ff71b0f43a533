#pragma once
// LineCodec: the line's text (records/LineText) as the widgets' QString and
// back. In Windows-1251 it is Cp1251; in UTF-8 the bytes are read as UTF-8
// (what is ill-formed shows as U+FFFD) and text is written as UTF-8, so a
// character beyond the code page (an emoji) goes out as it is.

#include <QString>
#include <string>
#include <string_view>

#include "records/LineText.h"

namespace linecodec {
QString toUnicode(std::string_view bytes, LineEncoding encoding);
std::string fromUnicode(const QString& text, LineEncoding encoding);
}  // namespace linecodec
