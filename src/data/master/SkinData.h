// The bodies, rods and boats that the player can wear. docs/people.md says what each sprite slot shows.
// The title scene has one of its own.
#pragma once

#include "data/Records.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Component.h"

class SkinData : public Component {
public:
    struct SkinParam {
        std::string m_ID;
        std::string m_Name;
        std::vector<SpriteRef> m_SpriteList; // 15 slots for a body, 17 for a rod, none for a boat; some are empty
    };

    Records<SkinParam> m_SkinParams;

    // Absent, with a warning, if there is none.
    Shared<SkinParam> GetSkinParam(std::string_view id) const { return lookUpRecord(m_SkinParams, id); }

private:
    void onCreated() override;
};
