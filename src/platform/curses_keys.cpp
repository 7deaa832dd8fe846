#include "platform/curses_keys.h"

#include <cctype>
#include <string>
#include <string_view>

#include "platform/cp437_unicode.h"
#include "platform/curses_include.h"
#include "platform/terminfo_capability.h"

namespace velmar::platform {
namespace {

constexpr int kBoundBase = 0x4000;  // well above KEY_MAX and terminfo's extended key codes
constexpr int kTypedBase = kBoundBase + 256;  // bound sequences that stand for a typed character

struct Sequence {
    const char* bytes;
    std::uint8_t code;
};

// What xterm, rxvt, tmux/screen and the Linux console send, for when TERM describes another
// terminal than the one in use (a common case under tmux and over ssh).
constexpr Sequence kSequences[] = {
    {"\033[A", 200}, {"\033OA", 200}, {"\033[B", 208}, {"\033OB", 208},
    {"\033[D", 203}, {"\033OD", 203}, {"\033[C", 205}, {"\033OC", 205},
    {"\033[H", 199}, {"\033OH", 199}, {"\033[1~", 199}, {"\033[7~", 199},
    {"\033[F", 207}, {"\033OF", 207}, {"\033[4~", 207}, {"\033[8~", 207},
    {"\033[5~", 201}, {"\033[6~", 209}, {"\033[2~", 210}, {"\033[3~", 211},
    {"\033[Z", 143},
    {"\033OP", 187}, {"\033OQ", 188}, {"\033OR", 189}, {"\033OS", 190},
    {"\033[11~", 187}, {"\033[12~", 188}, {"\033[13~", 189}, {"\033[14~", 190},
    {"\033[[A", 187}, {"\033[[B", 188}, {"\033[[C", 189}, {"\033[[D", 190}, {"\033[[E", 191},
    {"\033[15~", 191}, {"\033[17~", 192}, {"\033[18~", 193}, {"\033[19~", 194},
    {"\033[20~", 195}, {"\033[21~", 196}, {"\033[23~", 139}, {"\033[24~", 140},
    // The Linux console and rxvt send these for Shift-F3 to Shift-F10 (their Shift-F1 and
    // Shift-F2 are F11 and F12), rxvt these for Shift-F11, Shift-F12 and the Ctrl-F keys.
    {"\033[25~", 214}, {"\033[26~", 215}, {"\033[28~", 216}, {"\033[29~", 217},
    {"\033[31~", 218}, {"\033[32~", 219}, {"\033[33~", 220}, {"\033[34~", 221},
    {"\033[23$", 141}, {"\033[24$", 142},
    {"\033[11^", 222}, {"\033[12^", 223}, {"\033[13^", 224}, {"\033[14^", 225}, {"\033[15^", 226},
    {"\033[17^", 227}, {"\033[18^", 228}, {"\033[19^", 229}, {"\033[20^", 230}, {"\033[21^", 231},
    {"\033[23^", 143}, {"\033[24^", 144},
    {"\033[1;5D", 243}, {"\033[1;5C", 244}, {"\033[5D", 243}, {"\033[5C", 244},
    {"\033Od", 243}, {"\033Oc", 244},
    // Ctrl-Home, Ctrl-End, Ctrl-PgUp and Ctrl-PgDn.
    {"\033[1;5H", 247}, {"\033[1;5F", 245}, {"\033[5;5~", 138}, {"\033[6;5~", 246},
    {"\033[1;5~", 247}, {"\033[4;5~", 245}, {"\033[7^", 247}, {"\033[8^", 245},
    {"\033[5^", 138}, {"\033[6^", 246},
};

// The PC codes of F1-F12 alone and with Shift, Ctrl and Alt.
constexpr std::uint8_t kFunctionKeyCodes[4][12] = {
    {187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 139, 140},
    {212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 141, 142},
    {222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 143, 144},
    {232, 233, 234, 235, 236, 237, 238, 239, 240, 241, 145, 146},
};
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
    {"\033OX", '='}, {"\033OM", 13},
};

// Alt+letter: ESC and the letter within the ESC delay; the PC code is 128 + the letter's scan code.
// The letters in scan-code order from scan code 16 ('.' marks the keys between the rows).
constexpr std::string_view kScanOrder = "qwertyuiop....asdfghjkl.....zxcvbnm";
constexpr int kFirstLetterScan = 16;

std::uint8_t AltLetterCode(char letter) {
    return static_cast<std::uint8_t>(128 + kFirstLetterScan + kScanOrder.find(letter));
}

// Alt with the keys of the top row: scan codes 120-131, which give 248-255 and then 134-137.
constexpr std::string_view kTopRow = "1234567890-=";
std::uint8_t AltTopRowCode(std::size_t index) {
    const int scan = 120 + static_cast<int>(index);
    return static_cast<std::uint8_t>(scan <= 127 ? 128 + scan : scan + 6);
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
        {"kLFT5", 243}, {"kRIT5", 244}, {"kHOM5", 247}, {"kEND5", 245}, {"kPRV5", 138}, {"kNXT5", 246},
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
}

std::optional<Key> CursesKeys::decode(bool isKeyCode, std::uint32_t value) const {
    if (!isKeyCode) {
        switch (value) {
            case '\r': case '\n': return Key{13, false};
            case 127: case 8: return Key{8, false};
            case 0: return std::nullopt;
            default: break;
        }
        if (value < 32) return Key{static_cast<std::uint8_t>(value), false};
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
        case KEY_ENTER: return Key{13, false};
        case KEY_BACKSPACE: return Key{8, false};
        case KEY_UP: return Key{200, true};
        case KEY_DOWN: return Key{208, true};
        case KEY_LEFT: return Key{203, true};
        case KEY_RIGHT: return Key{205, true};
        case KEY_HOME: case KEY_A1: return Key{199, true};
        case KEY_END: case KEY_C1: return Key{207, true};
        case KEY_PPAGE: case KEY_A3: return Key{201, true};
        case KEY_NPAGE: case KEY_C3: return Key{209, true};
        case KEY_IC: return Key{210, true};
        case KEY_DC: return Key{211, true};
        case KEY_BTAB: return Key{143, true};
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
    if (state & (BUTTON1_PRESSED | BUTTON1_CLICKED)) return Key{133, true};
    if (state & (BUTTON3_PRESSED | BUTTON3_CLICKED)) return Key{132, true};
    if (state & BUTTON4_PRESSED) return Key{128, true};
#ifdef BUTTON5_PRESSED
    if (state & BUTTON5_PRESSED) return Key{129, true};
#endif
    return std::nullopt;
}

}  // namespace velmar::platform
