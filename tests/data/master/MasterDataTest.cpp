// The holders, on the game's own tables.
#include "app/Components.h"
#include "data/master/AreaData.h"
#include "data/master/CapsuleData.h"
#include "data/master/FishData.h"
#include "data/master/ItemData.h"
#include "data/master/Pro.h"
#include "data/master/ShopData.h"
#include "data/master/SkinData.h"
#include "data/master/TextData.h"
#include "support/EngineTest.h"

using testing::Contains;
using testing::Not;

// Gives each test one node that holds the fish, item and skin tables. Members initialise in
// declaration order and before the constructor body, so holder must stay above the three
// references that are added to it.
class MasterData : public EngineTest {
protected:
    MasterData()
    {
        registerAllComponents(registry());
        items.ItemDataLoad();
        step(); // raises what went wrong in a created hook
    }

    Node& holder = Node::create("Data");
    FishData& fishes = holder.add<FishData>();
    ItemData& items = holder.add<ItemData>();
    SkinData& skins = holder.add<SkinData>();
};

TEST_F(MasterData, QuestsNeverAskForBossesOrTutorialFish)
{
    EXPECT_EQ(fishes.GetFishNum("Fish805"), 303);
    EXPECT_EQ(fishes.GetFishNum("Fish999"), -1);
    EXPECT_EQ(fishes.GetAllLevelFish(9999).size(), 297u);
    EXPECT_THAT(fishes.GetAllLevelFish(1), Not(Contains("Fish297")));
    EXPECT_EQ(fishes.GetRandomLevelFish(-2), "Fish002");
}

TEST_F(MasterData, AGroupMayNameAFishByIdOrByName)
{
    AreaData& areas = holder.add<AreaData>();
    areas.m_AreaParams = {
        Shared<AreaData::AreaParam>::make({.m_ID = "Area01a", .m_AreaFishes = {{"イワシ"}, {"Fish001"}}}),
        Shared<AreaData::AreaParam>::make({.m_ID = "Area01b", .m_AreaFishes = {{"Fish002"}}}),
        Shared<AreaData::AreaParam>::make({.m_ID = "Area02a", .m_AreaFishes = {{"Fish003"}}}),
    };
    // Area01 matches the ids of the first two groups. The name in Area01a resolves to Fish002,
    // then comes Fish001, and the Fish002 of Area01b is a duplicate that is left out. The next
    // lookup therefore finds Fish002 in Area01a first.
    EXPECT_EQ(areas.GetAreaFishes("Area01"), (Strings{"Fish002", "Fish001"}));
    EXPECT_EQ(areas.GetAreaFish("Fish002")->m_ID, "Area01a");
    EXPECT_FALSE(areas.GetAreaFish("Fish004"));
}

TEST_F(MasterData, EveryRowHasItsPictures)
{
    for (const auto& item : items.m_ItemParams)
        ASSERT_TRUE(item->m_Sprite) << item->m_ID;
    // Boats are exempt, and the order of the || keeps the lookup at index 6 from running for them.
    for (const auto& skin : skins.m_SkinParams)
        ASSERT_TRUE(skin->m_ID.starts_with("Boat") || skin->m_SpriteList.at(6)) << skin->m_ID;
    for (const auto& fish : fishes.m_FishParams) {
        EXPECT_TRUE(fish->m_Icon.instantiate().find("Mask/Image"));
        // The call is itself the check: an exception from building the sprite fails the test.
        fish->m_Sprite.instantiate();
    }
    EXPECT_TRUE(items.GetItemParam("Rod01")->m_Icon.instantiate().find("Sprite_001"));
    EXPECT_TRUE(items.GetItemParam("Back01")->m_Icon.instantiate().find("Icon/Mask/MainImage"));
}

TEST_F(MasterData, ShopsCapsulesAndSpawnGroupsNameRealThings)
{
    const auto& shops = holder.add<ShopData>().m_ShopParams;
    for (const auto& shop : shops) {
        for (const std::string& id : shop->m_ItemIDList) // an item, or the pool of a daily pick
            EXPECT_TRUE(findRecord(shops, id) || items.GetItemParam(id)) << shop->m_ID;
    }
    for (const auto& lineUp : holder.add<CapsuleData>().m_CapsuleParams) {
        // Adds up what the three tiers give. An item whose tier is none of 50, 30 or 15 would be
        // missing and leave the sum short of the full list.
        size_t drawable = 0;
        for (const float tier : {50.0f, 30.0f, 15.0f})
            drawable += lineUp->GetCapsuleParam(tier).size();
        EXPECT_EQ(drawable, lineUp->m_CapsuleItem.size()) << lineUp->m_ID;
        // An id names a skin directly, or an accessory item once the prefix is put before it.
        for (const auto& [id, tier, category] : lineUp->m_CapsuleItem)
            EXPECT_TRUE(findRecord(skins.m_SkinParams, id) || items.GetItemParam("Accessory" + id)) << lineUp->m_ID;
    }
    const AreaData& areas = holder.add<AreaData>();
    for (const auto& group : areas.m_AreaParams) {
        for (const auto& [id, weight] : group->m_AreaFishes)
            EXPECT_TRUE(fishes.GetFishParamName(id) || fishes.GetFishParam(id)) << group->m_ID;
    }
    for (const auto& area : areas.m_AreaSpawn) {
        for (const std::string& id : area->m_AreaParamID)
            EXPECT_TRUE(areas.GetAreaParam(id)) << area->m_AreaID;
    }
}

TEST_F(MasterData, NoDialogueIsLostOrHidden)
{
    const TextData& texts = holder.add<TextData>();
    for (const TextTable* table : Pro::Instance().dialogueTables()) {
        // A group is kept only when a later row ends it, so a last row with an id in column 1
        // would mean lost dialogue. A table with just its header passes before that cell is read.
        const TextTable::Row& last = table->rows().back();
        EXPECT_TRUE(table->body().empty() || last.text(1).empty()) << last.file << " needs a closing row";
    }
    std::set<std::string> ids;
    for (const auto& group : texts.m_TextGroup)
        EXPECT_TRUE(ids.insert(group->m_ID).second) << "two groups are called " << group->m_ID;
}
