// Gives the AreaCollider on its node the shape of some layers of the TileMap above it, or that of its plants' feet,
// so that what is felt is what is drawn.
#pragma once

#include "base/Text.h"
#include "engine/scene/Component.h"

class TileMap;

class TileShape : public Component {
public:
    void declare(Fields& fields) override;

protected:
    void onCreated() override;

private:
    Ref<TileMap> m_map;
    Strings m_add, m_cut;
    bool m_plants = false;
};
