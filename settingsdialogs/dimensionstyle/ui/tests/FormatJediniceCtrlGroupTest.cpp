// The length-format group on a bare parent window, and the titled pair of template groups.
#include "settingsdialogs/dimensionstyle/ui/FormatJediniceCtrlGroup.h"
#include "settingsdialogs/dimensionstyle/ui/TemplatePair.h"
#include "testkit/MaliRecnik.h"
#include "testkit/UiFixture.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace FormatJediniceCtrlGroupTests
{
namespace
{
namespace uit = ui::test;

class Roditelj : public CWnd, public AFormatJediniceCtrlGroupNotificationHandler
{
public:
    Roditelj() { CreateEx(0, L"Static", L"", WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr); }
    ~Roditelj() override { DestroyWindow(); }
    void OnFormatJediniceChanged(CFormatJediniceCtrlGroup*, CFormatJedinice const& f) override
    {
        javljeno.push_back(f);
    }
    std::vector<CFormatJedinice> javljeno;
};

struct Grupa
{
    explicit Grupa(Roditelj& r) : grupa(600, 601, 602, &r)
    {
        grupa.m_comboJedinica.SubclassWindow(
            uitest::Control(r.m_hWnd, L"ComboBox", L"", 600, CBS_DROPDOWNLIST, RECT{10, 10, 100, 200}));
        grupa.m_chkSimbol.SubclassWindow(
            uitest::Control(r.m_hWnd, L"Button", L"", 601, BS_AUTOCHECKBOX, RECT{110, 10, 130, 30}));
        grupa.m_editDecimala.SubclassWindow(
            uitest::Control(r.m_hWnd, L"Edit", L"", 602, 0, RECT{140, 10, 180, 30}));
        uitest::Control(r.m_hWnd, L"Edit", L"", 603, 0, RECT{190, 10, 230, 30});
    }
    std::vector<std::wstring> Jedinice() const
    {
        std::vector<std::wstring> s;
        for (int i = 0; i < grupa.m_comboJedinica.GetCount(); ++i)
        {
            CString t;
            grupa.m_comboJedinica.GetLBText(i, t);
            s.push_back(t.GetString());
        }
        return s;
    }
    CFormatJediniceCtrlGroup grupa;
};

TEST(FormatJediniceCtrlGroup, BindingFillsTheSixUnitsAndUnbindingEmptiesThem)
{
    Roditelj r;
    Grupa g(r);
    int min = 0, max = 0;
    g.grupa.m_editDecimala.GetRange(min, max);
    EXPECT_EQ(0, min);
    EXPECT_EQ(9, max);
    EXPECT_TRUE(g.Jedinice().empty());
    CFormatJedinice polje;
    polje.m_eJedinica = eLength_ft;
    polje.m_bPrikazSimbola = 0;
    polje.m_iBrojDecimala = 3;
    g.grupa.SetFormatSource(&polje);
    EXPECT_EQ((std::vector<std::wstring>{L"m", L"cm", L"mm", L"yd", L"ft", L"in"}), g.Jedinice());
    EXPECT_EQ(4, g.grupa.m_comboJedinica.GetCurSel());
    g.grupa.Update(true);
    EXPECT_EQ(BST_UNCHECKED, g.grupa.m_chkSimbol.GetCheck());
    EXPECT_EQ(3, g.grupa.m_editDecimala.GetValue());
    EXPECT_EQ(polje, g.grupa.DajFormat());
    g.grupa.SetFormatSource(nullptr);
    EXPECT_TRUE(g.Jedinice().empty());
    g.grupa.SetFormatSource(&polje);
    EXPECT_EQ(6u, g.Jedinice().size());
}

TEST(FormatJediniceCtrlGroup, EachControlWritesTheBoundFormatAndTellsOnlyWhileBound)
{
    struct Slucaj
    {
        const char* naziv;
        void (*radnja)(Grupa&);
        CFormatJedinice ocekivano;
    };
    CFormatJedinice mm, bezSimbola, decimale;
    mm.m_eJedinica = eLength_mm;
    bezSimbola.m_bPrikazSimbola = 0;
    decimale.m_iBrojDecimala = 7;
    const Slucaj slucajevi[] = {
        {"unit", [](Grupa& g) { uit::SelectItem(g.grupa.m_comboJedinica.m_hWnd, 2); }, mm},
        {"symbol", [](Grupa& g) { uit::Click(g.grupa.m_chkSimbol.m_hWnd); }, bezSimbola},
        {"decimals, stored when the edit is left",
         [](Grupa& g)
         {
             uit::Focus(g.grupa.m_editDecimala.m_hWnd);
             uit::ReplaceText(g.grupa.m_editDecimala.m_hWnd, L"7");
             uit::Focus(::GetDlgItem(g.grupa.m_editDecimala.GetParent()->m_hWnd, 603));
         },
         decimale},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.naziv);
        for (bool vezan : {false, true})
        {
            Roditelj r;
            Grupa g(r);
            CFormatJedinice polje;
            if (vezan)
            {
                g.grupa.SetFormatSource(&polje);
                g.grupa.Update(true);
            }
            else
            {
                CFormatJediniceCtrlGroup::FillUnitCombo(g.grupa.m_comboJedinica, 1);
                g.grupa.m_chkSimbol.SetCheck(BST_CHECKED);
            }
            s.radnja(g);
            EXPECT_EQ(vezan ? s.ocekivano : CFormatJedinice(), polje) << vezan;
            if (vezan)
            {
                ASSERT_FALSE(r.javljeno.empty());
                EXPECT_EQ(s.ocekivano, r.javljeno.back());
            }
            else
                EXPECT_TRUE(r.javljeno.empty());
        }
    }
}

TEST(FormatJediniceCtrlGroup, TypingDecimalsTellsButStoresOnlyOnLeavingTheEdit)
{
    Roditelj r;
    Grupa g(r);
    CFormatJedinice polje;
    g.grupa.SetFormatSource(&polje);
    g.grupa.Update(true);
    uit::Focus(g.grupa.m_editDecimala.m_hWnd);
    uit::Type(g.grupa.m_editDecimala.m_hWnd, L"5");
    EXPECT_FALSE(r.javljeno.empty());
    EXPECT_EQ(2, polje.m_iBrojDecimala);
    uit::Focus(::GetDlgItem(r.m_hWnd, 603));
    EXPECT_EQ(g.grupa.m_editDecimala.GetValue(), polje.m_iBrojDecimala);
    EXPECT_NE(2, polje.m_iBrojDecimala);
}

// The template pair: fields of another language keep their templates; a bound group switched
// on its own empties its field.
class RoditeljPara : public CWnd
{
public:
    RoditeljPara() { CreateEx(0, L"Static", L"", WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr); }
    ~RoditeljPara() override { DestroyWindow(); }
};

struct GrupaSablona
{
    GrupaSablona(CWnd& r, int id, int y) : grupa(id, id + 1, nullptr)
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

CFormatTekstaKote Sablon(EJezikStilaKote jezik, const wchar_t* tekst)
{
    CFormatTekstaKote f;
    EXPECT_TRUE(f.Postavi(jezik, tekst));
    return f;
}

TEST(TemplatePair, ShowingInAnotherLanguageKeepsTheFieldsTemplates)
{
    const ClTranslator bilo = gPyLang;
    auto recnik =
        std::make_unique<CMaliRecnik>(std::vector<SUlnEntry>{{L"Zajednicka kota", L"Common label"}});
    ASSERT_TRUE(recnik->Spreman());
    RoditeljPara r;
    CWnd okvir;
    okvir.SubclassWindow(uitest::Control(r.m_hWnd, L"Button", L"", 700, BS_GROUPBOX, RECT{5, 5, 300, 100}));
    GrupaSablona prva(r, 710, 20), druga(r, 720, 50);
    CFormatTekstaKote gornji = Sablon(ejskMreza, L"gore"), donji = Sablon(ejskMreza, L"dole");
    gfnShowTemplatePair(true, &okvir, &prva.grupa, &druga.grupa, L"Zajednicka kota", ejskMreza, &gornji,
                        &donji);
    EXPECT_EQ(CString(L"gore"), gornji.DajTekst());
    EXPECT_EQ(CString(L"dole"), donji.DajTekst());
    EXPECT_EQ(ejskMreza, prva.grupa.DajJezik());
    EXPECT_EQ(L"gore", prva.Tekst());
    EXPECT_EQ(L"dole", druga.Tekst());
    CString naslov;
    okvir.GetWindowText(naslov);
    EXPECT_EQ(CString(L"Common label"), naslov) << "the translated title";
    EXPECT_TRUE(::IsWindowVisible(okvir.m_hWnd));

    // A group without a source stays shown and unbound with its text.
    CFormatTekstaKote treci = Sablon(ejskSipka, L"x");
    gfnShowTemplatePair(true, &okvir, &prva.grupa, &druga.grupa, L"Kota", ejskSipka, &treci, nullptr);
    EXPECT_EQ(L"x", prva.Tekst());
    EXPECT_EQ(L"dole", druga.Tekst());
    EXPECT_TRUE(::IsWindowVisible(druga.grupa.m_edit.m_hWnd));
    EXPECT_EQ(CString(L"dole"), donji.DajTekst());

    // Hidden: frame and groups hidden and disabled, the groups unbound.
    gfnShowTemplatePair(false, &okvir, &prva.grupa, &druga.grupa, L"", ejskSipka, nullptr, nullptr);
    EXPECT_FALSE(::IsWindowVisible(okvir.m_hWnd));
    EXPECT_FALSE(::IsWindowEnabled(prva.grupa.m_edit.m_hWnd));
    prva.grupa.PostaviJezik(ejskMreza);
    EXPECT_EQ(CString(L"x"), treci.DajTekst()) << "unbound";

    gfnEnableTemplatePair(false, &okvir, &prva.grupa, &druga.grupa);
    EXPECT_FALSE(::IsWindowEnabled(okvir.m_hWnd));
    EXPECT_FALSE(::IsWindowEnabled(druga.grupa.m_btnKodovi.m_hWnd));
    gfnEnableTemplatePair(true, &okvir, &prva.grupa, &druga.grupa);
    EXPECT_TRUE(::IsWindowEnabled(okvir.m_hWnd));
    EXPECT_TRUE(::IsWindowEnabled(druga.grupa.m_edit.m_hWnd));
    okvir.UnsubclassWindow();
    recnik.reset();
    gPyLang = bilo;
}

TEST(TemplatePair, ABoundGroupSwitchedOnItsOwnEmptiesItsFieldButNotToItsOwnLanguage)
{
    RoditeljPara r;
    GrupaSablona g(r, 730, 20);
    CFormatTekstaKote polje = Sablon(ejskSipka, L"L=%L");
    g.grupa.SetFormatSource(&polje);
    g.grupa.Update(true);
    g.grupa.PostaviJezik(ejskSipka);
    EXPECT_EQ(CString(L"L=%L"), polje.DajTekst());
    EXPECT_EQ(L"L=%L", g.Tekst());
    g.grupa.PostaviJezik(ejskMreza);
    EXPECT_EQ(0, polje.BrojStavki());
    EXPECT_EQ(ejskMreza, polje.DajJezik());
}
} // namespace
} // namespace FormatJediniceCtrlGroupTests
