/*
 * Checks the toolkit's Control base widget against exact figures. It covers bevel colours derived
 * from a back colour and a border style, defaults, hit testing, conversions from Rect and Point
 * including how negative floats wrap, the base event handlers, and how callbacks are copied and
 * released. The fixture owns an SDL screen, and RGB triples are mapped through its pixel format.
 * Callback cases use Recorder as the target and CountingCallback to count live copies.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <tuple>

#include "Recorder.h"
#include "SdlSupport.h"
#include "toolkit/Callback.h"
#include "toolkit/Control.h"
#include "toolkit/Window.h"
#include "toolkit/widgets/Label.h"

namespace {

using zxtest::RGB;

class ControlTest : public ::testing::Test {
protected:
    // sdl must be declared before screen, because members start in declaration order and screen
    // reads sdl's surface.
    zxtest::SdlScreen sdl;
    SDL_Surface* screen = sdl.surface();

    // Colours go through the screen's own format, so the comparisons use the same pixel values
    // that Control stores.
    Uint32 rgb(const RGB& c) {
        return zxtest::mapRGB(screen, std::get<0>(c), std::get<1>(c), std::get<2>(c));
    }
    RGB split(Uint32 pixel) { return zxtest::rgbOf(screen, pixel); }
};

struct BevelCase {
    RGB back;
    int style;
    RGB topLeft;
    RGB bottomRight;
};

// Lets gtest name a failing case by its back colour and style instead of dumping raw bytes.
void PrintTo(const BevelCase& c, std::ostream* os) {
    *os << "(" << std::get<0>(c.back) << "," << std::get<1>(c.back) << "," << std::get<2>(c.back)
        << ") style " << c.style;
}

class BevelTest : public ControlTest, public ::testing::WithParamInterface<BevelCase> {};

// The second control applies the same two setters in the other order, so the bevel must not depend
// on which setter comes last.
TEST_P(BevelTest, EdgeColoursFollowBackColourAndStyle) {
    const BevelCase& c = GetParam();
    Control control(0, 0, 10, 10);
    control.setBackColour(rgb(c.back));
    control.setBorderStyle(c.style);
    EXPECT_EQ(split(control.topLeftEdgeColour), c.topLeft);
    EXPECT_EQ(split(control.bottomRightEdgeColour), c.bottomRight);

    // Style first, back colour second gives the same bevel.
    Control other(0, 0, 10, 10);
    other.setBorderStyle(c.style);
    other.setBackColour(rgb(c.back));
    EXPECT_EQ(other.topLeftEdgeColour, control.topLeftEdgeColour);
    EXPECT_EQ(other.bottomRightEdgeColour, control.bottomRightEdgeColour);
}

// The figures show each edge as the back colour moved 48 per channel and clamped to 0..255. For
// example, Sunken on 247,215,140 gives a top-left of 247-48=199, 167, 92 and a bottom-right of 255
// (clamped from 295), 255 (from 263), 188. Raised swaps the sides: 115 becomes 163 on the top-left
// and 67 on the bottom-right.
INSTANTIATE_TEST_SUITE_P(
    Figures, BevelTest,
    ::testing::Values(
        BevelCase{{247, 215, 140}, BorderStyle::Sunken, {199, 167, 92}, {255, 255, 188}},
        BevelCase{{115, 138, 165}, BorderStyle::Raised, {163, 186, 213}, {67, 90, 117}},
        BevelCase{{255, 255, 255}, BorderStyle::Raised, {255, 255, 255}, {207, 207, 207}},
        BevelCase{{0, 0, 0}, BorderStyle::Raised, {48, 48, 48}, {0, 0, 0}},
        BevelCase{{250, 10, 128}, BorderStyle::Sunken, {202, 0, 80}, {255, 58, 176}}));

// A fresh control reads 1 for all three colours and 0 for both edges. Setting the inactive or
// hover colour derives no edges.
TEST_F(ControlTest, NewControlHasDefaultColoursUntilSomethingIsSet) {
    Control control(1, 2, 3, 4);
    EXPECT_EQ(control.getBackColour(), 1u);
    EXPECT_EQ(control.getInactiveColour(), 1u);
    EXPECT_EQ(control.getHoverColour(), 1u);
    EXPECT_EQ(control.topLeftEdgeColour, 0u);
    EXPECT_EQ(control.bottomRightEdgeColour, 0u);
    EXPECT_EQ(control.borderStyle, BorderStyle::Raised);
    EXPECT_FALSE(control.isReadOnly());
    EXPECT_FALSE(control.hasFocus());
    EXPECT_TRUE(control.isVisible());
    EXPECT_FALSE(control.mouseOver);

    control.setInactiveColour(rgb({1, 2, 3}));
    control.setHoverColour(rgb({4, 5, 6}));
    EXPECT_EQ(control.topLeftEdgeColour, 0u);
    EXPECT_EQ(control.bottomRightEdgeColour, 0u);
    EXPECT_EQ(split(control.getInactiveColour()), RGB(1, 2, 3));
    EXPECT_EQ(split(control.getHoverColour()), RGB(4, 5, 6));

    control.setReadOnly(true);
    EXPECT_TRUE(control.isReadOnly());
}

// Style 1 is neither Raised nor Sunken, so it keeps the last edges. Only under it does
// setEdgeColour paint both edges flat, and a later back colour leaves them alone.
TEST_F(ControlTest, OtherStylesKeepTheEdgeColoursLastSet) {
    Control control(0, 0, 10, 10);
    control.setBackColour(rgb({100, 100, 100}));
    Uint32 light = control.topLeftEdgeColour;
    Uint32 dark = control.bottomRightEdgeColour;
    EXPECT_EQ(split(light), RGB(148, 148, 148));

    control.setBorderStyle(1);
    EXPECT_EQ(control.topLeftEdgeColour, light);
    EXPECT_EQ(control.bottomRightEdgeColour, dark);

    Uint32 flat = rgb({9, 8, 7});
    control.setEdgeColour(flat);
    EXPECT_EQ(control.topLeftEdgeColour, flat);
    EXPECT_EQ(control.bottomRightEdgeColour, flat);
    control.setBackColour(rgb({200, 0, 0})); // still style 1: edges untouched
    EXPECT_EQ(control.topLeftEdgeColour, flat);

    control.setBorderStyle(BorderStyle::Raised);
    // The bevel returns as soon as Raised is set again: 200,0,0 gives 248,48,48 and 152,0,0.
    EXPECT_EQ(split(control.topLeftEdgeColour), RGB(248, 48, 48));
    EXPECT_EQ(split(control.bottomRightEdgeColour), RGB(152, 0, 0));

    // Under a bevel style the derived colours replace the edge colour at once.
    control.setEdgeColour(flat);
    EXPECT_EQ(split(control.topLeftEdgeColour), RGB(248, 48, 48));
}

// For x 10, y 5, width 20 and height 4, x runs over 10..30 and y over 5..9, both ends included. A
// coordinate of -1 passed as unsigned wraps to the top of the range and falls outside.
TEST_F(ControlTest, ContainsCountsBothFarEdges) {
    struct Probe {
        unsigned px, py;
        bool inside;
    };
    Control wide(10, 5, 20, 4);
    for (const Probe& p : {Probe{10, 5, true}, Probe{30, 9, true}, Probe{20, 7, true},
                           Probe{9, 5, false}, Probe{31, 5, false}, Probe{10, 4, false},
                           Probe{10, 10, false}, Probe{static_cast<unsigned>(-1), 5, false},
                           Probe{10, static_cast<unsigned>(-1), false}})
        EXPECT_EQ(wide.contains(p.px, p.py), p.inside) << p.px << "," << p.py;

    // A control with zero size still contains its own corner point, and nothing next to it.
    Control thin(10, 0, 0, 0);
    EXPECT_TRUE(thin.contains(10, 0));
    EXPECT_FALSE(thin.contains(11, 0));
    EXPECT_FALSE(thin.contains(9, 0));

    Control origin(0, 0, 5, 5);
    EXPECT_FALSE(origin.contains(static_cast<unsigned>(-1), 0));
}

// Rect keeps its corners as given and reports the extents as absolute differences: 10-0=10 and
// 20-5=15.
TEST(GeometryTest, RectExtentsOffsetAndDistances) {
    Rect reversed(10, 20, 0, 5);
    EXPECT_EQ(reversed.width(), 10.0f);
    EXPECT_EQ(reversed.height(), 15.0f);
    EXPECT_EQ(reversed.p1.x, 10.0f); // the corners stay as given
    EXPECT_EQ(reversed.p2.y, 5.0f);

    Rect r(10, 20, 30, 40);
    r.offset(-3, 4);
    EXPECT_EQ(r.p1.x, 7.0f);
    EXPECT_EQ(r.p1.y, 24.0f);
    EXPECT_EQ(r.p2.x, 27.0f);
    EXPECT_EQ(r.p2.y, 44.0f);

    EXPECT_EQ(Point(2.5f, -1).distanceTo(Point(2.5f, -1)), 0.0);
    // A 3-4-5 triangle gives exactly 5.
    EXPECT_EQ(Point(0, 0).distanceTo(Point(3, 4)), 5.0);
    Point p(5, 7);
    p -= Point(1, 10);
    EXPECT_EQ(p.x, 4.0f);
    EXPECT_EQ(p.y, -3.0f);
    EXPECT_EQ(Point().x, 0.0f);
}

TEST_F(ControlTest, GeometryConversions) {
    // Corners are truncated, and the width is the float difference truncated: 50.5-10.5 = 40.
    Control fromRect(Rect(10.5f, 20.5f, 50.5f, 40.5f));
    EXPECT_EQ(fromRect.x, 10u);
    EXPECT_EQ(fromRect.y, 20u);
    EXPECT_EQ(fromRect.getWidth(), 40u);
    EXPECT_EQ(fromRect.getHeight(), 20u);

    // The position comes from the first corner even when it is the lower right one.
    Control reversed(Rect(50, 40, 10, 20));
    EXPECT_EQ(reversed.x, 50u);
    EXPECT_EQ(reversed.y, 40u);
    EXPECT_EQ(reversed.getWidth(), 40u);
    EXPECT_EQ(reversed.getHeight(), 20u);

    // Height is int(9.1-4.2) = int(4.9) = 4, not int(9.1)-int(4.2) = 5, so the difference is taken
    // before truncating.
    Control fromPoints(Point(3.7f, 4.2f), Point(13.9f, 9.1f));
    EXPECT_EQ(fromPoints.x, 3u);
    EXPECT_EQ(fromPoints.y, 4u);
    EXPECT_EQ(fromPoints.getWidth(), 10u);
    EXPECT_EQ(fromPoints.getHeight(), 4u);

    Control positioned(3, 4);
    EXPECT_EQ(positioned.getWidth(), 0u);
    EXPECT_EQ(positioned.getHeight(), 0u);
    Point p = positioned.getPosition();
    EXPECT_EQ(p.x, 3.0f);
    EXPECT_EQ(p.y, 4.0f);
    positioned.setPosition(Point(7.9f, 2.2f));
    EXPECT_EQ(positioned.x, 7u);
    EXPECT_EQ(positioned.y, 2u);
    positioned.setPosition(11u, 12u);
    EXPECT_EQ(positioned.getPosition().x, 11.0f);
    positioned.setWidth(5);
    positioned.setHeight(6);
    EXPECT_EQ(positioned.getWidth(), 5u);
    EXPECT_EQ(positioned.getHeight(), 6u);

    Control plain;
    EXPECT_EQ(plain.x, 0u);
    EXPECT_EQ(plain.getWidth(), 0u);
    EXPECT_NE(plain.keyState, nullptr); // the argument-less constructor keeps SDL's key table
    EXPECT_EQ(positioned.keyState, nullptr);
}

// Negative float coordinates are truncated toward zero to a signed integer and then stored as
// unsigned, wrapping modulo 2^32, by every way a widget takes them. The two-point rule takes no
// absolute value, so a second corner left of the first wraps the width as well.
TEST_F(ControlTest, NegativeFloatsWrapTheSameWayEverywhere) {
    // Worked through: -3.7 and -1.2 truncate to -3 and -1, which store as 0xfffffffd and
    // 0xffffffff. The two-point width is -13.9-(-3.7) = -10.2, which becomes -10, or 0xfffffff6.
    // The rectangle's width is an absolute 10, and the height is 4.5-(-1.2) = 5.7, which becomes
    // 5.
    const Point a(-3.7f, -1.2f);
    const Point b(-13.9f, 4.5f);
    const Uint32 minus3 = 0xfffffffdu, minus1 = 0xffffffffu, minus10 = 0xfffffff6u;
    struct Case {
        const char* how;
        std::function<IWidget*()> make;
        Uint32 x, y, w, h;
    };
    const Case cases[] = {
        {"rectangle", [&] { return new Control(Rect(a.x, a.y, b.x, b.y)); }, minus3, minus1, 10,
         5},
        {"two points", [&] { return new Control(a, b); }, minus3, minus1, minus10, 5},
        {"label's two points", [&] { return new Label(a, b); }, minus3, minus1, minus10, 5},
        {"setPosition",
         [&] {
             // setPosition moves the corner only; the size stays 3 by 4.
             auto* c = new Control(1, 2, 3, 4);
             c->setPosition(a);
             return c;
         },
         minus3, minus1, 3, 4},
        {"window's setRect",
         [&] {
             auto* w = new Window(screen);
             w->setRect(Rect(a.x, a.y, b.x, b.y));
             return w;
         },
         minus3, minus1, 10, 5},
    };
    for (const Case& c : cases) {
        std::unique_ptr<IWidget> widget(c.make());
        EXPECT_EQ(widget->x, c.x) << c.how;
        EXPECT_EQ(widget->y, c.y) << c.how;
        EXPECT_EQ(widget->width, c.w) << c.how;
        EXPECT_EQ(widget->height, c.h) << c.how;
    }
}

// The base handlers report every event as unhandled and update returns 0. Focus and visibility are
// plain flags that read back what was set.
TEST_F(ControlTest, BaseHandlersDeclineEverything) {
    Control control(0, 0, 10, 10);
    IWidget& widget = control;
    EXPECT_FALSE(widget.mouseDown(5, 5, 1));
    EXPECT_FALSE(widget.mouseUp(5, 5, 1));
    EXPECT_FALSE(widget.mouseMove(5, 5));
    EXPECT_FALSE(widget.onKey(32, 0, 0));
    EXPECT_EQ(widget.update(), 0);
    widget.setFocus(true);
    EXPECT_TRUE(widget.hasFocus());
    widget.setVisible(false);
    EXPECT_FALSE(widget.isVisible());
}

// Callbacks.

using zxtest::Recorder;

// A member function that a derived class overrides.
struct Base {
    // The hook adds 100 in Base and 1000 in Derived, so the total shows which of the two ran.
    int calls = 0;
    virtual ~Base() {}
    virtual void hook() { calls += 100; }
};

struct Derived : Base {
    void hook() override { calls += 1000; }
};

// A callback that counts its own copies, to see which ones a holder releases.
struct CountingCallback : Callback0Base {
    // live counts the constructions minus the destructions of every copy. The copy constructor
    // counts too, so the clones a holder makes are included.
    int* live;
    int* calls;
    CountingCallback(int* l, int* c) : live(l), calls(c) { ++*live; }
    CountingCallback(const CountingCallback& o) : Callback0Base(), live(o.live), calls(o.calls) {
        ++*live;
    }
    ~CountingCallback() override { --*live; }
    void invoke() override { ++*calls; }
    Callback0Base* clone() const override { return new CountingCallback(*this); }
};

// The clones are invoked after the callback they were made from has gone out of scope. Both still
// reach Recorder::click on the same target.
TEST(CallbackTest, ClonesOutliveTheirSourceAndCallTheSameMember) {
    Recorder target;
    Callback0Base* first;
    Callback0Base* second;
    {
        Callback0<Recorder> callback(&target, &Recorder::click);
        first = callback.clone();
        second = callback.clone();
    }
    first->invoke();
    second->invoke();
    EXPECT_EQ(target.clicks, 2);
    delete first;
    delete second;
}

TEST(CallbackTest, VirtualMembersRunTheDynamicOverride) {
    Derived derived;
    Callback0<Base> callback(&derived, &Base::hook);
    Callback0Base* copy = callback.clone();
    copy->invoke();
    // 1000 and not 100: the member pointer to Base::hook dispatches virtually to Derived's
    // override.
    EXPECT_EQ(derived.calls, 1000);
    delete copy;
}

TEST_F(ControlTest, FiringRunsTheStoredCopiesOnly) {
    Recorder target;
    Control control(0, 0, 10, 10);
    // Firing before any callback is set must do nothing.
    control.fireClick();
    control.fireChange();
    control.fireActivate();

    control.setClickCallback(target.onActivate());
    // The second click setter replaces the first, so clicks record "click" rather than "activate".
    control.setClickCallback(target.onClick());
    control.setChangeCallback(target.onChange());
    control.setActivateCallback(target.onActivate());
    control.fireClick();
    control.fireClick();
    control.fireChange();
    control.fireActivate();
    EXPECT_EQ(target.clicks, 2);
    EXPECT_EQ(target.changes, 1);
    EXPECT_EQ(target.activates, 1);
    EXPECT_EQ(target.events, "click click change activate ");
}

TEST_F(ControlTest, ReplacedAndFinalCopiesAreReleased) {
    int live = 0, calls = 0;
    {
        Control control(0, 0, 10, 10);
        CountingCallback source(&live, &calls);
        control.setClickCallback(source);
        control.setChangeCallback(source);
        control.setActivateCallback(source);
        // One source plus three stored copies makes 4. Replacing the click copy destroys the old
        // one, so the count stays 4.
        EXPECT_EQ(live, 4);
        control.setClickCallback(source);
        EXPECT_EQ(live, 4) << "the replaced copy was not released";
        control.fireClick();
        EXPECT_EQ(calls, 1);
    }
    // The source ends at the scope's close and the control releases its three copies, bringing the
    // count back to 0.
    EXPECT_EQ(live, 0) << "the control kept copies after it was destroyed";
}

} // namespace
