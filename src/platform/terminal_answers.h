#pragma once
// What a terminal sends back while the picture is up: answers to the questions asked about its
// graphics, mixed with the keys the user types. The answers are recognised and kept apart, so
// that none is ever taken for keys, however late it comes; the keys stay in the order typed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal_tokens.h"

namespace velmar::platform {

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct TerminalAnswers {
    bool kittyAnswered = false;
    bool kitty = false;             // the kitty graphics query was answered "OK"
    bool deviceAttributes = false;  // the primary device attributes arrived
    bool sixel = false;             // ... and list attribute 4
    std::optional<PixelSize> windowPixels;  // CSI 4 ; height ; width t
    std::optional<PixelSize> cellPixels;    // CSI 6 ; height ; width t
    std::optional<PixelSize> graphicsArea;  // XTSMGRAPHICS: CSI ? 2 ; 0 ; width ; height S
};

class AnswerFilter {
public:
    // Bytes that may begin an answer wait this long for the rest before they count as keys
    // (a lone Esc, say). A terminal writes each answer at once, so its bytes come together.
    static constexpr int kHoldMs = 50;

    // Takes the bytes as read at nowMs.
    void feed(std::string_view bytes, std::int64_t nowMs);
    // Releases held bytes as keys once kHoldMs have passed since the last byte came.
    void expire(std::int64_t nowMs);
    // Milliseconds until held bytes expire; nothing when none are held.
    std::optional<int> msUntilExpiry(std::int64_t nowMs) const;

    bool hasKeys() const { return !keys_.empty(); }
    // The key bytes so far, in order, and forgets them.
    std::string takeKeys();
    // The replies the filter does not read itself (the terminal's mode reports, which the text
    // screen asked for), whole, and forgets them; they are no keys.
    std::string takeReplies();
    const TerminalAnswers& answers() const { return answers_; }

private:
    // Takes the tokens of the held bytes: answers are recorded, the rest become keys; with
    // final, an incomplete one is taken as keys too.
    void scan(bool final);
    enum class Taken { Answer, Reply, Key };
    Taken record(std::string_view token, TokenKind kind);

    std::string held_;
    std::int64_t heldSince_ = 0;
    std::string keys_;
    std::string replies_;
    TerminalAnswers answers_;
};

}  // namespace velmar::platform
