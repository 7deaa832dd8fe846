// The real velmar when the terminal misbehaves or the program is stopped: a terminal too small,
// resizes, signals, a runtime error, the command interpreter; and no CPU while it waits.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>

#include "terminal_expect.h"

namespace velmar::e2e {
namespace {

TEST(SmallTerminal, ShowsAMessageUntilItIsLargeEnough) {
    PtyTerminal t(VELMAR_BINARY, {.cols = 60, .rows = 20, .args = {}, .env = {}});
    // The message's lines may arrive in more than one read: wait for all of them.
    ASSERT_TRUE(t.waitUntil([&] {
        return ScreenHas(t, "This one has 60 columns and 20 lines.") && ScreenHas(t, "at least 80 columns and 24 lines") &&
               ScreenHas(t, "press q or Ctrl-C to quit");
    })) << t.screenDump();
    t.resize(80, 23);
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "This one has 80 columns and 23 lines."); })) << t.screenDump();
    t.send("x");  // keys other than q, typed while the screen cannot be seen, do nothing
    // Still too small: once this shows, the "x" has been read (a resize and the key that came
    // before it can be read in either order).
    t.resize(79, 24);
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "This one has 79 columns and 24 lines."); })) << t.screenDump();
    t.resize(80, 25);
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuWhole(t); })) << t.screenDump();
    EXPECT_FALSE(ScreenHas(t, "columns"));
    t.send("q");
    EXPECT_EQ(t.waitExit(), 0);
}

TEST(SmallTerminal, QOrCtrlCQuitsFromTheMessageWithTheTerminalGivenBack) {
    for (const char* key : {"q", "\x03"}) {
        PtyTerminal t(VELMAR_BINARY, {.cols = 80, .rows = 23, .args = {}, .env = {}});
        ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "This one has 80 columns and 23 lines."); }))
            << t.screenDump();
        t.send(key);
        EXPECT_EQ(t.waitExit(), key[0] == 'q' ? 0 : 128 + SIGINT);
        ExpectTerminalGivenBack(t);
    }
}

TEST(SmallTerminal, ShrinkingAndGrowingAgainBringsTheScreenBackWhole) {
    PtyTerminal t(VELMAR_BINARY);
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuWhole(t); })) << t.screenDump();
    t.send("\x1bOB");  // highlight item 2, to see that the state survives
    ASSERT_TRUE(t.waitUntil([&] { return t.glyph(22, 10) == U'\u25BA'; })) << t.screenDump();
    t.resize(100, 30);
    t.settle();
    ASSERT_TRUE(t.waitUntil([&] { return t.text(29, 5, 22) == kTitle && t.glyph(22, 10) == U'\u25BA'; })) << t.screenDump();
    EXPECT_EQ(t.text(81, 1, 20), std::string(20, ' '));
    EXPECT_EQ(t.text(1, 26, 80), std::string(80, ' '));
    t.resize(70, 25);
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "at least 80 columns"); })) << t.screenDump();
    t.resize(80, 25);
    ASSERT_TRUE(t.waitUntil([&] { return t.text(29, 5, 22) == kTitle && t.glyph(22, 10) == U'\u25BA'; }))
        << t.screenDump();
    t.settle();
    EXPECT_EQ(t.glyph(1, 1), U'\u2592');
    EXPECT_EQ(t.glyph(15, 5), U'\u2588');
    EXPECT_EQ(t.glyph(16, 4), U'\u2580');
    t.send("q");
    EXPECT_EQ(t.waitExit(), 0);
}

class EndingSignal : public ::testing::TestWithParam<int> {};

TEST_P(EndingSignal, EndsVelmarWithTheTerminalGivenBack) {
    PtyTerminal t(VELMAR_BINARY);
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuWhole(t); })) << t.screenDump();
    t.signal(GetParam());
    ASSERT_EQ(t.waitExit(), 128 + GetParam());
    ExpectTerminalGivenBack(t);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const auto& param) { return std::string(sigabbrev_np(param.param)); });

using RuntimeError = WithTempDir;

TEST_F(RuntimeError, ASessionRecordThatCannotBeCreatedEndsWithTheTerminalGivenBack) {
    PtyTerminal t("/bin/sh", InFolder(dir_));
    const std::string name = "fehlt-M\xC3\xBCller-\xC3\xA9/Bericht.txt";  // typed in UTF-8
    CreateSessionRecord(t, name);
    const auto code = t.waitExit();
    ASSERT_TRUE(code.has_value()) << t.screenDump();
    EXPECT_EQ(*code, ENOENT);
    ExpectTerminalGivenBack(t);
    EXPECT_TRUE(ScreenHas(t, "Runtime error 2")) << t.screenDump();
    EXPECT_TRUE(ScreenHas(t, "\"" + name + "\"")) << t.screenDump();  // the name as typed
}

using CommandInterpreter = WithTempDir;

void ChooseExitToDos(PtyTerminal& t) {
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuWhole(t); })) << t.screenDump();
    t.send("D");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Exit to DOS"); })) << t.screenDump();
    t.settle();
    t.send("\r");
}

TEST_F(CommandInterpreter, RunsWithTheTerminalInNormalModeThenWaitsForEnter) {
    const std::string shell = dir_ + "/shell";
    std::ofstream(shell) << "#!/bin/sh\necho \"in the shell with $# arguments\"\ntouch '" << dir_ << "/ran'\n";
    chmod(shell.c_str(), 0755);
    // Lines on the normal screen before the start must not stand above the banner.
    PtyTerminal t("/bin/sh", {.args = {"-c", std::string("printf 'before\\n\\n\\n'; exec ") + VELMAR_BINARY},
                              .env = {{"COMSPEC", shell}}});
    ChooseExitToDos(t);
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "in the shell with 0 arguments"); })) << t.screenDump();
    EXPECT_EQ(t.text(1, 1, 44), "DOS SHELL: Type EXIT to return to program...");
    EXPECT_EQ(t.text(1, 2, 29), "in the shell with 0 arguments");
    EXPECT_FALSE(t.altScreen());
    t.settle();
    EXPECT_TRUE(std::ifstream(dir_ + "/ran").good());
    const termios mode = t.mode();  // velmar now reads the line
    EXPECT_TRUE(mode.c_lflag & ECHO);
    EXPECT_TRUE(mode.c_lflag & ICANON);
    t.send("typed\r");
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuWhole(t); })) << t.screenDump();
    EXPECT_TRUE(t.altScreen());
    EXPECT_EQ(t.glyph(22, 9), U'\u25BA');
    t.send("q");
    EXPECT_EQ(t.waitExit(), 0);
}

TEST_F(CommandInterpreter, OneThatCannotStartEndsItsStepSilently) {
    PtyTerminal t(VELMAR_BINARY, {.args = {}, .env = {{"COMSPEC", dir_ + "/missing"}}});
    ChooseExitToDos(t);
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "DOS SHELL: Type EXIT"); })) << t.screenDump();
    t.settle();
    EXPECT_TRUE(t.mode().c_lflag & ICANON);
    t.send("\r");
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuWhole(t); })) << t.screenDump();
    t.send("q");
    EXPECT_EQ(t.waitExit(), 0);
}

// A program that puts itself in a process group of its own, as a shell with job control does,
// stops when it reads the terminal: it is given the terminal, reads, and Velmar has it back after.
TEST_F(CommandInterpreter, OneThatReadsTheTerminalFromAGroupOfItsOwnIsGivenTheTerminal) {
    const std::string reader = dir_ + "/reader";
    std::ofstream(reader) << "#!/usr/bin/perl\nsetpgrp(0, 0);\nmy $line = <STDIN>;\nprint \"read: $line\";\n";
    chmod(reader.c_str(), 0755);
    PtyTerminal t(VELMAR_BINARY, {.args = {}, .env = {{"COMSPEC", reader}}});
    ChooseExitToDos(t);
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "DOS SHELL: Type EXIT"); })) << t.screenDump();
    t.settle();
    t.send("hello\r");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "read: hello"); }, 5000)) << t.screenDump();
    t.settle();
    EXPECT_EQ(t.foregroundGroup(), t.pid());
    EXPECT_LT(CpuMs(t.pid()), 1000);  // no stop and continue in a loop
    t.send("\r");
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuWhole(t); })) << t.screenDump();
    t.send("q");
    EXPECT_EQ(t.waitExit(), 0);
}

// Velmar under a shell with job control, as a user starts it: the keyboard's stop then stops.
struct ShellSession {
    explicit ShellSession(const std::map<std::string, std::optional<std::string>>& env)
        : t("/bin/bash", {.args = {"--norc", "--noprofile", "-i"}, .env = env}) {
        EXPECT_TRUE(t.waitUntil([&] { return ScreenHas(t, "$ "); })) << t.screenDump();
        t.send(std::string(VELMAR_BINARY) + "\r");
    }
    // Runs the command interpreter and waits until it has started.
    void exitToDos() {
        ChooseExitToDos(t);
        ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "DOS SHELL: Type EXIT"); })) << t.screenDump();
        t.settle();
    }
    PtyTerminal t;
};

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(JobControl, AnInterpreterWithoutJobControlOfItsOwnIsContinuedAfterTheStopKey) {
    ShellSession s({{"COMSPEC", "/bin/cat"}, {"PS1", "$ "}});
    PtyTerminal& t = s.t;
    ASSERT_NO_FATAL_FAILURE(s.exitToDos());
    t.send("\x1a");  // stops cat, which Velmar continues
    t.settle();
    t.send("echoed\r");  // the terminal echoes the line, and cat writes it again
    ASSERT_TRUE(t.waitUntil([&] { return Count(t.screenDump(), "echoed") == 2; }, 3000)) << t.screenDump();
    t.send("\x04");  // cat ends; Velmar waits for Enter
    t.settle();
    t.send("\r");
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuWhole(t); })) << t.screenDump();
    t.send("q");
    EXPECT_TRUE(t.waitUntil([&] { return !t.altScreen() && ScreenHas(t, "$ "); })) << t.screenDump();
}

TEST(JobControl, StopAndFgDuringTheWaitForEnterKeepTheScreenAndTheWait) {
    ShellSession s({{"COMSPEC", "/bin/true"}, {"PS1", "$ "}});
    PtyTerminal& t = s.t;
    ASSERT_NO_FATAL_FAILURE(s.exitToDos());
    t.send("\x1a");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Stopped"); })) << t.screenDump();
    t.settle();
    t.send("fg\r");
    t.settle(300);
    EXPECT_FALSE(t.altScreen());
    EXPECT_TRUE(ScreenHas(t, "DOS SHELL: Type EXIT")) << t.screenDump();
    EXPECT_TRUE(t.mode().c_lflag & ICANON);
    t.send("\r");
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuWhole(t); })) << t.screenDump();
    t.send("q");
    EXPECT_TRUE(t.waitUntil([&] { return !t.altScreen() && ScreenHas(t, "$ "); })) << t.screenDump();
}

TEST(JobControl, StopAndFgInTheMainMenuGiveTheTerminalBackAndTakeItAgain) {
    ShellSession s({{"PS1", "$ "}, {"COMSPEC", std::nullopt}});
    PtyTerminal& t = s.t;
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuWhole(t); })) << t.screenDump();
    t.send("\x1bOB");
    ASSERT_TRUE(t.waitUntil([&] { return t.glyph(22, 10) == U'\u25BA'; })) << t.screenDump();
    t.send("\x1a");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Stopped"); })) << t.screenDump();
    EXPECT_FALSE(t.altScreen());
    t.send("fg\r");
    ASSERT_TRUE(t.waitUntil([&] { return t.altScreen() && t.text(29, 5, 22) == kTitle && t.glyph(22, 10) == U'\u25BA'; }))
        << t.screenDump();
    t.settle();
    EXPECT_EQ(t.glyph(1, 1), U'\u2592');
    EXPECT_EQ(t.glyph(80, 22), U'\u2592');
    t.send("\x1bOB");  // keys work as before
    ASSERT_TRUE(t.waitUntil([&] { return t.glyph(22, 11) == U'\u25BA'; })) << t.screenDump();
    t.send("q");
    EXPECT_TRUE(t.waitUntil([&] { return !t.altScreen() && ScreenHas(t, "$ "); })) << t.screenDump();
}

// kill -STOP from elsewhere: no handler runs, the shell takes the terminal with its own modes and
// writes over the screen. fg continues Velmar, which puts its modes back and repaints.
TEST(JobControl, AStopFromOutsideAndTheContinueRepaintAndPutTheModesBack) {
    ShellSession s({{"PS1", "$ "}, {"COMSPEC", std::nullopt}});
    PtyTerminal& t = s.t;
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuWhole(t); })) << t.screenDump();
    t.send("\x1bOB");
    ASSERT_TRUE(t.waitUntil([&] { return t.glyph(22, 10) == U'\u25BA'; })) << t.screenDump();
    t.settle();
    const pid_t velmar = t.foregroundGroup();
    ASSERT_NE(velmar, t.pid());
    kill(velmar, SIGSTOP);
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Stopped"); })) << t.screenDump();
    t.settle();
    t.send("fg\r");
    ASSERT_TRUE(t.waitUntil([&] { return t.altScreen() && t.text(29, 5, 22) == kTitle && !ScreenHas(t, "Stopped"); }))
        << t.screenDump();
    t.settle();
    EXPECT_EQ(t.glyph(22, 10), U'\u25BA');
    EXPECT_EQ(t.glyph(1, 1), U'\u2592');
    EXPECT_EQ(t.glyph(80, 22), U'\u2592');
    EXPECT_FALSE(t.mode().c_lflag & (ECHO | ICANON));
    t.send("\x1bOB");  // keys work as before
    ASSERT_TRUE(t.waitUntil([&] { return t.glyph(22, 11) == U'\u25BA'; })) << t.screenDump();
    t.send("q");
    EXPECT_TRUE(t.waitUntil([&] { return !t.altScreen() && ScreenHas(t, "$ "); })) << t.screenDump();
}

// Without a shell in between (a debugger, say): the continue alone repaints the screen.
TEST(JobControl, AContinueFromOutsideRepaintsTheScreen) {
    PtyTerminal t(VELMAR_BINARY);
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuWhole(t); })) << t.screenDump();
    t.settle();
    const std::size_t before = t.bytesReceived();
    t.signal(SIGSTOP);
    usleep(100000);
    t.signal(SIGCONT);
    ASSERT_TRUE(t.waitUntil([&] { return t.bytesReceived() > before + 1000 && MainMenuWhole(t); })) << t.screenDump();
    EXPECT_FALSE(t.mode().c_lflag & (ECHO | ICANON));
    t.send("q");
    EXPECT_EQ(t.waitExit(), 0);
}

TEST(JobControl, TheTerminalsCursorStyleComesBackForAStopAndForTheInterpreter) {
    ShellSession s({{"COMSPEC", "/bin/true"}, {"PS1", "$ "}});
    PtyTerminal& t = s.t;
    const std::string underline = "\x1b[4 q", terminalsOwn = "\x1b[0 q";  // xterm's DECSCUSR; the user's own style
    auto lastStyle = [&] { return LastOf(t.output(), {underline, "\x1b[6 q", terminalsOwn}); };
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuWhole(t); })) << t.screenDump();
    t.send("\x1bOB\r");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Speed to Slide to Stop"); })) << t.screenDump();
    t.settle();
    t.send("\r");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "PRESS F10 TO END INPUT"); })) << t.screenDump();
    t.settle();
    EXPECT_EQ(lastStyle(), underline);  // a form in insert mode

    t.send("\x1a");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Stopped"); })) << t.screenDump();
    EXPECT_EQ(lastStyle(), terminalsOwn);
    t.send("fg\r");
    ASSERT_TRUE(t.waitUntil([&] { return t.altScreen() && ScreenHas(t, "PRESS F10 TO END INPUT"); })) << t.screenDump();
    t.settle();
    EXPECT_EQ(lastStyle(), underline);

    t.send("\x1b");
    t.settle();
    t.send("n");
    ChooseExitToDos(t);
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "DOS SHELL: Type EXIT"); })) << t.screenDump();
    EXPECT_EQ(lastStyle(), terminalsOwn);
    t.send("\r");
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuWhole(t); })) << t.screenDump();
    t.send("q");
    EXPECT_TRUE(t.waitUntil([&] { return !t.altScreen() && ScreenHas(t, "$ "); })) << t.screenDump();
    EXPECT_EQ(lastStyle(), terminalsOwn);
}

// CPU time used over a few seconds of waiting; the bound is generous for sanitizer builds.
double IdleCpuMs(PtyTerminal& t) {
    t.settle();
    const double before = CpuMs(t.pid());
    t.waitUntil([] { return false; }, 3000);
    return CpuMs(t.pid()) - before;
}

// Three tests, so that parallel runs wait side by side.
TEST(Idle, WaitingInTheMainMenuUsesNoCpu) {
    PtyTerminal t(VELMAR_BINARY);
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuWhole(t); })) << t.screenDump();
    EXPECT_LT(IdleCpuMs(t), 200.0);
}

TEST(Idle, WaitingInTheHelpWindowUsesNoCpu) {
    PtyTerminal t(VELMAR_BINARY);
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuWhole(t); })) << t.screenDump();
    t.send("\x1bOP");
    ASSERT_TRUE(t.waitForText(36, 15, " H E L P ")) << t.screenDump();
    EXPECT_LT(IdleCpuMs(t), 200.0);
}

TEST(Idle, WaitingInAFormUsesNoCpu) {
    PtyTerminal t(VELMAR_BINARY);
    ASSERT_TRUE(t.waitUntil([&] { return MainMenuWhole(t); })) << t.screenDump();
    t.send("\x1bOB\r");  // the speed submenu, then its first screen
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "Speed to Slide to Stop"); })) << t.screenDump();
    t.settle();
    t.send("\r");
    ASSERT_TRUE(t.waitUntil([&] { return ScreenHas(t, "PRESS F10 TO END INPUT"); })) << t.screenDump();
    EXPECT_LT(IdleCpuMs(t), 200.0);
}

}  // namespace
}  // namespace velmar::e2e
