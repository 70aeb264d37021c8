// The definitions from which quests are drawn: what is asked for, who asks, and in which words.
#pragma once

#include "base/Text.h"
#include "data/Records.h"
#include "engine/scene/Component.h"

class QuestData : public Component {
public:
    enum class QuestType { None, Deli, SizeMin, SizeMax, Skill, DeliItem };

    struct QuestParam {
        std::string m_ID;
        QuestType m_Type = QuestType::None;
        std::vector<Ref<Node>> m_Chara; // who gives it
        std::string m_Title;            // "@1" stands for the target
        std::string m_Text;             // and "@Count" for the amount
        Strings m_Value;                // the target, then the amount or size
    };

    static inline Ref<QuestData> m_Instance;
    Records<QuestParam> m_QuestParams;

    // Absent, with a warning, if there is none.
    Shared<QuestParam> GetQuestParam(std::string_view id) const { return lookUpRecord(m_QuestParams, id); }
};
