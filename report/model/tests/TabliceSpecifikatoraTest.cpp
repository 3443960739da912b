/*
 * Checks the providers that turn specifier rows and BAMTEC bar lists into printable tables,
 * comparing columns, cells, footers and sizes. The fixture writes known column formats, fonts and
 * a drawing scale into a test document through Settings, and the providers read them from there.
 * Red and Bam build input rows, Specifikator runs a specifier table, and Opis flattens the result
 * to text for one string comparison. Column titles carry the content number, so the expected text
 * shows which content landed where. After most provider calls the document is opened for writing,
 * which shows that the provider closed it.
 */
#include "report/model/TabliceSpecifikatora.h"
#include "report/model/Izvestaj.h"
#include "entitystore/Dokument.h"
#include "entitystore/PodaciIspisaTablice.h"
#include "entitystore/Specifikator.h"
#include "settings/PodaciSpecifikacije.h"
#include "settings/ReportSettings.h"
#include "coresvc/ComplexUnit.h"
#include "testkit/DokumentFixture.h"
#include "os/CodePage.h"

#include <string>
#include <vector>

namespace TabliceSpecifikatoraTests
{
namespace
{
std::string S(const CString& s)
{
    return os::WideToUtf8(s.Str());
}

const CComplexUnit kMetar(CMeasurementUnit(0, 0));
const CComplexUnit kKvadratni(CMeasurementUnit(0, 1));
const CComplexUnit kKilogram(CMeasurementUnit(0, 3));

// Columns of those contents, 0.02 m wide, numbers with 2 decimals; contents in jedinice[i] get
// that unit (metres otherwise).
void Format(CFormatTabele& f, ETipTabele tip, std::vector<int> sadrzaji,
            std::vector<std::pair<int, CComplexUnit>> jedinice = {})
{
    // The format is replaced, not extended, so a test can call this again with other contents
    // after SetUp has filled it.
    f.m_Kolone.RemoveAll();
    for (int s : sadrzaji)
    {
        CFormatKolone k = CReportSettings::NovaKolona(tip, s, 0.02);
        // Metres is the starting unit for counts and texts too; the loop below replaces it only
        // for contents listed in jedinice.
        k.m_JedinicaMere.m_Jedinica = kMetar;
        for (const auto& j : jedinice)
            if (j.first == s) k.m_JedinicaMere.m_Jedinica = j.second;
        // Two decimals reach measured values only: a piece count still prints as "4" while a
        // length prints as "2.50".
        k.m_nBrojDecimala = 2;
        // Content 5 gets the title "k5", so expected strings identify a column by its content and
        // not by its place in the format.
        k.m_strNaslov = CString(L"k") + CString(std::to_wstring(s).c_str());
        f.m_Kolone.Add(k);
    }
}

// The three lists are parallel by segment: entry i holds the length, radius and chord of segment
// i, with radius 0 for a straight one. Left out, they give a row without segments.
CPodaciPodoblikaPozicije Red(int broj, int varijanta, int komada, double duzina,
                             std::vector<double> segmenti = {}, std::vector<double> poluprecnici = {},
                             std::vector<double> tetive = {})
{
    CPodaciPodoblikaPozicije r;
    r.m_nRedniBroj = broj;
    r.m_nVarijanta = varijanta;
    r.m_nBrojKomada = komada;
    r.m_dDuzina = duzina;
    for (double x : segmenti)
        r.m_duzineSegmenata.Add(x);
    for (double x : poluprecnici)
        r.m_poluprecnici.Add(x);
    for (double x : tetive)
        r.m_tetive.Add(x);
    return r;
}

// "title: cell|cell" of every column, one per line.
template <class T> std::string Opis(const T& t)
{
    // The leading space belongs to the first cell, so "k3: |0.40" is a column whose first cell is
    // empty, while a column without cells ends at the colon. It serves both table types because
    // their columns have the same type.
    std::string s;
    for (int k = 0; k < t.m_kolone.GetSize(); ++k)
    {
        const CPodaciIspisaStubicaTablice& c = t.m_kolone[k];
        s += S(c.m_strNaslov);
        s += ":";
        for (int r = 0; r < c.m_celije.GetSize(); ++r)
            s += std::string(r ? "|" : " ") + S(c.m_celije[r]);
        s += "\n";
    }
    return s;
}

// A drawing at 0.01 m per unit: format 7 of contents 0 to 6, format 13 of 0 to 4, BAMTEC 0 to 8;
// drawing fonts 4 mm (header) and 3 mm (body).
class TabliceTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base fixture only returns from the base SetUp; the macro also
        // stops this one before it touches a document that may not exist.
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        PostaviRazmeru(1, 0.01);
        Settings(
            [](CReportSettings& s)
            {
                Format(s.FormatTabele(eTablicaSpecifikatora), eTablicaSpecifikatora, {0, 1, 2, 3, 4, 5, 6});
                Format(s.FormatTabele(eTablicaSpecifMrezeUPopr), eTablicaSpecifMrezeUPopr, {0, 1, 2, 3, 4},
                       {{4, kKvadratni}});
                // Contents 7 and 8 are weights, so they need kilograms in place of the default
                // metres.
                Format(s.FormatTabele(eTablicaBamTeca), eTablicaBamTeca, {0, 1, 2, 3, 4, 5, 6, 7, 8},
                       {{7, kKilogram}, {8, kKilogram}});
                s.m_strUkupno = L"Ukupno";
                s.m_BojeIFontovi.m_acadFontZaglavlja.m_dVisina = 0.004;
                s.m_BojeIFontovi.m_acadFontTabela.m_dVisina = 0.003;
            });
    }
    // Runs f on the settings of the document opened for writing and closes it afterwards, so that
    // a provider can open it next. The ASSERT leaves only this helper, and the calling test goes
    // on.
    template <class F> static void Settings(F f)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        f(d->GetReportSettingsW());
        mgr.closeobj(d);
    }
    // The provider closed the document: it opens for writing.
    static void DokumentSeOtvaraZaPisanje()
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        EXPECT_TRUE(d);
        if (d) mgr.closeobj(d);
    }
    // Runs the provider over a table that already holds old footer texts and three columns, so
    // leftovers show up in the results if the provider does not reset its output.
    static CPodaciIspisaTablice Specifikator(int vrsta, std::vector<CPodaciPodoblikaPozicije> redovi)
    {
        CArray<CPodaciPodoblikaPozicije> niz;
        for (const auto& r : redovi)
            niz.Add(r);
        CPodaciIspisaTablice t;
        t.m_strOznakaPodnozja = L"staro";
        t.m_strVrednostPodnozja = L"staro";
        t.m_kolone.SetSize(3);
        VratiTablicuSpecifikatora(vrsta, niz, t);
        DokumentSeOtvaraZaPisanje();
        return t;
    }
};

TEST_F(TabliceTest, SpecifierRowsNumbersTotalsAndFooter)
{
    const struct
    {
        const char* opis;
        std::vector<CPodaciPodoblikaPozicije> redovi;
        const char* kolone;
        const char* oznaka;
        const char* vrednost;
    } slucajevi[] = {
        {"one plain row", {Red(3, 0, 4, 2.5)}, "k0: 3\nk1: 4\nk5: 2.50\nk6: 10.00\n", "", ""},
        {"two variants",
         {Red(3, 1, 2, 2.0), Red(3, 2, 3, 2.0)},
         "k0: 3.1|3.2\nk1: 2|3\nk5: 2.00|2.00\nk6: 4.00|6.00\n",
         "Ukupno",
         "10.00"},
        {"one row of variant 1 is no plain row",
         {Red(3, 1, 4, 2.5)},
         "k0: 3.1\nk1: 4\nk5: 2.50\nk6: 10.00\n",
         "Ukupno",
         "10.00"},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        const CPodaciIspisaTablice t = Specifikator(0, c.redovi);
        EXPECT_EQ(c.kolone, Opis(t));
        EXPECT_EQ(c.oznaka, S(t.m_strOznakaPodnozja));
        EXPECT_EQ(c.vrednost, S(t.m_strVrednostPodnozja));
    }
}

TEST_F(TabliceTest, SpecifierFooterNeedsTheLabelAndATotalColumn)
{
    Settings([](CReportSettings& s) { s.m_strUkupno.Empty(); });
    CPodaciIspisaTablice t = Specifikator(0, {Red(3, 1, 2, 2.0), Red(3, 2, 3, 2.0)});
    EXPECT_TRUE(t.m_strOznakaPodnozja.IsEmpty());
    EXPECT_TRUE(t.m_strVrednostPodnozja.IsEmpty());

    // The label is set again here, so the missing content 6 is the only reason left for the footer
    // to be absent.
    Settings(
        [](CReportSettings& s)
        {
            s.m_strUkupno = L"Svega";
            Format(s.FormatTabele(eTablicaSpecifikatora), eTablicaSpecifikatora, {0, 1, 5});
        });
    t = Specifikator(0, {Red(3, 1, 2, 2.0), Red(3, 2, 3, 2.0)});
    EXPECT_TRUE(t.m_strOznakaPodnozja.IsEmpty());
}

// Segment columns are grouped by segment, with the format's order kept inside each group, and the
// whole block stands where the first segment content stands. For {4, 2, 3} segment a gives only
// its length, because its chord and radius are 0 in both rows, then segment b gives chord, length
// and radius. Row two has no segment b, so its cells there are empty.
TEST_F(TabliceTest, SpecifierSegmentColumnsInTheFormatsOrder)
{
    // Segment a straight, b an arc of radius 0.5 and chord 0.7; the second row has segment a only.
    const std::vector<CPodaciPodoblikaPozicije> redovi = {Red(1, 1, 2, 3.0, {1.2, 0.8}, {0, 0.5}, {0, 0.7}),
                                                          Red(1, 2, 1, 2.0, {1.1}, {0}, {0})};
    const struct
    {
        const char* opis;
        std::vector<int> format;
        const char* kolone;
    } slucajevi[] = {
        {"length, radius, chord",
         {0, 2, 3, 4, 6},
         "k0: 1.1|1.2\nk2 a: 1.20|1.10\nk2 b: 0.80|\nk3 b: 0.50|\nk4 b: 0.70|\nk6: 6.00|2.00\n"},
        {"chord, length, radius", {4, 2, 3}, "k2 a: 1.20|1.10\nk4 b: 0.70|\nk2 b: 0.80|\nk3 b: 0.50|\n"},
        {"a second length column gives nothing", {2, 0, 2}, "k2 a: 1.20|1.10\nk2 b: 0.80|\nk0: 1.1|1.2\n"},
        {"radius and chord, no length", {0, 3, 4}, "k0: 1.1|1.2\nk3 b: 0.50|\nk4 b: 0.70|\n"},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        // The format is rewritten for each case, since the provider reads it from the document and
        // not from an argument.
        Settings([&](CReportSettings& s)
                 { Format(s.FormatTabele(eTablicaSpecifikatora), eTablicaSpecifikatora, c.format); });
        EXPECT_EQ(c.kolone, Opis(Specifikator(0, redovi)));
    }
}

TEST_F(TabliceTest, MeshInSectionLengthsAreaAndNoFooter)
{
    const CPodaciIspisaTablice t = Specifikator(1, {Red(2, 1, 3, 2.0), []
                                                    {
                                                        // Red has no parameter for the cross length, so a
                                                        // lambda called on the spot sets it. The segment
                                                        // values are there to show that they leave no trace
                                                        // in the table.
                                                        CPodaciPodoblikaPozicije r =
                                                            Red(2, 2, 1, 1.5, {9.0}, {0.5}, {0.7});
                                                        r.m_dPoprecnaDuzina = 0.4;
                                                        return r;
                                                    }()});
    // Segments are not read for a mesh.
    EXPECT_EQ("k0: 2.1|2.2\nk1: 3|1\nk2: 2.00|1.50\nk3: |0.40\nk4: 0.00|0.60\n", Opis(t));
    EXPECT_TRUE(t.m_strOznakaPodnozja.IsEmpty());
    EXPECT_TRUE(t.m_strVrednostPodnozja.IsEmpty());
}

TEST_F(TabliceTest, HeightsAndWidthsInDrawingUnits)
{
    for (int vrsta : {0, 1})
    {
        SCOPED_TRACE(vrsta);
        // An empty input still gets its row heights, though no columns. The 4 mm header font is
        // 0.4 units at 0.01 m per unit, and the height is 1.5 times that, 0.6; the 3 mm body font
        // gives 0.45 in the same way.
        const CPodaciIspisaTablice prazna = Specifikator(vrsta, {});
        EXPECT_EQ(0, prazna.m_kolone.GetSize());
        EXPECT_TRUE(prazna.m_strOznakaPodnozja.IsEmpty());
        EXPECT_NEAR(0.6, prazna.m_dVisinaZaglavlja, 1e-12);
        EXPECT_NEAR(0.45, prazna.m_dVisinaReda, 1e-12);
        EXPECT_NEAR(0.45, prazna.m_dVisinaReda2, 1e-12);

        const CPodaciIspisaTablice t = Specifikator(vrsta, {Red(3, 0, 4, 2.5)});
        ASSERT_GT(t.m_kolone.GetSize(), 0);
        // The 0.02 m column width divided by 0.01 m per unit gives 2.0.
        EXPECT_NEAR(2.0, t.m_kolone[0].m_dSirina, 1e-12);
        EXPECT_NEAR(0.6, t.m_dVisinaZaglavlja, 1e-12);
    }
    CPodaciIspisaTabliceBamTeca b;
    // An old footer line, which the provider has to remove even when there are no bars.
    b.m_linijePodnozja.Add(L"staro");
    VratiTablicuBamTeca(OCArray<CStavkaSpiskaSipakaBamTeca>(), b);
    DokumentSeOtvaraZaPisanje();
    EXPECT_EQ(0, b.m_kolone.GetSize());
    EXPECT_EQ(0, b.m_linijePodnozja.GetSize());
    EXPECT_NEAR(0.6, b.m_dVisinaZaglavlja, 1e-12);
    EXPECT_NEAR(0.45, b.m_dVisinaReda2, 1e-12);
}

// The pointers are static and outlive the test, so they are set back to null at the end. The
// checks between are EXPECT, which carry on after a failure, so the reset is still reached.
TEST_F(TabliceTest, ProvidersThroughTheEntityStorePointers)
{
    CSpecifikator::fnVratiTablicuSpecifikatora = VratiTablicuSpecifikatora;
    CPodaciIspisaTabliceBamTeca::fnVratiTablicuBamTeca = VratiTablicuBamTeca;
    CArray<CPodaciPodoblikaPozicije> redovi;
    redovi.Add(Red(3, 0, 4, 2.5));
    CPodaciIspisaTablice t;
    CSpecifikator::fnVratiTablicuSpecifikatora(0, redovi, t);
    EXPECT_EQ("k0: 3\nk1: 4\nk5: 2.50\nk6: 10.00\n", Opis(t));
    OCArray<CStavkaSpiskaSipakaBamTeca> bam;
    bam.SetSize(1);
    bam[0].m_nBrojKomada = 1;
    CPodaciIspisaTabliceBamTeca b;
    CPodaciIspisaTabliceBamTeca::fnVratiTablicuBamTeca(bam, b);
    // All nine contents of the format give a column, although only the piece count was filled in.
    EXPECT_EQ(9, b.m_kolone.GetSize());
    CSpecifikator::fnVratiTablicuSpecifikatora = nullptr;
    CPodaciIspisaTabliceBamTeca::fnVratiTablicuBamTeca = nullptr;
    DokumentSeOtvaraZaPisanje();
}

TEST_F(TabliceTest, WithoutADocumentTheTablesStayEmpty)
{
    AcDbDatabase prazan;
    acdbHostApplicationServices()->setWorkingDatabase(&prazan);
    CArray<CPodaciPodoblikaPozicije> redovi;
    redovi.Add(Red(3, 0, 4, 2.5));
    CPodaciIspisaTablice t;
    // Two old columns, so that a size of 0 afterwards means the provider cleared them and did not
    // merely leave early.
    t.m_kolone.SetSize(2);
    VratiTablicuSpecifikatora(0, redovi, t);
    EXPECT_EQ(0, t.m_kolone.GetSize());
    // The working database must be put back before prazan goes out of scope, or the host would
    // keep a pointer to a destroyed object.
    acdbHostApplicationServices()->setWorkingDatabase(&m_db);
}

// The length is in millimetres and the weight is that of all pieces in the row together.
CStavkaSpiskaSipakaBamTeca Bam(int komada, int oblik, int duzina, double tezina)
{
    CStavkaSpiskaSipakaBamTeca s;
    s.m_nBrojKomada = komada;
    s.m_strPrecnik = L"12";
    s.m_strVrstaArmature = L"B500B";
    s.m_nOblik = oblik;
    s.m_nDuzina = duzina;
    s.m_dTezina = tezina;
    return s;
}

// Length 3000 prints as 3.00, and 8 pieces give 24.00 in total. Weight per piece is 21.31 / 8 =
// 2.66, and a row of 0 pieces prints 0.00 there. Shape 1 leaves the length and the weight per
// piece empty, and the unknown shape 7 leaves only its name empty. Net weight omits shapes 1 and
// 2, while gross adds them: 21.31 + 1.20 + 0.50 = 23.01.
TEST_F(TabliceTest, BamtecCellsByShapeAndWeightLines)
{
    OCArray<CStavkaSpiskaSipakaBamTeca> redovi;
    redovi.Add(Bam(8, 0, 3000, 21.31));
    redovi.Add(Bam(1, 1, 5000, 1.2));
    redovi.Add(Bam(1, 2, 800, 0.5));
    redovi.Add(Bam(0, 0, 1000, 0));
    redovi.Add(Bam(2, 7, 1000, 0));
    CPodaciIspisaTabliceBamTeca t;
    VratiTablicuBamTeca(redovi, t);
    DokumentSeOtvaraZaPisanje();
    EXPECT_EQ("k0: 1|2|3|4|5\n"
              "k1: 8|1|1|0|2\n"
              "k2: 12|12|12|12|12\n"
              "k3: B500B|B500B|B500B|B500B|B500B\n"
              "k4: prava sipka|traka|spiralna|prava sipka|\n"
              "k5: 3.00||0.80|1.00|1.00\n"
              "k6: 24.00|5.00|0.80|0.00|2.00\n"
              "k7: 2.66||0.50|0.00|0.00\n"
              "k8: 21.31|1.20|0.50|0.00|0.00\n",
              Opis(t));
    ASSERT_EQ(2, t.m_linijePodnozja.GetSize());
    EXPECT_EQ(CString(L"Neto tezina (bez traka i spirala za namotavanje): 21.31"), t.m_linijePodnozja[0]);
    EXPECT_EQ(CString(L"Bruto tezina (sa trakama i spiralama za namotavanje): 23.01"), t.m_linijePodnozja[1]);

    // The first weight column writes the totals; none, no lines.
    for (const auto& slucaj : std::vector<std::pair<std::vector<int>, const wchar_t*>>{
             {{0, 8, 7}, L"Neto tezina (bez traka i spirala za namotavanje): 21.31"},
             {{0, 1, 5, 6}, nullptr}})
    {
        const std::vector<int>& format = slucaj.first;
        const wchar_t* linija = slucaj.second;
        Settings(
            [&](CReportSettings& s) {
                Format(s.FormatTabele(eTablicaBamTeca), eTablicaBamTeca, format,
                       {{7, kKilogram}, {8, kKilogram}});
            });
        // The same t is reused, so the case without weight columns also shows that the two lines
        // of the pass before are removed.
        VratiTablicuBamTeca(redovi, t);
        EXPECT_EQ((int)format.size(), t.m_kolone.GetSize());
        if (linija)
        {
            ASSERT_EQ(2, t.m_linijePodnozja.GetSize());
            EXPECT_EQ(CString(linija), t.m_linijePodnozja[0]);
        }
        else
            EXPECT_EQ(0, t.m_linijePodnozja.GetSize());
    }
}
} // namespace
} // namespace TabliceSpecifikatoraTests
