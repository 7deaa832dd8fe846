/*
 * Walks a text one UTF-8 character at a time and writes as \xHH what may not stand.
 * Utf8CharacterLength decides what is well formed; ValidUtf8 and PrintableUtf8 each hand Escaped a
 * test built on it, and Escaped copies or escapes by the length it gives. Utf8Prefix stands apart
 * and only looks for a boundary.
 */
#include "core/utf8_text.h"

#include <cstdio>

namespace velmar::core {
namespace {

// Copies the text, writing \xHH for each byte where keptLength gives 0 (else it gives how many
// bytes stand as they are); a backslash doubled where asked.
template <typename KeptLength>
std::string Escaped(std::string_view text, KeptLength keptLength, bool doubleBackslash) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        if (const std::size_t length = keptLength(text); length > 0) {
            out.append(text.substr(0, length));
            if (doubleBackslash && text.front() == '\\') out += '\\';
            text.remove_prefix(length);
            continue;
        }
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(text.front())));
        out += escape;
        // Only one byte goes, so a well-formed character right after a stray byte is still found.
        text.remove_prefix(1);
    }
    return out;
}

}  // namespace

std::size_t Utf8CharacterLength(std::string_view text, char32_t* codePoint) {
    if (text.empty()) return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    std::size_t length = 0;
    char32_t cp = 0;
    if (first < 0x80) {
        length = 1, cp = first;
    } else if (first >= 0xC2 && first <= 0xDF) {
        length = 2, cp = first & 0x1Fu;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3, cp = first & 0x0Fu;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4, cp = first & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) return 0;
        cp = (cp << 6) | (byte(i) & 0x3Fu);
    }
    // The least code point for each length, indexed by the length. E0 80 80 passes the loop with
    // cp 0, which is below 0x800, and is refused as overlong.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    if (codePoint != nullptr) *codePoint = cp;
    return length;
}

std::string ValidUtf8(std::string_view text) {
    return Escaped(text, [](std::string_view t) { return Utf8CharacterLength(t); }, false);
}

std::string PrintableUtf8(std::string_view text) {
    const auto printable = [](std::string_view t) -> std::size_t {
        char32_t cp = 0;
        // For malformed bytes cp stays 0 and counts as a control, which gives 0 as well. The C1
        // control C2 85 comes out as \xC2\x85, its second byte being stray once the first is gone.
        const std::size_t length = Utf8CharacterLength(t, &cp);
        const bool control = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
        return control ? 0 : length;
    };
    return Escaped(text, printable, true);
}

std::string_view Utf8Prefix(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    // text[end] is the first byte left out; a continuation byte there means the cut splits a
    // character. 61 C2 B0 cut to 2 bytes steps back to 1.
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace velmar::core
