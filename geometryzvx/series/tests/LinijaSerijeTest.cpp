/*
 * Pins down the printed form of a line, equality within a tolerance, and the clamping and reset
 * rules of a segment. The equality test takes one straight line, changes a fresh copy of it in one
 * place at a time and compares the two. Members not set through the line's own methods are reached
 * through LinijaSerijeStanje.
 */
#include "classlib/CString.h"
#include "geometryzvx/series/tests/LinijaSerijePomoc.h"

#include <gtest/gtest.h>

#include <functional>

namespace LinijaSerijeTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

TEST(LinijaSerije, DefaultDumpsFiveLines)
{
    const CLinijaSerije l;
    EXPECT_EQ(CString(L"*LinSer T:duz Sg:1 G:{C=2 S=1 L=0 (0,0,0)-(100,0,0)}\n"
                      L"S1. pLS0=0 N=2 e=10 PKNB:1100 pMK=0.5 oMK=0 pTSG=0.5\n"
                      L"vN=(0,0,1)\n"
                      L"R:0 Vs=0 Ug=0 pLS=0 pSip=0\n"
                      L"pKL1=0 pKL2=0 LS:1 iF=0 Ng=0\n"),
              l.Dump(0));
    EXPECT_EQ(std::vector<int>({0, 1}), Niz(l.GetSegmenteLS()[0].DajNizIndeksovZaRedakPrikaz()));
    // Read through the class rather than through l; it matches the e=10 of the default segment.
    EXPECT_EQ(10.0, CLinijaSerije::gm_dPoslednjiZadatRazmak);

    // An arc has no normal line; angles print in degrees; every line takes the indent.
    CLinijaSerije luk = Polukrug(1);
    // The dump below shows these values in order as Vs=2, Ug=90, pLS=0.25, pKL1=3 and Ng=30.
    LinijaSerijeStanje::PostaviSve(luk, 2, kPi / 2, 0.25, 3, kPi / 6);
    const CString tekst = luk.Dump(2);
    // Found at 0 means that the text starts with it: an indent of 2 prints as four spaces.
    EXPECT_EQ(0, tekst.Find(L"    *LinSer T:luk Sg:1 G:{C=2 S=1 L=1 "));
    EXPECT_LT(0, tekst.Find(L"\n    R:1 Vs=2 Ug=90 pLS=0.25 pSip=0\n    pKL1=3 pKL2=0 LS:1 iF=0 Ng=30\n"));
    EXPECT_EQ(-1, tekst.Find(L"vN="));
}

// Equality looks at every member; the text slope of a segment without tolerance.
TEST(LinijaSerije, Equality)
{
    const CLinijaSerije a = Prava();
    EXPECT_EQ(1, a.Jednake(a, tol));
    std::vector<std::pair<const char*, std::function<void(CLinijaSerije&)>>> izmene = {
        {"within tolerance", [](CLinijaSerije& l) { l.SetParamKL2(5e-5); }},
        {"text slope",
         [](CLinijaSerije& l) { LinijaSerijeStanje::Segmenti(l)[0].PostaviNagibLinijeTeksta(1e-9); }},
        {"drawing mode",
         [](CLinijaSerije& l)
         {
             LinijaSerijeStanje::Segmenti(l)[0].PostaviNacinCrtanjaLinijeKote(
                 (CSegmentLinijeSerije::ENacinCrtanjaVezneLinije)3);
         }},
        {"keep-count", [](CLinijaSerije& l) { l.PostaviOdrzavajBrojKomada(0, 1); }},
        {"sparse indices", [](CLinijaSerije& l) { l.PostaviNizIndeksovZaRedakPrikaz(0, Indeksi({0})); }},
        {"crossing at the end", [](CLinijaSerije& l) { l.SetParamPresekaSipkeKraj(0.3); }},
        {"slope", [](CLinijaSerije& l) { LinijaSerijeStanje::Nagib(l, 0.1); }},
        {"fixed point", [](CLinijaSerije& l) { l.SetIndexFiksneTacke(1); }},
        {"radial", [](CLinijaSerije& l) { LinijaSerijeStanje::Radijalno(l, 1); }},
    };
    for (auto const& [ime, izmeni] : izmene)
    {
        CLinijaSerije b = a;
        izmeni(b);
        // The name picks the expected answer, so renaming the first entry would turn its check
        // round. A change of 5e-5 passes there, while a text slope of 1e-9 already makes the lines
        // differ.
        EXPECT_EQ(std::string(ime) == "within tolerance" ? 1 : 0, a.Jednake(b, tol)) << ime;
    }
}

TEST(LinijaSerije, SegmentSetters)
{
    CSegmentLinijeSerije s;
    // Values outside 0 to 1 are clamped: 1.7 is stored as 1 and -0.2 as 0.
    for (auto [dato, sacuvano] : {std::pair{1.7, 1.0}, {-0.2, 0.0}, {0.3, 0.3}})
    {
        s.SetParamTackeNaSeg(dato);
        EXPECT_EQ(sacuvano, s.GetParamTackeNaSeg());
    }
    // The keep-count flag is a signed one-bit field, and the flag word keeps its bits.
    s.PostaviOdrzavajBrojKomada(1);
    EXPECT_EQ(-1, s.DajOdrzavajBrojKomada());
    EXPECT_EQ(0x13u, LinijaSerijeStanje::Zastavice(s));
    s.PostaviOdrzavajBrojKomada(0);
    EXPECT_EQ(0, s.DajOdrzavajBrojKomada());
    // Other values go in first, so that 0.5 and 0 below can only come from the reset.
    s.SetPodatkeMedjukote(0.2, 7);
    s.ResetPodatkeMedjukote();
    EXPECT_EQ(0.5, s.GetParamMKnaSegmentu());
    EXPECT_EQ(0.0, s.GetOdstojanje());
}
} // namespace

} // namespace LinijaSerijeTests
