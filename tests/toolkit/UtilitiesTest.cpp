#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>

#include "TestSupport.h"
#include "toolkit/Common.h"
#include "toolkit/Utilities.h"

namespace {

struct JoinCase {
    const char* first;
    const char* second;
    const char* expected;
};

void PrintTo(const JoinCase& c, std::ostream* os) { *os << c.first << "+" << c.second; }

class JoinStringsTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoinStringsTest, CopiesFirstThenAppendsSecondWithTerminator) {
    const JoinCase& c = GetParam();
    char out[16];
    std::memset(out, 'X', sizeof out);
    joinStrings(c.first, c.second, out);
    EXPECT_STREQ(out, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, JoinStringsTest,
                         ::testing::Values(JoinCase{"", "abc", "abc"}, JoinCase{"", "", ""},
                                           JoinCase{"ab", "", "ab"},
                                           JoinCase{"../gfx/", "logo.png", "../gfx/logo.png"}));

// The copy is the caller's own, released with free; a null text gives an empty one.
TEST(CopyTextTest, OwnCopyOrEmptyForNull) {
    char source[] = "caption 100%";
    const char* const texts[] = {source, "", nullptr};
    for (const char* text : texts) {
        char* copy = copyText(text);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, text);
        EXPECT_STREQ(copy, text ? text : "");
        std::free(copy);
    }
    char* copy = copyText(source);
    source[0] = 'X';
    EXPECT_STREQ(copy, "caption 100%");
    std::free(copy);
}

class FileExistsTest : public ::testing::Test {
protected:
    zxtest::ScopedWorkDir dir;
};

TEST_F(FileExistsTest, MissingFileGivesZeroAndIsNotCreated) {
    EXPECT_EQ(fileExists("missing.txt"), 0);
    EXPECT_FALSE(std::filesystem::exists("missing.txt"));
    EXPECT_EQ(fileExists("no/such/folder/file.txt"), 0);
}

TEST_F(FileExistsTest, ExistingFileGivesOneAndIsLeftUnchanged) {
    zxtest::writeFile("present.txt", "some\ncontents");
    EXPECT_EQ(fileExists("present.txt"), 1);
    EXPECT_EQ(zxtest::readFile("present.txt"), "some\ncontents");
    zxtest::writeFile("empty.txt", "");
    EXPECT_EQ(fileExists("empty.txt"), 1);
}

struct ReversedCase {
    std::string bytes; // the byte array, its length is the count
    std::string text;
    bool expected;
};

// Readable test names: printable bytes as they are, the others in hex.
std::string shown(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c > 32 && c < 127) {
            out.push_back(static_cast<char>(c));
        } else {
            const char* hex = "0123456789ABCDEF";
            out += "\\x";
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

void PrintTo(const ReversedCase& c, std::ostream* os) {
    *os << shown(c.bytes) << "_vs_" << shown(c.text);
}

class MatchesReversedTest : public ::testing::TestWithParam<ReversedCase> {};

TEST_P(MatchesReversedTest, ComparesBytesWithTextReadFromItsEnd) {
    const ReversedCase& c = GetParam();
    auto bytes = reinterpret_cast<const unsigned char*>(c.bytes.data());
    EXPECT_EQ(matchesReversed(bytes, static_cast<int>(c.bytes.size()), c.text), c.expected)
        << "bytes '" << c.bytes << "' text '" << c.text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MatchesReversedTest,
    ::testing::Values(
        // the plain reversed comparison
        ReversedCase{"cba", "abc", true}, ReversedCase{"xba", "abc", false},
        ReversedCase{"cxa", "abc", false},
        // the last compared byte may exceed text[0], never fall below it
        ReversedCase{"cbb", "abc", true}, ReversedCase{"cbz", "abc", true},
        ReversedCase{"cb`", "abc", false},
        // count 1: every character after the first must equal the one byte
        ReversedCase{"x", "xxx", true}, ReversedCase{"x", "xyx", false},
        ReversedCase{"y", "xyy", true}, ReversedCase{"x", "yxx", false},
        // count shorter than the text
        ReversedCase{"cb", "abbc", true}, ReversedCase{"cb", "abcc", false},
        // count longer than the text: bytes after the compared ones are not looked at
        ReversedCase{"baz", "ab", true}, ReversedCase{"bz", "ab", true},
        // a one-character text
        ReversedCase{"b", "a", true}, ReversedCase{"a", "a", true}, ReversedCase{"`", "a", false},
        // characters compare as unsigned bytes
        ReversedCase{"\xA3", "\xA3", true}, ReversedCase{" ", "\xA3", false},
        ReversedCase{"\xA4", "\xA3", true}));

} // namespace
