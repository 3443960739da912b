#include "report/model/CitacDokumenta.h"
#include "entitystore/Oplata.h"
#include "entitystore/PodaciIspisaTablice.h"
#include "entitystore/PozicijaSipke.h"
#include "settings/EntityDrawSettings.h"
#include "settings/ReportSettings.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "testkit/DokumentFixture.h"
#include "testkit/LokalniFolder.h"
#include "testkit/MaliRecnik.h"
#include "testkit/ScratchFolder.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace CitacDokumentaTests
{
namespace
{
// Settings told apart by their total caption.
CReportSettings Podesavanja(const wchar_t* ukupno)
{
    CReportSettings s;
    s.m_strUkupno = ukupno;
    return s;
}

// The working drawing with a document, the local settings folder and the registry of the test's own.
class CitacDokumentaTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        std::filesystem::create_directories(m_folder.Path() / "local");
        m_lokalni.emplace(m_folder.Path() / "local");
    }
    void TearDown() override
    {
        m_lokalni.reset();
        DokumentFixture::TearDown();
    }

    static void Dokument(int init, const wchar_t* ukupno)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        d->SetInitReport(init);
        d->GetReportSettingsW() = Podesavanja(ukupno);
        mgr.closeobj(d);
    }

    CScratchFolder m_folder;
    std::optional<CLokalniFolder> m_lokalni;
};

TEST_F(CitacDokumentaTest, ReportSettingsComeFromTheDrawingOrTheNamedSetUp)
{
    const struct
    {
        int init;
        const wchar_t* reportCfg; // null: not in the registry
        bool fajl;
        std::optional<std::wstring> ukupno; // none: the built-in defaults
    } slucajevi[] = {
        {0, nullptr, true, std::nullopt},      {1, nullptr, false, L"crtez"},
        {1, L"Moja", true, L"crtez"},          {0, L"Moja", true, L"moja"},
        {0, L"Nepoznata", true, std::nullopt}, {0, L"Moja", false, std::nullopt},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.reportCfg ? s.reportCfg : L"(none)");
        SCOPED_TRACE(s.init);
        std::filesystem::remove(CTabelaHartija::ImeFajla().GetString());
        if (s.fajl)
        {
            CTabelaHartija t;
            t.SetHartija(L"Moja", Podesavanja(L"moja"));
            ASSERT_TRUE(t.SaveToFile());
        }
        // The cases without a name come first, while the registry has none.
        if (s.reportCfg) CRegUtility().WriteText(L"Init", L"ReportCfg", s.reportCfg, 2, 1);
        Dokument(s.init, L"crtez");

        CReportSettings out = Podesavanja(L"staro");
        {
            CCitacDokumenta citac(nullptr);
            ASSERT_TRUE(citac.m_pDokument);
            citac.LoadReportSettings(out);
        }
        if (s.ukupno)
            EXPECT_EQ(*s.ukupno, out.m_strUkupno.GetString());
        else
            EXPECT_TRUE(out == CReportSettings());

        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        EXPECT_EQ(s.init, d->GetInitReport());
        EXPECT_TRUE(d->GetReportSettingsR() == Podesavanja(L"crtez"));
        mgr.closeobj(d);
    }
}

TEST_F(CitacDokumentaTest, ReaderHoldsTheDocumentOfItsDrawingForItsLife)
{
    AcDbDatabase bez;
    AcDbDatabase sa;
    ASSERT_TRUE(CDokument::InitDocument(&sa));
    const struct
    {
        AcDbDatabase* db;
        bool dokument;
    } slucajevi[] = {{nullptr, true}, {&m_db, true}, {&bez, false}, {&sa, true}};
    for (const auto& s : slucajevi)
    {
        auto citac = std::make_unique<CCitacDokumenta>(s.db);
        ASSERT_TRUE(citac->m_pManager);
        EXPECT_EQ(s.db ? s.db : &m_db, citac->m_pManager->database());
        EXPECT_EQ(s.dokument, citac->m_pDokument != nullptr);
        EXPECT_EQ(nullptr, citac->m_pOplateZaIzvestaj);
        // Open for reading while the reader lives, free for writing after.
        CBaseManager mgr(s.db ? s.db : &m_db);
        if (s.dokument)
        {
            EXPECT_EQ(nullptr, CDokument::getW(mgr));
            citac.reset();
            CDokument* d = CDokument::getW(mgr);
            EXPECT_NE(nullptr, d);
            mgr.closeobj(d);
        }
    }
}

// The report language leaves texts as they are.
class CitacDokumentaPravilaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_sacuvan = gPySubLang;
        gPySubLang = ClTranslator();
    }
    void TearDown() override { gPySubLang = m_sacuvan; }

private:
    ClTranslator m_sacuvan;
};

TEST_F(CitacDokumentaPravilaTest, RuleNames)
{
    const struct
    {
        int selector;
        const wchar_t* ime;
    } slucajevi[] = {
        {-1, L""},
        {0, L"prave sipke"},
        {1, L"povijene sipke"},
        {2, L"sa navojem"},
        {3, L"bez navoja"},
        {4, L"oblik postoji u BS 8666"},
        {5, L"oblik ne postoji u BS8666"},
        {6, L"pravilo 'ILI'"},
        {7, L"pravilo 'I'"},
        {8, L""},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(std::wstring(s.ime), CCitacDokumenta::GetClassificationRuleName(s.selector).GetString())
            << s.selector;
}

// The split flags: bending, straight to 1, thread, threaded to 1, BS code, coded to 1, OR rule.
CReportSettings Podela(int zastavice)
{
    CReportSettings s;
    s.PostaviSpecSipakaNaOsnovuPovijenosti(zastavice & 1);
    s.PostaviPraveSipkeUSpec1(zastavice >> 1 & 1);
    s.PostaviSpecSipakaNaOsnovuNavoja(zastavice >> 2 & 1);
    s.PostaviSipkeSaNavojemUSpec1(zastavice >> 3 & 1);
    s.PostaviSpecSipakaNaOsnovuBritanskogaKoda(zastavice >> 4 & 1);
    s.PostaviSipkeSaBritanskimKodomUSpec1(zastavice >> 5 & 1);
    s.PostaviIliPraviloZaSpec1(zastavice >> 6 & 1);
    return s;
}

TEST_F(CitacDokumentaPravilaTest, ScheduleFilterTexts)
{
    const struct
    {
        int zastavice;
        const wchar_t* prva;
        const wchar_t* druga;
    } slucajevi[] = {
        {0x00, L"", L""},
        {0x6A, L"", L""},
        {0x01 | 0x02 | 0x04 | 0x08 | 0x40, L"prave sipke + sa navojem", L"povijene sipke & bez navoja"},
        {0x01 | 0x04, L"povijene sipke & bez navoja", L"prave sipke + sa navojem"},
        {0x10 | 0x20, L"oblik postoji u BS 8666", L"oblik ne postoji u BS8666"},
        {0x10 | 0x40, L"oblik ne postoji u BS8666", L"oblik postoji u BS 8666"},
        {0x7F, L"prave sipke + sa navojem + oblik postoji u BS 8666",
         L"povijene sipke & bez navoja & oblik ne postoji u BS8666"},
        {0x01 | 0x10 | 0x20, L"povijene sipke & oblik postoji u BS 8666",
         L"prave sipke + oblik ne postoji u BS8666"},
    };
    for (const auto& s : slucajevi)
    {
        const CReportSettings p = Podela(s.zastavice);
        SCOPED_TRACE(s.zastavice);
        EXPECT_EQ(std::wstring(s.prva), CCitacDokumenta::GetScheduleFilterText(p, 1).GetString());
        EXPECT_EQ(std::wstring(s.prva), CCitacDokumenta::GetScheduleFilterText(p, 0).GetString());
        EXPECT_EQ(std::wstring(s.druga), CCitacDokumenta::GetScheduleFilterText(p, 2).GetString());
        EXPECT_EQ(std::wstring(), CCitacDokumenta::GetScheduleFilterText(p, 3).GetString());
    }
}

TEST_F(CitacDokumentaPravilaTest, ScheduleFilterTextsAreInTheReportLanguage)
{
    CMaliRecnik recnik({{L"prave sipke", L"straight bars"},
                        {L"povijene sipke", L"bent bars"},
                        {L"sa navojem", L"threaded"},
                        {L"bez navoja", L"not threaded"}},
                       gPySubLang);
    ASSERT_TRUE(recnik.Spreman());
    const CReportSettings p = Podela(0x01 | 0x02 | 0x04 | 0x08 | 0x40);
    EXPECT_EQ(std::wstring(L"straight bars + threaded"),
              CCitacDokumenta::GetScheduleFilterText(p, 1).GetString());
    EXPECT_EQ(std::wstring(L"bent bars & not threaded"),
              CCitacDokumenta::GetScheduleFilterText(p, 2).GetString());
}

// Every flag combination and bar kind: with a split on, each bar is in exactly one schedule and
// the first schedule's text names a side the bar has exactly when it is there under the OR rule;
// with none, in both.
TEST_F(CitacDokumentaPravilaTest, SchedulesPartitionTheBarsWheneverASplitIsOn)
{
    for (int zastavice = 0; zastavice < 128; ++zastavice)
    {
        const CReportSettings p = Podela(zastavice);
        const bool podela = (zastavice & 0x15) != 0;
        EXPECT_EQ(podela, p.ImaLiRazlikeOdFiltera() != 0);
        for (int vrsta = 0; vrsta < 8; ++vrsta)
        {
            const bool prava = vrsta & 1, navoj = vrsta & 2, kod = vrsta & 4;
            int z1 = -1, z2 = -1;
            const int u1 = CCitacDokumenta::PripadaPoKriterijumima(p, 0, prava, navoj, kod, z1);
            const int u2 = CCitacDokumenta::PripadaPoKriterijumima(p, 1, prava, navoj, kod, z2);
            SCOPED_TRACE(::testing::Message() << "flags " << zastavice << " kind " << vrsta);
            if (podela)
                EXPECT_NE(u1, u2);
            else
                EXPECT_TRUE(u1 && u2);
            EXPECT_EQ(0, z1);
            EXPECT_EQ(0, z2);
        }
    }
}

TEST_F(CitacDokumentaPravilaTest, BentBarsAreMarkedWhileBendingDoesNotSplit)
{
    for (int spec = 0; spec < 2; ++spec)
        for (int podela = 0; podela < 2; ++podela)
            for (int prava = 0; prava < 2; ++prava)
            {
                CReportSettings p = Podela(podela);
                p.PostaviZvezdicuZaPovijeneSpec1(spec == 0);
                p.PostaviZvezdicuZaPovijeneSpec2(spec == 1);
                int zvezdica = -1;
                CCitacDokumenta::PripadaPoKriterijumima(p, spec, prava, false, false, zvezdica);
                EXPECT_EQ(!podela && !prava, zvezdica == 1) << spec << podela << prava;
                CCitacDokumenta::PripadaPoKriterijumima(p, 1 - spec, prava, false, false, zvezdica);
                EXPECT_EQ(0, zvezdica);
            }
}

TEST_F(CitacDokumentaPravilaTest, ColumnHeaderFromTheFormat)
{
    CFormatKolone kolona;
    kolona.m_strNaslov = L"Duzina";
    kolona.m_strNaslov2 = L"[m]";
    kolona.m_dSirina = 0.02;
    const struct
    {
        int slovo;
        int ravnanje;
        double metaraPoJedinici;
        const wchar_t* naslov;
        int ocekivanoRavnanje;
        double sirina;
    } slucajevi[] = {
        {-2, 0, 0.01, L"Duzina", 0, 2},   {-1, 1, 0.01, L"Duzina", 1, 2},   {0, 2, 0.001, L"Duzina a", 2, 20},
        {1, -1, 0.01, L"Duzina b", 9, 2}, {25, 3, 0.01, L"Duzina z", 9, 2}, {0, 1, 0, L"Duzina a", 1, 7},
    };
    for (const auto& s : slucajevi)
    {
        CPodaciIspisaStubicaTablice out;
        out.m_nRavnanje = 9;
        out.m_dSirina = 7;
        kolona.m_nRavnanje = s.ravnanje;
        CCitacDokumenta::FillColumnHeader(out, kolona, s.metaraPoJedinici, s.slovo);
        SCOPED_TRACE(s.slovo);
        EXPECT_EQ(std::wstring(s.naslov), out.m_strNaslov.GetString());
        EXPECT_EQ(std::wstring(L"[m]"), out.m_strNaslov2.GetString());
        EXPECT_NEAR(s.sirina, out.m_dSirina, 1e-9);
        EXPECT_EQ(s.ocekivanoRavnanje, out.m_nRavnanje);
    }
}

TEST_F(CitacDokumentaTest, PositionMarkFollowsTheBarNumberFormat)
{
    CPozicijaSipke p;
    p.SetRedniBr(12);
    p.PostaviStrDodatnuOznaku(L"A");
    const auto nacin = CEntityDrawSettings::GetTekstKote(Sipka, tiSipka).m_FormatPozicije.m_eDodatnaOznaka;
    const struct
    {
        epgFormatPozicije::EDodatnaOznaka nacin;
        const wchar_t* tekst;
    } slucajevi[] = {{epgFormatPozicije::edoNema, L"12"},
                     {epgFormatPozicije::edoIspred, L"A12"},
                     {epgFormatPozicije::edoIza, L"12A"},
                     {epgFormatPozicije::edoUmesto, L"A"}};
    for (const auto& s : slucajevi)
    {
        CEntityDrawSettings::PostaviSvimaSipkamaIstiNacinPrikazaDodatneOznake(s.nacin, 1);
        EXPECT_EQ(std::wstring(s.tekst), CCitacDokumenta::GetPositionMarkText(nullptr, p).GetString());
    }
    CEntityDrawSettings::PostaviSvimaSipkamaIstiNacinPrikazaDodatneOznake(nacin, 1);
}

// The checked opens of the report's readers end the program on a dangling or foreign id.
TEST_F(CitacDokumentaTest, CheckedOpensEndTheProgramWithTheirCause)
{
    CId oplata;
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
    }
    EXPECT_EXIT(
        {
            CBaseManager mgr;
            APozicijaSipke* p = nullptr;
            Strict_OpenObjectR(mgr, oplata, p, "Citac.cpp", 41);
        },
        ::testing::ExitedWithCode(kAssertExitCode),
        "Strict_OpenObjectR failed \\[3\\] for id=.*\nCitac.cpp \\(41\\)");
    EXPECT_EXIT(
        {
            CBaseManager mgr;
            COplata* o = nullptr;
            Strict_OpenObjectR(mgr, CId(), o, "Citac.cpp", 42);
        },
        ::testing::ExitedWithCode(kAssertExitCode),
        "Strict_OpenObjectR failed \\[2\\] for id=null,\nCitac.cpp \\(42\\)");
    EXPECT_EXIT(
        {
            CBaseManager mgr;
            COplata* o = nullptr;
            Strict_CloseObject(mgr, o, "Citac.cpp", 43);
        },
        ::testing::ExitedWithCode(kAssertExitCode), "Strict_CloseObject failed,\nCitac.cpp \\(43\\)");
    CBaseManager mgr;
    COplata* o = nullptr;
    Strict_OpenObjectR(mgr, oplata, o, __FILE__, __LINE__);
    EXPECT_EQ(std::wstring(L"Oplata"), o->GetNaziv().GetString());
    Strict_CloseObject(mgr, o, __FILE__, __LINE__);
    EXPECT_EQ(nullptr, o);
}
} // namespace
} // namespace CitacDokumentaTests
