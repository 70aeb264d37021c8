// What the game throws. A fault ends one hook, handler or routine; the engine logs it and the game goes on.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Something that the game cannot go on after. It is never swallowed: the program reports it in one line and ends.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A mistake in a file that somebody wrote, worded "file:line: what".
class ContentError : public FatalError {
public:
    ContentError(const std::string& file, int line, const std::string& what)
        : FatalError(fmt::format("{}:{}: {}", file, line, what))
    {
    }
};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args)
{
    throw Fault(fmt::vformat(format, fmt::make_format_args(args...)));
}
