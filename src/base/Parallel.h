// Independent pieces of work spread over a few threads, this one among them.
#pragma once

#include <cstddef>
#include <functional>

// Calls work(0) … work(count - 1) on up to `threads` threads and returns when all have ended. After a fault nothing new
// is begun, and the first is passed on.
void inParallel(size_t count, size_t threads, const std::function<void(size_t)>& work);
