// The five seconds of a video ad. The engine is paused meanwhile, so the spot moves its own clips and keeps its own
// time. When it ends, an empty screen stays over the game for a moment: a player who aimed at the skip button as the
// video ended by itself, or tapped it twice, touches that and not what lay under the button.
#pragma once

#include "engine/scene/Component.h"

class Label;
class Slider;

class VideoSpot : public Component {
public:
    static void play(bool rewarded, std::function<void(bool toTheEnd)> done);

    void advance();
    void declare(Fields& fields) override;

private:
    void skip() { end(false); }
    void end(bool toTheEnd);

    std::vector<Ref<Node>> m_spots;
    Ref<Node> m_rewardNote;
    Ref<Label> m_countdown;
    Ref<Slider> m_progress;
    Ref<Node> m_afterImage;
    std::function<void(bool)> m_done;
    int m_steps = 0;
};
