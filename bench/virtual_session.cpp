// Velmar on the virtual platform: keys handled per second through a long scripted session, and
// the peak memory of a run with 10 and with 10,000 passes of "Speed to Slide to Stop".
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "app/app.h"
#include "support/virtual_platform.h"

namespace {

using velmar::test::VirtualPlatform;

// A script that never runs dry until its source says so, so that a long session need not be
// held in memory at once.
class EndlessScript : public VirtualPlatform {
public:
    explicit EndlessScript(std::function<std::string()> more) : more_(std::move(more)) {}
    bool waitForKey(int timeoutMs) override {
        if (scriptDone()) type(more_());
        return VirtualPlatform::waitForKey(timeoutMs);
    }
    std::optional<velmar::platform::Key> takeKey() override {
        auto key = VirtualPlatform::takeKey();
        if (key) ++keys;
        return key;
    }
    long keys = 0;

private:
    std::function<std::string()> more_;
};

// Menu moves, a help window, and one pass of the model screen from the main menu and back.
const std::string kSessionBlock =
    "Down Down Down Down Down Down Down Up Up Up Up Up Up Up F1 Space "
    "\"S\" Enter \"100\" Enter \"0.7\" F10 \"N\"";

void BM_KeysPerSecond(benchmark::State& state) {
    const int blocks = static_cast<int>(state.range(0));
    long keys = 0;
    for (auto _ : state) {
        int left = blocks;
        EndlessScript vp([&] { return left-- > 0 ? kSessionBlock : std::string("\"q\""); });
        velmar::app::RunVelmar(vp);
        keys += vp.keys;
    }
    state.counters["keys_per_second"] = benchmark::Counter(static_cast<double>(keys), benchmark::Counter::kIsRate);
}

// Runs the passes in a child process and reports its peak resident size.
long PeakKbAfterPasses(int passes) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        int left = passes;
        bool first = true;
        EndlessScript vp([&]() -> std::string {
            if (first) {
                first = false;
                return "\"S\" Enter \"100\" Enter \"0.7\" F10";
            }
            return --left > 0 ? "\"Y\" F10" : "\"N\" \"q\"";
        });
        velmar::app::RunVelmar(vp);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const long peak = usage.ru_maxrss;
        [[maybe_unused]] ssize_t n = write(fds[1], &peak, sizeof peak);
        _exit(0);
    }
    close(fds[1]);
    long peak = -1;
    if (read(fds[0], &peak, sizeof peak) != static_cast<ssize_t>(sizeof peak)) peak = -1;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return peak;
}

void BM_PeakMemoryModelScreen(benchmark::State& state) {
    long peak = 0;
    for (auto _ : state) peak = PeakKbAfterPasses(static_cast<int>(state.range(0)));
    if (peak < 0) state.SkipWithError("the child failed");
    state.counters["peak_rss_kB"] = static_cast<double>(peak);
}

BENCHMARK(BM_KeysPerSecond)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemoryModelScreen)->Arg(10)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
