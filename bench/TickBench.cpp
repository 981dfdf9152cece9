// Host benchmarks of the gadget's hot paths over the fake platform.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "app/App.h"
#include "display/Renderer.h"
#include "log/PowerLog.h"
#include "platform/fake/FakePlatform.h"

namespace {

// Counts calls to the replaced operator new across the whole process and is never reset, so a
// measurement is the difference between two loads.
std::atomic<long> g_allocations{0};
// Google Benchmark exits 0 after SkipWithError; main turns a failed goal into
// a failed run.
std::atomic<bool> g_failed{false};

// SkipWithError does not leave the calling function; code after a call to this still runs.
void Fail(benchmark::State& state, const char* why) {
    g_failed = true;
    state.SkipWithError(why);
}

}  // namespace

// The counting allocator pairs malloc with free; GCC cannot see that through
// the replaced operators and warns at -O2.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken for exhausted memory, so a size of 0 asks
    // for 1 byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using tv::App;
using tv::fake::FakePlatform;

// fp must stay declared before app, whose initializer calls fp.Roles(). The power is set before
// Form1_Load because startup takes its first sample there.
struct Gadget {
    FakePlatform fp;
    App app{fp.Roles()};
    Gadget() {
        fp.journal.recording = false;
        fp.machine.SetPower(0, 54, 5000);
        fp.session.SetEventSink(&app);
        app.Form1_Load();
    }
};

void BM_IdleTick(benchmark::State& state) {
    Gadget g;
    // One tick runs uncounted, so work done only on the first tick after loading is not charged to
    // the idle ones.
    g.app.Timer1_Timer();
    long before = g_allocations.load();
    for (auto _ : state) g.app.Timer1_Timer();
    const long allocations = g_allocations.load() - before;
    state.counters["allocs_per_tick"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
    // Tests the total, not the average: a single allocation over all iterations fails the run.
    if (allocations != 0) Fail(state, "an idle tick allocated memory");
}
BENCHMARK(BM_IdleTick);

void BM_PercentChangeTick(benchmark::State& state) {
    Gadget g;
    g.fp.machine.SetPower(0, 54, 5000);
    std::uint8_t percent = 54;
    for (auto _ : state) {
        // Alternates 53, 54, 53, so each tick sees a change and also redraws and logs. Neither
        // value is 50, 30 or 15, which could open the low battery notice.
        percent = percent == 54 ? 53 : 54;
        g.fp.machine.in.power.percent = percent;
        g.app.Timer1_Timer();
    }
}
BENCHMARK(BM_PercentChangeTick);

void BM_FullRedraw(benchmark::State& state) {
    Gadget g;
    // The returned texts are dropped, so publishing them to the tooltip is not timed.
    for (auto _ : state) tv::RedrawGadget(g.app.P, g.app.view, g.app.sample);
}
BENCHMARK(BM_FullRedraw);

void BM_LogWrite25000(benchmark::State& state) {
    Gadget g;
    g.fp.menu.SetChecked(tv::MenuItem::BL, true);
    g.fp.menu.SetChecked(tv::MenuItem::LK, false);
    g.fp.menu.SetEnabled(tv::MenuItem::LK, true);
    std::u16string line = u"05-01-2016 12:34:56,DC, 54,Logging\r\n";
    std::u16string base;
    while (base.size() < 25000) base += line;
    // A line has 36 characters: 695 copies make 25020, and the cut leaves 16 characters of the
    // last one.
    base.resize(25000);
    std::string bytes;
    g.fp.files.ToAnsi(base, bytes);
    for (auto _ : state) {
        // The log starts each round as a file of 25000 bytes that the program opens.
        state.PauseTiming();
        // Closed before its bytes are replaced, so the log rereads the same 25000 bytes instead of
        // growing from round to round.
        tv::OpenLog(g.app.P, g.app.log, tv::LogFileAction::Close);
        g.fp.files.disk[g.app.paths.LogFile].bytes = bytes;
        tv::OpenLog(g.app.P, g.app.log, tv::LogFileAction::Open);
        state.ResumeTiming();
        tv::LogEvent(g.app.P, g.app.log, g.app.sample, tv::LogCode::Logging);
    }
}
BENCHMARK(BM_LogWrite25000);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return g_failed ? 1 : 0;
}
