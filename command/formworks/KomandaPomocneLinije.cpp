#include "command/formworks/KomandaPomocneLinije.h"

#include "command/core/Ads.h"
#include "command/core/DodavanjeUModelSpace.h"
#include "command/formworks/SelectionConditionPomocneLinije.h"
#include "command/core/SelectionSetIterator.h"
#include "coresvc/ZaPrevod.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/AcDbPolyline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace
{
double gRastojanje = 2.0;

// One polyline per segment.
void Razbij(OCArray<CPoliLinija3d>& linije, CToler const& tol)
{
    OCArray<CPoliLinija3d> delovi;
    for (int i = 0; i < linije.GetSize(); ++i)
        for (int s = 0; s < linije[i].BrojSegmenata(); ++s)
        {
            ASegment3d* seg = nullptr;
            linije[i].GetSegment(s, seg);
            std::unique_ptr<ASegment3d> vlasnik(seg);
            CPoliLinija3d deo;
            if (seg && deo.DodajSegment(*seg, TPL_BILO_KOJI, 0, tol)) delovi.Add(deo);
        }
    linije = delovi;
}

// Splits pieces i and j where they cross; the lengths are those before any split.
void PodeliPar(OCArray<CPoliLinija3d>& delovi, CArray<double, double> const& duzine, int i, int j,
               CToler const& tol)
{
    CArray<double, double> pi, pj;
    CPoliLinija3d::Preseci(delovi[i], delovi[j], pi, pj, tol, 1);
    for (int k = 0; k < pi.GetSize() && k < pj.GetSize(); ++k)
    {
        int seg = 0;
        double u = 0;
        const CTacka ti = delovi[i].GetTackuOdParam(pi[k], duzine[i], seg, u, tol);
        delovi[i].PodeliSegment(ti, tol);
        const CTacka tj = delovi[j].GetTackuOdParam(pj[k], duzine[j], seg, u, tol);
        delovi[j].PodeliSegment(tj, tol);
    }
}

void Duzine(OCArray<CPoliLinija3d> const& delovi, CArray<double, double>& duzine)
{
    for (int i = 0; i < delovi.GetSize(); ++i)
        duzine.Add(delovi[i].Duzina());
}

void PodeliUPresecimaParovima(OCArray<CPoliLinija3d>& delovi, CToler const& tol)
{
    CArray<double, double> duzine;
    Duzine(delovi, duzine);
    for (int i = 0; i < delovi.GetSize(); ++i)
        for (int j = i + 1; j < delovi.GetSize(); ++j)
            PodeliPar(delovi, duzine, i, j, tol);
}

// The margin by which extents are widened before they are compared.
double Margina(CToler const& tol)
{
    return std::max(1000.0 * tol.GetTackaToler(), 1e-9);
}

// The pairs i < j whose extents (widened by the margin) overlap, sorted: a sweep along x.
std::vector<std::pair<int, int>> ParoviKojiSePreklapaju(OCArray<CPoliLinija3d> const& delovi, double m)
{
    const int n = delovi.GetSize();
    std::vector<CGabarit> g(n);
    std::vector<int> poX(n);
    for (int i = 0; i < n; ++i)
    {
        g[i] = delovi[i].GetGabarit();
        g[i].Prosiri(m);
        poX[i] = i;
    }
    std::sort(poX.begin(), poX.end(),
              [&](int a, int b) { return g[a].GetMinTeme().GetX() < g[b].GetMinTeme().GetX(); });
    std::vector<std::pair<int, int>> parovi;
    for (int a = 0; a < n; ++a)
    {
        const CGabarit& ga = g[poX[a]];
        for (int b = a + 1; b < n && g[poX[b]].GetMinTeme().GetX() <= ga.GetMaxTeme().GetX(); ++b)
        {
            const CGabarit& gb = g[poX[b]];
            if (gb.GetMinTeme().GetY() > ga.GetMaxTeme().GetY() ||
                gb.GetMaxTeme().GetY() < ga.GetMinTeme().GetY() ||
                gb.GetMinTeme().GetZ() > ga.GetMaxTeme().GetZ() ||
                gb.GetMaxTeme().GetZ() < ga.GetMinTeme().GetZ())
                continue;
            parovi.emplace_back(std::min(poX[a], poX[b]), std::max(poX[a], poX[b]));
        }
    }
    std::sort(parovi.begin(), parovi.end());
    return parovi;
}

// As the pairwise loop, in its order, but only for pairs whose extents meet: pieces that lie
// apart cannot cross.
void PodeliUPresecima(OCArray<CPoliLinija3d>& delovi, CToler const& tol)
{
    CArray<double, double> duzine;
    Duzine(delovi, duzine);
    for (const auto& [i, j] : ParoviKojiSePreklapaju(delovi, Margina(tol)))
        PodeliPar(delovi, duzine, i, j, tol);
}

bool Isti(CPoliLinija3d const& a, CPoliLinija3d const& b, CToler const& tol)
{
    CDuz da, db;
    CLuk la, lb;
    const ASegment3d::tip_seg3d ta = a.GetSegment(0, da, la, tol), tb = b.GetSegment(0, db, lb, tol);
    if (ta != tb) return false;
    return ta == ASegment3d::SG_DUZ3D ? da.IsMathEqual(db, tol) : la.IsMathEqual(lb, tol);
}

void UkloniDuplikateParovima(OCArray<CPoliLinija3d>& delovi, CToler const& tol)
{
    for (int i = 0; i < delovi.GetSize(); ++i)
        for (int j = delovi.GetSize() - 1; j > i; --j)
            if (Isti(delovi[i], delovi[j], tol)) delovi.RemoveAt(j);
}

// The cells of a grid over the lower corners of the extents.
struct SCelija
{
    int64_t x, y, z;
    bool operator==(const SCelija&) const = default;
};

struct SHesCelije
{
    size_t operator()(const SCelija& c) const
    {
        return std::hash<int64_t>()(c.x * 73856093 ^ c.y * 19349663 ^ c.z * 83492791);
    }
};

SCelija Celija(CTacka const& t, double h)
{
    return {(int64_t)std::floor(t.GetX() / h), (int64_t)std::floor(t.GetY() / h),
            (int64_t)std::floor(t.GetZ() / h)};
}

// A piece stays when no earlier piece that stays is equal to it, as in the pairwise loop; equal
// pieces have their lower corners within the tolerance, so only the neighbouring cells are asked.
void UkloniDuplikate(OCArray<CPoliLinija3d>& delovi, CToler const& tol)
{
    const double h = Margina(tol);
    std::unordered_map<SCelija, std::vector<int>, SHesCelije> zadrzani;
    OCArray<CPoliLinija3d> ostali;
    for (int j = 0; j < delovi.GetSize(); ++j)
    {
        const SCelija c = Celija(delovi[j].GetGabarit().GetMinTeme(), h);
        bool dupli = false;
        for (int64_t dx = -1; dx <= 1 && !dupli; ++dx)
            for (int64_t dy = -1; dy <= 1 && !dupli; ++dy)
                for (int64_t dz = -1; dz <= 1 && !dupli; ++dz)
                {
                    auto it = zadrzani.find({c.x + dx, c.y + dy, c.z + dz});
                    if (it == zadrzani.end()) continue;
                    for (int k : it->second)
                        if (Isti(ostali[k], delovi[j], tol))
                        {
                            dupli = true;
                            break;
                        }
                }
        if (dupli) continue;
        zadrzani[c].push_back(ostali.GetSize());
        ostali.Add(delovi[j]);
    }
    delovi = ostali;
}

bool Ravanska(CPoliLinija3d const& p, CToler const& tol)
{
    CTransform t;
    return p.Ravanska(t, tol) != 0;
}

// The segment of a one-segment piece, null when it has none.
std::unique_ptr<ASegment3d> Segment(CPoliLinija3d const& deo)
{
    ASegment3d* seg = nullptr;
    deo.GetSegment(0, seg);
    return std::unique_ptr<ASegment3d>(seg);
}

// Chain k with the segment on a copy, when it takes it and stays planar.
bool Primi(OCArray<CPoliLinija3d>& lanci, int k, ASegment3d const& seg, CToler const& tol)
{
    CPoliLinija3d kopija(lanci[k]);
    if (!kopija.DodajSegment(seg, TPL_BILO_KOJI, 0, tol) || !Ravanska(kopija, tol)) return false;
    lanci[k] = kopija;
    return true;
}

void UlancajParovima(OCArray<CPoliLinija3d> const& delovi, OCArray<CPoliLinija3d>& lanci, CToler const& tol)
{
    for (int i = 0; i < delovi.GetSize(); ++i)
    {
        const std::unique_ptr<ASegment3d> seg = Segment(delovi[i]);
        if (!seg) continue;
        bool uzet = false;
        for (int k = 0; k < lanci.GetSize() && !uzet; ++k)
            uzet = Primi(lanci, k, *seg, tol);
        if (!uzet) lanci.Add(delovi[i]);
    }
}

// The indices kept at the ends of polylines: a grid of cells a margin wide, so that the points
// within the tolerance of a point are in its cell or a neighbouring one. An index may stay at
// an end its polyline no longer has: whoever asks checks.
class CKrajevi
{
public:
    explicit CKrajevi(double h) : m_h(h) {}
    void Dodaj(CPoliLinija3d const& p, int i)
    {
        if (p.BrojCvorova() == 0) return;
        m_celije[Celija(p.GetCvor(0), m_h)].push_back(i);
        m_celije[Celija(p.GetCvor(p.BrojCvorova() - 1), m_h)].push_back(i);
    }
    // The indices with an end near one of the points, ascending, each once.
    std::vector<int> Blizu(std::initializer_list<CTacka> tacke) const
    {
        std::vector<int> out;
        for (const CTacka& t : tacke)
        {
            const SCelija c = Celija(t, m_h);
            for (int64_t dx = -1; dx <= 1; ++dx)
                for (int64_t dy = -1; dy <= 1; ++dy)
                    for (int64_t dz = -1; dz <= 1; ++dz)
                    {
                        auto it = m_celije.find({c.x + dx, c.y + dy, c.z + dz});
                        if (it != m_celije.end()) out.insert(out.end(), it->second.begin(), it->second.end());
                    }
        }
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }

private:
    double m_h;
    std::unordered_map<SCelija, std::vector<int>, SHesCelije> m_celije;
};

// As the pairwise loop: a chain takes a segment only at an end that the segment touches, so
// only the chains with an end near the segment's are asked, in their order.
void Ulancaj(OCArray<CPoliLinija3d> const& delovi, OCArray<CPoliLinija3d>& lanci, CToler const& tol)
{
    CKrajevi krajevi(Margina(tol));
    for (int i = 0; i < lanci.GetSize(); ++i)
        krajevi.Dodaj(lanci[i], i);
    for (int i = 0; i < delovi.GetSize(); ++i)
    {
        const std::unique_ptr<ASegment3d> seg = Segment(delovi[i]);
        if (!seg) continue;
        int uzeo = -1;
        for (int k : krajevi.Blizu({seg->GetTeme1(), seg->GetTeme2()}))
            if (Primi(lanci, k, *seg, tol))
            {
                uzeo = k;
                break;
            }
        if (uzeo < 0)
        {
            uzeo = lanci.GetSize();
            lanci.Add(delovi[i]);
        }
        krajevi.Dodaj(lanci[uzeo], uzeo);
    }
}

// Chain j joined with chain k on a copy, when it is taken and stays planar.
bool Spojeni(OCArray<CPoliLinija3d>& lanci, int j, int k, CToler const& tol)
{
    CPoliLinija3d kopija(lanci[j]);
    if (!kopija.Nadovezi(lanci[k], tol) || !Ravanska(kopija, tol)) return false;
    lanci[j] = kopija;
    lanci.RemoveAt(k);
    return true;
}

void SpojiParovima(OCArray<CPoliLinija3d>& lanci, CToler const& tol)
{
    for (bool spojeni = true; spojeni;)
    {
        spojeni = false;
        for (int j = 0; j < lanci.GetSize() && !spojeni; ++j)
            for (int k = j + 1; k < lanci.GetSize() && !spojeni; ++k)
                spojeni = Spojeni(lanci, j, k, tol);
    }
}

// As the pairwise loop, which restarts after every join: two chains join only at ends that
// touch, so each pass asks the grid of the ends for the partners of chain j.
void Spoji(OCArray<CPoliLinija3d>& lanci, CToler const& tol)
{
    for (bool spojeni = true; spojeni;)
    {
        spojeni = false;
        CKrajevi krajevi(Margina(tol));
        for (int i = 0; i < lanci.GetSize(); ++i)
            krajevi.Dodaj(lanci[i], i);
        for (int j = 0; j < lanci.GetSize() && !spojeni; ++j)
        {
            const CPoliLinija3d& lanac = lanci[j];
            if (lanac.BrojCvorova() == 0) continue;
            for (int k : krajevi.Blizu({lanac.GetCvor(0), lanac.GetCvor(lanac.BrojCvorova() - 1)}))
                if (k > j && Spojeni(lanci, j, k, tol))
                {
                    spojeni = true;
                    break;
                }
        }
    }
}

// The offset curves at d with the distance of the nearest of them from the point; 1e30 when
// the offset fails or gives nothing.
double Ofset(AcDbPolyline const& pl, double d, CTacka const& tacka, OCArray<CPoliLinija3d>& out,
             CToler const& tol)
{
    AcDbVoidPtrArray krive;
    double najmanje = 1e30;
    if (pl.getOffsetCurves(d, krive) != Acad::eOk) return najmanje;
    for (int i = 0; i < krive.length(); ++i)
    {
        std::unique_ptr<AcDbPolyline> kriva(static_cast<AcDbPolyline*>(krive[i]));
        CPoliLinija3d p(*kriva);
        if (p.BrojSegmenata() == 0) continue;
        const double r = (p.NajblizaTacka(tacka, false, tol) - tacka).Duzina();
        if (r < najmanje) najmanje = r;
        out.Add(p);
    }
    return najmanje;
}
} // namespace

void UlancajPomocneLinije(OCArray<CPoliLinija3d> const& ulaz, OCArray<CPoliLinija3d>& lanci,
                          CToler const& tol, bool parovima)
{
    OCArray<CPoliLinija3d> delovi(ulaz);
    Razbij(delovi, tol);
    if (parovima)
        PodeliUPresecimaParovima(delovi, tol);
    else
        PodeliUPresecima(delovi, tol);
    Razbij(delovi, tol);
    if (parovima)
        UkloniDuplikateParovima(delovi, tol);
    else
        UkloniDuplikate(delovi, tol);
    if (parovima)
        UlancajParovima(delovi, lanci, tol);
    else
        Ulancaj(delovi, lanci, tol);
    for (int i = 0; i < lanci.GetSize(); ++i)
        lanci[i].Peglanje(tol);
    if (parovima)
        SpojiParovima(lanci, tol);
    else
        Spoji(lanci, tol);
}

void PomocneLinijeLanca(CPoliLinija3d const& lanac, double d, CTacka const& strana,
                        OCArray<CPoliLinija3d>& out, CToler const& tol)
{
    AcDbPolyline pl;
    if (!lanac.MakeAcDbPolyline(pl, -1, tol)) return;
    OCArray<CPoliLinija3d> plus, minus;
    const double rPlus = Ofset(pl, d, strana, plus, tol);
    const double rMinus = Ofset(pl, -d, strana, minus, tol);
    out.Append(rPlus > rMinus ? minus : plus);
}

void KomandaPomocneLinije()
{
    double d = gRastojanje;
    if (!CAds::GetDouble(ZA_PREVOD(L"Rastojanje"), d)) return;
    gRastojanje = d = std::fabs(d);

    CArray<CId> ids;
    {
        CSelectionConditionPomocneLinije uslov;
        for (CSelectionSetIterator it(uslov); !it.IsDone(); it.Next())
            ids.Add(it);
    }
    int opcija = -1;
    CTacka strana;
    if (CAds::GetPoint3d(ZA_PREVOD(L"Tacka koja odredjuje stranu"), L"", opcija, strana, nullptr) != RTNORM)
        return;

    OCArray<CPoliLinija3d> linije;
    for (int i = 0; i < ids.GetSize(); ++i)
        CSelectionConditionPomocneLinije::PretvoriUPoliLinije(linije, ids[i]);
    const CToler tol = CToler::gDefltTol;
    OCArray<CPoliLinija3d> lanci;
    UlancajPomocneLinije(linije, lanci, tol);
    for (int i = 0; i < lanci.GetSize(); ++i)
    {
        OCArray<CPoliLinija3d> krive;
        PomocneLinijeLanca(lanci[i], d, strana, krive, tol);
        for (int k = 0; k < krive.GetSize(); ++k)
        {
            OCArray<AcDbObjectId> napravljene;
            MaterijalizujOplatu(krive[k], napravljene, 0);
        }
    }
}
