/*
 * Reads and trims the heap of glibc's malloc.
 */
#include "platform/Memory.h"

#include <malloc.h>

int64_t allocatedBytes()
{
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped outside the arenas and counted apart, in hblkhd.
    return int64_t(heap.uordblks + heap.hblkhd);
}

void returnFreedMemory()
{
    malloc_trim(0);
}
