#include "model/Logger.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

const char* const logFileName = "log.txt";
const int messageBufferSize = 1024;

// Formats into buf, cut to bufSize - 1 characters; the bounded call can never overflow.
void formatMessage(char* buf, int bufSize, const char* format, va_list args) {
    if (std::vsnprintf(buf, bufSize, format, args) < 0) buf[0] = '\0';
}

} // namespace

Logger* Logger::singleton = nullptr;

Logger::Logger() : mode(File) {}

Logger* Logger::instance() {
    if (singleton == nullptr) {
        Logger* logger = new Logger();
        // The first use of a run empties the file; a failure here is not reported.
        if (std::FILE* f = std::fopen(logFileName, "w+")) std::fclose(f);
        singleton = logger;
    }
    return singleton;
}

void Logger::setMode(int newMode) { mode = newMode; }

void Logger::write(int logLevel, int severity, const char* format, ...) {
    if (logLevel < severity) return;

    std::FILE* stream = nullptr;
    bool ownFile = false;
    switch (mode) {
    case Console:
        // Console mode has streams only for severities 0 to 4; anything else is a
        // problem report as well, so it goes with 0 to 2 to the error stream.
        stream = (severity == 3 || severity == 4) ? stdout : stderr;
        break;
    case File:
        stream = std::fopen(logFileName, "a+");
        ownFile = stream != nullptr;
        if (!ownFile) stream = stderr;
        break;
    default:
        // Off, and any mode without a defined destination, drops the message.
        return;
    }

    va_list args;
    va_start(args, format);
    std::vfprintf(stream, format, args);
    va_end(args);
    std::putc('\n', stream);

    if (ownFile)
        std::fclose(stream);
    else
        std::fflush(stream);
}

void Logger::log(const char* format, ...) {
    char message[messageBufferSize];
    va_list args;
    va_start(args, format);
    formatMessage(message, sizeof message, format, args);
    va_end(args);
    write(3, 3, "%s", message);
}

void Logger::fatal(int exitCode, const char* format, ...) {
    char message[messageBufferSize];
    va_list args;
    va_start(args, format);
    formatMessage(message, sizeof message, format, args);
    va_end(args);
    write(3, 3, "%s", message);
    std::exit(exitCode);
}
