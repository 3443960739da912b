// Page 1 of the column wizard driven as a user would: the opening on empty data, the list of
// column types (add, copy, delete, move, rename, pieces), whole-column mode, the order of the
// posted selection messages and the choice of another default set. Sets live in memory only.
#include "elementwizards/column/ui/StubDlg1.h"
#include "uicontrols/LimitedIntCell.h"
#include "testkit/DokumentFixture.h"
#include "testkit/VozacDijaloga.h"
#include "host/ScriptInput.h"
#include "host/EdInput.h"
#include "os/CodePage.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(prvi.m_oaiArr[0].GetNaziv(), e.m_strOblArm);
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
} // namespace StubDlg1Tests
