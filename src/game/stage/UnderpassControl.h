// Sends visitors through the underpass by the aquarium building, a few at a time, once it has opened.
// Side 0 walks left and side 1 right.
#pragma once

#include "engine/scene/Component.h"

class UnderpassControl : public Component {
public:
    void StartCreate();
    void SelectCreateCharacter(std::string_view name, int side); // whether it is open or not

    void declare(Fields& fields) override;

private:
    void onUpdate() override;
    Routine crossAtRandom();
    Routine cross(Ref<Node> model, int side);

    std::vector<Ref<Node>> m_CharacterList, m_NPCList; // hidden models; the second kind come only when named
    std::vector<Vec2> m_StartPoint, m_EndPoint;        // in the world, by side
    int m_CreateMax = 3, m_CreateCount = 0;
    bool m_IsPause = true;
};
