/*
 * Fishes as a person would: finds a shadow that could be the wanted fish, walks to a spot from
 * which a cast reaches it, casts, and fights by tapping a moving gauge. catchFish joins the steps,
 * with hookFish to bring a fitting fish to the line, fight to play the battle and closeResult to
 * return to idle. The state lies in the game's fishing core, which the verbs poll, and in the
 * shoals, lists of fish that are gathered anew for each attempt because the fish move. A wanted
 * string may hold fish ids or a spawner's name, and an empty one takes any fish.
 */
#include "support/verbs/Fishing.h"

#include "data/GameConstant.h"
#include "data/master/TextTable.h"
#include "data/player/PlayerData.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/Hubs.h"
#include "game/aquarium/KeptFish.h"
#include "game/events/EventObject.h"
#include "game/fishing/FishControl.h"
#include "game/fishing/FishSpawner.h"
#include "game/fishing/FishingControl.h"
#include "game/fishing/UIFishing.h"
#include "game/fishing/UIResult.h"
#include "game/stage/GameMain.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIManager.h"
#include "support/verbs/Shell.h"
#include "support/verbs/Tanks.h"
#include "support/verbs/Walk.h"

#include <map>
#include <random>

namespace {

using Facing = CharaControl::MoveState;

// From the feet to where the line lands, for each way of facing. From (2, 3) a cast to the left
// lands at (0.36, 2.7). facingTowards takes the first entry that fits, so the order is also a
// preference.
constexpr std::pair<Facing, Vec2> castsFromFeet[] = {{Facing::Down, {-0.05f, -1.3f}},
                                                     {Facing::Left, {-1.64f, -0.3f}},
                                                     {Facing::Right, {1.64f, -0.3f}},
                                                     {Facing::Up, {0, 1.36f}}};
constexpr float fishReach = 1.27f; // just under the come radius plus the fish's own
constexpr int mostCasts = 400, mostBattles = 40;
// A person tells shadows apart by shape, and by size only roughly.
constexpr float sizeTold = 0.2f;
constexpr float lookAtCatch = 1.5f, lookAtLevelUp = 1; // seconds before the result is closed

bool isWanted(const std::string& wanted, const FishData::FishParam& species, const std::string& spawner)
{
    // One string can name several species, so the id is looked for inside it, while a spawner has
    // to match whole.
    return wanted.empty() || text::contains(wanted, species.m_ID) || wanted == spawner;
}

bool offers(const FishSpawner& spawner, const std::string& wanted)
{
    // Null stands for a spawner without an area group, which then holds nothing.
    const auto holds = [&](const Shared<AreaData::AreaParam>& group) {
        return group && std::ranges::any_of(group->m_AreaFishes, [&](auto& entry) {
                   return text::contains(wanted, entry.m_FishID);
               });
    };
    // Deep fish come from a group shared by the spawners that allow them, so they count only where
    // the spawner's deep maximum is above zero.
    return spawner.name() == wanted || holds(spawner.m_AreaParam)
        || (spawner.m_DeepSpawnMax > 0 && holds(AreaData::m_Instance->GetAreaParam("AreaDeep")));
}

using Shoal = std::vector<Ref<FishControl>>;

Shoal shownFish(const std::function<bool(const FishSpawner&, const FishControl&)>& counts)
{
    // Gathers references, not positions, so that the fish can be followed while the robot walks.
    // They are tested again before use.
    Shoal shoal;
    for (const FishSpawner* spawner : FishingControl::stageSpawners()) {
        for (FishControl* fish : spawner->allFish()) {
            if (fish->m_FishActive && counts(*spawner, *fish))
                shoal.emplace_back(fish);
        }
    }
    return shoal;
}

Shoal shownFish(const std::string& wanted)
{
    return shownFish([&](auto&, auto& fish) { return isWanted(wanted, *fish.m_FishParams, fish.m_SpawnerName); });
}

// A shadow's shape and scale, as fishLooks gives them.
struct Look {
    std::string shadow;
    float scale = 0;
};

Look lookOf(std::string_view species)
{
    // Loaded once, at the first call, and kept for the run. Columns are found by their heading, so
    // their order in the table does not matter, except that the id must come first.
    static const std::map<std::string, Look, std::less<>> looks = [] {
        const TextTable table = TextTable::load("fishLooks");
        const Strings& columns = table.rows().front().cells;
        const auto column = [&](std::string_view name) {
            return size_t(std::ranges::find(columns, name) - columns.begin());
        };
        std::map<std::string, Look, std::less<>> byId;
        for (const TextTable::Row& row : table.body())
            byId[row.text(0)] = {row.text(column("shadow")), row.real(column("shadowScale"))};
        return byId;
    }();
    const auto found = looks.find(species);
    return found == looks.end() ? Look{} : found->second;
}

// The shadows that could be a wanted species, for all that a person can see from the shore: those of its shape and
// about its size in the waters where the book says that it lives, whichever fish they are.
Shoal lookalikes(const std::string& wanted)
{
    // Only words that start with "Fish" have a look to compare. A spawner's name gives none, and
    // the search falls back to an exact match.
    std::vector<Look> sought;
    for (const std::string& species : text::words(wanted)) {
        if (species.starts_with("Fish"))
            sought.push_back(lookOf(species));
    }
    if (sought.empty())
        return shownFish(wanted);
    return shownFish([&](const FishSpawner& spawner, const FishControl& fish) {
        const Look look = lookOf(fish.m_FishParams->m_ID);
        // The tolerance is a share of the wanted scale: for a wanted scale of 1.5 it is 0.3, so a
        // shadow of 1.7 could be the one and a shadow of 1.9 could not.
        return offers(spawner, wanted) && std::ranges::any_of(sought, [&](const Look& like) {
                   return like.shadow == look.shadow && std::abs(look.scale - like.scale) <= sizeTold * like.scale;
               });
    });
}

// The fish that a wanted one may replace when they are let go.
Shoal standIns(const std::string& wanted)
{
    // The first wanted species decides. For a deep one the shoal is the fish outside the spawner's
    // normal ones, and for others it is the normal ones, so that a fish let go makes way for one
    // of the same kind.
    const bool isDeep = wanted.starts_with("Fish")
        && AreaData::m_Instance->GetAreaFish(text::words(wanted).front())->m_ID == "AreaDeep";
    return shownFish([&](const FishSpawner& spawner, const FishControl& fish) {
        return offers(spawner, wanted) && contains(spawner.normalFish(), &fish) != isDeep;
    });
}

// The battle shows only the fish's level, so a person knows a wrong bite by a level that belongs to a species already
// caught, and to none of those wanted. Any other is fought out to see what it is.
bool isKnownWrong(const std::string& wanted, const FishData::FishParam& hooked)
{
    // Gives -1 for words that are not fish ids and for unknown species, so that they match no real
    // level.
    const auto levelOf = [](const std::string& id) {
        const Shared<FishData::FishParam> species = id.starts_with("Fish") ? fishData().GetFishParam(id) : nullptr;
        return species ? species->m_Lv : -1;
    };
    const auto isWantedLevel = [&](const std::string& id) { return levelOf(id) == hooked.m_Lv; };
    // The wanted levels go first. If a level 5 fish bites and a wanted species is level 5, it is
    // fought even when a caught species has that level too. If the wanted one is level 3, a caught
    // level 5 species makes it known to be wrong.
    if (std::ranges::any_of(text::words(wanted), isWantedLevel))
        return false;
    return std::ranges::any_of(playerData().m_FishState,
                               [&](const auto& record) { return isWantedLevel(record->m_ID); });
}

// What a player with full tanks may sell: what is in the book already, or kept twice.
bool isSpare(const KeptFish& fish)
{
    const std::string& id = fish.species->m_ID;
    const auto isSame = [&](const KeptFish& other) { return other.species->m_ID == id; };
    // Of two unregistered fish of a kind either may go, but the last one left no longer counts as
    // spare. Ids that begin with "Fish8" are kept in any case.
    return !id.starts_with("Fish8")
        && (playerData().CheckFishReg(id) || std::ranges::count_if(KeptFish::inAllTanks(), isSame) > 1);
}

// A person with full tanks sells before casting again.
void keepAPlace(Robot& robot)
{
    // Without a spare fish nothing is sold, even when the tanks are full.
    if (playerData().GetAquaFishLimit() < 1 && std::ranges::any_of(KeptFish::inAllTanks(), isSpare))
        makeRoom(robot, 1, isSpare);
}

bool isOpenWater(Vec2 point, float margin)
{
    // A place is open when no ground, step, wall or fishing limit comes within the margin. Other
    // colliders do not matter.
    return std::ranges::none_of(physics::overlapCircle(point, margin), [](const Collider* collider) {
        return contains(std::array{"BASE", "STEP", "WALL"}, collider->tag()) || collider->name() == "FishingLimit";
    });
}

bool isAreaZone(const Collider* collider)
{
    const EventObject* marker = collider->node().tryGet<EventObject>();
    return marker && marker->m_Type == EventObject::EventType::Area;
}

// A stream may be an area's border, and its fish fade for an angler on the wrong bank.
bool isShownFrom(Vec2 feet, const std::string& spawner)
{
    // The zone under the feet tells the area. Outside a zone the player's last area still holds,
    // and spawners whose names do not start with "Area" show from everywhere.
    const std::vector<Collider*> here = physics::overlapCircle(feet, 0.1f);
    const auto zone = std::ranges::find_if(here, isAreaZone);
    const std::string area = zone == here.end() ? playerData().GetLastAreaID() : (*zone)->name();
    return !spawner.starts_with("Area") || contains(*AreaData::m_Instance->GetAreaSpawnList(area), spawner);
}

// Beside a person or a sign, the footer offers another button.
bool isUndisturbed(Vec2 feet)
{
    // Area zones are ignored because the angler stands inside them, and so are markers on the
    // player.
    return std::ranges::none_of(physics::overlapCircle(feet, 0.45f), [](const Collider* collider) {
        return collider->node().tryGet<EventObject>() && !isAreaZone(collider)
            && !collider->node().isInside(player().node());
    });
}

// With `spare` to allow for the last step and the fish's own drift.
std::optional<Facing> facingTowards(const Shoal& shoal, Vec2 feet, std::optional<Facing> only, float spare)
{
    // With a spare of 0.15 a fish must be within 1.12 of the landing point and the water open for
    // 0.105 around it. With 0 these are 1.27 and 0.03, and the bank is not checked again, as the
    // walk was planned with it.
    for (const auto& [facing, reach] : castsFromFeet) {
        const auto isNear = [&, point = feet + reach](const Ref<FishControl>& fish) {
            return fish && fish->m_FishActive && glm::distance(fish->node().position(), point) < fishReach - spare
                && (spare == 0 || isShownFrom(feet, fish->m_SpawnerName));
        };
        if (only.value_or(facing) == facing && std::ranges::any_of(shoal, isNear)
            && isOpenWater(feet + reach, 0.03f + spare / 2))
            return facing;
    }
    return std::nullopt;
}

bool goToShoal(Robot& robot, const Shoal& shoal, std::optional<Facing> only = {})
{
    const auto isSpot = [&](Vec2 feet) { return facingTowards(shoal, feet, only, 0.15f) && isUndisturbed(feet); };
    if (shoal.empty() || !goTo(robot, isSpot))
        return false;
    // The fish drifted during the walk, so the direction is worked out again from where the player
    // really stands. None may be left, and then the attempt counts as failed.
    const std::optional<Facing> facing = facingTowards(shoal, player().feet(), only, 0);
    if (facing)
        face(robot, *facing);
    robot.step(2);
    for (int left = Time::stepsIn(0.6f); left > 0 && !robot.canTap("UIManager.OnFishingStart"); --left)
        robot.step(); // the footer may still be sliding back
    return facing && robot.canTap("UIManager.OnFishingStart");
}

// Close enough for the area to change and its fish to show.
void travelToWater(Robot& robot, const std::string& wanted)
{
    std::vector<std::pair<Rect, std::string>> shores;
    for (const FishSpawner* spawner : FishingControl::stageSpawners()) {
        // Locked spawners are left out, and tutorial waters too unless they are asked for by name.
        const bool isOver =
            spawner->m_SpawnLock || (spawner->name().starts_with("Tutorial") && spawner->name() != wanted);
        if (isOver || !offers(*spawner, wanted))
            continue;
        for (const Ref<Node>& pool : spawner->m_SpawnAreaList)
            shores.emplace_back(Rect::around(pool->position(), Vec2(pool->get<CircleCollider>().radius() * 2 + 3.5f)),
                                spawner->name());
    }
    const auto isShore = [&](Vec2 feet) {
        // Being near is not enough: the area at that spot must also show the spawner's fish, which
        // rules out the wrong bank.
        return std::ranges::any_of(
            shores, [&](auto& shore) { return shore.first.contains(feet) && isShownFrom(feet, shore.second); });
    };
    if (!goTo(robot, isShore))
        robot.fail("no water with " + wanted + " could be reached");
    robot.wait(0.6f);
}

bool isTapAwaited()
{
    return fishingCore().m_IsFishing && fishingCore().canCancel();
}

// Seconds until the pointer is at x, on the first pass that leaves time to react.
float timeUntilPointerAt(float x, float before, float now)
{
    constexpr float end = GameConstant::FISHING_GAUGE_SIZE.x / 2, reaction = 0.25f;
    const float speed = 2 * end * ui().m_Fishing->m_Speed, way = now > before ? 1 : -1;
    // The pointer swings between -end and end. With an end of 100, a speed factor of 1 (200 units
    // a second), the pointer at 50 going right and x at 0, straight is -50 and already behind.
    // rebound is 150, by way of the right end, which gives 0.75 seconds. A whole swing, 4 * end,
    // leads to the same point again.
    const float straight = way * (x - now), rebound = 2 * end - way * (now + x);
    for (const float distance : {straight, rebound, straight + 4 * end}) {
        if (distance / speed >= reaction)
            return distance / speed;
    }
    // Reached only if the pointer crosses the gauge in under the reaction time, at a speed factor
    // above 4.
    return (rebound + 4 * end) / speed;
}

} // namespace

FishingControl& fishingCore()
{
    return *gameMain().m_Fishing;
}

bool goToFish(Robot& robot, const std::string& wanted, std::optional<Facing> facing)
{
    // Looks for the wanted fish itself, not for shadows like it, and does not travel to other
    // waters.
    return goToShoal(robot, shownFish(wanted), facing);
}

// True means that a battle is on and waits for a tap. False means that nothing bit and the line is
// in again.
bool cast(Robot& robot)
{
    robot.tap("UIManager.OnFishingStart");
    if (fishingCore().isIdle())
        robot.fail("the cast was refused: no life is left, or the tanks are full");
    // Ends at a bite, when the line comes in by itself, or after five seconds.
    for (int left = Time::stepsIn(5); left > 0 && !isTapAwaited() && !fishingCore().isIdle(); --left)
        robot.step();
    // The battle may have begun without being ready for a tap, so it is waited for here.
    if (fishingCore().m_IsFishing) {
        robot.waitUntil(isTapAwaited, "the battle");
        return true;
    }
    if (!fishingCore().isIdle())
        cancelFishing(robot);
    return false;
}

void cancelFishing(Robot& robot)
{
    robot.waitUntil([&] { return fishingCore().canCancel() && robot.canTap("UIManager.OnFishingCancel"); },
                    "the cancel button");
    // Taps the place and not the name, since a bite at this moment can change what lies under the
    // finger. The battle that follows is then cancelled in turn.
    robot.tapAt(Robot::centreOf(ui().m_Fishing->m_FishingCancelButton->node()));
    if (isTapAwaited() || (fishingCore().m_IsFishing && fishingCore().m_FishTarget)) // one bit under the finger
        return cancelFishing(robot);
    robot.waitUntil([] { return fishingCore().isIdle(); }, "the line to come in");
}

void hookFish(Robot& robot, const std::string& wanted)
{
    // Returns with a wanted fish on the line and its battle open. Life, tank space and ads are
    // seen to on every pass, as wrong fish can use up the first two.
    for (int casts = 0; casts < mostCasts; ++casts) {
        clearAds(robot);
        recoverLife(robot, 0.15f);
        keepAPlace(robot);
        // Travels only when neither the wanted fish nor any it may replace is showing.
        if (!wanted.empty() && shownFish(wanted).empty() && standIns(wanted).empty())
            travelToWater(robot, wanted);
        if (!goToShoal(robot, lookalikes(wanted)) && !goToShoal(robot, standIns(wanted))) {
            steer(robot, {0, 0}, 5); // they roam; the finger on the stick keeps the quiz away
            // A wait costs 11 of the 400 tries, 10 here and one from the loop. If no shoal can
            // ever be reached, the search ends after 37 waits and not 400.
            casts += mostCasts / 40;
        } else if (cast(robot)) {
            const FishControl& fish = *fishingCore().m_FishTarget;
            if (isWanted(wanted, *fish.m_FishParams, fish.m_SpawnerName))
                return;
            // An unknown fish is fought with the default angler. A result has to be closed only
            // after a catch.
            if (isKnownWrong(wanted, *fish.m_FishParams))
                cancelFishing(robot);
            else if (fight(robot) == BattleEnd::Caught)
                closeResult(robot);
        }
    }
    robot.fail(fmt::format("no {} would bite", wanted.empty() ? "fish" : wanted));
}

void tapGaugeAt(Robot& robot, float x, float error)
{
    const UIFishing& screen = *ui().m_Fishing;
    const auto pointer = [&] { return screen.m_Pointer->anchoredPosition().x; };
    robot.waitUntil([&] { return isTapAwaited() && robot.canTap(screen.m_Tap->node()); }, "the battle's button");
    // Next to a turn, two looks do not tell which way it goes.
    robot.waitUntil([&] { return std::abs(pointer()) < 220; }, "the pointer to move");
    // Two looks one step apart show which way the pointer goes, which timeUntilPointerAt needs.
    const float before = pointer();
    robot.step();

    std::mt19937 nerves{uint32_t(Time::frame())}; // not the game's source, whose draws must stay its own
    // The slip is in seconds and at most three times the error: 0.02 gives up to 0.06 either way,
    // and 0 taps exactly on time.
    const float slip = std::clamp(std::normal_distribution<float>()(nerves), -3.0f, 3.0f) * error;
    robot.step(int(std::lround((timeUntilPointerAt(x, before, pointer()) + slip) * Time::stepsPerSecond)));
    robot.tapAt(Robot::centreOf(screen.m_Tap->node()));
    robot.waitUntil([&] { return screen.m_Tap->isInteractable(); }, "the exchange to end");
}

BattleEnd fight(Robot& robot, const Angler& angler)
{
    const UIFishing& screen = *ui().m_Fishing;
    // A battle ends in the same state whether won or lost, so the count of catches tells them
    // apart.
    const int caughtBefore = playerData().GetClear();
    const auto isOffered = [&] { return robot.sees("UIManager.OnRetryCancel"); };
    for (int retries = angler.retries; fishingCore().m_IsFishing;) {
        robot.waitUntil([&] { return isTapAwaited() || isOffered() || !fishingCore().m_IsFishing; }, "the next turn");
        // The count goes down with each offer. With one retry the first offer is taken, and at the
        // second the count is 0, so it is declined.
        if (isOffered() && retries-- > 0) {
            robot.tap("UIManager.OnRetryFishing");
            watchVideo(robot);
            robot.waitUntil(isTapAwaited, "the battle to go on");
        } else if (isOffered()) {
            robot.tap("UIManager.OnRetryCancel");
            robot.waitUntil([] { return !fishingCore().m_IsFishing; }, "the fish to escape");
        } else if (isTapAwaited()) {
            // The battle wants a tap but its button is blocked, so the caller gets it back
            // unfinished.
            if (!screen.m_Tap->isInteractable())
                return BattleEnd::Interrupted;
            // Aims at the line while it is shown and otherwise at 0, the middle of the gauge.
            const bool atLine = angler.aimsAtLine && screen.m_ExceLine->isShown();
            tapGaugeAt(robot, atLine ? screen.m_ExceLine->localPosition().x : 0, angler.error);
        }
    }
    return playerData().GetClear() > caughtBefore ? BattleEnd::Caught : BattleEnd::Lost;
}

void closeResult(Robot& robot)
{
    robot.waitUntil([] { return fishingCore().canCloseResult(); }, "the result");
    robot.wait(lookAtCatch);
    // A level-up has a pop of its own, which must be closed before the result can be.
    if (ui().m_Result->m_LevelUp->isShown()) {
        robot.wait(lookAtLevelUp);
        robot.tap("UIResult.CloseLevelUp");
    }
    robot.tap("UIManager.OnFishingResultClose");
    robot.waitUntil([] { return fishingCore().isIdle(); }, "the result to close");
}

std::string catchFish(Robot& robot, const std::string& wanted, const Angler& angler)
{
    for (int battles = 0; battles < mostBattles; ++battles) {
        // Half the life will do for the first battle. After a lost one the robot rests unless the
        // gauge is full.
        recoverLife(robot, battles == 0 ? 0.5f : 1);
        hookFish(robot, wanted);
        const BattleEnd end = fight(robot, angler);
        if (end == BattleEnd::Interrupted)
            robot.fail("the battle was interrupted");
        if (end == BattleEnd::Caught) {
            if (ui().m_Result->node().isShown()) // the last boss has none
                closeResult(robot);
            return fishingCore().m_FishTargetName;
        }
    }
    robot.fail(fmt::format("{} is too strong at level {}", fishingCore().m_FishTargetName, playerData().GetLv()));
}

void recoverLife(Robot& robot, float share)
{
    // The share is compared with the gauge's value, where 1 is full. One break is taken at most,
    // and none when there is enough life.
    if (ui().m_Footer->m_LifeGauge->value() < share)
        takeABreak(robot, TimeSpan::fromMinutes(10));
}
