// The pad footing command run as a script: the chooser, the four pages, the point; what it
// creates, what Cancel leaves, the lengths measured from the first page and the placement jig.
#include "elementwizards/footing/ArmaturaTemeljneStope.h"
#include "elementwizards/footing/KontekstTemeljneStope.h"
#include "elementwizards/footing/MereTemeljneStope.h"
#include "elementwizards/footing/WizardTemeljnaStopa.h"
#include "elementwizards/footing/ui/DlgTemeljnaStopaOplata.h"
#include "elementwizards/footing/ui/JigTemeljnaStopa.h"
#include "elementwizards/footing/ui/KomandeTemelja.h"
#include "elementwizards/footing/ui/tests/SkriptaTemelja.h"
#include "elementwizards/framework/ui/DlgNoviWizard.h"
#include "elementwizards/framework/ui/KomandeWizarda.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Wizard.h"
#include "entitystore/Oplata.h"
#include "entitystore/creation/Otvoreno.h"
#include "host/AcDbPolyline.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/EdInput.h"
#include "settings/EntityDrawSettings.h"
#include "host/DbExtents.h"
#include "testkit/DokumentFixture.h"
#include "testkit/DrawingTestClasses.h"
#include "testkit/Uzorak.h"
#include "testkit/LokalniFolder.h"
#include "testkit/ScratchFolder.h"
#include "os/CodePage.h"
#include "ui/DialogTemplate.h"
#include "ui/Driver.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace KomandaTemeljneStopeTests
{
namespace
{
namespace uit = ui::test;

std::wstring Tekst(HWND w)
{
    std::wstring t((size_t)::SendMessageW(w, WM_GETTEXTLENGTH, 0, 0) + 1, L'\0');
    t.resize((size_t)::SendMessageW(w, WM_GETTEXT, t.size(), (LPARAM)t.data()));
    return t;
}

class KomandaTemeljneStopeTest : public CSkriptaTemeljaTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CSkriptaTemeljaTest::SetUp());
        gIdOplataTemeljnaStopa = CId();
    }
    void TearDown() override
    {
        gIdOplataTemeljnaStopa = CId();
        CSkriptaTemeljaTest::TearDown();
    }
};

// The chooser, each page forward, then the point.
const std::initializer_list<const wchar_t*> kCeo = {
    L"dialog 26005", L"item 26119 0", L"ok",          L"dialog 26000", L"click 26000", L"dialog 26001",
    L"click 26000",  L"dialog 26002", L"click 26000", L"dialog 26003", L"click 26000", L"pt 1000,2000"};
} // namespace

// A whole run creates the footing; an identical run shares its stored input; Cancel on a page
// or at the point creates nothing.
TEST_F(KomandaTemeljneStopeTest, ARunCreatesTheFootingAndCancelNothing)
{
    NElem({L"dialog 26005", L"item 26119 0", L"ok", L"dialog 26000", L"click 26000", L"dialog 26001",
           L"click 2"});
    EXPECT_TRUE(Entiteti().empty());
    NElem({L"dialog 26005", L"item 26119 0", L"ok", L"dialog 26000", L"click 26000", L"dialog 26001",
           L"click 26000", L"dialog 26002", L"click 26000", L"dialog 26003", L"click 26000", L"cancel"});
    EXPECT_TRUE(Entiteti().empty());
    EXPECT_EQ(0, BrojWizarda());

    NElem(kCeo);
    // The drawing as it was read when the record was made, and a reader of its own takes it.
    uzorak::Proveri("elementwizards/footing/ui/tests/uzorci/TemeljSamac.txt", Zapis());
    const std::string dxf = (std::filesystem::path(m_lokalniFolder.Path()) / "temelj-samac.dxf").string();
    ASSERT_EQ(Acad::eOk, m_db.dxfOut(CString(dxf.c_str())));
    std::string greske;
    if (AuditWithIndependentReader(dxf, greske))
    {
        EXPECT_EQ("", greske);
    }
    const std::vector<std::wstring> prvi = Entiteti();
    ASSERT_FALSE(prvi.empty());
    const auto broj = [](const std::vector<std::wstring>& v, const wchar_t* ime)
    { return std::count(v.begin(), v.end(), std::wstring(ime)); };
    EXPECT_GE(broj(prvi, L"AcDbPolyline"), 3);
    EXPECT_GE(broj(prvi, L"CKonstSerijaUosnovi"), 2);
    EXPECT_GE(broj(prvi, L"CKonstSerijaUpoprecnomPreseku"), 2);
    EXPECT_EQ(1, BrojWizarda());
    NElem(kCeo);
    EXPECT_EQ(2 * prvi.size(), Entiteti().size());
    EXPECT_EQ(1, BrojWizarda());
}

// "Nazad" from every page returns to the one before it.
TEST_F(KomandaTemeljneStopeTest, NazadGoesBackAPage)
{
    NElem({L"dialog 26005", L"item 26119 0", L"ok", L"dialog 26000", L"click 26000", L"dialog 26001",
           L"click 26000", L"dialog 26002", L"click 26000", L"dialog 26003", L"click 26001", L"dialog 26002",
           L"click 26001", L"dialog 26001", L"click 26001", L"dialog 26000", L"click 2"});
    EXPECT_TRUE(Entiteti().empty());
}

// A length measured from the first page goes through the page's rules and the page opens again.
TEST_F(KomandaTemeljneStopeTest, MeasuringFromTheFirstPage)
{
    NElem({L"dialog 26005", L"item 26119 0", L"ok", L"dialog 26000", L"click 2085", L"pt 0,0", L"pt 250,0",
           L"dialog 26000", L"click 26000", L"dialog 26001", L"click 26000", L"dialog 26002", L"click 26000",
           L"dialog 26003", L"click 26000", L"pt 0,0"});
    // The stored input of the footing made holds a = 2.5 and its segments 30/40/30.
    CBaseManager mgr;
    const CDokument* d = CDokument::getR(mgr);
    std::unique_ptr<AObjectIdArray> lista(d->ObjectArrayR(1));
    ASSERT_EQ(1, lista->BrojElemenata());
    TOtvoreno<const CWizard> wizard(mgr, lista->DajId(0));
    mgr.closeobj(d);
    ASSERT_TRUE(wizard);
    CWizardTemeljnaStopa w;
    ASSERT_TRUE(w.generic_copy(wizard->GetData()));
    EXPECT_NEAR(2.5, w.m_dA, 1e-9);
    EXPECT_NEAR(0.75, w.m_serija1.m_segmenti[0].m_dDuzina, 1e-9);
    EXPECT_NEAR(1.0, w.m_serija1.m_segmenti[1].m_dDuzina, 1e-9);
    EXPECT_NEAR(0.75, w.m_serija1.m_segmenti[2].m_dDuzina, 1e-9);
}

// The measured values: the measuring's own rules, then the page's.
TEST_F(KomandaTemeljneStopeTest, MeasuredValues)
{
    const struct
    {
        const char* ime;
        int indeks;
        double L;
        // a, c, as, xs after it.
        double a, c, as, xs;
        bool poruka;
    } slucajevi[] = {
        {"a beyond the column", emtsA, 2.5, 2.5, 0.4, 0.3, 1, false},
        {"a not beyond the column: ignored", emtsA, 1.15, 2, 0.4, 0.3, 1, false},
        {"c of two equal points: refused", emtsC, 0, 2, 0.4, 0.3, 1, false},
        {"c", emtsC, 0.6, 2, 0.6, 0.3, 1, false},
        {"as reaching the edge: refused", emtsAs, 2.0, 2, 0.4, 0.3, 1, false},
        {"xs with the column past the near edge: refused", emtsXs, 0.1, 2, 0.4, 0.3, 1, false},
        {"xs with the column at the far edge: refused", emtsXs, 1.85, 2, 0.4, 0.3, 1, false},
        {"xs inside", emtsXs, 0.5, 2, 0.4, 0.3, 0.5, false},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        CWizardTemeljnaStopa w = GetDefaultWizardTemeljnaStopa();
        w.m_dUgaoX = 7;
        Output();
        PrimeniIzmerenuDuzinu(w, c.indeks, c.L);
        EXPECT_NEAR(c.a, w.m_dA, 1e-9);
        EXPECT_NEAR(c.c, w.m_dC, 1e-9);
        EXPECT_NEAR(c.as, w.m_dAs, 1e-9);
        EXPECT_NEAR(c.xs, w.m_dXs, 1e-9);
        const bool promena = c.a != 2 || c.c != 0.4 || c.as != 0.3 || c.xs != 1;
        // The angles follow every value taken.
        EXPECT_EQ(promena, w.m_dUgaoX != 7);
    }
    // A side that leaves the bars no room between the covers.
    CWizardTemeljnaStopa w = GetDefaultWizardTemeljnaStopa();
    w.m_dAs = 0.02;
    w.m_dXs = 0.02;
    Output();
    PrimeniIzmerenuDuzinu(w, emtsA, 0.06);
    EXPECT_EQ(2.0, w.m_dA);
    EXPECT_EQ(L"Greska. Ne moze da se izracuna linija serije.\n", Output());
}

// The jig: its prompt, no change for the same point, the plan rectangle and the sections that
// are on in the colour nearest the dialogs' line colour, and nothing for a cancel.
TEST_F(KomandaTemeljneStopeTest, ThePlacementJig)
{
    CWizardTemeljnaStopa w = GetDefaultWizardTemeljnaStopa();
    gEntDrawSett.getW().m_Dijalog.m_NormalnaLinija = 0x0000FF;
    for (const int preseka : {2, 0})
    {
        SCOPED_TRACE(preseka);
        w.m_bHorizontalniPresek = w.m_bVertikalniPresek = preseka > 0;
        w.m_bPrikaziOplatu = true;
        CJigTemeljnaStopa jig(&w);
        host::TakeJigDrawings();
        Answer({L"drag 10,10", L"drag 10,10", L"drag 20,10", L"pt 20,10"});
        CTacka t;
        ASSERT_TRUE(PokreniJig(jig, t));
        EXPECT_EQ(std::wstring(L"\nTacka: "), jig.dispPrompt());
        EXPECT_NEAR(20, t.GetX(), 1e-9);
        const auto crtezi = host::TakeJigDrawings();
        // The second drag to the same point changed nothing.
        ASSERT_EQ(2u, crtezi.size());
        std::set<int> boje;
        double xMin = 1e9, yMax = -1e9;
        for (const auto& p : crtezi.back())
        {
            boje.insert(p.color);
            for (const AcGePoint3d& q : p.points)
            {
                xMin = std::min(xMin, q.x);
                yMax = std::max(yMax, q.y);
            }
        }
        EXPECT_EQ(std::set<int>{1}, boje);
        // The plan from (20, 10); the sections above and left of it.
        if (preseka)
        {
            EXPECT_GT(yMax, 10 + w.m_dB / 0.01 + 1);
            EXPECT_LT(xMin, 20 - 1);
        }
        else
        {
            EXPECT_NEAR(10 + w.m_dB / 0.01, yMax, 1e-6);
            EXPECT_NEAR(20, xMin, 1e-6);
        }
    }
    CJigTemeljnaStopa jig(&w);
    Answer({L"cancel"});
    CTacka t;
    EXPECT_FALSE(PokreniJig(jig, t));
}

// EElem on a series of a footing reopens the pages on its stored input and places a second
// footing; the first stays as it was and both share the stored input.
TEST_F(KomandaTemeljneStopeTest, EditingAFootingMakesASecondOne)
{
    NElem(kCeo);
    const std::string prvi = Zapis();
    // On the line of the series along X, at 27 % of b.
    NElem({L"pick @1100,2054", L"dialog 26000", L"click 26000", L"dialog 26001", L"click 26000",
           L"dialog 26002", L"click 26000", L"dialog 26003", L"click 26000", L"pt 3000,2000"},
          true);
    const std::string oba = Zapis();
    ASSERT_GT(oba.size(), prvi.size());
    EXPECT_EQ(1, BrojWizarda());
    // The first footing's entities come first, unchanged.
    EXPECT_EQ(prvi, oba.substr(0, prvi.size()));
}

// The pages open on the stored input, not on the named sets' working copy.
TEST_F(KomandaTemeljneStopeTest, ThePagesOpenOnTheStoredInput)
{
    CWizardTemeljnaStopa sacuvan = GetDefaultWizardTemeljnaStopa();
    sacuvan.m_dA = 2.7;
    sacuvan.m_dXs = 1.35;
    std::wstring a;
    uit::Driver driver;
    driver.ExpectDialog(CDlgTemeljnaStopaOplata::IDD,
                        [&](CDialog& d)
                        {
                            a = Tekst(d.GetDlgItem(CDlgTemeljnaStopaOplata::kA)->m_hWnd);
                            uit::Click(::GetDlgItem(d.m_hWnd, IDCANCEL));
                        });
    SKontekstTemeljneStope kontekst;
    const int dubina = ui::ResourceModuleDepth();
    KomandaTemeljnaStopaWizard(kontekst, &sacuvan);
    EXPECT_EQ(dubina, ui::ResourceModuleDepth());
    EXPECT_EQ(0u, driver.Pending());
    EXPECT_EQ(L"270.00", a);
    EXPECT_TRUE(Entiteti().empty());
}

// A page that throws leaves the resource stack as it found it.
TEST_F(KomandaTemeljneStopeTest, APageThatThrowsRestoresTheResourceStack)
{
    uit::Driver driver;
    driver.ExpectDialog(CDlgTemeljnaStopaOplata::IDD, [](CDialog&) { throw std::runtime_error("strana"); });
    SKontekstTemeljneStope kontekst;
    const int dubina = ui::ResourceModuleDepth();
    EXPECT_THROW(KomandaTemeljnaStopaWizard(kontekst, nullptr), std::runtime_error);
    EXPECT_EQ(dubina, ui::ResourceModuleDepth());
}
} // namespace KomandaTemeljneStopeTests
