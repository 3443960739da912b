// The geometry the series entities draw in the drawing: the line as drawn, its copy at the
// height, and the lines of the bars in a longitudinal section and for object snaps.
#include "geometryzvx/series/LinijaSerije.h"

#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

// For a circle the drawn line is one shortened arc that replaces the stored polyline in out; other
// line types hand over a copy of m_Poli3d unchanged.
void CLinijaSerije::GetGeometrijuZaCrtanje(CPoliLinija3d& out, CToler const& tol) const
{
    if (m_eTipGeomLinije != eKrug)
    {
        out = m_Poli3d;
        return;
    }
    out.BrisiSve();
    CLuk luk;
    NapraviSkraceniLukOdKruga(luk, tol);
    out.DodajSegment(luk, TPL_BILO_KOJI, 0, tol);
}

// Radial bars need a concentric second row, so the arc gets another radius; parallel bars need the
// same line shifted along the bars. A line without segments leaves out empty, and so does an arc
// that refuses its new radius.
void CLinijaSerije::GetLinijuParalelnuLS(CPoliLinija3d& out, CToler const& tol) const
{
    out.BrisiSve();
    if (m_Poli3d.BrojSegmenata() < 1) return;
    CDuz duz;
    CLuk luk;
    if (m_bRadijalno && m_Poli3d.GetSegment(0, duz, luk, tol) == ASegment3d::SG_LUK3D)
    {
        // The copy starts from the same shortened arc that GetGeometrijuZaCrtanje draws, so the
        // two rows match.
        if (m_eTipGeomLinije == eKrug) NapraviSkraceniLukOdKruga(luk, tol);
        // The height is signed here: radius 10 with height -3 gives a row of radius 7, inside the
        // line.
        if (luk.PostaviPoluprecnik(luk.GetRadius() + GetOznacenaVisina(), tol))
            out.DodajSegment(luk, TPL_BILO_KOJI, 0, tol);
        return;
    }
    out = m_Poli3d;
    CTransform T;
    T.Transliraj(PravacSipki(tol) * m_dVisina);
    out.Transformisi(T);
}

// Turns parameters along the series into points on m_Poli3d and starts one bar line from each
// point, in the order of ls.
void CLinijaSerije::LinijeSipki(CArray<double, double> const& ls, OCArray<CDuz>& out, CToler const& tol) const
{
    out.RemoveAll();
    CArray<double, double> poli;
    ConvertParamLS_toParamPoli(ls, poli, tol);
    OCArray<CTacka> tacke;
    GetTackeOdParamPoli(poli, tacke, tol);
    CDuz duz;
    CLuk luk;
    // The order of the tests matters: the segment is read only when there is one, and that read
    // fills luk, whose centre the loop needs.
    const bool radijalno = m_bRadijalno && m_Poli3d.BrojSegmenata() > 0 &&
                           m_Poli3d.GetSegment(0, duz, luk, tol) == ASegment3d::SG_LUK3D;
    const CVektor zajednicki = radijalno ? CVektor(0, 0, 0) : PravacSipki(tol) * m_dVisina;
    const double h = GetOznacenaVisina();
    for (int i = 0; i < tacke.GetSize(); ++i)
    {
        CVektor v = zajednicki;
        if (radijalno)
        {
            // Centre (0,0,0), point (10,0,0) and h = -3 give the vector (-3,0,0), a bar running
            // inwards to radius 7.
            v = CVektor(luk.GetCentar(), tacke[i]);
            v.Normalizuj(tol);
            v = v * h;
        }
        out.Add(CDuz(tacke[i], v));
    }
}

void CLinijaSerije::GetGeometrijuZaCrtanjeKSPreseci(OCArray<CDuz>& out, int redak, CToler const& tol,
                                                    int podrazumevano) const
{
    CArray<double, double> ls;
    // podrazumevano counts only together with redak; otherwise the ordinary parameters are used.
    if (redak && podrazumevano)
        GetParametrePresekaZaCrtanjePodrazumevanoRetko(ls, nullptr);
    else
        GetParametrePresekaZaCrtanje(ls, redak, nullptr, 0);
    LinijeSipki(ls, out, tol);
}

void CLinijaSerije::GetGeometrijuZaOsnapeKSPreseci(OCArray<CDuz>& out, CToler const& tol) const
{
    CArray<double, double> ls;
    for (int i = 0; i < m_nizSegmenata.GetSize(); ++i)
    {
        CSegmentLinijeSerije const& s = m_nizSegmenata[i];
        // The bar that PoslednjiNaKrugu reports is taken off the count, and a segment left with no
        // bars adds nothing.
        const int k = s.GetBrojKomada() - PoslednjiNaKrugu(i);
        if (k < 1) continue;
        const double e = KrajSegmenta(i);
        // Bar 0 is taken from the first segment only. Counts of 5 and 4 give bars 0 and 4 of the
        // first segment and bar 3 of the second, so three lines.
        if (i == 0) ls.Add(s.GetParametarNaKomJeSipka(0, e));
        if (k > 1) ls.Add(s.GetParametarNaKomJeSipka(k - 1, e));
    }
    LinijeSipki(ls, out, tol);
}
