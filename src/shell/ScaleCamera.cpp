/*
 * Sets the main camera's half height once, at start, from the screen's proportions.
 */
#include "shell/ScaleCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"

void ScaleCamera::declare(Fields& fields)
{
    FIELD(width);
    FIELD(height);
    FIELD(pexelPerUnit);
}

void ScaleCamera::onStarted()
{
    cam = Camera::main();
    if (!cam)
        return;
    const Vec2 screen = Screen::get().size();
    // With the default 640 by 1120, a 600 by 1200 screen has a ratio of 0.5 against 0.571, so the
    // half height is 1200 / (600 / 640) * 0.5 = 640, which shows exactly 640 units across.
    if (screen.x / screen.y < width / height)
        cam->setHalfHeight(screen.y / (screen.x / (width / pexelPerUnit)) * 0.5f);
    else
        cam->setHalfHeight(height * 0.5f / pexelPerUnit);
}
