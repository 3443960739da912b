// The concrete outline of a recognised outline template: a closed polygon of straight edges
// traced from the template's legs, moved outwards by the cover.
#include "cmdsections/kernel/RasporedSipkiPreseka.h"
#include "cmdsections/kernel/SavijanjeUzengije.h"

#include "entitystore/BaseManager.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Segment2d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <optional>
#include <utility>

namespace
{
// The heading an edge must have before CTrasa accepts it. The templates name one per edge, so legs
// or a cover that would turn an edge back on itself are noticed at that edge, not in a folded
// polygon.
enum class Smer
{
    // Asks for no direction, yet Vazi still refuses an edge of zero length.
    Bilo,
    Desno,
    Levo,
    Gore,
    Dole,
};

// What becomes of the outline when Ivica refuses a vertex.
enum class Inace
{
    // The whole outline is given up: Ivica ignores the vertices after it and
    // DajOplatuTipskogOblika returns 0.
    Neuspeh,
    Izostavi,
};

using Tacka = std::optional<CTacka2d>;

// The legs of the arrangement with their offset lines at cover c.
class CKraci
{
public:
    // Keeps references to the lines and the tolerance, so both must outlive this object.
    CKraci(OCArray<CLinijaArm> const& linije, double c, CToler const& tol)
        : m_linije(linije), m_c(c), m_tol(tol)
    {
    }

    // Must hold for leg k before S, E or Pomerena is called, since they use the segment unchecked.
    // An arc is refused as well: the straight line through its ends would not follow it.
    bool Ima(int k) const
    {
        return k < m_linije.GetSize() && m_linije[k].GetSegment() &&
               m_linije[k].GetSegment()->tip() == CSegment2d::SG_DUZ2D;
    }
    CTacka2d S(int k) const { return m_linije[k].GetSegment()->GetTeme1(); }
    CTacka2d E(int k) const { return m_linije[k].GetSegment()->GetTeme2(); }

    // The line of leg k through Sk moved by c to its right (or left).
    std::optional<CPrava2d> Pomerena(int k, bool desno) const
    {
        CVektor2d v(S(k), E(k));
        double const d = v.Duzina();
        // A leg of zero length has no direction, and dividing by d below would fail.
        if (d <= 0) return std::nullopt;
        v = v / d;
        // The unit direction turned by a quarter. For a leg running up from (0, 0) to (0, 300) and
        // c = 25, the right normal is (1, 0) and the line becomes x = 25; to the left it becomes x
        // = -25.
        CVektor2d const n = desno ? CVektor2d(v.GetY(), -v.GetX()) : CVektor2d(-v.GetY(), v.GetX());
        return Prava(S(k) + n * m_c, v);
    }
    std::optional<CPrava2d> Vertikala(double x) const { return Prava(CTacka2d(x, 0), CVektor2d(0, 1)); }
    std::optional<CPrava2d> Horizontala(double y) const { return Prava(CTacka2d(0, y), CVektor2d(1, 0)); }

    // A missing line and a failed crossing both come back as an empty vertex, which Ivica handles
    // like a wrong heading. The templates can therefore pass the result on untested.
    Tacka Presek(std::optional<CPrava2d> const& a, std::optional<CPrava2d> const& b) const
    {
        CTacka2d t;
        if (!a || !b || !CPrava2d::PresekPrava(*a, *b, t, m_tol)) return std::nullopt;
        return t;
    }

private:
    std::optional<CPrava2d> Prava(CTacka2d const& p, CVektor2d const& v) const
    {
        int err = 0;
        CPrava2d const l(p, v, err, m_tol);
        if (err) return std::nullopt;
        return l;
    }

    OCArray<CLinijaArm> const& m_linije;
    double m_c;
    CToler const& m_tol;
};

// The polygon grown edge by edge from its first vertex. A vertex whose edge is left out is
// dropped: the next edge starts at the last vertex appended, so the outline stays connected.
class CTrasa
{
public:
    explicit CTrasa(CToler const& tol) : m_tol(tol) {}

    // Must come before the first Ivica. It adds no segment, so a template has to name this vertex
    // again as its last one to close the outline.
    void Pocni(CTacka2d const& prvo) { m_posl = prvo; }

    void Ivica(Tacka const& t, Smer smer, Inace inace)
    {
        if (m_bNeuspeh) return;
        if (!t || !Vazi(*t, smer))
        {
            // Reached only while the flag is still false, so a skipped vertex cannot clear an
            // earlier failure.
            m_bNeuspeh = inace == Inace::Neuspeh;
            return;
        }
        m_poli.DodajSegment(CDuz(CTacka(m_posl), CTacka(*t)), TPL_KRAJ, 0, m_tol);
        m_posl = *t;
    }
    bool Neuspeh() const { return m_bNeuspeh; }
    CPoliLinija3d const& Poli() const { return m_poli; }

private:
    bool Vazi(CTacka2d const& t, Smer smer) const
    {
        // Tested before the heading, as an edge of zero length would have none.
        if (CDuz2d(m_posl, t).IsEmpty(m_tol)) return false;
        double const dx = t.GetX() - m_posl.GetX(), dy = t.GetY() - m_posl.GetY();
        switch (smer)
        {
        case Smer::Desno:
            // Only the sign along one axis counts, so sloped edges pass too: from (0, 0) to (10,
            // -5) is both Desno and Dole.
            return dx > 0;
        case Smer::Levo:
            return dx < 0;
        case Smer::Gore:
            return dy > 0;
        case Smer::Dole:
            return dy < 0;
        case Smer::Bilo:
            break;
        }
        return true;
    }

    CTacka2d m_posl;
    CToler const& m_tol;
    CPoliLinija3d m_poli;
    bool m_bNeuspeh = false;
};

CTacka2d T(double x, double y)
{
    return CTacka2d(x, y);
}

// Each template calls this first with the legs it reads. A template that starts using another leg
// must add it to its list, or S and E may reach a missing segment.
bool ImaKrake(CKraci const& k, std::initializer_list<int> kraci)
{
    for (int i : kraci)
        if (!k.Ima(i)) return false;
    return true;
}

// The x extents of the bent stirrup's ends: the two inserted bends at an end, else its end
// node; with the reference point of each end.
struct SKrajevi
{
    double minPocetka = 0, maxPocetka = 0, refPocetka = 0;
    double minKraja = 0, maxKraja = 0, refKraja = 0;
};

// Segments with a negative entry in mapa count as inserted by the bending. An end uses the box of
// its two outermost segments only when both are inserted; otherwise all three of its values are
// the x of the end node.
SKrajevi KrajeviSavijene(CPoliLinija3d const& p, OCArray<int> const& mapa, CToler const& tol)
{
    SKrajevi k;
    int const n = p.BrojCvorova() - 1, s = p.BrojSegmenata();
    auto gabarit = [&](int a, double& mn, double& mx)
    {
        CGabarit g;
        for (int i = a; i < a + 2; ++i)
        {
            CDuz duz;
            CLuk luk;
            CGabarit gs;
            if (p.GetSegment(i, duz, luk, tol) == ASegment3d::SG_DUZ3D)
                duz.GetGabarit(gs);
            else
                luk.GetGabarit(gs);
            // The first box is assigned, not merged, so the extents cover these two segments and
            // nothing a fresh box may hold.
            if (i == a)
                g = gs;
            else
                g.Prosiri(gs);
        }
        mn = g.GetMinTeme().GetX();
        mx = g.GetMaxTeme().GetX();
    };
    auto umetnut = [&](int i) { return i >= 0 && i < mapa.GetSize() && mapa[i] < 0; };
    if (s > 1 && umetnut(0) && umetnut(1))
    {
        gabarit(0, k.minPocetka, k.maxPocetka);
        k.refPocetka = p.GetCvor(2).GetX();
    }
    else
        k.minPocetka = k.maxPocetka = k.refPocetka = p.GetCvor(0).GetX();
    if (s > 1 && umetnut(s - 1) && umetnut(s - 2))
    {
        gabarit(s - 2, k.minKraja, k.maxKraja);
        // The node where the two end bends begin: with 6 segments the nodes run from 0 to 6, the
        // bends are segments 4 and 5, and they start at node 4.
        k.refKraja = p.GetCvor(n - 2).GetX();
    }
    else
        k.minKraja = k.maxKraja = k.refKraja = p.GetCvor(n).GetX();
    // Makes the start the left end, as Sablon5 expects. With a start at ref 300 and extents 280 to
    // 310, and an end at ref 0 and extents -10 to 20, the swap gives minPocetka = -10 and maxKraja
    // = 310; at c = 25 the outline spans -35 to 335.
    if (k.refPocetka > k.refKraja)
    {
        std::swap(k.minPocetka, k.minKraja);
        std::swap(k.maxPocetka, k.maxKraja);
    }
    return k;
}

// A rectangular lower part under a pitched top whose legs cross at the apex.
bool Sablon5(CKraci const& k, double c, SKrajevi const& e, CTrasa& t)
{
    // The outline runs clockwise from the top left corner, so right faces go down and left faces
    // go up.
    if (!ImaKrake(k, {0, 1, 2, 3, 5, 6})) return false;
    double const xL = e.minPocetka - c, xR = e.maxKraja + c, yT = k.E(3).GetY() + c;
    double const x1 = k.S(1).GetX() + c, x6 = k.E(6).GetX() - c, yD = k.S(0).GetY() - c;
    auto const d2 = k.Pomerena(2, true), d5 = k.Pomerena(5, true);
    t.Pocni(T(xL, yT));
    t.Ivica(T(xR, yT), Smer::Desno, Inace::Neuspeh);
    t.Ivica(k.Presek(d2, k.Vertikala(xR)), Smer::Dole, Inace::Neuspeh);
    t.Ivica(k.Presek(d2, k.Vertikala(x1)), Smer::Dole, Inace::Neuspeh);
    t.Ivica(T(x1, yD), Smer::Dole, Inace::Neuspeh);
    t.Ivica(T(x6, yD), Smer::Levo, Inace::Neuspeh);
    // From here on a refused vertex is skipped. If this crossing is not above yD, the edge to the
    // next vertex starts at (x6, yD).
    t.Ivica(k.Presek(d5, k.Vertikala(x6)), Smer::Gore, Inace::Izostavi);
    t.Ivica(k.Presek(d5, k.Vertikala(xL)), Smer::Gore, Inace::Izostavi);
    t.Ivica(T(xL, yT), Smer::Gore, Inace::Izostavi);
    return true;
}

// T-section: flange on top, web below.
bool Sablon6(CKraci const& k, double c, CTrasa& t)
{
    if (!ImaKrake(k, {0, 1, 2, 4, 5, 6})) return false;
    double const xL = k.E(4).GetX() - c, xR = k.S(2).GetX() + c, yT = k.S(4).GetY() + c;
    double const yS = k.S(6).GetY() - c, yD = k.S(0).GetY() - c;
    double const x1 = k.S(1).GetX() + c, x5 = k.S(5).GetX() - c;
    t.Pocni(T(xL, yT));
    t.Ivica(T(xR, yT), Smer::Desno, Inace::Neuspeh);
    t.Ivica(T(xR, yS), Smer::Dole, Inace::Neuspeh);
    // Fails when the flange does not reach past the web on the right. With S(2) and S(1) both at x
    // = 100, xR equals x1, the edge has no length and there is no outline.
    t.Ivica(T(x1, yS), Smer::Levo, Inace::Neuspeh);
    t.Ivica(T(x1, yD), Smer::Dole, Inace::Neuspeh);
    t.Ivica(T(x5, yD), Smer::Levo, Inace::Neuspeh);
    t.Ivica(T(x5, yS), Smer::Bilo, Inace::Neuspeh);
    t.Ivica(T(xL, yS), Smer::Levo, Inace::Neuspeh);
    t.Ivica(T(xL, yT), Smer::Bilo, Inace::Neuspeh);
    return true;
}

// Wide upper part narrowing through crossing sloped legs to a narrow web.
bool Sablon9(CKraci const& k, double c, CTrasa& t)
{
    if (!ImaKrake(k, {0, 1, 2, 4, 6, 7, 8})) return false;
    double const xL = k.E(4).GetX() - c, xR = k.S(4).GetX() + c, yT = k.S(4).GetY() + c;
    double const x8 = k.S(8).GetX() + c, x0 = k.S(0).GetX() - c, yD = k.E(8).GetY() - c;
    // Legs 2 and 6 are moved to their right, legs 7 and 1 to their left. The side goes with the
    // direction in which a leg is stored, so a reversed leg would move its line the other way.
    auto const d2 = k.Pomerena(2, true), l7 = k.Pomerena(7, false);
    auto const l1 = k.Pomerena(1, false), d6 = k.Pomerena(6, true);
    t.Pocni(T(xL, yT));
    t.Ivica(T(xR, yT), Smer::Desno, Inace::Neuspeh);
    t.Ivica(k.Presek(d2, k.Vertikala(xR)), Smer::Dole, Inace::Neuspeh);
    t.Ivica(k.Presek(d2, l7), Smer::Dole, Inace::Neuspeh);
    t.Ivica(k.Presek(l7, k.Vertikala(x8)), Smer::Dole, Inace::Neuspeh);
    t.Ivica(T(x8, yD), Smer::Dole, Inace::Neuspeh);
    // Skipped when x0 is not left of x8; the next edge then leaves from (x8, yD).
    t.Ivica(T(x0, yD), Smer::Levo, Inace::Izostavi);
    t.Ivica(k.Presek(k.Vertikala(x0), l1), Smer::Gore, Inace::Neuspeh);
    t.Ivica(k.Presek(l1, d6), Smer::Gore, Inace::Neuspeh);
    t.Ivica(k.Presek(d6, k.Vertikala(xL)), Smer::Gore, Inace::Neuspeh);
    t.Ivica(T(xL, yT), Smer::Gore, Inace::Neuspeh);
    return true;
}

// T-section whose web is sloped along legs 1 and 5.
bool Sablon10(CKraci const& k, double c, CTrasa& t)
{
    if (!ImaKrake(k, {0, 1, 2, 4, 5, 6})) return false;
    double const xL = k.E(4).GetX() - c, xR = k.S(2).GetX() + c, yT = k.S(4).GetY() + c;
    // Kept as lines, since the web corners lie where the sloped faces meet these heights and not
    // at a leg's x plus c.
    auto const yS = k.Horizontala(k.S(6).GetY() - c), yD = k.Horizontala(k.S(0).GetY() - c);
    // The cover is measured square to the face. A leg along (3, 4) moved by 25 shifts by 31.25 at
    // a fixed height, so adding c to x would make the cover too thin.
    auto const d1 = k.Pomerena(1, true), d5 = k.Pomerena(5, true);
    t.Pocni(T(xL, yT));
    t.Ivica(T(xR, yT), Smer::Desno, Inace::Neuspeh);
    t.Ivica(T(xR, k.S(6).GetY() - c), Smer::Dole, Inace::Neuspeh);
    t.Ivica(k.Presek(d1, yS), Smer::Levo, Inace::Neuspeh);
    t.Ivica(k.Presek(d1, yD), Smer::Dole, Inace::Neuspeh);
    t.Ivica(k.Presek(d5, yD), Smer::Levo, Inace::Neuspeh);
    t.Ivica(k.Presek(d5, yS), Smer::Bilo, Inace::Neuspeh);
    t.Ivica(T(xL, k.S(6).GetY() - c), Smer::Levo, Inace::Neuspeh);
    t.Ivica(T(xL, yT), Smer::Bilo, Inace::Neuspeh);
    return true;
}

// L-section: flange on the upper left, web with a sloped left face along leg 4.
bool Sablon12(CKraci const& k, double c, CTrasa& t)
{
    if (!ImaKrake(k, {0, 2, 3, 4, 5})) return false;
    double const xL = k.E(3).GetX() - c, xR = k.S(2).GetX() + c, yT = k.S(3).GetY() + c;
    double const yD = k.S(0).GetY() - c, y5 = k.E(5).GetY() - c;
    // Both lower left corners come from this one line, crossed with the bottom and with the flange
    // underside. A horizontal leg 4 gives no crossing, and the outline fails.
    auto const d4 = k.Pomerena(4, true);
    t.Pocni(T(xL, yT));
    t.Ivica(T(xR, yT), Smer::Desno, Inace::Neuspeh);
    t.Ivica(T(xR, yD), Smer::Dole, Inace::Neuspeh);
    t.Ivica(k.Presek(d4, k.Horizontala(yD)), Smer::Levo, Inace::Neuspeh);
    t.Ivica(k.Presek(d4, k.Horizontala(y5)), Smer::Bilo, Inace::Neuspeh);
    t.Ivica(T(xL, y5), Smer::Levo, Inace::Neuspeh);
    t.Ivica(T(xL, yT), Smer::Bilo, Inace::Neuspeh);
    return true;
}

// Either end of the first stirrup bent to the other side, or no readable position.
bool KukaNaDruguStranu(OCArray<CId> const& pozicije)
{
    if (pozicije.GetSize() == 0 || pozicije[0].IsNull()) return true;
    CBaseManager mgr;
    S4Object const* o = mgr.getobjR(pozicije[0]);
    auto const* p = dynamic_cast<APozicijaSipke const*>(o);
    // Worked out before closeobj, because p points into the opened object. An object that is not a
    // stirrup position, or could not be opened, counts as turned.
    bool const obrnuta = !p || p->GetTipKuke(1) == etkKukaObrnuta || p->GetTipKuke(2) == etkKukaObrnuta;
    if (o) mgr.closeobj(o);
    return obrnuta;
}
} // namespace

int CRasporedSipkiPreseka::DajOplatuTipskogOblika(OCArray<CPoliLinija3d>& oplata, double c,
                                                  CToler const& tol) const
{
    oplata.RemoveAll();
    // Also guarantees that m_aPozicije[0] exists and is not null, which case 5 relies on.
    if (KukaNaDruguStranu(m_aPozicije)) return 0;
    CKraci const k(m_aLinije, c, tol);
    CTrasa t(tol);
    bool ima = false;
    switch (m_nTip)
    {
    case 5:
    {
        // The side faces of this template depend on how far the bent ends reach, which the axis
        // legs do not show, so the stirrup is bent first.
        CPoliLinija3d savijena;
        OCArray<int> mapa;
        if (m_aUzengije.GetSize() == 0 ||
            !SaviUzengijuPozicijom(m_aUzengije[0], m_aPozicije[0], false, savijena, mapa))
            return 0;
        ima = Sablon5(k, c, KrajeviSavijene(savijena, mapa, tol), t);
        break;
    }
    case 6:
        ima = Sablon6(k, c, t);
        break;
    case 9:
        ima = Sablon9(k, c, t);
        break;
    case 10:
    case 11:
        ima = Sablon10(k, c, t);
        break;
    case 12:
        ima = Sablon12(k, c, t);
        break;
    default:
        break;
    }
    // A template's true result means only that its legs exist; a refused edge shows up in Neuspeh.
    if (!ima || t.Neuspeh() || t.Poli().BrojSegmenata() == 0) return 0;
    oplata.Add(t.Poli());
    // The legs lie in the section plane, so the finished outline is taken through m_Transform as
    // the last step.
    for (int i = 0; i < oplata.GetSize(); ++i)
        oplata[i].Transformisi(m_Transform);
    return 1;
}
