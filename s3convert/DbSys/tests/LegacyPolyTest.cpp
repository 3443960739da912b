// The legacy polyline entity: the host's curve questions answered on its shape in the drawing,
// its box, and its record.
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/S3DbPoly.h"
#include "host/Arx.h"
#include "host/ge/AcGeLineSeg3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>
#include <string>

namespace LegacyPolyTests
{
namespace
{
// A polyline entity drawn as it is stored.
class CPoly : public S3DbPoly
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CPoly)
    void SetArraysOwner() override {}
    void GetGeometry(s3poly::ClGePolyline3d& g) const override { GetStoredGeometry(g); }
};

ACRX_DXF_DEFINE_MEMBERS(CPoly, S3DbPoly, 0, L"PROBAPOLY", L"Proba")

// An L of 10 along x and 5 along y, its frame moved to (100, 50).
void L(CPoly& e)
{
    s3poly::ClGePolyline3d g;
    g.AppendSegment(AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    g.AppendSegment(AcGeLineSeg3d(AcGePoint3d(10, 0, 0), AcGePoint3d(10, 5, 0)));
    e.SetGeometry(g);
    AcGeMatrix3d pomak;
    pomak.entry[0][3] = 100;
    pomak.entry[1][3] = 50;
    e.TransformMatrix(pomak);
}

class LegacyPolyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        ASSERT_TRUE(CPoly::rxInit());
        host::ClearCommandLineOutput();
    }
    void TearDown() override
    {
        deleteAcRxClass(CPoly::desc());
        UnregisterLegacyClasses();
    }
};

TEST_F(LegacyPolyTest, CurveQuestionsOnTheShapeInTheDrawing)
{
    CPoly e;
    L(e);
    double d = -1;
    ASSERT_EQ(Acad::eOk, e.getStartParam(d));
    EXPECT_DOUBLE_EQ(0.0, d);
    ASSERT_EQ(Acad::eOk, e.getEndParam(d));
    EXPECT_DOUBLE_EQ(15.0, d);
    ASSERT_EQ(Acad::eOk, e.getDistAtParam(5.0, d));
    EXPECT_DOUBLE_EQ(5.0, d);
    ASSERT_EQ(Acad::eOk, e.getParamAtDist(5.0, d));
    EXPECT_DOUBLE_EQ(5.0, d);

    const struct
    {
        double param;
        AcGePoint3d tacka;
    } tacke[] = {
        {0, {100, 50, 0}}, {5, {105, 50, 0}}, {10, {110, 50, 0}}, {12, {110, 52, 0}}, {15, {110, 55, 0}}};
    for (const auto& t : tacke)
    {
        SCOPED_TRACE(t.param);
        AcGePoint3d p;
        ASSERT_EQ(Acad::eOk, e.getPointAtParam(t.param, p));
        EXPECT_TRUE(p.isEqualTo(t.tacka));
        ASSERT_EQ(Acad::eOk, e.getDistAtPoint(t.tacka, d));
        EXPECT_NEAR(t.param, d, 1e-9);
        ASSERT_EQ(Acad::eOk, e.getParamAtPoint(t.tacka, d));
        EXPECT_NEAR(t.param, d, 1e-9);
    }
    AcGePoint3d p;
    EXPECT_NE(Acad::eOk, e.getPointAtParam(15.5, p));
    EXPECT_NE(Acad::eOk, e.getPointAtParam(-0.5, p));
    ASSERT_EQ(Acad::eOk, e.getStartPoint(p));
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(100, 50, 0)));
    ASSERT_EQ(Acad::eOk, e.getEndPoint(p));
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(110, 55, 0)));
    ASSERT_EQ(Acad::eOk, e.getClosestPointTo(AcGePoint3d(104, 40, 0), p));
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(104, 50, 0)));
    ASSERT_EQ(Acad::eOk, e.getClosestPointTo(AcGePoint3d(120, 53, 0), p));
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(110, 53, 0)));
    AcGeVector3d v;
    ASSERT_EQ(Acad::eOk, e.getFirstDeriv(5.0, v));
    EXPECT_TRUE(v.isCodirectionalTo(AcGeVector3d(1, 0, 0)));
    ASSERT_EQ(Acad::eOk, e.getFirstDeriv(AcGePoint3d(110, 52, 0), v));
    EXPECT_TRUE(v.isCodirectionalTo(AcGeVector3d(0, 1, 0)));
    EXPECT_FALSE(e.isClosed());
    EXPECT_FALSE(e.isPeriodic());

    AcGePoint3d dole, gore;
    ASSERT_EQ(Acad::eOk, e.GetExtents(dole, gore));
    EXPECT_TRUE(dole.isEqualTo(AcGePoint3d(100, 50, 0)));
    EXPECT_TRUE(gore.isEqualTo(AcGePoint3d(110, 55, 0)));
    CPoly prazan;
    EXPECT_NE(Acad::eOk, prazan.GetExtents(dole, gore));
}

// A closed square of 40 cut at one distance, and with the stretch between two distances replaced
// by its chord: copies of the entity in the same frame, the pieces as their shapes.
TEST_F(LegacyPolyTest, SplitIntoCopies)
{
    CPoly e;
    s3poly::ClGePolyline3d g;
    const AcGePoint3d v[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
    for (int i = 0; i < 4; ++i)
        g.AppendSegment(AcGeLineSeg3d(v[i], v[i + 1]));
    e.SetGeometry(g);
    AcGeMatrix3d pomak;
    pomak.entry[0][3] = 100;
    pomak.entry[1][3] = 50;
    e.TransformMatrix(pomak);
    ASSERT_TRUE(e.isClosed());
    const struct
    {
        const char* slucaj;
        std::vector<double> parametri;
        double duzine[2];
        AcGePoint3d krajPrvog;
    } redovi[] = {
        {"one cut", {12}, {12, 28}, {110, 52, 0}},
        {"a chord in place of the stretch", {5, 15}, {30 + std::sqrt(50.0), 10}, {100, 50, 0}},
    };
    for (const auto& r : redovi)
    {
        SCOPED_TRACE(r.slucaj);
        AcGeDoubleArray parametri;
        for (double p : r.parametri)
            parametri.append(p);
        AcDbVoidPtrArray krive;
        ASSERT_EQ(Acad::eOk, e.getSplitCurves(parametri, krive));
        ASSERT_EQ(2, krive.length());
        for (int i = 0; i < 2; ++i)
        {
            auto* k = static_cast<CPoly*>(krive[i]);
            double kraj = 0;
            ASSERT_EQ(Acad::eOk, k->getEndParam(kraj));
            EXPECT_NEAR(r.duzine[i], kraj, 1e-9) << i;
            EXPECT_TRUE(k->GetMatrix().isEqualTo(e.GetMatrix()));
        }
        AcGePoint3d p;
        static_cast<CPoly*>(krive[0])->getEndPoint(p);
        EXPECT_TRUE(p.isEqualTo(r.krajPrvog));
        s3poly::ClGePolyline3d lokalno;
        static_cast<CPoly*>(krive[1])->GetStoredGeometry(lokalno);
        lokalno.GetStartPoint(p);
        EXPECT_TRUE(p.isEqualTo(r.parametri.size() == 1 ? AcGePoint3d(10, 2, 0) : AcGePoint3d(5, 0, 0)));
        for (int i = 0; i < krive.length(); ++i)
            delete static_cast<CPoly*>(krive[i]);
    }
    for (const std::vector<double>& losi : {std::vector<double>{}, {1, 2, 3}, {50}, {5, 55}})
    {
        AcGeDoubleArray parametri;
        for (double p : losi)
            parametri.append(p);
        AcDbVoidPtrArray krive;
        EXPECT_EQ(Acad::eInvalidInput, e.getSplitCurves(parametri, krive)) << losi.size();
        EXPECT_EQ(0, krive.length());
    }
}

// Version 1 reads back the shape and the frame; another version is refused, nothing changed.
TEST_F(LegacyPolyTest, RecordVersions)
{
    CPoly e;
    L(e);
    AcDbDwgFiler pisac;
    ASSERT_EQ(Acad::eOk, e.dwgOutFields(&pisac));
    CPoly opet;
    AcDbDwgFiler citac(pisac.bytes());
    ASSERT_EQ(Acad::eOk, opet.dwgInFields(&citac));
    AcGePoint3d p;
    ASSERT_EQ(Acad::eOk, opet.getPointAtParam(12, p));
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(110, 52, 0)));

    CPoly osnova;
    AcDbDwgFiler b;
    osnova.S3DbEntity::dwgOutFields(&b);
    const size_t pocetak = b.bytes().size();
    for (int32_t verzija : {0, 2})
    {
        SCOPED_TRACE(verzija);
        host::ClearCommandLineOutput();
        std::vector<BYTE> bajtovi = pisac.bytes();
        std::memcpy(&bajtovi[pocetak], &verzija, 4);
        CPoly odbijen;
        AcDbDwgFiler f(bajtovi);
        EXPECT_NE(Acad::eOk, odbijen.dwgInFields(&f));
        EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"Class Version Control Break"));
        s3poly::ClGePolyline3d g;
        odbijen.GetStoredGeometry(g);
        EXPECT_EQ(0, g.GetSegmentCount());
    }
    // Cut inside the polyline's record.
    std::vector<BYTE> kratak(pisac.bytes().begin(), pisac.bytes().end() - 5);
    CPoly prekinut;
    AcDbDwgFiler f(kratak);
    EXPECT_NE(Acad::eOk, prekinut.dwgInFields(&f));
    s3poly::ClGePolyline3d g;
    prekinut.GetStoredGeometry(g);
    EXPECT_EQ(0, g.GetSegmentCount());
}
} // namespace
} // namespace LegacyPolyTests
