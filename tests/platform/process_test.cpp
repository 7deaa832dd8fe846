/*
 * Runs real shell scripts through RunProgramAndWait and compares the code it returns. A normal end
 * gives the exit status, a death by signal gives 128 plus the signal, and a program that cannot
 * start gives nullopt. The scripts write to a marker file in the test's own directory, which is
 * read after the call as proof of how far they came.
 */
#include "platform/process.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace velmar::platform {
namespace {

class RunProgram : public test::WithTempDir {
protected:
    // A shell script that the program runs; "$MARK" in the body is the marker file's path.
    std::string script(const std::string& name, const std::string& body, bool executable = true) {
        const std::string path = dir_ + "/" + name;
        std::string text = body;
        // Replaces until no "$MARK" is left, so the directory's path must not contain that text
        // itself.
        for (std::size_t at; (at = text.find("$MARK")) != std::string::npos;) text.replace(at, 5, marker());
        // The temporary stream is closed at the end of this statement, so the script is complete
        // before it is made executable and run.
        std::ofstream(path) << "#!/bin/sh\n" << text << "\n";
        chmod(path.c_str(), executable ? 0755 : 0644);
        return path;
    }
    std::string marker() const { return dir_ + "/ran"; }
    std::string markerText() const { return test::Slurp(marker()); }
};

TEST_F(RunProgram, RunsTheProgramWithNoArgumentsAndWaitsForIt) {
    // The pause makes a caller that does not wait find the marker still empty.
    const std::string program = script("shell", "sleep 0.2; echo \"ran with $# arguments as $0\" > \"$MARK\"; exit 3");
    EXPECT_EQ(RunProgramAndWait(program), std::optional<int>(3));
    EXPECT_EQ(markerText(), "ran with 0 arguments as " + program + "\n");
}

TEST_F(RunProgram, AProgramThatCannotStartEndsTheStepSilently) {
    EXPECT_EQ(RunProgramAndWait(dir_ + "/missing"), std::nullopt);
    // The script is fine but lacks the execute permission.
    EXPECT_EQ(RunProgramAndWait(script("plain", "echo x > \"$MARK\"", false)), std::nullopt);
    EXPECT_EQ(RunProgramAndWait(""), std::nullopt);
    // An empty text means that the script without permission did not run by some other way either.
    EXPECT_EQ(markerText(), "");
}

TEST_F(RunProgram, KeyboardSignalsReachTheProgramNotTheCaller) {
    // The program interrupts its parent (ignored meanwhile), then is interrupted itself.
    const std::string program = script("interrupt", "kill -INT $PPID; kill -QUIT $PPID; echo alive > \"$MARK\"; kill -INT $$");
    // SIGINT is 2, so the code is 130, the number a shell would report.
    EXPECT_EQ(RunProgramAndWait(program), std::optional<int>(128 + SIGINT));
    EXPECT_EQ(markerText(), "alive\n");
    struct sigaction now {};
    sigaction(SIGINT, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);  // put back afterwards
}

TEST_F(RunProgram, AProgramThatStopsIsContinuedInsteadOfWaitedOnForEver) {
    // The program stops itself twice. Should the wait not continue it, the watchdog does after a
    // few seconds and says so, so that the test fails instead of hanging.
    const std::string pidFile = dir_ + "/pid";
    const std::string program =
        script("stops", "echo $$ > '" + pidFile + "'; kill -STOP $$; kill -STOP $$; echo continued > \"$MARK\"; exit 4");
    std::atomic<bool> done{false}, rescued{false};
    std::thread watchdog([&] {
        // Up to 100 waits of 50 ms give the call 5 seconds before the watchdog steps in.
        for (int tick = 0; tick < 100 && !done; ++tick) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        while (!done) {
            rescued = true;
            std::ifstream in(pidFile);
            // The file may be missing or still empty, which leaves pid at 0, and kill with 0 would
            // signal the whole process group of the test.
            if (int pid = 0; in >> pid && pid > 0) kill(pid, SIGCONT);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    const auto code = RunProgramAndWait(program);
    // Has to come before the join, or the watchdog would loop for ever.
    done = true;
    watchdog.join();
    EXPECT_FALSE(rescued);
    EXPECT_EQ(code, std::optional<int>(4));
    EXPECT_EQ(markerText(), "continued\n");
}

// A name without a slash is looked up on PATH. The 1 from "false" is a normal result, not a
// failure to start.
TEST_F(RunProgram, FindsAProgramOnThePath) {
    EXPECT_EQ(RunProgramAndWait("true"), std::optional<int>(0));
    EXPECT_EQ(RunProgramAndWait("false"), std::optional<int>(1));
}

}  // namespace
}  // namespace velmar::platform
