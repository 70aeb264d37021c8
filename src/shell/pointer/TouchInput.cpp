/*
 * Turns the front touch of each update into one raised event, and clears the stored point when no
 * finger is down.
 */
#include "shell/pointer/TouchInput.h"

#include "engine/ui/Input.h"

void TouchInput::onUpdate()
{
    const std::vector<Touch>& touches = Input::get().touches();
    if (touches.empty()) {
        _info = {};
        return;
    }
    const Touch& first = touches.front();
    const bool began = first.phase == Touch::Phase::Began;
    // The right side still reads the previous point: from 100 to 130 gives a delta of 30.
    _info = {first.position, began ? Vec2(0) : first.position - _info.screenPoint};
    (began ? Started : first.isOver() ? Ended : Moved).raise(_info);
}
