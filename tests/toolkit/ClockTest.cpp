/*
 * Tests the Clock indirection over SDL timing. Until something replaces it, Clock::ticks and
 * Clock::delay forward to SDL. FakeClock::install swaps in fakes, and Clock::set with a null
 * function brings back SDL's for that function alone. Each case starts SDL's timer subsystem.
 * TearDown resets both functions before SDL_Quit, so a fake clock does not outlive its case.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "FakeClock.h"
#include "toolkit/Clock.h"

namespace {

using zxtest::FakeClock;

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_TIMER), 0) << SDL_GetError(); }
    void TearDown() override {
        Clock::set(nullptr, nullptr);
        SDL_Quit();
    }
};

// Each case runs in a process of its own, so nothing has replaced the clock before this one.
TEST_F(ClockTest, SdlIsTheClockUntilReplaced) {
    // Two real readings taken either side of Clock::ticks show that the value came from SDL's
    // counter.
    Uint32 before = SDL_GetTicks();
    Uint32 t = Clock::ticks();
    Uint32 after = SDL_GetTicks();
    EXPECT_LE(before, t);
    EXPECT_LE(t, after);
    before = SDL_GetTicks();
    Clock::delay(2);
    EXPECT_GE(SDL_GetTicks() - before, 2u) << "SDL_Delay waits at least as long as asked";
}

TEST_F(ClockTest, ReplacedClockServesTicksAndDelays) {
    // The fake starts at 4242, and each fake delay moves it on, so after delay(7) it reads 4242 +
    // 7 = 4249 and the delay is recorded.
    FakeClock::install(4242);
    EXPECT_EQ(Clock::ticks(), 4242u);
    Clock::delay(7);
    EXPECT_EQ(FakeClock::delays, std::vector<Uint32>{7});
    EXPECT_EQ(Clock::ticks(), 4249u);
}

// A null function brings back SDL's, each on its own.
TEST_F(ClockTest, NullFunctionsBringBackSdl) {
    FakeClock::install(0xFFFFFFF0u);
    // Only ticks goes back to SDL here; delays still reach the fake, which records the 3.
    Clock::set(nullptr, FakeClock::delay);
    Uint32 before = SDL_GetTicks();
    Uint32 t = Clock::ticks();
    Uint32 after = SDL_GetTicks();
    EXPECT_LE(before, t);
    EXPECT_LE(t, after);
    Clock::delay(3);
    EXPECT_EQ(FakeClock::delays, std::vector<Uint32>{3});

    FakeClock::install(0xFFFFFFF0u);
    // The reverse split: ticks stay fake, while the real SDL delay runs and the fake records
    // nothing.
    Clock::set(FakeClock::ticks, nullptr);
    EXPECT_EQ(Clock::ticks(), 0xFFFFFFF0u);
    before = SDL_GetTicks();
    Clock::delay(2);
    EXPECT_GE(SDL_GetTicks() - before, 2u) << "SDL_Delay waits at least as long as asked";
    EXPECT_TRUE(FakeClock::delays.empty());
}

} // namespace
