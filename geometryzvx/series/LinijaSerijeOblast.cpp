// Outlines of a series: the outline of its key representatives, its representatives across a
// series area and the frame shown while its line is divided into segments.
#include "geometryzvx/series/LinijaSerije.h"

#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/OblastSerije.h"

#include <cmath>

namespace
{
const double kPi = 3.14159265358979323846;

// Appends the arc through the three points, or the line from a to c when they are collinear.
void DodajLukIliDuz(CPoliLinija3d& p, CTacka const& a, CTacka const& b, CTacka const& c, CToler const& tol)
{
    // greska is the sole sign of failure that is tested here, so it has to be zero before Init and
    // be read straight after it.
    int greska = 0;
    CLuk luk;
    luk.Init(a, b, c, greska, tol);
    if (!greska)
        p.DodajSegment(luk, TPL_KRAJ, 1, tol);
    else
        p.DodajSegment(CDuz(a, c), TPL_KRAJ, 1, tol);
}

// The closed frame of a curve A and its copy A2 running back: the closing lines where their
// ends do not meet.
void ZatvoriOkvir(CPoliLinija3d& okvir, CLuk const& A, CLuk const& A2, CToler const& tol)
{
    // The segments go in walking order: A, the line from its end to the start of A2, A2, and the
    // line back to the start of A. A2 must therefore already run against A; otherwise the closing
    // lines would cross the band.
    okvir.DodajSegment(A, TPL_KRAJ, 0, tol);
    if (!A.GetTeme2().IsEqual(A2.GetTeme1(), tol))
        okvir.DodajSegment(CDuz(A.GetTeme2(), A2.GetTeme1()), TPL_KRAJ, 0, tol);
    okvir.DodajSegment(A2, TPL_KRAJ, 0, tol);
    if (!A2.GetTeme2().IsEqual(A.GetTeme1(), tol))
        okvir.DodajSegment(CDuz(A2.GetTeme2(), A.GetTeme1()), TPL_KRAJ, 0, tol);
}
} // namespace

// Joins three bars into a closed outline. In r, bar 1 and bar 2 are the two sides, and bar 0 gives
// the middle point of the curves between them. The walk goes up bar 1, across the second ends,
// down bar 2 and back across the first ends.
void CLinijaSerije::GetOblast(double poc, double sred, double kraj, double L, CPoliLinija3d& obris,
                              CToler const& tol) const
{
    obris.BrisiSve();
    OCArray<CDuz> r;
    // The bars are looked up with the default tolerance; tol applies just to the joining of the
    // outline.
    GetKljucneReprezente(L, sred, poc, kraj, r, CToler::gDefltTol);
    // obris is already empty here, so a caller sees too few bars as an outline without segments.
    if (r.GetSize() < 3) return;
    obris.DodajSegment(r[1], TPL_KRAJ, 1, tol);
    // The second ends are taken in the order 1, 0, 2 and the first ends below in the order 2, 0,
    // 1, which brings the outline back to where it began.
    DodajLukIliDuz(obris, r[1].GetTeme2(), r[0].GetTeme2(), r[2].GetTeme2(), tol);
    obris.DodajSegment(r[2], TPL_KRAJ, 1, tol);
    DodajLukIliDuz(obris, r[2].GetTeme1(), r[0].GetTeme1(), r[1].GetTeme1(), tol);
}

// Puts the area's contour and the series line into one plane with the same T, so that places found
// on one can be used with the other. The line is a copy; m_Poli3d stays where it is.
void CLinijaSerije::KonturaILinijaUKeshu(COblastSerije const& oblast, CTransform const& T,
                                         CPoliLinija2d& kontura, CPoliLinija2d& linija,
                                         CToler const& tol) const
{
    CPoliLinija3d kontura3d, linija3d(m_Poli3d);
    oblast.GetKaoPoli3d(kontura3d, tol);
    kontura3d.Transformisi(T);
    linija3d.Transformisi(T);
    kontura3d.GetProjektovanuPoli2dSaLukovima(kontura, tol);
    linija3d.GetProjektovanuPoli2dSaLukovima(linija, tol);
}

// Cuts the bars at the series-line parameters ls to the area: everything goes into the plane, is
// probed there and comes back through the inverse. Missed probes are dropped, so out can be
// shorter than ls and its indices need not match those of ls.
int CLinijaSerije::PruzanjaNaOblasti(COblastSerije const& oblast, CArray<double, double> const& ls,
                                     OCArray<CDuz>& out, CToler const& tol) const
{
    out.RemoveAll();
    CTransform T;
    T.SetJed();
    GetTransformToKesh(T, tol);
    // The inverse is made before the probing, because bars found in the plane are of no use
    // without a way back to space.
    CTransform nazad = T;
    if (!nazad.InvertujTransformaciju()) return 0;
    CPoliLinija2d kontura2d, linija2d;
    KonturaILinijaUKeshu(oblast, T, kontura2d, linija2d, tol);
    if (kontura2d.BrojSegmenata() < 4 || linija2d.BrojSegmenata() < 1) return 0;

    CArray<double, double> naNultoj, naDrugoj;
    OCArray<CDuz2d> sipke;
    COblastSerije::GetPruzanjaSipki(kontura2d, linija2d, ls, naNultoj, naDrugoj, sipke, tol);
    for (int i = 0; i < sipke.GetSize(); ++i)
    {
        // A probe that missed the area gives no bar.
        if (naNultoj[i] < 0 || naDrugoj[i] < 0) continue;
        // The bar lies at height 0 of the plane and gets its place in space from nazad.
        CDuz d(CTacka(sipke[i].GetTeme1().GetX(), sipke[i].GetTeme1().GetY(), 0),
               CTacka(sipke[i].GetTeme2().GetX(), sipke[i].GetTeme2().GetY(), 0));
        d.Transformisi(nazad);
        out.Add(d);
    }
    // 1 means that the probing ran; out can still be empty when each probe missed.
    return 1;
}

// Lists bar positions, drops the unwanted ones and hands the rest to PruzanjaNaOblasti. Until the
// last filter ls and prikaz are parallel lists, so a removal from one needs the same removal from
// the other.
void CLinijaSerije::GetReprezenteNaOblasti(OCArray<CDuz>& out, int samoPrikazane, COblastSerije const& oblast,
                                           double izostavi, int bezPrve, int bezPoslednje, CToler const& tol,
                                           int podrazumevanoRetko) const
{
    CArray<double, double> ls;
    CArray<int, int> prikaz;
    // The default sparse list flags each of its bars with 1, so samoPrikazane takes nothing more
    // away from it.
    if (podrazumevanoRetko)
        GetParametrePresekaZaCrtanjePodrazumevanoRetko(ls, &prikaz);
    else
        GetParametrePresekaZaCrtanje(ls, 0, &prikaz, 0);

    bool prvaIzbacena = false, poslednjaIzbacena = false;
    // A negative izostavi leaves the list whole.
    if (izostavi >= 0)
    {
        // Starting at 1 guarantees a left neighbour. With positions 0, 0.25, 0.5 and izostavi 0.3
        // the loop stops at i = 2; 0.2 is not less than 0.05, so k = 1 and 0.25 goes. A value past
        // the last position removes nothing.
        int i = 1;
        while (i < ls.GetSize() && ls[i] < izostavi)
            ++i;
        if (i < ls.GetSize())
        {
            // Of the two around it the nearer goes; a tie takes the earlier.
            const int k = ls[i] - izostavi < izostavi - ls[i - 1] ? i : i - 1;
            // Noted before the removal shifts the ends. If the omitted bar was already the first
            // or last, bezPrve or bezPoslednje must not take a second bar from that end.
            prvaIzbacena = k == 0;
            poslednjaIzbacena = k == ls.GetUpperBound();
            ls.RemoveAt(k);
            prikaz.RemoveAt(k);
        }
    }
    if (bezPrve && !prvaIzbacena && ls.GetSize() > 0)
    {
        ls.RemoveAt(0);
        prikaz.RemoveAt(0);
    }
    if (bezPoslednje && !poslednjaIzbacena && ls.GetSize() > 0)
    {
        ls.RemoveAt(ls.GetUpperBound());
        prikaz.RemoveAt(prikaz.GetUpperBound());
    }
    if (samoPrikazane)
    {
        // From here on prikaz no longer matches ls, which does no harm because it is not read
        // again.
        CArray<double, double> prikazane;
        for (int i = 0; i < ls.GetSize(); ++i)
            if (prikaz[i]) prikazane.Add(ls[i]);
        ls.Copy(prikazane);
    }
    PruzanjaNaOblasti(oblast, ls, out, tol);
}

// Runs the list method with one parameter. A caller can tell a miss by the zero length of the
// returned bar.
CDuz CLinijaSerije::GetJednogReprezentaNaParamOblasti(COblastSerije const& oblast, double ls,
                                                      CToler const& tol) const
{
    CArray<double, double> p;
    p.Add(ls);
    OCArray<CDuz> out;
    PruzanjaNaOblasti(oblast, p, out, tol);
    if (!out.IsEmpty()) return out[0];
    // No bar crosses the area there: a bar of no length on the line.
    CArray<double, double> poli;
    // The point lookup works on the polyline scale, so the series-line parameter is converted
    // first. It gives one point per parameter, hence tacke[0] exists.
    ConvertParamLS_toParamPoli(p, poli, tol);
    OCArray<CTacka> tacke;
    GetTackeOdParamPoli(poli, tacke, tol);
    return CDuz(tacke[0], tacke[0]);
}

// Makes a parallelogram for a straight line and a band between two curves for an arc or circle.
// Each early return before the drawing leaves okvir empty.
void CLinijaSerije::GetOkvirZaUnosSegmenataPodele(CPoliLinija3d& okvir, CToler const& tol) const
{
    okvir.BrisiSve();
    if (m_Poli3d.BrojSegmenata() < 1) return;
    CDuz duz;
    CLuk A;
    if (m_eTipGeomLinije == eDuz)
    {
        const CTacka S = m_Poli3d.GetCvor(0), E = m_Poli3d.GetCvor(1);
        CVektor v = PravacSipki(tol);
        // Without a height v stays unscaled, as multiplying by zero would flatten the frame onto
        // the line.
        if (m_dVisina > 0) v = v * m_dVisina;
        okvir.DodajSegment(CDuz(S, E), TPL_KRAJ, 0, tol);
        okvir.DodajSegment(CDuz(E, E + v), TPL_KRAJ, 0, tol);
        okvir.DodajSegment(CDuz(E + v, S + v), TPL_KRAJ, 0, tol);
        okvir.DodajSegment(CDuz(S + v, S), TPL_KRAJ, 0, tol);
        return;
    }
    if (m_Poli3d.GetSegment(0, duz, A, tol) != ASegment3d::SG_LUK3D) return;
    if (m_eTipGeomLinije == eKrug)
    {
        // From the start through the opposite point to the last bar before the start.
        CLuk druga;
        // The circle is held as two arcs, and the second one is needed to place the shortened end.
        if (m_Poli3d.BrojSegmenata() < 2 || m_nizSegmenata.IsEmpty() ||
            m_Poli3d.GetSegment(1, duz, druga, tol) != ASegment3d::SG_LUK3D)
            return;
        CSegmentLinijeSerije const& s = m_nizSegmenata[m_nizSegmenata.GetUpperBound()];
        const double r = A.GetRadius();
        const int c = s.GetBrojKomada();
        // g is the length left on the second half after one spacing is taken off. With a last
        // segment from 0 and 5 bars the spacing is a quarter of the circle, so g is half of that
        // second arc. A single bar divides by 1 instead of 0.
        double g = kPi * r - (1 - s.GetPocParam()) * 2 * kPi * r / (c > 1 ? c - 1 : 1);
        // With 3 bars from 0 the spacing is half the circle and g becomes 0. A small step past the
        // opposite point keeps the three points of the arc apart.
        if (g <= tol.GetTackaToler()) g = 10 * tol.GetTackaToler();
        int greska = 0;
        CLuk skraceni;
        skraceni.Init(m_Poli3d.GetCvor(0), m_Poli3d.GetCvor(1), druga.Linear(g / (kPi * r)), greska, tol);
        if (greska) return;
        A = skraceni;
    }

    CLuk A2 = A;
    if (m_eTipGeomLinije == eLuk && !m_bRadijalno)
    {
        // Parallel bars carry the arc over by a plain shift, so the second curve keeps the radius.
        // It is reversed for the walk in ZatvoriOkvir.
        A2.Obrni();
        CTransform T;
        T.Transliraj(PravacSipki(tol) * m_dVisina);
        A2.Transformisi(T);
    }
    else
    {
        // Other bars point to or from the centre, so the second curve is concentric. Its radius
        // uses the signed height, which lets it lie inside or outside A.
        const CTacka C = A.GetCentar();
        const double R = A.GetRadius() + GetOznacenaVisina();
        auto naR = [&](CTacka const& p)
        {
            CVektor u(C, p);
            u.Normalizuj(tol);
            return C + u * R;
        };
        int greska = 0;
        // The ends are passed in swapped order, which makes A2 run back against A.
        A2.Init(naR(A.GetTeme2()), naR(A.SrednjaTacka()), naR(A.GetTeme1()), greska, tol);
        if (greska) return;
    }
    ZatvoriOkvir(okvir, A, A2, tol);
}
