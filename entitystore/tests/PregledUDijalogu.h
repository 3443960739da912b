// An off-screen dialog preview: a white surface of the size showing the world window; draw
// through gc(), then read the colours at world points.
#pragma once

#include "gfx/CDC.h"
#include "gfx/Gdi.h"
#include "gfxcontext/GfxContext.h"

#include <vector>

class CPregledUDijalogu
{
public:
    CPregledUDijalogu(const CGabarit2d& svet, int sirina, int visina)
        : m_gc(svet, CGfxContext::OffScreen, CGraphicDevice(CRect(0, 0, sirina, visina)), 0)
    {
        m_prozor.Attach(gfx::CreateSurfaceDC(sirina, visina));
        m_gc.SetBackgroundColor(RGB(255, 255, 255));
        m_gc.InitializePaintDC(&m_prozor, 1.0);
    }
    CPregledUDijalogu(const CPregledUDijalogu&) = delete;
    CPregledUDijalogu& operator=(const CPregledUDijalogu&) = delete;
    ~CPregledUDijalogu()
    {
        m_gc.ReleaseSafeDC();
        m_gc.Flush();
    }

    CGfxContext* gc() { return &m_gc; }
    std::vector<COLORREF> Boje(const std::vector<CTacka2d>& tacke)
    {
        std::vector<COLORREF> boje;
        for (const CTacka2d& t : tacke)
            boje.push_back(m_gc.GetSafeDC()->GetPixel(m_gc.ToDevice(t)));
        return boje;
    }

private:
    CDC m_prozor;
    CGfxContext m_gc;
};
