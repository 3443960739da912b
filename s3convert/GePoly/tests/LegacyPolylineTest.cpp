// The legacy polyline: the module tolerance, its record inside the records of the objects that
// hold it (also through a saved drawing), its checks, shapes and edits; the arc helpers, the
// Roman numbers and the screen mapping.
#include "s3convert/Config/LegacyTextStyle.h"
#include "s3convert/Config/LegacyTol.h"
#include "s3convert/GePoly/GePoly3d.h"
#include "s3convert/GePoly/Misc.h"
#include "s3convert/GePoly/RomanNumber.h"
#include "s3convert/GePoly/ScreenMapping.h"
#include "testkit/FiksturaZapisa.h"
#include "testkit/LegacyZapis.h"
#include "testkit/ScratchFolder.h"
#include "host/AcDbArc.h"
#include "host/AcDbEntity.h"
#include "host/AcGiTextStyle.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

namespace LegacyPolylineTests
{
namespace
{
using s3poly::ClGePolyline3d;

const std::filesystem::path kFikstura = STV_SOURCE_DIR "/s3convert/GePoly/tests/fixtures";
constexpr double kPi = std::numbers::pi;

// The command line output is cleared along with setting the tolerance, so that counts and
// positions of warnings refer to the current test. The global tolerance is put back afterwards.
class LegacyPolylineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_stara = gLegacyTol;
        SetUpLegacyTol();
        host::ClearCommandLineOutput();
    }
    void TearDown() override { gLegacyTol = m_stara; }
    // Counts how often the text occurs in the command line output, so a test can tell a warning
    // given once from one repeated.
    static int Puta(const std::wstring& tekst)
    {
        const std::wstring izlaz = host::CommandLineOutput();
        int n = 0;
        for (size_t p = izlaz.find(tekst); p != std::wstring::npos; p = izlaz.find(tekst, p + 1))
            ++n;
        return n;
    }
    AcGeTol m_stara;
};

// A polyline of a line and two arcs under a turned, moved frame.
ClGePolyline3d DvaLuka()
{
    // The two arcs bend to opposite sides, and the frame and axes set below differ from those of
    // an empty polyline, so a record that drops any of these parts does not read back the same.
    ClGePolyline3d p;
    p.AppendSegment(AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    p.AppendSegment(AcGeCircArc3d(AcGePoint3d(10, 0, 0), AcGePoint3d(15, 5, 0), AcGePoint3d(20, 0, 0)));
    p.AppendSegment(AcGeCircArc3d(AcGePoint3d(20, 0, 0), AcGePoint3d(25, -5, 0), AcGePoint3d(30, 0, 0)));
    p.SetLCS(AcGeMatrix3d::rotation(0.3, AcGeVector3d(0, 0, 1), AcGePoint3d(1, 2, 0)));
    AcGeVector3d a(0, 1, 0), b(-1, 0, 0);
    p.SetAxes(a, b);
    return p;
}

// The record serves as a strict snapshot: it also holds the frame, which IsEqual leaves out.
std::string Zapis(const ClGePolyline3d& p)
{
    AcDbDwgFiler f;
    EXPECT_EQ(Acad::eOk, p.dwgOutFields(&f));
    return std::string(f.bytes().begin(), f.bytes().end());
}

TEST_F(LegacyPolylineTest, TheModuleToleranceIsItsOwn)
{
    // The host's own tolerance is copied first, to show that neither the setup nor the setter
    // below changes it.
    const AcGeTol domacin = AcGeContext::gTol;
    const AcGeTol t = s3poly::GetGlobalTolerance();
    EXPECT_EQ(1e-4, t.equalPoint());
    EXPECT_EQ(1e-6, t.equalVector());
    EXPECT_EQ(domacin.equalPoint(), AcGeContext::gTol.equalPoint());
    EXPECT_EQ(domacin.equalVector(), AcGeContext::gTol.equalVector());
    AcGeTol druga;
    druga.setEqualPoint(0.5);
    s3poly::SetGlobalTolerance(druga);
    EXPECT_EQ(0.5, s3poly::GetGlobalTolerance().equalPoint());
    EXPECT_EQ(domacin.equalPoint(), AcGeContext::gTol.equalPoint());
}

// An empty polyline's record byte by byte; a polyline with two arcs reads back equal with its
// matrix, axes and type.
TEST_F(LegacyPolylineTest, RecordBytesAndRoundTrip)
{
    const std::string prazan = Zapis(ClGePolyline3d());
    // Four integers of 4 bytes, two axes of 24 and a matrix of 16 doubles make 16 + 48 + 128 = 192
    // bytes. The order is version, type, axes, vertex count, vertices, matrix, flag count, flags.
    ASSERT_EQ(192u, prazan.size());
    EXPECT_EQ(CLegacyZapis().I(5).I(0).V(1, 0, 0).V(0, 1, 0).I(0).M().I(0).Bajtovi(), prazan);
    FiksturaZapisa::ProveriHeks(kFikstura, "EmptyPolyline", prazan);

    const ClGePolyline3d izvor = DvaLuka();
    const std::string bajtovi = FiksturaZapisa::ProveriHeks(kFikstura, "TwoArcs", Zapis(izvor));
    ClGePolyline3d procitan;
    AcDbDwgFiler f(std::vector<BYTE>(bajtovi.begin(), bajtovi.end()));
    ASSERT_EQ(Acad::eOk, procitan.dwgInFields(&f));
    // The record must be consumed to its last byte, otherwise an object holding a polyline would
    // read its own next fields from the wrong place.
    EXPECT_EQ(f.bytes().size(), f.position());
    EXPECT_EQ(1, procitan.IsEqual(izvor));
    EXPECT_EQ(izvor.GetType(), procitan.GetType());
    // The type, frame and axes are checked on their own, because equality below turns out to
    // ignore the frame.
    EXPECT_TRUE(izvor.GetLCS().isEqualTo(procitan.GetLCS(), AcGeTol()));
    AcGeVector3d a, b, c, d;
    izvor.GetAxes(&a, &b);
    procitan.GetAxes(&c, &d);
    EXPECT_TRUE(a.isEqualTo(c));
    EXPECT_TRUE(b.isEqualTo(d));
    // The matrix is the host's row-major memory: entry [0][3] is the eleventh field's fourth double.
    double m03 = 0;
    // The line gives two vertices and each arc adds its middle and end, six in all. The fixed part
    // takes 60 bytes and the vertices 144, so the matrix starts at 204 and this entry at 228. That
    // is no multiple of 8, hence the copy instead of a cast pointer.
    std::memcpy(&m03, bajtovi.data() + 4 + 4 + 24 + 24 + 4 + 6 * 24 + 3 * 8, 8);
    EXPECT_EQ(izvor.GetLCS().entry[0][3], m03);

    // Equal up to the frame.
    ClGePolyline3d pomeren(izvor);
    // The scaling goes into the frame and the polyline still counts as equal, while reversing the
    // order of its vertices makes it different.
    pomeren.transformBy(AcGeMatrix3d::scaling(2.0));
    EXPECT_EQ(1, pomeren.IsEqual(izvor));
    pomeren.Reverse();
    EXPECT_EQ(0, pomeren.IsEqual(izvor));
}

// Refused records change nothing: another version (told once), a type outside 0 to 2, counts
// that differ, are negative or pass the bytes left, and a cut record.
TEST_F(LegacyPolylineTest, RefusedRecordsLeaveThePolylineAsItWas)
{
    const std::string dobar = Zapis(DvaLuka());
    // The counts written (n and k) are separate from the numbers of points and flags that really
    // follow, so a record can claim more or less than it holds.
    auto uz = [](int verzija, int tip, int n, int k, int tacaka, int zastavica)
    {
        CLegacyZapis z;
        z.I(verzija).I(tip).V(1, 0, 0).V(0, 1, 0).I(n);
        for (int i = 0; i < tacaka; ++i)
            z.P(i, 0, 0);
        z.M().I(k);
        for (int i = 0; i < zastavica; ++i)
            z.I(0);
        return z.Bajtovi();
    };
    // The claimed 1 << 28 vertices of 24 bytes would need over 6 GB with a single point present;
    // the count has to be checked against the bytes left before it is believed.
    struct
    {
        const char* sta;
        std::string bajtovi;
        bool verzija;
    } losi[] = {
        {"version 4", uz(4, 0, 2, 2, 2, 2), true},
        {"version 6", uz(6, 0, 2, 2, 2, 2), true},
        {"type 3", uz(5, 3, 2, 2, 2, 2), false},
        {"type -1", uz(5, -1, 2, 2, 2, 2), false},
        {"flags fewer", uz(5, 0, 2, 1, 2, 1), false},
        {"flags more", uz(5, 0, 2, 3, 2, 3), false},
        {"negative count", uz(5, 0, -1, 0, 0, 0), false},
        {"count beyond", uz(5, 0, 1 << 28, 0, 1, 0), false},
        {"cut", dobar.substr(0, dobar.size() - 5), false},
    };
    for (const auto& l : losi)
    {
        host::ClearCommandLineOutput();
        // Each row starts from a full polyline, so a reader that fills in some fields before it
        // finds the error would leave a visible trace.
        ClGePolyline3d p = DvaLuka();
        AcDbDwgFiler f(std::vector<BYTE>(l.bajtovi.begin(), l.bajtovi.end()));
        EXPECT_NE(Acad::eOk, p.dwgInFields(&f)) << l.sta;
        // The failure must also stay on the filer, where the object reading the rest of the record
        // can see it.
        EXPECT_NE(Acad::eOk, f.filerStatus()) << l.sta;
        // The whole record is compared, so the frame, axes and type must survive as well as the
        // vertices.
        EXPECT_EQ(dobar, Zapis(p)) << l.sta;
        if (l.verzija)
        {
            EXPECT_EQ(1, Puta(L"!GePoly\\GePoly3d@")) << l.sta;
            EXPECT_EQ(1, Puta(L"Class Version Control Break")) << l.sta;
        }
    }
}

// A host entity that keeps a legacy polyline in its binary record.
class CEntitetSaPolilinijom : public AcDbEntity
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CEntitetSaPolilinijom)
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* f) const override
    {
        // The base class writes first and the reader below follows the same order; swapping one of
        // them would shift the fields that follow. eOk is zero, so any other status leaves early
        // and the polyline is not touched.
        if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(f)) return es;
        return m_poli.dwgOutFields(f);
    }
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override
    {
        if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(f)) return es;
        return m_poli.dwgInFields(f);
    }
    ClGePolyline3d m_poli;
};
ACRX_DXF_DEFINE_MEMBERS(CEntitetSaPolilinijom, AcDbEntity, 0, L"DXFPROBNAPOLILINIJA", L"Stavrix3")

TEST_F(LegacyPolylineTest, ADrawingSavedAndOpenedKeepsThePolyline)
{
    // Registration comes before an entity of the class is created, and the class is removed again
    // at the end of the test once the entity read back is closed.
    ASSERT_TRUE(CEntitetSaPolilinijom::rxInit());
    // The entity defines binary fields and no DXF fields, yet the drawing is saved as DXF, so the
    // polyline has to travel as its binary record.
    host::FileDwgRecordInDxf(CEntitetSaPolilinijom::desc());
    CScratchFolder folder;
    AcDbDatabase db;
    AcDbBlockTable* t = nullptr;
    db.getBlockTable(t, AcDb::kForRead);
    AcDbBlockTableRecord* model = nullptr;
    t->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    t->close();
    auto* e = new CEntitetSaPolilinijom;
    e->m_poli = DvaLuka();
    AcDbObjectId id;
    model->appendAcDbEntity(id, e);
    e->close();
    model->close();
    const std::wstring put = (folder.Path() / "poli.dxf").wstring();
    ASSERT_EQ(Acad::eOk, db.dxfOut(put.c_str()));
    AcDbDatabase procitan;
    std::wstring zasto;
    ASSERT_EQ(Acad::eOk, procitan.dxfIn(put.c_str(), &zasto)) << zasto;
    // An object id belongs to one open database. The handle is kept in the file, so it is what
    // finds the same entity in the second one.
    AcDbHandle h = id.handle();
    AcDbObjectId novi;
    ASSERT_EQ(Acad::eOk, procitan.getAcDbObjectId(novi, false, h));
    CEntitetSaPolilinijom* opet = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(opet, novi, AcDb::kForRead));
    EXPECT_EQ(1, opet->m_poli.IsEqual(DvaLuka()));
    // The frame needs a check of its own, since IsEqual passes for polylines that differ in it.
    EXPECT_TRUE(opet->m_poli.GetLCS().isEqualTo(DvaLuka().GetLCS(), AcGeTol()));
    opet->close();
    deleteAcRxClass(CEntitetSaPolilinijom::desc());
}

// A bad vertex index warns on the command line and answers 0; a singular frame is refused.
TEST_F(LegacyPolylineTest, ChecksWarnAndTheProcessGoesOn)
{
    ClGePolyline3d p = DvaLuka();
    // The 7s show that a refused index leaves the caller's point alone.
    AcGePoint3d t(7, 7, 7);
    EXPECT_EQ(0, p.PGetAt(-1, t));
    EXPECT_TRUE(t.isEqualTo(AcGePoint3d(7, 7, 7)));
    const std::wstring izlaz = host::CommandLineOutput();
    // Position 0 means that the warning, with its leading line break, is the first thing written
    // since the fixture cleared the output.
    EXPECT_EQ(0u, izlaz.find(L"\nS3 WARNING: !GePoly\\GePoly3d@"));
    EXPECT_NE(std::wstring::npos, izlaz.find(L": Polyline::PGetAt Error\n"));
    const AcGeMatrix3d stara = p.GetLCS();
    // Scaling by zero gives a matrix without an inverse. The setter has no result to report, so
    // the refusal shows in the kept frame and the warning; transformBy also returns 3.
    p.SetLCS(AcGeMatrix3d::scaling(0.0));
    EXPECT_TRUE(stara.isEqualTo(p.GetLCS()));
    EXPECT_EQ(3, p.transformBy(AcGeMatrix3d::scaling(0.0)));
    EXPECT_EQ(1, Puta(L"SetLCS Singular Matrix Error"));
    EXPECT_EQ(1, Puta(L"transformBy Singular Matrix Error"));
}

// Spirals refuse a pitch longer than their axis; a spiral's length is its turns; a circle's one
// full turn and the lap.
TEST_F(LegacyPolylineTest, SpiralsAndCircles)
{
    ClGePolyline3d s;
    const AcGeVector3d z(0, 0, 1);
    // A pitch of 10 does not fit once into an axis of 8. The polyline stays empty, and asking its
    // pitch then gives 0.
    EXPECT_EQ(0, s.MakeSpiral(AcGePoint3d(), AcGePoint3d(8, 0, 0), 5, 10, z));
    EXPECT_EQ(0, s.GetVertexCount());
    EXPECT_EQ(0.0, s.GetSpiralPitch());
    ASSERT_EQ(1, s.MakeSpiral(AcGePoint3d(), AcGePoint3d(1000, 0, 0), 150, 100, z));
    EXPECT_EQ(ClGePolyline3d::typeSpirala, s.GetType());
    AcGeDoubleArray duzine;
    // One turn unrolled is a right triangle: the circumference 300 pi, about 942.5, by the pitch
    // 100, with a long side of about 947.8. The axis of 1000 holds ten such turns, 9477.7 in all.
    const double jedanKrug = std::sqrt(100.0 * 100.0 + (kPi * 300) * (kPi * 300));
    EXPECT_NEAR(10 * jedanKrug, s.GetLengths(duzine, nullptr), 1e-6);
    EXPECT_NEAR(9477.7, s.GetTotalLength(), 0.05);
    EXPECT_NEAR(100.0, s.GetSpiralPitch(), 1e-9);
    EXPECT_EQ(0, s.IsClosed());
    EXPECT_EQ(0, s.IsPeriodic());

    ClGePolyline3d k;
    ASSERT_EQ(1, k.MakeCircle(AcGePoint3d(), AcGePoint3d(50, 0, 0), 12, z));
    // The circumference 100 pi, about 314.16, plus the lap of 12. The shape counts as closed
    // although its end runs past its start.
    EXPECT_NEAR(kPi * 100 + 12, k.GetTotalLength(), 1e-6);
    EXPECT_EQ(1, k.IsClosed());
    EXPECT_EQ(1, k.IsPeriodic());
}

// Edits of the legacy build: a leg at the start, a curve put in before a segment, a split.
TEST_F(LegacyPolylineTest, LegsInsertionsAndSplits)
{
    ClGePolyline3d p;
    p.AppendPoint(AcGePoint3d(0, 0, 0));
    p.AppendPoint(AcGePoint3d(10, 0, 0));
    p.AppendPoint(AcGePoint3d(10, 5, 0));
    ClGePolyline3d s;
    // The result goes into the second polyline and the source keeps its three vertices. With 1 the
    // leg goes on the start, and angle 0 carries the first segment straight back by 4.
    p.AddLeg(s, 1, 4, 0, 0.0);
    ASSERT_EQ(4, s.GetVertexCount());
    AcGePoint3d v;
    s.PGetAt(0, v);
    EXPECT_TRUE(v.isEqualTo(AcGePoint3d(-4, 0, 0)));
    s.PGetAt(1, v);
    EXPECT_TRUE(v.isEqualTo(AcGePoint3d(0, 0, 0)));
    // At the end, turned a right angle.
    ClGePolyline3d k;
    // With 0 the leg goes on the end. The last segment runs along Y, so a right angle turns the
    // leg along X; the absolute value leaves open to which side.
    p.AddLeg(k, 0, 3, 0, kPi / 2);
    ASSERT_EQ(4, k.GetVertexCount());
    k.PGetAt(3, v);
    EXPECT_NEAR(3.0, std::fabs(v.x - 10), 1e-9);
    EXPECT_NEAR(5.0, v.y, 1e-9);

    // One segment, a curve put in before it: it moves to start where the curve ends.
    ClGePolyline3d jedan;
    jedan.AppendSegment(AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    // The old segment is shifted whole by (0, 6, 0), its end included, so it keeps its length and
    // direction.
    ASSERT_EQ(1, jedan.SInsertAt(0, AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 6, 0))));
    ASSERT_EQ(2, jedan.GetSegmentCount());
    AcGePoint3d a, b;
    jedan.SGetAt(1, a, b);
    EXPECT_TRUE(a.isEqualTo(AcGePoint3d(0, 6, 0)));
    EXPECT_TRUE(b.isEqualTo(AcGePoint3d(10, 6, 0)));
    // Index 2 equals the segment count and is refused; inserting does not double as appending.
    EXPECT_EQ(0, jedan.SInsertAt(2, AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 6, 0))));

    // A split at a vertex is refused; inside a segment it makes two.
    ClGePolyline3d d(p);
    // The vertex (10, 0, 0) and the point (5, 1, 0) off the polyline are both refused without a
    // change. (4, 0, 0) divides the first segment, so the one along Y moves from index 1 to 2.
    EXPECT_EQ(0, d.SplitAtPoint(AcGePoint3d(10, 0, 0)));
    EXPECT_EQ(1, d.IsEqual(p));
    EXPECT_EQ(0, d.SplitAtPoint(AcGePoint3d(5, 1, 0)));
    EXPECT_EQ(1, d.SplitAtPoint(AcGePoint3d(4, 0, 0)));
    EXPECT_EQ(3, d.GetSegmentCount());
    EXPECT_EQ(0, d.FindSegmentOfPoint(AcGePoint3d(2, 0, 0), s3poly::GetGlobalTolerance()));
    EXPECT_EQ(2, d.FindSegmentOfPoint(AcGePoint3d(10, 3, 0), s3poly::GetGlobalTolerance()));
    EXPECT_EQ(1, d.IsOn(AcGePoint3d(7, 0, 0)));
    EXPECT_EQ(0, d.IsOn(AcGePoint3d(7, 1, 0)));
    // The box is kept as a segment between its lowest and highest corner and grows in place: (-1,
    // -1) already lies outside the polyline and stays, while (2, 2) moves out to (10, 5).
    AcGeLineSeg3d okvir(AcGePoint3d(-1, -1, 0), AcGePoint3d(2, 2, 0));
    d.AddExtents(okvir);
    EXPECT_TRUE(okvir.startPoint().isEqualTo(AcGePoint3d(-1, -1, 0)));
    EXPECT_TRUE(okvir.endPoint().isEqualTo(AcGePoint3d(10, 5, 0)));

    // Normalised, the world points stay under the identity frame.
    ClGePolyline3d n = DvaLuka();
    AcGePoint3d prije;
    n.PGetAt(3, prije);
    // The frame's effect is moved into the stored vertices, so the same world point comes out with
    // the frame reset.
    n.Normalize();
    AcGePoint3d posle;
    n.PGetAt(3, posle);
    EXPECT_TRUE(prije.isEqualTo(posle));
    EXPECT_TRUE(n.GetLCS().isEqualTo(AcGeMatrix3d()));
}

TEST(ClRomanNumberTest, TextsAndTheRange)
{
    const struct
    {
        int v;
        const wchar_t* tekst;
    } redovi[] = {{1, L"I"},     {4, L"IV"},  {9, L"IX"},    {49, L"XLIX"},
                  {99, L"XCIX"}, {100, L"C"}, {58, L"LVIII"}};
    for (const auto& r : redovi)
        EXPECT_STREQ(r.tekst, s3poly::ClRomanNumber(r.v).GetText()) << r.v;
    // The range is 1 to 100: 100 still has a text above, while 0 and 101 are the first values
    // outside it.
    for (int v : {0, -3, 101})
    {
        try
        {
            // The constructor itself throws, so no object with a bad value can exist; the next
            // line is reached just when it fails to.
            s3poly::ClRomanNumber broj(v);
            ADD_FAILURE() << v;
        }
        catch (const s3poly::ClRomanNumber::CRangeError& e)
        {
            EXPECT_EQ(L"Roman number " + std::to_wstring(v) + L" out of range.", std::wstring(e.Text()));
        }
    }
}

TEST_F(LegacyPolylineTest, ArcHelpers)
{
    const AcGeCircArc3d ccw(AcGePoint3d(1, 0, 0), AcGePoint3d(std::sqrt(0.5), std::sqrt(0.5), 0),
                            AcGePoint3d(0, 1, 0));
    const AcGeCircArc3d cw(AcGePoint3d(0, 1, 0), AcGePoint3d(std::sqrt(0.5), std::sqrt(0.5), 0),
                           AcGePoint3d(1, 0, 0));
    // The bulge is the tangent of a quarter of the arc's angle: for 90 degrees, tan 22.5 =
    // 0.41421. In this module a counter-clockwise arc is the negative one.
    EXPECT_NEAR(-0.41421, s3poly::GetArcBulge(ccw), 1e-5);
    EXPECT_NEAR(0.41421, s3poly::GetArcBulge(cw), 1e-5);
    // An arc in a plane holding Z.
    const AcGeCircArc3d uspravan(AcGePoint3d(1, 0, 0), AcGePoint3d(std::sqrt(0.5), 0, std::sqrt(0.5)),
                                 AcGePoint3d(0, 0, 1));
    EXPECT_NEAR(-0.41421, s3poly::GetArcBulge(uspravan), 1e-5);
    EXPECT_NEAR(kPi / 2, s3poly::GetArcLength(ccw), 1e-6);

    // The arc begins with unrelated points, so that both a success and a later refusal can be told
    // from its contents.
    AcGeCircArc3d luk(AcGePoint3d(9, 9, 9), AcGePoint3d(8, 9, 9), AcGePoint3d(9, 8, 9));
    // A chord of 2 and a height of 1 make a half circle of radius 1 about (1, 0, 0), on the left
    // of the way from start to end.
    ASSERT_EQ(1, s3poly::MakeArcFromSagitta(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), 1, luk));
    EXPECT_TRUE(luk.isOn(AcGePoint3d(1, 1, 0)));
    EXPECT_TRUE(s3poly::GetArcMidPoint(luk).isEqualTo(AcGePoint3d(1, 1, 0)));
    const AcGePoint3d centar = luk.center();
    // A height of zero describes no arc, and a chord of 0.00005 is below the point tolerance of
    // 0.0001. Both are refused and the arc made before stays.
    EXPECT_EQ(0, s3poly::MakeArcFromSagitta(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), 0, luk));
    EXPECT_EQ(0, s3poly::MakeArcFromSagitta(AcGePoint3d(0, 0, 0), AcGePoint3d(0.00005, 0, 0), 1, luk));
    EXPECT_TRUE(centar.isEqualTo(luk.center()));

    // The arc entity of a turned arc lies on it; the module's helpers read it back.
    const AcGeCircArc3d kosi(AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 1), AcGePoint3d(-1, 0, 2));
    // The caller owns the new entity. Its points climb from z 0 to 2, so start and end match just
    // if the tilted plane is carried over.
    AcDbArc* entitet = s3poly::GeArcToDbArc(kosi);
    AcGePoint3d p;
    entitet->getStartPoint(p);
    EXPECT_TRUE(p.isEqualTo(kosi.startPoint()));
    entitet->getEndPoint(p);
    EXPECT_TRUE(p.isEqualTo(kosi.endPoint()));
    EXPECT_TRUE(s3poly::CMisc::GetMidPoint(entitet).isEqualTo(s3poly::GetArcMidPoint(kosi)));
    EXPECT_TRUE(s3poly::CMisc::DbArcToGeArc(entitet).isOn(AcGePoint3d(0, 1, 1)));
    delete entitet;
    EXPECT_TRUE(s3poly::CMisc::GMP(AcGePoint3d(3, 4, 5), 1).isEqualTo(AcGePoint3d(3, 4, 5), AcGeTol()));

    // Halves up, the power of ten formed in single precision: 0.1f is not 0.1.
    EXPECT_EQ(3.0, s3poly::RoundHalfUp(2.5, 0));
    // Halves go towards the larger number, not away from zero: -2.5 + 0.5 is -2, and its floor is
    // -2.
    EXPECT_EQ(-2.0, s3poly::RoundHalfUp(-2.5, 0));
    // Widened to double, 0.1f is a little more than 0.1, so 1234 comes out slightly under 1230.
    // The exact comparison keeps this difference; computing the power in double would change
    // results.
    const double f = static_cast<double>(0.1f);
    EXPECT_EQ(std::floor(1234.0 * f + 0.5) / f, s3poly::RoundHalfUp(1234.0, -1));
    EXPECT_NE(std::floor(1234.0 * 0.1 + 0.5) / 0.1, s3poly::RoundHalfUp(1234.0, -1));
}

// World to screen: the caller's point stretched, the pixels clamped and rounded half up, the
// axes swapped on request.
TEST_F(LegacyPolylineTest, ScreenMapping)
{
    // The corners are given highest first, and the mapping still puts the lower one at the bottom
    // left. The scale is world units per pixel: 10 / 100.
    s3poly::ClScreenMapping m(CRect(0, 0, 100, 100),
                              AcGeLineSeg3d(AcGePoint3d(10, 10, 0), AcGePoint3d(0, 0, 0)));
    EXPECT_DOUBLE_EQ(0.1, m.m_scale);
    AcGePoint3d p(0, 0, 0);
    EXPECT_EQ(CPoint(0, 100), m.WorldToScreen(p));
    p = AcGePoint3d(10, 10, 0);
    EXPECT_EQ(CPoint(100, 0), m.WorldToScreen(p));
    // Here a pixel is two units, so one unit is exactly half a pixel. 0.5 goes up to 1 and -0.5
    // goes up to 0.
    s3poly::ClScreenMapping dva(CRect(0, 0, 100, 100),
                                AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(200, 200, 0)));
    p = AcGePoint3d(1, 0, 0); // half a pixel: up
    EXPECT_EQ(1, dva.WorldToScreen(p).x);
    p = AcGePoint3d(-1, 0, 0);
    EXPECT_EQ(0, dva.WorldToScreen(p).x);
    // At ten pixels a unit this would be 10000000000, beyond a 32 bit integer, so the limit has to
    // apply before the conversion.
    p = AcGePoint3d(1e9, -1e9, 0);
    EXPECT_EQ(CPoint(32667, 32667), m.WorldToScreen(p));
    p = AcGePoint3d(-1e9, 1e9, 0);
    EXPECT_EQ(CPoint(-32668, -32668), m.WorldToScreen(p));
    // A length has no sign on the screen: 5 and -5 both give 50 pixels.
    EXPECT_EQ(m.GetScreenLength(5), m.GetScreenLength(-5));
    EXPECT_EQ(50, m.GetScreenLength(5));
    EXPECT_NEAR(5.0, m.GetWorldLength(50), 1e-9);
    const AcGePoint3d w = m.ScreenToWorld(100, 0);
    EXPECT_TRUE(w.isEqualTo(AcGePoint3d(10, 10, 0)));

    // The stretch works from the middle of the window at x 5: 6 becomes 5 + 2 * 1 = 7, pixel 70.
    // The new x is also written back into the caller's point, so mapping the same point twice
    // would stretch it twice.
    m.SetStretchX(2.0);
    p = AcGePoint3d(6, 5, 0);
    EXPECT_EQ(CPoint(70, 50), m.WorldToScreen(p));
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(7, 5, 0)));
    // The stretch is reset so that the swap is seen by itself.
    m.SetStretchX(1.0);
    m.SetAxisSwap(1);
    p = AcGePoint3d(2, 3, 0); // (20, 70) unswapped
    // The new x is the old pixel y, 70, and the new y is 100 less the old pixel x, 80.
    EXPECT_EQ(CPoint(70, 80), m.WorldToScreen(p));
}

// The text-style copy on a missing record answers the host's status and leaves the style.
TEST(LoadTextStyleFromIdTest, AMissingRecordLeavesTheStyle)
{
    AcGiTextStyle stil;
    // The style gets values of its own first, so that a copy which resets or half fills it before
    // failing would be noticed.
    stil.setTextSize(2.5);
    stil.setFileName(L"moj");
    EXPECT_EQ(Acad::eNullObjectId, LoadTextStyleFromId(stil, AcDbObjectId()));
    EXPECT_DOUBLE_EQ(2.5, stil.textSize());
    EXPECT_STREQ(L"moj", stil.fileName());
}
} // namespace
} // namespace LegacyPolylineTests
