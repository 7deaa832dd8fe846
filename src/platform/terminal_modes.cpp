/*
 * Picks by TERM and by the terminal's replies which escape sequences suit it, and returns them as
 * strings without writing anything. ModeReport turns a reply token into the mode and state that
 * MetaModes::answered takes. The first usable answer turns set_ on, and from then on set() and
 * leave() give bytes.
 */
#include "platform/terminal_modes.h"

#include <vector>

#include "platform/terminal_tokens.h"

namespace velmar::platform {

bool XtermLikeTerm(std::string_view term) {
    for (std::string_view family : {"xterm", "mlterm", "foot", "kitty", "alacritty", "wezterm", "contour"})
        if (term.starts_with(family)) return true;
    return false;
}

bool AsksTerminalModes(std::string_view term) {
    return !term.starts_with("linux") && !term.starts_with("screen") && !term.starts_with("tmux");
}

void TakeBrightColours(TerminalCaps& caps) {
    // Only these exact eight-colour strings are replaced, so a second call changes nothing.
    if (caps.number(TerminfoNumber::kColors) != 8 || caps.get(TerminfoCap::kSetaf) != "\033[3%p1%dm" ||
        caps.get(TerminfoCap::kSetab) != "\033[4%p1%dm")
        return;
    // From 8 on, 8 is subtracted after the 9: colour 9 gives ESC [ 91 m, as background ESC [ 101
    // m.
    caps.set(TerminfoCap::kSetaf, "\033[%?%p1%{8}%<%t3%p1%d%e9%p1%{8}%-%d%;m");
    caps.set(TerminfoCap::kSetab, "\033[%?%p1%{8}%<%t4%p1%d%e10%p1%{8}%-%d%;m");
    caps.setNumber(TerminfoNumber::kColors, 16);
    caps.setNumber(TerminfoNumber::kPairs, 256);  // as xterm-16color has them
}

std::string MetaModes::enter() const {
    if (!ask_) return {};
    std::string out;
    // The questions go before set(), or the answers would tell our own setting.
    for (int mode : kModes) out += "\033[?" + std::to_string(mode) + "$p";
    return out + set();
}

std::string MetaModes::set() const {
    if (!ask_ || !set_) return {};
    std::string out;
    for (int mode : kModes) out += "\033[?" + std::to_string(mode) + "h";
    return out;
}

std::string MetaModes::leave() const {
    if (!ask_ || !set_) return {};
    std::string out;
    for (std::size_t i = 0; i < kModes.size(); ++i)
        out += "\033[?" + std::to_string(kModes[i]) + (found_[i].value_or(false) ? "h" : "l");
    return out;
}

// DECRQM's states: 0 not known, 1 set, 2 reset, 3 always set, 4 always reset.
bool MetaModes::answered(int mode, int state) {
    for (std::size_t i = 0; i < kModes.size(); ++i) {
        if (kModes[i] != mode || !ask_) continue;
        // State 0 leaves set_ alone, so an unknown mode never counts as support.
        if (state < 1 || state > 4) return false;
        found_[i] = state == 1 || state == 3;
        // One true is enough, as set() covers both modes.
        const bool first = !set_;
        set_ = true;
        return first;
    }
    return false;
}

std::optional<std::pair<int, int>> ModeReport(std::string_view token) {
    const Token t = NextToken(token);
    // The token must be one complete sequence with nothing after it.
    if (t.kind != TokenKind::Csi || t.end != TokenEnd::Final || t.length != token.size()) return std::nullopt;
    const CsiParts parts = CsiPartsOf(token);
    if (parts.marker != '?' || parts.intermediates != "$" || parts.final != 'y') return std::nullopt;
    const std::vector<int> numbers = CsiNumbers(parts.parameters);
    if (numbers.size() != 2) return std::nullopt;
    return std::pair{numbers[0], numbers[1]};
}

}  // namespace velmar::platform
