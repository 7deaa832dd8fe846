#pragma once
// Code page 437 as Unicode: the glyph that a terminal shows for each of the 256 PC character
// codes, and the way back for typed characters. Codes 1-31 and 127 are the PC's glyphs
// (smileys, arrows, the house), never control characters; code 0 shows as a blank.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmar::platform {

char32_t Cp437ToUnicode(std::uint8_t code);

// The CP437 code whose glyph is cp; nothing for characters that CP437 lacks. Printable ASCII
// maps to itself; control characters map to nothing.
std::optional<std::uint8_t> UnicodeToCp437(char32_t cp);

// The UTF-8 bytes of a code point.
std::string Utf8(char32_t cp);

// A CP437 text as UTF-8, each byte by its glyph. Every byte maps to a printable character, so the
// result holds no control character: bytes 1-31 and 127 become their PC glyphs, 0 a blank.
std::string Cp437ToUtf8(std::string_view text);

// The way back for a UTF-8 text from outside (an argument, a file): nothing where it is not UTF-8
// or holds a character that CP437 lacks.
std::optional<std::string> Utf8ToCp437(std::string_view text);

}  // namespace velmar::platform
