#include "platform/terminal_keys.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "platform/cp437_unicode.h"
#include "platform/key_codes.h"

namespace velmar::platform {
namespace {

constexpr std::uint32_t kDelete = 127;  // what most terminals send for Backspace
constexpr int kFunctionKeyNames = 64;   // kf0 to kf63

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

// The sequences we know the PC code of, sorted, for the terminal's function keys to be looked up
// in: the modified function keys are built once, and the search is binary, since xterm's
// description names sixty-three function keys.
class KnownSequences {
public:
    explicit KnownSequences(const std::vector<std::pair<std::string, std::uint8_t>>& modifiedFunctionKeys) {
        for (const Sequence& seq : kSequences) known_.emplace_back(seq.bytes, seq.code);
        for (const auto& [seq, code] : modifiedFunctionKeys) known_.emplace_back(seq, code);
        std::stable_sort(known_.begin(), known_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    }

    // The PC code; 0 when the sequence is none of ours.
    std::uint8_t codeOf(std::string_view bytes) const {
        const auto at = std::lower_bound(known_.begin(), known_.end(), bytes,
                                         [](const auto& entry, std::string_view b) { return entry.first < b; });
        return at != known_.end() && at->first == bytes ? at->second : 0;
    }

private:
    std::vector<std::pair<std::string_view, std::uint8_t>> known_;
};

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


// terminfo's keys that have a PC code. A key named in terminfo with none (Shift-Del, Help, the
// keypad's centre, ...) still holds its sequence, so that its bytes are dropped whole.
constexpr std::pair<const char*, Key> kNamedKeys[] = {
    {"kcuu1", {key::kUp, true}},      {"kcud1", {key::kDown, true}},  {"kcub1", {key::kLeft, true}},
    {"kcuf1", {key::kRight, true}},   {"khome", {key::kHome, true}},  {"ka1", {key::kHome, true}},
    {"kend", {key::kEnd, true}},      {"kc1", {key::kEnd, true}},     {"kpp", {key::kPgUp, true}},
    {"ka3", {key::kPgUp, true}},      {"knp", {key::kPgDn, true}},    {"kc3", {key::kPgDn, true}},
    {"kich1", {key::kIns, true}},     {"kdch1", {key::kDel, true}},   {"kcbt", {key::kShiftTab, true}},
    {"kent", {key::kEnter, false}},   {"kbs", {key::kBackspace, false}},
    // Extended names (xterm's): Ctrl with the arrows, Home, End, PgUp and PgDn.
    {"kLFT5", {key::kCtrlLeft, true}}, {"kRIT5", {key::kCtrlRight, true}}, {"kHOM5", {key::kCtrlHome, true}},
    {"kEND5", {key::kCtrlEnd, true}},  {"kPRV5", {key::kCtrlPgUp, true}},  {"kNXT5", {key::kCtrlPgDn, true}},
};

// terminfo's other key names: the standard ones, then the extended ones that xterm-like
// descriptions carry (each editing key with the modifiers 2-7, and the keypad's).
constexpr const char* kKeysWithoutPcCode[] = {
    "kbeg", "kcan", "ktbc", "kclr", "kclo", "kcmd", "kcpy", "kcrt", "kctab", "kdl1", "krmir", "kel",
    "ked", "kext", "kfnd", "khlp", "kil1", "kll", "kmrk", "kmsg", "kmov", "knxt", "kopn", "kopt",
    "kprv", "kprt", "krdo", "kref", "krfr", "krpl", "krst", "kres", "ksav", "kBEG", "kCAN", "kCMD",
    "kCPY", "kCRT", "kDC", "kDL", "kslt", "kEND", "kEOL", "kEXT", "kind", "kFND", "kHLP", "kHOM",
    "kIC", "kLFT", "kMSG", "kMOV", "kNXT", "kOPT", "kPRV", "kPRT", "kri", "kRDO", "kRPL", "kRIT",
    "kRES", "kSAV", "kSPD", "khts", "kUND", "kspd", "kund", "kb2", "kf0",
    "kDN", "kUP", "ka2", "kb1", "kb3", "kc2", "kxIN", "kxOUT",
};
constexpr const char* kModifiedKeyStems[] = {"kDC", "kDN", "kEND", "kHOM", "kIC", "kLFT", "kNXT", "kPRV", "kRIT", "kUP"};
constexpr const char* kKeypadNames[] = {"kp5", "kpADD", "kpCMA", "kpDIV", "kpDOT", "kpMUL", "kpSUB", "kpZRO"};

std::optional<char> KeypadCharacter(const std::string& bytes) {
    for (const Sequence& seq : kKeypad)
        if (bytes == seq.bytes) return static_cast<char>(seq.code);
    return std::nullopt;
}

KeyBinding PcKey(Key key) { return {KeyBinding::Kind::Key, key}; }
constexpr KeyBinding kNoPcCode{};

}  // namespace

TerminalKeys::TerminalKeys(const CapabilityReader& capability) {
    const auto modifiedFunctionKeys = ModifiedFunctionKeys();
    const KnownSequences known(modifiedFunctionKeys);
    // terminfo's keys first. A function key means what its bytes mean where we know them (the
    // Linux console's kf13 is Shift-F3, xterm's is Shift-F1), else what xterm's numbering says.
    for (const auto& [name, key] : kNamedKeys) bind(capability(name), PcKey(key));
    for (int n = 1; n < kFunctionKeyNames; ++n) {
        const std::string s = capability(("kf" + std::to_string(n)).c_str());
        if (s.empty()) continue;
        const std::uint8_t byBytes = known.codeOf(s);
        const std::uint8_t code = byBytes != 0 ? byBytes : FunctionKeyByNumber(n);
        bind(s, code != 0 ? PcKey(Key{code, true}) : kNoPcCode);
    }
    bind(capability("kmous"), KeyBinding{KeyBinding::Kind::MouseReport, {}});
    // The keypad's own names stand for the characters on its keys where the bytes are those.
    for (const char* name : kKeypadNames) {
        const std::string s = capability(name);
        const auto ch = KeypadCharacter(s);
        bind(s, ch ? PcKey(Key{static_cast<std::uint8_t>(*ch), false}) : kNoPcCode);
    }
    for (const char* name : kKeysWithoutPcCode) bind(capability(name), kNoPcCode);
    for (const char* stem : kModifiedKeyStems)
        for (char modifier = '3'; modifier <= '7'; ++modifier) bind(capability((std::string(stem) + modifier).c_str()), kNoPcCode);

    // Then the sequences that terminals send beyond what TERM may describe.
    for (const Sequence& seq : kSequences) bind(seq.bytes, PcKey(Key{seq.code, true}));
    for (const auto& [seq, code] : modifiedFunctionKeys) bind(seq, PcKey(Key{code, true}));
    for (const Sequence& seq : kKeypad) bind(seq.bytes, PcKey(Key{seq.code, false}));
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const KeyBinding altLetter = PcKey(Key{AltLetterCode(letter), true});
        bind(std::string("\033") + letter, altLetter);
        bind(std::string("\033") + static_cast<char>(std::toupper(letter)), altLetter);
    }
    for (std::size_t i = 0; i < kTopRow.size(); ++i) bind(std::string("\033") + kTopRow[i], PcKey(Key{AltTopRowCode(i), true}));
    // rxvt sends Alt with a function key as Esc before the key's own sequence, where xterm has a
    // sequence of its own for it: Alt-F1 to Alt-F12 are then what xterm's are. Only for rxvt's
    // forms (F1 "ESC [ 11 ~"), so that under xterm Esc typed just before F1 stays Esc and F1.
    if (capability("kf1") == "\033[11~") {
        for (int n = 1; n <= 12; ++n) {
            const std::string s = capability(("kf" + std::to_string(n)).c_str());
            if (!s.empty()) bind("\033" + s, PcKey(Key{key::kAltFunctionKeys[n - 1], true}));
        }
    }
    keepFreeSequences();
}

void TerminalKeys::bind(const std::string& bytes, KeyBinding binding) {
    if (!bytes.empty()) table_.push_back({bytes, binding});
}

// The sequences in the order they were bound, kept where they are free: a sequence goes where an
// earlier one is the same or begins with it. Sorted, the sequences that begin with one follow it.
void TerminalKeys::keepFreeSequences() {
    std::vector<std::uint32_t> order(table_.size());
    for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return table_[a].first < table_[b].first; });
    std::vector<std::pair<std::string, KeyBinding>> kept;
    kept.reserve(table_.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string& bytes = table_[order[i]].first;
        bool taken = i > 0 && table_[order[i - 1]].first == bytes;
        for (std::size_t j = i + 1; !taken && j < order.size() && table_[order[j]].first.starts_with(bytes); ++j)
            taken = order[j] < order[i];
        if (!taken) kept.push_back(table_[order[i]]);
    }
    table_ = std::move(kept);
}

KeyLookup TerminalKeys::find(std::string_view bytes) const {
    const auto at = std::lower_bound(table_.begin(), table_.end(), bytes,
                                     [](const auto& entry, std::string_view b) { return std::string_view(entry.first) < b; });
    if (at == table_.end()) return {};
    if (at->first == bytes) return {SequenceMatch::Whole, at->second};
    if (std::string_view(at->first).starts_with(bytes)) return {SequenceMatch::Prefix, {}};
    return {};
}

std::optional<Key> TerminalKeys::typed(std::uint32_t ch) {
    switch (ch) {
        case '\r': case '\n': return Key{key::kEnter, false};
        case kDelete: case key::kBackspace: return Key{key::kBackspace, false};
        case 0: return std::nullopt;
        default: break;
    }
    if (ch < key::kSpace) return Key{static_cast<std::uint8_t>(ch), false};
    if (const auto code = UnicodeToCp437(static_cast<char32_t>(ch))) return Key{*code, false};
    return std::nullopt;
}

std::optional<Key> TerminalKeys::alt(std::uint32_t ch) {
    if (ch < 128 && std::isalpha(static_cast<int>(ch)))
        return Key{AltLetterCode(static_cast<char>(std::tolower(static_cast<int>(ch)))), true};
    if (const std::size_t at = kTopRow.find(static_cast<char>(ch)); ch < 128 && at != std::string_view::npos)
        return Key{AltTopRowCode(at), true};
    return std::nullopt;
}

std::optional<Key> TerminalKeys::mouse(int buttonByte) {
    if (buttonByte & 32) return std::nullopt;  // motion
    const int button = buttonByte & 3;
    if (buttonByte & 64) {
        if (button == 0) return Key{key::kMouseUp, true};
        if (button == 1) return Key{key::kMouseDown, true};
        return std::nullopt;
    }
    if (button == 0) return Key{key::kMouseLeftButton, true};
    if (button == 2) return Key{key::kMouseRightButton, true};
    return std::nullopt;  // the middle button, or a release (button 3)
}

}  // namespace velmar::platform
