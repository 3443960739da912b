// The segment function of a variable series: which quadrilaterals it takes, its canonical
// frame, its shape tests and parameters, the segment at an intermediate bar, its record.
#include "s3convert/DbSys/SegFunc.h"
#include "s3convert/Config/LegacyTol.h"
#include "testkit/LegacyZapis.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>

namespace SegFuncTests
{
namespace
{
using s3poly::ClGePolyline3d;
constexpr double kPi = std::numbers::pi;

class SegFuncTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_stara = gLegacyTol;
        SetUpLegacyTol();
    }
    void TearDown() override { gLegacyTol = m_stara; }
    AcGeTol m_stara;
};

AcGePoint3d P(double x, double y)
{
    return AcGePoint3d(x, y, 0);
}

// The quadrilateral P0 P1 P2 P3; a path with a middle point is the arc through it.
ClGePolyline3d Cetvorougao(AcGePoint3d p0, AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3,
                           std::optional<AcGePoint3d> sredina0 = {}, std::optional<AcGePoint3d> sredina2 = {})
{
    ClGePolyline3d p;
    sredina0 ? p.AppendSegment(AcGeCircArc3d(p0, *sredina0, p1)) : p.AppendSegment(AcGeLineSeg3d(p0, p1));
    p.AppendSegment(AcGeLineSeg3d(p1, p2));
    sredina2 ? p.AppendSegment(AcGeCircArc3d(p2, *sredina2, p3)) : p.AppendSegment(AcGeLineSeg3d(p2, p3));
    p.AppendSegment(AcGeLineSeg3d(p3, p0));
    return p;
}

ClSegFunc Funkcija(const ClGePolyline3d& p)
{
    ClSegFunc f;
    EXPECT_EQ(1, f.SetFromPolyline(p));
    return f;
}

const double r2 = std::sqrt(2.0);
// The rectangle 10 by 5: the segment only shifts and keeps its length.
ClGePolyline3d Pravougaonik()
{
    return Cetvorougao(P(0, 0), P(10, 0), P(10, 5), P(0, 5));
}
// A fan about the origin from the x axis to the y axis, the segment from radius 2 to 6 and its
// ends on quarter circles: it turns and keeps its length.
ClGePolyline3d Lepeza()
{
    return Cetvorougao(P(2, 0), P(0, 2), P(0, 6), P(6, 0), P(r2, r2), P(3 * r2, 3 * r2));
}
// The same turn with straight paths: the length changes on the way.
ClGePolyline3d LepezaPrava()
{
    return Cetvorougao(P(2, 0), P(0, 2), P(0, 6), P(6, 0));
}

void ExpectTacka(const AcGePoint3d& ocekivana, const AcGePoint3d& p)
{
    EXPECT_NEAR(ocekivana.x, p.x, 1e-9);
    EXPECT_NEAR(ocekivana.y, p.y, 1e-9);
    EXPECT_NEAR(ocekivana.z, p.z, 1e-9);
}

// Refused shapes, each by one of the rules, and the function keeps what it held.
TEST_F(SegFuncTest, RefusedQuadrilaterals)
{
    ClGePolyline3d triSegmenta;
    triSegmenta.AppendSegment(AcGeLineSeg3d(P(0, 0), P(10, 0)));
    triSegmenta.AppendSegment(AcGeLineSeg3d(P(10, 0), P(0, 5)));
    triSegmenta.AppendSegment(AcGeLineSeg3d(P(0, 5), P(0, 0)));
    ClGePolyline3d otvoren = Pravougaonik();
    otvoren.SRemoveAt(3);
    otvoren.AppendSegment(AcGeLineSeg3d(P(0, 5), P(0, 1)));
    ClGePolyline3d lukUPoslednjoj;
    lukUPoslednjoj.AppendSegment(AcGeLineSeg3d(P(0, 0), P(10, 0)));
    lukUPoslednjoj.AppendSegment(AcGeCircArc3d(P(10, 0), P(11, 2.5), P(10, 5)));
    lukUPoslednjoj.AppendSegment(AcGeLineSeg3d(P(10, 5), P(0, 5)));
    lukUPoslednjoj.AppendSegment(AcGeLineSeg3d(P(0, 5), P(0, 0)));
    const struct
    {
        const char* naziv;
        ClGePolyline3d poly;
    } slucajevi[] = {
        {"three segments", triSegmenta},
        {"open", otvoren},
        {"an arc as the last bar's segment", lukUPoslednjoj},
        {"a side shorter than the tolerance", Cetvorougao(P(0, 0), P(10, 0), P(10, 0.00005), P(0, 5))},
        {"P3 on P1", Cetvorougao(P(0, 0), P(10, 0), P(10, 5), P(10, 0))},
        {"crossing paths", Cetvorougao(P(0, 0), P(10, 5), P(10, 0), P(0, 5))},
        // The first end's path more than half a circle while the segment only shifts.
        {"a shift along more than half a circle",
         Cetvorougao(P(0, 0), P(10, 0), P(10, 5), P(0, 5), P(5, -8))},
        // A rotating arc path that cuts the last bar's segment a second time.
        {"an arc path crossing the bars twice",
         Cetvorougao(P(0, 0), P(10, 0), P(10, 12), P(-2, 12), P(5, 8))},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.naziv);
        ClSegFunc f = Funkcija(Pravougaonik());
        EXPECT_EQ(0, f.SetFromPolyline(c.poly));
        EXPECT_TRUE(f.GetPolyline().IsEqual(Funkcija(Pravougaonik()).GetPolyline()));
    }
}

// The stored quadrilateral lies in its canonical frame: origin P0, x along P0 P1, the rest in
// the xy plane towards P3 (line path) or P2 (arc path); in the owner's frame it stays where it was.
TEST_F(SegFuncTest, CanonicalFrame)
{
    const AcGeMatrix3d polozaj =
        AcGeMatrix3d::rotation(0.7, AcGeVector3d(1, 1, 0).normal(), AcGePoint3d(3, -2, 7));
    for (ClGePolyline3d poly : {Pravougaonik(), Lepeza()})
    {
        ClGePolyline3d u = poly;
        u.transformBy(polozaj);
        u.Normalize();
        const ClSegFunc f = Funkcija(u);
        ClGePolyline3d sacuvan = f.GetPolyline();
        for (int i = 0; i < u.GetVertexCount(); ++i)
        {
            AcGePoint3d ocekivana, p;
            u.PGetAt(i, ocekivana);
            sacuvan.PGetAt(i, p);
            ExpectTacka(ocekivana, p);
        }
        AcGePoint3d p0, p1, k;
        u.GetStartPoint(p0);
        u.SGetAt(1, p1, k);
        AcGeVector3d x, y;
        sacuvan.GetAxes(&x, &y);
        EXPECT_TRUE(x.isEqualTo((p1 - p0).normal()));
        EXPECT_NEAR(0, x.dotProduct(y), 1e-9);
        sacuvan.SetLCS(AcGeMatrix3d());
        AcGePoint3d l0, l1, l2;
        sacuvan.PGetAt(0, l0);
        sacuvan.SGetAt(1, l1, l2);
        ExpectTacka(P(0, 0), l0);
        EXPECT_NEAR(0, l1.y, 1e-9);
        EXPECT_NEAR(0, l1.z, 1e-9);
        EXPECT_GT(l1.x, 0);
        EXPECT_NEAR(0, l2.z, 1e-9);
    }
}

// Each kind: whether it keeps its length and turns, its path and the segment half way.
TEST_F(SegFuncTest, ShapesPathsAndHalfWay)
{
    const struct
    {
        const char* naziv;
        ClGePolyline3d poly;
        int konstantna, rotira;
        double duzinaPutanje;
        AcGePoint3d pocetakPutanje, krajPutanje;
        AcGePoint3d polaOd, polaDo;
    } slucajevi[] = {
        // The path is the perpendicular from P0 on the last bar's line.
        {"rectangle", Pravougaonik(), 1, 0, 10, P(0, 0), P(10, 0), P(5, 0), P(5, 5)},
        {"trapezium", Cetvorougao(P(0, 0), P(10, 0), P(10, 8), P(0, 4)), 0, 0, 10, P(0, 0), P(10, 0), P(5, 0),
         P(5, 6)},
        // A shift along arcs: the path is still the perpendicular.
        {"shift along arcs", Cetvorougao(P(0, 0), P(10, 0), P(10, 5), P(0, 5), P(5, -1), P(5, 4)), 1, 0, 10,
         P(0, 0), P(10, 0), P(5, -1), P(5, 4)},
        {"fan", Lepeza(), 1, 1, kPi, P(2, 0), P(0, 2), P(r2, r2), P(3 * r2, 3 * r2)},
        // The path is the quarter circle about where the bars' lines meet.
        {"fan with straight paths", LepezaPrava(), 0, 1, kPi, P(2, 0), P(0, 2), P(1, 1), P(3, 3)},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.naziv);
        const ClSegFunc f = Funkcija(c.poly);
        EXPECT_EQ(c.konstantna, f.IsConstant());
        EXPECT_EQ(c.rotira, f.IsRotating());
        const ClGePolyline3d put = f.GetPath();
        ASSERT_EQ(1, put.GetSegmentCount());
        EXPECT_NEAR(c.duzinaPutanje, f.GetLength(), 1e-9);
        AcGePoint3d s, k;
        put.GetStartPoint(s);
        put.GetEndPoint(k);
        ExpectTacka(c.pocetakPutanje, s);
        ExpectTacka(c.krajPutanje, k);
        AcGeLineSeg3d seg;
        ASSERT_EQ(1, f.Intersect(1, 2, seg));
        ExpectTacka(c.polaOd, seg.startPoint());
        ExpectTacka(c.polaDo, seg.endPoint());
        EXPECT_NEAR(c.polaOd.distanceTo(c.polaDo), f.GetLengthAt(2, 4), 1e-9);
    }
}

// The first and last bars come straight from the corners; no bars to divide give the first
// bar's segment, a bar beyond the last none.
TEST_F(SegFuncTest, IntersectAtTheEnds)
{
    for (ClGePolyline3d poly : {Pravougaonik(), Lepeza(), LepezaPrava()})
    {
        const ClSegFunc f = Funkcija(poly);
        AcGePoint3d p[4];
        for (int i = 0; i < 4; ++i)
        {
            AcGePoint3d k;
            f.GetPolyline().IsArcSegment(i) ? f.GetPolyline().SGetAtArc(i, p[i], k, k)
                                            : f.GetPolyline().SGetAt(i, p[i], k);
        }
        const struct
        {
            double a, b;
            int rezultat;
            AcGePoint3d od, do_;
        } slucajevi[] = {
            {0, 5, 1, p[0], p[3]}, {5, 5, 1, p[1], p[2]},  {3, 0, 1, p[0], p[3]},
            {0, 0, 1, p[0], p[3]}, {2, -1, 1, p[0], p[3]},
        };
        for (const auto& c : slucajevi)
        {
            SCOPED_TRACE(testing::Message() << c.a << " of " << c.b);
            AcGeLineSeg3d seg;
            EXPECT_EQ(c.rezultat, f.Intersect(c.a, c.b, seg));
            ExpectTacka(c.od, seg.startPoint());
            ExpectTacka(c.do_, seg.endPoint());
        }
        AcGeLineSeg3d seg(P(1, 1), P(2, 2));
        EXPECT_EQ(0, f.Intersect(7, 5, seg));
        ExpectTacka(P(1, 1), seg.startPoint());
        EXPECT_EQ(0, f.GetLengthAt(7, 5));
    }
}

// Built from its parameters: a beta within 0.01 degree of alfa is alfa (a shift), beyond it
// the segment turns; the parameters read back, the arc heights with their sides.
TEST_F(SegFuncTest, FromParameters)
{
    const double stepen = kPi / 180;
    const struct
    {
        double beta, visina0, visina2;
        int rotira;
        double betaPosle;
    } slucajevi[] = {
        {kPi / 2 + 0.005 * stepen, 0, 0, 0, kPi / 2},
        {kPi / 2 + 0.02 * stepen, 0, 0, 1, kPi / 2 + 0.02 * stepen},
        {kPi / 2, 1, -1, 0, kPi / 2},
        {kPi / 2 - 0.3, 0.5, 0, 1, kPi / 2 - 0.3},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.beta << " " << c.visina0);
        ClSegFunc f;
        ASSERT_EQ(1, f.SetFromParams(5, kPi / 2, 5, c.beta, c.visina0, c.visina2, 10));
        EXPECT_EQ(c.rotira, f.IsRotating());
        double a, alfa, b, beta, h0, h2, e;
        f.GetParams(a, alfa, b, beta, h0, h2, e);
        EXPECT_NEAR(5, a, 1e-9);
        EXPECT_NEAR(kPi / 2, alfa, 1e-9);
        EXPECT_NEAR(5, b, 1e-9);
        EXPECT_NEAR(c.betaPosle, beta, 1e-9);
        EXPECT_NEAR(c.visina0, h0, 1e-9);
        EXPECT_NEAR(c.visina2, h2, 1e-9);
        EXPECT_NEAR(10, e, 1e-9);
    }
    ClSegFunc f = Funkcija(Pravougaonik());
    for (double nula : {0.0, -1.0})
    {
        EXPECT_EQ(0, f.SetFromParams(nula, 1, 5, 1, 0, 0, 10));
        EXPECT_EQ(0, f.SetFromParams(5, 1, nula, 1, 0, 0, 10));
        EXPECT_EQ(0, f.SetFromParams(5, 1, 5, 1, 0, 0, nula));
    }
    // Parameters that make crossing paths are refused too; the rectangle stays.
    EXPECT_EQ(0, f.SetFromParams(5, kPi / 2, 5, -kPi / 2, 0, 0, 10));
    EXPECT_TRUE(f.GetPolyline().IsEqual(Funkcija(Pravougaonik()).GetPolyline()));
}

// The constant parameters: the last bar's segment with its angle, the path's arc height and
// chord; a turning arc path gives pi / 2 or 3 pi / 2 by the side it bends to.
TEST_F(SegFuncTest, ConstantParameters)
{
    const struct
    {
        const char* naziv;
        ClGePolyline3d poly;
        double duzina, ugao, visina, tetiva;
        int rotira;
    } slucajevi[] = {
        {"rectangle", Pravougaonik(), 5, kPi / 2, 0, 10, 0},
        {"shift along an arc", Cetvorougao(P(0, 0), P(10, 0), P(10, 5), P(0, 5), P(5, -1), P(5, 4)), 5,
         kPi / 2, -1, 10, 0},
        // Seen in the function's frame the arc bends left (height above 0) about a centre
        // nearer than P2.
        {"fan", Lepeza(), 4, kPi / 2, 2 - r2, 2 * r2, 1},
        // An arc bending towards the bars' meeting point: right, about a centre nearer than P2.
        {"fan with a flat arc", Cetvorougao(P(2, 0), P(0, 2), P(0, 6), P(6, 0), P(0.6, 0.6)), 4, 3 * kPi / 2,
         -(r2 - 0.6 * r2), 2 * r2, 1},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.naziv);
        const ClSegFunc f = Funkcija(c.poly);
        double duzina, ugao, visina, tetiva;
        int rotira;
        f.GetParamsConstant(duzina, ugao, visina, tetiva, rotira);
        EXPECT_NEAR(c.duzina, duzina, 1e-9);
        EXPECT_NEAR(c.ugao, ugao, 1e-9);
        EXPECT_NEAR(c.visina, visina, 1e-9);
        EXPECT_NEAR(c.tetiva, tetiva, 1e-9);
        EXPECT_EQ(c.rotira, rotira);
    }
}

// Version 1 only; a copy holds the same quadrilateral and kind. Another version is refused with
// its text and a record cut short changes nothing.
TEST_F(SegFuncTest, Record)
{
    ClSegFunc f = Funkcija(Lepeza());
    f.SetTip(1);
    AcDbDwgFiler pisac;
    ASSERT_EQ(Acad::eOk, f.dwgOutFields(&pisac));
    AcDbDwgFiler citac(pisac.bytes());
    ClSegFunc procitana;
    ASSERT_EQ(Acad::eOk, procitana.dwgInFields(&citac));
    EXPECT_EQ(1, procitana.GetTip());
    EXPECT_TRUE(procitana.GetPolyline().IsEqual(f.GetPolyline()));
    EXPECT_EQ(1, procitana.IsRotating());
    const ClSegFunc kopija = procitana;
    EXPECT_NEAR(kPi, kopija.GetLength(), 1e-9);

    std::vector<BYTE> bajtovi = pisac.bytes();
    for (int32_t verzija : {0, 2})
    {
        host::ClearCommandLineOutput();
        std::memcpy(bajtovi.data(), &verzija, 4);
        AcDbDwgFiler los(bajtovi);
        EXPECT_NE(Acad::eOk, procitana.dwgInFields(&los));
        EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"Class Version Control Break"));
    }
    AcDbDwgFiler kratak(std::vector<BYTE>(pisac.bytes().begin(), pisac.bytes().end() - 2));
    ClSegFunc prava = Funkcija(Pravougaonik());
    EXPECT_NE(Acad::eOk, prava.dwgInFields(&kratak));
    EXPECT_EQ(0, prava.GetTip());
    EXPECT_EQ(0, prava.IsRotating());
}
} // namespace
} // namespace SegFuncTests
