// The strip footing made in a drawing: the outlines of the cross section and of the side view with
// their dimensions, the positions, drawn bars and series of the reinforcement with what the view
// switches leave out, the top bars of the side view, the stored input shared by equal creations,
// a series without its mark and a chosen formwork that is none. The bar polylines the previews
// draw come from a fixture (centimetres).
#include "elementwizards/footing/MaterijalizatorTemeljneTrake.h"
#include "elementwizards/footing/WizardTemeljnaTraka.h"
#include "elementwizards/footing/tests/EntitetiModela.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "coresvc/Assert.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Referenca.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcDbDimension.h"
#include "host/AcDbPolyline.h"
#include "host/Arx.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <sstream>
#include <vector>

namespace MaterijalizatorTemeljneTrakeTests
{
namespace
{
constexpr double u = 0.01;

CPoliLinija3d Duz(double x0, double y0, double x1, double y1)
{
    CPoliLinija3d p;
    p.DodajSegment(CDuz(CTacka(x0, y0, 0), CTacka(x1, y1, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
    return p;
}

struct SPolilinija
{
    std::vector<CTacka> cvorovi;
};
struct SKotaOplate
{
    AcGePoint3d p1, p2, linija;
    double ugao;
};

void Procitaj(AcDbDatabase& db, std::vector<SPolilinija>& poli, std::vector<SKotaOplate>& kote)
{
    for (const AcDbObjectId& id : EntitetiModela(db))
    {
        AcDbEntity* e = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenAcDbEntity(e, id, AcDb::kForRead));
        if (auto* p = AcDbPolyline::cast(e))
        {
            SPolilinija s;
            for (unsigned i = 0; i < p->numVerts(); ++i)
            {
                AcGePoint3d t;
                p->getPointAt(i, t);
                s.cvorovi.push_back(CTacka(t.x, t.y, t.z));
            }
            poli.push_back(s);
        }
        else if (auto* k = AcDbRotatedDimension::cast(e))
            kote.push_back({k->xLine1Point(), k->xLine2Point(), k->dimLinePoint(), k->rotation()});
        e->close();
    }
}

void OcekujCvorove(const std::vector<std::pair<double, double>>& ocekivani, const SPolilinija& p)
{
    ASSERT_EQ(ocekivani.size(), p.cvorovi.size());
    for (size_t i = 0; i < ocekivani.size(); ++i)
    {
        EXPECT_NEAR(ocekivani[i].first, p.cvorovi[i].GetX(), 1e-9) << i;
        EXPECT_NEAR(ocekivani[i].second, p.cvorovi[i].GetY(), 1e-9) << i;
    }
}

void OcekujTacku(double x, double y, const AcGePoint3d& t)
{
    EXPECT_NEAR(x, t.x, 1e-9);
    EXPECT_NEAR(y, t.y, 1e-9);
}

// What one position holds.
struct SPozicija
{
    int broj = 0;
    // The drawn bars' kinds (1 bar, 2 representative) and quantities, the series' kinds (entity
    // types) and how many of all are in the schedule.
    std::vector<std::pair<int, int>> sipke;
    std::vector<int> serije;
    int uSpecifikaciji = 0;
    bool wizardIspravan = true;
};

class MaterijalizatorTemeljneTrakeTest : public CCrtezSaLokalnimFolderomTest
{
protected:
    void SetUp() override
    {
        CCrtezSaLokalnimFolderomTest::SetUp();
        PostaviRazmeruCrteza(50, u);
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        gIdOplataTemeljnaTraka = d->GetTekucaOplata();
        mgr.closeobj(d);
    }
    void TearDown() override
    {
        gIdOplataTemeljnaTraka = CId();
        CCrtezSaLokalnimFolderomTest::TearDown();
    }

    // The factory footing with the transverse shape given (a stirrup picture index), its series
    // computed, its marks reserved and the pictures the previews would draw.
    static CWizardTemeljnaTraka Traka(int slika = 0, bool druga = false)
    {
        CWizardTemeljnaTraka w;
        w.SetFabrickeVrednosti();
        w.m_oblikPoprecne1.SetTipOblika(slika);
        w.m_oblikPoprecne2.SetTipOblika(slika);
        w.m_bDrugaPoprecna = druga ? 1 : 0;
        EXPECT_TRUE(w.IzracunajSerije(false));
        EXPECT_TRUE(w.DodeliPozicije());
        Slike(w);
        return w;
    }
    static void Slike(CWizardTemeljnaTraka& w)
    {
        w.m_serijaPoprecna1.m_poliLinijaSipke = Duz(2, 2, 98, 2);
        w.m_serijaPoprecna2.m_poliLinijaSipke = Duz(2, 2, 98, 2);
        w.m_serijaPoduznaDonja.m_poliLinijaSipke = Duz(147, 4, 443, 4);
        w.m_serijaPoduznaGornja1.m_poliLinijaSipke = Duz(147, 0, 443, 0);
        w.m_serijaPoduznaGornja2.m_poliLinijaSipke = Duz(147, 0, 443, 0);
    }

    static bool Napravi(CWizardTemeljnaTraka& w, CId* wizard = nullptr)
    {
        CMaterijalizatorTemeljneTrake m(&w);
        CBaseManager mgr;
        if (!m.PoveziSaWizardom(mgr)) return false;
        const bool ok = m.MaterijalizujTemeljnuTraku(mgr, CTacka(0, 0, 0));
        if (wizard) *wizard = m.m_idWizard;
        return ok;
    }

    // The positions of the chosen formwork by number.
    static std::vector<SPozicija> Pozicije(const CId& wizard)
    {
        std::vector<SPozicija> rezultat;
        CBaseManager mgr;
        TOtvoreno<const COplata> o(mgr, gIdOplataTemeljnaTraka);
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(0));
        for (int i = 0; i < lista->BrojElemenata(); ++i)
        {
            TOtvoreno<const APozicijaSipke> p(mgr, lista->DajId(i));
            SPozicija s;
            s.broj = p->GetRedniBroj();
            std::unique_ptr<AEntityIdArray> serije(p->EntityArrayR(1)), sipke(p->EntityArrayR(0));
            for (int j = 0; j < serije->BrojElemenata(); ++j)
            {
                TOtvoreno<const ASerija> serija(mgr, serije->DajId(j));
                s.serije.push_back(serija->TipEntiteta());
                s.uSpecifikaciji += serija->GetSpecifikacija();
                s.wizardIspravan &= serija->GetWizard() == wizard;
            }
            for (int j = 0; j < sipke->BrojElemenata(); ++j)
            {
                TOtvoreno<const ASipka> b(mgr, sipke->DajId(j));
                s.sipke.push_back({b->TipEntiteta(), b->GetKolicina()});
                s.uSpecifikaciji += b->GetSpecifikacija();
                s.wizardIspravan &= b->GetWizard() == wizard;
            }
            rezultat.push_back(s);
        }
        std::sort(rezultat.begin(), rezultat.end(),
                  [](const SPozicija& a, const SPozicija& b) { return a.broj < b.broj; });
        return rezultat;
    }

    // A drawing of its own for one case, the working one while it lives.
    struct SCrtez
    {
        AcDbDatabase db;
        AcDbDatabase* prethodni;
        SCrtez() : prethodni(acdbHostApplicationServices()->workingDatabase())
        {
            acdbHostApplicationServices()->setWorkingDatabase(&db);
            EXPECT_TRUE(CDokument::InitDocument(&db));
            PostaviRazmeruCrteza(50, u);
            CBaseManager mgr;
            const CDokument* d = CDokument::getR(mgr);
            gIdOplataTemeljnaTraka = d->GetTekucaOplata();
            mgr.closeobj(d);
        }
        ~SCrtez() { acdbHostApplicationServices()->setWorkingDatabase(prethodni); }
    };

    static int Kote(AcDbDatabase& db)
    {
        int n = 0;
        for (const AcDbObjectId& id : EntitetiModela(db))
        {
            AcDbEntity* e = nullptr;
            acdbOpenAcDbEntity(e, id, AcDb::kForRead);
            n += dynamic_cast<CKota*>(e) != nullptr;
            e->close();
        }
        return n;
    }
};
} // namespace

// Only the formwork: the cross section with its wall stub and the three side-view outlines from
// a + 0.45, then the dimensions in their order 0.3 m off.
TEST_F(MaterijalizatorTemeljneTrakeTest, TheFormworkOutlinesAndTheirDimensions)
{
    struct
    {
        const char* sta;
        double x, d;
    } const slucajevi[] = {{"sloped", 0.4, 0.1}, {"flat", 0.4, 0.0}, {"wall at the left edge", 0.0, 0.1}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        SCrtez crtez;
        CWizardTemeljnaTraka w;
        w.SetFabrickeVrednosti();
        w.m_bPrikaziArmaturu = false;
        w.m_dPolozajZida = c.x;
        w.m_dVisinaNagiba = c.d;
        ASSERT_TRUE(Napravi(w));
        std::vector<SPolilinija> poli;
        std::vector<SKotaOplate> kote;
        Procitaj(crtez.db, poli, kote);
        ASSERT_EQ(4u, poli.size());
        const double x = c.x * 100, d = c.d * 100, h = 30 + d + 25;
        std::vector<std::pair<double, double>> presek = {
            {x, h}, {x, 30 + d}, {0, 30}, {0, 0}, {100, 0}, {100, 30}, {x + 20, 30 + d}, {x + 20, h}};
        OcekujCvorove(presek, poli[0]);
        OcekujCvorove({{145, 30}, {145, 0}, {445, 0}, {445, 30}}, poli[1]);
        if (d > 0)
            OcekujCvorove({{145, 30 + d}, {145, 30}, {445, 30}, {445, 30 + d}}, poli[2]);
        else
            OcekujCvorove({{145, 30}, {445, 30}}, poli[2]);
        OcekujCvorove({{145, h}, {145, 30 + d}, {445, 30 + d}, {445, h}}, poli[3]);

        ASSERT_EQ(d > 0 ? 7u : 6u, kote.size());
        OcekujTacku(0, h, kote[0].p1);
        OcekujTacku(100, h, kote[0].p2);
        OcekujTacku(50, h + 60, kote[0].linija);
        OcekujTacku(x, h, kote[1].p2);
        EXPECT_NEAR(h + 30, kote[1].linija.y, 1e-9);
        OcekujTacku(x + 20, h, kote[2].p2);
        OcekujTacku(x + 20, h, kote[3].p1);
        OcekujTacku(100, h, kote[3].p2);
        OcekujTacku(0, 30, kote[4].p2);
        EXPECT_NEAR(std::numbers::pi / 2, kote[4].ugao, 1e-12);
        EXPECT_NEAR(-30, kote[4].linija.x, 1e-9);
        if (d > 0) OcekujTacku(0, 30 + d, kote[5].p2);
        const SKotaOplate& duzina = kote.back();
        OcekujTacku(145, h, duzina.p1);
        OcekujTacku(445, h, duzina.p2);
        EXPECT_NEAR(h + 30, duzina.linija.y, 1e-9);
    }
}

// The factory footing: the bottom series' position holds the bar of the side view and the
// series in the cross section, transverse set 1's the representative of the cross section and
// the series of the side view; every one points to the stored input; only series are in the
// schedule, so a view switched off takes its sets out of it.
TEST_F(MaterijalizatorTemeljneTrakeTest, PositionsBarsAndSeriesByTheViewSwitches)
{
    struct
    {
        const char* sta;
        bool poprecni, poduzni;
        // Per position (bottom 1, transverse 2): drawn bars, series kinds, in the schedule.
        std::vector<std::pair<int, int>> sipke1, sipke2;
        std::vector<int> serije1, serije2;
        int spec1, spec2;
    } const slucajevi[] = {
        {"both views", true, true, {{1, 8}}, {{2, 16}}, {6}, {6}, 1, 1},
        {"cross section only", true, false, {}, {{2, 16}}, {6}, {}, 1, 0},
        {"side view only", false, true, {{1, 8}}, {}, {}, {6}, 0, 1},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        SCrtez crtez;
        CWizardTemeljnaTraka w = Traka();
        w.m_bPrikaziPoprecniPresek = c.poprecni;
        w.m_bPrikaziPoduzniPresek = c.poduzni;
        w.m_bPrikaziOplatu = false;
        CId wizard;
        ASSERT_TRUE(Napravi(w, &wizard));
        const std::vector<SPozicija> p = Pozicije(wizard);
        ASSERT_EQ(2u, p.size());
        EXPECT_EQ(1, p[0].broj);
        EXPECT_EQ(c.sipke1, p[0].sipke);
        EXPECT_EQ(c.serije1, p[0].serije);
        EXPECT_EQ(c.spec1, p[0].uSpecifikaciji);
        EXPECT_EQ(2, p[1].broj);
        EXPECT_EQ(c.sipke2, p[1].sipke);
        EXPECT_EQ(c.serije2, p[1].serije);
        EXPECT_EQ(c.spec2, p[1].uSpecifikaciji);
        EXPECT_TRUE(p[0].wizardIspravan && p[1].wizardIspravan);
        // The dimensions of the drawn bars: one per view.
        EXPECT_EQ((c.poprecni ? 1 : 0) + (c.poduzni ? 1 : 0), Kote(crtez.db));
    }
}

// The top bars of the side view: a flat top gives one bar for both top series (top series 1's
// alone for a closed transverse shape); a sloped one a bar per bar of the first segment; with
// the wall at the left edge the cross section has no top series 1.
TEST_F(MaterijalizatorTemeljneTrakeTest, TopBarsOfTheSideView)
{
    struct
    {
        const char* sta;
        int slika;
        double d, x;
        std::vector<std::pair<int, int>> gornje;
        int serijeGornjih;
    } const slucajevi[] = {
        // Hooked U: two top segments, 2 bars each on one mark.
        {"flat, hooked U", 2, 0.0, 0.4, {{1, 4}}, 2},
        // Closed: one top segment, the top side (0.96 m less the bends at 0.2 m: 6 bars); top
        // series 2 is not counted.
        {"flat, closed", 4, 0.0, 0.4, {{1, 6}}, 1},
        // Sloped with equal lines: each bar of top series 1 stands for both.
        {"sloped, hooked U", 2, 0.1, 0.4, {{1, 2}, {1, 2}}, 2},
        {"sloped, closed", 4, 0.1, 0.4, std::vector<std::pair<int, int>>(6, {1, 1}), 1},
        {"wall at the left edge", 2, 0.0, 0.0, {{1, 4}}, 1},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        SCrtez crtez;
        CWizardTemeljnaTraka w;
        w.SetFabrickeVrednosti();
        w.m_oblikPoprecne1.SetTipOblika(c.slika);
        w.m_dVisinaNagiba = c.d;
        w.m_dPolozajZida = c.x;
        w.m_dUgaoNagiba1 = c.x > 0 ? std::atan(c.d / c.x) : std::numbers::pi / 2;
        w.m_dUgaoNagiba2 = std::atan(c.d / 0.4);
        ASSERT_TRUE(w.IzracunajSerije(false));
        ASSERT_TRUE(w.DodeliPozicije());
        Slike(w);
        w.m_bPrikaziOplatu = false;
        CId wizard;
        ASSERT_TRUE(Napravi(w, &wizard));
        const std::vector<SPozicija> p = Pozicije(wizard);
        ASSERT_EQ(3u, p.size());
        // Bottom 1, top 2, transverse 3.
        EXPECT_EQ(2, p[1].broj);
        EXPECT_EQ(c.gornje, p[1].sipke);
        EXPECT_EQ(c.serijeGornjih, (int)p[1].serije.size());
        EXPECT_TRUE(p[1].wizardIspravan);
    }
}

// The factory footing placed at the origin, saved: the DXF kept beside the tests (a changed
// creation shows here first; the file written is named on a difference).
TEST_F(MaterijalizatorTemeljneTrakeTest, TheFactoryFootingSavesAsItsFixture)
{
    CWizardTemeljnaTraka w = Traka();
    ASSERT_TRUE(Napravi(w));
    ASSERT_EQ(Acad::eOk, m_db.dxfOut(WidePath("traka.dxf")));
    const auto procitaj = [](const std::filesystem::path& fajl)
    {
        std::ifstream ulaz(fajl, std::ios::binary);
        std::stringstream tekst;
        tekst << ulaz.rdbuf();
        return tekst.str();
    };
    const std::filesystem::path fiksni =
        std::filesystem::path(STV_SOURCE_DIR) / "elementwizards/footing/tests/strip-footing-factory.dxf";
    const std::string dobijen = procitaj(Path("traka.dxf"));
    ASSERT_FALSE(dobijen.empty());
    EXPECT_TRUE(dobijen == procitaj(fiksni)) << "written: " << Path("traka.dxf");
}

// The same input made twice shares its stored copy; a changed one gets its own.
TEST_F(MaterijalizatorTemeljneTrakeTest, EqualInputSharesItsStoredCopy)
{
    CWizardTemeljnaTraka w = Traka();
    CId prvi, drugi, treci;
    ASSERT_TRUE(Napravi(w, &prvi));
    ASSERT_TRUE(Napravi(w, &drugi));
    EXPECT_EQ(prvi, drugi);
    w.m_dDuzina = 4.0;
    ASSERT_TRUE(Napravi(w, &treci));
    EXPECT_NE(prvi, treci);
    // The second creation added its entities to the same positions.
    const std::vector<SPozicija> p = Pozicije(prvi);
    ASSERT_EQ(2u, p.size());
    EXPECT_EQ(3u, p[0].sipke.size());
}

// A series still without its mark is an internal fault: a line on the command line and nothing
// made, no position below 1.
TEST_F(MaterijalizatorTemeljneTrakeTest, ASeriesWithoutItsMarkMakesNothing)
{
    CWizardTemeljnaTraka w = Traka();
    w.m_serijaPoprecna1.m_nRedniBroj = -1;
    host::ClearCommandLineOutput();
    EXPECT_FALSE(Napravi(w));
    EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"transverse set 1 has no bar mark"));
    EXPECT_TRUE(EntitetiModela(m_db).empty());
    CBaseManager mgr;
    TOtvoreno<const COplata> o(mgr, gIdOplataTemeljnaTraka);
    std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(0));
    EXPECT_EQ(0, lista->BrojElemenata());
}

// A chosen formwork that is no formwork stops the creation as an internal fault.
TEST_F(MaterijalizatorTemeljneTrakeTest, AChosenFormworkThatIsNoneIsAnAssertion)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CWizardTemeljnaTraka w = Traka();
    {
        CBaseManager mgr;
        CDokument::exists(mgr, gIdOplataTemeljnaTraka);
    }
    EXPECT_EXIT(Napravi(w), ::testing::ExitedWithCode(kAssertExitCode), "ASSERT\\(pOplata\\)");
    EXPECT_EXIT(Napravi(w), ::testing::ExitedWithCode(kAssertExitCode), "KomandaTemeljnaTrakaWizard");
}
} // namespace MaterijalizatorTemeljneTrakeTests
