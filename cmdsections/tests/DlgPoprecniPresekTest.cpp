// The cross-section dialog run headless on two formworks of bar positions: a new section's first
// look, the dimensioning types offered by state and family, values that differ among edited
// sections, the schedule box of variable positions, what OK writes back, Cancel's removal of
// typical-bar positions, a drawing without positions and the appearance and style buttons.
#include "cmdsections/DlgPoprecniPresek.h"
#include "cmdsections/tests/StiloviPreseka.h"
#include "uicontrols/ButtonST.h"
#include "coresvc/Translator.h"
#include "entitystore/BazaKomentara.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "testkit/PozicijeOplataFixture.h"
#include "testkit/VozacDijaloga.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"
#include "ZapisPreseka.h"
#include "ui/Paint.h"
#include "ui/TestDriver.h"

#include "testkit/IkoneDugmadi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace DlgPoprecniPresekTests
{
namespace
{
namespace uit = ui::test;
using namespace vozacdijaloga;
// Short names for the two classes nearly every test handles: the dialog and the record it edits. P
// also scopes the es... states stored beside the record's values.
typedef CDlgPoprecniPresek Dlg;
typedef CPodaciPojedinacnogPreseka P;

// Only the address of this variable is used: SetUp passes it as the module handle when it
// registers the dialog's resources, so its value plays no part.
int gModul = 0;

// Each test builds a record with NoviPresek or Postojeci, changes the states it is about, runs the
// dialog through Pokreni with a lambda of user steps and then checks the record that comes back.
// The dialog also reads process-wide data, namely the comment bank and the appearance set, so
// SetUp saves both and TearDown puts them back.
class DlgPoprecniPresekTest : public PozicijeOplataFixture
{
protected:
    // The base fixture comes first because the positions named below are its members.
    // ASSERT_NO_FATAL_FAILURE leaves SetUp at once if it failed, so nothing is opened by an id
    // that was never filled.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PozicijeOplataFixture::SetUp());
        // A section is drawn of a position with its steel and diameter.
        for (const CId& id : {m_konst, m_prom, m_krug, m_spirala, m_prazna, m_pozicijaB})
            Celik(id, L"B500B", L"16");
        // Called here and again in TearDown, so that a run starts from the same state whichever
        // test went before it.
        Dlg::PonistiZapamceno();
        Dlg::RegistrujResurse(reinterpret_cast<HINSTANCE>(&gModul));
        // The bank is emptied after the copy, so a test finds only the comments it adds itself and
        // the list's indexes are known: the first Add is item 0.
        m_komentari.Copy(gBazaKomentara);
        gBazaKomentara.RemoveAll();
        // The appearance button can write to this global set when the section is new. The copy is
        // both what TearDown restores and the starting value the appearance test returns to
        // between its passes.
        m_globalni = g_parametriIzgledaSipkePopPresek;
        gPyLang.Do(L"Zvezdasto");
        // Tests count the messages gathered here, so the list has to be empty before the first
        // run.
        m_vozac.m_poruke.clear();
    }
    // The globals go back before the base fixture is torn down. Without this a comment or a colour
    // set by one test would show up in the next.
    void TearDown() override
    {
        gBazaKomentara.Copy(m_komentari);
        g_parametriIzgledaSipkePopPresek = m_globalni;
        Dlg::PonistiZapamceno();
        PozicijeOplataFixture::TearDown();
    }

    // The record PPresek passes: the last type known, no quantity.
    static P NoviPresek(int tip)
    {
        P p;
        p.m_nTipKotiranja = tip;
        p.m_nStanjeTipaKotiranja = P::esPoznat;
        // This state is what keeps the quantity box disabled for a new section. The members not
        // set here stay as the record's constructor leaves them.
        p.m_nStanjeBrojaPreseka = P::esNeizmenljiv;
        return p;
    }
    // Two existing sections merged: every value known unless changed after.
    static P Postojeci(const CId& pozicija)
    {
        // The position is entered twice, as the record's own position and as the first entry of
        // its list. Tests of differing positions add a second entry and null the own one, while
        // the test of a section merged on one position empties the list.
        P p;
        p.m_idPozicije = pozicija;
        p.DodajPoziciju(pozicija);
        p.m_nBrojPreseka = 4;
        p.m_strKomentar = L"levo";
        p.m_nTipKotiranja = 0;
        // With two sections joined the dialog offers only the types of one family. Type 0
        // therefore gives four types and not five; a test that wants all of them sets this count
        // to 1.
        p.m_nBrojSpojenih = 2;
        p.m_bUredjivanjePostojecih = 1;
        // All six states start as known, so a test changes just the one it examines and the other
        // controls behave normally.
        p.m_nStanjeStila = p.m_nStanjePozicije = p.m_nStanjeBrojaPreseka = p.m_nStanjeKomentara =
            p.m_nStanjeTipaKotiranja = p.m_nStanjeSpecifikacije = P::esPoznat;
        return p;
    }

    // One run on the record; Cancel unless the steps closed the dialog. The answer of the run.
    int Pokreni(P& podaci, std::function<void(Dlg&)> koraci)
    {
        m_vozac.m_koraci.push_back(
            [&](Dlg& d)
            {
                koraci(d);
                // A modal dialog left open would keep Prikazi waiting for ever. The window is
                // checked first since the steps may have clicked OK already. A failed ASSERT
                // inside the steps leaves only their lambda, so such a run still ends here.
                if (::IsWindow(d.m_hWnd)) uit::Click(::GetDlgItem(d.m_hWnd, IDCANCEL));
            });
        Dlg dlg;
        dlg.m_podaci = podaci;
        // The call is passed on to the fixture's m_fnIzgled, looked up at the moment of the click,
        // so a test may set it at any time before that. With none set the answer is false, the
        // same as an appearance dialog that was cancelled.
        dlg.m_fnIzgled = [&](CParametriPrikazaEntiteta& p, CParametriPrikazaEntiteta::EVrstaParam v)
        { return m_fnIzgled ? m_fnIzgled(p, v) : false; };
        // An empty function stands in for the formwork list, so pressing its button opens no
        // second window in a headless run.
        dlg.m_fnListaOplata = [] {};
        const int odgovor = (int)dlg.Prikazi();
        // The record is copied back after Cancel too, unlike in the static Dlg::Pokreni. Tests
        // rely on it to see that the dialog left its own record alone, and not merely that nothing
        // was handed over.
        podaci = dlg.m_podaci;
        return odgovor;
    }

    // Reads the texts from the combo's window itself and in its order, so a test compares what the
    // user would see and not what the dialog believes it has filled in.
    static std::vector<std::wstring> Stavke(Dlg& d, int id)
    {
        std::vector<std::wstring> t;
        const HWND cb = Item(d, id);
        const int n = (int)::SendMessageW(cb, CB_GETCOUNT, 0, 0);
        for (int i = 0; i < n; ++i)
        {
            // CB_GETLBTEXT is given no buffer size and copies the whole entry, so an entry may
            // have at most 127 characters and its closing zero.
            wchar_t s[128] = {};
            ::SendMessageW(cb, CB_GETLBTEXT, i, (LPARAM)s);
            t.push_back(s);
        }
        return t;
    }
    // The answer is -1 (CB_ERR) when nothing is selected. The tables of expected values use that
    // -1 directly.
    static int Izbor(Dlg& d, int id) { return (int)::SendMessageW(Item(d, id), CB_GETCURSEL, 0, 0); }
    // One of BST_UNCHECKED, BST_CHECKED and BST_INDETERMINATE; the last appears when the edited
    // sections differ in the schedule.
    static UINT Stanje(Dlg& d) { return d.IsDlgButtonChecked(Dlg::kSpecifikacija); }
    // The picker's row r (positions in number order: 1 constant, 2 variable, 3 ring, ...).
    static void Red(Dlg& d, int r)
    {
        // The picker's handler is called directly, with its LastRow as the row being left, so no
        // mouse position is needed. Pump then lets queued messages run before the test looks at
        // the controls.
        d.BiracPozicije().GridFocusChanged(Dlg::kPozicije, r, d.BiracPozicije().LastRow());
        uit::Pump();
    }
    // A typical bar's new position, of steel B500B and diameter 16.
    static APozicijaSipke* SaCelikom(APozicijaSipke* p)
    {
        // The same pointer is returned, so a call can wrap a new expression right inside the
        // arguments of Pozicija.
        p->SetStrCelik(L"B500B");
        p->SetStrOblArm(L"16");
        return p;
    }
    // Writes both texts on the stored position. The cast is unchecked, so the id has to belong to
    // a bar position. The object is closed before the function returns, so a dialog opened
    // afterwards reads the new values.
    void Celik(const CId& pozicija, const wchar_t* celik, const wchar_t* precnik)
    {
        CBaseManager mgr(&m_db);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
        p->SetStrCelik(celik);
        p->SetStrOblArm(precnik);
        mgr.closeobj(p);
    }
    // A new section takes its formwork and position from the document's current ones, so this has
    // to be called before the dialog opens. Sections that already exist bring their own position
    // in the record.
    void TekucaPozicija(const CId& oplata, const CId& pozicija)
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        d->SetTekucaOplata(oplata);
        d->SetTekucaPozicija(pozicija);
        mgr.closeobj(d);
    }
    // The object is opened for reading just to learn whether the id still leads to one. After
    // closing, the pointer is compared with null and never dereferenced.
    bool Postoji(const CId& id)
    {
        CBaseManager mgr(&m_db);
        S4Object* o = mgr.getobjR(id);
        mgr.closeobj(o);
        return o != nullptr;
    }

    // Holds the queue of steps, one for each dialog to be shown, and the messages the dialog put
    // up, each as a pair of text and title.
    TVozac<Dlg> m_vozac{true};
    OCArray<CString> m_komentari;
    CParametriPrikazaEntiteta m_globalni;
    // Stands in for the appearance dialog. It is empty unless a test sets it, and its answer tells
    // whether the changes are accepted.
    Dlg::FnIzgled m_fnIzgled;
};

// The place in this list is the type's number in the record: 0 Zvezdasto, 1 Paralelno, 2
// Pojedinacno, 3 Nepovezano, 4 Bez kote. The shorter lists leave types out, so there the combo's
// index and the type's number part ways.
const std::vector<std::wstring> kSvih5 = {L"Zvezdasto", L"Paralelno", L"Pojedinacno", L"Nepovezano",
                                          L"Bez kote"};
// Types 0, 1, 3 and 4. Type 3 sits at index 2 here and type 4 at index 3.
const std::vector<std::wstring> kFamilija0 = {L"Zvezdasto", L"Paralelno", L"Nepovezano", L"Bez kote"};
// Types 2 and 4, at indexes 0 and 1.
const std::vector<std::wstring> kFamilija1 = {L"Pojedinacno", L"Bez kote"};
// Type 4 alone. It is offered when the joined sections already have type 4, and also whenever the
// type cannot be changed, whatever type the record holds.
const std::vector<std::wstring> kBezKote = {L"Bez kote"};

// The second formwork is made current on purpose: had the dialog simply taken the first one in the
// list, the checks of the formwork, the position and the combo's index 1 would fail.
TEST_F(DlgPoprecniPresekTest, ANewSectionOpensOnTheCurrentFormworkAndPosition)
{
    TekucaPozicija(m_oplataB, m_pozicijaB);
    P p = NoviPresek(3);
    Pokreni(p,
            [&](Dlg& d)
            {
                EXPECT_TRUE(d.Inicijalizovan());
                EXPECT_FALSE(Omogucen(d, Dlg::kKolicina));
                EXPECT_EQ(kSvih5, Stavke(d, Dlg::kTipKotiranja));
                EXPECT_EQ(3, Izbor(d, Dlg::kTipKotiranja));
                EXPECT_EQ(m_oplataB, d.BiracPozicije().OplataId());
                EXPECT_EQ(1, Izbor(d, Dlg::kOplata));
                EXPECT_EQ(m_pozicijaB, d.m_podaci.m_idPozicije);
                // The record from NoviPresek names no position. The dialog fills it in while
                // opening and marks it known, before the user has touched anything.
                EXPECT_EQ(P::esPoznat, d.m_podaci.m_nStanjePozicije);
                EXPECT_EQ(m_pozicijaB, d.m_pregled.DajPoziciju());
                // The preview is the dialog's own shown control.
                ASSERT_TRUE(d.m_pregled.m_hWnd);
                EXPECT_EQ(d.m_pregled.m_hWnd, ::GetDlgItem(d.m_hWnd, Dlg::kPregled));
                EXPECT_TRUE(::IsWindowVisible(d.m_pregled.m_hWnd));
                // The picker's grid over its placeholder, a header and the formwork's one row.
                const CExtGridCtrl& grid = d.BiracPozicije().Grid();
                // ASSERT and not EXPECT, since the lines below call into the grid's window.
                ASSERT_TRUE(grid.m_hWnd);
                EXPECT_TRUE(::IsWindowVisible(grid.m_hWnd));
                EXPECT_EQ(2, grid.GetRowCount());
                CRect okvir;
                grid.GetClientRect(&okvir);
                // Two rows would fit in far less. The client area has to be taller than four
                // default cells, which shows that the grid has been given real room in the dialog.
                EXPECT_GT(okvir.Height(), 4 * grid.GetDefCellHeight());
                // The picture goes to a png folder beside the binaries' folder. Only the success
                // of saving is checked, not what the picture shows.
                const auto folder = std::filesystem::path(STV_BIN_DIR).parent_path() / "png";
                std::filesystem::create_directories(folder);
                EXPECT_TRUE(uit::SavePng(d.m_hWnd, (folder / "poprecni_presek_dijalog.png").string()));
                EXPECT_EQ((std::vector<std::wstring>{L"Geometrija pozicije", L"Sipke iz izabrane oplate",
                                                     L"Sve sipke"}),
                          Stavke(d, Dlg::kSadrzaj));
                EXPECT_EQ(0, Izbor(d, Dlg::kSadrzaj));
                EXPECT_TRUE(Omogucen(d, Dlg::kSadrzaj));
                // With the comment bank empty the list still holds one entry, an empty text, and
                // not zero entries.
                EXPECT_EQ(std::vector<std::wstring>{L""}, Stavke(d, Dlg::kKomentar));
                EXPECT_EQ((UINT)BST_UNCHECKED, Stanje(d));
                EXPECT_TRUE(Omogucen(d, Dlg::kSpecifikacija));
                EXPECT_TRUE(Omogucen(d, IDOK));
                EXPECT_FALSE(Vidljiv(d, Dlg::kDef));
                EXPECT_FALSE(Vidljiv(d, Dlg::kListaOplata));
                CString naslov;
                d.GetWindowText(naslov);
                EXPECT_EQ(L"Poprecni presek", std::wstring(naslov.GetString()));
                // Enter in the comment goes to the hidden default button, which does nothing.
                uit::Focus(Item(d, Dlg::kKomentar));
                uit::Key(VK_RETURN);
                uit::Pump();
                EXPECT_TRUE(::IsWindow(d.m_hWnd));
            });
}

// OK, Cancel and the styles and appearance buttons each show their icon; the window has the
// product icon.
TEST_F(DlgPoprecniPresekTest, EveryIconButtonShowsItsIcon)
{
    // Each button's id is paired with the shared icon handle it has to carry, so the check is on
    // the very handle and not on a similar picture.
    const std::pair<int, HICON> dugmad[] = {{IDOK, CButtonST::hIconOk},
                                            {IDCANCEL, CButtonST::hIconCancel},
                                            {Dlg::kStilovi, CButtonST::hIconStiloviKot},
                                            {Dlg::kIzgled, CButtonST::hIconIzgledEnt}};
    P p = NoviPresek(3);
    Pokreni(p, [&](Dlg& d) { ProveriIkone(d.m_hWnd, {std::begin(dugmad), std::end(dugmad)}); });
}

TEST_F(DlgPoprecniPresekTest, TheCommentListIsTheDrawingsCommentsInOrder)
{
    // The two are added against the alphabet, gore before dole, so a combo that sorted its entries
    // would be caught.
    gBazaKomentara.Add(L"gore");
    gBazaKomentara.Add(L"dole");
    P p = NoviPresek(0);
    Pokreni(p,
            [&](Dlg& d)
            {
                EXPECT_EQ((std::vector<std::wstring>{L"gore", L"dole"}), Stavke(d, Dlg::kKomentar));
                // A filled list does not fill the edit part: a new section has no comment until
                // the user types or picks one.
                EXPECT_EQ(L"", Tekst(d, Dlg::kKomentar));
            });
}

// The choice of types follows two rules. One section, known or default, gets all five. Joined or
// differing ones get the family of the record's type: 0, 1 and 3 together with 4, or 2 with 4, or
// 4 alone. A type that cannot be changed leaves only Bez kote and no selection.
TEST_F(DlgPoprecniPresekTest, TypesOfferedByStateCountAndFamily)
{
    struct
    {
        const char* ime;
        // The state, the number of joined sections and the type go into the record; ponuda and
        // izbor are the texts and the index expected in the combo. For example, two known sections
        // of type 3 get kFamilija0, where type 3 stands at index 2. In the default state type 0 is
        // looked for, and as kFamilija1 does not hold it the index is -1.
        int stanje, spojenih, tip;
        std::vector<std::wstring> ponuda;
        int izbor;
    } const slucajevi[] = {
        {"known, one section", P::esPoznat, 1, 3, kSvih5, 3},
        {"known, one, last type", P::esPoznat, 1, 4, kSvih5, 4},
        {"default, one: the first type", P::esPodrazumevan, 1, 2, kSvih5, 0},
        {"differing, one: family 0", P::esRazliciti, 1, 1, kFamilija0, -1},
        {"known, two, family 0 (type 0)", P::esPoznat, 2, 0, kFamilija0, 0},
        {"known, two, family 0 (type 3)", P::esPoznat, 2, 3, kFamilija0, 2},
        {"differing, two, family 1", P::esRazliciti, 2, 2, kFamilija1, -1},
        {"known, two, family 1", P::esPoznat, 2, 2, kFamilija1, 0},
        {"known, two, family 2", P::esPoznat, 2, 4, kBezKote, 0},
        {"default, two, family 1: type 0 not offered", P::esPodrazumevan, 2, 2, kFamilija1, -1},
        {"not editable: nothing selected", P::esNeizmenljiv, 2, 0, kBezKote, -1},
        {"not editable, one section", P::esNeizmenljiv, 1, 4, kBezKote, -1},
    };
    for (const auto& s : slucajevi)
    {
        P p = Postojeci(m_konst);
        p.m_nStanjeTipaKotiranja = s.stanje;
        p.m_nBrojSpojenih = s.spojenih;
        p.m_nTipKotiranja = s.tip;
        Pokreni(p,
                [&](Dlg& d)
                {
                    EXPECT_EQ(s.ponuda, Stavke(d, Dlg::kTipKotiranja)) << s.ime;
                    EXPECT_EQ(s.izbor, Izbor(d, Dlg::kTipKotiranja)) << s.ime;
                    // The dialog keeps a list of type numbers alongside the combo. Both need the
                    // same length, because the combo's index is what leads back to the number.
                    EXPECT_EQ((int)s.ponuda.size(), d.PonudjeniTipovi().GetSize()) << s.ime;
                });
        // These runs end with Cancel, and Pokreni copies the record even then. A shortened offer
        // or an empty selection must not have changed the type or its state just by being shown.
        EXPECT_EQ(s.stanje, p.m_nStanjeTipaKotiranja) << s.ime;
        EXPECT_EQ(s.tip, p.m_nTipKotiranja) << s.ime;
    }
}

TEST_F(DlgPoprecniPresekTest, OkWritesTheTypeOfTheChosenOfferAndOnlyWhatChanged)
{
    struct
    {
        // The starting type decides the offer, indeks is the item picked in it and ocekivan the
        // type number written. For {0, 2, 3} type 0 offers types 0, 1, 3 and 4, and index 2 is
        // type 3. For {2, 1, 4} type 2 offers 2 and 4, and index 1 is type 4. Writing the bare
        // index would give 2 and 1 instead.
        int tip, indeks, ocekivan;
    } const slucajevi[] = {{2, 1, 4}, {2, 0, 2}, {0, 2, 3}, {3, 0, 0}, {1, 3, 4}};
    for (const auto& s : slucajevi)
    {
        P p = Postojeci(m_konst);
        p.m_nTipKotiranja = s.tip;
        p.m_nStanjeKomentara = P::esRazliciti;
        p.m_nStanjeBrojaPreseka = P::esRazliciti;
        ASSERT_EQ(IDOK, Pokreni(p,
                                [&](Dlg& d)
                                {
                                    // Differing quantities show an empty box although the record
                                    // holds 4. That emptiness must not be read as a typed value on
                                    // OK, which the last two checks confirm.
                                    EXPECT_EQ(L"", Tekst(d, Dlg::kKolicina));
                                    Izaberi(d, Dlg::kTipKotiranja, s.indeks);
                                    Klik(d, IDOK);
                                }));
        EXPECT_EQ(P::esPoznat, p.m_nStanjeTipaKotiranja) << s.tip;
        EXPECT_EQ(s.ocekivan, p.m_nTipKotiranja) << s.tip << " " << s.indeks;
        // Untouched differing values stay differing and keep the first section's.
        EXPECT_EQ(P::esRazliciti, p.m_nStanjeKomentara);
        EXPECT_EQ(L"levo", std::wstring(p.m_strKomentar.GetString()));
        // State and value are checked together: keeping 4 while turning the state to known would
        // give every edited section the first one's quantity.
        EXPECT_EQ(P::esRazliciti, p.m_nStanjeBrojaPreseka);
        EXPECT_EQ(4, p.m_nBrojPreseka);
    }
}

TEST_F(DlgPoprecniPresekTest, DifferingCommentsShowTheMarkAndTypingItChangesNothing)
{
    const std::wstring oznaka = L"<Razliciti komentari>";
    struct
    {
        // A null pointer means that nothing is typed, which differs from the empty text of the
        // last case. Emptying the box is a real change and gives all sections an empty comment.
        // The mark is matched with its letter case, so the one beginning with a small r counts as
        // an ordinary comment.
        const wchar_t* kucano;
        int stanje;
        const wchar_t* komentar;
    } const slucajevi[] = {{nullptr, P::esRazliciti, L"levo"},
                           {L"<Razliciti komentari>", P::esRazliciti, L"levo"},
                           {L"<razliciti komentari>", P::esPoznat, L"<razliciti komentari>"},
                           {L"desno", P::esPoznat, L"desno"},
                           {L"", P::esPoznat, L""}};
    for (const auto& s : slucajevi)
    {
        P p = Postojeci(m_konst);
        p.m_nStanjeKomentara = P::esRazliciti;
        ASSERT_EQ(IDOK, Pokreni(p,
                                [&](Dlg& d)
                                {
                                    EXPECT_EQ(oznaka, std::wstring(d.RazlicitiKomentari().GetString()));
                                    EXPECT_EQ(oznaka, Tekst(d, Dlg::kKomentar));
                                    if (s.kucano) Kucaj(d, Dlg::kKomentar, s.kucano, Dlg::kTipKotiranja);
                                    Klik(d, IDOK);
                                }));
        const std::wstring ime = s.kucano ? s.kucano : L"(untouched)";
        EXPECT_EQ(s.stanje, p.m_nStanjeKomentara) << ime;
        EXPECT_EQ(std::wstring(s.komentar), std::wstring(p.m_strKomentar.GetString())) << ime;
    }
}

TEST_F(DlgPoprecniPresekTest, ChoosingACommentFromTheListMarksItKnown)
{
    gBazaKomentara.Add(L"gore");
    gBazaKomentara.Add(L"dole");
    P p = Postojeci(m_konst);
    // The record starts as differing, so the box shows the mark first. Picking from the list has
    // to count as a change just as typing does, though no key is pressed.
    p.m_nStanjeKomentara = P::esRazliciti;
    ASSERT_EQ(IDOK, Pokreni(p,
                            [&](Dlg& d)
                            {
                                // Index 1 is dole, the second comment added.
                                Izaberi(d, Dlg::kKomentar, 1);
                                Klik(d, IDOK);
                            }));
    EXPECT_EQ(P::esPoznat, p.m_nStanjeKomentara);
    EXPECT_EQ(L"dole", std::wstring(p.m_strKomentar.GetString()));
}

TEST_F(DlgPoprecniPresekTest, AVariablePositionDisablesTheScheduleAndItsTickComesBack)
{
    TekucaPozicija(m_oplataA, m_konst);
    P p = NoviPresek(0);
    ASSERT_EQ(IDOK, Pokreni(p,
                            [&](Dlg& d)
                            {
                                // The steps below count on starting from row 1, a constant
                                // position; on a variable one the first click would meet a
                                // disabled box.
                                ASSERT_EQ(m_konst, d.m_podaci.m_idPozicije);
                                Klik(d, Dlg::kSpecifikacija);
                                ASSERT_EQ((UINT)BST_CHECKED, Stanje(d));
                                // The box loses its tick on a variable position, but the user's
                                // choice is kept aside. Only a click on an enabled box changes
                                // that kept choice, which is why the tick returns on row 3.
                                Red(d, 2);
                                EXPECT_EQ(m_prom, d.m_podaci.m_idPozicije);
                                EXPECT_FALSE(Omogucen(d, Dlg::kSpecifikacija));
                                EXPECT_EQ((UINT)BST_UNCHECKED, Stanje(d));
                                // Another constant position: enabled with the remembered tick.
                                Red(d, 3);
                                EXPECT_TRUE(Omogucen(d, Dlg::kSpecifikacija));
                                EXPECT_EQ((UINT)BST_CHECKED, Stanje(d));
                                // Cleared, then variable and back: not ticked.
                                Klik(d, Dlg::kSpecifikacija);
                                // Row 2 is again a mere detour. The box was cleared just before
                                // it, so coming back to row 1 has to show the cleared box and not
                                // the earlier tick.
                                Red(d, 2);
                                Red(d, 1);
                                EXPECT_EQ((UINT)BST_UNCHECKED, Stanje(d));
                                // The third click ticks the box once more, so the record ends with
                                // 1 and a known state, on the position of row 1 chosen last.
                                Klik(d, Dlg::kSpecifikacija);
                                Klik(d, IDOK);
                            }));
    EXPECT_EQ(m_konst, p.m_idPozicije);
    EXPECT_EQ(P::esPoznat, p.m_nStanjeSpecifikacije);
    EXPECT_EQ(1, p.m_bSpecifikacija);
}

// A new section, or sections moved to another position, take a position with its steel and
// diameter; sections edited on their own position stay editable whatever it holds.
TEST_F(DlgPoprecniPresekTest, OkRefusesAPositionWithoutSteelOrDiameter)
{
    struct
    {
        // A text of blanks alone counts as missing, the same as an empty one, and either of the
        // two being missing is enough for refusal.
        const wchar_t *celik, *precnik;
        bool prihvacena;
    } const slucajevi[] = {{L"B500B", L"16", true}, {L"", L"16", false},     {L"B500B", L"", false},
                           {L"  ", L"16", false},   {L"B500B", L" ", false}, {L"", L"", false}};
    for (const auto& s : slucajevi)
    {
        Celik(m_prazna, s.celik, s.precnik);
        // 0 a new section, 1 sections of position 1 moved to it (row 5), 2 sections of it, 3
        // sections of it merged as one position merges (no list: it holds differing ones only).
        for (const int nacin : {0, 1, 2, 3})
        {
            // The messages gather across runs, and the check below expects exactly one from this
            // run.
            m_vozac.m_poruke.clear();
            TekucaPozicija(m_oplataA, m_prazna);
            P p = nacin == 0 ? NoviPresek(0) : Postojeci(nacin == 1 ? m_konst : m_prazna);
            // With the list empty the dialog has only the record's own position to recognise that
            // the sections have not moved.
            if (nacin == 3) p.m_nizPozicija.RemoveAll();
            bool otvoren = false;
            const int odgovor = Pokreni(p,
                                        [&](Dlg& d)
                                        {
                                            if (nacin == 1) Red(d, 5);
                                            // Confirms that each way has really arrived at the
                                            // position under test before OK is pressed; otherwise
                                            // a refusal or an acceptance would say nothing about
                                            // it.
                                            ASSERT_EQ(m_prazna, d.BiracPozicije().PozicijaId());
                                            Klik(d, IDOK);
                                            // Read right after the click, before Pokreni presses
                                            // Cancel. A refusal has to leave the window open so
                                            // that another position can be picked; the IDCANCEL
                                            // expected below comes from that later Cancel.
                                            otvoren = ::IsWindow(d.m_hWnd);
                                        });
            const bool prihvacena = s.prihvacena || nacin >= 2;
            EXPECT_EQ(prihvacena ? IDOK : IDCANCEL, odgovor) << s.celik << "|" << s.precnik << " " << nacin;
            EXPECT_TRUE(prihvacena || otvoren);
            if (prihvacena)
            {
                // An accepted position brings up no message at all, not even a warning.
                EXPECT_TRUE(m_vozac.m_poruke.empty());
                EXPECT_EQ(m_prazna, p.m_idPozicije);
                continue;
            }
            ASSERT_EQ(1u, m_vozac.m_poruke.size()) << s.celik << "|" << s.precnik << " " << nacin;
            EXPECT_EQ(L"Pozicija nema vrstu celika ili precnik: izaberite drugu.", m_vozac.m_poruke[0].first);
            EXPECT_EQ(L"Greska", m_vozac.m_poruke[0].second);
        }
    }
}

TEST_F(DlgPoprecniPresekTest, TheScheduleBoxCyclesFromIndeterminateToTicked)
{
    P p = Postojeci(m_konst);
    p.m_nStanjeSpecifikacije = P::esRazliciti;
    ASSERT_EQ(IDOK, Pokreni(p,
                            [&](Dlg& d)
                            {
                                // The third state is only a starting one. The first click gives
                                // ticked, the second unticked, and the user cannot click back to
                                // indeterminate.
                                EXPECT_EQ((UINT)BST_INDETERMINATE, Stanje(d));
                                Klik(d, Dlg::kSpecifikacija);
                                EXPECT_EQ((UINT)BST_CHECKED, Stanje(d));
                                Klik(d, Dlg::kSpecifikacija);
                                EXPECT_EQ((UINT)BST_UNCHECKED, Stanje(d));
                                Klik(d, IDOK);
                            }));
    EXPECT_EQ(P::esPoznat, p.m_nStanjeSpecifikacije);
    EXPECT_EQ(0, p.m_bSpecifikacija);
}

TEST_F(DlgPoprecniPresekTest, DifferingPositionsWithAVariableOneShowTheScheduleByItsState)
{
    struct
    {
        // In the differing case with a variable position the disabled box is shown ticked and not
        // indeterminate, although the flag is 0. A known state shows the flag as it is.
        int stanje, flag;
        UINT prikaz;
    } const slucajevi[] = {
        {P::esRazliciti, 0, BST_CHECKED}, {P::esPoznat, 1, BST_CHECKED}, {P::esPoznat, 0, BST_UNCHECKED}};
    for (const auto& s : slucajevi)
    {
        P p = Postojeci(m_konst);
        p.DodajPoziciju(m_prom);
        // Sections on different positions have no common one, so the own position is null and only
        // the list tells which positions take part. The variable one in that list is enough to
        // disable the schedule.
        p.m_idPozicije = CId();
        p.m_nStanjePozicije = P::esRazliciti;
        p.m_nStanjeSpecifikacije = s.stanje;
        p.m_bSpecifikacija = s.flag;
        ASSERT_EQ(IDOK, Pokreni(p,
                                [&](Dlg& d)
                                {
                                    EXPECT_FALSE(Omogucen(d, Dlg::kSpecifikacija)) << s.stanje;
                                    EXPECT_EQ(s.prikaz, Stanje(d)) << s.stanje << " " << s.flag;
                                    // All positions highlighted, all bars shown, content fixed.
                                    EXPECT_EQ(2, d.m_pregled.DajIstaknute().GetSize());
                                    // Index 2 is the last content, Sve sipke. Bars of several
                                    // positions are highlighted at once, so the content cannot be
                                    // narrowed to one of them.
                                    EXPECT_EQ(2, Izbor(d, Dlg::kSadrzaj));
                                    EXPECT_FALSE(Omogucen(d, Dlg::kSadrzaj));
                                    EXPECT_FALSE(Omogucen(d, Dlg::kOplata));
                                    Klik(d, IDOK);
                                }));
        // OK changes nothing here: the positions stay differing, the own one stays null and the
        // schedule keeps its state even where the box was shown ticked.
        EXPECT_EQ(P::esRazliciti, p.m_nStanjePozicije);
        EXPECT_TRUE(p.m_idPozicije.IsNull());
        EXPECT_EQ(s.stanje, p.m_nStanjeSpecifikacije);
    }
    // Constant positions only leave the box as its state says.
    P p = Postojeci(m_konst);
    p.DodajPoziciju(m_krug);
    p.m_idPozicije = CId();
    p.m_nStanjePozicije = P::esRazliciti;
    Pokreni(p, [&](Dlg& d) { EXPECT_TRUE(Omogucen(d, Dlg::kSpecifikacija)); });
}

TEST_F(DlgPoprecniPresekTest, QuantityByStateAndTypedValueWrittenOnOk)
{
    struct
    {
        int stanje;
        // The box for each state of a record that holds 4: differing shows nothing, known shows
        // the 4, and default shows 3, which is not taken from the record. A null text means that
        // only the enabling is checked.
        const wchar_t* prikaz;
        bool omogucen;
    } const slucajevi[] = {{P::esRazliciti, L"", true},
                           {P::esPoznat, L"4", true},
                           {P::esPodrazumevan, L"3", true},
                           {P::esNeizmenljiv, nullptr, false}};
    for (const auto& s : slucajevi)
    {
        P p = Postojeci(m_konst);
        p.m_nStanjeBrojaPreseka = s.stanje;
        Pokreni(p,
                [&](Dlg& d)
                {
                    if (s.prikaz)
                    {
                        EXPECT_EQ(std::wstring(s.prikaz), Tekst(d, Dlg::kKolicina)) << s.stanje;
                    }
                    EXPECT_EQ(s.omogucen, Omogucen(d, Dlg::kKolicina)) << s.stanje;
                });
    }
    // The range's ends are taken, a value outside it is not.
    struct
    {
        const wchar_t* kucano;
        int broj;
    } const vrednosti[] = {{L"1", 1}, {L"1000000", 1000000}, {L"7", 7}};
    for (const auto& v : vrednosti)
    {
        P p = Postojeci(m_konst);
        // Starting from differing shows that typing a number also turns the state to known, for
        // all the sections together.
        p.m_nStanjeBrojaPreseka = P::esRazliciti;
        ASSERT_EQ(IDOK, Pokreni(p,
                                [&](Dlg& d)
                                {
                                    Kucaj(d, Dlg::kKolicina, v.kucano, Dlg::kTipKotiranja);
                                    Klik(d, IDOK);
                                }));
        EXPECT_EQ(P::esPoznat, p.m_nStanjeBrojaPreseka) << v.broj;
        EXPECT_EQ(v.broj, p.m_nBrojPreseka);
    }
    // One below and one above the allowed 1 to 1000000. The run still ends with OK. Which value is
    // kept is left open; the checks ask only that the record's number lies within the range.
    for (const wchar_t* van : {L"0", L"1000001"})
    {
        P p = Postojeci(m_konst);
        ASSERT_EQ(IDOK, Pokreni(p,
                                [&](Dlg& d)
                                {
                                    Kucaj(d, Dlg::kKolicina, van, Dlg::kTipKotiranja);
                                    Klik(d, IDOK);
                                }));
        EXPECT_GE(p.m_nBrojPreseka, 1) << van;
        EXPECT_LE(p.m_nBrojPreseka, 1000000) << van;
    }
}

// The comment and the label style by their state: a value that cannot be changed is off, the
// others are on; the comment shows the common one, empty by default.
TEST_F(DlgPoprecniPresekTest, CommentAndStyleByState)
{
    const int stanja[] = {P::esRazliciti, P::esPoznat, P::esPodrazumevan, P::esNeizmenljiv};
    for (int stanje : stanja)
    {
        // Names the state in every failure message of this pass, since the checks themselves are
        // the same for all four.
        SCOPED_TRACE(stanje);
        const bool omogucen = stanje != P::esNeizmenljiv;
        P p = Postojeci(m_konst);
        p.m_nStanjeKomentara = stanje;
        Pokreni(p,
                [&](Dlg& d)
                {
                    EXPECT_EQ(omogucen, Omogucen(d, Dlg::kKomentar));
                    // The text is checked for the known and the default state only. Postojeci
                    // always holds levo, so the empty box in the default state shows that the
                    // record's text was passed over.
                    if (stanje == P::esPoznat)
                    {
                        EXPECT_EQ(L"levo", Tekst(d, Dlg::kKomentar));
                    }
                    if (stanje == P::esPodrazumevan)
                    {
                        EXPECT_EQ(L"", Tekst(d, Dlg::kKomentar));
                    }
                    // Each state governs its own control alone: an unchangeable comment must not
                    // switch off the schedule or the style, and the run below checks the same the
                    // other way round.
                    EXPECT_TRUE(Omogucen(d, Dlg::kSpecifikacija));
                    EXPECT_TRUE(Omogucen(d, Dlg::kStilKote));
                });
        // The record is built anew, otherwise the comment's state from the run above would carry
        // over and disable the comment in this one as well.
        p = Postojeci(m_konst);
        p.m_nStanjeStila = stanje;
        Pokreni(p,
                [&](Dlg& d)
                {
                    EXPECT_EQ(omogucen, Omogucen(d, Dlg::kStilKote));
                    EXPECT_TRUE(Omogucen(d, Dlg::kKomentar));
                });
    }
}

TEST_F(DlgPoprecniPresekTest, TheRunFunctionCopiesBackOnlyOnOk)
{
    P p = Postojeci(m_konst);
    p.m_nStanjeKomentara = P::esRazliciti;
    // The static Dlg::Pokreni makes its own dialog, so the steps are queued directly. Nothing adds
    // a closing Cancel here, so each lambda has to close the dialog itself.
    m_vozac.m_koraci.push_back(
        [&](Dlg& d)
        {
            Kucaj(d, Dlg::kKomentar, L"novi", Dlg::kTipKotiranja);
            Klik(d, IDCANCEL);
        });
    // The comment was typed before Cancel, yet the caller's record keeps both its state and its
    // text. The second run then starts from that same untouched record.
    EXPECT_FALSE(Dlg::Pokreni(p));
    EXPECT_EQ(P::esRazliciti, p.m_nStanjeKomentara);
    EXPECT_EQ(L"levo", std::wstring(p.m_strKomentar.GetString()));
    m_vozac.m_koraci.push_back(
        [&](Dlg& d)
        {
            Kucaj(d, Dlg::kKomentar, L"novi", Dlg::kTipKotiranja);
            Klik(d, IDOK);
        });
    EXPECT_TRUE(Dlg::Pokreni(p));
    EXPECT_EQ(P::esPoznat, p.m_nStanjeKomentara);
    EXPECT_EQ(L"novi", std::wstring(p.m_strKomentar.GetString()));
}

TEST_F(DlgPoprecniPresekTest, CancelDeletesThePositionsMadeForTypicalBarsAndOkKeepsThem)
{
    // The same steps are run twice and differ only in the closing button, so whatever differs
    // afterwards is due to Cancel or OK.
    for (const int dugme : {IDCANCEL, IDOK})
    {
        std::vector<CId> napravljene;
        P p = NoviPresek(0);
        Pokreni(p,
                [&](Dlg& d)
                {
                    // Replaces the interactive placing of a typical bar. The function makes a real
                    // position in the formwork the dialog passes in, hands back its id and answers
                    // true for placed. The numbers come from the count so far: 10 for the first
                    // bar and 11 for the second.
                    d.PostaviTipskuSipku(
                        [&](CId& oplata, CId& pozicija, CTransform&, int)
                        {
                            pozicija = Pozicija(oplata, SaCelikom(new CPozicijaSipke),
                                                10 + (int)napravljene.size(), SavijenaSipka());
                            napravljene.push_back(pozicija);
                            return true;
                        });
                    Klik(d, Dlg::kTipska);
                    Klik(d, Dlg::kTipska);
                    // The checks below read both entries, so both clicks must have reached the
                    // function.
                    ASSERT_EQ(2u, napravljene.size());
                    // A second typical bar replaces the first.
                    EXPECT_FALSE(Postoji(napravljene[0]));
                    EXPECT_EQ(napravljene[1], d.m_podaci.m_idPozicije);
                    Klik(d, dugme);
                });
        // The first bar's position is gone under either button, as the second bar replaced it
        // while the dialog was still open. Only the second one depends on how the dialog ended.
        EXPECT_FALSE(Postoji(napravljene[0])) << dugme;
        EXPECT_EQ(dugme == IDOK, Postoji(napravljene[1])) << dugme;
        if (dugme == IDOK)
        {
            EXPECT_EQ(napravljene[1], p.m_idPozicije);
        }
    }
}

TEST_F(DlgPoprecniPresekTest, WithoutSuitablePositionsOnlyCancelAndTheTypicalBarLeadOn)
{
    // A drawing whose formworks hold no bar position.
    for (const CId& o : {m_oplataA, m_oplataB})
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d->UkloniOplatu(mgr, o));
        mgr.closeobj(d);
    }
    // Kept outside the block because the placing function below puts its position into this
    // formwork long after the manager has gone.
    CId prazna;
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        prazna = d->DodajOplatu(mgr, new COplata);
        d->SetTekucaOplata(prazna);
        mgr.closeobj(d);
    }
    // Makes sure that the drawing really has nothing to offer; otherwise the disabled controls
    // below would be expected for the wrong reason.
    ASSERT_EQ(0, CBiracOplateIPozicije::ImaLiPogodnihPozicija());
    CId nova;
    P p = NoviPresek(1);
    ASSERT_EQ(
        IDOK,
        Pokreni(
            p,
            [&](Dlg& d)
            {
                // The dialog opens all the same, so that a typical bar can supply the missing
                // position, but it stays uninitialised until one is placed.
                EXPECT_FALSE(d.Inicijalizovan());
                for (int id : {(int)IDOK, (int)Dlg::kSadrzaj, (int)Dlg::kKolicina, (int)Dlg::kKomentar,
                               (int)Dlg::kSpecifikacija, (int)Dlg::kStilovi, (int)Dlg::kListaOplata,
                               (int)Dlg::kStilKote, (int)Dlg::kOplata})
                    EXPECT_FALSE(Omogucen(d, id)) << id;
                // These four need no position. The typical bar is the only way forward from here
                // and Cancel the way out.
                for (int id : {(int)IDCANCEL, (int)Dlg::kTipKotiranja, (int)Dlg::kIzgled, (int)Dlg::kTipska})
                    EXPECT_TRUE(Omogucen(d, id)) << id;
                // A typical bar makes the formwork suitable and fills the dialog.
                d.PostaviTipskuSipku(
                    [&](CId& oplata, CId& pozicija, CTransform&, int)
                    {
                        // Both the formwork and the position are handed back, since the dialog had
                        // no chosen formwork of its own to offer.
                        oplata = prazna;
                        pozicija = nova = Pozicija(prazna, SaCelikom(new CPozicijaSipke), 1, SavijenaSipka());
                        return true;
                    });
                Klik(d, Dlg::kTipska);
                // One placed bar completes the filling that was skipped on opening: the picker has
                // a formwork, OK is enabled and the new position is the record's own.
                EXPECT_TRUE(d.Inicijalizovan());
                EXPECT_TRUE(Omogucen(d, IDOK));
                EXPECT_TRUE(Omogucen(d, Dlg::kOplata));
                EXPECT_EQ(nova, d.m_podaci.m_idPozicije);
                Klik(d, IDOK);
            }));
    EXPECT_EQ(nova, p.m_idPozicije);
    EXPECT_EQ(P::esPoznat, p.m_nStanjePozicije);
    EXPECT_TRUE(Postoji(nova));
}

TEST_F(DlgPoprecniPresekTest, AppearanceSetsItsBitsAndOnlyANewSectionChangesTheGlobalSet)
{
    for (const int postojeci : {0, 1})
    {
        // Restored on each pass, because the first one, with a new section, changes the set. The
        // flag is then cleared so that a 1 found afterwards can come only from the button.
        g_parametriIzgledaSipkePopPresek = m_globalni;
        g_parametriIzgledaSipkePopPresek.m_bFarbajSopstvenomBojom = 0;
        std::vector<int> vrste, bitovi;
        // Notes which kind of parameters was asked for and which bits of the mask 0x780, bits 7 to
        // 10, were set on entry. It then changes the colour and accepts.
        m_fnIzgled = [&](CParametriPrikazaEntiteta& p, CParametriPrikazaEntiteta::EVrstaParam v)
        {
            vrste.push_back(v);
            bitovi.push_back(p.m_nImaPodatke & 0x780);
            p.m_bFarbajSopstvenomBojom = 1;
            p.m_nSopstvenaBoja = 5;
            return true;
        };
        P p = postojeci ? Postojeci(m_konst) : NoviPresek(0);
        ASSERT_EQ(IDOK, Pokreni(p,
                                [&](Dlg& d)
                                {
                                    // The preview has no colour of its own before the click. It
                                    // takes the 5 at once, while the dialog is still open and
                                    // before OK.
                                    EXPECT_EQ(-1, d.m_pregled.DajBoju());
                                    Klik(d, Dlg::kIzgled);
                                    EXPECT_EQ(5, d.m_pregled.DajBoju());
                                    Klik(d, IDOK);
                                }));
        // Comparing whole lists also proves that one click called the function exactly once.
        EXPECT_EQ(std::vector<int>{CParametriPrikazaEntiteta::evpPoprecniPresek}, vrste);
        EXPECT_EQ(std::vector<int>{0x780}, bitovi);
        EXPECT_EQ(5, p.m_parametriPrikaza.m_nSopstvenaBoja);
        // Existing sections keep the chosen colour in their own record only. The global set
        // changes just for a new section, where the choice serves later ones too.
        EXPECT_EQ(postojeci ? 0 : 1, g_parametriIzgledaSipkePopPresek.m_bFarbajSopstvenomBojom) << postojeci;
    }
    // Cancelled in the appearance dialog: nothing changes.
    g_parametriIzgledaSipkePopPresek = m_globalni;
    const int boja = g_parametriIzgledaSipkePopPresek.m_nSopstvenaBoja;
    m_fnIzgled = [](CParametriPrikazaEntiteta& p, CParametriPrikazaEntiteta::EVrstaParam)
    {
        // The parameters are changed and then refused. The global colour stays the same only if
        // the function was given a copy and the copy is dropped on false.
        p.m_nSopstvenaBoja = 7;
        return false;
    };
    P p = NoviPresek(0);
    Pokreni(p,
            [&](Dlg& d)
            {
                Klik(d, Dlg::kIzgled);
                EXPECT_EQ(boja, g_parametriIzgledaSipkePopPresek.m_nSopstvenaBoja);
            });
}

TEST_F(DlgPoprecniPresekTest, AStylesDialogAnsweringNoStyleChangesNothing)
{
    P p = Postojeci(m_konst);
    // No style has this name, so the combo's text is compared with what it showed before the click
    // and not with a name expected in advance.
    p.m_strStilKotiranja = L"nepostojeci";
    int pozvan = 0;
    m_vozac.m_koraci.push_back(
        [&](Dlg& d)
        {
            // Counts the call and then answers -1, which means that no style was chosen. The count
            // proves that the button did reach the function, so an unchanged text is not due to a
            // dead button.
            d.m_fnStilovi = [&](EKlasaStilaKotiranja, CString const&) { return ++pozvan, -1; };
            const std::wstring pre = Tekst(d, Dlg::kStilKote);
            Klik(d, Dlg::kStilovi);
            EXPECT_EQ(pre, Tekst(d, Dlg::kStilKote));
            Klik(d, IDOK);
        });
    Dlg dlg;
    dlg.m_podaci = p;
    ASSERT_EQ(IDOK, dlg.Prikazi());
    EXPECT_EQ(1, pozvan);
    // The state was known at the start, so the check is that an answer of no style does not change
    // it.
    EXPECT_EQ(P::esPoznat, dlg.m_podaci.m_nStanjeStila);
}

// A style chosen in the styles dialog is shown in the combo and handed on after OK.
TEST_F(DlgPoprecniPresekTest, AStyleChosenInTheStylesDialogIsShownAndHandedOn)
{
    const std::vector<std::wstring> imena = TriStilaPreseka();
    // The dialog will be answered with index 2, so at least three names have to exist before any
    // of them is read.
    ASSERT_GE(imena.size(), 3u);
    P p = Postojeci(m_konst);
    p.m_strStilKotiranja = imena[0].c_str();
    std::wstring prikazan;
    m_vozac.m_koraci.push_back(
        [&](Dlg& d)
        {
            // The answer is an index among the styles of the asked class. For a class other than
            // PoprecniPresek the function answers -1, so a wrong class leaves the combo on the
            // first style and fails the checks below.
            d.m_fnStilovi = [&](EKlasaStilaKotiranja klasa, CString const&)
            { return klasa == PoprecniPresek ? 2 : -1; };
            Klik(d, Dlg::kStilovi);
            // Read before OK, as the combo's window is gone once the dialog has ended.
            prikazan = Tekst(d, Dlg::kStilKote);
            Klik(d, IDOK);
        });
    Dlg dlg;
    dlg.m_podaci = p;
    ASSERT_EQ(IDOK, dlg.Prikazi());
    EXPECT_EQ(imena[2], prikazan);
    EXPECT_EQ(imena[2], dlg.m_podaci.m_strStilKotiranja.GetString());
    EXPECT_EQ(P::esPoznat, dlg.m_podaci.m_nStanjeStila);
}

// The whole dialog in both modes, every control worked in turn (a typical bar placed once, the
// positions grid's rows chosen), then OK: a new section on the current position, and two
// existing sections with differing comments and counts.
TEST_F(DlgPoprecniPresekTest, EveryControlWorkedInTurnForANewSectionAndForTwoExisting)
{
    gBazaKomentara.Add(L"levo");
    gBazaKomentara.Add(L"desno");
    TekucaPozicija(m_oplataA, m_konst);
    // Lives outside the loop over both cases: it is filled at the first placing, and from then on
    // the placing function answers false.
    CId tipska;
    // Gives every position a fixed name for the recorded text instead of its id. The typical bar's
    // entry is read at each call, so it starts to match once that bar exists. Until then its id is
    // null, and the null check keeps an empty position from being taken for it; that one is
    // written as a dash.
    const auto ime = [&](const CId& id) -> std::string
    {
        const std::pair<CId, const char*> imena[] = {
            {m_konst, "1"},  {m_prom, "2 variable"}, {m_krug, "3 ring"}, {m_spirala, "4 spiral"},
            {m_prazna, "5"}, {m_pozicijaB, "B1"},    {tipska, "typical"}};
        for (const auto& [i, t] : imena)
            if (!id.IsNull() && id == i) return t;
        return id.IsNull() ? "-" : "?";
    };
    // Writes the record on one line, each value followed by a slash and its state. A change of
    // state alone is thus visible even where the value stays the same.
    const auto opis = [&](const P& r)
    {
        std::string t =
            "record position=" + ime(r.m_idPozicije) + "/" + std::to_string(r.m_nStanjePozicije) +
            " count=" + std::to_string(r.m_nBrojPreseka) + "/" + std::to_string(r.m_nStanjeBrojaPreseka) +
            " comment=\"" + uzorak::Utf8(r.m_strKomentar.GetString()) + "\"/" +
            std::to_string(r.m_nStanjeKomentara) + " dimkind=" + std::to_string(r.m_nTipKotiranja) + "/" +
            std::to_string(r.m_nStanjeTipaKotiranja) + " schedule=" + std::to_string(r.m_bSpecifikacija) +
            "/" + std::to_string(r.m_nStanjeSpecifikacije) + " style=\"" +
            uzorak::Utf8(r.m_strStilKotiranja.GetString()) + "\"/" + std::to_string(r.m_nStanjeStila) +
            " joined=" + std::to_string(r.m_nBrojSpojenih) + " positions=";
        for (int i = 0; i < r.m_nizPozicija.GetSize(); ++i)
            t += (i ? "," : "") + ime(r.m_nizPozicija[i]);
        return t + "\n";
    };
    std::string zapis;
    for (int slucaj = 0; slucaj < 2; ++slucaj)
    {
        P p = NoviPresek(1);
        if (slucaj == 1)
        {
            // Replaces the new section's record altogether. The own position stays the constant
            // one while the state says that positions differ, and the list holds the constant one
            // and the ring.
            p = Postojeci(m_konst);
            p.DodajPoziciju(m_krug);
            p.m_nStanjeKomentara = P::esRazliciti;
            p.m_nStanjeBrojaPreseka = P::esRazliciti;
            p.m_nStanjePozicije = P::esRazliciti;
        }
        zapis += slucaj == 0 ? "=== a new section\n" : "=== two existing sections\n";
        const int kraj = Pokreni(
            p,
            [&](Dlg& d)
            {
                d.PostaviTipskuSipku(
                    [&](CId& oplata, CId& pozicija, CTransform&, int)
                    {
                        // Only the first press in the whole test makes a position. Every later
                        // one, in the second case too, behaves as if the user had given up
                        // placing.
                        if (!tipska.IsNull()) return false;
                        oplata = m_oplataA;
                        pozicija = tipska =
                            Pozicija(m_oplataA, SaCelikom(new CPozicijaSipke), 9, SavijenaSipka());
                        return true;
                    });
                stanje::SOpcije o;
                // The buttons listed all lead to functions replaced for the run, apart from the
                // styles one, which is left as the dialog has it.
                o.dugmad = {Dlg::kListaOplata, Dlg::kTipska, Dlg::kIzgled, Dlg::kStilovi};
                o.stavki = 4;
                o.unosi = {L"0", L"3", L"-3"};
                o.slike = {Dlg::kPregled, Dlg::kPregledStila};
                // Adds what the windows do not show as text: the record itself, the preview's
                // content and position, the type numbers behind the combo and the picker's grid.
                // It is called anew for each state taken, so it describes the dialog at that
                // moment.
                o.dodatno = [&]
                {
                    std::string t =
                        opis(d.m_podaci) + "preview content=" + std::to_string(d.m_pregled.DajSadrzaj()) +
                        " position=" + ime(d.m_pregled.DajPoziciju()) +
                        " stirrup=" + std::to_string(d.m_pregled.JeUzengija()) +
                        " highlighted=" + std::to_string(d.m_pregled.DajIstaknute().GetSize()) + " offered=[";
                    for (int i = 0; i < d.PonudjeniTipovi().GetSize(); ++i)
                        t += (i ? " " : "") + std::to_string(d.PonudjeniTipovi()[i]);
                    t += "] differing=\"" + uzorak::Utf8(d.RazlicitiKomentari().GetString()) + "\"\n";
                    return t + zapispreseka::Grid(d.BiracPozicije().Grid(), "positions");
                };
                zapis += stanje::Isprobaj(d.m_hWnd, o);
                // Taken after all the controls have been worked, so the first row below is
                // compared with where they left the dialog and not with how it opened.
                std::vector<std::string> pre = stanje::Stanje(d.m_hWnd, o);
                // A variable position, then the ring, then the constant one. The schedule is
                // disabled and enabled again on the way, and the run ends on the position of row
                // 1.
                for (int r : {2, 3, 1})
                {
                    Red(d, r);
                    std::vector<std::string> sada = stanje::Stanje(d.m_hWnd, o);
                    zapis += "== row " + std::to_string(r) + "\n" + stanje::Promene(pre, sada);
                    // Each row is compared with the one before it, so the text holds only what
                    // that single choice changed.
                    pre = std::move(sada);
                }
                Klik(d, IDOK);
                // Asked of the dialog object, which outlives its window: it belongs to Pokreni and
                // is still there after the click on OK.
                zapis += "== OK\nended=" + std::to_string(d.IsEnded()) + "\n";
            });
        zapis += "answer=" + std::to_string(kraj) + "\n" + opis(p);
    }
    // Both cases are gathered into one text and checked once against the sample file. Names,
    // labels and the order of the pieces above are all part of that text, so changing any of them
    // calls for a new sample.
    uzorak::Proveri("cmdsections/tests/uzorci/DlgPoprecniPresek.txt", zapis);
}

} // namespace
} // namespace DlgPoprecniPresekTests
