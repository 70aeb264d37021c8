// The first visit to town: the tackle shop is shut until two errands are done, and then sells the second rod.
// The errands are TutorialAqua and TutorialItem; whichever ends second hands back to this script.
#pragma once

#include "game/events/EventScript.h"

class TutorialShop : public EventScript {
public:
    TutorialShop();
    void Init() override;

private:
    static Steps ShopTutorial001(); // the arrival
    static Steps ShopTutorial002(); // the closed shop, and its opening
    static Steps ShopTutorial003(); // the new rod
};
