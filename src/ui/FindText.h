#pragma once
// FindText: what a search of the log looks for. In HEX the log spells bytes
// as upper-case pairs with one space between them, so bytes typed as
// "0a ff", "0AFF" or "0a  ff" are looked for as "0A FF"; anything that is
// not a run of whole byte pairs is looked for as typed. Toolkit-free; used
// by the log window's find field.

#include <optional>
#include <string>
#include <string_view>

namespace findtext {

// The bytes `typed` names, spelt as the HEX log spells them; nothing when
// `typed` is not whole pairs of hex digits (spaces between pairs allowed).
std::optional<std::string> asHexPairs(std::string_view typed);

}  // namespace findtext
