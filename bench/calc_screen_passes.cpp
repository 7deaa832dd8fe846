// Passes of a calculation screen: time per pass, and the heap in use, which must not grow with
// the number of passes (each pass's form replaces the previous one).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "calc/screens.h"
#include "support/virtual_platform.h"
#include "ui/ui.h"

namespace {

using velmar::calc::CalcContext;

// Samples the heap in use at two passes; the screen calls it once per pass.
class HeapSampler : public velmar::calc::SessionLog {
public:
    int pass = 0;
    std::size_t atFirst = 0, atLast = 0;
    int first = 0, last = 0;
    bool active() const override { return true; }
    void append(const velmar::core::RecordBlock&) override {
        ++pass;
        if (pass == first) atFirst = mallinfo2().uordblks;
        if (pass == last) atLast = mallinfo2().uordblks;
    }
};

void BM_ModelScreenPasses(benchmark::State& state) {
    const int passes = static_cast<int>(state.range(0));
    std::string script = "\"100\" Enter \"0.7\" F10 Enter";
    for (int i = 1; i < passes; ++i) script += " Up Backspace \"1\" F10 Enter";
    script += " F10 \"N\"";
    double growth = 0;
    for (auto _ : state) {
        velmar::test::VirtualPlatform vp(script);
        velmar::ui::Ui ui{vp};
        HeapSampler log;
        log.first = passes / 10;
        log.last = passes;
        CalcContext ctx{ui, log};
        velmar::calc::SpeedToSlideToStop(ctx);
        growth = static_cast<double>(log.atLast) - static_cast<double>(log.atFirst);
    }
    state.SetItemsProcessed(state.iterations() * passes);
    state.counters["heap_growth_bytes"] = growth;
}
BENCHMARK(BM_ModelScreenPasses)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
