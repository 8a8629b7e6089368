// Holds the top-level windows (first added = bottom, last = top), applies deferred removals and
// replacement once per frame, routes input from the top window down and schedules redraws by
// posting one SDL_VIDEOEXPOSE event.
#pragma once

#include <SDL.h>

#include "toolkit/IWidget.h"
#include "toolkit/List.h"

class WindowManager {
public:
    static WindowManager* instance();

    // Owned from then on. Goes to pendingAdds while a replacement is pending.
    void addWindow(IWidget* window);
    // Deferred: the window stays (drawn, offered input) until the next update.
    void removeWindow(IWidget* window);
    // Deferred: at the next update every window is deleted and pendingAdds take their place.
    void closeAll();
    // The per-frame step; the surface is not used.
    void update(SDL_Surface* screen);
    // Posts one redraw event unless one is already on its way.
    void requestRedraw();
    void applyReplace();
    void applyRemovals();

    virtual ~WindowManager();
    virtual void setFocusAll(bool focus);
    virtual void tickAll();
    virtual int updateAll();
    virtual void drawAll(SDL_Surface* screen);
    // The input operations offer the event from the top window down, stop at the first window
    // that handles it and then request a redraw. They always return 0.
    virtual int mouseDown(int x, int y, int button);
    virtual int mouseUp(int x, int y, int button);
    virtual int mouseMove(int x, int y);
    virtual int onKey(int sym, int mod, Uint16 unicode);

    List<IWidget*> windows;
    // Moved by every loop over windows; those loops must not nest.
    ListIterator<IWidget*> cursor;
    bool redrawPending;
    bool replacePending;
    List<IWidget*> pendingAdds;
    bool removePending;
    List<IWidget*> pendingRemovals;

    static WindowManager* singleton;

private:
    WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    template <typename Offer> void offerFromTop(Offer offer);

    // A redraw event that SDL refused (full queue) is posted again at the next update.
    bool redrawRetry;
};
