// The command line's ranges: one calculation with its result's lowest and highest value over
// the grid of the ranges given, through RunCommandLine as `velmar calc` runs it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace {

// Each iteration passes the whole command again, so the time covers reading the arguments, working
// the result out and writing it to memory, with no process to start. args begins with the
// subcommand, without a program name.
void Run(benchmark::State& state, const std::vector<std::string>& args) {
    for (auto _ : state) {
        // New streams for each pass keep the output from piling up over the iterations, and err
        // holds this pass's message alone.
        std::ostringstream out, err;
        if (velmar::cli::RunCommandLine(args, out, err) != 0) state.SkipWithError(err.str().c_str());
        // Taking the text as a used value keeps the compiler from dropping the work that made it.
        benchmark::DoNotOptimize(out.str());
    }
}

void BM_PlainNoRange(benchmark::State& state) { Run(state, {"calc", "speed-to-slide-to-stop", "D=120", "F=0.7"}); }
BENCHMARK(BM_PlainNoRange)->Unit(benchmark::kMicrosecond);

void BM_PlainOneRange(benchmark::State& state) {
    // B is left out as in the plain run, and F spans 0.05 either side of that run's 0.7, so the
    // two differ by the range alone.
    Run(state, {"calc", "speed-to-slide-to-stop", "D=120", "F=0.65..0.75"});
}
BENCHMARK(BM_PlainOneRange)->Unit(benchmark::kMillisecond);

void BM_PlainThreeRanges(benchmark::State& state) {
    Run(state, {"calc", "speed-to-slide-to-stop", "D=100..144", "F=0.6..0.8", "B=0.5..1"});
}
BENCHMARK(BM_PlainThreeRanges)->Unit(benchmark::kMillisecond);

void BM_DecelerateTwoRanges(benchmark::State& state) {
    Run(state, {"calc", "time-and-distance-to-decelerate", "Vi=45..55", "F=0.6..0.8"});
}
BENCHMARK(BM_DecelerateTwoRanges)->Unit(benchmark::kMillisecond);

void BM_MomentumSevenRanges(benchmark::State& state) {
    // The grid is the product of the ranges' points: even three points each make 3^7 = 2,187
    // evaluations.
    Run(state, {"calc", "conservation-of-momentum-oblique", "s1=20..30", "W1=2900..3100", "b1=15..25", "s2=10..20",
                "W2=3400..3600", "a=55..65", "b2=35..45"});
}
BENCHMARK(BM_MomentumSevenRanges)->Unit(benchmark::kMillisecond);

void RunCase(benchmark::State& state, const std::string& text) {
    const std::string file = "velmar-bench-case.txt";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // Run starts.
    std::ofstream(file) << text;
    Run(state, {"damage", file});
    // The file has to outlast the whole loop, since each iteration is given only its name.
    std::remove(file.c_str());
}

void BM_DamageTwoRanges(benchmark::State& state) {
    RunCase(state, "vehicle1.weight = 2900..3100\nvehicle1.cdc = 12FDEW2\nvehicle1.pdof = -30..-10\n"
                   "vehicle1.stiffness = 3\nvehicle1.crash-l = 60\nvehicle1.c1 = 10\nvehicle1.c2 = 12\n"
                   "vehicle1.c3 = 14\nvehicle1.c4 = 12\nvehicle1.c5 = 10\nvehicle1.c6 = 8\n"
                   "vehicle2.weight = 3500\nvehicle2.cdc = 03RPEW2\nvehicle2.pdof = 90\n"
                   "vehicle2.stiffness = 3\nvehicle2.crash-l = 72\nvehicle2.c1 = 5\nvehicle2.c2 = 8\n"
                   "vehicle2.c3 = 10\nvehicle2.c4 = 8\nvehicle2.c5 = 5\nvehicle2.c6 = 2\n");
}
BENCHMARK(BM_DamageTwoRanges)->Unit(benchmark::kMillisecond);

// Every key of a case file that takes a range given as one: 26 ranged inputs, whose grid of three
// points each would be 2.5e12 points; the sample keeps to the 50,000-point limit.
void BM_DamageEveryKeyRanged(benchmark::State& state) {
    std::string text = "vehicle1.cdc = 12FDEW2\nvehicle2.cdc = 03RPEW2\nvehicle1.stiffness = 3\nvehicle2.stiffness = 3\n";
    // Two vehicles by 13 keys give the 26 ranges, one line each; 3^26 is about 2.5e12.
    for (const char* vehicle : {"vehicle1.", "vehicle2."})
        for (const char* key : {"weight = 2900..3100", "pdof = -5..5", "crash-l = 50..70", "c1 = 5..10", "c2 = 5..10",
                                "c3 = 5..10", "c4 = 5..10", "c5 = 5..10", "c6 = 5..10", "d = -1..1", "a = 300..320",
                                "b = 50..60", "g = 800..900"})
            text += std::string(vehicle) + key + "\n";
    RunCase(state, text);
}
BENCHMARK(BM_DamageEveryKeyRanged)->Unit(benchmark::kMillisecond);

}  // namespace
