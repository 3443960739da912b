/*
 * Checks the report model, in which rows and strips sit in chapters, chapters in tables and tables
 * in a list for each table type, together with the helpers that work out heights, column edges and
 * sketch widths. The builders at the top assemble small tables from test rows, which count their
 * live instances and remember the column they were asked about; ownership and column choice are
 * read from that. The first tests need no drawing. Those that turn paper widths into drawing units
 * run on a fixture whose scale gives 5000 units to a paper metre.
 */
#include "report/model/Izvestaj.h"
#include "report/model/tests/SadrzajKolone.h"
#include "testkit/DokumentFixture.h"
#include "classlib/CException.h"
#include "gfx/CDC.h"
#include "gfx/Gdi.h"
#include "gfxcontext/GfxContext.h"
#include "geometryzvx/primitives/Gabarit2d.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{
// A row of a given table type with its own bar sketch; it counts the rows alive and records the
// column each sketch request named.
class CTestRed : public ARed
{
public:
    // Shared by all tests, so a check compares it with the value at the start of its own test
    // rather than with 0.
    static inline int s_zivih = 0;

    // The sketch gets a sample shape so that there is something to lay out. With baca set, the row
    // throws as soon as its sketch is asked for, which breaks a fitting halfway.
    explicit CTestRed(int tip, bool baca = false) : m_nTip(tip), m_bBaca(baca)
    {
        m_Skica.SetSampleShape();
        ++s_zivih;
    }
    // The copy counts as a row of its own. The recorded column is not carried over, so a cloned
    // row starts with none.
    CTestRed(const CTestRed& o) : ARed(), m_nTip(o.m_nTip), m_bBaca(o.m_bBaca), m_Skica(o.m_Skica)
    {
        ++s_zivih;
    }
    ~CTestRed() override { --s_zivih; }

    int GetTableType() const override { return m_nTip; }
    ARed* Clone() const override { return new CTestRed(*this); }
    bool IsEqual(const ARed& other) const override { return other.GetTableType() == m_nTip; }
    double GetHeight(const CReportSettings&, CGfxContext*) const override { return 0; }
    CString GetText(const CFormatKolone&, const SSnipCell*) const override { return L"x"; }
    // The throw comes before the column is recorded. The sketch returned stays a member of the
    // row, and the recorded pointer leads into the settings, so it is good until that type's
    // columns are replaced.
    ClKarikiranaSipka* GetBarSketch(const CFormatKolone& kolona) override
    {
        if (m_bBaca) throw std::runtime_error("row");
        m_pKolona = &kolona;
        return &m_Skica;
    }

    int m_nTip;
    bool m_bBaca;
    ClKarikiranaSipka m_Skica;
    const CFormatKolone* m_pKolona = nullptr;
};

// Adds up the steps reported and answers true each time.
class CBrojacKoraka : public AProgressController
{
public:
    bool Step(int n) override
    {
        m_nKoraka += n;
        return true;
    }
    int m_nKoraka = 0;
};

CPoglavlje PoglavljeSaRedovima(int tip, int redova, bool prikazano = true)
{
    CPoglavlje p;
    p.m_bShown = prikazano;
    for (int i = 0; i < redova; ++i)
        p.m_rows.Add(new CTestRed(tip));
    return p;
}

// Without a width the sketch has its sample shape but is not laid out; StripLinesAndTitle uses
// that to reach the fallback height.
CKarikiranaMreza Skica(double sirina = 0)
{
    CKarikiranaMreza m;
    m.SetSample();
    if (sirina > 0) m.Layout(nullptr, sirina, 0, nullptr, 0, 2);
    return m;
}

// A chapter with a single strip and no rows, as in a mesh cutting plan.
CPoglavlje PoglavljeSaTrakom(int skica, bool prikazano = true)
{
    CPoglavlje p;
    p.m_bShown = prikazano;
    CStrip traka;
    for (int i = 0; i < skica; ++i)
        traka.m_sketches.Add(Skica());
    p.m_strips.Add(traka);
    return p;
}

// The type's format: columns of those widths, a picture column where slike says so.
void PostaviKolone(CReportSettings& rs, ETipTabele tip, std::vector<double> sirine, std::vector<bool> slike)
{
    // The index is negative when the type has no such content. That is an error just for a column
    // that asks for a picture, which the check in the loop covers.
    const int slika = SadrzajVrste(tip, tip == ePlanSecenjaMreze || tip == eSpecifikacijaMreze ||
                                                tip == eSpecifikacijaMreze2
                                            ? eSlikaMreze
                                            : eSlikaSipke);
    // The mesh cutting plan shows nothing but sheets.
    const int tekst = SadrzajVrste(tip, eVrednost) >= 0 ? SadrzajVrste(tip, eVrednost) : slika;
    ASSERT_GE(tekst, 0);
    CFormatTabele& f = rs.FormatTabele(tip);
    // The old columns go away here, so a column pointer recorded by a row earlier must not be
    // followed afterwards.
    f.m_Kolone.RemoveAll();
    // Both vectors are read by the same index, so slike needs at least as many entries as sirine.
    for (size_t i = 0; i < sirine.size(); ++i)
    {
        ASSERT_TRUE(!slike[i] || slika >= 0);
        f.m_Kolone.Add(CReportSettings::NovaKolona(tip, slike[i] ? slika : tekst, sirine[i]));
    }
}

// The chapters are copied into the table, so it gets clones of the rows and the ones passed in are
// deleted with the argument.
CTabela Tabela(std::vector<CPoglavlje> poglavlja)
{
    CTabela t;
    for (auto& p : poglavlja)
        t.m_chapters.Add(p);
    return t;
}
} // namespace

TEST(IzvestajTest, TableTypeFromTheFirstChapterWithRows)
{
    struct Slucaj
    {
        const char* ime;
        std::vector<CPoglavlje> poglavlja;
        int tip;
    };
    CPoglavlje saZbirom;
    // Total rows do not give a table its type: with nothing else in the chapter the result is -1.
    saZbirom.m_totalRows.Add(new CTestRed(3));
    std::vector<Slucaj> slucajevi;
    slucajevi.push_back({"no chapters", {}, -1});
    slucajevi.push_back({"empty chapters", {CPoglavlje(), CPoglavlje()}, -1});
    slucajevi.push_back({"later chapter", {CPoglavlje(), CPoglavlje(), PoglavljeSaRedovima(8, 2)}, 8});
    slucajevi.push_back({"strips only", {CPoglavlje(), PoglavljeSaTrakom(2)}, 4});
    // Rows win over strips even when the strips come first: the type is 2, from the second
    // chapter, not 4.
    slucajevi.push_back({"strips then rows", {PoglavljeSaTrakom(2), PoglavljeSaRedovima(2, 1)}, 2});
    slucajevi.push_back({"total rows only", {saZbirom}, -1});
    for (Slucaj& s : slucajevi)
    {
        const CTabela t = Tabela(s.poglavlja);
        EXPECT_EQ(t.GetTableType(), s.tip) << s.ime;
    }
    CReportSettings rs;
    // No rows means no type and so no columns. Type 0 has columns in the default settings, and
    // loses the answer once they are removed.
    EXPECT_FALSE(TableHasColumns(Tabela({}), rs));
    EXPECT_TRUE(TableHasColumns(Tabela({PoglavljeSaRedovima(0, 1)}), rs));
    rs.FormatTabele(eSpecifikacijaSipke).m_Kolone.RemoveAll();
    EXPECT_FALSE(TableHasColumns(Tabela({PoglavljeSaRedovima(0, 1)}), rs));
}

TEST(IzvestajTest, CommonShownStateOfChaptersWithContent)
{
    // Starts as the opposite of the expected value, so the check shows that the call wrote it.
    bool prikazano = false;
    EXPECT_TRUE(Tabela({PoglavljeSaRedovima(0, 1, true), CPoglavlje()}).GetCommonShowState(prikazano));
    EXPECT_TRUE(prikazano);
    CPoglavlje skriveno;
    skriveno.m_bShown = false;
    // The hidden chapter is empty and has no say; the shown strip decides.
    EXPECT_TRUE(Tabela({skriveno, PoglavljeSaTrakom(1, true)}).GetCommonShowState(prikazano));
    EXPECT_TRUE(prikazano);
    EXPECT_TRUE(Tabela({PoglavljeSaTrakom(1, false)}).GetCommonShowState(prikazano));
    EXPECT_FALSE(prikazano);

    // When the chapters disagree, or none has content, the call returns false and leaves the
    // caller's value as it was.
    prikazano = true;
    EXPECT_FALSE(
        Tabela({PoglavljeSaRedovima(0, 1, false), PoglavljeSaTrakom(1, true)}).GetCommonShowState(prikazano));
    EXPECT_TRUE(prikazano);
    EXPECT_FALSE(Tabela({CPoglavlje(), skriveno}).GetCommonShowState(prikazano));
    EXPECT_FALSE(Tabela({}).GetCommonShowState(prikazano));
    EXPECT_TRUE(prikazano);
}

TEST(IzvestajTest, ShownFlagsMakeTheCrcOfGroupThree)
{
    CIzvestaj prazan;
    EXPECT_EQ(prazan.PartialCrc(egaVertikalno), 0u);
    ULONG sacuvan = 0;
    // A CRC of 0 counts as changed each time, even though it equals the saved value; with nothing
    // to compare, the second call gives the same answer as the first.
    EXPECT_TRUE(prazan.PartialDirty(egaVertikalno, sacuvan));
    EXPECT_TRUE(prazan.PartialDirty(egaVertikalno, sacuvan));
    EXPECT_EQ(sacuvan, 0u);

    CIzvestaj izv;
    izv.m_tablesByType.SetSize(kBrojTipovaTabela);
    izv.m_tablesByType[0].m_tables.Add(Tabela({PoglavljeSaRedovima(0, 2), PoglavljeSaRedovima(0, 1)}));
    izv.m_tablesByType[4].m_tables.Add(Tabela({PoglavljeSaTrakom(3)}));
    for (EGrupaAtributa g : {egaSadrzaj, egaTabele, egaHorizontalno})
        EXPECT_EQ(izv.PartialCrc(g), 0u) << g;
    const ULONG pocetni = izv.PartialCrc(egaVertikalno);
    EXPECT_NE(pocetni, 0u);
    ULONG kopija = 0;
    // The first call finds a difference and stores the new CRC in kopija, so the second finds
    // none.
    EXPECT_TRUE(izv.PartialDirty(egaVertikalno, kopija));
    EXPECT_FALSE(izv.PartialDirty(egaVertikalno, kopija));

    izv.m_tablesByType[0].m_tables[0].m_chapters[1].m_bShown = false;
    EXPECT_NE(izv.PartialCrc(egaVertikalno), pocetni);
    EXPECT_TRUE(izv.PartialDirty(egaVertikalno, kopija));
    // Setting the flag back restores the first CRC: it depends on the present flags, not on the
    // changes made on the way.
    izv.m_tablesByType[0].m_tables[0].m_chapters[1].m_bShown = true;
    EXPECT_EQ(izv.PartialCrc(egaVertikalno), pocetni);

    // SetShown on a table type reaches every chapter of its tables; on a single table, as below,
    // the chapters of that table.
    izv.m_tablesByType[0].SetShown(false);
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(izv.m_tablesByType[0].m_tables[0].m_chapters[i].m_bShown);
    izv.m_tablesByType[4].m_tables[0].SetShown(false);
    EXPECT_FALSE(izv.m_tablesByType[4].m_tables[0].m_chapters[0].m_bShown);
    izv.m_tablesByType[0].SetShown(true);
    izv.m_tablesByType[4].m_tables[0].SetShown(true);
    EXPECT_EQ(izv.PartialCrc(egaVertikalno), pocetni);
}

TEST(IzvestajTest, CopiesOwnTheirRows)
{
    // The baseline for the count of live rows; both checks below are relative to it.
    const int zivihPre = CTestRed::s_zivih;
    {
        auto izvor = std::make_unique<CIzvestaj>();
        izvor->m_tablesByType.SetSize(kBrojTipovaTabela);
        CPoglavlje p = PoglavljeSaRedovima(0, 2);
        // A null row is allowed in a chapter and has to come out of a copy as null, in its place.
        p.m_rows.Add(nullptr);
        p.m_totalRows.Add(new CTestRed(0));
        p.m_strTitle = L"Zid";
        p.m_bvbsRecords.Add(L"BF2D@");
        izvor->m_tablesByType[0].m_tables.Add(Tabela({p}));
        CIzvestaj kopija(*izvor);
        CIzvestaj dodeljen;
        dodeljen = *izvor;
        // The source is gone before the copies are read, so rows shared with it would be dangling
        // pointers here.
        izvor.reset();
        for (const CIzvestaj* k : {&kopija, &dodeljen})
        {
            const CPoglavlje& c = k->m_tablesByType[0].m_tables[0].m_chapters[0];
            ASSERT_EQ(c.m_rows.GetSize(), 3);
            EXPECT_EQ(c.m_rows[0]->GetTableType(), 0);
            EXPECT_EQ(c.m_rows[2], nullptr);
            EXPECT_EQ(c.m_totalRows[0]->GetTableType(), 0);
            EXPECT_EQ(c.m_strTitle, L"Zid");
            EXPECT_EQ(c.m_bvbsRecords[0], L"BF2D@");
        }
    }
    // Every row made in the block, those of temporary chapters included, has been deleted again.
    EXPECT_EQ(CTestRed::s_zivih, zivihPre);

    // The target's rows are deleted, the source's cloned.
    CPoglavlje cilj = PoglavljeSaRedovima(5, 4);
    const CPoglavlje izvor = PoglavljeSaRedovima(0, 1);
    cilj = izvor;
    ASSERT_EQ(cilj.m_rows.GetSize(), 1);
    EXPECT_NE(cilj.m_rows[0], izvor.m_rows[0]);
    // One row in cilj and one in izvor remain; the four that cilj had before are gone.
    EXPECT_EQ(CTestRed::s_zivih, zivihPre + 2);
    // Index 1 is one past the single row. The error is thrown as a pointer, so the handler has to
    // release it with Delete.
    try
    {
        cilj.m_rows.GetAt(1);
        ADD_FAILURE() << "no error past the count";
    }
    catch (CInvalidArgException* e)
    {
        e->Delete();
    }

    // A table's assignment copies the chapters.
    CTabela t = Tabela({PoglavljeSaRedovima(1, 1)});
    t = Tabela({PoglavljeSaRedovima(0, 2), CPoglavlje()});
    EXPECT_EQ(t.m_chapters.GetSize(), 2);
    EXPECT_EQ(t.GetTableType(), 0);
}

TEST(IzvestajTest, LineHeightsFromTheFonts)
{
    CReportSettings rs;
    CReportBojeIFontovi& f = rs.m_BojeIFontovi;
    f.m_fontTabela.m_dVisina = 0.0025;
    f.m_fontZaglavlja.m_dVisina = 0.003;
    f.m_fontNaslova.m_dVisina = 0.005;
    f.m_acadFontTabela.m_dVisina = 0.004;
    f.m_acadFontZaglavlja.m_dVisina = 0.006;
    f.m_acadFontNaslova.m_dVisina = 0.008;
    // A line is 1.5 times its font's height: 0.0025 * 1.5 = 0.00375. The padding is half a table
    // line, 0.001875. The flag picks the second set of fonts, where 0.004 gives 0.006 and a
    // padding of 0.003.
    EXPECT_DOUBLE_EQ(ReportRowHeight(rs, false), 0.00375);
    EXPECT_DOUBLE_EQ(ReportHeaderRowHeight(rs, false), 0.0045);
    EXPECT_DOUBLE_EQ(ReportTitleRowHeight(rs, false), 0.0075);
    EXPECT_DOUBLE_EQ(ReportRowPadding(rs, false), 0.001875);
    EXPECT_DOUBLE_EQ(ReportRowHeight(rs, true), 0.006);
    EXPECT_DOUBLE_EQ(ReportHeaderRowHeight(rs, true), 0.009);
    EXPECT_DOUBLE_EQ(ReportTitleRowHeight(rs, true), 0.012);
    EXPECT_DOUBLE_EQ(ReportRowPadding(rs, true), 0.003);
}

TEST(IzvestajTest, ColumnEdgesFillTheWidth)
{
    OCArray<double> sirine, levo, desno;
    // A leftover value: the failed call must leave the outputs alone, while the successful one
    // after it must replace them.
    levo.Add(7);
    EXPECT_FALSE(DistributeColumnWidths(0.2, sirine, levo, desno));
    EXPECT_EQ(levo.GetSize(), 1);
    EXPECT_EQ(desno.GetSize(), 0);

    sirine.Add(1);
    ASSERT_TRUE(DistributeColumnWidths(0.2, sirine, levo, desno));
    ASSERT_EQ(levo.GetSize(), 1);
    EXPECT_EQ(levo[0], 0.0);
    EXPECT_EQ(desno[0], 0.2);

    sirine.Add(2);
    sirine.Add(1);
    ASSERT_TRUE(DistributeColumnWidths(0.2, sirine, levo, desno));
    ASSERT_EQ(desno.GetSize(), 3);
    // The widths 1, 2 and 1 are shares of 4, so one share of 0.2 is 0.05 and the edges fall at
    // 0.05, 0.15 and 0.2.
    const double ocekivano[] = {0, 0.05, 0.15, 0.2};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_DOUBLE_EQ(levo[i], ocekivano[i]);
        EXPECT_DOUBLE_EQ(desno[i], ocekivano[i + 1]);
        if (i > 0)
        {
            // Compared exactly: neighbouring columns share one edge value, so rounding leaves no
            // gap or overlap between them.
            EXPECT_EQ(levo[i], desno[i - 1]);
        }
    }
    // Also exact: the last edge is the total itself, not a sum that could miss it by a rounding
    // error.
    EXPECT_EQ(desno[2], 0.2);

    // Widths that sum to nothing share the total.
    OCArray<double> nule;
    nule.Add(0);
    nule.Add(0);
    ASSERT_TRUE(DistributeColumnWidths(0.2, nule, levo, desno));
    EXPECT_DOUBLE_EQ(desno[0], 0.1);
    EXPECT_EQ(desno[1], 0.2);
}

// Digits alone make a number. An empty text gives 0, while a letter, a space or a sign anywhere
// gives -1, and so does a value above the largest int, 2147483647.
TEST(IzvestajTest, DiameterNumbers)
{
    const struct
    {
        const wchar_t* tekst;
        int broj;
    } slucajevi[] = {{L"12", 12},         {L"", 0},
                     {L"1a", -1},         {L"a1", -1},
                     {L"007", 7},         {L" 8", -1},
                     {L"-8", -1},         {L"2147483647", 2147483647},
                     {L"2147483648", -1}, {L"99999999999", -1}};
    for (const auto& s : slucajevi)
        EXPECT_EQ(ParseDiameterNumber(s.tekst), s.broj) << s.broj;
}

class IzvestajCrtezTest : public DokumentFixture
{
protected:
    // The sketch widths depend on the drawing's scale, so it is set after the base fixture has
    // prepared the document.
    void SetUp() override
    {
        DokumentFixture::SetUp();
        PostaviRazmeru(50, 0.01);
    }
};

TEST_F(IzvestajCrtezTest, StripLinesAndTitle)
{
    CReportSettings rs;
    CFormatTabele f;
    CStrip traka;
    traka.m_strName = L"Q188";
    traka.m_dWidth = 2.15;
    traka.m_dLength = 6.05;
    // Six wide sketches and a narrow seventh, which ends up alone in the last line of three
    // columns.
    for (int i = 0; i < 7; ++i)
        traka.m_sketches.Add(Skica(i == 6 ? 500 : 5000));
    // A format without columns puts one sketch on a line. With three columns the seven sketches
    // take 3 lines, 3 + 3 + 1, and the text columns count as places too.
    EXPECT_EQ(traka.GetRowCount(f), 7);
    PostaviKolone(rs, ePlanSecenjaMreze, {1, 1, 1}, {true, false, false});
    CFormatTabele& f3 = rs.FormatTabele(ePlanSecenjaMreze);
    EXPECT_EQ(traka.GetRowCount(f3), 3);
    EXPECT_EQ(CStrip().GetRowCount(f3), 0);
    // 1:50 at 0.01 m a unit: 5000 drawing units a paper metre; the sketches' own heights.
    const double siroka = Skica(5000).GetHeight() / 5000, uska = Skica(500).GetHeight() / 5000;
    ASSERT_GT(uska, ReportRowHeight(rs, true));
    EXPECT_DOUBLE_EQ(traka.GetRowHeight(0, f3, rs, nullptr), siroka);
    EXPECT_DOUBLE_EQ(traka.GetRowHeight(2, f3, rs, nullptr), uska);
    EXPECT_DOUBLE_EQ(traka.GetRowHeight(3, f3, rs, nullptr), ReportRowHeight(rs, true));
    traka.m_sketches[6] = Skica();
    EXPECT_DOUBLE_EQ(traka.GetRowHeight(2, f3, rs, nullptr), ReportRowHeight(rs, true));

    CFormatKolone& prva = f3.m_Kolone[0];
    // The title takes its unit, number of decimals and order of dimensions from the first column:
    // with m_bLxB at 0 the width comes first, at 1 the length.
    prva.m_JedinicaMere.m_Jedinica = CComplexUnit(CMeasurementUnit(0, 0));
    prva.m_nBrojDecimala = 2;
    prva.m_bLxB = 0;
    EXPECT_EQ(traka.GetTitle(f3), L"Q188 (2.15 m x 6.05 m)");
    traka.m_dWidth = 2;
    prva.m_bLxB = 1;
    EXPECT_EQ(traka.GetTitle(f3), L"Q188 (6.05 m x 2.00 m)");
}

TEST_F(IzvestajCrtezTest, StepsAndSketchFitting)
{
    CReportSettings rs;
    const double slobodno = rs.GetFreeWidth();
    // The two widths add up to the free width, so no scaling takes place and the picture column is
    // exactly 0.03 wide.
    PostaviKolone(rs, eSpecifikacijaSipke, {slobodno - 0.03, 0.03}, {false, true});
    CTabela sipke = Tabela({PoglavljeSaRedovima(0, 3), PoglavljeSaRedovima(0, 4)});
    EXPECT_EQ(sipke.GetStepCount(rs), 7);
    CBrojacKoraka koraci;
    FitTableSketchesToColumn(sipke, rs, nullptr, &koraci);
    EXPECT_EQ(koraci.m_nKoraka, 7);
    // The last row of the last chapter, so the checks show that the fitting went through the whole
    // table.
    auto* red = static_cast<CTestRed*>(sipke.m_chapters[1].m_rows[3]);
    EXPECT_EQ(red->m_pKolona, &rs.FormatTabele(eSpecifikacijaSipke).m_Kolone[1]);
    // Without a context: the column in drawing units, 0.03 m at 1:50 and 0.01 m a unit.
    EXPECT_NEAR(red->m_Skica.GetWidth(), 150, 1e-9);

    // Two equally narrow picture columns: the first.
    PostaviKolone(rs, eSpecifikacijaSipke, {2, 1, 1}, {false, true, true});
    FitTableSketchesToColumn(sipke, rs, nullptr, nullptr);
    EXPECT_EQ(red->m_pKolona, &rs.FormatTabele(eSpecifikacijaSipke).m_Kolone[1]);
    // The shares 2, 1 and 1 make the picture column a quarter of the free width, times 5000 units
    // to a metre.
    EXPECT_NEAR(red->m_Skica.GetWidth(), slobodno / 4 * 5000, 1e-6);

    PostaviKolone(rs, eSpecifikacijaSipke, {1, 1}, {false, false});
    // Without a picture column there is nothing to lay out, so no steps are announced.
    EXPECT_EQ(sipke.GetStepCount(rs), 0);

    // A mesh cutting plan: one step per sheet sketch, the column's unit and decimals.
    PostaviKolone(rs, ePlanSecenjaMreze, {1, 1}, {true, true});
    rs.FormatTabele(ePlanSecenjaMreze).m_Kolone[0].m_nBrojDecimala = 3;
    CTabela plan = Tabela({PoglavljeSaTrakom(2), PoglavljeSaTrakom(3)});
    EXPECT_EQ(plan.GetStepCount(rs), 5);
    CBrojacKoraka planKoraci;
    FitTableSketchesToColumn(plan, rs, nullptr, &planKoraci);
    EXPECT_EQ(planKoraci.m_nKoraka, 5);
    const CKarikiranaMreza& m = plan.m_chapters[1].m_strips[0].m_sketches[2];
    // Two equal columns give each sheet half the free width. The 3 decimals were set on the first
    // column, so that is the one the sketch was fitted to.
    EXPECT_NEAR(m.GetWidth(), slobodno / 2 * 5000, 1e-6);
    EXPECT_EQ(m.GetBrojDecimala(), 3);

    // Other schedules are laid out without steps of their own; other types are left alone.
    for (ETipTabele tip :
         {eSpecifikacijaMreze, eSpecifikacijaSipke2, eSpecifikacijaMreze2, eRekapitulacijaSipke})
    {
        // The recapitulation has no picture column to lay out for.
        PostaviKolone(rs, tip, {1, 1}, {tip != eRekapitulacijaSipke, false});
        CTabela t = Tabela({PoglavljeSaRedovima(tip, 2)});
        // The number announced beforehand is 0 for these types, although the fitting still reports
        // one step for each row, 2 here, when there is a picture column.
        EXPECT_EQ(t.GetStepCount(rs), 0) << tip;
        CBrojacKoraka k;
        FitTableSketchesToColumn(t, rs, nullptr, &k);
        const bool slaze = tip != eRekapitulacijaSipke;
        EXPECT_EQ(k.m_nKoraka, slaze ? 2 : 0) << tip;
        // A sketch that was never laid out has no width, so the width tells whether the fitting
        // reached it.
        EXPECT_EQ(static_cast<CTestRed*>(t.m_chapters[0].m_rows[1])->m_Skica.GetWidth() > 0, slaze) << tip;
    }
    CTabela prazna;
    FitTableSketchesToColumn(prazna, rs, nullptr, nullptr);
    EXPECT_EQ(prazna.GetStepCount(rs), 0);
}

TEST_F(IzvestajCrtezTest, FittingOnAContextReleasesItsDeviceContext)
{
    CReportSettings rs;
    PostaviKolone(rs, eSpecifikacijaSipke, {1, 1}, {false, true});
    CDC povrsina;
    povrsina.Attach(gfx::CreateSurfaceDC(200, 100));
    const double sirina = rs.GetFreeWidth();
    // The window is twice as wide as it is high, like the 200 x 100 surface, so the two match in
    // proportion.
    CGfxContext gc(CGabarit2d(CTacka2d(0, 0), CTacka2d(sirina, sirina / 2)), CGfxContext::OffScreen,
                   CGraphicDevice(CRect(0, 0, 200, 100)), 0);
    gc.InitializePaintDC(&povrsina, 1.0);

    CTabela t = Tabela({PoglavljeSaRedovima(0, 1)});
    // The second row throws after the first has been laid out, so the fitting is left by an
    // exception while it works on the context.
    t.m_chapters[0].m_rows.Add(new CTestRed(0, true));
    EXPECT_THROW(FitTableSketchesToColumn(t, rs, &gc, nullptr), std::runtime_error);
    const auto* red = static_cast<CTestRed*>(t.m_chapters[0].m_rows[0]);
    // On a context the column is measured in device units, not drawing units; half the window is
    // about 100 of the 200 pixels.
    EXPECT_EQ(red->m_Skica.GetWidth(), (double)gc.ToDevice(sirina / 2, 1));

    // Another thread borrows the device context at once: the fitting gave it back.
    std::atomic<bool> pozajmljeno{false};
    // Were the device context still held, the borrowing would block. The thread is detached
    // because joining it would then hang the test instead of failing it.
    std::thread(
        [&]
        {
            gc.GetSafeDC();
            gc.ReleaseSafeDC();
            pozajmljeno = true;
        })
        .detach();
    // Waits in steps of 10 ms, at most 200 of them, about 2 seconds, and stops as soon as the
    // other thread has had the device context.
    for (int i = 0; i < 200 && !pozajmljeno; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(pozajmljeno);
    gc.Flush();
}
