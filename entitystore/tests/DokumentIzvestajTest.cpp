// The drawing's report settings in its document: kept through a saved and opened drawing that
// an independent reader accepts, through undo, and from older documents; settings that cannot
// be read leave the defaults and the drawing opens.
#include "CrtezTest.h"
#include "entitystore/BaseManager.h"
#include "testkit/DrawingTestClasses.h"
#include "testkit/UzorciEntiteta.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace DokumentIzvestajTests
{
namespace
{
// Settings away from the built-in ones in a table, an option, a flag and a caption.
void Izmeni(CReportSettings& s)
{
    s.m_SpecSipke.m_Kolone[1].m_dSirina = 0.05;
    s.m_RekapSipkePoOpl.m_strNaslov = L"Po oplatama";
    s.m_bUlaziSpecSipke2 = 1;
    s.PostaviSpecSipakaNaOsnovuNavoja(1);
    s.m_strUkupno = L"Svega";
    s.SetPaperOrientation(epoLandscape);
}

class DokumentIzvestajTest : public CCrtezTest
{
protected:
    // The document of the drawing, changed by izmeni under one transaction of the level.
    template <class F> void Promeni(AcDbDatabase& db, F izmeni, ETransactionLevel nivo = etlLevel1)
    {
        CBaseManager mgr(&db, nivo);
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        izmeni(*d);
        mgr.closeobj(d);
    }
    static CReportSettings Procitaj(AcDbDatabase& db, int& init)
    {
        CBaseManager mgr(&db);
        const CDokument* d = CDokument::getR(mgr);
        EXPECT_TRUE(d);
        if (!d) return CReportSettings();
        CReportSettings s = d->GetReportSettingsR();
        init = d->GetInitReport();
        mgr.closeobj(const_cast<CDokument*>(d));
        return s;
    }
};

TEST_F(DokumentIzvestajTest, AFreshDocumentHasTheBuiltInSettingsNotInitialised)
{
    int init = -1;
    EXPECT_TRUE(CReportSettings::AreEqual(CReportSettings(), Procitaj(m_db, init)));
    EXPECT_EQ(0, init);
}

// Saved and opened again, the settings compare equal and are initialised; the file passes the
// audit of an independent reader.
TEST_F(DokumentIzvestajTest, SettingsSurviveSavingAndOpeningTheDrawing)
{
    CReportSettings izmenjena;
    Izmeni(izmenjena);
    Promeni(m_db,
            [&](CDokument& d)
            {
                d.GetReportSettingsW() = izmenjena;
                d.SetInitReport(1);
            });
    const std::string put = Path("izvestaj.dxf");
    ASSERT_EQ(Acad::eOk, m_db.dxfOut(CString(os::Utf8ToWide(put))));
    AcDbDatabase otvoren(false);
    ASSERT_EQ(Acad::eOk, otvoren.dxfIn(CString(os::Utf8ToWide(put))));
    int init = 0;
    EXPECT_TRUE(CReportSettings::AreEqual(izmenjena, Procitaj(otvoren, init)));
    EXPECT_EQ(1, init);
    EXPECT_NE(std::string::npos, ReadFile(put).find("CReportSettings"));

    std::string audit;
    if (!AuditWithIndependentReader(put, audit)) GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_EQ("", audit);
}

// A level-3 transaction that changed the settings gives them back when it is cancelled.
TEST_F(DokumentIzvestajTest, CancelledLevel3TransactionRestoresTheSettings)
{
    {
        CBaseManager mgr(&m_db, etlLevel3);
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        Izmeni(d->GetReportSettingsW());
        d->SetInitReport(1);
        mgr.closeobj(d);
        mgr.commit(false);
    }
    int init = -1;
    EXPECT_TRUE(CReportSettings::AreEqual(CReportSettings(), Procitaj(m_db, init)));
    EXPECT_EQ(0, init);
}

// The document of the previous version reads with the built-in settings, not initialised.
TEST_F(DokumentIzvestajTest, OlderDocumentReadsWithTheDefaults)
{
    CDokument stari;
    stari.SetInitReport(1);
    Izmeni(stari.GetReportSettingsW());
    const std::string seme =
        ReadFile(std::string(STV_SOURCE_DIR) + "/fuzz/seeds/fuzz_records/entity.document-v3.dwg");
    ASSERT_GT(seme.size(), 2u);
    ASSERT_TRUE(UzorciEntiteta::CitajDwg(&stari, m_db, seme.substr(2)));
    EXPECT_EQ(0, stari.GetInitReport());
    EXPECT_TRUE(CReportSettings::AreEqual(CReportSettings(), stari.GetReportSettingsR()));
    // Its other fields are read.
    EXPECT_EQ(1, stari.DajTablicaBezPratecihRedova());
    EXPECT_EQ(250.5, stari.DajShirinuTabliceACU());
}

// A document whose settings record cannot be read keeps its other fields and the drawing opens;
// the settings are the built-in ones, not initialised, and the user is told once.
TEST_F(DokumentIzvestajTest, UnreadableSettingsLeaveTheDefaultsAndTheDocumentReads)
{
    CDokument d;
    d.SetRazmera(25);
    d.SetInitReport(1);
    Izmeni(d.GetReportSettingsW());
    const std::string bajtovi = UzorciEntiteta::Dwg(&d, m_db);
    // The settings record starts with its class version, after the init switch of value 1.
    const std::string pre = std::string("\x01\x00\x00\x00", 4) + std::string("\x1f\x00", 2);
    const size_t mesto = bajtovi.rfind(pre);
    ASSERT_NE(std::string::npos, mesto);
    for (const auto& [opis, izmena] : {std::pair<const char*, std::string>{"unknown version", "\x20\x00"},
                                       std::pair<const char*, std::string>{"cut short", ""}})
    {
        SCOPED_TRACE(opis);
        std::string b = bajtovi;
        if (izmena.empty())
            b.resize(mesto + pre.size() + 40);
        else
            b.replace(mesto + 4, 2, izmena);
        CDokument procitan;
        procitan.SetRazmera(10);
        host::ClearCommandLineOutput();
        ASSERT_TRUE(UzorciEntiteta::CitajDwg(&procitan, m_db, b));
        EXPECT_EQ(25, procitan.GetRazmera());
        EXPECT_EQ(0, procitan.GetInitReport());
        EXPECT_TRUE(CReportSettings::AreEqual(CReportSettings(), procitan.GetReportSettingsR()));
    }

    // In a drawing file as well.
    Promeni(m_db,
            [&](CDokument& dok)
            {
                dok.SetRazmera(25);
                dok.SetInitReport(1);
            });
    std::string tekst = Tekst(m_db);
    const std::string marker = "100\nCReportSettings\n";
    const size_t m = tekst.find(marker);
    ASSERT_NE(std::string::npos, m);
    const size_t verzija = tekst.find("31\n", m + marker.size());
    ASSERT_NE(std::string::npos, verzija);
    tekst.replace(verzija, 2, "32");
    const std::string put = Path("ostecen.dxf");
    {
        FILE* f = std::fopen(put.c_str(), "wb");
        ASSERT_TRUE(f);
        std::fwrite(tekst.data(), 1, tekst.size(), f);
        std::fclose(f);
    }
    AcDbDatabase otvoren(false);
    host::ClearCommandLineOutput();
    ASSERT_EQ(Acad::eOk, otvoren.dxfIn(CString(os::Utf8ToWide(put))));
    const std::wstring izlaz = host::CommandLineOutput();
    size_t puta = 0;
    for (size_t i = izlaz.find(L"Podesavanja izvestaja"); i != std::wstring::npos;
         i = izlaz.find(L"Podesavanja izvestaja", i + 1))
        ++puta;
    EXPECT_EQ(1u, puta);
    int init = -1;
    EXPECT_TRUE(CReportSettings::AreEqual(CReportSettings(), Procitaj(otvoren, init)));
    EXPECT_EQ(0, init);
    CBaseManager mgr(&otvoren);
    const CDokument* dok = CDokument::getR(mgr);
    ASSERT_TRUE(dok);
    EXPECT_EQ(25, dok->GetRazmera());
    mgr.closeobj(const_cast<CDokument*>(dok));
}

// A value that is not finite, closed into the document, never erases it: the part of the settings
// that holds it takes its built-in value, the rest and the formwork stay, and the user is told once.
TEST_F(DokumentIzvestajTest, AValueThatIsNotFiniteIsMendedAndTheDocumentStays)
{
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char* ime;
        void (*kvari)(CReportSettings&, double);
        double vrednost;
    } slucajevi[] = {
        {"title size nan", [](CReportSettings& s, double v) { s.m_BojeIFontovi.m_fontNaslova.m_dVisina = v; },
         nan},
        {"table font inf", [](CReportSettings& s, double v) { s.m_BojeIFontovi.m_fontTabela.m_dVisina = v; },
         inf},
        {"supports width nan",
         [](CReportSettings& s, double v) { s.m_TabelaPodupiraca.m_aKolone[0].m_dSirina = v; }, nan},
        {"left margin inf", [](CReportSettings& s, double v) { s.m_Margine.SetLeft(v); }, inf},
    };
    const CId oplata = Oplata();
    ASSERT_FALSE(oplata.IsNull());
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        CReportSettings izmenjena;
        Izmeni(izmenjena);
        Promeni(m_db,
                [&](CDokument& d)
                {
                    d.GetReportSettingsW() = izmenjena;
                    d.SetInitReport(1);
                });
        host::ClearCommandLineOutput();
        Promeni(m_db, [&](CDokument& d) { c.kvari(d.GetReportSettingsW(), c.vrednost); });
        const std::wstring izlaz = host::CommandLineOutput();
        EXPECT_EQ(std::wstring::npos, izlaz.find(L"erased")) << os::WideToUtf8(izlaz);
        EXPECT_NE(std::wstring::npos, izlaz.find(L"Podesavanja izvestaja crteza")) << os::WideToUtf8(izlaz);
        int init = 0;
        const CReportSettings s = Procitaj(m_db, init);
        EXPECT_EQ(1, init);
        EXPECT_TRUE(s.Ispravna());
        EXPECT_TRUE(s.m_SpecSipke == izmenjena.m_SpecSipke);
        EXPECT_EQ(izmenjena.m_strUkupno, s.m_strUkupno);
        EXPECT_EQ(oplata, Oplata());
        const std::string put = Path("mended.dxf");
        ASSERT_EQ(Acad::eOk, m_db.dxfOut(CString(os::Utf8ToWide(put))));
    }
}
} // namespace
} // namespace DokumentIzvestajTests
