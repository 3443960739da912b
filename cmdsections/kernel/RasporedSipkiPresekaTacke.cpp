// The bar points of a whole section: the corner bars, the rows of every bar line between them
// and the bars of a single circular stirrup.
#include "cmdsections/kernel/KljucMesta.h"
#include "cmdsections/kernel/RasporedSipkiPreseka.h"
#include "entitystore/BaseManager.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace
{
// Leaves the three arrays empty with a growth step of 100, so the Add calls that follow do not
// reallocate for each bar.
void Isprazni(OCArray<CTacka>& tacke, CArray<int, int>& kljucevi, CArray<double, double>& fi)
{
    tacke.RemoveAll();
    kljucevi.RemoveAll();
    fi.RemoveAll();
    tacke.SetSize(0, 100);
    kljucevi.SetSize(0, 100);
    fi.SetSize(0, 100);
}

// A corner index that is negative or past the last cross means there is no corner bar at that end,
// so the caller's fallback point is returned.
CTacka2d Centar(OCArray<CUgaoniKrstic> const& krstici, int i, CTacka2d const& inace)
{
    return i >= 0 && i < krstici.GetSize() ? krstici[i].GetTacka() : inace;
}
} // namespace

// The three arrays run in parallel, one entry per bar. Corner bars go in first, then the lines
// without dependent ends, then the waiting ones, so the points do not follow the order of the
// lines and a bar has to be found by its key.
void CRasporedSipkiPreseka::DajTackeSipki(OCArray<CTacka>& tacke, CArray<int, int>& kljucevi,
                                          CArray<double, double>& fi, CToler const& tol) const
{
    Isprazni(tacke, kljucevi, fi);
    if (m_bKruzna)
    {
        RasporediSipkeUKrugu(tacke, kljucevi, fi, tol);
        return;
    }
    for (int i = 0; i < m_aKrstici.GetSize(); ++i)
    {
        CTacka2d const& p = m_aKrstici[i].GetTacka();
        tacke.Add(CTacka(p.GetX(), p.GetY(), 0));
        kljucevi.Add(KljucMesta::Ugao(i));
        fi.Add(m_aKrstici[i].GetFi());
    }
    // The largest stirrup diameter, or 0 without stirrups, is used for every line.
    double ds = 0;
    for (int i = 0; i < m_aFi.GetSize(); ++i)
        ds = std::max(ds, m_aFi[i]);

    int const n = m_aLinije.GetSize();
    std::vector<CTacka2d> vraceniS(n), vraceniE(n);
    std::vector<char> gotova(n, 0);
    std::vector<int> cekaju;
    auto uglovi = [&](CLinijaArm const& l, CTacka2d& s, CTacka2d& e)
    {
        CTacka2d const a = l.GetSegment() ? l.GetSegment()->GetTeme1() : CTacka2d(0, 0);
        CTacka2d const b = l.GetSegment() ? l.GetSegment()->GetTeme2() : CTacka2d(0, 0);
        s = Centar(m_aKrstici, l.GetKrsticPocetka(), a);
        e = Centar(m_aKrstici, l.GetKrsticKraja(), b);
    };
    // s and e are the lambda's own copies. What they hold after RasporediSipke is kept per line,
    // because dependent lines start or end from these values.
    auto postavi = [&](int j, CTacka2d s, CTacka2d e)
    {
        m_aLinije[j].RasporediSipke(j, ds, m_dFiGlavne, s, e, tacke, kljucevi, fi, m_Dodela, tol);
        vraceniS[j] = s;
        vraceniE[j] = e;
        gotova[j] = 1;
    };
    for (int j = 0; j < n; ++j)
    {
        CLinijaArm const& l = m_aLinije[j];
        if (l.PocetakZavisan() || l.KrajZavisan())
        {
            cekaju.push_back(j);
            continue;
        }
        CTacka2d s, e;
        uglovi(l, s, e);
        postavi(j, s, e);
    }
    // A line waits until the lines its row ends come from are placed; a pass that places none
    // (a cycle, or a dependency on no line) places the rest from their own corner bars.
    auto zavisna = [&](int m) { return m >= 0 && m < n && gotova[m]; };
    while (!cekaju.empty())
    {
        std::vector<int> ostale;
        for (int j : cekaju)
        {
            CLinijaArm const& l = m_aLinije[j];
            bool const okS = !l.PocetakZavisan() || zavisna(l.GetZavisnaPocetak());
            bool const okE = !l.KrajZavisan() || zavisna(l.GetZavisnaKraj());
            if (!okS || !okE)
            {
                ostale.push_back(j);
                continue;
            }
            CTacka2d s, e;
            uglovi(l, s, e);
            if (l.PocetakZavisan())
            {
                int const m = l.GetZavisnaPocetak();
                s = l.PocetakOdPocetka() ? vraceniS[m] : vraceniE[m];
            }
            if (l.KrajZavisan())
            {
                int const m = l.GetZavisnaKraj();
                e = l.KrajOdPocetka() ? vraceniS[m] : vraceniE[m];
            }
            postavi(j, s, e);
        }
        // Each pass either shortens the list or empties it here, so the loop ends even when lines
        // wait for each other.
        if (ostale.size() == cekaju.size())
        {
            for (int j : ostale)
            {
                CTacka2d s, e;
                uglovi(m_aLinije[j], s, e);
                postavi(j, s, e);
            }
            ostale.clear();
        }
        cekaju.swap(ostale);
    }
}

void CRasporedSipkiPreseka::RasporediSipkeUKrugu(OCArray<CTacka>& tacke, CArray<int, int>& kljucevi,
                                                 CArray<double, double>& fi, CToler const& tol) const
{
    Isprazni(tacke, kljucevi, fi);
    if (m_aPozicije.GetSize() == 0 || m_aLinije.GetSize() == 0) return;
    CGeometrijaSipke g;
    CPoliLinija3d savijena;
    OCArray<int> mapa;
    bool uKuku = false;
    double preklop = 0;
    {
        CBaseManager mgr;
        S4Object const* o = mgr.getobjR(m_aPozicije[0]);
        auto const* p = dynamic_cast<APozicijaSipke const*>(o);
        if (p)
        {
            // The circle in its canonical position, polylinearised, then bent as a polyline so
            // that its segment map tells the hook bends.
            g = p->GetGeometrijuSipke();
            preklop = g.GetDuzinaPreklopa();
            CTransform t;
            g.GetTransformacijuUkanonskiPolozaj(t, tol);
            g.Transformisi(t);
            g.PoliLinearizuj();
            p->DajSavijenuPoliliniju(CGeometrijaSipke(g.GetPoliLinija3d()), savijena, &mapa, true, true,
                                     nullptr);
            uKuku = p->GetTipKuke(1) == 1 || p->GetTipKuke(1) == 2;
        }
        // Closing comes before the early return, so an object of another type is not left open.
        if (o) mgr.closeobj(o);
        if (!p) return;
    }
    CPoliLinija2d krug;
    g.GetPoliLinija3d().GetProjektovanuPoli2dSaLukovima(krug, tol);
    CDuz2d duz;
    CLuk2d luk;
    if (krug.BrojSegmenata() == 0 || krug.GetSegment(0, duz, luk, tol) != CSegment2d::SG_LUK2D) return;
    CTacka2d const c = luk.GetCentar();
    double const R = luk.GetRadius();
    // Half the lap length turned into an angle: a lap of 400 on R 200 gives 200 / 200 = 1 radian,
    // signed by the direction of the arc.
    double faza = R > 0 ? (preklop / 2) / R : 0;
    if (luk.GetSmer()) faza = -faza;
    double const ds1 = FiUzengije(0);
    int const n = std::max(0, m_aLinije[0].GetSipkiURedu());
    tacke.SetSize(n, 100);
    kljucevi.SetSize(n, 100);
    fi.SetSize(n, 100);

    CPoliLinija2d b;
    savijena.GetProjektovanuPoli2dSaLukovima(b, tol);
    for (int i = 0; i < n; ++i)
    {
        int const kljuc = KljucMesta::Napravi(0, 0, i);
        CId id;
        double d = m_dFiGlavne, dd = 0;
        int uz = 0;
        if (m_Dodela.Daj(kljuc, id, dd, uz)) d = dd;
        // The bar centre lies half of both diameters inside the circle: R 200, bar 20 and stirrup
        // 10 give r = 185. A bar too thick for the circle ends up in its centre.
        double const a = i * 2 * std::numbers::pi / n + faza, r = std::max(0.0, R - (d + ds1) / 2);
        CTacka2d p = c + CVektor2d(r * std::cos(a), r * std::sin(a));
        if (i == 0 && uKuku)
        {
            // Only the first two bent segments are searched for an added arc. The first bar then
            // moves from the middle of that arc towards its centre by half of both diameters.
            for (int s = 0; s < 2 && s < b.BrojSegmenata() && s < mapa.GetSize(); ++s)
            {
                CDuz2d kd;
                CLuk2d kl;
                if (mapa[s] >= 0 || b.GetSegment(s, kd, kl, tol) != CSegment2d::SG_LUK2D) continue;
                CVektor2d const ka = kl.GetCentar() - kl.SrednjaTacka();
                double const l = ka.Duzina();
                if (l > 0) p = kl.SrednjaTacka() + ka * ((d + ds1) / 2 / l);
                // The phase now follows the moved first bar, so the later bars are spaced at 2 pi
                // / n from where it really stands.
                faza = std::atan2(p.GetY() - c.GetY(), p.GetX() - c.GetX());
                break;
            }
        }
        tacke[i] = CTacka(p.GetX(), p.GetY(), 0);
        kljucevi[i] = kljuc;
        fi[i] = d;
    }
}
