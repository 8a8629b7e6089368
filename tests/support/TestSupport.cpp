/*
 * Implements the shared test helpers: two directory guards and small wrappers for files and shell
 * commands. Each guard makes a fresh directory with mkdtemp, records the current directory and
 * then changes into its own. Its destructor returns to the recorded directory before it deletes
 * the tree, so the process is never left inside a removed directory. Teardown uses the error_code
 * overloads, so a failure there is ignored and the destructor does not throw.
 */
#include "TestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace zxtest {

namespace {

// mkdtemp rewrites the trailing XXXXXX in place, which is why it gets the string's own buffer. On
// failure it throws, so a guard never exists without its directory.
std::string makeTempDir() {
    std::string pattern = (fs::temp_directory_path() / "zx-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

} // namespace

ScopedWorkDir::ScopedWorkDir() : dir(makeTempDir()), previous(fs::current_path().string()) {
    fs::current_path(dir);
}

ScopedWorkDir::~ScopedWorkDir() {
    std::error_code ignored;
    fs::current_path(previous, ignored);
    fs::remove_all(dir, ignored);
}

GameWorkDir::GameWorkDir(const std::string& gfxSource)
    : top(makeTempDir()), previous(fs::current_path().string()) {
    // With a source given, gfx is only a directory symlink, so remove_all later deletes the link
    // and leaves the linked folder alone.
    if (gfxSource.empty())
        fs::create_directory(gfxDir());
    else
        fs::create_directory_symlink(gfxSource, gfxDir());
    // run is the sibling of gfx, so the game finds its graphics at "../gfx" from the working
    // directory.
    fs::create_directory(runDir());
    fs::current_path(runDir());
}

GameWorkDir::~GameWorkDir() {
    std::error_code ignored;
    fs::current_path(previous, ignored);
    fs::remove_all(top, ignored);
}

std::vector<std::string> readLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    // getline drops each '\n'; a file that cannot be opened fails the first read and gives an
    // empty vector.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string lastLogLine() {
    std::vector<std::string> lines = readLines("log.txt");
    return lines.empty() ? std::string() : lines.back();
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

bool fileExists(const std::string& path) { return fs::exists(path); }

void writeFile(const std::string& path, const std::string& contents) {
    std::ofstream out(path, std::ios::binary);
    out << contents;
}

int runCommand(const std::string& command) {
    int status = std::system(command.c_str());
    // system returns -1 when no shell could be started, and WIFEXITED is false when the command
    // was ended by a signal.
    if (status == -1 || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

} // namespace zxtest
