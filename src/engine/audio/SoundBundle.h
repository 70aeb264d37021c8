// A named set of clips (content/sound/bundles.tsv), loaded in the background:
//
//     SoundBundle bundle(name);
//     co_await until([&] { return bundle.isDone(); });
//     for (const AudioClipRef& clip : bundle.clips()) …
#pragma once

#include "engine/audio/AudioClip.h"

#include <future>
#include <string_view>

class SoundBundle {
public:
    explicit SoundBundle(std::string_view name); // begins to load

    // Never in the step that began the load. Without a device, always in the next.
    bool isDone() const;
    // Once it is done: false for an unknown bundle or a damaged file, and then there are no clips.
    bool isLoaded() const { return !clips().empty(); }
    const std::vector<AudioClipRef>& clips() const { return m_clips.get(); }

private:
    int64_t m_firstFrame;
    std::shared_future<std::vector<AudioClipRef>> m_clips;
};
