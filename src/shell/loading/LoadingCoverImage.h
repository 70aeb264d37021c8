// The title's own loading cover, up until the scene starts.
#pragma once

#include "engine/scene/Component.h"

class LoadingCoverImage : public Component {
public:
    void StartCloseAnimation();
};
