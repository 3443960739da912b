// The RTF export run over a report made by hand: the order of the table types, the sections and
// pages, chapters per formwork and groups of equal names, titles with the formwork's count, what
// is skipped, and where a failure ends; the progress it reports. A recording engine stands in for
// the document.
#include "report/ui/RtfExport.h"
#include "report/model/Izvestaj.h"
#include "report/ui/DlgEksportRtf.h"
#include "report/ui/tests/ProzorIzvestajaFixture.h"
#include "report/ui/tests/VozacEksporta.h"
#include "coresvc/RegUtility.h"
#include "host/DrawingFileName.h"
#include "os/MessageBox.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "settings/Funkcionalnost.h"
#include "settings/ReportSettings.h"
#include "uicontrols/SingleThreadProgress.h"
#include "testkit/DokumentFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <functional>
#include <iterator>
#include <unistd.h>
#include <string>
#include <vector>

namespace RtfExportTests
{
namespace
{
class CRedTeksta : public ARed
{
public:
    explicit CRedTeksta(int tip) : m_nTip(tip) {}
    int GetTableType() const override { return m_nTip; }
    ARed* Clone() const override { return new CRedTeksta(*this); }
    bool IsEqual(const ARed& other) const override { return other.GetTableType() == GetTableType(); }
    double GetHeight(const CReportSettings& s, CGfxContext*) const override
    {
        return ReportRowHeight(s, false);
    }
    CString GetText(const CFormatKolone&, const SSnipCell*) const override { return L"12"; }
    ClKarikiranaSipka* GetBarSketch(const CFormatKolone&) override { return nullptr; }
    int m_nTip;
};

CPoglavlje Poglavlje(int tip, const wchar_t* ime, int redovi = 1, bool prikazano = true, CId izvor = CId())
{
    CPoglavlje p;
    p.m_strTitle = ime;
    p.m_strName = ime;
    p.m_bShown = prikazano;
    p.m_idSource = izvor;
    for (int i = 0; i < redovi; ++i)
        p.m_rows.Add(new CRedTeksta(tip));
    return p;
}

struct SPoziv
{
    int tip;
    std::wstring poglavlja; // the chapters' names
    std::wstring naslov;
    bool novaSekcija, novaStrana;
    int prazanRed;
    int ukupno;
};

// Records every table it is given; steps: the rows of the table; fails the calls listed.
class CBeleznik : public ARtfExportEngineBaseClass
{
public:
    bool ExportTable(CTabela& t, CFormatTabele& format, bool novaSekcija, bool novaStrana,
                     ARtfExportController* kontroler, int* pozicija, int ukupno, int prazanRed) override
    {
        std::wstring imena;
        int redovi = 0;
        for (int i = 0; i < t.m_chapters.GetSize(); ++i)
        {
            imena += (const wchar_t*)t.m_chapters[i].m_strName;
            redovi += t.m_chapters[i].m_rows.GetSize();
        }
        m_pozivi.push_back({t.GetTableType(), imena, (const wchar_t*)format.m_strNaslov, novaSekcija,
                            novaStrana, prazanRed, ukupno});
        for (int i = 0; i < redovi && kontroler && pozicija; ++i)
            kontroler->Progress(++*pozicija, ukupno);
        return !m_neuspeh || !m_neuspeh((int)m_pozivi.size());
    }
    int GetProgressSteps(CTabela& t, const CFormatTabele&) override
    {
        int n = 0;
        for (int i = 0; i < t.m_chapters.GetSize(); ++i)
            n += t.m_chapters[i].m_rows.GetSize();
        return n;
    }
    double GetAvailableWidth() override { return 0.19; }
    double GetAvailableHeight() override { return 0.27; }

    std::vector<SPoziv> m_pozivi;
    std::function<bool(int)> m_neuspeh;
};

struct CBrojac : ARtfExportController
{
    bool Progress(int pozicija, int ukupno) override
    {
        koraci.emplace_back(pozicija, ukupno);
        return true;
    }
    std::vector<std::pair<int, int>> koraci;
};

class RtfExportTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        m_izvestaj.m_tablesByType.SetSize(15);
        m_podjezik = gPySubLang;
        gPySubLang = ClTranslator();
    }
    void TearDown() override
    {
        CFunkcionalnost::getW().m_Izvestaj.m_bOplataNaNovojStranici = 0;
        gPySubLang = m_podjezik;
        DokumentFixture::TearDown();
    }
    void Dodaj(int tip, const std::vector<CPoglavlje>& poglavlja)
    {
        CTabela t;
        for (const CPoglavlje& p : poglavlja)
            t.m_chapters.Add(p);
        m_izvestaj.m_tablesByType[tip].m_tables.Add(t);
    }
    bool Pisi() { return WriteReportTables(&m_brojac, m_motor, m_izvestaj, m_s); }
    std::vector<int> Tipovi() const
    {
        std::vector<int> v;
        for (const SPoziv& p : m_motor.m_pozivi)
            v.push_back(p.tip);
        return v;
    }
    std::wstring Naslov(int tip) const
    {
        return (const wchar_t*)m_s.FormatTabele((ETipTabele)tip).m_strNaslov;
    }

    CIzvestaj m_izvestaj;
    CReportSettings m_s;
    CBeleznik m_motor;
    CBrojac m_brojac;
    ClTranslator m_podjezik;
};

TEST_F(RtfExportTest, TwelveTypesInTheOrderOfTheRecapitulationSwitches)
{
    for (int tip = 0; tip < 15; ++tip)
        Dodaj(tip, {Poglavlje(tip, L"A", tip + 1)});
    struct Slucaj
    {
        int sipkePrvo, mrezePrvo;
        std::vector<int> red;
    } const slucajevi[] = {
        {0, 0, {0, 8, 5, 9, 1, 6, 12, 2, 14, 11, 3, 4}},
        {1, 0, {9, 1, 6, 12, 0, 8, 5, 2, 14, 11, 3, 4}},
        {0, 1, {0, 8, 5, 9, 1, 6, 12, 11, 3, 2, 14, 4}},
        {1, 1, {9, 1, 6, 12, 0, 8, 5, 11, 3, 2, 14, 4}},
    };
    for (const Slucaj& c : slucajevi)
    {
        m_s.m_bRekapSipkeIspredSpec = c.sipkePrvo;
        m_s.m_bRekapMrezeIspredSpec = c.mrezePrvo;
        m_motor.m_pozivi.clear();
        m_brojac.koraci.clear();
        ASSERT_TRUE(Pisi());
        EXPECT_EQ(c.red, Tipovi()) << c.sipkePrvo << c.mrezePrvo;
        // One row more than its type for each: 1 + 2 + ... + 15 without the types 7, 10 and 13.
        const int ukupno = 120 - 8 - 11 - 14;
        ASSERT_FALSE(m_brojac.koraci.empty());
        EXPECT_EQ(std::make_pair(0, ukupno), m_brojac.koraci.front());
        EXPECT_EQ(std::make_pair(ukupno, ukupno), m_brojac.koraci.back());
        for (size_t i = 0; i < m_motor.m_pozivi.size(); ++i)
        {
            const SPoziv& p = m_motor.m_pozivi[i];
            EXPECT_EQ(i > 0, p.novaSekcija) << i;
            EXPECT_TRUE(p.novaStrana);
            EXPECT_EQ(0, p.prazanRed);
            EXPECT_EQ(Naslov(p.tip), p.naslov) << "no switch gives a suffix";
        }
    }
}

TEST_F(RtfExportTest, HiddenTablesMissingColumnsAndSwitchedOffMeshTablesAreSkipped)
{
    Dodaj(0, {Poglavlje(0, L"A", 1, false), Poglavlje(0, L"B", 1, false)});
    Dodaj(0, {Poglavlje(0, L"C", 1, false), Poglavlje(0, L"D")}); // partly shown: written
    Dodaj(1, {Poglavlje(1, L"E")});
    Dodaj(3, {Poglavlje(3, L"F")});
    Dodaj(4, {Poglavlje(4, L"G")});
    Dodaj(2, {Poglavlje(2, L"H")});
    m_s.FormatTabele(eRekapitulacijaSipke).m_Kolone.RemoveAll();
    m_s.m_bUlaziRekapMreze = 0;
    m_s.m_bUlaziPlanSecenjaMreze = 0;
    ASSERT_TRUE(Pisi());
    EXPECT_EQ((std::vector<int>{0, 2}), Tipovi());
    EXPECT_EQ(L"CD", m_motor.m_pozivi[0].poglavlja);
    // The total counts the first table of a type only, unless it is hidden.
    EXPECT_EQ(std::make_pair(0, 1 + 1 + 1 + 1), m_brojac.koraci.front());

    // Nothing but hidden tables: nothing written, no failure.
    m_izvestaj.m_tablesByType.RemoveAll();
    m_izvestaj.m_tablesByType.SetSize(15);
    Dodaj(0, {Poglavlje(0, L"A", 1, false)});
    Dodaj(9, {Poglavlje(9, L"B", 1, false)});
    m_motor.m_pozivi.clear();
    EXPECT_TRUE(Pisi());
    EXPECT_TRUE(m_motor.m_pozivi.empty());
    // A report without table arrays writes nothing either.
    m_izvestaj.m_tablesByType.RemoveAll();
    EXPECT_TRUE(Pisi());
    EXPECT_TRUE(m_motor.m_pozivi.empty());
}

TEST_F(RtfExportTest, PerFormworkChaptersBecomeTablesOnNewPagesAndTheTotalGrows)
{
    CFunkcionalnost::getW().m_Izvestaj.m_bOplataNaNovojStranici = 1;
    Dodaj(1, {Poglavlje(1, L"R")});
    Dodaj(0, {Poglavlje(0, L"A", 2), Poglavlje(0, L"B", 3), Poglavlje(0, L"C", 4)});
    // A recapitulation by formwork is not split per chapter but per group.
    Dodaj(9, {Poglavlje(9, L"X"), Poglavlje(9, L"Y")});
    ASSERT_TRUE(Pisi());
    ASSERT_EQ(6u, m_motor.m_pozivi.size());
    const int ukupno = 9 + 2 + 1;
    const std::wstring imena[] = {L"A", L"B", L"C", L"X", L"Y", L"R"};
    for (int i = 0; i < 6; ++i)
    {
        const SPoziv& p = m_motor.m_pozivi[i];
        EXPECT_EQ(imena[i], p.poglavlja);
        EXPECT_EQ(i > 0, p.novaSekcija);
        EXPECT_TRUE(p.novaStrana) << i;
        EXPECT_EQ(ukupno + 2, p.ukupno) << "grows by chapters - 1 before the chapters go";
    }
    EXPECT_EQ(std::make_pair(0, ukupno), m_brojac.koraci.front());
    // The growth counts the rows of the split table a second time: the end stays below the total.
    EXPECT_EQ(std::make_pair(ukupno, ukupno + 2), m_brojac.koraci.back());
}

TEST_F(RtfExportTest, RecapitulationByFormworkGoesOutInGroupsOfEqualNames)
{
    struct Slucaj
    {
        std::vector<const wchar_t*> imena;
        int razdvojeno, bezPraznogReda, poOplatama;
        std::vector<std::wstring> grupe;
        std::vector<bool> strane;
        std::vector<int> prazni;
    } const slucajevi[] = {
        {{L"A", L"A", L"B"}, 0, 0, 0, {L"AA", L"B"}, {true, false}, {0, 0}},
        {{L"A", L"A", L"B"}, 1, 0, 0, {L"AA", L"B"}, {true, false}, {0, 1}},
        {{L"A", L"A", L"B"}, 1, 1, 0, {L"AA", L"B"}, {true, false}, {0, 0}},
        {{L"A", L"A", L"B"}, 0, 0, 1, {L"AA", L"B"}, {true, true}, {0, 0}},
        {{L"A", L"B", L"A"}, 1, 0, 0, {L"A", L"B", L"A"}, {true, false, false}, {0, 1, 1}},
        {{L"A"}, 1, 0, 0, {L"A"}, {true}, {0}},
        {{L"A", L"A"}, 1, 0, 0, {L"AA"}, {false}, {0}},
    };
    for (const Slucaj& c : slucajevi)
    {
        m_izvestaj.m_tablesByType[9].m_tables.RemoveAll();
        std::vector<CPoglavlje> p;
        for (const wchar_t* ime : c.imena)
            p.push_back(Poglavlje(9, ime));
        Dodaj(9, p);
        m_s.PostaviRekapOplateSipkeRazdvojeno(c.razdvojeno);
        m_s.m_bNovaStranaRekapSipkePoOpl = c.bezPraznogReda;
        CFunkcionalnost::getW().m_Izvestaj.m_bOplataNaNovojStranici = c.poOplatama;
        m_motor.m_pozivi.clear();
        ASSERT_TRUE(Pisi());
        std::vector<std::wstring> grupe;
        std::vector<bool> strane;
        std::vector<int> prazni;
        for (const SPoziv& z : m_motor.m_pozivi)
        {
            grupe.push_back(z.poglavlja);
            strane.push_back(z.novaStrana);
            prazni.push_back(z.prazanRed);
            EXPECT_EQ(&z != &m_motor.m_pozivi.front(), z.novaSekcija);
        }
        EXPECT_EQ(c.grupe, grupe) << c.imena.size() << c.razdvojeno << c.bezPraznogReda;
        EXPECT_EQ(c.strane, strane) << c.imena.size() << c.poOplatama;
        EXPECT_EQ(c.prazni, prazni) << c.imena.size() << c.razdvojeno << c.bezPraznogReda;
    }
}

TEST_F(RtfExportTest, TitlesCarryTheFirstChapterAndTheFormworksCount)
{
    CId zid, obrisana;
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        COplata* o = new COplata;
        o->SetNaziv(L"Zid");
        o->SetKolicina(3);
        zid = d->DodajOplatu(mgr, o);
        obrisana = d->DodajOplatu(mgr, new COplata);
        mgr.closeobj(d);
        ASSERT_TRUE(mgr.removeobj(obrisana));
    }
    m_s.m_bNovaStranaSpecSipke = 1;
    m_s.m_bNovaStranaSpecMreze = 1;
    m_s.m_bNovaStranaRekapMrezePoOpl = 1;
    Dodaj(0, {Poglavlje(0, L"Zid", 1, true, zid), Poglavlje(0, L"Ploca")});
    Dodaj(8, {Poglavlje(8, L"Stub", 1, true, obrisana)});
    Dodaj(2, {Poglavlje(2, L"Zid", 1, true, zid)});
    Dodaj(11, {Poglavlje(11, L"Zid", 1, true, zid)});
    Dodaj(9, {Poglavlje(9, L"Zid", 1, true, zid)});
    ASSERT_TRUE(Pisi());
    ASSERT_EQ(5u, m_motor.m_pozivi.size());
    const std::wstring ocekivano[] = {
        Naslov(0) + L" (Zid) (3 kom)",
        Naslov(8) + L" (Stub)", // its formwork no longer opens: no count
        Naslov(9),              // no switch of its own
        Naslov(2) + L" (Zid) (3 kom)",
        Naslov(11) + L" (Zid)",
    };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ocekivano[i], m_motor.m_pozivi[i].naslov) << i;
    // The settings keep their own titles.
    EXPECT_EQ(std::wstring((const wchar_t*)CReportSettings().FormatTabele(eSpecifikacijaSipke).m_strNaslov),
              Naslov(0));
}

TEST_F(RtfExportTest, AFailureEndsItsTableOrTypeAndTheRunGoesOn)
{
    struct Slucaj
    {
        const char* sta;
        int poOplatama;
        int neuspeh; // the failing call
        std::vector<std::wstring> pozivi;
    } const slucajevi[] = {
        // A plain table ends its type; the next type follows, with a section break.
        {"plain", 0, 1, {L"ABC", L"9X9X", L"9Z", L"9Q", L"R"}},
        // A chapter ends its table; the next table of the type follows.
        {"chapter", 1, 2, {L"A", L"B", L"P", L"9X9X", L"9Z", L"9Q", L"R"}},
        // A group before the last goes straight to the last group.
        {"group", 0, 3, {L"ABC", L"P", L"9X9X", L"9Z", L"9Q", L"R"}},
        // A failed last group ends the type.
        {"last group", 0, 4, {L"ABC", L"P", L"9X9X", L"9Z", L"R"}},
    };
    for (const Slucaj& c : slucajevi)
    {
        m_izvestaj.m_tablesByType.RemoveAll();
        m_izvestaj.m_tablesByType.SetSize(15);
        Dodaj(0, {Poglavlje(0, L"A"), Poglavlje(0, L"B"), Poglavlje(0, L"C")});
        Dodaj(0, {Poglavlje(0, L"P")});
        Dodaj(9, {Poglavlje(9, L"9X"), Poglavlje(9, L"9X"), Poglavlje(9, L"9Z")});
        Dodaj(9, {Poglavlje(9, L"9Q")});
        Dodaj(1, {Poglavlje(1, L"R")});
        CFunkcionalnost::getW().m_Izvestaj.m_bOplataNaNovojStranici = c.poOplatama;
        m_motor.m_pozivi.clear();
        m_motor.m_neuspeh = [&](int poziv) { return poziv == c.neuspeh; };
        EXPECT_FALSE(Pisi()) << c.sta;
        std::vector<std::wstring> pozivi;
        for (const SPoziv& p : m_motor.m_pozivi)
            pozivi.push_back(p.poglavlja);
        EXPECT_EQ(c.pozivi, pozivi) << c.sta;
        // After the failed call the next one starts a section only when something was written.
        for (size_t i = 0; i < m_motor.m_pozivi.size(); ++i)
            EXPECT_EQ(i >= 1 && !(c.neuspeh == 1 && i == 1), m_motor.m_pozivi[i].novaSekcija) << c.sta << i;
    }
}

TEST_F(RtfExportTest, ThePercentageNeverPassesAHundredNorGoesBack)
{
    std::vector<int> procenti;
    static std::vector<int>* s_procenti = nullptr;
    s_procenti = &procenti;
    CSingleThreadProgress::s_pfnUpdateHook = [](const CString& naslov, int procenat)
    {
        EXPECT_EQ(CString(L"Eksport u RTF"), naslov);
        s_procenti->push_back(procenat);
    };
    {
        CRtfExportProgress napredak(nullptr);
        const std::pair<int, int> koraci[] = {{0, 1},  {0, 0},  {1, 0},   {1, -5},  {3, 10}, {5, 10},
                                              {5, 20}, {7, 10}, {10, 10}, {12, 10}, {3, 4}};
        for (const auto& [pozicija, ukupno] : koraci)
            EXPECT_TRUE(napredak.Progress(pozicija, ukupno));
    }
    CSingleThreadProgress::s_pfnUpdateHook = nullptr;
    // The window's own 0 when it opens, then each report.
    EXPECT_EQ((std::vector<int>{0, 0, 0, 100, 100, 100, 100, 100, 100, 100, 100, 100}), procenti);

    procenti.clear();
    CSingleThreadProgress::s_pfnUpdateHook = [](const CString&, int procenat)
    { s_procenti->push_back(procenat); };
    {
        CRtfExportProgress napredak(nullptr);
        for (const auto& [pozicija, ukupno] : {std::pair{0, 10}, {3, 10}, {3, 20}, {10, 20}, {25, 20}})
            napredak.Progress(pozicija, ukupno);
    }
    CSingleThreadProgress::s_pfnUpdateHook = nullptr;
    EXPECT_EQ((std::vector<int>{0, 0, 30, 30, 50, 100}), procenti);
}

std::string Bytes(const std::filesystem::path& p);

// The whole run from the dialog, without a report window: the document's frame alone.
class RtfExportRunTest : public ProzorIzvestajaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProzorIzvestajaFixture::SetUp());
        static const char modul = 0;
        CDlgEksportRtf::RegistrujResurse((HINSTANCE)&modul);
        ui::SetDriver(&m_zapisnik);
        m_folder = std::filesystem::temp_directory_path() / ("stv-p04-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override
    {
        ui::SetDriver(&m_vozac);
        SetDrawingFileName(&m_db, L"");
        std::filesystem::remove_all(m_folder);
        ProzorIzvestajaFixture::TearDown();
    }
    // Runs the export with the answers; the dialog's file and box as it opened.
    void Izvezi(const std::vector<std::wstring>& odgovori)
    {
        m_zapisnik.m_uvid = [&](CDialog& d)
        {
            m_stikl = d.IsDlgButtonChecked(CDlgEksportRtf::kBezNumeracije);
            CString fajl;
            d.GetDlgItem(CDlgEksportRtf::kFajl)->GetWindowText(fajl);
            m_ponudjeno = (const wchar_t*)fajl;
        };
        for (const std::wstring& o : odgovori)
            host::Input().Push(o);
        CRtfExportProgress napredak(nullptr);
        CRtfExportInterfaceProxy(napredak).Export();
        host::Input().Clear();
    }
    static int Opcija()
    {
        int v = -1;
        CRegUtility().ReadInt(L"Report", L"RTFExportPageNo", v, -7, 1);
        return v;
    }
    int Neuspesi() const
    {
        return m_zapisnik.Broj(L"Eksport dokumenta u RTF nije uspeo!", L"Greska", MB_OK | MB_ICONERROR);
    }
    std::wstring Set(const std::filesystem::path& p) { return L"set 2096 \"" + p.wstring() + L"\""; }

    std::filesystem::path m_folder;
    UINT m_stikl = 0;
    std::wstring m_ponudjeno;
    CVozacEksporta m_zapisnik;
};

TEST_F(RtfExportRunTest, TheDialogProposesTheDrawingsNameAndRemembersThePageNumbers)
{
    SetDrawingFileName(&m_db, (m_folder / "ploca.dwg").wstring().c_str());
    const std::filesystem::path a = m_folder / "a.rtf";
    // First use: the option is 0, so the box is ticked; clearing it stores 1.
    Izvezi({L"dialog 2012", Set(a), L"click 2042", L"ok"});
    EXPECT_EQ((m_folder / "ploca.rtf").wstring(), m_ponudjeno);
    EXPECT_EQ((UINT)BST_CHECKED, m_stikl);
    EXPECT_EQ(1, Opcija());
    ASSERT_TRUE(std::filesystem::exists(a));
    EXPECT_EQ(0u, Bytes(a).rfind("{\\rtf1", 0));
    EXPECT_EQ(0, Neuspesi());
    // The next run opens with the box clear; Cancel writes nothing and keeps the option.
    const std::filesystem::path b = m_folder / "b.rtf";
    Izvezi({L"dialog 2012", Set(b), L"click 2042", L"cancel"});
    EXPECT_EQ((UINT)BST_UNCHECKED, m_stikl);
    EXPECT_EQ(1, Opcija());
    EXPECT_FALSE(std::filesystem::exists(b));
    // Ticking it stores 0.
    Izvezi({L"dialog 2012", Set(b), L"click 2042", L"ok"});
    EXPECT_EQ(0, Opcija());
    EXPECT_TRUE(std::filesystem::exists(b));
    EXPECT_EQ(0, Neuspesi());
}

TEST_F(RtfExportRunTest, AFileThatCannotBeCreatedFailsOnceAndLeavesNothing)
{
    const std::filesystem::path p = m_folder / "nema" / "x.rtf";
    Izvezi({L"dialog 2012", Set(p), L"ok"});
    EXPECT_EQ(1, Neuspesi());
    EXPECT_FALSE(std::filesystem::exists(p.parent_path()));
}

// Settings whose page cannot be laid out (a margin past the paper, a width past any size) end the
// run with one message before any file is touched: a file of that name stays as it was.
TEST_F(RtfExportRunTest, SettingsWithoutRoomOnThePageAreReportedAndTouchNoFile)
{
    ASSERT_TRUE(CreateReportFrame(nullptr));
    const std::filesystem::path p = m_folder / "r.rtf";
    {
        std::ofstream(p, std::ios::binary) << "pre";
    }
    const struct
    {
        const char* ime;
        void (*kvari)(CReportSettings&);
    } slucajevi[] = {
        {"left margin past the paper",
         [](CReportSettings& s) { s.m_Margine.SetLeft(s.GetPaperWidth() + 0.04); }},
        {"left margin of infinity",
         [](CReportSettings& s) { s.m_Margine.SetLeft(std::numeric_limits<double>::infinity()); }},
        {"column width 1e300", [](CReportSettings& s) { s.m_SpecSipke.m_Kolone[0].m_dSirina = 1e300; }},
    };
    int puta = 0;
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        GetReportFrame()->GetReportSettings() = CReportSettings();
        c.kvari(GetReportFrame()->GetReportSettings());
        Izvezi({L"dialog 2012", Set(p), L"ok", L"msgbox yes"});
        ++puta;
        EXPECT_EQ(puta,
                  m_zapisnik.Broj(L"Strana izvestaja se ne moze rasporediti: margine ne ostavljaju mesta ili "
                                  L"je neka velicina van opsega. Eksport dokumenta u RTF nije uspeo!",
                                  L"Greska", MB_OK | MB_ICONERROR));
        EXPECT_EQ("pre", Bytes(p));
    }
    GetReportFrame()->DestroyWindow();
}

std::string Bytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace
} // namespace RtfExportTests
