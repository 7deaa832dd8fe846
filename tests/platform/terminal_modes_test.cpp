#include "platform/terminal_modes.h"

#include <gtest/gtest.h>

#include <string>

namespace velmar::platform {
namespace {

const std::string kAskStates = "\x1b[?1036$p\x1b[?1039$p";
const std::string kSendEsc = "\x1b[?1036h\x1b[?1039h";
const std::string kDefaults = "\x1b[?1036l\x1b[?1039l";

struct TermCase {
    const char* term;
    bool xtermLike;
    bool asks;
};

// Meta and Alt as Esc: asked of xterm and the terminals that follow it, and put back as found.
TEST(MetaModes, AreAskedForPerTermAndPutBackAsTheTerminalHadThem) {
    const TermCase cases[] = {
        {"xterm", true, true},       {"xterm-256color", true, true}, {"mlterm", true, true},
        {"xterm-kitty", true, true}, {"foot", true, true},           {"linux", false, false},
        {"screen", false, false},    {"screen.xterm-256color", false, false}, {"tmux-256color", false, false},
        {"vt220", false, true},
    };
    for (const TermCase& c : cases) {
        SCOPED_TRACE(c.term);
        EXPECT_EQ(XtermLikeTerm(c.term), c.xtermLike);
        EXPECT_EQ(AsksTerminalModes(c.term), c.asks);
        const MetaModes meta(AsksTerminalModes(c.term), XtermLikeTerm(c.term));
        EXPECT_EQ(meta.enter(), c.asks ? kAskStates + (c.xtermLike ? kSendEsc : "") : "");
        // No answer came: the modes go back to xterm's defaults.
        EXPECT_EQ(meta.leave(), c.xtermLike ? kDefaults : "");
    }
}

TEST(MetaModes, TheAnswersSayWhatComesBack) {
    MetaModes xterm(true, true);
    EXPECT_FALSE(xterm.answered(1036, 1));  // already known to follow xterm
    EXPECT_FALSE(xterm.answered(1039, 2));
    EXPECT_EQ(xterm.leave(), "\x1b[?1036h\x1b[?1039l");
    EXPECT_FALSE(xterm.answered(1036, 4));  // always reset
    EXPECT_EQ(xterm.leave(), kDefaults);

    // A terminal not known by TERM that knows the mode follows xterm from then on.
    MetaModes other(true, false);
    EXPECT_EQ(other.set(), "");
    EXPECT_FALSE(other.answered(1036, 0));  // not known: nothing changes
    EXPECT_EQ(other.leave(), "");
    EXPECT_TRUE(other.answered(1036, 1));
    EXPECT_FALSE(other.answered(1039, 2));
    EXPECT_TRUE(other.xtermLike());
    EXPECT_EQ(other.set(), kSendEsc);
    EXPECT_EQ(other.leave(), "\x1b[?1036h\x1b[?1039l");

    // The Linux console and multiplexers are asked nothing, whatever comes.
    MetaModes console(false, false);
    EXPECT_FALSE(console.answered(1036, 1));
    EXPECT_EQ(console.enter() + console.leave(), "");
}

TEST(ModeReport, ReadsOnlyAWholeDecrqmAnswer) {
    EXPECT_EQ(ModeReport("\x1b[?1036;2$y"), (std::pair{1036, 2}));
    EXPECT_EQ(ModeReport("\x1b[?1039;1$y"), (std::pair{1039, 1}));
    for (const char* other : {"\x1b[1036;2$y", "\x1b[?1036;2y", "\x1b[?1036$y", "\x1b[?1036;2$yq", "\x1b[?62;4c"})
        EXPECT_EQ(ModeReport(other), std::nullopt) << other + 1;
}

// xterm and mlterm claim 8 colours but take 90-97 and 100-107; a description that has more keeps
// its own.
TEST(BrightColours, AreTakenWhereTheDescriptionHasOnlyEight) {
    TerminalCaps eight;
    eight.setNumber(TerminfoNumber::kColors, 8);
    eight.setNumber(TerminfoNumber::kPairs, 64);
    eight.set(TerminfoCap::kSetaf, "\x1b[3%p1%dm");
    eight.set(TerminfoCap::kSetab, "\x1b[4%p1%dm");
    TakeBrightColours(eight);
    EXPECT_EQ(eight.number(TerminfoNumber::kColors), 16);
    EXPECT_EQ(Expand(eight.get(TerminfoCap::kSetaf), 3), "\x1b[33m");
    EXPECT_EQ(Expand(eight.get(TerminfoCap::kSetaf), 14), "\x1b[96m");
    EXPECT_EQ(Expand(eight.get(TerminfoCap::kSetab), 12), "\x1b[104m");

    TerminalCaps other;
    other.setNumber(TerminfoNumber::kColors, 8);
    other.set(TerminfoCap::kSetf, "\x1b[3%p1%dm");  // no ANSI colours: left alone
    TakeBrightColours(other);
    EXPECT_EQ(other.number(TerminfoNumber::kColors), 8);
}

}  // namespace
}  // namespace velmar::platform
