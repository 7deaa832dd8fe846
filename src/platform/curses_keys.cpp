#include "platform/curses_keys.h"

#include <cctype>
#include <string>
#include <string_view>

#include "platform/cp437_unicode.h"
#include "platform/curses_include.h"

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
    {"\033[20~", 195}, {"\033[21~", 196},
    {"\033[1;5D", 243}, {"\033[1;5C", 244}, {"\033[5D", 243}, {"\033[5C", 244},
    {"\033Od", 243}, {"\033Oc", 244},
};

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

void BindIfFree(const std::string& bytes, int code) {
    if (key_defined(bytes.c_str()) == 0) define_key(bytes.c_str(), code);
}

}  // namespace

int CursesKeys::boundCode(std::uint8_t pcCode) { return kBoundBase + pcCode; }

void CursesKeys::bind() {
    named_.clear();
    for (const auto& [capName, pcCode] : {std::pair{"kLFT5", std::uint8_t{243}}, std::pair{"kRIT5", std::uint8_t{244}}}) {
        char* s = tigetstr(const_cast<char*>(capName));
        if (s == nullptr || s == reinterpret_cast<char*>(-1) || *s == '\0') continue;
        const int code = key_defined(s);
        if (code > 0)
            named_.emplace_back(code, pcCode);
        else if (code == 0)
            define_key(s, boundCode(pcCode));
    }
    for (const Sequence& seq : kSequences) BindIfFree(seq.bytes, boundCode(seq.code));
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
    if (k >= KEY_F(1) && k <= KEY_F(10)) return Key{static_cast<std::uint8_t>(187 + (k - KEY_F(1))), true};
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
