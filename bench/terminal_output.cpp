// The real velmar in a pseudo-terminal, beside `dialog --menu` in the same kind of pseudo-terminal
// and run: bytes and writes for one highlight move in a menu, bytes for one typed character in a
// form field, bytes and CPU for a burst of 10,000 queued moves, bytes for a full repaint, and the
// time from start to the first full screen, with the start of a bare process beside it. Times
// include the trip through the pseudo-terminal and libvterm. dialog is measured where it is
// installed (Debian's package "dialog"); its benchmarks are skipped elsewhere.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pty_terminal.h"

namespace {

using velmar::e2e::PtyTerminal;
using velmar::e2e::TerminalOptions;

const std::string kTitle = "Velmar 2.4 - Main Menu";
const std::string kDown = "\x1bOB";
const std::string kUp = "\x1bOA";
constexpr const char* kDialog = "/usr/bin/dialog";
constexpr int kBurstMoves = 10000;

// The menu dialog shows: eight items like the main menu's.
TerminalOptions DialogMenu() {
    TerminalOptions o;
    o.args = {"--menu", "Velmar 2.4 - Main Menu", "20", "60", "8",
              "1", "Conservation of Linear Momentum", "2", "Speed/Velocity Calculations",
              "3", "Speeds from Damage", "4", "Time/Distance/Energy Calculations",
              "5", "Utilities", "6", "DOS Operations", "7", "About", "8", "QUIT"};
    return o;
}

bool HaveDialog(benchmark::State& state) {
    if (access(kDialog, X_OK) == 0) return true;
    state.SkipWithError("dialog is not installed (apt-get install dialog)");
    return false;
}

// From /proc: the write calls a process has made, and the CPU time it has used.
long long ProcField(pid_t pid, const char* file, const std::string& key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    std::string name;
    long long value = 0;
    if (key.empty()) {
        in >> value;  // schedstat: nanoseconds on a CPU first
        return value;
    }
    while (in >> name >> value)
        if (name == key) return value;
    return -1;
}
long long Writes(pid_t pid) { return ProcField(pid, "io", "syscw:"); }
double CpuSeconds(pid_t pid) { return static_cast<double>(ProcField(pid, "schedstat", "")) / 1e9; }

bool VelmarAtMainMenu(PtyTerminal& t) {
    const bool ok = t.waitUntil([&] { return t.text(29, 5, 22) == kTitle && t.glyph(22, 9) == U'\u25BA'; });
    t.settle(50);
    return ok;
}

bool DialogShown(PtyTerminal& t) { return t.screenDump().find("QUIT") != std::string::npos; }

// A program's first screen as it stands once its output has settled: the bytes it took and what
// the terminal then shows. Both programs are timed to this complete screen, not to the first
// text that marks it (velmar's title comes in the first part of its one write; dialog's last
// item comes before its buttons and shadow), with the same check in both: the byte count, then
// the screen once the count is reached.
struct FirstScreen {
    std::size_t bytes = 0;
    std::string screen;
};

std::optional<FirstScreen> SettledFirstScreen(const std::string& program, const TerminalOptions& options,
                                              const std::function<bool(PtyTerminal&)>& shown) {
    PtyTerminal t(program, options);
    if (!t.waitUntil([&] { return shown(t); })) return std::nullopt;
    t.settle(300);
    return FirstScreen{t.bytesReceived(), t.screenDump()};
}

// One start, from the fork to the settled first screen; the program's CPU up to it is added to
// cpuS. Nothing where the screen differs from the settled one.
std::optional<double> TimedStart(const std::string& program, const TerminalOptions& options, const FirstScreen& first,
                                 double& cpuS) {
    const auto start = std::chrono::steady_clock::now();
    std::optional<PtyTerminal> t(std::in_place, program, options);
    const bool shown = t->waitUntil([&] { return t->bytesReceived() >= first.bytes && t->screenDump() == first.screen; });
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    cpuS += CpuSeconds(t->pid());
    if (!shown) return std::nullopt;
    return ms;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void Startup(benchmark::State& state, const std::string& program, const TerminalOptions& options,
             const std::function<bool(PtyTerminal&)>& shown) {
    const std::optional<FirstScreen> first = SettledFirstScreen(program, options, shown);
    if (!first) {
        state.SkipWithError("no first screen");
        return;
    }
    // The mean of a run on a shared machine carries every time the scheduler looked away; the
    // median and the fastest start say more about the program.
    std::vector<double> wallMs;
    double programCpuS = 0;
    for (auto _ : state) {
        const auto ms = TimedStart(program, options, *first, programCpuS);  // without the kill and wait of the end
        if (!ms) state.SkipWithError("the first screen differs from the settled one");
        wallMs.push_back(ms.value_or(0));
        state.SetIterationTime(ms.value_or(0) / 1000);
    }
    if (!wallMs.empty()) {
        state.counters["median_ms"] = Median(wallMs);
        state.counters["fastest_ms"] = *std::min_element(wallMs.begin(), wallMs.end());
    }
    state.counters["program_cpu_ms"] = programCpuS * 1000 / static_cast<double>(std::max<std::size_t>(wallMs.size(), 1));
    state.counters["first_screen_bytes"] = static_cast<double>(first->bytes);
}

void BM_StartupToFirstScreen(benchmark::State& state) {
    Startup(state, VELMAR_BINARY, {}, VelmarAtMainMenu);
}

void BM_StartupDialogMenu(benchmark::State& state) {
    if (!HaveDialog(state)) return;
    Startup(state, kDialog, DialogMenu(), DialogShown);
}

// velmar and dialog started in turn, each iteration both (which goes first alternates), so that
// both meet the same load on a shared machine: the medians, and velmar's as a share of dialog's.
void BM_StartupBesideDialog(benchmark::State& state) {
    if (!HaveDialog(state)) return;
    const auto velmarFirst = SettledFirstScreen(VELMAR_BINARY, {}, VelmarAtMainMenu);
    const auto dialogFirst = SettledFirstScreen(kDialog, DialogMenu(), DialogShown);
    if (!velmarFirst || !dialogFirst) {
        state.SkipWithError("no first screen");
        return;
    }
    std::vector<double> velmarMs, dialogMs;
    double velmarCpuS = 0, dialogCpuS = 0;
    bool velmarNext = true;
    for (auto _ : state) {
        for (int turn = 0; turn < 2; ++turn, velmarNext = !velmarNext) {
            const auto ms = velmarNext ? TimedStart(VELMAR_BINARY, {}, *velmarFirst, velmarCpuS)
                                       : TimedStart(kDialog, DialogMenu(), *dialogFirst, dialogCpuS);
            if (!ms) state.SkipWithError("the first screen differs from the settled one");
            (velmarNext ? velmarMs : dialogMs).push_back(ms.value_or(0));
        }
        velmarNext = !velmarNext;
    }
    const double velmar = Median(velmarMs), dialog = Median(dialogMs);
    const auto starts = static_cast<double>(std::max<std::size_t>(velmarMs.size(), 1));
    state.counters["velmar_median_ms"] = velmar;
    state.counters["dialog_median_ms"] = dialog;
    state.counters["velmar_per_dialog"] = dialog > 0 ? velmar / dialog : 0;
    state.counters["velmar_cpu_ms"] = velmarCpuS * 1000 / starts;
    state.counters["dialog_cpu_ms"] = dialogCpuS * 1000 / starts;
}

// The cost of starting any process in the pseudo-terminal: one that prints a word and ends.
void BM_StartupBareProcess(benchmark::State& state) {
    TerminalOptions o;
    o.args = {"ready"};
    Startup(state, "/bin/echo", o, [](PtyTerminal& t) { return t.text(1, 1, 5) == "ready"; });
}

struct KeyCost {
    std::size_t bytes = 0;
    long long writes = 0;
};

// Sends a key, waits until done() shows it and the output has settled, and counts what came back.
template <typename Done>
KeyCost SendKey(benchmark::State& state, PtyTerminal& t, const std::string& key, Done done) {
    const std::size_t before = t.bytesReceived();
    const long long writesBefore = Writes(t.pid());
    t.send(key);
    if (!t.waitUntil(done)) state.SkipWithError("the screen did not change");
    state.PauseTiming();
    t.settle(20);
    state.ResumeTiming();
    return {t.bytesReceived() - before, Writes(t.pid()) - writesBefore};
}

void Report(benchmark::State& state, const KeyCost& total, int keysPerIteration, const char* bytesName) {
    const double keys = static_cast<double>(state.iterations()) * keysPerIteration;
    state.counters[bytesName] = static_cast<double>(total.bytes) / keys;
    state.counters["writes_per_key"] = static_cast<double>(total.writes) / keys;
}

void BM_HighlightMove(benchmark::State& state) {
    PtyTerminal t(VELMAR_BINARY);
    if (!VelmarAtMainMenu(t)) state.SkipWithError("no main menu");
    KeyCost total;
    int row = 9;
    for (auto _ : state) {
        row = row == 16 ? 9 : row + 1;
        const KeyCost c = SendKey(state, t, kDown, [&] { return t.glyph(22, row) == U'\u25BA'; });
        total.bytes += c.bytes;
        total.writes += c.writes;
    }
    Report(state, total, 1, "bytes_per_move");
}

void BM_HighlightMoveDialogMenu(benchmark::State& state) {
    if (!HaveDialog(state)) return;
    PtyTerminal t(kDialog, DialogMenu());
    if (!t.waitUntil([&] { return DialogShown(t); })) state.SkipWithError("no menu");
    t.settle(50);
    KeyCost total;
    int item = 1;
    bool down = true;
    for (auto _ : state) {
        // Down to the last item, then up to the first: every key moves the highlight.
        if (item == 8) down = false;
        if (item == 1) down = true;
        item += down ? 1 : -1;
        const std::size_t before = t.bytesReceived();
        const KeyCost c = SendKey(state, t, down ? kDown : kUp, [&] { return t.bytesReceived() > before; });
        total.bytes += c.bytes;
        total.writes += c.writes;
    }
    Report(state, total, 1, "bytes_per_move");
}

void BM_TypedCharacterInAFormField(benchmark::State& state) {
    PtyTerminal t(VELMAR_BINARY);
    if (!VelmarAtMainMenu(t)) state.SkipWithError("no main menu");
    t.send(kDown + "\r");  // the speed submenu
    t.waitUntil([&] { return t.screenDump().find("Speed to Slide to Stop") != std::string::npos; });
    t.settle(50);
    t.send("\r");  // its first screen's form
    if (!t.waitUntil([&] { return t.screenDump().find("PRESS F10 TO END INPUT") != std::string::npos; }))
        state.SkipWithError("no form");
    t.settle(50);
    const std::string empty = t.text(44, 3, 12);
    KeyCost total;
    for (auto _ : state) {
        for (const char* key : {"1", "\x7f"}) {
            const bool typed = key[0] == '1';
            const KeyCost c = SendKey(state, t, key, [&] { return (t.text(44, 3, 12) != empty) == typed; });
            total.bytes += c.bytes;
            total.writes += c.writes;
        }
    }
    Report(state, total, 2, "bytes_per_key");
}

// 10,000 moves sent at once, as a held key or a slow link catching up delivers them: Down to the
// last item and Up to the first, over and over, so that each key moves the highlight in both
// programs; the burst ends four items down.
std::string Burst() {
    std::string keys;
    for (int i = 0; i < kBurstMoves; ++i) keys += (i % 14) < 7 ? kDown : kUp;
    return keys;
}

void RunBurst(benchmark::State& state, PtyTerminal& t, const std::function<bool()>& done) {
    const std::string keys = Burst();
    std::size_t bytes = 0;
    double cpu = 0;
    for (auto _ : state) {
        const std::size_t before = t.bytesReceived();
        const double cpuBefore = CpuSeconds(t.pid());
        t.send(keys);
        if (!t.waitUntil(done, 60000)) state.SkipWithError("the burst did not end where it should");
        t.settle(200, 60000);
        bytes += t.bytesReceived() - before;
        cpu += CpuSeconds(t.pid()) - cpuBefore;
        state.PauseTiming();
        t.send(kUp + kUp + kUp + kUp);  // back to the first item
        t.settle(200);
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bytes_per_burst"] = static_cast<double>(bytes) / n;
    state.counters["cpu_s_per_burst"] = cpu / n;
}

void BM_Burst10000Moves(benchmark::State& state) {
    PtyTerminal t(VELMAR_BINARY);
    if (!VelmarAtMainMenu(t)) state.SkipWithError("no main menu");
    RunBurst(state, t, [&] { return t.glyph(22, 13) == U'\u25BA'; });
}

void BM_Burst10000MovesDialogMenu(benchmark::State& state) {
    if (!HaveDialog(state)) return;
    PtyTerminal t(kDialog, DialogMenu());
    if (!t.waitUntil([&] { return DialogShown(t); })) state.SkipWithError("no menu");
    t.settle(50);
    RunBurst(state, t, [] { return true; });
}

void BM_FullRepaint(benchmark::State& state) {
    PtyTerminal t(VELMAR_BINARY);
    if (!VelmarAtMainMenu(t)) state.SkipWithError("no main menu");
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

BENCHMARK(BM_StartupToFirstScreen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(60);
BENCHMARK(BM_StartupDialogMenu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(60);
BENCHMARK(BM_StartupBareProcess)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(60);
BENCHMARK(BM_StartupBesideDialog)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_HighlightMove)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_HighlightMoveDialogMenu)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_TypedCharacterInAFormField)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Burst10000Moves)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Burst10000MovesDialogMenu)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
