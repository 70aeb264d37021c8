// A banner or a rectangle, drawn above the game. It shows one of its notices at a time and changes it now and then.
#pragma once

#include "engine/scene/Event.h"
#include "platform/ads/AdNetwork.h"

class AdView : public Component {
public:
    enum class Format { Banner, Rectangle };

    Event<const AdResponse&> loaded;
    Event<int> failedToLoad;

    static AdView& create(Format format, std::string unitId); // hidden

    void load();
    void setShown(bool shown);
    void follow(Node& place); // it takes the place's centre and width from now on

    void declare(Fields& fields) override;

private:
    void onUpdate() override;
    void showNextNotice();

    std::string m_unitId;
    Ref<Node> m_frame, m_place;
    std::vector<Ref<Node>> m_notices;
    size_t m_notice = 0;
    float m_secondsShown = 0;
    bool m_loaded = false, m_wanted = false;
};
