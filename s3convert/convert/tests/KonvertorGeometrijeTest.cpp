#include "s3convert/convert/KonvertorGeometrije.h"
#include "s3convert/DbSys/SegSer.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "geometryzvx/primitives/ASegment3d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using s3poly::ClGePolyline3d;

namespace
{
ClGePolyline3d Linija(AcGePoint3d a, AcGePoint3d b)
{
    ClGePolyline3d p;
    p.AppendPoint(a);
    p.AppendPoint(b);
    return p;
}
} // namespace

TEST(KonvertorGeometrijeTest, BarGeometryByLegacyType)
{
    // One straight segment: the bar takes the legacy normal (x by y of the reference directions).
    ClGePolyline3d duz = Linija(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
    ASSERT_EQ(1, duz.SetAxes(AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1)));
    CKonvertovanaGeometrija g(duz);
    ASSERT_TRUE(g.Uspela());
    EXPECT_EQ(tgsPoli, g.GetGeometrija().GetTip());
    EXPECT_EQ(1, g.GetGeometrija().GetPoliLinija3d().BrojSegmenata());
    EXPECT_TRUE(g.GetGeometrija().GetNormala().IsEqual(CVektor(0, -1, 0), CToler::gDefltTol));

    // Two segments with an arc convert in order.
    ClGePolyline3d luk = Linija(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    ASSERT_EQ(1, luk.AppendSegment(
                     AcGeCircArc3d(AcGePoint3d(10, 0, 0), AcGePoint3d(15, 5, 0), AcGePoint3d(20, 0, 0))));
    CKonvertovanaGeometrija g2(luk);
    ASSERT_TRUE(g2.Uspela());
    EXPECT_EQ(2, g2.GetGeometrija().GetPoliLinija3d().BrojSegmenata());

    // An empty polyline and a zero-length straight segment fail.
    EXPECT_FALSE(CKonvertovanaGeometrija(ClGePolyline3d()).Uspela());
    ClGePolyline3d nula = Linija(AcGePoint3d(0, 0, 0), AcGePoint3d(1e-9, 0, 0));
    CGeometrijaSipke izlaz;
    EXPECT_FALSE(KonvertujGeometrijuSipke(nula, izlaz));
}

TEST(KonvertorGeometrijeTest, ArcOrLineThroughThreePoints)
{
    const CToler& tol = CToler::gDefltTol;
    const CTacka a(0, 0, 0), c(10, 0, 0);
    EXPECT_EQ(nullptr, NapraviLukIliDuz(a, CTacka(5, 5, 0), a, tol));
    auto luk = NapraviLukIliDuz(a, CTacka(5, 5, 0), c, tol);
    ASSERT_NE(nullptr, luk);
    EXPECT_EQ(ASegment3d::SG_LUK3D, luk->tip());
    auto duz = NapraviLukIliDuz(a, CTacka(4, 0, 0), c, tol);
    ASSERT_NE(nullptr, duz);
    EXPECT_EQ(ASegment3d::SG_DUZ3D, duz->tip());
    EXPECT_EQ(nullptr, NapraviLukIliDuz(a, CTacka(14, 0, 0), c, tol));
}

TEST(KonvertorGeometrijeTest, HookSideOnTheNewBar)
{
    ClGePolyline3d duz = Linija(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
    CKonvertovanaGeometrija g(duz);
    ASSERT_TRUE(g.Uspela());
    EXPECT_EQ(0, g.OdrediStranuSavijanja(1, 0, 1));
    // The side flag chooses between the two sides at either end, and the end inverts it.
    const int poc1 = g.OdrediStranuSavijanja(1, 1, 1), poc0 = g.OdrediStranuSavijanja(1, 1, 0);
    EXPECT_NE(poc1, poc0);
    EXPECT_TRUE((poc1 == 1 || poc1 == 2) && (poc0 == 1 || poc0 == 2));
    const int kraj1 = g.OdrediStranuSavijanja(0, 1, 1), kraj0 = g.OdrediStranuSavijanja(0, 1, 0);
    EXPECT_NE(kraj1, kraj0);
    // The holder's reversed copy leaves its own polyline as it was.
    AcGePoint3d p;
    ASSERT_EQ(1, g.GetLegacy().PGetAt(0, p));
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_EQ(0, g.OdrediStranuKuke(0, 0, 1));
}

// Stretches 1, 2, 1 long cut the line at a quarter and three quarters; reversed, the counts run
// from the last stretch. A zero total length is refused.
TEST(KonvertorGeometrijeTest, SeriesLineDivisionOfTheStretches)
{
    const CToler& tol = CToler::gDefltTol;
    std::vector<ClSegSer> segmenti(3);
    const double duzine[] = {1, 2, 1};
    const int brojevi[] = {2, 3, 5};
    for (int i = 0; i < 3; ++i)
    {
        segmenti[i].m_dDuzina = duzine[i];
        segmenti[i].m_nBroj = brojevi[i];
    }
    for (bool obrnuto : {false, true})
    {
        CLinijaSerije linija;
        ASSERT_EQ(1, linija.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(400, 0, 0)), CVektor(0, 1, 0), tol));
        ASSERT_TRUE(KonvertujPodeluSegmenata(segmenti, linija, obrnuto));
        const auto& ls = linija.GetSegmenteLS();
        ASSERT_EQ(3, ls.GetSize());
        EXPECT_NEAR(0.25, ls[1].GetPocParam(), 1e-9);
        EXPECT_NEAR(0.75, ls[2].GetPocParam(), 1e-9);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(brojevi[obrnuto ? 2 - k : k], ls[k].GetBrojKomada()) << obrnuto << " " << k;
    }
    std::vector<ClSegSer> nula(2);
    for (ClSegSer& s : nula)
        s.m_dDuzina = 0;
    CLinijaSerije linija;
    ASSERT_EQ(1, linija.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(400, 0, 0)), CVektor(0, 1, 0), tol));
    EXPECT_FALSE(KonvertujPodeluSegmenata(nula, linija, false));
}

// Bars across a 10 × 10 band: one that spans it fits exactly, one half as long (ratio 1) fits
// approximately, one of 10/7 (ratio 6) and an empty one do not; the own shape skips the check.
TEST(KonvertorGeometrijeTest, SeriesAreaOfTheBarLines)
{
    const CDuz F(CTacka(0, 0, 0), CTacka(0, 10, 0)), M(CTacka(5, 0, 0), CTacka(5, 10, 0)),
        L(CTacka(10, 0, 0), CTacka(10, 10, 0));
    const auto bar = [](double l) { return CDuz(CTacka(3, 5 - l / 2, 0), CTacka(3, 5 + l / 2, 0)); };
    const struct
    {
        double l;
        bool staje;
        int priblizno;
    } redovi[] = {{10, true, 0}, {5, true, 1}, {10.0 / 7, false, 0}, {0, false, 0}};
    for (const auto& r : redovi)
    {
        COblastSerije oblast;
        int priblizno = -1;
        const std::vector<CDuz> linije{F, bar(r.l), L};
        EXPECT_EQ(r.staje, NapraviOblastSerije(F, M, L, oblast, 0, &linije, priblizno)) << r.l;
        if (r.staje)
        {
            EXPECT_EQ(r.priblizno, priblizno) << r.l;
        }
        EXPECT_TRUE(NapraviOblastSerije(F, M, L, oblast, 1, &linije, priblizno)) << r.l;
        EXPECT_EQ(0, priblizno);
    }
    // Bar lines through one point make no area.
    COblastSerije oblast;
    int priblizno = 0;
    EXPECT_FALSE(NapraviOblastSerije(F, F, F, oblast, 1, nullptr, priblizno));
}

// A closed legacy circle keeps its centre and seam, laps by 0 and turns the other way; a spiral
// passes through as it is.
TEST(KonvertorGeometrijeTest, CircleAndSpiral)
{
    const CToler& tol = CToler::gDefltTol;
    ClGePolyline3d krug;
    ASSERT_EQ(1, krug.MakeCircle(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 0), 0, AcGeVector3d(0, 0, 1)));
    const CKonvertovanaGeometrija k(krug);
    ASSERT_TRUE(k.Uspela());
    ASSERT_EQ(tgsKrug, k.GetGeometrija().GetTip());
    CTacka centar, naKrugu;
    double preklop = -1;
    CVektor normala;
    k.GetGeometrija().GetKrug(centar, naKrugu, preklop, normala);
    EXPECT_TRUE(centar.IsEqual(CTacka(0, 0, 0), tol));
    EXPECT_TRUE(naKrugu.IsEqual(CTacka(20, 0, 0), tol));
    EXPECT_NEAR(0, preklop, 1e-9);
    EXPECT_TRUE(normala.IsEqual(CVektor(0, 0, -1), tol));

    ClGePolyline3d spirala;
    ASSERT_EQ(
        1, spirala.MakeSpiral(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), 10, 20, AcGeVector3d(0, 0, 1)));
    const CKonvertovanaGeometrija s(spirala);
    ASSERT_TRUE(s.Uspela());
    ASSERT_EQ(tgsSpirala, s.GetGeometrija().GetTip());
    CTacka pocetak, kraj;
    double r = 0, faza = 0;
    s.GetGeometrija().GetSpirala(pocetak, kraj, r, faza, normala);
    EXPECT_TRUE(kraj.IsEqual(CTacka(100, 0, 0), tol));
    EXPECT_NEAR(10, r, 1e-9);
    EXPECT_NEAR(20, faza, 1e-9);
    // No hook side on a spiral.
    EXPECT_EQ(0, s.OdrediStranuSavijanja(1, 1, 1));
}

namespace
{
// The legacy polyline through the points, an arc where a middle point is given.
ClGePolyline3d Poligon(std::initializer_list<std::pair<AcGePoint3d, const AcGePoint3d*>> temena)
{
    ClGePolyline3d p;
    const AcGePoint3d* prethodna = nullptr;
    for (const auto& [t, sredina] : temena)
    {
        if (prethodna && sredina)
            p.AppendSegment(AcGeCircArc3d(*prethodna, *sredina, t));
        else if (prethodna)
            p.AppendSegment(AcGeLineSeg3d(*prethodna, t));
        prethodna = &t;
    }
    return p;
}
} // namespace

// The stirrup and dot series' builders over their four-segment polylines: the line along segment
// 0 with the stretches' division and counts, the height across to segment 1's end (none in one
// row of dots, radial along an arc there); five segments, a curved segment 1 or a curved
// segment 3 (where a height is taken) fail.
TEST(KonvertorGeometrijeTest, StirrupAndDotSeriesLines)
{
    const AcGePoint3d ispod(50, -10, 0), desno(110, 15, 0), levo(-10, 15, 0);
    const ClGePolyline3d pravougaonik = Poligon({{{0, 0, 0}, nullptr},
                                                 {{100, 0, 0}, nullptr},
                                                 {{100, 30, 0}, nullptr},
                                                 {{0, 30, 0}, nullptr},
                                                 {{0, 0, 0}, nullptr}});
    const ClGePolyline3d lukDole = Poligon({{{0, 0, 0}, nullptr},
                                            {{100, 0, 0}, &ispod},
                                            {{100, 30, 0}, nullptr},
                                            {{0, 30, 0}, nullptr},
                                            {{0, 0, 0}, nullptr}});
    const ClGePolyline3d petSegmenata = Poligon({{{0, 0, 0}, nullptr},
                                                 {{100, 0, 0}, nullptr},
                                                 {{100, 30, 0}, nullptr},
                                                 {{50, 40, 0}, nullptr},
                                                 {{0, 30, 0}, nullptr},
                                                 {{0, 0, 0}, nullptr}});
    const ClGePolyline3d lukDesno = Poligon({{{0, 0, 0}, nullptr},
                                             {{100, 0, 0}, nullptr},
                                             {{100, 30, 0}, &desno},
                                             {{0, 30, 0}, nullptr},
                                             {{0, 0, 0}, nullptr}});
    const ClGePolyline3d lukLevo = Poligon({{{0, 0, 0}, nullptr},
                                            {{100, 0, 0}, nullptr},
                                            {{100, 30, 0}, nullptr},
                                            {{0, 30, 0}, nullptr},
                                            {{0, 0, 0}, &levo}});
    std::vector<ClSegSer> segmenti(2);
    segmenti[0].m_dDuzina = 25, segmenti[0].m_nBroj = 3;
    segmenti[1].m_dDuzina = 75, segmenti[1].m_nBroj = 6;
    const CTacka kota(50, -20, 0);
    enum
    {
        uzengije,
        izOblasti,
        tackiceDvaReda,
        tackiceJedanRed
    };
    const struct
    {
        const char* naziv;
        int vrsta;
        const ClGePolyline3d* poli;
        bool uspeh;
        double visina;
        int radijalno;
    } slucajevi[] = {
        {"stirrups", uzengije, &pravougaonik, true, 30, 0},
        // The area gives the line its geometry and division, no height.
        {"stirrups from the area", izOblasti, &pravougaonik, true, 0, 0},
        {"dots in two rows", tackiceDvaReda, &pravougaonik, true, 30, 0},
        {"dots in one row", tackiceJedanRed, &pravougaonik, true, 0, 0},
        {"dots in one row along an arc", tackiceJedanRed, &lukDole, true, 0, 1},
        {"stirrups of five segments", uzengije, &petSegmenata, false, 0, 0},
        {"stirrups from an area of five segments", izOblasti, &petSegmenata, false, 0, 0},
        {"dots of five segments", tackiceJedanRed, &petSegmenata, false, 0, 0},
        {"stirrups with a curved segment 1", uzengije, &lukDesno, false, 0, 0},
        {"dots with a curved segment 1", tackiceJedanRed, &lukDesno, false, 0, 0},
        {"stirrups with a curved segment 3", uzengije, &lukLevo, false, 0, 0},
        {"dots in two rows with a curved segment 3", tackiceDvaReda, &lukLevo, false, 0, 0},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.naziv);
        COblastSerije oblast;
        CLinijaSerije linija;
        bool uspeh = false;
        switch (c.vrsta)
        {
        case uzengije:
            uspeh = NapraviLinijuSerijeUzengija(*c.poli, 0, segmenti, kota, oblast, linija);
            break;
        case izOblasti:
            uspeh = NapraviLinijuIzOblastiUzengija(*c.poli, segmenti, kota, oblast, linija);
            break;
        default:
            uspeh = NapraviLinijuSerijeTackica(c.vrsta == tackiceDvaReda, *c.poli, 0, segmenti, kota, linija);
        }
        ASSERT_EQ(c.uspeh, uspeh);
        if (!uspeh) continue;
        const auto& ls = linija.GetSegmenteLS();
        ASSERT_EQ(2, ls.GetSize());
        // From the area the stretches run from the last one.
        const bool obrnuto = c.vrsta == izOblasti;
        EXPECT_EQ(obrnuto ? 6 : 3, ls[0].GetBrojKomada());
        EXPECT_EQ(obrnuto ? 3 : 6, ls[1].GetBrojKomada());
        EXPECT_NEAR(obrnuto ? 0.75 : 0.25, ls[1].GetPocParam(), 1e-9);
        EXPECT_NEAR(c.visina, std::fabs(linija.GetDuzinaVisine()), 1e-6);
        EXPECT_EQ(c.radijalno, linija.GetRadijalno());
    }
}

// The radial bar angle: the nearer of pi / 2 and 3 pi / 2, pi / 2 on a tie.
TEST(KonvertorGeometrijeTest, RadialBarAngle)
{
    const double pi = std::numbers::pi;
    const struct
    {
        double legacy, ugao;
    } slucajevi[] = {
        {1.0, pi / 2}, {3.0, pi / 2}, {4.0, 3 * pi / 2},  {pi / 2, pi / 2},  {3 * pi / 2, 3 * pi / 2},
        {0, pi / 2},   {pi, pi / 2},  {-1.0, 3 * pi / 2}, {5.5, 3 * pi / 2}, {2 * pi + 1.0, pi / 2},
    };
    for (const auto& c : slucajevi)
        EXPECT_DOUBLE_EQ(c.ugao, RadijalniUgao(c.legacy)) << c.legacy;
}

// The slab series' line along a straight or curved distribution polyline: the stretches'
// division, where the representative bar crosses it, the radial angle along an arc; a spiral,
// two segments or a bar that misses the line fail.
TEST(KonvertorGeometrijeTest, SlabSeriesLine)
{
    const double pi = std::numbers::pi, r2 = std::sqrt(2.0);
    std::vector<ClSegSer> segmenti(2);
    segmenti[0].m_dDuzina = 1, segmenti[0].m_nBroj = 3;
    segmenti[1].m_dDuzina = 3, segmenti[1].m_nBroj = 7;
    const ClGePolyline3d prava = Linija({0, 0, 0}, {400, 0, 0});
    const ClGePolyline3d preko = Linija({100, -50, 0}, {100, 50, 0});
    const CDuz linijaPreko(CTacka(100, -50, 0), CTacka(100, 50, 0));
    ClGePolyline3d luk;
    luk.AppendSegment(
        AcGeCircArc3d(AcGePoint3d(100, 0, 0), AcGePoint3d(50 * r2, 50 * r2, 0), AcGePoint3d(0, 100, 0)));
    const ClGePolyline3d radijalna = Linija({60, 20, 0}, {160, 20, 0});
    const CDuz linijaRadijalna(CTacka(60, 20, 0), CTacka(160, 20, 0));
    ClGePolyline3d spirala;
    spirala.MakeSpiral(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), 10, 10, AcGeVector3d(0, 0, 1));
    ClGePolyline3d dva = prava;
    dva.AppendPoint(AcGePoint3d(400, 100, 0));
    const ClGePolyline3d daleko = Linija({500, -50, 0}, {500, 50, 0});
    const CDuz linijaDaleko(CTacka(500, -50, 0), CTacka(500, 50, 0));
    const struct
    {
        const char* naziv;
        const ClGePolyline3d* raspodela;
        int radijalno;
        double ugaoSipke;
        const ClGePolyline3d* sipka;
        const CDuz* linijaSipke;
        bool uspeh;
        double ugao; // checked when radial
    } slucajevi[] = {
        {"straight", &prava, 0, 0, &preko, &linijaPreko, true, 0},
        {"radial, 1.0", &luk, 1, 1.0, &radijalna, &linijaRadijalna, true, pi / 2},
        {"radial, 3.0", &luk, 1, 3.0, &radijalna, &linijaRadijalna, true, pi / 2},
        {"radial, 4.0", &luk, 1, 4.0, &radijalna, &linijaRadijalna, true, 3 * pi / 2},
        {"spiral", &spirala, 0, 0, &preko, &linijaPreko, false, 0},
        {"two segments", &dva, 0, 0, &preko, &linijaPreko, false, 0},
        {"the bar off the line", &prava, 0, 0, &daleko, &linijaDaleko, false, 0},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.naziv);
        CLinijaSerije linija;
        ASSERT_EQ(c.uspeh, NapraviLinijuSerijeUPloci(*c.raspodela, 0, c.radijalno, c.ugaoSipke, *c.sipka,
                                                     *c.linijaSipke, segmenti, linija));
        if (!c.uspeh) continue;
        const auto& ls = linija.GetSegmenteLS();
        ASSERT_EQ(2, ls.GetSize());
        EXPECT_NEAR(0.25, ls[1].GetPocParam(), 1e-9);
        EXPECT_EQ(7, ls[1].GetBrojKomada());
        EXPECT_EQ(c.radijalno, linija.GetRadijalno());
        if (c.radijalno)
            EXPECT_NEAR(c.ugao, linija.GetUgao(), 1e-9);
        else
        {
            EXPECT_NEAR(0.25, linija.GetParamPresekaLS(), 1e-9);
            EXPECT_NEAR(0.5, linija.GetParamPresekaSipkeSred(), 1e-9);
            EXPECT_NEAR(1, std::fabs(std::sin(linija.GetUgao())), 1e-9);
        }
    }
}

// The slab series' line in its own area: the distribution polyline crossed by the
// representative line at a quarter, the bar at its middle, the bars across the line; a
// distribution polyline that does not convert fails.
TEST(KonvertorGeometrijeTest, SlabSeriesLineInItsArea)
{
    COblastSerije oblast;
    int priblizno = 0;
    ASSERT_TRUE(NapraviOblastSerije(
        CDuz(CTacka(0, 0, 0), CTacka(0, 100, 0)), CDuz(CTacka(200, 0, 0), CTacka(200, 100, 0)),
        CDuz(CTacka(400, 0, 0), CTacka(400, 100, 0)), oblast, 1, nullptr, priblizno));
    std::vector<ClSegSer> segmenti(2);
    segmenti[0].m_dDuzina = 1, segmenti[0].m_nBroj = 3;
    segmenti[1].m_dDuzina = 1, segmenti[1].m_nBroj = 4;
    const ClGePolyline3d raspodela = Linija({0, 50, 0}, {400, 50, 0});
    const ClGePolyline3d sipka = Linija({100, 0, 0}, {100, 100, 0});
    const CDuz linijaSipke(CTacka(100, 0, 0), CTacka(100, 100, 0));
    CLinijaSerije linija;
    ASSERT_TRUE(NapraviLinijuSerijeUOblasti(oblast, raspodela, sipka, linijaSipke, segmenti, linija));
    const auto& ls = linija.GetSegmenteLS();
    ASSERT_EQ(2, ls.GetSize());
    EXPECT_NEAR(0.5, ls[1].GetPocParam(), 1e-9);
    EXPECT_EQ(4, ls[1].GetBrojKomada());
    EXPECT_NEAR(0.5, linija.GetParamPresekaSipkeSred(), 1e-9);
    EXPECT_NEAR(1, std::fabs(std::sin(linija.GetUgao())), 1e-9);

    CLinijaSerije druga;
    EXPECT_FALSE(NapraviLinijuSerijeUOblasti(oblast, ClGePolyline3d(), sipka, linijaSipke, segmenti, druga));
}
