#pragma once
// A calculation screen on the virtual platform, with a session log that keeps its blocks in
// memory, or with a real session record file in a test folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/session_record.h"
#include "calc/framework.h"
#include "support/block_log.h"
#include "support/file_bytes.h"
#include "support/screen_assert.h"
#include "support/virtual_platform.h"
#include "ui/ui.h"

namespace velmar::calc::test {

using velmar::test::BlockLog;

struct ScreenTest : ::testing::Test {
    velmar::test::VirtualPlatform vp;
    ui::Ui ui{vp};
    BlockLog log;
    CalcContext ctx{ui, log};

    // Runs a screen on the keys; true when it was still waiting for a key at the script's end.
    bool run(void (*screen)(CalcContext&), const std::string& keys) {
        vp.type(keys);
        return velmar::test::RunUntilScriptEnds([&] { screen(ctx); });
    }
    ui::Screen shown() const { return velmar::test::Shown(vp); }
};

// The same, recording into a session record file of its own.
struct RecordedScreenTest : ::testing::Test {
    velmar::test::VirtualPlatform vp;
    ui::Ui ui{vp};
    app::SessionRecord record;
    CalcContext ctx{ui, record};
    std::filesystem::path dir;

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("velmar-speedtime-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        record.StartSessionRecord((dir / "session.txt").string());
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The lines the calculations added after the two header lines, without their CR LF.
    std::vector<std::string> blockLines() const {
        std::vector<std::string> lines;
        const std::string all = velmar::test::Slurp(dir / "session.txt");
        std::size_t at = 0;
        while (at < all.size()) {
            std::size_t end = all.find("\r\n", at);
            EXPECT_NE(end, std::string::npos) << "a line without CR LF";
            if (end == std::string::npos) break;
            lines.push_back(all.substr(at, end - at));
            at = end + 2;
        }
        if (lines.size() >= 2) lines.erase(lines.begin(), lines.begin() + 2);
        return lines;
    }
};

}  // namespace velmar::calc::test
