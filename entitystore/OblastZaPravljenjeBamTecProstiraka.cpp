/*
 * Keeps a planar slab area with its axes and obstacles, lays its bars direction by direction, then
 * draws them and lets their carpets be dragged. OdrediDobSipkePravca turns the area, band
 * boundaries and obstacles into a frame where the bars are horizontal, cuts interval lists on each
 * bar line and turns the remaining pieces back. Stored bars are therefore 2D, in the area's plane,
 * and reach space only through the transform of m_oblast. Both drawing methods and both grip
 * methods walk the carpets through ZaCrtanjePravca, so they agree on which are shown and in what
 * order. Geometry is in drawing units; multiplying by u gives metres.
 */
#include "entitystore/OblastZaPravljenjeBamTecProstiraka.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PodaciZaDCCrtanjeBamTecOblasti.h"
#include "entitystore/Propis.h"
#include "gfxcontext/GfxContext.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "settings/DrawPrimitives.h"
#include "settings/EntityDrawSettings.h"
#include "host/AcArray.h"
#include "host/AcGiWorldDraw.h"
#include "host/ColorIndex.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

ACRX_DXF_DEFINE_MEMBERS(COblastZaPravljenjeBamTecProstiraka, AInstanca, 0, L"S6OBLASTZABAMTEC", L"Stavrix7")

Acad::ErrorStatus COblastZaPravljenjeBamTecProstiraka::transformBy(const AcGeMatrix3d& xform)
{
    // Only m_oblast is transformed. The axes, bars and obstacles are 2D data in its plane and are
    // drawn through its transform, so changing them here too would move them twice.
    m_oblast.Transformisi(CTransform(xform));
    return Acad::eOk;
}

int COblastZaPravljenjeBamTecProstiraka::PostaviVektorX(const CVektor2d& v)
{
    // The null test comes first because such a vector cannot be normalised. The comparison uses
    // the normalised copy, so length does not count: (0, 2) gives X = (0, 1) and Y = (-1, 0), and
    // a later (0, 5) answers 0. Bars already in m_sipke keep their old direction until they are
    // laid again.
    if (v.IsNull(CToler::gDefltTol)) return 0;
    CVektor2d x(v);
    x.Normalizuj(CToler::gDefltTol);
    if (x.IsEqual(m_vX, CToler::gDefltTol)) return 0;
    m_vX = x;
    m_vY = CVektor2d(-x.GetY(), x.GetX());
    return 1;
}

bool COblastZaPravljenjeBamTecProstiraka::PostaviDebljinuPloceM(double d)
{
    // The condition is written as a negated range so that NaN, which fails both comparisons, is
    // refused as well.
    if (!(d >= 0 && d <= kNajvecaDebljinaPloce)) return false;
    m_dDebljinaPloce = d;
    return true;
}

bool COblastZaPravljenjeBamTecProstiraka::PostaviStaSeRazvlaci(int sta)
{
    // PoljaVerzije2 checks the same range in a record, so the two have to change together.
    if (sta < essOblastRupeIPrepreke || sta > essVezneTrake) return false;
    m_nStaSeRazvlaci = sta;
    return true;
}

namespace
{
bool DobarPravac(int pravac)
{
    // eppBrojPravaca is the size of the direction arrays, not a direction, hence the strict upper
    // bound.
    return pravac >= 0 && pravac < eppBrojPravaca;
}
} // namespace

const CPodaciPravcaZaOblastBamTeca& COblastZaPravljenjeBamTecProstiraka::DajPodatkePravca(int pravac) const
{
    // The fallback gives the returned reference something to refer to for any index. A caller
    // cannot tell it from a real answer and has to check the index itself where that matters.
    return m_pravci[DobarPravac(pravac) ? pravac : 0];
}

void COblastZaPravljenjeBamTecProstiraka::PostaviPodatkePravca(int pravac,
                                                               const CPodaciPravcaZaOblastBamTeca& p)
{
    if (DobarPravac(pravac)) m_pravci[pravac] = p;
}

const CDobijeneSipkePravca& COblastZaPravljenjeBamTecProstiraka::DajPodatkeDobijenihSipaka(int pravac) const
{
    return m_sipke[DobarPravac(pravac) ? pravac : 0];
}

void COblastZaPravljenjeBamTecProstiraka::PostaviPodatkeDobijenihSipaka(int pravac,
                                                                        const CDobijeneSipkePravca& s)
{
    if (DobarPravac(pravac)) m_sipke[pravac] = s;
}

bool COblastZaPravljenjeBamTecProstiraka::PostaviPrepreku(int i, const CKonturaPrepreke& p)
{
    if (i < 0 || i >= m_prepreke.GetSize()) return false;
    m_prepreke[i] = p;
    return true;
}

void COblastZaPravljenjeBamTecProstiraka::OdbaciSuvisnePrepreke(const CToler& tol)
{
    // Runs from the end because RemoveAt shifts the later elements down; going forward would skip
    // the one after each removal. The cheap selection test comes before the geometric one.
    for (int i = m_prepreke.GetSize() - 1; i >= 0; --i)
        if (!m_prepreke[i].JeLiOdabranIjedanPravac() ||
            !m_prepreke[i].ImaLiPreprekaZajednickogaSaOblastju(m_oblast.GetPovrsina2d(), tol))
            m_prepreke.RemoveAt(i);
}

void COblastZaPravljenjeBamTecProstiraka::PrebaciBitneClanove(const COblastZaPravljenjeBamTecProstiraka& o)
{
    PrekopirajZapis(o);
}

CTransform2d COblastZaPravljenjeBamTecProstiraka::DajTransformZaPrelazUPov2dOsnove(int pravac) const
{
    // The zone plays no part: 0 and 2 run along X, 1 and 3 along Y. The frame is a pure rotation
    // about the origin, so lengths and distances between bar lines are unchanged. With X = (0, 1)
    // the angle is -90 degrees and the point (0, 5) goes to (5, 0).
    const CVektor2d& smer = pravac % 2 == 0 ? m_vX : m_vY;
    CTransform2d t;
    t.Rotiraj(CTacka2d(0, 0), -std::atan2(smer.GetY(), smer.GetX()));
    return t;
}

double COblastZaPravljenjeBamTecProstiraka::DajOpsegGabaritaUpravnoNaPravac(int prvi, CVektor& osa) const
{
    // prvi is a flag here, not a direction index: nonzero means direction 1. With the default axes
    // an area 6 wide and 4 high gives 4 for direction 1 and 6 for direction 2. The axis is set
    // even when the area is empty and the extent is 0.
    const CVektor2d& popreko = prvi ? m_vY : m_vX;
    osa = CVektor(popreko.GetX(), popreko.GetY(), 0);
    CPovrsina2d u = m_oblast.GetPovrsina2d();
    u.Transformisi(DajTransformZaPrelazUPov2dOsnove(prvi ? 0 : 1));
    const CGabarit2d g = u.GetGabarit();
    return g.IsEmptyPoY() ? 0 : g.GetDeltaY();
}

namespace
{
using Komadi = std::vector<std::pair<double, double>>;

// The pieces of the horizontal line y inside the area, as x intervals in rising order.
Komadi IntervaliNaPravoj(const CPovrsina2d& oblast, double y, const CToler& tol)
{
    int greska = 0;
    CPrava2d prava(CTacka2d(0, y), CVektor2d(1, 0), greska, tol);
    OCArray<CPoliLinija2d> delovi;
    oblast.PresekSaPravom(prava, delovi, tol);
    Komadi k;
    for (int i = 0; i < delovi.GetSize(); ++i)
    {
        const CPoliLinija2d& d = delovi[i];
        // A part with fewer than two vertices has no length and cannot carry a bar.
        if (d.BrojCvorova() < 2) continue;
        double a = d.GetCvor(0).GetX(), b = d.GetCvor(d.BrojCvorova() - 1).GetX();
        // A part may run from right to left; the interval helpers need first <= second.
        if (a > b) std::swap(a, b);
        if (b - a > tol.GetTackaToler()) k.push_back({a, b});
    }
    std::sort(k.begin(), k.end());
    return k;
}

// The common parts of two interval lists, found pair by pair: [0, 4] and [6, 10] with [3, 7] give
// [3, 4] and [6, 7]. Intervals that only touch give nothing, and an empty list on either side
// empties the result.
Komadi Presek(const Komadi& a, const Komadi& b)
{
    Komadi k;
    for (const auto& x : a)
        for (const auto& y : b)
        {
            const double od = std::max(x.first, y.first), doKraja = std::min(x.second, y.second);
            if (doKraja > od) k.push_back({od, doKraja});
        }
    return k;
}

// The pieces cut at the chord [c0, c1]: each end outside it runs into it by ulaz.
Komadi Preseci(const Komadi& komadi, double c0, double c1, double ulaz, double tol)
{
    Komadi k;
    for (const auto& p : komadi)
    {
        // A piece that misses the chord, or reaches into it by no more than the tolerance, stays
        // whole, so no slivers arise at the edge.
        if (p.second <= c0 + tol || p.first >= c1 - tol)
        {
            k.push_back(p);
            continue;
        }
        // The piece [0, 10] at the chord [4, 6] with ulaz 0.5 becomes [0, 4.5] and [5.5, 10]. The
        // min and max keep a short piece from growing beyond its own end. A piece lying wholly
        // within the chord meets neither condition and disappears.
        if (p.first < c0 - tol) k.push_back({p.first, std::min(p.second, c0 + ulaz)});
        if (p.second > c1 + tol) k.push_back({std::max(p.first, c1 - ulaz), p.second});
    }
    return k;
}

// The pieces cut at x: both run past it by prelaz.
Komadi PreseciUTacki(const Komadi& komadi, double x, double prelaz, double tol)
{
    Komadi k;
    for (const auto& p : komadi)
    {
        // A crossing at an end of the piece, or outside it, has nothing to split.
        if (x <= p.first + tol || x >= p.second - tol)
        {
            k.push_back(p);
            continue;
        }
        // The two parts overlap by twice prelaz: [0, 10] cut at 4 with prelaz 1 gives [0, 5] and
        // [3, 10].
        k.push_back({p.first, std::min(p.second, x + prelaz)});
        k.push_back({std::max(p.first, x - prelaz), p.second});
    }
    return k;
}

// Where the polyline crosses the horizontal line y between x0 and x1.
std::vector<double> Prelazi(const CPoliLinija2d& ivice, double y, double x0, double x1, const CToler& tol)
{
    std::vector<double> x;
    CDuz2d linija(CTacka2d(x0, y), CTacka2d(x1, y));
    for (int i = 0; i < ivice.BrojSegmenata(); ++i)
    {
        CSegment2d* seg = nullptr;
        ivice.GetSegment(i, seg);
        // The segment handed out by GetSegment is owned here, so it is freed on every way out of
        // the turn, the continue included.
        std::unique_ptr<CSegment2d> vlasnik(seg);
        if (!seg) continue;
        CTacka2d p1, p2;
        // One segment can give two crossings, so both points are taken.
        const int n = linija.PreseciSaSegmentom(*seg, p1, p2, tol);
        if (n >= 1) x.push_back(p1.GetX());
        if (n >= 2) x.push_back(p2.GetX());
    }
    std::sort(x.begin(), x.end());
    // A line through a vertex can meet both segments that share it. Without merging the near-equal
    // values the bar would be cut twice at one place. The sort has to come first, since unique
    // compares neighbours and b - a must not be negative.
    x.erase(
        std::unique(x.begin(), x.end(), [&tol](double a, double b) { return b - a <= tol.GetTackaToler(); }),
        x.end());
    return x;
}
} // namespace

bool COblastZaPravljenjeBamTecProstiraka::OdrediDobSipkePravca(int pravac, const CPropis& propis, double u,
                                                               const CToler& tol)
{
    // u is a divisor below; the negated test refuses zero, negative values and NaN. The bars laid
    // before stay as they are on this return.
    if (!DobarPravac(pravac) || !(u > 0)) return false;
    const CTransform2d uOkvir = DajTransformZaPrelazUPov2dOsnove(pravac);
    CTransform2d nazad(uOkvir);
    nazad.InvertujTransformaciju();
    CPovrsina2d oblast = m_oblast.GetPovrsina2d();
    oblast.Transformisi(uOkvir);
    const CGabarit2d g = oblast.GetGabarit();
    OCArray<CDobijeneSipkePravca::SSipka> sipke;
    // For an empty area the laying is skipped but the empty list is still stored below, so the old
    // bars are cleared and the answer is true.
    if (!g.IsEmptyPoY() && !g.IsEmptyPoX())
    {
        // The extent across the bars in metres, the unit in which the band gives its bar
        // coordinates.
        const double E = g.GetDeltaY() * u;
        const double t = tol.GetTackaToler();
        // The obstacles of the direction, in the direction's frame.
        std::vector<CKonturaPrepreke> prepreke;
        for (int i = 0; i < m_prepreke.GetSize(); ++i)
            if (m_prepreke[i].JeLiOdabranPravac(pravac)) prepreke.push_back(m_prepreke[i]);
        std::vector<CPovrsina2d> konture(prepreke.size());
        std::vector<CPoliLinija2d> ivice(prepreke.size());
        for (size_t i = 0; i < prepreke.size(); ++i)
        {
            // Both shapes are prepared once per obstacle, ahead of the band loops: closed
            // obstacles are cut by konture, open ones by ivice.
            konture[i] = prepreke[i].DajProsirenuKonturu();
            konture[i].Transformisi(uOkvir);
            ivice[i] = prepreke[i].DajPoli2dZadateIvice();
            ivice[i].Transformisi(uOkvir);
        }
        const OCArray<CNizkaOsaPravca>& nizke = m_pravci[pravac].DajNizNizkiOsa();
        for (int n = 0; n < nizke.GetSize(); ++n)
        {
            const CNizkaOsaPravca& nizka = nizke[n];
            CPovrsina2d granica = nizka.DajPov2dGranice();
            granica.Transformisi(uOkvir);
            for (double c : nizka.DajKoordinateSipaka(E))
            {
                // Coordinates count from the lower edge of the extent. With u = 0.01, c = 0.15 m
                // lies 15 units above it.
                const double y = g.GetMinTeme().GetY() + c / u;
                Komadi komadi = IntervaliNaPravoj(oblast, y, tol);
                // A band without a boundary of its own fills the whole area; intersecting it with
                // an empty boundary would leave it no bars.
                if (nizka.ImaLiPov2dGranice()) komadi = Presek(komadi, IntervaliNaPravoj(granica, y, tol));
                for (size_t i = 0; i < prepreke.size(); ++i)
                {
                    const CKonturaPrepreke& p = prepreke[i];
                    // The anchorage depends on the steel and diameter of the band, so it cannot be
                    // worked out once per obstacle. Division by u turns metres into units: 0.4 m
                    // at u = 0.01 is 40.
                    const double sidrenje =
                        p.DajDuzinuSidrenjaM(nizka.DajStrCelik(), nizka.DajStrFiArm(), m_strBeton, propis) /
                        u;
                    if (!p.JeLiZatvorena())
                    {
                        // An open obstacle splits the bars where its line crosses them. The probe
                        // reaches one unit beyond the area on both sides to cover its full width.
                        // Each part runs on by half the anchorage, so together they overlap by the
                        // whole of it.
                        for (double x :
                             Prelazi(ivice[i], y, g.GetMinTeme().GetX() - 1, g.GetMaxTeme().GetX() + 1, tol))
                            komadi = PreseciUTacki(komadi, x, sidrenje / 2, t);
                        continue;
                    }
                    // At 100 percent the bars run through. Cutting them would instead leave two
                    // bars that overlap over the entire chord.
                    if (p.DajVrstuPrepreke() == CKonturaPrepreke::evpPreprekaDeltaL &&
                        p.DajPostotakDeltaL() >= 100)
                        continue;
                    for (const auto& tetiva : IntervaliNaPravoj(konture[i], y, tol))
                    {
                        const double duzina = tetiva.second - tetiva.first;
                        // For the kinds not named below ulaz stays 0 and the bars end at the
                        // contour. For evpPrepreka half the chord is the limit: a chord of 60 with
                        // an anchorage of 40 gives 30, so the ends meet in the middle and do not
                        // overlap. For evpPreprekaDeltaL, 25 percent of 60 gives 15 from each
                        // side, and above 50 percent the ends overlap.
                        double ulaz = 0;
                        if (p.DajVrstuPrepreke() == CKonturaPrepreke::evpPrepreka)
                            ulaz = std::min(sidrenje, duzina / 2);
                        else if (p.DajVrstuPrepreke() == CKonturaPrepreke::evpPreprekaDeltaL)
                            ulaz = duzina * p.DajPostotakDeltaL() / 100.0;
                        komadi = Preseci(komadi, tetiva.first, tetiva.second, ulaz, t);
                    }
                }
                for (const auto& k : komadi)
                {
                    // The limit is in metres, hence the factor u. The small margin keeps a piece
                    // of exactly 0.10 m from being lost to rounding.
                    if ((k.second - k.first) * u < kNajkracaSipka - 1e-9) continue;
                    CDobijeneSipkePravca::SSipka s;
                    // The bar remembers its band by index, which CrtajSeURazgovoru uses for
                    // highlighting. Reordering the bands calls for laying the bars again.
                    s.nizka = n;
                    s.pocetak = CTacka2d(k.first, y);
                    s.kraj = CTacka2d(k.second, y);
                    s.pocetak.Transformisi(nazad);
                    s.kraj.Transformisi(nazad);
                    sipke.Add(s);
                }
            }
        }
    }
    m_sipke[pravac].PostaviSipke(sipke);
    return true;
}

bool COblastZaPravljenjeBamTecProstiraka::MozeLiSeKoristitiZaBamTek(const CCelikItem& celik,
                                                                    CArray<int, int>& indeksi)
{
    // Emptied before any return, so a refused grade leaves no indices of an earlier call.
    indeksi.RemoveAll();
    if (celik.GetKuka()) return false;
    for (int i = 0; i < celik.m_oaiArr.GetSize(); ++i)
    {
        // Diameters are held in metres. The margins let 8 and 20 mm pass although the product may
        // be off by a rounding error.
        const double mm = celik.m_oaiArr[i].GetPrecnik() * 1000;
        if (mm >= 8 - 1e-6 && mm <= 20 + 1e-6) indeksi.Add(i);
    }
    return indeksi.GetSize() > 0;
}

int COblastZaPravljenjeBamTecProstiraka::ProveraPostojanjaPogodneArmZaBamTec()
{
    CBaseManager mgr(nullptr);
    CDokument* d = CDokument::getR(mgr);
    if (!d) return 0;
    // The standard is copied while the document is open, because d must not be used after
    // closeobj.
    const CPropis propis = d->GetPropis();
    mgr.closeobj(d);
    CArray<int, int> indeksi;
    for (int i = 0; i < propis.m_celikItemArr.GetSize(); ++i)
        if (MozeLiSeKoristitiZaBamTek(propis.m_celikItemArr[i], indeksi)) return 1;
    return 0;
}

void COblastZaPravljenjeBamTecProstiraka::PopraviObrisaneVrsteFioveArmature(const CPropis& propis)
{
    CString celik, fi;
    CArray<int, int> indeksi;
    // Finds the replacement pair: the first usable grade in the order of the standard and its
    // first usable diameter. The loop ends once a name is found.
    for (int i = 0; i < propis.m_celikItemArr.GetSize() && celik.IsEmpty(); ++i)
        if (MozeLiSeKoristitiZaBamTek(propis.m_celikItemArr[i], indeksi))
        {
            celik = propis.m_celikItemArr[i].GetNaziv();
            fi = propis.m_celikItemArr[i].m_oaiArr[indeksi[0]].GetNaziv();
        }
    // Without a usable grade there is nothing to put in, and the bands keep what they have.
    if (celik.IsEmpty()) return;
    for (CPodaciPravcaZaOblastBamTeca& pravac : m_pravci)
    {
        const OCArray<CNizkaOsaPravca>& nizke = pravac.DajNizNizkiOsa();
        for (int n = 0; n < nizke.GetSize(); ++n)
        {
            const CCelikItem* c = propis.GetCelik(nizke[n].DajStrCelik());
            // A grade absent from the standard gives -1 and counts as unusable. One that is
            // present must also allow this very diameter, so its index is looked up among the
            // usable ones.
            const int i = c ? c->GetOblArmIndex(nizke[n].DajStrFiArm()) : -1;
            bool upotrebljiv = false;
            if (i >= 0 && MozeLiSeKoristitiZaBamTek(*c, indeksi))
                for (int k = 0; k < indeksi.GetSize(); ++k)
                    upotrebljiv = upotrebljiv || indeksi[k] == i;
            if (upotrebljiv) continue;
            // Works on a copy, so the other data of the band survive. The bars are not laid again
            // here, although their anchorage depends on steel and diameter.
            CNizkaOsaPravca nova(nizke[n]);
            nova.PostaviStrCelik(celik);
            nova.PostaviStrFiArm(fi);
            pravac.PostaviNizku(n, nova);
        }
    }
}

namespace
{
// The boundaries of the area and of the obstacles, in the area's plane.
template <class F>
void ZaKonture(const CPovrsina2d& oblast, const OCArray<CKonturaPrepreke>& prepreke, F crtaj)
{
    // Index -1 stands for the outer contour, the rest for the holes. The callback gets the line, a
    // kind (0 contour, 1 hole, 2 obstacle) that both drawing methods use as a colour index, and
    // the obstacle's index or -1.
    for (int i = -1; i < oblast.BrojRupa(); ++i)
        crtaj(i < 0 ? *oblast.GetKontura() : *oblast.GetRupu(i), i < 0 ? 0 : 1, -1);
    for (int i = 0; i < prepreke.GetSize(); ++i)
    {
        const CKonturaPrepreke& p = prepreke[i];
        if (p.JeLiZatvorena())
            for (int k = -1; k < p.DajProsirenuKonturu().BrojRupa(); ++k)
                crtaj(k < 0 ? *p.DajProsirenuKonturu().GetKontura() : *p.DajProsirenuKonturu().GetRupu(k), 2,
                      i);
        else
            crtaj(p.DajPoli2dZadateIvice(), 2, i);
    }
}

// The carpet of each bar of the direction, -1 for a bar of none.
std::vector<int> BamTeciSipaka(const CDobijeneSipkePravca& d)
{
    std::vector<int> b(d.DajSipke().GetSize(), -1);
    const OCArray<CBamTecProstirka>& bamteci = d.DajNizDobijenihBamTecov();
    for (int i = 0; i < bamteci.GetSize(); ++i)
    {
        const CArray<int, int>& indeksi = bamteci[i].DajNizIndeksovSipaka();
        // Indices past the end of the bar list are passed over. A bar named by two carpets goes to
        // the later one.
        for (int k = 0; k < indeksi.GetSize(); ++k)
            if (indeksi[k] < (int)b.size()) b[indeksi[k]] = i;
    }
    return b;
}

// What a direction draws, in the area's plane: each bar but those of carpets not drawn
// (sipka(bar, carpet or -1)), then the binding strips of each drawn carpet (traka(strip, carpet)).
// Carpets not formed of the bars as they stand count as none.
template <class FS, class FT>
void ZaCrtanjePravca(const COblastZaPravljenjeBamTecProstiraka& o, int pravac, double u, FS sipka, FT traka)
{
    const CDobijeneSipkePravca& d = o.DajPodatkeDobijenihSipaka(pravac);
    const OCArray<CDobijeneSipkePravca::SSipka>& sipke = d.DajSipke();
    // An empty list that outlives the call, so that the reference below can bind to it when the
    // carpets do not count.
    static const OCArray<CBamTecProstirka> nijedan;
    const OCArray<CBamTecProstirka>& bamteci =
        d.DajSracunatiBamTeci() ? d.DajNizDobijenihBamTecov() : nijedan;
    const std::vector<int> b =
        d.DajSracunatiBamTeci() ? BamTeciSipaka(d) : std::vector<int>(sipke.GetSize(), -1);
    // The test for -1 has to come first, as it guards the indexing of bamteci.
    for (int i = 0; i < sipke.GetSize(); ++i)
        if (b[i] < 0 || bamteci[b[i]].DajCrtaSe()) sipka(sipke[i], b[i]);
    OCArray<CDuz2d> trake;
    for (int i = 0; i < bamteci.GetSize(); ++i)
    {
        if (!bamteci[i].DajCrtaSe()) continue;
        o.DajVezneTrakeBamTeca(pravac, i, u, trake);
        for (int k = 0; k < trake.GetSize(); ++k)
            traka(trake[k], i);
    }
}

// The ends of the binding strips of the drawn carpets, direction by direction, strip by strip
// (kraj(direction, carpet, end)).
template <class F> void ZaKrajeveVeznihTraka(const COblastZaPravljenjeBamTecProstiraka& o, double u, F kraj)
{
    // This order numbers the grip points, two per strip: a first carpet with 3 strips has points 0
    // to 5 and the next begins at 6. getStretchPoints and moveStretchPointsAt both depend on it.
    for (int d = 0; d < eppBrojPravaca; ++d)
        ZaCrtanjePravca(
            o, d, u, [](const CDobijeneSipkePravca::SSipka&, int) {},
            [&](const CDuz2d& t, int b)
            {
                kraj(d, b, t.GetTeme1());
                kraj(d, b, t.GetTeme2());
            });
}

AcGePoint3d UProstor(const CTacka2d& t, const CTransform& uProstor)
{
    CTacka p(t.GetX(), t.GetY(), 0);
    p.Transformisi(uProstor);
    return AcGePoint3d(p.GetX(), p.GetY(), p.GetZ());
}
} // namespace

void COblastZaPravljenjeBamTecProstiraka::CrtajSeURazgovoru(CGfxContext* gc,
                                                            const CPodaciZaDCCrtanjeBamTecOblasti& podaci,
                                                            int prepreka, int pravac, int nizka,
                                                            int prostirka, double u, double, const CPropis&,
                                                            int, const CToler&) const
{
    if (!gc) return;
    auto pero = [&](int aci)
    {
        pgLinija p;
        p.m_crBoja = acedGetRGB(aci);
        gc->SelectPen(p);
    };
    ZaKonture(m_oblast.GetPovrsina2d(), m_prepreke,
              [&](const CPoliLinija2d& p, int vrsta, int indeks)
              {
                  // Colours 0 to 2 follow the kind, 3 is for bars and 4 for the highlight. The
                  // test indeks >= 0 is needed because the contour and holes carry -1, which
                  // equals prepreka when no obstacle is chosen; without it they would light up.
                  pero(indeks >= 0 && indeks == prepreka ? podaci.m_nBoja[4] : podaci.m_nBoja[vrsta]);
                  gc->Polyline(p, CGfxContext::Plain);
              });
    if (!DobarPravac(pravac)) return;
    const int istaknuta = podaci.m_nBoja[4];
    ZaCrtanjePravca(
        *this, pravac, u,
        [&](const CDobijeneSipkePravca::SSipka& s, int b)
        {
            // The same guard for bars in no carpet: their b is -1, like prostirka when none is
            // chosen. Strips need none, since they come with a real carpet index.
            pero(s.nizka == nizka || (b >= 0 && b == prostirka) ? istaknuta : podaci.m_nBoja[3]);
            gc->Line(s.pocetak, s.kraj);
        },
        [&](const CDuz2d& t, int b)
        {
            pero(b == prostirka ? istaknuta : podaci.m_simbol.m_nBoja1);
            gc->Line(t.GetTeme1(), t.GetTeme2());
        });
}

double COblastZaPravljenjeBamTecProstiraka::MetaraPoJedinici() const
{
    if (!database()) return 0;
    CBaseManager mgr(database());
    const CDokument* d = CDokument::getR(mgr);
    if (!d) return 0;
    // Read before closeobj, after which d may no longer be used.
    const double u = d->GetKolikoJeMetaraACADUnit();
    mgr.closeobj(d);
    return u;
}

Adesk::Boolean COblastZaPravljenjeBamTecProstiraka::Nacrtaj(AcGiWorldDraw* wd)
{
    const CEntPrDataSet_BamTec& bt = gEntDrawSett.getR().m_BamTec;
    const int boje[3] = {bt.m_Boja.m_nBoja1, bt.m_Boja.m_nBoja2, bt.m_Boja.m_nBoja3};
    // The entity's own colour, when set (0 or more), overrides all colours from the settings.
    auto boja = [&](int b)
    { wd->subEntityTraits().setColor((Adesk::UInt16)(GetSopstvenaBoja() >= 0 ? GetSopstvenaBoja() : b)); };
    ZaKonture(m_oblast.GetPovrsina2d(), m_prepreke,
              [&](const CPoliLinija2d& p, int vrsta, int)
              {
                  boja(boje[vrsta]);
                  CPoliLinija3d kontura(p, CToler::gDefltTol);
                  kontura.Transformisi(m_oblast.GetTransform());
                  CGeometrijaSipke(kontura).worldDraw(wd, 1);
              });
    const double u = MetaraPoJedinici();
    auto linija = [&](const CTacka2d& a, const CTacka2d& b)
    {
        const AcGePoint3d t[2] = {UProstor(a, m_oblast.GetTransform()), UProstor(b, m_oblast.GetTransform())};
        wd->geometry().polyline(2, t);
    };
    for (int d = 0; d < eppBrojPravaca; ++d)
    {
        ZaCrtanjePravca(
            *this, d, u,
            [&](const CDobijeneSipkePravca::SSipka& s, int b)
            {
                // Bars outside any carpet are left out of the drawing, whereas the dialog shows
                // them.
                if (b < 0) return;
                boja(bt.m_Boja.m_nBoja4);
                linija(s.pocetak, s.kraj);
            },
            [&](const CDuz2d& t, int)
            {
                boja(bt.m_Simbol.m_nBoja1);
                linija(t.GetTeme1(), t.GetTeme2());
            });
    }
    return true;
}

Acad::ErrorStatus COblastZaPravljenjeBamTecProstiraka::getStretchPoints(AcGePoint3dArray& points) const
{
    // Bar vertices (essTemenaSipaka) also go to the base class; only the strips have points of
    // their own.
    if (m_nStaSeRazvlaci != essVezneTrake) return AInstanca::getStretchPoints(points);
    ZaKrajeveVeznihTraka(*this, MetaraPoJedinici(),
                         [&](int, int, const CTacka2d& t)
                         { points.append(UProstor(t, m_oblast.GetTransform())); });
    return Acad::eOk;
}

Acad::ErrorStatus COblastZaPravljenjeBamTecProstiraka::moveStretchPointsAt(const AcDbIntArray& indices,
                                                                           const AcGeVector3d& offset)
{
    if (m_nStaSeRazvlaci != essVezneTrake) return AInstanca::moveStretchPointsAt(indices, offset);
    // One entry per grip point, in the order getStretchPoints gives them, so a point's index leads
    // to its direction and carpet.
    std::vector<std::pair<int, int>> vlasnici;
    ZaKrajeveVeznihTraka(*this, MetaraPoJedinici(),
                         [&](int d, int b, const CTacka2d&) {
                             vlasnici.push_back({d, b});
                         });
    std::vector<std::pair<int, int>> pomereni;
    for (int i = 0; i < indices.length(); ++i)
    {
        // All indices are checked before the first bar moves, so a refusal leaves nothing half
        // done.
        if (indices[i] < 0 || indices[i] >= (int)vlasnici.size()) return Acad::eInvalidIndex;
        pomereni.push_back(vlasnici[indices[i]]);
    }
    // A carpet is often held by several points. Points 0 and 1 are the ends of one strip and name
    // the same carpet; without removing repeats it would be shifted twice.
    std::sort(pomereni.begin(), pomereni.end());
    pomereni.erase(std::unique(pomereni.begin(), pomereni.end()), pomereni.end());
    if (pomereni.empty()) return Acad::eOk;
    // The offset laid into the area's plane.
    CTransform uRavan(m_oblast.GetTransform());
    if (!uRavan.InvertujTransformaciju()) return Acad::eInvalidInput;
    // The transform carries points, while the offset is a direction. Subtracting the image of the
    // origin cancels the translation: for an area placed at (100, 50, 0) the offset (3, 4, 0) goes
    // to (-97, -46), the origin to (-100, -50), and the difference is (3, 4). The part of the
    // offset normal to the plane is dropped.
    CTacka a(0, 0, 0), b(offset.x, offset.y, offset.z);
    a.Transformisi(uRavan);
    b.Transformisi(uRavan);
    const CVektor2d pomak(b.GetX() - a.GetX(), b.GetY() - a.GetY());
    for (const auto& [d, bamtec] : pomereni)
    {
        OCArray<CDobijeneSipkePravca::SSipka> sipke = m_sipke[d].DajSipke();
        const CArray<int, int>& indeksi = m_sipke[d].DajNizDobijenihBamTecov()[bamtec].DajNizIndeksovSipaka();
        for (int k = 0; k < indeksi.GetSize(); ++k)
            if (indeksi[k] < sipke.GetSize())
            {
                // Both ends take the same shift, so length and direction stay. The moved bars are
                // not cut again at the area or the obstacles.
                sipke[indeksi[k]].pocetak = sipke[indeksi[k]].pocetak + pomak;
                sipke[indeksi[k]].kraj = sipke[indeksi[k]].kraj + pomak;
            }
        // The carpets move with their bars: they stay formed.
        const int sracunati = m_sipke[d].DajSracunatiBamTeci();
        // The flag is read before the bars are replaced and set after, so it holds whatever
        // PostaviSipke does to it. Were it lost, ZaCrtanjePravca would treat the direction as
        // having no carpets.
        m_sipke[d].PostaviSipke(sipke);
        m_sipke[d].PostaviSracunatiBamTeci(sracunati);
    }
    return Acad::eOk;
}
