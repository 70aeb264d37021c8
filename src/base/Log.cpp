#include "base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

LogLevel threshold = std::getenv("HOSHINAGI_LOG") ? LogLevel::Info : LogLevel::Warning;

void printLine(LogLevel level, std::string_view line)
{
    if (level >= threshold)
        fmt::print(stderr, "{}\n", line);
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
