/*
 * Tests for the process-wide WindowManager, driven through ProbeWidget windows that append what
 * happens to them to a shared log. The tests check how redraw requests become SDL expose events,
 * how input is offered from the top window down, and how closeAll, addWindow and removeWindow are
 * held back until the next update. The fixture reads the manager's pending flags and lists
 * directly, and each test must leave the manager empty because the next test's SetUp asserts that.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "ProbeWidget.h"
#include "SdlSupport.h"
#include "toolkit/WindowManager.h"

namespace {

using Log = std::vector<std::string>;
using zxtest::drainEvents;
using zxtest::ProbeWidget;

// Peeks rather than gets, so the expose events stay queued and a later check or drain still sees
// them; only expose events are counted, other queued events are ignored.
int exposeEventsQueued() {
    SDL_Event events[128];
    return SDL_PeepEvents(events, 128, SDL_PEEKEVENT, SDL_VIDEOEXPOSEMASK);
}

// Copies the list in iteration order, which these tests treat as bottom window first, so results
// compare directly against a vector literal.
std::vector<IWidget*> windowsOf(List<IWidget*>& list) {
    std::vector<IWidget*> result;
    ListIterator<IWidget*> it = list.begin();
    while (it.isValid()) {
        result.push_back(it.get());
        it.next();
    }
    return result;
}

// The manager is one per process: every test leaves it empty and without pending work.
class WindowManagerTest : public ::testing::Test {
protected:
    // sdl is declared before screen, so the surface exists by the time screen is initialised from
    // it.
    zxtest::SdlScreen sdl;
    SDL_Surface* screen = sdl.surface();
    // The singleton is shared by every test; the DestructorDeletes test replaces this pointer
    // after deleting the manager.
    WindowManager* wm = WindowManager::instance();
    Log log;

    void SetUp() override {
        // Leftover expose events from a previous test would break the queue counts, so they are
        // dropped before the checks.
        drainEvents();
        ASSERT_EQ(wm->windows.size(), 0);
        ASSERT_FALSE(wm->redrawPending);
        ASSERT_FALSE(wm->replacePending);
        ASSERT_FALSE(wm->removePending);
    }
    void TearDown() override {
        // Removals queued together with closeAll only apply one update after the replacement, so a
        // few updates may be needed before the lists are settled.
        for (int i = 0; i < 3 && (wm->replacePending || wm->removePending); ++i)
            wm->update(screen);
        // closeAll followed by update deletes every remaining window; drawAll then clears
        // redrawPending and drainEvents empties the expose it posted.
        wm->closeAll();
        wm->update(screen);
        wm->drawAll(screen);
        drainEvents();
    }

    // The manager takes the window and deletes it later, which shows up in the log as "<name>
    // deleted"; handles decides whether the probe claims input.
    ProbeWidget* add(const std::string& name, bool handles = false) {
        auto* w = new ProbeWidget(&log, name, 0, 0, 10, 10);
        w->handles = handles;
        wm->addWindow(w);
        return w;
    }
    // What was logged since the last call.
    Log take() {
        // Copying and clearing keeps each expectation limited to what happened since the previous
        // take.
        Log result = log;
        log.clear();
        return result;
    }
};

// Requests coalesce: redrawPending stays set from the first post until drawAll, so three calls
// queue a single expose event.
TEST_F(WindowManagerTest, ManyRequestsPostOneEventUntilDrawn) {
    EXPECT_EQ(WindowManager::instance(), wm);
    wm->requestRedraw();
    wm->requestRedraw();
    wm->requestRedraw();
    EXPECT_TRUE(wm->redrawPending);
    EXPECT_EQ(exposeEventsQueued(), 1);

    SDL_Event event;
    ASSERT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_ALLEVENTS), 1);
    EXPECT_EQ(event.type, SDL_VIDEOEXPOSE);
    wm->requestRedraw(); // taken off the queue but not yet drawn: still pending
    EXPECT_EQ(exposeEventsQueued(), 0);

    wm->drawAll(screen);
    EXPECT_FALSE(wm->redrawPending);
    wm->requestRedraw();
    EXPECT_EQ(exposeEventsQueued(), 1);
}

// The test expects the queue to accept 127 events before refusing; once it is full, a refused post
// must not leave redrawPending set.
TEST_F(WindowManagerTest, FullQueueLeavesNoRequestPending) {
    SDL_Event user;
    user.type = SDL_USEREVENT;
    int pushed = 0;
    while (pushed < 1000 && SDL_PushEvent(&user) == 0) ++pushed;
    EXPECT_EQ(pushed, 127);

    wm->requestRedraw();
    EXPECT_FALSE(wm->redrawPending);
    EXPECT_EQ(exposeEventsQueued(), 0);

    // Room again: the next request posts.
    SDL_Event event;
    ASSERT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_ALLEVENTS), 1);
    wm->requestRedraw();
    EXPECT_TRUE(wm->redrawPending);
    EXPECT_EQ(exposeEventsQueued(), 1);
}

TEST_F(WindowManagerTest, RefusedRequestIsPostedAgainAtTheNextUpdate) {
    SDL_Event user;
    user.type = SDL_USEREVENT;
    // Pushes until the queue refuses, so the redraw request that follows cannot be posted.
    while (SDL_PushEvent(&user) == 0) {
    }
    wm->requestRedraw();
    EXPECT_FALSE(wm->redrawPending);

    drainEvents();
    // The refused request was remembered, and update posts it once there is room.
    wm->update(screen);
    EXPECT_TRUE(wm->redrawPending);
    EXPECT_EQ(exposeEventsQueued(), 1);

    // Served once; a plain update afterwards posts nothing more.
    drainEvents();
    wm->drawAll(screen);
    wm->update(screen);
    EXPECT_FALSE(wm->redrawPending);
    EXPECT_EQ(exposeEventsQueued(), 0);
}

TEST_F(WindowManagerTest, InputGoesFromTheTopDownAndStopsAtTheFirstTaker) {
    ProbeWidget* bottom = add("bottom", true);
    ProbeWidget* top = add("top", false);

    // The top window is offered the press first and declines, then the bottom one takes it;
    // mouseDown still returns 0.
    EXPECT_EQ(wm->mouseDown(5, 6, 1), 0);
    EXPECT_EQ(take(), (Log{"top down 5,6 1", "bottom down 5,6 1"}));
    EXPECT_EQ(exposeEventsQueued(), 1);
    wm->drawAll(screen);
    drainEvents();
    take();

    top->handles = true;
    EXPECT_EQ(wm->mouseUp(7, 8, 3), 0);
    EXPECT_EQ(wm->mouseMove(-2, 9), 0);
    EXPECT_EQ(wm->onKey(32, 1, 0), 0);
    EXPECT_EQ(take(), (Log{"top up 7,8 3", "top move -2,9", "top key 32 1 0"}));
    // Three taken events queue just one expose, since the first leaves redrawPending set.
    EXPECT_EQ(exposeEventsQueued(), 1);
    (void)bottom;
}

TEST_F(WindowManagerTest, HiddenWindowsAreOfferedInputToo) {
    add("bottom", true);
    ProbeWidget* top = add("top", true);
    top->setVisible(false);
    wm->mouseDown(1, 2, 1);
    wm->mouseUp(3, 4, 1);
    wm->mouseMove(5, 6);
    wm->onKey(65, 0, 0);
    EXPECT_EQ(take(), (Log{"top down 1,2 1", "top up 3,4 1", "top move 5,6", "top key 65 0 0"}));
    // A hidden window that takes input still triggers a redraw request.
    EXPECT_TRUE(wm->redrawPending);
}

TEST_F(WindowManagerTest, UnhandledInputRequestsNoRedraw) {
    add("only", false);
    EXPECT_EQ(wm->mouseDown(1, 1, 1), 0);
    EXPECT_EQ(wm->mouseUp(1, 1, 1), 0);
    EXPECT_EQ(wm->mouseMove(1, 1), 0);
    EXPECT_EQ(wm->onKey(13, 0, 0), 0);
    EXPECT_FALSE(wm->redrawPending);
    EXPECT_EQ(exposeEventsQueued(), 0);
}

TEST_F(WindowManagerTest, UpdateRunsUpdateThenTickForEachWindowBottomUp) {
    add("a");
    add("b");
    wm->update(screen);
    EXPECT_EQ(take(), (Log{"a update", "a tick", "b update", "b tick"}));
    // Each window's update runs before its tick, and windows are visited bottom to top.
    EXPECT_FALSE(wm->redrawPending); // nothing changed, nothing to draw
}

TEST_F(WindowManagerTest, DrawAllDrawsVisibleWindowsBottomUp) {
    add("a");
    ProbeWidget* hidden = add("b");
    add("c");
    hidden->setVisible(false);
    wm->requestRedraw();
    wm->drawAll(screen);
    // The hidden middle window is skipped; visible ones are drawn bottom to top.
    EXPECT_EQ(take(), (Log{"a draw", "c draw"}));
    EXPECT_FALSE(wm->redrawPending);
}

TEST_F(WindowManagerTest, DrawAllWithNothingToDrawOnlyClearsThePendingFlag) {
    wm->requestRedraw();
    wm->drawAll(screen);
    EXPECT_FALSE(wm->redrawPending);

    add("a")->setVisible(false);
    wm->requestRedraw();
    wm->drawAll(screen);
    EXPECT_FALSE(wm->redrawPending);
    EXPECT_TRUE(take().empty());
}

TEST_F(WindowManagerTest, ReplacementWaitsForTheNextUpdate) {
    ProbeWidget* old1 = add("old1", true);
    add("old2");
    // After closeAll, addWindow puts the new window in pendingAdds instead of on screen.
    wm->closeAll();
    auto* fresh = new ProbeWidget(&log, "new", 0, 0, 10, 10);
    fresh->handles = true;
    wm->addWindow(fresh);
    EXPECT_EQ(windowsOf(wm->windows).size(), 2u);
    EXPECT_EQ(windowsOf(wm->pendingAdds), (std::vector<IWidget*>{fresh}));

    // Until the update the old windows are drawn and take input; the new one does neither.
    wm->mouseDown(1, 1, 1);
    wm->drawAll(screen);
    drainEvents();
    EXPECT_EQ(take(), (Log{"old2 down 1,1 1", "old1 down 1,1 1", "old1 draw", "old2 draw"}));

    wm->update(screen);
    // The replacement deletes the old windows in list order, then the new window takes part in the
    // same update.
    EXPECT_EQ(take(), (Log{"old1 deleted", "old2 deleted", "new update", "new tick"}));
    EXPECT_EQ(windowsOf(wm->windows), (std::vector<IWidget*>{fresh}));
    EXPECT_EQ(wm->pendingAdds.size(), 0);
    EXPECT_FALSE(wm->replacePending);
    EXPECT_TRUE(wm->redrawPending);
    EXPECT_EQ(exposeEventsQueued(), 1);
    (void)old1;
}

TEST_F(WindowManagerTest, CloseAllWithoutUpdateChangesNothing) {
    ProbeWidget* a = add("a");
    wm->closeAll();
    EXPECT_TRUE(wm->replacePending);
    EXPECT_EQ(windowsOf(wm->windows), (std::vector<IWidget*>{a}));
    EXPECT_FALSE(wm->redrawPending);
    EXPECT_TRUE(take().empty());
}

TEST_F(WindowManagerTest, RemovalIsDeferredAndDeletesOnce) {
    ProbeWidget* a = add("a");
    ProbeWidget* b = add("b");
    ProbeWidget* c = add("c");
    // Removing the same window twice must delete it only once.
    wm->removeWindow(b);
    wm->removeWindow(b);
    EXPECT_TRUE(wm->removePending);

    // Still in place until the update.
    wm->drawAll(screen);
    EXPECT_EQ(take(), (Log{"a draw", "b draw", "c draw"}));

    wm->update(screen);
    // Removal happens before the update and tick pass, so the removed window is never updated.
    EXPECT_EQ(take(), (Log{"b deleted", "a update", "a tick", "c update", "c tick"}));
    EXPECT_EQ(windowsOf(wm->windows), (std::vector<IWidget*>{a, c}));
    EXPECT_FALSE(wm->removePending);
    EXPECT_EQ(wm->pendingRemovals.size(), 0);
    EXPECT_TRUE(wm->redrawPending);

    // Removing the top and the bottom leaves an empty, consistent list.
    wm->removeWindow(c);
    wm->removeWindow(a);
    wm->update(screen);
    EXPECT_EQ(take(), (Log{"c deleted", "a deleted"}));
    EXPECT_EQ(wm->windows.size(), 0);
    // Both ends of the list must be cleared when its last windows go, or the next add would link
    // to freed nodes.
    EXPECT_EQ(wm->windows.head, nullptr);
    EXPECT_EQ(wm->windows.tail, nullptr);
}

TEST_F(WindowManagerTest, RemovingAnUnknownWindowDeletesNothingButRedraws) {
    ProbeWidget* a = add("a");
    // The stranger lives on the stack; the manager must not delete it, since it was never added.
    ProbeWidget stranger(&log, "stranger");
    wm->removeWindow(&stranger);
    wm->update(screen);
    EXPECT_EQ(take(), (Log{"a update", "a tick"}));
    EXPECT_EQ(windowsOf(wm->windows), (std::vector<IWidget*>{a}));
    EXPECT_TRUE(wm->redrawPending);
    EXPECT_EQ(exposeEventsQueued(), 1);
}

TEST_F(WindowManagerTest, RemovalsQueuedWithCloseAllApplyOneUpdateLater) {
    ProbeWidget* old = add("old");
    wm->closeAll();
    ProbeWidget* fresh = add("new");
    ProbeWidget* other = add("other");
    // The removals wait one more update while the replacement runs, so old's entry finds nothing
    // and fresh survives the first update.
    wm->removeWindow(old);   // deleted by the replacement already
    wm->removeWindow(fresh); // still waiting in pendingAdds

    wm->update(screen);
    EXPECT_EQ(take(), (Log{"old deleted", "new update", "new tick", "other update",
                           "other tick"}));
    // The removals are still queued after the replacement update.
    EXPECT_TRUE(wm->removePending);

    wm->drawAll(screen);
    drainEvents();
    take();
    wm->update(screen);
    EXPECT_EQ(take(), (Log{"new deleted", "other update", "other tick"}));
    EXPECT_EQ(windowsOf(wm->windows), (std::vector<IWidget*>{other}));
    EXPECT_TRUE(wm->redrawPending);
}

// Every instance is built in the same static slot, so a window made after another was deleted
// gets its address, as any allocator may hand out freed memory again.
class SlotWindow : public ProbeWidget {
public:
    using ProbeWidget::ProbeWidget;
    // Every allocation returns the same static buffer and delete frees nothing, so a new window
    // after a deleted one gets the same address; the size check guards against a derived type that
    // would not fit.
    static void* operator new(std::size_t size) {
        EXPECT_LE(size, sizeof slot);
        return slot;
    }
    static void operator delete(void*) {}

private:
    alignas(ProbeWidget) static unsigned char slot[sizeof(ProbeWidget)];
};
alignas(ProbeWidget) unsigned char SlotWindow::slot[sizeof(ProbeWidget)];

TEST_F(WindowManagerTest, RemovalOfAWindowTheReplacementDeletedSparesItsSuccessor) {
    // old is deleted by the replacement while its removal entry is still queued.
    IWidget* old = new SlotWindow(&log, "old", 0, 0, 10, 10);
    wm->addWindow(old);
    wm->closeAll();
    wm->removeWindow(old);
    wm->update(screen);
    EXPECT_EQ(take(), (Log{"old deleted"}));

    IWidget* later = new SlotWindow(&log, "later", 0, 0, 10, 10);
    // Same address as the deleted window, so the later removal pass could mistake it for old.
    ASSERT_EQ(later, old);
    wm->addWindow(later);
    wm->update(screen); // the removals' turn: the entry for old deletes nothing
    EXPECT_EQ(take(), (Log{"later update", "later tick"}));
    EXPECT_EQ(windowsOf(wm->windows), (std::vector<IWidget*>{later}));
    EXPECT_FALSE(wm->removePending);
    EXPECT_TRUE(wm->redrawPending);
}

TEST_F(WindowManagerTest, WholeListOperationsRunFirstToLast) {
    add("a");
    add("b");
    wm->setFocusAll(true);
    wm->tickAll();
    // The whole-list helpers run first to last; updateAll returns 0 here.
    EXPECT_EQ(wm->updateAll(), 0);
    EXPECT_EQ(take(), (Log{"a focus on", "b focus on", "a tick", "b tick", "a update",
                           "b update"}));
}

TEST_F(WindowManagerTest, DestructorDeletesWindowsOnScreenAndWaiting) {
    add("shown");
    wm->closeAll();
    add("waiting");
    // Deleting the manager deletes both the windows on screen and those still waiting in
    // pendingAdds, in that order.
    delete wm;
    EXPECT_EQ(take(), (Log{"shown deleted", "waiting deleted"}));
    wm = WindowManager::instance(); // a fresh manager for whoever comes next
    EXPECT_EQ(wm->windows.size(), 0);
    EXPECT_FALSE(wm->replacePending);
}

} // namespace
