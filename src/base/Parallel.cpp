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
