// Any settings file is either refused with a message, or gives values without spaces or control characters.
#include "platform/Settings.h"
#include "base/Fault.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size)
{
    Settings settings;
    try {
        settings = Settings::parse(std::string_view(bytes, size), "settings");
    } catch (const FatalError&) {
        return 0;
    }
    for (const std::string* value :
         {&settings.domain, &settings.webDomain, &settings.friendDomain, &settings.pushDomain, &settings.pushPath,
          &settings.pushProjectId, &settings.attributionKey}) {
        if (std::ranges::any_of(*value, [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; }))
            std::abort();
    }
    return 0;
}
