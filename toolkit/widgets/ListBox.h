// A scrolling list of text rows with exactly one selected entry while it has entries, chosen
// with the mouse or the cursor keys. A second press on the selected entry within 250 ms fires
// the activate callback.
#pragma once

#include <SDL.h>

#include "toolkit/Control.h"
#include "toolkit/Geometry.h"
#include "toolkit/List.h"

class Font;

// One entry: its own copies (copyText) of the display text and of the value string.
struct ListItem {
    char* text;
    char* value;

    ListItem(const char* itemText, const char* itemValue);
    ~ListItem();
    ListItem(const ListItem&) = delete;
    ListItem& operator=(const ListItem&) = delete;
};

class ListBox : public Control {
public:
    explicit ListBox(const Rect& r);
    ~ListBox() override;

    void addItem(const char* itemText, const char* itemValue);
    // Deletes every entry; nothing selected, not scrollable, back at the top.
    void clear();
    bool hasSelection() const { return selection.isValid(); }
    // The selected entry's strings, valid until the entry is deleted; null without selection.
    const char* getSelectedText() const;
    const char* getSelectedValue() const;
    void setSelectionColour(Uint32 pixel) { selectionColour = pixel; }
    // Not owned. Neither this, loadFont nor setHeight tests again whether the entries fit.
    void setFont(Font* newFont);
    void loadFont(const char* fileName);
    void refresh() {}

    void draw(SDL_Surface* target) override;
    bool mouseDown(int mx, int my, int button) override;
    bool mouseUp(int mx, int my, int button) override;
    bool mouseMove(int mx, int my) override;
    bool onKey(int sym, int mod, Uint16 unicode) override;

    // The list box's own height setter; IWidget::setHeight(unsigned) only stores the height.
    using IWidget::setHeight;
    virtual void setHeight(int newHeight);

    void updateScrollBar();
    void scrollTo(int index);
    void scrollBy(int delta);

    List<ListItem*> items; // owned
    ListIterator<ListItem*> selection;
    Uint32 rowHeight;   // the font's height, 0 without a font
    Uint32 rowsVisible; // height / rowHeight
    bool scrollable;    // the entries no longer fit: scroll bar shown, topIndex used
    int topIndex;
    int pageStep; // rows scrolled by a press above or below the thumb
    SDL_Rect thumb;
    Uint32 selectionColour;
    Font* font;
    Uint32 lastClickTicks; // clock at the last press into the rows area

private:
    void updateRowsVisible();
};
