/*
 * Runs helper programs as child processes and checks their output. Process forks, edits the
 * child's environment and working directory, redirects its streams and execs it, then reaps it by
 * polling waitpid. runTool runs a short command to its end under a deadline and collects its
 * output through a pipe. XServer starts Xvfb through a Process and learns its display number from
 * a second pipe. XWindow runs xdotool, import and xprop through runTool with DISPLAY set, and
 * Picture loads a screenshot through SDL_image so pixels can be compared with near.
 */
#include "E2eHarness.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

#include "SdlSupport.h"

namespace zxe2e {

long long nowMs() {
    using namespace std::chrono;
    // Uses the steady clock, so changes to the wall clock never stretch or cut a deadline.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

namespace {

// Runs in the forked child: never returns.
[[noreturn]] void execChild(const std::vector<std::string>& argv,
                            const std::map<std::string, std::string>& env,
                            const std::string& workDir, int outFd) {
    // Linux only: the child gets SIGTERM when its parent dies, so no child outlives a crashed
    // test.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    for (const auto& [key, value] : env) {
        if (value.empty())
            unsetenv(key.c_str());
        else
            setenv(key.c_str(), value.c_str(), 1);
    }
    // A failed chdir exits with 126 and a failed exec with 127, so the two cases show in the exit
    // code. _exit skips the atexit handlers and stdio buffers inherited from the parent.
    if (!workDir.empty() && chdir(workDir.c_str()) != 0) _exit(126);
    // stdin always comes from /dev/null. Output goes to outFd, or to /dev/null when outFd is -1;
    // if both are unavailable, the inherited streams stay.
    int devNull = open("/dev/null", O_RDWR);
    if (devNull >= 0) dup2(devNull, 0);
    int out = outFd >= 0 ? outFd : devNull;
    if (out >= 0) {
        dup2(out, 1);
        dup2(out, 2);
    }
    std::vector<char*> args;
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // argv[0] must be a path, because execv does not search PATH.
    execv(args[0], args.data());
    _exit(127);
}

// Stopped or continued states decode to false, so wait keeps polling until a real end.
bool decodeStatus(int raw, int* status, bool* bySignal) {
    if (WIFEXITED(raw)) {
        *status = WEXITSTATUS(raw);
        *bySignal = false;
        return true;
    }
    if (WIFSIGNALED(raw)) {
        *status = WTERMSIG(raw);
        *bySignal = true;
        return true;
    }
    return false;
}

} // namespace

Process::~Process() { stop(); }

bool Process::start(const std::vector<std::string>& argv,
                    const std::map<std::string, std::string>& env, const std::string& workDir,
                    const std::string& outFile) {
    int outFd = -1;
    // The parent opens the file so the child inherits the descriptor, then closes its own copy. If
    // the open fails, outFd stays -1 and the output goes to /dev/null.
    if (!outFile.empty()) outFd = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = fork();
    if (pid == 0) execChild(argv, env, workDir, outFd);
    if (outFd >= 0) close(outFd);
    if (pid < 0) return false;
    childPid = pid;
    done = false;
    return true;
}

bool Process::running() {
    if (childPid < 0 || done) return false;
    // Checks once with a zero timeout. A child found ended is reaped here and its status kept.
    return !wait(0);
}

bool Process::wait(int timeoutMs) {
    if (childPid < 0) return false;
    if (done) return true;
    // Polls every 10 ms. The loop body runs at least once, so wait(0) is a single check. EINTR is
    // retried, and any other waitpid error returns false.
    long long deadline = nowMs() + timeoutMs;
    for (;;) {
        int raw = 0;
        pid_t got = waitpid(childPid, &raw, WNOHANG);
        if (got == childPid && decodeStatus(raw, &status, &bySignal)) {
            done = true;
            return true;
        }
        if (got < 0 && errno != EINTR) return false;
        if (nowMs() >= deadline) return false;
        sleepMs(10);
    }
}

void Process::signal(int sig) {
    if (childPid > 0 && !done) kill(childPid, sig);
}

void Process::stop() {
    if (childPid < 0 || done) return;
    // SIGTERM with up to 5 s to exit, then SIGKILL and another 5 s.
    kill(childPid, SIGTERM);
    if (wait(5000)) return;
    kill(childPid, SIGKILL);
    wait(5000);
}

int runTool(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
            int timeoutMs, std::string* output) {
    // The child's stdout and stderr both go into the pipe. The parent closes the write end, so
    // read returns 0 once the child and anything holding the descriptor have closed it.
    int fds[2];
    if (pipe(fds) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        execChild(argv, env, "", fds[1]);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return -1;
    }
    std::string text;
    long long deadline = nowMs() + timeoutMs;
    bool timedOut = false;
    for (;;) {
        long long left = deadline - nowMs();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        int ready = poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        char buffer[4096];
        ssize_t n = read(fds[0], buffer, sizeof buffer);
        // End of file or a read error ends collection. A timeout SIGKILLs the child, and the child
        // is reaped below either way.
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    close(fds[0]);
    if (timedOut) kill(pid, SIGKILL);
    int raw = 0;
    // Blocking reap, retried on EINTR, because the pipe can close before the process has ended.
    while (waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
    }
    if (output) *output = text;
    // A timeout or a death by signal gives -1; *output still gets whatever arrived.
    if (timedOut || !WIFEXITED(raw)) return -1;
    return WEXITSTATUS(raw);
}

XServer::XServer() {
    int fds[2];
    // If the pipe fails, name stays empty and ok() is false.
    if (pipe(fds) != 0) return;
    // -displayfd: the server picks a free display number and writes it to the pipe once it
    // accepts connections, so parallel tests never collide. -noreset: the server stays up when
    // its last client goes.
    bool started = server.start({"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]), "-noreset",
                                 "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
    // Closing the parent's write end lets read see end of file when Xvfb exits without writing a
    // number.
    close(fds[1]);
    std::string number;
    long long deadline = nowMs() + 15000;
    // Reads one byte at a time, for up to 15 s, until a newline: "5\n" gives ":5". With no digits,
    // name stays empty and the server is stopped.
    while (started) {
        long long left = deadline - nowMs();
        if (left <= 0) break;
        pollfd p{fds[0], POLLIN, 0};
        int ready = poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        char c;
        if (read(fds[0], &c, 1) != 1) break;
        if (c == '\n') {
            if (!number.empty()) name = ":" + number;
            break;
        }
        number += c;
    }
    close(fds[0]);
    if (name.empty()) server.stop();
}

XServer::~XServer() { server.stop(); }

Picture::Picture(const std::string& pngPath) : surface(IMG_Load(pngPath.c_str())) {}

Picture::~Picture() {
    if (surface) SDL_FreeSurface(surface);
}

std::tuple<int, int, int> Picture::rgb(int x, int y) const {
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return {-1, -1, -1};
    return zxtest::rgbAt(surface, x, y);
}

bool near(const std::tuple<int, int, int>& rgb, const std::tuple<int, int, int>& want,
          int tolerance) {
    // Example: (250,210,130) against (247,215,140) at tolerance 24 differs by 3, 5 and 10, so it
    // is near.
    auto [r, g, b] = rgb;
    auto [wr, wg, wb] = want;
    return std::abs(r - wr) <= tolerance && std::abs(g - wg) <= tolerance &&
           std::abs(b - wb) <= tolerance;
}

std::string describe(const std::tuple<int, int, int>& rgb) {
    auto [r, g, b] = rgb;
    return "(" + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) + ")";
}

XWindow::XWindow(std::string display, std::string shotDir)
    : displayName(std::move(display)), dir(std::move(shotDir)) {}

std::map<std::string, std::string> XWindow::env() const { return {{"DISPLAY", displayName}}; }

bool XWindow::find(const std::string& title, int timeoutMs) {
    std::string out;
    // --sync would wait for ever; runTool bounds it.
    runTool({"/usr/bin/xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + title + "$"},
            env(), timeoutMs, &out);
    // Only the first output line counts, and it must be all digits to serve as a window id. A
    // timeout leaves the output empty, so the result is false.
    std::string first = out.substr(0, out.find('\n'));
    if (first.empty() || first.find_first_not_of("0123456789") != std::string::npos) return false;
    windowId = first;
    return true;
}

bool XWindow::moveTo(int x, int y) {
    // With --sync xdotool waits for a motion, and there is none when the pointer is there already.
    if (x == pointerX && y == pointerY) return true;
    if (runTool({"/usr/bin/xdotool", "mousemove", "--sync", "--window", windowId,
                 std::to_string(x), std::to_string(y)},
                env(), 10000) != 0)
        return false;
    // The position is recorded only after xdotool succeeded.
    pointerX = x;
    pointerY = y;
    return true;
}

bool XWindow::click(int x, int y) {
    // Presses button 1 wherever the pointer is, so a failed move skips the click.
    return moveTo(x, y) && runTool({"/usr/bin/xdotool", "click", "1"}, env(), 10000) == 0;
}

std::string XWindow::shotPath(const std::string& name) const { return dir + "/" + name + ".png"; }

bool XWindow::shoot(const std::string& name) {
    // PNG24: plain RGB, never a palette, whatever the picture holds.
    return runTool({"/usr/bin/import", "-window", windowId, "PNG24:" + shotPath(name)}, env(),
                   15000) == 0;
}

bool XWindow::property(const std::string& name, std::string* text) {
    return runTool({"/usr/bin/xprop", "-id", windowId, name}, env(), 10000, text) == 0;
}

} // namespace zxe2e
