/*
 * Runs tables of curses input through CursesKeys and compares the PC key codes that come out. The
 * flag given to decode() tells key codes from typed characters, while alt() and decodeMouse() are
 * static and need no object. An expected nullopt means that the input is dropped; a Key's second
 * member marks extended codes.
 */
#include "platform/curses_keys.h"

#include <gtest/gtest.h>

#include "platform/curses_include.h"
#include "platform/key_codes.h"

namespace velmar::platform {
namespace {

using namespace key;

// Alt with a letter or a key of the top row: its scan code + 128 (+ 6 past scan code 127).
constexpr std::uint8_t AltScan(int scan) { return static_cast<std::uint8_t>(scan < kExtendedBase ? kExtendedBase + scan : scan + 6); }

TEST(CursesKeys, KeypadCodesBecomePcCodes) {
    const CursesKeys keys;
    // Enter and Backspace arrive as curses key codes but give plain keys, not extended ones. The
    // last two rows make a round trip: boundCode() turns a PC code into a curses code, and
    // decode() must return the same PC code.
    const std::pair<int, Key> cases[] = {
        {KEY_F(1), {kF1, true}},      {KEY_F(2), {kF2, true}},     {KEY_F(10), {kF10, true}},
        {KEY_UP, {kUp, true}},        {KEY_DOWN, {kDown, true}},   {KEY_LEFT, {kLeft, true}},
        {KEY_RIGHT, {kRight, true}},  {KEY_HOME, {kHome, true}},   {KEY_END, {kEnd, true}},
        {KEY_PPAGE, {kPgUp, true}},   {KEY_NPAGE, {kPgDn, true}},  {KEY_IC, {kIns, true}},
        {KEY_DC, {kDel, true}},       {KEY_BTAB, {kShiftTab, true}}, {KEY_A1, {kHome, true}},
        {KEY_C1, {kEnd, true}},       {KEY_ENTER, {kEnter, false}}, {KEY_BACKSPACE, {kBackspace, false}},
        {CursesKeys::boundCode(kCtrlLeft), {kCtrlLeft, true}}, {CursesKeys::boundCode(kAltD), {kAltD, true}},
    };
    for (const auto& [curses, key] : cases)
        EXPECT_EQ(keys.decode(true, static_cast<std::uint32_t>(curses)), std::optional<Key>(key)) << curses;
    // F37 and F48 are the two ends of the gap between the Ctrl and Alt blocks, and F61 is just
    // past the last block.
    for (int dropped : {KEY_SLEFT, KEY_SUSPEND, KEY_F(37), KEY_F(48), KEY_F(61), 0})
        EXPECT_EQ(keys.decode(true, static_cast<std::uint32_t>(dropped)), std::nullopt) << dropped;
}

TEST(CursesKeys, FunctionKeysBeyondF10FollowXtermsNumberingUntilTheTerminalIsRead) {
    const CursesKeys keys;
    // kf11-kf12, then kf13-kf24 with Shift, kf25-kf36 with Ctrl, kf49-kf60 with Alt.
    const std::pair<int, std::uint8_t> cases[] = {
        {11, kF11}, {12, kF12}, {13, kShiftFunctionKeys[0]}, {22, kShiftFunctionKeys[9]},
        {23, kShiftFunctionKeys[10]}, {24, kShiftFunctionKeys[11]}, {25, kCtrlFunctionKeys[0]},
        {34, kCtrlFunctionKeys[9]}, {35, kCtrlFunctionKeys[10]}, {36, kCtrlFunctionKeys[11]},
        {49, kAltFunctionKeys[0]}, {58, kAltFunctionKeys[9]}, {59, kAltFunctionKeys[10]}, {60, kAltFunctionKeys[11]},
    };
    // The index counts from the block's first key: KEY_F(22) gives 22 - 13 = 9, Shift-F10, and
    // KEY_F(60) gives 60 - 49 = 11, Alt-F12.
    for (const auto& [n, code] : cases)
        EXPECT_EQ(keys.decode(true, static_cast<std::uint32_t>(KEY_F(n))), std::optional<Key>(Key{code, true})) << n;
}

TEST(CursesKeys, TypedCharactersBecomeTheirCp437Codes) {
    const CursesKeys keys;
    // The lookup goes by Unicode character, not by number: 0xE9 becomes 130, while the control
    // character 0x9B is dropped although 155 is a CP437 code too.
    const std::pair<std::uint32_t, std::optional<Key>> cases[] = {
        {'\r', Key{kEnter, false}}, {'\n', Key{kEnter, false}}, {127, Key{kBackspace, false}},
        {8, Key{kBackspace, false}}, {9, Key{kTab, false}},     {27, Key{kEsc, false}},
        {' ', Key{kSpace, false}},  {'q', Key{'q', false}},    {'Q', Key{'Q', false}},
        {1, Key{1, false}},         {0xE9, Key{130, false}},   {0x2592, Key{177, false}},
        {0xB0, Key{248, false}},    {0, std::nullopt},         {0x4E2D, std::nullopt},
        {0x9B, std::nullopt},       {0x1F600, std::nullopt},
    };
    for (const auto& [ch, key] : cases) EXPECT_EQ(keys.decode(false, ch), key) << ch;
}

TEST(CursesKeys, AltWithLettersAndTheTopRowHasCodesAndWithOtherCharactersNone) {
    // AltScan gives 'q' 128 + 16 = 144 and '8' 128 + 127 = 255, the last value a byte holds, so
    // '9' becomes 128 + 6 = 134. The last row is '-' plus 0x100, which would pass for '-' if the
    // character were cut to a byte.
    const std::pair<std::uint32_t, std::optional<Key>> cases[] = {
        {'d', Key{kAltD, true}},       {'D', Key{kAltD, true}},       {'e', Key{kAltE, true}},
        {'q', Key{AltScan(16), true}}, {'m', Key{AltScan(50), true}}, {'O', Key{AltScan(24), true}},
        {'1', Key{AltScan(120), true}}, {'8', Key{AltScan(127), true}}, {'9', Key{AltScan(128), true}},
        {'0', Key{AltScan(129), true}}, {'-', Key{AltScan(130), true}}, {'=', Key{AltScan(131), true}},
        {'[', std::nullopt},   {';', std::nullopt},   {' ', std::nullopt},   {0xE9, std::nullopt},
        {0x2D + 0x100, std::nullopt},
    };
    for (const auto& [ch, key] : cases) EXPECT_EQ(CursesKeys::alt(ch), key) << ch;
}

TEST(CursesKeys, MouseButtonsAndWheel) {
    // A press and a click give the same key and a release gives none, so one push is not counted
    // twice.
    const std::pair<unsigned long, std::optional<Key>> cases[] = {
        {BUTTON1_PRESSED, Key{kMouseLeftButton, true}}, {BUTTON3_PRESSED, Key{kMouseRightButton, true}},
        {BUTTON4_PRESSED, Key{kMouseUp, true}},         {BUTTON5_PRESSED, Key{kMouseDown, true}},
        {BUTTON1_CLICKED, Key{kMouseLeftButton, true}}, {BUTTON3_CLICKED, Key{kMouseRightButton, true}},
        {BUTTON1_RELEASED, std::nullopt},               {0, std::nullopt},
    };
    for (const auto& [state, key] : cases) EXPECT_EQ(CursesKeys::decodeMouse(state), key) << state;
}

}  // namespace
}  // namespace velmar::platform
