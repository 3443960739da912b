#include "command/tiling/PodaciZaPoplSerSipki.h"
#include "command/tiling/ProracunOblasti.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/CoordSystems.h"
#include "testkit/JednakiRedovi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct ProracunOblastiUvid
{
    // The Y limits of the last pass, each as "x: y0-y1" in metres.
    static std::vector<std::string> Granice(CProracunOblasti const& p)
    {
        std::vector<std::string> r;
        for (int k = 0; k < p.m_arrYGranice.GetSize(); k++)
        {
            CDuz2d const& d = p.m_arrYGranice[k];
            char s[64];
            std::snprintf(s, sizeof s, "%g: %g-%g", d.GetTeme1().GetX() / 100,
                          std::min(d.GetTeme1().GetY(), d.GetTeme2().GetY()) / 100,
                          std::max(d.GetTeme1().GetY(), d.GetTeme2().GetY()) / 100);
            r.push_back(s);
        }
        return r;
    }
    static bool PreklapaRupu(CProracunOblasti const& p, CPoliLinija2d const& kontura, int h)
    {
        return p.PreklapaRupu(kontura, h);
    }
};

namespace ProracunOblastiTests
{
namespace
{
// Metres to drawing units at the record's default scale.
const double U = 100.0;

CToler const& Tol()
{
    return CToler::gDefltTol;
}

// The closed polygon through the points (metres).
CPoliLinija2d Poligon(std::vector<std::pair<double, double>> const& t)
{
    CPoliLinija2d p;
    for (size_t k = 0; k < t.size(); k++)
    {
        const auto& a = t[k];
        const auto& b = t[(k + 1) % t.size()];
        EXPECT_TRUE(p.DodajSegment(
            CDuz2d(CTacka2d(a.first * U, a.second * U), CTacka2d(b.first * U, b.second * U)), Tol(), false));
    }
    return p;
}

CPoliLinija2d Pravougaonik(double x0, double y0, double x1, double y1)
{
    return Poligon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

CPovrsina2d Oblast(CPoliLinija2d const& kontura, std::vector<CPoliLinija2d> const& rupe = {})
{
    int err = 0;
    CPovrsina2d p(kontura, err);
    EXPECT_EQ(0, err);
    for (auto const& r : rupe)
        p.DodajRupu(r);
    return p;
}

// A record with only m_Armatura1 tiled: diameter 10 mm, the given spacing and bar angle.
void Pripremi(CPodaciZaPoplSerSipki& p, CPovrsina2d const& oblast, double razmak = 0.01,
              double ugao = M_PI / 2)
{
    p.m_Povrsina = CPovrsina3d(oblast, CTransform());
    p.m_Armatura1.PostaviFi(0.01);
    p.m_Armatura1.m_dRazmak = razmak;
    p.m_Armatura1.m_dUgao = ugao;
}

// A piece as "x0 y0 x1 y1 /segments", extents in metres rounded to the millimetre.
std::string Opis(CPoliLinija2d const& k)
{
    const CGabarit2d g = k.GetGabarit();
    char s[128];
    auto r = [](double v) { return std::round(v / U * 1000.0) / 1000.0 + 0.0; };
    std::snprintf(s, sizeof s, "%g %g %g %g /%d", r(g.GetMinTeme().GetX()), r(g.GetMinTeme().GetY()),
                  r(g.GetMaxTeme().GetX()), r(g.GetMaxTeme().GetY()), k.BrojSegmenata());
    return s;
}

std::vector<std::string> Komadi(OCArray<CGranicnaKontura> const& komadi)
{
    std::vector<std::string> r;
    for (int k = 0; k < komadi.GetSize(); k++)
        r.push_back(Opis(komadi[k].m_kontura));
    std::sort(r.begin(), r.end());
    return r;
}

double UkupnaPovrsina(OCArray<CGranicnaKontura> const& komadi)
{
    double a = 0;
    for (int k = 0; k < komadi.GetSize(); k++)
        a += komadi[k].m_kontura.Povrsina(Tol());
    return a / (U * U);
}

CPoliLinija2d Krug(double cx, double cy, double r)
{
    int e1 = 0, e2 = 0;
    CPoliLinija2d p;
    p.DodajSegment(CLuk2d(CTacka2d((cx - r) * U, cy * U), CTacka2d(cx * U, (cy - r) * U),
                          CTacka2d((cx + r) * U, cy * U), e1),
                   Tol(), false);
    p.DodajSegment(CLuk2d(CTacka2d((cx + r) * U, cy * U), CTacka2d(cx * U, (cy + r) * U),
                          CTacka2d((cx - r) * U, cy * U), e2),
                   Tol(), false);
    EXPECT_EQ(0, e1 + e2);
    return p;
}

TEST(ProracunOblasti, PiecesOfTypicalAreas)
{
    struct Slucaj
    {
        const char* ime;
        CPovrsina2d oblast;
        std::vector<std::string> granice;
        std::vector<std::string> komadi;
        bool varijabilne;
        double povrsina;
    };
    const Slucaj slucajevi[] = {
        {"rectangle", Oblast(Pravougaonik(0, 0, 6, 4)), {"0: 0-4", "6: 0-4"}, {"0 0 6 4 /4"}, false, 24},
        // The limits at x = 2 and 3 run along the opening's sides: the opening itself and the
        // strips over it are refused. The pieces beside the opening are found from single and
        // from total limits alike, and each is kept once.
        {"opening",
         Oblast(Pravougaonik(0, 0, 6, 4), {Pravougaonik(2, 1, 3, 2)}),
         {"0: 0-4", "2: 0-1", "2: 1-2", "2: 2-4", "3: 0-1", "3: 1-2", "3: 2-4", "6: 0-4"},
         {"0 0 2 4 /4", "2 0 3 1 /4", "2 2 3 4 /4", "3 0 6 4 /4"},
         false,
         23},
        {"right triangle", Oblast(Poligon({{0, 0}, {4, 0}, {0, 3}})), {"0: 0-3"}, {"0 0 4 3 /3"}, true, 6},
        {"circle", Oblast(Krug(3, 3, 2)), {}, {"1 1 5 5 /2"}, true, 4 * M_PI},
        {"trapezoid",
         Oblast(Poligon({{0, 0}, {6, 0}, {6, 5}, {0, 3}})),
         {"0: 0-3", "6: 0-5"},
         {"0 0 6 5 /4"},
         false,
         24},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CPodaciZaPoplSerSipki p;
        Pripremi(p, s.oblast);
        bool uspeh = false;
        const CProracunOblasti proracun(uspeh, &p);
        EXPECT_TRUE(uspeh);
        EXPECT_EQ(s.granice, ProracunOblastiUvid::Granice(proracun));
        EXPECT_EQ(s.komadi, Komadi(p.m_arrKomadi1));
        EXPECT_EQ(s.varijabilne, p.m_bImaVarijabilne);
        EXPECT_NEAR(s.povrsina, UkupnaPovrsina(p.m_arrKomadi1), 1e-6);
        EXPECT_EQ(0, p.m_arrKomadi2.GetSize());
        EXPECT_EQ(&p.m_Armatura2, p.m_pArmaturaProracuna);
    }
}

// The working frame of the first direction for a bar angle, under the current UCS.
CTransform2d Okvir(double ugao)
{
    CPodaciZaPoplSerSipki p;
    Pripremi(p, Oblast(Pravougaonik(0, 0, 6, 4)), 0.01, ugao);
    bool uspeh = false;
    CProracunOblasti(uspeh, &p);
    EXPECT_TRUE(uspeh);
    return p.GetOrtoTr1();
}

TEST(ProracunOblasti, FrameTurnsTheBarsToPlusY)
{
    const double uglovi[] = {0.0, M_PI / 6, M_PI / 2, 3 * M_PI / 4};
    // Under the turned UCS, bars at 0 degrees run along world y.
    const double ucsUglovi[] = {0.0, M_PI / 2};
    for (double ucs : ucsUglovi)
        for (double a : uglovi)
        {
            SCOPED_TRACE(std::to_string(ucs) + " " + std::to_string(a));
            host::SetUcsMatrix(AcGeMatrix3d::rotation(ucs, AcGeVector3d(0, 0, 1)));
            const CTransform2d t = Okvir(a);
            host::SetUcsMatrix(AcGeMatrix3d());
            CVektor2d sipka(std::cos(a + ucs), std::sin(a + ucs));
            CVektor2d poprecno(std::cos(a + ucs - M_PI / 2), std::sin(a + ucs - M_PI / 2));
            sipka.Transformisi(t);
            poprecno.Transformisi(t);
            EXPECT_NEAR(0.0, sipka.GetX(), 1e-12);
            EXPECT_NEAR(1.0, sipka.GetY(), 1e-12);
            EXPECT_NEAR(1.0, poprecno.GetX(), 1e-12);
            EXPECT_NEAR(0.0, poprecno.GetY(), 1e-12);
        }
}

TEST(ProracunOblasti, BarAngleSnapsOnlyWithinTheTolerance)
{
    const CTransform2d tacno = Okvir(M_PI / 4);
    const CTransform2d blizu = Okvir(M_PI / 4 - 5e-5);
    const CTransform2d dalje = Okvir(M_PI / 4 - 1e-3);
    for (int r = 0; r < 2; r++)
        for (int c = 0; c < 2; c++)
            EXPECT_EQ(tacno.GetKoef(r, c), blizu.GetKoef(r, c)) << r << c;
    EXPECT_GT(std::fabs(tacno.GetKoef(0, 0) - dalje.GetKoef(0, 0)), 1e-4);
}

// A plane seen edge-on from the first direction: its layout direction (world x for bars at
// 90 degrees) has no part in the plane.
CPovrsina3d UspravnaOblast()
{
    CTransform t;
    t.Rotiraj(CTacka(0, 0, 0), CVektor(0, 1, 0), M_PI / 2);
    return CPovrsina3d(Oblast(Pravougaonik(0, 0, 6, 4)), t);
}

TEST(ProracunOblasti, FailedFrameEmptiesItsPiecesAndTheOtherPassStillRuns)
{
    CPodaciZaPoplSerSipki p;
    p.m_Povrsina = UspravnaOblast();
    p.m_Armatura1.PostaviFi(0.01);
    p.m_Armatura2.PostaviFi(0.01);
    p.m_Armatura2.m_dRazmak = 0.01;
    CGranicnaKontura stari;
    stari.m_kontura = Pravougaonik(0, 0, 1, 1);
    p.m_arrKomadi1.Add(stari);
    bool uspeh = true;
    CProracunOblasti(uspeh, &p);
    EXPECT_FALSE(uspeh);
    EXPECT_EQ(0, p.m_arrKomadi1.GetSize());
    // The second direction runs along the plane's y: one piece over the whole area.
    EXPECT_EQ(1, p.m_arrKomadi2.GetSize());
    EXPECT_NEAR(24.0, UkupnaPovrsina(p.m_arrKomadi2), 1e-6);
}

TEST(ProracunOblasti, UntiledDirectionSucceedsAndKeepsItsPieces)
{
    CPodaciZaPoplSerSipki p;
    Pripremi(p, Oblast(Pravougaonik(0, 0, 6, 4)));
    CGranicnaKontura stari;
    stari.m_kontura = Pravougaonik(0, 0, 1, 1);
    p.m_arrKomadi2.Add(stari);
    p.m_Armatura2.m_dUgao = 0.3;
    bool uspeh = false;
    CProracunOblasti(uspeh, &p);
    EXPECT_TRUE(uspeh);
    ASSERT_EQ(1, p.m_arrKomadi2.GetSize());
    EXPECT_EQ(std::vector<std::string>{"0 0 1 1 /4"}, Komadi(p.m_arrKomadi2));
    EXPECT_EQ(1, p.m_arrKomadi1.GetSize());
}

TEST(ProracunOblasti, PiecesTouchingAnOpeningInOneNodeAreKept)
{
    // Bars at 0 degrees run along world x; the working frame has x = -y and y = x. The
    // opening, a square turned by 45 degrees, sends limits through its corners; the strips
    // beside it touch it in one corner only and must keep their bars.
    CPodaciZaPoplSerSipki p;
    Pripremi(p, Oblast(Pravougaonik(0, 0, 4, 6), {Poligon({{1, 3}, {2, 2}, {3, 3}, {2, 4}})}), 0.01, 0.0);
    bool uspeh = false;
    CProracunOblasti(uspeh, &p);
    EXPECT_TRUE(uspeh);
    EXPECT_EQ((std::vector<std::string>{"-2 0 0 4 /4", "-3 0 -2 2 /4", "-3 2 -2 4 /4", "-4 0 -3 2 /4",
                                        "-4 2 -3 4 /4", "-6 0 -4 4 /4"}),
              Komadi(p.m_arrKomadi1));
    EXPECT_NEAR(22.0, UkupnaPovrsina(p.m_arrKomadi1), 1e-6);
}

// A piece shares interior with an opening when it holds, lies in, crosses or equals it (also when
// it lies in it touching its side in a node, which the contours' relation leaves undecided); one
// that only touches it from outside, in a node, along a whole side or along part of one, does not.
TEST(ProracunOblasti, APieceOverlapsAnOpeningOnlyWhereTheirInteriorsMeet)
{
    CPodaciZaPoplSerSipki p;
    Pripremi(p, Oblast(Pravougaonik(0, 0, 6, 4), {Pravougaonik(2, 1, 3, 2)}));
    bool uspeh = false;
    CProracunOblasti proracun(uspeh, &p);
    ASSERT_TRUE(uspeh);
    const struct
    {
        const char* ime;
        CPoliLinija2d komad;
        bool preklapa;
    } slucajevi[] = {
        {"apart", Pravougaonik(4, 0, 6, 1), false},
        {"around it", Pravougaonik(1, 0, 4, 3), true},
        {"inside it", Pravougaonik(2.2, 1.2, 2.8, 1.8), true},
        {"inside, along part of its side", Pravougaonik(2, 1.2, 2.5, 1.8), true},
        {"inside, touching its side in a node", Poligon({{3, 1.5}, {2.5, 1.2}, {2.5, 1.8}}), true},
        {"across its side", Pravougaonik(2.5, 0, 4, 1.5), true},
        {"equal", Pravougaonik(2, 1, 3, 2), true},
        {"in a corner only", Pravougaonik(3, 2, 4, 3), false},
        {"along its whole side", Pravougaonik(3, 1, 4, 2), false},
        {"along part of its side", Pravougaonik(3, 0, 4, 1.5), false},
        {"along a side longer than its own", Pravougaonik(3, 0, 4, 4), false},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(c.preklapa, ProracunOblastiUvid::PreklapaRupu(proracun, c.komad, 0)) << c.ime;
}

TEST(ProracunOblasti, NarrowPiecesAreRefused)
{
    struct Slucaj
    {
        const char* ime;
        double sirinaRupe, razmak;
        std::vector<std::string> komadi;
    };
    // A piece beside the opening is 0.01 m wide in the first case, under the cover, and
    // 0.1 m in the others, under a third of the spacing only in the last.
    const Slucaj slucajevi[] = {
        {"closer than the cover", 0.01, 0.01, {"0 0 2 4 /4", "2.01 0 6 4 /4"}},
        {"wide enough", 0.1, 0.01, {"0 0 2 4 /4", "2 0 2.1 1 /4", "2 2 2.1 4 /4", "2.1 0 6 4 /4"}},
        {"narrower than a third of the spacing", 0.1, 0.6, {"0 0 2 4 /4", "2.1 0 6 4 /4"}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CPodaciZaPoplSerSipki p;
        Pripremi(p, Oblast(Pravougaonik(0, 0, 6, 4), {Pravougaonik(2, 1, 2 + s.sirinaRupe, 2)}), s.razmak);
        bool uspeh = false;
        CProracunOblasti(uspeh, &p);
        EXPECT_EQ(s.komadi, Komadi(p.m_arrKomadi1));
    }
}

TEST(ProracunOblasti, CollinearSegmentsWithEqualDataAreIroned)
{
    struct Slucaj
    {
        const char* ime;
        bool oslonac;
        std::vector<std::string> komadi;
        int segmenata;
    };
    const Slucaj slucajevi[] = {
        {"offset only", false, {"0 0 6 4 /4"}, 4},
        {"different support", true, {"0 0 3 4 /4", "3 0 6 4 /4"}, 5},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CPodaciZaPoplSerSipki p;
        Pripremi(p, Oblast(Poligon({{0, 0}, {3, 0}, {6, 0}, {6, 4}, {0, 4}})));
        CPodaciSegmentaOblArm prvi, drugi, treci;
        prvi.m_dOfset = 0.05;
        drugi.m_dOfset = 0.1;
        drugi.m_bOslonac = s.oslonac;
        treci.m_bIvica = false;
        p.m_mapSegmenti[0] = prvi;
        p.m_mapSegmenti[1] = drugi;
        p.m_mapSegmenti[2] = treci;
        bool uspeh = false;
        CProracunOblasti(uspeh, &p);
        EXPECT_TRUE(uspeh);
        EXPECT_EQ(s.komadi, Komadi(p.m_arrKomadi1));
        EXPECT_EQ(s.segmenata, p.m_PovrsinaOrto1.GetKontura()->BrojSegmenata());
        ASSERT_EQ(s.segmenata, p.m_mapSegmentiOblasti.GetCount());
        for (int k = 0; k < s.segmenata; k++)
        {
            CPodaciSegmentaOblArm d;
            EXPECT_TRUE(p.m_mapSegmentiOblasti.Lookup(k, d)) << k;
        }
        // The merged bottom keeps the data of its first part; the right side follows it.
        CPodaciSegmentaOblArm d;
        p.m_mapSegmentiOblasti.Lookup(0, d);
        EXPECT_TRUE(d == prvi);
        p.m_mapSegmentiOblasti.Lookup(s.segmenata - 3, d);
        EXPECT_TRUE(d == treci);
    }
}

// Two arcs of one circle in a row with equal data become one arc that runs the way the outline
// runs; with different data, or of another circle, they stay apart.
TEST(ProracunOblasti, ArcsOfOneCircleWithEqualDataAreJoined)
{
    struct Slucaj
    {
        const char* ime;
        bool oslonac;
        bool istiKrug;
        int segmenata;
    };
    const Slucaj slucajevi[] = {
        {"one arc in two", false, true, 4},
        {"different support", true, true, 5},
        {"another circle", false, false, 5},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // A 4 x 2 rectangle under a half circle about (2, 2) cut at its top (2, 4); the second
        // arc bulges less where it is of another circle through the same ends.
        const double h = std::sqrt(2.0);
        auto T = [](double x, double y) { return CTacka2d(x * U, y * U); };
        int e1 = 0, e2 = 0;
        CPoliLinija2d k;
        ASSERT_TRUE(k.DodajSegment(CDuz2d(T(0, 0), T(4, 0)), Tol(), false));
        ASSERT_TRUE(k.DodajSegment(CDuz2d(T(4, 0), T(4, 2)), Tol(), false));
        ASSERT_TRUE(k.DodajSegment(CLuk2d(T(4, 2), T(2 + h, 2 + h), T(2, 4), e1), Tol(), false));
        ASSERT_TRUE(k.DodajSegment(CLuk2d(T(2, 4), s.istiKrug ? T(2 - h, 2 + h) : T(0.9, 3.1), T(0, 2), e2),
                                   Tol(), false));
        ASSERT_TRUE(k.DodajSegment(CDuz2d(T(0, 2), T(0, 0)), Tol(), false));
        ASSERT_EQ(0, e1 + e2);
        CPodaciZaPoplSerSipki p;
        Pripremi(p, Oblast(k));
        CPodaciSegmentaOblArm drugi;
        drugi.m_bOslonac = s.oslonac;
        p.m_mapSegmenti[3] = drugi;
        bool uspeh = false;
        CProracunOblasti(uspeh, &p);
        EXPECT_TRUE(uspeh);
        CPoliLinija2d const& n = *p.m_PovrsinaOrto1.GetKontura();
        ASSERT_EQ(s.segmenata, n.BrojSegmenata());
        EXPECT_EQ(s.segmenata, p.m_mapSegmentiOblasti.GetCount());
        // Joined or not, the outline and its pieces cover the same area.
        const double povrsina = std::abs(k.Povrsina(Tol())) / (U * U);
        EXPECT_NEAR(povrsina, std::abs(n.Povrsina(Tol())) / (U * U), 1e-6);
        EXPECT_NEAR(povrsina, UkupnaPovrsina(p.m_arrKomadi1), 1e-3);
        if (!s.istiKrug || s.oslonac) continue;
        // The half circle from the right side's top over (2, 4) to the left side's top, its data
        // those of its first part.
        int lukova = 0;
        for (int j = 0; j < n.BrojSegmenata(); j++)
        {
            CSegment2d* seg = nullptr;
            n.GetSegment(j, seg);
            const std::unique_ptr<CSegment2d> deo(seg);
            if (deo->tip() != CSegment2d::SG_LUK2D) continue;
            ++lukova;
            CLuk2d const& luk = static_cast<CLuk2d const&>(*deo);
            EXPECT_NEAR(2 * U, luk.GetRadius(), 1e-9);
            EXPECT_TRUE(luk.GetCentar().IsEqual(T(2, 2), Tol()));
            EXPECT_TRUE(luk.GetTeme1().IsEqual(T(4, 2), Tol()));
            EXPECT_TRUE(luk.GetTeme2().IsEqual(T(0, 2), Tol()));
            EXPECT_TRUE(luk.SrednjaTacka().IsEqual(T(2, 4), Tol()));
        }
        EXPECT_EQ(1, lukova);
    }
}

TEST(ProracunOblasti, VariablePiecesAreSplitAndPutLast)
{
    // A constant strip on the left, a strip with a sloped top on the right.
    CPodaciZaPoplSerSipki p;
    Pripremi(p, Oblast(Poligon({{0, 0}, {6, 0}, {12, 0}, {12, 5}, {6, 3}, {0, 3}})));
    p.m_Armatura1.m_bBezVarPoz = 1;
    bool uspeh = false;
    CProracunOblasti(uspeh, &p);
    EXPECT_TRUE(uspeh);
    OCArray<CGranicnaKontura> const& komadi = p.m_arrKomadi1;
    ASSERT_GT(komadi.GetSize(), 2);
    EXPECT_EQ(1, p.m_Armatura1.m_nBrojNepodeljenih);
    EXPECT_EQ("0 0 6 3 /4", Opis(komadi[0].m_kontura));
    EXPECT_EQ(0, komadi[0].m_nPodeljena);
    double desno = 0.0;
    for (int k = 1; k < komadi.GetSize(); k++)
    {
        EXPECT_EQ(1, komadi[k].m_nPodeljena) << k;
        const CGabarit2d g = komadi[k].m_kontura.GetGabarit();
        EXPECT_GE(g.GetMinTeme().GetX(), 600.0 - 1e-6) << k;
        desno = std::max(desno, g.GetMaxTeme().GetX());
    }
    EXPECT_NEAR(1200.0, desno, 1e-6);

    // Without the split the right strip is one variable piece, so the count is not touched.
    CPodaciZaPoplSerSipki q;
    Pripremi(q, Oblast(Poligon({{0, 0}, {6, 0}, {12, 0}, {12, 5}, {6, 3}, {0, 3}})));
    CProracunOblasti(uspeh, &q);
    EXPECT_EQ((std::vector<std::string>{"0 0 6 3 /4", "6 0 12 5 /4"}), Komadi(q.m_arrKomadi1));
    EXPECT_EQ(-1, q.m_Armatura1.m_nBrojNepodeljenih);
}

// The area computation over a table of areas and bar angles against the pieces stored in
// tests/data/ProracunOblastiTabela.txt: every node of every piece of both directions stays as it
// was. The areas put many openings on one cut (rows and columns of openings, openings whose
// sides line up with the outline's vertices or lie closer than the tolerance), openings that
// touch each other, and arcs.

// Three rows of n openings of 2 x 1.5 m in a slab 11 n x 33 m, each row shifted by pomak.
CPovrsina2d Redovi(int n, double pomak)
{
    std::vector<CPoliLinija2d> rupe;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < 3; j++)
        {
            const double x = 5.0 + 11.0 * i + pomak * j, y = 6.0 + 11.0 * j;
            rupe.push_back(Pravougaonik(x, y, x + 2.0, y + 1.5));
        }
    return Oblast(Pravougaonik(0, 0, 11.0 * n, 33), rupe);
}

struct SlucajTabele
{
    const char* ime;
    std::function<CPovrsina2d()> oblast;
};

std::vector<SlucajTabele> Slucajevi()
{
    return {
        {"rows-1", [] { return Redovi(1, 0.37); }},
        {"rows-4", [] { return Redovi(4, 0.37); }},
        {"rows-7", [] { return Redovi(7, 0.37); }},
        // Every row's openings on the same cuts.
        {"columns-5", [] { return Redovi(5, 0.0); }},
        // Rows shifted by less than the tolerance: their cuts are one cut.
        {"columns-within-tolerance", [] { return Redovi(3, 1e-7); }},
        {"touching-openings",
         []
         {
             return Oblast(Pravougaonik(0, 0, 20, 10),
                           {Pravougaonik(2, 2, 4, 4), Pravougaonik(4, 2, 6, 4), Pravougaonik(4, 4, 6, 6),
                            Pravougaonik(10, 3, 12, 7), Pravougaonik(12, 5, 14, 8)});
         }},
        // Opening sides on the x of the outline's vertices.
        {"l-shape",
         []
         {
             return Oblast(Poligon({{0, 0}, {20, 0}, {20, 6}, {8, 6}, {8, 14}, {0, 14}}),
                           {Pravougaonik(2, 2, 4, 4), Pravougaonik(8, 2, 10, 4), Pravougaonik(2, 8, 8, 10),
                            Pravougaonik(14, 1, 17, 5)});
         }},
        {"sloped-outline",
         []
         {
             return Oblast(Poligon({{0, 0}, {30, 2}, {28, 15}, {12, 18}, {1, 12}}),
                           {Pravougaonik(5, 4, 7, 6), Poligon({{14, 5}, {18, 6}, {16, 9}}),
                            Pravougaonik(20, 6, 23, 10)});
         }},
        {"round-openings",
         []
         {
             return Oblast(Pravougaonik(0, 0, 24, 12),
                           {Krug(4, 4, 1.5), Krug(10, 6, 1.0), Krug(10, 9.5, 1.0), Krug(18, 5, 2.0)});
         }},
        {"round-slab",
         [] {
             return Oblast(Krug(10, 10, 8), {Pravougaonik(6, 6, 9, 8), Krug(14, 12, 1.5)});
         }},
    };
}

std::string Broj(double x)
{
    char b[40];
    std::snprintf(b, sizeof b, "%.10g", std::abs(x) < 1e-9 ? 0.0 : x);
    return b;
}

// One line for the case at the angle (success, pieces of each direction, whether some piece is
// variable), then one per piece: direction, index, whether it was split, nodes.
std::vector<std::string> Rezultati(SlucajTabele const& s, double ugao)
{
    CPodaciZaPoplSerSipki p;
    p.m_Povrsina = CPovrsina3d(s.oblast(), CTransform());
    p.m_Armatura1.PostaviFi(0.01);
    p.m_Armatura2.PostaviFi(0.01);
    p.m_Armatura1.m_dRazmak = p.m_Armatura2.m_dRazmak = 0.15;
    p.m_Armatura1.m_dUgao = ugao;
    p.m_Armatura2.m_dUgao = ugao + M_PI / 2;
    bool uspeh = false;
    CProracunOblasti proracun(uspeh, &p);
    const std::string slucaj = std::string(s.ime) + " " + Broj(ugao);
    std::vector<std::string> r{
        "case " + slucaj + " " + std::to_string(uspeh) + " " + std::to_string(p.m_arrKomadi1.GetSize()) +
        " " + std::to_string(p.m_arrKomadi2.GetSize()) + " " + std::to_string(p.m_bImaVarijabilne)};
    for (int pravac : {1, 2})
    {
        OCArray<CGranicnaKontura> const& komadi = pravac == 1 ? p.m_arrKomadi1 : p.m_arrKomadi2;
        for (int i = 0; i < komadi.GetSize(); i++)
        {
            CPoliLinija2d const& k = komadi[i].m_kontura;
            std::string l = "piece " + std::to_string(pravac) + " " + std::to_string(i) + " " +
                            std::to_string(komadi[i].m_nPodeljena);
            for (int c = 0; c < k.BrojCvorova(); c++)
                l += " " + Broj(k.GetCvor(c).GetX()) + " " + Broj(k.GetCvor(c).GetY());
            r.push_back(l);
        }
    }
    return r;
}

std::vector<std::string> SviRezultati()
{
    std::vector<std::string> r;
    for (SlucajTabele const& s : Slucajevi())
        for (double ugao : {M_PI / 2, 0.3})
            for (std::string const& l : Rezultati(s, ugao))
                r.push_back(l);
    return r;
}

// Each stored line against the line computed in its place; at most 20 differences are shown.
TEST(ProracunOblastiTabela, IstiKomadiKaoRanije)
{
    std::ifstream in(std::filesystem::path(STV_SOURCE_DIR) /
                     "command/tiling/tests/data/ProracunOblastiTabela.txt");
    ASSERT_TRUE(in);
    const std::vector<std::string> sada = SviRezultati();
    size_t i = 0;
    int razlicitih = 0;
    for (std::string linija; std::getline(in, linija);)
    {
        if (linija.empty() || linija[0] == '#') continue;
        ASSERT_LT(i, sada.size()) << "more lines stored than computed";
        if (!JednakiRedovi(linija, sada[i]) && ++razlicitih <= 20)
            ADD_FAILURE() << "line " << i << "\nstored " << linija << "\nnow    " << sada[i];
        i++;
    }
    EXPECT_EQ(i, sada.size());
    EXPECT_EQ(razlicitih, 0);
}
} // namespace
} // namespace ProracunOblastiTests
