// The program's log. Lines go to standard error unless a sink is installed.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Returns the sink that it replaces.
LogSink setLogSink(LogSink sink);
// What the default sink prints: from warnings up until this is called, or everything if HOSHINAGI_LOG is set.
void setLogThreshold(LogLevel least);
void writeLog(LogLevel level, std::string_view line);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}
