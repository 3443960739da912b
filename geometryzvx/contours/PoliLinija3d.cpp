/*
 * Keeps a 3D polyline in three arrays: the nodes, one index per node, and the middle points of
 * arcs. Segment i runs from node i to node i + 1, and index i + 1 is -1 for a line or the place of
 * that arc's middle point, so node 0 carries -1. Edits change nodes and indices together and then
 * mark the derived data stale. The bounding box and the arc-free copy are rebuilt on demand under
 * one mutex, and the split and projection methods read segments back through the same arrays.
 */
#include "geometryzvx/contours/PoliLinija3d.h"
#include "coresvc/Assert.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>

namespace
{
// Serialises the refresh of the caches of all 3D polylines.
std::recursive_mutex gKesPoliLinija3d;

// The segments of p one by one at the end kraj of cilj, silently; 0 at the first refusal.
int DodajSve(CPoliLinija3d& cilj, CPoliLinija3d const& p, ETemePoliLinije kraj, CToler const& tol)
{
    // With TPL_POCETAK each segment goes in front of the one before it, so p ends up reversed: a
    // target starting at A and p = A-B-C give C-B-A-... An empty p counts as success.
    CDuz duz;
    CLuk luk;
    for (int i = 0; i < p.BrojSegmenata(); i++)
    {
        const bool jeLuk = p.GetSegment(i, duz, luk, CToler::gDefltTol) == ASegment3d::SG_LUK3D;
        if (!cilj.DodajSegment(jeLuk ? static_cast<ASegment3d const&>(luk) : duz, kraj, 0, tol)) return 0;
    }
    return 1;
}
} // namespace

CPoliLinija3d::CPoliLinija3d()
    : m_bDirtyGab(1), m_bDirtyBezLukova(1), m_pBezLukova(nullptr), m_dUgaoBezLukova(0.0)
{
}

CPoliLinija3d::CPoliLinija3d(CPoliLinija3d const& p) : CPoliLinija3d()
{
    // Copy overwrites the m_pBezLukova pointer without deleting it, so the delegated constructor
    // has to set it to null first.
    Copy(p);
}

CPoliLinija3d::CPoliLinija3d(CPoliLinija2d const& p2d, CToler const& tol) : CPoliLinija3d()
{
    // The polyline is laid in the plane z = 0. An arc that cannot be built from its three points
    // is replaced by its chord.
    CDuz2d duz2d;
    CLuk2d luk2d;
    for (int i = 0; i < p2d.BrojSegmenata(); i++)
    {
        // Starting at 1 sends a plain line past the continue below; only an arc that was built
        // sets it to 0 and skips the chord.
        int err = 1;
        if (p2d.GetSegment(i, duz2d, luk2d, tol) == CSegment2d::SG_LUK2D)
        {
            const CLuk luk(luk2d.GetTeme1().To3d(0), luk2d.SrednjaTacka().To3d(0), luk2d.GetTeme2().To3d(0),
                           err);
            if (err == 0) DodajSegment(luk, TPL_BILO_KOJI, 1, tol);
            duz2d.Set(luk2d.GetTeme1(), luk2d.GetTeme2());
        }
        if (err == 0) continue;
        const CDuz duz(duz2d.GetTeme1().To3d(0), duz2d.GetTeme2().To3d(0));
        if (!duz.IsEmpty(tol)) DodajSegment(duz, TPL_BILO_KOJI, 1, tol);
    }
}

CPoliLinija3d::~CPoliLinija3d()
{
    // Both the current arc-free copy and the retired ones belong to this object, so pointers
    // handed out by GetPoliLinijuBezLukova end here.
    delete m_pBezLukova;
    OslobodiStareKopije();
}

CPoliLinija3d& CPoliLinija3d::operator=(CPoliLinija3d const& p)
{
    if (this == &p) return *this;
    delete m_pBezLukova;
    m_pBezLukova = nullptr;
    OslobodiStareKopije();
    Copy(p);
    return *this;
}

void CPoliLinija3d::Copy(CPoliLinija3d const& p)
{
    // The indices stay valid because the middle points are copied whole and in the same order. The
    // arc-free copy is duplicated, since each polyline deletes its own; retired copies stay with
    // p.
    m_Cvorovi = p.m_Cvorovi;
    m_IndeksiLukova.Copy(p.m_IndeksiLukova);
    m_saLuka = p.m_saLuka;
    m_bDirtyGab = p.m_bDirtyGab;
    m_bDirtyBezLukova = p.m_bDirtyBezLukova;
    if (this != &p) m_Gabarit = p.m_Gabarit;
    m_pBezLukova = p.m_pBezLukova ? new CPoliLinija3d(*p.m_pBezLukova) : nullptr;
    m_dUgaoBezLukova = p.m_pBezLukova ? p.m_dUgaoBezLukova : 0.0;
    m_Ravan = p.m_Ravan;
}

int CPoliLinija3d::operator==(CPoliLinija3d const& p) const
{
    return PodudarniCvorovi(p, CToler::gDefltTol);
}

int CPoliLinija3d::PodudarniCvorovi(CPoliLinija3d const& p, CToler const& tol) const
{
    // Nodes are compared in stored order, so the same shape run backwards does not match. Arcs are
    // compared by middle point and not by index, because the index depends on the order in which
    // the arcs were added.
    if (BrojCvorova() != p.BrojCvorova()) return 0;
    for (int i = 0; i < BrojCvorova(); i++)
    {
        if (!m_Cvorovi[i].IsEqual(p.m_Cvorovi[i], tol)) return 0;
        const int a = m_IndeksiLukova[i], b = p.m_IndeksiLukova[i];
        if ((a == -1) != (b == -1)) return 0;
        if (a != -1 && !m_saLuka[a].IsEqual(p.m_saLuka[b], tol)) return 0;
    }
    return 1;
}

void CPoliLinija3d::setDirtyBezLukova()
{
    // Retired copies are freed here, so a pointer obtained before an earlier refresh must not be
    // used after a change. The current copy survives as stale until the next request replaces it.
    m_bDirtyBezLukova = 1;
    m_Ravan.vazi = false;
    OslobodiStareKopije();
}

void CPoliLinija3d::setDirtySve()
{
    m_bDirtyGab = 1;
    setDirtyBezLukova();
}

void CPoliLinija3d::OslobodiStareKopije()
{
    for (CPoliLinija3d* p : m_StareKopije)
        delete p;
    m_StareKopije.RemoveAll();
}

ASegment3d::tip_seg3d CPoliLinija3d::GetTipSegmenta(int i) const
{
    if (i < 0 || i >= BrojSegmenata()) AfxThrowInvalidArgException();
    return m_IndeksiLukova[i + 1] == -1 ? ASegment3d::SG_DUZ3D : ASegment3d::SG_LUK3D;
}

ASegment3d::tip_seg3d CPoliLinija3d::GetSegment(int i, CDuz& duz, CLuk& luk, CToler const& tol) const
{
    // Falls back to the chord when no arc can be built from the three points, so the result may
    // differ from GetTipSegmenta. Callers must read only the object that the return value names.
    if (GetTipSegmenta(i) == ASegment3d::SG_LUK3D)
    {
        int err = 0;
        luk.Init(m_Cvorovi[i], m_saLuka[m_IndeksiLukova[i + 1]], m_Cvorovi[i + 1], err, tol);
        if (err == 0) return ASegment3d::SG_LUK3D;
    }
    duz = CDuz(m_Cvorovi[i], m_Cvorovi[i + 1]);
    return ASegment3d::SG_DUZ3D;
}

// The segment is created with new and the caller has to delete it. A bad index throws instead of
// returning 0.
int CPoliLinija3d::GetSegment(int i, ASegment3d*& seg) const
{
    // An arc object is made only for an arc entry.
    if (GetTipSegmenta(i) == ASegment3d::SG_LUK3D)
    {
        CDuz duz;
        CLuk luk;
        if (GetSegment(i, duz, luk, CToler::gDefltTol) == ASegment3d::SG_LUK3D)
        {
            seg = new CLuk(luk);
            return 1;
        }
    }
    seg = new CDuz(m_Cvorovi[i], m_Cvorovi[i + 1]);
    return 1;
}

ASegment3d const& CPoliLinija3d::Segment(int i, CDuz& duz, CLuk& luk, CToler const& tol) const
{
    // The result refers to the caller's own duz or luk, so the next call with the same pair
    // overwrites it.
    if (GetSegment(i, duz, luk, tol) == ASegment3d::SG_LUK3D) return luk;
    return duz;
}

void CPoliLinija3d::BrisiSve()
{
    m_Cvorovi.RemoveAll();
    m_IndeksiLukova.RemoveAll();
    m_saLuka.RemoveAll();
    setDirtySve();
    delete m_pBezLukova;
    m_pBezLukova = nullptr;
}

void CPoliLinija3d::DodajCvor(CTacka const& p, ASegment3d const& seg)
{
    // Both arrays must grow together. Add returns the position of the new middle point, which
    // becomes the node's index. Marking the caches stale is left to the caller.
    m_Cvorovi.Add(p);
    if (seg.tip() == ASegment3d::SG_LUK3D)
        m_IndeksiLukova.Add(m_saLuka.Add(seg.SrednjaTacka()));
    else
        m_IndeksiLukova.Add(-1);
}

// The segment may be given in either direction: the end that touches the polyline is dropped and
// the other becomes the new node. With (0,0,0)-(1,0,0) stored, adding (2,0,0)-(1,0,0) at the end
// appends (2,0,0). TPL_BILO_KOJI tries the end before the start.
int CPoliLinija3d::DodajSegment(ASegment3d const& seg, ETemePoliLinije kraj, int prijavi, CToler const& tol)
{
    const CTacka& t1 = seg.GetTeme1();
    const CTacka& t2 = seg.GetTeme2();
    if (t1.IsEqual(t2, tol))
    {
        if (prijavi) S4_WARNING("Tried to add empty segment to the polyline in CPoliLinija3d::DodajSegment");
        return 0;
    }
    const int n = m_Cvorovi.GetSize();
    if (n == 0)
    {
        // The first segment ignores kraj and fixes the direction of the polyline.
        m_Cvorovi.Add(t1);
        m_IndeksiLukova.Add(-1);
        DodajCvor(t2, seg);
        setDirtySve();
        return 1;
    }
    // These are copies on purpose: adding a node can reallocate the array, and a reference into it
    // would then dangle.
    const CTacka prvi = m_Cvorovi[0], poslednji = m_Cvorovi[n - 1];
    if (kraj != TPL_POCETAK && (poslednji.IsEqual(t1, tol) || poslednji.IsEqual(t2, tol)))
    {
        // A free vertex at the first node closes the polyline on that very node.
        const CTacka& slobodno = poslednji.IsEqual(t1, tol) ? t2 : t1;
        DodajCvor(slobodno.IsEqual(prvi, tol) ? prvi : slobodno, seg);
        setDirtySve();
        return 1;
    }
    if (kraj != TPL_KRAJ && (prvi.IsEqual(t1, tol) || prvi.IsEqual(t2, tol)))
    {
        m_Cvorovi.InsertAt(0, prvi.IsEqual(t1, tol) ? t2 : t1);
        // The old first entry, -1, moves to place 1 and now describes the new segment, so it is
        // overwritten only when that segment is an arc.
        m_IndeksiLukova.InsertAt(0, -1);
        if (seg.tip() == ASegment3d::SG_LUK3D) m_IndeksiLukova[1] = m_saLuka.Add(seg.SrednjaTacka());
        setDirtySve();
        return 1;
    }
    if (prijavi)
    {
        double minD = 1e30;
        for (const CTacka* c : {&poslednji, &prvi})
            minD = std::min({minD, CTacka::OdstojanjeTacaka(*c, t1), CTacka::OdstojanjeTacaka(*c, t2)});
        const bool luk = seg.tip() == ASegment3d::SG_LUK3D;
        char poruka[1024];
        int duzina =
            std::snprintf(poruka, sizeof poruka,
                          "Cannot connect segments in CPoliLinija3d::DodajSegment(...) : \ntol = %lg,\nminD "
                          "= %lg\nseg.tip() = "
                          "%s\nseg.GetTeme1() = { %lf, %lf, %lf } \nseg.GetTeme2() = { %lf, %lf, %lf } \n",
                          tol.GetTackaToler(), minD, luk ? "Luk" : "Duz", t1.GetX(), t1.GetY(), t1.GetZ(),
                          t2.GetX(), t2.GetY(), t2.GetZ());
        // snprintf returns the length it needed, even when the text was cut, so this check keeps
        // the second write inside the buffer.
        if (luk && duzina > 0 && duzina < (int)sizeof poruka)
        {
            const CTacka m = seg.SrednjaTacka();
            std::snprintf(poruka + duzina, sizeof poruka - duzina, "seg.srednja tacka = { %lf, %lf, %lf } \n",
                          m.GetX(), m.GetY(), m.GetZ());
        }
        S4_WARNING(poruka);
    }
    return 0;
}

int CPoliLinija3d::DodajNaKraj(CPoliLinija3d const& p, CToler const& tol)
{
    return DodajSve(*this, p, TPL_KRAJ, tol);
}

int CPoliLinija3d::DodajNaPocetak(CPoliLinija3d const& p, CToler const& tol)
{
    return DodajSve(*this, p, TPL_POCETAK, tol);
}

// Appending starts with the first segment of p, which must touch this polyline. If this one ends
// at A and p is C-B-A, segment C-B does not fit, but the reversed copy A-B-C does.
int CPoliLinija3d::Nadovezi(CPoliLinija3d const& p, CToler const& tol)
{
    if (DodajNaKraj(p, tol) || DodajNaPocetak(p, tol)) return 1;
    CPoliLinija3d obrnuta(p);
    obrnuta.Obrni();
    return DodajNaKraj(obrnuta, tol) || DodajNaPocetak(obrnuta, tol) ? 1 : 0;
}

// Indices above d drop by one to follow the shortened array: removing 1 turns -1, 0, 1, 2 into -1,
// 0, 1, 1. The entry that held d is left as it was, so the caller must remove it. A negative d
// means a line and changes nothing.
void CPoliLinija3d::IzbaciSrednjuTacku(int d)
{
    if (d < 0) return;
    m_saLuka.RemoveAt(d);
    for (int& e : m_IndeksiLukova)
        if (e > d) e--;
}

void CPoliLinija3d::IzbaciSegment(int i)
{
    const int S = BrojSegmenata();
    if (i < 0 || i >= S) AfxThrowInvalidArgException();
    const int d = m_IndeksiLukova[i + 1];
    if (S == 1)
    {
        // A polyline without segments keeps no lone node.
        BrisiSve();
        return;
    }
    if (i == S - 1)
    {
        m_Cvorovi.RemoveAt(S);
        IzbaciSrednjuTacku(d);
        m_IndeksiLukova.RemoveAt(S);
    }
    else if (i == 0)
    {
        // Entry 1 is removed and not entry 0, so the new first node keeps the -1 that node 0 must
        // have.
        m_Cvorovi.RemoveAt(0);
        IzbaciSrednjuTacku(d);
        m_IndeksiLukova.RemoveAt(1);
    }
    else
    {
        // The tail moves rigidly back to node i.
        const CVektor v = m_Cvorovi[i] - m_Cvorovi[i + 1];
        // For nodes at x = 0, 1, 3, 4 and i = 1 the shift is -2: the last node goes from 4 to 2,
        // node 2 is removed, and 0, 1, 2 remain. Arc middle points move along, or the arcs would
        // change shape.
        for (int k = i + 2; k < m_Cvorovi.GetSize(); k++)
        {
            m_Cvorovi[k] += v;
            if (m_IndeksiLukova[k] >= 0) m_saLuka[m_IndeksiLukova[k]] += v;
        }
        m_Cvorovi.RemoveAt(i + 1);
        IzbaciSrednjuTacku(d);
        m_IndeksiLukova.RemoveAt(i + 1);
    }
    setDirtySve();
}

void CPoliLinija3d::KopirajDoCvora(int n, CPoliLinija3d const& izvor)
{
    // Clearing the arrays would destroy the source, so copying from itself goes through a
    // temporary. n must not exceed the node count of izvor.
    if (&izvor == this)
    {
        const CPoliLinija3d kopija(izvor);
        KopirajDoCvora(n, kopija);
        return;
    }
    setDirtySve();
    m_Cvorovi.RemoveAll();
    m_IndeksiLukova.RemoveAll();
    m_saLuka.RemoveAll();
    for (int k = 0; k < n; k++)
    {
        m_Cvorovi.Add(izvor.m_Cvorovi[k]);
        const int d = izvor.m_IndeksiLukova[k];
        m_IndeksiLukova.Add(d < 0 ? -1 : m_saLuka.Add(izvor.m_saLuka[d]));
    }
}

// Copies segments s1 to s2 inclusive, which takes nodes s1 to s2 + 1. The source must be another
// object, because the arrays are cleared first.
void CPoliLinija3d::KopirajSegmente(int s1, int s2, CPoliLinija3d const& izvor)
{
    setDirtySve();
    m_Cvorovi.RemoveAll();
    m_IndeksiLukova.RemoveAll();
    m_saLuka.RemoveAll();
    // The test s1 <= s2 keeps an empty range from leaving one lone node.
    for (int k = s1; s1 <= s2 && k <= s2 + 1; k++)
    {
        m_Cvorovi.Add(izvor.m_Cvorovi[k]);
        // An arc ending at the first copied node belongs to the segment before the range, so it is
        // dropped.
        const int d = k == s1 ? -1 : izvor.m_IndeksiLukova[k];
        m_IndeksiLukova.Add(d < 0 ? -1 : m_saLuka.Add(izvor.m_saLuka[d]));
    }
}

void CPoliLinija3d::RastaviNa3Dela(int a, int b, CPoliLinija3d* pocetak, CPoliLinija3d* sredina,
                                   CPoliLinija3d* kraj) const
{
    if (pocetak == this || sredina == this || kraj == this)
    {
        const CPoliLinija3d kopija(*this);
        kopija.RastaviNa3Dela(a, b, pocetak, sredina, kraj);
        return;
    }
    // -1 stands for the first or last segment. With five segments, a = 2 and b = 3 give 0-1, 2-3
    // and 4; a = 2 and b = 1 give 0-1, nothing and 2-4. A refused range leaves the outputs
    // untouched.
    const int n = BrojSegmenata();
    const int prvi = a == -1 ? 0 : a, poslednji = b == -1 ? n - 1 : b;
    // b = a - 1 leaves the middle empty.
    if (a < -1 || b < -1 || a >= n || b >= n || (n > 0 && prvi > poslednji + (a >= 1 ? 1 : 0))) return;
    if (pocetak) pocetak->KopirajSegmente(0, prvi - 1, *this);
    if (sredina) sredina->KopirajSegmente(prvi, poslednji, *this);
    if (kraj) kraj->KopirajSegmente(poslednji + 1, n - 1, *this);
}

// Each part reaches half of preklop beyond p within the segment that holds p. On failure razlog is
// 0 for a negative parameter of p, 1 when that segment is too short on one side, 2 when a segment
// could not be attached and 3 when a part stayed empty.
int CPoliLinija3d::PodeliSaPreklopom(CTacka const& p, double preklop, CPoliLinija3d& prvi,
                                     CPoliLinija3d& drugi, int& razlog, CToler const& tol,
                                     double minDuzina) const
{
    const CToler& dtol = CToler::gDefltTol;
    const double L = Duzina();
    const double t = GetParam(p, L, dtol);
    if (t < 0)
    {
        razlog = 0;
        return 0;
    }
    int s = 0;
    double u = 0;
    GetTackuOdParam(t, L, s, u, dtol);
    CDuz duz;
    CLuk luk;
    const bool jeLuk = GetSegment(s, duz, luk, tol) == ASegment3d::SG_LUK3D;
    const double f = jeLuk ? luk.Duzina() : duz.Duzina();
    const double h = preklop * 0.5;
    if (CToler::Manji(f * u, h, tol) || CToler::Manji((1 - u) * f, h, tol))
    {
        razlog = 1;
        return 0;
    }
    // Neither output may be this polyline, whose nodes are still read below. After reasons 2 and 3
    // the outputs may hold partial results.
    prvi.BrisiSve();
    drugi.BrisiSve();
    CDuz d;
    CLuk l;
    for (int i = 0; i < s; i++)
        if (!prvi.DodajSegment(Segment(i, d, l, tol), TPL_KRAJ, 1, tol))
        {
            razlog = 2;
            return 0;
        }
    // With f = 10, u = 0.4 and preklop = 2, a is 0.1, so the first piece ends at 0.5 and the
    // second starts at 0.3, sharing a length of 2. The clamps absorb what the tolerant check above
    // lets through.
    const double a = preklop / (2 * f);
    const double m = std::min(1.0, u + a), g = std::max(0.0, u - a);
    // A piece of segment s, attached only when it is long enough.
    auto dodaj = [&](CPoliLinija3d& cilj, ASegment3d const& komad)
    {
        // A piece that is too short is skipped and still counts as success; the check for empty
        // parts at the end catches a part left with nothing.
        if (!CToler::VeciJednak(komad.Duzina(), minDuzina, tol)) return true;
        return cilj.DodajSegment(komad, TPL_KRAJ, 1, tol) != 0;
    };
    bool uspeh = true;
    if (!jeLuk)
    {
        const CDuz prviKomad(duz.GetTeme1(), duz.Linear(m)), drugiKomad(duz.Linear(g), duz.GetTeme2());
        if (!prviKomad.IsEmpty(tol)) uspeh = dodaj(prvi, prviKomad);
        if (uspeh && !drugiKomad.IsEmpty(tol)) uspeh = dodaj(drugi, drugiKomad);
    }
    else
    {
        int e1 = 1, e2 = 1;
        // Each arc piece needs its own middle point, halfway in parameter: 0.25 for a piece ending
        // at 0.5, and 0.65 for one starting at 0.3.
        const CLuk prviKomad(luk.GetTeme1(), luk.Linear(m / 2), luk.Linear(m), e1);
        const CLuk drugiKomad(luk.Linear(g), luk.Linear((g + 1) / 2), luk.GetTeme2(), e2);
        if (e1 == 0) uspeh = dodaj(prvi, prviKomad);
        if (uspeh && e2 == 0) uspeh = dodaj(drugi, drugiKomad);
    }
    for (int i = s + 1; uspeh && i < BrojSegmenata(); i++)
        uspeh = drugi.DodajSegment(Segment(i, d, l, tol), TPL_KRAJ, 1, tol) != 0;
    if (!uspeh)
    {
        razlog = 2;
        return 0;
    }
    if (prvi.BrojSegmenata() == 0 || drugi.BrojSegmenata() == 0)
    {
        razlog = 3;
        return 0;
    }
    return 1;
}

void CPoliLinija3d::Transformisi(CTransform const& t)
{
    for (int i = 0; i < m_Cvorovi.GetSize(); i++)
        m_Cvorovi[i].Transformisi(t);
    for (int i = 0; i < m_saLuka.GetSize(); i++)
        m_saLuka[i].Transformisi(t);
    setDirtySve();
}

void CPoliLinija3d::Obrni()
{
    const int n = m_Cvorovi.GetSize();
    for (int k = 0; k < n / 2; k++)
        std::swap(m_Cvorovi[k], m_Cvorovi[n - 1 - k]);
    // Entry 0 stays -1 and the rest are reversed: -1, 0, -1, 1 becomes -1, 1, -1, 0. Middle points
    // stay in place, since only the indices decide which segment uses them.
    if (n > 1) std::reverse(m_IndeksiLukova.begin() + 1, m_IndeksiLukova.end());
    // The box does not depend on direction, so it stays valid.
    setDirtyBezLukova();
}

void CPoliLinija3d::GetGabarit(CGabarit& g) const
{
    g = GetGabarit();
}

// The reference is to the cached member, whose content changes when the box is recomputed after an
// edit.
CGabarit const& CPoliLinija3d::GetGabarit() const
{
    NadjiGabarit();
    return m_Gabarit;
}

void CPoliLinija3d::NadjiGabarit() const
{
    std::lock_guard<std::recursive_mutex> lock(gKesPoliLinija3d);
    // The flag is tested under the lock, so threads that arrive together compute the box once.
    if (!m_bDirtyGab) return;
    if (BrojSegmenata() == 0)
        m_Gabarit.SetEmpty();
    else if (BrojLukova() == 0)
    {
        m_Gabarit.SetTemena(m_Cvorovi[0], m_Cvorovi[1]);
        for (int i = 2; i < BrojCvorova(); i++)
            m_Gabarit.ProsiriZaTacku(m_Cvorovi[i]);
    }
    else
    {
        m_Gabarit.SetTemena(m_Cvorovi[0], m_Cvorovi[1]);
        CDuz duz;
        CLuk luk;
        for (int i = 0; i < BrojSegmenata(); i++)
        {
            if (GetSegment(i, duz, luk, CToler::gDefltTol) == ASegment3d::SG_DUZ3D)
            {
                m_Gabarit.ProsiriZaTacku(m_Cvorovi[i + 1]);
                continue;
            }
            // An arc can bulge beyond its end nodes, so its own box is merged in.
            CGabarit g;
            luk.GetGabarit(g);
            m_Gabarit.Prosiri(g);
        }
    }
    m_bDirtyGab = 0;
}

// The result stays owned by this polyline and must not be deleted; without arcs it is this
// polyline itself.
void CPoliLinija3d::GetPoliLinijuBezLukova(CPoliLinija3d const*& p) const
{
    std::lock_guard<std::recursive_mutex> lock(gKesPoliLinija3d);
    if (m_saLuka.GetSize() == 0)
    {
        delete m_pBezLukova;
        m_pBezLukova = nullptr;
        m_bDirtyBezLukova = 0;
        p = this;
        return;
    }
    const double a = GetUgaoPodeleLukova();
    // A changed division angle also makes the copy stale, even though the polyline did not change.
    if (m_bDirtyBezLukova || !m_pBezLukova || m_dUgaoBezLukova != a)
    {
        // Another thread may still read the copy it got before; it goes when this polyline
        // changes.
        if (m_pBezLukova) m_StareKopije.Add(m_pBezLukova);
        m_pBezLukova = new CPoliLinija3d;
        // Chords are attached silently: one shorter than the tolerance is left out and the
        // next one starts where the last attached one ended.
        const CToler& tol = CToler::gDefltTol;
        CDuz duz;
        CLuk luk;
        for (int i = 0; i < BrojSegmenata(); i++)
        {
            if (GetSegment(i, duz, luk, tol) == ASegment3d::SG_DUZ3D)
            {
                m_pBezLukova->DodajSegment(duz, TPL_BILO_KOJI, 0, tol);
                continue;
            }
            // Rounds to the nearest count: a 90 degree arc with a 10 degree step gives 9 chords.
            // At least two are used, so a small arc still gets a point between its ends.
            const int n = std::max(2, (int)(std::fabs(luk.UgaonaDuzina()) / a + 0.5));
            CTacka pocetak = luk.GetTeme1();
            for (int j = 0; j < n; j++)
            {
                // The last chord ends on the stored end of the arc, so rounding in Linear cannot
                // part it from the next segment.
                const CTacka kraj = j == n - 1 ? luk.GetTeme2() : luk.Linear((j + 1) / (double)n);
                if (m_pBezLukova->DodajSegment(CDuz(pocetak, kraj), TPL_BILO_KOJI, 0, tol)) pocetak = kraj;
            }
        }
        m_bDirtyBezLukova = 0;
        m_dUgaoBezLukova = a;
    }
    p = m_pBezLukova;
}

void CPoliLinija3d::GetProjektovanuPoli2d(CPoliLinija2d& out, CToler const& tol) const
{
    // The result holds only straight segments, with arcs replaced by their chords. A segment whose
    // projected ends coincide within tol, such as one perpendicular to the projection plane, is
    // left out.
    out.BrisiSve();
    CPoliLinija3d const* bezLukova = nullptr;
    GetPoliLinijuBezLukova(bezLukova);
    for (int i = 0; i < bezLukova->BrojSegmenata(); i++)
    {
        const CDuz2d tetiva(bezLukova->GetCvor(i).To2d(), bezLukova->GetCvor(i + 1).To2d());
        if (!tetiva.IsEmpty(tol)) out.DodajDuzBezProvereSamopresec(tetiva, tol, true);
    }
}
