#include "Pace.h"

#include "base/Clock.h"
#include "base/Number.h"
#include "data/player/PlayerData.h"
#include "engine/scene/Time.h"
#include "game/Hubs.h"

#include <fstream>

namespace {

constexpr auto header = "milestone\thands-on minutes\tday\tlevel\tcoins\tcatches\tspecies\n";
constexpr double stepsPerMinute = 60.0 * Time::stepsPerSecond;

} // namespace

Pace::Pace(const std::filesystem::path& dataFolder) : m_file(dataFolder / "pace.tsv")
{
    const Strings rows = text::split(text::trim(text::readFile(m_file).value_or("")), '\n');
    if (rows.size() < 2)
        return;
    const Strings last = text::split(rows.back(), '\t');
    m_steps = int64_t(number::toDouble(last.at(1)) * stepsPerMinute);
    m_hasCaught = number::toInt(last.at(5)) > 0;
}

void Pace::countStep()
{
    ++m_steps;
    if (m_hasCaught || !PlayerData::m_Instance || playerData().GetClear() == 0)
        return;
    m_hasCaught = true;
    addRow("first catch");
}

void Pace::endLeg(const std::string& name) const
{
    addRow(name);
    fmt::print("{}", text::readFile(m_file).value());
}

void Pace::addRow(const std::string& milestone) const
{
    const PlayerData& data = playerData();
    const int day = (DateTime::today() - ManualClock().now().date()).days() + 1;
    const bool isNew = !std::filesystem::exists(m_file);
    std::ofstream(m_file, std::ios::app) << (isNew ? header : "")
                                         << fmt::format("{}\t{:.1f}\t{}\t{}\t{}\t{}\t{}\n", milestone,
                                                        double(m_steps) / stepsPerMinute, day, data.m_MainState.m_Lv,
                                                        data.GetMoney(), data.GetClear(), data.m_FishState.size());
}
