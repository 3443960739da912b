// The small controls of the format pages: the alignment picker, the colour menu, the colour
// buttons that report to the format dialog, and the edit of a reinforcement filter.
#include "report/ui/BiracHorzRavnanjaUTabeli.h"
#include "report/ui/ColorMenu.h"
#include "report/ui/EditVrstaArmature.h"
#include "report/ui/FontCombosSubDialog.h"
#include "report/ui/FormatHartijeDlg.h"
#include "report/ui/PropertyPageColorBtnST.h"
#include "report/model/CitacDokumenta.h"
#include "testkit/DokumentFixture.h"
#include "testkit/UiFixture.h"
#include "gfx/InfoContext.h"
#include "ui/CDialog.h"
#include "ui/Paint.h"
#include "ui/RichEditInit.h"
#include "ui/TestDriver.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace KontroleFormataTabeleTests
{
namespace uit = ui::test;

namespace
{
// These ids tie the real button windows to the picker: the fixture creates the buttons with them
// and passes the same three, in the order left, centre, right, to the picker's constructor.
constexpr int kLevo = 2042, kCentar = 2043, kDesno = 2044;

// A parentless visible window that lives exactly as long as the C++ object: created in the
// constructor, destroyed in the destructor. The tests hang their controls on it, so it has to be
// declared ahead of the objects that use those controls.
class Prozor : public CDialog
{
public:
    Prozor() { CreateEx(0, L"Static", L"", WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr); }
    ~Prozor() override { DestroyWindow(); }
};

// Keeps every reported alignment in order but only the last sender, which is enough to check both
// the number of reports and who made them.
class Primalac : public APrimalacObavestenjaOdBiracaRavnanja
{
public:
    void Obavestenje_IzabranoRavnanje(CBiracHorzRavnanjaUTabeli* b, int r) override
    {
        birac = b;
        javljeno.push_back(r);
    }
    CBiracHorzRavnanjaUTabeli* birac = nullptr;
    std::vector<int> javljeno;
};

class Birac : public testing::Test
{
protected:
    // The three button windows must exist before DoDataExchange, because the exchange connects the
    // picker's members to windows by id. OnInitDialog follows it, as in a dialog that is being
    // opened.
    Birac() : birac(kLevo, kCentar, kDesno, &primalac)
    {
        int x = 10;
        for (int id : {kLevo, kCentar, kDesno})
        {
            uitest::Control(prozor.m_hWnd, L"Button", L"x", id, BS_AUTOCHECKBOX | BS_PUSHLIKE,
                            RECT{x, 10, x + 20, 30});
            x += 25;
        }
        CDataExchange dx(&prozor, FALSE);
        birac.DoDataExchange(&dx);
        birac.OnInitDialog();
    }
    // Gives one character per button in the order left, centre, right: 1 checked, 0 unchecked, -
    // disabled. A picker bound to the value 1 therefore reads "010".
    std::string Stanje()
    {
        std::string s;
        for (CButtonST* b : {&birac.m_btnLevo, &birac.m_btnCentar, &birac.m_btnDesno})
            s += b->IsWindowEnabled() ? (b->GetCheck() ? "1" : "0") : "-";
        return s;
    }
    // The order of these members matters. The picker's constructor takes the address of primalac,
    // and since members are destroyed in reverse, the picker goes first and the window it is
    // attached to goes last.
    Prozor prozor;
    Primalac primalac;
    CBiracHorzRavnanjaUTabeli birac;
};

TEST_F(Birac, ShowsTheBoundValue)
{
    // The values 0, 1 and 2 check one button. The values 3 and -1 match none, which must leave all
    // three unchecked yet still enabled, unlike the unbound picker below.
    const struct
    {
        int vrednost;
        const char* stanje;
    } slucajevi[] = {{0, "100"}, {1, "010"}, {2, "001"}, {3, "000"}, {-1, "000"}};
    for (const auto& c : slucajevi)
    {
        int v = c.vrednost;
        // The picker is given an address and not a value, so it has to be bound again in each
        // round, because v is a new variable every time. Refresh then brings the buttons into line
        // with it.
        birac.SetRavnanjeSource(&v);
        birac.Refresh();
        EXPECT_EQ(c.stanje, Stanje()) << c.vrednost;
    }
    birac.SetRavnanjeSource(nullptr);
    birac.Refresh();
    EXPECT_EQ("---", Stanje());
    CString tekst;
    // The windows were created with the caption "x", so an empty text here proves that the picker
    // removed it.
    birac.m_btnLevo.GetWindowText(tekst);
    EXPECT_TRUE(tekst.IsEmpty());
}

TEST_F(Birac, AClickStoresAndReports)
{
    birac.OnButtonClicked(kDesno); // unbound: nothing
    EXPECT_TRUE(primalac.javljeno.empty());
    // Starting from 3 leaves no button checked, so the first click has to produce its whole state
    // by itself.
    int v = 3;
    birac.SetRavnanjeSource(&v);
    birac.Refresh();
    // The last row clicks the centre button twice running. An automatic check box would uncheck
    // itself on the second click, so this row proves that the picker keeps the button checked and
    // reports the value again.
    const struct
    {
        int id;
        int vrednost;
        const char* stanje;
    } klikovi[] = {{kDesno, 2, "001"}, {kLevo, 0, "100"}, {kCentar, 1, "010"}, {kCentar, 1, "010"}};
    std::vector<int> javljeno;
    for (const auto& k : klikovi)
    {
        uit::Click(::GetDlgItem(prozor.m_hWnd, k.id));
        EXPECT_EQ(k.vrednost, v);
        EXPECT_EQ(k.stanje, Stanje());
        javljeno.push_back(k.vrednost);
    }
    EXPECT_EQ(javljeno, primalac.javljeno);
    EXPECT_EQ(&birac, primalac.birac);
    birac.OnButtonClicked(9999); // another id: the value stays, reported again
    EXPECT_EQ(1, v);
}

// Picks entry n of the popup menu; remembers the menu shown.
class VozacMenija : public ui::Driver
{
public:
    void OnDialog(CDialog&) override {}
    int OnMessageBox(const wchar_t*, const wchar_t*, UINT) override { return 0; }
    int OnPopupMenu(const ui::ShownMenu& m) override
    {
        meni = m;
        // The result is a zero-based position in the menu, not a command id; -1 stands for a menu
        // closed without a choice.
        return izbor;
    }
    int izbor = -1;
    ui::ShownMenu meni;
};

TEST(ColorMenu, EntriesIdsAndColours)
{
    // The position in this table is the id less 25009, so 25009 is black and 25024 is white.
    const COLORREF boje[] = {RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
                             RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(128, 128, 128),
                             RGB(192, 192, 192), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
                             RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
    for (UINT id = 25009; id <= 25024; ++id)
        EXPECT_EQ(boje[id - 25009], CColorMenu::GetColor(id)) << id;
    // 25025 is the seventeenth menu entry and has the system's text colour instead of a fixed one.
    // An id below the range, such as 25008, falls back to that same colour.
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), CColorMenu::GetColor(25025));
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), CColorMenu::GetColor(25008));

    Prozor vlasnik;
    VozacMenija vozac;
    // The driver is a local object, so the previous one is put back before the test ends;
    // otherwise later tests would call into an object that no longer exists.
    ui::Driver* pre = ui::GetDriver();
    ui::SetDriver(&vozac);
    // First, middle and last entry, then no choice: 0 gives 25009, 7 gives 25016, 16 gives 25025
    // and -1 gives 0.
    for (int izbor : {0, 7, 16, -1})
    {
        SCOPED_TRACE(izbor);
        CColorMenu meni;
        vozac.izbor = izbor;
        // TPM_RETURNCMD makes the call return the chosen id instead of sending a command to the
        // owner, so 0 has to mean that nothing was chosen.
        const UINT id = (UINT)meni.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, 100, 100, &vlasnik);
        EXPECT_EQ(izbor < 0 ? 0u : 25009u + izbor, id);
        ASSERT_EQ(17u, vozac.meni.items.size());
        // Measured on the display: the blank's extent and 50 pixels; drawn one below the other
        // with the swatch from 5 to 45 pixels filled with the entry's colour.
        CDC ic;
        ic.Attach(CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr));
        const CSize razmak = ic.GetTextExtent(L" ", 1);
        const ui::SOwnerDrawnMenu& slika = ui::LastOwnerDrawnMenu();
        ASSERT_EQ(17u, slika.sizes.size());
        int vrh = 0;
        for (size_t i = 0; i < vozac.meni.items.size(); ++i)
        {
            const ui::ShownMenu::Item& stavka = vozac.meni.items[i];
            EXPECT_EQ(25009u + i, stavka.id);
            EXPECT_EQ((UINT)MFT_OWNERDRAW, stavka.type & MFT_OWNERDRAW);
            EXPECT_EQ(razmak.cx + 50, slika.sizes[i].cx);
            EXPECT_EQ(razmak.cy, slika.sizes[i].cy);
            // All three pixels are taken halfway down the entry: x 25 lies inside the swatch, x 2
            // in the margin to its left and x 5 on its left edge.
            const int y = vrh + slika.sizes[i].cy / 2;
            EXPECT_EQ(CColorMenu::GetColor(stavka.id), slika.Pixel(25, y)) << i;
            EXPECT_EQ(RGB(255, 255, 255), slika.Pixel(2, y)) << i;
            EXPECT_EQ(RGB(0, 0, 0), slika.Pixel(5, y)) << i; // the outline
            vrh += slika.sizes[i].cy;
        }
        // After the last entry the running top equals the sum of the heights, so the menu has no
        // gaps and no extra space at its end.
        EXPECT_EQ(vrh, slika.height);
    }
    ui::SetDriver(pre);
    EXPECT_EQ(nullptr, CreateDCW(L"WINSPOOL", nullptr, nullptr, nullptr));
    EXPECT_EQ(nullptr, CreateDCW(nullptr, nullptr, nullptr, nullptr));
}

TEST(DefaultPalette, EntriesAndBounds)
{
    HPALETTE paleta = (HPALETTE)GetStockObject(DEFAULT_PALETTE);
    ASSERT_TRUE(paleta);
    // With a count of 0 and no buffer the function returns the size of the palette instead of
    // copying entries.
    EXPECT_EQ(20u, GetPaletteEntries(paleta, 0, 0, nullptr));
    PALETTEENTRY e[3]{};
    // Three entries are asked for from index 18, but only 18 and 19 exist, so two are copied and
    // e[1] holds the last one. A start at 20 is already past the end and yields 0.
    EXPECT_EQ(2u, GetPaletteEntries(paleta, 18, 3, e));
    EXPECT_EQ(255, e[1].peRed);
    EXPECT_EQ(255, e[1].peBlue);
    EXPECT_EQ(0u, GetPaletteEntries(paleta, 20, 1, e));
    // A stock brush is a valid GDI handle of the wrong kind; it has to be turned down with 0, not
    // read as a palette.
    EXPECT_EQ(0u, GetPaletteEntries((HPALETTE)GetStockObject(WHITE_BRUSH), 0, 1, e));
}

// Restores the driver in TearDown and not at the end of a test body, because TearDown also runs
// when a failed ASSERT leaves the body early. The old driver is remembered when the fixture is
// constructed.
class Dugmad : public DokumentFixture
{
protected:
    void TearDown() override
    {
        ui::SetDriver(m_pre);
        DokumentFixture::TearDown();
    }
    ui::Driver* m_pre = ui::GetDriver();
};

// Makes the click hook public, so that a test can run the reaction to a click without sending
// mouse input.
class BojaDugmeta : public CPropertyPageColorBtnST
{
public:
    using CPropertyPageColorBtnST::OnClickedHook;
};

// Checks the format dialog is disabled while the host's colour dialog is open.
class VozacBoje : public ui::Driver
{
public:
    void OnDialog(CDialog&) override {}
    int OnMessageBox(const wchar_t*, const wchar_t*, UINT) override { return 0; }
    bool OnColorIndexDialog(int& index, bool) override
    {
        // The state is sampled here because the dialog is disabled only while the colour choice is
        // open; after the click the test could no longer see it. Returning true accepts index 5.
        onemogucen = !::IsWindowEnabled(dijalog);
        index = 5;
        return true;
    }
    HWND dijalog = nullptr;
    bool onemogucen = false;
};

TEST_F(Dugmad, ColourButtonsReportToTheFormatDialog)
{
    // Without an open format dialog a change goes nowhere.
    BojaDugmeta bez;
    bez.OnClickedHook();

    Prozor dijalog;
    CWnd strana;
    strana.CreateEx(0, L"Static", L"", WS_CHILD | WS_VISIBLE, 0, 0, 200, 100, dijalog.m_hWnd, nullptr);
    {
        // The constructor publishes the dialog through gpFormatHartijeDlg and the end of this
        // block withdraws it. The colour buttons have no other link to the dialog in this test, so
        // that pointer is how a change reaches it.
        CFormatHartijeDlg format(nullptr);
        ASSERT_EQ(&format, gpFormatHartijeDlg);
        BojaDugmeta rgb;
        rgb.SubclassWindow(
            uitest::Control(strana.m_hWnd, L"Button", L"", 301, BS_PUSHBUTTON, RECT{10, 50, 60, 80}));
        COLORREF boja = RGB(10, 200, 30);
        rgb.SetColorSource(&boja);
        uit::Paint(strana.m_hWnd);
        int obojenih = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 50; ++x)
                obojenih += uit::GetPixel(rgb.m_hWnd, x, y) == boja;
        // The button covers 50 by 30 pixels, 1500 in all. A low threshold shows that the bound
        // colour is painted without fixing the exact size of the frame around it.
        EXPECT_GT(obojenih, 100);
        // Binding and painting must not count as an edit; the modified mark may appear only after
        // the click hook has run.
        EXPECT_FALSE(format.IsModified());
        rgb.OnClickedHook();
        EXPECT_TRUE(format.IsModified());
    }
    EXPECT_EQ(nullptr, gpFormatHartijeDlg);

    CFormatHartijeDlg format(nullptr);
    CPropertyPageAcadColorBtnST indeks;
    indeks.SubclassWindow(
        uitest::Control(strana.m_hWnd, L"Button", L"", 300, BS_PUSHBUTTON, RECT{10, 10, 50, 30}));
    int boja = 3;
    indeks.SetColorSource(&boja);
    VozacBoje vozac;
    // The driver reads this handle during the click, so it must be set first. It is the top window
    // and not the page, since the whole dialog is what gets disabled.
    vozac.dijalog = dijalog.m_hWnd;
    ui::SetDriver(&vozac);
    uit::Click(indeks.m_hWnd);
    EXPECT_EQ(5, boja);
    EXPECT_TRUE(vozac.onemogucen);
    EXPECT_TRUE(dijalog.IsWindowEnabled());
    EXPECT_TRUE(format.IsModified());
    // The variable is changed without the button's knowledge, so the redraw has to read it again
    // through the bound address.
    boja = 7;
    RedrawAcadColorButton(&indeks);
    // The index field beside the button shows the new value.
    std::wstring broj;
    // The test did not create the index field and has no handle to it, so it finds it by
    // elimination: a child of the page that is neither this button nor the one with id 301.
    for (HWND w = ::GetWindow(strana.m_hWnd, GW_CHILD); w; w = ::GetWindow(w, GW_HWNDNEXT))
        if (w != indeks.m_hWnd && ::GetDlgCtrlID(w) != 301)
        {
            wchar_t tekst[32] = {};
            ::GetWindowTextW(w, tekst, 32);
            broj = tekst;
        }
    EXPECT_EQ(L"7", broj);
    RedrawAcadColorButton(nullptr);
    // The page and its child windows go while the button object and the format dialog still exist.
    // Left to the end of the scope, both would be destroyed before the page, being declared after
    // it.
    strana.DestroyWindow();
}

TEST_F(Dugmad, FilterTextsAgainstTheRegulationsSteels)
{
    CCitacDokumenta citac(nullptr);
    CStringArray nazivi;
    citac.DajNaziveCelika(nazivi);
    // The cases below need two different names from the regulations; with fewer, indexing the
    // array would fail before anything was tested.
    ASSERT_GE(nazivi.GetSize(), 2);
    CEditVrstaArmature edit(nullptr, 0);
    ASSERT_EQ(nazivi.GetSize(), edit.m_Nazivi.GetSize());
    const CString a = nazivi[0], b = nazivi[1];
    // A text is a list of names joined by "+". Empty pieces are skipped, so a doubled or trailing
    // plus passes, while one unknown name spoils the whole text. Names must match exactly: a
    // trailing space is enough for a refusal.
    const struct
    {
        CString tekst;
        bool dobar;
    } slucajevi[] = {
        {a + L"+" + b, true},  {a, true},        {L"", true},       {a + L"++" + b + L"+", true},
        {a + L"+Nema", false}, {L"Nema", false}, {a + L" ", false},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(c.dobar, edit.IsTextValid(c.tekst)) << c.tekst.GetString();
    // The stored value passes without a check, even once the names no longer list it.
    edit.SetValue(a, true);
    ASSERT_EQ(a, edit.GetValue());
    edit.m_Nazivi.RemoveAll();
    EXPECT_TRUE(edit.IsTextValid(a));
    EXPECT_FALSE(edit.IsTextValid(b));
    EXPECT_TRUE(edit.IsTextValid(L""));
    // The names are put back because the enumeration at the end of the test counts them.
    edit.m_Nazivi.Add(a);
    edit.m_Nazivi.Add(b);

    // Typed into the edit: an unlisted name is refused and the stored text stays.
    Prozor prozor;
    // A second object is needed for typing: the first has no window, and its list of names has
    // been altered by hand.
    CEditVrstaArmature upis(nullptr, 0);
    upis.SubclassWindow(
        uitest::Control(prozor.m_hWnd, L"Edit", L"", 25014, WS_BORDER, RECT{10, 10, 200, 30}));
    upis.SetValue(a, true);
    uit::ReplaceText(upis.m_hWnd, (a + L"+" + b).GetString());
    EXPECT_EQ(a + L"+" + b, upis.GetValue());
    uit::ReplaceText(upis.m_hWnd, L"Nema");
    EXPECT_EQ(a + L"+" + b, upis.GetValue());

    OCArray<CString> stavke, opisi;
    // The result is the number of entries: the two names restored above and a closing "+" make
    // three. The descriptions run parallel to the entries, all of them empty.
    EXPECT_EQ(edit.m_Nazivi.GetSize() + 1, edit.EnumEscSeq(stavke, opisi));
    EXPECT_EQ(a, stavke[0]);
    EXPECT_EQ(CString(L"+"), stavke[stavke.GetSize() - 1]);
    ASSERT_EQ(stavke.GetSize(), opisi.GetSize());
    for (int i = 0; i < opisi.GetSize(); ++i)
        EXPECT_TRUE(opisi[i].IsEmpty());
}
class PrimalacFonta : public CFontCombosSubDialogEventHandler
{
public:
    void OnFontFaceChosen(const wchar_t* face) override
    {
        // Installed fonts differ between machines, so the log keeps only whether the name was
        // non-empty: "face x" or "face ".
        log.push_back(std::string("face ") + (face[0] ? "x" : ""));
    }
    void OnFontSizeChosen(int twips) override { log.push_back("size " + std::to_string(twips)); }
    void OnFontCombosDone() override { log.push_back("done"); }
    std::vector<std::string> log;
};

class Fontovi : public testing::Test
{
protected:
    // As with the picker, the combo windows come before the exchange that looks them up by id. The
    // tests count on both lists being filled once this constructor has finished.
    Fontovi() : kombo(&primalac, 25030, 25031)
    {
        uitest::Control(prozor.m_hWnd, L"ComboBox", L"", 25030, CBS_DROPDOWN | WS_VSCROLL,
                        RECT{10, 10, 150, 200});
        uitest::Control(prozor.m_hWnd, L"ComboBox", L"", 25031, CBS_DROPDOWN | WS_VSCROLL,
                        RECT{160, 10, 220, 200});
        CDataExchange dx(&prozor, FALSE);
        kombo.DoDataExchange(&dx);
    }
    std::wstring Velicina()
    {
        CString t;
        kombo.m_cbSize.GetWindowText(t);
        return t.GetString();
    }
    Prozor prozor;
    PrimalacFonta primalac;
    CFontCombosSubDialog kombo;
};

// Typed sizes are taken when the focus leaves, only whole numbers of points in range.
TEST_F(Fontovi, TypedAndPickedSizes)
{
    EXPECT_EQ(16, kombo.m_cbSize.GetCount());
    EXPECT_GT(kombo.m_cbFace.GetCount(), 0);
    // A point is 20 twips, so 12.5 gives 250 and 1638 gives 32760. The texts 0.5 (10 twips) and
    // 1638.1 (32762 twips) fall outside the range, and -1 marks any text that gives no size.
    const struct
    {
        const wchar_t* tekst;
        int twips;
    } slucajevi[] = {{L"abc", -1},   {L"0.5", -1},  {L"1", 20}, {L"1638", 32760}, {L"1638.1", -1},
                     {L"12.5", 250}, {L"12 x", -1}, {L"", -1},  {L"-3", -1}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(std::string(c.tekst, c.tekst + wcslen(c.tekst)));
        primalac.log.clear();
        kombo.m_cbSize.SetWindowText(c.tekst);
        EXPECT_EQ(c.twips, kombo.ParseSize());
        kombo.ComboBoxReflectedOnSetfocus(25031);
        // The edit notification is what marks the text as typed. Setting the window text does not
        // count, which is why the later case without this call reports "done" alone.
        kombo.ComboBoxReflectedOnEditchange(25031);
        kombo.ComboBoxReflectedOnKillfocus(25031);
        std::vector<std::string> ocekivano;
        if (c.twips != -1) ocekivano.push_back("size " + std::to_string(c.twips));
        ocekivano.push_back("done");
        EXPECT_EQ(ocekivano, primalac.log);
    }
    // Without typing the focus leaving reports no size.
    primalac.log.clear();
    kombo.m_cbSize.SetWindowText(L"20");
    kombo.ComboBoxReflectedOnSetfocus(25031);
    kombo.ComboBoxReflectedOnKillfocus(25031);
    EXPECT_EQ(std::vector<std::string>{"done"}, primalac.log);

    // "72" picked from the list: 1440 twips at once, the text in the edit part.
    primalac.log.clear();
    // Entry 15 is the last of the 16. A pick is reported at once, and no "done" follows because
    // the focus has not left the combo.
    uit::SelectItem(kombo.m_cbSize.m_hWnd, 15);
    EXPECT_EQ(std::vector<std::string>{"size 1440"}, primalac.log);
    EXPECT_EQ(L"72", Velicina());
}

TEST_F(Fontovi, ShownSizesAndFaces)
{
    // A size missing from the list, such as 205 twips, is still shown as text, here 10.25. For
    // those rows izbor is -1, which skips the check of the list position.
    const struct
    {
        int twips;
        const wchar_t* tekst;
        int izbor;
    } slucajevi[] = {
        {280, L"14", 5}, {250, L"12.5", -1}, {1440, L"72", 15}, {20, L"1", -1}, {205, L"10.25", -1}};
    for (const auto& c : slucajevi)
    {
        kombo.SelectSize(c.twips);
        EXPECT_EQ(c.tekst, Velicina()) << c.twips;
        if (c.izbor >= 0)
        {
            EXPECT_EQ(c.izbor, kombo.m_cbSize.GetCurSel()) << c.twips;
        }
    }
    kombo.SelectSize(-1);
    EXPECT_EQ(-1, kombo.m_cbSize.GetCurSel());

    CString prvo;
    kombo.m_cbFace.GetLBText(0, prvo);
    // The search ignores case, but the answer comes back in the spelling of the list and not in
    // the one passed in.
    CString malim = prvo;
    malim.MakeLower();
    kombo.SelectFaceName(malim);
    EXPECT_EQ(prvo, kombo.GetFaceName());
    kombo.SelectFaceName(L"");
    EXPECT_TRUE(kombo.GetFaceName().IsEmpty());
    kombo.EnableCombos(false);
    EXPECT_FALSE(kombo.m_cbFace.IsWindowEnabled());
    // The selection was already cleared above, so this shows that disabling the combos does not
    // bring one back.
    EXPECT_EQ(-1, kombo.m_cbSize.GetCurSel());
    kombo.EnableCombos(true);

    // A list-only combo takes a text it lacks into its list.
    HWND lista =
        uitest::Control(prozor.m_hWnd, L"ComboBox", L"", 25032, CBS_DROPDOWNLIST, RECT{10, 220, 100, 300});
    CComboBox k;
    ASSERT_TRUE(k.Attach(lista));
    EXPECT_TRUE(CFontCombosSubDialog::SelectComboText(k, L"Novi"));
    EXPECT_EQ(1, k.GetCount());
    EXPECT_EQ(0, k.GetCurSel());
    // Without Detach the destructor of k would destroy a window that belongs to the parent.
    k.Detach();
    // The size combo has an edit part, so an unlisted text is simply shown there, and false says
    // that no list entry was selected.
    EXPECT_FALSE(CFontCombosSubDialog::SelectComboText(kombo.m_cbSize, L"13"));
    EXPECT_EQ(L"13", Velicina());
}

// Feeds a rich edit from the string behind the cookie and uses the string up as it goes. Each call
// hands over at most cb bytes; once the string is empty *n becomes 0, which ends the stream. The
// return value 0 means no error.
DWORD CALLBACK DajRtf(DWORD_PTR cookie, BYTE* buffer, LONG cb, LONG* n)
{
    std::string& ostatak = *(std::string*)cookie;
    *n = (LONG)std::min<size_t>(ostatak.size(), (size_t)cb);
    std::copy_n(ostatak.data(), *n, buffer);
    ostatak.erase(0, (size_t)*n);
    return 0;
}

TEST_F(Fontovi, ARichEditSelection)
{
    // This registers the rich edit window class, so it has to run before Create.
    AfxInitRichEdit();
    CRichEditCtrl edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, 100, 200, 150), &prozor, 25033));
    // The text is "abcde". RTF sizes are half-points, so "ab" is Arial 12, "cd" is Courier New 12
    // and "e" is Courier New 15.
    std::string rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}\\f0\\fs24 ab\\f1 cd\\fs30 e}";
    EDITSTREAM es{(DWORD_PTR)&rtf, 0, DajRtf};
    edit.StreamIn(SF_RTF, es);
    // A property that varies within the selection is shown blank. Characters 0 to 4 mix two faces
    // at one size, 3 to 5 have one face at two sizes, and 0 to 5 mix both.
    const struct
    {
        long od, doo;
        const wchar_t* lice;
        const wchar_t* velicina;
    } slucajevi[] = {
        {0, 4, L"", L"12"}, {0, 2, L"Arial", L"12"}, {3, 5, L"Courier New", L""}, {0, 5, L"", L""}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.od);
        // Both combos are emptied first, so that a value left by the previous row cannot pass for
        // the result of this one.
        kombo.SelectFaceName(L"");
        kombo.SelectSize(-1);
        kombo.m_cbFace.SetWindowText(L"");
        kombo.m_cbSize.SetWindowText(L"");
        edit.SetSel(c.od, c.doo);
        kombo.UpdateFromSelection(edit);
        CString lice;
        kombo.m_cbFace.GetWindowText(lice);
        EXPECT_EQ(std::wstring(c.lice), lice.GetString());
        if (*c.velicina)
        {
            EXPECT_EQ(c.velicina, Velicina());
        }
        else
        {
            EXPECT_EQ(-1, kombo.m_cbSize.GetCurSel());
        }
    }
    // The combo with the focus is left alone.
    kombo.m_cbSize.SetWindowText(L"99");
    // The selection made next is all 12 points, so an update would replace the 99; it survives
    // only because its combo has the focus.
    kombo.m_cbSize.SetFocus();
    edit.SetSel(0, 2);
    kombo.UpdateFromSelection(edit);
    EXPECT_EQ(L"99", Velicina());
    edit.DestroyWindow();
}
} // namespace
} // namespace KontroleFormataTabeleTests
