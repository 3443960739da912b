// Offsets of closed contours, each edge by its own distance (positive inwards).
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija2dInterno.h"
#include "geometryzvx/contours/PoliLinija2dOfsetInterno.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <cmath>

namespace
{
// A closed polyline without self-intersections of n segments.
bool IspravanIshod(CPoliLinija2d const& p, int n, CToler const& tol)
{
    return p.Zatvoren(tol) && !p.ImaSamopresecanja(tol) && p.BrojSegmenata() == n;
}

// GetSegment leaves an object that the caller owns, and the returned pointer takes it over.
SegmentPtr Segment(CPoliLinija2d const& p, int i)
{
    CSegment2d* s = nullptr;
    p.GetSegment(i, s);
    return SegmentPtr(s);
}

// What stands for a segment that vanished: an empty line, which no polyline accepts.
SegmentPtr Nestao()
{
    return std::make_unique<CDuz2d>(CTacka2d(0, 0), CTacka2d(0, 0));
}

// Of one or two common points, the one nearer to the corner (the first on a tie).
CTacka2d Blizi(int n, CTacka2d const& i1, CTacka2d const& i2, CTacka2d const& ugao)
{
    // With one common point i2 was never filled, so it must not be measured.
    if (n == 1) return i1;
    return CTacka2d::OdstojanjeTacaka(i1, ugao) <= CTacka2d::OdstojanjeTacaka(i2, ugao) ? i1 : i2;
}

// Rebuilds an arc from od to do_ on its circle and in its sense; an arc that cannot be built
// vanishes.
void PrilagodiIliNestani(SegmentPtr& luk, CTacka2d const& od, CTacka2d const& do_, CToler const& tol)
{
    // After a failure the pointer holds a line, so KaoLuk no longer fits it and JeDuz answers
    // true.
    if (!PrilagodiLuk(KaoLuk(luk), od, do_, tol)) luk = Nestao();
}

// The corner between P and S at ugao, where the moved edge is S in the first join and P in
// the second. spojna receives a connecting line where the two do not meet; false when the
// corner falls outside the moved edge.
bool SpojiUglom(SegmentPtr& P, SegmentPtr& S, bool prvi, CTacka2d const& ugao, SegmentPtr& spojna,
                CToler const& tol)
{
    // Bridges the gap and leaves P and S as they are; a missing crossing is therefore not a
    // failure.
    auto poveziLinijom = [&]
    {
        spojna = std::make_unique<CDuz2d>(P->GetTeme2(), S->GetTeme1());
        return true;
    };
    if (P->GetTeme2().IsEqual(S->GetTeme1(), tol)) return true;
    // A reference to the caller's pointer, so that the identity test at the end of the method can
    // tell whether the line is the moved edge.
    SegmentPtr& O = prvi ? S : P;
    CTacka2d i1, i2;
    if (JeDuz(P) && JeDuz(S))
    {
        if (!CPrava2d::PresekPrava(KaoDuz(P).GetPrava(tol), KaoDuz(S).GetPrava(tol), i1, tol))
            return poveziLinijom();
        double t = 0;
        O->ParamTacke(i1, t, tol);
        // The parameter runs from 0 at the start of O to 1 at its end. The first join moves its
        // start, so the crossing must come before its end; the second moves its end, so it must
        // come after its start. For O from (0,0) to (10,0), a first corner at x = 12 gives t = 1.2
        // and is refused, while x = -3 gives -0.3 and lengthens the edge.
        if (prvi ? !(t < 1) : !(t > 0)) return false;
        KaoDuz(P).SetTeme2(i1);
        KaoDuz(S).SetTeme1(i1);
        return true;
    }
    if (!JeDuz(P) && !JeDuz(S))
    {
        CKrug2d kp, ks;
        KaoLuk(P).SadrzuciKrug(kp);
        KaoLuk(S).SadrzuciKrug(ks);
        const int n = CKrug2d::PreseciKruznica(kp, ks, i1, i2, tol);
        if (n == 0) return poveziLinijom();
        const CTacka2d I = Blizi(n, i1, i2, ugao);
        PrilagodiIliNestani(P, P->GetTeme1(), I, tol);
        PrilagodiIliNestani(S, I, S->GetTeme2(), tol);
        return true;
    }
    SegmentPtr& duz = JeDuz(P) ? P : S;
    SegmentPtr& luk = JeDuz(P) ? S : P;
    CKrug2d k;
    KaoLuk(luk).SadrzuciKrug(k);
    // Taken before the trim, because the reversal test below compares it with the trimmed line.
    const CVektor2d smer = KaoDuz(duz).GetVektor();
    const unsigned n = KaoDuz(duz).GetPrava(tol).PresekSaKrugom(k, i1, i2, tol);
    if (n == 0) return poveziLinijom();
    const CTacka2d I = Blizi((int)n, i1, i2, ugao);
    if (&duz == &P)
    {
        KaoDuz(duz).SetTeme2(I);
        PrilagodiIliNestani(luk, I, luk->GetTeme2(), tol);
    }
    else
    {
        KaoDuz(duz).SetTeme1(I);
        PrilagodiIliNestani(luk, luk->GetTeme1(), I, tol);
    }
    // A moved line that now points backwards has been used up. Cut from 0..10 to start at 12, its
    // vector goes from (10,0) to (-2,0), the product is -20 and the line vanishes. Unlike the
    // corner of two lines, this is not reported as a failure.
    if (&duz == &O && CVektor2d::SkalarniProizvod(smer, KaoDuz(duz).GetVektor()) < 0) duz = Nestao();
    return true;
}
} // namespace

// Offsets the whole contour by one base distance, then moves the edges that still differ one at a
// time. Returns 1 when every edge got its distance, otherwise 0. A wrong number of distances
// leaves rezultat untouched; after later failures it holds the last stage reached.
int CPoliLinija2d::AdvancedOffsetKonture(CArray<double, double> const& nizOfseta, CPoliLinija2d& rezultat,
                                         CToler const& tol) const
{
    const int n = BrojSegmenata();
    if (n == 0 || nizOfseta.GetSize() != n) return 0;
    double srednja = 0;
    for (int k = 0; k < n; k++)
        srednja += nizOfseta[k];
    srednja /= n;
    int r = 0;
    // The distance nearest the mean becomes the base, the first one on a tie. For 2, 2, 5 the mean
    // is 3 and the base 2, which leaves a single edge to move by 3.
    for (int k = 1; k < n; k++)
        if (std::fabs(nizOfseta[k] - srednja) < std::fabs(nizOfseta[r] - srednja)) r = k;
    const double b = nizOfseta[r];
    const bool ccw = GetSmer();

    CPoliLinija2d rez(*this);
    if (std::fabs(b) > tol.GetTackaToler())
    {
        // Inwards is to the right of a clockwise contour and to the left of a counterclockwise
        // one; a negative base swaps the two.
        const bool desno = b > 0 ? !ccw : ccw;
        // With the side given, Offset does not read the point, so an empty one will do.
        if (!Offset(std::fabs(b), CTacka2d(), rez, tol, &desno))
        {
            rezultat = rez;
            return 0;
        }
    }
    CArray<double, double> delta;
    delta.SetSize(n);
    bool sveNule = true;
    for (int k = 0; k < n; k++)
    {
        // Differences within the tolerance become exactly 0, so the plain comparisons with 0
        // further down are reliable.
        delta[k] = CToler::Jednaki(nizOfseta[k] - b, 0, tol) ? 0 : nizOfseta[k] - b;
        sveNule = sveNule && delta[k] == 0;
    }
    rezultat = rez;
    if (sveNule) return 1;
    // Offset may insert connecting arcs, and then index k no longer names the same edge in rez and
    // in nizOfseta.
    if (rez.BrojSegmenata() != n) return 0;

    CArray<double, double> d;
    d.SetSize(n);
    int status = 0;
    if (n == 2)
    {
        // The base edge has a difference of 0, so with two edges exactly one is left to move.
        const int k = delta[0] != 0 ? 0 : 1;
        const bool smer = rez.GetSmer();
        CPoliLinija2d R2, R3, zarotirana(rez);
        d[k] = smer ? -delta[k] : delta[k];
        d[1 - k] = 0;
        if (!rez.AdvancedOffset(d, status, R2, 0, 0, 0, tol) || !IspravanIshod(R2, 2, tol)) return 0;
        zarotirana.ShiftujPoli2d(1, tol);
        // The rotated copy starts with the other edge, so the distances change places with the
        // edges.
        std::swap(d[0], d[1]);
        if (!zarotirana.AdvancedOffset(d, status, R3, 0, 0, 0, tol) || !IspravanIshod(R3, 2, tol)) return 0;
        // Node 1 lies between the first and the second edge: P is the corner after edge 0, and Q,
        // from the rotated copy, the corner after edge 1. Edge 0 therefore runs Q to P and edge 1
        // P to Q.
        const CTacka2d P = R2.GetCvor(1), Q = R3.GetCvor(1);
        CPoliLinija2d novi;
        for (int i = 0; i < 2; i++)
        {
            CSegment2d* s = nullptr;
            rez.GetSegment(i, s);
            std::unique_ptr<CSegment2d> seg(s);
            const CTacka2d a = i == 0 ? Q : P, z = i == 0 ? P : Q;
            if (seg->tip() == CSegment2d::SG_DUZ2D)
                static_cast<CDuz2d&>(*seg).Set(a, z);
            else if (!PrilagodiLuk(static_cast<CLuk2d&>(*seg), a, z, tol))
                return 0;
            if (!novi.DodajSegment(*seg, tol, false)) return 0;
        }
        rezultat = novi;
        return novi.IspravnaKontura(tol) ? 1 : 0;
    }

    // An edge that cannot move now may be able to once another has moved, so passes repeat until
    // one changes nothing. Each success clears one difference, which bounds the number of passes.
    for (bool promena = true; promena;)
    {
        promena = false;
        for (int l = 0; l < n; l++)
        {
            if (delta[l] == 0) continue;
            CPoliLinija2d kopija(rez), ishod;
            // Puts edge l at index 1 with its predecessor in front. For n = 4 and l = 2 the shift
            // is 1, and the later shift by n + 1 - l = 3 completes the turn, so that the edges get
            // their old indices back.
            kopija.ShiftujPoli2d(l == 0 ? n - 1 : l - 1, tol);
            for (int i = 0; i < n; i++)
                d[i] = 0;
            d[1] = kopija.GetSmer() ? -delta[l] : delta[l];
            // A failed attempt touched only the copy; rez and the difference stay for the next
            // pass.
            if (!kopija.AdvancedOffset(d, status, ishod, 0, 0, 0, tol) || !IspravanIshod(ishod, n, tol))
                continue;
            delta[l] = 0;
            ishod.ShiftujPoli2d(l == 0 ? 1 : n + 1 - l, tol);
            rez = ishod;
            promena = true;
        }
    }
    rezultat = rez;
    for (int k = 0; k < n; k++)
        if (delta[k] != 0) return 0;
    return 1;
}

// Moves one edge and trims or extends its two neighbours to meet it. On success mapa gives, for
// each old segment, its index in rezultat, or -1 if it vanished; after a 0 its contents have no
// such meaning.
int CPoliLinija2d::OffsetJednogSegmentaKonture(int segment, double distanca, CPoliLinija2d& rezultat,
                                               CArray<int, int>& mapa, CToler const& tol) const
{
    const int n = BrojSegmenata();
    if (segment < 0 || segment >= n || !Zatvoren(tol) || ImaSamopresecanja(tol)) return 0;
    mapa.SetSize(n);
    // Built aside so that rezultat may be this contour.
    CPoliLinija2d r;
    auto kraj = [&](int odgovor)
    {
        rezultat = r;
        return odgovor;
    };
    // The predecessor comes first in the copy, the moved edge second.
    const int a = segment == 0 ? n - 1 : segment - 1;
    CPoliLinija2d kopija(*this);
    kopija.ShiftujPoli2d(a, tol);
    // Old index to index in the rotated copy: for n = 4 and segment 2, a is 1 and mapa becomes 3,
    // 0, 1, 2.
    for (int j = 0; j < n; j++)
        mapa[j] = (n - a + j) % n;
    CSegment2d* o = nullptr;
    if (!kopija.GetOffsetovanSegment(1, o, GetSmer() ? -distanca : distanca, tol)) return kraj(0);
    SegmentPtr O(o), pred = Segment(kopija, 0), spojna1, spojna2;

    if (!SpojiUglom(pred, O, true, kopija.GetCvor(1), spojna1, tol)) return kraj(0);
    const bool predDodat = r.DodajSegment(*pred, tol, false);
    const bool spojna1Dodata = spojna1 && r.DodajSegment(*spojna1, tol, false);
    if (n == 2 && !predDodat) return kraj(0);

    // With two edges the successor is the predecessor again. It is read back from r, where its end
    // is already trimmed; the one in the copy would lose that trim.
    SegmentPtr sled = n == 2 ? Segment(r, 0) : Segment(kopija, 2);
    if (!SpojiUglom(O, sled, false, kopija.GetCvor(2), spojna2, tol)) return kraj(0);
    if (!r.DodajSegment(*O, tol, false)) return kraj(0);
    const bool spojna2Dodata = spojna2 && r.DodajSegment(*spojna2, tol, false);

    CArray<int, int> lokalni;
    lokalni.SetSize(n);
    lokalni[0] = predDodat ? 0 : -1;
    // Counts what was really added before the moved edge: with the predecessor and a connecting
    // line in front it gets index 2, and the next edge 3 if no second line follows.
    lokalni[1] = (spojna1Dodata ? 1 : 0) + (predDodat ? 1 : 0);
    int sledeci = lokalni[1] + 1 + (spojna2Dodata ? 1 : 0);
    if (n == 2)
    {
        // The predecessor, now trimmed at both ends, leads again.
        if (sled->GetTeme1().IsEqual(sled->GetTeme2(), tol)) return kraj(0);
        CPoliLinija2d novi;
        if (!novi.DodajSegment(*sled, tol, false)) return kraj(0);
        for (int i = 1; i < r.BrojSegmenata(); i++)
            if (!novi.DodajSegment(*Segment(r, i), tol, false)) return kraj(0);
        r = novi;
    }
    else
    {
        lokalni[2] = r.DodajSegment(*sled, tol, false) ? sledeci++ : -1;
        for (int k = 3; k < n; k++)
        {
            if (!r.DodajSegment(*Segment(kopija, k), tol, false)) return kraj(0);
            lokalni[k] = sledeci++;
        }
    }
    for (int j = 0; j < n; j++)
        mapa[j] = lokalni[mapa[j]];
    return kraj(1);
}
