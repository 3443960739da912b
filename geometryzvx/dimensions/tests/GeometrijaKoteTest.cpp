/*
 * Tests dimension geometry made of lines of points, where the last segment of a line ends at a
 * text point that is passed in separately. They cover numbering, editing, searching, extents,
 * conversion to and from polylines, removal of repeated points, normals and the text dump. Several
 * tests start from TriLinije, whose unequal line lengths expose mistakes in the running vertex
 * numbers. Each test builds its own geometry, so their order does not matter.
 */
#include "classlib/CException.h"
#include "classlib/CString.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/dimensions/GeometrijaKote.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/bars/tests/GeometrijaSipkePomoc.h"
#include "geometryzvx/contours/tests/PoliLinija3dPomoc.h"
#include "testkit/Odbija.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GeometrijaKoteTests
{
namespace
{
CGeometrijaKotneLinije Linija(std::vector<CTacka> const& tacke)
{
    CGeometrijaKotneLinije l;
    for (CTacka const& t : tacke)
        l.Add(t);
    return l;
}

// Lines of 2, 3 and 1 points: vertices 0-1, 2-4 and 5.
CGeometrijaKote TriLinije()
{
    CGeometrijaKote k;
    k.Add(Linija({CTacka(0, 0, 0), CTacka(1, 0, 0)}));
    k.Add(Linija({CTacka(0, 1, 0), CTacka(1, 1, 0), CTacka(2, 1, 0)}));
    k.Add(Linija({CTacka(0, 2, 0)}));
    return k;
}

// The sizes are compared first so that the loop cannot read past the shorter list. The result
// carries the dump of the line, so a failure inside a table of cases shows what was there.
testing::AssertionResult IsteTacke(CGeometrijaKotneLinije const& l, std::vector<CTacka> const& ocekivane)
{
    if (l.GetSize() != (int)ocekivane.size())
        return testing::AssertionFailure()
               << std::wstring((const wchar_t*)l.Dump()) << " has " << l.GetSize() << " points";
    for (int i = 0; i < l.GetSize(); i++)
        if (!Blizu3d(l[i], ocekivane[i].GetX(), ocekivane[i].GetY(), ocekivane[i].GetZ()))
            return testing::AssertionFailure()
                   << "point " << i << " of " << std::wstring((const wchar_t*)l.Dump());
    return testing::AssertionSuccess();
}

TEST(GeometrijaKote, IndexScheme)
{
    const CGeometrijaKote k = TriLinije();
    EXPECT_EQ(6, k.VertexCount());
    EXPECT_EQ(6, k.SegmentCount());
    const struct
    {
        int kl, t, z;
    } indeksi[] = {{0, 0, 0}, {0, 1, 1}, {1, 0, 2}, {1, 2, 4}, {2, 0, 5}};
    for (auto const& s : indeksi)
    {
        EXPECT_EQ(s.z, k.IndexZ(s.kl, s.t));
        // -7 is neither a valid index nor the -1 of a failed search, so it shows whether the
        // outputs were written.
        int kl = -7, t = -7;
        ASSERT_TRUE(k.IndexKLT(s.z, kl, t)) << s.z;
        EXPECT_EQ(s.kl, kl);
        EXPECT_EQ(s.t, t);
        EXPECT_EQ(s.kl, k.IndexKL(s.z));
        EXPECT_EQ(s.t, k.IndexT(s.z));
        EXPECT_TRUE(k.Vertex(s.z) == k[s.kl][s.t]);
    }
    // Out of range: -1, and the outputs as they were.
    const struct
    {
        int kl, t;
    } vanZ[] = {{1, 3}, {3, 0}, {-1, 0}, {0, -1}, {0, 2}};
    // The pairs {0, 2} and {1, 3} are one past the end of their lines. Merely adding up would give
    // 2 and 5, valid vertices of the next line, so the point index has to be checked against its
    // own line.
    for (auto const& s : vanZ)
        EXPECT_EQ(-1, k.IndexZ(s.kl, s.t)) << s.kl << ", " << s.t;
    for (int z : {6, -1, 100})
    {
        int kl = -7, t = -7;
        EXPECT_FALSE(k.IndexKLT(z, kl, t));
        EXPECT_EQ(-7, kl);
        EXPECT_EQ(-7, t);
        EXPECT_EQ(-1, k.IndexKL(z));
        EXPECT_EQ(-1, k.IndexT(z));
    }
    int kl = -7, t = -7;
    EXPECT_FALSE(CGeometrijaKote().IndexKLT(0, kl, t));
}

TEST(GeometrijaKote, SegmentsEndAtTheNextPointOrTheTextPoint)
{
    CGeometrijaKote k = TriLinije();
    const CTacka p(9, 9, 0);
    // Vertices 1, 4 and 5 are the last of their lines, so their segments end at p and do not run
    // on to the next line. Vertex 5 is also the first of its line.
    const struct
    {
        int z;
        CTacka a, b;
    } segmenti[] = {
        {0, CTacka(0, 0, 0), CTacka(1, 0, 0)},
        {1, CTacka(1, 0, 0), p},
        {3, CTacka(1, 1, 0), CTacka(2, 1, 0)},
        {4, CTacka(2, 1, 0), p},
        {5, CTacka(0, 2, 0), p},
    };
    for (auto const& s : segmenti)
    {
        const CDuz d = k.Segment(s.z, p);
        EXPECT_TRUE(d.GetTeme1() == s.a && d.GetTeme2() == s.b) << s.z;
    }
    k.Vertex(3) = CTacka(5, 5, 5);
    EXPECT_TRUE(k[1][1] == CTacka(5, 5, 5));
}

TEST(GeometrijaKote, ConstructionAndEditing)
{
    OCArray<CTacka> tri;
    for (double x : {1.0, 2.0, 3.0})
        tri.Add(CTacka(x, 0, 0));
    // The same array means different things to the two classes: a dimension makes three lines of
    // one point each, a line takes all three points.
    const CGeometrijaKote poTacki(tri);
    ASSERT_EQ(3, poTacki.GetSize());
    for (int kl = 0; kl < 3; kl++)
        EXPECT_TRUE(IsteTacke(poTacki[kl], {tri[kl]}));
    EXPECT_TRUE(IsteTacke(CGeometrijaKotneLinije(tri), {tri[0], tri[1], tri[2]}));
    EXPECT_EQ(1, CGeometrijaKote(CTacka(1, 2, 3)).VertexCount());

    // Inserting beyond the end fills the gap with default points.
    CGeometrijaKotneLinije l(CTacka(1, 1, 1));
    // The inserted point is a reference into the line that is growing, so its value has to survive
    // the growth. Position 3 in a line of one point leaves positions 1 and 2 to be filled.
    l.InsertAt(3, l[0]);
    EXPECT_TRUE(IsteTacke(l, {CTacka(1, 1, 1), CTacka(), CTacka(), CTacka(1, 1, 1)}));
    l.InsertAt(1, CTacka(7, 0, 0));
    EXPECT_TRUE(l[1] == CTacka(7, 0, 0));
    // Refused edits must leave the line alone: it holds five points, so removing three from
    // position 3 would need six. The size check after them confirms that nothing changed.
    EXPECT_TRUE(Odbija([&] { l.InsertAt(-1, CTacka()); }));
    EXPECT_TRUE(Odbija([&] { l.RemoveAt(3, 3); }));
    EXPECT_TRUE(Odbija([&] { l.RemoveAt(-1, 1); }));
    EXPECT_EQ(5, l.GetSize());
    l.RemoveAt(1, 3);
    EXPECT_TRUE(IsteTacke(l, {CTacka(1, 1, 1), CTacka(1, 1, 1)}));

    CGeometrijaKote k = TriLinije();
    // The same gap rule holds for lines: inserting at 4 into three lines leaves an empty line at
    // 3.
    k.InsertAt(4, k[0]);
    EXPECT_EQ(5, k.GetSize());
    EXPECT_EQ(0, k[3].GetSize());
    EXPECT_EQ(2, k[4].GetSize());
    EXPECT_TRUE(Odbija([&] { k.RemoveAt(4, 2); }));
    k.RemoveAt(3, 2);
    // Equal dumps stand for equal lines and points, so the two added lines are gone and the rest
    // is as it was.
    EXPECT_EQ(TriLinije().Dump(), k.Dump());

    // Copies are deep.
    CGeometrijaKote kopija(k);
    kopija[0][0] = CTacka(5, 5, 5);
    EXPECT_TRUE(k[0][0] == CTacka(0, 0, 0));
    // The reference makes the next assignment one of the object to itself, which must not lose the
    // points.
    const CGeometrijaKote& ista = kopija;
    kopija = ista;
    EXPECT_TRUE(kopija[0][0] == CTacka(5, 5, 5));
}

TEST(GeometrijaKote, FindSearchesLinesInOrder)
{
    CGeometrijaKote k = TriLinije();
    k[2].Add(CTacka(1, 0, 0));
    k[2].Add(CTacka(1, 0, 0));
    int kl = -7, t = -7;
    // The small difference in z lies within the tolerance of the search.
    ASSERT_TRUE(k.Find(CTacka(1, 0, 0.00001), kl, t));
    EXPECT_EQ(0, kl);
    EXPECT_EQ(1, t);
    ASSERT_TRUE(k.ReverseFind(CTacka(1, 0, 0), kl, t));
    EXPECT_EQ(2, kl);
    EXPECT_EQ(2, t);
    EXPECT_EQ(1, k[2].Find(CTacka(1, 0, 0)));
    // A failed search in the dimension leaves both outputs alone, while a single line answers -1.
    kl = t = -7;
    EXPECT_FALSE(k.Find(CTacka(8, 8, 8), kl, t));
    EXPECT_FALSE(k.ReverseFind(CTacka(8, 8, 8), kl, t));
    EXPECT_EQ(-7, kl);
    EXPECT_EQ(-1, k[0].ReverseFind(CTacka(8, 8, 8)));
}

TEST(GeometrijaKote, ExtentsAndTransformation)
{
    CGeometrijaKote k = TriLinije();
    // A line without points adds nothing.
    k.Add(CGeometrijaKotneLinije());
    const CGabarit g = k.GetGabarit();
    EXPECT_TRUE(Blizu3d(g.GetMinTeme(), 0, 0, 0));
    EXPECT_TRUE(Blizu3d(g.GetMaxTeme(), 2, 2, 0));
    EXPECT_TRUE(CGeometrijaKotneLinije().GetGabarit().IsEmpty(CToler::gDefltTol));
    EXPECT_TRUE(CGeometrijaKote().GetGabarit().IsEmpty(CToler::gDefltTol));

    CTransform T;
    T.Transliraj(CVektor(0, 0, 4));
    k.Transformisi(T);
    EXPECT_TRUE(Blizu3d(k.Vertex(4), 2, 1, 4));
}

TEST(GeometrijaKote, CurveThroughThePointsToTheTextPoint)
{
    const CTacka A(0, 0, 0), B(4, 0, 0), C(4, 3, 0);
    // The polyline starts with unrelated nodes to show that Kriva replaces its contents and does
    // not append to them.
    CPoliLinija3d p = Linije({CTacka(9, 9, 9), CTacka(8, 8, 8)});
    EXPECT_TRUE(Linija({A, B}).Kriva(C, p));
    EXPECT_TRUE(Cvorovi3d(p, {A, B, C}));

    // The last point at the text point: Kriva refuses, PribliznaKriva skips the empty segment.
    const CGeometrijaKotneLinije doKraja = Linija({A, B, C});
    EXPECT_FALSE(doKraja.Kriva(C, p));
    // A refusal also empties the polyline, so the nodes of the curve before it do not remain.
    EXPECT_EQ(0, p.BrojCvorova());
    EXPECT_TRUE(doKraja.PribliznaKriva(C, p));
    EXPECT_TRUE(Cvorovi3d(p, {A, B, C}));
    EXPECT_FALSE(CGeometrijaKotneLinije().Kriva(C, p));
    EXPECT_FALSE(CGeometrijaKotneLinije().PribliznaKriva(C, p));

    // The inverse: the last node stands for the text point.
    CGeometrijaKotneLinije l(CTacka(7, 7, 7));
    ASSERT_TRUE(l.PostaviKrivu(Linije({A, B, C})));
    EXPECT_TRUE(IsteTacke(l, {A, B}));
    CPoliLinija3d opet;
    ASSERT_TRUE(l.Kriva(C, opet));
    EXPECT_TRUE(opet == Linije({A, B, C}));

    // A polyline with an arc or without segments is refused.
    CPoliLinija3d saLukom;
    saLukom.DodajSegment(Luk3(A, CTacka(2, 2, 0), B), TPL_KRAJ, 0, CToler::gDefltTol);
    EXPECT_FALSE(l.PostaviKrivu(saLukom));
    EXPECT_FALSE(l.PostaviKrivu(CPoliLinija3d()));
    EXPECT_TRUE(IsteTacke(l, {A, B}));

    // A dimension has a curve only with exactly one line.
    CGeometrijaKote jedna(l);
    ASSERT_TRUE(jedna.Kriva(C, p));
    EXPECT_TRUE(Cvorovi3d(p, {A, B, C}));
    // The last node, A, stands for the text point and is not stored, which leaves C and B.
    EXPECT_TRUE(jedna.PostaviKrivu(Linije({C, B, A})));
    EXPECT_TRUE(IsteTacke(jedna[0], {C, B}));
    OCArray<CTacka> tri;
    tri.Add(A), tri.Add(B), tri.Add(C);
    CGeometrijaKote triLinije(tri);
    EXPECT_FALSE(triLinije.Kriva(CTacka(9, 0, 0), p));
    EXPECT_EQ(0, p.BrojCvorova());
    EXPECT_FALSE(triLinije.PostaviKrivu(Linije({A, B, C})));
    EXPECT_EQ(1, triLinije[0].GetSize());
    EXPECT_FALSE(CGeometrijaKote().Kriva(C, p));
}

TEST(GeometrijaKote, RunsOfEqualNeighboursShrinkToTheirFirstPoint)
{
    // The text point counts as the neighbour after the last point, so in "ABBC to C" the final C
    // goes as well as the second B. At least one point stays even when all equal the text point.
    // In "ABAB" the equal points are not neighbours and nothing is removed.
    const CTacka A(0, 0, 0), B(1, 0, 0), C(2, 0, 0), D(3, 0, 0);
    const struct
    {
        const char* ime;
        std::vector<CTacka> tacke;
        CTacka kraj;
        std::vector<CTacka> ostaje;
    } slucajevi[] = {
        {"ABBC to C", {A, B, B, C}, C, {A, B}},
        {"AAB", {A, A, B}, D, {A, B}},
        {"AAA to A", {A, A, A}, A, {A}},
        {"A to A", {A}, A, {A}},
        {"ABAB", {A, B, A, B}, C, {A, B, A, B}},
        {"ABCC to D", {A, B, C, C}, D, {A, B, C}},
        {"empty", {}, A, {}},
    };
    for (auto const& s : slucajevi)
    {
        CGeometrijaKotneLinije l = Linija(s.tacke);
        l.IzbaciPreklopljeneSusede(s.kraj);
        EXPECT_TRUE(IsteTacke(l, s.ostaje)) << s.ime;
    }
    // What is left makes a curve.
    CGeometrijaKotneLinije l = Linija({A, A, B});
    l.IzbaciPreklopljeneSusede(C);
    CPoliLinija3d p;
    EXPECT_TRUE(l.Kriva(C, p));
}

TEST(GeometrijaKote, NormalsOfTheTextAndTheObjectFaceTheViewer)
{
    const CTacka kraj(4, 3, 0);
    const CGeometrijaKotneLinije l = Linija({CTacka(0, 0, 0), CTacka(4, 0, 0)});
    // The odd start value shows that a refused call sets the normal to null and does not merely
    // leave it.
    CVektor n(9, 9, 9);
    // The last segment runs along y: x times y is z.
    ASSERT_TRUE(l.NormalaTeksta(kraj, CVektor(5, 0, 0), nullptr, n));
    EXPECT_TRUE(Blizu3d(n, 0, 0, 1));
    // A null text direction counts as x; -x gives -z, which is turned.
    ASSERT_TRUE(l.NormalaTeksta(kraj, CVektor(), nullptr, n));
    EXPECT_TRUE(Blizu3d(n, 0, 0, 1));
    ASSERT_TRUE(l.NormalaTeksta(kraj, CVektor(-1, 0, 0), nullptr, n));
    EXPECT_TRUE(Blizu3d(n, 0, 0, 1));
    // Along the last segment the one before it decides.
    ASSERT_TRUE(l.NormalaTeksta(kraj, CVektor(0, 1, 0), nullptr, n));
    EXPECT_TRUE(Blizu3d(n, 0, 0, 1));

    // All segments along the text: the fallback, else nothing.
    const CGeometrijaKotneLinije prava = Linija({CTacka(0, 0, 0), CTacka(1, 0, 0)});
    const CTacka naPravoj(3, 0, 0);
    EXPECT_FALSE(prava.NormalaTeksta(naPravoj, CVektor(1, 0, 0), nullptr, n));
    EXPECT_TRUE(Blizu3d(n, 0, 0, 0));
    // The fallback is used in place of a segment direction, as the second factor of the product,
    // and not as the finished normal.
    const CVektor rezervni(0, 0, 1);
    ASSERT_TRUE(prava.NormalaTeksta(naPravoj, CVektor(1, 0, 0), &rezervni, n));
    EXPECT_TRUE(Blizu3d(n, 0, -1, 0)); // x times z is -y, which faces the viewer as -y
    n = CVektor(9, 9, 9);
    // Without points even the fallback does not help: the call fails and the normal becomes null.
    EXPECT_FALSE(CGeometrijaKotneLinije().NormalaTeksta(kraj, CVektor(1, 0, 0), &rezervni, n));
    EXPECT_TRUE(Blizu3d(n, 0, 0, 0));

    // The object's normal: the first segment that crosses the direction.
    ASSERT_TRUE(l.NormalaObjekta(kraj, CVektor(0, 2, 0), n));
    EXPECT_TRUE(Blizu3d(n, 0, 0, 1));
    ASSERT_TRUE(l.NormalaObjekta(kraj, CVektor(1, 0, 0), n));
    EXPECT_TRUE(Blizu3d(n, 0, 0, 1));
    EXPECT_FALSE(l.NormalaObjekta(kraj, CVektor(), n));
    EXPECT_TRUE(Blizu3d(n, 0, 0, 0));
    // All segments run along the direction, only the opposite way, and there is no fallback here.
    EXPECT_FALSE(prava.NormalaObjekta(naPravoj, CVektor(-1, 0, 0), n));
}

// The number before the colon counts the points of a line, or the lines of a dimension; an empty
// one shows 0 without a colon. The strings are compared exactly, so tabs, the space before the
// closing brace and the final line break of a dimension belong to the format.
TEST(GeometrijaKote, Dump)
{
    EXPECT_EQ(CString(L"{2:(0,0,0)(1,2,0)}"), Linija({CTacka(0, 0, 0), CTacka(1, 2, 0)}).Dump());
    EXPECT_EQ(CString(L"{0}"), CGeometrijaKotneLinije().Dump());
    CGeometrijaKote k(CTacka(0, 0, 0));
    k.Add(Linija({CTacka(1, 0, 0), CTacka(2, 0, 0)}));
    EXPECT_EQ(CString(L"{2:\t\t{1:(0,0,0)}\n\t{2:(1,0,0)(2,0,0)} }\n"), k.Dump());
    EXPECT_EQ(CString(L"{0}\n"), CGeometrijaKote().Dump());
}
} // namespace

} // namespace GeometrijaKoteTests
