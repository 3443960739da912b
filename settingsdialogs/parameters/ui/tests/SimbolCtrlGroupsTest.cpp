// The symbol control groups: the edits' units, ranges and formats, storing on leaving an edit,
// the flag that enables the colour button, and an unbound group that ignores everything.
#include "settingsdialogs/parameters/ui/SimbolCtrlGroups.h"

#include "settings/EntityDrawSettings.h"
#include "testkit/UiFixture.h"
#include "ui/CDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SimbolCtrlGroupsTests
{
namespace
{
enum : int
{
    kVrsta = 500,
    kZastavica,
    kBoja,
    kPrva,
    kDruga
};

std::wstring Tekst(HWND window)
{
    wchar_t text[64] = {};
    ::GetWindowTextW(window, text, 64);
    return text;
}

// A dialog with every control a group may own; it counts the handlers' calls.
class Dijalog : public CDialog,
                public APokazivacCtrlGroupNotificationHandler,
                public CSimbolPresekaLinijaNotificationHandler,
                public CSimbolPresekaZavrsetakNotificationHandler,
                public CSimbolNavojaSpojniceNotificationHandler,
                public CSimbolSlojaNotificationHandler
{
public:
    Dijalog()
    {
        CreateEx(0, L"Static", L"", WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr);
        uitest::Control(m_hWnd, L"Button", L"", kVrsta, BS_PUSHBUTTON | WS_VISIBLE, RECT{10, 10, 50, 30});
        uitest::Control(m_hWnd, L"Button", L"", kZastavica, BS_AUTOCHECKBOX | WS_VISIBLE,
                        RECT{60, 10, 100, 30});
        uitest::Control(m_hWnd, L"Button", L"", kBoja, BS_PUSHBUTTON | WS_VISIBLE, RECT{110, 10, 150, 30});
        uitest::Control(m_hWnd, L"Edit", L"", kPrva, WS_TABSTOP | WS_VISIBLE, RECT{10, 40, 100, 60});
        uitest::Control(m_hWnd, L"Edit", L"", kDruga, WS_TABSTOP | WS_VISIBLE, RECT{10, 70, 100, 90});
    }
    ~Dijalog() override { DestroyWindow(); }
    template <class Group> void Subclass(Group& group)
    {
        CDataExchange dx(this, FALSE);
        group.DoDataExchange(&dx);
    }
    HWND Item(int id) const { return ::GetDlgItem(m_hWnd, id); }

    void OnSourceChanged(CPokazivacCtrlGroup*, epgPokazivac*) override { ++pozivi; }
    void OnSourceChanged(CSimbolPresekaLinijaCtrlGroup*, epgSimbolPresekaLinija*) override { ++pozivi; }
    void OnSourceChanged(CSimbolPresekaZavrsetakCtrlGroup*, epgSimbolPresekaZavrsetak*) override { ++pozivi; }
    void OnSourceChanged(CSimbolNavojaSpojniceCtrlGroup*, epgSimbolNavojaSpojnice*) override { ++pozivi; }
    void OnSourceChanged(CSimbolSlojaCtrlGroup*, epgSimbolSloja*) override { ++pozivi; }

    int pozivi = 0;
};

// Types the text into an edit as the user would: the edit sees the change.
void Kucaj(HWND edit, wchar_t const* text)
{
    ::SetWindowTextW(edit, text);
}
} // namespace

// Each group's edit settings, shown on binding the record's defaults.
TEST(SimbolCtrlGroups, BindingAppliesEachGroupsUnitRangeSpinAndFormat)
{
    struct Slucaj
    {
        const char* grupa;
        double min, max, korak;
        int decimala;
        std::wstring prva, druga;
        bool bojaOmogucena, vrstaVidljiva;
    };
    std::vector<Slucaj> dobijeno;
    auto uzmi = [&](const char* ime, Dijalog& d, CEditDoubleWithRange const& edit, bool druga)
    {
        dobijeno.push_back({ime, edit.GetMinRange(), edit.GetMaxRange(), edit.GetSpinStep(),
                            edit.GetDecimals(), Tekst(d.Item(kPrva)), druga ? Tekst(d.Item(kDruga)) : L"",
                            ::IsWindowEnabled(d.Item(kBoja)) != FALSE,
                            ::IsWindowVisible(d.Item(kVrsta)) != FALSE});
    };
    struct Pokazivac : CPokazivacCtrlGroup
    {
        using CPokazivacCtrlGroup::CPokazivacCtrlGroup;
        using CSimbolCtrlGroupBase::m_editPrva;
    };
    struct Linija : CSimbolPresekaLinijaCtrlGroup
    {
        using CSimbolCtrlGroupBase::m_editPrva;
        using CSimbolPresekaLinijaCtrlGroup::CSimbolPresekaLinijaCtrlGroup;
    };
    struct Zavrsetak : CSimbolPresekaZavrsetakCtrlGroup
    {
        using CSimbolCtrlGroupBase::m_editPrva;
        using CSimbolPresekaZavrsetakCtrlGroup::CSimbolPresekaZavrsetakCtrlGroup;
    };
    struct Navoj : CSimbolNavojaSpojniceCtrlGroup
    {
        using CSimbolCtrlGroupBase::m_editPrva;
        using CSimbolNavojaSpojniceCtrlGroup::CSimbolNavojaSpojniceCtrlGroup;
    };
    struct Sloj : CSimbolSlojaCtrlGroup
    {
        using CSimbolCtrlGroupBase::m_editPrva;
        using CSimbolSlojaCtrlGroup::CSimbolSlojaCtrlGroup;
    };
    {
        Dijalog d;
        Pokazivac g(kPrva, kZastavica, kBoja, &d);
        epgPokazivac r;
        d.Subclass(g);
        g.SetSource(&r);
        uzmi("pokazivac", d, g.m_editPrva, false);
    }
    {
        Dijalog d;
        Linija g(kVrsta, kBoja, kPrva, &d);
        epgSimbolPresekaLinija r;
        d.Subclass(g);
        g.SetSource(&r);
        uzmi("linija", d, g.m_editPrva, false);
    }
    {
        Dijalog d;
        Zavrsetak g(kVrsta, kBoja, kPrva, kDruga, &d);
        epgSimbolPresekaZavrsetak r;
        d.Subclass(g);
        g.SetSource(&r);
        uzmi("zavrsetak", d, g.m_editPrva, true);
    }
    {
        Dijalog d;
        Navoj g(kVrsta, kZastavica, kBoja, kPrva, kDruga, &d);
        epgSimbolNavojaSpojnice r;
        d.Subclass(g);
        g.SetSource(&r);
        uzmi("navoj", d, g.m_editPrva, true);
    }
    {
        Dijalog d;
        Sloj g(kVrsta, kZastavica, kBoja, kPrva, kDruga, &d);
        epgSimbolSloja r;
        r.m_bSopstvenaBoja = 0;
        d.Subclass(g);
        g.SetSource(&r);
        uzmi("sloj", d, g.m_editPrva, true);
    }
    const std::vector<Slucaj> ocekivano = {
        {"pokazivac", 0.0001, 0.01, 0.5, 1, L"1.0 mm", L"", false, true},
        {"linija", 0.2, 5.0, 10, 0, L"100 %", L"", true, true},
        {"zavrsetak", 0.0001, 0.05, 0.5, 1, L"2.0 mm", L"2.0 mm", true, true},
        {"navoj", 0.0001, 0.05, 0.5, 1, L"2.0 mm", L"2.0 mm", false, false},
        {"sloj", 0.0001, 0.05, 0.5, 1, L"1.5 mm", L"1.0 mm", false, true},
    };
    ASSERT_EQ(dobijeno.size(), ocekivano.size());
    for (size_t i = 0; i < ocekivano.size(); ++i)
    {
        SCOPED_TRACE(ocekivano[i].grupa);
        EXPECT_DOUBLE_EQ(dobijeno[i].min, ocekivano[i].min);
        EXPECT_DOUBLE_EQ(dobijeno[i].max, ocekivano[i].max);
        EXPECT_DOUBLE_EQ(dobijeno[i].korak, ocekivano[i].korak);
        EXPECT_EQ(dobijeno[i].decimala, ocekivano[i].decimala);
        EXPECT_EQ(dobijeno[i].prva, ocekivano[i].prva);
        EXPECT_EQ(dobijeno[i].druga, ocekivano[i].druga);
        EXPECT_EQ(dobijeno[i].bojaOmogucena, ocekivano[i].bojaOmogucena);
        EXPECT_EQ(dobijeno[i].vrstaVidljiva, ocekivano[i].vrstaVidljiva);
    }
}

// Typing tells the handler and stores nothing; leaving the edit stores in metres, clamped.
TEST(SimbolCtrlGroups, TypingNotifiesAndLeavingTheEditStores)
{
    Dijalog d;
    CPokazivacCtrlGroup g(kPrva, kZastavica, kBoja, &d);
    epgPokazivac r;
    d.Subclass(g);
    g.SetSource(&r);
    d.pozivi = 0;
    Kucaj(d.Item(kPrva), L"2.5");
    g.OnEditNChange(kPrva);
    EXPECT_GE(d.pozivi, 1);
    EXPECT_DOUBLE_EQ(r.m_dVelicina, 0.001);
    const int posleKucanja = d.pozivi;
    g.OnEditNKillFocus(kPrva);
    EXPECT_DOUBLE_EQ(r.m_dVelicina, 0.0025);
    EXPECT_EQ(d.pozivi, posleKucanja + 1);
    // Above the range the edit keeps the maximum and the record gets it.
    Kucaj(d.Item(kPrva), L"50");
    g.OnEditDWRSpinDeltaPos(kPrva);
    EXPECT_DOUBLE_EQ(r.m_dVelicina, 0.01);
}

// Two sizes go to their own fields; the section line's factor is kept within 20 to 500 %.
TEST(SimbolCtrlGroups, EachEditStoresIntoItsOwnFieldWithinItsRange)
{
    Dijalog d;
    CSimbolSlojaCtrlGroup g(kVrsta, kZastavica, kBoja, kPrva, kDruga, &d);
    epgSimbolSloja r;
    d.Subclass(g);
    g.SetSource(&r);
    Kucaj(d.Item(kDruga), L"3");
    g.OnEditNKillFocus(kDruga);
    EXPECT_DOUBLE_EQ(r.m_dVisina, 0.0015);
    EXPECT_DOUBLE_EQ(r.m_dSirina, 0.003);

    Dijalog d2;
    CSimbolPresekaLinijaCtrlGroup l(kVrsta, kBoja, kPrva, &d2);
    epgSimbolPresekaLinija lr;
    d2.Subclass(l);
    l.SetSource(&lr);
    for (auto [tekst, faktor] :
         {std::pair{L"10", 0.2}, {L"20", 0.2}, {L"150", 1.5}, {L"500", 5.0}, {L"600", 5.0}})
    {
        Kucaj(d2.Item(kPrva), tekst);
        l.OnEditNKillFocus(kPrva);
        EXPECT_DOUBLE_EQ(lr.m_dRelGustina, faktor) << std::string(tekst, tekst + wcslen(tekst));
    }
}

// The flag follows the check button and the colour button follows the flag.
TEST(SimbolCtrlGroups, TheFlagEnablesTheColourButton)
{
    Dijalog d;
    CPokazivacCtrlGroup g(kPrva, kZastavica, kBoja, &d);
    epgPokazivac r;
    r.m_bSopstvenaBoja = 1;
    d.Subclass(g);
    g.SetSource(&r);
    EXPECT_TRUE(::IsWindowEnabled(d.Item(kBoja)));
    d.pozivi = 0;
    ::CheckDlgButton(d.m_hWnd, kZastavica, BST_UNCHECKED);
    g.OnButtonClicked(kZastavica);
    EXPECT_EQ(r.m_bSopstvenaBoja, 0);
    EXPECT_FALSE(::IsWindowEnabled(d.Item(kBoja)));
    ::CheckDlgButton(d.m_hWnd, kZastavica, BST_CHECKED);
    g.OnButtonClicked(kZastavica);
    EXPECT_EQ(r.m_bSopstvenaBoja, 1);
    EXPECT_TRUE(::IsWindowEnabled(d.Item(kBoja)));
    EXPECT_EQ(d.pozivi, 2);
    // Update(false) takes the check state as well.
    ::CheckDlgButton(d.m_hWnd, kZastavica, BST_UNCHECKED);
    g.Update(false);
    EXPECT_EQ(r.m_bSopstvenaBoja, 0);
}

// A colour index the host does not have becomes 7 in the record on binding.
TEST(SimbolCtrlGroups, BindingRewritesAnUnknownColourIndexTo7)
{
    for (auto [boja, posle] : {std::pair{-1, 7}, {0, 0}, {256, 256}, {257, 7}, {30, 30}})
    {
        Dijalog d;
        CSimbolPresekaZavrsetakCtrlGroup g(kVrsta, kBoja, kPrva, kDruga, &d);
        epgSimbolPresekaZavrsetak r;
        r.m_nBoja = boja;
        d.Subclass(g);
        g.SetSource(&r);
        EXPECT_EQ(r.m_nBoja, posle) << boja;
    }
}

// An unbound group changes nothing and calls no handler; unbinding detaches the buttons.
TEST(SimbolCtrlGroups, AnUnboundGroupIgnoresItsNotifications)
{
    Dijalog d;
    CSimbolNavojaSpojniceCtrlGroup g(kVrsta, kZastavica, kBoja, kPrva, kDruga, &d);
    d.Subclass(g);
    epgSimbolNavojaSpojnice r;
    g.SetSource(&r);
    g.SetSource(nullptr);
    d.pozivi = 0;
    Kucaj(d.Item(kPrva), L"4");
    g.OnEditNChange(kPrva);
    g.OnEditNKillFocus(kPrva);
    g.OnEditDWRSpinDeltaPos(kDruga);
    g.OnButtonClicked(kZastavica);
    g.OnAcadColorChosen(kBoja, 1);
    g.OnEnumChosen(kVrsta, 1);
    g.Update(false);
    EXPECT_EQ(d.pozivi, 0);
    EXPECT_DOUBLE_EQ(r.m_dVisina, 0.002);
    EXPECT_EQ(r.m_bSopstvenaBoja, 0);
    // A bound group ignores another control's id.
    g.SetSource(&r);
    d.pozivi = 0;
    g.OnEditNKillFocus(kVrsta);
    g.OnButtonClicked(kBoja);
    EXPECT_EQ(d.pozivi, 0);
}

// The rewritten colour is a change of the working settings: they differ from their named set
// after binding.
TEST(SimbolCtrlGroups, ARewrittenColourMarksTheSettingsModified)
{
    CEntityDrawSettings podesavanja(false);
    podesavanja.getW().m_Sipka.m_SimbolSloja.m_nBoja = 300;
    ASSERT_TRUE(podesavanja.ArrayAdd(L"Proba"));
    ASSERT_TRUE(podesavanja.SetCurrent(0));
    ASSERT_FALSE(podesavanja.IsCurrentModified());
    Dijalog d;
    CSimbolSlojaCtrlGroup g(kVrsta, kZastavica, kBoja, kPrva, kDruga, &d);
    d.Subclass(g);
    g.SetSource(&podesavanja.getW().m_Sipka.m_SimbolSloja);
    EXPECT_EQ(podesavanja.getR().m_Sipka.m_SimbolSloja.m_nBoja, 7);
    EXPECT_TRUE(podesavanja.IsCurrentModified());
}
} // namespace SimbolCtrlGroupsTests

namespace SimbolCtrlGroupsTests
{
// The angle unit the symbol pages of other kinds use: degrees shown, radians stored.
TEST(SimbolCtrlGroups, AnAngleEditStoresRadians)
{
    Dijalog d;
    CEditDoubleWithRange edit(nullptr, 0, 11000);
    edit.SubclassWindow(d.Item(kPrva));
    edit.SetShowUnitInsideControl(1);
    edit.SetComplexUnit(CComplexUnit(CMeasurementUnit(1, 5)));
    edit.SetRange(0, 3.2);
    edit.SetFormat(CEditDoubleWithRange::Fixed, 0);
    Kucaj(d.Item(kPrva), L"45");
    EXPECT_NEAR(edit.GetValue(), 0.7853981633974483, 1e-12);
    edit.SetValue(0.7853981633974483);
    EXPECT_EQ(Tekst(d.Item(kPrva)).rfind(L"45", 0), 0u)
        << std::string(Tekst(d.Item(kPrva)).begin(), Tekst(d.Item(kPrva)).end());
    edit.UnsubclassWindow();
}
} // namespace SimbolCtrlGroupsTests
