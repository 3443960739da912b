/*
 * Anchors the ends of bars with extensions and legs, and checks hook directions, kinds of end
 * markers and the choice of a segment to splice. Sidrenje changes the bar in place and returns the
 * added part through its first argument, so the cases start from a fresh bar and check both.
 * Refused calls have to leave the dump of the bar unchanged and the added part empty. A result of
 * 1 doesn't prove that something was added: a negligible extension and a ring give 1 as well.
 */
#include "classlib/CString.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/bars/tests/GeometrijaSipkePomoc.h"
#include "geometryzvx/bars/tests/ModifikatorPoliLinije3dPomoc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace GeometrijaSipkeKrajeviTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

// A straight bar of 100 along +x in the XY plane.
CGeometrijaSipke Prava100()
{
    CGeometrijaSipke g(Linije({CTacka(0, 0, 0), CTacka(100, 0, 0)}));
    // With this normal an unflipped leg at the end of the bar goes toward +y.
    g.SetNormala(CVektor::zVektor, tol);
    return g;
}

// A quarter circle of radius 20 about the origin, from (20, 0) to (0, 20).
CGeometrijaSipke LukNaKraju()
{
    CPoliLinija3d p;
    // The bar is 20 * pi / 2 = 10 * pi long and arrives at (0, 20) heading toward -x.
    p.DodajSegment(KruzniLukStepeni(0, 90, 20), TPL_KRAJ, 0, tol);
    return CGeometrijaSipke(p);
}

// Nodes put into the output before a call. They match no expected result, so a call that fails to
// clear its output is noticed.
CPoliLinija3d Popunjena()
{
    return Linije({CTacka(1, 1, 1), CTacka(2, 1, 1)});
}

TEST(GeometrijaSipkeKrajevi, StraightExtension)
{
    // With naPocetku 0 the end of the bar is extended, with 1 its start. The start moves toward
    // -x, and the added part is still listed from the old end outward.
    const struct
    {
        int naPocetku;
        CTacka staroTeme, novoTeme;
    } slucajevi[] = {
        {0, CTacka(100, 0, 0), CTacka(130, 0, 0)},
        {1, CTacka(0, 0, 0), CTacka(-30, 0, 0)},
    };
    for (auto const& s : slucajevi)
    {
        CGeometrijaSipke g = Prava100();
        CPoliLinija3d out = Popunjena();
        ASSERT_EQ(1, g.Sidrenje(out, eosProduzenje, 30, 0, 0, 0, s.naPocetku, 0, tol)) << s.naPocetku;
        EXPECT_NEAR(130, g.Duzina(), 1e-9);
        // The extension lengthens the existing line instead of adding a second segment.
        EXPECT_EQ(1, g.GetPoliLinija3d().BrojSegmenata());
        // The added part alone, from the old end outward.
        EXPECT_TRUE(Cvorovi3d(out, {s.staroTeme, s.novoTeme})) << s.naPocetku;
    }
    // An arc end goes on round its circle.
    CGeometrijaSipke g = LukNaKraju();
    CPoliLinija3d out;
    ASSERT_EQ(1, g.Sidrenje(out, eosProduzenje, 10, 0, 0, 0, 0, 0, tol));
    EXPECT_NEAR(10 * std::numbers::pi + 10, g.Duzina(), 1e-9);
    ASSERT_EQ(1, out.BrojSegmenata());
    EXPECT_TRUE(Blizu3d(out.GetCvor(0), 0, 20, 0));
    // The radius stays 20, so the added length of 10 turns the end by half a radian.
    EXPECT_NEAR(20, LukSegmenta(out, 0).GetRadius(), 1e-9);
    EXPECT_NEAR(10, LukSegmenta(out, 0).Duzina(), 1e-9);
}

TEST(GeometrijaSipkeKrajevi, LegsAtAStraightEnd)
{
    // L is the length of all legs together, a the first leg and b the last of three. Two legs of
    // 40 with a = 10 leave 30 for the second, from x = 100 back to 70. Three legs of 50 with a = b
    // = 10 leave 30 for the middle one, and the last returns to the line of the bar. With obrni
    // set the legs go to the other side.
    const struct
    {
        const char* ime;
        eOblikSidrenja oblik;
        double L, a, b;
        int obrni;
        std::vector<CTacka> dodato;
    } slucajevi[] = {
        {"one leg", eosJedanKrak, 30, 0, 0, 0, {CTacka(100, 0, 0), CTacka(100, 30, 0)}},
        {"one leg flipped", eosJedanKrak, 30, 0, 0, 1, {CTacka(100, 0, 0), CTacka(100, -30, 0)}},
        {"two legs", eosDvaKraka, 40, 10, 0, 0, {CTacka(100, 0, 0), CTacka(100, 10, 0), CTacka(70, 10, 0)}},
        // Nothing left for the second leg.
        {"two legs, the first all of it", eosDvaKraka, 40, 40, 0, 0, {CTacka(100, 0, 0), CTacka(100, 40, 0)}},
        {"three legs",
         eosTriKraka,
         50,
         10,
         10,
         0,
         {CTacka(100, 0, 0), CTacka(100, 10, 0), CTacka(70, 10, 0), CTacka(70, 0, 0)}},
        {"an unknown shape takes three legs",
         eOblikSidrenja(9),
         50,
         10,
         10,
         1,
         {CTacka(100, 0, 0), CTacka(100, -10, 0), CTacka(70, -10, 0), CTacka(70, 0, 0)}},
    };
    for (auto const& s : slucajevi)
    {
        CGeometrijaSipke g = Prava100();
        CPoliLinija3d out;
        ASSERT_EQ(1, g.Sidrenje(out, s.oblik, s.L, s.a, s.b, s.obrni, 0, 0, tol)) << s.ime;
        EXPECT_TRUE(Cvorovi3d(out, s.dodato)) << s.ime;
        // The old end of the bar is also the first node of the added part, so it may occur only
        // once in the whole bar.
        std::vector<CTacka> sipka = {CTacka(0, 0, 0)};
        sipka.insert(sipka.end(), s.dodato.begin(), s.dodato.end());
        EXPECT_TRUE(Cvorovi3d(g.GetPoliLinija3d(), sipka)) << s.ime;
        EXPECT_NEAR(100 + s.L, g.Duzina(), 1e-9) << s.ime;
    }
    // At the start the legs lead the bar; the added part still starts at the old end.
    CGeometrijaSipke g = Prava100();
    CPoliLinija3d out;
    // The start faces -x, and the same turn that gives +y at the end gives -y here. The second leg
    // then runs 40 - 10 = 30 along the bar.
    ASSERT_EQ(1, g.Sidrenje(out, eosDvaKraka, 40, 10, 0, 0, 1, 0, tol));
    EXPECT_TRUE(Cvorovi3d(out, {CTacka(0, 0, 0), CTacka(0, -10, 0), CTacka(30, -10, 0)}));
    // In the bar the added nodes stand in reverse order, from the tip of the last leg to the old
    // start.
    EXPECT_TRUE(Cvorovi3d(g.GetPoliLinija3d(),
                          {CTacka(30, -10, 0), CTacka(0, -10, 0), CTacka(0, 0, 0), CTacka(100, 0, 0)}));
}

TEST(GeometrijaSipkeKrajevi, TheFirstLegOfABentBar)
{
    // A bar bent in the XZ plane ending along +x: the leg stays in its plane, or with the world
    // flag goes into the XY plane.
    const CGeometrijaSipke bar(Linije({CTacka(0, 0, 0), CTacka(0, 0, 50), CTacka(100, 0, 50)}));
    for (int svetska : {0, 1})
    {
        CGeometrijaSipke g = bar;
        CPoliLinija3d out;
        ASSERT_EQ(1, g.Sidrenje(out, eosJedanKrak, 10, 0, 0, 0, 0, svetska, tol)) << svetska;
        ASSERT_EQ(2, out.BrojCvorova());
        // Dividing by the leg length of 10 gives a unit vector, so the components below are
        // compared with 0 and 1.
        const CVektor N = (out.GetCvor(1) - out.GetCvor(0)) / 10;
        EXPECT_NEAR(0, N.GetX(), 1e-9) << svetska;
        // The absolute value leaves open to which side the leg goes; only its plane is checked.
        EXPECT_NEAR(svetska ? 0 : 1, std::fabs(N.GetZ()), 1e-9) << svetska;
        EXPECT_NEAR(svetska ? 1 : 0, std::fabs(N.GetY()), 1e-9) << svetska;
    }
    // A straight bar without a normal still gets a leg across it.
    CGeometrijaSipke g(Linije({CTacka(0, 0, 0), CTacka(100, 0, 0)}));
    // The normal is set to null on purpose. Only the length of the leg and its right angle to the
    // bar are then checked, not its direction.
    g.SetNormala(CVektor(), tol);
    CPoliLinija3d out;
    ASSERT_EQ(1, g.Sidrenje(out, eosJedanKrak, 10, 0, 0, 0, 0, 0, tol));
    ASSERT_EQ(2, out.BrojCvorova());
    const CVektor N = out.GetCvor(1) - out.GetCvor(0);
    EXPECT_NEAR(10, N.Duzina(), 1e-9);
    EXPECT_NEAR(0, N.GetX(), 1e-9);
}

TEST(GeometrijaSipkeKrajevi, RefusedAnchorageChangesNothing)
{
    // A negligible length counts as done for an extension, result 1, but as a refusal for legs,
    // result 0. The legs 25 + 25 leave nothing of 50 for the middle one, and 30 + 30 would leave
    // -10. A first leg equal to the whole is accepted in the test of legs at a straight end, while
    // 50 out of 40 is refused.
    const struct
    {
        const char* ime;
        eOblikSidrenja oblik;
        double L, a, b;
        int obrni;
        int rezultat;
    } slucajevi[] = {
        {"no length, extension", eosProduzenje, 0.0001, 0, 0, 0, 1},
        {"no length, one leg", eosJedanKrak, 0.0002, 0, 0, 0, 0},
        {"first leg too short", eosDvaKraka, 40, 0.0002, 0, 0, 0},
        // A first leg longer than the whole is not shortened to fit.
        {"first leg longer than the whole", eosDvaKraka, 40, 50, 0, 0, 0},
        {"legs fill the whole", eosTriKraka, 50, 25, 25, 0, 0},
        {"legs exceed the whole", eosTriKraka, 50, 30, 30, 0, 0},
        {"last leg too short", eosTriKraka, 50, 10, 0, 0, 0},
    };
    for (auto const& s : slucajevi)
    {
        CGeometrijaSipke g = Prava100();
        CPoliLinija3d out = Popunjena();
        EXPECT_EQ(s.rezultat, g.Sidrenje(out, s.oblik, s.L, s.a, s.b, s.obrni, 0, 0, tol)) << s.ime;
        EXPECT_EQ(Prava100().Dump(), g.Dump()) << s.ime;
        EXPECT_EQ(0, out.BrojCvorova()) << s.ime;
    }
    // Rings and spirals are not anchored.
    for (CGeometrijaSipke g : {Krug(10, 5), Spirala(50, 5, 10)})
    {
        // The dump is taken before the call, because the loop variable is a copy that the call
        // could change.
        const CString pre = g.Dump();
        CPoliLinija3d out = Popunjena();
        // The result is 1 although nothing is added, so a caller has to look at the empty output
        // to tell.
        EXPECT_EQ(1, g.Sidrenje(out, eosTriKraka, 50, 10, 10, 0, 0, 0, tol));
        EXPECT_EQ(0, out.BrojCvorova());
        EXPECT_EQ(pre, g.Dump());
    }
}

TEST(GeometrijaSipkeKrajevi, LegsAtAnArcEnd)
{
    // The first leg of 5 leaves the arc of radius 20 along its radius: outward to 25, or inward to
    // 15 when flipped. The second leg is a concentric arc with the remaining 15 - 5 = 10.
    const struct
    {
        int obrni;
        double r;
    } slucajevi[] = {{0, 25}, {1, 15}};
    for (auto const& s : slucajevi)
    {
        CGeometrijaSipke g = LukNaKraju();
        CPoliLinija3d out;
        ASSERT_EQ(1, g.Sidrenje(out, eosDvaKraka, 15, 5, 0, s.obrni, 0, 0, tol)) << s.obrni;
        ASSERT_EQ(2, out.BrojSegmenata()) << s.obrni;
        EXPECT_TRUE(Blizu3d(out.GetCvor(1), 0, s.r, 0)) << s.obrni;
        const CLuk luk = LukSegmenta(out, 1);
        EXPECT_TRUE(Blizu3d(luk.GetCentar(), 0, 0, 0)) << s.obrni;
        EXPECT_NEAR(s.r, luk.GetRadius(), 1e-9) << s.obrni;
        EXPECT_NEAR(10, luk.Duzina(), 1e-9) << s.obrni;
        // It runs back along the bar.
        EXPECT_GT(out.GetCvor(2).GetX(), 0) << s.obrni;
        // The original arc, the first leg and the concentric arc.
        EXPECT_EQ(3, g.GetPoliLinija3d().BrojSegmenata()) << s.obrni;
    }
    // Three legs: the last one goes back toward the centre.
    CGeometrijaSipke g = LukNaKraju();
    CPoliLinija3d out;
    // The legs are 5 outward to radius 25, an arc of 18 - 5 - 3 = 10, and 3 inward to radius 22.
    ASSERT_EQ(1, g.Sidrenje(out, eosTriKraka, 18, 5, 3, 0, 0, 0, tol));
    ASSERT_EQ(3, out.BrojSegmenata());
    EXPECT_NEAR(22, CTacka::OdstojanjeTacaka(out.GetCvor(3), CTacka(0, 0, 0)), 1e-9);

    // A concentric arc that would close the circle fails after the first leg was made: nothing
    // of it stays.
    g = LukNaKraju();
    out = Popunjena();
    // The flipped first leg of 19 ends at radius 1, where a full circle is only about 6.28 long,
    // but 40 - 19 = 21 remain for the arc.
    EXPECT_EQ(0, g.Sidrenje(out, eosDvaKraka, 40, 19, 0, 1, 0, 0, tol));
    EXPECT_EQ(LukNaKraju().Dump(), g.Dump());
    EXPECT_EQ(0, out.BrojCvorova());
}

TEST(GeometrijaSipkeKrajevi, HookDirection)
{
    const CPoliLinija3d prava = Linije({CTacka(0, 0, 0), CTacka(100, 0, 0)});
    // The two hooks of a straight bar turn to the same side.
    EXPECT_TRUE(Blizu3d(CGeometrijaSipke::GetVektorKaKuki(prava, CVektor(), 0, 1), 0, 1, 0));
    EXPECT_TRUE(Blizu3d(CGeometrijaSipke::GetVektorKaKuki(prava, CVektor(), 1, 1), 0, 1, 0));
    // The last argument picks the side: 0 reverses the direction that 1 gives.
    EXPECT_TRUE(Blizu3d(CGeometrijaSipke::GetVektorKaKuki(prava, CVektor(), 0, 0), 0, -1, 0));
    // The hooks of a U turn inward.
    const CPoliLinija3d u = Linije({CTacka(0, 10, 0), CTacka(0, 0, 0), CTacka(20, 0, 0), CTacka(20, 10, 0)});
    // The third argument is 0 for the end of the bar and 1 for its start. The end at (20, 10) has
    // its inner side toward -x, the start at (0, 10) toward +x.
    EXPECT_TRUE(Blizu3d(CGeometrijaSipke::GetVektorKaKuki(u, CVektor(), 0, 1), -1, 0, 0));
    EXPECT_TRUE(Blizu3d(CGeometrijaSipke::GetVektorKaKuki(u, CVektor(), 1, 1), 1, 0, 0));
    // An empty polyline offers no direction, so the result is the null vector.
    EXPECT_TRUE(CGeometrijaSipke::GetVektorKaKuki(CPoliLinija3d(), CVektor(), 0, 1).IsNull(tol));
}

TEST(GeometrijaSipkeKrajevi, EndMarkerKinds)
{
    // The range goes past the known kinds on both sides; -1, 0 and 13 belong to none of the three
    // groups.
    for (int tip = -1; tip <= 13; tip++)
    {
        const int pokazivac = tip >= 1 && tip <= 8, kruzic = tip == 9, spojnica = tip >= 10 && tip <= 12;
        EXPECT_EQ(pokazivac, CGeometrijaSipke::JestePokazivac(tip)) << tip;
        EXPECT_EQ(!pokazivac, CGeometrijaSipke::NijePokazivac(tip)) << tip;
        EXPECT_EQ(kruzic, CGeometrijaSipke::JesteKruzic(tip)) << tip;
        EXPECT_EQ(!kruzic, CGeometrijaSipke::NijeKruzic(tip)) << tip;
        EXPECT_EQ(spojnica, CGeometrijaSipke::JesteSpojnica(tip)) << tip;
        EXPECT_EQ(!spojnica, CGeometrijaSipke::NijeSpojnica(tip)) << tip;
    }
}

TEST(GeometrijaSipkeKrajevi, SegmentToSplice)
{
    // Two equal lines and a longer half circle.
    CPoliLinija3d p = Linije({CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 10, 0)});
    // The half circle continues from (10, 10) to (30, 10) and is about 31.4 long, against 10 for
    // each line.
    p.DodajSegment(KruzniLukStepeni(180, 0, 10, CTacka(20, 10, 0)), TPL_KRAJ, 0, tol);
    const CGeometrijaSipke g(p);
    // With 0 as the first argument the arc is left out and the first of the equal lines wins. With
    // 1 the longer arc is chosen.
    EXPECT_EQ(0, g.PogodnaZaNastavljanje(0, 0));
    EXPECT_EQ(2, g.PogodnaZaNastavljanje(1, 0));
    EXPECT_EQ(0, Krug(10, 5).PogodnaZaNastavljanje(0, 1));
    // The arguments (0, 1) above gave segment 0 for the same ring.
    EXPECT_EQ(-1, Krug(10, 5).PogodnaZaNastavljanje(1, 0));
    EXPECT_EQ(-1, Spirala(50, 5, 10).PogodnaZaNastavljanje(1, 1));
    EXPECT_EQ(-1, CGeometrijaSipke().PogodnaZaNastavljanje(1, 1));

    // This choice goes by extent along x, not by length. The lines of the first case extend 10, 30
    // and 30, so segment 1 wins although segment 2 is slightly longer, and vertical lines don't
    // qualify.
    const struct
    {
        const char* ime;
        CPoliLinija3d p;
        int segment;
    } slucajevi[] = {
        {"the first of the widest lines",
         Linije({CTacka(0, 0, 0), CTacka(10, 5, 0), CTacka(40, 5, 0), CTacka(70, 0, 0)}), 1},
        {"vertical lines only", Linije({CTacka(0, 0, 0), CTacka(0, 10, 0), CTacka(0, 10, 10)}), -1},
    };
    for (auto const& s : slucajevi)
        EXPECT_EQ(s.segment, CGeometrijaSipke(s.p).PogodnaZaNastavljanje2()) << s.ime;
    // Lines without extent along x leave the choice to the arcs.
    CPoliLinija3d v = Linije({CTacka(0, 0, 0), CTacka(0, 10, 0)});
    v.DodajSegment(KruzniLukStepeni(180, 0, 10, CTacka(10, 10, 0)), TPL_KRAJ, 0, tol);
    v.DodajSegment(CDuz(CTacka(20, 10, 0), CTacka(20, 0, 0)), TPL_KRAJ, 0, tol);
    EXPECT_EQ(1, CGeometrijaSipke(v).PogodnaZaNastavljanje2());
    EXPECT_EQ(-1, Krug(10, 5).PogodnaZaNastavljanje2());
}
} // namespace

} // namespace GeometrijaSipkeKrajeviTests
