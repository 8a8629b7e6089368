/*
 * Tests the toolkit Window: its 3D border rings and colours, defaults, drawing of children on its
 * own surface, background colour and picture, resizing, alpha, input routing under focus, modality
 * and visibility, and its timer. A FakeClock set to 1000 before each test drives the timer, and
 * timers ask the process-wide WindowManager for redraws, so TearDown draws and drains to leave it
 * clean. Fatal errors are tested as death tests, reading the child process's log.txt afterwards.
 * Children are ProbeWidgets whose log lines and handles flag show what reached them and whether
 * they claimed it.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "FakeClock.h"
#include "ProbeWidget.h"
#include "Recorder.h"
#include "SdlSupport.h"
#include "TestSupport.h"
#include "toolkit/Window.h"
#include "toolkit/WindowManager.h"

namespace {

using Log = std::vector<std::string>;
using zxtest::drainEvents;
using zxtest::FakeClock;
using zxtest::pixelAt;
using zxtest::ProbeWidget;
using zxtest::Recorder;
using zxtest::RGB;

class WindowTest : public ::testing::Test {
protected:
    zxtest::SdlScreen sdl;
    SDL_Surface* screen = sdl.surface();
    Log log;

    void SetUp() override {
        // A timer counts as set only with a non-zero start time.
        FakeClock::install(1000);
        // Black fill means any pixel still 0 afterwards was not drawn by the window.
        SDL_FillRect(screen, nullptr, 0);
    }
    // Timers request redraws from the process-wide manager: leave it clean.
    void TearDown() override {
        WindowManager::instance()->drawAll(screen);
        drainEvents();
        FakeClock::remove();
    }

    // Maps through the screen's format so values compare directly with pixels read from the screen
    // or from window surfaces, which share its masks.
    Uint32 rgb(int r, int g, int b) { return zxtest::mapRGB(screen, r, g, b); }
    RGB split(Uint32 pixel) { return zxtest::rgbOf(screen, pixel); }
    // Children sit at (2,2) with size 4x4 in the window's own coordinates, so on screen they are
    // offset by the window's position.
    ProbeWidget* child(Window& window, const std::string& name, bool handles = false) {
        auto* probe = new ProbeWidget(&log, name, 2, 2, 4, 4);
        probe->handles = handles;
        window.addControl(probe);
        return probe;
    }
    Log take() {
        Log result = log;
        log.clear();
        return result;
    }
};

// The expected border picture: 'L' light, 'D' dark, '.' background, painted in the order the
// rings are drawn.
std::vector<std::string> ringPicture(int w, int h, int rings) {
    // For ring i on a 9x7 window with i = 0: the left column (0,0)..(0,6) becomes light, then the
    // bottom row repaints (0,6) dark, the top row starts at x 1 so (8,0) stays light, and the
    // right column starts at y 1 and ends at (8,6) dark. With zero rings every cell stays
    // background.
    std::vector<std::string> rows(h, std::string(w, '.'));
    auto line = [&](int x1, int y1, int x2, int y2, char c) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) rows[y][x] = c;
    };
    for (int i = 0; i < rings; ++i) {
        line(i, i, i, h - i - 1, 'L');
        line(i, h - i - 1, w - i - 1, h - i - 1, 'D');
        line(i + 1, i, w - i - 1, i, 'L');
        line(w - i - 1, i + 1, w - i - 1, h - i - 1, 'D');
    }
    return rows;
}

std::vector<std::string> pictureOf(SDL_Surface* s, Uint32 light, Uint32 dark, Uint32 back) {
    std::vector<std::string> rows;
    for (int y = 0; y < s->h; ++y) {
        std::string row;
        for (int x = 0; x < s->w; ++x) {
            Uint32 p = pixelAt(s, x, y);
            // Any colour other than the three expected ones shows as '?', so a stray pixel makes
            // the pictures differ.
            row += p == light ? 'L' : p == dark ? 'D' : p == back ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST_F(WindowTest, BorderRingsOfWidthOneAndTwo) {
    const int w = 9, h = 7;
    Uint32 back = rgb(250, 10, 128);
    for (int rings : {1, 2, 0}) {
        Window window(screen, 3, 4, w, h);
        window.setBackgroundColour(back);
        window.setBorder3D(true);
        EXPECT_TRUE(window.hasBorder());
        // Both shades are the background shifted by 48 and clamped: 250,10,128 gives 255,58,176
        // light and 202,0,80 dark.
        EXPECT_EQ(split(window.borderLight), RGB(255, 58, 176));
        EXPECT_EQ(split(window.borderDark), RGB(202, 0, 80));
        window.setBorderWidth(static_cast<Uint8>(rings));
        EXPECT_EQ(window.getBorderWidth(), rings);
        window.draw(screen);
        std::vector<std::string> drawn =
            pictureOf(window.surface, window.borderLight, window.borderDark, back);
        // Width 0 comes last, checking that the same 3D setting then draws no ring at all.
        EXPECT_EQ(drawn, ringPicture(w, h, rings)) << rings << " rings";
        // Each ring's top corners are light, its bottom corners dark.
        for (int i = 0; i < rings; ++i) {
            EXPECT_EQ(drawn[i][i], 'L') << "ring " << i;
            EXPECT_EQ(drawn[i][w - 1 - i], 'L') << "ring " << i;
            EXPECT_EQ(drawn[h - 1 - i][i], 'D') << "ring " << i;
            EXPECT_EQ(drawn[h - 1 - i][w - 1 - i], 'D') << "ring " << i;
        }
        // The whole surface lands on the target at the window's position.
        EXPECT_EQ(pixelAt(screen, 3, 4), pixelAt(window.surface, 0, 0));
        EXPECT_EQ(pixelAt(screen, 3 + w - 1, 4 + h - 1), pixelAt(window.surface, w - 1, h - 1));
        // Just right of the window the screen keeps its black fill, so the window's blit is no
        // wider than its surface.
        EXPECT_EQ(pixelAt(screen, 3 + w, 4), 0u);
    }
}

TEST_F(WindowTest, BorderColoursFlatAndThreeDimensionalOff) {
    Window window(screen, 0, 0, 5, 5);
    window.setBackgroundColour(rgb(100, 100, 100));
    window.setBorder3D(false);
    EXPECT_FALSE(window.hasBorder());
    // Turning the 3D border off when there was no border leaves both colours at 0.
    EXPECT_EQ(window.borderLight, 0u);
    EXPECT_EQ(window.borderDark, 0u);

    Uint32 flat = rgb(1, 2, 3);
    window.setBorderColours(flat);
    window.setBorder(true);
    window.setBorder3D(false);
    EXPECT_TRUE(window.hasBorder());
    EXPECT_EQ(window.borderLight, flat);
    EXPECT_EQ(window.borderDark, flat);

    window.setBorder3D(true);
    // Turning 3D back on recomputes both shades from the background: 100 plus or minus 48 gives
    // 148 and 52.
    EXPECT_EQ(split(window.borderLight), RGB(148, 148, 148));
    EXPECT_EQ(split(window.borderDark), RGB(52, 52, 52));
}

TEST_F(WindowTest, NewWindowDefaults) {
    Window window(screen, 1, 2, 30, 20);
    EXPECT_TRUE(window.hasFocus());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isModal());
    EXPECT_TRUE(window.getDrawBackground());
    EXPECT_FALSE(window.hasBorder());
    EXPECT_EQ(window.getBorderWidth(), 1);
    EXPECT_EQ(window.getBackgroundColour(), 0u);
    EXPECT_EQ(window.getAlpha(), 255);
    EXPECT_EQ(window.backgroundImage, nullptr);
    EXPECT_EQ(window.timerCallback, nullptr);
    ASSERT_NE(window.surface, nullptr);
    EXPECT_EQ(window.surface->w, 30);
    EXPECT_EQ(window.surface->h, 20);
    // The surface is 32 bits with the screen's red and blue masks, and it starts without
    // per-surface alpha.
    EXPECT_EQ(window.surface->format->BitsPerPixel, 32);
    EXPECT_EQ(window.surface->format->Rmask, screen->format->Rmask);
    EXPECT_EQ(window.surface->format->Bmask, screen->format->Bmask);
    EXPECT_FALSE(window.surface->flags & SDL_SRCALPHA);
}

TEST_F(WindowTest, ChildrenDrawInOrderOnTheOwnSurfaceAndOnlyWhenVisible) {
    Window window(screen, 10, 20, 8, 8);
    window.setBackgroundColour(rgb(0, 0, 200));
    ProbeWidget* first = child(window, "first");
    ProbeWidget* hidden = child(window, "hidden");
    ProbeWidget* last = child(window, "last");
    first->fill = rgb(255, 0, 0);
    last->fill = rgb(0, 255, 0);
    last->x = 4; // overlaps the first child at x 4..5
    hidden->fill = rgb(255, 255, 255);
    hidden->setVisible(false);

    window.draw(screen);
    EXPECT_EQ(take(), (Log{"first draw", "last draw"}));
    // Window at (10,20) plus child offset (2,2) lands at screen (12,22).
    EXPECT_EQ(zxtest::rgbAt(screen, 12, 22), RGB(255, 0, 0)); // child (2, 2) in the window
    // Children are drawn in the order they were added, so the last one covers the first where they
    // overlap.
    EXPECT_EQ(zxtest::rgbAt(screen, 14, 22), RGB(0, 255, 0)); // the later child covers
    EXPECT_EQ(zxtest::rgbAt(screen, 10, 20), RGB(0, 0, 200));
    // Just left of the window stays black.
    EXPECT_EQ(zxtest::rgbAt(screen, 9, 20), RGB(0, 0, 0));

    window.setVisible(false);
    SDL_FillRect(screen, nullptr, 0);
    window.draw(screen);
    EXPECT_TRUE(take().empty());
    // An invisible window neither draws its children nor blits its surface.
    EXPECT_EQ(zxtest::rgbAt(screen, 10, 20), RGB(0, 0, 0));
}

TEST_F(WindowTest, WithoutBackgroundTheSurfaceKeepsTheLastPicture) {
    Window window(screen, 0, 0, 6, 6);
    window.setBackgroundColour(rgb(9, 99, 199));
    window.draw(screen);
    window.setDrawBackground(false);
    EXPECT_FALSE(window.getDrawBackground());
    window.setBackgroundColour(rgb(1, 1, 1));
    SDL_FillRect(screen, nullptr, 0);
    window.draw(screen);
    // With background drawing off the surface is not refilled, so the first colour still shows and
    // the new one does not.
    EXPECT_EQ(zxtest::rgbAt(screen, 5, 5), RGB(9, 99, 199));
}

TEST_F(WindowTest, SizeZeroUntilSetRect) {
    Window window(screen);
    window.setBackgroundColour(rgb(200, 100, 50));
    // Keeps a byte copy of the screen so a zero-sized window can be shown to change nothing at
    // all.
    std::vector<Uint8> before(static_cast<Uint8*>(screen->pixels),
                              static_cast<Uint8*>(screen->pixels) + screen->h * screen->pitch);
    window.draw(screen);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), static_cast<Uint8*>(screen->pixels)));

    window.setAlpha(128);
    // The rectangle is given by its corners: width 15.5 - 5.9 and height 10.9 - 6.2 = 4.7, both
    // truncated, with x and y truncated to 5 and 6.
    window.setRect(Rect(5.9f, 6.2f, 15.5f, 10.9f));
    EXPECT_EQ(window.x, 5u);
    EXPECT_EQ(window.y, 6u);
    EXPECT_EQ(window.getWidth(), 9u); // 9.6 truncated
    EXPECT_EQ(window.getHeight(), 4u);
    ASSERT_NE(window.surface, nullptr);
    EXPECT_EQ(window.surface->w, 9);
    EXPECT_EQ(window.surface->h, 4);
    // The new surface has no per-surface alpha; the remembered value stays.
    EXPECT_FALSE(window.surface->flags & SDL_SRCALPHA);
    EXPECT_EQ(window.getAlpha(), 128);
    window.draw(screen);
    EXPECT_EQ(zxtest::rgbAt(screen, 5, 6), RGB(200, 100, 50));
    // The far corner of the resized window is (5+9-1, 6+4-1); one pixel further right is
    // untouched.
    EXPECT_EQ(zxtest::rgbAt(screen, 13, 9), RGB(200, 100, 50));
    EXPECT_EQ(zxtest::rgbAt(screen, 14, 9), RGB(0, 0, 0));
}

TEST_F(WindowTest, AlphaBlendsTheWindowOntoItsTarget) {
    Window window(screen, 0, 0, 4, 4);
    window.setBackgroundColour(rgb(255, 255, 255));
    window.setAlpha(128);
    EXPECT_EQ(window.getAlpha(), 128);
    EXPECT_TRUE(window.surface->flags & SDL_SRCALPHA);
    EXPECT_EQ(window.surface->format->alpha, 128);
    window.draw(screen);
    auto [r, g, b] = zxtest::rgbAt(screen, 1, 1);
    // White at alpha 128 over black gives about half intensity; the tolerance allows for rounding
    // in the blend.
    EXPECT_NEAR(r, 128, 2);
    EXPECT_NEAR(g, 128, 2);
    EXPECT_NEAR(b, 128, 2);
}

TEST_F(WindowTest, BackgroundPictureIsBlittedAtTheCorner) {
    Window window(screen, 0, 0, 200, 200);
    window.setBackgroundColour(rgb(1, 2, 3));
    window.setBackgroundImage(ZX_SOURCE_GFX_DIR "/emptycell.png");
    ASSERT_NE(window.backgroundImage, nullptr);
    window.setBackgroundImage(ZX_SOURCE_GFX_DIR "/player1cell.png"); // replaces the first
    SDL_Surface* picture = window.backgroundImage;
    ASSERT_LT(picture->w, 200);
    ASSERT_LT(picture->h, 200);
    window.draw(screen);

    // The picture's own format may differ from the screen, so it is blitted onto a surface with
    // the screen's masks to get comparable pixel values.
    SDL_Surface* copy = SDL_CreateRGBSurface(0, 200, 200, 32, screen->format->Rmask,
                                             screen->format->Gmask, screen->format->Bmask, 0);
    SDL_BlitSurface(picture, nullptr, copy, nullptr);
    const int cx = picture->w / 2, cy = picture->h / 2;
    EXPECT_EQ(pixelAt(screen, cx, cy), pixelAt(copy, cx, cy));
    EXPECT_EQ(pixelAt(screen, 0, 0), pixelAt(copy, 0, 0));
    // Outside the picture the surface holds what it held before: no fill with the colour.
    EXPECT_EQ(pixelAt(screen, 199, 199), 0u);
    SDL_FreeSurface(copy);
}

// Input.

TEST_F(WindowTest, PressInsideGoesToEveryChildTranslated) {
    Window window(screen, 10, 20, 30, 40);
    child(window, "a", true);
    child(window, "b", false);
    Recorder calls;
    window.setClickCallback(calls.onClick());

    EXPECT_TRUE(window.mouseDown(40, 60, 2)); // the far corner counts as inside
    // Translation subtracts the window position: 40-10, 60-20. Unlike the manager, the window
    // offers the press to every child even after one has taken it.
    EXPECT_EQ(take(), (Log{"a down 30,40 2", "b down 30,40 2"}));
    EXPECT_EQ(calls.clicks, 0); // a child took it

    window.setModal(false);
    // (10,20) is the near corner and maps to 0,0; the non-modal window still reports the event as
    // handled because a child took it.
    EXPECT_TRUE(window.mouseUp(10, 20, 1));
    EXPECT_EQ(take(), (Log{"a up 0,0 1", "b up 0,0 1"}));
}

TEST_F(WindowTest, PressNobodyTakesFiresTheClickCallback) {
    for (bool modal : {true, false}) {
        Window window(screen, 10, 20, 30, 40);
        child(window, "a");
        Recorder calls;
        window.setClickCallback(calls.onClick());
        window.setModal(modal);
        EXPECT_EQ(window.isModal(), modal);
        window.setFocus(false);

        // With no child taking the press, the callback fires and the return value is just the
        // window's modal flag.
        EXPECT_EQ(window.mouseDown(15, 25, 1), modal);
        EXPECT_EQ(calls.clicks, 1);
        EXPECT_TRUE(window.hasFocus()); // a press inside takes the focus
        EXPECT_EQ(window.mouseUp(15, 25, 1), modal);
        EXPECT_EQ(calls.clicks, 1); // a release never clicks
        // Keys no child takes are also reported as handled only by a modal window.
        EXPECT_EQ(window.onKey(65, 0, 0), modal);
        take();
    }
}

// A press or a release outside a focused window takes the focus from it and its children.
TEST_F(WindowTest, PressOrReleaseOutsideDropsFocusAndCountsOnlyWhenModal) {
    struct Case {
        bool modal;
        bool visible;
        bool release;
    };
    for (bool release : {false, true})
        for (Case c : {Case{true, true, release}, Case{true, false, release},
                       Case{false, true, release}, Case{false, false, release}}) {
            Window window(screen, 10, 20, 30, 40);
            child(window, "a", true);
            window.setModal(c.modal);
            window.setVisible(c.visible);
            Recorder calls;
            window.setClickCallback(calls.onClick());
            take(); // the window of the previous round
            auto outside = [&](int mx, int my) {
                return c.release ? window.mouseUp(mx, my, 1) : window.mouseDown(mx, my, 1);
            };
            const std::string what = std::string(c.release ? "release" : "press") +
                                     (c.modal ? " modal" : "") + (c.visible ? " visible" : "");

            // x 9 is one pixel left of the window; children only hear that they lost focus, and
            // the return value is the modal flag whatever the visibility.
            EXPECT_EQ(outside(9, 25), c.modal) << what;
            EXPECT_EQ(take(), (Log{"a focus off"})) << what; // nothing reaches the children
            EXPECT_FALSE(window.hasFocus()) << what;
            EXPECT_EQ(calls.clicks, 0) << what;

            // Without focus nothing is given up again.
            EXPECT_EQ(window.mouseUp(41, 25, 1), c.modal) << what;
            EXPECT_TRUE(take().empty()) << what;
            EXPECT_EQ(window.mouseDown(static_cast<int>(-1), 25, 1), c.modal) << what;
            EXPECT_TRUE(take().empty()) << what;
        }
}

TEST_F(WindowTest, InvisibleWindowDeclinesPressesInsideEvenWhenModal) {
    Window window(screen, 10, 20, 30, 40);
    child(window, "a", true);
    window.setVisible(false);
    // A hidden window declines presses and releases inside it, whatever its modal flag, and passes
    // nothing to children.
    EXPECT_FALSE(window.mouseDown(15, 25, 1));
    EXPECT_FALSE(window.mouseUp(15, 25, 1));
    EXPECT_TRUE(take().empty());

    // Keys still reach the children of a hidden window.
    EXPECT_TRUE(window.onKey(32, 3, 0));
    EXPECT_EQ(take(), (Log{"a key 32 3 0"}));
}

TEST_F(WindowTest, MotionNeedsFocusAndVisibilityButNoHit) {
    Window window(screen, 10, 20, 30, 40);
    child(window, "a", false);
    child(window, "b", true);
    window.setModal(true);

    EXPECT_TRUE(window.mouseMove(5, 8)); // outside, passed on translated
    // Motion is passed on even outside the window, translated: 5-10, 8-20.
    EXPECT_EQ(take(), (Log{"a move -5,-12", "b move -5,-12"}));

    window.setFocus(false);
    EXPECT_FALSE(window.mouseMove(15, 25));
    EXPECT_TRUE(take().empty());

    window.setFocus(true);
    window.setVisible(false);
    EXPECT_FALSE(window.mouseMove(15, 25));
    EXPECT_TRUE(take().empty());

    // modal plays no part in motion
    window.setVisible(true);
    // The tail is the last added child, b, so after this no child handles motion and mouseMove
    // returns false.
    static_cast<ProbeWidget*>(window.children.tail->item)->handles = false;
    EXPECT_FALSE(window.mouseMove(15, 25));
    EXPECT_EQ(take(), (Log{"a move 5,5", "b move 5,5"}));
}

TEST_F(WindowTest, KeysGoToEveryChild) {
    Window window(screen, 10, 20, 30, 40);
    child(window, "a", true);
    child(window, "b", false);
    window.setModal(false);
    // Every child gets the key; the result is true if any of them took it.
    EXPECT_TRUE(window.onKey(276, 1, 0));
    EXPECT_EQ(take(), (Log{"a key 276 1 0", "b key 276 1 0"}));
    // The head is the first added child, a, the only one that handled keys.
    static_cast<ProbeWidget*>(window.children.head->item)->handles = false;
    EXPECT_FALSE(window.onKey(276, 1, 0));
    take();
}

// The manager offers input to hidden windows as well, so a hidden modal dialog still shields
// what lies below it from presses outside it and from keys.
TEST_F(WindowTest, ModalWindowShieldsTheWindowsBelowIt) {
    for (bool visible : {true, false}) {
        WindowManager* wm = WindowManager::instance();
        auto* below = new ProbeWidget(&log, "below", 0, 0, 800, 600);
        below->handles = true;
        auto* dialog = new Window(screen, 100, 100, 50, 50);
        dialog->setVisible(visible);
        wm->addWindow(below);
        wm->addWindow(dialog);

        // The dialog is modal by default and claims the press outside it, so the manager never
        // reaches the window below; the key is claimed the same way.
        wm->mouseDown(10, 10, 1); // outside the modal dialog
        wm->onKey(32, 0, 0);
        EXPECT_TRUE(take().empty()) << visible;

        // Inside, a hidden dialog declines the press; a visible one claims it.
        wm->mouseDown(120, 120, 1);
        // A hidden dialog declines a press inside it, so that press falls through to the window
        // below.
        EXPECT_EQ(take(), visible ? Log{} : Log{"below down 120,120 1"}) << visible;

        dialog->setModal(false);
        wm->mouseDown(10, 10, 1);
        EXPECT_EQ(take(), (Log{"below down 10,10 1"})) << visible;

        wm->closeAll();
        wm->update(screen);
        // Only the probe logs its deletion; the dialog is a plain Window and writes no log line.
        EXPECT_EQ(take(), (Log{"below deleted"}));
    }
}

// Timer.

TEST_F(WindowTest, TimerFiresOnceDueAndKeepsFiring) {
    Window window(screen, 0, 0, 10, 10);
    Recorder timer;
    window.tick(); // no timer: nothing to do
    window.setTimer(timer.onTimer(), 0, false);
    // The start is the fake clock's time when the timer is set.
    EXPECT_EQ(window.timerStart, 1000u);
    EXPECT_EQ(window.timerInterval, 0u);
    window.tick(); // no time has passed
    EXPECT_EQ(timer.timers, 0);
    FakeClock::now += 1;
    window.tick();
    EXPECT_EQ(timer.timers, 1);
    // Firing the callback also asks the manager for a redraw.
    EXPECT_TRUE(WindowManager::instance()->redrawPending);
    window.tick(); // firing does not restart it
    window.tick();
    EXPECT_EQ(timer.timers, 3);
}

// Due only once strictly more than the interval has passed, also across the wrap of the clock.
TEST_F(WindowTest, TimerIsDueOnlyAfterMoreThanItsInterval) {
    struct Case {
        Uint32 interval;
        Uint32 elapsed;
        int calls;
        Uint32 start;
    };
    // The last two cases start the clock 16 ms before the 32-bit value wraps; the window must
    // still measure 41 ms, not a huge difference, after the wrap.
    for (Case c : {Case{0, 0, 0, 1000}, Case{0, 1, 1, 1000}, Case{40, 40, 0, 1000},
                   Case{40, 41, 1, 1000}, Case{40, 39, 0, 1000}, Case{40, 41, 1, 0xFFFFFFF0u},
                   Case{40, 40, 0, 0xFFFFFFF0u}}) {
        FakeClock::now = c.start;
        Window window(screen, 0, 0, 10, 10);
        Recorder timer;
        window.setTimer(timer.onTimer(), c.interval, false);
        FakeClock::now += c.elapsed;
        window.tick();
        EXPECT_EQ(timer.timers, c.calls) << c.interval << " ms, " << c.elapsed << " ms passed";
        // Each firing requests a redraw; draining and drawing clear it so the next case starts
        // from a clean manager.
        drainEvents();
        WindowManager::instance()->drawAll(screen);
    }
}

TEST_F(WindowTest, KeyRestartsTheTimerOnlyWhenAsked) {
    Window window(screen, 0, 0, 10, 10);
    Recorder timer;
    // The last argument makes a key press restart the timer.
    window.setTimer(timer.onTimer(), 200, true);
    window.tick();
    EXPECT_EQ(timer.timers, 0);
    FakeClock::now += 250;
    window.onKey(32, 0, 0);
    window.tick();
    // The key at 250 ms restarted the count, so 250 ms have not yet passed since then.
    EXPECT_EQ(timer.timers, 0) << "the key did not restart the timer";
    FakeClock::now += 250;
    window.tick();
    EXPECT_EQ(timer.timers, 1);

    Recorder other;
    window.setTimer(other.onTimer(), 200, false);
    window.tick();
    EXPECT_EQ(other.timers, 0); // setTimer restarts
    FakeClock::now += 250;
    window.onKey(32, 0, 0);
    window.tick();
    // Without restart-on-key, the press leaves the start alone and the timer fires 250 ms after
    // setTimer.
    EXPECT_EQ(other.timers, 1);
    EXPECT_EQ(timer.timers, 1); // the replaced callback is gone
}

// Fatal exits, in a child process.

class WindowFatalTest : public WindowTest {
protected:
    zxtest::ScopedWorkDir dir;

    // The window's messages end with a line break of their own, after which the log adds one:
    // the last line of the log that is not blank.
    std::string lastMessage() {
        // log.txt is written by the child process of the death test and read here in the parent.
        auto lines = zxtest::readLines("log.txt");
        while (!lines.empty() && lines.back().empty()) lines.pop_back();
        return lines.empty() ? std::string() : lines.back();
    }
    std::string surfaceError() {
        // Reproduces the same surface failure in this process to get SDL's error text, which the
        // child's message should end with.
        SDL_Surface* s = SDL_CreateRGBSurface(0, 20000, 10, 32, 0, 0, 0, 0);
        EXPECT_EQ(s, nullptr);
        return SDL_GetError();
    }
};

TEST_F(WindowFatalTest, SurfaceThatCannotBeMadeEndsWithCodeThree) {
    // The window is built in the child process; failing to create its surface ends that process
    // with code 3.
    EXPECT_EXIT(Window(screen, 0, 0, 20000, 10), ::testing::ExitedWithCode(3), "");
    std::string expected = "Create Window; CreateRGBSurface failed " + surfaceError();
    EXPECT_EQ(lastMessage(), expected);
    // The message ends with its own line break, after which the log adds one.
    std::string text = zxtest::readFile("log.txt");
    // The last expected+2 characters of the log must be the message followed by exactly two line
    // breaks.
    EXPECT_EQ(text.substr(text.size() - expected.size() - 2), expected + "\n\n");
}

TEST_F(WindowFatalTest, ResizeThatCannotBeMadeEndsWithCodeThree) {
    Window window(screen, 0, 0, 10, 10);
    // Resizing to a size SDL cannot allocate takes the same fatal path and message as the
    // constructor.
    EXPECT_EXIT(window.setRect(Rect(0, 0, 20000, 10)), ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(lastMessage(), "Create Window; CreateRGBSurface failed " + surfaceError());
}

TEST_F(WindowFatalTest, MissingBackgroundPictureEndsWithCodeOne) {
    Window window(screen, 0, 0, 10, 10);
    // A picture that cannot be loaded ends the child process with code 1 instead of 3.
    EXPECT_EXIT(window.setBackgroundImage("no-such-picture.png"), ::testing::ExitedWithCode(1),
                "");
    auto lines = zxtest::readLines("log.txt");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Trouble loading image no-such-picture.png");
}

} // namespace
