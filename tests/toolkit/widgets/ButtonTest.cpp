// The push button: hit area, press offset, hover, hot key, pictures and caption.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Recorder.h"
#include "WidgetFixture.h"
#include "toolkit/Window.h"
#include "toolkit/WindowManager.h"
#include "toolkit/widgets/Button.h"

using zxtest::HitCase;
using zxtest::RGB;
using zxtest::Span;

namespace {

const RGB white{255, 255, 255};
const RGB back{115, 138, 165};
const RGB hover{136, 170, 136};
const RGB light{163, 186, 213}; // back + 48, the raised bevel
const RGB dark{67, 90, 117};    // back - 48

class ButtonTest : public zxtest::WidgetTest {
protected:
    Button button{"", Rect(10, 20, 110, 50)}; // 100 x 30, answers for x 10..110, y 20..50
    // The clicks, each with where the button stood when it fired.
    zxtest::Recorder probe;

    void SetUp() override {
        probe.note = [this] { return std::to_string(button.x) + "," + std::to_string(button.y); };
        button.setClickCallback(probe.onClick());
        button.setBackColour(colour(115, 138, 165));
        button.setHoverColour(colour(136, 170, 136));
    }
};

TEST_F(ButtonTest, TakesPositionAndSizeFromTheRectangleTruncated) {
    Button b("x", Rect(10.7f, 20.2f, 110.9f, 50.1f));
    EXPECT_EQ(b.x, 10u);
    EXPECT_EQ(b.y, 20u);
    EXPECT_EQ(b.width, 100u);
    EXPECT_EQ(b.height, 29u);
    EXPECT_STREQ(b.text, "x");
    EXPECT_EQ(b.hotKey, 0);
    EXPECT_FALSE(b.pressed);
    EXPECT_FALSE(b.mouseOver);
}

TEST_F(ButtonTest, KeepsItsOwnCopyOfTheCaption) {
    char caption[] = "Hint";
    Button b(caption, Rect(0, 0, 10, 10));
    caption[0] = 'X';
    EXPECT_STREQ(b.text, "Hint");
}

class ButtonHitTest : public ButtonTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(ButtonHitTest, PressAndHoverUseTheInclusiveArea) {
    const HitCase& c = GetParam();
    EXPECT_EQ(button.mouseMove(c.x, c.y), c.inside);
    EXPECT_EQ(button.mouseOver, c.inside);
    EXPECT_EQ(button.mouseDown(c.x, c.y, 1), c.inside);
    EXPECT_EQ(probe.clicks, c.inside ? 1 : 0);
    EXPECT_EQ(button.pressed, c.inside);
    EXPECT_EQ(button.x, c.inside ? 12u : 10u);
}

INSTANTIATE_TEST_SUITE_P(Points, ButtonHitTest,
                         ::testing::Values(HitCase{10, 20, true}, HitCase{110, 50, true},
                                           HitCase{60, 35, true}, HitCase{9, 35, false},
                                           HitCase{111, 35, false}, HitCase{60, 19, false},
                                           HitCase{60, 51, false}, HitCase{-1, 35, false},
                                           HitCase{60, -1, false}));

TEST_F(ButtonTest, ClickFiresBeforeTheButtonMovesAndReleaseMovesItBack) {
    EXPECT_TRUE(button.mouseDown(50, 30, 3)); // any mouse button
    EXPECT_EQ(probe.events, "click:10,20 ");
    EXPECT_EQ(button.x, 12u);
    EXPECT_EQ(button.y, 22u);
    EXPECT_TRUE(button.pressed);

    // Released far away from the button: still handled, and back in place.
    EXPECT_TRUE(button.mouseUp(500, 500, 3));
    EXPECT_EQ(button.x, 10u);
    EXPECT_EQ(button.y, 20u);
    EXPECT_FALSE(button.pressed);
    EXPECT_EQ(probe.clicks, 1);
}

TEST_F(ButtonTest, ReleaseWithoutPressIsHandledAndMovesNothing) {
    EXPECT_TRUE(button.mouseUp(50, 30, 1));
    EXPECT_EQ(button.x, 10u);
    EXPECT_EQ(button.y, 20u);
    EXPECT_EQ(probe.clicks, 0);
}

TEST_F(ButtonTest, SecondPressWhilePressedClicksWithoutShiftingAgain) {
    button.mouseDown(50, 30, 1);
    EXPECT_TRUE(button.mouseDown(52, 32, 3));
    EXPECT_EQ(probe.clicks, 2);
    EXPECT_EQ(button.x, 12u);
    EXPECT_EQ(button.y, 22u);
    button.mouseUp(0, 0, 1);
    EXPECT_EQ(button.x, 10u);
    EXPECT_EQ(button.y, 20u);
}

TEST_F(ButtonTest, ReleaseOutsideTheButtonInsideItsWindowIsHandled) {
    Window window(screen(), 0, 0, 300, 200);
    window.setModal(false);
    auto* b = new Button("", Rect(10, 20, 110, 50));
    window.addControl(b);
    EXPECT_TRUE(window.mouseDown(50, 30, 1));
    EXPECT_EQ(b->x, 12u);
    EXPECT_TRUE(window.mouseUp(250, 150, 1));
    EXPECT_EQ(b->x, 10u);
    EXPECT_EQ(b->y, 20u);
}

TEST_F(ButtonTest, MovingOffClearsTheHoverAndReportsNotHandled) {
    EXPECT_TRUE(button.mouseMove(20, 30));
    EXPECT_TRUE(button.mouseOver);
    EXPECT_FALSE(button.mouseMove(200, 30));
    EXPECT_FALSE(button.mouseOver);
}

// A button in a window of the window manager, drawn onto the screen the way the main loop does
// it: only when a redraw event is queued.
class ButtonOnScreenTest : public ButtonTest {
protected:
    WindowManager* wm = WindowManager::instance();
    Button* shown = nullptr;

    void SetUp() override {
        ButtonTest::SetUp();
        zxtest::drainEvents();
        ASSERT_EQ(wm->windows.size(), 0);
        wm->redrawPending = false;
        auto* window = new Window(screen(), 0, 0, 300, 200);
        window->setBackgroundColour(colour(255, 255, 255));
        shown = new Button("", Rect(10, 20, 110, 50));
        shown->setBackColour(colour(115, 138, 165));
        shown->setHoverColour(colour(136, 170, 136));
        window->addControl(shown);
        wm->addWindow(window);
    }
    void TearDown() override {
        wm->closeAll();
        wm->update(screen());
        zxtest::drainEvents();
        wm->redrawPending = false;
    }
    // Takes a queued redraw event and draws, as the main loop does; false when none was queued.
    bool redrawIfAsked() {
        SDL_Event event;
        if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_VIDEOEXPOSEMASK) != 1) return false;
        wm->drawAll(screen());
        return true;
    }
};

TEST_F(ButtonOnScreenTest, LeavingTheButtonRedrawsItInItsBackColour) {
    struct Move {
        int x, y;
        bool redraw;
        RGB fill;
    };
    const Move moves[] = {
        {60, 35, true, hover},   // onto the button: a handled move
        {200, 150, true, back},  // off it: not handled, but the hover colour must go
        {250, 150, false, back}, // away from it again: nothing changed, nothing to draw
        {60, 35, true, hover},
        {-5, 300, true, back},   // off the window too: the window still passes motion on
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(testing::Message() << m.x << "," << m.y);
        clear();
        wm->mouseMove(m.x, m.y);
        EXPECT_EQ(redrawIfAsked(), m.redraw);
        if (m.redraw) {
            EXPECT_EQ(at(60, 35), m.fill);
        }
    }
}

struct KeyCase {
    const char* name;
    int hotKey;
    int sym;
    bool fires;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class ButtonKeyTest : public ButtonTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ButtonKeyTest, HotKeyFiresTheClick) {
    const KeyCase& c = GetParam();
    if (c.hotKey >= 0) button.setHotKey(c.hotKey);
    EXPECT_EQ(button.onKey(c.sym, 0, 0), c.fires);
    EXPECT_EQ(probe.clicks, c.fires ? 1 : 0);
    // A key does not press the button.
    EXPECT_EQ(button.x, 10u);
    EXPECT_FALSE(button.pressed);
}

// hotKey -1: never set.
INSTANTIATE_TEST_SUITE_P(
    Keys, ButtonKeyTest,
    ::testing::Values(KeyCase{"AnyKeyMatchesReturn", 160, SDLK_RETURN, true},
                      KeyCase{"AnyKeyMatchesSpace", 160, SDLK_SPACE, true},
                      KeyCase{"AnyKeyMatchesZero", 160, 0, true},
                      KeyCase{"ExactKey", SDLK_h, SDLK_h, true},
                      KeyCase{"OtherKey", SDLK_h, SDLK_j, false},
                      KeyCase{"NeverSetIgnoresZero", -1, 0, false},
                      KeyCase{"NeverSetIgnoresKeys", -1, SDLK_a, false},
                      KeyCase{"ZeroIsNoHotKey", 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, HotKeyIgnoresFocusAndVisibility) {
    button.setHotKey(SDLK_n);
    button.setVisible(false);
    button.setFocus(false);
    EXPECT_TRUE(button.onKey(SDLK_n, KMOD_LSHIFT, 'N'));
    EXPECT_EQ(probe.clicks, 1);
}

TEST_F(ButtonTest, DrawsFillAndOnePixelBevel) {
    clear();
    button.draw(screen());
    EXPECT_EQ(at(60, 35), back);
    // Left and top lines light, bottom and right dark; the bottom line covers the last pixel
    // of the left line.
    EXPECT_EQ(at(10, 20), light);
    EXPECT_EQ(at(10, 48), light);
    EXPECT_EQ(at(10, 49), dark);
    EXPECT_EQ(at(60, 20), light);
    EXPECT_EQ(at(109, 20), light);
    EXPECT_EQ(at(109, 21), dark);
    EXPECT_EQ(at(109, 35), dark);
    EXPECT_EQ(at(60, 49), dark);
    EXPECT_EQ(at(11, 21), back);
    // The fill is 100 x 30; the columns and rows beyond stay.
    EXPECT_EQ(at(110, 35), white);
    EXPECT_EQ(at(60, 50), white);
    EXPECT_EQ(at(9, 35), white);
}

TEST_F(ButtonTest, HoverChangesTheFill) {
    button.mouseMove(60, 35);
    clear();
    button.draw(screen());
    EXPECT_EQ(at(60, 35), hover);
    button.mouseMove(0, 0);
    button.draw(screen());
    EXPECT_EQ(at(60, 35), back);
}

TEST_F(ButtonTest, PressedButtonDrawsShifted) {
    button.mouseDown(60, 35, 1);
    clear();
    button.draw(screen());
    EXPECT_EQ(at(10, 20), white);
    EXPECT_EQ(at(12, 22), light);
    EXPECT_EQ(at(111, 51), dark);
}

TEST_F(ButtonTest, PicturesByStateAndHoverFallsBackToTheUpPicture) {
    zxtest::writePicture("up.bmp", 100, 30, RGB{200, 0, 0});
    zxtest::writePicture("down.bmp", 100, 30, RGB{0, 200, 0});
    zxtest::writePicture("hover.bmp", 100, 30, RGB{0, 0, 200});
    button.setImage("up.bmp");
    ASSERT_NE(button.upImage, nullptr);
    clear();
    button.draw(screen());
    EXPECT_EQ(at(60, 35), (RGB{200, 0, 0}));
    EXPECT_EQ(at(10, 20), (RGB{200, 0, 0})); // no bevel over a picture

    button.mouseMove(60, 35); // no hover picture yet: the up picture, not the hover colour
    button.draw(screen());
    EXPECT_EQ(at(60, 35), (RGB{200, 0, 0}));

    button.setHoverImage("hover.bmp");
    button.draw(screen());
    EXPECT_EQ(at(60, 35), (RGB{0, 0, 200}));

    button.setDownImage("down.bmp");
    button.setFocus(true); // the down picture goes with the focus flag, before the hover one
    button.draw(screen());
    EXPECT_EQ(at(60, 35), (RGB{0, 200, 0}));
}

TEST_F(ButtonTest, PictureIsDrawnAtItsOwnSize) {
    zxtest::writePicture("big.bmp", 150, 40, RGB{200, 0, 0});
    button.setImage("big.bmp");
    clear();
    button.draw(screen());
    EXPECT_EQ(at(159, 59), (RGB{200, 0, 0}));
    EXPECT_EQ(at(160, 59), white);
    EXPECT_EQ(at(159, 60), white);
}

TEST_F(ButtonTest, PictureThatFailsToLoadIsLoggedAndNotFatal) {
    zxtest::writePicture("up.bmp", 100, 30, RGB{200, 0, 0});
    button.setImage("up.bmp");
    ASSERT_NE(button.upImage, nullptr);
    button.setImage("no-such-picture.png"); // the old picture is freed before the load
    EXPECT_EQ(button.upImage, nullptr);
    EXPECT_EQ(zxtest::lastLogLine(), "Trouble loading image no-such-picture.png");
    button.setDownImage("no-down.png");
    EXPECT_EQ(zxtest::lastLogLine(), "Trouble loading image no-down.png");
    button.setHoverImage("no-hover.png");
    EXPECT_EQ(zxtest::lastLogLine(), "Trouble loading image no-hover.png");
    EXPECT_EQ(button.downImage, nullptr);
    EXPECT_EQ(button.hoverImage, nullptr);
    // Drawing falls through to the fill.
    clear();
    button.draw(screen());
    EXPECT_EQ(at(60, 35), back);
}

TEST_F(ButtonTest, CaptionIsCentredAndTakenAsItIs) {
    Button b("A%", Rect(10, 20, 110, 50)); // 2 + 4 = 6 wide
    b.setFont(testFont());
    clear();
    b.draw(screen());
    // x = 10 + 50 - 3, y = int(15 + 20) - 3
    EXPECT_EQ(glyphsAt(32), (std::vector<Span>{{57, 1, 0}, {59, 3, 66}}));
}

TEST_F(ButtonTest, CaptionStaysOnTheButtonOverASmallerPicture) {
    zxtest::writePicture("small.bmp", 20, 10, RGB{200, 0, 0});
    Button b("A%", Rect(10, 20, 110, 50));
    b.setFont(testFont());
    b.setImage("small.bmp");
    clear();
    b.draw(screen());
    EXPECT_EQ(glyphsAt(32), (std::vector<Span>{{57, 1, 0}, {59, 3, 66}}));
    EXPECT_EQ(at(29, 29), (RGB{200, 0, 0}));
}

TEST_F(ButtonTest, CaptionTooWideIsNotDrawn) {
    Button b("ABCD", Rect(10, 20, 21, 50)); // caption 14 wide in 11
    b.setFont(testFont());
    b.setBackColour(colour(115, 138, 165));
    clear();
    b.draw(screen());
    for (int px = 11; px < 20; ++px) EXPECT_EQ(at(px, 37), back) << px;
}

TEST_F(ButtonTest, CaptionIsCentredInTheVisiblePartOfAButtonAtTheEdge) {
    Button b("A", Rect(780, 20, 820, 50)); // 40 wide, 20 of them on the 800-wide screen
    b.setFont(testFont());
    clear();
    b.draw(screen());
    EXPECT_EQ(glyphsAt(32), (std::vector<Span>{{790 - 1, 1, 0}}));
}

TEST_F(ButtonTest, LoadFontUsesTheSharedManager) {
    zxtest::writeStrip("shared.bmp", zxtest::runsOf({1, 2, 3}));
    button.loadFont("shared.bmp");
    EXPECT_EQ(button.font, FontManager::instance()->getFont("shared.bmp"));
}

} // namespace
