#include "platform/terminal_answers.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace velmar::platform {
namespace {

constexpr char kEsc = '\x1b';
constexpr std::size_t kLongestAnswer = 256;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The numbers of "12;3;45" (empty parts count as 0).
std::vector<int> Parameters(std::string_view text) {
    std::vector<int> out(1, 0);
    for (char c : text) {
        if (c == ';') {
            out.push_back(0);
        } else if (out.back() < 100000) {
            out.back() = out.back() * 10 + (c - '0');
        }
    }
    return out;
}

bool IsPrintable(unsigned char c) { return c >= 0x20 && c != 0x7F; }

// Where the text of a control string starts (after "ESC x" and its opening); 0 where more bytes
// are needed to tell; nothing where no reply starts so.
std::optional<std::size_t> TextStart(std::string_view s) {
    constexpr std::size_t kLongestOpening = 32;
    const char kind = s[1];
    if (kind == '_') {
        if (s.size() < 3) return 0;
        return IsPrintable(static_cast<unsigned char>(s[2])) ? std::optional<std::size_t>(2) : std::nullopt;
    }
    if (kind == ']') {
        std::size_t at = 2;
        if (at < s.size() && (s[at] == 'l' || s[at] == 'L')) return 3;
        while (at < s.size() && at < kLongestOpening && IsDigit(s[at])) ++at;
        if (at == s.size()) return 0;
        return s[at] == ';' && at > 2 ? std::optional<std::size_t>(at + 1) : std::nullopt;
    }
    // DCS: a private marker, parameters, intermediates, a final byte; a marker or an
    // intermediate is needed, so that Alt-P and the letters typed after it stay keys.
    std::size_t at = 2;
    bool marked = false;
    if (at < s.size() && std::string_view("<=>?!").find(s[at]) != std::string_view::npos) {
        marked = true;
        ++at;
    }
    while (at < s.size() && at < kLongestOpening && (IsDigit(s[at]) || s[at] == ';')) ++at;
    while (at < s.size() && at < kLongestOpening && s[at] >= 0x20 && s[at] <= 0x2F) {
        marked = true;
        ++at;
    }
    if (at == s.size()) return 0;
    const auto final = static_cast<unsigned char>(s[at]);
    return marked && final >= 0x40 && final <= 0x7E ? std::optional<std::size_t>(at + 1) : std::nullopt;
}

}  // namespace

StringShape MatchControlString(std::string_view s) {
    if (s.empty() || s[0] != kEsc) return {};
    if (s.size() < 2) return {StringMatch::Opening, 0};
    if (s[1] != '_' && s[1] != ']' && s[1] != 'P') return {};
    const std::optional<std::size_t> text = TextStart(s);
    if (!text) return {};
    if (*text == 0) return {StringMatch::Opening, 0};
    for (std::size_t at = *text; at < s.size(); ++at) {
        if (at >= kLongestReply) return {StringMatch::Cut, at};
        const auto c = static_cast<unsigned char>(s[at]);
        if (c == '\a') return {StringMatch::Complete, at + 1};
        if (c == kEsc) {
            if (at + 1 == s.size()) return {StringMatch::Unfinished, 0};
            return s[at + 1] == '\\' ? StringShape{StringMatch::Complete, at + 2} : StringShape{StringMatch::Cut, at};
        }
        if (c < 0x20) return {StringMatch::Cut, at};
    }
    return {StringMatch::Unfinished, 0};
}

// The answers known here: the kitty graphics answer ESC _ G ... ST (or BEL), the primary
// device attributes ESC [ ? n ; ... c, and the sizes ESC [ 4 ; h ; w t and ESC [ 6 ; h ; w t.
AnswerFilter::Match AnswerFilter::classify() const {
    const std::string& s = held_;
    if (s.size() > kLongestAnswer) return Match::No;
    if (s.size() < 3) return s.size() < 2 || s[1] == '_' || s[1] == '[' ? Match::Prefix : Match::No;
    if (s[1] == '_') {
        if (s[2] != 'G') return Match::No;
        const StringShape kitty = MatchControlString(s);
        if (kitty.match == StringMatch::Complete) return kitty.length == s.size() ? Match::Complete : Match::No;
        return kitty.match == StringMatch::Unfinished ? Match::Prefix : Match::No;
    }
    if (s[2] == '?') {
        for (std::size_t i = 3; i < s.size(); ++i) {
            if (s[i] == 'c') return i + 1 == s.size() && i > 3 ? Match::Complete : Match::No;
            if (!IsDigit(s[i]) && s[i] != ';') return Match::No;
        }
        return Match::Prefix;
    }
    if (s[2] == '4' || s[2] == '6') {
        // ';' digits ';' digits 't'
        int field = 0;
        bool digits = false;
        for (std::size_t i = 3; i < s.size(); ++i) {
            const char c = s[i];
            if (c == ';' && (field == 0 || digits) && field < 2) {
                ++field;
                digits = false;
            } else if (IsDigit(c) && field > 0) {
                digits = true;
            } else if (c == 't' && field == 2 && digits) {
                return i + 1 == s.size() ? Match::Complete : Match::No;
            } else {
                return Match::No;
            }
        }
        return Match::Prefix;
    }
    return Match::No;
}

void AnswerFilter::record() {
    const std::string& s = held_;
    if (s[1] == '_') {
        answers_.kittyAnswered = true;
        const std::size_t semicolon = s.find(';');
        answers_.kitty = semicolon != std::string::npos && s.compare(semicolon + 1, 2, "OK") == 0;
        return;
    }
    const std::string_view body(s.data() + 2, s.size() - 3);  // between "ESC [" and the final byte
    if (s[2] == '?') {
        answers_.deviceAttributes = true;
        const std::vector<int> p = Parameters(body.substr(1));
        // The first number is the terminal's class; the attributes follow it.
        answers_.sixel = std::find(p.begin() + 1, p.end(), 4) != p.end();
        return;
    }
    const std::vector<int> p = Parameters(body);
    if (p.size() != 3 || p[1] <= 0 || p[2] <= 0) return;
    const PixelSize size{p[2], p[1]};
    if (p[0] == 4) answers_.windowPixels = size;
    else answers_.cellPixels = size;
}

void AnswerFilter::take(char byte) {
    if (held_.empty()) {
        if (byte == kEsc) held_ = byte;
        else keys_ += byte;
        return;
    }
    held_ += byte;
    switch (classify()) {
    case Match::Prefix:
        return;
    case Match::Complete:
        record();
        held_.clear();
        return;
    case Match::No:
        release();
        return;
    }
}

// The first held byte is a key; what follows it may still begin an answer.
void AnswerFilter::release() {
    const std::string rest = held_.substr(1);
    keys_ += held_[0];
    held_.clear();
    for (char c : rest) take(c);
}

void AnswerFilter::feed(std::string_view bytes, std::int64_t nowMs) {
    if (bytes.empty()) return;
    for (char c : bytes) take(c);
    heldSince_ = nowMs;
}

void AnswerFilter::expire(std::int64_t nowMs) {
    while (!held_.empty() && nowMs - heldSince_ >= kHoldMs) release();
}

std::optional<int> AnswerFilter::msUntilExpiry(std::int64_t nowMs) const {
    if (held_.empty()) return std::nullopt;
    return static_cast<int>(std::max<std::int64_t>(0, heldSince_ + kHoldMs - nowMs));
}

std::string AnswerFilter::takeKeys() {
    std::string out;
    out.swap(keys_);
    return out;
}

}  // namespace velmar::platform
