#pragma once
// The terminal's key sequences as the one-byte key codes of the PC keyboard, in one table: the
// keys terminfo names for the terminal, then the sequences it does not name (Ctrl-arrows and
// Ctrl-Home/End/PgUp/PgDn, F11, F12 and the function keys with Shift, Ctrl or Alt, Alt+letter and
// Alt+digit, the numeric keypad, the variants that xterm, rxvt, tmux, screen and the Linux
// console send). Typed Unicode characters become CP437, mouse reports their buttons.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace velmar::platform {

// What a sequence of the table stands for: a key, the start of a mouse report, or a key that
// has no PC code (its bytes are dropped).
struct KeyBinding {
    enum class Kind : std::uint8_t { Key, MouseReport, NoPcCode };
    Kind kind = Kind::NoPcCode;
    Key key{};
    friend bool operator==(const KeyBinding&, const KeyBinding&) = default;
};

enum class SequenceMatch : std::uint8_t {
    None,    // no sequence of the table is these bytes or begins with them
    Prefix,  // a longer sequence begins with these bytes
    Whole,   // these bytes are a sequence of the table (a longer one may begin with them too)
};

struct KeyLookup {
    SequenceMatch match = SequenceMatch::None;
    KeyBinding binding;
};

class TerminalKeys {
public:
    // A terminfo string by its name, "" where the terminal has none.
    using CapabilityReader = std::function<std::string(const char* name)>;

    // The table for the terminal that capability describes.
    explicit TerminalKeys(const CapabilityReader& capability);

    KeyLookup find(std::string_view bytes) const;

    // A typed character (a Unicode code point, or a control character): nothing for characters
    // that have no PC code.
    static std::optional<Key> typed(std::uint32_t ch);

    // Alt and a typed character: letters and the top row's keys have PC codes, others none.
    static std::optional<Key> alt(std::uint32_t ch);

    // A mouse report's button byte (without the X10 offset of 32): left press 133, right press
    // 132, wheel up 128, down 129; releases, motion and the middle button have none.
    static std::optional<Key> mouse(int buttonByte);

private:
    // A sequence holds only where its bytes are free: neither bound before nor the start of a
    // longer sequence bound before. terminfo's keys come first, and so keep their meaning.
    void bind(const std::string& bytes, KeyBinding binding);
    void keepFreeSequences();  // once all are bound

    std::vector<std::pair<std::string, KeyBinding>> table_;  // sorted by bytes
};

}  // namespace velmar::platform
