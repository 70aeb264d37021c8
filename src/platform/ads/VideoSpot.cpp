/*
 * Plays a video ad over the paused engine. Starting one hands it to Projector, which advances it
 * in each paused step until its time is up or the skip handler ends it. Ending it resumes the
 * engine and tells the caller whether it ran to the end.
 */
#include "platform/ads/VideoSpot.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace {

constexpr float length = 5;
constexpr float afterImageSeconds = 0.5f; // longer than a second tap of a double tap, or a late one

struct Projector : System {
    Ref<VideoSpot> spot;
    size_t showings = 0;

    void step(Phase phase) override
    {
        if (phase == Phase::Paused && spot)
            spot->advance();
    }
};

} // namespace

void VideoSpot::play(bool rewarded, std::function<void(bool)> done)
{
    VideoSpot& video = Template("house-video").instantiate(&Engine::get().keptRoot()).get<VideoSpot>();
    Projector& projector = Engine::system<Projector>();
    // A spot still running ends as skipped, so its caller gets an answer and its resume comes
    // before the new pause.
    if (projector.spot)
        projector.spot->skip();
    projector.spot = video;
    video.m_spots.at(projector.showings++ % video.m_spots.size())->show();
    video.m_rewardNote->setShown(rewarded);
    video.m_done = std::move(done);
    video.advance();
    Engine::get().pause();
}

void VideoSpot::declare(Fields& fields)
{
    fields.add("spots", m_spots);
    fields.add("rewardNote", m_rewardNote);
    fields.add("countdown", m_countdown);
    fields.add("progress", m_progress);
    fields.add("afterImage", m_afterImage);
    HANDLER(skip);
}

void VideoSpot::advance()
{
    const float time = float(m_steps++) * Time::delta;
    if (time >= length)
        return end(true);
    // Rounded up, so the countdown starts at 5 and never shows 0.
    m_countdown->setText(std::to_string(int(std::ceil(length - time))));
    m_progress->setValue(time / length);
    for (ClipPlayer* clips : node().findAll<ClipPlayer>()) {
        clips->stop();
        // Shorter clips loop: at 3.5 seconds a clip of 2 seconds stands at 1.5.
        clips->setTime(std::fmod(time, clips->length()));
        clips->play();
    }
}

void VideoSpot::end(bool toTheEnd)
{
    Engine::system<Projector>().spot = nullptr;
    for (Node* part : std::vector(node().children()))
        part->setShown(part == m_afterImage.get());
    Engine::get().resume();
    after(afterImageSeconds, [this] { node().destroy(); });
    // Called last, since done may start another spot, whose pause a later resume would undo.
    m_done(toTheEnd);
}
