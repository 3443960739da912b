/*
 * Works the bar positions dialog, the dialogs it opens and the shape cell of its grid without a
 * user, and checks the controls, the dialog's members, the stored entities and the drawn pixels. A
 * test first makes its formworks and positions, then puts a Vozac in force and queues its steps,
 * and last opens the dialog through gfnPozS or DoModal; the steps run inside that call. During a
 * step, edits are read through the dialog's own m_manager; afterwards a new CBaseManager shows
 * what OK kept or Cancel dropped. The fixtures further down add standards with known grades, and
 * the last ones compare a text record of the whole state with a stored sample.
 */
#include "command/positions/DlgBazaPozicija.h"
#include "command/positions/DlgDodatakDuzinePoz.h"
#include "command/positions/DlgPreklapanjeUzengije.h"
#include "command/positions/GridCellOblikPoz.h"
#include "command/positions/PromPozDlgInterface.h"
#include "command/positions/PozInfo.h"
#include "command/positions/tests/BazaPozicijaFixture.h"
#include "coresvc/RegUtility.h"
#include "testkit/ScratchFolder.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ManagerZaPromenuVarijabilnostiPozicija.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Propis.h"
#include "entitystore/S4Entity.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/TestKlase.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "ui/CButton.h"
#include "ui/DialogTemplate.h"
#include "ui/Mouse.h"
#include "ui/CComboBox.h"
#include "ui/System.h"
#include "gfxcontext/CmndGfxContext.h"
#include "ui/TestDriver.h"
#include "gfx/CBitmap.h"
#include "gfx/CDC.h"
#include "gfx/Gdi.h"
#include "uicontrols/grid/GridCtrl.h"
#include "testkit/SnimakProzora.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <algorithm>
#include <functional>
#include <fstream>
#include <memory>
#include <numbers>
#include <set>
#include <sstream>

namespace DlgBazaPozicijaTests
{
// Records the message boxes; every dialog gets the steps of the test, in turn.
class Vozac : public ui::Driver
{
public:
    // The driver in force is fetched in the initializer list, before the body replaces it; fetched
    // later, m_pre would be this object itself and the destructor would leave a dead driver
    // behind. A Vozac is therefore a local of the test that outlives the DoModal or gfnPozS call.
    Vozac() : m_pre(ui::GetDriver()) { ui::SetDriver(this); }
    ~Vozac() override { ui::SetDriver(m_pre); }
    void OnDialog(CDialog& dialog) override
    {
        // Counted before the queue is looked at, so a dialog that opens without a step left for it
        // still shows in m_dijalozi. Tests use the count to prove that a dialog came back, or that
        // none was opened.
        ++m_dijalozi;
        if (m_koraci.empty()) return;
        // The step is copied and taken off the queue before it runs, because it may open another
        // dialog and so enter OnDialog again. In MnoziociSamoZajednickiIPostavljeni the first step
        // clicks 1104, the second step serves the dialog that opens, and then the first one goes
        // on. Erased after the call, the first step would be run again by the inner dialog.
        auto korak = m_koraci.front();
        m_koraci.erase(m_koraci.begin());
        korak(dialog);
    }
    // The product's own box: its text (in its message field) here, its caption with the answer.
    bool TakesDialog(const CDialog& dialog) const override
    {
        // A dialog that has a control of this id and is not the positions dialog itself is read as
        // a message box. Its text is put aside in m_tekst, and false is returned, so the method
        // just looks and takes nothing over.
        const int kPoruka = 15002;
        if (dialog.GetTemplateId() != CDlgBazaPozicija::IDD && dialog.GetDlgItem(kPoruka))
            dialog.GetDlgItem(kPoruka)->GetWindowText(m_tekst);
        return false;
    }
    int OnNumberedMessageBox(const wchar_t* caption) override
    {
        // This call brings the caption alone, so the text is the one TakesDialog saved last; it
        // has to be asked about the box before this method is called. The type is unknown on this
        // path and is recorded as 0.
        m_poruke.push_back({m_tekst.GetString(), caption, 0});
        return 0;
    }
    // The next queued item of a popup menu; none dismisses it.
    int OnPopupMenu(const ui::ShownMenu& meni) override
    {
        // The menu is recorded before an answer is chosen, so dismissed menus are in m_meniji too
        // and a test can ask afterwards what could have been chosen in them.
        m_meniji.push_back(meni);
        if (m_izboriMenija.empty()) return -1;
        const int izbor = m_izboriMenija.front();
        m_izboriMenija.erase(m_izboriMenija.begin());
        return izbor;
    }
    int OnMessageBox(const wchar_t* text, const wchar_t* caption, UINT type) override
    {
        // The test's translator has no dictionary and says so once.
        if (!caption) return 0;
        // Boxes that come this way bring their own text, so m_tekst plays no part and the type is
        // the real one.
        m_poruke.push_back({text, caption, type});
        return 0;
    }
    // One box that was shown. The tests compare the text and the caption; tip is 0 for the boxes
    // whose text came through TakesDialog.
    struct SPoruka
    {
        std::wstring tekst, naslov;
        UINT tip;
    };
    // Mutable because TakesDialog is const and still has to leave the text for
    // OnNumberedMessageBox.
    mutable CString m_tekst;
    // Steps in the order in which the dialogs open, nested ones included. They capture locals of
    // the test by reference, which holds because they run while the test is still inside the call
    // that opens the dialog.
    std::vector<std::function<void(CDialog&)>> m_koraci;
    std::vector<SPoruka> m_poruke;
    // Command numbers for the coming popup menus, used up from the front; with none left the
    // answer is -1.
    std::vector<int> m_izboriMenija;
    std::vector<ui::ShownMenu> m_meniji;
    int m_dijalozi = 0;

private:
    // The driver to put back. It is not owned here, just restored.
    ui::Driver* m_pre;
};

// Reads a control through its window wrapper. The id has to exist in the dialog, since the pointer
// is used without a check.
CString Tekst(CDialog& d, int id)
{
    CString t;
    d.GetDlgItem(id)->GetWindowText(t);
    return t;
}

CGridCtrl& Grid(CDialog& d)
{
    // The cast is unchecked: the dialog must be the positions dialog, where control 10001 is the
    // grid. The length and shaping dialogs have no use for this helper.
    return *static_cast<CGridCtrl*>(d.GetDlgItem(10001));
}

// The text as the control answers it (the mixed-font labels keep their own).
std::wstring Labela(CDialog& d, int id)
{
    // Room for 63 characters and the terminator; a longer label would come back cut and fail the
    // comparison. The array is zeroed, so a control that writes nothing gives an empty string.
    wchar_t buffer[64] = {};
    ::SendMessageW(d.GetDlgItem(id)->m_hWnd, WM_GETTEXT, 64, (LPARAM)buffer);
    return buffer;
}

bool Vidljiv(CDialog& d, int id)
{
    // IsWindowVisible takes the parent windows into account as well, so the answer is about a
    // control only while its dialog is shown, which it is during a step.
    return ::IsWindowVisible(d.GetDlgItem(id)->m_hWnd);
}

bool Omogucen(CDialog& d, int id)
{
    // Asks the control's own enabled flag, which is separate from being visible: some tests find a
    // control shown and disabled at once, such as the angle field of a spiral.
    return ::IsWindowEnabled(d.GetDlgItem(id)->m_hWnd);
}

// A click on the row's shape cell, with Ctrl held for adding it to the selection.
void KlikNaRed(CDialog& d, int red, bool ctrl = false)
{
    // The row is scrolled into view first, because the click goes to screen coordinates and a row
    // outside the visible part has no place to be clicked. Column 2 holds the shape, which takes
    // no text edit, so the click does nothing but select.
    CGridCtrl& g = Grid(d);
    g.EnsureVisible(red, 2);
    CRect r;
    // ASSERT leaves this helper alone, not the step that called it; the step goes on with the old
    // selection and its next checks fail too.
    ASSERT_TRUE(g.GetCellRect(red, 2, &r));
    CPoint p = r.CenterPoint();
    g.ClientToScreen(&p);
    // The Ctrl state is set for both values and cleared after the click, so that a held key cannot
    // leak into the next click and turn a plain selection into an added one. Ctrl on a row that is
    // already selected takes it out of the selection.
    ui::SetKeyDown(VK_CONTROL, ctrl);
    ui::test::ClickAt(p, d.m_hWnd);
    ui::SetKeyDown(VK_CONTROL, false);
    // Lets the messages left by the click be handled, so that the caller can read the selection
    // and the panel at once.
    ui::test::Pump();
}

// Common base of the dialog tests. The calls that make and change entities (Pozicija, Sipka,
// Oplata, Izmeni), those that feed and read the command line, and the starting formwork m_oplata
// come from BazaPozicijaFixture.
class DlgBazaPozicijaTest : public BazaPozicijaFixture
{
protected:
    // Makes a formwork the document's current one, so that the dialog opens on it. The document is
    // opened for writing and closed in the same manager before the command runs.
    void PostaviTekucuOplatu(const CId& oplata)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        d->SetTekucaOplata(oplata);
        mgr.closeobj(d);
    }
};

// With no position in the drawing the command shows its warning and opens no dialog. The resource
// module depth has to be back at 0 on this early way out as well as on the normal one.
TEST_F(DlgBazaPozicijaTest, BezPozicijaSamoUpozorenje)
{
    Vozac v;
    gfnPozS();
    ASSERT_EQ(1u, v.m_poruke.size());
    EXPECT_EQ(L"Ne postoji ni jedna pozicija sipke.", v.m_poruke[0].tekst);
    EXPECT_EQ(L"Upozorenje", v.m_poruke[0].naslov);
    EXPECT_EQ(0, v.m_dijalozi);
    EXPECT_EQ(0, ui::ResourceModuleDepth());
}

// The positions are made in the order 3, 1, 2, 4, so the rows 1 to 4 can come out right only if
// the list is put in order by number.
TEST_F(DlgBazaPozicijaTest, ListaPoBrojevimaSaZaglavljemISlikama)
{
    // 3 plain with a piece; 1 unused with no pieces; 2 a stirrup used by a bar of no pieces;
    // 4 variable and marked stirrup, used by a bar of no pieces.
    const CId p3 = Pozicija(3), p1 = Pozicija(1), p2 = Pozicija(2);
    const CId p4 = Pozicija(4, 100, L"", new CVarPozicijaSipke);
    Sipka(p3, 1);
    Sipka(p2, 0);
    Sipka(p4, 0);
    for (const CId& id : {p2, p4})
        Izmeni(id, [](APozicijaSipke& p) { p.SetUzengija(1); });
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            CGridCtrl& g = Grid(d);
            // One header row and four positions. ASSERT, because the cells read below would
            // otherwise lie outside the grid.
            ASSERT_EQ(5, g.GetRowCount());
            for (int r = 1; r <= 4; ++r)
                EXPECT_EQ(CString(std::to_wstring(r).c_str()), g.GetItemText(r, 0));
            EXPECT_EQ(2, g.GetItemImage(0, 0));
            EXPECT_EQ(L"D.o.", g.GetItemText(0, 1));
            EXPECT_EQ(L"Oblik", g.GetItemText(0, 2));
            EXPECT_EQ(L"Arm", g.GetItemText(0, 3));
            EXPECT_EQ(L"\u00D8", g.GetItemText(0, 4));
            EXPECT_GE(g.GetRowHeight(1), 26);
            // The image tells the kind and the use of a position. The unused plain one has 5 and
            // the one with a piece 6. The stirrup and the variable stirrup, whose bars have no
            // pieces, have 10 and 11, which IkoneRedova shows to be the grey forms of 7 and 8.
            EXPECT_EQ(5, g.GetItemImage(1, 0));
            EXPECT_EQ(10, g.GetItemImage(2, 0));
            EXPECT_EQ(6, g.GetItemImage(3, 0));
            EXPECT_EQ(11, g.GetItemImage(4, 0));
            EXPECT_TRUE(g.GetCell(1, 2)->IsKindOf(RUNTIME_CLASS(CGridCellOblikPoz)));
            d.EndDialog(IDCANCEL);
        });
    gfnPozS();
    EXPECT_EQ(1, v.m_dijalozi);
    EXPECT_EQ(0, ui::ResourceModuleDepth());
    (void)p1;
}

// Positions with the same number keep the order in which the formwork holds them. Made as a (2), b
// (1), c (2), they are listed as b, a, c; an ordering that is not stable could swap a and c.
TEST_F(DlgBazaPozicijaTest, JednakiBrojeviZadrzavajuRedOplate)
{
    const CId a = Pozicija(2), b = Pozicija(1), c = Pozicija(2);
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            auto& dlg = static_cast<CDlgBazaPozicija&>(d);
            ASSERT_EQ(3, dlg.m_PozicijeIdArr.GetSize());
            EXPECT_EQ(b, dlg.m_PozicijeIdArr[0]);
            EXPECT_EQ(a, dlg.m_PozicijeIdArr[1]);
            EXPECT_EQ(c, dlg.m_PozicijeIdArr[2]);
        });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
}

// The quantity shown is per formwork piece times the number of formworks. No bar is drawn here, so
// the 4 pieces are all added ones, and with a formwork quantity of 3 the total reads 4 x 3 = 12.
TEST_F(DlgBazaPozicijaTest, KolicinaSaKolicinomOplate)
{
    const CId p = Pozicija(1);
    Izmeni<COplata>(m_oplata, [](COplata& o) { o.SetKolicina(3); });
    Izmeni(p, [](APozicijaSipke& q) { q.SetDeltaKomada(4); });
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            EXPECT_EQ(L"4 x 3 = 12", Tekst(d, 1129));
            EXPECT_EQ(L"x 3", Tekst(d, 1266));
        });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
}

// The display kind follows the number of selected rows: a second row turns it from 0, the editable
// geometry, to 1 and hides the segment panel, and a plain click on one row brings 0 back.
TEST_F(DlgBazaPozicijaTest, DrugiRedPrebacujePrikazNaSipkeOplate)
{
    Pozicija(1), Pozicija(2);
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            auto& prikaz = *static_cast<CComboBox*>(d.GetDlgItem(1106));
            EXPECT_EQ(0, prikaz.GetCurSel());
            EXPECT_TRUE(Vidljiv(d, 1156));
            KlikNaRed(d, 2, true);
            // The grid counts selected cells, not rows. One row is 4 cells, so two rows give 8 and
            // a single one 4.
            EXPECT_EQ(8, Grid(d).GetSelectedCount());
            EXPECT_EQ(1, prikaz.GetCurSel());
            EXPECT_FALSE(Vidljiv(d, 1156));
            KlikNaRed(d, 1);
            EXPECT_EQ(0, prikaz.GetCurSel());
            // The geometry chosen over two rows keeps only the first one, shown for editing.
            KlikNaRed(d, 2, true);
            ASSERT_EQ(1, prikaz.GetCurSel());
            // Here the user asks for the geometry while two rows are selected. Editing needs a
            // single bar, so the selection has to shrink to the first row, and the preview has to
            // hold one position and allow editing.
            ui::test::SelectItem(d.GetDlgItem(1106)->m_hWnd, 0);
            auto& dlg = static_cast<CDlgBazaPozicija&>(d);
            EXPECT_EQ(4, Grid(d).GetSelectedCount());
            EXPECT_TRUE(Grid(d).IsCellSelected(1, 2));
            EXPECT_TRUE(Vidljiv(d, 1156));
            EXPECT_EQ(1, dlg.m_pregled.m_mapPozicija.GetCount());
            EXPECT_TRUE(dlg.m_pregled.m_bUredjivanje);
        });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
}

// Type 0 is a bar in the view's plane, whose fourth field is an angle of at most 360; type 1 is a
// bar in space, whose fourth field is Dz. Position 2 is made as the inclined one by the last
// argument.
TEST_F(DlgBazaPozicijaTest, RavanskaIKosaSipka)
{
    Pozicija(1), Pozicija(2, 100, L"", nullptr, true);
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            auto& dlg = static_cast<CDlgBazaPozicija&>(d);
            EXPECT_EQ(0, dlg.m_nTipGeometrije);
            EXPECT_EQ(360.0, dlg.m_editSegment[3].GetMaxRange());
            EXPECT_EQ(L"#ga#g =", Labela(d, 1155));
            KlikNaRed(d, 2);
            EXPECT_EQ(1, dlg.m_nTipGeometrije);
            EXPECT_EQ(L"Dz =", Labela(d, 1155));
        });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
}

// Each button of the kit shows its own icon; the variable position's button none.
TEST_F(DlgBazaPozicijaTest, EachButtonShowsItsIcon)
{
    struct Ikona : CButtonST
    {
        // The icon member is not public. Naming it through the derived struct gives a pointer to a
        // member of CButtonST, which may then be applied to any CButtonST object, with no cast of
        // the button itself.
        static HICON Od(const CButtonST& b) { return b.*&Ikona::m_hIconIn; }
    };
    Pozicija(1);
    // The handles are copied when this table is built, before the dialog is opened, so the icons
    // have to be loaded by then. Button 1163 is the one entry that expects no icon, since position
    // 1 is a constant one.
    const struct
    {
        int id;
        HICON ikona;
    } dugmad[] = {
        {IDOK, CButtonST::hIconOk},
        {IDCANCEL, CButtonST::hIconCancel},
        {10005, CButtonST::hIconGore},
        {10006, CButtonST::hIconDole},
        {10004, CButtonST::hIconBrisi},
        {10003, CButtonST::hIconDodaj},
        {1103, CButtonST::hIconSort},
        {1102, CButtonST::hIconPromeni},
        {1163, nullptr},
        {1164, CButtonST::hIconSeizmickaUzengija},
        {1199, CButtonST::hIconPosebnoOblikovanje},
        {1162, CButtonST::hIconPromenaUgla},
        {1288, CButtonST::hIconPotraga},
        {1165, CButtonST::hIconNazad},
        {1166, CButtonST::hIconNapred},
        {1167, CButtonST::hIconHome},
        {1104, CButtonST::hIconDeltaL1},
    };
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            for (const auto& b : dugmad)
            {
                // The cast is checked at run time: a control that was not set up as the kit's
                // button would otherwise be read through the wrong type.
                auto* dugme = dynamic_cast<CButtonST*>(d.GetDlgItem(b.id));
                ASSERT_TRUE(dugme) << b.id;
                EXPECT_EQ(b.ikona, Ikona::Od(*dugme)) << b.id;
                // The kit's icons are loaded: a missing one would match a button without.
                EXPECT_EQ(b.id != 1163, b.ikona != nullptr) << b.id;
            }
        });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
}

// The strip of row icons: every image draws something; 5 to 8 each a shape of its own, the
// others the straight bar; 9 to 11 are 6 to 8 in grey, 2 the straight bar in blue.
TEST_F(DlgBazaPozicijaTest, IkoneRedova)
{
    // Magenta is the strip's background; any other colour counts as ink. The strip is 23 images of
    // 16 by 16 pixels side by side, so image i starts at x = 16 * i.
    const COLORREF magenta = RGB(255, 0, 255);
    CBitmap traka;
    ASSERT_TRUE(traka.LoadBitmap(CDlgBazaPozicija::kBitmapaIkona));
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ staro = SelectObject(dc, (HBITMAP)traka);
    // Two views of an image: the mask as 256 characters, row after row, for comparing shapes
    // whatever their colour, and the set of ink colours for comparing colours whatever the shape.
    std::vector<std::string> maske(23);
    std::vector<std::set<COLORREF>> boje(23);
    for (int i = 0; i < 23; ++i)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
            {
                // The character for pixel (x, y) lands at index y * 16 + x, because y is the outer
                // loop and x the inner one. The straight bar below is built with the same index.
                const COLORREF c = GetPixel(dc, i * 16 + x, y);
                maske[i] += c == magenta ? '.' : '#';
                if (c != magenta) boje[i].insert(c);
            }
    // The old bitmap is selected back before the DC goes, so that the strip is free when its
    // CBitmap deletes it.
    SelectObject(dc, staro);
    DeleteDC(dc);
    const std::set<COLORREF> crna = {RGB(0, 0, 0)}, siva = {RGB(160, 160, 160)};
    // The expected straight bar: one row of ink, y = 8, from x = 2 to x = 13, on an empty
    // background.
    std::string ravna(16 * 16, '.');
    for (int x = 2; x < 14; ++x)
        ravna[8 * 16 + x] = '#';
    for (int i = 0; i < 23; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_NE(std::string::npos, maske[i].find('#'));
        // Images 5 to 11 must differ from the straight bar, and the other ones must equal it pixel
        // for pixel, so the images not listed in the heading are held to a known drawing too.
        if (i >= 5 && i <= 11)
            EXPECT_NE(ravna, maske[i]);
        else
            EXPECT_EQ(ravna, maske[i]);
        if (i == 2)
            EXPECT_EQ(std::set<COLORREF>{RGB(0, 80, 200)}, boje[i]);
        else if (i == 5)
            EXPECT_EQ(std::set<COLORREF>{RGB(200, 0, 0)}, boje[i]);
        else
            EXPECT_EQ(i >= 9 && i <= 11 ? siva : crna, boje[i]);
    }
    // The grey images repeat the shapes of 6 to 8 three places further on: 6 and 9, 7 and 10, 8
    // and 11. Only the colour sets above tell them apart.
    for (int i = 6; i <= 8; ++i)
        EXPECT_EQ(maske[i], maske[i + 3]) << i;
    // Compares each pair among 5 to 8 once, with j starting behind i.
    for (int i = 5; i <= 8; ++i)
        for (int j = i + 1; j <= 8; ++j)
            EXPECT_NE(maske[i], maske[j]) << i << " " << j;
}

// One row is selected, and still the panel is hidden: it is the kind of position that hides it
// here, not the number of rows.
TEST_F(DlgBazaPozicijaTest, PromenljivaSakrivaPanelSegmenta)
{
    Pozicija(1, 100, L"", new CVarPozicijaSipke);
    Vozac v;
    v.m_koraci.push_back([&](CDialog& d) { EXPECT_FALSE(Vidljiv(d, 1156)); });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
}

// The next-view button steps through the turns of the position's drawn bars (their moves left
// out), the creating one first; a bar turned anew opens on its view. The schedule view steps
// nothing.
TEST_F(DlgBazaPozicijaTest, SledeciPogledKrozOkreteSipki)
{
    // The first bar is drawn as it was made, the second one turned by a quarter and moved. That
    // gives the position two views, 0 and 1.
    const CId p = Pozicija(1);
    Sipka(p, 1);
    const CId okrenuta = Sipka(p, 1);
    {
        CBaseManager mgr;
        auto* b = static_cast<CSipka*>(mgr.getentW(okrenuta));
        CTransform T;
        T.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), std::numbers::pi / 2);
        // A move on top of the turn. The node checks below expect (0, 100, 0), the turned node
        // near the origin, so the move may leave no trace in the view.
        CTransform pomak;
        pomak.Transliraj(CVektor(500, 300, 0));
        T.DodajTransform(pomak);
        b->SetTransform(T);
        mgr.closeent(b);
    }
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            auto& dlg = static_cast<CDlgBazaPozicija&>(d);
            // The second node of the L bar (100, 0) as the view shows it.
            const auto cvor = [&] { return dlg.m_pregled.GeometrijaUPogledu().GetPoliLinija3d().GetCvor(1); };
            // The command is sent to the dialog directly and not clicked with the mouse, so it
            // arrives even while the button is hidden. The last check of this test needs that: the
            // handler itself has to refuse the step.
            const auto klik = [&] {
                ::SendMessageW(d.m_hWnd, WM_COMMAND, MAKEWPARAM(1162, BN_CLICKED),
                               (LPARAM)d.GetDlgItem(1162)->m_hWnd);
            };
            ASSERT_TRUE(Vidljiv(d, 1162));
            // The dialog opens on view 1 because a drawn bar is turned. Two clicks then lead to 0
            // and back to 1, so with two views the button goes round.
            EXPECT_EQ(1, dlg.m_pregled.m_nTekuciPogled);
            EXPECT_NEAR(0, CVektor(cvor(), CTacka(0, 100, 0)).Duzina(), 1e-9);
            // Each view is zoomed to the bar as it shows it.
            struct Gc : CEditWithCmndGCBazaPoz
            {
                // GetGC is reached through a derived struct for the same reason as the icon above:
                // the pointer to the member belongs to the base class and may be called on the
                // preview the dialog already has.
                static CCmndGfxContext* Od(CEditWithCmndGCBazaPoz& p)
                {
                    CCmndGfxContext* (CEditWithCmndGC::*f)() = &Gc::GetGC;
                    return (p.*f)();
                }
            };
            const auto uSredini = [&]
            {
                // The messages are pumped first, because the new zoom has to be in force before
                // the world window is read.
                ui::test::Pump();
                // Compares the middle of the visible window with the middle of the bar's extents,
                // both in the coordinates of the current view. A zoom still made for the previous
                // view would miss by the difference of the two.
                const CGabarit2d& w = Gc::Od(dlg.m_pregled)->GetWorldWindow();
                const CTacka c = dlg.m_pregled.GeometrijaUPogledu().GetCentarGabarita();
                EXPECT_NEAR(c.GetX(), (w.GetMinTeme().GetX() + w.GetMaxTeme().GetX()) / 2, 1e-6);
                EXPECT_NEAR(c.GetY(), (w.GetMinTeme().GetY() + w.GetMaxTeme().GetY()) / 2, 1e-6);
            };
            uSredini();
            klik();
            EXPECT_EQ(0, dlg.m_pregled.m_nTekuciPogled);
            EXPECT_NEAR(0, CVektor(cvor(), CTacka(100, 0, 0)).Duzina(), 1e-9);
            uSredini();
            klik();
            EXPECT_EQ(1, dlg.m_pregled.m_nTekuciPogled);
            EXPECT_NEAR(0, CVektor(cvor(), CTacka(0, 100, 0)).Duzina(), 1e-9);
            uSredini();
            // Item 3 is the schedule display, which has its own buttons for stepping. The view
            // number is noted and the command sent all the same; the number must stay.
            ui::test::SelectItem(d.GetDlgItem(1106)->m_hWnd, 3);
            EXPECT_FALSE(Vidljiv(d, 1162));
            const int pre = dlg.m_pregled.m_nTekuciPogled;
            klik();
            EXPECT_EQ(pre, dlg.m_pregled.m_nTekuciPogled);
        });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
}

// The orbit turns the preview about the middle of the bar as the current view shows it: the
// front view chosen from the orbit's menu keeps that middle in its place, after the next view
// as on opening (where the panel's second update, for the same position, once took the middle
// of the untransformed bar).
TEST_F(DlgBazaPozicijaTest, OrbitCentreFollowsTheNextView)
{
    const CId p = Pozicija(1);
    Sipka(p, 1);
    const CId okrenuta = Sipka(p, 1);
    {
        // Turned about the origin without a move, so the second view differs from the first one by
        // the turn alone.
        CBaseManager mgr;
        auto* b = static_cast<CSipka*>(mgr.getentW(okrenuta));
        CTransform T;
        T.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), std::numbers::pi / 2);
        b->SetTransform(T);
        mgr.closeent(b);
    }
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            auto& dlg = static_cast<CDlgBazaPozicija&>(d);
            std::vector<CTacka> centri;
            // Round 0 checks the dialog as it opened, rounds 1 and 2 the state after a click on
            // the next-view button. With two views, round 2 is back at the view of round 0.
            for (int korak = 0; korak < 3; ++korak)
            {
                SCOPED_TRACE(korak);
                if (korak > 0)
                    ::SendMessageW(d.m_hWnd, WM_COMMAND, MAKEWPARAM(1162, BN_CLICKED),
                                   (LPARAM)d.GetDlgItem(1162)->m_hWnd);
                // The middle is read before the orbit command, since it is the point the turn has
                // to leave in place.
                const CTacka centar = dlg.m_pregled.GeometrijaUPogledu().GetCentarGabarita();
                centri.push_back(centar);
                ::SendMessageW(dlg.m_pregled.m_hWnd, WM_COMMAND, MAKEWPARAM(15003, 0), 0);
                CTacka t = centar;
                // If the orbit turned about another point, this one would be carried away from its
                // place; the distance between before and after would then not be 0.
                t.Transformisi(dlg.m_pregled.DajTr());
                EXPECT_NEAR(0, CVektor(t, centar).Duzina(), 1e-6)
                    << centar.GetX() << ", " << centar.GetY() << ", " << centar.GetZ() << " moved to "
                    << t.GetX() << ", " << t.GetY() << ", " << t.GetZ();
                // A turn about the x axis through the middle, not the identity.
                EXPECT_NEAR(0, std::fabs(dlg.m_pregled.DajTr().GetKoef(1, 2)) - 1, 1e-9);
            }
            // The two views' middles differ across the x axis, so the turn tells them apart.
            EXPECT_GT(std::fabs(centri[0].GetY() - centri[1].GetY()), 1.0);
            // The third middle equals the first, which shows that the views went round and that
            // each one gives the same middle again.
            EXPECT_NEAR(0, CVektor(centri[0], centri[2]).Duzina(), 1e-9);
        });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
}

// Each display kind chosen starts from the untransformed view: a front view taken from the
// orbit's menu before it is dropped.
TEST_F(DlgBazaPozicijaTest, EachDisplayKindDropsTheOrbit)
{
    const CId p = Pozicija(1);
    Sipka(p, 1);
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            auto& dlg = static_cast<CDlgBazaPozicija&>(d);
            // Compares the 16 coefficients with the identity: 1 on the diagonal and 0 beside it,
            // to within 1e-12.
            auto jedinicna = [](const CTransform& t)
            {
                for (int i = 0; i < 4; ++i)
                    for (int j = 0; j < 4; ++j)
                        if (std::fabs(t.GetKoef(i, j) - (i == j ? 1 : 0)) > 1e-12) return false;
                return true;
            };
            // The settings for the report first, so that every kind is a change.
            for (const int prikaz : {3, 0, 1, 2, 0})
            {
                SCOPED_TRACE(prikaz);
                ::SendMessageW(dlg.m_pregled.m_hWnd, WM_COMMAND, MAKEWPARAM(15003, 0), 0);
                // The precondition of each round: the front view really has turned the preview.
                // Without it the check after the choice could pass with nothing to drop.
                ASSERT_FALSE(jedinicna(dlg.m_pregled.DajTr()));
                ui::test::SelectItem(d.GetDlgItem(1106)->m_hWnd, prikaz);
                ui::test::Pump();
                // Shows that the choice took effect, so the transform below belongs to the display
                // kind of this round.
                ASSERT_EQ(prikaz, dlg.m_cmbPrikaz.GetCurSel());
                EXPECT_TRUE(jedinicna(dlg.m_pregled.DajTr()));
            }
            ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
        });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
    EXPECT_EQ(1, v.m_dijalozi);
}

// The list marks each position by the cutting plan's transport limit: over it the over mark,
// within it none, and the given mark where a stock length of the grade and diameter sets the
// limit.
TEST_F(DlgBazaPozicijaTest, TheListMarksThePositionsOverTheTransportLimit)
{
    // The two differ in length alone. Their lengths for the schedule are read from the model below
    // instead of being written here, so the limits follow whatever the model computes.
    const CId kratka = Pozicija(1, 100), duga = Pozicija(2, 400);
    double Lk = 0, Ld = 0;
    CString celik, oblArm;
    {
        CBaseManager mgr;
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjR(kratka));
        Lk = p->DuzinaGeometrijeZaSpecifikaciju(1).Konstanta();
        celik = p->GetStrCelik();
        oblArm = p->GetStrOblArm();
        mgr.closeobj(p);
        p = static_cast<APozicijaSipke*>(mgr.getobjR(duga));
        Ld = p->DuzinaGeometrijeZaSpecifikaciju(1).Konstanta();
        mgr.closeobj(p);
    }
    // Leaves clear room between the two lengths. With lengths of 100 and 300, for example, the
    // middle limit is 200, the high one 600 and the low one 50.
    ASSERT_GT(Ld, 2 * Lk);
    typedef CGridCellOblikPoz C;
    // Just the two length marks are compared; other marks of the positions may be set and are
    // masked out.
    const int duzine = C::kOznPrekoracenaDuzina | C::kOznZadataDuzina;
    // In the last case the general limit is below both lengths, but a stock length set for the
    // grade and diameter takes its place. The short bar fits into it and gets the given mark, and
    // the long one is over it. A nabavna of 0 means that no stock length is set.
    const struct
    {
        const char* opis;
        double granica, nabavna;
        int kratka, duga;
    } slucajevi[] = {
        {"limit between them", (Lk + Ld) / 2, 0, 0, C::kOznPrekoracenaDuzina},
        {"limit above both", 2 * Ld, 0, 0, 0},
        {"limit below both", Lk / 2, 0, C::kOznPrekoracenaDuzina, C::kOznPrekoracenaDuzina},
        {"stock length between them", Lk / 2, (Lk + Ld) / 2, C::kOznZadataDuzina, C::kOznPrekoracenaDuzina},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        {
            // The inner block ends the manager, and with it the change to the document, before the
            // dialog opens and reads the plan.
            CPodaciSipkiPlanaSecenja plan;
            plan.m_dGranicaZaPrevoz = s.granica;
            if (s.nabavna)
            {
                ASSERT_TRUE(plan.PostaviDuzinu(celik, oblArm, s.nabavna));
            }
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            d->PostaviPodatkePlanaSecenja(plan);
            mgr.closeobj(d);
        }
        Vozac v;
        v.m_koraci.push_back(
            [&](CDialog& d)
            {
                auto& dlg = static_cast<CDlgBazaPozicija&>(d);
                // Both start at -1, which has every bit set, so a lookup that failed could not
                // pass for a position without marks.
                int k = -1, g = -1;
                ASSERT_TRUE(dlg.m_mapOznake.Lookup(kratka.AsInt64(), k));
                ASSERT_TRUE(dlg.m_mapOznake.Lookup(duga.AsInt64(), g));
                EXPECT_EQ(s.kratka, k & duzine);
                EXPECT_EQ(s.duga, g & duzine);
                ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
            });
        CDlgBazaPozicija dlg;
        dlg.DoModal();
        EXPECT_EQ(1, v.m_dijalozi);
    }
}

// The search starts behind the given number and goes round from 9999 to 1. The flags are indexed
// by the number itself, so index 0 stands for no number and 0 can serve as the answer for none.
TEST_F(DlgBazaPozicijaTest, SledeciSlobodanBroj)
{
    std::vector<unsigned char> zauzeti(10000, 0);
    int broj = -1;
    EXPECT_EQ(1, CDlgBazaPozicija::SledeciSlobodanBroj(9999, zauzeti.data(), broj));
    EXPECT_EQ(1, broj);
    // With 6 taken, the search from 5 passes over it and answers 7.
    zauzeti[6] = 1;
    EXPECT_EQ(1, CDlgBazaPozicija::SledeciSlobodanBroj(5, zauzeti.data(), broj));
    EXPECT_EQ(7, broj);
    // Filled from index 1 on, so 0 alone is left unmarked. The result must still be a failure with
    // broj at 0, which shows that index 0 is not offered as a free number.
    std::fill(zauzeti.begin() + 1, zauzeti.end(), 1);
    EXPECT_EQ(0, CDlgBazaPozicija::SledeciSlobodanBroj(3, zauzeti.data(), broj));
    EXPECT_EQ(0, broj);
}

// Ds taken from the drawing: the dialog ends with 2, the command asks two points on the
// command line and the dialog comes back with the length; Cancel then discards the change.
TEST_F(DlgBazaPozicijaTest, DuzinaSaCrtezaPaCancelVracaCrtez)
{
    Pozicija(1);
    // The drawing as text before the command. Comparing it at the end catches a change to any
    // entity, not just to the bar that was edited.
    const std::string pre = Dxf();
    Vozac v;
    // The first step just clicks the button that takes Ds. That closes the dialog, and the second
    // step receives the one opened after the points were given.
    v.m_koraci.push_back([&](CDialog& d) { ui::test::Click(d.GetDlgItem(1050)->m_hWnd); });
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            auto& dlg = static_cast<CDlgBazaPozicija&>(d);
            EXPECT_DOUBLE_EQ(5.0, dlg.m_editSegment[0].GetValue());
            ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
        });
    // Queued before the command starts, because it reads them between the two dialogs. The points
    // are 3 and 4 apart along the axes, hence a length of 5.
    Answer({L"pt 0,0", L"pt 3,4"});
    gfnPozS();
    EXPECT_EQ(2, v.m_dijalozi);
    const std::wstring izlaz = Output();
    EXPECT_NE(std::wstring::npos, izlaz.find(L"Prva tacka"));
    EXPECT_NE(std::wstring::npos, izlaz.find(L"Druga tacka"));
    EXPECT_EQ(pre, Dxf());
}

// Esc, or a second point on the first (asked again until the input runs out), reopens the
// dialog with Ds unchanged.
TEST_F(DlgBazaPozicijaTest, OtkazanIzborVracaDijalogBezPromene)
{
    for (auto odgovori :
         {std::vector<const wchar_t*>{L"esc"}, std::vector<const wchar_t*>{L"pt 1,1", L"pt 1,1"}})
    {
        // Each round gets a fresh drawing by ending the fixture and starting it again by hand. The
        // calls stay in pairs: the first TearDown answers the framework's SetUp, and the last
        // SetUp is answered by the framework's TearDown.
        DlgBazaPozicijaTest::TearDown();
        DlgBazaPozicijaTest::SetUp();
        Pozicija(1);
        Vozac v;
        v.m_koraci.push_back([&](CDialog& d) { ui::test::Click(d.GetDlgItem(1050)->m_hWnd); });
        v.m_koraci.push_back(
            [&](CDialog& d)
            {
                EXPECT_DOUBLE_EQ(100.0, static_cast<CDlgBazaPozicija&>(d).m_editSegment[0].GetValue());
                // The exit value that sent the user to the drawing is back at 0 when the dialog
                // returns, so it is not taken for a new request.
                EXPECT_EQ(0, static_cast<CDlgBazaPozicija&>(d).m_nIzlaz);
            });
        for (const wchar_t* odgovor : odgovori)
            host::Input().Push(odgovor);
        gfnPozS();
        EXPECT_EQ(2, v.m_dijalozi) << odgovori[0];
    }
}

// OK keeps the edited mark and makes the one selected row the current position.
TEST_F(DlgBazaPozicijaTest, OKCuvaTekucuPozicijuIOplatu)
{
    Pozicija(1);
    const CId p2 = Pozicija(2);
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            // Row 2 has to be selected before the edit, since OK makes the selected row's position
            // the current one.
            KlikNaRed(d, 2);
            EXPECT_TRUE(ui::test::EditCell(Grid(d).m_hWnd, 2, 1, L"PREDUGAOZNAKA"));
            // The mark holds 8 characters, so PREDUGAOZNAKA is cut to PREDUGAO in the cell as soon
            // as it is entered, and the same text is what is stored.
            EXPECT_EQ(L"PREDUGAO", Grid(d).GetItemText(2, 1));
            ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
        });
    gfnPozS();
    // A new manager, opened after the command has ended, so it reads what OK has written and not
    // the dialog's own state.
    CBaseManager mgr;
    CDokument* d = CDokument::getR(mgr);
    EXPECT_EQ(p2, d->GetTekucaPozicija());
    EXPECT_EQ(m_oplata, d->GetTekucaOplata());
    mgr.closeobj(d);
    auto* p = static_cast<APozicijaSipke*>(mgr.getobjR(p2));
    EXPECT_EQ(L"PREDUGAO", p->DajStrDodatnuOznaku());
    mgr.closeobj(p);
}

// A current position of another formwork: row 1 is selected.
TEST_F(DlgBazaPozicijaTest, PozicijaVanOplateBiraPrviRed)
{
    // Made in the order 2, 1, so that the first row is number 1, not the position made first. The
    // foreign one also has number 1, and a match by number instead of by id would go unnoticed
    // without the check on the selection.
    Pozicija(2), Pozicija(1);
    const CId tudja = Pozicija(1, 100, L"", nullptr, false, Oplata());
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        d->SetTekucaPozicija(tudja);
        mgr.closeobj(d);
    }
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            EXPECT_TRUE(Grid(d).IsCellSelected(1, 2));
            // 4 selected cells are one row, so the division gives the number of rows.
            EXPECT_EQ(1, Grid(d).GetSelectedCount() / 4);
            EXPECT_EQ(L"1", Grid(d).GetItemText(1, 0));
        });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
}

// The line of marks under the preview: the pieces in their order, (>L) without (»«), a final dot.
TEST_F(DlgBazaPozicijaTest, RedOznaka)
{
    const CId p = Pozicija(1);
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            auto& dlg = static_cast<CDlgBazaPozicija&>(d);
            struct SSlucaj
            {
                int oznake;
                const wchar_t* tekst;
            };
            // The marks are given as bare bits. They are printed in rising order: 1 gives 3D, 2
            // special shaping, 16 the shaping error, 32 the schedule place, 64 polar, 128 the bend
            // mark and 256 the length correction. Both 4 and 8 together print just the text of 4,
            // and 0 prints nothing, not even the dots.
            const SSlucaj slucajevi[] = {
                {0, L""},
                {4 | 8, L"\u00B7 (>L)prekoracenje transportne duzine \u00B7"},
                {8, L"\u00B7 (\u00BB\u00AB)zadata transportna duzina \u00B7"},
                {1 | 2 | 16 | 32 | 64 | 128 | 256,
                 L"\u00B7 3D geometrija \u00B7 (~R)posebno oblikovanje \u00B7 (!R)greska u oblikovanju "
                 L"\u00B7 (+T)zadat polozaj u izvestaju \u00B7 (\u03B1)polarno obelezavanje "
                 L"\u00B7 (\u03D5)obelezavanje povijanja \u00B7 (\u0394L)popravka duzine \u00B7"},
            };
            for (const SSlucaj& slucaj : slucajevi)
            {
                // The bits are put straight into the dialog's map, in place of the ones computed
                // for the position, and the line is then built from the map. That way combinations
                // can be tried which a single position would hardly have.
                dlg.m_mapOznake.SetAt(p.AsInt64(), slucaj.oznake);
                dlg.PrikaziOznake();
                EXPECT_EQ(CString(slucaj.tekst), Tekst(d, 1286)) << slucaj.oznake;
            }
        });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
}

// Two rows of different grades have no common grade, so neither the grade nor the shape class
// shows a choice, and special shaping is disabled.
TEST_F(DlgBazaPozicijaTest, RazliciteVrsteCelika)
{
    CString prvi, drugi;
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        // Needs at least two grades in the document's standard. A failed ASSERT ends the test
        // before the names are read from beyond the array.
        ASSERT_GE(d->GetPropis().m_celikItemArr.GetSize(), 2);
        prvi = d->GetPropis().m_celikItemArr[0].GetNaziv();
        drugi = d->GetPropis().m_celikItemArr[1].GetNaziv();
        mgr.closeobj(d);
    }
    Pozicija(1, 100, prvi), Pozicija(2, 100, drugi);
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            EXPECT_EQ(0, static_cast<CComboBox*>(d.GetDlgItem(1010))->GetCurSel());
            KlikNaRed(d, 2, true);
            EXPECT_EQ(-1, static_cast<CComboBox*>(d.GetDlgItem(1010))->GetCurSel());
            EXPECT_EQ(-1, static_cast<CComboBox*>(d.GetDlgItem(1011))->GetCurSel());
            EXPECT_FALSE(Omogucen(d, 1199));
        });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
}

// The same count, 2, once as a drawn piece and an added one, once as two added ones.
TEST_F(DlgBazaPozicijaTest, IstiBrojRazlicitoDodato)
{
    // Position 1 has one drawn piece and one added, position 2 none drawn and two added. Both
    // totals are 2.
    const CId a = Pozicija(1), b = Pozicija(2);
    Sipka(a, 1);
    Izmeni(a, [](APozicijaSipke& p) { p.SetDeltaKomada(1); });
    Izmeni(b, [](APozicijaSipke& p) { p.SetDeltaKomada(2); });
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            EXPECT_EQ(L"1", Tekst(d, 1019));
            KlikNaRed(d, 2, true);
            // A field stays empty when the selected rows differ in it: the drawn pieces are 1 and
            // 0, the added ones 1 and 2. The total, 2 for both, is shown, because it is compared
            // as a value and not by how it came about.
            EXPECT_EQ(L"", Tekst(d, 1019));
            EXPECT_EQ(L"", Tekst(d, 1127));
            EXPECT_EQ(L"2", Tekst(d, 1129));
        });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
}

// The panel changes its fields with the shape of the bar: a circle has two of them, a spiral five,
// and a bar of segments shown afterwards gets its own set back.
TEST_F(DlgBazaPozicijaTest, RedoviKrugaISpirale)
{
    auto* krug = new CPozicijaSipke;
    auto* spirala = new CPozicijaSipke;
    const CId k = Pozicija(1, 100, L"", krug), sp = Pozicija(2, 100, L"", spirala);
    Pozicija(3);
    CGeometrijaSipke g;
    // The second point lies on the circle, 10 from the centre, and the third value is the overlap.
    // The first field then reads 20, the diameter.
    ASSERT_EQ(1, g.SetKrug(CTacka(0, 0, 0), CTacka(10, 0, 0), 5, CVektor::zVektor));
    Izmeni(k, [&](APozicijaSipke& p) { p.SetGeometrijuSipke(g); });
    // The same local is filled again, now as a spiral about an axis 50 long. The circle has
    // already been stored in its position, so it is not touched.
    ASSERT_EQ(1, g.SetSpirala(CTacka(0, 0, 0), CTacka(50, 0, 0), 5, 10, CVektor::zVektor));
    Izmeni(sp, [&](APozicijaSipke& p) { p.SetGeometrijuSipke(g); });
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            EXPECT_EQ(L"R krug =", Labela(d, 1152));
            EXPECT_EQ(L"Preklop =", Labela(d, 1153));
            EXPECT_TRUE(Vidljiv(d, 1156) && Vidljiv(d, 1074));
            EXPECT_FALSE(Vidljiv(d, 1149) || Vidljiv(d, 1150) || Vidljiv(d, 1076));
            EXPECT_DOUBLE_EQ(20.0, static_cast<CDlgBazaPozicija&>(d).m_editSegment[0].GetValue());
            KlikNaRed(d, 2);
            // The five fields and the first three buttons for taking a value from the drawing are
            // shown for a spiral; the two further buttons are hidden.
            for (int id : {1156, 1074, 1149, 1150, 1076, 1050, 1051, 1052})
                EXPECT_TRUE(Vidljiv(d, id)) << id;
            EXPECT_FALSE(Vidljiv(d, 1053) || Vidljiv(d, 1054));
            EXPECT_EQ(L"#gS#g Preklop =", Labela(d, 1119));
            // The fourth value of a spiral follows from the others and is just shown. It has to be
            // enabled again for the bar below, or it would stay locked after a spiral was looked
            // at.
            EXPECT_FALSE(Omogucen(d, 1150));
            // The angle of a bar shown after the spiral can be edited again.
            KlikNaRed(d, 3);
            EXPECT_TRUE(Omogucen(d, 1150));
        });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
}

// The list buttons follow the selection: up not on the first row, down not on the last, neither
// for several rows; a variable position has no count, and without its own laws no copy.
TEST_F(DlgBazaPozicijaTest, TheListButtonsFollowTheSelection)
{
    Pozicija(1), Pozicija(2), Pozicija(3);
    auto* saZakonima = new CVarPozicijaSipke;
    // Set on the object before it is handed to the fixture, so the position is stored with its own
    // laws. Position 5 is the same kind without them.
    saZakonima->m_bZakoniNaPoziciji = 1;
    Pozicija(4, 100, L"", saZakonima);
    Pozicija(5, 100, L"", new CVarPozicijaSipke);
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            // The cases run in this order and build on one another: with dodaj the row joins the
            // selection of the case before. So {1, true} means rows 3 and 1 together, and {3,
            // true} at the end means rows 5 and 3.
            const struct
            {
                int red;
                bool dodaj;
                bool gore, dole, kolicina, kopija;
            } slucajevi[] = {
                {1, false, false, true, true, true},   {2, false, true, true, true, true},
                {3, false, true, true, true, true},    {1, true, false, false, true, true},
                {4, false, true, true, false, true},   {5, false, true, false, false, false},
                {3, true, false, false, false, false},
            };
            for (const auto& c : slucajevi)
            {
                SCOPED_TRACE(testing::Message() << c.red << (c.dodaj ? " added" : ""));
                KlikNaRed(d, c.red, c.dodaj);
                EXPECT_EQ(c.gore, Omogucen(d, 10005));
                EXPECT_EQ(c.dole, Omogucen(d, 10006));
                EXPECT_EQ(c.kolicina, Omogucen(d, 1127));
                EXPECT_EQ(c.kopija, Omogucen(d, 10003));
                // These controls stay enabled for every selection in the table, whatever the kinds
                // of the positions, so they are checked in one loop.
                for (int id : {10004, 1102, 1103, 1104, 1009, 1010, 1003, 1004, 1106})
                    EXPECT_TRUE(Omogucen(d, id)) << id;
            }
        });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
}

// Switching to a formwork without positions clears what the panel showed of the last one: the
// quantities read 0 and the note is empty.
TEST_F(DlgBazaPozicijaTest, AFormworkWithoutPositionsShowsZeroQuantitiesAndNoNote)
{
    const CId a = Pozicija(1);
    Izmeni(a,
           [](APozicijaSipke& p)
           {
               p.SetDeltaKomada(4);
               p.SetStrKomentar(L"napomena");
           });
    // A second formwork with no positions, which becomes item 1 of combo 1096.
    Oplata();
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            // The panel must show something first; otherwise the zeros and the empty note after
            // the change would prove nothing.
            ASSERT_EQ(L"4", Tekst(d, 1127));
            ASSERT_EQ(L"napomena", Tekst(d, 1002));
            ui::test::SelectItem(d.GetDlgItem(1096)->m_hWnd, 1);
            ui::test::Pump();
            // Just the header row is left.
            ASSERT_EQ(1, Grid(d).GetRowCount());
            for (int id : {1019, 1127, 1129})
                EXPECT_EQ(L"0", Tekst(d, id)) << id;
            EXPECT_EQ(L"", Tekst(d, 1002));
        });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
}

// The dialog may open on a formwork without positions as long as another one has some. There is
// then nothing to edit, so the controls of a position are disabled.
TEST_F(DlgBazaPozicijaTest, OplataBezPozicija)
{
    Pozicija(1);
    const CId prazna = Oplata();
    // Set before the command, so the dialog opens on the empty formwork instead of being switched
    // to it.
    PostaviTekucuOplatu(prazna);
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            auto& dlg = static_cast<CDlgBazaPozicija&>(d);
            EXPECT_EQ(1, static_cast<CComboBox*>(d.GetDlgItem(1096))->GetCurSel());
            EXPECT_EQ(1, Grid(d).GetRowCount());
            // The choice of formwork stays enabled, since it is the way to a formwork that does
            // have positions.
            EXPECT_TRUE(Omogucen(d, 1096));
            for (int id : {10004, 1102, 10005, 10006, 1103, 1014, 1015, 1009, 1010, 1011, 1003, 1004, 1106,
                           10003, 1127, 1104})
                EXPECT_FALSE(Omogucen(d, id)) << id;
            EXPECT_FALSE(Vidljiv(d, 1156));
            EXPECT_FALSE(Vidljiv(d, 1165));
            CRect r;
            dlg.m_pregled.GetClientRect(&r);
            // A point 10 pixels in from the bottom right corner of the preview. With no bar to
            // turn, the orbit's menu has no active zone there.
            EXPECT_EQ(0, dlg.m_pregled.UZoniPopUpOrbita(POINT{r.right - 10, r.bottom - 10}));
        });
    gfnPozS();
    EXPECT_EQ(1, v.m_dijalozi);
}

// "Preuzmi sa crteza" on a bar of another formwork shows that formwork with the bar's position.
TEST_F(DlgBazaPozicijaTest, PozicijaSaCrtezaIzDrugeOplate)
{
    // Both formworks have a position with number 1, so the bar's position has to be found by its
    // id and the formwork switched to match.
    Pozicija(1);
    const CId druga = Oplata();
    Pozicija(1, 100, L"", nullptr, false, druga);
    const CId trazena = Pozicija(2, 100, L"", nullptr, false, druga);
    Sipka(trazena, 1);
    Vozac v;
    // Closes the first dialog and sends the user to the drawing. The second step sees the dialog
    // that opens after the pick.
    v.m_koraci.push_back([&](CDialog& d) { ui::test::Click(d.GetDlgItem(1288)->m_hWnd); });
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            auto& dlg = static_cast<CDlgBazaPozicija&>(d);
            EXPECT_EQ(1, static_cast<CComboBox*>(d.GetDlgItem(1096))->GetCurSel());
            EXPECT_EQ(trazena, dlg.TekucaPozicija());
            EXPECT_TRUE(Grid(d).IsCellSelected(2, 2));
        });
    // The bar of the sought position is the one bar in the drawing, so the last entity is that
    // bar.
    Answer({L"pick last"});
    gfnPozS();
    EXPECT_EQ(2, v.m_dijalozi);
    EXPECT_NE(std::wstring::npos, Output().find(L"Selektovanje sipke"));
}

// The exclamation button of the fourth value asks an angle of a bar in the view's plane and a
// length of a spatial one.
TEST_F(DlgBazaPozicijaTest, CetvrtaVrednostUgaoIliDuzina)
{
    // No answers are queued, so the selection on the drawing ends at its first question. That
    // question is enough to tell which kind of value is asked for.
    struct SSlucaj
    {
        bool nagnuta;
        const wchar_t* upit;
    };
    for (const SSlucaj& slucaj : {SSlucaj{false, L"Teme ugla"}, SSlucaj{true, L"Prva tacka"}})
    {
        DlgBazaPozicijaTest::TearDown();
        DlgBazaPozicijaTest::SetUp();
        Pozicija(1, 100, L"", nullptr, slucaj.nagnuta);
        Vozac v;
        v.m_koraci.push_back([&](CDialog& d) { ui::test::Click(d.GetDlgItem(1053)->m_hWnd); });
        gfnPozS();
        EXPECT_NE(std::wstring::npos, Output().find(slucaj.upit)) << slucaj.upit;
    }
}

// Each exclamation button puts the value taken from the drawing into its own field: Ds, Dx, Dy,
// the fourth (an angle in degrees in the view's plane, a length in space) and Fn.
TEST_F(DlgBazaPozicijaTest, VrednostSaCrtezaUSvojePolje)
{
    struct SSlucaj
    {
        int dugme;
        bool nagnuta;
        std::vector<const wchar_t*> odgovori;
        int polje;
        double vrednost;
    };
    // The buttons 1050 to 1054 belong to the fields 0 to 4. The points (0, 0) and (3, 4) give the
    // length 5; (0, 0) and (10, 10) give a direction of 45 degrees. Button 1053 appears twice,
    // because its value is an angle for a flat bar and a length for an inclined one.
    const SSlucaj slucajevi[] = {
        {1050, false, {L"pt 0,0", L"pt 3,4"}, 0, 5.0}, {1051, false, {L"pt 0,0", L"pt 3,4"}, 1, 5.0},
        {1052, false, {L"pt 0,0", L"pt 3,4"}, 2, 5.0}, {1053, false, {L"pt 0,0", L"pt 10,10"}, 3, 45.0},
        {1053, true, {L"pt 0,0", L"pt 3,4"}, 3, 5.0},  {1054, false, {L"pt 0,0", L"pt 3,4"}, 4, 5.0},
    };
    for (const SSlucaj& c : slucajevi)
    {
        DlgBazaPozicijaTest::TearDown();
        DlgBazaPozicijaTest::SetUp();
        Pozicija(1, 100, L"", nullptr, c.nagnuta);
        Vozac v;
        v.m_koraci.push_back([&](CDialog& d) { ui::test::Click(d.GetDlgItem(c.dugme)->m_hWnd); });
        // The values are carried out of the step, because the command's dialog is gone when
        // gfnPozS returns. Five entries also prove that the dialog was opened a second time.
        std::vector<double> polja;
        v.m_koraci.push_back(
            [&](CDialog& d)
            {
                auto& dlg = static_cast<CDlgBazaPozicija&>(d);
                for (int i = 0; i < 5; ++i)
                    polja.push_back(dlg.m_editSegment[i].GetValue());
                // Cancel, since what counts here is the field in the reopened dialog and not what
                // would be stored.
                ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
            });
        for (const wchar_t* odgovor : c.odgovori)
            host::Input().Push(odgovor);
        gfnPozS();
        ASSERT_EQ(5u, polja.size()) << c.dugme;
        EXPECT_NEAR(c.vrednost, polja[c.polje], 1e-9) << c.dugme << " " << c.nagnuta;
    }
}

// OK with several rows selected has no single position to make current, so the document keeps the
// one it had.
TEST_F(DlgBazaPozicijaTest, OKSaViseRedovaZadrzavaTekucuPoziciju)
{
    const CId p1 = Pozicija(1);
    Pozicija(2);
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        d->SetTekucaPozicija(p1);
        mgr.closeobj(d);
    }
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            KlikNaRed(d, 2, true);
            ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
        });
    gfnPozS();
    CBaseManager mgr;
    CDokument* d = CDokument::getR(mgr);
    EXPECT_EQ(p1, d->GetTekucaPozicija());
    mgr.closeobj(d);
}

// OK after another formwork and a row of it makes them the document's current formwork and
// position and redraws the drawing's entities once; Cancel after the same choice keeps the
// document's and redraws nothing.
TEST_F(DlgBazaPozicijaTest, OKPosleDrugeOplateJeTekucaIPrecrtava)
{
    const CId prva = Pozicija(1);
    const CId druga = Oplata();
    Pozicija(1, 100, L"", nullptr, false, druga);
    const CId trazena = Pozicija(2, 100, L"", nullptr, false, druga);
    Sipka(trazena, 1);
    // Puts the document back to the first formwork and its position. It is called before the loop
    // and after each round, so the OK of the first round does not change where the second one
    // starts.
    auto vrati = [&]
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        d->SetTekucaOplata(m_oplata);
        d->SetTekucaPozicija(prva);
        mgr.closeobj(d);
    };
    vrati();
    for (const int dugme : {IDOK, IDCANCEL})
    {
        SCOPED_TRACE(dugme);
        Vozac v;
        v.m_koraci.push_back(
            [&](CDialog& d)
            {
                // Item 1 is the second formwork, and the messages are pumped so that its rows are
                // in the grid before row 2 is clicked.
                ui::test::SelectItem(d.GetDlgItem(1096)->m_hWnd, 1);
                ui::test::Pump();
                KlikNaRed(d, 2);
                ui::test::Click(d.GetDlgItem(dugme)->m_hWnd);
            });
        // The counter runs on from test to test, so the difference across the command is compared
        // and not the value itself.
        const int regeneracije = BrojRegenerisanja();
        gfnPozS();
        EXPECT_EQ(1, v.m_dijalozi);
        EXPECT_EQ(dugme == IDOK ? 1 : 0, BrojRegenerisanja() - regeneracije);
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        // OK must move both the position and the formwork; Cancel must leave both as vrati set
        // them.
        EXPECT_EQ(dugme == IDOK ? trazena : prva, d->GetTekucaPozicija());
        EXPECT_EQ(dugme == IDOK ? druga : m_oplata, d->GetTekucaOplata());
        mgr.closeobj(d);
        vrati();
    }
}

// The corner marks of the shape cell from the record of a position.
TEST(GridCellOblikPozTest, PozInfoToFlags)
{
    struct SSlucaj
    {
        // A pointer to a member lets one loop set a different field in each case, in a record that
        // is otherwise at its defaults.
        int SPozInfo::*polje;
        int vrednost;
        int oznake;
    };
    // A case changes a single field, and the result must be that field's bit alone, so the
    // defaults themselves give no mark. m_bIspravnoOblikovanje works the other way round: it is
    // the value 0 that gives bit 16.
    const SSlucaj slucajevi[] = {
        {&SPozInfo::m_b3d, 1, 1},
        {&SPozInfo::m_bPosebnoOblikovanje, 1, 2},
        {&SPozInfo::m_bPrekoracenaDuzinaZaPrevoz, 1, 4},
        {&SPozInfo::m_bZadataDuzinaZaPrevoz, 1, 8},
        {&SPozInfo::m_bIspravnoOblikovanje, 0, 16},
        {&SPozInfo::m_bZadatPolozajUIzvestaju, 1, 32},
        {&SPozInfo::m_bPopravkaDuzine, 1, 256},
        {&SPozInfo::m_bPolarnoObelezavanje, 1, 64},
        {&SPozInfo::m_bObelezavanjePrecnika, 1, 128},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SPozInfo info;
        info.*s.polje = s.vrednost;
        int oznake = -1;
        CGridCellOblikPoz::PozInfoToFlags(info, oznake);
        EXPECT_EQ(s.oznake, oznake);
    }
    // Over the limit and given at once: the over mark, 4, wins and 8 is left out.
    SPozInfo oba;
    oba.m_bPrekoracenaDuzinaZaPrevoz = oba.m_bZadataDuzinaZaPrevoz = 1;
    int oznake = 0;
    CGridCellOblikPoz::PozInfoToFlags(oba, oznake);
    EXPECT_EQ(4, oznake);
}

// The cell drawn alone on a white surface of its size.
class CelijaSlika
{
public:
    CelijaSlika(int oznake, bool izabrana, const CPoliLinija3d& oblik = CPoliLinija3d())
    {
        // A surface of its own takes the place of the screen. It is filled with white first, so
        // any other colour found later was put there by the cell.
        m_dc.Attach(gfx::CreateSurfaceDC(kW, kH));
        m_dc.FillSolidRect(0, 0, kW, kH, 0xFFFFFF);
        CGridCellOblikPoz celija;
        // The shape and the marks go in before the state and the drawing, because Draw works from
        // what the cell holds at that moment. An empty shape, the default, is drawn as the crossed
        // box.
        celija.SetPoli(oblik, oznake);
        if (izabrana) celija.SetState(GVIS_SELECTED);
        celija.Draw(&m_dc, 1, 2, CRect(0, 0, kW, kH));
    }
    // The pixels for which the test holds: their count and mean x.
    template <class F> std::pair<int, double> Pikseli(F f)
    {
        // Adds up the x of the matching pixels and divides by their count. With none found the
        // mean is -1, which lies outside the surface, so callers check the count first.
        int n = 0;
        double x = 0;
        for (int j = 0; j < kH; ++j)
            for (int i = 0; i < kW; ++i)
                if (f(m_dc.GetPixel(i, j))) ++n, x += i;
        return {n, n ? x / n : -1};
    }
    // Wide and low, like a cell of the list. The halves at 80 and 24 are what the corner tests
    // compare with.
    static constexpr int kW = 160, kH = 48;
    CDC m_dc;
};

bool Crvena(COLORREF c)
{
    // Limits instead of one exact colour, so shades close to red count too. The limits for red and
    // blue exclude each other, so no pixel is counted as both.
    return GetRValue(c) > 150 && GetGValue(c) < 90 && GetBValue(c) < 90;
}

bool Plava(COLORREF c)
{
    return GetBValue(c) > 150 && GetRValue(c) < 90 && GetGValue(c) < 90;
}

// The shaping error has the right end of the cell to itself when it is alone, and moves to the
// left when the special shaping mark is there too.
TEST(GridCellOblikPozTest, GreskaOblikovanjaLevoOdPosebnog)
{
    CelijaSlika sama(CGridCellOblikPoz::kOznGreskaOblikovanja, false);
    const auto [n, x] = sama.Pikseli(Crvena);
    ASSERT_GT(n, 0);
    EXPECT_GT(x, CelijaSlika::kW / 2);
    CelijaSlika obe(CGridCellOblikPoz::kOznGreskaOblikovanja | CGridCellOblikPoz::kOznPosebnoOblikovanje,
                    false);
    const auto [nc, xc] = obe.Pikseli(Crvena);
    const auto [np, xp] = obe.Pikseli(Plava);
    ASSERT_GT(nc, 0);
    ASSERT_GT(np, 0);
    // Red lies to the left of blue in the same picture, and also to the left of where it was drawn
    // alone. The second comparison shows that it was moved and not drawn in its usual place.
    EXPECT_LT(xc, xp);
    EXPECT_LT(xc, x);
}

// Each mark has its corner: 3D top left, length over or given and the length correction bottom
// left (the correction beside a length mark), the schedule place and the polar or diameter mark
// bottom right (polar or diameter beside the place, and before the correction).
TEST(GridCellOblikPozTest, EachMarkInItsCorner)
{
    typedef CGridCellOblikPoz C;
    // The fill of the mark boxes. Counting this colour finds a box whatever sign is drawn in it.
    const auto kutija = [](COLORREF c) { return c == 0xF5F5F5; };
    // The mean place of the box pixels and their count.
    struct SKutije
    {
        int n;
        double x, y;
    };
    // The helper of the picture gives the count and the mean x, so the mean y is added up here in
    // a pass of its own.
    const auto kutije = [&](int oznake)
    {
        CelijaSlika slika(oznake, false);
        const auto [n, x] = slika.Pikseli(kutija);
        double y = 0;
        for (int j = 0; j < CelijaSlika::kH; ++j)
            for (int i = 0; i < CelijaSlika::kW; ++i)
                if (kutija(slika.m_dc.GetPixel(i, j))) y += j;
        return SKutije{n, x, n ? y / n : -1};
    };
    const double sx = CelijaSlika::kW / 2.0, sy = CelijaSlika::kH / 2.0;
    const struct
    {
        int oznake;
        bool levo, gore;
    } uglovi[] = {
        {C::kOzn3d, true, true},
        {C::kOznPrekoracenaDuzina, true, false},
        {C::kOznZadataDuzina, true, false},
        {C::kOznPopravkaDuzine, true, false},
        {C::kOznZadatPolozaj, false, false},
        {C::kOznPolarno, false, false},
        {C::kOznPrecnik, false, false},
        {C::kOznPolarno | C::kOznPopravkaDuzine, false, false},
    };
    for (const auto& u : uglovi)
    {
        SCOPED_TRACE(u.oznake);
        const SKutije k = kutije(u.oznake);
        // Enough fill for a real box; a few stray pixels would make the mean place meaningless.
        ASSERT_GT(k.n, 20);
        EXPECT_EQ(u.levo, k.x < sx) << k.x;
        EXPECT_EQ(u.gore, k.y < sy) << k.y;
    }
    // Two marks of a corner side by side: the second one further in.
    const SKutije popravka = kutije(C::kOznPopravkaDuzine);
    const SKutije uz = kutije(C::kOznPopravkaDuzine | C::kOznPrekoracenaDuzina);
    EXPECT_GT(uz.n, popravka.n * 3 / 2);
    EXPECT_GT(uz.x, popravka.x + 5);
    const SKutije polozaj = kutije(C::kOznZadatPolozaj);
    const SKutije oba = kutije(C::kOznZadatPolozaj | C::kOznPolarno);
    EXPECT_GT(oba.n, polozaj.n * 3 / 2);
    EXPECT_LT(oba.x, polozaj.x - 5);
    // Over and given at once: only the over mark.
    EXPECT_NEAR(kutije(C::kOznPrekoracenaDuzina | C::kOznZadataDuzina).n, kutije(C::kOznPrekoracenaDuzina).n,
                5);
}

// The second mark of a corner sits one box further in, next to the first: the polar, diameter
// or both marks beside the schedule place bottom right, as the length correction beside a
// length mark bottom left (which gives the box's width).
TEST(GridCellOblikPozTest, TheSecondMarkOfACornerIsOneBoxIn)
{
    typedef CGridCellOblikPoz C;
    // The first and last columns of the mark boxes' fill.
    const auto kolone = [](int oznake)
    {
        CelijaSlika slika(oznake, false);
        // Starts that any hit will replace: the first column at the width of the cell, the last
        // one at -1. A cell without boxes would give back exactly this pair.
        int prva = CelijaSlika::kW, poslednja = -1;
        for (int j = 0; j < CelijaSlika::kH; ++j)
            for (int i = 0; i < CelijaSlika::kW; ++i)
                if (slika.m_dc.GetPixel(i, j) == 0xF5F5F5)
                    prva = std::min(prva, i), poslednja = std::max(poslednja, i);
        return std::pair{prva, poslednja};
    };
    // The correction alone ends at one column and beside the over mark at a column further right.
    // The difference is the width of one box, measured from the drawing instead of being written
    // as a number.
    const int kutija = kolone(C::kOznPopravkaDuzine | C::kOznPrekoracenaDuzina).second -
                       kolone(C::kOznPopravkaDuzine).second;
    ASSERT_GT(kutija, 10);
    // The first column of the schedule place alone. A second mark beside it moves this column one
    // box width to the left; both marks of the second place are tried, and the two together.
    const int polozaj = kolone(C::kOznZadatPolozaj).first;
    for (const int druga : {(int)C::kOznPolarno, (int)C::kOznPrecnik, C::kOznPolarno | C::kOznPrecnik})
    {
        SCOPED_TRACE(druga);
        // Alone in the corner's first place; beside the place one box in.
        EXPECT_NEAR(polozaj, kolone(druga).first, 1);
        EXPECT_NEAR(polozaj - kutija, kolone(C::kOznZadatPolozaj | druga).first, 1);
    }
}

// A position without geometry shows the crossed box; selected, the marks take the highlight.
TEST(GridCellOblikPozTest, ZamenaIIzabranRed)
{
    // The highlight colours are asked of the system, as they differ from one machine to the next.
    const COLORREF isticanje = GetSysColor(COLOR_HIGHLIGHT);
    auto je = [](COLORREF boja) { return [boja](COLORREF c) { return c == boja; }; };
    CelijaSlika obicna(CGridCellOblikPoz::kOzn3d, false);
    // The crossed box and the mark's sign are drawn in black, the mark's box in its own fill, and
    // nothing is in the highlight colour.
    EXPECT_GT(obicna.Pikseli(je(0x000000)).first, 50);
    EXPECT_GT(obicna.Pikseli(je(0xF5F5F5)).first, 0);
    EXPECT_EQ(0, obicna.Pikseli(je(isticanje)).first);
    // The far corner stays white, so a cell that is not selected leaves the ground under it alone.
    EXPECT_EQ(0xFFFFFFu, obicna.m_dc.GetPixel(CelijaSlika::kW - 1, CelijaSlika::kH - 1));

    // The folder has to live until the picture is written; it also keeps the file out of the
    // source tree.
    CScratchFolder folder;
    CelijaSlika izabrana(CGridCellOblikPoz::kOzn3d, true);
    EXPECT_TRUE(gfx::WritePng(izabrana.m_dc.GetSafeHdc(), (folder.Path() / "celija.png").string()));
    // Both opposite corners carry the highlight, which shows that the whole cell was filled. The
    // box's usual fill is gone, and the text colour of the highlight takes the place of black.
    EXPECT_EQ(isticanje, izabrana.m_dc.GetPixel(0, 0));
    EXPECT_EQ(isticanje, izabrana.m_dc.GetPixel(CelijaSlika::kW - 1, CelijaSlika::kH - 1));
    EXPECT_EQ(0, izabrana.Pikseli(je(0xF5F5F5)).first);
    EXPECT_GT(izabrana.Pikseli(je(GetSysColor(COLOR_HIGHLIGHTTEXT))).first, 50);
}

// Segment editing: a position of the geometry opened in the dialog, f run on the dialog.
class SegmentiTest : public DlgBazaPozicijaTest
{
protected:
    template <class F> void UDijalogu(CGeometrijaSipke const& g, F f)
    {
        // The geometry is stored in the position before the dialog is opened, so the dialog reads
        // it as it would read any other bar. The id is kept in m_id.
        m_id = Pozicija(1);
        Izmeni(m_id, [&](APozicijaSipke& p) { p.SetGeometrijuSipke(g); });
        Vozac v;
        // f is captured by reference, which holds because DoModal runs the step before it returns.
        v.m_koraci.push_back([&](CDialog& d) { f(static_cast<CDlgBazaPozicija&>(d)); });
        CDlgBazaPozicija dlg;
        dlg.DoModal();
    }
    // The stored geometry of the position, as the dialog's transaction sees it.
    static CGeometrijaSipke Sacuvana(CDlgBazaPozicija& dlg)
    {
        // Read through the dialog's own manager. A manager opened separately would not show edits
        // that OK has not yet confirmed. The geometry is taken into a local before the position is
        // closed.
        auto* p = static_cast<APozicijaSipke*>(dlg.m_manager.getobjR(dlg.TekucaPozicija()));
        CGeometrijaSipke g = p->GetGeometrijuSipke();
        dlg.m_manager.closeobj(p);
        return g;
    }
    static void Tekuci(CDlgBazaPozicija& dlg, int k, int referentni = 0, int sredina = 0)
    {
        // Sets the preview's current segment and reference point directly, then calls the dialog's
        // handler, which fills the fields. The handler must come last, since it reads these
        // members.
        dlg.m_pregled.m_nTekuciSegment = k;
        dlg.m_pregled.m_nReferentni = referentni;
        // With sredina at 0, referentni is the number of a node. With 1 it is the number of a
        // segment whose middle is the reference point, and deleting that same segment is refused.
        dlg.m_pregled.m_bReferentniSredina = sredina;
        dlg.TekuciSegmentPromenjen();
    }
    CId m_id;
};

// A bar of straight segments through the points.
CGeometrijaSipke Oblik(std::initializer_list<CTacka> tacke)
{
    // n points give n - 1 segments. The points are joined within the default tolerance, the same
    // one with which the nodes are compared later.
    CGeometrijaSipke g;
    g.SetPoliLinija3d(::Poli(tacke), CToler::gDefltTol);
    return g;
}

void OcekujCvorove(CGeometrijaSipke const& g, std::initializer_list<CTacka> tacke)
{
    CPoliLinija3d const& poli = g.GetPoliLinija3d();
    // The number of nodes is compared first, as an ASSERT, so that the loop below stays within the
    // polyline.
    ASSERT_EQ((int)tacke.size(), poli.BrojCvorova());
    int i = 0;
    for (const CTacka& t : tacke)
    {
        EXPECT_TRUE(poli.GetCvor(i).IsEqual(t, CToler::gDefltTol))
            << i << ": " << poli.GetCvor(i).GetX() << "," << poli.GetCvor(i).GetY() << ","
            << poli.GetCvor(i).GetZ();
        ++i;
    }
}

// The fourth field keeps the angle's range only for a bar in the view's plane: a spiral shown
// after a straight position shows its whole length, a bar in space its Dz below 0 or above 360.
TEST_F(DlgBazaPozicijaTest, CetvrtaVrednostBezOpsegaPosleRavanske)
{
    Pozicija(1);
    auto* spirala = new CPozicijaSipke;
    const CId sp = Pozicija(2, 100, L"", spirala);
    CGeometrijaSipke g;
    ASSERT_EQ(1, g.SetSpirala(CTacka(0, 0, 0), CTacka(50, 0, 0), 20, 10, CVektor::zVektor));
    const double duzinaSpirale = g.Duzina();
    // The length has to be above 360, the upper bound of the angle's range; a shorter spiral would
    // fit the range and show no difference.
    ASSERT_GT(duzinaSpirale, 360.0);
    Izmeni(sp, [&](APozicijaSipke& p) { p.SetGeometrijuSipke(g); });
    const CId visoka = Pozicija(3), niska = Pozicija(4);
    // The first leg rises by 500 in one bar and falls by 40 in the other, so Dz lies once above
    // and once below the range of an angle.
    Izmeni(visoka,
           [&](APozicijaSipke& p) {
               p.SetGeometrijuSipke(Oblik({CTacka(0, 0, 0), CTacka(100, 0, 500), CTacka(100, 50, 500)}));
           });
    Izmeni(niska,
           [&](APozicijaSipke& p) {
               p.SetGeometrijuSipke(Oblik({CTacka(0, 0, 0), CTacka(100, 0, -40), CTacka(100, 50, -40)}));
           });
    struct SSlucaj
    {
        int red, tip;
        double cetvrta;
        bool omogucena;
    };
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            auto& dlg = static_cast<CDlgBazaPozicija&>(d);
            for (const SSlucaj& s :
                 {SSlucaj{2, 3, duzinaSpirale, false}, SSlucaj{3, 1, 500, true}, SSlucaj{4, 1, -40, true}})
            {
                // Each case starts from the flat position in row 1, where the range is in force. A
                // case that followed another one directly could find it switched off already.
                KlikNaRed(d, 1);
                ASSERT_EQ(0, dlg.m_nTipGeometrije);
                EXPECT_TRUE(dlg.m_editSegment[3].IsRangeCheckingEnabled());
                KlikNaRed(d, s.red);
                EXPECT_EQ(s.tip, dlg.m_nTipGeometrije) << s.red;
                EXPECT_FALSE(dlg.m_editSegment[3].IsRangeCheckingEnabled()) << s.red;
                EXPECT_NEAR(s.cetvrta, dlg.m_editSegment[3].GetValue(), 1e-6) << s.red;
                // Dz may be typed, while the length of a spiral is a result and its field stays
                // disabled.
                EXPECT_EQ(s.omogucena, Omogucen(d, 1150)) << s.red;
            }
        });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
}

// The angle turns the first segment; the rest follows its end and the reference point stays.
TEST_F(SegmentiTest, UgaoOkreceSegmentReferentnaTackaOstaje)
{
    struct Slucaj
    {
        int referentni;
        std::initializer_list<CTacka> cvorovi;
    };
    // The first segment (2, 0) is turned to (0, 2). With node 0 as the reference the rest moves by
    // (-2, 2), and (2, 1) becomes (0, 3). With node 2 as the reference that node must stay at (2,
    // 1), so the same bar is moved by (2, -2) and begins at (2, -2).
    const Slucaj slucajevi[] = {
        {0, {CTacka(0, 0, 0), CTacka(0, 2, 0), CTacka(0, 3, 0)}},
        {2, {CTacka(2, -2, 0), CTacka(2, 0, 0), CTacka(2, 1, 0)}},
    };
    for (const Slucaj& s : slucajevi)
    {
        TearDown();
        SetUp();
        UDijalogu(Oblik({CTacka(0, 0, 0), CTacka(2, 0, 0), CTacka(2, 1, 0)}),
                  [&](CDlgBazaPozicija& dlg)
                  {
                      Tekuci(dlg, 0, s.referentni);
                      ASSERT_EQ(1, dlg.PromeniVrednostSegmenta(3, 90));
                      // The preview and the stored position are checked separately, since an edit
                      // has to reach both.
                      OcekujCvorove(dlg.m_pregled.DajGeometriju(), s.cvorovi);
                      OcekujCvorove(Sacuvana(dlg), s.cvorovi);
                      EXPECT_NEAR(90.0, dlg.m_editSegment[3].GetValue(), 1e-9);
                      // A segment at 90 degrees has no extent in x, so the Dx field has to follow
                      // the angle.
                      EXPECT_NEAR(0.0, dlg.m_editSegment[1].GetValue(), 1e-9);
                  });
    }
}

// Refused values leave the bar as it was.
TEST_F(SegmentiTest, OdbijeneVrednosti)
{
    struct Slucaj
    {
        const char* opis;
        int i;
        double x;
        int referentni, sredina;
    };
    // The line (2, 0, 0) then (0, 1, 0); the longest segment is 100 m = 10000 units.
    const Slucaj slucajevi[] = {
        {"Dx makes the vector null", 1, 0.0, 0, 0},
        {"Dx beyond 100 m", 1, 10001.0, 0, 0},
        {"length beyond 100 m", 0, 10001.0, 0, 0},
        {"rise 0 on a line", 4, 0.0, 0, 0},
        {"rise beyond 100 m", 4, 10001.0, 0, 0},
        {"deleting with the reference point at the midpoint", 0, 0.0, 0, 1},
    };
    for (const Slucaj& s : slucajevi)
    {
        TearDown();
        SetUp();
        const CGeometrijaSipke g = Oblik({CTacka(0, 0, 0), CTacka(2, 0, 0), CTacka(2, 1, 0)});
        UDijalogu(g,
                  [&](CDlgBazaPozicija& dlg)
                  {
                      // The limits in the table hold for 0.01 metres per unit; with another unit
                      // 10001 could well be allowed.
                      ASSERT_DOUBLE_EQ(0.01, dlg.m_dMetaraPoJedinici);
                      Tekuci(dlg, 0, s.referentni, s.sredina);
                      EXPECT_EQ(0, dlg.PromeniVrednostSegmenta(s.i, s.x)) << s.opis;
                      OcekujCvorove(Sacuvana(dlg), {CTacka(0, 0, 0), CTacka(2, 0, 0), CTacka(2, 1, 0)});
                  });
    }
    // The same length 0 that deletes a segment of a longer bar is refused when it is the last one
    // left, since a bar without segments would remain.
    TearDown();
    SetUp();
    UDijalogu(Oblik({CTacka(0, 0, 0), CTacka(2, 0, 0)}),
              [&](CDlgBazaPozicija& dlg)
              {
                  Tekuci(dlg, 0);
                  EXPECT_EQ(0, dlg.PromeniVrednostSegmenta(0, 0.0)) << "the only segment";
                  EXPECT_EQ(1, Sacuvana(dlg).GetPoliLinija3d().BrojSegmenata());
              });
}

// Length 0 deletes the segment; the rest joins up behind the reference point.
TEST_F(SegmentiTest, DuzinaNulaBriseSegment)
{
    UDijalogu(Oblik({CTacka(0, 0, 0), CTacka(2, 0, 0), CTacka(2, 1, 0), CTacka(5, 1, 0)}),
              [&](CDlgBazaPozicija& dlg)
              {
                  // Segment 1 goes from (2, 0) to (2, 1). When it is gone, the points behind it
                  // move by (0, -1), so (5, 1) becomes (5, 0). The two segments left lie on one
                  // line and are still kept as two.
                  Tekuci(dlg, 1);
                  ASSERT_EQ(1, dlg.PromeniVrednostSegmenta(0, 0.0));
                  OcekujCvorove(Sacuvana(dlg), {CTacka(0, 0, 0), CTacka(2, 0, 0), CTacka(5, 0, 0)});
                  // The current segment moves back to the one before the deleted one, and the
                  // first field shows its length, 2.
                  EXPECT_EQ(0, dlg.m_pregled.m_nTekuciSegment);
                  EXPECT_DOUBLE_EQ(2.0, dlg.m_editSegment[0].GetValue());
              });
}

// Deleting the rising segment of a bar in space leaves it flat in the plan: the panel turns to
// the flat bar's fields (the angle of the fourth field up to 360, its label).
TEST_F(SegmentiTest, BrisanjeKosogSegmentaDajeRavanskuSipku)
{
    UDijalogu(Oblik({CTacka(0, 0, 0), CTacka(2, 0, 0), CTacka(2, 0, 3), CTacka(2, 4, 3)}),
              [&](CDlgBazaPozicija& dlg)
              {
                  // Type 1 at the start and no range on the fourth field; both have to change
                  // after the deletion, so they are checked before it.
                  EXPECT_EQ(1, dlg.m_nTipGeometrije);
                  EXPECT_FALSE(dlg.m_editSegment[3].IsRangeCheckingEnabled());
                  Tekuci(dlg, 1);
                  ASSERT_EQ(1, dlg.PromeniVrednostSegmenta(0, 0.0));
                  // The rising segment was 3 high. The last node comes down from z = 3 to z = 0,
                  // and with that the whole bar lies in one plane.
                  OcekujCvorove(Sacuvana(dlg), {CTacka(0, 0, 0), CTacka(2, 0, 0), CTacka(2, 4, 0)});
                  EXPECT_EQ(0, dlg.m_nTipGeometrije);
                  EXPECT_TRUE(dlg.m_editSegment[3].IsRangeCheckingEnabled());
                  EXPECT_EQ(360.0, dlg.m_editSegment[3].GetMaxRange());
                  EXPECT_EQ(2, dlg.m_editSegment[3].GetDecimals());
                  EXPECT_EQ(L"#ga#g =", Labela(dlg, 1155));
              });
}

// A rise bends a line into an arc through its ends; rise 0 straightens it again.
TEST_F(SegmentiTest, StrelaSavijaIIspravlja)
{
    UDijalogu(Oblik({CTacka(0, 0, 0), CTacka(2, 0, 0), CTacka(2, 1, 0)}),
              [&](CDlgBazaPozicija& dlg)
              {
                  Tekuci(dlg, 0);
                  // A rise of 1 over a chord of 2 gives a half circle of radius 1. The chord runs
                  // towards +x, and a positive rise lies to its left, so the middle of the arc is
                  // at (1, 1).
                  ASSERT_EQ(1, dlg.PromeniVrednostSegmenta(4, 1.0));
                  const CGeometrijaSipke savijena = Sacuvana(dlg);
                  CPoliLinija3d const& luk = savijena.GetPoliLinija3d();
                  ASSERT_EQ(ASegment3d::SG_LUK3D, luk.GetTipSegmenta(0));
                  CDuz d;
                  CLuk a;
                  luk.GetSegment(0, d, a, CToler::gDefltTol);
                  EXPECT_TRUE(a.SrednjaTacka().IsEqual(CTacka(1, 1, 0), CToler::gDefltTol));
                  EXPECT_NEAR(1.0, dlg.m_editSegment[4].GetValue(), 1e-9);
                  // The nodes have not moved: the rise changes the way between the ends, not the
                  // ends.
                  OcekujCvorove(Sacuvana(dlg), {CTacka(0, 0, 0), CTacka(2, 0, 0), CTacka(2, 1, 0)});

                  ASSERT_EQ(1, dlg.PromeniVrednostSegmenta(4, 0.0));
                  EXPECT_EQ(ASegment3d::SG_DUZ3D, Sacuvana(dlg).GetPoliLinija3d().GetTipSegmenta(0));
                  OcekujCvorove(Sacuvana(dlg), {CTacka(0, 0, 0), CTacka(2, 0, 0), CTacka(2, 1, 0)});
              });
}

TEST_F(SegmentiTest, KrugISpirala)
{
    CGeometrijaSipke krug;
    // A circle of radius 1 with an overlap of 1. Field 0 is its diameter and field 1 its overlap.
    ASSERT_EQ(1, krug.SetKrug(CTacka(0, 0, 0), CTacka(1, 0, 0), 1, CVektor::zVektor));
    UDijalogu(krug,
              [&](CDlgBazaPozicija& dlg)
              {
                  EXPECT_EQ(0, dlg.PromeniVrednostSegmenta(0, 0.0));
                  // Any diameter above 0 is taken, one below 1 too (the overlap 1 still fits).
                  ASSERT_EQ(1, dlg.PromeniVrednostSegmenta(0, 0.5));
                  EXPECT_DOUBLE_EQ(0.25, Sacuvana(dlg).GetPoluprecnikKruga());
                  ASSERT_EQ(1, dlg.PromeniVrednostSegmenta(0, 2.0));
                  // With the diameter 2 the circumference is about 6.28, so an overlap of 6.3
                  // would go more than once round and is refused, as is a negative one; 5 is
                  // accepted.
                  EXPECT_EQ(0, dlg.PromeniVrednostSegmenta(1, 6.3));
                  EXPECT_EQ(0, dlg.PromeniVrednostSegmenta(1, -1));
                  EXPECT_DOUBLE_EQ(1.0, Sacuvana(dlg).GetDuzinaPreklopa());
                  ASSERT_EQ(1, dlg.PromeniVrednostSegmenta(1, 5.0));
                  EXPECT_DOUBLE_EQ(5.0, Sacuvana(dlg).GetDuzinaPreklopa());
                  ASSERT_EQ(1, dlg.PromeniVrednostSegmenta(0, 4.0));
                  EXPECT_DOUBLE_EQ(2.0, Sacuvana(dlg).GetPoluprecnikKruga());
                  // The centre is the reference point.
                  EXPECT_TRUE(Sacuvana(dlg).GetCentarKruga().IsEqual(CTacka(0, 0, 0), CToler::gDefltTol));
                  EXPECT_DOUBLE_EQ(4.0, dlg.m_editSegment[0].GetValue());
              });
    TearDown();
    SetUp();
    CGeometrijaSipke spirala;
    ASSERT_EQ(1, spirala.SetSpirala(CTacka(0, 0, 0), CTacka(50, 0, 0), 5, 10, CVektor::zVektor));
    UDijalogu(spirala,
              [&](CDlgBazaPozicija& dlg)
              {
                  // In a spiral field 4 is the sum of the overlaps, where 0 is allowed and -1 is
                  // not. Field 2 is the diameter, where 0 is refused and 20 gives the radius 10.
                  // Field 0 is the length of the axis, and 80 moves its end to (80, 0, 0).
                  EXPECT_EQ(0, dlg.PromeniVrednostSegmenta(4, -1));
                  ASSERT_EQ(1, dlg.PromeniVrednostSegmenta(4, 0));
                  EXPECT_DOUBLE_EQ(0.0, Sacuvana(dlg).DajZbirPreklopaSpirale());
                  EXPECT_EQ(0, dlg.PromeniVrednostSegmenta(2, 0));
                  ASSERT_EQ(1, dlg.PromeniVrednostSegmenta(2, 20));
                  EXPECT_DOUBLE_EQ(10.0, Sacuvana(dlg).GetPoluprecnikOsnoveSpirale());
                  ASSERT_EQ(1, dlg.PromeniVrednostSegmenta(0, 80));
                  EXPECT_TRUE(Sacuvana(dlg).GetKrajOseSpirale().IsEqual(CTacka(80, 0, 0), CToler::gDefltTol));
              });
}

// A line, a half circle of radius 2 from (10, 0) to (10, 4) bulging to +x, two lines.
CGeometrijaSipke SaLukom()
{
    CPoliLinija3d poli;
    const CToler& tol = CToler::gDefltTol;
    // The arc reports through this variable whether the three points gave an arc. EXPECT is used
    // for it below, because ASSERT needs a function that returns nothing.
    int greska = 0;
    poli.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(10, 0, 0)), TPL_KRAJ, 0, tol);
    poli.DodajSegment(CLuk(CTacka(10, 0, 0), CTacka(12, 2, 0), CTacka(10, 4, 0), greska), TPL_KRAJ, 0, tol);
    poli.DodajSegment(CDuz(CTacka(10, 4, 0), CTacka(0, 4, 0)), TPL_KRAJ, 0, tol);
    poli.DodajSegment(CDuz(CTacka(0, 4, 0), CTacka(0, 8, 0)), TPL_KRAJ, 0, tol);
    EXPECT_EQ(0, greska);
    CGeometrijaSipke g;
    g.SetPoliLinija3d(poli, tol);
    return g;
}

// The values of an arc: the length scales its chord and keeps its shape, Dx, Dy and the angle
// turn and stretch the chord with the arc on it, the rise bends it anew over the same chord; the
// segments behind the reference point follow. Values beyond a bar's bounds change nothing.
TEST_F(SegmentiTest, VrednostiLuka)
{
    const double pi = 3.14159265358979323846;
    // One edit of the arc. The nodes are those of the whole bar after it, and sredina is the
    // middle point of the arc; together they fix its size and the side it bulges to.
    struct Slucaj
    {
        const char* opis;
        int i;
        double x;
        int referentni;
        std::vector<CTacka> cvorovi; // empty: refused
        CTacka sredina;
    };
    // The nodes before the edit. They are also what is expected where the rise changes the arc
    // alone, and where a value is refused.
    const std::vector<CTacka> pocetni = {CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 4, 0), CTacka(0, 4, 0),
                                         CTacka(0, 8, 0)};
    // The arc is half a circle of radius 2, so 2 pi long. Length pi halves the chord from 4 to 2,
    // and the middle lies 1 beside it at (11, 1). Dy -6 turns the chord round and makes the radius
    // 3, so the middle is (7, -3). Dx 4 makes the chord (4, 4); its middle (12, 2) and a bulge of
    // (2, -2) give (14, 0).
    const Slucaj slucajevi[] = {
        {"half the length",
         0,
         pi,
         0,
         {CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 2, 0), CTacka(0, 2, 0), CTacka(0, 6, 0)},
         CTacka(11, 1, 0)},
        {"half the length, the end stays",
         0,
         pi,
         4,
         {CTacka(0, 2, 0), CTacka(10, 2, 0), CTacka(10, 4, 0), CTacka(0, 4, 0), CTacka(0, 8, 0)},
         CTacka(11, 3, 0)},
        {"Dy turned back",
         2,
         -6,
         0,
         {CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, -6, 0), CTacka(0, -6, 0), CTacka(0, -2, 0)},
         CTacka(7, -3, 0)},
        {"Dx turns the chord by 45 degrees",
         1,
         4,
         0,
         {CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(14, 4, 0), CTacka(4, 4, 0), CTacka(4, 8, 0)},
         CTacka(14, 0, 0)},
        {"angle 0",
         3,
         0,
         0,
         {CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(14, 0, 0), CTacka(4, 0, 0), CTacka(4, 4, 0)},
         CTacka(12, -2, 0)},
        {"rise 1 to the left", 4, 1, 0, pocetni, CTacka(9, 2, 0)},
        {"rise -3 to the right", 4, -3, 0, pocetni, CTacka(13, 2, 0)},
        {"length beyond 100 m", 0, 20000, 0, {}, CTacka()},
        {"Dy makes the chord null", 2, 0, 0, {}, CTacka()},
        {"Dx beyond 100 m", 1, 10001, 0, {}, CTacka()},
    };
    for (const Slucaj& s : slucajevi)
    {
        TearDown();
        SetUp();
        UDijalogu(SaLukom(),
                  [&](CDlgBazaPozicija& dlg)
                  {
                      Tekuci(dlg, 1, s.referentni);
                      // An empty list stands for a refused value: the return must be 0 and the bar
                      // must equal its starting nodes.
                      const std::vector<CTacka>& cvorovi = s.cvorovi.empty() ? pocetni : s.cvorovi;
                      ASSERT_EQ(s.cvorovi.empty() ? 0 : 1, dlg.PromeniVrednostSegmenta(s.i, s.x)) << s.opis;
                      const CGeometrijaSipke g = Sacuvana(dlg);
                      CPoliLinija3d const& p = g.GetPoliLinija3d();
                      ASSERT_EQ(4, p.BrojSegmenata()) << s.opis;
                      for (int k = 0; k < 5; ++k)
                          EXPECT_TRUE(p.GetCvor(k).IsEqual(cvorovi[k], CToler::gDefltTol))
                              << s.opis << " " << k << ": " << p.GetCvor(k).GetX() << ","
                              << p.GetCvor(k).GetY();
                      CDuz d;
                      CLuk a;
                      // The segment has to be an arc still; an edit that replaced it with its
                      // chord would leave the nodes right and lose the shape.
                      ASSERT_EQ(ASegment3d::SG_LUK3D, p.GetSegment(1, d, a, CToler::gDefltTol)) << s.opis;
                      const CTacka sredina = s.cvorovi.empty() ? CTacka(12, 2, 0) : s.sredina;
                      EXPECT_TRUE(a.SrednjaTacka().IsEqual(sredina, CToler::gDefltTol))
                          << s.opis << ": " << a.SrednjaTacka().GetX() << "," << a.SrednjaTacka().GetY();
                      EXPECT_NEAR(a.Duzina(), dlg.m_editSegment[0].GetValue(), 1e-9) << s.opis;
                      // Editing a value does not change which segment is current.
                      EXPECT_EQ(1, dlg.m_pregled.m_nTekuciSegment) << s.opis;
                  });
    }
}

// A straight copy of the chord of segment 2 goes after it; the segments behind move by it.
TEST_F(SegmentiTest, UmetanjeIzaLuka)
{
    CPoliLinija3d poli;
    const CToler& tol = CToler::gDefltTol;
    int greska = 0;
    poli.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(10, 0, 0)), TPL_KRAJ, 0, tol);
    poli.DodajSegment(CLuk(CTacka(10, 0, 0), CTacka(12, 2, 0), CTacka(10, 4, 0), greska), TPL_KRAJ, 0, tol);
    poli.DodajSegment(CDuz(CTacka(10, 4, 0), CTacka(0, 4, 0)), TPL_KRAJ, 0, tol);
    poli.DodajSegment(CDuz(CTacka(0, 4, 0), CTacka(0, 8, 0)), TPL_KRAJ, 0, tol);
    ASSERT_EQ(0, greska);
    CGeometrijaSipke g;
    g.SetPoliLinija3d(poli, tol);
    UDijalogu(g,
              [&](CDlgBazaPozicija& dlg)
              {
                  Tekuci(dlg, 1);
                  // The chord of the arc is (0, 4). Its copy runs from (10, 4) to (10, 8), and the
                  // nodes behind it rise by 4: (0, 4) becomes (0, 8) and (0, 8) becomes (0, 12).
                  // The copy is straight although its model is an arc, and it becomes the current
                  // segment.
                  dlg.UmetniSegment(1);
                  const CGeometrijaSipke umetnuta = Sacuvana(dlg);
                  CPoliLinija3d const& p = umetnuta.GetPoliLinija3d();
                  ASSERT_EQ(5, p.BrojSegmenata());
                  EXPECT_EQ(ASegment3d::SG_LUK3D, p.GetTipSegmenta(1));
                  EXPECT_EQ(ASegment3d::SG_DUZ3D, p.GetTipSegmenta(2));
                  OcekujCvorove(Sacuvana(dlg), {CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 4, 0),
                                                CTacka(10, 8, 0), CTacka(0, 8, 0), CTacka(0, 12, 0)});
                  EXPECT_EQ(2, dlg.m_pregled.m_nTekuciSegment);
                  // Before the first one, with the reference point at the end.
                  Tekuci(dlg, 0, 5);
                  dlg.UmetniSegment(0);
                  OcekujCvorove(Sacuvana(dlg),
                                {CTacka(-10, 0, 0), CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 4, 0),
                                 CTacka(10, 8, 0), CTacka(0, 8, 0), CTacka(0, 12, 0)});
                  EXPECT_EQ(6, dlg.m_pregled.m_nReferentni);
              });
}

// The property handlers over a standard of two grades: A (free ends) with items of 8 and 12, B
// (hooks) with items of 10, 14 and 6.
class SvojstvaTest : public DlgBazaPozicijaTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because it makes the document that gets the standard. The
        // new standard replaces the earlier one, so the grades are A as item 0 and B as item 1.
        DlgBazaPozicijaTest::SetUp();
        CPropis propis;
        CCelikItem a(L"A", 400000, 0, L"");
        a.m_oaiArr.Add(COblikovanjeArmatureItem(L"a8", 8, 1));
        a.m_oaiArr.Add(COblikovanjeArmatureItem(L"a12", 12, 1));
        CCelikItem b(L"B", 500000, 1, L"");
        b.m_oaiArr.Add(COblikovanjeArmatureItem(L"b10", 10, 1));
        b.m_oaiArr.Add(COblikovanjeArmatureItem(L"b14", 14, 1));
        b.m_oaiArr.Add(COblikovanjeArmatureItem(L"b6", 6, 1));
        propis.m_celikItemArr.Add(a);
        propis.m_celikItemArr.Add(b);
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        d->SetPropis(propis);
        mgr.closeobj(d);
    }
    // Hides the base's function of the same name, which is why the base is named in the call. The
    // ends are threads by default, and neither grade gives threads by itself, so a reset to a
    // grade's default ends is visible.
    CId Pozicija(int broj, const wchar_t* celik, const wchar_t* oblArm, int kraj = etkNavoj)
    {
        const CId id = DlgBazaPozicijaTest::Pozicija(broj, 100, celik);
        Izmeni(id,
               [&](APozicijaSipke& p)
               {
                   p.SetStrOblArm(oblArm);
                   p.SetTipKuke(1, kraj);
                   p.SetTipKuke(2, kraj);
               });
        return id;
    }
    template <class F> void UDijalogu(F f)
    {
        // Works on the positions made before the call; unlike the helper of the segment tests it
        // makes none.
        Vozac v;
        v.m_koraci.push_back([&](CDialog& d) { f(static_cast<CDlgBazaPozicija&>(d)); });
        CDlgBazaPozicija dlg;
        dlg.DoModal();
    }
    // The position as the dialog's transaction sees it.
    template <class F> static void Procitaj(CDlgBazaPozicija& dlg, const CId& id, F f)
    {
        // Goes through the dialog's manager, so it sees the edits before OK. The position is
        // closed when f returns, so f must not keep the reference.
        auto* p = static_cast<APozicijaSipke*>(dlg.m_manager.getobjR(id));
        f(*p);
        dlg.m_manager.closeobj(p);
    }
    static void SviRedovi(CDialog& d, int n)
    {
        // Starts at row 2: row 1 is taken to be selected already, as it is when the dialog opens.
        // A Ctrl click on it would take it out of the selection.
        for (int r = 2; r <= n; ++r)
            KlikNaRed(d, r, true);
    }
};

// The shape cell of a position: its marks from the length given or over, the added marks, a
// spatial shape and a given schedule place; threaded ends draw their symbols beside the shape.
TEST_F(SvojstvaTest, TheShapeCellMarksAndThreadsFollowThePosition)
{
    typedef CGridCellOblikPoz C;
    // The first one keeps the default ends, threads; the others have hooks, so that only navoj has
    // the symbols that are counted at the end.
    const CId navoj = Pozicija(1, L"A", L"a8"), kuka = Pozicija(2, L"A", L"a8", etkKuka);
    const CId prostorna = Pozicija(3, L"A", L"a8", etkKuka);
    Izmeni(
        prostorna,
        [](APozicijaSipke& p)
        {
            CPoliLinija3d poli;
            // Three legs, the last one leaving the plane to z = 40, which is what makes the bar
            // spatial.
            const CTacka t[] = {CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 50, 0), CTacka(100, 50, 40)};
            for (int i = 0; i < 3; ++i)
                poli.DodajSegment(CDuz(t[i], t[i + 1]), TPL_KRAJ, 0, CToler::gDefltTol);
            CGeometrijaSipke g;
            g.SetPoliLinija3d(poli, CToler::gDefltTol);
            p.SetGeometrijuSipke(g);
        });
    const CId mesto = Pozicija(4, L"A", L"a8", etkKuka);
    Izmeni(mesto,
           [](APozicijaSipke& p) { static_cast<CPozicijaSipke&>(p).PostaviIndexTransfZaCrtezSpecif(0); });
    // Dark pixels of the cell drawn alone on white.
    auto tamni = [](C& celija)
    {
        CDC dc;
        dc.Attach(gfx::CreateSurfaceDC(160, 48));
        dc.FillSolidRect(0, 0, 160, 48, 0xFFFFFF);
        celija.Draw(&dc, 1, 2, CRect(0, 0, 160, 48));
        int n = 0;
        for (int j = 0; j < 48; ++j)
            for (int i = 0; i < 160; ++i)
                n += dc.GetPixel(i, j) == 0 ? 1 : 0;
        return n;
    };
    // staje tells that the bar fits the transport limit, zadata that the limit is a given one. If
    // it does not fit, the over mark comes whatever zadata says; if it fits, the given mark shows
    // when zadata is set. The added marks are passed through.
    const struct
    {
        const CId* pozicija;
        bool staje, zadata;
        int dodatne, oznake;
    } slucajevi[] = {
        {&kuka, true, false, 0, 0},
        {&kuka, false, false, 0, C::kOznPrekoracenaDuzina},
        {&kuka, false, true, 0, C::kOznPrekoracenaDuzina},
        {&kuka, true, true, 0, C::kOznZadataDuzina},
        {&kuka, true, false, C::kOznPolarno | C::kOznPrecnik, C::kOznPolarno | C::kOznPrecnik},
        {&prostorna, true, false, 0, C::kOzn3d},
        {&mesto, true, false, 0, C::kOznZadatPolozaj},
        {&navoj, true, false, 0, 0},
    };
    int saNavojem = 0, bezNavoja = 0;
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message()
                     << (c.pozicija - &navoj) << " " << c.staje << c.zadata << " " << c.dodatne);
        CBaseManager mgr;
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjR(*c.pozicija));
        ASSERT_TRUE(p);
        C celija;
        const int oznake = celija.PostaviPoziciju(*p, c.staje, c.zadata, c.dodatne);
        mgr.closeobj(p);
        // The shaping error depends on the bend data of the standard, which this test does not set
        // up, so its bit is masked out. What the call returns and what the cell keeps must be the
        // same in full.
        EXPECT_EQ(c.oznake, oznake & ~C::kOznGreskaOblikovanja);
        EXPECT_EQ(oznake, celija.DajOznake());
        EXPECT_EQ(1, celija.m_bProstorniPrikaz);
        if (c.pozicija == &navoj) saNavojem = tamni(celija);
        if (c.pozicija == &kuka && c.oznake == 0) bezNavoja = tamni(celija);
    }
    EXPECT_GT(bezNavoja, 0);
    // The shapes are equal but for the ends, so the surplus of black pixels comes from the thread
    // symbols.
    EXPECT_GT(saNavojem, bezNavoja + 10);
}

// Each end kind: its combo item, the box ticked for a turned hook, and the icon beside it.
TEST_F(SvojstvaTest, KrajeviBirajuStavkuIIkonu)
{
    struct Ikona : CButtonST
    {
        static HICON Od(const CButtonST& b) { return b.*&Ikona::m_hIconIn; }
    };
    struct Slucaj
    {
        int kraj, stavka, cekiran;
        HICON pocetak, krajIkona;
    };
    // A hook and a turned hook share item 0 and differ in the box alone. The start and the end
    // have icons of their own for hooks, threads and couplers, and share the one for a free end.
    const Slucaj slucajevi[] = {
        {etkKuka, 0, BST_UNCHECKED, CButtonST::hIconKuka, CButtonST::hIconKuka2},
        {etkKukaObrnuta, 0, BST_CHECKED, CButtonST::hIconKukaDole, CButtonST::hIconKuka2Dole},
        {etkSlobodan, 1, BST_UNCHECKED, CButtonST::hIconSlobodan, CButtonST::hIconSlobodan},
        {etkNavoj, 2, BST_UNCHECKED, CButtonST::hIconNavojLevo, CButtonST::hIconNavojDesno},
        {etkSpojnica, 3, BST_UNCHECKED, CButtonST::hIconSpojnicaZvezdicaLevo,
         CButtonST::hIconSpojnicaZvezdicaDesno},
    };
    for (const Slucaj& s : slucajevi)
    {
        TearDown();
        SetUp();
        // The same kind at both ends, so that one case covers both combos, both boxes and both
        // icons.
        Pozicija(1, L"B", L"b10", s.kraj);
        UDijalogu(
            [&](CDlgBazaPozicija& dlg)
            {
                EXPECT_EQ(s.stavka, dlg.m_cmbPocetak.GetCurSel()) << s.kraj;
                EXPECT_EQ(s.stavka, dlg.m_cmbKraj.GetCurSel()) << s.kraj;
                EXPECT_EQ(s.cekiran, dlg.m_btn1014.GetCheck()) << s.kraj;
                EXPECT_EQ(s.cekiran, dlg.m_btn1015.GetCheck()) << s.kraj;
                EXPECT_EQ(s.pocetak, Ikona::Od(dlg.m_btn1014)) << s.kraj;
                EXPECT_EQ(s.krajIkona, Ikona::Od(dlg.m_btn1015)) << s.kraj;
                // The box turns a hook only: enabled with the hook item alone.
                EXPECT_EQ(s.stavka == 0, dlg.m_btn1014.IsWindowEnabled() != FALSE) << s.kraj;
                EXPECT_EQ(s.stavka == 0, dlg.m_btn1015.IsWindowEnabled() != FALSE) << s.kraj;
            });
    }
    // Picking each item of either end's combo: the box cleared and disabled but for a hook, and
    // the end's icon; the other end untouched.
    TearDown();
    SetUp();
    Pozicija(1, L"B", L"b10", etkKukaObrnuta);
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            // Back at the hook, unturned: its box was cleared on the way.
            const HICON pocetak[] = {CButtonST::hIconKuka, CButtonST::hIconSlobodan,
                                     CButtonST::hIconNavojLevo, CButtonST::hIconSpojnicaZvezdicaLevo};
            const HICON kraj[] = {CButtonST::hIconKuka2Dole, CButtonST::hIconSlobodan,
                                  CButtonST::hIconNavojDesno, CButtonST::hIconSpojnicaZvezdicaDesno};
            // Leaves the hook and comes back to it last. The bar opened with turned hooks, and
            // after the way round the box has to be clear and the icon the unturned one.
            for (int stavka : {1, 2, 3, 0})
            {
                ui::test::SelectItem(dlg.m_cmbPocetak.m_hWnd, stavka);
                EXPECT_EQ(stavka == 0, dlg.m_btn1014.IsWindowEnabled() != FALSE) << stavka;
                EXPECT_EQ(pocetak[stavka], Ikona::Od(dlg.m_btn1014)) << stavka;
                EXPECT_TRUE(dlg.m_btn1015.IsWindowEnabled()) << stavka;
                EXPECT_EQ(kraj[0], Ikona::Od(dlg.m_btn1015)) << stavka;
            }
            EXPECT_EQ(BST_UNCHECKED, dlg.m_btn1014.GetCheck());
            // The hook is left out here, so the box of the end is expected to be disabled in the
            // three rounds.
            for (int stavka : {1, 2, 3})
            {
                ui::test::SelectItem(dlg.m_cmbKraj.m_hWnd, stavka);
                EXPECT_EQ(stavka == 0, dlg.m_btn1015.IsWindowEnabled() != FALSE) << stavka;
                EXPECT_EQ(kraj[stavka], Ikona::Od(dlg.m_btn1015)) << stavka;
                EXPECT_TRUE(dlg.m_btn1014.IsWindowEnabled()) << stavka;
            }
        });
}

TEST_F(SvojstvaTest, CelikBiraNajbliziPrecnik)
{
    struct Slucaj
    {
        const wchar_t *celik, *oblArm, *novi;
    };
    // The new item is the one whose diameter is nearest to the old one. From 12 both 10 and 14 are
    // 2 away, and from 8 both 10 and 6; b10 comes first in the grade and is taken each time.
    const Slucaj slucajevi[] = {
        {L"A", L"a12", L"b10"}, // 10 and 14 equally near: the first
        {L"A", L"a8", L"b10"},  // 10 and 6 equally near: the first
        {L"B", L"b14", L"b14"}, // already of the grade
        {L"X", L"b14", L"b14"}, // a grade outside the standard: the item of the same name
        {L"X", L"zz", L"b10"},  // else the first
    };
    std::vector<CId> ids;
    int broj = 0;
    for (const Slucaj& s : slucajevi)
        ids.push_back(Pozicija(++broj, s.celik, s.oblArm));
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            // The five positions are changed by one choice, so each must get its own nearest item
            // and not the one found for the first row.
            SviRedovi(dlg, broj);
            ui::test::SelectItem(dlg.GetDlgItem(1010)->m_hWnd, 1);
            // The list of shape classes is filled again for grade B, which has three items.
            EXPECT_EQ(3, static_cast<CComboBox*>(dlg.GetDlgItem(1011))->GetCount());
            for (size_t i = 0; i < ids.size(); ++i)
                Procitaj(dlg, ids[i],
                         [&](APozicijaSipke& p)
                         {
                             EXPECT_EQ(L"B", p.GetStrCelik()) << i;
                             EXPECT_EQ(slucajevi[i].novi, p.GetStrOblArm()) << i;
                             // Several selected: the ends stay.
                             EXPECT_EQ(etkNavoj, p.GetTipKuke(1)) << i;
                             EXPECT_EQ(etkNavoj, p.GetTipKuke(2)) << i;
                         });
        });
}

// A change of grade, shape class, an end kind or the stirrup flag redraws the drawn bars of the
// selected position and no other; a marking box changes the position without a redraw.
TEST_F(SvojstvaTest, IzmenaPrecrtavaSipkeSamoIzabranePozicije)
{
    // The ends are free, so that choosing a thread and a coupler below are real changes. Each
    // position has one drawn bar, whose id is looked for in the redraw log.
    const CId a = Pozicija(1, L"A", L"a8", etkSlobodan), b = Pozicija(2, L"A", L"a8", etkSlobodan);
    const CId sa = Sipka(a, 1), sb = Sipka(b, 1);
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            // Returns the action instead of doing it, so that the table can hold it. The id and
            // the row are copied into the inner lambda, since they are parameters that are gone
            // when it runs.
            const auto izaberi = [&](int id, int red)
            { return [&dlg, id, red] { ui::test::SelectItem(dlg.GetDlgItem(id)->m_hWnd, red); }; };
            const auto klik = [&](int id)
            {
                // The command is sent to the dialog directly, which reaches the handlers of the
                // marking boxes in this display too; a mouse click would need them to be visible.
                return [&dlg, id] {
                    ::SendMessageW(dlg.m_hWnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                                   (LPARAM)dlg.GetDlgItem(id)->m_hWnd);
                };
            };
            const struct
            {
                const char* ime;
                std::function<void()> izmena;
                bool precrtava;
            } slucajevi[] = {
                {"shape class", izaberi(1011, 1), true}, {"grade", izaberi(1010, 1), true},
                {"start kind", izaberi(1003, 2), true},  {"end kind", izaberi(1004, 3), true},
                {"stirrup", klik(1009), true},           {"bend radius mark", klik(1197), false},
                {"angle mark", klik(1198), false},
            };
            const auto u = [](const CId& id)
            {
                const std::vector<CId>& log = CBaseManager::RedrawLog();
                return std::find(log.begin(), log.end(), id) != log.end();
            };
            for (const auto& c : slucajevi)
            {
                SCOPED_TRACE(c.ime);
                // The log gathers ids from one operation to the next, so it is emptied before each
                // change to show that change alone.
                CBaseManager::ClearRedrawLog();
                c.izmena();
                EXPECT_EQ(c.precrtava, u(sa));
                EXPECT_FALSE(u(sb));
            }
            Procitaj(dlg, a,
                     [](APozicijaSipke& p)
                     {
                         EXPECT_EQ(L"B", p.GetStrCelik());
                         EXPECT_EQ(1, p.GetUzengija());
                         EXPECT_EQ(1, p.DajObelezavanjeRadijusaPovijanja());
                         EXPECT_EQ(1, p.DajObelezavanjeSkretnihUglova());
                     });
            Procitaj(dlg, b, [](APozicijaSipke& p) { EXPECT_EQ(L"A", p.GetStrCelik()); });
            // Over both rows the ends are left alone: the stirrup change itself redraws both.
            SviRedovi(dlg, 2);
            CBaseManager::ClearRedrawLog();
            klik(1009)();
            EXPECT_TRUE(u(sa));
            EXPECT_TRUE(u(sb));
            Procitaj(dlg, b, [](APozicijaSipke& p) { EXPECT_EQ(1, p.GetUzengija()); });
        });
}

// One position selected: a grade or stirrup change resets its ends to the default.
TEST_F(SvojstvaTest, JednaPozicijaDobijaPodrazumevaneKrajeve)
{
    const CId id = Pozicija(1, L"A", L"a8");
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            auto krajevi = [&](int ocekivano, const char* opis)
            {
                Procitaj(dlg, id,
                         [&](APozicijaSipke& p)
                         {
                             EXPECT_EQ(ocekivano, p.GetTipKuke(1)) << opis;
                             EXPECT_EQ(ocekivano, p.GetTipKuke(2)) << opis;
                         });
            };
            // The thread ends follow the last change: the stirrup gives hooks, taking it off gives
            // the free ends of grade A, and grade B gives hooks again. With one row selected the
            // ends are reset; CelikBiraNajbliziPrecnik shows that over several rows they stay.
            ui::test::Click(dlg.GetDlgItem(1009)->m_hWnd);
            EXPECT_EQ(BST_CHECKED, dlg.m_btn1009.GetCheck());
            krajevi(etkKuka, "stirrup");
            ui::test::Click(dlg.GetDlgItem(1009)->m_hWnd);
            krajevi(etkSlobodan, "grade without hooks");
            ui::test::SelectItem(dlg.GetDlgItem(1010)->m_hWnd, 1);
            krajevi(etkKuka, "grade with hooks");
            EXPECT_EQ(0, static_cast<CComboBox*>(dlg.GetDlgItem(1003))->GetCurSel());
        });
}

// A grade outside the standard shows no grade: unchecking the stirrup box keeps the ends.
TEST_F(SvojstvaTest, UzengijaSaCelikomVanPropisa)
{
    const CId id = Pozicija(1, L"X", L"x8");
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            // Grade X is not in the standard, so nothing is chosen in the combo, and there is no
            // grade to take default ends from.
            ASSERT_EQ(-1, dlg.m_cmbCelik.GetCurSel());
            // The first click makes a stirrup and gives it hooks. The second takes the stirrup off
            // and, without a known grade, leaves the hooks in place.
            ui::test::Click(dlg.GetDlgItem(1009)->m_hWnd);
            ui::test::Click(dlg.GetDlgItem(1009)->m_hWnd);
            Procitaj(dlg, id,
                     [&](APozicijaSipke& p)
                     {
                         EXPECT_EQ(0, p.GetUzengija());
                         EXPECT_EQ(etkKuka, p.GetTipKuke(1));
                     });
        });
}

// From the indeterminate state a click checks the box; spirals never become stirrups.
TEST_F(SvojstvaTest, UzengijaMenjaSamoPoliLinije)
{
    const CId a = Pozicija(1, L"A", L"a8"), b = Pozicija(2, L"A", L"a8"), s = Pozicija(3, L"A", L"a8");
    Izmeni(b, [](APozicijaSipke& p) { p.SetUzengija(1); });
    CGeometrijaSipke spirala;
    ASSERT_EQ(1, spirala.SetSpirala(CTacka(0, 0, 0), CTacka(50, 0, 0), 5, 10, CVektor::zVektor));
    Izmeni(s, [&](APozicijaSipke& p) { p.SetGeometrijuSipke(spirala); });
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            SviRedovi(dlg, 2);
            // One position is a stirrup and the other is not, so the box opens in the third state.
            // The first click then means yes for both, and the second one no for both.
            ASSERT_EQ(BST_INDETERMINATE, dlg.m_btn1009.GetCheck());
            for (int stanje : {1, 0})
            {
                ui::test::Click(dlg.GetDlgItem(1009)->m_hWnd);
                EXPECT_EQ(stanje ? BST_CHECKED : BST_UNCHECKED, dlg.m_btn1009.GetCheck());
                for (const CId& id : {a, b})
                    Procitaj(dlg, id, [&](APozicijaSipke& p) { EXPECT_EQ(stanje, p.GetUzengija()); });
            }
            // The spiral joins the selection while both others are off. The click makes a stirrup
            // of the bar of segments and passes over the spiral, without refusing the whole
            // change.
            KlikNaRed(dlg, 3, true);
            ui::test::Click(dlg.GetDlgItem(1009)->m_hWnd);
            Procitaj(dlg, a, [&](APozicijaSipke& p) { EXPECT_EQ(1, p.GetUzengija()); });
            Procitaj(dlg, s, [&](APozicijaSipke& p) { EXPECT_EQ(0, p.GetUzengija()); });
        });
}

// A thread or a coupler skips circles and spirals; a hook or a free end changes all.
TEST_F(SvojstvaTest, KrajeviPoVrstiSipke)
{
    const CId poli = Pozicija(1, L"A", L"a8", etkSlobodan), k = Pozicija(2, L"A", L"a8", etkSlobodan),
              sp = Pozicija(3, L"A", L"a8", etkSlobodan);
    CGeometrijaSipke g;
    ASSERT_EQ(1, g.SetKrug(CTacka(0, 0, 0), CTacka(10, 0, 0), 5, CVektor::zVektor));
    Izmeni(k, [&](APozicijaSipke& p) { p.SetGeometrijuSipke(g); });
    ASSERT_EQ(1, g.SetSpirala(CTacka(0, 0, 0), CTacka(50, 0, 0), 5, 10, CVektor::zVektor));
    Izmeni(sp, [&](APozicijaSipke& p) { p.SetGeometrijuSipke(g); });
    // kraj is the end the combo belongs to. poli is the end kind expected of the bar of segments,
    // ostali the one expected of the circle and the spiral.
    struct Slucaj
    {
        int kombo, stavka, kraj, poli, ostali;
    };
    // A thread and a coupler reach the bar of segments alone, and the others keep their free ends.
    // The hook and the free end reach the three of them.
    const Slucaj slucajevi[] = {
        {1003, 2, 1, etkNavoj, etkSlobodan},
        {1004, 3, 2, etkSpojnica, etkSlobodan},
        {1003, 0, 1, etkKuka, etkKuka},
        {1004, 1, 2, etkSlobodan, etkSlobodan},
    };
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            SviRedovi(dlg, 3);
            for (const Slucaj& s : slucajevi)
            {
                ui::test::SelectItem(dlg.GetDlgItem(s.kombo)->m_hWnd, s.stavka);
                Procitaj(dlg, poli, [&](APozicijaSipke& p) { EXPECT_EQ(s.poli, p.GetTipKuke(s.kraj)); });
                for (const CId& id : {k, sp})
                    Procitaj(dlg, id, [&](APozicijaSipke& p) { EXPECT_EQ(s.ostali, p.GetTipKuke(s.kraj)); });
            }
            // The hook turned the other way.
            ui::test::Click(dlg.GetDlgItem(1014)->m_hWnd);
            Procitaj(dlg, poli, [&](APozicijaSipke& p) { EXPECT_EQ(etkKukaObrnuta, p.GetTipKuke(1)); });
        });
}

// The preview draws each end as the combo and the hook box give it: a hook, turned over with
// the box, a free end, a thread or a coupler.
TEST_F(SvojstvaTest, PregledCrtaKrajeveIzKombaIBoksa)
{
    const CId id = Pozicija(1, L"A", L"a8", etkSlobodan);
    struct Slucaj
    {
        int stavka;
        bool obrnuta;
        int tip;
    };
    const Slucaj slucajevi[] = {
        {0, false, etkKuka},  {0, true, etkKukaObrnuta}, {1, false, etkSlobodan},
        {2, false, etkNavoj}, {3, false, etkSpojnica},
    };
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            // The reference stays on the preview's own drawing, so each check reads the state
            // after the latest change.
            const CCrtezSipke& crtez = dlg.m_pregled.m_crtezSipke;
            for (int kraj : {1, 2})
                for (const Slucaj& s : slucajevi)
                {
                    SCOPED_TRACE(std::to_string(kraj) + ": " + std::to_string(s.stavka) +
                                 (s.obrnuta ? " turned over" : ""));
                    // The ids follow the number of the end: 1003 and 1004 are the combos of ends 1
                    // and 2, 1014 and 1015 their hook boxes. The turned hook follows the plain one
                    // in the table, so the box is clear when it is clicked.
                    ui::test::SelectItem(dlg.GetDlgItem(1002 + kraj)->m_hWnd, s.stavka);
                    if (s.obrnuta) ui::test::Click(dlg.GetDlgItem(1013 + kraj)->m_hWnd);
                    Procitaj(dlg, id, [&](APozicijaSipke& p) { EXPECT_EQ(s.tip, p.GetTipKuke(kraj)); });
                    EXPECT_EQ(s.tip, kraj == 1 ? crtez.m_eZavrsetakPocetka : crtez.m_eZavrsetakKraja);
                }
        });
}

// A circle alone refuses a thread or a coupler: the combo shows its own end again.
TEST_F(SvojstvaTest, KrugSamOdbijaNavojIPrikazujeSvojKraj)
{
    const CId poli = Pozicija(1, L"A", L"a8", etkSlobodan), k = Pozicija(2, L"A", L"a8", etkSlobodan);
    CGeometrijaSipke g;
    ASSERT_EQ(1, g.SetKrug(CTacka(0, 0, 0), CTacka(10, 0, 0), 5, CVektor::zVektor));
    Izmeni(k, [&](APozicijaSipke& p) { p.SetGeometrijuSipke(g); });
    (void)poli;
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            KlikNaRed(dlg, 2);
            for (const int kombo : {1003, 1004})
            {
                // A thread is tried at the start and a coupler at the end. The circle takes
                // neither, so the combo must go back to item 1, the free end, and not keep showing
                // a choice that was not stored.
                ui::test::SelectItem(dlg.GetDlgItem(kombo)->m_hWnd, kombo == 1003 ? 2 : 3);
                EXPECT_EQ(1, static_cast<CComboBox*>(dlg.GetDlgItem(kombo))->GetCurSel()) << kombo;
                Procitaj(dlg, k,
                         [&](APozicijaSipke& p) { EXPECT_EQ(etkSlobodan, p.GetTipKuke(kombo - 1002)); });
            }
        });
}

// Added quantity: a total below 0 is stored as 0; an unchanged value rewrites nothing.
// The dialog draws a rule between the added quantity and the total, halfway down the gap between
// their edits: from under the preview to the added quantity's edit it shows over the dialog's
// background, with nothing above or below it.
TEST_F(SvojstvaTest, ARuleSeparatesTheAddedQuantityFromTheTotal)
{
    Pozicija(1, L"A", L"a8");
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            ui::test::Paint(dlg.m_hWnd);
            CRect dodata, ukupno, pregled;
            dlg.m_editDodata.GetWindowRect(&dodata);
            dlg.ScreenToClient(&dodata);
            dlg.m_editUkupno.GetWindowRect(&ukupno);
            dlg.ScreenToClient(&ukupno);
            dlg.m_pregled.GetWindowRect(&pregled);
            dlg.ScreenToClient(&pregled);
            // The layout the test relies on: a gap between the two edits with room for the rule
            // and a line on each side, and the preview ending to the left of the added quantity,
            // close to it.
            ASSERT_LT(dodata.bottom + 2, ukupno.top);
            ASSERT_LT(pregled.right + 4, dodata.left);
            ASSERT_GT(pregled.right, dodata.left - 100);
            // The row halfway between the bottom of one edit and the top of the other; the rule is
            // expected in exactly this row.
            const int y = (dodata.bottom + ukupno.top) / 2;
            const SnimakProzora slika(dlg.m_hWnd);
            const COLORREF crna = RGB(0, 0, 0);
            // A strip one pixel high. The number of black pixels in it has to equal its width, so
            // the rule is without gaps; the rows above and below must have none, so it is one
            // pixel thick.
            const RECT vidljiva{pregled.right, y, dodata.left, y + 1};
            EXPECT_EQ(vidljiva.right - vidljiva.left, slika.Broj(crna, vidljiva));
            for (const int red : {y - 1, y + 1})
                EXPECT_EQ(0, slika.Broj(crna, RECT{pregled.right, red, dodata.left, red + 1})) << red;
        });
}

// A window zoomed into in the preview stays through a change of an end kind or of the stirrup
// box; choosing another row shows the whole bar again.
TEST_F(SvojstvaTest, EndAndStirrupChangesKeepTheZoomedWindowAnotherRowZoomsAll)
{
    struct Pristup : CEditWithCmndGC
    {
        static CGabarit2d Prozor(CEditWithCmndGC& e)
        {
            // The same way to the protected GetGC as in the test of the next view.
            CCmndGfxContext* (CEditWithCmndGC::*gc)() = &Pristup::GetGC;
            // A window set or a zoom asked for takes effect at the next paint.
            ui::test::Paint(e.m_hWnd);
            return (e.*gc)()->GetWorldWindow();
        }
    };
    Pozicija(1, L"A", L"a8");
    Pozicija(2, L"A", L"a8");
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            // The window that shows the whole bar, kept for comparison.
            const CGabarit2d ceo = Pristup::Prozor(dlg.m_pregled);
            const CTacka2d mn = ceo.GetMinTeme();
            // Asks for a quarter of the width and height from the lower corner. The window that
            // results may be fitted to the shape of the control, so it is read back and just has
            // to be less than half as wide.
            dlg.m_pregled.SetGabarit(
                CGabarit2d(mn, CTacka2d(mn.GetX() + ceo.GetDeltaX() / 4, mn.GetY() + ceo.GetDeltaY() / 4)));
            const CGabarit2d uvecan = Pristup::Prozor(dlg.m_pregled);
            ASSERT_LT(uvecan.GetDeltaX(), ceo.GetDeltaX() / 2);
            // Compares both corners of the window within the tolerance, so a move is noticed as
            // well as a change of size.
            const auto isti = [&](const char* korak)
            {
                const CGabarit2d g = Pristup::Prozor(dlg.m_pregled);
                EXPECT_TRUE(g.GetMinTeme().IsEqual(uvecan.GetMinTeme(), CToler::gDefltTol) &&
                            g.GetMaxTeme().IsEqual(uvecan.GetMaxTeme(), CToler::gDefltTol))
                    << korak << ": " << g.GetMinTeme().GetX() << ", " << g.GetMinTeme().GetY() << " .. "
                    << g.GetMaxTeme().GetX() << ", " << g.GetMaxTeme().GetY();
            };
            ui::test::SelectItem(dlg.GetDlgItem(1003)->m_hWnd, 1);
            ui::test::Pump();
            isti("start kind");
            ui::test::SelectItem(dlg.GetDlgItem(1004)->m_hWnd, 0);
            ui::test::Pump();
            isti("end kind");
            ui::test::Click(dlg.GetDlgItem(1009)->m_hWnd);
            ui::test::Pump();
            isti("stirrup");
            // Another row is another bar, for which the old window would make no sense; the view
            // must widen to more than twice the enlarged one.
            KlikNaRed(dlg, 2);
            EXPECT_GT(Pristup::Prozor(dlg.m_pregled).GetDeltaX(), 2 * uvecan.GetDeltaX());
        });
}

TEST_F(SvojstvaTest, DodataKolicina)
{
    const CId a = Pozicija(1, L"A", L"a8"), b = Pozicija(2, L"A", L"a8");
    Sipka(a, 3);
    Sipka(b, 1);
    Izmeni(b, [](APozicijaSipke& p) { p.SetDeltaKomada(4); });
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            // Three pieces are drawn, so -5 would make the total -2. The added quantity is stored
            // as -3 instead, which brings the total to 0.
            ui::test::ReplaceText(dlg.GetDlgItem(1127)->m_hWnd, L"-5");
            // The value is taken when the edit loses the focus, so the focus goes to another
            // control before the position is read.
            ui::test::Focus(dlg.GetDlgItem(1002)->m_hWnd);
            Procitaj(dlg, a,
                     [&](APozicijaSipke& p)
                     {
                         EXPECT_EQ(-3, p.GetDeltaKomada());
                         EXPECT_EQ(0, p.BrojKomadaZaSpecifikaciju());
                     });
            // Two rows with different added quantities show none; leaving the empty edit keeps them.
            KlikNaRed(dlg, 2, true);
            // The rows now hold -3 and 4, and the field is empty. Passing through it must not be
            // read as an entry of 0, or both would lose their quantities.
            ASSERT_EQ(L"", Tekst(dlg, 1127));
            ui::test::Focus(dlg.GetDlgItem(1127)->m_hWnd);
            ui::test::Focus(dlg.GetDlgItem(1002)->m_hWnd);
            Procitaj(dlg, b, [&](APozicijaSipke& p) { EXPECT_EQ(4, p.GetDeltaKomada()); });
        });
}

// A negative length and a refused Dx are put back; an accepted one is written.
TEST_F(SvojstvaTest, VrednostiSegmentaIzEdita)
{
    const CId id = Pozicija(1, L"A", L"a8");
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            // Types a value and leaves the field, as a user does; the dialog acts when the focus
            // goes.
            auto unesi = [&](int edit, const wchar_t* tekst)
            {
                ui::test::ReplaceText(dlg.GetDlgItem(edit)->m_hWnd, tekst);
                ui::test::Focus(dlg.GetDlgItem(1002)->m_hWnd);
            };
            // The first leg is 100 long along x. A length of -3 is no length, and Dx 0 would
            // shrink the leg to a point, so both fields go back to 100. The length 40 is stored
            // and moves node 1 to (40, 0).
            unesi(1156, L"-3");
            EXPECT_DOUBLE_EQ(100.0, dlg.m_editSegment[0].GetValue());
            unesi(1074, L"0");
            EXPECT_DOUBLE_EQ(100.0, dlg.m_editSegment[1].GetValue());
            unesi(1156, L"40");
            Procitaj(dlg, id,
                     [&](APozicijaSipke& p)
                     {
                         EXPECT_TRUE(p.GetGeometrijuSipke().GetPoliLinija3d().GetCvor(1).IsEqual(
                             CTacka(40, 0, 0), CToler::gDefltTol));
                     });
            EXPECT_DOUBLE_EQ(40.0, dlg.m_editSegment[0].GetValue());
        });
}

// A comment typed with several rows selected is written to each of them when the edit loses the
// focus.
TEST_F(SvojstvaTest, NapomenaSvimIzabranim)
{
    const CId a = Pozicija(1, L"A", L"a8"), b = Pozicija(2, L"A", L"a8");
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            SviRedovi(dlg, 2);
            ui::test::ReplaceText(dlg.GetDlgItem(1002)->m_hWnd, L"gornja zona");
            ui::test::Focus(dlg.GetDlgItem(1127)->m_hWnd);
            for (const CId& id : {a, b})
                Procitaj(dlg, id, [&](APozicijaSipke& p) { EXPECT_EQ(L"gornja zona", p.GetStrKomentar()); });
        });
}

// Keys over the four segments of the preview's bar.
TEST_F(SegmentiTest, TasteriPomerajuTekuciSegment)
{
    struct Slucaj
    {
        int pocetni;
        UINT taster;
        int tekuci;
        bool obavestenje;
    };
    // The numbers run from 0 to 3 and wrap round: Up goes from 3 to 0 and Left from 0 to 3. Home
    // and End on the segment they lead to change nothing and so send no notice, and the space bar
    // is not a key of the preview.
    const Slucaj slucajevi[] = {
        {2, VK_HOME, 0, true},  {0, VK_HOME, 0, false}, {1, VK_END, 3, true},
        {3, VK_END, 3, false},  {3, VK_UP, 0, true},    {0, VK_LEFT, 3, true},
        {1, VK_RIGHT, 2, true}, {1, VK_DOWN, 0, true},  {1, VK_SPACE, 1, false},
    };
    UDijalogu(Oblik({CTacka(0, 0, 0), CTacka(2, 0, 0), CTacka(2, 1, 0), CTacka(5, 1, 0), CTacka(5, 4, 0)}),
              [&](CDlgBazaPozicija& dlg)
              {
                  for (const Slucaj& s : slucajevi)
                  {
                      Tekuci(dlg, s.pocetni);
                      // A value no length can have. If the key leads to a notice, the dialog
                      // writes the current length over it; if not, -1 is still there, and the
                      // comparison below tells the two apart.
                      dlg.m_editSegment[0].SetValue(-1);
                      dlg.m_pregled.OnKeyDown(s.taster, 1, 0);
                      EXPECT_EQ(s.tekuci, dlg.m_pregled.m_nTekuciSegment) << s.pocetni << " " << s.taster;
                      EXPECT_EQ(s.obavestenje, dlg.m_editSegment[0].GetValue() != -1)
                          << s.pocetni << " " << s.taster;
                  }
              });
    TearDown();
    SetUp();
    UDijalogu(Oblik({CTacka(0, 0, 0), CTacka(2, 0, 0)}),
              [&](CDlgBazaPozicija& dlg)
              {
                  // With a single segment there is nowhere to go and nothing that may be deleted,
                  // so the field keeps its -1 and the bar its segment.
                  for (UINT taster : {VK_UP, VK_LEFT, VK_DELETE})
                  {
                      dlg.m_editSegment[0].SetValue(-1);
                      dlg.m_pregled.OnKeyDown(taster, 1, 0);
                      EXPECT_EQ(0, dlg.m_pregled.m_nTekuciSegment);
                      EXPECT_EQ(-1, dlg.m_editSegment[0].GetValue()) << taster;
                  }
                  EXPECT_EQ(1, Sacuvana(dlg).GetPoliLinija3d().BrojSegmenata());
              });
}

// Delete is refused while the reference point is the current midpoint; otherwise it asks and
// OK deletes.
TEST_F(SegmentiTest, DeleteBriseUzPotvrdu)
{
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            auto& dlg = static_cast<CDlgBazaPozicija&>(d);
            // The reference point is the middle of segment 1, the one to be deleted, so it would
            // lose its place: the key is answered with a message and the bar keeps its 3 segments.
            // Below, the middle of segment 0 is the reference, and segment 1 may go.
            Tekuci(dlg, 1, 1, 1);
            dlg.m_pregled.OnKeyDown(VK_DELETE, 1, 0);
            EXPECT_EQ(3, Sacuvana(dlg).GetPoliLinija3d().BrojSegmenata());
            Tekuci(dlg, 1, 0, 1);
            // The mark of -1 again: the field must have been written anew after the deletion, with
            // the length of the segment that is now current.
            dlg.m_editSegment[0].SetValue(-1);
            dlg.m_pregled.OnKeyDown(VK_DELETE, 1, 0);
            const CPoliLinija3d posle = Sacuvana(dlg).GetPoliLinija3d();
            EXPECT_EQ(2, posle.BrojSegmenata());
            // The panel shows the segment now current.
            const int k = dlg.m_pregled.m_nTekuciSegment;
            // The number of the current segment has to be valid for the shorter bar; checked
            // before GetSegment is called with it.
            ASSERT_TRUE(k >= 0 && k < posle.BrojSegmenata());
            CDuz duz;
            CLuk luk;
            posle.GetSegment(k, duz, luk, CToler::gDefltTol);
            EXPECT_NEAR(duz.Duzina(), dlg.m_editSegment[0].GetValue(), 1e-6);
        });
    m_id = Pozicija(1);
    Izmeni(
        m_id,
        [&](APozicijaSipke& p) {
            p.SetGeometrijuSipke(Oblik({CTacka(0, 0, 0), CTacka(2, 0, 0), CTacka(2, 1, 0), CTacka(5, 1, 0)}));
        });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
    // Two boxes in all: the refusal and then the question. A third one, or none for the refusal,
    // would fail here before the texts are compared.
    ASSERT_EQ(2u, v.m_poruke.size());
    EXPECT_EQ(L"Trenutni polozaj referentne tacke onemogucava brisanje ovog segmenta.", v.m_poruke[0].tekst);
    EXPECT_EQ(L"Greska", v.m_poruke[0].naslov);
    EXPECT_EQ(L"Izabrani segment ce biti obrisan.", v.m_poruke[1].tekst);
    EXPECT_EQ(L"Greska", v.m_poruke[1].naslov);
}

// The schedule orientation: forward from none takes candidate 0, back the last; the position
// stores the candidate's index and its row the mark; 1167 makes every selected one automatic.
TEST_F(SvojstvaTest, PogledZaIzvestaj)
{
    const CId a = Pozicija(1, L"A", L"a8"), b = Pozicija(2, L"A", L"a8");
    // Position 2 starts with a given orientation, so that the reset over both rows at the end has
    // something to undo there.
    Izmeni(b, [](APozicijaSipke& p) { p.PostaviIndexTransfZaCrtezSpecif(0); });
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            auto oznaka = [&](const CId& id)
            {
                int o = 0;
                dlg.m_mapOznake.Lookup(id.AsInt64(), o);
                // 32 is the bit of the given schedule place in the row's marks.
                return (o & 32) != 0;
            };
            auto indeks = [&](const CId& id)
            {
                // Read through the dialog's transaction. -1 means that the orientation is
                // automatic.
                int i = 0;
                Procitaj(dlg, id, [&](APozicijaSipke& p) { i = p.DajIndexTransfZaCrtezSpecif(); });
                return i;
            };
            // The list of candidates, each with the index by which it is known outside the list.
            // Position a stores indeksi[0], for instance, and not the place 0; the label, in turn,
            // counts the places from 1.
            const auto& indeksi = dlg.m_pregled.DajIndekseZaIzvestaj();
            const int n = (int)indeksi.GetSize();
            ASSERT_GT(n, 1);
            // Not in the schedule kind: only the zoom and the label.
            dlg.KoracajPogledZaIzvestaj(1);
            EXPECT_EQ(-1, indeks(a));
            ui::test::SelectItem(dlg.GetDlgItem(1106)->m_hWnd, 3);
            CString ocekivano;
            ocekivano.Format(L"?? / %d", n);
            EXPECT_EQ(ocekivano, Tekst(dlg, 1157));
            EXPECT_FALSE(oznaka(a));
            ui::test::Click(dlg.GetDlgItem(1166)->m_hWnd);
            EXPECT_EQ(indeksi[0], indeks(a));
            ocekivano.Format(L"1 / %d", n);
            EXPECT_EQ(ocekivano, Tekst(dlg, 1157));
            EXPECT_TRUE(oznaka(a));
            ui::test::Click(dlg.GetDlgItem(1167)->m_hWnd);
            EXPECT_EQ(-1, indeks(a));
            EXPECT_FALSE(oznaka(a));
            // Back to the automatic view: the label names no view again.
            ocekivano.Format(L"?? / %d", n);
            EXPECT_EQ(ocekivano, Tekst(dlg, 1157));
            // Stepping back from no choice goes to the last candidate, as stepping forward from it
            // went to the first.
            ui::test::Click(dlg.GetDlgItem(1165)->m_hWnd);
            EXPECT_EQ(indeksi[n - 1], indeks(a));
            // Two selected: no stepping; 1167 resets both.
            KlikNaRed(dlg, 2, true);
            EXPECT_FALSE(Omogucen(dlg, 1165) || Omogucen(dlg, 1166));
            // Gives the preview a choice while two rows are selected, so that the button has
            // something to take back; both positions must then be automatic.
            dlg.m_pregled.IzaberiPogledZaIzvestaj(indeksi[0]);
            ui::test::Click(dlg.GetDlgItem(1167)->m_hWnd);
            EXPECT_EQ(-1, indeks(a));
            EXPECT_EQ(-1, indeks(b));
        });
}

// With the selected row clicked off no row is selected: stepping the schedule orientation
// stores it in no position.
TEST_F(SvojstvaTest, PogledZaIzvestajBezIzabranogReda)
{
    const CId a = Pozicija(1, L"A", L"a8"), b = Pozicija(2, L"A", L"a8");
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            ui::test::SelectItem(dlg.GetDlgItem(1106)->m_hWnd, 3);
            // Row 1 is selected when the dialog opens, so the Ctrl click takes it out and leaves
            // the grid without a selection.
            KlikNaRed(dlg, 1, true);
            CArray<int, int> redovi;
            EXPECT_EQ(0, dlg.IzabraniRedovi(redovi));
            // The button is still enabled at this point, so it is the handler that has to do
            // without a selected position.
            ASSERT_TRUE(Omogucen(dlg, 1166));
            ui::test::Click(dlg.GetDlgItem(1166)->m_hWnd);
            for (const CId& id : {a, b})
                Procitaj(dlg, id, [&](APozicijaSipke& p) { EXPECT_EQ(-1, p.DajIndexTransfZaCrtezSpecif()); });
        });
}

// A circle offers no orientations for the schedule: the list is empty, the label is blank, and the
// three buttons that step or reset are disabled.
TEST_F(SvojstvaTest, KrugBezPogledaZaIzvestaj)
{
    const CId k = Pozicija(1, L"A", L"a8");
    CGeometrijaSipke g;
    ASSERT_EQ(1, g.SetKrug(CTacka(0, 0, 0), CTacka(10, 0, 0), 5, CVektor::zVektor));
    Izmeni(k, [&](APozicijaSipke& p) { p.SetGeometrijuSipke(g); });
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            ui::test::SelectItem(dlg.GetDlgItem(1106)->m_hWnd, 3);
            EXPECT_EQ(0, dlg.m_pregled.DajPogledeZaIzvestaj().GetSize());
            EXPECT_EQ(L"", Tekst(dlg, 1157));
            EXPECT_FALSE(Omogucen(dlg, 1165) || Omogucen(dlg, 1166) || Omogucen(dlg, 1167));
        });
}

// Another formwork in combo 1096 lists its positions from the first row; the same one keeps the
// flag down.
TEST_F(SvojstvaTest, OplataOdPrvogReda)
{
    Pozicija(1, L"A", L"a8");
    const CId a2 = Pozicija(2, L"A", L"a8");
    const CId druga = Oplata();
    const CId b1 = DlgBazaPozicijaTest::Pozicija(1, 100, L"", nullptr, false, druga);
    DlgBazaPozicijaTest::Pozicija(2, 100, L"", nullptr, false, druga);
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            // Row 2 is chosen first, so that the change of formwork has to move the selection back
            // to row 1 to pass.
            KlikNaRed(dlg, 2);
            EXPECT_EQ(a2, dlg.TekucaPozicija());
            // The formwork already shown is chosen again: no change, so the flag stays 0. The
            // second choice is another one and sets it.
            ui::test::SelectItem(dlg.GetDlgItem(1096)->m_hWnd, 0);
            EXPECT_EQ(0, dlg.m_bOplataPromenjena);
            ui::test::SelectItem(dlg.GetDlgItem(1096)->m_hWnd, 1);
            EXPECT_EQ(1, dlg.m_bOplataPromenjena);
            EXPECT_EQ(druga, dlg.m_pregled.m_idOplate);
            EXPECT_EQ(b1, dlg.TekucaPozicija());
            EXPECT_TRUE(Grid(dlg).IsCellSelected(1, 2));
        });
}

// The preview's menu and left button work on the dialog's position: a click picks the segment
// whose values the panel shows, the menu inserts after it and deletes it.
TEST_F(SegmentiTest, MisemUPregledu)
{
    Vozac v;
    // The two coming menus are answered with 3, which inserts, and 5, which deletes.
    v.m_izboriMenija = {3, 5};
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            auto& dlg = static_cast<CDlgBazaPozicija&>(d);
            CRect r;
            dlg.m_pregled.GetClientRect(&r);
            // The middle of the extents is inside the U, away from its segments.
            const CPoint sredina = r.CenterPoint();
            // Four pixels below the upper edge, in the middle: the nearest part of the U is its
            // top, segment 1, which is 3 long.
            ui::test::MouseClick(dlg.m_pregled.m_hWnd, CPoint(sredina.x, 4), ui::test::Button::Left);
            EXPECT_EQ(1, dlg.m_pregled.m_nTekuciSegment) << "the top of the U";
            EXPECT_DOUBLE_EQ(3.0, dlg.m_editSegment[0].GetValue());
            ui::test::MouseClick(dlg.m_pregled.m_hWnd, sredina, ui::test::Button::Right);
            // The copy of the top goes after it, from (3, 2) to (6, 2), and the last leg moves by
            // 3 to x = 6. Deleting in the second menu brings the number of segments back to 3.
            OcekujCvorove(Sacuvana(dlg), {CTacka(0, 0, 0), CTacka(0, 2, 0), CTacka(3, 2, 0), CTacka(6, 2, 0),
                                          CTacka(6, 0, 0)});
            ui::test::MouseClick(dlg.m_pregled.m_hWnd, sredina, ui::test::Button::Right);
            EXPECT_EQ(3, Sacuvana(dlg).GetPoliLinija3d().BrojSegmenata());
        });
    m_id = Pozicija(1);
    Izmeni(
        m_id,
        [&](APozicijaSipke& p) {
            p.SetGeometrijuSipke(Oblik({CTacka(0, 0, 0), CTacka(0, 2, 0), CTacka(3, 2, 0), CTacka(3, 0, 0)}));
        });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
    ASSERT_EQ(2u, v.m_meniji.size());
    // Shows that the second menu offered the deletion as a choice that could be made.
    EXPECT_TRUE(v.m_meniji[1].CanChoose(5));
}

// A click picks the segment nearest to it as the view shows the bar: a U drawn turned by a
// quarter is shown turned, and clicks by the middle of each side of the preview reach each of its
// three segments, the bottom one the first leg.
TEST_F(SegmentiTest, MisemUPogleduUzdignuteSipke)
{
    std::set<int> izabrani;
    int poslednji = -1;
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            auto& dlg = static_cast<CDlgBazaPozicija&>(d);
            CRect r;
            dlg.m_pregled.GetClientRect(&r);
            const CPoint s = r.CenterPoint();
            // Turned by a quarter, the U has its nodes at (0, 0), (-2, 0), (-2, 3) and (0, 3),
            // open to the right. The first leg is then at the bottom, the top of the U at the left
            // and the last leg above. The order of the clicks is left, top, right, bottom, so the
            // last one must pick segment 0.
            for (const CPoint& p :
                 {CPoint(4, s.y), CPoint(s.x, 4), CPoint(r.right - 4, s.y), CPoint(s.x, r.bottom - 4)})
            {
                ui::test::MouseClick(dlg.m_pregled.m_hWnd, p, ui::test::Button::Left);
                izabrani.insert(dlg.m_pregled.m_nTekuciSegment);
                poslednji = dlg.m_pregled.m_nTekuciSegment;
            }
        });
    m_id = Pozicija(1);
    Izmeni(
        m_id,
        [&](APozicijaSipke& p) {
            p.SetGeometrijuSipke(Oblik({CTacka(0, 0, 0), CTacka(0, 2, 0), CTacka(3, 2, 0), CTacka(3, 0, 0)}));
        });
    // Without a turned bar in the drawing the preview would show the U upright, and the clicks
    // would reach other segments.
    const CId nacrtana = Sipka(m_id, 1);
    {
        CBaseManager mgr;
        auto* b = static_cast<CSipka*>(mgr.getentW(nacrtana));
        CTransform T;
        T.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), std::numbers::pi / 2);
        b->SetTransform(T);
        mgr.closeent(b);
    }
    CDlgBazaPozicija dlg;
    dlg.DoModal();
    EXPECT_EQ((std::set<int>{0, 1, 2}), izabrani);
    EXPECT_EQ(0, poslednji);
}

// The per-position options: marking flags, length multipliers.
class OpcijeTest : public SvojstvaTest
{
protected:
    void SetUp() override
    {
        // Puts one grade with one shape class in place of the grades A and B. Sizes are in metres:
        // a diameter of 0.012 and an R2 of 0.048. With centimetres as the drawing's unit, the
        // formula of the length dialog shows them as d = 1.2 and r = 2.4, half of R2.
        SvojstvaTest::SetUp();
        CPropis propis;
        CCelikItem c(L"B500B", 500000, 0, L"");
        COblikovanjeArmatureItem d12(L"Ø12", 0.012, 0.888);
        d12.SetR2(0.048);
        c.m_oaiArr.Add(d12);
        propis.m_celikItemArr.Add(c);
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        d->SetPropis(propis);
        d->SetJedinicaDuzineZaAcu(1); // cm
        mgr.closeobj(d);
        // The stored shaping sets are read from the test's folder.
        const std::wstring lokalni = m_folder.Path().wstring() + L"/";
        // Points the local path at the test's own folder, so that sets stored on the machine
        // cannot find their way into the combos of the shaping dialog.
        ASSERT_TRUE(CRegUtility().WriteText(L"Path", L"LocalPath", lokalni.c_str(), 2, 1));
    }
    // An L of two legs at 90°: shape code 11; straight: code 0.
    CId Pozicija(int broj, bool ravna = false)
    {
        // The position gets the thread ends that are the default of the base. With ravna, its
        // geometry is replaced by a single segment of 100.
        const CId id = SvojstvaTest::Pozicija(broj, L"B500B", L"Ø12");
        if (ravna)
            Izmeni(id,
                   [](APozicijaSipke& p)
                   {
                       CPoliLinija3d poli;
                       poli.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(100, 0, 0)), TPL_KRAJ, 0,
                                         CToler::gDefltTol);
                       CGeometrijaSipke g;
                       g.SetPoliLinija3d(poli, CToler::gDefltTol);
                       p.SetGeometrijuSipke(g);
                   });
        return id;
    }
    void Mnozioci(const CId& id, int koristeSe, int automatsko, double kr, double kd)
    {
        // Sets the four values at once: whether they are used, whether they are found
        // automatically from the shape code, Kr for the bend radius and Kd for the diameter.
        Izmeni(id,
               [&](APozicijaSipke& p)
               {
                   CMnoziociPopravkeDuzineSipke m;
                   m.PostaviKoristeSeMnozioci(koristeSe);
                   m.PostaviAutomatskoOdregjivanje(automatsko);
                   m.PostaviMnozilacUzPoluprecnikKrivineKuke(kr);
                   m.PostaviMnozilacUzPrecnikSipke(kd);
                   p.PostaviMnoziocePopravkeDuzineSipke(m);
               });
    }
    static CMnoziociPopravkeDuzineSipke Procitani(const CId& id)
    {
        // Opens a manager of its own, so it gives the stored state. Within a step, edits that are
        // not confirmed yet have to be read with Procitaj.
        CBaseManager mgr;
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjR(id));
        CMnoziociPopravkeDuzineSipke m = p->DajMnoziocePopravkeDuzineSipke();
        mgr.closeobj(p);
        return m;
    }
    // The length dialog over the positions, given to f.
    template <class F> void DijalogDuzine(std::initializer_list<CId> ids, F f)
    {
        // Opens the length dialog directly, without the positions dialog around it. The positions
        // are handed over before DoModal, since the dialog works out its common values from them
        // as it opens.
        Vozac v;
        v.m_koraci.push_back([&](CDialog& d) { f(static_cast<CDlgDodatakDuzinePoz&>(d)); });
        OCArray<CId> pozicije;
        for (const CId& id : ids)
            pozicije.Add(id);
        CDlgDodatakDuzinePoz dlg;
        dlg.PostaviPozicije(pozicije);
        dlg.DoModal();
    }
    // Sampled pixels of the picture against those of the bitmap resource.
    static bool Slika(CDlgDodatakDuzinePoz& dlg, int id)
    {
        CBitmap ocekivana;
        // A picture that is missing on either side counts as a difference, so a control without a
        // bitmap cannot pass.
        if (!ocekivana.LoadBitmap(id) || !dlg.m_slika.GetBitmap()) return false;
        HDC a = CreateCompatibleDC(nullptr), b = CreateCompatibleDC(nullptr);
        HGDIOBJ sa = SelectObject(a, dlg.m_slika.GetBitmap()), sb = SelectObject(b, (HBITMAP)ocekivana);
        bool iste = true;
        // Compares every third pixel of every third row over 210 by 139 and stops at the first
        // difference, which is the reason for iste in both loop conditions.
        for (int y = 0; y < 139 && iste; y += 3)
            for (int x = 0; x < 210 && iste; x += 3)
                iste = GetPixel(a, x, y) == GetPixel(b, x, y);
        // Both old bitmaps go back before the DCs are deleted; the dialog's picture in particular
        // is still in use by its control.
        SelectObject(a, sa), SelectObject(b, sb);
        DeleteDC(a), DeleteDC(b);
        return iste;
    }
    // The state of a check box as one of three values; the third one stands for positions that
    // differ.
    static int Stanje(CDialog& d, int id) { return static_cast<CButton*>(d.GetDlgItem(id))->GetCheck(); }
};

// The pictures follow the codes in step: the code at place i has picture 1028 + i. Code 47 is at
// place 25 and so has picture 1053, which is compared after it was chosen.
TEST_F(OpcijeTest, TabelaKodova)
{
    const CId a = Pozicija(1);
    DijalogDuzine({a},
                  [&](CDlgDodatakDuzinePoz& dlg)
                  {
                      ASSERT_EQ(34, dlg.m_nKodovi.GetSize());
                      ASSERT_EQ(34, dlg.m_cmbKod.GetCount());
                      for (int i = 0; i < 34; ++i)
                          EXPECT_EQ(1028 + i, dlg.m_slikeKodova[i]);
                      EXPECT_EQ(47, dlg.m_nKodovi[25]);
                      EXPECT_EQ(1.5, dlg.m_Kr[25]);
                      EXPECT_EQ(75, dlg.m_nKodovi[31]);
                      EXPECT_EQ(-3.14159, dlg.m_Kd[31]);
                      CString tekst;
                      dlg.m_cmbKod.GetLBText(2, tekst);
                      // The text begins with a blank, which belongs to the item; the test over the
                      // whole table trims it.
                      EXPECT_EQ(L" 11", tekst);
                      // Choosing a code (automatic off) takes its multipliers and picture.
                      ui::test::Click(dlg.GetDlgItem(1283)->m_hWnd);
                      ASSERT_TRUE(Omogucen(dlg, 1282));
                      ui::test::SelectItem(dlg.GetDlgItem(1282)->m_hWnd, 25);
                      EXPECT_EQ(1.5, dlg.DajMnozioce()->DajMnozilacUzPoluprecnikKrivineKuke());
                      EXPECT_EQ(L"1.500", Tekst(dlg, 1280));
                      EXPECT_TRUE(Slika(dlg, 1053));
                  });
}

// Every shape code in the combo, in order, with its multipliers of the bend radius and of the
// bar diameter.
TEST_F(OpcijeTest, EveryShapeCodeCarriesItsMultipliers)
{
    // The whole table in the order of the list. The place in it is what the combo gives back, so a
    // code inserted or moved would shift the multipliers of those behind it, and this test would
    // show from which place on.
    const struct
    {
        const wchar_t* tekst;
        int kod;
        double kr, kd;
    } kodovi[] = {
        {L"00", 0, 0, 0},      {L"01", 1, 0, 0},      {L"11", 11, -0.5, -1}, {L"12", 12, -0.43, -1.2},
        {L"13", 13, 0, -1.6},  {L"14", 14, 0, -4},    {L"15", 15, 0, 0},     {L"21", 21, -1, -2},
        {L"22", 22, -1.5, -3}, {L"23", 23, -1, -2},   {L"24", 24, 0, 0},     {L"25", 25, 0, 0},
        {L"26", 26, 0, 0},     {L"27", 27, -0.5, -1}, {L"28", 28, -0.5, -1}, {L"29", 29, -1, -2},
        {L"31", 31, -1.5, -3}, {L"32", 32, -1.5, -3}, {L"33", 33, 0, -4},    {L"34", 34, -0.5, -1},
        {L"35", 35, -0.5, -1}, {L"36", 36, -1, -2},   {L"41", 41, -2, -4},   {L"44", 44, -2, -4},
        {L"46", 46, 0, 0},     {L"47", 47, 1.5, -3},  {L"51", 51, -2.5, -5}, {L"56", 56, -2.5, -5},
        {L"63", 63, -3, -6},   {L"64", 64, -3, -6},   {L"67", 67, 0, 0},     {L"75", 75, 0, -3.14159},
        {L"77", 77, 0, 0},     {L"98", 98, -2, -4},
    };
    const CId a = Pozicija(1);
    DijalogDuzine({a},
                  [&](CDlgDodatakDuzinePoz& dlg)
                  {
                      // The number of entries is compared before the loop reads the dialog's
                      // arrays by place.
                      ASSERT_EQ((int)std::size(kodovi), dlg.m_cmbKod.GetCount());
                      for (int i = 0; i < (int)std::size(kodovi); ++i)
                      {
                          SCOPED_TRACE(i);
                          CString tekst;
                          dlg.m_cmbKod.GetLBText(i, tekst);
                          tekst.Trim();
                          EXPECT_EQ(CString(kodovi[i].tekst), tekst);
                          EXPECT_EQ(kodovi[i].kod, dlg.m_nKodovi[i]);
                          EXPECT_EQ(kodovi[i].kr, dlg.m_Kr[i]);
                          EXPECT_EQ(kodovi[i].kd, dlg.m_Kd[i]);
                      }
                  });
}

// Every sketch of the code table and the outline without a code, as a grid of 10 by 10 pixel
// cells: '#' where a cell holds ink.
TEST_F(OpcijeTest, SkiceKodova)
{
    const CId a = Pozicija(1);
    std::string zapis;
    DijalogDuzine(
        {a},
        [&](CDlgDodatakDuzinePoz& dlg)
        {
            const int n = (int)dlg.m_nKodovi.GetSize();
            // One round more than there are codes: the last one takes the picture behind the last
            // code's, 1062, which is the outline shown when no code applies.
            for (int i = 0; i <= n; ++i)
            {
                const int id = i < n ? dlg.m_slikeKodova[i] : dlg.m_slikeKodova[n - 1] + 1;
                zapis += "code " + (i < n ? std::to_string(dlg.m_nKodovi[i]) : std::string("none")) +
                         " picture " + std::to_string(id) + "\n";
                CBitmap slika;
                ASSERT_TRUE(slika.LoadBitmap(id)) << id;
                BITMAP opis{};
                ::GetObjectW((HBITMAP)slika, sizeof opis, &opis);
                zapis += std::to_string(opis.bmWidth) + "x" + std::to_string(opis.bmHeight) + "\n";
                HDC dc = CreateCompatibleDC(nullptr);
                HGDIOBJ pre = SelectObject(dc, (HBITMAP)slika);
                for (int y0 = 0; y0 < opis.bmHeight; y0 += 10)
                {
                    std::string red;
                    for (int x0 = 0; x0 < opis.bmWidth; x0 += 10)
                    {
                        // A cell counts as inked with its first black pixel, and both loops stop
                        // there. Cells at the right and lower edge are cut to the bitmap, whose
                        // size need not be a multiple of 10.
                        bool mastilo = false;
                        for (int y = y0; y < std::min(y0 + 10, (int)opis.bmHeight) && !mastilo; ++y)
                            for (int x = x0; x < std::min(x0 + 10, (int)opis.bmWidth) && !mastilo; ++x)
                                mastilo = GetPixel(dc, x, y) == RGB(0, 0, 0);
                        red += mastilo ? '#' : '.';
                    }
                    zapis += red + "\n";
                }
                SelectObject(dc, pre);
                DeleteDC(dc);
            }
        });
    // The grid of characters is compared with the stored sample, so that a changed sketch shows up
    // as a readable difference in text.
    uzorak::Proveri("command/positions/tests/uzorci/SkiceKodova.txt", zapis);
}

// One position of code 11 with the automatic determination on takes the code's multipliers.
TEST_F(OpcijeTest, JednaPozicijaPokazujeFormuluSaBrojevima)
{
    const CId a = Pozicija(1);
    DijalogDuzine({a},
                  [&](CDlgDodatakDuzinePoz& dlg)
                  {
                      // The formula with the numbers put in: -0.5 * 2.4 gives -1.2, and -1 * 1.2
                      // gives another -1.2, so -2.4 in total. The minus of Kd is written as the
                      // sign between the two parts.
                      EXPECT_EQ(L"dL = Kr \u00b7 r + Kd \u00b7 d = -0.5 \u00b7 2.4 - 1 \u00b7 1.2 = -2.4 cm",
                                std::wstring(Tekst(dlg, 1291).GetString()));
                      EXPECT_EQ(2, dlg.m_cmbKod.GetCurSel());
                      // Code 11 is at place 2, so its picture is 1028 + 2.
                      EXPECT_TRUE(Slika(dlg, 1030));
                      for (int id : {1279, 1280, 1282})
                          EXPECT_FALSE(Omogucen(dlg, id)) << id;
                      // Kd typed (automatic off): the sign follows it.
                      ui::test::Click(dlg.GetDlgItem(1283)->m_hWnd);
                      // With Kd at 2 the sum is -1.2 + 2.4 = 1.2, and the sign between the parts
                      // turns to a plus.
                      ui::test::ReplaceText(dlg.GetDlgItem(1279)->m_hWnd, L"2");
                      ui::test::Focus(dlg.GetDlgItem(1280)->m_hWnd);
                      EXPECT_EQ(L"dL = Kr \u00b7 r + Kd \u00b7 d = -0.5 \u00b7 2.4 + 2 \u00b7 1.2 = 1.2 cm",
                                std::wstring(Tekst(dlg, 1291).GetString()));
                  });
}

// Two positions that differ in shape, in use and in Kr, but agree in Kd. What they have in common
// is shown, the rest is left open.
TEST_F(OpcijeTest, ViseRazlicitihPozicija)
{
    const CId a = Pozicija(1), b = Pozicija(2, true);
    Mnozioci(a, 1, 0, -0.5, -1);
    Mnozioci(b, 0, 0, -1, -1);
    DijalogDuzine({a, b},
                  [&](CDlgDodatakDuzinePoz& dlg)
                  {
                      // The formula stays without numbers, since no single set of values holds for
                      // both. There is no common code either, hence -1 and the outline without a
                      // code.
                      EXPECT_EQ(L"dL = Kr \u00b7 r + Kd \u00b7 d",
                                std::wstring(Tekst(dlg, 1291).GetString()));
                      EXPECT_EQ(-1, dlg.m_nKodOblika);
                      EXPECT_EQ(-1, dlg.m_cmbKod.GetCurSel());
                      EXPECT_TRUE(Slika(dlg, 1062));
                      EXPECT_EQ(L"", Tekst(dlg, 1280));
                      EXPECT_EQ(L"-1.000", Tekst(dlg, 1279));
                      EXPECT_EQ(BST_INDETERMINATE, Stanje(dlg, 1281));
                      // A click on the third state gives checked, not clear, and from then on the
                      // value is common to both.
                      ui::test::Click(dlg.GetDlgItem(1281)->m_hWnd);
                      EXPECT_EQ(BST_CHECKED, Stanje(dlg, 1281));
                      EXPECT_EQ(1, dlg.m_bZajednickoKoristeSe);
                      EXPECT_EQ(1, dlg.DajMnozioce()->DajKoristeSeMnozioci());
                  });
}

// Over two positions of different Kr only Kd is changed: each keeps its Kr. Cancel of the
// positions dialog takes it all back.
TEST_F(OpcijeTest, MnoziociSamoZajednickiIPostavljeni)
{
    const CId a = Pozicija(1), b = Pozicija(2);
    Mnozioci(a, 1, 0, -0.5, -1);
    Mnozioci(b, 1, 0, -1.5, -1);
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            auto& dlg = static_cast<CDlgBazaPozicija&>(d);
            SviRedovi(dlg, 2);
            // The click opens the length dialog, and the second step works it to its OK before the
            // click returns. What follows here already sees the new multipliers.
            ui::test::Click(dlg.GetDlgItem(1104)->m_hWnd);
            Procitaj(dlg, a,
                     [](APozicijaSipke& p) {
                         EXPECT_EQ(-0.5,
                                   p.DajMnoziocePopravkeDuzineSipke().DajMnozilacUzPoluprecnikKrivineKuke());
                     });
            for (const CId& id : {a, b})
                Procitaj(dlg, id,
                         [](APozicijaSipke& p) {
                             EXPECT_EQ(-2.5, p.DajMnoziocePopravkeDuzineSipke().DajMnozilacUzPrecnikSipke());
                         });
            Procitaj(dlg, b,
                     [](APozicijaSipke& p) {
                         EXPECT_EQ(-1.5,
                                   p.DajMnoziocePopravkeDuzineSipke().DajMnozilacUzPoluprecnikKrivineKuke());
                     });
            ui::test::Click(dlg.GetDlgItem(IDCANCEL)->m_hWnd);
        });
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            EXPECT_EQ(L"", Tekst(d, 1280));
            ui::test::ReplaceText(d.GetDlgItem(1279)->m_hWnd, L"-2.5");
            ui::test::Focus(d.GetDlgItem(1280)->m_hWnd);
            ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
        });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
    // The OK of the inner dialog wrote into the transaction of the outer one, so the outer Cancel
    // brings back the -1 of both.
    EXPECT_EQ(-1.0, Procitani(a).DajMnozilacUzPrecnikSipke());
    EXPECT_EQ(-1.0, Procitani(b).DajMnozilacUzPrecnikSipke());
}

// After OK of the length dialog over two positions, a value they held apart and left untouched
// stays each position's own; made common by a click it reaches both.
TEST_F(OpcijeTest, MnoziociRazlicitiOstajuZajednickiSePostavljaju)
{
    // The values before for positions a and b, the box to click or 0 for none, and the values
    // expected after, in the same order.
    struct Slucaj
    {
        const char* opis;
        int koristeA, koristeB, autoA, autoB;
        double krA, krB;
        int klik;
        int koristeA2, koristeB2, autoA2, autoB2;
        double krA2, krB2;
    };
    // Each value is tried twice where it can be ticked: left apart, it stays with each position,
    // and ticked, it becomes 1 in both. The multipliers differ in some cases to show that they are
    // not made equal in passing.
    const Slucaj slucajevi[] = {
        {"used apart, untouched", 1, 0, 0, 0, -0.5, -0.5, 0, 1, 0, 0, 0, -0.5, -0.5},
        {"used apart, ticked", 1, 0, 0, 0, -0.5, -0.5, 1281, 1, 1, 0, 0, -0.5, -0.5},
        {"automatic apart, untouched", 1, 1, 1, 0, -0.5, -1.5, 0, 1, 1, 1, 0, -0.5, -1.5},
        {"automatic apart, ticked", 1, 1, 1, 0, -0.5, -1.5, 1283, 1, 1, 1, 1, -0.5, -1.5},
        {"Kr apart, untouched", 0, 0, 0, 0, -0.5, -1.5, 0, 0, 0, 0, 0, -0.5, -1.5},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        OpcijeTest::TearDown();
        OpcijeTest::SetUp();
        const CId a = Pozicija(1), b = Pozicija(2);
        Mnozioci(a, s.koristeA, s.autoA, s.krA, -1);
        Mnozioci(b, s.koristeB, s.autoB, s.krB, -1);
        // The multipliers as the positions hold them right after the inner OK, in the order a, b.
        // They are looked at after the dialog is closed, when ASSERT ends the test itself and not
        // just the step.
        std::vector<CMnoziociPopravkeDuzineSipke> posle;
        Vozac v;
        v.m_koraci.push_back(
            [&](CDialog& d)
            {
                auto& dlg = static_cast<CDlgBazaPozicija&>(d);
                SviRedovi(dlg, 2);
                ui::test::Click(dlg.GetDlgItem(1104)->m_hWnd);
                for (const CId& id : {a, b})
                    Procitaj(dlg, id,
                             [&](APozicijaSipke& p) { posle.push_back(p.DajMnoziocePopravkeDuzineSipke()); });
                ui::test::Click(dlg.GetDlgItem(IDOK)->m_hWnd);
            });
        v.m_koraci.push_back(
            [&](CDialog& d)
            {
                if (s.klik) ui::test::Click(d.GetDlgItem(s.klik)->m_hWnd);
                ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
            });
        CDlgBazaPozicija dlg;
        dlg.DoModal();
        ASSERT_EQ(2u, posle.size());
        EXPECT_EQ(s.koristeA2, posle[0].DajKoristeSeMnozioci());
        EXPECT_EQ(s.koristeB2, posle[1].DajKoristeSeMnozioci());
        EXPECT_EQ(s.autoA2, posle[0].DajAutomatskoOdregjivanje());
        EXPECT_EQ(s.autoB2, posle[1].DajAutomatskoOdregjivanje());
        EXPECT_EQ(s.krA2, posle[0].DajMnozilacUzPoluprecnikKrivineKuke());
        EXPECT_EQ(s.krB2, posle[1].DajMnozilacUzPoluprecnikKrivineKuke());
        EXPECT_EQ(-1.0, posle[1].DajMnozilacUzPrecnikSipke());
        // OK keeps them.
        EXPECT_EQ(s.koristeB2, Procitani(b).DajKoristeSeMnozioci());
        EXPECT_EQ(s.autoB2, Procitani(b).DajAutomatskoOdregjivanje());
    }
}

// "Koriste se" toggles; automatic off frees Kr, Kd and the code; back on it takes the code's
// multipliers again over what was typed.
TEST_F(OpcijeTest, TheChecksToggleAndAutomaticTakesTheCodeAgain)
{
    const CId a = Pozicija(1);
    DijalogDuzine({a},
                  [&](CDlgDodatakDuzinePoz& dlg)
                  {
                      // Points at the set the dialog is working on, so it shows each change
                      // without being asked for again.
                      auto* m = dlg.DajMnozioce();
                      ASSERT_EQ(BST_CHECKED, Stanje(dlg, 1283));
                      ASSERT_EQ(BST_UNCHECKED, Stanje(dlg, 1281));
                      for (int ocekivano : {1, 0})
                      {
                          ui::test::Click(dlg.GetDlgItem(1281)->m_hWnd);
                          EXPECT_EQ(ocekivano ? BST_CHECKED : BST_UNCHECKED, Stanje(dlg, 1281));
                          EXPECT_EQ(ocekivano, m->DajKoristeSeMnozioci());
                      }
                      ui::test::Click(dlg.GetDlgItem(1283)->m_hWnd);
                      EXPECT_EQ(BST_UNCHECKED, Stanje(dlg, 1283));
                      EXPECT_EQ(0, m->DajAutomatskoOdregjivanje());
                      for (int id : {1279, 1280, 1282})
                          EXPECT_TRUE(Omogucen(dlg, id)) << id;
                      ui::test::ReplaceText(dlg.GetDlgItem(1280)->m_hWnd, L"0.8");
                      ui::test::Focus(dlg.GetDlgItem(1279)->m_hWnd);
                      EXPECT_EQ(0.8, m->DajMnozilacUzPoluprecnikKrivineKuke());
                      // 0.8 * 2.4 is 1.92, less 1.2 is 0.72: the typed Kr goes into the formula as
                      // soon as the edit is left.
                      EXPECT_EQ(L"dL = Kr \u00b7 r + Kd \u00b7 d = 0.8 \u00b7 2.4 - 1 \u00b7 1.2 = 0.72 cm",
                                std::wstring(Tekst(dlg, 1291).GetString()));
                      ui::test::Click(dlg.GetDlgItem(1283)->m_hWnd);
                      EXPECT_EQ(BST_CHECKED, Stanje(dlg, 1283));
                      EXPECT_EQ(1, m->DajAutomatskoOdregjivanje());
                      // The typed 0.8 is gone: the automatic choice takes the values of code 11
                      // again, -0.5 and -1, and locks the fields.
                      EXPECT_EQ(-0.5, m->DajMnozilacUzPoluprecnikKrivineKuke());
                      EXPECT_EQ(-1, m->DajMnozilacUzPrecnikSipke());
                      EXPECT_EQ(L"-0.500", Tekst(dlg, 1280));
                      EXPECT_EQ(L"-1.000", Tekst(dlg, 1279));
                      EXPECT_EQ(2, dlg.m_cmbKod.GetCurSel());
                      for (int id : {1279, 1280, 1282})
                          EXPECT_FALSE(Omogucen(dlg, id)) << id;
                  });
}

// Positions apart in the automatic choice and in Kd open on the third state and an empty Kd;
// a click makes the choice automatic for all.
TEST_F(OpcijeTest, AutomaticApartOpensIndeterminateAndAClickTicksIt)
{
    const CId a = Pozicija(1), b = Pozicija(2);
    Mnozioci(a, 1, 1, -0.5, -1);
    Mnozioci(b, 1, 0, -0.5, -2);
    DijalogDuzine({a, b},
                  [&](CDlgDodatakDuzinePoz& dlg)
                  {
                      EXPECT_EQ(BST_INDETERMINATE, Stanje(dlg, 1283));
                      EXPECT_EQ(BST_CHECKED, Stanje(dlg, 1281));
                      EXPECT_EQ(L"", Tekst(dlg, 1279));
                      EXPECT_EQ(L"-0.500", Tekst(dlg, 1280));
                      EXPECT_EQ(-1, dlg.m_cmbKod.GetCurSel());
                      // The third state counts as automatic for the fields, so they are disabled
                      // here as well as after the click.
                      for (int id : {1279, 1280, 1282})
                          EXPECT_FALSE(Omogucen(dlg, id)) << id;
                      ui::test::Click(dlg.GetDlgItem(1283)->m_hWnd);
                      EXPECT_EQ(BST_CHECKED, Stanje(dlg, 1283));
                      EXPECT_EQ(1, dlg.m_bZajednickoAutomatsko);
                      EXPECT_EQ(1, dlg.DajMnozioce()->DajAutomatskoOdregjivanje());
                      for (int id : {1279, 1280, 1282})
                          EXPECT_FALSE(Omogucen(dlg, id)) << id;
                  });
}

// The marking boxes: the indeterminate state counts as clear, so a click ticks every position.
TEST_F(OpcijeTest, ObelezavanjeIzNeodredjenog)
{
    const CId a = Pozicija(1), b = Pozicija(2);
    // One position has both marks and the other none, so that the two boxes open in the third
    // state.
    Izmeni(a, [](APozicijaSipke& p)
           { p.PostaviObelezavanjeRadijusaPovijanja(1), p.PostaviObelezavanjeSkretnihUglova(1); });
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            SviRedovi(dlg, 2);
            ui::test::SelectItem(dlg.GetDlgItem(1106)->m_hWnd, 3); // the schedule view shows the boxes
            for (int id : {1197, 1198})
            {
                ASSERT_EQ(BST_INDETERMINATE, Stanje(dlg, id)) << id;
                ui::test::Click(dlg.GetDlgItem(id)->m_hWnd);
                EXPECT_EQ(BST_CHECKED, Stanje(dlg, id)) << id;
            }
            for (const CId& id : {a, b})
                Procitaj(dlg, id,
                         [](APozicijaSipke& p)
                         {
                             EXPECT_EQ(1, p.DajObelezavanjeRadijusaPovijanja());
                             EXPECT_EQ(1, p.DajObelezavanjeSkretnihUglova());
                         });
            // From checked, the next click clears the mark in both positions.
            ui::test::Click(dlg.GetDlgItem(1197)->m_hWnd);
            EXPECT_EQ(BST_UNCHECKED, Stanje(dlg, 1197));
            Procitaj(dlg, b, [](APozicijaSipke& p) { EXPECT_EQ(0, p.DajObelezavanjeRadijusaPovijanja()); });
        });
}

// The variable-position dialog of a test: it makes a new variable position in the formwork.
class CTestPromPozDlg : public APromPozDlgInterface
{
public:
    // Static, because the dialog under test makes the object itself through the registered
    // function, and the test has no other way to hand it something. s_stara tells which position
    // it was opened for.
    static std::function<CId()> s_napravi;
    static CId s_stara;
    bool RucnoZadajPromenljivuPoziciju(CId pozicija, CId& nova) override
    {
        s_stara = pozicija;
        // The position is made while the positions dialog is open and waiting, as with a user at
        // the real one. Returning true means that nova holds a new position.
        nova = s_napravi();
        return true;
    }
    static APromPozDlgInterface* Napravi() { return new CTestPromPozDlg; }
};
std::function<CId()> CTestPromPozDlg::s_napravi;
CId CTestPromPozDlg::s_stara;

TEST_F(OpcijeTest, PromenljivaPozicijaZamenjujeRed)
{
    // A variable position with its own laws may be formed again by hand.
    Pozicija(1);
    auto* var = new CVarPozicijaSipke;
    var->m_bZakoniNaPoziciji = 1;
    const CId b = DlgBazaPozicijaTest::Pozicija(2, 100, L"B500B", var);
    CId nova;
    // As the real dialog does, the new position takes the old one's place and number.
    CTestPromPozDlg::s_napravi = [&]
    {
        nova = DlgBazaPozicijaTest::Pozicija(2, 80, L"B500B", new CVarPozicijaSipke);
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        // The array object belongs to the caller, and the unique_ptr frees it. The new position
        // was added at the end of the formwork; with the old one taken out, it stands in the same
        // place, row 2.
        std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->UkloniId(b, mgr);
        mgr.closeobj(o);
        return nova;
    };
    APromPozDlgInterface::Register(&CTestPromPozDlg::Napravi);
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            KlikNaRed(dlg, 2);
            // Set to another segment than the first one, so that the check for 0 at the end shows
            // that the preview was started anew for the new position.
            dlg.m_pregled.m_nTekuciSegment = 1;
            ASSERT_TRUE(Omogucen(dlg, 1163));
            ui::test::Click(dlg.GetDlgItem(1163)->m_hWnd);
            EXPECT_EQ(b, CTestPromPozDlg::s_stara);
            ASSERT_FALSE(nova.IsNull());
            EXPECT_EQ(nova, dlg.m_idPozicijeZaIzbor);
            // The place in the dialog's list is the one the old position had, and the current
            // index points at it.
            EXPECT_EQ(nova, dlg.m_PozicijeIdArr[1]);
            EXPECT_EQ(1, dlg.TekuciIndeks());
            EXPECT_EQ(0, dlg.m_pregled.m_nTekuciSegment);
        });
    // Taken out again, so that a later test does not get a dialog whose function refers to locals
    // that are gone. A failed ASSERT in the step leaves the step alone, so this is reached then
    // too.
    APromPozDlgInterface::Register(nullptr);
}

// A constant position that may become variable opens the registered dialog, which converts it as
// OK does; the row then holds the variable position under the same number.
TEST_F(OpcijeTest, KonstantnaPozicijaPostajePromenljivaURedu)
{
    const CId a = Pozicija(1);
    // Cleared, because it is static and may still hold the id from another test.
    CTestPromPozDlg::s_stara = CId();
    // Uses the real conversion instead of a position made by the test, so the number and the place
    // come from the product's own code.
    CTestPromPozDlg::s_napravi = [&]
    { return CManagerZaPromenuVarijabilnostiPozicija::KonstantnaUPromenljivu(a, nullptr); };
    APromPozDlgInterface::Register(&CTestPromPozDlg::Napravi);
    CId nova;
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            KlikNaRed(dlg, 1);
            ASSERT_TRUE(Omogucen(dlg, 1163));
            ui::test::Click(dlg.GetDlgItem(1163)->m_hWnd);
            EXPECT_EQ(a, CTestPromPozDlg::s_stara);
            nova = dlg.m_idPozicijeZaIzbor;
            ASSERT_FALSE(nova.IsNull());
            EXPECT_NE(a, nova);
            ASSERT_EQ(1, dlg.m_PozicijeIdArr.GetSize());
            EXPECT_EQ(nova, dlg.m_PozicijeIdArr[0]);
            EXPECT_EQ(0, dlg.TekuciIndeks());
            Procitaj(dlg, nova,
                     [](APozicijaSipke& p)
                     {
                         EXPECT_NE(nullptr, dynamic_cast<CVarPozicijaSipke*>(&p));
                         EXPECT_EQ(1, p.GetRedniBroj());
                     });
            // The constant position must be gone: either there is no object behind its id any
            // more, or the object is marked as erased.
            EXPECT_TRUE(a.GetObjectId().object() == nullptr || a.GetObjectId().object()->isErased());
        });
    APromPozDlgInterface::Register(nullptr);
}

// The variable-position button follows the selected row: on for a constant position and for a
// variable one with its own laws, off for a variable one without them and over several rows.
TEST_F(OpcijeTest, PromenljivaPozicijaSamoZaJedanRedKojiToMoze)
{
    Pozicija(1);
    auto* saZakonima = new CVarPozicijaSipke;
    saZakonima->m_bZakoniNaPoziciji = 1;
    DlgBazaPozicijaTest::Pozicija(2, 100, L"B500B", saZakonima);
    DlgBazaPozicijaTest::Pozicija(3, 100, L"B500B", new CVarPozicijaSipke);
    UDijalogu(
        [&](CDlgBazaPozicija& dlg)
        {
            const struct
            {
                int red;
                // ctrl adds the row to the selection of the step before. So {1, true, false} is
                // rows 2 and 1 together, two positions that would each allow the button alone.
                bool ctrl, omogucen;
            } koraci[] = {{3, false, false}, {1, false, true}, {3, false, false},
                          {2, false, true},  {1, true, false}, {1, false, true}};
            for (const auto& k : koraci)
            {
                KlikNaRed(dlg, k.red, k.ctrl);
                EXPECT_EQ(k.omogucen, Omogucen(dlg, 1163)) << k.red << " " << k.ctrl;
            }
        });
}

// Special shaping over three positions whose R1 differs: R1 shows empty, and left empty each
// position keeps its own R1 while taking the typed L1. Cancel of the positions dialog takes
// all of it back.
TEST_F(OpcijeTest, PosebnoOblikovanjeZadrzavaRazliciteVrednosti)
{
    const CId a = Pozicija(1), b = Pozicija(2), c = Pozicija(3);
    const double r1[3] = {0.03, 0.04, 0.05};
    const CId ids[3] = {a, b, c};
    // The radii differ and R2 is the same, so in the shaping dialog one field is empty and the
    // other shows the common value.
    for (int i = 0; i < 3; ++i)
        Izmeni(ids[i],
               [&](APozicijaSipke& p)
               {
                   COblikovanjeArmatureItem o(L"Ø12", 0.012, 0.888);
                   o.SetR1(r1[i]);
                   o.SetR2(0.048);
                   p.SetOblikovanje(o, 1);
               });
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            auto& dlg = static_cast<CDlgBazaPozicija&>(d);
            SviRedovi(dlg, 3);
            ASSERT_TRUE(Omogucen(dlg, 1199));
            ui::test::Click(dlg.GetDlgItem(1199)->m_hWnd);
            for (int i = 0; i < 3; ++i)
                Procitaj(dlg, ids[i],
                         [&](APozicijaSipke& p)
                         {
                             COblikovanjeArmatureItem o;
                             ASSERT_TRUE(p.GetPosebnoOblikovanje(o)) << i;
                             EXPECT_EQ(r1[i], o.GetR1()) << i;
                             // 15 is typed in centimetres and stored as 0.15 metres. R1 stays as
                             // it was in each position, and R2 and the name go through unchanged.
                             EXPECT_NEAR(0.15, o.GetL1(), 1e-12) << i;
                             EXPECT_EQ(0.048, o.GetR2()) << i;
                             EXPECT_EQ(L"Ø12", o.GetNaziv()) << i;
                         });
            ui::test::Click(dlg.GetDlgItem(IDCANCEL)->m_hWnd);
        });
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            // R1 is empty because of the three radii; R2, common to them, reads 4.80 centimetres
            // for 0.048.
            EXPECT_EQ(L"", Tekst(d, 1208));
            EXPECT_EQ(L"4.80", Tekst(d, 1209));
            EXPECT_FALSE(Omogucen(d, 1225));
            EXPECT_FALSE(Omogucen(d, 1226));
            ui::test::ReplaceText(d.GetDlgItem(1207)->m_hWnd, L"15");
            ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
        });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
    for (int i = 0; i < 3; ++i)
    {
        CBaseManager mgr;
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjR(ids[i]));
        COblikovanjeArmatureItem o;
        EXPECT_TRUE(p->GetPosebnoOblikovanje(o));
        // L1 was not set before the dialog, so after the outer Cancel it has to read 0 again,
        // while the special shaping itself is still there.
        EXPECT_EQ(0.0, o.GetL1());
        mgr.closeobj(p);
    }
}

// The user column equal to the standard's: every selected position ends without special shaping.
TEST_F(OpcijeTest, PosebnoOblikovanjeKaoPropis)
{
    // Position 1 has special shaping and position 2 has none; after the change neither has any.
    const CId a = Pozicija(1), b = Pozicija(2);
    Izmeni(a,
           [](APozicijaSipke& p)
           {
               COblikovanjeArmatureItem o(L"Ø12", 0.012, 0.888);
               o.SetR1(0.07);
               p.SetOblikovanje(o, 1);
           });
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            auto& dlg = static_cast<CDlgBazaPozicija&>(d);
            SviRedovi(dlg, 2);
            ui::test::Click(dlg.GetDlgItem(1199)->m_hWnd);
            for (const CId& id : {a, b})
                Procitaj(dlg, id,
                         [](APozicijaSipke& p)
                         {
                             COblikovanjeArmatureItem o;
                             EXPECT_FALSE(p.GetPosebnoOblikovanje(o));
                         });
        });
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            // Takes the standard's values for the user column. The shape class of the test has no
            // R1, so the field goes from 7 cm to 0.00. Since the columns are equal, nothing
            // special remains to be stored.
            ui::test::SelectItem(d.GetDlgItem(1221)->m_hWnd, 0); // "Default"
            EXPECT_EQ(L"0.00", Tekst(d, 1208));
            ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
        });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
}

// Seven distinct shaping values, each in its own field: the dialog shows those of the positions
// and the positions take the typed ones, over one position and over two with common values.
TEST_F(OpcijeTest, PosebnoOblikovanjeSvakaVrednostUSvojePolje)
{
    using Citac = double (COblikovanjeArmatureItem::*)() const;
    // The angles are typed in degrees and stored in radians; the lengths are typed in centimetres
    // and stored in metres, so 11.00 stands for 0.11. No two fields have the same value, which
    // makes a swap of two of them visible.
    const double step = std::numbers::pi / 180;
    const struct
    {
        int edit;
        Citac polje;
        double pre;
        const wchar_t* prikazano;
        const wchar_t* uneto;
        double posle;
    } vrednosti[] = {
        {1003, &COblikovanjeArmatureItem::GetAlfaBezZamene, 100 * step, L"100.00", L"110", 110 * step},
        {1207, &COblikovanjeArmatureItem::GetL1, 0.11, L"11.00", L"21", 0.21},
        {1208, &COblikovanjeArmatureItem::GetR1, 0.03, L"3.00", L"22", 0.22},
        {1209, &COblikovanjeArmatureItem::GetR2, 0.04, L"4.00", L"23", 0.23},
        {1210, &COblikovanjeArmatureItem::GetAlfa_uBezZamene, 120 * step, L"120.00", L"130", 130 * step},
        {1211, &COblikovanjeArmatureItem::GetL2, 0.13, L"13.00", L"24", 0.24},
        {1212, &COblikovanjeArmatureItem::GetR3, 0.05, L"5.00", L"25", 0.25},
    };
    for (int n : {1, 2})
    {
        SCOPED_TRACE(testing::Message() << n << " positions");
        // The new positions head the list: numbers below those of the earlier run.
        std::vector<CId> ids;
        // The single position of the first run has number 5. It is still there in the second run,
        // where the numbers 1 and 2 come before it, so rows 1 and 2 are the new ones.
        for (int i = 0; i < n; ++i)
            ids.push_back(Pozicija(n == 1 ? 5 : i + 1));
        for (const CId& id : ids)
            Izmeni(id,
                   [&](APozicijaSipke& p)
                   {
                       COblikovanjeArmatureItem o(L"Ø12", 0.012, 0.888);
                       o.SetAlfa(vrednosti[0].pre), o.SetL1(vrednosti[1].pre), o.SetR1(vrednosti[2].pre),
                           o.SetR2(vrednosti[3].pre), o.SetAlfa_u(vrednosti[4].pre),
                           o.SetL2(vrednosti[5].pre), o.SetR3(vrednosti[6].pre);
                       p.SetOblikovanje(o, 1);
                   });
        Vozac v;
        v.m_koraci.push_back(
            [&](CDialog& d)
            {
                auto& dlg = static_cast<CDlgBazaPozicija&>(d);
                // The dialog reopens on the position kept at the last OK.
                KlikNaRed(dlg, 1);
                // With one position the loop inside does nothing, and row 1 remains as the click
                // above left it.
                SviRedovi(dlg, n);
                ASSERT_TRUE(Omogucen(dlg, 1199));
                ui::test::Click(dlg.GetDlgItem(1199)->m_hWnd);
                ui::test::Click(dlg.GetDlgItem(IDOK)->m_hWnd);
            });
        // The value shown is compared before the edit is overwritten, field by field. Both show
        // that the dialog reads and writes each value in the same place.
        v.m_koraci.push_back(
            [&](CDialog& d)
            {
                for (const auto& r : vrednosti)
                {
                    EXPECT_EQ(CString(r.prikazano), Tekst(d, r.edit)) << r.edit;
                    ui::test::ReplaceText(d.GetDlgItem(r.edit)->m_hWnd, r.uneto);
                }
                ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
            });
        CDlgBazaPozicija dlg;
        dlg.DoModal();
        for (const CId& id : ids)
        {
            CBaseManager mgr;
            auto* p = static_cast<APozicijaSipke*>(mgr.getobjR(id));
            COblikovanjeArmatureItem o;
            EXPECT_TRUE(p->GetPosebnoOblikovanje(o));
            EXPECT_EQ(L"Ø12", o.GetNaziv());
            // Through the reading method of each row; the tolerance is for the conversion from
            // degrees and centimetres.
            for (const auto& r : vrednosti)
                EXPECT_NEAR(r.posle, (o.*r.polje)(), 1e-9) << r.edit;
            mgr.closeobj(p);
        }
    }
}

// A stirrup position of the polyline through the points.
CGeometrijaSipke Uzengija(std::initializer_list<CTacka> tacke)
{
    CPoliLinija3d poli;
    // Remembers the point before the current one, so the first point makes no segment. It points
    // into the list handed in, which stays valid for the whole loop.
    const CTacka* pre = nullptr;
    for (const CTacka& t : tacke)
    {
        if (pre) poli.DodajSegment(CDuz(*pre, t), TPL_KRAJ, 0, CToler::gDefltTol);
        pre = &t;
    }
    CGeometrijaSipke g;
    g.SetPoliLinija3d(poli, CToler::gDefltTol);
    return g;
}

std::vector<int> Niz(const CArray<int, int>& a)
{
    // Copies into a vector, which the test framework can compare and print whole; an empty array
    // gives an empty vector.
    return std::vector<int>(a.GetData(), a.GetData() + a.GetSize());
}

// The overlap shapes of a closed and of an overlapping stirrup, the previews showing each bent
// with its hooks as the position draws it.
TEST_F(OpcijeTest, PreklapanjeUzengijePripremaOblike)
{
    const CTacka A(0, 0, 0), B(40, 0, 0), C(40, 30, 0), D(0, 30, 0);
    // The closed stirrup ends where it began. The overlapping one goes over its first side once
    // more, so it has one node more. The two maps are what the dialog is expected to hold for its
    // two offered shapes.
    const struct
    {
        const char* opis;
        CGeometrijaSipke g;
        std::vector<int> mapa1, mapa2;
    } slucajevi[] = {
        {"closed", Uzengija({A, B, C, D, A}), {0, 1, 2, 3, 0}, {3, 0, 1, 2, 3}},
        {"overlapping", Uzengija({A, B, C, D, A, B}), {1, 2, 3, 4}, {0, 1, 2, 3}},
    };
    int broj = 0;
    for (const auto& s : slucajevi)
    {
        const CId id = Pozicija(++broj);
        Izmeni(id,
               [&](APozicijaSipke& p)
               {
                   p.SetUzengija(1);
                   p.SetGeometrijuSipke(s.g);
               });
        // The dialog is made ready but not shown: its members are filled by the preparing
        // function, and no step is needed.
        CDlgPreklapanjeUzengije dlg;
        PripremiPreklapanjeUzengije(dlg, id);
        EXPECT_EQ(id, dlg.m_idPozicije) << s.opis;
        EXPECT_EQ(s.mapa1, Niz(dlg.m_mapa1)) << s.opis;
        EXPECT_EQ(s.mapa2, Niz(dlg.m_mapa2)) << s.opis;
        CBaseManager mgr;
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjR(id));
        // The order of the previews: the stirrup as it is, then the two offered shapes. Each is
        // bent by the position itself and compared by the number of segments.
        const CGeometrijaSipke* geometrije[3] = {&s.g, &dlg.m_oblici[0], &dlg.m_oblici[1]};
        for (int i = 0; i < 3; ++i)
        {
            CPoliLinija3d ocekivana;
            ASSERT_TRUE(p->DajSavijenuPoliliniju(*geometrije[i], ocekivana, nullptr, true, true, nullptr));
            const CPoliLinija3d& u = dlg.m_pregledi[i].DajPoliliniju();
            ASSERT_EQ(ocekivana.BrojSegmenata(), u.BrojSegmenata()) << s.opis << i;
            // Rounded corners: more segments than the stirrup's sides.
            EXPECT_GT(u.BrojSegmenata(), geometrije[i]->GetPoliLinija3d().BrojSegmenata()) << s.opis << i;
        }
        mgr.closeobj(p);
    }
}

// The chosen shape becomes the position's geometry; Cancel of the overlap dialog changes nothing.
TEST_F(OpcijeTest, PreklapanjeUzengijeMenjaGeometriju)
{
    const CTacka A(0, 0, 0), B(40, 0, 0), C(40, 30, 0), D(0, 30, 0);
    const CId id = Pozicija(1);
    Izmeni(id,
           [&](APozicijaSipke& p)
           {
               p.SetUzengija(1);
               p.SetGeometrijuSipke(Uzengija({A, B, C, D, A}));
           });
    // Four segments are the closed stirrup as it was. The chosen overlap makes it five, so the
    // number is enough to tell the two apart.
    auto brojSegmenata = [&](CDlgBazaPozicija& dlg)
    {
        int n = 0;
        Procitaj(dlg, id,
                 [&](APozicijaSipke& p) { n = p.GetGeometrijuSipke().GetPoliLinija3d().BrojSegmenata(); });
        return n;
    };
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            auto& dlg = static_cast<CDlgBazaPozicija&>(d);
            ASSERT_TRUE(Omogucen(dlg, 1164));
            // Opens the overlap dialog the first time, which the second step cancels. The next
            // click opens it again, and the third step chooses a shape and confirms it.
            ui::test::Click(dlg.GetDlgItem(1164)->m_hWnd);
            EXPECT_EQ(4, brojSegmenata(dlg));
            ui::test::Click(dlg.GetDlgItem(1164)->m_hWnd);
            ASSERT_EQ(5, brojSegmenata(dlg));
            Procitaj(dlg, id,
                     [&](APozicijaSipke& p)
                     {
                         const CPoliLinija3d& poli = p.GetGeometrijuSipke().GetPoliLinija3d();
                         // The new stirrup begins at D and goes on to A, so its start has moved
                         // back by one corner.
                         EXPECT_TRUE(poli.GetCvor(0).IsEqual(D, CToler::gDefltTol));
                         EXPECT_TRUE(poli.GetCvor(1).IsEqual(A, CToler::gDefltTol));
                     });
            ui::test::Click(dlg.GetDlgItem(IDCANCEL)->m_hWnd);
        });
    v.m_koraci.push_back([](CDialog& d) { ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd); });
    v.m_koraci.push_back(
        [](CDialog& d)
        {
            ui::test::Click(d.GetDlgItem(1166)->m_hWnd);
            ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
        });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
    // The positions dialog left with Cancel: the stirrup as it was.
    CBaseManager mgr;
    auto* p = static_cast<APozicijaSipke*>(mgr.getobjR(id));
    EXPECT_EQ(4, p->GetGeometrijuSipke().GetPoliLinija3d().BrojSegmenata());
    mgr.closeobj(p);
}
// The whole state of the positions database: each control worked in turn from a starting
// selection, with the grid's cells, the dialog's members, the preview's and the positions as the
// dialog's transaction holds them; then OK and the positions and current ones the drawing keeps.
class StanjeBazeTest : public DlgBazaPozicijaTest
{
protected:
    void SetUp() override
    {
        // The four kinds the records are made for: a plain bar, a stirrup, a variable position and
        // a bar in space. Positions 1 and 2 have drawn bars of 3 and 2 pieces, so that the
        // quantities are not all 0.
        DlgBazaPozicijaTest::SetUp();
        const CId p1 = Pozicija(1, 100, L"B500B"), p2 = Pozicija(2, 250, L"B500B");
        Pozicija(3, 100, L"", new CVarPozicijaSipke);
        // 4 leaves its plane with a third leg; 1 has its length corrected.
        const CId p4 = Pozicija(4, 80, L"", nullptr, true);
        Sipka(p1, 3);
        Sipka(p2, 2);
        Izmeni(p2, [](APozicijaSipke& p) { p.SetUzengija(1); });
        Izmeni(p4,
               [](APozicijaSipke& p)
               {
                   CGeometrijaSipke g;
                   g.SetPoliLinija3d(
                       ::Poli({CTacka(0, 0, 0), CTacka(80, 0, 80), CTacka(80, 50, 80), CTacka(80, 50, 20)}),
                       CToler::gDefltTol);
                   p.SetGeometrijuSipke(g);
               });
        Izmeni(p1,
               [](APozicijaSipke& p)
               {
                   // The corrected length gives position 1 its mark in the list, which the records
                   // then hold.
                   CMnoziociPopravkeDuzineSipke m;
                   m.PostaviKoristeSeMnozioci(1);
                   m.PostaviMnozilacUzPrecnikSipke(-1);
                   p.PostaviMnoziocePopravkeDuzineSipke(m);
               });
    }
    static std::string Broj(double x)
    {
        // Rounding noise about zero prints as zero.
        char b[32];
        // Six significant digits keep the record the same when just the last bits of a computed
        // value differ. A small negative value would otherwise be printed as -0 or as noise.
        std::snprintf(b, sizeof b, "%.6g", std::abs(x) < 1e-9 ? 0.0 : x);
        return b;
    }
    // Each position of the formworks: number, grade, diameter, ends, stirrup, added pieces,
    // marks, comment and the nodes of its bar.
    static std::string Pozicije(CBaseManager& mgr)
    {
        std::string r;
        // The document and the formworks are closed before what they contain is opened; the arrays
        // of ids are objects of their own and are freed by the unique_ptr.
        CDokument* d = CDokument::getR(mgr);
        std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayR(0));

        const CId tekuca = d->GetTekucaPozicija(), tekucaOplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        for (int i = 0; i < oplate->BrojElemenata(); ++i)
        {
            const auto* o = static_cast<const COplata*>(mgr.getobjR(oplate->DajId(i)));
            std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(0));
            // A star marks the current formwork, and further down the current position, so a
            // change of either shows in the record.
            r += std::string(oplate->DajId(i) == tekucaOplata ? "*" : "") + "formwork " +
                 uzorak::Utf8(o->GetNaziv().GetString()) + " n=" + std::to_string(o->GetKolicina()) + "\n";
            mgr.closeobj(o);
            for (int j = 0; j < pozicije->BrojElemenata(); ++j)
            {
                const auto* p = static_cast<const APozicijaSipke*>(mgr.getobjR(pozicije->DajId(j)));
                r += (pozicije->DajId(j) == tekuca ? " *pos " : "  pos ") +
                     std::to_string(p->GetRedniBroj()) + " " + uzorak::Utf8(p->GetStrCelik().GetString()) +
                     " " + uzorak::Utf8(p->GetStrOblArm().GetString()) +
                     " ends=" + std::to_string(p->GetTipKuke(1)) + "/" + std::to_string(p->GetTipKuke(2)) +
                     " stirrup=" + std::to_string(p->GetUzengija()) +
                     " delta=" + std::to_string(p->GetDeltaKomada()) + " mark=\"" +
                     uzorak::Utf8(p->DajStrDodatnuOznaku().GetString()) + "\" comment=\"" +
                     uzorak::Utf8(p->GetStrKomentar().GetString()) +
                     "\" angles=" + std::to_string(p->DajObelezavanjeSkretnihUglova()) +
                     " radii=" + std::to_string(p->DajObelezavanjeRadijusaPovijanja()) + " nodes";
                // The nodes have to be read before the position is closed, since the polyline is a
                // reference into it.
                const CPoliLinija3d& poli = p->GetGeometrijuSipke().GetPoliLinija3d();
                for (int k = 0; k < poli.BrojCvorova(); ++k)
                    r += " " + Broj(poli.GetCvor(k).GetX()) + "," + Broj(poli.GetCvor(k).GetY()) + "," +
                         Broj(poli.GetCvor(k).GetZ());
                r += "\n";
                mgr.closeobj(p);
            }
        }
        return r;
    }
    static std::string Clanovi(CDlgBazaPozicija& dlg)
    {
        std::string r;
        CGridCtrl& g = dlg.m_grid;
        // Row 0 is the header, so its texts and sort image are in the record too. A star before a
        // cell's text means that the cell is selected.
        for (int red = 0; red < g.GetRowCount(); ++red)
        {
            r += "row " + std::to_string(red);
            for (int k = 0; k < g.GetColumnCount(); ++k)
                r += std::string(" |") + (g.IsCellSelected(red, k) ? "*" : "") +
                     uzorak::Utf8(g.GetItemText(red, k).GetString()) + " i" +
                     std::to_string(g.GetItemImage(red, k));
            r += "\n";
        }
        // The rows as the dialog itself reports them, beside the stars from the grid: if the two
        // went apart, the record would show it.
        CArray<int, int> redovi;
        const int n = dlg.IzabraniRedovi(redovi);
        r += "selected " + std::to_string(n) + ":";
        for (int i = 0; i < redovi.GetSize(); ++i)
            r += " " + std::to_string(redovi[i]);
        r += " geometry=" + std::to_string(dlg.m_nTipGeometrije) +
             " several=" + std::to_string(dlg.m_bVisePozicija) +
             " count=" + std::to_string(dlg.m_nBrojIzabranih) + " added=" + Broj(dlg.m_dDodataKolicina) +
             " values";
        for (double v : dlg.m_dSegmentVrednosti)
            r += " " + Broj(v);
        r += " straight stirrups";
        for (int i = 0; i < dlg.m_PraveUzengijeArr.GetSize(); ++i)
            r += " " + std::to_string(dlg.m_PraveUzengijeArr[i]);
        r += " marks " + std::to_string(dlg.m_mapOznake.GetCount());
        // The preview's state after the dialog's: what is being edited, the reference point, the
        // views with their number, and the ends it draws. These are the values that would
        // otherwise show just in pixels.
        const auto& pr = dlg.m_pregled;
        r += "\npreview editing=" + std::to_string(pr.m_bUredjivanje) +
             " kind=" + std::to_string(pr.m_nVrstaPrikaza) +
             " highlighted=" + std::to_string(pr.m_mapPozicija.GetCount()) +
             " variable=" + std::to_string(pr.m_bPromenljiva) + " stirrup=" + std::to_string(pr.m_bUzengija) +
             " segment=" + std::to_string(pr.m_nTekuciSegment) +
             " reference=" + std::to_string(pr.m_nReferentni) + "/" +
             std::to_string(pr.m_bReferentniSredina) + " view=" + std::to_string(pr.m_nTekuciPogled) + "/" +
             std::to_string(pr.m_pogledi.GetSize()) +
             " report views=" + std::to_string(pr.m_nIzabraniPogledZaIzvestaj) + "/" +
             std::to_string(pr.m_poglediZaIzvestaj.GetSize()) +
             " ends=" + std::to_string(pr.m_crtezSipke.m_eZavrsetakPocetka) + "/" +
             std::to_string(pr.m_crtezSipke.m_eZavrsetakKraja) + "\n";
        // The positions come last, read through the dialog's own manager, so that each record
        // shows the edits before OK.
        return r + Pozicije(dlg.m_manager);
    }
    // Works the dialog from the rows selected by izbor; the record with OK's outcome after it.
    // Without sviTasteri the list's buttons, the formwork and the display lists are left alone, so that the
    // selection stays and the segment's edits are worked on it.
    void SvakaKontrola(const char* ime, const std::function<void(CDialog&)>& izbor, bool sviTasteri = false)
    {
        // Filled inside the step and finished after it: first the record of the controls, then the
        // messages, then the state the drawing is left in.
        std::string zapis;
        Vozac v;
        v.m_koraci.push_back(
            [&](CDialog& d)
            {
                auto& dlg = static_cast<CDlgBazaPozicija&>(d);
                // The selection is made before the controls are worked, since the record starts
                // from it.
                izbor(d);
                stanje::SOpcije o;
                // Not the buttons that take a value or the position from the drawing.
                o.dugmad = {1102, 1103, 1104, 1163, 1199, 1164, 1162, 1165, 1166, 1167};
                if (sviTasteri)
                    o.dugmad.insert(o.dugmad.end(), {10003, 10004, 10005, 10006});
                else
                    o.preskoci = {1096, 1106};
                // Typed into the edits one after another: zero, a whole number, a negative and a
                // fraction, so refused values are in the record along with accepted ones.
                o.unosi = {L"0", L"2", L"-3", L"137.5"};
                o.stavki = 4;
                // Called back while the controls are worked, so the members and positions are
                // written beside the state of the controls.
                o.dodatno = [&] { return Clanovi(dlg); };
                zapis = stanje::Isprobaj(d.m_hWnd, o);
                for (const auto& p : v.m_poruke)
                    zapis += "message \"" + uzorak::Utf8(p.tekst) + "\" " + uzorak::Utf8(p.naslov) + "\n";
                zapis += "== ok\n";
                ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
            });
        gfnPozS();
        // A new manager after the command: the positions as OK has left them, which should match
        // the last state seen inside the dialog.
        CBaseManager mgr;
        zapis += "dialogs " + std::to_string(v.m_dijalozi) + "\n" + Pozicije(mgr);
        // The name is that of the sample, so each test needs one of its own. A wanted change of
        // the dialog's behaviour calls for a look at the samples as well.
        uzorak::Proveri(std::string("command/positions/tests/uzorci/") + ime + ".txt", zapis);
    }
};

// The first row as it opens, the list's buttons and every display with it.
TEST_F(StanjeBazeTest, EveryControlOverTheFirstPosition)
{
    // The choosing function does nothing, because row 1 is selected when the dialog opens. With
    // true, the buttons that copy, delete and move positions are worked too, so the selection
    // changes on the way.
    SvakaKontrola(
        "BazaPrvaPozicija", [](CDialog&) {}, true);
}

// The first row's segments.
TEST_F(StanjeBazeTest, EveryControlOverTheSegmentsOfTheFirstPosition)
{
    // The same row without the list's buttons and the two lists, so the record stays with position
    // 1 and shows what its segment fields do.
    SvakaKontrola("BazaSegmenti", [](CDialog&) {});
}

// The stirrup of position 2 with its drawn bars.
TEST_F(StanjeBazeTest, EveryControlOverAStirrup)
{
    // A plain click, which takes row 1 out of the selection, so that the record is about the
    // stirrup alone.
    SvakaKontrola("BazaUzengija", [](CDialog& d) { KlikNaRed(d, 2); });
}

// The variable position 3.
TEST_F(StanjeBazeTest, EveryControlOverAVariablePosition)
{
    // For this position the segment panel is hidden, and the record shows which controls are left
    // to work.
    SvakaKontrola("BazaPromenljiva", [](CDialog& d) { KlikNaRed(d, 3); });
}

// The spatial bar of position 4.
TEST_F(StanjeBazeTest, EveryControlOverASpatialBar)
{
    // The fourth field is a Dz here, so the values typed into it, -3 among them, are lengths and
    // not angles.
    SvakaKontrola("BazaProstorna", [](CDialog& d) { KlikNaRed(d, 4); });
}

// Rows 1, 2 and 4 selected together.
TEST_F(StanjeBazeTest, EveryControlOverSeveralPositions)
{
    // Row 1 is already selected, and the two Ctrl clicks add to it. The variable position in row 3
    // is left out.
    SvakaKontrola("BazaVisePozicija",
                  [](CDialog& d)
                  {
                      KlikNaRed(d, 2, true);
                      KlikNaRed(d, 4, true);
                  });
}
// The length correction dialog worked control by control over the positions, its common flags
// and multipliers beside the controls, then OK and the multipliers it hands on.
class StanjeDuzineTest : public OpcijeTest
{
protected:
    void SvakaKontrola(const char* ime, std::initializer_list<CId> ids)
    {
        std::string zapis;
        // Writes the multipliers and the dialog's flags as one line. The buffer is ample for the
        // nine numbers, and snprintf cuts instead of writing past it.
        const auto mnozioci = [](CDlgDodatakDuzinePoz& dlg)
        {
            const CMnoziociPopravkeDuzineSipke& m = *dlg.DajMnozioce();
            char b[200];
            std::snprintf(b, sizeof b,
                          "multipliers used=%d automatic=%d kr=%.6g kd=%.6g code=%d common=%d/%d/%d/%d\n",
                          m.DajKoristeSeMnozioci(), m.DajAutomatskoOdregjivanje(),
                          m.DajMnozilacUzPoluprecnikKrivineKuke(), m.DajMnozilacUzPrecnikSipke(),
                          dlg.m_nKodOblika, dlg.m_bZajednickoKoristeSe, dlg.m_bZajednickoAutomatsko,
                          dlg.m_bZajednickoKr, dlg.m_bZajednickoKd);
            return std::string(b);
        };
        DijalogDuzine(ids,
                      [&](CDlgDodatakDuzinePoz& dlg)
                      {
                          stanje::SOpcije o;
                          // Control 1290 is the picture, which the record takes in as well, since
                          // it changes with the shape code.
                          o.slike = {1290};
                          o.unosi = {L"0", L"1.5", L"-2.25"};
                          // The caption and the size of the window are recorded with the
                          // multipliers, so a dialog that grows or renames itself while being
                          // worked shows up.
                          o.dodatno = [&]
                          {
                              wchar_t naslov[128] = {};
                              ::GetWindowTextW(dlg.m_hWnd, naslov, 128);
                              RECT w{};
                              ::GetWindowRect(dlg.m_hWnd, &w);
                              return mnozioci(dlg) + "window \"" + uzorak::Utf8(naslov) + "\" " +
                                     std::to_string(w.right - w.left) + "x" +
                                     std::to_string(w.bottom - w.top) + "\n";
                          };
                          zapis = stanje::Isprobaj(dlg.m_hWnd, o);
                          // The multipliers are read after OK, while the dialog object still
                          // exists: they are what would be handed on to the positions.
                          ui::test::Click(dlg.GetDlgItem(IDOK)->m_hWnd);
                          zapis += "== ok\n" + mnozioci(dlg);
                      });
        uzorak::Proveri(std::string("command/positions/tests/uzorci/") + ime + ".txt", zapis);
    }
};

// One L-shaped position of code 11, automatic.
TEST_F(StanjeDuzineTest, EveryControlOverOnePosition)
{
    // A new position with nothing set: the automatic choice is on, so the record starts with the
    // multipliers of its code and the fields locked.
    SvakaKontrola("DodatakDuzineJedna", {Pozicija(1)});
}

// A straight position with its multipliers typed and not used.
TEST_F(StanjeDuzineTest, EveryControlOverATypedStraightPosition)
{
    const CId a = Pozicija(1, true);
    // Use and automatic choice are both off, so the fields can be typed in from the start and
    // begin at 0.75 and -2.
    Mnozioci(a, 0, 0, 0.75, -2);
    SvakaKontrola("DodatakDuzineRavna", {a});
}

// Two positions of different multipliers and automatic flags.
TEST_F(StanjeDuzineTest, EveryControlOverTwoDifferentPositions)
{
    const CId a = Pozicija(1), b = Pozicija(2, true);
    // The two differ in use, in the automatic choice and in Kr and agree in Kd alone, so the
    // record starts with three values left open.
    Mnozioci(a, 1, 0, -0.5, -1);
    Mnozioci(b, 0, 1, -1, -1);
    SvakaKontrola("DodatakDuzineDve", {a, b});
}
} // namespace DlgBazaPozicijaTests
