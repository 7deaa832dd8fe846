#pragma once
// Texts from outside (a file, an argument) as UTF-8 that can be shown safely: bytes that are not
// part of a well-formed UTF-8 character become \xHH.

#include <string>
#include <string_view>

namespace velmar::core {

// The length of the well-formed UTF-8 character at the start of the text (no overlong form, no
// surrogate, nothing beyond U+10FFFF), or 0; *codePoint gets the character.
std::size_t Utf8CharacterLength(std::string_view text, char32_t* codePoint = nullptr);

// Valid UTF-8: every byte that is not part of a character written \xHH, all else as it is.
std::string ValidUtf8(std::string_view text);

// Printable UTF-8, for a message or a page that must not act on a terminal: control characters
// (C0, DEL and C1) and bytes that are not UTF-8 written \xHH, a backslash as \\.
std::string PrintableUtf8(std::string_view text);

// The longest start of the text of at most `bytes` bytes that ends on a character's boundary.
std::string_view Utf8Prefix(std::string_view text, std::size_t bytes);

}  // namespace velmar::core
