// The fish, item and skin tables hold all that the code names, and everything in them can be had.
#include "data/GameConstant.h"
#include "data/master/AreaData.h"
#include "data/master/CapsuleData.h"
#include "data/master/FishData.h"
#include "data/master/ItemData.h"
#include "data/master/ShopData.h"
#include "data/master/SkinData.h"
#include "data/master/TextTable.h"
#include "engine/assets/Assets.h"
#include "game/events/EventObject.h"
#include "game/fishing/Components.h"
#include "game/fishing/FishControl.h"
#include "game/fishing/FishSpawner.h"
#include "game/fishing/FishingControl.h"
#include "support/BegunGame.h"
#include "support/EngineTest.h"

#include <map>
#include <regex>
#include <set>

namespace {

using Ids = std::set<std::string>;

// Every plain word that stands in quotes anywhere in the game's code.
Ids quotedWords()
{
    // Leads from a table to the sources: canonical follows links to the real file, two parents up
    // is the content folder, and src stands beside that.
    const auto content =
        std::filesystem::canonical(Assets::get().path("tables/fishData.tsv")).parent_path().parent_path();
    Ids words;
    for (const auto& file : std::filesystem::recursive_directory_iterator(content.parent_path() / "src")) {
        if (!file.is_regular_file())
            continue;
        // Splitting at the quotes also yields the code between the texts, but that mostly holds
        // blanks or signs and is dropped below. A stray word does no harm, since only words shaped
        // like an id are looked up.
        for (const std::string& piece : text::split(text::readFile(file.path()).value(), '"')) {
            if (!piece.empty()
                && std::all_of(piece.begin(), piece.end(), [](unsigned char c) { return std::isalnum(c); }))
                words.insert(piece);
        }
    }
    return words;
}

} // namespace

class Catalogue : public EngineTest {
protected:
    Catalogue()
    {
        items.ItemDataLoad();
        step();
    }

    // Declared before the tables because members are built in this order and each table is added
    // to this node. All of them exist by the time the constructor's body runs.
    Node& holder = Node::create("Data");
    FishData& fishes = holder.add<FishData>();
    AreaData& areas = holder.add<AreaData>();
    ItemData& items = holder.add<ItemData>();
    SkinData& skins = holder.add<SkinData>();
    ShopData& shops = holder.add<ShopData>();
    CapsuleData& capsules = holder.add<CapsuleData>();

    bool isItem(const std::string& id) const { return bool(findRecord(items.m_ItemParams, id)); }
    bool isSkin(const std::string& id) const { return bool(findRecord(skins.m_SkinParams, id)); }
    bool isShop(const std::string& id) const { return bool(findRecord(shops.m_ShopParams, id)); }

    // Every id that a shop lists, a capsule holds or a box gives. These may be items, skins or the
    // ids of other shops, so callers must look in all three tables.
    Ids soldOrWon() const
    {
        Ids ids;
        for (const auto& shop : shops.m_ShopParams)
            ids.insert(shop->m_ItemIDList.begin(), shop->m_ItemIDList.end());
        for (const auto& lineUp : capsules.m_CapsuleParams) {
            for (const auto& prize : lineUp->m_CapsuleItem)
                ids.insert((text::contains(lineUp->m_ID, "Accessory") ? "Accessory" : "") + prize.m_ItemID);
        }
        const TextTable boxes = TextTable::load("boxData");
        for (const TextTable::Row& row : boxes.body())
            ids.insert(row.text(3));
        // Entries without a prize leave an empty id behind, which is in none of the tables.
        ids.erase("");
        return ids;
    }
};

TEST_F(Catalogue, HoldsEveryIdThatTheCodeNames)
{
    // Each pattern must match the whole word. A rod's id matches both the skin and the item
    // pattern, so it has to be in both tables.
    const std::regex fish("Fish\\d{3}"), skin("Body\\d{2,3}|Rod\\d\\d|Boat0[1-9]");
    const std::regex item("(Bait|Drink|Onigiri|Eat|Sprinkle|Radar|Power|Effect|Food|Parts|Letter|Glasses|Theme|Back|"
                          "Floor|Rod)\\d\\d|Accessory[A-Za-z]+\\d\\d[a-z]|Memo01|Dia|Ticket|Money");
    const Ids words = quotedWords();
    // With a wrong folder the loop below would have nothing to look up and the test would pass, so
    // one id known to be in the code is asked for first.
    ASSERT_TRUE(words.contains("Fish805")) << "the sources were not found";
    for (const std::string& word : words) {
        if (std::regex_match(word, fish))
            EXPECT_TRUE(findRecord(fishes.m_FishParams, word)) << word;
        if (std::regex_match(word, skin))
            EXPECT_TRUE(isSkin(word)) << word;
        if (std::regex_match(word, item) && word != "Radar00") // which a repair only takes out of old saves
            EXPECT_TRUE(isItem(word)) << word;
    }
}

TEST_F(Catalogue, EverySpeciesIsSoundAndHasAPlaceInTheBook)
{
    // The prefabs instantiated below carry fishing components, which have to be registered before
    // they can be made.
    registerFishingComponents(registry());
    ASSERT_EQ(fishes.m_FishParams.size(), 307u);
    Ids names;
    // The record at index 0 and the last three are left out of these checks, but the loop after
    // this one covers them too.
    for (int number = 1; number <= 303; ++number) {
        const FishData::FishParam& fish = *fishes.m_FishParams[size_t(number)];
        SCOPED_TRACE(fish.m_ID);
        // Ids follow the index up to Fish297 and then jump: index 298 is Fish800 and index 303 is
        // Fish805.
        EXPECT_EQ(fish.m_ID, fmt::format("Fish{:03}", number <= 297 ? number : number - 298 + 800));
        EXPECT_TRUE(names.insert(fish.m_Name).second);
        EXPECT_TRUE(areas.GetAreaFish(fish.m_ID));
        EXPECT_TRUE(fish.m_SizeMin >= 1 && fish.m_SizeMax > fish.m_SizeMin);
        EXPECT_TRUE(fish.m_SizeMax < 10 || fish.m_SizeMax == std::floor(fish.m_SizeMax))
            << "shown floored, so never full";
        EXPECT_TRUE(fish.m_Rank >= 1 && fish.m_Rank <= 5 && fish.m_Raise >= 1 && fish.m_HP > 0 && fish.m_Agility > 0);
    }
    // The prefabs are built for all records. The sprite and icon are made only to see that they
    // can be.
    for (const auto& fish : fishes.m_FishParams) {
        EXPECT_NE(fish->m_Main.instantiate().get<FishControl>().m_Type, FishControl::FishType::None) << fish->m_ID;
        fish->m_Sprite.instantiate();
        fish->m_Icon.instantiate();
    }
    // The other direction: an area may not name a fish that the table lacks.
    for (const auto& group : areas.m_AreaParams) {
        for (const AreaData::AreaFish& entry : group->m_AreaFishes)
            EXPECT_TRUE(findRecord(fishes.m_FishParams, entry.m_FishID)) << group->m_ID << ": " << entry.m_FishID;
    }
}

TEST_F(Catalogue, ShopsCapsulesAndBoxesOfferOnlyWhatExists)
{
    for (const std::string& id : soldOrWon())
        EXPECT_TRUE(isItem(id) || isSkin(id) || isShop(id)) << id; // a shop's id stands for the day's pick from it
}

// A counter reads from the top: what is bought once (rods, boats, boat parts) and each family of what is bought by the
// piece (baits, rice balls, drinks, ingredients...) go from the cheapest up. Decorations keep the order of their sets.
TEST_F(Catalogue, EveryShopListsEachKindOfGoodsCheapestFirst)
{
    for (const auto& shop : shops.m_ShopParams) {
        std::map<std::string, int> dearest; // by kind
        for (const std::string& id : shop->m_ItemIDList) {
            const auto item = items.GetItemParam(id);
            using Category = ItemData::ItemCategory;
            if (!item || item->m_Category == Category::Accessory_A || item->m_Category == Category::Accessory_B)
                continue; // or a placeholder for the day's pick
            // All goods bought once share a single order, whatever their ids. The rest are grouped
            // by the letters before the first digit, so "Bait03" belongs to "Bait".
            const bool once = item->m_Category == Category::None || item->m_Category == Category::Other;
            const std::string kind = once ? "once" : id.substr(0, id.find_first_of("0123456789"));
            // Starts at 0 for a new kind, so the first of its goods passes at any price that is
            // not negative.
            int& before = dearest[kind];
            EXPECT_GE(item->m_Buy, before) << shop->m_ID << ": " << id << " after a dearer " << kind;
            // Keeps the dearest so far, not the last: with prices of 100, 300, 200 and 250, both
            // 200 and 250 are reported. Equal prices pass.
            before = std::max(before, item->m_Buy);
        }
    }
}

TEST_F(Catalogue, EverySkinRodBoatAndAccessoryHasASource)
{
    const Ids offered = soldOrWon();
    // What comes neither from a shop nor from a capsule or box. A new skin or accessory given in
    // some other way has to be added here.
    const Ids given = {"Body01", "Rod01",  "Rod18",  "Boat01",           "Boat02",
                       "Boat03", "Boat04", "Boat05", "AccessoryZGomi01d"};
    const auto hasSource = [&](const std::string& id) {
        // Compared as text, so the bounds work only because the numbers have three digits.
        // "Body011" and "Body02" both come after "Body010" and need another source.
        const bool isStarter = id >= "Body001" && id <= "Body010";
        return isStarter || offered.contains(id) || given.contains(id);
    };
    // A fixed count, so that a table cut short cannot pass merely because fewer skins are looked
    // at.
    EXPECT_EQ(skins.m_SkinParams.size(), 131u + 20 + 20);
    for (const auto& skin : skins.m_SkinParams)
        EXPECT_TRUE(hasSource(skin->m_ID)) << skin->m_ID;

    const auto accessories = items.GetItemParams("Accessory");
    EXPECT_EQ(std::ssize(accessories), GameConstant::ACC_MAX_COUNT);
    for (const auto& accessory : accessories)
        EXPECT_TRUE(hasSource(accessory->m_ID)) << accessory->m_ID;

    // These boats pass the check above through the given list; here they must not be on offer as
    // well.
    for (const char* built : {"Boat02", "Boat03", "Boat04", "Boat05"})
        EXPECT_FALSE(offered.contains(built)) << built << " opens a sea passage, so only the story may give it";
}

TEST(CatalogueInTheWorld, EverySpeciesHasASpawnerEveryShopAKeeperAndEveryLineUpAMachine)
{
    const BegunGame game;
    Ids swimming, inTheStory;
    const auto note = [](Ids& ids, const AreaData::AreaParam& group) {
        for (const AreaData::AreaFish& entry : group.m_AreaFishes)
            ids.insert(entry.m_FishID);
    };
    for (const FishSpawner* spawner : FishingControl::stageSpawners()) {
        // Stops the test at once, since the area is dereferenced in the next line.
        ASSERT_TRUE(spawner->m_AreaParam) << spawner->name();
        // The spawner's name decides: those beginning with "Area" count for the open water, all
        // others for the story. A fish may turn up in both sets.
        note(spawner->name().starts_with("Area") ? swimming : inTheStory, *spawner->m_AreaParam);
        // A spawner with deep fish draws on a second, shared area that its own parameters do not
        // list.
        if (spawner->m_DeepSpawnMax > 0)
            note(swimming, *AreaData::m_Instance->GetAreaParam("AreaDeep"));
    }
    // Only the ids numbered in sequence have to swim freely; the later ones are asked for among
    // the story's spawners.
    for (int number = 1; number <= 297; ++number)
        EXPECT_TRUE(swimming.contains(fmt::format("Fish{:03}", number))) << number;
    for (const char* id :
         {"Fish210", "Fish800", "Fish801", "Fish802", "Fish803", "Fish805", "Fish900", "Fish901", "Fish902"})
        EXPECT_TRUE(inTheStory.contains(id)) << id;

    Ids markers, lineUps;
    for (const EventObject* marker : Engine::get().sceneRoot().findAll<EventObject>(Node::Search::All)) {
        markers.insert(marker->m_ID);
        // A machine's first value is the id of its line-up. One without values makes at throw,
        // which fails the test.
        if (marker->m_ID.starts_with("CapsuleMachine"))
            lineUps.insert(marker->m_Value.at(0));
    }
    for (const auto& shop : ShopData::m_Instance->m_ShopParams) {
        // A pool is no counter of its own, as other shops name it in their lists, so no marker is
        // asked for.
        const bool isPool = shop->m_ID.starts_with("FancyShop_9"); // of the day's picks
        EXPECT_TRUE(isPool || markers.contains(shop->m_ID)) << shop->m_ID;
    }
    for (const auto& lineUp : CapsuleData::m_Instance->m_CapsuleParams)
        EXPECT_TRUE(lineUps.contains(lineUp->m_ID)) << lineUp->m_ID;
}
