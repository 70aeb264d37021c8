// How much of the heap the process is using.
#pragma once

#include <cstdint>

int64_t allocatedBytes();
// Gives the system back what has been freed. Loading a scene or a picture leaves tens of megabytes of that.
void returnFreedMemory();
