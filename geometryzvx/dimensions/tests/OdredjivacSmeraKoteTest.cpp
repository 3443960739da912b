#include "geometryzvx/dimensions/OdredjivacSmeraKote.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/bars/tests/GeometrijaSipkePomoc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace OdredjivacSmeraKoteTests
{
namespace
{
const double h = std::sqrt(0.5);

// A U bar in the XY plane, legs up, corners bent with radius 1: left leg, corner, bottom,
// corner, right leg.
CPoliLinija3d UShipka()
{
    CToler const& tol = CToler::gDefltTol;
    CPoliLinija3d p;
    p.DodajSegment(CDuz(CTacka(0, 10, 0), CTacka(0, 1, 0)), TPL_KRAJ, 0, tol);
    p.DodajSegment(Luk3(CTacka(0, 1, 0), CTacka(1 - h, 1 - h, 0), CTacka(1, 0, 0)), TPL_KRAJ, 0, tol);
    p.DodajSegment(CDuz(CTacka(1, 0, 0), CTacka(9, 0, 0)), TPL_KRAJ, 0, tol);
    p.DodajSegment(Luk3(CTacka(9, 0, 0), CTacka(9 + h, 1 - h, 0), CTacka(10, 1, 0)), TPL_KRAJ, 0, tol);
    p.DodajSegment(CDuz(CTacka(10, 1, 0), CTacka(10, 10, 0)), TPL_KRAJ, 0, tol);
    return p;
}

// The same bar stood up in the XZ plane.
CPoliLinija3d UShipkaUXZ()
{
    CPoliLinija3d p = UShipka();
    CTransform T;
    T.Rotiraj(CTacka(0, 0, 0), CVektor::xVektor, std::acos(-1.0) / 2);
    p.Transformisi(T);
    return p;
}

struct SSmer
{
    int segment;
    CVektor smer;
};

void ProveriSmerove(CPoliLinija3d const& p, std::initializer_list<SSmer> smerovi)
{
    const COdredjivacSmeraKote o(p);
    for (SSmer const& s : smerovi)
        EXPECT_TRUE(Blizu3d(o.SmerSeg(s.segment), s.smer.GetX(), s.smer.GetY(), s.smer.GetZ())) << s.segment;
}

TEST(OdredjivacSmeraKote, LabelsGoOutsideTheBends)
{
    ProveriSmerove(UShipka(), {{0, CVektor(-1, 0, 0)},
                               {1, CVektor(-h, -h, 0)},
                               {2, CVektor(0, -1, 0)},
                               {3, CVektor(h, -h, 0)},
                               {4, CVektor(1, 0, 0)},
                               {5, CVektor()},
                               {-1, CVektor()}});
    // Standing up, the bottom label goes down.
    ProveriSmerove(UShipkaUXZ(), {{2, CVektor(0, 0, -1)}, {0, CVektor(-1, 0, 0)}, {4, CVektor(1, 0, 0)}});
}

TEST(OdredjivacSmeraKote, WithoutBendsTheCentreDecides)
{
    // Sharp corners: straight neighbours drop out.
    ProveriSmerove(Linije({CTacka(0, 10, 0), CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 10, 0)}),
                   {{0, CVektor(-1, 0, 0)}, {1, CVektor(0, -1, 0)}, {2, CVektor(1, 0, 0)}});
    // A single segment is its own centre: the +y side.
    ProveriSmerove(Linije({CTacka(0, 0, 0), CTacka(4, 0, 0)}), {{0, CVektor(0, 1, 0)}});
    ProveriSmerove(Linije({CTacka(4, 0, 0), CTacka(0, 0, 0)}), {{0, CVektor(0, 1, 0)}});
    // A vertical segment gets a normal along x.
    ProveriSmerove(Linije({CTacka(0, 0, 0), CTacka(0, 0, 5)}), {{0, CVektor(1, 0, 0)}});
}

// A bend on one side only still puts the straight part's label away from it.
TEST(OdredjivacSmeraKote, OneBendIsEnough)
{
    CToler const& tol = CToler::gDefltTol;
    CPoliLinija3d p;
    p.DodajSegment(CDuz(CTacka(1, 0, 0), CTacka(9, 0, 0)), TPL_KRAJ, 0, tol);
    p.DodajSegment(Luk3(CTacka(9, 0, 0), CTacka(9 + h, 1 - h, 0), CTacka(10, 1, 0)), TPL_KRAJ, 0, tol);
    ProveriSmerove(p, {{0, CVektor(0, -1, 0)}, {1, CVektor(h, -h, 0)}});
}

TEST(OdredjivacSmeraKote, LongestAndLowestSegments)
{
    EXPECT_EQ(0, COdredjivacSmeraKote(UShipka()).IndexNajduzegSegmenta());
    EXPECT_EQ(0, COdredjivacSmeraKote(Linije({CTacka(0, 0, 0), CTacka(2, 0, 0), CTacka(2, 2, 0)}))
                     .IndexNajduzegSegmenta());
    EXPECT_EQ(1, COdredjivacSmeraKote(Linije({CTacka(0, 0, 0), CTacka(2, 0, 0), CTacka(2, 3, 0)}))
                     .IndexNajduzegSegmenta());
    const CPoliLinija3d prazna;
    EXPECT_EQ(-1, COdredjivacSmeraKote(prazna).IndexNajduzegSegmenta());
    EXPECT_EQ(-1, COdredjivacSmeraKote(prazna).IndexNajdonjegSegmenta());

    EXPECT_EQ(2, COdredjivacSmeraKote(UShipka()).IndexNajdonjegSegmenta());
    // In its own plane: the bottom of the standing bar, whose world y is the same everywhere.
    EXPECT_EQ(2, COdredjivacSmeraKote(UShipkaUXZ()).IndexNajdonjegSegmenta());
    // Not planar: world y decides, never z.
    const CPoliLinija3d kriva =
        Linije({CTacka(0, 0, 0), CTacka(1, 0, 0), CTacka(1, 1, -50), CTacka(2, -3, 5)});
    EXPECT_EQ(2, COdredjivacSmeraKote(kriva).IndexNajdonjegSegmenta());
}

TEST(OdredjivacSmeraKote, StirrupDimensionGoesBelowTheShape)
{
    const CPoliLinija3d uzengija =
        Linije({CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 20, 0), CTacka(0, 20, 0), CTacka(0, 0, 0)});
    for (CPoliLinija3d const& p : {uzengija, UShipka()})
    {
        const COdredjivacSmeraKote o(p);
        EXPECT_TRUE(Blizu3d(o.SmerKoteUzengije(), 0, -1, 0));
        const CVektor tekst = o.SmerTekstaKoteUzengije();
        EXPECT_TRUE(Blizu3d(CVektor(std::fabs(tekst.GetX()), tekst.GetY(), tekst.GetZ()), 1, 0, 0));
        EXPECT_TRUE(Blizu3d(o.KotaUzengije(), 5, 0, 0));
    }

    // The finder keeps a pointer: the polylines must outlive it.
    const CPoliLinija3d uXZ = UShipkaUXZ();
    const COdredjivacSmeraKote stoji(uXZ);
    EXPECT_TRUE(Blizu3d(stoji.SmerKoteUzengije(), 0, 0, -1));
    EXPECT_TRUE(Blizu3d(stoji.KotaUzengije(), 5, 0, 0));

    // Not planar: the world's directions and the bottom of the 3D extents.
    const CPoliLinija3d neravna =
        Linije({CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 2, 6), CTacka(0, -2, 2)});
    const COdredjivacSmeraKote kriva(neravna);
    EXPECT_TRUE(Blizu3d(kriva.SmerKoteUzengije(), 0, -1, 0));
    EXPECT_TRUE(Blizu3d(kriva.SmerTekstaKoteUzengije(), 1, 0, 0));
    EXPECT_TRUE(Blizu3d(kriva.KotaUzengije(), 2, -2, 3));
}
} // namespace

} // namespace OdredjivacSmeraKoteTests
