/*
 * Keeps a tab-separated table of how much play each milestone took and carries it from leg to leg.
 * The constructor takes up the step count from the table's last row, countStep adds to it and
 * looks for news once per second of steps, and endLeg closes the last quiet stretch, appends the
 * leg's row and prints the table.
 */
#include "Pace.h"

#include "base/Clock.h"
#include "base/Number.h"
#include "data/player/PlayerData.h"
#include "engine/scene/Time.h"
#include "game/Hubs.h"

#include <fstream>

namespace {

constexpr auto header = "milestone\thands-on minutes\tday\tlevel\tcoins\tcatches\tspecies\tlongest quiet\n";
constexpr double stepsPerMinute = 60.0 * Time::stepsPerSecond;
constexpr int stepsBetweenLooks = Time::stepsPerSecond; // news need not be timed closer than that

} // namespace

Pace::Pace(const std::filesystem::path& dataFolder) : m_file(dataFolder / "pace.tsv")
{
    const Strings rows = text::split(text::trim(text::readFile(m_file).value_or("")), '\n');
    // No file, or a header alone: the count starts from zero.
    if (rows.size() < 2)
        return;
    const Strings last = text::split(rows.back(), '\t');
    // Minutes are stored to one decimal, so a resumed count can be off by about three seconds.
    // Setting the last news to the same step keeps a quiet stretch from reaching across legs.
    m_steps = m_lastNews = int64_t(number::toDouble(last.at(1)) * stepsPerMinute);
    m_hasCaught = number::toInt(last.at(5)) > 0;
    m_hasBoat = std::ranges::any_of(rows, [](const std::string& row) { return row.starts_with("first boat\t"); });
}

void Pace::countStep()
{
    // Steps count even while no player data is loaded, as at the title.
    ++m_steps;
    if (!PlayerData::m_Instance)
        return;
    if (m_steps % stepsBetweenLooks == 0)
        lookForNews();
    if (!m_hasCaught && playerData().GetClear() > 0) {
        m_hasCaught = true;
        addRow("first catch");
    }
}

void Pace::lookForNews()
{
    const PlayerData& data = playerData();
    const int registered = data.CheckFishRegCount();
    // The registered count starts at -1, so the first look after loading counts as news.
    if (data.m_EventFlag == m_flags && registered == m_registered && data.GetRodSkin() == m_rod)
        return;
    if (!m_hasBoat && data.CheckEventFlag("BoatEvent001Complete")) {
        m_hasBoat = true;
        addRow("first boat");
    }
    m_flags = data.m_EventFlag;
    m_registered = registered;
    m_rod = data.GetRodSkin();
    m_longestQuiet = std::max(m_longestQuiet, m_steps - m_lastNews);
    m_lastNews = m_steps;
}

void Pace::endLeg(const std::string& name)
{
    m_longestQuiet = std::max(m_longestQuiet, m_steps - m_lastNews);
    addRow(name);
    fmt::print("{}", text::readFile(m_file).value());
}

void Pace::addRow(const std::string& milestone) const
{
    const PlayerData& data = playerData();
    // The date that a fresh ManualClock shows is day 1.
    const int day = (DateTime::today() - ManualClock().now().date()).days() + 1;
    // Asked before the stream opens: opening creates the file, and the header would be left out.
    const bool isNew = !std::filesystem::exists(m_file);
    std::ofstream(m_file, std::ios::app) << (isNew ? header : "")
                                         << fmt::format("{}\t{:.1f}\t{}\t{}\t{}\t{}\t{}\t{:.1f}\n", milestone,
                                                        double(m_steps) / stepsPerMinute, day, data.m_MainState.m_Lv,
                                                        data.GetMoney(), data.GetClear(), data.m_FishState.size(),
                                                        double(m_longestQuiet) / stepsPerMinute);
}
