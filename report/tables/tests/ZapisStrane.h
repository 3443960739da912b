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
#include "testkit/ZapisiMetafajla.h"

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
    // Whether an axis-parallel line at device level nivo (y of a horizontal, x of a vertical)
    // passes the point tacka of the other axis.
    bool Pokriva(bool horizontalna, int nivo, int tacka) const
    {
        for (const auto& d : duzi)
        {
            const int a = horizontalna ? d.first.y : d.first.x, b = horizontalna ? d.second.y : d.second.x;
            if (a != b || std::abs(a - nivo) > 1) continue;
            const int p = horizontalna ? d.first.x : d.first.y, q = horizontalna ? d.second.x : d.second.y;
            if (std::min(p, q) < tacka && tacka < std::max(p, q)) return true;
        }
        return false;
    }
    // Whether an axis-parallel line runs inside the device rectangle.
    bool ImaLinijuU(const CRect& r) const
    {
        for (const auto& d : duzi)
        {
            const int x0 = std::min(d.first.x, d.second.x), x1 = std::max(d.first.x, d.second.x);
            const int y0 = std::min(d.first.y, d.second.y), y1 = std::max(d.first.y, d.second.y);
            if ((x0 == x1 || y0 == y1) && x1 > r.left && x0 < r.right && y1 > r.top && y0 < r.bottom)
                return true;
        }
        return false;
    }
    // The distinct device y of the horizontals from x0 to x1.
    std::vector<int> Pune(int x0, int x1) const
    {
        std::set<int> y;
        for (const auto& d : duzi)
            if (d.first.y == d.second.y && std::abs(std::min(d.first.x, d.second.x) - x0) <= 1 &&
                std::abs(std::max(d.first.x, d.second.x) - x1) <= 1)
                y.insert(d.first.y);
        return std::vector<int>(y.begin(), y.end());
    }
    int Broj(const CString& t) const
    {
        int n = 0;
        for (const auto& e : tekstovi)
            n += e.first == t;
        return n;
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
    SZapisStrane z;
    POINT tekuca{0, 0};
    auto duz = [&](POINT a, POINT b)
    {
        if (a.y == b.y && a.x != b.x) z.horizontalne.insert(a.y);
        z.duzi.emplace_back(a, b);
        z.najnize = std::max({z.najnize, (int)a.y, (int)b.y});
    };
    for (const std::string& bajtovi : emf_records::RecordsOf(gmf.GetEnhMetaFileW()))
    {
        const emf_records::CRecord zapis(bajtovi);
        const DWORD tip = emf_records::TypeOf(bajtovi);
        if (tip == EMR_MOVETOEX || tip == EMR_LINETO)
        {
            const POINT pt = zapis.as<EMRPOINT>()->ptl;
            if (tip == EMR_LINETO) duz(tekuca, pt);
            tekuca = pt;
        }
        else if (tip == EMR_EXTTEXTOUTW)
        {
            const auto* tx = zapis.as<EMREXTTEXTOUTW>();
            if (tx->emrtext.offString + 2 * (size_t)tx->emrtext.nChars > bajtovi.size()) continue;
            std::wstring w(tx->emrtext.nChars, L' ');
            for (DWORD k = 0; k < tx->emrtext.nChars; ++k)
            {
                uint16_t u = 0;
                std::memcpy(&u, bajtovi.data() + tx->emrtext.offString + 2 * k, 2);
                w[k] = (wchar_t)u;
            }
            z.tekstovi.emplace_back(CString(w.c_str()), tx->emrtext.ptlReference);
        }
        else if (tip == EMR_POLYLINE16)
        {
            const auto* pl = zapis.as<EMRPOLYLINE16>();
            if (offsetof(EMRPOLYLINE16, apts) + pl->cpts * sizeof(POINTS) > bajtovi.size()) continue;
            const auto* t = (const POINTS*)((const char*)pl + offsetof(EMRPOLYLINE16, apts));
            for (DWORD k = 1; k < pl->cpts; ++k)
                duz(POINT{t[k - 1].x, t[k - 1].y}, POINT{t[k].x, t[k].y});
        }
        else if (tip == EMR_POLYLINE)
        {
            const auto* pl = zapis.as<EMRPOLYLINE>();
            if (offsetof(EMRPOLYLINE, aptl) + pl->cptl * sizeof(POINT) > bajtovi.size()) continue;
            const auto* t = (const POINT*)((const char*)pl + offsetof(EMRPOLYLINE, aptl));
            for (DWORD k = 1; k < pl->cptl; ++k)
                duz(t[k - 1], t[k]);
        }
    }
    return z;
}

// Paper metres as device pixels at 96 dpi.
inline int Px(double m)
{
    return (int)std::lround(m / 0.0254 * 96);
}

} // namespace zapisstrane
