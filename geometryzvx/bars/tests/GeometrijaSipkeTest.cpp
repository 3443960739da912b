/*
 * Checks the bar geometry as a value that can be a polyline, a ring or a spiral: its normal,
 * length, transforms, text dump and drawing. Much of it concerns the normal, which a straight line
 * cannot supply by itself and which therefore depends on what the object held before
 * SetPoliLinija3d. IsteSipke compares two bars exactly and backs the test that PostaviDeo equals
 * copying a bar and setting the piece on it. The drawing tests hand a recording AcGiWorldDraw to
 * the bar and then read back the primitives and their selection markers.
 */
#include "classlib/CString.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/bars/tests/GeometrijaSipkePomoc.h"
#include "host/AcGiWorldDraw.h"

#include <gtest/gtest.h>

#include <cmath>

namespace GeometrijaSipkeTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

TEST(GeometrijaSipke, DefaultIsAnEmptyPolylineBar)
{
    const CGeometrijaSipke g;
    EXPECT_EQ(tgsPoli, g.GetTip());
    EXPECT_EQ(0.0, g.Duzina());
    EXPECT_TRUE(g.GetNormala().IsNull(tol));
    // With a null normal the dump has no N= part, so the polyline's own text is all that stands
    // between the braces.
    EXPECT_EQ(CString(L"{polilinija:") + CPoliLinija3d().Dump() + L"}", g.Dump());
    EXPECT_EQ(9, CGeometrijaSipke::BrojMogucihPogleda3dSipke());
}

// The normal a straight bar gets from the geometry it held before.
TEST(GeometrijaSipke, NormalOfAStraightBar)
{
    const CPoliLinija3d duzX = Linije({CTacka(0, 0, 0), CTacka(5, 0, 0)});
    const CPoliLinija3d duzY = Linije({CTacka(1, 1, 1), CTacka(1, 4, 1)});

    // Nothing to go by: some unit perpendicular.
    CGeometrijaSipke g;
    // The summed lap is set before the line changes so that the last check of the test can show it
    // outlives every SetPoliLinija3d.
    g.PostaviZbirPreklopaSpirale(7);
    g.SetPoliLinija3d(duzX, tol);
    EXPECT_TRUE(g.GetNormala().IsUnit(tol));
    EXPECT_TRUE(g.GetNormala().Ortogonalan(CVektor::xVektor, tol));

    // A perpendicular normal stays; another turns with the bar.
    g.SetNormala(CVektor(0, 0, 3), tol);
    g.SetPoliLinija3d(duzY, tol);
    EXPECT_TRUE(Blizu3d(g.GetNormala(), 0, 0, 1));
    g.SetPoliLinija3d(duzX, tol);
    // Here the normal lies along the coming line, so it cannot stay. The turn that takes the bar
    // from +x to +y is a quarter turn about z, and it takes the normal from +y to -x.
    g.SetNormala(CVektor::yVektor, tol);
    g.SetPoliLinija3d(duzY, tol);
    EXPECT_TRUE(Blizu3d(g.GetNormala(), -1, 0, 0));

    // A bent bar in the XZ plane hands its plane on.
    g.SetPoliLinija3d(Linije({CTacka(0, 0, 0), CTacka(2, 0, 0), CTacka(2, 0, 2)}), tol);
    // A bent bar defines its plane by its nodes, so it holds a null normal of its own.
    EXPECT_TRUE(g.GetNormala().IsNull(tol));
    g.SetPoliLinija3d(duzX, tol);
    // Either sign is accepted, since the plane of the bent bar fixes the direction of its normal
    // but not the side.
    EXPECT_TRUE(g.GetNormala().Kolinearan(CVektor::yVektor, tol));
    EXPECT_TRUE(g.GetNormala().IsUnit(tol));

    // A ring whose normal is perpendicular to the new line keeps it.
    CGeometrijaSipke krug = Krug(10, 5);
    krug.PostaviZbirPreklopaSpirale(7);
    krug.SetPoliLinija3d(duzY, tol);
    // Setting a line turns the ring into a polyline bar and clears centre, radius and lap, while
    // the normal and the summed lap are carried over.
    EXPECT_EQ(tgsPoli, krug.GetTip());
    EXPECT_TRUE(Blizu3d(krug.GetNormala(), 0, 0, 1));
    EXPECT_TRUE(Blizu3d(krug.GetCentarKruga(), 0, 0, 0));
    EXPECT_EQ(0.0, krug.GetDuzinaPreklopa());
    EXPECT_EQ(0.0, krug.GetPoluprecnikKruga());
    EXPECT_EQ(7.0, krug.DajZbirPreklopaSpirale());
    EXPECT_EQ(7.0, g.DajZbirPreklopaSpirale());
}

// Whether two bars hold the same numbers, bit for bit.
testing::AssertionResult IsteSipke(CGeometrijaSipke const& a, CGeometrijaSipke const& b)
{
    // Plain == without a tolerance: two results that differ in the last digit because they were
    // computed along different paths count as different.
    auto iste = [](CTacka const& p, CTacka const& q)
    { return p.GetX() == q.GetX() && p.GetY() == q.GetY() && p.GetZ() == q.GetZ(); };
    CPoliLinija3d const &p = a.GetPoliLinija3d(), &q = b.GetPoliLinija3d();
    // The counts must agree first, since the loops below use the indices of p on q as well.
    if (a.GetTip() != b.GetTip() || p.BrojCvorova() != q.BrojCvorova())
        return testing::AssertionFailure() << "kind or node count";
    for (int i = 0; i < p.BrojCvorova(); i++)
        if (!iste(p.GetCvor(i), q.GetCvor(i))) return testing::AssertionFailure() << "node " << i;
    for (int i = 0; i < p.BrojSegmenata(); i++)
    {
        if (p.GetTipSegmenta(i) != q.GetTipSegmenta(i)) return testing::AssertionFailure() << "segment " << i;
        CDuz d1, d2;
        CLuk l1, l2;
        // The nodes fix just the ends of an arc, so its middle point is compared too; two arcs
        // with equal ends can still bulge differently.
        if (p.GetSegment(i, d1, l1, tol) == ASegment3d::SG_LUK3D &&
            (q.GetSegment(i, d2, l2, tol) != ASegment3d::SG_LUK3D || !iste(l1.Linear(0.5), l2.Linear(0.5))))
            return testing::AssertionFailure() << "arc " << i;
    }
    CVektor const &m = a.GetNormala(), &n = b.GetNormala();
    if (m.GetX() != n.GetX() || m.GetY() != n.GetY() || m.GetZ() != n.GetZ())
        return testing::AssertionFailure()
               << "normal (" << m.GetX() << ", " << m.GetY() << ", " << m.GetZ() << ") against (" << n.GetX()
               << ", " << n.GetY() << ", " << n.GetZ() << ")";
    if (!iste(a.GetCentarKruga(), b.GetCentarKruga()) || !iste(a.GetTackaNaKrugu(), b.GetTackaNaKrugu()) ||
        a.GetPoluprecnikKruga() != b.GetPoluprecnikKruga() ||
        a.GetDuzinaPreklopa() != b.GetDuzinaPreklopa() ||
        a.DajZbirPreklopaSpirale() != b.DajZbirPreklopaSpirale())
        return testing::AssertionFailure() << "ring or spiral data";
    return testing::AssertionSuccess();
}

// A piece made in place is the bar's copy given the piece, whatever kind of bar and whichever
// pieces came before it with the same plane hand-over: straight pieces of a bent bar, of one
// out of any plane, of one with an arc, of straight bars with a normal that fits and one that
// does not, and bent pieces.
TEST(GeometrijaSipke, PieceMadeInPlaceIsTheCopyGivenThePiece)
{
    // The arc is a half circle of radius 1, so it covers 4 to about 7.14 along the bar, and the
    // last segment adds about 4.03 for a total near 11.17. The range up to 11.2 therefore ends a
    // little past the bar and must still give a piece.
    CPoliLinija3d saLukom = Linije({CTacka(0, 0, 0), CTacka(4, 0, 0)});
    saLukom.DodajSegment(Luk3(CTacka(4, 0, 0), CTacka(5, 1, 0), CTacka(6, 0, 0)), TPL_KRAJ, 0, tol);
    saLukom.DodajSegment(CDuz(CTacka(6, 0, 0), CTacka(10, 0.5, 0)), TPL_KRAJ, 0, tol);
    CPoliLinija3d nagnuta = Linije({CTacka(0, 0, 0), CTacka(3, 1, 2), CTacka(3, 5, 3)});
    // Turning about a slanted axis and then moving leaves coordinates that are not round, where
    // any difference in the order of calculation would show in the exact comparison.
    CTransform nagib;
    nagib.Rotiraj(CTacka(1, 1, 1), CVektor(1, 2, 3), 0.7);
    nagib.Transliraj(CVektor(5, -2, 1));
    nagnuta.Transformisi(nagib);
    struct SSlucaj
    {
        const char* ime;
        CPoliLinija3d poli;
        CVektor normala;
        // Ranges along the bar, in the order they are taken.
        std::vector<std::pair<double, double>> delovi;
    };
    // The ranges mix pieces within one segment, which are straight and need a normal handed on,
    // with pieces across a node, which are bent. In the first bar, with sides 2, 7 and 3, the
    // range 3 to 5 stays on the second side while 0 to 3 and 8 to 12 go round a corner.
    const SSlucaj slucajevi[] = {
        {"bent in XZ",
         Linije({CTacka(0, 0, 0), CTacka(2, 0, 0), CTacka(2, 0, 7), CTacka(-1, 0, 7)}),
         CVektor(),
         {{0, 3}, {3, 5}, {5, 6.5}, {0.5, 1.5}, {8, 12}, {9.5, 12}}},
        {"out of any plane",
         Linije({CTacka(0, 0, 0), CTacka(2, 0, 0), CTacka(2, 3, 0), CTacka(2, 3, 4)}),
         CVektor(),
         {{0.2, 1.8}, {0, 3}, {2.5, 4.5}, {6, 9}, {5.5, 9}}},
        {"with an arc", saLukom, CVektor(), {{0, 3}, {1, 5}, {4.5, 6}, {7.3, 9}, {0, 11.2}}},
        {"inclined, node 0 off the origin", nagnuta, CVektor(), {{0.5, 3}, {4, 7.7}, {1, 5}}},
        {"straight, normal fits",
         Linije({CTacka(1, 2, 3), CTacka(9, 2, 3)}),
         CVektor::zVektor,
         {{0, 4}, {4, 8}}},
        {"straight, normal along it",
         Linije({CTacka(1, 2, 3), CTacka(9, 2, 3)}),
         CVektor::xVektor,
         {{0, 4}, {2, 8}}},
        {"straight, no normal", Linije({CTacka(0, 0, 0), CTacka(0, 0, 6)}), CVektor(), {{1, 2}, {0, 6}}},
    };
    for (SSlucaj const& c : slucajevi)
    {
        CGeometrijaSipke sipka(c.poli);
        // A null normal in the row means the bar keeps whatever its constructor gave it.
        if (!c.normala.IsNull(tol)) sipka.SetNormala(c.normala, tol);
        sipka.PostaviZbirPreklopaSpirale(0.25);
        // One such object serves the pieces of one bar, and the next bar starts with a fresh one.
        // It must not be shared between bars, as it goes with the plane of the bar being cut.
        CGeometrijaSipke::SRavanDelova ravan;
        for (auto [od, doDuzine] : c.delovi)
        {
            CPoliLinija3d deo;
            ASSERT_TRUE(c.poli.DajPodPoliLiniju3d(od, doDuzine, deo, tol)) << c.ime;
            // The slow way that serves as the reference: copy the whole bar, then give the copy
            // the piece, so the piece inherits from the bar's normal.
            CGeometrijaSipke kopija(sipka);
            kopija.SetPoliLinija3d(deo, tol);
            // The target starts as a ring with another radius and lap, so data left over from its
            // old kind would show in the comparison.
            CGeometrijaSipke uMestu = Krug(3, 1);
            ASSERT_TRUE(uMestu.PostaviDeo(sipka, od, doDuzine, ravan, tol)) << c.ime;
            EXPECT_TRUE(IsteSipke(uMestu, kopija)) << c.ime << " " << od << " - " << doDuzine;
        }
        // Past the end there is no piece.
        CGeometrijaSipke izvan;
        EXPECT_FALSE(izvan.PostaviDeo(sipka, c.poli.Duzina() + 1, c.poli.Duzina() + 2, ravan, tol)) << c.ime;
    }
}

TEST(GeometrijaSipke, NormalIfMissing)
{
    CGeometrijaSipke g(Linije({CTacka(0, 0, 0), CTacka(5, 0, 0)}));
    // A normal along the bar is as good as none, so it gives way to +z.
    g.SetNormala(CVektor(1, 0, 0), tol);
    g.PokusajPostavitiNormaluPoliLinijskojAkoJeNema(tol);
    EXPECT_TRUE(Blizu3d(g.GetNormala(), 0, 0, 1));

    // Along z neither z axis serves.
    CGeometrijaSipke uz(Linije({CTacka(0, 0, 0), CTacka(0, 0, 5)}));
    uz.SetNormala(CVektor(), tol);
    uz.PokusajPostavitiNormaluPoliLinijskojAkoJeNema(tol);
    EXPECT_TRUE(uz.GetNormala().IsUnit(tol));
    EXPECT_TRUE(uz.GetNormala().Ortogonalan(CVektor::zVektor, tol));

    // A bent bar ends with a null normal even though one was offered, because its nodes already
    // define the plane.
    CGeometrijaSipke savijena(Linije({CTacka(0, 0, 0), CTacka(2, 0, 0), CTacka(2, 2, 0)}));
    savijena.SetNormala(CVektor::zVektor, tol);
    savijena.PokusajPostavitiNormaluPoliLinijskojAkoJeNema(tol);
    EXPECT_TRUE(savijena.GetNormala().IsNull(tol));

    // Just polyline bars are repaired: the ring keeps (1, 0, 0), although that vector lies in the
    // plane the ring had.
    CGeometrijaSipke krug = Krug(10, 0);
    krug.SetNormala(CVektor(1, 0, 0), tol);
    krug.PokusajPostavitiNormaluPoliLinijskojAkoJeNema(tol);
    EXPECT_TRUE(Blizu3d(krug.GetNormala(), 1, 0, 0));
}

TEST(GeometrijaSipke, TransformScalesLapsAndPitchesOnly)
{
    CTransform uvecanje;
    uvecanje.Skaliraj(CTacka(0, 0, 0), 2);
    CTransform rotacija;
    rotacija.Rotiraj(CTacka(1, 0, 0), CVektor::zVektor, M_PI / 2);

    CGeometrijaSipke krug = Krug(10, 5);
    krug.Transformisi(uvecanje);
    // Scaling by 2 takes the radius from 10 to 20 and the lap from 5 to 10; the rotation further
    // down must leave both alone.
    EXPECT_DOUBLE_EQ(20, krug.GetPoluprecnikKruga());
    EXPECT_DOUBLE_EQ(10, krug.GetDuzinaPreklopa());
    krug.Transformisi(rotacija);
    EXPECT_NEAR(20, krug.GetPoluprecnikKruga(), 1e-12);
    EXPECT_DOUBLE_EQ(10, krug.GetDuzinaPreklopa());
    // About (1, 0, 0) the centre is at (-1, 0) and a quarter turn brings it to (0, -1), hence (1,
    // -1, 0). The point (20, 0, 0) is at (19, 0) and goes to (0, 19), hence (1, 19, 0).
    EXPECT_TRUE(Blizu3d(krug.GetCentarKruga(), 1, -1, 0));
    EXPECT_TRUE(Blizu3d(krug.GetTackaNaKrugu(), 1, 19, 0));

    CGeometrijaSipke spirala = Spirala(50, 5, 10);
    spirala.PostaviZbirPreklopaSpirale(3);
    spirala.Transformisi(uvecanje);
    EXPECT_DOUBLE_EQ(10, spirala.GetPoluprecnikOsnoveSpirale());
    EXPECT_DOUBLE_EQ(20, spirala.GetVisinuFazeSpirale());
    // The summed lap is not scaled along with the radius and the pitch.
    EXPECT_EQ(3.0, spirala.DajZbirPreklopaSpirale());
    EXPECT_TRUE(Blizu3d(spirala.GetKrajOseSpirale(), 100, 0, 0));
    // The normal is a direction and stays a unit vector under scaling.
    EXPECT_TRUE(Blizu3d(spirala.GetNormalaSpirale(), 0, 0, 1));

    CGeometrijaSipke sipka(Linije({CTacka(0, 0, 0), CTacka(5, 0, 0)}));
    sipka.SetNormala(CVektor::yVektor, tol);
    sipka.Transformisi(uvecanje);
    sipka.Transformisi(rotacija);
    EXPECT_TRUE(Blizu3d(sipka.GetNormala(), -1, 0, 0));
    EXPECT_DOUBLE_EQ(10, sipka.Duzina());
}

TEST(GeometrijaSipke, Lengths)
{
    // One full circumference, 2 * pi * 10, plus the lap of 5.
    EXPECT_DOUBLE_EQ(20 * M_PI + 5, Krug(10, 5).Duzina());
    // One turn unrolls into the slanted side of a triangle with legs 10, the pitch, and 10 * pi,
    // the circumference: about 32.97. An axis of 50 holds 50 / 10 = 5 turns, so the length is
    // about 164.85.
    EXPECT_DOUBLE_EQ(50 * std::sqrt(100 + std::pow(10 * M_PI, 2)) / 10, Spirala(50, 5, 10).Duzina());
    EXPECT_DOUBLE_EQ(7,
                     CGeometrijaSipke(Linije({CTacka(0, 0, 0), CTacka(3, 0, 0), CTacka(3, 4, 0)})).Duzina());
}

// A ring or spiral: its start at the origin, the point on it along +x, its normal along +z.
TEST(GeometrijaSipke, CanonicalPositionAndCentre)
{
    CGeometrijaSipke krug;
    // The radius of 4 comes from the distance between the centre and the point, and the normal is
    // given with length 2 and in the direction -y, so the transform has real turning to do.
    ASSERT_EQ(1, krug.SetKrug(CTacka(1, 2, 3), CTacka(1, 2, 7), 1, CVektor(0, -2, 0)));
    CTransform T;
    krug.GetTransformacijuUkanonskiPolozaj(T, tol);
    krug.Transformisi(T);
    EXPECT_TRUE(Blizu3d(krug.GetCentarKruga(), 0, 0, 0));
    EXPECT_TRUE(Blizu3d(krug.GetTackaNaKrugu(), 4, 0, 0));
    EXPECT_TRUE(Blizu3d(krug.GetNormalaKruga(), 0, 0, 1));
    EXPECT_TRUE(Blizu3d(krug.GetCentarGabarita(), 0, 0, 0));

    CGeometrijaSipke spirala;
    ASSERT_EQ(1, spirala.SetSpirala(CTacka(0, 0, 10), CTacka(0, 0, 30), 2, 4, CVektor::xVektor));
    EXPECT_TRUE(Blizu3d(spirala.GetCentarGabarita(), 0, 0, 20));
    // T still holds the ring's transform here; the expected result comes out only if the call
    // replaces it and does not add to it.
    spirala.GetTransformacijuUkanonskiPolozaj(T, tol);
    spirala.Transformisi(T);
    EXPECT_TRUE(Blizu3d(spirala.GetKrajOseSpirale(), 20, 0, 0));
    EXPECT_TRUE(Blizu3d(spirala.GetNormalaSpirale(), 0, 0, 1));

    const CGeometrijaSipke sipka(Linije({CTacka(3, 4, 5), CTacka(3, 4, 9)}));
    sipka.GetTransformacijuUkanonskiPolozaj(T, tol);
    CTransform poli;
    // For a polyline bar the answer must be the one its line gives by itself.
    sipka.GetPoliLinija3d().GetTransformacijuUkanonskiPolozaj(poli, tol, nullptr);
    EXPECT_TRUE(T.IsEqual(poli, tol));
    EXPECT_TRUE(Blizu3d(sipka.GetCentarGabarita(), 3, 4, 7));
}

TEST(GeometrijaSipke, NormalOfASegment)
{
    // Not planar: three nodes around the segment, the last straight one looking back.
    const CGeometrijaSipke prostorna(
        Linije({CTacka(0, 0, 0), CTacka(0, 1, 0), CTacka(1, 1, 0), CTacka(1, 1, 1)}));
    // Segment 1 runs along +x and is followed by +z, and x x z is -y. Segment 2 is the last, so it
    // uses the same pair of segments and gets the same normal. Index 7 does not exist and falls
    // back to +z.
    const struct
    {
        int segment;
        double x, y, z;
    } slucajevi[] = {
        {0, 0, 0, 1}, // y x x is -z, taken as +z
        {1, 0, -1, 0},
        {2, 0, -1, 0},
        {7, 0, 0, 1},
    };
    for (auto const& s : slucajevi)
        EXPECT_TRUE(Blizu3d(prostorna.DajNormaluSegmenta(s.segment, tol), s.x, s.y, s.z)) << s.segment;

    CGeometrijaSipke saLukom(Linije({CTacka(0, 0, 0), CTacka(2, 0, 0)}));
    CPoliLinija3d p = Linije({CTacka(0, 0, 0), CTacka(2, 0, 0)});
    p.DodajSegment(Luk3(CTacka(2, 0, 0), CTacka(3, 0, 1), CTacka(4, 0, 0)), TPL_KRAJ, 0, tol);
    p.DodajSegment(CDuz(CTacka(4, 0, 0), CTacka(4, 3, 0)), TPL_KRAJ, 0, tol);
    saLukom.SetPoliLinija3d(p, tol);
    // An arc has a plane of its own, so its neighbours do not matter: it leaves upwards along +z
    // and bends towards +x, and z x x is +y.
    EXPECT_TRUE(Blizu3d(saLukom.DajNormaluSegmenta(1, tol), 0, 1, 0));

    const CGeometrijaSipke ravna(Linije({CTacka(0, 0, 5), CTacka(0, 1, 5), CTacka(1, 1, 5)}));
    // A planar line answers with the normal of its whole plane, and the sign is left open.
    EXPECT_TRUE(ravna.DajNormaluSegmenta(0, tol).Kolinearan(CVektor::zVektor, tol));
    // A ring has no segments to choose from, so index 5 still gives its normal.
    EXPECT_TRUE(Blizu3d(Krug(3, 0).DajNormaluSegmenta(5, tol), 0, 0, 1));
}

TEST(GeometrijaSipke, Dump)
{
    EXPECT_EQ(CString(L"{krug:C=(0,0,0) T=(10,0,0) R=10 N=(0,0,1) P=5}"), Krug(10, 5).Dump());
    // The summed lap does not appear in the text, so two spirals that differ just in that value
    // have equal dumps.
    EXPECT_EQ(CString(L"{spirala:O1=(0,0,0) O2=(50,0,0) R=5 V=10 N=(0,0,1)}"), Spirala(50, 5, 10).Dump());
    CGeometrijaSipke sipka(Linije({CTacka(0, 0, 0), CTacka(1, 0, 0)}));
    sipka.SetNormala(CVektor::yVektor, tol);
    EXPECT_EQ(CString(L"{polilinija:{C=2 S=1 L=0 (0,0,0)-(1,0,0)}N=(0,1,0)}"), sipka.Dump());
    const CGeometrijaSipke savijena(Linije({CTacka(0, 0, 0), CTacka(1, 0, 0), CTacka(1, 1, 0)}));
    EXPECT_EQ(CString(L"{polilinija:{C=3 S=2 L=0 (0,0,0)-(1,0,0)-(1,1,0)}}"), savijena.Dump());
}

// Rings as their two arcs, spirals as their crossings, each with the markers asked for.
TEST(GeometrijaSipke, WorldDraw)
{
    AcGiWorldDraw krug;
    // A positive marker counts up from one primitive to the next, so 4 gives 4 and 5 for the two
    // arcs.
    EXPECT_EQ(1, Krug(10, 5).worldDraw(&krug, 4));
    auto const& luci = krug.geometry().primitives();
    ASSERT_EQ(2u, luci.size());
    EXPECT_EQ(AcGiWorldGeometry::Primitive::kCircularArc, luci[0].kind);
    EXPECT_EQ(4, luci[0].selectionMarker);
    EXPECT_EQ(5, luci[1].selectionMarker);

    AcGiWorldDraw spirala;
    // A negative marker is shared: -3 puts 3 on each of the crossings. Zero, tested last, does not
    // count up either.
    EXPECT_EQ(1, Spirala(25, 5, 10).worldDraw(&spirala, -3));
    auto const& linije = spirala.geometry().primitives();
    ASSERT_EQ(8u, linije.size());
    for (auto const& l : linije)
    {
        EXPECT_EQ(AcGiWorldGeometry::Primitive::kPolyline, l.kind);
        EXPECT_EQ(3, l.selectionMarker);
    }

    AcGiWorldDraw sipka;
    CGeometrijaSipke(Linije({CTacka(0, 0, 0), CTacka(1, 0, 0), CTacka(1, 1, 0)})).worldDraw(&sipka, 0);
    ASSERT_EQ(2u, sipka.geometry().primitives().size());
    EXPECT_EQ(0, sipka.geometry().primitives()[1].selectionMarker);
}

// The wide drawing: a flat bar as one filled polyline, a bar in space segment by segment.
TEST(GeometrijaSipke, WorldDrawThick)
{
    AcGiWorldDraw krug;
    EXPECT_EQ(1, Krug(10, 5).worldDrawThick(&krug, 0.8, 4));
    auto const& prsten = krug.geometry().primitives();
    ASSERT_EQ(1u, prsten.size());
    EXPECT_EQ(AcGiWorldGeometry::Primitive::kPline, prsten[0].kind);
    EXPECT_EQ(3u, prsten[0].points.size());
    EXPECT_DOUBLE_EQ(0.8, prsten[0].width);
    // The recorded line is filled, but the traits must be back at no filling when the call
    // returns, or whatever is drawn next would be filled too.
    EXPECT_EQ(kAcGiFillAlways, prsten[0].fillType);
    EXPECT_EQ(kAcGiFillNever, krug.subEntityTraits().fillType());

    AcGiWorldDraw sipka;
    CGeometrijaSipke(Linije({CTacka(0, 0, 0), CTacka(1, 0, 0), CTacka(1, 1, 0)}))
        .worldDrawThick(&sipka, 0.8, 0);
    ASSERT_EQ(1u, sipka.geometry().primitives().size());
    EXPECT_EQ(3u, sipka.geometry().primitives()[0].points.size());

    // A spiral is drawn as its crossings, which lie in one plane.
    AcGiWorldDraw spirala;
    EXPECT_EQ(1, Spirala(25, 5, 10).worldDrawThick(&spirala, 0.8, -3));
    ASSERT_EQ(1u, spirala.geometry().primitives().size());
    // The 8 crossings of the thin drawing join end to end, so one line with 8 + 1 points carries
    // them.
    EXPECT_EQ(9u, spirala.geometry().primitives()[0].points.size());

    AcGiWorldDraw prostorna;
    // The three segments run along x, z and y and share no plane, so one flat wide line cannot
    // hold them and each becomes a line of two points.
    CGeometrijaSipke(Linije({CTacka(0, 0, 0), CTacka(1, 0, 0), CTacka(1, 0, 1), CTacka(1, 1, 1)}))
        .worldDrawThick(&prostorna, 0.8, 0);
    auto const& delovi = prostorna.geometry().primitives();
    ASSERT_EQ(3u, delovi.size());
    for (auto const& d : delovi)
    {
        EXPECT_EQ(2u, d.points.size());
        EXPECT_EQ(kAcGiFillAlways, d.fillType);
    }
}
} // namespace

} // namespace GeometrijaSipkeTests
