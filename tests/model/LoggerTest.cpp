/*
 * Tests the single shared Logger. log appends one formatted line per message to log.txt in the
 * working directory. write filters by level against severity. setMode switches between the file,
 * the console and nothing, and fatal logs and then ends the process. Behaviour that depends on the
 * logger's first use runs in a separate probe process.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestSupport.h"
#include "model/Logger.h"

using zxtest::readFile;
using zxtest::readLines;

namespace {

// Each case writes into a fresh "log.txt" of its own working directory.
class LoggerTest : public ::testing::Test {
protected:
    zxtest::ScopedWorkDir dir;
    // The instance outlives every case, while log.txt is a relative path. The fresh working
    // directory therefore gives each case an empty file.
    Logger* logger = Logger::instance();

    // Mode lives in the shared instance, so Off or Console would otherwise carry over into later
    // cases.
    void TearDown() override { logger->setMode(Logger::File); }
};

TEST_F(LoggerTest, MessagesAreAppendedInOrderOneLineEach) {
    logger->log("first %d", 1);
    logger->log("second %s", "two");
    EXPECT_EQ(readFile("log.txt"), "first 1\nsecond two\n");
}

TEST_F(LoggerTest, FormatEndingInNewlineLeavesAnEmptyLine) {
    logger->log("Couldn't initialize SDL: %s\n", "no video");
    // The logger adds its own newline after the message, so a format that ends in one leaves an
    // empty line.
    EXPECT_EQ(readFile("log.txt"), "Couldn't initialize SDL: no video\n\n");
}

TEST_F(LoggerTest, PercentSignsInArgumentsAreWrittenUnchanged) {
    // The argument goes through %s, so its own percent signs are copied as text.
    logger->log("Trouble loading image %s", "../gfx/100%s%d.png");
    EXPECT_EQ(readLines("log.txt").at(0), "Trouble loading image ../gfx/100%s%d.png");
}

TEST_F(LoggerTest, LogCutsMessagesAfter1023Characters) {
    const std::string exact(1023, 'a');
    const std::string tooLong = std::string(1023, 'b') + "c";
    logger->log("%s", exact.c_str());
    logger->log("%s", tooLong.c_str());
    auto lines = readLines("log.txt");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], exact);
    // 1023 characters are kept whole, and from the 1024th on the message is cut.
    EXPECT_EQ(lines[1], std::string(1023, 'b'));
}

TEST_F(LoggerTest, WriteHonoursLevelAgainstSeverity) {
    // A message is written only when its severity is not above the level. Severity 4 at level 3 is
    // dropped, while severities 4 and 1 at level 4 are written.
    logger->write(3, 4, "too talkative");
    logger->write(4, 4, "dump line %d", 5);
    logger->write(4, 1, "warning");
    EXPECT_EQ(readFile("log.txt"), "dump line 5\nwarning\n");
}

TEST_F(LoggerTest, ModeOffDropsEverything) {
    logger->setMode(Logger::Off);
    logger->log("dropped");
    logger->write(4, 0, "dropped too");
    EXPECT_EQ(readFile("log.txt"), "");
}

TEST_F(LoggerTest, ConsoleModeSplitsStreamsBySeverity) {
    logger->setMode(Logger::Console);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // In console mode severity 4 goes to standard output and severity 1 to standard error, and the
    // file stays untouched.
    logger->write(4, 4, "ordinary");
    logger->write(4, 1, "problem");
    std::string err = ::testing::internal::GetCapturedStderr();
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "ordinary\n");
    EXPECT_EQ(err, "problem\n");
    EXPECT_EQ(readFile("log.txt"), "");
}

TEST_F(LoggerTest, MessagesThatCannotReachTheFileGoToStandardError) {
    logger->log("to the file");
    // A folder in the file's place: no open for appending succeeds, not even for root.
    std::filesystem::remove("log.txt");
    std::filesystem::create_directory("log.txt");
    ::testing::internal::CaptureStderr();
    logger->log("first %d", 1);
    logger->write(4, 1, "second");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "first 1\nsecond\n");
    // Each message tries the file again.
    std::filesystem::remove("log.txt");
    logger->log("back");
    EXPECT_EQ(readFile("log.txt"), "back\n");
}

TEST_F(LoggerTest, FatalLogsItsMessageLastAndExitsWithItsCode) {
    logger->log("before");
    // EXPECT_EXIT runs the call in a child process, which appends to the same file before exiting
    // with code 3.
    EXPECT_EXIT(logger->fatal(3, "Create Window; CreateRGBSurface failed %s\n", "out of memory"),
                ::testing::ExitedWithCode(3), "");
    auto lines = readLines("log.txt");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "before");
    EXPECT_EQ(lines[1], "Create Window; CreateRGBSurface failed out of memory");
    // The format's trailing newline adds this empty third line after the logger's own newline.
    EXPECT_EQ(lines[2], "");
}

// The first message of a run empties the file; a run that logs nothing leaves it alone. Both need
// a process whose logger does not exist yet.
class FreshProcessLogTest : public ::testing::Test {
protected:
    zxtest::ScopedWorkDir dir;

    int probe(const std::string& args) {
        // Quoting the probe path keeps a path with spaces as one word for the shell.
        return zxtest::runCommand(std::string("'") + ZX_LOG_PROBE + "' " + args);
    }
};

TEST_F(FreshProcessLogTest, FirstMessageReplacesTheOldLog) {
    zxtest::writeFile("log.txt", "a line of an earlier run\n");
    // The probe's first message truncates the old content before the lines are appended.
    ASSERT_EQ(probe("log one two"), 0);
    EXPECT_EQ(readFile("log.txt"), "one\ntwo\n");
}

TEST_F(FreshProcessLogTest, RunWithoutMessagesLeavesTheOldLog) {
    zxtest::writeFile("log.txt", "a line of an earlier run\n");
    ASSERT_EQ(probe("none"), 0);
    EXPECT_EQ(readFile("log.txt"), "a line of an earlier run\n");
}

TEST_F(FreshProcessLogTest, FatalEndsTheProcessWithItsCode) {
    // The quotes keep the text as one argument, so the probe gets exactly four arguments and takes
    // its fatal branch.
    EXPECT_EQ(probe("fatal 3 'goodbye'"), 3);
    EXPECT_EQ(readLines("log.txt").back(), "goodbye");
}

} // namespace
