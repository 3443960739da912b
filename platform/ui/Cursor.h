// Cursors: the system's sizing and arrow cursors, and 32 x 32 monochrome cursors with hot spots
// from the modules' resource tables, beside their icons and bitmaps. Nothing shows a cursor; the
// current one is only remembered.
#pragma once

#include "ui/Pictures.h"

#define RT_CURSOR MAKEINTRESOURCEW(1)
#define RT_GROUP_CURSOR MAKEINTRESOURCEW(12)

#define IDC_ARROW MAKEINTRESOURCEW(32512)
#define IDC_IBEAM MAKEINTRESOURCEW(32513)
#define IDC_SIZENWSE MAKEINTRESOURCEW(32642)
#define IDC_SIZENESW MAKEINTRESOURCEW(32643)
#define IDC_SIZEWE MAKEINTRESOURCEW(32644)
#define IDC_SIZENS MAKEINTRESOURCEW(32645)
#define IDC_SIZEALL MAKEINTRESOURCEW(32646)

#define GCL_HCURSOR (-12)

// A module's cursor (null module: the system's IDC_ cursors); every load of one gives the same
// handle. Null when there is no such cursor.
HCURSOR LoadCursorW(HINSTANCE module, LPCWSTR name);
#define LoadCursor LoadCursorW
// The current cursor becomes the one given; the previous is returned.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
// The class's values are not kept: 0, and nothing changes.
LONG_PTR SetClassLongPtrW(HWND window, int index, LONG_PTR value);
#define SetClassLongW(w, i, v) ((DWORD)SetClassLongPtrW(w, i, v))

// The wait cursor, for the life of the object (recorded only).
class CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

namespace ui
{
// The wait cursor shown once more, and once less (never below none).
void BeginWaitCursor();
void EndWaitCursor();
// How many wait cursors are shown now, and how many were shown since the process began.
int WaitCursorDepth();
int WaitCursorCount();

// A cursor of 32 x 32 pixels: two masks of 4 bytes a row, rows top-down, the high bit first.
// AND set and XOR clear is transparent, AND clear gives black (XOR clear) or white (XOR set);
// both set (inverting what is under it) shows black. The hot spot lies in the square.
struct SCursorResource
{
    UINT id;
    int xHotspot;
    int yHotspot;
    const BYTE* andMask;
    const BYTE* xorMask;
    size_t bytes; // of each mask
};
constexpr int kCursorSide = 32;
constexpr size_t kCursorMaskBytes = kCursorSide * kCursorSide / 8;

// Adds the records to the module's cursors (replacing one of the same id); a record whose masks
// are missing or not kCursorMaskBytes long, or whose hot spot lies outside, is refused. Returns
// the number taken.
int RegisterCursorResources(HINSTANCE module, const SCursorResource* cursors, int count);
// Removes the module's cursors: they load no more, but the handles loaded stay valid.
void UnregisterCursorResources(HINSTANCE module);
} // namespace ui
