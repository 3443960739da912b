/*
 * Converts legacy polylines into bar geometry and builds series areas and series lines from them.
 * KonvertujGeometrijuSipke does the basic conversion by polyline type, CKonvertovanaGeometrija
 * holds its result, and the series builders start from that. A builder sets the path of the line,
 * then its height or area, and divides it into stretches afterwards, since the division applies to
 * a path that is already there. Failure is reported by false, and outputs may then be partly
 * filled, so they are to be used only after true.
 */
#include "s3convert/convert/KonvertorGeometrije.h"

#include "s3convert/DbSys/SegSer.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3d.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using s3poly::ClGePolyline3d;

CKonvertovanaGeometrija::CKonvertovanaGeometrija(const ClGePolyline3d& legacy) : m_legacy(legacy)
{
    // Converts from the held copy, so the legacy polyline and the geometry stay a matching pair
    // after the caller's polyline is gone.
    m_uspela = KonvertujGeometrijuSipke(m_legacy, m_geometrija);
}

int CKonvertovanaGeometrija::OdrediStranuSavijanja(int naPocetku, int tipKuke, int strana) const
{
    // The leading :: is needed: the member of the same name hides the free function in this scope.
    return ::OdrediStranuSavijanja(naPocetku, tipKuke, strana, m_legacy, m_geometrija);
}

int CKonvertovanaGeometrija::OdrediStranuKuke(int naPocetku, int tipKuke, int strana) const
{
    if (tipKuke == 0) return 0;
    const int s = OdrediStranuSavijanja(naPocetku, tipKuke, strana);
    return s == 1 || s == 2 ? s : 0;
}

namespace
{
bool KonvertujPoliLiniju(const ClGePolyline3d& legacy, CGeometrijaSipke& geometrija)
{
    const CToler& tol = CToler::gDefltTol;
    CPoliLinija3d p;
    const int n = legacy.GetSegmentCount();
    if (n <= 0) return false;
    for (int i = 0; i < n; ++i)
    {
        AcGePoint3d s, m, e;
        if (legacy.IsArcSegment(i))
        {
            if (!legacy.SGetAtArc(i, s, m, e)) return false;
            int err = 0;
            const CLuk luk(CTacka(s), CTacka(m), CTacka(e), err);
            // One segment that cannot be read, built or appended rejects the whole polyline;
            // nothing is skipped.
            if (err || !p.DodajSegment(luk, TPL_BILO_KOJI, 0, tol)) return false;
        }
        else
        {
            if (!legacy.SGetAt(i, s, e)) return false;
            const CDuz duz{CTacka(s), CTacka(e)};
            // A line shorter than the tolerance is also a failure, not a segment to leave out.
            if (duz.IsEmpty(tol) || !p.DodajSegment(duz, TPL_BILO_KOJI, 0, tol)) return false;
        }
    }
    // Written only once all segments are in p, so a failed polyline leaves geometrija as it was.
    geometrija.SetPoliLinija3d(p, tol);
    // A straight bar does not define a plane by its points, so the legacy normal is carried over;
    // a null one is not set.
    if (p.DaLiJeLinija(tol))
    {
        const CVektor normala(legacy.GetNormal());
        if (!normala.IsNull(tol)) geometrija.SetNormala(normala, tol);
    }
    return true;
}
} // namespace

bool KonvertujGeometrijuSipke(const ClGePolyline3d& legacy, CGeometrijaSipke& geometrija)
{
    switch (legacy.GetType())
    {
    case ClGePolyline3d::typeKrug:
    {
        AcGePoint3d centar, pocetak;
        double preklop = 0;
        AcGeVector3d normala;
        if (!legacy.GetCircleData(centar, pocetak, preklop, normala)) return false;
        // The circle's normal changes sign here, while the spiral's axis below keeps its own.
        // NapraviLinijuSerijeUPloci reverses the normal again when it makes a series circle from
        // this geometry.
        return geometrija.SetKrug(CTacka(centar), CTacka(pocetak), preklop, CVektor(-normala)) != 0;
    }
    case ClGePolyline3d::typeSpirala:
    {
        AcGePoint3d pocetak, kraj;
        double poluprecnik = 0, faza = 0;
        AcGeVector3d osa;
        if (!legacy.GetSpiralData(pocetak, kraj, poluprecnik, faza, osa)) return false;
        return geometrija.SetSpirala(CTacka(pocetak), CTacka(kraj), poluprecnik, faza, CVektor(osa)) != 0;
    }
    case ClGePolyline3d::typePoliLinija:
        return KonvertujPoliLiniju(legacy, geometrija);
    default:
        return false;
    }
}

std::unique_ptr<ASegment3d> NapraviLukIliDuz(const CTacka& a, const CTacka& b, const CTacka& c,
                                             const CToler& tol)
{
    // Coinciding ends give neither a line nor an unambiguous arc through three points.
    if (a.IsEqual(c, tol)) return nullptr;
    if (CTacka::Nekolinearne(a, b, c, tol))
    {
        int err = 0;
        auto luk = std::make_unique<CLuk>(a, b, c, err);
        if (err) return nullptr;
        return luk;
    }
    auto duz = std::make_unique<CDuz>(a, c);
    // For a = (0,0,0) and c = (10,0,0), b = (5,0,0) gives the line and b = (5,5,0) took the arc
    // branch above; b = (15,0,0) is collinear but outside the segment and gives null.
    if (!duz->PripadaTacka(b, tol)) return nullptr;
    return duz;
}

int OdrediStranuSavijanja(int naPocetku, int tipKuke, int strana, const ClGePolyline3d& legacy,
                          const CGeometrijaSipke& geometrija)
{
    const CToler& tol = CToler::gDefltTol;
    if (tipKuke == 0 || geometrija.GetTip() == tgsSpirala) return 0;

    // PoliLinearizuj changes the geometry, so it works on a copy of the caller's.
    CGeometrijaSipke kopija(geometrija);
    kopija.PoliLinearizuj();
    const CPoliLinija3d& p = kopija.GetPoliLinija3d();
    // Only a straight bar needs a normal from outside; for a bent one a zero vector is passed.
    const CVektor normalaSipke = p.DaLiJeLinija(tol) ? kopija.GetNormala() : CVektor(0, 0, 0);
    const CVektor B = CSavijanjePoliLinije3d::DajPravacSavijanja(p, normalaSipke, naPocetku != 0, true);

    AcGeVector3d L(0, 0, 0);
    if (legacy.GetSegmentCount() > 0)
    {
        ClGePolyline3d k(legacy);
        // The polyline is turned round for a hook at the end, so that segment 0 below is the
        // hooked one at either end. The turn also swaps the sides, hence the inverted strana.
        if (naPocetku == 0)
        {
            k.Reverse();
            strana = !strana;
        }
        // The frame and axes of the unreversed polyline are put back, so that N refers to the
        // legacy orientation and not to what the reversal made of it.
        k.SetLCS(legacy.GetLCS());
        AcGeVector3d x, y;
        legacy.GetAxes(&x, &y);
        k.SetAxes(x, y);
        const AcGeVector3d N = k.GetNormal();
        const double s = strana ? 1.0 : -1.0;
        AcGePoint3d p0, pm, p1;
        if (k.IsArcSegment(0))
        {
            if (k.SGetAtArc(0, p0, pm, p1))
            {
                int err = 0;
                const CLuk luk(CTacka(p0), CTacka(pm), CTacka(p1), err);
                if (!err)
                {
                    const AcGeVector3d a = luk.Normala(tol).GetAcGeVector();
                    // The arc's own normal may point along N or away from it; the sign makes up
                    // for that before strana is applied.
                    L = a.isEqualTo(N) ? s * a : -s * a;
                }
            }
        }
        else if (k.SGetAt(0, p0, p1))
        {
            // d points out of the bar at the hooked end. The two cross products leave the part of
            // N perpendicular to d: with N = (0,0,1), p0 = (0,0,0) and p1 = (10,0,0), d is
            // (-1,0,0), u is (0,-1,0) and their product is (0,0,1), so L is N or its opposite by
            // strana.
            const AcGeVector3d d = (p0 - p1).normal();
            const AcGeVector3d u = N.crossProduct(d).normal();
            L = s * d.crossProduct(u);
        }
    }
    // Compares the legacy direction with that of the new bar. If no legacy direction was found, L
    // is still zero and the answer is 1.
    return L.dotProduct(B.GetAcGeVector()) >= 0 ? 1 : 2;
}

bool KonvertujPodeluSegmenata(const std::vector<ClSegSer>& segmenti, CLinijaSerije& linija, bool obrnuto)
{
    const CToler& tol = CToler::gDefltTol;
    const int m = (int)segmenti.size();
    // Reads the stretches from either end, so that lengths and counts are reversed together.
    const auto segment = [&](int k) -> const ClSegSer& { return segmenti[obrnuto ? m - 1 - k : k]; };
    double suma = 0;
    for (const ClSegSer& s : segmenti)
        suma += s.m_dDuzina;
    // The sum is the divisor below, so an empty list or a total within the tolerance is refused
    // first.
    if (m == 0 || std::fabs(suma) <= tol.GetTackaToler()) return false;
    CArray<double, double> podela;
    double deo = 0;
    // Collects the inner division points as fractions of the whole, without the closing 1. Lengths
    // 2, 3 and 5 give 0.2 and 0.5, or 0.5 and 0.8 when reversed; a single stretch gives no points.
    for (int k = 0; k + 1 < m; ++k)
    {
        deo += segment(k).m_dDuzina / suma;
        podela.Add(deo);
    }
    linija.NapraviPodeluSegmenata(podela, tol);
    // The counts are assigned by index, so a line with another number of segments would put them
    // on the wrong stretches.
    if (linija.GetSegmenteLS().GetSize() != m) return false;
    for (int k = 0; k < m; ++k)
        linija.SetBrojKomadaNaSegmentu(k, segment(k).GetBroj());
    return true;
}

namespace
{
bool Dodaj(CPoliLinija3d& p, const ASegment3d* seg)
{
    const CToler& tol = CToler::gDefltTol;
    // Null is accepted, so that a result of NapraviLukIliDuz can be passed on unchecked.
    if (!seg) return false;
    if (seg->tip() == ASegment3d::SG_DUZ3D && static_cast<const CDuz*>(seg)->IsEmpty(tol)) return false;
    return p.DodajSegment(*seg, TPL_BILO_KOJI, 0, tol) != 0;
}

bool Dodaj(CPoliLinija3d& p, const CTacka& a, const CTacka& b)
{
    const CDuz d(a, b);
    return Dodaj(p, &d);
}

// The one crossing of the line with the segment.
bool JedanPresek(const CDuz& d, const ASegment3d& seg, CTacka& P)
{
    CTacka P2;
    double t1 = 0, u1 = 0, t2 = 0, u2 = 0;
    // Two crossings, as a line can have with an arc, are refused like none, because the point
    // would be ambiguous.
    return d.Presek(seg, P, t1, u1, P2, t2, u2, CToler::gDefltTol) == 1;
}
} // namespace

bool NapraviOblastSerije(const CDuz& prva, const CDuz& srednja, const CDuz& poslednja, COblastSerije& oblast,
                         int sopstveniOblik, const std::vector<CDuz>* sveLinije, int& priblizno)
{
    const CToler& tol = CToler::gDefltTol;
    priblizno = 0;
    const CTacka &F1 = prva.GetTeme1(), &F2 = prva.GetTeme2();
    const CTacka &M1 = srednja.GetTeme1(), &M2 = srednja.GetTeme2();
    const CTacka &L1 = poslednja.GetTeme1(), &L2 = poslednja.GetTeme2();
    CPoliLinija3d kontura, prava;
    // The contour runs L1-M1-F1, F1-F2, F2-M2-L2, L2-L1. The order matters: segments 0 and 2 are
    // the sides on which the bars end, and the check below fetches them by these indexes.
    const auto strana0 = NapraviLukIliDuz(L1, M1, F1, tol);
    const auto strana2 = NapraviLukIliDuz(F2, M2, L2, tol);
    if (!Dodaj(kontura, strana0.get()) || !Dodaj(kontura, F1, F2) || !Dodaj(kontura, strana2.get()) ||
        !Dodaj(kontura, L2, L1))
        return false;
    if (!Dodaj(prava, L1, F1) || !Dodaj(prava, F1, F2) || !Dodaj(prava, F2, L2) || !Dodaj(prava, L2, L1))
        return false;
    // The straight contour is used only when the area refuses the curved one; a curved side that
    // could not be built has already ended the call.
    if (!oblast.Init(kontura, 0, tol))
    {
        if (!oblast.Init(prava, 0, tol)) return false;
        // Keeps the contour equal to what the area took, so that the bars are tested against its
        // real sides.
        kontura = prava;
    }
    if (sopstveniOblik || !sveLinije) return true;

    ASegment3d* s0 = nullptr;
    ASegment3d* s2 = nullptr;
    kontura.GetSegment(0, s0);
    kontura.GetSegment(2, s2);
    // Takes ownership of the segments handed out as raw pointers, so they are freed on whichever
    // return follows.
    const std::unique_ptr<ASegment3d> seg0(s0), seg2(s2);
    if (!seg0 || !seg2) return false;
    double najveci = 0;
    bool sveStaju = true;
    for (const CDuz& d : *sveLinije)
    {
        const CTacka &S = d.GetTeme1(), &E = d.GetTeme2();
        // A bar may run from side 0 to side 2 or the other way; one that already ends on both is
        // exact and adds no deviation.
        if ((seg0->PripadaTacka(S, tol) && seg2->PripadaTacka(E, tol)) ||
            (seg0->PripadaTacka(E, tol) && seg2->PripadaTacka(S, tol)))
            continue;
        const CVektor v(S, E);
        CTacka P0, P2;
        bool staje = false;
        // A bar of no length has no direction to extend and would be the divisor below, so it does
        // not fit.
        if (!v.IsNull(tol))
        {
            // Both ends move out by five lengths: a bar from x = 0 to x = 2 is tested from -10 to
            // 12.
            const CDuz produzena(S - v * 5, E + v * 5);
            if (JedanPresek(produzena, *seg0, P0) && JedanPresek(produzena, *seg2, P2))
            {
                const double l = d.Duzina();
                // The difference is relative to the bar's own length: a bar of 2 between sides 3
                // apart gives |2 - 3| / 2 = 0.5, which fits and marks the area as approximate.
                const double odnos = std::fabs(l - CVektor(P0, P2).Duzina()) / l;
                staje = odnos <= 5;
                if (staje) najveci = std::max(najveci, odnos);
            }
        }
        // The loop goes on after a misfit, so priblizno reflects all fitting bars even when the
        // result is false.
        sveStaju = sveStaju && staje;
    }
    priblizno = najveci > 0 ? 1 : 0;
    return sveStaju;
}

namespace
{
// The series polyline converted, when it is a polyline of four segments.
bool CetiriSegmenta(const ClGePolyline3d& poli, CPoliLinija3d& p)
{
    const CKonvertovanaGeometrija g(poli);
    if (!g.Uspela() || g.GetGeometrija().GetTip() != tgsPoli) return false;
    p = g.GetGeometrija().GetPoliLinija3d();
    return p.BrojSegmenata() == 4;
}

// Holds one segment by value in either form; tip tells which of duz and luk was filled. Pravac
// runs from the first end to the second, which for an arc is its chord.
struct SSegment
{
    ASegment3d::tip_seg3d tip = ASegment3d::SG_DUZ3D;
    CDuz duz;
    CLuk luk;

    bool Luk() const { return tip == ASegment3d::SG_LUK3D; }
    const ASegment3d& Segment() const { return Luk() ? static_cast<const ASegment3d&>(luk) : duz; }
    CVektor Pravac() const { return CVektor(Segment().GetTeme1(), Segment().GetTeme2()); }
};

SSegment Segment(const CPoliLinija3d& p, int k)
{
    SSegment s;
    s.tip = p.GetSegment(k, s.duz, s.luk, CToler::gDefltTol);
    return s;
}

// The series' first segment on the line: a line in the plane of the normal, an arc as itself or,
// with the full circle, as its circle.
bool PrviSegment(CLinijaSerije& linija, const SSegment& s, int punKrug, const CVektor& normala)
{
    const CToler& tol = CToler::gDefltTol;
    if (!s.Luk()) return linija.SetDuz(s.duz, normala, tol) != 0;
    if (punKrug)
        return linija.SetKrug(s.luk.GetCentar(), s.luk.GetTeme1(), s.luk.Normala(tol) * -1.0, tol) != 0;
    return linija.SetLuk(s.luk, tol) != 0;
}

// Segment 1 straight and the first segment set in the plane of segments 0 and 1.
bool PrviSegmentURavni(const CPoliLinija3d& p, int punKrug, CLinijaSerije& linija)
{
    const CToler& tol = CToler::gDefltTol;
    const SSegment s0 = Segment(p, 0), s1 = Segment(p, 1);
    if (s1.tip != ASegment3d::SG_DUZ3D) return false;
    // The vector product of the two directions is the plane's normal; for an arc path the chord
    // stands in. Parallel segments give a null product and define no plane.
    CVektor n = s0.Pravac() * s1.Pravac();
    if (n.IsNull(tol)) return false;
    n.Normalizuj(tol);
    return PrviSegment(linija, s0, punKrug, n);
}

// Segment 3 straight and the height through the end of segment 1; the height follows the point
// unless both paths are arcs and the segments across are not parallel.
bool VisinaKrozTacku(const CPoliLinija3d& p, CLinijaSerije& linija)
{
    const CToler& tol = CToler::gDefltTol;
    const SSegment s0 = Segment(p, 0), s1 = Segment(p, 1), s2 = Segment(p, 2), s3 = Segment(p, 3);
    if (s3.tip != ASegment3d::SG_DUZ3D) return false;
    const bool kolinearne = s3.Pravac().Kolinearan(s1.Pravac(), tol);
    const int poTacki = !(s0.Luk() && s2.Luk() && !kolinearne);
    // Uses segment 1 as a line without testing its type, so this must follow PrviSegmentURavni,
    // which has refused an arc there.
    return linija.OdrediVisinuPrekoTacke(s1.duz.GetTeme2(), tol, poTacki) != 0;
}
} // namespace

bool NapraviLinijuSerijeUzengija(const ClGePolyline3d& poli, int punKrug,
                                 const std::vector<ClSegSer>& segmenti, const CTacka& tacka,
                                 COblastSerije& oblast, CLinijaSerije& linija)
{
    const CToler& tol = CToler::gDefltTol;
    CPoliLinija3d p;
    if (!CetiriSegmenta(poli, p) || !oblast.Init(p, 0, tol)) return false;
    // The path has to be set before the height, which is measured from it to the point.
    if (!PrviSegmentURavni(p, punKrug, linija) || !VisinaKrozTacku(p, linija)) return false;
    if (!KonvertujPodeluSegmenata(segmenti, linija, false)) return false;
    linija.SetRefTackuKotneLinije(tacka, 0, tol);
    return true;
}

bool NapraviLinijuIzOblastiUzengija(const ClGePolyline3d& poli, const std::vector<ClSegSer>& segmenti,
                                    const CTacka& tacka, COblastSerije& oblast, CLinijaSerije& linija)
{
    const CToler& tol = CToler::gDefltTol;
    CPoliLinija3d p;
    if (!CetiriSegmenta(poli, p) || !oblast.Init(p, 0, tol)) return false;
    // The area gets the dimension point before it makes the line, and the line gets it again after
    // its division.
    oblast.SetRefTackuKotneLinije(tacka, 0, tol);
    if (!oblast.NapraviLinijuSerije(linija, -1, tol, 0)) return false;
    // The area's line runs against the order of the stretches here, unlike the line built directly
    // from segment 0, so they are read from the last.
    if (!KonvertujPodeluSegmenata(segmenti, linija, true)) return false;
    linija.SetRefTackuKotneLinije(tacka, 0, tol);
    return true;
}

bool NapraviLinijuSerijeTackica(int dvaReda, const ClGePolyline3d& poli, int punKrug,
                                const std::vector<ClSegSer>& segmenti, const CTacka& tacka,
                                CLinijaSerije& linija)
{
    const CToler& tol = CToler::gDefltTol;
    CPoliLinija3d p;
    if (!CetiriSegmenta(poli, p) || !PrviSegmentURavni(p, punKrug, linija)) return false;
    if (dvaReda)
    {
        if (!VisinaKrozTacku(p, linija)) return false;
    }
    else
    {
        linija.SetDuzinaVisine(0, eKonstSerijaUPoprecnomPreseku, tol);
        // Only an open arc is made radial here; a straight path or a full circle keeps the state
        // it has.
        if (Segment(p, 0).Luk() && !punKrug) linija.SetRadijalno(1, 0, tol, 0);
    }
    if (!KonvertujPodeluSegmenata(segmenti, linija, false)) return false;
    linija.SetRefTackuKotneLinije(tacka, 0, tol);
    return true;
}

double RadijalniUgao(double ugao)
{
    const double pi = std::numbers::pi;
    // The difference is wrapped to at most pi either way, so angles a full turn apart compare as
    // equal. For -1.5 the distance to 3 pi / 2 is about 0.07 and to pi / 2 about 3.07, so the
    // answer is 3 pi / 2; a plain subtraction would give 6.21 for the first and choose the other.
    const auto razlika = [](double a, double b)
    { return std::fabs(std::remainder(a - b, 2 * std::numbers::pi)); };
    return razlika(ugao, 3 * pi / 2) < razlika(ugao, pi / 2) ? 3 * pi / 2 : pi / 2;
}

namespace
{
// The polyline of a converted legacy polyline with its arcs kept as arcs or made chords.
bool PoliLinija(const ClGePolyline3d& legacy, CPoliLinija3d& p, CGeometrijaSipke* geometrija = nullptr)
{
    CKonvertovanaGeometrija g(legacy);
    if (!g.Uspela()) return false;
    // Brings circles and spirals into polyline form too, so callers can work with any bar type.
    // The optional geometry is handed out in this same form.
    g.GetGeometrija().PoliLinearizuj();
    p = g.GetGeometrija().GetPoliLinija3d();
    if (geometrija) *geometrija = g.GetGeometrija();
    return true;
}
} // namespace

bool NapraviLinijuSerijeUPloci(const ClGePolyline3d& raspodela, int punKrug, int radijalno, double ugaoSipke,
                               const ClGePolyline3d& reprezent, const CDuz& linijaReprezenta,
                               const std::vector<ClSegSer>& segmenti, CLinijaSerije& linija)
{
    const CToler& tol = CToler::gDefltTol;
    const CKonvertovanaGeometrija g(raspodela);
    if (!g.Uspela()) return false;
    const CGeometrijaSipke& geo = g.GetGeometrija();
    if (geo.GetTip() == tgsKrug)
    {
        if (!linija.SetKrug(geo.GetCentarKruga(), geo.GetTackaNaKrugu(), geo.GetNormalaKruga() * -1.0, tol))
            return false;
    }
    else if (geo.GetTip() == tgsSpirala)
        return false;
    else
    {
        const CPoliLinija3d& p = geo.GetPoliLinija3d();
        if (p.BrojSegmenata() != 1) return false;
        const SSegment s = Segment(p, 0);
        if (s.Luk())
        {
            // The empty normal is harmless, since PrviSegment uses it only for a straight segment.
            if (!PrviSegment(linija, s, punKrug, CVektor())) return false;
        }
        else
        {
            CVektor e = s.Pravac();
            if (e.IsNull(tol)) return false;
            e.Normalizuj(tol);
            CVektor r(linijaReprezenta.GetTeme1(), linijaReprezenta.GetTeme2());
            if (!r.IsNull(tol)) r.Normalizuj(tol);
            // The line's plane is spanned by the representative bar and the distribution
            // direction. A missing representative line or one parallel to the distribution gives a
            // null normal and leads to the substitute below.
            CVektor n = r * e;
            if (!n.IsNull(tol)) n.Normalizuj(tol);
            if (n.IsNull(tol))
            {
                const CVektor z(0, 0, 1);
                // The substitute is the part of z perpendicular to e: e = (1,0,0) gives (0,0,1). A
                // line along z has no such part and takes the y axis.
                n = e.Kolinearan(z, tol) ? CVektor(0, 1, 0) : (e * z) * e;
                n.Normalizuj(tol);
            }
            if (!linija.SetDuz(s.duz, n, tol)) return false;
        }
    }
    if (!KonvertujPodeluSegmenata(segmenti, linija, false)) return false;
    if (radijalno)
    {
        // The radial state is changed only where the line allows both states and is no full
        // circle; the angle is set to one of the two radial values in either case.
        if (!punKrug && linija.MozeImatiObaStanjaRadijalnosti(tol)) linija.SetRadijalno(radijalno, 0, tol, 0);
        linija.SetUgao(RadijalniUgao(ugaoSipke), 0, tol, 1);
    }

    CPoliLinija3d sipka;
    CGeometrijaSipke bar;
    if (!PoliLinija(reprezent, sipka, &bar)) return false;
    CTransform polozaj;
    bar.GetTransformacijuUkanonskiPolozaj(polozaj, tol);
    // The transformation leads from the bar's place to its canonical position; inverted, it
    // describes where the bar lies, as the crossing test below takes it.
    polozaj.InvertujTransformaciju();
    double ugao = 0, p = 0, tLS = 0, tSipka = 0;
    CDuz linijaSipke;
    int poX = 0, ogledalo = 0;
    if (!linija.ProveriPresekSaSipkom_NadjiUgao(sipka, polozaj, -1, ugao, p, linijaSipke, tLS, tSipka, poX,
                                                ogledalo, tol))
        return false;
    // The state of the line decides, not the argument: a radial line keeps the angle set above,
    // any other takes the one found at the crossing.
    if (!linija.GetRadijalno()) linija.SetUgao(ugao, 0, tol, 0);
    linija.SetParamPresekaLS(tLS);
    // The bar meets the line at the same relative place at the middle, the start and the end of
    // the series.
    linija.SetParamPresekaSipkeSred(tSipka);
    linija.SetParamPresekaSipkePoc(tSipka);
    linija.SetParamPresekaSipkeKraj(tSipka);
    return true;
}

bool NapraviLinijuSerijeUOblasti(const COblastSerije& oblast, const ClGePolyline3d& raspodela,
                                 const ClGePolyline3d& reprezent, const CDuz& linijaReprezenta,
                                 const std::vector<ClSegSer>& segmenti, CLinijaSerije& linija)
{
    const CToler& tol = CToler::gDefltTol;
    CPoliLinija3d P, B;
    if (!PoliLinija(raspodela, P) || !PoliLinija(reprezent, B)) return false;
    OCArray<CTacka> preseci;
    double p = 0, q = 0, ugao = 0;
    bool nadjen = false;
    if (P.PresecaDuz(linijaReprezenta, &preseci, tol) && preseci.GetSize() > 0)
    {
        const CTacka X = preseci[0];
        p = P.GetParam(X, -1, tol);
        q = B.GetParam(X, -1, tol);
        CVektor t, r(linijaReprezenta.GetTeme1(), linijaReprezenta.GetTeme2());
        // The radial state is read before the area builds the line, so the caller must have set it
        // on linija beforehand.
        if (!linija.GetRadijalno() && P.TangentaUTacki(X, t, tol) && !r.IsNull(tol))
        {
            t.Normalizuj(tol);
            r.Normalizuj(tol);
            const CVektor normala = t * r;
            // The angle is taken about the normal of the two directions. Parallel ones have no
            // normal, so the sign of their scalar product chooses 0 for the same sense and pi for
            // the opposite.
            ugao = !normala.IsNull(tol)                   ? CVektor::UgaoRef(r, t, normala)
                   : CVektor::SkalarniProizvod(t, r) >= 0 ? 0
                                                          : std::numbers::pi;
            nadjen = true;
        }
        if (p >= 0 && p <= 1) linija.SetParamPresekaLS(p);
    }
    else
        linija.SetParamPresekaLS(0);
    // Without a crossing q is still 0, so the bar's parameters become 0; a q outside the range
    // leaves them as they were.
    if (q >= 0 && q <= 1)
    {
        linija.SetParamPresekaSipkeSred(q);
        linija.SetParamPresekaSipkePoc(q);
        linija.SetParamPresekaSipkeKraj(q);
    }
    if (nadjen) linija.SetUgao(ugao, 0, tol, 1);
    if (!oblast.NapraviLinijuSerije(linija, p, tol, 0)) return false;
    if (!linija.GetRadijalno())
    {
        // The angle is read back, because the line made by the area need not carry the one set
        // above.
        const double a = linija.GetUgao();
        const auto tacka = [](double u) { return CTacka(std::cos(u), std::sin(u), 0); };
        const CTacka nadjena = tacka(ugao);
        // Comparing points on the unit circle avoids trouble at the full turn. With a = 0.1 and a
        // crossing angle of 3.2, a + pi = 3.24 lies close and a almost opposite, so the line is
        // turned. The tolerance keeps a when both are equally near.
        if (CVektor(tacka(a + std::numbers::pi), nadjena).Duzina() <
            CVektor(tacka(a), nadjena).Duzina() - tol.GetTackaToler())
            linija.SetUgao(a + std::numbers::pi, 0, tol, 1);
    }
    return KonvertujPodeluSegmenata(segmenti, linija, false);
}
