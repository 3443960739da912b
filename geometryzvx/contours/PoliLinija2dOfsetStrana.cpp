// The offset of a 2D polyline by one distance towards a side, with round outer joins.
#include "coresvc/Assert.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija2dInterno.h"
#include "geometryzvx/contours/PoliLinija2dOfsetInterno.h"
#include "geometryzvx/primitives/Prava2d.h"

#include <cmath>

namespace
{
// Cuts both offset lines at their crossing, or lengthens them to the crossing of their carriers on
// the outer side of a corner. False when there is no such point or a line is left empty.
bool SpojDuzi(CDuz2d& P, CDuz2d& S, double f, CToler const& tol)
{
    CTacka2d i1, i2;
    if (P.PreseciSaSegmentom(S, i1, i2, tol) == 0)
    {
        const double skret = S.GetVektor().ZVektorskogProizvoda(P.GetVektor());
        // A positive skret is a right turn: from (1,0) to (0,-1) it is 1. Offsetting right there
        // goes to the inner side, where the lines must really cross; if they do not, an edge is
        // too short for the distance.
        if ((skret > 0) == (f > 0)) return false;
        if (!CPrava2d::PresekPrava(P.GetPrava(CToler::gDefltTol), S.GetPrava(CToler::gDefltTol), i1, tol))
            return false;
    }
    P.SetTeme2(i1);
    S.SetTeme1(i1);
    return !P.IsEmpty(tol) && !S.IsEmpty(tol);
}

// The corner from a line's end to an arc's start; spojni receives a connecting arc.
bool SpojDuzPaLuk(CDuz2d& duz, CLuk2d& luk, double f, CTacka2d const& daleko, CLuk2d const* izvorLuk,
                  bool zatvorenaDva, SegmentPtr& spojni, CToler const& tol)
{
    CTacka2d i1, i2;
    const unsigned n = PreseciNosacSaKrugom(duz, luk, i1, i2, tol);
    // A closed pair has two corners on the same line and circle, so it needs both points.
    if (zatvorenaDva && n < 2) return false;
    auto spoj = [&](CTacka2d const& t)
    {
        // The arc is rebuilt on a copy first, so a failure leaves both the line and the arc
        // unchanged.
        CLuk2d novi = luk;
        if (!PrilagodiLuk(novi, t, luk.GetTeme2(), tol)) return false;
        duz.SetTeme2(t);
        luk = novi;
        return true;
    };
    if (n == 0)
    {
        CKrug2d k;
        luk.SadrzuciKrug(k);
        auto s = std::make_unique<CLuk2d>();
        if (!k.GetLuk(duz.GetTeme2(), luk.GetTeme1(), !luk.GetSmer(), *s, tol)) return false;
        spojni = std::move(s);
        return true;
    }
    if (n == 1)
    {
        double t = 0;
        duz.ParamTacke(i1, t, tol);
        // At t = 0 the line would shrink to nothing, and a touching point outside the arc is no
        // corner.
        if (t == 0 || !luk.PripadaTacka(i1, tol)) return false;
        return spoj(i1);
    }
    double lo = 0, hi = 0;
    CTacka2d A = i1, B = i2;
    PoredajPreseke(duz, A, B, lo, hi, tol);
    if (zatvorenaDva) return ZatvoriDva(duz, luk, A, B, tol);
    // The line starts before the first crossing and does not go past the second, for instance lo =
    // 0.4 and hi = 1.3.
    if (lo > 0 && hi >= 1)
    {
        // The senses differ when the arc was offset towards its centre; the join is then refused
        // if the nearer crossing lies on the arc.
        if (luk.GetSmer() != (f > 0) && luk.PripadaTacka(A, tol)) return false;
        return SpojBlizimUglom(duz, luk, A, B, tol);
    }
    // The line starts between the crossings, thus inside the circle, and only B lies ahead of it.
    if (lo < 0 && hi > 0)
    {
        if (izvorLuk && CKrug2d(izvorLuk->GetCentar(), izvorLuk->GetRadius()).PripadaTackaKrugu(daleko, tol))
            return spoj(B);
        return hi <= 1;
    }
    if ((lo >= 0 && hi <= 1) || (lo == 0 && hi > 0)) return spoj(B);
    return true;
}
} // namespace

// Walks the segments, offsets each by the signed distance f, joins it to the one before and adds
// that one once both its ends are settled. The result is cleared before the segments are read, so
// rezultat must be a different object from this polyline.
bool CPoliLinija2d::Offset(double dist, CTacka2d const& tackaStrane, CPoliLinija2d& rezultat,
                           CToler const& tol, bool const* strana) const
{
    if (BrojCvorova() == 0 || ImaSamopresecanja(tol)) return false;
    CPoliLinija2d r;
    rezultat.BrisiSve();
    if (dist == 0) return false;

    bool desno = true;
    int naSegmentu = 0;
    // A given side overrides the point. A point lying on the polyline decides nothing and leaves
    // the side at right.
    if (strana)
        desno = *strana;
    else if (!TackaPripadaPoliLiniji(tackaStrane, naSegmentu, tol))
    {
        int n = 0;
        double najmanje = -1;
        for (int i = 0; i < BrojSegmenata(); i++)
        {
            CSegment2d* p = nullptr;
            GetSegment(i, p);
            const SegmentPtr seg(p);
            const double d = CTacka2d::OdstojanjeTacaka(seg->SrednjaTacka(), tackaStrane);
            // Nearness is measured to the middle of a segment, so beside the end of a long one a
            // short neighbour can win. The -1 stands for no distance yet.
            if (najmanje < 0 || d < najmanje) najmanje = d, n = i;
        }
        CDuz2d duz;
        CLuk2d luk;
        // An arc whose points are collinear counts as its chord.
        if (GetSegment(n, duz, luk, tol) != CSegment2d::SG_LUK2D)
        {
            const CTacka2d A = GetCvor(n);
            // For A = (0,0), the next node (10,0) and the point (3,-2) the product is 20, so the
            // point is to the right.
            desno = (tackaStrane - A).ZVektorskogProizvoda(GetCvor(n + 1) - A) > 0;
        }
        else
        {
            int err = 0;
            const CPrava2d tetiva(luk.GetTeme1(), luk.GetTeme2(), err, CToler::gDefltTol);
            CTacka2d presek;
            CKrug2d krug;
            luk.SadrzuciKrug(krug);
            // A point beyond the chord counts as inside as well, even when it is outside the
            // circle.
            const bool unutra = CDuz2d(tackaStrane, luk.SrednjaTacka()).PresekSaPravom(tetiva, presek, tol) ||
                                krug.PripadaTackaKrugu(tackaStrane, tol);
            // The inner side of a counterclockwise arc is its left, of a clockwise one its right.
            desno = unutra != luk.GetSmer();
        }
    }
    // The sign of dist is dropped; from here on positive f means right and negative left.
    const double f = desno ? std::fabs(dist) : -std::fabs(dist);
    const int m = BrojSegmenata();
    auto dodaj = [&](CSegment2d const& s)
    {
        int razlog = 0;
        return r.MozeDodatiSegment(s, razlog, tol) && r.DodajSegment(s, tol, true);
    };
    auto ofset = [&](int i, SegmentPtr& out)
    {
        CSegment2d* s = nullptr;
        if (!GetOffsetovanSegment(i, s, f, tol)) return false;
        out.reset(s);
        return true;
    };

    // Two arcs share both corners, so they are trimmed together instead of corner by corner in the
    // loop.
    if (m == 2 && !SegmentDuz(0) && !SegmentDuz(1) && Zatvoren(CToler::gDefltTol))
    {
        SegmentPtr a, b;
        const bool ok = ofset(0, a) && ofset(1, b) && SpojPunKrug(KaoLuk(a), KaoLuk(b), tol) &&
                        r.DodajSegment(*a, tol, true) && dodaj(*b);
        rezultat = r;
        return ok;
    }

    const bool zatvoren = Zatvoren(tol);
    const bool zatvorenaDva = zatvoren && m == 2;
    auto gotovo = [&](bool ok)
    {
        rezultat = r;
        return ok;
    };
    SegmentPtr P;
    // Starting with the last segment lets the first pass trim the start of segment 0.
    if (zatvoren && !ofset(m - 1, P)) return gotovo(false);
    const int kraj = zatvoren ? m : m - 1;
    // With four closed segments, k = 0 joins 3 to 0 and adds nothing, k = 1 to 4 add segments 0 to
    // 3. Segment 0 is offset anew at k = 4 just to trim the end of 3, then dropped.
    for (int k = 0; k <= kraj; k++)
    {
        const int i = k % m;
        SegmentPtr S;
        if (!ofset(i, S)) return gotovo(false);
        SegmentPtr spojni;
        if (P)
        {
            bool ok = true;
            if (JeDuz(P) && JeDuz(S))
                ok = SpojDuzi(KaoDuz(P), KaoDuz(S), f, tol);
            else if (!JeDuz(P) && !JeDuz(S))
            {
                CKrug2d kp, ks;
                KaoLuk(P).SadrzuciKrug(kp);
                KaoLuk(S).SadrzuciKrug(ks);
                CTacka2d i1, i2;
                const int n = CKrug2d::PreseciKruznica(kp, ks, i1, i2, tol);
                if (n == 0)
                {
                    if (!P->GetTeme2().IsEqual(S->GetTeme1(), tol))
                    {
                        auto s = std::make_unique<CLuk2d>();
                        // Both ends lie at the offset distance from the source corner, so an arc
                        // around that corner connects them.
                        ok = CKrug2d(GetCvor(i), std::fabs(f))
                                 .GetLuk(P->GetTeme2(), S->GetTeme1(), f > 0, *s, tol);
                        spojni = std::move(s);
                    }
                }
                else if (n == 1)
                {
                    CLuk2d p = KaoLuk(P), s = KaoLuk(S);
                    // A touching point at the far end of either arc would leave that arc empty.
                    // Both are trimmed as copies and stored together or not at all.
                    ok = !i1.IsEqual(p.GetTeme1(), tol) && !i1.IsEqual(s.GetTeme2(), tol) &&
                         PrilagodiLuk(p, p.GetTeme1(), i1, tol) && PrilagodiLuk(s, i1, s.GetTeme2(), tol);
                    if (ok) KaoLuk(P) = p, KaoLuk(S) = s;
                }
                else
                {
                    CSegment2d* izvor = nullptr;
                    GetSegment(i, izvor);
                    const SegmentPtr pi(izvor);
                    ok = SpojLukoveUDveTacke(KaoLuk(P), KaoLuk(S), i1, i2, *pi, tol);
                }
            }
            else
            {
                CSegment2d *a = nullptr, *b = nullptr;
                GetSegment((i + m - 1) % m, a);
                GetSegment(i, b);
                const SegmentPtr izvorP(a), izvorS(b);
                if (JeDuz(P))
                    ok = SpojDuzPaLuk(KaoDuz(P), KaoLuk(S), f, izvorP->GetTeme1(),
                                      JeDuz(izvorS) ? nullptr : &KaoLuk(izvorS), zatvorenaDva, spojni, tol);
                else
                {
                    // Walked backwards so that the join runs from the line's end to the arc's start.
                    P->Obrni();
                    S->Obrni();
                    // Reversing the direction swaps left and right, hence -f, and the far end of
                    // the source line is now its second one.
                    ok = SpojDuzPaLuk(KaoDuz(S), KaoLuk(P), -f, izvorS->GetTeme2(),
                                      JeDuz(izvorP) ? nullptr : &KaoLuk(izvorP), zatvorenaDva, spojni, tol);
                    P->Obrni();
                    S->Obrni();
                    if (spojni) spojni->Obrni();
                }
            }
            if (!ok) return gotovo(false);
        }
        // The corner at k = 0 of a closed polyline comes again at the last pass, and its
        // connecting arc is added there.
        if (k >= 1)
        {
            if (!dodaj(*P)) return gotovo(false);
            if (spojni && !dodaj(*spojni)) return gotovo(false);
        }
        P = std::move(S);
    }
    // An open polyline has no corner after its last segment, which is still waiting in P.
    if (!zatvoren && !dodaj(*P)) return gotovo(false);
    // An offset that cuts the source polyline is reported as a failure, though rezultat still
    // receives it.
    return gotovo(!r.SecePoliLiniju(*this, tol));
}
