// The legacy slab series of an unconverted drawing: its drawing by selection markers, its grip
// moves, the moves of the representative bar and the distribution segment, the refits and the
// move to another position.
#include "s3convert/Config/ClSettings.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/Series/SerijaUPloci.h"
#include "host/AcGiWorldDraw.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "host/ge/AcGeCircArc3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace LegacySlabSeriesEditTests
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

// Bars across a distribution line of 100 along x from the origin, the representative in the
// middle; an own shape when one is given.
class CSerija : public ClSerijaUPloci
{
public:
    explicit CSerija(const ClGePolyline3d* oblik = nullptr)
    {
        m_vRefSmer = AcGeVector3d(1, 0, 0);
        m_dParamPresekaSred = 0.5;
        m_dParamReprezenta = 0.5;
        if (oblik)
        {
            m_bSopstveniOblik = 1;
            m_SopstveniOblik = *oblik;
        }
        SetUgao(kPi / 2);
        SetLinijaRaspodele(Linije({{0, 0, 0}, {100, 0, 0}}));
    }
    using ClSerijaUPloci::m_bKrug;
    using ClSerijaUPloci::m_bPunPrikaz;
    using ClSerijaUPloci::m_dParamPresekaKraj;
    using ClSerijaUPloci::m_dParamPresekaPoc;
    using ClSerijaUPloci::m_nRezimReprezenta;
    using ClSerijaUPloci::Snimi;
};

class LegacySlabSeriesEditTest : public ::testing::Test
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
        ClSettings::Reset();
        acdbHostApplicationServices()->setWorkingDatabase(m_pStari);
        UnregisterLegacySeriesClasses();
        UnregisterLegacyClasses();
    }
    // A series of a new constant position number 3 of a straight bar of 30: bars 30 long
    // across the line, crossing it in their middles; open for writing.
    CSerija* Serija(const ClGePolyline3d* sopstveni = nullptr)
    {
        ClOplata* oplata = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(oplata, m_oplata, AcDb::kForWrite));
        auto* p = new ClPozicijaSipke;
        p->SetGeometry(Linije({{0, 0, 0}, {30, 0, 0}}));
        p->SetRedniBroj(3);
        EXPECT_EQ(Acad::eOk, oplata->GetChildrenArray(ClPozicijaSipkeBase::desc())->Append(p));
        oplata->close();
        auto* s = new CSerija(sopstveni);
        EXPECT_EQ(Acad::eOk, p->GetChildrenArray(ClSerija::desc())->AppendEntity(s));
        m_pozicija = p->objectId();
        p->close();
        return s;
    }

    AcDbDatabase m_db;
    AcDbDatabase* m_pStari = nullptr;
    AcDbObjectId m_oplata, m_pozicija;
};

std::map<Adesk::LongPtr, int> Markeri(AcGiWorldDraw& wd)
{
    std::map<Adesk::LongPtr, int> m;
    for (const auto& p : wd.geometry().primitives())
        ++m[p.selectionMarker];
    return m;
}

// A 4-segment bar: its segments under markers 1 to 4, the distribution segment 5, the
// arrowheads 6 (legs of h at 22.5 degrees, tips at the ends), the crossing mark 1.5 h long. In
// full display 11 bars: the first 7, the last 9, eight inner ones 8, the one through the
// crossing left out; while dragging only the first and the last. Hidden: nothing, and true.
TEST_F(LegacySlabSeriesEditTest, DrawingBySelectionMarkers)
{
    const ClGePolyline3d cik = Linije({{50, -20, 0}, {50, -5, 0}, {55, -5, 0}, {55, 5, 0}, {50, 5, 0}});
    CSerija* s = Serija(&cik);
    ClGePolyline3d iscrtan;
    s->GetIscrtaniOblik(iscrtan);
    ASSERT_EQ(4, iscrtan.GetSegmentCount());
    AcGePoint3d X;
    AcGeVector3d smer;
    ASSERT_EQ(1, s->GetPresekSaRaspodelom(iscrtan, X, smer));

    AcGiWorldDraw wd;
    EXPECT_TRUE(s->worldDraw(&wd));
    EXPECT_EQ((std::map<Adesk::LongPtr, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 3}}), Markeri(wd));
    const double h = ClSettings::GetScaledTextHeight();
    const auto& p = wd.geometry().primitives();
    for (const auto& strelica : {p[5], p[6]})
    {
        ASSERT_EQ(3u, strelica.points.size());
        const AcGePoint3d vrh = strelica.points[1];
        EXPECT_TRUE(vrh.isEqualTo(AcGePoint3d(0, 0, 0)) || vrh.isEqualTo(AcGePoint3d(100, 0, 0)));
        const AcGeVector3d unutra = vrh.x < 50 ? AcGeVector3d(1, 0, 0) : AcGeVector3d(-1, 0, 0);
        for (const AcGePoint3d& krak : {strelica.points[0], strelica.points[2]})
        {
            EXPECT_NEAR(h, krak.distanceTo(vrh), 1e-9);
            EXPECT_NEAR(kPi / 8, (krak - vrh).angleTo(unutra), 1e-9);
        }
    }
    EXPECT_NEAR(1.5 * h, p[7].points[0].distanceTo(p[7].points[1]), 1e-9);
    EXPECT_TRUE((p[7].points[0] + (p[7].points[1] - p[7].points[0]) / 2).isEqualTo(X));

    s->m_bPunPrikaz = 1;
    AcGiWorldDraw pun;
    EXPECT_TRUE(s->worldDraw(&pun));
    const std::map<Adesk::LongPtr, int> m = Markeri(pun);
    EXPECT_EQ(1, m.at(7));
    EXPECT_EQ(8, m.at(8));
    EXPECT_EQ(1, m.at(9));
    for (const auto& linija : pun.geometry().primitives())
        if (linija.selectionMarker == 8)
        {
            EXPECT_GT(std::fabs(linija.points[0].x - 50), 1) << "the bar through the crossing is left out";
        }
    AcGiWorldDraw vuce;
    vuce.setDragging(true);
    EXPECT_TRUE(s->worldDraw(&vuce));
    const std::map<Adesk::LongPtr, int> mv = Markeri(vuce);
    EXPECT_EQ(1, mv.at(7));
    EXPECT_EQ(0u, mv.count(8));
    EXPECT_EQ(1, mv.at(9));

    s->SetShown(0);
    AcGiWorldDraw skrivena;
    EXPECT_TRUE(s->worldDraw(&skrivena));
    EXPECT_TRUE(skrivena.geometry().primitives().empty());
    s->close();
}

// Grips of a straight series (d = 2): all six move the whole series and keep its parameters;
// the end moved from 100 to 200 keeps the representative bar where it was (0.5 to 0.25); the
// end onto the start is refused with nothing changed; the representative bar's start moves its
// crossing; with grip editing off nothing moves and the status is 1.
TEST_F(LegacySlabSeriesEditTest, GripMoves)
{
    const struct
    {
        std::vector<int> grips;
        AcGeVector3d pomak;
        Acad::ErrorStatus status;
        double reprezent, presek;
        AcGePoint3d pocetak, kraj;
    } redovi[] = {
        {{0, 1, 2, 3, 4, 5}, {7, 3, 0}, Acad::eOk, 0.5, 0.5, {7, 3, 0}, {107, 3, 0}},
        {{1}, {100, 0, 0}, Acad::eOk, 0.25, 0.5, {0, 0, 0}, {200, 0, 0}},
        {{0}, {-100, 0, 0}, Acad::eOk, 0.75, 0.5, {-100, 0, 0}, {100, 0, 0}},
        {{1}, {-100, 0, 0}, Acad::eInvalidInput, 0.5, 0.5, {0, 0, 0}, {100, 0, 0}},
        {{0, 1}, {0, 6, 0}, Acad::eOk, 0.5, 0.7, {0, 6, 0}, {100, 6, 0}},
        {{2}, {10, -5, 0}, Acad::eOk, 0.6, 2.0 / 3, {0, 0, 0}, {100, 0, 0}},
        {{3, 2}, {0, 5, 0}, Acad::eOk, 0.5, 1.0 / 3, {0, 0, 0}, {100, 0, 0}},
        {{}, {0, 5, 0}, Acad::eOk, 0.5, 0.5, {0, 0, 0}, {100, 0, 0}},
    };
    for (const auto& r : redovi)
    {
        CSerija* s = Serija();
        const AcGePoint3d oznaka(20, 20, 0);
        s->SetTackaOznake(oznaka);
        AcDbIntArray indeksi;
        for (int g : r.grips)
            indeksi.append(g);
        const std::vector<BYTE> pre = s->Snimi();
        EXPECT_EQ(r.status, s->moveGripPointsAt(indeksi, r.pomak)) << r.grips.size() << " " << r.pomak.x;
        if (r.status != Acad::eOk)
        {
            EXPECT_EQ(pre, s->Snimi());
        }
        EXPECT_NEAR(r.reprezent, s->GetParamReprezenta(), 1e-9) << r.grips[0] << " " << r.pomak.x;
        EXPECT_NEAR(r.presek, s->GetParamPresekaSred(), 1e-9) << r.grips[0] << " " << r.pomak.x;
        ClGePolyline3d linija;
        s->GetGeometrija(linija);
        AcGePoint3d a, b;
        ASSERT_EQ(1, linija.SGetAt(0, a, b));
        EXPECT_TRUE(a.isEqualTo(r.pocetak)) << r.grips[0];
        EXPECT_TRUE(b.isEqualTo(r.kraj)) << r.grips[0];
        const bool cela = r.grips.size() == 6;
        EXPECT_TRUE(s->GetTackaOznake().isEqualTo(cela ? oznaka + r.pomak : oznaka));
        s->close();
    }

    // A shallow arc (d = 3): its middle moved deepens it; moved onto the chord (no arc) or beyond
    // a half circle (the bars no longer cross it at its ends) the move is refused.
    for (double dy : {-5.0, 10.0, -50.0})
    {
        CSerija* a = Serija();
        ClGePolyline3d luk;
        luk.AppendSegment(
            AcGeCircArc3d(AcGePoint3d(0, 0, 0), AcGePoint3d(50, -10, 0), AcGePoint3d(100, 0, 0)));
        ASSERT_EQ(1, a->SetLinijaRaspodele(luk));
        const std::vector<BYTE> pre = a->Snimi();
        AcDbIntArray sredina;
        sredina.append(1);
        const bool uzeto = dy == -5.0;
        EXPECT_EQ(uzeto ? Acad::eOk : Acad::eInvalidInput,
                  a->moveGripPointsAt(sredina, AcGeVector3d(0, dy, 0)));
        ClGePolyline3d g;
        a->GetGeometrija(g);
        AcGePoint3d v;
        g.PGetAt(1, v);
        if (uzeto)
        {
            EXPECT_NEAR(-15, v.y, 1e-9);
        }
        else
        {
            EXPECT_EQ(pre, a->Snimi());
        }
        a->close();
    }

    // A full circle (d = 2): grip 0 moves its centre, grip 1 (its start) sets its radius.
    {
        CSerija* k = Serija();
        ClGePolyline3d luk;
        luk.AppendSegment(
            AcGeCircArc3d(AcGePoint3d(0, 0, 0), AcGePoint3d(50, -50, 0), AcGePoint3d(100, 0, 0)));
        ASSERT_EQ(1, k->SetLinijaRaspodele(luk));
        ASSERT_EQ(1, k->SetCircleRadius(AcGePoint3d(50, 50, 0)));
        k->m_bKrug = 1;
        auto Krug = [&](AcGePoint3d& c, double& r)
        {
            ClGePolyline3d g;
            k->GetGeometrija(g);
            AcGePoint3d a, m, b;
            ASSERT_EQ(1, g.SGetAtArc(0, a, m, b));
            const AcGeCircArc3d l(a, m, b);
            c = l.center();
            r = l.radius();
        };
        AcGePoint3d c;
        double r = 0;
        Krug(c, r);
        EXPECT_TRUE(c.isEqualTo(AcGePoint3d(50, 0, 0)));
        EXPECT_NEAR(50, r, 1e-9);
        AcDbIntArray nula, jedan;
        nula.append(0);
        jedan.append(1);
        EXPECT_EQ(Acad::eOk, k->moveGripPointsAt(nula, AcGeVector3d(10, 0, 0)));
        Krug(c, r);
        EXPECT_TRUE(c.isEqualTo(AcGePoint3d(60, 0, 0)));
        EXPECT_NEAR(50, r, 1e-9);
        EXPECT_EQ(Acad::eOk, k->moveGripPointsAt(jedan, AcGeVector3d(0, 20, 0)));
        Krug(c, r);
        EXPECT_TRUE(c.isEqualTo(AcGePoint3d(60, 0, 0)));
        EXPECT_NEAR(70, r, 1e-9);
        k->close();
    }

    // The label's end turns it about its point.
    CSerija* s = Serija();
    s->SetSmerOznake(AcGeVector3d(1, 0, 0));
    AcDbIntArray kraj;
    kraj.append(5);
    EXPECT_EQ(Acad::eOk, s->moveGripPointsAt(kraj, AcGeVector3d(0, 10, 0)));
    EXPECT_GT(s->GetSmerOznake().y, 0);
    EXPECT_TRUE(s->GetTackaOznake().isEqualTo(AcGePoint3d(0, 0, 0)));

    ClSettings::SetGripVrednost(1);
    const std::vector<BYTE> pre = s->Snimi();
    AcDbIntArray sve;
    for (int g = 0; g < 6; ++g)
        sve.append(g);
    EXPECT_EQ(Acad::eNotImplementedYet, s->moveGripPointsAt(sve, AcGeVector3d(5, 5, 0)));
    EXPECT_EQ(pre, s->Snimi());
    AcGePoint3dArray tacke;
    AcDbIntArray modovi, ids;
    EXPECT_EQ(Acad::eNotImplementedYet, s->getGripPoints(tacke, modovi, ids));
    EXPECT_TRUE(tacke.isEmpty());
    s->close();
}

// The representative bar moves to 0.1 at least, its start kept on the line of the bar starts
// and the label moved with it; mode 100 and a radial series keep it. The distribution segment
// slides to 0.9 at most, unless the first or the last bar would no longer cross it; an arc
// distribution segment stays.
TEST_F(LegacySlabSeriesEditTest, RepresentativeBarAndDistributionMoves)
{
    const struct
    {
        double t, reprezent;
        int rezim;
    } reprezenti[] = {{0.05, 0.1, 0}, {0.95, 0.9, 0}, {0.3, 0.3, 0}, {0.3, 0.5, 100}};
    for (const auto& r : reprezenti)
    {
        CSerija* s = Serija();
        s->m_nRezimReprezenta = r.rezim;
        s->SetTackaOznake(AcGePoint3d(50, 20, 0));
        s->PomeriReprezent(r.t);
        EXPECT_NEAR(r.reprezent, s->GetParamReprezenta(), 1e-9) << r.t;
        EXPECT_NEAR(0.5, s->GetParamPresekaSred(), 1e-9) << r.t;
        EXPECT_TRUE(s->GetTackaOznake().isEqualTo(AcGePoint3d(100 * r.reprezent, 20, 0))) << r.t;
        s->close();
    }
    // Over a half circle the series is radial: the representative bar stays.
    {
        CSerija* s = Serija();
        ClGePolyline3d polukrug;
        polukrug.AppendSegment(
            AcGeCircArc3d(AcGePoint3d(0, 0, 0), AcGePoint3d(50, -50, 0), AcGePoint3d(100, 0, 0)));
        ASSERT_EQ(1, s->SetLinijaRaspodele(polukrug));
        ASSERT_EQ(1, s->GetRadijalno());
        const std::vector<BYTE> pre = s->Snimi();
        s->PomeriReprezent(0.3);
        EXPECT_EQ(pre, s->Snimi());
        s->close();
    }
    // A bar shorter than 4 keeps its crossing: no room for 2 units from either end.
    for (double duzina : {3.0, 0.0})
    {
        const ClGePolyline3d kratka = Linije({{0, 0, 0}, {duzina, 0, 0}});
        CSerija* s = Serija(&kratka);
        s->PomeriReprezent(0.2);
        EXPECT_NEAR(duzina > 0 ? 0.2 : 0.5, s->GetParamReprezenta(), 1e-9) << duzina;
        EXPECT_NEAR(0.5, s->GetParamPresekaSred(), 1e-9) << duzina;
        s->close();
    }
    const struct
    {
        double c, poc, presek, pomak;
    } raspodele[] = {{0.95, 0.5, 0.9, 12}, {0.2, 0.5, 0.2, -9}, {0.95, 0.95, 0.5, 0}, {0.5, 0.5, 0.5, 0}};
    for (const auto& r : raspodele)
    {
        CSerija* s = Serija();
        s->m_dParamPresekaPoc = r.poc;
        s->PomeriRaspodelu(r.c);
        EXPECT_NEAR(r.presek, s->GetParamPresekaSred(), 1e-9) << r.c << " " << r.poc;
        ClGePolyline3d linija;
        s->GetGeometrija(linija);
        AcGePoint3d a, b;
        linija.SGetAt(0, a, b);
        EXPECT_NEAR(std::fabs(r.pomak), std::fabs(a.y), 1e-9) << r.c << " " << r.poc;
        s->close();
    }
    // Mode 100: the bar is an arc (radius 25 about (72.5, 0), from (52.5, -15) through (47.5, 0)
    // to (52.5, 15)); the segment slides onto it, crossing it at 0.55 at most.
    {
        ClGePolyline3d oblik;
        oblik.AppendSegment(
            AcGeCircArc3d(AcGePoint3d(0, 0, 0), AcGePoint3d(15, 5, 0), AcGePoint3d(30, 0, 0)));
        CSerija* s = Serija(&oblik);
        s->m_nRezimReprezenta = 100;
        s->PomeriRaspodelu(0.6);
        EXPECT_NEAR(0.55, s->GetParamPresekaSred(), 1e-9);
        EXPECT_NEAR(0.55, s->m_dParamPresekaPoc, 1e-9);
        EXPECT_NEAR(0.55, s->m_dParamPresekaKraj, 1e-9);
        ClGePolyline3d linija;
        s->GetGeometrija(linija);
        AcGePoint3d a, b;
        linija.SGetAt(0, a, b);
        EXPECT_NEAR(1.5, a.y, 1e-9);
        EXPECT_NEAR(72.5 - std::sqrt(625 - 2.25) - 50, a.x, 1e-9);
        s->close();
    }
    CSerija* s = Serija();
    ClGePolyline3d luk;
    luk.AppendSegment(AcGeCircArc3d(AcGePoint3d(0, 0, 0), AcGePoint3d(50, 10, 0), AcGePoint3d(100, 0, 0)));
    s->SetLinijaRaspodele(luk);
    const std::vector<BYTE> pre = s->Snimi();
    s->PomeriRaspodelu(0.8);
    EXPECT_EQ(pre, s->Snimi());
    s->close();
}

// A refit to the shape moved 5 along the bars keeps the angle and the place along the
// distribution, moves the crossing by 5 / 30 and keeps the new shape; a shape away from the
// line is left beside the representative point by the tolerant refit and refused by the strict
// one; a full circle is not refitted.
TEST_F(LegacySlabSeriesEditTest, RefitToANewShape)
{
    CSerija* s = Serija();
    ClGePolyline3d P;
    s->GetOblikReprezenta(P);
    AcGePoint3d p0, p1;
    ASSERT_EQ(1, P.SGetAt(0, p0, p1));
    const AcGeVector3d u = (p1 - p0).normal();
    AcGeMatrix3d pomak;
    pomak.setCoordSystem(AcGePoint3d(0, 0, 0) + u * 5, AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0),
                         AcGeVector3d(0, 0, 1));
    ClGePolyline3d N = P;
    N.transformBy(pomak);
    const double ugao = s->GetUgao();
    ASSERT_EQ(1, s->PrilagodiObliku(N, AcGeMatrix3d(), 0));
    EXPECT_NEAR(ugao, s->GetUgao(), 1e-9);
    EXPECT_NEAR(0.5, s->GetParamReprezenta(), 1e-9);
    EXPECT_NEAR(0.5 - 5.0 / 30, s->GetParamPresekaSred(), 1e-9);
    EXPECT_EQ(1, s->GetPresekNaSipki());
    ClGePolyline3d kept;
    int prati = 0;
    s->GetOblikSipke(kept, prati);
    EXPECT_TRUE(kept.IsEqual(N));

    ClGePolyline3d daleko = P;
    AcGeMatrix3d gore;
    gore.setCoordSystem(AcGePoint3d(0, 100, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0),
                        AcGeVector3d(0, 0, 1));
    daleko.transformBy(gore);
    const std::vector<BYTE> pre = s->Snimi();
    EXPECT_EQ(0, s->PrilagodiObliku(daleko, AcGeMatrix3d(), 0));
    EXPECT_EQ(pre, s->Snimi());
    EXPECT_EQ(1, s->PrilagodiObliku(daleko, AcGeMatrix3d(), 1));
    s->GetOblikSipke(kept, prati);
    AcGePoint3d v0, v1;
    kept.PGetAt(0, v0);
    kept.PGetAt(1, v1);
    EXPECT_TRUE((v0 + (v1 - v0) / 2).isEqualTo(s->GetTackaReprezenta()));

    s->m_bKrug = 1;
    const std::vector<BYTE> krug = s->Snimi();
    EXPECT_EQ(0, s->PrilagodiObliku(N, AcGeMatrix3d(), 1));
    EXPECT_EQ(krug, s->Snimi());
    s->close();
}

// Refits onto bars across a distribution arc (a quarter of radius 100 about the origin, from
// (100, 0) to (0, 100)): a bar along the radius at the arc's middle makes the series radial,
// its representative halfway along the arc; a bar at right angles to the chord crossing the arc
// at (60, 80) keeps the chord as reference, its angle to it and the place of its foot on the
// chord (0.6). Each crossing falls at the bar's middle. A bar that crosses the arc twice is
// refused by the strict refit after it tried every reference line, nothing changed (the
// reference line neither), and so is then kept by the tolerant refit, the representative point
// where the bar crosses the arc.
TEST_F(LegacySlabSeriesEditTest, RefitOntoBarsAcrossADistributionArc)
{
    const double k = std::sqrt(0.5);
    ClGePolyline3d luk;
    ASSERT_TRUE(luk.AppendSegment(
        AcGeCircArc3d(AcGePoint3d(100, 0, 0), AcGePoint3d(100 * k, 100 * k, 0), AcGePoint3d(0, 100, 0))));
    const struct
    {
        AcGePoint3d a, b;
        int radijalno;
        double reprezent, ugao;
    } redovi[] = {
        {{85 * k, 85 * k, 0}, {115 * k, 115 * k, 0}, 1, 0.5, 3 * kPi / 2},
        {{45, 65, 0}, {75, 95, 0}, 0, 0.6, kPi / 2},
    };
    for (const auto& r : redovi)
    {
        CSerija* s = Serija();
        ASSERT_EQ(1, s->SetLinijaRaspodele(luk));
        const ClGePolyline3d N = Linije({r.a, r.b});
        ASSERT_EQ(1, s->PrilagodiObliku(N, AcGeMatrix3d(), 0)) << r.radijalno;
        EXPECT_EQ(r.radijalno, s->GetRadijalno());
        EXPECT_NEAR(r.reprezent, s->GetParamReprezenta(), 1e-9) << r.radijalno;
        EXPECT_NEAR(0.5, s->GetParamPresekaSred(), 1e-9) << r.radijalno;
        EXPECT_NEAR(r.ugao, s->GetUgao(), 1e-9) << r.radijalno;
        EXPECT_EQ(1, s->GetPresekNaSipki());
        ClGePolyline3d kept;
        int prati = 0;
        s->GetOblikSipke(kept, prati);
        EXPECT_TRUE(kept.IsEqual(N));
        s->close();
    }
    CSerija* s = Serija();
    ASSERT_EQ(1, s->SetLinijaRaspodele(luk));
    const ClGePolyline3d dvaput = Linije({{100, 30, 0}, {30, 100, 0}});
    const std::vector<BYTE> pre = s->Snimi();
    EXPECT_EQ(0, s->PrilagodiObliku(dvaput, AcGeMatrix3d(), 0));
    EXPECT_EQ(pre, s->Snimi());
    EXPECT_EQ(1, s->PrilagodiObliku(dvaput, AcGeMatrix3d(), 1));
    const AcGePoint3d P = s->GetTackaReprezenta();
    EXPECT_NEAR(130, P.x + P.y, 1e-6);
    EXPECT_NEAR(100, P.distanceTo(AcGePoint3d(0, 0, 0)), 1e-6);
    s->close();
}

// To its own formwork and number the series stays with its position; to a number the formwork
// does not have it does not move.
TEST_F(LegacySlabSeriesEditTest, MoveToAnotherPosition)
{
    CSerija* s = Serija();
    AcDbObjectId novi;
    EXPECT_EQ(m_pozicija, s->ChangePozicija(novi, m_oplata, 3));
    EXPECT_EQ(m_pozicija, s->GetParentId());
    EXPECT_TRUE(s->ChangePozicija(novi, m_oplata, 99).isNull());
    EXPECT_EQ(m_pozicija, s->GetParentId());

    // Refitted to a position that does not open nothing changes; to a position of the same
    // shape the kept shape is the representative bar as it lies.
    const std::vector<BYTE> pre = s->Snimi();
    EXPECT_EQ(0, s->PrilagodiNovojPoziciji(m_pozicija, AcDbObjectId()));
    EXPECT_EQ(pre, s->Snimi());
    ClGePolyline3d P;
    s->GetOblikReprezenta(P);
    EXPECT_EQ(1, s->PrilagodiNovojPoziciji(m_pozicija, m_pozicija));
    EXPECT_EQ(1, s->GetOblikSacuvan());
    ClGePolyline3d kept;
    int prati = 0;
    s->GetOblikSipke(kept, prati);
    ASSERT_EQ(P.GetVertexCount(), kept.GetVertexCount());
    for (int i = 0; i < P.GetVertexCount(); ++i)
    {
        AcGePoint3d a, b;
        P.PGetAt(i, a);
        kept.PGetAt(i, b);
        EXPECT_TRUE(a.isEqualTo(b)) << i;
    }
    s->close();
}

// Moved into another constant position number 5 of a straight bar of 40, the series leaves its
// position's series for the new one's and keeps the new bar where its bars lie: across the
// distribution line through the representative point, as the bar of 30 lay. From a variable
// position of which it is the only series, the position it leaves turns constant and the one it
// goes into variable; the bar is kept in place all the same.
TEST_F(LegacySlabSeriesEditTest, MovedIntoAnotherPositionKeepsItsBarsInPlace)
{
    for (bool izPromenljive : {false, true})
    {
        CSerija* s = Serija();
        AcDbObjectId sid = s->objectId();
        ClGePolyline3d pre;
        s->GetOblikReprezenta(pre);
        ASSERT_EQ(2, pre.GetVertexCount());
        AcGePoint3d a, b;
        ASSERT_EQ(1, pre.SGetAt(0, a, b));
        const AcGeLineSeg3d bar(a, b);
        s->close();
        AcDbObjectId stara = m_pozicija;
        if (izPromenljive)
        {
            ClPozicijaSipke* k = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(k, m_pozicija, AcDb::kForWrite));
            k->MakeVarPos(stara);
            k->close();
            // The series goes with its position as a copy.
            ClPozicijaSipkeBase* v = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(v, stara, AcDb::kForRead));
            ASSERT_EQ(1, v->GetSerije().GetCount());
            sid = v->GetSerije().GetAt(0);
            v->close();
        }
        ClOplata* oplata = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(oplata, m_oplata, AcDb::kForWrite));
        auto* p = new ClPozicijaSipke;
        p->SetGeometry(Linije({{0, 0, 0}, {40, 0, 0}}));
        p->SetRedniBroj(5);
        ASSERT_EQ(Acad::eOk, oplata->GetChildrenArray(ClPozicijaSipkeBase::desc())->Append(p));
        const AcDbObjectId kandidat = p->objectId();
        p->close();
        oplata->close();

        ClSerijaUPloci* serija = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(serija, sid, AcDb::kForWrite));
        ASSERT_EQ(stara, serija->GetParentId());
        AcDbObjectId nova;
        serija->ChangePozicija(nova, m_oplata, 5);
        ASSERT_FALSE(nova.isNull()) << izPromenljive;
        EXPECT_EQ(nova, serija->GetParentId());
        EXPECT_EQ(izPromenljive, nova != kandidat);
        EXPECT_EQ(1, serija->GetOblikSacuvan());
        ClGePolyline3d kept;
        int prati = 0;
        serija->GetOblikSipke(kept, prati);
        serija->close();
        ASSERT_EQ(2, kept.GetVertexCount()) << izPromenljive;
        ASSERT_EQ(1, kept.SGetAt(0, a, b));
        const AcGeLineSeg3d novi(a, b);
        EXPECT_NEAR(40, novi.length(), 1e-9) << izPromenljive;
        EXPECT_TRUE(novi.direction().isParallelTo(bar.direction())) << izPromenljive;
        EXPECT_TRUE(novi.midPoint().isEqualTo(bar.midPoint())) << izPromenljive;

        ClPozicijaSipkeBase* q = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(q, nova, AcDb::kForRead));
        std::vector<AcDbObjectId> serije = q->GetSerije().Ids();
        EXPECT_EQ(izPromenljive ? 0 : 1, q->Konstantna());
        q->close();
        EXPECT_NE(serije.end(), std::find(serije.begin(), serije.end(), sid));
        // The position left: without the series; a variable one made constant in its place.
        if (izPromenljive)
            EXPECT_NE(Acad::eOk, acdbOpenObject(q, stara, AcDb::kForRead));
        else
        {
            ASSERT_EQ(Acad::eOk, acdbOpenObject(q, stara, AcDb::kForRead));
            serije = q->GetSerije().Ids();
            q->close();
            EXPECT_EQ(serije.end(), std::find(serije.begin(), serije.end(), sid));
        }
    }
}
} // namespace
} // namespace LegacySlabSeriesEditTests
