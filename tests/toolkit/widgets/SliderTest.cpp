/*
 * Drives a Slider of 200 by 20 pixels through presses, drags, releases, arrow keys, setters and
 * drawing, and checks its value, focus, handled results and the order of the click and change
 * callbacks a Recorder logs. Each fixture builds a fresh slider whose callbacks append to
 * calls.events, so an expected string such as "click change " pins down both which callbacks fire
 * and in what order. The tests rely on one geometry: the knob is a disc of radius h / 2 centred on
 * the line at x + w * (value - min) / (max - min), and a drag maps a pointer column back to a
 * value by the same proportion, truncating. The drawing tests render onto a private cleared
 * surface and compare single pixels against the slider's back colour.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <utility>

#include "Recorder.h"
#include "SdlSupport.h"
#include "toolkit/widgets/Slider.h"

namespace {

// Key codes passed to onKey as the sym. The cases below treat up and right as raising the value by
// one step, and down and left as lowering it.
const int keyUp = 273, keyDown = 274, keyRight = 275, keyLeft = 276;

// A 200 x 20 slider at (40, 30) with recorded callbacks.
class SliderTest : public ::testing::Test {
protected:
    // Declared before the slider, so it is constructed first and destroyed last.
    zxtest::SdlScreen sdl;
    // The Rect is given as the corners (40, 30) and (240, 50), which the constants below restate
    // as a corner plus a size.
    Slider slider{Rect(40, 30, 240, 50)};
    zxtest::Recorder calls;
    // Positions below are written as offsets from these, and the knob radius is h / 2 = 10.
    const int x = 40, y = 30, w = 200, h = 20;

    // The callbacks are wired before every test, so every entry in calls.events came from this
    // slider.
    void SetUp() override {
        slider.setClickCallback(calls.onClick());
        slider.setChangeCallback(calls.onChange());
    }
    void focus() { slider.setFocus(true); }
};

TEST_F(SliderTest, StartsAtZeroInZeroToHundredWithStepTen) {
    EXPECT_EQ(slider.getMin(), 0);
    EXPECT_EQ(slider.getMax(), 100);
    EXPECT_EQ(slider.getValue(), 0);
    EXPECT_EQ(slider.getStep(), 10);
    EXPECT_FALSE(slider.hasFocus());
    // With no press first, a move is not a drag and leaves the value alone.
    EXPECT_FALSE(slider.mouseMove(x + 100, y)) << "not dragging";
    EXPECT_EQ(slider.getValue(), 0);
}

// x + 5 lies within 10 pixels of the knob at x, so the press starts a drag. It fires click then
// change although the value stays 0. The move to x + 101 maps to 101 * 100 / 200 = 50 (truncated
// from 50.5), even though the pointer is 200 pixels below the slider.
TEST_F(SliderTest, PressOnTheKnobStartsADragAndFiresClickThenChange) {
    EXPECT_TRUE(slider.mouseDown(x + 5, y + 10, 1));
    EXPECT_EQ(slider.getValue(), 0);
    EXPECT_TRUE(slider.hasFocus());
    EXPECT_EQ(calls.events, "click change ");
    EXPECT_TRUE(slider.mouseMove(x + 101, y + 200)) << "the pointer may leave the rectangle";
    EXPECT_EQ(slider.getValue(), 50);
    EXPECT_EQ(calls.events, "click change change ");
}

// A press beside the knob moves the value one step towards the pointer instead of jumping there.
// From 0, x + 150 is right of the knob at x, so the value becomes 10. Beside means at least the
// radius away, so the columns exactly 10 off count as beside.
TEST_F(SliderTest, PressBesideTheKnobStepsTowardsThePress) {
    EXPECT_TRUE(slider.mouseDown(x + 150, y + 10, 1));
    EXPECT_EQ(slider.getValue(), 10);
    EXPECT_EQ(calls.events, "click change ");
    // Knob now at x + 20 with radius 10: x + 10 and x + 30 lie beside it, x + 11 on it.
    EXPECT_TRUE(slider.mouseDown(x + 30, y, 1));
    EXPECT_EQ(slider.getValue(), 20);
    EXPECT_TRUE(slider.mouseDown(x + 30, y + h, 1)); // knob at x + 40: left of it
    EXPECT_EQ(slider.getValue(), 10);
    EXPECT_TRUE(slider.mouseDown(x + 10, y, 1));
    EXPECT_EQ(slider.getValue(), 0);
    // setValue moves the knob to x + 20 without firing. The press at x + 11, 9 pixels off,
    // therefore starts a drag, and the move to x + 60 maps to 60 * 100 / 200 = 30.
    slider.setValue(10);
    EXPECT_TRUE(slider.mouseDown(x + 11, y, 1));
    EXPECT_EQ(slider.getValue(), 10) << "on the knob: a drag, no step";
    EXPECT_TRUE(slider.mouseMove(x + 60, y));
    EXPECT_EQ(slider.getValue(), 30);
}

// The rectangle includes its far edges, so (x + w, y + h) is a press beside the knob and steps to
// 10. Every point one pixel beyond an edge, and (-1, -1), is refused, takes away the focus just
// set, and fires nothing.
TEST_F(SliderTest, BothFarEdgesAreInsideAndBeyondIsOutside) {
    EXPECT_TRUE(slider.mouseDown(x + w, y + h, 1));
    EXPECT_EQ(slider.getValue(), 10);
    calls.events.clear();
    for (auto [mx, my] : {std::pair{x + w + 1, y}, std::pair{x - 1, y}, std::pair{x, y + h + 1},
                          std::pair{x, y - 1}, std::pair{-1, -1}}) {
        slider.setFocus(true);
        EXPECT_FALSE(slider.mouseDown(mx, my, 1)) << mx << "," << my;
        EXPECT_FALSE(slider.hasFocus());
    }
    EXPECT_EQ(slider.getValue(), 10);
    EXPECT_EQ(calls.events, "");
}

// Steps clamp to [min, max] instead of wrapping, and each press fires click and change even when
// the value cannot move: 95 + 10 stops at 100. A step of INT_MAX stops at 100, and with min -100
// at -100. The eight presses give eight click-change pairs.
TEST_F(SliderTest, PressesStopAtTheBoundsAndStillFire) {
    slider.setValue(95);
    EXPECT_TRUE(slider.mouseDown(x + w, y, 1)); // knob at x + 190: x + w is just beside it
    EXPECT_EQ(slider.getValue(), 100);
    EXPECT_TRUE(slider.mouseDown(x + w, y, 1)); // on the knob now
    EXPECT_EQ(slider.getValue(), 100);
    slider.setValue(5);
    EXPECT_TRUE(slider.mouseDown(x, y, 1)); // knob at x + 10: x is just beside it
    EXPECT_EQ(slider.getValue(), 0);
    slider.setValue(60);
    slider.setStep(70);
    // With step 70 from 60, 130 clamps to 100 and the knob goes to x + 200. The press at x then
    // steps down to 30, putting the knob at x + 60, and the next press clamps -40 to 0.
    EXPECT_TRUE(slider.mouseDown(x + w, y, 1));
    EXPECT_EQ(slider.getValue(), 100);
    EXPECT_TRUE(slider.mouseDown(x, y, 1));
    EXPECT_EQ(slider.getValue(), 30);
    EXPECT_TRUE(slider.mouseDown(x, y, 1));
    EXPECT_EQ(slider.getValue(), 0);
    slider.setValue(50);
    slider.setStep(INT_MAX); // the sum would overflow an int
    EXPECT_TRUE(slider.mouseDown(x + w, y, 1));
    EXPECT_EQ(slider.getValue(), 100);
    slider.setMin(-100);
    slider.setValue(-50);
    EXPECT_TRUE(slider.mouseDown(x, y, 1)); // left of the knob at x + 50
    EXPECT_EQ(slider.getValue(), -100);
    std::string expected;
    for (int i = 0; i < 8; ++i) expected += "click change ";
    EXPECT_EQ(calls.events, expected);
}

// One drag target: dx is the pointer's offset from x, value is the expected result, and handled is
// what mouseMove should return.
struct DragCase {
    int dx;
    int value;
    bool handled;
};

// Names each generated case by its dx in test output.
void PrintTo(const DragCase& c, std::ostream* os) { *os << "dx" << c.dx; }

class SliderDragTest : public SliderTest, public ::testing::WithParamInterface<DragCase> {};

// The drag starts on the knob at value 50. A move within [x, x + w] maps dx to dx * 100 / 200,
// truncated (199 gives 99), fires one change and is handled. A move past either end pins the value
// to that bound, returns false and fires nothing.
TEST_P(SliderDragTest, DragMapsThePositionOrPinsItToTheBounds) {
    const DragCase& c = GetParam();
    slider.setValue(50);
    ASSERT_TRUE(slider.mouseDown(x + 100, y + 10, 1));
    calls.events.clear();
    EXPECT_EQ(slider.mouseMove(x + c.dx, y + 10), c.handled);
    EXPECT_EQ(slider.getValue(), c.value);
    EXPECT_EQ(calls.events, c.handled ? "change " : "") << "pinned moves fire nothing";
}

// -1 and -300 pin to 0, and 201 and 700 pin to 100, while 0 and 200 are the inclusive ends.
INSTANTIATE_TEST_SUITE_P(Positions, SliderDragTest,
                         ::testing::Values(DragCase{-1, 0, false}, DragCase{-300, 0, false},
                                           DragCase{0, 0, true}, DragCase{1, 0, true},
                                           DragCase{101, 50, true}, DragCase{199, 99, true},
                                           DragCase{200, 100, true}, DragCase{201, 100, false},
                                           DragCase{700, 100, false}));

// A press outside only drops the focus and leaves the drag running, so the move to x + 40 still
// maps to 20. Any release, even far outside, ends the drag, so the next move is unhandled and the
// value stays 20.
TEST_F(SliderTest, AnyReleaseEndsTheDrag) {
    ASSERT_TRUE(slider.mouseDown(x + 5, y + 10, 1));
    // A press outside takes the focus but leaves the drag going.
    EXPECT_FALSE(slider.mouseDown(x + 500, y + 500, 1));
    EXPECT_TRUE(slider.mouseMove(x + 40, y));
    EXPECT_EQ(slider.getValue(), 20);
    EXPECT_FALSE(slider.mouseUp(x + 500, y + 500, 1)) << "a release is never handled";
    EXPECT_FALSE(slider.mouseMove(x + 100, y));
    EXPECT_EQ(slider.getValue(), 20);
}

// One arrow-key case: the key, the starting value and the expected value. The step and bounds
// default to the slider's own 10, 0 and 100.
struct KeyCase {
    int sym;
    int start;
    int value;
    int step = 10;
    int min = 0;
    int max = 100;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << "key" << c.sym << "_from" << c.start << "_step" << c.step << "_in" << c.min << "_"
        << c.max;
}

class SliderKeyTest : public SliderTest, public ::testing::WithParamInterface<KeyCase> {};

// The value is set last because setValue ignores a value outside the bounds, so the bounds must
// already admit it. Without focus the key is refused. With focus it is handled and fires one
// change, even when the value already sits at the bound.
TEST_P(SliderKeyTest, ArrowKeysStepWhileFocusedAndFireAlsoAtTheBounds) {
    const KeyCase& c = GetParam();
    slider.setMax(c.max);
    slider.setMin(c.min);
    slider.setStep(c.step);
    slider.setValue(c.start);
    EXPECT_FALSE(slider.onKey(c.sym, 0, 0)) << "without focus";
    EXPECT_EQ(slider.getValue(), c.start);
    EXPECT_EQ(calls.events, "");
    focus();
    EXPECT_TRUE(slider.onKey(c.sym, 1, 'x'));
    EXPECT_EQ(slider.getValue(), c.value);
    EXPECT_EQ(calls.events, "change ");
}

// The last four cases use a step of INT_MAX. In the final two the range is wider than an int can
// hold: from -100 with max INT_MAX, one step lands exactly on INT_MAX - 100, and from 100 with min
// INT_MIN it lands on 100 - INT_MAX.
INSTANTIATE_TEST_SUITE_P(
    Keys, SliderKeyTest,
    ::testing::Values(KeyCase{keyUp, 50, 60}, KeyCase{keyRight, 50, 60}, KeyCase{keyDown, 50, 40},
                      KeyCase{keyLeft, 50, 40}, KeyCase{keyUp, 95, 100},
                      KeyCase{keyRight, 100, 100}, KeyCase{keyDown, 5, 0},
                      KeyCase{keyLeft, 0, 0},
                      // A step too large for an int sum still stops at the bound.
                      KeyCase{keyUp, 50, 100, INT_MAX}, KeyCase{keyDown, -50, -100, INT_MAX, -100},
                      // The room to the bound itself exceeds an int.
                      KeyCase{keyUp, -100, INT_MAX - 100, INT_MAX, -100, INT_MAX},
                      KeyCase{keyDown, 100, 100 - INT_MAX, INT_MAX, INT_MIN, 100}));

TEST_F(SliderTest, OtherKeysAreNotHandled) {
    focus();
    // These codes lie outside the four arrow codes, including 272 and 277 on either side of them,
    // and are refused even with focus.
    for (int sym : {32, 13, 272, 277, 278, 279, 97}) EXPECT_FALSE(slider.onKey(sym, 0, 0)) << sym;
    EXPECT_EQ(slider.getValue(), 0);
    EXPECT_EQ(calls.events, "");
}

// The bounds stay strictly ordered: a min not below max, or a max not above min, is ignored, and
// so is a value outside [min, max]. A new max below the value pulls the value down (80 to 50),
// while raising min leaves a value that is still inside alone. setStep stores even a negative
// step, and no setter fires a callback.
TEST_F(SliderTest, SettersKeepTheBoundsAndFireNothing) {
    slider.setMin(100);
    EXPECT_EQ(slider.getMin(), 0);
    slider.setMax(0);
    EXPECT_EQ(slider.getMax(), 100);
    slider.setValue(101);
    slider.setValue(-1);
    EXPECT_EQ(slider.getValue(), 0);
    slider.setValue(100);
    EXPECT_EQ(slider.getValue(), 100);
    slider.setValue(80);
    slider.setMax(50);
    EXPECT_EQ(slider.getMax(), 50);
    EXPECT_EQ(slider.getValue(), 50);
    slider.setMin(20);
    EXPECT_EQ(slider.getMin(), 20);
    EXPECT_EQ(slider.getValue(), 50);
    slider.setMin(49);
    slider.setValue(20);
    EXPECT_EQ(slider.getValue(), 50);
    slider.setMax(49);
    EXPECT_EQ(slider.getMax(), 50) << "min 49 < 49 fails";
    slider.setMin(-30);
    slider.setValue(-30);
    EXPECT_EQ(slider.getValue(), -30);
    slider.setStep(-5);
    EXPECT_EQ(slider.getStep(), -5);
    EXPECT_EQ(calls.events, "");
}

// A surface of its own, cleared, to see exactly what the slider draws.
class SliderDrawTest : public SliderTest {
protected:
    SDL_Surface* target = nullptr;
    Uint32 colour = 0;

    void SetUp() override {
        SliderTest::SetUp();
        // The surface uses the screen's red, green and blue masks, so a colour mapped with the
        // screen's format is expected to read back unchanged here.
        target = SDL_CreateRGBSurface(0, 320, 100, 32, sdl.surface()->format->Rmask,
                                      sdl.surface()->format->Gmask, sdl.surface()->format->Bmask,
                                      0);
        ASSERT_NE(target, nullptr);
        colour = zxtest::mapRGB(sdl.surface(), 200, 100, 50);
        // The line and knob are drawn in the back colour, so lit() means drawn by the slider, and
        // redraw clears to 0 first.
        slider.setBackColour(colour);
    }
    void TearDown() override { SDL_FreeSurface(target); }

    bool lit(int px, int py) { return zxtest::pixelAt(target, px, py) == colour; }
    void redraw() {
        SDL_FillRect(target, nullptr, 0);
        slider.draw(target);
    }
};

// At value 0 the knob is centred on (x, y + 10) with radius 10, so it reaches x - 10 and rows y to
// y + 20. (x - 3, y + 4), about 6.7 from the centre, lies inside it. Once the press steps to 10,
// the knob moves to x + 20.
TEST_F(SliderDrawTest, LineAcrossTheMiddleAndKnobOfHalfTheHeight) {
    redraw();
    for (int px = x; px <= x + w; ++px) EXPECT_TRUE(lit(px, y + 10)) << px;
    EXPECT_FALSE(lit(x - 11, y + 10)); // just left of the knob
    EXPECT_FALSE(lit(x + w + 1, y + 10));
    // Knob centred on x: the disc reaches 10 pixels up and down.
    EXPECT_TRUE(lit(x, y));
    EXPECT_TRUE(lit(x, y + 20));
    EXPECT_TRUE(lit(x - 10, y + 10));
    EXPECT_TRUE(lit(x - 3, y + 4));
    EXPECT_FALSE(lit(x, y - 1));
    EXPECT_FALSE(lit(x + 20, y));

    ASSERT_TRUE(slider.mouseDown(x + 150, y + 10, 1));
    redraw();
    EXPECT_TRUE(lit(x + 20, y));
    EXPECT_TRUE(lit(x + 20, y + 20));
    EXPECT_FALSE(lit(x, y));
}

// Radius 4: the disc's top and bottom rows are one pixel wide, and the outline adds a pixel on
// either side of them, so a knob without its outline has another shape.
TEST_F(SliderDrawTest, KnobIsADiscAndItsOutline) {
    // The 13 by 13 window spans columns 34 to 46 and rows 28 to 40, centred on the knob at (40,
    // 34).
    Slider small{Rect(40, 30, 240, 38)}; // 8 high: radius 4 on the line y = 34
    small.setBackColour(colour);
    SDL_FillRect(target, nullptr, 0);
    small.draw(target);
    const char* const expected[] = {
        ".............", ".............", ".....###.....", "...#######...", "...#######...",
        "..#########..", "..###########", "..#########..", "...#######...", "...#######...",
        ".....###.....", ".............", ".............",
    };
    // Row y = 34 runs to the window's right edge because the line carries on to x = 240, but it
    // has nothing left of the knob.
    for (int row = 0; row < 13; ++row) {
        std::string seen;
        for (int col = 0; col < 13; ++col) seen += lit(34 + col, 28 + row) ? '#' : '.';
        EXPECT_EQ(seen, expected[row]) << "row y = " << 28 + row;
    }
}

// Knob columns: value 33 of 0 to 100 gives 200 * 33 / 100 = 66. Max 300 gives 6600 / 300 = 22, and
// value 1 gives 200 / 300, truncated to 0.
TEST_F(SliderDrawTest, KnobFollowsTheValueInUnsignedArithmetic) {
    slider.setValue(33);
    redraw();
    EXPECT_TRUE(lit(x + 66, y)); // 200 * 33 / 100
    slider.setMax(300);
    redraw();
    EXPECT_TRUE(lit(x + 22, y)); // 6600 / 300
    slider.setValue(1);
    redraw();
    EXPECT_TRUE(lit(x, y)); // 200 / 300 truncates to 0
}

// With a lower bound other than 0 the knob sits at w * (value - min) / (max - min), where a drag
// puts the value, so the knob stays under the pointer and a press on it starts a new drag.
TEST_F(SliderDrawTest, NonZeroLowerBoundPlacesTheKnobWhereDraggingPutsIt) {
    // For lower 50 the range is 50 to 150. The press at x + 5 is on the knob at x, and the move to
    // x + 120 maps to 50 + 120 * 100 / 200 = 110. The redrawn knob sits at x + 120, so a press at
    // x + 125, 5 pixels off, drags instead of stepping. The same holds for -100 to 0.
    for (int lower : {50, -100}) {
        SCOPED_TRACE(lower);
        slider.setMin(lower);
        slider.setMax(lower + 100);
        slider.setValue(lower);
        redraw();
        EXPECT_TRUE(lit(x, y)) << "the lower bound at the left end";

        ASSERT_TRUE(slider.mouseDown(x + 5, y + 10, 1));
        EXPECT_TRUE(slider.mouseMove(x + 120, y + 10));
        // Each release ends its drag, so the next press starts fresh.
        slider.mouseUp(x + 120, y + 10, 1);
        EXPECT_EQ(slider.getValue(), lower + 60);
        redraw();
        EXPECT_TRUE(lit(x + 120, y));
        EXPECT_FALSE(lit(x, y));

        calls.events.clear();
        EXPECT_TRUE(slider.mouseDown(x + 125, y + 10, 1));
        EXPECT_EQ(slider.getValue(), lower + 60) << "the press lands on the knob";
        EXPECT_TRUE(slider.mouseMove(x + w, y + 10));
        EXPECT_EQ(slider.getValue(), lower + 100);
        slider.mouseUp(0, 0, 1);
        redraw();
        EXPECT_TRUE(lit(x + w, y));
    }
}

// With a width of 0, a press at the left edge still lies inside, and a move there gives the lower
// bound, -5.
TEST_F(SliderTest, ZeroWidthSliderDragsToItsLowerBound) {
    Slider thin(Rect(10, 10, 10, 30));
    thin.setMin(-5);
    ASSERT_TRUE(thin.mouseDown(10, 20, 1));
    EXPECT_TRUE(thin.mouseMove(10, 20));
    EXPECT_EQ(thin.getValue(), -5);
}

} // namespace
