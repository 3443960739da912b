// The whole-section dialog opened headless: its controls, the grids filled from the current
// formwork with their preselection, and the statics it starts from.
#include "cmdsections/CeoPresekDlg.h"
#include "CeoPresekFixture.h"
#include "cmdsections/kernel/KljucMesta.h"
#include "cmdsections/tests/StiloviPreseka.h"
#include "command/positions/BiracOplateIPozicije.h"
#include "command/formworks/DlgPozicijeOplata.h"
#include "command/formworks/KalkulacijaSipkiDlg.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Propis.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "gfxcontext/CmndGfxContext.h"
#include "host/HostAppServices.h"
#include "os/System.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "testkit/IstiCvorovi.h"
#include "testkit/VozacDijaloga.h"
#include "ZapisPreseka.h"
#include "testkit/Uzorak.h"
#include "testkit/StanjeDijaloga.h"
#include "ui/Mouse.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace CeoPresekDlgTests
{
namespace
{
namespace uit = ui::test;
using namespace vozacdijaloga;
typedef CCeoPresekDlg Dlg;

// Only the address of this variable matters: SetUp casts it to an HINSTANCE and passes it to
// RegistrujResurse as a module handle. The value 0 is not read anywhere in the tests.
int gModul = 0;

// Reduces the rows to their ordinal numbers, in grid order, so one comparison with a literal list
// checks content, count and order together: {1, 3} fails if row 2 is listed as well or if the two
// are swapped. An empty grid gives an empty vector.
std::vector<int> Brojevi(const std::vector<SPozInfo>& redovi)
{
    std::vector<int> out;
    for (const SPozInfo& r : redovi)
        out.push_back(r.m_nRedniBroj);
    return out;
}

std::wstring Linija(HWND kombo, int i)
{
    // The buffer starts zeroed, so an index the combo does not have leaves an empty string to
    // compare instead of leftover characters. CB_GETLBTEXT carries no buffer length, so an item
    // may have at most 127 characters besides its terminator.
    wchar_t t[128] = {};
    ::SendMessageW(kombo, CB_GETLBTEXT, i, (LPARAM)t);
    return t;
}

// Position 1 a straight 12 mm bar (the base fixture), 2 a spiral, 3 a closed 30 x 50 stirrup,
// 4 a polyline out of plane.
class CeoPresekDlgTest : public CeoPresekFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure in a called function returns only from that function. The macro passes
        // the stop on to here, so the positions below are not added to a drawing the base fixture
        // could not set up.
        ASSERT_NO_FATAL_FAILURE(CeoPresekFixture::SetUp());
        CGeometrijaSipke spirala;
        ASSERT_EQ(1, spirala.SetSpirala(CTacka(0, 0, 0), CTacka(100, 0, 0), 10, 5, CVektor::zVektor));
        // The order of creation matters. The base fixture has already made position 1, so the
        // spiral becomes 2, the stirrup 3 and the bar out of plane 4. The tests rely on these
        // numbers, on the grid rows that follow from them, and on the next position made getting
        // number 5.
        m_spirala = Pozicija(L"B500B", L"8", &spirala);
        m_uzengija = Uzengija(Pravougaonik());
        U(m_uzengija, 0, new CSipka);
        U(m_uzengija, 0, new CSipka);
        // The unique_ptr is a temporary that lives until the end of the whole statement, so the
        // raw pointer from get() is valid during the call to Pozicija and the geometry is freed
        // right after it.
        m_van = Pozicija(L"B500B", L"10",
                         std::make_unique<CGeometrijaSipke>(
                             Poli({CTacka(0, 0, 0), CTacka(50, 0, 0), CTacka(50, 50, 0), CTacka(50, 50, 40)}))
                             .get());
        // The remembered settings are class statics and outlive a dialog object, so a value left
        // by one test would reach the next one in the same process. They are cleared here before
        // the first run and again in TearDown.
        Dlg::PonistiZapamceno();
        Dlg::RegistrujResurse(reinterpret_cast<HINSTANCE>(&gModul));
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the remembered arrangement holds ids of positions
        // in this drawing, so it is emptied before the base fixture cleans up what it made.
        Dlg::PonistiZapamceno();
        CeoPresekFixture::TearDown();
    }
    // One run worked by the steps, then Cancel.
    int Pokreni(std::function<void(Dlg&)> koraci)
    {
        // The steps are queued before the dialog exists, because Prikazi below returns only after
        // the dialog has ended; they run from the driver once the window is open. Capturing by
        // reference is fine here: koraci is a parameter of Pokreni, which is still waiting in
        // Prikazi while the lambda runs.
        m_vozac.m_koraci.push_back(
            [&](Dlg& d)
            {
                koraci(d);
                // Cancel is pressed only when the steps left the dialog open. After an accepted OK
                // the window may be gone or the dialog marked as ended, and its result must stay
                // IDOK; after a refused OK this click is what lets Prikazi return.
                if (::IsWindow(d.m_hWnd) && !d.IsEnded()) uit::Click(::GetDlgItem(d.m_hWnd, IDCANCEL));
            });
        Dlg dlg;
        const int kraj = (int)dlg.Prikazi();
        // A step still in the queue means the lambda did not run, and then none of the checks
        // inside it ran either. Without this line such a test would pass without having looked at
        // anything.
        EXPECT_TRUE(m_vozac.m_koraci.empty()) << "the dialog did not open";
        return kraj;
    }
    // Changes the document directly, not through a dialog. The document is closed again before
    // returning, so a dialog run afterwards does not find it still open for writing.
    void TekucaPozicija(const CId& id)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        d->SetTekucaPozicija(id);
        mgr.closeobj(d);
    }
    static bool Cekiran(Dlg& d, int id) { return d.IsDlgButtonChecked(id) == BST_CHECKED; }
    // The user's choice of a grid row, reported as the grid reports it.
    static void Red(Dlg& d, bool uzengije, int red)
    {
        (uzengije ? d.MrezaUzengija() : d.MrezaSipki()).Grid().SetFocusCell(red, 1);
        // The dialog reacts to a new focus cell only while messages are processed, which is why
        // the warning test sees no box until it pumps. Without this call the caller would check
        // the state from before the row change.
        uit::Pump();
    }
    // A bar of the position in the first corner of the preview's arrangement.
    static void Dodeli(Dlg& d, const CId& pozicija)
    {
        // Takes a copy of the arrangement, adds one assignment under the key of corner 0 and sets
        // the whole arrangement back, so no mouse work in the preview is needed. Afterwards the
        // assignment count is 1 when nothing was assigned before.
        CRasporedSipkiPreseka r = d.m_pregled.DajRaspored();
        r.m_Dodela.Postavi(KljucMesta::Ugao(0), pozicija, 2.0, 0);
        d.m_pregled.PostaviRaspored(r);
    }
    // Reads the same key that Dodeli writes, so the two form a round trip through whatever the
    // dialog does in between. The other two outputs are needed for the call and dropped.
    static CId Dodeljena(const CRasporedSipkiPreseka& r)
    {
        CId id;
        double fi = 0;
        int uzengija = 0;
        r.m_Dodela.Daj(KljucMesta::Ugao(0), id, fi, uzengija);
        return id;
    }
    // Adds a formwork with ordinal number 2, which the tests then find at index 1 of the combo,
    // after the fixture's own at index 0. It does not become the current one: a test that needs
    // that sets it separately. The unique_ptr owns just the array accessor and frees it at the end
    // of its statement; the new formwork is handed to DodajNovi as a raw pointer.
    CId NovaOplata(const wchar_t* naziv)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        auto* o = new COplata;
        o->SetNaziv(naziv);
        o->SetRedniBroj(2);
        const CId id = std::unique_ptr<AObjectIdArray>(d->ObjectArrayW(0))->DodajNovi(o, mgr);
        mgr.closeobj(d);
        return id;
    }
    // Reads the current formwork from the document of the working drawing, not from the dialog, so
    // a test can tell whether the dialog really wrote its choice there. It follows the working
    // database, so after a switch of drawings it answers for the new one.
    static CId TekucaOplata()
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        const CId id = d->GetTekucaOplata();
        mgr.closeobj(d);
        return id;
    }
    static bool Obrisana(const CId& id) { return id.GetObjectId().isErased(); }

    CId m_spirala, m_uzengija, m_van;
    // Besides the queued steps it keeps the answers to give to message boxes (m_odgovori, where 1
    // goes on and 2 keeps things as they are) and the text and title of the boxes that came
    // (m_poruke). One test may call Pokreni several times on it, so a test that counts boxes per
    // run clears m_poruke first.
    TVozac<Dlg> m_vozac{false};
};

TEST_F(CeoPresekDlgTest, OpensOnTheCurrentFormworkWithBothGridsAndThePreviewAttached)
{
    // The expected combo text is built by the formwork itself before the dialog opens, and the
    // object is closed again at the end of the block, so the dialog starts with nothing held open
    // by the test.
    CString naziv;
    {
        CBaseManager mgr;
        const auto* o = dynamic_cast<const COplata*>(mgr.getobjR(m_oplata));
        ASSERT_TRUE(o);
        naziv = o->GetNazivSaRbr();
        mgr.closeobj(o);
    }
    bool radio = false;
    EXPECT_EQ(IDCANCEL, Pokreni(
                            [&](Dlg& d)
                            {
                                radio = true;
                                CString naslov;
                                d.GetWindowText(naslov);
                                EXPECT_EQ(std::wstring(L"Poprecni presek - ceo"), naslov.GetString());
                                EXPECT_EQ(m_oplata, d.DajOplatu());
                                const HWND oplata = Item(d, Dlg::kOplata);
                                ASSERT_EQ(1, (int)::SendMessageW(oplata, CB_GETCOUNT, 0, 0));
                                EXPECT_EQ(std::wstring(naziv.GetString()), Linija(oplata, 0));
                                EXPECT_EQ(0, (int)::SendMessageW(oplata, CB_GETCURSEL, 0, 0));
                                // The stirrup grid leaves out the spiral (2) and the polyline out
                                // of plane (4), so its row 2 is position 3. The bar grid lists all
                                // four, where row and number agree. Many later tests depend on
                                // this difference between row and number.
                                EXPECT_EQ((std::vector<int>{1, 3}), Brojevi(d.MrezaUzengija().Redovi()));
                                EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), Brojevi(d.MrezaSipki().Redovi()));
                                EXPECT_EQ(&d, d.m_pregled.m_pDijalog);
                                EXPECT_EQ(L"Pozicija", Tekst(d, Dlg::kPozicija));
                                // No segment of the outline is chosen when the dialog opens, so
                                // the field for a segment's own cover is both empty and disabled.
                                EXPECT_FALSE(Omogucen(d, Dlg::kRastojanjeSegmenta));
                                EXPECT_EQ(L"", Tekst(d, Dlg::kRastojanjeSegmenta));
                                EXPECT_FALSE(Cekiran(d, Dlg::kSpecifikacija));
                            }));
    EXPECT_TRUE(radio);
}

// Every control the dialog works through a member is bound to that member, the buttons with
// icons drawn by their owner.
TEST_F(CeoPresekDlgTest, EveryControlOfAMemberIsBoundToIt)
{
    EXPECT_EQ(IDCANCEL,
              Pokreni(
                  [&](Dlg& d)
                  {
                      for (int id : {(int)IDOK, (int)IDCANCEL, (int)Dlg::kListaOplata, (int)Dlg::kStilovi})
                      {
                          const HWND w = Item(d, id);
                          // The button type is a number in the low bits of the style, not a set of
                          // flags. It has to be masked out and compared whole: testing for the
                          // bits of BS_OWNERDRAW alone would depend on other types not sharing
                          // them.
                          EXPECT_EQ(BS_OWNERDRAW, GetWindowLongW(w, GWL_STYLE) & BS_TYPEMASK) << id;
                      }
                      // FromHandlePermanent finds a window only if a CWnd object is attached to it
                      // for good; FromHandle would make a temporary wrapper for any handle and
                      // prove nothing about a bound member. The casts give the list one element
                      // type, which the range-for over a braced list needs.
                      for (int id : {(int)IDOK, (int)IDCANCEL, (int)Dlg::kPregled, (int)Dlg::kOplata,
                                     (int)Dlg::kBrojSipki, (int)Dlg::kRedovi, (int)Dlg::kRazmakRedova,
                                     (int)Dlg::kNacinPrikaza, (int)Dlg::kTipKotiranja, (int)Dlg::kRazmera,
                                     (int)Dlg::kStilKote, (int)Dlg::kRastojanje,
                                     (int)Dlg::kRastojanjeSegmenta, (int)Dlg::kDpl, (int)Dlg::kStilDimenzija,
                                     (int)Dlg::kListaOplata, (int)Dlg::kStilovi})
                          EXPECT_NE(nullptr, CWnd::FromHandlePermanent(Item(d, id))) << id;
                  }));
}

// Forgetting what the dialog remembered brings every setting back to its first-run value.
TEST_F(CeoPresekDlgTest, ForgettingTheRememberedRestoresTheFirstRunSettings)
{
    // The settings are first moved off the values expected below, so one that the reset passed
    // over would show. The view and the candidate placement get a rotation, because an untouched
    // identity could not be told from a restored one.
    Dlg::gm_dRazmera = 25;
    Dlg::gm_bCrtaSe = Dlg::gm_bKote = 0;
    Dlg::gm_dRastojanje = 3.5;
    Dlg::gm_nStranaPloce = 2;
    Dlg::gm_nObimPloce = 1;
    Dlg::gm_bGrupisi = Dlg::gm_bPloca = 1;
    Dlg::gm_dDebljinaPloce = 20;
    Dlg::gm_nNacinPrikaza = 3;
    Dlg::gm_nTipKotiranja = 4;
    Dlg::ZapamcenRaspored().m_nTip = 5;
    CTransform okret;
    okret.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), 0.5);
    Dlg::gm_pogled = Dlg::gm_kandidat = okret;

    Dlg::PonistiZapamceno();
    EXPECT_EQ(-1, Dlg::gm_dRazmera);
    EXPECT_EQ(1, Dlg::gm_bCrtaSe);
    EXPECT_EQ(1, Dlg::gm_bKote);
    EXPECT_EQ(2.0, Dlg::gm_dRastojanje);
    // A value of -1 for side and extent means that none has been chosen yet. It differs from 0,
    // the first side or extent, which the dialog fills in when the slab is switched on.
    EXPECT_EQ(-1, Dlg::gm_nStranaPloce);
    EXPECT_EQ(-1, Dlg::gm_nObimPloce);
    EXPECT_EQ(0, Dlg::gm_bGrupisi);
    EXPECT_EQ(0, Dlg::gm_bPloca);
    EXPECT_EQ(0.0, Dlg::gm_dDebljinaPloce);
    EXPECT_EQ(0, Dlg::gm_nNacinPrikaza);
    EXPECT_EQ(0, Dlg::gm_nTipKotiranja);
    // Compared with a newly constructed arrangement instead of a number, so the check keeps to
    // whatever default type the class itself has.
    EXPECT_EQ(CRasporedSipkiPreseka().m_nTip, Dlg::ZapamcenRaspored().m_nTip);
    EXPECT_TRUE(Dlg::gm_pogled.IsEqual(CTransform(), m_tol));
    EXPECT_TRUE(Dlg::gm_kandidat.IsEqual(CTransform(), m_tol));
}

TEST_F(CeoPresekDlgTest, TheCurrentPositionIsPreselectedWhereEachGridListsIt)
{
    // The numbers index the array of positions below, where 0 is the null id. In the case {2, 1,
    // 2} the spiral is current: the stirrup grid does not list it and falls back to its first row,
    // position 1, while the bar grid selects 2. In {3, 3, 3} both grids list the stirrup and both
    // select it.
    struct
    {
        int tekuca; // 0 none
        int uzengija, sipka;
    } const slucajevi[] = {{0, 1, 1}, {1, 1, 1}, {2, 1, 2}, {3, 3, 3}, {4, 1, 4}};
    const CId pozicije[] = {CId(), m_pozicija, m_spirala, m_uzengija, m_van};
    const CId* const po = pozicije;
    for (const auto& s : slucajevi)
    {
        // The arrangement the previous case remembered would choose its own stirrup.
        Dlg::PonistiZapamceno();
        TekucaPozicija(pozicije[s.tekuca]);
        Pokreni(
            [&](Dlg& d)
            {
                EXPECT_EQ(po[s.uzengija], d.DajUzengiju()) << s.tekuca;
                EXPECT_EQ(po[s.sipka], d.DajSipku()) << s.tekuca;
                EXPECT_EQ(po[s.uzengija], d.MrezaUzengija().IzabranaPozicija()) << s.tekuca;
            });
    }
}

TEST_F(CeoPresekDlgTest, TheCombosAndFieldsStartFromTheStatics)
{
    // The first case repeats the first-run values. The second moves all four away from them, with
    // the last display kind, the last dimension kind and a negative cover, so a control that
    // ignored its static would fail there.
    struct
    {
        int crtaSe, prikaz, tip;
        double a;
    } const slucajevi[] = {{1, 0, 0, 2.0}, {0, 3, 4, -1.5}};
    const wchar_t* const prikazi[] = {L"Poprecni presek", L"Geometrija pozicije", L"Sipke iz izabrane oplate",
                                      L"Sve sipke"};
    const wchar_t* const tipovi[] = {L"Zvezdasto", L"Paralelno", L"Pojedinacno", L"Nepovezano", L"Bez kote"};
    for (const auto& s : slucajevi)
    {
        Dlg::PonistiZapamceno();
        Dlg::gm_bCrtaSe = s.crtaSe;
        Dlg::gm_nNacinPrikaza = s.prikaz;
        Dlg::gm_nTipKotiranja = s.tip;
        Dlg::gm_dRastojanje = s.a;
        Pokreni(
            [&](Dlg& d)
            {
                const HWND prikaz = Item(d, Dlg::kNacinPrikaza);
                ASSERT_EQ(4, (int)::SendMessageW(prikaz, CB_GETCOUNT, 0, 0));
                for (int i = 0; i < 4; ++i)
                    EXPECT_EQ(std::wstring(prikazi[i]), Linija(prikaz, i));
                EXPECT_EQ(s.prikaz, (int)::SendMessageW(prikaz, CB_GETCURSEL, 0, 0));
                EXPECT_EQ(s.prikaz, d.m_pregled.DajNacinPrikaza());
                const HWND tip = Item(d, Dlg::kTipKotiranja);
                ASSERT_EQ(5, (int)::SendMessageW(tip, CB_GETCOUNT, 0, 0));
                for (int i = 0; i < 5; ++i)
                    EXPECT_EQ(std::wstring(tipovi[i]), Linija(tip, i));
                EXPECT_EQ(s.tip, (int)::SendMessageW(tip, CB_GETCURSEL, 0, 0));
                EXPECT_EQ(s.crtaSe != 0, Cekiran(d, Dlg::kCrtaSe));
                // With the outline off its dimensions are off and neither they nor the cover take input.
                EXPECT_EQ(s.crtaSe != 0, Cekiran(d, Dlg::kKote));
                EXPECT_EQ(s.crtaSe != 0, Omogucen(d, Dlg::kKote));
                EXPECT_EQ(s.crtaSe != 0, Omogucen(d, Dlg::kRastojanje));
                // The field is compared as a number, so the check does not depend on how many
                // decimals the dialog writes.
                EXPECT_DOUBLE_EQ(s.a, std::stod(Tekst(d, Dlg::kRastojanje)));
            });
        // Only the outline switch was set before the run; the dimensions were still 1 from the
        // reset. In the second case they must be 0 afterwards, which shows that opening the dialog
        // with the outline off also writes the dimensions' static, not just the check box.
        EXPECT_EQ(s.crtaSe, Dlg::gm_bKote);
    }
}

// Reaches the preview's graphic context.
struct Kontekst : CEditWithCmndGCceoPresek
{
    using CEditWithCmndGCceoPresek::GetGC;
};

// Row 1 is the straight bar, row 2 the stirrup; only the stirrup matches a template.
TEST_F(CeoPresekDlgTest, ChoosingAStirrupRowRecomputesTheArrangement)
{
    Pokreni(
        [&](Dlg& d)
        {
            // The straight bar is built without a template.
            EXPECT_EQ(m_pozicija, d.DajUzengiju());
            // Type -1 means that no template was recognised. The arrangement is still usable, with
            // lines of its own, which is why the line count is checked apart from the type.
            EXPECT_EQ(-1, d.m_pregled.DajRaspored().m_nTip);
            EXPECT_LT(0, d.m_pregled.DajRaspored().m_aLinije.GetSize());
            EXPECT_FALSE(Vidljiv(d, Dlg::kPromenaOse));
            // Going through rows 2, 1, 2 tests the change in both directions, so something left
            // behind by the template arrangement would show on row 1 and something missing after
            // row 1 would show on the second visit to row 2.
            struct
            {
                int red;
                CId uzengija;
                int tip;
            } const koraci[] = {{2, m_uzengija, 0}, {1, m_pozicija, -1}, {2, m_uzengija, 0}};
            for (const auto& k : koraci)
            {
                Red(d, true, k.red);
                EXPECT_EQ(k.uzengija, d.DajUzengiju()) << k.red;
                EXPECT_EQ(k.red, d.MrezaUzengija().IstaknutiRed());
                const CRasporedSipkiPreseka& r = d.m_pregled.DajRaspored();
                EXPECT_EQ(k.tip, r.m_nTip) << k.red;
                ASSERT_EQ(1, r.m_aPozicije.GetSize());
                EXPECT_EQ(k.uzengija, r.m_aPozicije[0]);
                EXPECT_EQ(k.tip == 0, Vidljiv(d, Dlg::kPromenaOse)) << k.red;
                EXPECT_FALSE(Cekiran(d, Dlg::kPromenaOse));
                // A newly computed arrangement has no leg chosen, so the count field is disabled
                // until a leg is picked. Both must hold after each row change, or the field would
                // refer to a leg of the arrangement before.
                EXPECT_EQ(-1, d.m_pregled.DajIzabranuLiniju());
                EXPECT_FALSE(Omogucen(d, Dlg::kBrojSipki));
            }
            // The highlighted row again recomputes nothing: the swapped corners stay swapped.
            Klik(d, Dlg::kPromenaOse);
            // Leaving row 2 and coming back recomputes the arrangement and clears the axis box, as
            // the loop above checked. The box is therefore ticked once more afterwards, for the
            // check that follows.
            Red(d, true, 1);
            Red(d, true, 2);
            Klik(d, Dlg::kPromenaOse);
            // The same row but another column: the focus cell changes while the row does not. If
            // this recomputed the arrangement, the axis box would be unticked again, as it is
            // after a real row change.
            d.MrezaUzengija().Grid().SetFocusCell(2, 2);
            uit::Pump();
            EXPECT_TRUE(Cekiran(d, Dlg::kPromenaOse));
        });
}

TEST_F(CeoPresekDlgTest, ACircularStirrupChoosesItsOnlyLeg)
{
    CGeometrijaSipke krug;
    ASSERT_EQ(1, krug.SetKrug(CTacka(0, 0, 0), CTacka(20, 0, 0), 5, CVektor::zVektor));
    const CId kruzna = Pozicija(L"B500B", L"8", &krug);
    Pokreni(
        [&](Dlg& d)
        {
            // The circle is the fifth position and is listed after 1 and 3, so it stands in row 3
            // of the stirrup grid.
            ASSERT_EQ((std::vector<int>{1, 3, 5}), Brojevi(d.MrezaUzengija().Redovi()));
            Red(d, true, 3);
            EXPECT_EQ(kruzna, d.DajUzengiju());
            EXPECT_TRUE(d.m_pregled.DajRaspored().m_bKruzna);
            // An arrangement of a rectangle opens with no leg chosen (-1). The circle has a single
            // one, so it is chosen without a click and the count field is enabled at once. The
            // axis switch stays hidden.
            EXPECT_EQ(0, d.m_pregled.DajIzabranuLiniju());
            EXPECT_TRUE(Omogucen(d, Dlg::kBrojSipki));
            EXPECT_FALSE(Vidljiv(d, Dlg::kPromenaOse));
        });
}

// Yes drops the assignments and takes the new row; No keeps the old row and its bars. The box
// comes once the grid's report has returned.
TEST_F(CeoPresekDlgTest, TheWarningAsksBeforeAssignedBarsAreDropped)
{
    // The refusal (2) comes first and the acceptance (1) second. The reset at the start of each
    // pass is needed because the first pass leaves an arrangement with a bar behind, which the
    // second run would otherwise open on.
    for (int odgovor : {2, 1})
    {
        SCOPED_TRACE(odgovor);
        Dlg::PonistiZapamceno();
        m_vozac.m_poruke.clear();
        m_vozac.m_odgovori = {odgovor};
        Pokreni(
            [&](Dlg& d)
            {
                Red(d, true, 2);
                Dodeli(d, m_pozicija);
                // The focus is set directly, not through Red, because Red also pumps messages.
                // This leaves a moment between the change of row and its handling, in which the
                // box must not have appeared yet.
                d.MrezaUzengija().Grid().SetFocusCell(1, 1);
                EXPECT_TRUE(m_vozac.m_poruke.empty());
                uit::Pump();
                ASSERT_EQ(1u, m_vozac.m_poruke.size());
                EXPECT_EQ(L"Poprecni presek sadrzi armaturu.\n\nZelite li da nastavite?",
                          m_vozac.m_poruke[0].first);
                EXPECT_EQ(L"Upozorenje", m_vozac.m_poruke[0].second);
                const bool da = odgovor == 1;
                // With answer 1 the straight bar of row 1 is taken and the assignment count falls
                // to 0. With answer 2 the stirrup of row 2 and its one bar stay.
                EXPECT_EQ(da ? m_pozicija : m_uzengija, d.DajUzengiju());
                EXPECT_EQ(da ? 1 : 2, d.MrezaUzengija().IstaknutiRed());
                EXPECT_EQ(da ? 0 : 1, d.m_pregled.DajRaspored().m_Dodela.GetSize());
                // After a refusal the focus cell must be back on row 2 as well. The highlighted
                // row alone is not enough: focus left on row 1 would disagree with the stirrup
                // that is still in use.
                EXPECT_EQ(da ? 1 : 2, d.MrezaUzengija().Grid().GetFocusCell().row);
            });
    }
}

TEST_F(CeoPresekDlgTest, TheFormworkComboAndTheTypicalStirrupAskTheSameWarning)
{
    const CId prazna = NovaOplata(L"Prazna");
    int pozvana = 0;
    // One refusal for the formwork combo and one for the typical stirrup button. The count of two
    // boxes at the end confirms that each of them asked once.
    m_vozac.m_odgovori = {2, 2};
    Pokreni(
        [&](Dlg& d)
        {
            // The comma expression counts the call and then returns false. The count must still be
            // 0 at the end: the question comes before the placing routine is called, so a refusal
            // keeps the routine from running at all.
            d.PostaviTipskuSipku([&](CId&, CId&, CTransform&, int) { return ++pozvana, false; });
            Red(d, true, 2);
            Dodeli(d, m_pozicija);
            Izaberi(d, Dlg::kOplata, 1);
            EXPECT_EQ(0, (int)::SendMessageW(Item(d, Dlg::kOplata), CB_GETCURSEL, 0, 0));
            EXPECT_EQ(m_oplata, d.DajOplatu());
            EXPECT_EQ(m_uzengija, d.DajUzengiju());
            Klik(d, Dlg::kTipska);
            EXPECT_EQ(1, d.m_pregled.DajRaspored().m_Dodela.GetSize());
        });
    EXPECT_EQ(0, pozvana);
    EXPECT_EQ(2u, m_vozac.m_poruke.size());
    // The refusal must leave the document alone as well, not just set the combo back to index 0.
    EXPECT_EQ(m_oplata, TekucaOplata());
    (void)prazna;
}

// A formwork without stirrup candidates leaves the preview empty and the outline off.
TEST_F(CeoPresekDlgTest, ChangingTheFormworkRefillsBothGridsAndMakesItCurrent)
{
    const CId prazna = NovaOplata(L"Prazna");
    Pokreni(
        [&](Dlg& d)
        {
            // The stirrup has no bars assigned in this run, so changing the formwork brings no
            // warning, and no answer is queued for one.
            Red(d, true, 2);
            Izaberi(d, Dlg::kOplata, 1);
            EXPECT_EQ(prazna, d.DajOplatu());
            EXPECT_EQ(prazna, TekucaOplata());
            EXPECT_TRUE(d.MrezaUzengija().Redovi().empty());
            EXPECT_TRUE(d.MrezaSipki().Redovi().empty());
            // The header is counted as a row, so a grid without positions still reports 1.
            // Position rows therefore start at 1, which is how Red numbers them.
            EXPECT_EQ(1, d.MrezaUzengija().Grid().GetRowCount());
            EXPECT_TRUE(d.DajUzengiju().IsNull());
            EXPECT_FALSE(d.ImaUzengiju());
            EXPECT_EQ(0, d.m_pregled.DajOplatu().GetSize());
            for (int id : {Dlg::kCrtaSe, Dlg::kKote})
            {
                EXPECT_FALSE(Cekiran(d, id)) << id;
                EXPECT_FALSE(Omogucen(d, id)) << id;
            }
            EXPECT_FALSE(Omogucen(d, Dlg::kRastojanje));
            EXPECT_FALSE(Omogucen(d, Dlg::kPloca));
            Izaberi(d, Dlg::kOplata, 0);
            EXPECT_EQ(m_oplata, TekucaOplata());
            EXPECT_EQ((std::vector<int>{1, 3}), Brojevi(d.MrezaUzengija().Redovi()));
            EXPECT_TRUE(d.ImaUzengiju());
            EXPECT_TRUE(Omogucen(d, Dlg::kCrtaSe));
        });
    // Going to the empty formwork switched the outline off, and coming back only made its box
    // available again without ticking it. The static therefore stays 0 although a stirrup is
    // present at the end.
    EXPECT_EQ(0, Dlg::gm_bCrtaSe);
}

// OK keeps the stirrup and its bars for the next run in the same drawing; an erased stirrup
// or another drawing starts empty on the current formwork.
TEST_F(CeoPresekDlgTest, TheRememberedArrangementComesBackOnlyForItsStirrupInItsDrawing)
{
    auto prvi = [&](Dlg& d)
    {
        Red(d, true, 2);
        Dodeli(d, m_pozicija);
        Klik(d, IDOK);
    };
    // This lambda changes nothing before its OK, so it can be used for several runs: each one
    // checks what was remembered and hands the same arrangement on to the next.
    auto isti = [&](Dlg& d)
    {
        EXPECT_EQ(m_uzengija, d.DajUzengiju());
        EXPECT_EQ(m_oplata, d.DajOplatu());
        EXPECT_EQ(2, d.MrezaUzengija().IstaknutiRed());
        EXPECT_EQ(0, d.m_pregled.DajRaspored().m_nTip);
        EXPECT_EQ(m_pozicija, Dodeljena(d.m_pregled.DajRaspored()));
        // Recognised in its remembered orientation: the axis switch of a rectangle shows.
        EXPECT_TRUE(Vidljiv(d, Dlg::kPromenaOse));
        Klik(d, IDOK);
    };
    EXPECT_EQ(IDOK, Pokreni(prvi));
    EXPECT_EQ(IDOK, Pokreni(isti));
    // Cancel remembers too.
    Pokreni([&](Dlg& d) { EXPECT_EQ(m_pozicija, Dodeljena(d.m_pregled.DajRaspored())); });
    // Another formwork made current meanwhile: the run opens on the stirrup's own.
    {
        // NovaOplata only adds the formwork; the block then makes it current. The run that follows
        // still expects m_oplata, so the formwork of the remembered stirrup has to win over the
        // current one of the document.
        const CId druga = NovaOplata(L"Druga");
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        d->SetTekucaOplata(druga);
        mgr.closeobj(d);
    }
    EXPECT_EQ(IDOK, Pokreni(isti));
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        // The fixture's formwork is made current again. The last run no longer finds its stirrup
        // and opens on the current formwork, so its checks depend on this being the one that holds
        // the positions.
        d->SetTekucaOplata(m_oplata);
        mgr.closeobj(d);
    }

    CBiracOplateIPozicije::ObrisiPozicije({m_uzengija});
    ASSERT_TRUE(Obrisana(m_uzengija));
    Pokreni(
        [&](Dlg& d)
        {
            // With the stirrup erased, the choice falls back to the first row of the stirrup grid,
            // the straight bar, and the bar assigned earlier does not come along.
            EXPECT_EQ(m_pozicija, d.DajUzengiju());
            EXPECT_EQ(m_oplata, d.DajOplatu());
            EXPECT_EQ(0, d.m_pregled.DajRaspored().m_Dodela.GetSize());
        });
}

// Another drawing made the working one, the remembered one left open or closed: the dialog
// starts empty without touching the remembered ids.
TEST_F(CeoPresekDlgTest, AnArrangementOfAnotherDrawingIsNeverOpened)
{
    // The order of the two cases matters: the second one closes the first drawing for good, so
    // there would be nothing to return to after it.
    for (bool zatvoren : {false, true})
    {
        SCOPED_TRACE(zatvoren);
        EXPECT_EQ(IDOK, Pokreni(
                            [&](Dlg& d)
                            {
                                Red(d, true, 2);
                                Dodeli(d, m_pozicija);
                                Klik(d, IDOK);
                            }));
        ASSERT_EQ(1, Dlg::ZapamcenRaspored().m_aPozicije.GetSize());
        // The second drawing belongs to this pass. When the first one stays open, the second is
        // destroyed at the end of the pass, so the working database has to be turned back to m_db
        // before that. In the closed case m_db takes it over instead, which destroys the first
        // drawing and keeps the second alive for TearDown.
        std::unique_ptr<AcDbDatabase> drugi = std::make_unique<AcDbDatabase>();
        acdbHostApplicationServices()->setWorkingDatabase(drugi.get());
        ASSERT_TRUE(CDokument::InitDocument(drugi.get()));
        // Closing the first drawing leaves the second working.
        if (zatvoren) m_db = std::move(drugi);
        Pokreni(
            [&](Dlg& d)
            {
                EXPECT_TRUE(d.DajUzengiju().IsNull());
                // Both sides are read while the second drawing is the working one, so this
                // compares with the current formwork of that drawing, not of the one where the
                // arrangement was made.
                EXPECT_EQ(TekucaOplata(), d.DajOplatu());
                EXPECT_EQ(0, d.m_pregled.DajRaspored().m_aPozicije.GetSize());
                EXPECT_EQ(0, d.m_pregled.DajRaspored().m_Dodela.GetSize());
            });
        // The run in the second drawing leaves an empty arrangement remembered, so ids of the
        // first drawing do not linger in the static after it.
        EXPECT_EQ(0, Dlg::ZapamcenRaspored().m_aPozicije.GetSize());
        // Back in the first drawing for the closed case.
        if (!zatvoren) acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
    }
}

// A circular stirrup's arrangement is remembered too: the next run opens on it with its count
// of bars and the bar it was given.
TEST_F(CeoPresekDlgTest, TheRememberedCircularArrangementComesBackWithItsCountAndBar)
{
    CGeometrijaSipke krug;
    ASSERT_EQ(1, krug.SetKrug(CTacka(0, 0, 0), CTacka(20, 0, 0), 5, CVektor::zVektor));
    const CId kruzna = Pozicija(L"B500B", L"8", &krug);
    int prvobitno = 0;
    EXPECT_EQ(IDOK, Pokreni(
                        [&](Dlg& d)
                        {
                            Red(d, true, 3);
                            ASSERT_EQ(kruzna, d.DajUzengiju());
                            ASSERT_EQ(1, d.m_pregled.DajRaspored().m_aLinije.GetSize());
                            prvobitno = d.m_pregled.DajRaspored().m_aLinije[0].GetSipkiURedu();
                            Kucaj(d, Dlg::kBrojSipki, L"7", Dlg::kRedovi);
                            Dodeli(d, m_pozicija);
                            Klik(d, IDOK);
                        }));
    // If the circle already started with 7 bars, finding 7 in the next run would not show that the
    // typed count was remembered.
    ASSERT_NE(7, prvobitno);
    Pokreni(
        [&](Dlg& d)
        {
            EXPECT_EQ(kruzna, d.DajUzengiju());
            const CRasporedSipkiPreseka& r = d.m_pregled.DajRaspored();
            EXPECT_TRUE(r.m_bKruzna);
            ASSERT_EQ(1, r.m_aLinije.GetSize());
            EXPECT_EQ(7, r.m_aLinije[0].GetSipkiURedu());
            EXPECT_EQ(L"7", Tekst(d, Dlg::kBrojSipki));
            EXPECT_EQ(m_pozicija, Dodeljena(r));
            EXPECT_EQ(0, d.m_pregled.DajIzabranuLiniju());
        });
}

// An arrangement built without a template (the straight bar of row 1) is remembered too: the
// next run opens on it with its lines and the bar it was given.
TEST_F(CeoPresekDlgTest, TheRememberedArrangementWithoutATemplateComesBackWithItsBar)
{
    CRasporedSipkiPreseka dato;
    EXPECT_EQ(IDOK, Pokreni(
                        [&](Dlg& d)
                        {
                            // Row 1 is already chosen when the dialog opens, and focusing the
                            // highlighted row again recomputes nothing. Going over row 2 makes the
                            // choice of row 1 a real change that builds its arrangement.
                            Red(d, true, 2);
                            Red(d, true, 1);
                            ASSERT_EQ(m_pozicija, d.DajUzengiju());
                            ASSERT_EQ(-1, d.m_pregled.DajRaspored().m_nTip);
                            Dodeli(d, m_uzengija);
                            // A copy, not a reference, taken before OK: the dialog object is gone
                            // when the second run compares its lines with these.
                            dato = d.m_pregled.DajRaspored();
                            Klik(d, IDOK);
                        }));
    // Without at least one line the loop in the second run would compare nothing and pass.
    ASSERT_LT(0, dato.m_aLinije.GetSize());
    Pokreni(
        [&](Dlg& d)
        {
            EXPECT_EQ(m_pozicija, d.DajUzengiju());
            const CRasporedSipkiPreseka& r = d.m_pregled.DajRaspored();
            EXPECT_EQ(-1, r.m_nTip);
            ASSERT_EQ(dato.m_aLinije.GetSize(), r.m_aLinije.GetSize());
            for (int i = 0; i < r.m_aLinije.GetSize(); ++i)
                EXPECT_TRUE(dato.m_aLinije[i] == r.m_aLinije[i]) << i;
            EXPECT_EQ(m_uzengija, Dodeljena(r));
        });
}

// Each placed typical stirrup replaces the one before and is chosen with its placement tried
// first; Cancel takes the last one out of the drawing, OK keeps it.
TEST_F(CeoPresekDlgTest, ATypicalStirrupReplacesTheEarlierOneAndCancelDeletesIt)
{
    CTransform okret;
    // Unlike any candidate of the position itself.
    okret.Rotiraj(CTacka(0, 0, 0), CVektor::zVektor, std::numbers::pi);
    okret.Transliraj(CVektor(10, 20, 0));
    // The second one placed elsewhere: its own placement is tried, not the first one's.
    CTransform drugi = okret;
    drugi.Transliraj(CVektor(5, 7, 0));
    for (int kraj : {IDCANCEL, IDOK})
    {
        SCOPED_TRACE(kraj);
        Dlg::PonistiZapamceno();
        // These lists live outside the steps because they are checked after the dialog has closed,
        // when it is known whether Cancel or OK decided the fate of the last stirrup.
        std::vector<CId> predlozene, napravljene;
        std::vector<int> opcije;
        Pokreni(
            [&](Dlg& d)
            {
                // The routine stands in for placing a stirrup by hand. The position parameter
                // works both ways: on entry it holds the typical stirrup placed before, null the
                // first time, and on return the new one. Returning true tells the dialog that
                // something was placed.
                d.PostaviTipskuSipku(
                    [&](CId& oplata, CId& pozicija, CTransform& polozaj, int opcija)
                    {
                        EXPECT_EQ(m_oplata, oplata);
                        predlozene.push_back(pozicija);
                        opcije.push_back(opcija);
                        pozicija = Uzengija(Pravougaonik());
                        // A bar of its own offers a matching candidate too.
                        U(pozicija, 0, new CSipka);
                        // The list is still empty on the first call, which gets okret, and holds
                        // one entry on the second, which gets drugi. This line must therefore stay
                        // before the push_back below it, or both calls would get the second
                        // placement.
                        polozaj = napravljene.empty() ? okret : drugi;
                        napravljene.push_back(pozicija);
                        return true;
                    });
                Klik(d, Dlg::kTipska);
                Klik(d, Dlg::kTipska);
                ASSERT_EQ(2u, napravljene.size());
                EXPECT_TRUE(Obrisana(napravljene[0]));
                EXPECT_FALSE(Obrisana(napravljene[1]));
                EXPECT_EQ(napravljene[1], d.DajUzengiju());
                EXPECT_EQ(napravljene[1], d.MrezaUzengija().IzabranaPozicija());
                // The dialog keeps a list of the typical stirrups it must account for at the end.
                // After two placements it holds just the second, because the first was already
                // erased when it was replaced.
                ASSERT_EQ(1, d.TipskeUzengije().GetSize());
                EXPECT_EQ(napravljene[1], d.TipskeUzengije()[0]);
                EXPECT_TRUE(Dlg::gm_kandidat.IsEqual(drugi, m_tol));
                EXPECT_EQ(0, d.m_pregled.DajRaspored().m_nTip);
                // Nothing placed: nothing changes.
                d.PostaviTipskuSipku([](CId&, CId&, CTransform&, int) { return false; });
                Klik(d, Dlg::kTipska);
                EXPECT_EQ(napravljene[1], d.DajUzengiju());
                // In the Cancel case nothing is clicked here: Pokreni presses Cancel itself on a
                // dialog that the steps leave open.
                if (kraj == IDOK) Klik(d, IDOK);
            });
        // The first call was offered a null position and the second the stirrup made by the first,
        // so the dialog passes on its latest typical stirrup and not the one chosen at the start.
        EXPECT_EQ((std::vector<CId>{CId(), napravljene[0]}), predlozene);
        EXPECT_EQ((std::vector<int>{1, 1}), opcije);
        EXPECT_EQ(kraj == IDCANCEL, Obrisana(napravljene[1]));
    }
}

TEST_F(CeoPresekDlgTest, OkTakesAScaleFromOneHundredthToTenThousand)
{
    // Both bounds belong to the range: 0.01 and 10000 close the dialog, while 0.0099 and 10000.5
    // keep it open. A space after the number is accepted, but a letter after it, text without a
    // number or an empty field is refused.
    struct
    {
        const wchar_t* razmera;
        bool zatvara;
    } const slucajevi[] = {{L"0.0099", false}, {L"0.01", true}, {L"10000", true}, {L"10000.5", false},
                           {L"20 ", true},     {L"abc", false}, {L"20x", false},  {L"", false}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.razmera);
        bool otvoren = false;
        AcDbObjectId stil;
        // The text is written twice around CB_SETCURSEL because choosing -1 drops the list
        // selection and also clears the edit field of the combo. Without the second write each
        // case would test an empty field.
        Pokreni(
            [&](Dlg& d)
            {
                ::SetWindowTextW(Item(d, Dlg::kRazmera), s.razmera);
                ::SendMessageW(Item(d, Dlg::kRazmera), CB_SETCURSEL, (WPARAM)-1, 0);
                ::SetWindowTextW(Item(d, Dlg::kRazmera), s.razmera);
                Klik(d, IDOK);
                // Read inside the steps, since Pokreni presses Cancel on a dialog that is still
                // open and the difference would be lost afterwards. The window is tested first,
                // because an accepted OK may have destroyed it.
                otvoren = ::IsWindow(d.m_hWnd) && !d.IsEnded();
                stil = d.DajStilDimenzija();
            });
        EXPECT_EQ(!s.zatvara, otvoren);
        // The host style chosen in its combo, the drawing's own at the start.
        EXPECT_EQ(s.zatvara, !stil.isNull());
        // The remembered scale is checked only for accepted values. For the text with a trailing
        // space the parsed value is 20, so the stored scale must be the number and not depend on
        // the text.
        if (s.zatvara)
        {
            EXPECT_EQ(m_db->dimstyle(), stil);
            EXPECT_DOUBLE_EQ(std::stod(s.razmera), Dlg::gm_dRazmera);
        }
    }
}

// A leg chosen in the preview fills "n =", "Redovi =" and "e ="; a second row gets 4.5 cm.
TEST_F(CeoPresekDlgTest, TheLegFieldsFollowTheChosenLeg)
{
    Pokreni(
        [&](Dlg& d)
        {
            Red(d, true, 2);
            d.m_pregled.PostaviIzabranuLiniju(0);
            // Setting the leg in the preview from code does not fill the fields by itself here;
            // this call tells the dialog of the choice, as a click in the preview would. The tests
            // that choose a leg from code make the two calls together, in this order.
            d.IzabranaLinija();
            const CLinijaArm& a = d.m_pregled.DajRaspored().m_aLinije[0];
            ASSERT_EQ(1, a.GetRedova());
            EXPECT_EQ(a.GetSipkiURedu(), std::stoi(Tekst(d, Dlg::kBrojSipki)));
            EXPECT_EQ(L"1", Tekst(d, Dlg::kRedovi));
            EXPECT_TRUE(Omogucen(d, Dlg::kBrojSipki));
            EXPECT_EQ(a.RedoviIzmenljivi(), Omogucen(d, Dlg::kRedovi));
            // With one row there is no distance between rows, so its field is disabled. It is
            // enabled after the row count becomes 2, when the dialog has put a distance in.
            EXPECT_FALSE(Omogucen(d, Dlg::kRazmakRedova));
            Kucaj(d, Dlg::kRedovi, L"2", Dlg::kBrojSipki);
            // The leg is fetched from the preview again and not read through the earlier
            // reference, because the typed value went through the dialog, which may have set a
            // whole new arrangement.
            const CLinijaArm& b = d.m_pregled.DajRaspored().m_aLinije[0];
            EXPECT_EQ(2, b.GetRedova());
            EXPECT_NEAR(4.5, b.GetRazmakRedova(), 1e-9);
            EXPECT_NEAR(4.5, std::stod(Tekst(d, Dlg::kRazmakRedova)), 1e-9);
            EXPECT_EQ(L"cm", Tekst(d, Dlg::kJedinica));
            EXPECT_TRUE(Omogucen(d, Dlg::kRazmakRedova));
            Kucaj(d, Dlg::kRazmakRedova, L"6", Dlg::kBrojSipki);
            EXPECT_NEAR(6, d.m_pregled.DajRaspored().m_aLinije[0].GetRazmakRedova(), 1e-9);
            Kucaj(d, Dlg::kBrojSipki, L"3", Dlg::kRedovi);
            EXPECT_EQ(3, d.m_pregled.DajRaspored().m_aLinije[0].GetSipkiURedu());
            // Another display kind has no leg fields.
            Izaberi(d, Dlg::kNacinPrikaza, 1);
            for (int id : {Dlg::kBrojSipki, Dlg::kRedovi, Dlg::kRazmakRedova})
            {
                EXPECT_EQ(L"", Tekst(d, id)) << id;
                EXPECT_FALSE(Omogucen(d, id)) << id;
            }
            // The static follows the combo at once, without waiting for OK.
            EXPECT_EQ(1, Dlg::gm_nNacinPrikaza);
        });
}

// Choosing a leg gives "n =" the focus with its whole text selected; without leg fields the
// focus stays where it was.
TEST_F(CeoPresekDlgTest, ChoosingALegFocusesTheCountWithItsTextSelected)
{
    Pokreni(
        [&](Dlg& d)
        {
            Red(d, true, 2);
            ::SetFocus(Item(d, Dlg::kRazmera));
            d.m_pregled.PostaviIzabranuLiniju(0);
            d.IzabranaLinija();
            EXPECT_EQ(::GetFocus(), Item(d, Dlg::kBrojSipki));
            // The two values start as the opposite of a valid answer: a start of 1 and an end of 0
            // would both fail if the control did not answer the message.
            DWORD od = 1, doo = 0;
            ::SendMessageW(Item(d, Dlg::kBrojSipki), EM_GETSEL, (WPARAM)&od, (LPARAM)&doo);
            EXPECT_EQ(0u, od);
            EXPECT_EQ(Tekst(d, Dlg::kBrojSipki).size(), (size_t)doo);
            EXPECT_FALSE(Tekst(d, Dlg::kBrojSipki).empty());
            Izaberi(d, Dlg::kNacinPrikaza, 1);
            ::SetFocus(Item(d, Dlg::kRazmera));
            // In this display kind the count field is empty and disabled, so the same call that
            // moved the focus above must now leave it on the scale combo.
            d.IzabranaLinija();
            EXPECT_EQ(::GetFocus(), Item(d, Dlg::kRazmera));
        });
}

TEST_F(CeoPresekDlgTest, ThePositionTextNamesNumberStirrupMarkAndDiameter)
{
    // The fixture numbers the next position 12, so the text is tested with a number of two digits
    // as well as with 3.
    m_nSledeciBroj = 12;
    const CId dvanaest = Pozicija(L"B500B", L"10");
    CString oznaka;
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        // The mark is taken from the design code of the document, as part of the expected text, so
        // the test does not fix one particular mark. It stands between the number and the diameter
        // of a stirrup; the text of position 12, which is not one, goes straight from the number
        // to the diameter sign.
        oznaka = d->GetPropis().GetCelikOznakaZaUzengijuUKotiStr();
        mgr.closeobj(d);
    }
    const std::wstring uzengija = std::wstring(L"Pozicija (3)") + oznaka.GetString() + L"\u00D8 8";
    Pokreni(
        [&](Dlg& d)
        {
            d.PrikaziPoziciju(dvanaest);
            EXPECT_EQ(L"Pozicija (12)\u00D8 10", Tekst(d, Dlg::kPozicija));
            d.PrikaziPoziciju(m_uzengija);
            EXPECT_EQ(uzengija, Tekst(d, Dlg::kPozicija));
            d.PrikaziPoziciju(CId());
            EXPECT_EQ(L"Pozicija", Tekst(d, Dlg::kPozicija));
        });
}

// A segment chosen in the preview shows the cover plus its extra cover in "a seg ="; a typed
// value stores the difference, or goes back when the outline refuses it; differing extra covers
// leave "a =" empty. "Crta se" switches the dimensions, the cover and the slab.
TEST_F(CeoPresekDlgTest, TheOutlineGroupFollowsCoverAndSwitches)
{
    Pokreni(
        [&](Dlg& d)
        {
            Red(d, true, 2);
            ASSERT_EQ(1, d.m_pregled.DajOplatuBezPloce().GetSize());
            const CPoliLinija3d& oplata = d.m_pregled.DajOplatuBezPloce()[0];
            const int n = oplata.BrojSegmenata();
            ASSERT_LE(4, n);
            // A click on the middle of the first segment chooses it.
            CTacka sredina = oplata.GetCvor(0);
            sredina = CTacka((sredina.GetX() + oplata.GetCvor(1).GetX()) / 2,
                             (sredina.GetY() + oplata.GetCvor(1).GetY()) / 2, 0);
            // The middle is computed in the coordinates of the section. The view's transformation
            // brings it to what the preview draws, and the graphic context then turns that into
            // pixels for a real mouse click.
            sredina.Transformisi(d.m_pregled.DajTransformaciju());
            // The using-declaration in Kontekst makes GetGC accessible, but the pointer keeps the
            // type of the class that declares the function. It can therefore be applied to the
            // dialog's own preview, which is not a Kontekst, without any cast of the object.
            CCmndGfxContext* (CEditWithCmndGC::*gc)() = &Kontekst::GetGC;
            const CPoint q = (d.m_pregled.*gc)()->ToDisplayDevice(CTacka2d(sredina.GetX(), sredina.GetY()));
            uit::MouseClick(d.m_pregled.m_hWnd, POINT{q.x, q.y}, uit::Button::Left, 0);
            ASSERT_EQ(0, d.m_pregled.DajSegment());
            EXPECT_TRUE(Omogucen(d, Dlg::kRastojanjeSegmenta));
            EXPECT_DOUBLE_EQ(2, std::stod(Tekst(d, Dlg::kRastojanjeSegmenta)));
            // The extra cover is the typed value less the cover of 2: typing 3 stores 1 and typing
            // 1 stores -1. In both cases the segments no longer agree, so "a =" has nothing single
            // to show.
            struct
            {
                const wchar_t* seg; // typed into "a seg ="
                double prvi;        // the segment's extra cover afterwards
                const wchar_t* a;   // "a =" afterwards
            } const slucajevi[] = {
                // The square corners follow a side moved out or in.
                {L"3", 1, L""},
                {L"1", -1, L""},
            };
            for (const auto& s : slucajevi)
            {
                SCOPED_TRACE(s.seg);
                Kucaj(d, Dlg::kRastojanjeSegmenta, s.seg, Dlg::kRazmera);
                const std::wstring t = Tekst(d, Dlg::kRastojanje);
                // An empty field is compared as it is, because std::stoi throws on empty text. A
                // filled one is reduced to its whole number, so its decimals do not matter.
                EXPECT_EQ(std::wstring(s.a), t.empty() ? t : std::to_wstring(std::stoi(t)));
                EXPECT_DOUBLE_EQ(2, Dlg::gm_dRastojanje);
                EXPECT_DOUBLE_EQ(s.prvi, d.m_pregled.DajOfsetSegmenta(0, 0));
                EXPECT_DOUBLE_EQ(2 + s.prvi, std::stod(Tekst(d, Dlg::kRastojanjeSegmenta)));
            }
            // Left empty while the extra covers differ, "a =" stays empty.
            Kucaj(d, Dlg::kRastojanje, L"", Dlg::kRazmera);
            EXPECT_EQ(L"", Tekst(d, Dlg::kRastojanje));
            Klik(d, Dlg::kCrtaSe);
            EXPECT_EQ(0, Dlg::gm_bCrtaSe);
            EXPECT_EQ(0, Dlg::gm_bKote);
            EXPECT_FALSE(Cekiran(d, Dlg::kKote));
            for (int id : {Dlg::kKote, Dlg::kRastojanje, Dlg::kStilDimenzija, Dlg::kPloca})
                EXPECT_FALSE(Omogucen(d, id)) << id;
            EXPECT_EQ(0, d.m_pregled.DajOplatu().GetSize());
            Klik(d, Dlg::kCrtaSe);
            EXPECT_TRUE(Cekiran(d, Dlg::kCrtaSe));
            for (int id : {Dlg::kKote, Dlg::kRastojanje, Dlg::kPloca})
                EXPECT_TRUE(Omogucen(d, id)) << id;
            // Switching the outline off also unticked the dimensions, and switching it on again
            // does not tick them back. The host style serves the dimensions, so its combo stays
            // disabled until their own box is clicked.
            EXPECT_FALSE(Omogucen(d, Dlg::kStilDimenzija));
            EXPECT_EQ(1, d.m_pregled.DajOplatu().GetSize());
            // The extra covers reset, "a =" shows the cover again.
            EXPECT_DOUBLE_EQ(2, std::stod(Tekst(d, Dlg::kRastojanje)));
            EXPECT_DOUBLE_EQ(0, d.m_pregled.DajOfsetSegmenta(0, 0));
            Klik(d, Dlg::kKote);
            EXPECT_TRUE(Omogucen(d, Dlg::kStilDimenzija));
            // The slab takes the first side and extent when none was chosen.
            EXPECT_FALSE(Omogucen(d, Dlg::kDpl));
            Klik(d, Dlg::kPloca);
            EXPECT_EQ(1, Dlg::gm_bPloca);
            // Side and extent were both -1, none chosen, before this click. Switching the slab on
            // sets each to 0, and the first button of each group shows it.
            EXPECT_EQ(0, Dlg::gm_nStranaPloce);
            EXPECT_EQ(0, Dlg::gm_nObimPloce);
            EXPECT_TRUE(Cekiran(d, Dlg::kGore));
            EXPECT_TRUE(Cekiran(d, Dlg::kLevoIDesno));
            EXPECT_TRUE(Omogucen(d, Dlg::kDpl));
        });
}

// A later segment chosen (the second, the last) takes its own extra cover and gives it back when
// the cover is typed again: the other segments keep none.
TEST_F(CeoPresekDlgTest, ALaterSegmentsCoverIsSetAndTakenBack)
{
    Pokreni(
        [&](Dlg& d)
        {
            Red(d, true, 2);
            ASSERT_EQ(1, d.m_pregled.DajOplatuBezPloce().GetSize());
            const int n = d.m_pregled.DajOplatuBezPloce()[0].BrojSegmenata();
            ASSERT_LE(4, n);
            // Segment n - 1 is the closing one. Its end is read as node n, so the outline must
            // answer for that index as well: with 4 segments the last one runs from node 3 to node
            // 4.
            for (const int segment : {1, n - 1})
            {
                SCOPED_TRACE(segment);
                // Fetched again in each pass, because the covers typed in the pass before rebuilt
                // the outline.
                const CPoliLinija3d& oplata = d.m_pregled.DajOplatuBezPloce()[0];
                CTacka sredina((oplata.GetCvor(segment).GetX() + oplata.GetCvor(segment + 1).GetX()) / 2,
                               (oplata.GetCvor(segment).GetY() + oplata.GetCvor(segment + 1).GetY()) / 2, 0);
                sredina.Transformisi(d.m_pregled.DajTransformaciju());
                CCmndGfxContext* (CEditWithCmndGC::*gc)() = &Kontekst::GetGC;
                const CPoint q =
                    (d.m_pregled.*gc)()->ToDisplayDevice(CTacka2d(sredina.GetX(), sredina.GetY()));
                uit::MouseClick(d.m_pregled.m_hWnd, POINT{q.x, q.y}, uit::Button::Left, 0);
                ASSERT_EQ(segment, d.m_pregled.DajSegment());
                // Typing 3 over a cover of 2 gives an extra cover of 1; typing 2 gives 0 again.
                // After each, all n segments are checked, so an extra cover stored under a
                // neighbouring index would be found.
                for (const auto& [tekst, ofset] : {std::pair{L"3", 1.0}, std::pair{L"2", 0.0}})
                {
                    Kucaj(d, Dlg::kRastojanjeSegmenta, tekst, Dlg::kRazmera);
                    for (int s = 0; s < n; ++s)
                        EXPECT_DOUBLE_EQ(s == segment ? ofset : 0, d.m_pregled.DajOfsetSegmenta(0, s))
                            << tekst << " " << s;
                    EXPECT_DOUBLE_EQ(2 + ofset, std::stod(Tekst(d, Dlg::kRastojanjeSegmenta))) << tekst;
                }
                // All extra covers are 0 again, so the segments agree and "a =" can show the
                // common cover instead of staying empty.
                EXPECT_DOUBLE_EQ(2, std::stod(Tekst(d, Dlg::kRastojanje)));
            }
        });
}

// A cover typed for a segment that the outline cannot take goes back, with the outline it had.
TEST_F(CeoPresekDlgTest, ASegmentCoverTheOutlineRefusesGoesBack)
{
    Pokreni(
        [&](Dlg& d)
        {
            Red(d, true, 2);
            ASSERT_EQ(1, d.m_pregled.DajOplatuBezPloce().GetSize());
            // A copy, not a reference, so the outline from before the refused value is still there
            // to compare node by node afterwards.
            const CPoliLinija3d pre = d.m_pregled.DajOplatuBezPloce()[0];
            CTacka sredina((pre.GetCvor(0).GetX() + pre.GetCvor(1).GetX()) / 2,
                           (pre.GetCvor(0).GetY() + pre.GetCvor(1).GetY()) / 2, 0);
            sredina.Transformisi(d.m_pregled.DajTransformaciju());
            CCmndGfxContext* (CEditWithCmndGC::*gc)() = &Kontekst::GetGC;
            const CPoint q = (d.m_pregled.*gc)()->ToDisplayDevice(CTacka2d(sredina.GetX(), sredina.GetY()));
            uit::MouseClick(d.m_pregled.m_hWnd, POINT{q.x, q.y}, uit::Button::Left, 0);
            ASSERT_EQ(0, d.m_pregled.DajSegment());
            // The difference would be -100 - 2 = -102, which would push the side inward by far
            // more than the 30 x 50 stirrup measures.
            Kucaj(d, Dlg::kRastojanjeSegmenta, L"-100", Dlg::kRazmera);
            EXPECT_DOUBLE_EQ(0, d.m_pregled.DajOfsetSegmenta(0, 0));
            EXPECT_DOUBLE_EQ(2, std::stod(Tekst(d, Dlg::kRastojanjeSegmenta)));
            ASSERT_EQ(1, d.m_pregled.DajOplatuBezPloce().GetSize());
            EXPECT_TRUE(IstiCvorovi(pre, d.m_pregled.DajOplatuBezPloce()[0]));
            EXPECT_DOUBLE_EQ(2, std::stod(Tekst(d, Dlg::kRastojanje)));
        });
}

// A cover typed into "a =" is the outline's at once: every side moves out by the difference and
// the segments' extra covers go.
TEST_F(CeoPresekDlgTest, ATypedCoverRebuildsTheOutlineAtOnce)
{
    Pokreni(
        [&](Dlg& d)
        {
            Red(d, true, 2);
            ASSERT_DOUBLE_EQ(2, Dlg::gm_dRastojanje);
            ASSERT_EQ(1, d.m_pregled.DajOplatuBezPloce().GetSize());
            // The extent is copied before typing. Going from a cover of 2 to 3.5 adds 1.5 on each
            // side, so the lower corner moves by -1.5 and the upper one by +1.5 in both
            // directions.
            const CGabarit pre = d.m_pregled.DajOplatuBezPloce()[0].GetGabarit();
            Kucaj(d, Dlg::kRastojanje, L"3.5", Dlg::kRazmera);
            EXPECT_DOUBLE_EQ(3.5, Dlg::gm_dRastojanje);
            ASSERT_EQ(1, d.m_pregled.DajOplatuBezPloce().GetSize());
            const CGabarit posle = d.m_pregled.DajOplatuBezPloce()[0].GetGabarit();
            EXPECT_NEAR(pre.GetMinTeme().GetX() - 1.5, posle.GetMinTeme().GetX(), 1e-6);
            EXPECT_NEAR(pre.GetMinTeme().GetY() - 1.5, posle.GetMinTeme().GetY(), 1e-6);
            EXPECT_NEAR(pre.GetMaxTeme().GetX() + 1.5, posle.GetMaxTeme().GetX(), 1e-6);
            EXPECT_NEAR(pre.GetMaxTeme().GetY() + 1.5, posle.GetMaxTeme().GetY(), 1e-6);
            EXPECT_DOUBLE_EQ(0, d.m_pregled.DajOfsetSegmenta(0, 0));
            EXPECT_DOUBLE_EQ(3.5, std::stod(Tekst(d, Dlg::kRastojanje)));
        });
}

// The slab joins the outline along the chosen side with the typed thickness, past the beam by
// 0.4 of the side's length on the chosen ends; a thickness the outline cannot take goes back.
// The schedule box turns the command's flag.
TEST_F(CeoPresekDlgTest, TheSlabFollowsItsSideExtentAndThickness)
{
    Pokreni(
        [&](Dlg& d)
        {
            Red(d, true, 2);
            ASSERT_EQ(1, d.m_pregled.DajOplatuBezPloce().GetSize());
            const CGabarit bez = d.m_pregled.DajOplatuBezPloce()[0].GetGabarit();
            const double x0 = bez.GetMinTeme().GetX(), x1 = bez.GetMaxTeme().GetX();
            const double y0 = bez.GetMinTeme().GetY(), y1 = bez.GetMaxTeme().GetY();
            // The slab's side runs along y, so its overhang is measured from the section's extent
            // in y and its thickness along x. A side 50 long would give an overhang of 20 at each
            // chosen end.
            const double van = 0.4 * (y1 - y0);
            // The outline's extent, and the x span of its corners past the beam's low end.
            struct SOplata
            {
                CGabarit g;
                // The span starts inverted, so the first corner found replaces both limits. If no
                // corner lies past the beam's end, the difference stays hugely negative and the
                // check for a thickness of 10 fails.
                double xMin = 1e9, xMax = -1e9;
            };
            // Reads the outline anew at each call, as the slab changes it between the checks. The
            // outline may consist of several polylines, so their extents are joined, starting from
            // an empty one.
            auto oplata = [&]
            {
                SOplata o;
                o.g.SetEmpty();
                for (int i = 0; i < d.m_pregled.DajOplatu().GetSize(); ++i)
                {
                    const CPoliLinija3d& p = d.m_pregled.DajOplatu()[i];
                    o.g.Prosiri(p.GetGabarit());
                    // The beam itself ends at y0, so corners below it belong to the overhanging
                    // slab. The spread of their x values is therefore the slab's thickness; the
                    // small tolerance keeps the beam's own corners out.
                    for (int k = 0; k < p.BrojCvorova(); ++k)
                        if (p.GetCvor(k).GetY() < y0 - 1e-6)
                            o.xMin = std::min(o.xMin, p.GetCvor(k).GetX()),
                            o.xMax = std::max(o.xMax, p.GetCvor(k).GetX());
                }
                return o;
            };
            // Without a thickness the slab is refused: the outline stays as it is.
            Klik(d, Dlg::kPloca);
            // The switch stays on although the slab could not be built with the thickness of 0
            // from the first run. It takes effect as soon as a usable thickness is typed.
            ASSERT_EQ(1, Dlg::gm_bPloca);
            SOplata o = oplata();
            EXPECT_NEAR(y0, o.g.GetMinTeme().GetY(), 1e-6);
            EXPECT_NEAR(y1, o.g.GetMaxTeme().GetY(), 1e-6);
            // On the first side, past both ends, 10 thick.
            Kucaj(d, Dlg::kDpl, L"10", Dlg::kRazmera);
            EXPECT_DOUBLE_EQ(10, Dlg::gm_dDebljinaPloce);
            o = oplata();
            EXPECT_NEAR(y0 - van, o.g.GetMinTeme().GetY(), 1e-6);
            EXPECT_NEAR(y1 + van, o.g.GetMaxTeme().GetY(), 1e-6);
            EXPECT_NEAR(x0, o.g.GetMinTeme().GetX(), 1e-6);
            EXPECT_NEAR(x1, o.g.GetMaxTeme().GetX(), 1e-6);
            EXPECT_NEAR(10, o.xMax - o.xMin, 1e-6);
            // Which edge counts as the first side is read from the result, not assumed. It must be
            // one of the two: the overhang lies either against x1 or against x0.
            const bool uzMax = std::fabs(o.xMax - x1) < 1e-6;
            EXPECT_TRUE(uzMax || std::fabs(o.xMin - x0) < 1e-6);
            // A thickness of 0 is refused and goes back.
            Kucaj(d, Dlg::kDpl, L"0", Dlg::kRazmera);
            EXPECT_DOUBLE_EQ(10, Dlg::gm_dDebljinaPloce);
            EXPECT_DOUBLE_EQ(10, std::stod(Tekst(d, Dlg::kDpl)));
            EXPECT_NEAR(y0 - van, oplata().g.GetMinTeme().GetY(), 1e-6);
            // Past one end only.
            Klik(d, Dlg::kLevoIDesno + 1);
            EXPECT_EQ(1, Dlg::gm_nObimPloce);
            o = oplata();
            EXPECT_NEAR(y0 - van, o.g.GetMinTeme().GetY(), 1e-6);
            EXPECT_NEAR(y1, o.g.GetMaxTeme().GetY(), 1e-6);
            // On the opposite side.
            Klik(d, Dlg::kGore + 1);
            EXPECT_EQ(1, Dlg::gm_nStranaPloce);
            o = oplata();
            EXPECT_NEAR(y0 - van, o.g.GetMinTeme().GetY(), 1e-6);
            EXPECT_NEAR(10, o.xMax - o.xMin, 1e-6);
            // The opposite edge is expected now. If the slab was against x1 before, it must start
            // at x0; if it was against x0, it must start at x1 - 10.
            EXPECT_NEAR(uzMax ? x0 : x1 - 10, o.xMin, 1e-6);
            // The slab off: the outline without it.
            Klik(d, Dlg::kPloca);
            EXPECT_EQ(0, Dlg::gm_bPloca);
            EXPECT_FALSE(Omogucen(d, Dlg::kDpl));
            EXPECT_NEAR(y0, oplata().g.GetMinTeme().GetY(), 1e-6);

            // The schedule flag is a member of the dialog, not one of the remembered statics, so
            // it starts at 0 and follows the box at each click without waiting for OK.
            EXPECT_EQ(0, d.m_bSpecifikacija);
            Klik(d, Dlg::kSpecifikacija);
            EXPECT_EQ(1, d.m_bSpecifikacija);
            EXPECT_TRUE(Cekiran(d, Dlg::kSpecifikacija));
            Klik(d, Dlg::kSpecifikacija);
            EXPECT_EQ(0, d.m_bSpecifikacija);
            EXPECT_FALSE(Cekiran(d, Dlg::kSpecifikacija));
        });
}

// A creating transformation that keeps z turns the view, without its scale; another leaves it.
TEST_F(CeoPresekDlgTest, TheViewFollowsACreatingTransformationThatKeepsZ)
{
    CTransform okret;
    okret.Rotiraj(CTacka(0, 0, 0), CVektor::zVektor, 0.5);
    // Built from the same turn of 0.5, then scaled by 2. The expected view below uses the unscaled
    // turn, so a view that took the scale over as well would not match.
    CTransform uvecan = okret;
    uvecan.Skaliraj(CTacka(0, 0, 0), 2);
    // A rotation about the x axis tilts the z axis out of its direction, so this transformation
    // must not turn the view.
    CTransform nagnut;
    nagnut.Rotiraj(CTacka(0, 0, 0), CVektor(1, 0, 0), 0.5);
    struct
    {
        const CTransform* stvoriteljska;
        bool menja;
    } const slucajevi[] = {{&uvecan, true}, {&nagnut, false}};
    for (const auto& s : slucajevi)
    {
        {
            CBaseManager mgr;
            auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjW(m_uzengija));
            ASSERT_TRUE(p);
            p->SetStvoriteljskuTr(*s.stvoriteljska);
            mgr.closeobj(p);
        }
        Dlg::PonistiZapamceno();
        Pokreni(
            [&](Dlg& d)
            {
                const CTransform pre = d.m_pregled.DajTransformaciju();
                Red(d, true, 2);
                CTransform ocekivana = pre;
                if (s.menja)
                {
                    // The expected view starts from identity, takes the stirrup's transformation
                    // to its canonical position, and then adds the turn. The order matters,
                    // because the turn applies to the stirrup already in that position.
                    ocekivana.SetJed();
                    d.m_pregled.DajRaspored().m_aUzengije[0].GetTransformacijuUkanonskiPolozaj(
                        ocekivana, m_tol, nullptr);
                    ocekivana.DodajTransform(okret);
                }
                // In the tilted case the expected view is still the one from before the row was
                // chosen, so choosing the stirrup must leave the view as it was.
                EXPECT_TRUE(d.m_pregled.DajTransformaciju().IsEqual(ocekivana, m_tol)) << s.menja;
            });
    }
}

// A bar row becomes the arrangement's current position; "Reset" empties the legs again.
TEST_F(CeoPresekDlgTest, TheBarRowIsTheCurrentPositionAndResetClearsTheLegs)
{
    Pokreni(
        [&](Dlg& d)
        {
            Red(d, true, 2);
            EXPECT_EQ(m_pozicija, d.m_pregled.DajRaspored().m_idGlavna);
            // The straight bar of row 1 is already the main position at the start, so it is chosen
            // last: each of the three steps is then a real change.
            const std::vector<int> redovi = {4, 2, 1};
            const std::vector<CId> pozicije = {m_van, m_spirala, m_pozicija};
            for (size_t i = 0; i < redovi.size(); ++i)
            {
                Red(d, false, redovi[i]);
                EXPECT_EQ(pozicije[i], d.DajSipku());
                EXPECT_EQ(redovi[i], d.MrezaSipki().IstaknutiRed());
                EXPECT_EQ(pozicije[i], d.m_pregled.DajRaspored().m_idGlavna);
                // The stirrup stays.
                EXPECT_EQ(m_uzengija, d.DajUzengiju());
            }
            d.m_pregled.PostaviIzabranuLiniju(0);
            d.IzabranaLinija();
            Kucaj(d, Dlg::kBrojSipki, L"3", Dlg::kRazmera);
            ASSERT_EQ(3, d.m_pregled.DajRaspored().m_aLinije[0].GetSipkiURedu());
            Klik(d, Dlg::kReset);
            // Reset leaves the leg in place and sets its count to 0. The leg also stays chosen, as
            // the field still shows a value instead of going empty.
            EXPECT_EQ(0, d.m_pregled.DajRaspored().m_aLinije[0].GetSipkiURedu());
            EXPECT_EQ(L"0", Tekst(d, Dlg::kBrojSipki));
        });
}

// OK makes the host style chosen in 1033 the drawing's current one; without one it stays open.
TEST_F(CeoPresekDlgTest, OkTakesTheHostDimensionStyleOfItsCombo)
{
    AcDbDimStyleTable* stilovi = nullptr;
    ASSERT_EQ(Acad::eOk, m_db->getDimStyleTable(stilovi, AcDb::kForWrite));
    auto* zapis = new AcDbDimStyleTableRecord;
    zapis->setName(L"Presek");
    AcDbObjectId presek;
    ASSERT_EQ(Acad::eOk, stilovi->add(presek, zapis));
    // Once added, the record belongs to the style table, so it is closed and not deleted. Both
    // objects are closed before the dialog runs, so it can open the table itself.
    zapis->close();
    stilovi->close();
    const AcDbObjectId pocetni = m_db->dimstyle();
    ASSERT_NE(presek, pocetni);
    Pokreni(
        [&](Dlg& d)
        {
            const HWND kombo = Item(d, Dlg::kStilDimenzija);
            ASSERT_EQ(2, (int)::SendMessageW(kombo, CB_GETCOUNT, 0, 0));
            const int izabran = (int)::SendMessageW(kombo, CB_GETCURSEL, 0, 0);
            ASSERT_LE(0, izabran);
            // Makes sure that the new style is not the one chosen at the start; otherwise the
            // change checked at the end would show nothing.
            EXPECT_NE(L"Presek", Linija(kombo, izabran));
            ::SendMessageW(kombo, CB_SETCURSEL, (WPARAM)-1, 0);
            Klik(d, IDOK);
            EXPECT_FALSE(d.IsEnded());
            // The index is looked up by name, so the test does not depend on the order in which
            // the combo lists the styles.
            const int drugi = (int)::SendMessageW(kombo, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)L"Presek");
            Izaberi(d, Dlg::kStilDimenzija, drugi);
            Klik(d, IDOK);
            EXPECT_TRUE(d.IsEnded());
            EXPECT_EQ(presek, d.DajStilDimenzija());
        });
    EXPECT_EQ(presek, m_db->dimstyle());
    // An erased style gives the drawing's default back; a foreign id is refused.
    AcDbDatabase drugi;
    // A style id is valid only in its own database. The refusal must also leave the current style
    // as it was, which the next line checks.
    EXPECT_EQ(Acad::eInvalidInput, m_db->setDimstyle(drugi.dimstyle()));
    EXPECT_EQ(presek, m_db->dimstyle());
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, presek, AcDb::kForWrite));
    o->erase();
    o->close();
    EXPECT_EQ(pocetni, m_db->dimstyle());
}

// OK makes the label style chosen in combo 1032 the ordinary default of the section class; the
// other subclass keeps its own.
TEST_F(CeoPresekDlgTest, OkMakesTheChosenLabelStyleTheSectionsDefault)
{
    const std::vector<std::wstring> imena = TriStilaPreseka();
    ASSERT_GE(imena.size(), 3u);
    CDefaultStilKoteEntiteta& podrazumevani = CDefaultStilKoteEntiteta::Objekat();
    // The defaults are held in one object shared by the whole process, so the old values of both
    // subclasses are kept here and put back at the end for the other tests.
    const CString staro = podrazumevani.Daj(PoprecniPresek, 0),
                  staroDrugo = podrazumevani.Daj(PoprecniPresek, 1);
    // Three different names are used: one for each subclass and a third to be chosen. If OK wrote
    // to the wrong subclass, or to both, the names found afterwards would tell.
    podrazumevani.Postavi(PoprecniPresek, imena[0].c_str(), 0);
    podrazumevani.Postavi(PoprecniPresek, imena[1].c_str(), 1);
    std::wstring izabran;
    Pokreni(
        [&](Dlg& d)
        {
            const HWND kombo = Item(d, Dlg::kStilKote);
            const int i =
                (int)::SendMessageW(kombo, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)imena[2].c_str());
            ASSERT_LE(0, i);
            Izaberi(d, Dlg::kStilKote, i);
            izabran = Tekst(d, Dlg::kStilKote);
            Klik(d, IDOK);
            EXPECT_TRUE(d.IsEnded());
            EXPECT_EQ(imena[2], d.DajStilKote().GetString());
        });
    EXPECT_EQ(imena[2], izabran);
    EXPECT_EQ(imena[2], podrazumevani.Daj(PoprecniPresek, 0).GetString());
    EXPECT_EQ(imena[1], podrazumevani.Daj(PoprecniPresek, 1).GetString());
    // A fatal check inside the steps leaves only the lambda, so control still reaches these lines
    // and the shared defaults are restored even when the dialog part fails.
    podrazumevani.Postavi(PoprecniPresek, staro, 0);
    podrazumevani.Postavi(PoprecniPresek, staroDrugo, 1);
}

// Button 22012 opens the formwork list; the formwork it leaves current is chosen and listed.
TEST_F(CeoPresekDlgTest, TheFormworkListButtonTakesTheCurrentFormworkAfterwards)
{
    uit::Driver vozac;
    // Filled in by the second handler and read by the first. That works because the click on the
    // list button returns only after the list has closed, so the id is set when the checks after
    // the click run.
    CId prazna;
    vozac.ExpectDialog(Dlg::IDD,
                       [&](CDialog& dialog)
                       {
                           auto& d = static_cast<Dlg&>(dialog);
                           Red(d, true, 2);
                           Klik(d, Dlg::kListaOplata);
                           EXPECT_EQ(prazna, d.DajOplatu());
                           const HWND kombo = Item(d, Dlg::kOplata);
                           EXPECT_EQ(2, (int)::SendMessageW(kombo, CB_GETCOUNT, 0, 0));
                           EXPECT_EQ(1, (int)::SendMessageW(kombo, CB_GETCURSEL, 0, 0));
                           EXPECT_TRUE(d.MrezaUzengija().Redovi().empty());
                           EXPECT_FALSE(d.ImaUzengiju());
                           EXPECT_FALSE(Omogucen(d, Dlg::kCrtaSe));
                           Klik(d, IDCANCEL);
                       });
    vozac.ExpectDialog(CDlgPozicijeOplata::IDD,
                       [&](CDialog& lista)
                       {
                           // As if the user had added a formwork and made it current there.
                           prazna = NovaOplata(L"Prazna");
                           CBaseManager mgr;
                           CDokument* d = CDokument::getW(mgr);
                           d->SetTekucaOplata(prazna);
                           mgr.closeobj(d);
                           // The list ends with Cancel, yet the dialog must still take the new
                           // formwork: what counts is the current formwork in the document, not
                           // how the list was closed.
                           lista.EndDialog(IDCANCEL);
                       });
    Dlg dlg;
    EXPECT_EQ(IDCANCEL, (int)dlg.Prikazi());
    EXPECT_EQ(0u, vozac.Pending());
    EXPECT_TRUE(vozac.Failures().empty());
    EXPECT_EQ(prazna, TekucaOplata());
}

// "Proracun" opens the bar calculator for the chosen bar position; the styles button whose
// dialog chooses nothing leaves combo 1032 as it was.
TEST_F(CeoPresekDlgTest, TheCalculatorOpensAndAStylesDialogWithoutChoiceChangesNothing)
{
    // The calculator's resources are looked up in the module that contains its own function, found
    // from the address of that function, so the test need not know which module that is.
    CKalkulacijaSipkiDlg::RegistrujResurse(
        os::ModuleOfAddress(reinterpret_cast<const void*>(&gfnKalkulacijaSipkiDlg)));
    uit::Driver vozac;
    int otvoren = 0;
    vozac.ExpectDialog(Dlg::IDD,
                       [&](CDialog& dialog)
                       {
                           auto& d = static_cast<Dlg&>(dialog);
                           Red(d, false, 4);
                           ASSERT_EQ(m_van, d.DajSipku());
                           const std::wstring stil = Tekst(d, Dlg::kStilKote);
                           const int broj = (int)::SendMessageW(Item(d, Dlg::kStilKote), CB_GETCOUNT, 0, 0);
                           Klik(d, Dlg::kStilovi);
                           // The text and the number of items are compared together, since a
                           // refilled list could show the same text while holding other entries.
                           EXPECT_EQ(stil, Tekst(d, Dlg::kStilKote));
                           EXPECT_EQ(broj, (int)::SendMessageW(Item(d, Dlg::kStilKote), CB_GETCOUNT, 0, 0));
                           Klik(d, Dlg::kProracun);
                           EXPECT_EQ(1, otvoren);
                           Klik(d, IDCANCEL);
                       });
    // The styles dialog, left with Cancel: no choice.
    vozac.ExpectDialog(17012, [](CDialog& stilovi) { stilovi.EndDialog(IDCANCEL); });
    // The dialogs are expected in the order in which the first handler opens them: the styles
    // dialog, then the calculator. The counter is checked right after the click, while the main
    // dialog is still open.
    vozac.ExpectDialog(CKalkulacijaSipkiDlg::IDD,
                       [&](CDialog& kalkulator)
                       {
                           ++otvoren;
                           kalkulator.EndDialog(IDCANCEL);
                       });
    Dlg dlg;
    EXPECT_EQ(IDCANCEL, (int)dlg.Prikazi());
    EXPECT_EQ(0u, vozac.Pending());
    EXPECT_TRUE(vozac.Failures().empty());
}

// The whole dialog on the stirrup position (its template arrangement) with its first leg chosen,
// every control worked in turn, then the grid rows, the legs and OK.
TEST_F(CeoPresekDlgTest, EveryControlWorkedInTurnOnATemplateStirrup)
{
    CKalkulacijaSipkiDlg::RegistrujResurse(
        os::ModuleOfAddress(reinterpret_cast<const void*>(&gfnKalkulacijaSipkiDlg)));
    // Made current before the run, so both grids open on the stirrup: row 2 among the stirrups and
    // row 3 among the bars.
    TekucaPozicija(m_uzengija);
    // The record names the four known positions by number, so the stored text does not depend on
    // id values. A null id gives "-" and any other id "?", which keeps an unexpected position
    // visible in the record.
    const auto ime = [&](const CId& id) -> std::string
    {
        const CId pozicije[] = {m_pozicija, m_spirala, m_uzengija, m_van};
        for (int i = 0; i < 4; ++i)
            if (id == pozicije[i]) return std::to_string(i + 1);
        return id.IsNull() ? "-" : "?";
    };
    std::string zapis, posle;
    const int kraj = Pokreni(
        [&](Dlg& d)
        {
            // The button is among those pressed below, so it gets a routine that places nothing
            // and the run needs no placing by hand.
            d.PostaviTipskuSipku([](CId&, CId&, CTransform&, int) { return false; });
            stanje::SOpcije o;
            o.dugmad = {Dlg::kReset, Dlg::kPromenaOse, Dlg::kProracun, Dlg::kStilovi, Dlg::kTipska};
            o.stavki = 4;
            o.slike = {Dlg::kPregled};
            // Adds what the controls do not show: chosen positions, the preview's spots and
            // outlines, the arrangement and the statics. It refers to the dialog, so it may be
            // called only while that object exists; after OK it is called once more inside the
            // steps.
            o.dodatno = [&]
            {
                std::string r = "stirrup=" + ime(d.DajUzengiju()) + " bar=" + ime(d.DajSipku()) +
                                " rows=" + std::to_string(d.MrezaUzengija().IstaknutiRed()) + "/" +
                                std::to_string(d.MrezaSipki().IstaknutiRed()) +
                                " main=" + ime(d.m_pregled.DajGlavnu()) +
                                " typical=" + std::to_string(d.TipskeUzengije().GetSize()) + "\n";
                r += "preview kind=" + std::to_string(d.m_pregled.DajNacinPrikaza()) +
                     " leg=" + std::to_string(d.m_pregled.DajIzabranuLiniju()) +
                     " spots=" + std::to_string(d.m_pregled.DajTacke().GetSize()) + "\n";
                for (int i = 0; i < d.m_pregled.DajTacke().GetSize(); ++i)
                    r += "  spot " + zapispreseka::Tacka(d.m_pregled.DajTacke()[i]) +
                         " key=" + std::to_string(d.m_pregled.DajKljuceve()[i]) +
                         " d=" + zapispreseka::Broj(d.m_pregled.DajPrecnike()[i]) + "\n";
                for (int i = 0; i < d.m_pregled.DajOplatu().GetSize(); ++i)
                    r += "  outline " + zapispreseka::Poli(d.m_pregled.DajOplatu()[i]) + "\n";
                r += zapispreseka::Raspored(d.m_pregled.DajRaspored());
                r += "statics scale=" + zapispreseka::Broj(Dlg::gm_dRazmera) +
                     " outline=" + std::to_string(Dlg::gm_bCrtaSe) +
                     " dims=" + std::to_string(Dlg::gm_bKote) +
                     " a=" + zapispreseka::Broj(Dlg::gm_dRastojanje) +
                     " slab=" + std::to_string(Dlg::gm_bPloca) +
                     " side=" + std::to_string(Dlg::gm_nStranaPloce) +
                     " extent=" + std::to_string(Dlg::gm_nObimPloce) +
                     " Dpl=" + zapispreseka::Broj(Dlg::gm_dDebljinaPloce) +
                     " group=" + std::to_string(Dlg::gm_bGrupisi) +
                     " display=" + std::to_string(Dlg::gm_nNacinPrikaza) +
                     " dimkind=" + std::to_string(Dlg::gm_nTipKotiranja) +
                     " schedule=" + std::to_string(d.m_bSpecifikacija) + "\n";
                r += zapispreseka::Grid(d.MrezaUzengija().Grid(), "stirrup grid");
                r += zapispreseka::Grid(d.MrezaSipki().Grid(), "bar grid");
                return r;
            };
            d.m_pregled.PostaviIzabranuLiniju(0);
            d.IzabranaLinija();
            zapis = stanje::Isprobaj(d.m_hWnd, o);
            // The grids and the legs, each step with what it changed.
            std::vector<std::string> pre = stanje::Stanje(d.m_hWnd, o);
            // Pumps first, so that what the step set off is finished, then records only the
            // difference from the state before. The new state becomes the base for the next step,
            // so a change is written under the step that caused it and not repeated.
            const auto korak = [&](const std::string& opis)
            {
                uit::Pump();
                std::vector<std::string> sada = stanje::Stanje(d.m_hWnd, o);
                zapis += "== " + opis + "\n" + stanje::Promene(pre, sada);
                pre = std::move(sada);
            };
            // Trying the controls may have left another display kind, in which the leg fields are
            // empty and disabled. The steps with rows and legs need the first kind.
            Izaberi(d, Dlg::kNacinPrikaza, 0);
            korak("display 0");
            for (int red : {1, 2})
            {
                Red(d, true, red);
                korak("stirrup row " + std::to_string(red));
            }
            for (int red : {4, 3})
            {
                Red(d, false, red);
                korak("bar row " + std::to_string(red));
            }
            // Takes every second leg, so legs 0 and 2 when there are four. The count is read from
            // the current arrangement at each turn, since typing a number goes through the dialog
            // and may change it.
            for (int linija = 0; linija < d.m_pregled.DajRaspored().m_aLinije.GetSize(); linija += 2)
            {
                d.m_pregled.PostaviIzabranuLiniju(linija);
                d.IzabranaLinija();
                korak("leg " + std::to_string(linija));
                Kucaj(d, Dlg::kBrojSipki, L"3", Dlg::kRedovi);
                korak("leg " + std::to_string(linija) + " n 3");
            }
            // Two rows on the last leg chosen, their distance at the bounds: 0.01 is the least.
            if (::IsWindowEnabled(Item(d, Dlg::kRedovi)))
            {
                Kucaj(d, Dlg::kRedovi, L"2", Dlg::kBrojSipki);
                korak("rows 2");
                // 0.01 is the bound itself, 0.009 lies just under it and 7.5 is an ordinary value.
                // The last one shows that the field still takes input after the value under the
                // bound.
                for (const wchar_t* e : {L"0.01", L"0.009", L"7.5"})
                {
                    Kucaj(d, Dlg::kRazmakRedova, e, Dlg::kBrojSipki);
                    korak("row distance " + uzorak::Utf8(e));
                }
            }
            Klik(d, IDOK);
            // Read after OK but still inside the steps, where the dialog object exists although it
            // has ended. This records what the command can still ask it for.
            posle = "ended=" + std::to_string(d.IsEnded()) +
                    " style=" + uzorak::Utf8(d.DajStilKote().GetString()) + "\n" + o.dodatno();
            OCArray<CPoliLinija3d> oplata;
            bool ploca = false;
            // The outline is asked for with an identity placement, so the points are recorded
            // without any shift or turn of the placement.
            posle += "placed outline " +
                     std::to_string(d.DajOplatuZaPostavljanje(CTransform(), oplata, &ploca)) +
                     " slab=" + std::to_string(ploca) + "\n";
            for (int i = 0; i < oplata.GetSize(); ++i)
                posle += "  " + zapispreseka::Poli(oplata[i]) + "\n";
        });
    EXPECT_EQ(IDOK, kraj);
    // Read after Pokreni has returned, so this is what the closed dialog left behind for the next
    // run, not its working arrangement.
    posle += "remembered " + zapispreseka::Raspored(Dlg::ZapamcenRaspored());
    // The whole record is compared with the stored text: first the changes made by each control
    // and step, then, after the "== OK" line, the final state, the placed outline and the
    // remembered arrangement. A deliberate change in the dialog's behaviour therefore shows here
    // as well.
    uzorak::Proveri("cmdsections/tests/uzorci/CeoPresekDlg.txt", zapis + "== OK\n" + posle);
}

} // namespace
} // namespace CeoPresekDlgTests
