/*
 * Keeps an open or closed chain of lines and arcs as nodes, an arc index per node and the arcs'
 * middle points, where the index at node i describes the segment that ends there. Segments come in
 * either checked, through Provera and then DodajProveren, or unchecked; both ways end in
 * Prikljuci, which joins them to either end of the chain. Beside the points lie derived data: the
 * self-crossing answer with its tolerance, the extents, a copy without arcs and a cache of built
 * arcs. Code that changes the points has to mark these stale, and copies and moves have to carry
 * or reset them together.
 */
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "coresvc/Assert.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/PoliLinija2dInterno.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <utility>

namespace
{
// Five degrees, the value that SetUgaoPodeleLukova(0.0) brings back.
const double kPocetniUgao = std::numbers::pi / 36;
double gUgaoPodeleLukova = kPocetniUgao;
// One lock for the arc caches of all polylines. It is recursive, so a caller that already holds it
// through gfnKesPoliLinija2d can still copy a polyline, which locks it again.
std::recursive_mutex gKes;

// Indexed by the codes 0 to 4 that Provera returns, so the order here and the numbers there must
// change together.
const char* const kPoruke[] = {
    "Tried to add empty line segment to the polyline in CPoliLinija2d::DodajSegment",
    "Polyline is closed, cannot add new segment in function CPoliLinija2d::DodajSegment",
    "Line segments overlap, cannot add new segment in CPoliLinija2d::DodajSegment",
    "Circular arcs overlap, cannot add new segment in CPoliLinija2d::DodajSegment",
    "Line segments cross, cannot add new segment in CPoliLinija2d::DodajSegment",
};
// One past the end of kPoruke: this code has to be handled before the table is indexed.
const int kNePrikljucen = 5;
} // namespace

std::recursive_mutex& gfnKesPoliLinija2d()
{
    return gKes;
}

double GetUgaoPodeleLukova()
{
    return gUgaoPodeleLukova;
}

bool SetUgaoPodeleLukova(double ugao)
{
    if (ugao == 0.0)
    {
        gUgaoPodeleLukova = kPocetniUgao;
        return true;
    }
    // Accepts 3 to 20 degrees; outside that the old angle stays in force.
    if (ugao < std::numbers::pi / 60 || ugao > std::numbers::pi / 9) return false;
    gUgaoPodeleLukova = ugao;
    return true;
}

bool SetUgaoPodeleLukova(int n)
{
    // n is the number of parts in a full circle: 72 gives 5 degrees, while 12 would give 30 and is
    // refused. The test n > 0 also keeps zero out of the division.
    return n > 0 && SetUgaoPodeleLukova(2 * std::numbers::pi / n);
}

// Everything derived starts as stale and the pointer as null. The other constructors delegate here
// first, so their bodies work on a complete object.
CPoliLinija2d::CPoliLinija2d()
    : m_bDirtySamopresecanje(1), m_bSamopresecanje(0), m_bDirtyGab(1), m_bDirtyBezLukova(1),
      m_nTolSamopresecanja(0), m_dTolSamopresecanja(0.0), m_pBezLukova(nullptr), m_dUgaoBezLukova(0.0)
{
}

CPoliLinija2d::CPoliLinija2d(CPoliLinija2d const& p) : CPoliLinija2d()
{
    Copy(p);
}

CPoliLinija2d::CPoliLinija2d(CPoliLinija2d&& p) noexcept : CPoliLinija2d()
{
    PreuzmiOd(p);
}

CPoliLinija2d::CPoliLinija2d(CSegment2d const& seg, CToler const& tol) : CPoliLinija2d()
{
    DodajSegmentBezProvereSamopresec(seg, tol, true);
}

CPoliLinija2d::CPoliLinija2d(CGabarit2d const& g) : CPoliLinija2d()
{
    if (g.IsEmpty(CToler::gDefltTol)) return;
    const CTacka2d a = g.GetMinTeme(), c = g.GetMaxTeme();
    // Counter-clockwise from the lower left corner, with the first corner repeated to close the
    // contour: a box from (0, 0) to (4, 3) gives (0, 0), (4, 0), (4, 3), (0, 3), (0, 0).
    const CTacka2d temena[5] = {a, CTacka2d(c.GetX(), a.GetY()), c, CTacka2d(a.GetX(), c.GetY()), a};
    for (int i = 0; i < 4; i++)
        DodajDuzBezProvereSamopresec(CDuz2d(temena[i], temena[i + 1]), CToler::gDefltTol, true);
}

CPoliLinija2d::CPoliLinija2d(CKrug2d const& k, CToler const& tol) : CPoliLinija2d()
{
    double r = k.GetRadius();
    // A circle no larger than the tolerance would have its two nodes fall together. With a
    // tolerance of 0.001 the radius becomes 0.004, which puts the nodes 0.008 apart.
    if (r <= tol.GetTackaToler()) r = 4 * tol.GetTackaToler();
    const double cx = k.GetCentar().GetX(), cy = k.GetCentar().GetY();
    const CTacka2d levo(cx - r, cy), desno(cx + r, cy);
    CLuk2d luk;
    // Two half circles, over the top from left to right and back underneath, so the contour runs
    // clockwise.
    luk.Init(levo, CTacka2d(cx, cy + r), desno, tol);
    DodajLukBezProvereSamopresec(luk, tol, true);
    luk.Init(desno, CTacka2d(cx, cy - r), levo, tol);
    DodajLukBezProvereSamopresec(luk, tol, true);
}

CPoliLinija2d::~CPoliLinija2d()
{
    delete m_pBezLukova;
    OslobodiStareKopije();
}

CPoliLinija2d& CPoliLinija2d::operator=(CPoliLinija2d const& p)
{
    if (this == &p) return *this;
    // Copy overwrites m_pBezLukova without freeing it, so the old one has to go first.
    delete m_pBezLukova;
    m_pBezLukova = nullptr;
    OslobodiStareKopije();
    Copy(p);
    return *this;
}

CPoliLinija2d& CPoliLinija2d::operator=(CPoliLinija2d&& p) noexcept
{
    if (this == &p) return *this;
    delete m_pBezLukova;
    m_pBezLukova = nullptr;
    OslobodiStareKopije();
    PreuzmiOd(p);
    return *this;
}

namespace
{
// a takes b's elements, b is left without any (nor their storage).
template <class A> void Prenesi(A& a, A& b) noexcept
{
    // The old elements of a move into stari and are freed with it; swapping a and b directly would
    // leave them in b.
    A stari;
    stari.Swap(a);
    a.Swap(b);
}
} // namespace

void CPoliLinija2d::PreuzmiOd(CPoliLinija2d& p) noexcept
{
    Prenesi(m_Cvorovi, p.m_Cvorovi);
    Prenesi(m_IndeksiLukova, p.m_IndeksiLukova);
    Prenesi(m_saLuka, p.m_saLuka);
    Prenesi(m_ParentSegmentIndex, p.m_ParentSegmentIndex);
    m_bDirtySamopresecanje = p.m_bDirtySamopresecanje;
    m_bSamopresecanje = p.m_bSamopresecanje;
    m_bDirtyGab = p.m_bDirtyGab;
    m_bDirtyBezLukova = p.m_bDirtyBezLukova;
    m_nTolSamopresecanja = p.m_nTolSamopresecanja;
    m_dTolSamopresecanja = p.m_dTolSamopresecanja;
    m_Gabarit = p.m_Gabarit;
    // p must let go of the pointer, or both destructors would delete the same copy.
    m_pBezLukova = std::exchange(p.m_pBezLukova, nullptr);
    m_dUgaoBezLukova = std::exchange(p.m_dUgaoBezLukova, 0.0);
    m_pKesLukova = std::move(p.m_pKesLukova);
    // p as newly made.
    p.m_bDirtySamopresecanje = 1;
    p.m_bSamopresecanje = 0;
    p.m_bDirtyGab = 1;
    p.m_bDirtyBezLukova = 1;
    p.PostaviTolSamopresecanja(0, 0.0);
    p.m_Gabarit = CGabarit2d();
    p.OslobodiStareKopije();
}

void CPoliLinija2d::Copy(CPoliLinija2d const& p)
{
    if (this == &p) return;
    m_Cvorovi = p.m_Cvorovi;
    m_IndeksiLukova.Copy(p.m_IndeksiLukova);
    m_saLuka = p.m_saLuka;
    m_bDirtySamopresecanje = p.m_bDirtySamopresecanje;
    m_bSamopresecanje = p.m_bSamopresecanje;
    m_bDirtyGab = p.m_bDirtyGab;
    m_bDirtyBezLukova = p.m_bDirtyBezLukova;
    m_nTolSamopresecanja = p.m_nTolSamopresecanja;
    m_dTolSamopresecanja = p.m_dTolSamopresecanja;
    m_Gabarit = p.m_Gabarit;
    // A deep copy, because each polyline deletes its own.
    m_pBezLukova = p.m_pBezLukova ? new CPoliLinija2d(*p.m_pBezLukova) : nullptr;
    m_dUgaoBezLukova = p.m_pBezLukova ? p.m_dUgaoBezLukova : 0.0;
    m_ParentSegmentIndex.Copy(p.m_ParentSegmentIndex);
    // The arcs built for p hold for the same points.
    std::lock_guard<std::recursive_mutex> lock(gKes);
    m_pKesLukova = p.m_pKesLukova ? std::make_unique<KesLukova>(*p.m_pKesLukova) : nullptr;
}

void CPoliLinija2d::PostaniSaLukovima(CPoliLinija2d const& r)
{
    std::unique_ptr<KesLukova> kes;
    {
        std::lock_guard<std::recursive_mutex> lock(gKes);
        // Put aside because the assignment below replaces this polyline's arc cache with a copy of
        // the one in r. The saved cache, if there was one, then goes back in its place.
        kes = std::move(m_pKesLukova);
    }
    *this = r;
    std::lock_guard<std::recursive_mutex> lock(gKes);
    if (kes) m_pKesLukova = std::move(kes);
}

int CPoliLinija2d::Sgn(double a, double e)
{
    // Values from -e to e count as zero: with e = 0.1, 0.1 gives 0, 0.2 gives 1 and -0.2 gives -1.
    return a > e ? 1 : a < -e ? -1 : 0;
}

int CPoliLinija2d::Jednaki(CPoliLinija2d const& p, CToler const& tol) const
{
    // Nodes are compared pairwise in stored order, so the same contour started at another node or
    // run backwards counts as different. The arc indices must match too, which means the arc
    // points have to be stored in the same order.
    if (BrojCvorova() != p.BrojCvorova() || BrojLukova() != p.BrojLukova()) return 0;
    for (int i = 0; i < BrojCvorova(); i++)
        if (!CTacka2d(m_Cvorovi[i]).IsEqual(CTacka2d(p.m_Cvorovi[i]), tol) ||
            m_IndeksiLukova[i] != p.m_IndeksiLukova[i])
            return 0;
    for (int j = 0; j < BrojLukova(); j++)
        if (!CTacka2d(m_saLuka[j]).IsEqual(CTacka2d(p.m_saLuka[j]), tol)) return 0;
    return 1;
}

int CPoliLinija2d::operator==(CPoliLinija2d const& p) const
{
    return Jednaki(p, CToler::gDefltTol) ? 1 : 0;
}

int CPoliLinija2d::operator!=(CPoliLinija2d const& p) const
{
    return Jednaki(p, CToler::gDefltTol) ? 0 : 1;
}

void CPoliLinija2d::BrisiSve()
{
    m_Cvorovi.RemoveAll();
    m_IndeksiLukova.RemoveAll();
    m_saLuka.RemoveAll();
    m_pKesLukova.reset();
    setDirty();
}

bool CPoliLinija2d::OkvirSegmenta(int s, double okvir[4]) const
{
    // The kind of segment s is stored at its end node, hence s + 1; -1 means a line.
    const int luk = m_IndeksiLukova[s + 1];
    return OkvirIzTacaka(m_Cvorovi[s], luk == -1 ? nullptr : &m_saLuka[luk], m_Cvorovi[s + 1], okvir);
}

int CPoliLinija2d::Provera(CSegment2d const& seg, CToler const& tol, std::vector<int> const* kandidati) const
{
    // Returns -1 when seg may be added, 0 to 4 for a refusal that has a message in kPoruke, or
    // kNePrikljucen. When kandidati is given only those segments are compared with seg, so the
    // list must contain every one that could meet it.
    const bool duz = seg.tip() == CSegment2d::SG_DUZ2D;
    if (duz && static_cast<CDuz2d const&>(seg).IsEmpty(tol)) return 0;
    const int n = BrojCvorova();
    if (n == 0) return -1;
    const CTacka2d prvi(m_Cvorovi[0]), poslednji(m_Cvorovi[n - 1]);
    // Ends that meet within the tolerance make the polyline closed, and a closed one takes no more
    // segments.
    if (prvi.IsEqual(poslednji, tol)) return 1;
    const CTacka2d &t1 = seg.GetTeme1(), &t2 = seg.GetTeme2();
    // A common point with a segment at an end of the polyline may only be where seg joins it.
    auto dozvoljen = [&](CTacka2d const& p) {
        // Both conditions are needed. After (0, 0), (4, 0), (4, 3), a line from (4, 3) to (0, 0)
        // touches only at shared ends and passes; one that crosses at (2, 0) does not.
        return (p.IsEqual(prvi, tol) || p.IsEqual(poslednji, tol)) &&
               (p.IsEqual(t1, tol) || p.IsEqual(t2, tol));
    };
    // A segment whose extents (for an arc, those of its whole circle) stay apart from seg's by
    // more than the tolerance shares no point with it and need not be built.
    CGabarit2d g;
    seg.GetGabarit(g);
    const double d = 2 * tol.GetTackaToler();
    const double x0 = g.GetMinTeme().GetX() - d, y0 = g.GetMinTeme().GetY() - d,
                 x1 = g.GetMaxTeme().GetX() + d, y1 = g.GetMaxTeme().GetY() + d;
    const int broj = kandidati ? (int)kandidati->size() : n - 1;
    for (int i = 0; i < broj; i++)
    {
        const int s = kandidati ? (*kandidati)[i] : i;
        double okvir[4];
        // A segment whose box cannot be told is never skipped here; it goes on to the exact tests.
        if (OkvirSegmenta(s, okvir) && (okvir[2] < x0 || okvir[0] > x1 || okvir[3] < y0 || okvir[1] > y1))
            continue;
        // Segment s as the default tolerance makes it, on the stack.
        CDuz2d duzS;
        CLuk2d lukS;
        const bool lukJe = GetSegment(s, duzS, lukS, CToler::gDefltTol) == CSegment2d::SG_LUK2D;
        CSegment2d const& p = lukJe ? static_cast<CSegment2d const&>(lukS) : duzS;
        // Overlap is looked for between segments of the same kind, and before the crossing test,
        // so that it is reported under its own code.
        if (duz && !lukJe && duzS.PreklapanjeDuzi(static_cast<CDuz2d const&>(seg), tol)) return 2;
        if (!duz && lukJe && lukS.PreklapanjeLukova(static_cast<CLuk2d const&>(seg), tol)) return 3;
        CTacka2d p1, p2;
        const int k = seg.PreseciSaSegmentom(p, p1, p2, tol);
        if (k == 0) continue;
        // With n = 6 nodes the segments are 0 to 4: for 1 and 2 any common point is a refusal,
        // while 0, 3 and 4 go on to the test of where the point lies.
        if (s >= 1 && s <= n - 4) return 4;
        if (!dozvoljen(p1) || (k == 2 && !dozvoljen(p2))) return 4;
    }
    // Tested last, so a segment that both crosses the polyline and hangs loose is reported as
    // crossing.
    if (!poslednji.IsEqual(t1, tol) && !poslednji.IsEqual(t2, tol) && !prvi.IsEqual(t1, tol) &&
        !prvi.IsEqual(t2, tol))
        return kNePrikljucen;
    return -1;
}

bool CPoliLinija2d::MozeDodatiSegment(CSegment2d const& seg, int& razlog, CToler const& tol) const
{
    const int r = Provera(seg, tol);
    if (r < 0) return true;
    // Written on refusal only; after true the caller's value is unchanged.
    razlog = r;
    return false;
}

bool CPoliLinija2d::DodajSegment(CSegment2d const& seg, CToler const& tol, bool prijavi)
{
    const int r = Provera(seg, tol);
    // Handled apart from the other refusals, because its message is built from the measured
    // distances.
    if (r == kNePrikljucen) return NePrikljucen("DodajSegment", seg.GetTeme1(), seg.GetTeme2(), prijavi, tol);
    if (r >= 0)
    {
        if (prijavi) S4_WARNING(kPoruke[r]);
        return false;
    }
    DodajProveren(seg, tol);
    return true;
}

void CPoliLinija2d::DodajProveren(CSegment2d const& seg, CToler const& tol)
{
    // Expects a segment that Provera has let through under the same tol. The middle point is held
    // in a local because Prikljuci receives a pointer to it.
    const CTacka2d sredina = seg.SrednjaTacka();
    const bool luk = seg.tip() == CSegment2d::SG_LUK2D;
    const int kod = gfnKodTolerancije(tol);
    if (BrojCvorova() == 0)
    {
        Prikljuci(seg.GetTeme1(), seg.GetTeme2(), luk ? &sredina.GetAcGePoint() : nullptr, true, tol);
        // One segment crosses nothing; the answer holds for the tolerance it was checked with.
        m_bSamopresecanje = 0;
        m_bDirtySamopresecanje = 0;
        PostaviTolSamopresecanja(kod, tol.GetTackaToler());
    }
    else
    {
        Prikljuci(seg.GetTeme1(), seg.GetTeme2(), luk ? &sredina.GetAcGePoint() : nullptr, true, tol);
        // The new segment was checked only under tol.
        if (!IstaTolSamopresecanja(kod, tol.GetTackaToler())) m_bDirtySamopresecanje = 1;
    }
    // The flags are set one by one because setDirty would also throw away the self-crossing answer
    // kept above.
    m_bDirtyGab = 1;
    m_bDirtyBezLukova = 1;
    m_ParentSegmentIndex.RemoveAll();
}

bool CPoliLinija2d::Prikljuci(CTacka2d const& t1, CTacka2d const& t2, AcGePoint2d const* sredina,
                              bool zatvori, CToler const& tol)
{
    // Stores the arc point as a side effect, so it runs once per segment and only after a matching
    // end is found; a refused segment leaves nothing in m_saLuka.
    auto vrsta = [&] { return sredina ? m_saLuka.Add(*sredina) : -1; };
    const int n = BrojCvorova();
    if (n == 0)
    {
        m_Cvorovi.Add(t1.GetAcGePoint());
        // No segment ends at the first node, so its index is -1.
        m_IndeksiLukova.Add(-1);
        m_Cvorovi.Add(t2.GetAcGePoint());
        m_IndeksiLukova.Add(vrsta());
        return true;
    }
    const CTacka2d prvi(m_Cvorovi[0]), poslednji(m_Cvorovi[n - 1]);
    auto naKraj = [&](CTacka2d const& novi)
    {
        // With zatvori, an end within the tolerance of the first node is replaced by that node, so
        // the two become identical and not just close.
        m_Cvorovi.Add(zatvori && novi.IsEqual(prvi, tol) ? m_Cvorovi[0] : novi.GetAcGePoint());
        m_IndeksiLukova.Add(vrsta());
    };
    auto naPocetak = [&](CTacka2d const& novi)
    {
        m_Cvorovi.InsertAt(0, novi.GetAcGePoint());
        m_IndeksiLukova.InsertAt(0, -1);
        // The old first node is now node 1 and ends the new segment, so it takes the kind. Putting
        // an arc C-A before the line A-B turns the indices -1, -1 into -1, 0, -1 for C, A, B.
        m_IndeksiLukova[1] = vrsta();
    };
    // The end of the chain is tried before its start, and seg may lie either way round: after (0,
    // 0), (4, 0) both (4, 0)-(4, 3) and (4, 3)-(4, 0) append (4, 3).
    if (poslednji.IsEqual(t1, tol))
        naKraj(t2);
    else if (poslednji.IsEqual(t2, tol))
        naKraj(t1);
    else if (prvi.IsEqual(t1, tol))
        naPocetak(t2);
    else if (prvi.IsEqual(t2, tol))
        naPocetak(t1);
    else
        return false;
    return true;
}

bool CPoliLinija2d::NePrikljucen(char const* funkcija, CTacka2d const& t1, CTacka2d const& t2, bool prijavi,
                                 CToler const& tol) const
{
    // Returns false in every case, so callers can return its result directly. It needs at least
    // one node, which holds because an empty polyline accepts its first segment without a join.
    if (!prijavi) return false;
    const CTacka2d prvi(m_Cvorovi[0]), poslednji(m_Cvorovi[BrojCvorova() - 1]);
    double minD = 1e20;
    // The smallest of the four distances between the chain's ends and those of the segment: for
    // ends (0, 0) and (4, 0) and a segment (5, 0)-(9, 0) it is 1.
    for (const CTacka2d* c : {&poslednji, &prvi})
        minD = std::min({minD, CTacka2d::OdstojanjeTacaka(*c, t1), CTacka2d::OdstojanjeTacaka(*c, t2)});
    char poruka[256];
    std::snprintf(poruka, sizeof poruka,
                  "Cannot connect segments in CPoliLinija2d::%s(...) : tol = %lg, minD = %lg\n", funkcija,
                  tol.GetTackaToler(), minD);
    S4_WARNING(poruka);
    return false;
}

bool CPoliLinija2d::DodajDuzBezProvereSamopresec(CDuz2d const& duz, CToler const& tol, bool prijavi)
{
    // Done before the join is tried, so a refused segment makes the derived data stale as well.
    setDirty();
    if (Prikljuci(duz.GetTeme1(), duz.GetTeme2(), nullptr, false, tol)) return true;
    return NePrikljucen("DodajDuzBezProvereSamopresec", duz.GetTeme1(), duz.GetTeme2(), prijavi, tol);
}

bool CPoliLinija2d::DodajLukBezProvereSamopresec(CLuk2d const& luk, CToler const& tol, bool prijavi)
{
    setDirty();
    const CTacka2d sredina = luk.SrednjaTacka();
    if (Prikljuci(luk.GetTeme1(), luk.GetTeme2(), &sredina.GetAcGePoint(), false, tol)) return true;
    return NePrikljucen("DodajLukBezProvereSamopresec", luk.GetTeme1(), luk.GetTeme2(), prijavi, tol);
}

bool CPoliLinija2d::DodajSegmentBezProvereSamopresec(CSegment2d const& seg, CToler const& tol, bool prijavi)
{
    // Whatever is not a line is cast to an arc, so seg must be one of the two.
    if (seg.tip() == CSegment2d::SG_DUZ2D)
        return DodajDuzBezProvereSamopresec(static_cast<CDuz2d const&>(seg), tol, prijavi);
    return DodajLukBezProvereSamopresec(static_cast<CLuk2d const&>(seg), tol, prijavi);
}

bool CPoliLinija2d::NadoveziPoliliniju(CPoliLinija2d const& druga, bool saProverom, CToler const& tol)
{
    if (druga.BrojSegmenata() == 0) return true;
    if (BrojSegmenata() == 0)
    {
        // Copy sets the pointer anew without freeing what it held, even for a polyline without
        // segments.
        delete m_pBezLukova;
        m_pBezLukova = nullptr;
        Copy(druga);
        return true;
    }
    // druga has to start where this one ends; it is not turned round to fit.
    if (GetZadnjiCvor().IsNotEqual(druga.GetCvor(0), tol)) return false;
    const bool provera = saProverom ? !druga.ImaSamopresecanja(tol) : druga.BrojLukova() != 0;
    if (IsTacka(tol) || druga.IsTacka(tol)) return true;
    // Built aside, so that a refusal leaves this polyline as it was.
    CPoliLinija2d rezultat(*this);
    for (int i = 0; i < druga.BrojSegmenata(); i++)
    {
        CSegment2d* p = nullptr;
        druga.GetSegment(i, p);
        // Takes ownership of the segment made by GetSegment, so it is freed in every round and on
        // the early return too.
        const std::unique_ptr<CSegment2d> seg(p);
        const bool dodat = provera ? rezultat.DodajSegment(*seg, tol, false)
                                   : rezultat.DodajSegmentBezProvereSamopresec(*seg, tol, true);
        if (!dodat) return false;
    }
    *this = rezultat;
    return true;
}

void CPoliLinija2d::setDirty()
{
    // For changes of the points themselves: all derived answers go stale, and the tolerance kept
    // with the self-crossing answer is cleared with them.
    m_bDirtySamopresecanje = 1;
    m_bDirtyGab = 1;
    m_bDirtyBezLukova = 1;
    PostaviTolSamopresecanja(0, 0.0);
    m_ParentSegmentIndex.RemoveAll();
    OslobodiStareKopije();
}

void CPoliLinija2d::setDirty2()
{
    // The narrower form: the self-crossing answer and the extents are kept, so it suits only
    // changes that leave both of them true.
    m_bDirtyBezLukova = 1;
    m_ParentSegmentIndex.RemoveAll();
    OslobodiStareKopije();
}
