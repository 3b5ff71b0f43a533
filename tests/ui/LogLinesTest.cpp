// The log's line store: every line reads back exactly as stored, whichever
// way it is kept, and a HEX line is kept at about a byte per byte shown.
#include <gtest/gtest.h>

#include <string>

#include "ui/LogLines.h"

namespace {

QString hexText(int bytes) {
  QString text;
  for (int i = 0; i < bytes; ++i) {
    if (i > 0) text += u' ';
    text += QStringLiteral("%1").arg(i * 37 % 256, 2, 16, QLatin1Char('0')).toUpper();
  }
  return text;
}

TEST(LogLines, EveryLineReadsBackExactly) {
  const QString cases[] = {
      QString(),
      QStringLiteral("OK"),
      QStringLiteral("Привет, устройство"),
      QStringLiteral("caf\u00e9 \u00ff"),
      hexText(1501),
      QStringLiteral(" [ 14:03:07:125 < ] ") + hexText(40),
      hexText(7),                                     // too short to be worth packing
      hexText(40).toLower(),                          // lower-case digits are text
      QStringLiteral("01  02 03 04 05 06 07 08 09"),  // two spaces break the run
      hexText(20) + u' ',                             // a trailing space is text
      QStringLiteral("x1") + hexText(12),             // a digit just before the run
      QStringLiteral("ответ: ") + hexText(12),        // a prefix beyond Latin-1
      QStringLiteral("AB"),
  };
  LogLines lines;
  for (const QString& text : cases) lines.append(text);
  ASSERT_EQ(lines.count(), 1 + static_cast<int>(std::size(cases)));
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    SCOPED_TRACE(cases[i].left(40).toStdString());
    EXPECT_EQ(lines.text(i + 1), cases[i]);
    EXPECT_EQ(lines.length(i + 1), cases[i].size());
  }
}

TEST(LogLines, AHexLineOfAFullPacketIsKeptAtAByteABytePlusItsStamp) {
  LogLines lines;
  const QString stamp = QStringLiteral(" [ 14:03:07:125 < ] ");
  lines.append(stamp + hexText(1501));
  EXPECT_EQ(lines.storedBytes(), static_cast<std::size_t>(stamp.size() + 1501));
  lines.append(QStringLiteral("plain text"));
  EXPECT_EQ(lines.storedBytes(), static_cast<std::size_t>(stamp.size() + 1501 + 10));
}

TEST(LogLines, TheLastLineGrowsAndClearLeavesOneEmptyLine) {
  LogLines lines;
  EXPECT_TRUE(lines.lastIsEmpty());
  lines.extendLast(u"01 02 03 04");
  lines.extendLast(u" 05 06 07 08 09");
  EXPECT_EQ(lines.count(), 1);
  EXPECT_EQ(lines.text(0), QStringLiteral("01 02 03 04 05 06 07 08 09"));
  lines.extendLast(u" и ещё");
  EXPECT_EQ(lines.text(0), QStringLiteral("01 02 03 04 05 06 07 08 09 и ещё"));
  lines.clear();
  EXPECT_EQ(lines.count(), 1);
  EXPECT_TRUE(lines.lastIsEmpty());
  EXPECT_EQ(lines.storedBytes(), 0u);
}

}  // namespace
