// The XML export from the report window's command: its dialog driven as a user would, the
// progress it shows, and the whole run over a drawing into a file, or into none.
#include "report/ui/XMLExport.h"
#include "report/ui/DlgEksportXML.h"
#include "report/ui/tests/ProzorIzvestajaFixture.h"
#include "report/ui/tests/VozacEksporta.h"
#include "report/export/tests/XMLExportTestKit.h"
#include "entitystore/Dokument.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "host/AcEditor.h"
#include "host/DrawingFileName.h"
#include "os/MessageBox.h"
#include "testkit/JpegDecode.h"
#include "testkit/PromenljivaPozicija.h"
#include "uicontrols/SingleThreadProgress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace XMLExportTests
{
namespace
{
using namespace XMLExportTestKit;

// What the dialog showed as it opened.
struct SPrikaz
{
    std::wstring sirina, visina, fajl, tekstovi;
    int od = 0, doGranice = 0;
};

class XMLExportTest : public ProzorIzvestajaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProzorIzvestajaFixture::SetUp());
        static const char modul = 0;
        CDlgEksportXML::RegistrujResurse((HINSTANCE)&modul);
        acedGetAcadFrame()->GetWindowText(m_naslov);
        ui::SetDriver(&m_zapisnik);
        m_zapisnik.m_uvid = [this](CDialog& d)
        {
            if (!dynamic_cast<CDlgEksportXML*>(&d)) return;
            auto tekst = [&d](int id)
            {
                CString t;
                d.GetDlgItem(id)->GetWindowText(t);
                return std::wstring((const wchar_t*)t);
            };
            m_prikaz.sirina = tekst(CDlgEksportXML::kSirina);
            m_prikaz.visina = tekst(CDlgEksportXML::kVisina);
            m_prikaz.fajl = tekst(CDlgEksportXML::kFajl);
            m_prikaz.tekstovi =
                tekst(CDlgEksportXML::kNazivObjekta) + L"|" + tekst(CDlgEksportXML::kNarucilac) + L"|" +
                tekst(CDlgEksportXML::kOznakaProjekta) + L"|" + tekst(CDlgEksportXML::kOznakaCrteza);
            d.GetDlgItem(CDlgEksportXML::kVisinaStrelice)
                ->SendMessage(UDM_GETRANGE32, (WPARAM)&m_prikaz.od, (LPARAM)&m_prikaz.doGranice);
        };
        m_folder = std::filesystem::temp_directory_path() / ("stv-xml-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        s_procenti.clear();
        s_poruke = &m_zapisnik.m_poruke;
        CSingleThreadProgress::s_pfnUpdateHook = [](const CString& naslov, int procenat)
        {
            EXPECT_EQ(CString(L"Eksport u XML"), naslov);
            // A failure is told only after the walk.
            for (const CVozacEksporta::SPoruka& p : *s_poruke)
                EXPECT_NE(L"Eksport dokumenta u XML nije uspeo!", p.tekst) << procenat;
            s_procenti.push_back(procenat);
        };
    }
    void TearDown() override
    {
        CSingleThreadProgress::s_pfnUpdateHook = nullptr;
        ui::SetDriver(&m_vozac);
        SetDrawingFileName(&m_db, L"");
        acedGetAcadFrame()->SetWindowText(m_naslov);
        std::filesystem::remove_all(m_folder);
        ProzorIzvestajaFixture::TearDown();
    }
    static void Odgovori(const std::vector<std::wstring>& redovi)
    {
        for (const std::wstring& r : redovi)
            host::Input().Push(r);
    }
    // The run as the report window's command starts it.
    void Izvezi(const std::vector<std::wstring>& odgovori)
    {
        Odgovori(odgovori);
        CXMLExportProgress napredak(nullptr);
        CXMLExportInterfaceProxy(napredak).Export();
        host::Input().Clear();
    }
    int Neuspesi() const
    {
        return m_zapisnik.Broj(L"Eksport dokumenta u XML nije uspeo!", L"Greska", MB_OK | MB_ICONERROR);
    }
    static std::wstring Set(int id, const std::wstring& tekst)
    {
        return L"set " + std::to_wstring(id) + L" \"" + tekst + L"\"";
    }
    std::wstring SetFajl(const std::filesystem::path& p) { return Set(CDlgEksportXML::kFajl, p.wstring()); }
    // Bar positions of the current formwork with the ordinals 1, 2, ...; the first a variable
    // one, whose bars have sketches.
    void Pozicije(int n)
    {
        PostaviRazmeru(1, 0.01);
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        const CId oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        CPlanKreiranja plan;
        for (int i = 0; i < n; ++i)
        {
            std::unique_ptr<APozicijaSipke> p;
            if (i == 0)
                p = PromenljivaPozicija(100, 300, 50);
            else
                p = std::make_unique<CPozicijaSipke>();
            p->SetStrCelik(L"B500B");
            p->SetStrOblArm(L"10");
            plan.DodajPoziciju(oplata, std::move(p));
        }
        const CPlanKreiranja::SRezultat r = plan.Primeni(mgr);
        ASSERT_TRUE(r);
        for (int i = 0; i < n; ++i)
        {
            TOtvoreno<APozicijaSipke> p(mgr, r.pozicije[i], true);
            ASSERT_TRUE(p && p->SetRedniBr(i + 1));
        }
    }
    std::vector<std::filesystem::path> Sadrzaj() const
    {
        std::vector<std::filesystem::path> v;
        for (const auto& e : std::filesystem::recursive_directory_iterator(m_folder))
            v.push_back(e.path().lexically_relative(m_folder));
        std::sort(v.begin(), v.end());
        return v;
    }

    static inline std::vector<int> s_procenti;
    static inline std::vector<CVozacEksporta::SPoruka>* s_poruke = nullptr;
    CString m_naslov;
    CVozacEksporta m_zapisnik;
    SPrikaz m_prikaz;
    std::filesystem::path m_folder;
};

TEST_F(XMLExportTest, TheDialogOpensWithTheDefaultsAndTheCallersPath)
{
    Odgovori({L"dialog 25006", L"ok"});
    CDlgEksportXML dlg;
    dlg.m_strPath = L"/proj/ploca.xml";
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(L"1280", m_prikaz.sirina);
    EXPECT_EQ(L"1024", m_prikaz.visina);
    EXPECT_EQ(L"/proj/ploca.xml", m_prikaz.fajl);
    EXPECT_EQ(L"|||", m_prikaz.tekstovi);
    EXPECT_EQ(1, m_prikaz.od);
    EXPECT_EQ(2048, m_prikaz.doGranice);
    EXPECT_EQ(CString(L"/proj/ploca.xml"), dlg.m_strPath);
    EXPECT_EQ(1280, dlg.m_nImageWidth);
    EXPECT_EQ(1024, dlg.m_nImageHeight);
    EXPECT_EQ(CString(), dlg.m_strProjectName);
}

TEST_F(XMLExportTest, OkStoresTheTextsAndTheUpDownPositionsNeverATypedSizeOutOfRange)
{
    struct Slucaj
    {
        std::vector<std::wstring> koraci;
        int sirina, visina;
    } const slucajevi[] = {
        {{}, 1280, 1024},
        {{L"set 25049 \"5000\""}, 1280, 1024},
        {{L"set 25049 \"2048\"", L"set 25050 \"1\""}, 2048, 1},
        {{L"set 25049 \"2049\"", L"set 25050 \"0\""}, 1280, 1024},
        {{L"set 25049 \"\"", L"set 25050 \"12x\""}, 1280, 1024},
        {{L"set 25049 \"-3\"", L"set 25050 \"99999999999\""}, 1280, 1024},
        {{L"spin 25052 +1", L"spin 25053 -1"}, 1281, 1023},
        // A step starts from a typed valid number; at the end of the range it stays.
        {{L"set 25049 \"2048\"", L"spin 25052 +1", L"set 25050 \"1\"", L"spin 25053 -1"}, 2048, 1},
        {{L"set 25049 \"640\"", L"spin 25052 -1", L"set 25049 \"7000\""}, 639, 1024},
        // The arrow keys of the edit step as well.
        {{L"focus 25050", L"key up", L"key up"}, 1280, 1026},
    };
    for (const Slucaj& c : slucajevi)
    {
        Odgovori({L"dialog 25006", Set(6039, L"Most \u010Ce"), Set(25025, L"Grad & <Co>"), Set(25047, L"P-7"),
                  Set(25048, L"")});
        Odgovori(c.koraci);
        Odgovori({L"ok"});
        CDlgEksportXML dlg;
        ASSERT_EQ(IDOK, dlg.DoModal()) << c.koraci.size();
        const std::wstring opis = c.koraci.empty() ? L"" : c.koraci[0];
        EXPECT_EQ(c.sirina, dlg.m_nImageWidth) << opis;
        EXPECT_EQ(c.visina, dlg.m_nImageHeight) << opis;
        EXPECT_EQ(CString(L"Most \u010Ce"), dlg.m_strProjectName);
        EXPECT_EQ(CString(L"Grad & <Co>"), dlg.m_strCustomerName);
        EXPECT_EQ(CString(L"P-7"), dlg.m_strProjectId);
        EXPECT_EQ(CString(), dlg.m_strDrawingId);
        host::Input().Clear();
    }
}

TEST_F(XMLExportTest, AnExistingFileIsOverwrittenOnlyOnYesAndCancelKeepsTheCallersValues)
{
    const std::filesystem::path stari = m_folder / "stari.xml";
    std::ofstream(stari) << "old";
    // No keeps the dialog with what was typed; a second OK asks again, Yes stores it.
    Odgovori({L"dialog 25006", SetFajl(stari), Set(6039, L"Most"), L"set 25049 \"800\"", L"ok", L"msgbox no",
              L"ok", L"msgbox yes"});
    CDlgEksportXML dlg;
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(CString(stari.wstring().c_str()), dlg.m_strPath);
    EXPECT_EQ(CString(L"Most"), dlg.m_strProjectName);
    EXPECT_EQ(800, dlg.m_nImageWidth);
    EXPECT_EQ(2, m_zapisnik.Broj(L"Vec postoji datoteka sa tim imenom. Da li zelite da bude prepisana?",
                                 L"Upozorenje", MB_YESNO | MB_ICONWARNING));
    host::Input().Clear();

    // No, then Cancel: the caller's values stay.
    Odgovori({L"dialog 25006", SetFajl(stari), Set(6039, L"Novo"), Set(25048, L"C-1"), L"spin 25052 +1",
              L"ok", L"msgbox no", L"cancel"});
    CDlgEksportXML opet;
    opet.m_strPath = L"pre.xml";
    opet.m_strProjectName = L"staro";
    opet.m_nImageWidth = 320;
    EXPECT_EQ(IDCANCEL, opet.DoModal());
    EXPECT_EQ(CString(L"pre.xml"), opet.m_strPath);
    EXPECT_EQ(CString(L"staro"), opet.m_strProjectName);
    EXPECT_EQ(CString(), opet.m_strDrawingId);
    EXPECT_EQ(320, opet.m_nImageWidth);
    EXPECT_EQ(1024, opet.m_nImageHeight);
    EXPECT_EQ(L"320", m_prikaz.sirina) << "the caller's size is shown";
    EXPECT_EQ(L"staro|||", m_prikaz.tekstovi);
    // A new file is taken without a question.
    Odgovori({L"dialog 25006", SetFajl(m_folder / "novi.xml"), L"ok"});
    CDlgEksportXML novi;
    EXPECT_EQ(IDOK, novi.DoModal());
    EXPECT_EQ(3, m_zapisnik.Broj(L"Vec postoji datoteka sa tim imenom. Da li zelite da bude prepisana?",
                                 L"Upozorenje", MB_YESNO | MB_ICONWARNING));
}

TEST_F(XMLExportTest, BrowseProposesAnXmlFileAndCancelKeepsTheName)
{
    for (const auto& [izbor, ocekivano] :
         {std::pair{L"file \"izvoz\" 1", L"izvoz.xml"}, std::pair{L"file cancel", L"pocetno.abc"}})
    {
        Odgovori({L"dialog 25006", L"set 2096 \"pocetno.abc\"", L"click 2093", izbor, L"ok"});
        CDlgEksportXML dlg;
        ASSERT_EQ(IDOK, dlg.DoModal()) << izbor;
        EXPECT_EQ(std::wstring(ocekivano),
                  std::filesystem::path((const wchar_t*)dlg.m_strPath).filename().wstring());
        host::Input().Clear();
    }
}

TEST_F(XMLExportTest, ProgressIsAnIntegerPercentOfAtLeastOnePositionWithinAHundred)
{
    struct Slucaj
    {
        int gotovo, ukupno, procenat;
    } const slucajevi[] = {
        {0, 1, 0}, {1, 3, 33},  {2, 3, 66},   {3, 3, 100}, {4, 3, 100},       {-1, 3, 0},
        {0, 0, 0}, {1, 0, 100}, {1, -5, 100}, {0, -5, 0},  {INT_MAX, 1, 100}, {INT_MAX - 1, INT_MAX, 99},
    };
    CXMLExportProgress napredak(nullptr);
    napredak.Progress(0, 1); // the window opens at 0
    for (const Slucaj& c : slucajevi)
    {
        s_procenti.clear();
        EXPECT_TRUE(napredak.Progress(c.gotovo, c.ukupno));
        EXPECT_EQ(std::vector<int>{c.procenat}, s_procenti) << c.gotovo << "/" << c.ukupno;
    }
}

TEST_F(XMLExportTest, TheRunProposesTheDrawingsNameAndCancelLeavesNothing)
{
    SetDrawingFileName(&m_db, (m_folder / "ploca.dwg").wstring().c_str());
    Izvezi({L"dialog 25006", L"cancel"});
    EXPECT_EQ((m_folder / "ploca.xml").wstring(), m_prikaz.fajl);
    EXPECT_TRUE(Sadrzaj().empty());
    EXPECT_TRUE(s_procenti.empty()) << "no progress window";
    EXPECT_TRUE(m_zapisnik.m_poruke.empty());

    // A new drawing: the name in the host window's title.
    SetDrawingFileName(&m_db, L"/sabloni/Stavrix7.dwt");
    acedGetAcadFrame()->SetWindowText(L"Stavrix - [Crtez1.dwg]");
    Izvezi({L"dialog 25006", L"cancel"});
    EXPECT_EQ(L"Crtez1.xml", m_prikaz.fajl);

    // OK on the proposed name writes it.
    SetDrawingFileName(&m_db, (m_folder / "ploca.dwg").wstring().c_str());
    Izvezi({L"dialog 25006", L"ok"});
    EXPECT_EQ(std::vector<std::filesystem::path>{"ploca.xml"}, Sadrzaj());
    EXPECT_EQ(0, Neuspesi());
}

TEST_F(XMLExportTest, ADrawingWithoutPositionsGivesTheRootWithItsDescriptions)
{
    const std::filesystem::path p = m_folder / "prazno.xml";
    Izvezi({L"dialog 25006", SetFajl(p), Set(6039, L"Most"), Set(25025, L"Grad & <Co>"), Set(25047, L"P-7"),
            Set(25048, L"C \u010C"), L"ok"});
    EXPECT_EQ((std::vector<int>{0, 0}), s_procenti) << "the window opens at 0 per cent, and no more";
    EXPECT_EQ(0, Neuspesi());
    const std::vector<std::string> redovi = Lines(ReadFile(p.string()));
    EXPECT_EQ((std::vector<std::string>{"<?xml version=\"1.0\"?>", "<Orders>",
                                        "<descProjectName>Most</descProjectName>",
                                        "<descCustomerName>Grad &amp; &lt;Co&gt;</descCustomerName>",
                                        "<descProjectId>P-7</descProjectId>",
                                        "<descDrawingId>C \xC4\x8C</descDrawingId>", "</Orders>"}),
              redovi);
    if (!AcceptedByXmllint(p.string())) GTEST_SKIP() << "xmllint is not installed";
}

TEST_F(XMLExportTest, EveryPositionStepsTheProgressAndThePicturesTakeTheDialogsSize)
{
    ASSERT_NO_FATAL_FAILURE(Pozicije(3));
    const std::filesystem::path p = m_folder / "tri.xml";
    Izvezi({L"dialog 25006", SetFajl(p), L"set 25049 \"64\"", L"set 25050 \"5000\"", L"ok"});
    EXPECT_EQ((std::vector<int>{0, 0, 33, 66, 100}), s_procenti)
        << "the window opens at 0, then one per position";
    EXPECT_EQ(0, Neuspesi());
    const std::string tekst = ReadFile(p.string());
    const size_t hex = tekst.find("<hexImage");
    ASSERT_NE(std::string::npos, hex) << "the variable position's bars have pictures";
    const size_t od = tekst.find('>', hex) + 1;
    const std::string slika = tekst.substr(od, tekst.find('<', od) - od);
    std::vector<unsigned char> bajtovi;
    for (size_t i = 0; i + 1 < slika.size(); i += 2)
        bajtovi.push_back((unsigned char)std::stoi(slika.substr(i, 2), nullptr, 16));
    const JpegDecode::SSlika s = JpegDecode::Procitaj(bajtovi);
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(64, s.width);
    EXPECT_EQ(1024, s.height) << "5000 is no size: the up-down's position stays";
    if (!AcceptedByXmllint(p.string())) GTEST_SKIP() << "xmllint is not installed";
}

TEST_F(XMLExportTest, AFileThatCannotBeWrittenFailsAfterTheWalkAndLeavesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Pozicije(2));
    std::filesystem::create_directory(m_folder / "folder.xml");
    std::filesystem::create_directory(m_folder / "z");
    std::ofstream(m_folder / "z" / "staro.xml") << "old";
    struct Slucaj
    {
        std::filesystem::path fajl;
        const char* zasto;
    } const slucajevi[] = {
        {m_folder / "nema" / "x.xml", "a missing folder"},
        {m_folder / "folder.xml", "a folder of that name"},
        {L"", "an empty name"},
    };
    for (const Slucaj& c : slucajevi)
    {
        s_procenti.clear();
        m_zapisnik.m_poruke.clear();
        std::vector<std::wstring> odgovori{L"dialog 25006", SetFajl(c.fajl), L"ok"};
        if (std::filesystem::exists(c.fajl)) odgovori.push_back(L"msgbox yes");
        Izvezi(odgovori);
        EXPECT_EQ(1, Neuspesi()) << c.zasto;
        EXPECT_EQ((std::vector<int>{0, 0, 50, 100}), s_procenti) << c.zasto;
        EXPECT_EQ((std::vector<std::filesystem::path>{"folder.xml", "z", "z/staro.xml"}), Sadrzaj())
            << c.zasto;
        // An empty name would have put its temporary file into the working folder.
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::current_path()))
            EXPECT_NE(0u, e.path().filename().string().rfind(".tmp" + std::to_string(::getpid()), 0))
                << e.path();
    }
    EXPECT_EQ("old", ReadFile((m_folder / "z" / "staro.xml").string()));
}
} // namespace
} // namespace XMLExportTests
