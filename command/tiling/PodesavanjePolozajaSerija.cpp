/*
 * Places the symbols of bar series so that they keep apart on the drawing, and on request first
 * joins series that continue one another. PodesavanjePolozaja drives the work: it sorts the series
 * by length, centres the straight ones, slides touching parallel chords along their bars, then
 * puts each representative bar in the widest free stretch of its chord. Chords and representatives
 * are cached in arrays and in a grid of boxes; a series that moves must refresh both, or later
 * comparisons would use its old place.
 */
#include "command/tiling/PodesavanjePolozajaSerija.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "coresvc/Assert.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Serija.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Prava.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "geometryzvx/series/SegmentLinijeSerije.h"

namespace
{
CToler const& Tol()
{
    return CToler::gDefltTol;
}

CDuz Tetiva(CLinijaSerije const& ls)
{
    CPoliLinija3d const& p = ls.GetPoli3d();
    S4_ASSERT(p.BrojCvorova() > 0 && "series line without nodes");
    return CDuz(p.GetCvor(0), p.GetCvor(p.BrojCvorova() - 1));
}

CVektor Jedinicni(CDuz const& d)
{
    CVektor v = d.GetVektor();
    const double l = v.Duzina();
    // A segment of zero length gives its zero vector back. Its products with other directions are
    // 0, so the parallel tests below treat it as parallel to nothing.
    return l > 0 ? v * (1.0 / l) : v;
}

// The segment lengthened by k at each end along its own direction.
CDuz Produzena(CDuz const& d, double k)
{
    const CVektor v = Jedinicni(d) * k;
    return CDuz(d.GetTeme1() - v, d.GetTeme2() + v);
}

// True when an end of one lies on the other. Segments that cross in their interiors do not count;
// the caller asks only about nearly parallel chords.
bool Dodiruju(CDuz const& a, CDuz const& b, CToler const& tol)
{
    return b.PripadaTacka(a.GetTeme1(), tol) || b.PripadaTacka(a.GetTeme2(), tol) ||
           a.PripadaTacka(b.GetTeme1(), tol) || a.PripadaTacka(b.GetTeme2(), tol);
}

double Ogranici(double x)
{
    return x > 0.98 ? 0.98 : (x < 0.02 ? 0.02 : x);
}

// A variable series takes its two representative parameters from the point p: the bar of its
// line under p and p's place in its area; 0 when p lies outside either.
int PostaviPromenljivu(CPromSerijaUosnovi* s, CTacka const& p)
{
    CLinijaSerije const& ls = s->GetLinijaSerije();
    CDuz sipka;
    double q = 0;
    if (!ls.NadjiDuzSegmentaPodKursorom(p, sipka, q, Tol())) return 0;
    const double o = s->GetOblastSerije().GetParamLSodTacke(p, Tol());
    if (o < 0 || o > 1) return 0;
    // Written only after both lookups succeeded, so a refused point leaves the series as it was.
    s->SetParamSipke(q);
    s->SetParamLS(o);
    return 1;
}

// Segments by place: each is listed in the cells of a uniform grid that its box covers, so that
// a box finds the segments whose boxes come near it without looking at the others. A segment
// may be placed again, moved, at any time; one whose box covers too many cells is found by
// every search.
class MrezaDuzi
{
public:
    explicit MrezaDuzi(double celija) : m_dCelija(celija > 0 && std::isfinite(celija) ? celija : 1.0) {}

    // Moving is remove and insert: the id is taken out of the cells recorded at its last placing,
    // then listed in the cells of its new box. Without the removal, searches would still find it
    // at its old place.
    void Postavi(int id, CDuz const& d)
    {
        if (id >= (int)m_Celije.size())
        {
            m_Celije.resize(id + 1);
            m_Svuda.resize(id + 1, 0);
        }
        for (Kljuc const& k : m_Celije[id])
        {
            std::vector<int>& u = m_Mreza[k];
            u.erase(std::find(u.begin(), u.end(), id));
        }
        m_Celije[id].clear();
        m_Svuda[id] = !Obidji(Okvir(d, 0), [&](Kljuc const& k) { m_Celije[id].push_back(k); });
        if (m_Svuda[id])
        {
            m_Celije[id].clear();
            m_SvudaIds.insert(id);
        }
        else
            m_SvudaIds.erase(id);
        for (Kljuc const& k : m_Celije[id])
            m_Mreza[k].push_back(id);
    }

    // The segments, in increasing order, whose boxes may come within rub of d's box.
    void Blizu(CDuz const& d, double rub, std::vector<int>& nadjeni) const
    {
        nadjeni.clear();
        const bool uMrezi =
            Obidji(Okvir(d, rub),
                   [&](Kljuc const& k)
                   {
                       const auto it = m_Mreza.find(k);
                       if (it != m_Mreza.end())
                           nadjeni.insert(nadjeni.end(), it->second.begin(), it->second.end());
                   });
        if (uMrezi)
            nadjeni.insert(nadjeni.end(), m_SvudaIds.begin(), m_SvudaIds.end());
        else
            for (int id = 0; id < (int)m_Svuda.size(); id++)
                nadjeni.push_back(id);
        // A segment lying in several visited cells was collected several times. unique drops
        // repeats only among neighbours, so the sort must come first; it also gives the increasing
        // order that callers get.
        std::sort(nadjeni.begin(), nadjeni.end());
        nadjeni.erase(std::unique(nadjeni.begin(), nadjeni.end()), nadjeni.end());
    }

private:
    using Kljuc = std::array<long long, 3>;
    struct Hes
    {
        size_t operator()(Kljuc const& k) const
        {
            return std::hash<long long>()(k[0] * 73856093LL ^ k[1] * 19349663LL ^ k[2] * 83492791LL);
        }
    };

    // The box of d grown by rub: its least and greatest corners.
    static std::array<double, 6> Okvir(CDuz const& d, double rub)
    {
        CTacka const &a = d.GetTeme1(), &b = d.GetTeme2();
        return {std::min(a.GetX(), b.GetX()) - rub, std::min(a.GetY(), b.GetY()) - rub,
                std::min(a.GetZ(), b.GetZ()) - rub, std::max(a.GetX(), b.GetX()) + rub,
                std::max(a.GetY(), b.GetY()) + rub, std::max(a.GetZ(), b.GetZ()) + rub};
    }

    // Calls f with each cell the box covers; false, with no call, when the box is not finite or
    // covers too many.
    template <class F> bool Obidji(std::array<double, 6> const& o, F f) const
    {
        // The count is a double so that three huge spans cannot overflow it. With cells of 10, a
        // box from (-5, 0, 0) to (25, 8, 0) spans x cells -1 to 2 and one cell in y and in z, so
        // broj = 4.
        double od[3], doK[3], broj = 1;
        for (int i = 0; i < 3; i++)
        {
            od[i] = std::floor(o[i] / m_dCelija);
            doK[i] = std::floor(o[i + 3] / m_dCelija);
            // Written as a negation so that NaN is refused too. The bounds also keep the values
            // exact when they are cast to long long below.
            if (!(od[i] > -1e12 && doK[i] < 1e12)) return false;
            broj *= doK[i] - od[i] + 1;
        }
        if (broj > 4096) return false;
        for (double x = od[0]; x <= doK[0]; x++)
            for (double y = od[1]; y <= doK[1]; y++)
                for (double z = od[2]; z <= doK[2]; z++)
                    f(Kljuc{(long long)x, (long long)y, (long long)z});
        return true;
    }

    double m_dCelija;
    std::unordered_map<Kljuc, std::vector<int>, Hes> m_Mreza;
    // The cells that list each id: m_Mreza[k] holds id exactly when m_Celije[id] holds k. Ids in
    // m_SvudaIds have no cells here.
    std::vector<std::vector<Kljuc>> m_Celije;
    std::vector<char> m_Svuda;
    // The segments of m_Svuda.
    std::set<int> m_SvudaIds;
};

double MetaraPoJedinici(CBaseManager& mgr)
{
    const CDokument* d = CDokument::getR(mgr);
    return d ? d->GetKolikoJeMetaraACADUnit() : 1.0;
}
} // namespace

// On return ids holds the remaining series from shortest to longest, then the other entities in
// their old order; series joined into another are gone. A list without series is left untouched.
void CPodesavanjePolozajaSerija::PodesavanjePolozaja(CArray<CId, CId const&>& ids,
                                                     CMapaPocPodataka const& mapa, int bSpajanje)
{
    CArray<CId, CId const&> serije, ostali;
    double S = 1.0;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        for (int i = 0; i < ids.GetSize(); ++i)
        {
            S4Entity* o = mgr.getentR(ids[i]);
            if (dynamic_cast<ASerija*>(o))
                serije.Add(ids[i]);
            else
                ostali.Add(ids[i]);
            if (o) mgr.closeent(o);
        }
        if (serije.GetSize() == 0) return;
        S = MetaraPoJedinici(mgr);
    }
    // Joining must come before the lengths are read, because it lengthens some series and removes
    // others.
    if (bSpajanje) SpajanjeSpojivih(serije, mapa, S);

    const int n = serije.GetSize();
    std::vector<double> duzine(n);
    {
        CBaseManager mgr(nullptr, etlLevel1);
        for (int i = 0; i < n; ++i)
        {
            auto* s = dynamic_cast<ASerija*>(mgr.getentR(serije[i]));
            S4_ASSERT(s && "pSerija");
            duzine[i] = s->GetLinijaSerije().GetSumaL(Tol(), 0);
            mgr.closeent(s);
        }
    }
    // Lengths and ids are swapped together. The order matters later: of two touching chords the
    // one with the higher index, hence not the shorter, gives way.
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (duzine[j] < duzine[i])
            {
                std::swap(duzine[i], duzine[j]);
                CId t = serije[i];
                serije[i] = serije[j];
                serije[j] = t;
            }

    std::vector<CDuz> tetive(n), reprezenti(n);
    std::vector<int> zakrivljena(n, 0);
    // The chords (2 i) and the representatives (2 i + 1) by place, once every bar is placed.
    std::unique_ptr<MrezaDuzi> mreza;
    auto osvezi = [&](int i, ASerija const* s)
    {
        GetSimbolicnuGeometrijuSerije(s, tetive[i], reprezenti[i], zakrivljena[i]);
        if (!mreza) return;
        mreza->Postavi(2 * i, tetive[i]);
        mreza->Postavi(2 * i + 1, reprezenti[i]);
    };
    // Moves either the crossing on the bar (sipka) or the place along the chord, and refreshes the
    // cache while the series is still open. It returns 0 when the setter refused the move or had
    // nothing to change; the cache then needs no refresh.
    auto pomeri = [&](int i, double x, bool sipka)
    {
        CBaseManager mgr(nullptr, etlLevel1);
        auto* s = dynamic_cast<ASerija*>(mgr.getentW(serije[i]));
        S4_ASSERT(s && "pSerijaW");
        const int r = sipka ? SetParametarSipke(s, x) : SetParametarSerije(s, x);
        if (r) osvezi(i, s);
        mgr.closeent(s);
        return r;
    };
    {
        CBaseManager mgr(nullptr, etlLevel1);
        for (int i = 0; i < n; ++i)
        {
            auto* s = dynamic_cast<ASerija*>(mgr.getentR(serije[i]));
            S4_ASSERT(s && "pSerija");
            osvezi(i, s);
            mgr.closeent(s);
        }
    }
    // Ten centimetres in drawing units: at 0.01 m per unit, 0.1 / 0.01 = 10 units.
    const CToler dodir(0.1 / S, 0.1 / S, 1e-10, nullptr);

    for (int i = 0; i < n; ++i)
        if (!zakrivljena[i]) pomeri(i, 0.5, true);

    // Segments whose boxes stay apart by more than the tolerances neither touch nor cross: each
    // series looks only at those the grid finds near it, in the order of the whole list.
    double duzina = 0;
    for (int i = 0; i < n; ++i)
        duzina += tetive[i].Duzina() + reprezenti[i].Duzina();
    // The cell follows the mean segment length, so a typical segment covers few cells; the added 1
    // keeps it positive when the lengths are 0. n is at least 1, since a list without series
    // returned early and joining keeps the first of two.
    mreza = std::make_unique<MrezaDuzi>(duzina / (2 * n) + 1.0);
    for (int i = 0; i < n; ++i)
    {
        mreza->Postavi(2 * i, tetive[i]);
        mreza->Postavi(2 * i + 1, reprezenti[i]);
    }
    const double rub = 1.0 + 10 * Tol().GetTackaToler();
    std::vector<int> blizu;

    for (int prolaz = 0; prolaz < 2; ++prolaz)
    {
        bool promena = false;
        for (int j = 0; j + 1 < n; ++j)
        {
            const CVektor v = Jedinicni(tetive[j]);
            mreza->Blizu(tetive[j], 2 * dodir.GetTackaToler() + rub, blizu);
            for (int id : blizu)
            {
                const int k = id / 2;
                // Even ids are chords. Moving only later series keeps tetive[j] and v unchanged
                // throughout this loop.
                if (id % 2 != 0 || k <= j || zakrivljena[k]) continue;
                const CVektor w = Jedinicni(tetive[k]);
                // A cosine below 0.98 means more than about 11 degrees apart; the absolute value
                // lets opposite directions pass as parallel.
                if (std::fabs(CVektor::SkalarniProizvod(v, w)) < 0.98) continue;
                if (!Dodiruju(tetive[j], tetive[k], dodir)) continue;
                // The target depends on k, so series that touch go to different places: even k
                // above the middle, odd k below. With n = 4, k = 1 goes to 0.5 - 0.2125 = 0.2875
                // and k = 2 to 0.5 + 0.275 = 0.775. As k < n, l stays under 0.4 and the target
                // between 0.1 and 0.9.
                const double l = k * 0.25 / n + 0.15;
                if (pomeri(k, k % 2 == 0 ? 0.5 + l : 0.5 - l, true)) promena = true;
            }
        }
        if (!promena) break;
    }

    // Both passes run in full: series placed early in the first were measured against
    // representatives that could still move after them.
    for (int prolaz = 0; prolaz < 2; ++prolaz)
        for (int j = 0; j < n; ++j)
        {
            if (zakrivljena[j]) continue;
            const CVektor v = Jedinicni(reprezenti[j]);
            const double h = reprezenti[j].Duzina();
            std::vector<double> preseci{0.0};
            // d is lengthened by 0.9 h at each end, so a neighbour that stops short of the chord
            // still cuts it when it lies within reach of this series' own bar.
            auto dodaj = [&](CDuz const& d)
            {
                CTacka P;
                double t = 0;
                if (tetive[j].PresekSaDuzi(Produzena(d, 0.9 * h), P, Tol()) &&
                    tetive[j].ParamTacke(P, t, Tol()))
                    preseci.push_back(t);
            };
            // The cut points come sorted, whatever the order they are found in.
            mreza->Blizu(tetive[j], 0.9 * h + rub, blizu);
            for (int id : blizu)
            {
                if (id / 2 == j) continue;
                CDuz const& d = id % 2 != 0 ? reprezenti[id / 2] : tetive[id / 2];
                if (std::fabs(CVektor::SkalarniProizvod(v, Jedinicni(d))) > 0.98) dodaj(d);
            }
            preseci.push_back(1.0);
            std::sort(preseci.begin(), preseci.end());
            // With cuts at 0, 0.3, 0.4 and 1 the gaps are 0.3, 0.1 and 0.6, so the bar goes to
            // 0.7. Of equal gaps the last wins, and a chord without further cuts gives 0.5.
            double sirina = 0.0, sredina = 0.5;
            for (size_t i = 0; i + 1 < preseci.size(); ++i)
                if (preseci[i + 1] - preseci[i] >= sirina)
                {
                    sirina = preseci[i + 1] - preseci[i];
                    sredina = 0.5 * (preseci[i] + preseci[i + 1]);
                }
            pomeri(j, sredina, false);
        }

    {
        CBaseManager mgr(nullptr, etlLevel1);
        for (int i = 0; i < n; ++i)
            if (auto* k = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentW(serije[i])))
            {
                // SetParametarSerije changes the crossing without this call, so constant series
                // are brought up to date here, after the last move.
                k->UpdateParametarSipke();
                mgr.closeent(k);
            }
    }

    ids.RemoveAll();
    for (int i = 0; i < n; ++i)
        ids.Add(serije[i]);
    for (int i = 0; i < ostali.GetSize(); ++i)
        ids.Add(ostali[i]);
}

// Gives the spacing that joining compares. A series missing from the map qualifies only if it is
// constant and its line has a single segment, whose spacing is then used with lap 0; with several
// segments no one spacing holds for the series.
bool CPodesavanjePolozajaSerija::PocetniPodaci(CId id, CMapaPocPodataka const& mapa, CCuvaPocPodSerije& out)
{
    if (mapa.Lookup(id, out)) return true;
    CBaseManager mgr(nullptr, etlLevel1);
    auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(id));
    if (!s) return false;
    bool ima = false;
    auto const& segmenti = s->GetLinijaSerije().GetSegmenteLS();
    if (segmenti.GetSize() == 1)
    {
        out = CCuvaPocPodSerije(segmenti[0].GetRazmak(), 0.0);
        ima = true;
    }
    mgr.closeent(s);
    return ima;
}

void CPodesavanjePolozajaSerija::SpajanjeSpojivih(CArray<CId, CId const&>& serije,
                                                  CMapaPocPodataka const& mapa, double S)
{
    // Only constant series in plan of one position join: each position's series are paired in
    // list order, as the whole list would pair them, and the others never compared.
    std::map<CId, std::vector<int>> poPoziciji;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        for (int i = 0; i < serije.GetSize(); ++i)
            if (TOtvoreno<const CKonstSerijaUosnovi> k{mgr, serije[i]})
                poPoziciji[k->GetParent()].push_back(i);
    }
    // The groups hold indices into serije, so joined series are only marked here. Removing them
    // waits until the loops are done, and runs from the back to keep the remaining indices valid.
    std::vector<bool> spojena(serije.GetSize(), false);
    for (auto& [pozicija, clanovi] : poPoziciji)
        for (size_t a = 0; a + 1 < clanovi.size(); ++a)
        {
            const int i = clanovi[a];
            CCuvaPocPodSerije pi;
            if (!PocetniPodaci(serije[i], mapa, pi)) continue;
            for (size_t b = a + 1; b < clanovi.size(); ++b)
            {
                const int j = clanovi[b];
                CCuvaPocPodSerije pj;
                if (!PocetniPodaci(serije[j], mapa, pj)) continue;
                if (SpojiDveSerijeAkoMoze(serije[i], serije[j], pi, pj, S))
                {
                    spojena[j] = true;
                    clanovi.erase(clanovi.begin() + (long)b);
                    // After ++b the search starts again at a + 1. With members {4, 7, 9}, if 9
                    // joins 4 the list becomes {4, 7} and 7 is tried once more against the longer
                    // series. pi still holds, because the joined series keeps the first one's
                    // spacing.
                    b = a; // the grown series may take further partners
                }
            }
        }
    for (int i = serije.GetSize() - 1; i >= 0; --i)
        if (spojena[i]) serije.RemoveAt(i);
}

// Joins druga into prva and returns 1, or returns 0 with both unchanged. It takes constant series
// of one parent with equal spacing and the same two side lines, whose chords follow one another
// with no gap or one of half or a full spacing. On success druga is removed, so its id must not be
// used again.
int CPodesavanjePolozajaSerija::SpojiDveSerijeAkoMoze(CId prva, CId druga, CCuvaPocPodSerije const& p1,
                                                      CCuvaPocPodSerije const& p2, double S)
{
    CDuz t1, t2, a[3], b[3];
    {
        CBaseManager mgr(nullptr, etlLevel1);
        auto* s1 = dynamic_cast<ASerija*>(mgr.getentR(prva));
        S4_ASSERT(s1 && "pSerI");
        const CId roditelj1 = s1->GetParent();
        auto* k1 = dynamic_cast<CKonstSerijaUosnovi*>(s1);
        if (k1) GetKljucnuGeometrijuKonstantneSerije(k1, t1, a[0], a[1], a[2]);
        mgr.closeent(s1);
        auto* s2 = dynamic_cast<ASerija*>(mgr.getentR(druga));
        S4_ASSERT(s2 && "pSerJ");
        const CId roditelj2 = s2->GetParent();
        auto* k2 = dynamic_cast<CKonstSerijaUosnovi*>(s2);
        if (k2) GetKljucnuGeometrijuKonstantneSerije(k2, t2, b[0], b[1], b[2]);
        mgr.closeent(s2);
        if (!k1 || !k2 || roditelj1 != roditelj2) return 0;
    }
    if (CToler::Razliciti(p1.m_dRazmak, p2.m_dRazmak, Tol())) return 0;

    // Builds the two side lines of a series, through the starts and through the ends of r[1] and
    // r[2]. Coinciding points define no line, and a start of r[0] off the first line means that
    // side is not straight; either refuses the join.
    auto ivice = [](CDuz const* r, CPrava& poc, CPrava& kraj)
    {
        if (r[1].GetTeme1().IsEqual(r[2].GetTeme1(), Tol()) ||
            r[1].GetTeme2().IsEqual(r[2].GetTeme2(), Tol()))
            return false;
        poc.Set(r[1].GetTeme1(), r[2].GetTeme1());
        kraj.Set(r[1].GetTeme2(), r[2].GetTeme2());
        return poc.PripadaTacka(r[0].GetTeme1(), Tol());
    };
    CPrava poc1, kraj1, poc2, kraj2;
    if (!ivice(a, poc1, kraj1) || !ivice(b, poc2, kraj2)) return 0;
    const CToler spoj(0.001 / S, 0.001 / S, 1e-10, nullptr);
    const bool iste = poc1.IsEqual(poc2, spoj) && kraj1.IsEqual(kraj2, spoj);
    const bool obrnute = poc1.IsEqual(kraj2, spoj) && poc2.IsEqual(kraj1, spoj);
    if (!iste && !obrnute) return 0;

    const CPrava prava1 = t1.GetPrava();
    const CDuz o(prava1.ProjekcijaTacke(t2.GetTeme1(), Tol()), prava1.ProjekcijaTacke(t2.GetTeme2(), Tol()));
    double ps = 0, pe = 0;
    // Along t1 the parameter runs from 0 to 1. If t1 covers 0 to 10 and the second chord 12 to 20,
    // then ps = 1.2 and pe = 2: r, the joined chord, becomes 0 to 20 and t, the gap, 10 to 12.
    // Chords that overlap by more than the tolerance meet neither branch and are refused.
    t1.ParamTacke(o.GetTeme1(), ps, Tol());
    t1.ParamTacke(o.GetTeme2(), pe, Tol());
    // Chords end to end may compute a hair short of the end: compared within the tolerance.
    auto vecaOd = [](double p, double g) { return p > g || CToler::Jednaki(p, g, Tol()); };
    auto manjaOd = [](double p, double g) { return p < g || CToler::Jednaki(p, g, Tol()); };
    CDuz r, t;
    if (vecaOd(ps, 1) && vecaOd(pe, 1))
    {
        if (pe > ps)
            r = CDuz(t1.GetTeme1(), o.GetTeme2()), t = CDuz(t1.GetTeme2(), o.GetTeme1());
        else
            r = CDuz(t1.GetTeme1(), o.GetTeme1()), t = CDuz(t1.GetTeme2(), o.GetTeme2());
    }
    else if (manjaOd(ps, 0) && manjaOd(pe, 0))
    {
        if (ps > pe)
            r = CDuz(o.GetTeme2(), t1.GetTeme2()), t = CDuz(o.GetTeme1(), t1.GetTeme1());
        else
            r = CDuz(o.GetTeme1(), t1.GetTeme2()), t = CDuz(o.GetTeme2(), t1.GetTeme1());
    }
    else
        return 0;

    if (!CToler::Jednaki(t.Duzina(), 0.0, Tol()))
    {
        const CVektor u1 = Jedinicni(a[0]), u2 = Jedinicni(b[0]);
        if (!u1.Kolinearan(u2, Tol())) return 0;
        int err = 0;
        const CPrava kroz(t.GetTeme1(), u2, err);
        if (err) return 0;
        // The gap is measured square to the bars, since the chord may run at an angle to them.
        // With a spacing of 20 units, 10 or 20 passes and 15 does not.
        const double d = kroz.OdstojanjeDoTacke(t.GetTeme2(), Tol());
        if (!CToler::Jednaki(d, 0.5 * p1.m_dRazmak, Tol()) && !CToler::Jednaki(d, p1.m_dRazmak, Tol()))
            return 0;
    }

    CBaseManager mgr(nullptr, etlLevel1);
    auto* s1 = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentW(prva));
    S4_ASSERT(s1 && "pKSO2");
    CLinijaSerije ls = s1->GetLinijaSerije();
    // Read before SetDuz gives the line its new segment; the angle is set again afterwards so that
    // the bars keep their direction.
    const CVektor normala = ls.GetNormala();
    const double ugao = ls.GetUgao();
    ls.SetDuz(r, normala, Tol());
    ls.SetUgao(ugao, 0, Tol(), 1);
    ls.SetRazmakNaSegmentu(0, p1.m_dRazmak);
    s1->SetLinijaSerije(ls);
    mgr.closeent(s1);
    const bool obrisana = mgr.removeent(druga);
    S4_ASSERT(obrisana && "pSerJ");
    return 1;
}

// Slides the line of a constant series along the bars until it crosses the representative at share
// x of its length. The series is shifted back at the end, so the representative keeps its place on
// the drawing.
int CPodesavanjePolozajaSerija::SetParametarSipke(ASerija* serija, double x)
{
    x = Ogranici(x);
    auto* k = dynamic_cast<CKonstSerijaUosnovi*>(serija);
    if (!k)
    {
        auto* p = dynamic_cast<CPromSerijaUosnovi*>(serija);
        S4_ASSERT(p && "pPSO");
        CDuz tetiva, reprezent;
        int zakrivljena = 0;
        GetSimbolicnuGeometrijuSerije(p, tetiva, reprezent, zakrivljena);
        // x has no effect on a variable series: its parameters are taken again from the point of
        // its representative at the present line parameter.
        return PostaviPromenljivu(p, reprezent.Linear(p->GetParamLS()));
    }
    const double m = k->GetParamPresekRepSred();
    if (std::fabs(m - x) < 0.02) return 0;
    // The three crossings shift by the same amount, and one that leaves 0.02 to 0.98 refuses the
    // move. From m = 0.5 to x = 0.7, crossings of 0.4 and 0.6 become 0.6 and 0.8; one of 0.8 would
    // become 1.0 and be refused.
    const double d = x - m;
    const double poc = k->GetParamPresekRepPoc() + d, kraj = k->GetParamPresekRepKraj() + d;
    if (poc > 0.98 || poc < 0.02 || kraj > 0.98 || kraj < 0.02) return 0;
    CDuz tet, r0, r1, r2;
    GetKljucnuGeometrijuKonstantneSerije(k, tet, r0, r1, r2);
    const CTacka pre = r0.GetTeme1();
    k->SetParamPresekRepKraj(kraj);
    k->SetParamPresekRepPoc(poc);
    k->SetParamPresekRepSred(x);
    k->UpdateParametarSipke();
    GetKljucnuGeometrijuKonstantneSerije(k, tet, r0, r1, r2);
    // The new crossings displaced the representative, and this vector takes its start back to the
    // point saved in pre. m3 starts as the identity, so filling its last column makes a pure
    // translation.
    const CVektor pomak = pre - r0.GetTeme1();
    AcGeMatrix3d m3;
    m3(0, 3) = pomak.GetAcGeVector().x;
    m3(1, 3) = pomak.GetAcGeVector().y;
    m3(2, 3) = pomak.GetAcGeVector().z;
    k->transformBy(m3);
    return 1;
}

// Moves the representative to share x of the series line's length. The side of the series need not
// be parallel to the line, so the share at which the line crosses the bar is worked out again at
// the new place.
int CPodesavanjePolozajaSerija::SetParametarSerije(ASerija* serija, double x)
{
    x = Ogranici(x);
    auto* k = dynamic_cast<CKonstSerijaUosnovi*>(serija);
    if (!k)
    {
        auto* p = dynamic_cast<CPromSerijaUosnovi*>(serija);
        S4_ASSERT(p && "pPSO");
        CPoliLinija3d const& poli = p->GetLinijaSerije().GetPoli3d();
        int seg = 0;
        double u = 0;
        return PostaviPromenljivu(p, poli.GetTackuOdParam(x, poli.Duzina(), seg, u, Tol()));
    }
    CLinijaSerije ls = k->GetLinijaSerije();
    OCArray<CDuz> repr;
    ls.GetKljucneReprezente(k->GetDuzinaReprezenta(), k->GetParamPresekRepSred(), k->GetParamPresekRepPoc(),
                            k->GetParamPresekRepKraj(), repr, Tol());
    S4_ASSERT(repr.GetSize() == 3 && "(int)nizRepr.GetSize () == 3");
    CPoliLinija3d const& poli = ls.GetPoli3d();
    int seg = 0;
    double u = 0;
    const CTacka P = poli.GetTackuOdParam(x, poli.Duzina(), seg, u, Tol());
    int err = 0;
    const CPrava L(P, repr[1].GetVektor(), err);
    if (err) return 0;
    CTacka presek;
    const CTacka s0 = repr[0].GetTeme1(), s1 = repr[1].GetTeme1(), s2 = repr[2].GetTeme1();
    if (CTacka::Nekolinearne(s0, s1, s2, Tol()))
    {
        int e = 0;
        CLuk luk;
        luk.Init(s1, s0, s2, e, Tol());
        if (e) return 0;
        // A segment reaching a million units each way stands in for the bar's line when it is cut
        // with the arc. Of two cuts the one nearer P is taken as the bar's start.
        const CDuz dugacka = Produzena(CDuz(P, P + Jedinicni(repr[1])), 1e6);
        CTacka P1, P2;
        double a1, b1, a2, b2;
        const int broj = luk.Presek(dugacka, P1, a1, b1, P2, a2, b2, Tol());
        if (broj <= 0) return 0;
        presek = P1;
        if (broj == 2 && CTacka::OdstojanjeTacaka(P2, P) < CTacka::OdstojanjeTacaka(P1, P)) presek = P2;
    }
    else if (!L.PresekSaDuzi(CDuz(s1, s2), presek, Tol()))
        return 0;
    // The share of the bar from its start to the line: 100 units out of 400 give r = 0.25. The
    // series has not been written yet, so refusing here leaves it unchanged.
    const double r = CTacka::OdstojanjeTacaka(presek, P) / k->GetDuzinaReprezenta();
    if (r > 0.98 || r < 0.02) return 0;
    ls.SetParamPresekaLS(x);
    k->SetLinijaSerije(ls);
    k->SetParamPresekRepSred(r);
    return 1;
}

void CPodesavanjePolozajaSerija::GetSimbolicnuGeometrijuSerije(ASerija const* serija, CDuz& tetiva,
                                                               CDuz& reprezent, int& zakrivljena)
{
    if (auto* k = dynamic_cast<CKonstSerijaUosnovi const*>(serija))
    {
        CDuz r1, r2;
        GetKljucnuGeometrijuKonstantneSerije(k, tetiva, reprezent, r1, r2);
        // An arc in either the bar symbol or the series line marks a constant series as curved,
        // and PodesavanjePolozaja then leaves it in place. Variable series are reported as
        // straight.
        const CPoliLinija3d simbol = k->GetGeometrijuSimbolaSipke(0, nullptr, nullptr, 0, -1.0, -1.0, 1, 0);
        zakrivljena =
            (simbol.BrojLukova() != 0 || k->GetLinijaSerije().GetPoli3d().BrojLukova() != 0) ? 1 : 0;
        return;
    }
    auto* p = dynamic_cast<CPromSerijaUosnovi const*>(serija);
    S4_ASSERT(p && "pPSO");
    // The series carries its line and area in the drawing.
    CLinijaSerije const& ls = p->GetLinijaSerije();
    tetiva = Tetiva(ls);
    reprezent = ls.GetJednogReprezentaNaParamOblasti(p->GetOblastSerije(), p->GetParamSipke(), Tol());
    zakrivljena = 0;
}

void CPodesavanjePolozajaSerija::GetKljucnuGeometrijuKonstantneSerije(CKonstSerijaUosnovi const* serija,
                                                                      CDuz& tetiva, CDuz& r0, CDuz& r1,
                                                                      CDuz& r2)
{
    CLinijaSerije const& ls = serija->GetLinijaSerije();
    tetiva = Tetiva(ls);
    OCArray<CDuz> repr;
    ls.GetKljucneReprezente(serija->GetDuzinaReprezenta(), serija->GetParamPresekRepSred(),
                            serija->GetParamPresekRepPoc(), serija->GetParamPresekRepKraj(), repr, Tol());
    // Callers rely on this order: r0 is the bar whose place is adjusted, while r1 and r2 span the
    // sides of the series.
    S4_ASSERT(repr.GetSize() == 3 && "(int)nizRepr.GetSize () == 3");
    r0 = repr[0];
    r1 = repr[1];
    r2 = repr[2];
}
