// A tiny program for the log tests that need a fresh process, since the logger lives until exit.
//   log-probe none              touches nothing
//   log-probe log <text>...     logs each text as one message
//   log-probe fatal <code> <t>  logs <t> and exits with <code>
#include <cstdlib>
#include <cstring>

#include "model/Logger.h"

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "log") == 0) {
        for (int i = 2; i < argc; ++i) Logger::instance()->log("%s", argv[i]);
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "fatal") == 0)
        Logger::instance()->fatal(std::atoi(argv[2]), "%s", argv[3]);
    return argc >= 2 && std::strcmp(argv[1], "none") == 0 ? 0 : 64;
}
