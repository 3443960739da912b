/*
 * Splits polylines into a start, a middle and an end part by a map with entries for their
 * segments, and compares the parts with expected values. Each case builds unit segments, passes
 * them with a map and a rule, then reads the first segment index and the segment count of each
 * part. A part that is absent has index -1 and no segments. Copies made by assignment and by
 * construction have to hold the same parts.
 */
#include "coresvc/OCArray.h"
#include "geometryzvx/bars/AnalizatorModifikovanePoliLinije3d.h"
#include "geometryzvx/bars/tests/ModifikatorPoliLinije3dPomoc.h"

#include <gtest/gtest.h>

#include <vector>

namespace AnalizatorModifikovanePoliLinije3dTests
{
namespace
{
using A = CAnalizatorModifikovanePoliLinije3d;

// n segments of length 1 along x from the origin.
CPoliLinija3d Segmenti(int n)
{
    // n segments need n + 1 nodes, hence the inclusive bound below.
    std::vector<CTacka> t;
    for (int i = 0; i <= n; i++)
        t.push_back(CTacka(i, 0, 0));
    // For n = 0 only one node was collected, which makes no line, so an empty polyline is
    // returned.
    return n ? Linije(t) : CPoliLinija3d();
}

TEST(AnalizatorModifikovanePoliLinije3d, Parts)
{
    // An entry of -2 on the first or last segment cuts that segment off: {-2, 0, 1, -2} gives
    // segment 0, segments 1 to 2 and segment 3. With {-2, -2} nothing would remain between them,
    // so the middle takes both. Entries beyond the last segment don't count: in "a longer map"
    // segment 1 has entry 0, so there is no end part.
    const struct
    {
        const char* ime;
        int n;
        bool saMapom;
        std::vector<int> mapa;
        A::EPravilo pravilo;
        int iPocetak, iSredina, iKraj;
        int nPocetak, nSredina, nKraj;
    } slucajevi[] = {
        {"marks at both ends", 4, true, {-2, 0, 1, -2}, A::pOdvojiPokazivace, 0, 1, 3, 1, 2, 1},
        {"a mark at the end", 3, true, {0, 1, -2}, A::pOdvojiPokazivace, -1, 0, 2, 0, 2, 1},
        {"hooks and marks", 7, true, {-2, -1, -1, 0, -1, -1, -2}, A::pOdvojiPokazivace, 0, 1, 6, 1, 5, 1},
        {"hooks, no marks", 5, true, {-1, -1, 0, -1, -1}, A::pOdvojiPokazivace, -1, 0, -1, 0, 5, 0},
        {"marks only", 2, true, {-2, -2}, A::pOdvojiPokazivace, -1, 0, -1, 0, 2, 0},
        {"a longer map", 2, true, {-2, 0, -2}, A::pOdvojiPokazivace, 0, 1, -1, 1, 1, 0},
        {"no map", 4, false, {}, A::pOdvojiPokazivace, -1, 0, -1, 0, 4, 0},
        {"an empty map", 4, true, {}, A::pOdvojiPokazivace, -1, 0, -1, 0, 4, 0},
        {"the other rule", 4, true, {-2, 0, 1, -2}, A::pCela, -1, 0, -1, 0, 4, 0},
        {"no segments", 0, true, {-2}, A::pOdvojiPokazivace, -1, -1, -1, 0, 0, 0},
    };
    for (auto const& s : slucajevi)
    {
        const CPoliLinija3d p = Segmenti(s.n);
        const OCArray<int> mapa = Mapa(s.mapa);
        const A a(p, s.saMapom ? &mapa : nullptr, s.pravilo);
        EXPECT_EQ(s.iPocetak, a.m_iPocetak) << s.ime;
        EXPECT_EQ(s.iSredina, a.m_iSredina) << s.ime;
        EXPECT_EQ(s.iKraj, a.m_iKraj) << s.ime;
        EXPECT_EQ(s.nPocetak, a.m_PoliPocetak.BrojSegmenata()) << s.ime;
        EXPECT_EQ(s.nSredina, a.m_PoliSredina.BrojSegmenata()) << s.ime;
        EXPECT_EQ(s.nKraj, a.m_PoliKraj.BrojSegmenata()) << s.ime;
        // Each part starts at the node of its first segment.
        if (a.m_iSredina >= 0)
        {
            EXPECT_TRUE(a.m_PoliSredina.GetCvor(0) == p.GetCvor(a.m_iSredina)) << s.ime;
        }
        if (a.m_iKraj >= 0)
        {
            EXPECT_TRUE(a.m_PoliKraj.GetCvor(0) == p.GetCvor(a.m_iKraj)) << s.ime;
        }
    }
}

TEST(AnalizatorModifikovanePoliLinije3d, CopyKeepsTheParts)
{
    const OCArray<int> mapa = Mapa({-2, 0, 1, -2});
    const A a(Segmenti(4), &mapa, A::pOdvojiPokazivace);
    // b starts with other parts, so the assignment has to replace them.
    A b(Segmenti(1), nullptr, A::pCela);
    b = a;
    const A c(a);
    A const* const kopije[] = {&b, &c};
    for (A const* x : kopije)
    {
        EXPECT_TRUE(x->m_PoliPocetak == a.m_PoliPocetak);
        EXPECT_TRUE(x->m_PoliSredina == a.m_PoliSredina);
        EXPECT_TRUE(x->m_PoliKraj == a.m_PoliKraj);
        EXPECT_EQ(3, x->m_iKraj);
    }
}
} // namespace

} // namespace AnalizatorModifikovanePoliLinije3dTests
