// How much of the heap the process is using.
#pragma once

#include <cstdint>

int64_t allocatedBytes();
