// The legacy polyline entity: the host's curve questions answered on its shape in the drawing,
// its box, and its record.
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/S3DbPoly.h"
#include "s3convert/Common/WorldDC.h"
#include "gfx/CDC.h"
#include "gfx/Gdi.h"
#include "host/AcDbBlockReference.h"
#include "host/AcDbPolyline.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/Arx.h"
#include "host/ge/AcGeLineSeg3d.h"
#include "host/ge/AcGePlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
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
    // Gives the class a run-time descriptor of its own, which the fixture registers with rxInit
    // and takes away again through desc().
    ACRX_DXF_DECLARE_MEMBERS(CPoly)
    void SetArraysOwner() override {}
    // The stored shape is returned with nothing derived from it, so what a test passes to
    // SetGeometry is exactly what the curve questions work on.
    void GetGeometry(s3poly::ClGePolyline3d& g) const override { GetStoredGeometry(g); }
};

// S3DbPoly is named as the parent class, so its descriptor has to be registered before this class
// is.
ACRX_DXF_DEFINE_MEMBERS(CPoly, S3DbPoly, 0, L"PROBAPOLY", L"Proba")

// An L of 10 along x and 5 along y, its frame moved to (100, 50).
void L(CPoly& e)
{
    // Distances along the shape run in the order the segments are appended: 0 to 10 on the leg
    // along x, then 10 to 15 on the leg along y.
    s3poly::ClGePolyline3d g;
    g.AppendSegment(AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    g.AppendSegment(AcGeLineSeg3d(AcGePoint3d(10, 0, 0), AcGePoint3d(10, 5, 0)));
    e.SetGeometry(g);
    // A fresh matrix is the identity, and the last column holds the shift. The stored corner (10,
    // 5, 0) therefore stands at (110, 55, 0) in the drawing.
    AcGeMatrix3d pomak;
    pomak.entry[0][3] = 100;
    pomak.entry[1][3] = 50;
    // This moves the frame and leaves the stored points alone. Tests that call GetStoredGeometry
    // see coordinates near the origin, while the curve questions answer around (100, 50).
    e.TransformMatrix(pomak);
}

class LegacyPolyTest : public ::testing::Test
{
protected:
    // The order matters: the legacy classes come first because CPoly derives from one of them. The
    // command line is emptied last, so a message found by a test was written during that test.
    void SetUp() override
    {
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        ASSERT_TRUE(CPoly::rxInit());
        host::ClearCommandLineOutput();
    }
    void TearDown() override
    {
        // The derived class goes before its parents, the reverse of SetUp, so that no descriptor
        // is left pointing at an unregistered parent.
        deleteAcRxClass(CPoly::desc());
        UnregisterLegacyClasses();
    }
};

TEST_F(LegacyPolyTest, CurveQuestionsOnTheShapeInTheDrawing)
{
    CPoly e;
    L(e);
    // Starting at -1 makes an output that was never written fail the comparison with 0.
    double d = -1;
    ASSERT_EQ(Acad::eOk, e.getStartParam(d));
    EXPECT_DOUBLE_EQ(0.0, d);
    ASSERT_EQ(Acad::eOk, e.getEndParam(d));
    // A parameter is the distance from the start, so the end parameter is the total length, 10 + 5
    // = 15, and the two conversions below return their input.
    EXPECT_DOUBLE_EQ(15.0, d);
    ASSERT_EQ(Acad::eOk, e.getDistAtParam(5.0, d));
    EXPECT_DOUBLE_EQ(5.0, d);
    ASSERT_EQ(Acad::eOk, e.getParamAtDist(5.0, d));
    EXPECT_DOUBLE_EQ(5.0, d);
    // The same answers through the host's curve protocol.
    const AcDbCurve& kriva = e;
    ASSERT_EQ(Acad::eOk, kriva.getEndParam(d));
    EXPECT_DOUBLE_EQ(15.0, d);
    AcGePoint3d najbliza;
    ASSERT_EQ(Acad::eOk, kriva.getClosestPointTo(AcGePoint3d(105, 40, 0), najbliza));
    EXPECT_TRUE(najbliza.isEqualTo(AcGePoint3d(105, 50, 0)));

    // Parameter 12 uses up the first leg's 10 and goes 2 up the second, giving (110, 52).
    // Parameter 10 is the corner shared by both legs and has to come back as 10 whichever leg is
    // found first.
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
        // The way back from the point must return the parameter it came from, both as a distance
        // and as a parameter, since the two are the same measure here.
        ASSERT_EQ(Acad::eOk, e.getDistAtPoint(t.tacka, d));
        EXPECT_NEAR(t.param, d, 1e-9);
        ASSERT_EQ(Acad::eOk, e.getParamAtPoint(t.tacka, d));
        EXPECT_NEAR(t.param, d, 1e-9);
    }
    AcGePoint3d p;
    // Parameters outside 0 to 15 are refused rather than clamped to the nearest end.
    EXPECT_NE(Acad::eOk, e.getPointAtParam(15.5, p));
    EXPECT_NE(Acad::eOk, e.getPointAtParam(-0.5, p));
    ASSERT_EQ(Acad::eOk, e.getStartPoint(p));
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(100, 50, 0)));
    ASSERT_EQ(Acad::eOk, e.getEndPoint(p));
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(110, 55, 0)));
    ASSERT_EQ(Acad::eOk, e.getClosestPointTo(AcGePoint3d(104, 40, 0), p));
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(104, 50, 0)));
    // This point lies to the right of the whole shape, so the answer must come from the second
    // leg: x is held at 110 and y stays 53.
    ASSERT_EQ(Acad::eOk, e.getClosestPointTo(AcGePoint3d(120, 53, 0), p));
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(110, 53, 0)));
    AcGeVector3d v;
    // Just the direction is compared; the length of the derivative is left open.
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
    // With no segments there is no box to give, and the call has to report that instead of
    // returning an empty one as valid.
    CPoly prazan;
    EXPECT_NE(Acad::eOk, prazan.GetExtents(dole, gore));
}

// A closed square of 40 cut at one distance, and with the stretch between two distances replaced
// by its chord: copies of the entity in the same frame, the pieces as their shapes.
TEST_F(LegacyPolyTest, SplitIntoCopies)
{
    CPoly e;
    s3poly::ClGePolyline3d g;
    // The first vertex is repeated at the end, so four segments close the ring. Distances run from
    // 0 to 40, with corners at 10, 20 and 30.
    const AcGePoint3d v[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
    for (int i = 0; i < 4; ++i)
        g.AppendSegment(AcGeLineSeg3d(v[i], v[i + 1]));
    e.SetGeometry(g);
    AcGeMatrix3d pomak;
    pomak.entry[0][3] = 100;
    pomak.entry[1][3] = 50;
    e.TransformMatrix(pomak);
    ASSERT_TRUE(e.isClosed());
    // One cut at 12 leaves pieces of 12 and 40 - 12 = 28. Cuts at 5 and 15 fall on (5, 0) and (10,
    // 5), whose chord is the root of 25 + 25. The first piece is then 5 + chord + 25 and ends
    // where the square began, and the second is the removed stretch of 10.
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
        // The pieces are new entities owned by the caller, which is why the loop at the end
        // deletes them.
        ASSERT_EQ(Acad::eOk, e.getSplitCurves(parametri, krive));
        ASSERT_EQ(2, krive.length());
        for (int i = 0; i < 2; ++i)
        {
            auto* k = static_cast<CPoly*>(krive[i]);
            double kraj = 0;
            ASSERT_EQ(Acad::eOk, k->getEndParam(kraj));
            EXPECT_NEAR(r.duzine[i], kraj, 1e-9) << i;
            // The pieces keep the source's frame, so their stored points must stay in local
            // coordinates; a piece already moved into the drawing would be shifted twice.
            EXPECT_TRUE(k->GetMatrix().isEqualTo(e.GetMatrix()));
        }
        AcGePoint3d p;
        static_cast<CPoly*>(krive[0])->getEndPoint(p);
        EXPECT_TRUE(p.isEqualTo(r.krajPrvog));
        // The second piece is read in its own frame to prove this: its start is (10, 2) for the
        // cut at 12, where the drawing would show (110, 52).
        s3poly::ClGePolyline3d lokalno;
        static_cast<CPoly*>(krive[1])->GetStoredGeometry(lokalno);
        lokalno.GetStartPoint(p);
        EXPECT_TRUE(p.isEqualTo(r.parametri.size() == 1 ? AcGePoint3d(10, 2, 0) : AcGePoint3d(5, 0, 0)));
        for (int i = 0; i < krive.length(); ++i)
            delete static_cast<CPoly*>(krive[i]);
    }
    // A circle's ring likewise: the ring less a quarter with its chord, and the quarter.
    CPoly prsten;
    s3poly::ClGePolyline3d krug;
    // The second point lies on the circle, so the radius is 10 and the length 20 times pi.
    ASSERT_EQ(1, krug.MakeCircle(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 0, AcGeVector3d(0, 0, 1)));
    prsten.SetGeometry(krug);
    ASSERT_TRUE(prsten.isClosed());
    double obim = 0;
    ASSERT_EQ(Acad::eOk, prsten.getEndParam(obim));
    EXPECT_NEAR(20 * std::numbers::pi, obim, 1e-9);
    AcGeDoubleArray cetvrtina;
    // The cuts at a quarter and at half of the ring are 90 degrees apart, so the chord between
    // them is the root of 100 + 100. The first piece is the remaining three quarters plus that
    // chord.
    cetvrtina.append(obim / 4);
    cetvrtina.append(obim / 2);
    AcDbVoidPtrArray komadi;
    ASSERT_EQ(Acad::eOk, prsten.getSplitCurves(cetvrtina, komadi));
    ASSERT_EQ(2, komadi.length());
    const double ocekivano[] = {obim * 3 / 4 + std::sqrt(200.0), obim / 4};
    for (int i = 0; i < 2; ++i)
    {
        double kraj = 0;
        ASSERT_EQ(Acad::eOk, static_cast<CPoly*>(komadi[i])->getEndParam(kraj));
        EXPECT_NEAR(ocekivano[i], kraj, 1e-9) << i;
        delete static_cast<CPoly*>(komadi[i]);
    }
    // Refused are no cut, three cuts, one cut past the length of 40, and a pair whose second cut
    // is past it. The output stays empty, so a caller has nothing to free after a refusal.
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

// The rest of the host's curve protocol on the square of 10 in the drawing, asked through the
// host curve: its area, plane, offset, second derivative, nearest point along a direction, and
// the split at points as at their parameters.
TEST_F(LegacyPolyTest, AreaPlaneOffsetAndSplitAtPoints)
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
    // Calls go through the base reference to show that the host reaches the same answers without
    // knowing the entity's class.
    const AcDbCurve& kriva = e;

    double povrsina = 0;
    ASSERT_EQ(Acad::eOk, kriva.getArea(povrsina));
    EXPECT_NEAR(100.0, povrsina, 1e-9);
    EXPECT_TRUE(kriva.isPlanar());
    AcGePlane ravan;
    // Set to the opposite of the expected answer, so the check fails if the call leaves it
    // untouched.
    AcDb::Planarity planarnost = AcDb::kNonPlanar;
    ASSERT_EQ(Acad::eOk, kriva.getPlane(ravan, planarnost));
    EXPECT_EQ(AcDb::kPlanar, planarnost);
    EXPECT_TRUE(ravan.normal().isParallelTo(AcGeVector3d(0, 0, 1)));
    EXPECT_TRUE(ravan.isOn(AcGePoint3d(105, 55, 0)));

    AcDbVoidPtrArray pomereni;
    // The offset comes back as a host polyline and not as a copy of the entity, hence the
    // different cast, and the caller deletes it.
    ASSERT_EQ(Acad::eOk, kriva.getOffsetCurves(1.0, pomereni));
    ASSERT_EQ(1, pomereni.length());
    auto* pomerena = static_cast<AcDbPolyline*>(pomereni[0]);
    // In the drawing, not in the entity's frame: its vertices lie 1 from the square there.
    AcGePoint3d p, naKvadratu;
    ASSERT_GE(pomerena->numVerts(), 4u);
    // A corner of the inner square such as (101, 51) is 1 from both neighbouring sides. A sharp
    // corner offset outwards would be the root of 2 away and fail here.
    for (unsigned i = 0; i < pomerena->numVerts(); ++i)
    {
        ASSERT_EQ(Acad::eOk, pomerena->getPointAt(i, p));
        ASSERT_EQ(Acad::eOk, kriva.getClosestPointTo(p, naKvadratu));
        EXPECT_NEAR(1.0, p.distanceTo(naKvadratu), 1e-9) << i;
    }
    delete pomerena;

    // The vector starts non-zero because the expected answer is zero; otherwise a call that wrote
    // nothing would pass. It is set again before the second form for the same reason.
    AcGeVector3d druga(1, 1, 1);
    ASSERT_EQ(Acad::eOk, kriva.getSecondDeriv(5.0, druga));
    EXPECT_TRUE(druga.isZeroLength());
    druga = AcGeVector3d(1, 1, 1);
    ASSERT_EQ(Acad::eOk, kriva.getSecondDeriv(AcGePoint3d(110, 55, 0), druga));
    EXPECT_TRUE(druga.isZeroLength());
    // The point and the square both lie at z 0, so projecting along z changes nothing and the
    // answer equals the plain nearest point.
    ASSERT_EQ(Acad::eOk, kriva.getClosestPointTo(AcGePoint3d(104, 40, 0), AcGeVector3d(0, 0, 1), p));
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(104, 50, 0)));

    // These points lie at distances 5 and 15 along the square, so the pieces must have the lengths
    // found when splitting at those parameters.
    AcGePoint3dArray tacke;
    tacke.append(AcGePoint3d(105, 50, 0));
    tacke.append(AcGePoint3d(110, 55, 0));
    AcDbVoidPtrArray delovi;
    ASSERT_EQ(Acad::eOk, kriva.getSplitCurves(tacke, delovi));
    ASSERT_EQ(2, delovi.length());
    const double duzine[] = {30 + std::sqrt(50.0), 10};
    for (int i = 0; i < 2; ++i)
    {
        double kraj = 0;
        ASSERT_EQ(Acad::eOk, static_cast<CPoly*>(delovi[i])->getEndParam(kraj));
        EXPECT_NEAR(duzine[i], kraj, 1e-9) << i;
        delete static_cast<CPoly*>(delovi[i]);
    }
    tacke.append(AcGePoint3d(200, 200, 0)); // off the square
    // The entities were deleted in the loop, but the array still holds their pointers. It is
    // emptied so that a length of 0 afterwards shows the refused call added none.
    delovi.removeAll();
    EXPECT_EQ(Acad::eInvalidInput, kriva.getSplitCurves(tacke, delovi));
    EXPECT_EQ(0, delovi.length());
    // A single point is a permitted count, so here the refusal can come just from its being off
    // the square; the list of three was also one too many.
    AcGePoint3dArray van;
    van.append(AcGePoint3d(200, 200, 0));
    EXPECT_EQ(Acad::eInvalidInput, kriva.getSplitCurves(van, delovi));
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
    // One point checks both halves of the record: (110, 52) needs the second leg from the shape
    // and the shift of (100, 50) from the frame.
    ASSERT_EQ(Acad::eOk, opet.getPointAtParam(12, p));
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(110, 52, 0)));

    CPoly osnova;
    AcDbDwgFiler b;
    osnova.S3DbEntity::dwgOutFields(&b);
    // The polyline's version number follows the base class's fields, so their length, written
    // alone, is its offset. This relies on those fields taking as many bytes for an empty entity
    // as for the one written above.
    const size_t pocetak = b.bytes().size();
    for (int32_t verzija : {0, 2})
    {
        SCOPED_TRACE(verzija);
        host::ClearCommandLineOutput();
        std::vector<BYTE> bajtovi = pisac.bytes();
        // Just the four bytes of the version change and the rest of the record stays valid, so the
        // refusal can be put down to the version. Copying bytes avoids an unaligned write into the
        // buffer.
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
    // The version is valid here and the failure comes while the shape is being read. The segments
    // read up to then must not reach the entity.
    CPoly prekinut;
    AcDbDwgFiler f(kratak);
    EXPECT_NE(Acad::eOk, prekinut.dwgInFields(&f));
    s3poly::ClGePolyline3d g;
    prekinut.GetStoredGeometry(g);
    EXPECT_EQ(0, g.GetSegmentCount());
}

// A drawing context that keeps the first vertex of each polyline drawn.
class CZapisniDC : public ClWorldDC
{
public:
    void DrawLine(const AcGePoint3d&, const AcGePoint3d&, int, double) override {}
    void DrawPolyline(const s3poly::ClGePolyline3d& poly, int colour, double width) override
    {
        // The first vertex is enough to tell insertions apart, because the insertions in the test
        // only shift the shape.
        AcGePoint3d p;
        poly.PGetAt(0, p);
        m_pocetci.push_back(p);
        m_boja = colour;
        m_sirina = width;
    }
    // The remaining drawing calls record nothing, so an entity drawn by any of them instead of
    // DrawPolyline would leave the list empty and fail the counts.
    void DrawSegment(const s3poly::ClGePolyline3d&, int, int, double) override {}
    void DrawSegmentMark(const s3poly::ClGePolyline3d&, int, int) override {}
    void DrawPoint(const AcGePoint3d&, int, int) override {}
    void DrawCircle(const AcGePoint3d&, const AcGeVector3d&, double, int, int) override {}
    void DrawRectangle(const AcGePoint3d&, const AcGePoint3d&, int, int, int) override {}
    void DrawText(const AcGePoint3d&, const AcGeVector3d&, const AcGeVector3d&, const wchar_t*,
                  const AcGiTextStyle&, int) override
    {
    }
    AcGeVector2d GetTextExtent(const wchar_t*, const AcGiTextStyle&) override { return AcGeVector2d(); }
    bool IsScreenDC() const override { return false; }
    bool IsAcadDC() const override { return false; }
    AcGeVector2d GetOffset() const override { return AcGeVector2d(); }

    std::vector<AcGePoint3d> m_pocetci;
    int m_boja = 0;
    // Starts at a width the test does not draw with, so finding 0.5 proves that the value was
    // passed through.
    double m_sirina = -1;
};

// Drawn into a legacy context once as it stands in model space, once per insertion of its
// block into model space (none where the block is nowhere inserted), moved by each insertion;
// so also on a screen.
TEST_F(LegacyPolyTest, DrawnToAContextOncePerInsertion)
{
    AcDbDatabase db;
    AcDbBlockTable* t = nullptr;
    ASSERT_EQ(Acad::eOk, db.getBlockTable(t, AcDb::kForWrite));
    auto* blok = new AcDbBlockTableRecord;
    blok->setName(L"B");
    t->add(blok);
    const AcDbObjectId idBloka = blok->objectId();
    AcDbBlockTableRecord* model = nullptr;
    t->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    t->close();
    // The same shape is put in the block and in model space, so a difference in what is drawn
    // comes from the owner alone.
    auto* uBloku = new CPoly;
    auto* uModelu = new CPoly;
    for (CPoly* e : {uBloku, uModelu})
        L(*e);
    AcDbObjectId id;
    // The database owns both entities once they are appended. They stay open until the end of the
    // test, so the pointers can be used for drawing until they are closed.
    ASSERT_EQ(Acad::eOk, blok->appendAcDbEntity(id, uBloku));
    ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(id, uModelu));
    blok->close();
    const SLegacyDrawData podaci{3, 0.5};
    // At this point the block exists but has no insertion, so the entity must draw nothing, not
    // even at its own coordinates.
    CZapisniDC nijednom;
    uBloku->DrawToDC(nijednom, podaci);
    EXPECT_TRUE(nijednom.m_pocetci.empty());
    // Each insertion adds its x to the entity's own frame: the first vertex at 100 lands at 1100
    // and at 2100.
    for (double x : {1000.0, 2000.0})
    {
        auto* ref = new AcDbBlockReference(AcGePoint3d(x, 0, 0), idBloka);
        ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(id, ref));
        ref->close();
    }
    model->close();
    CZapisniDC dc;
    uBloku->DrawToDC(dc, podaci);
    ASSERT_EQ(2u, dc.m_pocetci.size());
    EXPECT_TRUE(dc.m_pocetci[0].isEqualTo(AcGePoint3d(1100, 50, 0)));
    EXPECT_TRUE(dc.m_pocetci[1].isEqualTo(AcGePoint3d(2100, 50, 0)));
    EXPECT_EQ(3, dc.m_boja);
    EXPECT_DOUBLE_EQ(0.5, dc.m_sirina);
    // On a screen of a pixel to a unit showing both insertions: ink at each, none between.
    HDC povrsina = gfx::CreateSurfaceDC(1200, 100);
    CDC ekran;
    ekran.Attach(povrsina);
    // The window shows x from 1000 to 2200 over 1200 pixels, so a pixel column is x less 1000. The
    // shapes, 10 wide, fall on columns 100 to 110 and 1100 to 1110.
    ClWorldScreenDC naEkranu(
        &ekran, s3poly::ClScreenMapping(CRect(0, 0, 1200, 100),
                                        AcGeLineSeg3d(AcGePoint3d(1000, 0, 0), AcGePoint3d(2200, 100, 0))));
    uBloku->DrawToDC(naEkranu, SLegacyDrawData{-4, 0});
    // Counts the pixels that are not white in columns x0 up to but not including x1, whatever
    // their colour. It depends on the new surface being white.
    auto mastilo = [&](int x0, int x1)
    {
        int n = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = x0; x < x1; ++x)
                n += ekran.GetPixel(x, y) != RGB(255, 255, 255);
        return n;
    };
    // Both ranges leave 5 columns on either side for the thickness of the line. They are equally
    // wide, so the two insertions must give the same count, and the ranges checked last cover all
    // the other columns.
    EXPECT_GT(mastilo(95, 116), 0);
    EXPECT_GT(mastilo(1095, 1116), 0);
    EXPECT_EQ(mastilo(95, 116), mastilo(1095, 1116));
    EXPECT_EQ(0, mastilo(0, 95) + mastilo(116, 1095) + mastilo(1116, 1200));
    // The wrapper lets go of the handle before it is deleted, so it does not outlive the surface
    // with a dead handle.
    ekran.Detach();
    DeleteDC(povrsina);
    // Model space counts as one drawing of the entity where it stands, and the two insertions of
    // the block must not add to it.
    CZapisniDC jednom;
    uModelu->DrawToDC(jednom, podaci);
    ASSERT_EQ(1u, jednom.m_pocetci.size());
    EXPECT_TRUE(jednom.m_pocetci[0].isEqualTo(AcGePoint3d(100, 50, 0)));
    uBloku->close();
    uModelu->close();
}

// The grips of a polyline (its vertices), a circle (centre and seam) and a spiral (its axis
// points), in the drawing; all of them moved together move the frame alone, some of them the
// shape; a stretch is the same move.
TEST_F(LegacyPolyTest, Grips)
{
    const AcGeVector3d z(0, 0, 1), pomak(0, 3, 0);
    s3poly::ClGePolyline3d krug, spirala;
    // The second point is the seam, so in the moved frame the grips are expected at (100, 50) and
    // (120, 50).
    ASSERT_EQ(1, krug.MakeCircle(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 0), 0, z));
    ASSERT_EQ(1, spirala.MakeSpiral(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), 15, 10, z));
    // An empty shape in the first row means that the L is kept; the other rows replace it.
    const struct
    {
        const char* ime;
        s3poly::ClGePolyline3d oblik;
        std::vector<AcGePoint3d> hvataljke;
    } oblici[] = {
        {"polyline", {}, {{100, 50, 0}, {110, 50, 0}, {110, 55, 0}}},
        {"circle", krug, {{100, 50, 0}, {120, 50, 0}}},
        {"spiral", spirala, {{100, 50, 0}, {200, 50, 0}}},
    };
    for (const auto& o : oblici)
    {
        SCOPED_TRACE(o.ime);
        CPoly e;
        L(e);
        // L is called first because it also sets the frame. SetGeometry then replaces just the
        // stored shape, so the circle and the spiral stand at (100, 50) too.
        if (o.oblik.GetVertexCount()) e.SetGeometry(o.oblik);
        AcGePoint3dArray tacke;
        AcDbIntArray modovi, ids;
        ASSERT_EQ(Acad::eOk, e.getGripPoints(tacke, modovi, ids));
        ASSERT_EQ((int)o.hvataljke.size(), tacke.length());
        for (int i = 0; i < tacke.length(); ++i)
            EXPECT_TRUE(tacke[i].isEqualTo(o.hvataljke[(size_t)i])) << i;
        AcGePoint3dArray istezanje;
        ASSERT_EQ(Acad::eOk, e.getStretchPoints(istezanje));
        EXPECT_EQ(tacke.length(), istezanje.length());

        // All together: the frame moves, the shape stays.
        s3poly::ClGePolyline3d pre, posle;
        // The stored shape is taken before the move for comparison; moving all grips must show up
        // in the frame alone, whose y shift goes from 50 to 53.
        e.GetStoredGeometry(pre);
        AcDbIntArray sve;
        for (int i = 0; i < tacke.length(); ++i)
            sve.append(i);
        ASSERT_EQ(Acad::eOk, e.moveGripPointsAt(sve, pomak));
        e.GetStoredGeometry(posle);
        EXPECT_TRUE(posle.IsEqual(pre));
        EXPECT_DOUBLE_EQ(53.0, e.GetMatrix().entry[1][3]);

        // The last grip alone, by a stretch: it moves, the first stays.
        AcDbIntArray poslednja;
        // Moving some of the grips cannot be done by the frame, so this changes the stored shape.
        poslednja.append(tacke.length() - 1);
        ASSERT_EQ(Acad::eOk, e.moveStretchPointsAt(poslednja, pomak));
        AcGePoint3dArray nove;
        e.getGripPoints(nove, modovi, ids);
        ASSERT_EQ(tacke.length(), nove.length());
        // The grips in tacke date from before both moves. The first has moved once, with the
        // frame, and the last twice: for the polyline from (110, 55) to (110, 58) and on to (110,
        // 61).
        EXPECT_TRUE(nove[0].isEqualTo(tacke[0] + pomak));
        EXPECT_TRUE(nove[nove.length() - 1].isEqualTo(tacke[tacke.length() - 1] + pomak * 2));
        // Valid indexes end at the length less 1, so the length itself is the first one to be
        // refused.
        AcDbIntArray izvan;
        izvan.append(tacke.length());
        EXPECT_EQ(Acad::eInvalidIndex, e.moveGripPointsAt(izvan, pomak));
    }
}
} // namespace
} // namespace LegacyPolyTests
