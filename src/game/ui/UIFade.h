// Covers and uncovers the whole screen with its node's image. It is hidden at rest, so start its routines on the
// caller. FadeIn and FadeOut keep the colour: whoever flashes in white sets black again afterwards.
#pragma once

#include "engine/scene/Component.h"

class UIFade : public Component {
public:
    Routine FadeIn(float _Time); // stays covered
    Routine FadeOut(float _Time);
    Routine FadeChangeColor(Color _FadeColor, float _Time);
    void ChangeColor(Color _FadeColor);
};
