/*
 * Runs work on several threads in two ways. inParallel shares out a known count of indices through
 * an atomic counter, with the caller working too, and returns when all is done. WorkQueue keeps
 * its threads: `add` queues a piece under the lock and posts the semaphore, and `serve` takes one
 * turn for each piece.
 */
#include "base/Parallel.h"

#include <atomic>
#include <cerrno>
#include <exception>
#include <future>
#include <mutex>
#include <vector>

void inParallel(size_t count, size_t threads, const std::function<void(size_t)>& work)
{
    std::atomic<size_t> next = 0;
    std::exception_ptr fault;
    std::mutex faultLock;
    const auto worker = [&] {
        try {
            // The atomic step hands each index to just one thread. One that draws `count` or more
            // is finished.
            for (size_t i; (i = next++) < count;)
                work(i);
        } catch (...) {
            // Uses up the remaining indices, so the other threads stop after the piece they are
            // on.
            next = count;
            const std::lock_guard lock(faultLock);
            if (!fault)
                fault = std::current_exception();
        }
    };
    std::vector<std::future<void>> helpers;
    // Starts at 1 because the calling thread is a worker as well.
    for (size_t i = 1; i < std::min(threads, count); ++i)
        helpers.push_back(std::async(std::launch::async, worker));
    worker();
    for (std::future<void>& helper : helpers)
        helper.wait();
    if (fault)
        std::rethrow_exception(fault);
}

WorkQueue::WorkQueue(size_t threads) : m_most(threads)
{
    sem_init(&m_turns, 0, 0);
}

WorkQueue::~WorkQueue()
{
    {
        const std::lock_guard lock(m_lock);
        m_stopping = true;
    }
    // One turn for each thread, so that all wake and see m_stopping. The semaphore may be
    // destroyed only after they have been joined.
    for (size_t i = 0; i < m_threads.size(); ++i)
        sem_post(&m_turns);
    for (std::thread& thread : m_threads)
        thread.join();
    sem_destroy(&m_turns);
}

void WorkQueue::add(std::function<void()> work)
{
    {
        const std::lock_guard lock(m_lock);
        m_waiting.push_back(std::move(work));
    }
    // m_threads is used without the lock, so calls to `add` must not overlap.
    if (m_threads.size() < m_most)
        m_threads.emplace_back([this] { serve(); });
    // Posted after the piece is queued, because the woken thread takes the front without asking
    // whether there is one.
    sem_post(&m_turns);
}

void WorkQueue::waitUntilIdle()
{
    std::unique_lock lock(m_lock);
    // An empty queue is not enough: a piece already taken out may still be running.
    m_idle.wait(lock, [&] { return m_waiting.empty() && m_running == 0; });
}

void WorkQueue::awaitTurn()
{
    // A signal can interrupt the wait without a turn having been given, so it is taken up again.
    while (sem_wait(&m_turns) != 0 && errno == EINTR)
        continue;
}

void WorkQueue::serve()
{
    while (true) {
        awaitTurn();
        std::unique_lock lock(m_lock);
        // Looked at before the queue, which is how pieces not yet begun are dropped.
        if (m_stopping)
            return;
        const std::function<void()> work = std::move(m_waiting.front());
        m_waiting.pop_front();
        // Counted under the same lock as the removal, so waitUntilIdle cannot see the piece in
        // neither place.
        ++m_running;
        lock.unlock();
        work();
        lock.lock();
        --m_running;
        const bool idle = m_waiting.empty() && m_running == 0;
        lock.unlock(); // telling may block, and this thread must not hold up one that is adding work meanwhile
        if (idle)
            m_idle.notify_all();
    }
}
