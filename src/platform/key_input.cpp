#include "platform/key_input.h"

#include <algorithm>

#include "platform/key_codes.h"

namespace velmar::platform {
namespace {

constexpr std::size_t kLongestSequence = 32;

}  // namespace

KeyInput::KeyInput(const TerminalKeys& keys, bool sgrMouse) : keys_(keys), sgrMouse_(sgrMouse) {}

void KeyInput::decode(bool final, const Sink& sink) {
    std::size_t at = 0;
    while (at < held_.size()) {
        const std::size_t used = step(std::string_view(held_).substr(at), final, sink);
        if (used == 0) break;
        at += used;
    }
    held_.erase(0, at);
}

// A terminal's reply (a control string) is dropped whole. Otherwise the longest run of bytes
// that a binding may still match is tried a byte at a time: the first binding reached is the key.
// What no binding matches is taken as the grammar of terminal_tokens reads it: Esc alone is Esc,
// Esc and a character Alt and that character, and any other sequence (a key without a PC code, or
// a reply) is dropped whole. A token still incomplete waits for its rest until final.
std::size_t KeyInput::step(std::string_view s, bool final, const Sink& sink) const {
    const Token token = NextToken(s);
    const bool waits = token.end == TokenEnd::Incomplete && !final;
    if (token.kind == TokenKind::String) return waits ? 0 : dropped(s, token);
    if (token.kind == TokenKind::Opening && waits) return 0;
    for (std::size_t length = 1; length <= s.size() && length <= kLongestSequence; ++length) {
        const KeyLookup found = keys_.find(s.substr(0, length));
        if (found.match == SequenceMatch::None) break;
        if (found.match == SequenceMatch::Whole) {
            switch (found.binding.kind) {
                case KeyBinding::Kind::MouseReport: {
                    const auto report = mouseReport(s, length, final, sink);
                    return report ? *report : 0;
                }
                case KeyBinding::Kind::Key: sink(found.binding.key); break;
                case KeyBinding::Kind::NoPcCode: break;
            }
            return length;
        }
        if (length == s.size() && !final) return 0;  // may go on
    }
    if (waits) return 0;
    switch (token.kind) {
        case TokenKind::Text: return character(s, final, false, sink);
        case TokenKind::Escape:
        case TokenKind::Opening: {
            if (token.length == 1) {
                sink(Key{key::kEsc, false});
                return 1;
            }
            const std::size_t used = character(s.substr(1), final, true, sink);
            return used == 0 ? 0 : 1 + used;
        }
        case TokenKind::Csi:
        case TokenKind::Ss3:
        case TokenKind::String: break;
    }
    return dropped(s, token);
}

// A sequence without a binding: a key that has no PC code, or a reply, handed on where whole.
std::size_t KeyInput::dropped(std::string_view s, const Token& token) const {
    if (replies_ && token.end == TokenEnd::Final && token.kind != TokenKind::Ss3) replies_(s.substr(0, token.length));
    return token.length;
}

// The bytes of the report with its start (start bytes long); nothing where more are needed
// first. An SGR report is a CSI sequence ("ESC [ < b ; x ; y M", M for a press, m for a release);
// an X10 report takes the three bytes after its start, the first of them the button.
std::optional<std::size_t> KeyInput::mouseReport(std::string_view s, std::size_t start, bool final,
                                                 const Sink& sink) const {
    auto press = [&](int cb) {
        if (const auto key = TerminalKeys::mouse(cb)) sink(*key);
    };
    if (!sgrMouse_) {
        if (s.size() < start + 3) return final ? std::optional(s.size()) : std::nullopt;
        press(static_cast<unsigned char>(s[start]) - 32);
        return start + 3;
    }
    const Token token = NextToken(s);
    if (token.end == TokenEnd::Incomplete && !final) return std::nullopt;
    if (token.kind == TokenKind::Csi && token.end == TokenEnd::Final) {
        const CsiParts parts = CsiPartsOf(s.substr(0, token.length));
        if (parts.marker == '<' && parts.final == 'M' && parts.intermediates.empty())
            press(std::min(CsiNumbers(parts.parameters).front(), 1000));
    }
    return std::max(token.length, std::min(start, s.size()));  // a broken report is dropped
}

// A typed character, UTF-8 decoded; broken UTF-8 is dropped, and the byte that cuts it short is
// the next key. With alt, Alt plus the character (nothing where it has no PC code).
std::size_t KeyInput::character(std::string_view s, bool final, bool alt, const Sink& sink) const {
    const auto first = static_cast<unsigned char>(s[0]);
    const int more = first < 0x80 ? 0 : first >= 0xF0 && first <= 0xF4 ? 3 : first >= 0xE0 && first <= 0xEF ? 2
                                      : first >= 0xC2 && first <= 0xDF ? 1 : -1;
    if (more < 0) return 1;
    static constexpr std::uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};  // overlong below these
    std::uint32_t cp = more == 0 ? first : first & (0x3Fu >> more);
    for (int i = 1; i <= more; ++i) {
        if (static_cast<std::size_t>(i) >= s.size()) return final ? s.size() : 0;
        const auto next = static_cast<unsigned char>(s[static_cast<std::size_t>(i)]);
        if (next < 0x80 || next > 0xBF) return static_cast<std::size_t>(i);
        cp = (cp << 6) | (next & 0x3Fu);
    }
    if (cp < kLeast[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return static_cast<std::size_t>(more) + 1;
    const auto key = alt ? TerminalKeys::alt(cp) : TerminalKeys::typed(cp);
    if (key) sink(*key);
    return static_cast<std::size_t>(more) + 1;
}

}  // namespace velmar::platform
