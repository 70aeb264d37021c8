// The "@" words of a line. The text is read once, so nothing that is put in, such as the player's name, is scanned.
#include "base/Clock.h"
#include "base/Number.h"
#include "data/GameConstant.h"
#include "data/GameUtils.h"
#include "data/player/PlayerData.h"
#include "game/events/TextControl.h"
#include "game/events/UIText.h"
#include "game/events/Verbs.h"
#include "game/stage/GameMain.h"

using namespace scene;

namespace {

// firstWord tries this table before the other one, and "@Coin02" and "@Dia02" depend on that:
// "@Coin" would match first and leave "02" standing in the text.
constexpr std::pair<std::string_view, const char*> blueWords[]{
    {"@Umi", "ウミ"},        {"@Shio", "シオ"},       {"@Tetra", "テトラ"},  {"@Pod", "ポッド"},
    {"@Maid", "メイドさん"}, {"@BuildA", "建築士"},   {"@BuildB", "建築士"}, {"@Fugu", "フグおじ"},
    {"@Master", "釣り名人"}, {"@Neon", "ネオンくん"}, {"@Way", "パリピ屋"},  {"@Tori", "チキ男"},
    {"@Pig", "ピグ"},        {"@Cow", "ミル坊"},      {"@Coin02", "コイン"}, {"@Dia02", "ダイヤ"}};

std::string blue(std::string_view word)
{
    return fmt::format("<color=#0874B7>{}</color>", word);
}

std::string itemName(std::string_view id)
{
    const auto item = itemData().GetItemParam(id);
    return item ? item->m_Name : "";
}

// The box is looked for on the parent of the talk's target. Null means that there is no target or
// that its parent has no EventObject.
const EventObject* openedBox()
{
    const Ref<Node> target = gameMain().m_TextTarget;
    return target ? target->parent()->tryGet<EventObject>() : nullptr;
}

// Without a box this is empty and not "0", so "@Coin" then reads just "コイン".
std::string boxCount()
{
    return openedBox() ? number::toText(GameUtils::GetBoxEventCount(openedBox()->m_Value)) : "";
}

std::string questTarget()
{
    const Ref<EventObject> giver = conversation().m_TextEvent;
    const auto quest = giver ? playerData().GetPlayerQuestStateCharaID(giver->m_ID) : nullptr;
    if (!quest)
        return "";
    // The wanted id may be a fish or an item. Fish are searched first, and an id that is not a
    // fish is taken for an item.
    const std::string& wanted = quest->m_Value.at(0);
    const auto fish = findRecord(fishData().m_FishParams, wanted);
    return blue(fish ? fish->m_Name : itemName(wanted));
}

std::string daysPlayed()
{
    const auto start = DateTime::tryParse(playerData().GetStartDate());
    // The cast drops the part of a day, so 47 hours count as 1. A start date that cannot be read
    // counts as 0 days.
    return number::toText(start ? int((DateTime::now() - *start).totalDays()) : 0);
}

std::string accessoriesOwned()
{
    Strings flags = playerData().GetEventFlags("Accessory");
    // This flag is not an accessory and would raise the count by one.
    std::erase(flags, "LimitAccessoryShop");
    return number::toText(flags.size());
}

// The text is a plain function, called only when its word turns up in a line, so the table can be
// constant while the values are current.
struct Value {
    std::string_view word;
    std::string (*text)();
};

constexpr Value values[]{
    {"@Player", [] { return blue(playerData().GetPlayerName()); }},
    {"@Common", [] { return conversation().m_ReplaceText; }},
    {"@Coin", [] { return boxCount() + "コイン"; }},
    {"@Dia", [] { return boxCount() + "ダイヤ"; }},
    {"@Item", [] { return openedBox() ? itemName(GameUtils::GetBoxEventItem(openedBox()->m_Value)) : ""; }},
    {"@Count", boxCount},
    {"@Milk", [] { return gameMain().m_Milk->m_Name; }},
    {"@Egg", [] { return gameMain().m_Egg->m_Name; }},
    {"@Quest", questTarget},
    {"@PlayTime", daysPlayed},
    {"@FishingCount", [] { return number::toText(playerData().GetFishing()); }},
    {"@FaildCount", [] { return number::toText(playerData().GetFishing() - playerData().GetClear()); }},
    {"@FishCount", [] { return number::toText(playerData().CheckFishRegCount()); }},
    {"@RandomItem", [] { return itemName(window().m_ReplaceRandomItem); }},
    {"@AccMax", [] { return number::toText(GameConstant::ACC_MAX_COUNT); }},
    {"@AccNow", accessoriesOwned},
};

// The placeholder that the text starts with and what it stands for; else its first byte, which stands for itself.
std::pair<std::string_view, std::string> firstWord(std::string_view text, bool namesItem)
{
    if (text.starts_with('@')) {
        for (const auto& [word, name] : blueWords) {
            if (text.starts_with(word))
                return {word, blue(name)};
        }
        for (const Value& value : values) {
            // "@Count" means something only in a line that also has "@Item"; elsewhere it stays in
            // the text as written.
            if (text.starts_with(value.word) && (namesItem || value.word != "@Count"))
                return {value.word, value.text()};
        }
    }
    // Going byte by byte does not harm the Japanese text: the bytes of a UTF-8 character are
    // copied in turn, and none of them can equal "@". The text must not be empty, which the loop
    // in resolvePlaceholders sees to.
    return {text.substr(0, 1), std::string(1, text.front())};
}

} // namespace

std::string UIText::resolvePlaceholders(std::string_view source, bool* usedReplaceText)
{
    // This is asked of the whole line before the loop shortens it, because "@Item" may stand
    // before or after "@Count".
    const bool namesItem = text::contains(source, "@Item");
    std::string result;
    while (!source.empty()) {
        const auto [word, meaning] = firstWord(source, namesItem);
        // "@Coin" and "@Dia" count as a use too, although their number comes from the box.
        // "@Coin02" does not, as the word found is then the longer one.
        if (usedReplaceText && (word == "@Common" || word == "@Coin" || word == "@Dia"))
            *usedReplaceText = true;
        result += meaning;
        // At least one byte goes each time, so the loop ends. From "@Coin!" with 50 in the box,
        // "50コイン" is added, five bytes go, and "!" is left for the next round.
        source.remove_prefix(word.size());
    }
    return result;
}

std::string UIText::ReplaceText(const std::string& source)
{
    bool usedReplaceText = false;
    std::string result = resolvePlaceholders(source, &usedReplaceText);
    // The text is cleared only after it has been put in, so a later line does not show it again.
    if (usedReplaceText)
        conversation().m_ReplaceText.clear();
    // The test is on the source, since "@Item" is gone from the result. Each call gives the item
    // again, so a line must be resolved here once per showing.
    if (const EventObject* box = text::contains(source, "@Item") ? openedBox() : nullptr)
        give(GameUtils::GetBoxEventItem(box->m_Value), GameUtils::GetBoxEventCount(box->m_Value));
    return result;
}
