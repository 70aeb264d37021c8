/*
 * Plays the voyage picture as a set of separate motions: waves, boat, item, speech bubble and a
 * fade over the whole. _Start clears what is left of an earlier run, puts the pieces at their
 * starting places and sets the motions going. _Stop fades out and clears them at the end, while
 * onUpdate moves the cloud by itself.
 */
#include "game/ui/UIWarpEnsyutsu.h"

#include "data/player/PlayerData.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "game/Hubs.h"
#include "game/ui/Widgets.h"

namespace {

constexpr float fadeTime = 0.5f;
constexpr float waveY = -54, waveSway = 30;
constexpr float boatHigh = -12, boatLow = -17;
constexpr float cloudStep = 6, cloudRepeat = 524;

} // namespace

void UIWarpEnsyutsu::_Start(bool _CM)
{
    // A fade-out from _Stop may still be running, and its completion would hide the voyage that
    // starts here.
    _Remove();
    node().show();
    node().get<OpacityGroup>().setAlpha(0);
    dressCrew();
    resetPieces(_CM);

    m_thisSequence = tween::fade(node(), 1, fadeTime);
    // The waves sway against each other. The first goes from 0 to 30 while the second goes from 30
    // to 0, then both return, so a round takes four seconds and ends where resetPieces put them.
    m_WaveSequence = tween::sequence(this)
                         .append(tween::moveLocalX(m_Wave1, waveSway, 2))
                         .join(tween::moveLocalX(m_Wave2, 0, 2))
                         .append(tween::moveLocalX(m_Wave1, 0, 2))
                         .join(tween::moveLocalX(m_Wave2, waveSway, 2))
                         .loop();
    m_BoatSequence = tween::sequence(this)
                         .append(tween::moveLocalY(m_Boat, boatLow, 1))
                         .append(tween::moveLocalY(m_Boat, boatHigh, 1))
                         .loop();
    m_ItemSequence = tween::sequence(this)
                         .append(tween::rotateLocal(m_Item, -60, 0.5f))
                         .append(tween::rotateLocal(m_Item, 0, 1.5f))
                         .loop();
    // The bubble waits half a second, grows from a height of 0 to 1.2 and settles at 1. It runs
    // once, and also when the bubble is hidden.
    m_FukidashiSequence = tween::sequence(this)
                              .interval(0.5f)
                              .append(tween::scaleY(m_Fukidashi, 1.2f, 0.3f))
                              .append(tween::scaleY(m_Fukidashi, 1, 0.3f));
}

void UIWarpEnsyutsu::_Stop()
{
    // The fade-in is ended first, or two fades would pull at the same opacity. The other motions
    // go on until the picture is gone.
    m_thisSequence.kill();
    m_thisSequence = tween::fade(node(), 0, fadeTime).onComplete([this] {
        node().hide();
        _Remove();
    });
}

void UIWarpEnsyutsu::_Remove()
{
    // The exchange empties each handle before its motion is killed, so calling this twice does no
    // harm.
    for (Tween* motion : {&m_thisSequence, &m_WaveSequence, &m_BoatSequence, &m_ItemSequence, &m_FukidashiSequence})
        std::exchange(*motion, {}).kill();
}

void UIWarpEnsyutsu::dressCrew()
{
    constexpr size_t fishingLeft = 14, straightRod = 0;
    m_hull->setSprite("boat/" + playerData().GetBoatSkin() + "_Left");
    m_rider->setSprite(skinSprite(playerData().GetBodySkin(), fishingLeft));
    m_rod->setSprite(skinSprite(playerData().GetRodSkin(), straightRod));
}

void UIWarpEnsyutsu::resetPieces(bool withBubble)
{
    m_Wave1->setLocalPosition({0, waveY});
    m_Wave2->setLocalPosition({waveSway, waveY});
    m_Cloud->setLocalPosition({0, 0});
    m_Boat->setLocalPosition({0, boatHigh});
    m_Item->setLocalRotation(0);
    m_Fukidashi->setShown(withBubble);
    m_Fukidashi->setScale({1, 0});
}

void UIWarpEnsyutsu::onUpdate()
{
    const float x = m_Cloud->localPosition().x + cloudStep;
    // The overshoot is kept, so the cloud's pace stays even: from 522 the next step gives 528,
    // which becomes 4 and not 0. The step counts per update and not by time.
    m_Cloud->setLocalX(x >= cloudRepeat ? x - cloudRepeat : x);
}

void UIWarpEnsyutsu::declare(Fields& fields)
{
    FIELD(m_Wave1);
    FIELD(m_Wave2);
    FIELD(m_Boat);
    FIELD(m_Item);
    FIELD(m_Fukidashi);
    FIELD(m_Cloud);
    FIELD(m_hull);
    FIELD(m_rider);
    FIELD(m_rod);
}
