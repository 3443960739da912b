// The variable series in cross section dialog through its hand-ins: picked values applied when it
// is shown again, the offsets of the series line, the bar angle of a radial line, the end
// buttons and the answers it gives its previews.
#include "cmdbarseries/dialogs/PromSerijaPoprecniDlg.h"
#include "cmdbarseries/dialogs/ZajednickeGrupePromSerije.h"
#include "testkit/VozacDijaloga.h"
#include "testkit/DokumentFixture.h"
#include "testkit/PozicijeOplataFixture.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PodaciZaDCCrtanjeSerije.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/series/FunkcijaSegmenta.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "host/CoordSystems.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/KonfigListaStilaKote_SerijaUPoprecnomPreseku.h"
#include "ui/Paint.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <tuple>
#include <functional>
#include <numbers>

namespace PromSerijaPoprecniDlgTests
{
using Dlg = CPromSerijaPoprecniDlg;
// The line keeps its angle in radians, while PromeniUgao and the angle field 1112 take degrees, so
// expected angles are converted with kPi / 180.
constexpr double kPi = std::numbers::pi;

// The offsets and the percentage flag are static members of the dialog, so they outlive each Dlg
// and would carry over into the next test. SetUp therefore clears both before a test makes its
// dialog. The line builders are public and static because other fixtures in this file call them by
// class name without deriving from this one.
class PromSerijaPoprecniDlgTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        Dlg::s_bProcentualno = 0;
        Dlg::s_ofseti.Ponisti();
    }
    void TearDown() override { Dlg::s_ofseti.Ponisti(); }
    // A line along x of the length with the height.
    static CLinijaSerije Linija(double duzina, double visina)
    {
        CLinijaSerije l;
        // EXPECT is used instead of ASSERT because the fatal gtest macros need a function that
        // returns void. If a step fails, it is reported and the line is still returned.
        EXPECT_TRUE(
            l.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(duzina, 0, 0)), CVektor::zVektor, CToler::gDefltTol));
        // A height of 0 means that none is set. Tests rely on this to get a line whose up offset
        // is empty and disabled in the window.
        if (visina != 0)
        {
            EXPECT_TRUE(l.SetDuzinaVisine(visina, ePromSerijaUPoprecnomPreseku, CToler::gDefltTol));
        }
        return l;
    }
    // Builds the arc from (0,0) to (600,0) through the given middle point, so the sign of the
    // middle point's y decides on which side of the chord the arc bulges. For example, (300,100)
    // gives an arc above and (300,-100) one below, while (300,300) gives a half circle of radius
    // 300.
    static CLinijaSerije Luk(CTacka const& sredina, double visina)
    {
        int greska = 0;
        CLuk luk(CTacka(0, 0, 0), sredina, CTacka(600, 0, 0), greska);
        EXPECT_EQ(0, greska);
        CLinijaSerije l;
        EXPECT_EQ(1, l.SetLuk(luk, CToler::gDefltTol));
        if (visina != 0)
        {
            EXPECT_TRUE(l.SetDuzinaVisine(visina, ePromSerijaUPoprecnomPreseku, CToler::gDefltTol));
        }
        return l;
    }
    // Gives the line whose side offsets come back as NaN from PrikazaniOfseti and whose two side
    // edits are disabled in the window.
    static CLinijaSerije Krug()
    {
        CLinijaSerije l;
        EXPECT_TRUE(l.SetKrug(CTacka(0, 0, 0), CTacka(300, 0, 0), CVektor::zVektor, CToler::gDefltTol));
        return l;
    }
};

// Runs each pick code twice on the same dialog, first cancelled and then accepted. A cancelled
// pick must leave both the line and the offset alone. An accepted one must set the measured
// quantity and start the offsets again from zero.
TEST_F(PromSerijaPoprecniDlgTest, PicksAreAppliedWhenShownAgainAndACancelledOneKeepsTheOffsets)
{
    const CToler& tol = CToler::gDefltTol;
    const struct
    {
        int kod;
        double vrednost;
        // Each case brings its own way to read back the quantity its code changes, so one loop can
        // check lengths, GetFn and the height alike.
        std::function<double(CLinijaSerije const&)> izmereno;
    } slucajevi[] = {
        {2, 400, [&](CLinijaSerije const& l) { return l.GetSumaL(tol, 0); }},
        {7, 30, [](CLinijaSerije const& l) { return l.GetFn(); }},
        {8, 70, [](CLinijaSerije const& l) { return l.GetDuzinaVisine(); }},
        {9, 600, [&](CLinijaSerije const& l) { return l.GetSumaL(tol, 0); }},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.kod);
        // The offsets are shared by all Dlg instances, so without this the previous turn could
        // affect the next one.
        Dlg::s_ofseti.Ponisti();
        Dlg dlg;
        dlg.UcitajLinijuSerije(Linija(1000, 50));
        ASSERT_TRUE(dlg.PromeniOfset(0, 10));
        // Measured after the offset, because the left offset has already shortened the line. In
        // the length cases 1000 has become 990, and that is what a cancelled pick must keep.
        const double pre = c.izmereno(dlg.Linija());

        // The measurement was cancelled: the dialog opens with code 1.
        dlg.ZahtevajUnos(c.kod);
        // Code 1 replaces the requested code, as after a cancelled measurement. A value is entered
        // all the same, to show that PrimeniZahtev goes by the code and ignores the value.
        dlg.m_nZahtevZaUnos = 1;
        dlg.m_dUnetaVrednost = c.vrednost;
        dlg.PrimeniZahtev();
        EXPECT_EQ(10, Dlg::s_ofseti.levo);
        EXPECT_NEAR(pre, c.izmereno(dlg.Linija()), 1e-9);

        // Only the code is requested again. The value entered in the cancelled round is still in
        // m_dUnetaVrednost and is applied now, so neither ZahtevajUnos nor the cancelled
        // PrimeniZahtev may clear it.
        dlg.ZahtevajUnos(c.kod);
        dlg.PrimeniZahtev();
        EXPECT_NEAR(c.vrednost, c.izmereno(dlg.Linija()), 1e-6);
        // The new geometry becomes the base for later offsets, so the earlier 10 on the left must
        // not remain as if it were still applied.
        EXPECT_EQ(0, Dlg::s_ofseti.levo);
    }
}

TEST_F(PromSerijaPoprecniDlgTest, OnlyTheLengthPicksOfTheSegmentAndTheSeriesClearThePercentageFlag)
{
    for (int kod = 2; kod <= 10; ++kod)
    {
        // Set again for every code, since codes 2 and 9 clear it and the following codes would
        // then start from 0.
        Dlg::s_bProcentualno = 1;
        Dlg dlg;
        dlg.ZahtevajUnos(kod);
        EXPECT_EQ(kod, dlg.m_nZahtevZaUnos);
        // The conditional binds more loosely than ||, so this reads as (kod is 2 or 9) ? 0 : 1.
        // The two length picks turn percentages off because their picked value is a real length.
        EXPECT_EQ(kod == 2 || kod == 9 ? 0 : 1, Dlg::s_bProcentualno) << kod;
    }
}

TEST_F(PromSerijaPoprecniDlgTest, APickedAngleIsMeasuredFromTheLineInTheUsersPlane)
{
    // The user's x axis turned by 30 degrees; 30 degrees there is 60 degrees from the line.
    host::SetUcsMatrix(AcGeMatrix3d::rotation(kPi / 6, AcGeVector3d(0, 0, 1)));
    // Made while the user's plane is already turned. The line runs along the world x axis, so it
    // lies 30 degrees away from the user's x axis.
    Dlg dlg;
    dlg.UcitajLinijuSerije(Linija(1000, 50));
    dlg.ZahtevajUnos(10);
    // The entered 30 degrees count from the user's x axis. Adding the 30 degree turn of that axis
    // gives 60 degrees from the line, the kPi / 3 expected below.
    dlg.m_dUnetaVrednost = kPi / 6;
    dlg.PrimeniZahtev();
    // The matrix belongs to the host and not to the dialog, so it is put back to identity here.
    // Later tests would otherwise measure in a turned plane.
    host::SetUcsMatrix(AcGeMatrix3d());
    EXPECT_NEAR(kPi / 3, dlg.Linija().GetUgao(), 1e-9);
}

// A radial line brings any entered angle to 90 or 270 degrees. Unlike an accepted length or height
// pick, changing its angle leaves the offsets in place.
TEST_F(PromSerijaPoprecniDlgTest, ARadialLineTakesOnlyRightAnglesAndKeepsItsOffsets)
{
    CLinijaSerije radijalna = Luk(CTacka(300, 300, 0), 40);
    radijalna.SetRadijalno(1, 0, CToler::gDefltTol, 0);
    // Fatal, because the expected angles below make sense only if the arc really became radial.
    ASSERT_EQ(1, radijalna.GetRadijalno());
    Dlg dlg;
    dlg.UcitajLinijuSerije(radijalna);
    ASSERT_TRUE(dlg.PromeniOfset(3, 5));
    const struct
    {
        // The inputs below 180 end at 90 and those above it at 270: 45 and 100 give 90, while 200
        // and 359 give 270. The values 0 and 180 themselves are not covered.
        double uneto, ugao;
    } slucajevi[] = {{200, 270}, {100, 90}, {45, 90}, {359, 270}};
    for (const auto& c : slucajevi)
    {
        dlg.PromeniUgao(c.uneto);
        EXPECT_NEAR(c.ugao * kPi / 180, dlg.Linija().GetUgao(), 1e-9) << c.uneto;
        // Checked after every change, because a single angle that cleared the offsets would lose
        // the 5 set through index 3.
        EXPECT_EQ(5, Dlg::s_ofseti.dole) << c.uneto;
    }
}

// Both previews ask the dialog for the up and down offsets. On an arc that bulges below its chord
// the two answers trade places, and the second preview must see the same exchange through its
// sides 0 and 2.
TEST_F(PromSerijaPoprecniDlgTest, UpAndDownFollowTheArcFlagOfTheLinePreview)
{
    const struct
    {
        const char* ime;
        CLinijaSerije linija;
        bool zamenjeni;
    } slucajevi[] = {
        {"straight", Linija(1000, 50), false},
        {"arc above", Luk(CTacka(300, 100, 0), 50), false},
        {"arc below", Luk(CTacka(300, -100, 0), 50), true},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        Dlg dlg;
        dlg.UcitajLinijuSerije(c.linija);
        // The offsets are written directly and not through PromeniOfset, so the line itself does
        // not move and only the answers are tested. Two different values are needed, or an
        // exchange would not show.
        Dlg::s_ofseti.gore = 3;
        Dlg::s_ofseti.dole = 7;
        AInterfaceKaDijalogu& za1 = dlg.m_zaLiniju;
        AInterfaceKaDijalogu2& za2 = dlg.m_zaPrikaz;
        // With 3 up and 7 down, the straight line and the arc above answer 3 and 7, and the arc
        // below answers 7 and 3.
        EXPECT_EQ(c.zamenjeni ? 7 : 3, za1.DajOfsetGore());
        EXPECT_EQ(c.zamenjeni ? 3 : 7, za1.DajOfsetDole());
        EXPECT_EQ(za1.DajOfsetGore(), za2.DajOfsetStrane0());
        EXPECT_EQ(za1.DajOfsetDole(), za2.DajOfsetStrane2());
    }
}

// The common offset brings sides with different offsets to one value. It is shown as a number
// while they agree and as empty while they differ.
TEST_F(PromSerijaPoprecniDlgTest, TheCommonOffsetMovesEverySideItMayAndShowsOnlyWhenAllAgree)
{
    Dlg dlg;
    dlg.UcitajLinijuSerije(Linija(1000, 100));
    ASSERT_TRUE(dlg.PromeniOfset(0, 10));
    // The order is left, right, up, down, common, the same as the indexes of PromeniOfset and of
    // the offset edits.
    double prikaz[5];
    dlg.PrikazaniOfseti(prikaz);
    // Only the left side was moved, so the stored common value becomes the marker kRazliciti. For
    // display it turns into NaN, which has to be tested with isnan because NaN never compares
    // equal to anything.
    EXPECT_EQ(SOfsetiPromSerije::kRazliciti, Dlg::s_ofseti.svi);
    EXPECT_TRUE(std::isnan(prikaz[4]));

    // From mixed offsets, then raised from a known value.
    for (double svi : {20.0, 25.0})
    {
        // The first turn starts from 10, 0, 0, 0 and takes each side to 20 by its own difference.
        // The second starts from a known common value and raises each side by 5.
        ASSERT_TRUE(dlg.PromeniSveOfsete(svi)) << svi;
        EXPECT_EQ(svi, Dlg::s_ofseti.levo);
        EXPECT_EQ(svi, Dlg::s_ofseti.desno);
        EXPECT_EQ(svi, Dlg::s_ofseti.gore);
        EXPECT_EQ(svi, Dlg::s_ofseti.dole);
        EXPECT_EQ(svi, Dlg::s_ofseti.svi);
        dlg.PrikazaniOfseti(prikaz);
        EXPECT_EQ(svi, prikaz[4]);
    }
    // Entering the value already in force is no change, so the call returns false.
    EXPECT_FALSE(dlg.PromeniSveOfsete(25));
}

TEST_F(PromSerijaPoprecniDlgTest, OnACircleTheSideOffsetsAreEmptyAndTheCommonOneMovesOnlyUpAndDown)
{
    Dlg dlg;
    dlg.UcitajLinijuSerije(Krug());
    double prikaz[5];
    dlg.PrikazaniOfseti(prikaz);
    // NaN means that the side does not exist on this line, which differs from an existing side
    // whose offset is 0.
    EXPECT_TRUE(std::isnan(prikaz[0]));
    EXPECT_TRUE(std::isnan(prikaz[1]));
    ASSERT_TRUE(dlg.PromeniSveOfsete(15));
    // The common change has to skip the missing sides. Storing 15 for them would record an offset
    // that was never applied to the line.
    EXPECT_EQ(0, Dlg::s_ofseti.levo);
    EXPECT_EQ(0, Dlg::s_ofseti.desno);
    EXPECT_EQ(15, Dlg::s_ofseti.dole);
}

// With a single segment, its share of the series is the whole, so a percentage cannot change it
// and the call is refused. With percentages off, the same method takes the value as a length.
TEST_F(PromSerijaPoprecniDlgTest, InPercentageModeALineOfOneSegmentKeepsItsLength)
{
    Dlg dlg;
    dlg.UcitajLinijuSerije(Linija(1000, 0));
    // Set after the line is loaded and before the change, since the value 50 is read according to
    // this flag at the time of the call.
    Dlg::s_bProcentualno = 1;
    EXPECT_FALSE(dlg.PromeniDuzinuSegmenta(50));
    EXPECT_NEAR(1000, dlg.Linija().GetSumaL(CToler::gDefltTol, 0), 1e-9);
    Dlg::s_bProcentualno = 0;
    // The line is shortened by an offset first, so that the check at the end can see the offset
    // being cleared.
    ASSERT_TRUE(dlg.PromeniOfset(0, 10));
    EXPECT_TRUE(dlg.PromeniDuzinuSegmenta(600));
    // The entered 600 is the final length. The earlier left offset of 10 is not taken off it
    // again.
    EXPECT_NEAR(600, dlg.Linija().GetSumaL(CToler::gDefltTol, 0), 1e-6);
    // A line of one segment starts its offsets again.
    EXPECT_EQ(0, Dlg::s_ofseti.levo);
}

// Each state of an end button stands for one marker type: 0 gives 0, 1 gives 10, 2 gives 11 and 3
// gives 12. A state above 3 gives 0, and a negative one keeps what was there.
TEST_F(PromSerijaPoprecniDlgTest, TheEndButtonsGiveTheMarkerTypesAndANegativeStateChangesNothing)
{
    const struct
    {
        // The order of the cases matters, because a negative state shows the type left by the case
        // before it: -1 follows 2 and still reads 11, and -2 follows 4 and still reads 0.
        int stanje, tip;
    } slucajevi[] = {{1, 10}, {2, 11}, {-1, 11}, {3, 12}, {0, 0}, {4, 0}, {-2, 0}};
    // One dialog serves all cases. A new one for each turn would lose the previous type that the
    // negative states must keep.
    Dlg dlg;
    for (const auto& c : slucajevi)
    {
        dlg.PromenaStanjaKraja(2, c.stanje);
        EXPECT_EQ(c.tip, dlg.m_pSerija->DajTipPokazivaca(2)) << c.stanje;
        // The way back from type to state is checked only for 0 to 3. State 4 shares type 0 with
        // state 0, and the negative states have no type of their own.
        if (c.stanje >= 0 && c.stanje <= 3)
        {
            EXPECT_EQ(c.stanje, Dlg::StanjeZaTipPokazivaca(c.tip));
        }
    }
    // The calls above name end 2 only, so end 1 must still have no marker.
    EXPECT_EQ(0, dlg.m_pSerija->DajTipPokazivaca(1));
}

// The two previews answer through different interfaces but must read the same working series and
// the same line object. A change made through one is then seen by the other without copying.
TEST_F(PromSerijaPoprecniDlgTest, BothPreviewsSeeTheWorkingSeriesAndItsLine)
{
    Dlg dlg;
    dlg.UcitajLinijuSerije(Linija(1000, 50));
    dlg.m_nObrtanjeUgla = 1;
    AInterfaceKaDijalogu& za1 = dlg.m_zaLiniju;
    AInterfaceKaDijalogu2& za2 = dlg.m_zaPrikaz;
    EXPECT_EQ(za1.DajSerijuUPreseku(), za2.DajSeriju());
    EXPECT_EQ(nullptr, za1.DajSerijuUOsnovi());
    // Compares addresses, not contents: both must hand out the same line object.
    EXPECT_EQ(&za2.DajLinijuSerije(), za1.DajLinijuSerije());
    // Set through the second interface and read through the first. The new length of 700 arrives
    // only if the state is shared.
    za2.PostaviLinijuSerije(Linija(700, 50));
    EXPECT_NEAR(700, za1.DajLinijuSerije()->GetSumaL(CToler::gDefltTol, 0), 1e-9);
    // Both start at -1, a value that neither answer takes, so the checks prove that the call wrote
    // both.
    int x = -1, y = -1;
    za2.DajObrtanjeSipke(x, y);
    EXPECT_EQ(0, x);
    EXPECT_EQ(1, y);
    EXPECT_EQ(0, za2.DajSegmenteSaCrteza()->GetSize());
    // The colour only when the appearance has its own, and not for several series.
    dlg.m_parametriPrikaza.m_nSopstvenaBoja = 5;
    // Colour number 5 is already stored, yet the answer must be -1 while the flag is off. The flag
    // decides, not the number.
    dlg.m_parametriPrikaza.m_bFarbajSopstvenomBojom = 0;
    EXPECT_EQ(-1, za2.DajBojuSerije());
    dlg.m_parametriPrikaza.m_bFarbajSopstvenomBojom = 1;
    EXPECT_EQ(5, za2.DajBojuSerije());
    dlg.m_bEdit = 1;
    // Only the count matters here: two ids in edit mode mean several series, which need not share
    // a colour, so the answer is -1 even with the flag on.
    dlg.m_aIdSerija.SetSize(2);
    EXPECT_EQ(-1, za2.DajBojuSerije());
}
} // namespace PromSerijaPoprecniDlgTests

namespace PromSerijaPoprecniDlgTests
{
class PromSerijaPoprecniDlgPozicijeTest : public PozicijeOplataFixture
{
protected:
    void SetUp() override
    {
        PozicijeOplataFixture::SetUp();
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        // Fixes the drawing scale that the dot size test depends on. With 0.01 metres in a drawing
        // unit, a bar of 16 mm has a half diameter of 8 mm, which is 0.8 units.
        d->SetKolikoJeMetaraACADUnit(0.01);
        mgr.closeobj(d);
    }
};

// The dot size is set once from a bar that can be found. It is then asked for a grade that is not
// known and for a diameter that its grade lacks, and both must leave the earlier size.
TEST_F(PromSerijaPoprecniDlgPozicijeTest, TheDotsAreHalfTheDiameterAndStayForAnUnknownGradeOrItem)
{
    MenjajObjekat<APozicijaSipke>(m_konst,
                                  [](APozicijaSipke& p)
                                  {
                                      p.SetStrCelik(L"B500B");
                                      p.SetStrOblArm(L"16");
                                  });
    MenjajObjekat<APozicijaSipke>(m_krug,
                                  [](APozicijaSipke& p)
                                  {
                                      p.SetStrCelik(L"ST-NEPOZNAT");
                                      p.SetStrOblArm(L"16");
                                  });
    MenjajObjekat<APozicijaSipke>(m_prazna,
                                  [](APozicijaSipke& p)
                                  {
                                      p.SetStrCelik(L"B500B");
                                      p.SetStrOblArm(L"99");
                                  });
    Dlg dlg;
    // Must run before the loop: its 0.8 is the value that the two failed lookups are expected to
    // leave behind.
    dlg.PostaviVelicinuTacke(m_konst);
    EXPECT_NEAR(0.8, dlg.m_prikazLinije.DajVelicinuTacke(), 1e-12);
    for (CId const& id : {m_krug, m_prazna})
    {
        dlg.PostaviVelicinuTacke(id);
        EXPECT_NEAR(0.8, dlg.m_prikazLinije.DajVelicinuTacke(), 1e-12);
    }
}

// Builds the angle list independently for the same position and compares the chosen entry with
// what the dialog gives its preview. The dialog must therefore take both the angle and the turned
// flag from one entry.
TEST_F(PromSerijaPoprecniDlgPozicijeTest, ThePositionAngleIsTheChosenEntryOfTheAngleListWithoutAGivenAngle)
{
    CBaseManager mgr(&m_db);
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(m_konst));
    ASSERT_TRUE(p);
    CPoliLinija3d poli;
    p->DajKanonizovanuPolilinijuPozicije(poli);
    // The polyline has been copied out, so the position is closed before InitNizUglova, which gets
    // the position by its id.
    mgr.closeobj(p);
    OCArray<CUgaoSimY> niz;
    int indeks = -1;
    APozicijaSipke::InitNizUglova(m_konst, poli, 5 * kPi, 0, OCArray<CId>(), OCArray<CTransform>(), niz,
                                  indeks, 1, CToler::gDefltTol, nullptr, 0);
    // The index starts at -1, so this check and the next one keep a list without a choice from
    // being read out of bounds.
    ASSERT_GE(indeks, 0);
    ASSERT_LT(indeks, niz.GetSize());

    Dlg dlg;
    dlg.IzracunajUgaoPozicije(m_konst);
    AInterfaceKaDijalogu2& za2 = dlg.m_zaPrikaz;
    // An exact comparison of doubles is intended: both sides should come from the same calculation
    // on the same position, not merely from similar ones.
    EXPECT_EQ(niz[indeks].m_dUgao, za2.DajUgao());
    int x = -1, y = -1;
    za2.DajObrtanjeSipke(x, y);
    EXPECT_EQ(0, x);
    EXPECT_EQ(niz[indeks].m_bOkrenut, y);
}

// The answer is true while no segment function changes along its length, and also for a position
// that has no functions at all. One changing segment is enough to make it false.
TEST_F(PromSerijaPoprecniDlgPozicijeTest, OkAsksOnlyWhenEveryLawIsConstant)
{
    CVarPozicijaSipke pozicija;
    EXPECT_TRUE(Dlg::SviZakoniKonstantni(pozicija));
    CBaseManager mgr(&m_db);
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(m_konst));
    ASSERT_TRUE(p);
    pozicija.PrekopirajBitneClanove(p);
    mgr.closeobj(p);
    // Without at least one function, the next check would only repeat the empty case above it.
    ASSERT_GT(pozicija.GetBrojFunSeg(), 0);
    EXPECT_TRUE(Dlg::SviZakoniKonstantni(pozicija));
    CFunkcijaSegmenta const* f = pozicija.GetFunSeg(0);
    ASSERT_TRUE(f);
    // Works on a copy, because the pointer from GetFunSeg is to const. The copy gets an end value
    // 10 above its start value and is then put back with SetFunSeg.
    CFunkcijaSegmenta promenljiva(*f);
    ASSERT_TRUE(promenljiva.Init(f->GetDsp(), f->GetDsp() + 10, 0, 0, f->GetL(), CToler::gDefltTol));
    ASSERT_TRUE(pozicija.SetFunSeg(0, promenljiva));
    EXPECT_FALSE(Dlg::SviZakoniKonstantni(pozicija));
}

// Has no fixture, so it saves and restores the static flag itself. The checks are non-fatal, so
// the line that restores it is reached even when one of them fails.
TEST(PromSerijaPoprecniDlgOpcije, ManualDisplayAndTheDrawnBarsButton)
{
    // Unchecked and indeterminate turn on, checked turns off.
    EXPECT_EQ(1, Dlg::KliknutaOpcija(0));
    // The inputs are the Windows check box states: 0 unchecked, 1 checked, 2 indeterminate. A box
    // that shows mixed values of several series therefore turns on at the first click.
    EXPECT_EQ(1, Dlg::KliknutaOpcija(2));
    EXPECT_EQ(0, Dlg::KliknutaOpcija(1));
    const int pre = Dlg::s_bRucnoPodesavanje;
    Dlg dlg;
    for (int rucno : {0, 1})
    {
        Dlg::s_bRucnoPodesavanje = rucno;
        EXPECT_EQ(rucno == 1, dlg.OmogucenIzborCrta());
    }
    // The flag is still 1 from the last turn of the loop, so it would allow the choice. The
    // refusal that follows comes from the two series alone.
    dlg.m_bEdit = 1;
    dlg.m_aIdSerija.SetSize(2);
    EXPECT_FALSE(dlg.OmogucenIzborCrta());
    Dlg::s_bRucnoPodesavanje = pre;
}
} // namespace PromSerijaPoprecniDlgTests

namespace PromSerijaPoprecniDlgTests
{
// The dialog shown from its template: the offset edits it shows and what leaving them does.
class PromSerijaPoprecniDlgProzorTest : public PozicijeOplataFixture
{
protected:
    void SetUp() override
    {
        PozicijeOplataFixture::SetUp();
        // Has to come before any DoModal, since the dialog is created from a template in the
        // registered resources. Tests on other fixtures that show the window make the same call
        // themselves.
        Dlg::RegistrujResurse((HINSTANCE)0x10010);
        Dlg::s_bProcentualno = 0;
        Dlg::s_ofseti.Ponisti();
    }
    void TearDown() override
    {
        Dlg::s_ofseti.Ponisti();
        PozicijeOplataFixture::TearDown();
    }
    // DoModal does not return until the dialog closes, so the steps are handed to the driver
    // beforehand and run inside the modal loop. The steps must close the dialog themselves. What
    // the driver could not carry out is collected in Failures and checked afterwards.
    static void Pokreni(Dlg& dlg, std::function<void(Dlg&)> koraci)
    {
        ui::test::Driver driver;
        driver.ExpectDialog(Dlg::IDD, [&](CDialog& d) { koraci(static_cast<Dlg&>(d)); });
        dlg.DoModal();
        EXPECT_TRUE(driver.Failures().empty());
    }
    static bool Omogucen(Dlg& d, int i) { return ::IsWindowEnabled(d.m_edOfset[i].m_hWnd); }
    // The position a new series starts on.
    void TekucaPozicija(CId const& pozicija)
    {
        // The dialog looks at the current position when it opens, so a test calls this before
        // DoModal.
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        d->SetTekucaPozicija(pozicija);
        mgr.closeobj(d);
    }
    // Types the value into offset edit i and leaves it for the next one.
    static void Kucaj(Dlg& d, int i, const wchar_t* tekst)
    {
        // A typed value takes effect when the edit loses the focus. That is why the focus moves on
        // to the next edit, with the remainder by 5 taking edit 4 back to edit 0.
        ui::test::Focus(d.m_edOfset[i].m_hWnd);
        ui::test::ReplaceText(d.m_edOfset[i].m_hWnd, tekst);
        ui::test::Focus(d.m_edOfset[(i + 1) % 5].m_hWnd);
    }
};

// A first opening clears offsets left by an earlier series. Showing the same dialog again after a
// pick must keep them, because they belong to the line still being worked on.
TEST_F(PromSerijaPoprecniDlgProzorTest, TheFirstOpeningStartsTheOffsetsAtZeroAndALaterOneKeepsThem)
{
    Dlg dlg;
    dlg.UcitajLinijuSerije(PromSerijaPoprecniDlgTest::Linija(1000, 0));
    Dlg::s_ofseti.levo = 30; // left over from an earlier series
    Pokreni(dlg,
            [&](Dlg& d)
            {
                // Index 2 is left out because this line has no height. It is checked separately,
                // as an empty and disabled edit.
                for (int i : {0, 1, 3, 4})
                {
                    EXPECT_FALSE(d.m_edOfset[i].IsEmpty()) << i;
                    EXPECT_EQ(0, d.m_edOfset[i].GetValue()) << i;
                    EXPECT_TRUE(Omogucen(d, i)) << i;
                }
                // Up only with a signed height.
                EXPECT_TRUE(d.m_edOfset[2].IsEmpty());
                EXPECT_FALSE(Omogucen(d, 2));
                // The left side alone becomes 20, so the sides no longer agree and the common edit
                // has to turn empty.
                Kucaj(d, 0, L"20");
                EXPECT_EQ(20, Dlg::s_ofseti.levo);
                EXPECT_TRUE(d.m_edOfset[4].IsEmpty());
                d.EndDialog(IDCANCEL);
            });
    const double duzina = dlg.Linija().GetSumaL(CToler::gDefltTol, 0);
    // The left offset of 20 has shortened the line from 1000 to 980.
    EXPECT_NEAR(980, duzina, 1e-6);

    // Shown again after a cancelled pick: nothing applied, the offset still shown.
    dlg.m_nZahtevZaUnos = 1;
    Pokreni(dlg,
            [&](Dlg& d)
            {
                EXPECT_EQ(20, d.m_edOfset[0].GetValue());
                EXPECT_TRUE(d.m_edOfset[4].IsEmpty());
                // The common offset moves every side the line has.
                Kucaj(d, 4, L"20");
                // The left side already has 20, so the common 20 moves only the sides still at 0.
                EXPECT_EQ(20, Dlg::s_ofseti.desno);
                EXPECT_EQ(20, Dlg::s_ofseti.dole);
                EXPECT_EQ(20, d.m_edOfset[4].GetValue());
                d.EndDialog(IDCANCEL);
            });
    // Moving the right side takes another 20 off the 980. Had the left side been moved a second
    // time, the result would be 940.
    EXPECT_NEAR(960, dlg.Linija().GetSumaL(CToler::gDefltTol, 0), 1e-6);
}

TEST_F(PromSerijaPoprecniDlgProzorTest, OnACircleTheSideEditsAreEmptyAndDisabled)
{
    Dlg dlg;
    dlg.UcitajLinijuSerije(PromSerijaPoprecniDlgTest::Krug());
    Pokreni(dlg,
            [&](Dlg& d)
            {
                // Edits 0 and 1 are left and right, which a circle does not have. Down remains
                // available, as checked after the loop.
                for (int i = 0; i < 2; ++i)
                {
                    EXPECT_TRUE(d.m_edOfset[i].IsEmpty()) << i;
                    EXPECT_FALSE(Omogucen(d, i)) << i;
                }
                EXPECT_TRUE(Omogucen(d, 3));
                d.EndDialog(IDCANCEL);
            });
}
} // namespace PromSerijaPoprecniDlgTests

namespace PromSerijaPoprecniDlgTests
{
// The plain document fixture gives a drawing in which the dialog finds no position to put a series
// on.
class PromSerijaPoprecniDlgPrazanCrtezTest : public DokumentFixture
{
};

// With nothing to place a series on, the user can only create a typical bar or leave. A series
// stored from this state would have no position to belong to, so OK must be off.
TEST_F(PromSerijaPoprecniDlgPrazanCrtezTest, WithoutAUsablePositionOnlyTheTypicalBarAndCancelAreEnabled)
{
    Dlg::RegistrujResurse((HINSTANCE)0x10010);
    OCArray<CId> oplate;
    Dlg::OplateSaPodobnimPozicijama(oplate);
    EXPECT_EQ(0, oplate.GetSize());
    Dlg dlg;
    dlg.UcitajLinijuSerije(PromSerijaPoprecniDlgTest::Linija(1000, 0));
    ui::test::Driver driver;
    driver.ExpectDialog(Dlg::IDD,
                        [&](CDialog& d)
                        {
                            for (int id : {(int)Dlg::kTipskaSipka, (int)IDCANCEL})
                                EXPECT_TRUE(::IsWindowEnabled(d.GetDlgItem(id)->m_hWnd)) << id;
                            // A sample of the controls that need a position, with OK among them.
                            for (int id : {23001, 23007, 1106, (int)IDOK})
                                EXPECT_FALSE(::IsWindowEnabled(d.GetDlgItem(id)->m_hWnd)) << id;
                            d.EndDialog(IDCANCEL);
                        });
    dlg.DoModal();
    EXPECT_TRUE(driver.Failures().empty());
}

// Follows the way out of an empty drawing. The callback makes a position, the dialog opens up on
// it, and Cancel must remove that position again so the drawing ends as it began.
TEST_F(PromSerijaPoprecniDlgPrazanCrtezTest, ATypicalBarOpensTheDialogOnItsPositionAndCancelErasesIt)
{
    Dlg::RegistrujResurse((HINSTANCE)0x10010);
    CId oplata;
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
    }
    CId nova;
    Dlg dlg;
    dlg.UcitajLinijuSerije(PromSerijaPoprecniDlgTest::Linija(1000, 50));
    // The dialog calls this when the typical bar button is clicked. The callback reports its
    // result through the two id references and returns true when a bar was placed. The formwork id
    // comes in null because the dialog has none yet.
    dlg.PostaviTipskuSipku(
        [&](CId& o, CId& pozicija, CTransform&, int)
        {
            EXPECT_TRUE(o.IsNull());
            auto* p = new CPozicijaSipke;
            CGeometrijaSipke g;
            // A bent bar with one leg of 40 and one of 100, so that the position has real geometry
            // and can carry a series.
            g.SetPoliLinija3d(Poli({CTacka(0, 40, 0), CTacka(0, 0, 0), CTacka(100, 0, 0)}),
                              CToler::gDefltTol);
            p->SetGeometrijuSipke(g);
            CBaseManager mgr(&m_db);
            auto* f = static_cast<COplata*>(mgr.getobjW(oplata));
            // ObjectArrayW returns a wrapper that the caller owns, which the unique_ptr frees at
            // the end of the statement. The new id is also kept outside, to compare it with the
            // dialog's choice.
            nova = std::unique_ptr<AObjectIdArray>(f->ObjectArrayW(0))->DodajNovi(p, mgr);
            mgr.closeobj(f);
            o = oplata;
            pozicija = nova;
            return true;
        });
    vozacdijaloga::TVozac<Dlg> vozac(false);
    // A step runs inside the open dialog. The click that closes the dialog comes last, because the
    // earlier checks need the live controls.
    vozac.m_koraci.push_back(
        [&](Dlg& d)
        {
            // The state before the click has to be shown first, otherwise the enabled OK
            // afterwards would prove nothing.
            ASSERT_FALSE(vozacdijaloga::Omogucen(d, IDOK));
            vozacdijaloga::Klik(d, Dlg::kTipskaSipka);
            ASSERT_FALSE(nova.IsNull());
            EXPECT_TRUE(vozacdijaloga::Omogucen(d, IDOK));
            EXPECT_TRUE(vozacdijaloga::Omogucen(d, 23001));
            EXPECT_EQ(oplata, d.m_idOplata);
            EXPECT_EQ(nova, d.m_idPozicija);
            ASSERT_EQ(1, d.m_nizPozicija.GetSize());
            // A new series on a constant position defines the law itself, so the law edits must be
            // filled as well.
            EXPECT_EQ(1, d.m_pSerija->GetOriginalna());
            EXPECT_FALSE(d.m_edZakon[0].IsEmpty());
            // Clicks the button instead of calling EndDialog, because erasing the placed position
            // is part of the dialog's own handling of Cancel.
            vozacdijaloga::Klik(d, IDCANCEL);
        });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    CBaseManager mgr(&m_db);
    auto* f = static_cast<COplata*>(mgr.getobjR(oplata));
    ASSERT_TRUE(f);
    // Read from the drawing after the dialog has closed: the position added by the callback must
    // be gone, not just dropped from the list.
    EXPECT_EQ(0, std::unique_ptr<AObjectIdArray>(f->ObjectArrayR(0))->BrojElemenata());
    mgr.closeobj(f);
}

TEST_F(PromSerijaPoprecniDlgProzorTest, TheFormworksWithAUsablePositionAreListed)
{
    OCArray<CId> oplate;
    Dlg::OplateSaPodobnimPozicijama(oplate);
    ASSERT_EQ(2, oplate.GetSize());
    // The order is part of the check, as the formwork combo in a later test expects A at index 0
    // and B at index 1.
    EXPECT_EQ(m_oplataA, oplate[0]);
    EXPECT_EQ(m_oplataB, oplate[1]);
}
} // namespace PromSerijaPoprecniDlgTests

namespace PromSerijaPoprecniDlgTests
{
// Every pick button closes the dialog and leaves a request code, which the caller uses to start
// the right measurement. The length picks, codes 2 and 9, also switch percentages off.
TEST_F(PromSerijaPoprecniDlgProzorTest, APickButtonClosesTheDialogWithItsRequest)
{
    const struct
    {
        // The button ids do not follow the codes: button 3 asks for code 2, while button 4 asks
        // for code 7. Each pair is therefore written out.
        int dugme, zahtev, procentualno;
    } slucajevi[] = {{3, 2, 0}, {9, 3, 1}, {10, 4, 1}, {11, 5, 1}, {12, 6, 1},
                     {4, 7, 1}, {5, 8, 1}, {7, 9, 0},  {6, 10, 1}};
    // A new series on a constant position defines its law; the angle needs a height.
    TekucaPozicija(m_prazna);
    for (const auto& c : slucajevi)
    {
        Dlg dlg;
        dlg.UcitajLinijuSerije(PromSerijaPoprecniDlgTest::Linija(1000, 50));
        // Starts from 0, so a final 1 can only come from the check box that was clicked in the
        // window.
        Dlg::s_bProcentualno = 0;
        ui::test::Driver driver;
        driver.ExpectDialog(Dlg::IDD,
                            [&](CDialog& d)
                            {
                                // The box is read when the pick closes the dialog.
                                ui::test::Click(d.GetDlgItem(Dlg::kProcentualno)->m_hWnd);
                                ui::test::Click(d.GetDlgItem(c.dugme)->m_hWnd);
                            });
        const INT_PTR r = dlg.DoModal();
        EXPECT_TRUE(driver.Failures().empty());
        // A pick also returns IDCANCEL, so the return value does not tell it from a real Cancel.
        // The request code does: Cancel leaves 1, and a pick leaves a code from 2 to 10.
        EXPECT_EQ(IDCANCEL, r) << c.dugme;
        EXPECT_EQ(c.zahtev, dlg.m_nZahtevZaUnos) << c.dugme;
        EXPECT_EQ(c.procentualno, Dlg::s_bProcentualno) << c.dugme;
    }
    // The last case leaves the flag at 1, and TearDown clears only the offsets.
    Dlg::s_bProcentualno = 0;
}
} // namespace PromSerijaPoprecniDlgTests

namespace PromSerijaPoprecniDlgTests
{
using vozacdijaloga::Item;
using vozacdijaloga::Klik;
using Vozac = vozacdijaloga::TVozac<Dlg>;

// The whole dialog through its controls: the fields, the law of change, the positions and OK.
class PromSerijaPoprecniDlgRadTest : public PromSerijaPoprecniDlgProzorTest
{
protected:
    void SetUp() override
    {
        PromSerijaPoprecniDlgProzorTest::SetUp();
        // These options are static and would otherwise keep what a test clicked. They are saved
        // here and put back in TearDown.
        m_pre = {Dlg::s_bSpecifikacija, Dlg::s_bObostrano, Dlg::s_bRucnoPodesavanje};
        Dlg::s_bSpecifikacija = 1;
        Dlg::s_bObostrano = Dlg::s_bRucnoPodesavanje = 0;
        // The default is a constant position, on which a new series defines its own law. Tests
        // that need another one set it again before they open the dialog.
        TekucaPozicija(m_prazna);
    }
    void TearDown() override
    {
        Dlg::s_bSpecifikacija = m_pre[0];
        Dlg::s_bObostrano = m_pre[1];
        Dlg::s_bRucnoPodesavanje = m_pre[2];
        PromSerijaPoprecniDlgProzorTest::TearDown();
    }
    // Types into the control and leaves it for the Cancel button.
    static void Upisi(Dlg& d, int id, const wchar_t* tekst)
    {
        ui::test::ReplaceText(Item(d, id), tekst);
        ui::test::Focus(Item(d, IDCANCEL));
    }
    static double Vrednost(Dlg& d, int id)
    {
        // The cast is not checked, so the id must belong to a numeric edit of this class.
        return static_cast<CEditDoubleWithRange*>(d.GetDlgItem(id))->GetValue();
    }
    // A new series with the comment on the current position, its law made variable; its id.
    CId NovaSerija(const wchar_t* komentar)
    {
        Dlg dlg;
        dlg.UcitajLinijuSerije(PromSerijaPoprecniDlgTest::Linija(1000, 50));
        Vozac vozac(true);
        vozac.m_koraci.push_back(
            [&](Dlg& d)
            {
                // Makes the law change along the bar, so that OK does not stop to ask about equal
                // lengths. When the current position is already variable, the series only reuses
                // its law and the edit is closed, so the step is skipped.
                if (d.m_pSerija->GetOriginalna()) Upisi(d, 1117, L"123");
                ui::test::ReplaceText(Item(d, Dlg::kKomentar), komentar);
                Klik(d, IDOK);
            });
        EXPECT_EQ(IDOK, dlg.DoModal());
        // No answers were prepared, so any message would mean that the series was not stored in
        // the plain way the callers count on.
        EXPECT_TRUE(vozac.m_poruke.empty());
        // The id is null when no series was made, so callers check it before they use it.
        return dlg.m_idNoveSerije;
    }
    CId Roditelj(CId const& entitet)
    {
        CBaseManager mgr(&m_db);
        S4Entity* e = mgr.getentR(entitet);
        EXPECT_TRUE(e);
        // Gives a null id when the entity could not be opened. The failure has been reported by
        // then.
        const CId id = e ? e->GetParent() : CId();
        if (e) mgr.closeent(e);
        return id;
    }
    // Opens the series for reading, runs f on it, closes it and returns what f gave. The result is
    // taken by value, because a reference into the series would not survive the closing. The id
    // must be that of an existing series of this kind.
    template <class F> auto Serija(CId const& id, F f)
    {
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<CPromSerijaUpoprecnomPreseku*>(mgr.getentR(id));
        EXPECT_TRUE(s);
        auto r = f(*s);
        mgr.closeent(s);
        return r;
    }
    // Holds the saved options in the order schedule, both sides, manual display. SetUp and
    // TearDown must use the same order.
    std::array<int, 3> m_pre{};
};

// Each field is changed alone and the other quantities are read again, because leaving a field
// must not write the remaining fields back into the line.
TEST_F(PromSerijaPoprecniDlgRadTest, EachFieldAppliesOnlyItsOwnValue)
{
    Dlg dlg;
    dlg.UcitajLinijuSerije(PromSerijaPoprecniDlgTest::Linija(1000, 50));
    Vozac vozac(false);
    vozac.m_koraci.push_back(
        [&](Dlg& d)
        {
            // Percentage with one segment: 1109 shows 100 again and the line stays.
            Klik(d, Dlg::kProcentualno);
            Upisi(d, 1109, L"50");
            // The typed 50 is refused because the only segment is the whole series, and the field
            // goes back to 100. Leaving 50 there would show something the line does not have.
            EXPECT_EQ(100, Vrednost(d, 1109));
            EXPECT_NEAR(1000, d.Linija().GetSumaL(CToler::gDefltTol, 0), 1e-9);
            Klik(d, Dlg::kProcentualno);
            EXPECT_EQ(1000, Vrednost(d, 1109));

            // The height alone.
            Upisi(d, 1111, L"70");
            EXPECT_NEAR(70, d.Linija().GetDuzinaVisine(), 1e-9);
            EXPECT_NEAR(1000, d.Linija().GetSumaL(CToler::gDefltTol, 0), 1e-9);

            // The series length goes through 1078, and the offsets start again.
            Upisi(d, 23001, L"10");
            // An offset is entered first so that the length change has something to clear. Both
            // the stored value and the edit must then return to 0.
            EXPECT_EQ(10, Dlg::s_ofseti.levo);
            Upisi(d, 1078, L"800");
            EXPECT_NEAR(800, d.Linija().GetSumaLzaDlg(CToler::gDefltTol), 1e-6);
            EXPECT_EQ(0, Dlg::s_ofseti.levo);
            EXPECT_EQ(0, d.m_edOfset[0].GetValue());
            d.EndDialog(IDCANCEL);
        });
    dlg.DoModal();
}

TEST_F(PromSerijaPoprecniDlgRadTest, ARadialLineShowsOnlyRightAnglesAndKeepsItsOffsets)
{
    CLinijaSerije radijalna = PromSerijaPoprecniDlgTest::Luk(CTacka(300, 300, 0), 40);
    radijalna.SetRadijalno(1, 0, CToler::gDefltTol, 0);
    Dlg dlg;
    dlg.UcitajLinijuSerije(radijalna);
    Vozac vozac(false);
    vozac.m_koraci.push_back(
        [&](Dlg& d)
        {
            Upisi(d, 23010, L"5");
            // Fatal, since the loop can only show that the offset is kept if it was there to begin
            // with.
            ASSERT_EQ(5, Dlg::s_ofseti.dole);
            for (auto [uneto, ugao] : {std::pair{L"100", 90.0}, {L"200", 270.0}})
            {
                // The field must show the angle that was applied, not the one typed: 100 turns
                // into 90 and 200 into 270, both on screen and in the line.
                Upisi(d, 1112, uneto);
                EXPECT_NEAR(ugao, Vrednost(d, 1112), 1e-9) << ugao;
                EXPECT_NEAR(ugao * kPi / 180, d.Linija().GetUgao(), 1e-9);
                EXPECT_EQ(5, Dlg::s_ofseti.dole);
                EXPECT_EQ(5, d.m_edOfset[3].GetValue());
            }
            d.EndDialog(IDCANCEL);
        });
    dlg.DoModal();
}

// The law can be edited only when the series defines it and the first view shows the position's
// own geometry. On a variable position the law already exists, so the edits are empty as well as
// closed.
TEST_F(PromSerijaPoprecniDlgRadTest, TheLawFieldsOnlyForADefiningSeriesShowingThePositionsGeometry)
{
    const struct
    {
        const char* ime;
        CId* pozicija;
        bool definise;
    } slucajevi[] = {{"constant position", &m_prazna, true}, {"variable position", &m_prom, false}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        // Set before the dialog opens, because the position decides whether the new series defines
        // a law.
        TekucaPozicija(*c.pozicija);
        Dlg dlg;
        dlg.UcitajLinijuSerije(PromSerijaPoprecniDlgTest::Linija(1000, 50));
        Vozac vozac(false);
        vozac.m_koraci.push_back(
            [&](Dlg& d)
            {
                ASSERT_EQ(*c.pozicija, d.m_idPozicija);
                EXPECT_EQ(c.definise, d.m_pSerija->GetOriginalna() != 0);
                // The two properties follow different rules. The edits are empty or filled
                // according to the kind of position alone, whatever the view, while they and their
                // pick buttons 9 to 12 are enabled only if the view allows it too.
                auto proveri = [&](bool omoguceno)
                {
                    for (int i = 0; i < 4; ++i)
                    {
                        EXPECT_EQ(!c.definise, d.m_edZakon[i].IsEmpty()) << i;
                        EXPECT_EQ(omoguceno, vozacdijaloga::Omogucen(d, Dlg::kZakonIds[i])) << i;
                        EXPECT_EQ(omoguceno, vozacdijaloga::Omogucen(d, 9 + i)) << i;
                    }
                };
                proveri(c.definise);
                if (c.definise)
                {
                    CFunkcijaSegmenta const* f = d.m_pPozicija->GetFunSeg(0);
                    ASSERT_TRUE(f);
                    // Edit 1 of the law shows GetDsk of the first segment, and field 1117 writes
                    // it back, as the typed 150 shows.
                    EXPECT_NEAR(f->GetDsk(), d.m_edZakon[1].GetValue(), 1e-9);
                    Upisi(d, 1117, L"150");
                    EXPECT_NEAR(150, d.m_pPozicija->GetFunSeg(0)->GetDsk(), 1e-9);
                }
                // The bars of the formwork or all bars: the law cannot be edited.
                for (int stavka : {1, 2, 0})
                {
                    ui::test::SelectItem(Item(d, Dlg::kVrstaPrikaza1105), stavka);
                    proveri(c.definise && stavka == 0);
                }
                d.EndDialog(IDCANCEL);
            });
        dlg.DoModal();
    }
}

// Choosing a row changes the series' position, and with it the question of who defines the law.
// Returning to a constant position starts from that position's law, not from what was typed
// before.
TEST_F(PromSerijaPoprecniDlgRadTest, AClickedRowChoosesItsPositionAndStartsItsLawAgain)
{
    Dlg dlg;
    dlg.UcitajLinijuSerije(PromSerijaPoprecniDlgTest::Linija(1000, 50));
    Vozac vozac(false);
    vozac.m_koraci.push_back(
        [&](Dlg& d)
        {
            // Rows in number order: 2 the variable position, 5 the empty constant one.
            ASSERT_EQ(2, d.m_nizPozicija.GetSize());
            // Rows are counted from 1 in the clicks below, so row 2 is the second position, the
            // constant one made current in SetUp.
            ASSERT_EQ(2, d.m_nIzabraniRed);
            // Read before the 150 is typed, as this is the value the law must show again at the
            // end.
            const double dsk = d.m_pPozicija->GetFunSeg(0)->GetDsk();
            Upisi(d, 1117, L"150");
            auto klikNaRed = [&](int red)
            {
                CRect r;
                ASSERT_TRUE(d.m_listaPozicija.GetCellRect(red, 1, &r));
                // The cell rectangle is in the coordinates of the list, while ClickAt takes a
                // point on the screen.
                d.m_listaPozicija.ClientToScreen(&r);
                ui::test::ClickAt(r.CenterPoint(), d.m_hWnd);
            };
            klikNaRed(1);
            EXPECT_EQ(m_prom, d.m_idPozicija);
            EXPECT_EQ(m_prom, d.m_pSerija->GetParent());
            EXPECT_EQ(0, d.m_pSerija->GetOriginalna());
            // SetUp had turned this on. A series that does not define the law cannot carry the
            // schedule, so the dialog must turn it off and close the box.
            EXPECT_EQ(0, Dlg::s_bSpecifikacija);
            EXPECT_FALSE(vozacdijaloga::Omogucen(d, Dlg::kSpecifikacija));
            klikNaRed(2);
            EXPECT_EQ(m_prazna, d.m_idPozicija);
            EXPECT_EQ(1, d.m_pSerija->GetOriginalna());
            EXPECT_NEAR(dsk, d.m_pPozicija->GetFunSeg(0)->GetDsk(), 1e-9);
            EXPECT_NEAR(dsk, d.m_edZakon[1].GetValue(), 1e-9);
            d.EndDialog(IDCANCEL);
        });
    dlg.DoModal();
}

TEST_F(PromSerijaPoprecniDlgRadTest, OkOfANewSeriesAsksWhenTheLawIsConstantAndMakesThePositionVariable)
{
    // Taken before the dialog so that the end of the test can show the constant position
    // untouched.
    const auto pre = Lista(m_prazna, 1);
    Dlg dlg;
    dlg.UcitajLinijuSerije(PromSerijaPoprecniDlgTest::Linija(1000, 50));
    Vozac vozac(true);
    // The two answers use the Windows button codes: 2 is Cancel for the first question and 1 is OK
    // for the second.
    vozac.m_odgovori = {2, 1};
    CString stil;
    vozac.m_koraci.push_back(
        [&](Dlg& d)
        {
            Upisi(d, 23001, L"10");
            Klik(d, IDOK);
            // Cancel of the question keeps the dialog open with the edits.
            ASSERT_EQ(1u, vozac.m_poruke.size());
            EXPECT_EQ(L"Svi segmenti su iste duzine", vozac.m_poruke[0].first);
            EXPECT_EQ(L"Upozorenje", vozac.m_poruke[0].second);
            EXPECT_TRUE(::IsWindowVisible(d.m_hWnd));
            EXPECT_EQ(10, d.m_edOfset[0].GetValue());
            // Read while the window is still there, since the combo cannot be asked after the
            // dialog has closed.
            stil = d.StilIzKombo();
            Klik(d, IDOK);
        });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(2u, vozac.m_poruke.size());
    ASSERT_FALSE(dlg.m_idNoveSerije.IsNull());
    // The constant position gains no series of its own. The new one goes to a separate variable
    // position, which must have it as its single entry.
    EXPECT_EQ(pre, Lista(m_prazna, 1));
    const CId varijabilna = Roditelj(dlg.m_idNoveSerije);
    ASSERT_NE(m_prazna, varijabilna);
    EXPECT_EQ(std::vector<CId>{dlg.m_idNoveSerije}, Lista(varijabilna, 1));
    EXPECT_TRUE(
        Serija(dlg.m_idNoveSerije, [](auto& s) { return s.GetOriginalna() && s.GetSpecifikacija(); }));
    // The left offset of 10 typed before the first OK is still in the stored line: 1000 less 10 is
    // 990.
    EXPECT_NEAR(990,
                Serija(dlg.m_idNoveSerije,
                       [](auto& s) { return s.GetLinijaSerije().GetSumaL(CToler::gDefltTol, 0); }),
                1e-6);
    // The style chosen in the combo also becomes the default for this kind of series.
    EXPECT_EQ(stil, CDefaultStilKoteEntiteta::Objekat().Daj(SerijaUPoprecnomPreseku, 0));
}
} // namespace PromSerijaPoprecniDlgTests

namespace PromSerijaPoprecniDlgTests
{
// OK passes the question about equal lengths and then fails to find a position that can take the
// series. The dialog must report it, stay open and leave the drawing as it was.
TEST_F(PromSerijaPoprecniDlgRadTest, ANewSeriesWithoutAPositionToTakeItSaysSoAndStaysOpen)
{
    // m_konst carries series of other kinds, so it cannot become variable.
    const auto pre = Lista(m_konst, 1);
    Dlg dlg;
    dlg.UcitajLinijuSerije(PromSerijaPoprecniDlgTest::Linija(1000, 50));
    Vozac vozac(true);
    // The first answer accepts the question about the constant law, and the second closes the
    // error message.
    vozac.m_odgovori = {1, 1};
    vozac.m_koraci.push_back(
        [&](Dlg& d)
        {
            d.PromenaPozicije(m_konst);
            ASSERT_EQ(1, d.m_pSerija->GetOriginalna());
            Klik(d, IDOK);
            ASSERT_EQ(2u, vozac.m_poruke.size());
            EXPECT_EQ(L"Greska", vozac.m_poruke[1].second);
            EXPECT_TRUE(::IsWindowVisible(d.m_hWnd));
            d.EndDialog(IDCANCEL);
        });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_TRUE(dlg.m_idNoveSerije.IsNull());
    EXPECT_EQ(pre, Lista(m_konst, 1));
}

// Calls the writing step directly, without a window. A refused move must return false and leave
// the series on its old position, and a possible one must change its parent.
TEST_F(PromSerijaPoprecniDlgRadTest, AnEditedSeriesMovesOnlyToAPositionThatCanCarryIt)
{
    const CId id = NovaSerija(L"A");
    ASSERT_FALSE(id.IsNull());
    const struct
    {
        const char* ime;
        CId izabrana;
        bool premestena;
    } slucajevi[] = {
        {"a constant position that cannot become variable", m_konst, false},
        {"another variable position", m_prom, true},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        // Read anew for each case, since a successful move changes the parent.
        const CId pre = Roditelj(id);
        Dlg dlg;
        CArray<CId> ids;
        ids.Add(id);
        dlg.PostaviSerijeZaIzmenu(ids);
        // Replaces the position loaded from the series, as if another row had been chosen.
        dlg.m_idPozicija = c.izabrana;
        EXPECT_EQ(c.premestena, dlg.UpisiJednuSeriju());
        EXPECT_EQ(c.premestena ? c.izabrana : pre, Roditelj(id));
    }
}

// When one series is edited, the fields describe it completely, so an empty comment means that the
// comment is removed. Its own law must come back whenever its own position is chosen again.
TEST_F(PromSerijaPoprecniDlgRadTest, OneEditedSeriesTakesAnEmptyCommentAndKeepsItsLaw)
{
    const CId id = NovaSerija(L"A");
    ASSERT_FALSE(id.IsNull());
    const CId pozicija = Roditelj(id);
    // Another constant position it may move to.
    Pozicija(m_oplataA, new CPozicijaSipke, 6, SavijenaSipka());
    Dlg dlg;
    CArray<CId> ids;
    ids.Add(id);
    dlg.PostaviSerijeZaIzmenu(ids);
    Vozac vozac(true);
    vozac.m_koraci.push_back(
        [&](Dlg& d)
        {
            EXPECT_EQ(pozicija, d.m_idPozicija);
            EXPECT_EQ(1, d.m_pSerija->GetOriginalna());
            // Its own law, not one started anew, also when its row is chosen again.
            EXPECT_NEAR(123, d.m_edZakon[1].GetValue(), 1e-9);
            // Remembers the series' own row. The next step goes to row 1 or 2, whichever is not
            // this one, so the test does not depend on the order of the list.
            const int svoj = d.m_nIzabraniRed;
            ASSERT_GE(d.m_nizPozicija.GetSize(), 2);
            ASSERT_TRUE(d.PromenaReda(svoj == 1 ? 2 : 1));
            EXPECT_NE(pozicija, d.m_idPozicija);
            // The other position shows its own law, so the 123 entered for this series must not
            // follow the choice.
            EXPECT_FALSE(std::abs(d.m_edZakon[1].GetValue() - 123) < 1e-9);
            ASSERT_TRUE(d.PromenaReda(svoj));
            EXPECT_NEAR(123, d.m_edZakon[1].GetValue(), 1e-9);
            ui::test::ReplaceText(Item(d, Dlg::kKomentar), L"");
            Upisi(d, 1117, L"140");
            Klik(d, IDOK);
        });
    EXPECT_EQ(IDOK, dlg.DoModal());
    // The law still varies after the change, so OK has no reason to ask.
    EXPECT_TRUE(vozac.m_poruke.empty());
    EXPECT_TRUE(Serija(id, [](auto& s) { return s.GetKomentar().IsEmpty(); }));
    EXPECT_EQ(pozicija, Roditelj(id));
    CBaseManager mgr(&m_db);
    auto* p = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjR(pozicija));
    ASSERT_TRUE(p);
    // Read from the stored position: the edit of the law reached the existing variable position
    // and did not create another.
    EXPECT_NEAR(140, p->GetFunSeg(0)->GetDsk(), 1e-9);
    mgr.closeobj(p);
}

// With several series, a field without a common value must stay open and be left out when writing.
// Each series keeps its own comment, sides and line, and only what the user really clicked is
// written to both.
TEST_F(PromSerijaPoprecniDlgRadTest, SeveralSeriesKeepWhatTheBoxesAndTextsLeaveOpen)
{
    const CId definise = NovaSerija(L"A");
    ASSERT_FALSE(definise.IsNull());
    // The second reuses the variable position of the first.
    TekucaPozicija(Roditelj(definise));
    const CId druga = NovaSerija(L"B");
    ASSERT_FALSE(druga.IsNull());
    // The position was already variable, so the second series reuses its law. The mix of one
    // defining and one reusing series is what leaves the schedule box indeterminate.
    ASSERT_FALSE(Serija(druga, [](auto& s) { return s.GetOriginalna() != 0; }));
    {
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<CPromSerijaUpoprecnomPreseku*>(mgr.getentW(druga));
        ASSERT_TRUE(s);
        // Makes the two series differ in this option, so that its box has to open as
        // indeterminate.
        s->SetObostrano(1);
        mgr.closeent(s);
    }
    const auto linije = [&]
    {
        return std::pair{
            Serija(definise, [](auto& s) { return s.GetLinijaSerije().GetSumaL(CToler::gDefltTol, 0); }),
            Serija(druga, [](auto& s) { return s.GetLinijaSerije().GetSumaL(CToler::gDefltTol, 0); })};
    };
    // Taken before editing. The working line of the dialog must not be written over either series.
    const auto pre = linije();

    Dlg dlg;
    CArray<CId> ids;
    ids.Add(definise);
    ids.Add(druga);
    dlg.PostaviSerijeZaIzmenu(ids);
    Vozac vozac(true);
    vozac.m_koraci.push_back(
        [&](Dlg& d)
        {
            EXPECT_FALSE(vozacdijaloga::Vidljiv(d, 23079));
            EXPECT_FALSE(vozacdijaloga::Omogucen(d, 10007));
            EXPECT_EQ(BST_INDETERMINATE, d.m_chkObostrano.GetCheck());
            // One series defines nothing: the schedule cannot be turned on.
            EXPECT_EQ(BST_INDETERMINATE, d.m_chkSpecifikacija.GetCheck());
            Klik(d, Dlg::kSpecifikacija);
            // From the indeterminate state this box goes to unchecked, unlike the manual display
            // box below, which goes to checked.
            EXPECT_EQ(BST_UNCHECKED, d.m_chkSpecifikacija.GetCheck());
            // Indeterminate manual display turns on; 10007 stays off for several series.
            d.m_chkRucnoPodesavanje.SetCheck(BST_INDETERMINATE);
            Klik(d, Dlg::kRucnoPodesavanje);
            EXPECT_EQ(BST_CHECKED, d.m_chkRucnoPodesavanje.GetCheck());
            EXPECT_FALSE(vozacdijaloga::Omogucen(d, 10007));
            // Comments A and B differ, so nothing is selected. On OK this must mean unchanged, not
            // an empty comment.
            EXPECT_TRUE(d.m_cbKomentar.GetCurSel() < 0);
            Klik(d, IDOK);
        });
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_TRUE(vozac.m_poruke.empty());
    EXPECT_EQ(pre, linije());
    // The comment and the sides keep their separate values, while manual display is 1 in both
    // because its box was clicked.
    for (auto [id, komentar, obostrano] : {std::tuple{definise, L"A", 0}, {druga, L"B", 1}})
    {
        EXPECT_EQ(CString(komentar), Serija(id, [](auto& s) { return s.GetKomentar(); }));
        EXPECT_EQ(obostrano, Serija(id, [](auto& s) { return s.GetObostrano(); }));
        EXPECT_EQ(1, Serija(id, [](auto& s) { return s.DajRucnoPodesavanjePrikaza(); }));
    }
    EXPECT_EQ(Roditelj(definise), Roditelj(druga));
}

// SetUp starts with manual display off, so the button begins disabled and follows the box on each
// click.
TEST_F(PromSerijaPoprecniDlgRadTest, ManualDisplayOpensTheDrawnBarsButtonOfOneSeries)
{
    Dlg dlg;
    dlg.UcitajLinijuSerije(PromSerijaPoprecniDlgTest::Linija(1000, 50));
    Vozac vozac(false);
    vozac.m_koraci.push_back(
        [&](Dlg& d)
        {
            EXPECT_FALSE(vozacdijaloga::Omogucen(d, 10007));
            Klik(d, Dlg::kRucnoPodesavanje);
            EXPECT_TRUE(vozacdijaloga::Omogucen(d, 10007));
            // The click reaches the working series at once, without waiting for OK.
            EXPECT_EQ(1, d.m_pSerija->DajRucnoPodesavanjePrikaza());
            Klik(d, Dlg::kRucnoPodesavanje);
            EXPECT_FALSE(vozacdijaloga::Omogucen(d, 10007));
            d.EndDialog(IDCANCEL);
        });
    dlg.DoModal();
}

// The drawing already has usable positions here, unlike in the empty one. Cancel must erase the
// placed bar alone and leave the others.
TEST_F(PromSerijaPoprecniDlgRadTest, CancelErasesTheTypicalBarItPlaced)
{
    const auto pre = Pozicije(m_oplataA);
    CId nova;
    Dlg dlg;
    dlg.UcitajLinijuSerije(PromSerijaPoprecniDlgTest::Linija(1000, 50));
    dlg.PostaviTipskuSipku(
        [&](CId& oplata, CId& pozicija, CTransform&, int)
        {
            oplata = m_oplataA;
            pozicija = Pozicija(m_oplataA, new CPozicijaSipke, 7, SavijenaSipka());
            nova = pozicija;
            return true;
        });
    Vozac vozac(false);
    vozac.m_koraci.push_back(
        [&](Dlg& d)
        {
            Klik(d, Dlg::kTipskaSipka);
            EXPECT_EQ(nova, d.m_idPozicija);
            // The two positions listed before and the new one.
            EXPECT_EQ(3, d.m_nizPozicija.GetSize());
            EXPECT_EQ(1, d.m_pSerija->GetOriginalna());
            Klik(d, IDCANCEL);
        });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    // Code 1 marks a real Cancel and tells the caller that no pick is waiting.
    EXPECT_EQ(1, dlg.m_nZahtevZaUnos);
    EXPECT_EQ(pre, Pozicije(m_oplataA));
}
} // namespace PromSerijaPoprecniDlgTests

namespace PromSerijaPoprecniDlgTests
{
// The series takes its style name from the combo when it draws, while the data for drawing follow
// the style stored in the document and the series' own colour.
TEST_F(PromSerijaPoprecniDlgRadTest, TheSeriesDrawsWithTheComboStyleItsColourAndTheStylesDimensionLine)
{
    CString prvi;
    // Sets the dimension line flag of the first style in the document and remembers that style's
    // name. It is called again while the dialog is open, to change the style behind its back.
    auto kotnaPrvog = [&](int kotna)
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        auto* lista = dynamic_cast<CKonfigListaStilaKote_SerijaUPoprecnomPreseku*>(
            d->GetStilKoteW().ConfigListW(SerijaUPoprecnomPreseku));
        ASSERT_TRUE(lista && lista->Count() > 0);
        lista->DataSetW(0).m_stilOznake.m_bKotnaLinija = kotna;
        prvi = lista->Name(0);
        mgr.closeobj(d);
    };
    kotnaPrvog(0);
    Dlg dlg;
    dlg.UcitajLinijuSerije(PromSerijaPoprecniDlgTest::Linija(1000, 50));
    Vozac vozac(false);
    vozac.m_koraci.push_back(
        [&](Dlg& d)
        {
            // The combo's entry becomes the series' style when it draws.
            const int i = d.m_cbStil.FindStringExact(-1, prvi);
            ASSERT_GE(i, 0);
            d.m_cbStil.SetCurSel(i);
            // Gives the series a name that no style has, so the name found after drawing can only
            // have come from the combo.
            d.m_pSerija->SetStilKotiranja(L"nema takvog");
            // The series view draws the series.
            ASSERT_EQ(1, d.m_prikaz1107.DajNacinPrikaza());
            d.m_prikaz1107.RequestRedraw();
            // Painting is asked for directly, as the name is copied while the view draws and not
            // when the combo changes.
            ui::test::Paint(d.m_prikaz1107.m_hWnd);
            EXPECT_EQ(prvi, d.m_pSerija->GetStilKotiranja());

            CPodaciZaDCCrtanjePSPop podaci = d.PodaciZaCrtanje();
            EXPECT_EQ(d.m_pPozicija, podaci.m_pPozicija);
            EXPECT_EQ(0, podaci.m_bPostojeciObjekat);
            // Without a colour of its own the series uses the default, which is read from a
            // freshly made object and not written here as a number.
            EXPECT_EQ(CPodaciZaDCCrtanjePSPop().m_crBoja, podaci.m_crBoja);
            EXPECT_EQ(0, podaci.m_bKotnaLinija);
            // A name the list lacks reads the first style.
            d.m_pSerija->SetStilKotiranja(L"nema takvog");
            EXPECT_EQ(0, d.PodaciZaCrtanje().m_bKotnaLinija);
            // The flag changes in the document after the dialog opened. The next call must give 1,
            // so the style is read on every call and not kept from the start.
            kotnaPrvog(1);
            EXPECT_EQ(1, d.PodaciZaCrtanje().m_bKotnaLinija);
            d.m_parametriPrikaza.m_bFarbajSopstvenomBojom = 1;
            d.m_parametriPrikaza.m_nSopstvenaBoja = 5;
            // The stored colour is an index, while drawing needs an RGB value.
            EXPECT_EQ(AcedGetRGB(5), d.PodaciZaCrtanje().m_crBoja);
            d.EndDialog(IDCANCEL);
        });
    dlg.DoModal();
}
} // namespace PromSerijaPoprecniDlgTests

namespace PromSerijaPoprecniDlgTests
{
// The chosen views are kept in statics, so a second dialog must open with the combo items and the
// modes left by the first.
TEST_F(PromSerijaPoprecniDlgRadTest, TheChosenViewsStayForTheNextOpening)
{
    // Saved because the choices would otherwise remain for tests that run later. They are put back
    // after the loop.
    const int pre1105 = CZajednickeGrupePromSerije::s_nPrikaz1105,
              pre1107 = CZajednickeGrupePromSerije::s_nPrikaz1107;
    const struct
    {
        // The item number is not the mode. In the first view items 0, 1 and 2 give modes 0, 3 and
        // 4, and in the second items 0 and 1 give modes 1 and 2.
        int stavka1105, vrsta1105, stavka1107, vrsta1107;
    } slucajevi[] = {{2, 4, 1, 2}, {1, 3, 0, 1}, {0, 0, 1, 2}};
    for (const auto& c : slucajevi)
    {
        Dlg dlg;
        dlg.UcitajLinijuSerije(PromSerijaPoprecniDlgTest::Linija(1000, 50));
        // One driver holds two steps: the first serves the first dialog and the second the next
        // one, so it has to live through both DoModal calls.
        Vozac vozac(false);
        vozac.m_koraci.push_back(
            [&](Dlg& d)
            {
                ui::test::SelectItem(Item(d, Dlg::kVrstaPrikaza1105), c.stavka1105);
                ui::test::SelectItem(Item(d, Dlg::kVrstaPrikaza1107), c.stavka1107);
                EXPECT_EQ(c.vrsta1105, d.m_prikaz1105.DajNacinPrikaza());
                EXPECT_EQ(c.vrsta1107, d.m_prikaz1107.DajNacinPrikaza());
                d.EndDialog(IDCANCEL);
            });
        vozac.m_koraci.push_back(
            [&](Dlg& d)
            {
                EXPECT_EQ(c.stavka1105, d.m_cbPrikaz1105.GetCurSel());
                EXPECT_EQ(c.stavka1107, d.m_cbPrikaz1107.GetCurSel());
                EXPECT_EQ(c.vrsta1105, d.m_prikaz1105.DajNacinPrikaza());
                EXPECT_EQ(c.vrsta1107, d.m_prikaz1107.DajNacinPrikaza());
                d.EndDialog(IDCANCEL);
            });
        dlg.DoModal();
        // A separate object is needed here. Showing the first one again would not prove that the
        // choice lives outside the dialog.
        Dlg druga;
        druga.UcitajLinijuSerije(PromSerijaPoprecniDlgTest::Linija(1000, 50));
        druga.DoModal();
    }
    CZajednickeGrupePromSerije::s_nPrikaz1105 = pre1105;
    CZajednickeGrupePromSerije::s_nPrikaz1107 = pre1107;
}
} // namespace PromSerijaPoprecniDlgTests

namespace PromSerijaPoprecniDlgTests
{
TEST_F(PromSerijaPoprecniDlgRadTest, OnlyTheEndWithACouplerTakesAMarkerFromItsButton)
{
    // Gives end 1 a coupler and leaves end 2 without one. This must be stored before the dialog
    // opens and reads the position.
    MenjajObjekat<APozicijaSipke>(m_prazna, [](APozicijaSipke& p) { p.SetTipKuke(1, 3); });
    Dlg dlg;
    dlg.UcitajLinijuSerije(PromSerijaPoprecniDlgTest::Linija(1000, 50));
    Vozac vozac(true);
    // The law stays constant in this test, so OK asks its question once and gets this answer.
    vozac.m_odgovori = {1};
    vozac.m_koraci.push_back(
        [&](Dlg& d)
        {
            EXPECT_TRUE(vozacdijaloga::Omogucen(d, 22014));
            EXPECT_FALSE(vozacdijaloga::Omogucen(d, 22015));
            EXPECT_EQ(0, d.m_nStanjePoc);
            // The end without a coupler has the state -1. Negative states change nothing in the
            // series, so its marker stays at 0.
            EXPECT_EQ(-1, d.m_nStanjeKraj);
            // A choice from the button's menu: its state, then the marker type of the state.
            const UINT prvi = d.m_btnSpojnicaPoc.GetStartWindowMsg();
            // The last state is the one that gets stored: after 2 and 0 comes 3, and its type 12
            // is read back from the saved series.
            for (auto [stanje, tip] : {std::pair{2, 11}, {0, 0}, {3, 12}})
            {
                d.m_btnSpojnicaPoc.SendMessage(WM_COMMAND, prvi + stanje, 0);
                EXPECT_EQ(stanje, d.m_nStanjePoc);
                EXPECT_EQ(tip, d.m_pSerija->DajTipPokazivaca(1)) << stanje;
            }
            Klik(d, IDOK);
        });
    ASSERT_EQ(IDOK, dlg.DoModal());
    ASSERT_FALSE(dlg.m_idNoveSerije.IsNull());
    EXPECT_EQ(12, Serija(dlg.m_idNoveSerije, [](auto& s) { return s.DajTipPokazivaca(1); }));
    EXPECT_EQ(0, Serija(dlg.m_idNoveSerije, [](auto& s) { return s.DajTipPokazivaca(2); }));
}
} // namespace PromSerijaPoprecniDlgTests

namespace PromSerijaPoprecniDlgTests
{
// Choosing another formwork replaces the list of positions, moves the working series to one of
// them and records the formwork in the document.
TEST_F(PromSerijaPoprecniDlgRadTest, AnotherFormworkListsItsPositionsAndBecomesTheCurrentOne)
{
    Dlg dlg;
    dlg.UcitajLinijuSerije(PromSerijaPoprecniDlgTest::Linija(1000, 50));
    Vozac vozac(false);
    vozac.m_koraci.push_back(
        [&](Dlg& d)
        {
            ASSERT_EQ(2, d.m_aIdOplata.GetSize());
            EXPECT_EQ(0, d.m_cbOplata.GetCurSel());
            ui::test::SelectItem(Item(d, Dlg::kOplata), 1);
            EXPECT_EQ(m_oplataB, d.m_idOplata);
            ASSERT_EQ(1, d.m_nizPozicija.GetSize());
            // The position of the first formwork does not exist in the new list, so the choice and
            // the series' parent must both move to the one that does.
            EXPECT_EQ(m_pozicijaB, d.m_idPozicija);
            EXPECT_EQ(m_pozicijaB, d.m_pSerija->GetParent());
            EXPECT_EQ(1, d.m_pSerija->GetOriginalna());
            d.EndDialog(IDCANCEL);
        });
    dlg.DoModal();
    CBaseManager mgr(&m_db);
    const CDokument* d = CDokument::getR(mgr);
    ASSERT_TRUE(d);
    // The dialog was closed with IDCANCEL, yet the choice remains. The current formwork is written
    // when it is selected, not on OK.
    EXPECT_EQ(m_oplataB, d->GetTekucaOplata());
    mgr.closeobj(d);
}
} // namespace PromSerijaPoprecniDlgTests
