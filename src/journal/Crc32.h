#pragma once
// Crc32: the common CRC-32 (reflected, polynomial 0xEDB88320, initial and
// final value 0xFFFFFFFF; "123456789" gives 0xCBF43926), which the journal
// puts on each record so a torn or damaged one is told from a whole one.
// crc32(b, crc32(a)) equals crc32(a + b), so a record's parts need not be
// copied together first.

#include <cstdint>
#include <string_view>

std::uint32_t crc32(std::string_view bytes, std::uint32_t previous = 0);
