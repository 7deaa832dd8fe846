#include "platform/terminal_tokens.h"

namespace velmar::platform {
namespace {

constexpr char kEsc = '\x1b';
constexpr std::size_t kLongestOpening = 32;

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
// A byte that cannot go on a sequence: the next token begins with it.
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }
bool IsFinal(unsigned char c) { return c >= 0x40 && c <= 0x7E; }
bool IsIntermediate(unsigned char c) { return c >= 0x20 && c <= 0x2F; }

unsigned char At(std::string_view s, std::size_t at) { return static_cast<unsigned char>(s[at]); }

Token Incomplete(TokenKind kind, std::size_t length) { return {kind, TokenEnd::Incomplete, length}; }

// Esc and the byte after it, when that byte begins no sequence the terminal sends.
Token AltKey() { return {TokenKind::Escape, TokenEnd::Final, 2}; }

// CSI: parameter bytes (0x30-0x3F), intermediates (0x20-0x2F), a final byte (0x40-0x7E). rxvt's
// Shift forms end in "$" after one number (Shift-PgUp is "ESC [ 5 $"), where a reply (a mode
// report) has more numbers or a marker before it.
Token Csi(std::string_view s) {
    if (s.size() == 2) return Incomplete(TokenKind::Escape, 2);
    if (IsControl(At(s, 2))) return {TokenKind::Escape, TokenEnd::Cut, 2};  // Alt-[, then that key
    bool onlyDigits = true;
    for (std::size_t at = 2; at < s.size(); ++at) {
        if (at == kLongestCsi) return {TokenKind::Csi, TokenEnd::Cut, at};
        const unsigned char c = At(s, at);
        if (IsControl(c)) return {TokenKind::Csi, TokenEnd::Cut, at};
        if (IsFinal(c) || (c == '$' && onlyDigits && at > 2)) return {TokenKind::Csi, TokenEnd::Final, at + 1};
        onlyDigits = onlyDigits && IsDigit(c);
    }
    return Incomplete(TokenKind::Csi, s.size());
}

Token Ss3(std::string_view s) {
    if (s.size() == 2) return Incomplete(TokenKind::Escape, 2);
    if (IsControl(At(s, 2))) return {TokenKind::Escape, TokenEnd::Cut, 2};  // Alt-O, then that key
    return {TokenKind::Ss3, TokenEnd::Final, 3};
}

// Where the text of a control string starts, once its opening says it is a reply: APC takes
// any printable character; OSC a number and ';' (or the title reports' l and L); DCS a marker or
// an intermediate before its final byte, as in "1$r", "1+r", ">|", "!|", so that Alt-P and the
// letters typed after it stay keys. 0 where more bytes are needed to tell; the token where the
// opening is no reply's.
struct Opening {
    std::size_t textStart = 0;
    bool reply = false;
};

Opening StringOpening(std::string_view s) {
    const char kind = s[1];
    if (s.size() < 3) return {0, true};
    if (kind == '_') return {2, !IsControl(At(s, 2))};
    if (kind == ']') {
        if (s[2] == 'l' || s[2] == 'L') return {3, true};
        std::size_t at = 2;
        while (at < s.size() && at < kLongestOpening && IsDigit(At(s, at))) ++at;
        if (at == s.size()) return {0, true};
        return {at + 1, s[at] == ';' && at > 2};
    }
    std::size_t at = 2;
    bool marked = false;
    if (std::string_view("<=>?!").find(s[at]) != std::string_view::npos) {
        marked = true;
        ++at;
    }
    while (at < s.size() && at < kLongestOpening && (IsDigit(At(s, at)) || s[at] == ';')) ++at;
    while (at < s.size() && at < kLongestOpening && IsIntermediate(At(s, at))) {
        marked = true;
        ++at;
    }
    if (at == s.size()) return {0, true};
    return {at + 1, marked && IsFinal(At(s, at))};
}

// A control string: up to BEL or ST; any other control character or Esc cuts it short.
Token ControlString(std::string_view s) {
    const Opening opening = StringOpening(s);
    if (!opening.reply) return AltKey();
    if (opening.textStart == 0) return Incomplete(TokenKind::Opening, 2);
    for (std::size_t at = opening.textStart; at < s.size(); ++at) {
        if (at >= kLongestReply) return {TokenKind::String, TokenEnd::Cut, at};
        const unsigned char c = At(s, at);
        if (c == '\a') return {TokenKind::String, TokenEnd::Final, at + 1};
        if (c == kEsc) {
            if (at + 1 == s.size()) return Incomplete(TokenKind::String, s.size());
            if (s[at + 1] == '\\') return {TokenKind::String, TokenEnd::Final, at + 2};
            return {TokenKind::String, TokenEnd::Cut, at};
        }
        if (IsControl(c)) return {TokenKind::String, TokenEnd::Cut, at};
    }
    return Incomplete(TokenKind::String, s.size());
}

}  // namespace

Token NextToken(std::string_view s) {
    if (s[0] != kEsc) return {TokenKind::Text, TokenEnd::Final, 1};
    if (s.size() == 1) return Incomplete(TokenKind::Escape, 1);
    const unsigned char next = At(s, 1);
    if (IsControl(next)) return {TokenKind::Escape, TokenEnd::Cut, 1};  // Esc, then that key
    switch (next) {
        case '[': return Csi(s);
        case 'O': return Ss3(s);
        case 'P':
        case ']':
        case '_': return ControlString(s);
        default: return AltKey();
    }
}

CsiParts CsiPartsOf(std::string_view token) {
    CsiParts parts;
    if (token.size() < 3) return parts;
    std::string_view body = token.substr(2, token.size() - 3);
    parts.final = token.back();
    if (!body.empty() && std::string_view("<=>?").find(body.front()) != std::string_view::npos) {
        parts.marker = body.front();
        body.remove_prefix(1);
    }
    std::size_t split = body.size();
    while (split > 0 && IsIntermediate(static_cast<unsigned char>(body[split - 1]))) --split;
    parts.parameters = body.substr(0, split);
    parts.intermediates = body.substr(split);
    return parts;
}

std::vector<int> CsiNumbers(std::string_view parameters) {
    std::vector<int> out(1, 0);
    bool sub = false;
    for (char c : parameters) {
        if (c == ';') {
            out.push_back(0);
            sub = false;
        } else if (c == ':') {
            sub = true;
        } else if (!sub && IsDigit(static_cast<unsigned char>(c)) && out.back() < 100000) {
            out.back() = out.back() * 10 + (c - '0');
        }
    }
    return out;
}

std::string_view StringText(std::string_view token) {
    if (token.size() < 3) return {};
    const Opening opening = StringOpening(token);
    std::size_t end = token.size();
    if (token.back() == '\a') end -= 1;
    else if (end >= 2 && token[end - 2] == kEsc && token[end - 1] == '\\') end -= 2;
    if (opening.textStart == 0 || opening.textStart > end) return {};
    return token.substr(opening.textStart, end - opening.textStart);
}

}  // namespace velmar::platform
