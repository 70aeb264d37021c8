#include "base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

void printLine(LogLevel level, std::string_view line)
{
    static const bool verbose = std::getenv("HOSHINAGI_LOG") != nullptr;
    if (verbose || level != LogLevel::Info)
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

void writeLog(LogLevel level, std::string_view line)
{
    currentSink()(level, line);
}
