// The main loop's pieces: the dispatch table, one pass, the frame pacing, start-up and shutdown.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "ProbeWidget.h"

using namespace apptest;

namespace {

// A top-level window that writes down every call the window manager makes and handles nothing.
class LoopTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        windowManager->addWindow(new zxtest::ProbeWidget(&calls, "w"));
    }
    std::vector<std::string> calls;
};

SDL_Event keyEvent(Uint8 type, int sym, int mod, Uint16 unicode) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = SDLKey(sym);
    e.key.keysym.mod = SDLMod(mod);
    e.key.keysym.unicode = unicode;
    return e;
}

SDL_Event buttonEvent(Uint8 type, int x, int y, int button) {
    SDL_Event e{};
    e.type = type;
    e.button.x = Uint16(x);
    e.button.y = Uint16(y);
    e.button.button = Uint8(button);
    return e;
}

SDL_Event motionEvent(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = Uint16(x);
    e.motion.y = Uint16(y);
    return e;
}

SDL_Event typeOnly(Uint8 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

} // namespace

TEST(AppGlobals, WindowManagerIsSetBeforeMain) {
    EXPECT_NE(windowManager, nullptr);
    EXPECT_EQ(windowManager, WindowManager::instance());
}

TEST_F(LoopTest, DispatchTable) {
    struct Row {
        const char* name;
        SDL_Event event;
        std::vector<std::string> calls;
        bool quit;
    };
    const Row rows[] = {
        {"key-up, unicode always 0", keyEvent(SDL_KEYUP, 97, KMOD_LSHIFT, 65), {"w key 97 1 0"},
         false},
        {"key-down ignored", keyEvent(SDL_KEYDOWN, 97, 0, 97), {}, false},
        {"motion", motionEvent(799, 599), {"w move 799,599"}, false},
        {"press, any button", buttonEvent(SDL_MOUSEBUTTONDOWN, 7, 8, 3), {"w down 7,8 3"}, false},
        {"wheel press", buttonEvent(SDL_MOUSEBUTTONDOWN, 7, 8, SDL_BUTTON_WHEELDOWN),
         {"w down 7,8 5"}, false},
        {"release", buttonEvent(SDL_MOUSEBUTTONUP, 9, 10, 1), {"w up 9,10 1"}, false},
        {"expose draws", typeOnly(SDL_VIDEOEXPOSE), {"w draw"}, false},
        {"quit", typeOnly(SDL_QUIT), {}, true},
        {"activation ignored", typeOnly(SDL_ACTIVEEVENT), {}, false},
        {"resize ignored", typeOnly(SDL_VIDEORESIZE), {}, false},
        {"user event ignored", typeOnly(SDL_USEREVENT), {}, false},
        {"joystick ignored", typeOnly(SDL_JOYBUTTONDOWN), {}, false},
    };
    for (const Row& row : rows) {
        calls.clear();
        bool quit = false;
        dispatchEvent(row.event, quit);
        EXPECT_EQ(calls, row.calls) << row.name;
        EXPECT_EQ(quit, row.quit) << row.name;
    }
}

TEST_F(LoopTest, PassRunsTheWindowsThenTheEventsThenWaits) {
    SDL_Event e = buttonEvent(SDL_MOUSEBUTTONDOWN, 1, 2, 1);
    ASSERT_EQ(SDL_PushEvent(&e), 0);
    e = typeOnly(SDL_VIDEOEXPOSE);
    ASSERT_EQ(SDL_PushEvent(&e), 0);
    ASSERT_EQ(SDL_PushEvent(&e), 0);
    FakeClock::now = 5000;
    bool quit = false;
    Uint32 frameStart = 0;
    runPass(quit, frameStart);
    EXPECT_EQ(frameStart, 5000u);
    // Two exposes in one drain draw twice.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"w update", "w tick", "w down 1,2 1", "w draw", "w draw"}));
    EXPECT_EQ(FakeClock::delays, std::vector<Uint32>{33});
    EXPECT_FALSE(quit);
}

TEST_F(LoopTest, WaitFrame) {
    struct Row {
        Uint32 start, now;
        std::vector<Uint32> delays;
    };
    const Row rows[] = {
        {1000, 1000, {33}},
        {1000, 1032, {1}},
        {1000, 1033, {}},
        {1000, 1100, {}},
        {0, 0, {33}},
        // Across the wrap of the tick counter: 21 ms and 33 ms passes.
        {0xFFFFFFF0u, 5, {12}},
        {0xFFFFFFF0u, 0x11, {}},
        {0xFFFFFFFFu, 0xFFFFFFFFu, {33}},
    };
    for (const Row& row : rows) {
        FakeClock::install(row.now);
        waitFrame(row.start);
        EXPECT_EQ(FakeClock::delays, row.delays) << row.start << " -> " << row.now;
    }
}

TEST(VideoFlags, FollowHardwareSurfacesAndBlits) {
    struct Row {
        bool hwSurfaces, hwBlits;
        Uint32 flags;
    };
    const Row rows[] = {
        {false, false, SDL_SWSURFACE},
        {true, false, SDL_HWSURFACE | SDL_DOUBLEBUF},
        {true, true, SDL_HWSURFACE | SDL_DOUBLEBUF | SDL_HWACCEL},
        {false, true, SDL_HWACCEL},
    };
    for (const Row& row : rows) {
        SDL_VideoInfo info{};
        info.hw_available = row.hwSurfaces;
        info.blit_hw = row.hwBlits;
        EXPECT_EQ(videoFlagsFor(info), row.flags) << row.hwSurfaces << row.hwBlits;
    }
}

// Stands in for the display's first expose: one event in the queue, not the window manager's.
TEST_F(LoopTest, FirstExposeIsPostedOnce) {
    postFirstExpose();
    EXPECT_FALSE(windowManager->redrawPending);
    SDL_Event e;
    ASSERT_EQ(SDL_PollEvent(&e), 1);
    EXPECT_EQ(e.type, SDL_VIDEOEXPOSE);
    EXPECT_EQ(SDL_PollEvent(&e), 0);
}

TEST_F(GameTest, QuitThenMouseEventsAndAnExposeInOneDrain) {
    SDL_FillRect(screen, nullptr, 0);
    pushEvent(typeOnly(SDL_QUIT));
    pushEvent(buttonEvent(SDL_MOUSEBUTTONDOWN, columnX(2), boardY, 1));
    pushEvent(buttonEvent(SDL_MOUSEBUTTONUP, columnX(2), boardY, 1));
    pushEvent(typeOnly(SDL_VIDEOEXPOSE));

    // The loop of main: this drain still dispatches everything, then the loop ends.
    bool quit = false;
    Uint32 frameStart = 0;
    int passes = 0;
    while (!quit) {
        runPass(quit, frameStart);
        ++passes;
    }
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(discs(), 1);
    EXPECT_EQ(game->model->lastMoveColumn(), 2);
    // The screen was drawn: the window's background and the person's disc.
    EXPECT_EQ(zxtest::rgbAt(screen, 600, 50), std::make_tuple(247, 215, 140));
    EXPECT_EQ(zxtest::rgbAt(screen, columnX(2), 450), zxtest::rgbAt(game->cellImage[1], 40, 40));
    SDL_Event rest;
    EXPECT_EQ(SDL_PollEvent(&rest), 0);
}

// Start-up and shutdown run in a child process: they register SDL_Quit with atexit and hand the
// window manager a game screen for good.
class StartUpTest : public ::testing::Test {
protected:
    StartUpTest() : work("") {}
    void copyGfx(bool withIcon) {
        std::string files = "font-bauhaus93-blue-18pt.png emptycell.png player1cell.png "
                            "player2cell.png logo.png";
        if (withIcon) files += " icon.png";
        ASSERT_EQ(zxtest::runCommand("cd '" ZX_SOURCE_GFX_DIR "' && cp " + files + " '" +
                                     work.gfxDir() + "/'"),
                  0);
    }
    zxtest::GameWorkDir work;
};

// Exit codes of the child: 0 when everything held, else the first check that failed.
[[noreturn]] void startUpAndCheck() {
    startUp(&screen);
    if (screen == nullptr || screen->w != 800 || screen->h != 600) std::exit(10);
    char* title = nullptr;
    SDL_WM_GetCaption(&title, nullptr);
    if (title == nullptr || std::string(title) != "Vormo Zanderix") std::exit(11);
    if (windowManager->windows.size() != 1) std::exit(12);
    if (dynamic_cast<Game*>(windowManager->windows.head->item) == nullptr) std::exit(13);
    // Start-up asks for no redraw of its own.
    if (exposeQueued() || windowManager->redrawPending) std::exit(14);
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&freq, &format, &channels) == 0) std::exit(15);
    if (freq != 44100 || format != AUDIO_S16SYS || channels != 2) std::exit(16);
    if (Mix_AllocateChannels(-1) != 16 || Mix_VolumeMusic(-1) != 64) std::exit(17);
    shutDown();
    // Closing only flags the windows; no update follows.
    if (!windowManager->replacePending || windowManager->windows.size() != 1) std::exit(18);
    if (Mix_QuerySpec(&freq, &format, &channels) != 0) std::exit(19);
    std::exit(0);
}

TEST_F(StartUpTest, MissingIconIsLoggedAndPassedOver) {
    copyGfx(false);
    EXPECT_EXIT(startUpAndCheck(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(zxtest::readLines("log.txt"),
              std::vector<std::string>{"Couldn't find the icon ../gfx/icon.png"});
}

TEST_F(StartUpTest, WithTheIconNothingIsLogged) {
    copyGfx(true);
    zxtest::writeFile("log.txt", "from an earlier run\n");
    EXPECT_EXIT(startUpAndCheck(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(zxtest::readFile("log.txt"), "from an earlier run\n");
}

// Sets an environment variable for one scope; the test main's value comes back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        const char* old = std::getenv(name);
        had = old != nullptr;
        if (had) previous = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (had)
            setenv(name, previous.c_str(), 1);
        else
            unsetenv(name);
    }

private:
    const char* name;
    bool had;
    std::string previous;
};

TEST_F(StartUpTest, SdlThatCannotStartEndsWithCodeOne) {
    copyGfx(true);
    // What SDL says when it has no such video driver.
    ScopedEnv video("SDL_VIDEODRIVER", "no-such-driver");
    ASSERT_LT(SDL_Init(SDL_INIT_VIDEO), 0);
    const std::string error = SDL_GetError();
    SDL_Quit();
    EXPECT_EXIT(startUp(&screen), ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(zxtest::readFile("log.txt"), "Couldn't initialize SDL: " + error + "\n\n");
}

TEST_F(StartUpTest, AudioDeviceThatCannotOpenEndsWithCodeTwo) {
    copyGfx(true);
    // SDL 1.2 starts its audio side without any driver of that name; only opening the device
    // fails, with this error.
    ScopedEnv audio("SDL_AUDIODRIVER", "no-such-driver");
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO), 0);
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048), -1);
    const std::string error = SDL_GetError();
    SDL_Quit();
    EXPECT_EXIT(startUp(&screen), ::testing::ExitedWithCode(2), "");
    EXPECT_EQ(zxtest::readFile("log.txt"),
              "Mix_OpenAudio: [FAILED INITIALISE] " + error + "\n\n");
}
