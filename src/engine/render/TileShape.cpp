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

// Tracing a large map takes a while, so it runs beside the rest of the scene's making, until physics first needs it.
void TileShape::onCreated()
{
    std::shared_ptr<const Terrain> terrain = m_map->sharedTerrain();
    if (!m_plants)
        terrain->requireShaped(m_add, m_cut); // a fault of the scene belongs here, not to the first step
    const auto trace = [terrain, add = m_add, cut = m_cut, plants = m_plants] {
        if (!plants)
            return terrain->outlines(add, cut);
        Terrain::Outlines solid = terrain->plantFeet(), joins = terrain->plantJoins(), crowns = terrain->plantCrowns();
        solid.insert(solid.end(), joins.begin(), joins.end());
        solid.insert(solid.end(), crowns.begin(), crowns.end());
        return solid;
    };
    node().get<AreaCollider>().setOutlinesLater(trace);
}
