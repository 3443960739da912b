// The summary recapitulation: its file lists in the registry, which drawings can be read and
// how they are opened and released, and the messages over the chosen drawings.
#include "report/ui/ZbirnaRekapitulacija.h"
#include "report/ui/tests/ProzorIzvestajaFixture.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Oplata.h"
#include "entitystore/Propis.h"
#include "host/DbDatabase.h"
#include "host/DocManager.h"
#include "host/DrawingFileName.h"
#include "testkit/ScratchFolder.h"
#include "testkit/TempFolderTest.h"
#include "uicontrols/StavrixMessageBox.h"
#include "uicontrols/grid/GridCellCombo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ZbirnaRekapitulacijaTests
{
namespace
{
std::wstring Spisak(const CStringArray& a)
{
    std::wstring s;
    for (int i = 0; i < a.GetSize(); ++i)
        s += std::wstring(i ? L" " : L"") + (const wchar_t*)a[i];
    return s;
}

class SpisakTest : public CTempFolderTest
{
protected:
    // A store of its own folder holding the lists' sections with these counts and entries.
    void Skladiste(const std::string& folder, int prethodnih, int upisanih, int skorasnjih,
                   const std::vector<std::string>& skorasnji)
    {
        std::string tekst = "; Stavrix7 registry store\n\n[SOFTWARE]\n\n[SOFTWARE\\Torvanex]\n\n"
                            "[SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)]\n\n"
                            "[SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)\\ZbirnaRekapitulacija]\n\n";
        const std::string kljuc = "[SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)\\ZbirnaRekapitulacija\\";
        auto odeljak = [&](const char* ime, int broj, const std::vector<std::string>& putanje)
        {
            char count[32];
            std::snprintf(count, sizeof count, "\"Count\"=dword:%08x\n", (unsigned)broj);
            tekst += kljuc + ime + "]\n" + count;
            for (size_t i = 0; i < putanje.size(); ++i)
            {
                char ime[32];
                std::snprintf(ime, sizeof ime, "\"File_%03d\"=\"", (int)i);
                tekst += ime + putanje[i] + "\"\n";
            }
            tekst += "\n";
        };
        std::vector<std::string> putanje;
        for (int i = 0; i < upisanih; ++i)
            putanje.push_back("/p/" + std::to_string(i) + ".dxf");
        odeljak("PrevList", prethodnih, putanje);
        odeljak("RecentList", skorasnjih, skorasnji);
        std::filesystem::create_directories(Path(folder));
        WriteFile(Path(folder + "/HKEY_CURRENT_USER.reg"), tekst);
        SetEnv("STV_REGISTRY_DIR", Path(folder));
    }
};

TEST_F(SpisakTest, CountsAreBoundedAndPathsListedOnce)
{
    struct
    {
        int broj;
        int procitano;
    } const slucajevi[] = {{5000, 1000}, {1001, 1000}, {1000, 1000}, {3, 3}, {0, 0}, {-1, 0}, {-5000, 0}};
    int n = 0;
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.broj);
        Skladiste("store" + std::to_string(n++), c.broj, 1001, 0, {});
        CPodaciZbirneRekapitulacije podaci;
        podaci.m_PrethodniSpisak.m_Fajlovi.Add(L"staro");
        podaci.Procitaj();
        ASSERT_EQ(c.procitano, podaci.m_PrethodniSpisak.m_Fajlovi.GetSize());
        if (c.procitano)
        {
            EXPECT_EQ(CString(L"/p/0.dxf"), podaci.m_PrethodniSpisak.m_Fajlovi[0]);
        }
    }
    // Paths listed twice (letter case ignored) once; the recent list cut to 10.
    Skladiste("recent", 0, 0, 14,
              {"/a", "/A", "/b", "/c", "/d", "/e", "/f", "/g", "/h", "/i", "/j", "/k", "/l", "/m"});
    CPodaciZbirneRekapitulacije podaci;
    podaci.Procitaj();
    EXPECT_EQ(L"/a /b /c /d /e /f /g /h /i /j", Spisak(podaci.m_SkorasnjiFajlovi.m_Fajlovi));
    // A damaged store reads as empty.
    std::filesystem::create_directories(Path("damaged"));
    WriteFile(Path("damaged/HKEY_CURRENT_USER.reg"), "[SOFTWARE\\Torvanex\n\"Count\"=dword:zz\n");
    SetEnv("STV_REGISTRY_DIR", Path("damaged"));
    podaci.Procitaj();
    EXPECT_EQ(0, podaci.m_PrethodniSpisak.m_Fajlovi.GetSize());
    EXPECT_EQ(0, podaci.m_SkorasnjiFajlovi.m_Fajlovi.GetSize());
}

TEST_F(SpisakTest, AcceptedFilesGoToTheFrontOfTheRecentList)
{
    CRecentFileSpisak skorasnji;
    for (const wchar_t* p : {L"B", L"X", L"Y", L"Z", L"1", L"2", L"3", L"4", L"5", L"6"})
        skorasnji.m_Fajlovi.Add(p);
    CStringArray izabrani;
    for (const wchar_t* p : {L"A", L"b", L"C"})
        izabrani.Add(p);
    skorasnji.DodajSpisak(izabrani);
    EXPECT_EQ(L"A C B X Y Z 1 2 3 4", Spisak(skorasnji.m_Fajlovi));
    CRecentFileSpisak prazan;
    prazan.Dodaj(L"A");
    prazan.Dodaj(L"a");
    EXPECT_EQ(L"A", Spisak(prazan.m_Fajlovi));
}

TEST_F(SpisakTest, WrittenListsReadBack)
{
    CPodaciZbirneRekapitulacije podaci;
    for (const wchar_t* p : {L"/x/a.dxf", L"/x/b c.dxf"})
        podaci.m_PrethodniSpisak.m_Fajlovi.Add(p);
    podaci.m_SkorasnjiFajlovi.m_Fajlovi.Add(L"/y/r.dxf");
    podaci.Upisi();
    CPodaciZbirneRekapitulacije procitani;
    procitani.Procitaj();
    EXPECT_EQ(L"/x/a.dxf /x/b c.dxf", Spisak(procitani.m_PrethodniSpisak.m_Fajlovi));
    EXPECT_EQ(L"/y/r.dxf", Spisak(procitani.m_SkorasnjiFajlovi.m_Fajlovi));
    // An empty list writes a count of 0.
    CPodaciZbirneRekapitulacije().Upisi();
    procitani.Procitaj();
    EXPECT_EQ(0, procitani.m_PrethodniSpisak.m_Fajlovi.GetSize());
}

// Keeps the product message boxes shown: caption, flags and text.
class CBeleznik : public host::ScriptDriver
{
public:
    bool TakesDialog(const CDialog& d) const override
    {
        if (const auto* box = dynamic_cast<const CStavrixMessageBoxA*>(&d))
            m_poruke.push_back(std::wstring((const wchar_t*)box->m_strNaslov) + L"|" +
                               std::to_wstring(box->m_nStil) + L"|" + (const wchar_t*)box->m_strPoruka);
        return host::ScriptDriver::TakesDialog(d);
    }
    mutable std::vector<std::wstring> m_poruke;
};

// Drawing A is the working drawing saved to a file; B another file; C a drawing without
// product data.
class CrteziTest : public ProzorIzvestajaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProzorIzvestajaFixture::SetUp());
        m_a = Putanja("a.dxf");
        m_b = Putanja("b.dxf");
        m_c = Putanja("c.dxf");
        ASSERT_EQ(Acad::eOk, m_db.dxfOut(m_b));
        ASSERT_EQ(Acad::eOk, AcDbDatabase().dxfOut(m_c));
        ASSERT_EQ(Acad::eOk, m_db.dxfOut(m_a));
        SetDrawingFileName(&m_db, m_a);
    }
    void TearDown() override
    {
        acDocManager->setDocumentsBeside({});
        ProzorIzvestajaFixture::TearDown();
    }
    CString Putanja(const char* ime) const { return CString((m_folder.Path() / ime).wstring().c_str()); }

    CScratchFolder m_folder;
    CString m_a, m_b, m_c;
};

TEST_F(CrteziTest, OpenDrawingsAreUsedAndOnlyDrawingsReadBesideAreReleased)
{
    AcDbDatabase pored;
    ASSERT_EQ(Acad::eOk, pored.dxfIn(m_c));
    CString veliko = m_b;
    veliko.MakeUpper();
    struct
    {
        CString putanja;
        bool citljiv;
        AcDbDatabase* baza; // null: a new database
    } const slucajevi[] = {
        {m_a, true, &m_db},   // the working drawing: the host holds its file
        {m_b, true, nullptr}, // read beside
        {m_c, true, &pored},  // open beside the working one
        {Putanja("nema.dxf"), false, nullptr},
        {veliko, false, nullptr}, // another name on this system
        {L"", false, nullptr},
    };
    acDocManager->setDocumentsBeside({&pored});
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(std::wstring((const wchar_t*)c.putanja));
        EXPECT_EQ(c.citljiv, DaLiSeCrtezMozeProcitati(c.putanja));
        AcDbDatabase* baza = OtvoriCrtez(c.putanja);
        if (!c.citljiv)
        {
            EXPECT_EQ(nullptr, baza);
            continue;
        }
        if (c.baza)
        {
            EXPECT_EQ(c.baza, baza);
        }
        ASSERT_TRUE(baza);
        OslobodiCrtez(baza); // a new one is deleted (the sanitizer's build sees a leak otherwise)
    }
    // The host holds the open files.
    EXPECT_EQ(Acad::eFileSharingViolation, AcDbDatabase(false, true).readDwgFile(m_a));
    EXPECT_EQ(Acad::eFileSharingViolation, AcDbDatabase(false, true).readDwgFile(m_c));
    OslobodiCrtez(nullptr);
}

TEST_F(CrteziTest, DifferentStandardsWarnAndTheReportStillOpens)
{
    auto propis = [](const wchar_t* ime, std::vector<const wchar_t*> celici)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        CPropis p = d->GetPropis();
        p.m_strNaziv = ime;
        p.m_celikItemArr.RemoveAll();
        for (const wchar_t* c : celici)
            p.m_celikItemArr.Add(CCelikItem(c, 500, 0, L""));
        d->SetPropis(p);
        mgr.closeobj(d);
    };
    struct
    {
        const wchar_t* ime;
        std::vector<const wchar_t*> celici;
        bool upozorenje;
    } const slucajevi[] = {
        {L"EC", {L"B", L"A"}, false}, // the same grades in another order
        {L"EC", {L"A", L"B"}, false},
        {L"SNiP", {L"A", L"B"}, true},     // another standard
        {L"EC", {L"A"}, true},             // fewer grades
        {L"EC", {L"A", L"B", L"C"}, true}, // more grades
        {L"EC", {L"A", L"C"}, true},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.celici.size());
        propis(c.ime, c.celici);
        ASSERT_EQ(Acad::eOk, m_db.dxfOut(m_b));
        propis(L"EC", {L"A", L"B"});
        CBeleznik beleznik;
        ui::SetDriver(&beleznik);
        CStringArray putanje;
        putanje.Add(m_a);
        putanje.Add(m_b);
        NapraviZbirnuRekapitulaciju(putanje);
        ui::SetDriver(&m_vozac);
        if (c.upozorenje)
        {
            ASSERT_EQ(1u, beleznik.m_poruke.size());
            EXPECT_EQ(L"Upozorenje|48|Propisi u izabranim fajlovima nisu kompatibilni.",
                      beleznik.m_poruke[0]);
        }
        else
            EXPECT_TRUE(beleznik.m_poruke.empty());
        CReportFrm* okvir = GetReportFrame();
        ASSERT_TRUE(okvir);
        EXPECT_EQ(2, okvir->GetSideDrawings().GetSize());
        okvir->DestroyWindow();
    }
}
TEST_F(CrteziTest, WithGroupsEveryExaminedDrawingIsListed)
{
    const CString d = Putanja("d.dxf");
    ASSERT_EQ(Acad::eOk, m_db.dxfOut(d));
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        d->SetImeTekGrupe(L"G");
        auto* o = static_cast<COplata*>(mgr.getobjW(d->GetTekucaOplata()));
        o->SetImeGrupe(L"G");
        mgr.closeobj(o);
        mgr.closeobj(d);
    }
    ASSERT_EQ(Acad::eOk, m_db.dxfOut(m_b));
    CStringArray putanje;
    putanje.Add(m_a); // the working drawing as it is open, with its group
    putanje.Add(d);   // saved before the group
    putanje.Add(m_b);
    putanje.Add(m_c); // no product data, so no standard: the examination stops with the warning
    putanje.Add(Putanja("nema.dxf"));
    ASSERT_EQ(Acad::eOk, AcDbDatabase().dxfOut(m_c));
    CBeleznik beleznik;
    ui::SetDriver(&beleznik);
    NapraviZbirnuRekapitulaciju(putanje);
    ui::SetDriver(&m_vozac);
    ASSERT_EQ(2u, beleznik.m_poruke.size());
    EXPECT_EQ(L"Upozorenje|48|Propisi u izabranim fajlovima nisu kompatibilni.", beleznik.m_poruke[0]);
    EXPECT_EQ(L"Obavestenje|64|$$Zbirna rekapitulacija ce se formirati od izabranih grupa oplata.\r\n\r\n" +
                  std::wstring((const wchar_t*)m_a) + L" : <G>\r\n" + (const wchar_t*)d +
                  L" : <sve oplate>\r\n" + (const wchar_t*)m_b + L" : <G>",
              beleznik.m_poruke[1]);
    ASSERT_TRUE(GetReportFrame());
    EXPECT_EQ(4, GetReportFrame()->GetSideDrawings().GetSize());
}

// Runs the check on the summary's dialog when it shows; the other dialogs are answered by the
// script.
class CVozacDijaloga : public host::ScriptDriver
{
public:
    void OnDialog(CDialog& dialog) override
    {
        auto* d = dynamic_cast<CDlgZbirnaRekapitulacija*>(&dialog);
        if (!d) return host::ScriptDriver::OnDialog(dialog);
        m_provera(*d);
    }
    std::function<void(CDlgZbirnaRekapitulacija&)> m_provera;
};

class DijalogTest : public CrteziTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CrteziTest::SetUp());
        static const char modul = 0;
        CDlgZbirnaRekapitulacija::RegistrujResurse((HINSTANCE)&modul);
        m_pre = gpPodaciZbirneRekapitulacije;
        gpPodaciZbirneRekapitulacije = &m_podaci;
        ui::SetDriver(&m_dijalog);
    }
    void TearDown() override
    {
        gpPodaciZbirneRekapitulacije = m_pre;
        ui::SetDriver(&m_vozac);
        CrteziTest::TearDown();
    }
    static std::wstring Redovi(CDlgZbirnaRekapitulacija& d)
    {
        std::wstring s;
        for (int r = 1; r < d.m_Tabela.GetRowCount(); ++r)
        {
            const bool citljiv = d.m_Tabela.GetItemImage(r, 1) == 1;
            EXPECT_EQ(citljiv ? RGB(0, 0, 0) : RGB(128, 128, 128), d.m_Tabela.GetItemFgColour(r, 2));
            EXPECT_EQ(citljiv ? 1u : 0u, d.m_Dostupnost[r - 1]);
            s += (const wchar_t*)d.m_Tabela.GetItemText(r, 0) + std::wstring(citljiv ? L"+" : L"-") +
                 std::filesystem::path((const wchar_t*)d.m_Tabela.GetItemText(r, 2)).filename().wstring() +
                 L" ";
        }
        return s + std::to_wstring(d.m_Tabela.GetSelectedRow());
    }
    static bool Omoguceno(CDlgZbirnaRekapitulacija& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled(); }

    CPodaciZbirneRekapitulacije m_podaci;
    CPodaciZbirneRekapitulacije* m_pre = nullptr;
    CVozacDijaloga m_dijalog;
};

TEST_F(DijalogTest, FilesAreAddedOnceRemovedAndAcceptedIntoBothLists)
{
    const CString nema = Putanja("nema.dxf");
    m_podaci.m_PrethodniSpisak.m_Fajlovi.Add(nema);
    for (const wchar_t* p : {L"/x/B.dxf", L"/x/old.dxf"})
        m_podaci.m_SkorasnjiFajlovi.m_Fajlovi.Add(p);
    m_dijalog.m_provera = [&](CDlgZbirnaRekapitulacija& d)
    {
        EXPECT_EQ(L"1-nema.dxf 1", Redovi(d));
        EXPECT_FALSE(Omoguceno(d, IDOK)); // no file can be read
        EXPECT_TRUE(Omoguceno(d, CDlgZbirnaRekapitulacija::kBrisi));
        // Two files of one folder in one choice, the second listed twice.
        host::Input().Push(L"file \"" + std::wstring((const wchar_t*)m_b) + L"\" \"" +
                           std::wstring((const wchar_t*)m_c) + L"\" \"" + std::wstring((const wchar_t*)m_c) +
                           L"\"");
        d.OnDodaj();
        EXPECT_EQ(L"1-nema.dxf 2+b.dxf 3+c.dxf 1", Redovi(d));
        EXPECT_TRUE(Omoguceno(d, IDOK));
        CString veliko = m_b;
        veliko.MakeUpper();
        CStringArray opet;
        opet.Add(veliko);
        EXPECT_FALSE(d.DodajPutanje(opet));
        // The recent files are offered in the name cells.
        EXPECT_TRUE(dynamic_cast<CGridCellCombo*>(d.m_Tabela.GetCell(2, 2)));
        d.m_Tabela.SelectRowEx(3, 2);
        d.OnBrisi(); // the last: the new last is selected
        EXPECT_EQ(L"1-nema.dxf 2+b.dxf 2", Redovi(d));
        d.m_Tabela.SelectRowEx(1, 2);
        d.OnBrisi(); // the same index stays selected
        EXPECT_EQ(L"1+b.dxf 1", Redovi(d));
        d.OnBrisi();
        EXPECT_EQ(1, d.m_Tabela.GetRowCount());
        EXPECT_FALSE(Omoguceno(d, CDlgZbirnaRekapitulacija::kBrisi));
        EXPECT_FALSE(Omoguceno(d, IDOK));
        d.OnBrisi(); // nothing to remove
        CStringArray izbor;
        for (const CString* p : {(const CString*)&m_a, &nema, (const CString*)&m_b})
            izbor.Add(*p);
        d.DodajPutanje(izbor);
        d.EndDialog(IDOK);
    };
    CStringArray putanje;
    ASSERT_TRUE(IzaberiCrteze(putanje));
    EXPECT_EQ(Spisak(putanje), Spisak(m_podaci.m_PrethodniSpisak.m_Fajlovi));
    ASSERT_EQ(3, putanje.GetSize());
    EXPECT_EQ(m_a, putanje[0]);
    EXPECT_EQ(Spisak(putanje) + L" /x/B.dxf /x/old.dxf", Spisak(m_podaci.m_SkorasnjiFajlovi.m_Fajlovi));

    // Cancel changes neither list.
    const std::wstring prethodni = Spisak(m_podaci.m_PrethodniSpisak.m_Fajlovi);
    m_dijalog.m_provera = [&](CDlgZbirnaRekapitulacija& d)
    {
        EXPECT_EQ(L"1+a.dxf 2-nema.dxf 3+b.dxf 1", Redovi(d));
        d.OnBrisi();
        d.EndDialog(IDCANCEL);
    };
    EXPECT_FALSE(IzaberiCrteze(putanje));
    EXPECT_EQ(0, putanje.GetSize());
    EXPECT_EQ(prethodni, Spisak(m_podaci.m_PrethodniSpisak.m_Fajlovi));
}

TEST_F(DijalogTest, AnEditToAnotherRowsPathIsRefused)
{
    for (const CString* p : {(const CString*)&m_a, (const CString*)&m_b})
        m_podaci.m_PrethodniSpisak.m_Fajlovi.Add(*p);
    m_dijalog.m_provera = [&](CDlgZbirnaRekapitulacija& d)
    {
        CString veliko = m_a;
        veliko.MakeUpper();
        struct
        {
            int red;
            CString tekst;
            bool prihvacen;
            const wchar_t* redovi;
        } const slucajevi[] = {
            {2, veliko, false, L"1+a.dxf 2+b.dxf"}, // another row's path, another case
            {0, m_c, false, L"1+a.dxf 2+b.dxf"},    // the header
            {3, m_c, false, L"1+a.dxf 2+b.dxf"},    // below the files
            {2, m_b, true, L"1+a.dxf 2+b.dxf"},     // its own path
            {2, Putanja("nema.dxf"), true, L"1+a.dxf 2-nema.dxf"},
            {2, m_c, true, L"1+a.dxf 2+c.dxf"},
        };
        for (const auto& c : slucajevi)
        {
            SCOPED_TRACE(std::wstring((const wchar_t*)c.tekst));
            EXPECT_EQ(c.prihvacen, d.GridEndEdit(CDlgZbirnaRekapitulacija::kTabela, c.red, 2, c.tekst));
            const std::wstring redovi = Redovi(d);
            EXPECT_EQ(c.redovi, redovi.substr(0, redovi.rfind(L' ')));
        }
        d.EndDialog(IDCANCEL);
    };
    CStringArray putanje;
    EXPECT_FALSE(IzaberiCrteze(putanje));
}
// The side drawings of the open report: whether each holds product data.
std::vector<bool> SaPodacima(CReportFrm& okvir)
{
    std::vector<bool> s;
    const OCArray<AcDbDatabase*>& crtezi = okvir.GetSideDrawings();
    for (int i = 0; i < crtezi.GetSize(); ++i)
    {
        CBaseManager mgr(crtezi[i], etlLevel1);
        CId id;
        s.push_back(CDokument::exists(mgr, id));
    }
    return s;
}

// The command reads a drawing once, when its file is checked in the dialog; a file changed since
// is read again as it is now.
TEST_F(DijalogTest, TheSummaryTakesTheDrawingsReadForTheCheckUnlessTheirFilesChanged)
{
    for (const bool promenjen : {false, true})
    {
        SCOPED_TRACE(promenjen);
        ASSERT_EQ(Acad::eOk, m_db.dxfOut(m_b));
        m_podaci.m_PrethodniSpisak.m_Fajlovi.RemoveAll();
        m_dijalog.m_provera = [&](CDlgZbirnaRekapitulacija& d)
        {
            CStringArray izbor;
            izbor.Add(m_b);
            d.DodajPutanje(izbor);
            // Another content, of another size: a drawing without product data.
            if (promenjen)
                std::filesystem::copy_file(m_c.GetString(), m_b.GetString(),
                                           std::filesystem::copy_options::overwrite_existing);
            d.EndDialog(IDOK);
        };
        ZbRek();
        CReportFrm* okvir = GetReportFrame();
        ASSERT_TRUE(okvir);
        EXPECT_EQ(std::vector<bool>{!promenjen}, SaPodacima(*okvir));
        okvir->DestroyWindow();
    }
}
} // namespace
} // namespace ZbirnaRekapitulacijaTests
