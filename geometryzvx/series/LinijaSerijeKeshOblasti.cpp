// Filling the drawing cache of a series bounded by a series area.
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/series/KeshZaCrtanjeLinijeSerije.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"

#include <numbers>
#include <utility>

namespace LinijaSerijeKeshOblasti
{
// The 3D polyline moved by t and flattened into the cache plane, arcs kept.
CPoliLinija2d UKesh(CPoliLinija3d p, CTransform const& t, CToler const& tol)
{
    // The polyline arrives by value, so the transform moves a copy and the caller's polyline keeps
    // its place.
    p.Transformisi(t);
    CPoliLinija2d out;
    p.GetProjektovanuPoli2dSaLukovima(out, tol);
    return out;
}

// The piece of side i of the contour from parameter a to b: a line on a straight side, else the
// arc through the points at a, (a + b) / 2 and b, or their chord when these are collinear.
// False for a straight piece of no length.
bool KomadStrane(CPoliLinija2d const& kontura, int i, double a, double b, CPoliLinija2d& komad,
                 CToler const& tol)
{
    CDuz2d duz;
    CLuk2d luk;
    // Emptied first, because the caller passes the same komad for every piece and a false return
    // must not leave the previous piece in it.
    komad = CPoliLinija2d();
    if (kontura.GetSegment(i, duz, luk, tol) == CSegment2d::SG_LUK2D)
    {
        const CTacka2d p = luk.GetTackaNaLuku(a), q = luk.GetTackaNaLuku(b);
        // Starts as an error, so the arc is taken only when the constructor has cleared the flag.
        int greska = 1;
        const CLuk2d deo(p, luk.GetTackaNaLuku((a + b) / 2), q, greska);
        if (!greska) return komad.DodajSegment(deo, tol, false);
        // The chord then goes through the same length test as a straight side.
        duz = CDuz2d(p, q);
    }
    else
        duz = CDuz2d(duz.Linear(a), duz.Linear(b));
    // Two neighbouring boundaries that meet the side in one point give such a piece; the caller
    // then adds no outline for it.
    if (duz.GetTeme1().IsEqual(duz.GetTeme2(), tol)) return false;
    komad = CPoliLinija2d(duz, tol);
    return true;
}

// The polar angle of p about c, from -pi to pi.
double Ugao(CTacka2d const& p, CTacka2d const& c)
{
    double a = 0.0;
    CTacka2d(p.GetX() - c.GetX(), p.GetY() - c.GetY()).GetAlfa(a);
    return a;
}
} // namespace LinijaSerijeKeshOblasti

using namespace LinijaSerijeKeshOblasti;

// The contour of the area and the line are brought into one plane by the same T; the bars are then
// cut between sides 0 and 2, the outline pieces are built segment by segment, and the offset
// outline comes last. An early return leaves in the cache what was filled up to that point.
void CLinijaSerije::NapuniKeshOblasti(CKeshZaCrtanjeLinijeSerije& kesh, COblastSerije const& oblast,
                                      EtipSerije, double ofsPoc, double ofsKraj, double ofsGore,
                                      double ofsDole, CToler const& tol) const
{
    kesh.Reset();
    if (m_Poli3d.BrojSegmenata() == 0) return;
    CTransform T;
    T.SetJed();
    GetTransformToKesh(T, tol);
    CPoliLinija3d kontura3d;
    oblast.GetKaoPoli3d(kontura3d, tol);
    const CPoliLinija2d kontura = UKesh(kontura3d, T, tol);
    kesh.m_LinijaSerije2d = UKesh(m_Poli3d, T, tol);
    // The code below addresses the sides by the fixed indices 0 to 3, so a contour with another
    // number of sides gets no bars and no outline, just the flattened line.
    if (kontura.BrojSegmenata() != 4 || kesh.m_LinijaSerije2d.BrojSegmenata() == 0) return;
    // Turns parameters over the line into lengths in the straight case: with a length of 8, a
    // segment from 0.25 to 0.5 is stored as 2 to 4.
    const double F = m_Poli3d.Duzina();

    CDuz2d duz;
    CLuk2d luk;
    // This call also fills luk, which is read below only when radijalno holds. A radial line whose
    // first segment is no arc goes through the straight branch.
    const bool radijalno =
        m_bRadijalno && kesh.m_LinijaSerije2d.GetSegment(0, duz, luk, tol) == CSegment2d::SG_LUK2D;
    if (radijalno)
    {
        kesh.m_Centar = luk.GetCentar();
        kesh.m_bRadijalno = 1;
        kesh.m_bSredinaLukaIznad = luk.SrednjaTacka().GetY() > 0 ? 1 : 0;
    }
    else
    {
        kesh.m_bRadijalno = 0;
        kesh.m_bSredinaLukaIznad = 1;
        kesh.m_OsnovnaDuz = CDuz2d(CTacka2d(0, 0), CTacka2d(F, 0));
        kesh.m_dUgaoSipki = m_dUgao;
    }

    const int n = m_nizSegmenata.GetSize();
    CArray<double, double> unutrasnje, granice;
    for (int i = 0; i < n; ++i)
    {
        CSegmentLinijeSerije const& seg = m_nizSegmenata[i];
        const double p = seg.GetPocParam(), e = KrajSegmenta(i);
        // The first and last bar are left out, since the segment ends are handled through granice:
        // 5 pieces give j = 1, 2, 3, and 2 or fewer give none.
        for (int j = 1; j < seg.GetBrojKomada() - 1; ++j)
            unutrasnje.Add(seg.GetParametarNaKomJeSipka(j, e));
        // One entry per segment, so index i in the results of the second GetPruzanjaSipki call is
        // the end of segment i.
        granice.Add(e);
        if (radijalno)
        {
            double t0 = Ugao(luk.GetTackaNaLuku(p), kesh.m_Centar),
                   t1 = Ugao(luk.GetTackaNaLuku(e), kesh.m_Centar);
            // The angles are stored as a growing range, so an arc of the other direction has its
            // ends exchanged.
            if (!luk.GetSmer()) std::swap(t0, t1);
            // Ugao jumps from pi to -pi, so an arc across that jump needs a full turn added: 3.0
            // to -3.0 becomes 3.0 to about 3.28.
            if (t1 < t0) t1 += 2 * std::numbers::pi;
            kesh.m_nizPocetakSegmenta.Add(t0);
            kesh.m_nizKrajSegmenta.Add(t1);
        }
        else
        {
            kesh.m_nizPocetakSegmenta.Add(p * F);
            kesh.m_nizKrajSegmenta.Add(e * F);
        }
    }

    CArray<double, double> naNultoj, naDrugoj;
    OCArray<CDuz2d> sipke;
    COblastSerije::GetPruzanjaSipki(kontura, kesh.m_LinijaSerije2d, unutrasnje, naNultoj, naDrugoj, sipke,
                                    tol);
    // A bar that misses side 0 or side 2 has no extent to draw.
    for (int j = 0; j < sipke.GetSize(); ++j)
        if (naNultoj[j] >= 0 && naDrugoj[j] >= 0) kesh.m_nizSipki.Add(sipke[j]);

    // The result arrays are used again for the segment ends, so the inner bars must already be in
    // the cache.
    COblastSerije::GetPruzanjaSipki(kontura, kesh.m_LinijaSerije2d, granice, naNultoj, naDrugoj, sipke, tol);
    // Opposite sides of the contour run in opposite directions: from the start edge, side 2 is
    // walked from 0 up and side 0 from 1 down. In a rectangle with a boundary at 0.4 of side 2,
    // the same boundary lies at 0.6 of side 0.
    double t = 0.0, u = 1.0;
    CPoliLinija2d komad;
    for (int i = 0; i < n; ++i)
    {
        if (naDrugoj[i] >= 0)
        {
            if (KomadStrane(kontura, 2, t, naDrugoj[i], komad, tol)) kesh.DodajPoliOkvir(komad, i, -1, 0);
            // Moved on only by a boundary that meets the side. After a miss, the next piece starts
            // from the last point that was met, so the side keeps no gap there.
            t = naDrugoj[i];
        }
        if (naNultoj[i] >= 0)
        {
            if (KomadStrane(kontura, 0, u, naNultoj[i], komad, tol)) kesh.DodajPoliOkvir(komad, i, -1, 0);
            u = naNultoj[i];
        }
        // The start edge, side 1, belongs to segment 0 and has no segment beyond it, hence -1.
        if (i == 0)
            kesh.DodajPoliOkvir(CPoliLinija2d(CDuz2d(kontura.GetCvor(1), kontura.GetCvor(2)), tol), 0, -1, 0);
        // The end bar of segment i is shared with segment i + 1; after the last segment there is
        // no neighbour and -1 is passed.
        if (naNultoj[i] >= 0 && naDrugoj[i] >= 0)
            kesh.DodajPoliOkvir(CPoliLinija2d(sipke[i], tol), i, i == n - 1 ? -1 : i + 1, 0);
    }

    if (ofsPoc == 0 && ofsKraj == 0 && ofsGore == 0 && ofsDole == 0) return;
    // Sides 1, 3, 0 and 2, each moved outwards until every move has been made.
    const int strane[4] = {1, 3, 0, 2};
    double ofseti[4] = {-ofsPoc, -ofsKraj, -ofsGore, -ofsDole};
    // A copy is moved, so the caller's area keeps its shape.
    COblastSerije uvecana(oblast);
    bool pomerena = true;
    int preostalo = 4;
    // A side that can't be moved yet may become movable after another one has moved, so the failed
    // ones are tried again. Each further pass needs at least one success, which limits the loop to
    // four passes.
    while (pomerena && preostalo > 0)
    {
        pomerena = false;
        preostalo = 0;
        for (int k = 0; k < 4; ++k)
        {
            if (ofseti[k] == 0) continue;
            if (uvecana.Ofsetuj(strane[k], ofseti[k], tol))
            {
                // Zero marks the move as done, so a later pass doesn't move the same side twice.
                ofseti[k] = 0;
                pomerena = true;
            }
            else
                ++preostalo;
        }
    }
    // With one side still unmoved the outline would be only partly enlarged, so none is added.
    if (preostalo > 0) return;
    CPoliLinija3d obris;
    uvecana.GetKaoPoli3d(obris, tol);
    kesh.m_nizOfsetnihLinija.Add(UKesh(obris, T, tol));
}
