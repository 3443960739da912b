/*
 * Tests three shape operations of the 3D polyline: building a circle, framing an axis with a band,
 * and drawing it with a width. The expected values are hand-computed points, or, for the band, the
 * result of the plane polyline's own band on the same axis. Drawing goes into a world-draw object
 * whose recorded primitives and final fill type are then read back. Several tests reuse one output
 * object across calls, so they also check that a new result replaces the former one.
 */
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/contours/tests/PoliLinija3dPomoc.h"
#include "host/AcGiWorldDraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace PoliLinija3dObliciTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

// Middle point of segment i, which tells which way round the arc runs, as its end nodes alone
// cannot. The kind is checked with EXPECT because ASSERT needs a void function, so after a
// mismatch the test goes on with whatever luk holds.
CTacka SredinaLuka(CPoliLinija3d const& p, int i)
{
    CDuz duz;
    CLuk luk;
    EXPECT_EQ(ASegment3d::SG_LUK3D, p.GetSegment(i, duz, luk, tol));
    return luk.SrednjaTacka();
}
} // namespace

// A closed circle of two half arcs, clockwise seen from the normal's tip.
TEST(PoliLinija3dOblici, NapraviKrug)
{
    CPoliLinija3d p;
    ASSERT_EQ(1, p.NapraviKrug(CTacka(0, 0, 0), CTacka(1, 0, 0), CVektor(0, 0, 1), tol));
    EXPECT_TRUE(Cvorovi3d(p, {CTacka(1, 0, 0), CTacka(-1, 0, 0), CTacka(1, 0, 0)}));
    EXPECT_TRUE(SredinaLuka(p, 0).IsEqual(CTacka(0, -1, 0), tol));
    EXPECT_TRUE(SredinaLuka(p, 1).IsEqual(CTacka(0, 1, 0), tol));
    EXPECT_TRUE(p.Zatvorena(tol));

    // The same p is used again: three nodes, not six, show that the first circle was replaced. The
    // radius is 2 and the normal is not of unit length. Seen from +x, clockwise from the top (z =
    // 5) leads to y = 4 first.
    ASSERT_EQ(1, p.NapraviKrug(CTacka(1, 2, 3), CTacka(1, 2, 5), CVektor(3, 0, 0), tol));
    EXPECT_TRUE(Cvorovi3d(p, {CTacka(1, 2, 5), CTacka(1, 2, 1), CTacka(1, 2, 5)}));
    EXPECT_TRUE(SredinaLuka(p, 0).IsEqual(CTacka(1, 4, 3), tol));

    // No circle: the polyline stays as it was.
    const CPoliLinija3d staro = Linije({CTacka(0, 0, 0), CTacka(1, 0, 0)});
    // Each case leaves the circle undefined: a zero radius, a normal parallel to the radius (1, 0,
    // 0), or no normal at all.
    const struct
    {
        const char* ime;
        CTacka tacka;
        CVektor normala;
    } odbijeni[] = {
        {"point on the centre", CTacka(0, 0, 0), CVektor(0, 0, 1)},
        {"normal along the radius", CTacka(1, 0, 0), CVektor(2, 0, 0)},
        {"null normal", CTacka(1, 0, 0), CVektor(0, 0, 0)},
    };
    for (auto const& s : odbijeni)
    {
        // A fresh copy for each case, so that a change made by one refusal cannot show up in the
        // next.
        CPoliLinija3d q(staro);
        EXPECT_EQ(0, q.NapraviKrug(CTacka(0, 0, 0), s.tacka, s.normala, tol)) << s.ime;
        EXPECT_TRUE(q == staro) << s.ime;
    }
}

// The band about a straight axis is the plane one; an axis that runs back over itself and a
// spatial axis are framed piece by piece.
TEST(PoliLinija3dOblici, NapraviOkvirOkoOse)
{
    OCArray<CPoliLinija3d> okviri;
    ASSERT_EQ(1, Linije({CTacka(0, 0, 0), CTacka(10, 0, 0)}).NapraviOkvirOkoOse(okviri, 2, tol));
    // The same axis in the plane gives the reference outlines; their number also serves as the
    // unit of count for the axes below.
    CPoliLinija2d osa2d;
    osa2d.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(0, 0), CTacka2d(10, 0)), tol, true);
    OCArray<CPoliLinija2d> ravni;
    ASSERT_EQ(1, osa2d.NapraviOkvirOkoOse(ravni, 2, tol));
    // The counts must agree before the loop indexes both arrays with the same i.
    ASSERT_EQ(ravni.GetSize(), okviri.GetSize());
    for (int i = 0; i < okviri.GetSize(); i++)
        EXPECT_TRUE(okviri[i] == CPoliLinija3d(ravni[i], tol)) << i;

    // Two segments lie on one line, 0 to 4 and back to 2, and each gets its own set of outlines.
    // Twice the count, not three times, also shows that okviri was emptied first.
    ASSERT_EQ(1,
              Linije({CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(2, 0, 0)}).NapraviOkvirOkoOse(okviri, 2, tol));
    EXPECT_EQ(2 * ravni.GetSize(), okviri.GetSize());

    // Flat, then up: the outlines of the vertical piece stand at the half width from it.
    ASSERT_EQ(1, Linije({CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 6, 0), CTacka(4, 6, 5)})
                     .NapraviOkvirOkoOse(okviri, 2, tol));
    // Three segments but two pieces: the flat bend counts as one, the vertical leg as the other.
    ASSERT_EQ(2 * ravni.GetSize(), okviri.GetSize());
    for (int i = 0; i < okviri.GetSize(); i++)
        for (int k = 0; k < okviri[i].BrojCvorova(); k++)
        {
            const CTacka& c = okviri[i].GetCvor(k);
            // The outlines come in the order of the pieces, so the first set belongs to the flat
            // bend at z = 0. The next two belong to the leg at x = 4, y = 6, and width 2 puts
            // their nodes at distance 1 from it.
            if (i < ravni.GetSize())
            {
                EXPECT_NEAR(0, c.GetZ(), 1e-9) << i << " " << k;
            }
            else if (i < ravni.GetSize() + 2)
            {
                EXPECT_NEAR(1, std::hypot(c.GetX() - 4, c.GetY() - 6), 1e-9) << i << " " << k;
            }
        }
}

// Flat: one filled wide polyline with the fill type restored; spatial: one per segment.
TEST(PoliLinija3dOblici, WorldDrawThick)
{
    AcGiWorldDraw crtez;
    CPoliLinija3d ravna = Linije({CTacka(0, 0, 0), CTacka(4, 0, 0)});
    ASSERT_EQ(1,
              ravna.DodajSegment(Luk3(CTacka(4, 0, 0), CTacka(5, 1, 0), CTacka(4, 2, 0)), TPL_KRAJ, 0, tol));
    EXPECT_EQ(1, ravna.worldDrawThick(&crtez, 0.5, 3));
    auto const& nacrtano = crtez.geometry().primitives();
    ASSERT_EQ(1u, nacrtano.size());
    EXPECT_EQ(AcGiWorldGeometry::Primitive::kPline, nacrtano[0].kind);
    EXPECT_EQ(kAcGiFillAlways, nacrtano[0].fillType);
    EXPECT_DOUBLE_EQ(0.5, nacrtano[0].width);
    ASSERT_EQ(3u, nacrtano[0].points.size());
    EXPECT_TRUE(CTacka(nacrtano[0].points[2]).IsEqual(CTacka(4, 2, 0), tol));
    // The bulge is the tangent of a quarter of the arc's angle, so 180 degrees gives tan 45 = 1.
    // Its sign tells the direction, which is left open here. Index 1 is the segment that starts at
    // the second point.
    EXPECT_NEAR(1, std::fabs(nacrtano[0].bulges[1]), 1e-9); // a half circle
    EXPECT_EQ(kAcGiFillNever, crtez.subEntityTraits().fillType());

    AcGiWorldDraw prostorni;
    // This one lies in the plane y = 0, yet it is not horizontal, and that is enough to have it
    // drawn segment by segment.
    const CPoliLinija3d uspravna = Linije({CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 0, 3)});
    EXPECT_EQ(1, uspravna.worldDrawThick(&prostorni, 0.5, 0));
    auto const& delovi = prostorni.geometry().primitives();
    ASSERT_EQ(2u, delovi.size());
    for (int i = 0; i < 2; i++)
    {
        ASSERT_EQ(2u, delovi[i].points.size()) << i;
        EXPECT_EQ(kAcGiFillAlways, delovi[i].fillType) << i;
        EXPECT_TRUE(CTacka(delovi[i].points[0]).IsEqual(uspravna.GetCvor(i), tol)) << i;
        EXPECT_TRUE(CTacka(delovi[i].points[1]).IsEqual(uspravna.GetCvor(i + 1), tol)) << i;
    }
    EXPECT_EQ(kAcGiFillNever, prostorni.subEntityTraits().fillType());
}

} // namespace PoliLinija3dObliciTests
