// The quest board: three rows, one quest's detail, and the questions before a timed reward and before a reset.
// It draws what QuestControl tells it. A row is named after its quest's id.
#pragma once

#include "engine/render/SpriteRef.h"
#include "engine/scene/Template.h"
#include "game/economy/QuestData.h"

#include <array>

class Image;
class Label;
class UIQuestListObject;

class UIQuest : public Component {
public:
    static constexpr int RowCount = 3;

    Ref<Node> m_Quest, m_Select, m_Frame;
    Template m_QuestObject;
    Ref<Node> m_Reset, m_CloseButton, m_CheckReset;
    std::array<Ref<UIQuestListObject>, RowCount> m_QuestObjectList;
    bool m_ButtonLock = false; // while the board opens

    Ref<Node> m_Detail, m_Target, m_RewordIcon, m_DetailEnterButton, m_CoinIcon, m_DiaIcon;
    Ref<Image> m_Icon;
    Ref<Label> m_LevelLabel, m_TitleLabel, m_CharaNameLabel, m_PurposeLabel, m_HelpLabel;
    Ref<Label> m_AreaTitleLabel, m_AreaLabel, m_ItemNameLabel, m_MoneyLabel;

    Ref<Node> m_Reword, m_ItemIcon;
    Ref<Label> m_EffectHelpLabel, m_Effect01Label, m_ItemCountLabel;

    Routine ShowQuest(bool _Animation);
    void CloseQuest();
    void ButtonLock(bool _Usable);

    void CreateQuestObject(const std::string& _GUID, const QuestData::QuestParam& _Quest, const Strings& _Value,
                           SpriteRef _Face, bool _Animation);
    Routine DeleteQuestObject(std::string _GUID);
    Routine DeleteAllQuestObject();
    Ref<UIQuestListObject> GetQuestListObject(std::string_view _GUID) const;
    // These three do nothing for a quest without a row.
    void ChangeQuestGauge(const std::string& _GUID);
    void ChangeQuestGet(const std::string& _GUID);
    void SetFishListObjectGauge(const std::string& _GUID, int _Max, int _Now);

    void SetQuestDetail(const std::string& _GUID, const QuestData::QuestParam& _Quest, const Strings& _Value);
    void ShowRewordPop(const std::string& _ItemID);
    void CloseRewordPop();

    static std::string SetPurpose(QuestData::QuestType _Type, const Strings& _Value);

    void declare(Fields& fields) override;

private:
    void onCreated() override;
    void ShowAnimation(int slot);
    void showReward(const Strings& values);

    std::string m_RewordBaseText;
};
