// The root of the scene that stands between two others when a still interstitial is due.
#pragma once

#include "engine/scene/Component.h"

class InterAdMC;

class InterAdScene : public Component {
public:
    void ShowInterAd();
    bool IsShowingInterAd() const;

    void declare(Fields& fields) override;

private:
    void onCreated() override;

    Ref<InterAdMC> interAdMC;
};
