// The real velmar in a pseudo-terminal: bytes it sends for one highlight move in the main menu,
// one typed character in a form field and a full repaint, and the time from start to the first
// screen. Times include the trip through the pseudo-terminal and libvterm.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "pty_terminal.h"

namespace {

using velmar::e2e::PtyTerminal;

const std::string kTitle = "Velmar 2.4 - Main Menu";

bool AtMainMenu(PtyTerminal& t) {
    const bool ok = t.waitUntil([&] { return t.text(29, 5, 22) == kTitle && t.glyph(22, 9) == U'\u25BA'; });
    t.settle(50);
    return ok;
}

void BM_StartupToFirstScreen(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<PtyTerminal> t(std::in_place, VELMAR_BINARY);
        if (!t->waitUntil([&] { return t->text(29, 5, 22) == kTitle; })) state.SkipWithError("no main menu");
        state.PauseTiming();  // not the kill and wait of the end
        t.reset();
        state.ResumeTiming();
    }
}

// Sends a key, waits until done() shows it, and counts the bytes that came back.
template <typename Done>
std::size_t KeyBytes(benchmark::State& state, PtyTerminal& t, const std::string& key, Done done) {
    const std::size_t before = t.bytesReceived();
    t.send(key);
    if (!t.waitUntil(done)) state.SkipWithError("the screen did not change");
    state.PauseTiming();
    t.settle(20);
    state.ResumeTiming();
    return t.bytesReceived() - before;
}

void BM_HighlightMove(benchmark::State& state) {
    PtyTerminal t(VELMAR_BINARY);
    if (!AtMainMenu(t)) state.SkipWithError("no main menu");
    std::size_t bytes = 0;
    int row = 9;
    for (auto _ : state) {
        row = row == 16 ? 9 : row + 1;
        bytes += KeyBytes(state, t, "\x1bOB", [&] { return t.glyph(22, row) == U'\u25BA'; });
    }
    state.counters["bytes_per_move"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}

void BM_TypedCharacterInAFormField(benchmark::State& state) {
    PtyTerminal t(VELMAR_BINARY);
    if (!AtMainMenu(t)) state.SkipWithError("no main menu");
    t.send("\x1bOB\r");  // the speed submenu
    t.waitUntil([&] { return t.screenDump().find("Speed to Slide to Stop") != std::string::npos; });
    t.settle(50);
    t.send("\r");  // its first screen's form
    if (!t.waitUntil([&] { return t.screenDump().find("PRESS F10 TO END INPUT") != std::string::npos; }))
        state.SkipWithError("no form");
    t.settle(50);
    const std::string empty = t.text(44, 3, 12);
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes += KeyBytes(state, t, "1", [&] { return t.text(44, 3, 12) != empty; });
        bytes += KeyBytes(state, t, "\x7f", [&] { return t.text(44, 3, 12) == empty; });
    }
    state.counters["bytes_per_key"] = static_cast<double>(bytes) / static_cast<double>(2 * state.iterations());
}

void BM_FullRepaint(benchmark::State& state) {
    PtyTerminal t(VELMAR_BINARY);
    if (!AtMainMenu(t)) state.SkipWithError("no main menu");
    std::size_t bytes = 0;
    bool wide = false;
    for (auto _ : state) {
        // A resize makes the terminal forget its contents, so everything is sent again.
        wide = !wide;
        const std::size_t before = t.bytesReceived();
        t.resize(wide ? 81 : 80, 25);
        t.waitUntil([&] { return t.bytesReceived() > before && t.text(29, 5, 22) == kTitle; });
        t.settle(30);
        bytes += t.bytesReceived() - before;
    }
    state.counters["bytes_per_repaint"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_StartupToFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_HighlightMove)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_TypedCharacterInAFormField)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
