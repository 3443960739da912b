// The constant series in plan dialog run headless in a drawing of centimetres, over the positions of
// the position-change fixture: a new series across the straight leg of its bar, and existing
// series edited one or several at a time.
#include "cmdbarseries/KomandeSerija.h"
#include "cmdbarseries/PetljaDijaloga.h"
#include "cmdbarseries/dialogs/KonstSerijaUosnoviDlg.h"
#include "testkit/VozacDijaloga.h"
#include "testkit/PozicijeOplataFixture.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "ui/CDialog.h"
#include "ui/Driver.h"
#include "ui/Mouse.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace KonstSerijaUosnoviDlgTests
{
namespace
{
namespace uit = ui::test;
using namespace vozacdijaloga;
typedef CKonstSerijaUosnoviDlg Dlg;
typedef TVozac<Dlg>::Koraci Koraci;

// Only the address matters: it serves as the module handle for both the resource registration and
// ghKomandeSerijaModul, so the two have to stay the same. The value 0 is not read.
const int kModul = 0;

struct Vozac : TVozac<Dlg>
{
    Vozac() : TVozac<Dlg>(true) {}
};

// Reads the text the window shows, not the value behind the edit, so tests can check formatting
// such as "100.00".
std::wstring Tekst(Dlg& d, int id)
{
    CString t;
    d.GetDlgItem(id)->GetWindowText(t);
    return t.GetString();
}

// Types the text into the edit and leaves it, so that it commits.
void Kucaj(Dlg& d, int id, const wchar_t* tekst)
{
    uit::Focus(Item(d, id));
    uit::ReplaceText(Item(d, id), tekst);
    // Control 1020 is the comment field, used here as a neutral place to move the focus to. When
    // id is itself 1020 the focus does not leave it, so nothing commits by leaving; the tests that
    // type a comment rely on OK to take it.
    uit::Focus(Item(d, 1020));
}

int Stanje(Dlg& d, int id)
{
    // Asks the button window itself and returns a BST_ value, so a mixed box gives
    // BST_INDETERMINATE and not simply true or false.
    return (int)::SendMessageW(Item(d, id), BM_GETCHECK, 0, 0);
}

const CToler& Tol()
{
    return CToler::gDefltTol;
}

// Holds one dialog at a time and the driver that plays steps inside its modal loop. A test
// prepares the dialog with NovaSerija or Izmena, shows it with Prikazi, then checks the stored
// entities with Citaj. The dialog object outlives its showing, so its results can still be read.
class KonstSerijaUosnoviDlgTest : public PozicijeOplataFixture
{
protected:
    void SetUp() override
    {
        PozicijeOplataFixture::SetUp();
        Dlg::RegistrujResurse((HINSTANCE)&kModul);
        ghKomandeSerijaModul = (HINSTANCE)&kModul;
        // The last given spacing is static and the dialog changes it, as when a test types 15 into
        // the spacing field. The old value is kept here and put back in TearDown.
        m_razmak = CLinijaSerije::gm_dPoslednjiZadatRazmak;
        CLinijaSerije::gm_dPoslednjiZadatRazmak = 20;
        // These switches are static and follow the clicks made in a dialog, so a test would
        // otherwise start from what the previous one left. They get known values before every
        // test. The static offsets are not among them.
        Dlg::s_bSpecifikacija = 1;
        Dlg::s_bProcentualno = Dlg::s_bReprezent = Dlg::s_bPunPrikaz = Dlg::s_bRetko = Dlg::s_bObostrano =
            Dlg::s_bSavijanjeURavni = 0;
        ::SetCursorPos(-500, -500);
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        // A unit is 0.01 m, so lengths in the tests are in centimetres: 300 is 3 m and a spacing
        // of 20 is 20 cm. The document is opened for writing and has to be closed again before the
        // dialog works with it.
        ASSERT_TRUE(d && d->SetKolikoJeMetaraACADUnit(0.01));
        mgr.closeobj(d);
    }
    void TearDown() override
    {
        // The dialog goes before the base fixture tears down its own part, the reverse of the
        // order in which they were set up.
        m_dlg.reset();
        CLinijaSerije::gm_dPoslednjiZadatRazmak = m_razmak;
        PozicijeOplataFixture::TearDown();
    }

    // A line of 3 m across the long leg of the fixture's bar, at x = 50, with bars at 20 cm.
    static CLinijaSerije Linija3m()
    {
        CLinijaSerije l;
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot stand
        // in a function that returns one.
        EXPECT_EQ(1, l.SetDuz(CDuz(CTacka(50, -100, 0), CTacka(50, 200, 0)), CVektor::zVektor, Tol()));
        EXPECT_EQ(1, l.SetUgao(std::numbers::pi / 2, 0, Tol(), 1));
        // From y = -100 to y = 200 the line is 300 long, so a spacing of 20 gives 15 spaces and 16
        // bars.
        EXPECT_EQ(1, l.SetRazmakNaSegmentu(0, 20));
        return l;
    }
    // Replaces the previous dialog, so a reference from an earlier call is dead after this one.
    // The line is loaded first and the bar second, and crossings are already in m_aPreseci on
    // return, before any showing.
    Dlg& NovaSerija(CLinijaSerije const& linija, CId const& sipka, double razmera = 1.0)
    {
        m_dlg = std::make_unique<Dlg>();
        m_dlg->UcitajLinijuSerije(linija);
        m_dlg->PripremiZaNovuSeriju(sipka, 0.5, 1, 0, razmera);
        return *m_dlg;
    }
    // Prepares the dialog for existing series; one id or several select the single or the mixed
    // behaviour. Like NovaSerija it destroys the dialog prepared before it.
    Dlg& Izmena(std::vector<CId> const& serije)
    {
        m_dlg = std::make_unique<Dlg>();
        CArray<CId> ids;
        for (const CId& id : serije)
            ids.Add(id);
        m_dlg->PripremiZaEdit(ids);
        return *m_dlg;
    }
    // Queues one step and blocks in DoModal until the dialog ends. The step has to bring that
    // about itself, with EndDialog or OK. An empty queue afterwards proves that the step was
    // really taken, without which its checks would silently not run.
    INT_PTR Prikazi(Koraci k)
    {
        m_vozac.m_koraci.push_back(k);
        const INT_PTR r = m_dlg->DoModal();
        EXPECT_TRUE(m_vozac.m_koraci.empty());
        return r;
    }
    // A series of the position with the line and what the setter gives it.
    CId Serija(CId const& pozicija, std::function<void(CKonstSerijaUosnovi&)> postavi)
    {
        auto* s = new CKonstSerijaUosnovi;
        s->SetLinijaSerije(Linija3m());
        // The setter runs after the line is set and before the series enters the position, so what
        // it sets is there from the start. The raw pointer is not used after U; later access goes
        // through the returned id.
        postavi(*s);
        return U(pozicija, 1, s);
    }
    // Opens the stored entity for reading only while f runs, so f must not keep the reference. An
    // id of another type fails the ASSERT, which leaves this function only: the calling test goes
    // on.
    template <class F> void Citaj(CId const& id, F f)
    {
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(id));
        ASSERT_TRUE(s);
        f(*s);
        mgr.closeent(s);
    }

    Vozac m_vozac;
    std::unique_ptr<Dlg> m_dlg;
    double m_razmak = 0;
};

TEST_F(KonstSerijaUosnoviDlgTest, AStartOffsetMovesBothEndsAndAnEndOffsetOnlyTheEnd)
{
    // Offsets left by an earlier dialog do not survive a first showing.
    Dlg::s_dOfsetPoc = 70;
    // Nonzero values are planted on purpose: with zeros the check at the first showing would pass
    // even if nothing were reset.
    Dlg::s_dOfsetKraj = 30;
    NovaSerija(Linija3m(), m_sipka);
    Prikazi(
        [&](Dlg& d)
        {
            EXPECT_EQ(0.0, d.m_edOfsetPoc.GetValue());
            EXPECT_EQ(0.0, d.m_edOfsetKraj.GetValue());
            const double pre = d.DajLinijuSerije()->GetSumaL(Tol(), 1);
            const CTacka kraj = d.DajLinijuSerije()->GetPoli3d().GetCvor(1);
            // A start offset is copied to the end as well: 300 - 20 - 20 leaves 260, and the start
            // moves from y = -100 to y = -80.
            Kucaj(d, 1074, L"20");
            EXPECT_NEAR(20, d.m_edOfsetPoc.GetValue(), 1e-12);
            EXPECT_NEAR(20, d.m_edOfsetKraj.GetValue(), 1e-12);
            EXPECT_NEAR(pre - 40, d.DajLinijuSerije()->GetSumaL(Tol(), 1), 1e-9);
            EXPECT_NEAR(-80, d.DajLinijuSerije()->GetPoli3d().GetCvor(0).GetY(), 1e-9);
            // The end offset leaves the start alone. It is measured from the line's own end and
            // not from the shortened one: the end lands at 200 - 50 = 150, not at 130.
            Kucaj(d, 1075, L"50");
            EXPECT_NEAR(20, d.m_edOfsetPoc.GetValue(), 1e-12);
            EXPECT_NEAR(-80, d.DajLinijuSerije()->GetPoli3d().GetCvor(0).GetY(), 1e-9);
            EXPECT_NEAR(kraj.GetY() - 50, d.DajLinijuSerije()->GetPoli3d().GetCvor(1).GetY(), 1e-9);
            // An end that would keep less than one spacing is refused and the field goes back.
            Kucaj(d, 1075, L"290");
            // With the start at 20, an end of 290 would give 300 - 20 - 290 = -10. The field
            // returns to the last accepted 50, and the line keeps 300 - 70 = 230.
            EXPECT_NEAR(50, d.m_edOfsetKraj.GetValue(), 1e-12);
            EXPECT_NEAR(pre - 70, d.DajLinijuSerije()->GetSumaL(Tol(), 1), 1e-9);
            d.EndDialog(IDCANCEL);
        });
}

TEST_F(KonstSerijaUosnoviDlgTest, SparseAndFullDisplayExcludeEachOtherAndMixedBoxesCheckFirst)
{
    NovaSerija(Linija3m(), m_sipka);
    Prikazi(
        [&](Dlg& d)
        {
            EXPECT_FALSE(Omogucen(d, 23085));
            EXPECT_FALSE(Omogucen(d, 10007));
            // 23075 is the sparse box and 1010 the full display box. Control 23085 is enabled with
            // either of them, 10007 with sparse only.
            Klik(d, 23075);
            EXPECT_EQ(BST_CHECKED, Stanje(d, 23075));
            EXPECT_TRUE(Omogucen(d, 23085));
            EXPECT_TRUE(Omogucen(d, 10007));
            EXPECT_EQ(1, d.DajSeriju()->GetRetko());
            // Checking one box has to clear the other in three places: the button, the static
            // switch and the working series. A missed one would bring both displays back later.
            Klik(d, 1010);
            EXPECT_EQ(BST_CHECKED, Stanje(d, 1010));
            EXPECT_EQ(BST_UNCHECKED, Stanje(d, 23075));
            EXPECT_EQ(0, Dlg::s_bRetko);
            EXPECT_EQ(1, d.DajSeriju()->GetPunPrikaz());
            EXPECT_EQ(0, d.DajSeriju()->GetRetko());
            EXPECT_TRUE(Omogucen(d, 23085));
            EXPECT_FALSE(Omogucen(d, 10007));
            Klik(d, 1010);
            EXPECT_FALSE(Omogucen(d, 23085));
            // A mixed box becomes checked, then cleared.
            ::SendMessageW(Item(d, 1008), BM_SETCHECK, BST_INDETERMINATE, 0);
            // An ordinary automatic three-state button goes from mixed to cleared and offers the
            // mixed state again in its cycle. Here the first click has to check the box and the
            // second to clear it.
            Klik(d, 1008);
            EXPECT_EQ(BST_CHECKED, Stanje(d, 1008));
            EXPECT_EQ(1, d.DajSeriju()->GetObostrano());
            Klik(d, 1008);
            EXPECT_EQ(BST_UNCHECKED, Stanje(d, 1008));
            d.EndDialog(IDCANCEL);
        });
    // The statics follow the clicks, and both boxes were clicked off again before the cancel, so
    // these zeros do not show that cancelling restores anything.
    EXPECT_EQ(0, Dlg::s_bPunPrikaz);
    EXPECT_EQ(0, Dlg::s_bObostrano);
}

TEST_F(KonstSerijaUosnoviDlgTest, LineFieldsFollowTheKindOfTheLine)
{
    // In percent a single segment is the whole line and stays so.
    NovaSerija(Linija3m(), m_sipka);
    Prikazi(
        [&](Dlg& d)
        {
            // 1009 switches the segment field 1109 to percent. With one segment its share can only
            // be 100, so the typed 40 is dropped and the length stays 300.
            Klik(d, 1009);
            EXPECT_EQ(L"100.00", Tekst(d, 1109));
            Kucaj(d, 1109, L"40");
            EXPECT_EQ(L"100.00", Tekst(d, 1109));
            EXPECT_NEAR(300, d.DajLinijuSerije()->GetSumaL(Tol(), 1), 1e-9);
            Klik(d, 1009);
            d.EndDialog(IDCANCEL);
        });

    // A circle shows its radius; the offsets and the total are off.
    CLinijaSerije krug;
    ASSERT_EQ(1, krug.SetKrug(CTacka(0, 0, 0), CTacka(200, 0, 0), CVektor::zVektor, Tol()));
    NovaSerija(krug, m_sipka);
    Prikazi(
        [&](Dlg& d)
        {
            EXPECT_EQ(L"R krug =", Tekst(d, 1119));
            EXPECT_NEAR(200, d.m_edFn.GetValue(), 1e-9);
            // The closing bar of a circle is the first one again.
            EXPECT_EQ(d.DajLinijuSerije()->GetSegmenteLS()[0].GetBrojKomada() - 1, d.m_edN.GetValue());
            for (int id : {1074, 1075, 1078})
                EXPECT_FALSE(Omogucen(d, id)) << id;
            d.EndDialog(IDCANCEL);
        });

    // A radial arc takes only the two right angles.
    int greska = 0;
    // All three points lie 300 from the origin, at 0, 0.5 and pi/2 radians, which makes a quarter
    // circle. The last argument receives an error code, 0 when the arc was built.
    CLuk luk(CTacka(300, 0, 0), CTacka(300 * std::cos(0.5), 300 * std::sin(0.5), 0), CTacka(0, 300, 0),
             greska);
    ASSERT_EQ(0, greska);
    CLinijaSerije radijalna;
    ASSERT_EQ(1, radijalna.SetLuk(luk, Tol()));
    radijalna.SetRadijalno(1, 0, Tol(), 0);
    // The result of SetRadijalno is not looked at above, so the state is read back; without a
    // radial line the angle cases below would test nothing.
    ASSERT_EQ(1, radijalna.GetRadijalno());
    NovaSerija(radijalna, m_sipka);
    Prikazi(
        [&](Dlg& d)
        {
            EXPECT_FALSE(Omogucen(d, 1079));
            EXPECT_FALSE(Omogucen(d, 5));
            struct
            {
                const wchar_t* uneto;
                double ugao;
            } const slucajevi[] = {{L"45", 90}, {L"200", 270}, {L"100", 90}};
            // Entries go to the nearer of 90 and 270: 45 and 100 become 90, while 200 is 70 away
            // from 270 and 110 from 90. Going to 270 and back shows that the field is not stuck.
            // It holds degrees, the line radians.
            for (const auto& s : slucajevi)
            {
                Kucaj(d, 1077, s.uneto);
                EXPECT_NEAR(s.ugao, d.m_edUgao.GetValue(), 1e-9) << s.uneto;
                EXPECT_NEAR(s.ugao * std::numbers::pi / 180, d.DajLinijuSerije()->GetUgao(), 1e-9) << s.uneto;
            }
            d.EndDialog(IDCANCEL);
        });
}

// The number in the parentheses of the spacing label.
double Razmak(Dlg& d)
{
    const std::wstring t = Tekst(d, 1115);
    EXPECT_TRUE(t.size() > 2 && t.front() == L'(' && t.back() == L')') << t;
    // For "(14.71)" the size is 7 and the 5 characters after the first are parsed. Text too short
    // to hold a number gives -1, so that stod does not throw on an empty string.
    return t.size() > 2 ? std::stod(t.substr(1, t.size() - 2)) : -1;
}

TEST_F(KonstSerijaUosnoviDlgTest, TheSlopeLengthensTheLineAndTheSpacingLabelFollowsTheCount)
{
    NovaSerija(Linija3m(), m_sipka);
    Prikazi(
        [&](Dlg& d)
        {
            // The lock keeps the count of the segment and shows it.
            EXPECT_EQ(CButtonST::hIconKatanacOtkljucan, d.m_chkKatanac.GetIcon());
            Klik(d, 1072);
            EXPECT_NE(0, d.DajLinijuSerije()->DajOdrzavajBrojKomada(0));
            EXPECT_EQ(BST_CHECKED, Stanje(d, 1072));
            EXPECT_EQ(CButtonST::hIconKatanacZakljucan, d.m_chkKatanac.GetIcon());
            Klik(d, 1072);
            EXPECT_EQ(0, d.DajLinijuSerije()->DajOdrzavajBrojKomada(0));
            Kucaj(d, 1078, L"500");
            Kucaj(d, 1110, L"15");
            // 500 / 15 is 33.3, rounded up to 34 spaces, which takes 35 bars.
            EXPECT_EQ(35, d.m_edN.GetValue());
            // The label shows the real spacing, 500 / 34 = 14.71, not the typed 15. The tolerance
            // of 0.006 leaves room for two printed decimals.
            EXPECT_NEAR(500.0 / 34, Razmak(d), 0.006);
            EXPECT_EQ(15, CLinijaSerije::gm_dPoslednjiZadatRazmak);

            Kucaj(d, 1078, L"300");
            Kucaj(d, 1079, L"30");
            // The slope of 30 degrees stretches the length to 300 / cos 30 = 346.41, and the total
            // field shows that stretched length.
            EXPECT_NEAR(300 / std::cos(std::numbers::pi / 6), d.m_edSumaL.GetValue(), 1e-9);
            // 16 bars leave 15 spaces over the sloped length, so the label becomes 346.41 / 15 =
            // 23.09.
            Kucaj(d, 1124, L"16");
            EXPECT_NEAR(300 / std::cos(std::numbers::pi / 6) / 15, Razmak(d), 0.006);
            d.EndDialog(IDCANCEL);
        });
}

TEST_F(KonstSerijaUosnoviDlgTest, OkAddsTheScaledSeriesUnderTheBarsPositionWithTheStyleAsDefault)
{
    const double razmera = 2.0;
    NovaSerija(Linija3m(), m_sipka, razmera);
    CString stil;
    ASSERT_EQ(IDOK, Prikazi(
                        [&](Dlg& d)
                        {
                            // The style is noted while the dialog runs and before OK, to compare
                            // it later with the default that OK stores.
                            stil = CString(d.DajSeriju()->GetStilKotiranja());
                            EXPECT_FALSE(stil.IsEmpty());
                            d.SendMessage(WM_COMMAND, IDOK);
                        }));
    ASSERT_FALSE(m_dlg->m_idNoveSerije.IsNull());
    // The new series is appended, so it is the last in list 1 of the bar's position.
    EXPECT_EQ(m_dlg->m_idNoveSerije, Lista(m_konst, 1).back());
    const CLinijaSerije linija = Linija3m();
    Citaj(m_dlg->m_idNoveSerije,
          [&](CKonstSerijaUosnovi& s)
          {
              // About the crossing point of the line, twice as long.
              EXPECT_NEAR(2 * linija.GetSumaL(Tol(), 1), s.GetLinijaSerije().GetSumaL(Tol(), 1), 1e-6);
              int segment = 0;
              double u = 0;
              // Scaling about a point keeps that point at the same parameter of the line. The same
              // t on the original and on the doubled line must therefore give the same place.
              // segment and u only receive results and are not checked.
              const double t = linija.GetParamPresekaLS();
              const CTacka p = linija.GetPoli3d().GetTackuOdParam(t, -1.0, segment, u, Tol());
              const CTacka q = s.GetLinijaSerije().GetPoli3d().GetTackuOdParam(t, -1.0, segment, u, Tol());
              EXPECT_NEAR(0, CTacka::OdstojanjeTacaka(p, q), 1e-6);
              EXPECT_EQ(m_konst, s.GetParent());
          });
    EXPECT_EQ(stil, CDefaultStilKoteEntiteta::Objekat().Daj(SerijaUOsnovi, 0));
    CBaseManager mgr(&m_db);
    const CDokument* dok = CDokument::getR(mgr);
    // Accepting the dialog also makes the bar's position the current one of the document.
    EXPECT_EQ(m_konst, dok->GetTekucaPozicija());
    mgr.closeobj(dok);
}

TEST_F(KonstSerijaUosnoviDlgTest, APositionThatCannotTakeTheSeriesLeavesNoSeriesBehind)
{
    NovaSerija(Linija3m(), m_sipka);
    const size_t pre = Lista(m_konst, 1).size();
    Prikazi(
        [&](Dlg& d)
        {
            // Someone else holds the position for writing while OK runs.
            CBaseManager mgr(&m_db);
            // The position stays open for writing during the SendMessage below, which returns only
            // when OK has been handled. Closing it earlier would let the series in.
            S4Object* p = mgr.getobjW(m_konst);
            ASSERT_TRUE(p);
            d.SendMessage(WM_COMMAND, IDOK);
            mgr.closeobj(p);
        });
    EXPECT_TRUE(m_dlg->m_idNoveSerije.IsNull());
    // The null id alone would not be enough: the unchanged count shows that no series was left in
    // the position without being reported.
    EXPECT_EQ(pre, Lista(m_konst, 1).size());
}

TEST_F(KonstSerijaUosnoviDlgTest, ARepresentativesSeriesSaysSoAndHasNoCouplers)
{
    NovaSerija(Linija3m(), m_reprezent);
    Prikazi(
        [&](Dlg& d)
        {
            CString naslov;
            d.GetWindowText(naslov);
            EXPECT_EQ(std::wstring(L"Konstantna serija u osnovi (Reprezent)"), naslov.GetString());
            // 22014 and 22015 are the coupler controls, which are off for the representative.
            EXPECT_FALSE(Omogucen(d, 22014));
            EXPECT_FALSE(Omogucen(d, 22015));
            d.EndDialog(IDCANCEL);
        });
}

TEST_F(KonstSerijaUosnoviDlgTest, MovingIntoATakenNumberAsksFirstAndDecliningWritesNothing)
{
    const CId serija = Serija(m_konst, [](CKonstSerijaUosnovi& s) { s.SetKomentar(L"A"); });
    Izmena({serija});
    // The empty position 5 is taken; declining leaves the dialog open.
    m_vozac.m_odgovori = {2};
    Prikazi(
        [&](Dlg& d)
        {
            // The list index is looked up by the exact text, since the place of a number in the
            // list is not fixed by the number.
            const int i = d.m_cbPozicija.FindStringExact(-1, L"5");
            ASSERT_GE(i, 0);
            uit::SelectItem(Item(d, 1089), i);
            Kucaj(d, 1020, L"B");
            d.SendMessage(WM_COMMAND, IDOK);
            // Waiting messages are handled before the check, so that a close still on its way
            // would be noticed.
            uit::Pump();
            EXPECT_FALSE(d.IsEnded());
            d.EndDialog(IDCANCEL);
        });
    ASSERT_FALSE(m_vozac.m_poruke.empty());
    EXPECT_EQ(L"Selektovani entiteti preuzece geometriju pozicije u koju se ubacuju",
              m_vozac.m_poruke.back().first);
    EXPECT_EQ(L"Upozorenje", m_vozac.m_poruke.back().second);
    Citaj(serija,
          [&](CKonstSerijaUosnovi& s)
          {
              EXPECT_EQ(m_konst, s.GetParent());
              // The typed B must not be written either: declining the move holds back the whole
              // edit, not just the change of position.
              EXPECT_EQ(CString(L"A"), s.GetKomentar());
          });

    // Agreeing moves the series into that position with the new comment.
    Izmena({serija});
    // The answer has to be queued before the showing, because the question comes up inside OK.
    // Here 1 agrees, where 2 above declined.
    m_vozac.m_odgovori = {1};
    EXPECT_EQ(IDOK, Prikazi(
                        [&](Dlg& d)
                        {
                            uit::SelectItem(Item(d, 1089), d.m_cbPozicija.FindStringExact(-1, L"5"));
                            Kucaj(d, 1020, L"B");
                            d.SendMessage(WM_COMMAND, IDOK);
                        }));
    Citaj(serija,
          [&](CKonstSerijaUosnovi& s)
          {
              EXPECT_EQ(m_prazna, s.GetParent());
              EXPECT_EQ(CString(L"B"), s.GetKomentar());
          });
}

TEST_F(KonstSerijaUosnoviDlgTest, SeveralSeriesKeepWhatTheirMixedBoxesAndCommentsLeaveOpen)
{
    // Two equal comments and a different one, and one series on both sides against two that are
    // not, so both fields start mixed while the specification is common to all three.
    const CId a = Serija(m_konst, [](CKonstSerijaUosnovi& s) { s.SetKomentar(L"X"), s.SetObostrano(1); });
    const CId b = Serija(m_konst, [](CKonstSerijaUosnovi& s) { s.SetKomentar(L"X"), s.SetObostrano(0); });
    const CId c = Serija(m_konst, [](CKonstSerijaUosnovi& s) { s.SetKomentar(L"Y"), s.SetObostrano(0); });
    Izmena({a, b, c});
    ASSERT_EQ(IDOK, Prikazi(
                        [&](Dlg& d)
                        {
                            EXPECT_EQ(L"", Tekst(d, 1020));
                            EXPECT_EQ(BST_INDETERMINATE, Stanje(d, 1008));
                            EXPECT_EQ(BST_CHECKED, Stanje(d, 1071));
                            EXPECT_FALSE(Omogucen(d, 1109));
                            // The one deliberate change: the common specification box is cleared,
                            // and OK must write 0 to all three series.
                            Klik(d, 1071);
                            d.SendMessage(WM_COMMAND, IDOK);
                        }));
    const std::pair<CId, int> obostrano[] = {{a, 1}, {b, 0}, {c, 0}};
    const wchar_t* komentari[] = {L"X", L"X", L"Y"};
    for (int i = 0; i < 3; ++i)
        Citaj(obostrano[i].first,
              [&](CKonstSerijaUosnovi& s)
              {
                  // The untouched mixed box leaves 1, 0 and 0 as they were, and the empty comment
                  // field means no change, not an empty comment.
                  EXPECT_EQ(obostrano[i].second, s.GetObostrano()) << i;
                  EXPECT_EQ(0, s.GetSpecifikacija()) << i;
                  EXPECT_EQ(CString(komentari[i]), s.GetKomentar()) << i;
              });
}
TEST_F(KonstSerijaUosnoviDlgTest, APickRequestShowsTheDialogAgainWithItsStateAndAppliesThePickedValue)
{
    NovaSerija(Linija3m(), m_sipka);
    // The first pick is cancelled, the second gives a rise of 30.
    Answer({L"esc", L"pt 0,0", L"pt 0,30"});
    // One step for each showing, queued directly because the dialog loop does the showing here and
    // not Prikazi.
    m_vozac.m_koraci = {
        [&](Dlg& d)
        {
            Kucaj(d, 1074, L"20");
            Klik(d, 4);
        },
        [&](Dlg& d)
        {
            // The offset typed before the pick is still there, unlike at a first showing, where
            // offsets start at zero. The cancelled pick leaves the rise at 0.
            EXPECT_NEAR(20, d.m_edOfsetPoc.GetValue(), 1e-12);
            EXPECT_NEAR(0, d.m_edFn.GetValue(), 1e-12);
            Klik(d, 4);
        },
        [&](Dlg& d)
        {
            EXPECT_NEAR(30, d.m_edFn.GetValue(), 1e-9);
            EXPECT_NEAR(30, d.DajLinijuSerije()->GetFn(), 1e-9);
            // A new rise moves the ends back to the line's own.
            EXPECT_EQ(0, d.m_edOfsetPoc.GetValue());
            EXPECT_EQ(0, Dlg::s_dOfsetKraj);
            d.SendMessage(WM_COMMAND, IDOK);
        },
    };
    // The loop answers a pick request and shows the same dialog again until it is ended for good.
    // It returns true here because the last step ends with OK.
    EXPECT_TRUE(PokreniPetljuDijaloga(*m_dlg, ghKomandeSerijaModul, gZahteviKonstSerijeUosnovi,
                                      &SaviUgaoNagibaSipki));
    EXPECT_TRUE(m_vozac.m_koraci.empty());
    EXPECT_FALSE(m_dlg->m_idNoveSerije.IsNull());
}

TEST_F(KonstSerijaUosnoviDlgTest, NextCrossingStepsThroughTheOtherAnglesOfTheBarAndBack)
{
    // A zigzag: the line x = 50 crosses its first leg square, the second and the third at two
    // other angles.
    CGeometrijaSipke cik;
    // The line x = 50 meets the legs at y = 0, 25 and 100. Those legs run at 0, about 27 and 45
    // degrees to the X axis, so only the first is crossed squarely.
    cik.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(0, 50, 0), CTacka(100, 150, 0)}),
                        Tol());
    const CId pozicija = Pozicija(m_oplataB, new CPozicijaSipke, 8, cik);
    const CId sipka = U(pozicija, 0, new CSipka);
    CLinijaSerije l;
    ASSERT_EQ(1, l.SetDuz(CDuz(CTacka(50, -20, 0), CTacka(50, 160, 0)), CVektor::zVektor, Tol()));
    ASSERT_EQ(1, l.SetUgao(std::numbers::pi / 2, 0, Tol(), 1));
    NovaSerija(l, sipka);
    // Two and not three: the square crossing is the one the series starts with, and only the other
    // angles are listed.
    ASSERT_EQ(2, m_dlg->m_aPreseci.GetSize());
    Prikazi(
        [&](Dlg& d)
        {
            EXPECT_TRUE(Omogucen(d, 23099));
            std::vector<int> preseci, indeksi;
            for (int i = 0; i < 3; ++i)
            {
                Klik(d, 23099);
                preseci.push_back(d.m_nTekuciPresek);
                indeksi.push_back(d.DajSeriju()->DajIndeksSegmentaZaRepr());
            }
            // -1 stands for the starting crossing. Three clicks go through entries 0 and 1, which
            // lie on segments 1 and 2 of the bar, and come back to it.
            EXPECT_EQ((std::vector<int>{0, 1, -1}), preseci);
            EXPECT_EQ((std::vector<int>{1, 2, -1}), indeksi);
            // With the representative drawn the crossing stays.
            Klik(d, 1014);
            // Without the representative this click would have moved on to 0.
            Klik(d, 23099);
            EXPECT_EQ(-1, d.m_nTekuciPresek);
            d.EndDialog(IDCANCEL);
        });

    // The same bar moved 1000 along X is crossed where it lies in the drawing.
    auto* pomerena = new CSipka;
    CTransform t;
    t.SetJed();
    t.Transliraj(CVektor(1000, 0, 0));
    pomerena->SetTransform(t);
    const CId druga = U(pozicija, 0, pomerena);
    // The line is moved with the bar, to x = 1050. A search in the bar's untransformed shape,
    // which spans x from 0 to 100, would find no crossing.
    l.Transformisi(t);
    NovaSerija(l, druga);
    EXPECT_EQ(2, m_dlg->m_aPreseci.GetSize());
}
TEST_F(KonstSerijaUosnoviDlgTest, APickedNumberMovesTheWorkingSeriesAndACancelledStyleDialogChangesNothing)
{
    const CId serija = Serija(m_konst, [](CKonstSerijaUosnovi&) {});
    Izmena({serija});
    Prikazi(
        [&](Dlg& d)
        {
            ASSERT_TRUE(Omogucen(d, 1089));
            // The ASSERT inside leaves only this lambda, so a missing number skips the selection
            // and the checks after it still run.
            auto izaberi = [&](const wchar_t* broj)
            {
                const int i = d.m_cbPozicija.FindStringExact(-1, broj);
                ASSERT_GE(i, 0) << broj;
                uit::SelectItem(Item(d, 1089), i);
            };
            // A taken number gives its position, a free one the initial position.
            izaberi(L"5");
            EXPECT_EQ(m_prazna, d.DajSeriju()->GetParent());
            EXPECT_EQ(5, d.DajBrojPozicije());
            // 5 was chosen first, so returning to m_konst shows that a free number really resets
            // the parent and does not just leave the last one.
            izaberi(L"6");
            EXPECT_EQ(m_konst, d.DajSeriju()->GetParent());

            const int stil = d.m_cbStil.GetCurSel();
            const int stilova = d.m_cbStil.GetCount();
            Klik(d, 22008);
            // Both the selection and the number of styles are compared, so a style added or chosen
            // despite the cancel would show.
            EXPECT_EQ(stil, d.m_cbStil.GetCurSel());
            EXPECT_EQ(stilova, d.m_cbStil.GetCount());
            d.EndDialog(IDCANCEL);
        });
    // The parent changed only on the dialog's working series; after the cancel the stored one is
    // still in its first position.
    Citaj(serija, [&](CKonstSerijaUosnovi& s) { EXPECT_EQ(m_konst, s.GetParent()); });
}
} // namespace
} // namespace KonstSerijaUosnoviDlgTests
