// Access, queries, reversal and transformation of the 2D polyline.
#include "coresvc/Assert.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija2dInterno.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <utility>

// Reads the nodes and arcs of the polyline, answers geometric queries about it, and reverses or
// transforms it in place. Segment n runs from node n to node n + 1, and m_IndeksiLukova[n + 1] is
// -1 for a line or else the index in m_saLuka of a point on the arc. Most queries fetch segments
// through GetSegment, which takes arcs from a cache keyed by their exact coordinates and
// tolerances. That cache and the stored extents are filled by const methods, so both are worked on
// under one recursive lock. The extents are recomputed only while the dirty flag is set, so code
// that writes nodes or arc points directly must set it.
CTacka2d CPoliLinija2d::GetCvor(int n) const
{
    S4_ASSERT(n >= 0 && n < (int)m_Cvorovi.GetSize());
    return CTacka2d(m_Cvorovi[n]);
}

// There is no range assertion here, unlike in the form that returns the point; n must already be a
// valid node index.
void CPoliLinija2d::GetCvor(int n, CTacka2d& t) const
{
    t = CTacka2d(m_Cvorovi[n]);
}

// The incoming n is ignored. It comes back as the first matching node, so the shared point of a
// closed polyline gives 0, or as -1 when nothing matches.
bool CPoliLinija2d::GetCvor(int& n, CTacka2d const& t, CToler const& tol) const
{
    for (n = 0; n < BrojCvorova(); n++)
        if (CTacka2d(m_Cvorovi[n]).IsEqual(t, tol)) return true;
    n = -1;
    return false;
}

CTacka2d CPoliLinija2d::GetZadnjiCvor() const
{
    S4_ASSERT((int)m_Cvorovi.GetSize());
    return CTacka2d(m_Cvorovi[m_Cvorovi.GetSize() - 1]);
}

CTacka2d CPoliLinija2d::GetTackaSaLuka(int n) const
{
    S4_ASSERT(n >= 0 && n < (int)m_saLuka.GetSize());
    return CTacka2d(m_saLuka[n]);
}

// For a line the result is false and t keeps its value. The stored point is returned even when it
// is collinear with the ends.
bool CPoliLinija2d::GetTackaSaLukaOdSegmenta(int n, CTacka2d& t) const
{
    S4_ASSERT(n >= 0 && n < BrojSegmenata());
    const int luka = m_IndeksiLukova[n + 1];
    if (luka == -1) return false;
    t = CTacka2d(m_saLuka[luka]);
    return true;
}

// Only start nodes of segments are compared, so the last node is not searched; on a closed
// polyline node 0 stands for it.
int CPoliLinija2d::IndexTemena(AcGePoint2d const& p, CToler const& tol) const
{
    for (int i = 0; i < BrojSegmenata(); i++)
        if (m_Cvorovi[i].isEqualTo(p, tol.GetAcGeTol())) return i;
    return -1;
}

// With 5 segments, -1 gives 4, 5 gives 0 and 7 gives 2. A negative i is wrapped once only, so it
// must be at least -s, and a non-negative i needs at least one segment.
int CPoliLinija2d::GetCircularIndexSegmenta(int i) const
{
    const int s = BrojSegmenata();
    return i < 0 ? i + s : i % s;
}

// This looks at the entry alone: an arc entry with collinear points is not a line here, although
// GetSegment hands it out as one.
bool CPoliLinija2d::SegmentDuz(int n) const
{
    S4_ASSERT(n >= 0 && n < BrojSegmenata());
    return m_IndeksiLukova[n + 1] == -1;
}

// The mask picks a slot only because the table size is a power of two, which Rezervisi ensures.
// The table must not be empty here.
size_t CPoliLinija2d::KesLukova::Unosi::Slot(std::uint64_t const* k) const
{
    std::array<std::uint64_t, 8> kljuc;
    std::copy(k, k + 8, kljuc.begin());
    return (Hes{}(kljuc)*0x9e3779b97f4a7c15ull >> 32) & (tabela.size() - 1);
}

// Probes slot after slot until the key or a free slot turns up; a free slot holds -1, which is
// then the answer. The search ends because Dodaj keeps the table at most half full.
int CPoliLinija2d::KesLukova::Unosi::Nadji(std::array<std::uint64_t, 8> const& k) const
{
    if (tabela.empty()) return -1;
    for (size_t i = Slot(k.data());; i = (i + 1) & (tabela.size() - 1))
        if (tabela[i] < 0 || std::equal(k.begin(), k.end(), unosi[tabela[i]].kljuc)) return tabela[i];
}

// No check for an equal key is made, so the entry must not be in the table yet.
void CPoliLinija2d::KesLukova::Unosi::Upisi(int m)
{
    size_t i = Slot(unosi[m].kljuc);
    while (tabela[i] >= 0)
        i = (i + 1) & (tabela.size() - 1);
    tabela[i] = m;
}

void CPoliLinija2d::KesLukova::Unosi::Rezervisi(size_t n)
{
    unosi.reserve(n);
    // At least four slots per entry are asked for, rounded up to a power of two: n = 100 gives 400
    // and so 512 slots. Slots depend on the table size, so every entry is placed again after
    // growth.
    const size_t velicina = std::bit_ceil(std::max<size_t>(32, 4 * n));
    if (tabela.size() >= velicina) return;
    tabela.assign(velicina, -1);
    for (int m = 0; m < (int)unosi.size(); m++)
        Upisi(m);
}

// The caller must have found with Nadji that the key is absent. Adding can move the entries in
// memory, so references to them do not survive this call.
int CPoliLinija2d::KesLukova::Unosi::Dodaj(std::array<std::uint64_t, 8> const& k)
{
    std::copy(k.begin(), k.end(), unosi.emplace_back().kljuc);
    // With 32 slots, entry 17 triggers growth (34 > 32) to 128 slots. The rebuild already places
    // the new entry, hence no separate Upisi.
    if (2 * unosi.size() > tabela.size())
        Rezervisi(unosi.size());
    else
        Upisi((int)unosi.size() - 1);
    return (int)unosi.size() - 1;
}

// Takes the lock for callers that do not hold it; NadjiGabarit holds it already and calls
// PripremljenLukPodBravom directly.
bool CPoliLinija2d::PripremljenLuk(int n, int luka, CLuk2d* luk, CGabarit2d* g, CToler const& tol,
                                   CLuk2d const* gotov, CGabarit2d const* gotovGabarit) const
{
    std::lock_guard<std::recursive_mutex> lock(gfnKesPoliLinija2d());
    return PripremljenLukPodBravom(n, luka, luk, g, tol, gotov, gotovGabarit);
}

// The lock must be held. The result tells whether the three points make an arc under tol; g is
// written only if they do. A caller that already has the arc can pass it as gotov, and it is
// stored without being built again.
bool CPoliLinija2d::PripremljenLukPodBravom(int n, int luka, CLuk2d* luk, CGabarit2d* g, CToler const& tol,
                                            CLuk2d const* gotov, CGabarit2d const* gotovGabarit) const
{
    AcGePoint2d const &a = m_Cvorovi[n], &m = m_saLuka[luka], &b = m_Cvorovi[n + 1];
    // Coordinates are compared bit for bit. A moved node gives a different key, so an outdated arc
    // is simply no longer matched and nothing has to be removed from the cache.
    auto b64 = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    const std::array<std::uint64_t, 8> kljuc = {b64(a.x),
                                                b64(a.y),
                                                b64(m.x),
                                                b64(m.y),
                                                b64(b.x),
                                                b64(b.y),
                                                b64(tol.GetTackaToler()),
                                                b64(tol.GetVektorToler())};
    if (!m_pKesLukova) m_pKesLukova = std::make_unique<KesLukova>();
    KesLukova& kes = *m_pKesLukova;
    if (!kes.deljeni) kes.deljeni = std::make_shared<KesLukova::Unosi>();
    if ((int)kes.mesto.size() < BrojLukova()) kes.mesto.resize(BrojLukova(), -1);
    int& mesto = kes.mesto[luka];
    auto isti = [&](KesLukova::Unos const& u) { return std::equal(kljuc.begin(), kljuc.end(), u.kljuc); };
    // The remembered place is only a hint: the points may have moved or the arc indices shifted
    // since, so its key is checked before use.
    if (mesto < 0 || mesto >= (int)kes.deljeni->unosi.size() || !isti(kes.deljeni->unosi[mesto]))
    {
        const int nadjen = kes.deljeni->Nadji(kljuc);
        if (nadjen >= 0)
            mesto = nadjen;
        else
        {
            // Entries that outnumber the arcs are left to the other copies: this polyline
            // starts anew.
            if (kes.deljeni->unosi.size() > 2 * kes.mesto.size() + 16)
            {
                // With 10 remembered arcs this happens once there are more than 36 entries. The
                // old places refer to the table left behind, so they are all reset.
                kes.deljeni = std::make_shared<KesLukova::Unosi>();
                std::fill(kes.mesto.begin(), kes.mesto.end(), -1);
            }
            mesto = kes.deljeni->Dodaj(kljuc);
            KesLukova::Unos& u = kes.deljeni->unosi[mesto];
            // A failed build is stored as well, so collinear points are not tried again on each
            // call.
            if (gotov)
            {
                u.luk = *gotov;
                u.jeLuk = true;
                if (gotovGabarit)
                {
                    u.gabarit = *gotovGabarit;
                    u.imaGabarit = true;
                }
            }
            else
                u.jeLuk = u.luk.Init(CTacka2d(a), CTacka2d(m), CTacka2d(b), tol);
        }
    }
    KesLukova::Unos& u = kes.deljeni->unosi[mesto];
    // A failed build leaves the default arc, as CLuk2d::Init does.
    if (luk) *luk = u.luk;
    if (u.jeLuk && g)
    {
        // The extents of an arc are worked out on the first request and kept with the entry.
        if (!u.imaGabarit) u.luk.GetGabarit(u.gabarit);
        u.imaGabarit = true;
        *g = u.gabarit;
    }
    return u.jeLuk;
}

// The return value tells which output to use. An arc entry that does not build under tol comes as
// its chord in duz, so the answer can change with tol.
CSegment2d::tip_seg CPoliLinija2d::GetSegment(int n, CDuz2d& duz, CLuk2d& luk, CToler const& tol) const
{
    S4_ASSERT(n >= 0 && n < BrojSegmenata());
    const int luka = m_IndeksiLukova[n + 1];
    if (luka != -1 && PripremljenLuk(n, luka, &luk, nullptr, tol)) return CSegment2d::SG_LUK2D;
    duz.Set(CTacka2d(m_Cvorovi[n]), CTacka2d(m_Cvorovi[n + 1]));
    return CSegment2d::SG_DUZ2D;
}

// The caller owns the new segment and must delete it; GetTacka, for one, puts it in a unique_ptr
// at once.
bool CPoliLinija2d::GetSegment(int n, CSegment2d*& seg) const
{
    S4_ASSERT(n >= 0 && n < BrojSegmenata());
    const int luka = m_IndeksiLukova[n + 1];
    CLuk2d luk;
    if (luka != -1 && PripremljenLuk(n, luka, &luk, nullptr, CToler::gDefltTol))
    {
        seg = new CLuk2d(luk);
        return true;
    }
    seg = new CDuz2d(CTacka2d(m_Cvorovi[n]), CTacka2d(m_Cvorovi[n + 1]));
    return true;
}

// The shift is subtracted: node (5, 3) with dx = 2 and dy = 1 becomes (3, 2). The shifted arc is
// built directly and does not enter the cache.
CSegment2d::tip_seg CPoliLinija2d::GetSegment(int n, CDuz2d& duz, CLuk2d& luk, double dx, double dy) const
{
    S4_ASSERT(n >= 0 && n < BrojSegmenata());
    const CVektor2d pomak(dx, dy);
    const CTacka2d a = CTacka2d(m_Cvorovi[n]) - pomak, b = CTacka2d(m_Cvorovi[n + 1]) - pomak;
    const int luka = m_IndeksiLukova[n + 1];
    // An arc whose points are collinear comes as its chord.
    if (luka != -1 && luk.Init(a, CTacka2d(m_saLuka[luka]) - pomak, b, CToler::gDefltTol))
        return CSegment2d::SG_LUK2D;
    duz.SetTeme1(a);
    duz.SetTeme2(b);
    return CSegment2d::SG_DUZ2D;
}

bool CPoliLinija2d::GetTacka(int n, double t, CTacka2d& p) const
{
    CSegment2d* s = nullptr;
    GetSegment(n, s);
    const std::unique_ptr<CSegment2d> seg(s);
    p = seg->Linear(t);
    return true;
}

// Two nodes at the same place do not count as closed; that case belongs to IsTacka.
bool CPoliLinija2d::Zatvoren(CToler const& tol) const
{
    return BrojCvorova() >= 3 && GetCvor(0).IsEqual(GetZadnjiCvor(), tol);
}

bool CPoliLinija2d::IsTacka(CToler const& tol) const
{
    return BrojCvorova() == 2 && GetCvor(0).IsEqual(GetCvor(1), tol);
}

// Only neighbouring nodes are compared and arc points are not looked at. A polyline with no node
// or one node gives true.
bool CPoliLinija2d::DeformisanUtacku(CToler const& tol) const
{
    for (int i = 1; i < BrojCvorova(); i++)
        if (!GetCvor(i).IsEqual(GetCvor(i - 1), tol)) return false;
    return true;
}

bool CPoliLinija2d::DaLiJeLinija(CToler const& tol) const
{
    if (BrojLukova() != 0 || BrojCvorova() == 0 || IsTacka(tol)) return false;
    if (BrojCvorova() == 2) return true;
    // Each later segment is compared with the first one, not with its neighbour, so small
    // deviations cannot add up along the way.
    const CVektor2d v = GetCvor(1) - GetCvor(0);
    for (int i = 1; i < BrojSegmenata(); i++)
        if (!v.Kolinearan(GetCvor(i + 1) - GetCvor(i), tol)) return false;
    return true;
}

double CPoliLinija2d::Duzina() const
{
    double d = 0;
    CDuz2d duz;
    CLuk2d luk;
    for (int i = 0; i < BrojSegmenata(); i++)
    {
        // An arc entry whose points are collinear counts as its chord.
        if (m_IndeksiLukova[i + 1] != -1 &&
            GetSegment(i, duz, luk, CToler::gDefltTol) == CSegment2d::SG_LUK2D)
            d += luk.Duzina();
        else
            d += m_Cvorovi[i].distanceTo(m_Cvorovi[i + 1]);
    }
    return d;
}

void CPoliLinija2d::NadjiGabarit() const
{
    std::lock_guard<std::recursive_mutex> lock(gfnKesPoliLinija2d());
    // The flag is tested under the lock, so a thread that waited finds the extents ready and does
    // not compute them again.
    if (!m_bDirtyGab) return;
    if (BrojSegmenata() == 0)
        m_Gabarit.SetEmpty();
    else
    {
        // Grown point by point as CGabarit2d grows, in plain numbers; set at once when the
        // corners come apart, else grown again through the extents.
        AcGePoint2d const &p0 = m_Cvorovi[0], &p1 = m_Cvorovi[1];
        double x0 = std::min(p0.x, p1.x), y0 = std::min(p0.y, p1.y), x1 = std::max(p0.x, p1.x),
               y1 = std::max(p0.y, p1.y);
        auto prosiri = [&](double x, double y)
        {
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        };
        CGabarit2d g;
        for (int i = 0; i < BrojSegmenata(); i++)
        {
            const int luka = m_IndeksiLukova[i + 1];
            if (luka != -1 && PripremljenLukPodBravom(i, luka, nullptr, &g, CToler::gDefltTol))
            {
                prosiri(g.GetMinTeme().GetX(), g.GetMinTeme().GetY());
                prosiri(g.GetMaxTeme().GetX(), g.GetMaxTeme().GetY());
                continue;
            }
            prosiri(m_Cvorovi[i + 1].x, m_Cvorovi[i + 1].y);
        }
        // A vertical line from (0, 0) to (0, 5) has x0 equal to x1 and therefore takes the second
        // way.
        if (x0 < x1 && y0 < y1)
            m_Gabarit.SetTemena(CTacka2d(x0, y0), CTacka2d(x1, y1));
        else
        {
            m_Gabarit.SetTemena(GetCvor(0), GetCvor(1));
            for (int i = 0; i < BrojSegmenata(); i++)
            {
                const int luka = m_IndeksiLukova[i + 1];
                if (luka != -1 && PripremljenLukPodBravom(i, luka, nullptr, &g, CToler::gDefltTol))
                    m_Gabarit.Prosiri(g);
                else
                    m_Gabarit.ProsiriZaTacku(CTacka2d(m_Cvorovi[i + 1]));
            }
        }
    }
    m_bDirtyGab = 0;
}

void CPoliLinija2d::GetGabarit(CGabarit2d& g) const
{
    NadjiGabarit();
    g = m_Gabarit;
}

CGabarit2d CPoliLinija2d::GetGabarit() const
{
    NadjiGabarit();
    return m_Gabarit;
}

double CPoliLinija2d::NajblizaTackaNaPoliliniji(CTacka2d const& p, CTacka2d& q, int& n,
                                                CToler const& tol) const
{
    // Without segments n stays -1, q is not written and the result is 0, so n must be tested
    // before the distance is used. On equal distances the earlier segment wins.
    n = -1;
    double najbliza = 0;
    for (int i = 0; i < BrojSegmenata(); i++)
    {
        CSegment2d* s = nullptr;
        GetSegment(i, s);
        const std::unique_ptr<CSegment2d> seg(s);
        CTacka2d r;
        seg->NajblizaTacka(p, r, tol);
        const double d = CTacka2d::OdstojanjeTacaka(p, r);
        if (n == -1 || d < najbliza)
        {
            n = i;
            q = r;
            najbliza = d;
        }
    }
    return najbliza;
}

// seg must lie within a single segment; one that spans two collinear neighbours is not found. For
// arcs the middle is tested too, because the complementary arc of the same circle has the same
// ends.
bool CPoliLinija2d::SadrziSegment(CSegment2d const& seg, CToler const& tol) const
{
    CDuz2d duz;
    CLuk2d luk;
    for (int i = 0; i < BrojSegmenata(); i++)
    {
        if (seg.tip() == CSegment2d::SG_DUZ2D)
        {
            if (!SegmentDuz(i)) continue;
            duz.Set(GetCvor(i), GetCvor(i + 1));
            if (duz.PripadaTacka(seg.GetTeme1(), tol) && duz.PripadaTacka(seg.GetTeme2(), tol)) return true;
        }
        else if (!SegmentDuz(i) && GetSegment(i, duz, luk, CToler::gDefltTol) == CSegment2d::SG_LUK2D &&
                 luk.PripadaTacka(seg.GetTeme1(), tol) && luk.PripadaTacka(seg.GetTeme2(), tol) &&
                 luk.PripadaTacka(seg.SrednjaTacka(), tol))
            return true;
    }
    return false;
}

double CPoliLinija2d::ParamTacke(CTacka2d const& p, CToler const& tol) const
{
    CDuz2d duz;
    CLuk2d luk;
    for (int i = 0; i < BrojSegmenata(); i++)
    {
        double u = 0;
        const bool na = GetSegment(i, duz, luk, CToler::gDefltTol) == CSegment2d::SG_LUK2D
                            ? luk.ParamTacke(p, u, tol)
                            : duz.ParamTacke(p, u, tol);
        if (na) return i + u;
    }
    return -1.0;
}

const CTacka2d CPoliLinija2d::TackaOdParama(double t, CToler const&) const
{
    const int k = (int)t;
    // The last node starts no segment: with 4 nodes, t = 3 is answered here, before GetSegment
    // could be asked for segment 3.
    if (k + 1 == BrojCvorova()) return GetCvor(k);
    CDuz2d duz;
    CLuk2d luk;
    if (GetSegment(k, duz, luk, CToler::gDefltTol) == CSegment2d::SG_LUK2D) return luk.GetTackaNaLuku(t - k);
    return duz.Linear(t - k);
}

bool CPoliLinija2d::SegmentOd2Parama(double a, double b, CSegment2d*& seg, CToler const& tol) const
{
    const int k = (int)a;
    const double u = a - k, w = b - k;
    CDuz2d duz;
    CLuk2d luk;
    if (GetSegment(k, duz, luk, CToler::gDefltTol) == CSegment2d::SG_DUZ2D)
    {
        const CTacka2d p = duz.Linear(u), q = duz.Linear(w);
        if (p.IsEqual(q, tol)) return false;
        seg = new CDuz2d(p, q);
        return true;
    }
    const CTacka2d p = luk.GetTackaNaLuku(u), q = luk.GetTackaNaLuku(w);
    if (p.IsEqual(q, tol)) return false;
    int greska = 0;
    auto deo = std::make_unique<CLuk2d>(p, luk.GetTackaNaLuku((u + w) / 2), q, greska);
    if (greska != 0) return false;
    seg = deo.release();
    return true;
}

void CPoliLinija2d::ObrniPoligon()
{
    const int n = BrojCvorova();
    for (int k = 0; k < n / 2; k++)
        std::swap(m_Cvorovi[k], m_Cvorovi[n - 1 - k]);
    // Entry k belongs to the segment that ends at node k, so entry 0 stays and the others mirror
    // among themselves: with 5 nodes, 1 swaps with 4 and 2 with 3. The arc points are not moved,
    // so they can end up out of node order.
    for (int k = 1; k <= (n - 1) / 2; k++)
        std::swap(m_IndeksiLukova[k], m_IndeksiLukova[n - k]);
    setDirty2();
}

void CPoliLinija2d::Transformisi(CTransform2d const& t)
{
    // Nodes and arc points go through the same matrix, and an arc is later built anew through its
    // three mapped points.
    for (int i = 0; i < m_Cvorovi.GetSize(); i++)
        m_Cvorovi[i].transformBy(t.GetAcGeMatrix2d());
    for (int i = 0; i < m_saLuka.GetSize(); i++)
        m_saLuka[i].transformBy(t.GetAcGeMatrix2d());
    setDirty();
}
