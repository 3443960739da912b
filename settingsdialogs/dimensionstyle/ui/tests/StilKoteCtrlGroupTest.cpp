// The label-template group on a bare parent window: the code menu of each language, a code put in
// where the caret stood, texts that do not parse, the bound field and the switch of language.
#include "settingsdialogs/dimensionstyle/ui/StilKoteCtrlGroup.h"
#include "testkit/ScratchFolder.h"
#include "testkit/UiFixture.h"
#include "ui/Menu.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace StilKoteCtrlGroupTests
{
namespace
{
namespace uit = ui::test;

// Serves as both the parent window and the group's notification handler, so promene holds the
// notified texts in order. Each test declares it before its Grupa, so it outlives the group that
// was given its address.
class Roditelj : public CWnd, public AStilKoteCtrlGroupNotificationHandler
{
public:
    Roditelj() { CreateEx(0, L"Static", L"", WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr); }
    ~Roditelj() override { DestroyWindow(); }
    void OnStilKoteChanged(CStilKoteCtrlGroup* grupa, CFormatTekstaKote const& format) override
    {
        // Compares addresses: the handler must get the edit's own template object, not a copy.
        EXPECT_EQ(&format, &grupa->m_edit.DajFormat());
        promene.push_back(format.DajTekst().GetString());
    }
    std::vector<std::wstring> promene;
};

// The group with its edit and button as children of the parent, ids edit and edit + 1.
struct Grupa
{
    // The group is built with the two ids before the controls exist; the edit and button are then
    // attached to real windows. Two groups on one parent need ids at least 2 apart, and y keeps
    // them from overlapping.
    Grupa(Roditelj& r, int id, int y = 10) : grupa(id, id + 1, &r)
    {
        grupa.m_edit.SubclassWindow(uitest::Control(r.m_hWnd, L"Edit", L"", id, 0, RECT{10, y, 200, y + 20}));
        grupa.m_btnKodovi.SubclassWindow(
            uitest::Control(r.m_hWnd, L"Button", L"...", id + 1, BS_PUSHBUTTON, RECT{210, y, 240, y + 20}));
    }
    std::wstring Tekst() const
    {
        CString t;
        grupa.m_edit.GetWindowText(t);
        return t.GetString();
    }
    CStilKoteCtrlGroup grupa;
};

// Takes the expected codes from the language object itself, in its own order, so that no test has
// to spell them out.
std::vector<std::wstring> Kodovi(EJezikStilaKote jezik)
{
    std::unique_ptr<AJezikStilaKote> j(AJezikStilaKote::Factory(jezik));
    OCArray<CString> kodovi, opisi;
    j->EnumerisiEscapeSekvence(kodovi, opisi);
    std::vector<std::wstring> s;
    for (int i = 0; i < kodovi.GetSize(); ++i)
        s.push_back(kodovi[i].GetString());
    return s;
}

// Reads the texts held by the button in menu order, so that the result can be compared directly
// with Kodovi.
std::vector<std::wstring> MeniGrupe(CStilKoteCtrlGroup& g)
{
    std::vector<std::wstring> s;
    for (int i = 0; i < g.m_btnKodovi.TextCount(); ++i)
        s.push_back(g.m_btnKodovi.GetText(i).GetString());
    return s;
}

// Uses EXPECT because a fatal gtest assertion cannot stand in a function that returns a value; a
// text that fails to parse is reported and f is still returned.
CFormatTekstaKote Format(EJezikStilaKote jezik, const wchar_t* tekst)
{
    CFormatTekstaKote f;
    EXPECT_TRUE(f.Postavi(jezik, tekst));
    return f;
}
} // namespace

TEST(StilKoteCtrlGroup, ANewGroupHoldsTheEmptyTemplateOfBarsWithTheirCodesInItsMenu)
{
    Roditelj r;
    Grupa g(r, 500);
    EXPECT_EQ(ejskSipka, g.grupa.DajJezik());
    EXPECT_EQ(0, g.grupa.m_edit.DajFormat().BrojStavki());
    EXPECT_EQ(Kodovi(ejskSipka), MeniGrupe(g.grupa));
    // Without this, the comparison above would also pass with two empty lists.
    EXPECT_FALSE(MeniGrupe(g.grupa).empty());

    // The button's menu shows each code with its description; picking one inserts it.
    uit::Driver vozac;
    // The answer, entry 0, must be set up before the click that opens the menu.
    vozac.ExpectMenu(0);
    uit::Click(g.grupa.m_btnKodovi.m_hWnd);
    const auto& meni = ui::LastPopupMenu().items;
    ASSERT_EQ(Kodovi(ejskSipka).size(), meni.size());
    // With start position 0, rfind can match only at the beginning, so the result 0 means the item
    // starts with the code and the separator.
    EXPECT_EQ(0u, meni[0].text.rfind(Kodovi(ejskSipka)[0] + L" - ", 0));
    EXPECT_EQ(Kodovi(ejskSipka)[0], g.Tekst());
    EXPECT_EQ(Kodovi(ejskSipka)[0], std::wstring(g.grupa.m_edit.DajFormat().DajTekst().GetString()));
}

TEST(StilKoteCtrlGroup, AChosenCodeGoesWhereTheCaretWasWhenTheEditLastLostTheFocus)
{
    const std::wstring kod = Kodovi(ejskSipka)[0];
    struct
    {
        // Caret index in L=%L: 0 is before the L, 2 between = and %, 4 at the end.
        int kursor;
        const wchar_t* kraci; // the template after the caret was remembered, null: unchanged
        std::wstring rezultat;
    } const slucajevi[] = {
        {0, nullptr, kod + L"L=%L"},
        {2, nullptr, L"L=" + kod + L"%L"},
        {4, nullptr, L"L=%L" + kod},
        // The text got shorter than the remembered place: at its end.
        {4, L"L=", L"L=" + kod},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.kursor);
        Roditelj r;
        Grupa g(r, 510);
        CFormatTekstaKote polje = Format(ejskSipka, L"L=%L");
        g.grupa.SetFormatSource(&polje);
        // true carries the bound field into the edit; false carries the edit into the field.
        g.grupa.Update(true);
        ASSERT_EQ(L"L=%L", g.Tekst());
        uit::Focus(g.grupa.m_edit.m_hWnd);
        g.grupa.m_edit.SetSel(s.kursor, s.kursor);
        // Moving the focus to the button makes the edit lose it, which is when the caret is
        // remembered.
        uit::Focus(g.grupa.m_btnKodovi.m_hWnd);
        if (s.kraci)
        {
            EXPECT_TRUE(g.grupa.m_edit.PostaviTekst(s.kraci));
        }
        // Drops what the setup steps notified, so that only the insertion is counted below.
        r.promene.clear();
        // 511 is the button's id, 510 + 1, and 0 is the index of the code; the call stands in for
        // a pick from the menu.
        g.grupa.OnTextChosen(511, 0);
        EXPECT_EQ(s.rezultat, g.Tekst());
        EXPECT_EQ(s.rezultat, std::wstring(g.grupa.m_edit.DajFormat().DajTekst().GetString()));
        int a = -1, b = -1;
        g.grupa.m_edit.GetSel(a, b);
        // The caret ends up right behind the inserted code: for caret 2 the code starts at 2 and b
        // is 2 plus its length.
        EXPECT_EQ(b, (int)s.rezultat.find(kod) + (int)kod.size());
        EXPECT_EQ(CWnd::GetFocus(), &g.grupa.m_edit);
        // Told as typed and as chosen; the bound field is written only when the edit is left.
        EXPECT_EQ((std::vector<std::wstring>{s.rezultat, s.rezultat}), r.promene);
        EXPECT_EQ(CString(L"L=%L"), polje.DajTekst());
        // Another button's id inserts nothing.
        g.grupa.OnTextChosen(512, 0);
        EXPECT_EQ(s.rezultat, g.Tekst());
    }
}

// The remembered caret belongs to one edit. Here a is left with its caret at 0, and b, which never
// had the focus, must not use that 0: its code goes to the end.
TEST(StilKoteCtrlGroup, ACodeForAnEditOtherThanTheOneLastLeftIsAppended)
{
    Roditelj r;
    Grupa a(r, 520, 10), b(r, 530, 40);
    EXPECT_TRUE(a.grupa.m_edit.PostaviTekst(L"L=%L"));
    EXPECT_TRUE(b.grupa.m_edit.PostaviTekst(L"L=%L"));
    uit::Focus(a.grupa.m_edit.m_hWnd);
    a.grupa.m_edit.SetSel(0, 0);
    uit::Focus(b.grupa.m_btnKodovi.m_hWnd);
    b.grupa.OnTextChosen(531, 0);
    EXPECT_EQ(L"L=%L" + Kodovi(ejskSipka)[0], b.Tekst());
    EXPECT_EQ(L"L=%L", a.Tekst());
}

TEST(StilKoteCtrlGroup, ATextThatDoesNotParseIsNeverStoredAndLeavingRestoresTheLastValidOne)
{
    Roditelj r;
    Grupa g(r, 540);
    CFormatTekstaKote polje = Format(ejskSipka, L"L=%L");
    g.grupa.SetFormatSource(&polje);
    g.grupa.Update(true);
    uit::Focus(g.grupa.m_edit.m_hWnd);
    g.grupa.m_edit.SetSel(4, 4);
    uit::Type(g.grupa.m_edit.m_hWnd, L" %n");
    EXPECT_EQ(CString(L"L=%L %n"), g.grupa.m_edit.DajFormat().DajTekst());
    EXPECT_TRUE(g.grupa.m_edit.IsDataCurrentlyInGUIValid());
    // The text is now L=%L %n%, and the final % alone does not parse, so the edit's template stays
    // at the previous text.
    uit::Type(g.grupa.m_edit.m_hWnd, L"%");
    EXPECT_FALSE(g.grupa.m_edit.IsDataCurrentlyInGUIValid());
    EXPECT_EQ(CString(L"L=%L %n"), g.grupa.m_edit.DajFormat().DajTekst());
    // Setting a text from code is refused in the same way, and the stored template survives it, as
    // the checks after leaving show.
    EXPECT_FALSE(g.grupa.m_edit.PostaviTekst(L"%"));
    // Leaving: the edit shows the last valid template and the field takes it.
    uit::Focus(g.grupa.m_btnKodovi.m_hWnd);
    EXPECT_EQ(L"L=%L %n", g.Tekst());
    EXPECT_EQ(CString(L"L=%L %n"), polje.DajTekst());
    EXPECT_EQ(L"L=%L %n", r.promene.back());
}

TEST(StilKoteCtrlGroup, AnotherLanguageEmptiesTheBoundFieldAndChangesTheMenu)
{
    Roditelj r;
    Grupa g(r, 550);
    CFormatTekstaKote polje = Format(ejskSipka, L"L=%L");
    g.grupa.SetFormatSource(&polje);
    g.grupa.Update(true);
    // The same language: nothing changes.
    g.grupa.PostaviJezik(ejskSipka);
    EXPECT_EQ(L"L=%L", g.Tekst());
    EXPECT_EQ(CString(L"L=%L"), polje.DajTekst());

    // A real switch reaches the bound field at once, without the edit being left: it takes the new
    // language and has no items.
    g.grupa.PostaviJezik(ejskSerija);
    EXPECT_EQ(ejskSerija, g.grupa.DajJezik());
    EXPECT_EQ(L"", g.Tekst());
    EXPECT_EQ(ejskSerija, polje.DajJezik());
    EXPECT_EQ(0, polje.BrojStavki());
    EXPECT_EQ(Kodovi(ejskSerija), MeniGrupe(g.grupa));
    // Shows that the menu really changed, since equal lists would satisfy the check above without
    // a switch.
    EXPECT_NE(Kodovi(ejskSipka), Kodovi(ejskSerija));

    // Unbound, a switch leaves the field; rebound, the field is shown in its own language.
    g.grupa.SetFormatSource(nullptr);
    g.grupa.PostaviJezik(ejskSipka);
    CFormatTekstaKote serija = Format(ejskSerija, L"%n%a/%e");
    // With no field bound there is nothing to write to; the call must simply pass.
    g.grupa.Update(false);
    g.grupa.SetFormatSource(&serija);
    // Binding alone writes nothing, even though the group is still in the other language.
    EXPECT_EQ(CString(L"%n%a/%e"), serija.DajTekst());
    // The group's own language decides: it changes here, so the field is emptied although it was
    // already in ejskSerija. It is therefore filled again before Update(true).
    g.grupa.PostaviJezik(ejskSerija);
    EXPECT_EQ(0, serija.BrojStavki());
    EXPECT_TRUE(serija.Postavi(ejskSerija, L"%n%a/%e"));
    g.grupa.Update(true);
    EXPECT_EQ(L"%n%a/%e", g.Tekst());
    EXPECT_TRUE(g.grupa.m_edit.PostaviTekst(L"%e"));
    g.grupa.Update(false);
    EXPECT_EQ(CString(L"%e"), serija.DajTekst());

    // The edit alone: a language without an object keeps the template.
    EXPECT_FALSE(g.grupa.m_edit.PostaviJezik((EJezikStilaKote)12));
    EXPECT_EQ(L"%e", g.Tekst());
    // The same language still empties it.
    EXPECT_TRUE(g.grupa.m_edit.PostaviJezik(ejskSerija));
    // Unlike the group, which ignores a switch to its current language, the edit clears its text.
    EXPECT_EQ(L"", g.Tekst());
}

TEST(StilKoteCtrlGroup, DisplayAndEnableReachTheEditAndTheButton)
{
    Roditelj r;
    Grupa g(r, 560);
    struct
    {
        // A member pointer lets one loop run both operations. The rows act on the same group in
        // order, each starting from the state the previous one left.
        void (CStilKoteCtrlGroup::*op)(int);
        int vrednost;
        // Expected state after the call: Display(0) also disables both controls, while Enable(0)
        // leaves them visible.
        bool omogucen, vidljiv;
    } const slucajevi[] = {
        {&CStilKoteCtrlGroup::Enable, 0, false, true},
        {&CStilKoteCtrlGroup::Enable, 1, true, true},
        {&CStilKoteCtrlGroup::Display, 0, false, false},
        {&CStilKoteCtrlGroup::Display, 1, true, true},
    };
    for (const auto& s : slucajevi)
    {
        (g.grupa.*s.op)(s.vrednost);
        for (HWND w : {g.grupa.m_edit.m_hWnd, g.grupa.m_btnKodovi.m_hWnd})
        {
            EXPECT_EQ(s.omogucen, ::IsWindowEnabled(w) != 0);
            // Reads the control's own style bit, because IsWindowVisible would also depend on the
            // parent.
            EXPECT_EQ(s.vidljiv, (::GetWindowLongPtrW(w, GWL_STYLE) & WS_VISIBLE) != 0);
        }
    }
}
TEST(StilKoteCtrlGroup, EveryLanguageHasItsObjectSoTheGroupSwitchesToEach)
{
    Roditelj r;
    Grupa g(r, 570);
    // Relies on the language values running from 0 to ejskBrojJezika - 1 without gaps.
    for (int j = 0; j < ejskBrojJezika; ++j)
    {
        SCOPED_TRACE(j);
        const auto jezik = (EJezikStilaKote)j;
        std::unique_ptr<AJezikStilaKote> objekat(AJezikStilaKote::Factory(jezik));
        // Stops here if the object is missing, because switching the group to such a language ends
        // the process.
        ASSERT_TRUE(objekat);
        g.grupa.PostaviJezik(jezik);
        EXPECT_EQ(jezik, g.grupa.DajJezik());
        EXPECT_EQ(Kodovi(jezik), MeniGrupe(g.grupa));
    }
    EXPECT_FALSE(AJezikStilaKote::Factory((EJezikStilaKote)ejskBrojJezika));
}

TEST(StilKoteCtrlGroupDeathTest, ALanguageTheEditRefusesIsAnInternalError)
{
    // This style starts the test program anew for the child instead of continuing from a fork,
    // which matters if other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The error log goes into a folder of the test's own.
    CScratchFolder folder;
    // The whole block runs in the child process, windows included. The edit merely returns false
    // for an unknown language; the group treats that refusal as fatal, and its error output must
    // contain bUspeo.
    EXPECT_DEATH(
        {
            Roditelj r;
            Grupa g(r, 580);
            g.grupa.PostaviJezik((EJezikStilaKote)ejskBrojJezika);
        },
        "bUspeo");
}

} // namespace StilKoteCtrlGroupTests
