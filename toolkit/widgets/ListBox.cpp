#include "toolkit/widgets/ListBox.h"

#include <climits>
#include <cstdlib>

#include "model/Logger.h"
#include "toolkit/Clock.h"
#include "toolkit/Drawing.h"
#include "toolkit/Font.h"
#include "toolkit/Utilities.h"

namespace {

const int margin = 2;
const int scrollBarWidth = 15;
const int thumbWidth = scrollBarWidth - 2 * margin;
// Two presses on the selected entry closer than this fire activate.
const Sint32 doubleClickMs = 250;

} // namespace

// A null string is kept as an empty one, so every entry has text to draw.
ListItem::ListItem(const char* itemText, const char* itemValue)
    : text(copyText(itemText)), value(copyText(itemValue)) {}

ListItem::~ListItem() {
    std::free(text);
    std::free(value);
}

ListBox::ListBox(const Rect& r)
    : Control(r), selection(&items, nullptr), rowHeight(0), rowsVisible(0), scrollable(false),
      topIndex(0), pageStep(5), selectionColour(0), font(nullptr), lastClickTicks(0) {
    thumb.x = 0;
    thumb.y = 0;
    thumb.w = 0;
    thumb.h = 0;
}

ListBox::~ListBox() { items.deleteAll(); }

void ListBox::addItem(const char* itemText, const char* itemValue) {
    items.append(new ListItem(itemText, itemValue));
    if (items.size() == 1) selection.first();

    Logger::instance()->log("Adding item new count %d", items.size());
    Logger::instance()->log("blockheight %d, this height %d", static_cast<int>(rowHeight),
                            static_cast<int>(height));

    // Tested on every addition, so adding to a scrolled list brings the view back to the top.
    if (static_cast<Uint32>(items.size()) * rowHeight > height) {
        scrollable = true;
        topIndex = 0;
        updateScrollBar();
    }
}

void ListBox::clear() {
    items.deleteAll();
    selection = ListIterator<ListItem*>(&items, nullptr);
    scrollable = false;
    topIndex = 0;
}

const char* ListBox::getSelectedText() const {
    return selection.isValid() ? selection.get()->text : nullptr;
}

const char* ListBox::getSelectedValue() const {
    return selection.isValid() ? selection.get()->value : nullptr;
}

void ListBox::setFont(Font* newFont) {
    font = newFont;
    // A null font (or a strip 0 rows high) gives rows of height 0, as without a font.
    int h = font ? font->getHeight() : 0;
    rowHeight = h > 0 ? static_cast<Uint32>(h) : 0;
    updateRowsVisible();
    updateScrollBar();
}

void ListBox::loadFont(const char* fileName) {
    setFont(FontManager::instance()->getFont(fileName));
}

void ListBox::setHeight(int newHeight) {
    height = static_cast<Uint32>(newHeight);
    updateRowsVisible();
    updateScrollBar();
}

void ListBox::updateRowsVisible() {
    // Without a row height nothing counts as visible (and nothing is divided by zero).
    rowsVisible = rowHeight > 0 ? height / rowHeight : 0;
}

void ListBox::scrollTo(int index) {
    if (!scrollable) return;
    int last = items.size() - static_cast<int>(rowsVisible);
    topIndex = index;
    if (topIndex < 0) topIndex = 0;
    if (topIndex > last) topIndex = last;
    updateScrollBar();
}

// Clamped in a wider type: topIndex + delta may not fit an int, and a huge step down the list
// must land on the last position, not wrap round to the top.
void ListBox::scrollBy(int delta) {
    long long index = static_cast<long long>(topIndex) + delta;
    if (index > INT_MAX) index = INT_MAX;
    if (index < INT_MIN) index = INT_MIN;
    scrollTo(static_cast<int>(index));
}

void ListBox::updateScrollBar() {
    if (!scrollable || items.size() == 0) return;
    Uint32 count = static_cast<Uint32>(items.size());
    // The track runs from y + 2 to y + h - 2; a box lower than 4 pixels has no track.
    Uint32 track = height > 4 ? height - 4 : 0;
    Uint32 thumbHeight = track * rowsVisible / count;
    thumb.h = static_cast<Uint16>(thumbHeight);

    Logger::instance()->log("Items per screen %d, items in list %d, height of list box %d",
                            static_cast<int>(rowsVisible), static_cast<int>(count),
                            static_cast<int>(height));
    Logger::instance()->log("Height of scroll bar %d", static_cast<int>(thumbHeight));

    // The thumb keeps the height just logged. Its top starts 2 pixels inside the track (y + 4)
    // and travels in proportion to topIndex so that at the last scroll position its bottom is
    // the track's bottom (y + h - 2): the travel stays inside the track. With a scroll position
    // to travel over, fewer rows count as visible than there are entries, so the thumb is at
    // most h - 5 high: one taller than the room below y + 4 reaches one row into the bottom
    // margin, never over the frame, and does not travel. Only when a font or height change has
    // left no scroll position (the formula then gives a thumb at least as tall as the track) is
    // it cut to that room, at the top, so that it is not drawn outside the box.
    int room = static_cast<int>(height) - 3 * margin;
    if (room < 0) room = 0;
    int positions = static_cast<int>(count) - static_cast<int>(rowsVisible);
    if (positions <= 0 && thumb.h > room) thumb.h = static_cast<Uint16>(room);
    int offset = 0;
    if (positions > 0 && room > thumb.h) {
        int index = topIndex < 0 ? 0 : (topIndex > positions ? positions : topIndex);
        offset = (room - thumb.h) * index / positions;
    }
    thumb.y = static_cast<Sint16>(static_cast<int>(y) + 2 * margin + offset);
    thumb.x = static_cast<Sint16>(static_cast<int>(x + width) - scrollBarWidth);
    thumb.w = thumbWidth;
}

void ListBox::draw(SDL_Surface* target) {
    int bx = static_cast<int>(x);
    int by = static_cast<int>(y);
    int w = static_cast<int>(width);
    int h = static_cast<int>(height);
    int rh = static_cast<int>(rowHeight);

    Drawing::fillArea(target, bx, by, w, h, backColour);
    Drawing::drawBevel(target, bx, by, w, h, topLeftEdgeColour, bottomRightEdgeColour);

    ListIterator<ListItem*> it = items.begin();
    it.first();
    if (scrollable)
        for (int i = 0; i < topIndex && it.isValid(); ++i) it.next();
    int selectionWidth = scrollable ? w - 2 * margin - scrollBarWidth - margin : w - 2 * margin;
    for (int k = 0; it.isValid(); ++k) {
        int top = by + margin + k * (rh + margin);
        if (it.node == selection.node)
            Drawing::fillArea(target, bx + margin, top, selectionWidth, rh, selectionColour);
        if (font) {
            Rect row(static_cast<float>(bx + margin), static_cast<float>(top),
                     static_cast<float>(bx + w), static_cast<float>(top + rh));
            font->drawText(target, row, 1, 0, "%s", it.get()->text);
        }
        it.next();
        // The first row is drawn whatever its size; a later one only when it ends inside.
        if (top + rh + margin + rh > by + h) break;
    }

    if (scrollable) {
        Drawing::fillArea(target, bx + w - scrollBarWidth - margin, by + margin, scrollBarWidth,
                          h - 2 * margin, selectionColour);
        Drawing::fillArea(target, thumb.x, thumb.y, thumb.w, thumb.h, backColour);
    }
}

bool ListBox::mouseDown(int mx, int my, int button) {
    (void)button;
    if (!pressLandsInside(mx, my)) return false;
    int bx = static_cast<int>(x);
    int by = static_cast<int>(y);
    int w = static_cast<int>(width);
    int rh = static_cast<int>(rowHeight);

    // The scroll-bar column pages the view; both tests use the thumb as it was at the press.
    if (scrollable && mx > bx + w - scrollBarWidth) {
        int thumbTop = thumb.y;
        int thumbBottom = thumbTop + thumb.h;
        if (my < thumbTop)
            scrollBy(-pageStep);
        else if (my > thumbBottom)
            scrollBy(pageStep);
        focused = true;
        return true;
    }

    // Rows are hit strictly inside their rectangle, without draw's bottom limit.
    ListIterator<ListItem*> it = items.begin();
    it.first();
    for (int i = 0; i < topIndex && it.isValid(); ++i) it.next();
    for (int k = 0; it.isValid(); ++k, it.next()) {
        int top = by + margin + k * (rh + margin);
        if (bx + margin < mx && mx < bx + w && top < my && my < top + rh) break;
    }

    Uint32 now = Clock::ticks();
    if (it.isValid()) {
        Sint32 since = static_cast<Sint32>(now - lastClickTicks);
        if (it.node == selection.node && since > -doubleClickMs && since < doubleClickMs)
            fireActivate();
        selection = it;
    }
    lastClickTicks = now;
    focused = true;
    fireClick();
    return true;
}

bool ListBox::mouseUp(int mx, int my, int button) {
    (void)mx, (void)my, (void)button;
    return false;
}

bool ListBox::mouseMove(int mx, int my) {
    (void)mx, (void)my;
    return false;
}

bool ListBox::onKey(int sym, int mod, Uint16 unicode) {
    (void)mod, (void)unicode;
    if (!focused) return false;
    switch (sym) {
    case SDLK_UP:
        // Moving off the start keeps the first entry selected.
        selection.prev();
        scrollBy(-1);
        if (!selection.isValid()) selection.first();
        return true;
    case SDLK_DOWN:
        selection.next();
        scrollBy(1);
        if (!selection.isValid()) selection.last();
        return true;
    case SDLK_HOME:
        selection.first();
        scrollTo(0);
        return true;
    case SDLK_END:
        scrollTo(items.size());
        selection.last();
        return true;
    default:
        return false;
    }
}
