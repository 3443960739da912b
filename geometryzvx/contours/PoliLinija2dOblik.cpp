// The arc-free copy of the 2D polyline, shape tests and the canonical position of a contour.
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija2dInterno.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace
{
// The number of chords of an arc at the division angle ugao: at least 2.
int BrojTetiva(CLuk2d const& luk, double ugao)
{
    // Rounds to the nearest count. An arc of 3.0 at the angle 0.7 gives 4.29 + 0.5, cut to 4; an
    // arc of 0.5 gives 1.21, cut to 1 and raised to 2, so that an arc does not collapse into its
    // chord.
    return std::max(2, (int)(luk.UgaonaDuzinaLuka() / ugao + 0.5));
}

// The edges of a trapezoid test: u is the coordinate along which the two parallel sides stand
// apart (x for vertical sides), w the other.
struct Osa
{
    bool uspravan;
    double U(CTacka2d const& p) const { return uspravan ? p.GetX() : p.GetY(); }
    double W(CTacka2d const& p) const { return uspravan ? p.GetY() : p.GetX(); }
};
} // namespace

// Frees the replaced copies, after which pointers to them handed out by GetPoliLinijuBezLukova are
// invalid. No thread may still be reading one when this runs.
void CPoliLinija2d::OslobodiStareKopije()
{
    for (int i = 0; i < m_StareKopije.GetSize(); i++)
        delete m_StareKopije[i];
    m_StareKopije.RemoveAll();
}

// Hands out a cached copy in which chords replace the arcs, or this polyline itself when it has
// none. The copy stays the property of this polyline, so the caller must not delete it or keep it
// across a change.
void CPoliLinija2d::GetPoliLinijuBezLukova(CPoliLinija2d const*& p) const
{
    std::lock_guard<std::recursive_mutex> lock(gfnKesPoliLinija2d());
    if (BrojLukova() == 0)
    {
        delete m_pBezLukova;
        m_pBezLukova = nullptr;
        m_bDirtyBezLukova = 0;
        p = this;
        return;
    }
    const double ugao = GetUgaoPodeleLukova();
    // The copy is also rebuilt when the division angle has changed since it was made, as its chord
    // counts depend on that angle.
    if (m_bDirtyBezLukova || !m_pBezLukova || m_dUgaoBezLukova != ugao)
    {
        auto kopija = std::make_unique<CPoliLinija2d>();
        CArray<int> roditelji;
        CDuz2d duz;
        CLuk2d luk;
        for (int i = 0; i < BrojSegmenata(); i++)
        {
            // Goes through this polyline's own parent table, so the recorded indices lead back to
            // the first source if this one was derived as well.
            const int roditelj = GetParentSegmentIndex(i);
            if (GetSegment(i, duz, luk, CToler::gDefltTol) == CSegment2d::SG_DUZ2D)
            {
                kopija->DodajDuzBezProvereSamopresec(duz, CToler::gDefltTol, true);
                roditelji.Add(roditelj);
                continue;
            }
            const int n = BrojTetiva(luk, ugao);
            CTacka2d pocetak = luk.GetTeme1();
            for (int j = 1; j <= n; j++)
            {
                // The last chord ends exactly at the arc's end point; a computed point could miss
                // it by a rounding error and leave a gap before the next segment.
                const CTacka2d kraj = j == n ? luk.GetTeme2() : luk.GetTackaNaLuku(j / (double)n);
                kopija->DodajDuzBezProvereSamopresec(CDuz2d(pocetak, kraj), CToler::gDefltTol, true);
                roditelji.Add(roditelj);
                pocetak = kraj;
            }
        }
        kopija->m_ParentSegmentIndex.Copy(roditelji);
        // Another thread may still read the copy it got before; it goes when this polyline
        // changes.
        if (m_pBezLukova) m_StareKopije.Add(m_pBezLukova);
        // Ownership moves to the member after the copy is complete, so an exception while building
        // frees the new copy and leaves the old one in place.
        m_pBezLukova = kopija.release();
        m_bDirtyBezLukova = 0;
        m_dUgaoBezLukova = ugao;
    }
    p = m_pBezLukova;
}

// Carries one value per segment over to the chords of the arc-free copy, interpolating along arcs.
// vrednosti needs an entry for each segment.
void CPoliLinija2d::GetPoliLinijuBezLukova(CPoliLinija2d const*& p, CArray<double, double> const& vrednosti,
                                           CArray<double, double>& noveVrednosti) const
{
    // The chord counts follow the angle the copy was built with.
    std::lock_guard<std::recursive_mutex> lock(gfnKesPoliLinija2d());
    // Takes the same mutex again inside the call, which works because it is recursive. Holding it
    // here keeps the copy and its angle together until all values are written.
    GetPoliLinijuBezLukova(p);
    noveVrednosti.RemoveAll();
    if (p == this)
    {
        noveVrednosti.Copy(vrednosti);
        return;
    }
    const double ugao = m_dUgaoBezLukova;
    CDuz2d duz;
    CLuk2d luk;
    for (int i = 0; i < BrojSegmenata(); i++)
    {
        const double v = vrednosti[i];
        if (GetSegment(i, duz, luk, CToler::gDefltTol) == CSegment2d::SG_DUZ2D)
        {
            noveVrednosti.Add(v);
            continue;
        }
        // The value at the arc's end is the start value of the next segment; for the last segment,
        // or when the next value is 0, it is 1.0.
        const double e = i == BrojSegmenata() - 1 || vrednosti[i + 1] == 0.0 ? 1.0 : vrednosti[i + 1];
        const int n = BrojTetiva(luk, ugao);
        // Each chord gets the value at its start. With v = 0.2, e = 0.6 and n = 4 the values are
        // 0.2, 0.3, 0.4 and 0.5; e itself belongs to the next segment.
        for (int j = 0; j < n; j++)
            noveVrednosti.Add(v + j * (e - v) / n);
    }
}

// A valid contour made up of arcs with a common centre is a circle. Radii need no test:
// neighbouring arcs share a node, which is equally far from the common centre.
bool CPoliLinija2d::JeLiKrug(CToler const& tol) const
{
    if (BrojLukova() < 1 || BrojCvorova() < 1 || BrojSegmenata() != BrojLukova() || IsTacka(tol) ||
        !IspravnaKontura(tol))
        return false;
    CDuz2d duz;
    CLuk2d luk;
    CTacka2d centar;
    for (int i = 0; i < BrojSegmenata(); i++)
    {
        // An arc entry whose points are collinear is a line.
        if (GetSegment(i, duz, luk, CToler::gDefltTol) != CSegment2d::SG_LUK2D) return false;
        // All centres are compared with the first one, not with the previous one, so small
        // deviations within the tolerance cannot add up.
        if (i == 0)
            centar = luk.GetCentar();
        else if (!luk.GetCentar().IsEqual(centar, tol))
            return false;
    }
    return true;
}

namespace
{
// The trapezoid tests of a closed polyline without arcs of 3 or 4 nodes, for either axis.
int Trapez(CPoliLinija2d const& p, Osa osa, int& strana, double& mera, CTacka2d& kosa1, CTacka2d& kosa2,
           CToler const& tol)
{
    const int s = p.BrojSegmenata();
    if ((s != 3 && s != 4) || p.BrojLukova() != 0 || !p.Zatvoren(tol) || p.ImaSamopresecanja(tol)) return 0;
    int paralelne = 0, poprecne = 0, kosa = -1;
    for (int i = 0; i < s; i++)
    {
        const CTacka2d a = p.GetCvor(i), b = p.GetCvor(i + 1);
        const bool paralelna = CToler::Jednaki(osa.U(a), osa.U(b), tol);
        const bool poprecna = CToler::Jednaki(osa.W(a), osa.W(b), tol);
        // No change along either axis means an edge of no length, which rules the shape out.
        if (paralelna && poprecna) return 0;
        if (paralelna)
        {
            if (++paralelne > 2) return 0;
        }
        else if (poprecna)
        {
            if (++poprecne > 1) return 0;
        }
        else
        {
            if (kosa >= 0) return 0;
            kosa = i;
            const bool odPocetka = CToler::Manji(osa.U(a), osa.U(b), tol);
            // The ends of the slanted edge are ordered by growing U, whichever way the contour
            // runs.
            kosa1 = odPocetka ? a : b;
            kosa2 = odPocetka ? b : a;
        }
    }
    // Four edges must be two parallel, one across and one slanted; three must be one of each. The
    // slanted ends may already be written when 0 is returned, so the outputs count just with a
    // result of 1.
    if (kosa < 0 || poprecne != 1 || paralelne != s - 2) return 0;
    const CGabarit2d g = p.GetGabarit();
    const double dno = osa.W(g.GetMinTeme());
    mera = osa.U(g.GetMaxTeme()) - osa.U(g.GetMinTeme());
    if (s == 4)
    {
        CTacka2d const& nizi = CToler::Manji(osa.W(kosa1), osa.W(kosa2), tol) ? kosa1 : kosa2;
        // strana is 0 when the slanted edge reaches the low side of the box and 1 when it lies on
        // the high side. For (0, 0), (4, 0), (4, 2), (0, 3) with vertical sides the lower slanted
        // end is (4, 2), above 0, so strana is 1 and mera is 4.
        strana = CToler::Jednaki(osa.W(nizi), dno, tol) ? 0 : 1;
    }
    else
    {
        // The right angle is at the node that the slanted edge does not touch.
        const int ugao = (kosa + 2) % 3;
        strana = CToler::Jednaki(osa.W(p.GetCvor(ugao)), dno, tol) ? 1 : 0;
    }
    return 1;
}
} // namespace

int CPoliLinija2d::JeLiUspravanTrapez(int& strana, double& mera, CTacka2d& kosa1, CTacka2d& kosa2,
                                      CToler const& tol) const
{
    return Trapez(*this, Osa{true}, strana, mera, kosa1, kosa2, tol);
}

int CPoliLinija2d::JeLiVodoravanTrapez(int& strana, double& mera, CTacka2d& kosa1, CTacka2d& kosa2,
                                       CToler const& tol) const
{
    return Trapez(*this, Osa{false}, strana, mera, kosa1, kosa2, tol);
}

// Tries the direction of each chord as an axis, keeps the one giving the largest extent in x, then
// turns the result by half a circle if p would lie nearer to the high end. An invalid contour
// returns 0 and leaves t as it was.
int CPoliLinija2d::GetTransformacijuUkanonskiPolozaj(CTransform2d& t, CTacka2d const& p,
                                                     CToler const& tol) const
{
    if (!IspravnaKontura(tol)) return 0;
    CToler const& d = CToler::gDefltTol;
    const CVektor2d svet[2] = {CVektor2d(1, 0), CVektor2d(0, 1)};
    // The first chord direction along which the contour extends farthest.
    CTransform2d najbolja;
    double najvise = 0;
    for (int i = 0; i < BrojSegmenata(); i++)
    {
        CVektor2d u = GetCvor(i + 1) - GetCvor(i);
        u.Normalizuj(d);
        // The second axis is u turned by a quarter circle counterclockwise, so both pairs of axes
        // have the same handedness.
        const CVektor2d ose[2] = {u, CVektor2d(-u.GetY(), u.GetX())};
        CTransform2d ti;
        ti.SetJed();
        ti.PrevediSistemUSistem(svet, CTacka2d(0, 0), ose, p);
        CPoliLinija2d kopija(*this);
        kopija.Transformisi(ti);
        const double dx = kopija.GetGabarit().GetDeltaX();
        // A later direction has to be larger by more than the tolerance, so equal extents keep the
        // earliest chord.
        if (i == 0 || CToler::Veci(dx, najvise, d))
        {
            najbolja = ti;
            najvise = dx;
        }
    }
    CPoliLinija2d kopija(*this);
    kopija.Transformisi(najbolja);
    CTacka2d q = p;
    q.Transformisi(najbolja);
    const CGabarit2d g = kopija.GetGabarit();
    const double doMin = std::fabs(q.GetX() - g.GetMinTeme().GetX()),
                 doMax = std::fabs(q.GetX() - g.GetMaxTeme().GetX());
    // A half turn about the image of p swaps its distances to the two ends: 5 to the low end and 2
    // to the high end become 2 and 5.
    bool okreni = CToler::Veci(doMin, doMax, d);
    if (!okreni && CToler::Jednaki(doMin, doMax, d))
    {
        // The tie goes by the segment longest in x, untransformed.
        double dxNaj = 0;
        for (int i = 0; i < BrojSegmenata(); i++)
        {
            const double dx = GetCvor(i + 1).GetX() - GetCvor(i).GetX();
            if (i == 0 || CToler::Veci(std::fabs(dx), std::fabs(dxNaj), d)) dxNaj = dx;
        }
        // Here the direction decides, not the length: the turn is made when that segment runs
        // towards growing x.
        okreni = dxNaj > 0;
    }
    if (okreni) najbolja.Rotiraj(q, std::numbers::pi);
    t = najbolja;
    return 1;
}
