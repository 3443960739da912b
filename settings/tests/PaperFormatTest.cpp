/*
 * Checks paper sizes, page formats and margins with Google Test: the table of standard sheets, the
 * setters and their limits, the fitting of margins to a page, the partial CRCs, and the records in
 * the plain filer, DWG and DXF. Most tests run a local table of cases through one loop and use the
 * row's text to name a failure. Objects come from Format and Margine, which go through the public
 * setters, so the limits of those setters already apply to a case's input. Expected bytes are
 * built by hand with CZapis, CDwg and the DXF group helpers, then compared with what the classes
 * write or handed to them to read. The record tests wrap the three kinds of read in SUzorak, which
 * also checks that a failed read leaves the object as it was.
 */
#include "settings/PaperFormat.h"
#include "settings/tests/ZapisStila.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace PaperFormatTests
{
namespace
{
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

CPaperFormat Format(const CPaperSize& size, EPaperOrientation orijentacija)
{
    CPaperFormat format;
    format.SetSize(size);
    format.SetOrientation(orijentacija);
    return format;
}

// Takes the margins in the order the records store them: top, bottom, left, right, header. The
// setters raise a value below its minimum, so a bottom of 0 arrives as 0.008 and a negative left
// as 0.
CPaperMargins Margine(double top, double bottom, double left, double right, double header)
{
    CPaperMargins m;
    m.SetTop(top);
    m.SetBottom(bottom);
    m.SetLeft(left);
    m.SetRight(right);
    m.SetHeader(header);
    return m;
}

// Compares far more tightly than the margins' own ==, which accepts a difference of 0.00009. A fit
// that is off by a hundredth of a millimetre would pass == but fails here.
void OcekujMargine(const CPaperMargins& m, double top, double bottom, double left, double right,
                   double header)
{
    EXPECT_NEAR(top, m.GetTop(), 1e-12);
    EXPECT_NEAR(bottom, m.GetBottom(), 1e-12);
    EXPECT_NEAR(left, m.GetLeft(), 1e-12);
    EXPECT_NEAR(right, m.GetRight(), 1e-12);
    EXPECT_NEAR(header, m.GetHeader(), 1e-12);
}

// The CRC of the filer: the standard CRC-32 polynomial, reflected, register 0, no final xor.
ULONG Crc(const std::string& bajtovi)
{
    // With register 0 and no final xor the CRC of no bytes is 0, and leading zero bytes leave it
    // at 0.
    uint32_t crc = 0;
    for (unsigned char b : bajtovi)
    {
        crc ^= b;
        // Eight steps take one byte, lowest bit first. 0u - (crc & 1) is all ones when the bit
        // shifted out is 1 and 0 otherwise, so the polynomial is applied without a branch.
        for (int i = 0; i < 8; ++i)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return crc;
}

// The bytes of the partial CRC: the seed, then what the group writes.
std::string Seme()
{
    // The seed goes in front of the group's values, so the CRC of a group that writes something
    // never starts from an empty sequence.
    return CZapis().d(3.14159);
}

// ---- The standard table ----

TEST(PaperTableTest, LookupAnswersTheFirstOrNearestRow)
{
    // The sides of A4 upright in metres, the unit of the whole table. The offsets 0.00009 and
    // 0.00011 in the cases lie on either side of the tolerance of a tenth of a millimetre.
    const double a4w = 0.210, a4h = 0.297;
    struct
    {
        const char* opis;
        // A deferred call, so that exact lookups with StdFind and nearest lookups with StdMatch
        // share one table. StdFind answers epsCustom when no row fits, while StdMatch is expected
        // to name a row for whatever it is given, even for NaN sides.
        std::function<EPaperStandard()> upit;
        EPaperStandard ocekivano;
    } slucajevi[] = {
        {"A4 and A4 Small have the same sides: the first", [&] { return CPaperSize::StdFind(a4w, a4h); },
         epsA4},
        {"no turning", [&] { return CPaperSize::StdFind(a4h, a4w); }, epsCustom},
        {"within the tolerance", [&] { return CPaperSize::StdFind(a4w + 0.00009, a4h - 0.00009); }, epsA4},
        {"just outside it", [&] { return CPaperSize::StdFind(a4w + 0.00011, a4h); }, epsCustom},
        {"inches", [] { return CPaperSize::StdFind(17 * 0.0254, 11 * 0.0254); }, epsLedger},
        {"the last row", [] { return CPaperSize::StdFind(0.2, 0.21); }, epsSestinaDIN},
        {"A4 turned is nearest to the last row", [] { return CPaperSize::StdMatch(0.297, 0.210); },
         epsSestinaDIN},
        {"nearest to A4", [] { return CPaperSize::StdMatch(0.2, 0.3); }, epsA4},
        {"exact: the first of equals", [&] { return CPaperSize::StdMatch(a4w, a4h); }, epsA4},
        {"the first row", [] { return CPaperSize::StdMatch(4.125 * 0.0254, 9.5 * 0.0254); }, epsCom10},
        {"larger than every sheet", [] { return CPaperSize::StdMatch(5, 5); }, epsB0},
        {"smaller than every sheet", [] { return CPaperSize::StdMatch(0, 0); }, epsA11},
        {"nothing compares", [] { return CPaperSize::StdMatch(kNaN, kNaN); }, epsA4},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(s.ocekivano, s.upit()) << s.opis;

    // The distance is the sum of the differences of the two sides. For a turned A4 the last row
    // gives 0.097 + 0 = 0.097, while A4 itself is 0.087 + 0.087 = 0.174 away. This is why StdMatch
    // does not answer A4 for it.
    const double udaljenost = std::fabs(0.297 - CPaperSize::StdWidth(epsSestinaDIN)) +
                              std::fabs(0.210 - CPaperSize::StdHeight(epsSestinaDIN));
    EXPECT_NEAR(0.097, udaljenost, 1e-12);
}

// The ISO 216 series: each size halves the longer side of the one before it, rounded down to
// the millimetre.
TEST(PaperTableTest, SizesAreThoseOfTheirStandards)
{
    // The row of a name, or epsCustom.
    auto red = [](const CString& ime)
    {
        // Searches by name through StdEnum, so the series test depends neither on the order of the
        // rows nor on the names of the enumerators. The first row with the name wins.
        OCArray<EPaperStandard> standardi;
        CPaperSize::StdEnum(standardi);
        for (int i = 0; i < standardi.GetSize(); ++i)
            if (CPaperSize::StdName(standardi[i]) == ime) return standardi[i];
        return epsCustom;
    };
    struct
    {
        char serija;
        // The sides of size 0 of the series in whole millimetres. The smaller sizes are computed
        // from them as integers and turned into metres only for the comparison.
        int sirina, visina;
    } serije[] = {{'A', 841, 1189}, {'B', 1000, 1414}};
    for (const auto& s : serije)
    {
        int sirina = s.sirina, visina = s.visina;
        for (int n = 0; n <= 10; ++n)
        {
            CString ime;
            ime.Format(L"%c%d", s.serija, n);
            SCOPED_TRACE(ime.Str());
            const EPaperStandard standard = red(ime);
            // Stops the test when the name is absent, because epsCustom has sides of 0 and the
            // checks below would only repeat the same failure.
            ASSERT_NE(epsCustom, standard);
            EXPECT_NEAR(sirina * 0.001, CPaperSize::StdWidth(standard), 1e-12);
            EXPECT_NEAR(visina * 0.001, CPaperSize::StdHeight(standard), 1e-12);
            // Finding the row again by its sides also proves that no earlier row has the same
            // sides within the tolerance, since StdFind answers the first that fits.
            EXPECT_EQ(standard, CPaperSize::StdFind(sirina * 0.001, visina * 0.001));
            // Integer division does the rounding down: 1189 / 2 is 594, so A1 is 594 x 841, and
            // 841 / 2 is 420, so A2 is 420 x 594. The half must be taken before visina is
            // overwritten with the old width.
            const int pola = visina / 2;
            visina = sirina;
            sirina = pola;
        }
    }

    // The rows that are no standard stay as they are.
    struct
    {
        EPaperStandard standard;
        const wchar_t* ime;
        double sirina, visina; // in metres
    } redovi[] = {
        {epsC5, L"C5", 0.162, 0.229},
        {epsLetter, L"Letter", 8.5 * 0.0254, 11 * 0.0254},
        {epsLegal, L"Legal", 8.5 * 0.0254, 14 * 0.0254},
        {epsTabloid, L"Tabloid", 11 * 0.0254, 17 * 0.0254},
        {epsLedger, L"Ledger", 17 * 0.0254, 11 * 0.0254},
        {epsExecutive, L"Executive", 7.25 * 0.0254, 10.5 * 0.0254},
        {epsStatement, L"Statement", 5.5 * 0.0254, 8.5 * 0.0254},
        {epsA11, L"A11", 0.018, 0.026},
        {epsSestinaDIN, L"1/6 Deutsche Industrie Norm", 0.2, 0.21},
        {epsLetterPlus, L"Letter Plus", 8.5 * 0.0254, 12.66 * 0.0254},
        {epsTabloidExtra, L"Tabloid Extra", 11.66 * 0.0254, 18 * 0.0254},
        {epsQuarto, L"Quarto", 0.215, 0.275},
    };
    for (const auto& r : redovi)
    {
        // Wrapped in std::wstring so that the characters are compared and not the pointers.
        EXPECT_EQ(std::wstring(r.ime), CPaperSize::StdName(r.standard).Str());
        EXPECT_NEAR(r.sirina, CPaperSize::StdWidth(r.standard), 1e-12) << r.standard;
        EXPECT_NEAR(r.visina, CPaperSize::StdHeight(r.standard), 1e-12) << r.standard;
    }
}

TEST(PaperTableTest, EnumListsEveryRowAndNothingOutsideTheTableHasSides)
{
    OCArray<EPaperStandard> standardi;
    // The array starts with an element in it, so the count of 49 below also shows that StdEnum
    // replaces the contents. Appending would give 50.
    standardi.Add(epsA0);
    CPaperSize::StdEnum(standardi);
    // The loop below indexes 49 elements, so a wrong count has to end the test here.
    ASSERT_EQ(49, standardi.GetSize());
    for (int i = 0; i < 49; ++i)
    {
        // The enumerators are the row numbers 0 to 48. The records store this same number, 21 for
        // A4 and 5 for Ledger, so moving a row or inserting one before others would change what
        // existing records mean.
        EXPECT_EQ(i, standardi[i]);
        EXPECT_FALSE(CPaperSize::StdName(standardi[i]).IsEmpty());
        EXPECT_GT(CPaperSize::StdWidth(standardi[i]), 0);
    }
    // The values lie on both sides of the table: epsCustom is stored as -1, 49 is the first number
    // past the last row, and -7 is well below it. Each must give an empty name and zero sides, not
    // an access outside the table.
    for (EPaperStandard izvan : {epsCustom, (EPaperStandard)49, (EPaperStandard)-7})
    {
        EXPECT_TRUE(CPaperSize::StdName(izvan).IsEmpty());
        EXPECT_EQ(0, CPaperSize::StdWidth(izvan));
        EXPECT_EQ(0, CPaperSize::StdHeight(izvan));
    }
}

// ---- Sizes, formats and margins ----

TEST(PaperSizeTest, CustomSidesAndStandards)
{
    CPaperSize a4;
    EXPECT_EQ(epsA4, a4.GetStandard());
    EXPECT_NEAR(0.210, a4.GetWidth(), 1e-12);
    EXPECT_NEAR(0.297, a4.GetHeight(), 1e-12);

    CPaperSize sirina = a4;
    // Setting one side turns a standard sheet into a custom one and keeps the other side from the
    // table: A4 with width 0.25 becomes 0.25 x 0.297.
    sirina.SetCustomWidth(0.25);
    EXPECT_FALSE(sirina.IsStandard());
    EXPECT_EQ(0.25, sirina.GetWidth());
    EXPECT_NEAR(0.297, sirina.GetHeight(), 1e-12);
    CPaperSize visina(epsLetter);
    visina.SetCustomHeight(0.3);
    EXPECT_EQ(epsCustom, visina.GetStandard());
    EXPECT_NEAR(8.5 * 0.0254, visina.GetWidth(), 1e-12);

    // The way back from custom: choosing a standard replaces both sides, so the height 0.3 set
    // above gives way to the 0.25 of B5.
    visina.SetStandard(epsB5);
    EXPECT_EQ(epsB5, visina.GetStandard());
    EXPECT_NEAR(0.25, visina.GetHeight(), 1e-12);

    // What no sheet can be changes nothing.
    CPaperSize ostaje(0.3, 0.4);
    // Each call gets a side that is negative, not a number or infinite. SetCustom also gets a
    // valid height of 0.5, which must be dropped together with the bad width; taking it over would
    // break the check for 0.4 below.
    for (double los : {-0.1, kNaN, kInf})
    {
        ostaje.SetCustom(los, 0.5);
        ostaje.SetCustomWidth(los);
        ostaje.SetCustomHeight(los);
    }
    ostaje.SetStandard((EPaperStandard)49);
    // Custom is reached by giving sides and not by naming it, so this call is ignored like the
    // number past the table.
    ostaje.SetStandard(epsCustom);
    EXPECT_EQ(epsCustom, ostaje.GetStandard());
    EXPECT_EQ(0.3, ostaje.GetWidth());
    EXPECT_EQ(0.4, ostaje.GetHeight());
    // A constructor has no earlier value to keep, so invalid arguments give the default sheet, A4.
    EXPECT_EQ(epsA4, CPaperSize((EPaperStandard)52).GetStandard());
    EXPECT_EQ(epsA4, CPaperSize(-1, 1).GetStandard());

    // Equal by their sides within the tenth of a millimetre, whatever the standard.
    EXPECT_EQ(CPaperSize(epsA4), CPaperSize(epsA4Small));
    // Both sides are off by 0.00009 and still count as equal. Each side is judged by itself: in
    // the two cases after this one a single side off by about 0.00011 is enough to differ.
    EXPECT_EQ(CPaperSize(epsA4), CPaperSize(0.21009, 0.29691));
    EXPECT_NE(CPaperSize(epsA4), CPaperSize(0.21011, 0.297));
    EXPECT_NE(CPaperSize(epsA4), CPaperSize(0.21, 0.2971101));
}

TEST(PaperFormatTest, OrientationDecidesTheSidesAcrossThePage)
{
    CPaperFormat format;
    EXPECT_EQ(epoPortrait, format.GetOrientation());
    EXPECT_EQ(epsA4, format.GetSize().GetStandard());
    EXPECT_NEAR(0.210, format.GetRealWidth(), 1e-12);

    format.SetOrientation(epoLandscape);
    EXPECT_NEAR(0.297, format.GetRealWidth(), 1e-12);
    EXPECT_NEAR(0.210, format.GetRealHeight(), 1e-12);
    // 2 is no orientation, so landscape set above stays.
    format.SetOrientation((EPaperOrientation)2);
    EXPECT_EQ(epoLandscape, format.GetOrientation());

    // In landscape the width across the page is the sheet's height.
    format.SetRealWidth(0.4);
    EXPECT_FALSE(format.GetSize().IsStandard());
    EXPECT_EQ(0.4, format.GetSize().GetHeight());
    // In landscape the height on the page is the width of the sheet, so after both calls the sheet
    // is 0.25 x 0.4.
    format.SetRealHeight(0.25);
    EXPECT_EQ(0.25, format.GetSize().GetWidth());
    CPaperFormat uspravan;
    uspravan.SetRealHeight(0.35);
    EXPECT_EQ(0.35, uspravan.GetSize().GetHeight());
    EXPECT_NEAR(0.21, uspravan.GetSize().GetWidth(), 1e-12);

    // The sheets are equal and only the orientation differs, so equality of formats has to look at
    // both.
    EXPECT_NE(format, Format(CPaperSize(0.25, 0.4), epoPortrait));
    EXPECT_EQ(format, Format(CPaperSize(0.25, 0.4), epoLandscape));

    // Free space on A4 upright, 0.21 x 0.297.
    const CPaperFormat a4;
    // Across, 0.21 - 0.03 - 0.04 leaves 0.14. Down, the header takes room besides top and bottom:
    // 0.297 - 0.01 - 0.02 - 0.05 leaves 0.217.
    const CPaperMargins m = Margine(0.01, 0.02, 0.03, 0.04, 0.05);
    EXPECT_NEAR(0.14, a4.GetFreeWidth(m), 1e-12);
    EXPECT_NEAR(0.217, a4.GetFreeHeight(m), 1e-12);
    EXPECT_TRUE(a4.HasFreeSpace(m));
    // Left and right use up exactly 0.21. The result must be 0 itself, although the subtraction in
    // doubles may leave a tiny remainder.
    EXPECT_EQ(0, a4.GetFreeWidth(Margine(0, 0.008, 0.2, 0.01, 0)));
    EXPECT_FALSE(a4.HasFreeSpace(Margine(0, 0.008, 0.2, 0.01, 0)));
    // Top and bottom leave 0.089 here. A header of 0.08905 overshoots by 0.00005 and leaves no
    // space, while 0.0888 in the next line leaves 0.0002, which is more than the tolerance and
    // counts as free.
    EXPECT_FALSE(a4.HasFreeSpace(Margine(0.2, 0.008, 0, 0, 0.08905)));
    EXPECT_TRUE(a4.HasFreeSpace(Margine(0.2, 0.008, 0, 0, 0.0888)));
}

TEST(PaperMarginsTest, SettersKeepEachMarginAtItsMinimum)
{
    const CPaperMargins podrazumevane;
    // The defaults are 5 mm at the top, 8 at the bottom, 25 on the left, 5 on the right and no
    // header. The bottom default is also the least bottom margin.
    OcekujMargine(podrazumevane, 0.005, 0.008, 0.025, 0.005, 0);

    struct
    {
        EMarginType tip;
        // A value below the minimum is raised to it, not refused: 0 for left, right, top and
        // header, 0.008 for bottom. So bottom 0.0079 becomes 0.008 and 0.0081 stays. Values are
        // not limited from above here, because a margin alone knows no page.
        double vrednost, ocekivano;
    } slucajevi[] = {
        {emtLeft, -1, 0},
        {emtLeft, 0.03, 0.03},
        {emtRight, -0.001, 0},
        {emtRight, 0.2, 0.2},
        {emtTop, -1, 0},
        {emtTop, 0, 0},
        {emtHeader, -0.5, 0},
        {emtHeader, 0.02, 0.02},
        {emtBottom, 0, 0.008},
        {emtBottom, 0.0079, 0.008},
        {emtBottom, 0.0081, 0.0081},
        {emtBottom, -3, 0.008},
    };
    for (const auto& s : slucajevi)
    {
        CPaperMargins m;
        m.SetMargin(s.tip, s.vrednost);
        EXPECT_EQ(s.ocekivano, m.GetMargin(s.tip)) << s.tip << " " << s.vrednost;
        // NaN is neither stored nor turned into the minimum; the margin keeps the value set just
        // before.
        m.SetMargin(s.tip, kNaN);
        EXPECT_EQ(s.ocekivano, m.GetMargin(s.tip)) << s.tip;
    }

    CPaperMargins m;
    // 5 and -1 name no margin. Setting them must not touch a neighbouring one, which the
    // comparison with the defaults shows, and reading such a margin gives 0.
    m.SetMargin((EMarginType)5, 0.3);
    m.SetMargin((EMarginType)-1, 0.3);
    EXPECT_EQ(podrazumevane, m);
    EXPECT_EQ(0, m.GetMargin((EMarginType)5));

    // Margins are equal when each differs by less than a tenth of a millimetre. Top and header are
    // both off by 0.00009 here and still pass; in the next line the header alone, off by 0.00011,
    // fails.
    EXPECT_EQ(podrazumevane, Margine(0.00509, 0.008, 0.025, 0.005, 0.00009));
    EXPECT_NE(podrazumevane, Margine(0.005, 0.008, 0.025, 0.005, 0.00011));
}

TEST(PaperMarginsTest, FullFitGivesLeftOverRightAndTopOverHeaderOverBottom)
{
    const CPaperFormat a4;
    // 0.297 across and 0.21 down, so margins too wide for an upright A4 may fit here.
    const CPaperFormat a4Polozen = Format(CPaperSize(), epoLandscape);
    struct
    {
        const char* opis;
        CPaperFormat format;
        CPaperMargins pre;
        // Left keeps its value up to the page width and right gets the rest: 0.297 - 0.2 = 0.097
        // in the first case. Downwards the bottom minimum of 0.008 is set aside first, so top can
        // reach 0.297 - 0.008 = 0.289. Then header takes what top leaves, 0.289 - 0.2 = 0.089, and
        // bottom takes the remainder, 0.297 - 0.1 - 0.15 = 0.047, but never less than 0.008.
        double top, bottom, left, right, header;
    } slucajevi[] = {
        {"landscape A4, left and right 0.2", a4Polozen, Margine(0.005, 0.008, 0.2, 0.2, 0), 0.005, 0.008, 0.2,
         0.097, 0},
        {"top beyond the page", a4, Margine(0.3, 0.02, 0.025, 0.005, 0.01), 0.289, 0.008, 0.025, 0.005, 0},
        {"margins that fit stay", a4, Margine(0.01, 0.02, 0.03, 0.04, 0.05), 0.01, 0.02, 0.03, 0.04, 0.05},
        {"left beyond the page", a4, Margine(0.005, 0.008, 0.25, 0.01, 0), 0.005, 0.008, 0.21, 0, 0},
        {"sum within the tolerance", a4, Margine(0.005, 0.008, 0.1, 0.11009, 0), 0.005, 0.008, 0.1, 0.11009,
         0},
        {"header over bottom", a4, Margine(0.1, 0.2, 0, 0, 0.15), 0.1, 0.047, 0, 0, 0.15},
        {"header takes what top leaves", a4, Margine(0.2, 0.05, 0, 0, 0.1), 0.2, 0.008, 0, 0, 0.089},
        // No margin is ever negative, not even on a sheet lower than the band.
        {"sheet lower than the band", Format(CPaperSize(0.005, 0.005), epoPortrait),
         Margine(0.01, 0.01, 0.01, 0.01, 0.01), 0, 0.008, 0.005, 0, 0},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        // A copy, since the row is const and the fit changes the margins in place.
        CPaperMargins m = s.pre;
        m.AdjustMargins(s.format);
        OcekujMargine(m, s.top, s.bottom, s.left, s.right, s.header);
    }
}

TEST(PaperMarginsTest, FitAfterAnEditGivesTheEditedMarginPriority)
{
    // A4 upright: W 0.21, H 0.297, H less the band 0.289.
    const CPaperFormat a4;
    struct
    {
        const char* opis;
        // The margin just edited. It is first brought within the page, snapping to the limit when
        // closer than a tenth of a millimetre: left 0.20995 becomes 0.21 and bottom 0.00805
        // becomes 0.008.
        EMarginType tip;
        CPaperMargins pre;
        // The others give way to the edited margin. With top 0.25 the bottom drops to 0.008 and
        // the header to 0.297 - 0.25 - 0.008 = 0.039. With bottom 0.25 the top gets 0.047 and the
        // header nothing. An edit on one axis leaves the other axis alone, and an unknown margin
        // type changes nothing, even where the margins do not fit.
        double top, bottom, left, right, header;
    } slucajevi[] = {
        {"left takes from right", emtLeft, Margine(0, 0.008, 0.2, 0.05, 0), 0, 0.008, 0.2, 0.01, 0},
        {"right takes from left", emtRight, Margine(0, 0.008, 0.05, 0.2, 0), 0, 0.008, 0.01, 0.2, 0},
        {"left snaps to 0", emtLeft, Margine(0, 0.008, 0.00009, 0.05, 0), 0, 0.008, 0, 0.05, 0},
        {"left snaps to the width", emtLeft, Margine(0, 0.008, 0.20995, 0.05, 0), 0, 0.008, 0.21, 0, 0},
        {"left beyond the sheet", emtLeft, Margine(0, 0.008, 0.5, 0.05, 0), 0, 0.008, 0.21, 0, 0},
        {"right beyond the sheet", emtRight, Margine(0, 0.008, 0.05, 0.3, 0), 0, 0.008, 0, 0.21, 0},
        {"left that fits", emtLeft, Margine(0, 0.008, 0.1, 0.1, 0), 0, 0.008, 0.1, 0.1, 0},
        {"top over header and bottom", emtTop, Margine(0.25, 0.05, 0, 0, 0.05), 0.25, 0.008, 0, 0, 0.039},
        {"top beyond the page", emtTop, Margine(0.4, 0.05, 0, 0, 0.05), 0.289, 0.008, 0, 0, 0},
        {"top snaps to the height", emtTop, Margine(0.28895, 0.008, 0, 0, 0), 0.289, 0.008, 0, 0, 0},
        {"bottom over top and header", emtBottom, Margine(0.2, 0.25, 0, 0, 0.05), 0.047, 0.25, 0, 0, 0},
        {"bottom snaps to the band", emtBottom, Margine(0.01, 0.00805, 0, 0, 0), 0.01, 0.008, 0, 0, 0},
        {"header over top and bottom", emtHeader, Margine(0.2, 0.05, 0, 0, 0.25), 0.039, 0.008, 0, 0, 0.25},
        {"header snaps to 0", emtHeader, Margine(0.01, 0.02, 0, 0, 0.00005), 0.01, 0.02, 0, 0, 0},
        {"no such margin", (EMarginType)5, Margine(0.4, 0.4, 0.4, 0.4, 0.4), 0.4, 0.4, 0.4, 0.4, 0.4},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        CPaperMargins m = s.pre;
        m.AdjustMargins(s.tip, a4);
        OcekujMargine(m, s.top, s.bottom, s.left, s.right, s.header);
    }
}

// ---- Partial CRC ----

TEST(PartialCrcTest, IsTheFilersCrcOfTheSeedAndTheGroup)
{
    // Ties the local Crc to the filer on a fixed input first. The checks below compute their
    // expected values with Crc, so they mean something only if the two agree. The CRC is read
    // after the filer is closed.
    CFiler filer;
    filer.open(AFiler::omWrite);
    filer.write("123456789", 1, 9);
    filer.close();
    EXPECT_EQ(0x2DFD2D88u, filer.GetCRC());
    EXPECT_EQ(0x2DFD2D88u, Crc("123456789"));

    const CPaperMargins m = Margine(0.01, 0.02, 0.03, 0.04, 0.05);
    // The horizontal group consists of left and right, the vertical one of top, bottom and header,
    // in that order. The order matters, because the same values in another order give another CRC.
    EXPECT_EQ(Crc(Seme() + CZapis().d(0.03).d(0.04).Bytes()), m.PartialCrc(egaHorizontalno));
    EXPECT_EQ(Crc(Seme() + CZapis().d(0.01).d(0.02).d(0.05).Bytes()), m.PartialCrc(egaVertikalno));

    const CPaperSize custom(0.3, 0.4);
    // A size writes the same bytes for both groups: the number of the standard alone, or -1 and
    // both sides when custom. A format writes the record of its size with the version 1 in front,
    // and then its orientation.
    for (EGrupaAtributa g : {egaHorizontalno, egaVertikalno})
    {
        EXPECT_EQ(Crc(Seme() + CZapis().i(21).Bytes()), CPaperSize().PartialCrc(g));
        EXPECT_EQ(Crc(Seme() + CZapis().i(-1).d(0.3).d(0.4).Bytes()), custom.PartialCrc(g));
        EXPECT_EQ(Crc(Seme() + CZapis().i(1).i(-1).d(0.3).d(0.4).i(1).Bytes()),
                  Format(custom, epoLandscape).PartialCrc(g));
    }

    // For a group the object takes no part in, the CRC is 0 and not the CRC of the seed. The write
    // reports false and leaves the filer at position 0.
    for (EGrupaAtributa g : {egaSadrzaj, egaTabele, (EGrupaAtributa)4})
    {
        EXPECT_EQ(0u, CPaperSize().PartialCrc(g));
        EXPECT_EQ(0u, CPaperFormat().PartialCrc(g));
        EXPECT_EQ(0u, m.PartialCrc(g));
        CFiler prazan;
        prazan.open(AFiler::omWrite);
        EXPECT_FALSE(m.PartialToFiler(g, prazan));
        EXPECT_EQ(0, prazan.GetCurrentPosition());
    }
}

TEST(PartialCrcTest, DirtyTellsAChangeOfItsGroupOnly)
{
    CPaperMargins m;
    ULONG horizontalno = 0, vertikalno = 0;
    // PartialDirty compares the stored CRC with the current one and stores the current one when
    // they differ. The first call therefore answers true and fills the variable, and a second call
    // without a change answers false.
    EXPECT_TRUE(m.PartialDirty(egaHorizontalno, horizontalno));
    EXPECT_EQ(m.PartialCrc(egaHorizontalno), horizontalno);
    EXPECT_TRUE(m.PartialDirty(egaVertikalno, vertikalno));
    EXPECT_FALSE(m.PartialDirty(egaHorizontalno, horizontalno));
    EXPECT_FALSE(m.PartialDirty(egaVertikalno, vertikalno));

    // Left belongs to the horizontal group only, so the stored vertical CRC still matches. The
    // header below is the opposite case.
    m.SetLeft(0.03);
    EXPECT_TRUE(m.PartialDirty(egaHorizontalno, horizontalno));
    EXPECT_FALSE(m.PartialDirty(egaVertikalno, vertikalno));
    EXPECT_FALSE(m.PartialDirty(egaHorizontalno, horizontalno));
    m.SetHeader(0.01);
    EXPECT_FALSE(m.PartialDirty(egaHorizontalno, horizontalno));
    EXPECT_TRUE(m.PartialDirty(egaVertikalno, vertikalno));

    // A format's change of orientation changes both of its groups.
    CPaperFormat format;
    ULONG f2 = 0, f3 = 0;
    // The answers are not needed here; the two calls store the CRCs of the portrait format,
    // against which the change of orientation is then seen.
    format.PartialDirty(egaHorizontalno, f2);
    format.PartialDirty(egaVertikalno, f3);
    format.SetOrientation(epoLandscape);
    EXPECT_TRUE(format.PartialDirty(egaHorizontalno, f2));
    EXPECT_TRUE(format.PartialDirty(egaVertikalno, f3));

    // A group the object takes no part in: a change while nothing is stored, none once
    // something is, and what is stored stays.
    ULONG nista = 0;
    EXPECT_TRUE(format.PartialDirty(egaSadrzaj, nista));
    EXPECT_EQ(0u, nista);
    ULONG nesto = 77;
    EXPECT_FALSE(format.PartialDirty(egaSadrzaj, nesto));
    EXPECT_EQ(77u, nesto);
}

// ---- Records ----

struct SUzorak
{
    // The type of the object is hidden behind std::function, so sizes, formats and margins can
    // stand in one table of cases. The plain filer answers with a bool, DWG and DXF with an
    // Acad::ErrorStatus.
    const char* opis;
    std::function<bool(const std::string&)> izFilera;
    std::function<Acad::ErrorStatus(const std::vector<BYTE>&)> izDwg;
    std::function<Acad::ErrorStatus(const std::vector<AcDbDxfFiler::SGroup>&)> izDxf;
};

// Reads of a record into a copy of pocetak, that must stay as it was when the read fails.
template <class T> SUzorak Citanja(const char* opis, const T& pocetak)
{
    // Captures pocetak by value because the returned functions are called after Citanja has ended
    // and its reference argument may be gone. The lambdas below capture this one by value too.
    auto ostaje = [pocetak](T& v) { EXPECT_TRUE(v.generic_is_equal(pocetak)) << "a failed read changed it"; };
    return {opis,
            [=](const std::string& b)
            {
                // Every read starts from a fresh copy, so the outcome does not depend on the reads
                // before it.
                T v = pocetak;
                const bool ok = IzFilera(v, b);
                if (!ok) ostaje(v);
                return ok;
            },
            [=](const std::vector<BYTE>& b)
            {
                T v = pocetak;
                const Acad::ErrorStatus es = IzDwg(v, b);
                if (es != Acad::eOk) ostaje(v);
                return es;
            },
            [=](const std::vector<AcDbDxfFiler::SGroup>& g)
            {
                T v = pocetak;
                const Acad::ErrorStatus es = IzDxf(v, g);
                if (es != Acad::eOk) ostaje(v);
                return es;
            }};
}

TEST(PaperRecordsTest, FilerLayouts)
{
    const CPaperSize custom(0.3, 0.4);
    // A size record is the version, then the number of the standard; the two sides follow only
    // when that number is -1. A format puts its own version in front of a whole size record and
    // its orientation, 0 or 1, after it, so Ledger in landscape is 1, 1, 5, 1.
    EXPECT_EQ(CZapis().i(1).i(21).Bytes(), Filer(CPaperSize()));
    EXPECT_EQ(CZapis().i(1).i(-1).d(0.3).d(0.4).Bytes(), Filer(custom));
    EXPECT_EQ(CZapis().i(1).i(1).i(5).i(1).Bytes(), Filer(Format(CPaperSize(epsLedger), epoLandscape)));
    EXPECT_EQ(CZapis().i(1).i(1).i(-1).d(0.3).d(0.4).i(0).Bytes(), Filer(Format(custom, epoPortrait)));
    EXPECT_EQ(CZapis().i(1).d(0.01).d(0.02).d(0.03).d(0.04).d(0.05).Bytes(),
              Filer(Margine(0.01, 0.02, 0.03, 0.04, 0.05)));

    // The 2005 layouts are the same records.
    EXPECT_EQ(Filer(custom), SZapis2005<CPaperSize>(custom).filer);
    const CPaperFormat format = Format(custom, epoLandscape);
    EXPECT_EQ(Filer(format), SZapis2005<CPaperFormat>(format).filer);
    EXPECT_EQ(Dwg(format), SZapis2005<CPaperFormat>(format).dwg);
    const CPaperMargins margine = Margine(0.01, 0.02, 0.03, 0.04, 0.05);
    EXPECT_EQ(Filer(margine), SZapis2005<CPaperMargins>(margine).filer);
}

TEST(PaperRecordsTest, DwgAndDxfLayouts)
{
    // In DWG the versions are 16-bit and the other integers 32-bit, unlike the plain filer
    // records, where CZapis writes both with the same call.
    AcDbDwgFiler ocekivano;
    ocekivano.writeUInt16(1);
    ocekivano.writeUInt16(1);
    ocekivano.writeInt32(-1);
    ocekivano.writeDouble(0.3);
    ocekivano.writeDouble(0.4);
    ocekivano.writeInt32(1);
    const CPaperFormat format = Format(CPaperSize(0.3, 0.4), epoLandscape);
    EXPECT_EQ(ocekivano.bytes(), Dwg(format));
    AcDbDwgFiler standard;
    standard.writeUInt16(1);
    standard.writeInt32(21);
    EXPECT_EQ(standard.bytes(), Dwg(CPaperSize()));
    AcDbDwgFiler margine;
    margine.writeUInt16(1);
    for (double v : {0.01, 0.02, 0.03, 0.04, 0.05})
        margine.writeDouble(v);
    EXPECT_EQ(margine.bytes(), Dwg(Margine(0.01, 0.02, 0.03, 0.04, 0.05)));

    const std::vector<AcDbDxfFiler::SGroup> grupe = Dxf(format);
    // Each class opens with a 100 group holding its name and a 70 group holding its version; 90
    // holds an integer and 40 a real. The size stands whole inside the format, so the orientation
    // comes last, after the size's sides.
    const std::vector<std::pair<short, std::wstring>> ocekivaneGrupe = {
        {100, L"CPaperFormat"}, {70, L"1"}, {100, L"CPaperSize"}, {70, L"1"}, {90, L"-1"}, {40, L"0.3"},
        {40, L"0.4"},           {90, L"1"}};
    ASSERT_EQ(ocekivaneGrupe.size(), grupe.size());
    for (size_t i = 0; i < grupe.size(); ++i)
    {
        const AcDbDxfFiler::SGroup& g = grupe[i];
        EXPECT_EQ(ocekivaneGrupe[i].first, g.code) << i;
        // Brings the three kinds of value to one string for the comparison. to_wstring(0.3) gives
        // 0.300000, and its first three characters are the 0.3 of the table.
        const std::wstring vrednost = g.code == 100  ? g.text
                                      : g.code == 40 ? std::to_wstring(g.real[0]).substr(0, 3)
                                                     : std::to_wstring(g.integer);
        EXPECT_EQ(ocekivaneGrupe[i].second, vrednost) << i;
    }
    const std::vector<AcDbDxfFiler::SGroup> margineDxf = Dxf(Margine(0.01, 0.02, 0.03, 0.04, 0.05));
    // The marker, the version and five reals. The values start at index 2, and since the margins
    // were given as 0.01 to 0.05 in record order, the loop below can compute each one from its
    // index.
    ASSERT_EQ(7u, margineDxf.size());
    EXPECT_EQ(L"CPaperMargins", margineDxf[0].text);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(40, margineDxf[2 + i].code);
        EXPECT_EQ(0.01 * (i + 1), margineDxf[2 + i].real[0]);
    }
}

TEST(PaperRecordsTest, EveryMediumReadsBackWhatWasWritten)
{
    const CPaperSize custom(0.33, 0.12);
    const std::vector<CPaperFormat> formati = {CPaperFormat(), Format(custom, epoLandscape),
                                               Format(CPaperSize(epsSestinaDIN), epoLandscape),
                                               Format(CPaperSize(epsCom10), epoPortrait)};
    for (const CPaperFormat& izvor : formati)
    {
        for (bool u2005 : {false, true})
        {
            // The targets start with a 0.9 x 0.9 sheet that none of the sources has, so a side the
            // read left untouched would show.
            CPaperFormat f = Format(CPaperSize(0.9, 0.9), epoLandscape), dwg = f, dxf = f;
            EXPECT_TRUE(IzFilera(f, Filer(izvor, u2005)));
            EXPECT_EQ(Acad::eOk, IzDwg(dwg, Dwg(izvor, u2005)));
            EXPECT_EQ(Acad::eOk, IzDxf(dxf, Dxf(izvor)));
            for (const CPaperFormat* procitan : {&f, &dwg, &dxf})
            {
                EXPECT_TRUE(procitan->generic_is_equal(izvor));
                EXPECT_EQ(izvor, *procitan);
                // Checked separately, because == looks at the sides and the orientation: A4 and A4
                // Small are equal to it although their standards differ.
                EXPECT_EQ(izvor.GetSize().GetStandard(), procitan->GetSize().GetStandard());
            }
        }
    }
    // The right margin of 0.7 is wider than any side of A4. It has to come back as written, so a
    // read does not fit margins to a page.
    const CPaperMargins margine = Margine(0.011, 0.031, 0.0, 0.7, 0.02);
    CPaperMargins f, dwg, dxf;
    EXPECT_TRUE(IzFilera(f, Filer(margine)));
    EXPECT_EQ(Acad::eOk, IzDwg(dwg, Dwg(margine)));
    EXPECT_EQ(Acad::eOk, IzDxf(dxf, Dxf(margine)));
    for (const CPaperMargins* procitane : {&f, &dwg, &dxf})
        EXPECT_TRUE(procitane->generic_is_equal(margine));

    // A standard read takes its table sides, whatever the object held.
    CPaperSize size(0.5, 0.5);
    ASSERT_TRUE(IzFilera(size, CZapis().i(1).i(epsB4)));
    EXPECT_EQ(epsB4, size.GetStandard());
    // Compared exactly: the record holds only the number of the standard, so the sides must be the
    // table's own values.
    EXPECT_EQ(CPaperSize::StdWidth(epsB4), size.GetWidth());
    EXPECT_EQ(CPaperSize::StdHeight(epsB4), size.GetHeight());
    // Back to custom before the next medium, otherwise a standard left by the previous read could
    // hide sides that were not taken over.
    size.SetCustom(0.5, 0.5);
    ASSERT_EQ(Acad::eOk, IzDxf(size, {Grupa(100, 0, L"CPaperSize"), Grupa(70, 1), Grupa(90, epsA3)}));
    EXPECT_EQ(CPaperSize::StdHeight(epsA3), size.GetHeight());
    size.SetCustom(0.5, 0.5);
    ASSERT_EQ(Acad::eOk, IzDwg(size, CDwgZapis(1).i(epsA5)));
    EXPECT_EQ(CPaperSize::StdWidth(epsA5), size.GetWidth());
}

// A DWG record built value by value: 16-bit versions, 32-bit ints, doubles.
class CDwg
{
public:
    // Like the other two writers it returns the object itself, so a record reads from left to
    // right as one chain.
    CDwg& v(uint16_t verzija)
    {
        m_filer.writeUInt16(verzija);
        return *this;
    }
    CDwg& i(int32_t broj)
    {
        m_filer.writeInt32(broj);
        return *this;
    }
    CDwg& d(double broj)
    {
        m_filer.writeDouble(broj);
        return *this;
    }
    // Lets a finished chain stand directly where a vector of bytes is expected, as in the tables
    // of cases below.
    operator std::vector<BYTE>() const { return m_filer.bytes(); }

private:
    AcDbDwgFiler m_filer;
};

// A group of code 40. Grupa fills in the code and an integer, so the real value is put in
// afterwards.
AcDbDxfFiler::SGroup D(double v)
{
    AcDbDxfFiler::SGroup g = Grupa(40, 0);
    g.real[0] = v;
    return g;
}

std::vector<AcDbDxfFiler::SGroup> Pocetak(const wchar_t* klasa, int verzija)
{
    // The two groups every class opens its DXF record with: the marker with the class name, then
    // the version. The version is a parameter so that the tests can also make records with an
    // unknown one.
    return {Grupa(100, 0, klasa), Grupa(70, verzija)};
}

std::vector<AcDbDxfFiler::SGroup> G(std::initializer_list<std::vector<AcDbDxfFiler::SGroup>> delovi)
{
    // Joins the parts in the order given, which lets a size record be nested between the opening
    // and the orientation of a format.
    std::vector<AcDbDxfFiler::SGroup> grupe;
    for (const auto& deo : delovi)
        grupe.insert(grupe.end(), deo.begin(), deo.end());
    return grupe;
}

// The same record in the three media.
struct SZapisi
{
    const char* opis;
    std::string filer;
    std::vector<BYTE> dwg;
    std::vector<AcDbDxfFiler::SGroup> dxf;
};

// Records no writer makes are refused, and the object keeps its values.
TEST(PaperRecordsTest, DamagedRecordsAreRefused)
{
    const CPaperSize size(0.3, 0.4);
    const CPaperFormat format = Format(CPaperSize(epsLetter), epoLandscape);
    const CPaperMargins margine = Margine(0.01, 0.02, 0.03, 0.04, 0.05);
    // One reader for each class, each with a starting value unlike the defaults, so that an object
    // reset by a failed read would be noticed and not only one half filled.
    const SUzorak velicina = Citanja("size", size), formata = Citanja("format", format),
                  margina = Citanja("margins", margine);
    const auto sz = Pocetak(L"CPaperSize", 1), fm = Pocetak(L"CPaperFormat", 1),
               mg = Pocetak(L"CPaperMargins", 1);
    struct
    {
        // A reference to one of the three readers above, which live until the end of the test.
        const SUzorak& citanja;
        // All versions in these records are 1, so a refusal can come only from the damaged or
        // absent value. The numbers 49 and -2 are the nearest ones outside the valid range, which
        // runs from -1 for custom to 48.
        SZapisi zapisi;
    } slucajevi[] = {
        {velicina,
         {"standard after the table", CZapis().i(1).i(49), CDwg().v(1).i(49), G({sz, {Grupa(90, 49)}})}},
        {velicina,
         {"standard before the table", CZapis().i(1).i(-2), CDwg().v(1).i(-2), G({sz, {Grupa(90, -2)}})}},
        {velicina,
         {"negative width", CZapis().i(1).i(-1).d(-0.2).d(0.3), CDwg().v(1).i(-1).d(-0.2).d(0.3),
          G({sz, {Grupa(90, -1), D(-0.2), D(0.3)}})}},
        {velicina,
         {"height not a number", CZapis().i(1).i(-1).d(0.2).d(kNaN), CDwg().v(1).i(-1).d(0.2).d(kNaN),
          G({sz, {Grupa(90, -1), D(0.2), D(kNaN)}})}},
        {velicina,
         {"infinite width", CZapis().i(1).i(-1).d(kInf).d(0.3), CDwg().v(1).i(-1).d(kInf).d(0.3),
          G({sz, {Grupa(90, -1), D(kInf), D(0.3)}})}},
        {velicina,
         {"custom size without its height", CZapis().i(1).i(-1).d(0.2), CDwg().v(1).i(-1).d(0.2),
          G({sz, {Grupa(90, -1), D(0.2)}})}},
        {formata,
         {"orientation 2", CZapis().i(1).i(1).i(21).i(2), CDwg().v(1).v(1).i(21).i(2),
          G({fm, sz, {Grupa(90, 21), Grupa(90, 2)}})}},
        {formata,
         {"orientation -1", CZapis().i(1).i(1).i(21).i(-1), CDwg().v(1).v(1).i(21).i(-1),
          G({fm, sz, {Grupa(90, 21), Grupa(90, -1)}})}},
        {formata,
         {"damaged size in a format", CZapis().i(1).i(1).i(300).i(0), CDwg().v(1).v(1).i(300).i(0),
          G({fm, sz, {Grupa(90, 300), Grupa(90, 0)}})}},
        {formata,
         {"format without its orientation", CZapis().i(1).i(1).i(21), CDwg().v(1).v(1).i(21),
          G({fm, sz, {Grupa(90, 21)}})}},
        {margina,
         {"negative margin", CZapis().i(1).d(0.01).d(0.02).d(-0.03).d(0.04).d(0.05),
          CDwg().v(1).d(0.01).d(0.02).d(-0.03).d(0.04).d(0.05),
          G({mg, {D(0.01), D(0.02), D(-0.03), D(0.04), D(0.05)}})}},
        {margina,
         {"header not a number", CZapis().i(1).d(0.01).d(0.02).d(0.03).d(0.04).d(kNaN),
          CDwg().v(1).d(0.01).d(0.02).d(0.03).d(0.04).d(kNaN),
          G({mg, {D(0.01), D(0.02), D(0.03), D(0.04), D(kNaN)}})}},
        {margina,
         {"margins without the header", CZapis().i(1).d(0.01).d(0.02).d(0.03).d(0.04),
          CDwg().v(1).d(0.01).d(0.02).d(0.03).d(0.04), G({mg, {D(0.01), D(0.02), D(0.03), D(0.04)}})}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.zapisi.opis);
        // Besides the refusal asked for here, the three readers check for themselves that the
        // object kept its values.
        EXPECT_FALSE(s.citanja.izFilera(s.zapisi.filer));
        EXPECT_NE(Acad::eOk, s.citanja.izDwg(s.zapisi.dwg));
        EXPECT_NE(Acad::eOk, s.citanja.izDxf(s.zapisi.dxf));
    }

    // Every record cut short is refused.
    for (const auto& [citanja, cela] : {std::pair{&velicina, Filer(size)}, std::pair{&formata, Filer(format)},
                                        std::pair{&margina, Filer(margine)}})
        for (size_t n = 0; n < cela.size(); ++n)
            EXPECT_FALSE(citanja->izFilera(cela.substr(0, n))) << citanja->opis << " " << n;
}

TEST(PaperRecordsTest, UnknownVersionsAreToldAndRefused)
{
    const auto sz = Pocetak(L"CPaperSize", 1);
    struct
    {
        // Held by value, since each row makes its own reader with its own starting object.
        SUzorak citanja;
        // Versions 2 and 0 lie directly on either side of the known 1, and the values after them
        // are valid, so only the version can cause the refusal. In the third row the format's
        // version is right and the one of the size inside it is wrong; that has to fail the whole
        // format.
        SZapisi zapisi;
    } slucajevi[] = {
        {Citanja("size", CPaperSize(0.3, 0.4)),
         {"size", CZapis().i(2).i(21), CDwg().v(2).i(21), G({Pocetak(L"CPaperSize", 2), {Grupa(90, 21)}})}},
        {Citanja("format", CPaperFormat()),
         {"format", CZapis().i(0).i(1).i(21).i(0), CDwg().v(0).v(1).i(21).i(0),
          G({Pocetak(L"CPaperFormat", 0), sz, {Grupa(90, 21), Grupa(90, 0)}})}},
        {Citanja("format", Format(CPaperSize(epsB4), epoLandscape)),
         {"size inside a format", CZapis().i(1).i(2).i(21).i(0), CDwg().v(1).v(2).i(21).i(0),
          G({Pocetak(L"CPaperFormat", 1), Pocetak(L"CPaperSize", 2), {Grupa(90, 21), Grupa(90, 0)}})}},
        {Citanja("margins", CPaperMargins()),
         {"margins", CZapis().i(2).d(0).d(0.008).d(0).d(0).d(0), CDwg().v(2).d(0).d(0.008).d(0).d(0).d(0),
          G({Pocetak(L"CPaperMargins", 2), {D(0), D(0.008), D(0), D(0), D(0)}})}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.zapisi.opis);
        {
            // Each medium has its own CPoruke in its own block, so that its messages are counted
            // apart. One bad version must give exactly one message, also when it lies in the
            // nested size.
            CPoruke poruke;
            EXPECT_FALSE(s.citanja.izFilera(s.zapisi.filer));
            EXPECT_EQ(1, poruke.Broj(L"Object version error! Version: "));
        }
        {
            CPoruke poruke;
            // This status asks AutoCAD to keep the object as a proxy, which preserves data of a
            // version the class does not know. A plain error would not say that.
            EXPECT_EQ(Acad::eMakeMeProxy, s.citanja.izDwg(s.zapisi.dwg));
            EXPECT_EQ(1, poruke.Broj(L"Class Version Control Break"));
        }
        // Covers both DXF reads below. They report the bad version through the status alone, so
        // the message expected from DWG must not appear.
        CPoruke poruke;
        EXPECT_EQ(Acad::eMakeMeProxy, s.citanja.izDxf(s.zapisi.dxf));
        // Without its subclass marker the record is not this class's.
        EXPECT_EQ(Acad::eInvalidDxfCode, s.citanja.izDxf(std::vector<AcDbDxfFiler::SGroup>(
                                             s.zapisi.dxf.begin() + 1, s.zapisi.dxf.end())));
        EXPECT_EQ(0, poruke.Broj(L"Class Version Control Break"));
    }
}

// Each value's write is checked: a filer that fails at any byte fails the record.
TEST(PaperRecordsTest, AFailedWriteIsReported)
{
    // A custom size in landscape gives the longest form of the format's record, with both sides
    // and the orientation, so the limits below fall within each kind of value.
    const CPaperFormat format = Format(CPaperSize(0.3, 0.4), epoLandscape);
    const CPaperMargins margine;
    // Goes through the common base, so the format, the size inside it and the margins take the
    // same path.
    for (const CFilerUser* v : std::initializer_list<const CFilerUser*>{&format, &format.GetSize(), &margine})
    {
        // The length of the complete record in bytes, which sets the range of limits to try.
        const size_t duzina = Slika(*v).size();
        // Every limit from 0 to one byte short of the whole is tried, so the failure falls once on
        // each byte of the record. A write whose result was ignored would let ToFiler answer 1 for
        // some limit.
        for (LONG granica = 0; granica < (LONG)duzina; ++granica)
        {
            COgranicenFiler filer(granica);
            filer.open(AFiler::omWrite);
            EXPECT_EQ(0, v->ToFiler(filer)) << granica;
            filer.close();
        }
        // With room for exactly the whole record the write must succeed. This shows that the
        // failures above came from the limit and not from the filer itself.
        COgranicenFiler filer((LONG)duzina);
        filer.open(AFiler::omWrite);
        EXPECT_EQ(1, v->ToFiler(filer));
        filer.close();
    }
}
} // namespace
} // namespace PaperFormatTests
