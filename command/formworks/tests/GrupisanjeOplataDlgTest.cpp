// The formwork grouping dialog: the current group and its combo, group and order cells, the
// group and order menus, and OK, which writes only changed formworks and renews the mesh
// cutting plan of a drawing that keeps one plan.
#include "testkit/Uzorak.h"
#include "testkit/StanjeDijaloga.h"
#include "command/formworks/GrupisanjeOplataDlg.h"
#include "command/positions/tests/BazaPozicijaFixture.h"
#include "entitystore/PlanSecenja.h"
#include "ui/Cursor.h"
#include "ui/Menu.h"
#include "ui/System.h"
#include "ui/TestDriver.h"
#include "uicontrols/StavrixMessageBox.h"
#include "uicontrols/grid/GridCellCombo.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace GrupisanjeOplataDlgTests
{
namespace
{
using Dlg = CGrupisanjeOplataDlg;

const wchar_t kSve[] = L"<sve oplate>";

int gnResetovanja = 0;
int gnOdgovorReseta = 0;
int ResetZaTest()
{
    ++gnResetovanja;
    return gnOdgovorReseta;
}

class GrupisanjeOplataDlgTest : public BazaPozicijaFixture
{
protected:
    void SetUp() override
    {
        BazaPozicijaFixture::SetUp();
        m_stariReset = Dlg::gm_fnResetIndeksaSecenja;
        Dlg::gm_fnResetIndeksaSecenja = ResetZaTest;
        gnResetovanja = 0;
        gnOdgovorReseta = 0;
    }
    void TearDown() override
    {
        Dlg::gm_fnResetIndeksaSecenja = m_stariReset;
        BazaPozicijaFixture::TearDown();
    }
    // Runs the command with one step in the dialog; with poruka the product's message box it then
    // shows is noted and confirmed.
    void Pokreni(std::function<void(Dlg&)> korak, bool poruka = false)
    {
        m_vozac.ExpectDialog(Dlg::IDD, [korak](CDialog& d) { korak(static_cast<Dlg&>(d)); });
        if (poruka)
            m_vozac.ExpectDialog(CStavrixMessageBoxA::IDD,
                                 [this](CDialog& d)
                                 {
                                     auto& box = static_cast<CStavrixMessageBoxA&>(d);
                                     m_poruke.push_back(box.m_strNaslov.GetString() + std::wstring(L"|") +
                                                        box.m_strPoruka.GetString() + L"|" +
                                                        std::to_wstring(box.m_nStilIkone));
                                     box.EndDialog(1);
                                 });
        KomandaGrupisanjeOplata();
        EXPECT_EQ(0, ui::ResourceModuleDepth());
        EXPECT_EQ(0u, m_vozac.Pending());
        EXPECT_TRUE(m_vozac.Failures().empty());
    }
    // Formworks in the groups (after the document's own one), with their orders.
    std::vector<CId> Oplate(const std::vector<std::pair<const wchar_t*, int>>& grupe)
    {
        std::vector<CId> ids{m_oplata};
        for (size_t i = 1; i < grupe.size(); ++i)
            ids.push_back(Oplata());
        for (size_t i = 0; i < grupe.size(); ++i)
            Izmeni<COplata>(ids[i],
                            [&](COplata& o)
                            {
                                o.SetImeGrupe(grupe[i].first);
                                o.PostaviFazuOdregjivanjaPlanaSecenja(grupe[i].second);
                            });
        return ids;
    }
    std::vector<std::wstring> Grupe(const std::vector<CId>& ids)
    {
        std::vector<std::wstring> g;
        CBaseManager mgr;
        for (const CId& id : ids)
        {
            auto* o = static_cast<COplata*>(mgr.getobjR(id));
            g.push_back(o->GetImeGrupe().GetString() + std::wstring(L":") +
                        std::to_wstring(o->DajFazuOdregjivanjaPlanaSecenja()));
            mgr.closeobj(o);
        }
        return g;
    }
    std::wstring TekucaGrupa()
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        std::wstring g = d->GetImeTekGrupe().GetString();
        mgr.closeobj(d);
        return g;
    }
    // A new working drawing with only its document's formwork.
    void NoviCrtez()
    {
        auto db = std::make_unique<AcDbDatabase>();
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        ASSERT_TRUE(CDokument::InitDocument(db.get()));
        m_db = std::move(db);
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        m_oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
    }
    void Dokument(int jedinstven, int bolji)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        d->SetJedinstvenPlanSecenjaMreza(jedinstven);
        d->PostaviBoljiAliSporAlgZaPlanSec(bolji);
        mgr.closeobj(d);
    }
    static std::vector<std::wstring> Kombo(Dlg& d)
    {
        std::vector<std::wstring> k;
        for (int i = 0; i < d.m_comboGrupa.GetCount(); ++i)
        {
            CString s;
            d.m_comboGrupa.GetLBText(i, s);
            k.push_back(s.GetString());
        }
        return k;
    }
    static std::wstring Izabrana(Dlg& d)
    {
        CString s;
        if (d.m_comboGrupa.GetCurSel() >= 0) d.m_comboGrupa.GetLBText(d.m_comboGrupa.GetCurSel(), s);
        return s.GetString();
    }
    static void Izaberi(Dlg& d, int prvi, int poslednji) { d.m_grid.SetSelectedRange(prvi, 1, poslednji, 3); }
    static void Upisi(Dlg& d, int red, int kolona, const wchar_t* tekst)
    {
        ASSERT_TRUE(ui::test::EditCell(d.m_grid.m_hWnd, red, kolona, tekst, VK_RETURN));
    }

    // The rows 1 to 3 selected and the order menu opened on row 2 and dismissed: the menu.
    ui::ShownMenu MeniRedosleda(Dlg& d)
    {
        Izaberi(d, 1, 3);
        m_vozac.ExpectMenu(-1);
        EXPECT_TRUE(ui::test::RClickCell(d.m_grid.m_hWnd, 2, Dlg::kKolRedosled));
        return ui::LastPopupMenu();
    }
    // On a new drawing of the formworks, the command with one step.
    void NaNovimOplatama(const std::vector<std::pair<const wchar_t*, int>>& oplate,
                         std::function<void(Dlg&)> korak)
    {
        ASSERT_NO_FATAL_FAILURE(NoviCrtez());
        Oplate(oplate);
        Pokreni(korak);
    }

    ui::test::Driver m_vozac;
    std::vector<std::wstring> m_poruke;
    int (*m_stariReset)() = nullptr;
};
} // namespace

TEST_F(GrupisanjeOplataDlgTest, ADrawingWithoutGroupsShowsOnlyThePseudoEntry)
{
    Oplate({{L"", 0}, {L"", 0}});
    Pokreni(
        [](Dlg& d)
        {
            CString naslov;
            d.GetWindowText(naslov);
            EXPECT_EQ(CString(L"Grupisanje oplata"), naslov);
            EXPECT_EQ(std::wstring(kSve), d.m_strSveOplate.GetString());
            EXPECT_EQ((std::vector<std::wstring>{kSve}), Kombo(d));
            EXPECT_EQ(std::wstring(kSve), Izabrana(d));
            EXPECT_FALSE(d.m_btnBrisi.IsWindowEnabled());
            EXPECT_EQ(3, d.m_grid.GetRowCount());
            EXPECT_EQ(std::wstring(kSve), d.m_grid.GetItemText(1, Dlg::kKolGrupa).GetString());
            EXPECT_TRUE(dynamic_cast<CGridCellCombo*>(d.m_grid.GetCell(1, Dlg::kKolGrupa)));
            ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
        });
}

TEST_F(GrupisanjeOplataDlgTest, DeletingTheCurrentGroupClearsItsFormworksAndOkStoresThat)
{
    const auto ids = Oplate({{L"G", 0}, {L"", 0}});
    Pokreni(
        [](Dlg& d)
        {
            Upisi(d, 1, Dlg::kKolGrupa, L"A");
            Upisi(d, 2, Dlg::kKolGrupa, L"A");
            EXPECT_EQ((std::vector<std::wstring>{kSve, L"A"}), Kombo(d));
            auto* opcije = static_cast<CGridCellCombo*>(d.m_grid.GetCell(1, Dlg::kKolGrupa));
            EXPECT_EQ(2, opcije->GetOptions().GetSize());
            ui::test::SelectItem(d.m_comboGrupa.m_hWnd, 1);
            EXPECT_EQ(L"A", d.m_strTekucaGrupa);
            EXPECT_TRUE(d.m_btnBrisi.IsWindowEnabled());
            ui::test::Click(d.m_btnBrisi.m_hWnd);
            EXPECT_EQ((std::vector<std::wstring>{kSve}), Kombo(d));
            EXPECT_EQ(std::wstring(kSve), Izabrana(d));
            EXPECT_EQ(std::wstring(kSve), d.m_grid.GetItemText(2, Dlg::kKolGrupa).GetString());
            ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
            // Only the formwork that was in a group changed.
            EXPECT_EQ(1, d.m_nUpisanihOplata);
        });
    EXPECT_EQ((std::vector<std::wstring>{L":0", L":0"}), Grupe(ids));
    EXPECT_EQ(L"", TekucaGrupa());
}

TEST_F(GrupisanjeOplataDlgTest, RenamingTheCurrentGroupsOnlyFormworkMakesTheNewNameCurrent)
{
    Oplate({{L"A", 0}, {L"", 0}});
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        d->SetImeTekGrupe(L"A");
        mgr.closeobj(d);
    }
    Pokreni(
        [](Dlg& d)
        {
            EXPECT_EQ(L"A", Izabrana(d));
            Upisi(d, 1, Dlg::kKolGrupa, L"B");
            EXPECT_EQ(L"B", d.m_strTekucaGrupa);
            EXPECT_EQ(L"B", Izabrana(d));
            // Typing the pseudo-entry takes the formwork out of its group.
            Upisi(d, 1, Dlg::kKolGrupa, kSve);
            EXPECT_EQ(L"", d.m_strTekucaGrupa);
            EXPECT_EQ(std::wstring(kSve), Izabrana(d));
            ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
        });
    EXPECT_EQ(L"", TekucaGrupa());
}

TEST_F(GrupisanjeOplataDlgTest, TheGroupMenuListsAtMostTheFirstHundredGroups)
{
    std::vector<std::pair<const wchar_t*, int>> grupe;
    std::vector<std::wstring> imena;
    for (int i = 0; i < 150; ++i)
        imena.push_back(L"G" + std::to_wstring(100 + i));
    for (const std::wstring& ime : imena)
        grupe.push_back({ime.c_str(), 2});
    const auto ids = Oplate(grupe);
    Pokreni(
        [this](Dlg& d)
        {
            Izaberi(d, 1, 2);
            m_vozac.ExpectMenu(0);
            ASSERT_TRUE(ui::test::RClickCell(d.m_grid.m_hWnd, 1, Dlg::kKolGrupa));
            const auto stavke = ui::LastPopupMenu().items;
            ASSERT_EQ(100u, stavke.size());
            EXPECT_EQ(30000u, stavke[0].id);
            EXPECT_EQ(std::wstring(kSve), stavke[0].text);
            EXPECT_EQ(30099u, stavke[99].id);
            EXPECT_EQ(L"G198", stavke[99].text);
            // The pseudo-entry was picked: the two rows leave their groups.
            EXPECT_EQ(std::wstring(kSve), d.m_grid.GetItemText(2, Dlg::kKolGrupa).GetString());
            EXPECT_EQ(L"G102", std::wstring(d.m_grid.GetItemText(3, Dlg::kKolGrupa).GetString()));
            // A group entry past the hundredth has no command: its id is no group's.
            ::SendMessageW(d.m_hWnd, WM_COMMAND, MAKEWPARAM(Dlg::kMeniGrupa + 100, 0), 0);
            EXPECT_EQ(L"2", std::wstring(d.m_grid.GetItemText(3, Dlg::kKolRedosled).GetString()));
            ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
            EXPECT_EQ(2, d.m_nUpisanihOplata);
        });
    const auto g = Grupe({ids[0], ids[1], ids[2]});
    EXPECT_EQ((std::vector<std::wstring>{L":2", L":2", L"G102:2"}), g);
}

TEST_F(GrupisanjeOplataDlgTest, AnOrderCellTakesAWholeNumberOfAtMostNineDigits)
{
    const struct
    {
        const wchar_t* tekst;
        int redosled;
    } slucajevi[] = {{L"4", 4},          {L"1", 1},     {L"999999999", 999999999},
                     {L"1000000000", 0}, {L"0", 0},     {L"-3", 0},
                     {L"x", 0},          {L"20abc", 0}, {L"", 0},
                     {L" 4", 0},         {L"4 ", 0},    {L"+4", 0},
                     {L"0x10", 0},       {L"0004", 4}};
    for (const auto& c : slucajevi)
        EXPECT_EQ(c.redosled, Dlg::ProcitajRedosled(c.tekst)) << c.tekst;
    Oplate({{L"", 7}, {L"", 0}});
    Pokreni(
        [](Dlg& d)
        {
            EXPECT_EQ(L"7", std::wstring(d.m_grid.GetItemText(1, Dlg::kKolRedosled).GetString()));
            EXPECT_EQ(L"", std::wstring(d.m_grid.GetItemText(2, Dlg::kKolRedosled).GetString()));
            for (const wchar_t* los : {L"-3", L"x", L"20abc"})
            {
                Upisi(d, 1, Dlg::kKolRedosled, L"4");
                EXPECT_EQ(L"4", std::wstring(d.m_grid.GetItemText(1, Dlg::kKolRedosled).GetString()));
                Upisi(d, 1, Dlg::kKolRedosled, los);
                EXPECT_EQ(L"", std::wstring(d.m_grid.GetItemText(1, Dlg::kKolRedosled).GetString())) << los;
                EXPECT_EQ(0, d.m_arrRedovi[0].m_nRedosled) << los;
            }
            ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
        });
}

// The order menu's items are enabled by the selected rows' common order and group; each
// command's effect on the orders 2, 2, 3, 5 (rows 1 to 3 selected, row 4 not, the menu on row 2).
TEST_F(GrupisanjeOplataDlgTest, TheOrderMenuFollowsTheSelectedRows)
{
    struct SStanje
    {
        std::vector<std::pair<const wchar_t*, int>> oplate;
        std::vector<bool> omoguceni; // 30200 to 30204
    };
    const SStanje stanja[] = {
        {{{L"A", 2}, {L"A", 2}, {L"A", 3}, {L"B", 5}}, {false, true, true, false, true}},
        {{{L"A", 2}, {L"A", 2}, {L"A", 2}, {L"B", 5}}, {true, true, true, true, true}},
        {{{L"A", 2}, {L"", 2}, {L"A", 2}, {L"B", 5}}, {true, true, false, true, true}},
        {{{L"", 2}, {L"", 2}, {L"", 2}, {L"B", 5}}, {true, true, false, true, true}},
    };
    for (const SStanje& s : stanja)
    {
        SCOPED_TRACE(s.oplate[2].second);
        NaNovimOplatama(s.oplate,
                        [&](Dlg& d)
                        {
                            const ui::ShownMenu meni = MeniRedosleda(d);
                            ASSERT_EQ(5u, meni.items.size());
                            for (int i = 0; i < 5; ++i)
                            {
                                EXPECT_EQ(30200u + i, meni.items[i].id);
                                EXPECT_EQ(s.omoguceni[i], meni.CanChoose(i)) << meni.items[i].id;
                            }
                            ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
                        });
    }

    // The effects, from the first state each time.
    const struct
    {
        int komanda;
        std::vector<int> redosledi;
    } efekti[] = {
        {30200, {0, 0, 0, 5}}, {30201, {0, 0, 0, 0}}, {30202, {2, 2, 2, 5}},
        {30203, {2, 2, 2, 2}}, {30204, {2, 2, 2, 5}},
    };
    for (const auto& e : efekti)
    {
        SCOPED_TRACE(e.komanda);
        NaNovimOplatama({{L"A", 3}, {L"A", 2}, {L"A", 4}, {L"B", 5}},
                        [&](Dlg& d)
                        {
                            MeniRedosleda(d);
                            ::SendMessageW(d.m_hWnd, WM_COMMAND, MAKEWPARAM(e.komanda, 0), 0);
                            std::vector<int> r;
                            for (int k = 0; k < d.m_arrRedovi.GetSize(); ++k)
                                r.push_back(d.m_arrRedovi[k].m_nRedosled);
                            EXPECT_EQ(e.redosledi, r);
                            ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
                        });
    }
}

TEST_F(GrupisanjeOplataDlgTest, OkRenewsTheSharedCuttingPlanOnlyAfterAChange)
{
    const struct
    {
        const char* ime;
        int jedinstven, bolji;
        bool promena;
        int odgovor;
        int resetovanja, planova;
    } slucajevi[] = {
        {"one plan, changed, reset", 1, 1, true, 1, 1, 1},
        {"one plan, changed, slower algorithm off", 1, 0, true, 1, 1, 1},
        {"one plan, changed, nothing reset", 1, 0, true, 0, 1, 0},
        {"one plan, unchanged", 1, 0, false, 1, 0, 0},
        {"a plan per formwork", 0, 0, true, 1, 0, 0},
    };
    const auto ids = Oplate({{L"", 0}, {L"", 0}});
    int redosled = 0;
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        Dokument(c.jedinstven, c.bolji);
        gnResetovanja = 0;
        gnOdgovorReseta = c.odgovor;
        m_poruke.clear();
        const int regen = BrojRegenerisanja(), planovi = CPlanSecenja::BrojKonstrukcija(),
                  cekanja = ui::WaitCursorCount();
        const std::wstring tekst = c.promena ? std::to_wstring(++redosled) : L"";
        Pokreni(
            [&](Dlg& d)
            {
                if (c.promena) Upisi(d, 2, Dlg::kKolRedosled, tekst.c_str());
                ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
                EXPECT_EQ(c.promena ? 1 : 0, d.m_nUpisanihOplata);
            },
            c.odgovor && c.resetovanja);
        EXPECT_EQ(c.resetovanja, gnResetovanja);
        const int ceo = c.resetovanja && c.odgovor ? 1 : 0;
        EXPECT_EQ(regen + ceo, BrojRegenerisanja());
        EXPECT_EQ(planovi + c.planova, CPlanSecenja::BrojKonstrukcija());
        EXPECT_EQ(cekanja + ceo, ui::WaitCursorCount());
        EXPECT_EQ(0, ui::WaitCursorDepth());
        ASSERT_EQ((size_t)ceo, m_poruke.size());
        if (ceo)
        {
            EXPECT_EQ(
                L"Obavestenje|Izazvali ste promenu u planu secenja mreza. Indeksi secenja tabli ce biti "
                L"azurirani u skladu sa novim planom secenja mreza.|64",
                m_poruke[0]);
        }
    }
    EXPECT_EQ(L":" + std::to_wstring(redosled), Grupe(ids)[1]);
}

TEST_F(GrupisanjeOplataDlgTest, CancelChangesNothing)
{
    const auto ids = Oplate({{L"A", 3}, {L"", 0}});
    Dokument(1, 0);
    gnOdgovorReseta = 1;
    Pokreni(
        [](Dlg& d)
        {
            Upisi(d, 1, Dlg::kKolGrupa, L"B");
            Upisi(d, 2, Dlg::kKolRedosled, L"8");
            ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
        });
    EXPECT_EQ((std::vector<std::wstring>{L"A:3", L":0"}), Grupe(ids));
    EXPECT_EQ(0, gnResetovanja);
}
} // namespace GrupisanjeOplataDlgTests

namespace GrupisanjeOplataDlgTests
{
// The entity model's own renewal: a drawing without mesh positions has no index to renew, so a
// changed order neither tells the user nor computes a plan.
TEST_F(GrupisanjeOplataDlgTest, TheModelsRenewalOfADrawingWithoutMeshesChangesNoPlan)
{
    Dlg::gm_fnResetIndeksaSecenja = m_stariReset;
    const auto ids = Oplate({{L"", 0}, {L"", 0}});
    Dokument(1, 1);
    const int planovi = CPlanSecenja::BrojKonstrukcija(), cekanja = ui::WaitCursorCount();
    Pokreni(
        [](Dlg& d)
        {
            Upisi(d, 1, Dlg::kKolRedosled, L"3");
            ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
            EXPECT_EQ(1, d.m_nUpisanihOplata);
        });
    EXPECT_EQ(planovi, CPlanSecenja::BrojKonstrukcija());
    EXPECT_EQ(cekanja, ui::WaitCursorCount());
    EXPECT_TRUE(m_poruke.empty());
    EXPECT_EQ(L":3", Grupe(ids)[0]);
}
// The focus starts on the first formwork's name; refilling the table after an edit keeps it on
// the edited cell.
TEST_F(GrupisanjeOplataDlgTest, TheFocusStartsOnTheFirstNameAndStaysOnTheEditedCell)
{
    Oplate({{L"", 0}, {L"", 0}});
    std::vector<std::pair<int, int>> fokusi;
    Pokreni(
        [&](Dlg& d)
        {
            auto fokus = [&]
            { fokusi.emplace_back(d.m_grid.GetFocusCell().row, d.m_grid.GetFocusCell().col); };
            fokus();
            Upisi(d, 2, Dlg::kKolGrupa, L"A");
            fokus();
            Upisi(d, 1, Dlg::kKolRedosled, L"3");
            fokus();
            ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
        });
    EXPECT_EQ(
        (std::vector<std::pair<int, int>>{{1, Dlg::kKolNaziv}, {2, Dlg::kKolGrupa}, {1, Dlg::kKolRedosled}}),
        fokusi);
}

// The whole dialog worked control by control and cell by cell, ended with OK: every control, the
// grid, the rows and groups the dialog holds, and the formworks and current group written.
class GrupisanjeOplataDlgStanjeTest : public GrupisanjeOplataDlgTest
{
protected:
    static std::string Clanovi(Dlg& d)
    {
        CGridCtrl& g = d.m_grid;
        const CCellID fokus = g.GetFocusCell();
        std::string s = "grid rows=" + std::to_string(g.GetRowCount()) +
                        " focus=" + std::to_string(fokus.row) + "," + std::to_string(fokus.col) + "\n";
        for (int r = 0; r < g.GetRowCount(); ++r)
        {
            s += "grid r" + std::to_string(r) + ":";
            for (int c = 0; c < g.GetColumnCount(); ++c)
                s += " [" + uzorak::Utf8(g.GetItemText(r, c).GetString()) +
                     (r > 0 && g.IsCellSelected(r, c) ? " sel" : "") + "]";
            s += "\n";
        }
        for (int i = 0; i < d.m_arrRedovi.GetSize(); ++i)
            s += "row " + std::to_string(i) + ": \"" + uzorak::Utf8(d.m_arrRedovi[i].m_strNaziv.GetString()) +
                 "\" group \"" + uzorak::Utf8(d.m_arrRedovi[i].m_strGrupa.GetString()) + "\" order " +
                 std::to_string(d.m_arrRedovi[i].m_nRedosled) + "\n";
        s += "current \"" + uzorak::Utf8(d.m_strTekucaGrupa.GetString()) + "\" groups";
        for (int i = 0; i < d.m_arrGrupe.GetSize(); ++i)
            s += " \"" + uzorak::Utf8(d.m_arrGrupe[i].GetString()) + "\"";
        return s + "\n";
    }
};

TEST_F(GrupisanjeOplataDlgStanjeTest, EveryControlAndCellWorkedInTurn)
{
    const std::vector<CId> ids = Oplate({{L"A", 3}, {L"A", 2}, {L"", 0}, {L"B", 5}});
    std::string zapis;
    Pokreni(
        [&](Dlg& d)
        {
            stanje::SOpcije o;
            o.dodatno = [&d] { return Clanovi(d); };
            zapis = stanje::Isprobaj(d.m_hWnd, o);
            stanje::Koraci korak(d.m_hWnd, o);
            const struct
            {
                int red, kolona;
                const wchar_t* tekst;
            } celije[] = {
                {3, Dlg::kKolGrupa, L"C"},
                {1, Dlg::kKolGrupa, L"B"},
                {2, Dlg::kKolRedosled, L"7"},
                {4, Dlg::kKolRedosled, L"0"},
                {3, Dlg::kKolRedosled, L"999999999"},
                {3, Dlg::kKolRedosled, L"x"},
            };
            for (const auto& c : celije)
            {
                Upisi(d, c.red, c.kolona, c.tekst);
                korak("cell " + std::to_string(c.red) + "," + std::to_string(c.kolona) + " \"" +
                      uzorak::Utf8(c.tekst) + "\"");
            }
            for (int komanda : {Dlg::kDodeliGrupi, Dlg::kBrisiRedosled, Dlg::kDodeliOdabranima,
                                Dlg::kDodeliSvima, Dlg::kBrisiSveRedoslede})
            {
                Izaberi(d, 1, 2);
                m_vozac.ExpectMenu(-1);
                EXPECT_TRUE(ui::test::RClickCell(d.m_grid.m_hWnd, 1, Dlg::kKolRedosled));
                ::SendMessageW(d.m_hWnd, WM_COMMAND, MAKEWPARAM(komanda, 0), 0);
                korak("rows 1-2, order menu command " + std::to_string(komanda));
            }
            Upisi(d, 2, Dlg::kKolRedosled, L"4");
            korak("cell 2,3 \"4\"");
            m_vozac.ExpectMenu(1);
            EXPECT_TRUE(ui::test::RClickCell(d.m_grid.m_hWnd, 4, Dlg::kKolGrupa));
            korak("group menu on row 4, item 1");
            zapis += korak.Zapis();
            ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
        });
    zapis += "after OK\n";
    for (const std::wstring& g : Grupe(ids))
        zapis += "formwork " + uzorak::Utf8(g) + "\n";
    zapis +=
        "current \"" + uzorak::Utf8(TekucaGrupa()) + "\" renewals " + std::to_string(gnResetovanja) + "\n";
    uzorak::Proveri("command/formworks/tests/uzorci/GrupisanjeOplataDlg.txt", zapis);
}

} // namespace GrupisanjeOplataDlgTests
