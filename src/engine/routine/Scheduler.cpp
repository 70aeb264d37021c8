/*
 * Runs coroutines on the game's frames. start() runs a routine up to its first wait, and step()
 * resumes those that are due, in one phase for ordinary waits and in another for the end of the
 * frame. A wait records itself in the state that Scheduler::running() names, so routines may be
 * awaited only from inside resume(). A state ends through dispose(), either when its routine
 * finishes, faults or is stopped, or when the scheduler goes.
 */
#include "engine/routine/Scheduler.h"

#include "base/Log.h"

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    using Frame = std::coroutine_handle<Routine::promise_type>;

    // The started routine, then each one that it is awaiting. A frame owns the next, so destroying the first ends them
    // all.
    std::vector<Frame> frames;
    // Keeps the component in memory until the routine is disposed of.
    std::shared_ptr<Component> host;
    Wait wait;
    int64_t wakeFrame = 0;
    std::vector<std::shared_ptr<RoutineState>> waiters;
    // While `executing`, a frame is on the call stack and must not be destroyed, so stop() merely
    // sets `ended` and resume() disposes of it afterwards.
    bool executing = false, ended = false;

    void dispose()
    {
        // Set before the frames go, so that destructors in them already see the routine as ended.
        ended = true;
        wait.condition = nullptr;
        waiters.clear();
        // The list is emptied first, so a second call from one of those destructors finds nothing
        // left to destroy.
        if (const std::vector<Frame> left = std::exchange(frames, {}); !left.empty())
            left.front().destroy();
        host.reset();
    }
};

Scheduler::~Scheduler()
{
    for (const auto& routine : m_routines)
        routine->dispose();
}

RoutineState& Scheduler::running()
{
    return *Engine::system<Scheduler>().m_running;
}

RoutineHandle Scheduler::start(Component& host, Routine routine)
{
    if (host.m_destroyed || !host.m_node || !host.m_node->isVisible()) {
        logWarning("A routine cannot start on the hidden {} of {}", host.typeName(),
                   host.m_node ? host.m_node->path() : "a dead node");
        return {};
    }
    RoutineHandle handle;
    handle.m_state = m_routines.emplace_back(std::make_shared<RoutineState>());
    // Takes the frame out of the argument, whose destructor would otherwise destroy it on return.
    handle.m_state->frames.push_back(std::exchange(routine.m_frame, nullptr));
    handle.m_state->host = host.m_self;
    std::erase_if(host.m_routines, [](const RoutineHandle& old) { return !old.isRunning(); });
    host.m_routines.push_back(handle);
    resume(handle.m_state);
    return handle;
}

// Taken by value: the state must survive even if the list that held it changes meanwhile.
void Scheduler::resume(std::shared_ptr<RoutineState> routine)
{
    // Calls nest, since a running routine can start another or finish and wake its waiters. The
    // outer one is put back afterwards.
    const auto outer = std::exchange(m_running, routine);
    auto& frames = routine->frames;
    routine->executing = true;
    while (true) {
        // Resumes the innermost frame until it really waits. If A awaits B, the list grows from A
        // to A, B and B starts at once; when B is done it is popped, and A goes on in the same
        // frame and receives B's error, if any.
        const size_t depth = frames.size();
        frames.back().resume();
        if (frames.size() > depth)
            continue; // it awaits another routine
        if (depth == 1 || !frames.back().done())
            break;
        frames.pop_back();
    }
    routine->executing = false;
    m_running = outer;

    // Tested before `ended`, so a routine that was stopped from inside but still ran to its end
    // reports its error and wakes its waiters.
    if (frames.front().done())
        finish(*routine);
    else if (routine->ended)
        routine->dispose();
}

void Scheduler::finish(RoutineState& routine)
{
    if (const std::exception_ptr error = routine.frames.front().promise().error)
        Engine::guard("a routine", routine.host.get(), [&] { std::rethrow_exception(error); });
    // Moved out because dispose() clears the list. The routine must count as ended before anyone
    // who waited for it runs on.
    const auto waiters = std::move(routine.waiters);
    routine.dispose();
    for (const auto& waiter : waiters) {
        if (!waiter->ended)
            resume(waiter);
    }
}

bool Scheduler::isDue(RoutineState& routine)
{
    if (routine.wakeFrame > Time::frame())
        return false;
    if (routine.wait.kind != Wait::Kind::Condition)
        return true;
    // The guard keeps the exception, so `faulted` is cleared only when the condition has returned.
    // A routine whose condition throws is ended.
    bool holds = false, faulted = true;
    Engine::guard("a wait", routine.host.get(), [&] {
        holds = routine.wait.condition();
        faulted = false;
    });
    if (faulted)
        routine.dispose();
    return holds && !routine.ended;
}

void Scheduler::step(Phase phase)
{
    if (phase != Phase::Routines && phase != Phase::EndOfFrame)
        return;
    const bool atEnd = phase == Phase::EndOfFrame;
    // Goes by index and a count taken beforehand: resumed routines may start others, which grows
    // the list. Those have already run up to their first wait and are not looked at again in this
    // pass.
    for (size_t i = 0, count = m_routines.size(); i < count; ++i) {
        RoutineState& routine = *m_routines[i];
        if (!routine.ended && (routine.wait.kind == Wait::Kind::EndOfFrame) == atEnd && isDue(routine))
            resume(m_routines[i]);
    }
    std::erase_if(m_routines, [](const auto& routine) { return routine->ended; });
}

void RoutineHandle::stop() const
{
    if (!isRunning())
        return;
    // One that is stopped from inside runs on to its next wait.
    if (const auto state = m_state; state->executing)
        state->ended = true;
    else
        state->dispose();
}

bool RoutineHandle::isRunning() const
{
    return m_state && !m_state->ended;
}

// A routine that finishes resumes its waiters at once; the condition catches one that is stopped.
void RoutineHandle::await_suspend(std::coroutine_handle<> waiter) const
{
    // Reached only while the awaited routine is running, so there is a state.
    m_state->waiters.push_back(Scheduler::running().shared_from_this());
    until([awaited = *this] { return !awaited.isRunning(); }).await_suspend(waiter);
}

Routine::~Routine()
{
    if (m_frame)
        m_frame.destroy();
}

void Routine::await_suspend(std::coroutine_handle<>) const
{
    // Only notes the frame; the loop in resume() sees the longer list and runs it.
    Scheduler::running().frames.push_back(m_frame);
}

void Routine::await_resume() const
{
    if (m_frame.promise().error)
        std::rethrow_exception(m_frame.promise().error);
}

void Wait::await_suspend(std::coroutine_handle<>)
{
    RoutineState& routine = Scheduler::running();
    // Awaited in frame 100, nextFrame() is due in frame 101. A condition is likewise tested again
    // from the next frame on.
    routine.wakeFrame = Time::frame() + frames;
    routine.wait = *this;
}

Wait nextFrame()
{
    return {};
}
Wait seconds(float duration)
{
    // A duration of zero or less still waits for one frame.
    return {Wait::Kind::Frames, std::max(1, Time::stepsIn(duration))};
}
Wait endOfFrame()
{
    // Zero frames make it due at the end of the current frame.
    return {Wait::Kind::EndOfFrame, 0};
}
Wait until(std::function<bool()> condition)
{
    return {Wait::Kind::Condition, 1, std::move(condition)};
}
