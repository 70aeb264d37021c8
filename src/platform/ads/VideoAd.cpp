/*
 * Takes a video ad through loading and showing and reports each stage as an event. A load serves
 * one showing: play uses it up at once, waits a frame, then either fails or raises opened,
 * impression, earned if due, and closed, in that order.
 */
#include "platform/ads/VideoAd.h"

#include "platform/ads/AdNetwork.h"
#include "platform/ads/VideoSpot.h"

VideoAd& VideoAd::create(Kind kind, std::string unitId)
{
    VideoAd& ad = AdNetwork::Instance().node().add<VideoAd>();
    ad.m_kind = kind;
    ad.m_unitId = std::move(unitId);
    return ad;
}

void VideoAd::load()
{
    const auto arrive = [this](const AdResponse& response) {
        m_loaded = true;
        m_response = response;
        loaded.raise(m_response);
    };
    // A new load replaces one still under way, so the two cannot both answer.
    m_loading.stop();
    m_loading = start(AdNetwork::Instance().fetch(m_unitId, arrive, [this](int code) { failedToLoad.raise(code); }));
}

void VideoAd::show()
{
    start(play());
}

Routine VideoAd::play()
{
    const bool wasLoaded = std::exchange(m_loaded, false);
    co_await nextFrame();
    if (!wasLoaded || AdNetwork::Instance().supply == AdNetwork::Supply::FailingToShow)
        co_return failedToShow.raise(wasLoaded ? AdError::Internal : AdError::InvalidRequest);

    opened.raise();
    impression.raise();
    bool watched = false, over = false;
    VideoSpot::play(m_kind == Kind::Rewarded, [&](bool toTheEnd) {
        watched = toTheEnd;
        over = true;
    });
    co_await until([&] { return over; });
    if (watched && m_kind == Kind::Rewarded)
        earned.raise("coin", 1);
    closed.raise();
}
