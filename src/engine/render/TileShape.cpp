#include "engine/render/TileShape.h"

#include "engine/physics/AreaCollider.h"
#include "engine/render/TileMap.h"
#include "engine/scene/Fields.h"

void TileShape::declare(Fields& fields)
{
    fields.add("map", m_map);
    fields.add("add", m_add);
    fields.add("cut", m_cut);
    fields.add("plants", m_plants);
}

void TileShape::onCreated()
{
    const Terrain& terrain = m_map->terrain();
    node().get<AreaCollider>().setOutlines(m_plants ? terrain.plantFeet() : terrain.outlines(m_add, m_cut));
}
