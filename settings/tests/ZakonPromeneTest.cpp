#include "settings/FormatJedinice.h"
#include "settings/FormatKompleksneJedinice.h"
#include "settings/ZakonPromene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ZakonPromeneTests
{
namespace
{
// Metres without symbol or decimals: values print as they are.
CFormatJedinice Brojevi()
{
    CFormatJedinice f;
    f.m_eJedinica = eLength_m;
    f.m_bPrikazSimbola = 0;
    f.m_iBrojDecimala = 2;
    return f;
}

std::wstring Tekst(const SZakonPromene& z, int indeks = -1)
{
    return z.Formatiraj(Brojevi(), indeks).Str();
}

std::vector<double> Vrednosti(const SZakonPromene& z)
{
    std::vector<double> v;
    for (const auto& red : z.m_dVrednosti)
        v.insert(v.end(), red, red + 3);
    return v;
}

SZakonPromene SaSegmentima(std::initializer_list<SDuzinaSeg> segmenti)
{
    SZakonPromene z(100, 200, 10);
    for (const SDuzinaSeg& s : segmenti)
        z.m_arrDuzineSeg.Add(s);
    return z;
}

TEST(ZakonPromeneTest, TextOfEachType)
{
    SZakonPromene odDo(1, 2, 0);
    odDo.m_nTip = SZakonPromene::etOdDo;
    SZakonPromene nepoznat(5);
    nepoznat.m_nTip = 17;
    const struct
    {
        SZakonPromene zakon;
        int indeks;
        std::wstring tekst;
    } slucajevi[] = {
        {SZakonPromene(100, 200, 10), 0, L"a=100-200 da=10"},
        {SZakonPromene(100, 200, 10), -1, L"100-200/10"},
        {SZakonPromene(100, 200, 10), 27, L"bb=100-200 dbb=10"},
        {odDo, 2, L"c=1-2"},
        {odDo, -5, L"1-2"},
        {SZakonPromene(5), 0, L"a=5"},
        {SZakonPromene(5), -1, L"5"},
        {SZakonPromene(), -1, L"~"},
        {SZakonPromene(), 1, L"b=~"},
        {nepoznat, -1, L"~"},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(s.tekst, Tekst(s.zakon, s.indeks));

    // The unit and decimals come from the format.
    CFormatJedinice cm;
    EXPECT_EQ(L"10 cm-20 cm/1.5 cm", SZakonPromene(0.1, 0.2, 0.015).Formatiraj(cm, -1).Str());
    CFormatKompleksneJedinice kompleksni;
    kompleksni.m_iBrojDecimala = 0;
    kompleksni.m_iPrikazSimbola = 0;
    EXPECT_EQ(L"a=100-200 da=10", SZakonPromene(100, 200, 10).Formatiraj(kompleksni, 0).Str());
    EXPECT_EQ(L"*0", SZakonPromene::FormatirajSrVr(kompleksni, 0).Str());
    EXPECT_EQ(L"*245", SZakonPromene::FormatirajSrVr(kompleksni, 245.2).Str());
}

TEST(ZakonPromeneTest, VariableNamesCountInBase26)
{
    const struct
    {
        int i;
        std::wstring ime;
    } slucajevi[] = {{0, L"a"}, {-3, L"a"}, {25, L"z"}, {26, L"ba"}, {27, L"bb"}, {52, L"ca"}, {676, L"baa"}};
    for (const auto& s : slucajevi)
        EXPECT_EQ(s.ime, SZakonPromene::ImePromenljive(s.i).Str()) << s.i;
}

TEST(ZakonPromeneTest, ShiftingMovesFirstAndLastOnly)
{
    SZakonPromene k(5);
    EXPECT_EQ(5, k.Konstanta());
    k += 2;
    EXPECT_EQ(L"7", Tekst(k));
    k *= 0.01;
    EXPECT_EQ(L"0.07", Tekst(k));
    k -= 0.07;
    EXPECT_EQ(L"0", Tekst(k));

    SZakonPromene z(100, 200, 10);
    z.m_dVrednosti[1][2] = 3;
    z += 5;
    EXPECT_EQ((std::vector<double>{105, 205, 10, 0, 0, 3, 0, 0, 0}), Vrednosti(z));

    // An undefined law keeps its values.
    SZakonPromene n;
    n.m_dVrednosti[0][0] = 4;
    n += 1;
    EXPECT_EQ(4, n.Konstanta());

    // Segment records above 0 move while they stay above 0.
    SZakonPromene s = SaSegmentima({{3, 4, 5}, {0, 1, 2}, {-1, 1, 1}, {1, 8, 9}});
    s += -4;
    EXPECT_EQ(SDuzinaSeg(3, 4, 5), s.m_arrDuzineSeg[0]);
    EXPECT_EQ(SDuzinaSeg(0, 1, 2), s.m_arrDuzineSeg[1]);
    EXPECT_EQ(SDuzinaSeg(-1, 1, 1), s.m_arrDuzineSeg[2]);
    EXPECT_EQ(SDuzinaSeg(1, 8, 9), s.m_arrDuzineSeg[3]);
    s -= 2;
    EXPECT_EQ(SDuzinaSeg(1, 2, 3), s.m_arrDuzineSeg[0]);
    EXPECT_EQ(SDuzinaSeg(1, 8, 9), s.m_arrDuzineSeg[3]);
}

TEST(ZakonPromeneTest, ScalingTouchesTheColumnsOfTheType)
{
    SZakonPromene z(100, 200, 10);
    for (int r = 1; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            z.m_dVrednosti[r][k] = r * 10 + k;
    z.m_arrDuzineSeg.Add(SDuzinaSeg(1, 2, 3));
    z.m_arrDuzineSeg.Add(SDuzinaSeg(0, 2, 3));
    SZakonPromene pre = z;
    z *= 2;
    EXPECT_EQ((std::vector<double>{200, 400, 20, 20, 22, 24, 40, 42, 44}), Vrednosti(z));
    EXPECT_EQ(SDuzinaSeg(2, 4, 6), z.m_arrDuzineSeg[0]);
    EXPECT_EQ(SDuzinaSeg(0, 2, 3), z.m_arrDuzineSeg[1]);
    z /= 2;
    EXPECT_EQ(Vrednosti(pre), Vrednosti(z));

    // Type 1 leaves the step column, type 2 all but the first.
    z.m_nTip = SZakonPromene::etOdDo;
    z.PretvoriUMetre(10);
    EXPECT_EQ((std::vector<double>{1000, 2000, 10, 100, 110, 12, 200, 210, 22}), Vrednosti(z));
    z.m_nTip = SZakonPromene::etKonstanta;
    z *= 0.1;
    EXPECT_EQ((std::vector<double>{100, 2000, 10, 10, 110, 12, 20, 210, 22}), Vrednosti(z));
    z.m_nTip = SZakonPromene::etNedefinisan;
    z *= 3;
    EXPECT_EQ((std::vector<double>{100, 2000, 10, 10, 110, 12, 20, 210, 22}), Vrednosti(z));
}

TEST(ZakonPromeneTest, Comparison)
{
    SZakonPromene a(100, 200, 10), b(100, 200, 10);
    EXPECT_EQ(a, b);
    b.m_dVrednosti[2][2] += 1e-12;
    EXPECT_NE(a, b);

    // Only the columns of the type count.
    SZakonPromene k1(5), k2(5);
    k2.m_dVrednosti[0][1] = 9;
    k2.m_dVrednosti[1][2] = 9;
    EXPECT_EQ(k1, k2);
    k2.m_dVrednosti[2][0] = 1;
    EXPECT_NE(k1, k2);
    EXPECT_NE(SZakonPromene(5), SZakonPromene(5, 5, 0));
    SZakonPromene nan(std::nan(""));
    EXPECT_NE(nan, nan);

    // Undefined laws are all equal, whatever they hold.
    SZakonPromene u1, u2;
    u2.m_dVrednosti[0][0] = 3;
    u2.m_arrDuzineSeg.Add(SDuzinaSeg(1, 1, 1));
    EXPECT_EQ(u1, u2);

    // Segment records agree within 0.0001.
    EXPECT_EQ(SaSegmentima({{1, 2, 3}}), SaSegmentima({{1.00005, 2.00005, 2.99995}}));
    EXPECT_NE(SaSegmentima({{1, 2, 3}}), SaSegmentima({{1, 2.0002, 3}}));
    EXPECT_NE(SaSegmentima({{1, 2, 3}}), SaSegmentima({{1, 2, 3}, {1, 2, 3}}));
}

TEST(ZakonPromeneTest, SnappingRoundsSegmentsNotBelowZero)
{
    SZakonPromene z = SaSegmentima({{12.5, 7.4, -2.5}, {0, 2.4, 2.6}, {-1, 2.4, 2.6}});
    SZakonPromene pre = z;
    z.Zaokruzenje(5);
    EXPECT_EQ(SDuzinaSeg(15, 5, 0), z.m_arrDuzineSeg[0]);
    EXPECT_EQ(SDuzinaSeg(0, 0, 5), z.m_arrDuzineSeg[1]);
    EXPECT_EQ(SDuzinaSeg(-1, 2.4, 2.6), z.m_arrDuzineSeg[2]);
    EXPECT_EQ(Vrednosti(pre), Vrednosti(z));

    for (double korak : {0.0, 1e-9, -5.0})
    {
        SZakonPromene n = pre;
        n.Zaokruzenje(korak);
        EXPECT_EQ(pre.m_arrDuzineSeg[0], n.m_arrDuzineSeg[0]) << korak;
    }
}
} // namespace

} // namespace ZakonPromeneTests
