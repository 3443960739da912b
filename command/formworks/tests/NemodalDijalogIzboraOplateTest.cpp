// The modeless formwork browser: opening and its position, the list and the current formwork,
// visibility, reports, the pick from the drawing, the window's keys and close box, the
// reactors that keep it in step with the drawing, and the document lock.
#include "command/formworks/DocReactor.h"
#include "command/formworks/SelectionConditionPomocneLinije.h"
#include "command/formworks/NemodalDijalogIzboraOplate.h"
#include "command/positions/tests/BazaPozicijaFixture.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/Mreza.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/Referenca.h"
#include "entitystore/Specifikator.h"
#include "host/AcEditor.h"
#include "host/DbObject.h"
#include "host/DocManager.h"
#include "ui/DialogTemplate.h"
#include "ui/System.h"
#include "ui/TestDriver.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace NemodalDijalogIzboraOplateTests
{
namespace
{
using Dlg = CIzborOplateNemodDlg;

// Filled by the hook below. It sits at namespace scope because the hook is a plain function
// pointer and can capture nothing; SetUp empties it, so a test sees its own calls alone.
std::vector<std::pair<CId, int>> gIzvestaji;
void Izvestaj(CId const& oplata, int jedanKomad)
{
    gIzvestaji.emplace_back(oplata, jedanKomad);
}

// Ukljucene reports the controls in this order, and the tests compare against vectors of seven
// flags, so a control added here changes those expected vectors too. The quantity label kKolicina
// is not in the list.
const int kKontrole[] = {Dlg::kLista,         Dlg::kVidljivost,     Dlg::kIzvestaj, Dlg::kSveVidljive,
                         Dlg::kSveNevidljive, Dlg::kIzvestajJednog, Dlg::kSaCrteza};

// Two formworks, A current with one piece and B with three, in a drawing whose browser is not yet
// open. The browser's window, position, active flag and report hook are reached through free
// functions and statics, so they outlive a test object and have to be set and put back here.
class NemodalDijalogIzboraOplateTest : public BazaPozicijaFixture
{
protected:
    void SetUp() override
    {
        BazaPozicijaFixture::SetUp();
        ui::System::Reset();
        // One monitor whose work area is 40 pixels shorter than its screen, 1040 against 1080, so
        // a position test can tell the two rectangles apart.
        ui::System::SetMonitors({ui::SMonitor{RECT{0, 0, 1920, 1080}, RECT{0, 0, 1920, 1040}}});
        CButtonST::LoadIcons();
        // The function returns a reference to the stored position, so assigning to it decides
        // where the next opened browser appears.
        PolozajPregledacaOplata() = CPoint(100, 100);
        gIzvestaji.clear();
        // The hook is a static shared by the whole test program; the old value is kept for
        // TearDown.
        m_stariIzvestaj = CSelectionConditionPomocneLinije::fnPokreniIzvestajOplate;
        CSelectionConditionPomocneLinije::fnPokreniIzvestajOplate = Izvestaj;
        // Drops command strings sent earlier, since the pick test compares the complete list of
        // sent strings.
        acDocManager->takeSentStrings();
        // Counted before any browser is open, so that an attached reactor shows as this number
        // plus one and a clean detach as the number itself.
        m_nReaktora = m_db->reactors().size();
        // A (0, current, one piece) and B (1, three pieces).
        m_a = m_oplata;
        Izmeni<COplata>(m_a,
                        [](COplata& o)
                        {
                            o.SetNaziv(L"A");
                            o.SetRedniBroj(0);
                            o.SetKolicina(1);
                        });
        // The ordinal of B is left as Oplata() gives it. The tests count on 1, which the list
        // shows as "2." because rows are numbered from one.
        m_b = Oplata();
        Izmeni<COplata>(m_b,
                        [](COplata& o)
                        {
                            o.SetNaziv(L"B");
                            o.SetKolicina(3);
                        });
    }
    void TearDown() override
    {
        // As the module's clean-up.
        RemoveEditorReactor();
        CloseFormworkBrowser();
        AktivanPregledacOplata() = false;
        CSelectionConditionPomocneLinije::fnPokreniIzvestajOplate = m_stariIzvestaj;
        // Both switches belong to the document manager and not to the fixture, so they are turned
        // back here even when a test ends before doing it itself.
        acDocManager->refuseLocks(false);
        acDocManager->setNoDocument(false);
        ui::System::Reset();
        BazaPozicijaFixture::TearDown();
    }

    // Opens through the command, as a user would, and hands back the global window. The reference
    // serves until the browser closes; a test that closes it calls this again.
    Dlg& Otvori()
    {
        KomandaPregledacOplata();
        EXPECT_TRUE(PregledacOplata());
        return *PregledacOplata();
    }
    // Reads the texts from the list control itself, so a check covers what is displayed and not
    // just the row data behind it.
    static std::vector<std::wstring> Stavke(Dlg& d)
    {
        std::vector<std::wstring> stavke;
        for (int i = 0; i < d.m_lista.GetCount(); ++i)
        {
            CString t;
            d.m_lista.GetLBText(i, t);
            stavke.push_back(t.GetString());
        }
        return stavke;
    }
    static std::wstring Kolicina(Dlg& d)
    {
        CString t;
        d.GetDlgItem(Dlg::kKolicina)->GetWindowText(t);
        return t.GetString();
    }
    static CPoint Polozaj(Dlg& d)
    {
        CRect r;
        d.GetWindowRect(&r);
        return r.TopLeft();
    }
    // One flag per entry of kKontrole, in its order, taken from the windows themselves.
    static std::vector<bool> Ukljucene(Dlg& d)
    {
        std::vector<bool> u;
        for (int id : kKontrole)
            u.push_back(::IsWindowEnabled(::GetDlgItem(d.m_hWnd, id)) != 0);
        return u;
    }
    static void Klik(Dlg& d, int id)
    {
        ui::test::Click(::GetDlgItem(d.m_hWnd, id));
        ui::test::Pump();
    }
    // Reads the current formwork from the document and not from the browser, which proves that a
    // choice in the list was written to the drawing. The document is closed again before
    // returning, since an object left open would block a later opening for writing.
    CId Tekuca()
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        CId id = d->GetTekucaOplata();
        mgr.closeobj(d);
        return id;
    }
    // Gives -1 when the object cannot be opened, which keeps that case apart from 0 for hidden and
    // 1 for visible.
    int Vidljiva(const CId& id)
    {
        CBaseManager mgr;
        S4Object* o = mgr.getobjR(id);
        int v = o ? o->GetVidljiv() : -1;
        mgr.closeobj(o);
        return v;
    }
    // Changes the drawing behind the browser's back. The reactor brings the list up to date once
    // the document is closed, so callers check the window straight afterwards without a refresh of
    // their own.
    void PostaviTekucu(const CId& id)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        d->SetTekucaOplata(id);
        mgr.closeobj(d);
    }

    CId m_a, m_b;
    // The drawing's reactors before the browser's.
    size_t m_nReaktora = 0;
    void (*m_stariIzvestaj)(CId const&, int) = nullptr;
};

TEST_F(NemodalDijalogIzboraOplateTest, OpensOwnedByTheFrameWhichKeepsTheFocus)
{
    Dlg& d = Otvori();
    CString naslov;
    d.GetWindowText(naslov);
    EXPECT_EQ(L"Pregledac oplata", std::wstring(naslov.GetString()));
    EXPECT_FALSE(d.IsModal());
    EXPECT_TRUE(::IsWindowVisible(d.m_hWnd));
    EXPECT_EQ(acedGetAcadFrame(), d.m_pParentWnd);
    EXPECT_EQ(adsw_acadMainWnd(), ::GetFocus());
    EXPECT_EQ(CPoint(100, 100), Polozaj(d));
    // AutoCAD sends this message to a modeless window to ask whether it wants to keep the focus; a
    // nonzero answer means yes. Opening still leaves the focus on the main window, as checked
    // above.
    EXPECT_EQ(1, d.SendMessage(WM_ACAD_KEEPFOCUS));
    // Back to zero: a switch of the resource module made while opening must not outlast the
    // command.
    EXPECT_EQ(0, ui::ResourceModuleDepth());
    // A second Preopl leaves the open window as it is.
    d.SetWindowPos(nullptr, 300, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    KomandaPregledacOplata();
    EXPECT_EQ(&d, PregledacOplata());
    EXPECT_EQ(CPoint(300, 400), Polozaj(d));
}

// The command has to correct a stored position that lies off the work area. Whichever edge was
// passed, the window lands on the same point: (-500, -500), (1920, 100) and (100, 1040) all open
// at (240, 208), while (1919, 1039) is the last corner still accepted.
TEST_F(NemodalDijalogIzboraOplateTest, StoredPositionOutsideTheWorkAreaMoves)
{
    // The work area is (0, 0)-(1920, 1040): its left and top edges belong to it, the right and
    // bottom ones do not.
    const struct
    {
        CPoint stored, opened;
    } slucajevi[] = {
        {{-500, -500}, {240, 208}}, {{0, 0}, {0, 0}},          {{1919, 1039}, {1919, 1039}},
        {{1920, 100}, {240, 208}},  {{100, 1040}, {240, 208}}, {{-1, 100}, {240, 208}},
        {{100, -1}, {240, 208}},
    };
    for (const auto& s : slucajevi)
    {
        PolozajPregledacaOplata() = s.stored;
        Dlg& d = Otvori();
        EXPECT_EQ(s.opened, Polozaj(d)) << s.stored.x << "," << s.stored.y;
        // The corrected point is written back to the store as well, not just applied to the
        // window.
        EXPECT_EQ(s.opened, PolozajPregledacaOplata());
        // A window that is already open ignores the command and keeps its place, so without
        // closing here the later cases would measure the first window.
        CloseFormworkBrowser();
        AktivanPregledacOplata() = false;
    }
}

TEST_F(NemodalDijalogIzboraOplateTest, ClosingStoresThePositionAndDetaches)
{
    Dlg& d = Otvori();
    EXPECT_EQ(m_db.get(), BazaReaktoraPregledaca());
    EXPECT_TRUE(PostojiReaktorEditoraPregledaca());
    // Moved away from where it opened, so that the position found on reopening can come only from
    // the close.
    d.SetWindowPos(nullptr, 300, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // The close box is ignored while a pick runs.
    d.PostaviIzborUToku(1);
    d.SendMessage(WM_CLOSE);
    // An assertion and not an expectation, because the lines below go on using the window.
    ASSERT_EQ(&d, PregledacOplata());
    d.PostaviIzborUToku(0);
    d.SendMessage(WM_CLOSE);
    EXPECT_EQ(nullptr, PregledacOplata());
    EXPECT_FALSE(AktivanPregledacOplata());
    EXPECT_EQ(nullptr, BazaReaktoraPregledaca());
    // The count is back at its value from before the browser, so the reactor has really left the
    // drawing and not merely been forgotten by the browser.
    EXPECT_EQ(m_nReaktora, m_db->reactors().size());
    Dlg& opet = Otvori();
    EXPECT_EQ(CPoint(300, 400), Polozaj(opet));
}

// The Windows dialog manager turns Escape into IDCANCEL and Enter into IDOK, whose default
// handlers in MFC end the dialog. Both keys are tried with the focus on the list and on the window
// itself.
TEST_F(NemodalDijalogIzboraOplateTest, EscapeAndEnterLeaveItOpen)
{
    Dlg& d = Otvori();
    for (HWND fokus : {::GetDlgItem(d.m_hWnd, Dlg::kLista), d.m_hWnd})
        for (int taster : {VK_ESCAPE, VK_RETURN})
        {
            ui::test::Focus(fokus);
            ui::test::Key(taster);
            ui::test::Pump();
            ASSERT_EQ(&d, PregledacOplata());
            // EndDialog hides a modeless dialog without destroying it, so an existing window
            // object is not proof enough; the window must also still be visible.
            EXPECT_TRUE(::IsWindowVisible(d.m_hWnd)) << taster;
        }
    EXPECT_EQ(m_a, Tekuca());
}

TEST_F(NemodalDijalogIzboraOplateTest, ListsFormworksWithTheCurrentSelected)
{
    Dlg& d = Otvori();
    EXPECT_EQ((std::vector<std::wstring>{L"1. A", L"2. B"}), Stavke(d));
    EXPECT_EQ(0, d.m_lista.GetCurSel());
    // A has one piece, and a quantity of one is left blank.
    EXPECT_EQ(L"", Kolicina(d));
    EXPECT_EQ((std::vector<bool>(7, true)), Ukljucene(d));

    ui::test::SelectItem(::GetDlgItem(d.m_hWnd, Dlg::kLista), 1);
    ui::test::Pump();
    EXPECT_EQ(m_b, Tekuca());
    EXPECT_EQ(L"x 3", Kolicina(d));
    // Choosing in the list hands the focus back to the main window, so that typing goes on to the
    // command line.
    EXPECT_EQ(adsw_acadMainWnd(), ::GetFocus());
    // Making B current changed the document, yet the list was not rebuilt in the middle.
    EXPECT_EQ(1, d.BrojPopuna());
}

// The whole browser: its controls where they lie, their icons, and each formwork picked in
// the list.
TEST_F(NemodalDijalogIzboraOplateTest, ZapisPregledaca)
{
    Dlg& d = Otvori();
    const std::string zapis = stanje::Isprobaj(d.m_hWnd);
    // The record is compared with a stored sample, so an intended change to the layout, icons or
    // texts needs the sample brought up to date too.
    uzorak::Proveri("command/formworks/tests/uzorci/PregledacOplata.txt", zapis);
}

// Just the quantity 1 is blank; 0 is shown as "x 0". Each value is set on the open drawing and
// reaches the label through the reactor, with no direct call to refresh.
TEST_F(NemodalDijalogIzboraOplateTest, QuantityShownUnlessOneOrNothingSelected)
{
    const struct
    {
        int kolicina;
        const wchar_t* tekst;
    } slucajevi[] = {{1, L""}, {0, L"x 0"}, {2, L"x 2"}, {3, L"x 3"}, {9999, L"x 9999"}};
    Dlg& d = Otvori();
    PostaviTekucu(m_b);
    for (const auto& s : slucajevi)
    {
        Izmeni<COplata>(m_b, [&](COplata& o) { o.SetKolicina(s.kolicina); });
        EXPECT_EQ(1, d.m_lista.GetCurSel());
        EXPECT_EQ(s.tekst, Kolicina(d)) << s.kolicina;
    }
    // No current formwork: nothing selected, nothing shown, no icon on 1277.
    PostaviTekucu(CId());
    EXPECT_EQ(-1, d.m_lista.GetCurSel());
    EXPECT_EQ(L"", Kolicina(d));
    EXPECT_EQ(nullptr, d.m_btnVidljivost.Ikona());
}

// The ordinals must run from 0 to one less than the count, each used once, because they place the
// rows. With two formworks, B at 0 collides with A, and B at 2 or -1 falls outside 0 to 1. In
// these cases the whole list empties and all seven controls go grey, with no partial list shown.
TEST_F(NemodalDijalogIzboraOplateTest, UnusableOrdinalsOrNoDocumentEmptyTheList)
{
    const struct
    {
        const char* opis;
        int redniB;
        bool bezDokumenta;
    } slucajevi[] = {
        {"two formworks with ordinal 0", 0, false},
        {"ordinal equal to the count", 2, false},
        {"negative ordinal", -1, false},
        {"no document", 1, true},
    };
    for (const auto& s : slucajevi)
    {
        Dlg& d = Otvori();
        ASSERT_EQ(2, d.m_lista.GetCount()) << s.opis;
        Izmeni<COplata>(m_b, [&](COplata& o) { o.SetRedniBroj(s.redniB); });
        // Here B keeps its valid ordinal 1, so the missing document alone is what empties the
        // list. Taking the document away changes no object, hence the direct call to refresh.
        if (s.bezDokumenta)
        {
            acDocManager->setNoDocument(true);
            RefreshFormworkList(nullptr);
        }
        EXPECT_EQ(0, d.m_lista.GetCount()) << s.opis;
        EXPECT_EQ(0, d.Redovi().GetSize()) << s.opis;
        EXPECT_EQ((std::vector<bool>(7, false)), Ukljucene(d)) << s.opis;
        // The document comes back before the ordinal is put right, because the refresh set off by
        // that change has to be able to read it.
        acDocManager->setNoDocument(false);
        Izmeni<COplata>(m_b, [&](COplata& o) { o.SetRedniBroj(1); });
        EXPECT_EQ(2, d.m_lista.GetCount()) << s.opis;
        EXPECT_EQ((std::vector<bool>(7, true)), Ukljucene(d)) << s.opis;
        CloseFormworkBrowser();
        AktivanPregledacOplata() = false;
    }
}

TEST_F(NemodalDijalogIzboraOplateTest, VisibilityOfOneAndOfAll)
{
    Dlg& d = Otvori();
    const HICON vidljiva = CButtonST::hIconPromenaVidljivostiOplate,
                skrivena = CButtonST::hIconPromenaVidljivostiOplate2;
    ASSERT_TRUE(vidljiva && skrivena && vidljiva != skrivena);
    EXPECT_EQ(vidljiva, d.m_btnVidljivost.Ikona());
    // Baselines for the two counters: refills of the list and regenerations of the drawing.
    const int popune = d.BrojPopuna(), regeneracije = BrojRegenerisanja();

    // Acts on the selected formwork alone: A turns hidden while B stays visible, and the second
    // click turns A back.
    Klik(d, Dlg::kVidljivost);
    EXPECT_EQ(0, Vidljiva(m_a));
    EXPECT_EQ(1, Vidljiva(m_b));
    EXPECT_EQ(0, d.Redovi()[0].m_bVidljiva);
    EXPECT_EQ(skrivena, d.m_btnVidljivost.Ikona());
    EXPECT_EQ(regeneracije + 1, BrojRegenerisanja());
    Klik(d, Dlg::kVidljivost);
    EXPECT_EQ(1, Vidljiva(m_a));
    EXPECT_EQ(vidljiva, d.m_btnVidljivost.Ikona());

    Klik(d, Dlg::kSveNevidljive);
    EXPECT_EQ(0, Vidljiva(m_a));
    EXPECT_EQ(0, Vidljiva(m_b));
    EXPECT_EQ(skrivena, d.m_btnVidljivost.Ikona());
    Klik(d, Dlg::kSveVidljive);
    EXPECT_EQ(1, Vidljiva(m_a));
    EXPECT_EQ(1, Vidljiva(m_b));
    EXPECT_EQ(vidljiva, d.m_btnVidljivost.Ikona());
    // Four clicks, four regenerations: two toggles of A, one hiding of all and one showing of all.
    // Changing both formworks at once therefore costs a single regeneration and not one for each.
    EXPECT_EQ(regeneracije + 4, BrojRegenerisanja());
    EXPECT_EQ(adsw_acadMainWnd(), ::GetFocus());
    // Every change was made under the suppress flag: no rebuild in the middle; the flag was
    // restored, so a later change is seen again.
    EXPECT_EQ(popune, d.BrojPopuna());
    Izmeni<COplata>(m_b, [](COplata& o) { o.SetNaziv(L"B2"); });
    EXPECT_EQ(popune + 1, d.BrojPopuna());
    EXPECT_EQ((std::vector<std::wstring>{L"1. A", L"2. B2"}), Stavke(d));
}

// Both buttons go through one hook and differ in the second argument, 0 for the first and 1 for
// the report of a single piece. The formwork passed is the selected one, B, and not the one that
// was current on opening.
TEST_F(NemodalDijalogIzboraOplateTest, ReportButtonsCallTheHookWithTheSelectedFormwork)
{
    Dlg& d = Otvori();
    PostaviTekucu(m_b);
    Klik(d, Dlg::kIzvestaj);
    Klik(d, Dlg::kIzvestajJednog);
    EXPECT_EQ((std::vector<std::pair<CId, int>>{{m_b, 0}, {m_b, 1}}), gIzvestaji);
    gIzvestaji.clear();
    // The hook is optional; with none set, the buttons must do nothing.
    CSelectionConditionPomocneLinije::fnPokreniIzvestajOplate = nullptr;
    Klik(d, Dlg::kIzvestaj);
    Klik(d, Dlg::kIzvestajJednog);
    EXPECT_TRUE(gIzvestaji.empty());
}

// Each button shows its own icon.
TEST_F(NemodalDijalogIzboraOplateTest, EachButtonShowsItsIcon)
{
    struct Ikona : CButtonST
    {
        // Reads a protected member of a button. Naming it through the derived struct satisfies the
        // access rule, while the resulting pointer has the type of a CButtonST member and so
        // applies to any CButtonST.
        static HICON Od(const CButtonST& b) { return b.*&Ikona::m_hIconIn; }
    };
    Dlg& d = Otvori();
    // The visibility button is missing here because its icon follows the state of the selected
    // formwork; the visibility test checks it.
    const std::pair<const CButtonST*, HICON> dugmad[] = {
        {&d.m_btnIzvestaj, CButtonST::hIconIzvestajOplate},
        {&d.m_btnIzvestajJednog, CButtonST::hIconIzvestajJedneOplate},
        {&d.m_btnSveVidljive, CButtonST::hIconVidljivoSve},
        {&d.m_btnSveNevidljive, CButtonST::hIconNevidljivoSve},
        {&d.m_btnSaCrteza, CButtonST::hIconPotraga},
    };
    for (size_t i = 0; i < std::size(dugmad); ++i)
    {
        // Checked first, since two icons that both failed to load would compare equal as null.
        EXPECT_TRUE(dugmad[i].second) << i;
        EXPECT_EQ(dugmad[i].second, Ikona::Od(*dugmad[i].first)) << i;
    }
}

TEST_F(NemodalDijalogIzboraOplateTest, RenameRefreshesThroughTheReactorUnchangedOnlyReselects)
{
    Dlg& d = Otvori();
    const int popune = d.BrojPopuna();
    Izmeni<COplata>(m_a, [](COplata& o) { o.SetNaziv(L"A2"); });
    EXPECT_EQ((std::vector<std::wstring>{L"1. A2", L"2. B"}), Stavke(d));
    EXPECT_EQ(popune + 1, d.BrojPopuna());
    // A change the rows do not show only reselects.
    Izmeni<COplata>(m_b, [](COplata& o) { o.SetImeGrupe(L"G"); });
    {
        // Opens the document for writing and closes it with nothing changed. The rows come out the
        // same, so the counter stays at the one refill caused by the rename.
        CBaseManager mgr;
        mgr.closeobj(CDokument::getW(mgr));
    }
    EXPECT_EQ(popune + 1, d.BrojPopuna());
    EXPECT_EQ(0, d.m_lista.GetCurSel());
}

TEST_F(NemodalDijalogIzboraOplateTest, ModificationSeenWhileTheObjectIsOpenForNotify)
{
    // The notified document is open for notify: the refresh reads it and the formworks.
    Dlg& d = Otvori();
    {
        CBaseManager mgr;
        CDokument* w = CDokument::getW(mgr);
        w->SetTekucaOplata(m_b);
        mgr.closeobj(w);
    }
    // The selection has moved from A to B through the reactor alone; nothing here asks for a
    // refresh.
    EXPECT_EQ(1, d.m_lista.GetCurSel());
    EXPECT_EQ(L"x 3", Kolicina(d));
}

TEST_F(NemodalDijalogIzboraOplateTest, DocumentHeldForWritingIsReadThroughTheChangedObject)
{
    // The document open for writing elsewhere cannot be opened: the changed object stands for
    // it when it is the document; otherwise the list empties.
    Dlg& d = Otvori();
    CId idDokumenta;
    {
        CBaseManager mgr;
        ASSERT_TRUE(CDokument::exists(mgr, idDokumenta));
    }
    AcDbObject* o = nullptr;
    // Opened directly and held across the checks below, so that the browser's own attempt to open
    // the document fails.
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, idDokumenta.GetObjectId(), AcDb::kForWrite));
    auto* dokument = dynamic_cast<CDokument*>(o);
    ASSERT_TRUE(dokument);
    dokument->SetTekucaOplata(m_b);
    // Given the open document, the refresh reads the new current formwork from that object,
    // although it has not been closed yet.
    RefreshFormworkList(dokument);
    EXPECT_EQ(1, d.m_lista.GetCurSel());
    EXPECT_EQ(L"x 3", Kolicina(d));
    // With null there is no object to fall back on, and the list is emptied instead of showing
    // rows that may be out of date.
    RefreshFormworkList(nullptr);
    EXPECT_EQ(0, d.m_lista.GetCount());
    EXPECT_EQ((std::vector<bool>(7, false)), Ukljucene(d));
    // Closing lets the reactor read the document again: the rows return without a direct refresh,
    // with B selected as set while it was held.
    o->close();
    EXPECT_EQ((std::vector<std::wstring>{L"1. A", L"2. B"}), Stavke(d));
    EXPECT_EQ(1, d.m_lista.GetCurSel());
}

TEST_F(NemodalDijalogIzboraOplateTest, UnopenableFormworkKeepsTheOldListAndAStaleRowChangesNothing)
{
    Dlg& d = Otvori();
    {
        // B held open for writing elsewhere: the refresh is abandoned.
        AcDbObject* b = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(b, m_b.GetObjectId(), AcDb::kForWrite));
        // The refresh needs all the formworks. As B cannot be opened, even the new name of A stays
        // out, and the list is left whole in its old state.
        Izmeni<COplata>(m_a, [](COplata& o) { o.SetNaziv(L"A2"); });
        EXPECT_EQ((std::vector<std::wstring>{L"1. A", L"2. B"}), Stavke(d));
        b->downgradeOpen();
        b->close();
    }
    // B erased while the document still lists it: every refresh is abandoned, the list keeps
    // B's row.
    {
        CBaseManager mgr;
        ASSERT_TRUE(mgr.removeobj(m_b));
    }
    RefreshFormworkList(nullptr);
    // The row still says A although the formwork is now called A2, which shows that no refresh has
    // got through since the rename.
    EXPECT_EQ((std::vector<std::wstring>{L"1. A", L"2. B"}), Stavke(d));
    // The row of the erased B can still be clicked, but it leads to nothing that can be made
    // current, so A remains.
    ui::test::SelectItem(::GetDlgItem(d.m_hWnd, Dlg::kLista), 1);
    ui::test::Pump();
    EXPECT_EQ(m_a, Tekuca());
}

// With the lock refused, the browser must leave the drawing alone: no new current formwork, no
// change of visibility and no regeneration. Reading for a direct refresh needs no lock and still
// works.
TEST_F(NemodalDijalogIzboraOplateTest, DocumentLockedElsewhereChangesNothingButStillReads)
{
    Dlg& d = Otvori();
    acDocManager->refuseLocks(true);
    const int regeneracije = BrojRegenerisanja();
    ui::test::SelectItem(::GetDlgItem(d.m_hWnd, Dlg::kLista), 1);
    ui::test::Pump();
    EXPECT_EQ(m_a, Tekuca());
    Klik(d, Dlg::kVidljivost);
    Klik(d, Dlg::kSveNevidljive);
    EXPECT_EQ(1, Vidljiva(m_a));
    EXPECT_EQ(1, Vidljiva(m_b));
    EXPECT_EQ(regeneracije, BrojRegenerisanja());
    // The reactor's own lock is refused too: a refresh called directly still reads.
    Izmeni<COplata>(m_a, [](COplata& o) { o.SetNaziv(L"A2"); });
    EXPECT_EQ((std::vector<std::wstring>{L"1. A", L"2. B"}), Stavke(d));
    RefreshFormworkList(nullptr);
    EXPECT_EQ((std::vector<std::wstring>{L"1. A2", L"2. B"}), Stavke(d));
    // A document locked by the running command may be changed.
    acDocManager->refuseLocks(false);
    ASSERT_TRUE(acDocManager->lockForCommand(L"X"));
    d.m_lista.SetCurSel(1);
    // SetCurSel does not notify the parent, so the message that a user's choice would cause is
    // sent by hand.
    d.SendMessage(WM_COMMAND, MAKEWPARAM(Dlg::kLista, CBN_SELCHANGE), (LPARAM)d.m_lista.m_hWnd);
    // The command's write lock must still be in force after the browser's change; the browser may
    // use that lock but not release it.
    EXPECT_EQ(AcAp::kWrite, acDocManager->curDocument()->myLockMode());
    acDocManager->unlockAfterCommand();
    EXPECT_EQ(m_b, Tekuca());
}

// Follows the order of a switch between drawings: the reactor leaves the old drawing before
// deactivation, the working database changes, and activation attaches it to the new one.
TEST_F(NemodalDijalogIzboraOplateTest, ActivationMovesTheReactorToTheOtherDrawing)
{
    Dlg& d = Otvori();
    AcDbDatabase druga;
    ASSERT_TRUE(CDokument::InitDocument(&druga));
    {
        CBaseManager mgr(&druga);
        CDokument* dok = CDokument::getR(mgr);
        const CId o = dok->GetTekucaOplata();
        mgr.closeobj(dok);
        auto* w = static_cast<COplata*>(mgr.getobjW(o));
        w->SetNaziv(L"C");
        mgr.closeobj(w);
    }
    CDocReactor reaktor;
    AcApDocument* dokument = acDocManager->curDocument();
    reaktor.documentToBeDeactivated(dokument);
    EXPECT_EQ(nullptr, BazaReaktoraPregledaca());
    // The same document object is passed throughout, so the change of working database is what
    // sends the reactor to the second drawing.
    acdbHostApplicationServices()->setWorkingDatabase(&druga);
    reaktor.documentActivated(dokument);
    EXPECT_EQ(&druga, BazaReaktoraPregledaca());
    EXPECT_EQ(m_nReaktora, m_db->reactors().size());
    EXPECT_EQ((std::vector<std::wstring>{L"1. C"}), Stavke(d));
    // Without a document the list empties.
    reaktor.documentActivated(nullptr);
    EXPECT_EQ(0, d.m_lista.GetCount());
    const size_t naDrugoj = druga.reactors().size();
    reaktor.documentToBeDestroyed(dokument);
    // One fewer than before shows that activation without a document had emptied the list but left
    // the reactor attached; it is the destruction notice that takes it off.
    EXPECT_EQ(naDrugoj - 1, druga.reactors().size());
    EXPECT_EQ(nullptr, BazaReaktoraPregledaca());
    // The second drawing is a local that ends with this test, so the working database is set back
    // before it goes.
    acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
    // An activation while the browser is not active closes it.
    AktivanPregledacOplata() = false;
    reaktor.documentActivated(dokument);
    EXPECT_EQ(nullptr, PregledacOplata());
}

TEST_F(NemodalDijalogIzboraOplateTest, ADrawingThatGoesTakesTheReactorAlong)
{
    Otvori();
    auto druga = std::make_unique<AcDbDatabase>();
    ASSERT_TRUE(CDokument::InitDocument(druga.get()));
    AttachDatabaseReactor(druga.get());
    EXPECT_EQ(druga.get(), BazaReaktoraPregledaca());
    // Destroying the database must also clear the browser's pointer to it; otherwise the close
    // below would try to detach from a drawing that no longer exists.
    druga.reset();
    EXPECT_EQ(nullptr, BazaReaktoraPregledaca());
    EXPECT_EQ(1, CloseFormworkBrowser());
}

// Detaching takes the reactor only from its own drawing; either way the prompt is posted again.
TEST_F(NemodalDijalogIzboraOplateTest, DetachingTakesTheReactorOnlyFromItsDrawing)
{
    Otvori();
    auto druga = std::make_unique<AcDbDatabase>();
    ASSERT_TRUE(CDokument::InitDocument(druga.get()));
    const size_t naDrugoj = druga->reactors().size();
    AttachDatabaseReactor(druga.get());
    ASSERT_EQ(naDrugoj + 1, druga->reactors().size());
    const int prompts = host::PostedCommandPrompts();
    // The reactor is on the second drawing by now, so a request for the first leaves it there;
    // just the prompt is posted.
    DetachDatabaseReactor(m_db.get());
    EXPECT_EQ(druga.get(), BazaReaktoraPregledaca());
    EXPECT_EQ(naDrugoj + 1, druga->reactors().size());
    EXPECT_EQ(prompts + 1, host::PostedCommandPrompts());
    DetachDatabaseReactor(druga.get());
    EXPECT_EQ(nullptr, BazaReaktoraPregledaca());
    EXPECT_EQ(naDrugoj, druga->reactors().size());
    EXPECT_EQ(prompts + 2, host::PostedCommandPrompts());
    EXPECT_EQ(1, CloseFormworkBrowser());
}

TEST_F(NemodalDijalogIzboraOplateTest, ModuleCleanupLeavesNoReactorAndNoWindow)
{
    const int prompts = host::PostedCommandPrompts();
    Dlg& d = Otvori();
    // The handle is copied while the window exists, because the dialog object must not be used
    // after the close.
    const HWND prozor = d.m_hWnd;
    EXPECT_EQ(1u, acedEditor->reactors().size());
    EXPECT_EQ(m_nReaktora + 1, m_db->reactors().size());
    EXPECT_LT(prompts, host::PostedCommandPrompts());
    RemoveEditorReactor();
    EXPECT_EQ(1, CloseFormworkBrowser());
    EXPECT_TRUE(acedEditor->reactors().empty());
    EXPECT_EQ(m_nReaktora, m_db->reactors().size());
    EXPECT_EQ(nullptr, PregledacOplata());
    EXPECT_FALSE(::IsWindow(prozor));
    // Closing with no browser open is allowed and returns 1 as well, so clean-up need not check
    // first.
    EXPECT_EQ(1, CloseFormworkBrowser());
}

// The pick: a bar's position, a mesh's position, a specifier's entity and assembly
// reinforcement lead to a formwork; a bar whose position is under no formwork does not.
class IzborSaCrtezaTest : public NemodalDijalogIzboraOplateTest
{
protected:
    CId U(const CId& sadrzalac, int lista, S4Entity* e)
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CS4Sadrzalac*>(mgr.getobjW(sadrzalac));
        EXPECT_TRUE(s);
        // The array returned for a list is owned by the caller. The temporary unique_ptr frees it
        // at the end of this statement, before the container itself is closed.
        CId id = std::unique_ptr<AEntityIdArray>(s->EntityArrayW(lista))->DodajNovi(e, mgr);
        mgr.closeobj(s);
        return id;
    }
    // A null id is accepted and makes a specifier that points at nothing, one of the cases below.
    CId Specifikator(const CId& entitet)
    {
        auto* s = new CSpecifikator;
        s->SetEntity(entitet);
        CBaseManager mgr;
        CId id;
        EXPECT_TRUE(mgr.addent(id, s));
        return id;
    }
    CId PozicijaMreze(const CId& oplata)
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(new CPozicijaMreze, mgr);
        mgr.closeobj(o);
        return id;
    }
    // Returned by value: callers keep the string in a variable, because Answer is given a pointer
    // into it.
    static std::wstring Pick(const CId& id) { return L"pick " + id.GetObjectId().handle().text(); }
};

TEST_F(IzborSaCrtezaTest, ResolvesTheFormworkOfEachKind)
{
    const CId pozicija = Pozicija(1, 100, L"", nullptr, false, m_b);
    const CId sipka = Sipka(pozicija, 2);
    const CId mreze = PozicijaMreze(m_b);
    const CId mreza = U(mreze, 0, new CMreza);
    const CId montazna = U(m_b, 0, new CMontaznaArmatura);
    const CId specifikator = Specifikator(sipka);
    const CId pozicijaBezOplate = Pozicija(2, 100, L"", nullptr, false, m_a);
    // The position is first created under A and then loses its parent, which leaves a bar with a
    // position but no formwork.
    Izmeni<APozicijaSipke>(pozicijaBezOplate, [](APozicijaSipke& p) { p.SetParent(CId()); });
    const CId sipkaBezOplate = Sipka(pozicijaBezOplate, 1);
    const CId prazanSpecifikator = Specifikator(CId());
    const struct
    {
        const char* opis;
        CId entitet, pozicija, oplata;
        int rezultat;
    } slucajevi[] = {
        {"bar", sipka, pozicija, m_b, 1},
        {"mesh", mreza, mreze, m_b, 1},
        {"specifier of a bar", specifikator, pozicija, m_b, 1},
        {"assembly reinforcement", montazna, CId(), m_b, 1},
        {"bar of a position under no formwork", sipkaBezOplate, pozicijaBezOplate, CId(), 0},
        {"specifier of nothing", prazanSpecifikator, CId(), CId(), 0},
        {"null id", CId(), CId(), CId(), 0},
    };
    for (const auto& s : slucajevi)
    {
        // Both outputs start as a valid id, A, so a null expected in the table proves that the
        // function clears them and does not leave the caller's values behind.
        CId p = m_a, o = m_a;
        EXPECT_EQ(s.rezultat, ResolveFormworkOfEntity(s.entitet, p, o)) << s.opis;
        EXPECT_EQ(s.pozicija, p) << s.opis;
        EXPECT_EQ(s.oplata, o) << s.opis;
    }
}

TEST_F(IzborSaCrtezaTest, PickButtonPostsTheTransparentCommandWhichSelectsTheFormwork)
{
    Dlg& d = Otvori();
    Klik(d, Dlg::kSaCrteza);
    // The button just sends the command; the test runs the pick itself further down. In AutoCAD
    // the leading apostrophe lets a command run inside another one, and the trailing space acts as
    // Enter.
    EXPECT_EQ((std::vector<std::wstring>{L"'ZVXPKOPL "}), acDocManager->takeSentStrings());
    EXPECT_EQ(adsw_acadMainWnd(), ::GetFocus());

    const CId sipka = Sipka(Pozicija(1, 100, L"", nullptr, false, m_b), 2);
    const CId spec = Specifikator(sipka);
    const std::wstring pick = Pick(spec);
    Answer({pick.c_str()});
    Output();
    KomandaIzborOplateSaCrteza();
    EXPECT_EQ(L"\nSelektovanje sipke ili mreze:", Output());
    // The specifier leads to its bar, the bar to its position and the position to B, which is row
    // 1.
    EXPECT_EQ(1, d.m_lista.GetCurSel());
    EXPECT_EQ(m_b, Tekuca());
    // The mark of a running pick must be cleared at the end, or the controls would stay grey and
    // the close box would be ignored.
    EXPECT_EQ(0, d.IzborUToku());
    EXPECT_EQ((std::vector<bool>(7, true)), Ukljucene(d));

    // A bar of a position under no formwork, and a cancelled pick: nothing changes.
    const CId pozicija = Pozicija(2, 100, L"", nullptr, false, m_a);
    Izmeni<APozicijaSipke>(pozicija, [](APozicijaSipke& p) { p.SetParent(CId()); });
    const std::wstring bez = Pick(Sipka(pozicija, 1));
    // Two answers for the two runs below: the bar without a formwork goes to the first and the
    // cancel to the second.
    Answer({bez.c_str(), L"cancel"});
    KomandaIzborOplateSaCrteza();
    KomandaIzborOplateSaCrteza();
    EXPECT_EQ(m_b, Tekuca());
    EXPECT_EQ(1, d.m_lista.GetCurSel());
}

TEST_F(IzborSaCrtezaTest, PickDisablesEverythingAndRunsOnlyOnce)
{
    Dlg& d = Otvori();
    // Sets the mark directly, which puts the browser in the middle of a pick without a command
    // waiting for input.
    d.PostaviIzborUToku(1);
    EXPECT_EQ((std::vector<bool>(7, false)), Ukljucene(d));
    // A pick while one runs, and one without a browser, ask nothing.
    Output();
    KomandaIzborOplateSaCrteza();
    EXPECT_EQ(L"", Output());
    d.PostaviIzborUToku(0);
    EXPECT_EQ((std::vector<bool>(7, true)), Ukljucene(d));
    CloseFormworkBrowser();
    // With the browser closed there is no list to select in, so the command ends before it
    // prompts.
    KomandaIzborOplateSaCrteza();
    EXPECT_EQ(L"", Output());
}
} // namespace
} // namespace NemodalDijalogIzboraOplateTests
