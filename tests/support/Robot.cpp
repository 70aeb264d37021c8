// The robot's app life cycle and sense of time. Its eyes and finger are in RobotTouch.cpp.
#include "support/Robot.h"

#include "base/Random.h"
#include "engine/assets/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"

#include <fstream>

namespace fs = std::filesystem;

namespace {

// The robot's time lies among the save data, so a checkpoint carries it along and the next robot
// on the folder can go on from it.
constexpr const char* clockFile = "robot-clock.txt";

fs::path checkpointFolder(const std::string& name)
{
    return Assets::programFolder() / "checkpoints" / name;
}

// Steps are 16 or 17 ms, so that sixty of them make exactly a second.
TimeSpan lengthOfStep(int64_t frame)
{
    // Subtracting two rounded moments keeps the rounding from adding up: the first steps end at
    // 16, 33 and 50 ms, and so last 16, 17 and 17.
    const auto millisecondsAt = [](int64_t steps) { return steps * TimeSpan::Second / Time::stepsPerSecond; };
    return TimeSpan::fromMilliseconds(millisecondsAt(frame + 1) - millisecondsAt(frame));
}

} // namespace

Robot::Robot() : Robot(Options{}) {}

Robot::Robot(Options options) : m_options(std::move(options))
{
    // The false keeps a driver that the environment has already chosen.
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    if (m_options.dataFolder.empty())
        m_options.dataFolder = m_scratch / "data";
    // The copy has to come before the clock file is read, since the checkpoint brings that file.
    if (!m_options.checkpoint.empty())
        fs::copy(checkpointFolder(m_options.checkpoint), dataFolder(), fs::copy_options::recursive);
    if (const auto time = text::readFile(dataFolder() / clockFile))
        m_clock.set(DateTime::parse(*time).addSeconds(1));
    Clock::install(&m_clock);
}

// Members go in reverse order, so the game is gone before its clock and its scratch folder. The
// clock file is not written on this way out.
Robot::~Robot() = default;

void Robot::launch()
{
    // Each launch has its own random sequence, yet the same one in every run: seed 1 gives 1,
    // 1001, 2001.
    Random::seed(m_options.seed + 1000 * m_launches++);
    m_game = std::make_unique<Game>(
        Platform::Options{dataFolder(), m_options.settings, m_options.development, true, m_options.realTimeNetwork});
    Screen::get().resize(m_options.screen.width, m_options.screen.height);
    if (m_options.beforeStart)
        m_options.beforeStart();
    if (m_options.scene.empty())
        m_game->start();
    else
        Scenes::get().loadNow(m_options.scene);
    step();
}

void Robot::quit()
{
    m_game->close();
    // The game gets one more step after the request to close, before it is destroyed.
    step();
    kill();
}

void Robot::kill()
{
    m_game.reset();
    std::ofstream(dataFolder() / clockFile) << m_clock.now().toText();
}

void Robot::restart()
{
    quit();
    launch();
}

void Robot::stayAway(TimeSpan time)
{
    // With no game there is nothing to tell, and the clock simply moves. Otherwise the whole time
    // passes in one jump, with no steps in between.
    if (!m_game)
        return m_clock.advance(time);
    m_game->setInBackground(true);
    m_clock.advance(time);
    m_game->setInBackground(false);
    step();
}

void Robot::resize(int width, int height)
{
    // Kept in the options as well, so that the next launch has the same size.
    m_options.screen = {width, height};
    Screen::get().resize(width, height);
    step();
}

void Robot::saveCheckpoint(const std::string& name)
{
    // Quitting also writes the clock file, which has to be in the folder before it is copied.
    if (m_game)
        quit();
    const fs::path folder = checkpointFolder(name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy(dataFolder(), folder, fs::copy_options::recursive);
}

void Robot::step(int count)
{
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so the game sees the new time in its step. Needs a running game.
        m_clock.advance(lengthOfStep(Time::frame()));
        m_game->step();
        if (!m_expectsFaults && !m_game->engine().faults().empty())
            fail(text::join(takeFaults(), "\n"));
        if (afterStep)
            afterStep();
    }
}

void Robot::wait(float seconds)
{
    step(Time::stepsIn(seconds));
}

void Robot::waitUntil(const std::function<bool()>& condition, const std::string& what, float limitSeconds)
{
    // A condition that already holds takes no time. A limit of one second allows 60 steps and 61
    // looks, the last one after the last step.
    for (int left = Time::stepsIn(limitSeconds); !condition(); --left) {
        if (left <= 0)
            fail(fmt::format("waited {} s for {}", limitSeconds, what));
        step();
    }
}

fs::path Robot::shot(const std::string& name) const
{
    const fs::path file = Assets::programFolder() / "shots" / m_options.pictures / (name + ".png");
    Renderer::get().capture().writePng(file);
    return file;
}

void Robot::fail(const std::string& what) const
{
    // Without a game there is no scene to name and no picture to take.
    if (!m_game)
        throw RobotFailure(what);
    throw RobotFailure(fmt::format("{}\n  in {} at {}; see {}", what, Scenes::get().current(), m_clock.now().toText(),
                                   shot("failure").string()));
}
