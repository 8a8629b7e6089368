// One game played under valgrind's memcheck: no memory error anywhere and no block definitely
// lost, apart from the libraries' own that tests/valgrind.supp names.
#include <gtest/gtest.h>

#include <string>

#include "GameSession.h"
#include "TestSupport.h"

using namespace zxe2e;
namespace sc = zxe2e::screen;

TEST(GameUnderValgrind, PlaysWithoutMemoryErrorsOrDefiniteLeaks) {
    zxtest::ScopedWorkDir logDir;
    const std::string report = logDir.path() + "/valgrind.txt";
    GameSession session(ZX_SOURCE_GFX_DIR,
                        {"/usr/bin/valgrind", "--tool=memcheck", "--error-exitcode=99",
                         "--leak-check=full", "--show-leak-kinds=definite",
                         "--errors-for-leak-kinds=definite", "--num-callers=40",
                         "--gen-suppressions=all", "--suppressions=" ZX_VALGRIND_SUPPRESSIONS,
                         "--log-file=" + report});
    std::string why;
    ASSERT_TRUE(session.start(&why, 60000)) << why << zxtest::readFile(report);
    auto first = session.firstPicture(60000);
    ASSERT_TRUE(first) << "nothing drawn";

    // The easy computer: the search of the hard one would be slow under valgrind.
    auto ticked = area(*first, sc::boxX, sc::hardBoxY, 13, 13);
    ASSERT_TRUE(session.clickBox(sc::easyBoxY));
    ASSERT_TRUE(session.waitFor(
        [&](const Picture& p) { return area(p, sc::boxX, sc::easyBoxY, 13, 13) == ticked; },
        30000));

    // Two moves each, a hint, an undo and a new match: every part of the screen at work.
    Cells cells = readCells(*first);
    for (int c : {3, 3}) {
        ASSERT_TRUE(session.play(cells, c, &cells, &why, 30000)) << why;
        ASSERT_TRUE(session.awaitAnswer(cells, &cells, &why, 30000)) << why;
    }
    ASSERT_TRUE(session.clickButton(sc::hintY));
    EXPECT_TRUE(session.waitFor([](const Picture& p) { return !ringColumns(p).empty(); }, 30000));
    ASSERT_TRUE(session.clickButton(sc::undoY));
    EXPECT_TRUE(session.waitFor([](const Picture& p) { return readCells(p).count(0) == 40; },
                                30000));
    ASSERT_TRUE(session.clickButton(sc::newGameY));
    EXPECT_TRUE(session.waitFor([](const Picture& p) { return readCells(p).count(1) == 0; },
                                30000));

    ASSERT_TRUE(session.quitBySigterm(60000)) << "still running after SIGTERM";
    EXPECT_FALSE(session.game().signalled());
    EXPECT_EQ(session.game().exitCode(), 0)
        << "99: memcheck found errors or definite leaks\n" << zxtest::readFile(report);
}
