// The damage picture: drawing a case, its PCL raster job and its PNG.
#include <benchmark/benchmark.h>

#include "damage/case_picture.h"
#include "graphics/pcl_job.h"
#include "graphics/png.h"
#include "support/picture_cases.h"

namespace {

using namespace velmar;

// The drawing is timed on its own here, while the PCL and PNG benchmarks draw the same case once
// before their loops and so time only the encoding of a finished raster.
damage::DamageCase TwoVehicles() { return test::TwoVehicleCase(); }

void BM_DrawCase(benchmark::State& state) {
    const damage::DamageCase c = TwoVehicles();
    for (auto _ : state) benchmark::DoNotOptimize(damage::DrawCase(c));
}
BENCHMARK(BM_DrawCase)->Unit(benchmark::kMicrosecond);

void BM_PclRasterJob(benchmark::State& state) {
    const graphics::Raster picture = damage::DrawCase(TwoVehicles());
    // Overwritten on each pass, so the counter gives the size of one job, not a sum over the
    // iterations.
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string job = graphics::PclRasterJob(picture);
        bytes = job.size();
        benchmark::DoNotOptimize(job.data());
    }
    state.counters["job_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PclRasterJob)->Unit(benchmark::kMicrosecond);

void BM_EncodePng(benchmark::State& state) {
    const graphics::Raster picture = damage::DrawCase(TwoVehicles());
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string png = graphics::EncodePng(picture);
        bytes = png.size();
        // Handing over the data pointer keeps the compiler from discarding an encoding whose bytes
        // are otherwise unused.
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMicrosecond);

}  // namespace
