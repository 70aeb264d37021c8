// Whatever the server answers, and whatever a kept list holds, reading it stays within its bounds.
#include "services/api/Replies.h"
#include "base/Log.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setLogThreshold(LogLevel::Error); // a long list is cut with a warning
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size)
{
    const std::string_view reply(bytes, size);
    for (const auto& [key, value] : replies::keyValues(reply)) {
        if (key.find('&') != key.npos || key.find('=') != key.npos || value.find('&') != value.npos)
            std::abort();
    }
    if (replies::lines(reply, 500).size() > 500)
        std::abort();
    const Strings kept = replies::storedList(reply, 30, 16);
    if (kept.size() > 30 || std::ranges::any_of(kept, [](const std::string& piece) { return piece.size() > 16; }))
        std::abort();
    return 0;
}
