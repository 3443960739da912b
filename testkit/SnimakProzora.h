// A window with its descendants as it stands, composed once and read pixel by pixel.
#pragma once

#include "gfx/Gdi.h"
#include "ui/Paint.h"

class SnimakProzora
{
public:
    explicit SnimakProzora(HWND prozor) : m_dc(ui::test::ComposeWindow(prozor)) {}
    SnimakProzora(const SnimakProzora&) = delete;
    SnimakProzora& operator=(const SnimakProzora&) = delete;
    ~SnimakProzora()
    {
        if (m_dc) DeleteDC(m_dc);
    }
    COLORREF operator()(int x, int y) const { return m_dc ? ::GetPixel(m_dc, x, y) : CLR_INVALID; }
    // Pixels of the colour in the rectangle.
    int Broj(COLORREF c, const RECT& r) const
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += (*this)(x, y) == c;
        return n;
    }
    // Pixels darker than mid grey in every channel, as text is drawn.
    int Tamnih(const RECT& r) const
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
            {
                const COLORREF c = (*this)(x, y);
                n += c != CLR_INVALID && GetRValue(c) < 128 && GetGValue(c) < 128 && GetBValue(c) < 128;
            }
        return n;
    }
    // The colour within a pixel of the point.
    bool Ima(POINT p, COLORREF c) const { return Broj(c, RECT{p.x - 1, p.y - 1, p.x + 2, p.y + 2}) > 0; }

private:
    HDC m_dc;
};
