/*
 * Checks the panel in which a formwork is chosen from a combo and a bar position from a grid, on a
 * drawing with formworks A and B. Primalac records what the panel tells its owner, while Dijalog
 * and ProzorPrimalac supply the windows. Where there are windows, DoDataExchange connects the
 * controls first, OnInitDialog fills them, and then handlers or real clicks drive the panel. Some
 * tests use no window and read the rows from Redovi or call Ikona directly. Formwork A has five
 * positions in rows 1 to 5, starting with m_konst, m_prom, m_krug and m_spirala; B has one.
 */
#include "command/positions/BiracOplateIPozicije.h"
#include "command/positions/DlgBazaPozicija.h"
#include "command/positions/GridCellOblikPoz.h"
#include "testkit/MaliRecnik.h"
#include "testkit/PozicijeOplataFixture.h"
#include "coresvc/Assert.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/TestDriver.h"
#include "uicontrols/MixedFontGridCell.h"

#include <gtest/gtest.h>

namespace BiracOplateIPozicijeTests
{

// Keeps every notification in the order it came. The tests compare whole lists, so a repeated or
// superfluous notification fails them just as a missing one does.
struct Primalac : APrimalacObavestenjaOdBiracaOplateIPozicije
{
    void Obavestenje_IzabranaOplata(CId oplata) override { oplate.push_back(oplata); }
    void Obavestenje_IzabranaPozicija(CId const& pozicija) override { pozicije.push_back(pozicija); }
    void Obavestenje_StvorenaPogodnaOplata(CId oplata, CId, CTransform const&) override
    {
        stvorene.push_back(oplata);
    }
    void Obavestenje_IzabranaTipskaSipka(CId, CId pozicija, CTransform const&) override
    {
        tipske.push_back(pozicija);
    }
    std::vector<CId> oplate, pozicije, stvorene, tipske;
};

class BiracOplateIPozicijeTest : public PozicijeOplataFixture
{
protected:
    std::vector<CId> Pogodne()
    {
        // The list goes in with a null id that no expected result contains, so the comparison also
        // shows that the call clears what it is given instead of appending to it.
        std::vector<CId> out{CId()};
        CBiracOplateIPozicije::_GetOplateKojeSadrzePogodnePozicije(out);
        return out;
    }
    std::vector<int> Brojevi(const CBiracOplateIPozicije& b)
    {
        std::vector<int> out;
        for (const SPozInfo& r : b.Redovi())
            out.push_back(r.m_nRedniBroj);
        return out;
    }
    CId Tekuca()
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getR(mgr);
        const CId id = d->GetTekucaOplata();
        mgr.closeobj(d);
        return id;
    }
    void PostaviTekucu(const CId& oplata)
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        d->SetTekucaOplata(oplata);
        mgr.closeobj(d);
    }
    CId NovaOplata()
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        const CId id = d->DodajOplatu(mgr, new COplata);
        mgr.closeobj(d);
        return id;
    }
    // The panel on a dialog with its combo and button.
    struct Dijalog
    {
        Dijalog(CBiracOplateIPozicije& b)
        {
            EXPECT_TRUE(
                dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200, nullptr, nullptr));
            EXPECT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 200, 100), &dialog,
                                     22000));
            EXPECT_TRUE(dugme.Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 120, 80, 140), &dialog, 24022));
            // Detaches the two local objects from their windows, so that the panel's own controls
            // can be attached to them in DoDataExchange. From here on combo and dugme hold no
            // window, which is why the queries below look the controls up in the dialog by id.
            combo.UnsubclassWindow();
            dugme.UnsubclassWindow();
            CDataExchange dx(&dialog, FALSE);
            b.DoDataExchange(&dx);
        }
        // Destroys the combo and the button along with the dialog. The tests declare Dijalog after
        // the panel, so the windows go first and the panel's destructor runs without them.
        ~Dijalog() { dialog.DestroyWindow(); }
        bool Combo() { return ::IsWindowEnabled(dialog.GetDlgItem(22000)->m_hWnd); }
        bool Dugme() { return ::IsWindowEnabled(dialog.GetDlgItem(24022)->m_hWnd); }
        // The line is counted from 0, and CB_GETCURSEL gives -1 when nothing is selected.
        int Linija() { return (int)::SendMessageW(dialog.GetDlgItem(22000)->m_hWnd, CB_GETCURSEL, 0, 0); }
        CWnd dialog;
        CComboBox combo;
        CButton dugme;
    };
    Primalac m_primalac;
};

// A third formwork without positions is added, and it must be missing from the list both beside A
// and B and after they are removed, when it is the only one left.
TEST_F(BiracOplateIPozicijeTest, OnlyFormworksWithBarPositionsAreSuitable)
{
    CId prazna;
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        prazna = d->DodajOplatu(mgr, new COplata);
        mgr.closeobj(d);
    }
    EXPECT_EQ((std::vector<CId>{m_oplataA, m_oplataB}), Pogodne());
    EXPECT_EQ(1, CBiracOplateIPozicije::ImaLiPogodnihPozicija());

    for (const CId& o : {m_oplataA, m_oplataB})
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d->UkloniOplatu(mgr, o));
        mgr.closeobj(d);
    }
    EXPECT_TRUE(Pogodne().empty());
    EXPECT_EQ(0, CBiracOplateIPozicije::ImaLiPogodnihPozicija());
}

TEST_F(BiracOplateIPozicijeTest, RowsAscendByNumberAndTheGivenPositionIsSelected)
{
    // Numbers in list order become 5 4 3 2 1.
    const std::vector<CId> ids = Pozicije(m_oplataA);
    // The first id gets 5 and the last gets 1. m_prom, second in the list, becomes number 4 and so
    // stands in row 4, which shows that the rows follow the numbers and not the order of the list.
    for (size_t i = 0; i < ids.size(); ++i)
        MenjajObjekat<APozicijaSipke>(ids[i], [&](APozicijaSipke& p) { p.SetRedniBr(int(ids.size() - i)); });

    CBiracOplateIPozicije b(&m_primalac, 22000, 10001, 24022);
    b._FillGrid(m_oplataA, m_prom);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), Brojevi(b));
    EXPECT_EQ(m_oplataA, b.OplataId());
    EXPECT_EQ(m_prom, b.PozicijaId());
    EXPECT_FALSE(b.PozicijaKonstantna());
    EXPECT_EQ(4, b.LastRow());

    // A null position takes the drawing's current one; one of another formwork the first row.
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        d->SetTekucaPozicija(m_spirala);
        mgr.closeobj(d);
    }
    b._FillGrid(m_oplataA, CId());
    EXPECT_EQ(m_spirala, b.PozicijaId());
    b._FillGrid(m_oplataA, m_pozicijaB);
    EXPECT_EQ(1, b.LastRow());
}

// The handler takes the control id, the row and the column. Row 1 is already selected and row 0 is
// the header, so neither may reach the owner; row 3 is a real change and is reported once.
TEST_F(BiracOplateIPozicijeTest, ClickingTheSelectedRowAgainSendsNothing)
{
    CBiracOplateIPozicije b(&m_primalac, 22000, 10001, 0);
    b._FillGrid(m_oplataA, m_konst);
    ASSERT_EQ(1, b.LastRow());
    b.GridFocusChanged(10001, 1, 1);
    b.GridFocusChanged(10001, 0, 1);
    EXPECT_TRUE(m_primalac.pozicije.empty());
    b.GridFocusChanged(10001, 3, 1);
    EXPECT_EQ(std::vector<CId>{m_krug}, m_primalac.pozicije);
    EXPECT_EQ(m_krug, b.PozicijaId());
    EXPECT_TRUE(b.PozicijaKonstantna());
}

TEST_F(BiracOplateIPozicijeTest, WithoutSuitableFormworksOnlyTheButtonIsEnabled)
{
    const CId prazna = NovaOplata();
    // The empty formwork becomes current before A and B are removed, so the drawing's current
    // formwork is one that still exists when the panel starts.
    PostaviTekucu(prazna);
    for (const CId& o : {m_oplataA, m_oplataB})
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d->UkloniOplatu(mgr, o));
        mgr.closeobj(d);
    }
    CBiracOplateIPozicije b(&m_primalac, 22000, 10001, 24022);
    Dijalog dlg(b);
    b.OnInitDialog(CId(), true);
    EXPECT_FALSE(dlg.Combo());
    EXPECT_TRUE(dlg.Dugme());
    EXPECT_TRUE(b.PozicijaId().IsNull());
    EXPECT_TRUE(m_primalac.oplate.empty());
}

// The current formwork is a new one without positions. Opening the panel makes A current at once
// and tells the owner; a later choice in the combo reaches the drawing only when the panel is
// destroyed, hence the inner block and the check after it.
TEST_F(BiracOplateIPozicijeTest, AnUnsuitableCurrentFormworkGivesWayToTheFirstSuitableOne)
{
    PostaviTekucu(NovaOplata());
    {
        CBiracOplateIPozicije b(&m_primalac, 22000, 10001, 24022);
        Dijalog dlg(b);
        b.OnInitDialog(CId(), true);
        EXPECT_EQ(m_oplataA, Tekuca());
        EXPECT_EQ(m_oplataA, b.OplataId());
        EXPECT_EQ(std::vector<CId>{m_oplataA}, m_primalac.oplate);
        EXPECT_TRUE(dlg.Combo());
        EXPECT_EQ(0, dlg.Linija());

        // The combo moves to B; the drawing's current formwork stays until the panel goes.
        b.OnExtComboBoxSelChanged(22000, 1);
        // An index of -1 means no line is selected. It must leave formwork B and its position as
        // the previous call set them.
        b.OnExtComboBoxSelChanged(22000, -1);
        EXPECT_EQ(m_oplataB, b.OplataId());
        EXPECT_EQ(m_pozicijaB, b.PozicijaId());
        EXPECT_EQ(m_oplataA, Tekuca());
    }
    EXPECT_EQ(m_oplataB, Tekuca());
}

// Counterpart of the test before: the panel shows B because the given position lies there, not
// because the user chose it in the combo. The drawing therefore keeps A as current even after the
// panel is gone.
TEST_F(BiracOplateIPozicijeTest, StartingFromAPositionLeavesTheCurrentFormworkAlone)
{
    {
        CBiracOplateIPozicije b(&m_primalac, 22000, 10001, 24022);
        Dijalog dlg(b);
        b.OnInitDialog(m_pozicijaB, true);
        EXPECT_EQ(m_oplataB, b.OplataId());
        EXPECT_EQ(m_pozicijaB, b.PozicijaId());
        EXPECT_EQ(1, dlg.Linija());
    }
    EXPECT_EQ(m_oplataA, Tekuca());
}

TEST_F(BiracOplateIPozicijeTest, ASecondTypicalBarReplacesTheFirstAndCancelDeletesIt)
{
    const CId nova = NovaOplata();
    // Declared before the panel, because the function given to PostaviTipskuSipku holds references
    // to these lists and must not outlive them.
    std::vector<CId> napravljene, predate;
    CBiracOplateIPozicije b(&m_primalac, 22000, 10001, 24022);
    // Stands in for the making of a typical bar. On entry pozicija holds the previous typical bar,
    // or null the first time; on exit both ids name the new one, and true tells the panel to take
    // it over.
    b.PostaviTipskuSipku(
        [&](CId& oplata, CId& pozicija, CTransform&, int)
        {
            predate.push_back(pozicija);
            oplata = nova;
            // The number is one more than the count of bars made so far, so the three clicks give
            // positions 1, 2 and 3.
            pozicija = Pozicija(nova, new CPozicijaSipke, int(napravljene.size()) + 1, SavijenaSipka());
            napravljene.push_back(pozicija);
            return true;
        });
    Dijalog dlg(b);
    b.OnInitDialog(CId(), true);

    b.OnButtonClicked(24022);
    ASSERT_EQ(1u, napravljene.size());
    EXPECT_EQ(std::vector<CId>{nova}, m_primalac.stvorene);
    EXPECT_EQ(napravljene, m_primalac.tipske);
    EXPECT_EQ(napravljene[0], b.PozicijaId());

    b.OnButtonClicked(24022);
    ASSERT_EQ(2u, napravljene.size());
    // The first bar has left the formwork, so repeated clicks do not pile up trial bars. The
    // formwork itself is reused, and the panel stays on it.
    EXPECT_EQ(std::vector<CId>{napravljene[1]}, Pozicije(nova));
    EXPECT_EQ(napravljene[1], b.PozicijaId());
    EXPECT_EQ(nova, b.OplataId());

    // Each call is handed the typical bar before it, the replaced ones are gone.
    b.OnButtonClicked(24022);
    ASSERT_EQ(3u, napravljene.size());
    EXPECT_EQ((std::vector<CId>{CId(), napravljene[0], napravljene[1]}), predate);
    EXPECT_EQ(std::vector<CId>{napravljene[2]}, Pozicije(nova));
    EXPECT_EQ(napravljene, m_primalac.tipske);

    // Removes the last typical bar both from the formwork's list and as an object: opening its id
    // afterwards gives null.
    b.BrisiPozicijeTipskaSipka();
    EXPECT_TRUE(Pozicije(nova).empty());
    CBaseManager mgr(&m_db);
    EXPECT_EQ(nullptr, mgr.getobjR(napravljene[2]));
}

// The function spoils its formwork argument before it returns false. The panel must look at the
// result first and keep A, not the null id, and must not notify the owner.
TEST_F(BiracOplateIPozicijeTest, AFailedTypicalBarChangesNothing)
{
    CBiracOplateIPozicije b(&m_primalac, 22000, 10001, 24022);
    b.PostaviTipskuSipku(
        [](CId& oplata, CId&, CTransform&, int)
        {
            oplata = CId();
            return false;
        });
    b.OnInitDialog(CId(), true);
    b.OnButtonClicked(24022);
    EXPECT_EQ(m_oplataA, b.OplataId());
    EXPECT_TRUE(m_primalac.tipske.empty());
}

// The owning dialog: a window that hears the panel, with the combo and the grid's placeholder.
struct ProzorPrimalac : CWnd, Primalac
{
    ProzorPrimalac()
    {
        EXPECT_TRUE(CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        EXPECT_TRUE(
            combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 200, 100), this, 22000));
        // The placeholder is a hidden frame of the dialog.
        EXPECT_TRUE(mesto.Create(L"", WS_CHILD, CRect(0, 40, 300, 240), this, 10001));
        // Only the combo is detached. The placeholder stays attached to mesto, because a test
        // measures its window through that member after the grid has been built.
        combo.UnsubclassWindow();
    }
    // The window is destroyed here, while combo and mesto still exist. The tests declare this
    // owner before the panel, so the panel, which was given its address, is gone by then.
    ~ProzorPrimalac() override { DestroyWindow(); }
    void Povezi(CBiracOplateIPozicije& b)
    {
        CDataExchange dx(this, FALSE);
        b.DoDataExchange(&dx);
    }
    // A click on the row's shape cell.
    void Klik(const CExtGridCtrl& g, int red)
    {
        CRect r;
        ASSERT_TRUE(g.GetCellRect(red, 1, &r));
        // The cell rectangle is in the grid's client coordinates and has to be turned into screen
        // coordinates for the click. Pump then delivers the queued messages, so the panel has
        // reacted by the time Klik returns.
        CPoint p = r.CenterPoint();
        g.ClientToScreen(&p);
        ui::test::ClickAt(p, m_hWnd);
        ui::test::Pump();
    }
    CComboBox combo;
    CButton mesto;
};

TEST_F(BiracOplateIPozicijeTest, TheGridShowsTheRowsAndColoursTheSelectedOne)
{
    ProzorPrimalac dlg;
    CBiracOplateIPozicije b(&dlg, 22000, 10001, 0);
    dlg.Povezi(b);
    b.OnInitDialog(m_krug, true);

    const CExtGridCtrl& g = b.Grid();
    ASSERT_TRUE(HWND(g));
    // One header row and the five positions of formwork A. The header is row 0, so row r shows
    // number r, and m_krug, the third position, is the coloured row.
    ASSERT_EQ(6, g.GetRowCount());
    for (int r = 1; r <= 5; ++r)
    {
        EXPECT_EQ(CString(std::to_wstring(r).c_str()), g.GetItemText(r, 0));
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(r == 3 ? RGB(224, 224, 255) : RGB(255, 255, 255), g.GetItemBkColour(r, k)) << r << k;
        // Shapes in isometry, and no shaping error marked on any of them.
        auto* celija = dynamic_cast<CGridCellOblikPoz*>(g.GetCell(r, 1));
        ASSERT_TRUE(celija);
        EXPECT_EQ(1, celija->m_bProstorniPrikaz);
        EXPECT_EQ(0, celija->DajOznake() & CGridCellOblikPoz::kOznGreskaOblikovanja) << r;
    }
    EXPECT_EQ(3, b.LastRow());
    // Position 5 has neither pieces nor entities.
    EXPECT_EQ(5, g.GetItemImage(5, 0));
    // Starting from a given position also tells the owner the formwork, exactly once, and no
    // position is reported for the initial selection.
    EXPECT_EQ(std::vector<CId>{m_oplataA}, dlg.oplate);
}

TEST_F(BiracOplateIPozicijeTest, TheGridIsAReadOnlyListWithRowIconsAndTranslatedHeaders)
{
    // Only the address matters: it serves as a module handle different from that of any real
    // module. Being static, the variable keeps that address after the test ends.
    static int modul;
    CDlgBazaPozicija::RegistrujResurse(reinterpret_cast<HINSTANCE>(&modul));
    // Set up before the panel, since the header texts are translated when the grid is built. It
    // knows two words, one for each of the headers checked below.
    CMaliRecnik recnik({{L"Oblik", L"Shape"}, {L"Arm", L"Steel"}});
    ASSERT_TRUE(recnik.Spreman());
    ProzorPrimalac dlg;
    CBiracOplateIPozicije b(&dlg, 22000, 10001, 0);
    dlg.Povezi(b);
    b.OnInitDialog(m_krug, true);

    const CExtGridCtrl& g = b.Grid();
    ASSERT_TRUE(HWND(g));
    EXPECT_EQ(10001, g.GetDlgCtrlID());
    // Whole rows of the placeholder's 200 pixels, and 5 more; the placeholder takes that height.
    const int visina = g.GetRowHeight(1);
    EXPECT_GE(visina, 26);
    CRect okvir, mesto;
    g.GetWindowRect(&okvir);
    dlg.mesto.GetWindowRect(&mesto);
    // Integer division drops the part of a row that does not fit. With rows of 26 pixels, 200 / 26
    // gives 7 and the height is 7 * 26 + 5 = 187.
    EXPECT_EQ(200 / visina * visina + 5, okvir.Height());
    EXPECT_EQ(okvir.Height(), mesto.Height());

    ASSERT_TRUE(g.GetImageList());
    // Ikona returns image indices up to 11, so a list with fewer than 12 images would leave some
    // rows without an icon.
    EXPECT_GE(g.GetImageList()->GetImageCount(), 12);
    EXPECT_EQ(2, g.GetItemImage(0, 0));
    EXPECT_EQ(L"Shape", g.GetItemText(0, 1));
    EXPECT_EQ(L"Steel", g.GetItemText(0, 2));
    EXPECT_TRUE(dynamic_cast<CMixedFontGridCell*>(g.GetCell(0, 3)));
    EXPECT_FALSE(g.IsEditable());
    EXPECT_FALSE(g.GetHandleTabKey());
    EXPECT_EQ(1, g.GetNeReagujNaDesniKlik());

    // A click moves to the row without selecting cells and tells the owner.
    dlg.Klik(g, 4);
    EXPECT_EQ(0, g.GetSelectedCount());
    EXPECT_EQ(std::vector<CId>{m_spirala}, dlg.pozicije);
    EXPECT_EQ(4, b.LastRow());
}

// Each row's icon by what the position has: no bars placed, bars with pieces, bars whose added
// quantity leaves no piece, a variable position.
TEST_F(BiracOplateIPozicijeTest, EachRowsIconFollowsItsPlacedBarsAndPieces)
{
    static int modul;
    CDlgBazaPozicija::RegistrujResurse(reinterpret_cast<HINSTANCE>(&modul));
    // Builds a new owner and panel at each call, so the icons come from the state of the drawing
    // at that moment. The loop skips the header, so element 0 belongs to row 1.
    const auto ikone = [&]
    {
        ProzorPrimalac dlg;
        CBiracOplateIPozicije b(&dlg, 22000, 10001, 0);
        dlg.Povezi(b);
        b.OnInitDialog(m_konst, true);
        std::vector<int> r;
        for (int red = 1; red < b.Grid().GetRowCount(); ++red)
            r.push_back(b.Grid().GetItemImage(red, 0));
        return r;
    };
    const std::vector<int> pre = ikone();
    ASSERT_EQ(5u, pre.size());
    EXPECT_EQ(5, pre[4]) << "the empty position";
    int komada = 0;
    MenjajObjekat<APozicijaSipke>(m_konst,
                                  [&](APozicijaSipke& p) { komada = p.BrojKomadaZaSpecifikaciju(); });
    // Without any pieces the delta below would be zero, and the icon could not show a change.
    ASSERT_GT(komada, 0);
    EXPECT_EQ(6, pre[0]);
    // Cancels the pieces but leaves the drawn bars. With 4 pieces the delta is -4 and the total 0,
    // so the position still counts as placed and turns from icon 6 to 9, not to the 5 of an unused
    // one.
    MenjajObjekat<APozicijaSipke>(m_konst, [&](APozicijaSipke& p) { p.SetDeltaKomada(-komada); });
    const std::vector<int> posle = ikone();
    ASSERT_EQ(5u, posle.size());
    EXPECT_EQ(9, posle[0]) << "placed, no pieces";
    // The other four rows must keep their icons, since only the first position was changed.
    EXPECT_EQ(std::vector<int>(pre.begin() + 1, pre.end()), std::vector<int>(posle.begin() + 1, posle.end()));
}

TEST_F(BiracOplateIPozicijeTest, ARefilledGridKeepsTheFocusRowWithinItsRows)
{
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        // A refill with a null position would take the drawing's current one. Clearing it leaves
        // the focused row as the only thing that can decide the selection.
        d->SetTekucaPozicija(CId());
        mgr.closeobj(d);
    }
    ProzorPrimalac dlg;
    CBiracOplateIPozicije b(&dlg, 22000, 10001, 0);
    dlg.Povezi(b);
    b.OnInitDialog(m_krug, true);
    dlg.Klik(b.Grid(), 4);
    ASSERT_EQ(4, b.LastRow());
    b.OnExtComboBoxSelChanged(22000, 0);
    EXPECT_EQ(4, b.LastRow());
    EXPECT_EQ(m_spirala, b.PozicijaId());
    // Formwork B has one row.
    b.OnExtComboBoxSelChanged(22000, 1);
    // The focus was in row 4, which B does not have, so it is brought back to row 1.
    EXPECT_EQ(1, b.LastRow());
    EXPECT_EQ(m_pozicijaB, b.PozicijaId());
}

// A refill puts the focus on the selected row in the focus column it had, the first column
// after the number when there was none.
TEST_F(BiracOplateIPozicijeTest, ARefilledGridKeepsTheFocusColumn)
{
    ProzorPrimalac dlg;
    CBiracOplateIPozicije b(&dlg, 22000, 10001, 0);
    dlg.Povezi(b);
    b.OnInitDialog(m_krug, true);
    ASSERT_GT(b.LastRow(), 0);
    EXPECT_EQ(b.LastRow(), b.Grid().GetFocusCell().row);
    EXPECT_EQ(1, b.Grid().GetFocusCell().col);
    // Begins with column 3, not with the default column 1, so a refill that merely returned to the
    // default would fail in the first round.
    for (const int kolona : {3, 1, 2})
    {
        SCOPED_TRACE(kolona);
        // Grid() gives constant access only, and the cast lets the test move the focus as a user
        // would. Choosing the same line of the combo again then refills the grid.
        const_cast<CExtGridCtrl&>(b.Grid()).SetFocusCell(b.LastRow(), kolona);
        b.OnExtComboBoxSelChanged(22000, 0);
        EXPECT_EQ(b.LastRow(), b.Grid().GetFocusCell().row);
        EXPECT_EQ(kolona, b.Grid().GetFocusCell().col);
    }
}

TEST_F(BiracOplateIPozicijeTest, TransportMarksFollowTheCuttingPlan)
{
    double L = 0;
    CString celik, oblArm;
    {
        CBaseManager mgr(&m_db);
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(m_konst));
        ASSERT_TRUE(p);
        // The limits below are multiples of the bar's own length, so the cases hold whatever size
        // the bar has. Grade and diameter are read too, as a stock length is stored under that
        // pair.
        L = p->DuzinaGeometrijeZaSpecifikaciju(1).Konstanta();
        celik = p->GetStrCelik();
        oblArm = p->GetStrOblArm();
        mgr.closeobj(p);
    }
    ASSERT_GT(L, 0);
    const struct
    {
        double granica, nabavna; // nabavna 0: no stock length of the grade and diameter
        int prekoracena, zadata;
    } slucajevi[] = {{2 * L, 0, 0, 0}, {L / 2, 0, 1, 0}, {L / 2, 2 * L, 0, 1}, {2 * L, L / 2, 1, 0}};
    CBiracOplateIPozicije b(&m_primalac, 22000, 10001, 0);
    // Take a bar of 100. A limit of 200 marks nothing and a limit of 50 marks it as too long. A
    // stock length of 200 overrides the limit of 50 and gives the other mark, while a stock length
    // of 50 makes the bar too long even under a limit of 200.
    for (const auto& s : slucajevi)
    {
        {
            // A new plan for each case, so that no stock length is carried over from the case
            // before. The block closes the document before the grid is filled from it.
            CPodaciSipkiPlanaSecenja plan;
            plan.m_dGranicaZaPrevoz = s.granica;
            if (s.nabavna)
            {
                ASSERT_TRUE(plan.PostaviDuzinu(celik, oblArm, s.nabavna));
            }
            CBaseManager mgr(&m_db);
            CDokument* d = CDokument::getW(mgr);
            d->PostaviPodatkePlanaSecenja(plan);
            mgr.closeobj(d);
        }
        b._FillGrid(m_oplataA, m_konst);
        ASSERT_EQ(m_konst, b.Redovi()[0].m_idPozicije);
        EXPECT_EQ(s.prekoracena, b.Redovi()[0].m_bPrekoracenaDuzinaZaPrevoz) << s.granica << " " << s.nabavna;
        EXPECT_EQ(s.zadata, b.Redovi()[0].m_bZadataDuzinaZaPrevoz) << s.granica << " " << s.nabavna;
    }
}

// A bar position of a class of its own that says it is constant.
class CTudjaPozicija : public CPozicijaSipke
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CTudjaPozicija)
};
ACRX_DXF_DEFINE_MEMBERS(CTudjaPozicija, CPozicijaSipke, 0, L"S4TESTTUDJAPOZICIJA", L"Stavrix7")

TEST_F(BiracOplateIPozicijeTest, AConstantPositionOfAnotherClassEndsTheProgram)
{
    // The class is registered only if it is not known yet, so the test can be repeated in one
    // process.
    ASSERT_TRUE(acrxFindClass(L"CTudjaPozicija") || CTudjaPozicija::rxInit());
    Pozicija(m_oplataB, new CTudjaPozicija, 2, SavijenaSipka());
    CBiracOplateIPozicije b(&m_primalac, 22000, 10001, 0);
    // The statement runs in a child process, so the exit it causes does not end the test program.
    // Deriving from CPozicijaSipke is not enough here: the class has to be that very one.
    EXPECT_EXIT(b._FillGrid(m_oplataB, CId()), ::testing::ExitedWithCode(kAssertExitCode), "");
    // The variable positions are of their own class.
    b._FillGrid(m_oplataA, CId());
    EXPECT_EQ(1, b.Redovi()[1].m_bVarijabilna);
    EXPECT_EQ(0, b.Redovi()[0].m_bVarijabilna);
}

// Used positions with pieces have icon 6, or 7 with m_bUzengija, or 8 when variable, and variable
// wins if both are set. Placed bars without pieces add 3, giving 9 to 11. With nothing placed and
// no pieces the icon is 5, variable or not.
TEST(BiracOplateIPozicijeIkona, GreyedWhenUsedWithoutPiecesEmptyWhenUnused)
{
    struct Slucaj
    {
        int var, uzengija, postavljenih, komada, ikona;
    };
    for (const Slucaj& s :
         {Slucaj{0, 0, 1, 1, 6}, Slucaj{0, 1, 1, 1, 7}, Slucaj{1, 1, 1, 1, 8}, Slucaj{0, 0, 2, 0, 9},
          Slucaj{0, 1, 2, 0, 10}, Slucaj{1, 0, 2, 0, 11}, Slucaj{0, 0, 0, 0, 5}, Slucaj{1, 0, 0, 0, 5}})
    {
        SPozInfo r;
        r.m_bVarijabilna = s.var;
        r.m_bUzengija = s.uzengija;
        r.m_nBrojPostavljenih = s.postavljenih;
        r.m_nBrojZaSpecifikaciju = s.komada;
        EXPECT_EQ(s.ikona, CBiracOplateIPozicije::Ikona(r))
            << s.var << s.uzengija << s.postavljenih << s.komada;
    }
}

} // namespace BiracOplateIPozicijeTests
