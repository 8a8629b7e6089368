// Helpers shared by the test programs.
#pragma once

#include <string>
#include <vector>

namespace zxtest {

// Makes a fresh directory under the system's temporary directory and works in it for the
// lifetime of the object; the previous working directory and a clean tree come back afterwards.
class ScopedWorkDir {
public:
    ScopedWorkDir();
    ~ScopedWorkDir();
    ScopedWorkDir(const ScopedWorkDir&) = delete;
    ScopedWorkDir& operator=(const ScopedWorkDir&) = delete;

    const std::string& path() const { return dir; }

private:
    std::string dir;
    std::string previous;
};

// A working directory whose parent holds a "gfx" folder, as the game expects: <tmp>/gfx is a
// link to gfxSource (or an empty folder when gfxSource is empty) and <tmp>/run is the working
// directory.
class GameWorkDir {
public:
    explicit GameWorkDir(const std::string& gfxSource);
    ~GameWorkDir();
    GameWorkDir(const GameWorkDir&) = delete;
    GameWorkDir& operator=(const GameWorkDir&) = delete;

    const std::string& root() const { return top; }
    std::string gfxDir() const { return top + "/gfx"; }
    std::string runDir() const { return top + "/run"; }

private:
    std::string top;
    std::string previous;
};

// The lines of a text file without their line ends; empty when the file cannot be read.
std::vector<std::string> readLines(const std::string& path);
// The last line of "log.txt" in the working directory; empty when there is none.
std::string lastLogLine();
std::string readFile(const std::string& path);
bool fileExists(const std::string& path);
void writeFile(const std::string& path, const std::string& contents);

// Runs a shell command and returns its exit status, or -1 when it did not exit normally.
int runCommand(const std::string& command);

} // namespace zxtest
