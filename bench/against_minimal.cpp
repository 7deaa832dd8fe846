// Velmar beside the least programs that do the same work, run one after the other as processes
// in the same benchmark so that their figures come from the same moment of the machine:
// total processor time (user and system, every thread), wall time and peak resident memory of
// each, from wait4. A report of a 1,000-block session record runs beside bench/minimal/
// minimal_report setting the same text (the report's own, as pdftotext reads it back) with pango
// and cairo; a 100-block case record with its pictures beside the same record without them. A
// study runs Velmar on every processor it may use and on one (--threads 1)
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
#include <filesystem>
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

void SetCounters(benchmark::State& state, const Run& velmar, const Run& minimal) {
    state.counters["velmar_cpu_ms"] = velmar.cpuMs;
    state.counters["velmar_wall_ms"] = velmar.wallMs;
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
    SetCounters(state, bestVelmar, bestMinimal);
    state.counters["velmar_1core_wall_ms"] = bestOne.wallMs;
    state.SetLabel(row.minimal);
}
BENCHMARK(BM_StudyAgainstMinimal)
    ->ArgsProduct({{0, 1, 2}, {100000, 1000000, 10000000}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The records a report is timed on, made once in a folder of their own by velmar itself: a
// session record of 1,000 blocks (four calculations in turn) and a case record of 100 blocks
// with their .case files and pictures.
struct Records {
    std::filesystem::path folder, session, cases;

    Records() {
        char name[] = "/tmp/velmar-bench-records-XXXXXX";
        folder = mkdtemp(name);
        session = folder / "session.txt";
        cases = folder / "cases.txt";
        for (int i = 0; i < 250; ++i) {
            const std::string v = std::to_string(i);
            for (const std::vector<std::string>& calc : std::vector<std::vector<std::string>>{
                     {"speed-to-slide-to-stop", "D=" + std::to_string(100 + i), "F=0.7", "B=1"},
                     {"conservation-of-momentum-90-degrees", "s1=30", "W1=3200", "b1=10", "s2=25", "W2=2800",
                      "b2=" + std::to_string(80 + i % 20)},
                     {"time-and-distance-to-decelerate", "Vi=50", "Vf=10", "Tr=1", "F=0." + std::to_string(5 + i % 4)},
                     {"full-size", "N=4", "C1=10", "C2=12", "C3=" + std::to_string(10 + i % 5), "C4=11"}}) {
                std::vector<std::string> args{VELMAR_BINARY, "calc"};
                args.insert(args.end(), calc.begin(), calc.end());
                args.insert(args.end(), {"--record", session.string()});
                RunProgram(args);
            }
        }
        for (int i = 1; i <= 100; ++i) {
            // The picture is written after the block's .case, as the damage module saves them.
            const std::filesystem::path drawn = folder / "drawn.png";
            RunProgram({VELMAR_BINARY, "damage", BENCH_PLAIN_CASE, "--record", cases.string(), "--png", drawn.string()});
            const std::filesystem::path picture = folder / ("cases-" + std::to_string(i) + ".png");
            std::filesystem::rename(drawn, picture);
            std::filesystem::last_write_time(picture, std::filesystem::file_time_type::clock::now());
        }
    }
    ~Records() { std::filesystem::remove_all(folder); }
};

const Records& TheRecords() {
    static const Records records;
    return records;
}


// velmar report of the 1,000-block session record beside the minimal program setting its text.
void BM_SessionReportAgainstMinimal(benchmark::State& state) {
    const Records& records = TheRecords();
    const std::string pdf = (records.folder / "session.pdf").string(), text = (records.folder / "session.text").string();
    Run bestVelmar, bestMinimal;
    bool first = true;
    for (auto _ : state) {
        const Run v = RunProgram({VELMAR_BINARY, "report", records.session.string(), "-o", pdf});
        if (first) RunProgram({"/usr/bin/pdftotext", pdf, text});
        const Run m = RunProgram({MINIMAL_REPORT, text, (records.folder / "minimal.pdf").string()});
        Least(bestVelmar, v, first);
        Least(bestMinimal, m, first);
        first = false;
    }
    SetCounters(state, bestVelmar, bestMinimal);
}
BENCHMARK(BM_SessionReportAgainstMinimal)->Iterations(3)->Unit(benchmark::kMillisecond);

// velmar report of the 100-block case record with its pictures beside the same record without
// them (its text, the tables and the figures drawn to scale alone).
void BM_CaseReportAgainstTextOnly(benchmark::State& state) {
    const Records& records = TheRecords();
    const std::string pdf = (records.folder / "cases.pdf").string();
    const std::filesystem::path aside = records.folder / "aside";
    Run bestPictures, bestText;
    bool first = true;
    for (auto _ : state) {
        const Run withPictures = RunProgram({VELMAR_BINARY, "report", records.cases.string(), "-o", pdf});
        std::filesystem::create_directory(aside);
        for (int i = 1; i <= 100; ++i) {
            const std::string name = "cases-" + std::to_string(i) + ".png";
            std::filesystem::rename(records.folder / name, aside / name);
        }
        const Run textOnly = RunProgram({VELMAR_BINARY, "report", records.cases.string(), "-o", pdf});
        for (int i = 1; i <= 100; ++i) {
            const std::string name = "cases-" + std::to_string(i) + ".png";
            std::filesystem::rename(aside / name, records.folder / name);
        }
        Least(bestPictures, withPictures, first);
        Least(bestText, textOnly, first);
        first = false;
    }
    SetCounters(state, bestPictures, bestText);
}
BENCHMARK(BM_CaseReportAgainstTextOnly)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
