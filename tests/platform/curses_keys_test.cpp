#include "platform/curses_keys.h"

#include <gtest/gtest.h>

#include "platform/curses_include.h"

namespace velmar::platform {
namespace {

TEST(CursesKeys, KeypadCodesBecomePcCodes) {
    const CursesKeys keys;
    const std::pair<int, Key> cases[] = {
        {KEY_F(1), {187, true}},  {KEY_F(2), {188, true}},  {KEY_F(10), {196, true}},
        {KEY_UP, {200, true}},    {KEY_DOWN, {208, true}},  {KEY_LEFT, {203, true}},
        {KEY_RIGHT, {205, true}}, {KEY_HOME, {199, true}},  {KEY_END, {207, true}},
        {KEY_PPAGE, {201, true}}, {KEY_NPAGE, {209, true}}, {KEY_IC, {210, true}},
        {KEY_DC, {211, true}},    {KEY_BTAB, {143, true}},  {KEY_A1, {199, true}},
        {KEY_C1, {207, true}},    {KEY_ENTER, {13, false}}, {KEY_BACKSPACE, {8, false}},
        {CursesKeys::boundCode(243), {243, true}}, {CursesKeys::boundCode(160), {160, true}},
    };
    for (const auto& [curses, key] : cases)
        EXPECT_EQ(keys.decode(true, static_cast<std::uint32_t>(curses)), std::optional<Key>(key)) << curses;
    for (int dropped : {KEY_SLEFT, KEY_SUSPEND, KEY_F(37), KEY_F(48), KEY_F(61), 0})
        EXPECT_EQ(keys.decode(true, static_cast<std::uint32_t>(dropped)), std::nullopt) << dropped;
}

TEST(CursesKeys, FunctionKeysBeyondF10FollowXtermsNumberingUntilTheTerminalIsRead) {
    const CursesKeys keys;
    // kf11-kf12, then kf13-kf24 with Shift, kf25-kf36 with Ctrl, kf49-kf60 with Alt.
    const std::pair<int, std::uint8_t> cases[] = {
        {11, 139}, {12, 140}, {13, 212}, {22, 221}, {23, 141}, {24, 142}, {25, 222},
        {34, 231}, {35, 143}, {36, 144}, {49, 232}, {58, 241}, {59, 145}, {60, 146},
    };
    for (const auto& [n, code] : cases)
        EXPECT_EQ(keys.decode(true, static_cast<std::uint32_t>(KEY_F(n))), std::optional<Key>(Key{code, true})) << n;
}

TEST(CursesKeys, TypedCharactersBecomeTheirCp437Codes) {
    const CursesKeys keys;
    const std::pair<std::uint32_t, std::optional<Key>> cases[] = {
        {'\r', Key{13, false}},  {'\n', Key{13, false}},   {127, Key{8, false}},
        {8, Key{8, false}},      {9, Key{9, false}},       {27, Key{27, false}},
        {' ', Key{32, false}},   {'q', Key{'q', false}},   {'Q', Key{'Q', false}},
        {1, Key{1, false}},      {0xE9, Key{130, false}},  {0x2592, Key{177, false}},
        {0xB0, Key{248, false}}, {0, std::nullopt},        {0x4E2D, std::nullopt},
        {0x9B, std::nullopt},    {0x1F600, std::nullopt},
    };
    for (const auto& [ch, key] : cases) EXPECT_EQ(keys.decode(false, ch), key) << ch;
}

TEST(CursesKeys, AltWithLettersAndTheTopRowHasCodesAndWithOtherCharactersNone) {
    const std::pair<std::uint32_t, std::optional<Key>> cases[] = {
        {'d', Key{160, true}}, {'D', Key{160, true}}, {'e', Key{146, true}}, {'q', Key{144, true}},
        {'m', Key{178, true}}, {'O', Key{152, true}}, {'1', Key{248, true}}, {'8', Key{255, true}},
        {'9', Key{134, true}}, {'0', Key{135, true}}, {'-', Key{136, true}}, {'=', Key{137, true}},
        {'[', std::nullopt},   {';', std::nullopt},   {' ', std::nullopt},   {0xE9, std::nullopt},
        {0x2D + 0x100, std::nullopt},
    };
    for (const auto& [ch, key] : cases) EXPECT_EQ(CursesKeys::alt(ch), key) << ch;
}

TEST(CursesKeys, MouseButtonsAndWheel) {
    EXPECT_EQ(CursesKeys::decodeMouse(BUTTON1_PRESSED), std::optional<Key>(Key{133, true}));
    EXPECT_EQ(CursesKeys::decodeMouse(BUTTON3_PRESSED), std::optional<Key>(Key{132, true}));
    EXPECT_EQ(CursesKeys::decodeMouse(BUTTON4_PRESSED), std::optional<Key>(Key{128, true}));
    EXPECT_EQ(CursesKeys::decodeMouse(BUTTON5_PRESSED), std::optional<Key>(Key{129, true}));
    EXPECT_EQ(CursesKeys::decodeMouse(BUTTON1_CLICKED), std::optional<Key>(Key{133, true}));
    EXPECT_EQ(CursesKeys::decodeMouse(BUTTON3_CLICKED), std::optional<Key>(Key{132, true}));
    EXPECT_EQ(CursesKeys::decodeMouse(BUTTON1_RELEASED), std::nullopt);
    EXPECT_EQ(CursesKeys::decodeMouse(0), std::nullopt);
}

}  // namespace
}  // namespace velmar::platform
