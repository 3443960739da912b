// The mesh-in-section dialog run headless in a centimetre drawing (0.01 m per unit): formwork 0
// (current) without mesh positions, formwork 1 with Q188 as position 1 and R131 as position 2.
// New meshes from the start run and from PMreza, the layout, the three-state boxes, the label
// sample, the panels, and the editing of existing meshes in section.
#include "cmdmeshes/BazaPozicijaMrezaDlg.h"
#include "cmdmeshes/DlgMrezaUPreseku.h"
#include "cmdmeshes/KomandeMreza.h"
#include "cmdmeshes/PoplocavanjeUPreseku.h"
#include "cmdmeshes/ResursiMreza.h"
#include "cmdmeshes/StartDlgMrezaUPreseku.h"
#include "cmdmeshes/tests/presek/CrtezMrezaUPresekuZaTest.h"
#include "command/core/KotiranjeInterface.h"
#include "entitystore/BazaKomentara.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/TumacJezikaKote_MrezaUPoprecnomPreseku.h"
#include "testkit/CrtezFixture.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"
#include "testkit/VozacDijaloga.h"
#include "ui/Mouse.h"
#include "cmdmeshes/tests/PoljaObjekta.h"
#include "ui/TestDriver.h"

#include "testkit/SnimakProzora.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "ui/Paint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace DlgMrezaUPresekuTests
{
namespace
{
namespace uit = ui::test;
using namespace vozacdijaloga;
typedef CDlgMrezaUPreseku Dlg;
typedef TVozac<Dlg>::Koraci Koraci;

// Only its address is used: SetUp passes it as the module handle under which the dialogs'
// resources are registered. Its value is never read.
const int kModul = 0;
const double kU = 0.01;
// The sheet's B and L and the overlaps dB and dL, in metres. The dialog shows them in drawing
// units, so Q188 appears as 215, 600, 30 and 25, and R131 as 250, 550, 25 and 20.
const CKarakteristikeMreze kQ188(L"Q188", 2.15, 6.0, 0.3, 0.25);
const CKarakteristikeMreze kR131(L"R131", 2.5, 5.5, 0.25, 0.2);

// The ids handed over for dimensioning. They are kept outside SKotiranje because the registered
// function makes a new object at each call; SetUp empties the list.
std::vector<CId> gKotirano;
struct SKotiranje : AKotiranjeInterface
{
    void Kotiraj(const CId& entitet, bool) override { gKotirano.push_back(entitet); }
    bool IzaberiStilKote(SEditRefInfo*, CString*) override { return false; }
};

CGeometrijaSipke Linija()
{
    // A straight line of 500 units along x, that is 5 m. The lengths expected below start from
    // this 500: offsets of 10 at both ends leave 480, for example.
    return CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(500, 0, 0)}));
}

CGeometrijaSipke Krug(double preklop)
{
    // The overlap is in drawing units: Krug(5) shows 5 in the dialog's overlap edit.
    CGeometrijaSipke g;
    g.SetKrug(CTacka(0, 0, 0), CTacka(100, 0, 0), preklop, CVektor(0, 0, 1));
    return g;
}

void Kucaj(Dlg& d, int id, const wchar_t* tekst)
{
    // Passes the control 1032 on to the driver's function of the same name, so that the tests give
    // just the edit and the text.
    vozacdijaloga::Kucaj(d, id, tekst, 1032);
}

// A click in the middle of the grid's cell.
void KlikNaRed(Dlg& d, int red)
{
    // The cell rectangle is in the grid's client coordinates and the click needs a screen point,
    // hence the conversion. The assertion leaves only this helper: after a failure here the
    // calling test still goes on, without the click.
    CRect r;
    ASSERT_TRUE(d.m_grid.GetCellRect(red, 1, &r));
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ::ClientToScreen(d.m_grid.m_hWnd, &p);
    uit::ClickAt(p, d.m_hWnd);
}

// The control's rectangle in the dialog's client coordinates, so that the positions of two
// controls can be compared wherever the dialog stands on the screen.
CRect Pravougaonik(Dlg& d, int id)
{
    CRect r;
    d.GetDlgItem(id)->GetWindowRect(&r);
    d.ScreenToClient(&r);
    return r;
}

// Prepares the drawing and keeps the process-wide state the dialog reads and changes: the
// remembered tiling, the comments, the appearance, the default style and the module handle. A test
// queues a step in m_vozac, and the dialog opened by Novi, Edit or a command runs it. A step has
// to close the dialog itself, because the call that opened it is modal.
class DlgMrezaUPresekuTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        // The base class goes first, because the rest of the set-up writes into the drawing.
        CrtezFixture::SetUp();
        Dlg::RegistrujResurse((HINSTANCE)&kModul);
        CBazaPozicijaMrezaDlg::RegistrujResurse((HINSTANCE)&kModul);
        m_hModul = ghCmdMeshesInstance;
        ghCmdMeshesInstance = (HINSTANCE)&kModul;
        // Kept for TearDown and then reset: OK stores the tiling parameters here, so one test
        // would otherwise open the dialog with what another one left.
        m_zapamceno = gZapamcenoPoplocavanjeUPreseku;
        gZapamcenoPoplocavanjeUPreseku = CPodaciPoplocavanja();
        m_komentari = gBazaKomentara;
        // The list of comments starts empty, so a test that needs an entry to choose adds its own.
        gBazaKomentara.RemoveAll();
        m_prikaz = g_parametriIzgledaMrezePopPresek;
        m_stil = CDefaultStilKoteEntiteta::Objekat().Daj(::Mreza, 0);
        gKotirano.clear();
        // OK adds the id of a new mesh here. Emptied so that a test can expect exactly the ids it
        // made.
        CMrezaUPreseku::gm_generisaniIndeksi.clear();
        gPyLang.Do(L"");
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        // The scale has to be set before the positions are used: with 0.01 m per unit a 2.15 m
        // sheet is 215 units, and the numbers in the tests rest on that.
        ASSERT_TRUE(d && d->SetKolikoJeMetaraACADUnit(kU));
        m_oplata0 = d->GetTekucaOplata();
        // The document is closed before the helpers run, since NovaOplata opens it for writing
        // again through a manager of its own.
        mgr.closeobj(d);
        m_oplata1 = NovaOplata();
        // The ordinals 1 and 2 are also the grid rows of these positions, because row 0 is the
        // header.
        m_p1 = Pozicija(m_oplata1, 1, kQ188);
        m_p2 = Pozicija(m_oplata1, 2, kR131);
    }
    void TearDown() override
    {
        // No later test may get the test's dimensioning object, so the registration is withdrawn
        // even when the test that made it failed.
        AKotiranjeInterface::Register(nullptr);
        gZapamcenoPoplocavanjeUPreseku = m_zapamceno;
        gBazaKomentara = m_komentari;
        g_parametriIzgledaMrezePopPresek = m_prikaz;
        CDefaultStilKoteEntiteta::Objekat().Postavi(::Mreza, m_stil, 0);
        ghCmdMeshesInstance = m_hModul;
        // The base class goes last, after the globals have been put back, in the reverse order of
        // SetUp.
        CrtezFixture::TearDown();
    }

    CId NovaOplata() { return mrezaupreseku::NovaOplata(); }
    CId Pozicija(const CId& oplata, int rb, const CKarakteristikeMreze& m)
    {
        // The mesh is passed by address, and the helper sets B, L, the overlaps and the quantity 1
        // only when it gets one. These positions therefore always have a sheet size.
        return mrezaupreseku::Pozicija(oplata, rb, &m);
    }
    // A mesh in section on the position, as a placed one is.
    CId Mreza(const CId& pozicija, const CGeometrijaSipke& g, const wchar_t* komentar, int indeks,
              double upravna = 0)
    {
        // The new object is handed to DodajPresek, which adds it to the position's array and
        // returns its id. The tests work with the id from then on and not with this pointer.
        auto* m = new CMrezaUPreseku;
        m->SetGeometriju(g);
        m->SetKomentar(komentar);
        // -1 stands for a mesh without a cutting index; it is also what OK stores when the index
        // box is left off.
        m->SetIndeksSecenja(indeks);
        m->SetUpravno(1);
        CPodaciPoplocavanja pp;
        // The overlaps of Q188, in metres. They are set on the mesh itself, so a mesh put on
        // R131's position has 0.30 and 0.25 as well.
        pp.SetDB(0.3);
        pp.SetDL(0.25);
        m->SetPodatkePoplocavanja(pp);
        return mrezaupreseku::DodajPresek(pozicija, m,
                                          [&](CMrezaUPreseku& e, CPozicijaMreze& p)
                                          {
                                              // Without a length across, the mesh stays untiled:
                                              // its length across is 0 and it has no sheets.
                                              if (upravna <= 0) return;
                                              e.SetUpravnuDuzinu(upravna);
                                              // The length across has to be set first, since it
                                              // gives the area to be tiled. The tiling runs before
                                              // the mesh is added, so the mesh enters the drawing
                                              // with its sheets.
                                              CMrezaUPreseku::PoplocajMrezuUPreseku(
                                                  e, p, kU, CPozicijaMreze::kTolerancijaPoplocavanja, nullptr,
                                                  nullptr, nullptr, 0);
                                          });
    }
    // The meshes in section of the position.
    std::vector<CId> Mreze(const CId& pozicija)
    {
        std::vector<CId> r;
        CBaseManager mgr;
        const auto* p = static_cast<const CPozicijaMreze*>(mgr.getobjR(pozicija));
        // Array 1 is the one DodajPresek adds to. The ids come in the array's order, so the last
        // one is the mesh added last; a missing array gives an empty result.
        std::unique_ptr<AEntityIdArray> niz(p->EntityArrayR(1));
        for (int i = 0; niz && i < niz->BrojElemenata(); ++i)
            r.push_back(niz->DajId(i));
        mgr.closeobj(p);
        return r;
    }
    template <class F> void Citaj(const CId& id, F f)
    {
        CBaseManager mgr;
        const auto* m = dynamic_cast<const CMrezaUPreseku*>(mgr.getentR(id));
        // The assertion ends only this function. When the id is not a mesh in section, f does not
        // run and the test continues, so variables that f should fill keep their initial values.
        ASSERT_TRUE(m);
        // f runs while the mesh is open, so it may copy values out but must not keep the reference
        // after the call.
        f(*m);
        mgr.closeent(m);
    }
    void Savijanje(int savijanje)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        // With bending on, the tiling panel offers the direction box 1074; with it off the box
        // stays hidden.
        d->PostaviSavijanjeMrezUPreseku(savijanje);
        mgr.closeobj(d);
    }
    // The document's current mesh position and formwork.
    std::pair<CId, CId> Tekuce()
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        // Both ids are copied into the pair before the document is closed.
        const std::pair<CId, CId> r(d->GetTekucaPozicijaMreze(), d->GetTekucaOplata());
        mgr.closeobj(d);
        return r;
    }

    // The new mode's run with the steps; its result.
    int Novi(Koraci k, CId& novi, const CGeometrijaSipke& g = Linija())
    {
        // The step is queued first, because the next call does not return until the dialog has
        // been closed. An empty queue afterwards proves that the dialog opened and took the step.
        m_vozac.m_koraci.push_back(k);
        const int r = gfnStartDlgMrezaUPreseku(g, novi);
        EXPECT_TRUE(m_vozac.m_koraci.empty());
        return r;
    }
    void Edit(const std::vector<CId>& idovi, Koraci k)
    {
        // Works like Novi, but there is no answer to return: what OK or Cancel did has to be read
        // from the meshes afterwards.
        m_vozac.m_koraci.push_back(k);
        OCArray<CId> a;
        for (const CId& id : idovi)
            a.Add(id);
        gfnStartDlgMrezaUPresekuEdit(a);
        EXPECT_TRUE(m_vozac.m_koraci.empty());
    }

    // Holds the steps still to be run. Each dialog that opens takes one from the list, so a step
    // left over means a dialog that never opened.
    TVozac<Dlg> m_vozac{true};
    HINSTANCE m_hModul = nullptr;
    // This and the next three members, with m_hModul above, hold the globals as they were found,
    // for TearDown to put back.
    CPodaciPoplocavanja m_zapamceno;
    OCArray<CString> m_komentari;
    CParametriPrikazaEntiteta m_prikaz;
    CString m_stil;
    CId m_oplata0, m_oplata1, m_p1, m_p2;
};

TEST_F(DlgMrezaUPresekuTest, LayoutNarrowsByTheGapOfThePanelsAndMovesTheTilingPanelLeft)
{
    CId novi;
    Novi(
        [&](Dlg& d)
        {
            // After the narrowing the tiling panel's right edge is where the polyline panel's is.
            EXPECT_EQ(Pravougaonik(d, 1083).right, Pravougaonik(d, 2113).right);
            // Every control of the panel moved by that gap, 117 dialog units (666 - 549), and the
            // dialog is as much narrower: units measured on two controls that stay.
            const double k = (Pravougaonik(d, 1083).left - Pravougaonik(d, 1016).left) / (442.0 - 225.0);
            // The x of dialog unit 0 in pixels. Controls 1016 and 1083 stand at 225 and 442 units,
            // so k is their distance in pixels divided by 217. Measuring it this way keeps the
            // test independent of the font and the screen's scaling.
            const double x0 = Pravougaonik(d, 1016).left - k * 225;
            // Control ids with the x they have before the move, in dialog units. The control at
            // 558 is expected at 558 - 117 = 441, one unit left of the 442 where the polyline
            // panel's 1083 begins.
            const std::pair<int, int> panel[] = {
                {2113, 558}, {2095, 560}, {2094, 619}, {2098, 602}, {2100, 604}, {2096, 567},
                {2101, 567}, {2085, 619}, {2087, 619}, {2097, 619}, {2099, 619}, {2114, 558},
                {2089, 560}, {2090, 560}, {2040, 619}, {2018, 619}, {2115, 558}, {2079, 560},
                {2072, 560}, {2074, 619}, {2073, 619}, {1073, 567}, {1074, 567}};
            for (auto [id, x] : panel)
                EXPECT_NEAR(x0 + k * (x - 117), Pravougaonik(d, id).left, 2.0) << id;
            CRect klijent;
            d.GetClientRect(&klijent);
            // 671 - 117 = 554 units are left. The tolerance is two units and two pixels, for the
            // rounding of units to pixels.
            EXPECT_NEAR(k * (671 - 117), klijent.Width(), 2 * k + 2);
            EXPECT_TRUE(Vidljiv(d, 2028));
            EXPECT_FALSE(Vidljiv(d, 1025));
            // The low word of the answer holds the id of the default button; the high word only
            // says that there is one.
            EXPECT_EQ(1025, LOWORD(d.GetDefID()));
            // Enter in an edit goes to the hidden default button, which does nothing.
            uit::Focus(Item(d, 1033));
            uit::Key(VK_RETURN);
            EXPECT_TRUE(::IsWindow(d.m_hWnd) && ::IsWindowVisible(d.m_hWnd));
            Klik(d, IDCANCEL);
        },
        novi);
    // An edited mesh, to show that the appearance button 2028 is offered only for a new one.
    const CId m = Mreza(m_p1, Linija(), L"", -1);
    Edit({m},
         [&](Dlg& d)
         {
             EXPECT_FALSE(Vidljiv(d, 2028));
             Klik(d, IDCANCEL);
         });
}

TEST_F(DlgMrezaUPresekuTest, NewModeListsFormworksWithMeshPositionsAndTheirPositionsByOrdinal)
{
    // Formwork 2 comes before formwork 1 in the document but has the larger ordinal; its
    // positions are added out of order.
    const CId o2 = NovaOplata();
    {
        CBaseManager mgr;
        static_cast<COplata*>(mgr.getobjW(o2))->SetRedniBroj(7);
        mgr.closeobj(mgr.getobjR(o2));
    }
    CId novi;
    Novi(
        [&](Dlg& d)
        {
            // Only the formwork of m_p1 and m_p2 holds mesh positions, so neither the current
            // formwork nor the one just added is listed. The dialog then opens on a formwork that
            // is not the current one.
            ASSERT_EQ(1, d.m_cbOplata.GetCount());
            EXPECT_EQ(m_oplata1, d.m_idOplate);
            EXPECT_EQ(0, d.m_cbOplata.GetCurSel());
            // The header and two positions; the positions start at row 1.
            ASSERT_EQ(3, d.m_grid.GetRowCount());
            EXPECT_EQ(L"1", std::wstring(d.m_grid.GetItemText(1, 0).GetString()));
            EXPECT_EQ(L"Q188", std::wstring(d.m_grid.GetItemText(1, 1).GetString()));
            EXPECT_EQ(L"2", std::wstring(d.m_grid.GetItemText(2, 0).GetString()));
            EXPECT_EQ(Dlg::kSlikaZaglavlje, d.m_grid.GetItemImage(0, 0));
            EXPECT_EQ(L"Tip", std::wstring(d.m_grid.GetItemText(0, 1).GetString()));
            for (int c = 0; c < 2; ++c)
                EXPECT_EQ((UINT)(DT_CENTER | DT_VCENTER | DT_SINGLELINE), d.m_grid.GetItemFormat(0, c)) << c;
            // No current mesh position: row 1.
            EXPECT_EQ(1, d.m_nIzabraniRed);
            EXPECT_EQ(Dlg::kBojaIzabranogReda, d.m_grid.GetItemBkColour(1, 1));
            EXPECT_EQ(RGB(255, 255, 255), d.m_grid.GetItemBkColour(2, 1));
            ASSERT_EQ(3, d.m_cbSadrzaj.GetCount());
            // "Poplocavanje" once the region is on and the length across has a value.
            // Turned on, the list offers the tiling; with no length yet the geometry stays shown.
            Klik(d, 1072);
            EXPECT_EQ(4, d.m_cbSadrzaj.GetCount());
            EXPECT_EQ(0, d.m_cbSadrzaj.GetCurSel());
            Kucaj(d, 2015, L"600");
            EXPECT_EQ(4, d.m_cbSadrzaj.GetCount());
            EXPECT_EQ(3, d.m_cbSadrzaj.GetCurSel());
            // Turning the area off takes the fourth item away while it is the chosen one, so the
            // choice has to fall back to the geometry, item 0.
            Klik(d, 1072);
            EXPECT_EQ(3, d.m_cbSadrzaj.GetCount());
            EXPECT_EQ(0, d.m_cbSadrzaj.GetCurSel());
            Klik(d, IDCANCEL);
        },
        novi);
    EXPECT_TRUE(novi.IsNull());
    {
        // Position 2 current, position 3 with a mesh out of the schedule, position 1 with an
        // added quantity.
        CBaseManager mgr;
        // The current position decides which row the dialog opens with: position 2 gives row 2,
        // where row 1 was chosen before.
        CDokument* d = CDokument::getW(mgr);
        d->SetTekucaPozicijaMreze(m_p2);
        mgr.closeobj(d);
        auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(m_p1));
        p->SetDodataKolicina(2);
        mgr.closeobj(p);
    }
    // Made after the block above has closed its objects, because the helper opens the formwork for
    // writing through its own manager.
    const CId p3 = Pozicija(m_oplata1, 3, kQ188);
    {
        const CId m = Mreza(p3, Linija(), L"", -1);
        CBaseManager mgr;
        auto* e = static_cast<CMrezaUPreseku*>(mgr.getentW(m));
        // A mesh that exists but does not count in the schedule: it gives position 3 another
        // picture than the added quantity gives position 1.
        e->SetSpecifikacija(0);
        mgr.closeent(e);
    }
    Novi(
        [&](Dlg& d)
        {
            ASSERT_EQ(4, d.m_grid.GetRowCount());
            EXPECT_EQ(2, d.m_nIzabraniRed);
            EXPECT_EQ(Dlg::kBojaIzabranogReda, d.m_grid.GetItemBkColour(2, 0));
            // Three pictures for three states: position 1 has the added quantity 2, position 2 has
            // neither a quantity nor a mesh, and position 3 has a mesh kept out of the schedule.
            EXPECT_EQ(Dlg::kSlikaUSpecifikaciji, d.m_grid.GetItemImage(1, 0));
            EXPECT_EQ(Dlg::kSlikaPrazna, d.m_grid.GetItemImage(2, 0));
            EXPECT_EQ(Dlg::kSlikaSaInstancama, d.m_grid.GetItemImage(3, 0));
            // A click on another row paints it and makes its position the preview's.
            KlikNaRed(d, 1);
            EXPECT_EQ(1, d.m_nIzabraniRed);
            EXPECT_EQ(m_p1, d.m_pregled.m_idPozicije);
            EXPECT_EQ(RGB(255, 255, 255), d.m_grid.GetItemBkColour(2, 1));
            EXPECT_EQ(Dlg::kBojaIzabranogReda, d.m_grid.GetItemBkColour(1, 1));
            // The edits follow the row at once: 2.15 m and 0.30 m of Q188 are 215 and 30 units,
            // where R131 would show 250 and 25.
            EXPECT_NEAR(215, d.m_edB.GetValue(), 1e-9);
            EXPECT_NEAR(30, d.m_edDB.GetValue(), 1e-9);
            Klik(d, IDCANCEL);
        },
        novi);
}

// Another formwork: its position's row is chosen with its sheet size, which OK tiles with.
TEST_F(DlgMrezaUPresekuTest, AnotherFormworkBringsItsPositionsSheetSize)
{
    const CId o2 = NovaOplata();
    // The ordinal 4 differs from the row 1 it gets, so the row is found by its place in the list
    // and not by the ordinal.
    const CId q = Pozicija(o2, 4, kR131);
    CId novi;
    Novi(
        [&](Dlg& d)
        {
            ASSERT_EQ(2, d.m_cbOplata.GetCount());
            // The area is turned on and given its length while the first formwork is still chosen,
            // so the change below has to carry the tiling over to the other sheet size.
            Klik(d, 1072);
            Kucaj(d, 2015, L"600");
            Izaberi(d, 1096, 1);
            EXPECT_EQ(o2, d.m_idOplate);
            EXPECT_EQ(1, d.m_nIzabraniRed);
            EXPECT_EQ(q, d.m_pregled.m_idPozicije);
            // 2.50 m and 5.50 m of R131. The dialog opened with the 215 and 600 of Q188, so both
            // edits were refilled.
            EXPECT_NEAR(250, d.m_edB.GetValue(), 1e-9);
            EXPECT_NEAR(550, d.m_edL.GetValue(), 1e-9);
            Klik(d, IDOK);
        },
        novi);
    // The mesh lies on the other formwork's position and is the only one there.
    ASSERT_EQ(std::vector<CId>{novi}, Mreze(q));
    Citaj(novi,
          [](const CMrezaUPreseku& m)
          {
              // Sheets of 2.50 m (pitch 2.50 - 0.25) along the 500 line: three.
              ASSERT_GT(m.GetArrayTabli().GetSize(), 0);
              // 0.25 is the overlap of R131; the 0.30 of Q188 here would mean that OK used the
              // values the dialog opened with.
              EXPECT_NEAR(0.25, m.GetPodatkePoplocavanja().GetDB(), 1e-12);
          });
}

// The length across the tiling area takes 0 to its largest value; what lies beyond is brought to
// the nearer end, and OK tiles the mesh within it.
TEST_F(DlgMrezaUPresekuTest, LengthAcrossTheTilingAreaStaysInItsRange)
{
    const struct
    {
        // The entries cover both ends of the range, the first value beyond each end, an exponent,
        // a number too long for an int and an infinity.
        const wchar_t* unos;
        double vrednost;
    } slucajevi[] = {
        {L"0", 0},
        {L"600", 600},
        {L"100000", Dlg::kNajvecaUpravnaDuzina},
        {L"100001", Dlg::kNajvecaUpravnaDuzina},
        {L"1e9", Dlg::kNajvecaUpravnaDuzina},
        {L"99999999999", Dlg::kNajvecaUpravnaDuzina},
        {L"inf", Dlg::kNajvecaUpravnaDuzina},
        {L"-1", 0},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.unos);
        CId novi;
        Novi(
            [&](Dlg& d)
            {
                Klik(d, 1072);
                Kucaj(d, 2015, s.unos);
                // Compared exactly, because a value out of range is replaced by the limit itself
                // and not by a rounded neighbour.
                EXPECT_EQ(s.vrednost, d.m_edUpravnaDuzina.GetValue());
                Klik(d, IDOK);
            },
            novi);
        if (novi.IsNull()) continue;
        // The stored length equals the edit's value, without any scaling to metres: 600 typed is
        // 600 in the mesh, while the overlaps are stored in metres.
        Citaj(novi, [&](const CMrezaUPreseku& m) { EXPECT_EQ(s.vrednost, m.GetUpravnuDuzinu()); });
    }
}

// The style and appearance dialogs cancelled leave the style and the display values; the
// appearance dialog is offered the mesh groups of the display values.
TEST_F(DlgMrezaUPresekuTest, CancelledStyleAndAppearanceDialogsChangeNothing)
{
    // The bits are cleared first, so the last checks can show that offering the appearance dialog
    // sets them, even though it was cancelled.
    g_parametriIzgledaMrezePopPresek.m_nImaPodatke &= ~0x780;
    const CParametriPrikazaEntiteta pre = g_parametriIzgledaMrezePopPresek;
    CId novi;
    Novi(
        [&](Dlg& d)
        {
            const int stil = d.m_cbStil.GetCurSel();
            EXPECT_GE(stil, 0);
            Klik(d, 22011);
            EXPECT_EQ(stil, d.m_cbStil.GetCurSel());
            Klik(d, 2028);
            Klik(d, IDCANCEL);
        },
        novi);
    // The mesh groups are the only expected difference: the other bits of the mask and the own
    // colour must be as they were before.
    EXPECT_EQ(pre.m_nImaPodatke | 0x780, g_parametriIzgledaMrezePopPresek.m_nImaPodatke);
    EXPECT_EQ(pre.m_nSopstvenaBoja, g_parametriIzgledaMrezePopPresek.m_nSopstvenaBoja);
}

TEST_F(DlgMrezaUPresekuTest, OkWithoutAChosenRowStaysOpenAndWritesNothing)
{
    // A drawing whose formworks hold no mesh position.
    {
        // Both positions are removed, so no formwork in the drawing can be offered and the grid
        // has no row to choose.
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata1));
        std::unique_ptr<AObjectIdArray> niz(o->ObjectArrayW(1));
        niz->UkloniId(m_p2, mgr);
        niz->UkloniId(m_p1, mgr);
        mgr.closeobj(o);
    }
    CId novi;
    const int r = Novi(
        [&](Dlg& d)
        {
            EXPECT_EQ(0, d.m_cbOplata.GetCount());
            EXPECT_FALSE(Omogucen(d, 1096));
            // -1 is the state without a chosen row, and it is what OK has to notice before it
            // creates anything.
            EXPECT_EQ(-1, d.m_nIzabraniRed);
            EXPECT_FALSE(::IsWindowEnabled(d.m_grid.m_hWnd));
            // OK must not close the dialog here, so the step still needs Cancel afterwards; the
            // answer IDCANCEL checked below confirms which of the two ended it.
            Klik(d, IDOK);
            EXPECT_TRUE(::IsWindow(d.m_hWnd) && ::IsWindowVisible(d.m_hWnd));
            Klik(d, IDCANCEL);
        },
        novi);
    EXPECT_EQ(IDCANCEL, r);
    EXPECT_TRUE(novi.IsNull());
}

TEST_F(DlgMrezaUPresekuTest, OkCreatesTheMeshInSectionOnTheChosenPosition)
{
    struct Slucaj
    {
        // nullptr leaves the index box alone, and the mesh then has to be stored with -1.
        const wchar_t* indeks;
        int ocekivaniIndeks;
        bool oblast;
    };
    const Slucaj slucajevi[] = {{nullptr, -1, true}, {L"5", 5, true}, {nullptr, -1, false}};
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ocekivaniIndeks);
        SCOPED_TRACE(s.oblast);
        // Emptied for each case, so that the list holds exactly the one mesh this case makes.
        CMrezaUPreseku::gm_generisaniIndeksi.clear();
        {
            CBaseManager mgr;
            auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata1));
            // The marks of the changed mesh tables are cleared before the dialog opens, so the
            // mark checked at the end can come only from this OK.
            o->OcistiZaprljaneTablice(COplata::evtMreze);
            mgr.closeobj(o);
        }
        // The meshes of the earlier cases stay on the position, so the case is judged by the
        // growth by one and not by the total.
        const size_t pre = Mreze(m_p1).size();
        CString stil;
        CId novi;
        const int r = Novi(
            [&](Dlg& d)
            {
                // The common offset, typed in drawing units. It shifts the line sideways by 10 and
                // shortens it by 10 at both ends.
                Kucaj(d, 2042, L"10");
                if (s.indeks)
                {
                    Klik(d, 1071);
                    Kucaj(d, 2014, s.indeks);
                }
                if (s.oblast)
                {
                    Klik(d, 1072);
                    Kucaj(d, 2015, L"600");
                }
                d.m_cbKomentar.SetWindowText(L"Zid A");
                // The default style is blanked while the dialog is open, so the name found there
                // afterwards was stored by OK.
                CDefaultStilKoteEntiteta::Objekat().Postavi(::Mreza, L"", 0);
                ASSERT_GE(d.m_cbStil.GetCurSel(), 0);
                // The chosen name has to be read now, because the list is gone once the dialog
                // closes.
                d.m_cbStil.GetLBText(d.m_cbStil.GetCurSel(), stil);
                Klik(d, IDOK);
            },
            novi);
        ASSERT_EQ(IDOK, r);
        const std::vector<CId> mreze = Mreze(m_p1);
        ASSERT_EQ(pre + 1, mreze.size());
        // A new mesh goes to the end of the position's array, and the id the start function
        // returns is that of the stored mesh.
        EXPECT_EQ(mreze.back(), novi);
        Citaj(novi,
              [&](const CMrezaUPreseku& m)
              {
                  EXPECT_EQ(L"Zid A", std::wstring(m.GetKomentar().GetString()));
                  EXPECT_EQ(s.ocekivaniIndeks, m.GetIndeksSecenja());
                  EXPECT_EQ(0, m.DajBocneTacke());
                  // The line moved by the offset of every segment.
                  const CPoliLinija3d& p = m.GetGeometriju().GetPoliLinija3d();
                  // The sign is dropped, since the test does not settle on which side of the line
                  // the offset lies.
                  EXPECT_NEAR(10, std::abs(p.GetCvor(0).GetY()), 1e-9);
                  // The common offset moves the ends in too.
                  EXPECT_NEAR(480, m.GetGeometriju().Duzina(), 1e-6);
                  if (s.oblast)
                  {
                      EXPECT_NEAR(600, m.GetUpravnuDuzinu(), 1e-9);
                      // Sheets of 215 with an overlap of 30 advance by 185. Two cover 215 + 185 =
                      // 400, which is less than 480, and three cover 585, so three are needed.
                      EXPECT_EQ(3, m.GetArrayTabli().GetSize());
                      EXPECT_NE(0, m.GetStanjePoplocanosti());
                      EXPECT_EQ(1, m.GetUpravno());
                  }
                  else
                  {
                      EXPECT_EQ(0, m.GetUpravnuDuzinu());
                      EXPECT_EQ(0, m.GetArrayTabli().GetSize());
                  }
                  // The overlap is stored with the untiled mesh as well, 30 units as 0.30 m, so it
                  // is there when an area is added later.
                  EXPECT_NEAR(0.3, m.GetPodatkePoplocavanja().GetDB(), 1e-12);
              });
        // The chosen style is the default of meshes from now on.
        EXPECT_FALSE(stil.IsEmpty());
        EXPECT_EQ(std::wstring(stil.GetString()),
                  std::wstring(CDefaultStilKoteEntiteta::Objekat().Daj(::Mreza, 0).GetString()));
        ASSERT_EQ(1u, CMrezaUPreseku::gm_generisaniIndeksi.size());
        EXPECT_EQ(novi, CMrezaUPreseku::gm_generisaniIndeksi[0]);
        // OK makes the chosen position and its formwork current, although another formwork was
        // current when the dialog opened.
        EXPECT_EQ(std::make_pair(m_p1, m_oplata1), Tekuce());
        // Without a length across the mesh counts no piece: the mesh tables stay as they were.
        CBaseManager mgr;
        const auto* o = static_cast<const COplata*>(mgr.getobjR(m_oplata1));
        EXPECT_EQ(s.oblast ? 1 : 0, o->SuZaprljaneTablice(COplata::evtMreze));
        mgr.closeobj(o);
    }
}

// Every field set for a new mesh shows in what OK leaves: the stored fields of the new mesh in
// section, on the position of the chosen row.
TEST_F(DlgMrezaUPresekuTest, EveryFieldSetForANewMeshReachesTheStoredMesh)
{
    // The direction box shows only with the document's bending.
    Savijanje(1);
    CId novi;
    const int r = Novi(
        [&](Dlg& d)
        {
            // Row 2 is R131, so the mesh must end on m_p2 and not on the position the dialog opens
            // with.
            KlikNaRed(d, 2);
            d.m_cbKomentar.SetWindowText(L"Zid B");
            Klik(d, 1071);
            Kucaj(d, 2014, L"7");
            Klik(d, 1072);
            // The length across comes before the tiling fields, because the tiling panel shows
            // only once the area has one.
            Kucaj(d, 2015, L"600");
            Kucaj(d, 2042, L"10");
            // The overlaps 20 and 15 differ from the 25 and 20 that R131 brings, so the stored
            // ones must be the typed ones.
            Kucaj(d, 2073, L"20");
            Kucaj(d, 2074, L"15");
            Kucaj(d, 2094, L"3");
            Klik(d, 2101);
            Klik(d, 2087);
            Klik(d, 1074);
            EXPECT_EQ(BST_CHECKED, d.m_chkObrnuti.GetCheck());
            Klik(d, IDOK);
        },
        novi);
    ASSERT_EQ(IDOK, r);
    EXPECT_EQ(std::vector<CId>{novi}, Mreze(m_p2));
    std::string zapis;
    // The fields are taken as text and compared with a kept sample in one go, so a field that
    // changes without being named in this test shows too.
    Citaj(novi, [&](const CMrezaUPreseku& m) { zapis = poljaobjekta::Polja(&m); });
    uzorak::Proveri("cmdmeshes/tests/uzorci/DlgMrezaUPresekuNova_SvaPolja.txt", uzorak::BezSitnih(zapis));
}

TEST_F(DlgMrezaUPresekuTest, PMrezaDimensionsTheNewMeshAndCancelWritesNothing)
{
    // The registered function makes an object per call, which is why the tests read the
    // dimensioned ids from gKotirano.
    AKotiranjeInterface::Register([]() -> AKotiranjeInterface* { return new SKotiranje; });
    for (bool ok : {false, true})
    {
        SCOPED_TRACE(ok);
        // The answers to the command's prompts: two points 500 units apart and Enter to end the
        // line. The dialog has to open on that same line.
        Answer({L"pt 0,0", L"pt 500,0", L"enter"});
        // Queued directly and not through Novi, because here the command itself opens the dialog.
        m_vozac.m_koraci.push_back(
            [&](Dlg& d)
            {
                EXPECT_NEAR(500, d.m_geometrija.Duzina(), 1e-9);
                Klik(d, ok ? IDOK : IDCANCEL);
            });
        KomandeMreza::PMreza();
        EXPECT_TRUE(m_vozac.m_koraci.empty());
        const std::vector<CId> mreze = Mreze(m_p1);
        // Cancel is tried first, while the position holds no mesh, so an empty list does prove
        // that nothing was written or dimensioned.
        if (!ok)
        {
            EXPECT_TRUE(mreze.empty());
            EXPECT_TRUE(gKotirano.empty());
            continue;
        }
        ASSERT_EQ(1u, mreze.size());
        ASSERT_EQ(1u, gKotirano.size());
        // The dimensioned id is that of the stored mesh, so the mesh was already in the drawing
        // when it was handed over.
        EXPECT_EQ(mreze[0], gKotirano[0]);
    }
}

// A click on an unchecked or undecided box checks it, on a checked one unchecks it.
TEST_F(DlgMrezaUPresekuTest, ThreeStateBoxesToggle)
{
    Savijanje(1);
    CId novi;
    Novi(
        [&](Dlg& d)
        {
            // The state before the click and the one after it. An undecided box turns to checked
            // and not back to undecided: a click always settles the value for all the meshes.
            const std::pair<int, int> prelazi[] = {
                {BST_UNCHECKED, BST_CHECKED}, {BST_INDETERMINATE, BST_CHECKED}, {BST_CHECKED, BST_UNCHECKED}};
            // The tiling panel shows with the tiling content.
            Klik(d, 1072);
            Kucaj(d, 2015, L"600");
            // The boxes of the tiling panel can be clicked only while the panel shows, so the test
            // stops here if the content did not change.
            ASSERT_EQ(3, d.m_pregled.m_nSadrzaj);
            // The region box last: unchecked, it hides the panel.
            for (int id : {1071, 1073, 1074, 2096, 2101, 1072})
                for (auto [pre, posle] : prelazi)
                {
                    // Setting the state this way sends no click notification, so the dialog's
                    // handler runs only for the real click that follows.
                    static_cast<CButton*>(d.GetDlgItem(id))->SetCheck(pre);
                    Klik(d, id);
                    EXPECT_EQ(posle, static_cast<CButton*>(d.GetDlgItem(id))->GetCheck()) << id << " " << pre;
                }
            // The cutting index: enabled only while checked, showing the last index.
            d.m_chkIndeks.SetCheck(BST_UNCHECKED);
            // Back to a known start: the loop above left the box unchecked, and the click has to
            // enable the edit and fill it.
            Klik(d, 1071);
            EXPECT_TRUE(Omogucen(d, 2014));
            EXPECT_EQ(L"1", Tekst(d, 2014));
            Klik(d, 1071);
            EXPECT_FALSE(Omogucen(d, 2014));
            EXPECT_TRUE(d.m_edIndeks.IsEmpty());
            // "Auto" and "Cik - cak" take the remembered switches and their lists or radios along.
            Klik(d, 1072);
            // The loop ended with the area turned off, which hid the tiling panel, so the area and
            // its length are given again before the panel's boxes are used.
            Kucaj(d, 2015, L"600");
            d.m_chkAuto.SetCheck(BST_UNCHECKED);
            Klik(d, 2096);
            // The switch goes at once both to the values remembered for the next dialog and to the
            // record the preview draws, without waiting for OK.
            EXPECT_EQ(1, gZapamcenoPoplocavanjeUPreseku.GetAutoPop());
            EXPECT_TRUE(Omogucen(d, 2097));
            // The new mesh's record takes them at once.
            ASSERT_EQ(1, d.m_pregled.m_zapisi.GetSize());
            EXPECT_EQ(1, d.m_pregled.m_zapisi[0].m_poplocavanje.GetAutoPop());
            // The opposite direction: the box starts checked, so the click turns the zig-zag off
            // and its radio 2085 becomes disabled.
            d.m_chkCikCak.SetCheck(BST_CHECKED);
            Klik(d, 2101);
            EXPECT_EQ(0, gZapamcenoPoplocavanjeUPreseku.GetCikCakPop());
            EXPECT_EQ(0, d.m_pregled.m_zapisi[0].m_poplocavanje.GetCikCakPop());
            EXPECT_FALSE(Omogucen(d, 2085));
            Klik(d, IDCANCEL);
        },
        novi);
}

TEST_F(DlgMrezaUPresekuTest, LabelSampleIsTheInterpreterOnTheSameSample)
{
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata1));
        // The formwork's description and quantity and the position's additional mark have no edit
        // in the dialog, so the label can have them only from the drawing.
        o->PostaviOpis(L"Ploca P1");
        o->SetKolicina(3);
        mgr.closeobj(o);
        auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(m_p1));
        p->PostaviStrDodatnuOznaku(L"A");
        mgr.closeobj(p);
    }
    CId novi;
    Novi(
        [&](Dlg& d)
        {
            // Compares twice: the interpreter's fields with the drawing's values, and the texts
            // drawn in the sample with those the interpreter makes from the style's two formats.
            // The second part works for any format the style holds.
            auto uporedi = [&](const wchar_t* komentar)
            {
                // A copy, so that making the texts here cannot disturb the sample the dialog is
                // showing.
                CTumacJezikaKote_MrezaUPoprecnomPreseku t = d.m_previewKota.PodaciMrezaUPoprecnomPreseku();
                EXPECT_EQ(komentar, std::wstring(t.m_sKomentar.GetString()));
                EXPECT_EQ(1, t.m_nPozicija);
                EXPECT_EQ(L"A", std::wstring(t.m_sTekstPozicije.GetString()));
                EXPECT_EQ(L"Ploca P1", std::wstring(t.m_sOznakaOplate.GetString()));
                EXPECT_EQ(3, t.m_nBrojOplata);
                EXPECT_EQ(0, t.m_nBrojKomada);
                EXPECT_EQ(L"Q188", std::wstring(t.m_sOznakaMreze.GetString()));
                // The label works in metres, while the dialog's edits show the same sheet as 215
                // by 600 units.
                EXPECT_NEAR(2.15, t.m_dSirinaTable, 1e-12);
                EXPECT_NEAR(6.0, t.m_dDuzinaTable, 1e-12);
                EXPECT_NEAR(0.3, t.m_dPreklopPoSirini, 1e-12);
                EXPECT_NEAR(0.25, t.m_dPreklopPoDuzini, 1e-12);
                OCArray<COznaceniTekst> gore, dole;
                t.DajNizOznacenihTekstova(d.m_stil.m_kotaUPreseku.m_prviFormat, gore, nullptr);
                t.DajNizOznacenihTekstova(d.m_stil.m_kotaUPreseku.m_drugiFormat, dole, nullptr);
                const auto& k = d.m_previewKota.m_kotaMrezeUPreseku;
                // The sizes must agree before the loops, which use one index for both arrays. A
                // failed assertion leaves only the lambda, and the test continues.
                ASSERT_EQ(gore.GetSize(), k.m_nizTekstovaGore.GetSize());
                ASSERT_EQ(dole.GetSize(), k.m_nizTekstovaDole.GetSize());
                for (int i = 0; i < gore.GetSize(); ++i)
                    EXPECT_EQ(std::wstring(gore[i].m_sTekst.GetString()),
                              std::wstring(k.m_nizTekstovaGore[i].m_sTekst.GetString()));
                for (int i = 0; i < dole.GetSize(); ++i)
                    EXPECT_EQ(std::wstring(dole[i].m_sTekst.GetString()),
                              std::wstring(k.m_nizTekstovaDole[i].m_sTekst.GetString()));
            };
            uporedi(L"");
            uit::Focus(Item(d, 1033));
            d.m_cbKomentar.SetWindowText(L"Ploca");
            // Moving the focus off the comment is part of the input: the new text is looked for in
            // the sample only after the field has been left.
            uit::Focus(Item(d, 1032));
            uporedi(L"Ploca");
            Klik(d, 1071);
            Kucaj(d, 2014, L"12");
            EXPECT_EQ(12, d.m_nIndeksSecenjaUzorka);
            Klik(d, 1071);
            // Switching the index off puts the sample back to -1, though 12 was typed before.
            EXPECT_EQ(-1, d.m_nIndeksSecenjaUzorka);
            Klik(d, IDCANCEL);
        },
        novi);
}

TEST_F(DlgMrezaUPresekuTest, PanelsFollowTheContentTheLineAndTheMode)
{
    CId novi;
    Novi(
        [&](Dlg& d)
        {
            // A new line opens with the polyline panel and its length edit; the circle's controls
            // and the tiling panel are hidden.
            EXPECT_TRUE(Vidljiv(d, 1083));
            EXPECT_TRUE(Vidljiv(d, 1059));
            EXPECT_FALSE(Vidljiv(d, 1084));
            EXPECT_FALSE(Vidljiv(d, 1054));
            EXPECT_FALSE(Vidljiv(d, 2113));
            Klik(d, 1072);
            Kucaj(d, 2015, L"600");
            EXPECT_EQ(3, d.m_pregled.m_nSadrzaj);
            EXPECT_FALSE(Vidljiv(d, 1083));
            for (int id : Dlg::kPanelPoplocavanja)
                EXPECT_EQ(id != 1074, Vidljiv(d, id)) << id;
            // "Obrnuti smer" needs the document's bending of meshes in section.
            Savijanje(1);
            Izaberi(d, 1106, 3);
            EXPECT_TRUE(Vidljiv(d, 1074));
            Savijanje(0);
            // Item 1 is neither the geometry nor the tiling, so both panels are hidden.
            Izaberi(d, 1106, 1);
            EXPECT_FALSE(Vidljiv(d, 1083));
            EXPECT_FALSE(Vidljiv(d, 2113));
            Klik(d, IDCANCEL);
        },
        novi);
    Novi(
        [&](Dlg& d)
        {
            // The same content as for a line, but the circle's geometry decides: its controls
            // replace the polyline panel in the same place.
            EXPECT_FALSE(Vidljiv(d, 1083));
            EXPECT_TRUE(Vidljiv(d, 1084));
            EXPECT_TRUE(Vidljiv(d, 1055));
            EXPECT_TRUE(Vidljiv(d, 1054));
            // The circle group sits where the polyline panel starts.
            EXPECT_EQ(Pravougaonik(d, 1083).top, Pravougaonik(d, 1084).top);
            Klik(d, IDCANCEL);
        },
        novi, Krug(0));
    const CId k = Mreza(m_p1, Krug(5), L"", -1);
    const CId p = Mreza(m_p1, Linija(), L"", -1);
    // Circles and polylines together have no common geometry to edit, so neither the polyline
    // panel nor the circle's 1055 shows. The overlap 1054 stays, since it can be set on the circle
    // alone.
    Edit({k, p},
         [&](Dlg& d)
         {
             EXPECT_FALSE(Vidljiv(d, 1083));
             EXPECT_FALSE(Vidljiv(d, 1055));
             EXPECT_TRUE(Vidljiv(d, 1054));
             EXPECT_EQ(Pravougaonik(d, 1083).top, Pravougaonik(d, 1084).top);
             Klik(d, IDCANCEL);
         });
}

TEST_F(DlgMrezaUPresekuTest, EditingCommentsAndCuttingIndexes)
{
    // Two different comments and indices on one position, so the comment and the index have no
    // common value while the row does.
    const CId a = Mreza(m_p1, Linija(), L"Prvi", 3);
    const CId b = Mreza(m_p1, Linija(), L"Drugi", 4);
    // Untouched: each keeps its comment and index.
    Edit({a, b},
         [&](Dlg& d)
         {
             // The text in the field stands for "they differ". OK must not take it for a typed
             // comment and write it into the meshes, which the check of "Prvi" after OK shows.
             EXPECT_EQ(L"<Razliciti komentari>", Tekst(d, 1033));
             EXPECT_EQ(BST_INDETERMINATE, d.m_chkIndeks.GetCheck());
             EXPECT_FALSE(Omogucen(d, 2014));
             EXPECT_EQ(1, d.m_nIzabraniRed);
             Klik(d, IDOK);
         });
    Citaj(a, [](const CMrezaUPreseku& m) { EXPECT_EQ(L"Prvi", std::wstring(m.GetKomentar().GetString())); });
    // A common index is the last one: unchecked and checked again it comes back.
    Edit({b},
         [&](Dlg& d)
         {
             EXPECT_EQ(BST_CHECKED, d.m_chkIndeks.GetCheck());
             EXPECT_EQ(L"4", Tekst(d, 2014));
             // The first click turns the index off and empties the edit; the second has to bring
             // back the mesh's own 4 and not start from 1.
             Klik(d, 1071);
             EXPECT_FALSE(Omogucen(d, 2014));
             Klik(d, 1071);
             EXPECT_EQ(L"4", Tekst(d, 2014));
             Klik(d, IDCANCEL);
         });
    // The two dialogs so far, one closed with OK and one with Cancel, must have left both indices
    // as they were created.
    Citaj(b, [](const CMrezaUPreseku& m) { EXPECT_EQ(4, m.GetIndeksSecenja()); });
    Citaj(a, [](const CMrezaUPreseku& m) { EXPECT_EQ(3, m.GetIndeksSecenja()); });
    // A typed comment goes to both; one click checks the index and its value goes to both.
    Edit({a, b},
         [&](Dlg& d)
         {
             d.m_cbKomentar.SetWindowText(L"Isti");
             // The box opens undecided, because 3 and 4 differ, so a single click is enough to
             // check it.
             Klik(d, 1071);
             EXPECT_EQ(BST_CHECKED, d.m_chkIndeks.GetCheck());
             Kucaj(d, 2014, L"9");
             Klik(d, IDOK);
         });
    for (const CId& id : {a, b})
        Citaj(id,
              [](const CMrezaUPreseku& m)
              {
                  EXPECT_EQ(L"Isti", std::wstring(m.GetKomentar().GetString()));
                  EXPECT_EQ(9, m.GetIndeksSecenja());
              });
    // Cancel writes nothing.
    Edit({a, b},
         [&](Dlg& d)
         {
             d.m_cbKomentar.SetWindowText(L"Ne");
             Klik(d, 1071);
             Klik(d, IDCANCEL);
         });
    // One mesh is enough for the check: both changes were made in the same dialog before it was
    // cancelled.
    Citaj(a,
          [](const CMrezaUPreseku& m)
          {
              EXPECT_EQ(L"Isti", std::wstring(m.GetKomentar().GetString()));
              EXPECT_EQ(9, m.GetIndeksSecenja());
          });
}

// The side points picked from the button's menu go to the new mesh or to every edited one;
// meshes that differ keep their own until one is picked.
TEST_F(DlgMrezaUPresekuTest, SidePointsFromTheButton)
{
    auto izaberi = [](Dlg& d, int v)
    {
        // Sends the command the button's menu would send, so no popup menu has to be opened. The
        // item number is added to the first command id the button was given.
        d.m_btnBocneTacke.SendMessage(WM_COMMAND, MAKEWPARAM(d.m_btnBocneTacke.GetStartWindowMsg() + v, 0),
                                      0);
        // Lets the messages that follow from the choice be handled before the step reads the
        // members.
        uit::Pump();
    };
    CId novi;
    Novi(
        [&](Dlg& d)
        {
            izaberi(d, 2);
            EXPECT_EQ(2, d.m_nBocneTacke);
            EXPECT_EQ(2, d.m_pregled.m_zapisi[0].m_nBocneTacke);
            Klik(d, IDOK);
        },
        novi);
    Citaj(novi, [](const CMrezaUPreseku& m) { EXPECT_EQ(2, m.DajBocneTacke()); });
    const CId a = Mreza(m_p1, Linija(), L"", -1);
    {
        CBaseManager mgr;
        auto* e = static_cast<CMrezaUPreseku*>(mgr.getentW(a));
        // The two meshes now have 1 and 2, so neither value can stand for both.
        e->PostaviBocneTacke(1);
        mgr.closeent(e);
    }
    Edit({a, novi},
         [&](Dlg& d)
         {
             // -1 means that the meshes differ and nothing has been picked. OK must then leave
             // each its own, as the checks of 1 and 2 below show.
             EXPECT_EQ(-1, d.m_nBocneTacke);
             EXPECT_EQ(-1, d.DajZajednickeBocneTacke());
             Klik(d, IDOK);
         });
    Citaj(a, [](const CMrezaUPreseku& m) { EXPECT_EQ(1, m.DajBocneTacke()); });
    Citaj(novi, [](const CMrezaUPreseku& m) { EXPECT_EQ(2, m.DajBocneTacke()); });
    Edit({a, novi},
         [&](Dlg& d)
         {
             // 0 is a real choice here and not "nothing picked": it has to replace both the 1 and
             // the 2.
             izaberi(d, 0);
             EXPECT_EQ(0, d.DajZajednickeBocneTacke());
             Klik(d, IDOK);
         });
    for (const CId& id : {a, novi})
        Citaj(id, [](const CMrezaUPreseku& m) { EXPECT_EQ(0, m.DajBocneTacke()); });
}

TEST_F(DlgMrezaUPresekuTest, EditingMeshesOfTwoFormworksMovesNoneAndChangesTheRest)
{
    // The same ordinal and mesh as m_p1 but in the other formwork, so the two meshes differ only
    // in where they belong.
    const CId q = Pozicija(m_oplata0, 1, kQ188);
    const CId a = Mreza(m_p1, Linija(), L"A", -1);
    const CId b = Mreza(q, Linija(), L"A", -1);
    Edit({a, b},
         [&](Dlg& d)
         {
             EXPECT_EQ(1, d.m_bRazlicitePozicije);
             EXPECT_TRUE(d.m_idOplate.IsNull());
             EXPECT_FALSE(Omogucen(d, 1096));
             // Only the header is left: without a common formwork there is no list of positions,
             // and the disabled grid leaves no row to move the meshes to.
             EXPECT_EQ(1, d.m_grid.GetRowCount());
             EXPECT_FALSE(::IsWindowEnabled(d.m_grid.m_hWnd));
             // No position of their own: the sheet and overlaps the meshes share, in centimetres.
             EXPECT_NEAR(215, d.m_edB.GetValue(), 1e-9);
             EXPECT_NEAR(600, d.m_edL.GetValue(), 1e-9);
             EXPECT_NEAR(30, d.m_edDB.GetValue(), 1e-9);
             EXPECT_NEAR(25, d.m_edDL.GetValue(), 1e-9);
             // The comment does not depend on the formwork, so it still goes to both.
             d.m_cbKomentar.SetWindowText(L"B");
             Klik(d, IDOK);
         });
    // The ids on each position are the same as before, so OK wrote the comment without moving a
    // mesh.
    EXPECT_EQ(std::vector<CId>{a}, Mreze(m_p1));
    EXPECT_EQ(std::vector<CId>{b}, Mreze(q));
    for (const CId& id : {a, b})
        Citaj(id,
              [](const CMrezaUPreseku& m) { EXPECT_EQ(L"B", std::wstring(m.GetKomentar().GetString())); });
}

TEST_F(DlgMrezaUPresekuTest, EditingACircleAndAPolylineSetsOnlyTheCirclesOverlap)
{
    const CId k = Mreza(m_p1, Krug(5), L"", -1);
    const CId p = Mreza(m_p1, Linija(), L"", -1);
    Edit({k, p},
         [&](Dlg& d)
         {
             // The polyline has no overlap to compare, so the circle's 5 counts as the common
             // value.
             EXPECT_NEAR(5, d.m_edPreklop.GetValue(), 1e-9);
             Kucaj(d, 1054, L"12");
             Klik(d, IDOK);
         });
    Citaj(k, [](const CMrezaUPreseku& m) { EXPECT_NEAR(12, m.GetGeometriju().GetDuzinaPreklopa(), 1e-9); });
    Citaj(p,
          [](const CMrezaUPreseku& m)
          {
              EXPECT_EQ(tgsPoli, m.GetGeometriju().GetTip());
              EXPECT_NEAR(500, m.GetGeometriju().Duzina(), 1e-9);
          });
}

// The label sample opens in the own text colour, the own symbol colour or both of the section
// meshes' appearance, for a new mesh and for an edited one.
TEST_F(DlgMrezaUPresekuTest, TheLabelSampleOpensInTheAppearancesOwnColours)
{
    const CId postojeca = Mreza(m_p1, Linija(), L"", -1);
    const CParametriPrikazaEntiteta sacuvani = g_parametriIzgledaMrezePopPresek;
    // The colour of index 30 as the screen shows it, to be counted among the pixels of the sample.
    const COLORREF boja = (COLORREF)AcedGetRGB(30);
    enum
    {
        // The enumerator Tekst hides the helper function Tekst inside this test, so the helper
        // cannot be called here.
        Nijedna,
        Tekst,
        Simbol,
        Oboje
    };
    for (bool nova : {true, false})
        for (int sopstvena : {Nijedna, Tekst, Simbol, Oboje})
        {
            SCOPED_TRACE(testing::Message() << nova << " " << sopstvena);
            CParametriPrikazaEntiteta& p = g_parametriIzgledaMrezePopPresek;
            // Each case starts from the saved appearance, so that a flag set for the previous case
            // does not stay on.
            p = sacuvani;
            p.m_bSopstvenaBojaTekstaKote = sopstvena == Tekst || sopstvena == Oboje;
            p.m_nSopstvenaBojaTekstaKote = 30;
            p.m_bSopstvenaBojaSimbola = sopstvena == Simbol || sopstvena == Oboje;
            // Text and symbol get the same index. One expectation then serves three cases: some
            // pixel of the colour is found unless neither flag is on.
            p.m_nSopstvenaBojaSimbola = 30;
            const auto korak = [&](Dlg& d)
            {
                // The sample is painted before the picture is taken, so the picture does not show
                // an older state.
                ui::test::Paint(d.m_previewKota.m_hWnd);
                const SnimakProzora s(d.m_previewKota.m_hWnd);
                RECT r;
                ::GetClientRect(d.m_previewKota.m_hWnd, &r);
                // Only the presence of the colour counts, not the number of pixels, which would
                // change with the font and the size of the window.
                EXPECT_EQ(sopstvena != Nijedna, s.Broj(boja, r) > 0);
                Klik(d, IDCANCEL);
            };
            if (nova)
            {
                CId id;
                Novi(korak, id);
            }
            else
                Edit({postojeca}, korak);
        }
    // The meshes' appearance is put back here as well as in TearDown, since the loop has written
    // it eight times.
    g_parametriIzgledaMrezePopPresek = sacuvani;
}

// Circles edited together show their overlap only while it is common to all of them.
TEST_F(DlgMrezaUPresekuTest, EditedCirclesShowTheirOverlapOnlyWhenItIsCommon)
{
    const struct
    {
        // The differing circle stands last in one case and first in another, so comparing only two
        // neighbours would not pass them all. {0, 0} shows that a common zero is a value to
        // display and not an empty edit.
        std::vector<double> preklopi;
        double prikazan; // -1 empty
    } slucajevi[] = {{{5, 5}, 5}, {{5, 7}, -1}, {{5, 5, 7}, -1}, {{7, 5, 5}, -1}, {{0, 0}, 0}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.preklopi.size() << " " << s.preklopi.back());
        std::vector<CId> idovi;
        for (double p : s.preklopi)
            idovi.push_back(Mreza(m_p1, Krug(p), L"", -1));
        Edit(idovi,
             [&](Dlg& d)
             {
                 EXPECT_EQ(s.prikazan < 0, d.m_edPreklop.IsEmpty());
                 if (s.prikazan >= 0)
                 {
                     EXPECT_NEAR(s.prikazan, d.m_edPreklop.GetValue(), 1e-9);
                 }
                 Klik(d, IDCANCEL);
             });
    }
}

// One mesh edited: its dimension appearance is the common one but for the mesh's own colour.
TEST_F(DlgMrezaUPresekuTest, OneEditedMeshStartsItsDimensionAppearanceFromTheCommonOne)
{
    const CId a = Mreza(m_p1, Linija(), L"", -1);
    const CParametriPrikazaEntiteta sacuvani = g_parametriIzgledaMrezePopPresek;
    g_parametriIzgledaMrezePopPresek.m_dKoefVelKote = 2.5;
    // The opposite of the current setting, so the check fails if the dialog starts from some fixed
    // value and not from the common appearance.
    g_parametriIzgledaMrezePopPresek.m_bCrtajOkvir = !sacuvani.m_bCrtajOkvir;
    Edit({a},
         [&](Dlg& d)
         {
             EXPECT_DOUBLE_EQ(2.5, d.m_parametriKote.m_dKoefVelKote);
             EXPECT_EQ(!sacuvani.m_bCrtajOkvir, d.m_parametriKote.m_bCrtajOkvir);
             // The one exception: the own-colour switch is expected off, since the edited mesh has
             // no colour of its own.
             EXPECT_EQ(0, d.m_parametriKote.m_bFarbajSopstvenomBojom);
             Klik(d, IDCANCEL);
         });
    g_parametriIzgledaMrezePopPresek = sacuvani;
}

// Two tiled meshes with overlaps 30 and 25 edited together: a typed overlap goes to both and the
// other one stays; a tolerance is taken once both overlaps are common.
TEST_F(DlgMrezaUPresekuTest, TypedOverlapsAndTheToleranceGoToEveryEditedMesh)
{
    struct Slucaj
    {
        const char* ime;
        // Control ids with the text typed into them, in drawing units: 40 has to arrive as 0.40 m.
        std::vector<std::pair<int, const wchar_t*>> unosi;
        double dB, dL;
        bool toler;
    };
    const Slucaj slucajevi[] = {
        {"dB", {{2073, L"40"}}, 0.4, 0.25, false},
        {"dL", {{2074, L"35"}}, 0.3, 0.35, false},
        {"both and the tolerance", {{2073, L"40"}, {2074, L"35"}, {2094, L"5"}}, 0.4, 0.35, true},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // A new pair for each case, so the overlaps start from 0.30 and 0.25 again.
        const CId a = Mreza(m_p1, Linija(), L"", -1, 600);
        const CId b = Mreza(m_p1, Linija(), L"", -1, 600);
        double toler = 0;
        Citaj(a, [&](const CMrezaUPreseku& m) { toler = m.GetPodatkePoplocavanja().GetToler(); });
        // The mesh's own tolerance must not be the 5 typed in the last case, or the check after OK
        // could not tell the two apart.
        ASSERT_NE(5, toler);
        // OK of the previous case has stored its parameters here, and they must not come into this
        // one.
        gZapamcenoPoplocavanjeUPreseku = CPodaciPoplocavanja();
        Edit({a, b},
             [&](Dlg& d)
             {
                 EXPECT_NEAR(30, d.m_edDB.GetValue(), 1e-9);
                 EXPECT_NEAR(25, d.m_edDL.GetValue(), 1e-9);
                 // The sheet of their position Q188.
                 EXPECT_NEAR(215, d.m_edB.GetValue(), 1e-9);
                 EXPECT_NEAR(600, d.m_edL.GetValue(), 1e-9);
                 for (const auto& [id, tekst] : s.unosi)
                     Kucaj(d, id, tekst);
                 // The preview's records take the values at once.
                 for (int i = 0; i < d.m_pregled.m_zapisi.GetSize(); ++i)
                 {
                     // The overlaps of the records are in metres. The one not typed must be there
                     // too, with its old value.
                     EXPECT_NEAR(s.dB, d.m_pregled.m_zapisi[i].m_poplocavanje.GetDB(), 1e-9) << i;
                     EXPECT_NEAR(s.dL, d.m_pregled.m_zapisi[i].m_poplocavanje.GetDL(), 1e-9) << i;
                 }
                 Klik(d, IDOK);
             });
        for (const CId& id : {a, b})
            Citaj(id,
                  [&](const CMrezaUPreseku& m)
                  {
                      EXPECT_NEAR(s.dB, m.GetPodatkePoplocavanja().GetDB(), 1e-9);
                      EXPECT_NEAR(s.dL, m.GetPodatkePoplocavanja().GetDL(), 1e-9);
                      // The tolerance is stored as typed, 5 and not 0.05. In the first two cases
                      // it was not typed, so each mesh keeps its own.
                      EXPECT_NEAR(s.toler ? 5 : toler, m.GetPodatkePoplocavanja().GetToler(), 1e-9);
                      EXPECT_GT(m.GetArrayTabli().GetSize(), 0);
                  });
    }
}

// Two edited meshes that differ in one tiling field: its control shows no common value (an empty
// edit, a third-state box, no fraction), and OK with it untouched leaves each mesh its own.
TEST_F(DlgMrezaUPresekuTest, AFieldTheEditedMeshesDoNotShareShowsNoValueAndEachKeepsItsOwn)
{
    typedef CPodaciPoplocavanja P;
    const struct
    {
        const char* ime;
        // promeni changes the field on one mesh, bezVrednosti tells whether the control shows no
        // common value, and vrednost reads the stored field back as a number, so that one loop can
        // serve all the fields.
        std::function<void(CMrezaUPreseku&)> promeni;
        std::function<bool(Dlg&)> bezVrednosti;
        std::function<double(const CMrezaUPreseku&)> vrednost;
    } slucajevi[] = {
        {"tolerance",
         [](CMrezaUPreseku& m)
         {
             // The parameters are changed in a copy and set back whole, so the mesh's other tiling
             // values stay as they are.
             P pp = m.GetPodatkePoplocavanja();
             pp.SetToler(2);
             m.SetPodatkePoplocavanja(pp);
         },
         [](Dlg& d) { return d.m_edToler.IsEmpty(); },
         [](const CMrezaUPreseku& m) { return m.GetPodatkePoplocavanja().GetToler(); }},
        {"zig-zag",
         [](CMrezaUPreseku& m)
         {
             P pp = m.GetPodatkePoplocavanja();
             pp.SetCikCakPop(1);
             m.SetPodatkePoplocavanja(pp);
         },
         [](Dlg& d) { return d.m_chkCikCak.GetCheck() == BST_INDETERMINATE; },
         [](const CMrezaUPreseku& m) { return (double)m.GetPodatkePoplocavanja().GetCikCakPop(); }},
        {"automatic tiling",
         [](CMrezaUPreseku& m)
         {
             P pp = m.GetPodatkePoplocavanja();
             pp.SetAutoPop(1);
             m.SetPodatkePoplocavanja(pp);
         },
         [](Dlg& d) { return d.m_chkAuto.GetCheck() == BST_INDETERMINATE; },
         [](const CMrezaUPreseku& m) { return (double)m.GetPodatkePoplocavanja().GetAutoPop(); }},
        {"fraction of B",
         [](CMrezaUPreseku& m)
         {
             P pp = m.GetPodatkePoplocavanja();
             pp.SetAutoB(2);
             m.SetPodatkePoplocavanja(pp);
         },
         [](Dlg& d) { return d.m_cbRazlomakB.GetCurSel() == -1; },
         [](const CMrezaUPreseku& m) { return (double)m.GetPodatkePoplocavanja().GetAutoB(); }},
        {"fraction of L",
         [](CMrezaUPreseku& m)
         {
             P pp = m.GetPodatkePoplocavanja();
             pp.SetAutoL(2);
             m.SetPodatkePoplocavanja(pp);
         },
         [](Dlg& d) { return d.m_cbRazlomakL.GetCurSel() == -1; },
         [](const CMrezaUPreseku& m) { return (double)m.GetPodatkePoplocavanja().GetAutoL(); }},
        {"reversed", [](CMrezaUPreseku& m) { m.SetObrnutiSmer(1); },
         [](Dlg& d) { return d.m_chkObrnuti.GetCheck() == BST_INDETERMINATE; },
         [](const CMrezaUPreseku& m) { return (double)m.GetObrnutiSmer(); }},
        {"perpendicular", [](CMrezaUPreseku& m) { m.SetUpravno(0); },
         [](Dlg& d) { return d.m_chkUpravno.GetCheck() == BST_INDETERMINATE; },
         [](const CMrezaUPreseku& m) { return (double)m.GetUpravno(); }},
    };
    for (const auto& s : slucajevi)
        for (const bool razlicite : {false, true})
        {
            // The pass with equal meshes is the counter-check: the control must then show a value,
            // so an empty or undecided control in the other pass is due to the difference.
            SCOPED_TRACE(std::string(s.ime) + (razlicite ? ", differing" : ", alike"));
            const CId a = Mreza(m_p1, Linija(), L"", -1, 600);
            const CId b = Mreza(m_p1, Linija(), L"", -1, 600);
            if (razlicite)
            {
                CBaseManager mgr;
                // Only the second mesh is changed; the first keeps the values it was created with.
                auto* m = dynamic_cast<CMrezaUPreseku*>(mgr.getentW(b));
                ASSERT_TRUE(m);
                s.promeni(*m);
                mgr.closeent(m);
            }
            double pre[2] = {0, 0};
            Citaj(a, [&](const CMrezaUPreseku& m) { pre[0] = s.vrednost(m); });
            Citaj(b, [&](const CMrezaUPreseku& m) { pre[1] = s.vrednost(m); });
            // Shows that the change really made the field differ. Were the new value the same as
            // the one at creation, the rest of the pass would check nothing.
            EXPECT_EQ(razlicite, pre[0] != pre[1]);
            Edit({a, b},
                 [&](Dlg& d)
                 {
                     EXPECT_EQ(razlicite, s.bezVrednosti(d));
                     Klik(d, IDOK);
                 });
            // Read after an OK with nothing typed: the mesh must have neither the other's value
            // nor one made up for the undecided control.
            Citaj(a, [&](const CMrezaUPreseku& m) { EXPECT_EQ(pre[0], s.vrednost(m)); });
            Citaj(b, [&](const CMrezaUPreseku& m) { EXPECT_EQ(pre[1], s.vrednost(m)); });
        }
}

// Every field set while editing two meshes shows in what OK leaves: the stored fields of both.
TEST_F(DlgMrezaUPresekuTest, EveryFieldSetWhileEditingTwoMeshesReachesBoth)
{
    Savijanje(1);
    const CId a = Mreza(m_p1, Linija(), L"", -1, 600);
    // The second mesh starts with another comment and a cutting index. The comment is replaced;
    // the index is not touched in the dialog.
    const CId b = Mreza(m_p1, Linija(), L"Stari", 4, 600);
    Edit({a, b},
         [&](Dlg& d)
         {
             // The comment starts without a common value, and the typed one has to replace both
             // the empty text and "Stari".
             d.m_cbKomentar.SetWindowText(L"Zid C");
             Kucaj(d, 2073, L"20");
             Kucaj(d, 2074, L"15");
             Kucaj(d, 2094, L"3");
             Klik(d, 2101);
             Klik(d, 2087);
             Klik(d, 1074);
             // Both meshes start unreversed, so one click gives a common "on".
             EXPECT_EQ(BST_CHECKED, d.m_chkObrnuti.GetCheck());
             Klik(d, 1073);
             Klik(d, IDOK);
         });
    std::string zapis;
    for (const CId& id : {a, b})
        Citaj(id, [&](const CMrezaUPreseku& m) { zapis += "mesh:\n" + poljaobjekta::Polja(&m); });
    uzorak::Proveri("cmdmeshes/tests/uzorci/DlgMrezaUPresekuIzmena_SvaPolja.txt", uzorak::BezSitnih(zapis));
}

TEST_F(DlgMrezaUPresekuTest, AChosenRowMovesEveryMeshKeepingItsId)
{
    const CId a = Mreza(m_p1, Linija(), L"", -1);
    const CId b = Mreza(m_p1, Linija(), L"", -1);
    Edit({a, b},
         [&](Dlg& d)
         {
             // The chosen row is a position here and not a filter: OK moves the edited meshes to
             // it.
             KlikNaRed(d, 2);
             Klik(d, IDOK);
         });
    EXPECT_TRUE(Mreze(m_p1).empty());
    // The meshes are moved and not made again: the same ids, in the same order, are on the new
    // position and none is left on the old one.
    EXPECT_EQ((std::vector<CId>{a, b}), Mreze(m_p2));
    EXPECT_EQ(m_p2, Tekuce().first);
}

// The region box left undecided keeps each mesh's length across and sheets: a tiled mesh
// edited together with an untiled one, only the comment changed.
TEST_F(DlgMrezaUPresekuTest, AnUndecidedRegionKeepsTheTilingOfEachMesh)
{
    const CId t = Mreza(m_p1, Linija(), L"", -1, 600);
    const CId n = Mreza(m_p1, Linija(), L"", -1);
    int tabli = 0;
    Citaj(t, [&](const CMrezaUPreseku& m) { tabli = (int)m.GetArrayTabli().GetSize(); });
    // There must be sheets to lose; with none, keeping the number would prove nothing.
    ASSERT_GT(tabli, 0);
    // Back to the defaults, so that what is found there after OK was put there by this edit.
    gZapamcenoPoplocavanjeUPreseku = CPodaciPoplocavanja();
    Edit({t, n},
         [&](Dlg& d)
         {
             // One mesh has a length across and the other has none, so the box cannot show either
             // state.
             EXPECT_EQ(BST_INDETERMINATE, d.m_chkOblast.GetCheck());
             d.m_cbKomentar.SetWindowText(L"Samo komentar");
             Klik(d, IDOK);
         });
    Citaj(t,
          [&](const CMrezaUPreseku& m)
          {
              // The length, the number of sheets and the tiled state must all stay, since a
              // changed comment gives no reason to drop the tiling.
              EXPECT_NEAR(600, m.GetUpravnuDuzinu(), 1e-9);
              EXPECT_EQ(tabli, m.GetArrayTabli().GetSize());
              EXPECT_NE(0, m.GetStanjePoplocanosti());
          });
    Citaj(n,
          [](const CMrezaUPreseku& m)
          {
              // The other direction: the untiled mesh must not take the 600 of its neighbour.
              EXPECT_EQ(0, m.GetUpravnuDuzinu());
              EXPECT_EQ(0, m.GetArrayTabli().GetSize());
          });
    // The last mesh's tiling parameters are remembered.
    EXPECT_NEAR(0.3, gZapamcenoPoplocavanjeUPreseku.GetDB(), 1e-12);
    // Unchecked, the region goes from every mesh.
    Edit({t},
         [&](Dlg& d)
         {
             EXPECT_EQ(BST_CHECKED, d.m_chkOblast.GetCheck());
             EXPECT_EQ(L"600.00", Tekst(d, 2015));
             // This click settles the box for the edited mesh as off, which, unlike the undecided
             // state, does remove the length across and the sheets.
             Klik(d, 1072);
             Klik(d, IDOK);
         });
    Citaj(t,
          [](const CMrezaUPreseku& m)
          {
              EXPECT_EQ(0, m.GetUpravnuDuzinu());
              EXPECT_EQ(0, m.GetArrayTabli().GetSize());
          });
}

// ---- Whole states: every control worked in turn, the grid's rows, the meshes after OK.

std::string Broj6(double x)
{
    // An empty edit's value.
    if (std::isnan(x)) return "empty";
    char b[40];
    // Six digits, and anything smaller than 1e-9 written as 0, so that rounding cannot change the
    // records: -1e-12 gives "0" and not "-1e-12".
    std::snprintf(b, sizeof b, "%.6g", std::fabs(x) < 1e-9 ? 0.0 : x);
    return b;
}

std::string U8(const CString& s)
{
    // The quotation marks make an empty text or a space at the end visible in the record.
    return "\"" + uzorak::Utf8(s.GetString()) + "\"";
}

// Each row of the grid, its cells separated by '|'.
std::string Celije(CGridCtrl& g)
{
    const CCellID f = g.GetFocusCell();
    // The focus cell and the enabled state are written too, because a click on a row changes more
    // than the cells.
    std::string r = "grid rows=" + std::to_string(g.GetRowCount()) +
                    " cols=" + std::to_string(g.GetColumnCount()) + " focus=" + std::to_string(f.row) + "," +
                    std::to_string(f.col) +
                    " enabled=" + std::to_string(::IsWindowEnabled(g.m_hWnd) ? 1 : 0) + "\n";
    // At most ten rows are written, but the full row count stands in the line above, so a longer
    // grid still shows.
    for (int red = 0; red < g.GetRowCount() && red < 10; ++red)
    {
        r += "grid " + std::to_string(red) + ":";
        for (int k = 0; k < g.GetColumnCount(); ++k)
            r += (k ? "|" : " ") + uzorak::Utf8(g.GetItemText(red, k).GetString());
        r += "\n";
    }
    return r;
}

std::string OpisMreze(const CMrezaUPreseku& m)
{
    const CGeometrijaSipke& g = m.GetGeometriju();
    const CPoliLinija3d& p = g.GetPoliLinija3d();
    // The style is written only as "set" or "none": its name depends on the drawing's styles and
    // is not what these records check.
    std::string r = "mesh comment=" + U8(m.GetKomentar()) + " index=" + std::to_string(m.GetIndeksSecenja()) +
                    " sides=" + std::to_string(m.DajBocneTacke()) + " across=" + Broj6(m.GetUpravnuDuzinu()) +
                    " upright=" + std::to_string(m.GetUpravno()) +
                    " reversed=" + std::to_string(m.GetObrnutiSmer()) +
                    " tiled=" + std::to_string(m.GetStanjePoplocanosti()) +
                    " sheets=" + std::to_string(m.GetArrayTabli().GetSize()) +
                    " style=" + std::string(m.GetStilKotiranja().IsEmpty() ? "none" : "set") + "\n";
    const CPodaciPoplocavanja& t = m.GetPodatkePoplocavanja();
    r += "  tiling dB=" + Broj6(t.GetDB()) + " dL=" + Broj6(t.GetDL()) + " tolerance=" + Broj6(t.GetToler()) +
         " auto=" + std::to_string(t.GetAutoPop()) + "," + std::to_string(t.GetAutoB()) + "," +
         std::to_string(t.GetAutoL()) + " zigzag=" + std::to_string(t.GetCikCakPop()) + "," +
         std::to_string(t.GetCikCakStrana()) + "\n";
    r += "  geometry kind=" + std::to_string((int)g.GetTip()) + " length=" + Broj6(g.Duzina()) +
         " lap=" + Broj6(g.GetDuzinaPreklopa()) + " points";
    // At most eight points, which keeps the line short.
    for (int i = 0; i < p.BrojCvorova() && i < 8; ++i)
        r += " " + Broj6(p.GetCvor(i).GetX()) + "," + Broj6(p.GetCvor(i).GetY());
    return r + "\n";
}

// The dialog's members no control shows and its grid.
std::string Clanovi(Dlg& d, const std::vector<CId>& oplate)
{
    // Turns a formwork's id into its place in the given list, so the record does not hold ids.
    // "none" is a null id and "?" one that is not in the list.
    const auto koja = [&](const CId& id)
    {
        for (size_t i = 0; i < oplate.size(); ++i)
            if (oplate[i] == id) return std::to_string(i);
        return std::string(id.IsNull() ? "none" : "?");
    };
    const auto& z = d.m_zajednicke;
    std::string r =
        "members editing=" + std::to_string(d.m_bRezimEditovanja) + " formwork=" + koja(d.m_idOplate) +
        " row=" + std::to_string(d.m_nIzabraniRed) + " positions=" + std::to_string(d.m_pozicije.GetSize()) +
        " differ=" + std::to_string(d.m_bRazlicitePozicije) + " sides=" + std::to_string(d.m_nBocneTacke) +
        " lastIndex=" + std::to_string(d.m_nZadnjiIndeksSecenja) +
        " sampleIndex=" + std::to_string(d.m_nIndeksSecenjaUzorka) +
        " across=" + Broj6(d.m_dZapamcenaUpravnaDuzina) + " circleMoved=" + std::to_string(d.m_bKrugPomeren) +
        " ownLook=" + std::to_string(d.m_bSopstveniParametriKote) + "\n";
    // The values common to the edited meshes are written as two parts: whether it is common, then
    // the value. The value is written even when the first part says it is not common.
    r += "common index=" + std::to_string(z.indeksSecenja.bIsta) + ":" + std::to_string(z.indeksSecenja.v) +
         " upright=" + std::to_string(z.upravno.bIsta) + ":" + std::to_string(z.upravno.v) +
         " reversed=" + std::to_string(z.obrnutiSmer.bIsta) + ":" + std::to_string(z.obrnutiSmer.v) +
         " hasAcross=" + std::to_string(z.imaUpravnuDuzinu.bIsta) + ":" +
         std::to_string(z.imaUpravnuDuzinu.v) + " zigzag=" + std::to_string(z.cikCak.bIsta) + ":" +
         std::to_string(z.cikCak.v) + " auto=" + std::to_string(z.autoPop.bIsta) + ":" +
         std::to_string(z.autoPop.v) + "," + std::to_string(z.autoB.v) + "," + std::to_string(z.autoL.v) +
         "\n";
    r += "common across=" + std::to_string(z.upravnaDuzina.bIsta) + ":" + Broj6(z.upravnaDuzina.v) +
         " dB=" + std::to_string(z.dB.bIsta) + ":" + Broj6(z.dB.v) + " dL=" + std::to_string(z.dL.bIsta) +
         ":" + Broj6(z.dL.v) + " B=" + std::to_string(z.B.bIsta) + ":" + Broj6(z.B.v) +
         " L=" + std::to_string(z.L.bIsta) + ":" + Broj6(z.L.v) +
         " tolerance=" + std::to_string(z.toler.bIsta) + ":" + Broj6(z.toler.v) +
         " style=" + std::to_string(z.bIstiStil) + " comment=" + std::to_string(z.bIstiKomentar) +
         U8(z.komentar) + " sides=" + std::to_string(z.bIsteBocneTacke) +
         " circles=" + std::to_string(z.bImaKrugova) + " lap=" + Broj6(z.dPreklop) + "\n";
    return r + Celije(d.m_grid);
}

stanje::SOpcije Opcije(Dlg& d, const std::vector<CId>& oplate)
{
    stanje::SOpcije o;
    o.dugmad = {22011, 22012, 2028, 2030};
    // The preview's content and the length across are worked last: another content (which a
    // length across chooses) disables the geometry panel.
    o.preskoci = {1106, 2015};
    // The function keeps a reference to the dialog and its own copy of the list, so these options
    // must not be used after the dialog is gone.
    o.dodatno = [&d, oplate] { return Clanovi(d, oplate); };
    return o;
}

// With the cutting index and the tiling area on (so that their edits are worked too), works the
// dialog's controls, then chooses each row of the grid, types lengths across and chooses each
// content of the preview in turn.
std::string ProbajSve(Dlg& d, const std::vector<CId>& oplate)
{
    // A preview marks what lies under the mouse: the mouse away.
    ::SetCursorPos(-500, -500);
    const stanje::SOpcije o = Opcije(d, oplate);
    // The whole state is written once at the start; after that each step writes only what it
    // changed.
    auto pre = stanje::Stanje(d.m_hWnd, o);
    std::string zapis;
    for (const auto& red : pre)
        zapis += red + "\n";
    const auto korak = [&](const std::string& opis)
    {
        uit::Pump();
        auto posle = stanje::Stanje(d.m_hWnd, o);
        // Compares with the state after the step before, which is then replaced. Each section of
        // the record therefore shows the effect of one action, and the order of the actions is
        // part of the result.
        zapis += "== " + opis + "\n" + stanje::Promene(pre, posle);
        pre = std::move(posle);
    };
    for (int id : {1071, 1072})
        if (Omogucen(d, id) && static_cast<CButton*>(d.GetDlgItem(id))->GetCheck() != BST_CHECKED)
        {
            Klik(d, id);
            korak("click " + std::to_string(id));
        }
    const std::string radjeno = stanje::Isprobaj(d.m_hWnd, o);
    // The text of the general round opens with the dialog's state, which the record already has.
    // It is kept from the first step on; the 1 skips the line break before "== ", and without any
    // step nothing is added.
    const size_t prvi = radjeno.find("\n== ");
    zapis += prvi == std::string::npos ? std::string() : radjeno.substr(prvi + 1);
    // The general round has changed the dialog, so its state has to be read again; otherwise the
    // first row chosen below would be charged with all those changes.
    pre = stanje::Stanje(d.m_hWnd, o);
    // Rows 1 to 3 at most; row 0 is the header and is not clicked.
    for (int red = 1; red < d.m_grid.GetRowCount() && red < 4; ++red)
    {
        KlikNaRed(d, red);
        korak("choose row " + std::to_string(red));
    }
    // A length that opens the tiling, one below the range, which is brought to 0, and 0 itself,
    // which tiles nothing.
    for (const wchar_t* t : {L"600", L"-3", L"0"})
    {
        Kucaj(d, 2015, t);
        korak("type 2015 \"" + uzorak::Utf8(t) + "\"");
    }
    // Ends on item 0, the geometry, so the tests press OK from the content the dialog opens with.
    for (int i : {1, 2, 0})
    {
        Izaberi(d, 1106, i);
        korak("pick 1106 item " + std::to_string(i));
    }
    return zapis;
}

TEST_F(DlgMrezaUPresekuTest, EveryControlWorkedInTurnOnANewLine)
{
    // Gives the list of comments an item to be chosen while the controls are worked.
    gBazaKomentara.Add(L"Zid A");
    std::string zapis;
    CId novi;
    const int r = Novi(
        [&](Dlg& d)
        {
            // The order of the formworks fixes the numbers in the record: 0 is the current one and
            // 1 the one with Q188 and R131.
            zapis = ProbajSve(d, {m_oplata0, m_oplata1});
            Klik(d, IDOK);
        },
        novi);
    zapis += "== OK: " + std::to_string(r) + "\n";
    // A mesh is described only if OK made one; without it the record ends with the dialog's
    // answer.
    if (!novi.IsNull()) Citaj(novi, [&](const CMrezaUPreseku& m) { zapis += OpisMreze(m); });
    uzorak::Proveri("cmdmeshes/tests/uzorci/DlgMrezaUPresekuNova.txt", zapis);
}

TEST_F(DlgMrezaUPresekuTest, EveryControlWorkedInTurnOnANewCircle)
{
    std::string zapis;
    CId novi;
    const int r = Novi(
        [&](Dlg& d)
        {
            zapis = ProbajSve(d, {m_oplata0, m_oplata1});
            Klik(d, IDOK);
        },
        novi, Krug(5));
    // The answer is part of the record, so a circle that OK refused would differ from the sample
    // even though no mesh is described.
    zapis += "== OK: " + std::to_string(r) + "\n";
    if (!novi.IsNull()) Citaj(novi, [&](const CMrezaUPreseku& m) { zapis += OpisMreze(m); });
    uzorak::Proveri("cmdmeshes/tests/uzorci/DlgMrezaUPresekuNoviKrug.txt", zapis);
}

TEST_F(DlgMrezaUPresekuTest, EveryControlWorkedInTurnEditingOneTiledMesh)
{
    gBazaKomentara.Add(L"A");
    // Created with a comment that is also in the list, a cutting index and a tiled area, so the
    // index and area boxes open checked and ProbajSve does not click them first.
    const CId a = Mreza(m_p1, Linija(), L"A", 3, 600);
    std::string zapis;
    Edit({a},
         [&](Dlg& d)
         {
             zapis = ProbajSve(d, {m_oplata0, m_oplata1});
             Klik(d, IDOK);
         });
    zapis += "== OK\n";
    Citaj(a, [&](const CMrezaUPreseku& m) { zapis += OpisMreze(m); });
    uzorak::Proveri("cmdmeshes/tests/uzorci/DlgMrezaUPresekuIzmenaJedne.txt", zapis);
}

// A line and a circle on positions of two formworks.
TEST_F(DlgMrezaUPresekuTest, EveryControlWorkedInTurnEditingMeshesOfTwoFormworks)
{
    const CId q = Pozicija(m_oplata0, 1, kQ188);
    // The two meshes differ in kind, position, formwork, comment, index and tiling, so nearly all
    // the fields open without a common value.
    const CId a = Mreza(m_p2, Linija(), L"A", 2, 400);
    const CId b = Mreza(q, Krug(5), L"B", -1);
    std::string zapis;
    Edit({a, b},
         [&](Dlg& d)
         {
             zapis = ProbajSve(d, {m_oplata0, m_oplata1});
             Klik(d, IDOK);
         });
    zapis += "== OK\n";
    for (const CId& id : {a, b})
        Citaj(id, [&](const CMrezaUPreseku& m) { zapis += OpisMreze(m); });
    uzorak::Proveri("cmdmeshes/tests/uzorci/DlgMrezaUPresekuIzmenaDve.txt", zapis);
}

// The whole dialog worked control by control for a new mesh and for editing a tiled one, then
// OK and what the drawing holds: the grid's rows, the chosen row and the preview's position and
// content as extra lines.
TEST_F(DlgMrezaUPresekuTest, EveryControlWorkedForANewMeshAndAnEditedOne)
{
    const auto rb = [](const CId& id)
    {
        // Names a position by its ordinal, so the records do not depend on ids; "none" is a null
        // id.
        if (id.IsNull()) return std::string("none");
        CBaseManager mgr;
        const auto* p = dynamic_cast<const CPozicijaMreze*>(mgr.getobjR(id));
        if (!p) return std::string("?");
        const std::string r = std::to_string(p->GetRedniBroj());
        mgr.closeobj(p);
        return r;
    };
    const auto dodatno = [&](Dlg& d)
    {
        std::string r;
        // All the rows are written with their picture and background colour, which shows the
        // chosen row as it is painted and not only as the member below says.
        for (int red = 0; red < d.m_grid.GetRowCount(); ++red)
        {
            char b[200];
            std::snprintf(b, sizeof b, "grid row %d: %s | %s image %d colour %06lx\n", red,
                          uzorak::Utf8(d.m_grid.GetItemText(red, 0).GetString()).c_str(),
                          uzorak::Utf8(d.m_grid.GetItemText(red, 1).GetString()).c_str(),
                          d.m_grid.GetItemImage(red, 0), (unsigned long)d.m_grid.GetItemBkColour(red, 1));
            r += b;
        }
        // The chosen row and the preview's position are written side by side, because choosing a
        // row has to change both.
        r += "chosen row " + std::to_string(d.m_nIzabraniRed) + " preview position " +
             rb(d.m_pregled.m_idPozicije) + " content " + std::to_string(d.m_pregled.m_nSadrzaj) +
             " same formwork " + std::to_string(d.m_pregled.m_idOplate == d.m_idOplate) + "\n";
        return r;
    };
    const auto mreza = [&](const CId& id)
    {
        std::string r;
        Citaj(id,
              [&](const CMrezaUPreseku& m)
              {
                  // The position is read from the mesh's parent, so the line also shows where the
                  // mesh ended after rows were chosen.
                  const CPodaciPoplocavanja& p = m.GetPodatkePoplocavanja();
                  char b[400];
                  std::snprintf(
                      b, sizeof b,
                      "mesh: position %s comment \"%s\" index %d across %g upright %d reversed %d state %d "
                      "laps %g,%g tolerance %g auto %d zigzag %d sheets %d\n",
                      rb(m.GetParent()).c_str(), uzorak::Utf8(m.GetKomentar().GetString()).c_str(),
                      m.GetIndeksSecenja(), m.GetUpravnuDuzinu(), m.GetUpravno(), m.GetObrnutiSmer(),
                      m.GetStanjePoplocanosti(), p.GetDB(), p.GetDL(), p.GetToler(), p.GetAutoPop(),
                      p.GetCikCakPop(), (int)m.GetArrayTabli().GetSize());
                  r = b;
              });
        return r;
    };
    // One set of options serves both runs below; each run sets the skipped controls and the extra
    // lines anew before it uses them.
    stanje::SOpcije o;
    // The styles', formworks' and appearance dialogs; not the side points' menu.
    o.dugmad = {22011, 22012, 2028};
    o.preskoci = {2030};
    o.stavki = 4;
    o.unosi = {L"0", L"600", L"-3"};
    {
        // The content list stays on the geometry, whose offsets are then typed; the edited mesh
        // below goes through the contents.
        o.preskoci = {2030, 1106};
        std::string zapis;
        CId novi;
        const int r = Novi(
            [&](Dlg& d)
            {
                // Can be set only inside the step, where the dialog exists. The function refers to
                // that dialog, so the next run has to replace it before working the controls.
                o.dodatno = [&] { return dodatno(d); };
                zapis = stanje::Isprobaj(d.m_hWnd, o);
                Klik(d, IDOK);
            },
            novi);
        // Written whether or not a mesh was made, so a refused OK is recorded as well.
        zapis += "== after OK: answer " + std::to_string(r == IDOK) + " new " +
                 std::to_string(!novi.IsNull()) + "\n";
        if (!novi.IsNull()) zapis += mreza(novi);
        uzorak::Proveri("cmdmeshes/tests/uzorci/DlgMrezaUPreseku_Nova.txt", uzorak::BezSitnih(zapis));
    }
    {
        // The content list is worked this time, so the tiling panel of the tiled mesh is reached
        // too.
        o.preskoci = {2030};
        const CId t = Mreza(m_p2, Linija(), L"Zid", 4, 600);
        std::string zapis;
        Edit({t},
             [&](Dlg& d)
             {
                 o.dodatno = [&] { return dodatno(d); };
                 zapis = stanje::Isprobaj(d.m_hWnd, o);
                 Klik(d, IDOK);
             });
        // Read from the drawing after the dialog closed, so the line shows what was stored and not
        // what the controls held.
        zapis += "== after OK\n" + mreza(t);
        uzorak::Proveri("cmdmeshes/tests/uzorci/DlgMrezaUPreseku_Izmena.txt", uzorak::BezSitnih(zapis));
    }
}
// A length typed into the geometry panel tiles the area again at once while the area is on; with
// the area off nothing is tiled.
TEST_F(DlgMrezaUPresekuTest, AGeometryTypedInThePanelTilesTheAreaAgainWhileTheAreaIsOn)
{
    // The number of sheets, a colon and the B of each, from the first record of the preview. No
    // sheets give "0:", which is the text expected while the area is off.
    const auto table = [](Dlg& d)
    {
        std::string r;
        const OCArray<CTabla>& t = d.m_pregled.m_zapisi[0].DajTable();
        for (int i = 0; i < t.GetSize(); ++i)
        {
            char b[80];
            std::snprintf(b, sizeof b, " %g", t[i].GetB());
            r += b;
        }
        return std::to_string(t.GetSize()) + ":" + r;
    };
    for (bool oblast : {true, false})
    {
        SCOPED_TRACE(oblast);
        CId novi;
        Novi(
            [&](Dlg& d)
            {
                if (oblast)
                {
                    Klik(d, 1072);
                    Kucaj(d, 2015, L"600");
                    // The length across switched the preview to the tiling; the geometry has to be
                    // chosen again, because the length edit 1059 belongs to that panel.
                    Izaberi(d, 1106, 0);
                }
                ASSERT_EQ(0, d.m_pregled.m_nSadrzaj);
                const std::string pre = table(d);
                // Three times the original 500, so the old sheets cannot cover the line and the
                // tiling must come out different.
                Kucaj(d, 1059, L"1500");
                EXPECT_EQ(L"1500.00", Tekst(d, 1059));
                const std::string posle = table(d);
                if (oblast)
                    EXPECT_NE(pre, posle);
                else
                    EXPECT_EQ("0:", posle);
                // Cancelled on purpose: the new tiling is looked for in the preview, before
                // anything is stored.
                Klik(d, IDCANCEL);
            },
            novi);
    }
}

// A start, end or segment offset typed in stays shown, as the preview takes it: the redrawn
// panel once brought back the common offset typed before.
TEST_F(DlgMrezaUPresekuTest, ATypedOffsetStaysShownAfterTheCommonOne)
{
    CId novi;
    Novi(
        [&](Dlg& d)
        {
            Kucaj(d, 2042, L"-3");
            // A negative offset lengthens the line: 500 + 3 + 3 = 506.
            EXPECT_EQ(L"506.00", Tekst(d, 1059));
            // Only one end goes from -3 to 0, so the length falls by 3 to 503 while the other end
            // still shows -3.
            Kucaj(d, 1051, L"0");
            EXPECT_EQ(L"0.00", Tekst(d, 1051));
            EXPECT_EQ(L"-3.00", Tekst(d, 1052));
            // The offsets are no longer all equal, so there is no common one to show. An edit that
            // kept -3 could put it over the offset just typed.
            EXPECT_EQ(L"", Tekst(d, 2042));
            EXPECT_EQ(L"503.00", Tekst(d, 1059));
            Kucaj(d, 1052, L"2");
            EXPECT_EQ(L"2.00", Tekst(d, 1052));
            // The other end goes from -3 to 2, so the line gets 5 shorter: 503 - 5 = 498.
            EXPECT_EQ(L"498.00", Tekst(d, 1059));
            Kucaj(d, 1053, L"5");
            EXPECT_EQ(L"5.00", Tekst(d, 1053));
            Klik(d, IDCANCEL);
        },
        novi);
}

// With the document's bending the direction box reverses the line the preview tiles along at
// once, and a second click gives the first tiling back.
TEST_F(DlgMrezaUPresekuTest, TheDirectionBoxTilesThePreviewFromTheOtherEnd)
{
    // Set before the dialog opens, since without bending the direction box is hidden and could not
    // be clicked.
    Savijanje(1);
    // The sheets of the preview, one a line.
    const auto table = [](Dlg& d)
    {
        // Writes the direction flag and, for each sheet, the reference point, the size and whether
        // it is whole, so two tilings with the same number of sheets but other places still
        // differ.
        std::string r;
        for (int i = 0; i < d.m_pregled.m_zapisi.GetSize(); ++i)
        {
            const CMrezaUPresekuEditData& z = d.m_pregled.m_zapisi[i];
            r += "record " + std::to_string(i) + " reversed=" + std::to_string(z.m_bObrnutiSmer) + "\n";
            for (int k = 0; k < z.DajTable().GetSize(); ++k)
            {
                const CTabla& t = z.DajTable()[k];
                r += uzorak::BezSitnih(std::to_string(t.GetRefTacka().GetX()) + "," +
                                       std::to_string(t.GetRefTacka().GetY()) +
                                       " B=" + std::to_string(t.GetB()) + " L=" + std::to_string(t.GetL()) +
                                       " whole=" + std::to_string(t.GetCela())) +
                     "\n";
            }
        }
        return r;
    };
    CId novi;
    std::string pre, obrnuto, ponovo;
    Novi(
        [&](Dlg& d)
        {
            // R131 is chosen before the area is turned on, so the three tilings compared are made
            // with the same sheet.
            KlikNaRed(d, 2);
            Klik(d, 1072);
            Kucaj(d, 2015, L"600");
            pre = table(d);
            Klik(d, 1074);
            obrnuto = table(d);
            // The second click has to tile from the original line again. Were the line reversed
            // once more from some changed state, the text would not match the first one to the
            // last digit kept.
            Klik(d, 1074);
            ponovo = table(d);
            Klik(d, IDCANCEL);
        },
        novi);
    EXPECT_NE(std::string::npos, pre.find("reversed=0"));
    EXPECT_NE(std::string::npos, obrnuto.find("reversed=1"));
    EXPECT_NE(pre, obrnuto);
    // The whole texts are compared, so the flag, the order of the sheets and their places must all
    // come back.
    EXPECT_EQ(pre, ponovo);
}
} // namespace
} // namespace DlgMrezaUPresekuTests
