// The strip footing command run as a script: the chooser, the four pages, the point; what it
// creates, what Cancel leaves, the edit of a created footing, the lengths measured from the first
// page, and the placement jig.
#include "elementwizards/footing/MaterijalizatorTemeljneTrake.h"
#include "elementwizards/footing/WizardTemeljnaTraka.h"
#include "elementwizards/footing/ui/DlgTemeljnaTrakaOplata.h"
#include "elementwizards/footing/ui/JigTemeljnaTraka.h"
#include "elementwizards/footing/ui/KomandeTemelja.h"
#include "elementwizards/footing/ui/tests/SkriptaTemelja.h"
#include "host/AcEdJig.h"
#include "settings/EntityDrawSettings.h"
#include "testkit/DrawingTestClasses.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

namespace KomandaTemeljneTrakeTests
{
namespace
{
constexpr double u = 0.01;

namespace uit = ui::test;

class KomandaTemeljneTrakeTest : public CSkriptaTemeljaTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CSkriptaTemeljaTest::SetUp());
        m_w.SetFabrickeVrednosti();
        gIdOplataTemeljnaTraka = CId();
    }
    void TearDown() override
    {
        gIdOplataTemeljnaTraka = CId();
        CSkriptaTemeljaTest::TearDown();
    }
    // The record of model space without the entities that carry the bars' marks as text.
    std::vector<std::string> BezOznaka()
    {
        std::vector<std::string> r;
        std::istringstream ulaz(Zapis());
        for (std::string red; std::getline(ulaz, red);)
            if (red.rfind("CKota", 0) != 0 && red.rfind("CKonstSerija", 0) != 0) r.push_back(red);
        return r;
    }
    CWizardTemeljnaTraka m_w;
};

std::string Procitaj(const std::filesystem::path& fajl)
{
    std::ifstream ulaz(fajl, std::ios::binary);
    std::stringstream tekst;
    tekst << ulaz.rdbuf();
    return tekst.str();
}

// The chooser and the four pages forward.
const std::initializer_list<const wchar_t*> kStrane = {
    L"dialog 26005", L"item 26119 1", L"ok",          L"dialog 26014", L"click 26000", L"dialog 26015",
    L"click 26000",  L"dialog 26016", L"click 26000", L"dialog 26017", L"click 26000"};

std::vector<const wchar_t*> Linije(std::initializer_list<const wchar_t*> pre,
                                   std::initializer_list<const wchar_t*> posle)
{
    std::vector<const wchar_t*> r(pre);
    r.insert(r.end(), posle.begin(), posle.end());
    return r;
}
} // namespace

// Cancel on any page or at the point creates nothing; a whole run creates the footing of the
// display page's paint (the drawing as recorded and as kept); an identical run shares its stored
// input.
TEST_F(KomandaTemeljneTrakeTest, ARunCreatesTheFootingAndCancelNothing)
{
    const std::vector<std::vector<const wchar_t*>> prekinuti = {
        {L"dialog 26005", L"item 26119 1", L"ok", L"dialog 26014", L"click 2"},
        {L"dialog 26005", L"item 26119 1", L"ok", L"dialog 26014", L"click 26000", L"dialog 26015",
         L"click 2"},
        {L"dialog 26005", L"item 26119 1", L"ok", L"dialog 26014", L"click 26000", L"dialog 26015",
         L"click 26000", L"dialog 26016", L"click 2"},
        {L"dialog 26005", L"item 26119 1", L"ok", L"dialog 26014", L"click 26000", L"dialog 26015",
         L"click 26000", L"dialog 26016", L"click 26000", L"dialog 26017", L"click 2"},
        Linije(kStrane, {L"esc"}),
    };
    for (const auto& linije : prekinuti)
    {
        SCOPED_TRACE(linije.size());
        NElem(linije);
        EXPECT_TRUE(Entiteti().empty());
        EXPECT_EQ(0, BrojWizarda());
    }

    NElem(Linije(kStrane, {L"pt 1000,2000"}));
    uzorak::Proveri("elementwizards/footing/ui/tests/uzorci/TemeljnaTraka.txt", Zapis());
    const std::filesystem::path dxf = std::filesystem::path(m_lokalniFolder.Path()) / "temeljna-traka.dxf";
    ASSERT_EQ(Acad::eOk, m_db.dxfOut(CString(dxf.string().c_str())));
    const std::filesystem::path kept = std::filesystem::path(STV_SOURCE_DIR) /
                                       "elementwizards/footing/ui/tests/uzorci/strip-footing-wizard.dxf";
    // Written instead when the records are (never in CI), for a person to read.
    if (const char* snimi = std::getenv("STV_SNIMI_UZORKE"); snimi && std::string(snimi) == "1")
        std::filesystem::copy_file(dxf, kept, std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(Procitaj(dxf) == Procitaj(kept)) << "written: " << dxf;
    std::string greske;
    if (AuditWithIndependentReader(dxf.string(), greske))
    {
        EXPECT_EQ("", greske);
    }
    const std::vector<std::wstring> prvi = Entiteti();
    const auto broj = [](const std::vector<std::wstring>& v, const wchar_t* ime)
    { return std::count(v.begin(), v.end(), std::wstring(ime)); };
    EXPECT_EQ(4, broj(prvi, L"AcDbPolyline"));
    EXPECT_GE(broj(prvi, L"CKonstSerijaUpoprecnomPreseku"), 2);
    EXPECT_GE(broj(prvi, L"CReprezent"), 1);
    EXPECT_EQ(1, BrojWizarda());
    NElem(Linije(kStrane, {L"pt 3000,2000"}));
    EXPECT_EQ(2 * prvi.size(), Entiteti().size());
    EXPECT_EQ(1, BrojWizarda());
}

// "Nazad" from every page returns to the one before it.
TEST_F(KomandaTemeljneTrakeTest, NazadGoesBackAPage)
{
    NElem({L"dialog 26005", L"item 26119 1", L"ok", L"dialog 26014", L"click 26000", L"dialog 26015",
           L"click 26000", L"dialog 26016", L"click 26000", L"dialog 26017", L"click 26001", L"dialog 26016",
           L"click 26001", L"dialog 26015", L"click 26001", L"dialog 26014", L"click 2"});
    EXPECT_TRUE(Entiteti().empty());
}

// EElem on a created bar reopens the pages on its stored input and places a second footing;
// the first stays as it was and both share the stored input (a changed length included).
TEST_F(KomandaTemeljneTrakeTest, EditingAFootingMakesASecondOne)
{
    NElem({L"dialog 26005", L"item 26119 1", L"ok", L"dialog 26014", L"set 26127 \"400.00\"", L"focus 26010",
           L"click 26000", L"dialog 26015", L"click 26000", L"dialog 26016", L"click 26000", L"dialog 26017",
           L"click 26000", L"pt 0,0"});
    const std::string prvi = Zapis();
    ASSERT_EQ(1, BrojWizarda());
    NElem({L"pick @50,2", L"dialog 26014", L"click 26000", L"dialog 26015", L"click 26000", L"dialog 26016",
           L"click 26000", L"dialog 26017", L"click 26000", L"pt 0,1000"},
          true);
    const std::string oba = Zapis();
    ASSERT_GT(oba.size(), prvi.size());
    EXPECT_EQ(1, BrojWizarda());
    EXPECT_EQ(prvi, oba.substr(0, prvi.size()));
}

// A length measured from the first page: taken or ignored by the measuring's rules, a cancelled
// input changing nothing; the page opens again showing the stored value.
TEST_F(KomandaTemeljneTrakeTest, MeasuringFromTheFirstPage)
{
    using D = CDlgTemeljnaTrakaOplata;
    const struct
    {
        const char* ime;
        int mera;
        std::vector<const wchar_t*> odgovori;
        const wchar_t* prikaz;
    } slucajevi[] = {
        {"a above x + b", 0, {L"pt 0,0", L"pt 150,0"}, L"150.00"},
        {"a not above x + b: ignored", 0, {L"pt 0,0", L"pt 60,0"}, L"100.00"},
        {"L not above 2a: ignored", 3, {L"pt 0,0", L"pt 200,0"}, L"300.00"},
        {"L above 2a", 3, {L"pt 0,0", L"pt 201,0"}, L"201.00"},
        {"c", 1, {L"pt 10,10", L"pt 10,55"}, L"45.00"},
        {"d", 2, {L"pt 0,0", L"pt 0,25"}, L"25.00"},
        {"x reaching the far edge: ignored", 4, {L"pt 0,0", L"pt 80,0"}, L"40.00"},
        {"b short of the far edge", 5, {L"pt 0,0", L"pt 59,0"}, L"59.00"},
        {"a cancelled input", 0, {L"esc"}, L"100.00"},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        std::wstring prikaz;
        uit::Driver driver;
        driver.ExpectDialog(D::IDD,
                            [&](CDialog& d) { uit::Click(d.GetDlgItem(D::kIzmeri[c.mera])->m_hWnd); });
        driver.ExpectDialog(D::IDD,
                            [&](CDialog& d)
                            {
                                CString t;
                                d.GetDlgItem(D::kEditi[c.mera])->GetWindowText(t);
                                prikaz = t.GetString();
                                uit::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
                            });
        for (const wchar_t* odgovor : c.odgovori)
            host::Input().Push(odgovor);
        CMaterijalizatorTemeljneTrake stanje(nullptr);
        const int dubina = ui::ResourceModuleDepth();
        KomandaTemeljnaTrakaWizard(stanje, nullptr);
        EXPECT_EQ(dubina, ui::ResourceModuleDepth());
        EXPECT_EQ(0u, driver.Pending());
        EXPECT_EQ(std::wstring(c.prikaz), prikaz);
        EXPECT_TRUE(Entiteti().empty());
    }
}

// A rise measured in the drawing makes the same footing as the same rise typed: its slopes and
// series follow it.
TEST_F(KomandaTemeljneTrakeTest, AMeasuredRiseMakesTheFootingOfTheTypedOne)
{
    NElem(Linije(
        {L"dialog 26005", L"item 26119 1", L"ok", L"dialog 26014", L"click 2089", L"pt 0,0", L"pt 0,25"},
        {L"dialog 26014", L"click 26000", L"dialog 26015", L"click 26000", L"dialog 26016", L"click 26000",
         L"dialog 26017", L"click 26000", L"pt 0,0"}));
    const std::vector<std::string> izmerena = BezOznaka();
    ASSERT_FALSE(izmerena.empty());
    NElem({L"dialog 26005", L"item 26119 1", L"ok", L"dialog 26014", L"set 26012 \"25.00\"", L"focus 26010",
           L"click 26000", L"dialog 26015", L"click 26000", L"dialog 26016", L"click 26000", L"dialog 26017",
           L"click 26000", L"pt 0,0"});
    const std::vector<std::string> obe = BezOznaka();
    ASSERT_EQ(2 * izmerena.size(), obe.size());
    EXPECT_EQ(izmerena, std::vector<std::string>(obe.begin() + (long)izmerena.size(), obe.end()));
    EXPECT_EQ(1, BrojWizarda());
}

// A page that throws leaves the resource stack as it found it.
TEST_F(KomandaTemeljneTrakeTest, APageThatThrowsRestoresTheResourceStack)
{
    uit::Driver driver;
    driver.ExpectDialog(CDlgTemeljnaTrakaOplata::IDD, [](CDialog&) { throw std::runtime_error("strana"); });
    CMaterijalizatorTemeljneTrake stanje(nullptr);
    const int dubina = ui::ResourceModuleDepth();
    EXPECT_THROW(KomandaTemeljnaTrakaWizard(stanje, nullptr), std::runtime_error);
    EXPECT_EQ(dubina, ui::ResourceModuleDepth());
}

// Each pair of switches with the outlines the jig draws: the cross section's and the three of
// the side view, whatever the formwork switch says; the cross section from the point, the side
// view to its right.
TEST_F(KomandaTemeljneTrakeTest, ThePlacementJig)
{
    gEntDrawSett.getW().m_Dijalog.m_NormalnaLinija = 0x0000FF;
    struct SRed
    {
        bool poprecni, poduzni, oplata;
        // Segments: seven of the cross section, three of each side-view outline.
        size_t linija;
    };
    for (const SRed& r : {SRed{true, true, false, 16}, SRed{true, false, true, 7},
                          SRed{false, true, false, 9}, SRed{false, false, true, 0}})
    {
        SCOPED_TRACE(std::to_string(r.poprecni) + std::to_string(r.poduzni));
        m_w.m_bPrikaziPoprecniPresek = r.poprecni;
        m_w.m_bPrikaziPoduzniPresek = r.poduzni;
        m_w.m_bPrikaziOplatu = r.oplata;
        CJigTemeljnaTraka jig(&m_w);
        host::TakeJigDrawings();
        Answer({L"drag 10,10", L"drag 10,10", L"drag 20,10", L"pt 20,10"});
        CTacka t;
        ASSERT_TRUE(PokreniJig(jig, t));
        EXPECT_EQ(std::wstring(L"\nTacka: "), jig.dispPrompt());
        EXPECT_NEAR(20, t.GetX(), 1e-9);
        EXPECT_NEAR(10, t.GetY(), 1e-9);
        const auto crtezi = host::TakeJigDrawings();
        // The second drag to the same point changed nothing.
        ASSERT_EQ(2u, crtezi.size());
        ASSERT_EQ(r.linija, crtezi.back().size());
        std::set<int> boje;
        double xMin = 1e9, xMax = -1e9, yMin = 1e9;
        for (const auto& p : crtezi.back())
        {
            boje.insert(p.color);
            for (const AcGePoint3d& q : p.points)
            {
                xMin = std::min(xMin, q.x);
                xMax = std::max(xMax, q.x);
                yMin = std::min(yMin, q.y);
            }
        }
        if (!r.linija) continue;
        EXPECT_EQ(std::set<int>{1}, boje);
        EXPECT_NEAR(10, yMin, 1e-6);
        if (r.poprecni)
            EXPECT_NEAR(20, xMin, 1e-6);
        else
            EXPECT_GT(xMin, 20 + m_w.m_dSirina / u);
        if (r.poduzni)
            EXPECT_GT(xMax, 20 + (m_w.m_dSirina + m_w.m_dDuzina) / u);
        else
            EXPECT_NEAR(20 + m_w.m_dSirina / u, xMax, 1e-6);
    }
    CJigTemeljnaTraka jig(&m_w);
    Answer({L"cancel"});
    CTacka t;
    EXPECT_FALSE(PokreniJig(jig, t));
}
} // namespace KomandaTemeljneTrakeTests
