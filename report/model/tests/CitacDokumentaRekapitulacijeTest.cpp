/*
 * Tests the reader's reinforcement summary against a drawing prepared by the shared fixture, in
 * two forms. In the plain form a read fills a chapter with one row per bar diameter plus a total
 * row; in the SNIP form a read is made per formwork and adds one row with a column per diameter.
 * The tests change the drawing, the cutting results or the read conditions first, then read into a
 * CPoglavlje and inspect its rows, title and name. Expected lengths and weights are worked out
 * from the drawn bars and the formwork quantity of 3.
 */
#include "report/model/CitacDokumenta.h"
#include "report/model/Redovi.h"
#include "report/model/tests/CitacSipkiFixture.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/VirtualInterface.h"
#include "settings/ReportSettings.h"
#include "coresvc/Translator.h"

#include <memory>
#include <string>
#include <vector>

namespace CitacDokumentaRekapitulacijeTests
{
namespace
{
using CitacSipkiFixture::Pravila;

// Straight bars to the first schedule, bent ones to the second.
const int kSavijanje = 0x1 | 0x2;

// Wraps the long read call and the row lookups, so a test states just the conditions it varies.
// The defaults ask for everything: both parts, every diameter, grade B500B and no bending rule.
class RekapitulacijaTest : public CitacSipkiFixture::CitacSipkiTest
{
protected:
    // The fixed -1 stands where the SNIP tests pass a formwork index, and the 0 after it where
    // they pass 1 to get SNIP rows. The result is true when bars were found, which is not the same
    // as the chapter having rows.
    bool Citaj(CPoglavlje& p, bool sviPrecnici, int nKind = 0, const CReportSettings* s = nullptr,
               int nPart = 3, int nRange = 3, double prag = 0.016, const CString& celik = L"B500B")
    {
        return m_citac->CitajRekapitulacijuSipki(nKind, p, m_secenje, celik, sviPrecnici, nPart, nRange, prag,
                                                 0, -1, 0, s);
    }
    // The cast is unchecked, so it suits only chapters read through Citaj; SNIP rows have their
    // own accessor further down.
    static const CRedRekapitulacijeSipke& Rek(const CPoglavlje& p, int i)
    {
        return *static_cast<const CRedRekapitulacijeSipke*>(p.m_rows[i]);
    }
    // Gives null when no row has the diameter, which tests use to assert absence. The pointer
    // refers to a row inside the chapter, so fetch it again after another read into the same
    // chapter.
    static const CRedRekapitulacijeSipke* Precnik(const CPoglavlje& p, const wchar_t* precnik)
    {
        for (int i = 0; i < p.m_rows.GetSize(); ++i)
            if (Rek(p, i).m_strDiameter == precnik) return &Rek(p, i);
        return nullptr;
    }
    // Joins the row diameters in row order, so one string comparison checks content, order and
    // duplicates together. Narrowing each wchar_t to char is enough for diameters, which are plain
    // digits here.
    static std::string Precnici(const CPoglavlje& p)
    {
        std::string s;
        for (int i = 0; i < p.m_rows.GetSize(); ++i)
        {
            const std::wstring w = (const wchar_t*)Rek(p, i).m_strDiameter;
            s += (s.empty() ? "" : " ") + std::string(w.begin(), w.end());
        }
        return s;
    }
    // Takes the weight from the B500B catalogue whatever grade a test reads, so compare it only
    // with B500B rows.
    double UnitWeight(const wchar_t* precnik) const
    {
        return m_citac->m_pDokument->GetPropis().GetOblArm(L"B500B", precnik).GetMasa();
    }
    // Length for a single formwork; callers multiply by 3, the quantity of F1. The length is taken
    // before closeobj, while the object is still open.
    double DuzinaZaRekapitulaciju(const CId& id) const
    {
        CBaseManager mgr;
        const auto* p = static_cast<const APozicijaSipke*>(mgr.getobjR(id));
        const double d = CVirtualInterface::UkupnaDuzinaPozicijeZaSpecifikaciju(p, 1);
        mgr.closeobj(p);
        return d;
    }
    // Opens the entity for writing, lets f change it and closes it again, so the change is
    // complete before the next read. f receives the base type and must cast to the entity it knows
    // the id to be.
    template <class F> void Menjaj(const CId& id, F&& f)
    {
        CBaseManager mgr;
        auto* o = mgr.getobjW(id);
        f(*o);
        mgr.closeobj(o);
    }
    // The bar count and the waste are totals for the whole position, not per bar: 6 bars with
    // waste 1.0 means 1.0 m lost in all.
    CDobijeneProizvSipke Secenje(const CId& id, double duzina, int sipki, double ostatak)
    {
        CDobijeneProizvSipke r;
        r.m_idPozicije = id;
        r.m_dDuzina = duzina;
        r.m_nBrojSipki = sipki;
        r.m_dOstatak = ostatak;
        return r;
    }

    // Handed to every read. It starts empty in each test, so without added results a read has no
    // stock bars or waste.
    OCArray<CDobijeneProizvSipke> m_secenje;
};

// Positions in visiting order: 5 Ø12 straight, 2 Ø12 bent, 2 again, 3 Ø16 threaded, 1 Ø10 variable.
TEST_F(RekapitulacijaTest, MembershipByGradePartAndDiameterRange)
{
    const CReportSettings savijanje = Pravila(kSavijanje);
    const struct
    {
        const char* opis;
        // Zero-based index into m_pozicije, not the position's own number: 0 is position 5 and 3
        // is the threaded Ø16.
        int pozicija;
        const wchar_t* celik;
        // 1 and 2 pick one side of the bending split and 3 takes both. Without settings there is
        // no split, so each part takes every bar.
        int nPart;
        // 1 keeps diameters up to the threshold, 2 those above it, and 3 ignores it.
        int nRange;
        // In metres, compared with a tolerance between 0.00009 and 0.00011. Ø16 against 0.01591 is
        // 0.00009 over and still counts as equal, while against 0.01589 it is 0.00011 over and
        // moves to range 2.
        double prag;
        const CReportSettings* settings;
        bool pripada;
    } slucajevi[] = {
        {"grade exact", 0, L"B500B", 3, 3, 0.016, nullptr, true},
        {"grade in lower case", 0, L"b500b", 3, 3, 0.016, nullptr, false},
        {"other grade", 0, L"RA400/500", 3, 3, 0.016, nullptr, false},
        {"straight in part 1", 0, L"B500B", 1, 3, 0.016, &savijanje, true},
        {"straight not in part 2", 0, L"B500B", 2, 3, 0.016, &savijanje, false},
        {"bent in part 2", 1, L"B500B", 2, 3, 0.016, &savijanje, true},
        {"bent not in part 1", 1, L"B500B", 1, 3, 0.016, &savijanje, false},
        {"bent in part 3", 1, L"B500B", 3, 3, 0.016, &savijanje, true},
        {"no settings, part 2 takes all", 0, L"B500B", 2, 3, 0.016, nullptr, true},
        {"no settings, part 1 takes all", 1, L"B500B", 1, 3, 0.016, nullptr, true},
        {"Ø16 at 0.016 in range 1", 3, L"B500B", 3, 1, 0.016, nullptr, true},
        {"Ø16 at 0.016 not in range 2", 3, L"B500B", 3, 2, 0.016, nullptr, false},
        {"Ø16 0.00009 above 0.01591 in range 1", 3, L"B500B", 3, 1, 0.01591, nullptr, true},
        {"Ø16 0.00011 above 0.01589 in range 2", 3, L"B500B", 3, 2, 0.01589, nullptr, true},
        {"Ø16 0.00011 above 0.01589 not in range 1", 3, L"B500B", 3, 1, 0.01589, nullptr, false},
        {"Ø16 under 0.01609 in range 1", 3, L"B500B", 3, 1, 0.01609, nullptr, true},
        {"Ø12 at 0.010 in range 2", 0, L"B500B", 3, 2, 0.010, nullptr, true},
        {"Ø16 in range 3 at any threshold", 3, L"B500B", 3, 3, 0.001, nullptr, true},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        CBaseManager mgr;
        const auto* p = static_cast<const APozicijaSipke*>(mgr.getobjR(m_pozicije[(size_t)s.pozicija]));
        // A failed EXPECT lets the loop go on, so the position is still closed below; an ASSERT
        // here would return with it open.
        EXPECT_EQ(s.pripada,
                  m_citac->PozicijaPripadaRekapitulaciji(p, s.celik, s.nPart, s.nRange, s.prag, s.settings));
        mgr.closeobj(p);
    }
}

TEST_F(RekapitulacijaTest, AllDiametersArePrefilledFromTheGradeAndTakeTheBars)
{
    // Ø13 is no item of the grade: left out.
    Dodaj(Prava(100, L"13"), 7, 1);
    CPoglavlje p;
    ASSERT_TRUE(Citaj(p, true));
    const CCelikItem* celik = m_citac->m_pDokument->GetPropis().GetCelik(L"B500B");
    // Must stop the test on a mismatch, because the loop below uses one index for both arrays. It
    // also shows that rows follow catalogue order.
    ASSERT_EQ(celik->m_oaiArr.GetSize(), p.m_rows.GetSize());
    for (int i = 0; i < p.m_rows.GetSize(); ++i)
    {
        EXPECT_EQ(celik->m_oaiArr[i].GetNaziv(), Rek(p, i).m_strDiameter);
        EXPECT_EQ(celik->m_oaiArr[i].GetMasa(), Rek(p, i).m_dUnitWeight);
    }
    EXPECT_FALSE(Precnik(p, L"13"));

    // 4 × 6 m × 3, and both bent 2s.
    const CRedRekapitulacijeSipke& d12 = *Precnik(p, L"12");
    EXPECT_NEAR(72.0 + 3 * (DuzinaZaRekapitulaciju(m_pozicije[1]) + DuzinaZaRekapitulaciju(m_pozicije[2])),
                d12.m_dInstalledLength, 1e-9);
    EXPECT_NEAR(d12.m_dInstalledLength * d12.m_dUnitWeight, d12.m_dInstalledWeight, 1e-9);
    // The double-sided assembly bar: 2 m × 2 × 3.
    EXPECT_NEAR(12.0, Precnik(p, L"8")->m_dInstalledLength, 1e-9);
    // A catalogue diameter with no bars in the drawing still has its row, with zero length.
    EXPECT_EQ(0, Precnik(p, L"20")->m_dInstalledLength);
    EXPECT_EQ(CString(L"F1"), p.m_strName);

    // A grade without bars keeps its rows, untitled and without a total.
    CPoglavlje prazno;
    // False although rows are present: the pre-filled catalogue rows don't count as found bars.
    EXPECT_FALSE(Citaj(prazno, true, 0, nullptr, 3, 3, 0.016, L"RA400/500"));
    EXPECT_EQ(12, prazno.m_rows.GetSize());
    EXPECT_TRUE(prazno.m_strTitle.IsEmpty());
    EXPECT_TRUE(prazno.m_strName.IsEmpty());
    EXPECT_EQ(0, prazno.m_totalRows.GetSize());

    // Range 1 at 0.016 pre-fills only the small diameters.
    CPoglavlje mali;
    ASSERT_TRUE(Citaj(mali, true, 0, nullptr, 3, 1));
    // The threshold itself belongs to range 1, so Ø16 is the last row.
    EXPECT_EQ("6 8 10 12 14 16", Precnici(mali));
}

TEST_F(RekapitulacijaTest, UsedDiametersOnlyAscendingAndThreadsOnly)
{
    // The same chapter takes three reads in turn. Each plain read must replace the earlier rows: a
    // leftover Ø12 row would be found first below and would still include the bent bars.
    CPoglavlje p;
    ASSERT_TRUE(Citaj(p, false));
    // The order is numeric, neither that of visiting, where Ø12 comes first, nor that of text,
    // where "10" would precede "8". The Ø8 comes from the assembly bar.
    EXPECT_EQ("8 10 12 16", Precnici(p));
    for (int i = 0; i < p.m_rows.GetSize(); ++i)
        EXPECT_EQ(UnitWeight(Rek(p, i).m_strDiameter), Rek(p, i).m_dUnitWeight);
    EXPECT_NEAR(12.0, Precnik(p, L"8")->m_dInstalledLength, 1e-9);

    // Part 1 of the bending split: straight positions and the assembly bar.
    const CReportSettings savijanje = Pravila(kSavijanje);
    ASSERT_TRUE(Citaj(p, false, 0, &savijanje, 1));
    EXPECT_NEAR(72.0, Precnik(p, L"12")->m_dInstalledLength, 1e-9);

    // Threads and couplers: only the threaded position among the positions, its counts × 3.
    ASSERT_TRUE(Citaj(p, false, 1));
    EXPECT_FALSE(Precnik(p, L"10"));
    EXPECT_FALSE(Precnik(p, L"12"));
    const CRedRekapitulacijeSipke& d16 = *Precnik(p, L"16");
    // All four are filled by reference for one formwork; only the first two are compared.
    int navoja = 0, spojnica = 0, manjih = 0, vecih = 0;
    {
        CBaseManager mgr;
        const auto* poz = static_cast<const APozicijaSipke*>(mgr.getobjR(m_pozicije[3]));
        CVirtualInterface::DajBrojNavojaSpojnica(poz, navoja, spojnica, manjih, vecih);
        mgr.closeobj(poz);
    }
    // Without this, a position with no threads would pass the next check as 0 == 0.
    EXPECT_GT(navoja, 0);
    EXPECT_EQ(3 * navoja, d16.m_nThreads);
    EXPECT_EQ(3 * spojnica, d16.m_nCouplers);
    EXPECT_EQ(1, d16.m_nKind);
    EXPECT_EQ(1, static_cast<const CRedRekapitulacijeSipke*>(p.m_totalRows[0])->m_nKind);
}

TEST_F(RekapitulacijaTest, CuttingResultsGiveStockBarsWasteAndTheTotalRow)
{
    // The second result of position 5 is not its first: ignored.
    m_secenje.Add(Secenje(m_pozicije[0], 12.0, 6, 1.0));
    m_secenje.Add(Secenje(m_pozicije[1], 12.0, 4, 2.0));
    m_secenje.Add(Secenje(m_pozicije[0], 9.0, 100, 50.0));
    m_secenje.Add(Secenje(m_pozicije[3], 6.0, 2, 0.5));
    CPoglavlje p;
    ASSERT_TRUE(Citaj(p, false));
    const CRedRekapitulacijeSipke& d12 = *Precnik(p, L"12");
    EXPECT_EQ(12.0, d12.m_dStockLength);
    // 6 + 4 bars; the 100 of the ignored result would show at once. The rest follows: 10 × 12 m =
    // 120 m whole, 1.0 + 2.0 = 3 m waste, and 3 / 120 = 0.025.
    EXPECT_EQ(10, d12.m_nWholeBars);
    EXPECT_NEAR(3.0, d12.m_dWasteLength, 1e-12);
    EXPECT_NEAR(120.0, d12.m_dWholeLength, 1e-12);
    EXPECT_NEAR(0.025, d12.m_dWasteFraction, 1e-12);
    EXPECT_NEAR(120.0 * d12.m_dUnitWeight, d12.m_dWholeWeight, 1e-9);
    EXPECT_NEAR(3.0 * d12.m_dUnitWeight, d12.m_dWasteWeight, 1e-9);
    // No cutting data: no stock, no share.
    const CRedRekapitulacijeSipke& d10 = *Precnik(p, L"10");
    EXPECT_EQ(0, d10.m_dStockLength);
    // Must be a plain 0: dividing by a whole length of zero would give NaN, which equals nothing.
    EXPECT_EQ(0, d10.m_dWasteFraction);

    ASSERT_EQ(1, p.m_totalRows.GetSize());
    const auto& ukupno = *static_cast<const CRedRekapitulacijeSipke*>(p.m_totalRows[0]);
    // Summed from the rows themselves, so this checks that the total agrees with them, whatever
    // the catalogue weights are.
    double ugradjena = 0, cela = 0, otpad = 0;
    for (int i = 0; i < p.m_rows.GetSize(); ++i)
    {
        ugradjena += Rek(p, i).m_dInstalledWeight;
        cela += Rek(p, i).m_dWholeWeight;
        otpad += Rek(p, i).m_dWasteWeight;
    }
    EXPECT_NEAR(ugradjena, ukupno.m_dInstalledWeight, 1e-9);
    EXPECT_NEAR(cela, ukupno.m_dWholeWeight, 1e-9);
    EXPECT_NEAR(otpad, ukupno.m_dWasteWeight, 1e-9);
    // Ø16 is the last row with stock bars.
    EXPECT_EQ(6.0, ukupno.m_dStockLength);
}

TEST_F(RekapitulacijaTest, TitleNamesGradeRuleAndRange)
{
    const CReportSettings savijanje = Pravila(kSavijanje);
    const struct
    {
        const char* opis;
        const CReportSettings* settings;
        int nPart;
        int nRange;
        double prag;
        // Translated; "%%c" stays for the paper.
        const wchar_t* pravilo;
        // Carries its own leading comma, unlike the rule. The threshold is given in metres but
        // titled in millimetres: 0.016 becomes 16.
        const wchar_t* opseg;
    } slucajevi[] = {
        {"part 2, range 1", &savijanje, 2, 1, 0.016, L"povijene sipke", L", %%c <= 16 mm"},
        {"part 1, range 2", &savijanje, 1, 2, 0.010, L"prave sipke", L", %%c > 10 mm"},
        {"part 3, range 2", &savijanje, 3, 2, 0.012, nullptr, L", %%c > 12 mm"},
        {"part 3, range 3", &savijanje, 3, 3, 0.016, nullptr, L""},
        {"no settings, part 2", nullptr, 2, 3, 0.016, nullptr, L""},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        CPoglavlje p;
        // Each case must select at least one bar, or the read returns false; range 2 at 0.012, for
        // instance, is left with Ø16.
        ASSERT_TRUE(Citaj(p, false, 0, s.settings, s.nPart, s.nRange, s.prag));
        CString naslov = L"B500B";
        // Goes through the same translator as the report, so the expected title follows the active
        // language.
        if (s.pravilo) naslov += CString(L", ") + gPySubLang.Do(s.pravilo);
        naslov += s.opseg;
        EXPECT_EQ(std::wstring((const wchar_t*)naslov), std::wstring((const wchar_t*)p.m_strTitle));
        EXPECT_EQ(CString(L"F1"), p.m_strName);
    }
}

TEST_F(RekapitulacijaTest, ThreadsAndCouplersOfADrawingWithoutThreadsEndEmpty)
{
    // The new hook type removes the threads from the only position that has them.
    Menjaj(m_pozicije[3], [](S4Object& o) { static_cast<CPozicijaSipke&>(o).SetTipKuke(1, 0); });
    for (const bool svi : {false, true})
    {
        SCOPED_TRACE(svi ? "all diameters" : "used diameters");
        CPoglavlje p;
        // Unlike a read of kind 0, asking for all diameters leaves no pre-filled rows behind when
        // nothing is found.
        EXPECT_FALSE(Citaj(p, svi, 1));
        EXPECT_EQ(0, p.m_rows.GetSize());
        EXPECT_EQ(0, p.m_totalRows.GetSize());
    }
}

// F0 holds a Ø20 that gives every row its column; F1 of quantity 3 gets a concrete.
class SnipTest : public RekapitulacijaTest
{
protected:
    void SetUp() override
    {
        // The base creates the reader used right below, so a fatal failure there has to end this
        // setup too.
        ASSERT_NO_FATAL_FAILURE(RekapitulacijaTest::SetUp());
        Dodaj(Prava(100, L"20"), 1, 1, m_citac->DajIdOplate(0));
        Menjaj(m_citac->DajIdOplate(1),
               [](S4Object& o)
               {
                   auto& f1 = static_cast<COplata&>(o);
                   f1.SetMarka(L"C25/30");
                   f1.SetZapremina(2.5);
               });
    }
    // Reads the formworks in index order into one chapter, where each call adds its row after the
    // earlier ones. The 1 before the settings selects the SNIP form. Results are not checked,
    // since a call may rightly add nothing.
    void Snip(CCitacDokumenta& citac, CPoglavlje& p, const CReportSettings* s = nullptr, int nPart = 3)
    {
        for (int f = 0; f < citac.DajBrojOplata(); ++f)
            citac.CitajRekapitulacijuSipki(0, p, m_secenje, L"B500B", false, nPart, 3, 0.016, 0, f, 1, s);
    }
    // The cast is unchecked: the index must point at a row added by a SNIP read.
    static const CRedRekapitulacijeSipkeSNIP& Snip(const CPoglavlje& p, int i)
    {
        return *static_cast<const CRedRekapitulacijeSipkeSNIP*>(p.m_rows[i]);
    }
};

TEST_F(SnipTest, OneRowPerFormworkWithTheColumnsOfAll)
{
    CPoglavlje p;
    // A plain row to be preserved at index 0. The SNIP rows therefore start at 1, with F0 there
    // and F1 at 2.
    p.m_rows.Add(new CRedRekapitulacijeSipke);
    Snip(*m_citac, p);
    // The chapter keeps what it held.
    ASSERT_EQ(3, p.m_rows.GetSize());
    const CRedRekapitulacijeSipkeSNIP& f1 = Snip(p, 2);
    EXPECT_EQ(CString(L"F1"), f1.m_strElement);
    EXPECT_EQ(CString(L"C25/30"), f1.m_concrete.m_strConcrete);
    // Volume 2.5 times the quantity 3.
    EXPECT_NEAR(7.5, f1.m_concrete.m_dVolume, 1e-12);
    EXPECT_EQ(CString(L"B500B"), f1.m_reinforcement.m_strSteelClass);
    // The union over both formworks: Ø20 occurs only in F0 and the others only in F1, yet both
    // rows must show all five.
    const wchar_t* const kolone[] = {L"%%c8", L"%%c10", L"%%c12", L"%%c16", L"%%c20"};
    for (int r = 1; r < 3; ++r)
    {
        const CArmaturaSnip& a = Snip(p, r).m_reinforcement;
        // The three arrays run in parallel, one entry per column, and the loop below indexes them
        // without further checks.
        ASSERT_EQ(5, a.m_diameters.GetSize());
        ASSERT_EQ(5, a.m_unitWeights.GetSize());
        ASSERT_EQ(5, a.m_masses.GetSize());
        int minusJedan = 0;
        double ukupno = 0;
        for (int i = 0; i < 5; ++i)
        {
            EXPECT_EQ(CString(kolone[i]), a.m_diameters[i]);
            minusJedan += a.m_unitWeights[i] == -1.0;
            ukupno += a.m_masses[i];
        }
        // A lone -1 would turn the page drawing into its sample.
        EXPECT_EQ(0, minusJedan);
        EXPECT_NEAR(ukupno, a.m_dTotal, 1e-9);
    }
    const CArmaturaSnip& a = f1.m_reinforcement;
    // The assembly bar once, not on both sides: 2 m × 3.
    EXPECT_NEAR(2 * 3 * UnitWeight(L"8"), a.m_masses[0], 1e-9);
    // Column 2 is Ø12. Taking away both bent positions must leave just the straight bars, 4 × 6 m
    // × 3 = 72 m.
    EXPECT_NEAR(72.0 * UnitWeight(L"12"),
                a.m_masses[2] -
                    3 * UnitWeight(L"12") *
                        (DuzinaZaRekapitulaciju(m_pozicije[1]) + DuzinaZaRekapitulaciju(m_pozicije[2])),
                1e-9);
    // F1 has the Ø20 column because of F0, but no such bars.
    EXPECT_EQ(0, a.m_masses[4]);
    // F0 of quantity 0: its Ø20 weighs nothing.
    EXPECT_EQ(CString(L"F0"), Snip(p, 1).m_strElement);
    EXPECT_EQ(0, Snip(p, 1).m_reinforcement.m_dTotal);
    EXPECT_EQ(CString(L"B500B"), p.m_strTitle);
}

TEST_F(SnipTest, FilteredFormworkAddsNoRowAndNoColumns)
{
    CSkupIdova samoF1;
    samoF1.SetAt(m_citac->DajIdOplate(1), 0);
    // The reader keeps a pointer to this local set, so the set must outlive the reads and the
    // pointer is cleared at the end.
    m_citac->m_pOplateZaIzvestaj = &samoF1;
    CPoglavlje p;
    // F0 is outside the set: the call returns false and leaves the chapter empty.
    EXPECT_FALSE(
        m_citac->CitajRekapitulacijuSipki(0, p, m_secenje, L"B500B", false, 3, 3, 0.016, 0, 0, 1, nullptr));
    EXPECT_EQ(0, p.m_rows.GetSize());
    EXPECT_TRUE(
        m_citac->CitajRekapitulacijuSipki(0, p, m_secenje, L"B500B", false, 3, 3, 0.016, 0, 1, 1, nullptr));
    ASSERT_EQ(1, p.m_rows.GetSize());
    // 8, 10, 12 and 16: the Ø20 of the filtered F0 must not add a column.
    EXPECT_EQ(4, Snip(p, 0).m_reinforcement.m_diameters.GetSize());
    m_citac->m_pOplateZaIzvestaj = nullptr;
}

TEST_F(SnipTest, CachedChapterEqualsTheUncachedOne)
{
    // One reader through changing conditions: each must give what a fresh read gives.
    const CReportSettings savijanje = Pravila(kSavijanje);
    const struct
    {
        const CReportSettings* settings;
        // The last round repeats the first after two others, so columns or masses kept from a
        // different condition would show up as a difference.
        int nPart;
    } uslovi[] = {{nullptr, 3}, {&savijanje, 2}, {&savijanje, 1}, {nullptr, 3}};
    for (const auto& u : uslovi)
    {
        SCOPED_TRACE(u.nPart);
        CPoglavlje kes, bez;
        Snip(*m_citac, kes, u.settings, u.nPart);
        // A new reader with caching off in each round carries nothing over, which makes its
        // chapter the reference.
        CCitacDokumenta citac(nullptr);
        citac.m_bKesirajSnip = false;
        Snip(citac, bez, u.settings, u.nPart);
        // Has to hold before the loop, which reads both chapters at the same index.
        ASSERT_EQ(bez.m_rows.GetSize(), kes.m_rows.GetSize());
        for (int i = 0; i < kes.m_rows.GetSize(); ++i)
        {
            EXPECT_TRUE(kes.m_rows[i]->IsEqual(*bez.m_rows[i])) << i;
            EXPECT_EQ(Snip(bez, i).m_reinforcement.m_unitWeights.GetSize(),
                      Snip(kes, i).m_reinforcement.m_unitWeights.GetSize());
        }
        EXPECT_EQ(bez.m_strTitle, kes.m_strTitle);
        EXPECT_EQ(bez.m_strName, kes.m_strName);
    }
}
} // namespace
} // namespace CitacDokumentaRekapitulacijeTests
