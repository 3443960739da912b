// Extending, trimming and splitting 3D polylines.
#include "coresvc/Assert.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// The point at t along the line from a to b, as CDuz::Linear gives it.
CTacka Linear(CTacka const& a, CTacka const& b, double t)
{
    return CTacka(a.GetX() + (b.GetX() - a.GetX()) * t, a.GetY() + (b.GetY() - a.GetY()) * t,
                  a.GetZ() + (b.GetZ() - a.GetZ()) * t);
}

// A new object for segment i of p.
std::unique_ptr<ASegment3d> NoviSegment(CPoliLinija3d const& p, int i)
{
    // This overload of GetSegment hands over an object that the caller has to delete, so the raw
    // pointer goes straight into a unique_ptr. Callers may change the object freely: p keeps its
    // own segment until the result is put back, for example by ZameniKrajnji.
    ASegment3d* seg = nullptr;
    p.GetSegment(i, seg);
    return std::unique_ptr<ASegment3d>(seg);
}

void Transliraj(ASegment3d& seg, CVektor const& v)
{
    CTransform t;
    t.Transliraj(v);
    seg.Transformisi(t);
}

// Removes k segments at the chosen end.
void IzbaciNaKraju(CPoliLinija3d& p, int k, bool naPocetku)
{
    // The last index is worked out again on each pass because the count shrinks with every
    // removal; at the start the next victim is always segment 0. With k = 0 nothing happens.
    for (int j = 0; j < k; j++)
        p.IzbaciSegment(naPocetku ? 0 : p.BrojSegmenata() - 1);
}

// The end segment replaced by g.
void ZameniKrajnji(CPoliLinija3d& p, bool naPocetku, ASegment3d const& g, CToler const& tol)
{
    // The old end has to go first, so that g attaches to the node this uncovers. The inner end of
    // g must therefore still lie where the old segment had it.
    p.IzbaciSegment(naPocetku ? 0 : p.BrojSegmenata() - 1);
    p.DodajSegment(g, naPocetku ? TPL_POCETAK : TPL_KRAJ, 1, tol);
}
} // namespace

// Moves one end of an open polyline to doTacke. Segments are searched from the chosen end inwards;
// if one carries the point, the polyline is trimmed back to it, otherwise the end segment is
// stretched to reach it. The first hit wins, so as little as possible is cut off. A closed
// polyline has no free end and is refused.
bool CPoliLinija3d::Produzi(bool naPocetku, CTacka const& doTacke, CToler const& tol)
{
    if (Zatvorena(CToler::gDefltTol)) return false;
    const int S = BrojSegmenata();
    for (int k = 0; k < S; k++)
    {
        const int i = naPocetku ? k : S - 1 - k;
        std::unique_ptr<ASegment3d> g = NoviSegment(*this, i);
        double t = 0;
        if (!g->ParamTacke(doTacke, t, tol)) continue;
        if (t == 0 || t == 1)
        {
            // The point is a node: the segments beyond it go, but not all of them.
            const int k = naPocetku ? i + (t == 1 ? 1 : 0) : S - i - (t == 1 ? 1 : 0);
            // This k hides the loop's k and counts the segments to remove. With S = 3, trimming
            // the end to the node between segments 1 and 2 is found at i = 2, t = 0 and gives k =
            // 3 - 2 - 0 = 1. Trimming the end back to the very first node gives k = 3, which would
            // leave no segment.
            if (k >= S) return false;
            IzbaciNaKraju(*this, k, naPocetku);
        }
        else
        {
            // The copy is trimmed before anything is removed, so a refusal leaves the polyline as
            // it was.
            if (!g->ProduziSegment(doTacke, naPocetku, tol)) return false;
            // Removing everything beyond segment i makes it the end segment, which the cut copy
            // then replaces. With S = 4, i = 1 at the far end, 4 - 1 - 1 = 2 segments go and
            // segment 1 is last.
            IzbaciNaKraju(*this, naPocetku ? i : S - i - 1, naPocetku);
            ZameniKrajnji(*this, naPocetku, *g, tol);
        }
        return true;
    }
    // No segment carries the point, so the end segment itself has to reach it; whether it can is
    // up to ProduziSegment.
    std::unique_ptr<ASegment3d> g = NoviSegment(*this, naPocetku ? 0 : S - 1);
    if (!g->ProduziSegment(doTacke, naPocetku, tol)) return false;
    ZameniKrajnji(*this, naPocetku, *g, tol);
    return true;
}

// Lengthens an open polyline by a share of its own length. The sign picks the end: with length 8,
// parametar -0.25 adds 2 before the start and 1.5 adds 4 after the end. Values from 0 to 1 lie on
// the polyline and are refused, since this overload does not trim.
bool CPoliLinija3d::Produzi(double parametar, CToler const& tol)
{
    if (Zatvorena(CToler::gDefltTol)) return false;
    if (parametar >= 0 && parametar <= 1) return false;
    const double L = Duzina();
    const bool naPocetku = parametar < 0;
    std::unique_ptr<ASegment3d> g = NoviSegment(*this, naPocetku ? 0 : BrojSegmenata() - 1);
    if (!g->ProduziSegment(naPocetku ? -parametar * L : (parametar - 1) * L, naPocetku, tol)) return false;
    ZameniKrajnji(*this, naPocetku, *g, tol);
    return true;
}

// Works on a copy of the end segment and swaps it in, so the other segments keep their geometry.
void CPoliLinija3d::ProduziDoBeskonacnosti(bool naPocetku, CToler const& tol)
{
    std::unique_ptr<ASegment3d> g = NoviSegment(*this, naPocetku ? 0 : BrojSegmenata() - 1);
    g->ProduziSegmentDoBeskonacnosti(naPocetku, tol);
    ZameniKrajnji(*this, naPocetku, *g, tol);
}

// Cuts one side off an open polyline. parametar is measured from the start whichever side goes:
// with length 10 and 0.3, naPocetku drops the first 3 units, otherwise the last 7. The cut must
// fall strictly inside, so something remains on both sides of it.
bool CPoliLinija3d::Skrati(bool naPocetku, double parametar, CToler const& tol)
{
    if (Zatvorena(CToler::gDefltTol)) return false;
    if (parametar <= 0 || parametar >= 1) return false;
    const int S = BrojSegmenata();
    int s = 0;
    double u = 0;
    // The -1 makes GetTackuOdParam measure the length itself. It reports a node with u exactly 0
    // or 1, which the exact comparisons below depend on.
    const CTacka P = GetTackuOdParam(parametar, -1, s, u, tol);
    int k = 0;
    // k is the number of whole segments to drop. With S = 4 and s = 1, a cut at u = 1 drops two at
    // either side; a cut at u = 0.5 drops one at the start or two at the end, and segment 1 stays
    // to be shortened.
    if (u == 0)
        k = naPocetku ? s : S - s;
    else if (u == 1)
        k = naPocetku ? s + 1 : S - s - 1;
    else
        k = naPocetku ? s : S - s - 1;
    std::unique_ptr<ASegment3d> g;
    // The copy is taken and cut while s still counts from the untouched polyline; removing
    // segments at the start would shift the indices.
    if (u > 0 && u < 1)
    {
        g = NoviSegment(*this, s);
        if (!g->ProduziSegment(P, naPocetku, tol)) return false;
    }
    IzbaciNaKraju(*this, k, naPocetku);
    if (g) ZameniKrajnji(*this, naPocetku, *g, tol);
    return true;
}

// Either takes out the stretch between two parameters or keeps just that stretch. The parameters
// may come in any order. All the cutting is done on copies and assigned at the end, so a failed
// step leaves this polyline unchanged.
bool CPoliLinija3d::Skrati(bool izbaciSredinu, double param1, double param2, CToler const& tol)
{
    if (Zatvorena(CToler::gDefltTol)) return false;
    if (param1 <= 0 || param1 >= 1 || param2 <= 0 || param2 >= 1) return false;
    if (CToler::Jednaki(param1, param2, tol)) return false;
    const double lo = std::min(param1, param2), hi = std::max(param1, param2);
    if (izbaciSredinu)
    {
        // A keeps the part from the start to lo, B the part from hi to the end.
        CPoliLinija3d A(*this), B(*this);
        if (!A.Skrati(false, lo, tol) || !B.Skrati(true, hi, tol)) return false;
        // The gap is bridged by a straight segment, even where an arc was taken out. When both
        // sides of the gap already meet within tol, no bridge is added and B follows directly.
        const CDuz most(A.GetCvor(A.BrojCvorova() - 1), B.GetCvor(0));
        if (!most.IsEmpty(tol) && !A.DodajSegment(most, TPL_KRAJ, 0, tol)) return false;
        if (!A.DodajNaKraj(B, tol)) return false;
        *this = A;
        return true;
    }
    CPoliLinija3d C(*this);
    const double L1 = C.Duzina();
    if (CToler::Jednaki(L1, 0, tol)) return false;
    if (!C.Skrati(false, hi, tol)) return false;
    const double L2 = C.Duzina();
    if (CToler::Jednaki(L2, 0, tol)) return false;
    // After the first cut C is shorter, so lo has to be expressed in its new length. With L1 = 8,
    // lo = 0.25 and hi = 0.75, L2 is 6 and the parameter becomes 0.25 * 8 / 6 = 1/3, still 2 units
    // from the start. The check on L2 above protects this division.
    if (!C.Skrati(true, lo * L1 / L2, tol)) return false;
    *this = C;
    return true;
}

// Puts into deo the part between two lengths measured from the start. An empty polyline, one
// without length, or a duzinaOd at or past the end gives an empty deo and still returns 1. The
// result is 0 when a cut piece cannot be added, and deo then holds the pieces added before it.
int CPoliLinija3d::DajPodPoliLiniju3d(double duzinaOd, double duzinaDo, CPoliLinija3d& deo,
                                      CToler const& tol) const
{
    // Built aside when deo is this polyline.
    std::unique_ptr<CPoliLinija3d> zasebno;
    if (&deo == this)
        zasebno = std::make_unique<CPoliLinija3d>();
    else
        deo.BrisiSve();
    CPoliLinija3d& rez = zasebno ? *zasebno : deo;
    // The work sits in a lambda so that every early return still passes through the copy back into
    // deo below.
    const int rezultat = [&]
    {
        const int S = BrojSegmenata();
        if (S == 0) return 1;
        // A polyline of lines measures its segments once; the points at the two lengths are
        // found as GetTackuOdParam finds them.
        const bool linije = BrojLukova() == 0;
        // Up to 16 lengths fit in the local array and need no allocation; longer polylines use the
        // vector. duzine points into one of them, so the vector must not be resized after data()
        // is taken.
        double mali[16];
        std::vector<double> veliki;
        double* duzine = mali;
        if (linije && S > 16)
        {
            veliki.resize(S);
            duzine = veliki.data();
        }
        double L = 0;
        if (linije)
            for (int i = 0; i < S; i++)
                L += duzine[i] = CTacka::OdstojanjeTacaka(m_Cvorovi[i], m_Cvorovi[i + 1]);
        else
            L = Duzina();
        if (CToler::Jednaki(L, 0, tol)) return 1;
        const double a = duzinaOd / L;
        if (CToler::VeciJednak(a, 1, tol)) return 1;
        // A duzinaDo beyond the end is cut to the end. A negative duzinaOd needs no such step: its
        // target is already met in segment 0, where the clamp brings u to 0.
        const double b = std::min(duzinaDo / L, 1.0);
        // Turns a share t of the length into a segment and the position u on it. The branch for
        // lines repeats the rules of GetTackuOdParam with the stored lengths, so a change to one
        // must be made in the other.
        auto tacka = [&](double t, int& segment, double& u)
        {
            if (!linije)
            {
                GetTackuOdParam(t, L, segment, u, tol);
                return;
            }
            segment = t == 1 ? S - 1 : 0;
            u = t == 1 ? 1 : 0;
            if (t == 1 || t == 0 || !(L > 0)) return;
            const double cilj = t * L;
            double pre = 0;
            for (int i = 0; i < S; i++)
            {
                const double d = duzine[i];
                // The first segment whose end reaches the target holds the point. With lengths 3,
                // 5 and 2 and t = 0.6 the target is 6, found in segment 1 at u = (6 - 3) / 5 =
                // 0.6.
                if (pre + d >= cilj)
                {
                    u = d > 0 ? std::clamp((cilj - pre) / d, 0.0, 1.0) : 0;
                    const CTacka q = Linear(m_Cvorovi[i], m_Cvorovi[i + 1], u);
                    segment = i;
                    // A point on an inner node is reported as the end of the segment before it,
                    // never as the start of the next, so a node has one form.
                    if (q.IsEqual(m_Cvorovi[i], CToler::gDefltTol))
                    {
                        if (i > 0)
                        {
                            segment = i - 1;
                            u = 1;
                        }
                        else
                            u = 0;
                    }
                    else if (q.IsEqual(m_Cvorovi[i + 1], CToler::gDefltTol))
                        u = 1;
                    return;
                }
                pre += d;
            }
            // Reached when rounding leaves the summed lengths just short of the target; the end of
            // the polyline is then meant.
            segment = S - 1;
            u = 1;
        };
        int i1 = 0, i2 = 0;
        double t1 = 0, t2 = 0;
        tacka(a, i1, t1);
        tacka(b, i2, t2);
        CDuz duz;
        std::unique_ptr<CLuk> luk; // made at the first arc
        for (int i = i1; i <= i2; i++)
        {
            // Just the first and last segments can be partial; those between run from 0 to 1. If
            // both lengths fall in one segment, it gets both limits.
            const double g = i == i1 ? t1 : 0, h = i == i2 ? t2 : 1;
            if (linije && (g != 0 || h != 1))
            {
                const CDuz komad(Linear(m_Cvorovi[i], m_Cvorovi[i + 1], g),
                                 Linear(m_Cvorovi[i], m_Cvorovi[i + 1], h));
                // A part starting at a node begins with t1 = 1 on the segment before it, which
                // gives a piece without length. IsEmpty drops such pieces.
                if (!komad.IsEmpty(tol) && !rez.DodajSegment(komad, TPL_KRAJ, 0, tol)) return 0;
                continue;
            }
            if (!luk && GetTipSegmenta(i) == ASegment3d::SG_LUK3D) luk = std::make_unique<CLuk>();
            // Until the first arc turns up, segments are lines and are built straight from the
            // nodes. seg refers to duz or *luk, which the cutting below reads directly, so it is
            // valid until the next pass.
            ASegment3d const& seg =
                luk ? Segment(i, duz, *luk, tol) : (duz = CDuz(m_Cvorovi[i], m_Cvorovi[i + 1]));
            if (g == 0 && h == 1)
            {
                rez.DodajSegment(seg, TPL_KRAJ, 0, tol);
                continue;
            }
            if (seg.tip() == ASegment3d::SG_DUZ3D)
            {
                const CDuz komad(duz.Linear(g), duz.Linear(h));
                if (!komad.IsEmpty(tol) && !rez.DodajSegment(komad, TPL_KRAJ, 0, tol)) return 0;
                continue;
            }
            int err = 1;
            // The piece of arc is rebuilt from its two ends and the point halfway between them:
            // limits 0.2 and 0.6 use 0.4. If the three points give no arc, err is not 0 and the
            // piece is left out.
            const CLuk komad(luk->Linear(g), luk->Linear((g + h) / 2), luk->Linear(h), err);
            if (err == 0 && !rez.DodajSegment(komad, TPL_KRAJ, 0, tol)) return 0;
        }
        return 1;
    }();
    if (zasebno) deo = *zasebno;
    return rezultat;
}

// Segments before k go to prviDeo and those from k on to drugiDeo; either pointer may be null.
// With five segments and k = 2 the parts are 0 to 1 and 2 to 4. k = -1 puts the boundary behind
// the last segment, so the first part takes them all. An index out of range changes nothing.
void CPoliLinija3d::RastaviNa2Dela(int k, CPoliLinija3d* prviDeo, CPoliLinija3d* drugiDeo) const
{
    const int S = BrojSegmenata();
    if (k < -1 || k >= S || (!prviDeo && !drugiDeo)) return;
    const CPoliLinija3d izvor(*this); // a part may be this polyline
    const int granica = k == -1 ? S : k;
    if (prviDeo) prviDeo->KopirajSegmente(0, granica - 1, izvor);
    if (drugiDeo) drugiDeo->KopirajSegmente(granica, S - 1, izvor);
}

// Adds a node where tackaPodele lies, splitting the segment there in two. The result is built in N
// and assigned at the end, so a return of 0 leaves the polyline unchanged. The point is located
// with the default tolerance; tol governs the new pieces.
int CPoliLinija3d::PodeliSegment(CTacka const& tackaPodele, CToler const& tol)
{
    const CToler& dtol = CToler::gDefltTol;
    const double L = Duzina();
    const double p = GetParam(tackaPodele, L, dtol);
    if (p < 0) return 0;
    int s = 0;
    double u = 0;
    // For a point on a node u comes back as 0 or 1. On a line one half is then empty and the split
    // is refused below.
    GetTackuOdParam(p, L, s, u, dtol);
    CDuz duz;
    CLuk luk;
    const bool jeLuk = GetSegment(s, duz, luk, dtol) == ASegment3d::SG_LUK3D;
    CPoliLinija3d N;
    // The s segments before the split have s + 1 nodes. For s = 0 N stays empty and the first half
    // brings its own start node.
    if (s > 0) N.KopirajDoCvora(s + 1, *this);
    std::unique_ptr<ASegment3d> prvi, drugi;
    if (!jeLuk)
    {
        // Both halves of a line must be longer than ten point tolerances: with a tolerance of
        // 0.01, longer than 0.1.
        const double minimum = 10 * tol.GetTackaToler();
        auto a = std::make_unique<CDuz>(duz.GetTeme1(), duz.Linear(u));
        auto b = std::make_unique<CDuz>(duz.Linear(u), duz.GetTeme2());
        for (CDuz const* d : {a.get(), b.get()})
            if (d->IsEmpty(tol) || !(d->Duzina() > minimum)) return 0;
        prvi = std::move(a);
        drugi = std::move(b);
    }
    else
    {
        int e1 = 1, e2 = 1;
        // Each half needs a point of its own between its ends. A split at u = 0.4 takes them at
        // 0.2 and 0.7.
        prvi = std::make_unique<CLuk>(luk.GetTeme1(), luk.Linear(u / 2), luk.Linear(u), e1);
        drugi = std::make_unique<CLuk>(luk.Linear(u), luk.Linear(u + (1 - u) / 2), luk.GetTeme2(), e2);
        if (e1 || e2) return 0;
    }
    if (!N.DodajSegment(*prvi, TPL_KRAJ, 0, tol) || !N.DodajSegment(*drugi, TPL_KRAJ, 0, tol)) return 0;
    for (int i = s + 1; i < BrojSegmenata(); i++)
        if (!N.DodajSegment(Segment(i, duz, luk, tol), TPL_KRAJ, 0, tol)) return 0;
    *this = N;
    return 1;
}

// Puts seg in place of segment n and keeps the chain connected. For n > 0 seg is brought to node
// n; for n = 0 it stays where it is. The segments behind it are then shifted to follow its end,
// keeping their shape.
bool CPoliLinija3d::ZameniSegment(int n, ASegment3d const& seg, CToler const& tol)
{
    GetTipSegmenta(n); // the index must name a segment
    const int S = BrojSegmenata();
    CPoliLinija3d N;
    if (n > 0) N.KopirajDoCvora(n + 1, *this);
    CVektor d(0, 0, 0);
    if (n > 0)
    {
        // seg is const, so N goes to it instead: N is shifted to meet the start of seg, takes it,
        // and everything is shifted back. With node n at x = 10 and seg starting at x = 2, d is 8,
        // N moves by -8 and returns by +8.
        d = GetCvor(n) - seg.GetTeme1();
        CTransform napred, nazad;
        napred.Transliraj(-d);
        nazad.Transliraj(d);
        N.Transformisi(napred);
        const int dodat = N.DodajSegment(seg, TPL_KRAJ, 1, tol);
        N.Transformisi(nazad);
        if (!dodat) return false;
    }
    else if (!N.DodajSegment(seg, TPL_KRAJ, 1, tol))
        return false;
    const CTacka E = seg.GetTeme2() + d;
    for (int i = n + 1; i < S; i++)
    {
        std::unique_ptr<ASegment3d> g = NoviSegment(*this, i);
        // The same shift serves all later segments: from the old node n + 1 to the new end E.
        // Nodes are read from this polyline, which is still unchanged.
        Transliraj(*g, E - GetCvor(n + 1));
        if (!N.DodajSegment(*g, TPL_KRAJ, 1, tol)) return false;
    }
    *this = N;
    return true;
}

// Rebuilds the polyline up to node i with that node at novaPozicija; the result ends there, and
// nodes after i are not carried over. An index outside the nodes throws. A return of 0 leaves the
// polyline as it was.
int CPoliLinija3d::PomeriCvor(int i, CTacka const& novaPozicija, CToler const& tol, int izbaciLuk)
{
    if (i < 0 || i >= BrojCvorova()) AfxThrowInvalidArgException();
    CPoliLinija3d N;
    if (i > 1) N.KopirajDoCvora(i, *this);
    if (i == 0)
    {
        *this = N;
        return 1;
    }
    const CTacka prethodni = GetCvor(i - 1);
    if (novaPozicija.IsEqual(prethodni, tol)) return 0;
    CDuz duz;
    CLuk luk;
    if (GetSegment(i - 1, duz, luk, CToler::gDefltTol) == ASegment3d::SG_DUZ3D)
    {
        if (!N.DodajSegment(CDuz(prethodni, novaPozicija), TPL_BILO_KOJI, 0, tol)) return 0;
    }
    else if (!izbaciLuk)
    {
        double t = 0;
        // If the new position lies on the old arc, the middle is taken halfway to it, so the
        // shortened arc stays on the same circle. Otherwise the old middle is kept as the point to
        // pass through, and the circle changes.
        const CTacka M = luk.ParamTacke(novaPozicija, t, tol) ? luk.Linear(t / 2) : luk.SrednjaTacka();
        CLuk novi;
        int err = 0;
        novi.Init(prethodni, M, novaPozicija, err, tol);
        if (err || !N.DodajSegment(novi, TPL_BILO_KOJI, 0, tol)) return 0;
    }
    *this = N;
    return 1;
}

// Gives segment i a new length while its start stays put, then shifts all later segments by the
// movement of its end. A line keeps its direction, an arc its angle.
int CPoliLinija3d::PostaviDuzinuSegmenta(int i, double novaDuzina, CToler const& tol)
{
    GetTipSegmenta(i); // the index must name a segment
    CPoliLinija3d N;
    if (i > 0) N.KopirajDoCvora(i + 1, *this);
    CDuz duz;
    CLuk luk;
    std::unique_ptr<ASegment3d> novi;
    CVektor pomak;
    if (GetSegment(i, duz, luk, tol) == ASegment3d::SG_DUZ3D)
    {
        CVektor v = duz.GetVektor();
        if (v.IsNull(tol)) return 0;
        const double L0 = duz.Duzina();
        v.Normalizuj(tol);
        auto d = std::make_unique<CDuz>(duz.GetTeme1(), duz.GetTeme1() + v * novaDuzina);
        if (d->IsEmpty(tol)) return 0;
        // v has unit length here, so going from 4 to 6 moves the end by 2 along the line.
        pomak = v * (novaDuzina - L0);
        novi = std::move(d);
    }
    else
    {
        const double L0 = luk.Duzina();
        if (L0 <= tol.GetTackaToler()) return 0;
        const double k = novaDuzina / L0;
        const CTacka S = luk.GetTeme1(), O = luk.GetCentar(), E = luk.GetTeme2();
        // The arc is scaled about its start S by k. Its angle stays the same, so the length grows
        // by the same factor: radius 2 with k = 1.5 becomes radius 3. Centre, middle and end must
        // all use the same k.
        const CTacka C = S + (O - S) * k;
        int err = 1;
        auto l = std::make_unique<CLuk>(S, C + (luk.SrednjaTacka() - O) * k, C + (E - O) * k, err);
        if (err) return 0;
        pomak = l->GetTeme2() - E;
        novi = std::move(l);
    }
    if (!N.DodajSegment(*novi, TPL_KRAJ, 0, tol)) return 0;
    for (int j = i + 1; j < BrojSegmenata(); j++)
    {
        std::unique_ptr<ASegment3d> g = NoviSegment(*this, j);
        Transliraj(*g, pomak);
        if (!N.DodajSegment(*g, TPL_KRAJ, 0, tol)) return 0;
    }
    *this = N;
    return 1;
}

// Makes the X extent of the whole polyline equal duzinaX by changing the length of segment i
// alone. The parts before and after it keep their shape, so what they reach beyond the segment is
// subtracted first. A segment whose ends have the same x cannot do this and gives 0.
int CPoliLinija3d::PostaviDuzinuGabaritaPoli(int i, double duzinaX, int zadrziPocetak, CToler const& tol)
{
    const double tP = tol.GetTackaToler();
    const int S = BrojSegmenata();
    CDuz duz;
    CLuk luk;
    // A lone arc scales evenly about its start, so its box grows in step with its length: for a
    // box 4 wide and duzinaX 6 the length is multiplied by 1.5.
    if (S == 1 && GetSegment(0, duz, luk, tol) == ASegment3d::SG_LUK3D)
    {
        CGabarit g;
        luk.GetGabarit(g);
        const double DX = g.GetDeltaX();
        if (DX <= 2 * tP) return 0;
        return PostaviDuzinuSegmenta(i, luk.Duzina() * duzinaX / DX, tol);
    }
    CPoliLinija3d C(*this);
    const ASegment3d* seg = &C.Segment(i, duz, luk, tol);
    const double x1 = seg->GetTeme1().GetX(), x2 = seg->GetTeme2().GetX();
    if (CToler::Jednaki(x1, x2, tol)) return 0;
    // The rest assumes that the segment runs towards larger x. Otherwise the copy is reversed, the
    // index mirrored (i = 1 of 5 becomes 3) and the segment read again.
    const bool obrnut = CToler::Veci(x1, x2, tol);
    if (obrnut)
    {
        C.Obrni();
        i = S - i - 1;
        seg = &C.Segment(i, duz, luk, tol);
    }
    CPoliLinija3d B(C), A(C);
    // B keeps the segments before i, A those after it. With S = 5 and i = 2 both lose three: B
    // keeps 0 and 1, A keeps 3 and 4.
    IzbaciNaKraju(B, S - i, false);
    IzbaciNaKraju(A, i + 1, true);
    double e = 0, f = 0, g = 0, h = 0;
    if (B.BrojSegmenata() > 0)
    {
        CGabarit const& gb = B.GetGabarit();
        f = gb.GetDeltaX();
        // e is how far the part before reaches left of the segment's start, and g below how far
        // the part after reaches right of its end. The clamp keeps both between 0 and the width of
        // their part.
        e = std::clamp(seg->GetTeme1().GetX() - gb.GetMinTeme().GetX(), 0.0, f);
    }
    if (A.BrojSegmenata() > 0)
    {
        CGabarit const& ga = A.GetGabarit();
        h = ga.GetDeltaX();
        g = std::clamp(ga.GetMaxTeme().GetX() - seg->GetTeme2().GetX(), 0.0, h);
    }
    if (CToler::Veci(f, duzinaX, tol) || CToler::Veci(h, duzinaX, tol)) return 0;
    // What remains is the width left for the segment: with duzinaX = 20, e = 3 and g = 2 it must
    // span 15.
    if (duzinaX - e - g <= 2 * tP) return 0;
    CGabarit gs;
    seg->GetGabarit(gs);
    // Length and X extent of the segment grow in proportion. If it is 12 long and spans 10, a span
    // of 15 needs 12 * 15 / 10 = 18.
    if (!C.PostaviDuzinuSegmenta(i, seg->Duzina() * (duzinaX - e - g) / gs.GetDeltaX(), tol)) return 0;
    if (obrnut) C.Obrni();
    // In a reversed copy the fixed end was the original last node, so the first one may have
    // moved. This brings it back to its old place, read from the still unchanged polyline; without
    // reversal the shift is zero.
    if (zadrziPocetak)
    {
        CTransform t;
        t.Transliraj(GetCvor(0) - C.GetCvor(0));
        C.Transformisi(t);
    }
    *this = C;
    return 1;
}
