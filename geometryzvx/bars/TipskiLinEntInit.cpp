// Standard bar shapes: building the parametric form from drawn polylines.
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/bars/TipskiLinEnt.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <map>

void CTipskiLinEnt::ProcistiNizKoord(CArray<double>& niz, CToler const& tol)
{
    std::sort(niz.begin(), niz.end());
    const double e = 2 * tol.GetTackaToler();
    CArray<double> ociscen;
    for (double v : niz)
        if (ociscen.GetSize() == 0 || v - ociscen[ociscen.GetSize() - 1] > e) ociscen.Add(v);
    niz.Copy(ociscen);
}

void CTipskiLinEnt::ZameniElementeNizaSaNajblizim(CArray<double>& niz, CArray<double> const& rastuci,
                                                  CArray<int>& indeksi)
{
    indeksi.SetSize(niz.GetSize());
    if (rastuci.GetSize() == 0) return;
    for (int i = 0; i < niz.GetSize(); ++i)
    {
        double najmanje = 1e50;
        int k = 0;
        while (k < rastuci.GetSize() && std::fabs(rastuci[k] - niz[i]) < najmanje)
            najmanje = std::fabs(rastuci[k++] - niz[i]);
        indeksi[i] = k - 1;
        niz[i] = rastuci[k - 1];
    }
}

void CTipskiLinEnt::Init(OCArray<CPoliLinija2d> const& polies, int osaL, CToler const& tol)
{
    CGabarit2d g;
    for (CPoliLinija2d const& p : polies)
        if (p.BrojSegmenata() > 0) g.Prosiri(p.GetGabarit());
    if (g.IsEmptyPoX() || g.IsEmptyPoY()) return;
    const double x = g.GetDeltaX() > g.GetDeltaY() ? g.GetDeltaX() : g.GetDeltaY();
    if (x <= tol.GetTackaToler()) return;

    CToler const& dtol = CToler::gDefltTol;
    m_nOsaL = osaL;
    m_Pocetci.RemoveAll();
    m_Segmenti.RemoveAll();
    const double k = 200 / x;
    for (CPoliLinija2d const& p : polies)
    {
        m_Pocetci.Add(m_Segmenti.GetSize());
        for (int j = 0; j < p.BrojSegmenata(); ++j)
        {
            CTacka2d a = p.GetCvor(j), b = p.GetCvor(j + 1);
            a.Set(a.GetX() * k, a.GetY() * k);
            b.Set(b.GetX() * k, b.GetY() * k);
            if (j > 0) a = m_Segmenti[m_Segmenti.GetSize() - 1].GetDuz().GetTeme2();
            CSegmentTLE s;
            s.SetDuz(CDuz2d(a, b), dtol);
            m_Segmenti.Add(s);
        }
    }

    m_PozX.RemoveAll();
    m_PozY.RemoveAll();
    for (CSegmentTLE const& s : m_Segmenti)
        for (CTacka2d const& t : {s.GetDuz().GetTeme1(), s.GetDuz().GetTeme2()})
        {
            m_PozX.Add(t.GetX());
            m_PozY.Add(t.GetY());
        }
    ProcistiNizKoord(m_PozX, tol);
    ProcistiNizKoord(m_PozY, tol);

    // Equal gaps share a letter.
    const int nX = m_PozX.GetSize() - 1, nY = m_PozY.GetSize() - 1;
    CArray<double> razmaci;
    for (int i = 0; i < nX; ++i)
        razmaci.Add(m_PozX[i + 1] - m_PozX[i]);
    for (int i = 0; i < nY; ++i)
        razmaci.Add(m_PozY[i + 1] - m_PozY[i]);
    CArray<double> razliciti;
    razliciti.Copy(razmaci);
    ProcistiNizKoord(razliciti, tol);
    CArray<int> indeksi;
    ZameniElementeNizaSaNajblizim(razmaci, razliciti, indeksi);

    m_ProjX.SetSize(nX);
    for (int i = 0; i < nX; ++i)
    {
        m_ProjX[i].Set_Prom(indeksi[i], 1);
        m_PozX[i + 1] = m_PozX[i] + razliciti[indeksi[i]];
    }
    m_ProjY.SetSize(nY);
    for (int i = 0; i < nY; ++i)
    {
        m_ProjY[i].Set_Prom(indeksi[nX + i], 1);
        m_PozY[i + 1] = m_PozY[i] + razliciti[indeksi[nX + i]];
    }

    // Letters by first appearance.
    std::map<int, int> nova;
    for (auto* niz : {&m_ProjX, &m_ProjY})
        for (CVrednostProjekcije& p : *niz)
        {
            auto it = nova.try_emplace(p.GetIndexSlova(), (int)nova.size()).first;
            p.Set_Prom(it->second, 1);
        }

    for (CSegmentTLE& s : m_Segmenti)
    {
        CArray<double> xs, ys;
        CArray<int> ndx;
        xs.Add(s.GetDuz().GetTeme1().GetX());
        xs.Add(s.GetDuz().GetTeme2().GetX());
        ys.Add(s.GetDuz().GetTeme1().GetY());
        ys.Add(s.GetDuz().GetTeme2().GetY());
        ZameniElementeNizaSaNajblizim(xs, m_PozX, ndx);
        ZameniElementeNizaSaNajblizim(ys, m_PozY, ndx);
        s.SetDuz(CDuz2d(CTacka2d(xs[0], ys[0]), CTacka2d(xs[1], ys[1])), dtol);
    }

    InitProjekcijeSegmenata();
    ReinitMapuKoriscenihNdxSlova();
    SetPocMarker(0, 0);
    SetKrajMarker(2 * nX, 2 * nY);
    RefreshMarkere(0);
}

namespace
{
// The projections whose middles lie strictly between a and b, in the direction a -> b.
void ProjekcijeIzmedju(CArray<double> const& poz, double a, double b, CArray<int>& out)
{
    out.RemoveAll();
    const double lo = std::min(a, b), hi = std::max(a, b);
    for (int k = 0; k + 1 < poz.GetSize(); ++k)
    {
        const double sredina = (poz[k] + poz[k + 1]) / 2;
        if (sredina > lo && sredina < hi)
        {
            if (a <= b)
                out.Add(k);
            else
                out.InsertAt(0, k);
        }
    }
}
} // namespace

void CTipskiLinEnt::InitProjekcijeSegmenata()
{
    for (CSegmentTLE& s : m_Segmenti)
    {
        CTacka2d const a = s.GetDuz().GetTeme1(), b = s.GetDuz().GetTeme2();
        CArray<int> ndx;
        if (s.GetTip() != tstVertikalan)
        {
            ProjekcijeIzmedju(m_PozX, a.GetX(), b.GetX(), ndx);
            s.SetNizNdxXproj(ndx);
        }
        if (s.GetTip() != tstHorizontalan)
        {
            ProjekcijeIzmedju(m_PozY, a.GetY(), b.GetY(), ndx);
            s.SetNizNdxYproj(ndx);
        }
    }
}
