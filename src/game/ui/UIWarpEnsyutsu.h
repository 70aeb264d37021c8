// The boat trip that covers the screen during fast travel.
// A speech bubble warns when an ad is to follow.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Image;

class UIWarpEnsyutsu : public Component {
public:
    Ref<Node> m_Wave1, m_Wave2, m_Boat, m_Item, m_Fukidashi, m_Cloud;

    void _Start(bool _CM);
    void _Stop();
    void _Remove();

    void declare(Fields& fields) override;

private:
    void onUpdate() override;
    void dressCrew();
    void resetPieces(bool withBubble);

    Ref<Image> m_hull, m_rider, m_rod;
    Tween m_thisSequence, m_WaveSequence, m_BoatSequence, m_ItemSequence, m_FukidashiSequence;
};
