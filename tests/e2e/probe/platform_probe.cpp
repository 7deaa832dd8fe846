// A small program that drives the terminal platform directly, for the end-to-end tests of the
// terminal layer: it shows known cells and reports the keys it receives on its screen.
//
//   platform_probe cells [start end]  every CP437 code on rows 1-4 (64 a row) in light grey on
//                                     black; on rows 6-21 the 256 attributes, 'X' at column
//                                     1 + fg * 2, row 6 + bg; the cursor at column 10, row 23
//                                     with scan lines start-end (default 6-7); a key ends it
//   platform_probe keys               row 1 "keys:", then each key as its decimal code
//                                     followed by 'x' for extended keys and a blank; Ctrl-L starts
//                                     the line again; Ctrl-X ends
//   platform_probe tones              two bursts of ten tones 50 ms apart, 300 ms between the
//                                     bursts, as SlideInText sounds them; then "tones done" on
//                                     row 2, and as keys
//   platform_probe picture            a test picture (a white frame round the edge, its two
//                                     diagonals, a filled block at the top left) until a key;
//                                     then "picture done" on row 2, and as keys, the ending
//                                     key first

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/terminal_platform.h"
#include "platform/fatal.h"

using velmar::platform::Cell;
using velmar::platform::CursorShape;
using velmar::platform::ScreenImage;

namespace {

struct Screen {
    std::array<Cell, 80 * 25> cells{};
    ScreenImage image() { return ScreenImage{cells.data(), 80, 25, col, row, shape}; }
    void write(int c, int r, const std::string& text, std::uint8_t attr = 0x07) {
        for (char ch : text) {
            if (c > 80) { c = 1; ++r; }
            if (r > 25) return;
            cells[static_cast<std::size_t>((r - 1) * 80 + c - 1)] = Cell{static_cast<std::uint8_t>(ch), attr};
            ++c;
        }
    }
    int col = 1, row = 1;
    CursorShape shape;
};

int ShowKeys(velmar::platform::TerminalPlatform& platform, Screen& screen) {
    std::string line = "keys: ";
    for (;;) {
        screen.write(1, 1, line);
        screen.col = static_cast<int>(line.size() % 80) + 1;
        screen.row = static_cast<int>(line.size() / 80) + 1;
        platform.present(screen.image());
        platform.waitForKey(-1);
        while (auto key = platform.takeKey()) {
            if (key->code == 24 && !key->extended) return 0;
            if (key->code == 12 && !key->extended) {
                line = "keys: ";
                screen.cells.fill(Cell{});
                continue;
            }
            line += std::to_string(key->code) + (key->extended ? "x " : " ");
        }
    }
}

// White on black: the frame round the edge, both diagonals, a 40 x 30 block at the top left.
velmar::graphics::Raster TestPicture() {
    velmar::graphics::Raster r;
    auto set = [&](int x, int y) { r.pixels[static_cast<std::size_t>(y * r.width + x)] = 15; };
    for (int x = 0; x < r.width; ++x) {
        set(x, 0);
        set(x, r.height - 1);
        set(x, x * (r.height - 1) / (r.width - 1));
        set(x, (r.height - 1) - x * (r.height - 1) / (r.width - 1));
    }
    for (int y = 0; y < r.height; ++y) {
        set(0, y);
        set(r.width - 1, y);
    }
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) set(x, y);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "keys";
    try {
        velmar::platform::TerminalPlatform platform;
        Screen screen;
        if (mode == "cells") {
            for (int code = 0; code < 256; ++code)
                screen.cells[static_cast<std::size_t>((code / 64) * 80 + code % 64)] = Cell{static_cast<std::uint8_t>(code), 0x07};
            for (int attr = 0; attr < 256; ++attr)
                screen.write(1 + (attr & 15) * 2, 6 + (attr >> 4), "X", static_cast<std::uint8_t>(attr));
            screen.write(1, 23, platform.colourDisplay() ? "colour" : "monochrome");
            screen.write(20, 23, platform.mousePresent() ? "mouse" : "no mouse");
            screen.col = 10;
            screen.row = 23;
            if (argc > 3) screen.shape = CursorShape{std::atoi(argv[2]), std::atoi(argv[3])};
            platform.present(screen.image());
            platform.waitForKey(-1);
            platform.finish();
            return 0;
        }
        if (mode == "tones") {
            for (int burst = 0; burst < 2; ++burst) {
                for (int i = 0; i < 10; ++i) {
                    platform.tone(500, 20);
                    platform.sleep(50);
                }
                platform.sleep(300);
            }
            screen.write(1, 2, "tones done");
            return ShowKeys(platform, screen);
        }
        if (mode == "picture") {
            screen.write(1, 2, "picture next");
            platform.present(screen.image());
            platform.showPicture(TestPicture());
            screen.write(1, 2, "picture done");
            return ShowKeys(platform, screen);
        }
        const int code = ShowKeys(platform, screen);
        platform.finish();
        return code;
    } catch (const velmar::FatalExit& stop) {
        std::fprintf(stderr, "%s\n", stop.what());
        return stop.exitCode();
    }
}
