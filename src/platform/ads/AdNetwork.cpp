#include "platform/ads/AdNetwork.h"

#include "base/Log.h"

void AdNetwork::initialize(const std::string& partnerAppId, std::function<void()> done)
{
    logInfo("House ads start, with the partner id \"{}\"", partnerAppId);
    after(0.1f, std::move(done));
}

Routine AdNetwork::fetch(std::string unitId, std::function<void()> loaded, std::function<void(int)> failed) const
{
    co_await seconds(0.2f);
    co_await until([this] { return supply != Supply::Hanging; });
    if (unitId.empty())
        failed(AdError::InvalidRequest);
    else if (supply == Supply::NoFill || supply == Supply::Offline)
        failed(supply == Supply::NoFill ? AdError::NoFill : AdError::Network);
    else
        loaded();
}
