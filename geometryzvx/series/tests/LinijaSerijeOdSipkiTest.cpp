#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/series/tests/LinijaSerijeIzmenePomoc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace LinijaSerijeOdSipkiTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

CArray<double, double> Brojevi(std::initializer_list<double> l)
{
    CArray<double, double> a;
    for (double x : l)
        a.Add(x);
    return a;
}

std::vector<double> Pocetci(CLinijaSerije const& l)
{
    std::vector<double> p;
    for (int i = 0; i < l.GetSegmenteLS().GetSize(); ++i)
        p.push_back(l.GetSegmenteLS()[i].GetPocParam());
    return p;
}

std::vector<int> Komada(CLinijaSerije const& l)
{
    std::vector<int> k;
    for (int i = 0; i < l.GetSegmenteLS().GetSize(); ++i)
        k.push_back(l.GetSegmenteLS()[i].GetBrojKomada());
    return k;
}

std::vector<double> Sipke(CLinijaSerije const& l)
{
    CArray<double, double> p;
    l.GetParametrePresekaZaCrtanje(p, 0, nullptr, 0);
    return Niz(p);
}

void OcekujBrojeve(std::vector<double> const& a, std::vector<double> const& b, double e = 1e-9)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_NEAR(a[i], b[i], e) << i;
}

// Drawn bars of the given length along +x from the starts.
OCArray<CDuz2d> Linije(std::initializer_list<CTacka2d> pocetci, double duzina)
{
    OCArray<CDuz2d> l;
    for (CTacka2d const& p : pocetci)
        l.Add(CDuz2d(p, p + CVektor2d(duzina, 0)));
    return l;
}

CPoliLinija3d Sipka(double duzina)
{
    CPoliLinija3d p;
    p.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(duzina, 0, 0)), TPL_BILO_KOJI, 0, tol);
    return p;
}

struct SPrepoznata
{
    int rezultat = -1;
    double sred = -1, poc = -1, kraj = -1;
};

SPrepoznata Prepoznaj(CLinijaSerije& l, OCArray<CDuz2d> const& linije, int okreni = 0)
{
    SPrepoznata r;
    r.rezultat = l.PokusajNapravitiLinSerKonstSerije(linije, Sipka(linije[0].Duzina()), r.sred, r.poc, r.kraj,
                                                     okreni, tol);
    return r;
}
} // namespace

TEST(LinijaSerijeOdSipki, SegmentsForGivenBars)
{
    CRazmaciKakoSuZadati kvant;
    CLinijaSerije l = Prava(100);
    LinijaSerijeStanje::Ugao(l, Stepeni(60));
    l.NapraviSegmenteZaZadateParametreRepr(Brojevi({0, 0.1, 0.2, 0.3, 0.5, 0.7, 1}), tol);
    OcekujBrojeve({0, 0.3, 0.7}, Pocetci(l));
    EXPECT_EQ((std::vector<int>{4, 3, 2}), Komada(l));
    OcekujBrojeve({0, 0.1, 0.2, 0.3, 0.5, 0.7, 1}, Sipke(l));
    EXPECT_EQ(Stepeni(60), l.GetUgao());

    // Even bars: one segment.
    l.NapraviSegmenteZaZadateParametreRepr(Brojevi({0, 0.25, 0.5, 0.75, 1}), tol);
    EXPECT_EQ((std::vector<int>{5}), Komada(l));
}

TEST(LinijaSerijeOdSipki, StraightLineOverSomeBars)
{
    CRazmaciKakoSuZadati kvant;
    CLinijaSerije l = Prava(100);
    l.SetParamPresekaLS(0.5);
    CLinijaSerije out;
    LinijaSerijeStanje::NapraviLSOdParam(l, Brojevi({0.2, 0.3, 0.4, 0.6}), out);
    OcekujTacke(CTacka(20, 0, 0), out.GetPoli3d().GetCvor(0));
    OcekujTacke(CTacka(60, 0, 0), out.GetPoli3d().GetCvor(1));
    EXPECT_NEAR(0.75, out.GetParamPresekaLS(), 1e-12);
    OcekujBrojeve({0, 0.5}, Pocetci(out));
    EXPECT_EQ((std::vector<int>{3, 2}), Komada(out));
    OcekujBrojeve({0, 0.25, 0.5, 1}, Sipke(out));

    // A section parameter at or beyond the ends of the span gives the middle.
    for (double p : {0.2, 0.6, 0.9, 0.0})
    {
        SCOPED_TRACE(p);
        l.SetParamPresekaLS(p);
        LinijaSerijeStanje::NapraviLSOdParam(l, Brojevi({0.2, 0.3, 0.4, 0.6}), out);
        EXPECT_EQ(0.5, out.GetParamPresekaLS());
    }

    // Spacings within 0.0001 of the run's first are one run.
    LinijaSerijeStanje::NapraviLSOdParam(l, Brojevi({0, 0.1, 0.20005, 0.3}), out);
    EXPECT_EQ((std::vector<int>{4}), Komada(out));
    LinijaSerijeStanje::NapraviLSOdParam(l, Brojevi({0, 0.1, 0.2002, 0.3}), out);
    EXPECT_EQ((std::vector<int>{2, 2, 2}), Komada(out));
}

TEST(LinijaSerijeOdSipki, ConstantSeriesFromDrawnBars)
{
    CRazmaciKakoSuZadati kvant;
    // Two bars: their start segment, one segment of two bars, the middle stays 0.5.
    CLinijaSerije l = Prava(100);
    SPrepoznata r = Prepoznaj(l, Linije({CTacka2d(0, 0), CTacka2d(0, 10)}, 50));
    EXPECT_EQ(1, r.rezultat);
    OcekujTacke(CTacka(25, 0, 0), l.GetPoli3d().GetCvor(0));
    OcekujTacke(CTacka(25, 10, 0), l.GetPoli3d().GetCvor(1));
    EXPECT_EQ((std::vector<int>{2}), Komada(l));
    EXPECT_EQ(0.5, l.GetParamPresekaLS());
    EXPECT_EQ(0.5, r.sred);
    EXPECT_NEAR(0.5, r.poc, 1e-12);
    EXPECT_NEAR(0.5, r.kraj, 1e-12);
    EXPECT_NEAR(3 * kPi / 2, l.GetUgao(), 1e-12);
    EXPECT_NEAR(0.5, l.GetParamPresekaSipkeSred(), 1e-9);
    const double bezOkreta = l.GetUgao();

    // Turned by pi, within 0 .. 2 pi.
    r = Prepoznaj(l, Linije({CTacka2d(0, 0), CTacka2d(0, 10)}, 50), 1);
    EXPECT_EQ(1, r.rezultat);
    EXPECT_NEAR(bezOkreta - kPi, l.GetUgao(), 1e-12);

    // Equal spacing: one segment with a bar for every line.
    r = Prepoznaj(
        l, Linije({CTacka2d(0, 0), CTacka2d(0, 10), CTacka2d(0, 20), CTacka2d(0, 30), CTacka2d(0, 40)}, 50));
    EXPECT_EQ(1, r.rezultat);
    EXPECT_EQ((std::vector<int>{5}), Komada(l));
    EXPECT_NEAR(0.5, l.GetParamPresekaLS(), 1e-12);

    // Starts on an arc bulging to x = 3: the section line moves half of that.
    r = Prepoznaj(l, Linije({CTacka2d(0, 0), CTacka2d(3, 10), CTacka2d(0, 20)}, 50));
    EXPECT_EQ(1, r.rezultat);
    EXPECT_NEAR(26.5, l.GetPoli3d().GetCvor(0).GetX(), 1e-9);
    EXPECT_NEAR((26.5 - 3) / 50, r.sred, 1e-9);

    // Four bars: the arc runs through the starts of bars 0, 2 and 3, and bar 1 must start on it.
    r = Prepoznaj(l, Linije({CTacka2d(0, 0), CTacka2d(4, 10), CTacka2d(4, 20), CTacka2d(0, 30)}, 50));
    EXPECT_EQ(1, r.rezultat);
    EXPECT_EQ((std::vector<int>{4}), Komada(l));
    EXPECT_TRUE(Nepromenjena(
        l,
        [](CLinijaSerije& x)
        {
            return Prepoznaj(x,
                             Linije({CTacka2d(0, 0), CTacka2d(0, 10), CTacka2d(4, 20), CTacka2d(0, 30)}, 50))
                .rezultat;
        }));
}

TEST(LinijaSerijeOdSipki, SlantedStartCurve)
{
    CRazmaciKakoSuZadati kvant;
    // Starts along (2, 1): the bars 30 long overlap it in x, so S runs along the start curve
    // half way to the end curve.
    CLinijaSerije l = Prava(100);
    const SPrepoznata r = Prepoznaj(l, Linije({CTacka2d(0, 0), CTacka2d(20, 10), CTacka2d(40, 20)}, 30));
    EXPECT_EQ(1, r.rezultat);
    OcekujTacke(CTacka(15, 0, 0), l.GetPoli3d().GetCvor(0));
    OcekujTacke(CTacka(55, 20, 0), l.GetPoli3d().GetCvor(1));
    EXPECT_NEAR(0.5, r.sred, 1e-9);
    EXPECT_EQ((std::vector<int>{3}), Komada(l));
    EXPECT_NEAR(r.poc, r.kraj, 1e-9);
    EXPECT_NEAR(r.poc, r.sred, 1e-9);

    // Not even across the curve are the two curves ten tolerances apart; a single line; bars of
    // no length.
    for (OCArray<CDuz2d> const& linije :
         {Linije({CTacka2d(0, 0), CTacka2d(100, 0.001)}, 30), Linije({CTacka2d(0, 0)}, 30),
          Linije({CTacka2d(0, 0), CTacka2d(0, 10)}, 0)})
        EXPECT_TRUE(Nepromenjena(l, [&](CLinijaSerije& x) { return Prepoznaj(x, linije).rezultat; }));
}

TEST(LinijaSerijeOdSipki, InadmissibleCrossingsLeaveTheLineRebuilt)
{
    // The middle bar reaches far back: S crosses it near its end and the others near their start.
    CRazmaciKakoSuZadati kvant;
    CLinijaSerije l = Prava(100);
    const SPrepoznata r = Prepoznaj(l, Linije({CTacka2d(0, 0), CTacka2d(-990, 10), CTacka2d(0, 20)}, 1000));
    EXPECT_EQ(0, r.rezultat);
    OcekujTacke(CTacka(5, 0, 0), l.GetPoli3d().GetCvor(0));
    OcekujTacke(CTacka(5, 20, 0), l.GetPoli3d().GetCvor(1));
    EXPECT_NEAR(0.005, r.poc, 1e-9);
    EXPECT_NEAR(0.995, r.sred, 1e-9);
    EXPECT_NEAR(0.005, r.kraj, 1e-9);
}

TEST(LinijaSerijeOdSipki, ZigZag)
{
    CRazmaciKakoSuZadati kvant;
    CLinijaSerije l = Prava(100);
    l.SetParamPresekaLS(0.5);
    CLinijaSerije A, B;
    double io[9] = {0.2, 0.5, 0.8};
    Podeli(l, {0}, {3});
    EXPECT_TRUE(
        Nepromenjena(l, [&](CLinijaSerije& x) { return x.PodeliLinijuSerijeNaCikCak(A, B, io, 20, tol); }));

    Podeli(l, {0}, {7});
    EXPECT_TRUE(Nepromenjena(
        l, [&](CLinijaSerije& x) { return x.PodeliLinijuSerijeNaCikCak(A, B, io, 20, tol); }, 1));
    EXPECT_EQ((std::vector<int>{4}), Komada(A));
    EXPECT_EQ((std::vector<int>{3}), Komada(B));
    OcekujTacke(CTacka(0, 0, 0), A.GetPoli3d().GetCvor(0));
    OcekujTacke(CTacka(100, 0, 0), A.GetPoli3d().GetCvor(1));
    OcekujTacke(CTacka(100.0 / 6, 0, 0), B.GetPoli3d().GetCvor(0));
    OcekujTacke(CTacka(500.0 / 6, 0, 0), B.GetPoli3d().GetCvor(1));
    OcekujBrojeve({0.2, 0.5, 0.8, 0.3, 0.5, 0.7}, std::vector<double>(io + 3, io + 9));
    EXPECT_EQ(1, A.MoguBitiParametriPresekaReprezenta(io[3], io[4], io[5], 20, tol));
    EXPECT_EQ(1, B.MoguBitiParametriPresekaReprezenta(io[6], io[7], io[8], 20, tol));

    // Across segments the alternation runs on; a shared bar counts once.
    l.NapraviSegmenteZaZadateParametreRepr(Brojevi({0, 1.0 / 6, 2.0 / 6, 0.5, 0.75, 1}), tol);
    ASSERT_EQ(6u, Sipke(l).size());
    EXPECT_EQ(1, l.PodeliLinijuSerijeNaCikCak(A, B, io, 20, tol));
    // Bars 0, 1/6, 1/3, 1/2, 3/4, 1: A takes 0, 1/3, 3/4, B 1/6, 1/2, 1.
    OcekujTacke(CTacka(75, 0, 0), A.GetPoli3d().GetCvor(1));
    EXPECT_EQ((std::vector<int>{2, 2}), Komada(A));
    OcekujTacke(CTacka(100.0 / 6, 0, 0), B.GetPoli3d().GetCvor(0));
    EXPECT_EQ((std::vector<int>{2, 2}), Komada(B));
}

} // namespace LinijaSerijeOdSipkiTests
