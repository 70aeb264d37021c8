/*
 * Shows one house notice at a time in a frame above the game. The frame is visible only once it is
 * both wanted and loaded, so load and setShown may come in either order. While visible it follows
 * its place and changes its notice every 30 seconds.
 */
#include "platform/ads/AdView.h"

#include "base/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "platform/ads/AdNetwork.h"

AdView& AdView::create(Format format, std::string unitId)
{
    const Template layout(format == Format::Banner ? "house-banner" : "house-rectangle");
    AdView& view = layout.instantiate(&AdNetwork::Instance().node()).get<AdView>();
    view.m_unitId = std::move(unitId);
    view.m_notice = size_t(Random::range(0, int(view.m_notices.size())));
    view.setShown(false);
    return view;
}

void AdView::declare(Fields& fields)
{
    fields.add("frame", m_frame);
    fields.add("notices", m_notices);
}

void AdView::load()
{
    const auto arrive = [this](const AdResponse& response) {
        m_loaded = true;
        setShown(m_wanted);
        loaded.raise(response);
    };
    start(AdNetwork::Instance().fetch(m_unitId, arrive, [this](int code) { failedToLoad.raise(code); }));
}

void AdView::setShown(bool shown)
{
    m_wanted = shown;
    // Only a frame coming into view changes its notice, so a reload or a repeated setShown(true)
    // keeps the current one and its time.
    if (shown && m_loaded && !m_frame->isShown())
        showNextNotice();
    m_frame->setShown(shown && m_loaded);
}

void AdView::follow(Node& place)
{
    m_place = place;
    const Rect bounds = place.world().bounds(place.rect());
    m_frame->setPosition(bounds.centre());
    // One factor serves both sides: a place 640 wide and a frame 320 wide give 2.
    m_frame->setScale(bounds.size().x / m_frame->size().x);
}

void AdView::onUpdate()
{
    constexpr float secondsPerNotice = 30;
    if (!m_frame->isShown())
        return;
    if (m_place)
        follow(*m_place);
    if ((m_secondsShown += Time::delta) >= secondsPerNotice)
        showNextNotice();
}

void AdView::showNextNotice()
{
    m_secondsShown = 0;
    m_notice = (m_notice + 1) % m_notices.size();
    for (size_t i = 0; i < m_notices.size(); ++i)
        m_notices[i]->setShown(i == m_notice);
}
