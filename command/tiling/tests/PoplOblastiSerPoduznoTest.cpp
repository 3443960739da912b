/*
 * Checks the separate steps a CPoplOblastiSer driver applies along the bars, using hand-made
 * strips and, in the second half, positions and series stored in a test document. An access struct
 * loads strips into the driver, runs a single step and copies the strips back out, so a step can
 * be tested without tiling an area. The tests share one parameter object and one driver, made anew
 * for each test; table rows reuse that driver and replace its strips first. The steps depend on
 * order: sorting decides which strips come first, and cutting favours the earlier ones. The
 * document tests instead pass ids in, then reopen the entities to read numbers, parents, geometry
 * and series lines.
 */
#include "command/tiling/PodaciPodeonaSerije.h"
#include "command/tiling/PodaciZaPoplSerSipki.h"
#include "command/tiling/PoplOblastiSer.h"
#include "testkit/DokumentFixture.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/TestKlase.h"
#include "testkit/Uzorak.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

// Runs the steps along the bars on a driver whose constructor had nothing to tile.
struct PoplOblastiSerPoduznoUvid
{
    // The driver is given the address of p, and tests change the plane in p after this call and
    // expect the steps to use it. So p has to stay alive and in place for as long as the driver
    // does.
    static std::unique_ptr<CPoplOblastiSer> Prazan(CPodaciZaPoplSerSipki& p)
    {
        return std::make_unique<CPoplOblastiSer>(&p, 0);
    }
    // Replaces the driver's strips in the given order. The order matters, because the cutting step
    // and the choice between identical bands both favour the earlier strip.
    static void Postavi(CPoplOblastiSer& o, std::vector<CPodaciPodeonaSerije> const& trake)
    {
        o.m_arrPodeone.RemoveAll();
        for (CPodaciPodeonaSerije const& t : trake)
            o.m_arrPodeone.Add(t);
    }
    // Copies the strips into a vector of their own, so a result read here stays as it was while
    // later steps change the driver's array.
    static std::vector<CPodaciPodeonaSerije> Trake(CPoplOblastiSer const& o)
    {
        return {o.m_arrPodeone.GetData(), o.m_arrPodeone.GetData() + o.m_arrPodeone.GetSize()};
    }
    static void Spoji(CPoplOblastiSer& o) { o.PoduzneSpoji(); }
    static void Sortiraj(CPoplOblastiSer& o) { o.PoduzneSortiraj(); }
    static void Iseckaj(CPoplOblastiSer& o) { o.PoduzneIseckaj(); }
    static void IzbaciPrekratke(CPoplOblastiSer& o) { o.PoduzneIzbaciPrekratke(); }
    static void IzbaciPreklopljene(CPoplOblastiSer& o) { o.PoduzneIzbaciPreklopljene(); }
    // The three id lists reach the step by two ways: the first two are put into the driver's own
    // arrays, emptied first, and the third goes in as the argument. Renumbering follows the order
    // in which the lists are reached, so the tests can tell them apart.
    static void SpojiIste(CPoplOblastiSer& o, std::vector<CId> const& serije, std::vector<CId> const& podeone,
                          std::vector<CId> const& ostali)
    {
        o.m_arrId.RemoveAll();
        o.m_arrIdPodeona.RemoveAll();
        for (CId const& id : serije)
            o.m_arrId.Add(CPodaciNapravljeneSerije(id, 1));
        for (CId const& id : podeone)
            o.m_arrIdPodeona.Add(CPodaciNapravljeneSerije(id, 0));
        o.SpojiIstePozicije(Niz(ostali));
    }
    static void URavan(CPoplOblastiSer& o, std::vector<CId> const& ids) { o.DovediSipkeURavan(Niz(ids)); }
    static void Sazmi(CPoplOblastiSer& o, std::vector<CId> const& ids) { o.SazmiSerije(Niz(ids)); }
    static CArray<CId, const CId&> Niz(std::vector<CId> const& ids)
    {
        CArray<CId, const CId&> niz;
        for (CId const& id : ids)
            niz.Add(id);
        return niz;
    }
};

namespace PoplOblastiSerPoduznoTests
{
namespace
{
using Uvid = PoplOblastiSerPoduznoUvid;

CToler const& Tol()
{
    return CToler::gDefltTol;
}

// A straight strip from a to b in the plane z = 0, its distribution line across its middle.
CPodaciPodeonaSerije Prava(CTacka a, CTacka b, double razmak, double sirina = 30)
{
    CPodaciPodeonaSerije t;
    t.m_SipkaUOsnovi = Poli({a, b});
    t.m_SipkaStvarna = t.m_SipkaUOsnovi;
    // Unit direction along the bar, so a and b must differ or this divides by zero. Turning it by
    // a quarter gives the half width: for a bar from (0,0,0) to (10,0,0) and width 30, n is
    // (0,15,0) and the distribution line runs from (5,-15,0) to (5,15,0). The strip's band is then
    // y -15..15 along x 0..10.
    const CVektor v = (b - a) / (b - a).Duzina();
    const CVektor n(-v.GetY() * sirina / 2, v.GetX() * sirina / 2, 0);
    const CTacka m = a + (b - a) * 0.5;
    t.m_duzRaspodele = CDuz(m - n, m + n);
    t.m_dRazmakGlavnih = razmak;
    t.m_bIvicaPrava = true;
    return t;
}

CTacka NaKrugu(CTacka c, double R, double u)
{
    // The angle is in radians, so an arc from u0 to u1 is R * (u1 - u0) long; the expected lengths
    // below rest on this.
    return c + CVektor(R * std::cos(u), R * std::sin(u), 0);
}

// An arc strip on the circle (c, R) from angle u0 to u1, its distribution line radial.
CPodaciPodeonaSerije Luk(CTacka c, double R, double u0, double u1, double razmak)
{
    CPodaciPodeonaSerije t;
    int err = 0;
    // The arc goes through three points, the middle one at the mean angle, which settles which of
    // the two arcs between the ends is meant.
    const CLuk luk(NaKrugu(c, R, u0), NaKrugu(c, R, (u0 + u1) / 2), NaKrugu(c, R, u1), err);
    // A non-fatal check, since the ASSERT macros return without a value and cannot be used in a
    // function that returns a strip.
    EXPECT_EQ(err, 0);
    t.m_SipkaUOsnovi.DodajSegment(luk, TPL_KRAJ, 0, Tol());
    t.m_SipkaStvarna = t.m_SipkaUOsnovi;
    // Reaches 15 to either side of the circle, so an arc band has the same width of 30 as a
    // straight strip by default.
    t.m_duzRaspodele = CDuz(NaKrugu(c, R - 15, (u0 + u1) / 2), NaKrugu(c, R + 15, (u0 + u1) / 2));
    t.m_dRazmakGlavnih = razmak;
    t.m_bIvicaPrava = false;
    return t;
}

// Fixture for the steps along the bars: a document with a current formwork, the parameters that
// name it, and an empty driver built on them. Tests set the area's plane in m_p and their strips
// through Uvid.
class PoduznoTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up returns from that function alone; this macro stops
        // here as well, so no document is used that was not made.
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        m_p.m_idOplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        m_p.m_dMetaraPoJedinici = 0.01;
        // Made last, when the parameters handed to it already hold the formwork and the unit.
        m_o = Uvid::Prazan(m_p);
    }
    void TearDown() override
    {
        // The driver goes before the base class tears the document down. Left to the destructor,
        // it would outlive TearDown.
        m_o.reset();
        DokumentFixture::TearDown();
    }

    // Declared before the driver, so it is also destroyed after it; the driver works on this
    // object by address.
    CPodaciZaPoplSerSipki m_p;
    std::unique_ptr<CPoplOblastiSer> m_o;
};

// Two strips join when they lie on the same line or circle, have distribution lines of equal
// length and leave a gap no wider than the spacing. With spacing 0.3, a gap of 0.2 joins 0..10 and
// 10.2..20 into one bar of 20, while 0.4 leaves two. Direction and order in the list make no
// difference.
TEST_F(PoduznoTest, StripsJoinAlongTheBars)
{
    const CTacka O(0, 0, 0);
    // For arcs the gap is measured along the circle: from angle 0.5 to 0.529 it is 2.9 and closes
    // under spacing 3, from 0.5 to 0.532 it is 3.2 and stays open. The joined arc covers angles 0
    // to 1, hence the length R.
    const double R = 100;
    // The arc of the chord 3 on this circle is 3.0001.
    const struct
    {
        const char* naziv;
        std::vector<CPodaciPodeonaSerije> trake;
        size_t broj;
        double duzina; // of the first strip's bar
    } slucajevi[] = {
        {"0.2 apart", {Prava({0, 0, 0}, {10, 0, 0}, 0.3), Prava({10.2, 0, 0}, {20, 0, 0}, 0.3)}, 1, 20},
        {"0.4 apart", {Prava({0, 0, 0}, {10, 0, 0}, 0.3), Prava({10.4, 0, 0}, {20, 0, 0}, 0.3)}, 2, 10},
        {"overlapping", {Prava({0, 0, 0}, {10, 0, 0}, 0.3), Prava({5, 0, 0}, {20, 0, 0}, 0.3)}, 1, 20},
        {"second reversed", {Prava({0, 0, 0}, {10, 0, 0}, 0.3), Prava({20, 0, 0}, {10.2, 0, 0}, 0.3)}, 1, 20},
        {"second before the first",
         {Prava({10.2, 0, 0}, {20, 0, 0}, 0.3), Prava({0, 0, 0}, {10, 0, 0}, 0.3)},
         1,
         20},
        {"distribution lines of other lengths",
         {Prava({0, 0, 0}, {10, 0, 0}, 0.3), Prava({10.2, 0, 0}, {20, 0, 0}, 0.3, 20)},
         2,
         10},
        {"parallel, not in line",
         {Prava({0, 0, 0}, {10, 0, 0}, 0.3), Prava({10.2, 40, 0}, {20, 40, 0}, 0.3)},
         2,
         10},
        {"straight and arc", {Prava({0, 0, 0}, {10, 0, 0}, 0.3), Luk(O, R, 0.1, 0.5, 0.3)}, 2, 10},
        {"arcs, gap within the chord's arc", {Luk(O, R, 0, 0.5, 3), Luk(O, R, 0.529, 1.0, 3)}, 1, R},
        {"arcs, gap beyond the chord's arc", {Luk(O, R, 0, 0.5, 3), Luk(O, R, 0.532, 1.0, 3)}, 2, R * 0.5},
        {"arcs of other centres", {Luk(O, R, 0, 0.5, 3), Luk({1, 0, 0}, R, 0.5, 1.0, 3)}, 2, R * 0.5},
        {"arcs of other radii", {Luk(O, R, 0, 0.5, 3), Luk(O, R + 1, 0.5, 1.0, 3)}, 2, R * 0.5},
        // The joined strip is examined again and takes the strip it first could not reach.
        {"three in a row",
         {Prava({0, 0, 0}, {10, 0, 0}, 0.3), Prava({20.4, 0, 0}, {30, 0, 0}, 0.3),
          Prava({10.2, 0, 0}, {20.2, 0, 0}, 0.3)},
         1,
         30},
    };
    // In the row of three, the first strip ends at 10 and cannot reach 20.4. Taking the strip
    // 10.2..20.2 brings its end to 20.2, the remaining gap is 0.2, and a single pass over the list
    // without going back would leave two strips.
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(s.naziv);
        Uvid::Postavi(*m_o, s.trake);
        Uvid::Spoji(*m_o);
        const auto trake = Uvid::Trake(*m_o);
        ASSERT_EQ(trake.size(), s.broj);
        EXPECT_NEAR(trake[0].m_SipkaUOsnovi.Duzina(), s.duzina, 1e-6);
        // One segment shows that the ends were really merged; two segments laid end to end would
        // have the same length and still be wrong.
        EXPECT_EQ(trake[0].m_SipkaUOsnovi.BrojSegmenata(), 1);
        EXPECT_TRUE(trake[0].m_SipkaStvarna == trake[0].m_SipkaUOsnovi);
    }
}

TEST_F(PoduznoTest, JoinedStripKeepsItsOwnDataAndTheWiderGap)
{
    CPodaciPodeonaSerije a = Prava({0, 0, 0}, {10, 0, 0}, 0.3);
    a.m_dDuzinaSidrenja = 40;
    a.m_dFiGlavnih = 10;
    a.m_SipkaStvarna = Poli({{0, 0, 0}, {12, 0, 0}});
    // The gap of 0.35 is wider than the first strip's spacing of 0.3 but not than this one's 0.4,
    // so the pair joins only if the larger spacing governs. This strip also runs backwards and
    // carries another lap and diameter, which must not get into the result.
    CPodaciPodeonaSerije b = Prava({20, 0, 0}, {10.35, 0, 0}, 0.4);
    b.m_dDuzinaSidrenja = 50;
    b.m_dFiGlavnih = 12;
    Uvid::Postavi(*m_o, {a, b});
    Uvid::Spoji(*m_o);
    const auto trake = Uvid::Trake(*m_o);
    ASSERT_EQ(trake.size(), 1u);
    EXPECT_DOUBLE_EQ(trake[0].m_dRazmakGlavnih, 0.4);
    EXPECT_DOUBLE_EQ(trake[0].m_dDuzinaSidrenja, 40);
    EXPECT_DOUBLE_EQ(trake[0].m_dFiGlavnih, 10);
    EXPECT_TRUE(trake[0].m_duzRaspodele.GetTeme1() == a.m_duzRaspodele.GetTeme1());
    EXPECT_TRUE(trake[0].m_duzRaspodele.GetTeme2() == a.m_duzRaspodele.GetTeme2());
    // Mended: the true length keeps its ratio to the length in plan (12 to 10 here).
    EXPECT_TRUE(trake[0].m_SipkaStvarna == Poli({{0, 0, 0}, {24, 0, 0}}));
}

// Sorts by main bar diameter, rising, and within one diameter by length, falling. As the cutting
// step trims later strips by the bands of earlier ones, this order decides that thin and long
// strips keep their full length.
TEST_F(PoduznoTest, ThinnerBarsFirstThenLongerStrips)
{
    std::vector<CPodaciPodeonaSerije> trake;
    for (auto [fi, duzina] : {std::pair{10.0, 300.0}, {8.0, 100.0}, {10.0, 500.0}, {8.0, 400.0}})
    {
        trake.push_back(Prava({0, 0, 0}, {duzina, 0, 0}, 0.3));
        trake.back().m_dFiGlavnih = fi;
    }
    Uvid::Postavi(*m_o, trake);
    Uvid::Sortiraj(*m_o);
    std::vector<std::pair<double, double>> redosled;
    // Lengths are rounded because the pairs are compared exactly below, where a tiny error in a
    // computed length would fail the test.
    for (CPodaciPodeonaSerije const& t : Uvid::Trake(*m_o))
        redosled.push_back({t.m_dFiGlavnih, std::round(t.m_SipkaUOsnovi.Duzina())});
    EXPECT_EQ(redosled, (std::vector<std::pair<double, double>>{{8, 400}, {8, 100}, {10, 500}, {10, 300}}));
}

// The band y 0..30 along x 0..100 cuts later strips; the area's plane is tilted and raised, so
// every strip is given and read in its frame.
TEST_F(PoduznoTest, LaterStripsKeepTheirPartsOutsideTheBand)
{
    CTransform T;
    T.Rotiraj(CTacka(0, 0, 0), CVektor::xVektor, std::numbers::pi / 6);
    T.Transliraj(CVektor(5, 0, 10));
    m_p.m_Povrsina.SetTransform(T);
    // Carries all three pieces of geometry into the tilted plane together. Leaving one behind
    // would put the bar and its distribution line in different planes, and no band could be formed
    // from them.
    auto uSvet = [&T](CPodaciPodeonaSerije t)
    {
        t.m_SipkaUOsnovi.Transformisi(T);
        t.m_SipkaStvarna.Transformisi(T);
        t.m_duzRaspodele.Transformisi(T);
        return t;
    };
    const CPodaciPodeonaSerije traka = uSvet(Prava({0, 15, 0}, {100, 15, 0}, 0.3));

    // The first row runs from y -50 to 80 and loses 0..30, leaving two pieces. A strip wholly
    // inside the band is expected back uncut: removing covered strips is the work of
    // IzbaciPreklopljene, not of this step. The last row lies at x 150, past the band's end at
    // 100.
    const struct
    {
        const char* naziv;
        CTacka a, b;
        std::vector<std::pair<double, double>> delovi; // y from, y to, in the plane
    } slucajevi[] = {
        {"across the band", {50, -50, 0}, {50, 80, 0}, {{-50, 0}, {30, 80}}},
        {"ends inside the band", {50, 10, 0}, {50, 80, 0}, {{30, 80}}},
        {"wholly inside the band", {50, 5, 0}, {50, 25, 0}, {{5, 25}}},
        {"beside the band", {150, -50, 0}, {150, 80, 0}, {{-50, 80}}},
    };
    CTransform uRavan = T;
    // Inverts in place and reports success. The results are read through this inverse, so that the
    // expected values can be plain x and y in the plane with z at 0.
    ASSERT_TRUE(uRavan.InvertujTransformaciju());
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(s.naziv);
        CPodaciPodeonaSerije j = Prava(s.a, s.b, 0.25);
        // Data that each piece must take over from the strip it was cut from; the values are
        // compared one by one below.
        j.m_dDuzinaSidrenja = 45;
        j.m_dFiGlavnih = 12;
        j.m_nPravac = 0;
        j.m_bNagibDuz = true;
        j.m_bNagibPopreko = true;
        // On the slope the bar is 1.25 times as long as in plan.
        j.m_SipkaStvarna = Poli({s.a, s.a + (s.b - s.a) * 1.25});
        Uvid::Postavi(*m_o, {traka, uSvet(j)});
        Uvid::Iseckaj(*m_o);
        const auto trake = Uvid::Trake(*m_o);
        // One more than the expected parts, because the cutting strip itself stays first in the
        // list and is not cut.
        ASSERT_EQ(trake.size(), s.delovi.size() + 1);
        EXPECT_TRUE(trake[0].m_SipkaUOsnovi == traka.m_SipkaUOsnovi);
        for (size_t k = 0; k < s.delovi.size(); k++)
        {
            CPodaciPodeonaSerije d = trake[k + 1];
            d.m_SipkaUOsnovi.Transformisi(uRavan);
            d.m_SipkaStvarna.Transformisi(uRavan);
            d.m_duzRaspodele.Transformisi(uRavan);
            const CTacka p = d.m_SipkaUOsnovi.GetCvor(0), q = d.m_SipkaUOsnovi.GetCvor(1);
            // Smaller and larger y are compared, so a piece may run either way; the order of the
            // pieces in the list is checked, though.
            EXPECT_NEAR(std::min(p.GetY(), q.GetY()), s.delovi[k].first, 1e-6);
            EXPECT_NEAR(std::max(p.GetY(), q.GetY()), s.delovi[k].second, 1e-6);
            EXPECT_NEAR(p.GetX(), s.a.GetX(), 1e-6);
            EXPECT_NEAR(p.GetZ(), 0, 1e-6);
            // Mended: the true length keeps its ratio to the length in plan.
            EXPECT_TRUE(d.m_SipkaStvarna.GetCvor(0).IsEqual(p, Tol()));
            EXPECT_NEAR(d.m_SipkaStvarna.Duzina(), 1.25 * d.m_SipkaUOsnovi.Duzina(), 1e-6);
            // The distribution line, unchanged in length and direction, crosses the piece's middle.
            const CTacka m = p + (q - p) * 0.5;
            const CTacka dm = d.m_duzRaspodele.GetTeme1() + d.m_duzRaspodele.GetVektor() * 0.5;
            EXPECT_TRUE(dm.IsEqual(m, Tol()));
            EXPECT_NEAR(d.m_duzRaspodele.Duzina(), 30, 1e-6);
            // The x extent equals the whole length of 30, which leaves no room for a y part: the
            // line is still square to the bar. The absolute value allows it to point either way.
            EXPECT_NEAR(std::abs(d.m_duzRaspodele.GetVektor().GetX()), 30, 1e-6);
            EXPECT_DOUBLE_EQ(d.m_dRazmakGlavnih, 0.25);
            EXPECT_TRUE(d.m_bIvicaPrava && d.m_bNagibDuz && d.m_bNagibPopreko);
            // Mended: the lap, the main bar diameter and the pass go with the pieces.
            EXPECT_DOUBLE_EQ(d.m_dDuzinaSidrenja, 45);
            EXPECT_DOUBLE_EQ(d.m_dFiGlavnih, 12);
            EXPECT_EQ(d.m_nPravac, 0);
        }
    }
}

// An arc strip's band is its arc moved to both ends of the radial distribution line: a radial
// strip through its middle keeps the parts inside radius 85 and outside 115; a smaller band of
// the same arc lies inside it and goes.
TEST_F(PoduznoTest, ArcBandsCutAndCover)
{
    const CTacka O(0, 0, 0);
    // The distribution line runs from radius 85 to 115, and the radial strip crosses it from 50 to
    // 150 at angle 0.5, the middle of the arc. What remains is 50..85 and 115..150.
    const CPodaciPodeonaSerije luk = Luk(O, 100, 0, 1, 0.3);
    Uvid::Postavi(*m_o, {luk, Prava(NaKrugu(O, 50, 0.5), NaKrugu(O, 150, 0.5), 0.3)});
    Uvid::Iseckaj(*m_o);
    std::vector<std::pair<double, double>> poluprecnici;
    for (CPodaciPodeonaSerije const& t : Uvid::Trake(*m_o))
    {
        // Skips the arc strip that did the cutting; the pieces of the radial strip have the
        // straight flag.
        if (!t.m_bIvicaPrava) continue;
        const double a = (t.m_SipkaUOsnovi.GetCvor(0) - O).Duzina(),
                     b = (t.m_SipkaUOsnovi.GetCvor(1) - O).Duzina();
        // Rounded to six decimals so that the exact comparison below is not upset by the sine and
        // cosine.
        poluprecnici.push_back(
            {std::round(std::min(a, b) * 1e6) / 1e6, std::round(std::max(a, b) * 1e6) / 1e6});
    }
    EXPECT_EQ(poluprecnici, (std::vector<std::pair<double, double>>{{50, 85}, {115, 150}}));

    CPodaciPodeonaSerije uza = Luk(O, 100, 0.2, 0.8, 0.3);
    // Narrowed to radius 95..105 and placed first in the list, so the test also shows that a strip
    // can be dropped in favour of a later one. The length of 100 then identifies the survivor, as
    // the smaller arc is 60 long.
    uza.m_duzRaspodele = CDuz(NaKrugu(O, 95, 0.5), NaKrugu(O, 105, 0.5));
    Uvid::Postavi(*m_o, {uza, luk});
    Uvid::IzbaciPreklopljene(*m_o);
    ASSERT_EQ(Uvid::Trake(*m_o).size(), 1u);
    EXPECT_NEAR(Uvid::Trake(*m_o)[0].m_SipkaUOsnovi.Duzina(), 100, 1e-6);
}

TEST_F(PoduznoTest, ShortAndCoveredStripsAreDropped)
{
    // Not longer than the main-bar spacing.
    Uvid::Postavi(*m_o, {Prava({0, 0, 0}, {0.3, 0, 0}, 0.3), Prava({0, 50, 0}, {0.31, 50, 0}, 0.3)});
    Uvid::IzbaciPrekratke(*m_o);
    ASSERT_EQ(Uvid::Trake(*m_o).size(), 1u);
    EXPECT_NEAR(Uvid::Trake(*m_o)[0].m_SipkaUOsnovi.Duzina(), 0.31, 1e-9);

    // The main bar diameter serves as a label here, so the strips that remain can be told apart
    // even when their geometry is identical.
    auto oznacena = [](CPodaciPodeonaSerije t, double oznaka)
    {
        t.m_dFiGlavnih = oznaka;
        return t;
    };
    const CPodaciPodeonaSerije velika = Prava({0, 15, 0}, {100, 15, 0}, 0.3);
    // Its band is x 20..60, y 10..20, well inside x 0..100, y 0..30 of the large strip.
    const CPodaciPodeonaSerije mala = Prava({20, 15, 0}, {60, 15, 0}, 0.3, 10);
    const CPodaciPodeonaSerije daleka = Prava({0, 200, 0}, {100, 200, 0}, 0.3);
    CPodaciPodeonaSerije bezPreseka = velika;
    // The distribution line is moved to x 150, beyond the bar's end at 100, so the two do not meet
    // and give no band. Such a strip is expected to be dropped, not kept as uncovered.
    bezPreseka.m_duzRaspodele = CDuz(CTacka(150, 0, 0), CTacka(150, 30, 0));
    const struct
    {
        const char* naziv;
        std::vector<CPodaciPodeonaSerije> trake;
        std::vector<double> ostaju; // the marks of the strips left
    } slucajevi[] = {
        {"identical bands: the earlier stays", {oznacena(velika, 1), oznacena(velika, 2)}, {1}},
        {"inside a later band", {oznacena(mala, 1), oznacena(velika, 2), oznacena(daleka, 3)}, {2, 3}},
        {"inside an earlier band", {oznacena(velika, 1), oznacena(mala, 2)}, {1}},
        {"band not built", {oznacena(bezPreseka, 1), oznacena(velika, 2)}, {2}},
        {"apart", {oznacena(velika, 1), oznacena(daleka, 2)}, {1, 2}},
    };
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(s.naziv);
        Uvid::Postavi(*m_o, s.trake);
        Uvid::IzbaciPreklopljene(*m_o);
        std::vector<double> ostaju;
        for (CPodaciPodeonaSerije const& t : Uvid::Trake(*m_o))
            ostaju.push_back(t.m_dFiGlavnih);
        EXPECT_EQ(ostaju, s.ostaju);
    }
}

// A strip in a record: its bar in plan and in truth (nodes and segment kinds), its distribution
// line and its data.
std::string Opis(CPodaciPodeonaSerije const& t)
{
    // Writes nodes joined by a dash for a straight segment or a tilde for an arc, then the length:
    // a bar of 10 along x gives "0,0,0 - 10,0,0 (10)". The length matters for arcs, whose end
    // nodes alone do not tell how far they bulge.
    const auto poli = [](CPoliLinija3d const& p)
    {
        std::string r;
        char b[120];
        for (int i = 0; i < p.BrojCvorova(); ++i)
        {
            const CTacka& c = p.GetCvor(i);
            std::snprintf(b, sizeof b, "%s%g,%g,%g", i ? " " : "", c.GetX(), c.GetY(), c.GetZ());
            r += b;
            if (i + 1 < p.BrojCvorova()) r += p.GetTipSegmenta(i) == ASegment3d::SG_LUK3D ? " ~" : " -";
        }
        std::snprintf(b, sizeof b, " (%g)", p.Duzina());
        return r + b;
    };
    const CTacka a = t.m_duzRaspodele.GetTeme1(), b = t.m_duzRaspodele.GetTeme2();
    char d[400];
    std::snprintf(d, sizeof d,
                  "  strip: distribution %g,%g,%g..%g,%g,%g spacing %g lap %g bar %g straight %d slope along %d "
                  "across %d pass %d\n",
                  a.GetX(), a.GetY(), a.GetZ(), b.GetX(), b.GetY(), b.GetZ(), t.m_dRazmakGlavnih,
                  t.m_dDuzinaSidrenja, t.m_dFiGlavnih, t.m_bIvicaPrava, t.m_bNagibDuz, t.m_bNagibPopreko,
                  t.m_nPravac);
    return std::string(d) + "    plan " + poli(t.m_SipkaUOsnovi) + "\n    true " + poli(t.m_SipkaStvarna) + "\n";
}

// The strips of a table of sets after each step along the bars in the order the tiling takes
// them: joined, sorted, cut by the bands before them, the short ones dropped, the covered ones
// dropped.
TEST_F(PoduznoTest, EveryStepAlongTheBarsForATableOfStrips)
{
    const CTacka O(0, 0, 0);
    const auto sa = [](CPodaciPodeonaSerije t, double fi, double sidrenje, int pravac, double produzenje)
    {
        t.m_dFiGlavnih = fi;
        t.m_dDuzinaSidrenja = sidrenje;
        t.m_nPravac = pravac;
        // Any factor other than 1 makes the true bar longer than its plan and marks the strip as
        // sloping: 0..10 with 1.2 becomes 0..12. The new bar is drawn straight between two nodes,
        // so a factor must not be given for an arc strip.
        if (produzenje != 1)
        {
            const CTacka p = t.m_SipkaUOsnovi.GetCvor(0), q = t.m_SipkaUOsnovi.GetCvor(1);
            t.m_SipkaStvarna = Poli({p, p + (q - p) * produzenje});
            t.m_bNagibDuz = true;
        }
        return t;
    };
    CTransform nagnuta;
    nagnuta.Rotiraj(CTacka(0, 0, 0), CVektor::xVektor, std::numbers::pi / 6);
    nagnuta.Transliraj(CVektor(5, 0, 10));
    const auto uSvet = [&nagnuta](CPodaciPodeonaSerije t)
    {
        t.m_SipkaUOsnovi.Transformisi(nagnuta);
        t.m_SipkaStvarna.Transformisi(nagnuta);
        t.m_duzRaspodele.Transformisi(nagnuta);
        return t;
    };
    const struct
    {
        const char* naziv;
        bool nagnuta;
        std::vector<CPodaciPodeonaSerije> trake;
    } slucajevi[] = {
        {"three in a row and one apart",
         false,
         {sa(Prava({0, 0, 0}, {10, 0, 0}, 0.3), 10, 40, 1, 1.2), sa(Prava({20.4, 0, 0}, {30, 0, 0}, 0.4), 8, 30, 1, 1),
          sa(Prava({10.2, 0, 0}, {20.2, 0, 0}, 0.3), 12, 50, 0, 1), sa(Prava({0, 60, 0}, {30, 60, 0}, 0.3), 8, 30, 0, 1)}},
        {"a band crossed, entered and holding one",
         false,
         {sa(Prava({0, 15, 0}, {100, 15, 0}, 0.3), 10, 40, 1, 1), sa(Prava({50, -50, 0}, {50, 80, 0}, 0.25), 12, 45, 0, 1.25),
          sa(Prava({70, 10, 0}, {70, 80, 0}, 0.25), 12, 45, 0, 1), sa(Prava({90, 5, 0}, {90, 25, 0}, 0.25), 12, 45, 0, 1)}},
        {"the same on a tilted plane",
         true,
         {uSvet(sa(Prava({0, 15, 0}, {100, 15, 0}, 0.3), 10, 40, 1, 1)),
          uSvet(sa(Prava({50, -50, 0}, {50, 80, 0}, 0.25), 12, 45, 0, 1.25))}},
        {"an arc band, a radial strip and a smaller band of the arc",
         false,
         {Luk(O, 100, 0, 1, 0.3), Prava(NaKrugu(O, 50, 0.5), NaKrugu(O, 150, 0.5), 0.3), Luk(O, 100, 0.2, 0.8, 0.3)}},
        {"short, just long enough and covered",
         false,
         {Prava({0, 0, 0}, {0.3, 0, 0}, 0.3), Prava({0, 50, 0}, {0.31, 50, 0}, 0.3),
          Prava({20, 15, 0}, {60, 15, 0}, 0.3, 10), Prava({0, 15, 0}, {100, 15, 0}, 0.3),
          Prava({0, 200, 0}, {100, 200, 0}, 0.3)}},
    };
    // The order is part of the test. Each step works on what the previous one left, with no
    // reloading in between, so moving an entry changes all the results after it.
    const std::pair<const char*, std::function<void(CPoplOblastiSer&)>> koraci[] = {
        {"joined", Uvid::Spoji},
        {"sorted", Uvid::Sortiraj},
        {"cut", Uvid::Iseckaj},
        {"short dropped", Uvid::IzbaciPrekratke},
        {"covered dropped", Uvid::IzbaciPreklopljene},
    };
    std::string zapis;
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(s.naziv);
        // Set for each row, flat ones included, because m_p outlives the row and would otherwise
        // keep the tilt of the one before.
        m_p.m_Povrsina.SetTransform(s.nagnuta ? nagnuta : CTransform());
        Uvid::Postavi(*m_o, s.trake);
        zapis += "== " + std::string(s.naziv) + "\n";
        for (auto const& [ime, korak] : koraci)
        {
            korak(*m_o);
            const auto trake = Uvid::Trake(*m_o);
            zapis += std::string(ime) + ": " + std::to_string(trake.size()) + " strips\n";
            for (CPodaciPodeonaSerije const& t : trake)
                zapis += Opis(t);
        }
    }
    // All rows and steps are gathered into one record and checked once at the end, so an intended
    // change in any step's result means the sample file must change too.
    uzorak::Proveri("command/tiling/tests/uzorci/PoplOblastiSerPoduzno.txt", uzorak::BezSitnih(zapis));
}

// Bar positions of the current formwork with series in plan.
class PozicijeTest : public PoduznoTest
{
protected:
    // An L of legs a and b; positions with other legs differ.
    CId Pozicija(int broj, double a, double b, bool obrnuta = false)
    {
        // The corner is the middle node, index 1, whichever way the line runs. Reversing swaps the
        // legs' order but not the shape, which lets a test ask whether equal positions are
        // recognised in both directions.
        CPoliLinija3d l = Poli({{0, a, 0}, {0, 0, 0}, {b, 0, 0}});
        if (obrnuta) l.Obrni();
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(broj);
        p->SetGeometrijuSipke(CGeometrijaSipke(l));
        CBaseManager mgr;
        auto* o = dynamic_cast<COplata*>(mgr.getobjW(m_p.m_idOplata));
        EXPECT_TRUE(o);
        // The array wrapper is a temporary and is gone at the end of this statement, before the
        // formwork it came from is closed below.
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return id;
    }
    // Into entity list i of the position.
    CId U(CId const& pozicija, int i, S4Entity* e)
    {
        // In these tests list 0 of a position takes single bars and list 1 takes series. The
        // entity is handed over to the list and is reached by its id from then on.
        CBaseManager mgr;
        auto* s = dynamic_cast<CS4Sadrzalac*>(mgr.getobjW(pozicija));
        EXPECT_TRUE(s);
        const CId id = std::unique_ptr<AEntityIdArray>(s->EntityArrayW(i))->DodajNovi(e, mgr);
        mgr.closeobj(s);
        return id;
    }
    CId Serija(CId const& pozicija) { return U(pozicija, 1, new CKonstSerijaUosnovi); }

    int Broj(CId const& pozicija)
    {
        CBaseManager mgr;
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicija));
        // Gives -1 when the id does not open as a bar position, a value no expected number here
        // can match.
        const int n = p ? p->GetRedniBroj() : -1;
        mgr.closeobj(p);
        return n;
    }
    CId Roditelj(CId const& id)
    {
        CBaseManager mgr;
        auto* e = dynamic_cast<AInstanca*>(mgr.getentR(id));
        const CId r = e ? e->GetParent() : CId();
        mgr.closeent(e);
        return r;
    }
    bool UOplati(CId const& pozicija)
    {
        CBaseManager mgr;
        auto* o = dynamic_cast<COplata*>(mgr.getobjR(m_p.m_idOplata));
        std::unique_ptr<AObjectIdArray> niz(o->ObjectArrayR(0));
        bool ima = false;
        for (int i = 0; i < niz->BrojElemenata(); i++)
            ima = ima || niz->DajId(i) == pozicija;
        // The wrapper has a name here and would last to the end of the function, so it is released
        // by hand before its formwork is closed.
        niz.reset();
        mgr.closeobj(o);
        return ima;
    }
    // Positions 1 to 4 and 6 that the tiling does not use.
    void TudjePozicije()
    {
        // Leaves 5 free, then 7, 8 and so on. The legs of 11 to 16 by 100 differ from one another
        // and from the tiling's positions, so none of these is merged away.
        for (int n : {1, 2, 3, 4, 6})
            Pozicija(n, 10 + n, 100);
    }
};

TEST_F(PozicijeTest, PositionsOfTheTilingTakeTheLowestFreeNumbersInOrderOfUse)
{
    TudjePozicije();
    // The tiling's own numbers 5, 7 and 9 count as free while it renumbers. In order of use p9
    // takes 5, p5 takes 7 as 6 is occupied, and p7 takes 8, so 9 is no longer used.
    const CId p5 = Pozicija(5, 40, 201), p7 = Pozicija(7, 40, 202), p9 = Pozicija(9, 40, 203);
    const CId s5 = Serija(p5), s7 = Serija(p7), s9 = Serija(p9);
    // The lists are reached in order: the series, the distribution series, the given ids.
    const struct
    {
        const char* naziv;
        std::vector<CId> serije, podeone, ostali;
    } slucajevi[] = {
        {"series only, no ids", {s9, s5, s7}, {}, {}},
        {"one in each list", {s9}, {s5}, {s7}},
    };
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(s.naziv);
        Uvid::SpojiIste(*m_o, s.serije, s.podeone, s.ostali);
        EXPECT_EQ(Broj(p9), 5);
        EXPECT_EQ(Broj(p5), 7);
        EXPECT_EQ(Broj(p7), 8);
        // Back to 5, 7, 9 for the next row.
        CBaseManager mgr;
        // Without this reset the second row would start with the very numbers it expects, and
        // would pass even if the step did nothing.
        for (auto [id, n] : {std::pair{p5, 5}, {p7, 7}, {p9, 9}})
        {
            auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjW(id));
            ASSERT_TRUE(p);
            p->SetRedniBr(n);
            mgr.closeobj(p);
        }
    }
}

TEST_F(PozicijeTest, EqualPositionsAreMergedBeforeRenumbering)
{
    TudjePozicije();
    // The first two have the same legs, one drawn backwards, so they count as one shape; the third
    // differs by 1 in one leg.
    const CId p5 = Pozicija(5, 40, 201), p7 = Pozicija(7, 40, 201, true), p9 = Pozicija(9, 40, 202);
    const CId s5 = Serija(p5), s7 = Serija(p7), s9 = Serija(p9);
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentW(s7));
        ASSERT_TRUE(s);
        // The crossing is a fraction along the bar. Once the series belongs to the position
        // running the other way, the same place is 1 - 0.3 = 0.7 from the start.
        s->SetParamPresekRepSred(0.3);
        mgr.closeent(s);
    }
    Uvid::SpojiIste(*m_o, {s5, s7, s9}, {}, {});
    // The reversed equal position is erased; its series moved, its crossing mirrored.
    EXPECT_FALSE(UOplati(p7));
    EXPECT_EQ(Roditelj(s7), p5);
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(s7));
        ASSERT_TRUE(s);
        EXPECT_NEAR(s->GetParamPresekRepSred(), 0.7, 1e-9);
        mgr.closeent(s);
    }
    // Number 7 was freed by the merge.
    EXPECT_EQ(Broj(p5), 5);
    // Had the equal positions not been merged first, p7 would have kept 7 and this one would have
    // got 8.
    EXPECT_EQ(Broj(p9), 7);
}

// Single bars in the tilted, raised plane of the area: those above or below it come to touch it
// along its normal; one crossing it stays.
TEST_F(PozicijeTest, SingleBarsComeOntoThePlane)
{
    CTransform T;
    T.Rotiraj(CTacka(0, 0, 0), CVektor::yVektor, std::numbers::pi / 4);
    T.Transliraj(CVektor(0, 0, 10));
    m_p.m_Povrsina.SetTransform(T);
    CTransform uRavan = T;
    ASSERT_TRUE(uRavan.InvertujTransformaciju());
    const CId poz = Pozicija(20, 40, 300);
    // A bar wholly above moves down by its lowest point, one wholly below moves up by its highest.
    // In the third row the corner is at -3 and the tip at -2, so the bar rises by 2 and the corner
    // ends at -1. In the last row it spans -1 to 1 and already meets the plane.
    const struct
    {
        const char* naziv;
        double z;       // the bar's corner above the plane
        double naginje; // how far its leg's tip rises above the corner
        double posle;   // the corner afterwards
    } slucajevi[] = {
        {"0.5 above", 0.5, 0, 0},
        {"lowest point 0.5 above", 1.0, -0.5, 0.5},
        {"below", -3, 1, -1},
        {"crossing", -1, 2, -1},
    };
    std::vector<CId> ids;
    for (auto const& s : slucajevi)
    {
        const CId id = U(poz, 0, new CSipka);
        CBaseManager mgr;
        auto* b = dynamic_cast<CSipka*>(mgr.getentW(id));
        // The L's leg tips towards z by naginje over its 40 units.
        CTransform t;
        // The tip lies 40 from the corner, so turning by this angle lifts it by 40 * sin =
        // naginje. The other leg lies on the axis of rotation and stays level.
        t.Rotiraj(CTacka(0, 0, 0), CVektor::xVektor, std::asin(s.naginje / 40));
        t.Transliraj(CVektor(0, 0, s.z));
        // Added last, so that the tilt and the lift are made in the plane's own coordinates and
        // the result is then carried to the tilted plane.
        t.DodajTransform(T);
        b->SetTransform(t);
        mgr.closeent(b);
        ids.push_back(id);
    }
    // A series in the list is no single bar: left alone.
    const CId serija = Serija(poz);
    ids.push_back(serija);
    Uvid::URavan(*m_o, ids);
    // Runs over the rows, not over ids, which holds the series as an extra last element.
    for (size_t i = 0; i < std::size(slucajevi); i++)
    {
        SCOPED_TRACE(slucajevi[i].naziv);
        CBaseManager mgr;
        auto* b = dynamic_cast<CSipka*>(mgr.getentR(ids[i]));
        ASSERT_TRUE(b);
        CGeometrijaSipke g = b->GetGeometrijuSipke();
        // First out of the bar's own coordinates, then into those of the plane, where z is the
        // height above it.
        g.Transformisi(b->GetTransform());
        mgr.closeent(b);
        g.Transformisi(uRavan);
        const CPoliLinija3d& l = g.GetPoliLinija3d();
        EXPECT_NEAR(l.GetCvor(1).GetZ(), slucajevi[i].posle, 1e-9);
        EXPECT_NEAR(l.GetCvor(0).GetZ() - l.GetCvor(1).GetZ(), slucajevi[i].naginje, 1e-9);
        // The corner began at x and y 0 in the plane; staying there shows that the move was along
        // the normal and not along the world's z axis.
        EXPECT_NEAR(l.GetCvor(1).GetX(), 0, 1e-9);
        EXPECT_NEAR(l.GetCvor(1).GetY(), 0, 1e-9);
    }
}

// A series line 60 long in three segments of 20, each with its spacing and count.
CLinijaSerije Linija(double e0, double e1, double e2, bool nula)
{
    CLinijaSerije l;
    EXPECT_TRUE(l.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(60, 0, 0)), CVektor::zVektor, Tol()));
    CArray<double, double> podela;
    // The divisions are fractions of the length: a third and two thirds of 60 put them at 20 and
    // 40. The split has to come before the spacings, which are set by segment index.
    podela.Add(1.0 / 3);
    podela.Add(2.0 / 3);
    l.NapraviPodeluSegmenata(podela, Tol());
    EXPECT_EQ(l.GetSegmenteLS().GetSize(), 3);
    l.SetRazmakNaSegmentu(0, e0);
    l.SetRazmakNaSegmentu(1, e1);
    l.SetRazmakNaSegmentu(2, e2);
    if (nula)
    {
        EXPECT_TRUE(l.SetBrojKomadaNaSegmentu(1, 0));
    }
    return l;
}

TEST_F(PozicijeTest, SeriesLinesOfOneSpacingAreCondensed)
{
    const CLinijaSerije jednaka = Linija(5, 5, 5, false);
    std::vector<int> brojevi;
    for (int i = 0; i < 3; i++)
        brojevi.push_back(jednaka.GetSegmenteLS()[i].GetBrojKomada() -
                          jednaka.GetSegmenteLS()[i].GetBrojIskljucenihSipkiIzBroja());
    // Bars counted net of those a segment excludes. The sum 4 + 5 + 4 = 13 is also what one
    // segment needs: 12 gaps of 5 over 60, and one bar more. So condensing must neither lose nor
    // add a bar.
    ASSERT_EQ(brojevi, (std::vector<int>{4, 5, 4}));

    const CId poz = Pozicija(20, 40, 300);
    // Condensing needs the same spacing in all segments and bars in each of them. A middle spacing
    // of 4, or a middle segment with a count of 0, must leave the line as it was.
    const struct
    {
        const char* naziv;
        CLinijaSerije linija;
        int segmenata; // afterwards; one means 13 bars
    } slucajevi[] = {
        {"one spacing", jednaka, 1},
        {"one spacing differs", Linija(5, 4, 5, false), 3},
        {"a segment without bars", Linija(5, 5, 5, true), 3},
    };
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(s.naziv);
        const CId id = Serija(poz);
        {
            CBaseManager mgr;
            auto* k = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentW(id));
            ASSERT_TRUE(k);
            k->SetLinijaSerije(s.linija);
            mgr.closeent(k);
        }
        Uvid::Sazmi(*m_o, {id});
        CBaseManager mgr;
        auto* k = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(id));
        ASSERT_TRUE(k);
        const CLinijaSerije l = k->GetLinijaSerije();
        mgr.closeent(k);
        ASSERT_EQ(l.GetSegmenteLS().GetSize(), s.segmenata);
        if (s.segmenata == 1)
        {
            EXPECT_EQ(l.GetSegmenteLS()[0].GetBrojKomada(), 13);
            EXPECT_NEAR(l.GetSegmenteLS()[0].GetRazmak(), 5, 1e-9);
            EXPECT_NEAR(l.GetPoli3d().Duzina(), 60, 1e-9);
        }
        else
        {
            // Compares the whole line with the one put in, so a partly condensed or otherwise
            // altered line fails as well.
            EXPECT_TRUE(l.Jednake(s.linija, Tol()));
        }
    }

    // A variable series: its position's line is condensed and the series gets it too.
    auto* var = new CVarPozicijaSipke;
    var->SetRedniBr(21);
    var->SetLinijaSerije(Linija(5, 5, 5, false), 0);
    CId idVar;
    {
        CBaseManager mgr;
        auto* o = dynamic_cast<COplata*>(mgr.getobjW(m_p.m_idOplata));
        ASSERT_TRUE(o);
        idVar = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(var, mgr);
        mgr.closeobj(o);
    }
    const CId prom = U(idVar, 1, new CPromSerijaUosnovi);
    {
        CBaseManager mgr;
        auto* p = dynamic_cast<CPromSerijaUosnovi*>(mgr.getentW(prom));
        ASSERT_TRUE(p);
        // Differs on purpose from the line on the position and could not be condensed by itself
        // because of the 4. If the series ends with one segment, it can only have got it from the
        // position.
        p->SetLinijaSerije(Linija(5, 4, 5, false));
        mgr.closeent(p);
    }
    // The series id alone is passed, so the step has to find the position through the series.
    Uvid::Sazmi(*m_o, {prom});
    CBaseManager mgr;
    auto* v = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjR(idVar));
    ASSERT_TRUE(v);
    const CLinijaSerije naPoziciji = v->GetLinijaSerije();
    mgr.closeobj(v);
    auto* p = dynamic_cast<CPromSerijaUosnovi*>(mgr.getentR(prom));
    ASSERT_TRUE(p);
    const CLinijaSerije naSeriji = p->GetLinijaSerije();
    mgr.closeent(p);
    ASSERT_EQ(naPoziciji.GetSegmenteLS().GetSize(), 1);
    EXPECT_EQ(naPoziciji.GetSegmenteLS()[0].GetBrojKomada(), 13);
    EXPECT_TRUE(naSeriji.Jednake(naPoziciji, Tol()));
}
} // namespace
} // namespace PoplOblastiSerPoduznoTests
