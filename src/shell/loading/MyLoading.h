// The animation on a loading cover: letters that hop in turn, and one of three fish.
#pragma once

#include "engine/scene/Component.h"

class MyLoading : public Component {
public:
    void declare(Fields& fields) override;

private:
    using Pictures = std::vector<Ref<Node>>;

    void onStarted() override;
    void onUpdate() override { AnimationUpdate(); }
    void AnimationUpdate();
    void showFish();

    Pictures textImages;
    std::array<Pictures, 3> fishes; // the frames of each
    size_t fishNo = 0, pictureNo = 0;
    float keikaTime = 0;
};
