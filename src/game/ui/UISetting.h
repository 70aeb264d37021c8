// The settings screen: volumes, mutes and links on one page, the how-to topics on the other.
// The mutes are kept in the store beside the save, where the title scene can read them too.
#pragma once

#include "engine/scene/Component.h"

class OpacityGroup;
class Slider;
class Toggle;

class UISetting : public Component {
public:
    enum class Channel { Music, Effects };

    Ref<Node> m_Settings, m_Setting, m_Howto; // the screen, and its two pages
    std::vector<Ref<Node>> m_HowtoButton;
    Ref<Slider> m_BGM, m_SE;
    Ref<Toggle> m_MuteBGM, m_MuteSE;
    Ref<Node> m_MuteBGMIcon, m_MuteSEIcon;
    Ref<OpacityGroup> m_MuteBGMGauge, m_MuteSEGauge;

    void Init();
    void switchMute(Channel channel);

    void declare(Fields& fields) override;

private:
    struct Controls;
    Controls controlsOf(Channel channel) const;
};
