// Spreads independent pieces of work over all cores.
#pragma once

#include <functional>
#include <string_view>

// Calls work(0) … work(count - 1). After a failure nothing new is begun, and the earliest piece's error is rethrown.
// With a label, progress is shown on standard output.
void inParallel(size_t count, const std::function<void(size_t)>& work, std::string_view label = {});
