// The picture's wait on a pseudo-terminal whose other side answers from a script: what is
// asked, what is drawn, which bytes come back as keys.
#include "platform/picture_display.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/picture_layout.h"
#include "platform/picture_render.h"

namespace velmar::platform {
namespace {

// One step of the terminal's side: once `after` has been written (past the previous step's
// match), the terminal sends `reply`; resizeTo also changes the window and reports the resize.
struct Step {
    // An empty string matches at once, so such a step needs no further output:
    // late_answer_after_the_key sends "a" and then its late replies in the same pass of serve().
    std::string after;
    std::string reply;
    // Columns, then rows. The step's reply, if it has one, goes out after the new size is set.
    std::optional<std::pair<int, int>> resizeTo = std::nullopt;
};

// Plays the terminal from a script. The code under test gets the slave side, while a thread
// running serve() reads the master side into output_ and sends each step's reply once its text has
// come. The test thread reads what was written through output(). The two threads share output_
// under mutex_; steps_ is filled before the thread starts and only read afterwards.
class ScriptedTerminal {
public:
    // typedAhead is in the terminal's input before anything is asked: answers that come back at
    // once, whatever the machine's load, and keys typed early.
    explicit ScriptedTerminal(std::vector<Step> steps, const std::string& typedAhead = "", PixelSize pixels = {})
        : steps_(std::move(steps)) {
        winsize ws{};
        ws.ws_col = 80;
        ws.ws_row = 25;
        ws.ws_xpixel = static_cast<unsigned short>(pixels.width);
        ws.ws_ypixel = static_cast<unsigned short>(pixels.height);
        if (openpty(&master_, &slave_, nullptr, nullptr, &ws) != 0) throw std::runtime_error("openpty");
        if (pipe(resize_) != 0) throw std::runtime_error("pipe");
        // As curses leaves it between keys: no echo, no lines.
        tcgetattr(slave_, &initialMode_);
        // Without ICANON a key is readable without a line end. Without ECHO the replies and early
        // keys do not come back on the master side, where they would land in output_ as if the
        // program had written them.
        initialMode_.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        tcsetattr(slave_, TCSANOW, &initialMode_);
        // Written after the mode is set, or these bytes would be echoed, and before the
        // constructor returns, so the program finds them there at its first read.
        if (!typedAhead.empty() && write(master_, typedAhead.data(), typedAhead.size()) != static_cast<ssize_t>(typedAhead.size()))
            throw std::runtime_error("write");
        // Started last, when the descriptors and the script are ready; a throw above therefore
        // leaves no running thread behind.
        thread_ = std::thread([this] { serve(); });
    }
    ~ScriptedTerminal() {
        stop_ = true;
        // Joined before the descriptors are closed, since serve() still polls and reads them until
        // it sees stop_, at most about 5 ms later when idle.
        thread_.join();
        for (int fd : {master_, slave_, resize_[0], resize_[1]}) close(fd);
    }

    PictureTerminal terminal(const std::string& term = "xterm-256color", const std::string& graphics = "") {
        PictureTerminal t;
        t.inFd = slave_;
        t.outFd = slave_;
        t.resizeFd = resize_[0];
        // The pipe is a blocking one: the call takes one byte for one resize, and waits if there
        // is none, so it belongs after resizeFd has polled readable. It holds this object's
        // address, so the PictureTerminal must not outlive it.
        t.takeResize = [this] {
            char c;
            return read(resize_[0], &c, 1) == 1;
        };
        t.nowMs = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
        };
        // Only these two names are set. The variables of the machine running the tests, such as
        // TMUX, can't change which method is chosen.
        t.facts = FactsFromEnvironment([=](const std::string& name) -> std::optional<std::string> {
            if (name == "TERM") return term;
            if (name == "VELMAR_GRAPHICS") return graphics;
            return std::nullopt;
        });
        t.colours = {256, false};
        // Plain words in place of control sequences, so that the tests can find each one in the
        // output and check their order.
        t.enterScreen = "<enter>";
        t.leaveScreen = "<leave>";
        t.hideCursor = "<hide>";
        t.showCursor = "<show>";
        t.clear = "<clear>";
        return t;
    }

    // Everything the program wrote, once it has all arrived: a marker written after it through
    // the same side comes out after it, and is waited for.
    std::string output() {
        static constexpr std::string_view kMarker = "\x01drained\x01";
        if (write(slave_, kMarker.data(), kMarker.size()) != static_cast<ssize_t>(kMarker.size()))
            throw std::runtime_error("write");
        // Locked only after the marker is written: serve() needs the lock to store what it reads,
        // so a write blocked on a full terminal buffer while holding it would never end.
        std::unique_lock<std::mutex> lock(mutex_);
        // Markers stay in output_, so the second call has to see two of them, not one; otherwise
        // it would be satisfied by the marker of the first.
        ++markers_;
        const bool drained = arrived_.wait_for(lock, std::chrono::seconds(10), [&] {
            std::size_t seen = 0;
            for (std::size_t at = output_.find(kMarker); at != std::string::npos; at = output_.find(kMarker, at + 1)) ++seen;
            return seen == markers_;
        });
        if (!drained) throw std::runtime_error("the program's output did not arrive");
        std::string out = output_;
        // Only the copy loses its markers. Erasing them from output_ would upset both the count
        // above and the position from which serve() searches.
        for (std::size_t at; (at = out.find(kMarker)) != std::string::npos;) out.erase(at, kMarker.size());
        return out;
    }
    termios initialMode() const { return initialMode_; }
    termios modeNow() const {
        termios mode{};
        tcgetattr(slave_, &mode);
        return mode;
    }

private:
    void serve() {
        std::size_t step = 0;
        std::size_t from = 0;
        while (!stop_) {
            pollfd fd{master_, POLLIN, 0};
            // The short timeout lets the loop look at stop_ and at the remaining steps even when
            // the program writes nothing.
            if (poll(&fd, 1, 5) > 0) {
                char buffer[65536];
                const ssize_t n = read(master_, buffer, sizeof buffer);
                if (n > 0) {
                    std::lock_guard<std::mutex> lock(mutex_);
                    output_.append(buffer, static_cast<std::size_t>(n));
                    arrived_.notify_all();
                }
            }
            std::lock_guard<std::mutex> lock(mutex_);
            while (step < steps_.size()) {
                // The search runs over all the output kept so far, so text that arrives split
                // between two reads is still found.
                const std::size_t at = output_.find(steps_[step].after, from);
                if (at == std::string::npos) break;
                // The next step looks only past this match. In the resize tests "<clear>" thus
                // means the one before the redraw, not the one written on entering.
                from = at + steps_[step].after.size();
                if (const auto size = steps_[step].resizeTo) {
                    winsize ws{};
                    ws.ws_col = static_cast<unsigned short>(size->first);
                    ws.ws_row = static_cast<unsigned short>(size->second);
                    ioctl(master_, TIOCSWINSZ, &ws);
                    // The size is set before the byte is written, so whoever wakes on the pipe
                    // already reads the new size. The pixel fields of ws stay 0: after a resize
                    // the ioctl tells cells only.
                    [[maybe_unused]] const ssize_t w = write(resize_[1], "r", 1);
                }
                if (!steps_[step].reply.empty()) {
                    [[maybe_unused]] const ssize_t w = write(master_, steps_[step].reply.data(), steps_[step].reply.size());
                }
                ++step;
            }
        }
    }

    std::vector<Step> steps_;
    int master_ = -1;
    int slave_ = -1;
    int resize_[2] = {-1, -1};
    termios initialMode_{};
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::size_t markers_ = 0;
    std::string output_;
    std::thread thread_;
};

graphics::Raster Frame() {
    graphics::Raster r;
    for (int x = 0; x < r.width; ++x) r.pixels[static_cast<std::size_t>(x)] = 15;
    return r;
}

// The request for the device attributes, which ends the queries. A step waiting for it answers
// once everything has been asked.
const std::string kAttributesAsked = "\x1b[c";
const std::string kKittyOk = "\x1b_Gi=31;OK\x1b\\";
const std::string kSymbolsDrawn = "\x1b[0m";  // the end of a row of symbols
const std::string kKittyDrawn = "\x1b_Ga=T,f=100";
const std::string kSixelDrawn = "\x1bP";

struct WaitCase {
    const char* name;
    // Bytes there before the first query, against steps, whose replies wait for output.
    std::string typedAhead;
    std::vector<Step> steps;
    std::string keys;    // what comes back
    std::string drawn;   // what the picture's bytes contain
    // Passed on as the last argument of ShowPictureUntilKey; the case that sets it sends no key
    // and expects none back.
    bool keyWaiting = false;
    std::string graphics = "";
};

class PictureWait : public ::testing::TestWithParam<WaitCase> {};

// Each case checks the keys returned, the kind of picture drawn, the order of the screen sequences
// at both ends, and the restored terminal mode.
TEST_P(PictureWait, ShowsTheBestPictureAndGivesBackOnlyTheKeys) {
    ScriptedTerminal pty(GetParam().steps, GetParam().typedAhead);
    const std::string keys = ShowPictureUntilKey(pty.terminal("xterm-256color", GetParam().graphics), Frame(), GetParam().keyWaiting);
    EXPECT_EQ(keys, GetParam().keys);
    const std::string out = pty.output();
    EXPECT_EQ(out.rfind("<enter><hide><clear>", 0), 0u) << out.substr(0, 40);
    EXPECT_NE(out.find(GetParam().drawn), std::string::npos);
    // 20 characters: 7 for "<clear>", 6 for "<show>" and 7 for "<leave>".
    EXPECT_EQ(out.substr(out.size() - 20), "<clear><show><leave>");
    // The terminal is in the mode it was found in.
    const termios before = pty.initialMode();
    const termios after = pty.modeNow();
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_iflag, before.c_iflag);
}

// Replies must vanish from the keys wherever they fall: "12", the kitty reply, "3" and the
// attributes give "123", and "a", late attributes and "b" give "ab". An Esc or a cursor key comes
// back with its bytes unchanged.
INSTANTIATE_TEST_SUITE_P(
    Terminals, PictureWait,
    ::testing::Values(
        WaitCase{"kitty", kKittyOk + "\x1b[?62;22c", {{kKittyDrawn, "x"}}, "x", kKittyDrawn},
        WaitCase{"sixel", "\x1b[?62;4;22c", {{kSixelDrawn, "\r"}}, "\r", kSixelDrawn},
        WaitCase{"no_graphics", "", {{kAttributesAsked, "\x1b[?62;22c"}, {kSymbolsDrawn, "q"}}, "q", kSymbolsDrawn},
        WaitCase{"silence_until_the_deadline", "", {{kSymbolsDrawn, "q"}}, "q", kSymbolsDrawn},
        WaitCase{"late_answer_among_keys", "", {{kSymbolsDrawn, "a\x1b[?62;4c" "b"}}, "ab", kSymbolsDrawn},
        WaitCase{"late_answer_after_the_key", "", {{kSymbolsDrawn, "a"}, {"", "\x1b_Gi=31;OK\x1b\\\x1b[4;500;800t\x1b[?62c"}},
                 "a", kSymbolsDrawn},
        WaitCase{"keys_typed_while_asking", "12" + kKittyOk + "3\x1b[?62c", {}, "123", kKittyDrawn},
        WaitCase{"an_escape_key", "", {{kAttributesAsked, "\x1b[?62c"}, {kSymbolsDrawn, "\x1b"}}, "\x1b", kSymbolsDrawn},
        WaitCase{"a_cursor_key", "", {{kAttributesAsked, "\x1b[?62c"}, {kSymbolsDrawn, "\x1bOA"}}, "\x1bOA", kSymbolsDrawn},
        WaitCase{"key_already_waiting", "", {{kAttributesAsked, "\x1b[?62c"}}, "", kSymbolsDrawn, true},
        WaitCase{"forced_sixel", "", {{kAttributesAsked, "\x1b[?62c"}, {kSixelDrawn, "k"}}, "k", kSixelDrawn, false, "sixel"},
        WaitCase{"forced_symbols_asks_nothing", "", {{kSymbolsDrawn, "k"}}, "k", kSymbolsDrawn, false, "symbols"}),
    [](const ::testing::TestParamInfo<WaitCase>& param) { return std::string(param.param.name); });

TEST(PictureWait, AsksNothingWhenSymbolsAreForced) {
    ScriptedTerminal pty({{kSymbolsDrawn, "k"}});
    ShowPictureUntilKey(pty.terminal("xterm-256color", "symbols"), Frame(), false);
    EXPECT_EQ(pty.output().find("\x1b[c"), std::string::npos);
}

TEST(PictureWait, AResizeRedrawsAtTheNewSize) {
    // The "z" is sent only after a "<clear>" that follows the first row of symbols, so the wait
    // can't end before the redraw has begun.
    ScriptedTerminal pty({{kAttributesAsked, "\x1b[?62c"}, {kSymbolsDrawn, "", std::pair{120, 40}}, {"<clear>", "z"}});
    EXPECT_EQ(ShowPictureUntilKey(pty.terminal(), Frame(), false), "z");
    const std::string out = pty.output();
    // Cuts the output at the first "<clear>" after a drawn row, which leaves out the picture of
    // the old size.
    const std::string redraw = out.substr(out.find("<clear>", out.find(kSymbolsDrawn)));
    const PictureLayout layout = LayoutPicture(120, 40, {kAssumedCell, {}}, PictureMethod::Symbols);
    // The cursor must reach the last row of the layout for 120 x 40. No pixels were told, hence
    // the assumed cell.
    EXPECT_NE(redraw.find(CursorTo(layout.col, layout.row + layout.rows - 1)), std::string::npos);
}

TEST(PictureWait, AResizeKeepsTheCellSizeTheTerminalToldWhenNoIoctlTellsANewOne) {
    // 640 x 400 pixels in 80 x 25 cells: 8 x 16 a cell. After the resize the window is 120 x 40
    // cells, and its pixels are known to no one; the cells are still 8 x 16.
    ScriptedTerminal pty({{kSixelDrawn, "", std::pair{120, 40}}, {"<clear>", "z"}}, "\x1b[4;400;640t\x1b[?62c");
    EXPECT_EQ(ShowPictureUntilKey(pty.terminal("xterm-256color", "sixel"), Frame(), false), "z");
    const std::string out = pty.output();
    const PictureLayout before = LayoutPicture(80, 25, {{8, 16}, {}}, PictureMethod::Sixel);
    const PictureLayout after = LayoutPicture(120, 40, {{8, 16}, {}}, PictureMethod::Sixel);
    // The sixel raster attributes: a 1:1 pixel shape, then width and height in pixels. The width
    // is the columns covered times the cell's, so a cell size other than 8 x 16 would show here.
    auto raster = [](const PictureLayout& l) {
        return "\"1;1;" + std::to_string(l.cols * l.cell.width) + ";" + std::to_string(SixelHeight(l));
    };
    const std::size_t first = out.find(raster(before));
    // Stops the test if the first picture is absent, since its position is where the search for
    // the second one starts.
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(out.find(raster(after), first), std::string::npos);
}

}  // namespace
}  // namespace velmar::platform
