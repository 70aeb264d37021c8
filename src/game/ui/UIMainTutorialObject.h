// One book of the illustrated help.
// It only holds its pages; UITutorial turns them.
#pragma once

#include "engine/scene/Fields.h"

class UIMainTutorialObject : public Component {
public:
    std::vector<Ref<Node>> m_Page;

    void declare(Fields& fields) override { FIELD(m_Page); }
};
