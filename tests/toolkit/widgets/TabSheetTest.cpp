/*
 * Exercises TabSheet: a strip of up to six captioned tabs over a frame holding one Window page per
 * tab, of which only the active page is drawn or receives input. The tests check its geometry: the
 * strip is the font height + 6 tall, a tab is the widest caption + 12 wide, and pages are inset 8
 * pixels and placed below the strip. They also cover how presses pick a tab or pass to the active
 * page in page coordinates, when moves and keys need the sheet's focus, ticks, deletion of pages
 * and their widgets, and the drawn bevel pixels. Each fixture works in a scoped directory, so
 * lines logged to log.txt can be read back, and probe widgets record what reaches them in journal.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FakeClock.h"
#include "ProbeWidget.h"
#include "Recorder.h"
#include "SdlSupport.h"
#include "TestSupport.h"
#include "toolkit/Font.h"
#include "toolkit/Window.h"
#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/TabSheet.h"

namespace {

// The strip and tab sizes expected below come from this font's height and text widths, not from
// fixed numbers.
const char* const fontFile = ZX_SOURCE_GFX_DIR "/font-bauhaus93-blue-18pt.png";

class TabSheetTest : public ::testing::Test {
protected:
    zxtest::ScopedWorkDir dir;
    zxtest::SdlScreen sdl;
    Font* font = FontManager::instance()->getFont(fontFile);
    std::vector<std::string> journal;

    std::vector<std::string> log() const { return zxtest::readLines("log.txt"); }
    // A widget for a page: takes the presses and releases that land on it, and keys when told.
    zxtest::ProbeWidget* probe(const std::string& name, unsigned px, unsigned py, unsigned w,
                               unsigned h, bool keys = false) {
        // Created with new because the page that receives it through addControl deletes it, as the
        // destruction test shows.
        auto* widget = new zxtest::ProbeWidget(&journal, name, px, py, w, h);
        widget->hitTest = true;
        widget->handles = keys;
        return widget;
    }
    // The page timers' tests move the clock by hand.
    void TearDown() override { zxtest::FakeClock::remove(); }
};

// Before any tab or font there is no active index (-1) and no page, the strip and tab width are 0,
// and getPage returns null.
TEST_F(TabSheetTest, NewSheetHasNoTabsNoPageAndNoStrip) {
    TabSheet sheet(10, 20, 300, 200);
    EXPECT_EQ(sheet.getTabCount(), 0);
    EXPECT_EQ(sheet.getActiveIndex(), -1);
    EXPECT_EQ(sheet.getActivePage(), nullptr);
    EXPECT_EQ(sheet.getTabHeight(), 0);
    EXPECT_EQ(sheet.getTabWidth(), 0);
    EXPECT_EQ(sheet.getPage(0), nullptr);
    EXPECT_EQ(sheet.reserved(1, 2, 3), 0);
}

// Each added caption can only widen the tab width to its text width + 12, so "Go" after "Settings"
// keeps the wider value. Captions are measured through "%s", so every percent sign counts as a
// glyph. loadFont by path is expected to give the same sizes as setFont.
TEST_F(TabSheetTest, FontSetsTheStripHeightAndCaptionsTheTabWidth) {
    TabSheet sheet(0, 0, 400, 300);
    sheet.setFont(font);
    EXPECT_EQ(sheet.getTabHeight(), font->getHeight() + 6);

    const int wide = font->textWidth("%s", "Settings");
    const int narrow = font->textWidth("%s", "Go");
    ASSERT_GT(wide, narrow);
    sheet.addTab("Go");
    EXPECT_EQ(sheet.getTabWidth(), narrow + 12);
    sheet.addTab("Settings");
    EXPECT_EQ(sheet.getTabWidth(), wide + 12);
    sheet.addTab("Go");
    EXPECT_EQ(sheet.getTabWidth(), wide + 12) << "the width only grows";
    // Captions are measured as plain text: a percent sign is a character of its own.
    sheet.addTab("100%s%d%%%%%%%%");
    EXPECT_EQ(sheet.getTabWidth(), font->textWidth("%s", "100%s%d%%%%%%%%") + 12);

    TabSheet loaded(0, 0, 400, 300);
    loaded.loadFont(fontFile);
    EXPECT_EQ(loaded.getTabHeight(), font->getHeight() + 6);
    loaded.addTab("Settings");
    EXPECT_EQ(loaded.getTabWidth(), wide + 12);
}

// addTab returns a distinct page per tab, and the first tab stays active. A seventh tab is refused
// with null and changes neither the count nor the width, even with a longer caption. setActiveTab
// ignores -1, 6 and 7.
TEST_F(TabSheetTest, SixTabsAtMostAndTheFirstIsActive) {
    TabSheet sheet(0, 0, 400, 300);
    sheet.setFont(font);
    std::vector<Window*> pages;
    for (int i = 0; i < 6; ++i) {
        Window* page = sheet.addTab(("Tab" + std::to_string(i)).c_str());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(std::count(pages.begin(), pages.end(), page), 0);
        pages.push_back(page);
        EXPECT_EQ(sheet.getActiveIndex(), 0);
        EXPECT_EQ(sheet.getActivePage(), pages[0]);
    }
    const int width = sheet.getTabWidth();
    EXPECT_EQ(sheet.addTab("A much longer seventh caption"), nullptr);
    EXPECT_EQ(sheet.getTabCount(), 6);
    EXPECT_EQ(sheet.getTabWidth(), width);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(sheet.getPage(i), pages[i]);
    for (int index : {-1, 6, 7}) {
        EXPECT_EQ(sheet.getPage(index), nullptr);
        sheet.setActiveTab(index);
        EXPECT_EQ(sheet.getActiveIndex(), 0);
        EXPECT_EQ(sheet.getActivePage(), pages[0]);
    }
    sheet.setActiveTab(5);
    EXPECT_EQ(sheet.getActiveIndex(), 5);
    EXPECT_EQ(sheet.getActivePage(), pages[5]);
}

// A 300 by 200 sheet at (30, 40) gives a page at (38, 48) of 284 by 184, 8 pixels in on each side.
// Without a font the strip is 0 tall. With one, the page moves down and shrinks by the strip
// height.
TEST_F(TabSheetTest, PagesAreInsetBelowTheStrip) {
    TabSheet plain(30, 40, 300, 200);
    Window* page = plain.addTab("no font");
    EXPECT_EQ(page->x, 38u);
    EXPECT_EQ(page->y, 48u);
    EXPECT_EQ(page->width, 284u);
    EXPECT_EQ(page->height, 184u);
    EXPECT_EQ(plain.getTabWidth(), 0);

    TabSheet sheet(30, 40, 300, 200);
    sheet.setFont(font);
    const unsigned strip = static_cast<unsigned>(sheet.getTabHeight());
    page = sheet.addTab("with font");
    EXPECT_EQ(page->x, 38u);
    EXPECT_EQ(page->y, 48u + strip);
    EXPECT_EQ(page->width, 284u);
    EXPECT_EQ(page->height, 184u - strip);
    EXPECT_EQ(page->surface->w, 284);
}

// 12 - 16 leaves no room, and the sheet gives a 0 by 0 page that it must still be able to draw.
TEST_F(TabSheetTest, SheetTooSmallForTheInsetsGetsAnEmptyPage) {
    TabSheet sheet(30, 40, 12, 20);
    sheet.setFont(font);
    Window* page = sheet.addTab("tiny");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->width, 0u);
    EXPECT_EQ(page->height, 0u);
    sheet.draw(sdl.surface());
}

// A strip press picks tab (px - sheet x) / tw, yet each tab is drawn tw + 1 wide, so column 2 *
// tw, drawn as tab 1's right side, selects tab 2. A press past the last tab is still handled and
// changes nothing. Each of the four strip presses logs "TabSheet clicked" then "Tab Buttons
// clicked".
TEST_F(TabSheetTest, TabHitsDivideByTabWidthIgnoringTheGaps) {
    TabSheet sheet(0, 0, 600, 300);
    sheet.setFont(font);
    for (const char* name : {"One", "Two", "Six"}) sheet.addTab(name);
    const int tw = sheet.getTabWidth();
    // The strip's bottom row, still inside it.
    const int stripY = sheet.getTabHeight() - 1;

    EXPECT_TRUE(sheet.mouseDown(2 * tw, stripY, 1)); // drawn as part of tab 1, hits tab 2
    EXPECT_EQ(sheet.getActiveIndex(), 2);
    EXPECT_EQ(sheet.getActivePage(), sheet.getPage(2));
    EXPECT_TRUE(sheet.mouseDown(2 * tw - 1, 0, 1));
    EXPECT_EQ(sheet.getActiveIndex(), 1);
    EXPECT_TRUE(sheet.mouseDown(0, 0, 1));
    EXPECT_EQ(sheet.getActiveIndex(), 0);
    EXPECT_TRUE(sheet.mouseDown(3 * tw, 0, 1)) << "no tab there, still handled";
    EXPECT_EQ(sheet.getActiveIndex(), 0);
    EXPECT_TRUE(sheet.hasFocus());
    EXPECT_EQ(log(), (std::vector<std::string>{"TabSheet clicked", "Tab Buttons clicked",
                                               "TabSheet clicked", "Tab Buttons clicked",
                                               "TabSheet clicked", "Tab Buttons clicked",
                                               "TabSheet clicked", "Tab Buttons clicked"}));
}

// Both axes are relative to the sheet's corner (100, 50), so (100 + tw, 50) hits tab 1, and the
// last strip row of tab 0 is at 50 + th - 1.
TEST_F(TabSheetTest, TabHitsAreRelativeToTheSheet) {
    TabSheet sheet(100, 50, 500, 300);
    sheet.setFont(font);
    sheet.addTab("One");
    sheet.addTab("Two");
    const int tw = sheet.getTabWidth();
    EXPECT_TRUE(sheet.mouseDown(100 + tw, 50, 1));
    EXPECT_EQ(sheet.getActiveIndex(), 1);
    EXPECT_TRUE(sheet.mouseDown(100 + tw - 1, 50 + sheet.getTabHeight() - 1, 1));
    EXPECT_EQ(sheet.getActiveIndex(), 0);
}

// Setting the font after the tabs leaves the tab width at 0, so no strip press selects a tab. The
// presses are still handled, and tab 0 stays active.
TEST_F(TabSheetTest, StripWithoutTabWidthHitsNoTab) {
    TabSheet sheet(0, 0, 400, 300);
    sheet.addTab("before the font");
    sheet.addTab("also before");
    sheet.setFont(font);
    ASSERT_EQ(sheet.getTabWidth(), 0);
    EXPECT_TRUE(sheet.mouseDown(0, 0, 1));
    EXPECT_TRUE(sheet.mouseDown(50, 5, 1));
    EXPECT_EQ(sheet.getActiveIndex(), 0);
}

// The rectangle includes (310, 210), and a press outside returns false and drops the focus. A
// release outside is handled, as is one inside while visible, but a hidden sheet refuses one
// inside. Only the two presses inside log a line, and without tabs neither logs a tab line.
TEST_F(TabSheetTest, PressesAndReleasesInsideAndOutside) {
    TabSheet sheet(10, 10, 300, 200);
    sheet.setFont(font);
    EXPECT_TRUE(sheet.mouseDown(100, 150, 1)) << "below the strip, no page";
    EXPECT_TRUE(sheet.hasFocus());
    EXPECT_FALSE(sheet.mouseDown(311, 150, 1));
    EXPECT_FALSE(sheet.hasFocus());
    EXPECT_FALSE(sheet.mouseDown(-1, -1, 1));
    EXPECT_TRUE(sheet.mouseDown(310, 210, 1)) << "far edges inside";
    EXPECT_TRUE(sheet.mouseUp(311, 211, 1)) << "a release outside counts as handled";
    EXPECT_TRUE(sheet.mouseUp(100, 150, 1));
    sheet.setVisible(false);
    EXPECT_FALSE(sheet.mouseUp(100, 150, 1));
    EXPECT_TRUE(sheet.mouseUp(400, 150, 1));
    EXPECT_EQ(log(), (std::vector<std::string>{"TabSheet clicked", "TabSheet clicked"}));
}

// The sheet hands the page positions as they are; the page, a Window, takes its own corner off.
class TabSheetPagesTest : public TabSheetTest {
protected:
    TabSheet sheet{50, 40, 400, 300};
    Window* first = nullptr;
    Window* second = nullptr;
    int pageX = 0, pageY = 0; // the pages' corner on the sheet's target
    zxtest::Recorder calls;

    void SetUp() override {
        sheet.setFont(font);
        first = sheet.addTab("First");
        second = sheet.addTab("Second");
        // The pages start 8 pixels inside the sheet at (50, 40), that is at (58, 48 + th).
        pageX = 58;
        pageY = 48 + sheet.getTabHeight();
        // Both probes sit at (10, 10), 30 by 20, in page coordinates. Only B, on the second page,
        // takes keys, and only the first page has a click callback.
        first->addControl(probe("A", 10, 10, 30, 20));
        second->addControl(probe("B", 10, 10, 30, 20, true));
        first->setClickCallback(calls.onClick());
    }
};

// The press at page offset (15, 12) reaches A as (15, 12), and A takes it, so the page's click
// stays silent. The release and the move reach A with page offsets even outside its rectangle. A
// press at (100, 100) outside A is still journaled by A, but it fires the page's click callback.
TEST_F(TabSheetPagesTest, PressOnAWidgetOfTheActivePageReachesItInPageCoordinates) {
    EXPECT_TRUE(sheet.mouseDown(pageX + 15, pageY + 12, 1));
    EXPECT_EQ(journal, std::vector<std::string>{"A down 15,12 1"});
    EXPECT_EQ(calls.events, "") << "the widget took the press";
    EXPECT_TRUE(sheet.mouseUp(pageX + 40, pageY + 30, 1));
    EXPECT_TRUE(sheet.mouseMove(pageX - 58, pageY - 100));
    EXPECT_EQ(journal,
              (std::vector<std::string>{"A down 15,12 1", "A up 40,30 1", "A move -58,-100"}));
    EXPECT_EQ(log().back(), "Active Tab Must have been clicked");

    // A press on the page beside the widget fires the page's own click callback.
    journal.clear();
    EXPECT_TRUE(sheet.mouseDown(pageX + 100, pageY + 100, 1));
    EXPECT_EQ(journal, std::vector<std::string>{"A down 100,100 1"});
    EXPECT_EQ(calls.events, "click ");
}

// The buttons use page coordinates, and their rectangle includes the corners (100, 50) and (180,
// 80). A press shifts the button's x by 2 until a release anywhere restores it. Column 181 misses
// the button and fires the page's click instead. After switching to tab 1, only the second page's
// button fires.
TEST_F(TabSheetPagesTest, PressOnAButtonOfTheActivePageFiresIt) {
    zxtest::Recorder firstButton, secondButton;
    auto* one = new Button("One", Rect(100, 50, 180, 80));
    auto* two = new Button("Two", Rect(100, 50, 180, 80));
    one->setClickCallback(firstButton.onClick());
    two->setClickCallback(secondButton.onClick());
    first->addControl(one);
    second->addControl(two);

    EXPECT_TRUE(sheet.mouseDown(pageX + 100, pageY + 50, 1)); // the button's top-left corner
    EXPECT_EQ(firstButton.events, "click ");
    EXPECT_EQ(one->x, 102u) << "pressed in";
    EXPECT_TRUE(sheet.mouseUp(pageX + 300, pageY + 200, 1));
    EXPECT_EQ(one->x, 100u) << "released";
    EXPECT_TRUE(sheet.mouseDown(pageX + 181, pageY + 50, 1)) << "beside the button";
    EXPECT_EQ(firstButton.events, "click ");
    EXPECT_EQ(calls.events, "click ") << "the page's own click";

    sheet.setActiveTab(1);
    EXPECT_TRUE(sheet.mouseDown(pageX + 180, pageY + 80, 1)); // the far corner
    EXPECT_EQ(secondButton.events, "click ");
    EXPECT_EQ(firstButton.events, "click ");
}

TEST_F(TabSheetPagesTest, OnlyTheActivePageGetsInput) {
    // This point is tw + 10 from the sheet's left edge and 5 rows into the strip, so by the
    // division rule it selects tab 1. B then gets the press at (10, 10) and the key with its
    // arguments unchanged, and A gets nothing.
    ASSERT_TRUE(sheet.mouseDown(58 + sheet.getTabWidth() + 2, 45, 1));
    ASSERT_EQ(sheet.getActivePage(), second);
    EXPECT_TRUE(sheet.mouseDown(pageX + 10, pageY + 10, 1));
    EXPECT_TRUE(sheet.onKey(273, 0, 0));
    EXPECT_EQ(journal, (std::vector<std::string>{"B down 10,10 1", "B key 273 0 0"}));
}

TEST_F(TabSheetPagesTest, MotionAndKeysNeedTheSheetsFocus) {
    // The second page is made non-modal so that the handled key below is B's own result.
    second->setModal(false);
    sheet.setActiveTab(1);
    // Until a press inside gives the sheet focus, moves and keys are refused and reach no page.
    EXPECT_FALSE(sheet.mouseMove(pageX + 5, pageY + 5));
    EXPECT_FALSE(sheet.onKey(32, 0, 0));
    EXPECT_TRUE(journal.empty());

    ASSERT_TRUE(sheet.mouseDown(pageX + 5, pageY + 5, 1));
    journal.clear();
    EXPECT_TRUE(sheet.mouseMove(pageX + 6, pageY + 7));
    EXPECT_TRUE(sheet.onKey(32, 0, 0)) << "the probe on the second page takes keys";
    EXPECT_EQ(journal, (std::vector<std::string>{"B move 6,7", "B key 32 0 0"}));

    // On the first page nothing takes keys, so non-modal it returns false through the sheet, while
    // a modal page claims the key. A hidden sheet refuses everything. After it is shown again, a
    // press outside drops the focus, so moves and keys are refused again.
    sheet.setActiveTab(0);
    first->setModal(false);
    EXPECT_FALSE(sheet.onKey(32, 0, 0)) << "the page's own result: nobody took the key";
    first->setModal(true);
    EXPECT_TRUE(sheet.onKey(32, 0, 0)) << "a modal page claims it";

    sheet.setVisible(false);
    journal.clear();
    EXPECT_FALSE(sheet.mouseMove(pageX + 6, pageY + 7));
    EXPECT_FALSE(sheet.onKey(32, 0, 0));
    EXPECT_TRUE(journal.empty());

    sheet.setVisible(true);
    EXPECT_FALSE(sheet.mouseDown(10, 10, 1));
    EXPECT_FALSE(sheet.mouseMove(pageX + 6, pageY + 7));
    EXPECT_FALSE(sheet.onKey(32, 0, 0));
}

// With no tabs there is no page to take a key, so keys are refused, but a focused sheet still
// reports moves as handled.
TEST_F(TabSheetTest, KeysWithoutAPageAreNotHandledButMotionIs) {
    TabSheet sheet(0, 0, 200, 200);
    ASSERT_TRUE(sheet.mouseDown(50, 50, 1));
    EXPECT_FALSE(sheet.onKey(32, 0, 0));
    EXPECT_TRUE(sheet.mouseMove(50, 50));
}

// After the fake clock moves on by 3 from 1000, tick reaches only the active page: the first timer
// fires once. After the switch only the second timer fires, and the first count stays 1.
TEST_F(TabSheetPagesTest, TickGoesToTheActivePageOnly) {
    zxtest::Recorder firstTimer, secondTimer;
    zxtest::FakeClock::install(1000);
    first->setTimer(firstTimer.onTimer(), 0, false);
    second->setTimer(secondTimer.onTimer(), 0, false);
    zxtest::FakeClock::now += 3;
    sheet.tick();
    EXPECT_EQ(firstTimer.timers, 1);
    EXPECT_EQ(secondTimer.timers, 0);
    sheet.setActiveTab(1);
    sheet.tick();
    EXPECT_EQ(firstTimer.timers, 1);
    EXPECT_EQ(secondTimer.timers, 1);
}

// Nothing is deleted while the sheet lives. When it goes out of scope, the pages go in tab order,
// each deleting its widgets in the order they were added.
TEST_F(TabSheetTest, DestructionDeletesEveryPageAndTheirWidgets) {
    {
        TabSheet sheet(0, 0, 400, 300);
        sheet.setFont(font);
        for (int i = 0; i < 6; ++i) {
            Window* page = sheet.addTab(("Page " + std::to_string(i)).c_str());
            page->addControl(probe("w" + std::to_string(i), 0, 0, 5, 5));
            if (i == 2) page->addControl(probe("extra", 0, 0, 5, 5));
        }
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(journal,
              (std::vector<std::string>{"w0 deleted", "w1 deleted", "w2 deleted", "extra deleted",
                                        "w3 deleted", "w4 deleted", "w5 deleted"}));
}

// Draws onto a cleared surface of its own to see the strip, the frame and the page.
class TabSheetDrawTest : public TabSheetTest {
protected:
    SDL_Surface* target = nullptr;
    // light and dark are 48 above and below the grey back colour and shade the bevel's two sides.
    // inactive, firstBack and secondBack are distinct, to tell the tab fills and the two pages
    // apart.
    Uint32 back = 0, inactive = 0, light = 0, dark = 0, firstBack = 0, secondBack = 0;
    TabSheet sheet{20, 10, 500, 300};
    Window* first = nullptr;
    Window* second = nullptr;

    void SetUp() override {
        SDL_PixelFormat* f = sdl.surface()->format;
        target = SDL_CreateRGBSurface(0, 640, 400, 32, f->Rmask, f->Gmask, f->Bmask, 0);
        ASSERT_NE(target, nullptr);
        back = SDL_MapRGB(f, 100, 100, 100);
        inactive = SDL_MapRGB(f, 30, 60, 90);
        light = SDL_MapRGB(f, 148, 148, 148);
        dark = SDL_MapRGB(f, 52, 52, 52);
        firstBack = SDL_MapRGB(f, 200, 10, 10);
        secondBack = SDL_MapRGB(f, 10, 200, 10);
        sheet.setBackColour(back);
        sheet.setInactiveColour(inactive);
        sheet.setFont(font);
        first = sheet.addTab("First");
        second = sheet.addTab("Second");
        first->setBackgroundColour(firstBack);
        second->setBackgroundColour(secondBack);
    }
    void TearDown() override { SDL_FreeSurface(target); }

    Uint32 at(int px, int py) { return zxtest::pixelAt(target, px, py); }
    // Clearing to 0 first means 0 marks pixels the sheet left untouched.
    void redraw() {
        SDL_FillRect(target, nullptr, 0);
        sheet.draw(target);
    }
};

// Tab i starts at x + i * (tw + 1), with a light top and a dark right side drawn over the top's
// end. Its bottom at y + th is light when inactive and left open when active. To the right of the
// tabs the strip's bottom edge continues light up to x + w - 1, with no fill above it. The frame's
// dark bottom and right edges are drawn after the light ones and so own the corners, and the right
// edge starts at y + th.
TEST_F(TabSheetDrawTest, TabsFrameAndActivePage) {
    redraw();
    const int x = 20, y = 10, w = 500, h = 300;
    const int tw = sheet.getTabWidth(), th = sheet.getTabHeight();
    const int t1 = x + tw + 1; // second tab's first column
    const int end = t1 + tw + 1;

    EXPECT_EQ(at(x + 2, y + 2), back) << "active tab fill";
    EXPECT_EQ(at(t1 + 2, y + 2), inactive) << "inactive tab fill";
    EXPECT_EQ(at(x + 1, y), light) << "tab top";
    EXPECT_EQ(at(x + tw, y), dark) << "right side drawn after the top";
    EXPECT_EQ(at(x + tw, y + th), dark);
    EXPECT_EQ(at(t1 + 1, y), light);
    EXPECT_EQ(at(t1 + tw, y + 3), dark);
    EXPECT_EQ(at(x + 2, y + th), 0u) << "the active tab is open towards its page";
    EXPECT_EQ(at(t1 + 2, y + th), light) << "the inactive tab is closed off";
    EXPECT_EQ(at(end, y + th), light) << "strip edge right of the tabs";
    EXPECT_EQ(at(x + w - 1, y + th), light);
    EXPECT_EQ(at(x + w, y + th), dark) << "the frame's right edge is drawn last";
    EXPECT_EQ(at(end, y + th - 1), 0u) << "no fill of the strip right of the tabs";
    EXPECT_EQ(at(x, y), light);
    EXPECT_EQ(at(x, y + h - 1), light) << "left edge";
    EXPECT_EQ(at(x, y + h), dark) << "bottom edge over the left one";
    EXPECT_EQ(at(x + w / 2, y + h), dark);
    EXPECT_EQ(at(x + w, y + h / 2), dark);
    EXPECT_EQ(at(x + w, y + th - 1), 0u) << "the right edge starts at the strip's lower edge";
    EXPECT_EQ(at(x + w + 1, y + h / 2), 0u);

    // The caption: glyph pixels inside the active tab, in neither fill colour.
    int captionPixels = 0;
    for (int py = y + 1; py < y + th; ++py)
        for (int px = x + 1; px < x + tw; ++px) captionPixels += at(px, py) != back;
    EXPECT_GT(captionPixels, 0);

    // The active page, inset by 8 pixels, and nothing of the other page.
    EXPECT_EQ(at(x + 8, y + th + 8), firstBack);
    EXPECT_EQ(at(x + w - 9, y + h - 9), firstBack);
    EXPECT_EQ(at(x + 7, y + th + 8), 0u);
    EXPECT_EQ(at(x + 8, y + th + 7), 0u);
    EXPECT_EQ(at(x + w - 8, y + h - 9), 0u);
    EXPECT_EQ(at(x + w - 9, y + h - 8), 0u);

    // Switching swaps the tab fills and the open bottom edge, and the second page is drawn
    // instead.
    sheet.setActiveTab(1);
    redraw();
    EXPECT_EQ(at(x + 2, y + 2), inactive);
    EXPECT_EQ(at(t1 + 2, y + 2), back);
    EXPECT_EQ(at(x + 2, y + th), light);
    EXPECT_EQ(at(t1 + 2, y + th), 0u);
    EXPECT_EQ(at(x + 8, y + th + 8), secondBack);
}

// A null caption still adds a third tab, starting at 20 + 2 * (tw + 1), with a plain inactive
// interior and no change to the width. On a sheet of its own it is measured as empty text, so the
// width is only the 12-pixel margin.
TEST_F(TabSheetDrawTest, NullCaptionIsAnEmptyTab) {
    const int y = 10, tw = sheet.getTabWidth(), th = sheet.getTabHeight();
    Window* third = sheet.addTab(nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(sheet.getTabCount(), 3);
    EXPECT_EQ(sheet.getTabWidth(), tw);
    redraw();
    const int t2 = 20 + 2 * (tw + 1);
    int captionPixels = 0;
    for (int py = y + 1; py < y + th; ++py)
        for (int px = t2 + 1; px < t2 + tw; ++px) captionPixels += at(px, py) != inactive;
    EXPECT_EQ(captionPixels, 0);

    // Measured as the empty text: the margin alone.
    TabSheet alone(0, 0, 400, 300);
    alone.setFont(font);
    EXPECT_NE(alone.addTab(nullptr), nullptr);
    EXPECT_EQ(alone.getTabWidth(), 12);
}

// With no tabs and no font the strip is 0 tall, so its light edge runs along the top row, y = 10.
// The light left edge, the dark bottom at y = 50 and the dark right edge at x = 60 frame the 50 by
// 40 sheet at (10, 10), and the interior stays undrawn.
TEST_F(TabSheetTest, SheetWithoutTabsDrawsOnlyItsFrame) {
    SDL_PixelFormat* f = sdl.surface()->format;
    SDL_Surface* target = SDL_CreateRGBSurface(0, 100, 100, 32, f->Rmask, f->Gmask, f->Bmask, 0);
    ASSERT_NE(target, nullptr);
    SDL_FillRect(target, nullptr, 0);
    TabSheet sheet(10, 10, 50, 40);
    sheet.setBackColour(SDL_MapRGB(f, 100, 100, 100));
    sheet.draw(target);
    auto at = [&](int px, int py) { return zxtest::pixelAt(target, px, py); };
    const Uint32 light = SDL_MapRGB(f, 148, 148, 148);
    const Uint32 dark = SDL_MapRGB(f, 52, 52, 52);
    EXPECT_EQ(at(11, 10), light) << "the strip's edge, at height 0, runs along the top";
    EXPECT_EQ(at(10, 30), light);
    EXPECT_EQ(at(30, 50), dark);
    EXPECT_EQ(at(60, 10), dark);
    EXPECT_EQ(at(30, 30), 0u);
    SDL_FreeSurface(target);
}

} // namespace
