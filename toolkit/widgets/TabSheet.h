// A tabbed container: a strip of up to six tabs along the top edge and, below it, a frame in
// which the active page is shown. Each page is a Window that the sheet creates and owns; only the
// active page is drawn and gets input and the per-frame tick.
#pragma once

#include <SDL.h>

#include "toolkit/Control.h"
#include "toolkit/Font.h"
#include "toolkit/Window.h"

class TabSheet : public Control {
public:
    static const int maxTabs = 6;

    TabSheet(int px, int py, int w, int h);
    ~TabSheet() override;
    TabSheet(const TabSheet&) = delete;
    TabSheet& operator=(const TabSheet&) = delete;

    void tick() override;
    void draw(SDL_Surface* target) override;
    bool mouseDown(int mx, int my, int button) override;
    bool mouseUp(int mx, int my, int button) override;
    bool mouseMove(int mx, int my) override;
    bool onKey(int sym, int mod, Uint16 unicode) override;

    // Set the font before adding tabs: a page takes the tab strip's height of the moment it is
    // created. The font belongs to FontManager; it must not be null.
    void setFont(Font* newFont);
    void loadFont(const char* fileName);
    // The new, empty page of a tab named name (copied), or null when six tabs exist.
    Window* addTab(const char* name);
    // Nothing happens for an index outside the tabs.
    void setActiveTab(int index);
    Window* getPage(int index) const;
    Window* getActivePage() const { return activePage; }
    int getActiveIndex() const { return activeIndex; }
    int getTabCount() const { return count; }
    int getTabHeight() const { return tabHeight; }
    int getTabWidth() const { return tabWidth; }
    int reserved(int a, int b, int c) {
        (void)a, (void)b, (void)c;
        return 0;
    }

private:
    char* tabName[maxTabs]; // owned copies
    Window* page[maxTabs];  // owned
    int count;
    Window* activePage;
    int activeIndex;
    Font* font;    // not owned
    int tabHeight; // the font's height + 6 once a font is set
    int tabWidth;  // the widest caption + 12
};
