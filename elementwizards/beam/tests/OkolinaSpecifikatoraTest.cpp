// The hull of a bar specifier and the rule that moves a new hull down until it is clear of the
// placed ones: its polylines per bar shape, crossing hulls, nested hulls caught by the
// diagonals, steps of a fifth of the height, the rescan from the first placed hull, a hull of no
// height and the bound on the moves.
#include "elementwizards/beam/OkolinaSpecifikatora.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

CPoliLinija2d Kroz(std::initializer_list<CTacka2d> tacke)
{
    CPoliLinija2d p;
    const CTacka2d* pre = nullptr;
    for (const CTacka2d& t : tacke)
    {
        if (pre) p.DodajSegmentBezProvereSamopresec(CDuz2d(*pre, t), Tol(), false);
        pre = &t;
    }
    return p;
}

struct SOkolina
{
    OCArray<CPoliLinija2d> poli;
    CGabarit2d gabarit;
};

SOkolina Okolina(const CPoliLinija2d& p, double d)
{
    SOkolina o;
    NapraviOkolinu(p, d, o.poli, o.gabarit, Tol());
    return o;
}

SOkolina Pomerena(SOkolina o, double dy)
{
    CTransform2d t;
    t.Transliraj(CVektor2d(0, dy));
    for (int i = 0; i < o.poli.GetSize(); ++i)
        o.poli[i].Transformisi(t);
    o.gabarit =
        CGabarit2d(o.gabarit.GetMinTeme() + CVektor2d(0, dy), o.gabarit.GetMaxTeme() + CVektor2d(0, dy));
    return o;
}

bool Sece(const SOkolina& a, const SOkolina& b)
{
    return !CGabarit2d::Disjunktni(a.gabarit, b.gabarit, Tol()) &&
           SeSeku(a.poli, b.poli, b.gabarit, Tol()) == 1;
}

void OcekujDuz(const CPoliLinija2d& p, CTacka2d a, CTacka2d b)
{
    ASSERT_EQ(1, p.BrojSegmenata());
    EXPECT_NEAR(a.GetX(), p.GetCvor(0).GetX(), 1e-9);
    EXPECT_NEAR(a.GetY(), p.GetCvor(0).GetY(), 1e-9);
    EXPECT_NEAR(b.GetX(), p.GetCvor(1).GetX(), 1e-9);
    EXPECT_NEAR(b.GetY(), p.GetCvor(1).GetY(), 1e-9);
}
} // namespace

TEST(OkolinaSpecifikatora, StraightBarGivesBothSidesDiagonalsAndEndCaps)
{
    // Along x from (0,0) to (10,0) at d = 1: the normal (t.y, -t.x) points down.
    const SOkolina o = Okolina(Kroz({{0, 0}, {10, 0}}), 1);
    ASSERT_EQ(6, o.poli.GetSize());
    OcekujDuz(o.poli[0], {0, -1}, {10, -1}); // A
    OcekujDuz(o.poli[1], {0, 1}, {10, 1});   // B
    OcekujDuz(o.poli[2], {0, -1}, {10, 1});  // A start to B end
    OcekujDuz(o.poli[3], {10, -1}, {0, 1});  // A end to B start
    OcekujDuz(o.poli[4], {0, -1}, {0, 1});   // start cap
    OcekujDuz(o.poli[5], {10, -1}, {10, 1}); // end cap
    EXPECT_NEAR(0, o.gabarit.GetMinTeme().GetX(), 1e-9);
    EXPECT_NEAR(-1, o.gabarit.GetMinTeme().GetY(), 1e-9);
    EXPECT_NEAR(10, o.gabarit.GetMaxTeme().GetX(), 1e-9);
    EXPECT_NEAR(1, o.gabarit.GetMaxTeme().GetY(), 1e-9);
}

TEST(OkolinaSpecifikatora, PolylinesPerShapeAndDistance)
{
    struct Slucaj
    {
        const char* naziv;
        CPoliLinija2d poli;
        double d;
        int polilinija;
        double minY, maxY;
    };
    int greska = 0;
    const CLuk2d polukrug(CTacka2d(0, 0), CTacka2d(5, 5), CTacka2d(10, 0), greska);
    ASSERT_EQ(0, greska);
    const CPoliLinija2d luk(polukrug, Tol());
    const Slucaj slucajevi[] = {
        {"hooked bar: three segments", Kroz({{0, 5}, {0, 0}, {10, 0}, {10, 5}}), 1, 18, -1, 5},
        {"no distance: caps degenerate, both sides on the bar", Kroz({{0, 0}, {10, 0}}), 0, 4, 0, 0},
        {"only arcs: no polylines, the extents are the arc's", luk, 1, 0, 0, 5},
        {"empty bar", CPoliLinija2d(), 1, 0, 0, 0},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.naziv);
        const SOkolina o = Okolina(s.poli, s.d);
        EXPECT_EQ(s.polilinija, o.poli.GetSize());
        if (s.poli.BrojSegmenata() == 0) continue;
        EXPECT_NEAR(s.minY, o.gabarit.GetMinTeme().GetY(), 1e-9);
        EXPECT_NEAR(s.maxY, o.gabarit.GetMaxTeme().GetY(), 1e-9);
    }
}

TEST(OkolinaSpecifikatora, CrossingHullsAndDisjointExtents)
{
    const SOkolina a = Okolina(Kroz({{0, 0}, {10, 0}}), 1);
    struct Slucaj
    {
        const char* naziv;
        SOkolina b;
        int seku;
    };
    const Slucaj slucajevi[] = {
        {"the same hull", a, 1},
        {"half a height lower", Pomerena(a, -1), 1},
        {"touching side by side", Pomerena(a, -2), 1},
        {"just below", Pomerena(a, -2.01), 0},
        {"far away", Pomerena(a, -100), 0},
        {"across it", Okolina(Kroz({{5, -5}, {5, 5}}), 1), 1},
        {"beside it", Okolina(Kroz({{12, -5}, {12, 5}}), 1), 0},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.naziv);
        EXPECT_EQ(s.seku, SeSeku(a.poli, s.b.poli, s.b.gabarit, Tol()));
        EXPECT_EQ(s.seku, SeSeku(s.b.poli, a.poli, a.gabarit, Tol()));
    }
    // Extents apart: no polyline of a is compared, whatever b holds.
    const SOkolina daleko = Pomerena(a, -100);
    EXPECT_EQ(0, SeSeku(a.poli, a.poli, daleko.gabarit, Tol()));
}

TEST(OkolinaSpecifikatora, HullWhollyInsideAnotherIsCaughtByTheDiagonals)
{
    const SOkolina velika = Okolina(Kroz({{0, 0}, {20, 0}}), 4);
    const SOkolina mala = Okolina(Kroz({{9, 0}, {11, 0}}), 0.5);
    EXPECT_EQ(1, SeSeku(mala.poli, velika.poli, velika.gabarit, Tol()));
    // Without the diagonals of both the sides and caps alone never meet.
    SOkolina bez = velika, maleBez = mala;
    bez.poli.RemoveAt(2, 2);
    maleBez.poli.RemoveAt(2, 2);
    EXPECT_EQ(0, SeSeku(maleBez.poli, bez.poli, bez.gabarit, Tol()));

    CPostavljeneOkoline postavljene(1e-3);
    EXPECT_EQ(0, postavljene.Postavi(velika.poli, velika.gabarit, Tol()));
    const double pomak = postavljene.Postavi(mala.poli, mala.gabarit, Tol());
    EXPECT_GT(pomak, 0);
    EXPECT_FALSE(Sece(Pomerena(mala, -pomak), velika));
}

TEST(OkolinaSpecifikatora, EqualBarsStepDownByAFifthOfTheHullHeightUntilClear)
{
    // Hull height 2: steps of 0.4; the first position clear of every earlier hull.
    const SOkolina a = Okolina(Kroz({{0, 0}, {10, 0}}), 1);
    CPostavljeneOkoline postavljene(1e-3);
    std::vector<SOkolina> postavljeno;
    std::vector<double> pomaci;
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        const double pomak = postavljene.Postavi(a.poli, a.gabarit, Tol());
        pomaci.push_back(pomak);
        const double koraka = pomak / 0.4;
        EXPECT_NEAR(std::round(koraka), koraka, 1e-9);
        const SOkolina tu = Pomerena(a, -pomak);
        for (const SOkolina& p : postavljeno)
            EXPECT_FALSE(Sece(tu, p));
        // One step less still crosses one of them.
        if (pomak > 0)
        {
            const SOkolina vise = Pomerena(a, -(pomak - 0.4));
            bool sece = false;
            for (const SOkolina& p : postavljeno)
                sece = sece || Sece(vise, p);
            EXPECT_TRUE(sece);
        }
        postavljeno.push_back(tu);
    }
    EXPECT_EQ(0, pomaci[0]);
    for (size_t i = 1; i < pomaci.size(); ++i)
        EXPECT_GT(pomaci[i], pomaci[i - 1] + 2);
    EXPECT_EQ(4, postavljene.Broj());
}

TEST(OkolinaSpecifikatora, ScanStartsAgainFromTheFirstHullAfterEveryMove)
{
    // Placed first: a short bar low on the left; then a post on the right. A new bar across both
    // is clear of the post only inside the low bar's hull, so it goes on below that one too.
    const SOkolina dole = Okolina(Kroz({{0, -4.4}, {4, -4.4}}), 0.5); // y -4.9 .. -3.9
    const SOkolina stub = Okolina(Kroz({{8, -3}, {8, 0}}), 0.5);      // y -3.5 .. 0.5
    CPostavljeneOkoline postavljene(1e-3);
    postavljene.Postavi(dole.poli, dole.gabarit, Tol());
    postavljene.Postavi(stub.poli, stub.gabarit, Tol());
    const SOkolina nova = Okolina(Kroz({{0, 0}, {10, 0}}), 0.5);
    const double pomak = postavljene.Postavi(nova.poli, nova.gabarit, Tol());
    const SOkolina tu = Pomerena(nova, -pomak);
    EXPECT_FALSE(Sece(tu, dole));
    EXPECT_FALSE(Sece(tu, stub));
    EXPECT_LT(tu.gabarit.GetMaxTeme().GetY(), -4.9);
    EXPECT_GT(tu.gabarit.GetMaxTeme().GetY(), -4.9 - 0.2 - 1e-9);
}

TEST(OkolinaSpecifikatora, HullOfNoHeightMovesByTheLeastStepAndMovesAreBounded)
{
    // Zero clearance over an equal horizontal bar: a fifth of no height would never get clear.
    const SOkolina ravna = Okolina(Kroz({{0, 0}, {10, 0}}), 0);
    ASSERT_EQ(0, ravna.gabarit.GetDeltaY());
    CPostavljeneOkoline postavljene(0.1);
    postavljene.Postavi(ravna.poli, ravna.gabarit, Tol());
    EXPECT_NEAR(0.1, postavljene.Postavi(ravna.poli, ravna.gabarit, Tol()), 1e-12);

    // A hull that can never get clear stays after the last allowed move.
    const SOkolina beskrajna = Okolina(Kroz({{5, -1e9}, {5, 1}}), 1);
    for (int najvise : {0, 1, 3, 1000})
    {
        SCOPED_TRACE(najvise);
        CPostavljeneOkoline ograniceno(0.1, najvise);
        ograniceno.Postavi(beskrajna.poli, beskrajna.gabarit, Tol());
        const SOkolina a = Okolina(Kroz({{0, 0}, {10, 0}}), 1);
        EXPECT_NEAR(0.4 * najvise, ograniceno.Postavi(a.poli, a.gabarit, Tol()), 1e-6);
    }
}

namespace
{
// The crossing answer from its definition: a polyline of a whose extents meet bGabarit and a
// polyline of b with a common point found by CPoliLinija2d::Preseci.
int SekuPoPreseku(const OCArray<CPoliLinija2d>& a, const OCArray<CPoliLinija2d>& b,
                  const CGabarit2d& bGabarit)
{
    CArray<double, double> pa, pb;
    for (int i = 0; i < a.GetSize(); ++i)
    {
        if (CGabarit2d::Disjunktni(a[i].GetGabarit(), bGabarit, Tol())) continue;
        for (int j = 0; j < b.GetSize(); ++j)
        {
            CPoliLinija2d::Preseci(a[i], b[j], pa, pb, Tol());
            if (pa.GetSize() > 0) return 1;
        }
    }
    return 0;
}

std::vector<SOkolina> Sipke()
{
    std::vector<SOkolina> o;
    for (double d : {0.0, 0.5, 1.0})
    {
        o.push_back(Okolina(Kroz({{0, 0}, {10, 0}}), d));
        o.push_back(Okolina(Kroz({{1, -3}, {9, 3}}), d));
        o.push_back(Okolina(Kroz({{0, 4}, {0, 0}, {10, 0}, {10, 4}}), d));
        o.push_back(Okolina(Kroz({{0, 0}, {2, 1.5}, {4, 0}, {6, 1.5}, {8, 0}}), d));
    }
    return o;
}
} // namespace

TEST(OkolinaSpecifikatora, CrossingAnswerIsTheSegmentCrossingOfEveryPairAtEveryOffset)
{
    // Hulls over each other at offsets of a quarter, touching ones among them, in both orders;
    // and polylines with arcs, which take no side test.
    const std::vector<SOkolina> sipke = Sipke();
    int seku = 0, neSeku = 0;
    for (const SOkolina& a : sipke)
        for (const SOkolina& b : sipke)
            for (int k = -24; k <= 24; ++k)
            {
                const SOkolina c = Pomerena(b, 0.25 * k);
                const int ocekivano = SekuPoPreseku(a.poli, c.poli, c.gabarit);
                ASSERT_EQ(ocekivano, SeSeku(a.poli, c.poli, c.gabarit, Tol())) << "offset " << 0.25 * k;
                (ocekivano ? seku : neSeku)++;
            }
    EXPECT_GT(seku, 100);
    EXPECT_GT(neSeku, 100);

    int greska = 0;
    const CLuk2d polukrug(CTacka2d(0, 0), CTacka2d(5, 5), CTacka2d(10, 0), greska);
    ASSERT_EQ(0, greska);
    OCArray<CPoliLinija2d> lukovi;
    lukovi.Add(CPoliLinija2d(polukrug, Tol()));
    lukovi.Add(Kroz({{0, 0}, {10, 0}}));
    const CGabarit2d gLukova(CTacka2d(0, 0), CTacka2d(10, 5));
    for (int k = -8; k <= 8; ++k)
    {
        const SOkolina c = Pomerena(sipke[0], 0.75 * k);
        SCOPED_TRACE(0.75 * k);
        EXPECT_EQ(SekuPoPreseku(lukovi, c.poli, c.gabarit), SeSeku(lukovi, c.poli, c.gabarit, Tol()));
        EXPECT_EQ(SekuPoPreseku(c.poli, lukovi, gLukova), SeSeku(c.poli, lukovi, gLukova, Tol()));
    }
}

TEST(OkolinaSpecifikatora, PlacedHullsLandAtTheFirstStepClearOfAllEarlierOnes)
{
    // Every bar twice, some shifted along x: each lands where stepping down from its start
    // first finds no earlier hull crossing it, as the crossings by definition say.
    std::vector<SOkolina> nove;
    for (const SOkolina& o : Sipke())
        for (double dx : {0.0, 3.0})
        {
            SOkolina n = o;
            CTransform2d t;
            t.Transliraj(CVektor2d(dx, 0));
            for (int i = 0; i < n.poli.GetSize(); ++i)
                n.poli[i].Transformisi(t);
            n.gabarit = CGabarit2d(n.gabarit.GetMinTeme() + CVektor2d(dx, 0),
                                   n.gabarit.GetMaxTeme() + CVektor2d(dx, 0));
            nove.push_back(n);
        }
    CPostavljeneOkoline postavljene(1e-3);
    std::vector<SOkolina> postavljeno;
    for (const SOkolina& n : nove)
    {
        const double korak = std::max(0.2 * n.gabarit.GetDeltaY(), 1e-3);
        SOkolina tu = n;
        double ocekivano = 0;
        for (bool sece = true; sece;)
        {
            sece = false;
            for (const SOkolina& p : postavljeno)
                sece = sece || (!CGabarit2d::Disjunktni(p.gabarit, tu.gabarit, Tol()) &&
                                SekuPoPreseku(tu.poli, p.poli, p.gabarit));
            if (sece) tu = Pomerena(tu, -korak), ocekivano += korak;
        }
        EXPECT_NEAR(ocekivano, postavljene.Postavi(n.poli, n.gabarit, Tol()), 1e-9);
        postavljeno.push_back(tu);
    }
}
