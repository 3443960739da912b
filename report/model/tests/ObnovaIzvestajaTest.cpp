// The rebuild over the readers' drawing (F0 of quantity 0, F1 of quantity 3), read through a
// source that counts the calls: which types run and in which order, one table or one per
// formwork, the chapters of the recapitulations and their grand total, the cutting-plan
// schedule with its stock bars, the SNiP chapters and the mesh tables.
#include "report/model/ObnovaIzvestaja.h"
#include "report/model/tests/BrojacIzvora.h"
#include "report/model/tests/CitacSipkiFixture.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Mreza.h"
#include "entitystore/PodaciSipkiPlanaSecenja.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/Tabla.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace ObnovaIzvestajaTests
{
namespace
{
using BrojacIzvora::CBrojacIzvora;
using BrojacIzvora::SPoziv;

// Warnings raised since the last reset. It is a global because the message hook is a plain
// function pointer and can carry no state.
int g_nPoruka = 0;
// Takes the place of the reader's message function during a test: it counts the call and answers 1
// at once, so nothing waits for a user.
int Poruka(const CString&, const CString&, UINT)
{
    ++g_nPoruka;
    return 1;
}

// Every type of the report switched in or out.
void Ukljuci(CReportSettings& s, int da)
{
    // Pointers to the flags let one loop write them all. A flag missing from this list would keep
    // its default, and the "all" and "none" cases would then no longer mean what they say.
    for (int* b : {&s.m_bUlaziSpecSipke, &s.m_bUlaziSpecSipke2, &s.m_bUlaziSpecPlanaSecenja,
                   &s.m_bUlaziRekapSipkePoOpl, &s.m_bUlaziRekapSipke, &s.m_bUlaziRekapNavojaISpojnica,
                   &s.m_bUlaziRekapSipkeSNIP, &s.m_bUlaziPlanSecenjaMreze, &s.m_bUlaziRekapMreze,
                   &s.m_bUlaziRekapMrezePoOpl, &s.m_bUlaziSpecMreze, &s.m_bUlaziSpecMreze2})
        *b = da;
}

// Base of the rebuild tests. SetUp notes the formworks and lets the fixture's reader go; a test
// may then change the document through the helpers, and Obnovi rebuilds the report through a fresh
// counting reader. The helpers that write to the document drop that reader first, so the recorded
// calls have to be checked before the next change or rebuild.
class ObnovaTest : public CitacSipkiFixture::CitacSipkiTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base would otherwise only leave the base's SetUp, and the lines
        // below would use a reader that may not exist.
        ASSERT_NO_FATAL_FAILURE(CitacSipkiTest::SetUp());
        // The formworks of the drawing as it was opened again; the document is changed here, and
        // each rebuild reads through a reader of its own.
        m_f0 = m_citac->DajIdOplate(0);
        // Both ids are taken while the reader still exists, since it is released on the next line.
        m_f1 = m_citac->DajIdOplate(1);
        m_citac.reset();
        g_nPoruka = 0;
        m_prethodna = CCitacDokumenta::s_pfnPoruka;
        // The hook is static and so shared by every reader in the process; TearDown has to put the
        // previous one back or later tests would count into g_nPoruka.
        CCitacDokumenta::s_pfnPoruka = &Poruka;
    }
    void TearDown() override
    {
        // The counting source goes before the base takes down the drawing that it reads.
        m_brojac.reset();
        CCitacDokumenta::s_pfnPoruka = m_prethodna;
        CitacSipkiTest::TearDown();
    }

    // A full rebuild of the report with the settings; the counting source stays for the checks.
    CIzvestaj Obnovi(const CReportSettings& s, const SParametriObnove& ulaz = SParametriObnove())
    {
        // Assigning the new source alone would build it while the old one is still alive; the
        // reset makes sure that two of them never overlap.
        m_brojac.reset();
        m_brojac = std::make_unique<CBrojacIzvora>(new CCitacDokumenta(nullptr));
        // The input is copied because it is const and its settings pointer is replaced: whatever
        // m_pSettings the caller had set is overwritten by s.
        SParametriObnove p = ulaz;
        // Points at the caller's object without copying it. A temporary is enough, as it lives
        // until the whole call to Obnovi has ended.
        p.m_pSettings = &s;
        CIzvestaj izvestaj;
        ObnoviIzvestaj(izvestaj, *m_brojac, p);
        return izvestaj;
    }
    static const OCArray<CTabela>& Tabele(const CIzvestaj& i, ETipTabele tip)
    {
        // A reference into the report, so the report must outlive it. The enum value is the index
        // of the type's list.
        return i.m_tablesByType[(int)tip].m_tables;
    }
    static const CRedRekapitulacijeSipke& Zbir(const CPoglavlje& p, int i)
    {
        // The cast is unchecked: use it just for chapters of the bar recapitulations, and with i
        // below the number of total rows.
        return *static_cast<const CRedRekapitulacijeSipke*>(p.m_totalRows[i]);
    }
    // Stock bars of the length for B500B's Ø12 and Ø16, cut per formwork or over all of them;
    // no bar cutting plan for a length of 0. The last rebuild's reader goes first.
    void PodaciSecenja(int poOplatama, double duzina = 12)
    {
        m_brojac.reset();
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        CPodaciSipkiPlanaSecenja podaci;
        // The length decides whether there is a plan at all: 12 turns it on, 0 turns it off and
        // also writes 0 as both stock lengths.
        podaci.m_nPlanSecenjaSipki = duzina > 0;
        podaci.m_nPlanoviPoOplatama = poOplatama;
        // The stock length is in metres, while the positions made by Prava are in centimetres: 12
        // here against 1300 for a bar of 13 m.
        podaci.PostaviDuzinu(L"B500B", L"12", duzina);
        podaci.PostaviDuzinu(L"B500B", L"16", duzina);
        d->PostaviPodatkePlanaSecenja(podaci);
        // The document was opened for writing and must be closed before a rebuild reads it.
        mgr.closeobj(d);
    }
    CId NovaOplata(const wchar_t* naziv, int kolicina)
    {
        // As in PodaciSecenja, no reader may be left over the document while a formwork is added.
        m_brojac.reset();
        auto* o = new COplata;
        o->SetNaziv(naziv);
        o->SetKolicina(kolicina);
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        EXPECT_TRUE(d);
        const CId id = d->DodajOplatu(mgr, o);
        mgr.closeobj(d);
        return id;
    }
    CPozicijaSipke* Celik(double duzina, const wchar_t* celik, const wchar_t* oblArm)
    {
        // Prava makes the position with its diameter and length; just the steel grade is replaced.
        // The caller passes the result on to Dodaj.
        CPozicijaSipke* p = Prava(duzina, oblArm);
        p->SetStrCelik(celik);
        return p;
    }

    // Null until the first rebuild and again after a helper has changed the document, so ask it
    // for calls only after Obnovi.
    std::unique_ptr<CBrojacIzvora> m_brojac;
    // The message function found in SetUp, kept for TearDown.
    int (*m_prethodna)(const CString&, const CString&, UINT) = nullptr;
};

TEST_F(ObnovaTest, TheIncludedTypesAreReadInTheirOrderAndTheOthersKeepOneEmptyTable)
{
    // The first settings object stays as constructed and so shows which types are on by default.
    CReportSettings podrazumevana, sve, nijedna, samoRekapMreza;
    Ukljuci(sve, 1);
    Ukljuci(nijedna, 0);
    Ukljuci(samoRekapMreza, 0);
    samoRekapMreza.m_bUlaziRekapMreze = 1;
    const struct
    {
        const char* opis;
        const CReportSettings* s;
        // Type numbers in the order of their first call. "4+3" is a single call that reads the
        // mesh cutting plan and the mesh recapitulation together; 5 stands before 1 because the
        // bar recapitulation takes the stock bars that the cutting plan collected.
        const char* redosled;
    } slucajevi[] = {
        {"defaults", &podrazumevana, "0 5 1 4+3 2"},
        {"all", &sve, "0 8 5 9 1 12 6 4+3 11 2 14"},
        {"none", &nijedna, ""},
        {"mesh recapitulation alone", &samoRekapMreza, "4+3"},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        const CIzvestaj izvestaj = Obnovi(*c.s);
        // A type is listed once however often it is called: type 1 is read for each of three
        // grades and still gives a single "1".
        EXPECT_EQ(c.redosled, m_brojac->Redosled());
        EXPECT_EQ(0, m_brojac->m_nBezPodesavanja) << "the rebuild's own settings go to every reader";
        // The list has an entry for each type even when nothing is included, so a type can be used
        // as an index without a check.
        ASSERT_EQ(15, izvestaj.m_tablesByType.GetSize());
        for (int tip = 0; tip < 15; ++tip)
            EXPECT_LE(1, Tabele(izvestaj, (ETipTabele)tip).GetSize()) << tip;
        // These three types have no flag in Ukljuci and stay at one empty table in all four cases.
        for (ETipTabele tip : {eTablicaSpecifikatora, eTablicaBamTeca, eTablicaSpecifMrezeUPopr})
        {
            ASSERT_EQ(1, Tabele(izvestaj, tip).GetSize());
            EXPECT_EQ(0, Tabele(izvestaj, tip)[0].m_chapters.GetSize());
        }
        // The plan that the mesh recapitulation came with is not kept.
        if (c.s == &samoRekapMreza)
        {
            // Type 3 shares its call with type 4, so the plan is read here although its flag is
            // off.
            EXPECT_EQ(0, Tabele(izvestaj, ePlanSecenjaMreze)[0].m_chapters.GetSize());
        }
        if (c.s == &nijedna)
        {
            for (int tip = 0; tip < 15; ++tip)
                EXPECT_EQ(0, Tabele(izvestaj, (ETipTabele)tip)[0].m_chapters.GetSize()) << tip;
        }
    }
}

TEST_F(ObnovaTest, BarSchedulesGetATablePerFormworkWithEmptyTitlesOrAChapterPerFormwork)
{
    for (int poOplati : {0, 1})
    {
        SCOPED_TRACE(poOplati);
        CReportSettings s;
        // The second bar schedule is off by default and has to be switched on for both types to be
        // compared.
        s.m_bUlaziSpecSipke2 = 1;
        s.m_bNovaStranaSpecSipke = poOplati;
        const CIzvestaj izvestaj = Obnovi(s);
        for (ETipTabele tip : {eSpecifikacijaSipke, eSpecifikacijaSipke2})
        {
            const OCArray<CTabela>& tabele = Tabele(izvestaj, tip);
            // Collects the two chapters from either layout, so that the name checks below are
            // written once. The pointers lead into izvestaj, which lives to the end of the pass.
            std::vector<const CPoglavlje*> poglavlja;
            if (poOplati)
            {
                ASSERT_EQ(2, tabele.GetSize());
                for (int j = 0; j < 2; ++j)
                {
                    ASSERT_EQ(1, tabele[j].m_chapters.GetSize());
                    poglavlja.push_back(&tabele[j].m_chapters[0]);
                    // With a table of its own the formwork needs no title in the chapter; its name
                    // is still kept in m_strName.
                    EXPECT_TRUE(tabele[j].m_chapters[0].m_strTitle.IsEmpty());
                }
            }
            else
            {
                ASSERT_EQ(1, tabele.GetSize());
                ASSERT_EQ(2, tabele[0].m_chapters.GetSize());
                for (int j = 0; j < 2; ++j)
                    poglavlja.push_back(&tabele[0].m_chapters[j]);
                // In a shared table the title tells the formworks apart and adds the quantity,
                // while m_strName stays the bare "F1".
                EXPECT_EQ(CString(L"F1 (3 kom)"), poglavlja[1]->m_strTitle);
            }
            EXPECT_EQ(CString(L"F0"), poglavlja[0]->m_strName);
            EXPECT_EQ(CString(L"F1"), poglavlja[1]->m_strName);
        }
        // F1's first schedule holds its positions in either layout.
        const CTabela& prva = Tabele(izvestaj, eSpecifikacijaSipke)[poOplati ? 1 : 0];
        // F1 is table 1, chapter 0 with a table per formwork, and table 0, chapter 1 otherwise.
        EXPECT_EQ("1 2 2 3 5 M", Redovi(prva.m_chapters[poOplati ? 0 : 1]));
        std::vector<int> oplate;
        // The layout must not change the reading: each formwork is read once, in drawing order.
        for (const SPoziv& p : m_brojac->Pozivi("0"))
            oplate.push_back(p.oplata);
        EXPECT_EQ((std::vector<int>{0, 1}), oplate);
    }
}

TEST_F(ObnovaTest, TwoGradesGiveTwoChaptersAndTheLastEndsWithTheGrandTotal)
{
    // The drawing needs bars of a second grade, or there would be one chapter and no sum to
    // compare.
    Dodaj(Celik(400, L"GA240/360", L"10"), 7, 2);
    CReportSettings s;
    s.m_bUlaziRekapNavojaISpojnica = 1;
    const CIzvestaj izvestaj = Obnovi(s);
    // Three grades asked, GA240/360 without bars between them in the standard's order.
    EXPECT_EQ(3u, m_brojac->Pozivi("1").size());
    const OCArray<CPoglavlje>& poglavlja = Tabele(izvestaj, eRekapitulacijaSipke)[0].m_chapters;
    ASSERT_EQ(2, poglavlja.GetSize());
    EXPECT_EQ(0, poglavlja[0].m_strTitle.Find(L"B500B"));
    EXPECT_EQ(0, poglavlja[1].m_strTitle.Find(L"GA240/360"));
    ASSERT_EQ(1, poglavlja[0].m_totalRows.GetSize());
    // The last chapter ends with its own total at index 0 and the grand total at index 1; the
    // chapter before it has just its own.
    ASSERT_EQ(2, poglavlja[1].m_totalRows.GetSize());
    const CRedRekapitulacijeSipke& a = Zbir(poglavlja[0], 0);
    const CRedRekapitulacijeSipke& b = Zbir(poglavlja[1], 0);
    const CRedRekapitulacijeSipke& ukupno = Zbir(poglavlja[1], 1);
    EXPECT_GT(a.m_dInstalledWeight, 0);
    EXPECT_GT(b.m_dInstalledWeight, 0);
    EXPECT_DOUBLE_EQ(a.m_dInstalledWeight + b.m_dInstalledWeight, ukupno.m_dInstalledWeight);
    EXPECT_DOUBLE_EQ(a.m_dWholeWeight + b.m_dWholeWeight, ukupno.m_dWholeWeight);
    EXPECT_DOUBLE_EQ(a.m_dWasteWeight + b.m_dWasteWeight, ukupno.m_dWasteWeight);
    // The grand total adds weights alone. It spans diameters and grades, so the diameter stays
    // empty and the installed length 0.
    EXPECT_EQ(0, ukupno.m_nKind);
    EXPECT_TRUE(ukupno.m_strDiameter.IsEmpty());
    EXPECT_EQ(0, ukupno.m_dInstalledLength);

    // Threads and couplers: only B500B has a threaded position; its chapter takes the total of kind 1.
    const OCArray<CPoglavlje>& navoji = Tabele(izvestaj, eRekapitulacijaSipke2)[0].m_chapters;
    // With a single chapter its own total and the grand total stand in the same chapter, and their
    // weights must agree.
    ASSERT_EQ(1, navoji.GetSize());
    ASSERT_EQ(2, navoji[0].m_totalRows.GetSize());
    EXPECT_EQ(1, Zbir(navoji[0], 1).m_nKind);
    EXPECT_DOUBLE_EQ(Zbir(navoji[0], 0).m_dInstalledWeight, Zbir(navoji[0], 1).m_dInstalledWeight);
}

TEST_F(ObnovaTest, PassesFollowTheFilterSplitWhileNoStockBarsAreCutAndVariantsTheDiameterSplit)
{
    // Both rule bits are set together; the cases use either this value or no rule.
    const int kSavijanje = 0x1 | 0x2;
    const struct
    {
        const char* opis;
        int filter;
        int pravila;
        int precnik;
        bool secenje;
        // In both numbers 1 and 2 are the two halves and 3 is the undivided whole. A filter split
        // alone gives {1, 3} and {2, 3}, a diameter split alone {3, 1} and {3, 2}.
        std::vector<std::pair<int, int>> delovi; // part, range of each call for one grade
    } slucajevi[] = {
        {"filter split", 1, kSavijanje, 0, false, {{1, 3}, {2, 3}}},
        {"filter split without a split rule", 1, 0, 0, false, {{3, 3}}},
        {"split rule without the filter split", 0, kSavijanje, 0, false, {{3, 3}}},
        {"filter split with stock bars cut", 1, kSavijanje, 0, true, {{3, 3}}},
        {"diameter split", 0, 0, 1, false, {{3, 1}, {3, 2}}},
        {"both", 1, kSavijanje, 1, false, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        // A length of 0 removes the plan. This has to come before Obnovi, which reads the
        // document, and it also drops the reader of the previous case.
        PodaciSecenja(0, c.secenje ? 12 : 0);
        CReportSettings s = CitacSipkiFixture::Pravila(c.pravila);
        // The splits belong to the format of this one table type, not to the report as a whole.
        CFormatRekapitulacije& r = s.FormatTabele(eRekapitulacijaSipke).m_Rekapitulacija;
        r.m_bRazdvojiPoFiltru = c.filter;
        r.m_bRazdvojiPoPrecniku = c.precnik;
        Obnovi(s);
        // Makes sure that the case really has, or lacks, a cutting plan before its passes are
        // judged.
        ASSERT_EQ(c.secenje, m_brojac->Pozivi("5").at(0).odgovor);
        std::vector<std::pair<int, int>> delovi;
        for (const SPoziv& p : m_brojac->Pozivi("1"))
        {
            // An index of -1 asks for all formworks together.
            EXPECT_EQ(-1, p.oplata);
            // The recapitulation is handed stock bars exactly when a plan was made.
            EXPECT_EQ(c.secenje, p.sipki > 0);
            // The other grades go through the same passes, so the pairs of one grade are enough;
            // the total below covers the rest.
            if (p.celik == L"B500B") delovi.emplace_back(p.nPart, p.nRange);
        }
        EXPECT_EQ(c.delovi, delovi);
        // Three grades times the passes of one: the case "both" has 2 parts by 2 ranges, so 4 per
        // grade and 12 calls in all.
        EXPECT_EQ(3 * c.delovi.size(), m_brojac->Pozivi("1").size());
    }
}

TEST_F(ObnovaTest, TheRecapitulationPerFormworkLoopsFormworkGradePassVariantAndIsEmptyBesideOnePlanOfAll)
{
    const struct
    {
        const char* opis;
        int poOplatamaPlan; // the drawing cuts per formwork
        double duzina;      // of the stock bars, 0 for no plan
        int novaStrana;
        int tabela; // tables of type 9
        // Written as formworks by grades by diameter ranges: 2 * 3 * 2 = 12.
        int pozivi; // reader calls of type 9
    } slucajevi[] = {
        {"no stock bars, one table", 0, 0, 0, 1, 2 * 3 * 2},
        {"no stock bars, a table per formwork", 0, 0, 1, 2, 2 * 3 * 2},
        {"one plan of all formworks", 0, 12, 0, 1, 0},
        {"plans per formwork", 1, 12, 1, 2, 2 * 3 * 2},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        // The choice goes into the document here and into the rebuild's input below; the two are
        // kept equal in every case.
        PodaciSecenja(c.poOplatamaPlan, c.duzina);
        CReportSettings s;
        s.m_bUlaziRekapSipkePoOpl = 1;
        s.m_bNovaStranaRekapSipkePoOpl = c.novaStrana;
        // Gives each grade two calls, one for each range of diameters.
        s.FormatTabele(eRekapitulacijaSipkePoOpl).m_Rekapitulacija.m_bRazdvojiPoPrecniku = 1;
        SParametriObnove p;
        p.m_nPlanoviPoOplatama = c.poOplatamaPlan;
        const CIzvestaj izvestaj = Obnovi(s, p);
        const OCArray<CTabela>& tabele = Tabele(izvestaj, eRekapitulacijaSipkePoOpl);
        ASSERT_EQ(c.tabela, tabele.GetSize());
        const std::vector<SPoziv> pozivi = m_brojac->Pozivi("9");
        ASSERT_EQ((size_t)c.pozivi, pozivi.size());
        // One plan over all formworks leaves the type unread; the single table remains without
        // chapters and there are no calls to walk through.
        if (!c.pozivi)
        {
            EXPECT_EQ(0, tabele[0].m_chapters.GetSize());
            continue;
        }
        // Formwork outermost, then the standard's grades, then the two diameter ranges.
        const std::wstring celici[] = {L"B500B", L"RA400/500", L"GA240/360"};
        // Runs on through all three loops. The call at index 7 is 1 * 6 + 0 * 2 + 1: the second
        // formwork, its first grade B500B, the second range.
        size_t i = 0;
        for (int j = 0; j < 2; ++j)
            for (const std::wstring& celik : celici)
                for (int l = 1; l <= 2; ++l, ++i)
                {
                    EXPECT_EQ(j, pozivi[i].oplata);
                    EXPECT_EQ(celik, pozivi[i].celik);
                    EXPECT_EQ(l, pozivi[i].nRange);
                    // No filter split is set, so the part stays undivided.
                    EXPECT_EQ(3, pozivi[i].nPart);
                }
        // F1's B500B up to and above Ø12 (F0 of quantity 0 gives none).
        const OCArray<CPoglavlje>& poslednje = tabele[tabele.GetSize() - 1].m_chapters;
        // The last table is F1's own or the shared one. Since F0 adds no chapter, both hold the
        // same two.
        EXPECT_EQ(2, poslednje.GetSize());
        if (c.novaStrana)
        {
            // F0 keeps its table although it has nothing to show in it.
            EXPECT_EQ(0, tabele[0].m_chapters.GetSize());
        }
    }
}

TEST_F(ObnovaTest, SnipChaptersPerGradeWithBarsThenTheLastOnceMore)
{
    Dodaj(Celik(400, L"GA240/360", L"10"), 7, 2);
    CReportSettings s;
    // Everything else is off, so the chapters below come from type 6 alone.
    Ukljuci(s, 0);
    s.m_bUlaziRekapSipkeSNIP = 1;
    const CIzvestaj izvestaj = Obnovi(s);
    // Each grade over both formworks, then GA240/360 again.
    const std::vector<SPoziv> pozivi = m_brojac->Pozivi("6");
    // Three grades by two formworks make calls 0 to 5; the repeated last grade adds 6 and 7.
    ASSERT_EQ(8u, pozivi.size());
    EXPECT_EQ(L"GA240/360", pozivi[6].celik);
    EXPECT_EQ(L"GA240/360", pozivi[7].celik);
    const OCArray<CPoglavlje>& poglavlja = Tabele(izvestaj, eRekapitulacijaSipkeSNIP)[0].m_chapters;
    // RA400/500 has no bars: its chapter is used again by GA240/360.
    ASSERT_EQ(3, poglavlja.GetSize());
    const wchar_t* celici[] = {L"B500B", L"GA240/360", L"GA240/360"};
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        // F0 has a row too, in spite of its quantity 0, so the row index equals the formwork
        // index.
        ASSERT_EQ(2, poglavlja[i].m_rows.GetSize()) << "a row per formwork";
        for (int r = 0; r < 2; ++r)
            EXPECT_EQ(CString(celici[i]),
                      static_cast<const CRedRekapitulacijeSipkeSNIP*>(poglavlja[i].m_rows[r])
                          ->m_reinforcement.m_strSteelClass);
    }
    // Row 1 is F1's. The repeated chapter must hold the same content, not just the same grade.
    EXPECT_TRUE(poglavlja[1].m_rows[1]->IsEqual(*poglavlja[2].m_rows[1]));
}

TEST_F(ObnovaTest, NoGradeWithBarsLeavesTheRecapitulationsWithoutChapters)
{
    CReportSettings s;
    s.m_bUlaziRekapSipkeSNIP = 1;
    s.m_bUlaziRekapNavojaISpojnica = 1;
    SParametriObnove p;
    // Built by hand instead of through Obnovi, which makes its own source and leaves no moment to
    // set the formwork filter before the rebuild.
    m_brojac = std::make_unique<CBrojacIzvora>(new CCitacDokumenta(nullptr));
    // Only formwork F0, of quantity 0, is read.
    CSkupIdova filter;
    // The set is keyed by id; F1 is left out, and with it the bars that would give chapters.
    filter.SetAt(m_f0, 1);
    m_brojac->m_pOplateZaIzvestaj = &filter;
    p.m_pSettings = &s;
    CIzvestaj izvestaj;
    ObnoviIzvestaj(izvestaj, *m_brojac, p);
    for (ETipTabele tip : {eRekapitulacijaSipke, eRekapitulacijaSipke2, eRekapitulacijaSipkeSNIP})
    {
        // Without a chapter there is also no place for a grand total, yet each type keeps its one
        // table.
        ASSERT_EQ(1, Tabele(izvestaj, tip).GetSize()) << tip;
        EXPECT_EQ(0, Tabele(izvestaj, tip)[0].m_chapters.GetSize()) << tip;
    }
    // All grades are still asked: that none has bars is known only from the answers.
    EXPECT_EQ(3u, m_brojac->Pozivi("1").size());
}

// Stock bars of 12 m: F1 of quantity 3 and a new F2 of quantity 1 have plans, F0 has none.
TEST_F(ObnovaTest, CuttingPlansPerFormworkKeepTheFormworksWithAPlanAndCollectEveryStockBar)
{
    PodaciSecenja(1);
    const CId f2 = NovaOplata(L"F2", 1);
    // F2 needs a bar of its own, or it would have no plan, just like F0.
    Dodaj(Prava(500, L"12"), 8, 3, f2);
    CReportSettings s;
    s.m_bNovaStranaSpecPlanaSecenja = 1;
    SParametriObnove p;
    p.m_nPlanoviPoOplatama = 1;
    const CIzvestaj izvestaj = Obnovi(s, p);

    const std::vector<SPoziv> planovi = m_brojac->Pozivi("5");
    // F0 is asked as well; a formwork is dropped by the reader's answer and not beforehand.
    ASSERT_EQ(3u, planovi.size());
    const CId ids[] = {m_f0, m_f1, f2};
    for (int j = 0; j < 3; ++j)
    {
        EXPECT_EQ(ids[j], planovi[j].idOplate);
        EXPECT_EQ(1, planovi[j].upozori);
        // Tells the reader to append, so the stock bars of F2 join those of F1 instead of
        // replacing them.
        EXPECT_TRUE(planovi[j].dodaj);
    }
    EXPECT_FALSE(planovi[0].odgovor);
    const OCArray<CTabela>& tabele = Tabele(izvestaj, eSpecPlanaSecenja);
    // Three formworks were read but two tables stand: F0 leaves no empty table, and F1 moves up to
    // index 0.
    ASSERT_EQ(2, tabele.GetSize());
    ASSERT_LT(0, tabele[0].m_chapters.GetSize());
    ASSERT_LT(0, tabele[1].m_chapters.GetSize());
    EXPECT_EQ(CString(L"F1"), tabele[0].m_chapters[0].m_strName);
    EXPECT_EQ(CString(L"F2"), tabele[1].m_chapters[0].m_strName);

    // What each formwork's plan cut, read alone.
    CCitacDokumenta citac(nullptr);
    // The expected sums are built independently of the rebuild, by recapitulating each formwork's
    // plan alone and adding up the Ø12 rows.
    int sipki = 0, celih12 = 0;
    double otpad12 = 0;
    for (const CId& id : {m_f1, f2})
    {
        OCArray<CPoglavlje> poglavlja;
        OCArray<CDobijeneProizvSipke> dobijene;
        OCArray<CId> predugacke;
        ASSERT_TRUE(citac.CitajPlanSecenja(id, poglavlja, dobijene, predugacke, &s, 0));
        sipki += dobijene.GetSize();
        CPoglavlje rekap;
        ASSERT_TRUE(
            citac.CitajRekapitulacijuSipki(0, rekap, dobijene, L"B500B", false, 3, 3, 0, 0, -1, 0, &s));
        for (int i = 0; i < rekap.m_rows.GetSize(); ++i)
        {
            const auto* r = static_cast<const CRedRekapitulacijeSipke*>(rekap.m_rows[i]);
            // Other diameters are skipped, since the comparison below is made on the Ø12 row
            // alone.
            if (r->m_strDiameter != L"12") continue;
            celih12 += r->m_nWholeBars;
            otpad12 += r->m_dWasteLength;
        }
    }
    const std::vector<SPoziv> rekapitulacije = m_brojac->Pozivi("1");
    ASSERT_FALSE(rekapitulacije.empty());
    // The first recapitulation call already has the bars of both plans, so all plans must have
    // been read before it.
    EXPECT_EQ(sipki, rekapitulacije[0].sipki) << "both formworks' stock bars";
    const OCArray<CPoglavlje>& poglavlja = Tabele(izvestaj, eRekapitulacijaSipke)[0].m_chapters;
    ASSERT_EQ(1, poglavlja.GetSize());
    const CRedRekapitulacijeSipke* r12 = nullptr;
    for (int i = 0; i < poglavlja[0].m_rows.GetSize(); ++i)
        if (static_cast<const CRedRekapitulacijeSipke*>(poglavlja[0].m_rows[i])->m_strDiameter == L"12")
            r12 = static_cast<const CRedRekapitulacijeSipke*>(poglavlja[0].m_rows[i]);
    // Stays null if the chapter has no Ø12 row, so it must be checked before the values are read.
    ASSERT_TRUE(r12);
    // Keeps the next comparison from passing as 0 equal to 0.
    EXPECT_GT(celih12, 0);
    EXPECT_EQ(celih12, r12->m_nWholeBars);
    // The waste is added in a different order on the two sides, so the doubles may differ by
    // rounding.
    EXPECT_NEAR(otpad12, r12->m_dWasteLength, 1e-9);
}

TEST_F(ObnovaTest, TheCuttingPlanOfTheDrawingWarnsOfTooLongPositionsOnlyInTheFullRebuild)
{
    // 12 m stock bars; a 13 m position refuses the plan.
    PodaciSecenja(0);
    // 1300 cm is longer than the 12 m stock bar, so this position cannot be cut from it.
    Dodaj(Prava(1300, L"12"), 9, 1);
    for (bool pun : {true, false})
    {
        SCOPED_TRACE(pun);
        // Each pass counts for itself; otherwise the warning of the full rebuild would show up in
        // the partial one.
        g_nPoruka = 0;
        SParametriObnove p;
        p.m_bFull = pun;
        const CIzvestaj izvestaj = Obnovi(CReportSettings(), p);
        const std::vector<SPoziv> planovi = m_brojac->Pozivi("5");
        ASSERT_EQ(1u, planovi.size());
        // A null id asks for the plan of the whole drawing instead of one formwork.
        EXPECT_TRUE(planovi[0].idOplate.IsNull());
        EXPECT_EQ(pun ? 1 : 0, planovi[0].upozori);
        // A single plan has nothing to append to, unlike the plans per formwork.
        EXPECT_FALSE(planovi[0].dodaj);
        EXPECT_EQ(pun ? 1 : 0, g_nPoruka);
        ASSERT_EQ(1, Tabele(izvestaj, eSpecPlanaSecenja).GetSize());
        // The refusal shows as a table without chapters in both passes; the warning is the one
        // difference.
        EXPECT_EQ(0, Tabele(izvestaj, eSpecPlanaSecenja)[0].m_chapters.GetSize());
    }
}

TEST_F(ObnovaTest, OverSideDrawingsNothingIsReadPerFormworkAndEachRecapitulationOnce)
{
    CReportSettings s;
    Ukljuci(s, 1);
    // The flags for a table per formwork are all set to show that they have no effect over side
    // drawings.
    for (int* b :
         {&s.m_bNovaStranaSpecSipke, &s.m_bNovaStranaSpecPlanaSecenja, &s.m_bNovaStranaRekapSipkePoOpl,
          &s.m_bNovaStranaRekapMrezePoOpl, &s.m_bNovaStranaSpecMreze, &s.m_bNovaStranaPlanSecenjaMreze})
        *b = 1;
    SParametriObnove p;
    p.m_bSporedniCrtezi = true;
    p.m_nPlanoviPoOplatama = 1;
    const CIzvestaj izvestaj = Obnovi(s, p);
    // Compared with the order for all types, 9 and 11 are gone: those are the recapitulations per
    // formwork.
    EXPECT_EQ("0 8 5 1 12 6 4+3 2 14", m_brojac->Redosled());
    EXPECT_EQ(1u, m_brojac->Pozivi("5").size());
    // The null id shows one common plan, although the input asks for plans per formwork.
    EXPECT_TRUE(m_brojac->Pozivi("5")[0].idOplate.IsNull());
    EXPECT_EQ(1u, m_brojac->Pozivi("4+3").size());
    EXPECT_EQ(3u, m_brojac->Pozivi("1").size()) << "a call per grade";
    for (const SPoziv& poziv : m_brojac->Pozivi("6"))
        EXPECT_EQ(0, poziv.oplata);
    // One table each, in spite of the flags set above.
    for (ETipTabele tip : {eSpecifikacijaSipke, eSpecPlanaSecenja, ePlanSecenjaMreze,
                           eRekapitulacijaSipkePoOpl, eRekapitulacijaMrezePoOpl, eSpecifikacijaMreze})
        EXPECT_EQ(1, Tabele(izvestaj, tip).GetSize()) << tip;
}

// Meshes: F1 with cut sheets of Q188, F0 without meshes.
class ObnovaMrezaTest : public ObnovaTest
{
protected:
    // Builds F1's mesh data from the outside in: a position of type Q188 in the formwork, then a
    // mesh with two cut sheets in that position. Each owner is opened for writing, given its child
    // and closed again.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ObnovaTest::SetUp());
        CKarakteristikeMreze q188;
        ASSERT_TRUE(gBazaTipskihMreza.Get(L"Q188", q188));
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_f1));
        auto* p = new CPozicijaMreze;
        p->SetKarakteristikeMreze1(q188);
        p->SetB(2.15);
        p->SetL(6.0);
        p->SetRedniBroj(1);
        // The array object is handed out to the caller, and the unique_ptr deletes it once the
        // position is added. The id is kept because the position is opened again below.
        const CId poz = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        auto* m = new CMreza;
        m->SetSpecifikacija(1);
        for (int i = 0; i < 2; ++i)
        {
            int greska = 0;
            CPovrsina2dSDuzimaSavijanja povrsina;
            // Two rectangles side by side: x from 0 to 100 for i = 0 and from 100 to 200 for i =
            // 1, both 250 high.
            povrsina.PostaviPovrsinu2d(CPovrsina2d(
                CPoliLinija2d(CGabarit2d(CTacka2d(i * 100, 0), CTacka2d(i * 100 + 100, 250))), greska));
            CTabla t;
            t.SetPovrsina(povrsina);
            // Marked as not whole, with cutting indices 1 and 2, so that the sheets enter the
            // cutting plan as cut pieces.
            t.SetCela(false);
            t.SetIndexSecenja(i + 1);
            m->GetArrTabli().Add(t);
        }
        auto* pm = static_cast<CPozicijaMreze*>(mgr.getobjW(poz));
        EXPECT_FALSE(std::unique_ptr<AEntityIdArray>(pm->EntityArrayW(0))->DodajNovi(m, mgr).IsNull());
        mgr.closeobj(pm);
    }
    static CReportSettings Mreze()
    {
        CReportSettings s;
        // Everything off first, so that the bar types add neither calls nor tables to the mesh
        // checks.
        Ukljuci(s, 0);
        s.m_bUlaziPlanSecenjaMreze = 1;
        s.m_bUlaziRekapMreze = 1;
        s.m_bUlaziRekapMrezePoOpl = 1;
        return s;
    }
    // The formworks of the type's calls in call order; a null id stands for a call over the whole
    // drawing.
    std::vector<CId> Oplate(const std::string& tip) const
    {
        std::vector<CId> ids;
        for (const SPoziv& p : m_brojac->Pozivi(tip))
            ids.push_back(p.idOplate);
        return ids;
    }
};

TEST_F(ObnovaMrezaTest, ARequestedFormworkGetsOnePlanAndOneRecapitulationAndNoneByFormwork)
{
    CReportSettings s = Mreze();
    // Has no effect here: a requested formwork gives one table even with a table per formwork
    // switched on.
    s.m_bNovaStranaPlanSecenjaMreze = 1;
    SParametriObnove p;
    p.m_idZahtevanaOplata = m_f1;
    const CIzvestaj izvestaj = Obnovi(s, p);
    EXPECT_EQ(std::vector<CId>{m_f1}, Oplate("4+3"));
    // The common recapitulation already covers the one formwork, so the one by formwork is not
    // read.
    EXPECT_TRUE(Oplate("11").empty());
    ASSERT_EQ(1, Tabele(izvestaj, ePlanSecenjaMreze).GetSize());
    EXPECT_LT(0, Tabele(izvestaj, ePlanSecenjaMreze)[0].m_chapters.GetSize());
    ASSERT_EQ(1, Tabele(izvestaj, eRekapitulacijaMreze).GetSize());
    EXPECT_EQ(1, Tabele(izvestaj, eRekapitulacijaMreze)[0].m_chapters.GetSize());
    EXPECT_EQ(0, Tabele(izvestaj, eRekapitulacijaMrezePoOpl)[0].m_chapters.GetSize());
}

TEST_F(ObnovaMrezaTest, PlansPerFormworkGiveATablePerFormworkAndOneRecapitulationOfAll)
{
    CReportSettings s = Mreze();
    s.m_bNovaStranaPlanSecenjaMreze = 1;
    const CIzvestaj izvestaj = Obnovi(s);
    // Each formwork is read for its own plan, then the whole drawing once more under a null id for
    // the single recapitulation.
    EXPECT_EQ((std::vector<CId>{m_f0, m_f1, CId()}), Oplate("4+3"));
    const OCArray<CTabela>& planovi = Tabele(izvestaj, ePlanSecenjaMreze);
    // F0 keeps its table although it has no meshes, so F1 stays at index 1; the bar cutting plans
    // drop such a formwork.
    ASSERT_EQ(2, planovi.GetSize());
    const CTabela& f1 = planovi[1];
    ASSERT_LT(0, f1.m_chapters.GetSize());
    // One chapter with strips is enough; not every chapter has to have them.
    bool saTrakama = false;
    for (int i = 0; i < f1.m_chapters.GetSize(); ++i)
    {
        EXPECT_TRUE(f1.m_chapters[i].m_strTitle.IsEmpty());
        saTrakama = saTrakama || f1.m_chapters[i].m_strips.GetSize() > 0;
    }
    EXPECT_TRUE(saTrakama);
    ASSERT_EQ(1, Tabele(izvestaj, eRekapitulacijaMreze).GetSize());
    const OCArray<CPoglavlje>& rekap = Tabele(izvestaj, eRekapitulacijaMreze)[0].m_chapters;
    ASSERT_EQ(1, rekap.GetSize());
    EXPECT_LT(0, rekap[0].m_rows.GetSize());
}

TEST_F(ObnovaMrezaTest,
       TheRecapitulationByFormworkIsATablePerFormworkOrAChapterPerFormworkUnlessThePlanIsCommon)
{
    const struct
    {
        const char* opis;
        int novaStrana;
        int jedinstven;
        int tabela;
        // In the shared table F0 has a chapter even without meshes, hence 2, with F1 at index 1.
        int poglavlja; // of the first table
    } slucajevi[] = {
        {"one table", 0, 0, 1, 2},
        {"a table per formwork", 1, 0, 2, 1},
        {"one plan of all meshes", 0, 1, 1, 0},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        CReportSettings s = Mreze();
        s.m_bNovaStranaRekapMrezePoOpl = c.novaStrana;
        SParametriObnove p;
        // With a common plan for all meshes type 11 is not read at all.
        p.m_nJedinstvenPlanMreza = c.jedinstven;
        const CIzvestaj izvestaj = Obnovi(s, p);
        EXPECT_EQ(c.jedinstven ? std::vector<CId>{} : (std::vector<CId>{m_f0, m_f1}), Oplate("11"));
        const OCArray<CTabela>& tabele = Tabele(izvestaj, eRekapitulacijaMrezePoOpl);
        ASSERT_EQ(c.tabela, tabele.GetSize());
        ASSERT_EQ(c.poglavlja, tabele[0].m_chapters.GetSize());
        // The table has no chapters in this case, so F1's cannot be looked up.
        if (c.jedinstven) continue;
        // F1's chapter holds its sheets, titled by the formwork only in the one table.
        const CPoglavlje& f1 = c.novaStrana ? tabele[1].m_chapters[0] : tabele[0].m_chapters[1];
        EXPECT_LT(0, f1.m_rows.GetSize());
        // The title here is the bare name, while the mesh schedules add the quantity to it.
        EXPECT_EQ(c.novaStrana ? CString() : CString(L"F1"), f1.m_strTitle);
    }
}

TEST_F(ObnovaMrezaTest, MeshSchedulesGetATablePerFormworkWithEmptyTitlesOrAChapterPerFormwork)
{
    for (int poOplati : {0, 1})
    {
        SCOPED_TRACE(poOplati);
        CReportSettings s = Mreze();
        s.m_bUlaziSpecMreze = 1;
        s.m_bUlaziSpecMreze2 = 1;
        s.m_bNovaStranaSpecMreze = poOplati;
        const CIzvestaj izvestaj = Obnovi(s);
        // The schedules are read after the plan and both recapitulations, in either layout.
        EXPECT_EQ("4+3 11 2 14", m_brojac->Redosled());
        for (ETipTabele tip : {eSpecifikacijaMreze, eSpecifikacijaMreze2})
        {
            const OCArray<CTabela>& tabele = Tabele(izvestaj, tip);
            ASSERT_EQ(poOplati ? 2 : 1, tabele.GetSize());
            ASSERT_EQ(poOplati ? 1 : 2, tabele[0].m_chapters.GetSize());
            // The same choice of index as for the bar schedules: F1 is the second table or the
            // second chapter.
            const CPoglavlje& f1 = poOplati ? tabele[1].m_chapters[0] : tabele[0].m_chapters[1];
            EXPECT_EQ(CString(L"F1"), f1.m_strName);
            EXPECT_EQ(poOplati ? CString() : CString(L"F1 (3 kom)"), f1.m_strTitle);
        }
    }
}

// Needs no drawing, as PripremiListeTabela works on the report alone.
TEST(PripremaListaTest, MissingListsGetOneEmptyTableAndTheOthersStayUnlessAllAreReset)
{
    CIzvestaj izvestaj;
    // Starts with 3 of the 15 types: type 1 has two tables, types 0 and 2 have none, and the
    // others have no list yet.
    izvestaj.m_tablesByType.SetSize(3);
    izvestaj.m_tablesByType[1].m_tables.SetSize(2);
    izvestaj.m_tablesByType[1].m_tables[0].m_chapters.SetSize(1);
    // The flag marks this chapter, so that the check after the first call can tell it was kept and
    // not built anew.
    izvestaj.m_tablesByType[1].m_tables[0].m_chapters[0].m_bShown = false;
    PripremiListeTabela(izvestaj, false);
    ASSERT_EQ(15, izvestaj.m_tablesByType.GetSize());
    for (int tip = 0; tip < 15; ++tip)
        EXPECT_EQ(tip == 1 ? 2 : 1, izvestaj.m_tablesByType[tip].m_tables.GetSize()) << tip;
    EXPECT_FALSE(izvestaj.m_tablesByType[1].m_tables[0].m_chapters[0].m_bShown);
    // With true the filled type 1 is cleared too: its two tables become one without chapters.
    PripremiListeTabela(izvestaj, true);
    for (int tip = 0; tip < 15; ++tip)
    {
        ASSERT_EQ(1, izvestaj.m_tablesByType[tip].m_tables.GetSize()) << tip;
        EXPECT_EQ(0, izvestaj.m_tablesByType[tip].m_tables[0].m_chapters.GetSize()) << tip;
    }
}
} // namespace
} // namespace ObnovaIzvestajaTests
