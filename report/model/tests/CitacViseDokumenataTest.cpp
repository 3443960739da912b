// The reader over several drawings: merging the drawings' recapitulations, the union of their
// grades, the formwork group filter and the drawing each reader reads.
#include "report/model/CitacViseDokumenata.h"
#include "report/model/tests/CitacSipkiFixture.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Propis.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CitacViseDokumenataTests
{
namespace
{
// The row is allocated with new and handed to the row array it is added to, which deletes it; the
// caller must not delete it.
CRedRekapitulacijeSipke* Sipka(const wchar_t* precnik, double jedinicna, double duzina, double tezina)
{
    auto* r = new CRedRekapitulacijeSipke;
    r->m_strDiameter = precnik;
    r->m_dUnitWeight = jedinicna;
    r->m_dInstalledLength = duzina;
    r->m_dInstalledWeight = tezina;
    return r;
}

// Joins the diameters of a chapter's rows with spaces, in row order, so that one string shows both
// which rows exist and where they stand. Each wide character is narrowed on its own, so the
// designations have to stay within ASCII. Every row must be a CRedRekapitulacijeSipke, as the cast
// is unchecked.
std::string Precnici(const CPoglavlje& p)
{
    std::string s;
    for (int i = 0; i < p.m_rows.GetSize(); ++i)
    {
        const std::wstring w =
            (const wchar_t*)static_cast<const CRedRekapitulacijeSipke*>(p.m_rows[i])->m_strDiameter;
        s += (s.empty() ? "" : " ") + std::string(w.begin(), w.end());
    }
    return s;
}

// The cast is unchecked, so the index must be within the array and the row must be a bar
// recapitulation row. The array keeps the row.
const CRedRekapitulacijeSipke& Rek(const CNizRedova& redovi, int i)
{
    return *static_cast<const CRedRekapitulacijeSipke*>(redovi[i]);
}

// Each case merges A into an empty chapter and then B into the result. The first merge therefore
// fixes the title and the starting order, and the second shows where a single row of B ends up.
TEST(SpajanjeRekapitulacijeSipki, SameDiameterSumsAndANewOnePlacedByUnitWeight)
{
    // Drawing A: Ø8 0.395 kg/m, Ø12 0.888, Ø16 1.58; drawing B: one row, as the table says.
    struct
    {
        const wchar_t* precnik;
        double jedinicna;
        // The expected diameters in order, as Precnici writes them; it also names the case in a
        // failure message.
        const char* redosled;
    } const slucajevi[] = {
        {L"12", 0.888, "8 12 16"},        // the same designation: summed in place
        {L"10", 0.617, "8 10 12 16"},     // between two unit weights
        {L"6", 0.222, "6 8 12 16"},       // below all
        {L"20", 2.47, "8 12 16 20"},      // above all: appended
        {L"12x", 0.88805, "8 12 12x 16"}, // within 1e-4 of Ø12: after it
        {L"12y", 0.8879, "8 12 12y 16"},  // within 1e-4 below Ø12: after it as well
        {L"11", 0.8878, "8 11 12 16"},    // just outside: before it
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.redosled);
        CPoglavlje a, b, ukupno;
        a.m_strTitle = L"Rekapitulacija A";
        a.m_rows.Add(Sipka(L"8", 0.395, 10, 3.95));
        a.m_rows.Add(Sipka(L"12", 0.888, 100, 88.8));
        a.m_rows.Add(Sipka(L"16", 1.58, 5, 7.9));
        // The total row carries the sums of the three rows above: 10 + 100 + 5 = 115 and 3.95 +
        // 88.8 + 7.9 = 100.65.
        a.m_totalRows.Add(Sipka(L"", 0, 115, 100.65));
        b.m_strTitle = L"Rekapitulacija B";
        b.m_rows.Add(Sipka(c.precnik, c.jedinicna, 50, 50 * c.jedinicna));
        b.m_totalRows.Add(Sipka(L"", 0, 50, 50 * c.jedinicna));
        SpojiRekapitulacijuSipki(ukupno, a);
        SpojiRekapitulacijuSipki(ukupno, b);
        EXPECT_EQ(c.redosled, Precnici(ukupno));
        // The title comes from the first chapter merged; B's does not replace it.
        EXPECT_EQ(L"Rekapitulacija A", ukupno.m_strTitle);
        ASSERT_EQ(1, ukupno.m_totalRows.GetSize());
        // For the Ø10 case B adds 50 * 0.617 = 30.85, so the total weight becomes 131.5.
        EXPECT_NEAR(100.65 + 50 * c.jedinicna, Rek(ukupno.m_totalRows, 0).m_dInstalledWeight, 1e-9);
        // The total's length adds up different diameters: it stays.
        EXPECT_DOUBLE_EQ(115, Rek(ukupno.m_totalRows, 0).m_dInstalledLength);
    }
    // The same chapter merged twice: the second pass finds Ø12 already there and adds to it, 100 +
    // 100 and 88.8 + 88.8, instead of making a second row. Neither chapter has a total row here,
    // so the merge must also work without one.
    CPoglavlje a, ukupno;
    a.m_rows.Add(Sipka(L"12", 0.888, 100, 88.8));
    SpojiRekapitulacijuSipki(ukupno, a);
    SpojiRekapitulacijuSipki(ukupno, a);
    ASSERT_EQ(1, ukupno.m_rows.GetSize());
    EXPECT_DOUBLE_EQ(200, Rek(ukupno.m_rows, 0).m_dInstalledLength);
    EXPECT_DOUBLE_EQ(177.6, Rek(ukupno.m_rows, 0).m_dInstalledWeight);
}

TEST(SpajanjeRekapitulacijeSipki, EveryCountOfThreadsCouplersAndStockBarsIsSummed)
{
    // The waste fraction is left unset on purpose of the check below: the merge has to work it out
    // rather than add it up.
    auto* r = Sipka(L"16", 1.58, 30, 47.4);
    r->m_nThreads = 4;
    r->m_nCouplers = 2;
    r->m_nCouplersSmaller = 1;
    r->m_nCouplersLarger = 3;
    r->m_nWholeBars = 5;
    r->m_dWholeLength = 60;
    r->m_dWholeWeight = 94.8;
    r->m_dWasteLength = 6;
    r->m_dWasteWeight = 9.48;
    CPoglavlje a, ukupno;
    a.m_rows.Add(r);
    // A clone, because both arrays delete their rows and one pointer in two arrays would be
    // deleted twice.
    a.m_totalRows.Add(r->Clone());
    SpojiRekapitulacijuSipki(ukupno, a);
    SpojiRekapitulacijuSipki(ukupno, a);
    // The rows and the total row go through the same checks, so a count summed in one but
    // forgotten in the other shows up. The stock length doubles in the total row too, unlike the
    // installed length, which stays at the first drawing's value there.
    for (const CNizRedova* redovi : {&ukupno.m_rows, &ukupno.m_totalRows})
    {
        const CRedRekapitulacijeSipke& u = Rek(*redovi, 0);
        EXPECT_EQ(8, u.m_nThreads);
        EXPECT_EQ(4, u.m_nCouplers);
        EXPECT_EQ(2, u.m_nCouplersSmaller);
        EXPECT_EQ(6, u.m_nCouplersLarger);
        EXPECT_EQ(10, u.m_nWholeBars);
        EXPECT_DOUBLE_EQ(120, u.m_dWholeLength);
        EXPECT_DOUBLE_EQ(189.6, u.m_dWholeWeight);
        EXPECT_DOUBLE_EQ(12, u.m_dWasteLength);
        EXPECT_DOUBLE_EQ(18.96, u.m_dWasteWeight);
        // Taken from the merged sums, 12 / 120; the weights give the same, 18.96 / 189.6. Adding
        // two fractions would not keep it a share of the whole.
        EXPECT_DOUBLE_EQ(0.1, u.m_dWasteFraction);
        EXPECT_DOUBLE_EQ(94.8, u.m_dInstalledWeight);
    }
}

// The three weights are fixed multiples of the sheet count, 10, 8 and 9 a sheet, so a merged
// weight shows how many sheets went into it. As with Sipka, the array that takes the row deletes
// it.
CRedRekapitulacijeMreze* Mreza(const wchar_t* oznaka, double sirina, double duzina, int komada)
{
    auto* r = new CRedRekapitulacijeMreze;
    r->m_strMeshMark = oznaka;
    r->m_dWidth = sirina;
    r->m_dLength = duzina;
    r->m_nCount = komada;
    r->m_dWholeWeight = 10 * komada;
    r->m_dNetWeight = 8 * komada;
    r->m_dRectWeight = 9 * komada;
    return r;
}

// Writes each row as mark:length x count, in row order. The length is cut to a whole number, so 6,
// 6.00009 and 6.0002 all print as 6; whether two sizes were merged is seen from the number of
// entries and their counts.
std::string Mreze(const CPoglavlje& p)
{
    std::string s;
    for (int i = 0; i < p.m_rows.GetSize(); ++i)
    {
        const auto* r = static_cast<const CRedRekapitulacijeMreze*>(p.m_rows[i]);
        const std::wstring w = (const wchar_t*)r->m_strMeshMark;
        s += (s.empty() ? "" : " ") + std::string(w.begin(), w.end()) + ":" +
             std::to_string((int)r->m_dLength) + "x" + std::to_string(r->m_nCount);
    }
    return s;
}

// A row of B is added to one of A when the mark is the same and the length differs by less than
// the tolerance. With 6.00009 the difference is 0.00009 and the count becomes 2 + 2 = 4; with
// 6.0002 it is 0.0002, so a new row follows Q188:5, the last one of that mark.
TEST(SpajanjeRekapitulacijeMreza, MarkAndSheetSizeMatchOtherSizesFollowTheirMark)
{
    struct
    {
        const wchar_t* oznaka;
        double duzina;
        const char* rezultat;
    } const slucajevi[] = {
        {L"Q188", 6, "Q188:6x4 Q188:5x2 R131:6x1"},               // the same: summed
        {L"Q188", 6.00009, "Q188:6x4 Q188:5x2 R131:6x1"},         // within 1e-4: the same
        {L"Q188", 6.0002, "Q188:6x2 Q188:5x2 Q188:6x2 R131:6x1"}, // another size: after its mark's run
        {L"R131", 5, "Q188:6x2 Q188:5x2 R131:6x1 R131:5x2"},
        {L"Q257", 6, "Q188:6x2 Q188:5x2 R131:6x1 Q257:6x2"}, // a new mark: at the end
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.rezultat);
        CPoglavlje a, b, ukupno;
        a.m_rows.Add(Mreza(L"Q188", 2.15, 6, 2));
        a.m_rows.Add(Mreza(L"Q188", 2.15, 5, 2));
        a.m_rows.Add(Mreza(L"R131", 2.15, 6, 1));
        a.m_totalRows.Add(Mreza(L"", 0, 0, 0));
        // The weights are set by hand because the row was made with a count of 0. They stand for
        // A's 2 + 2 + 1 = 5 sheets: 50, 40 and 45.
        static_cast<CRedRekapitulacijeMreze*>(a.m_totalRows[0])->m_dWholeWeight = 50;
        static_cast<CRedRekapitulacijeMreze*>(a.m_totalRows[0])->m_dNetWeight = 40;
        static_cast<CRedRekapitulacijeMreze*>(a.m_totalRows[0])->m_dRectWeight = 45;
        b.m_rows.Add(Mreza(c.oznaka, 2.15, c.duzina, 2));
        b.m_totalRows.Add(Mreza(L"", 0, 0, 2));
        SpojiRekapitulacijuMreza(ukupno, a);
        SpojiRekapitulacijuMreza(ukupno, b);
        EXPECT_EQ(c.rezultat, Mreze(ukupno));
        ASSERT_EQ(1, ukupno.m_totalRows.GetSize());
        const auto& zbir = *static_cast<const CRedRekapitulacijeMreze*>(ukupno.m_totalRows[0]);
        // B's total stands for 2 sheets, 20, 16 and 18, which brings 50, 40 and 45 to 70, 56 and
        // 63 in each case, whether or not its row was merged into another.
        EXPECT_DOUBLE_EQ(70, zbir.m_dWholeWeight);
        EXPECT_DOUBLE_EQ(56, zbir.m_dNetWeight);
        EXPECT_DOUBLE_EQ(63, zbir.m_dRectWeight);
    }
    // Merged with itself the row goes from 3 sheets to 6, and its weights to 60, 48 and 54; here
    // too there is no total row.
    CPoglavlje a, ukupno;
    a.m_rows.Add(Mreza(L"Q188", 2.15, 6, 3));
    SpojiRekapitulacijuMreza(ukupno, a);
    SpojiRekapitulacijuMreza(ukupno, a);
    const auto& r = *static_cast<const CRedRekapitulacijeMreze*>(ukupno.m_rows[0]);
    EXPECT_EQ(6, r.m_nCount);
    EXPECT_DOUBLE_EQ(60, r.m_dWholeWeight);
    EXPECT_DOUBLE_EQ(48, r.m_dNetWeight);
    EXPECT_DOUBLE_EQ(54, r.m_dRectWeight);
}

// The readers' drawing A (working) and a copy of it, B, read beside it.
class ViseCrtezaTest : public CitacSipkiFixture::CitacSipkiTest
{
protected:
    // A fatal failure in the base set-up returns from that function alone, hence the wrapper that
    // stops here as well. The database is made without default contents, which dxfIn needs in
    // order to fill it.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CitacSipkiTest::SetUp());
        std::wstring zasto;
        m_b = std::make_unique<AcDbDatabase>(false);
        ASSERT_EQ(Acad::eOk, m_b->dxfIn((m_folder.Path() / "crtez.dxf").wstring().c_str(), &zasto));
    }
    // B is released before the base class takes down what it set up.
    void TearDown() override
    {
        m_b.reset();
        CitacSipkiTest::TearDown();
    }
    // The current group of B, and the group of its formwork at that index.
    void GrupaB(const CString& tekuca, int oplata, const CString& grupa)
    {
        CDefaultBaseAutoSwitch prebaci(m_b.get());
        CBaseManager mgr(m_b.get());
        CDokument* d = CDokument::getW(mgr);
        d->SetImeTekGrupe(tekuca);
        // The array of ids returned here belongs to the caller, hence the unique_ptr.
        std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayR(0));
        auto* o = static_cast<COplata*>(mgr.getobjW(oplate->DajId(oplata)));
        o->SetImeGrupe(grupa);
        // Both objects are closed before returning, so that a reader made afterwards can open B's
        // document.
        mgr.closeobj(o);
        mgr.closeobj(d);
    }
    // Replaces B's list of steel grades. The change is made on a local CPropis, and SetPropis is
    // what puts it into the document.
    void CeliciB(const std::vector<const wchar_t*>& imena)
    {
        CBaseManager mgr(m_b.get());
        CDokument* d = CDokument::getW(mgr);
        CPropis propis = d->GetPropis();
        propis.m_celikItemArr.RemoveAll();
        for (const wchar_t* ime : imena)
            propis.m_celikItemArr.Add(CCelikItem(ime, 500, 0, L""));
        d->SetPropis(propis);
        mgr.closeobj(d);
    }
    // A comes before B, and the order matters: the union of the grades follows it. The pointers
    // are borrowed from the fixture, so a reader made from them must not outlive it.
    OCArray<AcDbDatabase*> Baze() const
    {
        OCArray<AcDbDatabase*> baze;
        baze.Add(m_procitana.get());
        baze.Add(m_b.get());
        return baze;
    }
    // The installed length of Ø12 in the recapitulation, -1 when the reader reports that it read
    // nothing, and 0 when it read rows but none of Ø12. A check for more than 0 thus rules out
    // both.
    double Duzina12(AIzvorPodatakaIzvestaja& izvor, const CReportSettings* s = nullptr, int nPart = 3)
    {
        CPoglavlje p;
        if (!izvor.CitajRekapitulacijuSipki(0, p, m_secenje, L"B500B", false, nPart, 3, 0.016, 0, -1, 0, s))
            return -1;
        for (int i = 0; i < p.m_rows.GetSize(); ++i)
            if (Rek(p.m_rows, i).m_strDiameter == L"12") return Rek(p.m_rows, i).m_dInstalledLength;
        return 0;
    }

    std::unique_ptr<AcDbDatabase> m_b;
    // No test adds to it; it fills the cutting results argument of the reads.
    OCArray<CDobijeneProizvSipke> m_secenje;
};

TEST_F(ViseCrtezaTest, EachDrawingContributesTheFormworksOfItsCurrentGroup)
{
    // A read alone is the measure. B is a copy of A, so the pair gives twice this length when both
    // contribute and once when B's bars are left out.
    const double jedan = Duzina12(*m_citac);
    // With a length of 0 the cases below could not tell one drawing from two.
    ASSERT_GT(jedan, 0);
    // The bars are in formwork 1.
    struct
    {
        const wchar_t* tekuca;
        int oplata;
        const wchar_t* grupa;
        double puta;
    } const slucajevi[] = {
        {L"", 1, L"G", 2},  // no current group: every formwork
        {L"G", 1, L"G", 2}, // the group holds the bars' formwork
        {L"G", 0, L"G", 1}, // only the empty formwork is in G
        {L"g", 1, L"G", 2}, // a group that no longer exists (names are case-sensitive): all
    };
    for (const auto& c : slucajevi)
    {
        // A number that tells the cases apart: 1, 11, 10 and 111 in the order of the table.
        SCOPED_TRACE(c.oplata + 10 * (int)wcslen(c.tekuca) + (c.tekuca[0] == L'g' ? 100 : 0));
        // Clears what the previous case left in B, so that no case depends on the one before it.
        GrupaB(L"", 0, L"");
        GrupaB(L"", 1, L"");
        GrupaB(c.tekuca, c.oplata, c.grupa);
        std::unique_ptr<AIzvorPodatakaIzvestaja> izvor(NapraviIzvorPodatakaIzvestaja(Baze()));
        ASSERT_TRUE(dynamic_cast<CCitacViseDokumenata*>(izvor.get()));
        // In the third case B's current group holds formwork 0, which has no bars, so A's length
        // is all that is left.
        EXPECT_NEAR(c.puta * jedan, Duzina12(*izvor), 1e-9);
    }
}

TEST_F(ViseCrtezaTest, ReadsEachDrawingNotTheWorkingOne)
{
    // B alone, while the working drawing is another one with no bars: B's bars.
    const double jedan = Duzina12(*m_citac);
    AcDbDatabase prazan;
    // The drawing gets a document of its own, so a read that went to it by mistake would find a
    // document without bars rather than fail for lack of one.
    ASSERT_TRUE(CDokument::InitDocument(&prazan));
    acdbHostApplicationServices()->setWorkingDatabase(&prazan);
    OCArray<AcDbDatabase*> baze;
    baze.Add(m_b.get());
    {
        // The inner block destroys the reader before the working drawing is switched back.
        std::unique_ptr<AIzvorPodatakaIzvestaja> izvor(NapraviIzvorPodatakaIzvestaja(baze));
        EXPECT_NEAR(jedan, Duzina12(*izvor), 1e-9);
        // The bar schedule split by the caller's settings: the second part holds the bent Ø12.
        const CReportSettings pravila = CitacSipkiFixture::Pravila(0x1 | 0x2);
        // More than none and less than all: the split has to divide the Ø12 bars between the
        // parts, not move them as a whole.
        EXPECT_GT(Duzina12(*izvor, &pravila, 2), 0);
        EXPECT_LT(Duzina12(*izvor, &pravila, 2), jedan);
        CPoglavlje p;
        ASSERT_TRUE(izvor->CitajRekapitulacijuSipki(0, p, m_secenje, L"B500B", false, 2, 3, 0.016, 0, -1, 0,
                                                    &pravila));
        const CString pravilo = CCitacDokumenta::GetScheduleFilterText(pravila, 2);
        // The part's title must contain the text of its rule; looking for an empty text would
        // prove nothing.
        ASSERT_FALSE(pravilo.IsEmpty());
        EXPECT_GE(p.m_strTitle.Find(pravilo), 0);
    }
    // The working database is put back before prazan, a local object, is destroyed at the end of
    // the test.
    acdbHostApplicationServices()->setWorkingDatabase(m_procitana.get());
}

TEST_F(ViseCrtezaTest, GradesAreTheUnionInOrderOfFirstAppearance)
{
    m_citac.reset(); // it holds A's document open for reading
    {
        CBaseManager mgr(m_procitana.get());
        CDokument* d = CDokument::getW(mgr);
        CPropis propis = d->GetPropis();
        propis.m_celikItemArr.RemoveAll();
        propis.m_celikItemArr.Add(CCelikItem(L"A", 400, 0, L""));
        propis.m_celikItemArr.Add(CCelikItem(L"B", 500, 0, L""));
        d->SetPropis(propis);
        mgr.closeobj(d);
    }
    CeliciB({L"B", L"C", L"a"});
    CCitacViseDokumenata izvor(Baze());
    CStringArray nazivi;
    // An entry left from before, missing from the expected result: the call has to empty the array
    // first.
    nazivi.Add(L"staro");
    izvor.DajNaziveCelika(nazivi);
    std::wstring s;
    for (int i = 0; i < nazivi.GetSize(); ++i)
        s += std::wstring(i ? L" " : L"") + (const wchar_t*)nazivi[i];
    // A gives "A B"; B then adds C and a, while its own B is already present. Names are compared
    // with case, so "a" stays beside "A".
    EXPECT_EQ(L"A B C a", s);
    // The reader over several drawings offers no formworks, and asking for one by index gives a
    // null id.
    EXPECT_EQ(0, izvor.DajBrojOplata());
    EXPECT_TRUE(izvor.DajIdOplate(0).IsNull());
}

// The drawing here is created without InitDocument, so it has no document and the list of readers
// stays empty. The calls must still leave their outputs in a defined state.
TEST_F(ViseCrtezaTest, DrawingsWithoutProductDataTakeNoPart)
{
    AcDbDatabase prazan;
    OCArray<AcDbDatabase*> baze;
    baze.Add(&prazan);
    CCitacViseDokumenata izvor(baze);
    EXPECT_EQ(0, izvor.m_Citaci.GetSize());
    CStringArray nazivi;
    izvor.DajNaziveCelika(nazivi);
    EXPECT_EQ(0, nazivi.GetSize());
    CPoglavlje p;
    // Text from before shows that the chapter is cleared even when the call returns false.
    p.m_strTitle = L"staro";
    EXPECT_FALSE(
        izvor.CitajRekapitulacijuSipki(0, p, m_secenje, L"B500B", false, 3, 3, 0.016, 0, -1, 0, nullptr));
    EXPECT_TRUE(p.m_strTitle.IsEmpty());
    CTabela plan, rekap;
    plan.m_chapters.Add(CPoglavlje());
    izvor.CitajPlanSecenjaIRekapitulacijuMreza(plan, rekap, CId(), 1);
    EXPECT_EQ(0, plan.m_chapters.GetSize());
    // The plan loses the chapter it came with, while the mesh recapitulation still gets one
    // chapter, without rows.
    ASSERT_EQ(1, rekap.m_chapters.GetSize());
    EXPECT_EQ(0, rekap.m_chapters[0].m_rows.GetSize());
    // An empty list reads the working drawing.
    std::unique_ptr<AIzvorPodatakaIzvestaja> radni(NapraviIzvorPodatakaIzvestaja(OCArray<AcDbDatabase*>()));
    EXPECT_TRUE(dynamic_cast<CCitacDokumenta*>(radni.get()));
}
} // namespace
} // namespace CitacViseDokumenataTests
