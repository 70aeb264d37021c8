#include "base/Parallel.h"

#include <atomic>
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
            for (size_t i; (i = next++) < count;)
                work(i);
        } catch (...) {
            next = count;
            const std::lock_guard lock(faultLock);
            if (!fault)
                fault = std::current_exception();
        }
    };
    std::vector<std::future<void>> helpers;
    for (size_t i = 1; i < std::min(threads, count); ++i)
        helpers.push_back(std::async(std::launch::async, worker));
    worker();
    for (std::future<void>& helper : helpers)
        helper.wait();
    if (fault)
        std::rethrow_exception(fault);
}

WorkQueue::~WorkQueue()
{
    {
        const std::lock_guard lock(m_lock);
        m_stopping = true;
    }
    m_added.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void WorkQueue::add(std::function<void()> work)
{
    {
        const std::lock_guard lock(m_lock);
        m_waiting.push_back(std::move(work));
    }
    if (m_threads.size() < m_most)
        m_threads.emplace_back([this] { serve(); });
    else
        m_added.notify_one();
}

void WorkQueue::waitUntilIdle()
{
    std::unique_lock lock(m_lock);
    m_idle.wait(lock, [&] { return m_waiting.empty() && m_running == 0; });
}

void WorkQueue::serve()
{
    std::unique_lock lock(m_lock);
    while (true) {
        m_added.wait(lock, [&] { return m_stopping || !m_waiting.empty(); });
        if (m_stopping)
            return;
        const std::function<void()> work = std::move(m_waiting.front());
        m_waiting.pop_front();
        ++m_running;
        lock.unlock();
        work();
        lock.lock();
        --m_running;
        if (m_waiting.empty() && m_running == 0)
            m_idle.notify_all();
    }
}
