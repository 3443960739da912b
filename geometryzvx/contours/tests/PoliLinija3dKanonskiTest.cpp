/*
 * Checks how CPoliLinija3d is moved to a canonical position, tested for congruence and exchanged
 * with host lines and polylines. Shapes are built near the origin, then moved or mirrored by the
 * helper transforms, and the result must not depend on where they lie. The congruence test also
 * uses the motion it gets back, applying it to the first polyline to reach the second. The host
 * tests go in both directions, with bulges standing for arcs and the elevation for height.
 */
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Matrica.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/contours/tests/PoliLinija3dPomoc.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace PoliLinija3dKanonskiTests
{
namespace
{
using std::numbers::pi;
CToler const& tol = CToler::gDefltTol;
const CToler kTacno(1e-9, 1e-9, 1e-9, nullptr);

// The polyline is taken by value, so the caller's one stays unmoved and can serve for comparison.
CPoliLinija3d Pomerena(CPoliLinija3d p, CTransform const& T)
{
    p.Transformisi(T);
    return p;
}

// A rigid motion that moves, turns and tilts.
CTransform Kretanje()
{
    CTransform T;
    T.Rotiraj(CTacka(1, -2, 3), CVektor(2, 1, -1), 1.1);
    T.Transliraj(CVektor(7, -3, 2));
    return T;
}

// Reverses handedness. A flat polyline can still be brought onto its mirror image by turning it
// over through space, but a spatial one generally cannot.
CTransform Ogledalo()
{
    CMatrica m;
    m.SetSimetrijaZ();
    return CTransform(m);
}

// The canonical position depends on the shape only.
TEST(PoliLinija3dKanonski, CanonicalPosition)
{
    CTransform T;
    // A straight polyline of length 4 along z must end up on the x axis with its end at (4, 0, 0).
    Linije({CTacka(3, 4, 5), CTacka(3, 4, 9)}).GetTransformacijuUkanonskiPolozaj(T, tol, nullptr);
    CTacka kraj(3, 4, 9);
    kraj.Transformisi(T);
    EXPECT_TRUE(kraj.IsEqual(CTacka(4, 0, 0), kTacno));

    // An L in the XY plane: node 0 at the origin, the long leg along x, the end at x >= 0.
    const CPoliLinija3d L = Linije({CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 1, 0)});
    L.GetTransformacijuUkanonskiPolozaj(T, tol, nullptr);
    const CPoliLinija3d kanonskaL = Pomerena(L, T);
    EXPECT_TRUE(kanonskaL.GetCvor(0).IsEqual(CTacka(0, 0, 0), kTacno));
    EXPECT_NEAR(4, kanonskaL.GetGabarit().GetDeltaX(), 1e-9);
    EXPECT_NEAR(0, kanonskaL.GetGabarit().GetDeltaZ(), 1e-9);
    EXPECT_GE(kanonskaL.GetCvor(2).GetX(), 0);

    // The same shapes anywhere in space come to the same place.
    CPoliLinija3d sLukom = Linije({CTacka(0, 0, 0), CTacka(5, 0, 0), CTacka(5, 2, 0)});
    sLukom.DodajSegment(Luk3(CTacka(5, 2, 0), CTacka(4, 3, 0), CTacka(3, 2, 0)), TPL_KRAJ, 0, tol);
    const std::vector<CPoliLinija3d> oblici = {
        L,
        sLukom,
        Linije({CTacka(0, 0, 0), CTacka(3, 0, 0), CTacka(3, 2, 0), CTacka(3, 2, 1)}),
    };
    for (size_t k = 0; k < oblici.size(); k++)
    {
        oblici[k].GetTransformacijuUkanonskiPolozaj(T, tol, nullptr);
        const CPoliLinija3d ovde = Pomerena(oblici[k], T);
        const CPoliLinija3d tamo = Pomerena(oblici[k], Kretanje());
        // T is overwritten here, so the first canonical copy has to be made before this call. The
        // moved copy gets its own transformation, and both must land on the same nodes.
        tamo.GetTransformacijuUkanonskiPolozaj(T, tol, nullptr);
        EXPECT_TRUE(Pomerena(tamo, T).PodudarniCvorovi(ovde, kTacno)) << k;
    }
}

// Congruence: the motion carries A onto B; a mirror image of a spatial polyline is another
// shape.
TEST(PoliLinija3dKanonski, Podudarne)
{
    // Three legs along x, y and z in turn: not flat, so the mirror image has the opposite
    // handedness and no motion joins the two.
    const CPoliLinija3d prostorna =
        Linije({CTacka(0, 0, 0), CTacka(1, 0, 0), CTacka(1, 1, 0), CTacka(1, 1, 1)});
    CPoliLinija3d ravna = Linije({CTacka(0, 0, 0), CTacka(3, 0, 0), CTacka(3, 2, 0)});
    ravna.DodajSegment(Luk3(CTacka(3, 2, 0), CTacka(2, 3, 0), CTacka(1, 2, 0)), TPL_KRAJ, 0, tol);
    CTransform pomak;
    pomak.Transliraj(CVektor(10, 0, 0));
    CTransform ogledaloURavni;
    ogledaloURavni.SetKoef(1, 1, -1);
    const struct
    {
        const char* ime;
        CPoliLinija3d A, B;
        // The straight rows share their first segment, so a check of the start alone would not do:
        // the second segments are 2 and 3 long in the refused pair, and 2 and 2 in the accepted
        // one.
        int podudarne;
    } slucajevi[] = {
        {"equal", prostorna, prostorna, 1},
        {"moved", prostorna, Pomerena(prostorna, pomak), 1},
        {"moved and turned", ravna, Pomerena(ravna, Kretanje()), 1},
        {"planar mirror image", ravna, Pomerena(ravna, ogledaloURavni), 1},
        {"spatial mirror image", prostorna, Pomerena(prostorna, Ogledalo()), 0},
        {"straight, other second segment", Linije({CTacka(0, 0, 0), CTacka(1, 0, 0), CTacka(3, 0, 0)}),
         Linije({CTacka(0, 0, 0), CTacka(1, 0, 0), CTacka(4, 0, 0)}), 0},
        {"straight and moved", Linije({CTacka(0, 0, 0), CTacka(1, 0, 0), CTacka(3, 0, 0)}),
         Linije({CTacka(5, 5, 5), CTacka(5, 6, 5), CTacka(5, 8, 5)}), 1},
        {"straight against bent", Linije({CTacka(0, 0, 0), CTacka(1, 0, 0), CTacka(3, 0, 0)}),
         Linije({CTacka(0, 0, 0), CTacka(1, 0, 0), CTacka(1, 2, 0)}), 0},
        {"other segment count", prostorna, Linije({CTacka(0, 0, 0), CTacka(1, 0, 0)}), 0},
    };
    for (auto const& s : slucajevi)
    {
        CTransform T;
        EXPECT_EQ(s.podudarne, CPoliLinija3d::Podudarne(s.A, s.B, T, tol)) << s.ime;
        if (s.podudarne)
        {
            // T is used only after a positive answer, and it has to carry A onto B, not B onto A.
            EXPECT_TRUE(Pomerena(s.A, T) == s.B) << s.ime;
        }
    }
    CTransform T;
    // Four nodes that do not lie in one plane allow a single rigid motion, so T can be compared
    // directly with the identity and with the shift.
    ASSERT_EQ(1, CPoliLinija3d::Podudarne(prostorna, prostorna, T, tol));
    EXPECT_TRUE(T.IsEqual(CTransform(), kTacno));
    ASSERT_EQ(1, CPoliLinija3d::Podudarne(prostorna, Pomerena(prostorna, pomak), T, tol));
    EXPECT_TRUE(T.IsEqual(pomak, kTacno));
}

// A half circle in the XY plane: the bulge is +1 for a counter-clockwise arc, -1 otherwise.
TEST(PoliLinija3dKanonski, MakeAcDbPolyline)
{
    // A bulge is the tangent of a quarter of the arc angle: for a half circle tan(180 / 4 degrees)
    // = 1. From (1, 0) through (0, 1) the arc runs counter-clockwise, through (0, -1) clockwise.
    // The bulge sits on the vertex where the arc starts, so the last vertex has 0.
    const struct
    {
        double y;
        double bulge;
    } slucajevi[] = {{1, 1}, {-1, -1}};
    for (auto const& s : slucajevi)
    {
        CPoliLinija3d p;
        p.DodajSegment(Luk3(CTacka(1, 0, 0), CTacka(0, s.y, 0), CTacka(-1, 0, 0)), TPL_KRAJ, 0, tol);
        AcDbPolyline pl;
        ASSERT_EQ(1, p.MakeAcDbPolyline(pl, 0.5, tol));
        ASSERT_EQ(2u, pl.numVerts());
        double b = 0, w0 = 0, w1 = 0;
        pl.getBulgeAt(0, b);
        EXPECT_NEAR(s.bulge, b, 1e-12);
        pl.getBulgeAt(1, b);
        EXPECT_EQ(0.0, b);
        pl.getWidthsAt(0, w0, w1);
        EXPECT_EQ(0.5, w0);
        EXPECT_EQ(0.5, w1);
        EXPECT_FALSE(pl.isClosed());
    }
    AcDbPolyline pl;
    // A vertex put in beforehand shows that a refused spatial polyline leaves the host object as
    // it was.
    pl.addVertexAt(0, AcGePoint2d(7, 7));
    EXPECT_EQ(0, Linije({CTacka(0, 0, 0), CTacka(1, 0, 0), CTacka(1, 1, 0), CTacka(1, 1, 1)})
                     .MakeAcDbPolyline(pl, 0, tol));
    EXPECT_EQ(1u, pl.numVerts());
}

// A planar polyline anywhere in space goes into a host polyline and comes back the same.
TEST(PoliLinija3dKanonski, HostPolylineRoundTrip)
{
    CPoliLinija3d p = Linije({CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 3, 0)});
    p.DodajSegment(Luk3(CTacka(4, 3, 0), CTacka(2, 4, 0), CTacka(0, 3, 0)), TPL_KRAJ, 0, tol);
    p.DodajSegment(Luk3(CTacka(0, 3, 0), CTacka(-0.5, 1.5, 0), CTacka(0, 0, 0)), TPL_KRAJ, 0, tol);
    // The mirrored copy is included because its plane and arc directions must also survive the
    // change to plane coordinates and bulges.
    for (CTransform const& T : {CTransform(), Kretanje(), Ogledalo()})
    {
        const CPoliLinija3d prostorna = Pomerena(p, T);
        AcDbPolyline pl;
        ASSERT_EQ(1, prostorna.MakeAcDbPolyline(pl, 0, tol));
        const CPoliLinija3d nazad(pl);
        // The tolerance is wider than kTacno, since arcs pass through bulges and points through
        // plane coordinates, and both round.
        EXPECT_TRUE(nazad.PodudarniCvorovi(prostorna, CToler(1e-7, 1e-7, 1e-7, nullptr)))
            << nazad.Dump().GetString();
    }
}

// Host entities: a closed polyline gets its closing segment unless it repeats its first vertex;
// a line without length gives nothing.
TEST(PoliLinija3dKanonski, FromHostEntities)
{
    // The bulge of the third vertex shapes the segment leaving it, which is the closing one when
    // nothing is repeated. With the first vertex repeated, the line back to (0, 0) already exists
    // and closing would add a segment without length, so the count stays 3. The elevation becomes
    // z = 3 in the nodes.
    auto otvorena = [](double bulgePoslednjeg, bool ponovi)
    {
        AcDbPolyline pl;
        pl.addVertexAt(0, AcGePoint2d(0, 0));
        pl.addVertexAt(1, AcGePoint2d(2, 0), 1.0);
        pl.addVertexAt(2, AcGePoint2d(2, 2), bulgePoslednjeg);
        if (ponovi) pl.addVertexAt(3, AcGePoint2d(0, 0));
        pl.setClosed(true);
        pl.setElevation(3);
        return pl;
    };
    const struct
    {
        const char* ime;
        AcDbPolyline pl;
        int segmenata, lukova;
    } slucajevi[] = {
        {"closing line", otvorena(0, false), 3, 1},
        {"closing arc", otvorena(-0.5, false), 3, 2},
        {"last vertex repeats the first", otvorena(0, true), 3, 1},
    };
    for (auto const& s : slucajevi)
    {
        const CPoliLinija3d p(s.pl);
        EXPECT_EQ(s.segmenata, p.BrojSegmenata()) << s.ime;
        EXPECT_EQ(s.lukova, p.BrojLukova()) << s.ime;
        EXPECT_TRUE(p.GetCvor(p.BrojCvorova() - 1).IsEqual(CTacka(0, 0, 3), kTacno)) << s.ime;
        EXPECT_EQ(1, p.Zatvorena(tol)) << s.ime;
    }
    // The first arc turns counter-clockwise from (2, 0) to (2, 2): through (3, 1).
    CDuz duz;
    CLuk luk;
    const CPoliLinija3d p(otvorena(0, false));
    // Segment 0 is the line, so the arc is segment 1; its centre is (2, 1) and its radius 1.
    ASSERT_EQ(ASegment3d::SG_LUK3D, p.GetSegment(1, duz, luk, tol));
    EXPECT_TRUE(luk.SrednjaTacka().IsEqual(CTacka(3, 1, 3), kTacno));

    // Equal end points leave no nodes at all, not a single one.
    EXPECT_EQ(0, CPoliLinija3d(AcDbLine(AcGePoint3d(1, 2, 3), AcGePoint3d(1, 2, 3))).BrojCvorova());
    const CPoliLinija3d linija(AcDbLine(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 2, 3)));
    ASSERT_EQ(1, linija.BrojSegmenata());
    EXPECT_TRUE(linija.GetCvor(1).IsEqual(CTacka(4, 2, 3), kTacno));
}
} // namespace

} // namespace PoliLinija3dKanonskiTests
