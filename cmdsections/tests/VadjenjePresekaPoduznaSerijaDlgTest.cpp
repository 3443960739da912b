// The section extraction dialog run headless without series (no formwork outline, so every
// formwork computation succeeds): the first proposals, the formwork and slab controls, the
// slab thickness copied to the other side, the dimension styles, the scale check of OK and what
// OK remembers; and on a beam's stirrups: bar texts, grouping, ordering, segment offsets, the
// remembered formwork and the turn of the series.
#include "cmdsections/VadjenjePresekaPoduznaSerijaDlg.h"
#include "cmdsections/PodaciSimbolaPreseka.h"
#include "cmdsections/engine/PodaciUzengijeRasporeda.h"
#include "cmdsections/engine/ZbirkaRasporeedaSipaka.h"
#include "command/core/KomboOplataIStilova.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "geometryzvx/primitives/Ravan.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "settings/ConfigList.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settingsdialogs/StilKoteIzDijaloga.h"
#include "settings/Funkcionalnost.h"
#include "cmdsections/tests/PresekFixture.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "testkit/CrtezFixture.h"
#include "testkit/IstiCvorovi.h"
#include "testkit/VozacDijaloga.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"
#include "ZapisPreseka.h"
#include "cmdsections/engine/PodaciZaOplatu.h"
#include "cmdsections/tests/StiloviPreseka.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <numbers>
#include <string>
#include <vector>

namespace VadjenjePresekaPoduznaSerijaDlgTests
{
namespace
{
namespace uit = ui::test;
using namespace vozacdijaloga;
typedef CVadjenjePresekaPoduznaSerijaDlg Dlg;

// Stands in as the module handle for the template registration. The address alone is passed on
// through the cast; the value 0 is not read.
int gModul = 0;

// The dialog's statics reset around each test, its template registered, the runs driven.
template <class Osnova> class TDijalogFixture : public Osnova
{
protected:
    // The base goes first, and the macro leaves SetUp if it fails fatally, so the dialog's statics
    // and resources are not touched without the drawing the base prepares.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Osnova::SetUp());
        // The dialog keeps its choices in static members that outlive every dialog object, so a
        // value typed in one test would be the opening proposal of the next.
        Dlg::PonistiZapamceno();
        Dlg::RegistrujResurse(reinterpret_cast<HINSTANCE>(&gModul));
        // The untranslated notice comes once, before any run.
        gPyLang.Do(L"Zvezdasto");
        // Several tests assert at the end that m_poruke is empty. The clearing must come after the
        // translator call above, or its notice would be counted as a message of the dialog.
        m_vozac.m_poruke.clear();
    }
    void TearDown() override
    {
        // Reset here as well as in SetUp, so that the statics are not left changed for tests
        // outside this fixture.
        Dlg::PonistiZapamceno();
        Osnova::TearDown();
    }
    // One run of the dialog on m_serije worked by the steps; then Cancel unless they closed it.
    int Pokreni(std::function<void(Dlg&)> koraci)
    {
        // The step is queued before the dialog is shown, because Prikazi does not return until the
        // dialog has closed. The lambda holds koraci by reference, which stays valid as long as it
        // runs before Pokreni returns.
        m_vozac.m_koraci.push_back(
            [&](Dlg& d)
            {
                koraci(d);
                // An ASSERT that fails inside the steps returns from their lambda only, so control
                // still arrives here and the dialog gets closed instead of leaving its modal loop
                // waiting.
                if (::IsWindow(d.m_hWnd)) uit::Click(::GetDlgItem(d.m_hWnd, IDCANCEL));
            });
        // The dialog is local to the run: whatever a test needs from the object itself has to be
        // read inside the steps. Tests that inspect it after closing queue their own step and keep
        // their own Dlg.
        Dlg dlg;
        dlg.PostaviSerije(m_serije, m_sipke, m_parametri);
        // The result is the id of the button that ended the dialog, which tests compare with IDOK
        // or IDCANCEL.
        return (int)dlg.Prikazi();
    }

    // A dimension style added to the working drawing.
    static AcDbObjectId DimStil(const wchar_t* ime)
    {
        AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
        AcDbDimStyleTable* stilovi = nullptr;
        EXPECT_EQ(Acad::eOk, db->getDimStyleTable(stilovi, AcDb::kForWrite));
        // Allocated with new but not deleted here: once add has succeeded the database owns the
        // record, and the caller only closes it.
        auto* r = new AcDbDimStyleTableRecord;
        r->setName(ime);
        AcDbObjectId id;
        EXPECT_EQ(Acad::eOk, stilovi->add(id, r));
        // Record and table are both closed before returning. Left open for writing, they could not
        // be opened by the dialog when it lists the styles.
        r->close();
        stilovi->close();
        return id;
    }
    // Erasing only marks the object: the id remains a valid value but the style must no longer be
    // offered. The function returns void, which the ASSERT in it requires.
    static void Obrisi(const AcDbObjectId& id)
    {
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(o, id, AcDb::kForWrite));
        o->erase();
        o->close();
    }
    static std::vector<std::wstring> Stavke(Dlg& d, int id)
    {
        std::vector<std::wstring> t;
        auto* cb = static_cast<CComboBox*>(d.GetDlgItem(id));
        // The pointer is tested in the loop condition, so a control that is not there gives an
        // empty list and the caller's comparison fails instead of the test crashing.
        for (int i = 0; cb && i < cb->GetCount(); ++i)
            t.push_back(CKomboOplataIStilova::Tekst(*cb, i).GetString());
        return t;
    }
    static std::wstring Izabrana(Dlg& d, int id)
    {
        auto* cb = static_cast<CComboBox*>(d.GetDlgItem(id));
        // Without a selection GetCurSel gives -1, and the result is an empty text, the same as for
        // a missing combo. Tests use this to tell that no style is selected.
        return cb && cb->GetCurSel() >= 0 ? CKomboOplataIStilova::Tekst(*cb, cb->GetCurSel()).GetString()
                                          : L"";
    }

    // Input of the dialog, handed over by Pokreni. Left empty by the tests that run without
    // series, filled by SetUp in the beam fixture.
    OCArray<CPodaciSerijeZaPresek> m_serije;
    OCArray<CId> m_sipke;
    // Runs parallel to m_sipke: entry i is the height of bar entry i as a fraction of the
    // stirrup's height, so whoever adds a bar must add its parameter in the same order.
    CArray<double> m_parametri;
    // Works the dialogs from its queue of steps, m_koraci, and collects the messages that come up
    // in m_poruke. A step has to be queued for a dialog before that dialog is shown.
    TVozac<Dlg> m_vozac{true};
};

// The dialog without series, on a drawing whose unit and scale are known, so that the proposals
// can be compared with fixed numbers.
class VadjenjePresekaDlgTest : public TDijalogFixture<CrtezFixture>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TDijalogFixture::SetUp());
        // One drawing unit is one centimetre here, so lengths typed in these tests read as
        // centimetres.
        Jedinica(0.01);
    }
    // Gives the document the length of a drawing unit in metres and the scale 50, from which the
    // dialog makes its first proposals. Called again within a test to change the unit between
    // runs.
    static void Jedinica(double metara)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        ASSERT_TRUE(d->SetKolikoJeMetaraACADUnit(metara));
        ASSERT_TRUE(d->SetRazmera(50));
        // The document was fetched for writing, so it is closed before a dialog starts and reads
        // the unit and the scale from it.
        mgr.closeobj(d);
    }
    // A box in the third, indeterminate state would count as not checked.
    static bool Cekiran(Dlg& d, int id) { return d.IsDlgButtonChecked(id) == BST_CHECKED; }
};

TEST_F(VadjenjePresekaDlgTest, FirstRunProposesTwoCentimetresAndTheDrawingScale)
{
    // The same two centimetres in two units: 0.02 m is 2 units of 0.01 m and 20 units of 0.001 m.
    struct
    {
        double metara;
        const wchar_t* a;
    } const slucajevi[] = {{0.01, L"2"}, {0.001, L"20"}};
    for (const auto& s : slucajevi)
    {
        // Needed within the loop too: otherwise the second case would not be a first run and could
        // show the distance proposed in the first unit.
        Dlg::PonistiZapamceno();
        Jedinica(s.metara);
        // The dimensioning type is a global outside the dialog's own statics. A value other than 0
        // shows that the combo really takes its selection from it.
        gTipKotiranjaPoprecnogPreseka = 3;
        Pokreni(
            [&](Dlg& d)
            {
                // Compared as numbers, so the count of decimals in the edit does not matter. The
                // scale below is compared as text and has to read exactly 50.
                EXPECT_EQ(std::stod(s.a), std::stod(Tekst(d, Dlg::kRastojanje))) << s.metara;
                EXPECT_EQ(L"50", Tekst(d, Dlg::kRazmera));
                const HWND tip = Item(d, Dlg::kTipKotiranja);
                const wchar_t* const tipovi[] = {L"Zvezdasto", L"Paralelno", L"Pojedinacno", L"Nepovezano",
                                                 L"Bez kote"};
                ASSERT_EQ(5, (int)::SendMessageW(tip, CB_GETCOUNT, 0, 0));
                for (int i = 0; i < 5; ++i)
                {
                    // CB_GETLBTEXT takes no buffer length and writes the whole item, so the buffer
                    // must be longer than the longest name in the list.
                    wchar_t t[64] = {};
                    ::SendMessageW(tip, CB_GETLBTEXT, i, (LPARAM)t);
                    EXPECT_EQ(std::wstring(tipovi[i]), t);
                }
                // Index 3 is the value given to the global before the run, the item Nepovezano.
                EXPECT_EQ(3, (int)::SendMessageW(tip, CB_GETCURSEL, 0, 0));
                EXPECT_TRUE(Cekiran(d, Dlg::kCrtaSe));
                EXPECT_TRUE(Cekiran(d, Dlg::kKote));
                // No segment chosen: its cover is off and shows nothing.
                EXPECT_FALSE(Omogucen(d, Dlg::kRastojanjeSegmenta));
                EXPECT_EQ(L"", Tekst(d, Dlg::kRastojanjeSegmenta));
                EXPECT_FALSE(Vidljiv(d, Dlg::kRotacijaX));
                EXPECT_FALSE(Vidljiv(d, Dlg::kRotacijaY));
                // No slab yet: the radios and both thickness edits are off.
                for (int id : std::vector<int>{Dlg::kGore, Dlg::kGore + 3, Dlg::kLevoIDesno,
                                               Dlg::kLevoIDesno + 2, Dlg::kDplLevo, Dlg::kDplDesno})
                    EXPECT_FALSE(Omogucen(d, id)) << id;
            });
    }
}

TEST_F(VadjenjePresekaDlgTest, NotDrawingTheFormworkTurnsOffItsDimensionsAndSlab)
{
    Pokreni(
        [&](Dlg& d)
        {
            // The slab is turned on first and its radios are seen to be enabled. Without that,
            // finding them off after the next click would prove nothing, since they are off at
            // opening too.
            Klik(d, Dlg::kPloca);
            ASSERT_TRUE(Omogucen(d, Dlg::kGore));
            Klik(d, Dlg::kCrtaSe);
            // The statics are read while the dialog is still open: the click itself writes them,
            // not OK. Turning the outline off also takes the dimensions and the slab down with it.
            EXPECT_EQ(0, Dlg::gm_bCrtaSe);
            EXPECT_EQ(0, Dlg::gm_bKote);
            EXPECT_EQ(0, Dlg::gm_bPloca);
            EXPECT_FALSE(Cekiran(d, Dlg::kCrtaSe));
            EXPECT_FALSE(Cekiran(d, Dlg::kKote));
            EXPECT_FALSE(Cekiran(d, Dlg::kPloca));
            for (int id :
                 std::vector<int>{Dlg::kKote, Dlg::kRastojanje, Dlg::kStilDimenzija, Dlg::kPloca, Dlg::kGore,
                                  Dlg::kGore + 1, Dlg::kGore + 2, Dlg::kGore + 3, Dlg::kLevoIDesno,
                                  Dlg::kLevoIDesno + 1, Dlg::kLevoIDesno + 2, Dlg::kDplLevo, Dlg::kDplDesno})
                EXPECT_FALSE(Omogucen(d, id)) << id;
            // Drawn again: the dimensions are offered but stay off.
            Klik(d, Dlg::kCrtaSe);
            // The three flags do not come back together: the outline is 1 again while the
            // dimensions keep the 0 they were given, although their box can be clicked.
            EXPECT_EQ(1, Dlg::gm_bCrtaSe);
            EXPECT_TRUE(Omogucen(d, Dlg::kKote));
            EXPECT_TRUE(Omogucen(d, Dlg::kRastojanje));
            EXPECT_TRUE(Omogucen(d, Dlg::kPloca));
            EXPECT_FALSE(Cekiran(d, Dlg::kKote));
            // The style combo follows the dimension box, not the outline box, so it stays off
            // until the dimensions are chosen again just below.
            EXPECT_FALSE(Omogucen(d, Dlg::kStilDimenzija));
            Klik(d, Dlg::kKote);
            EXPECT_EQ(1, Dlg::gm_bKote);
            EXPECT_TRUE(Omogucen(d, Dlg::kStilDimenzija));
        });
}

TEST_F(VadjenjePresekaDlgTest, AFormworkNotDrawnLastTimeOpensWithoutDimensionsAndSlab)
{
    // The statics are set to a pair the clicks cannot leave behind, a slab on an outline that is
    // not drawn. Opening has to bring them into agreement, not merely show them.
    Dlg::gm_bCrtaSe = 0;
    Dlg::gm_bPloca = 1;
    Pokreni(
        [&](Dlg& d)
        {
            // Cleared at opening, before any click: the remembered dimensions and the slab set
            // above are both written back as 0.
            EXPECT_EQ(0, Dlg::gm_bKote);
            EXPECT_EQ(0, Dlg::gm_bPloca);
            EXPECT_FALSE(Cekiran(d, Dlg::kCrtaSe));
            EXPECT_FALSE(Cekiran(d, Dlg::kKote));
            EXPECT_FALSE(Cekiran(d, Dlg::kPloca));
            for (int id : std::vector<int>{Dlg::kKote, Dlg::kRastojanje, Dlg::kStilDimenzija, Dlg::kPloca,
                                           Dlg::kGore, Dlg::kLevoIDesno, Dlg::kDplLevo, Dlg::kDplDesno})
                EXPECT_FALSE(Omogucen(d, id)) << id;
        });
}

TEST_F(VadjenjePresekaDlgTest, SlabSidesDecideWhichThicknessIsTypedAndCopied)
{
    Pokreni(
        [&](Dlg& d)
        {
            Klik(d, Dlg::kPloca);
            EXPECT_EQ(1, Dlg::gm_bPloca);
            // Both radio groups are stored as the distance from their first button, so 0 stands
            // for kGore and for kLevoIDesno.
            EXPECT_EQ(0, Dlg::gm_nPolozajPloce);
            EXPECT_EQ(0, Dlg::gm_nStranePloce);
            EXPECT_TRUE(Cekiran(d, Dlg::kGore));
            EXPECT_TRUE(Cekiran(d, Dlg::kLevoIDesno));
            // Both sides: the left thickness goes to the empty right one, not over a set one.
            Kucaj(d, Dlg::kDplLevo, L"10", Dlg::kRastojanje);
            // The last argument of Kucaj names the control the edit is left for; leaving it is
            // what takes the typed value over. The right side was 0, which counts as empty, so it
            // receives the 10 too.
            EXPECT_EQ(10, Dlg::gm_dDplLevo);
            EXPECT_EQ(10, Dlg::gm_dDplDesno);
            EXPECT_EQ(10, std::stod(Tekst(d, Dlg::kDplDesno)));
            Kucaj(d, Dlg::kDplLevo, L"12", Dlg::kRastojanje);
            // Now the right side already holds 10, so the 12 stays on the left and the sides
            // differ.
            EXPECT_EQ(12, Dlg::gm_dDplLevo);
            EXPECT_EQ(10, Dlg::gm_dDplDesno);
            // One side only: the other edit is off and nothing is copied.
            struct
            {
                // The side radio, the edit it leaves enabled, and the edit it turns off.
                int radio, kucaj, drugi;
            } const strane[] = {{Dlg::kLevoIDesno + 1, Dlg::kDplLevo, Dlg::kDplDesno},
                                {Dlg::kLevoIDesno + 2, Dlg::kDplDesno, Dlg::kDplLevo}};
            for (const auto& s : strane)
            {
                Klik(d, s.radio);
                // The offset within the group gives 1 for the left side only and 2 for the right
                // side only.
                EXPECT_EQ(s.radio - Dlg::kLevoIDesno, Dlg::gm_nStranePloce);
                EXPECT_TRUE(Omogucen(d, s.kucaj));
                EXPECT_FALSE(Omogucen(d, s.drugi));
                // Both sides are emptied directly in the statics. With the rule for both sides
                // still in force the 7 typed next would be copied to the empty one, so a 0 there
                // shows that the radio stopped the copying.
                Dlg::gm_dDplLevo = Dlg::gm_dDplDesno = 0;
                Kucaj(d, s.kucaj, L"7", Dlg::kRastojanje);
                // For the left radio this expects 7 on the left and 0 on the right, for the right
                // radio the reverse.
                EXPECT_EQ(s.kucaj == Dlg::kDplLevo ? 7 : 0, Dlg::gm_dDplLevo);
                EXPECT_EQ(s.kucaj == Dlg::kDplDesno ? 7 : 0, Dlg::gm_dDplDesno);
            }
            Klik(d, Dlg::kGore + 2);
            EXPECT_EQ(2, Dlg::gm_nPolozajPloce);
            // The second click on the slab box turns it off. The first radio of each group is then
            // checked together with both edits, whichever side was chosen last.
            Klik(d, Dlg::kPloca);
            EXPECT_EQ(0, Dlg::gm_bPloca);
            for (int id : {Dlg::kGore, Dlg::kLevoIDesno, Dlg::kDplLevo, Dlg::kDplDesno})
                EXPECT_FALSE(Omogucen(d, id)) << id;
        });
}

// The schedule box opens off each run and each click turns the flag the command reads.
TEST_F(VadjenjePresekaDlgTest, TheScheduleBoxOpensOffAndTurnsTheFlag)
{
    // The first run ends with the box on, after three clicks, and the statics are not reset in
    // between. The second run therefore shows that the flag is not carried over to a new dialog.
    for (int run = 0; run < 2; ++run)
    {
        SCOPED_TRACE(run);
        Pokreni(
            [&](Dlg& d)
            {
                EXPECT_FALSE(Cekiran(d, Dlg::kSpecifikacija));
                EXPECT_EQ(0, d.m_bSpecifikacija);
                // Odd clicks turn the flag on and even ones off: 1, 0, 1. The member and the box
                // must agree after each.
                for (int klik = 1; klik <= 3; ++klik)
                {
                    Klik(d, Dlg::kSpecifikacija);
                    EXPECT_EQ(klik % 2, d.m_bSpecifikacija) << klik;
                    EXPECT_EQ(klik % 2 == 1, Cekiran(d, Dlg::kSpecifikacija)) << klik;
                }
            });
    }
}

TEST_F(VadjenjePresekaDlgTest, OkChecksTheScaleAndRemembersTheChoices)
{
    // Both limits are accepted, 0.01 and 10000, and the nearest values outside them are refused. A
    // blank after the number does no harm, while a letter after it, no number at all and an empty
    // text are refused.
    struct
    {
        const wchar_t* razmera;
        bool zatvara;
    } const slucajevi[] = {{L"0.005", false}, {L"0.0099", false}, {L"0.01", true}, {L"10000", true},
                           {L"10001", false}, {L"20000", false},  {L"abc", false}, {L"20", true},
                           {L"20 ", true},    {L"20x", false},    {L"", false}};
    for (const auto& s : slucajevi)
    {
        Dlg::PonistiZapamceno();
        int kraj = -1;
        bool otvoren = false;
        bool fokus = false;
        // The step is queued directly instead of through Pokreni, since the dialog object is
        // examined after it has closed.
        m_vozac.m_koraci.push_back(
            [&](Dlg& d)
            {
                uit::ReplaceText(Item(d, Dlg::kRazmera), s.razmera);
                Izaberi(d, Dlg::kTipKotiranja, 4);
                Kucaj(d, Dlg::kRastojanje, L"3", Dlg::kLabela);
                uit::ReplaceText(Item(d, Dlg::kLabela), L"B");
                Klik(d, IDOK);
                // Ending a modal dialog only marks it, and its window can still exist while the
                // handler runs. So the window and the ended flag are both asked, or an accepted OK
                // could look like a refused one.
                otvoren = ::IsWindow(d.m_hWnd) && !d.IsEnded();
                fokus = ::GetFocus() == Item(d, Dlg::kRazmera);
                // A refused OK leaves the dialog in its modal loop. Cancel is what lets Prikazi
                // return, and it explains the IDCANCEL expected for those cases.
                if (otvoren) uit::Click(::GetDlgItem(d.m_hWnd, IDCANCEL));
            });
        Dlg dlg;
        kraj = (int)dlg.Prikazi();
        EXPECT_EQ(s.zatvara ? IDOK : IDCANCEL, kraj) << s.razmera;
        EXPECT_EQ(!s.zatvara, otvoren) << s.razmera;
        // A refusal puts the focus on the scale edit, and no message box comes with it, as the
        // next check shows.
        EXPECT_EQ(!s.zatvara, fokus) << s.razmera;
        EXPECT_TRUE(m_vozac.m_poruke.empty()) << s.razmera;
        if (!s.zatvara)
        {
            // The drawing's scale proposed at opening stays.
            EXPECT_EQ(50, Dlg::gm_dRazmera) << s.razmera;
            continue;
        }
        // stod skips what follows the number, so the case with the trailing blank is compared with
        // 20.
        EXPECT_EQ(std::stod(s.razmera), dlg.DajRazmeru());
        EXPECT_EQ(3, dlg.DajRastojanjeOplate());
        // The dimensioning type is written to the global as the index in the combo. Here it is 4,
        // the last item.
        EXPECT_EQ(4, gTipKotiranjaPoprecnogPreseka);
        EXPECT_EQ(L"B", std::wstring(dlg.m_strLabela.GetString()));
    }
}

TEST_F(VadjenjePresekaDlgTest, ProposesTheLabelAfterTheLastOneOrHidesIt)
{
    CPerzistentniPodaciSimbolaPreseka& simbol = CPerzistentniPodaciSimbolaPreseka::Instance();
    int& nudi = CFunkcionalnost::getW().m_PoprecniPresek.m_VadjenjePreseka.m_bSimbolPreseka;
    // Label settings and the switch that shows the field belong to the whole program, not to the
    // dialog, so resetting the dialog's statics does not restore them. They are copied here and
    // put back at the end.
    const CPodaciSimbolaPreseka staro = simbol;
    const int staroNudi = nudi;
    // Type 0 counts in numbers, type 1 in letters; a last label of the other kind starts again at
    // 1 or A. Letters count with A as zero: Z is 25, and the next, 26, is 1 times 26 plus 0,
    // written BA.
    struct
    {
        int nudi, tip;
        const wchar_t *poslednja, *predlog;
    } const slucajevi[] = {{1, 0, L"", L"1"},   {1, 0, L"9", L"10"}, {1, 0, L"B", L"1"}, {1, 1, L"A", L"B"},
                           {1, 1, L"Z", L"BA"}, {1, 1, L"", L"A"},   {1, 1, L"7", L"A"}, {0, 0, L"4", L""}};
    for (const auto& s : slucajevi)
    {
        nudi = s.nudi;
        simbol.m_nTipAlfabeta = s.tip;
        simbol.m_strLabela = s.poslednja;
        bool vidljiv = false;
        std::wstring tekst;
        m_vozac.m_koraci.push_back(
            [&](Dlg& d)
            {
                // Reads the style bit of the field itself, which does not depend on whether the
                // windows above it are shown.
                vidljiv = (::GetWindowLongPtrW(Item(d, Dlg::kLabela), GWL_STYLE) & WS_VISIBLE) != 0;
                tekst = Tekst(d, Dlg::kLabela);
                Klik(d, IDOK);
            });
        Dlg dlg;
        EXPECT_EQ(IDOK, (int)dlg.Prikazi());
        EXPECT_EQ(s.nudi != 0, vidljiv) << s.poslednja;
        // The text of a hidden field is not compared. The label the dialog hands on is checked in
        // every case below, and it must be empty when the field was not offered.
        if (s.nudi)
        {
            EXPECT_EQ(std::wstring(s.predlog), tekst) << s.poslednja;
        }
        EXPECT_EQ(std::wstring(s.predlog), dlg.m_strLabela.GetString()) << s.poslednja;
    }
    // The cast assigns just the base part, the one that was copied at the start. The loop uses no
    // fatal checks, so a failed case does not skip this.
    static_cast<CPodaciSimbolaPreseka&>(simbol) = staro;
    nudi = staroNudi;
}

// A 24 x 44 stirrup series without bars: its formwork has straight sides between arc corners.
typedef TDijalogFixture<PresekFixture> PresekDlgTest;

// The index of the preview point of the bar of the position at the place in its row; past the
// end when there is none.
int TackaSipke(const OCArray<CPodaciTackeZaCrtanje>& tacke, const CId& pozicija, int uRedu)
{
    // The first match in the array wins, which matters when a position lies in two rows. A result
    // equal to the size means no match, so callers assert that the index is below the size before
    // using it.
    int i = 0;
    while (i < tacke.GetSize() && !(tacke[i].m_idPozicije == pozicija && tacke[i].m_nIndeksURedu == uRedu))
        ++i;
    return i;
}

// One rectangular stirrup, 24 wide and 44 high, as the single series. Longitudinal bars are added
// by a test through Sipke or DvaReda, both of which must be called before the dialog is opened.
class VadjenjeGredeDlgTest : public TDijalogFixture<PresekFixture>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TDijalogFixture::SetUp());
        const CGeometrijaSipke g(
            Poli({CTacka(0, 44, 0), CTacka(0, 0, 0), CTacka(24, 0, 0), CTacka(24, 44, 0), CTacka(0, 44, 0)}));
        auto* s = new CKonstSerijaUpoduznomPreseku;
        s->SetUgao(-M_PI / 2);
        CPodaciSerijeZaPresek r;
        // The id is kept because tests number this position, look up its text and name it in their
        // records.
        m_uzengija = Pozicija(L"B500B", L"8", &g);
        r.m_idSerije = U(m_uzengija, 1, s);
        m_serije.Add(r);
    }
    // Four Ø16 bars at the bottom of the stirrup, two Ø12 at the top.
    void Sipke()
    {
        // Kept in a member so that the tests can find the points of this position among those of
        // the preview.
        m_p16 = Pozicija(L"B500B", L"16");
        const std::pair<CId, int> sipke[] = {{m_p16, 4}, {Pozicija(L"B500B", L"12"), 2}};
        for (const auto& [pozicija, kolicina] : sipke)
        {
            auto* s = new CSipka;
            s->SetKolicina(kolicina);
            m_sipke.Add(U(pozicija, 0, s));
        }
        // In the order the bars were added above: the first entry lies at 1.2 of 44, about 0.027
        // of the height, the second at 43 of 44, about 0.977.
        m_parametri.Add(1.2 / 44);
        m_parametri.Add(43.0 / 44);
    }
    // One Ø16 position in both rows: two bars at the bottom beside two Ø12, two at the top.
    void DvaReda()
    {
        // The same position id is used for two entries, so grouping by row and grouping over the
        // whole section give different results. With Sipke they cannot be told apart.
        m_p16 = Pozicija(L"B500B", L"16");
        const CId p12 = Pozicija(L"B500B", L"12");
        const struct
        {
            CId pozicija;
            double visina;
        } sipke[] = {{m_p16, 1.2 / 44}, {p12, 1.2 / 44}, {m_p16, 43.0 / 44}};
        // Bar and height are added in one step, which keeps the two arrays parallel. The bottom
        // row ends up with four bars, two of each position, and the top row with two.
        for (const auto& s : sipke)
        {
            auto* e = new CSipka;
            e->SetKolicina(2);
            m_sipke.Add(U(s.pozicija, 0, e));
            m_parametri.Add(s.visina);
        }
    }
    // Segment 1, a straight side, 2 beyond a = 3: "a =" is empty then.
    static void OdvojiStranu(Dlg& d)
    {
        // Index 1 is used below, so there must be enough segments. A failure here returns from
        // this helper only, and the caller has to wrap the call in ASSERT_NO_FATAL_FAILURE to stop
        // as well.
        ASSERT_GT(d.m_pregled.DajOfsete().GetSize(), 2);
        d.m_pregled.IzaberiSegment(0, 1, true);
        // With a at 3 the typed 5 is stored as the offset 5 - 3 = 2 of that segment. The segments
        // then no longer share one distance, which is why the common edit goes empty.
        Kucaj(d, Dlg::kRastojanjeSegmenta, L"5", Dlg::kLabela);
        ASSERT_EQ(L"", Tekst(d, Dlg::kRastojanje));
    }
    // Gives a position its number and marks it as a stirrup or not. Both appear in the bar text,
    // where a stirrup has a U before its diameter.
    static void Broj(const CId& pozicija, int broj, int uzengija)
    {
        CBaseManager mgr;
        auto* p = dynamic_cast<CPozicijaSipke*>(mgr.getobjW(pozicija));
        ASSERT_TRUE(p);
        p->SetRedniBr(broj);
        p->SetUzengija(uzengija);
        // Closed before the dialog opens, so that it can read the position and show the new
        // number.
        mgr.closeobj(p);
    }
    // m_p16 is null until Sipke, DvaReda or the test itself creates the position; m_uzengija is
    // set for every test of the fixture.
    CId m_uzengija, m_p16;
};

TEST_F(VadjenjeGredeDlgTest, TextOfTheBarUnderTheCursor)
{
    // Not placed in the section at all. The text is made from the id that is handed over, so no
    // bar needs to lie under a real cursor.
    m_p16 = Pozicija(L"B500B", L"16");
    Broj(m_p16, 1, 0);
    Broj(m_uzengija, 12, 1);
    const CId serija = m_serije[0].m_idSerije;
    const struct
    {
        CId pozicija;
        // Counted from zero, while the text shows Roman numerals from one: 0 gives I, 1 gives II,
        // 3 gives IV.
        int skupina;
        // The escape for the diameter sign takes exactly four hexadecimal digits, so the 16 or the
        // 8 right after it in these texts is the diameter and not part of the character.
        std::wstring tekst, grupa;
    } slucajevi[] = {
        {m_p16, 0, L"Pozicija (1) \u00D816", L"I"},
        {m_p16, 3, L"Pozicija (1) \u00D816", L"IV"},
        {m_uzengija, 1, L"Pozicija (12) U\u00D88", L"II"},
        {CId(), 0, L"Pozicija", L""},
        // An id that is no position shows no bar.
        {serija, 2, L"Pozicija", L""},
    };
    Pokreni(
        [&](Dlg& d)
        {
            // Before any bar is pointed at, the fields show the same texts as for a null id in the
            // table.
            EXPECT_EQ(L"Pozicija", Tekst(d, Dlg::kPozicija));
            EXPECT_EQ(L"", Tekst(d, Dlg::kSkupina));
            for (const auto& c : slucajevi)
            {
                // Calls the dialog's handler directly, in one run for all cases. The null id comes
                // after real bars, so it also shows that an earlier text is wiped.
                d.SipkaPodKursorom(c.pozicija, c.skupina);
                EXPECT_EQ(c.tekst, Tekst(d, Dlg::kPozicija)) << c.skupina;
                EXPECT_EQ(c.grupa, Tekst(d, Dlg::kSkupina)) << c.skupina;
            }
        });
}

// Each position lies in one row here, so both rules give the same groups and the list shows
// the engine's answer for them (the whole section); the choice is remembered as made.
TEST_F(VadjenjeGredeDlgTest, GroupingChoicesAndTheirMemory)
{
    Sipke();
    Pokreni(
        [&](Dlg& d)
        {
            CComboBox* cb = static_cast<CComboBox*>(d.GetDlgItem(Dlg::kGrupisanje));
            ASSERT_TRUE(cb);
            EXPECT_EQ(2, cb->GetCount());
            EXPECT_EQ(1, cb->GetCurSel());
            EXPECT_TRUE(Omogucen(d, Dlg::kGrupisanje));
            Izaberi(d, Dlg::kGrupisanje, 0);
            // Two values are checked on purpose: the static keeps the user's choice, 0, while the
            // combo shows 1, the mode the engine arrived at. Reading the choice back from the
            // combo would lose it.
            EXPECT_EQ(0, Dlg::gm_bGrupisanjePoCelomPreseku);
            EXPECT_EQ(2, cb->GetCount());
            EXPECT_EQ(1, cb->GetCurSel());
            Izaberi(d, Dlg::kGrupisanje, 1);
            EXPECT_EQ(1, Dlg::gm_bGrupisanjePoCelomPreseku);
            EXPECT_EQ(1, cb->GetCurSel());
        });
}

TEST_F(VadjenjeGredeDlgTest, GroupsByHandOfferTheThirdChoiceWhichChangesNothing)
{
    Sipke();
    Pokreni(
        [&](Dlg& d)
        {
            const OCArray<CPodaciTackeZaCrtanje>& tacke = d.m_pregled.DajTacke();
            // Any bar of the position will do, so the first one found is taken, without regard to
            // its row or place.
            int i = 0;
            while (i < tacke.GetSize() && !(tacke[i].m_idPozicije == m_p16))
                ++i;
            ASSERT_LT(i, tacke.GetSize());
            d.m_pregled.IzaberiTacku(i);
            // The menu is asked for after the pick, since its items apply to the picked bar.
            const std::vector<SStavkaMenija> m = d.m_pregled.StavkeMenija();
            ASSERT_FALSE(m.empty());
            // The last item of the menu is the one that makes a group by hand. A new item added
            // after it would make this test run another command.
            ASSERT_TRUE(d.m_pregled.IzvrsiKomandu(m.back().m_nKomanda));
            CComboBox* cb = static_cast<CComboBox*>(d.GetDlgItem(Dlg::kGrupisanje));
            // The engine's mode is 0 for grouping by row, 1 for the whole section and 2 for groups
            // made by hand. The combo index follows it, and the third item exists while the mode
            // is 2.
            ASSERT_EQ(2, d.m_pregled.DajEngine().DajNacinGrupisanjaIstihPoz());
            EXPECT_EQ(3, cb->GetCount());
            EXPECT_EQ(2, cb->GetCurSel());
            Izaberi(d, Dlg::kGrupisanje, 2);
            EXPECT_EQ(2, d.m_pregled.DajEngine().DajNacinGrupisanjaIstihPoz());
            // Groups by hand are not a rule that can be remembered: the static still holds 0 after
            // the third item was chosen.
            EXPECT_EQ(0, Dlg::gm_bGrupisanjePoCelomPreseku);
            // Back to a rule: the third choice leaves the list.
            Izaberi(d, Dlg::kGrupisanje, 0);
            EXPECT_EQ(2, cb->GetCount());
        });
}

// One circular stirrup: no ordering and no grouping.
TEST_F(PresekDlgTest, ACircularStirrupHidesOrderingAndGrouping)
{
    CGeometrijaSipke krug;
    ASSERT_TRUE(krug.SetKrug(CTacka(0, 0, 0), CTacka(15, 0, 0), 0, CVektor(0, 0, 1)));
    auto* s = new CKonstSerijaUpoduznomPreseku;
    CPodaciSerijeZaPresek r;
    r.m_idSerije = U(Pozicija(L"B500B", L"8", &krug), 1, s);
    m_serije.Add(r);
    Pokreni(
        [&](Dlg& d)
        {
            // The ordering buttons are hidden altogether, while the grouping combo stays visible
            // and is merely disabled, hence the two different checks.
            for (int id : {Dlg::kNaPocetak, Dlg::kNazad, Dlg::kNapred, Dlg::kNaKraj})
                EXPECT_FALSE(Vidljiv(d, id)) << id;
            EXPECT_FALSE(Omogucen(d, Dlg::kGrupisanje));
        });
}

TEST_F(VadjenjeGredeDlgTest, OrderingButtonsFollowThePlaceInTheRow)
{
    Sipke();
    Pokreni(
        [&](Dlg& d)
        {
            const int dugmad[] = {Dlg::kNaPocetak, Dlg::kNazad, Dlg::kNapred, Dlg::kNaKraj};
            // The states come in the order of dugmad: to the start, back, forward, to the end. The
            // expected lists below use the same order.
            auto stanje = [&]()
            {
                std::vector<bool> s;
                for (int id : dugmad)
                    s.push_back(Omogucen(d, id));
                return s;
            };
            // At the first place the two moves forward are possible, at the last the two moves
            // back, and in between all four.
            const std::vector<bool> nista(4, false), prva{false, false, true, true}, sredina(4, true),
                poslednja{true, true, false, false};
            EXPECT_EQ(nista, stanje());
            // A reference, not a copy, so the checks after each click see the new places of the
            // bars.
            const OCArray<CPodaciTackeZaCrtanje>& tacke = d.m_pregled.DajTacke();
            const int i = TackaSipke(tacke, m_p16, 0);
            ASSERT_LT(i, tacke.GetSize());
            d.m_pregled.IzaberiTacku(i);
            EXPECT_EQ(prva, stanje());
            // One forward: the bar is second of four and can go either way.
            Klik(d, Dlg::kNapred);
            // The picked index is asked for again after each move instead of reusing i. The places
            // run 0, 1, 3, 2, 0 through the clicks of this test.
            EXPECT_EQ(1, tacke[d.m_pregled.DajIzabranuTacku()].m_nIndeksURedu);
            EXPECT_EQ(sredina, stanje());
            Klik(d, Dlg::kNaKraj);
            EXPECT_EQ(3, tacke[d.m_pregled.DajIzabranuTacku()].m_nIndeksURedu);
            EXPECT_EQ(poslednja, stanje());
            Klik(d, Dlg::kNazad);
            // One step back from place 3 of 0 to 3 is place 2, again a bar with neighbours on both
            // sides.
            EXPECT_EQ(sredina, stanje());
            Klik(d, Dlg::kNaPocetak);
            EXPECT_EQ(0, tacke[d.m_pregled.DajIzabranuTacku()].m_nIndeksURedu);
            EXPECT_EQ(prva, stanje());
            // The index -1 lets the bar go, and without a picked bar none of the moves is offered.
            d.m_pregled.IzaberiTacku(-1);
            EXPECT_EQ(nista, stanje());
        });
}

// A turn lays the bars anew: the picked bar is let go and its ordering buttons with it.
TEST_F(VadjenjeGredeDlgTest, ATurnLetsThePickedBarGoWithItsOrderingButtons)
{
    Sipke();
    Pokreni(
        [&](Dlg& d)
        {
            ASSERT_TRUE(Vidljiv(d, Dlg::kRotacija));
            const int dugmad[] = {Dlg::kNaPocetak, Dlg::kNazad, Dlg::kNapred, Dlg::kNaKraj};
            const OCArray<CPodaciTackeZaCrtanje>& tacke = d.m_pregled.DajTacke();
            // Place 1 of four is in the middle, so all four buttons are on before the turn. At
            // place 0 two of them would be off already and the check after the turn would show
            // less.
            const int i = TackaSipke(tacke, m_p16, 1);
            ASSERT_LT(i, tacke.GetSize());
            d.m_pregled.IzaberiTacku(i);
            for (int id : dugmad)
                ASSERT_TRUE(Omogucen(d, id)) << id;
            Klik(d, Dlg::kRotacija);
            EXPECT_EQ(-1, d.m_pregled.DajIzabranuTacku());
            for (int id : dugmad)
                EXPECT_FALSE(Omogucen(d, id)) << id;
        });
}

// Equal offsets on every segment fold into a when the empty "a =" is left: a grows by them and
// they return to zero; zero offsets change nothing, and differing ones leave a, the offsets and
// the edit empty.
TEST_F(VadjenjeGredeDlgTest, EqualSegmentOffsetsFoldIntoA)
{
    // The offset of all segments but the last, that of the last, and the a expected afterwards.
    // From a = 3, offsets of -1 give 2 and offsets of 1.5 give 4.5; with 1 and 2 the segments
    // differ and 3 stays.
    struct
    {
        double ofset, poslednji, a;
    } const slucajevi[] = {{-1, -1, 2}, {1.5, 1.5, 4.5}, {0, 0, 3}, {1, 2, 3}};
    for (const auto& s : slucajevi)
    {
        // Set for each case, because folding changes this static and the next dialog would open
        // with the changed value. It has to be set before opening, as the edit is filled then.
        Dlg::gm_dRastojanjeOplate = 3;
        Pokreni(
            [&](Dlg& d)
            {
                // A side of its own empties "a =" first (the edit takes no empty text).
                ASSERT_NO_FATAL_FAILURE(OdvojiStranu(d));
                const int n = d.m_pregled.DajOfsete().GetSize();
                CArray<double, double> ofseti;
                // Changing just the last one in the mixed case means that a comparison which stops
                // short of the last segment would be found out.
                for (int i = 0; i < n; ++i)
                    ofseti.Add(i == n - 1 ? s.poslednji : s.ofset);
                // Replaces the offsets in the preview without typing, so the common edit is still
                // empty from the step before. Leaving it empty is the moment the offsets are
                // compared.
                d.m_pregled.PostaviOfsete(ofseti);
                Kucaj(d, Dlg::kRastojanje, L"", Dlg::kLabela);
                EXPECT_EQ(s.a, Dlg::gm_dRastojanjeOplate) << s.ofset << " " << s.poslednji;
                // An exact comparison is enough, as both numbers come unchanged from the table.
                const bool jednaki = s.ofset == s.poslednji;
                const std::wstring t = Tekst(d, Dlg::kRastojanje);
                if (jednaki)
                {
                    // Must be fatal: stod throws on an empty text.
                    ASSERT_FALSE(t.empty());
                    EXPECT_EQ(s.a, std::stod(t));
                }
                else
                {
                    EXPECT_EQ(L"", t);
                }
                // After folding every offset must be 0, because a has taken the amount over;
                // keeping both would count it twice. In the mixed case the offsets given above
                // must be intact.
                for (int i = 0; i < n; ++i)
                    EXPECT_EQ(jednaki ? 0 : ofseti[i], d.m_pregled.DajOfsete()[i]) << i;
            });
    }
}

TEST_F(VadjenjeGredeDlgTest, SegmentDistanceIsAPlusItsOffset)
{
    Dlg::gm_dRastojanjeOplate = 3;
    Pokreni(
        [&](Dlg& d)
        {
            const int n = d.m_pregled.DajOfsete().GetSize();
            ASSERT_GT(n, 2);
            d.m_pregled.IzaberiSegment(0, 1, true);
            EXPECT_TRUE(Omogucen(d, Dlg::kRastojanjeSegmenta));
            // The segment has no offset yet, so it shows a itself, 3 + 0.
            EXPECT_EQ(3, std::stod(Tekst(d, Dlg::kRastojanjeSegmenta)));
            EXPECT_EQ(::GetFocus(), Item(d, Dlg::kRastojanjeSegmenta));
            // Its whole text selected, for typing over.
            DWORD od = 1, doo = 0;
            ::SendMessageW(Item(d, Dlg::kRastojanjeSegmenta), EM_GETSEL, (WPARAM)&od, (LPARAM)&doo);
            // The start of the selection was preset to 1, so a 0 here was really written by the
            // edit and is not a leftover.
            EXPECT_EQ(0u, od);
            EXPECT_EQ(Tekst(d, Dlg::kRastojanjeSegmenta).size(), (size_t)doo);
            // A straight side takes 5 - a as its offset; the sides now differ, so "a =" is empty.
            Kucaj(d, Dlg::kRastojanjeSegmenta, L"5", Dlg::kLabela);
            // The offset is stored, not the typed distance: 5 - 3 = 2. The static a itself must
            // not move, which is checked below.
            EXPECT_EQ(2, d.m_pregled.DajOfset(0, 1));
            EXPECT_EQ(L"", Tekst(d, Dlg::kRastojanje));
            EXPECT_EQ(3, Dlg::gm_dRastojanjeOplate);
            // The corners are square: the next side takes its own extra cover too.
            d.m_pregled.IzaberiSegment(0, 0, true);
            Kucaj(d, Dlg::kRastojanjeSegmenta, L"4", Dlg::kLabela);
            // Here 4 - 3 = 1. The neighbour keeps its 2, and the edit shows the sum again, 3 + 1.
            EXPECT_EQ(1, d.m_pregled.DajOfset(0, 0));
            EXPECT_EQ(2, d.m_pregled.DajOfset(0, 1));
            EXPECT_EQ(4, std::stod(Tekst(d, Dlg::kRastojanjeSegmenta)));
            // An empty "a =" over differing offsets stays empty and a is kept.
            Kucaj(d, Dlg::kRastojanje, L"", Dlg::kLabela);
            EXPECT_EQ(L"", Tekst(d, Dlg::kRastojanje));
            EXPECT_EQ(3, Dlg::gm_dRastojanjeOplate);
            // Segment -1 means none is chosen, and the edit is emptied and turned off as it was at
            // opening.
            d.m_pregled.IzaberiSegment(0, -1, false);
            EXPECT_FALSE(Omogucen(d, Dlg::kRastojanjeSegmenta));
            EXPECT_EQ(L"", Tekst(d, Dlg::kRastojanjeSegmenta));
        });
}

// A segment distance the outline cannot take goes back, with the outline it had.
TEST_F(VadjenjeGredeDlgTest, ASegmentDistanceTheOutlineRefusesGoesBack)
{
    Dlg::gm_dRastojanjeOplate = 3;
    Pokreni(
        [&](Dlg& d)
        {
            ASSERT_EQ(1, d.m_pregled.DajKonacnuOplatu().GetSize());
            // A copy is taken because the preview computes its outline again while the distance is
            // tried, and the comparison at the end needs the points from before.
            const CPoliLinija3d pre = d.m_pregled.DajKonacnuOplatu()[0];
            d.m_pregled.IzaberiSegment(0, 1, true);
            // The offset would be -1000 - 3 = -1003, far more than the 24 by 44 outline can be
            // drawn inwards.
            Kucaj(d, Dlg::kRastojanjeSegmenta, L"-1000", Dlg::kLabela);
            EXPECT_EQ(0, d.m_pregled.DajOfset(0, 1));
            EXPECT_EQ(3, std::stod(Tekst(d, Dlg::kRastojanjeSegmenta)));
            // The common edit still shows 3: the refused offset was put back to 0, so the segments
            // agree again. Had it remained, this edit would be empty.
            EXPECT_EQ(3, std::stod(Tekst(d, Dlg::kRastojanje)));
            // Fatal, because the next line indexes the outline, and a computation that failed
            // without being undone might leave none.
            ASSERT_EQ(1, d.m_pregled.DajKonacnuOplatu().GetSize());
            EXPECT_TRUE(IstiCvorovi(pre, d.m_pregled.DajKonacnuOplatu()[0]));
        });
}

TEST_F(VadjenjePresekaDlgTest, TheNextRunStartsFromTheConfirmedValues)
{
    Pokreni(
        [&](Dlg& d)
        {
            Kucaj(d, Dlg::kRastojanje, L"4", Dlg::kLabela);
            uit::ReplaceText(Item(d, Dlg::kRazmera), L"20");
            Klik(d, IDOK);
        });
    // The statics are deliberately not reset between the two runs. They are the sole link between
    // the dialogs, as each run builds its own object.
    Pokreni(
        [&](Dlg& d)
        {
            EXPECT_EQ(4, std::stod(Tekst(d, Dlg::kRastojanje)));
            EXPECT_EQ(L"20", Tekst(d, Dlg::kRazmera));
        });
}
// The dialog of button 22011, as a test answers it.
int gOdgovorStilova = -1;
// Starts with a class other than the one expected, so if the button never calls the replacement
// the check of the class fails.
EKlasaStilaKotiranja gKlasaStilova = Sipka;
std::wstring gStilUDijalogu;
// Takes the place of the styles dialog through the function pointer. It records what it was called
// with and returns the answer prepared by the test: an index into the styles, or -1 for cancelled.
int StiloviIzDijaloga(EKlasaStilaKotiranja klasa, CString const& tekuci)
{
    gKlasaStilova = klasa;
    gStilUDijalogu = tekuci.GetString();
    return gOdgovorStilova;
}

// Combo 1033: the drawing's dimension styles in the table's order (an erased one left out), the
// current one selected. OK makes the chosen one current, also without dimensions; with none
// chosen it stays open on the combo while the formwork is dimensioned, and otherwise leaves
// without a style.
TEST_F(VadjenjePresekaDlgTest, FormworkDimensionStyleComesFromTheDrawingAndOkMakesItCurrent)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    const AcDbObjectId standard = db->dimstyle();
    // The style that is erased next stands between the two that stay, so the expected list shows
    // both the order and that nothing is left in its place.
    const AcDbObjectId s25 = DimStil(L"S25"), stara = DimStil(L"Stara"), a1 = DimStil(L"A1");
    Obrisi(stara);
    // The index chosen in the combo, -1 for none; whether the formwork is dimensioned; whether OK
    // closes the dialog; and the style expected afterwards. In the second case the combo is
    // disabled, yet its selection still becomes the current style.
    struct
    {
        int izbor;
        bool kote, zatvara;
        AcDbObjectId stil;
        const wchar_t* ime;
    } const slucajevi[] = {{1, true, true, s25, L"S25"},
                           {2, false, true, a1, L"A1"},
                           {0, true, true, standard, L"Standard"},
                           {-1, true, false, AcDbObjectId(), L""},
                           {-1, false, true, AcDbObjectId(), L""}};
    for (const auto& s : slucajevi)
    {
        Dlg::PonistiZapamceno();
        // An OK in an earlier case has changed the current style of the drawing, and every case
        // expects to open with Standard selected.
        ASSERT_EQ(Acad::eOk, db->setDimstyle(standard));
        bool otvoren = false, fokus = false;
        m_vozac.m_koraci.push_back(
            [&](Dlg& d)
            {
                EXPECT_EQ((std::vector<std::wstring>{L"Standard", L"S25", L"A1"}),
                          Stavke(d, Dlg::kStilDimenzija));
                EXPECT_EQ(L"Standard", Izabrana(d, Dlg::kStilDimenzija));
                EXPECT_TRUE(Omogucen(d, Dlg::kStilDimenzija));
                // The dimensions are on at opening after a reset, so one click turns them off.
                if (!s.kote) Klik(d, Dlg::kKote);
                EXPECT_EQ(s.kote, Omogucen(d, Dlg::kStilDimenzija));
                // Clearing the selection by message sends no change notification, so OK must ask
                // the combo itself and cannot rely on the last choice it was told of.
                if (s.izbor >= 0)
                    Izaberi(d, Dlg::kStilDimenzija, s.izbor);
                else
                    ::SendMessageW(Item(d, Dlg::kStilDimenzija), CB_SETCURSEL, (WPARAM)-1, 0);
                Klik(d, IDOK);
                otvoren = ::IsWindow(d.m_hWnd) && !d.IsEnded();
                fokus = ::GetFocus() == Item(d, Dlg::kStilDimenzija);
                if (otvoren) uit::Click(::GetDlgItem(d.m_hWnd, IDCANCEL));
            });
        Dlg dlg;
        EXPECT_EQ(s.zatvara ? IDOK : IDCANCEL, (int)dlg.Prikazi()) << s.izbor << s.kote;
        EXPECT_EQ(!s.zatvara, otvoren) << s.izbor << s.kote;
        EXPECT_EQ(!s.zatvara, fokus) << s.izbor << s.kote;
        EXPECT_TRUE(m_vozac.m_poruke.empty());
        // Without a choice the drawing's current style must remain, both when OK was refused and
        // when the dialog left without a style.
        EXPECT_EQ(s.izbor >= 0 ? s.stil : standard, db->dimstyle()) << s.izbor << s.kote;
        // The dialog's own style members are meaningful only after an accepted OK.
        if (!s.zatvara) continue;
        EXPECT_EQ(s.stil, dlg.m_idStilDimenzija) << s.izbor << s.kote;
        EXPECT_EQ(std::wstring(s.ime), dlg.m_strStilDimenzija.GetString()) << s.izbor << s.kote;
    }
}

// Combo 1032: the class-4 styles with the remembered default selected. Button 22011 refills it
// with the style chosen in the styles dialog and changes nothing when that is cancelled; OK
// makes the selected style the class's default.
TEST_F(VadjenjePresekaDlgTest, LabelStyleListTheStylesButtonAndTheDefaultMadeOnOk)
{
    const std::vector<std::wstring> imena = TriStilaPreseka();
    // Fatal, as indexes up to 2 are used below, and placed before the default style and the
    // function pointer are changed, so a failure leaves both alone.
    ASSERT_GE(imena.size(), 3u);
    CDefaultStilKoteEntiteta& podrazumevani = CDefaultStilKoteEntiteta::Objekat();
    const CString staro = podrazumevani.Daj(PoprecniPresek, 0);
    // The middle style is made the default: selecting the first one could also happen without
    // looking at the default.
    podrazumevani.Postavi(PoprecniPresek, imena[1].c_str(), 0);
    auto* const stari = Dlg::m_pfnStilKoteIzDijaloga;
    // Also shows that the dialog normally opens the real styles dialog, before the pointer is
    // replaced.
    EXPECT_EQ(&gfnStartDlgStilKoteIzDijaloga, stari);
    Dlg::m_pfnStilKoteIzDijaloga = StiloviIzDijaloga;
    struct
    {
        int odgovor;
        // References into imena, which outlives the table. The selection runs from 1: cancelled
        // stays 1, then 2, then 0, and cancelled again stays 0.
        const std::wstring& izabran;
    } const klikovi[] = {{-1, imena[1]}, {2, imena[2]}, {0, imena[0]}, {-1, imena[0]}};
    m_vozac.m_koraci.push_back(
        [&](Dlg& d)
        {
            EXPECT_EQ(imena, Stavke(d, Dlg::kStilKote));
            EXPECT_EQ(imena[1], Izabrana(d, Dlg::kStilKote));
            for (const auto& k : klikovi)
            {
                // Read before the click, because the styles dialog must be handed the style
                // selected at that moment, not the one the dialog opened with.
                const std::wstring pre = Izabrana(d, Dlg::kStilKote);
                gOdgovorStilova = k.odgovor;
                Klik(d, Dlg::kStilovi);
                EXPECT_EQ(PoprecniPresek, gKlasaStilova);
                EXPECT_EQ(pre, gStilUDijalogu);
                EXPECT_EQ(k.izabran, Izabrana(d, Dlg::kStilKote)) << k.odgovor;
                EXPECT_EQ(imena, Stavke(d, Dlg::kStilKote));
            }
            // Differs from the default, 1, and from the last answer of the styles dialog, 0, so
            // the checks after OK can only be met by this choice.
            Izaberi(d, Dlg::kStilKote, 2);
            Klik(d, IDOK);
        });
    Dlg dlg;
    EXPECT_EQ(IDOK, (int)dlg.Prikazi());
    // The pointer is static and would send the button of every later test to the replacement. The
    // default style is put back for the same reason at the end.
    Dlg::m_pfnStilKoteIzDijaloga = stari;
    EXPECT_EQ(imena[2], dlg.m_strStilKote.GetString());
    EXPECT_EQ(imena[2], podrazumevani.Daj(PoprecniPresek, 0).GetString());
    podrazumevani.Postavi(PoprecniPresek, staro, 0);
}

// The arrangement memory of the module for the length of a test.
struct SZbirka
{
    // Initialised before the constructor body creates the section, so it tells whether one existed
    // earlier. The destructor then removes just what this object made and leaves a section that
    // others rely on.
    const bool m_bBilaJe = CZbirkaRasporeedaSipaka::gCritSec.Postoji();
    SZbirka() { CZbirkaRasporeedaSipaka::gCritSec.Napravi(); }
    ~SZbirka()
    {
        if (!m_bBilaJe) CZbirkaRasporeedaSipaka::gCritSec.Obrisi();
    }
};

// As the command remembers the formwork after OK.
CPodaciZaOplatu Zapamti(const Dlg& dlg, const OCArray<CPodaciSerijeZaPresek>& serije)
{
    OCArray<CPodaciUzengijeRasporeda> uzengije;
    OCArray<CPoliLinija2d> obrisi;
    // The stirrups and their outlines are what a later dialog is matched by; the values typed in
    // the dialog are added afterwards. Both must be in the data before it goes into the
    // collection.
    CPodaciUzengijeRasporeda::Napravi(uzengije, serije);
    CPodaciSerijeZaPresek::DajOplateU2d(serije, obrisi);
    EXPECT_GT(obrisi.GetSize(), 0);
    CPodaciZaOplatu podaci;
    podaci.PostaviOplate(uzengije, obrisi);
    dlg.PopuniPodatkeZaOplatu(podaci);
    CZbirkaRasporeedaSipaka::gm_zbirkaRasporeedaSipaka.DodajPodatke(podaci);
    // Returned as well as stored, so the test can check the remembered values without searching
    // the collection.
    return podaci;
}

// What a first dialog confirmed for these stirrups comes back in a second one on the same
// stirrups cut elsewhere: a, the segment offsets, the slab and the formwork style, by its exact
// name; a style gone since leaves no item, and other stirrups find nothing.
TEST_F(VadjenjeGredeDlgTest, FormworkRememberedForTheseStirrupsComesBack)
{
    // Declared first so that it is destroyed last, after every dialog of this test that looks into
    // the memory.
    SZbirka zbirka;
    // A name that is the beginning of the other one, and listed before it. A search by prefix for
    // S25 could not go wrong on it, but a loose match between the two names would.
    DimStil(L"S2");
    const AcDbObjectId s25 = DimStil(L"S25");
    m_vozac.m_koraci.push_back(
        [&](Dlg& d)
        {
            Kucaj(d, Dlg::kRastojanje, L"3", Dlg::kLabela);
            Klik(d, Dlg::kPloca);
            Kucaj(d, Dlg::kDplLevo, L"12", Dlg::kLabela);
            d.m_pregled.IzaberiSegment(0, 1, true);
            Kucaj(d, Dlg::kRastojanjeSegmenta, L"5", Dlg::kLabela);
            ASSERT_EQ(2, d.m_pregled.DajOfset(0, 1));
            // The combo lists Standard, S2 and S25 in that order, so index 2 is S25.
            Izaberi(d, Dlg::kStilDimenzija, 2);
            Klik(d, IDOK);
        });
    CPodaciZaOplatu zapamceno;
    {
        Dlg dlg;
        dlg.PostaviSerije(m_serije, m_sipke, m_parametri);
        ASSERT_EQ(IDOK, (int)dlg.Prikazi());
        // Called while the dialog object still exists, since it supplies the values. The enclosing
        // block then destroys it before the next dialog is opened.
        zapamceno = Zapamti(dlg, m_serije);
    }
    EXPECT_EQ(3, zapamceno.DajRastojanje());
    EXPECT_EQ(1, zapamceno.DajPlocu());
    EXPECT_EQ(12, zapamceno.DajPlocuLevo());
    // The right side was not typed: it got its 12 by the copy from the left while both sides were
    // chosen.
    EXPECT_EQ(12, zapamceno.DajPlocuDesno());
    EXPECT_EQ(0, zapamceno.DajPolozajPloce());
    EXPECT_EQ(0, zapamceno.DajStranePloce());
    EXPECT_EQ(L"S25", std::wstring(zapamceno.DajStilKote().GetString()));
    // Fatal, because entry 1 is read next. It holds the offset of segment 1, 5 - 3 = 2, and not
    // the typed distance.
    ASSERT_GT(zapamceno.DajRastojanjaSegmenata().GetSize(), 1);
    EXPECT_EQ(2, zapamceno.DajRastojanjaSegmenata()[1]);

    // Shared by the two runs on the same stirrups. The style is left out, as it is the one thing
    // that differs between them.
    auto vraceno = [&](Dlg& d)
    {
        EXPECT_EQ(3, Dlg::gm_dRastojanjeOplate);
        EXPECT_EQ(3, std::stod(Tekst(d, Dlg::kRastojanje)));
        EXPECT_EQ(0, d.m_pregled.DajOfset(0, 0));
        EXPECT_EQ(2, d.m_pregled.DajOfset(0, 1));
        EXPECT_EQ(BST_CHECKED, d.IsDlgButtonChecked(Dlg::kPloca));
        EXPECT_EQ(BST_CHECKED, d.IsDlgButtonChecked(Dlg::kGore));
        EXPECT_EQ(BST_CHECKED, d.IsDlgButtonChecked(Dlg::kLevoIDesno));
        EXPECT_EQ(12, std::stod(Tekst(d, Dlg::kDplLevo)));
        EXPECT_EQ(12, std::stod(Tekst(d, Dlg::kDplDesno)));
        EXPECT_TRUE(Omogucen(d, Dlg::kDplDesno));
    };
    // Clears the dialog's own statics, so the values can come back only through the collection.
    // Without this the test would pass on what the first dialog left behind.
    Dlg::PonistiZapamceno();
    // Moves the section in the drawing. The stirrups must still be recognised, so the match may
    // not depend on where they lie.
    m_serije[0].m_translacija = CVektor(40, -15, 0);
    Pokreni(
        [&](Dlg& d)
        {
            vraceno(d);
            EXPECT_EQ(L"S25", Izabrana(d, Dlg::kStilDimenzija));
        });

    // The style is gone: no item, and OK waits for one.
    Obrisi(s25);
    Dlg::PonistiZapamceno();
    Pokreni(
        [&](Dlg& d)
        {
            vraceno(d);
            // No other style is put in place of the missing one, not even the current style of the
            // drawing. OK therefore refuses, and Pokreni closes the dialog with Cancel.
            EXPECT_EQ(L"", Izabrana(d, Dlg::kStilDimenzija));
            Klik(d, IDOK);
            EXPECT_FALSE(d.IsEnded());
            EXPECT_EQ(::GetFocus(), Item(d, Dlg::kStilDimenzija));
        });

    // A wider stirrup is another formwork.
    const CGeometrijaSipke siri(
        Poli({CTacka(0, 44, 0), CTacka(0, 0, 0), CTacka(30, 0, 0), CTacka(30, 44, 0), CTacka(0, 44, 0)}));
    auto* s = new CKonstSerijaUpoduznomPreseku;
    s->SetUgao(-M_PI / 2);
    // The same bar diameter and height, but 30 wide instead of 24, which is enough to make the
    // outline another one.
    m_serije[0].m_idSerije = U(Pozicija(L"B500B", L"8", &siri), 1, s);
    Dlg::PonistiZapamceno();
    Pokreni(
        [&](Dlg& d)
        {
            // With nothing found the dialog falls back to its first proposals: a of 2, no slab,
            // and the current style of the drawing.
            EXPECT_EQ(2, Dlg::gm_dRastojanjeOplate);
            EXPECT_EQ(BST_UNCHECKED, d.IsDlgButtonChecked(Dlg::kPloca));
            EXPECT_EQ(L"Standard", Izabrana(d, Dlg::kStilDimenzija));
        });
}

double Ugao(const CId& serija)
{
    CBaseManager mgr;
    const S4Entity* e = mgr.getentR(serija);
    auto* s = dynamic_cast<const CKonstSerijaUpoduznomPreseku*>(e);
    // If the id is not such a series the result is not a number, which equals nothing, so the
    // comparisons in the callers fail.
    const double u = s ? s->GetUgao() : std::nan("");
    // Closed whenever it was opened, also if it proved to be another type. The angle is read while
    // the dialog is running, and an object left open would be in the way of its next turn.
    if (e) mgr.closeent(e);
    return u;
}

// Each click turns the series in the drawing by a quarter, into (-pi, pi]: pi itself stays, more
// wraps. OK keeps the turns, Cancel writes back the angle the dialog opened with.
TEST_F(VadjenjeGredeDlgTest, TurnsTheSeriesByQuartersAndCancelTurnsItBack)
{
    const double pi = std::numbers::pi;
    const CId serija = m_serije[0].m_idSerije;
    // The start angle, the clicks, OK or Cancel, and the angle left. From 3.0 a quarter more is
    // about 4.571, above pi, so a full turn is taken off and about -1.712 remains. Three turns
    // from 0 reach -pi/2, and Cancel brings back 0.
    struct
    {
        double pocetni;
        int klikova;
        bool ok;
        double posle;
    } const slucajevi[] = {
        {-pi / 2, 1, true, 0},  {-pi / 2, 4, true, -pi / 2},    {pi / 2, 1, true, pi},
        {pi, 1, true, -pi / 2}, {3.0, 1, true, 3.0 - 1.5 * pi}, {-pi / 2, 1, false, -pi / 2},
        {0, 3, false, 0}};
    for (const auto& s : slucajevi)
    {
        {
            CBaseManager mgr;
            auto* e = dynamic_cast<CKonstSerijaUpoduznomPreseku*>(mgr.getentW(serija));
            ASSERT_TRUE(e);
            e->SetUgao(s.pocetni);
            // Closed before the dialog opens, which itself has to write the angle at each click.
            mgr.closeent(e);
        }
        const int kraj = Pokreni(
            [&](Dlg& d)
            {
                EXPECT_TRUE(Vidljiv(d, Dlg::kRotacija));
                double ugao = s.pocetni;
                for (int i = 0; i < s.klikova; ++i)
                {
                    // The box is taken as a copy before the click, because the preview's stirrups
                    // are made anew by the turn.
                    const CGabarit pre = d.m_pregled.DajUzengije()[0].GetGabarit();
                    Klik(d, Dlg::kRotacija);
                    ugao += pi / 2;
                    // Strictly greater, so that pi stays. Doubling pi/2 is exact in floating
                    // point, so the case from pi/2 lands on pi and not just above it.
                    if (ugao > pi) ugao -= 2 * pi;
                    // Read from the drawing while the dialog is still open: the turn is written at
                    // once, and that is why Cancel has something to undo.
                    EXPECT_NEAR(ugao, Ugao(serija), 1e-12) << s.pocetni << " " << i;
                    // The preview's stirrup turned with it.
                    const CGabarit posle = d.m_pregled.DajUzengije()[0].GetGabarit();
                    // A quarter turn swaps the width and the height of the box, so this holds for
                    // whichever direction the preview turns it.
                    EXPECT_NEAR(pre.GetDeltaX(), posle.GetDeltaY(), 1e-6);
                    EXPECT_NEAR(pre.GetDeltaY(), posle.GetDeltaX(), 1e-6);
                }
                // Either button closes the dialog itself.
                Klik(d, s.ok ? IDOK : IDCANCEL);
                EXPECT_TRUE(d.IsEnded());
            });
        EXPECT_EQ(s.ok ? IDOK : IDCANCEL, kraj);
        EXPECT_NEAR(s.posle, Ugao(serija), 1e-12) << s.pocetni << " " << s.klikova << s.ok;
    }
}

// The turn is offered for one constant series whose bar is not a straight line.
TEST_F(VadjenjeGredeDlgTest, TheTurnIsOfferedOnlyForOneSeriesOfABentBar)
{
    CGeometrijaSipke krug;
    ASSERT_TRUE(krug.SetKrug(CTacka(0, 0, 0), CTacka(15, 0, 0), 0, CVektor(0, 0, 1)));
    CPodaciSerijeZaPresek ravna, kruzna;
    ravna.m_idSerije = U(Pozicija(L"B500B", L"8"), 1, new CKonstSerijaUpoduznomPreseku);
    kruzna.m_idSerije = U(Pozicija(L"B500B", L"8", &krug), 1, new CKonstSerijaUpoduznomPreseku);
    // A copy is needed, because the array it comes from is emptied for each case below.
    const CPodaciSerijeZaPresek pravougaona = m_serije[0];
    // The second entry refers to the same series in the drawing, placed 30 aside. What counts for
    // the button is the number of entries, not of different series.
    CPodaciSerijeZaPresek druga = pravougaona;
    druga.m_translacija = CVektor(30, 0, 0);
    struct
    {
        const char* ime;
        std::vector<CPodaciSerijeZaPresek> serije;
        bool nudi;
    } const slucajevi[] = {{"rectangle", {pravougaona}, true},
                           {"circle", {kruzna}, true},
                           {"straight", {ravna}, false},
                           {"two series", {pravougaona, druga}, false}};
    for (const auto& s : slucajevi)
    {
        m_serije.RemoveAll();
        for (const CPodaciSerijeZaPresek& r : s.serije)
            m_serije.Add(r);
        // Read anew for each case, since OK at the end of the previous one keeps any turn made
        // there.
        const double ugao = Ugao(m_serije[0].m_idSerije);
        Pokreni(
            [&](Dlg& d)
            {
                EXPECT_EQ(s.nudi, Vidljiv(d, Dlg::kRotacija)) << s.ime;
                // A click on the hidden button turns nothing.
                d.SendMessage(WM_COMMAND, MAKEWPARAM(Dlg::kRotacija, BN_CLICKED),
                              (LPARAM)Item(d, Dlg::kRotacija));
                // Where the turn is offered the same message does turn the series, so the angle is
                // compared only for the cases without it.
                if (!s.nudi)
                {
                    EXPECT_EQ(ugao, Ugao(m_serije[0].m_idSerije)) << s.ime;
                }
                Klik(d, IDOK);
            });
    }
}

// A thickness deeper than the outline fails the slab: the typed side goes back, and the empty
// side it was copied to is empty again.
TEST_F(VadjenjeGredeDlgTest, AThicknessTheOutlineCannotTakeGoesBackWithItsCopy)
{
    Pokreni(
        [&](Dlg& d)
        {
            Klik(d, Dlg::kPloca);
            ASSERT_EQ(0, Dlg::gm_nStranePloce);
            // Both sides must count as empty for the copying to take place, otherwise the test
            // would see only the typed side go back.
            Dlg::gm_dDplLevo = Dlg::gm_dDplDesno = 0;
            for (int id : {Dlg::kDplLevo, Dlg::kDplDesno})
            {
                SCOPED_TRACE(id);
                // Far beyond the 24 by 44 outline. The value is first copied to the empty side, so
                // undoing the typed edit alone would leave 100000 on the other.
                Kucaj(d, id, L"100000", Dlg::kRastojanje);
                EXPECT_EQ(0, Dlg::gm_dDplLevo);
                EXPECT_EQ(0, Dlg::gm_dDplDesno);
                EXPECT_EQ(0, std::stod(Tekst(d, Dlg::kDplLevo)));
                EXPECT_EQ(0, std::stod(Tekst(d, Dlg::kDplDesno)));
            }
            // A thickness it takes is copied as before.
            Kucaj(d, Dlg::kDplDesno, L"10", Dlg::kRastojanje);
            // Typed on the right this time, so the copy to an empty side is seen to work from
            // right to left as well.
            EXPECT_EQ(10, Dlg::gm_dDplLevo);
            EXPECT_EQ(10, Dlg::gm_dDplDesno);
        });
}

// A formwork that fails after a turn zeroes both slab thicknesses when the slab is one-sided or
// both were set; a formwork that holds keeps them.
TEST_F(VadjenjeGredeDlgTest, AFailingFormworkAfterATurnZeroesTheSlab)
{
    // In the first two cases the side that carries the slab is 0 and the whole slab is zeroed, the
    // unused 7 included. In the third both sides are chosen but one is 0, so neither condition for
    // zeroing is met. The last two have a thickness on every side they use.
    struct
    {
        int strane;
        double levo, desno, levoPosle, desnoPosle;
    } const slucajevi[] = {
        {1, 0, 7, 0, 0}, {2, 7, 0, 0, 0}, {0, 0, 7, 0, 7}, {0, 5, 7, 5, 7}, {1, 5, 7, 5, 7}};
    for (const auto& s : slucajevi)
    {
        // Must come before the assignments below, which it would otherwise wipe out. They stand
        // for what an earlier dialog remembered.
        Dlg::PonistiZapamceno();
        Dlg::gm_bPloca = 1;
        Dlg::gm_nPolozajPloce = 0;
        Dlg::gm_nStranePloce = s.strane;
        Dlg::gm_dDplLevo = s.levo;
        Dlg::gm_dDplDesno = s.desno;
        Pokreni(
            [&](Dlg& d)
            {
                Klik(d, Dlg::kRotacija);
                // Statics and edits are both checked, since zeroing one without the other would
                // show a thickness that is not used.
                EXPECT_EQ(s.levoPosle, Dlg::gm_dDplLevo) << s.strane << s.levo;
                EXPECT_EQ(s.desnoPosle, Dlg::gm_dDplDesno) << s.strane << s.levo;
                EXPECT_EQ(s.levoPosle, std::stod(Tekst(d, Dlg::kDplLevo))) << s.strane << s.levo;
                EXPECT_EQ(s.desnoPosle, std::stod(Tekst(d, Dlg::kDplDesno))) << s.strane << s.levo;
            });
    }
}

// The hidden mirror boxes mirror only the preview, in XZ for X and YZ for Y, each time from the
// plain view.
TEST_F(VadjenjeGredeDlgTest, MirrorBoxesMirrorOnlyThePreview)
{
    const CId serija = m_serije[0].m_idSerije;
    const double ugao = Ugao(serija);
    struct
    {
        int x, y;
        // The image of the point (1, 2, 3): mirroring in XZ changes the sign of y, in YZ that of
        // x. The cases follow each other in one dialog, so mirroring on top of the previous view
        // would give (-1, 2, 3) in the second one.
        CTacka slika;
    } const slucajevi[] = {{1, 0, CTacka(1, -2, 3)},
                           {1, 1, CTacka(-1, -2, 3)},
                           {0, 1, CTacka(-1, 2, 3)},
                           {0, 0, CTacka(1, 2, 3)}};
    Pokreni(
        [&](Dlg& d)
        {
            for (const auto& s : slucajevi)
            {
                // Setting a box by program sends no click, so the message follows by hand. The
                // boxes are hidden and cannot be clicked. One message is enough even if the other
                // box changed, as the handler looks at both.
                d.CheckDlgButton(Dlg::kRotacijaX, s.x ? BST_CHECKED : BST_UNCHECKED);
                d.CheckDlgButton(Dlg::kRotacijaY, s.y ? BST_CHECKED : BST_UNCHECKED);
                const int id = s.y ? Dlg::kRotacijaY : Dlg::kRotacijaX;
                d.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)Item(d, id));
                EXPECT_EQ(s.x, Dlg::gm_bRotacijaX);
                EXPECT_EQ(s.y, Dlg::gm_bRotacijaY);
                CTacka t(1, 2, 3);
                t.Transformisi(d.m_pregled.m_prikaz);
                EXPECT_NEAR(0, (t - s.slika).Duzina(), 1e-12) << s.x << s.y;
            }
        });
    EXPECT_EQ(ugao, Ugao(serija));
}

// One position in both rows: by row it has a group in each, over the whole section one; the
// next dialog starts from the rule chosen last.
TEST_F(VadjenjeGredeDlgTest, GroupingByRowSplitsAPositionOverTwoRows)
{
    DvaReda();
    // The groups of the position's points in each row.
    auto skupine = [&](Dlg& d)
    {
        std::vector<std::set<int>> poRedu(2);
        // The row is checked before it serves as an index into the two sets.
        for (const CPodaciTackeZaCrtanje& t : d.m_pregled.DajTacke())
            if (t.m_idPozicije == m_p16 && t.m_nRed >= 0 && t.m_nRed < 2)
                poRedu[t.m_nRed].insert(t.m_nSkupina);
        return poRedu;
    };
    auto poRedu = [&](Dlg& d)
    {
        const auto g = skupine(d);
        // Exactly one group per row is asserted first, as the next comparison takes the first
        // element of each set, and an empty set has none.
        ASSERT_EQ(1u, g[0].size());
        ASSERT_EQ(1u, g[1].size());
        EXPECT_NE(*g[0].begin(), *g[1].begin());
        EXPECT_EQ(0, static_cast<CComboBox*>(d.GetDlgItem(Dlg::kGrupisanje))->GetCurSel());
    };
    auto celo = [&](Dlg& d)
    {
        const auto g = skupine(d);
        ASSERT_EQ(1u, g[0].size());
        // The sets are compared whole: the same single group number must appear in both rows.
        EXPECT_EQ(g[0], g[1]);
        EXPECT_EQ(1, static_cast<CComboBox*>(d.GetDlgItem(Dlg::kGrupisanje))->GetCurSel());
    };
    Pokreni(
        [&](Dlg& d)
        {
            poRedu(d);
            Izaberi(d, Dlg::kGrupisanje, 1);
            celo(d);
            EXPECT_EQ(1, Dlg::gm_bGrupisanjePoCelomPreseku);
            Izaberi(d, Dlg::kGrupisanje, 0);
            poRedu(d);
            EXPECT_EQ(0, Dlg::gm_bGrupisanjePoCelomPreseku);
            // The dialog is then closed with Cancel, yet the next one opens with this rule. The
            // grouping is remembered when it is chosen, not on OK.
            Izaberi(d, Dlg::kGrupisanje, 1);
        });
    Pokreni([&](Dlg& d) { celo(d); });
}

// With a bar of a position that lies in two rows picked, the preview rings every bar of the
// position in the colour of its group: a grouping change repaints them (two colours by row, one
// over the whole section) and a change back repaints the first picture.
TEST_F(VadjenjeGredeDlgTest, AGroupingChangeRepaintsTheRingsOfThePickedPosition)
{
    // The label field proposes the one after the last placed: none here.
    const zapispreseka::SPodrazumevaniSimbol simbol;
    DvaReda();
    std::string zapis;
    Pokreni(
        [&](Dlg& d)
        {
            // Limits what is recorded to the picture of the preview and the text built below,
            // which lists the points with their row and group. If the picture changes, that text
            // shows whether the groups changed too.
            stanje::SOpcije o;
            o.slike = {Dlg::kPregled};
            o.slikeOstalih = false;
            o.dodatno = [&]
            {
                std::string r = "picked bar=" + std::to_string(d.m_pregled.DajIzabranuTacku()) + "\n";
                const OCArray<CPodaciTackeZaCrtanje>& tacke = d.m_pregled.DajTacke();
                for (int i = 0; i < tacke.GetSize(); ++i)
                    r += "  bar " + zapispreseka::Tacka(tacke[i].m_tacka) +
                         (tacke[i].m_idPozicije == m_p16 ? " p16" : " other") +
                         " row=" + std::to_string(tacke[i].m_nRed) +
                         " group=" + std::to_string(tacke[i].m_nSkupina) + "\n";
                return r;
            };
            const int i = TackaSipke(d.m_pregled.DajTacke(), m_p16, 0);
            ASSERT_LT(i, d.m_pregled.DajTacke().GetSize());
            d.m_pregled.IzaberiTacku(i);
            // Lets the waiting paint messages through, so that the recorded picture already shows
            // the rings of the picked bar.
            uit::Pump();
            const std::vector<std::string> poRedu = stanje::Stanje(d.m_hWnd, o);
            zapis = "== by row, a p16 bar picked\n";
            for (const std::string& red : poRedu)
                zapis += red + "\n";
            // Created after the first state was taken and before the first change, so that its
            // steps start from the picture by row.
            stanje::Koraci korak(d.m_hWnd, o);
            Izaberi(d, Dlg::kGrupisanje, 1);
            korak("whole section");
            const std::vector<std::string> celo = stanje::Stanje(d.m_hWnd, o);
            Izaberi(d, Dlg::kGrupisanje, 0);
            korak("by row again");
            zapis += korak.Zapis();
            // The pictures themselves: the groups' colours differ, and the first comes back.
            const auto slika = [](const std::vector<std::string>& stanje)
            {
                for (const std::string& red : stanje)
                    if (red.rfind(std::to_string(Dlg::kPregled) + " picture", 0) == 0) return red;
                // If no picture line is found the result is empty for both states, and the check
                // below that they differ then fails instead of passing unnoticed.
                return std::string();
            };
            EXPECT_NE(slika(poRedu), slika(celo));
            // The state is taken afresh here, after the change back, and must match the picture
            // from before any change.
            EXPECT_EQ(slika(poRedu), slika(stanje::Stanje(d.m_hWnd, o)));
        });
    uzorak::Proveri("cmdsections/tests/uzorci/VadjenjePresekaPoduznaSerijaDlgGrupisanje.txt", zapis);
}

// The engine the command copies after OK carries the order and groups the user gave.
TEST_F(VadjenjeGredeDlgTest, TheEngineForTheCommandKeepsTheUsersOrderAndGroups)
{
    DvaReda();
    OCArray<CPodaciTackeZaCrtanje> uDijalogu, sveze;
    m_vozac.m_koraci.push_back(
        [&](Dlg& d)
        {
            // A copy, taken before the user's changes, whereas tacke below refers to the live
            // array. The last comparison of the test needs both.
            sveze = d.m_pregled.DajTacke();
            const OCArray<CPodaciTackeZaCrtanje>& tacke = d.m_pregled.DajTacke();
            int i = 0;
            while (i < tacke.GetSize() && !(tacke[i].m_nRed == 0 && tacke[i].m_nIndeksURedu == 0))
                ++i;
            ASSERT_LT(i, tacke.GetSize());
            d.m_pregled.IzaberiTacku(i);
            Klik(d, Dlg::kNaKraj);
            Izaberi(d, Dlg::kGrupisanje, 1);
            // Copied just before OK, after the move and the regrouping, as the picture the command
            // has to reproduce.
            uDijalogu = d.m_pregled.DajTacke();
            Klik(d, IDOK);
        });
    Dlg dlg;
    dlg.PostaviSerije(m_serije, m_sipke, m_parametri);
    ASSERT_EQ(IDOK, (int)dlg.Prikazi());
    // Taken after the dialog has closed, as the command does it, and the points are then computed
    // anew from this engine. Order and groups must therefore be kept in the engine and not just in
    // the preview.
    CPreseciSipkiSaUzengijom kopija = dlg.DajRaspored();
    OCArray<CPodaciTackeZaCrtanje> tacke;
    CArray<int> pocetci;
    kopija.NapraviPresekeZaDijalog(tacke, pocetci, CToler::gDefltTol, 0, 0);
    // The points of a row by their place in it: the position and the group.
    auto red = [](const OCArray<CPodaciTackeZaCrtanje>& t, int r)
    {
        // Keyed by the place in the row, so the comparison does not depend on the order in which
        // the points come in the array.
        std::map<int, std::pair<AcDbObjectId, int>> m;
        for (const CPodaciTackeZaCrtanje& p : t)
            if (p.m_nRed == r) m[p.m_nIndeksURedu] = {p.m_idPozicije.GetObjectId(), p.m_nSkupina};
        return m;
    };
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(red(uDijalogu, r), red(tacke, r)) << r;
    // Shows that moving the first bar to the end did change row 0. Without this the equality above
    // would also hold if the click had done nothing.
    EXPECT_NE(red(sveze, 0), red(tacke, 0));
    EXPECT_FALSE(dlg.JePosebanPresek());
}

// A spiral: a special section without ordering, grouping or turn, its formwork about it.
TEST_F(PresekDlgTest, ASpiralIsASpecialSection)
{
    CGeometrijaSipke g;
    ASSERT_TRUE(g.SetSpirala(CTacka(0, 0, 0), CTacka(0, 300, 0), 15, 10, CVektor(0, 0, 1)));
    // The spiral is stored as a bar, not as a series, and reaches the dialog by PostaviSpiralu
    // further down instead of PostaviSerije, without heights for the bars.
    auto* spirala = new CSipka;
    spirala->SetKolicina(1);
    const CId id = U(Pozicija(L"B500B", L"8", &g), 0, spirala);
    auto* sipka = new CSipka;
    sipka->SetKolicina(4);
    OCArray<CId> sipke;
    sipke.Add(U(Pozicija(L"B500B", L"16"), 0, sipka));
    m_vozac.m_koraci.push_back(
        [&](Dlg& d)
        {
            for (int i : {Dlg::kNaPocetak, Dlg::kNazad, Dlg::kNapred, Dlg::kNaKraj, Dlg::kRotacija})
                EXPECT_FALSE(Vidljiv(d, i)) << i;
            EXPECT_FALSE(Omogucen(d, Dlg::kGrupisanje));
            EXPECT_GT(d.m_pregled.DajOplate().GetSize(), 0);
            Klik(d, IDOK);
        });
    Dlg dlg;
    dlg.PostaviSpiralu(id, sipke);
    ASSERT_EQ(IDOK, (int)dlg.Prikazi());
    EXPECT_TRUE(dlg.JePosebanPresek());
    // The preview still works with a list of series: it gets a single entry whose id is that of
    // the spiral bar itself.
    ASSERT_EQ(1, dlg.m_pregled.DajSerije().GetSize());
    EXPECT_EQ(id, dlg.m_pregled.DajSerije()[0].m_idSerije);
}
// The whole dialog on a stirrup series with bars in two rows: every control worked in turn with
// a bar picked for the ordering buttons, then a segment chosen and typed, and OK; what the
// command copies (the formwork values and the bar places) closes the record.
TEST_F(VadjenjeGredeDlgTest, EveryControlWorkedInTurnWithABarPickedAndItsOk)
{
    const zapispreseka::SPodrazumevaniSimbol simbol;
    DvaReda();
    Broj(m_p16, 1, 0);
    Broj(m_uzengija, 12, 1);
    // Puts fixed names in place of object ids, so the record compares equal from run to run. Any
    // other id that is not null is taken for the Ø12 position, the one remaining in this section.
    const auto ime = [&](const CId& id) -> std::string
    {
        if (id == m_p16) return "p16";
        if (id == m_uzengija) return "stirrup";
        return id.IsNull() ? "-" : "p12";
    };
    std::string zapis, posle;
    const int kraj = Pokreni(
        [&](Dlg& d)
        {
            stanje::SOpcije o;
            o.dugmad = {Dlg::kNaPocetak, Dlg::kNazad,    Dlg::kNapred,
                        Dlg::kNaKraj,    Dlg::kRotacija, Dlg::kStilovi};
            o.stavki = 4;
            o.slike = {Dlg::kPregled};
            // Adds what the controls do not show: the statics, the engine's mode, the picked bar
            // and segment, the offsets and the place of every bar. A click that changes one of
            // them silently still appears in the record.
            o.dodatno = [&]
            {
                std::string r =
                    "statics outline=" + std::to_string(Dlg::gm_bCrtaSe) +
                    " dims=" + std::to_string(Dlg::gm_bKote) +
                    " a=" + zapispreseka::Broj(Dlg::gm_dRastojanjeOplate) +
                    " scale=" + zapispreseka::Broj(Dlg::gm_dRazmera) +
                    " slab=" + std::to_string(Dlg::gm_bPloca) +
                    " place=" + std::to_string(Dlg::gm_nPolozajPloce) +
                    " sides=" + std::to_string(Dlg::gm_nStranePloce) +
                    " Dpl=" + zapispreseka::Broj(Dlg::gm_dDplLevo) + "/" +
                    zapispreseka::Broj(Dlg::gm_dDplDesno) + " turn=" + std::to_string(Dlg::gm_bRotacijaX) +
                    "/" + std::to_string(Dlg::gm_bRotacijaY) +
                    " whole=" + std::to_string(Dlg::gm_bGrupisanjePoCelomPreseku) +
                    " schedule=" + std::to_string(d.m_bSpecifikacija) +
                    " grouping=" + std::to_string(d.DajRaspored().DajNacinGrupisanjaIstihPoz()) + "\n";
                r += "picked bar=" + std::to_string(d.m_pregled.DajIzabranuTacku()) +
                     " segment=" + std::to_string(d.m_pregled.DajIzabranuOplatu()) + ":" +
                     std::to_string(d.m_pregled.DajIzabraniSegment()) + " offsets=[";
                for (int i = 0; i < d.m_pregled.DajOfsete().GetSize(); ++i)
                    r += (i ? " " : "") + zapispreseka::Broj(d.m_pregled.DajOfsete()[i]);
                r += "]\n";
                const OCArray<CPodaciTackeZaCrtanje>& tacke = d.m_pregled.DajTacke();
                for (int i = 0; i < tacke.GetSize(); ++i)
                    r += "  bar " + zapispreseka::Tacka(tacke[i].m_tacka) + " " + ime(tacke[i].m_idPozicije) +
                         " d=" + zapispreseka::Broj(tacke[i].m_dPrecnik) +
                         " row=" + std::to_string(tacke[i].m_nRed) +
                         " place=" + std::to_string(tacke[i].m_nIndeksURedu) +
                         " group=" + std::to_string(tacke[i].m_nSkupina) + "\n";
                return r;
            };
            const OCArray<CPodaciTackeZaCrtanje>& tacke = d.m_pregled.DajTacke();
            const int i = TackaSipke(tacke, m_p16, 0);
            ASSERT_LT(i, tacke.GetSize());
            // Picked before the controls are tried, since without a picked bar the ordering
            // buttons would be off and would do nothing.
            d.m_pregled.IzaberiTacku(i);
            zapis = stanje::Isprobaj(d.m_hWnd, o);
            // The starting point for the steps below is the state the trying of all controls has
            // left, not the state at opening.
            std::vector<std::string> pre = stanje::Stanje(d.m_hWnd, o);
            // Records the difference from the step before and then makes the new state the base
            // for the next one. It pumps first, so that delayed changes are counted to the step
            // that caused them.
            const auto korak = [&](const std::string& opis)
            {
                uit::Pump();
                std::vector<std::string> sada = stanje::Stanje(d.m_hWnd, o);
                zapis += "== " + opis + "\n" + stanje::Promene(pre, sada);
                pre = std::move(sada);
            };
            if (!Tekst(d, Dlg::kRazmera).empty() && d.m_pregled.DajOfsete().GetSize() > 2)
            {
                // Chosen in the preview itself, as a segment is not a control that the trying
                // above could reach.
                d.m_pregled.IzaberiSegment(0, 1, true);
                korak("segment 1");
                Kucaj(d, Dlg::kRastojanjeSegmenta, L"5", Dlg::kLabela);
                korak("segment 1 a 5");
            }
            // A valid scale is typed in any case, because OK refuses one outside its range, and
            // the trying may have left something else in the edit.
            uit::ReplaceText(Item(d, Dlg::kRazmera), L"20");
            Klik(d, IDOK);
            // Collected within the step, as the dialog object is local to Pokreni and gone when
            // that returns.
            posle = "ended=" + std::to_string(d.IsEnded()) + " label=\"" +
                    uzorak::Utf8(d.m_strLabela.GetString()) +
                    "\" style=" + uzorak::Utf8(d.DajStilKote().GetString()) +
                    " dimstyle=" + uzorak::Utf8(d.m_strStilDimenzija.GetString()) + "\n" + o.dodatno();
            CPodaciZaOplatu p;
            // Only the values of the dialog are filled in here. The outlines that identify the
            // formwork are not set, as the record does not use them.
            d.PopuniPodatkeZaOplatu(p);
            posle += "formwork a=" + zapispreseka::Broj(p.DajRastojanje()) +
                     " slab=" + std::to_string(p.DajPlocu()) +
                     " Dpl=" + zapispreseka::Broj(p.DajPlocuLevo()) + "/" +
                     zapispreseka::Broj(p.DajPlocuDesno()) + " place=" + std::to_string(p.DajPolozajPloce()) +
                     " sides=" + std::to_string(p.DajStranePloce()) +
                     " style=" + uzorak::Utf8(p.DajStilKote().GetString()) + " segments=[";
            for (int j = 0; j < p.DajRastojanjaSegmenata().GetSize(); ++j)
                posle += (j ? " " : "") + zapispreseka::Broj(p.DajRastojanjaSegmenata()[j]);
            posle += "]\n";
        });
    EXPECT_EQ(IDOK, kraj);
    // The whole text is compared with the stored sample: the trying, the two segment steps and the
    // state after OK. A deliberate change in the dialog's behaviour therefore needs the sample
    // changed along with it.
    uzorak::Proveri("cmdsections/tests/uzorci/VadjenjePresekaPoduznaSerijaDlg.txt",
                    zapis + "== OK\n" + posle);
}

} // namespace
} // namespace VadjenjePresekaPoduznaSerijaDlgTests
