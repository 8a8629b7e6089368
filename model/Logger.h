// The program-wide diagnostic log: printf-style messages appended to "log.txt".
#pragma once

#include "model/PrintfFormat.h"

class Logger {
public:
    enum Mode { Off = 0, Console = 1, File = 2 };

    // Creates the logger on the first call, which empties "log.txt".
    static Logger* instance();

    void setMode(int mode);

    // One message at log level 3 and severity 3, cut to 1023 characters.
    void log(const char* format, ...) ZX_PRINTF(2, 3);

    // One message, written only when logLevel is at least severity.
    void write(int logLevel, int severity, const char* format, ...) ZX_PRINTF(4, 5);

    // Logs like log() and ends the process with exitCode.
    [[noreturn]] void fatal(int exitCode, const char* format, ...) ZX_PRINTF(3, 4);

private:
    Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    static Logger* singleton;
    int mode;
};
