// Global memory blocks by handle, as the clipboard and the printer mode carry data.
#pragma once

#include "classlib/Types.h"

typedef HANDLE HGLOBAL;
typedef size_t SIZE_T;

#define CF_TEXT 1
#define CF_BITMAP 2
#define CF_METAFILEPICT 3
#define CF_DIB 8
#define CF_UNICODETEXT 13
#define CF_ENHMETAFILE 14

#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GMEM_SHARE 0x2000
#define GMEM_DDESHARE GMEM_SHARE
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)

// Blocks of memory by handle; the bytes stay where they are while the block lives. GlobalAlloc
// gives null (ERROR_NOT_ENOUGH_MEMORY) for a block larger than os::kGlobalBlockLimit.
HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
// The block's bytes, null for a handle that is no block.
void* GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
// Null once freed; the handle back for one that is no block.
HGLOBAL GlobalFree(HGLOBAL block);
SIZE_T GlobalSize(HGLOBAL block);

namespace os
{
constexpr SIZE_T kGlobalBlockLimit = SIZE_T(256) << 20;
// A handle that locks to memory kept elsewhere (the application's printer mode): GlobalFree
// leaves it; the same memory gives the same handle.
HGLOBAL GlobalForMemory(void* memory, SIZE_T size);
// The blocks that live, for tests that look for leaks of the clipboard's users.
size_t GlobalBlockCount();
} // namespace os
