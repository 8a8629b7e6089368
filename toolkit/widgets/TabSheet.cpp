/*
 * Builds the tab sheet's pages and routes drawing and input to the active one. addTab creates each
 * page as a Window set 8 pixels inside the frame below the tab strip, stores a copy of its
 * caption, and makes the first page active. tabHeight comes from the font and tabWidth grows to
 * the widest caption measured so far, so the font should be set before tabs are added. draw paints
 * every tab at the shared width, then the frame, then the active page; a press in the strip picks
 * a tab by column, and other input goes to the active page.
 */
#include "toolkit/widgets/TabSheet.h"

#include <cstdlib>

#include "model/Logger.h"
#include "toolkit/Drawing.h"
#include "toolkit/Utilities.h"

TabSheet::TabSheet(int px, int py, int w, int h)
    : Control(px, py, w, h), count(0), activePage(nullptr), activeIndex(-1), font(nullptr),
      tabHeight(0), tabWidth(0) {
    for (int i = 0; i < maxTabs; ++i) {
        tabName[i] = nullptr;
        page[i] = nullptr;
    }
}

TabSheet::~TabSheet() {
    // Only the first count slots hold a caption and a page; the rest stay null from the
    // constructor.
    for (int i = 0; i < count; ++i) {
        std::free(tabName[i]);
        tabName[i] = nullptr;
        delete page[i]; // deletes the page's widgets too
        page[i] = nullptr;
    }
    activePage = nullptr;
    activeIndex = -1;
    font = nullptr;
}

void TabSheet::setFont(Font* newFont) {
    font = newFont;
    // The 6 pixels pad the caption, so a 14-pixel font gives a 20-pixel strip.
    tabHeight = font->getHeight() + 6;
}

void TabSheet::loadFont(const char* fileName) {
    font = FontManager::instance()->getFont(fileName);
    // When the manager returns null, font becomes null but tabHeight keeps its old value, so
    // captions stop being drawn.
    if (font) tabHeight = font->getHeight() + 6;
}

Window* TabSheet::addTab(const char* name) {
    if (count >= maxTabs) return nullptr;
    const int px = static_cast<int>(x);
    const int py = static_cast<int>(y);
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // A sheet too small for the insets gets an empty page, not one whose size wraps around to a
    // surface that cannot be created.
    const int pageWidth = w > 16 ? w - 16 : 0;
    // For example, a sheet 200 by 100 with tabHeight 20 gives a page 184 by 64 at (x + 8, y + 28).
    const int pageHeight = h > tabHeight + 16 ? h - tabHeight - 16 : 0;
    Window* newPage = new Window(SDL_GetVideoSurface(), px + 8, py + tabHeight + 8, pageWidth,
                                 pageHeight);
    page[count] = newPage;
    // A null caption is kept as an empty one, as the list box keeps a null entry text.
    tabName[count] = copyText(name);
    if (font) {
        // tabWidth only grows, so a long caption widens every tab; tabs added without a font leave
        // it at 0.
        int captionWidth = font->textWidth("%s", tabName[count]) + 12;
        if (captionWidth > tabWidth) tabWidth = captionWidth;
    }
    // Only the first tab added becomes active; later tabs never take over here.
    if (activePage == nullptr) {
        activePage = newPage;
        activeIndex = count;
    }
    ++count;
    return newPage;
}

void TabSheet::setActiveTab(int index) {
    if (index < 0 || index >= count) return;
    activePage = page[index];
    activeIndex = index;
}

Window* TabSheet::getPage(int index) const {
    if (index < 0 || index >= count) return nullptr;
    return page[index];
}

void TabSheet::tick() {
    if (activePage) activePage->tick();
}

void TabSheet::draw(SDL_Surface* target) {
    const Uint32 light = topLeftEdgeColour;
    const Uint32 dark = bottomRightEdgeColour;
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const int right = static_cast<int>(x + width);
    const int bottom = static_cast<int>(y + height);
    const int stripBottom = top + tabHeight;

    int tx = left;
    for (int i = 0; i < count; ++i) {
        const bool active = i == activeIndex;
        Drawing::fillArea(target, tx, top, tabWidth, tabHeight,
                          active ? backColour : inactiveColour);
        Drawing::drawLine(target, light, tx, top, tx + tabWidth, top);
        Drawing::drawLine(target, dark, tx + tabWidth, top, tx + tabWidth, stripBottom);
        // The active tab stays open towards its page.
        if (!active) Drawing::drawLine(target, light, tx, stripBottom, tx + tabWidth, stripBottom);
        if (font) {
            Rect caption(static_cast<float>(tx), static_cast<float>(top),
                         static_cast<float>(tx + tabWidth), static_cast<float>(stripBottom));
            font->drawText(target, caption, 1, 1, "%s", tabName[i]);
        }
        // Tabs sit side by side with a one-pixel gap.
        tx += tabWidth + 1;
    }
    // The strip's lower edge runs on from the last tab to the right edge.
    Drawing::drawLine(target, light, tx, stripBottom, right, stripBottom);
    Drawing::drawLine(target, light, left, top, left, bottom);
    Drawing::drawLine(target, dark, left, bottom, right, bottom);
    Drawing::drawLine(target, dark, right, stripBottom, right, bottom);

    if (activePage) activePage->draw(target);
}

// The page is a Window placed in the coordinates of the sheet's own target; it tests positions
// against its own rectangle there and subtracts its own corner before offering them to its
// widgets. So the sheet hands every position on unchanged.
bool TabSheet::mouseDown(int mx, int my, int button) {
    if (!pressLandsInside(mx, my)) return false;
    focused = true;
    Logger::instance()->log("TabSheet clicked");
    if (my < static_cast<int>(y) + tabHeight) {
        Logger::instance()->log("Tab Buttons clicked");
        // Without a font tabWidth is 0, and this test keeps the division from running.
        if (tabWidth > 0) {
            // With x 100 and tabWidth 60, a press at 250 gives 150 / 60 = 2. The sum is unsigned,
            // so a column left of x would wrap to a huge index that the count test rejects.
            unsigned index = (static_cast<unsigned>(mx) - x) / static_cast<unsigned>(tabWidth);
            if (index < static_cast<unsigned>(count)) setActiveTab(static_cast<int>(index));
        }
        return true;
    }
    if (activePage) {
        Logger::instance()->log("Active Tab Must have been clicked");
        activePage->mouseDown(mx, my, button);
    }
    return true;
}

bool TabSheet::mouseUp(int mx, int my, int button) {
    if (!contains(static_cast<unsigned>(mx), static_cast<unsigned>(my))) return true;
    if (!isVisible()) return false;
    if (activePage) activePage->mouseUp(mx, my, button);
    return true;
}

bool TabSheet::mouseMove(int mx, int my) {
    // Moves reach the page only while the sheet has the focus, which a press on it sets.
    if (!isVisible() || !hasFocus()) return false;
    if (activePage) activePage->mouseMove(mx, my);
    return true;
}

bool TabSheet::onKey(int sym, int mod, Uint16 unicode) {
    if (!isVisible() || !hasFocus()) return false;
    if (activePage == nullptr) return false;
    // The page's own answer says whether the key was used.
    return activePage->onKey(sym, mod, unicode);
}
