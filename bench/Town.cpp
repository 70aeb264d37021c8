/*
 * Puts the player in Area03, waits for control, and leaves a press held that step() then drags
 * from side to side.
 */
#include "Town.h"

#include "game/Hubs.h"
#include "game/stage/GameMain.h"
#include "support/verbs/Shell.h"
#include "support/verbs/Walk.h"

namespace {

constexpr Vec2 mainStreet{-36, 3.8f}, thumb{0, -200}, tilt{80, 0};
constexpr int stepsEachWay = 30;

} // namespace

Town::Town(PreparedSave save) : m_game(std::move(save))
{
    gameMain().ChangeArea("Area03", gameMain().GetArea("Area03"), true, true, false);
    putPlayerAt(m_game, mainStreet);
    m_game.wait(5); // the area's name has come and gone
    clearAds(m_game);
    waitForControl(m_game);
    m_game.press(thumb);
}

void Town::step()
{
    // Steps 0 to 29 divide to 0 and lean towards thumb - tilt; steps 30 to 59 divide to 1 and lean
    // towards thumb + tilt.
    m_game.moveTo(m_steps++ / stepsEachWay % 2 ? thumb + tilt : thumb - tilt);
}
