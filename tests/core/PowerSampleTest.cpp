#include "core/PowerSample.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "platform/fake/FakeMachine.h"

namespace tv {
namespace {

// The exactly computed correction: p - r(100 - p)/100 rounded half up, never below 0.
std::int32_t ExactCorrection(std::int32_t p, std::int32_t r) {
    if (r <= 0 || p == 255) return p;
    // A hundred times the result, plus 50 so that the floor below rounds halves up. For p = 75, r
    // = 10: 7500 - 250 + 50 = 7300, giving 73 for the exact 72.5.
    const std::int64_t num = 100LL * p - static_cast<std::int64_t>(100 - p) * r + 50;
    // C++ division truncates toward zero, so a negative numerator needs its own branch to get the
    // floor: -1950 gives -20, which the next line raises to 0.
    const std::int64_t floorDiv = num >= 0 ? num / 100 : -((-num + 99) / 100);
    return static_cast<std::int32_t>(std::max<std::int64_t>(floorDiv, 0));
}

TEST(AgingCorrection, WorkedValues) {
    struct Case {
        int r, p, expected;
    };
    const Case cases[] = {
        {10, 80, 78},  {10, 75, 73},  {10, 95, 95},   {20, 50, 40},   {50, 67, 51},   {50, 66, 49},
        {100, 40, 0},  {30, 100, 100}, {30, 0, 0},    {5, 255, 255},  {100, 100, 100}, {100, 75, 50},
        {100, 50, 0},  {100, 49, 0},  {0, 37, 37},    {-20, 37, 37},  {-32768, 0, 0}, {32767, 100, 100},
        {32767, 99, 0}, {1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ApplyAgingTick(c.p, c.r), c.expected) << "tick r=" << c.r << " p=" << c.p;
        EXPECT_EQ(ApplyAgingStartup(c.p, c.r), c.expected) << "startup r=" << c.r << " p=" << c.p;
    }
}

// Every rate that fits the 16-bit field and every byte the system can report.
TEST(AgingCorrection, TickVariantIsExactRoundHalfUpEverywhere) {
    for (int r = -32768; r <= 32767; ++r)
        for (int p = 0; p <= 255; ++p)
            if (ApplyAgingTick(p, r) != ExactCorrection(p, r)) {
                // Stops at the first mismatch; a broken formula could otherwise report millions of
                // the 65536 * 256 pairs.
                ADD_FAILURE() << "r=" << r << " p=" << p << " gives " << ApplyAgingTick(p, r) << ", exact "
                              << ExactCorrection(p, r);
                return;
            }
}

TEST(AgingCorrection, StartupVariantDiffersOnlyWhereItsRoundedQuotientShows) {
    std::set<std::tuple<int, int, int>> differences;  // r, p, startup result
    for (int r = -5; r <= 100; ++r)
        for (int p = 0; p <= 100; ++p)
            if (ApplyAgingStartup(p, r) != ApplyAgingTick(p, r)) differences.insert({r, p, ApplyAgingStartup(p, r)});
    for (int r = -5; r <= 100; ++r) EXPECT_EQ(ApplyAgingStartup(255, r), 255);
    // Both pairs have an exact result ending in one half: 25 - 10.5 = 14.5 and 50 - 27.5 = 22.5.
    // The tick variant rounds these up to 15 and 23, the startup variant gives 14 and 22.
    EXPECT_EQ(differences, (std::set<std::tuple<int, int, int>>{{14, 25, 14}, {55, 50, 22}}));

    struct Case {
        int r, p, startup, tick;
    };
    // Rates above 100 have such halves too: 55 - 60.5 + 11 is not the sum here, but 55 - 45 * 1.1
    // = 5.5, which gives 5 at startup and 6 on a tick.
    for (const Case& c : {Case{110, 55, 5, 6}, Case{218, 75, 20, 21}, Case{222, 75, 19, 20}}) {
        EXPECT_EQ(ApplyAgingStartup(c.p, c.r), c.startup) << "r=" << c.r << " p=" << c.p;
        EXPECT_EQ(ApplyAgingTick(c.p, c.r), c.tick) << "r=" << c.r << " p=" << c.p;
    }
}

TEST(PowerSample, TakesTheSystemValuesAndKeepsThePreviousOnes) {
    struct Case {
        std::uint8_t ac, percent;
        std::uint32_t seconds;
        bool ok;
        std::int32_t acStat, battPer, battTime;
    };
    const Case cases[] = {
        {0, 80, 3600, true, 0, 80, 3600},
        {1, 100, 0xFFFFFFFF, true, 1, 100, -1},
        {255, 255, 0xFFFFFFFF, true, 255, 255, -1},
        {1, 100, 3600, false, 0, 0, 0},  // a failed query reads as offline, 0 %, 0 seconds
        {7, 50, 99, true, 7, 50, 99},    // only the percentage changes
        {0, 42, 99, true, 0, 42, 99},    // only the line status
    };
    for (const Case& c : cases) {
        fake::FakeMachine machine;
        PowerSample sample;
        machine.SetPower(7, 42, 99);
        sample.TakeSample(machine, SampleVariant::Tick);
        machine.SetPower(c.ac, c.percent, c.seconds);
        machine.in.powerKnown = c.ok;
        sample.TakeSample(machine, SampleVariant::Tick);
        EXPECT_EQ(sample.OldAcStat(), 7);
        EXPECT_EQ(sample.OldBattPer(), 42);
        EXPECT_EQ(sample.AcStat(), c.acStat);
        EXPECT_EQ(sample.BattPer(), c.battPer);
        EXPECT_EQ(sample.BattTime(), c.battTime);
        EXPECT_EQ(sample.LineStatusChanged(), c.acStat != 7);
        EXPECT_EQ(sample.PercentChanged(), c.battPer != 42);
    }
}

TEST(PowerSample, CorrectsWithTheRequestedVariant) {
    fake::FakeMachine machine;
    PowerSample sample;
    machine.SetPower(0, 25, 5000);
    sample.SetAgingRate(14);
    sample.TakeSample(machine, SampleVariant::Startup);
    EXPECT_EQ(sample.BattPer(), 14);
    sample.TakeSample(machine, SampleVariant::Tick);
    EXPECT_EQ(sample.OldBattPer(), 14);
    EXPECT_EQ(sample.BattPer(), 15);
}

}  // namespace
}  // namespace tv
