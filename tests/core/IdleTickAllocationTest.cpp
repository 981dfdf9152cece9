// An idle tick must not touch the heap. The global allocation functions are
// replaced for the whole test program; they count only while a test arms them.
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "support/Gadget.h"

namespace {

bool g_counting = false;
long g_allocations = 0;

void* Allocate(std::size_t size) {
    if (g_counting) ++g_allocations;
    return std::malloc(size ? size : 1);
}

}  // namespace

void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace tv {
namespace {

long AllocationsOf(void (*work)(test::Gadget&), test::Gadget& g) {
    g_allocations = 0;
    g_counting = true;
    work(g);
    g_counting = false;
    return g_allocations;
}

TEST(IdleTick, AllocatesNoMemory) {
    struct Case {
        const char* name;
        bool trayMode;
        bool logging;
    };
    for (const Case& c : {Case{"gadget shown", false, false}, Case{"tray mode, logging on", true, true}}) {
        test::Gadget g;
        g.fp.journal.recording = false;
        if (c.trayMode) g.Ini("[TRAY]\r\nIN=TRUE\r\n[BCONF]\r\nBLOG=TRUE\r\n");
        g.fp.machine.SetPower(0, 54, 5000);
        g.Start();
        g.Mark(MenuItem::Zyou, c.trayMode);
        g.Mark(MenuItem::BL, c.logging);
        g.Mark(MenuItem::BLM);
        g.Tick();
        EXPECT_EQ(AllocationsOf([](test::Gadget& x) { x.Tick(); }, g), 0) << c.name;
    }
    // The counter sees the allocations it is there to catch.
    test::Gadget g;
    EXPECT_EQ(AllocationsOf([](test::Gadget&) { ::operator delete(::operator new(16)); }, g), 1);
}

// The chart window, once closed, leaves nothing for the tick to do.
TEST(IdleTick, AllocatesNoMemoryAfterTheChartWindowClosed) {
    test::Gadget g;
    g.fp.journal.recording = false;
    g.Ini("[BCONF]\r\nBLOG=TRUE\r\n");
    g.fp.machine.SetPower(0, 54, 5000);
    g.Start();
    g.app.MenuClick(MenuItem::LogChart);
    g.Tick();
    g.app.LogChart_KeyDown(key::Escape);
    g.Tick();
    EXPECT_EQ(AllocationsOf([](test::Gadget& x) { x.Tick(); }, g), 0);
}

}  // namespace
}  // namespace tv
