#include "report/model/CitacDokumenta.h"
#include "report/model/PoglavljaPlanaSecenja.h"
#include "report/model/Redovi.h"
#include "report/model/tests/CitacSipkiFixture.h"
#include "entitystore/Dokument.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/VarPozicijaSipke.h"
#include "settings/Funkcionalnost.h"
#include "settings/PodaciSpecifikacije.h"
#include "settings/ReportSettings.h"
#include "classlib/CStringArray.h"
#include "testkit/DokumentFixture.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/PromenljivaPozicija.h"
#include "testkit/ScratchFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace CitacDokumentaSipkeTests
{
namespace
{
using CitacSipkiFixture::CitacSipkiTest;
using CitacSipkiFixture::Pravila;

TEST_F(CitacSipkiTest, PositionsSplitBetweenTheSchedulesByTheRules)
{
    const int savijanje = 0x1 | 0x2, navoj = 0x4 | 0x8, kod = 0x10 | 0x20, ili = 0x40;
    const struct
    {
        const char* opis;
        int bitovi;
        const char* prva;
        const char* druga;
    } slucajevi[] = {
        {"no criterion, OR", ili, "1 2 2 3 5 M", "1 2 2 3 5 M"},
        {"no criterion, AND", 0, "1 2 2 3 5 M", "1 2 2 3 5 M"},
        {"no criterion, asterisk on bent in the first", ili | 0x80, "1 2* 2* 3 5 M", "1 2 2 3 5 M"},
        {"no criterion, asterisk on bent in the second", 0x100, "1 2 2 3 5 M", "1 2* 2* 3 5 M"},
        {"bending, OR", savijanje | ili, "1 3 5 M", "2 2"},
        {"bending, AND", savijanje, "1 3 5 M", "2 2"},
        {"bending, bent to the first", 0x1 | ili, "2 2", "1 3 5 M"},
        {"bending with the asterisk never marks", savijanje | 0x180, "1 3 5 M", "2 2"},
        {"thread, OR", navoj | ili, "3", "1 2 2 5 M"},
        {"thread, AND", navoj, "3", "1 2 2 5 M"},
        {"shape code, OR", kod | ili, "2 2 3 5 M", "1"},
        {"shape code, AND", kod, "2 2 3 5 M", "1"},
        {"bending and thread, OR", savijanje | navoj | ili, "1 3 5 M", "2 2"},
        {"bending and thread, AND", savijanje | navoj, "3", "1 2 2 5 M"},
        {"all three, OR", savijanje | navoj | kod | ili, "1 2 2 3 5 M", ""},
        {"all three, AND", savijanje | navoj | kod, "3", "1 2 2 5 M"},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        const CReportSettings pravila = Pravila(s.bitovi);
        CPoglavlje prva, druga;
        m_citac->CitajSpecifikacijuSipki(prva, 1, 0, &pravila);
        m_citac->CitajSpecifikacijuSipki(druga, 1, 1, &pravila);
        EXPECT_EQ(s.prva, Redovi(prva));
        EXPECT_EQ(s.druga, Redovi(druga));
        if (s.bitovi & 0x15)
            for (const CId& id : m_pozicije)
            {
                CBaseManager mgr;
                const auto* p = static_cast<const APozicijaSipke*>(mgr.getobjR(id));
                int z1 = 0, z2 = 0;
                EXPECT_EQ(1, CCitacDokumenta::PozicijaPripadaSpecifikaciji(p, &pravila, 0, z1) +
                                 CCitacDokumenta::PozicijaPripadaSpecifikaciji(p, &pravila, 1, z2));
                mgr.closeobj(p);
            }
    }
}

TEST_F(CitacSipkiTest, ChapterOfAFormworkListsItsPositionsByNumberThenAssemblyBarsAndTheTotal)
{
    CPoglavlje p;
    m_citac->CitajSpecifikacijuSipki(p, 1, 0, nullptr);
    EXPECT_EQ(CString(L"F1 (3 kom)"), p.m_strTitle);
    EXPECT_EQ(CString(L"F1"), p.m_strName);
    ASSERT_EQ("1 2 2 3 5 M", Redovi(p));
    // The two 2s in reading order.
    EXPECT_EQ(m_pozicije[1], Red(p, 1).m_sketch.GetPozicija());
    EXPECT_EQ(m_pozicije[2], Red(p, 2).m_sketch.GetPozicija());

    const CRedSpecifikacijeSipke& pet = Red(p, 4);
    EXPECT_EQ(4, pet.m_pieces.Ukupno());
    EXPECT_EQ(3, pet.m_nElementCount);
    EXPECT_NEAR(6.0, pet.m_barLength.Konstanta(), 1e-9);
    EXPECT_NEAR(72.0, pet.m_dTotalLength, 1e-9);
    EXPECT_EQ(CString(L"12"), pet.m_strDiameter);
    EXPECT_EQ(CString(L"B500B"), pet.m_strSteelGrade);
    EXPECT_GT(pet.m_dUnitWeight, 0);

    const CRedSpecifikacijeSipke& m = Red(p, 5);
    EXPECT_EQ(-1, m.m_pieces.Ukupno());
    EXPECT_NEAR(12.0, m.m_dTotalLength, 1e-9);
    EXPECT_EQ(CString(L"8"), m.m_strDiameter);
    EXPECT_LT(m.m_barLength.Konstanta(), 0);

    ASSERT_EQ(1, p.m_totalRows.GetSize());
    double w = 0, wc = 0;
    for (int i = 0; i < p.m_rows.GetSize(); ++i)
    {
        const CRedSpecifikacijeSipke& r = Red(p, i);
        w += r.m_dUnitWeight * r.m_dTotalLength;
        wc += (r.m_pieces.Ukupno() * r.m_nElementCount * r.m_dLengthCorrection + r.m_dTotalLength) *
              r.m_dUnitWeight;
    }
    const auto& ukupno = *static_cast<const CRedSpecifikacijeSipke*>(p.m_totalRows[0]);
    EXPECT_NEAR(w, ukupno.m_dTotalLength, 1e-9);
    EXPECT_NEAR(wc - w, ukupno.m_dLengthCorrection, 1e-9);
    EXPECT_EQ(1.0, ukupno.m_dUnitWeight);
    EXPECT_EQ(1, ukupno.m_pieces.Ukupno());
    // "Tezina pozicije" of the total row: the corrected weight.
    CString tezina;
    tezina.Format(L"%.2f", wc);
    EXPECT_EQ(tezina, ukupno.GetText(CReportSettings::NovaKolona(eSpecifikacijaSipke, 12, 20), nullptr));
}

TEST_F(CitacSipkiTest, LengthCorrectionAddsToTheWeightOfTheTotalRow)
{
    {
        CBaseManager mgr;
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(m_pozicije[0]));
        CMnoziociPopravkeDuzineSipke m = p->DajMnoziocePopravkeDuzineSipke();
        m.PostaviKoristeSeMnozioci(1);
        m.PostaviMnozilacUzPrecnikSipke(-2);
        p->PostaviMnoziocePopravkeDuzineSipke(m);
        mgr.closeobj(p);
    }
    CPoglavlje p;
    m_citac->CitajSpecifikacijuSipki(p, 1, 0, nullptr);
    const CRedSpecifikacijeSipke& pet = Red(p, 4);
    EXPECT_NEAR(-2 * 0.012, pet.m_dLengthCorrection, 1e-9);
    const auto& ukupno = *static_cast<const CRedSpecifikacijeSipke*>(p.m_totalRows[0]);
    EXPECT_NEAR(4 * 3 * -0.024 * pet.m_dUnitWeight, ukupno.m_dLengthCorrection, 1e-9);
}

TEST_F(CitacSipkiTest, QuantityReportZeroQuantityAndFilterLeaveRowsOut)
{
    COplata::gm_bUTokuIzvestajKolicine1 = 1;
    CPoglavlje p;
    m_citac->CitajSpecifikacijuSipki(p, 1, 0, nullptr);
    EXPECT_EQ(CString(L"F1"), p.m_strTitle);
    COplata::gm_bUTokuIzvestajKolicine1 = 0;

    m_citac->CitajSpecifikacijuSipki(p, 0, 0, nullptr);
    EXPECT_EQ(CString(L"F0 (0 kom)"), p.m_strTitle);
    EXPECT_EQ(0, p.m_rows.GetSize());
    EXPECT_EQ(0, p.m_totalRows.GetSize());
    EXPECT_TRUE(p.m_idSource.IsNull());

    CSkupIdova samoF0;
    samoF0.SetAt(m_citac->DajIdOplate(0), 0);
    m_citac->m_pOplateZaIzvestaj = &samoF0;
    CReportSettings s;
    s.m_bNovaStranaSpecSipke = 1;
    m_citac->CitajSpecifikacijuSipki(p, 1, 0, &s);
    EXPECT_TRUE(p.m_strTitle.IsEmpty());
    EXPECT_EQ(0, p.m_rows.GetSize());
    EXPECT_EQ(0, p.m_totalRows.GetSize());
    EXPECT_EQ(m_citac->DajIdOplate(1), p.m_idSource);
    m_citac->m_pOplateZaIzvestaj = nullptr;
}

TEST_F(CitacSipkiTest, BendingRecordsOnePerPositionInVisitingOrder)
{
    CPoglavlje p;
    m_citac->CitajSpecifikacijuSipki(p, 1, 0, nullptr);
    ASSERT_EQ(5, p.m_bvbsRecords.GetSize());
    // Visiting order: 5, 2, 2, 3, 1; the variable one counts its five bars, each length marked.
    const char* const brojevi[] = {"F1-5@", "F1-2@", "F1-2@", "F1-3@", "F1-1-1@"};
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(-1, p.m_bvbsRecords[i].Find(CString(brojevi[i]))) << i;
    // Five bars of different heights: five shapes of one bar each, three elements.
    const CString& promenljiva = p.m_bvbsRecords[4];
    int oblika = 0;
    for (int i = promenljiva.Find(L"BF2D"); i >= 0; i = promenljiva.Find(L"BF2D", i + 1))
        ++oblika;
    EXPECT_EQ(5, oblika) << (const wchar_t*)promenljiva;
    EXPECT_NE(-1, promenljiva.Find(L"@n3@"));
    EXPECT_NE(-1, promenljiva.Find(L"@pF1-1-5@"));
}

TEST_F(CitacSipkiTest, GradesFormworksAndTheSourceOfOneDrawing)
{
    CStringArray celici;
    celici.Add(L"stari");
    m_citac->DajNaziveCelika(celici);
    ASSERT_EQ(3, celici.GetSize());
    EXPECT_EQ(CString(L"B500B"), celici[0]);
    EXPECT_EQ(CString(L"RA400/500"), celici[1]);
    EXPECT_EQ(CString(L"GA240/360"), celici[2]);
    EXPECT_EQ(2, m_citac->DajBrojOplata());
    EXPECT_TRUE(m_citac->DajIdOplate(2).IsNull());
    EXPECT_TRUE(m_citac->DajIdOplate(-1).IsNull());
    {
        CBaseManager mgr;
        auto* o = static_cast<const COplata*>(mgr.getobjR(m_citac->DajIdOplate(1)));
        ASSERT_TRUE(o);
        EXPECT_EQ(CString(L"F1"), o->GetNaziv());
        mgr.closeobj(o);
    }
    std::unique_ptr<AIzvorPodatakaIzvestaja> izvor(NapraviIzvorPodatakaIzvestaja(OCArray<AcDbDatabase*>()));
    auto* citac = dynamic_cast<CCitacDokumenta*>(izvor.get());
    ASSERT_TRUE(citac);
    EXPECT_EQ(2, citac->DajBrojOplata());
}

TEST_F(CitacSipkiTest, SpiralKeepsItsTurnsWhileTheOtherShapeParametersTurnIntoMetres)
{
    CGeometrijaSipke spirala;
    ASSERT_EQ(1, spirala.SetSpirala(CTacka(0, 0, 0), CTacka(50, 0, 0), 5, 10, CVektor::zVektor));
    auto* p = new CPozicijaSipke;
    p->SetGeometrijuSipke(spirala);
    p->SetStrCelik(L"B500B");
    p->SetStrOblArm(L"10");
    Dodaj(p, 9, 1, m_citac->DajIdOplate(1));
    CPoglavlje pog;
    m_citac->CitajSpecifikacijuSipki(pog, 1, 0, nullptr);
    const CRedSpecifikacijeSipke* r = nullptr;
    for (int i = 0; i < pog.m_rows.GetSize(); ++i)
        if (Red(pog, i).m_nPosition == 9) r = &Red(pog, i);
    ASSERT_TRUE(r);
    ASSERT_EQ(77, r->m_nShapeCode);
    ASSERT_EQ(3, r->m_shapeParams.GetSize());

    CBaseManager mgr;
    auto* poz = static_cast<const APozicijaSipke*>(mgr.getobjR(r->m_sketch.GetPozicija()));
    ASSERT_TRUE(poz);
    CGeometrijaSipke skica;
    int kod = 0;
    OCArray<double> sirovi;
    poz->DajBritanskiKodSipke(skica, kod, sirovi, CToler::gDefltTol, 1);
    mgr.closeobj(poz);
    EXPECT_NEAR(sirovi[0] * 0.01, r->m_shapeParams[0], 1e-12);
    EXPECT_NEAR(sirovi[1] * 0.01, r->m_shapeParams[1], 1e-12);
    EXPECT_EQ(sirovi[2], r->m_shapeParams[2]);
    // A straight bar has code 0 with its length in metres.
    EXPECT_EQ(0, Red(pog, 4).m_nShapeCode);
    ASSERT_EQ(1, Red(pog, 4).m_shapeParams.GetSize());
    EXPECT_NEAR(6.0, Red(pog, 4).m_shapeParams[0], 1e-9);
}
} // namespace
} // namespace CitacDokumentaSipkeTests
