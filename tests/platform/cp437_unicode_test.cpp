/*
 * Checks the mapping between CP437 codes and Unicode both ways, for single characters and for
 * UTF-8 texts. Loops over the codes find clashes and unprintable results, while the fixed tables
 * pin known glyphs, since a wrong pair that agrees with itself would still survive a round trip.
 * Code 0 shows as a space and cannot come back as itself, so the round trips start at 1.
 */
#include "platform/cp437_unicode.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <cwchar>
#include <set>

namespace velmar::platform {
namespace {

TEST(Cp437Unicode, EveryCodeIsOnePrintableColumnAndNoControlCharacter) {
    // wcwidth answers by the current locale, and in the plain C locale it would reject characters
    // outside ASCII. uselocale changes this thread only.
    locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    ASSERT_NE(utf8, static_cast<locale_t>(nullptr));
    locale_t before = uselocale(utf8);
    for (int code = 0; code < 256; ++code) {
        const char32_t cp = Cp437ToUnicode(static_cast<std::uint8_t>(code));
        // Excludes 00-1F and 7F-9F. A0 is allowed because code 255 maps to it.
        EXPECT_FALSE(cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) << "code " << code;
        EXPECT_EQ(wcwidth(static_cast<wchar_t>(cp)), 1) << "code " << code;
    }
    // The old locale goes back first, as a locale still in use must not be freed.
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
        // insert reports false for a glyph already seen; two codes with one glyph would leave the
        // way back ambiguous.
        EXPECT_TRUE(seen.insert(cp).second) << "code " << code << " shares its glyph";
        EXPECT_EQ(UnicodeToCp437(cp), std::optional<std::uint8_t>(static_cast<std::uint8_t>(code))) << code;
    }
    EXPECT_EQ(UnicodeToCp437(U'\u4E2D'), std::nullopt);
    EXPECT_EQ(UnicodeToCp437(U'\u20AC'), std::nullopt);  // the euro sign is not in CP437
    // A control character does not get the code of the same number: 27 in CP437 is the left arrow
    // glyph.
    EXPECT_EQ(UnicodeToCp437(U'\x1B'), std::nullopt);
    EXPECT_EQ(UnicodeToCp437(U'\x85'), std::nullopt);
}

TEST(Cp437Unicode, Utf8TextsFromOutsideComeBackAsTheirCodes) {
    const struct {
        const char* utf8;
        // nullopt refuses the whole text over one bad character, with no substitute put in. The
        // split literals below keep the digits of "120" out of the hex escape before them.
        std::optional<std::string> cp437;
    } cases[] = {
        {"case.txt", "case.txt"},
        {"M\xC3\xBCller.txt", "M\x81ller.txt"},
        {"\xE2\x88\x9A" "120", "\xFB" "120"},
        {"", ""},
        {"\xE2\x82\xAC.txt", std::nullopt},  // the euro sign
        {"a\tb", std::nullopt},                // a control character
        {"M\xC3", std::nullopt},               // a sequence cut short
        {"M\xFCller", std::nullopt},           // Latin-1, not UTF-8
        {"\xC3\x28", std::nullopt},            // a bad continuation byte
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToCp437(c.utf8), c.cp437) << c.utf8;
    // Code 0 would come back as 32, the ordinary space.
    for (int code = 1; code < 256; ++code) {
        const std::string one(1, static_cast<char>(code));
        EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(one)), std::optional<std::string>(one)) << code;
    }
}

}  // namespace
}  // namespace velmar::platform
