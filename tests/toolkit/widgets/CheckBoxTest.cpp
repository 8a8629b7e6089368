// The check box: 13 x 13 with an inclusive hit test, press and space, callbacks, drawing.
#include <gtest/gtest.h>

#include <string>

#include "Recorder.h"
#include "WidgetFixture.h"
#include "toolkit/Callback.h"
#include "toolkit/widgets/CheckBox.h"

using zxtest::HitCase;
using zxtest::RGB;

namespace {

const RGB white{255, 255, 255};
const RGB back{247, 215, 140};
const RGB inactive{100, 100, 100};
const RGB dark{199, 167, 92};   // sunken: top-left
const RGB light{255, 255, 188}; // sunken: bottom-right

// What the game's strength boxes do: the change callback ticks the box again.
struct Ticker {
    CheckBox* box;
    void tick() { box->setChecked(true); }
};

class CheckBoxTest : public zxtest::WidgetTest {
protected:
    CheckBox box{Point(20, 30)}; // answers for x 20..33, y 30..43
    // The callbacks in order, each with the state it saw.
    zxtest::Recorder calls;

    void SetUp() override {
        calls.note = [this] { return box.isChecked() ? "1" : "0"; };
        box.setClickCallback(calls.onClick());
        box.setChangeCallback(calls.onChange());
        box.setBackColour(colour(247, 215, 140));
        box.setInactiveColour(colour(100, 100, 100));
        box.setBorderStyle(BorderStyle::Sunken);
    }
};

TEST_F(CheckBoxTest, IsThirteenSquareAtTheTruncatedCorner) {
    CheckBox b(Point(7.9f, 3.2f));
    EXPECT_EQ(b.x, 7u);
    EXPECT_EQ(b.y, 3u);
    EXPECT_EQ(b.width, 13u);
    EXPECT_EQ(b.height, 13u);
    EXPECT_FALSE(b.isChecked());
    EXPECT_FALSE(b.hasFocus());
}

class CheckBoxHitTest : public CheckBoxTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(CheckBoxHitTest, PressInsideFlipsAndFocusesOutsideClearsFocus) {
    const HitCase& c = GetParam();
    box.setFocus(true);
    EXPECT_EQ(box.mouseDown(c.x, c.y, 1), c.inside);
    EXPECT_EQ(box.isChecked(), c.inside);
    EXPECT_EQ(box.hasFocus(), c.inside);
    EXPECT_EQ(calls.events, c.inside ? "click:1 change:1 " : "");
}

INSTANTIATE_TEST_SUITE_P(Points, CheckBoxHitTest,
                         ::testing::Values(HitCase{20, 30, true}, HitCase{33, 43, true},
                                           HitCase{26, 36, true}, HitCase{34, 30, false},
                                           HitCase{19, 36, false}, HitCase{26, 44, false},
                                           HitCase{26, 29, false}, HitCase{-1, 36, false}));

TEST_F(CheckBoxTest, ClickThenChangeBothAfterTheFlip) {
    box.mouseDown(25, 35, 1);
    EXPECT_EQ(calls.events, "click:1 change:1 ");
    box.mouseDown(25, 35, 1);
    EXPECT_EQ(calls.events, "click:1 change:1 click:0 change:0 ");
}

TEST_F(CheckBoxTest, AnyMouseButtonFlips) {
    for (int button : {1, 2, 3, 4, 5}) {
        bool before = box.isChecked();
        EXPECT_TRUE(box.mouseDown(25, 35, button));
        EXPECT_NE(box.isChecked(), before) << button;
    }
}

TEST_F(CheckBoxTest, ACallbackThatSetsTheStateHasTheLastWord) {
    Ticker ticker{&box};
    box.setChangeCallback(Callback0<Ticker>(&ticker, &Ticker::tick));
    box.mouseDown(25, 35, 1);
    EXPECT_TRUE(box.isChecked());
    box.mouseDown(25, 35, 1); // flips to unchecked, the callback ticks it again
    EXPECT_TRUE(box.isChecked());
}

TEST_F(CheckBoxTest, SpaceFlipsOnlyWithFocusAndFiresOnlyTheChange) {
    EXPECT_FALSE(box.onKey(SDLK_SPACE, 0, ' '));
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(calls.events, "");

    box.setFocus(true);
    EXPECT_TRUE(box.onKey(SDLK_SPACE, 0, ' '));
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(calls.events, "change:1 ");

    EXPECT_FALSE(box.onKey(SDLK_RETURN, 0, 0));
    EXPECT_FALSE(box.onKey(SDLK_x, 0, 'x'));
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(calls.events, "change:1 ");
}

TEST_F(CheckBoxTest, PressGivesFocusForTheSpaceKey) {
    box.mouseDown(25, 35, 1);
    EXPECT_TRUE(box.onKey(SDLK_SPACE, 0, ' '));
    EXPECT_FALSE(box.isChecked());
    box.mouseDown(100, 100, 1); // a press elsewhere takes the focus away
    EXPECT_FALSE(box.onKey(SDLK_SPACE, 0, ' '));
}

TEST_F(CheckBoxTest, SetCheckedFiresNothing) {
    box.setChecked(true);
    EXPECT_TRUE(box.isChecked());
    box.setChecked(true);
    EXPECT_TRUE(box.isChecked());
    box.setChecked(false);
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(calls.events, "");
}

TEST_F(CheckBoxTest, ReleaseAndMotionAreNotHandled) {
    EXPECT_FALSE(box.mouseUp(25, 35, 1));
    EXPECT_FALSE(box.mouseMove(25, 35));
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(calls.events, "");
}

TEST_F(CheckBoxTest, DrawsFillFrameAndCross) {
    clear();
    box.draw(screen());
    // Without focus the inactive colour; no cross while unchecked.
    EXPECT_EQ(at(26, 36), inactive);
    EXPECT_EQ(at(21, 31), inactive);
    // The frame, 14 x 14; the corners take the colour of the line drawn last.
    EXPECT_EQ(at(20, 30), dark);
    EXPECT_EQ(at(26, 30), dark);
    EXPECT_EQ(at(20, 36), dark);
    EXPECT_EQ(at(33, 36), light);
    EXPECT_EQ(at(26, 43), light);
    EXPECT_EQ(at(33, 30), light);
    EXPECT_EQ(at(33, 43), light);
    EXPECT_EQ(at(20, 43), dark);
    EXPECT_EQ(at(34, 36), white);
    EXPECT_EQ(at(26, 44), white);

    box.setChecked(true);
    box.setFocus(true);
    box.draw(screen());
    // The cross spans the fill from its second row and column to its last.
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(at(21 + i, 31 + i), white);
        EXPECT_EQ(at(32 - i, 31 + i), white);
    }
    EXPECT_EQ(at(22, 31), back); // the focused fill beside the cross
    EXPECT_EQ(at(26, 30), dark);
    EXPECT_EQ(at(33, 43), light);
}

} // namespace
