// What the common groups of all series dialogs decide about a line in section: the side offsets
// moved one by one or to a common value, the picked angle, the couplers of a position read and
// written back to its series, and the line chosen in the dialog of drawn bars.
#include "cmdbarseries/dialogs/ZajednickeGrupeSerije.h"
#include "cmdbarseries/dialogs/IzborCrtaZaPrikazDlg.h"
#include "testkit/PozicijeOplataFixture.h"
#include "entitystore/Id.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace ZajednickeGrupeSerijeTests
{
using G = CZajednickeGrupeSerije;
constexpr double kPi = std::numbers::pi;
// The same value goes into every offset call, so compared lines can differ only by the moves of
// their sides.
constexpr double kVelicina = 1.0;

// A line from the origin to the end point with the height (none for 0).
CLinijaSerije Linija(CTacka const& kraj, double visina)
{
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. A failed step
    // is reported and the line is returned as it is.
    CLinijaSerije l;
    EXPECT_TRUE(l.SetDuz(CDuz(CTacka(0, 0, 0), kraj), CVektor::zVektor, CToler::gDefltTol));
    if (visina != 0)
    {
        EXPECT_TRUE(l.SetDuzinaVisine(visina, ePromSerijaUPoprecnomPreseku, CToler::gDefltTol));
    }
    return l;
}

bool IsteTacke(CLinijaSerije const& a, CLinijaSerije const& b)
{
    // Equality is within the default tolerance, not bit for bit.
    return a.Jednake(b, CToler::gDefltTol) != 0;
}

// Sides are numbered 0 left, 1 right, 2 up and 3 down, and both the offsets and the open flags
// follow that order.
TEST(ZajednickeGrupeSerijeTest, TheCommonOffsetMovesOnlyOpenSidesAsSingleMovesWould)
{
    const struct
    {
        const char* ime;
        bool otvorene[4];
    } slucajevi[] = {
        {"all open", {true, true, true, true}},
        {"left and up closed", {false, true, false, true}},
        {"only down open", {false, false, false, true}},
    };
    for (auto const& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        CLinijaSerije linija = Linija(CTacka(1000, 0, 0), 100);
        // The right side already stands at the common value 5, so it must not move even when it is
        // open.
        double levo = 0, desno = 5, gore = 0, dole = 0;
        double* const ofseti[4] = {&levo, &desno, &gore, &dole};
        ASSERT_TRUE(
            G::OfsetujSve(linija, 5, SOfsetiPromSerije::kRazliciti, ofseti, c.otvorene, true, kVelicina));

        // The same line from the moves of the open sides not yet at 5.
        CLinijaSerije ocekivana = Linija(CTacka(1000, 0, 0), 100);
        // Side 1 is left out because it starts at 5. The others start at 0, so the common value 5
        // is also the distance each has to move.
        for (int strana : {2, 3, 0})
        {
            if (c.otvorene[strana])
            {
                ASSERT_TRUE(G::OfsetujStranu(ocekivana, strana, 5, true, kVelicina)) << strana;
            }
        }
        EXPECT_TRUE(IsteTacke(ocekivana, linija));
        // A closed side keeps its 0. The right side reads 5 whether open or not, and down is open
        // in all three cases.
        EXPECT_EQ(c.otvorene[0] ? 5 : 0, levo);
        EXPECT_EQ(5, desno);
        EXPECT_EQ(c.otvorene[2] ? 5 : 0, gore);
        EXPECT_EQ(5, dole);
    }

    // Every open side already at the value: nothing moves.
    CLinijaSerije linija = Linija(CTacka(1000, 0, 0), 100);
    double svi[4] = {7, 7, 7, 7};
    double* const ofseti[4] = {&svi[0], &svi[1], &svi[2], &svi[3]};
    const bool otvorene[4] = {true, true, true, true};
    // False here means that no side had to move, and the line must come back unchanged.
    EXPECT_FALSE(G::OfsetujSve(linija, 7, 7, ofseti, otvorene, false, kVelicina));
    EXPECT_TRUE(IsteTacke(Linija(CTacka(1000, 0, 0), 100), linija));
}

TEST(ZajednickeGrupeSerijeTest, UpAndDownFollowTheSideOfTheArcsMiddle)
{
    // Side 2 with the arc's middle up is side 3 with it down.
    CLinijaSerije a = Linija(CTacka(1000, 0, 0), 100), b = a;
    ASSERT_TRUE(G::OfsetujStranu(a, 2, 10, true, kVelicina));
    ASSERT_TRUE(G::OfsetujStranu(b, 3, 10, false, kVelicina));
    EXPECT_TRUE(IsteTacke(a, b));
    CLinijaSerije c = Linija(CTacka(1000, 0, 0), 100);
    // The same side number with the other setting of the flag must give another line; otherwise
    // the equality above could hold simply because the side was ignored.
    ASSERT_TRUE(G::OfsetujStranu(c, 3, 10, true, kVelicina));
    EXPECT_FALSE(IsteTacke(a, c));
}

// The result is the picked angle less the direction of the first segment. For a line along y,
// which points at 90 degrees, a pick of 90 gives 0 and a pick of 180 gives 90.
TEST(ZajednickeGrupeSerijeTest, ThePickedAngleIsMeasuredFromTheFirstSegment)
{
    const struct
    {
        CTacka kraj;
        double pik, ugao;
    } slucajevi[] = {
        {CTacka(1000, 0, 0), kPi / 6, kPi / 6},
        {CTacka(0, 1000, 0), kPi / 2, 0},
        {CTacka(0, 1000, 0), kPi, kPi / 2},
    };
    for (auto const& c : slucajevi)
    {
        // Starts at a value no case expects, so an angle left unwritten fails, also where 0 is the
        // answer.
        double ugao = -1;
        ASSERT_TRUE(G::UgaoOdPrvogSegmenta(Linija(c.kraj, 0), c.pik, ugao));
        EXPECT_NEAR(c.ugao, ugao, 1e-9) << c.pik;
    }
}

TEST(ZajednickeGrupeSerijeTest, CouplersOfAMissingPositionAreCleared)
{
    // Both start at 1, so the zeros below can come only from the call, which clears them even
    // though it returns false.
    int pocetak = 1, kraj = 1;
    EXPECT_FALSE(G::ProcitajSpojnice(CId(), pocetak, kraj));
    EXPECT_EQ(0, pocetak);
    EXPECT_EQ(0, kraj);
}

// A drawing with positions and series.
class GrupeUCrtezuTest : public PozicijeOplataFixture
{
};

// An end takes the pointer kind only when it is asked for and its hook is of kind 3. In the third
// case both ends are asked for, but the hook of kind 1 leaves the second end without a symbol.
TEST_F(GrupeUCrtezuTest, OnlyTheAskedEndsWithACouplerHookTakeTheSourcesPointerKinds)
{
    // Hook kind 3 takes a coupler, kind 1 does not.
    const struct
    {
        int kuke[2];
        bool pocetak, kraj;
        int ocekivano[2];
    } slucajevi[] = {
        {{3, 3}, true, false, {11, tpBezSimbola}},
        {{3, 3}, false, true, {tpBezSimbola, 12}},
        {{3, 1}, true, true, {11, tpBezSimbola}},
        {{3, 3}, false, false, {tpBezSimbola, tpBezSimbola}},
    };
    // The two ends carry different kinds, 11 and 12, so a mix-up of the ends would show.
    CKonstSerijaUosnovi izvor;
    izvor.PostaviTipPokazivaca(1, 11);
    izvor.PostaviTipPokazivaca(2, 12);
    const CId serija = m_serije[0];
    for (auto const& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.kuke[0] << c.kuke[1] << c.pocetak << c.kraj);
        // The hooks belong to the position, so they must be stored there before the series is
        // changed and consults them.
        MenjajObjekat<APozicijaSipke>(m_konst,
                                      [&](APozicijaSipke& p)
                                      {
                                          p.SetTipKuke(1, c.kuke[0]);
                                          p.SetTipKuke(2, c.kuke[1]);
                                      });
        MenjajEntitet<ASerija>(serija,
                               [&](ASerija& s)
                               {
                                   // All cases share one series. Without this reset the 11 written
                                   // in the first case would still be there in the second, which
                                   // expects no symbol at that end.
                                   s.PostaviTipPokazivaca(1, tpBezSimbola);
                                   s.PostaviTipPokazivaca(2, tpBezSimbola);
                                   G::UpisiSpojnice(s, izvor, c.pocetak, c.kraj);
                               });
        // Ends are numbered from 1, hence the index kraj - 1.
        for (int kraj = 1; kraj <= 2; ++kraj)
            EXPECT_EQ(c.ocekivano[kraj - 1],
                      (CitajEntitet<ASerija, int>(serija, [&](ASerija const& s)
                                                  { return s.DajTipPokazivaca(kraj); })))
                << kraj;
    }

    // A series without a position keeps its kinds.
    CKonstSerijaUosnovi bezPozicije;
    // This series was never put under a position, so there are no hooks to allow a coupler, even
    // with both ends asked for.
    G::UpisiSpojnice(bezPozicije, izvor, true, true);
    EXPECT_EQ(tpBezSimbola, bezPozicije.DajTipPokazivaca(1));
    EXPECT_EQ(tpBezSimbola, bezPozicije.DajTipPokazivaca(2));
}

TEST_F(GrupeUCrtezuTest, AnAcceptedChoiceOfDrawnBarsGivesItsLineACancelledOneNothing)
{
    CIzborCrtaZaPrikazDlg::RegistrujResurse((HINSTANCE)0x23004);
    // One segment of 8 bars, all drawn; the dialog keeps only the last one.
    CLinijaSerije linija = Linija(CTacka(700, 0, 0), 0);
    ASSERT_TRUE(linija.SetBrojKomadaNaSegmentu(0, 8));
    // Of the five arrays filled by the call only the drawn flags are returned, one per bar.
    auto crtane = [](CLinijaSerije const& l)
    {
        CArray<int> s, b, c, k;
        CArray<double> p;
        l.DajPodatkeCrtaZaIzbor(s, b, p, c, k);
        return std::vector<int>(c.GetData(), c.GetData() + c.GetSize());
    };
    for (int kraj : {IDOK, IDCANCEL})
    {
        SCOPED_TRACE(kraj);
        ui::test::Driver driver;
        // The answer has to be set up before the call below, because the dialog opens and closes
        // within that call.
        driver.ExpectDialog(CIzborCrtaZaPrikazDlg::IDD,
                            [&](CDialog& d)
                            {
                                // Typing 8 leaves only the eighth bar drawn, so the accepted line
                                // has seven zeros and then a 1.
                                ui::test::ReplaceText(d.GetDlgItem(CIzborCrtaZaPrikazDlg::kSpisak)->m_hWnd,
                                                      L"8");
                                ui::test::Click(d.GetDlgItem(kraj)->m_hWnd);
                            });
        // The target starts as a different line, 300 long along y. After OK it must carry the
        // choice made for linija; after Cancel it must still equal its copy.
        CLinijaSerije izabrana = Linija(CTacka(0, 300, 0), 0);
        const CLinijaSerije pre = izabrana;
        EXPECT_EQ(kraj == IDOK, G::CrteIzDijaloga(linija, eKonstSerijaUOsnovi, izabrana));
        EXPECT_TRUE(driver.Failures().empty());
        if (kraj == IDOK)
            EXPECT_EQ((std::vector<int>{0, 0, 0, 0, 0, 0, 0, 1}), crtane(izabrana));
        else
            EXPECT_TRUE(IsteTacke(pre, izabrana));
    }
}
} // namespace ZajednickeGrupeSerijeTests
