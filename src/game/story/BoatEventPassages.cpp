// The four sea passages: being thrown back, crossing, and cheering on the far side.
// The hub's sea gates start the first two, so those are members of EventControl.
#include "data/player/PlayerData.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/events/EventControl.h"
#include "game/events/Verbs.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/stage/MoveControl.h"
#include "game/stage/PlayerControl.h"
#include "game/story/BoatEvent.h"
#include "game/story/BoatStage.h"

using namespace scene;

namespace {

constexpr auto seaMusic = "bgm_area07";
constexpr float spinSpan = 0.1f, sailingSpeed = 3;
constexpr Vec2 whirlpoolsPassed{-8.7f, 33.25f};

struct FogSide {
    std::string_view area, anchor, music;
};

// Tells from the last area on which side of the fog the player was. Any area other than these two
// gives nullopt, which both callers have to handle.
std::optional<FogSide> fogSide()
{
    constexpr FogSide sides[]{{"Area28", "BoatEvent04aIcon", "bgm_area01"},
                              {"Area30", "BoatEvent04bIcon", "bgm_area30"}};
    const FogSide* side = std::ranges::find(sides, playerData().GetLastAreaID(), &FogSide::area);
    // The entry is copied out of the local table. Its views point to string literals, so they stay
    // valid after the return.
    return side == std::end(sides) ? std::nullopt : std::optional(*side);
}

// The boat's roll runs alongside and the player's is awaited, so the routine ends with the
// player's roll.
Routine spinBoat(int turns)
{
    meanwhile(chara("Player").BoatRoll(turns, spinSpan));
    co_await chara("Player").CharaRoll(turns, spinSpan);
}

Routine sailNorthTo(Vec2 root)
{
    co_await walk("Player", root, sailingSpeed, "Top");
}

Routine lightning()
{
    co_await blink(0.5f);
    co_await seconds(0.5f);
}

// Under a cover, which it lifts.
Routine washAshore(std::string anchor, std::string track)
{
    // The player is moved and laid down and the music is started while the screen is still
    // covered. Control comes back with eventOff, after the player has stood up.
    co_await goAshore(prop(anchor).position());
    lieDown();
    music(track);
    co_await fadeOut();
    co_await standUp();
    eventOff();
}

Routine boardNewBoat(BoatStage stage, std::optional<Vec2> root = {})
{
    co_await curtain();
    // The skin and the place change behind the curtain, so the player does not see the swap.
    // Without a root the player stays where the scene began.
    gameManager().ChangeSkin(stage.boat());
    if (root)
        place("Player", *root);
    co_await fadeOut();
    music("bgm_event01");
}

Routine runWhirlpools()
{
    co_await begin();
    co_await sailNorthTo(whirlpoolsPassed);
    turnBoat(Up);
    face("Player", Up);
    co_await seconds(1);
    co_await spinBoat(2);
    playSound("result_exlarge");
    co_await pose("Player");
    face("Player", Up);
    co_await say("AreaBlock001b");
}

Routine lightLamp()
{
    co_await begin();
    co_await seconds(1);
    chara("Player").ChangeLight(true);
    playSound("kira");
    co_await seconds(1);
    // Lets the conversation that fired this step go on, now that the lamp has had its moment.
    nextText();
}

// What the builders say once each passage is behind the player.
struct Crossing {
    int stage, podTalk, tetraTalk;
};
// Boat 1 has no row, as its whirlpools end in runWhirlpools. A stage passed to celebrateCrossing
// must be listed here, because the search result is used without a check.
constexpr Crossing crossings[]{{2, 12, 19}, {3, 22, 29}, {4, 41, 39}};

Routine celebrateCrossing(BoatStage stage)
{
    // Stage 3, for instance, finds {3, 22, 29}: Pod01 gets talk 22 and Tetra01 talk 29.
    const Crossing& crossing = *std::ranges::find(crossings, stage.number, &Crossing::stage);
    co_await begin();
    if (stage.number == 2) {
        turnBoat(Up);
        face("Player", Up);
    }
    // The spin runs by itself while the routine waits 1.2 seconds, so the sound and the pose are
    // timed from the start of the spin.
    meanwhile(spinBoat(2));
    co_await seconds(1.2f);
    playSound("result_exlarge");
    co_await pose("Player");
    stopMusic(1);
    co_await fadeIn();
    turnBoat(Up);
    removeMapIcon(stage.passageIcon());
    co_await fadeOut();

    // Ends the wait that began with clearBench: the working pair is back, with the talks for this
    // crossing.
    BoatEvent::buildersWait(false);
    setTalk("Pod01", crossing.podTalk);
    setTalk("Tetra01", crossing.tetraTalk);
    music(seaMusic);
    eventOff();
    showBlocks(stage.farBlock(), false);
    // The flag moves on before save, so that a reloaded game finds the passage complete and the
    // builders no longer waiting.
    advanceFlag(stage.launched(), stage.complete());
    save();
    if (stage.number == BoatStage::count)
        gameMain().beginTideScene();
    idle();
}

} // namespace

void BoatEvent::putBackFromFog()
{
    const std::optional<FogSide> side = fogSide();
    // With no known side, the player is put at the origin of the world.
    place("Player", side ? prop(side->anchor).position() : Vec2(0));
}

std::string BoatEvent::musicBeforeFog()
{
    // An unknown side gives an empty name. Callers test for that and then start no track.
    return std::string(fogSide().value_or(FogSide{}).music);
}

// These steps are fired from the passage texts. Each stem here has a single step, unlike the
// lettered steps of the boats ashore.
Stems BoatEvent::passageStems()
{
    return {
        {"AreaBlockEvent001bbb", {{"", [] { return answeredWithText("AreaBlock001aa"); }}}},
        {"AreaBlockEvent001bb", {{"", [] { ask("大丈夫！"); }}}},
        {"AreaBlockEvent001c", {{"", runWhirlpools}}},
        {"AreaBlockEvent002c", {{"", [] { return celebrateCrossing({2}); }}}},
        {"AreaBlockEvent003c", {{"", [] { return celebrateCrossing({3}); }}}},
        {"AreaBlockEvent004bb", {{"", lightLamp}}},
        {"AreaBlockEvent004c", {{"", [] { return celebrateCrossing({4}); }}}},
    };
}

// The whirlpools

Routine EventControl::AreaBlockEvent001()
{
    co_await begin();
    stopMusic(1);
    playSound("uzu");
    // Not awaited: the cover starts to close after two seconds, whether or not the eight turns are
    // over.
    meanwhile(spinBoat(8));
    co_await seconds(2);
    co_await fadeIn();
    co_await washAshore("TutorialEvent000Icon", "bgm_area01");
}

Routine EventControl::AreaBlockEvent001b()
{
    co_await boardNewBoat({1});
    eventOff();
    co_await say("AreaBlock001a");
}

// The thunderstorm

Routine EventControl::AreaBlockEvent002a()
{
    co_await begin();
    playSound("thunder02");
    // The fade colour stays until it is changed, so white is set for the flash and black put back
    // afterwards.
    fadeWhite();
    co_await lightning();
    fadeBlack();
    // There is no eventOff here, so the event is still on when the warning text runs. thinkAgain
    // switches it off if the boat has already been asked for.
    gameMain().ShowText("BoatEvent02a");
    m_IsAreaCautionActive = false;
}

Routine EventControl::AreaBlockEvent002()
{
    co_await begin();
    stopMusic(1);
    playSound("thunder01");
    fadeWhite();
    co_await lightning();
    co_await lightning();
    co_await fadeIn(2);
    co_await seconds(1);
    // Changed back while the screen is covered, and before washAshore lifts the cover.
    fadeBlack();
    co_await washAshore("BoatEvent02bIcon", seaMusic);
}

Routine EventControl::AreaBlockEvent002b()
{
    constexpr float clearing = 2;
    co_await boardNewBoat({2});
    tween::fade(player().m_EffectSmoke->get<Sprite>("Base"), 0, clearing);
    // Waits exactly as long as the smoke takes to fade, so the rain falls silent when the smoke
    // has gone.
    co_await seconds(clearing);
    gameManager().StopLoopSE("rain");
    eventOff();
    co_await say("AreaBlock002a");
}

// The pack ice

Routine EventControl::AreaBlockEvent003()
{
    gameManager().ScreenTouchStop(); // and no more, so that the boat runs on into the ice
    ChangeEventUI(false);
    co_await breakOff();
    stopMusic(1);
    playSound("use01");
    meanwhile(spinBoat(4));
    co_await seconds(0.8f);
    co_await fadeIn();
    // The drifting boat is stopped once the cover hides it, and before washAshore moves the
    // player.
    PlayerMoveStop();
    playerData().SetLastAreaID("Area24");
    co_await washAshore("BoatEvent03bIcon", seaMusic);
}

Routine EventControl::AreaBlockEvent003b()
{
    constexpr BoatStage stage{3};
    // Put in place behind the curtain, 4 units south of the point that the boat then sails to. x
    // is the same at both points, so the course runs due north.
    co_await boardNewBoat(stage, Vec2(-29.6f, 65.4f));
    co_await seconds(1);
    co_await sailNorthTo({-29.6f, 69.4f});
    co_await seconds(1);
    eventOff();
    co_await say("AreaBlock003a");
}

// The fog

Routine EventControl::AreaBlockEvent004()
{
    co_await begin();
    stopMusic(1);
    fadeWhite();
    co_await fadeIn(3);
    co_await seconds(1);
    fadeBlack();
    // The player is moved under the white cover. The side comes from the last area, so the same
    // lookup also gives the music that fits the place.
    BoatEvent::putBackFromFog();
    if (const std::string track = BoatEvent::musicBeforeFog(); !track.empty())
        music(track);
    co_await fadeOut();
    eventOff();
}

Routine EventControl::AreaBlockEvent004b()
{
    co_await boardNewBoat({4});
    co_await say("AreaBlock004a");
}
