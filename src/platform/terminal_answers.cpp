#include "platform/terminal_answers.h"

#include <algorithm>
#include <vector>

namespace velmar::platform {

// The answers known here: the kitty graphics answer ESC _ G ... ST (or BEL), the primary
// device attributes ESC [ ? n ; ... c, the sizes ESC [ 4 ; h ; w t and ESC [ 6 ; h ; w t, and
// the sixel graphics area ESC [ ? 2 ; status ; w ; h S. Any other control string is no key
// either, and a mode report (ESC [ ? mode ; state $ y) is handed on.
AnswerFilter::Taken AnswerFilter::record(std::string_view token, TokenKind kind) {
    if (kind == TokenKind::String) {
        const std::string_view text = StringText(token);
        if (token[1] != '_' || !text.starts_with('G')) return Taken::Answer;
        answers_.kittyAnswered = true;
        const std::size_t semicolon = text.find(';');
        answers_.kitty = semicolon != std::string_view::npos && text.substr(semicolon + 1).starts_with("OK");
        return Taken::Answer;
    }
    if (kind != TokenKind::Csi) return Taken::Key;
    const CsiParts parts = CsiPartsOf(token);
    if (parts.marker == '?' && parts.intermediates == "$" && parts.final == 'y') return Taken::Reply;
    if (!parts.intermediates.empty() || parts.parameters.empty()) return Taken::Key;
    const std::vector<int> p = CsiNumbers(parts.parameters);
    if (parts.marker == '?' && parts.final == 'c') {
        answers_.deviceAttributes = true;
        // The first number is the terminal's class; the attributes follow it.
        answers_.sixel = std::find(p.begin() + 1, p.end(), 4) != p.end();
        return Taken::Answer;
    }
    // The sixel graphics area: item 2, status 0 (success), width, height.
    if (parts.marker == '?' && parts.final == 'S') {
        if (p.size() == 4 && p[0] == 2 && p[1] == 0 && p[2] > 0 && p[3] > 0) answers_.graphicsArea = PixelSize{p[2], p[3]};
        return Taken::Answer;
    }
    if (parts.marker != 0 || parts.final != 't' || p.size() != 3 || (p[0] != 4 && p[0] != 6)) return Taken::Key;
    if (p[1] > 0 && p[2] > 0) {
        const PixelSize size{p[2], p[1]};
        if (p[0] == 4) answers_.windowPixels = size;
        else answers_.cellPixels = size;
    }
    return Taken::Answer;
}

void AnswerFilter::scan(bool final) {
    std::size_t at = 0;
    while (at < held_.size()) {
        const std::string_view rest = std::string_view(held_).substr(at);
        const Token token = NextToken(rest);
        if (token.end == TokenEnd::Incomplete) {
            if (!final) break;
            keys_.append(rest);
            at = held_.size();
            break;
        }
        const std::string_view bytes = rest.substr(0, token.length);
        switch (token.end == TokenEnd::Cut ? Taken::Key : record(bytes, token.kind)) {
            case Taken::Answer: break;
            case Taken::Reply: replies_.append(bytes); break;
            case Taken::Key: keys_.append(bytes); break;
        }
        at += token.length;
    }
    held_.erase(0, at);
}

void AnswerFilter::feed(std::string_view bytes, std::int64_t nowMs) {
    if (bytes.empty()) return;
    held_.append(bytes);
    scan(false);
    heldSince_ = nowMs;
}

void AnswerFilter::expire(std::int64_t nowMs) {
    if (!held_.empty() && nowMs - heldSince_ >= kHoldMs) scan(true);
}

std::optional<int> AnswerFilter::msUntilExpiry(std::int64_t nowMs) const {
    if (held_.empty()) return std::nullopt;
    return static_cast<int>(std::max<std::int64_t>(0, heldSince_ + kHoldMs - nowMs));
}

std::string AnswerFilter::takeReplies() {
    std::string out;
    out.swap(replies_);
    return out;
}

std::string AnswerFilter::takeKeys() {
    std::string out;
    out.swap(keys_);
    return out;
}

}  // namespace velmar::platform
