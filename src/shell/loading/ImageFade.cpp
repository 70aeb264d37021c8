/*
 * Applies alfa before testing and stepping it, so the last value is set, clamped, before the
 * component goes.
 */
#include "shell/loading/ImageFade.h"

#include "engine/render/Drawable.h"
#include "engine/scene/Fields.h"

void ImageFade::declare(Fields& fields)
{
    FIELD(alfa);
    FIELD(speed);
}

void ImageFade::onUpdate()
{
    node().get<Drawable>().setAlpha(clamp01(alfa));
    if (m_direction < 0 ? alfa <= 0 : alfa >= 1)
        return destroy();
    alfa += speed * m_direction;
}
