// `velmar report` on the largest records it takes (64 MB) of the contents that cost most: lines
// that fit no block, lines without CR LF, one line of the whole size, calculation blocks alone (a
// smaller record, and the full size with --benchmark_filter=Blocks64) and every kind of block in
// turn. The peak resident memory of the process so far is a counter.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "damage/worked_cases.h"
#include "report/report_file.h"
#include "support/temp_dir.h"

namespace {

using namespace velmar;

constexpr std::size_t kMaxRecord = 64 * 1024 * 1024;

const std::string kHeader = "Summary of Session: \r\n" + std::string(49, '=') + " \r\n";
const std::string kCalc =
    "Program: Speed to Slide to Stop\r\nFormula Used: 5.5 \xFB" "distance x friction x braking\r\n"
    "              ***\r\nSubstituting: 5.5 \xFB" "100.00 x 0.70 x 1.00\r\nResults:      46.02 MPH\r\n" +
    std::string(48, '=') + " \r\n";

const std::string kRule = std::string(48, '=') + " \r\n";
const std::string kDecel =
    "Initial:  30.00 MPH 44.00 fps\r\nFinal:    0.00 MPH 0.00 fps\r\nBraking   \r\nTime:     2.00 seconds\r\n"
    "Distance: 43.00 feet\r\nTotal\r\nTime:     3.50 seconds\r\nTotal\r\nDistance: 109.00 feet\r\n \r\n"
    "Drag Factor Used: 0.70\r\nReaction Time:    1.50\r\n" + kRule;
const std::string kStudy = "Study: Speed to Slide to Stop\r\nF: 0.65..0.75\r\nMean: 46.01 MPH\r\n" + kRule;

std::string Repeated(const std::string& unit, std::size_t bytes) {
    std::string text;
    text.reserve(bytes);
    while (text.size() + unit.size() <= bytes) text += unit;
    return text;
}

void Report(benchmark::State& state, const std::string& record) {
    test::TempFolder folder;
    const std::string path = (folder.path / "record.txt").string();
    std::ofstream(path, std::ios::binary) << record;
    const std::string pdf = (folder.path / "record.pdf").string();
    for (auto _ : state) {
        std::string failure;
        bool namesInput = false;
        if (report::WriteReport({path, path, pdf, pdf}, &failure, &namesInput) != 0) state.SkipWithError(failure.c_str());
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["record_mb"] = static_cast<double>(record.size()) / (1024 * 1024);
    state.counters["pdf_kb"] = static_cast<double>(std::filesystem::file_size(pdf)) / 1024;
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

void BM_ReportEmptyLines64MB(benchmark::State& state) { Report(state, std::string(kMaxRecord, '\n')); }
BENCHMARK(BM_ReportEmptyLines64MB)->Unit(benchmark::kSecond)->Iterations(1);

void BM_ReportForeignAndBareLf64MB(benchmark::State& state) { Report(state, Repeated("x\r\n\n", kMaxRecord)); }
BENCHMARK(BM_ReportForeignAndBareLf64MB)->Unit(benchmark::kSecond)->Iterations(1);

void BM_ReportOneLine64MB(benchmark::State& state) {
    Report(state, kHeader + std::string(kMaxRecord - kHeader.size() - 2, 'q') + "\r\n");
}
BENCHMARK(BM_ReportOneLine64MB)->Unit(benchmark::kSecond)->Iterations(1);

void BM_ReportBlocks4MB(benchmark::State& state) { Report(state, kHeader + Repeated(kCalc, 4 * 1024 * 1024)); }
BENCHMARK(BM_ReportBlocks4MB)->Unit(benchmark::kSecond)->Iterations(1);

void BM_ReportBlocks64MB(benchmark::State& state) { Report(state, kHeader + Repeated(kCalc, kMaxRecord - kHeader.size())); }
BENCHMARK(BM_ReportBlocks64MB)->Unit(benchmark::kSecond)->Iterations(1);

// Every kind of block in turn, the damage blocks without their case files.
void BM_ReportEveryKindOfBlock64MB(benchmark::State& state) {
    const std::string blocks = kCalc + kDecel + kStudy + damage::test_cases::kTwoVehicleBlock;
    Report(state, kHeader + Repeated(blocks, kMaxRecord - kHeader.size()));
}
BENCHMARK(BM_ReportEveryKindOfBlock64MB)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
