// The small events inside the townspeople's talks: a question, a gift, a change in what they say next time.
#include "base/Random.h"
#include "data/master/CapsuleData.h"
#include "data/player/PlayerData.h"
#include "game/events/EventControl.h"
#include "game/events/TextControl.h"
#include "game/events/TollRoad.h"
#include "game/events/UIText.h"
#include "game/events/Verbs.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIPop.h"

using namespace scene;

namespace {

// Having asked, the speaker has nothing new to draw attention to.
void askOnce(const std::string& first, const std::string& second = {})
{
    // The question is asked even when nobody is recorded as the speaker; there is just no marker
    // to change.
    if (EventObject* asker = conversation().m_TextEvent.get()) {
        // EventObject::onEnabled looks at this flag too: once it is set, the speaker's automatic
        // comments no longer start there.
        asker->m_CheckEvent = true;
        asker->ChangeIcon(Icon::None);
    }
    ask(first, second);
}

// The labels are refreshed after the item is given, so that a gift of diamonds shows at once.
void gift(const std::string& item, int count = 1)
{
    playSound("itemget");
    give(item, count);
    gameManager().refreshMoneyLabels();
}

// Not a coroutine itself: the choice is closed during the call, before the caller gets the reply
// to wait for.
Routine replyWith(std::string who, int number)
{
    closeChoice();
    return talk(std::move(who), number, true);
}

Routine architectReviewsBook()
{
    constexpr int milestones[]{50, 100, 150, 250, 301};
    const int species = playerData().CheckFishRegCount();
    const auto passed = std::ranges::count_if(milestones, [&](int milestone) { return species > milestone; });
    return talk("Architect04", 2 + int(passed), true);
}

Routine butlerPicksGift()
{
    constexpr float commonTier = 50;
    const auto prizes = CapsuleData::m_Instance->GetCapsuleParam("CapsuleAccessory14")->GetCapsuleParam(commonTier);
    // The draw is made once and stored, then given from there, so the window and the player's bag
    // hold the same item.
    window().m_ReplaceRandomItem = "Accessory" + Random::GetAtRandom(prizes).m_ItemID;
    gift(window().m_ReplaceRandomItem);
    return talk("Butler01", 2, true);
}

Routine penguinBegs()
{
    // Without a single Fish245 there is nothing to offer, so he just speaks; otherwise the player
    // chooses, and "Pen01b" picks that same fish.
    if (playerData().GetAquaFishList("Fish245").empty())
        co_await say("Pen03");
    else
        ask("あげる", "あげない");
}

void add(Steps& steps, const Steps& more)
{
    steps.insert(steps.end(), more.begin(), more.end());
}

// Someone who shows off a find, and parts with ten diamonds.
Steps showOff(const std::string& number)
{
    // "017" gives the steps "NPC017a" to "NPC017c" and the speaker "Mob017". The last step
    // captures the number by value, because it runs long after this function has returned.
    const std::string id = "NPC" + number;
    return {{id + "a", [] { askOnce("見たい！", "うん"); }}, {id + "b", answered}, {id + "c", [number] {
                                                                                        gift("Dia", 10);
                                                                                        setTalk("Mob" + number, 3);
                                                                                    }}};
}

Steps farmAnimal(const std::string& animal, const char* first, const char* second,
                 Shared<ItemData::ItemParam> GameMain::*produce)
{
    const std::string id = animal + "001", who = animal + "01";
    return {{id + "a", [=] { askOnce(first, second); }},
            {id + "b", [=] { return replyWith(who, 2); }},
            {id + "c", [=] { return replyWith(who, 3); }},
            {id + "d", [=] {
                 // The member pointer is followed when the step runs, not when the table is built,
                 // so the stage need not exist until then.
                 gift((gameMain().*produce)->m_ID);
                 setTalk(who, 4);
             }}};
}

Steps tollKeeper(int keeper)
{
    // Keeper 1 gets "Way01a" to "Way01c": the offer, the refusal that changes his next talk, and
    // the payment.
    const std::string id = fmt::format("Way{:02}", keeper);
    return {{id + "a", [] { ask("買うウェイ", "やめウェイ"); }},
            {id + "b", [=] { setTalk(TollRoad::keeperId(keeper), TollRoad::asksAgain); }},
            {id + "c", [=] { return TollRoad::pay(keeper); }}};
}

// The child offers money or diamonds. Steps b and c each pay out one of them, refresh the labels
// and reply with a line of their own; d ends the event whose flag rewardTidiness sets.
Steps shrineChild()
{
    return {{"Youjo01a", [] { ask("お金", "ダイヤ"); }},
            {"Youjo01b",
             [] {
                 playerData().AddMoney(30000);
                 gameManager().refreshMoneyLabels();
                 return replyWith("Youjo01", 2);
             }},
            {"Youjo01c",
             [] {
                 give("Dia", 30);
                 gameManager().refreshMoneyLabels();
                 return replyWith("Youjo01", 3);
             }},
            {"Youjo01d", [] {
                 setTalk("Youjo01", 4);
                 advanceFlag("InariYoujoEvent001", "InariYoujoEventComplete");
             }}};
}

Steps hungryPenguin()
{
    return {{"Pen01a", penguinBegs},
            {"Pen01b", [] { pickFish("Fish245", 1); }},
            {"Pen01c", [] { return answeredWithText("Pen03"); }},
            {"Pen01d",
             [] {
                 playerData().SetFishState("Fish804", 130);
                 return say("Pen02");
             },
             Fired::ByGame}};
}

// Builds the whole table of steps. The lambdas just hold what to do, so building it touches
// neither the game nor the player's data. Step ids must be unique across the fixed rows and the
// helpers' rows.
Steps allMiniEvents()
{
    Steps steps{
        {"NPC118a", [] { askOnce("わかんね"); }},
        {"NPC118b", answered},
        {"NPC118c", [] { setTalk("Mob118", 1); }},
        {"NPC089a", [] { setTalk("Mob089", 2); }},
        {"NPC117a", [] { askOnce("釣りの方が\n好き", "虫取り\n大好き"); }},
        {"NPC117b", [] { setTalk("Mob117", 1); }},
        {"NPC117c", [] { setTalk("Mob117", 4); }},
        {"NPC023a", [] { ask("ウエ～イ！！！", "？？？"); }},
        {"NPC023b", [] { setTalk("Mob023", 1); }},
        {"NPC023c", [] { ask("ウエ～イ！！！", "？？？"); }},
        {"NPC023d", [] { setTalk("Mob023a", 1); }},
        {"Architect04#", architectReviewsBook},
        {"Architect04z", [] { setTalk("Architect04", 1); }},
        {"Breeder01c", [] { ask("おねがいします！", "別のがいい！"); }},
        {"Breeder01d1",
         [] {
             // Both of the breeder's endings move the talk to 11; this one also brings up the
             // ending window.
             popups().EndingPop(true);
             setTalk("Breeder01", 11);
         }},
        {"Breeder01d2", [] { setTalk("Breeder01", 11); }},
        {"Butler01a", butlerPicksGift},
        {"Butler01b", [] { setTalk("Butler01", 3); }},
        {"Kurofuku05c", [] { ask("え、誰？", "人違いです"); }},
        {"Kurofuku05d", [] { ask("しらなーい", "見てない"); }},
        {"Onigiri01",
         [] {
             setTalk("Onigiri01", 3);
             addFlag("OnigiriGet");
         }},
        {"FancyAcc01a",
         [] {
             playerData().CheckAllAquaAccEventReg();
             playerData().CheckAllItemAccEventReg();
         }},
    };
    for (const char* number : {"017", "066", "110"})
        add(steps, showOff(number));
    add(steps, farmAnimal("Chicken", "あ、はい", "コケコッコー", &GameMain::m_Egg));
    add(steps, farmAnimal("Cow", "はい", "べつに…", &GameMain::m_Milk));
    add(steps, shrineChild());
    add(steps, hungryPenguin());
    // Keepers are numbered from 1, and the last number is included.
    for (int keeper = 1; keeper <= TollRoad::keepers; ++keeper)
        add(steps, tollKeeper(keeper));
    return steps;
}

} // namespace

const Stem& EventControl::miniEvents()
{
    // Built on the first call and kept until the program ends, so the returned reference and the
    // steps found in it stay valid while a step is running.
    static const Stem stem{"NPCEvent001-", allMiniEvents()};
    return stem;
}

// The name is taken by value: a coroutine keeps its own copy, where a reference could dangle once
// it is suspended.
Routine EventControl::NPCEvent001(std::string _EventName)
{
    // Recorded before the search, so it changes even when no step has that name.
    m_NowEvent = _EventName;
    if (const Step* step = miniEvents().find(_EventName))
        co_await step->run();
}
