/*
 * Paints the caption by copying one finished bitmap to the window, rebuilding that bitmap only
 * when it is missing or the text has changed. OnTextSet just raises the dirty flag; the next
 * OnPaint has UpdateBitmaps copy the cached gradient and write the text over it, so a new text
 * needs no new gradient. The gradient comes from the system function where that can be loaded,
 * else from bands drawn one by one.
 */
#include "uicontrols/DlgPage/GradientCaptionStatic.h"
#include "gfx/CFont.h"
#include "os/System.h"
#include "ui/CPaintDC.h"
#include "ui/System.h"

#include <algorithm>
#include <cmath>

namespace
{
// The gradient in vertical bands of single colours, without the system's gradient fill.
void DrawGradientBands(CDC& dc, const CRect& rect, COLORREF start, COLORREF end)
{
    const int r0 = GetRValue(start), g0 = GetGValue(start), b0 = GetBValue(start);
    const int dR = GetRValue(end) - r0, dG = GetGValue(end) - g0, dB = GetBValue(end) - b0;
    // One step for every two levels of the channel that rises most, and at least 1 because the
    // width is divided by it. A rise from 64 to 240 gives (176 + 1) / 2 = 88 steps.
    const int steps = std::max({1, (dR + 1) / 2, (dG + 1) / 2, (dB + 1) / 2});
    const int width = rect.Width();
    const int bandWidth = std::max(4, width / steps);
    // Rounded up so that a narrower last band reaches the right edge: width 302 with 88 steps
    // gives bands 4 wide, 305 / 4 = 76 of them, the last 2 wide.
    const int bands = (width + bandWidth - 1) / bandWidth;
    if (bands < 1) return;
    for (int k = 0; k < bands; ++k)
    {
        const int left = rect.left + k * bandWidth;
        const CRect band(left, rect.top, left + std::min(bandWidth, rect.right - left), rect.bottom);
        dc.FillSolidRect(&band, RGB(r0 + k * dR / bands, g0 + k * dG / bands, b0 + k * dB / bands));
    }
}
} // namespace

void CGradientCaptionStatic::OnTextSet()
{
    m_bDirty = true;
}

void CGradientCaptionStatic::OnPaint()
{
    CPaintDC dc(this);
    UpdateBitmaps(dc);
    CRect client;
    GetClientRect(&client);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    // UpdateBitmaps must have let go of m_bmpText by now, since a bitmap can be selected into only
    // one device context at a time.
    CBitmap* old = memory.SelectObject(&m_bmpText);
    dc.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
}

void CGradientCaptionStatic::UpdateBitmaps(CDC& dc)
{
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    if (!m_bmpBackground.GetSafeHandle())
    {
        CRect client;
        GetClientRect(&client);
        m_bmpBackground.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
        CBitmap* old = memory.SelectObject(&m_bmpBackground);
        DrawBackground(memory, client);
        memory.SelectObject(old);
    }
    if (m_bmpText.GetSafeHandle() && !m_bDirty) return;

    const CSize size = m_bmpBackground.GetBitmapDimension();
    if (!m_bmpText.GetSafeHandle()) m_bmpText.CreateCompatibleBitmap(&dc, size.cx, size.cy);
    CDC background;
    background.CreateCompatibleDC(&dc);
    CBitmap* oldBackground = background.SelectObject(&m_bmpBackground);
    CBitmap* old = memory.SelectObject(&m_bmpText);
    // The fresh copy of the gradient wipes out the previous text.
    memory.BitBlt(0, 0, size.cx, size.cy, &background, 0, 0, SRCCOPY);
    background.SelectObject(oldBackground);

    LOGFONTW logFont{};
    CWnd* parent = GetParent();
    if (CFont* font = parent ? parent->GetFont() : nullptr) font->GetLogFont(&logFont);
    logFont.lfWeight = FW_BOLD;
    // Adding 0.5 before floor rounds to the nearest integer for negative heights too: -11 becomes
    // -13.2, then -13.
    logFont.lfHeight = (LONG)std::floor(logFont.lfHeight * 1.2 + 0.5);
    CFont bold;
    bold.CreateFontIndirect(&logFont);
    CFont* oldFont = memory.SelectObject(&bold);
    memory.SetTextColor(GetSysColor(COLOR_BTNFACE));
    memory.SetBkMode(TRANSPARENT);
    CRect rect(0, 0, size.cx, size.cy);
    memory.DrawText(L" " + m_strText, &rect, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    memory.SelectObject(oldFont);
    memory.SelectObject(old);
    m_bDirty = false;
}

void CGradientCaptionStatic::DrawBackground(CDC& dc, const CRect& rect)
{
    const COLORREF end = GetSysColor(COLOR_BTNFACE);
    if (!m_rGradientFill.bLoaded)
    {
        m_rGradientFill.bLoaded = true;
        // The library is never released, because the kept function pointer leads into it.
        if (HMODULE library = LoadLibraryW(L"Msimg32.dll"))
            m_rGradientFill.pfnGradientFill = (GRADIENTFILL)GetProcAddress(library, "GradientFill");
    }
    if (m_rGradientFill.pfnGradientFill)
    {
        auto vertex = [](LONG x, LONG y, COLORREF c)
        {
            // The channels of a vertex have 16 bits, so a level of 64 becomes 0x4000.
            return TRIVERTEX{
                x, y, COLOR16(GetRValue(c) << 8), COLOR16(GetGValue(c) << 8), COLOR16(GetBValue(c) << 8), 0};
        };
        TRIVERTEX vertices[2] = {vertex(rect.left, rect.top, m_crGradientStart),
                                 vertex(rect.right, rect.bottom, end)};
        GRADIENT_RECT mesh{0, 1};
        m_rGradientFill.pfnGradientFill(dc.m_hDC, vertices, 2, &mesh, 1, GRADIENT_FILL_RECT_H);
        return;
    }
    DrawGradientBands(dc, rect, m_crGradientStart, end);
}
