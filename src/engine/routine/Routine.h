// Routines: coroutines that wait for frames, seconds or conditions. Start one with Component::start, or await it.
// Arguments go by value, and a routine is never a capturing lambda: both would dangle at the first wait.
#pragma once

#include "engine/scene/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

struct RoutineState;

// A started routine. Copies refer to the same one; an empty handle is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    void stop() const;
    bool isRunning() const;

    // co_await waits until it has ended, in whatever way.
    bool await_ready() const { return !isRunning(); }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const {}

private:
    friend class Scheduler;
    std::shared_ptr<RoutineState> m_state;
};

class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;
        // A member routine keeps its object in memory, even if that is destroyed meanwhile.
        template <class Self, class... Args>
            requires std::is_base_of_v<Object, std::remove_cvref_t<Self>>
        explicit promise_type(Self& self, Args&...) : owner(self.weak_from_this().lock())
        {
        }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::shared_ptr<const Object> owner;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // co_await runs it inside the waiting routine: same host, no frame lost, and a fault in it ends both.
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> frame) : m_frame(frame) {}
    std::coroutine_handle<promise_type> m_frame;
};

struct [[nodiscard]] Wait {
    enum class Kind { Frames, EndOfFrame, Condition };
    Kind kind = Kind::Frames;
    int frames = 1;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const {}
};

Wait nextFrame();
Wait seconds(float duration); // at least one frame
Wait endOfFrame();
Wait until(std::function<bool()> condition); // does not yield if it holds already
