// The dialog of drawn bars: the presets over runs of bars, the bar list as text, the grid, and
// what OK and Cancel leave in the line.
#include "cmdbarseries/dialogs/IzborCrtaZaPrikazDlg.h"
#include "testkit/CrtezFixture.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "coresvc/Translator.h"
#include "ui/TestDriver.h"
#include "uicontrols/grid/GridCellCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace IzborCrtaZaPrikazDlgTests
{
using Dlg = CIzborCrtaZaPrikazDlg;

// Tests the choice of drawn bars at two levels: PrimeniIzborCrta on plain arrays, and the modal
// dialog operated through a test driver. Niz and Vektor convert between vectors and CArray, so
// that cases can be written as lists with one entry per bar. In the dialog tests Pokreni hands the
// fixture's line to the dialog, runs the steps while DoModal is open and returns its result, so
// the steps have to close the dialog themselves. After an edit the tests compare the choice as
// flags, grid boxes, list text and the line the dialog keeps.
CArray<int> Niz(std::vector<int> const& v)
{
    CArray<int> a;
    for (int x : v)
        a.Add(x);
    return a;
}

// Takes the elements as a pointer range; an empty array gives an empty vector.
std::vector<int> Vektor(CArray<int> const& a)
{
    return std::vector<int>(a.GetData(), a.GetData() + a.GetSize());
}

// Each case gives a command, the chosen rows, each bar's segment, the drawn flags before, the
// boundary flags and the flags expected after. Neighbouring bars with the same segment number form
// a run, and the middle and end presets work on each run separately.
TEST(IzborCrtaZaPrikaz, PresetsOverRunsOfBars)
{
    struct Slucaj
    {
        const char* ime;
        int komanda;
        std::vector<int> izabrani, segmenti, crtane, krajnje, ocekivane;
    };
    // Four and five bars of one segment, for an even and an odd middle. Counting from 0, one bar
    // from the middle is index 2 in both, while two bars are 1 and 2 of four but 2 and 3 of five.
    const std::vector<int> cetiri = {0, 0, 0, 0}, pet = {0, 0, 0, 0, 0};
    // Three runs, the middle one a single listed bar of a segment that owns no boundary bar.
    const std::vector<int> tri = {0, 0, 0, 1, 2, 2, 2}, krajeviTri = {1, 0, 0, 0, 0, 0, 1};
    // Chosen rows limit "all" and "none" only from two rows up: with row 2 alone all four bars are
    // set, with rows 0 and 3 the flags 0,1,0,0 become 1,1,0,1 and index 2 stays off. Boundary
    // flags change the end presets: two runs of four leave indices 2 and 5 undrawn when only the
    // outer bars are flagged, but all eight are drawn when indices 3 and 4 are flagged too.
    const Slucaj slucajevi[] = {
        {"one from the middle, 4 bars",
         Dlg::kJedanIzSredine,
         {},
         cetiri,
         {1, 1, 1, 1},
         {1, 0, 0, 1},
         {0, 0, 1, 0}},
        {"two from the middle, 4 bars",
         Dlg::kDvaIzSredine,
         {},
         cetiri,
         {1, 1, 1, 1},
         {1, 0, 0, 1},
         {0, 1, 1, 0}},
        {"one from the middle, 5 bars", Dlg::kJedanIzSredine, {}, pet, {0, 0, 0, 0, 0}, {}, {0, 0, 1, 0, 0}},
        {"two from the middle, 5 bars", Dlg::kDvaIzSredine, {}, pet, {0, 0, 0, 0, 0}, {}, {0, 0, 1, 1, 0}},
        {"all, no row chosen", Dlg::kDodeliSvima, {}, cetiri, {0, 1, 0, 0}, {}, {1, 1, 1, 1}},
        {"all, one row chosen", Dlg::kDodeliSvima, {2}, cetiri, {0, 1, 0, 0}, {}, {1, 1, 1, 1}},
        {"all, two rows chosen", Dlg::kDodeliSvima, {0, 3}, cetiri, {0, 1, 0, 0}, {}, {1, 1, 0, 1}},
        {"none, one row chosen", Dlg::kObrisiSvima, {1}, cetiri, {1, 1, 0, 1}, {}, {0, 0, 0, 0}},
        {"none, two rows chosen", Dlg::kObrisiSvima, {0, 1}, cetiri, {1, 1, 0, 1}, {}, {0, 0, 0, 1}},
        {"first and last",
         Dlg::kPrviIPoslednji,
         {},
         {0, 0, 0, 1, 1, 1},
         {1, 1, 1, 1, 1, 1},
         {1, 0, 0, 0, 0, 1},
         {1, 0, 0, 0, 0, 1}},
        {"first and last two",
         Dlg::kPrvaIPoslednjaDva,
         {},
         {0, 0, 0, 0, 1, 1, 1, 1},
         {0, 0, 0, 0, 0, 0, 0, 0},
         {1, 0, 0, 0, 0, 0, 0, 1},
         {1, 1, 0, 1, 1, 0, 1, 1}},
        // The second run's first bar is a boundary bar: the one after it is not drawn.
        {"first and last two, boundary",
         Dlg::kPrvaIPoslednjaDva,
         {},
         {0, 0, 0, 0, 1, 1, 1, 1},
         {0, 0, 0, 0, 0, 0, 0, 0},
         {1, 0, 0, 1, 1, 0, 0, 1},
         {1, 1, 1, 1, 1, 1, 1, 1}},
        {"two from the middle, a run of one",
         Dlg::kDvaIzSredine,
         {},
         tri,
         {0, 0, 0, 0, 0, 0, 0},
         krajeviTri,
         {0, 1, 0, 1, 0, 1, 0}},
        {"first and last two, a run of one",
         Dlg::kPrvaIPoslednjaDva,
         {},
         tri,
         {0, 0, 0, 0, 0, 0, 0},
         krajeviTri,
         {1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CArray<int> crtane = Niz(s.crtane);
        // An empty boundary list in a case means no boundary bars; it is widened to zeros of the
        // same length as the segments, so the arrays stay parallel.
        const bool promena =
            Dlg::PrimeniIzborCrta(s.komanda, Niz(s.izabrani), Niz(s.segmenti), crtane,
                                  Niz(s.krajnje.empty() ? std::vector<int>(s.segmenti.size()) : s.krajnje));
        EXPECT_EQ(Vektor(crtane), s.ocekivane);
        // The return value must report a real change of the flags, not merely that the command
        // ran. The dialog test of the menu relies on this distinction.
        EXPECT_EQ(promena, s.crtane != s.ocekivane);
    }
}

TEST(IzborCrtaZaPrikaz, ARunOfOneTouchesNoBarOutsideIt)
{
    // The single bar of a run at the end of the list: neither preset reaches past it.
    for (int komanda : {Dlg::kDvaIzSredine, Dlg::kPrvaIPoslednjaDva})
    {
        // Index 2 is the last valid one, so a second bar taken after the run's first would be
        // index 3, outside the array.
        CArray<int> crtane = Niz({0, 0, 0});
        Dlg::PrimeniIzborCrta(komanda, CArray<int>(), Niz({0, 0, 1}), crtane, Niz({1, 0, 0}));
        EXPECT_EQ(crtane[2], 1) << komanda;
    }
}

// Gives each dialog test a fresh line with a known choice, and the helpers that run the dialog and
// read it back.
class IzborCrtaZaPrikazDlgTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        CrtezFixture::SetUp();
        // Registered first, before a test opens the dialog or looks up its bitmap.
        Dlg::RegistrujResurse((HINSTANCE)0x23004);
        // One segment of 8 bars along 1000; bars 1, 2, 3, 5 and 7 drawn.
        ASSERT_TRUE(
            linija.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(700, 0, 0)), CVektor::zVektor, CToler::gDefltTol));
        // Eight bars over a length of 700 leave seven gaps of 100. The indices set next count from
        // 0, so 4 means bar 5.
        ASSERT_TRUE(linija.SetBrojKomadaNaSegmentu(0, 8));
        linija.PostaviNizIndeksovZaRedakPrikaz(0, Niz({0, 1, 2, 4, 6}));
    }
    static CString Tekst(CDialog& d, int id)
    {
        CString t;
        d.GetDlgItem(id)->GetWindowText(t);
        return t;
    }
    // The cast holds because Pokreni expects just the dialog with this class's IDD.
    static Dlg& D(CDialog& d) { return static_cast<Dlg&>(d); }
    // The drawn flags the line keeps.
    static std::vector<int> Crtane(CLinijaSerije const& l)
    {
        CArray<int> s, b, c, k;
        CArray<double> p;
        // The call fills five parallel arrays; the drawn flags are the fourth, and the others are
        // dropped.
        l.DajPodatkeCrtaZaIzbor(s, b, p, c, k);
        return Vektor(c);
    }
    // Runs the dialog over the line with the steps; its result.
    INT_PTR Pokreni(Dlg& dlg, std::function<void(Dlg&)> koraci)
    {
        // The driver must be in place before DoModal, which does not return until the dialog
        // closes. The steps run inside that call, so capturing them by reference is sound.
        ui::test::Driver driver;
        driver.ExpectDialog(Dlg::IDD, [&](CDialog& d) { koraci(D(d)); });
        dlg.SetLinijaSerije(linija, eKonstSerijaUOsnovi);
        const INT_PTR r = dlg.DoModal();
        // Checked after the dialog has closed, so a dialog that never appeared is reported as
        // well.
        EXPECT_TRUE(driver.Failures().empty());
        return r;
    }

    CLinijaSerije linija;
};

// The grids' images, 16 of 16 pixels on the mask colour: the mark of the number column at 2, a
// ticked box at 12.
TEST_F(IzborCrtaZaPrikazDlgTest, TheGridsImagesAreTheNumberMarkAndTheTickedBox)
{
    const COLORREF maska = RGB(0xC0, 0xC0, 0xC0), crna = RGB(0, 0, 0), plava = RGB(0, 80, 200);
    // The module that holds the bitmap is looked up first, since the resource need not be in the
    // running program itself.
    HBITMAP slike = ::LoadBitmapW(AfxFindResourceHandle(MAKEINTRESOURCEW(Dlg::kBitmapaSlika), RT_BITMAP),
                                  MAKEINTRESOURCEW(Dlg::kBitmapaSlika));
    ASSERT_NE(nullptr, slike);
    BITMAP bm{};
    GetObjectW(slike, sizeof bm, &bm);
    // Sixteen images of 16 pixels side by side make 256.
    EXPECT_EQ(256, bm.bmWidth);
    EXPECT_EQ(16, bm.bmHeight);
    HDC dc = CreateCompatibleDC(nullptr);
    // GetPixel reads through a device context, so the bitmap is selected into one in memory.
    SelectObject(dc, slike);
    struct STacka
    {
        int slika, x, y;
        COLORREF boja;
    } const tacke[] = {
        {0, 6, 5, maska},   {2, 6, 3, plava},  {2, 10, 12, plava},  {2, 3, 6, plava}, {2, 8, 8, maska},
        {2, 6, 2, maska},   {12, 3, 3, crna},  {12, 12, 12, crna},  {12, 5, 7, crna}, {12, 11, 5, crna},
        {12, 9, 10, maska}, {12, 2, 3, maska}, {15, 15, 15, maska},
    };
    // The image number shifts the column: point 3 of image 12 is column 12 * 16 + 3 = 195.
    for (const STacka& t : tacke)
        EXPECT_EQ(t.boja, GetPixel(dc, t.slika * 16 + t.x, t.y)) << t.slika << ": " << t.x << "," << t.y;
    // The context is deleted first because a bitmap cannot be deleted while it is selected into
    // one.
    DeleteDC(dc);
    DeleteObject(slike);
}

TEST_F(IzborCrtaZaPrikazDlgTest, TheGridAndTheTextShowTheBars)
{
    Dlg dlg;
    Pokreni(dlg,
            [&](Dlg& d)
            {
                // The header row plus eight bars; grid row n is therefore bar n and index n - 1 in
                // the arrays.
                ASSERT_EQ(d.m_grid.GetRowCount(), 9);
                EXPECT_EQ(d.m_grid.GetItemText(0, 1), CString(gPyLang.Do(L"Polozaj")));
                EXPECT_EQ(d.m_grid.GetItemText(0, 2), CString(gPyLang.Do(L"Retki prikaz")));
                // Bar 3 of 8 over 700: at 200.
                CString ocekivano;
                // The stored place is a fraction of the line: 2/7 of 700 gives 200.00. The fixed
                // text in the second check keeps this from agreeing with itself by a shared error.
                ocekivano.Format(L"%.2f", d.m_mesta[2] * linija.GetSumaLzaDlg(CToler::gDefltTol));
                EXPECT_EQ(d.m_grid.GetItemText(3, 1), ocekivano);
                EXPECT_EQ(d.m_grid.GetItemText(3, 1), CString(L"200.00"));
                auto* cetvrta = dynamic_cast<CGridCellCheck*>(d.m_grid.GetCell(4, 2));
                ASSERT_TRUE(cetvrta);
                EXPECT_FALSE(cetvrta->GetCheck());
                EXPECT_TRUE(dynamic_cast<CGridCellCheck*>(d.m_grid.GetCell(5, 2))->GetCheck());
                // Three neighbours are written as a range, and bars standing alone by their
                // numbers.
                EXPECT_EQ(Tekst(d, Dlg::kSpisak), CString(L"1-3,5,7"));
                d.EndDialog(IDCANCEL);
            });
}

// A list is refused as a whole: 9 is beyond the eight bars, 4-2 runs backwards and takes the valid
// 1 down with it, and 3-3 is not accepted as a range. After a refusal the text and the flags are
// those from before.
TEST_F(IzborCrtaZaPrikazDlgTest, TypedListIsAppliedWholeOrNotAtAll)
{
    struct Slucaj
    {
        const wchar_t* tekst;
        const wchar_t* posle;
        std::vector<int> crtane;
    };
    const Slucaj slucajevi[] = {
        {L"2-4", L"2-4", {0, 1, 1, 1, 0, 0, 0, 0}},
        {L"9", L"1-3,5,7", {1, 1, 1, 0, 1, 0, 1, 0}},
        {L"1,4-2", L"1-3,5,7", {1, 1, 1, 0, 1, 0, 1, 0}},
        {L"3-3", L"1-3,5,7", {1, 1, 1, 0, 1, 0, 1, 0}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(std::wstring(s.tekst));
        Dlg dlg;
        Pokreni(dlg,
                [&](Dlg& d)
                {
                    ui::test::ReplaceText(d.GetDlgItem(Dlg::kSpisak)->m_hWnd, s.tekst);
                    // Moving the focus out of the field is what applies the text; OK is not
                    // pressed here.
                    ui::test::Focus(d.GetDlgItem(IDOK)->m_hWnd);
                    EXPECT_EQ(Tekst(d, Dlg::kSpisak), CString(s.posle));
                    EXPECT_EQ(Vektor(d.m_crtane), s.crtane);
                    EXPECT_EQ(dynamic_cast<CGridCellCheck*>(d.m_grid.GetCell(2, 2))->GetCheck(), s.crtane[1]);
                    // The dialog's own line follows at once, without waiting for OK.
                    EXPECT_EQ(Crtane(d.m_linija), s.crtane);
                    d.EndDialog(IDCANCEL);
                });
    }
}

TEST_F(IzborCrtaZaPrikazDlgTest, APresetFromTheMenuOfTheCheckColumn)
{
    Dlg dlg;
    Pokreni(dlg,
            [&](Dlg& d)
            {
                // A second driver answers the popup menus while the outer one is still running the
                // dialog.
                ui::test::Driver meni;
                // "Jedan iz sredine": bar 5 of 8.
                meni.ExpectMenu(2);
                ASSERT_TRUE(ui::test::RClickCell(d.m_grid.m_hWnd, 0, 2));
                EXPECT_EQ(meni.Pending(), 0u);
                EXPECT_TRUE(meni.Failures().empty());
                // Index 4 is the middle of eight, and the earlier choice is cleared.
                EXPECT_EQ(Vektor(d.m_crtane), (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0}));
                EXPECT_EQ(Tekst(d, Dlg::kSpisak), CString(L"5"));
                EXPECT_TRUE(dynamic_cast<CGridCellCheck*>(d.m_grid.GetCell(5, 2))->GetCheck());
                // The same again changes nothing: the grid is not refilled.
                d.m_grid.SetItemText(1, 1, L"x");
                meni.ExpectMenu(2);
                ASSERT_TRUE(ui::test::RClickCell(d.m_grid.m_hWnd, 3, 2));
                // The marker written into the cell would be overwritten by a refill, so its
                // survival shows that an unchanged choice leaves the grid alone.
                EXPECT_EQ(d.m_grid.GetItemText(1, 1), CString(L"x"));
                // No menu on the other columns.
                ASSERT_TRUE(ui::test::RClickCell(d.m_grid.m_hWnd, 3, 1));
                EXPECT_TRUE(meni.Failures().empty());
                d.EndDialog(IDCANCEL);
            });
}

TEST_F(IzborCrtaZaPrikazDlgTest, ACheckBoxClickedTogglesItsBar)
{
    Dlg dlg;
    Pokreni(dlg,
            [&](Dlg& d)
            {
                auto* celija = dynamic_cast<CGridCellCheck*>(d.m_grid.GetCell(4, 2));
                ASSERT_TRUE(celija);
                CRect r;
                ASSERT_TRUE(d.m_grid.GetCellRect(4, 2, &r));
                // The box is calculated from the cell's size alone, so its centre is relative to
                // the cell. Adding the cell's corner gives a point in the grid, and ClientToScreen
                // turns it into the screen point that ClickAt takes.
                CPoint p = celija->CheckBoxRect(CSize(r.Width(), r.Height())).CenterPoint();
                p.x += r.left;
                p.y += r.top;
                d.m_grid.ClientToScreen(&p);
                ui::test::ClickAt(p, d.m_hWnd);
                EXPECT_TRUE(celija->GetCheck());
                EXPECT_EQ(d.m_crtane[3], 1);
                // Bar 4 closes the gap between 1-3 and 5, so the text joins them into one range.
                EXPECT_EQ(Tekst(d, Dlg::kSpisak), CString(L"1-5,7"));
                EXPECT_EQ(Crtane(d.m_linija)[3], 1);
                d.EndDialog(IDCANCEL);
            });
}

TEST_F(IzborCrtaZaPrikazDlgTest, OkGivesTheLineWithItsChoiceCancelLeavesIt)
{
    for (int kraj : {IDOK, IDCANCEL})
    {
        SCOPED_TRACE(kraj);
        Dlg dlg;
        const INT_PTR r = Pokreni(dlg,
                                  [&](Dlg& d)
                                  {
                                      // The list is typed in both runs, so Cancel has a real
                                      // change to discard.
                                      ui::test::ReplaceText(d.GetDlgItem(Dlg::kSpisak)->m_hWnd, L"8");
                                      ui::test::Click(d.GetDlgItem(kraj)->m_hWnd);
                                  });
        EXPECT_EQ(r, kraj);
        if (kraj == IDOK)
        {
            // Only bar 8 is left in the dialog's line, since a typed list replaces the earlier
            // choice and does not add to it.
            EXPECT_EQ(Crtane(dlg.GetLinijaSerije()), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 1}));
        }
        // The caller's line is its own either way.
        EXPECT_EQ(Crtane(linija), (std::vector<int>{1, 1, 1, 0, 1, 0, 1, 0}));
    }
}
} // namespace IzborCrtaZaPrikazDlgTests
