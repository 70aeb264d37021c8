/*
 * Rebuilds the boat story's surroundings from the saved flags, and holds the helpers that the
 * scenes share. Init lays out the parts, then the current errand, then the passages in ascending
 * order, then the sign, so that later settings can replace earlier ones. The scenes make the same
 * changes live when they move a flag on; a change to one side usually needs its match on the
 * other. The constructor registers the stems of the four boats together with those of the
 * passages.
 */
#include "game/story/BoatEvent.h"

#include "engine/physics/Collider.h"
#include "game/events/Verbs.h"
#include "game/story/BoatStage.h"

using namespace scene;

namespace {

constexpr BoatStage firstBoat{1};

// While a part lies in its heap, it is the part that the player examines.
void layOutParts()
{
    static constexpr std::pair<std::string_view, std::string_view> heaps[]{
        {"Parts01", "Scrap01"}, {"Parts02", "Boat10"},  {"Parts04", "Board10"}, {"Parts06", "Scrap02"},
        {"Parts05", "Gomi01"},  {"Parts10", "Stone01"}, {"Parts13", "Scrap03"}};
    for (const auto& [part, heap] : heaps) {
        if (hasFlag(fmt::format("Get{}", part)))
            continue;
        // Without the flag GetParts04, for example, Parts04 is shown and the collider of Board10
        // is off, so the heap does not get in the way of the part.
        showProp(part);
        prop(heap).get<Collider>("Collision").setEnabled(false);
    }
}

void arrangeErrand()
{
    if (hasFlag(firstBoat.called())) {
        BoatEvent::callToWorkshop();
        showProp("BoatEvent001MarkerIcon");
        guideTo("BoatEvent001Marker");
        return restoreGoal("ボート工房に行ってみよう！");
    }
    if (hasFlag(firstBoat.gathering())) {
        BoatEvent::callToWorkshop();
        BoatEvent::markFirstParts();
        return restoreGoal("船のパーツを見つけよう");
    }
    // Boat 1 was dealt with above because it has goals and marks of its own. The first later boat
    // that is called for or being gathered ends the search.
    for (BoatStage stage{2}; stage.number <= BoatStage::count; ++stage.number) {
        if (hasFlag(stage.called()))
            setTalk("Tetra01", stage.talks().call);
        if (hasAnyFlag({stage.called(), stage.gathering()}))
            return BoatEvent::callToWorkshop();
    }
}

void arrangePassage(BoatStage stage)
{
    if (stage.isBuilt())
        showBlocks(stage.farBlock(), false);
    if (hasFlag(stage.complete()))
        showBlocks(stage.nearBlock(), false);
    // Launched but not yet complete: the boat is waiting for its crossing. This is the state that
    // launch leaves behind, including the talk set by clearBench.
    if (stage.number > 1 && hasFlag(stage.launched())) {
        mapIcon(stage.passageIcon());
        BoatEvent::buildersWait(true);
        setTalk("Tetra01b", stage.talks().built);
    }
}

} // namespace

BoatEvent::BoatEvent() : EventScript(allStems()) {}

Stems BoatEvent::allStems()
{
    Stems stems{STEM(BoatEvent001), STEM(BoatEvent002), STEM(BoatEvent003), STEM(BoatEvent004)};
    std::ranges::move(passageStems(), std::back_inserter(stems));
    return stems;
}

void BoatEvent::Init()
{
    layOutParts();
    arrangeErrand();
    if (!firstBoat.isBuilt()) {
        show("Architect01a");
        shutShop("ZovraShop_02", true);
    }
    for (int number = 1; number <= BoatStage::count; ++number)
        arrangePassage({number});
    showSign();
    // launchFirstBoat adds this flag. It is looked at last, so these talks replace any that the
    // steps above gave to the same two actors.
    if (hasFlag("BossEvent001-1")) {
        buildersWait(true);
        setTalk("Pod01", 2);
        setTalk("Tetra01", 8);
    }
}

void BoatEvent::buildersWait(bool waiting)
{
    for (const auto& [working, resting] : {std::pair{"Tetra01", "Tetra01b"}, {"Pod01", "Pod01c"}}) {
        actor(working).setShown(!waiting);
        actor(resting).setShown(waiting);
    }
}

void BoatEvent::callToWorkshop()
{
    mapIcon("BoatEvent001");
    icon("Tetra01", Icon::Event);
    prop("WorkBenchi").child("Boat00").show();
}

void BoatEvent::markFirstParts()
{
    char mark = 'a';
    for (const std::string& part : firstBoat.parts()) {
        if (!hasFlag("Get" + part))
            targetIcon(firstBoat.stem() + mark);
        // The letter moves on for found parts as well, so each part keeps its own. With Parts01
        // found, Parts02 and Parts04 still get b and c, the letters that findFirstPart removes.
        ++mark;
    }
}

int BoatEvent::newestBoat()
{
    int newest = BoatStage::count;
    // Counts down from the last boat: with boats 1 and 2 built, 4 and 3 are passed over and the
    // answer is 2.
    while (newest > 0 && !BoatStage{newest}.isBuilt())
        --newest;
    return newest;
}

void BoatEvent::showSign()
{
    // Number 0 stands for the sign before BoatNeon001 is set, whichever boat is the newest.
    if (const int newest = newestBoat(); newest > 0)
        show(BoatStage{hasFlag("BoatNeon001") ? newest : 0}.sign());
}
