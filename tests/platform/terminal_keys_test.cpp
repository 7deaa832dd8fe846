/*
 * Checks the translation of what a terminal sends into PC key codes. A TerminalKeys is built from
 * a small made-up terminfo description, and find() then tells whether some bytes are a whole
 * sequence, the beginning of one or neither. The static functions typed(), alt() and mouse() need
 * no description and map single characters and button numbers. Results are compared as short
 * strings for sequences and as optional keys for the rest, where nullopt means that the PC has no
 * code.
 */
#include "platform/terminal_keys.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/key_codes.h"

namespace velmar::platform {
namespace {

using namespace key;

// Alt with a letter or a key of the top row: its scan code + 128 (+ 6 past scan code 127).
constexpr std::uint8_t AltScan(int scan) { return static_cast<std::uint8_t>(scan < kExtendedBase ? kExtendedBase + scan : scan + 6); }

using Description = std::map<std::string, std::string>;

// Stands in for terminfo: a name the description lacks yields an empty string. The lambda holds a
// reference to the description, which some tests pass as a temporary, so the lookup may be called
// during construction but not afterwards.
TerminalKeys KeysOf(const Description& description) {
    return TerminalKeys([&](const char* name) {
        const auto it = description.find(name);
        return it != description.end() ? it->second : std::string();
    });
}

// What xterm's description names, in part.
const Description kXterm = {
    {"kcuu1", "\033OA"},  {"kcud1", "\033OB"},    {"kcub1", "\033OD"},    {"kcuf1", "\033OC"},
    {"khome", "\033OH"},  {"kend", "\033OF"},     {"kpp", "\033[5~"},     {"knp", "\033[6~"},
    {"kich1", "\033[2~"}, {"kdch1", "\033[3~"},   {"kcbt", "\033[Z"},     {"kent", "\033OM"},
    {"kbs", "\177"},      {"kf1", "\033OP"},      {"kf2", "\033OQ"},      {"kf10", "\033[21~"},
    {"kf11", "\033[23~"}, {"kf13", "\033[1;2P"},  {"kf25", "\033[1;5P"},  {"kf37", "\033[1;6P"},
    {"kf49", "\033[1;3P"}, {"kf63", "\033[1;4Q"}, {"kmous", "\033[<"},    {"kLFT5", "\033[1;5D"},
    {"kDC5", "\033[3;5~"}, {"kb2", "\033OE"},     {"kpADD", "\033Ok"},    {"kp5", "\033OE"},
    {"kDN", "\033[1;2B"},
};

// Puts every outcome of a lookup into one string, so that a single table can expect keys, mouse
// reports and partial matches alike. The binding is looked at only after a whole match; for the
// other two the match itself is the answer.
std::string Shown(const KeyLookup& found) {
    switch (found.match) {
        case SequenceMatch::None: return "none";
        case SequenceMatch::Prefix: return "prefix";
        case SequenceMatch::Whole: break;
    }
    switch (found.binding.kind) {
        case KeyBinding::Kind::MouseReport: return "mouse";
        case KeyBinding::Kind::NoPcCode: return "no code";
        case KeyBinding::Kind::Key: break;
    }
    // The x keeps an extended key apart from a plain one with the same number.
    return std::to_string(found.binding.key.code) + (found.binding.key.extended ? "x" : "");
}

// Writes a wanted key in the form Shown gives a found one; the two formats have to stay in step.
std::string PcKey(std::uint8_t code, bool extended = true) { return std::to_string(code) + (extended ? "x" : ""); }

TEST(TerminalKeys, TerminfosKeysBecomePcCodesAndItsKeysWithoutOneAreDroppedWhole) {
    const TerminalKeys keys = KeysOf(kXterm);
    // In xterm's sequences the number after the semicolon is 1 plus 1 for Shift, 2 for Alt and 4
    // for Ctrl: 1;5P is Ctrl-F1 and 1;6P is Ctrl-Shift-F1, which has no code. An octal escape ends
    // after three digits, so "\0331" is Esc followed by the character 1. Bytes left over after a
    // known sequence, as in 1;5Dx, make the lookup fail; it does not settle for the part that
    // fits.
    const std::pair<const char*, std::string> cases[] = {
        {"\033OA", PcKey(kUp)},       {"\033OD", PcKey(kLeft)},        {"\033OH", PcKey(kHome)},
        {"\033[5~", PcKey(kPgUp)},    {"\033[3~", PcKey(kDel)},        {"\033[Z", PcKey(kShiftTab)},
        {"\033OM", PcKey(kEnter, false)}, {"\177", PcKey(kBackspace, false)},
        {"\033OP", PcKey(kF1)},       {"\033[21~", PcKey(kF10)},       {"\033[23~", PcKey(kF11)},
        // Function keys by what their bytes say, else by xterm's numbering: kf37 (Ctrl-Shift)
        // has no PC code.
        {"\033[1;2P", PcKey(kShiftFunctionKeys[0])}, {"\033[1;5P", PcKey(kCtrlFunctionKeys[0])},
        {"\033[1;3P", PcKey(kAltFunctionKeys[0])},   {"\033[1;6P", "no code"}, {"\033[1;4Q", "no code"},
        {"\033[1;5D", PcKey(kCtrlLeft)}, {"\033[3;5~", "no code"},  {"\033OE", "no code"},
        {"\033Ok", PcKey('+', false)},   {"\033[1;2B", "no code"},  {"\033[<", "mouse"},
        // Beyond the description: what terminals send without TERM saying so.
        {"\033[A", PcKey(kUp)},          {"\033[11~", PcKey(kF1)},  {"\033[24~", PcKey(kF12)},
        {"\033[1;5H", PcKey(kCtrlHome)}, {"\033[24;2~", PcKey(kShiftFunctionKeys[11])},
        {"\033Op", PcKey('0', false)},   {"\033d", PcKey(kAltD)},   {"\033D", PcKey(kAltD)},
        {"\0331", PcKey(AltScan(120))},
        // Sequences that begin longer ones are no keys of their own: Esc O is no Alt-O here.
        {"\033", "prefix"},              {"\033O", "prefix"},       {"\033[1;5", "prefix"},
        {"\033[1;5z", "none"},           {"q", "none"},             {"\033[1;5Dx", "none"},
    };
    // The message skips the first byte, usually Esc, so that a failure does not send a live
    // sequence to the terminal. For one-byte cases this leaves an empty string.
    for (const auto& [bytes, want] : cases) EXPECT_EQ(Shown(keys.find(bytes)), want) << bytes + 1;
}

TEST(TerminalKeys, TheTerminalsOwnMeaningOfASequenceHoldsAndRxvtsAltFunctionKeysFollowIt) {
    // The Linux console: kf13 is Shift-F3 by its bytes; its F1 is "ESC [ [ A".
    const TerminalKeys linux = KeysOf({{"kf1", "\033[[A"}, {"kf13", "\033[25~"}, {"kcuu1", "\033[A"}, {"kb2", "\033[G"}});
    // By xterm's numbering, twelve keys to a row, kf13 would be Shift-F1 at index 0; the bytes 25~
    // say Shift-F3, index 2, and they win.
    EXPECT_EQ(Shown(linux.find("\033[25~")), PcKey(kShiftFunctionKeys[2]));
    EXPECT_EQ(Shown(linux.find("\033[[A")), PcKey(kF1));
    EXPECT_EQ(Shown(linux.find("\033[G")), "no code");
    // A doubled Esc is not Alt with just any function key: it fails here for the console's F1, and
    // below for xterm's Esc O P.
    EXPECT_EQ(Shown(linux.find("\033\033[[A")), "none");
    // rxvt: Esc before a function key's own bytes is Alt with it; a terminal whose sequence says
    // otherwise keeps its meaning (here an up arrow).
    const TerminalKeys rxvt = KeysOf({{"kf1", "\033[11~"}, {"kf2", "\033[12~"}, {"kcuu1", "\033[1;5D"}});
    EXPECT_EQ(Shown(rxvt.find("\033\033[11~")), PcKey(kAltFunctionKeys[0]));
    EXPECT_EQ(Shown(rxvt.find("\033\033[12~")), PcKey(kAltFunctionKeys[1]));
    // The same bytes are Ctrl-Left in xterm's description; what the terminal at hand says about
    // them goes first.
    EXPECT_EQ(Shown(rxvt.find("\033[1;5D")), PcKey(kUp));
    EXPECT_EQ(Shown(KeysOf(kXterm).find("\033\033OP")), "none");
}

TEST(TerminalKeys, TypedCharactersBecomeTheirCp437Codes) {
    // Printable characters go by their code page 437 position: U+00E9 is 130, U+2592 is 177 and
    // U+00B0 is 248. U+009B is a control character in Unicode, so it gets no key even though the
    // code page has a glyph at that number.
    const std::pair<std::uint32_t, std::optional<Key>> cases[] = {
        {'\r', Key{kEnter, false}}, {'\n', Key{kEnter, false}}, {127, Key{kBackspace, false}},
        {8, Key{kBackspace, false}}, {9, Key{kTab, false}},     {27, Key{kEsc, false}},
        {' ', Key{kSpace, false}},  {'q', Key{'q', false}},    {'Q', Key{'Q', false}},
        {1, Key{1, false}},         {0xE9, Key{130, false}},   {0x2592, Key{177, false}},
        {0xB0, Key{248, false}},    {0, std::nullopt},         {0x4E2D, std::nullopt},
        {0x9B, std::nullopt},       {0x1F600, std::nullopt},
    };
    for (const auto& [ch, key] : cases) EXPECT_EQ(TerminalKeys::typed(ch), key) << ch;
}

TEST(TerminalKeys, AltWithLettersAndTheTopRowHasCodesAndWithOtherCharactersNone) {
    // With scan code 127 the 8 key just fits a byte, at 255; the 9 key at 128 would wrap to 0 and
    // gets 134 by the added 6. The case of a letter makes no difference, since the code belongs to
    // the key. The last entry has the low byte of '-' and must not be taken for it once cut to
    // eight bits.
    const std::pair<std::uint32_t, std::optional<Key>> cases[] = {
        {'d', Key{kAltD, true}},       {'D', Key{kAltD, true}},       {'e', Key{kAltE, true}},
        {'q', Key{AltScan(16), true}}, {'m', Key{AltScan(50), true}}, {'O', Key{AltScan(24), true}},
        {'1', Key{AltScan(120), true}}, {'8', Key{AltScan(127), true}}, {'9', Key{AltScan(128), true}},
        {'0', Key{AltScan(129), true}}, {'-', Key{AltScan(130), true}}, {'=', Key{AltScan(131), true}},
        {'[', std::nullopt},   {';', std::nullopt},   {' ', std::nullopt},   {0xE9, std::nullopt},
        {0x2D + 0x100, std::nullopt},
    };
    for (const auto& [ch, key] : cases) EXPECT_EQ(TerminalKeys::alt(ch), key) << ch;
}

TEST(TerminalKeys, MouseButtonsAndWheel) {
    // The report's button byte: 0 left, 1 middle, 2 right, 3 release; +32 motion, +64 wheel.
    const std::pair<int, std::optional<Key>> cases[] = {
        {0, Key{kMouseLeftButton, true}}, {2, Key{kMouseRightButton, true}}, {64, Key{kMouseUp, true}},
        {65, Key{kMouseDown, true}},      {1, std::nullopt},                 {3, std::nullopt},
        {32, std::nullopt},               {66, std::nullopt},                {4 + 0, Key{kMouseLeftButton, true}},
    };
    for (const auto& [button, key] : cases) EXPECT_EQ(TerminalKeys::mouse(button), key) << button;
}

}  // namespace
}  // namespace velmar::platform
