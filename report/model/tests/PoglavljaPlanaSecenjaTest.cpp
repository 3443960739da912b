/*
 * Builds small drawings of formworks and bar positions, runs the cutting plan on them and checks
 * the chapters, rows, stock bars, warnings and description texts that come out. The fixture
 * supplies the drawing and swaps the reader's message function for a recorder, so warnings end up
 * in one global list that tests can read. Most tests go through CitajPlanSecenja; others call the
 * calculation, the chapter building or the description writing directly to look at one stage.
 * Positions must be added before the plan is read, and each opened document is closed again
 * through its manager.
 */
#include "report/model/CitacDokumenta.h"
#include "report/model/PoglavljaPlanaSecenja.h"
#include "report/model/Redovi.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "settings/EntityDrawSettings.h"
#include "settings/PodaciSpecifikacije.h"
#include "settings/ReportSettings.h"
#include "testkit/DokumentFixture.h"
#include "testkit/MaliRecnik.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <memory>
#include <string>
#include <vector>

namespace PoglavljaPlanaSecenjaTests
{
namespace
{
struct SPoruka
{
    std::wstring tekst, naslov;
    UINT flags;
};
// Global because the recorder is installed as a plain function pointer and cannot carry state of
// its own. SetUp empties it, so a test sees only its own warnings; a test that reads several plans
// clears it again between them.
std::vector<SPoruka> gPoruke;

// Has the exact signature of the s_pfnPoruka pointer. It stores the text, title and flags and
// returns at once, so no test waits for a user.
int Zabelezi(const CString& tekst, const CString& naslov, UINT flags)
{
    gPoruke.push_back({tekst.GetString(), naslov.GetString(), flags});
    return 1;
}

// A cutting-plan table of the content list, the description columns with the template.
CFormatTabele Tabela(const std::vector<int>& sadrzaji, const wchar_t* sablon = L"%dT %i %s %p %h",
                     int decimala = 2)
{
    CFormatTabele t;
    for (int s : sadrzaji)
    {
        CFormatKolone k = CReportSettings::NovaKolona(eSpecPlanaSecenja, s, 20);
        // Only content 0 is a description column, so only it takes the template and the number of
        // decimals. The columns keep the order of the list, and a content may occur twice: {0, 6,
        // 0} gives two description columns.
        if (s == 0)
        {
            k.m_strSablonOpisa = sablon;
            k.m_nBrojDecimala = decimala;
        }
        t.m_Kolone.Add(k);
    }
    return t;
}

// Joins the pieces in order with nothing between them, so a test compares the whole line however
// it was split into marked pieces.
CString Tekstovi(const OCArray<COznaceniTekst>& niz)
{
    CString s;
    for (int i = 0; i < niz.GetSize(); ++i)
        s += niz[i].m_sTekst;
    return s;
}

// A drawing in centimetres with formwork F1 (quantity 1) and stock bars of 12 m for B500B 12;
// warnings go to gPoruke.
class PlanSecenjaCitacaTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        // Leaves SetUp if the base fixture failed fatally, since everything below needs its
        // document.
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        // One drawing unit is 0.01 m, which is why Pozicija multiplies metres by 100.
        PostaviRazmeru(1, 0.01);
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        // The formwork that is already current becomes F1, renamed further down; only F2 is newly
        // added.
        m_f1 = d->GetTekucaOplata();
        auto* f2 = new COplata;
        f2->SetNaziv(L"F2");
        f2->SetKolicina(1);
        m_f2 = d->DodajOplatu(mgr, f2);
        CPodaciSipkiPlanaSecenja podaci;
        podaci.m_nPlanSecenjaSipki = 1;
        podaci.PostaviDuzinu(L"B500B", L"12", 12);
        d->PostaviPodatkePlanaSecenja(podaci);
        mgr.closeobj(d);
        auto* f1 = static_cast<COplata*>(mgr.getobjW(m_f1));
        f1->SetNaziv(L"F1");
        f1->PostaviOpis(L"ploca");
        f1->SetKolicina(1);
        mgr.closeobj(f1);
        // The previous function is kept so that TearDown can put it back; otherwise later tests in
        // the same process would go on writing to this list.
        m_prethodna = CCitacDokumenta::s_pfnPoruka;
        CCitacDokumenta::s_pfnPoruka = &Zabelezi;
        gPoruke.clear();
    }
    void TearDown() override
    {
        CCitacDokumenta::s_pfnPoruka = m_prethodna;
        DokumentFixture::TearDown();
    }

    // A straight B500B 12 of the length in metres.
    CId Pozicija(int broj, double metara, int komada, const CId& oplata = CId(), const wchar_t* oznaka = L"")
    {
        auto* p = new CPozicijaSipke;
        CGeometrijaSipke g;
        // The bar lies along the x axis from the origin: 6 m gives an end point at x = 600.
        g.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(metara * 100, 0, 0)}), CToler::gDefltTol);
        p->SetGeometrijuSipke(g);
        p->SetStrCelik(L"B500B");
        p->SetStrOblArm(L"12");
        p->SetRedniBr(broj);
        p->SetDeltaKomada(komada);
        p->PostaviStrDodatnuOznaku(oznaka);
        p->SetStrKomentar(L"napomena");
        CBaseManager mgr;
        // A null id stands for F1, so single-formwork tests can leave the argument out.
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata.IsNull() ? m_f1 : oplata));
        // The array wrapper belongs to the caller; the temporary unique_ptr deletes it at the end
        // of this statement, before the formwork is closed.
        CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
        // method must return the id.
        EXPECT_FALSE(id.IsNull());
        return id;
    }

    static CReportSettings Podesavanja(const CFormatTabele& tabela)
    {
        CReportSettings s;
        s.FormatTabele(eSpecPlanaSecenja) = tabela;
        return s;
    }

    CId m_f1, m_f2;
    int (*m_prethodna)(const CString&, const CString&, UINT) = nullptr;
};

TEST_F(PlanSecenjaCitacaTest, PlanOfTheDrawingGivesChaptersAndStockBars)
{
    // 4 x 6 m and 10 x 1 m make 34 m, so at least three 12 m bars are cut, yet the list of stock
    // bars has one entry for that length.
    Pozicija(5, 6, 4);
    Pozicija(2, 1, 10);
    CCitacDokumenta citac(nullptr);
    OCArray<CPoglavlje> poglavlja;
    OCArray<CDobijeneProizvSipke> sipke;
    OCArray<CId> predugacke;
    const CReportSettings s = Podesavanja(Tabela({0, 6, 8, 9}));
    EXPECT_TRUE(citac.CitajPlanSecenja(CId(), poglavlja, sipke, predugacke, &s, 1));
    EXPECT_GT(poglavlja.GetSize(), 0);
    ASSERT_EQ(1, sipke.GetSize());
    EXPECT_EQ(12.0, sipke[0].m_dDuzina);
    EXPECT_EQ(0, predugacke.GetSize());
    EXPECT_TRUE(gPoruke.empty());
    for (int i = 0; i < poglavlja.GetSize(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_TRUE(poglavlja[i].m_strTitle.IsEmpty());
        EXPECT_EQ(CString(L"F1"), poglavlja[i].m_strName);
        EXPECT_TRUE(poglavlja[i].m_idSource.IsNull());
        ASSERT_GT(poglavlja[i].m_rows.GetSize(), 0);
        for (int j = 0; j < poglavlja[i].m_rows.GetSize(); ++j)
        {
            const auto* r = static_cast<const CRedPlanaSecenja*>(poglavlja[i].m_rows[j]);
            // A chapter's first row opens the pattern and holds the single description, as the
            // table has one column of content 0; the rows after it have neither.
            EXPECT_EQ(j == 0 ? 1 : 0, r->m_bPatternStart);
            EXPECT_EQ(j == 0 ? 1 : 0, r->m_descriptions.GetSize());
        }
    }
}

TEST_F(PlanSecenjaCitacaTest, TooLongPositionsRefuseThePlanAndAreListedUpToThree)
{
    Pozicija(5, 6, 4);
    // The dictionary has to live as long as the plans are read, because the warning is translated
    // while it is put together. The title has no entry here and is expected unchanged.
    const CMaliRecnik recnik({{L"Neke pozicije imaju preveliku duzinu za plan secenja.", L"Too long."},
                              {L"Oplata", L"Formwork"},
                              {L"Pozicija", L"Position"},
                              {L"Plan secenja nece biti napravljen.", L"No plan."}});
    ASSERT_TRUE(recnik.Spreman());
    const std::wstring uvod = L"$$Too long.\r\n\r\n";
    const std::wstring kraj = L"No plan.";
    const struct
    {
        int predugackih;
        int upozori;
        std::wstring tekst; // empty: no box
    } slucajevi[] = {
        {3, 1,
         uvod +
             L"Formwork: F1   Position: 11\r\nFormwork: F1   Position: 12\r\nFormwork: F1   Position: "
             L"13\r\n\r\n\r\n" +
             kraj},
        {4, 1,
         uvod +
             L"Formwork: F1   Position: 11\r\nFormwork: F1   Position: 12\r\nFormwork: F1   Position: "
             L"13\r\n\r\n..." +
             L"\r\n\r\n" + kraj},
        {4, 0, L""},
    };
    // Kept outside the loop because positions stay in the drawing from case to case: the first
    // case adds 11 to 13, the second only 14, the third none.
    int dodato = 0;
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.predugackih);
        SCOPED_TRACE(s.upozori);
        // 14 m is longer than the 12 m stock bar, so none of these can be cut.
        for (; dodato < s.predugackih; ++dodato)
            Pozicija(11 + dodato, 14, 1);
        gPoruke.clear();
        CCitacDokumenta citac(nullptr);
        OCArray<CPoglavlje> poglavlja;
        OCArray<CDobijeneProizvSipke> sipke;
        OCArray<CId> predugacke;
        EXPECT_FALSE(citac.CitajPlanSecenja(CId(), poglavlja, sipke, predugacke, nullptr, s.upozori));
        EXPECT_EQ(0, poglavlja.GetSize());
        // The returned list holds all the long positions, also the fourth, which the text shortens
        // to dots, and it is filled even when the warning is switched off.
        EXPECT_EQ(s.predugackih, predugacke.GetSize());
        if (s.tekst.empty())
        {
            EXPECT_TRUE(gPoruke.empty());
            continue;
        }
        ASSERT_EQ(1u, gPoruke.size());
        EXPECT_EQ(s.tekst, gPoruke[0].tekst);
        EXPECT_EQ(L"Upozorenje", gPoruke[0].naslov);
        EXPECT_EQ(48u, gPoruke[0].flags);
    }
}

TEST_F(PlanSecenjaCitacaTest, NothingToCutIsFalseAndSilent)
{
    CCitacDokumenta citac(nullptr);
    OCArray<CPoglavlje> poglavlja;
    OCArray<CDobijeneProizvSipke> sipke;
    OCArray<CId> predugacke;
    // Warnings are switched on here, so the empty list shows that an empty drawing is not reported
    // as an error.
    EXPECT_FALSE(citac.CitajPlanSecenja(CId(), poglavlja, sipke, predugacke, nullptr, 1));
    EXPECT_EQ(0, poglavlja.GetSize());
    EXPECT_TRUE(gPoruke.empty());
}

TEST_F(PlanSecenjaCitacaTest, WithoutSettingsTheDrawingsOwnDescribeTheRows)
{
    Pozicija(5, 6, 2);
    {
        // The inner scope closes the document before the reader opens it, so the plan sees the
        // settings just written.
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        d->SetInitReport(1);
        d->GetReportSettingsW().FormatTabele(eSpecPlanaSecenja) = Tabela({0, 6, 0});
        mgr.closeobj(d);
    }
    CCitacDokumenta citac(nullptr);
    OCArray<CPoglavlje> poglavlja;
    OCArray<CDobijeneProizvSipke> sipke;
    OCArray<CId> predugacke;
    // Null settings make the reader fall back on those of the document. Two pieces of 6 m fill one
    // 12 m bar, hence the single chapter.
    ASSERT_TRUE(citac.CitajPlanSecenja(CId(), poglavlja, sipke, predugacke, nullptr, 1));
    ASSERT_EQ(1, poglavlja.GetSize());
    const auto* r = static_cast<const CRedPlanaSecenja*>(poglavlja[0].m_rows[0]);
    // Two of the three columns have content 0, and each gives one description.
    EXPECT_EQ(2, r->m_descriptions.GetSize());
}

TEST_F(PlanSecenjaCitacaTest, PlansPerFormworkAppendTheirStockBarsWhenAsked)
{
    Pozicija(1, 6, 2);
    Pozicija(1, 5, 2, m_f2);
    CCitacDokumenta citac(nullptr);
    OCArray<CPoglavlje> poglavlja;
    OCArray<CDobijeneProizvSipke> sipke;
    OCArray<CId> predugacke;
    const CReportSettings s = Podesavanja(Tabela({0}));
    // The last argument keeps the stock bars of earlier calls. 2 x 6 m leaves 0 of 12 m for F1,
    // then 2 x 5 m leaves 2 m for F2.
    ASSERT_TRUE(citac.CitajPlanSecenja(m_f1, poglavlja, sipke, predugacke, &s, 0, true));
    ASSERT_TRUE(citac.CitajPlanSecenja(m_f2, poglavlja, sipke, predugacke, &s, 0, true));
    ASSERT_EQ(2, sipke.GetSize());
    EXPECT_NEAR(0.0, sipke[0].m_dOstatak, 1e-9);
    EXPECT_NEAR(2.0, sipke[1].m_dOstatak, 1e-9);
    // Without asking each call starts afresh.
    ASSERT_TRUE(citac.CitajPlanSecenja(m_f2, poglavlja, sipke, predugacke, &s, 0));
    EXPECT_EQ(1, sipke.GetSize());
}

TEST_F(PlanSecenjaCitacaTest, RowsOfAPatternCarryTheirOwnFieldsAndOnlyTheFirstItsDescriptions)
{
    const CId sedam = Pozicija(7, 7, 1, CId(), L"a");
    const CId cetiri = Pozicija(4, 4, 1);
    CBaseManager mgr;
    CDokument* d = CDokument::getR(mgr);
    OCArray<CSpecifikacijaPlanaSecenja> popune;
    OCArray<CDobijeneProizvSipke> sipke;
    OCArray<CId> predugacke;
    // 7 m and 4 m fit together in one 12 m bar, so there is one pattern with two fields.
    IzracunajPlanSecenja(CId(), mgr, *d, popune, sipke, predugacke);
    ASSERT_EQ(1, popune.GetSize());
    ASSERT_EQ(2, popune[0].m_aPolja.GetSize());

    const CFormatTabele tabela = Tabela({0, 3, 4, 5, 6, 7, 8, 9, 0}, L"%k x %dT");
    OCArray<CPoglavlje> poglavlja;
    // Starts with three stale chapters to show that the result replaces the array instead of
    // adding to it.
    poglavlja.SetSize(3);
    NapraviPoglavljaPlanaSecenja(Podesavanja(tabela), mgr, *d, poglavlja, popune);
    mgr.closeobj(d);
    ASSERT_EQ(1, poglavlja.GetSize());
    ASSERT_EQ(2, poglavlja[0].m_rows.GetSize());
    const auto& prvi = *static_cast<const CRedPlanaSecenja*>(poglavlja[0].m_rows[0]);
    const auto& drugi = *static_cast<const CRedPlanaSecenja*>(poglavlja[0].m_rows[1]);
    // Longest first; each row shows its own position.
    EXPECT_EQ(sedam, prvi.m_sketch.GetPozicija());
    EXPECT_EQ(cetiri, drugi.m_sketch.GetPozicija());
    // Columns 0 and 8 of the table have content 0, so the first row has two descriptions.
    ASSERT_EQ(2, prvi.m_descriptions.GetSize());
    EXPECT_EQ(CString(L"1 x 12.00"), Tekstovi(prvi.m_descriptions[0].m_pieces));
    EXPECT_EQ(CString(L"1 x 12.00"), Tekstovi(prvi.m_descriptions[1].m_piecesAlt));
    EXPECT_EQ(0, drugi.m_descriptions.GetSize());

    const epgFormatPozicije& format = CEntityDrawSettings::GetTekstKote(Sipka, tiSipka).m_FormatPozicije;
    // The expected text comes from the same position format the drawing uses, so the test doesn't
    // depend on how that format is set.
    EXPECT_EQ(format.Formatiraj(7, -1, L"a"), prvi.m_strPosition);
    EXPECT_EQ(format.Formatiraj(4, -1, L""), drugi.m_strPosition);
    // The first number is the index in the column list, not the content: index 1 is content 3,
    // index 5 is content 7.
    const struct
    {
        int kolona;
        const wchar_t* prvi;
        const wchar_t* drugi;
    } celije[] = {
        {1, L"1", L"1"}, {2, L"F1", L"F1"}, {3, L"ploca", L"ploca"}, {5, L"napomena", L"napomena"},
        {6, L"1", L"1"},
    };
    for (const auto& c : celije)
    {
        SCOPED_TRACE(c.kolona);
        EXPECT_EQ(CString(c.prvi), prvi.GetText(tabela.m_Kolone[c.kolona], nullptr));
        EXPECT_EQ(CString(c.drugi), drugi.GetText(tabela.m_Kolone[c.kolona], nullptr));
    }
    EXPECT_EQ(prvi.m_strPosition, prvi.GetText(tabela.m_Kolone[4], nullptr));
    // Lengths in the rows are in metres, although the bar was drawn 700 units long.
    EXPECT_NEAR(7.0, prvi.m_dLength, 1e-9);
    EXPECT_NEAR(4.0, drugi.m_dLength, 1e-9);
    EXPECT_EQ(-1, prvi.m_nPieceIndex);
}

// Lengths keep the fixed number of decimals, while shares drop zeros at the end of the fraction:
// with two decimals 12 gives 12.00 but 4 % gives 4. Zeros of the whole part stay, so 100 with no
// decimals is still 100. A negative number of decimals acts as zero: 11.5 becomes 12.
TEST(TekstoviOpisaPlana, LengthsKeepTheirZerosSharesLoseThem)
{
    const struct
    {
        int decimala;
        double duzina;
        const wchar_t* tekstDuzine;
        double procenat;
        const wchar_t* tekstProcenta;
    } slucajevi[] = {
        {2, 12, L"12.00", 95.8333333, L"95.83"},
        {2, 11.5, L"11.50", 4.1666667, L"4.17"},
        {2, 0.5, L"0.50", 4, L"4"},
        {2, 0, L"0.00", 0, L"0"},
        {2, 12, L"12.00", 50.5, L"50.5"},
        {0, 12, L"12", 95.8333333, L"96"},
        {0, 0.6, L"1", 4.1666667, L"4"},
        {0, 10, L"10", 100, L"100"},
        {-1, 11.5, L"12", 4.1666667, L"4"},
        {-3, 11.5, L"12", 95.8333333, L"96"},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.decimala);
        SCOPED_TRACE(s.duzina);
        CFormatKolone k = CReportSettings::NovaKolona(eSpecPlanaSecenja, 0, 20);
        k.m_nBrojDecimala = s.decimala;
        EXPECT_EQ(CString(s.tekstDuzine), TekstDuzineOpisa(k, s.duzina));
        EXPECT_EQ(CString(s.tekstProcenta), TekstProcentaOpisa(s.decimala, s.procenat));
    }
}

// A share is a part of the bar's length, which cannot be worked out for length 0. Both share
// fields are then left empty, while the length itself is still written as 0.00. The strokes in the
// template make the empty fields visible in the result.
TEST_F(PlanSecenjaCitacaTest, AStockBarWithoutLengthHasNoShares)
{
    CSpecifikacijaPlanaSecenja popuna;
    popuna.m_dDuzina = 0;
    popuna.m_dOstatak = 0;
    CReportSettings s;
    s.FormatTabele(eSpecPlanaSecenja) = Tabela({0}, L"%p|%h|%dT");
    CPozicijaSipke prva;
    prva.SetStrOblArm(L"12");
    OCArray<CNizOznacenihPisanij> opisi;
    CBaseManager mgr;
    CDokument* d = CDokument::getR(mgr);
    popuna.NapraviOpise(s, prva, *d, opisi);
    mgr.closeobj(d);
    ASSERT_EQ(1, opisi.GetSize());
    EXPECT_EQ(CString(L"||0.00"), Tekstovi(opisi[0].m_pieces));
}
} // namespace
} // namespace PoglavljaPlanaSecenjaTests
