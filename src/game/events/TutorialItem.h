// One of the two errands in town: Uncle Fugu wants a puffer, and teaches items in return.
// It also keeps the item buttons away until then.
#pragma once

#include "game/events/EventScript.h"

class TutorialItem : public EventScript {
public:
    TutorialItem();
    void Init() override;

private:
    static Steps ItemTutorial001();
};
