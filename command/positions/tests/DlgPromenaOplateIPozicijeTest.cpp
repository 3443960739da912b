/*
 * Tests the dialog that moves selected bars, series and meshes to another position number and
 * formwork. Most tests open it modally on an in-memory drawing: a driver callback works the
 * controls or presses OK, and the checks then read the manager, the windows or the lists of the
 * drawing. A second fixture hooks the manager's static call tracer, to check which groups OK
 * passes on and in what order. The last fixture goes from outside: it saves a drawing, runs a
 * command script on it in the host program and inspects the drawing that comes back.
 */
#include "command/positions/DlgPromenaOplateIPozicije.h"
#include "testkit/MaliRecnik.h"
#include "testkit/PozicijeOplataFixture.h"
#include "testkit/ScratchFolder.h"
#include "entitystore/Mreza.h"
#include "entitystore/PozicijaMreze.h"
#include "testkit/RunProgram.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "settings/EntityDrawSettings.h"
#include "gfx/Gdi.h"
#include "ui/Paint.h"
#include "ui/TestDriver.h"
#include "uicontrols/StavrixMessageBox.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace DlgPromenaOplateIPozicijeTests
{
namespace uit = ui::test;
using Dlg = CDlgPromenaOplateIPozicije;

namespace
{
// IsWindowVisible also needs every parent to be visible, so the answer counts only while the
// dialog itself is shown. An id without a control gives a null handle and reads as hidden.
bool Vidljiv(CDialog& d, int id)
{
    return ::IsWindowVisible(::GetDlgItem(d.m_hWnd, id)) != 0;
}

bool Omogucen(CDialog& d, int id)
{
    return ::IsWindowEnabled(::GetDlgItem(d.m_hWnd, id)) != 0;
}

// Copies into a vector so that EXPECT_EQ compares both content and order and prints the
// difference. An empty array gives an empty vector.
std::vector<CId> Ids(const CArray<CId, CId>& a)
{
    return std::vector<CId>(a.GetData(), a.GetData() + a.GetSize());
}

// The line of number n in the positions combo, -1 when it is not listed.
int LinijaBroja(Dlg& d, int n)
{
    for (int i = 0; i < d.m_comboPozicije.GetCount(); ++i)
    {
        CString t;
        d.m_comboPozicije.GetLBText(i, t);
        // The whole text has to match, so looking for 1 does not stop at a line reading 10. The
        // result is a line index, not the number, since the list may leave numbers out.
        if (t == CString(std::to_wstring(n).c_str())) return i;
    }
    return -1;
}

// SetCurSel from code sends no CBN_SELCHANGE, so the handler is called by hand; without that the
// manager would keep the old number. A number that is not listed gives -1, which clears the
// selection, and the handler still runs.
void IzaberiBroj(Dlg& d, int n)
{
    d.m_comboPozicije.SetCurSel(LinijaBroja(d, n));
    d.OnSelchangePozicija();
}

// Takes the line in the formwork list, not an id: with both formworks listed, 0 is A and 1 is B.
// The handler is called by hand for the same reason as with the numbers.
void IzaberiOplatu(Dlg& d, int linija)
{
    d.m_comboOplate.SetCurSel(linija);
    d.OnSelchangeOplata();
}
} // namespace

// Names the two formworks and loads a small dictionary, so that the tests can tell translated
// texts from the source ones. The tests run the dialog through Pokreni and see its members
// directly.
class DlgPromenaOplateIPozicijeTest : public PozicijeOplataFixture
{
protected:
    void SetUp() override
    {
        PozicijeOplataFixture::SetUp();
        MenjajObjekat<COplata>(m_oplataA, [](COplata& o) { o.SetNaziv(L"A"); });
        MenjajObjekat<COplata>(m_oplataB, [](COplata& o) { o.SetNaziv(L"B"); });
        // The English values differ from a plain translation, so finding one of them in a window
        // proves that the text went through this dictionary. OK maps to itself, so the button text
        // stays the same.
        m_recnik = std::make_unique<CMaliRecnik>(std::vector<SUlnEntry>{
            {L"Greska", L"Error"},
            {L"OK", L"OK"},
            {L"U izabranoj oplati nema dovoljan broj slobodnih pozicija. Promena pozicija se nece izvrsiti.",
             L"Not enough free numbers."},
            {L"Upozorenje: Nad celom grupom selektovanih entiteta ne moze se izvesti jednoznacna promena "
             L"pozicije. Neki entiteti su izuzeti iz selekcije.",
             L"Warning: some entities set aside."}});
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against
        // untranslated texts.
        ASSERT_TRUE(m_recnik->Spreman());
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the dictionary goes first, while what the base
        // fixture set up still exists.
        m_recnik.reset();
        PozicijeOplataFixture::TearDown();
    }

    // Runs the dialog on the selection; steps see it open, then it is cancelled unless they
    // end it.
    int Pokreni(const std::vector<CId>& selekcija, const std::function<void(Dlg&)>& koraci)
    {
        CArray<CId> s;
        for (const CId& id : selekcija)
            s.Add(id);
        uit::Driver driver;
        // The expectation has to stand before DoModal, which does not return until the dialog has
        // ended. The cast holds because the callback is tied to the resource id of this very
        // dialog class.
        driver.ExpectDialog(Dlg::IDD, [&](CDialog& d) { koraci(static_cast<Dlg&>(d)); });
        Dlg dlg(s, nullptr);
        const int rezultat = (int)dlg.DoModal();
        // Nothing pending means that the dialog did open and the steps ran. Without this check a
        // dialog that never appeared would skip the checks inside the steps unnoticed.
        EXPECT_EQ(0u, driver.Pending());
        return rezultat;
    }

    // A series of the variable position, not the original one.
    CId ZavisnaSerija()
    {
        const CId id = U(m_prom, 1, new CPromSerijaUosnovi);
        // The flag is set through the id once the series is in the drawing. Zero makes it
        // dependent; the same kind of series with 1 counts as original and is classified
        // differently.
        MenjajEntitet<CPromSerijaUosnovi>(id, [](CPromSerijaUosnovi& s) { s.SetOriginalna(0); });
        return id;
    }

    std::unique_ptr<CMaliRecnik> m_recnik;
};

// The groups, the filter, the preselection and the description of each kind of selection.
TEST_F(DlgPromenaOplateIPozicijeTest, ClassificationOfTheSelection)
{
    // The entities are spread over several positions on purpose: the expected groups depend on the
    // kind of position, on its formwork and on whether a series is original.
    const CId sipka5 = U(m_prazna, 0, new CSipka);
    const CId sipkaB = U(m_pozicijaB, 0, new CSipka);
    const CId spirala = U(m_spirala, 0, new CSipka);
    const CId zavisna1 = ZavisnaSerija(), zavisna2 = ZavisnaSerija();
    const CId varSipka = U(m_prom, 0, new CSipka);
    const CId originalna = U(m_prom, 1, new CPromSerijaUosnovi);
    MenjajEntitet<CPromSerijaUosnovi>(originalna, [](CPromSerijaUosnovi& s) { s.SetOriginalna(1); });
    struct Slucaj
    {
        const char* ime;
        std::vector<CId> selekcija;
        // The whole value is compared, and its three lowest bits also decide the headings of the
        // description: 1 for free positions, 2 for constant, 4 for variable. So 0x63 and 0x383
        // both end in binary 011 and expect the first two headings without the third, while 4
        // expects the third alone.
        int filter;
        // Order matters in these lists. For the dependent series selected before its original, the
        // expected variable group starts with the original and the dependent one follows it.
        std::vector<CId> konstantni, promenljivi, zavisni, izuzeti;
        int oplata;   // the preselected formwork line, -1 none
        CId pozicija; // the initial position
    };
    // One position in the selection gives an initial position; bars of two constant positions give
    // a null id and leave only free numbers, filter 1. Dependent series form their own group when
    // alone, join the variable group when their original is selected too, and are set aside beside
    // a constant bar. Bars of two formworks preselect no formwork. Each run ends in a cancel, so
    // the rows do not affect one another.
    const std::vector<Slucaj> slucajevi = {
        {"plan series", {m_serije[0]}, 0x63, {m_serije[0]}, {}, {}, {}, 0, m_konst},
        {"cross-section series", {m_serije[2]}, 0x43, {m_serije[2]}, {}, {}, {}, 0, m_konst},
        {"two constant positions", {m_sipka, sipka5}, 1, {m_sipka, sipka5}, {}, {}, {}, 0, CId()},
        {"dependent only", {zavisna1, zavisna2}, 4, {}, {}, {zavisna1, zavisna2}, {}, 0, m_prom},
        {"dependent set aside", {m_sipka, zavisna1}, 3, {m_sipka}, {}, {}, {zavisna1}, 0, m_konst},
        {"dependent joins its original",
         {zavisna1, originalna, varSipka},
         1,
         {},
         {originalna, zavisna1, varSipka},
         {},
         {},
         0,
         m_prom},
        {"spiral", {spirala}, 0x383, {spirala}, {}, {}, {}, 0, m_spirala},
        {"two formworks", {m_sipka, sipkaB}, 1, {m_sipka, sipkaB}, {}, {}, {}, -1, CId()},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        Pokreni(c.selekcija,
                [&](Dlg& d)
                {
                    EXPECT_EQ(c.filter, d.m_manager.GetFilter());
                    EXPECT_EQ(c.konstantni, Ids(d.m_aKonstantni));
                    EXPECT_EQ(c.promenljivi, Ids(d.m_aPromenljivi));
                    EXPECT_EQ(c.zavisni, Ids(d.m_aPromenljiviZavisni));
                    std::vector<CId> izuzeti;
                    // A map has no useful order, so the ids set aside are gathered in the order of
                    // the selection, which makes them comparable with the expected list. Only the
                    // presence of the key counts; the value in x is ignored.
                    for (const CId& id : c.selekcija)
                    {
                        int x;
                        if (d.m_mapIzuzeti.Lookup(id.AsInt64(), x)) izuzeti.push_back(id);
                    }
                    EXPECT_EQ(c.izuzeti, izuzeti);
                    EXPECT_EQ(c.oplata, d.m_comboOplate.GetCurSel());
                    EXPECT_EQ(c.pozicija, d.m_manager.IdInicijalnePozicije());
                    // Without a chosen formwork there are no numbers to offer, so both the number
                    // list and OK have to be disabled. The row with two formworks is the one that
                    // expects this.
                    EXPECT_EQ(c.oplata >= 0, Omogucen(d, 1089));
                    EXPECT_EQ(c.oplata >= 0, Omogucen(d, IDOK));
                    // The three decision radios start hidden in every row, either because the
                    // initial position is chosen or because no taken number is.
                    for (int id : {1165, 1166, 1167})
                        EXPECT_FALSE(Vidljiv(d, id)) << id;
                    CString opis;
                    d.m_stOpis.GetWindowText(opis);
                    const std::wstring tekst = (const wchar_t*)opis;
                    // Both sides are booleans, so the heading must be present when its bit is set
                    // and absent when it is not.
                    EXPECT_EQ(tekst.find(L"SLOBODNE POZICIJE") != std::wstring::npos, (c.filter & 1) != 0);
                    EXPECT_EQ(tekst.find(L"(KONSTANTNE)") != std::wstring::npos, (c.filter & 2) != 0);
                    EXPECT_EQ(tekst.find(L"(PROMENLJIVE)") != std::wstring::npos, (c.filter & 4) != 0);
                    const std::wstring upozorenje = L"\r\n\r\nWarning: some entities set aside.";
                    // The warning has to be the last thing in the text, after an empty line, and
                    // must not end the text when nothing was set aside.
                    EXPECT_EQ(!c.izuzeti.empty(), tekst.ends_with(upozorenje)) << opis.GetString();
                });
    }
}

// The preview draws the selection in its own colours and the entities set aside in the
// dimmed colour.
TEST_F(DlgPromenaOplateIPozicijeTest, PreviewDimsWhatIsSetAside)
{
    // A second, variable position with a shape of its own, 100 long at y = 200. Its bar cannot go
    // along with the constant bar, so it is the one drawn dimmed.
    CGeometrijaSipke daleko;
    daleko.SetPoliLinija3d(Poli({CTacka(0, 200, 0), CTacka(100, 200, 0)}), CToler::gDefltTol);
    const CId var = Pozicija(m_oplataA, new CVarPozicijaSipke, 6, daleko);
    const CId zavisna = U(var, 0, new CSipka);
    const COLORREF prigusena = (COLORREF)gEntDrawSett.getR().m_Dijalog.m_SekundarnaLinija;
    const COLORREF sipke = AcedGetRGB(gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaSipke);
    // With equal colours the two pixel counts below would be the same and could prove nothing.
    ASSERT_NE(prigusena, sipke);
    CScratchFolder folder;
    int svoje = 0, prigusene = 0;
    Pokreni({m_sipka, zavisna},
            [&](Dlg& d)
            {
                int x;
                // A failed ASSERT leaves only this lambda. Both counters then stay 0, so the
                // checks after the run fail as well.
                ASSERT_TRUE(d.m_mapIzuzeti.Lookup(zavisna.AsInt64(), x));
                d.m_preview.RequestRedraw();
                ui::test::Paint(d.m_hWnd);
                ASSERT_TRUE(ui::test::SavePng(d.m_preview.m_hWnd, (folder.Path() / "pregled.png").string()));
                CRect r;
                d.m_preview.GetClientRect(&r);
                // Composed once: reading each pixel through the window composes it anew.
                HDC slika = ui::test::ComposeWindow(d.m_preview.m_hWnd);
                ASSERT_NE(slika, nullptr);
                for (int y = 0; y < r.Height(); ++y)
                    for (int x = 0; x < r.Width(); ++x)
                    {
                        const COLORREF c = ::GetPixel(slika, x, y);
                        // The comparison adds 0 or 1 and wants the exact colour, so pixels blended
                        // at the edge of a line are not counted.
                        svoje += c == sipke;
                        prigusene += c == prigusena;
                    }
                // The composed context belongs to the caller and is released here, once the last
                // pixel has been read.
                DeleteDC(slika);
            });
    // A lower bound instead of an exact count: some change in the size of the preview or the
    // thickness of a line does not break the test, while a missing entity does.
    EXPECT_GT(svoje, 50);
    EXPECT_GT(prigusene, 50);
}

// The radios show only for a taken number other than the initial one, with a constant group.
TEST_F(DlgPromenaOplateIPozicijeTest, RadiosForATakenNumberThatIsNotTheInitialOne)
{
    Pokreni({m_sipka},
            [&](Dlg& d)
            {
                EXPECT_EQ(1, d.m_manager.GetCurPozNo()) << "the initial position's line";
                // The first radio is checked while it is still hidden, so a decision already
                // exists when the radios appear.
                EXPECT_EQ(BST_CHECKED, d.IsDlgButtonChecked(1165));
                // In A, 1 is the initial number, 3 and 5 are taken and 6 is free. The order makes
                // the radios appear, disappear and appear again, so both directions of the change
                // are covered, not just the first showing.
                for (auto [n, vidljivi] : {std::pair{1, false}, {3, true}, {6, false}, {5, true}})
                {
                    IzaberiBroj(d, n);
                    EXPECT_EQ(n, d.m_manager.GetCurPozNo());
                    for (int id : {1165, 1166, 1167})
                        EXPECT_EQ(vidljivi, Vidljiv(d, id)) << n << " " << id;
                }
            });
}

// Another formwork shows the radios by its own positions: 3 is taken in A, free in B, and 1 of B
// is neither A's initial number nor free.
TEST_F(DlgPromenaOplateIPozicijeTest, TheRadiosFollowTheChosenFormwork)
{
    Pokreni({m_sipka},
            [&](Dlg& d)
            {
                IzaberiBroj(d, 3);
                ASSERT_TRUE(Vidljiv(d, 1165));
                // The number that is current after the switch is left to the dialog; it is read
                // only for the failure message. Whatever it is, the radios that were shown for 3
                // in A must be gone.
                IzaberiOplatu(d, 1);
                const int n = d.m_manager.GetCurPozNo();
                for (int id : {1165, 1166, 1167})
                    EXPECT_FALSE(Vidljiv(d, id)) << "B, number " << n << ", " << id;
                // Number 1 was initial in A, but in B it belongs to another position. The radios
                // must show, which proves that positions are compared and not bare numbers.
                IzaberiBroj(d, 1);
                for (int id : {1165, 1166, 1167})
                    EXPECT_TRUE(Vidljiv(d, id)) << "B, number 1, " << id;
                // Returning to the formwork of the selection picks its initial number again and
                // not the last number used there, which was 3.
                IzaberiOplatu(d, 0);
                EXPECT_EQ(1, d.m_manager.GetCurPozNo());
                for (int id : {1165, 1166, 1167})
                    EXPECT_FALSE(Vidljiv(d, id)) << "A, the initial number, " << id;
            });
}

// Only a choice in the formwork list changes the formwork: focusing it and opening and closing
// its list keep the number picked; picking another formwork in it shows that formwork's radios.
TEST_F(DlgPromenaOplateIPozicijeTest, OnlyAChoiceInTheFormworkListChangesTheFormwork)
{
    Pokreni({m_sipka},
            [&](Dlg& d)
            {
                // Here the list windows themselves are worked, in place of direct calls to the
                // handlers, so the test also covers which notifications the dialog reacts to.
                HWND oplate = d.GetDlgItem(1096)->m_hWnd, pozicije = d.GetDlgItem(1089)->m_hWnd;
                ui::test::SelectItem(pozicije, LinijaBroja(d, 3));
                ASSERT_EQ(3, d.m_manager.GetCurPozNo());
                ASSERT_TRUE(Vidljiv(d, 1165));
                // Focus, opening and closing send notifications of their own, without a new
                // choice. Handling one of them as a change of formwork would put the number back
                // to the initial 1, so finding 3 afterwards shows that it did not happen.
                ui::test::Focus(oplate);
                ui::test::DropDown(oplate, true);
                ui::test::DropDown(oplate, false);
                ui::test::Focus(pozicije);
                EXPECT_EQ(3, d.m_manager.GetCurPozNo());
                EXPECT_EQ(LinijaBroja(d, 3), d.m_comboPozicije.GetCurSel());
                for (int id : {1165, 1166, 1167})
                    EXPECT_TRUE(Vidljiv(d, id)) << id;
                ui::test::SelectItem(oplate, 1);
                for (int id : {1165, 1166, 1167})
                    EXPECT_FALSE(Vidljiv(d, id)) << "B, " << id;
            });
}

// OK moves each group with its decision; the change lands in the chosen formwork.
TEST_F(DlgPromenaOplateIPozicijeTest, OkMovesTheGroupsAndCancelChangesNothing)
{
    const CId sipka5 = U(m_prazna, 0, new CSipka);
    const std::vector<CId> preB = Pozicije(m_oplataB);
    // Formwork B is chosen but OK is not pressed, so the helper cancels. The ids of the positions
    // in B must be the same as before.
    EXPECT_EQ(IDCANCEL, Pokreni({m_sipka, sipka5}, [&](Dlg& d) { IzaberiOplatu(d, 1); }));
    EXPECT_EQ(preB, Pozicije(m_oplataB));

    EXPECT_EQ(IDOK, Pokreni({m_sipka, sipka5},
                            [&](Dlg& d)
                            {
                                IzaberiOplatu(d, 1);
                                // Bars of two positions need two numbers, and only the first is
                                // chosen. The second takes the next one, so 7 leads to 7 and 8
                                // beside the position B already had, three in all.
                                IzaberiBroj(d, 7);
                                ::SendMessageW(d.m_hWnd, WM_COMMAND, IDOK, 0);
                            }));
    const std::vector<CId> posle = Pozicije(m_oplataB);
    ASSERT_EQ(3u, posle.size());
    // Each object opened through the manager is closed again before the lambda returns, so the
    // number is copied out first.
    auto broj = [&](const CId& p)
    {
        CBaseManager mgr(&m_db);
        auto* poz = static_cast<APozicijaSipke*>(mgr.getobjR(p));
        const int n = poz->GetRedniBroj();
        mgr.closeobj(poz);
        return n;
    };
    EXPECT_EQ(7, broj(posle[1]));
    EXPECT_EQ(8, broj(posle[2]));
    EXPECT_EQ((std::vector<CId>{m_sipka}), Lista(posle[1], 0));
    EXPECT_EQ((std::vector<CId>{sipka5}), Lista(posle[2], 0));
    // The bar was moved and not copied, so its former position no longer lists it.
    EXPECT_TRUE(Lista(m_prazna, 0).empty());
}

// Too few free numbers: the message, untranslated by the caller, and the dialog stays open.
// A formwork with every number taken is offered only for existing positions.
TEST_F(DlgPromenaOplateIPozicijeTest, TooFewFreeNumbersKeepTheDialogOpen)
{
    {
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplataB));
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(0));
        // With the existing position 1, the numbers 2 to 9998 make 9998 taken ones and leave only
        // 9999 free. The selection below needs two.
        for (int n = 2; n <= 9998; ++n)
        {
            auto* p = new CPozicijaSipke;
            p->SetRedniBr(n);
            p->SetGeometrijuSipke(SavijenaSipka());
            lista->DodajNovi(p, mgr);
        }
        // The list wrapper works on the open formwork, so it is released before the formwork is
        // closed. The same order is kept wherever lists are filled in these tests.
        lista.reset();
        mgr.closeobj(o);
    }
    const CId sipka5 = U(m_prazna, 0, new CSipka);
    CString poruka, naslov, dugme;
    int ikona = -1, dugmad = -1, prikazano = 0;
    bool otvoren = false;
    Pokreni({m_sipka, sipka5},
            [&](Dlg& d)
            {
                ASSERT_EQ(2, d.m_comboOplate.GetCount()) << "9998 positions leave room";
                // The message box opens inside the OK handler, while the step of the outer driver
                // is still running. It therefore needs its own driver, set up before OK is sent,
                // or nothing would answer the box.
                uit::Driver unutra;
                unutra.ExpectDialog(CStavrixMessageBoxA::IDD,
                                    [&](CDialog& m)
                                    {
                                        auto& box = static_cast<CStavrixMessageBoxA&>(m);
                                        ++prikazano;
                                        // The texts and settings are copied to variables outside
                                        // the lambda, because the box and its controls are gone
                                        // when the checks run.
                                        m.GetDlgItem(15002)->GetWindowText(poruka);
                                        m.GetWindowText(naslov);
                                        ikona = box.m_nStilIkone;
                                        dugmad = box.m_nBrojDugmadi;
                                        dugme = box.m_strDugme[0];
                                    });
                IzaberiOplatu(d, 1);
                ::SendMessageW(d.m_hWnd, WM_COMMAND, IDOK, 0);
                // Read as soon as OK returns and before the helper cancels; later the dialog would
                // be closed in any case.
                otvoren = ::IsWindow(d.m_hWnd) && ::IsWindowVisible(d.m_hWnd);
            });
    EXPECT_EQ(1, prikazano);
    EXPECT_TRUE(otvoren);
    // Translated once, by the box.
    EXPECT_EQ(CString(L"Not enough free numbers."), poruka);
    EXPECT_EQ(CString(L"Error"), naslov);
    EXPECT_EQ(16, ikona);
    EXPECT_EQ(1, dugmad);
    EXPECT_EQ(CString(L"OK"), dugme);
    // The refused OK must not have moved anything: the second bar is still in its own position.
    EXPECT_EQ((std::vector<CId>{sipka5}), Lista(m_prazna, 0));

    // 9999 positions: listed for a constant target, not for free numbers.
    MenjajObjekat<COplata>(m_oplataB,
                           [&](COplata& o)
                           {
                               auto* p = new CPozicijaSipke;
                               p->SetRedniBr(9999);
                               CBaseManager mgr(&m_db);
                               std::unique_ptr<AObjectIdArray>(o.ObjectArrayW(0))->DodajNovi(p, mgr);
                           });
    // Now all 9999 numbers of B are taken. Two positions can only go to free numbers, so A alone
    // is offered; a single constant bar can also join an existing position, so B stays in the
    // list.
    Pokreni({m_sipka, sipka5}, [&](Dlg& d) { EXPECT_EQ(1, d.m_comboOplate.GetCount()); });
    Pokreni({m_sipka}, [&](Dlg& d) { EXPECT_EQ(2, d.m_comboOplate.GetCount()); });
}

// The manager's calls of one OK: each group with its decision, then the redraw (null group).
struct SPoziv
{
    std::vector<CId> grupa;
    // As the rows below use it: 0 joins the position that has the number, 1 changes that position,
    // 2 makes a new one, and -1 comes with the redraw.
    int odluka;
    bool operator==(const SPoziv&) const = default;
    // GoogleTest finds this by argument-dependent lookup and prints a short line in place of the
    // raw bytes of the record.
    friend void PrintTo(const SPoziv& p, std::ostream* os)
    {
        *os << p.odluka << " on " << p.grupa.size() << " entities";
    }
};
// At namespace scope, so that the tracer lambda can fill it without captures. It is shared by the
// tests, which is why it is emptied before each use.
std::vector<SPoziv> gPozivi;

// The tracer is a static member of the manager, so it sees the calls of whichever manager the
// dialog creates, without access to that object.
class DlgPromenaOplateIPozicijeOkTest : public DlgPromenaOplateIPozicijeTest
{
protected:
    void SetUp() override
    {
        DlgPromenaOplateIPozicijeTest::SetUp();
        gPozivi.clear();
        CManagerZaPromenuPozicija::s_pratiPoziv = [](const CArray<CId, CId>* grupa, int odluka) {
            // The ids are copied at the moment of the call, so the record does not depend on the
            // dialog's arrays afterwards. A null group becomes an empty one.
            gPozivi.push_back({grupa ? Ids(*grupa) : std::vector<CId>{}, odluka});
        };
    }
    void TearDown() override
    {
        // The tracer is static and would outlive the test; clearing it keeps later tests in the
        // same process from recording calls.
        CManagerZaPromenuPozicija::s_pratiPoziv = nullptr;
        DlgPromenaOplateIPozicijeTest::TearDown();
    }

    // An original series of the variable position.
    CId OriginalnaSerija(const CId& pozicija)
    {
        const CId id = U(pozicija, 1, new CPromSerijaUosnovi);
        MenjajEntitet<CPromSerijaUosnovi>(id, [](CPromSerijaUosnovi& s) { s.SetOriginalna(1); });
        return id;
    }
};

TEST_F(DlgPromenaOplateIPozicijeOkTest, EachGroupGoesWithItsDecisionThenTheRedraw)
{
    const CId originalna = OriginalnaSerija(m_prom);
    const CId zavisna1 = ZavisnaSerija(), zavisna2 = ZavisnaSerija();
    const SPoziv redraw{{}, -1};
    struct Slucaj
    {
        const char* ime;
        std::vector<CId> selekcija;
        // The formwork is a line of the list. A number of -1 leaves the number as the dialog set
        // it, and a radio of 0 leaves the radios alone.
        int oplata, broj, radio;
        std::vector<SPoziv> pozivi;
    };
    // A free number gives decision 2 to both groups, the constant one first. A taken number gives
    // 0 or 1 according to the radio, and a purely dependent selection joins with 0 without a
    // choice. The redraw comes once, at the end, and not after each group.
    const std::vector<Slucaj> slucajevi = {
        {"free number: both groups new",
         {m_sipka, originalna},
         1,
         7,
         0,
         {{{m_sipka}, 2}, {{originalna}, 2}, redraw}},
        // The rows run in order on one drawing: m_sipka now lies in B's 7, then in A's 5.
        {"taken number, join it", {m_sipka}, 0, 5, 1165, {{{m_sipka}, 0}, redraw}},
        {"taken number, change it", {m_sipka}, 0, 3, 1166, {{{m_sipka}, 1}, redraw}},
        {"dependent only: joins", {zavisna1, zavisna2}, 0, -1, 0, {{{zavisna1, zavisna2}, 0}, redraw}},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        gPozivi.clear();
        EXPECT_EQ(IDOK, Pokreni(c.selekcija,
                                [&](Dlg& d)
                                {
                                    IzaberiOplatu(d, c.oplata);
                                    if (c.broj > 0) IzaberiBroj(d, c.broj);
                                    if (c.radio)
                                    {
                                        // A hidden radio would be no valid choice for a user. If
                                        // this fails, the lambda ends before OK, the helper
                                        // cancels, and the IDOK check fails too.
                                        ASSERT_TRUE(Vidljiv(d, c.radio));
                                        // Checks one radio and clears the other two of the range
                                        // without sending a click, so the decision has to come
                                        // from the button state that OK finds.
                                        d.CheckRadioButton(1165, 1167, c.radio);
                                    }
                                    ::SendMessageW(d.m_hWnd, WM_COMMAND, IDOK, 0);
                                }));
        EXPECT_EQ(c.pozivi, gPozivi);
    }
}

// Fewer free numbers than the variable group needs, or than both groups need: the message,
// the dialog stays open and the manager is not called.
TEST_F(DlgPromenaOplateIPozicijeOkTest, TooFewFreeNumbersForTheGroupsCallNothing)
{
    const CId originalna = OriginalnaSerija(m_prom);
    CGeometrijaSipke daleko;
    daleko.SetPoliLinija3d(Poli({CTacka(0, 200, 0), CTacka(100, 200, 0)}), CToler::gDefltTol);
    // Number 6 gives the second original a position of its own. Two variable positions need two
    // numbers, which two series of the same position would not show.
    const CId originalna6 = OriginalnaSerija(Pozicija(m_oplataA, new CVarPozicijaSipke, 6, daleko));
    {
        // One free number left in B.
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplataB));
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(0));
        for (int n = 2; n <= 9998; ++n)
        {
            auto* p = new CPozicijaSipke;
            p->SetRedniBr(n);
            p->SetGeometrijuSipke(SavijenaSipka());
            lista->DodajNovi(p, mgr);
        }
        lista.reset();
        mgr.closeobj(o);
    }
    // Taken after B has been filled, so the comparison at the end covers the added positions too.
    const std::vector<CId> preB = Pozicije(m_oplataB);
    struct Slucaj
    {
        const char* ime;
        std::vector<CId> selekcija;
        size_t konstantnih, promenljivih;
    };
    // One number is free in both rows and two are needed. In the first row the variable group
    // alone is too big, 2 against 1. In the second each group would fit by itself and only the sum
    // 1 + 1 is too much, so the groups have to be counted together.
    for (const Slucaj& c :
         {Slucaj{"c < b", {originalna, originalna6}, 0, 2}, Slucaj{"c < a + b", {m_sipka, originalna}, 1, 1}})
    {
        SCOPED_TRACE(c.ime);
        gPozivi.clear();
        int prikazano = 0;
        bool otvoren = false;
        Pokreni(c.selekcija,
                [&](Dlg& d)
                {
                    // The sizes of the groups are checked first, so that a wrong classification is
                    // not mistaken for a wrong count of free numbers.
                    EXPECT_EQ(c.konstantnih, (size_t)d.m_aKonstantni.GetSize());
                    EXPECT_EQ(c.promenljivih, (size_t)d.m_aPromenljivi.GetSize());
                    uit::Driver unutra;
                    unutra.ExpectDialog(CStavrixMessageBoxA::IDD,
                                        [&](CDialog& m)
                                        {
                                            ++prikazano;
                                            CString poruka;
                                            m.GetDlgItem(15002)->GetWindowText(poruka);
                                            EXPECT_EQ(CString(L"Not enough free numbers."), poruka);
                                        });
                    IzaberiOplatu(d, 1);
                    // The count applies to the formwork chosen at the moment, so it is read after
                    // switching to B. Any value other than 1 would make the row test something
                    // else.
                    ASSERT_EQ(1, d.m_manager.BrojSlobodnihPozicija());
                    ::SendMessageW(d.m_hWnd, WM_COMMAND, IDOK, 0);
                    otvoren = ::IsWindow(d.m_hWnd) && ::IsWindowVisible(d.m_hWnd);
                });
        EXPECT_EQ(1, prikazano);
        EXPECT_TRUE(otvoren);
        // Not even the redraw is recorded, so the check for room has to come before the first call
        // to the manager.
        EXPECT_TRUE(gPozivi.empty());
        EXPECT_EQ(preB, Pozicije(m_oplataB));
    }
}
// The change dialog worked control by control over bars of two positions, the groups of its
// selection beside the controls, then OK and the positions of formwork B after it.
TEST_F(DlgPromenaOplateIPozicijeTest, EveryControlOverBarsOfTwoPositions)
{
    const CId sipka5 = U(m_prazna, 0, new CSipka);
    // Writes each position as its number with the count of its bars in brackets, so position 7
    // with one bar reads 7(1). The text follows the order of the positions in the formwork.
    const auto brojevi = [&](const CId& oplata)
    {
        std::string r;
        CBaseManager mgr(&m_db);
        for (const CId& p : Pozicije(oplata))
        {
            auto* poz = static_cast<APozicijaSipke*>(mgr.getobjR(p));
            r += " " + std::to_string(poz->GetRedniBroj()) + "(" + std::to_string(Lista(p, 0).size()) + ")";
            mgr.closeobj(poz);
        }
        return r;
    };
    std::string zapis;
    const int r = Pokreni({m_sipka, sipka5},
                          [&](Dlg& d)
                          {
                              stanje::SOpcije o;
                              // Reads the dialog's arrays at the time it is called, so the counts
                              // follow the state of the controls. It holds a reference to the
                              // dialog and is of use only while these steps run.
                              o.dodatno = [&]
                              {
                                  return "groups " + std::to_string(d.m_aKonstantni.GetSize()) + "/" +
                                         std::to_string(d.m_aPromenljivi.GetSize()) + "/" +
                                         std::to_string(d.m_aPromenljiviZavisni.GetSize()) + " set aside " +
                                         std::to_string(d.m_mapIzuzeti.GetCount()) + " selected " +
                                         std::to_string(d.m_aSelektovani.GetSize()) + " formworks " +
                                         std::to_string(d.m_aOplate.GetSize()) + "\n";
                              };
                              zapis = stanje::Isprobaj(d.m_hWnd, o);
                              // Trying out the controls may leave another formwork or number
                              // selected, so both are chosen again before OK. That makes the
                              // outcome independent of the state the trial ended in.
                              IzaberiOplatu(d, 1);
                              IzaberiBroj(d, 7);
                              zapis += "== ok over B, 7\n";
                              ::SendMessageW(d.m_hWnd, WM_COMMAND, IDOK, 0);
                          });
    zapis += "returned " + std::to_string(r == IDOK) + "\nA" + brojevi(m_oplataA) + "\nB" +
             brojevi(m_oplataB) + "\n";
    // The whole record is checked against one sample, so the wording and order of the lines built
    // above are part of the expected result.
    uzorak::Proveri("command/positions/tests/uzorci/PromenaOplateIPozicije.txt", zapis);
}
} // namespace DlgPromenaOplateIPozicijeTests

namespace DlgPromenaOplateIPozicijeTests
{
namespace fs = std::filesystem;

// "PPoz" in the host program on a saved drawing: formwork A with constant positions 1 and 2 of
// one bar each and a cross section of 1, an empty formwork B, and a mesh position with a mesh.
class PPozSkriptaTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns only from that function. The wrapper stops
        // this one too, before it uses a database that is not ready.
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        m_oplataA = d->GetTekucaOplata();
        m_oplataB = d->DodajOplatu(mgr, new COplata);
        mgr.closeobj(d);
        auto* a = static_cast<COplata*>(mgr.getobjW(m_oplataA));
        a->SetNaziv(L"A");
        std::unique_ptr<AObjectIdArray> pozicije(a->ObjectArrayW(0));
        // The two positions differ in grade, in bar shape and in height, y = 10 and y = 20, so
        // data that ends up under the wrong number shows at once.
        for (int n : {1, 2})
        {
            auto* p = new CPozicijaSipke;
            p->SetRedniBr(n);
            p->SetStrCelik(n == 1 ? L"B500B" : L"S240");
            p->SetStrOblArm(n == 1 ? L"R12" : L"R16");
            CGeometrijaSipke g;
            g.SetPoliLinija3d(Poli({CTacka(0, 10.0 * n, 0), CTacka(100, 10.0 * n, 0)}), CToler::gDefltTol);
            p->SetGeometrijuSipke(g);
            m_pozicije.push_back(pozicije->DodajNovi(p, mgr));
        }
        pozicije.reset();
        auto* q = new CPozicijaMreze;
        q->SetRedniBroj(1);
        // List 1 of a formwork holds its mesh positions, beside the bar positions in list 0. The
        // temporary wrapper is gone at the end of the statement, before the formwork is closed.
        m_pozicijaMreze = std::unique_ptr<AObjectIdArray>(a->ObjectArrayW(1))->DodajNovi(q, mgr);
        mgr.closeobj(a);
        auto* b = static_cast<COplata*>(mgr.getobjW(m_oplataB));
        b->SetNaziv(L"B");
        mgr.closeobj(b);
        m_sipke = {U(mgr, m_pozicije[0], 0, new CSipka), U(mgr, m_pozicije[1], 0, new CSipka)};
        // Cross sections lie in list 2 of a bar position and bars in list 0. This one shares its
        // position with the first bar, which lets the test see one move without the other.
        m_presek = U(mgr, m_pozicije[0], 2, new CPoprecniPresek);
        m_mreza = U(mgr, m_pozicijaMreze, 0, new CMreza);
    }

    // Opens the position as the common container type, so it serves both bar and mesh positions.
    // The id has to name such an object, since the result of the cast is used directly. The new
    // entity is handed to the list and is not deleted here.
    static CId U(CBaseManager& mgr, const CId& pozicija, int lista, S4Entity* e)
    {
        auto* s = dynamic_cast<CS4Sadrzalac*>(mgr.getobjW(pozicija));
        CId id = std::unique_ptr<AEntityIdArray>(s->EntityArrayW(lista))->DodajNovi(e, mgr);
        mgr.closeobj(s);
        return id;
    }
    static std::string Rucka(const CId& id)
    {
        char t[32];
        // Plain upper-case hexadecimal without a prefix, the form in which the script names
        // entities: 255 becomes FF. Sixteen digits at most, so the buffer is large enough.
        std::snprintf(t, sizeof t, "%llX", (unsigned long long)id.AsInt64());
        return t;
    }

    // Saves the drawing, runs the script on it in the host program and reads back what the
    // script saved as "out.dxf"; the host's output.
    std::string Pokreni(AcDbDatabase& posle, const std::string& skripta)
    {
        const fs::path folder = m_folder.Path();
        EXPECT_EQ(Acad::eOk, m_db.dxfOut((folder / "in.dxf").wstring().c_str()));
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the host program reads it.
        std::ofstream(folder / "ppoz.scr") << skripta << "SAVEAS out.dxf\n";
        int kod = -1;
        // The change of folder lets the script and the command use bare file names. Error output
        // is dropped, so the returned text is standard output alone.
        const std::string out = RunProgram("cd '" + folder.string() + "' && " + STV_BIN_DIR +
                                               "/cadhost --open in.dxf ppoz.scr 2>/dev/null",
                                           kod);
        EXPECT_EQ(0, kod) << out;
        // Loads into the database supplied by the caller, which has to outlive the checks made on
        // it. The program's output goes with a failure, as it tells why the file is missing.
        EXPECT_EQ(Acad::eOk, posle.dxfIn((folder / "out.dxf").wstring().c_str())) << out;
        return out;
    }

    // Number, grade, bar shape and entity lists 0 and 2 (as handles) of each bar position of
    // formwork k.
    struct SPozicija
    {
        int broj;
        std::wstring celik, oblik;
        // Kept as handles because these survive saving and loading, while object ids belong to one
        // database. That makes entities comparable between the drawing before and after the run.
        std::vector<long long> sipke, preseci;
        bool operator==(const SPozicija&) const = default;
        friend void PrintTo(const SPozicija& p, std::ostream* os)
        {
            *os << p.broj << " " << testing::PrintToString(p.celik) << " " << testing::PrintToString(p.oblik)
                << " " << testing::PrintToString(p.sipke) << " " << testing::PrintToString(p.preseci);
        }
    };
    // The formwork is given by its place in the document, from 0, so A is 0 and B is 1. Each list
    // wrapper is released before its owner is closed.
    static std::vector<SPozicija> Sadrzaj(AcDbDatabase& db, int k)
    {
        std::vector<SPozicija> rezultat;
        CBaseManager mgr(&db);
        CDokument* d = CDokument::getR(mgr);
        const CId oplata = std::unique_ptr<AObjectIdArray>(d->ObjectArrayR(0))->DajId(k);
        mgr.closeobj(d);
        auto* o = dynamic_cast<COplata*>(mgr.getobjR(oplata));
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(0));
        for (int i = 0; i < lista->BrojElemenata(); ++i)
        {
            auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(lista->DajId(i)));
            SPozicija s{
                p->GetRedniBroj(), p->GetStrCelik().GetString(), p->GetStrOblArm().GetString(), {}, {}};
            // Pairs the number of an entity list with the vector it fills. The pointers lead into
            // s, which stays in place until it is copied into the result after the loop.
            for (auto [k, ids] : {std::pair{0, &s.sipke}, {2, &s.preseci}})
            {
                std::unique_ptr<AEntityIdArray> e(p->EntityArrayR(k));
                for (int j = 0; j < e->BrojElemenata(); ++j)
                    ids->push_back(e->DajId(j).AsInt64());
            }
            rezultat.push_back(s);
            mgr.closeobj(p);
        }
        lista.reset();
        mgr.closeobj(o);
        return rezultat;
    }
    long long H(const CId& id) const { return id.AsInt64(); }

    CScratchFolder m_folder;
    CId m_oplataA, m_oplataB, m_pozicijaMreze, m_presek, m_mreza;
    std::vector<CId> m_pozicije, m_sipke;
};

TEST_F(PPozSkriptaTest, BarsMoveToNewNumbersOfTheChosenFormwork)
{
    AcDbDatabase posle;
    // The command is named once and takes two rounds, so after the first OK it must ask for
    // another selection; the closing enter ends it. The kind of the first entity selected decides
    // the dialog: bars open 10002, the mesh 10004.
    const std::string out = Pokreni(
        posle, "PPoz\nselect " + Rucka(m_sipke[0]) + " " + Rucka(m_sipke[1]) + " " + Rucka(m_presek) +
                   "\ndialog 10002\nitem 1096 \"2 - B\"\nitem 1089 \"7\"\nok\n"
                   // The mesh first: the mesh dialog, without the bar.
                   "select " +
                   Rucka(m_mreza) + " " + Rucka(m_sipke[0]) + "\ndialog 10004\nitem 1089 \"2\"\nok\nenter\n");
    EXPECT_NE(std::string::npos, out.find("Drawing saved: out.dxf")) << out;
    // The loaded drawing becomes the working database before its objects are read, in place of the
    // one the fixture built.
    acdbHostApplicationServices()->setWorkingDatabase(&posle);
    // B holds 7 with the data of 1 and 8 with that of 2; A keeps 1 and 2, emptied, and the
    // cross section stays with 1.
    EXPECT_EQ((std::vector<SPozicija>{{7, L"B500B", L"R12", {H(m_sipke[0])}, {}},
                                      {8, L"S240", L"R16", {H(m_sipke[1])}, {}}}),
              Sadrzaj(posle, 1));
    // Moving the bars leaves their old positions in A with their own data, and the cross section
    // stays behind although it was selected too.
    EXPECT_EQ(
        (std::vector<SPozicija>{{1, L"B500B", L"R12", {}, {H(m_presek)}}, {2, L"S240", L"R16", {}, {}}}),
        Sadrzaj(posle, 0));
    // The mesh went to the new mesh position 2 of A.
    CBaseManager mgr(&posle);
    AcDbObjectId mreza;
    // An object id from the fixture's database means nothing in the loaded one, so the mesh is
    // looked up again by its handle. The false argument keeps the call from creating an entry for
    // an unknown handle.
    ASSERT_EQ(Acad::eOk, posle.getAcDbObjectId(mreza, false, AcDbHandle((uint64_t)H(m_mreza))));
    S4Entity* e = mgr.getentR(mreza);
    ASSERT_TRUE(e);
    // The parent is read while the mesh is still open, hence the close after it. The cast gives
    // null if the parent is not a mesh position, which the next check catches.
    auto* q = dynamic_cast<CPozicijaMreze*>(mgr.getobjR(e->GetParent()));
    mgr.closeent(e);
    ASSERT_TRUE(q);
    EXPECT_EQ(2, q->GetRedniBroj());
    mgr.closeobj(q);
}
} // namespace DlgPromenaOplateIPozicijeTests
