#include "platform/curses_keys.h"

#include <cctype>
#include <string>
#include <string_view>

#include "platform/cp437_unicode.h"
#include "platform/curses_include.h"
#include "platform/key_codes.h"
#include "platform/terminfo_capability.h"

namespace velmar::platform {
namespace {

constexpr int kBoundBase = 0x4000;  // well above KEY_MAX and terminfo's extended key codes
constexpr int kTypedBase = kBoundBase + 256;  // bound sequences that stand for a typed character
constexpr std::uint32_t kDelete = 127;        // what most terminals send for Backspace

struct Sequence {
    const char* bytes;
    std::uint8_t code;
};

// What xterm, rxvt, tmux/screen and the Linux console send, for when TERM describes another
// terminal than the one in use (a common case under tmux and over ssh).
constexpr Sequence kSequences[] = {
    {"\033[A", key::kUp}, {"\033OA", key::kUp}, {"\033[B", key::kDown}, {"\033OB", key::kDown},
    {"\033[D", key::kLeft}, {"\033OD", key::kLeft}, {"\033[C", key::kRight}, {"\033OC", key::kRight},
    {"\033[H", key::kHome}, {"\033OH", key::kHome}, {"\033[1~", key::kHome}, {"\033[7~", key::kHome},
    {"\033[F", key::kEnd}, {"\033OF", key::kEnd}, {"\033[4~", key::kEnd}, {"\033[8~", key::kEnd},
    {"\033[5~", key::kPgUp}, {"\033[6~", key::kPgDn}, {"\033[2~", key::kIns}, {"\033[3~", key::kDel},
    {"\033[Z", key::kShiftTab},
    {"\033OP", key::kF1}, {"\033OQ", key::kF2}, {"\033OR", key::kF3}, {"\033OS", key::kF4},
    {"\033[11~", key::kF1}, {"\033[12~", key::kF2}, {"\033[13~", key::kF3}, {"\033[14~", key::kF4},
    {"\033[[A", key::kF1}, {"\033[[B", key::kF2}, {"\033[[C", key::kF3}, {"\033[[D", key::kF4},
    {"\033[[E", key::kF5},
    {"\033[15~", key::kF5}, {"\033[17~", key::kF6}, {"\033[18~", key::kF7}, {"\033[19~", key::kF8},
    {"\033[20~", key::kF9}, {"\033[21~", key::kF10}, {"\033[23~", key::kF11}, {"\033[24~", key::kF12},
    // The Linux console and rxvt send these for Shift-F3 to Shift-F10 (their Shift-F1 and
    // Shift-F2 are F11 and F12), rxvt these for Shift-F11, Shift-F12 and the Ctrl-F keys.
    {"\033[25~", key::kShiftFunctionKeys[2]}, {"\033[26~", key::kShiftFunctionKeys[3]},
    {"\033[28~", key::kShiftFunctionKeys[4]}, {"\033[29~", key::kShiftFunctionKeys[5]},
    {"\033[31~", key::kShiftFunctionKeys[6]}, {"\033[32~", key::kShiftFunctionKeys[7]},
    {"\033[33~", key::kShiftFunctionKeys[8]}, {"\033[34~", key::kShiftFunctionKeys[9]},
    {"\033[23$", key::kShiftFunctionKeys[10]}, {"\033[24$", key::kShiftFunctionKeys[11]},
    {"\033[11^", key::kCtrlFunctionKeys[0]}, {"\033[12^", key::kCtrlFunctionKeys[1]},
    {"\033[13^", key::kCtrlFunctionKeys[2]}, {"\033[14^", key::kCtrlFunctionKeys[3]},
    {"\033[15^", key::kCtrlFunctionKeys[4]}, {"\033[17^", key::kCtrlFunctionKeys[5]},
    {"\033[18^", key::kCtrlFunctionKeys[6]}, {"\033[19^", key::kCtrlFunctionKeys[7]},
    {"\033[20^", key::kCtrlFunctionKeys[8]}, {"\033[21^", key::kCtrlFunctionKeys[9]},
    {"\033[23^", key::kCtrlFunctionKeys[10]}, {"\033[24^", key::kCtrlFunctionKeys[11]},
    {"\033[1;5D", key::kCtrlLeft}, {"\033[1;5C", key::kCtrlRight}, {"\033[5D", key::kCtrlLeft},
    {"\033[5C", key::kCtrlRight}, {"\033Od", key::kCtrlLeft}, {"\033Oc", key::kCtrlRight},
    // Ctrl-Home, Ctrl-End, Ctrl-PgUp and Ctrl-PgDn.
    {"\033[1;5H", key::kCtrlHome}, {"\033[1;5F", key::kCtrlEnd}, {"\033[5;5~", key::kCtrlPgUp},
    {"\033[6;5~", key::kCtrlPgDn}, {"\033[1;5~", key::kCtrlHome}, {"\033[4;5~", key::kCtrlEnd},
    {"\033[7^", key::kCtrlHome}, {"\033[8^", key::kCtrlEnd},
    {"\033[5^", key::kCtrlPgUp}, {"\033[6^", key::kCtrlPgDn},
};

// The PC codes of F1-F12 alone and with Shift, Ctrl and Alt.
constexpr const std::uint8_t* kFunctionKeyCodes[4] = {
    key::kFunctionKeys, key::kShiftFunctionKeys, key::kCtrlFunctionKeys, key::kAltFunctionKeys};
enum FunctionKeyModifier { kPlain, kShift, kCtrl, kAlt };

// The xterm forms of F1-F12 with modifiers: "CSI 1;m P" for F1-F4 (also "SS3 m P"), "CSI n;m ~"
// for F5-F12, where m is 2 for Shift, 3 for Alt and 5 for Ctrl.
std::vector<std::pair<std::string, std::uint8_t>> ModifiedFunctionKeys() {
    constexpr int kTilde[] = {15, 17, 18, 19, 20, 21, 23, 24};  // F5-F12
    constexpr std::pair<int, FunctionKeyModifier> kModifiers[] = {{2, kShift}, {3, kAlt}, {5, kCtrl}};
    std::vector<std::pair<std::string, std::uint8_t>> out;
    for (const auto& [m, modifier] : kModifiers) {
        for (int f = 0; f < 4; ++f) {
            const std::uint8_t code = kFunctionKeyCodes[modifier][f];
            const char final = static_cast<char>('P' + f);
            out.emplace_back("\033[1;" + std::to_string(m) + final, code);
            out.emplace_back("\033O" + std::to_string(m) + final, code);
        }
        for (int f = 4; f < 12; ++f)
            out.emplace_back("\033[" + std::to_string(kTilde[f - 4]) + ";" + std::to_string(m) + "~", kFunctionKeyCodes[modifier][f]);
    }
    return out;
}

// terminfo's numbering of the function keys as xterm uses it: kf1-kf12 alone, kf13-kf24 with
// Shift, kf25-kf36 with Ctrl, kf37-kf48 with Ctrl and Shift (no PC code), kf49-kf60 with Alt.
std::uint8_t FunctionKeyByNumber(int n) {
    if (n < 1 || n > 60) return 0;
    const int group = (n - 1) / 12, f = (n - 1) % 12;
    constexpr int kModifierOfGroup[] = {kPlain, kShift, kCtrl, -1, kAlt};
    return kModifierOfGroup[group] < 0 ? 0 : kFunctionKeyCodes[kModifierOfGroup[group]][f];
}

// The PC code that a known sequence stands for; 0 when the sequence is none of ours. The
// modified function keys are built once by the caller: building them for each of the terminal's
// sixty-odd function keys was a third of the start-up's own time.
std::uint8_t CodeOfSequence(const std::string& bytes,
                            const std::vector<std::pair<std::string, std::uint8_t>>& modifiedFunctionKeys) {
    for (const Sequence& seq : kSequences)
        if (bytes == seq.bytes) return seq.code;
    for (const auto& [seq, code] : modifiedFunctionKeys)
        if (bytes == seq) return code;
    return 0;
}

// The numeric keypad in application mode (tmux and screen do not name these): the characters
// its keys are labelled with, and Enter.
constexpr Sequence kKeypad[] = {
    {"\033Op", '0'}, {"\033Oq", '1'}, {"\033Or", '2'}, {"\033Os", '3'}, {"\033Ot", '4'},
    {"\033Ou", '5'}, {"\033Ov", '6'}, {"\033Ow", '7'}, {"\033Ox", '8'}, {"\033Oy", '9'},
    {"\033On", '.'}, {"\033Ok", '+'}, {"\033Om", '-'}, {"\033Oj", '*'}, {"\033Oo", '/'},
    {"\033OX", '='}, {"\033OM", key::kEnter},
};

// Alt+letter: ESC and the letter within the ESC delay; the PC code is 128 + the letter's scan code.
// The letters in scan-code order from q's scan code ('.' marks the keys between the rows).
constexpr std::string_view kScanOrder = "qwertyuiop....asdfghjkl.....zxcvbnm";

std::uint8_t AltLetterCode(char letter) {
    return static_cast<std::uint8_t>(key::kExtendedBase + key::kFirstLetterScan + kScanOrder.find(letter));
}

// Alt with the keys of the top row: scan codes 120-131, which give 248-255 and then 134-137
// (scan codes past 127 take + 6, as the enhanced keyboard's do).
constexpr std::string_view kTopRow = "1234567890-=";
std::uint8_t AltTopRowCode(std::size_t index) {
    const int scan = key::kAltTopRowScan + static_cast<int>(index);
    return static_cast<std::uint8_t>(scan < key::kExtendedBase ? key::kExtendedBase + scan : scan + 6);
}

void BindIfFree(const std::string& bytes, int code) {
    if (key_defined(bytes.c_str()) == 0) define_key(bytes.c_str(), code);
}

}  // namespace

int CursesKeys::boundCode(std::uint8_t pcCode) { return kBoundBase + pcCode; }

CursesKeys::CursesKeys() {
    for (int n = 1; n < kFunctionKeys; ++n) functionKeys_[static_cast<std::size_t>(n)] = FunctionKeyByNumber(n);
}

void CursesKeys::bind() {
    // A function key that terminfo names means what its bytes mean where we know them (the Linux
    // console's kf13 is Shift-F3, xterm's is Shift-F1), else what xterm's numbering says.
    const auto modifiedFunctionKeys = ModifiedFunctionKeys();
    for (int n = 1; n < kFunctionKeys; ++n) {
        const std::string s = Capability(("kf" + std::to_string(n)).c_str());
        const std::uint8_t known = !s.empty() ? CodeOfSequence(s, modifiedFunctionKeys) : 0;
        functionKeys_[static_cast<std::size_t>(n)] = known != 0 ? known : FunctionKeyByNumber(n);
    }
    named_.clear();
    constexpr std::pair<const char*, std::uint8_t> kNamed[] = {
        {"kLFT5", key::kCtrlLeft}, {"kRIT5", key::kCtrlRight}, {"kHOM5", key::kCtrlHome},
        {"kEND5", key::kCtrlEnd},  {"kPRV5", key::kCtrlPgUp},  {"kNXT5", key::kCtrlPgDn},
    };
    for (const auto& [capName, pcCode] : kNamed) {
        const std::string s = Capability(capName);
        if (s.empty()) continue;
        const int code = key_defined(s.c_str());
        if (code > 0)
            named_.emplace_back(code, pcCode);
        else if (code == 0)
            define_key(s.c_str(), boundCode(pcCode));
    }
    for (const Sequence& seq : kSequences) BindIfFree(seq.bytes, boundCode(seq.code));
    for (const auto& [seq, code] : modifiedFunctionKeys) BindIfFree(seq, boundCode(code));
    typed_.clear();
    for (const Sequence& seq : kKeypad) {
        const int code = key_defined(seq.bytes);
        if (code == 0)
            define_key(seq.bytes, kTypedBase + seq.code);
        else if (code > KEY_MAX)  // terminfo's extended keypad names (xterm's kp5, kpADD, ...)
            typed_.emplace_back(code, seq.code);
    }
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const int code = boundCode(AltLetterCode(letter));
        BindIfFree(std::string("\033") + letter, code);
        BindIfFree(std::string("\033") + static_cast<char>(std::toupper(letter)), code);
    }
    for (std::size_t i = 0; i < kTopRow.size(); ++i) BindIfFree(std::string("\033") + kTopRow[i], boundCode(AltTopRowCode(i)));
    // rxvt sends Alt with a function key as Esc before the key's own sequence, where xterm has a
    // sequence of its own for it: Alt-F1 to Alt-F12 are then what xterm's are. Only for rxvt's
    // forms (F1 "ESC [ 11 ~"), so that under xterm Esc typed just before F1 stays Esc and F1.
    if (Capability("kf1") == "\033[11~") {
        for (int n = 1; n <= 12; ++n) {
            const std::string s = Capability(("kf" + std::to_string(n)).c_str());
            if (!s.empty()) BindIfFree("\033" + s, boundCode(key::kAltFunctionKeys[n - 1]));
        }
    }
}

std::optional<Key> CursesKeys::decode(bool isKeyCode, std::uint32_t value) const {
    if (!isKeyCode) {
        switch (value) {
            case '\r': case '\n': return Key{key::kEnter, false};
            case kDelete: case key::kBackspace: return Key{key::kBackspace, false};
            case 0: return std::nullopt;
            default: break;
        }
        if (value < key::kSpace) return Key{static_cast<std::uint8_t>(value), false};
        if (const auto code = UnicodeToCp437(static_cast<char32_t>(value))) return Key{*code, false};
        return std::nullopt;
    }
    const int k = static_cast<int>(value);
    if (k >= KEY_F(1) && k < KEY_F(kFunctionKeys)) {
        const std::uint8_t code = functionKeys_[static_cast<std::size_t>(k - KEY_F(0))];
        if (code == 0) return std::nullopt;
        return Key{code, true};
    }
    if (k >= kBoundBase && k < kBoundBase + 256) return Key{static_cast<std::uint8_t>(k - kBoundBase), true};
    if (k >= kTypedBase && k < kTypedBase + 256) return Key{static_cast<std::uint8_t>(k - kTypedBase), false};
    for (const auto& [code, pcCode] : named_)
        if (code == k) return Key{pcCode, true};
    for (const auto& [code, ch] : typed_)
        if (code == k) return Key{ch, false};
    switch (k) {
        case KEY_ENTER: return Key{key::kEnter, false};
        case KEY_BACKSPACE: return Key{key::kBackspace, false};
        case KEY_UP: return Key{key::kUp, true};
        case KEY_DOWN: return Key{key::kDown, true};
        case KEY_LEFT: return Key{key::kLeft, true};
        case KEY_RIGHT: return Key{key::kRight, true};
        case KEY_HOME: case KEY_A1: return Key{key::kHome, true};
        case KEY_END: case KEY_C1: return Key{key::kEnd, true};
        case KEY_PPAGE: case KEY_A3: return Key{key::kPgUp, true};
        case KEY_NPAGE: case KEY_C3: return Key{key::kPgDn, true};
        case KEY_IC: return Key{key::kIns, true};
        case KEY_DC: return Key{key::kDel, true};
        case KEY_BTAB: return Key{key::kShiftTab, true};
        default: return std::nullopt;
    }
}

std::optional<Key> CursesKeys::alt(std::uint32_t ch) {
    if (ch < 128 && std::isalpha(static_cast<int>(ch)))
        return Key{AltLetterCode(static_cast<char>(std::tolower(static_cast<int>(ch)))), true};
    if (const std::size_t at = kTopRow.find(static_cast<char>(ch)); ch < 128 && at != std::string_view::npos)
        return Key{AltTopRowCode(at), true};
    return std::nullopt;
}

std::optional<Key> CursesKeys::decodeMouse(unsigned long buttonState) {
    const auto state = static_cast<mmask_t>(buttonState);
    // A press and its release read together arrive as one click.
    if (state & (BUTTON1_PRESSED | BUTTON1_CLICKED)) return Key{key::kMouseLeftButton, true};
    if (state & (BUTTON3_PRESSED | BUTTON3_CLICKED)) return Key{key::kMouseRightButton, true};
    if (state & BUTTON4_PRESSED) return Key{key::kMouseUp, true};
#ifdef BUTTON5_PRESSED
    if (state & BUTTON5_PRESSED) return Key{key::kMouseDown, true};
#endif
    return std::nullopt;
}

}  // namespace velmar::platform
