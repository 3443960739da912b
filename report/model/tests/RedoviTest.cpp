/*
 * Checks the rows behind the report tables for bars, meshes and cutting plans: cell text,
 * sketches, equality, cloning and height. The builders at the top make rows whose numbers are easy
 * to trace, and Kolona makes the column handed to GetText; the result is compared with literal
 * text or with the position format of the current settings. Further tests cover the merging of
 * diameters and the scan of a chapter's leading bar rows. The height tests come last and need
 * more: a document scale, two table fonts and a graphics context, since a row is measured
 * differently on paper and in the drawing.
 */
#include "report/model/Redovi.h"
#include "report/model/tests/SadrzajKolone.h"
#include "testkit/DokumentFixture.h"
#include "testkit/MaliRecnik.h"
#include "gfx/CDC.h"
#include "gfx/Gdi.h"
#include "gfxcontext/GfxContext.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "settings/EntityDrawSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
// A marker of these tests alone: Kolona turns it into an empty CComplexUnit and does not pass it
// on as a unit index, as it does with the two values below.
constexpr int kBezJedinice = -1;
constexpr int kMetar = 0;
constexpr int kMilimetar = 2;

// A column of the type showing that content, in metres (or without a unit) with decimals.
CFormatKolone Kolona(ETipTabele tip, int sadrzaj, int jedinica = kMetar, int decimala = 2,
                     bool faktor = false)
{
    CFormatKolone k(tip);
    // A content number has meaning only together with the table type. Content 4, for example, is
    // the bar length in a bar schedule but the sheet count in a mesh schedule, so both must be
    // chosen as a pair.
    k.m_pSadrzaj->PostaviSadrzaj(sadrzaj);
    k.m_JedinicaMere.m_Jedinica =
        jedinica == kBezJedinice ? CComplexUnit() : CComplexUnit(CMeasurementUnit(jedinica, 0));
    // Counts and names are requested with -1 decimals below, measures with 0 or more. The same
    // 0.25 m prints as 250.0 in millimetres with one decimal.
    k.m_nBrojDecimala = decimala;
    // Decides whether a count keeps its element factor apart: 3 elements of 2 pieces print as "3 x
    // 2" with it and as "6" without it.
    k.m_bFaktorOplate = faktor;
    return k;
}

// Builds the expected position text from the format held in the drawing settings, so the tests do
// not depend on which format is set. The middle argument takes the sub-number of a mesh; bars have
// none here and pass -1.
CString FormatSipke(int broj, const CString& oznaka)
{
    return gEntDrawSett.getR().m_Sipka.m_TekstKote.m_FormatPozicije.Formatiraj(broj, -1, oznaka);
}

// Lets a test write an OCArray as a braced list, keeping the order, so index 0 is parameter A of a
// shape.
OCArray<double> Niz(std::vector<double> v)
{
    OCArray<double> a;
    for (double x : v)
        a.Add(x);
    return a;
}

// A constant bar: 2 pieces of 3 elements, 12 m in all, corrected by 0.1 m a bar.
CRedSpecifikacijeSipke KonstantnaSipka()
{
    CRedSpecifikacijeSipke r;
    r.m_nPosition = 7;
    r.m_strPositionMark = L"A";
    r.m_strDiameter = L"%%c12";
    r.m_strSteelGrade = L"B500";
    r.m_strTypicalName = L"U";
    r.m_strNote = L"n";
    r.m_barLength = SZakonPromene(2.0);
    // The total is stored, not derived by the row, so it has to agree with the other fields: 2
    // pieces x 3 elements x 2 m = 12 m. A change to one of them here must be carried into this
    // value and the expected texts.
    r.m_dTotalLength = 12;
    r.m_pieces = SBrojKomada(2);
    r.m_nElementCount = 3;
    // The correction counts once for each of the 6 bars: the single length becomes 2 + 0.1 = 2.10
    // m and the total 12 + 6 x 0.1 = 12.60 m.
    r.m_dLengthCorrection = 0.1;
    r.m_dUnitWeight = 0.888;
    return r;
}

// From 2 m to 3 m over 2 x 5 pieces of 3 elements, 75 m in all: a mean of 2.5 m.
CRedSpecifikacijeSipke PromenljivaSipka()
{
    CRedSpecifikacijeSipke r = KonstantnaSipka();
    r.m_barLength = SZakonPromene(2.0, 3.0, 0.25);
    // The kind of law decides how the length is printed. With this one the cell shows a starred
    // mean taken from the total and the bar count, where a constant law prints its own value
    // without a star.
    r.m_barLength.m_nTip = SZakonPromene::etOdDo;
    // With this form the count is a product of two numbers, and the last one stays apart in print:
    // "6 x 5" for 3 x 2 and 5, or "3 x 2 x 5" when the column shows the factor.
    r.m_pieces.m_iOblik = 1;
    r.m_pieces.m_iBroj = 5;
    r.m_pieces.m_iFaktor = 2;
    r.m_dTotalLength = 75;
    r.m_dLengthCorrection = 0.05;
    r.m_dUnitWeight = 1;
    return r;
}

// A bar known by its total alone. The count and the length are both -1, so the cells for a single
// bar and for the count stay empty, while the totals still print: 12 m, and 12 x 0.5 = 6.00 for
// the weight. No position is set either, which leaves the position cell empty and lets the picture
// column show a caption.
CRedSpecifikacijeSipke KonstruktivnaSipka()
{
    CRedSpecifikacijeSipke r;
    r.m_strDiameter = L"%%c8";
    r.m_pieces = SBrojKomada(-1);
    r.m_barLength = SZakonPromene(-1.0);
    r.m_nElementCount = 2;
    r.m_dTotalLength = 12;
    r.m_dUnitWeight = 0.5;
    return r;
}

// Takes the row by value, so the base row stays untouched and can serve several variants. Callers
// must name T, because it cannot be deduced from a lambda passed where a std::function is
// expected.
template <class T> T Izmenjen(T r, const std::function<void(T&)>& izmena)
{
    izmena(r);
    return r;
}

// Each change of a copy must (or must not) make it unequal; the unchanged copy is equal.
template <class T>
void ProveriJednakost(const T& osnova, const std::vector<std::pair<std::function<void(T&)>, bool>>& izmene)
{
    // The copy is checked first: if even an unchanged copy differed, the changes expected to make
    // a row unequal would pass for the wrong reason.
    const T kopija = osnova;
    EXPECT_TRUE(osnova.IsEqual(kopija));
    for (size_t i = 0; i < izmene.size(); ++i)
    {
        // A fresh copy for every change keeps the changes from adding up, so a failure points at a
        // single field.
        T r = osnova;
        izmene[i].first(r);
        EXPECT_EQ(osnova.IsEqual(r), !izmene[i].second) << typeid(T).name() << " change " << i;
        // Equality is asked from both sides, since IsEqual is called on one row with the other as
        // argument and could give different answers when swapped.
        EXPECT_EQ(r.IsEqual(osnova), !izmene[i].second) << typeid(T).name() << " change " << i;
    }
}

} // namespace

TEST(RedoviTest, BarScheduleCells)
{
    // Supplies the translation expected in the picture column of a constructive bar, so that cell
    // proves the caption goes through the dictionary and is not printed in its source language.
    CMaliRecnik recnik({{L"Konstruktivna armatura", L"Assembly bars"}}, gPySubLang);
    ASSERT_TRUE(recnik.Spreman());
    // Weights follow from the length and the unit weight. With the correction: 2.1 x 0.888 = 1.86
    // a bar and 12.6 x 0.888 = 11.19 in all. Without it: 2 x 0.888 = 1.78 and 12 x 0.888 = 10.66.
    // Contents 4, 6, 11 and 12 include the correction; 14, 15, 16 and 17 leave it out.
    const CRedSpecifikacijeSipke konstantna = KonstantnaSipka();
    // The correction is larger than the bar: 2 - 3 = -1 m. The length and the weight of one bar
    // are expected to stop at 0.00 and not go negative.
    const CRedSpecifikacijeSipke negativna =
        Izmenjen<CRedSpecifikacijeSipke>(konstantna, [](auto& r) { r.m_dLengthCorrection = -3; });
    const CRedSpecifikacijeSipke neoznacena =
        Izmenjen<CRedSpecifikacijeSipke>(konstantna,
                                         [](auto& r)
                                         {
                                             r.m_bMarked = 0;
                                             r.m_strPositionMark.Empty();
                                         });
    const CRedSpecifikacijeSipke oznacena =
        Izmenjen<CRedSpecifikacijeSipke>(konstantna, [](auto& r) { r.m_bMarked = 1; });
    const CRedSpecifikacijeSipke promenljiva = PromenljivaSipka();
    const CRedSpecifikacijeSipke promenljivaNegativna =
        Izmenjen<CRedSpecifikacijeSipke>(promenljiva, [](auto& r) { r.m_dLengthCorrection = -3; });
    const CRedSpecifikacijeSipke konstruktivna = KonstruktivnaSipka();
    // Position -1 means no number, so the cell is empty even though the position mark "A" is still
    // set.
    const CRedSpecifikacijeSipke bezPozicije =
        Izmenjen<CRedSpecifikacijeSipke>(konstantna, [](auto& r) { r.m_nPosition = -1; });
    const CRedSpecifikacijeSipke oblik7 =
        Izmenjen<CRedSpecifikacijeSipke>(konstantna,
                                         [](auto& r)
                                         {
                                             // Only parameters A and B exist for this row. Content
                                             // 20 reads B, 0.25 m, and contents 21 and 24 ask for
                                             // C and F beyond the end of the array, which must
                                             // give empty text.
                                             r.m_nShapeCode = 7;
                                             r.m_shapeParams = Niz({0.1, 0.25});
                                         });
    const CRedSpecifikacijeSipke oblik77 =
        Izmenjen<CRedSpecifikacijeSipke>(konstantna,
                                         [](auto& r)
                                         {
                                             // For this shape the third parameter is a count, not
                                             // a length: it prints as "4" even in a column of
                                             // millimetres with one decimal, while B and F beside
                                             // it are converted to 250.0 and 500.
                                             r.m_nShapeCode = 77;
                                             r.m_shapeParams = Niz({0.1, 0.25, 4, 0, 0, 0.5});
                                         });
    // Code 0 is a real shape and prints with two digits as "00"; only a negative code means that
    // there is no shape.
    const CRedSpecifikacijeSipke oblik0 =
        Izmenjen<CRedSpecifikacijeSipke>(oblik7, [](auto& r) { r.m_nShapeCode = 0; });
    // The parameters are kept from the row above, so the empty parameter cells expected here
    // follow from the missing shape code and not from an empty array.
    const CRedSpecifikacijeSipke bezOblika =
        Izmenjen<CRedSpecifikacijeSipke>(oblik7, [](auto& r) { r.m_nShapeCode = -1; });
    // The reader's total row: unit weight 1, the weights as lengths, the corrected sum by the
    // correction.
    const CRedSpecifikacijeSipke zbir = Izmenjen<CRedSpecifikacijeSipke>(CRedSpecifikacijeSipke(),
                                                                         [](auto& r)
                                                                         {
                                                                             // With one piece the correction is counted once:
                                                                             // content 12 gives (100 + 5 x 1) x 1 = 105.00, and
                                                                             // content 17, which leaves the correction out, gives
                                                                             // 100.00.
                                                                             r.m_dUnitWeight = 1;
                                                                             r.m_dTotalLength = 100;
                                                                             r.m_dLengthCorrection = 5;
                                                                             r.m_pieces = SBrojKomada(1);
                                                                         });

    // One case is a row, the column to show it in and the expected text. The rows are held by
    // pointer, so they must be declared before the table and outlive the loop over it.
    struct
    {
        const CRedSpecifikacijeSipke* red;
        int sadrzaj;
        int jedinica;
        int decimala;
        bool faktor;
        // A null text stands for the position format: the expected value is then built from the
        // row's own number and mark, not written out. An empty string is different and means that
        // the cell must be empty.
        const wchar_t* tekst;
    } slucajevi[] = {
        {&konstantna, 0, kBezJedinice, -1, false, nullptr},
        {&neoznacena, 0, kBezJedinice, -1, false, nullptr},
        {&bezPozicije, 0, kBezJedinice, -1, false, L""},
        {&konstruktivna, 0, kBezJedinice, -1, false, L""},
        {&konstantna, 1, kBezJedinice, -1, false, L""},
        {&konstruktivna, 1, kBezJedinice, -1, false, L"Assembly bars"},
        {&konstantna, 2, kBezJedinice, -1, false, L"%%c12"},
        // A constant law prints itself with the correction; 12 m over 6 bars is 2 m.
        {&konstantna, 4, kMetar, 2, false, L"2.10"},
        {&konstantna, 4, kMilimetar, 0, false, L"2100"},
        {&negativna, 4, kMetar, 2, false, L"0.00"},
        {&konstantna, 14, kMetar, 2, false, L"2.00"},
        {&konstantna, 6, kMetar, 2, false, L"12.60"},
        {&konstantna, 15, kMetar, 2, false, L"12.00"},
        {&konstantna, 10, kBezJedinice, 3, false, L"0.888"},
        {&konstantna, 11, kBezJedinice, 2, false, L"1.86"},
        {&negativna, 11, kBezJedinice, 2, false, L"0.00"},
        {&konstantna, 12, kBezJedinice, 2, false, L"11.19"},
        {&konstantna, 16, kBezJedinice, 2, false, L"1.78"},
        {&konstantna, 17, kBezJedinice, 2, false, L"10.66"},
        // Any other law prints its mean, starred: 75 m over 30 bars.
        {&promenljiva, 4, kMetar, 2, false, L"*2.55"},
        {&promenljivaNegativna, 4, kMetar, 2, false, L"*0.00"},
        {&promenljiva, 14, kMetar, 2, false, L"*2.50"},
        {&promenljiva, 11, kBezJedinice, 2, false, L"*2.55"},
        {&promenljiva, 16, kBezJedinice, 2, false, L"*2.50"},
        {&promenljiva, 6, kMetar, 2, false, L"76.50"},
        {&konstantna, 5, kBezJedinice, -1, true, L"3 x 2"},
        {&konstantna, 5, kBezJedinice, -1, false, L"6"},
        {&promenljiva, 5, kBezJedinice, -1, true, L"3 x 2 x 5"},
        {&promenljiva, 5, kBezJedinice, -1, false, L"6 x 5"},
        {&zbir, 5, kBezJedinice, -1, true, L"1"},
        {&konstantna, 7, kBezJedinice, -1, false, L"B500"},
        {&konstantna, 8, kBezJedinice, -1, false, L"U"},
        {&konstantna, 9, kBezJedinice, -1, false, L"n"},
        {&konstantna, 13, kMetar, 2, false, L""},
        {&konstantna, 25, kMetar, 2, false, L""},
        {&konstantna, -1, kMetar, 2, false, L""},
        // Constructive reinforcement: no bar length, no count, its total from the length.
        {&konstruktivna, 4, kMetar, 2, false, L""},
        {&konstruktivna, 11, kBezJedinice, 2, false, L""},
        {&konstruktivna, 14, kMetar, 2, false, L""},
        {&konstruktivna, 16, kBezJedinice, 2, false, L""},
        {&konstruktivna, 5, kBezJedinice, -1, true, L""},
        {&konstruktivna, 5, kBezJedinice, -1, false, L""},
        {&konstruktivna, 6, kMetar, 2, false, L"12.00"},
        {&konstruktivna, 12, kBezJedinice, 2, false, L"6.00"},
        {&zbir, 12, kBezJedinice, 2, false, L"105.00"},
        {&zbir, 17, kBezJedinice, 2, false, L"100.00"},
        // Shape codes and parameters A to F.
        {&oblik7, 18, kBezJedinice, -1, false, L"07"},
        {&oblik0, 18, kBezJedinice, -1, false, L"00"},
        {&bezOblika, 18, kBezJedinice, -1, false, L""},
        {&bezOblika, 19, kMetar, 2, false, L""},
        {&bezOblika, 24, kMetar, 2, false, L""},
        {&oblik7, 19, kMetar, 2, false, L"0.10"},
        {&oblik7, 20, kMilimetar, 1, false, L"250.0"},
        {&oblik7, 21, kMetar, 2, false, L""},
        {&oblik7, 24, kMetar, 2, false, L""},
        {&oblik77, 21, kMilimetar, 1, false, L"4"},
        {&oblik77, 20, kMilimetar, 1, false, L"250.0"},
        {&oblik77, 24, kMilimetar, 0, false, L"500"},
        {&oblik7, 21, kMilimetar, 1, false, L""},
    };
    int n = 0;
    for (const auto& s : slucajevi)
    {
        ++n;
        const CFormatKolone k = Kolona(eSpecifikacijaSipke, s.sadrzaj, s.jedinica, s.decimala, s.faktor);
        const CString ocekivano = s.tekst ? CString(s.tekst)
                                          : FormatSipke(s.red->m_nPosition, s.red->m_strPositionMark) +
                                                (s.red->m_bMarked ? L"*" : L"");
        // Bar rows take all they need from the column; the second argument is the cell address
        // that only the SNIP rows below are given.
        EXPECT_EQ(s.red->GetText(k, nullptr), ocekivano) << "case " << n << ", content " << s.sadrzaj;
    }
    // Guards the cases with a null text: with an empty format they would compare empty with empty
    // and prove nothing.
    EXPECT_FALSE(FormatSipke(7, L"A").IsEmpty());

    // The filter column shows the diameter of a grade it holds only.
    CFormatKolone filtar = Kolona(eSpecifikacijaSipke, 3, kBezJedinice, -1);
    // The names in the filter are compared with the steel grade of the row, here B500, while the
    // text that is printed is the diameter.
    filtar.m_Filtar.m_Imena.Add(CString(L"B500"));
    EXPECT_EQ(konstantna.GetText(filtar, nullptr), L"%%c12");
    CRedSpecifikacijeSipke drugaVrsta = konstantna;
    drugaVrsta.m_strSteelGrade = L"S240";
    EXPECT_EQ(drugaVrsta.GetText(filtar, nullptr), L"");
    // A filter without names lets no grade through; it does not mean that every grade is shown.
    filtar.m_Filtar.m_Imena.RemoveAll();
    EXPECT_EQ(konstantna.GetText(filtar, nullptr), L"");
}

TEST(RedoviTest, BarRecapitulationCells)
{
    // The same row data is run through the three kinds, so the kind may change the table type but
    // not the text of any content.
    for (int vrsta : {0, 1, 2})
    {
        CRedRekapitulacijeSipke r(vrsta);
        r.m_strDiameter = L"%%c12";
        // The figures agree with each other: 110 x 0.888 = 97.68 installed, 10 bars of 12 m give
        // 120 m and 106.56, and a waste of 3 m is 3 x 0.888 = 2.664, or 3 / 120 = 0.025 of the
        // whole. The waste fraction is printed as a percentage, 2.50.
        r.m_dInstalledLength = 110;
        r.m_dUnitWeight = 0.888;
        r.m_dInstalledWeight = 97.68;
        r.m_dStockLength = 12;
        r.m_nWholeBars = 10;
        r.m_dWholeWeight = 106.56;
        r.m_dWholeLength = 120;
        r.m_dWasteWeight = 2.664;
        r.m_dWasteLength = 3;
        r.m_dWasteFraction = 0.025;
        r.m_nThreads = 4;
        const ETipTabele tip = ETipTabele(r.GetTableType());
        EXPECT_EQ(tip, vrsta == 0   ? eRekapitulacijaSipke
                       : vrsta == 1 ? eRekapitulacijaSipke2
                                    : eRekapitulacijaSipkePoOpl);
        // The index is the content number. Contents 12 to 14 are the coupler counts, still 0 here,
        // and a count of 0 prints as empty text rather than "0".
        const wchar_t* ocekivano[] = {L"%%c12", L"110.00", L"0.89",   L"97.68", L"",     L"12.00",
                                      L"10",    L"106.56", L"120.00", L"2.66",  L"3.00", L"2.50",
                                      L"",      L"",       L"",       L"4"};
        for (int s = 0; s < 16; ++s)
            EXPECT_EQ(r.GetText(Kolona(tip, s), nullptr), ocekivano[s]) << vrsta << " content " << s;
        EXPECT_EQ(r.GetText(Kolona(tip, 16), nullptr), L"");

        // Couplers print their counts; no stock length (within the tolerance): no cutting data.
        r.m_nCouplers = 1;
        r.m_nCouplersSmaller = 2;
        r.m_nCouplersLarger = 3;
        // Far too small to be a real stock length, yet not exactly 0, so a plain comparison with 0
        // would not catch it. Contents 5 to 11 must go empty though their fields keep the values
        // set above; the installed length and weight do not depend on stock and still print.
        r.m_dStockLength = 1e-9;
        for (int s = 5; s <= 11; ++s)
            EXPECT_EQ(r.GetText(Kolona(tip, s), nullptr), L"") << vrsta << " content " << s;
        EXPECT_EQ(r.GetText(Kolona(tip, 1), nullptr), L"110.00");
        EXPECT_EQ(r.GetText(Kolona(tip, 3), nullptr), L"97.68");
        EXPECT_EQ(r.GetText(Kolona(tip, 12), nullptr), L"1");
        EXPECT_EQ(r.GetText(Kolona(tip, 13), nullptr), L"2");
        EXPECT_EQ(r.GetText(Kolona(tip, 14), nullptr), L"3");
    }
}

TEST(RedoviTest, SnipCells)
{
    CRedRekapitulacijeSipkeSNIP r;
    r.m_strElement = L"Z1";
    r.m_reinforcement.m_strSteelClass = L"A400";
    r.m_reinforcement.m_diameters.Add(CString(L"%%c10"));
    r.m_reinforcement.m_diameters.Add(CString(L"%%c12"));
    // One mass for each diameter, in the same order. The first is 0 and prints as a dash, the
    // second as 12.50, which shows that a missing mass is told apart from a cell outside the
    // table.
    r.m_reinforcement.m_masses = Niz({0, 12.5});
    r.m_reinforcement.m_dTotal = 12.5;
    r.m_concrete.m_strConcrete = L"B25";
    r.m_concrete.m_dVolume = 3.25;
    struct
    {
        int sadrzaj;
        // A SNIP column covers several printed cells, so the content alone is not enough. The
        // address gives the reinforcement part (0 class, 1 diameter, 2 mass, 3 total), the index
        // of the diameter and the concrete part (0 grade, 1 volume); -1 marks what does not apply.
        SSnipCell celija;
        // When false, GetText gets a null pointer instead of an address. The element name still
        // prints, while the reinforcement and concrete contents have nothing to choose by and stay
        // empty.
        bool saCelijom;
        const wchar_t* tekst;
    } slucajevi[] = {
        {0, {}, false, L"Z1"},
        {1, {0, -1, -1}, true, L"A400"},
        {1, {1, 1, -1}, true, L"%%c12"},
        {1, {1, 0, -1}, true, L"%%c10"},
        {1, {2, 0, -1}, true, L"-"},
        {1, {2, 1, -1}, true, L"12.50"},
        {1, {3, -1, -1}, true, L"12.50"},
        // Outside the diameters, an unknown part or no cell: empty.
        {1, {1, 2, -1}, true, L""},
        {1, {2, 2, -1}, true, L""},
        {1, {2, -1, -1}, true, L""},
        {1, {4, 0, -1}, true, L""},
        {1, {}, false, L""},
        {2, {-1, -1, 0}, true, L"B25"},
        {2, {-1, -1, 1}, true, L"3.25"},
        {2, {-1, -1, 2}, true, L""},
        {2, {}, false, L""},
        {3, {0, 0, 0}, true, L""},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(r.GetText(Kolona(eRekapitulacijaSipkeSNIP, s.sadrzaj), s.saCelijom ? &s.celija : nullptr),
                  s.tekst)
            << s.sadrzaj << " " << s.celija.nReinforcementPart << " " << s.celija.nDiameterIndex << " "
            << s.celija.nConcretePart;
    // A total of 0 is shown as a dash, just like a single mass of 0.
    r.m_reinforcement.m_dTotal = 0;
    const SSnipCell zbir{3, -1, -1};
    EXPECT_EQ(r.GetText(Kolona(eRekapitulacijaSipkeSNIP, 1), &zbir), L"-");
}

TEST(RedoviTest, MeshScheduleCells)
{
    CRedSpecifikacijeMreze r;
    r.m_nPosition = 3;
    r.m_nSubNumber = 2;
    r.m_strPositionMark = L"g";
    r.m_strMeshMark = L"Q188";
    r.m_dWidth = 2.15;
    r.m_dLength = 6;
    r.m_nCount = 2;
    r.m_nElementCount = 3;
    r.m_dUnitWeight = 2.96;
    // The weight of one sheet: 2.15 x 6 x 2.96 = 38.18. It is stored in the row and printed as it
    // stands, not multiplied by the 6 sheets.
    r.m_dRectWeight = 38.18;
    r.m_dNetWeight = 36.5;
    r.m_strNote = L"n";
    const CString pozicija = gEntDrawSett.getR().m_Mreza.m_TekstKote.m_FormatPozicije.Formatiraj(3, 2, L"g");
    EXPECT_FALSE(pozicija.IsEmpty());
    // Contents 8, 10 and 11 give no text. For 10 that is because the cell holds the sketch, which
    // is asked for separately below.
    const CString ocekivano[] = {pozicija, L"Q188", L"2.15", L"6.00",  L"6", L"2.96",
                                 L"38.18", L"n",    L"",     L"36.50", L"",  L""};
    for (int s = 0; s < 12; ++s)
        EXPECT_EQ(r.GetText(Kolona(eSpecifikacijaMreze, s), nullptr), ocekivano[s]) << s;
    EXPECT_EQ(r.GetText(Kolona(eSpecifikacijaMreze, 4, kBezJedinice, -1, true), nullptr), L"3 x 2");
    // A factor of 1 is left out: the cell shows "2" and not "1 x 2", even in a column that asks
    // for the factor.
    r.m_nElementCount = 1;
    EXPECT_EQ(r.GetText(Kolona(eSpecifikacijaMreze, 4, kBezJedinice, -1, true), nullptr), L"2");
    // With layer 1 the position cell goes empty though the number, sub-number and mark are all
    // still set.
    r.m_nLayer = 1;
    EXPECT_EQ(r.GetText(Kolona(eSpecifikacijaMreze, 0), nullptr), L"");

    // The pointer leads to the row's own sketch, not to a copy, so it may be used only while the
    // row exists. Other columns get null.
    EXPECT_EQ(r.GetBarSketch(Kolona(eSpecifikacijaMreze, 10)), &r.m_sketch);
    EXPECT_EQ(r.GetBarSketch(Kolona(eSpecifikacijaMreze, 1)), nullptr);
    EXPECT_EQ(r.GetMeshSketch(Kolona(eSpecifikacijaMreze, 10)), nullptr);
    EXPECT_EQ(r.GetTableType(), eSpecifikacijaMreze);
    EXPECT_EQ(CRedSpecifikacijeMreze(1).GetTableType(), eSpecifikacijaMreze2);
}

TEST(RedoviTest, MeshRecapitulationCells)
{
    CRedRekapitulacijeMreze obicna;
    CRedRekapitulacijeMrezePoOpl poOplatama;
    EXPECT_EQ(obicna.GetTableType(), eRekapitulacijaMreze);
    EXPECT_EQ(poOplatama.GetTableType(), eRekapitulacijaMrezePoOpl);
    // The cast makes both list entries the same pointer type, which a braced list in a range-based
    // for needs. It also runs both kinds through the base class, as the table type must come from
    // the object itself.
    for (CRedRekapitulacijeMreze* r : {&obicna, static_cast<CRedRekapitulacijeMreze*>(&poOplatama)})
    {
        const ETipTabele tip = ETipTabele(r->GetTableType());
        r->m_strMeshMark = L"R335";
        r->m_dWidth = 2.15;
        r->m_dLength = 6;
        r->m_nCount = 4;
        r->m_dUnitWeight = 3.2;
        // Contents 7 and 8 are derived from the weights: the waste is 10 - 8 = 2.00, and its share
        // of the whole is 2 / 10, printed as 20.00.
        r->m_dWholeWeight = 10;
        r->m_dNetWeight = 8;
        r->m_dRectWeight = 9;
        const wchar_t* ocekivano[] = {L"R335", L"2.15", L"6.00",  L"4", L"3.20", L"10.00",
                                      L"8.00", L"2.00", L"20.00", L"",  L"9.00", L""};
        for (int s = 0; s < 12; ++s)
            EXPECT_EQ(r->GetText(Kolona(tip, s), nullptr), ocekivano[s]) << tip << " content " << s;
        // A total row of no weight has no percentage.
        r->m_dWholeWeight = 0;
        // The net weight is cleared as well, so the waste is 0 - 0 and prints as 0.00; only the
        // share, which would divide by the whole weight, is left empty.
        r->m_dNetWeight = 0;
        EXPECT_EQ(r->GetText(Kolona(tip, 8), nullptr), L"") << tip;
        EXPECT_EQ(r->GetText(Kolona(tip, 7), nullptr), L"0.00") << tip;
    }
}

TEST(RedoviTest, CuttingPlanCellsAndBorders)
{
    CRedPlanaSecenja r;
    r.m_nFormworkNumber = 2;
    r.m_strFormwork = L"Ploca";
    r.m_strFormworkMark = L"P1";
    r.m_nPosition = 12;
    r.m_strPosition = L"12";
    r.m_strNote = L"n";
    r.m_nPieces = 5;
    r.m_dLength = 3.4;
    // The first three contents have no text of their own. Content 6 joins the position and the
    // piece number, which is counted from 1 in print: index 0 gives "12.1".
    const wchar_t* ocekivano[] = {L"",     L"",  L"",  L"2",    L"Ploca", L"P1",
                                  L"12.1", L"n", L"5", L"3.40", L"",      L""};
    for (int s = 0; s < 12; ++s)
        EXPECT_EQ(r.GetText(Kolona(eSpecPlanaSecenja, s), nullptr), ocekivano[s]) << s;
    r.m_nPieceIndex = 2;
    EXPECT_EQ(r.GetText(Kolona(eSpecPlanaSecenja, 6), nullptr), L"12.3");
    // A negative index means that the pieces are not numbered, so the position stands alone
    // without a dot.
    r.m_nPieceIndex = -1;
    EXPECT_EQ(r.GetText(Kolona(eSpecPlanaSecenja, 6), nullptr), L"12");
    // The number decides whether a position exists: at 0 the cell is empty although m_strPosition
    // still holds "12".
    r.m_nPosition = 0;
    EXPECT_EQ(r.GetText(Kolona(eSpecPlanaSecenja, 6), nullptr), L"");

    // The border of contents 0 to 2 depends on whether the row starts a pattern, so rows that
    // continue it look like one merged cell. Contents from 3 up, and -1, keep their border in both
    // cases.
    for (int pocetak : {1, 0})
    {
        r.m_bPatternStart = pocetak;
        for (int s = -1; s <= 4; ++s)
            EXPECT_EQ(r.DrawsCellBorder(s), s >= 0 && s <= 2 ? pocetak : 1) << pocetak << " " << s;
    }
    // A row of another kind draws the border of content 0 too; the exception belongs to the
    // cutting plan.
    EXPECT_EQ(CRedRekapitulacijeSipke().DrawsCellBorder(0), 1);
}

TEST(RedoviTest, KindsTypesAndSketches)
{
    CRedSpecifikacijeSipke s;
    EXPECT_EQ(s.GetTableType(), eSpecifikacijaSipke);
    EXPECT_EQ(CRedSpecifikacijeSipke(1).GetTableType(), eSpecifikacijaSipke2);
    EXPECT_EQ(CRedRekapitulacijeSipkeSNIP().GetTableType(), eRekapitulacijaSipkeSNIP);
    EXPECT_EQ(CRedPlanaSecenja().GetTableType(), eSpecPlanaSecenja);
    // A numbered position draws its sketch in the picture column; constructive bars have none.
    EXPECT_EQ(s.GetBarSketch(Kolona(eSpecifikacijaSipke, 1)), nullptr);
    s.m_nPosition = 1;
    EXPECT_EQ(s.GetBarSketch(Kolona(eSpecifikacijaSipke, 1)), &s.m_sketch);
    EXPECT_EQ(s.GetBarSketch(Kolona(eSpecifikacijaSipke, 2)), nullptr);
    EXPECT_EQ(CRedPlanaSecenja().GetBarSketch(Kolona(eSpecPlanaSecenja, 1)), nullptr);

    // A clone is an equal row of its own.
    CRedSpecifikacijeSipke original = KonstantnaSipka();
    original.m_shapeParams = Niz({1, 2});
    // Clone hands over a new object that the caller must delete, hence the unique_ptr.
    std::unique_ptr<ARed> klon(original.Clone());
    EXPECT_TRUE(klon->IsEqual(original));
    // Changing the original after cloning shows that the parameter array was copied in depth: a
    // shared array would keep the two rows equal.
    original.m_shapeParams[0] = 5;
    EXPECT_FALSE(klon->IsEqual(original));
    // The derived class must clone itself as its own kind. A clone made by the base class would
    // report the plain mesh recapitulation.
    std::unique_ptr<ARed> poOpl(CRedRekapitulacijeMrezePoOpl().Clone());
    EXPECT_EQ(poOpl->GetTableType(), eRekapitulacijaMrezePoOpl);
}

TEST(RedoviTest, Equality)
{
    using S = CRedSpecifikacijeSipke;
    S sipka = KonstantnaSipka();
    sipka.m_nShapeCode = 11;
    sipka.m_shapeParams = Niz({1, 2});
    sipka.m_extraParams = Niz({3});
    // A row differs when anything that its figures depend on differs. Text is compared with case,
    // numbers exactly, so 1e-12 m is enough, and arrays also by length, so an added 0.0 counts.
    // The note and the sketch do not take part, hence the two false entries at the end.
    ProveriJednakost<S>(sipka, {{[](S& r) { r.m_nPosition++; }, true},
                                {[](S& r) { r.m_strPositionMark = L"a"; }, true},
                                {[](S& r) { r.m_strDiameter = L"%%c14"; }, true},
                                {[](S& r) { r.m_strSteelGrade = L"b500"; }, true},
                                {[](S& r) { r.m_barLength = SZakonPromene(2.5); }, true},
                                {[](S& r) { r.m_dTotalLength += 1e-12; }, true},
                                {[](S& r) { r.m_pieces = SBrojKomada(3); }, true},
                                {[](S& r) { r.m_nElementCount = 4; }, true},
                                {[](S& r) { r.m_dUnitWeight = 1; }, true},
                                {[](S& r) { r.m_strTypicalName = L"V"; }, true},
                                {[](S& r) { r.m_bSecondSchedule = 1; }, true},
                                {[](S& r) { r.m_bMarked = 1; }, true},
                                {[](S& r) { r.m_dLengthCorrection = 0; }, true},
                                {[](S& r) { r.m_nShapeCode = 12; }, true},
                                {[](S& r) { r.m_shapeParams[1] = 3; }, true},
                                {[](S& r) { r.m_shapeParams.Add(0.0); }, true},
                                {[](S& r) { r.m_extraParams.RemoveAll(); }, true},
                                {[](S& r) { r.m_extraParams.Add(0.0); }, true},
                                {[](S& r) { r.m_strNote = L"other"; }, false},
                                {[](S& r) { r.m_sketch.SetSampleShape(); }, false}});

    using R = CRedRekapitulacijeSipke;
    R rek;
    rek.m_strDiameter = L"%%c12";
    ProveriJednakost<R>(rek, {{[](R& r) { r.m_strDiameter = L"%%C12"; }, true},
                              {[](R& r) { r.m_dInstalledLength = 1; }, true},
                              {[](R& r) { r.m_dUnitWeight = 1; }, true},
                              {[](R& r) { r.m_dInstalledWeight = 1; }, true},
                              {[](R& r) { r.m_dStockLength = 1; }, true},
                              {[](R& r) { r.m_nWholeBars = 1; }, true},
                              {[](R& r) { r.m_dWholeWeight = 1; }, true},
                              {[](R& r) { r.m_dWholeLength = 1; }, true},
                              {[](R& r) { r.m_dWasteWeight = 1; }, true},
                              {[](R& r) { r.m_dWasteLength = 1; }, true},
                              {[](R& r) { r.m_dWasteFraction = 1; }, true},
                              {[](R& r) { r.m_nThreads = 1; }, true},
                              {[](R& r) { r.m_nCouplers = 1; }, true},
                              {[](R& r) { r.m_nCouplersSmaller = 1; }, true},
                              {[](R& r) { r.m_nCouplersLarger = 1; }, true},
                              {[](R& r) { r.m_nKind = 1; }, true}});

    using N = CRedRekapitulacijeSipkeSNIP;
    N snip;
    snip.m_strElement = L"Z1";
    snip.m_reinforcement.m_diameters.Add(CString(L"%%c10"));
    snip.m_reinforcement.m_masses = Niz({1});
    snip.m_reinforcement.m_unitWeights = Niz({0.617});
    // Masses and diameters take part in the comparison, in values and in number; the unit weights
    // do not, even when the whole array is removed.
    ProveriJednakost<N>(snip, {{[](N& r) { r.m_strElement = L"Z2"; }, true},
                               {[](N& r) { r.m_concrete.m_strConcrete = L"B30"; }, true},
                               {[](N& r) { r.m_concrete.m_dVolume = 1; }, true},
                               {[](N& r) { r.m_reinforcement.m_strSteelClass = L"A500"; }, true},
                               {[](N& r) { r.m_reinforcement.m_dTotal = 1; }, true},
                               {[](N& r) { r.m_reinforcement.m_masses[0] = 2; }, true},
                               {[](N& r) { r.m_reinforcement.m_masses.Add(0.0); }, true},
                               {[](N& r) { r.m_reinforcement.m_diameters[0] = L"%%c12"; }, true},
                               {[](N& r) { r.m_reinforcement.m_unitWeights[0] = 1; }, false},
                               {[](N& r) { r.m_reinforcement.m_unitWeights.RemoveAll(); }, false}});

    using M = CRedSpecifikacijeMreze;
    // The layer is left out along with the note and the sketch, so two rows that differ only in
    // layer are equal although one of them prints no position.
    ProveriJednakost<M>(M(), {{[](M& r) { r.m_nPosition = 1; }, true},
                              {[](M& r) { r.m_nSubNumber = 1; }, true},
                              {[](M& r) { r.m_strPositionMark = L"a"; }, true},
                              {[](M& r) { r.m_strMeshMark = L"Q"; }, true},
                              {[](M& r) { r.m_dWidth = 1; }, true},
                              {[](M& r) { r.m_dLength = 1; }, true},
                              {[](M& r) { r.m_nCount = 1; }, true},
                              {[](M& r) { r.m_nElementCount = 2; }, true},
                              {[](M& r) { r.m_dUnitWeight = 1; }, true},
                              {[](M& r) { r.m_dRectWeight = 1; }, true},
                              {[](M& r) { r.m_dNetWeight = 1; }, true},
                              {[](M& r) { r.m_bSecondSchedule = 1; }, true},
                              {[](M& r) { r.m_nLayer = 1; }, false},
                              {[](M& r) { r.m_strNote = L"n"; }, false},
                              {[](M& r) { r.m_sketch.SetSampleShape(); }, false}});

    using Q = CRedRekapitulacijeMreze;
    // Named and not written in the call, as the list is used again for the derived kind. The sort
    // key is the one field listed here that does not affect equality.
    const std::vector<std::pair<std::function<void(Q&)>, bool>> izmeneMreze = {
        {[](Q& r) { r.m_strMeshMark = L"Q"; }, true}, {[](Q& r) { r.m_dWidth = 1; }, true},
        {[](Q& r) { r.m_dLength = 1; }, true},        {[](Q& r) { r.m_nCount = 1; }, true},
        {[](Q& r) { r.m_dUnitWeight = 1; }, true},    {[](Q& r) { r.m_dWholeWeight = 1; }, true},
        {[](Q& r) { r.m_dNetWeight = 1; }, true},     {[](Q& r) { r.m_dRectWeight = 1; }, true},
        {[](Q& r) { r.m_dSortKey = 1; }, false}};
    ProveriJednakost<Q>(Q(), izmeneMreze);
    using QO = CRedRekapitulacijeMrezePoOpl;
    std::vector<std::pair<std::function<void(QO&)>, bool>> izmenePoOpl;
    for (const auto& par : izmeneMreze)
    {
        // Each change is wrapped because a vector of functions on the base row does not convert to
        // one on the derived row. The lambda holds its own copy of the function, and the derived
        // row binds to the base reference it expects.
        const std::function<void(Q&)> izmena = par.first;
        izmenePoOpl.emplace_back([izmena](QO& r) { izmena(r); }, par.second);
    }
    ProveriJednakost<QO>(QO(), izmenePoOpl);

    using P = CRedPlanaSecenja;
    // Unlike the schedules, this kind counts the note as part of its identity. The descriptions
    // and the sketch are ignored.
    ProveriJednakost<P>(P(), {{[](P& r) { r.m_bPatternStart = 0; }, true},
                              {[](P& r) { r.m_nFormworkNumber = 1; }, true},
                              {[](P& r) { r.m_strFormwork = L"F"; }, true},
                              {[](P& r) { r.m_strFormworkMark = L"F"; }, true},
                              {[](P& r) { r.m_nPosition = 1; }, true},
                              {[](P& r) { r.m_strPosition = L"1"; }, true},
                              {[](P& r) { r.m_strNote = L"n"; }, true},
                              {[](P& r) { r.m_nPieceIndex = 1; }, true},
                              {[](P& r) { r.m_nPieces = 1; }, true},
                              {[](P& r) { r.m_dLength = 1; }, true},
                              {[](P& r) { r.m_descriptions.Add(CNizOznacenihPisanij()); }, false},
                              {[](P& r) { r.m_sketch.SetSampleShape(); }, false}});

    // Different kinds are never equal, even with the same fields.
    EXPECT_FALSE(Q().IsEqual(QO()));
    EXPECT_FALSE(QO().IsEqual(Q()));
    EXPECT_FALSE(S().IsEqual(R()));
    EXPECT_FALSE(R().IsEqual(P()));
    // Here the class is the same and only the kind given to the constructor differs.
    EXPECT_FALSE(R(0).IsEqual(R(1)));
}

TEST(RedoviTest, AlignDiameters)
{
    auto Deo = [](std::vector<const wchar_t*> oznake, double ukupno)
    {
        CArmaturaSnip a;
        a.m_strSteelClass = L"A400";
        a.m_dTotal = ukupno;
        for (size_t i = 0; i < oznake.size(); ++i)
        {
            a.m_diameters.Add(CString(oznake[i]));
            // Masses run 10, 11, ... and unit weights 0.5, 1.5, ..., so after a merge each value
            // shows which diameter it came with. The total is given apart and need not be their
            // sum.
            a.m_masses.Add(10.0 + (double)i);
            a.m_unitWeights.Add(0.5 + (double)i);
        }
        return a;
    };
    auto Oznake = [](const CArmaturaSnip& a)
    {
        std::vector<CString> v;
        for (int i = 0; i < a.m_diameters.GetSize(); ++i)
            v.push_back(a.m_diameters[i]);
        return v;
    };
    using V = std::vector<CString>;

    CArmaturaSnip a = Deo({L"%%c10", L"%%c16"}, 21);
    // Only the diameters come from the argument. The missing 12 is inserted between 10 and 16 with
    // mass and unit weight 0, and 16, present on both sides, keeps its own mass 11, which moves
    // from index 1 to 2.
    a.AlignDiameters(Deo({L"%%c12", L"%%c16"}, 5));
    EXPECT_EQ(Oznake(a), (V{L"%%c10", L"%%c12", L"%%c16"}));
    EXPECT_EQ(a.m_masses.GetSize(), 3);
    EXPECT_EQ(a.m_masses[0], 10);
    EXPECT_EQ(a.m_masses[1], 0);
    EXPECT_EQ(a.m_masses[2], 11);
    EXPECT_EQ(a.m_unitWeights[1], 0);
    EXPECT_EQ(a.m_unitWeights[2], 1.5);
    // The total stays, since an added diameter brings no mass.
    EXPECT_EQ(a.m_dTotal, 21);
    EXPECT_EQ(a.m_strSteelClass, L"A400");

    // An empty part takes the other's diameters with every value 0.
    CArmaturaSnip prazan;
    const CArmaturaSnip drugi = Deo({L"%%c8", L"%%c12"}, 30);
    prazan.AlignDiameters(drugi);
    EXPECT_EQ(Oznake(prazan), (V{L"%%c8", L"%%c12"}));
    // An empty part has no steel class of its own and takes that of the argument, but not its
    // total of 30.
    EXPECT_EQ(prazan.m_strSteelClass, L"A400");
    EXPECT_EQ(prazan.m_dTotal, 0);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(prazan.m_masses[i], 0);
        EXPECT_EQ(prazan.m_unitWeights[i], 0);
    }

    // Smaller first, larger last.
    CArmaturaSnip b = Deo({L"%%c12"}, 1);
    // The order goes by number, not by text: compared as text, "8" would come after "12" and "25".
    b.AlignDiameters(Deo({L"%%c8", L"%%c25"}, 1));
    EXPECT_EQ(Oznake(b), (V{L"%%c8", L"%%c12", L"%%c25"}));
    EXPECT_EQ(b.m_masses[1], 10);

    // Designations that are no number follow the numbers and are told apart by their text.
    CArmaturaSnip c = Deo({L"%%c12", L"%%cR8"}, 1);
    c.AlignDiameters(Deo({L"%%c10", L"%%cQ8", L"%%cR8", L"%%c14"}, 1));
    // R8 is found by its text and not added twice. Q8 is new and goes after R8, though its letter
    // comes first: designations without a number are appended, not sorted.
    EXPECT_EQ(Oznake(c), (V{L"%%c10", L"%%c12", L"%%c14", L"%%cR8", L"%%cQ8"}));
    // The three arrays run in parallel, so they must grow together, or an index would pair a
    // diameter with the wrong mass.
    EXPECT_EQ(c.m_masses.GetSize(), 5);
    EXPECT_EQ(c.m_unitWeights.GetSize(), 5);
}

TEST(RedoviTest, MostShapeParametersOfLeadingBarRows)
{
    CPoglavlje p;
    // A chapter without rows gives 0.
    EXPECT_EQ(p.GetMaxBarRowValue(), 0);
    auto Sipka = [](int parametara)
    {
        auto* r = new CRedSpecifikacijeSipke;
        for (int i = 0; i < parametara; ++i)
            r->m_shapeParams.Add(0.1);
        return r;
    };
    p.m_rows.Add(Sipka(2));
    p.m_rows.Add(Sipka(4));
    p.m_rows.Add(Sipka(0));
    // The result is the largest parameter count among the bar rows, not their sum or the count of
    // the last row.
    EXPECT_EQ(p.GetMaxBarRowValue(), 4);
    // The scan stops at another kind.
    p.m_rows.InsertAt(1, new CRedRekapitulacijeSipke);
    // The order is now 2 parameters, another kind, 4, 0. Only the first row is before the break,
    // so the 4 no longer counts, and neither will the 6 added at the end.
    EXPECT_EQ(p.GetMaxBarRowValue(), 2);
    p.m_rows.Add(Sipka(6));
    EXPECT_EQ(p.GetMaxBarRowValue(), 2);
    p.m_rows.InsertAt(0, new CRedPlanaSecenja);
    // With another kind in front there is no leading bar row at all.
    EXPECT_EQ(p.GetMaxBarRowValue(), 0);
}

// Holds the report settings for the height tests and sets them up anew for each test, on top of
// the document that the base fixture prepares.
class RedoviVisinaTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        DokumentFixture::SetUp();
        PostaviRazmeru(50, 0.01);
        CReportBojeIFontovi& f = m_rs.m_BojeIFontovi;
        // The two table fonts differ on purpose: a height shows at once which was used, this one
        // on paper with a graphics context or the next one in the drawing without it.
        f.m_fontTabela.m_dVisina = 0.0025;
        f.m_acadFontTabela.m_dVisina = 0.004;
    }
    // The type's format: a text column, and a wrapped or a picture column when asked.
    void Kolone(ETipTabele tip, bool prelom, bool slika)
    {
        CFormatTabele& f = m_rs.FormatTabele(tip);
        // The format is emptied first, because the tests call this several times for one type and
        // columns left from an earlier call would change the height.
        f.m_Kolone.RemoveAll();
        f.m_Kolone.Add(CReportSettings::NovaKolona(tip, SadrzajVrste(tip, eVrednost), 0.02));
        if (prelom)
            f.m_Kolone.Add(CReportSettings::NovaKolona(tip, SadrzajVrste(tip, eTekstSaPrelamanjem), 0.02));
        // A negative result means that the type has no such content. The bar picture is tried
        // first, and a type without it falls back to the mesh picture.
        const int slikaSipke = SadrzajVrste(tip, eSlikaSipke);
        if (slika)
            f.m_Kolone.Add(CReportSettings::NovaKolona(
                tip, slikaSipke >= 0 ? slikaSipke : SadrzajVrste(tip, eSlikaMreze), 0.02));
        // A failed ASSERT returns from this helper only, not from the test that called it; the
        // test is still marked as failed.
        ASSERT_EQ(f.SadrziTekstSaPrelamanjem(), prelom);
        ASSERT_EQ(f.SadrziSlike(), slika);
    }
    CReportSettings m_rs;
};

TEST_F(RedoviVisinaTest, PlainWrappedAndSketchHeights)
{
    // Line height and spacing on paper, taken from the 0.0025 m font: 1.5 x 0.0025 = 0.00375 and
    // half of that, 0.001875. The next pair does the same for the 0.004 m drawing font: 0.006 and
    // 0.003.
    const double r = 0.00375, p = 0.001875;
    const double rc = 0.006, pc = 0.003;
    // The plain kinds: twice a body line, on paper or in the drawing.
    std::vector<std::unique_ptr<ARed>> obicni;
    obicni.emplace_back(new CRedRekapitulacijeSipke(1));
    obicni.emplace_back(new CRedRekapitulacijeSipkeSNIP);
    obicni.emplace_back(new CRedRekapitulacijeMreze);
    obicni.emplace_back(new CRedRekapitulacijeMrezePoOpl);
    obicni.emplace_back(new CRedPlanaSecenja);
    CDC povrsina;
    povrsina.Attach(gfx::CreateSurfaceDC(200, 100));
    // Maps 0.2 x 0.1 m onto 200 x 100 pixels, so the sketch heights below, which are in pixels,
    // can be turned into metres with ToWorld. The surface must be attached before the context is
    // initialised with it.
    CGfxContext gc(CGabarit2d(CTacka2d(0, 0), CTacka2d(0.2, 0.1)), CGfxContext::OffScreen,
                   CGraphicDevice(CRect(0, 0, 200, 100)), 0);
    gc.InitializePaintDC(&povrsina, 1.0);
    for (const auto& red : obicni)
    {
        EXPECT_DOUBLE_EQ(red->GetHeight(m_rs, &gc), 2 * r) << red->GetTableType();
        EXPECT_DOUBLE_EQ(red->GetHeight(m_rs, nullptr), 2 * rc) << red->GetTableType();
    }

    for (ETipTabele tip :
         {eSpecifikacijaSipke, eSpecifikacijaSipke2, eSpecifikacijaMreze, eSpecifikacijaMreze2})
    {
        const bool sipka = tip == eSpecifikacijaSipke || tip == eSpecifikacijaSipke2;
        std::unique_ptr<ARed> red;
        // These two point into the row that red owns, so the loop can treat bar and mesh rows
        // alike. They are valid only as long as that row lives, that is within one pass.
        CString* napomena = nullptr;
        ClKarikiranaSipka* skica = nullptr;
        if (sipka)
        {
            auto* s = new CRedSpecifikacijeSipke(tip == eSpecifikacijaSipke2);
            napomena = &s->m_strNote;
            skica = &s->m_sketch;
            red.reset(s);
        }
        else
        {
            auto* m = new CRedSpecifikacijeMreze(tip == eSpecifikacijaMreze2);
            napomena = &m->m_strNote;
            skica = &m->m_sketch;
            red.reset(m);
        }
        ASSERT_EQ(red->GetTableType(), tip);
        *napomena = CString(L'x', 45);
        // A long note has no effect as long as the format has no wrapping column.
        Kolone(tip, false, false);
        EXPECT_DOUBLE_EQ(red->GetHeight(m_rs, &gc), 2 * r) << tip;
        // 45 characters wrap over 3 lines; 19 stay on one, 20 need two. The mesh schedules
        // have no wrapped content.
        if (SadrzajVrste(tip, eTekstSaPrelamanjem) >= 0)
        {
            Kolone(tip, true, false);
            // Each line takes its height and a spacing, with one and a half spacings around the
            // block: 3 x 0.005625 + 0.0028125 = 0.0196875 m. The larger drawing font gives the
            // same 3 lines, so only the measures change, not the number of lines.
            EXPECT_DOUBLE_EQ(red->GetHeight(m_rs, &gc), (r + p) * 3 + p + p / 2) << tip;
            EXPECT_DOUBLE_EQ(red->GetHeight(m_rs, nullptr), (rc + pc) * 3 + pc + pc / 2) << tip;
            *napomena = CString(L'x', 19);
            EXPECT_DOUBLE_EQ(red->GetHeight(m_rs, &gc), 2 * r) << tip;
            *napomena = CString(L'x', 20);
            EXPECT_DOUBLE_EQ(red->GetHeight(m_rs, &gc), (r + p) * 2 + p + p / 2) << tip;
        }
        // A picture column: at least the sketch as high as it is laid out.
        Kolone(tip, false, true);
        // A sketch without a shape takes no room, and the row keeps its plain height.
        EXPECT_DOUBLE_EQ(red->GetHeight(m_rs, &gc), 2 * r) << tip;
        skica->SetSampleShape();
        // The height of the row uses the last layout of the sketch and does not make a new one.
        // Whoever asks for it must first lay out the sketch at the scale in which it will be
        // drawn.
        skica->Layout(nullptr, 250.9, 1, nullptr, 0, 2, 0, 0, 0, 0, 0);
        // Cut to whole pixels, as the row is expected to do before it converts the height to
        // metres; a fraction left here would make the exact comparison fail.
        const long visinaSkice = (long)skica->GetHeight();
        EXPECT_DOUBLE_EQ(red->GetHeight(m_rs, &gc), std::max(2 * r, gc.ToWorld(visinaSkice, 0))) << tip;
        // Makes sure that the sketch is the larger of the two, or the maximum above would hold
        // even if the row ignored it.
        EXPECT_GT(gc.ToWorld(visinaSkice, 0), 2 * r);
        // In the drawing: 1:50 at 0.01 m a unit is 5000 units a paper metre.
        skica->Layout(nullptr, 5000, 1, nullptr, 0, 2, 0, 0, 0, 0, 0);
        EXPECT_GT(skica->GetHeight() / 5000, 2 * rc);
        EXPECT_DOUBLE_EQ(red->GetHeight(m_rs, nullptr), skica->GetHeight() / 5000) << tip;
        // Laid out this small, the sketch is lower than the text divided by the same 5000, so the
        // plain height of two lines is the lower limit.
        skica->Layout(nullptr, 10, 1, nullptr, 0, 2, 0, 0, 0, 0, 0);
        EXPECT_DOUBLE_EQ(red->GetHeight(m_rs, nullptr), 2 * rc) << tip;
    }
    gc.Flush();
}
