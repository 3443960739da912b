// The legacy slab series: a new series, its setters' rules, its records of every version with
// their repairs, its bar counts, and the placement along a line or an arc.
#include "s3convert/Config/LegacyTol.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/Series/SerijaUPloci.h"
#include "testkit/LegacyZapis.h"
#include "host/Arx.h"
#include "host/ge/AcGeCircArc3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace LegacySlabSeriesTests
{
namespace
{
using s3poly::ClGePolyline3d;
constexpr double kPi = 3.14159265358979323846;

ClGePolyline3d Duz(const AcGePoint3d& a, const AcGePoint3d& b)
{
    ClGePolyline3d p;
    p.AppendPoint(a);
    p.AppendPoint(b);
    return p;
}

ClGePolyline3d Luk(const AcGePoint3d& a, const AcGePoint3d& m, const AcGePoint3d& b)
{
    ClGePolyline3d p;
    p.AppendSegment(AcGeCircArc3d(a, m, b));
    return p;
}

// The quarter arc of radius 10 about the origin from (10, 0, 0) to (0, 10, 0).
ClGePolyline3d Cetvrtina()
{
    const double k = 10 / std::sqrt(2.0);
    return Luk(AcGePoint3d(10, 0, 0), AcGePoint3d(k, k, 0), AcGePoint3d(0, 10, 0));
}

std::string Bajtovi(const ClGePolyline3d& p)
{
    AcDbDwgFiler f;
    p.dwgOutFields(&f);
    return std::string(f.bytes().begin(), f.bytes().end());
}

std::vector<ClSegSer> Segmenti(const ClSerija& s)
{
    std::vector<ClSegSer> out;
    s.GetSegments(out);
    return out;
}

class LegacySlabSeriesTest : public ::testing::Test
{
protected:
    void SetUp() override { SetUpLegacyTol(); }
};

// A new series: one stretch of 100 at 10 (11 bars), both end crossings 0.5, the new label style,
// angle 0, no dimension line; the representative stays within 0 to 1; a bar along the
// distribution is refused; a radial series answers the right angle nearer its own.
TEST_F(LegacySlabSeriesTest, NewSeriesAndSetters)
{
    ClSerijaUPloci s;
    const std::vector<ClSegSer> segmenti = Segmenti(s);
    ASSERT_EQ(1u, segmenti.size());
    EXPECT_EQ(100.0, segmenti[0].m_dDuzina);
    EXPECT_EQ(10.0, segmenti[0].m_dRazmak);
    EXPECT_EQ(11, segmenti[0].m_nBroj);
    double sred, poc, kraj;
    s.GetParametrePreseka(sred, poc, kraj);
    EXPECT_EQ(0.0, sred);
    EXPECT_EQ(0.5, poc);
    EXPECT_EQ(0.5, kraj);
    EXPECT_EQ(1, s.GetNoviStilOznake());
    EXPECT_EQ(0.0, s.GetUgao());
    EXPECT_EQ(0, s.GetCrtajKotnuLiniju());
    EXPECT_EQ(0, s.GetTipSerije());

    for (auto [t, ocekivano] : {std::pair{1.7, 1.0}, {-0.2, 0.0}, {0.3, 0.3}, {1.0, 1.0}, {0.0, 0.0}})
    {
        s.SetParamReprezenta(t);
        EXPECT_EQ(ocekivano, s.GetParamReprezenta()) << t;
    }
    const struct
    {
        double pre, novi, posle;
    } uglovi[] = {{kPi / 2, 0, kPi / 2},
                  {kPi / 2, kPi, kPi / 2},
                  {kPi / 2, kPi / 3, kPi / 3},
                  {-kPi / 2, 0, 3 * kPi / 2}};
    for (const auto& r : uglovi)
    {
        ClSerijaUPloci u;
        u.SetUgao(kPi / 2);
        if (r.pre < 0)
        {
            // A negative angle as an old record holds it, turned positive by the next setter.
            AcDbDwgFiler f;
            u.dwgOutFields(&f);
            std::vector<BYTE> b = f.bytes();
            const size_t mesto = b.size() - 128 - 24 - 12 - 8;
            std::memcpy(b.data() + mesto, &r.pre, 8);
            AcDbDwgFiler c(b);
            ASSERT_EQ(Acad::eOk, u.dwgInFields(&c));
            ASSERT_EQ(r.pre, u.GetUgao());
        }
        u.SetUgao(r.novi);
        EXPECT_NEAR(r.posle, u.GetUgao(), 1e-12) << r.novi;
    }

    // Radial only over an arc.
    ClSerijaUPloci p;
    p.SetLinijaRaspodele(Duz({0, 0, 0}, {100, 0, 0}));
    p.SetRadijalno(1);
    EXPECT_EQ(0, p.GetRadijalno());
    p.SetLinijaRaspodele(Cetvrtina());
    p.SetRadijalno(1);
    EXPECT_EQ(1, p.GetRadijalno());
    for (auto [ugao, ocekivano] : {std::pair{1.0, kPi / 2}, {4.0, 3 * kPi / 2}, {kPi, 3 * kPi / 2}})
    {
        p.SetUgao(ugao);
        EXPECT_NEAR(ocekivano, p.GetUgao(), 1e-12) << ugao;
    }
}

// The record of every version: versions 4 to 6 take both end crossings from the
// representative's, versions 4 to 8 the old label style, versions 4 to 10 store their
// distribution line again (the first stretch fits the width); an arc clears the kept shape flag.
TEST_F(LegacySlabSeriesTest, RecordVersions)
{
    ClSerijaUPloci baza;
    AcDbDwgFiler b;
    baza.ClSerija::dwgOutFields(&b);
    const std::string serija(b.bytes().begin(), b.bytes().end());
    auto Zapis = [&](int v, const ClGePolyline3d& linija, int sacuvan)
    {
        CLegacyZapis z;
        z.R(serija).I(v);
        if (v >= 12) z.I(sacuvan);
        if (v >= 10) z.I(1);
        if (v >= 9) z.I(1);
        if (v >= 8) z.I(1);
        if (v >= 7) z.D(0.2).D(0.8);
        if (v >= 6) z.I(0).R(Bajtovi(ClGePolyline3d()));
        if (v >= 5) z.I(2);
        z.P(1, 2, 0).V(1, 0, 0).I(0).R(Bajtovi(linija));
        // Representative 0.5, its crossing 0.4, reference angle 0, angle pi / 6.
        z.D(0.5).D(0.4).D(0).D(kPi / 6).I(0).I(100).I(1).V(1, 0, 0).M();
        return z;
    };
    const ClGePolyline3d prava = Duz({0, 0, 0}, {100, 0, 0});
    const struct
    {
        int verzija;
        double poc, kraj;
        int stil;
        double duzina; // of the first stretch after reading
    } redovi[] = {{4, 0.4, 0.4, 0, 50},  {6, 0.4, 0.4, 0, 50},   {7, 0.2, 0.8, 0, 50},  {9, 0.2, 0.8, 1, 50},
                  {10, 0.2, 0.8, 1, 50}, {11, 0.2, 0.8, 1, 100}, {12, 0.2, 0.8, 1, 100}};
    for (const auto& r : redovi)
    {
        ClSerijaUPloci s;
        auto f = Zapis(r.verzija, prava, 1).Filer();
        ASSERT_EQ(Acad::eOk, s.dwgInFields(&f)) << r.verzija;
        EXPECT_EQ(f.bytes().size(), f.position()) << r.verzija;
        double sred, poc, kraj;
        s.GetParametrePreseka(sred, poc, kraj);
        EXPECT_EQ(0.4, sred);
        EXPECT_EQ(r.poc, poc) << r.verzija;
        EXPECT_EQ(r.kraj, kraj) << r.verzija;
        EXPECT_EQ(r.stil, s.GetNoviStilOznake()) << r.verzija;
        EXPECT_NEAR(r.duzina, Segmenti(s)[0].m_dDuzina, 1e-9) << r.verzija;
        EXPECT_EQ(r.verzija >= 12 ? 1 : 0, s.GetOblikSacuvan()) << r.verzija;
        EXPECT_EQ(1, s.GetObostrano());
        EXPECT_EQ(100, s.GetRezimReprezenta());
        EXPECT_TRUE(s.GetTackaOznake().isEqualTo(AcGePoint3d(1, 2, 0)));

        // Written as version 12 and read back the same.
        AcDbDwgFiler pisac;
        ASSERT_EQ(Acad::eOk, s.dwgOutFields(&pisac));
        int32_t verzija = 0;
        std::memcpy(&verzija, pisac.bytes().data() + serija.size(), 4);
        EXPECT_EQ(12, verzija);
        ClSerijaUPloci opet;
        AcDbDwgFiler citac(pisac.bytes());
        ASSERT_EQ(Acad::eOk, opet.dwgInFields(&citac));
        opet.GetParametrePreseka(sred, poc, kraj);
        EXPECT_EQ(r.kraj, kraj);
        EXPECT_EQ(r.stil, opet.GetNoviStilOznake());
        EXPECT_NEAR(r.duzina, Segmenti(opet)[0].m_dDuzina, 1e-9);
    }
    // An arc clears the kept shape flag.
    ClSerijaUPloci s;
    auto f = Zapis(12, Cetvrtina(), 1).Filer();
    ASSERT_EQ(Acad::eOk, s.dwgInFields(&f));
    EXPECT_EQ(0, s.GetOblikSacuvan());
    for (int v : {3, 13})
    {
        ClSerijaUPloci odbijena;
        auto g = Zapis(v, prava, 1).Filer();
        EXPECT_EQ(Acad::eMakeMeProxy, odbijena.dwgInFields(&g)) << v;
        EXPECT_EQ(0, odbijena.GetObostrano());
    }
}

// Bars on both faces count twice; none when only the specified are asked for and the series is
// not specified.
TEST_F(LegacySlabSeriesTest, Counts)
{
    const struct
    {
        int obostrano, specifikacija, samoSpecifikovane, broj;
    } redovi[] = {{0, 1, 1, 11}, {1, 1, 1, 22}, {1, 0, 1, 0}, {1, 0, 0, 22}};
    for (const auto& r : redovi)
    {
        ClSerijaUPloci s;
        s.SetObostrano(r.obostrano);
        s.SetSpecifikacija(r.specifikacija);
        EXPECT_EQ(r.broj, s.GetBrojSipki(r.samoSpecifikovane));
        EXPECT_EQ(r.obostrano ? 2 : 1, s.GetBrojStrana());
    }
}

// Points, directions and widths along a line and a quarter arc, radial and not; the radial flag
// as the stored arc sets it; the full circle through a point.
TEST_F(LegacySlabSeriesTest, Placement)
{
    ClSerijaUPloci s;
    s.SetUgao(kPi / 2);
    ASSERT_EQ(1, s.SetLinijaRaspodele(Duz({0, 0, 0}, {100, 0, 0})));
    EXPECT_TRUE(s.GetTackaNaParametru(0.25).isEqualTo(AcGePoint3d(25, 0, 0)));
    EXPECT_TRUE(s.GetSmerNaParametru(0.25).isEqualTo(AcGeVector3d(1, 0, 0)));
    EXPECT_NEAR(100.0, s.GetSirinaRaspodele(), 1e-9);
    s.SetUgao(kPi / 6);
    EXPECT_NEAR(50.0, s.GetSirinaRaspodele(), 1e-9);
    s.SetUgao(5 * kPi / 6);
    EXPECT_NEAR(50.0, s.GetSirinaRaspodele(), 1e-9);
    // The first stretch follows a stored line.
    s.SetUgao(kPi / 2);
    s.SetLinijaRaspodele(Duz({0, 0, 0}, {0, 40, 0}));
    EXPECT_NEAR(40.0, Segmenti(s)[0].m_dDuzina, 1e-9);
    EXPECT_TRUE(s.GetTackaNaParametru(0.5).isEqualTo(AcGePoint3d(0, 20, 0)));

    const double k = std::sqrt(2.0) / 2;
    for (int radijalno : {1, 0})
    {
        ClSerijaUPloci a;
        a.SetUgao(kPi / 2);
        a.SetLinijaRaspodele(Cetvrtina());
        a.SetRadijalno(radijalno);
        EXPECT_TRUE(a.GetTackaNaParametru(0.5).isEqualTo(AcGePoint3d(10 * k, 10 * k, 0))) << radijalno;
        EXPECT_TRUE(a.GetSmerNaParametru(0.5).isEqualTo(AcGeVector3d(-k, k, 0))) << radijalno;
        EXPECT_NEAR(radijalno ? 5 * kPi : 10 * std::sqrt(2.0), a.GetSirinaRaspodele(), 1e-9) << radijalno;
        EXPECT_TRUE(a.GetTackaNaParametru(0).isEqualTo(AcGePoint3d(10, 0, 0)));
        EXPECT_TRUE(a.GetTackaNaParametru(1).isEqualTo(AcGePoint3d(0, 10, 0)));
        if (radijalno)
        {
            const AcGePoint3d p = a.GetTackaNaParametru(1.0 / 3);
            EXPECT_NEAR(kPi / 6, std::atan2(p.y, p.x), 1e-9);
        }
    }

    // Radial flag: a half circle sets it, a quarter keeps it, a line clears it.
    ClSerijaUPloci r;
    r.SetLinijaRaspodele(Luk({10, 0, 0}, {0, 10, 0}, {-10, 0, 0}));
    EXPECT_EQ(1, r.GetRadijalno());
    r.SetLinijaRaspodele(Cetvrtina());
    EXPECT_EQ(1, r.GetRadijalno());
    r.SetLinijaRaspodele(Duz({0, 0, 0}, {10, 0, 0}));
    EXPECT_EQ(0, r.GetRadijalno());
    r.SetLinijaRaspodele(Cetvrtina());
    EXPECT_EQ(0, r.GetRadijalno());

    // The full circle: spacing 10 and radius 10 give 6 steps and an arc of 300 degrees; radius 1
    // is too small for the spacing.
    ClSerijaUPloci c;
    c.SetUgao(kPi / 2);
    c.SetLinijaRaspodele(Cetvrtina());
    EXPECT_EQ(0, c.SetCircleRadius(AcGePoint3d(1, 0, 0)));
    EXPECT_EQ(1, c.SetCircleRadius(AcGePoint3d(10, 0, 0)));
    EXPECT_EQ(1, c.GetRadijalno());
    EXPECT_NEAR(10 * 2 * kPi * 300 / 360, Segmenti(c)[0].m_dDuzina, 1e-6);
    ClGePolyline3d g;
    c.GetGeometrija(g);
    EXPECT_NEAR(10 * 2 * kPi * 300 / 360, g.GetTotalLength(), 1e-6);
}
// A series carrying its own bar shape, with the three crossings given.
class CSopstvena : public ClSerijaUPloci
{
public:
    CSopstvena(const ClGePolyline3d& oblik, double poc, double sred, double kraj)
    {
        m_bSopstveniOblik = 1;
        m_SopstveniOblik = oblik;
        m_dParamPresekaPoc = poc;
        m_dParamPresekaSred = sred;
        m_dParamPresekaKraj = kraj;
        m_vRefSmer = AcGeVector3d(1, 0, 0);
    }
};

// A shape of one straight segment is its own dominant direction and reference segment; the end
// bars and the representative cross at their stored fractions; the bars between have their
// starts on the line through those three bars' starts.
TEST_F(LegacySlabSeriesTest, BarsInPlace)
{
    const ClGePolyline3d uspravna = Duz({0, 0, 0}, {0, 30, 0});
    ClSerijaUPloci s;
    AcGeLineSeg3d ref, popreko;
    s.GetReferenceSegments(uspravna, ref, popreko);
    EXPECT_TRUE(ref.startPoint().isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(ref.endPoint().isEqualTo(AcGePoint3d(0, 30, 0)));
    EXPECT_NEAR(0.0, popreko.length(), 1e-9);
    ClGePolyline3d kanonski;
    MakeCanonicalShape(kanonski, uspravna);
    AcGePoint3d a, b;
    ASSERT_EQ(1, kanonski.SGetAt(0, a, b));
    EXPECT_TRUE((b - a).isParallelTo(AcGeVector3d(1, 0, 0)));

    // Bars of 30 across a line of 100: at 0, 0.5 and 1 they cross at 0.2, 0.4 and 0.6.
    CSopstvena p(Duz({0, 0, 0}, {30, 0, 0}), 0.2, 0.4, 0.6);
    p.SetUgao(kPi / 2);
    p.SetLinijaRaspodele(Duz({0, 0, 0}, {100, 0, 0}));
    p.SetParamReprezenta(0.5);
    const struct
    {
        double t, c;
        AcGePoint3d pocetak;
    } redovi[] = {{0, 0.2, {0, -6, 0}},
                  {0.5, 0.4, {50, -12, 0}},
                  {1, 0.6, {100, -18, 0}},
                  {0.25, 0.3, {25, -9, 0}},
                  {0.75, 0.5, {75, -15, 0}}};
    for (const auto& r : redovi)
    {
        AcGeLineSeg3d sipka;
        double c = -1;
        p.GetSegmentSipke(sipka, r.t, &c);
        EXPECT_NEAR(r.c, c, 1e-9) << r.t;
        EXPECT_TRUE(sipka.startPoint().isEqualTo(r.pocetak)) << r.t;
        EXPECT_NEAR(30.0, sipka.length(), 1e-9);
        EXPECT_TRUE((sipka.endPoint() - sipka.startPoint()).isParallelTo(AcGeVector3d(0, 1, 0)));
    }
    AcGeLineSeg3d reprezent;
    p.GetSegmentReprezenta(reprezent);
    EXPECT_TRUE(reprezent.startPoint().isEqualTo(AcGePoint3d(50, -12, 0)));
}
} // namespace
} // namespace LegacySlabSeriesTests
