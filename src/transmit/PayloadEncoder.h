#pragma once
// PayloadEncoder: how a line and its tail become the bytes on the wire and
// the echo text for the log.
//
// ASCII mode: the line goes out character by character (a '$' in the line is
// just a '$'); in the tail, "$XY" is one byte of hex digits X and Y, and an
// escape always consumes three characters, whatever they are.
// HEX mode: the combined text is read as pairs at positions 1, 4, 7, ...; the
// third character of each group is a separator and is never looked at; a
// trailing lone digit is padded with 0, and so is a space on a digit
// position ("1 2 3" is 10 03). Any other character on a digit position makes
// the text unsendable: it would put a byte on the wire nobody typed.
// Text is Windows-1251 bytes; the encoded bytes are not limited in length.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "receive/OutputMode.h"

// One hexadecimal digit: '0'..'9', 'A'..'F', 'a'..'f'; anything else is 0.
int HexToInt(char c);
// Whether c is one of those digits.
bool isHexDigit(char c);

struct EncodedPayload {
  std::string bytes;  // what goes to the port
  std::string echo;   // what the log shows (ASCII: decoded characters; HEX: the text)
  // HEX: where (from 0, in line and tail together) the first character on a
  // digit position stands that is neither a hex digit nor a space. The text
  // must not be sent then, and bytes is empty.
  std::optional<size_t> unreadableAt;
};

EncodedPayload encodePayload(std::string_view line, std::string_view tail, OutputMode mode);
