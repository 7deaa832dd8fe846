/*
 * Checks how the front of a terminal's input is split into tokens, and how a finished sequence is
 * read. NextToken gets raw bytes and says what kind of token stands first, how it ends and how
 * many bytes it takes. CsiPartsOf and StringText take a whole sequence apart, and CsiNumbers turns
 * the parameters into integers. The tests share no state that changes, so they can run in any
 * order.
 */
#include "platform/terminal_tokens.h"

#include <gtest/gtest.h>

#include <string>

namespace velmar::platform {

// Googletest finds this by argument-dependent lookup when a comparison fails, so it must stay in
// Token's namespace, outside the unnamed one.
void PrintTo(const Token& token, std::ostream* out) {
    *out << "kind " << int(token.kind) << ", end " << int(token.end) << ", length " << token.length;
}

namespace {

constexpr auto kFinal = TokenEnd::Final;
constexpr auto kCut = TokenEnd::Cut;
constexpr auto kIncomplete = TokenEnd::Incomplete;

struct TokenCase {
    std::string bytes;
    Token token;
};

TEST(TerminalTokens, EachSequenceEndsWhereTheGrammarSays) {
    // The length counts from the first byte, and the rest is left over: Esc [1;5Dq gives 6,
    // without the q. An Opening counts two bytes however many digits have come, so Esc ]11 gives
    // 2.
    const TokenCase cases[] = {
        {"q\x1b[A", {TokenKind::Text, kFinal, 1}},
        {"\x1b", {TokenKind::Escape, kIncomplete, 1}},
        {"\x1b\x1b[A", {TokenKind::Escape, kCut, 1}},        // Esc, then the cursor key
        {"\x1b\r", {TokenKind::Escape, kCut, 1}},
        {"\x1b" "dq", {TokenKind::Escape, kFinal, 2}},       // Alt-D
        {"\x1b\xc3\xa4", {TokenKind::Escape, kFinal, 2}},   // Alt and the character that follows
        {"\x1b[", {TokenKind::Escape, kIncomplete, 2}},
        {"\x1b[\r", {TokenKind::Escape, kCut, 2}},
        {"\x1b[Aq", {TokenKind::Csi, kFinal, 3}},
        {"\x1b[1;5Dq", {TokenKind::Csi, kFinal, 6}},
        {"\x1b[1;", {TokenKind::Csi, kIncomplete, 4}},
        {"\x1b[1;\x1b[A", {TokenKind::Csi, kCut, 4}},
        {"\x1b[5$q", {TokenKind::Csi, kFinal, 4}},          // rxvt's Shift-PgUp
        {"\x1b[?1036;1$y", {TokenKind::Csi, kFinal, 11}},   // a mode report runs past its "$"
        {"\x1b[2 q", {TokenKind::Csi, kFinal, 5}},
        {"\x1b[<0;10;5Mq", {TokenKind::Csi, kFinal, 10}},
        {"\x1bOPq", {TokenKind::Ss3, kFinal, 3}},
        {"\x1bO", {TokenKind::Escape, kIncomplete, 2}},
        {"\x1bO\r", {TokenKind::Escape, kCut, 2}},
        {"\x1b_Gi=31;OK\x1b\\q", {TokenKind::String, kFinal, 12}},
        {"\x1b_Gi=31;OK\aq", {TokenKind::String, kFinal, 11}},
        {"\x1b_Gi=31;OK\x1b", {TokenKind::String, kIncomplete, 11}},
        {"\x1b_Gi=31;OK\x1b[A", {TokenKind::String, kCut, 10}},
        {"\x1b_Gi=31;OK\rq", {TokenKind::String, kCut, 10}},
        {"\x1b_", {TokenKind::Opening, kIncomplete, 2}},
        {"\x1b_\r", {TokenKind::Escape, kFinal, 2}},         // Alt-_, then Return
        {"\x1b]11;rgb:0/0/0\a", {TokenKind::String, kFinal, 15}},
        {"\x1b]l title\x1b\\", {TokenKind::String, kFinal, 11}},
        {"\x1b]11", {TokenKind::Opening, kIncomplete, 2}},
        {"\x1b]x", {TokenKind::Escape, kFinal, 2}},          // Alt-], then x
        {"\x1bP>|XTerm(379)\x1b\\", {TokenKind::String, kFinal, 16}},
        {"\x1bP1$r2 q\x1b\\", {TokenKind::String, kFinal, 10}},
        {"\x1bP", {TokenKind::Opening, kIncomplete, 2}},
        {"\x1bP1$", {TokenKind::Opening, kIncomplete, 2}},
        {"\x1bPq", {TokenKind::Escape, kFinal, 2}},          // Alt-P, then q
        {"\x1bP12q", {TokenKind::Escape, kFinal, 2}},        // no marker: Alt-P, then 1, 2, q
    };
    for (const TokenCase& c : cases) EXPECT_EQ(NextToken(c.bytes), c.token) << c.bytes.substr(1);
}

TEST(TerminalTokens, OverlongSequencesAreCutAtTheLongestTaken) {
    // Esc, [, 400 digits and A make 403 bytes. The token has to stop at kLongestCsi, before the A
    // that would have made it Final.
    const std::string csi = "\x1b[" + std::string(400, '1') + "A";
    EXPECT_EQ(NextToken(csi), (Token{TokenKind::Csi, kCut, kLongestCsi}));
    const std::string osc = "\x1b]11;" + std::string(5000, 'x') + "\a";
    EXPECT_EQ(NextToken(osc), (Token{TokenKind::String, kCut, kLongestReply}));
}

TEST(TerminalTokens, PartsOfCsiAndControlStrings) {
    const CsiParts mode = CsiPartsOf("\x1b[?1036;1$y");
    EXPECT_EQ(mode.marker, '?');
    EXPECT_EQ(mode.parameters, "1036;1");
    EXPECT_EQ(mode.intermediates, "$");
    EXPECT_EQ(mode.final, 'y');
    const CsiParts size = CsiPartsOf("\x1b[4;325;480t");
    EXPECT_EQ(size.marker, 0);
    EXPECT_EQ(CsiNumbers(size.parameters), (std::vector<int>{4, 325, 480}));
    // An empty parameter reads as 0, also after the last semicolon, and what follows a colon is
    // dropped: the 2 of 7:2 is lost.
    EXPECT_EQ(CsiNumbers(";7:2;"), (std::vector<int>{0, 7, 0}));
    EXPECT_EQ(StringText("\x1b_Gi=31;OK\x1b\\"), "Gi=31;OK");
    // The text comes without its terminator, be it BEL or Esc \, and here without the leading
    // number 11 and its semicolon.
    EXPECT_EQ(StringText("\x1b]11;rgb:0/0/0\a"), "rgb:0/0/0");
    EXPECT_EQ(StringText("\x1bP>|XTerm(379)\x1b\\"), "XTerm(379)");
}

}  // namespace
}  // namespace velmar::platform
