/*
 * Joins the options to the storage behind them. open() must come before dataFolder(),
 * preferences() or advertisingId(), which fail without storage; version() and language() need no
 * such step.
 */
#include "platform/Platform.h"

#include "base/Random.h"

#include <SDL.h>

const char* Platform::version()
{
    return HOSHINAGI_VERSION;
}

std::string Platform::language()
{
    static constexpr std::pair<std::string_view, const char*> names[] = {
        {"ja", "Japanese"}, {"ko", "Korean"}, {"zh", "Chinese"}, {"fr", "French"}, {"de", "German"}, {"es", "Spanish"}};
    // "ja_JP.UTF-8" gives "Japanese"; an unset or unlisted locale gives "English".
    const char* locale = std::getenv("LANG");
    for (const auto& [code, name] : names) {
        if (locale && std::string_view(locale).starts_with(code))
            return name;
    }
    return "English";
}

std::string Platform::advertisingId()
{
    if (!preferences().has("advertising_id"))
        preferences().setString("advertising_id", Random::uniqueId());
    return preferences().getString("advertising_id");
}

void Platform::open(Options options)
{
    // Built before the move, which may empty options.dataFolder. If it throws, the former options
    // and storage stay in place.
    m_storage = std::make_unique<Storage>(options.dataFolder);
    m_options = std::move(options);
}

Platform::Storage& Platform::opened() const
{
    if (!m_storage)
        fail("the platform has no data folder yet");
    return *m_storage;
}

bool Platform::copyText(const std::string& text) const
{
    return isSimulated() || SDL_SetClipboardText(text.c_str()) == 0;
}
