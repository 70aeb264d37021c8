// Steps the opacity of the picture on its node once a frame, and removes itself when that is done.
#pragma once

#include "engine/scene/Component.h"

class ImageFade : public Component {
public:
    void declare(Fields& fields) override;

protected:
    ImageFade(float alfa, float speed, float direction) : alfa(alfa), speed(speed), m_direction(direction) {}

private:
    void onUpdate() override;

    float alfa, speed, m_direction;
};

// For a picture that covers a scene: the scene fades in as the picture clears.
struct ImageFadein : ImageFade {
    ImageFadein() : ImageFade(1, 0.02f, -1) {}
};

struct ImageFadeout : ImageFade {
    ImageFadeout() : ImageFade(0, 0.01f, 1) {}
};
