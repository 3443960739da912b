// Page 1 of the column wizard driven as a user would: the opening on empty data, the list of
// column types (add, copy, delete, move, rename, pieces), whole-column mode, the order of the
// posted selection messages, the choice of another default set, the levels, the checks and
// writing of the storey inputs in each mode and the anchorage button. Sets live in memory only.
#include "elementwizards/column/ui/StubDlg1.h"
#include "elementwizards/column/StubMaterijalizator.h"
#include "coresvc/Format.h"
#include "command/splicing/KomandaSidrenje.h"
#include "uicontrols/LimitedIntCell.h"
#include "testkit/DokumentFixture.h"
#include "testkit/VozacDijaloga.h"
#include "host/ScriptInput.h"
#include "host/EdInput.h"
#include "os/CodePage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace StubDlg1Tests
{
namespace
{
namespace uit = ui::test;

// A column type of the name with the levels, one default storey record per storey.
CObjectsAndLevels<CEtazniStub> Stub(const wchar_t* naziv, std::vector<double> nivoi, int komada = 1)
{
    CObjectsAndLevels<CEtazniStub> s;
    s.m_strNaziv = naziv;
    s.m_nKomada = komada;
    s.m_Nivoi.m_aKote.RemoveAll();
    for (double v : nivoi)
        s.m_Nivoi.m_aKote.Add(v);
    for (size_t i = 1; i < nivoi.size(); ++i)
        s.m_aObjekti.Add(CEtazniStub());
    return s;
}

class StubDlg1Test : public DokumentFixture
{
protected:
    using Koraci = std::function<void(CStubDlg1&)>;

    // The page on the sets' working data, worked by the steps; its modal result.
    INT_PTR Pokreni(Koraci koraci)
    {
        vozacdijaloga::TVozac<CStubDlg1> vozac(true);
        vozac.m_koraci.push_back(koraci);
        CStubDlg1 strana(&m_skupovi);
        const INT_PTR rezultat = strana.DoModal();
        EXPECT_TRUE(vozac.m_koraci.empty());
        m_nRezultat = strana.m_nRezultat;
        return rezultat;
    }
    // Working data of the named types, the first current after opening.
    void Tipovi(std::vector<CObjectsAndLevels<CEtazniStub>> tipovi)
    {
        m_skupovi.getW().m_stubovi.RemoveAll();
        for (const auto& t : tipovi)
            m_skupovi.getW().m_stubovi.Add(t);
    }

    CConfigSetStub m_skupovi{false};
    int m_nRezultat = -1;
};

HWND Grid(CStubDlg1& d, int id)
{
    return vozacdijaloga::Item(d, id);
}

// A click in the middle of the cell; with ctrl the Ctrl key is held.
void KlikNaCeliju(CGridCtrl& grid, int red, int kolona, bool ctrl = false)
{
    CRect r;
    ASSERT_TRUE(grid.GetCellRect(red, kolona, &r));
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ::ClientToScreen(grid.m_hWnd, &p);
    if (ctrl) ui::SetKeyDown(VK_CONTROL, true);
    uit::ClickAt(p, ::GetParent(grid.m_hWnd));
    if (ctrl) ui::SetKeyDown(VK_CONTROL, false);
    uit::Pump();
}

std::vector<std::wstring> Nazivi(const CStubDlg1& d)
{
    std::vector<std::wstring> n;
    for (int r = 1; r < d.m_gridStubovi.GetRowCount(); ++r)
        n.push_back(d.m_gridStubovi.GetItemText(r, 1).GetString());
    return n;
}

std::vector<std::wstring> Nivoi(const CStubDlg1& d)
{
    std::vector<std::wstring> n;
    for (int r = 1; r < d.m_gridNivoi.GetRowCount(); ++r)
        n.push_back(d.m_gridNivoi.GetItemText(r, 1).GetString());
    return n;
}

// The row of the grid whose name cell has the current row's colour; 0 for none, -1 for several.
int Istaknut(const CGridCtrl& g)
{
    int red = 0;
    for (int r = 1; r < g.GetRowCount(); ++r)
        if (g.GetItemBkColour(r, 1) == CStubDlg1::kBojaTekuceg) red = red ? -1 : r;
    return red;
}
} // namespace

TEST_F(StubDlg1Test, EmptyDataOpensWithOneDefaultColumnTypeAndTheCaptionOfTheStandard)
{
    Tipovi({});
    EXPECT_EQ(IDCANCEL, Pokreni(
                            [&](CStubDlg1& d)
                            {
                                CString naslov;
                                d.GetWindowText(naslov);
                                EXPECT_EQ(CString(L"Armirano-betonski stubovi - osnovni podaci (") +
                                              CPropis::Ugradjeni().GetNaziv() + L") - (1/2)",
                                          naslov);
                                EXPECT_EQ(std::vector<std::wstring>{L"noname"}, Nazivi(d));
                                EXPECT_EQ(L"1", std::wstring(d.m_gridStubovi.GetItemText(1, 2).GetString()));
                                EXPECT_EQ((std::vector<std::wstring>{L"0.00", L"1.00"}), Nivoi(d));
                                EXPECT_EQ(1, d.m_nRedStuba);
                                EXPECT_EQ(1, d.m_nRedNivoa);
                                EXPECT_EQ(1, Istaknut(d.m_gridStubovi));
                                EXPECT_EQ(L"\u00D8", vozacdijaloga::Tekst(d, CStubDlg1::kFiGlavne));
                                EXPECT_FALSE(vozacdijaloga::Vidljiv(d, CStubDlg1::kPodrazumevano));
                                // Enter in an edit leaves the page open.
                                uit::Focus(vozacdijaloga::Item(d, CStubDlg1::kZastitniSloj));
                                uit::Key(VK_RETURN);
                                EXPECT_FALSE(d.IsEnded());
                                // Escape: the page's cancel.
                                ui::CancelAsByEscape(d);
                            }));
    EXPECT_EQ(1, m_nRezultat);
    ASSERT_EQ(1, m_skupovi.getR().m_stubovi.GetSize());
    const CObjectsAndLevels<CEtazniStub>& s = m_skupovi.getR().m_stubovi[0];
    EXPECT_EQ(CString(L"noname"), s.m_strNaziv);
    EXPECT_EQ(1, s.m_aObjekti.GetSize());
    EXPECT_FALSE(s.m_aObjekti[0].m_strCelik.IsEmpty());
}

TEST_F(StubDlg1Test, ColumnTypesAreAddedCopiedMovedAndDeleted)
{
    struct Slucaj
    {
        const char* opis;
        std::vector<CObjectsAndLevels<CEtazniStub>> pocetak;
        int red;                          // the row made current first
        std::vector<int> dugmad;          // clicked in turn
        bool kopija;                      // "Sa kopiranjem" checked
        std::vector<std::wstring> nazivi; // the grid afterwards
        int tekuci;                       // its current row
        std::vector<std::wstring> nivoi;  // the level list afterwards
        bool brisi;                       // "Brisi" enabled afterwards
    };
    const auto A = Stub(L"A", {0.0, 3.0}, 2), B = Stub(L"B", {0.0, 3.0, 6.0}), C = Stub(L"C", {1.0, 2.0});
    const Slucaj slucajevi[] = {
        {"add a default type",
         {A},
         1,
         {CStubDlg1::kDodajStub},
         false,
         {L"A", L"noname"},
         2,
         {L"0.00", L"1.00"},
         true},
        {"add a copy",
         {A, B},
         2,
         {CStubDlg1::kDodajStub},
         true,
         {L"A", L"B", L"B"},
         3,
         {L"0.00", L"3.00", L"6.00"},
         true},
        {"one type: no delete", {A}, 1, {}, false, {L"A"}, 1, {L"0.00", L"3.00"}, false},
        {"delete the first of two",
         {A, B},
         1,
         {CStubDlg1::kBrisiStub},
         false,
         {L"B"},
         1,
         {L"0.00", L"3.00", L"6.00"},
         false},
        {"first up: nothing",
         {A, B},
         1,
         {CStubDlg1::kStubGore},
         false,
         {L"A", L"B"},
         1,
         {L"0.00", L"3.00"},
         true},
        {"last down: nothing",
         {A, B},
         2,
         {CStubDlg1::kStubDole},
         false,
         {L"A", L"B"},
         2,
         {L"0.00", L"3.00", L"6.00"},
         true},
        {"second up",
         {A, B, C},
         2,
         {CStubDlg1::kStubGore},
         false,
         {L"B", L"A", L"C"},
         1,
         {L"0.00", L"3.00", L"6.00"},
         true},
        {"first down",
         {A, B, C},
         1,
         {CStubDlg1::kStubDole},
         false,
         {L"B", L"A", L"C"},
         2,
         {L"0.00", L"3.00"},
         true},
        // Deleting the current last row makes the new last row current, with its levels.
        {"delete the current last",
         {A, B, C},
         3,
         {CStubDlg1::kBrisiStub},
         false,
         {L"A", L"B"},
         2,
         {L"0.00", L"3.00", L"6.00"},
         true},
        {"delete the last twice",
         {A, B, C},
         3,
         {CStubDlg1::kBrisiStub, CStubDlg1::kBrisiStub},
         false,
         {L"A"},
         1,
         {L"0.00", L"3.00"},
         false},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        Tipovi(s.pocetak);
        Pokreni(
            [&](CStubDlg1& d)
            {
                if (s.red != 1) KlikNaCeliju(d.m_gridStubovi, s.red, 1);
                ASSERT_EQ(s.red, d.m_nRedStuba);
                if (s.kopija) vozacdijaloga::Klik(d, CStubDlg1::kSaKopiranjem);
                for (int id : s.dugmad)
                    vozacdijaloga::Klik(d, id);
                EXPECT_EQ(s.nazivi, Nazivi(d));
                EXPECT_EQ(s.tekuci, d.m_nRedStuba);
                EXPECT_EQ(s.tekuci, Istaknut(d.m_gridStubovi));
                EXPECT_EQ(s.nivoi, Nivoi(d));
                EXPECT_EQ(1, d.m_nRedNivoa);
                EXPECT_EQ(s.brisi, vozacdijaloga::Omogucen(d, CStubDlg1::kBrisiStub));
                EXPECT_EQ(s.brisi, vozacdijaloga::Omogucen(d, CStubDlg1::kStubGore));
                EXPECT_TRUE(vozacdijaloga::Omogucen(d, CStubDlg1::kDodajStub));
            });
        const auto& tipovi = m_skupovi.getR().m_stubovi;
        ASSERT_EQ(s.nazivi.size(), (size_t)tipovi.GetSize());
        for (int i = 0; i < tipovi.GetSize(); ++i)
        {
            EXPECT_EQ(s.nazivi[i], std::wstring(tipovi[i].m_strNaziv.GetString()));
            EXPECT_EQ(tipovi[i].m_Nivoi.m_aKote.GetSize() - 1, tipovi[i].m_aObjekti.GetSize());
        }
    }
}

TEST_F(StubDlg1Test, ACopyKeepsPiecesLevelsAndRecordsAndANewTypeTakesTheCombos)
{
    auto a = Stub(L"A", {0.0, 3.0, 6.0}, 4);
    a.m_aObjekti[1].m_dZastitniSloj = 0.04;
    Tipovi({a});
    Pokreni(
        [&](CStubDlg1& d)
        {
            vozacdijaloga::Klik(d, CStubDlg1::kSaKopiranjem);
            vozacdijaloga::Klik(d, CStubDlg1::kDodajStub);
            vozacdijaloga::Klik(d, CStubDlg1::kSaKopiranjem);
            vozacdijaloga::Izaberi(d, CStubDlg1::kKrajGlavne, 1);
            vozacdijaloga::Klik(d, CStubDlg1::kDodajStub);
        });
    const auto& t = m_skupovi.getR().m_stubovi;
    ASSERT_EQ(3, t.GetSize());
    EXPECT_EQ(4, t[1].m_nKomada);
    EXPECT_EQ(3, t[1].m_Nivoi.m_aKote.GetSize());
    ASSERT_EQ(2, t[1].m_aObjekti.GetSize());
    EXPECT_DOUBLE_EQ(0.04, t[1].m_aObjekti[1].m_dZastitniSloj);
    EXPECT_NE(t[0].m_aObjekti[0].m_pPresek.get(), t[1].m_aObjekti[0].m_pPresek.get());
    // The new type: one storey of 1 m, the steels and shapes the combos show, a free end.
    EXPECT_EQ(CString(L"noname"), t[2].m_strNaziv);
    EXPECT_EQ(1, t[2].m_nKomada);
    ASSERT_EQ(1, t[2].m_aObjekti.GetSize());
    const CEtazniStub& e = t[2].m_aObjekti[0];
    const CCelikItem& prvi = CPropis::Ugradjeni().m_celikItemArr[0];
    EXPECT_EQ(prvi.GetNaziv(), e.m_strCelik);
    EXPECT_EQ(prvi.GetNaziv(), e.m_strCelikUzengije);
    // The combos show the current storey's shape: the copy's.
    EXPECT_EQ(t[1].m_aObjekti[0].m_strOblArm, e.m_strOblArm);
    EXPECT_EQ(CEtazniStub::ekSlobodan, e.m_nKraj);
}

TEST_F(StubDlg1Test, RenamingAndPiecesInTheGrid)
{
    Tipovi({Stub(L"A", {0.0, 3.0}, 2), Stub(L"B", {0.0, 3.0})});
    Pokreni(
        [&](CStubDlg1& d)
        {
            HWND g = Grid(d, CStubDlg1::kGridStubovi);
            EXPECT_TRUE(uit::EditCell(g, 2, 1, L"Stub 2"));
            uit::Pump();
            EXPECT_EQ(L"Stub 2", std::wstring(d.m_gridStubovi.GetItemText(2, 1).GetString()));
            // Pieces at both ends of 1 … 10000 and just outside: outside the cell keeps the old number.
            const std::pair<const wchar_t*, int> komadi[] = {
                {L"0", 2}, {L"1", 1}, {L"10000", 10000}, {L"10001", 10000}, {L"-3", 10000}, {L"7", 7}};
            for (const auto& [tekst, ocekivano] : komadi)
            {
                SCOPED_TRACE(os::WideToUtf8(tekst));
                uit::EditCell(g, 1, 2, tekst);
                uit::Pump();
                EXPECT_EQ(ocekivano, m_skupovi.getR().m_stubovi[0].m_nKomada);
                const auto* c = dynamic_cast<const CLimitedIntCell*>(d.m_gridStubovi.GetCell(1, 2));
                ASSERT_TRUE(c);
                EXPECT_EQ(std::to_wstring(ocekivano),
                          std::wstring(d.m_gridStubovi.GetItemText(1, 2).GetString()));
            }
        });
    EXPECT_EQ(CString(L"Stub 2"), m_skupovi.getR().m_stubovi[1].m_strNaziv);
}

TEST_F(StubDlg1Test, TwoSelectedTypesMakeWholeColumnModeAndOneRowEndsIt)
{
    Tipovi({Stub(L"A", {0.0, 3.0}), Stub(L"B", {0.0, 3.0, 6.0}), Stub(L"C", {0.0, 2.0})});
    Pokreni(
        [&](CStubDlg1& d)
        {
            const int dugmad[] = {CStubDlg1::kDodajStub, CStubDlg1::kBrisiStub, CStubDlg1::kStubGore,
                                  CStubDlg1::kStubDole,  CStubDlg1::kDodajNivo, CStubDlg1::kBrisiNivo};
            KlikNaCeliju(d.m_gridStubovi, 2, 1);
            for (int id : {CStubDlg1::kDodajNivo, CStubDlg1::kBrisiNivo})
                EXPECT_TRUE(vozacdijaloga::Omogucen(d, id)) << id;
            KlikNaCeliju(d.m_gridStubovi, 3, 1, true);
            EXPECT_TRUE(d.m_bViseStubova);
            EXPECT_FALSE(d.m_gridStubovi.IsEditable());
            EXPECT_EQ(1, d.m_gridNivoi.GetRowCount());
            EXPECT_EQ(0, Istaknut(d.m_gridStubovi));
            ASSERT_EQ(2, d.m_aStubovi.GetSize());
            EXPECT_EQ(1, d.m_aStubovi[0]);
            EXPECT_EQ(2, d.m_aStubovi[1]);
            for (int id : dugmad)
                EXPECT_FALSE(vozacdijaloga::Omogucen(d, id)) << id;
            // A third row joins.
            KlikNaCeliju(d.m_gridStubovi, 1, 1, true);
            EXPECT_EQ(3, d.m_aStubovi.GetSize());
            // A plain click on a row that was current before ends the mode.
            KlikNaCeliju(d.m_gridStubovi, 2, 1);
            EXPECT_FALSE(d.m_bViseStubova);
            EXPECT_EQ(2, d.m_nRedStuba);
            EXPECT_EQ(2, Istaknut(d.m_gridStubovi));
            EXPECT_EQ((std::vector<std::wstring>{L"0.00", L"3.00", L"6.00"}), Nivoi(d));
            for (int id : dugmad)
                EXPECT_TRUE(vozacdijaloga::Omogucen(d, id)) << id;
            // The next selection change makes the grid editable again.
            KlikNaCeliju(d.m_gridStubovi, 3, 1);
            EXPECT_TRUE(d.m_gridStubovi.IsEditable());
            EXPECT_EQ((std::vector<std::wstring>{L"0.00", L"2.00"}), Nivoi(d));
        });
}

TEST_F(StubDlg1Test, SelectionMessagesRunAfterTheHandlerThatCausedThem)
{
    Tipovi({Stub(L"A", {0.0, 3.0}), Stub(L"B", {0.0, 3.0, 6.0})});
    Pokreni(
        [&](CStubDlg1& d)
        {
            d.m_gridStubovi.SetSelectedRange(2, 1, 2, 2);
            d.m_gridStubovi.SetFocusCell(2, 1);
            // Posted, not yet handled: the grid has finished its selection first.
            EXPECT_EQ(1, d.m_nRedStuba);
            MSG m{};
            EXPECT_TRUE(::PeekMessageW(&m, d.m_hWnd, CStubDlg1::WM_IZBOR_STUBA, CStubDlg1::WM_IZBOR_STUBA,
                                       PM_NOREMOVE));
            uit::Pump();
            EXPECT_EQ(2, d.m_nRedStuba);
            EXPECT_EQ(3, d.m_gridNivoi.GetRowCount() - 1);

            d.m_gridNivoi.SetSelectedRange(3, 1, 3, 1);
            d.m_gridNivoi.SetFocusCell(3, 1);
            EXPECT_EQ(1, d.m_nRedNivoa);
            EXPECT_TRUE(::PeekMessageW(&m, d.m_hWnd, CStubDlg1::WM_IZBOR_NIVOA, CStubDlg1::WM_IZBOR_NIVOA,
                                       PM_NOREMOVE));
            uit::Pump();
            EXPECT_EQ(3, d.m_nRedNivoa);
            EXPECT_EQ(1, d.m_pWizard->m_podesavanja.m_nTekuciStub);
            EXPECT_EQ(3, d.m_pWizard->m_podesavanja.m_nTekucaEtaza);
        });
}

TEST_F(StubDlg1Test, ChoosingAnotherSetRefillsTheListsAndLeavesTheMultiModes)
{
    Tipovi({});
    ASSERT_TRUE(m_skupovi.ArrayAdd(L"Prazan"));
    Tipovi({Stub(L"Jedan", {0.0, 4.0})});
    ASSERT_TRUE(m_skupovi.ArrayAdd(L"Jedan"));
    Tipovi({Stub(L"A", {0.0, 3.0}), Stub(L"B", {0.0, 3.0, 6.0}), Stub(L"C", {0.0, 2.0})});
    ASSERT_TRUE(m_skupovi.ArrayAdd(L"Tri"));
    Pokreni(
        [&](CStubDlg1& d)
        {
            HWND kombo = vozacdijaloga::Item(d, 17000);
            const int jedan = (int)SendMessageW(kombo, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)L"Jedan");
            const int tri = (int)SendMessageW(kombo, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)L"Tri");
            ASSERT_GE(jedan, 1);
            ASSERT_GE(tri, 1);
            KlikNaCeliju(d.m_gridStubovi, 3, 1);
            // A set with fewer types while the third was current: its last type becomes current.
            vozacdijaloga::Izaberi(d, 17000, jedan);
            EXPECT_EQ(std::vector<std::wstring>{L"Jedan"}, Nazivi(d));
            EXPECT_EQ(1, d.m_nRedStuba);
            EXPECT_EQ((std::vector<std::wstring>{L"0.00", L"4.00"}), Nivoi(d));
            // From whole-column mode back to the three types.
            vozacdijaloga::Izaberi(d, 17000, tri);
            KlikNaCeliju(d.m_gridStubovi, 1, 1);
            KlikNaCeliju(d.m_gridStubovi, 2, 1, true);
            ASSERT_TRUE(d.m_bViseStubova);
            vozacdijaloga::Izaberi(d, 17000, jedan);
            EXPECT_FALSE(d.m_bViseStubova);
            EXPECT_TRUE(d.m_gridStubovi.IsEditable());
            EXPECT_EQ((std::vector<std::wstring>{L"0.00", L"4.00"}), Nivoi(d));
            EXPECT_EQ(1, Istaknut(d.m_gridStubovi));
            EXPECT_EQ(0, d.m_pWizard->m_podesavanja.m_nTekuciStub);
            // A set without column types gets the default one, its steel valid in the standard.
            const int prazan = (int)SendMessageW(kombo, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)L"Prazan");
            ASSERT_GE(prazan, 1);
            vozacdijaloga::Izaberi(d, 17000, prazan);
            EXPECT_EQ(std::vector<std::wstring>{L"noname"}, Nazivi(d));
            EXPECT_EQ((std::vector<std::wstring>{L"0.00", L"1.00"}), Nivoi(d));
            ASSERT_EQ(1, d.m_pWizard->m_stubovi.GetSize());
            EXPECT_TRUE(
                CPropis::Ugradjeni().DaLiPostojiCelik(d.m_pWizard->m_stubovi[0].m_aObjekti[0].m_strCelik));
        });
}

TEST_F(StubDlg1Test, AScriptRenamesAddsAndGoesForward)
{
    Tipovi({Stub(L"A", {0.0, 3.0})});
    host::ScriptDriver skript;
    ui::Driver* pre = ui::GetDriver();
    ui::SetDriver(&skript);
    Answer({L"dialog 26041", L"cell 26337 1 1 \"Stub A\"", L"click 26339", L"cell 26337 2 2 \"3\"",
            L"click 26415", L"click 26000"});
    CStubDlg1 strana(&m_skupovi);
    const INT_PTR rezultat = strana.DoModal();
    ui::SetDriver(pre);
    EXPECT_FALSE(host::Input().Failed()) << os::WideToUtf8(host::Input().Failure());
    EXPECT_EQ(IDOK, rezultat);
    EXPECT_EQ(0, strana.m_nRezultat);
    const auto& t = m_skupovi.getR().m_stubovi;
    ASSERT_EQ(2, t.GetSize());
    EXPECT_EQ(CString(L"Stub A"), t[0].m_strNaziv);
    EXPECT_EQ(3, t[1].m_nKomada);
    EXPECT_EQ(1, m_skupovi.getR().m_podesavanja.m_nGrupisanjeOplata);
}
namespace
{
CEditDoubleWithRange& EditPolja(CStubDlg1& d, int id)
{
    switch (id)
    {
    case CStubDlg1::kVisina:
        return d.m_edVisina;
    case CStubDlg1::kZastitniSloj:
        return d.m_edZastitniSloj;
    case CStubDlg1::kRazmak:
        return d.m_edRazmak;
    case CStubDlg1::kVisinaA:
        return d.m_edVisinaA;
    case CStubDlg1::kVisinaB:
        return d.m_edVisinaB;
    case CStubDlg1::kL1:
        return d.m_edL1;
    case CStubDlg1::kL2:
        return d.m_edL2;
    case CStubDlg1::kHc:
        return d.m_edHc;
    default:
        return d.m_edBc;
    }
}

// What the edit holds, in metres (a count for the circle's bars); NaN when it is empty.
double Prikaz(CStubDlg1& d, int id)
{
    const CEditDoubleWithRange& e = EditPolja(d, id);
    return e.IsEmpty() ? std::nan("") : e.GetValue();
}

// The user types the value (metres, in the edit's unit) and leaves the edit.
void Unesi(CStubDlg1& d, int id, double metri)
{
    const CEditDoubleWithRange& e = EditPolja(d, id);
    wchar_t tekst[64];
    std::swprintf(tekst, 64, L"%.6g", e.IsComplexUnitEnabled() ? e.GetComplexUnit().ToLocal(metri) : metri);
    vozacdijaloga::Kucaj(d, id, tekst, CStubDlg1::kNapred);
}

// The user enters and leaves the edit without typing.
void Prodji(CStubDlg1& d, int id)
{
    uit::Focus(vozacdijaloga::Item(d, id));
    uit::Focus(vozacdijaloga::Item(d, CStubDlg1::kNapred));
}

// Records marked by their cover 0.01, 0.02, …, all flagged on top and above the footing.
CObjectsAndLevels<CEtazniStub> Oznaceni(const wchar_t* naziv, std::vector<double> nivoi)
{
    CObjectsAndLevels<CEtazniStub> s = Stub(naziv, nivoi);
    for (int i = 0; i < s.m_aObjekti.GetSize(); ++i)
    {
        s.m_aObjekti[i].m_dZastitniSloj = 0.01 * (i + 1);
        s.m_aObjekti[i].m_bNaVrhu = s.m_aObjekti[i].m_bIznadTemelja = true;
    }
    return s;
}
} // namespace

TEST_F(StubDlg1Test, LevelsAreAddedDeletedAndTypedWithOneRecordPerStorey)
{
    enum Radnja
    {
        Dodaj,
        Brisi,
        Kucaj
    };
    struct Slucaj
    {
        const char* opis;
        std::vector<double> nivoi;
        int red;
        Radnja radnja;
        const wchar_t* tekst;
        std::vector<double> posle;   // levels afterwards
        int tekuci;                  // current row afterwards
        std::vector<double> slojevi; // the records' covers afterwards
        bool promenjeno; // the position flags cleared (a deleted level: but on the topmost storey)
    };
    const double t = 3 + 1e-9;
    const Slucaj slucajevi[] = {
        {"base row: a storey above the top", {0, 3}, 1, Dodaj, nullptr, {0, 3, 6}, 3, {0.01, 0.01}, true},
        {"top row: the same", {0, 3}, 2, Dodaj, nullptr, {0, 3, 6}, 3, {0.01, 0.01}, true},
        // The new record goes last: it describes 6-7, the old one of 3-7 now 3-6.
        {"middle row: inserted", {0, 3, 7}, 2, Dodaj, nullptr, {0, 3, 6, 7}, 3, {0.01, 0.02, 0.01}, true},
        {"an existing level: nothing", {0, 3, 6}, 2, Dodaj, nullptr, {0, 3, 6}, 2, {0.01, 0.02}, false},
        // A storey of no height fails the inputs' check: the new record takes the defaults.
        {"levels equal within the tolerance",
         {0, 3, t},
         3,
         Dodaj,
         nullptr,
         {0, 3, t, t + 1e-9},
         4,
         {0.01, 0.02, 0.02},
         true},
        {"delete the top of three", {0, 3, 6}, 3, Brisi, nullptr, {0, 3}, 2, {0.01}, true},
        {"delete the base of three", {0, 3, 6}, 1, Brisi, nullptr, {3, 6}, 2, {0.02}, true},
        {"delete a middle level", {0, 3, 6, 9}, 2, Brisi, nullptr, {0, 6, 9}, 3, {0.02, 0.03}, true},
        {"a typed level that exists: nothing", {0, 3, 6}, 2, Kucaj, L"6", {0, 3, 6}, 1, {0.01, 0.02}, false},
        {"typed below the lowest", {0, 3, 6}, 3, Kucaj, L"-2", {-2, 0, 3}, 1, {0.01, 0.02}, false},
        {"typed between", {0, 3, 6}, 1, Kucaj, L"4", {3, 4, 6}, 1, {0.01, 0.02}, false},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        Tipovi({Oznaceni(L"A", s.nivoi)});
        Pokreni(
            [&](CStubDlg1& d)
            {
                if (s.red != 1) KlikNaCeliju(d.m_gridNivoi, s.red, 1);
                ASSERT_EQ(s.red, d.m_nRedNivoa);
                EXPECT_EQ(s.nivoi.size() > 2, vozacdijaloga::Omogucen(d, CStubDlg1::kBrisiNivo));
                if (s.radnja == Dodaj) vozacdijaloga::Klik(d, CStubDlg1::kDodajNivo);
                if (s.radnja == Brisi) vozacdijaloga::Klik(d, CStubDlg1::kBrisiNivo);
                if (s.radnja == Kucaj)
                {
                    EXPECT_TRUE(uit::EditCell(Grid(d, CStubDlg1::kGridNivoi), s.red, 1, s.tekst));
                    uit::Pump();
                }
                EXPECT_EQ(s.tekuci, d.m_nRedNivoa);
                EXPECT_EQ(s.tekuci, Istaknut(d.m_gridNivoi));
                EXPECT_EQ((int)s.posle.size() + 1, d.m_gridNivoi.GetRowCount());
            });
        const CObjectsAndLevels<CEtazniStub>& stub = m_skupovi.getR().m_stubovi[0];
        ASSERT_EQ(s.posle.size(), (size_t)stub.m_Nivoi.m_aKote.GetSize());
        for (size_t i = 0; i < s.posle.size(); ++i)
            EXPECT_DOUBLE_EQ(s.posle[i], stub.m_Nivoi.m_aKote[(int)i]) << i;
        EXPECT_TRUE(stub.m_Nivoi.JeIspravan());
        ASSERT_EQ(s.slojevi.size(), (size_t)stub.m_aObjekti.GetSize());
        for (int i = 0; i < stub.m_aObjekti.GetSize(); ++i)
        {
            const CEtazniStub& e = stub.m_aObjekti[i];
            EXPECT_DOUBLE_EQ(s.slojevi[i], e.m_dZastitniSloj) << i;
            // A new level's record has neither flag.
            const bool oznake = !s.promenjeno || (s.radnja == Brisi && i + 1 == stub.m_aObjekti.GetSize());
            EXPECT_EQ(oznake, e.m_bNaVrhu) << i;
            EXPECT_EQ(oznake, e.m_bIznadTemelja) << i;
        }
    }
}

TEST_F(StubDlg1Test, ATypedValueIsCheckedBeforeTheStoreyTakesIt)
{
    struct Slucaj
    {
        const char* opis;
        std::function<void(CEtazniStub&)> priprema;
        std::vector<std::pair<int, double>> unosi;
        std::vector<std::pair<int, double>> posle; // stored and shown afterwards
    };
    const auto nista = [](CEtazniStub&) {};
    const Slucaj slucajevi[] = {
        {"L1 at the storey height", nista, {{CStubDlg1::kL1, 3.0}}, {{CStubDlg1::kL1, 0.2}}},
        {"L1 below it", nista, {{CStubDlg1::kL1, 2.9}}, {{CStubDlg1::kL1, 2.9}}},
        {"Ha and Hb together at the height: the second is refused",
         nista,
         {{CStubDlg1::kVisinaA, 1.5}, {CStubDlg1::kVisinaB, 1.5}},
         {{CStubDlg1::kVisinaA, 1.5}, {CStubDlg1::kVisinaB, 0.0}}},
        {"Ha and Hb together below it",
         nista,
         {{CStubDlg1::kVisinaA, 1.5}, {CStubDlg1::kVisinaB, 1.49}},
         {{CStubDlg1::kVisinaA, 1.5}, {CStubDlg1::kVisinaB, 1.49}}},
        {"cover 0.05 with Hc 0.10: every input is refused",
         [](CEtazniStub& e)
         {
             e.m_dZastitniSloj = 0.05;
             e.m_pPresek->m_dHc = 0.10;
         },
         {{CStubDlg1::kRazmak, 0.15}, {CStubDlg1::kL1, 1.0}, {CStubDlg1::kZastitniSloj, 0.05}},
         {{CStubDlg1::kRazmak, 0.1}, {CStubDlg1::kL1, 0.2}}},
        {"until the dimension grows",
         [](CEtazniStub& e)
         {
             e.m_dZastitniSloj = 0.05;
             e.m_pPresek->m_dHc = 0.10;
         },
         {{CStubDlg1::kHc, 0.11}, {CStubDlg1::kRazmak, 0.15}},
         {{CStubDlg1::kHc, 0.11}, {CStubDlg1::kRazmak, 0.15}}},
        {"Bc at twice the cover", nista, {{CStubDlg1::kBc, 0.04}}, {{CStubDlg1::kBc, 0.4}}},
        {"circle of one bar",
         [](CEtazniStub& e) { e.PostaviTipPreseka(7, 0.5, 4); },
         {{CStubDlg1::kBc, 1}},
         {{CStubDlg1::kBc, 4}}},
        {"circle of two bars",
         [](CEtazniStub& e) { e.PostaviTipPreseka(7, 0.5, 4); },
         {{CStubDlg1::kBc, 2}},
         {{CStubDlg1::kBc, 2}}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        auto stub = Stub(L"A", {0, 3});
        s.priprema(stub.m_aObjekti[0]);
        Tipovi({stub});
        Pokreni(
            [&](CStubDlg1& d)
            {
                for (const auto& [id, v] : s.unosi)
                    Unesi(d, id, v);
                for (const auto& [id, v] : s.posle)
                    EXPECT_NEAR(v, Prikaz(d, id), 1e-9) << id;
            });
        const CEtazniStub& e = m_skupovi.getR().m_stubovi[0].m_aObjekti[0];
        for (const auto& [id, v] : s.posle)
        {
            const double sacuvano = id == CStubDlg1::kL1        ? e.m_dL1
                                    : id == CStubDlg1::kRazmak  ? e.m_dRazmak
                                    : id == CStubDlg1::kVisinaA ? e.m_dVisinaA
                                    : id == CStubDlg1::kVisinaB ? e.m_dVisinaB
                                    : id == CStubDlg1::kHc      ? e.m_pPresek->m_dHc
                                                                : e.m_pPresek->m_dBc;
            EXPECT_NEAR(v, sacuvano, 1e-9) << id;
        }
    }
}

TEST_F(StubDlg1Test, SeveralStoreysShowTheirCommonValuesAndTakeWhatFitsEach)
{
    // Storeys of 3, 2 and 3 m; the covers of the first two equal.
    auto a = Stub(L"A", {0, 3, 5, 8});
    a.m_aObjekti[2].m_dZastitniSloj = 0.03;
    a.m_aObjekti[1].m_dL2 = 0.5;
    Tipovi({a});
    Pokreni(
        [&](CStubDlg1& d)
        {
            // Rows 1 and 2 both address the bottom storey.
            EXPECT_NEAR(3.0, Prikaz(d, CStubDlg1::kVisina), 1e-9);
            KlikNaCeliju(d.m_gridNivoi, 2, 1);
            EXPECT_NEAR(3.0, Prikaz(d, CStubDlg1::kVisina), 1e-9);
            EXPECT_EQ(L"Nivo ( 0.00) - ( 3.00) (m)", vozacdijaloga::Tekst(d, CStubDlg1::kGrupaEtaze));
            KlikNaCeliju(d.m_gridNivoi, 3, 1);
            EXPECT_NEAR(2.0, Prikaz(d, CStubDlg1::kVisina), 1e-9);
            EXPECT_NEAR(0.5, Prikaz(d, CStubDlg1::kL2), 1e-9);

            KlikNaCeliju(d.m_gridNivoi, 2, 1);
            KlikNaCeliju(d.m_gridNivoi, 3, 1, true);
            KlikNaCeliju(d.m_gridNivoi, 4, 1, true);
            ASSERT_TRUE(d.m_bViseNivoa);
            EXPECT_FALSE(d.m_gridNivoi.IsEditable());
            EXPECT_EQ(0, Istaknut(d.m_gridNivoi));
            EXPECT_TRUE(std::isnan(Prikaz(d, CStubDlg1::kVisina)));
            EXPECT_EQ(L"", vozacdijaloga::Tekst(d, CStubDlg1::kGrupaEtaze));
            EXPECT_TRUE(std::isnan(Prikaz(d, CStubDlg1::kZastitniSloj)));
            EXPECT_TRUE(std::isnan(Prikaz(d, CStubDlg1::kL2)));
            EXPECT_NEAR(0.2, Prikaz(d, CStubDlg1::kL1), 1e-9);
            for (int id : {CStubDlg1::kDodajNivo, CStubDlg1::kBrisiNivo, CStubDlg1::kL2, CStubDlg1::kNaVrhu,
                           CStubDlg1::kIznadTemelja, CStubDlg1::kSidrenjeL2})
                EXPECT_FALSE(vozacdijaloga::Omogucen(d, id)) << id;
            // Fewer rows with equal covers: the emptied edit stays empty.
            d.m_gridNivoi.SetSelectedRange(2, 1, 3, 1);
            d.m_gridNivoi.SetFocusCell(3, 1);
            uit::Pump();
            ASSERT_EQ(2, d.m_aNivoi.GetSize());
            EXPECT_TRUE(std::isnan(Prikaz(d, CStubDlg1::kZastitniSloj)));

            // L1 2.5 fits only the 3 m storey; the edit then shows that they differ.
            Unesi(d, CStubDlg1::kL1, 2.5);
            EXPECT_TRUE(std::isnan(Prikaz(d, CStubDlg1::kL1)));
            // Leaving the empty edit writes nothing.
            Prodji(d, CStubDlg1::kL1);
            Prodji(d, CStubDlg1::kZastitniSloj);
            // A spacing goes into both; a cover the section refuses empties its edit.
            Unesi(d, CStubDlg1::kRazmak, 0.15);
            EXPECT_NEAR(0.15, Prikaz(d, CStubDlg1::kRazmak), 1e-9);
            Unesi(d, CStubDlg1::kZastitniSloj, 0.2);
            EXPECT_TRUE(std::isnan(Prikaz(d, CStubDlg1::kZastitniSloj)));
            // "Stub u zidu" with L2 differing keeps each storey's L2.
            vozacdijaloga::Klik(d, CStubDlg1::kUZidu);

            // One row again (the focus stays where it was): single mode on that storey.
            d.m_gridNivoi.SetSelectedRange(3, 1, 3, 1);
            d.PostMessage(CStubDlg1::WM_IZBOR_NIVOA, 0, 0);
            uit::Pump();
            EXPECT_FALSE(d.m_bViseNivoa);
            EXPECT_EQ(3, d.m_nRedNivoa);
            EXPECT_EQ(3, Istaknut(d.m_gridNivoi));
            EXPECT_NEAR(2.0, Prikaz(d, CStubDlg1::kVisina), 1e-9);
            EXPECT_NEAR(0.2, Prikaz(d, CStubDlg1::kL1), 1e-9);
            EXPECT_TRUE(vozacdijaloga::Omogucen(d, CStubDlg1::kDodajNivo));
        });
    const auto& e = m_skupovi.getR().m_stubovi[0].m_aObjekti;
    EXPECT_DOUBLE_EQ(2.5, e[0].m_dL1);
    EXPECT_DOUBLE_EQ(0.2, e[1].m_dL1);
    EXPECT_DOUBLE_EQ(0.2, e[2].m_dL1);
    for (int i : {0, 1})
    {
        EXPECT_DOUBLE_EQ(0.15, e[i].m_dRazmak) << i;
        EXPECT_DOUBLE_EQ(0.02, e[i].m_dZastitniSloj) << i;
        EXPECT_TRUE(e[i].m_bUZidu) << i;
    }
    EXPECT_DOUBLE_EQ(0.3, e[0].m_dL2);
    EXPECT_DOUBLE_EQ(0.5, e[1].m_dL2);
    EXPECT_DOUBLE_EQ(0.1, e[2].m_dRazmak);
    EXPECT_FALSE(e[2].m_bUZidu);
}

TEST_F(StubDlg1Test, WholeColumnsShowValuesCommonToEveryStoreyAndTakeWhatFitsEach)
{
    auto a = Stub(L"A", {0, 3, 6}), b = Stub(L"B", {0, 4});
    for (auto* s : {&a, &b})
        for (CEtazniStub& e : s->m_aObjekti)
            e.m_dZastitniSloj = 0.03;
    a.m_aObjekti[1].m_dL1 = 0.5;
    b.m_aObjekti[0].PostaviTipPreseka(1, 0.5, 0.4);
    Tipovi({a, b});
    Pokreni(
        [&](CStubDlg1& d)
        {
            KlikNaCeliju(d.m_gridStubovi, 1, 1);
            KlikNaCeliju(d.m_gridStubovi, 2, 1, true);
            ASSERT_TRUE(d.m_bViseStubova);
            EXPECT_NEAR(0.03, Prikaz(d, CStubDlg1::kZastitniSloj), 1e-9);
            EXPECT_NEAR(0.1, Prikaz(d, CStubDlg1::kRazmak), 1e-9);
            EXPECT_TRUE(std::isnan(Prikaz(d, CStubDlg1::kL1)));
            // Equal dimensions of another type count as different.
            EXPECT_TRUE(std::isnan(Prikaz(d, CStubDlg1::kHc)));
            EXPECT_TRUE(d.m_pregledPreseka.m_bPrazan);
            Unesi(d, CStubDlg1::kZastitniSloj, 0.04);
            Unesi(d, CStubDlg1::kL1, 3.5);
        });
    const auto& t = m_skupovi.getR().m_stubovi;
    for (const CEtazniStub* e : {&t[0].m_aObjekti[0], &t[0].m_aObjekti[1], &t[1].m_aObjekti[0]})
        EXPECT_DOUBLE_EQ(0.04, e->m_dZastitniSloj);
    EXPECT_DOUBLE_EQ(0.2, t[0].m_aObjekti[0].m_dL1);
    EXPECT_DOUBLE_EQ(0.5, t[0].m_aObjekti[1].m_dL1);
    EXPECT_DOUBLE_EQ(3.5, t[1].m_aObjekti[0].m_dL1);
}

TEST_F(StubDlg1Test, PositionBoxesSetTheCurrentStoreyAndTheLengthsTheyAllow)
{
    Tipovi({Stub(L"A", {0, 3, 6})});
    Pokreni(
        [&](CStubDlg1& d)
        {
            // The bottom storey: the footing box opens L3 and Ht; "on top" only on the top row.
            EXPECT_FALSE(vozacdijaloga::Omogucen(d, CStubDlg1::kNaVrhu));
            EXPECT_FALSE(vozacdijaloga::Omogucen(d, CStubDlg1::kL3));
            vozacdijaloga::Klik(d, CStubDlg1::kIznadTemelja);
            for (int id : {CStubDlg1::kL3, CStubDlg1::kSidrenjeL3, CStubDlg1::kHt})
                EXPECT_TRUE(vozacdijaloga::Omogucen(d, id)) << id;
            EXPECT_FALSE(vozacdijaloga::Omogucen(d, CStubDlg1::kL2));
            vozacdijaloga::Klik(d, CStubDlg1::kUZidu);
            EXPECT_TRUE(vozacdijaloga::Omogucen(d, CStubDlg1::kL2));
            // The top storey: "on top" closes L1 and L2.
            KlikNaCeliju(d.m_gridNivoi, 3, 1);
            EXPECT_FALSE(vozacdijaloga::Omogucen(d, CStubDlg1::kIznadTemelja));
            ASSERT_TRUE(vozacdijaloga::Omogucen(d, CStubDlg1::kNaVrhu));
            vozacdijaloga::Klik(d, CStubDlg1::kUZidu);
            vozacdijaloga::Klik(d, CStubDlg1::kNaVrhu);
            for (int id : {CStubDlg1::kL1, CStubDlg1::kSidrenjeL1, CStubDlg1::kL2, CStubDlg1::kSidrenjeL2})
                EXPECT_FALSE(vozacdijaloga::Omogucen(d, id)) << id;
            // Back on the bottom storey its boxes show its own flags.
            KlikNaCeliju(d.m_gridNivoi, 1, 1);
            EXPECT_EQ(BST_CHECKED, d.IsDlgButtonChecked(CStubDlg1::kIznadTemelja));
            EXPECT_EQ(BST_UNCHECKED, d.IsDlgButtonChecked(CStubDlg1::kNaVrhu));
        });
    const auto& e = m_skupovi.getR().m_stubovi[0].m_aObjekti;
    EXPECT_TRUE(e[0].m_bIznadTemelja);
    EXPECT_TRUE(e[0].m_bUZidu);
    EXPECT_FALSE(e[0].m_bNaVrhu);
    EXPECT_TRUE(e[1].m_bNaVrhu);
    EXPECT_TRUE(e[1].m_bUZidu);
    EXPECT_FALSE(e[1].m_bIznadTemelja);
}

TEST_F(StubDlg1Test, MixedSectionTypesShowThePlaceholderAndTheCircleMixLocksTheSecondDimension)
{
    struct Slucaj
    {
        const char* opis;
        int tip; // of the second type's storey; the first's is 0
        bool prazan, zastavica, bc;
    };
    const Slucaj slucajevi[] = {
        {"one type", 0, false, false, true},
        {"two rectangles", 1, true, false, true},
        {"a rectangle and the circle", 7, true, true, false},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        auto b = Stub(L"B", {0, 3});
        b.m_aObjekti[0].PostaviTipPreseka(s.tip, 0.5, 0.4);
        Tipovi({Stub(L"A", {0, 3}), b});
        Pokreni(
            [&](CStubDlg1& d)
            {
                KlikNaCeliju(d.m_gridStubovi, 1, 1);
                KlikNaCeliju(d.m_gridStubovi, 2, 1, true);
                ASSERT_TRUE(d.m_bViseStubova);
                EXPECT_EQ(s.prazan, d.m_pregledPreseka.m_bPrazan);
                EXPECT_EQ(s.zastavica, d.m_pregledPreseka.m_bZastavica);
                EXPECT_EQ(s.bc, vozacdijaloga::Omogucen(d, CStubDlg1::kBc));
                EXPECT_EQ(s.prazan, std::isnan(Prikaz(d, CStubDlg1::kHc)));
            });
    }
}

TEST_F(StubDlg1Test, TheAnchorageLengthGoesIntoL1InMetresWhenTheStoreyTakesIt)
{
    // n = 50 bar diameters; 0.01 m per drawing unit.
    const std::vector<std::wstring> ok = {L"click 22004", L"dialog 1012", L"click 1093", L"set 1124 \"50\"",
                                          L"ok"};
    const std::vector<std::wstring> otkazano = {L"click 22004", L"dialog 1012", L"cancel"};
    struct Slucaj
    {
        const char* opis;
        double visina;
        std::vector<std::wstring> koraci;
        bool uzeto; // L1 became 50 diameters, else it stayed 0.2
    };
    const Slucaj slucajevi[] = {
        {"cancel", 3.0, otkazano, false},
        {"cancel, then OK",
         3.0,
         {otkazano[0], otkazano[1], otkazano[2], ok[0], ok[1], ok[2], ok[3], ok[4]},
         true},
        // As typed: a length that reaches the storey's height is refused.
        {"longer than the storey", 0.5, ok, false},
    };
    PostaviRazmeru(100, 0.01);
    const CDefaultPodaciZaDlgTipSidrenja sacuvano = gDefaultSidrenjeData;
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        Tipovi({Stub(L"A", {0, s.visina})});
        host::ScriptDriver skript;
        ui::Driver* pre = ui::GetDriver();
        ui::SetDriver(&skript);
        std::vector<std::wstring> linije = {L"dialog 26041"};
        linije.insert(linije.end(), s.koraci.begin(), s.koraci.end());
        linije.push_back(L"cancel");
        for (const std::wstring& l : linije)
            host::Input().Push(l.c_str());
        CStubDlg1 strana(&m_skupovi);
        strana.DoModal();
        ui::SetDriver(pre);
        gDefaultSidrenjeData = sacuvano;
        EXPECT_FALSE(host::Input().Failed()) << os::WideToUtf8(host::Input().Failure());
        const CEtazniStub& e = m_skupovi.getR().m_stubovi[0].m_aObjekti[0];
        const double d = CPropis::Ugradjeni().GetOblArm(e.m_strCelik, e.m_strOblArm).GetPrecnik();
        ASSERT_GT(d, 0);
        const double L1 = s.uzeto ? 50 * d : 0.2;
        EXPECT_NEAR(L1, e.m_dL1, 1e-9);
        EXPECT_NEAR(L1, strana.m_edL1.GetValue(), 1e-9);
    }
}

namespace
{
// Grades of the page's standard: S1 with hooks, S2 without, S3 with hooks and no shapes.
CPropis TriCelika()
{
    CPropis p;
    CCelikItem s1(L"S1", 400000, 1, L"U");
    for (const wchar_t* o : {L"a10", L"b12", L"c14"})
        s1.m_oaiArr.Add(COblikovanjeArmatureItem(o, 0.01, 0));
    CCelikItem s2(L"S2", 500000, 0, L"U");
    for (const wchar_t* o : {L"b12", L"d16"})
        s2.m_oaiArr.Add(COblikovanjeArmatureItem(o, 0.012, 0));
    p.m_celikItemArr.Add(s1);
    p.m_celikItemArr.Add(s2);
    p.m_celikItemArr.Add(CCelikItem(L"S3", 500000, 1, L"U"));
    return p;
}

std::wstring Izabran(const CComboBox& k)
{
    CString t;
    if (k.GetCurSel() >= 0) k.GetLBText(k.GetCurSel(), t);
    return t.GetString();
}

std::vector<std::wstring> Stavke(const CComboBox& k)
{
    std::vector<std::wstring> s;
    for (int i = 0; i < k.GetCount(); ++i)
    {
        CString t;
        k.GetLBText(i, t);
        s.push_back(t.GetString());
    }
    return s;
}

// A storey of the steels and shapes of both bar kinds and the end.
CEtazniStub Armatura(const wchar_t* celik, const wchar_t* oblik, int kraj)
{
    CEtazniStub e;
    e.m_strCelik = e.m_strCelikUzengije = celik;
    e.m_strOblArm = e.m_strOblArmUzengije = oblik;
    e.m_nKraj = kraj;
    return e;
}
} // namespace

class StubDlg1ArmaturaTest : public StubDlg1Test
{
protected:
    void SetUp() override
    {
        StubDlg1Test::SetUp();
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        d->SetPropis(TriCelika());
        mgr.closeobj(d);
    }
};

TEST_F(StubDlg1ArmaturaTest, ASteelChangeKeepsTheShapeItHasAndTakesTheGradesEnd)
{
    struct Korak
    {
        const char* opis;
        int kombo, indeks;
        // The main bars' (stirrups') steel, shape and end stored, the shape combo's entries.
        const wchar_t *celik, *oblik;
        int kraj;
        std::vector<std::wstring> oblici;
    };
    using V = std::vector<std::wstring>;
    const Korak koraci[] = {
        {"a10 missing: entry 0, no hooks", CStubDlg1::kCelikGlavne, 1, L"S2", L"b12", 2, V{L"b12", L"d16"}},
        {"back: b12 kept, hooks", CStubDlg1::kCelikGlavne, 0, L"S1", L"b12", 0, V{L"a10", L"b12", L"c14"}},
        {"a shape", CStubDlg1::kOblikGlavne, 2, L"S1", L"c14", 0, V{L"a10", L"b12", L"c14"}},
        {"c14 missing: entry 0", CStubDlg1::kCelikGlavne, 1, L"S2", L"b12", 2, V{L"b12", L"d16"}},
        {"Kuka chosen", CStubDlg1::kKrajGlavne, 0, L"S2", L"b12", 0, V{L"b12", L"d16"}},
        {"Slobodan chosen", CStubDlg1::kKrajGlavne, 1, L"S2", L"b12", 2, V{L"b12", L"d16"}},
        {"a grade without shapes", CStubDlg1::kCelikGlavne, 2, L"S3", L"", 0, V{}},
        {"stirrups: a10 missing", CStubDlg1::kCelikUzengija, 1, L"S2", L"b12", -1, V{L"b12", L"d16"}},
        {"stirrup shape", CStubDlg1::kOblikUzengija, 1, L"S2", L"d16", -1, V{L"b12", L"d16"}},
    };
    auto a = Stub(L"A", {0, 3});
    a.m_aObjekti[0] = Armatura(L"S1", L"a10", 0);
    Tipovi({a});
    Pokreni(
        [&](CStubDlg1& d)
        {
            const CEtazniStub& e = d.m_pWizard->m_stubovi[0].m_aObjekti[0];
            for (const Korak& k : koraci)
            {
                SCOPED_TRACE(k.opis);
                vozacdijaloga::Izaberi(d, k.kombo, k.indeks);
                const bool glavne = k.kraj >= 0;
                EXPECT_EQ(CString(k.celik), glavne ? e.m_strCelik : e.m_strCelikUzengije);
                EXPECT_EQ(CString(k.oblik), glavne ? e.m_strOblArm : e.m_strOblArmUzengije);
                EXPECT_EQ(k.oblici, Stavke(glavne ? d.m_cbOblikGlavne : d.m_cbOblikUzengija));
                if (glavne)
                {
                    EXPECT_EQ(k.kraj, e.m_nKraj);
                    EXPECT_EQ(k.kraj == 0 ? 0 : 1, d.m_cbKrajGlavne.GetCurSel());
                }
            }
            // The stirrups' change left the main bars alone.
            EXPECT_EQ(CString(L"S3"), e.m_strCelik);
        });
}

TEST_F(StubDlg1ArmaturaTest, EachDisplayShowsTheStoredEndAndAMissingSteelAsTheFirstGrade)
{
    // Two storeys of A, one of B, all with the free end.
    auto a = Stub(L"A", {0, 3, 6}), b = Stub(L"B", {0, 3});
    a.m_aObjekti[0] = a.m_aObjekti[1] = b.m_aObjekti[0] = Armatura(L"S2", L"d16", 2);
    Tipovi({a, b});
    Pokreni(
        [&](CStubDlg1& d)
        {
            // The opening made every name valid; A's lower storey then gets a steel the
            // standard lacks and is shown again.
            CEtazniStub& e = d.m_pWizard->m_stubovi[0].m_aObjekti[0];
            e.m_strCelik = e.m_strCelikUzengije = L"X";
            e.m_strOblArm = L"zz";
            KlikNaCeliju(d.m_gridNivoi, 3, 1);
            KlikNaCeliju(d.m_gridNivoi, 1, 1);
            // Single storey: entry 0 shown, "Slobodan".
            EXPECT_EQ(L"S1", Izabran(d.m_cbCelikGlavne));
            EXPECT_EQ(L"a10", Izabran(d.m_cbOblikGlavne));
            EXPECT_EQ(L"S1", Izabran(d.m_cbCelikUzengija));
            EXPECT_EQ(1, d.m_cbKrajGlavne.GetCurSel());
            // Several storeys: the steels differ, the ends do not.
            d.m_gridNivoi.SetSelectedRange(2, 1, 3, 1);
            d.m_gridNivoi.SetFocusCell(3, 1);
            uit::Pump();
            ASSERT_TRUE(d.m_bViseNivoa);
            EXPECT_EQ(-1, d.m_cbCelikGlavne.GetCurSel());
            EXPECT_EQ(-1, d.m_cbOblikGlavne.GetCurSel());
            EXPECT_FALSE(vozacdijaloga::Omogucen(d, CStubDlg1::kOblikGlavne));
            EXPECT_EQ(1, d.m_cbKrajGlavne.GetCurSel());
            // Whole columns: the same.
            KlikNaCeliju(d.m_gridStubovi, 1, 1);
            KlikNaCeliju(d.m_gridStubovi, 2, 1, true);
            ASSERT_TRUE(d.m_bViseStubova);
            EXPECT_EQ(1, d.m_cbKrajGlavne.GetCurSel());
            EXPECT_FALSE(vozacdijaloga::Omogucen(d, CStubDlg1::kOblikUzengija));
            // A steel chosen there reaches every storey and enables the shapes.
            vozacdijaloga::Izaberi(d, CStubDlg1::kCelikUzengija, 1);
            EXPECT_TRUE(vozacdijaloga::Omogucen(d, CStubDlg1::kOblikUzengija));
            ui::CancelAsByEscape(d);
        });
    const auto& t = m_skupovi.getR().m_stubovi;
    for (const CEtazniStub* e : {&t[0].m_aObjekti[0], &t[0].m_aObjekti[1], &t[1].m_aObjekti[0]})
    {
        EXPECT_EQ(CString(L"S2"), e->m_strCelikUzengije);
        EXPECT_EQ(CString(L"b12"), e->m_strOblArmUzengije);
    }
    // Showing the missing steel did not store the one shown.
    EXPECT_EQ(CString(L"X"), t[0].m_aObjekti[0].m_strCelik);
    EXPECT_EQ(CString(L"zz"), t[0].m_aObjekti[0].m_strOblArm);
}

TEST_F(StubDlg1ArmaturaTest, SeveralStoreysSelectTheCommonSteelByPrefixOrShowNone)
{
    struct Slucaj
    {
        const char* opis;
        const wchar_t *celik, *oblik;
        const wchar_t *prikazCelika, *prikazOblika;
    };
    const Slucaj slucajevi[] = {
        {"exact", L"S2", L"b12", L"S2", L"b12"},
        {"letter case", L"s2", L"B12", L"S2", L"b12"},
        // The search starts after entry 0 and tries it last.
        {"a prefix of several", L"S", L"b", L"S2", L"b12"},
        {"only entry 0 fits", L"S1", L"a10", L"S1", L"a10"},
        {"no grade fits", L"X", L"b12", L"", L"b12"},
        // The shapes are those the combo holds (S1's), not refilled.
        {"a shape the combo lacks", L"S2", L"d16", L"S2", L""},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        auto a = Stub(L"A", {0, 3, 6});
        a.m_aObjekti[0] = a.m_aObjekti[1] = Armatura(L"S1", L"a10", 0);
        Tipovi({a});
        Pokreni(
            [&](CStubDlg1& d)
            {
                // The single display filled S1's shapes; then the storeys change under it.
                for (CEtazniStub& e : d.m_pWizard->m_stubovi[0].m_aObjekti)
                {
                    e.m_strCelik = s.celik;
                    e.m_strOblArm = s.oblik;
                }
                d.m_gridNivoi.SetSelectedRange(2, 1, 3, 1);
                d.m_gridNivoi.SetFocusCell(3, 1);
                uit::Pump();
                ASSERT_TRUE(d.m_bViseNivoa);
                EXPECT_EQ(s.prikazCelika, Izabran(d.m_cbCelikGlavne));
                EXPECT_EQ(s.prikazOblika, Izabran(d.m_cbOblikGlavne));
                ui::CancelAsByEscape(d);
            });
    }
}

TEST_F(StubDlg1Test, TheSectionTypeCyclesWithItsCaptionsAndTheCircleKeepsTheDigitsShown)
{
    Tipovi({Stub(L"A", {0, 3})});
    Pokreni(
        [&](CStubDlg1& d)
        {
            ASSERT_EQ(2, gfnAcuEditBrojDecimala(d.m_dMetaraPoJedinici));
            const CEtazniStub& e = d.m_pWizard->m_stubovi[0].m_aObjekti[0];
            const auto tip = [&] { return e.m_pPresek->m_nTip; };
            for (int ocekivan : {1, 2, 3, 4, 5, 6, 7, 0})
            {
                SCOPED_TRACE(ocekivan);
                if (ocekivan == 6) Unesi(d, CStubDlg1::kBc, 0.30);
                vozacdijaloga::Klik(d, CStubDlg1::kPresekDesno);
                EXPECT_EQ(ocekivan, tip());
                EXPECT_EQ(ocekivan == 1 || ocekivan == 4, vozacdijaloga::Omogucen(d, CStubDlg1::kS));
                const bool krug = ocekivan == 7;
                EXPECT_EQ(krug ? L"D" : L"Hc", vozacdijaloga::Tekst(d, CStubDlg1::kNaslovHc));
                EXPECT_EQ(krug ? L"n" : L"Bc", vozacdijaloga::Tekst(d, CStubDlg1::kNaslovBc));
                EXPECT_DOUBLE_EQ(0.5, e.m_pPresek->m_dHc);
                // 0.30 m shown as "0.30" is n = 30 on the circle and 0.30 again after it.
                if (ocekivan == 7 || ocekivan == 0)
                {
                    EXPECT_NEAR(krug ? 30 : 0.30, e.m_pPresek->m_dBc, 1e-9);
                    EXPECT_NEAR(krug ? 30 : 0.30, Prikaz(d, CStubDlg1::kBc), 1e-9);
                }
            }
            for (int ocekivan : {7, 6, 5})
            {
                vozacdijaloga::Klik(d, CStubDlg1::kPresekLevo);
                EXPECT_EQ(ocekivan, tip());
            }
            EXPECT_NEAR(0.30, e.m_pPresek->m_dBc, 1e-9);
            // The option reaches the storey; a new type has it on again.
            vozacdijaloga::Klik(d, CStubDlg1::kPresekLevo);
            vozacdijaloga::Klik(d, CStubDlg1::kPresekLevo);
            ASSERT_EQ(3, tip());
            EXPECT_FALSE(vozacdijaloga::Omogucen(d, CStubDlg1::kS));
            vozacdijaloga::Klik(d, CStubDlg1::kPresekDesno);
            ASSERT_TRUE(vozacdijaloga::Omogucen(d, CStubDlg1::kS));
            vozacdijaloga::Klik(d, CStubDlg1::kS);
            EXPECT_FALSE(e.m_pPresek->m_bSArmatura);
            vozacdijaloga::Klik(d, CStubDlg1::kPresekDesno);
            EXPECT_TRUE(e.m_pPresek->m_bSArmatura);
            EXPECT_EQ(BST_CHECKED, d.IsDlgButtonChecked(CStubDlg1::kS));
        });
}

TEST_F(StubDlg1Test, InWholeColumnModeOnlyTheFilledEditsOverwriteTheDimensions)
{
    // A: 0.5 × 0.4 over two storeys; B: 0.5 × 0.3. Hc is common, Bc is not.
    auto a = Stub(L"A", {0, 3, 6}), b = Stub(L"B", {0, 3});
    b.m_aObjekti[0].PostaviTipPreseka(0, 0.5, 0.3);
    Tipovi({a, b});
    Pokreni(
        [&](CStubDlg1& d)
        {
            KlikNaCeliju(d.m_gridStubovi, 1, 1);
            KlikNaCeliju(d.m_gridStubovi, 2, 1, true);
            ASSERT_TRUE(d.m_bViseStubova);
            ASSERT_TRUE(std::isnan(Prikaz(d, CStubDlg1::kBc)));
            vozacdijaloga::Klik(d, CStubDlg1::kPresekDesno);
            // The first edit typed: every storey takes it on the next switch.
            Unesi(d, CStubDlg1::kHc, 0.6);
            vozacdijaloga::Klik(d, CStubDlg1::kPresekDesno);
            ui::CancelAsByEscape(d);
        });
    const auto& t = m_skupovi.getR().m_stubovi;
    const struct
    {
        const CEtazniStub* e;
        double bc;
    } ocekivano[] = {{&t[0].m_aObjekti[0], 0.4}, {&t[0].m_aObjekti[1], 0.4}, {&t[1].m_aObjekti[0], 0.3}};
    for (const auto& o : ocekivano)
    {
        EXPECT_EQ(2, o.e->m_pPresek->m_nTip);
        EXPECT_DOUBLE_EQ(0.6, o.e->m_pPresek->m_dHc);
        EXPECT_DOUBLE_EQ(o.bc, o.e->m_pPresek->m_dBc);
    }
}

namespace
{
struct SNapred
{
    const char* opis;
    std::vector<CObjectsAndLevels<CEtazniStub>> tipovi;
    int oplate;            // the formwork check's answer
    const wchar_t* poruka; // null: page 2 asked for
};

CObjectsAndLevels<CEtazniStub> SaPresekom(const wchar_t* naziv, int tip, double hc, double bc)
{
    auto s = Stub(naziv, {0, 3, 6});
    s.m_aObjekti[1].PostaviTipPreseka(tip, hc, bc);
    return s;
}

int s_nOplate = 1;
int Oplate(CStubMaterijalizator&)
{
    return s_nOplate;
}
} // namespace

TEST_F(StubDlg1Test, NapredChecksNamesSectionsAndFormworksAndKeepsThePageOpenOnAFailure)
{
    const wchar_t* imena = L"Nije dozvoljeno postojanje stubova sa istim imenom.";
    const wchar_t* bc = L"Nije dozvoljeno Bc >= Hc";
    const wchar_t* oplate = L"Nije dozvoljeno postojanje oplata sa istim imenima i razlicitim kolicinama";
    const SNapred slucajevi[] = {
        {"all pass", {Stub(L"A", {0, 3}), Stub(L"B", {0, 3})}, 1, nullptr},
        {"same name", {Stub(L"A", {0, 3}), Stub(L"B", {0, 3}), Stub(L"A", {0, 3})}, 1, imena},
        {"names differing in case", {Stub(L"A", {0, 3}), Stub(L"a", {0, 3})}, 1, nullptr},
        {"two empty names", {Stub(L"", {0, 3}), Stub(L"", {0, 3})}, 1, imena},
        {"type 5, Bc = Hc", {SaPresekom(L"A", 5, 0.40, 0.40)}, 1, bc},
        {"type 6, Bc = Hc", {SaPresekom(L"A", 6, 0.40, 0.40)}, 1, bc},
        {"type 5, Bc > Hc", {SaPresekom(L"A", 5, 0.40, 0.41)}, 1, bc},
        {"type 5, Bc 0.39", {SaPresekom(L"A", 5, 0.40, 0.39)}, 1, nullptr},
        {"type 0, Bc = Hc", {SaPresekom(L"A", 0, 0.40, 0.40)}, 1, nullptr},
        {"type 4, Bc = Hc", {SaPresekom(L"A", 4, 0.40, 0.40)}, 1, nullptr},
        {"formworks", {Stub(L"A", {0, 3})}, 0, oplate},
        // The names come before the formworks.
        {"same name and formworks", {Stub(L"A", {0, 3}), Stub(L"A", {0, 3})}, 0, imena},
    };
    CStubMaterijalizator::s_fnProveriOplate = Oplate;
    for (const SNapred& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        s_nOplate = s.oplate;
        Tipovi(s.tipovi);
        CWizardStub pre;
        vozacdijaloga::TVozac<CStubDlg1> vozac(true);
        bool otvorena = false;
        vozac.m_koraci.push_back(
            [&](CStubDlg1& d)
            {
                pre = *d.m_pWizard;
                // Only the boxes of "Napred".
                vozac.m_poruke.clear();
                vozacdijaloga::Klik(d, CStubDlg1::kPoNivoima);
                vozacdijaloga::Klik(d, CStubDlg1::kNapred);
                otvorena = !d.IsEnded();
                if (otvorena) ui::CancelAsByEscape(d);
            });
        CStubDlg1 strana(&m_skupovi);
        const INT_PTR rezultat = strana.DoModal();
        EXPECT_EQ(s.poruka != nullptr, otvorena);
        EXPECT_EQ(s.poruka ? IDCANCEL : IDOK, rezultat);
        EXPECT_EQ(s.poruka ? 1 : 0, strana.m_nRezultat);
        if (s.poruka)
        {
            EXPECT_EQ(1u, vozac.m_poruke.size());
            if (!vozac.m_poruke.empty())
            {
                EXPECT_EQ(s.poruka, vozac.m_poruke[0].first);
                EXPECT_EQ(L"Greska", vozac.m_poruke[0].second);
            }
        }
        else
            EXPECT_TRUE(vozac.m_poruke.empty());
        // Only the grouping changed.
        CWizardStub posle = m_skupovi.getR();
        EXPECT_EQ(1, posle.m_podesavanja.m_nGrupisanjeOplata);
        posle.m_podesavanja.m_nGrupisanjeOplata = pre.m_podesavanja.m_nGrupisanjeOplata;
        EXPECT_TRUE(pre.generic_is_equal(posle));
    }
    CStubMaterijalizator::s_fnProveriOplate = nullptr;
}

TEST_F(StubDlg1Test, NapredComparesTheNamesOfTheDataNotOfTheGridRows)
{
    Tipovi({Stub(L"A", {0, 3}), Stub(L"B", {0, 3})});
    vozacdijaloga::TVozac<CStubDlg1> vozac(true);
    vozac.m_koraci.push_back(
        [&](CStubDlg1& d)
        {
            vozac.m_poruke.clear();
            // The data changed, the grid's refill not yet run: the grid still shows A and B.
            d.m_pWizard->m_stubovi[1].m_strNaziv = L"A";
            vozacdijaloga::Klik(d, CStubDlg1::kNapred);
            EXPECT_FALSE(d.IsEnded());
            // The other way round: the grid shows A twice, the data differ.
            d.m_gridStubovi.SetItemText(2, 1, L"A");
            d.m_pWizard->m_stubovi[1].m_strNaziv = L"B";
            vozacdijaloga::Klik(d, CStubDlg1::kNapred);
            EXPECT_TRUE(d.IsEnded());
        });
    CStubDlg1 strana(&m_skupovi);
    EXPECT_EQ(IDOK, strana.DoModal());
    EXPECT_EQ(1u, vozac.m_poruke.size());
}
} // namespace StubDlg1Tests
