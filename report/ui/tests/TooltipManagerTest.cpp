// The tooltip managers of the format pages: the tools they give the page's controls, the list
// box that shows the item under the mouse, the messages they relay and their hook's end.
#include "report/ui/TooltipManager.h"
#include "report/ui/ZvxTooltipManager.h"
#include "os/Resource.h"
#include "testkit/UiFixture.h"
#include "ui/CListBox.h"
#include "ui/Tooltip.h"
#include "uicontrols/EditDoubleWithRange.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TooltipManagerTests
{
namespace
{
class Vlasnik : public CWnd
{
public:
    // The window exists as soon as the object does, so a test can add controls and attach a
    // manager straight away.
    Vlasnik() { CreateEx(0, L"Static", L"", WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr); }
    // The default rectangle is in the owner's client coordinates. Controls added without one lie
    // on top of each other, which does not matter where tools are looked up by handle.
    HWND Dodaj(const wchar_t* klasa, int id, RECT r = RECT{10, 10, 60, 30})
    {
        return uitest::Control(m_hWnd, klasa, L"", id, 0, r);
    }
};

// Texts the test sets per control id.
class Rucni : public CHostWndTooltipManager
{
public:
    using CHostWndTooltipManager::CHostWndTooltipManager;
    // Reads the map at each call, so a test can change texts between Initialize and
    // UpdateTooltipTexts. An id that is not in the map gives an empty text, the same as an id
    // mapped to one.
    CString GetTooltipText(UINT id, int) override
    {
        auto t = texts.find(id);
        return t == texts.end() ? CString() : CString(t->second.c_str());
    }
    std::map<UINT, std::wstring> texts;
};

// The text of the child's tool; "-" when it has none.
std::wstring Alat(CHostWndTooltipManager& m, HWND child)
{
    wchar_t buffer[80] = {};
    TOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    // The owner part of the lookup is the child's direct parent, so this finds tools of the
    // owner's own children and not those of a window nested deeper.
    ti.hwnd = GetParent(child);
    ti.uId = (UINT_PTR)child;
    ti.lpszText = buffer;
    if (!m.Tooltip().SendMessage(TTM_GETTOOLINFOW, 0, (LPARAM)&ti)) return L"-";
    return buffer;
}

// Builds a mouse message as the queue would deliver it: lParam holds the point in the window's
// client coordinates, pt the same point in screen coordinates.
MSG Mis(HWND window, UINT message, POINT client)
{
    MSG msg{};
    msg.hwnd = window;
    msg.message = message;
    msg.lParam = MAKELPARAM(client.x, client.y);
    POINT screen = client;
    ClientToScreen(window, &screen);
    msg.pt = screen;
    return msg;
}
} // namespace

TEST(TooltipManagerTest, TextPageControlsGetTheirTexts)
{
    struct Slucaj
    {
        int id;
        const wchar_t* tekst; // "-": no tool
    };
    const Slucaj slucajevi[] = {
        {2043, L"Font"},
        {2050, L"Font"},
        {2051, L"-"},
        {2052, L"Bold"},
        {2080, L"Bold"},
        {2053, L"Italic"},
        {2081, L"Italic"},
        {2054, L"Underlined"},
        {2102, L"Underlined"},
        {2055, L"Boja teksta"},
        {2103, L"Boja teksta"},
        {2105, L"Boja teksta"},
        {2091, L"-"},
        {2104, L"-"},
        {2082, L"Velicina fonta"},
        {2085, L"Velicina fonta"},
        {2086, L"-"},
        {2090, L"Velicina fonta"},
        {2099, L"Velicina fonta"},
        {2101, L"Velicina fonta"},
        {25079, L"-"},
        {25023, L"-"},
        {25047, L"-"},
        {25078, L"-"},
    };
    Vlasnik vlasnik;
    std::vector<HWND> deca;
    // The controls must exist before Initialize gives them tools. All are plain buttons, since the
    // text is expected to depend on the id and not on the class. Handles are kept in table order,
    // so index i matches row i.
    for (const Slucaj& s : slucajevi)
        deca.push_back(vlasnik.Dodaj(L"Button", s.id));
    CZvxTooltipManager_Text m(&vlasnik);
    m.Initialize();
    m.OnInitComplete();
    EXPECT_TRUE(ui::IsTooltipActive(m.Tooltip().m_hWnd));
    int alata = 0;
    for (size_t i = 0; i < deca.size(); ++i)
    {
        EXPECT_EQ(slucajevi[i].tekst, Alat(m, deca[i])) << slucajevi[i].id;
        // Adds one for each row that expects a text, 16 of the 24. Comparing the sum with the
        // control's own count shows that no tool exists beyond those rows.
        alata += std::wstring(slucajevi[i].tekst) != L"-";
    }
    EXPECT_EQ(alata, m.Tooltip().GetToolCount());
}

TEST(TooltipManagerTest, HeaderPageSizeTextsFollowTheEditsLimits)
{
    Vlasnik vlasnik;
    // Ids have their meaning per page: 2081 is Italic for the text page's manager and the cell
    // width edit for this one.
    const std::pair<int, const wchar_t*> dugmad[] = {
        {2039, L"Cut"},
        {2042, L"Undo"},
        {2025, L"Bold"},
        {2031, L"Boja teksta"},
        {2030, L"Poravnaj udesno"},
        {2038, L"Lista"},
        {2036, L"Border"},
        {2035, L"Ubaci specijalni tekst"},
        {2023, L"Font"},
        {2024, L"Velicina fonta"},
        {25028, L"-"},
        {25023, L"-"},
        {2022, L"-"},
        {2032, L"-"},
    };
    std::vector<HWND> deca;
    for (const auto& d : dugmad)
        deca.push_back(vlasnik.Dodaj(L"Button", d.first));
    CEditDoubleWithRange sirina, visina;
    sirina.SubclassWindow(vlasnik.Dodaj(L"Edit", 2081));
    visina.SubclassWindow(vlasnik.Dodaj(L"Edit", 2082));
    // The limits are set before Initialize because the texts made there already contain them. One
    // edit has a range and the other has none, so both forms of the text appear.
    sirina.SetRange(10, 180);
    visina.DisableRangeChecking();

    CZvxTooltipManager_Zaglavlje m(&vlasnik);
    m.Initialize();
    for (size_t i = 0; i < deca.size(); ++i)
        EXPECT_EQ(dugmad[i].second, Alat(m, deca[i])) << dugmad[i].first;
    // Limits are printed with two decimals, so 10 reads as 10.00.
    EXPECT_EQ(L"Sirina celije (min=10.00, max=180.00)", Alat(m, sirina.m_hWnd));
    EXPECT_EQ(L"Visina celije", Alat(m, visina.m_hWnd));

    // Another cell: the edits' new limits reach the tools.
    sirina.DisableRangeChecking();
    visina.SetRange(2.5, 12.25);
    // The edits have swapped roles: the width lost its range and the height gained one. One update
    // must therefore drop the limits from one text and add them to the other.
    m.UpdateTooltipTexts();
    EXPECT_EQ(L"Sirina celije", Alat(m, sirina.m_hWnd));
    EXPECT_EQ(L"Visina celije (min=2.50, max=12.25)", Alat(m, visina.m_hWnd));
}

TEST(TooltipManagerTest, UpdateChangesOnlyExistingTools)
{
    Vlasnik vlasnik;
    HWND a = vlasnik.Dodaj(L"Button", 101), b = vlasnik.Dodaj(L"Button", 102),
         c = vlasnik.Dodaj(L"Button", 103);
    Rucni m(&vlasnik);
    // The three buttons cover a text, an empty text and an id that is not in the map.
    m.texts = {{101, L"prvi"}, {102, L""}};
    m.Initialize();
    // Neither an empty text nor a missing one creates a tool, so only button 101 has one.
    EXPECT_EQ(1, m.Tooltip().GetToolCount());
    m.texts = {{101, L"novi"}, {102, L"kasno"}, {103, L"kasno"}};
    // Texts that turn up after Initialize reach only button 101; an update never adds tools for
    // the other two.
    m.UpdateTooltipTexts();
    EXPECT_EQ(L"novi", Alat(m, a));
    EXPECT_EQ(L"-", Alat(m, b));
    EXPECT_EQ(L"-", Alat(m, c));
    // An empty text later keeps the tool's text.
    m.texts = {{101, L""}};
    m.UpdateTooltipTexts();
    EXPECT_EQ(L"novi", Alat(m, a));
    EXPECT_EQ(1, m.Tooltip().GetToolCount());
}

TEST(TooltipManagerTest, ExpandingListBoxShowsTheItemUnderTheMouse)
{
    // The handle is a made-up key for the string table below; no module is loaded under it.
    const HINSTANCE modul = (HINSTANCE)(intptr_t)0x5a11;
    // The second string differs from the first in case and by an extra letter, so a match that
    // ignores case or looks only at the start would wrongly accept it.
    const SStringResource oznake[] = {{301, L"TooltipExpand"}, {302, L"TOOLTIPEXPANDX"}};
    os::RegisterStringResources(modul, oznake, 2);
    // The resource handle is shared by the whole program, so it is kept here and put back at the
    // end. The checks in between are non-fatal, so that restoring is reached even when one fails.
    const HINSTANCE pre = AfxGetResourceHandle();
    AfxSetResourceHandle(modul);

    Vlasnik vlasnik;
    // Room for five rows while only three items are added, which leaves empty rows below them for
    // the points that hit no item.
    const RECT r{10, 10, 160, 10 + 2 + 5 * ui::kListItemHeight};
    HWND lista = vlasnik.Dodaj(L"ListBox", 301, r);
    HWND obicna = vlasnik.Dodaj(L"ListBox", 302, r);
    for (HWND l : {lista, obicna})
        for (const wchar_t* t : {L"Prva stavka", L"Druga stavka", L"Treca"})
            SendMessageW(l, LB_ADDSTRING, 0, (LPARAM)t);
    Rucni m(&vlasnik);
    m.texts = {{301, L"lista"}, {302, L"lista"}};
    m.Initialize();

    const int h = ui::kListItemHeight;
    struct Slucaj
    {
        int y;
        const wchar_t* tekst;
    };
    // Item n, counted from 0, covers y from n*h+1 to (n+1)*h: h still belongs to the first item
    // and h+1 to the second. 3*h+1 lies just past the last item and gives an empty text. The final
    // row goes back to an item, to show that the tool recovers after being emptied.
    const Slucaj slucajevi[] = {
        {1, L"Prva stavka"}, {h, L"Prva stavka"}, {h + 1, L"Druga stavka"}, {3 * h, L"Treca"},
        {3 * h + 1, L""},    {5 * h, L""},        {2 * h + 2, L"Treca"},
    };
    for (const Slucaj& s : slucajevi)
    {
        MSG msg = Mis(lista, WM_MOUSEMOVE, {20, s.y});
        m.RelayEvent(&msg);
        // Below the items the text is empty and not "-": the tool stays and only its text is
        // cleared.
        EXPECT_EQ(s.tekst, Alat(m, lista)) << s.y;
    }
    // Scrolled down one item, the same point shows the next one.
    SendMessageW(lista, LB_SETTOPINDEX, 1, 0);
    MSG msg = Mis(lista, WM_MOUSEMOVE, {20, 1});
    m.RelayEvent(&msg);
    EXPECT_EQ(L"Druga stavka", Alat(m, lista));

    // A list box without the exact mark keeps its own text.
    msg = Mis(obicna, WM_MOUSEMOVE, {20, 1});
    m.RelayEvent(&msg);
    EXPECT_EQ(L"lista", Alat(m, obicna));

    AfxSetResourceHandle(pre);
    os::UnregisterStringResources(modul);
}

TEST(TooltipManagerTest, OnlyMouseMessagesAreRelayedForTheOwnersChild)
{
    Vlasnik vlasnik;
    HWND kombo = vlasnik.Dodaj(L"ComboBox", 2023);
    // The combo's edit field is a child of the combo.
    HWND polje = uitest::Control(kombo, L"Edit", L"", 1001, 0, {1, 1, 30, 15});
    Rucni m(&vlasnik);
    m.texts = {{2023, L"Font"}};
    m.Initialize();
    struct Slucaj
    {
        UINT poruka;
        bool prosledjena;
    };
    // The relayed range runs from WM_MOUSEMOVE to 0x20D inclusive. The table takes both ends and
    // the value just outside each of them.
    const Slucaj slucajevi[] = {{WM_MOUSEMOVE - 1, false},
                                {WM_MOUSEMOVE, true},
                                {WM_LBUTTONDOWN, true},
                                {0x20D, true},
                                {0x20E, false},
                                {WM_KEYDOWN, false}};
    for (const Slucaj& s : slucajevi)
    {
        MSG prazna{};
        // Overwrites the last event the tooltip remembers with an empty one. If the manager then
        // drops the message, the number read back is 0 and not that of the previous row.
        m.Tooltip().RelayEvent(&prazna);
        MSG msg = Mis(polje, s.poruka, {3, 3});
        m.RelayEvent(&msg);
        MSG stigla{};
        ASSERT_TRUE(ui::GetLastRelayedEvent(m.Tooltip().m_hWnd, &stigla));
        EXPECT_EQ(s.prosledjena ? s.poruka : 0u, stigla.message) << s.poruka;
        if (s.prosledjena)
        {
            // Only the target window is changed to the combo. lParam goes through as it was, so
            // its point is still relative to the edit field.
            EXPECT_EQ(kombo, stigla.hwnd);
            EXPECT_EQ(msg.lParam, stigla.lParam);
        }
        EXPECT_EQ(polje, msg.hwnd); // the caller's message is left alone
    }
    // The hit test by rectangle finds the combo's tool in the owner's coordinates.
    TOOLINFOW ti{};
    wchar_t buffer[80] = {};
    ti.lpszText = buffer;
    // The combo covers x from 10 to 60 and y from 10 to 30, so x = 20 hits it and x = 80 further
    // down misses.
    EXPECT_TRUE(m.Tooltip().HitTest(&vlasnik, POINT{20, 15}, &ti));
    EXPECT_STREQ(L"Font", buffer);
    EXPECT_FALSE(m.Tooltip().HitTest(&vlasnik, POINT{80, 15}, &ti));
}

TEST(TooltipManagerTest, HookEndsWithThePageAndTheTipWithItsWindow)
{
    // Both objects are held by pointer so that the test decides which of them goes first.
    auto vlasnik = std::make_unique<Vlasnik>();
    vlasnik->Dodaj(L"Button", 101);
    auto m = std::make_unique<Rucni>(vlasnik.get());
    m->texts = {{101, L"prvi"}};
    m->Initialize();
    EXPECT_TRUE(m->IsHooked());
    // The page object goes before its window: later messages reach the window alone.
    m.reset();
    // A hook that outlived its manager would call into a deleted object here. There is nothing to
    // compare; the messages just have to be handled normally.
    vlasnik->SendMessage(WM_MOUSEMOVE, 0, 0);
    vlasnik->SendMessage(WM_SETTEXT, 0, (LPARAM)L"x");

    // A second manager on the same window shows that it can be hooked again. It has no texts, yet
    // its tooltip window is created all the same.
    m = std::make_unique<Rucni>(vlasnik.get());
    m->Initialize();
    // The handle is copied because the manager's own is null once the owner is destroyed, and
    // IsWindow needs the old value.
    const HWND tip = m->Tooltip().m_hWnd;
    ASSERT_TRUE(IsWindow(tip));
    vlasnik->DestroyWindow();
    EXPECT_FALSE(IsWindow(tip));
    EXPECT_EQ(nullptr, m->Tooltip().m_hWnd);
}
} // namespace TooltipManagerTests
