/*
 * Fills a popup with owner-drawn entries whose id alone decides the colour, and answers the
 * system's requests to measure and draw them. MeasureItem and DrawItem share one layout: swatch
 * from 5 to 45, text from 50.
 */
#include "report/ui/ColorMenu.h"
#include "gfx/CBrush.h"
#include "gfx/InfoContext.h"
#include "ui/System.h"
#include "ui/WindowProc.h"

#include <cwchar>

namespace
{
const wchar_t kTekst[] = L" ";
} // namespace

CColorMenu::CColorMenu()
{
    CreatePopupMenu();
    for (UINT id = kPrva; id <= kPoslednja; ++id)
        AppendMenu(MF_OWNERDRAW, id, kTekst);
}

COLORREF CColorMenu::GetColor(UINT id)
{
    // Maps menu position to palette index: id 25016 is position 7 and reads entry 12, id 25017
    // reads entry 7.
    static const int kIndeksi[] = {0, 1, 2, 3, 4, 5, 6, 12, 7, 13, 14, 15, 16, 17, 18, 19};
    // The upper bound is exclusive because the table has 16 places for 17 ids; the last id falls
    // through to the text colour.
    if (id >= kPrva && id < kPoslednja)
    {
        PALETTEENTRY e{};
        if (GetPaletteEntries((HPALETTE)GetStockObject(DEFAULT_PALETTE), kIndeksi[id - kPrva], 1, &e) == 1)
            return RGB(e.peRed, e.peGreen, e.peBlue);
    }
    return GetSysColor(COLOR_WINDOWTEXT);
}

void CColorMenu::MeasureItem(LPMEASUREITEMSTRUCT item)
{
    const wchar_t* tekst = item->itemData ? (const wchar_t*)item->itemData : L"";
    CDisplayIC dc;
    dc.Attach(CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr));
    const CSize mera = dc.GetTextExtent(tekst, (int)std::wcslen(tekst));
    item->itemWidth = (UINT)(mera.cx + 50);
    item->itemHeight = (UINT)mera.cy;
}

void CColorMenu::DrawItem(LPDRAWITEMSTRUCT item)
{
    CDC dc;
    dc.Attach((HDC)item->hDC);
    const CRect r(item->rcItem);
    if (item->itemState & ODS_FOCUS) dc.DrawFocusRect(&r);
    const bool izabran = (item->itemState & ODS_SELECTED) != 0;
    dc.FillSolidRect(&r, izabran ? GetSysColor(COLOR_HIGHLIGHT) : dc.GetBkColor());
    const COLORREF staraBoja =
        izabran ? dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT)) : dc.GetTextColor();
    const int stariNacin = dc.SetBkMode(TRANSPARENT);
    const wchar_t* tekst = item->itemData ? (const wchar_t*)item->itemData : L"";
    dc.TextOut(r.left + 50, r.top, tekst, (int)std::wcslen(tekst));
    CBrush cetka(GetColor(item->itemID));
    CBrush* staraCetka = dc.SelectObject(&cetka);
    dc.Rectangle(r.left + 5, r.top + 2, r.left + 45, r.bottom - 2);
    // The brush has to leave the context before cetka is destroyed at the end of the method.
    dc.SelectObject(staraCetka);
    dc.SetTextColor(staraBoja);
    dc.SetBkMode(stariNacin);
    // The handle came with the request and is not this object's to delete.
    dc.Detach();
}
