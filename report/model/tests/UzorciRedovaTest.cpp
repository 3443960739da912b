/*
 * Checks the sample chapters that CCitacDokumenta::FillSampleRows builds for a table type, as used
 * for a preview. The fixture opens a reader on the test document and notes the names and unit mass
 * of the example steel grade and bar, which the tests then use as expected values. Popuni fills a
 * chapter that already has old content, so each test also exercises the replacement of an earlier
 * preview. Column formats come from the fixture's own m_settings, and meshes from the global
 * gBazaTipskihMreza. That global is copied in SetUp and restored in TearDown, because one test
 * empties it.
 */
#include "report/model/CitacDokumenta.h"
#include "report/model/Izvestaj.h"
#include "report/model/Redovi.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/BazaTipskihObjekata.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Propis.h"
#include "settings/ReportSettings.h"
#include "testkit/DokumentFixture.h"
#include "os/CodePage.h"

#include <memory>
#include <string>

namespace UzorciRedovaTests
{
namespace
{
std::string S(const CString& s)
{
    return os::WideToUtf8(s.Str());
}

class UzorciTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        // Copied before the first assertion that can end SetUp early; otherwise TearDown would
        // overwrite the global with an empty base.
        m_mreze = gBazaTipskihMreza;
        m_citac = std::make_unique<CCitacDokumenta>(nullptr);
        ASSERT_TRUE(m_citac->m_pDokument);
        // The expected texts are read from the document's own regulation, so the tests do not
        // depend on which grade or bar serves as the example.
        const CCelikItem* celik = m_citac->m_pDokument->GetPropis().GetCelikExample();
        ASSERT_TRUE(celik);
        m_celik = S(celik->GetNaziv());
        const COblikovanjeArmatureItem* item = celik->GetOblArmExampleZaSipke();
        ASSERT_TRUE(item);
        m_precnik = S(item->GetNaziv());
        m_u = item->GetMasa();
        // The mesh tests read Get(0), which needs at least one typical mesh.
        ASSERT_GT(gBazaTipskihMreza.GetSize(), 0);
    }
    void TearDown() override
    {
        // The reader holds the document, so it is released before the base fixture takes its
        // database down.
        m_citac.reset();
        gBazaTipskihMreza = m_mreze;
        DokumentFixture::TearDown();
    }
    // Filled over a chapter holding an earlier preview.
    CPoglavlje Popuni(int tip) const
    {
        // The title, row, total row and strip are leftovers to be replaced. Total rows are checked
        // here for all callers, since no sample chapter has any; the rest shows in the comparisons
        // of each test.
        CPoglavlje p;
        p.m_strTitle = L"staro";
        p.m_rows.Add(new CRedRekapitulacijeMreze);
        p.m_totalRows.Add(new CRedRekapitulacijeMreze);
        p.m_strips.SetSize(1);
        m_citac->FillSampleRows(m_settings, tip, p);
        EXPECT_EQ(0, p.m_totalRows.GetSize());
        return p;
    }

    CBazaTipskihMreza m_mreze;
    std::unique_ptr<CCitacDokumenta> m_citac;
    CReportSettings m_settings;
    std::string m_celik, m_precnik;
    double m_u = 0;
};

// Types 7, 10, 13 and 15 have no sample, and their chapter must come out blank, without the old
// title or rows. Types 3 and 11 have a row but no title, and type 5 has a name without a title.
TEST_F(UzorciTest, ChaptersOfEveryTableType)
{
    // Title, name ("@" the example grade's) and the table types of the rows, "S" for a strip.
    const struct
    {
        int tip;
        const char* naslov;
        const char* ime;
        const char* redovi;
    } slucajevi[] = {
        {0, "Oplata", "Oplata", "0"},
        {1, "@", "@", "1"},
        {2, "Oplata", "Oplata", "2"},
        {3, "", "", "3"},
        {4, "Oplata", "Oplata", "S"},
        {5, "", "Specifikacija plana secenja", "5 5"},
        {6, "@", "@", "6"},
        {7, "", "", ""},
        {8, "Oplata", "Oplata", "8"},
        {9, "@", "@", "9"},
        {10, "", "", ""},
        {11, "", "", "11"},
        {12, "@", "@", "12"},
        {13, "", "", ""},
        {14, "Oplata", "Oplata", "14"},
        {15, "", "", ""},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.tip);
        const CPoglavlje p = Popuni(c.tip);
        const std::string celik = m_celik;
        // Replaces "@" by the grade name read in SetUp, which is not known when the table of cases
        // is written.
        auto ime = [&](const char* s) { return std::string(s) == "@" ? celik : std::string(s); };
        EXPECT_EQ(ime(c.naslov), S(p.m_strTitle));
        EXPECT_EQ(ime(c.ime), S(p.m_strName));
        std::string redovi;
        // Joins the types the rows report, so "5 5" means two rows of type 5. Strips are not rows
        // and add an "S" each, which makes "S" alone a chapter with one strip and no rows.
        for (int i = 0; i < p.m_rows.GetSize(); ++i)
            redovi += (i ? " " : "") + std::to_string(p.m_rows[i]->GetTableType());
        for (int i = 0; i < p.m_strips.GetSize(); ++i)
            redovi += (redovi.empty() ? "" : " ") + std::string("S");
        EXPECT_EQ(c.redovi, redovi);
    }
}

TEST_F(UzorciTest, BarScheduleAndRecapitulationValues)
{
    for (int tip : {0, 8})
    {
        SCOPED_TRACE(tip);
        const CPoglavlje p = Popuni(tip);
        ASSERT_EQ(1, p.m_rows.GetSize());
        // The cast is unchecked: it relies on types 0 and 8 both producing this row class. A new
        // type in the list must do the same.
        const auto& r = *static_cast<const CRedSpecifikacijeSipke*>(p.m_rows[0]);
        EXPECT_EQ(1, r.m_nPosition);
        EXPECT_EQ(2, r.m_pieces.Ukupno());
        EXPECT_EQ(2, r.m_nElementCount);
        EXPECT_EQ(m_precnik, S(r.m_strDiameter));
        EXPECT_EQ(m_celik, S(r.m_strSteelGrade));
        EXPECT_EQ(SZakonPromene::etKonstanta, r.m_barLength.m_nTip);
        EXPECT_DOUBLE_EQ(3.0, r.m_barLength.Konstanta());
        // 2 pieces in each of 2 elements, 3.0 m long: 2 * 2 * 3.0 = 12.0.
        EXPECT_DOUBLE_EQ(12.0, r.m_dTotalLength);
        EXPECT_DOUBLE_EQ(m_u, r.m_dUnitWeight);
        const OCArray<CTipskiLinEnt> seme = CBazaTipskihObjekata::Pocetni(etoSipka);
        // The shape name is that of the first initial bar shape, or empty if the catalogue has
        // none.
        EXPECT_EQ(seme.GetSize() ? S(seme[0].GetIme()) : std::string(), S(r.m_strTypicalName));
    }
    const struct
    {
        // Three table types share one row class and differ in the kind stored in the row.
        int tip, vrsta;
    } rekapitulacije[] = {{1, 0}, {9, 2}, {12, 1}};
    for (const auto& c : rekapitulacije)
    {
        SCOPED_TRACE(c.tip);
        const CPoglavlje p = Popuni(c.tip);
        ASSERT_EQ(1, p.m_rows.GetSize());
        const auto& r = *static_cast<const CRedRekapitulacijeSipke*>(p.m_rows[0]);
        EXPECT_EQ(c.vrsta, r.m_nKind);
        EXPECT_EQ(m_precnik, S(r.m_strDiameter));
        // The numbers hang together: 12 m installed out of one 14 m bar leaves 2 m of waste, a
        // fraction of 2 / 14 = 1 / 7. Each weight is its length times the unit mass m_u.
        EXPECT_DOUBLE_EQ(12.0, r.m_dInstalledLength);
        EXPECT_DOUBLE_EQ(12.0 * m_u, r.m_dInstalledWeight);
        EXPECT_DOUBLE_EQ(14.0, r.m_dStockLength);
        EXPECT_EQ(1, r.m_nWholeBars);
        EXPECT_DOUBLE_EQ(14.0 * m_u, r.m_dWholeWeight);
        EXPECT_DOUBLE_EQ(2.0 * m_u, r.m_dWasteWeight);
        EXPECT_DOUBLE_EQ(2.0, r.m_dWasteLength);
        EXPECT_DOUBLE_EQ(1.0 / 7.0, r.m_dWasteFraction);
        // The thread count is twice the couplers of the three sorts: 2 * (68 + 16 + 22) = 212.
        EXPECT_EQ(212, r.m_nThreads);
        EXPECT_EQ(68, r.m_nCouplers);
        EXPECT_EQ(16, r.m_nCouplersSmaller);
        EXPECT_EQ(22, r.m_nCouplersLarger);
    }
}

TEST_F(UzorciTest, MeshRowsFromTheFirstTypicalMesh)
{
    // A reference into the global base, valid only while the base is left unchanged; nothing in
    // this test alters it.
    const CKarakteristikeMreze& m = gBazaTipskihMreza.Get(0);
    const double b = m.GetB(), l = m.GetL(), w = m.GetTezina();
    for (int tip : {2, 14})
    {
        SCOPED_TRACE(tip);
        const CPoglavlje p = Popuni(tip);
        ASSERT_EQ(1, p.m_rows.GetSize());
        const auto& r = *static_cast<const CRedSpecifikacijeMreze*>(p.m_rows[0]);
        EXPECT_EQ(2, r.m_nPosition);
        EXPECT_EQ(1, r.m_nSubNumber);
        EXPECT_EQ(S(m.GetNaziv()), S(r.m_strMeshMark));
        EXPECT_EQ(2, r.m_nCount);
        EXPECT_EQ(2, r.m_nElementCount);
        EXPECT_DOUBLE_EQ(w, r.m_dUnitWeight);
        // The catalogue weight is per unit of area, so a whole sheet weighs width * length *
        // weight.
        EXPECT_DOUBLE_EQ(b * l * w, r.m_dRectWeight);
    }
    for (int tip : {3, 11})
    {
        SCOPED_TRACE(tip);
        const CPoglavlje p = Popuni(tip);
        ASSERT_EQ(1, p.m_rows.GetSize());
        const auto& r = *static_cast<const CRedRekapitulacijeMreze*>(p.m_rows[0]);
        // The 4 sheets match the 2 sheets in 2 elements of the schedule sample. The whole weight
        // below is still that of a single sheet, not of four.
        EXPECT_EQ(4, r.m_nCount);
        EXPECT_DOUBLE_EQ(b, r.m_dWidth);
        EXPECT_DOUBLE_EQ(l, r.m_dLength);
        EXPECT_DOUBLE_EQ(b * l * w, r.m_dWholeWeight);
    }
}

// The strip gets one sketch for each column of the format, so 3 columns give 3 sketches, and a
// format without columns gives no strip at all.
TEST_F(UzorciTest, MeshCuttingPlanStripFollowsTheColumns)
{
    // A reference into m_settings, so the change made through it further down is seen by the next
    // Popuni.
    CFormatTabele& f = m_settings.FormatTabele(ePlanSecenjaMreze);
    f.m_Kolone.SetSize(3);
    CPoglavlje p = Popuni(4);
    ASSERT_EQ(1, p.m_strips.GetSize());
    const CStrip& s = p.m_strips[0];
    EXPECT_EQ(S(gBazaTipskihMreza.Get(0).GetNaziv()), S(s.m_strName));
    EXPECT_DOUBLE_EQ(2.15, s.m_dWidth);
    EXPECT_DOUBLE_EQ(6.05, s.m_dLength);
    EXPECT_EQ(3, s.m_sketches.GetSize());
    EXPECT_EQ(0, p.m_rows.GetSize());
    f.m_Kolone.RemoveAll();
    p = Popuni(4);
    EXPECT_EQ(0, p.m_strips.GetSize());
    EXPECT_EQ(0, p.m_rows.GetSize());
}

TEST_F(UzorciTest, CuttingPlanRowsAndSnip)
{
    CPoglavlje p = Popuni(5);
    ASSERT_EQ(2, p.m_rows.GetSize());
    const auto& a = *static_cast<const CRedPlanaSecenja*>(p.m_rows[0]);
    const auto& b = *static_cast<const CRedPlanaSecenja*>(p.m_rows[1]);
    // Collects the first row's cell texts, each ended by ";", after checking that a cell is a
    // single unmarked piece.
    std::string opisi;
    for (int i = 0; i < a.m_descriptions.GetSize(); ++i)
    {
        ASSERT_EQ(1, a.m_descriptions[i].m_pieces.GetSize());
        EXPECT_FALSE(a.m_descriptions[i].m_pieces[0].m_bOznacen);
        opisi += S(a.m_descriptions[i].m_pieces[0].m_sTekst) + ";";
    }
    // %%c is AutoCAD's code for the diameter sign. The 98% fits the two sample lengths: 4.85 +
    // 6.90 = 11.75, which is 97.9% of 12.
    EXPECT_EQ("%%c14-RA1;12(98%);2;1;", opisi);
    // Only the row that starts a cutting pattern carries the descriptions; the second row
    // continues the same pattern and has none.
    EXPECT_EQ(0, b.m_descriptions.GetSize());
    EXPECT_EQ(1, a.m_bPatternStart);
    EXPECT_EQ(0, b.m_bPatternStart);
    EXPECT_EQ(2, b.m_nFormworkNumber);
    EXPECT_EQ("Oplata 1", S(a.m_strFormwork));
    EXPECT_EQ("Oplata 2", S(b.m_strFormwork));
    EXPECT_EQ(1, a.m_nPosition);
    EXPECT_EQ(5, b.m_nPosition);
    EXPECT_TRUE(b.m_strPosition.IsEmpty());
    EXPECT_EQ(1, b.m_nPieceIndex);
    EXPECT_EQ(1, b.m_nPieces);
    EXPECT_DOUBLE_EQ(4.85, a.m_dLength);
    EXPECT_DOUBLE_EQ(6.9, b.m_dLength);
    EXPECT_EQ("Komentar", S(b.m_strNote));
    EXPECT_EQ("Abcd", S(b.m_strFormworkMark));

    m_settings.FormatTabele(eSpecPlanaSecenja).m_Kolone.RemoveAll();
    // The assignment replaces the chapter that a and b refer into, so neither may be read from
    // here on. Without columns the rows go, but the chapter keeps its name.
    p = Popuni(5);
    EXPECT_EQ(0, p.m_rows.GetSize());
    EXPECT_EQ("Specifikacija plana secenja", S(p.m_strName));

    p = Popuni(6);
    ASSERT_EQ(1, p.m_rows.GetSize());
    const auto& s = *static_cast<const CRedRekapitulacijeSipkeSNIP*>(p.m_rows[0]);
    EXPECT_EQ("Oplata", S(s.m_strElement));
    EXPECT_EQ("Beton", S(s.m_concrete.m_strConcrete));
    EXPECT_DOUBLE_EQ(100.0, s.m_concrete.m_dVolume);
    EXPECT_EQ("RA1", S(s.m_reinforcement.m_strSteelClass));
    // Diameters and masses are parallel lists, hence the same size of 3. The size checks are
    // ASSERT because the indexing after them would otherwise run past the end.
    ASSERT_EQ(3, s.m_reinforcement.m_diameters.GetSize());
    EXPECT_EQ("%%c16", S(s.m_reinforcement.m_diameters[2]));
    ASSERT_EQ(3, s.m_reinforcement.m_masses.GetSize());
    EXPECT_DOUBLE_EQ(22.4, s.m_reinforcement.m_masses[1]);
    EXPECT_DOUBLE_EQ(51.5, s.m_reinforcement.m_dTotal);
    ASSERT_EQ(1, s.m_reinforcement.m_unitWeights.GetSize());
    EXPECT_DOUBLE_EQ(-1.0, s.m_reinforcement.m_unitWeights[0]);
}

TEST_F(UzorciTest, WithoutExampleGradeOrTypicalMeshTextsAreEmpty)
{
    // The order matters: the old reader lets go of the document, the regulation is replaced and
    // the document closed, the mesh base is emptied, and only then is a new reader made that sees
    // all of it.
    m_citac.reset();
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        // A default regulation offers no example grade, so the bar samples have no name, diameter
        // or mass to take over.
        d->SetPropis(CPropis());
        mgr.closeobj(d);
    }
    gBazaTipskihMreza.BrisiSve();
    m_citac = std::make_unique<CCitacDokumenta>(nullptr);
    // One column is enough for type 4 to produce its strip, whose empty name is checked at the end
    // of the loop.
    m_settings.FormatTabele(ePlanSecenjaMreze).m_Kolone.SetSize(1);
    for (int tip = 0; tip < 15; ++tip)
    {
        SCOPED_TRACE(tip);
        const CPoglavlje p = Popuni(tip);
        for (int i = 0; i < p.m_rows.GetSize(); ++i)
        {
            const ARed* r = p.m_rows[i];
            // Rows of different classes pass through this loop, so dynamic_cast picks the checks
            // that apply; a row of another class is only required to be built without trouble.
            // Weights come out as 0 because the unit mass they are multiplied by is 0.
            if (auto* s = dynamic_cast<const CRedSpecifikacijeSipke*>(r))
            {
                EXPECT_TRUE(s->m_strDiameter.IsEmpty() && s->m_strSteelGrade.IsEmpty() &&
                            s->m_dUnitWeight == 0);
            }
            if (auto* s = dynamic_cast<const CRedRekapitulacijeSipke*>(r))
            {
                EXPECT_TRUE(s->m_strDiameter.IsEmpty() && s->m_dInstalledWeight == 0);
            }
            if (auto* s = dynamic_cast<const CRedSpecifikacijeMreze*>(r))
            {
                EXPECT_TRUE(s->m_strMeshMark.IsEmpty() && s->m_dRectWeight == 0);
            }
            if (auto* s = dynamic_cast<const CRedRekapitulacijeMreze*>(r))
            {
                EXPECT_TRUE(s->m_strMeshMark.IsEmpty() && s->m_dWholeWeight == 0);
            }
        }
        for (int i = 0; i < p.m_strips.GetSize(); ++i)
            EXPECT_TRUE(p.m_strips[i].m_strName.IsEmpty());
    }
}
} // namespace
} // namespace UzorciRedovaTests
