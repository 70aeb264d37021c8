/*
 * Draws the quest board, the detail of one quest and the reward question. Wording comes from a
 * QuestParam and the particulars from a list of texts indexed by QuestValue; targetOf() turns type
 * and particulars into a name, place, level and icon. Rows sit in m_QuestObjectList, where an
 * empty entry is a free slot and the index decides the height on the board. Opening the board and
 * deleting rows are routines, since they wait for some time or a frame.
 */
#include "game/economy/UIQuest.h"

#include "base/Number.h"
#include "data/master/AreaData.h"
#include "data/player/PlayerData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Slider.h"
#include "game/Hubs.h"
#include "game/economy/Display.h"
#include "game/economy/QuestRules.h"
#include "game/economy/UIQuestListObject.h"
#include "game/events/EventObject.h"
#include "game/stage/GameMain.h"

namespace {

using Type = QuestData::QuestType;
using Value = QuestData::QuestValue;

constexpr auto RowClip = "UI_MissionShow";
constexpr float RowPitch = 160;

// Searched from the top for the first key that occurs in the item's id, so a longer key has to
// stand before a shorter one it contains. An id with "Bait" in it gives つりショップ,宝箱.
constexpr std::pair<std::string_view, std::string_view> itemSources[]{
    {"Onigiri", "つり食堂,宝箱"},  {"Drink", "つり食堂,自販機,宝箱"},
    {"Bait", "つりショップ,宝箱"}, {"Sprinkle", "つりショップ,宝箱"},
    {"Eat01", "うずかぜ村,宝箱"},  {"Eat03", "もーもー牧場,宝箱"},
    {"Eat08", "畑,宝箱"},          {"Eat09", "畑,宝箱"},
};

// The fish or item that a quest asks for.
struct Target {
    std::string name, place;
    int level = 0;
    Template icon;
};

Target targetOf(Type type, const Strings& values)
{
    const std::string& id = values.at(Value::Target);
    // All types but DeliItem name a fish, None included, so the id has to exist in the table that
    // fits the type.
    if (type != Type::DeliItem) {
        const FishData::FishParam& fish = *fishData().GetFishParam(id);
        const Shared<AreaData::AreaParam> group = AreaData::m_Instance->GetAreaFish(id);
        return {fish.m_Name, group ? display::placeOfGroup(group->m_ID) : "", fish.m_Lv, fish.m_Icon};
    }
    const ItemData::ItemParam& item = *itemData().GetItemParam(id);
    const auto source = std::ranges::find_if(itemSources, [&](const auto& s) { return text::contains(id, s.first); });
    return {item.m_Name, source == std::end(itemSources) ? "" : std::string(source->second),
            quest::itemLevel(number::toInt(values.at(Value::Amount))), item.m_Icon};
}

// The name goes in first, then the amount: "@1 x @Count" with the name Aji and the amount 3
// becomes "Aji x 3".
std::string fillIn(const std::string& wording, const Target& target, const Strings& values)
{
    return text::replace(text::replace(wording, "@1", target.name), "@Count", values.at(Value::Amount));
}

} // namespace

void UIQuest::declare(Fields& fields)
{
    FIELD(m_Quest);
    FIELD(m_Select);
    FIELD(m_Frame);
    FIELD(m_QuestObject);
    FIELD(m_Reset);
    FIELD(m_CloseButton);
    FIELD(m_CheckReset);
    FIELD(m_Detail);
    FIELD(m_Target);
    FIELD(m_RewordIcon);
    FIELD(m_DetailEnterButton);
    FIELD(m_CoinIcon);
    FIELD(m_DiaIcon);
    FIELD(m_Icon);
    FIELD(m_LevelLabel);
    FIELD(m_TitleLabel);
    FIELD(m_CharaNameLabel);
    FIELD(m_PurposeLabel);
    FIELD(m_HelpLabel);
    FIELD(m_AreaTitleLabel);
    FIELD(m_AreaLabel);
    FIELD(m_ItemNameLabel);
    FIELD(m_MoneyLabel);
    FIELD(m_Reword);
    FIELD(m_ItemIcon);
    FIELD(m_EffectHelpLabel);
    FIELD(m_Effect01Label);
    FIELD(m_ItemCountLabel);
}

void UIQuest::onCreated()
{
    // Keeps the wording with its "@1" before ShowRewordPop first overwrites the label; otherwise a
    // second pop would find no blank to fill.
    m_RewordBaseText = m_EffectHelpLabel->text();
}

Routine UIQuest::ShowQuest(bool _Animation)
{
    m_Quest->show();
    m_Select->show();
    if (_Animation)
        m_Quest->get<ClipPlayer>().restart();
    m_ButtonLock = true;
    for (int slot = 0; slot < RowCount; ++slot) {
        if (m_QuestObjectList[slot])
            ShowAnimation(slot);
    }
    co_await seconds(0.6f);
    m_ButtonLock = false;
}

void UIQuest::CloseQuest()
{
    // ShowQuest does not hide the detail or the reward pane, so one left visible here would come
    // back with the board next time.
    for (const Ref<Node>& part : {m_Select, m_Detail, m_Reword})
        part->hide();
    m_Quest->get<ClipPlayer>().stop();
    m_Quest->hide();
}

// True makes the buttons usable, the reverse of what the name suggests, and m_ButtonLock is not
// touched. On false the close button is hidden, while the reset button only turns transparent and
// stops reacting.
void UIQuest::ButtonLock(bool _Usable)
{
    m_CloseButton->setShown(_Usable);
    m_Reset->get<Button>().setInteractable(_Usable);
    m_Reset->get<OpacityGroup>().setAlpha(_Usable ? 1 : 0);
    for (const Ref<UIQuestListObject>& row : m_QuestObjectList) {
        if (!row)
            continue;
        for (const Ref<Button>& button : {row->m_EnterButton, row->m_DetailButton, row->m_GetButton})
            button->setInteractable(_Usable);
    }
}

void UIQuest::CreateQuestObject(const std::string& _GUID, const QuestData::QuestParam& _Quest, const Strings& _Value,
                                SpriteRef _Face, bool _Animation)
{
    // The first free slot, so a new quest fills the gap that a deleted one left. A quest that
    // already has a row, or a full board, changes nothing.
    const auto slot = std::find(m_QuestObjectList.begin(), m_QuestObjectList.end(), Ref<UIQuestListObject>());
    if (GetQuestListObject(_GUID) || slot == m_QuestObjectList.end())
        return;
    UIQuestListObject& row = m_QuestObject.with("quest", _GUID).instantiate(m_Frame.get()).get<UIQuestListObject>();
    *slot = row;

    const Target target = targetOf(_Quest.m_Type, _Value);
    row.m_Icon->setSprite(std::move(_Face));
    row.m_Title->setText(fillIn(_Quest.m_Title, target, _Value));
    row.m_Level->setText(fmt::format("Lv.{}", target.level));
    row.m_Purpose->setText(SetPurpose(_Quest.m_Type, _Value));
    // For a size quest the amount is a length, and one fish is enough: 30 cm still reads 0/1,
    // where a delivery of 30 reads 0/30.
    row.m_QuestCount->setText("0/" + (quest::isBySize(_Quest.m_Type) ? "1" : _Value.at(Value::Amount)));
    row.m_RewordIcon->setSprite(itemData().GetItemParam(_Value.at(Value::Reward))->m_Sprite);
    // Without the animation the row is not given its height either; ShowQuest does both when the
    // board next opens.
    if (_Animation)
        ShowAnimation(int(slot - m_QuestObjectList.begin()));
}

void UIQuest::ShowAnimation(int slot)
{
    const UIQuestListObject& row = *m_QuestObjectList.at(slot);
    // Slot 0 lies at 160, slot 1 at 0 and slot 2 at -160, which centres the three rows around
    // zero.
    row.node().setLocalY(RowPitch * float(1 - slot));
    row.m_Base->playForward(RowClip);
}

// The id is taken by value because a reference could dangle once the routine is suspended.
Routine UIQuest::DeleteQuestObject(std::string _GUID)
{
    const Ref<UIQuestListObject> row = GetQuestListObject(_GUID);
    if (row) {
        row->m_Base->playBackward(RowClip);
        // Frees the slot at once, so another quest can move in while the old row still plays out.
        // The wait below runs even when no row was found.
        std::replace(m_QuestObjectList.begin(), m_QuestObjectList.end(), row, Ref<UIQuestListObject>());
    }
    co_await seconds(0.5f);
    if (row)
        row->node().destroy();
}

Routine UIQuest::DeleteAllQuestObject()
{
    m_Frame->destroyChildren();
    m_QuestObjectList = {};
    co_await nextFrame();
}

Ref<UIQuestListObject> UIQuest::GetQuestListObject(std::string_view _GUID) const
{
    for (const Ref<UIQuestListObject>& row : m_QuestObjectList) {
        if (row && row->name() == _GUID)
            return row;
    }
    return nullptr;
}

void UIQuest::ChangeQuestGauge(const std::string& _GUID)
{
    if (const Ref<UIQuestListObject> row = GetQuestListObject(_GUID))
        row->showOnly(*row->m_QuestGauge);
}

void UIQuest::ChangeQuestGet(const std::string& _GUID)
{
    if (const Ref<UIQuestListObject> row = GetQuestListObject(_GUID))
        row->showOnly(*row->m_GetButton);
}

void UIQuest::SetFishListObjectGauge(const std::string& _GUID, int _Max, int _Now)
{
    if (const Ref<UIQuestListObject> row = GetQuestListObject(_GUID)) {
        // Whole-number division would give 0 until the goal is reached; as floats, 2 of 5 fills
        // 0.4. _Max has to be above zero.
        row->m_QuestGauge->setValue(float(_Now) / float(_Max));
        row->m_QuestCount->setText(fmt::format("{}/{}", _Now, _Max));
    }
}

std::string UIQuest::SetPurpose(Type _Type, const Strings& _Value)
{
    const std::string name = fmt::format("<color=#1899d6>{}</color>", targetOf(_Type, _Value).name);
    const std::string& amount = _Value.at(Value::Amount);
    switch (_Type) {
    case Type::DeliItem: return name + "を「" + amount + " 個」渡す";
    case Type::Deli: return name + "を「" + amount + " 匹」渡す";
    // SizeMin sets an upper limit and SizeMax a lower one: with an amount of 30 they ask for at
    // most and at least 30 cm.
    case Type::SizeMin: return amount + "cm以下の" + name + "を渡す";
    case Type::SizeMax: return amount + "cm以上の" + name + "を渡す";
    case Type::Skill: return name + "を連続で「" + amount + " 匹」釣る";
    case Type::None: break;
    }
    return {};
}

void UIQuest::SetQuestDetail(const std::string& _GUID, const QuestData::QuestParam& _Quest, const Strings& _Value)
{
    const Target target = targetOf(_Quest.m_Type, _Value);
    m_TitleLabel->node().setName(_GUID); // the accept button hands this node to its handler
    m_TitleLabel->setText(fillIn(_Quest.m_Title, target, _Value));
    m_LevelLabel->setText(fmt::format("Lv.{}", target.level));
    m_HelpLabel->setText(fillIn(_Quest.m_Text, target, _Value));
    m_PurposeLabel->setText(SetPurpose(_Quest.m_Type, _Value));
    display::putIcon(*m_Target, target.icon);
    m_AreaTitleLabel->setText(_Quest.m_Type == Type::DeliItem ? "入手場所" : "おすすめエリア");
    m_AreaLabel->setText(target.place);

    // The giver comes from the player's own record of the quest, so the quest has to be there and
    // its character has to be found by gameMain().
    const Node& giver = *gameMain().GetCharaObject(playerData().GetPlayerQuestState(_GUID)->m_CharaID);
    m_Icon->setSprite(display::portraitOf(giver));
    m_CharaNameLabel->setText(giver.get<EventObject>("Chara/Event").m_EventName);
    showReward(_Value);
}

void UIQuest::showReward(const Strings& values)
{
    const ItemData::ItemParam& reward = *itemData().GetItemParam(values.at(Value::Reward));
    m_CoinIcon->setShown(reward.m_ID == "Money");
    m_DiaIcon->setShown(reward.m_ID == "Dia");
    const bool counted = m_CoinIcon->isShown() || m_DiaIcon->isShown();
    m_MoneyLabel->node().setShown(counted);
    m_MoneyLabel->setText(number::grouped(number::toInt(values.at(Value::RewardAmount))));
    m_ItemNameLabel->node().setShown(!counted);
    m_ItemNameLabel->setText(reward.m_Name);
    display::putIcon(*m_RewordIcon, reward.m_Icon);
}

void UIQuest::ShowRewordPop(const std::string& _ItemID)
{
    const ItemData::ItemParam& item = *itemData().GetItemParam(_ItemID);
    m_Reword->show();
    display::putIcon(*m_ItemIcon, item.m_Icon);
    m_EffectHelpLabel->setText(text::replace(m_RewordBaseText, "@1", item.m_Name));
    m_Effect01Label->setText(item.m_Text);
    m_ItemCountLabel->setText("x1");
}

void UIQuest::CloseRewordPop()
{
    m_Reword->hide();
}
