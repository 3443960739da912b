// Offsets of 2D polylines by per-segment distances and the frame around an axis.
#include "coresvc/Assert.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija2dInterno.h"
#include "geometryzvx/contours/PoliLinija2dOfsetInterno.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Vektor.h"

#include <cmath>

// Trims P to end and S to begin at one of the two points where their circles meet, preferring the
// one reached first along P. P and S are changed on success alone; izvor is a source segment that
// the longer alternative must not touch.
bool SpojLukoveUDveTacke(CLuk2d& P, CLuk2d& S, CTacka2d const& t1, CTacka2d const& t2,
                         CSegment2d const& izvor, CToler const& tol)
{
    const CTacka2d pocetak = P.GetTeme1();
    const CTacka2d kraj = S.GetTeme2();
    CTacka2d a = t1, b = t2;
    // A corner at the start of P would leave an arc without length, so the other point takes its
    // place.
    if (pocetak.IsEqual(t1, tol))
        a = t2, b = t1;
    else if (!pocetak.IsEqual(t2, tol))
    {
        CLuk2d doPrve = P;
        // If the arc from the start to t1 passes through t2, then t2 is reached first.
        if (PrilagodiLuk(doPrve, pocetak, t1, tol) && doPrve.PripadaTacka(t2, tol)) a = t2, b = t1;
    }
    CLuk2d p1 = P, s1 = S;
    if (!PrilagodiLuk(p1, pocetak, a, tol) || !PrilagodiLuk(s1, a, kraj, tol)) return false;
    // The trimmed S still runs through b, so the second point could serve as the corner too. It is
    // taken if both arcs can be fitted to it and the longer P stays clear of izvor.
    if (s1.PripadaTacka(b, tol))
    {
        CLuk2d p2 = P, s2 = S;
        if (PrilagodiLuk(p2, pocetak, b, tol) && PrilagodiLuk(s2, b, kraj, tol) &&
            !p2.DaLiSeSeku(&izvor, tol))
            p1 = p2, s1 = s2;
    }
    P = p1;
    S = s1;
    return true;
}

// Tries the arc from both points, keeping its end, and takes the one whose angle changes least.
// For an arc of 1.0 and candidates of 1.2 and 0.5 the first wins, 0.2 against 0.5; a tie goes to
// A.
bool SpojBlizimUglom(CDuz2d& duz, CLuk2d& luk, CTacka2d const& A, CTacka2d const& B, CToler const& tol)
{
    CLuk2d izA = luk, izB = luk;
    const bool imaA = PrilagodiLuk(izA, A, luk.GetTeme2(), tol);
    const bool imaB = PrilagodiLuk(izB, B, luk.GetTeme2(), tol);
    if (!imaA && !imaB) return false;
    const double ugao = luk.UgaonaDuzinaLuka();
    const bool uzmiA =
        imaA && (!imaB || CToler::ManjiJednak(std::fabs(izA.UgaonaDuzinaLuka() - ugao),
                                              std::fabs(izB.UgaonaDuzinaLuka() - ugao), CToler::gDefltTol));
    luk = uzmiA ? izA : izB;
    duz.SetTeme2(luk.GetTeme1());
    return true;
}

unsigned PreseciNosacSaKrugom(CDuz2d const& duz, CLuk2d const& luk, CTacka2d& i1, CTacka2d& i2,
                              CToler const& tol)
{
    CKrug2d k;
    luk.SadrzuciKrug(k);
    int err = 0;
    const CPrava2d prava(duz.GetTeme1(), duz.GetTeme2(), err, CToler::gDefltTol);
    // The unbounded line is cut with the full circle, so the points may lie off the segment and
    // off the arc; callers sort that out by position.
    return prava.PresekSaKrugom(k, i1, i2, tol);
}

void PoredajPreseke(CDuz2d const& duz, CTacka2d& A, CTacka2d& B, double& lo, double& hi, CToler const& tol)
{
    duz.ParamTacke(A, lo, tol);
    duz.ParamTacke(B, hi, tol);
    // Points and positions are swapped together so that A stays with lo. Positions are 0 at the
    // start of duz and 1 at its end, and fall outside that range for points beyond the ends.
    if (hi < lo) std::swap(lo, hi), std::swap(A, B);
}

// A line and an arc forming a closed pair get both corners at once: the line runs from A to B and
// the arc from B back to A.
bool ZatvoriDva(CDuz2d& duz, CLuk2d& luk, CTacka2d const& A, CTacka2d const& B, CToler const& tol)
{
    CLuk2d novi = luk;
    if (!PrilagodiLuk(novi, B, A, tol)) return false;
    duz.Set(A, B);
    luk = novi;
    return true;
}

// Rejoins two arcs that form a circle after they were offset. On the same circle they still fit.
// Otherwise both must end at the two points where the circles meet. After a false result a may
// already be changed.
bool SpojPunKrug(CLuk2d& a, CLuk2d& b, CToler const& tol)
{
    CKrug2d ka, kb;
    a.SadrzuciKrug(ka);
    b.SadrzuciKrug(kb);
    if (ka.IsEqual(kb, tol)) return true;
    CTacka2d i1, i2;
    if (CKrug2d::PreseciKruznica(ka, kb, i1, i2, tol) != 2) return false;
    for (CLuk2d* luk : {&a, &b})
    {
        CLuk2d novi = *luk;
        const bool i1i2 = PrilagodiLuk(novi, i1, i2, tol) && novi.PripadaTacka(luk->SrednjaTacka(), tol);
        // The first attempt has altered novi, so the try in the opposite direction starts again
        // from the untouched arc.
        if (!i1i2 && !PrilagodiLuk(novi = *luk, i2, i1, tol)) return false;
        *luk = novi;
    }
    return true;
}

// Moves segment i by d to the right of its direction, or to the left for a negative d. On success
// the caller owns out; on failure out is not written.
bool CPoliLinija2d::GetOffsetovanSegment(int i, CSegment2d*& out, double d, CToler const& tol) const
{
    CSegment2d* p = nullptr;
    GetSegment(i, p);
    SegmentPtr seg(p);
    if (d != 0 && JeDuz(seg))
    {
        CDuz2d const& duz = KaoDuz(seg);
        const CVektor2d v = duz.GetVektor();
        // For (0, 0) to (4, 0) the vector (4, 0) gives (0, -4), which points down, to the right of
        // travel.
        const CVektor2d n = CVektor2d(v.GetY(), -v.GetX()).Normal(tol) * d;
        seg = std::make_unique<CDuz2d>(duz.GetTeme1() + n, duz.GetTeme2() + n);
    }
    else if (d != 0)
    {
        CLuk2d const& luk = KaoLuk(seg);
        const CTacka2d c = luk.GetCentar();
        const double r = luk.GetRadius();
        // The right side of a counterclockwise arc is its outer side. With r = 5 and d = 2 such an
        // arc grows to 7 and a clockwise one shrinks to 3.
        const bool vani = luk.GetSmer() == (d > 0);
        const double novi = vani ? r + std::fabs(d) : r - std::fabs(d);
        // Moving inwards by the radius or more would turn the arc inside out, so it has no offset.
        if (novi < tol.GetTackaToler()) return false;
        const double k = novi / r;
        // Scaling from the centre keeps the arc's angle and direction while changing its radius.
        auto pomeri = [&](CTacka2d const& t) { return c + (t - c) * k; };
        int err = 0;
        seg = std::make_unique<CLuk2d>(pomeri(luk.GetTeme1()), pomeri(luk.SrednjaTacka()),
                                       pomeri(luk.GetTeme2()), err);
        if (err) return false;
    }
    out = seg.release();
    return true;
}

// A flag of 1 means that the centre of the box lies left of the segment's direction.
// AdvancedOffset then negates the distance, so that positive distances lead towards the centre on
// either side.
void CPoliLinija2d::ModifikujSmerOfseta(CArray<int, int>& flags) const
{
    const int n = BrojSegmenata();
    flags.SetSize(n);
    if (n == 1)
    {
        flags[0] = 1;
        return;
    }
    const CGabarit2d g = GetGabarit();
    const CTacka2d c = g.GetCentar();
    for (int k = 0; k < n; k++)
    {
        const CVektor2d ab = GetCvor(k + 1) - GetCvor(k);
        const CVektor2d ac = c - GetCvor(k);
        const CVektor z = CVektor(ab.GetX(), ab.GetY(), 0) * CVektor(ac.GetX(), ac.GetY(), 0);
        flags[k] = z.Istosmeran(CVektor::zVektor, CToler::gDefltTol) ? 1 : 0;
    }
}

namespace
{
// The corner of two offset lines; 0 or the status.
int SpojDuzi(CDuz2d& P, CDuz2d& S, CToler const& tol)
{
    CTacka2d i1, i2;
    if (P.PreseciSaSegmentom(S, i1, i2, tol) > 0)
    {
        // A corner at the start of P or at the end of S would use up that line.
        if (i1.IsEqual(P.GetTeme1(), tol) || i1.IsEqual(S.GetTeme2(), tol)) return 3;
        P.SetTeme2(i1);
        S.SetTeme1(i1);
        return 0;
    }
    CTacka2d i;
    // The segments do not meet, so their carrying lines are used; parallel lines have no corner.
    if (!CPrava2d::PresekPrava(P.GetPrava(CToler::gDefltTol), S.GetPrava(CToler::gDefltTol), i, tol))
        return 2;
    double tP = 0, tS = 0;
    P.ParamTacke(i, tP, tol);
    S.ParamTacke(i, tS, tol);
    // The corner must lie after the start of P and before the end of S, or a line would be
    // reversed. For (0, 0)-(4, 0) and (5, 1)-(5, 3) it is (5, 0), with tP = 1.25 and tS = -0.5,
    // and both lines are extended.
    if (!(tP > 0 && tS < 1)) return 3;
    P.SetTeme2(i);
    S.SetTeme1(i);
    return 0;
}

// The corner of two offset arcs; 0 or the status.
int SpojLukova(CLuk2d& P, CLuk2d& S, CSegment2d const& izvor, CToler const& tol)
{
    CKrug2d kp, ks;
    P.SadrzuciKrug(kp);
    S.SadrzuciKrug(ks);
    CTacka2d i1, i2;
    const int n = CKrug2d::PreseciKruznica(kp, ks, i1, i2, tol);
    if (n == 0) return 8;
    if (n == 1)
    {
        if (i1.IsEqual(P.GetTeme1(), tol) || i1.IsEqual(S.GetTeme2(), tol)) return 8;
        // Both arcs are fitted on copies, so a failure of the second does not leave the first one
        // changed.
        CLuk2d p = P, s = S;
        if (!PrilagodiLuk(p, P.GetTeme1(), i1, tol) || !PrilagodiLuk(s, i1, S.GetTeme2(), tol)) return 8;
        P = p;
        S = s;
        return 0;
    }
    return SpojLukoveUDveTacke(P, S, i1, i2, izvor, tol) ? 0 : 8;
}

// The corner from a line's end to an arc's start. hDuz and hLuk are the signed distances,
// izvorDuz and izvorLuk the two segments before offsetting, daleko the far end of izvorDuz.
int SpojDuzPaLuk(CDuz2d& duz, CLuk2d& luk, double hDuz, double hLuk, CTacka2d const& daleko,
                 CLuk2d const* izvorLuk, bool zatvorenaDva, CToler const& tol)
{
    CTacka2d i1, i2;
    const unsigned n = PreseciNosacSaKrugom(duz, luk, i1, i2, tol);
    // A closed pair needs two corners, so a single touching point will not do.
    if (zatvorenaDva && n < 2) return 5;
    if (n == 0) return 5;
    // Both offsets on the arc's inner side.
    const bool unutra = (hDuz > 0) == (hLuk > 0) && ((hLuk > 0) != luk.GetSmer());
    auto spoj = [&](CTacka2d const& t)
    {
        CLuk2d novi = luk;
        if (!PrilagodiLuk(novi, t, luk.GetTeme2(), tol)) return 5;
        duz.SetTeme2(t);
        luk = novi;
        return 0;
    };
    if (n == 1)
    {
        double t = 0;
        duz.ParamTacke(i1, t, tol);
        // At position 0 the corner is the start of the line, which would have no length left.
        if (t == 0) return 5;
        if (unutra && luk.PripadaTacka(i1, tol)) return 5;
        return spoj(i1);
    }
    double lo = 0, hi = 0;
    CTacka2d A = i1, B = i2;
    PoredajPreseke(duz, A, B, lo, hi, tol);
    if (zatvorenaDva) return ZatvoriDva(duz, luk, A, B, tol) ? 0 : 5;
    // Both points are ahead of the line's start and the farther one is at or past its end, so
    // either could be the corner. On the inner side the join is refused when the nearer point lies
    // in the second half of the arc, as more than half of it would be cut off.
    if (lo > 0 && hi >= 1)
    {
        if (unutra && luk.PripadaTacka(A, tol))
        {
            double tA = 1;
            if (!luk.ParamTacke(A, tA, tol)) tA = 1;
            if (tA > 0.5) return 5;
        }
        return SpojBlizimUglom(duz, luk, A, B, tol) ? 0 : 5;
    }
    // One point is behind the start of the line, which leaves B. It becomes the corner if the line
    // stops short of it or if the far end lies in the circle of the source arc; otherwise both
    // segments stay as they are.
    if (lo < 0 && hi > 0)
    {
        if ((izvorLuk &&
             CKrug2d(izvorLuk->GetCentar(), izvorLuk->GetRadius()).PripadaTackaKrugu(daleko, tol)) ||
            hi > 1)
            return spoj(B);
        return 0;
    }
    // With both points on the line, the later one keeps the longer part of it.
    if ((lo >= 0 && hi <= 1) || (lo == 0 && hi > 0)) return spoj(B);
    return 0;
}
} // namespace

// Offsets the segments one by one and fits each corner before the earlier segment is added.
// Returns 1 with status 0, or 0 with a status: 1 no nodes, 2 parallel lines, 3 line used up, 4
// extension, 5 line with arc, 6 segment without offset, 7 adding or closing, 8 two arcs.
int CPoliLinija2d::AdvancedOffset(CArray<double, double> const& nizOfseta, int& status,
                                  CPoliLinija2d& rezultat, double pocetak, double kraj, int premaSredini,
                                  CToler const& tol) const
{
    S4_ASSERT((int)nizOfseta.GetSize() == BrojSegmenata());
    status = 0;
    if (BrojCvorova() == 0)
    {
        status = 1;
        return 0;
    }
    // Built aside so that rezultat may be this polyline.
    CPoliLinija2d r;
    auto kraj_ = [&](int s)
    {
        status = s;
        // rezultat is written on failure too and then holds the segments finished so far. Without
        // nodes it is not touched.
        rezultat = r;
        return s == 0 ? 1 : 0;
    };
    const int n = BrojSegmenata();
    CToler const& dt = CToler::gDefltTol;

    // Two arcs closing into a circle depend on each other at both ends, so they are fitted
    // together and not corner by corner. The distances apply as given here, without premaSredini,
    // pocetak or kraj.
    if (n == 2 && BrojLukova() == 2 && !SegmentDuz(0) && !SegmentDuz(1) && Zatvoren(dt))
    {
        CSegment2d *a = nullptr, *b = nullptr;
        const bool imaA = GetOffsetovanSegment(0, a, nizOfseta[0], tol);
        SegmentPtr pa(a);
        const bool imaB = GetOffsetovanSegment(1, b, nizOfseta[1], tol);
        SegmentPtr pb(b);
        if (!imaA || !imaB) return kraj_(6);
        if (!SpojPunKrug(KaoLuk(pa), KaoLuk(pb), tol)) return kraj_(7);
        r.DodajSegmentBezProvereSamopresec(*pa, tol, true);
        return kraj_(r.DodajSegmentBezProvereSamopresec(*pb, tol, false) ? 0 : 7);
    }

    CArray<int, int> flags;
    if (premaSredini)
        ModifikujSmerOfseta(flags);
    else
    {
        flags.SetSize(n);
        for (int i = 0; i < n; i++)
            flags[i] = 0;
    }
    const bool zatvorenaDva = n == 2 && Zatvoren(tol);
    auto dodaj = [&](SegmentPtr const& s) {
        // A segment without length is refused, which the callers report as status 7.
        return !s->GetTeme1().IsEqual(s->GetTeme2(), tol) &&
               r.DodajSegmentBezProvereSamopresec(*s, tol, false);
    };

    // P is the previous segment, held back because its end may still move when the corner with the
    // next one is made; hP is its signed distance.
    SegmentPtr P;
    double hP = 0;
    for (int i = 0; i < n; i++)
    {
        const double h = flags[i] == 1 ? -nizOfseta[i] : nizOfseta[i];
        CSegment2d* s = nullptr;
        if (!GetOffsetovanSegment(i, s, h, tol)) return kraj_(6);
        SegmentPtr S(s);
        // The extensions come before the corner is made, so they affect just the free ends of the
        // first and last segment.
        if (i == 0 && pocetak != 0 && !S->ProduziSegment(pocetak, 1, tol)) return kraj_(4);
        if (i == n - 1 && kraj != 0 && !S->ProduziSegment(kraj, 0, tol)) return kraj_(4);
        // Ends that still coincide, as between two lines in one direction moved equally, need no
        // corner.
        if (i > 0 && !P->GetTeme2().IsEqual(S->GetTeme1(), tol))
        {
            int greska = 0;
            if (JeDuz(P) && JeDuz(S))
                greska = SpojDuzi(KaoDuz(P), KaoDuz(S), tol);
            else if (!JeDuz(P) && !JeDuz(S))
            {
                CSegment2d* izvor = nullptr;
                GetSegment(i, izvor);
                const SegmentPtr pi(izvor);
                greska = SpojLukova(KaoLuk(P), KaoLuk(S), *pi, tol);
            }
            else
            {
                CSegment2d *a = nullptr, *b = nullptr;
                GetSegment(i - 1, a);
                GetSegment(i, b);
                const SegmentPtr izvorP(a), izvorS(b);
                if (JeDuz(P))
                    greska = SpojDuzPaLuk(KaoDuz(P), KaoLuk(S), hP, h, izvorP->GetTeme1(),
                                          JeDuz(izvorS) ? nullptr : &KaoLuk(izvorS), zatvorenaDva, tol);
                else
                {
                    // Walked backwards so that the join runs from the line's end to the arc's start.
                    P->Obrni();
                    S->Obrni();
                    // Walking backwards swaps right and left, so both distances change sign. The
                    // segments are turned back afterwards, also when the join fails.
                    greska = SpojDuzPaLuk(KaoDuz(S), KaoLuk(P), -h, -hP, izvorS->GetTeme2(),
                                          JeDuz(izvorP) ? nullptr : &KaoLuk(izvorP), zatvorenaDva, tol);
                    P->Obrni();
                    S->Obrni();
                }
            }
            if (greska) return kraj_(greska);
        }
        if (i > 0 && !dodaj(P)) return kraj_(7);
        P = std::move(S);
        hP = h;
    }
    // The last segment has no follower and is added here. P is empty for a polyline without
    // segments, which then succeeds with an empty result.
    if (P && !dodaj(P)) return kraj_(7);
    return kraj_(0);
}

// Builds a strip of width sirina around this axis and puts four polylines into out: right side,
// left side, and the lines closing the start and the end. If a side or a closing line cannot be
// made, out holds just the axis and the result is 0.
int CPoliLinija2d::NapraviOkvirOkoOse(OCArray<CPoliLinija2d>& out, double sirina, CToler const& tol) const
{
    CPoliLinija2d osa(*this);
    if (osa.ImaSamopresecanja(tol))
    {
        CPoliLinija2d druga(*this);
        // Splitting the axis against its own copy puts nodes at its crossings, so the count of
        // segments is taken after this.
        UzajamnoUsitnjavanje(osa, druga, tol);
    }
    out.RemoveAll();
    const int n = osa.BrojSegmenata();
    CArray<double, double> desno, levo;
    for (int i = 0; i < n; i++)
    {
        // Positive distances lie to the right of the direction, so each side is half the width
        // away from the axis.
        desno.Add(sirina / 2);
        levo.Add(-sirina / 2);
    }
    CPoliLinija2d R, L;
    int status = 0;
    if (n > 0 && osa.AdvancedOffset(desno, status, R, 0, 0, 0, tol) &&
        osa.AdvancedOffset(levo, status, L, 0, 0, 0, tol))
    {
        const CDuz2d prva(R.GetCvor(0), L.GetCvor(0));
        const CDuz2d druga(R.GetZadnjiCvor(), L.GetZadnjiCvor());
        if (!prva.IsEmpty(tol) && !druga.IsEmpty(tol))
        {
            out.Add(R);
            out.Add(L);
            out.Add(CPoliLinija2d(prva, tol));
            out.Add(CPoliLinija2d(druga, tol));
            return 1;
        }
    }
    out.Add(*this);
    return 0;
}
