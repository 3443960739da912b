#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/tests/Blizu.h"
#include "geometryzvx/contours/tests/PoliLinija2dPrimeri.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace PoliLinija2dGabaritTests
{
namespace
{
using std::numbers::pi;
CToler const& tol = CToler::gDefltTol;
const std::vector<CTacka2d> kPravougaonik = {{0, 0}, {10, 0}, {10, 2}, {0, 2}, {0, 0}};

CPoliLinija2d Okrenuta(CPoliLinija2d p, double ugao)
{
    CTransform2d t;
    t.SetJed();
    t.Rotiraj(CTacka2d(3, -1), ugao);
    p.Transformisi(t);
    return p;
}
} // namespace

// Angles (x) and distances (y) under which a polyline is seen from a centre: a range seen
// across the direction 0 or pi stays continuous, a centre on a segment takes the half plane
// on the inner side of a contour or the left of an open polyline.
TEST(PoliLinija2dGabarit, GetRadijalniGabarit)
{
    CPoliLinija2d kvadratObrnut = Kvadrat();
    kvadratObrnut.ObrniPoligon();
    const double r2 = std::sqrt(2.0);
    const struct
    {
        const char* ime;
        CPoliLinija2d p;
        CTacka2d centar;
        double lo, hi, rmin, rmax;
    } slucajevi[] = {
        {"line beside the centre", Linije({{1, 0}, {1, 1}}), {0, 0}, 0, pi / 4, 1, r2},
        {"line through the centre", Linije({{-1, 0}, {1, 0}}), {0, 0}, 0, pi, 0, 1},
        {"line seen across pi", Linije({{-1, -1}, {-1, 1}}), {0, 0}, 3 * pi / 4, 5 * pi / 4, 1, r2},
        {"line seen across 0", Linije({{1, -1}, {1, 1}}), {0, 0}, -pi / 4, pi / 4, 1, r2},
        {"circle about its centre", CPoliLinija2d(CKrug2d(CTacka2d(2, 1), 3), tol), {2, 1}, 0, 2 * pi, 3, 3},
        {"half circle from above",
         CPoliLinija2d(Luk({1, 0}, {0, 1}, {-1, 0}), tol),
         {0, 3},
         4.37255,
         5.05223,
         2,
         std::sqrt(10.0)},
        {"contour about a point of its bottom edge", Kvadrat(), {5, 0}, 0, pi, 0, std::sqrt(125.0)},
        {"clockwise contour about the same point", kvadratObrnut, {5, 0}, 0, pi, 0, std::sqrt(125.0)},
    };
    for (auto const& s : slucajevi)
    {
        CGabarit2d g;
        s.p.GetRadijalniGabarit(g, s.centar, tol);
        EXPECT_TRUE(Blizu(g.GetMinTeme(), s.lo, s.rmin, 1e-5)) << s.ime;
        EXPECT_TRUE(Blizu(g.GetMaxTeme(), s.hi, s.rmax, 1e-5)) << s.ime;
    }
    CGabarit2d g(CTacka2d(0, 0), CTacka2d(1, 1));
    CPoliLinija2d().GetRadijalniGabarit(g, CTacka2d(0, 0), tol);
    EXPECT_TRUE(g.IsEmpty(tol));
}

// The direction of the segment across which the polyline is narrowest; the first of equally
// narrow segments wins.
TEST(PoliLinija2dGabarit, GetUgaoMinSirineGabarita)
{
    const CPoliLinija2d pravougaonik = Linije(kPravougaonik);
    const struct
    {
        const char* ime;
        CPoliLinija2d p;
        double ugao;
    } slucajevi[] = {
        {"rectangle", pravougaonik, 0},
        {"rectangle turned by 30 degrees", Okrenuta(pravougaonik, pi / 6), pi / 6},
        {"rectangle turned by 100 degrees", Okrenuta(pravougaonik, 5 * pi / 9), 5 * pi / 9},
        {"rectangle from its short side", Linije({{10, 0}, {10, 2}, {0, 2}, {0, 0}, {10, 0}}), pi},
        {"arc by its chord", CPoliLinija2d(Luk({0, 0}, {2, 1}, {4, 0}), tol), 0},
        {"no segments", CPoliLinija2d(), 0},
    };
    for (auto const& s : slucajevi)
        EXPECT_NEAR(s.ugao, s.p.GetUgaoMinSirineGabarita(tol), 1e-12) << s.ime;
}

} // namespace PoliLinija2dGabaritTests
