#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/contours/tests/PoliLinija3dPomoc.h"
#include "host/ge/AcGeMatrix3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace PoliLinija3dPodelaTests
{
namespace
{
using std::numbers::pi;
CToler const& tol = CToler::gDefltTol;

// The piece put in place by T: its two ends.
std::pair<CTacka, CTacka> UMestu(CPoliLinija3d const& deo, CTransform const& T)
{
    CPoliLinija3d p(deo);
    p.Transformisi(T);
    return {p.GetCvor(0), p.GetCvor(p.BrojCvorova() - 1)};
}

// Each map puts the piece onto [od, do] along the x axis.
testing::AssertionResult NaOsiX(CPoliLinija3d const& deo, CArray<CTransform, CTransform const&> const& tr,
                                std::vector<std::pair<double, double>> const& komadi)
{
    if (tr.GetSize() != (int)komadi.size())
        return testing::AssertionFailure() << tr.GetSize() << " maps, not " << komadi.size();
    for (int i = 0; i < tr.GetSize(); i++)
    {
        const auto [a, b] = UMestu(deo, tr[i]);
        if (!a.IsEqual(CTacka(komadi[i].first, 0, 0), tol) || !b.IsEqual(CTacka(komadi[i].second, 0, 0), tol))
            return testing::AssertionFailure() << "piece " << i << " at " << a.GetX() << ", " << a.GetY()
                                               << " - " << b.GetX() << ", " << b.GetY();
    }
    return testing::AssertionSuccess();
}
} // namespace

// Pieces lapped by one: equal ones placed along the bar, and the refusals.
TEST(PoliLinija3dPodela, PodeliNaDelove)
{
    const CPoliLinija3d B = Linije({{0, 0, 0}, {10, 0, 0}});
    CPoliLinija3d deo;
    CArray<CTransform, CTransform const&> tr;
    int bezPodele = 7;
    ASSERT_EQ(1, B.PodeliNaDelove(3, 1, deo, tr, tol, 0, &bezPodele));
    EXPECT_EQ(0, bezPodele);
    EXPECT_NEAR(4, deo.Duzina(), 1e-9);
    EXPECT_TRUE(NaOsiX(deo, tr, {{0, 4}, {3, 7}, {6, 10}}));

    const struct
    {
        const char* ime;
        CPoliLinija3d bar;
        int brojDelova;
        double preklop, duzinaDela;
        int bezPodele;
    } odbijeni[] = {
        {"one piece covers the bar", B, 2, 1, 10, 1},
        {"no step left", B, 3, 10, 0, 0},
        {"no piece", B, 0, 1, 0, 0},
        {"negative count", B, -2, 1, 0, 0},
        {"more than one segment", Linije({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}), 2, 1, 0, 0},
    };
    for (auto const& s : odbijeni)
    {
        bezPodele = 7;
        EXPECT_EQ(0, s.bar.PodeliNaDelove(s.brojDelova, s.preklop, deo, tr, tol, s.duzinaDela, &bezPodele))
            << s.ime;
        EXPECT_EQ(s.bezPodele, bezPodele) << s.ime;
    }
}

// Full pieces of the greatest length and a shorter last one; a tiny rest is spread.
TEST(PoliLinija3dPodela, PodeliNaDelove2)
{
    const double spread = 4 + 0.0005 / 3;
    const struct
    {
        double duzina, maxDuzina;
        int rezultat;
        std::vector<std::pair<double, double>> puni;
        std::vector<std::pair<double, double>> poslednji;
    } slucajevi[] = {
        {10, 4, 1, {{0, 4}, {3, 7}, {6, 10}}, {}},
        {11, 4, 1, {{0, 4}, {3, 7}, {6, 10}}, {{9, 11}}},
        {10.0005, 4, 1, {{0, spread}, {spread - 1, 2 * spread - 1}, {2 * spread - 2, 10.0005}}, {}},
        {10, 10, 1, {{0, 10}}, {}},
        {10, 12, 0, {}, {}},
    };
    for (auto const& s : slucajevi)
    {
        const CPoliLinija3d B = Linije({{0, 0, 0}, {s.duzina, 0, 0}});
        CPoliLinija3d deo, poslednji = Linije({{9, 9, 9}, {8, 8, 8}});
        CArray<CTransform, CTransform const&> tr, trPoslednjeg;
        trPoslednjeg.Add(CTransform());
        EXPECT_EQ(s.rezultat, B.PodeliNaDelove2(s.maxDuzina, 1, deo, tr, poslednji, trPoslednjeg, tol))
            << s.duzina << " " << s.maxDuzina;
        if (!s.rezultat) continue;
        EXPECT_TRUE(NaOsiX(deo, tr, s.puni)) << s.duzina;
        EXPECT_TRUE(NaOsiX(poslednji, trPoslednjeg, s.poslednji)) << s.duzina;
    }
    CPoliLinija3d deo, poslednji;
    CArray<CTransform, CTransform const&> tr, trPoslednjeg;
    EXPECT_EQ(0, Linije({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}})
                     .PodeliNaDelove2(4, 1, deo, tr, poslednji, trPoslednjeg, tol));
}

// Pieces of an arc differ by a turn about the circle's axis.
TEST(PoliLinija3dPodela, LukUDelovima)
{
    CPoliLinija3d cetvrtina;
    ASSERT_EQ(1, cetvrtina.DodajSegment(
                     Luk3(CTacka(2, 0, 0), CTacka(std::sqrt(2.0), std::sqrt(2.0), 0), CTacka(0, 2, 0)),
                     TPL_KRAJ, 0, tol));
    CPoliLinija3d deo;
    CArray<CTransform, CTransform const&> tr;
    ASSERT_EQ(1, cetvrtina.PodeliNaDelove(2, 0.2, deo, tr, tol));
    ASSERT_EQ(2, tr.GetSize());
    const double L = pi, korak = (L - 0.2) / 2 / 2; // step as an angle on the radius 2
    const auto [a0, b0] = UMestu(deo, tr[0]);
    const auto [a1, b1] = UMestu(deo, tr[1]);
    EXPECT_TRUE(a0.IsEqual(CTacka(2, 0, 0), tol));
    EXPECT_TRUE(a1.IsEqual(CTacka(2 * std::cos(korak), 2 * std::sin(korak), 0), tol));
    EXPECT_TRUE(b1.IsEqual(CTacka(0, 2, 0), tol));
    EXPECT_NEAR(std::fabs(a0.GetZ()) + std::fabs(b1.GetZ()), 0, 1e-9);
}

// Planar pieces: a planar polyline is one piece; a spatial one is cut where the plane or the
// horizontality changes.
TEST(PoliLinija3dPodela, PodeliNaRavanske)
{
    const struct
    {
        const char* ime;
        CPoliLinija3d p;
        std::vector<int> segmenata;
    } slucajevi[] = {
        {"planar L in XZ", Linije({{0, 0, 0}, {4, 0, 0}, {4, 0, 3}}), {2}},
        {"flat, then up", Linije({{0, 0, 0}, {4, 0, 0}, {4, 6, 0}, {4, 6, 5}}), {2, 1}},
        {"flat, up, flat", Linije({{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {4, 5, 3}}), {1, 1, 1}},
        {"empty", CPoliLinija3d(), {}},
    };
    for (auto const& s : slucajevi)
    {
        OCArray<CPoliLinija2d> delovi;
        OCArray<CTransform> polozaji;
        s.p.PodeliNaRavanske(delovi, polozaji, tol);
        ASSERT_EQ(s.segmenata.size(), (size_t)delovi.GetSize()) << s.ime;
        ASSERT_EQ(delovi.GetSize(), polozaji.GetSize()) << s.ime;
        // Put back in place, the pieces run along the polyline.
        int cvor = 0;
        for (int k = 0; k < delovi.GetSize(); k++)
        {
            EXPECT_EQ(s.segmenata[k], delovi[k].BrojSegmenata()) << s.ime << " " << k;
            CPoliLinija3d u3d(delovi[k], tol);
            u3d.Transformisi(polozaji[k]);
            for (int i = 0; i < u3d.BrojCvorova(); i++)
                EXPECT_TRUE(u3d.GetCvor(i).IsEqual(s.p.GetCvor(cvor + i), tol))
                    << s.ime << " " << k << " " << i;
            cvor += u3d.BrojSegmenata();
        }
    }
}

TEST(PoliLinija3dPodela, GetNizTacakaKonture)
{
    CArray<AcGePoint3d, AcGePoint3d const&> tacke;
    tacke.Add(AcGePoint3d(7, 7, 7));
    Linije({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}}).GetNizTacakaKonture(tacke, tol);
    ASSERT_EQ(4, tacke.GetSize());
    EXPECT_TRUE(CTacka(tacke[2]).IsEqual(CTacka(2, 2, 0), tol));
    Linije({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}).GetNizTacakaKonture(tacke, tol);
    EXPECT_EQ(0, tacke.GetSize());
}

// A flat polyline keeps the identity; a spatial one gets one of the candidate turns.
TEST(PoliLinija3dPodela, NapraviNajbolji3dPogled)
{
    CTransform pogled;
    pogled.Transliraj(CVektor(1, 2, 3));
    Linije({{0, 0, 0}, {4, 0, 0}, {4, 6, 0}}).NapraviNajbolji3dPogled(pogled, tol);
    EXPECT_TRUE(pogled.IsEqual(CTransform(), tol));

    // Segments along x, y and z: seen under Rx(a) Ry(b) they shrink to sqrt(cos2 b + sin2 b sin2 a),
    // cos a and sqrt(sin2 b + cos2 b sin2 a); the worst one, along z, is best at a = 29, b = 39.
    Linije({{0, 0, 0}, {4, 0, 0}, {4, 6, 0}, {4, 6, 5}}).NapraviNajbolji3dPogled(pogled, tol);
    const CTransform ocekivan(AcGeMatrix3d::rotation(29 * pi / 180, AcGeVector3d(1, 0, 0)) *
                              AcGeMatrix3d::rotation(39 * pi / 180, AcGeVector3d(0, 1, 0)));
    EXPECT_TRUE(pogled.IsEqual(ocekivan, tol));
}

} // namespace PoliLinija3dPodelaTests
