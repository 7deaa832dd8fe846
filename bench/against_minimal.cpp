// Velmar beside the least programs that do the same work, run one after the other as processes
// in the same benchmark so that their figures come from the same moment of the machine:
// total processor time (user and system, every thread), wall time and peak resident memory of
// each, from wait4. A study runs Velmar on every processor it may use and on one (--threads 1)
// against bench/minimal/minimal_study on one; its median and interval must be the minimal
// program's to the last digit, or the benchmark fails. docs/performance.md keeps the table.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace {

struct Run {
    double cpuMs = 0, wallMs = 0, peakMb = 0;
    std::string out;
};

// Runs the program with its standard output into a file, which comes back in out.
Run RunProgram(const std::vector<std::string>& args) {
    char path[] = "/tmp/velmar-bench-XXXXXX";
    const int fd = mkstemp(path);
    close(fd);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, path, O_WRONLY | O_TRUNC, 0600);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    Run run;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) return run;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    run.cpuMs = (static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                 static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3);
    run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024;
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    run.out = text.str();
    unlink(path);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) run.out.clear();
    return run;
}

// The least of each figure over the runs: the run the machine disturbed least.
void Least(Run& best, const Run& run, bool first) {
    if (first) {
        best = run;
        return;
    }
    best.cpuMs = std::min(best.cpuMs, run.cpuMs);
    best.wallMs = std::min(best.wallMs, run.wallMs);
    best.peakMb = std::min(best.peakMb, run.peakMb);
}

struct StudyRow {
    const char* minimal;
    std::vector<std::string> velmar;  // after the binary
};

const StudyRow kStudies[] = {
    {"slide", {"calc", "speed-to-slide-to-stop", "D=120+-5", "F=0.7+-0.05", "B=0.9+-0.01"}},
    {"momentum",
     {"calc", "conservation-of-momentum-90-degrees", "s1=30+-2", "W1=3200+-100", "b1=10+-3", "s2=25+-2", "W2=2800+-100",
      "b2=90+-3"}},
    {"damage", {"damage", BENCH_CASE}},
};

// The median and interval of each result as the minimal program prints them.
std::string FiguresOfVelmar(const std::string& json) {
    const nlohmann::ordered_json study = nlohmann::ordered_json::parse(json).at("study");
    std::string text;
    const auto add = [&text](const nlohmann::ordered_json& r) {
        char line[128];
        std::snprintf(line, sizeof line, "%.17g %.17g %.17g\n", r.at("median").get<double>(),
                      r.at("interval").at("low").get<double>(), r.at("interval").at("high").get<double>());
        text += line;
    };
    if (study.contains("median")) add(study);
    else
        for (const auto& r : study) add(r);
    return text;
}
std::string FiguresOfMinimal(const std::string& out) {
    std::istringstream in(out);
    std::string text, line;
    while (std::getline(in, line)) text += line.substr(0, line.rfind(' ')) + "\n";
    return text;
}

void SetCounters(benchmark::State& state, const Run& velmar, const Run& one, const Run& minimal) {
    state.counters["velmar_cpu_ms"] = velmar.cpuMs;
    state.counters["velmar_wall_ms"] = velmar.wallMs;
    state.counters["velmar_1core_wall_ms"] = one.wallMs;
    state.counters["velmar_MB"] = velmar.peakMb;
    state.counters["minimal_cpu_ms"] = minimal.cpuMs;
    state.counters["minimal_wall_ms"] = minimal.wallMs;
    state.counters["minimal_MB"] = minimal.peakMb;
    state.counters["cpu_ratio"] = velmar.cpuMs / minimal.cpuMs;
    state.counters["wall_ratio"] = velmar.wallMs / minimal.wallMs;
}

// Args: the study (0 slide to stop, 1 momentum, 2 the damage case) and the samples.
void BM_StudyAgainstMinimal(benchmark::State& state) {
    const StudyRow& row = kStudies[state.range(0)];
    const std::string samples = std::to_string(state.range(1));
    std::vector<std::string> velmar{VELMAR_BINARY};
    velmar.insert(velmar.end(), row.velmar.begin(), row.velmar.end());
    velmar.insert(velmar.end(), {"--samples", samples, "--json"});
    std::vector<std::string> one = velmar;
    one.insert(one.end(), {"--threads", "1"});
    Run bestVelmar, bestOne, bestMinimal;
    bool first = true;
    for (auto _ : state) {
        const Run v = RunProgram(velmar), o = RunProgram(one), m = RunProgram({MINIMAL_STUDY, row.minimal, samples});
        if (v.out.empty() || o.out.empty() || m.out.empty()) return state.SkipWithError("a program failed");
        if (FiguresOfVelmar(v.out) != FiguresOfMinimal(m.out) || o.out != v.out)
            return state.SkipWithError("Velmar's figures are not the minimal program's");
        Least(bestVelmar, v, first);
        Least(bestOne, o, first);
        Least(bestMinimal, m, first);
        first = false;
    }
    SetCounters(state, bestVelmar, bestOne, bestMinimal);
    state.SetLabel(row.minimal);
}
BENCHMARK(BM_StudyAgainstMinimal)
    ->ArgsProduct({{0, 1, 2}, {100000, 1000000, 10000000}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
