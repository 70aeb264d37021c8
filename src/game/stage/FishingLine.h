// Keeps its node's picture of a line, which hangs one unit down from its pivot, stretched from rod tip to float.
#pragma once

#include "engine/scene/Component.h"

class FishingLine : public Component {
public:
    void declare(Fields& fields) override;

private:
    void onEnabled() override { start(follow()); }
    Routine follow();

    std::vector<Ref<Node>> m_tips; // one on each picture of the rod; the one that is visible counts
    Ref<Node> m_float;
};
