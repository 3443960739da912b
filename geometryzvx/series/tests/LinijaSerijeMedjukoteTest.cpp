/*
 * Checks the dimension notes that each segment of a series line carries: their place along the
 * segment, their signed offset, and the point where the text meets the segment. The first tests
 * change these values by reset, by moving them out of the bar strip, by picked points and by
 * copying from another line, and read them back through Seg. The last two build the output records
 * with GetPodatkeZaMedjukote, in plan and in section. In plan the values refer to the segment of
 * the series line, in section to the matching piece of the dimension line. The records also depend
 * on the global user coordinate system, so the plan test restores it on exit.
 */
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/PodaciMedjukoteSerije.h"
#include "geometryzvx/series/tests/LinijaSerijePomoc.h"
#include "host/CoordSystems.h"

#include <gtest/gtest.h>

namespace LinijaSerijeMedjukoteTests
{
namespace medjukote_test
{
CToler const& kTol = CToler::gDefltTol;

// Restores the identity matrix at the end of the scope, also when an ASSERT leaves the test early,
// so no turned coordinate system reaches the next test.
struct SvetskiUcsMedjukota
{
    ~SvetskiUcsMedjukota() { host::SetUcsMatrix(AcGeMatrix3d()); }
};

void OcekujMedjukotaTacku(CTacka const& ocekivana, CTacka const& t)
{
    EXPECT_NEAR(ocekivana.GetX(), t.GetX(), 1e-6);
    EXPECT_NEAR(ocekivana.GetY(), t.GetY(), 1e-6);
    EXPECT_NEAR(ocekivana.GetZ(), t.GetZ(), 1e-6);
}

void OcekujVektor(CVektor const& ocekivan, CVektor const& v)
{
    OcekujMedjukotaTacku(ocekivan.ToTacka(), v.ToTacka());
}

CSegmentLinijeSerije const& Seg(CLinijaSerije const& l, int i)
{
    return l.GetSegmenteLS()[i];
}

// The line (0,0,0)-(100,0,0) in segments from 0, 0.5.
CLinijaSerije DvaSegmenta(std::vector<int> const& komada = {3, 5})
{
    CLinijaSerije l = Prava(100);
    // The starts are parameters of the whole line, so the two segments meet at x = 50 and each is
    // 50 long. A parameter on a segment therefore differs from one on the line: x = 60 is 0.6 on
    // the line but 0.2 on the second segment.
    Podeli(l, {0.0, 0.5}, komada);
    return l;
}

TEST(LinijaSerijeMedjukote, ResetGivesTheDefaultPlaces)
{
    CLinijaSerije l = Prava(100);
    Podeli(l, {0.0, 0.3, 0.6}, {2, 3, 4});
    const auto nacin = static_cast<CSegmentLinijeSerije::ENacinCrtanjaVezneLinije>(2);
    // Every value gets a setting other than its default first, so that a value the reset leaves
    // alone would show up below.
    for (int i = 0; i < 3; ++i)
    {
        l.SetPodatkeMedjukoteSegmenta(i, 0.2, 7);
        l.SetPodatkeMedjukoteSegmenta2(i, 0.9);
        l.PostaviNagibLinijeTeksta(i, 1.0);
        l.PostaviNacinCrtanjaLinijeKote(i, nacin);
    }
    l.ResetPolozajeMedjukota(2);
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(0.5, Seg(l, i).GetParamMKnaSegmentu());
        EXPECT_EQ(0.0, Seg(l, i).GetOdstojanje());
        EXPECT_EQ(0.5, Seg(l, i).GetParamTackeNaSeg());
        EXPECT_EQ(0.0, Seg(l, i).DajNagibLinijeTeksta());
        // The drawing mode is not part of the place, so it survives the reset while the text slope
        // goes back to 0.
        EXPECT_EQ(nacin, Seg(l, i).DajNacinCrtanjaLinijeKote());
    }

    CLinijaSerije luk = Polukrug(0);
    luk.ResetPolozajeMedjukota(2);
    // On an arc the default lies at 0.45, a little before the middle, for both the note and its
    // text point.
    EXPECT_EQ(0.45, Seg(luk, 0).GetParamMKnaSegmentu());
    EXPECT_EQ(0.45, Seg(luk, 0).GetParamTackeNaSeg());
    EXPECT_EQ(0.0, Seg(luk, 0).GetOdstojanje());
}

TEST(LinijaSerijeMedjukote, DefaultPlacesMoveOutOfTheStrip)
{
    struct Slucaj
    {
        const char* opis;
        int radijalno;
        double ugao;
        int ls;
        double kl2;
        double odstojanje; // of an untouched segment afterwards
    };
    const Slucaj slucajevi[] = {
        {"dimension line inside", 0, kPi / 2, 1, 4, -6},
        {"dimension line outside", 0, kPi / 2, 1, -4, 0},
        {"from the second row", 0, kPi / 2, 0, -3, 2 + 3},
        {"bars down", 0, 3 * kPi / 2, 1, 4, 2 + 4},
        {"radial, outwards, from the second row", 1, kPi / 2, 0, -3, 2 + 3},
        {"radial, inwards", 1, 3 * kPi / 2, 1, -3, 2 + 3},
    };
    for (Slucaj const& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        CLinijaSerije l = s.radijalno ? Polukrug(1) : Prava(100);
        Podeli(l, {0.0, 0.5}, {3, 3});
        LinijaSerijeStanje::Visina(l, 10);
        LinijaSerijeStanje::Ugao(l, s.ugao);
        l.SetUodnosuNaLS(s.ls);
        l.SetParamKL2(s.kl2);
        // Set by the user: kept.
        l.SetPodatkeMedjukoteSegmenta(1, 0.5, 3);
        // Segment 0 still has the default offset 0 and may move; the offset 3 on segment 1 marks
        // it as placed.
        l.PomeriDefaultMedjukoticeVanOblasti(2);
        EXPECT_NEAR(s.odstojanje, Seg(l, 0).GetOdstojanje(), 1e-12);
        EXPECT_EQ(0.5, Seg(l, 0).GetParamMKnaSegmentu());
        EXPECT_EQ(3.0, Seg(l, 1).GetOdstojanje());
    }
}

TEST(LinijaSerijeMedjukote, PlaceAndTextPointFromAPickedPoint)
{
    CLinijaSerije l = DvaSegmenta();
    // Left of the segment along +X (normal +Z) is positive.
    l.SetTackuMedjukoteSegmenta(0, CTacka(30, 3, 0), eKonstSerijaUOsnovi, kTol, 0, 0, nullptr, 0);
    // The segment runs from x = 0 to 50, so 30 / 50 = 0.6. Without a text length the text point
    // keeps its default 0.5.
    EXPECT_NEAR(0.6, Seg(l, 0).GetParamMKnaSegmentu(), 1e-12);
    EXPECT_NEAR(3.0, Seg(l, 0).GetOdstojanje(), 1e-12);
    EXPECT_EQ(0.5, Seg(l, 0).GetParamTackeNaSeg());
    l.SetTackuMedjukoteSegmenta(1, CTacka(60, -3, 0), eKonstSerijaUOsnovi, kTol, 0, 0, nullptr, 0);
    EXPECT_NEAR(0.2, Seg(l, 1).GetParamMKnaSegmentu(), 1e-12);
    EXPECT_NEAR(-3.0, Seg(l, 1).GetOdstojanje(), 1e-12);

    // The text end nearer the middle of the segment meets it: (10,4) for a text of 10 about (5,4).
    CPodaciMedjukoteSerije podaci;
    podaci.m_PravacTeksta = CVektor(1, 0, 0);
    // The text reaches from x = 0 to 10, and the end at 10 is nearer the middle at 25, so the text
    // point is 10 / 50 = 0.2. With the last argument 1 only this point changes, and the note's
    // place stays at 0.6 from the first call.
    l.SetTackuMedjukoteSegmenta(0, CTacka(5, 4, 0), eKonstSerijaUOsnovi, kTol, 1, 10, &podaci, 1);
    EXPECT_NEAR(0.2, Seg(l, 0).GetParamTackeNaSeg(), 1e-12);
    EXPECT_NEAR(0.6, Seg(l, 0).GetParamMKnaSegmentu(), 1e-12);
    // With the last argument 0 the place moves too: 45 / 50 = 0.9. The text now reaches from 40 to
    // 50, and its end at 40 gives 0.8.
    l.SetTackuMedjukoteSegmenta(0, CTacka(45, 4, 0), eKonstSerijaUOsnovi, kTol, 1, 10, &podaci, 0);
    EXPECT_NEAR(0.8, Seg(l, 0).GetParamTackeNaSeg(), 1e-12);
    EXPECT_NEAR(0.9, Seg(l, 0).GetParamMKnaSegmentu(), 1e-12);
    EXPECT_NEAR(4.0, Seg(l, 0).GetOdstojanje(), 1e-12);
    // Beyond the segment the text point stops at its end.
    l.SetTackuMedjukoteSegmenta(0, CTacka(80, 4, 0), eKonstSerijaUOsnovi, kTol, 1, 10, &podaci, 1);
    EXPECT_EQ(1.0, Seg(l, 0).GetParamTackeNaSeg());

    // SetTackuMedjukote2 takes only points within the segment.
    l.SetTackuMedjukote2(1, CTacka(120, 5, 0), eKonstSerijaUOsnovi, kTol);
    EXPECT_EQ(0.5, Seg(l, 1).GetParamTackeNaSeg());
    l.SetTackuMedjukote2(1, CTacka(60, 5, 0), eKonstSerijaUOsnovi, kTol);
    EXPECT_NEAR(0.2, Seg(l, 1).GetParamTackeNaSeg(), 1e-12);

    // On an arc: the position along it and the radial offset, outwards positive.
    CLinijaSerije luk = Polukrug(0);
    luk.SetTackuMedjukoteSegmenta(0, CTacka(0, 60, 0), eKonstSerijaUOsnovi, kTol, 0, 0, nullptr, 0);
    EXPECT_NEAR(0.5, Seg(luk, 0).GetParamMKnaSegmentu(), 1e-9);
    EXPECT_NEAR(10.0, Seg(luk, 0).GetOdstojanje(), 1e-9);
    // The pick lies just above the arc's end at (50,0,0), so the parameter is slightly below 1 and
    // needs the wider tolerance.
    luk.SetTackuMedjukote2(0, CTacka(60, 0.01, 0), eKonstSerijaUOsnovi, kTol);
    EXPECT_NEAR(1.0, Seg(luk, 0).GetParamTackeNaSeg(), 1e-3);
}

TEST(LinijaSerijeMedjukote, CopyFromAnotherLine)
{
    for (int istiBrojevi : {1, 0})
    {
        SCOPED_TRACE(istiBrojevi);
        CLinijaSerije l = DvaSegmenta({3, 5});
        l.PostaviNizIndeksovZaRedakPrikaz(1, Indeksi({0, 4}));
        CLinijaSerije izvor = DvaSegmenta({3, istiBrojevi ? 5 : 6});
        // Only the second segment's bar count differs between the passes, 5 or 6 against the
        // target's 5.
        izvor.PostaviNizIndeksovZaRedakPrikaz(1, Indeksi({1, 2}));
        izvor.SetPodatkeMedjukoteSegmenta(1, 0.3, -2);
        izvor.SetPodatkeMedjukoteSegmenta2(1, 0.7);
        izvor.PostaviNagibLinijeTeksta(1, 0.25);
        izvor.PostaviNacinCrtanjaLinijeKote(1,
                                            static_cast<CSegmentLinijeSerije::ENacinCrtanjaVezneLinije>(1));
        izvor.SetRefTackuKotneLinije(CTacka(20, -7, 0), 0, kTol);

        l.PrekopirajPodatkeMedjukota(izvor);
        EXPECT_EQ(0.3, Seg(l, 1).GetParamMKnaSegmentu());
        EXPECT_EQ(-2.0, Seg(l, 1).GetOdstojanje());
        EXPECT_EQ(0.7, Seg(l, 1).GetParamTackeNaSeg());
        EXPECT_EQ(0.25, Seg(l, 1).DajNagibLinijeTeksta());
        EXPECT_EQ(1, Seg(l, 1).DajNacinCrtanjaLinijeKote());
        EXPECT_EQ(20.0, l.GetParamKL1());
        EXPECT_EQ(-7.0, l.GetParamKL2());
        EXPECT_EQ(5, Seg(l, 1).GetBrojKomada());
        // Indices of the sparse display refer to single bars, so they are copied only when the
        // counts agree; with 6 bars against 5 the target keeps its own {0, 4}. The other settings
        // are copied either way, and the target's bar count is not changed.
        const std::vector<int> retko = istiBrojevi ? std::vector<int>{1, 2} : std::vector<int>{0, 4};
        EXPECT_EQ(retko, Niz(Seg(l, 1).DajNizIndeksovZaRedakPrikaz()));
    }
}

TEST(LinijaSerijeMedjukote, RecordsOfASeriesInPlan)
{
    SvetskiUcsMedjukota vrati;
    // The normal -Z: the records turn it to +Z; left of +X about -Z is -Y.
    CLinijaSerije l;
    ASSERT_EQ(1, l.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(100, 0, 0)), CVektor(0, 0, -1), kTol));
    Podeli(l, {0.0, 0.5}, {3, 5});
    l.SetPodatkeMedjukoteSegmenta(0, 0.5, 3);
    l.SetPodatkeMedjukoteSegmenta2(1, 0.25);
    l.PostaviNagibLinijeTeksta(0, kPi / 2);
    // Bar counts, spacing and segment length come from this line, while places and directions come
    // from the line the method is called on.
    CLinijaSerije brojevi = DvaSegmenta({4, 6});

    OCArray<CPodaciMedjukoteSerije> out;
    l.GetPodatkeZaMedjukote(brojevi, out, eKonstSerijaUOsnovi, kTol);
    ASSERT_EQ(2, out.GetSize());
    EXPECT_EQ(4, out[0].m_nBrojSipki);
    EXPECT_EQ(6, out[1].m_nBrojSipki);
    EXPECT_EQ(brojevi.GetSegmenteLS()[1].GetRazmak(), out[1].m_dRazmak);
    EXPECT_NEAR(brojevi.GetDuzinaSegmenta(1, 0, kTol), out[1].m_dDuzinaSegmenta, 1e-12);
    OcekujVektor(CVektor(0, 0, 1), out[0].m_Normala);
    OcekujMedjukotaTacku(CTacka(25, -3, 0), out[0].m_TackaKote);
    // A text slope of pi/2 turns +X into +Y.
    OcekujVektor(CVektor(0, 1, 0), out[0].m_PravacTeksta);
    OcekujVektor(CVektor(1, 0, 0), out[1].m_PravacTeksta);
    // The text point is a quarter along the second segment: 50 + 0.25 * 50 = 62.5.
    OcekujMedjukotaTacku(CTacka(62.5, 0, 0), out[1].m_TackaNaSegmentu);
    ASSERT_EQ(1, out[1].m_GeometrijaSegmenta.BrojSegmenata());
    OcekujMedjukotaTacku(CTacka(50, 0, 0), out[1].m_GeometrijaSegmenta.GetCvor(0));

    // With the user's Z turned down the normal follows it.
    CTransform ucs;
    ucs.Rotiraj(CTacka(), CVektor(1, 0, 0), kPi);
    host::SetUcsMatrix(ucs.GetAcGeMatrix3d());
    l.GetPodatkeZaMedjukote(brojevi, out, eKonstSerijaUOsnovi, kTol);
    OcekujVektor(CVektor(0, 0, -1), out[0].m_Normala);

    // An arc: the tangent at the place, on the complementary arc beyond 1.
    host::SetUcsMatrix(AcGeMatrix3d());
    CLinijaSerije luk = Polukrug(0);
    // Past 1 the parameter runs on along the other half of the circle, so 1.5 is its middle,
    // (0,-50,0); the offset 2 outwards gives y = -52.
    luk.SetPodatkeMedjukoteSegmenta(0, 1.5, 2);
    luk.GetPodatkeZaMedjukote(luk, out, eKonstSerijaUOsnovi, kTol);
    // The array held two records before this call, so it is refilled and not appended to.
    ASSERT_EQ(1, out.GetSize());
    OcekujMedjukotaTacku(CTacka(0, -52, 0), out[0].m_TackaKote);
    // The tangent there is parallel to X, and either sense is accepted.
    EXPECT_NEAR(1.0, std::fabs(out[0].m_PravacTeksta.GetX()), 1e-9);
}

TEST(LinijaSerijeMedjukote, RecordsOfASeriesInASection)
{
    // Height 10, bars up, dimension line 5 below: the segments are the pieces of the dimension
    // line, the connecting lines aim at the middle of the bar at the centre of each segment.
    CLinijaSerije l = DvaSegmenta();
    LinijaSerijeStanje::Visina(l, 10);
    l.SetRefTackuKotneLinije(CTacka(0, -5, 0), 1, kTol);
    OCArray<CTacka> centri;
    // Each centre lies at the middle of its segment and at half the height: x = 25 or 75, y = 10 /
    // 2 = 5.
    l.GetCentreSegmenata(centri, kTol);
    ASSERT_EQ(2, centri.GetSize());
    OcekujMedjukotaTacku(CTacka(25, 5, 0), centri[0]);
    OcekujMedjukotaTacku(CTacka(75, 5, 0), centri[1]);

    OCArray<CPodaciMedjukoteSerije> out;
    l.GetPodatkeZaMedjukote(l, out, eKonstSerijaUPoprecnomPreseku, kTol);
    ASSERT_EQ(2, out.GetSize());
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        OcekujMedjukotaTacku(centri[i], out[i].m_TackaSmeraVezneLinije);
        OcekujMedjukotaTacku(CTacka(25 + 50 * i, -5, 0), out[i].m_TackaKote);
        OcekujMedjukotaTacku(CTacka(50 * i, -5, 0), out[i].m_GeometrijaSegmenta.GetCvor(0));
    }

    // The place is taken on the piece of the dimension line.
    l.SetTackuMedjukoteSegmenta(1, CTacka(60, -2, 0), eKonstSerijaUPoprecnomPreseku, kTol, 0, 0, nullptr, 0);
    // The piece runs from (50,-5) to (100,-5), so the place is 10 / 50 = 0.2 and the offset -2 -
    // (-5) = 3. Measured from the series line, the offset would be -2.
    EXPECT_NEAR(0.2, Seg(l, 1).GetParamMKnaSegmentu(), 1e-12);
    EXPECT_NEAR(3.0, Seg(l, 1).GetOdstojanje(), 1e-12);
}
} // namespace medjukote_test

} // namespace LinijaSerijeMedjukoteTests
