// The whole number of sheets: the strip of the reference sheet's row or column, the range of
// counts and their overlaps, and the reference point moved onto the sheet grid. Sheets of
// 215 units (2.15 m in a centimetre drawing) with an overlap step of 1 (largest overlap 106.5).
#include "cmdmeshes/ZadavanjeCelogBrojaTabliDlg.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <vector>

namespace ZadavanjeCelogBrojaTabliDlgTests
{
namespace
{
typedef CZadavanjeCelogBrojaTabliDlg Dlg;
const double kU = 0.01;

CPovrsina3d Poligon(const std::vector<CTacka2d>& t)
{
    CPoliLinija2d p(CDuz2d(t[0], t[1]), CToler::gDefltTol);
    for (size_t i = 1; i < t.size(); ++i)
        p.DodajSegment(CDuz2d(t[i], t[(i + 1) % t.size()]), CToler::gDefltTol, false);
    int greska = 0;
    return CPovrsina3d(CPovrsina2d(p, greska), CTransform());
}

CPovrsina3d Pravougaonik(double x0, double y0, double x1, double y1)
{
    return Poligon({CTacka2d(x0, y0), CTacka2d(x1, y0), CTacka2d(x1, y1), CTacka2d(x0, y1)});
}

// Sheets of 2.15 m both ways; the reference sheet at t with its two sides.
CEditMrezeData Zapis(const CPovrsina3d& oblast, CTacka2d t, CVektor o = CVektor(215, 0, 0),
                     CVektor up = CVektor(0, 215, 0))
{
    CEditMrezeData z;
    z.m_dB = z.m_dL = 2.15;
    z.m_oblast = oblast;
    z.m_refTabla.SetRefTacka(t);
    z.m_refTabla.SetOrijentacija(o);
    z.m_refTabla.SetUpravan(up);
    return z;
}

TEST(ZadavanjeCelogBrojaTabli, RangeOfCountsAndTheirOverlaps)
{
    const double S = 215, tol = CToler::gDefltTol.GetMatToler();
    struct Slucaj
    {
        const char* naziv;
        int pravac;
        CEditMrezeData zapis;
        bool ispravno;
        int nMin, nMax;
        std::vector<double> preklopi;
    };
    const Slucaj slucajevi[] = {
        {"span 500", 0, Zapis(Pravougaonik(0, 0, 500, 300), CTacka2d(0, 0)), true, 3, 3, {72.5}},
        {"span 1000",
         0,
         Zapis(Pravougaonik(0, 0, 1000, 300), CTacka2d(0, 0)),
         true,
         5,
         8,
         {18.75, 58, 84.1666667, 102.8571429}},
        {"span S", 0, Zapis(Pravougaonik(0, 0, S, 300), CTacka2d(0, 0)), true, 1, 1, {0}},
        {"span S within the tolerance",
         0,
         Zapis(Pravougaonik(0, 0, S + tol * 0.5, 300), CTacka2d(0, 0)),
         true,
         1,
         1,
         {0}},
        // Just above S: two sheets would overlap more than allowed.
        {"span S + 0.01", 0, Zapis(Pravougaonik(0, 0, S + 0.01, 300), CTacka2d(0, 0)), false, 2, 1, {}},
        {"span 300", 0, Zapis(Pravougaonik(0, 0, 300, 300), CTacka2d(0, 0)), false, 2, 1, {}},
        // L exchanges x and y.
        {"L span 500", 1, Zapis(Pravougaonik(0, 0, 300, 500), CTacka2d(0, 0)), true, 3, 3, {72.5}},
        // A turned reference sheet, its B along y and its L to the right of it.
        {"turned",
         0,
         Zapis(Pravougaonik(0, 0, 300, 1000), CTacka2d(0, 0), CVektor(0, 215, 0), CVektor(215, 0, 0)),
         true,
         5,
         8,
         {18.75, 58, 84.1666667, 102.8571429}},
        // The near edge (y = -100) misses the area; the far one (y = 115) meets it.
        {"far edge", 0, Zapis(Pravougaonik(0, 50, 500, 350), CTacka2d(0, -100)), true, 3, 3, {72.5}},
        // Both edges miss.
        {"no strip", 0, Zapis(Pravougaonik(0, 500, 500, 800), CTacka2d(0, 0)), false, 0, 0, {}},
        // Two pieces, 0..400 and 500..1000: the one of the smaller centroid x.
        {"two pieces",
         0,
         Zapis(Poligon({CTacka2d(0, 0), CTacka2d(400, 0), CTacka2d(400, 250), CTacka2d(500, 250),
                        CTacka2d(500, 0), CTacka2d(1000, 0), CTacka2d(1000, 300), CTacka2d(0, 300)}),
               CTacka2d(0, 0), CVektor(215, 0, 0), CVektor(0, 100, 0)),
         true,
         2,
         2,
         {30}},
        // A null orientation gives no frame.
        {"null orientation",
         0,
         Zapis(Pravougaonik(0, 0, 500, 300), CTacka2d(0, 0), CVektor(0, 0, 0)),
         false,
         0,
         0,
         {}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.naziv);
        const Dlg d(s.pravac, s.zapis, kU, 1, 0, 0);
        EXPECT_EQ(s.ispravno, d.m_bIspravno);
        EXPECT_NEAR(106.5, d.m_dNajveciPreklop, 1e-9);
        if (s.naziv == std::string("null orientation") || s.naziv == std::string("no strip")) continue;
        EXPECT_EQ(s.nMin, d.m_nMin);
        EXPECT_EQ(s.nMax, d.m_nMax);
        for (size_t i = 0; i < s.preklopi.size(); ++i)
            EXPECT_NEAR(s.preklopi[i], d.PreklopZaBrojTabli(s.nMin + (int)i), 1e-6) << i;
    }
}

// The count the dialog opens with: the smallest whose overlap is not below the current one.
TEST(ZadavanjeCelogBrojaTabli, TheFirstCountTakesTheCurrentOverlap)
{
    const CEditMrezeData z = Zapis(Pravougaonik(0, 0, 1000, 300), CTacka2d(0, 0));
    for (const auto& [tekuci, n] : std::vector<std::pair<double, int>>{
             {0, 5}, {18.75, 5}, {18.76, 6}, {30, 6}, {58, 6}, {102.85, 8}, {102.86, 5}})
        EXPECT_EQ(n, Dlg(0, z, kU, 1, tekuci, 0).PocetniBroj()) << tekuci;
}

// The reference point moves to the nearest of xmin + k (S - ov(n)); a point on the grid stays.
TEST(ZadavanjeCelogBrojaTabli, TheNewReferencePointLiesOnTheGrid)
{
    struct Slucaj
    {
        int pravac;
        CTacka2d ref, nova;
    };
    const Slucaj slucajevi[] = {
        {0, CTacka2d(100, 0), CTacka2d(157, 0)},
        {0, CTacka2d(0, 0), CTacka2d(0, 0)},
        // Halfway between 0 and 157: the earlier one.
        {0, CTacka2d(78.5, 0), CTacka2d(0, 0)},
        {0, CTacka2d(80, 0), CTacka2d(157, 0)},
        // Beyond the last sheet: the first candidate past the end.
        {0, CTacka2d(990, 0), CTacka2d(942, 0)},
        {1, CTacka2d(0, 100), CTacka2d(0, 157)},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ref.GetX() + s.ref.GetY());
        const CPovrsina3d oblast =
            s.pravac == 0 ? Pravougaonik(0, 0, 1000, 300) : Pravougaonik(0, 0, 300, 1000);
        Dlg d(s.pravac, Zapis(oblast, s.ref), kU, 1, 30, 0);
        ASSERT_TRUE(d.m_bIspravno);
        EXPECT_EQ(6, d.m_nBroj);
        const CTacka2d t = d.NovaRefTacka();
        EXPECT_NEAR(s.nova.GetX(), t.GetX(), 1e-6);
        EXPECT_NEAR(s.nova.GetY(), t.GetY(), 1e-6);
    }
}
} // namespace
} // namespace ZadavanjeCelogBrojaTabliDlgTests
