// The definitions from which quests are drawn: what is asked for, who asks, and in which words.
// They are the rows of content/tables/questData.tsv.
#pragma once

#include "base/Text.h"
#include "data/Records.h"
#include "engine/scene/Component.h"

class QuestData : public Component {
public:
    enum class QuestType { None, Deli, SizeMin, SizeMax, Skill, DeliItem };

    // The places in a quest record's values. Talk is the giver's talk number from before the quest.
    struct QuestValue {
        enum : int { Target, Amount, Reward, RewardAmount, Exp, Talk };
    };

    struct QuestParam {
        std::string m_ID;
        QuestType m_Type = QuestType::None;
        Strings m_Chara;     // the names of those who give it
        std::string m_Title; // "@1" stands for the target
        std::string m_Text;  // and "@Count" for the amount
        Strings m_Value;     // the target, then the amount or size
    };

    static inline Ref<QuestData> m_Instance;
    Records<QuestParam> m_QuestParams;

    // Absent, with a warning, if there is none.
    Shared<QuestParam> GetQuestParam(std::string_view id) const { return lookUpRecord(m_QuestParams, id); }
    Shared<QuestParam>
    GetQuestParamChara(std::string_view charaId) const; // absent, with a warning, for one who gives none

    static std::string GetRandomReword(int level);

private:
    void onCreated() override;
};

constexpr const char* fieldNames(QuestData::QuestType)
{
    return "None Deli SizeMin SizeMax Skill DeliItem";
}
