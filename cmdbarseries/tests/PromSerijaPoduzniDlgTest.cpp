// The variable series in longitudinal section dialog: the lap of a circular bar, OK of a new
// series and of one edited series that changes its position, Cancel after typical bars.
#include "cmdbarseries/dialogs/PromSerijaPoduzniDlg.h"
#include "cmdbarseries/dialogs/IzborCrtaZaPrikazDlg.h"
#include "cmdbarseries/dialogs/ZajednickeGrupePromSerije.h"
#include "command/positions/BiracOplateIPozicije.h"
#include "testkit/PozicijeOplataFixture.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/series/FunkcijaSegmenta.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "testkit/VozacDijaloga.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

namespace PromSerijaPoduzniDlgTests
{
using Dlg = CPromSerijaPoduzniDlg;

// Builds the input bar for the lap test: a circle round the origin in the plane normal to z, with
// a point at distance r fixing the radius. The check is an EXPECT because the ASSERT macros return
// without a value and so do not compile in a function that returns one.
CGeometrijaSipke Krug(double r, double preklop)
{
    CGeometrijaSipke g;
    EXPECT_EQ(1, g.SetKrug(CTacka(0, 0, 0), CTacka(r, 0, 0), preklop, CVektor::zVektor));
    return g;
}

// NoviKrug scales the circle so that the ratio of lap to radius holds, but it needs a nonzero lap
// on both sides to have a ratio. From lap 50 on R 100, a lap of 75 gives 100 * 75 / 50 = 150.
// Where the old or the new lap is 0 the radius stays at 100, and a request too long for that
// circle is cut.
TEST(PromSerijaPoduzniDlg, TheLapOfACircleMovesTheRadiusAndStaysBelowNineTenthsOfTheCircumference)
{
    // One row starts from a circle of R 100 with the lap preklop and asks for the lap novi. The
    // last two fields are the radius and the lap expected in the result.
    struct Slucaj
    {
        // The result can differ from the request: in the first row 600 is asked for and 0.899 of
        // the circumference comes back, so ocekivaniPreklop is kept apart from novi.
        double preklop, novi, r, ocekivaniPreklop;
    } slucajevi[] = {
        {0, 600, 100, 0.899 * 2 * std::numbers::pi * 100}, // 564.86
        {50, 75, 150, 75},                                 // the radius follows the lap
        {50, 0, 100, 0},                                   // no lap keeps the radius
        {0, 40, 100, 40},
    };
    for (const Slucaj& s : slucajevi)
    {
        CGeometrijaSipke novi;
        // The new circle comes back through the last argument and the return value tells whether
        // there is one. ASSERT stops here on a refusal, so the checks below do not read a geometry
        // that was not filled in.
        ASSERT_TRUE(Dlg::NoviKrug(Krug(100, s.preklop), s.novi, CToler::gDefltTol, novi)) << s.novi;
        EXPECT_NEAR(s.r, novi.GetPoluprecnikKruga(), 1e-9) << s.preklop << " -> " << s.novi;
        EXPECT_NEAR(s.ocekivaniPreklop, novi.GetDuzinaPreklopa(), 1e-9) << s.preklop << " -> " << s.novi;
    }
    // Ties the rounded figure quoted in the table to its formula, 0.899 * 628.3185 = 564.858. It
    // does not call the dialog.
    EXPECT_NEAR(564.86, 0.899 * 2 * std::numbers::pi * 100, 0.01);
    // A default-constructed geometry has had no SetKrug call, so it serves as the bar that is not
    // a circle.
    CGeometrijaSipke poli, novi;
    EXPECT_FALSE(Dlg::NoviKrug(poli, 10, CToler::gDefltTol, novi)) << "a polyline bar has no lap";
}

// The tests reach the dialog in two ways. Otvori shows the real window and lets the steps click
// and type in it, while NovaSerija and several tests call the dialog's methods with no window at
// all. Both ways need Oblast first when a new series is to be made. The positions and formworks,
// such as m_prazna or m_oplataA, come from the base fixture.
class PromSerijaPoduzniDlgTest : public PozicijeOplataFixture
{
protected:
    // A new series over a 1000 x 500 area with its line.
    static void Oblast(Dlg& dlg)
    {
        // The area comes first and the series line is derived from it, then the dialog gets both
        // together. That keeps the line and the area in agreement when the dialog starts.
        COblastSerije oblast;
        CLinijaSerije linija;
        // The polygon repeats its first point at the end and so is closed. A failed ASSERT leaves
        // this helper but not the calling test, so a test can go on with a dialog that got no
        // area; look for this failure first when several follow it.
        ASSERT_TRUE(oblast.Init(Poli({CTacka(0, 0, 0), CTacka(1000, 0, 0), CTacka(1000, 500, 0),
                                      CTacka(0, 500, 0), CTacka(0, 0, 0)}),
                                0, CToler::gDefltTol));
        ASSERT_TRUE(oblast.NapraviLinijuSerije(linija, -1, CToler::gDefltTol, 0));
        dlg.PostaviLinijuIOblastSerije(linija, oblast);
    }
    // Shows the dialog with the driver working its opening by the steps; the dialog's result.
    static INT_PTR Otvori(Dlg& dlg, std::function<void(Dlg&)> koraci)
    {
        // The resources are registered ahead of DoModal. The tests that call DoModal themselves do
        // the same, so a new one should keep that order.
        Dlg::RegistrujResurse((HINSTANCE)0x10009);
        ui::test::Driver driver;
        // The expectation must be in place before DoModal, which does not return until the dialog
        // is closed. The steps are held by reference and run inside that call. The cast relies on
        // Dlg being the class shown under this IDD.
        driver.ExpectDialog(Dlg::IDD, [&](CDialog& d) { koraci(static_cast<Dlg&>(d)); });
        // Steps that do not press OK or a closing button still end the dialog, and the result is
        // then IDCANCEL, as the tests that only look at controls expect.
        const INT_PTR r = dlg.DoModal();
        // Trouble the driver recorded while working the dialog becomes a failure of the test here.
        // The result is still returned, so the caller's own check runs as well.
        EXPECT_TRUE(driver.Failures().empty());
        return r;
    }
    static CString Tekst(CDialog& d, int id)
    {
        CString t;
        // The id has to belong to a control of the dialog, because the pointer from GetDlgItem is
        // used directly. The same holds for the helpers below.
        d.GetDlgItem(id)->GetWindowText(t);
        return t;
    }
    // The Windows call returns a BOOL that is nonzero for an enabled window, so it is compared
    // with 0 and not with TRUE.
    static bool Omogucen(CDialog& d, int id) { return ::IsWindowEnabled(d.GetDlgItem(id)->m_hWnd) != 0; }
    // IsWindowVisible also looks at the parent windows, so this gives a useful answer only while
    // the dialog itself is shown, that is, within the steps of Otvori.
    static bool Vidljiv(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowVisible() != 0; }
    // Types the text into the edit and leaves it, so that it commits.
    static void Kucaj(CDialog& d, int id, const wchar_t* tekst)
    {
        ui::test::Focus(d.GetDlgItem(id)->m_hWnd);
        ui::test::ReplaceText(d.GetDlgItem(id)->m_hWnd, tekst);
        // The focus goes to the comment box, since losing the focus is what makes an edit commit.
        // For that reason the helper cannot commit kKomentar itself, which would keep the focus.
        ui::test::Focus(d.GetDlgItem(Dlg::kKomentar)->m_hWnd);
    }
    static void Klik(CDialog& d, int id) { ui::test::Click(d.GetDlgItem(id)->m_hWnd); }
    // A click into the shape column of the row of the position list.
    static void KlikNaRed(Dlg& d, int red)
    {
        // The rectangle of the cell is in client coordinates of the list, so its middle is
        // converted to the screen before the click. A cell from 40 to 140 across and 20 to 38 down
        // is hit at (90, 29) in the list.
        RECT r;
        // The row is counted as Red counts it, starting from 1 for the first position. A failed
        // lookup leaves the helper without a click, and the selection stays as it was.
        ASSERT_TRUE(d.m_listaPozicija.GetCellRect(red, 1, &r));
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ::ClientToScreen(d.m_listaPozicija.m_hWnd, &p);
        ui::test::ClickAt(p, d.m_hWnd);
    }
    // The row of the position in the dialog's list, 0 when it is not listed.
    static int Red(Dlg& d, CId const& pozicija)
    {
        // Index i of the array is row i + 1 of the list, which frees 0 to mean that the position
        // is absent. A position at index 2 is found in row 3; going back from a row to the array
        // needs red - 1.
        for (int i = 0; i < d.m_nizPozicija.GetSize(); ++i)
            if (d.m_nizPozicija[i].m_idPozicije == pozicija) return i + 1;
        return 0;
    }
    // A new series made as the user makes it: the row of the position and OK.
    CId NovaSerijaKrozDijalog(const CId& pozicija)
    {
        // Goes through the window, so choosing the row sets up the position and its laws as in
        // use, and OK does the writing. NovaSerija below is the shorter way for tests that only
        // need a series to exist.
        Dlg dlg;
        Oblast(dlg);
        EXPECT_EQ(IDOK, Otvori(dlg,
                               [&](Dlg& d)
                               {
                                   KlikNaRed(d, Red(d, pozicija));
                                   // Checked before OK, so a click that missed the row shows up as
                                   // a wrong selection and not as a series on some other position.
                                   EXPECT_EQ(pozicija, d.DajIzabranuPoziciju());
                                   Klik(d, IDOK);
                               }));
        // The id is a member of the dialog object and can still be read after the window has
        // closed. It is null when no series was made, which the callers test.
        return dlg.m_idNoveSerije;
    }
    // Makes a series without opening a window. The caller passes in the dialog, so it can still
    // look at it afterwards. The outcome is reported by the id alone: the callers assert that it
    // is not null.
    CId NovaSerija(const CId& pozicija, Dlg& dlg, int originalna)
    {
        // No row is chosen here, so nothing derives this flag from the position and the caller
        // must pass the fitting one: 1 for a constant position that the series is to define, 0 for
        // a variable one such as m_prom whose laws it uses.
        dlg.DajRadnuSeriju()->SetOriginalna(originalna);
        Oblast(dlg);
        dlg.PostaviIzabranuPoziciju(pozicija);
        dlg.NapraviNovuSeriju(L"Stil A", L"");
        return dlg.m_idNoveSerije;
    }
};

// The position starts constant, and making a defining series on it has to turn it into a variable
// one. The series is therefore looked up by its own id and the position is reached through its
// parent, not through m_prazna.
TEST_F(PromSerijaPoduzniDlgTest, ANewSeriesMakesTheChosenConstantPositionVariableAndSetsTheDefaultStyle)
{
    Dlg dlg;
    const CId id = NovaSerija(m_prazna, dlg, 1);
    ASSERT_FALSE(id.IsNull());
    CBaseManager mgr(&m_db);
    auto* s = dynamic_cast<CPromSerijaUpoduznomPreseku*>(mgr.getentR(id));
    // The cast gives null for a wrong type as well as for a failed open, and ASSERT ends the test
    // before the pointer is used.
    ASSERT_TRUE(s);
    EXPECT_TRUE(dynamic_cast<CVarPozicijaSipke*>(mgr.getobjR(s->GetParent()))) << "variable position";
    EXPECT_EQ(CString(L"Stil A"), s->GetStilKotiranja());
    mgr.closeent(s);
    // The style given to the new series is also stored as the default for this kind of series. It
    // is held by one shared object outside the dialog, so it outlasts this dialog.
    EXPECT_EQ(CString(L"Stil A"), CDefaultStilKoteEntiteta::Objekat().Daj(SerijaUPoduznomPreseku, 0));
}

// The refusal is tested at two levels: first NapraviNovuSeriju, which reports it by its result and
// a null id, then OnOK, which has to tell the user. The list of series on the position is compared
// after both.
TEST_F(PromSerijaPoduzniDlgTest, ANewSeriesOnAPositionThatCannotBecomeVariableMakesNothing)
{
    // m_konst already carries a variable series in section, so it may not become variable.
    const auto pre = Lista(m_konst, 1);
    Dlg dlg;
    // These are the steps of NovaSerija written out, because that helper drops the return value
    // checked here.
    dlg.DajRadnuSeriju()->SetOriginalna(1);
    Oblast(dlg);
    dlg.PostaviIzabranuPoziciju(m_konst);
    EXPECT_FALSE(dlg.NapraviNovuSeriju(L"Stil A", L""));
    EXPECT_TRUE(dlg.m_idNoveSerije.IsNull());
    EXPECT_EQ(pre, Lista(m_konst, 1));

    // OK says so and stays open rather than closing as if a series were made.
    vozacdijaloga::TVozac<Dlg> vozac(true);
    // The driver object must exist before this call, since the message OnOK raises is collected in
    // it.
    dlg.OnOK();
    // ASSERT guards the access to element 0 on the next line. It also pins the number of messages:
    // the refusal is reported once.
    ASSERT_EQ(1u, vozac.m_poruke.size());
    EXPECT_EQ(L"Greska", vozac.m_poruke[0].second);
    // Compared again after OK, so a second attempt that left something behind before refusing
    // would be noticed.
    EXPECT_EQ(pre, Lista(m_konst, 1));
}

// One series is edited twice. The first move, to m_konst, must leave no trace, so the second
// dialog can start from the same id on the same position and move it to m_prom.
TEST_F(PromSerijaPoduzniDlgTest, AnEditedSeriesMovesOnlyToAPositionThatCanCarryIt)
{
    Dlg nova;
    const CId id = NovaSerija(m_prazna, nova, 1);
    ASSERT_FALSE(id.IsNull());
    // Making the series replaced the constant position by a variable one, so the position to
    // compare with is read from the series. The entity is closed and the manager goes out of scope
    // before the dialogs below work on the same series.
    CId varijabilna;
    {
        CBaseManager mgr(&m_db);
        auto* s = mgr.getentR(id);
        varijabilna = s->GetParent();
        mgr.closeent(s);
    }

    // Into a constant position that cannot become variable: refused, the series stays.
    Dlg dlg;
    CArray<CId> ids;
    ids.Add(id);
    dlg.PostaviSerijeZaIzmenu(ids);
    // Handing over the series already selects the position it lies on. The next line then plays
    // the user's choice of another one.
    EXPECT_EQ(varijabilna, dlg.DajIzabranuPoziciju());
    dlg.PostaviIzabranuPoziciju(m_konst);
    // The comment "ne" is a marker. It would be found in the series below if anything were written
    // before the position was turned down.
    EXPECT_FALSE(dlg.UpisiJednuSeriju(L"", L"ne"));
    // The comparison is with a list of exactly one id, so it would catch the series leaving and
    // also a second one appearing.
    EXPECT_EQ(std::vector<CId>{id}, Lista(varijabilna, 1));
    // The series was made with an empty comment, so empty means untouched. The extra parentheses
    // round the call are needed: without them the comma between the template arguments would split
    // it into two macro arguments.
    EXPECT_EQ(CString(), (CitajEntitet<CPromSerijaUpoduznomPreseku, CString>(id, [](auto const& e)
                                                                             { return e.GetKomentar(); })))
        << "nothing written";
    // OK says so and stays open.
    {
        vozacdijaloga::TVozac<Dlg> vozac(true);
        // The position is still the refused one from above, so OK meets the same obstacle as the
        // direct call.
        dlg.OnOK();
        ASSERT_EQ(1u, vozac.m_poruke.size());
        EXPECT_EQ(L"Greska", vozac.m_poruke[0].second);
    }

    // Into the existing variable position: moved without erasing, which becomes current.
    Dlg dlg2;
    // A fresh dialog is given the same ids. They stay valid because a move keeps the series and
    // changes its parent.
    dlg2.PostaviSerijeZaIzmenu(ids);
    dlg2.PostaviIzabranuPoziciju(m_prom);
    EXPECT_TRUE(dlg2.UpisiJednuSeriju(L"", L"Komentar"));
    const auto naNovoj = Lista(m_prom, 1);
    // The position had series before, so the test asks whether this id is among them and does not
    // compare the whole list.
    EXPECT_NE(naNovoj.end(), std::find(naNovoj.begin(), naNovoj.end(), id));
    CBaseManager mgr(&m_db);
    auto* s = dynamic_cast<CPromSerijaUpoduznomPreseku*>(mgr.getentR(id));
    ASSERT_TRUE(s);
    EXPECT_EQ(m_prom, s->GetParent());
    EXPECT_EQ(CString(L"Komentar"), s->GetKomentar());
    mgr.closeent(s);
    CDokument* d = CDokument::getR(mgr);
    // The move also changes the state of the document: the position that received the series
    // becomes the current one.
    EXPECT_EQ(m_prom, d->GetTekucaPozicija());
    mgr.closeobj(d);
}

// Choosing a row has to set several things together: the defining flag, Specifikacija, the parent,
// the coupler marks and the working copy of the position. Each is given a different or telling
// value beforehand, so a setting that was merely left alone cannot pass.
TEST_F(PromSerijaPoduzniDlgTest, AConstantPositionMakesTheSeriesDefiningAVariableOneUsesItsLaws)
{
    // The extra label is put on m_prom alone. It shows up in the dialog's position for that row
    // and stays empty for m_prazna, which tells the two apart in the last check.
    MenjajObjekat<APozicijaSipke>(m_prom, [](APozicijaSipke& p) { p.PostaviStrDodatnuOznaku(L"a"); });
    struct Slucaj
    {
        CId pozicija;
        // Constant gives 1 and 1, variable gives 0 and 0: only a series that defines its position
        // starts with Specifikacija on.
        int originalna, specifikacija;
    } slucajevi[] = {{m_prazna, 1, 1}, {m_prom, 0, 0}};
    for (const Slucaj& s : slucajevi)
    {
        Dlg dlg;
        Oblast(dlg);
        // A mark is set on end 1 first, so the 0 expected below proves that the choice of the row
        // cleared it.
        dlg.DajRadnuSeriju()->PostaviTipPokazivaca(1, 11);
        // Starts from the opposite of the expected value: 0 for the row expecting 1 and 1 for the
        // row expecting 0. The variable is static and shared between dialogs, so without this a
        // leftover could match by chance.
        Dlg::s_bSpecifikacija = 1 - s.specifikacija;
        // Called directly with the position's id, with no window and no list click.
        dlg.IzborReda(s.pozicija);
        EXPECT_EQ(s.originalna, dlg.DajRadnuSeriju()->GetOriginalna());
        EXPECT_EQ(s.specifikacija, Dlg::s_bSpecifikacija);
        EXPECT_EQ(s.pozicija, dlg.DajRadnuSeriju()->GetParent());
        EXPECT_EQ(0, dlg.DajRadnuSeriju()->DajTipPokazivaca(1)) << "couplers start at none";
        EXPECT_EQ(CString(s.pozicija == m_prom ? L"a" : L""), dlg.DajPoziciju()->DajStrDodatnuOznaku());
    }
}

// Checks the cleaning step by itself: a position is entered as if a typical bar had made it, then
// erased. The whole way through the button and Cancel is followed in a later test.
TEST_F(PromSerijaPoduzniDlgTest, CancelErasesTheTypicalPositionsOfTheDialog)
{
    Dlg dlg;
    // Here m_prazna, which the fixture made, plays the typical position. Being entered in the
    // dialog is what marks it for erasing.
    dlg.DodajTipskuPoziciju(m_prazna, CTransform());
    dlg.ObrisiTipskePozicije();
    const auto pozicije = Pozicije(m_oplataA);
    EXPECT_EQ(pozicije.end(), std::find(pozicije.begin(), pozicije.end(), m_prazna));
}
// The controls are looked up by number, so one dropped from the template or renumbered is reported
// by its id. The second half compares the places of the three previews.
TEST_F(PromSerijaPoduzniDlgTest, TheTemplateShowsEveryControlWithTheHiddenOnesHidden)
{
    Dlg::RegistrujResurse((HINSTANCE)0x10009);
    const int vidljivi[] = {
        1000, 10001, 10005, 22014, 22015, 23075, 10008, 1020,  23079, 23101, 1106,  1009,  1109, 3,
        1110, 1115,  1124,  1142,  1072,  10003, 10004, 1113,  23016, 1105,  23017, 1107,  1071, 1008,
        1126, 1032,  22008, 1129,  1131,  1133,  1135,  1116,  1117,  1120,  1121,  9,     10,   11,
        12,   1015,  1013,  23004, 23001, 23007, 23013, 23010, 1011,  1012,  10006, 10007, IDOK, IDCANCEL};
    // These controls must exist although they are hidden, because the dialog shows some of them
    // later; 1136, for example, appears for a circular bar.
    const int skriveni[] = {22009, 1136, 1122, 1025};
    Dlg dlg;
    ui::test::Driver driver;
    driver.ExpectDialog(Dlg::IDD,
                        [&](CDialog& d)
                        {
                            CString naslov;
                            d.GetWindowText(naslov);
                            EXPECT_EQ(CString(L"Promenljiva serija u poduznom preseku"), naslov);
                            for (int id : vidljivi)
                            {
                                // ASSERT here leaves only the lambda, since that is the function
                                // it stands in. The remaining ids are then not examined, but the
                                // dialog still closes normally.
                                ASSERT_TRUE(d.GetDlgItem(id)) << id;
                                EXPECT_TRUE(d.GetDlgItem(id)->IsWindowVisible()) << id;
                            }
                            for (int id : skriveni)
                            {
                                ASSERT_TRUE(d.GetDlgItem(id)) << id;
                                EXPECT_FALSE(d.GetDlgItem(id)->IsWindowVisible()) << id;
                            }
                            // The upper bar preview lies over the lower one, both as wide as the area
                            // preview.
                            RECT gore, dole, oblast;
                            // The three rectangles are all in screen coordinates, so they can be
                            // compared directly. Vertical values grow downwards, which is why the
                            // upper preview's bottom may not exceed the lower one's top.
                            d.GetDlgItem(Dlg::kPrikazGore)->GetWindowRect(&gore);
                            d.GetDlgItem(Dlg::kPrikazDole)->GetWindowRect(&dole);
                            d.GetDlgItem(Dlg::kPrikazOblasti)->GetWindowRect(&oblast);
                            EXPECT_LE(gore.bottom, dole.top);
                            EXPECT_EQ(gore.right - gore.left, dole.right - dole.left);
                            EXPECT_EQ(oblast.right - oblast.left, dole.right - dole.left);
                            // The area preview stands to the left of the bar previews; touching
                            // edges are allowed.
                            EXPECT_LE(oblast.right, dole.left);
                        });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_TRUE(driver.Failures().empty());
    // Nothing may be left waiting in the driver. That shows the expected opening took place and
    // the checks in the lambda were really run.
    EXPECT_EQ(0u, driver.Pending());
}

// Runs the same dialog once with positions in the drawing and once without. Without them the
// listed controls are off, and the way on is button 10005 or Cancel.
TEST_F(PromSerijaPoduzniDlgTest, WithoutAUsablePositionOnlyTheTypicalBarAndCancelStayUsable)
{
    Dlg::RegistrujResurse((HINSTANCE)0x10009);
    // The controls that must be disabled when there is no position. With positions, those that are
    // not in the next list must be enabled.
    const int urednici[] = {1109,  1110,  1124,  1072, 1009,  3,     10003, 10004, 23001, 23013,
                            23004, 23010, 23007, 1116, 1117,  1120,  1121,  9,     10,    11,
                            12,    1000,  1011,  1012, 10006, 23016, 23017, 1013,  1071,  1008,
                            23075, 10008, 23079, 1032, 22008, 1020,  1015,  10007, IDOK,  1126};
    // The part of the list above whose state depends on the chosen position. With positions
    // present they are skipped here; the tests on circles and on the laws cover several of them.
    const int poPoziciji[] = {1109, 3,    1116, 1117, 1120, 1121,  9,     10,    11,
                              12,   1015, 1013, 1071, 1126, 10007, 10008, 10006, IDOK};
    // The order of the two rows matters. The second erases the positions of the fixture and
    // nothing puts them back, so the row that needs them has to run first.
    struct Slucaj
    {
        bool bezPozicija;
    } slucajevi[] = {{false}, {true}};
    for (const Slucaj& s : slucajevi)
    {
        if (s.bezPozicija)
            CBiracOplateIPozicije::ObrisiPozicije(
                {m_konst, m_prom, m_krug, m_spirala, m_prazna, m_pozicijaB});
        OCArray<CId> oplate;
        // The search for formworks with suitable positions is the source of the difference: it
        // must find none exactly when the positions were erased.
        Dlg::NadjiOplateSaPodobnimPozicijama(oplate);
        EXPECT_EQ(s.bezPozicija, oplate.GetSize() == 0);
        // Both switches are turned on before each opening. Otherwise the 0 expected without
        // positions could simply be the starting value.
        Dlg::s_bProcentualno = Dlg::s_bPreuzmiSaCrteza = 1;
        Dlg dlg;
        Oblast(dlg);
        ui::test::Driver driver;
        driver.ExpectDialog(
            Dlg::IDD,
            [&](CDialog& d)
            {
                // With a position the law, segment-length and quantity controls follow it.
                for (int id : urednici)
                {
                    const bool poPozicijiId =
                        std::find(std::begin(poPoziciji), std::end(poPoziciji), id) != std::end(poPoziciji);
                    // With positions and an id from poPoziciji nothing is checked. In the other
                    // cases the expected state is simply whether positions exist: 1109 is checked
                    // only after the erasing, 1110 in both runs.
                    if (s.bezPozicija || !poPozicijiId)
                    {
                        EXPECT_EQ(!s.bezPozicija, ::IsWindowEnabled(d.GetDlgItem(id)->m_hWnd) != 0) << id;
                    }
                }
                EXPECT_TRUE(::IsWindowEnabled(d.GetDlgItem(10005)->m_hWnd));
                EXPECT_TRUE(::IsWindowEnabled(d.GetDlgItem(IDCANCEL)->m_hWnd));
                EXPECT_EQ(!s.bezPozicija, d.GetDlgItem(23101)->IsWindowVisible() != 0);
                // The module-wide check boxes go off with the disabled dialog and are shown otherwise.
                EXPECT_EQ(s.bezPozicija ? 0 : 1, Dlg::s_bProcentualno);
                // The static value and the check box are tested separately. 1009 shows
                // s_bProcentualno and 1013 shows s_bPreuzmiSaCrteza, and each pair has to agree.
                EXPECT_EQ(s.bezPozicija ? 0 : 1, Dlg::s_bPreuzmiSaCrteza);
                EXPECT_EQ(s.bezPozicija ? 0u : 1u, d.IsDlgButtonChecked(1009));
                EXPECT_EQ(s.bezPozicija ? 0u : 1u, d.IsDlgButtonChecked(1013));
            });
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
        EXPECT_TRUE(driver.Failures().empty());
        EXPECT_EQ(0u, driver.Pending());
        // The side slots as laid out: U over D, L left of R.
        EXPECT_LT(dlg.DajMestoStrane(2).bottom, dlg.DajMestoStrane(3).top);
        // The slot rectangles are kept in the dialog object, so they can be read here although the
        // window is gone. Slots 0 to 3 stand for L, R, U and D.
        EXPECT_LT(dlg.DajMestoStrane(0).right, dlg.DajMestoStrane(1).left);
    }
    // The switches are static and would still be on in the next test, so they are put back to 0.
    Dlg::s_bProcentualno = Dlg::s_bPreuzmiSaCrteza = 0;
}

// Two kinds of kept state behave in opposite ways: the side offsets start from 0 at an ordinary
// opening, while the view kinds chosen earlier come back.
TEST_F(PromSerijaPoduzniDlgTest, AnOpeningResetsTheSideOffsetsAndShowsTheKeptViewKinds)
{
    Dlg::RegistrujResurse((HINSTANCE)0x10009);
    struct Slucaj
    {
        // The first two numbers are kinds of view and the last two are places in the combo boxes,
        // which do not coincide. Above, kinds 0, 3 and 4 are items 0, 1 and 2; below, kinds 1 and
        // 2 are items 0 and 1.
        int gore, dole, stavkaGore, stavkaDole;
    } slucajevi[] = {{0, 1, 0, 0}, {3, 2, 1, 1}, {4, 1, 2, 0}};
    for (const Slucaj& s : slucajevi)
    {
        Dlg::s_dOfsetL = Dlg::s_dOfsetR = Dlg::s_dOfsetU = Dlg::s_dOfsetD = 5.0;
        // 1e20 is the value the common offset takes when the sides differ and its field is empty.
        // It too has to be replaced by 0 at the opening.
        Dlg::s_dOfsetSvi = 1e20;
        CZajednickeGrupePromSerije::s_nPrikaz1105 = s.gore;
        CZajednickeGrupePromSerije::s_nPrikaz1107 = s.dole;
        Dlg dlg;
        Oblast(dlg);
        ui::test::Driver driver;
        driver.ExpectDialog(Dlg::IDD,
                            [&](CDialog& d)
                            {
                                // The steps need members of the dialog class itself, so the
                                // general dialog reference from the driver is cast first.
                                auto& dd = static_cast<Dlg&>(d);
                                for (double o : {Dlg::s_dOfsetL, Dlg::s_dOfsetR, Dlg::s_dOfsetU,
                                                 Dlg::s_dOfsetD, Dlg::s_dOfsetSvi})
                                    EXPECT_EQ(0.0, o);
                                EXPECT_EQ(s.gore, dd.m_prikazGore.DajNacinPrikaza());
                                EXPECT_EQ(s.dole, dd.m_prikazDole.DajNacinPrikaza());
                                EXPECT_EQ(3, dd.m_cbPrikazGore.GetCount());
                                EXPECT_EQ(2, dd.m_cbPrikazDole.GetCount());
                                EXPECT_EQ(s.stavkaGore, dd.m_cbPrikazGore.GetCurSel()) << s.gore;
                                EXPECT_EQ(s.stavkaDole, dd.m_cbPrikazDole.GetCurSel()) << s.dole;
                            });
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
        EXPECT_TRUE(driver.Failures().empty());
    }
    // Puts back the kinds of the first row, because these statics decide what later dialogs show.
    CZajednickeGrupePromSerije::s_nPrikaz1105 = 0;
    CZajednickeGrupePromSerije::s_nPrikaz1107 = 1;
}

// Several series can share the general settings but not one position or one line. The controls
// that change those must therefore be off, while OK and the shared ones stay on.
TEST_F(PromSerijaPoduzniDlgTest, SeveralSeriesLeaveOnlyTheSharedControlsUsable)
{
    Dlg::RegistrujResurse((HINSTANCE)0x10009);
    CArray<CId> ids;
    for (int i = 0; i < 2; ++i)
    {
        // A new dialog for each series, so m_idNoveSerije belongs to that series. The two get
        // different constant positions, because each of them defines the position it lies on.
        Dlg nova;
        ids.Add(NovaSerija(i == 0 ? m_prazna : m_pozicijaB, nova, 1));
        ASSERT_FALSE(ids[i].IsNull());
    }
    // Turned on beforehand to show that opening with several series switches both off, and not
    // merely their check boxes.
    Dlg::s_bProcentualno = Dlg::s_bPreuzmiSaCrteza = 1;
    Dlg dlg;
    dlg.PostaviSerijeZaIzmenu(ids);
    ui::test::Driver driver;
    driver.ExpectDialog(Dlg::IDD,
                        [&](CDialog& d)
                        {
                            for (int id : {1109, 1124, 23001, 23007, 1116, 1121, 9, 1000, 1011, 1012, 10005,
                                           23016, 1013, 1015})
                                EXPECT_FALSE(::IsWindowEnabled(d.GetDlgItem(id)->m_hWnd)) << id;
                            for (int id : {IDOK, IDCANCEL, 1071, 1008, 1126, 1032, 1020})
                                EXPECT_TRUE(::IsWindowEnabled(d.GetDlgItem(id)->m_hWnd)) << id;
                            EXPECT_FALSE(d.GetDlgItem(23079)->IsWindowVisible());
                            EXPECT_EQ(0, Dlg::s_bProcentualno);
                            EXPECT_EQ(0, Dlg::s_bPreuzmiSaCrteza);
                            EXPECT_EQ(0u, d.IsDlgButtonChecked(1009));
                        });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_TRUE(driver.Failures().empty());
}

// The first series always has "Stil A", Specifikacija on, the number 3 and the comment "k", and
// the rows vary the second one. A value that differs has to be shown as undecided, and OK must not
// spread one series' value to the other.
TEST_F(PromSerijaPoduzniDlgTest, SeveralSeriesShowWhatTheyShareAndOkWritesOnlyThat)
{
    struct Slucaj
    {
        const wchar_t* stil2;
        int specifikacija2, brojSerija2;
        // The expected look of the dialog: the state of the three-state box 1071, and the selected
        // item of 1032, where -1 means that no item is selected.
        int stanje1071, stil1032;
        // In the third row both series have the number 3, yet the field is empty: the number is
        // shown only when Specifikacija is on for both.
        bool brojPrazan;
    } slucajevi[] = {
        {L"Stil A", 1, 3, BST_CHECKED, 0, false},      // all shared
        {L"Stil B", 1, 3, BST_CHECKED, -1, false},     // different styles: no selection
        {L"Stil A", 0, 3, BST_INDETERMINATE, 0, true}, // Specifikacija differs
    };
    for (const Slucaj& s : slucajevi)
    {
        CArray<CId> ids;
        for (int i = 0; i < 2; ++i)
        {
            Dlg nova;
            ids.Add(NovaSerija(
                Pozicija(i ? m_oplataB : m_oplataA, new CPozicijaSipke, 10 + i, SavijenaSipka()), nova, 1));
            ASSERT_FALSE(ids[i].IsNull());
            // The values are written straight into the stored series, so the dialog opened
            // afterwards has to read them from there.
            MenjajEntitet<CPromSerijaUpoduznomPreseku>(ids[i],
                                                       [&](CPromSerijaUpoduznomPreseku& e)
                                                       {
                                                           e.SetStilKotiranja(i ? s.stil2 : L"Stil A");
                                                           e.SetSpecifikacija(i ? s.specifikacija2 : 1);
                                                           e.SetBrojSerija(3);
                                                           e.SetKomentar(L"k");
                                                       });
        }
        Dlg dlg;
        dlg.PostaviSerijeZaIzmenu(ids);
        EXPECT_EQ(IDOK, Otvori(dlg,
                               [&](Dlg& d)
                               {
                                   // IsDlgButtonChecked returns an unsigned number. The cast keeps
                                   // the comparison with the int in the table from mixing signs.
                                   EXPECT_EQ(s.stanje1071, (int)d.IsDlgButtonChecked(Dlg::kSpecifikacija));
                                   EXPECT_EQ(s.stil1032, d.m_cbStil.GetCurSel()) << s.stil2;
                                   EXPECT_EQ(s.brojPrazan, d.m_edBrojSerija.IsEmpty());
                                   EXPECT_FALSE(Omogucen(d, Dlg::kIzborCrta));
                                   // Manual display on still leaves 10008 off for several series.
                                   Klik(d, Dlg::kRucnoPodesavanje);
                                   EXPECT_FALSE(Omogucen(d, Dlg::kIzborCrta));
                                   // The second click undoes the first, so OK is pressed with
                                   // manual display as it was found and writes no change of it.
                                   Klik(d, Dlg::kRucnoPodesavanje);
                                   Klik(d, IDOK);
                               }));
        // OK leaves a mixed Specifikacija as each series had it and keeps the comment.
        EXPECT_EQ(1, (CitajEntitet<CPromSerijaUpoduznomPreseku, int>(
                         ids[0], [](auto const& e) { return e.GetSpecifikacija() ? 1 : 0; })));
        // In the third row this is the value 0 that differs from the first series. Reading it back
        // shows that the undecided box was left out of the writing.
        EXPECT_EQ(s.specifikacija2, (CitajEntitet<CPromSerijaUpoduznomPreseku, int>(
                                        ids[1], [](auto const& e) { return e.GetSpecifikacija() ? 1 : 0; })));
        EXPECT_EQ(CString(L"k"), (CitajEntitet<CPromSerijaUpoduznomPreseku, CString>(
                                     ids[1], [](auto const& e) { return e.GetKomentar(); })));
    }
    // With a series that does not define its position, 1071 cannot be turned on.
    {
        CArray<CId> ids;
        // Two dialogs are needed: one makes a defining series on a new constant position, the
        // other a series that uses the laws of m_prom.
        Dlg definise, koristi;
        ids.Add(NovaSerija(Pozicija(m_oplataA, new CPozicijaSipke, 30, SavijenaSipka()), definise, 1));
        ids.Add(NovaSerija(m_prom, koristi, 0));
        // Specifikacija is set to 0 on both series, so the box starts plainly unchecked. If the
        // two differed, it would start undecided and the click below would prove less.
        MenjajEntitet<CPromSerijaUpoduznomPreseku>(ids[0], [](CPromSerijaUpoduznomPreseku& e)
                                                   { e.SetSpecifikacija(0); });
        MenjajEntitet<CPromSerijaUpoduznomPreseku>(ids[1], [](CPromSerijaUpoduznomPreseku& e)
                                                   { e.SetSpecifikacija(0); });
        Dlg dlg;
        dlg.PostaviSerijeZaIzmenu(ids);
        Otvori(dlg,
               [&](Dlg& d)
               {
                   ASSERT_EQ(BST_UNCHECKED, (int)d.IsDlgButtonChecked(Dlg::kSpecifikacija));
                   Klik(d, Dlg::kSpecifikacija);
                   EXPECT_EQ(BST_UNCHECKED, (int)d.IsDlgButtonChecked(Dlg::kSpecifikacija));
                   // The refused click must not reach the static behind the box either, since that
                   // value is kept after the dialog.
                   EXPECT_EQ(0, Dlg::s_bSpecifikacija);
               });
    }
    // Equal "Broj serija" but Specifikacija off on both: 1126 is empty.
    CArray<CId> ids;
    for (int i = 0; i < 2; ++i)
    {
        Dlg nova;
        ids.Add(NovaSerija(Pozicija(m_oplataA, new CPozicijaSipke, 20 + i, SavijenaSipka()), nova, 1));
        // Both setters stand in one statement, joined by the comma operator and run from left to
        // right. The number 4 is shared by the two series, so only the switched-off Specifikacija
        // can explain the empty field.
        MenjajEntitet<CPromSerijaUpoduznomPreseku>(ids[i], [](CPromSerijaUpoduznomPreseku& e)
                                                   { e.SetSpecifikacija(0), e.SetBrojSerija(4); });
    }
    Dlg dlg;
    dlg.PostaviSerijeZaIzmenu(ids);
    Otvori(dlg, [&](Dlg& d) { EXPECT_TRUE(d.m_edBrojSerija.IsEmpty()); });
}

// Covers the look of a circular bar, an accepted lap, a refused one, and the return to the
// ordinary look for a polyline. The steps build on each other: the refusal is measured against the
// lap of 10 accepted before it.
TEST_F(PromSerijaPoduzniDlgTest, ACircularBarShowsItsLapAndKeepsItWhenTheLawsRefuseIt)
{
    Dlg dlg;
    Oblast(dlg);
    Otvori(dlg,
           [&](Dlg& d)
           {
               const int red = Red(d, m_krug);
               // Red gives 0 for a position that is not listed, and a click on that row would not
               // select a bar.
               ASSERT_GT(red, 0);
               KlikNaRed(d, red);
               ASSERT_EQ(m_krug, d.DajRadnuSeriju()->GetParent());
               EXPECT_EQ(CString(L"R poc ="), Tekst(d, 1129));
               EXPECT_EQ(CString(L"R kraj ="), Tekst(d, 1131));
               EXPECT_TRUE(Vidljiv(d, 1136));
               EXPECT_TRUE(Vidljiv(d, Dlg::kPreklop));
               EXPECT_TRUE(Omogucen(d, Dlg::kPreklop));
               EXPECT_FALSE(Omogucen(d, Dlg::kUgao));
               EXPECT_FALSE(Omogucen(d, 1015));
               // The field has to start with the lap of the bar itself, because the ratio 5 to 20
               // used in the next step is taken from it.
               EXPECT_DOUBLE_EQ(5.0, d.m_edPreklop.GetValue());

               // From a lap of 5 on R 20, 10 doubles the radius.
               Kucaj(d, Dlg::kPreklop, L"10");
               // The radius follows in proportion, 20 * 10 / 5 = 40. It is read from the dialog's
               // working position, not from the drawing.
               EXPECT_NEAR(40.0, d.DajPoziciju()->GetGeometrijuSipke().GetPoluprecnikKruga(), 1e-9);
               EXPECT_NEAR(10.0, d.m_edPreklop.GetValue(), 1e-9);

               // A lap the laws' smallest circle cannot take: geometry and field as they were.
               const CGeometrijaSipke pre = d.DajPoziciju()->GetGeometrijuSipke();
               // A law with such small values makes the next lap impossible: even taken as a
               // radius, 2 gives a circumference of only 2 * pi * 2 = 12.57, well short of 30.
               CFunkcijaSegmenta mali;
               ASSERT_TRUE(mali.Init(2, 2, 0, 0, 1, CToler::gDefltTol));
               // The law is put directly into the working position, past the edit fields. The
               // refusal that follows is thus due to the lap and not to an edit of the law.
               ASSERT_TRUE(d.DajPoziciju()->SetFunSeg(0, mali));
               Kucaj(d, Dlg::kPreklop, L"30");
               EXPECT_DOUBLE_EQ(pre.GetPoluprecnikKruga(),
                                d.DajPoziciju()->GetGeometrijuSipke().GetPoluprecnikKruga());
               EXPECT_DOUBLE_EQ(pre.GetDuzinaPreklopa(),
                                d.DajPoziciju()->GetGeometrijuSipke().GetDuzinaPreklopa());
               // The field goes back to 10, the last accepted lap, so what is shown agrees with
               // the geometry that was kept.
               EXPECT_NEAR(10.0, d.m_edPreklop.GetValue(), 1e-9);

               // A polyline bar: the plain labels, no lap, "Ugao" open.
               KlikNaRed(d, Red(d, m_prazna));
               EXPECT_EQ(CString(L"Dsp="), Tekst(d, 1129));
               EXPECT_EQ(CString(L"Dsk="), Tekst(d, 1131));
               EXPECT_FALSE(Vidljiv(d, Dlg::kPreklop));
               EXPECT_TRUE(Omogucen(d, Dlg::kUgao));
               EXPECT_TRUE(Omogucen(d, 1015));
           });
}

// Starts with one segment, adds a second, edits its spacing and its length, then removes it. With
// one segment the length is fixed by the area, so the length field and the measuring button open
// only while there are two.
TEST_F(PromSerijaPoduzniDlgTest, SegmentEditsChangeTheLineAndTheSumOfLengths)
{
    Dlg dlg;
    Oblast(dlg);
    Otvori(dlg,
           [&](Dlg& d)
           {
               // Builds the expected text of the total from the current line each time it is
               // called, so it can be used before and after the edits. The sum is divided by the
               // cosine of the slope to give the length along the line; with slope 0 the cosine is
               // 1 and nothing changes.
               auto suma = [&]
               {
                   CLinijaSerije const& l = d.DajRadnuSeriju()->GetLinijaSerije();
                   CString t;
                   t.Format(L"#gS#g L = %lg", l.GetSumaLzaDlg(CToler::gDefltTol) / std::cos(l.GetNagib()));
                   return t;
               };
               ASSERT_EQ(1, d.DajRadnuSeriju()->GetLinijaSerije().GetSegmenteLS().GetSize());
               EXPECT_FALSE(Omogucen(d, 1109)) << "one segment keeps its length";
               EXPECT_FALSE(Omogucen(d, 3));
               EXPECT_EQ(suma(), Tekst(d, 1113));

               Klik(d, 10003);
               // A reference and not a copy: the checks after each edit read the dialog's own line
               // through it.
               CLinijaSerije const& l = d.DajRadnuSeriju()->GetLinijaSerije();
               ASSERT_EQ(2, l.GetSegmenteLS().GetSize());
               EXPECT_TRUE(Omogucen(d, 1109));
               EXPECT_TRUE(Omogucen(d, 3));
               // Adding a segment can change which one is current, so the index is read after the
               // click. The edits below act on this segment.
               const int k = d.m_prikazOblasti.m_nTekuciSegment;
               // Taken before the length is edited. When the current segment becomes 300, the
               // other one must take what is left of this total.
               const double ukupno = l.GetSumaL(CToler::gDefltTol, 0);

               Kucaj(d, 1110, L"50");
               EXPECT_NEAR(50.0, l.GetSegmenteLS()[k].GetRazmak(), 1e-9);
               Kucaj(d, 1109, L"300");
               EXPECT_NEAR(300.0, l.GetDuzinaSegmenta(k, 0, CToler::gDefltTol), 1e-6);
               EXPECT_NEAR(ukupno, l.GetSumaL(CToler::gDefltTol, 0), 1e-6) << "the area keeps the total";
               EXPECT_EQ(suma(), Tekst(d, 1113));

               Klik(d, 10004);
               // Removing one of the two returns the line to its starting form, and the length
               // field closes again with it.
               EXPECT_EQ(1, l.GetSegmenteLS().GetSize());
               EXPECT_FALSE(Omogucen(d, 1109));
           });
}

// Two conditions have to hold for the law to be editable: the series defines its position, and the
// upper preview shows the position. Each is broken once and restored once.
TEST_F(PromSerijaPoduzniDlgTest, TheLawOfChangeIsEditedOnlyForADefiningSeriesOnThePositionView)
{
    Dlg dlg;
    Oblast(dlg);
    Otvori(dlg,
           [&](Dlg& d)
           {
               // A variable position lends its laws: nothing to edit.
               KlikNaRed(d, Red(d, m_prom));
               EXPECT_FALSE(d.DajRadnuSeriju()->GetOriginalna());
               for (int id : {1116, 1117, 1120, 1121, 9, 10, 11, 12, 1015, 1013})
                   EXPECT_FALSE(Omogucen(d, id)) << id;
               EXPECT_FALSE(Omogucen(d, Dlg::kSpecifikacija));
               EXPECT_FALSE(Omogucen(d, Dlg::kBrojSerija));

               // A constant polyline position: the series defines a new variable one.
               KlikNaRed(d, Red(d, m_prazna));
               ASSERT_TRUE(d.DajRadnuSeriju()->GetOriginalna());
               for (int id : {1116, 1117, 1120, 1121, 9, 10, 11, 12, 1015, 1013})
                   EXPECT_TRUE(Omogucen(d, id)) << id;
               EXPECT_TRUE(Omogucen(d, Dlg::kSpecifikacija));
               // The law belongs to one segment of the bar, so the index is fixed first and the
               // same segment is read before and after the edit.
               const int k = d.TekuciSegmentSipke();
               const double dsp = d.DajPoziciju()->GetFunSeg(k)->GetDsp();
               // 1117 is the field of Dsk, the second of the four law values. Dsp of the same
               // segment was read just before, so a change that touched both would be seen.
               Kucaj(d, 1117, L"77");
               EXPECT_NEAR(77.0, d.DajPoziciju()->GetFunSeg(k)->GetDsk(), 1e-9);
               EXPECT_NEAR(dsp, d.DajPoziciju()->GetFunSeg(k)->GetDsp(), 1e-9);
               // The field is read as well as the law, so that a value changed on the way by the
               // dialog could not stay hidden.
               EXPECT_NEAR(77.0, d.m_edZakon[1].GetValue(), 1e-9);

               // Any other view of the upper preview closes the law.
               ui::test::SelectItem(d.m_cbPrikazGore.m_hWnd, 2);
               // Selecting item 2 leaves the position and the flag as they were; the preview alone
               // closes these controls. Back on item 0 they open again.
               for (int id : {1116, 1117, 1120, 1121, 9, 1015, 1013})
                   EXPECT_FALSE(Omogucen(d, id)) << id;
               ui::test::SelectItem(d.m_cbPrikazGore.m_hWnd, 0);
               EXPECT_TRUE(Omogucen(d, 1116));
           });
    // The kind of view is held in a static variable and survives the dialog, so it is reset for
    // the tests that follow.
    CZajednickeGrupePromSerije::s_nPrikaz1105 = 0;
}

// The dialog is opened twice as the same object. The first opening ends with a request for a
// measurement, the test then supplies the value in place of the command, and the second opening
// has to put it into the law.
TEST_F(PromSerijaPoduzniDlgTest, APickedValueReplacesOneValueOfTheCurrentLaw)
{
    // The command measures after the dialog closed with the pick request and shows it again.
    struct Slucaj
    {
        // Each of the buttons 9 to 12 closes the dialog with its own request, 3 to 6. The next
        // fields are the measured value and its place among Dsp, Dsk, Fna and Fnb.
        int dugme, zahtev;
        double vrednost;
        int koja;
    } slucajevi[] = {{9, 3, 90, 0}, {10, 4, 70, 1}, {11, 5, 0, 2}, {12, 6, 0, 3}};
    for (const Slucaj& s : slucajevi)
    {
        // Must outlive both openings: the chosen position, the current segment and the request are
        // kept in it between them.
        Dlg dlg;
        Oblast(dlg);
        // Filled in during the first opening and compared in the second, so it lives outside both
        // lambdas.
        double pre[4] = {};
        EXPECT_EQ(IDCANCEL, Otvori(dlg,
                                   [&](Dlg& d)
                                   {
                                       KlikNaRed(d, Red(d, m_prazna));
                                       // Fna and Fnb are first set to 5. The last two rows measure
                                       // 0, which would change nothing if the law already had 0
                                       // there.
                                       Kucaj(d, 1120, L"5");
                                       Kucaj(d, 1121, L"5");
                                       const CFunkcijaSegmenta* f =
                                           d.DajPoziciju()->GetFunSeg(d.TekuciSegmentSipke());
                                       ASSERT_TRUE(f);
                                       pre[0] = f->GetDsp(), pre[1] = f->GetDsk(), pre[2] = f->GetFna(),
                                       pre[3] = f->GetFnb();
                                       Klik(d, s.dugme);
                                   }));
        // Closing by IDCANCEL looks the same as a real Cancel. This number is what tells the
        // command that a measurement is wanted, and which one.
        EXPECT_EQ(s.zahtev, dlg.m_nZahtevZaUnos);
        dlg.m_dUnetaVrednost = s.vrednost;
        Otvori(dlg,
               [&](Dlg& d)
               {
                   const CFunkcijaSegmenta* f = d.DajPoziciju()->GetFunSeg(d.TekuciSegmentSipke());
                   ASSERT_TRUE(f);
                   const double posle[4] = {f->GetDsp(), f->GetDsk(), f->GetFna(), f->GetFnb()};
                   // For button 9 the first value must be 90 and the other three as before. The
                   // same loop serves the four rows, because koja names the one place allowed to
                   // differ.
                   for (int i = 0; i < 4; ++i)
                       EXPECT_NEAR(i == s.koja ? s.vrednost : pre[i], posle[i], 1e-9) << s.dugme << " " << i;
                   EXPECT_NEAR(s.vrednost, d.m_edZakon[s.koja].GetValue(), 1e-9);
               });
    }
}

// A pick interrupts the dialog, so what the user had set must still be there when it comes back.
// An ordinary opening sets the offsets to 0; one that answers a pick must not.
TEST_F(PromSerijaPoduzniDlgTest, APickedSegmentLengthComesBackWithTheOffsetsKept)
{
    Dlg dlg;
    Oblast(dlg);
    EXPECT_EQ(IDCANCEL, Otvori(dlg,
                               [&](Dlg& d)
                               {
                                   // A second segment is needed first, because with one segment
                                   // the measuring button 3 is disabled.
                                   Klik(d, 10003);
                                   Kucaj(d, Dlg::kOfset[0], L"10");
                                   ASSERT_EQ(10.0, Dlg::s_dOfsetL);
                                   // Percentages are turned on to show that the pick switches them
                                   // off: the measured value is a length.
                                   Klik(d, 1009);
                                   ASSERT_EQ(1, Dlg::s_bProcentualno);
                                   Klik(d, 3);
                               }));
    EXPECT_EQ(2, dlg.m_nZahtevZaUnos);
    EXPECT_EQ(0, Dlg::s_bProcentualno) << "the pick switches percentages off";
    dlg.m_dUnetaVrednost = 200;
    // Read from the closed dialog. The second opening has to apply the measured length to the
    // segment that was current when the pick was asked for.
    const int k = dlg.m_prikazOblasti.m_nTekuciSegment;
    Otvori(dlg,
           [&](Dlg& d)
           {
               EXPECT_NEAR(200,
                           d.DajRadnuSeriju()->GetLinijaSerije().GetDuzinaSegmenta(k, 0, CToler::gDefltTol),
                           1e-6);
               EXPECT_EQ(10.0, Dlg::s_dOfsetL) << "offsets survive a pick";
           });
    // A cancelled measurement shows the dialog again with nothing applied.
    dlg.m_nZahtevZaUnos = 1;
    // The value 400 differs from the 200 already applied, so a dialog that used it in spite of the
    // cancelled measurement would be caught.
    dlg.m_dUnetaVrednost = 400;
    Otvori(dlg,
           [&](Dlg& d)
           {
               EXPECT_NEAR(200,
                           d.DajRadnuSeriju()->GetLinijaSerije().GetDuzinaSegmenta(k, 0, CToler::gDefltTol),
                           1e-6);
           });
}

// The swap exchanges the roles of the line and the bars, so the names L, R, U and D move to other
// sides of the area. The offsets have to stay with the sides they were applied to, which means
// that the fields exchange their values.
TEST_F(PromSerijaPoduzniDlgTest, TheSwapOfLineAndBarsKeepsEachOffsetWithItsSide)
{
    Dlg dlg;
    Oblast(dlg);
    Otvori(dlg,
           [&](Dlg& d)
           {
               KlikNaRed(d, Red(d, m_prazna));
               ASSERT_TRUE(Omogucen(d, Dlg::kZamenaMesta));
               // Two different nonzero values on L and U, with R and D at 0, let the test follow
               // where each offset goes.
               Kucaj(d, Dlg::kOfset[0], L"10"); // L
               Kucaj(d, Dlg::kOfset[2], L"20"); // U
               ASSERT_EQ(10.0, Dlg::s_dOfsetL);
               ASSERT_EQ(20.0, Dlg::s_dOfsetU);
               // Which area side carried each offset, and where the swap takes it.
               const bool gorePre = d.m_prikazOblasti.NultiSegmentGore();
               COblastSerije zamenjena;
               int mapa[4];
               // Asked before the click, on the area as it still is. The result wanted here is
               // mapa, which tells for each side of the area its number after the swap.
               ASSERT_TRUE(d.DajRadnuSeriju()->GetOblastSerije().MoguSeZamenitiMestaLSiSipke(
                   zamenjena, mapa, CToler::gDefltTol));
               Klik(d, Dlg::kZamenaMesta);
               const bool F = d.m_prikazOblasti.NultiSegmentGore();
               (void)gorePre;
               double poStrani[4] = {};
               const double stari[4] = {10, 0, 20, 0};
               // Carries each old offset to its new side. If field 0 stands for side 1 and mapa[1]
               // is 2, then poStrani[2] becomes 10, and the second loop expects 10 in whichever
               // field now stands for side 2.
               for (int i = 0; i < 4; ++i)
                   poStrani[mapa[CZajednickeGrupePromSerije::StranaOfseta(i, F)]] = stari[i];
               const double sada[4] = {Dlg::s_dOfsetL, Dlg::s_dOfsetR, Dlg::s_dOfsetU, Dlg::s_dOfsetD};
               for (int i = 0; i < 4; ++i)
                   EXPECT_EQ(poStrani[CZajednickeGrupePromSerije::StranaOfseta(i, F)], sada[i]) << i;
               // The edits show them, and the sum is kept: 30 in two sides.
               EXPECT_EQ(30.0, sada[0] + sada[1] + sada[2] + sada[3]);
               for (int i = 0; i < 4; ++i)
                   EXPECT_EQ(sada[i], d.m_edOfset[i].GetValue()) << i;
               // The sides have different offsets, so there is no common value to show.
               EXPECT_TRUE(d.m_edOfset[4].IsEmpty());
               // The four side edits stand in the four slots, one each.
               std::vector<int> slotovi;
               // Each edit is compared with the four slots by its upper left corner. The match
               // must be exact, since the edits are expected to stand precisely where the layout
               // puts them.
               for (int i = 0; i < 4; ++i)
               {
                   RECT r;
                   d.m_edOfset[i].GetWindowRect(&r);
                   // The window rectangle is in screen coordinates and the slots are in those of
                   // the dialog, so it is converted before the comparison.
                   d.ScreenToClient(&r);
                   for (int m = 0; m < 4; ++m)
                       if (r.left == d.DajMestoStrane(m).left && r.top == d.DajMestoStrane(m).top)
                           slotovi.push_back(m);
               }
               // The order of the edits is free, so the found slots are sorted. The comparison
               // with 0 to 3 then fails if a slot is used twice, left empty or missed by an edit.
               std::sort(slotovi.begin(), slotovi.end());
               EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), slotovi);
           });
}

// The full way of a new series on an existing variable position. That position keeps its id and
// gains one series, unlike a constant one, which is replaced by a variable position.
TEST_F(PromSerijaPoduzniDlgTest, APickedRowAndOkMakeTheSeriesOnThatPosition)
{
    const auto pre = Lista(m_prom, 1);
    Dlg dlg;
    Oblast(dlg);
    EXPECT_EQ(IDOK, Otvori(dlg,
                           [&](Dlg& d)
                           {
                               KlikNaRed(d, Red(d, m_prom));
                               EXPECT_EQ(m_prom, d.DajIzabranuPoziciju());
                               // The chosen row is marked by its background, which is read here
                               // from another column than the one that was clicked.
                               EXPECT_EQ(Dlg::kBojaIzabranog,
                                         d.m_listaPozicija.GetItemBkColour(Red(d, m_prom), 2));
                               ui::test::ReplaceText(d.m_cbKomentar.m_hWnd, L"novi");
                               Klik(d, IDOK);
                           }));
    ASSERT_FALSE(dlg.m_idNoveSerije.IsNull());
    EXPECT_EQ(pre.size() + 1, Lista(m_prom, 1).size());
    EXPECT_EQ(m_prom, (CitajEntitet<CPromSerijaUpoduznomPreseku, CId>(dlg.m_idNoveSerije, [](auto const& e)
                                                                      { return e.GetParent(); })));
    // The position was variable already, so the new series uses its laws and must not be marked as
    // defining it.
    EXPECT_FALSE((CitajEntitet<CPromSerijaUpoduznomPreseku, int>(dlg.m_idNoveSerije, [](auto const& e)
                                                                 { return e.GetOriginalna(); })));
}

// Edits a law of the series' own position and checks it in the drawing after OK. The series stays
// where it is; it is the position that must be rewritten.
TEST_F(PromSerijaPoduzniDlgTest, AnEditedSeriesOnItsOwnPositionWritesItsLawsBack)
{
    // Made through the window, so the position has the laws the dialog builds when a row is
    // chosen.
    const CId id = NovaSerijaKrozDijalog(m_prazna);
    ASSERT_FALSE(id.IsNull());
    const CId varijabilna =
        CitajEntitet<CPromSerijaUpoduznomPreseku, CId>(id, [](auto const& e) { return e.GetParent(); });
    // The comment is written past the dialog. The edited dialog must load it, or OK would replace
    // it with an empty one.
    MenjajEntitet<CPromSerijaUpoduznomPreseku>(id, [](CPromSerijaUpoduznomPreseku& e)
                                               { e.SetKomentar(L"ivica"); });
    Dlg dlg;
    CArray<CId> ids;
    ids.Add(id);
    dlg.PostaviSerijeZaIzmenu(ids);
    // Declared outside the lambda, because the check after OK has to read the same segment that
    // was changed.
    int k = 0;
    EXPECT_EQ(IDOK, Otvori(dlg,
                           [&](Dlg& d)
                           {
                               EXPECT_EQ(varijabilna, d.DajIzabranuPoziciju());
                               ASSERT_TRUE(d.DajRadnuSeriju()->GetOriginalna());
                               EXPECT_TRUE(Omogucen(d, IDOK));
                               // A segment whose new law still fits the area keeps OK open; one
                               // that does not closes it until the law fits again.
                               bool zatvoren = false;
                               // Tries the segments in turn until one accepts 66. The test does
                               // not need to know in advance which law of the bar leaves room in
                               // the area.
                               for (k = 0; k < d.DajPoziciju()->GetBrojFunSeg(); ++k)
                               {
                                   d.m_prikazGore.PostaviTekuciSegment(k);
                                   ASSERT_TRUE(Omogucen(d, 1117));
                                   // Kept as text, so exactly what the field showed can be typed
                                   // back.
                                   const CString staro = Tekst(d, 1117);
                                   Kucaj(d, 1117, L"66");
                                   // Leaves the loop with 66 still in place and k on that segment,
                                   // which is the change OK then writes.
                                   if (Omogucen(d, IDOK)) break;
                                   zatvoren = true;
                                   Kucaj(d, 1117, staro);
                                   EXPECT_TRUE(Omogucen(d, IDOK));
                               }
                               // If the loop ran through without an accepted segment, k equals the
                               // number of laws, and there would be nothing to verify after OK.
                               ASSERT_LT(k, d.DajPoziciju()->GetBrojFunSeg());
                               // Stopping at a later segment means that an earlier one was
                               // refused, so zatvoren must then be set.
                               EXPECT_TRUE(zatvoren || k == 0);
                               Klik(d, IDOK);
                           }));
    CBaseManager mgr(&m_db);
    auto* p = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjR(varijabilna));
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->GetFunSeg(k));
    EXPECT_NEAR(66.0, p->GetFunSeg(k)->GetDsk(), 1e-9);
    mgr.closeobj(p);
    // The comment the series had is shown and written back, not emptied.
    EXPECT_EQ(CString(L"ivica"), (CitajEntitet<CPromSerijaUpoduznomPreseku, CString>(
                                     id, [](auto const& e) { return e.GetKomentar(); })));
}

// One dialog opens another. The button for the choice works only with manual display on, and the
// line coming back must replace the one in the series and the one in the position, since both are
// drawn from.
TEST_F(PromSerijaPoduzniDlgTest, TheChoiceOfDrawnBarsNeedsManualDisplayAndKeepsItsLine)
{
    // Manual display is kept in a static variable, so it is set to off here and the first check of
    // the button does not depend on earlier tests.
    Dlg::s_bRucnoPodesavanje = 0;
    CIzborCrtaZaPrikazDlg::RegistrujResurse((HINSTANCE)0x23004);
    Dlg::RegistrujResurse((HINSTANCE)0x10009);
    Dlg dlg;
    Oblast(dlg);
    CLinijaSerije izabrana;
    ui::test::Driver driver;
    driver.ExpectDialog(Dlg::IDD,
                        [&](CDialog& dd)
                        {
                            auto& d = static_cast<Dlg&>(dd);
                            KlikNaRed(d, Red(d, m_prazna));
                            EXPECT_FALSE(Omogucen(d, Dlg::kIzborCrta));
                            Klik(d, Dlg::kRucnoPodesavanje);
                            EXPECT_EQ(1, Dlg::s_bRucnoPodesavanje);
                            EXPECT_EQ(1, d.DajRadnuSeriju()->DajRucnoPodesavanjePrikaza());
                            ASSERT_TRUE(Omogucen(d, Dlg::kIzborCrta));
                            // This click returns only after the second dialog has closed, so the
                            // checks below already see its answer. The expectation for that dialog
                            // is set further down, but still before DoModal.
                            Klik(d, Dlg::kIzborCrta);
                            // The line had one segment and the choice adds one, so 2 can only come
                            // from the returned line.
                            EXPECT_EQ(2, d.DajRadnuSeriju()->GetLinijaSerije().GetSegmenteLS().GetSize())
                                << "the line the choice returned";
                            EXPECT_EQ(2, d.DajPoziciju()->GetLinijaSerije().GetSegmenteLS().GetSize());
                            Klik(d, Dlg::kRucnoPodesavanje);
                            EXPECT_FALSE(Omogucen(d, Dlg::kIzborCrta));
                        });
    // The choice dialog answers with a line of its own (here one more segment) and OK.
    driver.ExpectDialog(CIzborCrtaZaPrikazDlg::IDD,
                        [&](CDialog& d)
                        {
                            auto& izbor = static_cast<CIzborCrtaZaPrikazDlg&>(d);
                            // A copy is changed and handed back, which leaves the line inside the
                            // choice dialog alone until PostaviLinijuSerije.
                            CLinijaSerije l = izbor.GetLinijaSerije();
                            int novi = 0;
                            ASSERT_TRUE(l.DodajSegment(0, novi, 0.0, CToler::gDefltTol));
                            izbor.PostaviLinijuSerije(l);
                            Klik(d, IDOK);
                        });
    dlg.DoModal();
    EXPECT_TRUE(driver.Failures().empty());
    // Two dialogs were expected. An empty queue shows that the choice was really opened, and not
    // just that nothing went wrong.
    EXPECT_EQ(0u, driver.Pending());
    Dlg::s_bRucnoPodesavanje = 0;
}

// With no position in the drawing, the button for the typical bar is the way to get one. The
// dialog then owns what was made: Cancel has to take it out of the drawing again.
TEST_F(PromSerijaPoduzniDlgTest, CancelAfterATypicalBarErasesThePositionItMade)
{
    // The empty drawing: only the typical bar opens the dialog.
    CBiracOplateIPozicije::ObrisiPozicije({m_konst, m_prom, m_krug, m_spirala, m_prazna, m_pozicijaB});
    Dlg dlg;
    Oblast(dlg);
    // Set inside the callback and read after the dialog has closed, so it must stand outside both
    // lambdas.
    CId napravljena;
    // The callback stands in for the command that makes a typical bar. It reports the formwork and
    // the new position through its references, and true says that a bar was made.
    dlg.PostaviTipskuSipku(
        [&](CId& oplata, CId& pozicija, CTransform&, int)
        {
            oplata = m_oplataA;
            napravljena = pozicija = Pozicija(m_oplataA, new CPozicijaSipke, 7, SavijenaSipka());
            return true;
        });
    EXPECT_EQ(IDCANCEL, Otvori(dlg,
                               [&](Dlg& d)
                               {
                                   EXPECT_FALSE(Omogucen(d, 1109));
                                   Klik(d, Dlg::kTipskaSipka);
                                   // The new position is selected at once, without a click on its
                                   // row, and the controls that were disabled at the opening
                                   // become usable.
                                   EXPECT_EQ(napravljena, d.DajIzabranuPoziciju());
                                   EXPECT_TRUE(d.DajRadnuSeriju()->GetOriginalna());
                                   EXPECT_TRUE(Omogucen(d, 1116));
                                   EXPECT_TRUE(Vidljiv(d, Dlg::kKruzici));
                                   Klik(d, IDCANCEL);
                               }));
    const auto pozicije = Pozicije(m_oplataA);
    // Compares by id, so a position left behind would be found in the formwork's list.
    EXPECT_EQ(pozicije.end(), std::find(pozicije.begin(), pozicije.end(), napravljena));
}

// Only end 1 of the bar gets a coupler, which lets the test tell the two buttons and the two ends
// apart.
TEST_F(PromSerijaPoduzniDlgTest, ACouplerEndShowsItsThreadAndOpensOnlyItsButton)
{
    MenjajObjekat<APozicijaSipke>(m_prazna, [](APozicijaSipke& p) { p.SetTipKuke(1, 3); });
    Dlg dlg;
    Oblast(dlg);
    Otvori(dlg,
           [&](Dlg& d)
           {
               const int red = Red(d, m_prazna);
               ASSERT_GT(red, 0);
               // Rows count from 1 and the array from 0, hence red - 1. The thread is drawn from
               // its own polylines, which a bar without a coupler does not have.
               EXPECT_GT(d.m_nizPozicija[red - 1].m_poliNavoji.GetSize(), 0);
               EXPECT_EQ(0, d.m_nizPozicija[Red(d, m_krug) - 1].m_poliNavoji.GetSize());
               KlikNaRed(d, red);
               EXPECT_TRUE(Omogucen(d, 22014));
               EXPECT_FALSE(Omogucen(d, 22015));
               // The state is 0 where a mark can be chosen and none is set yet, and -1 where the
               // end has no coupler. The buttons above follow the same distinction.
               EXPECT_EQ(0, d.DajStanjeSpojnice(1));
               EXPECT_EQ(-1, d.DajStanjeSpojnice(2));
               // The choice is reported directly to the dialog, in place of opening the button's
               // menu. Choice 2 on end 1 is stored as type 11.
               d.OnEnumChosen(22014, 2);
               EXPECT_EQ(11, d.DajRadnuSeriju()->DajTipPokazivaca(1));
               // Another position starts without marks.
               KlikNaRed(d, Red(d, m_krug));
               EXPECT_EQ(0, d.DajRadnuSeriju()->DajTipPokazivaca(1));
               EXPECT_FALSE(Omogucen(d, 22014));
           });
}

// Two settings are followed from the stored series into the dialog and back. The second part
// relies on the first: editing one series is what makes the two differ in manual display.
TEST_F(PromSerijaPoduzniDlgTest, CirclesAndManualDisplayComeFromTheSeriesAndGoBackToIt)
{
    Dlg::s_bRucnoPodesavanje = 0;
    CArray<CId> ids;
    for (int i = 0; i < 2; ++i)
    {
        // Each series gets a position of its own, numbered 40 and 41, because each of them defines
        // the one it lies on.
        ids.Add(NovaSerijaKrozDijalog(Pozicija(m_oplataA, new CPozicijaSipke, 40 + i, SavijenaSipka())));
        ASSERT_FALSE(ids[i].IsNull());
        MenjajEntitet<CPromSerijaUpoduznomPreseku>(ids[i],
                                                   [&](CPromSerijaUpoduznomPreseku& e)
                                                   {
                                                       // The circles differ from the start, 2 and 3, while
                                                       // manual display is on for both.
                                                       e.PostaviKruzicheOkoOse(i ? 3 : 2);
                                                       e.PostaviRucnoPodesavanjePrikaza(1);
                                                   });
    }
    // Reads from the drawing at each call, so the same helper shows the value before and after an
    // OK.
    auto kruzici = [&](int i)
    {
        return CitajEntitet<CPromSerijaUpoduznomPreseku, int>(ids[i], [](auto const& e)
                                                              { return e.DajKruzicheOkoOse(); });
    };
    auto rucno = [&](int i)
    {
        return CitajEntitet<CPromSerijaUpoduznomPreseku, int>(ids[i], [](auto const& e)
                                                              { return e.DajRucnoPodesavanjePrikaza(); });
    };

    // One series: its circles and manual display, which opens the choice of drawn bars.
    {
        Dlg dlg;
        CArray<CId> jedna;
        jedna.Add(ids[0]);
        dlg.PostaviSerijeZaIzmenu(jedna);
        EXPECT_EQ(IDOK, Otvori(dlg,
                               [&](Dlg& d)
                               {
                                   EXPECT_EQ(2, d.DajKruzice());
                                   EXPECT_EQ(BST_CHECKED, (int)d.IsDlgButtonChecked(Dlg::kRucnoPodesavanje));
                                   EXPECT_TRUE(Omogucen(d, Dlg::kIzborCrta));
                                   // Changes both settings of the first series, so that the
                                   // writing of each can be seen: the circles go from 2 to 1 and
                                   // manual display from on to off.
                                   d.OnEnumChosen(Dlg::kKruzici, 1);
                                   Klik(d, Dlg::kRucnoPodesavanje);
                                   EXPECT_FALSE(Omogucen(d, Dlg::kIzborCrta));
                                   Klik(d, IDOK);
                               }));
        EXPECT_EQ(1, kruzici(0));
        EXPECT_EQ(0, rucno(0));
    }
    // Two series with different circles: mixed, and OK leaves each its own.
    Dlg dlg;
    dlg.PostaviSerijeZaIzmenu(ids);
    EXPECT_EQ(IDOK, Otvori(dlg,
                           [&](Dlg& d)
                           {
                               // The circles are now 1 and 3, shown as -1 for mixed, and manual
                               // display is 0 and 1, shown as the third state of the box.
                               EXPECT_EQ(-1, d.DajKruzice());
                               EXPECT_EQ(BST_INDETERMINATE,
                                         (int)d.IsDlgButtonChecked(Dlg::kRucnoPodesavanje));
                               Klik(d, IDOK);
                           }));
    // Nothing was touched before OK, so the four values must be those from before. A mixed value
    // written as it is shown would appear here as -1 or as equal values.
    EXPECT_EQ(1, kruzici(0));
    EXPECT_EQ(3, kruzici(1));
    EXPECT_EQ(0, rucno(0));
    EXPECT_EQ(1, rucno(1));
    Dlg::s_bRucnoPodesavanje = 0;
}

// Changing the formwork refills the list and also selects a position in it. OK then makes both the
// formwork and the position current in the document.
TEST_F(PromSerijaPoduzniDlgTest, AnotherFormworkListsItsPositionsAndBecomesCurrent)
{
    Dlg dlg;
    Oblast(dlg);
    EXPECT_EQ(IDOK, Otvori(dlg,
                           [&](Dlg& d)
                           {
                               ASSERT_EQ(2, d.m_cbOplata.GetCount());
                               EXPECT_EQ(0, d.m_cbOplata.GetCurSel());
                               EXPECT_EQ(3, d.m_nizPozicija.GetSize()) << "2, 3 and 5 of formwork A";
                               ui::test::SelectItem(d.m_cbOplata.m_hWnd, 1);
                               ASSERT_EQ(1, d.m_nizPozicija.GetSize());
                               // No row is clicked: the single position of the other formwork is
                               // taken by itself, and the working series gets it as its parent.
                               EXPECT_EQ(m_pozicijaB, d.DajIzabranuPoziciju());
                               EXPECT_EQ(m_pozicijaB, d.DajRadnuSeriju()->GetParent());
                               EXPECT_TRUE(d.DajRadnuSeriju()->GetOriginalna());
                               Klik(d, IDOK);
                           }));
    CBaseManager mgr(&m_db);
    const CDokument* d = CDokument::getR(mgr);
    EXPECT_EQ(m_oplataB, d->GetTekucaOplata());
    // Copied before the document is closed, because the pointer may not be used after that.
    const CId tekuca = d->GetTekucaPozicija();
    mgr.closeobj(d);
    // The constant position became the variable one the new series lies on.
    EXPECT_EQ(tekuca, (CitajEntitet<CPromSerijaUpoduznomPreseku, CId>(dlg.m_idNoveSerije, [](auto const& e)
                                                                      { return e.GetParent(); })));
    S4Object* p = mgr.getobjR(tekuca);
    // The current position is a different object from m_pozicijaB, which was constant. The
    // document has to point to the variable one and not to the one it replaced.
    EXPECT_TRUE(dynamic_cast<CVarPozicijaSipke*>(p));
    mgr.closeobj(p);
}

// Moving a defining series affects two positions: the new one becomes variable, and the old one,
// left without the series that defined it, becomes constant again.
TEST_F(PromSerijaPoduzniDlgTest, AnEditedSeriesMovedToAnotherRowLeavesItsOldPositionConstant)
{
    const CId id = NovaSerijaKrozDijalog(m_prazna);
    ASSERT_FALSE(id.IsNull());
    // A function and not a value, because the parent is needed both before and after the edit.
    auto roditelj = [&] {
        return CitajEntitet<CPromSerijaUpoduznomPreseku, CId>(id,
                                                              [](auto const& e) { return e.GetParent(); });
    };
    const CId stara = roditelj();
    Dlg dlg;
    CArray<CId> ids;
    ids.Add(id);
    dlg.PostaviSerijeZaIzmenu(ids);
    EXPECT_EQ(IDOK, Otvori(dlg,
                           [&](Dlg& d)
                           {
                               // A defining series is offered constant positions besides its own.
                               EXPECT_GT(Red(d, stara), 0);
                               // The variable m_prom is not offered, since this series defines the
                               // position it lies on and does not borrow laws.
                               EXPECT_EQ(0, Red(d, m_prom));
                               ASSERT_GT(Red(d, m_krug), 0);
                               KlikNaRed(d, Red(d, m_krug));
                               Klik(d, IDOK);
                           }));
    const CId nova = roditelj();
    // It also differs from the constant position that was clicked, since that one had to be made
    // variable, so only the type and the current position are checked below.
    EXPECT_NE(stara, nova);
    CBaseManager mgr(&m_db);
    S4Object* n = mgr.getobjR(nova);
    EXPECT_TRUE(dynamic_cast<CVarPozicijaSipke*>(n)) << "the series lies on a variable position";
    mgr.closeobj(n);
    const CDokument* d = CDokument::getR(mgr);
    EXPECT_EQ(nova, d->GetTekucaPozicija());
    mgr.closeobj(d);
    // The left position is constant again: no variable position of its number is left.
    int varijabilnih = 0;
    for (const CId& p : Pozicije(m_oplataA))
    {
        auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjR(p));
        // The number 5 is the one m_prazna had. The check of the pointer comes first, as the cast
        // gives null for an object of another kind.
        if (poz && poz->GetRedniBroj() == 5 && !poz->Konstantna()) ++varijabilnih;
        mgr.closeobj(poz);
    }
    EXPECT_EQ(0, varijabilnih);
    const auto pozicije = Pozicije(m_oplataA);
    // Turning the position back to constant puts another object in its place, so the old id must
    // be gone from the formwork.
    EXPECT_EQ(pozicije.end(), std::find(pozicije.begin(), pozicije.end(), stara));
}

// Follows the area through four edits of the offsets. Its size shows each time whether the right
// sides moved, and whether by the new value or by the difference from the old one.
TEST_F(PromSerijaPoduzniDlgTest, OffsetsMoveTheSidesOfTheArea)
{
    Dlg dlg;
    Oblast(dlg);
    Otvori(dlg,
           [&](Dlg& d)
           {
               KlikNaRed(d, Red(d, m_prazna));
               // Takes the width and height of the bounding box, which equals the area only
               // because this one is a rectangle parallel to the axes.
               auto povrsina = [&]
               {
                   CPoliLinija3d p;
                   d.DajRadnuSeriju()->GetOblastSerije().GetKaoPoli3d(p, CToler::gDefltTol);
                   CGabarit g;
                   p.GetGabarit(g);
                   return g.GetDeltaX() * (g.GetMaxTeme().GetY() - g.GetMinTeme().GetY());
               };
               EXPECT_NEAR(1000.0 * 500.0, povrsina(), 1e-6);
               // All sides in by 10 at once.
               Kucaj(d, Dlg::kOfset[4], L"10");
               for (double o :
                    {Dlg::s_dOfsetL, Dlg::s_dOfsetR, Dlg::s_dOfsetU, Dlg::s_dOfsetD, Dlg::s_dOfsetSvi})
                   EXPECT_EQ(10.0, o);
               // Both ends of each direction move in by 10, so 1000 becomes 980 and 500 becomes
               // 480.
               EXPECT_NEAR(980.0 * 480.0, povrsina(), 1e-6);
               // The same common value again changes nothing.
               Kucaj(d, Dlg::kOfset[4], L"10");
               // An offset is measured from the original side. If it were added to the present
               // one, the area would shrink to 960 by 460.
               EXPECT_NEAR(980.0 * 480.0, povrsina(), 1e-6);
               // One side back out: the common edit empties.
               Kucaj(d, Dlg::kOfset[0], L"0");
               EXPECT_EQ(0.0, Dlg::s_dOfsetL);
               // L alone goes back by 10, so the width is 990 and the height stays 480.
               EXPECT_NEAR(990.0 * 480.0, povrsina(), 1e-6);
               EXPECT_TRUE(d.m_edOfset[4].IsEmpty());
               // 1e20 stands for no common value, and the field is empty to match. It must not be
               // taken for an offset.
               EXPECT_EQ(1e20, Dlg::s_dOfsetSvi);
               // The series line follows the area.
               EXPECT_NEAR(d.DajRadnuSeriju()->GetLinijaSerije().GetSumaL(CToler::gDefltTol, 0),
                           d.DajPoziciju()->GetLinijaSerije().GetSumaL(CToler::gDefltTol, 0), 1e-6);
           });
}

// The button steps through a list of angles and comes back to the first. At each step the series,
// the position and the check box must agree, and the laws must be made again, because the bars now
// lie differently in the area.
TEST_F(PromSerijaPoduzniDlgTest, TheNextAngleTurnsPositionAndSeriesAndBuildsTheLawsAnew)
{
    Dlg dlg;
    Oblast(dlg);
    Otvori(dlg,
           [&](Dlg& d)
           {
               KlikNaRed(d, Red(d, m_prazna));
               const int n = d.m_nizUglova.GetSize();
               // With one angle the button would have nowhere to go and the loop would prove
               // nothing.
               ASSERT_GT(n, 1);
               // Runs to n inclusive so that the return to the start is covered. With n = 4 the
               // expected places are 1, 2, 3 and 0.
               for (int i = 1; i <= n; ++i)
               {
                   Klik(d, Dlg::kUgao);
                   const CUgaoSimY& u = d.m_nizUglova[i % n];
                   EXPECT_EQ(i % n, d.m_nUgao);
                   EXPECT_DOUBLE_EQ(u.m_dUgao, d.DajRadnuSeriju()->GetUgao());
                   EXPECT_DOUBLE_EQ(u.m_dUgao, d.DajPoziciju()->GetUgao());
                   // The same angle can be listed turned over or not, so the angle alone does not
                   // identify the entry; 1012 shows the second half of it.
                   EXPECT_EQ(u.m_bOkrenut ? 1u : 0u, d.IsDlgButtonChecked(1012));
                   EXPECT_TRUE(Omogucen(d, IDOK)) << "laws made for the new angle fit";
               }
           });
}

} // namespace PromSerijaPoduzniDlgTests
