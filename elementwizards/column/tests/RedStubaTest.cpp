// One row of the column table: its frame, the level texts, the level's formwork, the fitted
// section sketch with its dimensions, and the bars of its cells, then written to the drawing.
#include "elementwizards/column/EtazniStub.h"
#include "elementwizards/column/StubMaterijalizator.h"
#include "elementwizards/column/StubPP.h"
#include "elementwizards/framework/CrtezModela.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "elementwizards/framework/tests/OplateUCrtezu.h"
#include "host/AcDbCircle.h"
#include "host/AcDbDimension.h"
#include "host/AcDbLine.h"
#include "host/AcDbText.h"
#include "testkit/DrawingTestClasses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

namespace RedStubaTests
{
namespace
{
class RedStubaTest : public CCrtezSaLokalnimFolderomTest
{
protected:
    void SetUp() override
    {
        CCrtezSaLokalnimFolderomTest::SetUp();
        PostaviRazmeruCrteza(50, kM);
        PostaviOplate({});
        ASSERT_TRUE(m_wizard.NadjiIliNapraviOplatu(L"S1", 1));
        m_m = std::make_unique<CStubMaterijalizator>(&m_wizard);
        m_m->m_dFaktor = 50 / kM;
        m_m->m_dRazmera = 50;
        m_m->m_dMetaraPoJedinici = kM;
        m_m->m_dT = 0.0025 * 50 / kM;
        m_etaza.PostaviIzPropisa();
        Presek(0, 0.5, 0.4);
    }
    void TearDown() override
    {
        m_m.reset();
        CCrtezSaLokalnimFolderomTest::TearDown();
    }
    void Presek(int tip, double hc, double bc)
    {
        m_etaza.m_pPresek.reset(gfnNapraviStubPP(tip));
        m_etaza.m_pPresek->m_dHc = hc;
        m_etaza.m_pPresek->m_dBc = bc;
        m_etaza.m_pPresek->m_bSArmatura = false;
    }
    static constexpr double kM = 0.01;
    CWizardStub m_wizard;
    CEtazniStub m_etaza;
    std::unique_ptr<CStubMaterijalizator> m_m;
};

// The frame (4 sides, 3 separators), the sketch outline and its dimensions by the section's
// kind, the level texts (four in a wall, one in the foundation row).
TEST_F(RedStubaTest, RowsOfEveryKindRecordTheirFrameTextsAndSketch)
{
    const struct
    {
        int tip;
        bool uZidu, temelj;
        size_t linija, kota, tekstova;
        bool krug;
    } slucajevi[] = {
        {0, false, false, 7 + 4, 2, 3, false}, {1, true, false, 7 + 4, 2, 4, false},
        {5, false, false, 7 + 6, 6, 3, false}, {7, false, false, 7, 1, 3, true},
        {3, false, true, 7 + 4, 2, 1, false},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.tip << " " << c.uZidu << " " << c.temelj);
        Presek(c.tip, 0.5, c.tip == 7 ? 8 : 0.25);
        m_etaza.m_bUZidu = c.uZidu;
        STabelaStuba t;
        if (c.temelj)
            m_m->MaterijalizujEtazuUTemelju(-0.25, 0, m_etaza, CTacka(10, 20, 0), CId(), 1, t);
        else
            m_m->MaterijalizujEtazu(0, 3, m_etaza, CTacka(10, 20, 0), CId(), 1, t);
        EXPECT_EQ(c.linija, t.linije.size());
        ASSERT_EQ(1u, t.skice.size());
        EXPECT_EQ(c.kota, t.skice[0].kote.size());
        EXPECT_EQ(c.krug, t.skice[0].krug);
        ASSERT_EQ(c.tekstova, t.tekstovi.size());
        // Bars of both cells: the main bars' and the stirrups' labels.
        EXPECT_GE(t.oznake.size(), 2u);
        const double W = 0.17 * m_m->m_dFaktor, H = 0.04 * m_m->m_dFaktor, T = m_m->m_dT;
        EXPECT_NEAR(10 + 0.085 * W, t.tekstovi[0].tacka.GetX(), 1e-9);
        if (c.temelj)
        {
            EXPECT_EQ(CString(L"u temelju"), t.tekstovi[0].tekst);
            EXPECT_NEAR(20 - 0.5 * H + 0.5 * T, t.tekstovi[0].tacka.GetY(), 1e-9);
            continue;
        }
        EXPECT_EQ(CString(L"od 0.00"), t.tekstovi[0].tekst);
        EXPECT_EQ(CString(L"do 3.00"), t.tekstovi[1].tekst);
        EXPECT_EQ(CString(L"h= 3.00"), t.tekstovi[2].tekst);
        const double ym = 20 - 0.5 * H;
        EXPECT_NEAR(ym + 2.3 * T, t.tekstovi[0].tacka.GetY(), 1e-9);
        EXPECT_NEAR(ym + 0.5 * T, t.tekstovi[1].tacka.GetY(), 1e-9);
        EXPECT_NEAR(ym - 1.3 * T, t.tekstovi[2].tacka.GetY(), 1e-9);
        if (c.uZidu)
        {
            EXPECT_EQ(CString(L"(u zidu)"), t.tekstovi[3].tekst);
            EXPECT_NEAR(ym - 3.1 * T, t.tekstovi[3].tacka.GetY(), 1e-9);
        }
    }
}

// By levels a row makes its level's formwork current first: the foundation row under a first
// level of 0 with a footing of 0.25 uses "Nivo (-0.25)"; by columns no formwork is made.
TEST_F(RedStubaTest, ByLevelsEachRowUsesTheFormworkOfItsLevel)
{
    for (const int grupisanje : {0, 1})
    {
        SCOPED_TRACE(grupisanje);
        PostaviOplate({});
        m_wizard.m_idOplata = CId();
        ASSERT_TRUE(m_wizard.NadjiIliNapraviOplatu(L"S1", 1));
        m_wizard.m_podesavanja.m_nGrupisanjeOplata = grupisanje;
        STabelaStuba t;
        m_m->MaterijalizujEtazuUTemelju(0 - m_etaza.m_dHt, 0, m_etaza, CTacka(0, 0, 0), CId(), 1, t);
        std::vector<std::wstring> nazivi;
        for (const SOplataUCrtezu& o : OplateCrteza())
            nazivi.push_back(o.naziv);
        const std::vector<std::wstring> ocekivano =
            grupisanje ? std::vector<std::wstring>{L"S1", L"Nivo (-0.25)"} : std::vector<std::wstring>{L"S1"};
        EXPECT_EQ(ocekivano, nazivi);
        EXPECT_FALSE(t.plan.Prazan());
    }
}

// The sketch scale: a wide section is held by the cell's width, a tall one by its height; an L
// section by its leg in both directions, a circle by its diameter; the dimension lines D units
// off the edges.
TEST_F(RedStubaTest, TheSketchFitsItsCell)
{
    const double W = 0.17 * m_m->m_dFaktor, H = 0.04 * m_m->m_dFaktor, T = m_m->m_dT;
    const double off = m_wizard.m_podesavanja.m_dRastojanjeKote * kM,
                 D = m_wizard.m_podesavanja.m_dRastojanjeKote;
    const double ah = 0.8 * H - 1.5 * T, aw = 0.18 * W - 1.5 * T;
    const struct
    {
        int tip;
        double hc, bc, s;
    } slucajevi[] = {
        {0, 2.0, 0.2, aw / (off + 2.0)},
        {0, 0.2, 2.0, ah / (off + 2.0)},
        {5, 0.6, 0.2, std::min(0.16 * W - 1.5 * T, 0.7 * H - 1.5 * T) / (off + 0.6)},
        {7, 0.6, 8, std::min(aw, 0.8 * H - 0.5 * T) / (off + 0.6)},
    };
    ASSERT_LT(aw / (off + 2.0), ah / (off + 0.2));
    ASSERT_LT(ah / (off + 2.0), aw / (off + 0.2));
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.tip << " " << c.hc << " " << c.bc);
        Presek(c.tip, c.hc, c.bc);
        STabelaStuba t;
        CTacka centar;
        double s = 0;
        if (c.tip == 0)
            m_m->SmestiPravougaoniPresek(CTacka2d(0, 0), m_etaza, centar, s, t);
        else if (c.tip == 5)
            m_m->SmestiLPresek(CTacka2d(0, 0), m_etaza, centar, s, t);
        else
            m_m->SmestiKruzniPresek(CTacka2d(0, 0), m_etaza, centar, s, t);
        EXPECT_NEAR(c.s, s, 1e-12);
        ASSERT_EQ(1u, t.skice.size());
        if (c.tip == 7)
        {
            // The circle's radius; its one dimension is vertical across the diameter.
            EXPECT_NEAR(c.hc / 2 * s, t.skice[0].r, 1e-12);
            ASSERT_EQ(1u, t.skice[0].kote.size());
            EXPECT_FALSE(t.skice[0].kote[0].horizontalna);
            EXPECT_NEAR(c.hc * s, t.skice[0].kote[0].p2.GetY() - t.skice[0].kote[0].p1.GetY(), 1e-9);
            continue;
        }
        const SKotaStuba& k = t.skice[0].kote[0];
        EXPECT_TRUE(k.horizontalna);
        EXPECT_NEAR(c.hc * s, k.p2.GetX() - k.p1.GetX(), 1e-9);
        EXPECT_NEAR(k.p1.GetY() - D, k.linija.GetY(), 1e-9);
        // The text in the drawing's unit (centimetres).
        CString tekst;
        tekst.Format(L"%.2f", c.hc * 100);
        EXPECT_EQ(tekst, k.tekst);
    }
}

// Written: lines, a circle of thickness r/2, dimensions of the sketch's style found by its exact
// name (another letter case, an erased style or none: the host's default), texts centred.
TEST_F(RedStubaTest, ARowWrittenToTheDrawing)
{
    AcDbObjectId stilKota, obrisan;
    {
        AcDbDimStyleTable* stilovi = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getDimStyleTable(stilovi, AcDb::kForWrite));
        for (auto [ime, id] : {std::pair{L"Kota", &stilKota}, std::pair{L"Obrisan", &obrisan}})
        {
            auto* r = new AcDbDimStyleTableRecord;
            r->setName(ime);
            ASSERT_EQ(Acad::eOk, stilovi->add(*id, r));
            r->close();
        }
        stilovi->close();
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(o, obrisan, AcDb::kForWrite));
        o->erase();
        o->close();
    }
    for (const auto& [stil, id] : {std::pair{L"Kota", stilKota}, std::pair{L"KOTA", AcDbObjectId()},
                                   std::pair{L"Obrisan", AcDbObjectId()}, std::pair{L"Nema", AcDbObjectId()}})
    {
        CKotiranjePreseka k;
        EXPECT_TRUE(k.Otvori(stil));
        EXPECT_EQ(id, k.Stil());
    }

    Presek(7, 0.5, 8);
    m_wizard.m_podesavanja.m_strStilKoteSheme = L"Kota";
    STabelaStuba t;
    m_m->MaterijalizujEtazu(0, 3, m_etaza, CTacka(0, 0, 0), CId(), 1, t);
    ASSERT_EQ(1u, t.skice.size());
    const double r = t.skice[0].r;
    CBaseManager mgr(nullptr, etlLevel3);
    ASSERT_TRUE(UpisiTabeluStubova(mgr, t));
    mgr.commit(true);
    int linija = 0, krugova = 0, kota = 0, centriranih = 0;
    ZaSvakiEntitetModela(m_db,
                         [&](AcDbEntity* e)
                         {
                             if (AcDbLine::cast(e)) ++linija;
                             if (auto* k = AcDbCircle::cast(e))
                             {
                                 ++krugova;
                                 EXPECT_NEAR(r / 2, k->thickness(), 1e-12);
                                 EXPECT_NEAR(r, k->radius(), 1e-12);
                             }
                             if (auto* d = AcDbRotatedDimension::cast(e))
                             {
                                 ++kota;
                                 EXPECT_EQ(stilKota, d->dimensionStyle());
                                 EXPECT_EQ(std::wstring(L"50.00"), d->dimensionText());
                             }
                             if (auto* x = AcDbText::cast(e); x && x->horizontalMode() == AcDb::kTextCenter)
                                 ++centriranih;
                         });
    EXPECT_EQ(7, linija);
    EXPECT_EQ(1, krugova);
    EXPECT_EQ(1, kota);
    EXPECT_EQ(3, centriranih);
}
} // namespace
} // namespace RedStubaTests

namespace RedStubaTests
{
namespace
{
// The groups of each entity of a DXF file's ENTITIES section, by its kind.
std::vector<std::pair<std::string, std::map<int, std::string>>> EntitetiDxf(const std::string& tekst)
{
    std::vector<std::pair<std::string, std::map<int, std::string>>> out;
    std::istringstream in(tekst);
    std::string kod, vrednost;
    bool entiteti = false;
    auto trim = [](std::string s)
    {
        s.erase(0, s.find_first_not_of(" \r\t"));
        s.erase(s.find_last_not_of(" \r\t") + 1);
        return s;
    };
    while (std::getline(in, kod) && std::getline(in, vrednost))
    {
        const int k = std::stoi(trim(kod));
        vrednost = trim(vrednost);
        if (k == 2 && vrednost == "ENTITIES") entiteti = true;
        if (!entiteti) continue;
        if (k == 0)
        {
            if (vrednost == "ENDSEC") break;
            out.push_back({vrednost, {}});
        }
        else if (!out.empty())
            out.back().second.emplace(k, vrednost);
    }
    return out;
}

// A saved circular row: the circle with its thickness, the rotated dimension, the centred texts;
// an independent reader takes the file when it is installed.
TEST_F(RedStubaTest, ASavedRowReadsBackAsDxf)
{
    Presek(7, 0.5, 8);
    STabelaStuba t;
    m_m->MaterijalizujEtazu(0, 3, m_etaza, CTacka(0, 0, 0), CId(), 1, t);
    const double r = t.skice.at(0).r;
    {
        CBaseManager mgr(nullptr, etlLevel3);
        ASSERT_TRUE(UpisiTabeluStubova(mgr, t));
        mgr.commit(true);
    }
    std::wstring zasto;
    ASSERT_EQ(Acad::eOk, m_db.dxfOut(WidePath("red.dxf"), &zasto));
    int krugova = 0, kota = 0, tekstova = 0;
    for (const auto& [vrsta, grupe] : EntitetiDxf(ReadFile(Path("red.dxf"))))
    {
        if (vrsta == "CIRCLE")
        {
            ++krugova;
            ASSERT_TRUE(grupe.count(39));
            EXPECT_NEAR(r / 2, std::stod(grupe.at(39)), 1e-6);
        }
        if (vrsta == "DIMENSION")
        {
            ++kota;
            ASSERT_TRUE(grupe.count(70));
            EXPECT_EQ(0, std::stoi(grupe.at(70)) & 7);
            ASSERT_TRUE(grupe.count(50));
            EXPECT_NEAR(90, std::stod(grupe.at(50)), 1e-9);
        }
        if (vrsta == "TEXT" && grupe.count(72) && grupe.at(72) == "1")
        {
            ++tekstova;
            EXPECT_TRUE(grupe.count(11));
            EXPECT_TRUE(grupe.count(73));
        }
    }
    EXPECT_EQ(1, krugova);
    EXPECT_EQ(1, kota);
    EXPECT_EQ(3, tekstova);
    std::string greske;
    if (!AuditWithIndependentReader(Path("red.dxf"), greske))
        GTEST_SKIP() << "python3 with ezdxf is not installed";
    EXPECT_EQ("", greske);
}
} // namespace
} // namespace RedStubaTests
