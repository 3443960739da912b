/*
 * Places the records of a section in stages and builds the formwork outline from their extent.
 * RasporediPodatke first sets bars along and meshes against the core lines, then, where main bars
 * across exist, uses CGlavne to shift the bars along inward from them. Bars cut across come last,
 * because their height depends on the horizontal pieces that Komadi collects from the placements
 * made so far. Comparisons of height run in the unmirrored frame, reached by applying the mirror M
 * a second time. DajKonturuOplate reads the x extent that OdrediOpseg stores, so OdrediOpseg has
 * to run first.
 */
#include "cmdsections/engine/RasporedPresekaPloce.h"

#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Prava.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

namespace
{
using Rec = CPodaciVagjenjePresekaPloce;
CToler const& Tol()
{
    return CToler::gDefltTol;
}

// S a single point lying on T, else the two overlapping.
bool Dodiruju(CDuz2d const& s, CDuz2d const& t)
{
    // The arguments are not interchangeable: the extent of the bars cut across goes in as S, since
    // a single bar gives an interval of no length, and the horizontal piece goes in as T.
    if (s.IsEmpty(Tol())) return t.PripadaTacka(s.GetTeme1(), Tol());
    return s.PreklapanjeDuzi(t, Tol());
}

// Drops the height, so that the 2D segment tests compare x intervals alone; callers check the
// height separately.
CDuz2d NaOsiX(double x1, double x2)
{
    return CDuz2d(CTacka2d(x1, 0), CTacka2d(x2, 0));
}

// The straight piece lies on the horizontal line at y.
bool VodoravnaNaVisini(CDuz const& d, double y)
{
    // Both ends are tested, so a sloping piece that merely starts at y is refused.
    return CToler::Jednaki(d.GetTeme1().GetY(), y, Tol()) && CToler::Jednaki(d.GetTeme2().GetY(), y, Tol());
}

// The box of points or of segments.
template <class T> CGabarit Gabarit(OCArray<T> const& a, void (CGabarit::*prosiri)(T const&))
{
    CGabarit g;
    // Without elements the box stays empty, which OdrediOpseg relies on to recognise a section
    // without geometry.
    g.SetEmpty();
    for (int k = 0; k < a.GetSize(); ++k)
        (g.*prosiri)(a[k]);
    return g;
}
CGabarit GabaritTacaka(OCArray<CTacka> const& t)
{
    return Gabarit(t, &CGabarit::ProsiriZaTacku);
}
CGabarit GabaritDuzi(OCArray<CDuz> const& d)
{
    return Gabarit(d, &CGabarit::ProsiriZaDuz);
}

// The mirror is appended after the move, so dy is always given in unmirrored coordinates and a
// second M cancels the first.
CTransform Pomak(double dy, CTransform const& M)
{
    CTransform t;
    t.Transliraj(CVektor(0, dy, 0));
    t.DodajTransform(M);
    return t;
}

// Turned upside down about the middle height of g, then moved by dy.
CTransform ObrnutIPomak(CGabarit const& g, double dy, CTransform const& M)
{
    CTransform t;
    // A half turn about the middle height swaps top and bottom but keeps the y range of g, so
    // callers can work out dy from the untouched box. With a box from 0 to 30 and dy = -88, the
    // point at 30 turns to 0 and ends at -88, now the lowest.
    t.Rotiraj(CTacka(0, (g.GetMinTeme().GetY() + g.GetMaxTeme().GetY()) / 2, 0), CVektor(1, 0, 0), M_PI);
    t.Transliraj(CVektor(0, dy, 0));
    t.DodajTransform(M);
    return t;
}

// Zone 3 counts for both faces, so such a record gets two placements, the upper at index 0 and the
// lower at index 1.
bool Gornja(int zona)
{
    return zona == 2 || zona == 3;
}
bool Donja(int zona)
{
    return zona == 1 || zona == 3;
}
} // namespace

// The identity unless a wall is turned, so callers can append the result unconditionally.
CTransform CRasporedPresekaPloce::Ogledanje() const
{
    CTransform M;
    if (m_bObrniStranu && m_nTipElementa == 1)
    {
        int err = 0;
        M.Simetrija(CPrava(CTacka(0, 0, 0), CVektor(1, 0, 0), err));
    }
    return M;
}

// Reads the placements stored in the records, so the list goes stale as soon as a bar along or a
// mesh is placed anew. Bars cut across never enter it.
void CRasporedPresekaPloce::Komadi(CTransform const& M, std::vector<SKomad>& komadi) const
{
    komadi.clear();
    CDuz duz;
    CLuk luk;
    for (int i = 0; i < m_aPodaci.GetSize(); ++i)
    {
        Rec const& r = m_aPodaci[i];
        if (r.GetVrsta() != Rec::evPoDuzini && r.GetVrsta() != Rec::evMreza) continue;
        OCArray<CTransform> const& tr = r.GetTransformacije();
        for (int k = 0; k < tr.GetSize(); ++k)
        {
            CTransform t(tr[k]);
            // The stored placement already ends with the mirror; with the same M appended again
            // the two cancel and y is back in the frame where the upper face is at +f.
            t.DodajTransform(M);
            auto dodaj = [&](CDuz const& d)
            {
                if (CToler::Jednaki(d.GetTeme1().GetY(), d.GetTeme2().GetY(), Tol()))
                    komadi.push_back(
                        {d.GetTeme1().GetY(), d.GetTeme1().GetX(), d.GetTeme2().GetX(), r.GetPrecnik()});
            };
            if (r.GetVrsta() == Rec::evPoDuzini)
            {
                CPoliLinija3d p(r.GetPoliLinija3dSav());
                p.Transformisi(t);
                for (int j = 0; j < p.BrojSegmenata(); ++j)
                    if (p.GetSegment(j, duz, luk, Tol()) == ASegment3d::SG_DUZ3D) dodaj(duz);
                continue;
            }
            OCArray<CDuz> const& duzi = r.GetNizDuzi();
            for (int j = 0; j < duzi.GetSize(); ++j)
            {
                // A wire whose ends coincide has no length along x and would otherwise pass as
                // horizontal.
                if (duzi[j].GetTeme1().IsEqual(duzi[j].GetTeme2(), Tol())) continue;
                CDuz d(duzi[j]);
                d.Transformisi(t);
                dodaj(d);
            }
        }
    }
    // The binary search in MaxPrecnikNaNivou needs this order by height.
    std::sort(komadi.begin(), komadi.end(), [](SKomad const& a, SKomad const& b) { return a.y < b.y; });
}

// Expects komadi sorted by y, as Komadi leaves it. A result of 0 means that nothing touches, which
// callers test with h > 0.
double CRasporedPresekaPloce::MaxPrecnikNaNivou(std::vector<SKomad> const& komadi, double y,
                                                CGabarit const& opseg)
{
    CDuz2d const s = NaOsiX(opseg.GetMinTeme().GetX(), opseg.GetMaxTeme().GetX());
    double const tol = Tol().GetTackaToler();
    auto it = std::lower_bound(komadi.begin(), komadi.end(), y - tol,
                               [](SKomad const& k, double v) { return k.y < v; });
    // Pieces that do not reach the range within a margin cannot touch it.
    double const lo = opseg.GetMinTeme().GetX() - 16 * tol, hi = opseg.GetMaxTeme().GetX() + 16 * tol;
    double dmax = 0.0;
    // The cheap comparisons come first, so the exact overlap test runs only for a piece that could
    // raise the maximum. Equal heights may come in any order, since only the largest diameter is
    // kept.
    for (; it != komadi.end() && it->y <= y + tol; ++it)
        if (it->d > dmax && std::max(it->x1, it->x2) >= lo && std::min(it->x1, it->x2) <= hi &&
            CToler::Jednaki(it->y, y, Tol()) && Dodiruju(s, NaOsiX(it->x1, it->x2)))
            dmax = it->d;
    return dmax;
}

double CRasporedPresekaPloce::MaxPrecnikNaNivou(double y, CGabarit const& opseg, CTransform const& M) const
{
    std::vector<SKomad> komadi;
    Komadi(M, komadi);
    return MaxPrecnikNaNivou(komadi, y, opseg);
}

// The main bars across (kind 2, flagged, not on the opposite face, with points) by the x interval
// of their untransformed points. The first in record order whose interval touches a piece: of
// those whose interval reaches the piece within a margin (a merge-sort tree over the order by
// smallest x, each node its bars by largest x with the first record among them), the first is
// checked exactly, and only when that fails the later ones.
class CRasporedPresekaPloce::CGlavne
{
public:
    CGlavne(OCArray<Rec> const& podaci, int gornja)
    {
        // Only bars lying solely on the opposite face drop out; zone 3 bars enter the index of
        // either face.
        int const suprotna = gornja ? 1 : 2;
        for (int j = 0; j < podaci.GetSize(); ++j)
        {
            Rec const& q = podaci[j];
            if (q.GetVrsta() != Rec::evPopreko || !q.GetGlavnaArm() || q.GetZona() == suprotna ||
                q.GetTacke().GetSize() == 0)
                continue;
            CGabarit const g = GabaritTacaka(q.GetTacke());
            // The position in m_redom stands for record order, and the tree refers to bars by that
            // position.
            m_redom.push_back({g.GetMinTeme().GetX(), g.GetMaxTeme().GetX(), q.GetPrecnik()});
        }
        int const n = static_cast<int>(m_redom.size());
        std::vector<int> poX1(n);
        for (int k = 0; k < n; ++k)
            poX1[k] = k;
        std::sort(poX1.begin(), poX1.end(), [this](int a, int b) { return m_redom[a].x1 < m_redom[b].x1; });
        m_x1.resize(n);
        for (int k = 0; k < n; ++k)
            m_x1[k] = m_redom[poX1[k]].x1;
        // Leaves start at m_nList, a power of two: 5 bars give 8, with leaves 8 to 12 filled and
        // 13 to 15 empty. Without bars it stays 1 and Prvi returns 0.
        m_nList = 1;
        while (m_nList < n)
            m_nList *= 2;
        m_cvorovi.assign(2 * m_nList, {});
        for (int k = 0; k < n; ++k)
            m_cvorovi[m_nList + k].push_back({m_redom[poX1[k]].x2, poX1[k]});
        // Runs downward so that both children 2c and 2c + 1 are merged before their parent c.
        for (int c = m_nList - 1; c >= 1; --c)
        {
            auto const &a = m_cvorovi[2 * c], &b = m_cvorovi[2 * c + 1];
            std::merge(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(m_cvorovi[c]),
                       [](SX2 const& u, SX2 const& v) { return u.x2 > v.x2; });
        }
        // Each node by largest x descending with the first record up to each place.
        m_prvi.resize(m_cvorovi.size());
        for (size_t c = 1; c < m_cvorovi.size(); ++c)
        {
            // n lies past every valid index, so the first entry of a node always replaces it.
            int m = n;
            for (SX2 const& e : m_cvorovi[c])
                m_prvi[c].push_back(m = std::min(m, e.indeks));
        }
        // Keeps the coarse interval test wider than the tolerance of the exact one, so that a bar
        // touching just at the edge still reaches Dodiruju.
        m_dRub = 16 * Tol().GetTackaToler();
    }

    // The diameter of the first bar whose interval touches the piece T, 0 when none.
    double Prvi(CDuz2d const& T) const
    {
        double const lo = std::min(T.GetTeme1().GetX(), T.GetTeme2().GetX()) - m_dRub;
        double const hi = std::max(T.GetTeme1().GetX(), T.GetTeme2().GetX()) + m_dRub;
        int const n = static_cast<int>(m_redom.size());
        // Bars starting at or before hi form the first p leaves; the tree then has to answer only
        // which of them also reach lo.
        int const p = static_cast<int>(std::upper_bound(m_x1.begin(), m_x1.end(), hi) - m_x1.begin());
        int k = n;
        // Covers leaves 0 to p - 1 with whole nodes. Margins aside, take bars 50..60, 0..10 and
        // 8..30 with T at 5..20: by x1 the order is 1, 2, 0, so p = 2 and node 2 covers both
        // leaves. Both reach 5, the earliest is 1, and k = 1.
        for (int l = m_nList, r = m_nList + p; l < r; l /= 2, r /= 2)
        {
            if (l & 1) k = std::min(k, Najraniji(l++, lo));
            if (r & 1) k = std::min(k, Najraniji(--r, lo));
        }
        // No record before k passes the coarse test, so the scan can start there and still return
        // the first touching bar in record order.
        for (; k < n; ++k)
        {
            SGlavna const& g = m_redom[k];
            if (g.x1 <= hi && g.x2 >= lo && Dodiruju(NaOsiX(g.x1, g.x2), T)) return g.d;
        }
        return 0.0;
    }

private:
    struct SGlavna
    {
        double x1, x2, d;
    };
    struct SX2
    {
        double x2;
        int indeks;
    };
    // The first record of node c whose largest x is at least lo; past the end when none.
    int Najraniji(int c, double lo) const
    {
        auto const& v = m_cvorovi[c];
        auto const kraj = std::partition_point(v.begin(), v.end(), [lo](SX2 const& e) { return e.x2 >= lo; });
        // The qualifying bars form a prefix of the node, sorted by falling x2, and the entry at
        // its last place holds the smallest record position among them.
        return kraj == v.begin() ? static_cast<int>(m_redom.size()) : m_prvi[c][kraj - v.begin() - 1];
    }

    std::vector<SGlavna> m_redom;
    std::vector<double> m_x1;
    int m_nList = 1;
    std::vector<std::vector<SX2>> m_cvorovi;
    std::vector<std::vector<int>> m_prvi;
    double m_dRub = 0.0;
};

double CRasporedPresekaPloce::MaxPrecnikGlavneArmature(int i, int gornja) const
{
    // Builds an index for this one call; RasporediPodatke builds one per face and shares it among
    // all the bars.
    return MaxPrecnikGlavneArmature(i, gornja, CGlavne(m_aPodaci, gornja));
}

double CRasporedPresekaPloce::MaxPrecnikGlavneArmature(int i, int gornja, CGlavne const& glavne) const
{
    if (i < 0 || i >= m_aPodaci.GetSize()) return 0.0;
    Rec const& r = m_aPodaci[i];
    OCArray<CTransform> const& tr = r.GetTransformacije();
    // The lower placement is the second one for zone 3 and the only one for zone 1.
    int const k = !gornja && r.GetZona() == 3 ? 1 : 0;
    // A record not placed yet has nothing to measure, so the first placement must be stored before
    // this is asked.
    if (k >= tr.GetSize()) return 0.0;
    // Compared in the unmirrored frame, as the other neighbour test: mirrored, the outer piece of
    // the upper face would be the lowest one.
    CTransform t(tr[k]);
    t.DodajTransform(Ogledanje());
    CPoliLinija3d p(r.GetPoliLinija3dSav());
    p.Transformisi(t);
    CGabarit const& g = p.GetGabarit();
    // Only pieces at the outermost level count: the highest for the upper face, the lowest for the
    // lower. Hooks or bends further in do not.
    double const b = gornja ? g.GetMaxTeme().GetY() : g.GetMinTeme().GetY();
    double dmax = 0.0;
    CDuz duz;
    CLuk luk;
    for (int s = 0; s < p.BrojSegmenata(); ++s)
    {
        if (p.GetSegment(s, duz, luk, Tol()) != ASegment3d::SG_DUZ3D || !VodoravnaNaVisini(duz, b)) continue;
        // Each piece contributes the first bar found over it, and the largest of these is the
        // result.
        dmax = std::max(dmax, glavne.Prvi(NaOsiX(duz.GetTeme1().GetX(), duz.GetTeme2().GetX())));
    }
    return dmax;
}

void CRasporedPresekaPloce::RasporediPodatke(double, double, double aGore, double aDole, double& Dpl)
{
    // Keeps the core from turning negative: covers 30 and 30 with Dpl 50 raise Dpl to 60 and give
    // f = 0. With Dpl 200 and covers 25 and 35, f = 70.
    Dpl = std::max(Dpl, aGore + aDole);
    CTransform const M = Ogledanje();
    double const f = (Dpl - aDole - aGore) / 2;
    int const n = m_aPodaci.GetSize();
    std::vector<SKomad> komadi;
    std::unique_ptr<CGlavne> gornje, donje;
    for (int prolaz = 0; prolaz < 2; ++prolaz)
    {
        // The indexes use only untransformed points, zone and diameter, so they stay valid while
        // this pass changes the placements.
        if (prolaz)
        {
            gornje = std::make_unique<CGlavne>(m_aPodaci, 1);
            donje = std::make_unique<CGlavne>(m_aPodaci, 0);
        }
        for (int i = 0; i < n; ++i)
        {
            Rec& r = m_aPodaci[i];
            OCArray<CTransform> tr;
            if (r.GetVrsta() == Rec::evPoDuzini)
            {
                CGabarit const& g = r.GetPoliLinija3dSav().GetGabarit();
                // Both shifts are measured on the placement from the first pass, so they must be
                // read before SetTransformacije replaces it. Zero in the first pass puts the bar
                // right on the core line.
                double const hg = prolaz ? MaxPrecnikGlavneArmature(i, 1, *gornje) : 0.0;
                double const hd = prolaz ? MaxPrecnikGlavneArmature(i, 0, *donje) : 0.0;
                // The highest point lands at f - hg: with f = 70 and a main bar of 12 the bar
                // along moves in to 58. On the lower face the lowest point lands at -58.
                if (Gornja(r.GetZona())) tr.Add(Pomak(f - hg - g.GetMaxTeme().GetY(), M));
                if (Donja(r.GetZona())) tr.Add(ObrnutIPomak(g, hd - f - g.GetMinTeme().GetY(), M));
            }
            else if (r.GetVrsta() == Rec::evMreza)
            {
                CGabarit const g = GabaritDuzi(r.GetNizDuzi());
                // Meshes get no shift for main bars and stay on the core line in both passes, so a
                // bar across may still meet one there later.
                if (Gornja(r.GetZona())) tr.Add(Pomak(f - g.GetMaxTeme().GetY(), M));
                if (Donja(r.GetZona())) tr.Add(ObrnutIPomak(g, -f - g.GetMinTeme().GetY(), M));
            }
            else
                continue;
            r.SetTransformacije(tr);
        }
        if (prolaz) break;
        Komadi(M, komadi);
        double gore = 0.0, dole = 0.0;
        for (int i = 0; i < n; ++i)
        {
            Rec const& r = m_aPodaci[i];
            if (r.GetVrsta() != Rec::evPopreko || !r.GetGlavnaArm()) continue;
            CGabarit const g = GabaritTacaka(r.GetTacke());
            double const d = r.GetPrecnik();
            if (Gornja(r.GetZona())) gore = std::max(gore, MaxPrecnikNaNivou(komadi, f, g) > 0 ? d : d / 2);
            if (Donja(r.GetZona())) dole = std::max(dole, MaxPrecnikNaNivou(komadi, -f, g) > 0 ? d : d / 2);
        }
        // Without a main bar across of positive diameter on either face there is nothing to make
        // room for, and the first placement stands.
        if (gore + dole == 0.0) break;
    }
    // Taken again because the second pass may have moved bars inward; the old list would still
    // show them on the core line.
    Komadi(M, komadi);
    for (int i = 0; i < n; ++i)
    {
        Rec& r = m_aPodaci[i];
        if (r.GetVrsta() != Rec::evPopreko) continue;
        CGabarit const g = GabaritTacaka(r.GetTacke());
        double const d = r.GetPrecnik();
        // Main bars go to the outer side of what they cross, the others to the inner side.
        int const spolja = r.GetGlavnaArm() ? 1 : -1;
        OCArray<CTransform> tr;
        if (Gornja(r.GetZona()))
        {
            double const h = MaxPrecnikNaNivou(komadi, f, g);
            // Half of each diameter separates the two axes: with f = 70, d = 10 and h = 12 a main
            // bar lies at 81 and another at 59. With nothing on the level the bar itself takes the
            // core line.
            double const y = h > 0 ? f + spolja * (d / 2 + h / 2) : f;
            tr.Add(Pomak(y - g.GetMaxTeme().GetY(), M));
        }
        if (Donja(r.GetZona()))
        {
            double const h = MaxPrecnikNaNivou(komadi, -f, g);
            double const y = h > 0 ? -f - spolja * (d / 2 + h / 2) : -f;
            // The lowest point on the level, as the other kinds: points at several heights keep
            // out of the cover.
            tr.Add(Pomak(y - g.GetMinTeme().GetY(), M));
        }
        r.SetTransformacije(tr);
    }
}

// Uses the untransformed geometry. The placements move along y, turn about an x axis or mirror in
// it, so x is the same before and after the layout.
void CRasporedPresekaPloce::OdrediOpseg()
{
    CGabarit g;
    g.SetEmpty();
    for (int i = 0; i < m_aPodaci.GetSize(); ++i)
    {
        Rec const& r = m_aPodaci[i];
        if (r.GetVrsta() == Rec::evPopreko)
        {
            OCArray<CTacka> delimicne;
            if (m_bParcijalni) r.GetDelimicneTacke(delimicne);
            OCArray<CTacka> const& t = m_bParcijalni ? delimicne : r.GetTacke();
            double const rr = r.GetPrecnik() / 2;
            // Widens each point by the radius: a bar of diameter 12 at x = 40 reaches from 34 to
            // 46. Meshes and bars along enter by their lines alone, without the diameter.
            for (int k = 0; k < t.GetSize(); ++k)
                for (CVektor const& v :
                     {CVektor(rr, 0, 0), CVektor(-rr, 0, 0), CVektor(0, rr, 0), CVektor(0, -rr, 0)})
                    g.ProsiriZaTacku(t[k] + v);
        }
        else if (r.GetVrsta() == Rec::evMreza)
        {
            OCArray<CDuz> delimicne;
            if (m_bParcijalni) r.GetNizDuziDelimicni(delimicne, m_dMetaraPoJedinici);
            g.Prosiri(GabaritDuzi(m_bParcijalni ? delimicne : r.GetNizDuzi()));
        }
        else if (!m_bParcijalni)
            g.Prosiri(r.GetPoliLinija3dSav().GetGabarit());
        else
            for (int k = 0; k < r.GetDelimicnePoliLinijeSav().GetSize(); ++k)
                g.Prosiri(r.GetDelimicnePoliLinijeSav()[k].GetGabarit());
    }
    // An empty box has no usable corners, so the extent falls back to 0.
    bool const prazan = g.IsEmpty(Tol());
    m_dMinX = prazan ? 0.0 : g.GetMinTeme().GetX();
    m_dMaxX = prazan ? 0.0 : g.GetMaxTeme().GetX();
}

void CRasporedPresekaPloce::DajKonturuOplate(CPoliLinija3d& out, double aLevo, double aDesno, double aGore,
                                             double aDole, double Dpl) const
{
    out.BrisiSve();
    // Dpl is taken as given here; passing the value that RasporediPodatke has raised keeps the
    // outline in step with the placements.
    double const e = Dpl - aGore - aDole;
    // y = 0 is the middle of the core, not of the slab: Dpl 200 with covers 25 above and 35 below
    // gives e = 140 and heights from -105 to 95.
    double const x1 = m_dMinX - aLevo, x2 = m_dMaxX + aDesno, y1 = -e / 2 - aDole, y2 = e / 2 + aGore;
    CTacka const temena[] = {CTacka(x1, y1, 0), CTacka(x2, y1, 0), CTacka(x2, y2, 0), CTacka(x1, y2, 0),
                             CTacka(x1, y1, 0)};
    for (int k = 0; k < 4; ++k)
        if (!out.DodajSegment(CDuz(temena[k], temena[k + 1]), TPL_KRAJ, 0, Tol())) break;
    // The outline gets the same mirror as the records, so heights -105 to 95 become -95 to 105 and
    // the corners then run clockwise.
    if (m_bObrniStranu && m_nTipElementa == 1) out.Transformisi(Ogledanje());
}
