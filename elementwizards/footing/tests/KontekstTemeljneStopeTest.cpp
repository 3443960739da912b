// The pad footing's creation context: its view gap, the stored input it shares, and the formwork
// it draws: the outlines of the plan and the two sections and the formwork's dimensions, read
// back from a saved drawing.
#include "elementwizards/footing/KontekstTemeljneStope.h"
#include "elementwizards/footing/WizardTemeljnaStopa.h"
#include "elementwizards/footing/tests/EntitetiModela.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "host/DbSymbolTable.h"
#include "entitystore/EntityStoreUtils.h"
#include "entitystore/Wizard.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/AcDbDimension.h"
#include "host/AcDbPolyline.h"
#include "settings/EntityDrawSettings.h"
#include "testkit/DrawingTestClasses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <numbers>
#include <memory>
#include <vector>

namespace KontekstTemeljneStopeTests
{
namespace
{
// Checks the pad footing's context by building a default footing, letting the context draw and
// dimension its formwork, and comparing what model space then holds with coordinates worked out by
// hand. Procitaj splits the entities into polylines and rotated dimensions, keeping the drawing
// order within each list, so the tests address them by index. Lengths of the footing are in metres
// and the drawing in units of u metres, so 0.15 becomes 15. The section text height and the view
// gap are global, which is why the fixture sets the height and puts it back.
constexpr double u = 0.01;

class KontekstTemeljneStopeTest : public CCrtezSaLokalnimFolderomTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, since the scale is set on the drawing it works in. The
        // old text height is read before 0.002 replaces it.
        CCrtezSaLokalnimFolderomTest::SetUp();
        PostaviRazmeruCrteza(50, u);
        m_h = gEntDrawSett.getR().m_PoprecniPresek.m_TekstKote.m_FontKote.m_dVisina;
        gEntDrawSett.getW().m_PoprecniPresek.m_TekstKote.m_FontKote.m_dVisina = 0.002;
    }
    void TearDown() override
    {
        // The height is a process-wide setting; left at the test's value it would change the view
        // gap in tests run later.
        gEntDrawSett.getW().m_PoprecniPresek.m_TekstKote.m_FontKote.m_dVisina = m_h;
        CCrtezSaLokalnimFolderomTest::TearDown();
    }

    double m_h = 0;
};

struct SPolilinija
{
    std::vector<CTacka> cvorovi;
    int boja;
    AcDbObjectId lejer;
};
// A rotated dimension as read: the two measured points, a point on the dimension line and the
// rotation in radians. An empty text means that the measured value is shown.
struct SKota
{
    AcGePoint3d p1, p2, linija;
    double ugao;
    AcDbObjectId stil;
    std::wstring tekst;
};

// What model space of the drawing holds, in order.
void Procitaj(AcDbDatabase& db, std::vector<SPolilinija>& poli, std::vector<SKota>& kote)
{
    for (const AcDbObjectId& id : EntitetiModela(db))
    {
        AcDbEntity* e = nullptr;
        // A failed assertion here returns from this helper only, not from the test that called it,
        // so callers check the list sizes before they index.
        ASSERT_EQ(Acad::eOk, acdbOpenAcDbEntity(e, id, AcDb::kForRead));
        // Entities that are neither polylines nor rotated dimensions are passed over, so the
        // counts in the tests say nothing about them.
        if (auto* p = AcDbPolyline::cast(e))
        {
            SPolilinija s{{}, p->colorIndex(), p->layerId()};
            for (unsigned i = 0; i < p->numVerts(); ++i)
            {
                AcGePoint3d t;
                p->getPointAt(i, t);
                s.cvorovi.push_back(CTacka(t.x, t.y, t.z));
            }
            poli.push_back(s);
        }
        else if (auto* k = AcDbRotatedDimension::cast(e))
            kote.push_back({k->xLine1Point(), k->xLine2Point(), k->dimLinePoint(), k->rotation(),
                            k->dimensionStyle(), k->dimensionText()});
        e->close();
    }
}

void OcekujCvorove(const std::vector<CTacka>& ocekivani, const SPolilinija& p)
{
    // Stops before the loop when the counts differ, as the loop indexes both lists by the expected
    // size.
    ASSERT_EQ(ocekivani.size(), p.cvorovi.size());
    for (size_t i = 0; i < ocekivani.size(); ++i)
    {
        EXPECT_NEAR(ocekivani[i].GetX(), p.cvorovi[i].GetX(), 1e-9) << i;
        EXPECT_NEAR(ocekivani[i].GetY(), p.cvorovi[i].GetY(), 1e-9) << i;
    }
}

void OcekujTacku(double x, double y, const AcGePoint3d& t)
{
    EXPECT_NEAR(x, t.x, 1e-9);
    EXPECT_NEAR(y, t.y, 1e-9);
}
} // namespace

TEST_F(KontekstTemeljneStopeTest, TheViewGapFollowsTheSectionTextHeightAndTheScale)
{
    // Cleared first, so that the equality below shows that building a context writes the gap to
    // the global.
    gRazmakPogledaTemeljnaStopa = 0;
    SKontekstTemeljneStope k;
    // 50 × 0.002 / 0.01 × 7.5
    EXPECT_NEAR(75.0, k.m_dRazmakPogleda, 1e-9);
    EXPECT_EQ(k.m_dRazmakPogleda, gRazmakPogledaTemeljnaStopa);
    EXPECT_EQ(u, k.m_dMetaraPoJedinici);
    EXPECT_TRUE(k.m_idWizard.IsNull());
    EXPECT_TRUE(k.m_transformacija == CTransform::GetConvert2dTo3d());
    // Height, scale and unit all change: 100 × 0.003 / 0.001 = 300, times 7.5 gives 2250. The
    // temporary context writes the global again.
    gEntDrawSett.getW().m_PoprecniPresek.m_TekstKote.m_FontKote.m_dVisina = 0.003;
    PostaviRazmeruCrteza(100, 0.001);
    EXPECT_NEAR(100 * 0.003 / 0.001 * 7.5, SKontekstTemeljneStope().m_dRazmakPogleda, 1e-9);
    EXPECT_NEAR(2250.0, gRazmakPogledaTemeljnaStopa, 1e-9);
}

// Equal input shares one stored copy; any change makes another.
TEST_F(KontekstTemeljneStopeTest, EqualInputSharesItsStoredCopy)
{
    CWizardTemeljnaStopa stopa = GetDefaultWizardTemeljnaStopa();
    SKontekstTemeljneStope k;
    k.m_pWizard = &stopa;
    CBaseManager mgr;
    ASSERT_TRUE(k.NadjiIliNapraviWizard(mgr));
    const CId prvi = k.m_idWizard;
    SKontekstTemeljneStope k2;
    // A separate object with equal values, so a match has to come from the content and not from
    // the address.
    CWizardTemeljnaStopa ista = stopa;
    k2.m_pWizard = &ista;
    ASSERT_TRUE(k2.NadjiIliNapraviWizard(mgr));
    EXPECT_EQ(prvi, k2.m_idWizard);
    // k2 still carries the id found before, so the call has to search again and replace it.
    ista.m_dC = 0.5;
    ASSERT_TRUE(k2.NadjiIliNapraviWizard(mgr));
    EXPECT_NE(prvi, k2.m_idWizard);
    // A null id would also differ from the first one, so the inequality alone would not prove that
    // a copy was stored.
    EXPECT_FALSE(k2.m_idWizard.IsNull());
}

// The built-in footing at (10, 20): the plan, the column, the four slope edges, the section along
// X above the plan and the one along Y left of it turned up; four dimensions. Read back from DXF.
TEST_F(KontekstTemeljneStopeTest, TheFormworkOfTheBuiltInFootingInADrawing)
{
    CWizardTemeljnaStopa stopa = GetDefaultWizardTemeljnaStopa();
    // No style of the drawing has this name, so the dimensions fall back to the current style,
    // seen below as a null style id.
    stopa.m_strStilKoteOplate = L"nema ga";
    // Polylines: plan and column, four slope edges if d > 0, and one per section, so 2 + 4 + 2 =
    // 8. Dimensions: two on the plan, then with the X section the block height and, if d > 0, the
    // slope height.
    struct
    {
        const char* sta;
        double d;
        bool x, y;
        size_t poli, kota;
    } const slucajevi[] = {
        {"built-in", 0.15, true, true, 8, 4},
        {"plain block", 0.0, true, true, 4, 3},
        {"no sections", 0.15, false, false, 6, 2},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        AcDbDatabase db;
        // The case draws into its own database, so this has to be the working one before the
        // document is initialised and the context draws.
        acdbHostApplicationServices()->setWorkingDatabase(&db);
        ASSERT_TRUE(CDokument::InitDocument(&db));
        PostaviRazmeruCrteza(50, u);
        stopa.m_dD = c.d;
        stopa.m_bHorizontalniPresek = c.x;
        stopa.m_bVertikalniPresek = c.y;
        SKontekstTemeljneStope k;
        k.m_pWizard = &stopa;
        // Added to the context's default transform; it moves the plan's lower left corner to (10,
        // 20), the start of the coordinates below.
        k.m_transformacija.Transliraj(CVektor(10, 20, 0));
        ASSERT_TRUE(k.NacrtajOplatuTemeljneStope());
        k.KotirajOplatuTemeljneStope();
        ASSERT_EQ(Acad::eOk, db.dxfOut(WidePath("stopa.dxf")));
        // Built without the default drawing content, as dxfIn expects an empty database to fill.
        AcDbDatabase procitan(false);
        ASSERT_EQ(Acad::eOk, procitan.dxfIn(WidePath("stopa.dxf")));
        // db is destroyed at the end of this pass, so the working database must not stay pointed
        // at it.
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);

        std::vector<SPolilinija> poli;
        std::vector<SKota> kote;
        Procitaj(procitan, poli, kote);
        ASSERT_EQ(c.poli, poli.size());
        ASSERT_EQ(c.kota, kote.size());
        // Colour by layer, on the current layer.
        for (const SPolilinija& p : poli)
        {
            EXPECT_EQ(256, p.boja);
            // Object ids belong to one database, so the layer is compared with the current layer
            // of the drawing that was read, not of db.
            EXPECT_EQ(procitan.clayer(), p.lejer);
        }
        // Drawing units: a = b = 200, c = 40, as = 30, bs = 20, xs = ys = 100; G = 75.
        const double G = 75, d = c.d / u;
        OcekujCvorove({{10, 20, 0}, {210, 20, 0}, {210, 220, 0}, {10, 220, 0}, {10, 20, 0}}, poli[0]);
        // The column's centre is at (10 + 100, 20 + 100) = (110, 120); half of 30 and half of 20
        // to each side give 95 to 125 and 110 to 130.
        OcekujCvorove({{95, 110, 0}, {125, 110, 0}, {125, 130, 0}, {95, 130, 0}, {95, 110, 0}}, poli[1]);
        // Index of the first section: 2 after plan and column, 6 when the four slope edges come
        // between.
        size_t i = 2;
        if (d > 0)
        {
            // Two of the four edges are compared, those from opposite corners of the plan to the
            // matching column corners.
            OcekujCvorove({{10, 20, 0}, {95, 110, 0}}, poli[2]);
            OcekujCvorove({{210, 220, 0}, {125, 130, 0}}, poli[4]);
            i = 6;
        }
        if (c.x)
        {
            // The section's bottom is one gap above the plan's top edge: 20 + 200 + 75 = 295. With
            // d = 15 the slope ends at 350 and the stub at 370.
            const double W = 20 + 200 + G;
            OcekujCvorove({{125, W + 40 + d + 20, 0},
                           {125, W + 40 + d, 0},
                           {210, W + 40, 0},
                           {210, W, 0},
                           {10, W, 0},
                           {10, W + 40, 0},
                           {95, W + 40 + d, 0},
                           {95, W + 40 + d + 20, 0}},
                          poli[i++]);
        }
        if (c.y)
        {
            // Turned +90° about (-G, 0): its height grows towards -X, its bottom on x = -G.
            const double x0 = 10 - G;
            // The turn takes (x, y) to (-y, x). From x0 = -65 the block reaches -105, the slope
            // -120 and the stub -140, while Y keeps the plan's range of 20 to 220.
            OcekujCvorove({{x0 - 40 - d - 20, 130, 0},
                           {x0 - 40 - d, 130, 0},
                           {x0 - 40, 220, 0},
                           {x0, 220, 0},
                           {x0, 20, 0},
                           {x0 - 40, 20, 0},
                           {x0 - 40 - d, 110, 0},
                           {x0 - 40 - d - 20, 110, 0}},
                          poli[i++]);
        }

        // 0.3 m off the plan, whatever the scale; the measured text; the current style.
        OcekujTacku(10, 20, kote[0].p1);
        OcekujTacku(210, 20, kote[0].p2);
        // 0.3 m is 30 units, so the line lies at 20 - 30 = -10, level with the middle of the
        // measured side.
        OcekujTacku(110, -10, kote[0].linija);
        EXPECT_NEAR(0, kote[0].ugao, 1e-12);
        OcekujTacku(210, 20, kote[1].p1);
        OcekujTacku(210, 220, kote[1].p2);
        OcekujTacku(240, 120, kote[1].linija);
        EXPECT_NEAR(std::numbers::pi / 2, kote[1].ugao, 1e-12);
        for (const SKota& kota : kote)
        {
            EXPECT_TRUE(kota.stil.isNull());
            EXPECT_TRUE(kota.tekst.empty());
        }
        if (c.x)
        {
            const double W = 20 + 200 + G;
            OcekujTacku(210, W, kote[2].p1);
            OcekujTacku(210, W + 40, kote[2].p2);
            OcekujTacku(240, W + 20, kote[2].linija);
            // A plain block has three dimensions, so index 3 exists only with a slope.
            if (d > 0)
            {
                OcekujTacku(210, W + 40, kote[3].p1);
                OcekujTacku(210, W + 40 + d, kote[3].p2);
                OcekujTacku(240, W + 40 + d / 2, kote[3].linija);
            }
        }
    }
}

// An independent reader sees the same outlines and dimensions.
TEST_F(KontekstTemeljneStopeTest, AnIndependentReaderReadsTheFormwork)
{
    CWizardTemeljnaStopa stopa = GetDefaultWizardTemeljnaStopa();
    SKontekstTemeljneStope k;
    k.m_pWizard = &stopa;
    k.m_transformacija.Transliraj(CVektor(10, 20, 0));
    ASSERT_TRUE(k.NacrtajOplatuTemeljneStope());
    k.KotirajOplatuTemeljneStope();
    ASSERT_EQ(Acad::eOk, m_db.dxfOut(WidePath("stopa.dxf")));
    std::string audit;
    // The audit needs the same Python package as the script below, so a machine without it skips
    // the test instead of failing it.
    if (!AuditWithIndependentReader(Path("stopa.dxf"), audit))
        GTEST_SKIP() << "python3 with ezdxf is not installed";
    EXPECT_EQ("", audit);
    // Prints the polyline count and the first outline, then per dimension the two measured points,
    // the line point, the angle in degrees and the style name.
    const std::string script =
        "import ezdxf,sys\n"
        "m = ezdxf.readfile(sys.argv[1]).modelspace()\n"
        "p = m.query('LWPOLYLINE')\n"
        "print(len(p), [tuple(round(c, 6) for c in v[:2]) for v in p[0].get_points()])\n"
        "for d in m.query('DIMENSION'):\n"
        "    print(d.dxf.defpoint2, d.dxf.defpoint3, d.dxf.defpoint, d.dxf.angle, d.dxf.dimstyle)\n";
    const std::string izvestaj = Path("stopa.txt");
    // The shell gets the script in double quotes and the paths in single ones, so the script
    // itself quotes with apostrophes only. Error output goes to the same report file.
    const std::string komanda =
        "/usr/bin/python3 -c \"" + script + "\" '" + Path("stopa.dxf") + "' > '" + izvestaj + "' 2>&1";
    ASSERT_EQ(0, std::system(komanda.c_str()));
    std::ifstream in(izvestaj);
    std::stringstream tekst;
    tekst << in.rdbuf();
    std::string stil;
    // Held in a local because the loop walks its buffer by pointer. Each character is narrowed by
    // a cast, which keeps ASCII names intact.
    const CString podrazumevani = CEntityStoreUtils::GetDefaultIdStilDimenz();
    for (const wchar_t* c = podrazumevani; *c; ++c)
        stil.push_back((char)*c);
    // The section heights run from 295 to 335 and on to 350, with their lines halfway at 315 and
    // 342.5.
    EXPECT_EQ("8 [(10.0, 20.0), (210.0, 20.0), (210.0, 220.0), (10.0, 220.0), (10.0, 20.0)]\n"
              "(10.0, 20.0, 0.0) (210.0, 20.0, 0.0) (110.0, -10.0, 0.0) 0.0 " +
                  stil +
                  "\n"
                  "(210.0, 20.0, 0.0) (210.0, 220.0, 0.0) (240.0, 120.0, 0.0) 90.0 " +
                  stil +
                  "\n"
                  "(210.0, 295.0, 0.0) (210.0, 335.0, 0.0) (240.0, 315.0, 0.0) 90.0 " +
                  stil +
                  "\n"
                  "(210.0, 335.0, 0.0) (210.0, 350.0, 0.0) (240.0, 342.5, 0.0) 90.0 " +
                  stil + "\n",
              tekst.str());
}

// A style of the drawing named by the data is the dimensions' style.
TEST_F(KontekstTemeljneStopeTest, TheNamedStyleOfTheDrawing)
{
    CWizardTemeljnaStopa stopa = GetDefaultWizardTemeljnaStopa();
    stopa.m_strStilKoteOplate = CEntityStoreUtils::GetDefaultIdStilDimenz();
    const AcDbObjectId stil = CEntityStoreUtils::GetIdStilDimenz(stopa.m_strStilKoteOplate);
    // Without this check two null ids would compare equal below and the test would pass with no
    // style found.
    ASSERT_FALSE(stil.isNull());
    SKontekstTemeljneStope k;
    k.m_pWizard = &stopa;
    // Only the dimensions are drawn, since they do not need the outlines. They are read straight
    // from m_db, so their style ids can be compared with stil.
    k.KotirajOplatuTemeljneStope();
    std::vector<SPolilinija> poli;
    std::vector<SKota> kote;
    Procitaj(m_db, poli, kote);
    ASSERT_EQ(4u, kote.size());
    for (const SKota& kota : kote)
        EXPECT_EQ(stil, kota.stil);
}
} // namespace KontekstTemeljneStopeTests
