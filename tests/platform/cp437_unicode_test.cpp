#include "platform/cp437_unicode.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <cwchar>
#include <set>

namespace velmar::platform {
namespace {

TEST(Cp437Unicode, EveryCodeIsOnePrintableColumnAndNoControlCharacter) {
    locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    ASSERT_NE(utf8, static_cast<locale_t>(nullptr));
    locale_t before = uselocale(utf8);
    for (int code = 0; code < 256; ++code) {
        const char32_t cp = Cp437ToUnicode(static_cast<std::uint8_t>(code));
        EXPECT_FALSE(cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) << "code " << code;
        EXPECT_EQ(wcwidth(static_cast<wchar_t>(cp)), 1) << "code " << code;
    }
    uselocale(before);
    freelocale(utf8);
}

TEST(Cp437Unicode, GlyphsOfTheScreensCharacters) {
    const std::pair<int, char32_t> cases[] = {
        {0, U' '},      {1, U'\u263A'}, {16, U'\u25BA'}, {17, U'\u25C4'}, {24, U'\u2191'},
        {65, U'A'},     {127, U'\u2302'}, {130, U'\u00E9'}, {177, U'\u2592'}, {179, U'\u2502'},
        {196, U'\u2500'}, {201, U'\u2554'}, {219, U'\u2588'}, {223, U'\u2580'}, {241, U'\u00B1'},
        {248, U'\u00B0'}, {250, U'\u00B7'}, {251, U'\u221A'}, {253, U'\u00B2'}, {255, U'\u00A0'},
    };
    for (const auto& [code, cp] : cases) EXPECT_EQ(Cp437ToUnicode(static_cast<std::uint8_t>(code)), cp) << code;
}

TEST(Cp437Unicode, TypedCharactersMapBackToTheirCodes) {
    std::set<char32_t> seen;
    for (int code = 1; code < 256; ++code) {
        const char32_t cp = Cp437ToUnicode(static_cast<std::uint8_t>(code));
        EXPECT_TRUE(seen.insert(cp).second) << "code " << code << " shares its glyph";
        EXPECT_EQ(UnicodeToCp437(cp), std::optional<std::uint8_t>(static_cast<std::uint8_t>(code))) << code;
    }
    EXPECT_EQ(UnicodeToCp437(U'\u4E2D'), std::nullopt);
    EXPECT_EQ(UnicodeToCp437(U'\u20AC'), std::nullopt);  // the euro sign is not in CP437
    EXPECT_EQ(UnicodeToCp437(U'\x1B'), std::nullopt);
    EXPECT_EQ(UnicodeToCp437(U'\x85'), std::nullopt);
}

}  // namespace
}  // namespace velmar::platform
