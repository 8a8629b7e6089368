// The main of every test program: SDL on its dummy drivers, and the whole run in a temporary
// working directory so that nothing ("log.txt" above all) is left in the tree.
#include <gtest/gtest.h>

#include <cstdlib>

#include "TestSupport.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::testing::InitGoogleTest(&argc, argv);
    zxtest::ScopedWorkDir workDir;
    return RUN_ALL_TESTS();
}
