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

private:
    HDC m_dc;
};
