// The process heap keeps what is freed for the next allocations, as the original platform's
// heap does, instead of handing the top of the heap back to the system after every large
// operation and faulting the same pages in again at the next one.
#include <malloc.h>

namespace
{
[[maybe_unused]] const bool gHeap = []
{
#if defined(__GLIBC__)
    // Blocks of up to 32 MB come from the heap rather than from a mapping of their own, and up
    // to 64 MB freed at the heap's top stay with the process.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
    return true;
}();
} // namespace
