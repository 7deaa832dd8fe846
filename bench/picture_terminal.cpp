// The damage picture on a terminal: from the call until the picture's last byte has reached the
// terminal's side of a pseudo-terminal, and the bytes it takes, for kitty, sixel and symbols at
// 80x25 and 200x60 (cells of 10x20 pixels, told by the window-size ioctl; the sizes the picture
// asks for go unanswered, and the device attributes, asked last, are answered at once).
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "damage/case_picture.h"
#include "platform/picture_display.h"
#include "platform/picture_layout.h"
#include "platform/picture_render.h"
#include "support/picture_cases.h"

namespace {

using namespace velmar;
using Clock = std::chrono::steady_clock;

constexpr platform::PixelSize kCell{10, 20};

void BM_PictureOnScreen(benchmark::State& state, platform::PictureMethod method, int cols, int rows) {
    const graphics::Raster picture = damage::DrawCase(test::TwoVehicleCase());
    const platform::PictureLayout layout = platform::LayoutPicture(cols, rows, {kCell, {}}, method);
    const std::string bytes = platform::RenderPicture(picture, method, layout, platform::SymbolSet::Unicode, {256, false});

    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(cols);
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_xpixel = static_cast<unsigned short>(cols * kCell.width);
    ws.ws_ypixel = static_cast<unsigned short>(rows * kCell.height);
    int master = -1, slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    platform::PictureTerminal terminal;
    terminal.inFd = slave;
    terminal.outFd = slave;
    terminal.nowMs = [] { return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count(); };
    terminal.facts.term = "xterm-256color";
    terminal.facts.forced = method;
    terminal.colours = {256, false};

    for (auto _ : state) {
        // The terminal's side: reads everything, notes when the whole picture is in, and then
        // presses a key.
        std::atomic<Clock::rep> shownAt{0};
        std::thread reader([&] {
            std::string seen;
            bool answered = false;
            char buffer[65536];
            while (shownAt == 0) {
                pollfd fd{master, POLLIN, 0};
                if (poll(&fd, 1, 1000) <= 0) break;
                const ssize_t n = read(master, buffer, sizeof buffer);
                if (n <= 0) break;
                seen.append(buffer, static_cast<std::size_t>(n));
                if (!answered && seen.find("\x1b[c") != std::string::npos) {
                    answered = true;
                    [[maybe_unused]] const ssize_t w = write(master, "\x1b[?62;22c", 9);
                }
                // Nothing follows the picture until the key, so it is all in once the output ends with it.
                if (seen.size() >= bytes.size() && seen.compare(seen.size() - bytes.size(), bytes.size(), bytes) == 0) {
                    shownAt = Clock::now().time_since_epoch().count();
                    [[maybe_unused]] const ssize_t w = write(master, "k", 1);
                }
            }
        });
        const auto start = Clock::now();
        platform::ShowPictureUntilKey(terminal, picture, false);
        reader.join();
        if (shownAt == 0) {
            state.SkipWithError("the picture did not arrive");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::time_point(Clock::duration(shownAt.load())) - start).count());
        // What the leaving wrote is not the next picture's.
        pollfd fd{master, POLLIN, 0};
        char drain[4096];
        while (poll(&fd, 1, 5) > 0 && read(master, drain, sizeof drain) > 0) {
        }
    }
    state.counters["picture_bytes"] = static_cast<double>(bytes.size());
    close(master);
    close(slave);
}

using platform::PictureMethod;
BENCHMARK_CAPTURE(BM_PictureOnScreen, kitty_80x25, PictureMethod::Kitty, 80, 25)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PictureOnScreen, sixel_80x25, PictureMethod::Sixel, 80, 25)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PictureOnScreen, symbols_80x25, PictureMethod::Symbols, 80, 25)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PictureOnScreen, kitty_200x60, PictureMethod::Kitty, 200, 60)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PictureOnScreen, sixel_200x60, PictureMethod::Sixel, 200, 60)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PictureOnScreen, symbols_200x60, PictureMethod::Symbols, 200, 60)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
