// The dialog template builder: what each member adds, and the order and buttons of the two ways of
// registering a template.
#include "uicontrols/dialogs/SablonDijaloga.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace SablonDijalogaTests
{
namespace
{
// Only a key under which templates are registered, found and removed here; no module is loaded for
// it.
HINSTANCE const kModule = (HINSTANCE)0x5733;
const int kIdd = 29501;

// Removes the templates when an iteration ends, also when an ASSERT leaves the test early, so one
// case cannot find the template of another.
struct Registrovan
{
    ~Registrovan() { ui::UnregisterDialogTemplates(kModule); }
};

// The controls of the template registered under kIdd, after the ones the builder adds itself.
ui::DialogTemplate const& Sablon()
{
    // Looks the template up anew on each call. The tests use the returned reference only while the
    // Registrovan of the same iteration is alive.
    ui::DialogTemplate const* t = ui::FindDialogTemplateIn(kModule, kIdd);
    EXPECT_NE(t, nullptr);
    return *t;
}

// Joins class, text and id into one string, such as "Button|OK|1", so a whole template can be
// compared as a list.
std::wstring Sadrzaj(ui::DialogItem const& stavka)
{
    return stavka.className + L"|" + stavka.text + L"|" + std::to_wstring(stavka.id);
}
} // namespace

// Each case adds one control to a fresh builder, registers the template and compares the first
// item with the expected class, style and place.
TEST(SablonDijaloga, EachMemberAddsItsControl)
{
    // The style shared by the controls that take the focus. Static texts and the pregled case lack
    // WS_TABSTOP, so they spell out their styles.
    const DWORD tab = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    struct Slucaj
    {
        const char* ime;
        // A function rather than stored arguments, since the members differ in parameters and some
        // cases leave the default ones out.
        std::function<void(CSablonDijaloga&)> dodaj;
        const wchar_t* klasa;
        DWORD stil;
        // Holds x, y, width and height, not two corners: DodajDugme(7, L"t", 1, 2, 30) gives {1,
        // 2, 30, 14}, where 14 is the height used when none is passed.
        RECT mesto;
    } slucajevi[] = {
        {"dugme",
         [](CSablonDijaloga& s) { s.DodajDugme(7, L"t", 1, 2, 30); },
         L"Button",
         tab | BS_PUSHBUTTON,
         {1, 2, 30, 14}},
        {"skriveno dugme",
         [](CSablonDijaloga& s) { s.DodajDugme(7, L"t", 1, 2, 30, 20, 0); },
         L"Button",
         (tab & ~WS_VISIBLE) | BS_PUSHBUTTON,
         {1, 2, 30, 20}},
        {"potvrda",
         [](CSablonDijaloga& s) { s.DodajPotvrdu(7, L"t", 1, 2, 30); },
         L"Button",
         tab | BS_3STATE,
         {1, 2, 30, 10}},
        {"potvrda sa stilom",
         [](CSablonDijaloga& s) { s.DodajPotvrdu(7, L"t", 1, 2, 30, BS_AUTOCHECKBOX); },
         L"Button",
         tab | BS_AUTOCHECKBOX,
         {1, 2, 30, 10}},
        {"polje sirine sablona",
         [](CSablonDijaloga& s) { s.DodajPolje(7, 1, 2); },
         L"Edit",
         tab | WS_BORDER | ES_AUTOHSCROLL,
         {1, 2, 44, 12}},
        {"polje svoje sirine",
         [](CSablonDijaloga& s) { s.DodajPolje(7, 1, 2, 30); },
         L"Edit",
         tab | WS_BORDER | ES_AUTOHSCROLL,
         {1, 2, 30, 12}},
        {"skriveno polje",
         [](CSablonDijaloga& s) { s.DodajPolje(7, 1, 2, 30, 0); },
         L"Edit",
         (tab & ~WS_VISIBLE) | WS_BORDER | ES_AUTOHSCROLL,
         {1, 2, 30, 12}},
        {"tekst",
         [](CSablonDijaloga& s) { s.DodajTekst(7, L"t", 1, 2, 30); },
         L"Static",
         WS_CHILD | WS_VISIBLE,
         {1, 2, 30, 9}},
        {"skriven tekst",
         [](CSablonDijaloga& s) { s.DodajTekst(7, L"t", 1, 2, 30, 0); },
         L"Static",
         WS_CHILD,
         {1, 2, 30, 9}},
        {"kombo",
         [](CSablonDijaloga& s) { s.DodajKombo(7, 1, 2, 30); },
         L"ComboBox",
         tab | CBS_DROPDOWNLIST | WS_VSCROLL,
         {1, 2, 30, 12}},
        {"kombo sa stilom",
         [](CSablonDijaloga& s) { s.DodajKombo(7, 1, 2, 30, CBS_DROPDOWN); },
         L"ComboBox",
         tab | CBS_DROPDOWN | WS_VSCROLL,
         {1, 2, 30, 12}},
        {"pregled",
         [](CSablonDijaloga& s) { s.DodajPregled(7, 1, 2, 30, 40); },
         L"Edit",
         WS_CHILD | WS_VISIBLE | WS_BORDER,
         {1, 2, 30, 40}},
    };
    for (auto const& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        Registrovan registrovan;
        // The last argument is the width of an edit field added without one: DodajPolje(7, 1, 2)
        // comes out 44 wide, while an explicit 30 wins over it.
        CSablonDijaloga s(kIdd, L"Naslov", 200, 100, 44);
        c.dodaj(s);
        s.RegistrujSaOk(kModule, 10, 80);
        auto const& t = Sablon();
        // The added control plus OK and Cancel. The check is an ASSERT because the lines below
        // index into the items.
        ASSERT_EQ(t.items.size(), 3u);
        auto const& stavka = t.items[0];
        EXPECT_EQ(stavka.className, c.klasa);
        EXPECT_EQ(stavka.id, 7);
        EXPECT_EQ(stavka.style, c.stil);
        EXPECT_EQ(stavka.rect.left, c.mesto.left);
        EXPECT_EQ(stavka.rect.top, c.mesto.top);
        EXPECT_EQ(stavka.rect.right, c.mesto.right);
        EXPECT_EQ(stavka.rect.bottom, c.mesto.bottom);
    }
}

// Builds the same template with both registering members and compares the complete order of items,
// then the style and place of the closing buttons.
TEST(SablonDijaloga, RegistersTheControlsThenItsButtonsThenTheGroupBoxes)
{
    for (bool saOk : {false, true})
    {
        SCOPED_TRACE(saOk);
        Registrovan registrovan;
        CSablonDijaloga s(kIdd, L"Naslov", 200, 100, 44);
        // The group box is added first on purpose: it must still come out last, after the buttons.
        s.DodajGrupu(L"Grupa", 0, 0, 100, 50);
        s.DodajPolje(5, 1, 2);
        // Dodaj takes a ready item, for control classes without a member of their own. Its
        // rectangle is also x, y, width and height.
        s.Dodaj({L"msctls_trackbar32", L"", 6, WS_CHILD, 0, RECT{1, 20, 30, 10}});
        if (saOk)
            s.RegistrujSaOk(kModule, 10, 80);
        else
            s.Registruj(kModule, 10, 80, 1030, L"D");
        auto const& t = Sablon();
        EXPECT_EQ(t.caption, L"Naslov");
        EXPECT_EQ(t.rect.right, 200);
        EXPECT_EQ(t.rect.bottom, 100);
        std::vector<std::wstring> redom;
        for (auto const& stavka : t.items)
            redom.push_back(Sadrzaj(stavka));
        // With Registruj the full order is the edit, the trackbar, button D with id 1030, OK,
        // Cancel and the group box. RegistrujSaOk gives the same list without D.
        std::vector<std::wstring> ocekivano{L"Edit||5", L"msctls_trackbar32||6"};
        if (!saOk) ocekivano.push_back(L"Button|D|1030");
        ocekivano.insert(ocekivano.end(), {L"Button|OK|1", L"Button|Cancel|2", L"Button|Grupa|-1"});
        EXPECT_EQ(redom, ocekivano);
        // OK is the default button only when no hidden default stands in for it; Cancel is 60 to
        // the right of it.
        auto const& ok = t.items[saOk ? 2 : 3];
        // The extra button D moves OK from index 2 to 3 and takes over its role as default.
        EXPECT_EQ((ok.style & BS_DEFPUSHBUTTON) != 0, saOk);
        EXPECT_EQ(ok.rect.left, 10);
        EXPECT_EQ(ok.rect.top, 80);
        EXPECT_EQ(t.items[saOk ? 3 : 4].rect.left, 70);
        if (!saOk)
        {
            // Index 2 is button D here; it is in the template but not visible.
            EXPECT_EQ(t.items[2].style & WS_VISIBLE, 0u);
        }
        // BS_GROUPBOX is made of several bits that other button types share in part, so the masked
        // style is compared with the whole value, not just with zero.
        EXPECT_EQ(t.items.back().style & BS_GROUPBOX, DWORD(BS_GROUPBOX));
    }
}
} // namespace SablonDijalogaTests
