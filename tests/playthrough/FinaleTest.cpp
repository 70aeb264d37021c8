// Filling the picture book, the ending, and the last boss.
#include "Leg.h"
#include "data/master/AreaData.h"
#include "data/player/PlayerData.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CircleCollider.h"
#include "game/Hubs.h"
#include "game/aquarium/KeptFish.h"
#include "game/events/EventObject.h"
#include "game/fishing/FishControl.h"
#include "game/fishing/FishSpawner.h"
#include "game/fishing/FishingControl.h"
#include "game/stage/GameMain.h"
#include "game/stage/PlayerControl.h"
#include "support/verbs/Economy.h"
#include "support/verbs/Fishing.h"
#include "support/verbs/Journey.h"
#include "support/verbs/Read.h"
#include "support/verbs/Shell.h"
#include "support/verbs/Tanks.h"
#include "support/verbs/Walk.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// The ordinary species are numbered 1 to 297 without a gap, as missingSpecies and the prepared
// saves count them. The second number is how many species must wait in the tanks before collect
// makes a trip to donate.
constexpr int ordinarySpecies = 297, speciesPerDonation = 10;
constexpr auto legend = "Fish805";

std::string speciesId(int number)
{
    // Padded to three digits: 7 becomes "Fish007".
    return fmt::format("Fish{:03}", number);
}

std::vector<KeptFish> keptFish()
{
    std::vector<KeptFish> kept;
    // value() throws if a listed guid leads to no fish.
    for (const std::string& guid : playerData().GetAquaAllFishList())
        kept.push_back(KeptFish::find(guid).value());
    return kept;
}

bool isRegistered(const KeptFish& fish)
{
    return playerData().CheckFishReg(fish.species->m_ID);
}

// A set, because two fish of one species fill only one page; collect compares its size with
// speciesPerDonation.
std::set<std::string> speciesToDonate()
{
    std::set<std::string> species;
    for (const KeptFish& fish : keptFish()) {
        if (!isRegistered(fish))
            species.insert(fish.species->m_ID);
    }
    return species;
}

// Neither in the book nor in a tank.
Strings missingSpecies()
{
    // Worked out afresh at each call, so the answer changes with every catch and donation.
    const std::set<std::string> kept = speciesToDonate();
    Strings missing;
    for (int number = 1; number <= ordinarySpecies; ++number) {
        if (const std::string id = speciesId(number); !kept.contains(id) && !playerData().CheckFishReg(id))
            missing.push_back(id);
    }
    return missing;
}

std::string waterOf(const std::string& species)
{
    return AreaData::m_Instance->GetAreaFish(species)->m_ID;
}

// Narrows the missing species to those whose water this is; an empty result tells fishOut that the
// water is done.
Strings missingFrom(const std::string& water)
{
    Strings missing = missingSpecies();
    std::erase_if(missing, [&](const std::string& species) { return waterOf(species) != water; });
    return missing;
}

std::string areaOf(const std::string& water)
{
    // A water is an area's name with one letter after it, so "Area12b" gives "Area12". Two waters
    // do not follow this and are named outright.
    return water == "Area09c" ? "AreaEX2" : water == "AreaDeep" ? "Area27" : water.substr(0, water.size() - 1);
}

bool goToArea(Robot& robot, const std::string& area)
{
    // headFor can succeed while the player data still names another area; walking into the area's
    // own node then makes it count as entered.
    if (headFor(robot, area) && playerData().GetLastAreaID() != area)
        walkInto(robot, gameMain().GetArea(area)->node());
    robot.wait(0.6f);
    readOn(robot);
    // Judged by the player data after the reading, not by what headFor said, so callers must stop
    // when it is false.
    return playerData().GetLastAreaID() == area;
}

void fishOut(Robot& robot, const std::string& water)
{
    // Asks for as many places as species are missing here, and passes isRegistered to tell fish
    // already in the book from those still to be donated.
    makeRoom(robot, int(missingFrom(water).size()), isRegistered);
    if (!goToArea(robot, areaOf(water)))
        return;
    // The list is made again after each catch, so a species just caught is no longer looked for.
    for (Strings missing; !(missing = missingFrom(water)).empty();)
        catchFish(robot, text::join(missing, " "));
}

// Lets every kept fish reach its full size, then donates at the exhibit. Gives up quietly if
// Area01 is not reached, which leaves the move to be tried again.
void growAndDonate(Robot& robot)
{
    const auto isGrowing = [](const KeptFish& fish) { return fish.size < fish.species->m_SizeMax; };
    if (!goToArea(robot, "Area01"))
        return;
    // Each pass lets 7 * 24 = 168 hours go by. A fish still growing after four of them fails the
    // leg instead of looping forever; with empty tanks the loop is skipped.
    for (int weeks = 0; std::ranges::any_of(keptFish(), isGrowing); ++weeks) {
        if (weeks == 4)
            robot.fail("a fish will not grow to its full size");
        takeABreak(robot, TimeSpan::fromHours(7 * 24));
    }
    enterExhibit(robot);
    donateFish(robot);
    // From 302 on the robot stays inside, because playEnding reads on straight after this call and
    // waits for the certificate.
    if (playerData().CheckFishRegCount() < 302)
        leaveExhibit(robot);
}

void collect(Robot& robot)
{
    // Gates first, because earning their price empties the tanks.
    const Strings missing = missingSpecies();
    // all_of stops at the first area whose road is not yet open, so one obstacle is dealt with in
    // each move. Fishing and donating wait until every road is open.
    if (!std::ranges::all_of(missing, [&](auto& species) { return openRoadTo(robot, areaOf(waterOf(species))); }))
        readOn(robot);
    else if (std::ssize(speciesToDonate()) >= speciesPerDonation)
        growAndDonate(robot);
    else
        fishOut(robot, waterOf(missingSpecies().front()));
}

// Collecting is done when no species is missing, and the last catches may still be in the tanks.
// They are grown and donated first, which sets off the ending that is read here.
void playEnding(Robot& robot)
{
    growAndDonate(robot);
    readOn(robot);
    robot.waitFor("UIPop.EndingPop(false)");
    robot.wait(3);
    keepsake(robot, "certificate");
    robot.tap("UIPop.EndingPop(false)");
    readOn(robot);
    keepsake(robot, "home");
}

// A player tries the five waters in turn. The robot spares itself the four wrong ones.
std::string areaOfLegend(Robot& robot)
{
    // Takes the first fish of the first Boss06 spawner, so both must exist by now.
    const Vec2 place = gameMain().GetFishSpawnerList("Boss06").at(0)->allFish().at(0)->node().position();
    for (const char* area : {"Area18", "Area20", "Area26", "Area28", "AreaEX8"}) {
        // The area whose collider touches the fish's place, within 0.1, is the one to sail to.
        if (gameMain().GetArea(area)->node().get<Collider>().touches(place, 0.1f))
            return area;
    }
    // No value follows, so this relies on fail not coming back.
    robot.fail("the last boss swims where it is never shown");
}

// Shows that the story has let go of the player: the walking collider is on again, no fishing is
// under way, and talking, fishing and entering a house still work.
void expectFreePlay(Robot& robot)
{
    const CharaControl& figure = *player().m_Chara;
    EXPECT_TRUE(figure.m_WalkAnime->node().get<CircleCollider>().isEnabled());
    EXPECT_FALSE(figure.m_IsFishing);
    // The legend must not be left in a tank waiting to be donated; the full count below shows that
    // the book has it.
    EXPECT_FALSE(speciesToDonate().contains(legend));
    EXPECT_EQ(playerData().CheckFishRegCount(), 303);
    keepsake(robot, "home");
    speakTo(robot, "Master01");
    catchFish(robot);

    goToArea(robot, "Area03");
    enterHouse(robot, "BreederHouse");
    speakTo(robot, "Breeder01");
    robot.tap("UIPop.EndingPop(false)"); // she shows the certificate again
}

// Room and life come before the trip. If the area is not reached, or the battle is lost in spite
// of the retries, the function returns early and chaseLegend starts it again on a later move.
void huntLegend(Robot& robot, const Strings& answers)
{
    makeRoom(robot);
    recoverLife(robot);
    if (!goToArea(robot, areaOfLegend(robot)))
        return;
    hookFish(robot, legend);
    robot.wait(0.5f);
    keepsake(robot, "battle");
    // A lost battle gets two seconds to play out before the next move begins.
    if (fight(robot, {.aimsAtLine = true, .retries = 2}) != BattleEnd::Caught)
        return robot.wait(2);
    readOn(robot, answers);
    // The book opens by itself for the new page and must be closed before the last talk can be
    // read.
    robot.waitFor("Book/Celebration");
    robot.wait(1);
    keepsake(robot, "last-page");
    robot.tap("UIManager.OnCloseBookFish");
    readOn(robot);
    expectFreePlay(robot);
}

// Picks the move from the story's flags: without any of them Master10 is spoken to, with the first
// ones the monument is visited, and with MainStoryLastBoss002 the hunt begins. That last flag is
// tested first, so it wins over the others.
void chaseLegend(Robot& robot, bool wayward)
{
    // The wayward player answers "not yet" at the monument while this flag is set, and agrees once
    // it is gone; refusing each time would never end the leg.
    const bool hesitates = wayward && hasFlag("MainStoryLastBoss001");
    if (hasFlag("MainStoryLastBoss002")) {
        huntLegend(robot, {wayward ? "(パミチキ\nください…)" : "海へお帰り"});
    } else if (!hasAnyFlag({"MainStoryLastBoss001", "MainStoryLastBoss001a"})) {
        speakTo(robot, "Master10");
    } else if (goToArea(robot, "Area30")) {
        Node& mark = *gameMain().GetEventObject("LastBossTombstone001");
        EXPECT_TRUE(mark.isShown());
        walkTo(robot, {66.58f, 88.5f});
        keepsake(robot, "monument");
        robot.tap("UIManager.OnTargetChecking");
        readOn(robot, {hesitates ? "まだ" : "だいじょぶ"});
    }
}

// With the first so many species in the book, and the rest of the 297 left to catch.
PreparedSave afterLastBoat(int registered)
{
    // The roads and earlier chapters are done, so that the legs after it can move about freely.
    const Strings flags = text::words(
        "BoatEvent001Complete BoatEvent002Complete BoatEvent003Complete BoatEvent004Complete BossEvent001Complete "
        "LimitRadar LimitBuilding Building01b TutorialBuildingEventComplete MainStoryRyuComplete "
        "MainStoryManbouComplete MainStorySharkComplete MainStorySharkYojoComplete MainStoryPenComplete "
        "CheckShioEvent01 CheckShioEvent02 CheckPig CheckTetra CheckPod CheckShio CheckBuilder CheckArea03 CheckArea04 "
        "CheckArea10 CheckArea15 CheckAreaEX5 CheckArea20 CheckArea21 CheckArea26 CheckArea28 UnlockArea001 "
        "UnlockArea002 UnlockArea004 UnlockArea008-1 UnlockArea009-1 UnlockArea012 UnlockBridge012 UnlockArea014 "
        "UnlockArea015 UnlockArea018 UnlockArea019 UnlockArea020 UnlockArea021 UnlockArea023 UnlockArea024 "
        "UnlockArea027");
    // Captures the number by copy, as the edit is run on the player data after this function has
    // returned.
    const auto fillBook = [registered](PlayerData& data) {
        // The flags above hold Building01b, so the state that it follows is taken out.
        std::erase(data.m_EventFlag, "Building01a");
        data.m_BuildingState = {
            Shared<PlayerData::PlayerBuildingState>::make({"Building01", "水族館", "", 1, 1, 100, 2000, "", 0})};
        // With 296, Fish001 to Fish296 get both a catch state and an entry in the book; with 0 the
        // book stays empty.
        for (int number = 1; number <= registered; ++number) {
            data.SetFishState(speciesId(number), 1);
            data.SetFishReg(speciesId(number));
        }
    };
    return {.moreFlags = flags, .coins = 100000, .level = registered > 0 ? 135 : 105, .edit = fillBook};
}

// 296 species are in the book and Fish297 is in a tank, so nothing is missing and a single
// donation is left to bring on the ending.
PreparedSave beforeLastDonation()
{
    PreparedSave save = afterLastBoat(ordinarySpecies - 1);
    save.fish = {{speciesId(ordinarySpecies)}};
    return save;
}

PreparedSave afterEnding()
{
    PreparedSave save = afterLastBoat(ordinarySpecies);
    // Lets the last boss's legs start behind the ending without playing it.
    save.moreFlags.push_back("MainStoryEnding001Complete");
    return save;
}

Leg lastBossLeg(bool wayward)
{
    // The flag alone is not enough: the legend must also have brought the book to 303.
    return {.isDone = [] { return hasFlag("MainStoryLastBossComplete") && playerData().CheckFishRegCount() == 303; },
            .advance = [wayward](Robot& robot) { chaseLegend(robot, wayward); },
            .standIn = afterEnding()};
}

} // namespace

GRIND(collecting, last_boat,
      {.isDone = [] { return missingSpecies().empty(); }, .advance = collect, .standIn = afterLastBoat(0)});
LEG(ending, collecting,
    {.isDone = [] { return hasFlag("MainStoryEnding001Complete"); },
     .advance = playEnding,
     .standIn = beforeLastDonation()});
LEG(last_boss, ending, lastBossLeg(false));
LEG(last_boss_other_way, ending, lastBossLeg(true));
