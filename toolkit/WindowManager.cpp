#include "toolkit/WindowManager.h"

#include <cstring>

WindowManager* WindowManager::singleton = nullptr;

WindowManager* WindowManager::instance() {
    if (singleton == nullptr) singleton = new WindowManager();
    return singleton;
}

WindowManager::WindowManager()
    : cursor(&windows, nullptr), redrawPending(false), replacePending(false),
      removePending(false), redrawRetry(false) {
    cursor.first();
}

// The manager owns the windows waiting in pendingAdds as much as those on screen, so both are
// deleted here. pendingRemovals only names windows (on screen or already gone): nodes only.
WindowManager::~WindowManager() {
    windows.deleteAll();
    pendingAdds.deleteAll();
    pendingRemovals.clear();
    if (singleton == this) singleton = nullptr;
}

void WindowManager::addWindow(IWidget* window) {
    if (replacePending)
        pendingAdds.append(window);
    else
        windows.append(window);
}

void WindowManager::removeWindow(IWidget* window) {
    pendingRemovals.append(window);
    removePending = true;
}

void WindowManager::closeAll() { replacePending = true; }

void WindowManager::update(SDL_Surface* screen) {
    (void)screen;
    if (redrawRetry) requestRedraw();
    if (replacePending) {
        applyReplace();
        requestRedraw();
    } else if (removePending) {
        applyRemovals();
        requestRedraw();
    }
    cursor.first();
    while (cursor.isValid()) {
        IWidget* window = cursor.get();
        window->update();
        window->tick();
        cursor.next();
    }
}

namespace {

bool holds(List<IWidget*>& list, IWidget* window) {
    for (ListIterator<IWidget*> it = list.begin(); it.isValid(); it.next())
        if (it.get() == window) return true;
    return false;
}

} // namespace

// Removals still queued that name windows about to be deleted are dropped first: applied later,
// they would match whatever new window is given the freed address. removePending stays as it
// is, so the next update still applies what is left and asks for its redraw.
void WindowManager::applyReplace() {
    ListIterator<IWidget*> entry = pendingRemovals.begin();
    while (entry.isValid()) {
        if (holds(windows, entry.get()))
            pendingRemovals.remove(entry);
        else
            entry.next();
    }
    windows.deleteAll();
    ListIterator<IWidget*> it = pendingAdds.begin();
    while (it.isValid()) {
        windows.append(it.get());
        it.next();
    }
    pendingAdds.clear();
    replacePending = false;
}

void WindowManager::applyRemovals() {
    ListIterator<IWidget*> entry = pendingRemovals.begin();
    while (entry.isValid()) {
        IWidget* target = entry.get();
        cursor.last();
        while (cursor.isValid()) {
            if (cursor.get() == target) {
                delete target;
                windows.remove(cursor);
                break;
            }
            cursor.prev();
        }
        entry.next();
    }
    pendingRemovals.clear();
    removePending = false;
}

// When SDL refuses the event (its queue is full) nothing is on its way, so redrawPending stays
// clear: the next request posts again, and the next update retries on its own so that the
// change that asked for the redraw is not left off the screen.
void WindowManager::requestRedraw() {
    if (redrawPending) return;
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_VIDEOEXPOSE;
    if (SDL_PushEvent(&event) == 0) {
        redrawPending = true;
        redrawRetry = false;
    } else {
        redrawRetry = true;
    }
}

void WindowManager::setFocusAll(bool focus) {
    cursor.first();
    while (cursor.isValid()) {
        cursor.get()->setFocus(focus);
        cursor.next();
    }
}

void WindowManager::tickAll() {
    cursor.first();
    while (cursor.isValid()) {
        cursor.get()->tick();
        cursor.next();
    }
}

int WindowManager::updateAll() {
    cursor.first();
    while (cursor.isValid()) {
        cursor.get()->update();
        cursor.next();
    }
    return 0;
}

void WindowManager::drawAll(SDL_Surface* screen) {
    cursor.first();
    while (cursor.isValid()) {
        IWidget* window = cursor.get();
        if (window->isVisible()) window->draw(screen);
        cursor.next();
    }
    redrawPending = false;
}

// Offers an event to the windows from the top down; the first that handles it ends the walk
// and asks for a redraw.
template <typename Offer>
void WindowManager::offerFromTop(Offer offer) {
    for (cursor.last(); cursor.isValid(); cursor.prev()) {
        if (offer(cursor.get())) {
            requestRedraw();
            return;
        }
    }
}

int WindowManager::mouseDown(int x, int y, int button) {
    offerFromTop([&](IWidget* window) { return window->mouseDown(x, y, button); });
    return 0;
}

int WindowManager::mouseUp(int x, int y, int button) {
    offerFromTop([&](IWidget* window) { return window->mouseUp(x, y, button); });
    return 0;
}

int WindowManager::mouseMove(int x, int y) {
    offerFromTop([&](IWidget* window) { return window->mouseMove(x, y); });
    return 0;
}

int WindowManager::onKey(int sym, int mod, Uint16 unicode) {
    offerFromTop([&](IWidget* window) { return window->onKey(sym, mod, unicode); });
    return 0;
}
