// The division of a drawn bar and of a variable series for splicing: the variants, the codes,
// the trial cut of a series, the rows of the parts and the series they are grouped into.
#include "command/splicing/VraceniPodaciPodeleSipke.h"
#include "command/splicing/tests/NastavljanjeFixture.h"
#include "entitystore/PodaciReprezentaZaSeriju.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/series/OblastSerije.h"
#include "testkit/PromSerijaUCrtezu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace PodelaZaNastavljanjeTests
{
// Divides bars and variable series into parts no longer than the stock length and compares the
// parts, laps and codes with worked values. The fixtures put a position, and where needed a
// series, into a drawing, and the record then carries the ids in and the parts or the needed
// series out. Because the results stay in the record, several tests divide the same record twice
// or fill it beforehand to see that old results go. The last tests need no drawing: they give the
// grouping into rows hand-made shadows and check it against a slower second implementation.
class PodelaSipkeTest : public NastavljanjeFixture
{
protected:
    static CPoliLinija3d Bar(double L) { return Poli({CTacka(0, 0, 0), CTacka(L, 0, 0)}); }
    // The record of position 1 of a straight bar L long: lap 73, stock 12 m, mode nacin.
    CPodaciZaDlgNastavljanjeArm Zapis(double L, int nacin)
    {
        // The stock length is in metres and the bar in hundredths of a metre, so 12 stands for
        // pieces of up to 1200. The 100 that Podeli passes goes with these units.
        CPodaciZaDlgNastavljanjeArm P;
        P.m_idPozicije = Pozicija(Bar(L), 1);
        P.m_dDuzinaPreklopa = 73;
        P.m_dNabavnaDuzina = 12;
        P.m_eNacinNastavljanja = nacin;
        return P;
    }
    struct SRez
    {
        // None of the tests expects -1, so a code that the division leaves unwritten is noticed.
        int r = -1, r2 = -1, greska = -1;
        CArray<double, double> preklopi, preklopi2;
    };
    static SRez Podeli(CPodaciZaDlgNastavljanjeArm& P)
    {
        SRez z;
        P.NapraviPodeluSipke(z.r, z.r2, z.greska, z.preklopi, z.preklopi2, 100, 1, 1);
        return z;
    }
    static void Napuni2(CPodaciZaDlgNastavljanjeArm& P)
    {
        // One entry in each of the five parallel lists of the second variant, as if left by an
        // earlier division. A mode without a second variant has to remove all five.
        P.m_geomDelova2.Add(CGeometrijaSipke(Bar(5)));
        P.m_trDelova2.Add(CTransform());
        P.m_kukePocetka2.Add(etkSlobodan);
        P.m_kukeKraja2.Add(etkSlobodan);
        P.m_prviSegmentDelova2.Add(0);
    }
    static size_t Velicine2(const CPodaciZaDlgNastavljanjeArm& P)
    {
        // The sum is 0 only when all five lists are empty, so one comparison covers them.
        return P.m_geomDelova2.GetSize() + P.m_trDelova2.GetSize() + P.m_kukePocetka2.GetSize() +
               P.m_kukeKraja2.GetSize() + P.m_prviSegmentDelova2.GetSize();
    }
};

TEST_F(PodelaSipkeTest, EachModeGivesItsVariants)
{
    typedef std::vector<double> V;
    // Laps make the parts longer in total than the bar: 2996 + 2 * 73 = 3142 = 1200 + 1200 + 742.
    // Mode 0 puts the remainder first, and the second variant of mode 2 puts it last. A bar of
    // 1100 fits into the stock length and stays whole with code 4. In r2, 2 stands for no second
    // variant. An empty main list in a row means that its lengths are not compared.
    struct
    {
        double L;
        int nacin, r, r2;
        V glavna, druga;
    } const slucajevi[] = {
        {2996, 0, 0, 2, {742, 1200, 1200}, {}},
        {2996, 2, 0, 0, {742, 1200, 1200}, {1200, 1200, 742}},
        {2996, 3, 0, 2, {}, {}},
        {1100, 0, 4, 2, {1100}, {}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.nacin);
        CPodaciZaDlgNastavljanjeArm P = Zapis(c.L, c.nacin);
        Napuni2(P);
        const SRez z = Podeli(P);
        EXPECT_EQ(c.r, z.r);
        EXPECT_EQ(c.r2, z.r2);
        EXPECT_EQ(0, z.greska);
        if (!c.glavna.empty())
        {
            EXPECT_EQ(c.glavna, Duzine(P.m_geomDelova));
        }
        // The lists of a variant are read by a common index, so they must have one entry for each
        // part.
        EXPECT_EQ(P.m_geomDelova.GetSize(), P.m_prviSegmentDelova.GetSize());
        EXPECT_EQ(P.m_geomDelova.GetSize(), P.m_kukeKraja.GetSize());
        if (c.r2 == 2)
            EXPECT_EQ(0u, Velicine2(P)) << "the second variant is emptied, its first segments too";
        else
            EXPECT_EQ(c.druga, Duzine(P.m_geomDelova2));
        if (c.r == 0)
        {
            // Three parts meet at two splices, hence two laps.
            EXPECT_EQ((V{73, 73}), Niz(z.preklopi));
        }
    }
}

TEST_F(PodelaSipkeTest, AnAlternatingPairDividesByItsTwoModes)
{
    for (const int par : {5, 2, 6, 7})
    {
        SCOPED_TRACE(par);
        // The expected pairs are 5 as modes 3 and 4, 2 as modes 0 and 1, 6 as modes 6 and 1, and 7
        // as modes 7 and 0. The single modes are divided in records of their own and serve as the
        // reference for the two variants.
        const int prvi = par == 5 ? 3 : par == 2 ? 0 : par, drugi = par == 5 ? 4 : par == 7 ? 0 : 1;
        CPodaciZaDlgNastavljanjeArm P = Zapis(2996, par), A = Zapis(2996, prvi), B = Zapis(2996, drugi);
        const SRez z = Podeli(P);
        Podeli(A);
        Podeli(B);
        EXPECT_EQ(0, z.r);
        EXPECT_EQ(0, z.r2);
        EXPECT_EQ(Duzine(A.m_geomDelova), Duzine(P.m_geomDelova));
        EXPECT_EQ(Duzine(B.m_geomDelova), Duzine(P.m_geomDelova2));
        // The loop stops at the shorter list so that it stays in range; the size comparison after
        // it reports a difference in length.
        for (int i = 0; i < B.m_prviSegmentDelova.GetSize() && i < P.m_prviSegmentDelova2.GetSize(); i++)
            EXPECT_EQ(B.m_prviSegmentDelova[i], P.m_prviSegmentDelova2[i]);
        EXPECT_EQ(B.m_prviSegmentDelova.GetSize(), P.m_prviSegmentDelova2.GetSize());
    }
}

TEST_F(PodelaSipkeTest, TheFractionsGoOnlyWithAutoOutsideMode8AndForALapNotBelow0)
{
    typedef std::vector<double> V;
    // The parts add up to 2335 + 2 * 73 = 2481. Without auto the remainder is 2481 - 2400 = 81.
    // With auto it grows by 319 to 400, a third of the stock length, and its neighbour shrinks by
    // the same 319 to 881. The total stays the same, and 3 is one of the fractions a new record
    // holds.
    CPodaciZaDlgNastavljanjeArm P = Zapis(2335, 0);
    Podeli(P);
    EXPECT_EQ((V{81, 1200, 1200}), Duzine(P.m_geomDelova));
    P.m_bAuto = 1;
    Podeli(P);
    EXPECT_EQ((V{400, 881, 1200}), Duzine(P.m_geomDelova));

    // Whether auto changes the parts, at each lap and mode.
    struct
    {
        double preklop;
        int nacin;
        bool menja;
    } const slucajevi[] = {{73, 0, true}, {0, 0, true}, {-5, 0, false}, {73, 8, false}};
    // A lap of 0 still lets the fractions in, and -5 does not. Mode 8 ignores them at a lap that
    // would otherwise allow them.
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.preklop);
        CPodaciZaDlgNastavljanjeArm A = Zapis(2450, c.nacin), B = Zapis(2450, c.nacin);
        A.m_dDuzinaPreklopa = B.m_dDuzinaPreklopa = c.preklop;
        // Mode 8 divides by this wanted part length, so both records need the same one for a fair
        // comparison.
        A.m_dDuzinaDela = B.m_dDuzinaDela = 1000;
        A.m_bAuto = 1;
        const SRez za = Podeli(A), zb = Podeli(B);
        EXPECT_EQ(zb.r, za.r);
        EXPECT_EQ(c.menja, Duzine(B.m_geomDelova) != Duzine(A.m_geomDelova));
    }
}

TEST_F(PodelaSipkeTest, Mode8GivesThePartCountAndLength)
{
    // Two parts of 500 with a lap reach 927 and three reach 1354, so 1200 needs three. Their equal
    // length is (1200 + 2 * 73) / 3 = 448.67. The count and the length are inputs that the
    // division overwrites, so the wanted 500 is gone from the record afterwards.
    CPodaciZaDlgNastavljanjeArm P = Zapis(1200, 8);
    P.m_nBrojDelova = -1;
    P.m_dDuzinaDela = 500;
    const SRez z = Podeli(P);
    EXPECT_EQ(0, z.r);
    EXPECT_EQ(0, z.greska);
    EXPECT_EQ(3, P.m_nBrojDelova);
    EXPECT_NEAR(448.67, P.m_dDuzinaDela, 0.01);
    EXPECT_EQ((std::vector<double>{73, 73}), Niz(z.preklopi));

    // A bar shorter than a part stays whole; no count becomes one part.
    CPodaciZaDlgNastavljanjeArm W = Zapis(300, 8);
    W.m_nBrojDelova = 0;
    W.m_dDuzinaDela = 500;
    const SRez w = Podeli(W);
    EXPECT_EQ(4, w.r);
    EXPECT_EQ(0, w.greska);
    EXPECT_EQ(1, W.m_nBrojDelova);
}

TEST_F(PodelaSipkeTest, ANullStockLengthIsAnErrorAndDividesNothing)
{
    CPodaciZaDlgNastavljanjeArm P = Zapis(2996, 2);
    // Mode 2 asks for two variants, so the test sees that both fail and that the one error code
    // serves for both.
    P.m_dNabavnaDuzina = 0;
    const SRez z = Podeli(P);
    EXPECT_EQ(1, z.r);
    EXPECT_EQ(1, z.r2);
    EXPECT_EQ(-6, z.greska);
    EXPECT_EQ(0, P.m_geomDelova.GetSize());
    EXPECT_EQ(0u, Velicine2(P));
}

// A record without a position, or naming an object that is no position (here the formwork), fails
// both variants with the same code, its laps emptied.
TEST_F(PodelaSipkeTest, AMissingPositionIsAnErrorAndDividesNothing)
{
    for (bool oplata : {false, true})
    {
        SCOPED_TRACE(oplata);
        CPodaciZaDlgNastavljanjeArm P = Zapis(2996, 2);
        // A successful division first fills the record, so the failing call below meets a record
        // that has been used.
        ASSERT_EQ(0, Podeli(P).r);
        ASSERT_GT(P.m_geomDelova.GetSize(), 0);
        if (oplata)
            P.m_idPozicije = m_idOplata;
        else
            P.m_idPozicije = CId();
        const SRez z = Podeli(P);
        EXPECT_EQ(1, z.r);
        EXPECT_EQ(1, z.r2);
        EXPECT_EQ(-6, z.greska);
        EXPECT_EQ(0, z.preklopi.GetSize());
        EXPECT_EQ(0, z.preklopi2.GetSize());
    }
}

TEST_F(PodelaSipkeTest, AFailureOfEitherVariantIsReportedWithItsCode)
{
    // An L-bar (a leg of 4 m, then the long leg) in mode 2: mode 0 for the main variant and
    // mode 1 for the second; -9 a lap off the splice segment, -5 too much bar before it.
    struct
    {
        // With L 1000 and stock 5, mode 0 cuts back from the end of the 1400 long bar: 900 to
        // 1400, 473 to 973, then 0 to 119. The last lap, 46 to 119, lies on the first leg, which
        // gives -9. Mode 1 cuts from the start and its first lap, 427 to 500, is on the long leg.
        double L, Ls;
        int r, r2, greska;
    } const slucajevi[] = {{1000, 5, 1, 0, -9}, {300, 5, 0, 1, -9}, {1000, 3, 1, 1, -5}, {1000, 8, 0, 0, 0}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.L * 100 + c.Ls);
        CPodaciZaDlgNastavljanjeArm P;
        // With L 300 the leg of 400 is the longer one and takes the splices. Mode 0 then laps from
        // 200 to 273, on that leg, while mode 1 laps from 427 to 500, beyond it, so the failing
        // variant changes sides. With stock 3 the first leg of 400 already exceeds a piece of 300,
        // and both variants fail with -5.
        P.m_idPozicije = Pozicija(Poli({CTacka(0, 0, 0), CTacka(0, 400, 0), CTacka(c.L, 400, 0)}), 1);
        P.m_dDuzinaPreklopa = 73;
        P.m_dNabavnaDuzina = c.Ls;
        P.m_eNacinNastavljanja = 2;
        const SRez z = Podeli(P);
        EXPECT_EQ(c.r, z.r);
        EXPECT_EQ(c.r2, z.r2);
        EXPECT_EQ(c.greska, z.greska);
    }
}

TEST_F(PodelaSipkeTest, AConstantSeriesIsCutOnTrialWithoutTouchingTheDrawing)
{
    CPodaciZaDlgNastavljanjeArm P = Zapis(2996, 0);
    Sipka(P.m_idPozicije);
    P.m_idEntiteta = Serija(P.m_idPozicije, 2996, 500, 50);
    // The snapshot is taken once the position, the bar and the series are all in the drawing, so
    // any later difference comes from the division.
    const std::string pre = Dxf();
    SRez z = Podeli(P);
    EXPECT_EQ(0, z.r);
    EXPECT_EQ(0, z.greska);
    EXPECT_EQ(3, P.m_geomDelova.GetSize());
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole drawings.
    EXPECT_TRUE(pre == Dxf());

    // A series with representative data of its own cannot be cut.
    {
        // The series is closed again at the end of this block, before the division opens it for
        // its trial cut.
        CBaseManager mgr;
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentW(P.m_idEntiteta));
        s->SetPodatkeReprezenta(CPodaciReprezentaZaSeriju());
        mgr.closeent(s);
    }
    z = Podeli(P);
    // The refusal shows in greska alone; r still reports a divided bar, so a caller has to look at
    // both.
    EXPECT_EQ(0, z.r);
    EXPECT_EQ(-20, z.greska);
}

// The trapezoid of variable bars 450 at x 500 down to 300 at x 0, e 50: 11 bars along y.
class PodelaPromSerijeTest : public NastavljanjeFixture
{
protected:
    CPodaciZaDlgNastavljanjeArm Zapis(int nacin, double nabavna = 4.0, bool naopako = false, bool luk = false)
    {
        // The bar at x is 300 + 0.3 * x long, so from x 500 downwards the lengths fall by 15 a
        // step: 450, 435, 420, 405, 390 and so on to 300. With naopako the line and the bar are
        // both drawn the other way over the same area.
        COblastSerije oblast;
        EXPECT_EQ(1, oblast.Init(Poli({CTacka(0, 0, 0), CTacka(500, 0, 0), CTacka(500, 450, 0),
                                       CTacka(0, 300, 0), CTacka(0, 0, 0)}),
                                 1, Tol()));
        CLinijaSerije linija;
        linija.SetDuz(naopako ? CDuz(CTacka(0, 150, 0), CTacka(500, 150, 0))
                              : CDuz(CTacka(500, 150, 0), CTacka(0, 150, 0)),
                      CVektor(0, 0, 1), Tol());
        EXPECT_EQ(1, oblast.NapraviLinijuSerije(linija, -1, Tol(), 0));
        EXPECT_EQ(1, linija.SetRazmakNaSegmentu(0, 50));
        if (luk)
        {
            int e = 0;
            // The arc keeps the ends of the straight line and replaces it, so the spacing is given
            // again for the new segment.
            EXPECT_EQ(1, linija.SetLuk(CLuk(CTacka(500, 150, 0), CTacka(250, 200, 0), CTacka(0, 150, 0), e),
                                       Tol()));
            EXPECT_EQ(1, linija.SetRazmakNaSegmentu(0, 50));
        }
        CPodaciZaDlgNastavljanjeArm P;
        // The call puts the series into the formwork and hands back the ids of its position and
        // entity, which the division needs to find it.
        PromSerijaUCrtezu(m_idOplata, oblast, linija,
                          naopako ? Poli({CTacka(0, 100, 0), CTacka(0, 0, 0)})
                                  : Poli({CTacka(0, 0, 0), CTacka(0, 100, 0)}),
                          P.m_idPozicije, P.m_idEntiteta);
        P.m_dDuzinaPreklopa = 73;
        P.m_dNabavnaDuzina = nabavna;
        P.m_eNacinNastavljanja = nacin;
        return P;
    }
};

TEST_F(PodelaPromSerijeTest, TheCutBarsAndTheWholeOnesFormSeriesRowByRow)
{
    // The line and the bar drawn either way.
    int greska = -1;
    for (const bool naopako : {false, true})
    {
        SCOPED_TRACE(naopako);
        CPodaciZaDlgNastavljanjeArm P = Zapis(1, 4.0, naopako);
        // Stock 4.0 cuts the four bars over 400. Their first pieces, all 400 long, make the
        // constant series. The remainders run from 450 - 400 + 73 = 123 down to 405 - 400 + 73 =
        // 78 and make one variable series; the seven whole bars from 390 to 300 make the other.
        ASSERT_EQ(1, P.NapraviPodeluPromSerije(100, greska, 1, Tol()));
        EXPECT_EQ(0, greska);
        ASSERT_EQ(1, P.m_potrebneKonstSerije.GetSize());
        EXPECT_EQ(2, P.m_potrebnePromSerije.GetSize());
        EXPECT_EQ(0, P.m_potrebneKonstSerije2.GetSize());
        EXPECT_NEAR(400, P.m_potrebneKonstSerije[0].m_Geometrija.GetPoliLinija3d().Duzina(), 1e-6);
        // The whole bars of the first row, then the remainders of the second, each varying along
        // its splice segment.
        const double promene[2][2] = {{390, 300}, {123, 78}};
        for (int i = 0; i < P.m_potrebnePromSerije.GetSize(); i++)
        {
            const CPodaciZaPotrebnuPromSeriju& z = P.m_potrebnePromSerije[i];
            ASSERT_EQ(1, z.m_arrFunkcije.GetSize());
            EXPECT_EQ(0, z.m_nSegmentNastavljanja);
            const double a = z.m_arrFunkcije[0].GetDsp(), b = z.m_arrFunkcije[0].GetDsk();
            // Which end of the function is longer depends on the direction of the drawing, so the
            // larger and the smaller value are compared instead of first and last.
            EXPECT_NEAR(promene[i][0], std::max(a, b), 1e-6) << i;
            EXPECT_NEAR(promene[i][1], std::min(a, b), 1e-6) << i;
        }
    }
    CPodaciZaDlgNastavljanjeArm P = Zapis(1);
    ASSERT_EQ(1, P.NapraviPodeluPromSerije(100, greska, 1, Tol()));
    // The same again from a record that held series: the lists start empty.
    EXPECT_EQ(1, P.NapraviPodeluPromSerije(100, greska, 1, Tol()));
    EXPECT_EQ(1, P.m_potrebneKonstSerije.GetSize());
    EXPECT_EQ(2, P.m_potrebnePromSerije.GetSize());

    // Every bar within the stock length: no series needed.
    CPodaciZaDlgNastavljanjeArm W = Zapis(1, 5.0);
    // The longest bar is 450 and the stock 500. Nothing to do counts as success: the result is 1
    // with all lists empty, unlike the 0 returned for a missing series.
    EXPECT_EQ(1, W.NapraviPodeluPromSerije(100, greska, 1, Tol()));
    EXPECT_EQ(0, greska);
    EXPECT_EQ(0, W.m_potrebneKonstSerije.GetSize() + W.m_potrebnePromSerije.GetSize() +
                     W.m_potrebneKonstSerije2.GetSize());

    // No stock length: the first bar's code, nothing grouped.
    CPodaciZaDlgNastavljanjeArm N = Zapis(1, 0);
    EXPECT_EQ(0, N.NapraviPodeluPromSerije(100, greska, 1, Tol()));
    EXPECT_EQ(-6, greska);
    EXPECT_EQ(0, N.m_potrebneKonstSerije.GetSize() + N.m_potrebnePromSerije.GetSize());

    // No variable series to divide: no entity, or a position without one; what the record held
    // from a division before goes.
    for (const bool bezPozicije : {false, true})
    {
        SCOPED_TRACE(bezPozicije);
        CPodaciZaDlgNastavljanjeArm B = Zapis(1);
        ASSERT_EQ(1, B.NapraviPodeluPromSerije(100, greska, 1, Tol()));
        // One constant and two variable series are held at this point, so the empty lists below
        // are the work of the refused call.
        ASSERT_EQ(3, B.m_potrebneKonstSerije.GetSize() + B.m_potrebnePromSerije.GetSize());
        (bezPozicije ? B.m_idPozicije : B.m_idEntiteta) = CId();
        EXPECT_EQ(0, B.NapraviPodeluPromSerije(100, greska, 1, Tol()));
        EXPECT_EQ(0, B.m_potrebneKonstSerije.GetSize() + B.m_potrebnePromSerije.GetSize() +
                         B.m_potrebneKonstSerije2.GetSize());
    }
}

TEST_F(PodelaPromSerijeTest, AlongAnArcEveryPartBecomesASingleBar)
{
    CPodaciZaDlgNastavljanjeArm P = Zapis(1, 4.0, false, true);
    int greska = -1;
    EXPECT_EQ(1, P.NapraviPodeluPromSerije(100, greska, 1, Tol()));
    EXPECT_EQ(0, greska);
    // Along an arc no series is formed, neither constant nor variable; the parts all go to the
    // list of single bars.
    EXPECT_EQ(0, P.m_potrebneKonstSerije.GetSize() + P.m_potrebnePromSerije.GetSize());
    // Bar by bar, the parts in order along each, in place.
    std::vector<double> duzine;
    for (int i = 0; i < P.m_potrebneKonstSerije2.GetSize(); i++)
    {
        const CPodaciZaPotrebnuKonstSeriju& z = P.m_potrebneKonstSerije2[i];
        duzine.push_back(std::round(z.m_Geometrija.GetPoliLinija3d().Duzina()));
        EXPECT_GE(z.m_Geometrija.GetPoliLinija3d().GetCvor(0).GetX(), -1e-6);
    }
    // Three bars give a pair each, with the lap counted twice: 400 + 123 - 73 = 450, then 420 and
    // 405 in the same way. The other seven stay whole. Rounding the lengths allows an exact
    // comparison of the lists.
    EXPECT_EQ((std::vector<double>{400, 123, 400, 93, 400, 78, 390, 375, 360, 345, 330, 315, 300}), duzine);
    // The ends of the bars themselves, not those at the splices.
    std::vector<int> kraj1, kraj2;
    for (int i = 0; i < P.m_potrebneKonstSerije2.GetSize(); i++)
    {
        kraj1.push_back(P.m_potrebneKonstSerije2[i].m_nKraj1);
        kraj2.push_back(P.m_potrebneKonstSerije2[i].m_nKraj2);
    }
    // 1 marks an end of the bar itself and 0 an end at a splice. The first piece of a cut bar
    // therefore has 1 and 0, its remainder 0 and 1, and a whole bar 1 at both ends.
    EXPECT_EQ((std::vector<int>{1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1}), kraj1);
    EXPECT_EQ((std::vector<int>{0, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1}), kraj2);
    // Part 1 is the remainder of the first bar, so its x of 500 shows that the bars are taken from
    // the start of the line and that the part lies in place.
    EXPECT_NEAR(500, P.m_potrebneKonstSerije2[1].m_Geometrija.GetPoliLinija3d().GetCvor(0).GetX(), 1e-6);
}

TEST_F(PodelaPromSerijeTest, AStaggeredModeGroupsTheOddBarsAndTheEvenBarsApart)
{
    // Bars are counted from 0 at x 500. The odd ones are 435, 405, 375, 345 and 315 long, with
    // remainders 108 and 78. The even ones are 450, 420, 390, 360, 330 and 300, with remainders
    // 123 and 93.
    CPodaciZaDlgNastavljanjeArm P = Zapis(2);
    int greska = -1;
    ASSERT_EQ(1, P.NapraviPodeluPromSerije(100, greska, 1, Tol()));
    EXPECT_EQ(0, greska);
    // The odd bars (mode 1) first: two whole 400 pieces 100 apart, the whole bars 5 to 9
    // and the two remainders one by one; then the even bars (mode 0), their cut pieces first.
    ASSERT_EQ(1, P.m_potrebneKonstSerije.GetSize());
    EXPECT_NEAR(400, P.m_potrebneKonstSerije[0].m_Geometrija.GetPoliLinija3d().Duzina(), 1e-6);
    EXPECT_NEAR(100, P.m_potrebneKonstSerije[0].m_Linija.GetPoli3d().Duzina(), 1e-6);
    // Longest bar, shortest bar and length of the series line. Neighbours within a group are 100
    // apart, so the three whole odd bars span 200 and the four whole even bars 300.
    const double prom[2][3] = {{375, 315, 200}, {390, 300, 300}};
    ASSERT_EQ(2, P.m_potrebnePromSerije.GetSize());
    for (int i = 0; i < 2; i++)
    {
        const CPodaciZaPotrebnuPromSeriju& z = P.m_potrebnePromSerije[i];
        const double a = z.m_arrFunkcije[0].GetDsp(), b = z.m_arrFunkcije[0].GetDsk();
        EXPECT_NEAR(prom[i][0], std::max(a, b), 1e-6) << i;
        EXPECT_NEAR(prom[i][1], std::min(a, b), 1e-6) << i;
        EXPECT_NEAR(prom[i][2], z.m_Linija.GetPoli3d().Duzina(), 1e-6) << i;
    }
    std::vector<double> pojedinacne;
    for (int i = 0; i < P.m_potrebneKonstSerije2.GetSize(); i++)
        pojedinacne.push_back(
            std::round(P.m_potrebneKonstSerije2[i].m_Geometrija.GetPoliLinija3d().Duzina()));
    EXPECT_EQ((std::vector<double>{108, 78, 123, 93, 400, 400}), pojedinacne);
}

// Parts whose shadows run over the given intervals, one bar a list.
OCArray<CVraceniPodaciPodeleSipke> Bars(std::vector<std::vector<std::pair<double, double>>> const& bars)
{
    OCArray<CVraceniPodaciPodeleSipke> podaci;
    for (size_t i = 0; i < bars.size(); i++)
    {
        CVraceniPodaciPodeleSipke b;
        for (auto [a, c] : bars[i])
        {
            CPodaciDelaPodeljeneSipke d;
            // The x interval is what the overlaps are measured on; y merely keeps the bars apart.
            // A bar with an empty list is still added, so bar indices match those of the argument.
            d.m_Senka = CDuz2d(CTacka2d(a, 10.0 * i), CTacka2d(c, 10.0 * i));
            b.m_delovi.Add(d);
        }
        podaci.Add(b);
    }
    return podaci;
}
std::vector<int> Redovi(const CVraceniPodaciPodeleSipke& b)
{
    std::vector<int> r;
    for (int j = 0; j < b.m_delovi.GetSize(); j++)
        r.push_back(b.m_delovi[j].m_nRed);
    return r;
}

TEST(RedoviDelova, InnerPartsTakeTheRowOfTheNeighboursPartTheyOverlapMost)
{
    typedef std::vector<std::pair<double, double>> B;
    typedef std::vector<std::vector<int>> R;
    // In tri the middle part fits the third part of cetiri best, so it takes row 2. In tri2 the
    // middle part [6, 15] overlaps [7, 15] by 8 and [14, 22] by 1, so it takes row 1.
    const B tri = {{0, 10}, {9, 21}, {20, 30}}, cetiri = {{0, 8}, {7, 15}, {14, 22}, {21, 30}};
    const B tri2 = {{0, 7}, {6, 15}, {14, 30}}, dva = {{0, 16}, {15, 30}},
            pet = {{0, 6}, {5, 12}, {11, 18}, {17, 24}, {23, 30}};
    // The first part of a bar has row 0 and the last of several has the highest row, here 4 beside
    // a bar of five parts. Inner rows travel from bar to bar: tri next to tri2 takes row 1 from
    // it, although next to cetiri it would take row 2. A bar of two parts cannot pass inner rows
    // on, which leaves tri in the fourth case to use its own positions.
    struct
    {
        std::vector<B> bars;
        R redovi;
    } const slucajevi[] = {
        // Its middle part overlaps [14, 22] by 7 and [7, 15] by 6.
        {{tri, cetiri, tri}, {{0, 2, 3}, {0, 1, 2, 3}, {0, 2, 3}}},
        {{tri2, cetiri, tri}, {{0, 1, 3}, {0, 1, 2, 3}, {0, 2, 3}}},
        // Passed on along the bars both ways.
        {{tri, tri2, cetiri, tri2, tri}, {{0, 1, 3}, {0, 1, 3}, {0, 1, 2, 3}, {0, 1, 3}, {0, 1, 3}}},
        // No neighbour with as many parts: the first of the bars with most parts is placed.
        {{dva, tri, tri2, dva, pet}, {{0, 4}, {0, 1, 4}, {0, 1, 4}, {0, 4}, {0, 1, 2, 3, 4}}},
        {{{{0, 30}}, {}}, {{0}, {}}},
    };
    for (size_t i = 0; i < std::size(slucajevi); i++)
    {
        SCOPED_TRACE(i);
        OCArray<CVraceniPodaciPodeleSipke> podaci = Bars(slucajevi[i].bars);
        CVraceniPodaciPodeleSipke::OdrediKojimRedovomPripadajuDelici(podaci, CToler::gDefltTol);
        R r;
        for (int b = 0; b < podaci.GetSize(); b++)
            r.push_back(Redovi(podaci[b]));
        EXPECT_EQ(slucajevi[i].redovi, r);
    }
}

// The rows by passes over all the bars, as the rule reads, for the comparison below.
std::vector<std::vector<int>> RedoviPoProlazima(std::vector<std::vector<std::pair<double, double>>> const& b)
{
    const int m = static_cast<int>(b.size());
    int a = 0;
    for (const auto& d : b)
        a = std::max(a, static_cast<int>(d.size()));
    std::vector<std::vector<int>> r(m);
    std::vector<bool> gotov(m);
    auto n = [&](int i) { return static_cast<int>(b[i].size()); };
    // The ends are fixed first, and a bar with the most parts uses its positions as rows. The test
    // for more than one part keeps a single part in row 0. Bars with at most two parts have no
    // inner part and are finished here.
    for (int i = 0; i < m; i++)
    {
        r[i].assign(n(i), -1);
        if (n(i) >= 1) r[i][0] = 0;
        if (n(i) > 1) r[i][n(i) - 1] = a - 1;
        if (n(i) == a)
            for (int j = 1; j < n(i) - 1; j++)
                r[i][j] = j;
        gotov[i] = n(i) == a || n(i) <= 2;
    }
    // Parts that do not touch would give a negative length, which is cut to 0.
    auto preklop = [](std::pair<double, double> x, std::pair<double, double> y)
    { return std::max(0.0, std::min(x.second, y.second) - std::max(x.first, y.first)); };
    // Each round finishes at least one bar, by a neighbour or by the choice at its end, so the
    // loop ends.
    while (std::find(gotov.begin(), gotov.end(), false) != gotov.end())
    {
        bool dodeljen = false;
        for (int i = 0; i < m; i++)
        {
            if (gotov[i]) continue;
            int c = -1;
            // Only a finished neighbour with at least as many parts can supply a row for each
            // inner part. The right one wins only with strictly more parts, so a tie goes to the
            // left.
            if (i > 0 && gotov[i - 1] && n(i - 1) >= n(i)) c = i - 1;
            if (i + 1 < m && gotov[i + 1] && n(i + 1) >= n(i) && (c < 0 || n(i + 1) > n(c))) c = i + 1;
            if (c < 0) continue;
            int pre = 0;
            for (int t = 1; t < n(i) - 1; t++)
            {
                int izbor = pre + 1;
                // The upper bound leaves a part of the neighbour for each part still to come. With
                // three parts against five, the middle one may take indices 1 to 3 and leaves 4
                // for the last. Starting after pre keeps the rows rising, and on equal overlap the
                // lower index stays.
                for (int k = pre + 2; k <= t + n(c) - n(i); k++)
                    if (preklop(b[i][t], b[c][k]) > preklop(b[i][t], b[c][izbor])) izbor = k;
                // The row stored is the one the neighbour's part holds, which may be higher than
                // the part's index there.
                r[i][t] = r[c][izbor];
                pre = izbor;
            }
            // The bar counts as finished at once, so rows can run to the right through many bars
            // in one pass, but to the left by one bar per pass.
            gotov[i] = dodeljen = true;
        }
        if (dodeljen) continue;
        int v = -1;
        // No open bar has a usable neighbour. The strict comparison picks the first of those with
        // the most parts, and its rows then spread in the next pass.
        for (int i = 0; i < m; i++)
            if (!gotov[i] && (v < 0 || n(i) > n(v))) v = i;
        for (int j = 1; j < n(v) - 1; j++)
            r[v][j] = j;
        gotov[v] = true;
    }
    return r;
}

TEST(RedoviDelova, TheSameRowsAsPassesOverAllTheBars)
{
    // The generator's sequence is fixed by the standard, so a failing proba can be repeated on any
    // platform.
    std::mt19937 gen(185);
    for (int proba = 0; proba < 300; proba++)
    {
        SCOPED_TRACE(proba);
        std::vector<std::vector<std::pair<double, double>>> b(1 + gen() % 12);
        for (auto& d : b)
        {
            // Between 0 and 5 parts, so empty bars, single parts and bars without inner parts all
            // get their turn.
            const int n = static_cast<int>(gen() % 6);
            double x = 0;
            for (int j = 0; j < n; j++)
            {
                const double l = 5 + gen() % 20;
                d.push_back({x, x + l});
                // The next part starts 1 to 3 before the end of this one. A part is at least 5
                // long, so the starts rise by at least 2. Whole-number ends keep the overlaps
                // exact, so ties can occur and must be settled alike by both versions.
                x += l - 1 - gen() % 3;
            }
        }
        OCArray<CVraceniPodaciPodeleSipke> podaci = Bars(b);
        CVraceniPodaciPodeleSipke::OdrediKojimRedovomPripadajuDelici(podaci, CToler::gDefltTol);
        std::vector<std::vector<int>> r;
        for (int i = 0; i < podaci.GetSize(); i++)
            r.push_back(Redovi(podaci[i]));
        EXPECT_EQ(RedoviPoProlazima(b), r);
    }
}

TEST(OkvirDelova, XRunsAlongTheFirstRepresentativeAndEachShadowLiesAtItsBarsY)
{
    // Bars along y at x 500 and 450; the second part of the first bar placed by its transform.
    OCArray<CDuz> reprezenti;
    reprezenti.Add(CDuz(CTacka(500, 0, 0), CTacka(500, 450, 0)));
    reprezenti.Add(CDuz(CTacka(450, 0, 0), CTacka(450, 435, 0)));
    OCArray<CVraceniPodaciPodeleSipke> podaci;
    podaci.SetSize(2);
    // The geometry stays where it was drawn and the shift goes into the part's transform. The
    // second part would cast a shadow from 0 to 123 if the transform were left out, instead of 327
    // to 450.
    auto deo = [](const CPoliLinija3d& p, const CVektor& pomak)
    {
        CPodaciDelaPodeljeneSipke d;
        d.m_Geometrija = CGeometrijaSipke(p);
        d.m_trPolozaj.Transliraj(pomak);
        return d;
    };
    podaci[0].m_delovi.Add(deo(Poli({CTacka(500, 400, 0), CTacka(500, 0, 0)}), CVektor()));
    podaci[0].m_delovi.Add(deo(Poli({CTacka(500, 0, 0), CTacka(500, 123, 0)}), CVektor(0, 327, 0)));
    podaci[1].m_delovi.Add(deo(Poli({CTacka(450, 0, 0), CTacka(450, 435, 0)}), CVektor()));
    for (int i = 0; i < 2; i++)
        podaci[i].m_reprezent = reprezenti[i];
    CTransform tr;
    CVraceniPodaciPodeleSipke::OdrediNormalizovane2dDuziProjReprezenata(CVektor(0, 0, 1), reprezenti, tr,
                                                                        podaci, CToler::gDefltTol);
    // The origin is the start of the first representative at (500, 0), x runs along it and y
    // towards smaller drawing x. So (450, 10) becomes 10 along and 500 - 450 = 50 across.
    CTacka p(450, 10, 0);
    p.Transformisi(tr);
    EXPECT_TRUE(p.IsEqual(CTacka(10, 50, 0), CToler::gDefltTol));
    // Start, end and y of each shadow. The first part is drawn from 400 down to 0, yet its shadow
    // is expected from 0 to 400: the ends come in rising order whichever way the bar runs.
    const double senke[3][3] = {{0, 400, 0}, {327, 450, 0}, {0, 435, 50}};
    const CDuz2d* s[3] = {&podaci[0].m_delovi[0].m_Senka, &podaci[0].m_delovi[1].m_Senka,
                          &podaci[1].m_delovi[0].m_Senka};
    for (int i = 0; i < 3; i++)
    {
        SCOPED_TRACE(i);
        EXPECT_NEAR(senke[i][0], s[i]->GetTeme1().GetX(), 1e-9);
        EXPECT_NEAR(senke[i][1], s[i]->GetTeme2().GetX(), 1e-9);
        EXPECT_NEAR(senke[i][2], s[i]->GetTeme1().GetY(), 1e-9);
        EXPECT_NEAR(senke[i][2], s[i]->GetTeme2().GetY(), 1e-9);
    }
}

TEST(RedoviDelova, TheRecordCopiesExactly)
{
    OCArray<CVraceniPodaciPodeleSipke> podaci = Bars({{{0, 8}, {7, 15}}});
    CVraceniPodaciPodeleSipke a = podaci[0];
    a.m_reprezent = CDuz(CTacka(1, 2, 3), CTacka(4, 5, 6));
    a.m_nRezultat = -4;
    CVraceniPodaciPodeleSipke b(a), c;
    c = a;
    // Assigning the record to itself must keep its parts; c is compared with the same values as
    // the plain copy b.
    c = *&c;
    for (const CVraceniPodaciPodeleSipke* k : {&b, &c})
    {
        ASSERT_EQ(2, k->m_delovi.GetSize());
        EXPECT_DOUBLE_EQ(7, k->m_delovi[1].m_Senka.GetTeme1().GetX());
        EXPECT_TRUE(k->m_reprezent.GetTeme2().IsEqual(CTacka(4, 5, 6), CToler::gDefltTol));
        EXPECT_EQ(-4, k->m_nRezultat);
    }
}
} // namespace PodelaZaNastavljanjeTests
