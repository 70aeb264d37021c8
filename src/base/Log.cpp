#include "base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

LogLevel threshold = std::getenv("HOSHINAGI_LOG") ? LogLevel::Info : LogLevel::Warning;

// A line that cannot be written, as on a full disk, is lost: logging must not throw.
void printLine(LogLevel level, std::string_view line)
{
    if (level >= threshold)
        std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
}

LogSink& currentSink()
{
    static LogSink sink = printLine;
    return sink;
}

} // namespace

LogSink setLogSink(LogSink sink)
{
    return std::exchange(currentSink(), std::move(sink));
}

void setLogThreshold(LogLevel least)
{
    threshold = least;
}

void writeLog(LogLevel level, std::string_view line)
{
    currentSink()(level, line);
}
