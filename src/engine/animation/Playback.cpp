/*
 * Keeps a list of the playbacks that have something to play, and runs advance() on them in the
 * clips phase and settle() in the layout phase. One enters the list through wake() and leaves it
 * after the clips phase once it is idle, inactive or destroyed.
 */
#include "engine/animation/Playback.h"

#include "engine/scene/Engine.h"

class PlaybackClock : public System {
public:
    void add(Playback& playback)
    {
        if (!std::exchange(playback.m_listed, true))
            m_listed.emplace_back(playback);
    }

    void step(Phase phase) override
    {
        if (phase == Phase::Clips) {
            forEachBusy(&Playback::advance);
            // Clears the flag of a playback that is dropped, so that a later wake() can list it
            // again.
            std::erase_if(m_listed, [](const Ref<Playback>& p) { return !p || !(p->m_listed = isDue(*p)); });
        } else if (phase == Phase::Layout) {
            forEachBusy(&Playback::settle);
        }
    }

private:
    static bool isDue(const Playback& playback) { return playback.isActive() && playback.isBusy(); }

    void forEachBusy(void (Playback::*work)())
    {
        const size_t count = m_listed.size(); // one that an event wakes begins in the next step
        // Goes by index, as the work may wake another playback and make the list reallocate.
        for (size_t i = 0; i < count; ++i) {
            Playback* playback = m_listed[i].get();
            if (playback && isDue(*playback))
                Engine::guard("a clip", playback, [&] { (playback->*work)(); });
        }
    }

    std::vector<Ref<Playback>> m_listed;
};

void Playback::wake()
{
    Engine::system<PlaybackClock>().add(*this);
}
