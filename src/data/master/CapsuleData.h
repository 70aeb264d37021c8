// The prizes of each capsule machine.
#pragma once

#include "data/Records.h"
#include "engine/scene/Component.h"

class CapsuleData : public Component {
public:
    enum class CapsuleCategory { Normal, PickUp };

    struct CapsuleItemParam {
        std::string m_ItemID; // a skin's id, or an accessory's without the leading "Accessory"
        float m_Percent = 0;  // its tier: 50, 30 or 15
        CapsuleCategory m_Category = CapsuleCategory::Normal;
    };
    struct CapsuleParam {
        std::string m_ID;
        std::vector<CapsuleItemParam> m_CapsuleItem;
        int m_Max = 15; // rows of a line-up; nothing reads either
        int m_MaxAcc = 12;

        std::vector<CapsuleItemParam> GetCapsuleParam(float percent) const; // the prizes of exactly that tier
    };

    static inline Ref<CapsuleData> m_Instance;
    Records<CapsuleParam> m_CapsuleParams;

    void CapsuleDataLoad();
    // Absent, with a warning, if there is none.
    Shared<CapsuleParam> GetCapsuleParam(std::string_view id) const { return lookUpRecord(m_CapsuleParams, id); }

private:
    void onCreated() override;
};
