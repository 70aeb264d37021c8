// The first boat and the first boss beyond its whirlpools, and the last boat, which crosses the fog.
#include "Boats.h"

#include "Leg.h"
#include "data/player/PlayerData.h"
#include "game/Hubs.h"
#include "support/verbs/Economy.h"
#include "support/verbs/Fishing.h"
#include "support/verbs/Journey.h"
#include "support/verbs/Read.h"
#include "support/verbs/Tanks.h"
#include "support/verbs/Walk.h"

namespace {

struct Way {
    Strings answers;
    // Plays the boss battle badly while BossEvent001-2 is set, so that the defeat is seen as well.
    bool losesFirst = false;
};

// Room in the tanks and full life are seen to before the fish is hooked. Only a catch brings up a
// result to close; after a defeat the robot just reads on, and a later call fights again.
void fightBoss(Robot& robot, const Way& way)
{
    constexpr Angler clumsy{.error = 1};
    headFor(robot, "Area07");
    makeRoom(robot);
    recoverLife(robot);
    hookFish(robot, "Fish800");
    keepsake(robot, "boss");
    // The clumsy angler needs both the wish to lose and BossEvent001-2. Once that flag is gone the
    // default angler fights, so the leg can still end.
    if (fight(robot, way.losesFirst && hasFlag("BossEvent001-2") ? clumsy : Angler{}) == BattleEnd::Caught)
        closeResult(robot);
    robot.wait(0.5f);
    readOn(robot, way.answers);
    if (hasFlag("BossEvent001Complete")) { // at home, the boss goes on show
        leaveExhibit(robot);
        readOn(robot, way.answers);
    }
}

Leg firstBossLeg(Way way)
{
    // Captures way by copy, since the leg outlives this call.
    const auto advance = [way](Robot& robot) {
        if (hasFlag("BoatEvent001Complete"))
            fightBoss(robot, way);
        else
            advanceBoat(robot, 1, way.answers);
    };
    // The catch alone would be a dead end: it is the homecoming that sends the player on.
    return {.isDone = [] { return hasFlag("BossEvent001Complete") && hasFlag("TutorialBuildingEvent003-1"); },
            .advance = advance,
            .standIn = PreparedSave{
                .moreFlags = {"BoatEvent001-1", "CheckPig"}, .coins = 270, .level = 4, .items = {{"Parts03", 1}}}};
}

PreparedSave afterPenguin()
{
    const Strings flags =
        text::words("BoatEvent001Complete BoatEvent002Complete BoatEvent003Complete BossEvent001Complete LimitRadar "
                    "TutorialBuildingEventComplete MainStoryRyuComplete MainStoryManbouComplete MainStorySharkComplete "
                    "MainStorySharkYojoComplete MainStoryPenComplete CheckShioEvent01 CheckShioEvent02 CheckPig "
                    "CheckTetra CheckPod "
                    "CheckArea04 CheckArea10 CheckArea15 CheckAreaEX5 CheckArea20 CheckArea21 CheckArea26 "
                    "UnlockArea004 UnlockArea015 UnlockArea021 UnlockArea023 UnlockArea027");
    // Parts12 has no source in fetch, so it must be here. Of the pair of Parts14 only one is
    // given: 1 < 2 still counts as lacking, which sends the robot to pay the keepers.
    return {.moreFlags = flags, .coins = 30000, .level = 105, .items = {{"Parts12", 1}, {"Parts14", 1}}};
}

Leg lastBoatLeg()
{
    return {.isDone = [] { return hasFlag("BoatEvent004Complete"); },
            .advance = [](Robot& robot) { advanceBoat(robot, 4); },
            .standIn = afterPenguin()};
}

} // namespace

LEG(first_boss, town, firstBossLeg({}));
// Loses the first battle on purpose and gives the other answers, from the same starting point as
// the leg above.
LEG(first_boss_other_way, town, firstBossLeg({.answers = everySecondAnswer, .losesFirst = true}));
LEG(last_boat, pen, lastBoatLeg());
