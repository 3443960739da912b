// Owner-drawn popup menu items: appended with MF_OWNERDRAW, measured and drawn by the menu's
// object when TrackPopupMenu shows the menu (WM_MEASUREITEM and WM_DRAWITEM to the owner, which
// hands them to the object), and what they looked like.
#pragma once

#include "ui/CMenu.h"
#include "ui/WindowProc.h"

#include <vector>

#define MF_OWNERDRAW 0x0100u
#define ODT_MENU 1

// A popup menu object whose owner-drawn items it measures and draws itself.
class COwnerDrawMenu : public CMenu
{
public:
    COwnerDrawMenu() = default;
    ~COwnerDrawMenu() override;
    // The popup, known to its owner's WM_MEASUREITEM and WM_DRAWITEM.
    BOOL CreatePopupMenu();
    virtual void DrawItem(LPDRAWITEMSTRUCT) {}
    virtual void MeasureItem(LPMEASUREITEMSTRUCT) {}

    // The object of the menu; null for a menu of no such object.
    static COwnerDrawMenu* FromHandle(HMENU menu);
};

namespace ui
{
// The owner-drawn items of the last popup menu shown, one below the other in menu order.
struct SOwnerDrawnMenu
{
    // Per item of the menu: its size as measured, 0 x 0 for other items.
    std::vector<SIZE> sizes;
    std::vector<COLORREF> pixels;
    int width = 0;
    int height = 0;
    // CLR_INVALID outside.
    COLORREF Pixel(int x, int y) const;
};
const SOwnerDrawnMenu& LastOwnerDrawnMenu();
// The popup menu whose items are being measured and drawn; null at other times.
HMENU TrackedPopupMenu();
} // namespace ui
