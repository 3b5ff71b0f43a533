// The INI text of the settings file: what a hand-edited file may hold, the
// values that must come back exactly as written, and the lines that make a
// file one to keep aside.
#include <gtest/gtest.h>

#include <string>

#include "records/IniText.h"

namespace {

using IniText::Entries;

// Lines before any header go to "General"; blanks around section names, keys and unquoted values
// are trimmed; CRLF and LF both end lines, and the last line needs no end. A quoted value keeps
// its blanks and decodes \", \\, \t and \xNN, while a tab inside a key or a bare value stays.
TEST(IniTextTest, ReadsSectionsEntriesCommentsAndBlanksAsPeopleWriteThem) {
  const std::string text =
      "; written by hand\r\n"
      "top = level\r\n"
      "\r\n"
      "  [ Port ]  \n"
      "# the adapter on the bench\n"
      "name =  /dev/ttyUSB0  \n"
      "empty=\n"
      "quoted = \"  a, b; \\\"c\\\" \\\\ \\t\\x01\"  \n"
      "inner\tblank=a\tb\n"
      "[Window]\n"
      "left=-20";
  const IniText::Parsed parsed = IniText::parse(text);
  ASSERT_TRUE(parsed.ok()) << "line " << parsed.badLine;
  const Entries expected = {
      {"General", "top", "level"},
      {"Port", "name", "/dev/ttyUSB0"},
      {"Port", "empty", ""},
      {"Port", "quoted", "  a, b; \"c\" \\ \t\x01"},
      {"Port", "inner\tblank", "a\tb"},
      {"Window", "left", "-20"},
  };
  EXPECT_EQ(parsed.entries, expected);
}

// Each value would be cut, misread or broken over lines if written bare, so the exact round trip
// shows format quotes or escapes whatever needs it. The keys k0, k1, ... come from the list size,
// so a failing value can be found by its position.
TEST(IniTextTest, EveryValueComesBackAsItWasWritten) {
  const std::string values[] = {
      "",
      "/tmp/ttyDemo",
      "  blanks at both ends\t",
      "a \"quoted\" word",
      "C:\\ports\\com3",
      "one, two; three",
      "line\nbreak\rand\x01 control\x7F",
      "\"starts with a quote",
      "# not a comment",
      "[not a section]",
      "key=value",
      "\xD0\x9F\xD0\xBE\xD1\x80\xD1\x82 \xE2\x86\x92 \xF0\x9F\x94\x8C",  // "Порт → 🔌"
  };
  Entries entries;
  for (const std::string& v : values) entries.push_back({"Port", "k" + std::to_string(entries.size()), v});
  entries.push_back({"General", "version", "1"});

  const std::string text = IniText::format(entries);
  const IniText::Parsed parsed = IniText::parse(text);
  ASSERT_TRUE(parsed.ok()) << text;
  EXPECT_EQ(parsed.entries, entries) << text;
}

// A later entry of a section joins the section's first header; sections are separated by one blank
// line, and lines end in LF only.
TEST(IniTextTest, EachSectionIsWrittenOnceInTheOrderItFirstAppears) {
  const Entries entries = {
      {"General", "version", "1"},
      {"Port", "name", "USB0"},
      {"General", "late", "x"},
  };
  EXPECT_EQ(IniText::format(entries),
            "[General]\nversion=1\nlate=x\n"
            "\n"
            "[Port]\nname=USB0\n");
}

TEST(IniTextTest, TheFirstLineThatIsNoSettingIsNamed) {
  const struct {
    const char* what;
    std::string text;
    int badLine;
  } cases[] = {
      {"a section left open", "[General]\n[Port\nname=x\n", 2},
      {"a section with no name", "[ ]\n", 1},
      {"a line with no equals sign", "[Port]\nname x\n", 2},
      {"an entry with no key", "[Port]\n = x\n", 2},
      {"a quote left open", "[Port]\nname=\"abc\n", 2},
      {"more after the closing quote", "[Port]\nname=\"abc\" def\n", 2},
      {"an unknown escape", "name=\"a\\qb\"\n", 1},
      {"a short hex escape", "name=\"\\x4\"\n", 1},
      {"a hex escape past ASCII", "name=\"\\xC3\"\n", 1},
      {"a byte that is not UTF-8", "ok=1\nname=caf\xE9\n", 2},
      {"a cut UTF-8 sequence", "name=\xD0", 1},
      {"an overlong UTF-8 form", "name=\xC0\xAF\n", 1},
      {"a NUL byte", std::string("ok=1\n\nname=a\0b\n", 15), 3},
      {"a control character outside quotes", "name=a\x1B[0m\n", 1},
      {"a CR inside a line", "name=a\rb\n", 1},
      {"binary from the start", "\x89PNG\r\n\x1A\n", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const IniText::Parsed parsed = IniText::parse(c.text);
    EXPECT_EQ(parsed.badLine, c.badLine);
    EXPECT_TRUE(parsed.entries.empty());
  }
}

// An empty text is a valid file with no entries, and formatting no entries yields an empty string,
// not a lone line end.
TEST(IniTextTest, AnEmptyTextHoldsNothing) {
  EXPECT_TRUE(IniText::parse("").ok());
  EXPECT_TRUE(IniText::parse("").entries.empty());
  EXPECT_EQ(IniText::format({}), "");
}

}  // namespace
