// Fetching a cache line ahead of its use. The compiler drops its own builtin from some optimised
// loops; the instruction written out is kept.
#pragma once

inline void DohvatiUnapred(const void* p)
{
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetcht0 (%0)" : : "r"(p));
#else
    __builtin_prefetch(p);
#endif
}
