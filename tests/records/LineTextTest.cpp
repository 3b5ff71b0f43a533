// The line's text: UTF-8 read packet by packet, with a character cut
// between packets shown whole and every ill-formed piece as U+FFFD; the
// program's text put on the line in either encoding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/LineText.h"

namespace {

// R is one replacement character, so each expectation counts exactly how many pieces were
// replaced.
const std::string R(linetext::kReplacement);

// The text of `packets` read in turn by one decoder, then finished.
std::string decoded(const std::vector<std::string>& packets) {
  // One decoder spans all packets, so a lead byte at the end of a packet waits for the next;
  // finish turns whatever is still held into a replacement, which is how "ok\xF0\x9F\x98" ends in
  // one R.
  linetext::Utf8Decoder decoder;
  std::string out;
  for (const std::string& packet : packets) decoder.decode(packet, out);
  decoder.finish(out);
  return out;
}

TEST(LineText, DecodesUtf8AcrossPackets) {
  const struct {
    const char* name;
    std::vector<std::string> packets;
    std::string text;
  } cases[] = {
      {"ASCII longer than a word", {"hello, device 0123456789\r\n"}, "hello, device 0123456789\r\n"},
      {"Cyrillic", {"Привет, мир"}, "Привет, мир"},
      {"an emoji among ASCII", {"ok \xF0\x9F\x98\x80 done"}, "ok \xF0\x9F\x98\x80 done"},
      {"a Cyrillic letter cut in two", {"\xD0", "\x9F"}, "\xD0\x9F"},
      {"a three-byte character over three packets",
       {"a\xE2", "\x82",
        "\xAC"
        "b"},
       "a\xE2\x82\xAC"
       "b"},
      {"an empty packet while a character waits", {"\xD0", "", "\x9F"}, "\xD0\x9F"},
      {"a lone continuation byte",
       {"a\x80"
        "b"},
       "a" + R + "b"},
      {"two lone continuation bytes", {"\xBF\xBF"}, R + R},
      {"a byte no character starts with",
       {"\xFF"
        "a\xF5"},
       R + "a" + R},
      {"a sequence cut short by ASCII",
       {"\xE2\x82"
        "A"},
       R + "A"},
      {"a sequence cut short by another lead", {"\xD0\xD0\x9F"}, R + "\xD0\x9F"},
      {"a sequence cut short at the end of the stream", {"ok\xF0\x9F\x98"}, "ok" + R},
      {"a held character not continued by the next packet", {"\xF0\x9F", "A"}, R + "A"},
      {"a two-byte overlong form", {"\xC0\xAF"}, R + R},
      {"a three-byte overlong form", {"\xE0\x80\xAF"}, R + R + R},
      {"a four-byte overlong form", {"\xF0\x8F\xBF\xBF"}, R + R + R + R},
      {"a surrogate", {"\xED\xA0\x80"}, R + R + R},
      {"past U+10FFFF", {"\xF4\x90\x80\x80"}, R + R + R + R},
      {"the largest character", {"\xF4\x8F\xBF\xBF"}, "\xF4\x8F\xBF\xBF"},
      {"Windows-1251 text read as UTF-8", {"\xCF\xF0\xE8\xE2\xE5\xF2\r\n"}, R + R + R + R + R + R + "\r\n"},
  };
  // A sequence cut short becomes a single R, and the byte that cut it is decoded in its own right:
  // "\xE2\x82A" gives R then A, "\xD0\xD0\x9F" gives R then the whole letter. Overlong forms,
  // surrogates and values past U+10FFFF give one R per byte instead.
  for (const auto& c : cases) EXPECT_EQ(decoded(c.packets), c.text) << c.name;
}

TEST(LineText, ShowsAFourByteCharacterWholeWhereverThePacketsCutIt) {
  const std::string emoji = "\xF0\x9F\x98\x80";
  // Cuts after bytes 1, 2 and 3 all behave alike: the first call prints only "a" and holds the
  // rest without showing any part of it, and the second prints the whole emoji then "b" and leaves
  // nothing held.
  for (std::size_t cut = 1; cut < emoji.size(); ++cut) {
    linetext::Utf8Decoder decoder;
    std::string first, second;
    decoder.decode("a" + emoji.substr(0, cut), first);
    EXPECT_EQ(first, "a") << "cut after byte " << cut;
    EXPECT_TRUE(decoder.holding());
    decoder.decode(emoji.substr(cut) + "b", second);
    EXPECT_EQ(second, emoji + "b") << "cut after byte " << cut;
    EXPECT_FALSE(decoder.holding());
  }
}

// The from functions take the program's text in the named encoding and give the bytes for a line
// in the chosen encoding; the to functions go the other way. Reading a line declared UTF-8 that is
// not valid UTF-8 yields a replacement, as "ok\xFF" shows.
TEST(LineText, PutsTheProgramsTextOnTheLine) {
  const std::string cp1251 = "\xCF\xF0\xE8\xE2\xE5\xF2 \xB9";  // "Привет №"
  EXPECT_EQ(linetext::fromCp1251(cp1251, LineEncoding::Cp1251), cp1251);
  EXPECT_EQ(linetext::fromCp1251(cp1251, LineEncoding::Utf8), "Привет №");

  EXPECT_EQ(linetext::fromUtf8("Привет №", LineEncoding::Utf8), "Привет №");
  EXPECT_EQ(linetext::fromUtf8("Привет №", LineEncoding::Cp1251), cp1251);
  // What the code page lacks is the toolkit's substitute, one per character.
  EXPECT_EQ(linetext::fromUtf8("a\xF0\x9F\x98\x80\xE4\xB8\xAD"
                               "b",
                               LineEncoding::Cp1251),
            "a\x1A\x1A"
            "b");

  EXPECT_EQ(linetext::toCp1251(cp1251, LineEncoding::Cp1251), cp1251);
  EXPECT_EQ(linetext::toCp1251("Привет №", LineEncoding::Utf8), cp1251);
  EXPECT_EQ(linetext::toUtf8(cp1251, LineEncoding::Cp1251), "Привет №");
  EXPECT_EQ(linetext::toUtf8("ok\xFF", LineEncoding::Utf8), "ok" + R);
}

// Bytes 1 to 255 pass untouched in both directions when the line is Windows-1251, and going
// through UTF-8 and back restores every one of them; NUL is not in this sample.
TEST(LineText, KeepsEveryWindows1251ByteAsItIs) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(linetext::fromCp1251(all, LineEncoding::Cp1251), all);
  EXPECT_EQ(linetext::toCp1251(all, LineEncoding::Cp1251), all);
  EXPECT_EQ(linetext::toCp1251(linetext::toUtf8(all, LineEncoding::Cp1251), LineEncoding::Utf8), all);
}

}  // namespace
