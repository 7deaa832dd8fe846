/*
 * Checks how the picture method is chosen, from the environment to the final decision. Variables
 * become TerminalFacts, the facts give a QueryPlan, and the plan gives the bytes to ask with. The
 * terminal's answers, read by an AnswerFilter, are then weighed together with the facts to pick
 * one method. No terminal is needed: the environment is a map and the answers are strings.
 */
#include "platform/picture_method.h"

#include <gtest/gtest.h>

#include <map>

namespace velmar::platform {
namespace {

// Stands in for the process environment: a name not in the map is unset, which differs from one
// set to an empty string. The lookup refers to env, which lives until this function returns.
TerminalFacts Facts(std::map<std::string, std::string> env) {
    return FactsFromEnvironment([&](const std::string& name) -> std::optional<std::string> {
        const auto it = env.find(name);
        if (it == env.end()) return std::nullopt;
        return it->second;
    });
}

// Case does not matter, but the whole word must match: "kitty " with its blank and "iterm2" name
// no method, just as "auto" does.
TEST(GraphicsSetting, NamesOneMethodOrNone) {
    EXPECT_EQ(ParseGraphicsSetting("kitty"), PictureMethod::Kitty);
    EXPECT_EQ(ParseGraphicsSetting("Sixel"), PictureMethod::Sixel);
    EXPECT_EQ(ParseGraphicsSetting("iterm"), PictureMethod::Iterm);
    EXPECT_EQ(ParseGraphicsSetting("SYMBOLS"), PictureMethod::Symbols);
    for (const char* other : {"", "auto", "kitty ", "iterm2", "png"}) EXPECT_EQ(ParseGraphicsSetting(other), std::nullopt) << other;
}

// A multiplexer is known by TMUX or STY even when TERM names a plain xterm, and by TERM alone when
// it starts with screen or tmux.
TEST(TerminalFactsFromEnvironment, RecogniseMultiplexersConsolesAndITerm) {
    EXPECT_FALSE(Facts({{"TERM", "xterm-256color"}}).multiplexer);
    EXPECT_TRUE(Facts({{"TERM", "xterm-256color"}, {"TMUX", "/tmp/tmux-0/default,1,0"}}).multiplexer);
    EXPECT_TRUE(Facts({{"TERM", "screen.xterm-256color"}}).multiplexer);
    EXPECT_TRUE(Facts({{"TERM", "tmux-256color"}}).multiplexer);
    EXPECT_TRUE(Facts({{"TERM", "xterm"}, {"STY", "123.pts-0"}}).multiplexer);
    EXPECT_EQ(Facts({{"TERM", "linux"}}).symbols, SymbolSet::LinuxConsole);
    EXPECT_EQ(Facts({{"TERM", "vt100"}}).symbols, SymbolSet::Ascii);
    EXPECT_EQ(Facts({{"TERM", "xterm-256color"}}).symbols, SymbolSet::Unicode);
    EXPECT_TRUE(Facts({{"TERM_PROGRAM", "iTerm.app"}}).itermSession);
    EXPECT_TRUE(Facts({{"LC_TERMINAL", "iTerm2"}}).itermSession);
    EXPECT_EQ(Facts({{"VELMAR_GRAPHICS", "sixel"}}).forced, PictureMethod::Sixel);
}

struct PlanCase {
    const char* name;
    std::map<std::string, std::string> env;
    QueryPlan expected;
};

class Queries : public ::testing::TestWithParam<PlanCase> {};

// The sizes are asked also where the window-size ioctl gives pixels: those may take in a border.
TEST_P(Queries, AskOnlyWhatIsNeededAndWhatTheTerminalAnswersItself) {
    const QueryPlan plan = PlanQueries(Facts(GetParam().env));
    EXPECT_EQ(plan.kitty, GetParam().expected.kitty);
    EXPECT_EQ(plan.pixelSize, GetParam().expected.pixelSize);
    EXPECT_EQ(plan.attributes, GetParam().expected.attributes);
}

// A multiplexer is not asked about kitty graphics, but still about sizes and attributes. A forced
// sixel or kitty also skips the kitty question, as the method is settled, yet needs the sizes to
// lay the picture out. Symbols and the Linux console need no answer at all.
INSTANTIATE_TEST_SUITE_P(
    Terminals, Queries,
    ::testing::Values(PlanCase{"xterm", {{"TERM", "xterm-256color"}}, {true, true, true}},
                      PlanCase{"tmux", {{"TERM", "tmux-256color"}, {"TMUX", "x"}}, {false, true, true}},
                      PlanCase{"screen", {{"TERM", "screen"}}, {false, true, true}},
                      PlanCase{"linux_console", {{"TERM", "linux"}}, {false, false, false}},
                      PlanCase{"forced_symbols", {{"TERM", "xterm"}, {"VELMAR_GRAPHICS", "symbols"}}, {false, false, false}},
                      PlanCase{"forced_sixel", {{"TERM", "xterm"}, {"VELMAR_GRAPHICS", "sixel"}}, {false, true, true}},
                      PlanCase{"forced_kitty", {{"TERM", "xterm"}, {"VELMAR_GRAPHICS", "kitty"}}, {false, true, true}}),
    [](const ::testing::TestParamInfo<PlanCase>& param) { return std::string(param.param.name); });

// The attributes go last because terminals commonly answer them, and in order: their reply shows
// that the earlier questions have had their chance.
TEST(QueryBytes, EndWithTheDeviceAttributes) {
    const std::string all = QueryBytes({true, true, true});
    EXPECT_EQ(all.rfind("\x1b_G", 0), 0u);
    // The cell first, then the sixel graphics area, then the text area.
    EXPECT_NE(all.find("\x1b[16t\x1b[?2;1;0S\x1b[14t"), std::string::npos);
    EXPECT_EQ(all.substr(all.size() - 3), "\x1b[c");
    // A plan that asks nothing must write nothing, not even the attributes request.
    EXPECT_EQ(QueryBytes({}), "");
}

struct ChoiceCase {
    const char* name;
    std::map<std::string, std::string> env;
    // Empty for a terminal that stays silent.
    std::string answers;  // what the terminal sent back
    PictureMethod expected;
};

class Choice : public ::testing::TestWithParam<ChoiceCase> {};

// The answers pass through the real filter as raw bytes, so a reply it fails to recognise shows up
// here as a wrong choice.
TEST_P(Choice, TakesTheBestTheTerminalShows) {
    AnswerFilter filter;
    filter.feed(GetParam().answers, 0);
    EXPECT_EQ(ChooseMethod(Facts(GetParam().env), filter.answers()), GetParam().expected);
}

const std::string kKittyOk = "\x1b_Gi=31;OK\x1b\\";
// The 4 among the parameters tells of sixel: "62;4;22" gives Sixel where "62;22" gives Symbols.
const std::string kSixelAttributes = "\x1b[?62;4;22c";

// A forced method wins over any answer, and holds without one. Otherwise a kitty reply goes before
// sixel. An iTerm session counts only outside a multiplexer, so under tmux the same variables end
// in Symbols, while a 4 in the attributes is still taken there.
INSTANTIATE_TEST_SUITE_P(
    Answers, Choice,
    ::testing::Values(ChoiceCase{"kitty", {{"TERM", "xterm-kitty"}}, kKittyOk + "\x1b[?62;22c", PictureMethod::Kitty},
                      ChoiceCase{"kitty_before_sixel", {{"TERM", "xterm"}}, kKittyOk + kSixelAttributes, PictureMethod::Kitty},
                      ChoiceCase{"sixel", {{"TERM", "xterm"}}, kSixelAttributes, PictureMethod::Sixel},
                      ChoiceCase{"no_graphics", {{"TERM", "xterm"}}, "\x1b[?62;22c", PictureMethod::Symbols},
                      ChoiceCase{"silence", {{"TERM", "xterm"}}, "", PictureMethod::Symbols},
                      ChoiceCase{"iterm", {{"TERM", "xterm"}, {"TERM_PROGRAM", "iTerm.app"}}, "\x1b[?62;22c", PictureMethod::Iterm},
                      ChoiceCase{"iterm_in_tmux", {{"TERM", "tmux"}, {"TERM_PROGRAM", "iTerm.app"}, {"TMUX", "x"}}, "\x1b[?1;2c", PictureMethod::Symbols},
                      ChoiceCase{"sixel_from_tmux", {{"TERM", "tmux"}, {"TMUX", "x"}}, "\x1b[?1;2;4c", PictureMethod::Sixel},
                      ChoiceCase{"forced_over_answers", {{"TERM", "xterm"}, {"VELMAR_GRAPHICS", "symbols"}}, kKittyOk, PictureMethod::Symbols},
                      ChoiceCase{"forced_without_answers", {{"TERM", "xterm"}, {"VELMAR_GRAPHICS", "iterm"}}, "", PictureMethod::Iterm}),
    [](const ::testing::TestParamInfo<ChoiceCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace velmar::platform
