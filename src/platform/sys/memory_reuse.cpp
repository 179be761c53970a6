#include "platform/sys/MemoryReuse.h"

#include <malloc.h>

namespace sys {

namespace {

// Blocks up to this size come from the heap, which keeps up to twice as much free at its top.
constexpr int kLargestHeapBlock = 32 << 20;
constexpr int kFreeKeptAtHeapTop = 2 * kLargestHeapBlock;

} // namespace

void KeepFreedMemoryForReuse()
{
    (void)mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    (void)mallopt(M_TRIM_THRESHOLD, kFreeKeptAtHeapTop);
}

} // namespace sys
