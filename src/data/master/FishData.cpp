/*
 * Turns the rows of the fish table into typed records, then answers searches over them by id,
 * name, level and rank. Creation publishes the instance and runs the load, which takes its rows
 * from Pro, fills m_FishParams and lastly adds the looks to the finished records. Table order is
 * kept, because positions in that list carry meaning for GetFishNum and GetAllLevelFish.
 */
#include "data/master/FishData.h"

#include "base/Random.h"
#include "data/master/Pro.h"

namespace {

// Cell positions in a fish row. Column 12 is not read, so Raise is numbered by hand and Comment
// follows as 14.
enum Column {
    Id,
    Name,
    Scientific,
    Level,
    Life,
    Power,
    Agility,
    Exp,
    Sell,
    Rank,
    SizeMin,
    SizeMax,
    Raise = 13,
    Comment
};

// Counted back from the end of m_FishParams, so a new species has to go in above these rows.
constexpr size_t TutorialRows = 3;
constexpr std::string_view NeverInQuests[] = {"Fish000", "Fish800", "Fish801", "Fish802", "Fish803",
                                              "Fish804", "Fish805", "Fish900", "Fish901", "Fish902"};

FishData::FishParam readFish(const TextTable::Row& row)
{
    // The number stays text, so its leading zeros survive: "Fish012" gives "012".
    const Template::Parameters species{{"number", text::replace(row.text(Id), "Fish", "")}};
    // m_Speed has no column and keeps its default of 1.
    return {
        .m_Name = row.text(Name),
        .m_ID = row.text(Id),
        .m_Lv = row.integer(Level),
        .m_HP = row.integer(Life),
        .m_Power = row.real(Power),
        .m_Agility = row.real(Agility),
        .m_Exp = row.integer(Exp),
        .m_SizeMin = row.real(SizeMin),
        .m_SizeMax = row.real(SizeMax),
        .m_Sell = row.integer(Sell),
        .m_Main = Template("fish-actor", species),
        .m_Sprite = Template("fish-picture", species),
        .m_Icon = Template("fish-icon", species),
        .m_Scientific = row.text(Scientific),
        .m_Comment = row.lines(Comment),
        .m_Rank = row.integer(Rank),
        .m_Raise = row.real(Raise),
    };
}

// Every column of fishLooks but the id is a parameter of the actor's template, under the name in its header.
void bindLooks(const Records<FishData::FishParam>& fishes)
{
    const TextTable looks = TextTable::load("fishLooks");
    const Strings& parameters = looks.rows().front().cells;
    for (const TextTable::Row& row : looks.body()) {
        const auto fish = findRecord(fishes, row.text(0));
        if (!fish)
            row.reject("there is no fish " + row.text(0));
        // Column 0 is the id that found the fish. A row shorter than the header is rejected by
        // text().
        for (size_t column = 1; column < parameters.size(); ++column)
            fish->m_Main = fish->m_Main.with(parameters[column], row.text(column));
    }
}

} // namespace

void FishData::onCreated()
{
    m_Instance = this;
    FishDataLoad();
}

void FishData::FishDataLoad()
{
    m_FishParams.clear();
    // Uses rows(), not body(), because this table has no header row to skip.
    for (const TextTable::Row& row : Pro::Instance().fishData.rows())
        m_FishParams.push_back(Shared<FishParam>::make(readFish(row)));
    // Has to come after the loop, since it finds each fish by id in the filled list.
    bindLooks(m_FishParams);
}

Shared<FishData::FishParam> FishData::GetFishParamName(std::string_view name) const
{
    auto fish = findRecord(m_FishParams, name, &FishParam::m_Name);
    if (!fish)
        logInfo("Not Found");
    return fish;
}

int FishData::GetFishNum(std::string_view id) const
{
    const auto fish = GetFishParam(id);
    return fish ? int(std::find(m_FishParams.begin(), m_FishParams.end(), fish) - m_FishParams.begin()) : -1;
}

Strings FishData::GetAllLevelFish(int highestLevel) const
{
    Strings ids;
    // Adding on the left avoids an unsigned subtraction that would wrap when there are fewer than
    // three rows. With 10 rows it visits 0 to 6.
    for (size_t row = 0; row + TutorialRows < m_FishParams.size(); ++row) {
        const FishParam& fish = *m_FishParams[row];
        if (fish.m_Lv <= highestLevel && !contains(NeverInQuests, fish.m_ID))
            ids.push_back(fish.m_ID);
    }
    return ids;
}

std::string FishData::GetRandomLevelFish(int highestLevel) const
{
    const Strings ids = GetAllLevelFish(highestLevel);
    // The fixed id covers a level too low for every fish, so the draw never sees an empty list.
    return ids.empty() ? "Fish002" : Random::GetAtRandom(ids);
}

Strings FishData::GetAllRankFish(int rank) const
{
    // The rank must match exactly, while the level search takes everything up to its limit.
    return idsWhere(m_FishParams, [rank](const FishParam& fish) { return fish.m_Rank == rank; });
}

std::string FishData::GetRandomRankFish(int rank) const
{
    const Strings ids = GetAllRankFish(rank);
    return ids.empty() ? "" : Random::GetAtRandom(ids);
}
