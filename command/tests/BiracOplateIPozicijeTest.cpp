/*
 * Exercises a panel that picks a formwork and one of its bar positions, checking its row model,
 * its child windows and what it writes to the drawing. A recording receiver collects the ids the
 * panel reports, so a test sees both what was sent and what was not. Tests that need windows
 * create the controls, bind them with DoDataExchange and only then call OnInitDialog; the others
 * fill the rows directly with _FillGrid. The small helpers open the document through a manager and
 * close it before returning, so the panel can read it next.
 */
#include "command/BiracOplateIPozicije.h"
#include "command/tests/PozicijeOplataFixture.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"

#include <gtest/gtest.h>

namespace BiracOplateIPozicijeTests
{

// Keeps one list per kind of message in order of arrival, so a comparison catches a missing,
// repeated or misplaced message. A created formwork is kept by its own id and a typical bar by its
// position; the other arguments are dropped.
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
        // The list starts with a stale null id, so the checks also prove that the call discards
        // whatever the caller's vector held.
        std::vector<CId> out{CId()};
        CBiracOplateIPozicije::_GetOplateKojeSadrzePogodnePozicije(out);
        return out;
    }
    // Takes the numbers in row order without sorting, so comparing them tests the panel's own
    // ordering.
    std::vector<int> Brojevi(const CBiracOplateIPozicije& b)
    {
        std::vector<int> out;
        for (const SPozicijaRed& r : b.Redovi())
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
        // The document takes the raw COplata and nothing here deletes it; from then on the
        // formwork is reached by the returned id.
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
            // The two C++ objects let go of their windows, which live on as children of the
            // dialog. That leaves the handles free before the panel's data exchange looks them up
            // by id.
            combo.UnsubclassWindow();
            dugme.UnsubclassWindow();
            // FALSE is the direction from the data to the controls.
            CDataExchange dx(&dialog, FALSE);
            b.DoDataExchange(&dx);
        }
        ~Dijalog() { dialog.DestroyWindow(); }
        // Asks through the dialog by id, because the member objects no longer hold the windows.
        bool Combo() { return ::IsWindowEnabled(dialog.GetDlgItem(22000)->m_hWnd); }
        bool Dugme() { return ::IsWindowEnabled(dialog.GetDlgItem(24022)->m_hWnd); }
        int Linija() { return (int)::SendMessageW(dialog.GetDlgItem(22000)->m_hWnd, CB_GETCURSEL, 0, 0); }
        CWnd dialog;
        CComboBox combo;
        CButton dugme;
    };
    Primalac m_primalac;
};

// A formwork without positions must be left out while A and B come back in that order.
// ImaLiPogodnihPozicija gives 1 although two formworks are suitable, so it is a yes or no answer
// and not a count. With A and B removed the empty formwork alone does not qualify, and the answer
// drops to 0.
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
    // The numbers run against the list order, so rows that ascend can only come from sorting by
    // number.
    for (size_t i = 0; i < ids.size(); ++i)
        MenjajObjekat<APozicijaSipke>(ids[i], [&](APozicijaSipke& p) { p.SetRedniBr(int(ids.size() - i)); });

    CBiracOplateIPozicije b(&m_primalac, 22000, 10001, 24022);
    b._FillGrid(m_oplataA, m_prom);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), Brojevi(b));
    EXPECT_EQ(m_oplataA, b.OplataId());
    EXPECT_EQ(m_prom, b.PozicijaId());
    EXPECT_FALSE(b.PozicijaKonstantna());
    // Grid rows count from 1, as row 0 is the header. After the renumbering row 4 holds number 4,
    // which went to list index 1, since 5 - 1 = 4.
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
    // Row 1 is the lowest number, which here belongs to the last position of the list.
    EXPECT_EQ(1, b.LastRow());
}

TEST_F(BiracOplateIPozicijeTest, ClickingTheSelectedRowAgainSendsNothing)
{
    CBiracOplateIPozicije b(&m_primalac, 22000, 10001, 0);
    b._FillGrid(m_oplataA, m_konst);
    ASSERT_EQ(1, b.LastRow());
    // Row 1 is already selected and row 0 is the header, so neither call may send a message. Only
    // the move to row 3 below does, and exactly once.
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
    // The empty formwork becomes current first, so that neither removal below takes away the
    // current one.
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

TEST_F(BiracOplateIPozicijeTest, AnUnsuitableCurrentFormworkGivesWayToTheFirstSuitableOne)
{
    PostaviTekucu(NovaOplata());
    {
        // The inner block makes the panel go before the last check of the drawing. The dialog is
        // declared after it and so is destroyed first.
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
        // A combo reports -1 when no line is selected; the choice of B must survive it.
        b.OnExtComboBoxSelChanged(22000, -1);
        EXPECT_EQ(m_oplataB, b.OplataId());
        EXPECT_EQ(m_pozicijaB, b.PozicijaId());
        EXPECT_EQ(m_oplataA, Tekuca());
    }
    EXPECT_EQ(m_oplataB, Tekuca());
}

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
    // Here nothing is picked from the combo, and even after the panel is gone A is still current.
    // In the test above the pick of B was written back.
    EXPECT_EQ(m_oplataA, Tekuca());
}

TEST_F(BiracOplateIPozicijeTest, ASecondTypicalBarReplacesTheFirstAndCancelDeletesIt)
{
    const CId nova = NovaOplata();
    std::vector<CId> napravljene;
    CBiracOplateIPozicije b(&m_primalac, 22000, 10001, 24022);
    // The panel calls this function to make the bar and takes the ids from the reference arguments
    // when it returns true. The captured locals are declared before the panel, so they outlive it.
    b.PostaviTipskuSipku(
        [&](CId& oplata, CId& pozicija, CTransform&, int)
        {
            oplata = nova;
            // The number uses the count before the push below, so the first bar gets 1 and the
            // second 2.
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
    // The second bar must be the only one left in the formwork, so the first was deleted and not
    // merely deselected.
    EXPECT_EQ(std::vector<CId>{napravljene[1]}, Pozicije(nova));
    EXPECT_EQ(napravljene[1], b.PozicijaId());
    EXPECT_EQ(nova, b.OplataId());

    b.BrisiPozicijeTipskaSipka();
    EXPECT_TRUE(Pozicije(nova).empty());
    CBaseManager mgr(&m_db);
    // A null result shows that the position itself was erased and not just dropped from the
    // formwork's list.
    EXPECT_EQ(nullptr, mgr.getobjR(napravljene[1]));
}

TEST_F(BiracOplateIPozicijeTest, AFailedTypicalBarChangesNothing)
{
    CBiracOplateIPozicije b(&m_primalac, 22000, 10001, 24022);
    b.PostaviTipskuSipku(
        [](CId& oplata, CId&, CTransform&, int)
        {
            // The function clears the formwork id before it fails, so the panel must not take over
            // arguments from a call that returned false.
            oplata = CId();
            return false;
        });
    b.OnInitDialog(CId(), true);
    b.OnButtonClicked(24022);
    EXPECT_EQ(m_oplataA, b.OplataId());
    EXPECT_TRUE(m_primalac.tipske.empty());
}

// The owning dialog: a window that hears the panel.
struct ProzorPrimalac : CWnd, Primalac
{
};

TEST_F(BiracOplateIPozicijeTest, TheGridShowsTheRowsAndColoursTheSelectedOne)
{
    ProzorPrimalac dlg;
    ASSERT_TRUE(dlg.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
    CComboBox combo;
    CButton mesto;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 200, 100), &dlg, 22000));
    // A plain button holds the id and rectangle meant for the grid.
    ASSERT_TRUE(mesto.Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 40, 300, 240), &dlg, 10001));
    combo.UnsubclassWindow();
    {
        // The panel goes at the end of this block, before the window that carries its controls is
        // destroyed.
        CBiracOplateIPozicije b(&dlg, 22000, 10001, 0);
        CDataExchange dx(&dlg, FALSE);
        b.DoDataExchange(&dx);
        b.OnInitDialog(m_krug, true);

        const CExtGridCtrl& g = b.Grid();
        ASSERT_TRUE(HWND(g));
        // Five positions and the header row.
        ASSERT_EQ(6, g.GetRowCount());
        for (int r = 1; r <= 5; ++r)
        {
            EXPECT_EQ(CString(std::to_wstring(r).c_str()), g.GetItemText(r, 0));
            // Columns 1 to 3 carry the row colour; column 0, with the number, is left out of the
            // check.
            for (int k = 1; k <= 3; ++k)
                EXPECT_EQ(r == 3 ? RGB(224, 224, 255) : RGB(255, 255, 255), g.GetItemBkColour(r, k))
                    << r << k;
        }
        EXPECT_EQ(3, b.LastRow());
        // Position 5 has neither pieces nor entities.
        EXPECT_EQ(5, g.GetItemImage(5, 0));
        EXPECT_EQ(std::vector<CId>{m_oplataA}, dlg.oplate);
    }
    dlg.DestroyWindow();
}

// With pieces the icon is 6 for a plain bar, 7 for a stirrup and 8 for a variable one, and
// variable wins when both flags are set. Placed bars without pieces add 3, so a stirrup placed
// twice with no pieces gives 7 + 3 = 10. Neither placed nor counted gives 5, whatever the kind.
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
        SPozicijaRed r;
        r.m_bVarijabilna = s.var;
        r.m_bUzengija = s.uzengija;
        r.m_nBrojPostavljenih = s.postavljenih;
        r.m_nBrojZaSpecifikaciju = s.komada;
        EXPECT_EQ(s.ikona, CBiracOplateIPozicije::Ikona(r))
            << s.var << s.uzengija << s.postavljenih << s.komada;
    }
}

} // namespace BiracOplateIPozicijeTests
