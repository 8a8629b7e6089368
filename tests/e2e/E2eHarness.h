// Drives a real program in a real X display: a private Xvfb server, the program as a child
// process, xdotool for the pointer, ImageMagick's import for screenshots and xprop for the
// window's properties.
#pragma once

#include <SDL.h>
#include <sys/types.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace zxe2e {

// Milliseconds since an arbitrary start; for bounded waits.
long long nowMs();
void sleepMs(int ms);

// A child process started with fork and exec. It gets SIGTERM should the test process die first.
class Process {
public:
    Process() = default;
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Starts argv[0] (a path) with the given variables added to or removed from (empty value)
    // this process's environment, in workDir (empty: stay here), stdout and stderr into outFile
    // (empty: /dev/null). False when the fork failed.
    bool start(const std::vector<std::string>& argv,
               const std::map<std::string, std::string>& env = {},
               const std::string& workDir = "", const std::string& outFile = "");

    pid_t pid() const { return childPid; }
    bool running();
    // Waits up to timeoutMs for the end. True when it ended; exitCode() and signalled() then tell.
    bool wait(int timeoutMs);
    void signal(int sig);
    // SIGTERM, a bounded wait, then SIGKILL: the child is gone afterwards.
    void stop();

    int exitCode() const { return status; }
    bool signalled() const { return bySignal; }

private:
    pid_t childPid = -1;
    bool done = false;
    int status = -1;
    bool bySignal = false;
};

// Runs a command to its end (at most timeoutMs) and returns its exit status, -1 when it did not
// end by itself. Its standard output lands in *output when given.
int runTool(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
            int timeoutMs, std::string* output = nullptr);

// An Xvfb server of its own, on the first free display number (-displayfd), 1024x768x24.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool ok() const { return !name.empty(); }
    const std::string& display() const { return name; }  // ":<n>"
    pid_t pid() { return server.pid(); }
    bool running() { return server.running(); }
    void stop() { server.stop(); }

private:
    Process server;
    std::string name;
};

// An RGB picture read from a PNG file.
class Picture {
public:
    explicit Picture(const std::string& pngPath);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool ok() const { return surface != nullptr; }
    int width() const { return surface ? surface->w : 0; }
    int height() const { return surface ? surface->h : 0; }
    std::tuple<int, int, int> rgb(int x, int y) const;

private:
    SDL_Surface* surface = nullptr;
};

// True when (r, g, b) lies within tolerance of want in every channel.
bool near(const std::tuple<int, int, int>& rgb, const std::tuple<int, int, int>& want,
          int tolerance = 24);
std::string describe(const std::tuple<int, int, int>& rgb);

// The pointer and the screenshots of one window on one display.
class XWindow {
public:
    XWindow(std::string display, std::string shotDir);

    // Waits (bounded) for a window whose whole title is title; false when none appeared.
    bool find(const std::string& title, int timeoutMs);
    const std::string& id() const { return windowId; }

    bool moveTo(int x, int y);
    bool click(int x, int y);
    // A screenshot of the window into <shotDir>/<name>.png; false when import failed.
    bool shoot(const std::string& name);
    std::string shotPath(const std::string& name) const;
    // What xprop prints for one property of the window; false when xprop failed.
    bool property(const std::string& name, std::string* text);

private:
    std::map<std::string, std::string> env() const;

    std::string displayName;
    std::string dir;
    std::string windowId;
    int pointerX = -1, pointerY = -1;
};

} // namespace zxe2e
