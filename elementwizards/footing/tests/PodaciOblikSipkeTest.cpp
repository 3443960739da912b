// The bar-shape records of the footings: new records, the kind setter and the stirrup pictures'
// kinds, the dimensions each kind uses, the stored record (round trip, layout, refusals,
// equality) and the sketch built from a record.
#include "elementwizards/footing/BarSketch.h"
#include "elementwizards/footing/PodaciOblikSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "testkit/TempFolderTest.h"
#include "testkit/Zapis.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace PodaciOblikSipkeTests
{
namespace
{
class PodaciOblikSipkeTest : public CTempFolderTest
{
};

template <class O> std::string Bajtovi(const O& o)
{
    return Slika([&](AFiler& f) { EXPECT_EQ(1, o.ToFiler(f)); });
}

// Every stored field away from its initial value.
template <class O> O Popunjen()
{
    O o;
    o.m_nTip = 3;
    o.m_bKaoUzengija = true;
    o.m_bKraj1 = true;
    o.m_bKraj2 = false;
    o.m_eKukaPocetak = 2;
    o.m_eKukaKraj = 0;
    o.m_dH1 = 0.35;
    o.m_dH2 = 0.125;
    o.m_dL1 = 0.4;
    o.m_dL2 = 0.2;
    o.m_nSegment1 = 0;
    o.m_nSegment2 = 4;
    return o;
}

// The record as bytes: version, kind, three flags, hooks, four dimensions, two marks.
CZapis Zapis(int verzija, int tip, int kukaPocetak, int kukaKraj, int segment1, int segment2)
{
    CZapis z;
    z.I(verzija).I(tip).B(1).B(1).B(0).I(kukaPocetak).I(kukaKraj).D(0.35).D(0.125).D(0.4).D(0.2);
    return z.I(segment1).I(segment2);
}

template <class O> void OcekujIste(const O& a, const O& b)
{
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.m_nTip, b.m_nTip);
    EXPECT_EQ(a.m_nSegment1, b.m_nSegment1);
    EXPECT_EQ(a.m_nSegment2, b.m_nSegment2);
}
} // namespace

TEST_F(PodaciOblikSipkeTest, NewRecordsKindsAndTheirFlags)
{
    const CPodaciOblikSipke sipka;
    const CPodaciOblikUzengije uzengija;
    for (const APodaciOblikSipke* o : {(const APodaciOblikSipke*)&sipka, (const APodaciOblikSipke*)&uzengija})
    {
        EXPECT_EQ(1, o->m_eKukaPocetak);
        EXPECT_EQ(1, o->m_eKukaKraj);
        EXPECT_EQ(0.0, o->m_dH1 + o->m_dH2 + o->m_dL1 + o->m_dL2);
        EXPECT_EQ(-1, o->m_nSegment1);
        EXPECT_EQ(-1, o->m_nSegment2);
        EXPECT_EQ(0, o->m_nTip);
    }
    EXPECT_FALSE(sipka.m_bKaoUzengija);
    EXPECT_TRUE(uzengija.m_bKaoUzengija);

    // Bars: the closed kinds are bent as stirrups; only the straight bar has free ends.
    struct
    {
        int tip;
        bool uzengija, krajevi;
    } const sipke[] = {{0, false, true}, {1, false, false}, {2, true, false},
                       {3, true, false}, {4, false, false}, {5, false, false}};
    for (const auto& c : sipke)
    {
        CPodaciOblikSipke o = Popunjen<CPodaciOblikSipke>();
        o.SetTipOblika(c.tip);
        EXPECT_EQ(c.tip, o.m_nTip);
        EXPECT_EQ(c.tip, o.GetTipOblika());
        EXPECT_EQ(c.uzengija, o.m_bKaoUzengija) << c.tip;
        EXPECT_EQ(c.krajevi, o.m_bKraj1) << c.tip;
        EXPECT_EQ(c.krajevi, o.m_bKraj2) << c.tip;
    }

    // Stirrups: the picture's kind; the stirrup flag stays.
    struct
    {
        int indeks, tip;
    } const uzengije[] = {{0, 0}, {1, 1}, {2, 4}, {3, 5}, {4, 2}, {5, 3}, {-1, 0}, {6, 0}, {7, 0}};
    for (const auto& c : uzengije)
    {
        EXPECT_EQ(c.tip, CPodaciOblikUzengije::TipOblikaIzIndeksa(c.indeks)) << c.indeks;
        CPodaciOblikUzengije o;
        o.m_bKraj1 = o.m_bKraj2 = c.tip != 0;
        o.SetTipOblika(c.indeks);
        EXPECT_EQ(c.indeks, o.m_nTip);
        EXPECT_EQ(c.tip, o.GetTipOblika()) << c.indeks;
        EXPECT_TRUE(o.m_bKaoUzengija);
        EXPECT_EQ(c.tip == 0, o.m_bKraj1) << c.indeks;
        EXPECT_EQ(c.tip == 0, o.m_bKraj2) << c.indeks;
    }
}

TEST_F(PodaciOblikSipkeTest, DimensionsEachKindUses)
{
    using M = std::vector<bool>;
    // h1, l1, h2, l2; h2 is never used.
    const M mere[] = {{false, false, false, false}, {true, false, false, false}, {true, false, false, false},
                      {true, false, false, false},  {true, true, false, false},  {true, true, false, true}};
    for (int tip = 0; tip < 6; ++tip)
    {
        CPodaciOblikSipke sipka;
        sipka.m_nTip = tip;
        bool k[4] = {true, true, true, true};
        sipka.GetKoriscenjeMera(k);
        EXPECT_EQ(mere[tip], M(k, k + 4)) << tip;
    }
    // Stirrups by the kind of their picture.
    const int indeksi[] = {0, 1, 4, 5, 2, 3};
    for (int tip = 0; tip < 6; ++tip)
    {
        CPodaciOblikUzengije uzengija;
        uzengija.m_nTip = indeksi[tip];
        bool k[4] = {true, true, true, true};
        uzengija.GetKoriscenjeMera(k);
        EXPECT_EQ(mere[tip], M(k, k + 4)) << tip;
    }
}

TEST_F(PodaciOblikSipkeTest, TheRecordRoundTripsInItsLayout)
{
    const std::string ocekivano = Zapis(1, 3, 2, 0, 0, 4).Bajtovi();
    ASSERT_EQ(59u, ocekivano.size());
    const CPodaciOblikSipke sipka = Popunjen<CPodaciOblikSipke>();
    const CPodaciOblikUzengije uzengija = Popunjen<CPodaciOblikUzengije>();
    EXPECT_EQ(ocekivano, Bajtovi(sipka));
    EXPECT_EQ(ocekivano, Bajtovi(uzengija));
    EXPECT_EQ(ocekivano, Slika([&](AFiler& f) { EXPECT_EQ(1, sipka.ToFiler2005(f)); }));
    {
        CPrebacivacFileraNaFormat2005 u2005;
        EXPECT_EQ(ocekivano, Bajtovi(sipka));
    }

    CPodaciOblikSipke s;
    CUcitanFiler f1(ocekivano);
    ASSERT_EQ(1, s.FromFiler(f1));
    OcekujIste(sipka, s);
    CPodaciOblikUzengije u;
    u.m_bKaoUzengija = false;
    CUcitanFiler f2(ocekivano);
    ASSERT_EQ(1, u.FromFiler(f2));
    OcekujIste(uzengija, u);
    // Any byte other than 0 is a set flag.
    std::string dva = ocekivano;
    dva[8] = 2;
    CPodaciOblikSipke d;
    CUcitanFiler f3(dva);
    ASSERT_EQ(1, d.FromFiler(f3));
    EXPECT_TRUE(d.m_bKaoUzengija);
}

TEST_F(PodaciOblikSipkeTest, AReadRefusesWhatNoRecordHoldsAndKeepsTheTarget)
{
    struct
    {
        const char* sta;
        std::string bajtovi;
        bool poruka;
    } const slucajevi[] = {
        {"version 2", Zapis(2, 3, 2, 0, 0, 4).Bajtovi(), true},
        {"version 0", Zapis(0, 3, 2, 0, 0, 4).Bajtovi(), true},
        {"kind 6", Zapis(1, 6, 1, 1, -1, -1).Bajtovi(), false},
        {"kind -1", Zapis(1, -1, 1, 1, -1, -1).Bajtovi(), false},
        {"start hook 3", Zapis(1, 1, 3, 1, -1, -1).Bajtovi(), false},
        {"end hook -1", Zapis(1, 1, 1, -1, -1, -1).Bajtovi(), false},
        {"mark 5", Zapis(1, 4, 1, 1, 5, 4).Bajtovi(), false},
        {"mark -2", Zapis(1, 4, 1, 1, 0, -2).Bajtovi(), false},
        {"short", Zapis(1, 3, 2, 0, 0, 4).Bajtovi().substr(0, 58), false},
        {"empty", "", false},
    };
    const CPodaciOblikSipke pre = Popunjen<CPodaciOblikSipke>();
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        os::ClearMessageBoxLog();
        CPodaciOblikSipke s = pre;
        s.m_dH1 = 0.9;
        CUcitanFiler f(c.bajtovi);
        EXPECT_EQ(0, s.FromFiler(f));
        EXPECT_EQ(0.9, s.m_dH1);
        EXPECT_EQ(pre.m_nTip, s.m_nTip);
        EXPECT_EQ(pre.m_nSegment2, s.m_nSegment2);
        CPodaciOblikUzengije u;
        CUcitanFiler g(c.bajtovi);
        EXPECT_EQ(0, u.FromFiler(g));
        EXPECT_EQ(0, u.m_nTip);
        if (c.poruka)
        {
            ASSERT_EQ(2u, os::MessageBoxLog().size());
            const std::wstring verzija = c.sta[8] == '2' ? L"2" : L"0";
            EXPECT_NE(std::wstring::npos,
                      os::MessageBoxLog()[0].text.find(L"Object version error! Version: " + verzija));
            EXPECT_NE(std::wstring::npos, os::MessageBoxLog()[0].text.find(L"SipkaFactory"));
        }
        else
            EXPECT_TRUE(os::MessageBoxLog().empty());
    }
}

TEST_F(PodaciOblikSipkeTest, EqualityComparesTheShapeNotItsKindOrMarks)
{
    const CPodaciOblikSipke a = Popunjen<CPodaciOblikSipke>();
    CPodaciOblikSipke b = a;
    b.m_nTip = 1;
    b.m_nSegment1 = b.m_nSegment2 = -1;
    EXPECT_TRUE(a == b);
    const std::vector<void (*)(CPodaciOblikSipke&)> promene = {
        [](CPodaciOblikSipke& o) { o.m_bKaoUzengija = !o.m_bKaoUzengija; },
        [](CPodaciOblikSipke& o) { o.m_bKraj1 = !o.m_bKraj1; },
        [](CPodaciOblikSipke& o) { o.m_bKraj2 = !o.m_bKraj2; },
        [](CPodaciOblikSipke& o) { o.m_eKukaPocetak = 1; },
        [](CPodaciOblikSipke& o) { o.m_eKukaKraj = 1; },
        [](CPodaciOblikSipke& o) { o.m_dH1 = std::nextafter(o.m_dH1, 1.0); },
        [](CPodaciOblikSipke& o) { o.m_dH2 += 1e-12; },
        [](CPodaciOblikSipke& o) { o.m_dL1 += 1e-12; },
        [](CPodaciOblikSipke& o) { o.m_dL2 += 1e-12; },
    };
    for (size_t i = 0; i < promene.size(); ++i)
    {
        CPodaciOblikSipke c = a;
        promene[i](c);
        EXPECT_FALSE(a == c) << i;
    }
    EXPECT_TRUE(CPodaciOblikUzengije() == CPodaciOblikUzengije());
}

namespace
{
struct SCvor
{
    double x, y;
};

std::vector<SCvor> Cvorovi(const CPoliLinija2d& p)
{
    std::vector<SCvor> c;
    for (int i = 0; i < p.BrojCvorova(); ++i)
        c.push_back({p.GetCvor(i).GetX(), p.GetCvor(i).GetY()});
    return c;
}

void OcekujCvorove(const std::vector<SCvor>& ocekivani, const CPoliLinija2d& p)
{
    const std::vector<SCvor> c = Cvorovi(p);
    ASSERT_EQ(ocekivani.size(), c.size());
    for (size_t i = 0; i < c.size(); ++i)
    {
        EXPECT_NEAR(ocekivani[i].x, c[i].x, 1e-9) << i;
        EXPECT_NEAR(ocekivani[i].y, c[i].y, 1e-9) << i;
    }
}
} // namespace

// Start (1, 2), along +x for 10 units, h 0.3 m, l1 0.2 m, l2 0.1 m at 0.1 m per unit: legs of 3
// units, hooks of 2 and 1 (kind 4 takes l1 for both).
TEST_F(PodaciOblikSipkeTest, TheSketchOfEachKind)
{
    struct
    {
        int tip;
        std::vector<SCvor> cvorovi;
        int segment1, segment2;
    } const slucajevi[] = {
        {0, {{1, 2}, {11, 2}}, -1, -1},
        {1, {{1, 5}, {1, 2}, {11, 2}, {11, 5}}, -1, -1},
        {2, {{11, 5}, {11, 2}, {1, 2}, {1, 5}, {11, 5}}, 3, -1},
        {3, {{11, 2}, {11, 5}, {1, 5}, {1, 2}, {11, 2}, {11, 5}}, 1, -1},
        {4, {{3, 5}, {1, 5}, {1, 2}, {11, 2}, {11, 5}, {9, 5}}, 0, 4},
        {5, {{3, 5}, {1, 5}, {1, 2}, {11, 2}, {11, 5}, {10, 5}}, 0, 4},
    };
    CBarSketch skica(CTacka2d(1, 2), CVektor2d(5, 0), 10, 0, 0, 0.1);
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.tip);
        CPodaciOblikSipke o;
        o.m_nTip = c.tip;
        o.m_dH1 = 0.3;
        o.m_dL1 = 0.2;
        o.m_dL2 = 0.1;
        o.m_nSegment1 = o.m_nSegment2 = 7;
        const CPoliLinija2d p = skica.BuildPolyline(o);
        OcekujCvorove(c.cvorovi, p);
        OcekujCvorove(c.cvorovi, skica.Polyline());
        EXPECT_EQ(c.segment1, o.m_nSegment1);
        EXPECT_EQ(c.segment2, o.m_nSegment2);
        EXPECT_EQ(c.tip == 2, p.Zatvoren(CToler::gDefltTol));
    }

    // A stirrup takes the kind of its picture; a kind the sketch lacks leaves it empty.
    CPodaciOblikUzengije u;
    u.SetTipOblika(4);
    u.m_dH1 = 0.3;
    EXPECT_EQ(5, skica.BuildPolyline(u).BrojCvorova());
    EXPECT_EQ(3, u.m_nSegment1);
    CPodaciOblikSipke nepoznat;
    nepoznat.m_nTip = 9;
    nepoznat.m_nSegment1 = 7;
    EXPECT_EQ(0, skica.BuildPolyline(nepoznat).BrojCvorova());
    EXPECT_EQ(7, nepoznat.m_nSegment1);
}

TEST_F(PodaciOblikSipkeTest, TheSketchFollowsItsPlacementAndHookAngles)
{
    // Along +y: the legs go towards -x; hooks turned by 90 degrees point along the legs, each
    // mirroring the other.
    const double pi2 = std::numbers::pi / 2;
    CBarSketch skica(CTacka2d(0, 0), CVektor2d(0, 2), 4, pi2, pi2, 1);
    CPodaciOblikSipke o;
    o.m_nTip = 5;
    o.m_dH1 = 1;
    o.m_dL1 = 0.5;
    o.m_dL2 = 0.25;
    OcekujCvorove({{-1.5, 0}, {-1, 0}, {0, 0}, {0, 4}, {-1, 4}, {-1.25, 4}}, skica.BuildPolyline(o));
    // Hooks turned by 45 degrees mirror each other about the middle of the bar.
    CBarSketch kosa(CTacka2d(0, 0), CVektor2d(1, 0), 4, pi2 / 2, pi2 / 2, 1);
    o.m_nTip = 4;
    const double k = 0.5 / std::sqrt(2.0);
    OcekujCvorove({{k, 1 + k}, {0, 1}, {0, 0}, {4, 0}, {4, 1}, {4 - k, 1 + k}}, kosa.BuildPolyline(o));

    skica.SetStartPoint(CTacka2d(1, 1));
    skica.SetLength(2);
    o.m_nTip = 0;
    OcekujCvorove({{1, 1}, {1, 3}}, skica.BuildPolyline(o));
}
} // namespace PodaciOblikSipkeTests
