/*
 * Checks the families of option buttons: which stored picture each option shows, how the pictures
 * are loaded and unloaded, the popup menu that offers them, and the painting of picture and arrow.
 * Expected pixels come from a fresh load of the library's bitmap resources, so a family is
 * compared with the resource and not with itself. The loaded pictures are shared by the buttons of
 * a class and outlive a single test, which is why the fixture loads them again before each one.
 * Painting and clicking tests place a button, hand it the address of an int, and read pixels, menu
 * or recorded calls.
 */
#include "uicontrols/BitmapBtnST.h"
#include "uicontrols/OptionPictures.h"
#include "uicontrols/UiControlsInterface.h"

#include "EditTestSupport.h"
#include "gfx/Gdi.h"
#include "ui/Pictures.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace BitmapBtnSTTests
{
// C linkage makes this the library's own function although it is declared inside the test's
// namespace.
extern "C" TvDllInterface* TvGetDllInterface();

using edittest::Owner;
namespace uit = ui::test;

namespace
{
HINSTANCE Library()
{
    // Finds the module by a bitmap it is known to hold, so the pictures are loaded from the same
    // place that the expected pixels are read from.
    return AfxFindResourceHandle(MAKEINTRESOURCEW(15006), RT_BITMAP);
}

// The pixels of a bitmap, rows top-down.
std::vector<COLORREF> Pixels(HBITMAP bitmap)
{
    // A null handle gives an empty list. Two missing pictures would therefore compare equal, which
    // is why the family test checks the handle before it compares pixels.
    BITMAP info{};
    if (!bitmap || !GetObjectW(bitmap, sizeof info, &info)) return {};
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    std::vector<COLORREF> px;
    for (int y = 0; y < info.bmHeight; ++y)
        for (int x = 0; x < info.bmWidth; ++x)
            px.push_back(GetPixel(dc, x, y));
    // GDI holds a bitmap in one memory DC at a time, so the picture is taken out again before the
    // DC goes; the handles passed in are often shared with live buttons.
    SelectObject(dc, old);
    DeleteDC(dc);
    return px;
}

// The stored picture of the id as the library's resources hold it.
std::vector<COLORREF> Stored(UINT id)
{
    HBITMAP bitmap = LoadBitmapW(Library(), MAKEINTRESOURCEW(id));
    std::vector<COLORREF> px = Pixels(bitmap);
    // This copy belongs to the helper and is deleted here, unlike the handles that GetBitmap
    // returns, which the tests leave alone.
    DeleteObject(bitmap);
    return px;
}

BITMAP Info(HBITMAP bitmap)
{
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    return info;
}

// The standard palette of four-bit bitmaps. It is only searched for membership, so the order of
// the entries does not matter to the tests.
const COLORREF kSixteen[16] = {RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
                               RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
                               RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
                               RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};

struct Chosen : ABitmapBtnSTNotificationHandler
{
    void OnEnumChosen(int id, int value) override { calls.push_back({id, value}); }
    std::vector<std::pair<int, int>> calls;
};

class BitmapBtnST : public testing::Test
{
protected:
    // Another test may have run the library's clean-up in this process.
    void SetUp() override { UcitajSlikeDugmadi(Library()); }

    // The control is created as a plain push button and then taken over by subclassing. The id
    // ends up as the first number of the handler's calls, so a test that passes its own can see
    // that it is reported.
    template <class Button> HWND Place(Button& button, RECT r, int id = 300)
    {
        HWND window = uitest::Control(owner.m_hWnd, L"Button", L"", id, BS_PUSHBUTTON, r);
        button.SubclassWindow(window);
        return window;
    }

    Owner owner;
};

// One row of the table of expected families. The position in the picture list is the option's
// value, and the option's menu command is the first command plus that position.
struct Family
{
    const char* name;
    std::function<std::unique_ptr<CBitmapBtnST>()> make;
    UINT firstCommand;
    std::vector<UINT> pictures; // of options 0, 1, ...
    int width, height;
};

template <class T> std::function<std::unique_ptr<CBitmapBtnST>()> Make()
{
    // Returns a factory and not a button, so that each one is built inside the loop, under the
    // trace that names its family.
    return [] { return std::make_unique<T>(); };
}
} // namespace

TEST_F(BitmapBtnST, EachFamilyShowsItsStoredPicturesWithItsCommandIds)
{
    // Listed by option and not by id: option 7 is 15055, while 15054 comes last, as option 20.
    const std::vector<UINT> dimension = {15006, 15007, 15008, 15009, 15010, 15011, 15012,
                                         15055, 15056, 15057, 15058, 15059, 15060, 15061,
                                         15062, 15063, 15064, 15065, 15066, 15067, 15054};
    // Command ranges may overlap between families: KotnaLinija uses 36864 to 36884, and
    // LinijaSerije starts at 36884. A command therefore means something only to the button whose
    // menu sent it.
    const Family families[] = {
        {"KotnaLinija", Make<CBitmapBtnSTKotnaLinija>(), 36864, dimension, 40, 13},
        {"LinijaSerije",
         Make<CBitmapBtnSTLinijaSerije>(),
         36884,
         {15026, 15027, 15028, 15029, 15030, 15031, 15032, 15025, 15044, 15069, 15070,
          15071, 15072, 15073, 15074, 15075, 15076, 15077, 15078, 15079, 15068},
         40,
         13},
        {"TekstKote",
         Make<CBitmapBtnSTTekstKote>(),
         36874,
         {15018, 15019, 15020, 15021, 15017, 15157, 15158, 15159, 15160},
         40,
         13},
        {"VezaSipkeISerije",
         Make<CBitmapBtnSTVezaSipkeISerije>(),
         36894,
         {15034, 15035, 15036, 15037, 15038, 15039, 15040, 15041, 15042, 15043, 15033},
         40,
         13},
        {"TipSidrenja", Make<CBitmapBtnSTTipSidrenja>(), 36884, {15045, 15046, 15047, 15048}, 40, 13},
        {"PravacNosenja", Make<CBitmapBtnSTPravacNosenja>(), 36864, {15082, 15083, 15081}, 40, 13},
        {"OblikSipke", Make<CBitmapBtnSTOblikSipke>(), 36864, {15090, 15092, 15091, 15093, 15094}, 40, 13},
        {"OblikSipke1", Make<CBitmapBtnSTOblikSipke1>(), 36864, {15090, 15092, 15091, 15093}, 40, 13},
        {"OblikUzengije",
         Make<CBitmapBtnSTOblikUzengije>(),
         36864,
         {15090, 15092, 15094, 15095, 15091, 15093},
         40,
         13},
        {"SimbolPresekaLinija",
         Make<CBitmapBtnSTSimbolPresekaLinija>(),
         36864,
         {15108, 15109, 15110, 15111, 15107},
         40,
         13},
        {"SimbolPresekaZavrsetak",
         Make<CBitmapBtnSTSimbolPresekaZavrsetak>(),
         36864,
         {15097, 15098, 15099, 15100, 15101, 15102, 15103, 15104, 15105, 15106, 15096},
         40,
         13},
        {"SimbolNavojaSpojnice",
         Make<CBitmapBtnSTSimbolNavojaSpojnice>(),
         36864,
         {15097, 15098, 15099, 15100, 15096},
         40,
         13},
        {"OblikovanjeDole", Make<CBitmapBtnSTOblikovanjeDole>(), 36884, {15119, 15114, 15112, 15155}, 64, 18},
        {"OblikovanjeGore", Make<CBitmapBtnSTOblikovanjeGore>(), 36904, {15117, 15112}, 64, 18},
        {"WizKontGredaOblikovanje",
         Make<CBitmapBtnWizKontGredaOblikovanje>(),
         36864,
         {15122, 15123, 15124},
         64,
         24},
        {"KruzichiNaDuzi", Make<CBitmapBtnSTKruzichiNaDuzi>(), 36884, {15182, 15181, 15180, 15183}, 20, 14},
        {"Spojnica", Make<CBitmapBtnSTSpojnica>(), 36864, {15170, 15171, 15176, 15173}, 20, 14},
        {"MrezaUPreseku", Make<CBitmapBtnSTMrezaUPreseku>(), 36884, {15195, 15194, 15193}, 64, 18},
        {"SlojSipke",
         Make<CBitmapBtnSTSlojSipke>(),
         37424,
         {15201, 15202, 15203, 15204, 15205, 15206, 15200, 15199, 15198, 15197, 15196},
         24,
         14},
    };
    // The four-bit pictures are kept in colour; every other one stays one bit deep.
    auto colour = [](UINT id)
    {
        // Depth goes by picture and not by family: of the three pictures of
        // WizKontGredaOblikovanje, 15122 is in colour while 15123 and 15124 have one bit.
        return (id >= 15112 && id <= 15121 && id != 15116) || (id >= 15125 && id <= 15133) || id == 15155 ||
               id == 15156 || id == 15122;
    };
    for (const Family& f : families)
    {
        SCOPED_TRACE(f.name);
        std::unique_ptr<CBitmapBtnST> button = f.make();
        EXPECT_EQ(button->GetEnumSource(), 0);
        // Stops the test on a wrong count, because the loop below uses the same index in the
        // expected list.
        ASSERT_EQ(button->BitmapCount(), (int)f.pictures.size());
        EXPECT_EQ(button->GetStartWindowMsg(), f.firstCommand);
        for (int i = 0; i < button->BitmapCount(); ++i)
        {
            HBITMAP picture = button->GetBitmap(i);
            ASSERT_NE(picture, nullptr) << i;
            const BITMAP info = Info(picture);
            EXPECT_EQ(info.bmWidth, f.width) << i;
            EXPECT_EQ(info.bmHeight, f.height) << i;
            EXPECT_EQ(info.bmBitsPixel == 1, !colour(f.pictures[i])) << i;
            const std::vector<COLORREF> px = Pixels(picture);
            EXPECT_EQ(px, Stored(f.pictures[i])) << i;
            // Four bits: the sixteen standard colours only.
            for (COLORREF c : px)
                ASSERT_TRUE(std::find(std::begin(kSixteen), std::end(kSixteen), c) != std::end(kSixteen))
                    << i;
        }
        // An index just outside either end gives null, so a caller can ask for a value that
        // matches no option.
        EXPECT_EQ(button->GetBitmap(-1), nullptr);
        EXPECT_EQ(button->GetBitmap(button->BitmapCount()), nullptr);
    }
}

TEST_F(BitmapBtnST, SideAndVariantChooseThePictures)
{
    CBitmapBtnSTSpojnica spojnica;
    CBitmapBtnSTOblikovanjeDole dole;
    CBitmapBtnSTOblikovanjeGore gore;
    struct Case
    {
        const char* name;
        std::function<void()> set;
        // A reference, so the cases work on the three buttons above and build on one another: what
        // one case sets is still in force for the next.
        CBitmapBtnST& button;
        std::vector<UINT> pictures;
    } cases[] = {
        {"right side", [] {}, spojnica, {15170, 15171, 15176, 15173}},
        {"left side", [&] { spojnica.PostaviZaLevuStranu(1); }, spojnica, {15169, 15172, 15175, 15174}},
        {"lower 1", [&] { dole.SetVarijantu(1); }, dole, {15113, 15118, 15115, 15120}},
        {"lower 2", [&] { dole.SetVarijantu(2); }, dole, {15125, 15129, 15131, 15156}},
        {"lower 3", [&] { dole.SetVarijantu(3); }, dole, {15126, 15127, 15128, 15130}},
        {"upper 1", [&] { gore.SetVarijantu(1); }, gore, {15117, 15121}},
        {"upper 2", [&] { gore.SetVarijantu(2); }, gore, {15132, 15131}},
        {"upper 3", [&] { gore.SetVarijantu(3); }, gore, {15132, 15133}},
        {"upper 4 as 2", [&] { gore.SetVarijantu(4); }, gore, {15132, 15131}},
        {"upper 5 as 3", [&] { gore.SetVarijantu(5); }, gore, {15132, 15133}},
    };
    for (const Case& c : cases)
    {
        c.set();
        for (size_t i = 0; i < c.pictures.size(); ++i)
            EXPECT_EQ(Pixels(c.button.GetBitmap((int)i)), Stored(c.pictures[i])) << c.name << " " << i;
    }
    // The number is kept as it was set, although 5 shows the pictures of 3: the folding happens
    // when a picture is looked up, not when the variant is stored.
    EXPECT_EQ(gore.GetVarijantu(), 5);
    // Variants 2 and 3 of the lower edge show those of 0 and 1 turned upside down.
    EXPECT_NE(Stored(15125), Stored(15119));
    dole.SetVarijantu(0);
    std::vector<COLORREF> upright = Pixels(dole.GetBitmap(0)), turned = Stored(15125);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(upright[y * 64 + x], turned[(17 - y) * 64 + x]) << x << "," << y;
}

TEST_F(BitmapBtnST, CleanupUnloadsTheSevenMarkedFamiliesOnly)
{
    // Changes state shared by the whole process, so the flags are read right after it, before
    // anything can load the pictures again.
    TvGetDllInterface()->Cleanup(nullptr);
    const std::pair<const char*, BOOL> loaded[] = {
        {"KotnaLinija", CBitmapBtnSTKotnaLinija::BitmapsLoaded()},
        {"LinijaSerije", CBitmapBtnSTLinijaSerije::BitmapsLoaded()},
        {"TekstKote", CBitmapBtnSTTekstKote::BitmapsLoaded()},
        {"VezaSipkeISerije", CBitmapBtnSTVezaSipkeISerije::BitmapsLoaded()},
        {"PravacNosenja", CBitmapBtnSTPravacNosenja::BitmapsLoaded()},
        {"KruzichiNaDuzi", CBitmapBtnSTKruzichiNaDuzi::BitmapsLoaded()},
        {"Spojnica", CBitmapBtnSTSpojnica::BitmapsLoaded()},
    };
    for (auto [name, flag] : loaded)
        EXPECT_FALSE(flag) << name;
    // The other twelve families must come through the clean-up still loaded.
    for (BOOL flag :
         {CBitmapBtnSTTipSidrenja::BitmapsLoaded(), CBitmapBtnSTOblikSipke::BitmapsLoaded(),
          CBitmapBtnSTOblikSipke1::BitmapsLoaded(), CBitmapBtnSTOblikUzengije::BitmapsLoaded(),
          CBitmapBtnSTSimbolPresekaLinija::BitmapsLoaded(),
          CBitmapBtnSTSimbolPresekaZavrsetak::BitmapsLoaded(),
          CBitmapBtnSTSimbolNavojaSpojnice::BitmapsLoaded(), CBitmapBtnSTOblikovanjeDole::BitmapsLoaded(),
          CBitmapBtnSTOblikovanjeGore::BitmapsLoaded(), CBitmapBtnWizKontGredaOblikovanje::BitmapsLoaded(),
          CBitmapBtnSTMrezaUPreseku::BitmapsLoaded(), CBitmapBtnSTSlojSipke::BitmapsLoaded()})
        EXPECT_TRUE(flag);
    // Built while its family is unloaded, and the same object gives a picture once they are loaded
    // again: the button looks its pictures up on each request and keeps no copy from its
    // construction.
    CBitmapBtnSTKotnaLinija kotna;
    EXPECT_EQ(kotna.GetBitmap(0), nullptr);
    EXPECT_NE(CBitmapBtnSTTipSidrenja().GetBitmap(0), nullptr);
    // A second clean-up finds nothing to unload.
    TvGetDllInterface()->Cleanup(nullptr);
    EXPECT_FALSE(CBitmapBtnSTKotnaLinija::BitmapsLoaded());
    UcitajSlikeDugmadi(Library());
    EXPECT_NE(kotna.GetBitmap(0), nullptr);
}

TEST_F(BitmapBtnST, EveryPictureLoadsAsItsDrawing)
{
    // The pictures are drawn at their first use: each loads as the drawing of its id, one bit
    // deep (white where the drawing is white, else black) or in the sixteen colours.
    for (const SOptionPicture& p : OptionPictureList())
    {
        const std::vector<BYTE> drawing = OptionPicturePixels(p.id);
        // One byte a pixel, so a 40 x 13 picture has 520 of them. A wrong size ends the test
        // before colours are compared.
        ASSERT_EQ(drawing.size(), (size_t)p.width * p.height) << p.id;
        std::vector<COLORREF> expected;
        // The depth decides what an index means: index 7 gives its palette colour in a four-bit
        // picture but black in a one-bit one, where 15 alone is white.
        for (BYTE index : drawing)
            expected.push_back(p.depth == 4  ? OptionPictureColour(index)
                               : index == 15 ? RGB(255, 255, 255)
                                             : RGB(0, 0, 0));
        EXPECT_EQ(Stored(p.id), expected) << p.id;
    }
    // A family hands out one picture however often it is asked.
    CBitmapBtnSTTipSidrenja sidrenje;
    // The same handle comes back from a second call and from another button of the class. It
    // belongs to the family, and deleting it would take the picture from both buttons.
    HBITMAP first = sidrenje.GetBitmap(1);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(sidrenje.GetBitmap(1), first);
    EXPECT_EQ(CBitmapBtnSTTipSidrenja().GetBitmap(1), first);
}

TEST_F(BitmapBtnST, ContactSheetOfEveryPicture)
{
    // Every family's pictures side by side, one row a family, as a PNG to look at.
    std::vector<std::unique_ptr<CBitmapBtnST>> families;
    // OblikSipke, OblikSipke1 and SimbolNavojaSpojnice have no row of their own, since their
    // pictures already appear in the rows of OblikUzengije and SimbolPresekaZavrsetak.
    families.push_back(std::make_unique<CBitmapBtnSTKotnaLinija>());
    families.push_back(std::make_unique<CBitmapBtnSTLinijaSerije>());
    families.push_back(std::make_unique<CBitmapBtnSTTekstKote>());
    families.push_back(std::make_unique<CBitmapBtnSTVezaSipkeISerije>());
    families.push_back(std::make_unique<CBitmapBtnSTTipSidrenja>());
    families.push_back(std::make_unique<CBitmapBtnSTPravacNosenja>());
    families.push_back(std::make_unique<CBitmapBtnSTOblikUzengije>());
    families.push_back(std::make_unique<CBitmapBtnSTSimbolPresekaLinija>());
    families.push_back(std::make_unique<CBitmapBtnSTSimbolPresekaZavrsetak>());
    for (int v = 0; v < 4; ++v)
    {
        auto dole = std::make_unique<CBitmapBtnSTOblikovanjeDole>();
        dole->SetVarijantu(v);
        families.push_back(std::move(dole));
        auto gore = std::make_unique<CBitmapBtnSTOblikovanjeGore>();
        gore->SetVarijantu(v);
        families.push_back(std::move(gore));
    }
    families.push_back(std::make_unique<CBitmapBtnWizKontGredaOblikovanje>());
    families.push_back(std::make_unique<CBitmapBtnSTKruzichiNaDuzi>());
    auto levo = std::make_unique<CBitmapBtnSTSpojnica>();
    levo->PostaviZaLevuStranu(1);
    families.push_back(std::move(levo));
    families.push_back(std::make_unique<CBitmapBtnSTSpojnica>());
    families.push_back(std::make_unique<CBitmapBtnSTMrezaUPreseku>());
    families.push_back(std::make_unique<CBitmapBtnSTSlojSipke>());

    CWnd sheet;
    // A cell is 68 x 28: the largest picture, 64 x 24, with 2 pixels on each side. The longest
    // families have 21 options, hence 21 columns.
    sheet.CreateEx(0, L"Static", L"", WS_VISIBLE, 0, 0, 21 * 68, (int)families.size() * 28, nullptr, nullptr);
    // The pictures are drawn straight on the window and not in its paint handler, so the pending
    // paint is done first; coming later it would cover them.
    uit::Paint(sheet);
    HDC dc = GetDC(sheet);
    // A blit from a one-bit bitmap to a colour DC gives its 0 bits the text colour and its 1 bits
    // the background colour, so these two settings keep black and white as drawn.
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    HDC memory = CreateCompatibleDC(dc);
    int drawn = 0;
    for (size_t row = 0; row < families.size(); ++row)
        for (int i = 0; i < families[row]->BitmapCount(); ++i)
        {
            HBITMAP picture = families[row]->GetBitmap(i);
            ASSERT_NE(picture, nullptr) << row << " " << i;
            const BITMAP info = Info(picture);
            HGDIOBJ old = SelectObject(memory, picture);
            BitBlt(dc, i * 68 + 2, (int)row * 28 + 2, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
            // The handle is the family's shared one and may be needed in another DC, so it is
            // released before the next picture is taken.
            SelectObject(memory, old);
            ++drawn;
        }
    DeleteDC(memory);
    ReleaseDC(sheet, dc);
    EXPECT_GT(drawn, 0);
    const char* folder = std::getenv("STV_TEST_DIR");
    const std::string file =
        std::string(folder ? folder : testing::TempDir().c_str()) + "/option-pictures.png";
    EXPECT_TRUE(uit::SavePng(sheet, file));
}

TEST_F(BitmapBtnST, ClickShowsEveryPictureInAMenuBesideTheButton)
{
    Chosen chosen;
    CBitmapBtnSTKotnaLinija button(&chosen);
    int value = 0;
    HWND window = Place(button, RECT{10, 10, 70, 34});
    button.SetEnumSource(&value);
    uit::Paint(owner);

    uit::Driver driver;
    // Queued before the click, because the menu opens and closes within it. The 2 is the position
    // of the item to pick, here command 36866.
    driver.ExpectMenu(2);
    const int before = uit::Invalidations(owner);
    uit::Click(window);
    EXPECT_TRUE(driver.Failures().empty());
    EXPECT_EQ(driver.Pending(), 0u);

    const ui::ShownMenu& menu = ui::LastPopupMenu();
    ASSERT_EQ(menu.items.size(), 21u);
    for (int i = 0; i < 21; ++i)
    {
        EXPECT_EQ(menu.items[i].type, MFT_BITMAP) << i;
        EXPECT_EQ(menu.items[i].id, 36864u + i) << i;
    }
    RECT r;
    GetWindowRect(window, &r);
    EXPECT_EQ(menu.position.x, r.right + 1);
    EXPECT_EQ(menu.position.y, r.top);
    EXPECT_EQ(menu.owner, window);
    // Left alignment has the flag value zero and cannot be tested for by itself, so the check is
    // that neither of the other two alignments is set.
    EXPECT_EQ(menu.flags & (TPM_RIGHTBUTTON | TPM_RIGHTALIGN | TPM_CENTERALIGN), (UINT)TPM_RIGHTBUTTON);

    // The third picture picked: the value, the handler, one repaint of the parent, no click.
    EXPECT_EQ(value, 2);
    EXPECT_EQ(chosen.calls, (std::vector<std::pair<int, int>>{{300, 2}}));
    EXPECT_EQ(uit::Invalidations(owner) - before, 1);
    EXPECT_TRUE(owner.commands.empty());
}

TEST_F(BitmapBtnST, MenuCopiesShowOneBitPicturesBlackOnTheMenuColour)
{
    CBitmapBtnSTSpojnica button;
    int value = 0;
    HWND window = Place(button, RECT{10, 10, 70, 34});
    button.SetEnumSource(&value);
    uit::Driver driver;
    // Opens the menu and dismisses it without a choice, then reads the bitmap of one item. This
    // happens after the menu has closed, so the button's copies must still exist by then.
    auto copyOf = [&](int item)
    {
        driver.ExpectMenu(-1);
        uit::Click(window);
        return Pixels((HBITMAP)ui::LastPopupMenu().items[item].bitmap);
    };
    auto expected = [](UINT id, COLORREF menu)
    {
        std::vector<COLORREF> px = Stored(id);
        for (COLORREF& c : px)
            if (c == RGB(255, 255, 255)) c = menu;
        return px;
    };
    const COLORREF menu = GetSysColor(COLOR_MENU);
    // On a white menu a copy that was never recoloured would look the same as a correct one, and
    // the comparisons below would prove nothing.
    ASSERT_NE(menu, RGB(255, 255, 255));
    EXPECT_EQ(copyOf(0), expected(15170, menu));
    // Rebuilt for the other side, and after the system colours change.
    button.PostaviZaLevuStranu(1);
    EXPECT_EQ(copyOf(0), expected(15169, menu));
    const COLORREF other = RGB(200, 180, 60);
    ui::System::SetColor(COLOR_MENU, other);
    // Tells the button that its copies are out of date; the next menu must show the white parts in
    // the new colour.
    button.SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_EQ(copyOf(3), expected(15174, other));
    EXPECT_EQ(value, 0);
}

TEST_F(BitmapBtnST, ChoiceFollowsTheCommandRangeAndTheRefreshFlag)
{
    Chosen chosen;
    CBitmapBtnSTKotnaLinija button(&chosen);
    int value = 4;
    Place(button, RECT{10, 10, 70, 34}, 301);
    button.SetEnumSource(&value);
    EXPECT_EQ(button.DajOsveziRoditelja(), 1);
    button.PostaviOsveziRoditelja(0);
    uit::Paint(owner);
    const int before = uit::Invalidations(owner);
    // The last option, then a command beyond the range: the value stays, the handler still hears.
    button.SendMessage(WM_COMMAND, 36864 + 20);
    EXPECT_EQ(value, 20);
    button.SendMessage(WM_COMMAND, 36864 + 21);
    EXPECT_EQ(value, 20);
    button.SendMessage(WM_COMMAND, 36863);
    EXPECT_EQ(value, 20);
    // Handles what is still in the queue first, so that a late call or repaint would be counted
    // too.
    uit::Pump();
    EXPECT_EQ(chosen.calls, (std::vector<std::pair<int, int>>{{301, 20}, {301, 20}, {301, 20}}));
    EXPECT_EQ(uit::Invalidations(owner), before);
}

namespace
{
// The arrow of a 60 x 24 button.
bool IsArrow(int x, int y)
{
    // Three rows of 5, 3 and 1 pixels centred on column 52, with the tip pointing down at row 13.
    return (y == 11 && x >= 50 && x <= 54) || (y == 12 && x >= 51 && x <= 53) || (y == 13 && x == 52);
}
} // namespace

TEST_F(BitmapBtnST, ArrowIsBlackEngravedWhenDisabledAndMovesWhenPressed)
{
    CBitmapBtnSTKotnaLinija button;
    int value = -1;
    HWND window = Place(button, RECT{10, 10, 70, 34});
    button.SetEnumSource(&value);
    uit::Paint(owner);
    // Enabled, value -1: the arrow alone is black.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(uit::GetPixel(window, x, y) == RGB(0, 0, 0), IsArrow(x, y)) << x << "," << y;

    // Pressed: the working rectangle moves one pixel right and down; the arrow's row is half
    // its bottom, so it goes down only on a button of odd height.
    button.SetState(TRUE);
    for (int height : {24, 25})
    {
        SetWindowPos(window, nullptr, 10, 10, 60, height, SWP_NOZORDER);
        uit::Paint(owner);
        // Pressing adds one to the bottom before it is halved: 24 gives 12 both times, so the
        // arrow stays in its row, while 25 goes from 12 to 13. Unpressed, both heights give 12, so
        // one arrow shape serves for both.
        const int down = (height + 1) / 2 - height / 2;
        for (int y = 5; y < 20; ++y)
            for (int x = 40; x < 58; ++x)
                ASSERT_EQ(uit::GetPixel(window, x, y) == RGB(0, 0, 0), IsArrow(x - 1, y - down))
                    << height << ": " << x << "," << y;
    }
    // The points checked below hold for a height of 24 and a button that is not pressed, so both
    // are put back first.
    SetWindowPos(window, nullptr, 10, 10, 60, 24, SWP_NOZORDER);
    button.SetState(FALSE);

    // Disabled: shadow strokes with white ends, and no picture for a valid value.
    value = 10;
    button.EnableWindow(FALSE);
    uit::Paint(owner);
    const COLORREF shadow = GetSysColor(COLOR_3DSHADOW), white = RGB(255, 255, 255);
    for (POINT p : {POINT{50, 11}, POINT{53, 11}, POINT{51, 12}, POINT{52, 12}})
        EXPECT_EQ(uit::GetPixel(window, p.x, p.y), shadow) << p.x << "," << p.y;
    // The last pixel of each arrow row is white and those before it are shadow; the bottom row has
    // a single pixel, so it is white alone.
    for (POINT p : {POINT{54, 11}, POINT{53, 12}, POINT{52, 13}})
        EXPECT_EQ(uit::GetPixel(window, p.x, p.y), white) << p.x << "," << p.y;
    for (int y = 5; y < 19; ++y)
        for (int x = 5; x < 46; ++x)
            ASSERT_NE(uit::GetPixel(window, x, y), RGB(0, 0, 0)) << x << "," << y;
}

TEST_F(BitmapBtnST, PictureIsCutOrCentredInItsArea)
{
    // A 64 x 18 colour picture on 69 x 22: its central 50 x 12 part from (5, 5).
    {
        CBitmapBtnSTOblikovanjeDole button;
        int value = 0;
        HWND window = Place(button, RECT{10, 10, 79, 32});
        button.SetEnumSource(&value);
        uit::Paint(owner);
        const std::vector<COLORREF> picture = Stored(15119);
        // The surplus is split evenly: (64 - 50) / 2 = 7 columns and (18 - 12) / 2 = 3 rows are
        // skipped, so the first pixel shown is number 3 * 64 + 7 = 199 of the stored picture.
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 50; ++x)
                ASSERT_EQ(uit::GetPixel(window, 5 + x, 5 + y), picture[(3 + y) * 64 + 7 + x])
                    << x << "," << y;
    }
    // A 40 x 13 one-bit picture on 79 x 33 (area 60 x 23): centred at (15, 10); black stays black
    // and white takes the face colour.
    const COLORREF face = RGB(90, 160, 210);
    for (int value : {0, 1, 20})
    {
        CBitmapBtnSTKotnaLinija button;
        HWND window = Place(button, RECT{100, 10, 179, 43});
        // Both background colours get the same value, so the expected face colour does not depend
        // on which of them the button paints with.
        button.SetColor(CButtonST::COLOR_BK_OUT, face);
        button.SetColor(CButtonST::COLOR_BK_IN, face);
        button.SetEnumSource(&value);
        const std::vector<COLORREF> px = Pixels(button.GetBitmap(value));
        // Pressed, the picture moves one pixel right and down.
        for (int pressed : {0, 1})
        {
            button.SetState(pressed);
            uit::Paint(owner);
            // The area starts at (5, 5), and the spare space is halved: 5 + (60 - 40) / 2 = 15
            // across and 5 + (23 - 13) / 2 = 10 down.
            for (int y = 0; y < 13; ++y)
                for (int x = 0; x < 40; ++x)
                    ASSERT_EQ(uit::GetPixel(window, 15 + pressed + x, 10 + pressed + y),
                              px[y * 40 + x] == RGB(0, 0, 0) ? RGB(0, 0, 0) : face)
                        << value << "/" << pressed << ": " << x << "," << y;
        }
        // The next value places a new button on the same rectangle, so this window goes first.
        button.DestroyWindow();
    }
}

TEST_F(BitmapBtnST, ValueOutsideTheOptionsShowsTheArrowOnly)
{
    CBitmapBtnSTKotnaLinija button;
    HWND window = Place(button, RECT{10, 10, 70, 34});
    // Just below the first option, just past the last one (20), and far beyond. One button takes
    // them in turn, so each paint must also leave nothing behind from the one before.
    for (int value : {-1, 21, 1000})
    {
        button.SetEnumSource(&value);
        uit::Paint(owner);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 60; ++x)
                ASSERT_EQ(uit::GetPixel(window, x, y) == RGB(0, 0, 0), IsArrow(x, y))
                    << value << ": " << x << "," << y;
    }
}

} // namespace BitmapBtnSTTests
