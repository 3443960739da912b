#include "geometryzvx/series/PoznavalacKvantaRazmaka.h"
#include "geometryzvx/series/tests/LinijaSerijePomoc.h"

#include <gtest/gtest.h>

#include <map>

namespace LinijaSerijeSegmentiTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

// The bars each segment contributes, from the drawn-line choice.
std::vector<int> SvojeSipke(CLinijaSerije const& l)
{
    CArray<int> segmenti, sipke, prikazane, krajnje;
    CArray<double> parametri;
    l.DajPodatkeCrtaZaIzbor(segmenti, sipke, parametri, prikazane, krajnje);
    std::vector<int> broj(l.GetSegmenteLS().GetSize(), 0);
    for (int i = 0; i < segmenti.GetSize(); ++i)
        ++broj[segmenti[i]];
    return broj;
}

// A provider of a fixed quantum that counts how many of it live.
struct CKvant : APoznavalacKvantaRazmaka
{
    static inline double s_kvant = 2.5;
    static inline int s_napravljeno = 0, s_zivih = 0;
    CKvant()
    {
        ++s_napravljeno;
        ++s_zivih;
    }
    ~CKvant() override { --s_zivih; }
    double DajKvantRazmaka() override { return s_kvant; }
    static APoznavalacKvantaRazmaka* Napravi() { return new CKvant; }
};

// Installs the provider for one test.
struct CSaKvantom
{
    explicit CSaKvantom(double kvant)
    {
        CKvant::s_kvant = kvant;
        APoznavalacKvantaRazmaka::m_factory = &CKvant::Napravi;
    }
    ~CSaKvantom() { APoznavalacKvantaRazmaka::m_factory = nullptr; }
};

TEST(LinijaSerijeSegmenti, QuantumProvider)
{
    EXPECT_EQ(2.5, APoznavalacKvantaRazmaka::Daj());
    CSaKvantom kvant(5.0);
    CKvant::s_napravljeno = 0;
    EXPECT_EQ(5.0, APoznavalacKvantaRazmaka::Daj());
    EXPECT_EQ(5.0, APoznavalacKvantaRazmaka::Daj());
    EXPECT_EQ(2, CKvant::s_napravljeno);
    EXPECT_EQ(0, CKvant::s_zivih);
}

// A typed spacing goes down to whole quanta, a typed count gives a spacing up to whole quanta.
TEST(LinijaSerijeSegmenti, SpacingAndCountInQuanta)
{
    struct
    {
        double kvant;
        double razmak; // typed spacing, or 0 for a typed count
        int komada;    // typed count
        double L;
        double noviRazmak;
        int noviBroj;
    } slucajevi[] = {
        {2.5, 10, 0, 100, 10, 11}, {2.5, 15, 0, 100, 15, 8},  {2.5, 14, 0, 100, 12.5, 9},
        {2.5, 1, 0, 100, 2.5, 41}, {2.5, 15, 0, 0, 15, 2},    {2.5, 10, 0, 99.99995, 10, 11},
        {0, 14, 0, 100, 14, 9},    {1e-4, 14, 0, 100, 14, 9}, {2.5, 0, 8, 100, 15, 8},
        {2.5, 0, 11, 100, 10, 11}, {2.5, 0, 2, 1, 2.5, 2},    {0, 0, 8, 100, 100.0 / 7, 8},
        {2.5, 0, 1, 100, 100, 2},
    };
    for (auto const& c : slucajevi)
    {
        CSaKvantom kvant(c.kvant);
        CSegmentLinijeSerije s;
        const int nMin = 2;
        ASSERT_EQ(1, c.razmak > 0 ? s.SetRazmak(c.razmak, c.L, nMin) : s.SetBrojKomada(c.komada, c.L, nMin));
        EXPECT_NEAR(c.noviRazmak, s.GetRazmak(), 1e-12) << c.razmak << " " << c.komada;
        EXPECT_EQ(c.noviBroj, s.GetBrojKomada()) << c.razmak << " " << c.komada;
        EXPECT_EQ(c.razmak > 0 ? 0 : 1, s.GetZadnjiSetBrojKomada());
    }
}

// Refused counts and spacings change nothing.
TEST(LinijaSerijeSegmenti, RefusedCountsAndSpacings)
{
    CSegmentLinijeSerije s;
    s.SetBrojKomada(5, 40, 2);
    const CSegmentLinijeSerije pre = s;
    EXPECT_EQ(0, s.SetRazmak(1e-4, 100, 2));
    EXPECT_EQ(0, s.SetRazmak(-3, 100, 2));
    EXPECT_EQ(0, s.SetBrojKomada(1, 100, 1));
    EXPECT_EQ(0, s.SetBrojKomada(1000001, 100, 2));
    {
        CSaKvantom bezZaokruzivanja(0);
        EXPECT_EQ(0, s.SetRazmak(0.001, 1e6, 2)); // a million and more bars
        EXPECT_EQ(1, s.SetRazmak(1, 999999, 2));
        EXPECT_EQ(1000000, s.GetBrojKomada());
    }
    s = pre;
    EXPECT_EQ(0, s.SetRazmak(10, std::nan(""), 2));
    EXPECT_EQ(1, s.Jednake(pre, tol));

    // Along a slope of 30 degrees a line of 300 is 346.41 long: 25 bars at 15.
    CLinijaSerije l = Prava(300);
    LinijaSerijeStanje::Nagib(l, kPi / 6);
    ASSERT_EQ(1, l.SetRazmakNaSegmentu(0, 15));
    EXPECT_EQ(25, l.GetSegmenteLS()[0].GetBrojKomada());
    // Near 90 degrees the count would pass every bound.
    const CLinijaSerije strma = []
    {
        CLinijaSerije s = Prava(300);
        LinijaSerijeStanje::Nagib(s, kPi / 2 - 1e-12);
        return s;
    }();
    CLinijaSerije l2 = strma;
    EXPECT_EQ(0, l2.SetRazmakNaSegmentu(0, 15));
    EXPECT_EQ(0, l2.SetBrojKomadaNaSegmentu(0, 1000001));
    EXPECT_EQ(std::vector<std::string>(), LinijaSerijeStanje::Razlike(strma, l2));
}

TEST(LinijaSerijeSegmenti, DefaultSparseIndices)
{
    struct
    {
        int komada;
        int pocSvoja, krajSvoja, poslednjiNaKrugu;
        std::vector<int> prikazane;
    } slucajevi[] = {
        {5, 1, 1, 0, {0, 1, 2, 3, 4}},
        {6, 1, 1, 0, {0, 2, 3, 5}},
        {7, 1, 1, 0, {0, 3, 4, 6}},
        {8, 1, 1, 0, {0, 3, 4, 7}},
        {9, 1, 1, 0, {0, 1, 3, 4, 5, 7, 8}},
        {12, 1, 1, 0, {0, 1, 4, 5, 6, 10, 11}},
        {7, 0, 1, 0, {1, 3, 4, 6}}, // six own bars counted from bar 1
        {8, 0, 0, 0, {1, 3, 4, 6}},
        {7, 1, 1, 1, {0, 2, 3, 5}},
        {2, 0, 0, 0, {}},
    };
    for (auto const& c : slucajevi)
    {
        CSegmentLinijeSerije s;
        LinijaSerijeStanje::Komada(s, c.komada);
        s.SetPripadaPocSipka(c.pocSvoja);
        s.SetPripadaKrajSipka(c.krajSvoja);
        s.PodrazumevaneVrednostiIndeksovZaRedakPrikaz(c.poslednjiNaKrugu);
        EXPECT_EQ(c.prikazane, Niz(s.DajNizIndeksovZaRedakPrikaz())) << c.komada;
    }
}

// A new count keeps the shown bars where they were along the segment.
TEST(LinijaSerijeSegmenti, SparseIndicesFollowTheCount)
{
    CSegmentLinijeSerije s;
    s.SetBrojKomada(3, 20, 2);
    s.PostaviNizIndeksovZaRedakPrikaz(Indeksi({0, 2}));
    s.SetBrojKomada(6, 50, 2);
    EXPECT_EQ(std::vector<int>({0, 1, 4, 5}), Niz(s.DajNizIndeksovZaRedakPrikaz()));
    s.SetRazmak(10, 50, 2); // still 6
    EXPECT_EQ(std::vector<int>({0, 1, 4, 5}), Niz(s.DajNizIndeksovZaRedakPrikaz()));
    s.SetBrojKomada(3, 20, 2);
    EXPECT_EQ(std::vector<int>({0, 2}), Niz(s.DajNizIndeksovZaRedakPrikaz()));
}

// The denser segment owns a shared bar, a tie goes to the later one, and a segment left with
// fewer than two bars takes them from neighbours that keep two.
TEST(LinijaSerijeSegmenti, OwnersOfSharedBars)
{
    struct
    {
        const char* sta;
        std::vector<double> pocetci;
        std::vector<int> komada;
        std::vector<int> svoje;
    } slucajevi[] = {
        {"equal steps", {0, 0.5}, {10, 10}, {9, 10}},
        {"denser first", {0, 0.5}, {26, 11}, {26, 10}},
        {"denser last", {0, 0.5}, {11, 26}, {10, 26}},
        {"short middle takes both", {0, 0.5, 0.6}, {10, 2, 10}, {9, 2, 9}},
        {"neighbour too sparse to give", {0, 0.5, 0.6}, {10, 2, 2}, {9, 2, 1}},
    };
    for (auto const& c : slucajevi)
    {
        CLinijaSerije l = Prava();
        Podeli(l, c.pocetci, c.komada);
        ASSERT_EQ(1, l.SetBrojKomadaNaSegmentu(0, c.komada[0])) << c.sta;
        EXPECT_EQ(c.svoje, SvojeSipke(l)) << c.sta;
    }
    // The shown mark of the shared bar moves to its owner.
    CLinijaSerije l = Prava();
    Podeli(l, {0, 0.5}, {10, 10});
    l.SetBrojKomadaNaSegmentu(0, 10);
    EXPECT_EQ(std::vector<int>({0, 1, 3, 4, 5, 8}), Niz(l.GetSegmenteLS()[0].DajNizIndeksovZaRedakPrikaz()));
    EXPECT_EQ(std::vector<int>({0, 1, 3, 4, 5, 8, 9}),
              Niz(l.GetSegmenteLS()[1].DajNizIndeksovZaRedakPrikaz()));
}

// Zero pieces only on an inner segment between segments with bars; count 1 never.
TEST(LinijaSerijeSegmenti, ZeroPieces)
{
    CLinijaSerije l = Prava();
    Podeli(l, {0, 0.25, 0.5, 0.75}, {3, 3, 3, 3});
    l.SetBrojKomadaNaSegmentu(0, 3);
    EXPECT_EQ(std::vector<int>({2, 2, 2, 3}), SvojeSipke(l));
    CLinijaSerije saNulom = l;
    ASSERT_EQ(1, saNulom.SetBrojKomadaNaSegmentu(1, 0));
    EXPECT_EQ(1, saNulom.GetSegmenteLS()[1].ImaNulaKomada());
    EXPECT_EQ(std::vector<int>({3, 0, 2, 3}), SvojeSipke(saNulom));

    struct
    {
        CLinijaSerije const& linija;
        int segment, komada;
    } odbijeni[] = {{l, 0, 0}, {l, 3, 0}, {saNulom, 2, 0}, {l, 1, 1}, {l, 2, -4}};
    for (auto const& c : odbijeni)
    {
        CLinijaSerije probna = c.linija;
        EXPECT_EQ(0, probna.SetBrojKomadaNaSegmentu(c.segment, c.komada)) << c.segment << " " << c.komada;
        EXPECT_EQ(std::vector<std::string>(), LinijaSerijeStanje::Razlike(c.linija, probna));
    }
}

// On a circle the user counts the bars the last segment shows; it stores one more.
TEST(LinijaSerijeSegmenti, CircleCountsItsLastBarOnce)
{
    CLinijaSerije l;
    ASSERT_EQ(1, l.SetKrug(CTacka(0, 0, 0), CTacka(50, 0, 0), CVektor(0, 0, 1), tol));
    ASSERT_EQ(1, l.SetBrojKomadaNaSegmentu(0, 12));
    EXPECT_EQ(13, l.GetSegmenteLS()[0].GetBrojKomada());
    EXPECT_EQ(std::vector<int>({12}), SvojeSipke(l));
    // Two pieces shown are three stored, the least a circle takes.
    ASSERT_EQ(1, l.SetBrojKomadaNaSegmentu(0, 2));
    EXPECT_EQ(3, l.GetSegmenteLS()[0].GetBrojKomada());
}

// The lengths that the segments share out.
TEST(LinijaSerijeSegmenti, Lengths)
{
    CLinijaSerije kosa = Prava();
    LinijaSerijeStanje::Ugao(kosa, kPi / 6);
    EXPECT_NEAR(50.0, kosa.GetSumaL(tol, 0), 1e-9);
    EXPECT_NEAR(100.0, kosa.GetSumaL(tol, 1), 1e-9);
    Podeli(kosa, {0, 0.25}, {2, 2});
    EXPECT_NEAR(12.5, kosa.GetDuzinaSegmenta(0, 0, tol), 1e-9);
    EXPECT_NEAR(25.0, kosa.GetDuzinaSegmenta(0, 1, tol), 1e-9);
    EXPECT_NEAR(75.0, kosa.GetPravaDuzinaSegmenta(1, tol), 1e-9);

    EXPECT_NEAR(100.0, Polukrug(0).GetSumaL(tol, 0), 1e-9);
    EXPECT_NEAR(50 * kPi, Polukrug(1).GetSumaL(tol, 0), 1e-9);

    // A circle showing 11 bars covers ten of its eleven spacings (the shortened arc);
    // the dialog shows the whole circle.
    CLinijaSerije krug;
    krug.SetKrug(CTacka(0, 0, 0), CTacka(50, 0, 0), CVektor(0, 0, 1), tol);
    krug.SetBrojKomadaNaSegmentu(0, 11);
    EXPECT_NEAR(100 * kPi * 10 / 11, krug.GetSumaL(tol, 0), 1e-6);
    EXPECT_NEAR(100 * kPi, krug.GetSumaLzaDlg(tol), 1e-6);
}

// After a change of length each segment keeps its spacing or its count, as asked.
TEST(LinijaSerijeSegmenti, RefreshAfterANewLength)
{
    CLinijaSerije l = Prava();
    Podeli(l, {0, 0.5}, {2, 2});
    l.SetRazmakNaSegmentu(0, 10);
    l.SetRazmakNaSegmentu(1, 25);
    l.PostaviOdrzavajBrojKomada(1, 1);
    l.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(200, 0, 0)), CVektor(0, 0, 1), tol);
    struct
    {
        int zadrziRazmak, poKeepCount;
        std::vector<int> komada;
    } slucajevi[] = {{1, 0, {11, 5}}, {0, 0, {6, 3}}, {1, 1, {11, 3}}};
    for (auto const& c : slucajevi)
    {
        CLinijaSerije p = l;
        p.OsveziDuzineSegmenata(tol, c.zadrziRazmak, c.poKeepCount);
        EXPECT_EQ(c.komada, std::vector<int>({p.GetSegmenteLS()[0].GetBrojKomada(),
                                              p.GetSegmenteLS()[1].GetBrojKomada()}));
    }
    // A zero-piece segment between segments with bars stays one.
    CLinijaSerije n = Prava();
    Podeli(n, {0, 0.4, 0.6}, {5, 3, 5});
    ASSERT_EQ(1, n.SetBrojKomadaNaSegmentu(1, 0));
    n.OsveziDuzineSegmenata(tol, 1, 0);
    EXPECT_EQ(1, n.GetSegmenteLS()[1].ImaNulaKomada());
    EXPECT_EQ(0, SvojeSipke(n)[1]);
}

// The drawn-line choice goes back into the segments.
TEST(LinijaSerijeSegmenti, DrawnLineChoice)
{
    CLinijaSerije l = Prava();
    Podeli(l, {0, 0.5}, {4, 4});
    l.SetBrojKomadaNaSegmentu(0, 4);
    CArray<int> segmenti, sipke, prikazane, krajnje;
    CArray<double> parametri;
    l.DajPodatkeCrtaZaIzbor(segmenti, sipke, parametri, prikazane, krajnje);
    EXPECT_EQ(std::vector<int>({0, 0, 0, 1, 1, 1, 1}), Niz(segmenti));
    EXPECT_EQ(std::vector<int>({0, 1, 2, 0, 1, 2, 3}), Niz(sipke));
    EXPECT_EQ(std::vector<int>({1, 0, 0, 1, 0, 0, 1}), Niz(krajnje));
    EXPECT_NEAR(0.5 / 3, parametri[1], 1e-12);
    EXPECT_EQ(0.5, parametri[3]);
    prikazane[1] = 0;
    prikazane[5] = 0;
    l.PostaviPodatkeCrtaZaIzbor(segmenti, sipke, prikazane);
    EXPECT_EQ(std::vector<int>({0, 2}), Niz(l.GetSegmenteLS()[0].DajNizIndeksovZaRedakPrikaz()));
    EXPECT_EQ(std::vector<int>({0, 1, 3}), Niz(l.GetSegmenteLS()[1].DajNizIndeksovZaRedakPrikaz()));

    CLinijaSerije druga = Prava();
    EXPECT_EQ(0, druga.PrebaciNizoveIndeksovZaRedakPrikaz(l));
    Podeli(druga, {0, 0.5}, {4, 4});
    ASSERT_EQ(1, druga.PrebaciNizoveIndeksovZaRedakPrikaz(l));
    EXPECT_EQ(std::vector<int>({0, 1, 3}), Niz(druga.GetSegmenteLS()[1].DajNizIndeksovZaRedakPrikaz()));
}
} // namespace

} // namespace LinijaSerijeSegmentiTests
