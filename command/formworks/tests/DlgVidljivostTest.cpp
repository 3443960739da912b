/*
 * Drives the visibility dialog, and the diameter picker it opens, through the real command: a
 * driver hands the opened dialog to a lambda that clicks, picks and checks. The test first builds
 * formworks, positions and bars in the database, then calls Pokreni, which queues the lambda, runs
 * the command and checks that the driver is left with nothing pending and no failure. What OK
 * stored is read afterwards from the objects, the dialog's static members and the registry. Those
 * statics outlive a dialog, so the fixture resets them before a test. Selections in the grids are
 * handled by a posted message, hence the Pump calls between a click and its checks. The last two
 * tests work the dialog step by step and check a text record of its state.
 */
#include "testkit/Uzorak.h"
#include "testkit/StanjeDijaloga.h"
#include "command/formworks/AcadDrawingSwitch_Vidljivost.h"
#include "command/formworks/DlgVidljivost.h"
#include "command/positions/GridCellOblikPoz.h"
#include "command/positions/tests/BazaPozicijaFixture.h"
#include "command/core/HighlightedMrezaRedrawUtility.h"
#include "coresvc/RegUtility.h"
#include "gfx/Gdi.h"
#include "gfxcontext/CmndGfxContext.h"
#include "ui/CClientDC.h"
#include "entitystore/KarakteristikeMreze.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/Propis.h"
#include "testkit/CmndPreview.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "entitystore/Referenca.h"
#include "entitystore/Specifikator.h"
#include "entitystore/VarPozicijaSipke.h"
#include "ui/DialogTemplate.h"
#include "ui/Mouse.h"
#include "ui/System.h"
#include "ui/Paint.h"
#include "ui/TestDriver.h"
#include "uicontrols/StavrixMessageBox.h"
#include "uicontrols/grid/GridCellCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace DlgVidljivostTests
{
// Keeps a copy of each popup menu it is told of, so that a test can read the items and the
// position after the menu has closed. The answer to the menu is left to the base driver.
class Vozac : public ui::test::Driver
{
public:
    int OnPopupMenu(const ui::ShownMenu& meni) override
    {
        // Copied before the base class answers the menu, so the entry is in the list whatever the
        // answer does.
        m_meniji.push_back(meni);
        return ui::test::Driver::OnPopupMenu(meni);
    }
    // In order of showing. Meni empties it before its right click, so an empty list afterwards
    // means that no menu opened.
    std::vector<ui::ShownMenu> m_meniji;
};

using Dlg = CDlgVidljivost;

// Counts the writes of the objects it watches.
class Brojac : public AcDbObjectReactor
{
public:
    // A counter that does not exist yet starts at 0 through operator[], and an object that was not
    // written gets no entry. An empty map therefore means no writes at all, which is what the
    // Cancel check uses.
    void modified(const AcDbObject* o) override { ++m_izmena[o->objectId()]; }
    std::map<AcDbObjectId, int> m_izmena;
};

// A left click on the grid cell, with Ctrl when dodaj.
void Klik(CGridCtrl& g, int red, int kolona, bool dodaj = false)
{
    // The assertion returns from this helper and not from the calling test, so after a cell
    // without a rectangle the test goes on with the failure recorded and without a click.
    CRect r;
    ASSERT_TRUE(g.GetCellRect(red, kolona, &r));
    // The click goes through the grid's window, so the grid changes its own selection and notifies
    // the dialog. With MK_CONTROL the row is added to the selection, without it the row becomes
    // the only one.
    ui::test::MouseClick(g.m_hWnd, r.CenterPoint(), ui::test::Button::Left, dodaj ? MK_CONTROL : 0);
}

// Builds the drawing through the base fixture and runs the command with one scripted step at a
// time. The driver lives as long as the fixture, so an expectation left over from one run would
// meet the next one; Pokreni checks for that after every run.
class DlgVidljivostTest : public BazaPozicijaFixture
{
protected:
    void SetUp() override
    {
        // The base comes first, as it prepares the database that Oplata, Pozicija and the command
        // work on.
        BazaPozicijaFixture::SetUp();
        // These are static members of the dialog, and an OK in one test would otherwise decide how
        // the dialog opens in the next. Filter 0, the bars, no grade and no diameters are the
        // start from which a test sets what it needs before Pokreni.
        Dlg::gm_nDodatniFilter = 0;
        Dlg::gm_nSipkeIliMreze = 0;
        Dlg::gm_strCelik.Empty();
        Dlg::gm_arrPrecnici.RemoveAll();
    }
    // Runs the command with one step in the dialog.
    void Pokreni(std::function<void(Dlg&)> korak)
    {
        // The expectation has to be queued before the command runs, because the command returns
        // only when the dialog is closed. The step is copied into the callback, and it must end
        // the dialog itself, by EndDialog or by a click on OK or Cancel.
        m_vozac.ExpectDialog(Dlg::IDD, [korak](CDialog& d) { korak(static_cast<Dlg&>(d)); });
        KomandaVidljivostEntiteta();
        // The depth has to be back at 0 once the command has returned, whether the step ended with
        // OK or with Cancel.
        EXPECT_EQ(0, ui::ResourceModuleDepth());
        // Zero pending means that the dialog did open and the step did run; without this check a
        // command that returned early would let the assertions inside the step go unnoticed.
        EXPECT_EQ(0u, m_vozac.Pending());
        EXPECT_TRUE(m_vozac.Failures().empty());
    }
    CId PozicijaMreze(int broj, int dodata = 0, CId oplata = CId())
    {
        // A default argument cannot use the non-static m_oplata, so a null id stands for the
        // fixture's own formwork.
        if (oplata.IsNull()) oplata = m_oplata;
        CBaseManager mgr;
        auto* p = new CPozicijaMreze;
        p->SetRedniBroj(broj);
        p->SetDodataKolicina(dodata);
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        // Mesh positions go to list 1 of the formwork. ObjectArrayW returns a heap array, which
        // the unique_ptr frees at the end of the statement, after the position has been added. The
        // formwork is open for writing until closeobj, which has to come before the command needs
        // to open it.
        CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return id;
    }
    // The three switches of the object: "visible locked dims".
    std::string Prekidaci(const CId& id)
    {
        // One digit per switch without a separator: "010" is hidden, locked and with free
        // dimensions, while an object with no switch touched gives "100". A change in the order of
        // the digits would change the meaning of every expected string below.
        CBaseManager mgr;
        S4Object* o = mgr.getobjR(id);
        std::string s = std::to_string(o->GetVidljiv()) + std::to_string(o->GetZakljucan()) +
                        std::to_string(o->GetKoteZakljucane());
        mgr.closeobj(o);
        return s;
    }
    static std::vector<std::wstring> Brojevi(Dlg& d)
    {
        std::vector<std::wstring> b;
        // Row 0 is the header, so the numbers start at row 1 and an empty list gives an empty
        // vector.
        for (int r = 1; r < d.m_gridSipke.GetRowCount(); ++r)
            b.push_back(d.m_gridSipke.GetItemText(r, 0).GetString());
        return b;
    }
    static CString Tekst(CDialog& d, int id)
    {
        CString t;
        d.GetDlgItem(id)->GetWindowText(t);
        return t;
    }
    // IsWindowVisible is also false when a parent window is hidden, so the answer speaks for the
    // control alone only while the dialog itself is on the screen.
    static bool Vidljiv(CDialog& d, int id) { return ::IsWindowVisible(d.GetDlgItem(id)->m_hWnd); }

    Vozac m_vozac;
};

// The grades, L, the radio, the scope and the filters at opening; the filter's controls show
// for filters 8 and 11 only.
TEST_F(DlgVidljivostTest, OpeningPresetsTheRememberedChoices)
{
    // The length is remembered in the registry and not in a static member, so it is written there
    // before the command runs; the edit field then has to open with 2.5.
    CRegUtility().WriteDouble(L"Init", L"maxL", 2.5, 3, 1);
    Dlg::gm_nSipkeIliMreze = 1;
    Dlg::gm_nDodatniFilter = 11;
    CBaseManager mgr;
    CDokument* doc = CDokument::getR(mgr);
    const OCArray<CCelikItem>& celici = doc->GetPropis().m_celikItemArr;
    ASSERT_GE(celici.GetSize(), 2);
    // The second grade is taken on purpose: an unknown name falls back to the first one, so index
    // 0 would not show that the name was looked up.
    Dlg::gm_strCelik = celici[1].GetNaziv();
    mgr.closeobj(doc);
    Pokreni(
        [&](Dlg& d)
        {
            CString caption;
            d.GetWindowText(caption);
            EXPECT_EQ(L"Vidljivost entiteta", caption);
            // The current formwork's row is the chosen one.
            EXPECT_TRUE(d.m_gridOplate.IsCellSelected(1, 1));
            // Row 1 is the first row below the header. Selection and focus are checked apart,
            // since a grid can have its focus on a row that is not selected.
            EXPECT_EQ(1, d.m_gridOplate.GetFocusCell().row);
            EXPECT_EQ(celici.GetSize(), d.m_cmbCelik.GetCount());
            EXPECT_EQ(1, d.m_cmbCelik.GetCurSel());
            EXPECT_DOUBLE_EQ(2.5, d.m_editDuzina.GetValue());
            EXPECT_DOUBLE_EQ(0.01, d.m_editDuzina.GetMinRange());
            EXPECT_DOUBLE_EQ(1000000, d.m_editDuzina.GetMaxRange());
            EXPECT_TRUE(d.IsDlgButtonChecked(Dlg::kMreze));
            EXPECT_FALSE(d.IsDlgButtonChecked(Dlg::kSipke));
            EXPECT_TRUE(Vidljiv(d, Dlg::kGridMreze));
            EXPECT_FALSE(Vidljiv(d, Dlg::kGridSipke));
            // Scope 1 limits the preview to the chosen formwork. Its text follows the radio, here
            // the meshes, because the remembered choice was set to 1 above.
            EXPECT_EQ(1, d.m_cmbOpseg.GetCurSel());
            CString opseg;
            d.m_cmbOpseg.GetLBText(1, opseg);
            EXPECT_EQ(L"Mreze iz izabrane oplate", opseg);
            EXPECT_EQ(CEditWithCmndGCVidljivost::kMreze, d.m_pregled.m_nRezim);
            EXPECT_EQ(16, d.m_cmbFilter.GetCount());
            EXPECT_EQ(11, d.m_cmbFilter.GetCurSel());
            // The neighbours of 8 and 11 are tried as well, so that a comparison of ranges in
            // place of single values would fail: 7 and 9 must hide the length, 10 and 12 the
            // grade.
            const struct
            {
                int filter;
                bool duzina, celik;
            } slucajevi[] = {{0, false, false},  {7, false, false}, {8, true, false},   {9, false, false},
                             {10, false, false}, {11, false, true}, {12, false, false}, {15, false, false}};
            for (const auto& s : slucajevi)
            {
                // Setting the selection of a combo box by message sends its parent no change
                // notification. The choice goes through SelectItem so that the dialog reacts and
                // shows or hides its controls.
                ui::test::SelectItem(d.m_cmbFilter.m_hWnd, s.filter);
                EXPECT_EQ(s.duzina, Vidljiv(d, Dlg::kLabelaL)) << s.filter;
                EXPECT_EQ(s.duzina, Vidljiv(d, Dlg::kDuzinaL)) << s.filter;
                EXPECT_EQ(s.celik, Vidljiv(d, Dlg::kCelik)) << s.filter;
                EXPECT_EQ(s.celik, Vidljiv(d, Dlg::kPrecnici)) << s.filter;
            }
            d.EndDialog(IDCANCEL);
        });
}

// The header row of each list: its columns fill the grid's width beside the scroll bar with the
// three switch columns alike, the titles, the kind, copy and switch images, and the alignment
// (the bar list's number, shape, grade and diameter centred).
TEST_F(DlgVidljivostTest, TheHeaderRowOfEachList)
{
    Pokreni(
        [&](Dlg& d)
        {
            // The switch columns are the last three of each grid. With prva 2, 4 and 2 the lists
            // have 5, 7 and 5 columns, which the column count below checks as prva + 3.
            const struct
            {
                const char* ime;
                CGridCtrl& grid;
                int prva; // the first switch column
                std::vector<std::wstring> naslovi;
                int centrirano; // the last centred column, -1 for none
            } liste[] = {
                {"formworks", d.m_gridOplate, 2, {L"", L"Naziv"}, -1},
                {"bars", d.m_gridSipke, 4, {L"", L"Oblik", L"Arm", L"\u00D8"}, 3},
                {"meshes", d.m_gridMreze, 2, {L"", L"Tip mreze"}, -1},
            };
            for (const auto& l : liste)
            {
                CGridCtrl& g = l.grid;
                ASSERT_EQ(l.prva + 3, g.GetColumnCount()) << l.ime;
                // A read-only list of several rows whose sizes the user cannot drag, Tab moving
                // the focus on in the dialog.
                EXPECT_EQ(1, g.GetFixedRowCount()) << l.ime;
                // One fixed column beside the one fixed row, so the number cells in column 0
                // belong to the frame of the grid and selections in these tests start at column 1.
                EXPECT_EQ(1, g.GetFixedColumnCount()) << l.ime;
                EXPECT_TRUE(g.GetListMode()) << l.ime;
                EXPECT_FALSE(g.IsEditable()) << l.ime;
                EXPECT_FALSE(g.GetColumnResize()) << l.ime;
                EXPECT_FALSE(g.GetRowResize()) << l.ime;
                EXPECT_FALSE(g.GetHandleTabKey()) << l.ime;
                EXPECT_FALSE(g.GetTitleTips()) << l.ime;
                EXPECT_FALSE(g.GetTrackFocusCell()) << l.ime;
                EXPECT_FALSE(g.GetSingleRowSelection()) << l.ime;
                CRect klijent;
                g.GetClientRect(&klijent);
                int zbir = 0;
                for (int c = 0; c < g.GetColumnCount(); ++c)
                {
                    EXPECT_GT(g.GetColumnWidth(c), 0) << l.ime << " column " << c;
                    // The widths are added up while each is also checked to be above zero; a sum
                    // alone would accept a column squeezed to nothing as long as another made up
                    // for it.
                    zbir += g.GetColumnWidth(c);
                }
                EXPECT_EQ(klijent.Width() - GetSystemMetrics(SM_CXVSCROLL), zbir) << l.ime;
                // The three switch columns have a fixed 35 pixels each, 105 together, and the
                // columns before them share what is left of the width checked above.
                EXPECT_EQ(35, g.GetColumnWidth(l.prva)) << l.ime;
                EXPECT_EQ(35, g.GetColumnWidth(l.prva + 1)) << l.ime;
                EXPECT_EQ(35, g.GetColumnWidth(l.prva + 2)) << l.ime;
                // Starts at column 1, since column 0 carries an image and no checked title. Its
                // empty entry in naslovi only keeps the index equal to the column number.
                for (int c = 1; c < (int)l.naslovi.size(); ++c)
                    EXPECT_EQ(l.naslovi[c], g.GetItemText(0, c).GetString()) << l.ime << " column " << c;
                EXPECT_EQ(L"E", std::wstring(g.GetItemText(0, l.prva + 1).GetString())) << l.ime;
                EXPECT_EQ(L"K", std::wstring(g.GetItemText(0, l.prva + 2).GetString())) << l.ime;
                // The expected image of each header cell, with -1 for a cell that has text alone.
                // For the bars, where prva is 4, this gives 2, -1, -1, -1, 18, 20, 20; for the
                // other two lists 2, -1, 18, 20, 20.
                const std::vector<int> slike = [&]
                {
                    std::vector<int> s(g.GetColumnCount(), -1);
                    s[0] = 2;
                    s[l.prva] = 18;
                    s[l.prva + 1] = s[l.prva + 2] = 20;
                    return s;
                }();
                for (int c = 0; c < g.GetColumnCount(); ++c)
                {
                    EXPECT_EQ(slike[c], g.GetItemImage(0, c)) << l.ime << " column " << c;
                    // With centrirano 3 the columns 0 to 3 are centred and the switches stay at
                    // the left. With -1 the comparison fails for column 0 already, so the whole
                    // header is left-aligned.
                    const UINT poravnanje = c <= l.centrirano ? DT_CENTER : DT_LEFT;
                    EXPECT_EQ(poravnanje | DT_VCENTER | DT_SINGLELINE, g.GetItemFormat(0, c))
                        << l.ime << " column " << c;
                }
            }
            d.EndDialog(IDCANCEL);
        });
}

// Without a remembered grade the first is selected, and L is 1 when the registry has none.
TEST_F(DlgVidljivostTest, FirstGradeAndDefaultLength)
{
    // A name that no grade bears has to end in a valid choice, index 0, and not in a combo box
    // without a selection.
    Dlg::gm_strCelik = L"no such grade";
    Pokreni(
        [&](Dlg& d)
        {
            EXPECT_EQ(0, d.m_cmbCelik.GetCurSel());
            // Nothing in this test writes maxL, so the 1 is the dialog's own default. It depends
            // on a registry that holds no value from elsewhere when the test begins.
            EXPECT_DOUBLE_EQ(1, d.m_editDuzina.GetValue());
            EXPECT_TRUE(d.IsDlgButtonChecked(Dlg::kSipke));
            EXPECT_EQ(CEditWithCmndGCVidljivost::kSipke, d.m_pregled.m_nRezim);
            d.EndDialog(IDCANCEL);
        });
}

// Positions by number, equal numbers in stored order; the kind images; the current position
// preselected.
TEST_F(DlgVidljivostTest, BarPositionsByNumberWithTheirKindImages)
{
    // Created in the order 3, 1, 1, 2, so the stored order differs from the order of numbers. The
    // two positions with number 1 show that equal numbers are not swapped: p1 was stored before
    // p1b and must come first.
    const CId p3 = Pozicija(3), p1 = Pozicija(1), p1b = Pozicija(1), p2 = Pozicija(2);
    Sipka(p3, 2); // in the schedule: bar
    Izmeni(p1, [](APozicijaSipke& p) { static_cast<CPozicijaSipke&>(p).SetUzengija(1); });
    Sipka(p1, 1); // stirrup
    // p1b: no instances, count 0: empty
    const CId s2 = Sipka(p2, 1);
    {
        CBaseManager mgr;
        auto* s = static_cast<CSipka*>(mgr.getentW(s2));
        // The flag is cleared on the bar and not on the position: the image of a position is
        // derived from the instances it has.
        s->SetSpecifikacija(0); // grey bar
        mgr.closeent(s);
    }
    const CId v = Pozicija(4, 100, L"", new CVarPozicijaSipke);
    Sipka(v, 1);
    // A specifier on the bar of p3.
    {
        CBaseManager mgr;
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjR(p3));
        // List 0 of a position holds its bars, and index 0 is the one added above. The position is
        // closed again before the specifier is added, as only the id of the bar is needed.
        const CId sipka = std::unique_ptr<AEntityIdArray>(p->EntityArrayR(0))->DajId(0);
        mgr.closeobj(p);
        auto* spec = new CSpecifikator;
        spec->SetEntity(sipka);
        CId id;
        // The specifier was allocated here and enters the database with this call, which also
        // fills in its id. It stays open afterwards and has to be closed like any other entity.
        ASSERT_TRUE(mgr.addent(id, spec));
        mgr.closeent(spec);
        CDokument* d = CDokument::getW(mgr);
        // The current position is p2, which sorts to the third place. The preselected row must
        // therefore be 3; a dialog that simply took the first row would fail.
        d->SetTekucaPozicija(p2);
        mgr.closeobj(d);
    }
    Pokreni(
        [&](Dlg& d)
        {
            ASSERT_EQ(6, d.m_gridSipke.GetRowCount());
            EXPECT_EQ((std::vector<std::wstring>{L"1", L"1", L"2", L"3", L"4"}), Brojevi(d));
            ASSERT_EQ(5, d.m_arrPozicijeSipki.GetSize());
            EXPECT_EQ(p1, d.m_arrPozicijeSipki[0]);
            EXPECT_EQ(p1b, d.m_arrPozicijeSipki[1]);
            EXPECT_EQ(p2, d.m_arrPozicijeSipki[2]);
            EXPECT_EQ(p3, d.m_arrPozicijeSipki[3]);
            // By row: 7 for the stirrup p1, 5 for p1b without instances, 9 for p2 whose bar is out
            // of the schedule, 14 for p3 whose bar has a specifier, and 8 for the variable
            // position.
            const int slike[5] = {7, 5, 9, 14, 8};
            for (int r = 1; r <= 5; ++r)
            {
                EXPECT_EQ(slike[r - 1], d.m_gridSipke.GetItemImage(r, 0)) << r;
                EXPECT_TRUE(d.m_gridSipke.GetCell(r, 1)->IsKindOf(RUNTIME_CLASS(CGridCellOblikPoz)));
                // Image 18 in column 4 is the visible switch turned on, and -1 in column 5 a lock
                // that is not set: these new positions are visible and free.
                EXPECT_EQ(18, d.m_gridSipke.GetItemImage(r, 4));
                EXPECT_EQ(-1, d.m_gridSipke.GetItemImage(r, 5));
            }
            EXPECT_EQ(3, d.m_gridSipke.GetFocusCell().row);
            EXPECT_TRUE(d.m_gridSipke.IsCellSelected(3, 1));
            EXPECT_EQ(1, d.m_pregled.m_mapIstaknuteSipke.GetCount());
            // The map of highlighted positions is keyed by the 64-bit value of the id. Only the
            // presence of the key matters; the number that Lookup writes into v0 is not looked at.
            int v0 = -1;
            EXPECT_TRUE(d.m_pregled.m_mapIstaknuteSipke.Lookup(p2.AsInt64(), v0));
            d.EndDialog(IDCANCEL);
        });
}

// The shape cell's marks: 3D, a length beyond the stock length and a given schedule position.
TEST_F(DlgVidljivostTest, ShapeCellMarks)
{
    // All four positions get the first built-in grade with its first diameter, so that they differ
    // only in the property whose mark is being tested. The third one is given 1300 units of length
    // to go beyond the stock length.
    const CCelikItem& celik = CPropis::Ugradjeni().m_celikItemArr[0];
    const CId ids[4] = {Pozicija(1), Pozicija(2), Pozicija(3, 1300), Pozicija(4)};
    Izmeni(ids[1],
           [](APozicijaSipke& p)
           {
               // The first three points lie in the plane z = 0 and the last one rises to 80.
               // Without that last segment the bar would be a flat angle and no spatial shape.
               CGeometrijaSipke g;
               g.SetPoliLinija3d(
                   Poli({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 50, 0), CTacka(100, 50, 80)}),
                   CToler::gDefltTol);
               p.SetGeometrijuSipke(g);
           });
    for (const CId& id : ids)
        Izmeni(id,
               [&](APozicijaSipke& p)
               {
                   p.SetStrCelik(celik.GetNaziv());
                   p.SetStrOblArm(celik.m_oaiArr[0].GetNaziv());
               });
    // Index 0 already counts as a given position; a test of the index for being non-zero would
    // lose this mark.
    Izmeni(ids[3], [](APozicijaSipke& p) { p.PostaviIndexTransfZaCrtezSpecif(0); });
    Pokreni(
        [&](Dlg& d)
        {
            // Compared for equality, so a row has to carry its own mark and no other one: the
            // first row none, the second 3D, the third the exceeded length, the fourth the given
            // position.
            const int oznake[4] = {0, CGridCellOblikPoz::kOzn3d, CGridCellOblikPoz::kOznPrekoracenaDuzina,
                                   CGridCellOblikPoz::kOznZadatPolozaj};
            ASSERT_EQ(5, d.m_gridSipke.GetRowCount());
            for (int r = 1; r <= 4; ++r)
            {
                auto* c = dynamic_cast<CGridCellOblikPoz*>(d.m_gridSipke.GetCell(r, 1));
                ASSERT_TRUE(c);
                EXPECT_EQ(oznake[r - 1], c->DajOznake()) << r;
                EXPECT_EQ(1, c->m_bProstorniPrikaz);
            }
            d.EndDialog(IDCANCEL);
        });
}

// Mesh positions: 12 going to the schedule (here by an added quantity), 5 with nothing.
TEST_F(DlgVidljivostTest, MeshPositionImages)
{
    // Number 2 is added before number 1, so the rows also show the sorting: row 1 is the position
    // with nothing to schedule, row 2 the one with an added quantity of 3.
    PozicijaMreze(2, 3);
    PozicijaMreze(1, 0);
    Dlg::gm_nSipkeIliMreze = 1;
    Pokreni(
        [&](Dlg& d)
        {
            ASSERT_EQ(3, d.m_gridMreze.GetRowCount());
            EXPECT_EQ(L"1", d.m_gridMreze.GetItemText(1, 0));
            EXPECT_EQ(5, d.m_gridMreze.GetItemImage(1, 0));
            EXPECT_EQ(12, d.m_gridMreze.GetItemImage(2, 0));
            // The preview is told that the formwork has mesh positions; this flag also takes part
            // in the decision whether the host drawing can be shown behind it.
            EXPECT_EQ(1, d.m_pregled.m_bImaPozicijaMreza);
            d.EndDialog(IDCANCEL);
        });
}

// The visible header with one formwork hidden shows all, a second click hides all; hiding a
// bar position greys its formwork's name; OK writes every switch.
TEST_F(DlgVidljivostTest, RightClicksToggleTheCopiesAndOkWritesThem)
{
    const CId druga = Oplata();
    Izmeni<COplata>(druga, [](COplata& o) { o.SetVidljiv(0); });
    const CId p = Pozicija(1);
    Pokreni(
        [&](Dlg& d)
        {
            // The header and two formworks. Row 2 is the second one, stored as hidden, so it opens
            // with image 19 while a visible one shows 18.
            ASSERT_EQ(3, d.m_gridOplate.GetRowCount());
            EXPECT_EQ(19, d.m_gridOplate.GetItemImage(2, 2));
            EXPECT_NE(Dlg::kSivo, d.m_gridOplate.GetItemFgColour(1, 1));
            // In the bar list the columns 4, 5 and 6 are the visible, lock and dimension switches;
            // in the formwork list the same three are 2, 3 and 4. The click changes the dialog's
            // copies alone until OK.
            ASSERT_TRUE(ui::test::RClickCell(d.m_gridSipke.m_hWnd, 1, 4));
            EXPECT_EQ(19, d.m_gridSipke.GetItemImage(1, 4));
            EXPECT_EQ(Dlg::kSivo, d.m_gridOplate.GetItemFgColour(1, 1));
            EXPECT_NE(Dlg::kSivo, d.m_gridOplate.GetItemFgColour(2, 1));
            ASSERT_TRUE(ui::test::RClickCell(d.m_gridSipke.m_hWnd, 1, 6));
            EXPECT_EQ(20, d.m_gridSipke.GetItemImage(1, 6));
            // The formworks differ at this point, row 1 visible and row 2 hidden, and such a mixed
            // column goes to visible. The next click finds no hidden row and turns all of them
            // off.
            ASSERT_TRUE(ui::test::RClickCell(d.m_gridOplate.m_hWnd, 0, 2));
            EXPECT_EQ(18, d.m_gridOplate.GetItemImage(1, 2));
            EXPECT_EQ(18, d.m_gridOplate.GetItemImage(2, 2));
            ASSERT_TRUE(ui::test::RClickCell(d.m_gridOplate.m_hWnd, 0, 2));
            EXPECT_EQ(19, d.m_gridOplate.GetItemImage(1, 2));
            EXPECT_EQ(19, d.m_gridOplate.GetItemImage(2, 2));
            // The lock of row 2 alone.
            ASSERT_TRUE(ui::test::RClickCell(d.m_gridOplate.m_hWnd, 2, 3));
            // Image 20 marks a switch of the lock kind that is set, -1 one that is not. Row 1 is
            // looked at too, because the click must not reach a row that was neither clicked nor
            // selected.
            EXPECT_EQ(20, d.m_gridOplate.GetItemImage(2, 3));
            EXPECT_EQ(-1, d.m_gridOplate.GetItemImage(1, 3));
            ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
        });
    // The first formwork ends hidden by the second header click and without locks, the other one
    // hidden and locked. The position keeps its own hidden state and locked dimensions: the header
    // clicks in the formwork list did not bring it back.
    EXPECT_EQ("000", Prekidaci(m_oplata));
    EXPECT_EQ("010", Prekidaci(druga));
    EXPECT_EQ("001", Prekidaci(p));
}

// OK without a toggle writes every formwork and position once, their values unchanged; Cancel
// writes none.
TEST_F(DlgVidljivostTest, OkWritesEveryObjectOnce)
{
    const CId druga = Oplata();
    Izmeni<COplata>(druga, [](COplata& o) { o.SetZakljucan(1); });
    // Both formworks, a bar position in each and a mesh position in the first, so objects outside
    // the formwork whose lists are shown have to be written too.
    const CId ids[5] = {m_oplata, druga, Pozicija(1), Pozicija(2, 100, L"", nullptr, false, druga),
                        PozicijaMreze(1)};
    const CId sipka = Sipka(ids[2], 1);
    // The reactor lives on the stack and is attached to objects that live longer. It has to be
    // taken off each of them before the test ends, or the next change would call a destroyed
    // object.
    Brojac brojac;
    for (const CId& id : ids)
        id.GetObjectId().object()->addReactor(&brojac);
    auto regenerisana = [&]
    {
        // Looks for the bar and not for its position: what has to be drawn again after OK is the
        // instance in the drawing.
        const auto& log = CBaseManager::RedrawLog();
        return std::find(log.begin(), log.end(), sipka) != log.end();
    };
    // Cleared after the scene is built, since creating the bar may have put it into the log.
    // Cancel must leave it out, and so the entry found after the second run comes from OK.
    CBaseManager::ClearRedrawLog();
    Pokreni([](Dlg& d) { d.EndDialog(IDCANCEL); });
    EXPECT_TRUE(brojac.m_izmena.empty());
    EXPECT_FALSE(regenerisana());
    // The button is clicked because EndDialog with IDOK would close the dialog without going
    // through its OK handler, and then nothing would be written.
    Pokreni([](Dlg& d) { ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd); });
    EXPECT_TRUE(regenerisana());
    for (const CId& id : ids)
        EXPECT_EQ(1, brojac.m_izmena[id.GetObjectId()]) << id.GetDesc().GetString();
    // The second formwork was locked beforehand and comes back as "110", so writing an object
    // keeps a switch that nobody touched.
    EXPECT_EQ("110", Prekidaci(druga));
    EXPECT_EQ("100", Prekidaci(ids[3]));
    for (const CId& id : ids)
        id.GetObjectId().object()->removeReactor(&brojac);
}

// The scope and the radios set the preview's mode and display kinds.
TEST_F(DlgVidljivostTest, ScopeAndRadiosSetThePreview)
{
    Pokreni(
        [&](Dlg& d)
        {
            CEditWithCmndGCVidljivost& v = d.m_pregled;
            // For bars, scope 0 has a preview mode of its own, kGeometrija. For meshes the mode
            // stays kMreze and the geometry flag alone tells the single sheet from the formwork's
            // meshes.
            const int G = CEditWithCmndGCVidljivost::kGeometrija, S = CEditWithCmndGCVidljivost::kSipke,
                      M = CEditWithCmndGCVidljivost::kMreze;
            // Each row gives the radio and the scope to choose, then the four preview members
            // expected. The last row leaves the dialog on meshes with scope 1, which the caption
            // checks after the loop rely on.
            const struct
            {
                bool mreze;
                int opseg, rezim, prikazSipki, prikazMreza, geometrija;
            } slucajevi[] = {
                {false, 0, G, 0, 0, 1}, {false, 1, S, 0, 1, 0}, {false, 2, S, 1, 2, 0},
                {true, 0, M, 1, 0, 1},  {true, 2, M, 1, 2, 0},  {true, 1, M, 0, 1, 0},
            };
            for (const auto& s : slucajevi)
            {
                // The radio goes first and the scope second, so the members checked are those of
                // the complete combination and not of the new radio with the scope of the row
                // before.
                ui::test::Click(d.GetDlgItem(s.mreze ? Dlg::kMreze : Dlg::kSipke)->m_hWnd);
                ui::test::SelectItem(d.m_cmbOpseg.m_hWnd, s.opseg);
                EXPECT_EQ(s.rezim, v.m_nRezim) << s.mreze << s.opseg;
                EXPECT_EQ(s.prikazSipki, v.m_nPrikazSipki) << s.mreze << s.opseg;
                EXPECT_EQ(s.prikazMreza, v.m_nPrikazMreza) << s.mreze << s.opseg;
                EXPECT_EQ(s.geometrija, v.m_bGeometrijaPozicije) << s.mreze << s.opseg;
                EXPECT_EQ(s.mreze, (bool)::IsWindowVisible(d.m_gridMreze.m_hWnd));
                EXPECT_EQ(!s.mreze, (bool)::IsWindowVisible(d.m_gridSipke.m_hWnd));
            }
            CString drugi;
            d.m_cmbOpseg.GetLBText(1, drugi);
            EXPECT_EQ(L"Mreze iz izabrane oplate", drugi);
            // The radio changes the text of item 1 in the scope list. The choice itself has to
            // survive that, so the index is read again after the text.
            ui::test::Click(d.GetDlgItem(Dlg::kSipke)->m_hWnd);
            d.m_cmbOpseg.GetLBText(1, drugi);
            EXPECT_EQ(L"Sipke iz izabrane oplate", drugi);
            EXPECT_EQ(1, d.m_cmbOpseg.GetCurSel());
            d.EndDialog(IDCANCEL);
        });
}

// Cancel writes nothing, and the remembered values stay.
TEST_F(DlgVidljivostTest, CancelChangesNothing)
{
    const CId p = Pozicija(1);
    CRegUtility().WriteDouble(L"Init", L"maxL", 3, 3, 1);
    Pokreni(
        [&](Dlg& d)
        {
            // Every kind of choice is touched before Cancel: a formwork switch for the whole list,
            // a lock of a position, the filter, the length and the radio. Each is then looked up
            // where OK would have stored it.
            ui::test::RClickCell(d.m_gridOplate.m_hWnd, 0, 2);
            ui::test::RClickCell(d.m_gridSipke.m_hWnd, 1, 5);
            ui::test::SelectItem(d.m_cmbFilter.m_hWnd, 8);
            ui::test::ReplaceText(d.m_editDuzina.m_hWnd, L"7");
            ui::test::Click(d.GetDlgItem(Dlg::kMreze)->m_hWnd);
            ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
        });
    EXPECT_EQ("100", Prekidaci(m_oplata));
    EXPECT_EQ("100", Prekidaci(p));
    EXPECT_EQ(0, Dlg::gm_nDodatniFilter);
    EXPECT_EQ(0, Dlg::gm_nSipkeIliMreze);
    double L = 0;
    // L starts at 0, so the 3 must come from the registry: it is the value written before the
    // dialog opened and not the 7 typed into the field.
    CRegUtility().ReadDouble(L"Init", L"maxL", L, 1, 1);
    EXPECT_DOUBLE_EQ(3, L);
}

// OK stores the filter, the radio, L and, with filter 11, the diameters; the next opening
// shows them; the preview's formwork becomes current. Undo recording is as it was, on or off.
TEST_F(DlgVidljivostTest, OkRemembersTheChoicesAndRestoresUndoRecording)
{
    const CId druga = Oplata();
    // Both states are tried, because a command that simply switched recording on at its end would
    // pass with recording on alone.
    for (bool snima : {true, false})
    {
        m_db->disableUndoRecording(!snima);
        Pokreni(
            [&](Dlg& d)
            {
                EXPECT_FALSE(d.m_arrPrecnici.IsEmpty());
                // Row 2 is the second formwork. Picking it makes it the preview's formwork, and OK
                // has to turn that one into the document's current formwork, as checked below.
                Klik(d.m_gridOplate, 2, 1);
                ui::test::SelectItem(d.m_cmbFilter.m_hWnd, 11);
                // The tick is removed in the dialog's array directly, without the picker. Leaving
                // out a single diameter shows later that the flags are kept one by one.
                d.m_arrPrecnici[0].m_bIzabran = 0;
                ui::test::Click(d.GetDlgItem(Dlg::kMreze)->m_hWnd);
                d.m_editDuzina.SetValue(4.5, true);
                ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
            });
        EXPECT_EQ(snima, m_db->undoRecording());
    }
    // The second pass of the loop ended with recording off, so it is switched on again for what
    // follows.
    m_db->disableUndoRecording(false);
    EXPECT_EQ(11, Dlg::gm_nDodatniFilter);
    EXPECT_EQ(1, Dlg::gm_nSipkeIliMreze);
    ASSERT_FALSE(Dlg::gm_arrPrecnici.IsEmpty());
    EXPECT_EQ(0, Dlg::gm_arrPrecnici[0].m_bIzabran);
    double L = 0;
    CRegUtility().ReadDouble(L"Init", L"maxL", L, 1, 1);
    EXPECT_DOUBLE_EQ(4.5, L);
    {
        // The document is read in a block of its own, so it is closed again before the dialog is
        // opened for the last time.
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        EXPECT_EQ(druga, d->GetTekucaOplata());
        mgr.closeobj(d);
    }
    // The diameters were remembered for the first grade, so that grade is named for the next
    // opening. The lambda is called on the spot to have the document closed before the command
    // runs.
    Dlg::gm_strCelik = [&]
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        CString s = d->GetPropis().m_celikItemArr[0].GetNaziv();
        mgr.closeobj(d);
        return s;
    }();
    Pokreni(
        [&](Dlg& d)
        {
            EXPECT_EQ(11, d.m_cmbFilter.GetCurSel());
            EXPECT_TRUE(d.IsDlgButtonChecked(Dlg::kMreze));
            // The first diameter comes back unticked and the second ticked, which neither a list
            // with all set nor one with all cleared would satisfy.
            EXPECT_EQ(0, d.m_arrPrecnici[0].m_bIzabran);
            EXPECT_EQ(1, d.m_arrPrecnici[1].m_bIzabran);
            d.EndDialog(IDCANCEL);
        });
}

// Two formworks selected: the scope becomes "Sve", both position lists are empty and right
// clicks in them do nothing. The selection is handled after the grid's notification returned.
TEST_F(DlgVidljivostTest, TwoFormworksSwitchTheScopeToAll)
{
    const CId druga = Oplata();
    Pozicija(1);
    PozicijaMreze(1);
    Pokreni(
        [&](Dlg& d)
        {
            EXPECT_EQ(1, d.m_arrPozicijeSipki.GetSize());
            // The notification alone changes nothing; the posted message does.
            NM_GRIDVIEW nm{};
            // The header names the formwork grid as the sender. The same structure serves for all
            // the notifications sent below, as just the selection changes between them.
            nm.hdr.hwndFrom = d.m_gridOplate.m_hWnd;
            nm.hdr.idFrom = Dlg::kGridOplate;
            nm.hdr.code = NM_CLICK;
            // The selection is set in code and the click is reported by hand. This makes it
            // possible to look at the dialog between the notification and the posted message,
            // where the scope and the list must still be the old ones.
            d.m_gridOplate.SetSelectedRange(1, 1, 2, 4);
            ::SendMessageW(d.m_hWnd, WM_NOTIFY, Dlg::kGridOplate, (LPARAM)&nm);
            EXPECT_EQ(1, d.m_cmbOpseg.GetCurSel());
            EXPECT_EQ(1, d.m_arrPozicijeSipki.GetSize());
            // Here the posted message is dispatched. Without it the checks that follow would still
            // see one formwork and its position.
            ui::test::Pump();
            EXPECT_EQ(1, d.m_bViseOplata);
            EXPECT_EQ(2, d.m_cmbOpseg.GetCurSel());
            // Positions belong to one formwork, so with two selected there is no list to show:
            // both arrays are empty and the bar grid is down to its header row.
            EXPECT_EQ(0, d.m_arrPozicijeSipki.GetSize());
            EXPECT_EQ(0, d.m_arrPozicijeMreza.GetSize());
            EXPECT_EQ(1, d.m_gridSipke.GetRowCount());
            EXPECT_EQ(1, d.m_pregled.m_nPrikazSipki);
            // Row 0 is the header, whose click would act on a whole list. With no positions listed
            // it must not put anything into the maps of hidden positions either.
            d.OnRClick(Dlg::kListaSipki, 0, 4);
            d.OnRClick(Dlg::kListaMreza, 0, 2);
            EXPECT_TRUE(d.m_mapSakrivenePozicijeSipki.empty());
            EXPECT_TRUE(d.m_mapSakrivenePozicijeMreza.empty());
            // Rows of a multiple selection toggle together.
            d.OnRClick(Dlg::kListaOplata, 1, 3);
            EXPECT_EQ(2u, d.m_arrZakljucaneOplate.size());
            // One formwork picked again is the preview's, with its own positions listed.
            for (int red : {2, 1})
            {
                // Row 2 is taken first: that formwork has no positions, so its lists must stay at
                // 0, and going on to row 1 must then fill them again with one bar and one mesh
                // position.
                d.m_gridOplate.SetSelectedRange(red, 1, red, 4);
                ::SendMessageW(d.m_hWnd, WM_NOTIFY, Dlg::kGridOplate, (LPARAM)&nm);
                ui::test::Pump();
                EXPECT_EQ(0, d.m_bViseOplata) << red;
                EXPECT_EQ(red == 1 ? m_oplata : druga, d.m_pregled.m_idOplata) << red;
                EXPECT_EQ(red, d.m_gridOplate.GetFocusCell().row) << red;
                EXPECT_EQ(red == 1 ? 1 : 0, d.m_arrPozicijeSipki.GetSize()) << red;
                EXPECT_EQ(red == 1 ? 1 : 0, d.m_arrPozicijeMreza.GetSize()) << red;
            }
            d.EndDialog(IDCANCEL);
        });
}

// A document whose formwork does not open: empty lists, and OK writes nothing.
TEST_F(DlgVidljivostTest, AFormworkThatDoesNotOpenIsSkipped)
{
    const CId p = Pozicija(2);
    // The formwork held open for writing elsewhere refuses the dialog's opens.
    AcDbObject* drzi = nullptr;
    // An object open for writing cannot be opened by anyone else, even for reading. It stays so
    // through the whole run of the command, including the OK.
    ASSERT_EQ(Acad::eOk, acdbOpenObject(drzi, m_oplata.GetObjectId(), AcDb::kForWrite));
    Pokreni(
        [&](Dlg& d)
        {
            // Only the header is left: a formwork that cannot be read gets no row at all, and its
            // position, though it could be opened, is not listed either.
            EXPECT_EQ(1, d.m_gridOplate.GetRowCount());
            EXPECT_EQ(0, d.m_arrPozicijeSipki.GetSize());
            ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
        });
    // Closed before anything else needs the formwork; the position is then read to show that OK
    // left its switches as they were.
    drzi->close();
    EXPECT_EQ("100", Prekidaci(p));
}

// The caption of button 3 from the selection.
TEST_F(DlgVidljivostTest, CaptionOfTheDiameterButton)
{
    Pokreni(
        [&](Dlg& d)
        {
            const wchar_t* imena[12] = {L"8",  L"10", L"12", L"14", L"16", L"18",
                                        L"20", L"22", L"25", L"28", L"32", L"36"};
            auto Postavi = [&](std::vector<int> izabrani, int n = 12)
            {
                // Replaces the list by the first n names with no tick, sets the given indices and
                // returns the text that the button gets. The dialog's own list is not needed, so
                // the cases do not depend on the document's grades.
                d.m_arrPrecnici.RemoveAll();
                for (int i = 0; i < n; ++i)
                    d.m_arrPrecnici.Add(CPrecnikSipke{imena[i], 0});
                for (int i : izabrani)
                    d.m_arrPrecnici[i].m_bIzabran = 1;
                d.OsveziTekstPrecnika();
                return Tekst(d, Dlg::kPrecnici);
            };
            EXPECT_EQ(L"Svi precnici", Postavi({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
            // With no diameters at all none is left out, so the text is the one for a full choice.
            // Twelve diameters without a tick, the last case, give an empty text instead.
            EXPECT_EQ(L"Svi precnici", Postavi({}, 0));
            // Six of twelve are ticked, with a gap at index 5. The first four names are shown and
            // the dots tell that there are more.
            EXPECT_EQ(L"8,10,12,14...", Postavi({0, 1, 2, 3, 4, 6}));
            // The limit lies between four and five: four names fit without dots, a fifth one
            // brings the dots and is not named itself.
            EXPECT_EQ(L"8,10,12,14", Postavi({0, 1, 2, 3}));
            EXPECT_EQ(L"8,10,12,14...", Postavi({0, 1, 2, 3, 4}));
            EXPECT_EQ(L"8,10", Postavi({0, 1}));
            EXPECT_EQ(L"", Postavi({}));
            d.EndDialog(IDCANCEL);
        });
}

// Reaches the picker from the diameter button of the visibility dialog, so handing the list over
// and taking it back are tested along with the picker. What the caller holds afterwards is kept in
// two members.
class DlgIzborPrecnikovTest : public DlgVidljivostTest
{
protected:
    // Opens the picker from the visibility dialog on n diameters, the first izabranih of them
    // ticked, with one step in the picker; the visibility dialog's list afterwards in m_lista.
    void Pokreni(int n, int izabranih, std::function<void(CDlgIzborPrecnikov&)> korak)
    {
        // Named with its class because the Pokreni declared here hides the one of the base.
        DlgVidljivostTest::Pokreni(
            [&](Dlg& d)
            {
                // Queued from inside the outer step, while the visibility dialog is open, and
                // ahead of the click that opens the picker. The base checks at the end that this
                // second expectation was used as well.
                m_vozac.ExpectDialog(CDlgIzborPrecnikov::IDD,
                                     [korak](CDialog& p) { korak(static_cast<CDlgIzborPrecnikov&>(p)); });
                // The diameter button is shown only under filter 11, so the filter is chosen
                // before the button is clicked.
                ui::test::SelectItem(d.m_cmbFilter.m_hWnd, 11);
                d.m_arrPrecnici.RemoveAll();
                // The names run 8, 10, 12 and so on. With n = 3 and izabranih = 2 the list is 8
                // and 10 ticked and 12 not.
                for (int i = 0; i < n; ++i)
                    d.m_arrPrecnici.Add(
                        CPrecnikSipke{CString(std::to_wstring(8 + 2 * i).c_str()), i < izabranih});
                ui::test::Click(d.GetDlgItem(Dlg::kPrecnici)->m_hWnd);
                // The click returns when the picker has closed, so this is the list after its OK
                // or Cancel. It is copied because the dialog cannot be asked any more once the
                // command has returned.
                m_lista = d.m_arrPrecnici;
                m_dugme = Tekst(d, Dlg::kPrecnici);
                d.EndDialog(IDCANCEL);
            });
    }
    // The items of the header menu of column 2.
    std::vector<std::wstring> Meni(CDlgIzborPrecnikov& d)
    {
        // Earlier menus are dropped, so that what is read below belongs to this right click and
        // not to one from a previous call in the same test.
        m_vozac.m_meniji.clear();
        m_vozac.ExpectMenu(-1);
        ui::test::RClickCell(d.m_grid.m_hWnd, 0, 2);
        std::vector<std::wstring> stavke;
        // The marker keeps two cases apart: no menu at all gives "(none)", while a menu without
        // items gives an empty vector. The latter is what a list without diameters is expected to
        // show.
        if (m_vozac.m_meniji.empty()) return {L"(none)"};
        // The menu opens where the cursor is.
        POINT kursor{};
        ::GetCursorPos(&kursor);
        EXPECT_EQ(kursor.x, m_vozac.m_meniji.back().position.x);
        EXPECT_EQ(kursor.y, m_vozac.m_meniji.back().position.y);
        for (const auto& s : m_vozac.m_meniji.back().items)
            stavke.push_back(s.text);
        return stavke;
    }
    // The ticks alone as numbers, in list order, so that a whole list can be compared in one line
    // whatever the names are.
    static std::vector<int> Izabrani(const OCArray<CPrecnikSipke>& lista)
    {
        std::vector<int> v;
        for (int i = 0; i < lista.GetSize(); ++i)
            v.push_back(lista[i].m_bIzabran);
        return v;
    }
    OCArray<CPrecnikSipke> m_lista;
    CString m_dugme;
};

// The picker's grid: a header row (the name's title, the two columns' icons, centred where they
// are icons), then a row per diameter, its name read-only and its check centred and set as the
// list says; the focus on the first diameter.
TEST_F(DlgIzborPrecnikovTest, GridShowsTheHeaderAndADiameterPerRow)
{
    std::vector<std::string> redovi;
    // Two of three diameters are ticked, so both states of the check cell occur: rows 1 and 2 end
    // in "on", row 3 in "off".
    Pokreni(3, 2,
            [&](CDlgIzborPrecnikov& d)
            {
                CGridCtrl& g = d.m_grid;
                const CCellID fokus = g.GetFocusCell();
                // The grid is turned into text and compared once after the run, so a failure shows
                // the whole grid and not the first differing cell.
                redovi.push_back("rows=" + std::to_string(g.GetRowCount()) +
                                 " cols=" + std::to_string(g.GetColumnCount()) +
                                 " fixed=" + std::to_string(g.GetFixedRowCount()) + "," +
                                 std::to_string(g.GetFixedColumnCount()) +
                                 " focus=" + std::to_string(fokus.row) + "," + std::to_string(fokus.col));
                for (int r = 0; r < g.GetRowCount(); ++r)
                {
                    std::string s = "r" + std::to_string(r) + ":";
                    for (int c = 0; c < g.GetColumnCount(); ++c)
                    {
                        s += " [" + uzorak::Utf8(g.GetItemText(r, c).GetString());
                        // A cell without an image reports a negative index and adds nothing, so an
                        // image that appears where none belongs changes the text.
                        if (const int slika = g.GetItemImage(r, c); slika >= 0)
                            s += " i" + std::to_string(slika);
                        if (g.GetItemFormat(r, c) & DT_CENTER) s += " centre";
                        // The header row is left out of this mark; below it, the name must be
                        // read-only and the check cell must not be.
                        if (r > 0 && (g.GetItemState(r, c) & GVIS_READONLY)) s += " ro";
                        // The cast succeeds for check cells alone, so "on" or "off" tells both
                        // that the cell is of the right class and how it is set.
                        if (auto* k = dynamic_cast<CGridCellCheck*>(g.GetCell(r, c)))
                            s += k->GetCheck() ? " on" : " off";
                        s += "]";
                    }
                    redovi.push_back(s);
                }
                d.EndDialog(IDCANCEL);
            });
    EXPECT_EQ(
        (std::vector<std::string>{"rows=4 cols=3 fixed=1,1 focus=1,1",
                                  "r0: [ i2 centre] [Naziv] [ i22 centre]", "r1: [] [8 ro] [ centre on]",
                                  "r2: [] [10 ro] [ centre on]", "r3: [] [12 ro] [ centre off]"}),
        redovi);
}

// A check-cell click sets the diameter; OK takes the list back and updates the caption.
TEST_F(DlgIzborPrecnikovTest, CheckClickSetsTheDiameter)
{
    Pokreni(3, 1,
            [&](CDlgIzborPrecnikov& d)
            {
                ASSERT_EQ(4, d.m_grid.GetRowCount());
                EXPECT_EQ(L"10", d.m_grid.GetItemText(2, 1));
                auto* c = dynamic_cast<CGridCellCheck*>(d.m_grid.GetCell(2, 2));
                ASSERT_TRUE(c);
                EXPECT_FALSE(c->GetCheck());
                CRect r;
                ASSERT_TRUE(d.m_grid.GetCellRect(2, 2, &r));
                // The box is given relative to the cell, so the cell's corner is added to reach
                // the point in the grid. For example, a box centre of 10,8 in a cell starting at
                // 100,40 is clicked at 110,48.
                const CRect box = c->CheckBoxRect(r.Size());
                ui::test::MouseClick(d.m_grid.m_hWnd,
                                     CPoint(r.left + box.CenterPoint().x, r.top + box.CenterPoint().y));
                // Row 2 is index 1, so {1, 0, 0} becomes {1, 1, 0} in the picker's own array
                // already at the click. The visibility dialog gets this list with OK, checked
                // after the run.
                EXPECT_EQ((std::vector<int>{1, 1, 0}), Izabrani(d.m_arrPrecnici));
                ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
            });
    EXPECT_EQ((std::vector<int>{1, 1, 0}), Izabrani(m_lista));
    EXPECT_EQ(L"8,10", m_dugme);
}

// The diameters' names cannot be edited, in the first row and the last: OK takes them back as
// they were.
TEST_F(DlgIzborPrecnikovTest, NamesAreReadOnly)
{
    Pokreni(3, 1,
            [&](CDlgIzborPrecnikov& d)
            {
                for (int r : {1, 3})
                {
                    EXPECT_FALSE(ui::test::EditCell(d.m_grid.m_hWnd, r, 1, L"99")) << r;
                    // Row r shows the diameter with index r - 1: row 1 is 8 and row 3 is 8 + 2 * 2
                    // = 12. The text has to be unchanged after the refused edit.
                    EXPECT_EQ(CString(std::to_wstring(8 + 2 * (r - 1)).c_str()), d.m_grid.GetItemText(r, 1));
                }
                ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
            });
    ASSERT_EQ(3, m_lista.GetSize());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(CString(std::to_wstring(8 + 2 * i).c_str()), m_lista[i].m_strNaziv) << i;
}

// The list opens with the focus on the first row's name, and repaints: a command of the header
// menu redraws the grid with the new ticks.
TEST_F(DlgIzborPrecnikovTest, OpensFocusedOnTheFirstNameAndRepaints)
{
    Pokreni(3, 1,
            [&](CDlgIzborPrecnikov& d)
            {
                EXPECT_EQ(1, d.m_grid.GetFocusCell().row);
                EXPECT_EQ(1, d.m_grid.GetFocusCell().col);
                // What is waiting from the opening is worked off first, so that the invalidations
                // counted from here on belong to the command.
                ui::test::Pump();
                const int pre = ui::test::Invalidations(d.m_grid.m_hWnd);
                // The command is sent as the menu would send it, without opening a menu, so that
                // nothing but the command itself can invalidate the grid.
                d.SendMessage(WM_COMMAND, CDlgIzborPrecnikov::kUkljuciSve);
                EXPECT_GT(ui::test::Invalidations(d.m_grid.m_hWnd), pre);
                ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
            });
    EXPECT_EQ((std::vector<int>{1, 1, 1}), Izabrani(m_lista));
}

// The header menu offers what changes something; its commands set every diameter.
TEST_F(DlgIzborPrecnikovTest, HeaderMenuOffersWhatChangesSomething)
{
    Pokreni(3, 1,
            [&](CDlgIzborPrecnikov& d)
            {
                // One of three is ticked, so both switching on and switching off would change
                // something and both are offered. Once all are ticked or none is, the item without
                // effect disappears.
                EXPECT_EQ((std::vector<std::wstring>{L"Ukljuci sve", L"Iskljuci sve"}), Meni(d));
                d.SendMessage(WM_COMMAND, CDlgIzborPrecnikov::kUkljuciSve);
                EXPECT_EQ((std::vector<int>{1, 1, 1}), Izabrani(d.m_arrPrecnici));
                // The cell is checked along with the array: the array is what OK hands back, the
                // cell is what the user sees, and the command has to set both.
                EXPECT_TRUE(static_cast<CGridCellCheck*>(d.m_grid.GetCell(3, 2))->GetCheck());
                EXPECT_EQ((std::vector<std::wstring>{L"Iskljuci sve"}), Meni(d));
                d.SendMessage(WM_COMMAND, CDlgIzborPrecnikov::kIskljuciSve);
                EXPECT_EQ((std::vector<int>{0, 0, 0}), Izabrani(d.m_arrPrecnici));
                EXPECT_EQ((std::vector<std::wstring>{L"Ukljuci sve"}), Meni(d));
                d.EndDialog(IDCANCEL);
            });
    // Cancel keeps the caller's list.
    EXPECT_EQ((std::vector<int>{1, 0, 0}), Izabrani(m_lista));
    // With no diameters neither command could change anything. The expected empty vector means a
    // menu without items, as Meni would return "(none)" if none had opened.
    Pokreni(0, 0,
            [&](CDlgIzborPrecnikov& d)
            {
                EXPECT_EQ(std::vector<std::wstring>{}, Meni(d));
                d.EndDialog(IDCANCEL);
            });
}

// OK with none ticked shows the message and stays open.
TEST_F(DlgIzborPrecnikovTest, OkNeedsOneDiameter)
{
    // An empty list and a list of two without a tick both have no chosen diameter, and both must
    // be refused with the same message.
    for (int n : {0, 2})
    {
        std::vector<std::wstring> poruke;
        Pokreni(n, 0,
                [&](CDlgIzborPrecnikov& d)
                {
                    // The message box opens during the click on OK, so its expectation has to be
                    // queued in this step before the click.
                    m_vozac.ExpectDialog(CStavrixMessageBoxA::IDD,
                                         [&](CDialog& b)
                                         {
                                             auto& box = static_cast<CStavrixMessageBoxA&>(b);
                                             // Text and title are collected here and compared
                                             // after the run. If the message did not come, the
                                             // vector would stay empty and the comparison would
                                             // fail.
                                             poruke.push_back(box.m_strPoruka.GetString());
                                             poruke.push_back(box.m_strNaslov.GetString());
                                             EXPECT_EQ((UINT)MB_ICONINFORMATION, (UINT)box.m_nStilIkone);
                                             box.EndDialog(IDOK);
                                         });
                    ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
                    EXPECT_TRUE(::IsWindow(d.m_hWnd));
                    d.EndDialog(IDCANCEL);
                });
        EXPECT_EQ((std::vector<std::wstring>{L"Bar jedan precnik mora biti odabran.", L""}), poruke) << n;
    }
}

// Picking mesh positions: one row is highlighted, takes the focus and sizes the preview's sheet
// by its mesh; a second row with the scope on the position's geometry turns the scope to the
// formwork's meshes and highlights both; back to one row it is a single choice again.
TEST_F(DlgVidljivostTest, PickedMeshRowsHighlightAndSizeTheSheet)
{
    const CId m1 = PozicijaMreze(1), m2 = PozicijaMreze(2);
    auto Mreza = [&](const CId& id, double b, double l)
    {
        CBaseManager mgr;
        auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(id));
        // This is a copy of the position's characteristics. Changing B and L has no effect on the
        // position until the copy is stored back, and the position is open for writing for that
        // reason.
        CKarakteristikeMreze k = p->GetKarakteristikeMreze1();
        k.SetB(b);
        k.SetL(l);
        p->SetKarakteristikeMreze1(k);
        mgr.closeobj(p);
    };
    Mreza(m1, 2.15, 6);
    Mreza(m2, 2.5, 5);
    Dlg::gm_nSipkeIliMreze = 1;
    Pokreni(
        [&](Dlg& d)
        {
            CEditWithCmndGCVidljivost& v = d.m_pregled;
            ASSERT_EQ(2, d.m_arrPozicijeMreza.GetSize());
            ASSERT_EQ(m2, d.m_arrPozicijeMreza[1]);
            int x = -1;
            // Row 1 is chosen at opening without a click, and its position is highlighted. The
            // click on row 2 then has to replace this entry and not add to it.
            EXPECT_TRUE(v.m_mapIstaknuteMreze.Lookup(m1.AsInt64(), x));
            Klik(d.m_gridMreze, 2, 1);
            ui::test::Pump();
            EXPECT_EQ(2, d.m_gridMreze.GetFocusCell().row);
            EXPECT_EQ(1, v.m_mapIstaknuteMreze.GetCount());
            EXPECT_TRUE(v.m_mapIstaknuteMreze.Lookup(m2.AsInt64(), x));
            // The sheet gets the values of the mesh times 100: 2.5 by 5 becomes 250 by 500. The
            // tolerance allows for the rounding of that product.
            EXPECT_NEAR(250, v.m_CrtezMreze.m_dSirina, 1e-9);
            EXPECT_NEAR(500, v.m_CrtezMreze.m_dVisina, 1e-9);
            EXPECT_EQ(0, d.m_bViseMreza);

            ui::test::SelectItem(d.m_cmbOpseg.m_hWnd, 0);
            // An assertion and not an expectation, since the rest of the step is about leaving the
            // geometry scope and would mean nothing without having entered it.
            ASSERT_EQ(1, v.m_bGeometrijaPozicije);
            // Row 2 is still selected, so the Ctrl click on row 1 makes two. The sheet keeps the
            // 250 of row 2, although row 1 was picked last.
            Klik(d.m_gridMreze, 1, 1, true);
            ui::test::Pump();
            EXPECT_EQ(1, d.m_bViseMreza);
            EXPECT_EQ(2, d.m_nIzabranihMreza);
            EXPECT_EQ(1, d.m_cmbOpseg.GetCurSel());
            EXPECT_EQ(0, v.m_bGeometrijaPozicije);
            EXPECT_EQ(2, v.m_mapIstaknuteMreze.GetCount());
            EXPECT_TRUE(v.m_mapIstaknuteMreze.Lookup(m1.AsInt64(), x));
            EXPECT_NEAR(250, v.m_CrtezMreze.m_dSirina, 1e-9) << "no sheet of its own for two";

            // A plain click drops row 2 from the selection, and the sheet follows the one row
            // left: 2.15 by 6 gives 215 by 600.
            Klik(d.m_gridMreze, 1, 1);
            ui::test::Pump();
            EXPECT_EQ(0, d.m_bViseMreza);
            EXPECT_EQ(1, v.m_mapIstaknuteMreze.GetCount());
            EXPECT_TRUE(v.m_mapIstaknuteMreze.Lookup(m1.AsInt64(), x));
            EXPECT_NEAR(215, v.m_CrtezMreze.m_dSirina, 1e-9);
            EXPECT_NEAR(600, v.m_CrtezMreze.m_dVisina, 1e-9);
            d.EndDialog(IDCANCEL);
        });
}

// Two bar rows picked with the scope on the position's geometry turn it to the formwork's bars.
TEST_F(DlgVidljivostTest, TwoPickedBarRowsLeaveTheGeometryScope)
{
    const CId p1 = Pozicija(1), p2 = Pozicija(2);
    Pokreni(
        [&](Dlg& d)
        {
            CEditWithCmndGCVidljivost& v = d.m_pregled;
            ui::test::SelectItem(d.m_cmbOpseg.m_hWnd, 0);
            ASSERT_EQ(CEditWithCmndGCVidljivost::kGeometrija, v.m_nRezim);
            // Row 1 is selected at opening, so this click adds a second row and does not choose a
            // first one.
            Klik(d.m_gridSipke, 2, 1, true);
            ui::test::Pump();
            EXPECT_EQ(1, d.m_bViseSipki);
            EXPECT_EQ(1, d.m_cmbOpseg.GetCurSel());
            EXPECT_EQ(CEditWithCmndGCVidljivost::kSipke, v.m_nRezim);
            EXPECT_EQ(2, v.m_mapIstaknuteSipke.GetCount());
            int x = -1;
            EXPECT_TRUE(v.m_mapIstaknuteSipke.Lookup(p1.AsInt64(), x));
            EXPECT_TRUE(v.m_mapIstaknuteSipke.Lookup(p2.AsInt64(), x));
            // Without Ctrl the same row becomes the only choice again: the flag for several rows
            // falls back to 0 and position 1 leaves the highlights.
            Klik(d.m_gridSipke, 2, 1);
            ui::test::Pump();
            EXPECT_EQ(0, d.m_bViseSipki);
            EXPECT_EQ(1, v.m_mapIstaknuteSipke.GetCount());
            EXPECT_TRUE(v.m_mapIstaknuteSipke.Lookup(p2.AsInt64(), x));
            EXPECT_EQ(2, d.m_gridSipke.GetFocusCell().row);
            d.EndDialog(IDCANCEL);
        });
}

// Choosing the formwork again refills the mesh positions and keeps the focus row and its
// highlighted position.
TEST_F(DlgVidljivostTest, ARefilledMeshListKeepsItsFocusRow)
{
    const CId m1 = PozicijaMreze(1), m2 = PozicijaMreze(2);
    Dlg::gm_nSipkeIliMreze = 1;
    Pokreni(
        [&](Dlg& d)
        {
            CEditWithCmndGCVidljivost& v = d.m_pregled;
            ASSERT_EQ(2, d.m_arrPozicijeMreza.GetSize());
            ASSERT_EQ(m2, d.m_arrPozicijeMreza[1]);
            Klik(d.m_gridMreze, 2, 1);
            ui::test::Pump();
            ASSERT_EQ(2, d.m_gridMreze.GetFocusCell().row);
            // Emptied by hand, so that the entry found after the click on the formwork must have
            // been put there by the refill. Otherwise the one left from the click on row 2 would
            // satisfy the check.
            v.m_mapIstaknuteMreze.RemoveAll();
            Klik(d.m_gridOplate, 1, 1);
            ui::test::Pump();
            int x = -1;
            ASSERT_EQ(1, v.m_mapIstaknuteMreze.GetCount());
            EXPECT_TRUE(v.m_mapIstaknuteMreze.Lookup(m2.AsInt64(), x));
            EXPECT_FALSE(v.m_mapIstaknuteMreze.Lookup(m1.AsInt64(), x));
            EXPECT_EQ(2, d.m_gridMreze.GetFocusCell().row);
            d.EndDialog(IDCANCEL);
        });
}

// A selection changed in a list (by the keyboard as well as by a click) highlights the row's
// position once the lists are filled.
TEST_F(DlgVidljivostTest, ASelectionChangeHighlightsTheRowsPosition)
{
    Pozicija(1);
    Pozicija(2);
    PozicijaMreze(1);
    PozicijaMreze(2);
    Pokreni(
        [&](Dlg& d)
        {
            CEditWithCmndGCVidljivost& v = d.m_pregled;
            // Does what a key press in the grid leads to: the selection moves, the grid reports
            // GVN_SELCHANGED with its row, and the dialog acts on the posted message during the
            // pump. No mouse click is involved.
            auto promena = [&](CGridCtrl& g, int id, int red, int zadnja)
            {
                g.SetSelectedRange(red, 1, red, zadnja);
                NM_GRIDVIEW nm{};
                nm.hdr.hwndFrom = g.m_hWnd;
                nm.hdr.idFrom = id;
                nm.hdr.code = GVN_SELCHANGED;
                nm.iRow = red;
                nm.iColumn = 1;
                ::SendMessageW(d.m_hWnd, WM_NOTIFY, id, (LPARAM)&nm);
                ui::test::Pump();
            };
            int x = -1;
            ASSERT_EQ(2, d.m_arrPozicijeSipki.GetSize());
            ASSERT_EQ(2, d.m_arrPozicijeMreza.GetSize());
            // Row 2 goes first because row 1 is already highlighted at opening, and a change to it
            // would show nothing. The position of a row stands in the array at row - 1, as row 0
            // is the header.
            for (int red : {2, 1})
            {
                promena(d.m_gridSipke, Dlg::kGridSipke, red, 6);
                EXPECT_EQ(1, v.m_mapIstaknuteSipke.GetCount()) << red;
                EXPECT_TRUE(v.m_mapIstaknuteSipke.Lookup(d.m_arrPozicijeSipki[red - 1].AsInt64(), x)) << red;
            }
            // The mesh grid is hidden until its radio is chosen, so the switch is made before its
            // rows are selected.
            ui::test::Click(d.GetDlgItem(Dlg::kMreze)->m_hWnd);
            for (int red : {2, 1})
            {
                promena(d.m_gridMreze, Dlg::kGridMreze, red, 4);
                EXPECT_EQ(1, v.m_mapIstaknuteMreze.GetCount()) << red;
                EXPECT_TRUE(v.m_mapIstaknuteMreze.Lookup(d.m_arrPozicijeMreza[red - 1].AsInt64(), x)) << red;
            }
            d.EndDialog(IDCANCEL);
        });
}

// Picking the formwork again keeps the one selected bar position, the last row too, even with
// the focus on another row.
TEST_F(DlgVidljivostTest, TheSelectedBarPositionOutlivesTheFormworkPick)
{
    Pozicija(1);
    Pozicija(2);
    Pokreni(
        [&](Dlg& d)
        {
            ASSERT_EQ(2, d.m_arrPozicijeSipki.GetSize());
            const CId druga = d.m_arrPozicijeSipki[1];
            // Selection and focus are set apart: row 2 is selected while the focus goes to row 1.
            // The chosen position has to follow the selection, so it must be the second one in
            // spite of the focus.
            d.m_gridSipke.SetSelectedRange(2, 1, 2, 6);
            d.m_gridSipke.SetFocusCell(1, 1);
            ASSERT_EQ(druga, d.DajIzabranuPozicijuSipke());
            // The formwork already chosen is picked again, which fills the position lists anew.
            // The selected row has to be found again afterwards by its position.
            d.m_gridOplate.SetSelectedRange(1, 1, 1, 4);
            NM_GRIDVIEW nm{};
            nm.hdr.hwndFrom = d.m_gridOplate.m_hWnd;
            nm.hdr.idFrom = Dlg::kGridOplate;
            nm.hdr.code = GVN_SELCHANGED;
            nm.iRow = 1;
            nm.iColumn = 1;
            ::SendMessageW(d.m_hWnd, WM_NOTIFY, Dlg::kGridOplate, (LPARAM)&nm);
            ui::test::Pump();
            ASSERT_EQ(2, d.m_arrPozicijeSipki.GetSize());
            EXPECT_EQ(druga, d.m_arrPozicijeSipki[1]);
            EXPECT_TRUE(d.m_gridSipke.IsCellSelected(2, 1));
            EXPECT_FALSE(d.m_gridSipke.IsCellSelected(1, 1));
            int x = -1;
            EXPECT_TRUE(d.m_pregled.m_mapIstaknuteSipke.Lookup(druga.AsInt64(), x));
            d.EndDialog(IDCANCEL);
        });
}

// Another grade offers its own diameters, every one of them chosen.
TEST_F(DlgVidljivostTest, AnotherGradeOffersAllItsDiameters)
{
    Dlg::gm_nDodatniFilter = 11;
    Pokreni(
        [&](Dlg& d)
        {
            ASSERT_GE(d.m_cmbCelik.GetCount(), 2);
            // One tick is removed before the grade changes, so the full set of ticks found
            // afterwards is the work of the change and not a state left from the opening.
            d.m_arrPrecnici[0].m_bIzabran = 0;
            // The array was changed directly, which does not touch the button, so its text is
            // refreshed here before it is compared.
            d.OsveziTekstPrecnika();
            EXPECT_NE(L"Svi precnici", Tekst(d, Dlg::kPrecnici));
            ui::test::SelectItem(d.m_cmbCelik.m_hWnd, 1);
            CString naziv;
            d.m_cmbCelik.GetLBText(1, naziv);
            CBaseManager mgr;
            CDokument* doc = CDokument::getR(mgr);
            const CCelikItem* celik = doc->GetPropis().GetCelik(naziv);
            ASSERT_TRUE(celik);
            // The counts must agree before the loop, since it runs over the dialog's list and
            // takes the grade's diameters by the same index.
            ASSERT_EQ(celik->m_oaiArr.GetSize(), d.m_arrPrecnici.GetSize());
            for (int i = 0; i < d.m_arrPrecnici.GetSize(); ++i)
            {
                EXPECT_EQ(celik->m_oaiArr[i].GetNaziv(), d.m_arrPrecnici[i].m_strNaziv) << i;
                EXPECT_EQ(1, d.m_arrPrecnici[i].m_bIzabran) << i;
            }
            mgr.closeobj(doc);
            EXPECT_EQ(L"Svi precnici", Tekst(d, Dlg::kPrecnici));
            d.EndDialog(IDCANCEL);
        });
}

// The output calls of one drawing pass of the preview: name, points and pen colour.
std::vector<std::string> Pozivi(CEditWithCmndGCVidljivost& p, const std::function<void()>& crtaj)
{
    // The pass is run with the preview's own context and scale, whatever crtaj draws. A direct
    // call of a drawing routine and the preview's Draw can thus be compared call by call.
    const std::vector<gfx::SOutputCall> pozivi =
        cmnd_preview::OutputCallsOfPass(*p.GetGC(), p, crtaj, p.GetRazmera());
    std::vector<std::string> opis;
    for (const gfx::SOutputCall& poziv : pozivi)
    {
        // As text, two passes compare with a plain equality, which covers the order of the calls
        // too. Only the name, the pen colour and the points enter, so a difference in pen width
        // alone would not show.
        std::string s = poziv.name + " " + std::to_string(poziv.pen.lopnColor);
        for (const POINT& t : poziv.points)
            s += " " + std::to_string(t.x) + "," + std::to_string(t.y);
        opis.push_back(s);
    }
    return opis;
}

// Bars: a non-empty list the chosen formwork with its highlights, an empty one every formwork
// without any; position geometry with an empty list nothing; the mesh sheet alone, never the
// host drawing; command 1324 toggles the host drawing under bars.
TEST_F(DlgVidljivostTest, PreviewDrawsByMode)
{
    // The expected pictures are made by calling the drawing routine directly on the same context.
    // The test therefore checks what Draw passes on, the formwork, the highlights and the mode,
    // and not what the picture looks like.
    const CId p = Pozicija(1);
    Sipka(p, 1);
    Pokreni(
        [&](Dlg& d)
        {
            CEditWithCmndGCVidljivost& v = d.m_pregled;
            CCmndGfxContext* gc = v.GetGC();
            ASSERT_TRUE(gc);
            const CHighlightedRedrawUtility::CSavijanja bezSavijanja;
            const CHighlightedRedrawUtility::CIstaknute bez;
            ASSERT_EQ(CEditWithCmndGCVidljivost::kSipke, v.m_nRezim);
            ASSERT_EQ(1, v.m_bImaPozicijaSipki);
            ASSERT_EQ(1, v.m_mapIstaknuteSipke.GetCount());
            CId oplata = v.m_idOplata;
            EXPECT_EQ(m_oplata, oplata);
            const auto istaknuta = Pozivi(v, [&] { v.Draw(); });
            EXPECT_FALSE(istaknuta.empty());
            EXPECT_EQ(istaknuta, Pozivi(v,
                                        [&] {
                                            CHighlightedRedrawUtility::HighlightedRedraw(
                                                gc, 0, oplata, v.m_mapIstaknuteSipke, bezSavijanja);
                                        }));
            // The flag is cleared by hand, which has the effect of an empty list while the
            // position stays in the drawing. Draw then has to leave out both the chosen formwork
            // and the highlights.
            v.m_bImaPozicijaSipki = 0;
            CId nijedna;
            const auto sve = Pozivi(
                v, [&] { CHighlightedRedrawUtility::HighlightedRedraw(gc, 1, nijedna, bez, bezSavijanja); });
            EXPECT_EQ(sve, Pozivi(v, [&] { v.Draw(); }));
            EXPECT_NE(sve, istaknuta);

            // The flag is still 0 here, so the geometry mode has no position to draw and must make
            // no output call at all; with the flag back at 1 it has to draw again.
            v.m_nRezim = CEditWithCmndGCVidljivost::kGeometrija;
            EXPECT_TRUE(Pozivi(v, [&] { v.Draw(); }).empty());
            v.m_bImaPozicijaSipki = 1;
            EXPECT_FALSE(Pozivi(v, [&] { v.Draw(); }).empty());

            ASSERT_TRUE(v.Prekidac());
            EXPECT_FALSE(v.Prekidac()->GetDrawStatus());
            // The host drawing starts switched off, and this command turns it on. The same command
            // sent at the end turns it off, so it works as a toggle.
            v.SendMessage(WM_COMMAND, CAcadDrawingSwitchMsgHook::kKomanda);
            EXPECT_TRUE(v.Prekidac()->GetDrawStatus());
            v.m_nRezim = CEditWithCmndGCVidljivost::kSipke;
            EXPECT_NE(istaknuta, Pozivi(v, [&] { v.Draw(); })) << "the host drawing under the bars";

            // The host drawing is still switched on here. The calls being equal to those of the
            // sheet alone shows that the sheet is drawn without it.
            v.m_nRezim = CEditWithCmndGCVidljivost::kMreze;
            v.m_bGeometrijaPozicije = 1;
            v.PostaviTablu(300, 200);
            const auto tabla = Pozivi(v, [&] { v.Draw(); });
            EXPECT_FALSE(tabla.empty());
            EXPECT_EQ(tabla, Pozivi(v, [&] { v.m_CrtezMreze.Crtaj(gc); }));
            v.SendMessage(WM_COMMAND, CAcadDrawingSwitchMsgHook::kKomanda);
            EXPECT_FALSE(v.Prekidac()->GetDrawStatus());
            d.EndDialog(IDCANCEL);
        });
}

// The geometry preview draws the position as placed: with its own transform applied, it draws
// what the same geometry already transformed draws.
TEST_F(DlgVidljivostTest, TheGeometryPreviewTakesThePositionsOwnTransform)
{
    const CId p = Pozicija(1);
    Sipka(p, 1);
    // A quarter turn about the z axis, so that a picture which ignored the transform would differ
    // from one that takes it.
    CTransform okret;
    okret.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), M_PI / 2);
    Pokreni(
        [&](Dlg& d)
        {
            CEditWithCmndGCVidljivost& v = d.m_pregled;
            v.m_nRezim = CEditWithCmndGCVidljivost::kGeometrija;
            ASSERT_EQ(1, v.m_mapIstaknuteSipke.GetCount());
            const auto ravna = Pozivi(v, [&] { v.Draw(); });
            ASSERT_FALSE(ravna.empty());
            // The position is changed while the dialog is open and the preview is not told. The
            // next picture can differ only if Draw reads the position from the database again.
            Izmeni(p, [&](APozicijaSipke& q) { q.SetStvoriteljskuTr(okret); });
            const auto okrenuta = Pozivi(v, [&] { v.Draw(); });
            EXPECT_NE(ravna, okrenuta);
            Izmeni(p,
                   [&](APozicijaSipke& q)
                   {
                       // The turn is moved from the position into its geometry, and the position's
                       // own transform is reset. With the transform left in place the bar would be
                       // turned twice, by a half turn in all.
                       CGeometrijaSipke g = q.GetGeometrijuSipke();
                       g.Transformisi(okret);
                       q.SetGeometrijuSipke(g);
                       q.SetStvoriteljskuTr(CTransform());
                   });
            EXPECT_EQ(okrenuta, Pozivi(v, [&] { v.Draw(); }));
            d.EndDialog(IDCANCEL);
        });
}

// When the host drawing makes sense behind the preview.
TEST_F(DlgVidljivostTest, HostDrawingApplicable)
{
    Pokreni(
        [&](Dlg& d)
        {
            CEditWithCmndGCVidljivost& v = d.m_pregled;
            // Each row sets the mode, the two flags for existing positions and the geometry flag.
            // The bars and meshes modes need positions of their own kind, meshes also the geometry
            // flag at 0, and the geometry mode refuses even with both kinds present.
            const struct
            {
                int rezim, sipke, mreze, geometrija;
                bool moze;
            } slucajevi[] = {
                {CEditWithCmndGCVidljivost::kSipke, 1, 0, 0, true},
                {CEditWithCmndGCVidljivost::kSipke, 0, 1, 0, false},
                {CEditWithCmndGCVidljivost::kMreze, 0, 1, 0, true},
                {CEditWithCmndGCVidljivost::kMreze, 0, 1, 1, false},
                {CEditWithCmndGCVidljivost::kMreze, 1, 0, 0, false},
                {CEditWithCmndGCVidljivost::kGeometrija, 1, 1, 0, false},
            };
            for (const auto& s : slucajevi)
            {
                v.m_nRezim = s.rezim;
                v.m_bImaPozicijaSipki = s.sipke;
                v.m_bImaPozicijaMreza = s.mreze;
                v.m_bGeometrijaPozicije = s.geometrija;
                EXPECT_EQ(s.moze, v.Prekidac()->IsDrawingApplicable()) << s.rezim << s.sipke << s.mreze;
            }
            d.EndDialog(IDCANCEL);
        });
}
// The whole dialog worked control by control and grid by grid, in the bar and the mesh mode,
// then ended with OK: the record holds every control, the preview's picture and members, the
// lists' cells and the switches; the objects' switches and the instances' visibility after.
class DlgVidljivostStanjeTest : public DlgVidljivostTest
{
protected:
    // A scene of two formworks: bars (one a stirrup, one variable, one not drawn) and meshes in
    // the first, one bar position in the second, hidden and locked.
    void Scena()
    {
        // The names are built anew with the scene, since an id from an earlier one would put a
        // wrong name into the record.
        m_imena.clear();
        m_imena[m_oplata] = "O1";
        m_druga = Oplata();
        m_imena[m_druga] = "O2";
        Izmeni<COplata>(m_druga,
                        [](COplata& o)
                        {
                            o.SetVidljiv(0);
                            o.SetZakljucan(1);
                        });
        const CCelikItem& celik = CPropis::Ugradjeni().m_celikItemArr[0];
        const CId p1 = Pozicija(1, 100), p2 = Pozicija(2, 300),
                  p3 = Pozicija(3, 100, L"", new CVarPozicijaSipke);
        // This position has number 1 like the first one but lies in the second formwork, so it
        // gets the name S1/O2 to be told apart in the record.
        const CId p4 = Pozicija(4, 250), q1 = Pozicija(1, 120, L"", nullptr, false, m_druga);
        for (const CId& id : {p1, p2, p4})
            Izmeni(id,
                   [&](APozicijaSipke& p)
                   {
                       p.SetStrCelik(celik.GetNaziv());
                       p.SetStrOblArm(celik.m_oaiArr[0].GetNaziv());
                   });
        // The cast needs a CPozicijaSipke, which p2 is, unlike p3, created as a variable position.
        Izmeni(p2, [](APozicijaSipke& p) { static_cast<CPozicijaSipke&>(p).SetUzengija(1); });
        Izmeni(p4, [](APozicijaSipke& p) { p.SetZakljucan(1); });
        m_imena[p1] = "S1";
        m_imena[p2] = "S2";
        m_imena[p3] = "S3";
        m_imena[p4] = "S4";
        m_imena[q1] = "S1/O2";
        // S1, S2, S3 and S1/O2 get a bar each. S4 gets none and is locked, so the scene has a
        // position with nothing in the drawing.
        m_imena[Sipka(p1, 2)] = "S1 bar";
        m_imena[Sipka(p2, 1)] = "S2 bar";
        m_imena[Sipka(p3, 1)] = "S3 bar";
        m_imena[Sipka(q1, 1)] = "S1/O2 bar";
        const CId m1 = PozicijaMreze(1, 2), m2 = PozicijaMreze(2);
        // The second mesh position starts hidden, so the mesh list opens with both states of the
        // visible switch.
        Izmeni<CPozicijaMreze>(m2, [](CPozicijaMreze& p) { p.SetVidljiv(0); });
        const struct
        {
            CId id;
            double b, l;
        } listovi[] = {{m1, 2.15, 6.0}, {m2, 2.5, 5.0}};
        for (const auto& t : listovi)
            Izmeni<CPozicijaMreze>(t.id,
                                   [&](CPozicijaMreze& p)
                                   {
                                       CKarakteristikeMreze k = p.GetKarakteristikeMreze1();
                                       k.SetB(t.b);
                                       k.SetL(t.l);
                                       p.SetKarakteristikeMreze1(k);
                                   });
        m_imena[m1] = "M1";
        m_imena[m2] = "M2";
    }
    std::string Ime(const CId& id) const
    {
        auto it = m_imena.find(id);
        // A null id is written as "-" and an id without a name as "?", so an object that nobody
        // expected shows up in the record and is not passed over.
        return it == m_imena.end() ? (id.IsNull() ? "-" : "?") : it->second;
    }
    // The names of the ids, in name order.
    template <class C> std::string Imena(const C& ids) const
    {
        std::vector<std::string> v;
        for (const auto& e : ids)
        {
            // The dialog's maps have elements with a first and a second and are written as "a>b";
            // the plain containers give a single name. The choice is made at compile time, so one
            // function serves for both.
            if constexpr (requires { e.first; })
                v.push_back(Ime(e.first) + ">" + Ime(e.second));
            else
                v.push_back(Ime(e));
        }
        // Sorted, so that the record does not depend on the order in which a container keeps its
        // ids.
        std::sort(v.begin(), v.end());
        std::string s;
        for (const auto& x : v)
            s += " " + x;
        return s;
    }
    std::string Istaknute(const CHighlightedRedrawUtility::CIstaknute& m) const
    {
        std::vector<std::string> v;
        // The map is asked for each known name and not walked through. An entry whose id has no
        // name would not be listed, but the count at the end would then be higher than the number
        // of names.
        for (const auto& [id, ime] : m_imena)
        {
            int x = 0;
            if (m.Lookup(id.AsInt64(), x)) v.push_back(ime);
        }
        std::sort(v.begin(), v.end());
        std::string s;
        for (const auto& x : v)
            s += " " + x;
        return s + " (" + std::to_string(m.GetCount()) + ")";
    }
    static std::string Grid(const char* ime, CGridCtrl& g)
    {
        std::string s;
        const CCellID fokus = g.GetFocusCell();
        // First a line with the sizes and the focus, then a line per row. A cell is written as its
        // text followed by the marks that apply, so an empty cell with image 19 reads "[ i19]" and
        // a selected one ends in "sel".
        s += std::string(ime) + " rows=" + std::to_string(g.GetRowCount()) +
             " cols=" + std::to_string(g.GetColumnCount()) + " focus=" + std::to_string(fokus.row) + "," +
             std::to_string(fokus.col) + "\n";
        for (int r = 0; r < g.GetRowCount(); ++r)
        {
            s += std::string(ime) + " r" + std::to_string(r) + ":";
            for (int c = 0; c < g.GetColumnCount(); ++c)
            {
                s += " [" + uzorak::Utf8(g.GetItemText(r, c).GetString());
                const int slika = g.GetItemImage(r, c);
                if (slika >= 0) s += " i" + std::to_string(slika);
                if (g.GetItemFgColour(r, c) == Dlg::kSivo) s += " grey";
                // The selection is written for the rows below the header only; the other marks are
                // taken from the header cells too.
                if (r > 0 && g.IsCellSelected(r, c)) s += " sel";
                s += "]";
            }
            s += "\n";
        }
        return s;
    }
    std::string Clanovi(Dlg& d) const
    {
        const CEditWithCmndGCVidljivost& v = d.m_pregled;
        std::string s;
        // Takes down the state that the screen does not tell, such as the preview's mode and the
        // dialog's copies of the switches. After Cancel-like steps these must be unchanged, and a
        // change in a handler shows here first.
        s += "preview mode=" + std::to_string(v.m_nRezim) +
             " geometry=" + std::to_string(v.m_bGeometrijaPozicije) +
             " bars=" + std::to_string(v.m_bImaPozicijaSipki) +
             " meshes=" + std::to_string(v.m_bImaPozicijaMreza) +
             " showBars=" + std::to_string(v.m_nPrikazSipki) +
             " showMeshes=" + std::to_string(v.m_nPrikazMreza) + " formwork=" + Ime(v.m_idOplata) + "\n";
        s += "preview highlighted bars" + Istaknute(v.m_mapIstaknuteSipke) + " meshes" +
             Istaknute(v.m_mapIstaknuteMreze) + "\n";
        s += "preview sheet " + std::to_string(v.m_CrtezMreze.m_dSirina) + "x" +
             std::to_string(v.m_CrtezMreze.m_dVisina) +
             " kind=" + std::to_string((int)v.m_CrtezMreze.m_eTip) +
             " host=" + std::to_string(v.Prekidac() && v.Prekidac()->GetDrawStatus()) + "\n";
        s += "lists formworks" +
             Imena(std::vector<CId>(d.m_arrOplate.GetData(),
                                    d.m_arrOplate.GetData() + d.m_arrOplate.GetSize())) +
             " bars";
        // Positions are written in list order and not sorted, because that order is the order of
        // the grid's rows. The formworks above go through Imena and come out by name.
        for (int i = 0; i < d.m_arrPozicijeSipki.GetSize(); ++i)
            s += " " + Ime(d.m_arrPozicijeSipki[i]);
        s += " meshes";
        for (int i = 0; i < d.m_arrPozicijeMreza.GetSize(); ++i)
            s += " " + Ime(d.m_arrPozicijeMreza[i]);
        s += "\n";
        // Each pair is the flag for several rows and the number of selected ones: two picked
        // meshes read "meshes=1/2".
        s += "many formworks=" + std::to_string(d.m_bViseOplata) + "/" +
             std::to_string(d.m_nIzabranihOplata) + " bars=" + std::to_string(d.m_bViseSipki) + "/" +
             std::to_string(d.m_nIzabranihSipki) + " meshes=" + std::to_string(d.m_bViseMreza) + "/" +
             std::to_string(d.m_nIzabranihMreza) + "\n";
        s += "hidden formworks" + Imena(d.m_arrSakriveneOplate) + "; locked" +
             Imena(d.m_arrZakljucaneOplate) + "; dims" + Imena(d.m_arrOplateSaZakljucanimKotama) + "\n";
        s += "hidden bars" + Imena(d.m_mapSakrivenePozicijeSipki) + "; locked" +
             Imena(d.m_mapZakljucanePozicijeSipki) + "; dims" +
             Imena(d.m_mapPozicijeSipkiSaZakljucanimKotama) + "\n";
        s += "hidden meshes" + Imena(d.m_mapSakrivenePozicijeMreza) + "; locked" +
             Imena(d.m_mapZakljucanePozicijeMreza) + "; dims" +
             Imena(d.m_mapPozicijeMrezaSaZakljucanimKotama) + "\n";
        s += "in specifiers" + Imena(d.m_mapPozicijeUSpecifikatorima) + "\n";
        s += "diameters";
        for (int i = 0; i < d.m_arrPrecnici.GetSize(); ++i)
            s += " " + uzorak::Utf8(d.m_arrPrecnici[i].m_strNaziv.GetString()) +
                 (d.m_arrPrecnici[i].m_bIzabran ? "+" : "-");
        s += "\n";
        return s;
    }
    stanje::SOpcije Opcije(Dlg& d)
    {
        stanje::SOpcije o;
        // The preview is left out of the controls to be worked and is named again among the
        // pictures.
        o.preskoci = {Dlg::kPregled};
        o.dugmad = {Dlg::kPrecnici};
        o.slike = {Dlg::kPregled};
        // Besides two ordinary lengths, 0 and -3 are entered, both below the field's lower limit
        // of 0.01.
        o.unosi = {L"0", L"2.5", L"-3", L"1.5"};
        // The callback holds the dialog by reference, so the options can be used only while it is
        // open; Radi creates them inside the step for that reason.
        o.dodatno = [this, &d]
        {
            return Grid("formworks", d.m_gridOplate) + Grid("bars", d.m_gridSipke) +
                   Grid("meshes", d.m_gridMreze) + Clanovi(d);
        };
        return o;
    }
    // The grids worked by clicks, Ctrl+clicks and right clicks on their switches, each a step.
    std::string Gridovi(Dlg& d, const stanje::SOpcije& o)
    {
        // A step starts from the state that the one before it left. Leaving out or moving a step
        // can therefore change all the later parts of the record, not just its own.
        stanje::Koraci korak(d.m_hWnd, o);
        const auto desni = [&](CGridCtrl& g, const char* ime, int red, int kolona)
        {
            EXPECT_TRUE(ui::test::RClickCell(g.m_hWnd, red, kolona)) << ime << red << kolona;
            korak(std::string("right click ") + ime + " " + std::to_string(red) + "," +
                  std::to_string(kolona));
        };
        const auto levi = [&](CGridCtrl& g, const char* ime, int red, bool dodaj)
        {
            Klik(g, red, 1, dodaj);
            korak(std::string(dodaj ? "ctrl click " : "click ") + ime + " row " + std::to_string(red));
        };
        const auto filter = [&](int n)
        {
            ui::test::SelectItem(d.m_cmbFilter.m_hWnd, n);
            korak("pick filter item " + std::to_string(n));
        };
        // The length and the grade filters with their own controls.
        filter(8);
        ui::test::ReplaceText(d.m_editDuzina.m_hWnd, L"3.25");
        // The focus is moved on after typing, so the length field has lost it before the step is
        // recorded.
        ui::test::Focus(d.m_cmbCelik.m_hWnd);
        korak("type L \"3.25\"");
        filter(11);
        ui::test::SelectItem(d.m_cmbCelik.m_hWnd, d.m_cmbCelik.GetCount() - 1);
        korak("pick the last grade");
        ui::test::SelectItem(d.m_cmbCelik.m_hWnd, 0);
        korak("pick the first grade");
        d.m_arrPrecnici[0].m_bIzabran = 0;
        d.OsveziTekstPrecnika();
        korak("the first diameter left out");
        ui::test::Click(d.GetDlgItem(Dlg::kPrecnici)->m_hWnd);
        korak("click the diameters, cancelled");
        // The filter picked here is the last one, so it is the filter that OK applies and
        // remembers. It is set by the test and may differ from the one the dialog opened with.
        filter(m_filter);
        // The static is changed by OK and not by the radios, so at this point it still holds the
        // kind the test asked for, whichever radio the steps before have left chosen.
        const bool mreze = Dlg::gm_nSipkeIliMreze == 1;
        ui::test::Click(d.GetDlgItem(mreze ? Dlg::kMreze : Dlg::kSipke)->m_hWnd);
        korak(mreze ? "click 1185" : "click 1184");
        // One sequence serves for both kinds of position. Only the grid, its name in the record
        // and the first switch column differ, 2 for meshes and 4 for bars.
        CGridCtrl& pozicije = mreze ? d.m_gridMreze : d.m_gridSipke;
        const char* ime = mreze ? "meshes" : "bars";
        const int prva = mreze ? 2 : 4;
        // One row, then two with the Ctrl click, then the last row alone, so the preview goes
        // through a single choice, a multiple one and back.
        levi(pozicije, ime, 2, false);
        levi(pozicije, ime, 1, true);
        levi(pozicije, ime, pozicije.GetRowCount() - 1, false);
        for (int k = prva; k < prva + 3; ++k)
            desni(pozicije, ime, 1, k);
        // Two clicks on the same header, to have both of its directions in the record.
        desni(pozicije, ime, 0, prva);
        desni(pozicije, ime, 0, prva);
        desni(pozicije, ime, 0, prva + 1);
        levi(d.m_gridOplate, "formworks", 2, false);
        for (int k = 2; k < 5; ++k)
            desni(d.m_gridOplate, "formworks", 2, k);
        desni(d.m_gridOplate, "formworks", 0, 2);
        // The Ctrl click selects both formworks, which empties the position lists. The plain click
        // after it returns to the first one and fills them again; otherwise the last right click,
        // on row 2 of the positions, would find no cell.
        levi(d.m_gridOplate, "formworks", 1, true);
        levi(d.m_gridOplate, "formworks", 1, false);
        desni(pozicije, ime, 2, prva + 2);
        return korak.Zapis();
    }
    // The switches of every object and the visibility of every instance, by name.
    std::string Crtez()
    {
        // The map is ordered by id, so the pairs are turned round and sorted by name to give the
        // record a fixed order.
        std::vector<std::pair<std::string, CId>> poImenu;
        for (const auto& [id, ime] : m_imena)
            poImenu.push_back({ime, id});
        std::sort(poImenu.begin(), poImenu.end());
        std::string s;
        for (const auto& [ime, id] : poImenu)
        {
            CBaseManager mgr;
            // Formworks and positions open as objects, bars as entities. An id that does not open
            // here is tried as an entity below and gives its visibility instead of the three
            // switches.
            S4Object* o = mgr.getobjR(id);
            if (o)
            {
                // Prekidaci opens the same object a second time. That works because both opens are
                // for reading.
                s += ime + " " + Prekidaci(id) + "\n";
                mgr.closeobj(o);
                continue;
            }
            S4Entity* e = mgr.getentR(id);
            if (auto* i = dynamic_cast<AInstanca*>(e))
                s += ime + " visible=" + std::to_string(i->GetVidljiv()) + "\n";
            mgr.closeent(e);
        }
        return s;
    }
    std::string Posle()
    {
        // Called after the command has returned, so the registry, the statics and the objects hold
        // what OK stored. L starts at 0 and shows as such if nothing was read.
        double L = 0;
        CRegUtility().ReadDouble(L"Init", L"maxL", L, 1, 1);
        std::string s = "after OK\n" + Crtez();
        s += "remembered filter=" + std::to_string(Dlg::gm_nDodatniFilter) +
             " meshes=" + std::to_string(Dlg::gm_nSipkeIliMreze) +
             " grade=" + uzorak::Utf8(Dlg::gm_strCelik.GetString()) +
             " diameters=" + std::to_string(Dlg::gm_arrPrecnici.GetSize()) + " L=" + std::to_string(L) + "\n";
        return s;
    }
    void Radi(const char* zapisIme)
    {
        // Declared outside the step, because the record is begun while the dialog is open and
        // completed after it has closed.
        std::string zapis;
        Pokreni(
            [&](Dlg& d)
            {
                const stanje::SOpcije o = Opcije(d);
                // First the ordinary controls, then the grids, both in the same open dialog:
                // Gridovi begins with the state that the first part leaves behind.
                zapis = stanje::Isprobaj(d.m_hWnd, o);
                zapis += Gridovi(d, o);
                ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
            });
        // Has to follow Pokreni: the switches and the visibility of the instances are written by
        // OK, at the end of the step.
        zapis += Posle();
        // The whole record is checked under one name as one text. A change in the wording of Grid,
        // Clanovi or Posle affects the records of both tests.
        uzorak::Proveri(std::string("command/formworks/tests/uzorci/") + zapisIme, zapis);
    }

    // Gives the record readable names in place of ids. An object that is to appear in the list
    // after OK has to be entered here, as Crtez goes through this map.
    std::map<CId, std::string> m_imena;
    CId m_druga;
    // The filter chosen last, for OK.
    int m_filter = 0;
};

// The dialog opens on filter 11 and picks it again as the last one, so OK applies and remembers
// the grade filter.
TEST_F(DlgVidljivostStanjeTest, BarsEveryControlWorkedInTurn)
{
    Scena();
    CRegUtility().WriteDouble(L"Init", L"maxL", 2, 3, 1);
    Dlg::gm_nDodatniFilter = 11;
    m_filter = 11;
    Radi("DlgVidljivostSipke.txt");
}

// Opens on filter 9 and ends on 13, so the remembered filter in the record shows the last choice
// and not the one from the opening. The registry is not written here, unlike in the test for bars.
TEST_F(DlgVidljivostStanjeTest, MeshesEveryControlWorkedInTurn)
{
    Scena();
    Dlg::gm_nSipkeIliMreze = 1;
    Dlg::gm_nDodatniFilter = 9;
    m_filter = 13;
    Radi("DlgVidljivostMreze.txt");
}

} // namespace DlgVidljivostTests
