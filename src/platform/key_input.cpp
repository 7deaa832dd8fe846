#include "platform/key_input.h"

#include "platform/key_codes.h"
#include "platform/terminal_answers.h"

namespace velmar::platform {
namespace {

constexpr char kEsc = '\x1b';
constexpr std::size_t kLongestSequence = 32;
constexpr std::size_t kLongestCsi = 256;  // a sequence nobody knows, or a reply (xterm's attributes run past 32)

// A byte that cannot continue an escape sequence: the next key begins with it.
bool EndsASequence(unsigned char ch) { return ch < 32 || ch == 127; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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
// that a binding may still match is tried a byte at a time: the first binding
// reached is the key.
std::size_t KeyInput::step(std::string_view s, bool final, const Sink& sink) const {
    switch (const StringShape reply = MatchControlString(s); reply.match) {
        case StringMatch::Complete:
        case StringMatch::Cut: return reply.length;
        case StringMatch::Unfinished: return final ? s.size() : 0;
        case StringMatch::Opening:
            if (!final) return 0;
            break;  // nothing more came: the bytes are keys (Alt-P, say)
        case StringMatch::No: break;
    }
    for (std::size_t length = 1; length <= s.size() && length <= kLongestSequence; ++length) {
        const KeyLookup found = keys_.find(s.substr(0, length));
        if (found.match == SequenceMatch::None) break;
        if (found.match == SequenceMatch::Whole) {
            switch (found.binding.kind) {
                case KeyBinding::Kind::MouseReport: {
                    const auto report = mouseReport(s.substr(length), final, sink);
                    return report ? length + *report : 0;
                }
                case KeyBinding::Kind::Key: sink(found.binding.key); break;
                case KeyBinding::Kind::NoPcCode: break;
            }
            return length;
        }
        if (length == s.size() && !final) return 0;  // may go on
    }
    if (s[0] == kEsc) return afterLoneEsc(s, final, sink);
    return character(s, final, false, sink);
}

// An Esc that begins no known key. A printable character after it makes it Alt plus that
// character. Another Esc or a control character is a key of its own: the Esc is Esc, and that key
// follows it. "[" or "O" with more after them begin a sequence of a key that has no PC code,
// dropped whole up to its final character; an Esc or a control character within it cuts it short
// and is the next key.
std::size_t KeyInput::afterLoneEsc(std::string_view s, bool final, const Sink& sink) const {
    if (s.size() < 2) {
        if (!final) return 0;
        sink(Key{key::kEsc, false});
        return 1;
    }
    const auto next = static_cast<unsigned char>(s[1]);
    if (next == kEsc || EndsASequence(next)) {
        sink(Key{key::kEsc, false});
        return 1;
    }
    if (next != '[' && next != 'O') {
        const std::size_t used = character(s.substr(1), final, true, sink);
        return used == 0 ? 0 : 1 + used;
    }
    if (s.size() < 3 && !final) return 0;
    if (s.size() < 3 || EndsASequence(static_cast<unsigned char>(s[2]))) {
        if (const auto alt = TerminalKeys::alt(next)) sink(*alt);
        return 2;
    }
    const bool csi = next == '[';
    bool onlyDigits = true;
    for (std::size_t at = 2; at < s.size() && at < 2 + kLongestCsi; ++at) {
        const auto ch = static_cast<unsigned char>(s[at]);
        if (EndsASequence(ch)) return at;
        if (!csi || (ch >= 0x40 && ch <= 0x7E)) return at + 1;  // SS3 takes one character; CSI ends at its final byte
        // rxvt's Shift forms end in "$" after one number (Shift-PgUp is "ESC [ 5 $"), where a
        // reply (a mode report) has more numbers before it.
        if (ch == '$' && onlyDigits && at > 2) return at + 1;
        onlyDigits = onlyDigits && IsDigit(static_cast<char>(ch));
    }
    if (s.size() < 2 + kLongestCsi && !final) return 0;
    return std::min(s.size(), 2 + kLongestCsi);
}

// The bytes of the report after its start (none where a control character cuts it short at
// once); nothing where more are needed first, and with final what there is of it.
std::optional<std::size_t> KeyInput::mouseReport(std::string_view s, bool final, const Sink& sink) const {
    auto press = [&](int cb) {
        if (const auto key = TerminalKeys::mouse(cb)) sink(*key);
    };
    if (!sgrMouse_) {
        if (s.size() < 3) return final ? std::optional(s.size()) : std::nullopt;
        press(static_cast<unsigned char>(s[0]) - 32);
        return 3;
    }
    int cb = 0;
    bool first = true;
    for (std::size_t at = 0; at < s.size() && at < kLongestSequence; ++at) {
        const char c = s[at];
        if (IsDigit(c)) {
            if (first && cb < 1000) cb = cb * 10 + (c - '0');
            continue;
        }
        if (c == ';') {
            first = false;
            continue;
        }
        if (c == 'M' || c == 'm') {
            if (c == 'M') press(cb);
            return at + 1;
        }
        return EndsASequence(static_cast<unsigned char>(c)) ? at : at + 1;  // a broken report is dropped
    }
    if (s.size() < kLongestSequence && !final) return std::nullopt;
    return std::min(s.size(), kLongestSequence);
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
