#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "FakeClock.h"
#include "Recorder.h"
#include "SdlSupport.h"
#include "TestSupport.h"
#include "WidgetFixture.h"
#include "toolkit/widgets/ListBox.h"

namespace {

using zxtest::FakeClock;

// A list box at (100, 100), 200 wide and 50 high, with a font 20 pixels high: two rows count as
// visible, rows lie at y + 2 and y + 24.
class ListBoxTest : public ::testing::Test {
protected:
    zxtest::SdlScreen screen;
    ListBox list{Rect(100, 100, 300, 150)};
    zxtest::Recorder probe;
    Font* font20 = nullptr;

    void SetUp() override {
        FakeClock::install(10000);
        font20 = zxtest::makeStripFont(20);
        ASSERT_NE(font20, nullptr);
        ASSERT_EQ(font20->getHeight(), 20);
        probe.attach(list);
    }
    void TearDown() override { FakeClock::remove(); }

    void fill(int n) {
        for (int i = 0; i < n; ++i) {
            std::string s = std::to_string(i);
            list.addItem(("item " + s).c_str(), ("value " + s).c_str());
        }
    }

    // Index of the selected entry, -1 without selection.
    int selectedIndex() {
        if (!list.hasSelection()) return -1;
        int i = 0;
        ListIterator<ListItem*> it = list.items.begin();
        for (it.first(); it.isValid(); it.next(), ++i)
            if (it.node == list.selection.node) return i;
        return -2;
    }

    void select(int index) {
        list.selection.first();
        for (int i = 0; i < index; ++i) list.selection.next();
    }

    size_t logSize() { return zxtest::readLines("log.txt").size(); }
    std::vector<std::string> logSince(size_t n) {
        std::vector<std::string> lines = zxtest::readLines("log.txt");
        return std::vector<std::string>(
            lines.begin() + static_cast<long>(std::min(n, lines.size())), lines.end());
    }
};

TEST_F(ListBoxTest, StartsEmptyWithoutFont) {
    EXPECT_EQ(list.x, 100u);
    EXPECT_EQ(list.y, 100u);
    EXPECT_EQ(list.width, 200u);
    EXPECT_EQ(list.height, 50u);
    EXPECT_EQ(list.items.size(), 0);
    EXPECT_FALSE(list.hasSelection());
    EXPECT_EQ(list.getSelectedText(), nullptr);
    EXPECT_EQ(list.getSelectedValue(), nullptr);
    EXPECT_EQ(list.rowHeight, 0u);
    EXPECT_EQ(list.rowsVisible, 0u);
    EXPECT_FALSE(list.scrollable);
    EXPECT_EQ(list.topIndex, 0);
    EXPECT_EQ(list.pageStep, 5);
    EXPECT_EQ(list.selectionColour, 0u);
    EXPECT_EQ(list.font, nullptr);
    EXPECT_EQ(list.lastClickTicks, 0u);
}

TEST_F(ListBoxTest, FirstEntryIsSelectedAndCopiesAreKept) {
    std::string text = "first", value = "one";
    list.addItem(text.c_str(), value.c_str());
    text = "XXXXX";
    value = "YYY";
    EXPECT_TRUE(list.hasSelection());
    EXPECT_STREQ(list.getSelectedText(), "first");
    EXPECT_STREQ(list.getSelectedValue(), "one");
    list.addItem("second", "two");
    EXPECT_STREQ(list.getSelectedText(), "first");
    EXPECT_EQ(list.items.size(), 2);
}

TEST_F(ListBoxTest, AddingLogsAndTurnsScrollableOnceEntriesDoNotFit) {
    list.setFont(font20);
    EXPECT_EQ(list.rowHeight, 20u);
    EXPECT_EQ(list.rowsVisible, 2u);

    size_t start = logSize();
    fill(2);
    EXPECT_FALSE(list.scrollable); // 40 <= 50
    EXPECT_EQ(logSince(start), (std::vector<std::string>{
                                   "Adding item new count 1", "blockheight 20, this height 50",
                                   "Adding item new count 2", "blockheight 20, this height 50"}));

    start = logSize();
    list.addItem("item 2", "value 2"); // 60 > 50
    EXPECT_TRUE(list.scrollable);
    EXPECT_EQ(list.topIndex, 0);
    EXPECT_EQ(logSince(start), (std::vector<std::string>{
                                   "Adding item new count 3", "blockheight 20, this height 50",
                                   "Items per screen 2, items in list 3, height of list box 50",
                                   "Height of scroll bar 30"}));
    EXPECT_EQ(list.thumb.h, 30);
}

TEST_F(ListBoxTest, ScrollableOnlyOnceTheEntriesNeedMoreThanTheHeight) {
    struct Fit {
        int rowHeight;
        int entries;
        bool scrollable;
    };
    // Entries that fill the 50 pixels exactly still fit.
    const Fit fits[] = {{25, 2, false}, {25, 3, true},  {1, 50, false},
                        {1, 51, true},  {50, 1, false}, {51, 1, true}};
    for (const Fit& f : fits) {
        SCOPED_TRACE(testing::Message() << f.entries << " x " << f.rowHeight);
        list.clear();
        list.setFont(zxtest::makeStripFont(f.rowHeight));
        fill(f.entries);
        EXPECT_EQ(list.scrollable, f.scrollable);
    }
}

TEST_F(ListBoxTest, AddingToAScrolledListGoesBackToTheTop) {
    list.setFont(font20);
    fill(5);
    list.scrollTo(2);
    EXPECT_EQ(list.topIndex, 2);
    list.addItem("more", "more");
    EXPECT_EQ(list.topIndex, 0);
    EXPECT_EQ(list.thumb.y, 104);
}

TEST_F(ListBoxTest, ClearDeletesEverything) {
    list.setFont(font20);
    fill(5);
    list.scrollTo(3);
    list.clear();
    EXPECT_EQ(list.items.size(), 0);
    EXPECT_FALSE(list.hasSelection());
    EXPECT_EQ(list.getSelectedText(), nullptr);
    EXPECT_FALSE(list.scrollable);
    EXPECT_EQ(list.topIndex, 0);
    // The list is usable again afterwards.
    list.addItem("again", "v");
    EXPECT_STREQ(list.getSelectedValue(), "v");
    EXPECT_FALSE(list.scrollable);
}

TEST_F(ListBoxTest, NullStringsAreKeptAsEmpty) {
    list.addItem(nullptr, nullptr);
    EXPECT_STREQ(list.getSelectedText(), "");
    EXPECT_STREQ(list.getSelectedValue(), "");
}

TEST_F(ListBoxTest, ScrollingIsClampedAndNeedsAScrollableList) {
    list.setFont(font20);
    fill(2);
    list.scrollTo(1);
    list.scrollBy(1);
    EXPECT_EQ(list.topIndex, 0);

    fill(3); // five entries, three scroll positions
    struct Step {
        int to;
        int by;
        int topIndex;
    };
    const Step steps[] = {{2, 0, 2},       {-4, 0, 0}, {99, 0, 3}, {3, -1, 2}, {0, 7, 3},
                          {1, -9, 0},      {2, INT_MAX, 3}, // the sum would overflow an int
                          {3, INT_MIN, 0}, {INT_MAX, 0, 3}, {INT_MIN, 0, 0}};
    for (const Step& s : steps) {
        list.scrollTo(s.to);
        if (s.by) list.scrollBy(s.by);
        EXPECT_EQ(list.topIndex, s.topIndex) << s.to << " " << s.by;
    }
}

TEST_F(ListBoxTest, ThumbTravelsFromTrackTopToTrackBottom) {
    list.setFont(font20);
    fill(5); // thumb (50 - 4) * 2 / 5 = 18 high, three scroll positions
    EXPECT_EQ(list.thumb.x, 100 + 200 - 15);
    EXPECT_EQ(list.thumb.w, 11);
    EXPECT_EQ(list.thumb.h, 18);
    const int tops[] = {104, 112, 121, 130};
    for (int i = 0; i <= 3; ++i) {
        list.scrollTo(i);
        EXPECT_EQ(list.thumb.y, tops[i]) << i;
    }
    // At the last position the thumb ends exactly at the track's bottom, y + h - 2.
    EXPECT_EQ(list.thumb.y + list.thumb.h, 148);
}

TEST_F(ListBoxTest, ThumbStaysInTheTrackWhenEverythingFitsAgain) {
    list.setFont(font20);
    fill(3);
    list.scrollTo(1);
    // Taller now: ten rows count as visible for three entries, while the box stays scrollable.
    list.setHeight(200);
    EXPECT_EQ(list.height, 200u);
    EXPECT_EQ(list.rowsVisible, 10u);
    EXPECT_TRUE(list.scrollable);
    EXPECT_EQ(list.thumb.y, 104);
    EXPECT_LE(list.thumb.y + list.thumb.h, 100 + 200 - 2);

    // A smaller font does the same.
    list.setHeight(50);
    list.setFont(zxtest::makeStripFont(5));
    EXPECT_EQ(list.rowsVisible, 10u);
    EXPECT_EQ(list.thumb.y, 104);
    EXPECT_LE(list.thumb.y + list.thumb.h, 148);
    list.scrollTo(1);
    EXPECT_EQ(list.thumb.y, 104);
}

TEST_F(ListBoxTest, ThumbTallerThanTheRoomBelowItsTopKeepsTheLoggedHeight) {
    // Rows of 1 pixel: 50 visible of 51 entries gives a thumb of 46 * 50 / 51 = 45 pixels, one
    // more than the 44 between y + 4 and the track's bottom at y + h - 2.
    list.setFont(zxtest::makeStripFont(1));
    fill(50);
    EXPECT_FALSE(list.scrollable);
    size_t start = logSize();
    list.addItem("last", "last");
    EXPECT_TRUE(list.scrollable);
    ASSERT_FALSE(logSince(start).empty());
    EXPECT_EQ(logSince(start).back(), "Height of scroll bar 45");
    EXPECT_EQ(list.thumb.h, 45);
    EXPECT_EQ(list.thumb.y, 104);
    list.scrollTo(1);
    EXPECT_EQ(list.thumb.y, 104) << "no room to travel";
    // It ends in the bottom margin, above the frame's last line at y + h - 1.
    EXPECT_EQ(list.thumb.y + list.thumb.h, 149);
}

TEST_F(ListBoxTest, InterfaceSetHeightOnlyStoresTheHeight) {
    list.setFont(font20);
    IWidget* widget = &list;
    widget->setHeight(100u);
    EXPECT_EQ(list.height, 100u);
    EXPECT_EQ(list.rowsVisible, 2u);
    list.setHeight(100);
    EXPECT_EQ(list.rowsVisible, 5u);
}

TEST_F(ListBoxTest, WithoutFontNothingIsHitAndNothingScrolls) {
    list.setHeight(100);
    EXPECT_EQ(list.rowsVisible, 0u);
    list.setFont(nullptr);
    EXPECT_EQ(list.rowHeight, 0u);
    fill(100);
    EXPECT_FALSE(list.scrollable);
    EXPECT_EQ(selectedIndex(), 0);
    for (int py = 100; py <= 200; ++py) EXPECT_TRUE(list.mouseDown(150, py, 1));
    EXPECT_EQ(selectedIndex(), 0);
    EXPECT_EQ(probe.clicks, 101);
    EXPECT_EQ(probe.activates, 0);
    list.draw(screen.surface()); // background and frame, no text
    EXPECT_EQ(zxtest::pixelAt(screen.surface(), 150, 103), list.backColour);
}

// Presses into a two-entry list (not scrollable); entry 0 is selected before each.
struct Press {
    int dx, dy; // relative to the list box's corner
    bool handled;
    int selected;
};

void PrintTo(const Press& p, std::ostream* os) { *os << "at_" << p.dx << "_" << p.dy; }

class ListBoxPress : public ListBoxTest, public ::testing::WithParamInterface<Press> {};

TEST_P(ListBoxPress, HitsRowsStrictlyInside) {
    const Press& p = GetParam();
    list.setFont(font20);
    fill(2);
    list.setFocus(!p.handled);
    EXPECT_EQ(list.mouseDown(100 + p.dx, 100 + p.dy, 1), p.handled);
    EXPECT_EQ(selectedIndex(), p.selected);
    EXPECT_EQ(list.hasFocus(), p.handled);
    EXPECT_EQ(probe.clicks, p.handled ? 1 : 0);
    EXPECT_EQ(probe.activates, 0);
    EXPECT_EQ(list.lastClickTicks, p.handled ? FakeClock::now : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ListBoxPress,
    ::testing::Values(Press{10, 3, true, 0},    // inside row 0 (y + 2 to y + 22)
                      Press{10, 25, true, 1},   // inside row 1 (y + 24 to y + 44)
                      Press{10, 43, true, 1},   // row 1's last inner line
                      Press{10, 2, true, 0},    // row 0's top line: no hit
                      Press{10, 24, true, 0},   // row 1's top line
                      Press{10, 44, true, 0},   // row 1's bottom line
                      Press{10, 23, true, 0},   // the gap between rows
                      Press{10, 50, true, 0},   // bottom edge, below the last entry
                      Press{2, 25, true, 0},    // x + 2 is not strictly inside
                      Press{3, 25, true, 1},    // x + 3 is
                      Press{199, 25, true, 1},  // near the right edge, no scroll bar
                      Press{190, 25, true, 1},  // where the scroll bar would be
                      Press{200, 25, true, 0},  // x + w: inside the box, not in a row
                      Press{201, 25, false, 0}, // outside
                      Press{10, 51, false, 0}, Press{-1, 25, false, 0}));

TEST_F(ListBoxTest, PressesInTheScrollBarColumnPage) {
    list.setFont(font20);
    fill(8); // thumb (46 * 2 / 8) = 11 high at y + 4, six scroll positions
    list.pageStep = 2;
    ASSERT_EQ(list.thumb.y, 104);
    ASSERT_EQ(list.thumb.h, 11);
    const int barX = 100 + 200 - 14;
    struct Step {
        int x, y;
        int topIndex;
    };
    const Step steps[] = {
        {barX, 116, 2},      // below the thumb (bottom 115)
        {barX, 115, 2},      // thumb top is now y + 4 + 33 * 2 / 6 = 115: on the thumb
        {barX + 10, 114, 0}, // above it
        {barX, 104, 0},      // on the thumb's top line
        {barX, 115, 0},      // on its bottom line
        {barX + 14, 149, 2}, // far corner, below
        {barX, 149, 4},      {barX, 149, 6}, {barX, 149, 6},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.x << "," << s.y);
        EXPECT_TRUE(list.mouseDown(s.x, s.y, 1));
        EXPECT_EQ(list.topIndex, s.topIndex);
    }
    EXPECT_TRUE(list.hasFocus());
    EXPECT_EQ(probe.clicks, 0);
    EXPECT_EQ(list.lastClickTicks, 0u);
    EXPECT_EQ(selectedIndex(), 0);

    // One column further left belongs to the rows: row 0 now shows entry 6.
    EXPECT_TRUE(list.mouseDown(100 + 200 - 15, 110, 1));
    EXPECT_EQ(selectedIndex(), 6);
    EXPECT_EQ(probe.clicks, 1);
}

// Double click: the second press comes `gap` ms after a press on entry 0.
struct DoubleClick {
    int gap;
    int secondRow;
    const char* callbacks; // in order
};

void PrintTo(const DoubleClick& d, std::ostream* os) { *os << d.gap << "ms_row" << d.secondRow; }

class ListBoxDoubleClick : public ListBoxTest, public ::testing::WithParamInterface<DoubleClick> {};

TEST_P(ListBoxDoubleClick, ActivatesOnlyWithin250ms) {
    const DoubleClick& d = GetParam();
    list.setFont(font20);
    fill(2);
    EXPECT_TRUE(list.mouseDown(110, 110, 1));
    EXPECT_EQ(probe.events, "click ");
    probe.events.clear();
    FakeClock::now = static_cast<Uint32>(static_cast<int>(FakeClock::now) + d.gap);
    EXPECT_TRUE(list.mouseDown(110, 110 + 22 * d.secondRow, 1));
    EXPECT_EQ(probe.events, d.callbacks);
    EXPECT_EQ(selectedIndex(), d.secondRow);
    EXPECT_EQ(list.lastClickTicks, FakeClock::now);
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, ListBoxDoubleClick,
    ::testing::Values(DoubleClick{0, 0, "activate click "}, DoubleClick{249, 0, "activate click "},
                      DoubleClick{250, 0, "click "}, DoubleClick{1000, 0, "click "},
                      // taken as a signed difference
                      DoubleClick{-249, 0, "activate click "}, DoubleClick{-250, 0, "click "},
                      // another entry is selected, not activated
                      DoubleClick{100, 1, "click "}));

TEST_F(ListBoxTest, PressBesideTheRowsRestartsTheDoubleClickWindow) {
    list.setFont(font20);
    fill(2);
    list.mouseDown(110, 110, 1);
    FakeClock::now += 200;
    list.mouseDown(110, 123, 1); // in the gap: click only
    FakeClock::now += 200;
    probe.events.clear();
    list.mouseDown(110, 110, 1); // 400 ms after the first press, 200 after the last
    EXPECT_EQ(probe.events, "activate click ");
}

TEST_F(ListBoxTest, ClockIsSdlTicksByDefault) {
    FakeClock::remove();
    list.setFont(font20);
    fill(1);
    list.lastClickTicks = 0xFFFFFFFFu; // no reading of SDL's clock so soon gives this
    Uint32 before = SDL_GetTicks();
    ASSERT_TRUE(list.mouseDown(110, 110, 1));
    Uint32 t = list.lastClickTicks;
    Uint32 after = SDL_GetTicks();
    EXPECT_LE(before, t);
    EXPECT_LE(t, after);
}

// Key sequences on five entries, two rows visible.
TEST_F(ListBoxTest, KeysMoveTheSelectionAndScroll) {
    list.setFont(font20);
    fill(5);
    EXPECT_FALSE(list.onKey(SDLK_DOWN, 0, 0)); // no focus yet
    EXPECT_EQ(selectedIndex(), 0);
    list.setFocus(true);
    struct Step {
        int sym;
        bool handled;
        int selected;
        int topIndex;
    };
    const Step steps[] = {
        {SDLK_UP, true, 0, 0},   {SDLK_DOWN, true, 1, 1},    {SDLK_DOWN, true, 2, 2},
        {SDLK_END, true, 4, 3},  {SDLK_DOWN, true, 4, 3},    {SDLK_UP, true, 3, 2},
        {SDLK_HOME, true, 0, 0}, {SDLK_UP, true, 0, 0},      {SDLK_PAGEDOWN, false, 0, 0},
        {'a', false, 0, 0},      {SDLK_RETURN, false, 0, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.sym);
        EXPECT_EQ(list.onKey(s.sym, 0, 0), s.handled);
        EXPECT_EQ(selectedIndex(), s.selected);
        EXPECT_EQ(list.topIndex, s.topIndex);
    }
    EXPECT_EQ(probe.events, "");
}

TEST_F(ListBoxTest, KeysOnAnEmptyListSelectNothing) {
    list.setFont(font20);
    list.setFocus(true);
    for (int sym : {SDLK_UP, SDLK_DOWN, SDLK_HOME, SDLK_END}) {
        SCOPED_TRACE(sym);
        EXPECT_TRUE(list.onKey(sym, 0, 0));
        EXPECT_FALSE(list.hasSelection());
    }
    EXPECT_TRUE(list.mouseDown(110, 110, 1));
    EXPECT_EQ(probe.clicks, 1);
}

TEST_F(ListBoxTest, KeysWithoutScrollingMoveOnlyTheSelection) {
    list.setFont(font20);
    fill(2);
    list.setFocus(true);
    EXPECT_TRUE(list.onKey(SDLK_END, 0, 0));
    EXPECT_EQ(selectedIndex(), 1);
    EXPECT_EQ(list.topIndex, 0);
    EXPECT_TRUE(list.onKey(SDLK_HOME, 0, 0));
    EXPECT_EQ(selectedIndex(), 0);
}

class ListBoxDrawing : public ListBoxTest {
protected:
    SDL_Surface* s = nullptr;
    Uint32 green = 0, back = 0, sel = 0, dark = 0, light = 0;

    void SetUp() override {
        ListBoxTest::SetUp();
        s = screen.surface();
        green = zxtest::mapRGB(s, 0, 255, 0);
        back = zxtest::mapRGB(s, 150, 150, 150);
        sel = zxtest::mapRGB(s, 200, 100, 0);
        SDL_FillRect(s, nullptr, green);
        list.setBackColour(back);
        list.setSelectionColour(sel);
        list.setFont(font20);
        dark = list.bottomRightEdgeColour;
        light = list.topLeftEdgeColour;
    }
    Uint32 at(int dx, int dy) { return zxtest::pixelAt(s, 100 + dx, 100 + dy); }
};

TEST_F(ListBoxDrawing, EmptyListDrawsBackgroundAndFrame) {
    list.draw(s);
    EXPECT_EQ(at(0, 0), light);
    EXPECT_EQ(at(0, 48), light);
    EXPECT_EQ(at(0, 49), dark); // the bottom edge is drawn over the left edge's end
    EXPECT_EQ(at(100, 0), light);
    EXPECT_EQ(at(199, 0), light);
    EXPECT_EQ(at(1, 49), dark);
    EXPECT_EQ(at(199, 49), dark);
    EXPECT_EQ(at(199, 1), dark);
    EXPECT_EQ(at(100, 25), back);
    EXPECT_EQ(at(200, 25), green);
    EXPECT_EQ(at(100, 50), green);
}

TEST_F(ListBoxDrawing, SelectedRowAndText) {
    fill(2);
    select(1);
    list.draw(s);
    // Row 1 spans y + 24 to y + 43, from x + 2, w - 4 wide.
    EXPECT_EQ(at(150, 23), back);
    EXPECT_EQ(at(150, 24), sel);
    EXPECT_EQ(at(150, 43), sel);
    EXPECT_EQ(at(150, 44), back);
    EXPECT_EQ(at(1, 30), back);
    EXPECT_EQ(at(197, 30), sel);
    EXPECT_EQ(at(198, 30), back);
    // The texts start at x + 2: "item 0" in row 0, "item 1" over the selection in row 1.
    Uint32 ink = zxtest::stripInk(s->format);
    EXPECT_EQ(at(2, 10), ink);
    EXPECT_EQ(at(3, 10), ink);
    EXPECT_EQ(at(4, 10), back);
    EXPECT_EQ(at(2, 30), ink);
}

TEST_F(ListBoxDrawing, RowEndingExactlyAtTheBottomEdgeIsDrawn) {
    struct Case {
        int rowHeight;
        bool secondRowDrawn;
    };
    // Row 1 spans y + 2 + rowHeight + 2 to y + 4 + 2 x rowHeight: y + h exactly for 23.
    for (Case c : {Case{23, true}, Case{24, false}}) {
        SCOPED_TRACE(c.rowHeight);
        list.clear();
        list.setFont(zxtest::makeStripFont(c.rowHeight));
        fill(2);
        ASSERT_FALSE(list.scrollable);
        select(1);
        SDL_FillRect(s, nullptr, green);
        list.draw(s);
        const int top = 2 + c.rowHeight + 2;
        EXPECT_EQ(at(150, top) == sel, c.secondRowDrawn);
        // Its last line covers the frame's bottom edge.
        EXPECT_EQ(at(150, 49), c.secondRowDrawn ? sel : dark);
    }
}

TEST_F(ListBoxDrawing, PercentSignIsDrawnLiterally) {
    list.addItem("%", "p");
    list.draw(s);
    Uint32 ink = zxtest::stripInk(s->format);
    EXPECT_EQ(at(2, 10), ink);
    EXPECT_EQ(at(3, 10), ink);
}

TEST_F(ListBoxDrawing, ScrollableListDrawsTwoRowsAndTheScrollBar) {
    fill(3);
    select(2);
    list.draw(s);
    // A third row would end at y + 66 and is not drawn: no selection fill at y + 46.
    EXPECT_EQ(at(150, 47), back);
    select(1);
    list.draw(s);
    EXPECT_EQ(at(150, 30), sel);
    EXPECT_EQ(at(180, 30), sel); // the selection is w - 21 wide
    EXPECT_EQ(at(181, 30), back);
    EXPECT_EQ(at(182, 30), back);
    // Track at x + w - 17, 15 wide, y + 2 to y + h - 3; the thumb 2 inside it from y + 4.
    EXPECT_EQ(at(183, 2), sel);
    EXPECT_EQ(at(197, 47), sel);
    EXPECT_EQ(at(198, 30), back);
    EXPECT_EQ(at(185, 3), sel);
    EXPECT_EQ(at(185, 4), back);
    EXPECT_EQ(at(195, 33), back);
    EXPECT_EQ(at(184, 10), sel);
    EXPECT_EQ(at(196, 10), sel);
    EXPECT_EQ(at(185, 34), sel);

    list.scrollTo(1); // entries 1 and 2 shown; entry 1 in row 0
    SDL_FillRect(s, nullptr, green);
    list.draw(s);
    EXPECT_EQ(at(150, 10), sel);
    EXPECT_EQ(at(150, 30), back);
    EXPECT_EQ(at(185, 17), sel);
    EXPECT_EQ(at(185, 18), back);
    EXPECT_EQ(at(185, 47), back); // the thumb ends on the track's last line
    EXPECT_EQ(at(184, 47), sel);
    EXPECT_EQ(at(185, 48), back);
}

} // namespace
