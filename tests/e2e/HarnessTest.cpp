// The harness itself against a tiny SDL program of its own, so that a failing game test is not
// a broken display, pointer or screenshot.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "E2eHarness.h"
#include "TestSupport.h"

using namespace zxe2e;

namespace {

// Polls screenshots until (x, y) has the colour want; false after timeoutMs.
bool waitForColour(XWindow& window, int x, int y, std::tuple<int, int, int> want, int timeoutMs,
                   std::string* seen) {
    // The deadline is checked only after a screenshot, so even a zero timeout polls at least once.
    long long deadline = nowMs() + timeoutMs;
    for (int i = 0;; ++i) {
        // Each poll writes its own file. A later wait starts again at poll0 and overwrites it.
        std::string name = "poll" + std::to_string(i);
        if (window.shoot(name)) {
            Picture shot(window.shotPath(name));
            if (shot.ok()) {
                *seen = describe(shot.rgb(x, y));
                if (near(shot.rgb(x, y), want, 2)) return true;
            }
        }
        if (nowMs() >= deadline) return false;
        sleepMs(50);
    }
}

} // namespace

TEST(E2eHarness, DrivesAWindowAndStopsEverythingByPid) {
    zxtest::ScopedWorkDir work;
    XServer x;
    ASSERT_TRUE(x.ok()) << "Xvfb did not report a display";
    pid_t serverPid = x.pid();

    Process program;
    ASSERT_TRUE(program.start({ZX_SELF_CHECK_WINDOW},
                              {{"DISPLAY", x.display()},
                               {"SDL_VIDEODRIVER", ""},
                               {"LSAN_OPTIONS", "suppressions=" ZX_LSAN_SUPPRESSIONS}},
                              work.path(), work.path() + "/out.txt"));
    // The window is found by the caption that the self-check program sets.
    XWindow window(x.display(), work.path());
    ASSERT_TRUE(window.find("Zx Harness Check", 20000))
        << zxtest::readFile(work.path() + "/out.txt");

    std::string seen;
    EXPECT_TRUE(waitForColour(window, 5, 5, {20, 120, 220}, 10000, &seen)) << seen;
    // The self-check program draws a 20-pixel square centred on the click point.
    ASSERT_TRUE(window.click(200, 150));
    EXPECT_TRUE(waitForColour(window, 200, 150, {230, 60, 30}, 10000, &seen)) << seen;
    // poll0 is now the first shot of the second wait, taken after the click. Its size must match
    // the program's 320 by 240 video mode.
    Picture last(window.shotPath("poll0"));
    ASSERT_TRUE(last.ok());
    EXPECT_EQ(last.width(), 320);
    EXPECT_EQ(last.height(), 240);

    // SDL delivers SIGTERM as a quit event, and the program then exits with status 0.
    program.signal(SIGTERM);
    ASSERT_TRUE(program.wait(10000));
    EXPECT_FALSE(program.signalled());
    EXPECT_EQ(program.exitCode(), 0);

    x.stop();
    EXPECT_FALSE(x.running());
    // Signal 0 only checks whether the pid still exists.
    EXPECT_NE(kill(serverPid, 0), 0) << "Xvfb is still there";
}
