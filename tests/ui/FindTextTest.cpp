/*
 * findtext::asHexPairs returns upper-case pairs separated by single spaces when the typed text is
 * whole hex digit pairs with blanks or nothing between them. Empty or blank input, an odd digit
 * count, or any other character such as a 0x prefix gives nothing.
 */
#include <gtest/gtest.h>

#include "ui/FindText.h"

namespace {

TEST(FindTextTest, TypedBytesAreLookedForAsTheHexLogSpellsThem) {
  const struct {
    const char* typed;
    const char* pairs;  // nullptr: looked for as typed
  } cases[] = {
      {"0a ff", "0A FF"}, {"0AFF", "0A FF"}, {"  0a   ff ", "0A FF"}, {"7e", "7E"},
      {"0a f", nullptr},  {"0af", nullptr},  {"hello", nullptr},      {"0x0A", nullptr},
      {"", nullptr},      {"   ", nullptr},  {"0a\tff", "0A FF"},     {"ab cd ef 01", "AB CD EF 01"},
  };
  for (const auto& c : cases) {
    const std::optional<std::string> got = findtext::asHexPairs(c.typed);
    if (c.pairs)
      EXPECT_EQ(got, std::string(c.pairs)) << c.typed;
    else
      EXPECT_FALSE(got) << c.typed;
  }
}

}  // namespace
