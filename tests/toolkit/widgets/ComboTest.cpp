#include <gtest/gtest.h>

#include <ostream>

#include "SdlSupport.h"
#include "toolkit/widgets/Combo.h"
#include "toolkit/widgets/ListBox.h"
#include "toolkit/widgets/TextBox.h"

namespace {

struct Geometry {
    Rect r;
    Uint32 editWidth, buttonWidth, listWidth;
    Uint32 x, y;  // of the combo and both parts
    Uint32 listY; // the list starts on the combo's bottom edge line
};

void PrintTo(const Geometry& g, std::ostream* os) {
    *os << g.r.p1.x << "_" << g.r.p1.y << "_" << g.r.p2.x << "_" << g.r.p2.y;
}

class ComboGeometry : public ::testing::TestWithParam<Geometry> {
protected:
    zxtest::SdlScreen screen;
};

TEST_P(ComboGeometry, PartsAreLaidOutFromTheRectangle) {
    const Geometry& g = GetParam();
    Combo combo(g.r);
    EXPECT_EQ(combo.x, g.x);
    EXPECT_EQ(combo.y, g.y);
    EXPECT_EQ(combo.width, g.listWidth);
    EXPECT_EQ(combo.height, g.buttonWidth);
    EXPECT_EQ(combo.buttonWidth, g.buttonWidth);
    EXPECT_EQ(combo.editWidth, g.editWidth);
    EXPECT_EQ(combo.listWidth, g.listWidth);
    EXPECT_EQ(combo.listHeight, 50u);
    EXPECT_FALSE(combo.dropped);

    ASSERT_NE(combo.edit, nullptr);
    EXPECT_EQ(combo.edit->x, g.x);
    EXPECT_EQ(combo.edit->y, g.y);
    EXPECT_EQ(combo.edit->width, g.editWidth);
    EXPECT_EQ(combo.edit->height, g.buttonWidth);
    EXPECT_STREQ(combo.edit->getText(), "");
    EXPECT_EQ(combo.edit->font, nullptr);

    ASSERT_NE(combo.list, nullptr);
    EXPECT_EQ(combo.list->x, g.x);
    EXPECT_EQ(combo.list->y, g.listY);
    EXPECT_EQ(combo.list->width, g.listWidth);
    EXPECT_EQ(combo.list->height, 50u);
    EXPECT_EQ(combo.list->items.size(), 0);
    EXPECT_EQ(combo.list->font, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, ComboGeometry,
    ::testing::Values(Geometry{Rect(10, 10, 160, 30), 130, 20, 150, 10, 10, 30},
                      // fractions are dropped; the parts' corners keep the combo's own fraction
                      Geometry{Rect(10.5f, 10.5f, 160.9f, 30.9f), 130, 20, 150, 10, 10, 30},
                      Geometry{Rect(0, 0, 40, 40), 0, 40, 40, 0, 0, 40},
                      // taller than wide: a text field of width 0, never a wrapped width
                      Geometry{Rect(5, 5, 15, 35), 0, 30, 10, 5, 5, 35}));

class ComboTest : public ::testing::Test {
protected:
    zxtest::SdlScreen screen;
    Combo combo{Rect(10, 10, 160, 30)};
};

TEST_F(ComboTest, IgnoresEveryInputAndPassesNoneOn) {
    const int points[][2] = {{20, 20}, {150, 20}, {20, 50}, {500, 500}, {-1, -1}};
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << p[0] << "," << p[1]);
        EXPECT_FALSE(combo.mouseDown(p[0], p[1], 1));
        EXPECT_FALSE(combo.mouseUp(p[0], p[1], 1));
        EXPECT_FALSE(combo.mouseMove(p[0], p[1]));
    }
    EXPECT_FALSE(combo.onKey('a', 0, 'a'));
    EXPECT_FALSE(combo.onKey(SDLK_DOWN, 0, 0));
    EXPECT_FALSE(combo.hasFocus());
    EXPECT_FALSE(combo.edit->hasFocus());
    EXPECT_FALSE(combo.list->hasFocus());
    EXPECT_STREQ(combo.edit->getText(), "");
}

TEST_F(ComboTest, DrawsTheTextBoxThenTheListAndNothingOfItsOwn) {
    SDL_Surface* s = screen.surface();
    Uint32 green = zxtest::mapRGB(s, 0, 255, 0);
    SDL_FillRect(s, nullptr, green);
    combo.draw(s);
    // Both parts keep the default colours: fill 1, the list's edges 0, the text box's edges
    // derived from 1 for its sunken frame.
    EXPECT_EQ(zxtest::pixelAt(s, 50, 20), 1u);                                 // text box fill
    EXPECT_EQ(zxtest::pixelAt(s, 140, 20), combo.edit->bottomRightEdgeColour); // its right line
    EXPECT_EQ(zxtest::pixelAt(s, 10, 15), combo.edit->topLeftEdgeColour);
    EXPECT_EQ(zxtest::pixelAt(s, 150, 20), green); // the square area keeps the parent's picture
    EXPECT_EQ(zxtest::pixelAt(s, 159, 20), green);
    EXPECT_EQ(zxtest::pixelAt(s, 50, 30), 0u);  // the list's top line over the text box's bottom
    EXPECT_EQ(zxtest::pixelAt(s, 50, 55), 1u);  // list fill, no rows
    EXPECT_EQ(zxtest::pixelAt(s, 159, 55), 0u); // the list's right edge
    EXPECT_EQ(zxtest::pixelAt(s, 160, 55), green);
    EXPECT_EQ(zxtest::pixelAt(s, 50, 80), green);
    EXPECT_NE(combo.edit->bottomRightEdgeColour, 0u);
}

} // namespace
