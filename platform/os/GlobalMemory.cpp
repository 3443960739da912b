#include "os/GlobalMemory.h"
#include "os/System.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#ifndef ERROR_NOT_ENOUGH_MEMORY
#define ERROR_NOT_ENOUGH_MEMORY 8L
#endif

namespace
{
// Blocks by handle: a handle is a number of its own, never the address of the bytes, so that a
// stale or made-up handle is told apart.
struct SBlocks
{
    std::mutex mutex;
    std::map<uintptr_t, std::unique_ptr<std::vector<BYTE>>> blocks;
    // Memory kept elsewhere, by handle, and the handles by address.
    std::map<uintptr_t, std::pair<void*, SIZE_T>> borrowed;
    std::map<void*, uintptr_t> byAddress;
    uintptr_t next = 0x10000;
};
SBlocks& Blocks()
{
    // Never destroyed: blocks may be freed by the destructors of other statics.
    static SBlocks* b = new SBlocks;
    return *b;
}

} // namespace

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes)
{
    if (bytes > os::kGlobalBlockLimit)
    {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    SBlocks& b = Blocks();
    std::lock_guard lock(b.mutex);
    // Zeroed always: a block's bytes are never left undefined here.
    (void)flags;
    const uintptr_t handle = b.next;
    b.next += 16;
    b.blocks.emplace(handle, std::make_unique<std::vector<BYTE>>(bytes));
    return (HGLOBAL)handle;
}

void* GlobalLock(HGLOBAL block)
{
    SBlocks& b = Blocks();
    std::lock_guard lock(b.mutex);
    auto it = b.blocks.find((uintptr_t)block);
    if (it == b.blocks.end())
    {
        auto kept = b.borrowed.find((uintptr_t)block);
        return kept == b.borrowed.end() ? nullptr : kept->second.first;
    }
    // A block of no bytes still locks to an address.
    static BYTE empty;
    return it->second->empty() ? &empty : it->second->data();
}

BOOL GlobalUnlock(HGLOBAL block)
{
    (void)block;
    return FALSE; // no lock remains, as for a block unlocked to the end
}

HGLOBAL GlobalFree(HGLOBAL block)
{
    if (!block) return nullptr;
    SBlocks& b = Blocks();
    std::lock_guard lock(b.mutex);
    return b.blocks.erase((uintptr_t)block) ? nullptr : block;
}

SIZE_T GlobalSize(HGLOBAL block)
{
    SBlocks& b = Blocks();
    std::lock_guard lock(b.mutex);
    auto it = b.blocks.find((uintptr_t)block);
    if (it != b.blocks.end()) return it->second->size();
    auto kept = b.borrowed.find((uintptr_t)block);
    return kept == b.borrowed.end() ? 0 : kept->second.second;
}

namespace os
{
HGLOBAL GlobalForMemory(void* memory, SIZE_T size)
{
    if (!memory) return nullptr;
    SBlocks& b = Blocks();
    std::lock_guard lock(b.mutex);
    auto it = b.byAddress.find(memory);
    if (it != b.byAddress.end())
    {
        b.borrowed[it->second].second = size;
        return (HGLOBAL)it->second;
    }
    const uintptr_t handle = b.next;
    b.next += 16;
    b.borrowed[handle] = {memory, size};
    b.byAddress[memory] = handle;
    return (HGLOBAL)handle;
}

size_t GlobalBlockCount()
{
    SBlocks& b = Blocks();
    std::lock_guard lock(b.mutex);
    return b.blocks.size();
}
} // namespace os
