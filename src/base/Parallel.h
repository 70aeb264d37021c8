// Independent pieces of work spread over a few threads, this one among them.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <semaphore.h>

// Calls work(0) … work(count - 1) on up to `threads` threads and returns when all have ended. After a fault nothing new
// is begun, and the first is passed on.
void inParallel(size_t count, size_t threads, const std::function<void(size_t)>& work);

// Work handed to a few threads of its own, which start when first needed and wait for more until it is destroyed.
// Destroying it lets the pieces already begun end and drops the rest.
class WorkQueue {
public:
    explicit WorkQueue(size_t threads);
    WorkQueue(const WorkQueue&) = delete;
    ~WorkQueue();

    void add(std::function<void()> work); // the work must not throw
    void waitUntilIdle();

private:
    void serve();
    void awaitTurn();

    size_t m_most;
    std::mutex m_lock;
    // A count for each piece added, and for each thread when stopping. Telling a waiting thread through a condition
    // variable may block the teller until the thread told before has run, which on a busy machine can take a while.
    sem_t m_turns;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_waiting;
    size_t m_running = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};
