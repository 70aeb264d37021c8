/*
 * Plays an ad network without any traffic: initialisation and loads are answered through callbacks
 * after a short delay, and supply decides which answer a load gets.
 */
#include "platform/ads/AdNetwork.h"

#include "base/Log.h"

std::string AdError::describe(int code)
{
    constexpr const char* messages[] = {"Internal error.", "Invalid request.", "Network error.", "No fill."};
    return fmt::format("Code: {}, Message: {}", code, code >= 0 && code < 4 ? messages[code] : "Unknown error.");
}

void AdNetwork::initialize(const std::string& partnerAppId, std::function<void(const std::vector<AdapterStatus>&)> done)
{
    logInfo("House ads start, with the partner id \"{}\"", partnerAppId);
    after(0.1f, [done = std::move(done)] { done({{adapter, true}}); });
}

Routine AdNetwork::fetch(std::string unitId, std::function<void(const AdResponse&)> loaded,
                         std::function<void(int)> failed)
{
    co_await seconds(0.2f);
    // Supply is read after the wait, so a change made during a fetch decides its answer.
    // FailingToShow still loads here; VideoAd fails on it later.
    co_await until([this] { return supply != Supply::Hanging; });
    if (unitId.empty())
        failed(AdError::InvalidRequest);
    else if (supply == Supply::NoFill || supply == Supply::Offline)
        failed(supply == Supply::NoFill ? AdError::NoFill : AdError::Network);
    else
        loaded({adapter, fmt::format("town-{:06}", ++m_responses)});
}
