// The legacy slab series as whole shapes: the crossing mark, the host's intersections and snaps
// by selection marker, the box and points, and the two section cuts.
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/Series/SerijaUPloci.h"
#include "host/AcDbLine.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "host/ge/AcGeCircArc3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace LegacySlabSeriesShapeTests
{
namespace
{
using s3poly::ClGePolyline3d;
constexpr double kPi = 3.14159265358979323846;

ClGePolyline3d Linije(std::initializer_list<AcGePoint3d> tacke)
{
    ClGePolyline3d p;
    for (const AcGePoint3d& t : tacke)
        p.AppendPoint(t);
    return p;
}

// Bars across a distribution line along x from the origin; an own shape when one is given.
class CSerija : public ClSerijaUPloci
{
public:
    explicit CSerija(const ClGePolyline3d* oblik = nullptr, double duzina = 100)
    {
        m_vRefSmer = AcGeVector3d(1, 0, 0);
        m_dParamPresekaSred = 0.5;
        if (oblik)
        {
            m_bSopstveniOblik = 1;
            m_SopstveniOblik = *oblik;
        }
        SetUgao(kPi / 2);
        SetLinijaRaspodele(Linije({{0, 0, 0}, {duzina, 0, 0}}));
    }
    void PunPrikaz() { m_bPunPrikaz = 1; }
};

class LegacySlabSeriesShapeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        ASSERT_EQ(1, RegisterLegacySeriesClasses(&gLegacyAppData, nullptr));
        m_pStari = acdbHostApplicationServices()->workingDatabase();
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, true, &m_db));
        static_cast<ClS3App*>(o)->m_Standard.SetStandard(6);
        m_oplata = static_cast<ClS3App*>(o)->GetOplate().GetAt(0);
        o->close();
        host::ClearCommandLineOutput();
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(m_pStari);
        UnregisterLegacySeriesClasses();
        UnregisterLegacyClasses();
    }
    // A series of a new constant position with a straight bar of 30 (with the position's
    // hooks); open for writing.
    CSerija* Serija(ClGePolyline3d oblik = Linije({{0, 0, 0}, {30, 0, 0}}),
                    const ClGePolyline3d* sopstveni = nullptr)
    {
        ClOplata* oplata = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(oplata, m_oplata, AcDb::kForWrite));
        auto* p = new ClPozicijaSipke;
        p->SetGeometry(oblik);
        EXPECT_EQ(Acad::eOk, oplata->GetChildrenArray(ClPozicijaSipkeBase::desc())->Append(p));
        oplata->close();
        auto* s = new CSerija(sopstveni);
        EXPECT_EQ(Acad::eOk, p->GetChildrenArray(ClSerija::desc())->AppendEntity(s));
        p->close();
        return s;
    }

    AcDbDatabase m_db;
    AcDbDatabase* m_pStari = nullptr;
    AcDbObjectId m_oplata;
};

// The crossing mark runs along the bisector of the obtuse angle: b - d for a bar at 60 degrees
// to the distribution, b + d at 120, the perpendicular of d for a bar touching it; a bar that
// does not reach the distribution has none.
TEST_F(LegacySlabSeriesShapeTest, CrossingMark)
{
    CSerija s;
    const AcGePoint3d P(50, 0, 0);
    const struct
    {
        double ugao;
        AcGeVector3d smer;
    } redovi[] = {{kPi / 3, AcGeVector3d(-0.5, std::sqrt(3.0) / 2, 0)},
                  {2 * kPi / 3, AcGeVector3d(0.5, std::sqrt(3.0) / 2, 0)}};
    for (const auto& r : redovi)
    {
        const AcGeVector3d b(std::cos(r.ugao), std::sin(r.ugao), 0);
        AcGePoint3d tacka;
        AcGeVector3d smer;
        ASSERT_EQ(1, s.GetPresekSaRaspodelom(Linije({P - b * 10, P + b * 10}), tacka, smer)) << r.ugao;
        EXPECT_TRUE(tacka.isEqualTo(P));
        EXPECT_TRUE(smer.isEqualTo(r.smer)) << r.ugao;
    }
    ClGePolyline3d dodir;
    ASSERT_EQ(1, dodir.AppendSegment(
                     AcGeCircArc3d(AcGePoint3d(40, 10, 0), AcGePoint3d(50, 0, 0), AcGePoint3d(60, 10, 0))));
    AcGePoint3d tacka;
    AcGeVector3d smer;
    ASSERT_EQ(1, s.GetPresekSaRaspodelom(dodir, tacka, smer));
    EXPECT_TRUE(tacka.isEqualTo(P));
    EXPECT_NEAR(1.0, smer.length(), 1e-9);
    EXPECT_NEAR(0.0, smer.x, 1e-9);
    EXPECT_EQ(0, s.GetPresekSaRaspodelom(Linije({{50, 5, 0}, {50, 30, 0}}), tacka, smer));
}

// Markers 1 to 4 meet the segments of a 4-segment representative bar, 5 the distribution
// segment; 0 and 6 meet nothing and succeed. The box holds the line and the bar; the points are
// the bar's vertices.
TEST_F(LegacySlabSeriesShapeTest, IntersectionMarkersBoxAndPoints)
{
    const ClGePolyline3d cik = Linije({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {20, 10, 0}, {20, 20, 0}});
    CSerija s(&cik);
    ClGePolyline3d P;
    s.GetOblikReprezenta(P);
    ASSERT_EQ(4, P.GetSegmentCount());
    for (int k = 1; k <= 4; ++k)
    {
        AcGePoint3d a, b;
        ASSERT_EQ(1, P.SGetAt(k - 1, a, b));
        const AcGePoint3d m = a + (b - a) / 2;
        AcGeVector3d n = (b - a).normal();
        n.rotateBy(kPi / 2, AcGeVector3d(0, 0, 1));
        const AcDbLine poprecna(m - n, m + n);
        for (int marker : {k, k % 4 + 1})
        {
            AcGePoint3dArray tacke;
            ASSERT_EQ(Acad::eOk, s.intersectWith(&poprecna, AcDb::kOnBothOperands, tacke, marker, 0));
            ASSERT_EQ(marker == k ? 1 : 0, tacke.length()) << k << " " << marker;
            if (marker == k)
            {
                EXPECT_TRUE(tacke[0].isEqualTo(m)) << k;
            }
        }
    }
    const AcDbLine preko(AcGePoint3d(70, -1, 0), AcGePoint3d(70, 1, 0));
    for (auto [marker, broj] : {std::pair{5, 1}, {0, 0}, {6, 0}, {-1, 0}})
    {
        AcGePoint3dArray tacke;
        EXPECT_EQ(Acad::eOk, s.intersectWith(&preko, AcDb::kOnBothOperands, tacke, marker, 0));
        ASSERT_EQ(broj, tacke.length()) << marker;
        if (broj)
        {
            EXPECT_TRUE(tacke[0].isEqualTo(AcGePoint3d(70, 0, 0)));
        }
    }

    AcGePoint3d dole, gore;
    ASSERT_EQ(Acad::eOk, s.GetExtents(dole, gore));
    const AcGeLineSeg3d okvir = P.GetExtents();
    EXPECT_NEAR(std::min(0.0, okvir.startPoint().x), dole.x, 1e-9);
    EXPECT_NEAR(std::min(0.0, okvir.startPoint().y), dole.y, 1e-9);
    EXPECT_NEAR(std::max(100.0, okvir.endPoint().x), gore.x, 1e-9);
    EXPECT_NEAR(okvir.endPoint().y, gore.y, 1e-9);
    AcGePoint3dArray tacke;
    ASSERT_EQ(Acad::eOk, s.GetTackeOblika(tacke));
    ASSERT_EQ(5, tacke.length());
    for (int i = 0; i < 5; ++i)
    {
        AcGePoint3d v;
        P.PGetAt(i, v);
        EXPECT_TRUE(tacke[i].isEqualTo(v)) << i;
    }
    // A ring: its centre, then its seam.
    ClGePolyline3d krug;
    ASSERT_EQ(1, krug.MakeCircle(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0), 0, AcGeVector3d(0, 0, 1)));
    CSerija r(&krug);
    ClGePolyline3d Pr;
    r.GetOblikReprezenta(Pr);
    AcGePoint3d centar, sav;
    double preklop = 0;
    AcGeVector3d normala;
    ASSERT_EQ(1, Pr.GetCircleData(centar, sav, preklop, normala));
    tacke = AcGePoint3dArray();
    r.GetTackeOblika(tacke);
    ASSERT_EQ(2, tacke.length());
    EXPECT_TRUE(tacke[0].isEqualTo(centar));
    EXPECT_TRUE(tacke[1].isEqualTo(sav));
}

// A hooked bar is drawn with more segments than it is placed with; the marker past the drawn
// segments snaps to the distribution segment, and in full display the first and the last bar
// snap on their lines.
TEST_F(LegacySlabSeriesShapeTest, Snaps)
{
    CSerija* s = Serija();
    ClGePolyline3d postavljen, iscrtan;
    s->GetOblikReprezenta(postavljen);
    s->GetIscrtaniOblik(iscrtan);
    const int n = iscrtan.GetSegmentCount();
    EXPECT_GT(n, postavljen.GetSegmentCount());
    s->PunPrikaz();
    AcGeLineSeg3d prva, poslednja;
    s->GetSegmentSipke(prva, 0);
    s->GetSegmentSipke(poslednja, 1);
    const struct
    {
        int marker;
        std::vector<AcGePoint3d> krajevi;
    } redovi[] = {{n + 1, {{0, 0, 0}, {100, 0, 0}}},
                  {n + 3, {prva.startPoint(), prva.endPoint()}},
                  {n + 5, {poslednja.startPoint(), poslednja.endPoint()}},
                  {n + 2, {}},
                  {n + 4, {}},
                  {0, {}}};
    for (const auto& r : redovi)
    {
        AcGePoint3dArray tacke;
        AcDbIntArray ids;
        ASSERT_EQ(Acad::eOk, s->getOsnapPoints(AcDb::kOsModeEnd, r.marker, AcGePoint3d(), AcGePoint3d(),
                                               AcGeMatrix3d(), tacke, ids));
        ASSERT_EQ((int)r.krajevi.size(), tacke.length()) << r.marker - n;
        for (const AcGePoint3d& k : r.krajevi)
        {
            bool ima = false;
            for (int i = 0; i < tacke.length(); ++i)
                ima = ima || tacke[i].isEqualTo(k);
            EXPECT_TRUE(ima) << r.marker - n;
        }
    }
    s->close();
}

// A cut along the bars within 2 degrees finds the place along the distribution; at 2.5 degrees,
// missing the distribution or too short, none. A cut across the bars within 2 degrees of the
// perpendicular that meets all 11 bars gives their spacing and the span from the first to the
// last; one meeting a single bar, or a radial series, none.
TEST_F(LegacySlabSeriesShapeTest, Sections)
{
    CSerija* s = Serija();
    const AcGePoint3d P(35, 0, 0);
    const struct
    {
        double stepeni;
        AcGePoint3d od, doo;
        int rezultat;
    } duz[] = {{0, {35, -50, 0}, {35, 50, 0}, 1},    {1.5, {35, -50, 0}, {35, 50, 0}, 1},
               {-1.5, {35, -50, 0}, {35, 50, 0}, 1}, {2.5, {35, -50, 0}, {35, 50, 0}, 0},
               {0, {35, 5, 0}, {35, 50, 0}, 0},      {0, {35, 0, 0}, {35, 0, 0}, 0}};
    for (const auto& r : duz)
    {
        const AcGeMatrix3d R = AcGeMatrix3d::rotation(r.stepeni * kPi / 180, AcGeVector3d(0, 0, 1), P);
        AcGePoint3d a = r.od, b = r.doo;
        AcGePoint3d p1, p2, p3;
        double t = -1;
        AcGeMatrix3d m;
        ASSERT_EQ(r.rezultat,
                  s->PresekSaDuzi(AcGeLineSeg3d(a.transformBy(R), b.transformBy(R)), p1, p2, p3, t, m))
            << r.stepeni;
        if (r.rezultat)
        {
            EXPECT_NEAR(0.35, t, 1e-9) << r.stepeni;
        }
    }
    EXPECT_EQ(std::wstring::npos, host::CommandLineOutput().find(L"DPP warn"));

    const struct
    {
        double stepeni;
        AcGePoint3d od, doo;
        int rezultat;
    } popreko[] = {{0, {-10, 5, 0}, {110, 5, 0}, 1},
                   {1.5, {-10, 5, 0}, {110, 5, 0}, 1},
                   {2.5, {-10, 5, 0}, {110, 5, 0}, 0},
                   {1.5, {-5, 15, 0}, {5, 15, 0}, 0}};
    for (const auto& r : popreko)
    {
        // Turned about its middle; the last one touches only the first bar's end.
        const AcGeMatrix3d R =
            AcGeMatrix3d::rotation(r.stepeni * kPi / 180, AcGeVector3d(0, 0, 1), r.od + (r.doo - r.od) / 2);
        AcGePoint3d a = r.od, b = r.doo;
        double razmak = 0;
        int obostrano = -1;
        AcGeLineSeg3d span;
        ASSERT_EQ(r.rezultat, s->PresekParametri(AcGeLineSeg3d(a.transformBy(R), b.transformBy(R)), razmak,
                                                 obostrano, span))
            << r.stepeni;
        if (!r.rezultat) continue;
        EXPECT_EQ(10.0, razmak);
        EXPECT_EQ(0, obostrano);
        EXPECT_NEAR(0.0, span.startPoint().x, 0.2) << r.stepeni;
        EXPECT_NEAR(100.0, span.endPoint().x, 0.2) << r.stepeni;
        EXPECT_NEAR(100.0, span.length(), 0.2) << r.stepeni;
    }
    double razmak = 0;
    int obostrano = 0;
    AcGeLineSeg3d span;
    ClGePolyline3d polukrug;
    ASSERT_EQ(1, polukrug.AppendSegment(
                     AcGeCircArc3d(AcGePoint3d(50, 0, 0), AcGePoint3d(0, 50, 0), AcGePoint3d(-50, 0, 0))));
    ASSERT_EQ(1, s->SetLinijaRaspodele(polukrug));
    ASSERT_EQ(1, s->GetRadijalno());
    EXPECT_EQ(0, s->PresekParametri(AcGeLineSeg3d(AcGePoint3d(-100, 10, 0), AcGePoint3d(100, 10, 0)), razmak,
                                    obostrano, span));
    s->close();
}

// One bar, or a distribution line of no length: no section and no division by zero.
TEST_F(LegacySlabSeriesShapeTest, SectionsOfTooFewBars)
{
    CSerija* s = Serija();
    ClSegSer jedna;
    jedna.m_dDuzina = 0;
    jedna.m_nBroj = 1;
    s->SetSegments({jedna});
    AcGePoint3d p1, p2, p3;
    double t = 0, razmak = 0;
    int obostrano = 0;
    AcGeMatrix3d m;
    AcGeLineSeg3d span;
    EXPECT_EQ(
        0, s->PresekSaDuzi(AcGeLineSeg3d(AcGePoint3d(0, -50, 0), AcGePoint3d(0, 50, 0)), p1, p2, p3, t, m));
    EXPECT_EQ(0, s->PresekParametri(AcGeLineSeg3d(AcGePoint3d(-10, 5, 0), AcGePoint3d(10, 5, 0)), razmak,
                                    obostrano, span));
    s->close();
}

// The drawn shape: the position's bent bar with its hooks, its bend rounded when shown so; an
// own shape without hooks, as placed or rounded by the position.
TEST_F(LegacySlabSeriesShapeTest, DrawnShape)
{
    const ClGePolyline3d savijena = Linije({{0, 0, 0}, {300, 0, 0}, {300, 200, 0}});
    for (bool sopstveni : {false, true})
    {
        CSerija* s = Serija(savijena, sopstveni ? &savijena : nullptr);
        ClGePolyline3d postavljen, ostar, zaobljen;
        s->GetOblikReprezenta(postavljen);
        ASSERT_EQ(2, postavljen.GetSegmentCount());
        s->SetPrikazZaobljen(0);
        s->GetIscrtaniOblik(ostar);
        s->SetPrikazZaobljen(1);
        s->GetIscrtaniOblik(zaobljen);
        if (sopstveni)
            EXPECT_EQ(1, ostar.IsEqual(postavljen));
        else
            EXPECT_GT(ostar.GetSegmentCount(), 2);
        EXPECT_EQ(ostar.GetSegmentCount() + 1, zaobljen.GetSegmentCount()) << sopstveni;
        s->close();
    }
}
} // namespace
} // namespace LegacySlabSeriesShapeTests
