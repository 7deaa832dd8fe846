// The damage picture: drawing a case, its PCL raster job and its PNG.
#include <benchmark/benchmark.h>

#include "damage/case_picture.h"
#include "graphics/pcl_job.h"
#include "graphics/png.h"
#include "support/picture_cases.h"

namespace {

using namespace velmar;

damage::DamageCase TwoVehicles() {
    damage::DamageCase c;
    c.vehicle[0] = test::ExampleVehicle();
    auto& second = c.vehicle[1];
    second.SizeClass = 5;
    second.Cdc = "03RYEW3";
    second.Pdof = 60;
    second.CrushWidth = 80;
    second.Crush = {5, 8, 12, 16, 10, 4};
    second.DamageOffset = 20;
    return c;
}

void BM_DrawCase(benchmark::State& state) {
    const damage::DamageCase c = TwoVehicles();
    for (auto _ : state) benchmark::DoNotOptimize(damage::DrawCase(c));
}
BENCHMARK(BM_DrawCase)->Unit(benchmark::kMicrosecond);

void BM_PclRasterJob(benchmark::State& state) {
    const graphics::Raster picture = damage::DrawCase(TwoVehicles());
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
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMicrosecond);

}  // namespace
