// A page drawn on a recording context at 96 dpi and read back: its lines and texts in device
// pixels, for the tests of the page drawings.
#pragma once

#include "gfx/CDC.h"
#include "gfx/EnhMetaFile.h"
#include "gfx/Gdi.h"
#include "gfxcontext/EnhMetaFile.h"
#include "gfxcontext/GeneralizedMetaFile.h"
#include "gfxcontext/GfxContext.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "settings/ReportSettings.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zapisstrane
{
// A page recorded at 96 dpi: the device y of every horizontal line.
struct SZapisStrane
{
    std::multiset<int> horizontalne;
    int najnize = -1;
    std::vector<std::pair<POINT, POINT>> duzi;
    // The top of the vertical line at device x, -1 for none.
    int VrhVertikale(int x) const
    {
        int vrh = -1;
        for (const auto& d : duzi)
            if (d.first.x == d.second.x && std::abs(d.first.x - x) <= 1)
            {
                const int y = std::min(d.first.y, d.second.y);
                if (vrh < 0 || y < vrh) vrh = y;
            }
        return vrh;
    }
    POINT Tacka(const CString& t) const
    {
        for (const auto& e : tekstovi)
            if (e.first == t) return e.second;
        return POINT{-1, -1};
    }
    // The texts with their reference points.
    std::vector<std::pair<CString, POINT>> tekstovi;
    bool Ima(const CString& t) const
    {
        for (const auto& e : tekstovi)
            if (e.first == t) return true;
        return false;
    }
};

// What the drawing puts on a paper of the settings, recorded.
inline SZapisStrane Snimi(const CReportSettings& s, const std::function<void(CGfxContext&)>& crtaj)
{
    const int w = (int)(s.GetPaperWidth() / 0.0254 * 96), h = (int)(s.GetPaperHeight() / 0.0254 * 96);
    CDC referenca;
    referenca.Attach(gfx::CreateSurfaceDC(w, h));
    CGfxContext gc(CGabarit2d(CTacka2d(0, 0), CTacka2d(s.GetPaperWidth(), s.GetPaperHeight())),
                   CGfxContext::MetaFile, CGraphicDevice(CRect(0, 0, w, h)), 0);
    gc.InitializePaintDC(&referenca, 1.0);
    crtaj(gc);
    gc.DeinitializeDC();
    CGeneralizedMetaFile gmf;
    CGmfVarArg pozivi;
    gc.GetGeneralizedMetaFile(gmf, pozivi.GetTextVarArg());
    OCArray<unsigned char> bajtovi;
    gmf.GetEnhMetaFileW()._GetBits(bajtovi);
    SZapisStrane z;
    POINT tekuca{0, 0};
    auto duz = [&](POINT a, POINT b)
    {
        if (a.y == b.y && a.x != b.x) z.horizontalne.insert(a.y);
        z.duzi.emplace_back(a, b);
        z.najnize = std::max({z.najnize, (int)a.y, (int)b.y});
    };
    for (size_t i = 0; i + sizeof(EMR) <= (size_t)bajtovi.GetSize();)
    {
        EMR e;
        std::memcpy(&e, bajtovi.GetData() + i, sizeof e);
        if (e.nSize < sizeof(EMR)) break;
        const unsigned char* r = bajtovi.GetData() + i;
        if (e.iType == EMR_MOVETOEX || e.iType == EMR_LINETO)
        {
            EMRPOINT pt;
            std::memcpy(&pt, r, sizeof pt);
            if (e.iType == EMR_LINETO) duz(tekuca, pt.ptl);
            tekuca = pt.ptl;
        }
        else if (e.iType == EMR_EXTTEXTOUTW)
        {
            EMREXTTEXTOUTW tx;
            std::memcpy(&tx, r, sizeof tx);
            std::wstring w(tx.emrtext.nChars, L' ');
            for (DWORD k = 0; k < tx.emrtext.nChars; ++k)
            {
                uint16_t u = 0;
                std::memcpy(&u, r + tx.emrtext.offString + 2 * k, 2);
                w[k] = (wchar_t)u;
            }
            z.tekstovi.emplace_back(CString(w.c_str()), tx.emrtext.ptlReference);
        }
        else if (e.iType == EMR_POLYLINE16)
        {
            DWORD n = 0;
            std::memcpy(&n, r + offsetof(EMRPOLYLINE16, cpts), sizeof n);
            std::vector<POINTS> t(n);
            std::memcpy(t.data(), r + offsetof(EMRPOLYLINE16, apts), n * sizeof(POINTS));
            for (DWORD k = 1; k < n; ++k)
                duz(POINT{t[k - 1].x, t[k - 1].y}, POINT{t[k].x, t[k].y});
        }
        else if (e.iType == EMR_POLYLINE)
        {
            DWORD n = 0;
            std::memcpy(&n, r + offsetof(EMRPOLYLINE, cptl), sizeof n);
            std::vector<POINT> t(n);
            std::memcpy(t.data(), r + offsetof(EMRPOLYLINE, aptl), n * sizeof(POINT));
            for (DWORD k = 1; k < n; ++k)
                duz(t[k - 1], t[k]);
        }
        i += e.nSize;
    }
    return z;
}

// Paper metres as device pixels at 96 dpi.
inline int Px(double m)
{
    return (int)std::lround(m / 0.0254 * 96);
}

} // namespace zapisstrane
