/*
 * Spreads numbered pieces of work over threads that draw the next index from a shared counter. The
 * caller waits until all have ended, and then gets the failure with the lowest index, if there was
 * one.
 */
#include "bake/Parallel.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

// A terminal gets one line that counts up; a log gets only its last state.
void showProgress(std::string_view label, size_t done, size_t count)
{
    const bool terminal = isatty(STDOUT_FILENO);
    if (label.empty() || (!terminal && done < count))
        return;
    fmt::print("{}Baking {}: {}/{}{}", terminal ? "\r" : "", label, done, count, done == count ? "\n" : "");
    std::fflush(stdout);
}

} // namespace

void inParallel(size_t count, const std::function<void(size_t)>& work, std::string_view label)
{
    std::atomic<size_t> next = 0;
    std::mutex mutex;
    size_t done = 0;
    std::map<size_t, std::exception_ptr> errors;

    const auto worker = [&] {
        for (size_t i = next++; i < count; i = next++) {
            try {
                work(i);
                const std::lock_guard lock(mutex);
                showProgress(label, ++done, count);
            } catch (...) {
                const std::lock_guard lock(mutex);
                errors[i] = std::current_exception();
                // No further index is handed out, but work already begun on other threads runs to
                // its end.
                next = count;
            }
        }
    };
    std::vector<std::jthread> threads;
    // The number of processors may be reported as 0, hence at least one thread, though none for no
    // work.
    while (threads.size() < std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())))
        threads.emplace_back(worker);
    // Destroying the threads joins them, so the errors can then be read without the lock.
    threads.clear();
    if (!errors.empty())
        std::rethrow_exception(errors.begin()->second);
}
