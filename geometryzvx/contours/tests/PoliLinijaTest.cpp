#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/tests/Blizu.h"
#include "geometryzvx/contours/tests/PoliLinija2dStanje.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace PoliLinijaTests
{
namespace
{
using std::numbers::pi;
CToler const& tol = CToler::gDefltTol;

testing::AssertionResult Cvorovi(CPoliLinija3d const& p, std::vector<CTacka> const& ocekivani)
{
    if (p.BrojCvorova() != (int)ocekivani.size())
        return testing::AssertionFailure() << p.BrojCvorova() << " nodes, not " << ocekivani.size();
    for (int i = 0; i < p.BrojCvorova(); i++)
        if (!p.GetCvor(i).IsEqual(ocekivani[i], CToler(1e-9, 1e-9, 1e-9, nullptr)))
            return testing::AssertionFailure() << "node " << i << " is (" << p.GetCvor(i).GetX() << ", "
                                               << p.GetCvor(i).GetY() << ", " << p.GetCvor(i).GetZ() << ")";
    return testing::AssertionSuccess();
}

CLuk Luk(CTacka const& s, CTacka const& m, CTacka const& e)
{
    int err = 1;
    CLuk luk(s, m, e, err);
    EXPECT_EQ(err, 0);
    return luk;
}

// A segment attaches at the end that matches it, reversed when it comes the other way.
TEST(PoliLinija3d, DodajSegmentAttachesAtAMatchingEnd)
{
    const CTacka A(0, 0, 0), B(1, 0, 0), C(1, 1, 0), D(0, 1, 0);
    const struct
    {
        const char* ime;
        CDuz seg;
        ETemePoliLinije kraj;
        int rezultat;
        std::vector<CTacka> cvorovi;
    } slucajevi[] = {
        {"after the end", CDuz(C, D), TPL_KRAJ, 1, {A, B, C, D}},
        {"reversed after the end", CDuz(D, C), TPL_BILO_KOJI, 1, {A, B, C, D}},
        {"before the start", CDuz(D, A), TPL_POCETAK, 1, {D, A, B, C}},
        {"reversed before the start", CDuz(A, D), TPL_BILO_KOJI, 1, {D, A, B, C}},
        {"start only, end asked", CDuz(D, A), TPL_KRAJ, 0, {A, B, C}},
        {"end only, start asked", CDuz(C, D), TPL_POCETAK, 0, {A, B, C}},
        {"both ends match: the end wins", CDuz(C, A), TPL_BILO_KOJI, 1, {A, B, C, A}},
        {"empty", CDuz(C, CTacka(1, 1 + 1e-5, 0)), TPL_BILO_KOJI, 0, {A, B, C}},
        {"nowhere", CDuz(CTacka(5, 5, 5), CTacka(6, 5, 5)), TPL_BILO_KOJI, 0, {A, B, C}},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija3d p;
        ASSERT_EQ(1, p.DodajSegment(CDuz(B, A), TPL_POCETAK, 0, tol));
        EXPECT_TRUE(Cvorovi(p, {B, A}));
        p = CPoliLinija3d();
        ASSERT_EQ(1, p.DodajSegment(CDuz(A, B), TPL_POCETAK, 0, tol));
        ASSERT_EQ(1, p.DodajSegment(CDuz(B, C), TPL_KRAJ, 0, tol));
        EXPECT_EQ(s.rezultat, p.DodajSegment(s.seg, s.kraj, 0, tol)) << s.ime;
        EXPECT_TRUE(Cvorovi(p, s.cvorovi)) << s.ime;
    }
}

// Closing at the end lands exactly on the first node; at the start the vertex stays as given.
TEST(PoliLinija3d, ClosingSnapsOnlyAtTheEnd)
{
    const CTacka A(0, 0, 0), B(1, 0, 0), C(1, 1, 0), skoroA(0, 5e-5, 0);
    CPoliLinija3d p;
    p.DodajSegment(CDuz(A, B), TPL_KRAJ, 0, tol);
    p.DodajSegment(CDuz(B, C), TPL_KRAJ, 0, tol);
    CPoliLinija3d q(p);
    ASSERT_EQ(1, p.DodajSegment(CDuz(C, skoroA), TPL_KRAJ, 0, tol));
    EXPECT_EQ(p.GetCvor(3).GetY(), 0.0);
    ASSERT_EQ(1, q.DodajSegment(CDuz(CTacka(1, 1 + 5e-5, 0), A), TPL_POCETAK, 0, tol));
    EXPECT_EQ(q.GetCvor(0).GetY(), 1 + 5e-5);
}

// Arcs keep their middle points in the order they came, whichever end they joined.
TEST(PoliLinija3d, ArcsAreIndexedInTheOrderAdded)
{
    CPoliLinija3d p;
    p.DodajSegment(Luk(CTacka(1, 0, 0), CTacka(0, 1, 0), CTacka(-1, 0, 0)), TPL_KRAJ, 0, tol);
    p.DodajSegment(Luk(CTacka(-1, 0, 0), CTacka(-2, -1, 0), CTacka(-3, 0, 0)), TPL_KRAJ, 0, tol);
    p.DodajSegment(Luk(CTacka(3, 0, 0), CTacka(2, 1, 0), CTacka(1, 0, 0)), TPL_POCETAK, 0, tol);
    ASSERT_EQ(3, p.BrojLukova());
    EXPECT_TRUE(Cvorovi(p, {CTacka(3, 0, 0), CTacka(1, 0, 0), CTacka(-1, 0, 0), CTacka(-3, 0, 0)}));
    const CTacka srednje[3] = {CTacka(2, 1, 0), CTacka(0, 1, 0), CTacka(-2, -1, 0)};
    CDuz duz;
    CLuk luk;
    for (int i = 0; i < 3; i++)
    {
        ASSERT_EQ(ASegment3d::SG_LUK3D, p.GetSegment(i, duz, luk, tol)) << i;
        EXPECT_TRUE(luk.SrednjaTacka().IsEqual(srednje[i], tol)) << i;
    }
}

// A refusal with reporting shows how far the segment stayed from the polyline.
TEST(PoliLinija3d, ReportedRefusal)
{
    CPoliLinija3d p;
    p.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(10, 0, 0)), TPL_KRAJ, 0, tol);
    os::ClearMessageBoxLog();
    os::PushMessageBoxAnswer(IDYES);
    EXPECT_EQ(0, p.DodajSegment(CDuz(CTacka(10, 1, 0), CTacka(10, 2, 0)), TPL_BILO_KOJI, 1, tol));
    ASSERT_EQ(1u, os::MessageBoxLog().size());
    const std::wstring& tekst = os::MessageBoxLog()[0].text;
    EXPECT_NE(std::wstring::npos, tekst.find(L"Cannot connect segments in CPoliLinija3d::DodajSegment(...)"));
    EXPECT_NE(std::wstring::npos, tekst.find(L"minD = 1\nseg.tip() = Duz"));
    EXPECT_EQ(2, p.BrojCvorova());
    os::ClearMessageBoxLog();
}

// The projection replaces an arc by its chords at the arc-division angle and drops what
// stands perpendicular to the XY plane.
TEST(PoliLinija3d, ProjectionToTheXYPlane)
{
    const double a = pi / 6; // 30 degrees: six chords at 5 degrees each
    CPoliLinija3d p;
    p.DodajSegment(CDuz(CTacka(1, 0, 5), CTacka(1, 0, 0)), TPL_KRAJ, 0, tol);
    p.DodajSegment(Luk(CTacka(1, 0, 0), CTacka(std::cos(a / 2), std::sin(a / 2), 0),
                       CTacka(std::cos(a), std::sin(a), 0)),
                   TPL_KRAJ, 0, tol);
    CPoliLinija2d p2;
    p2.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(7, 7), CTacka2d(8, 8)), tol, false);
    p.GetProjektovanuPoli2d(p2, tol);
    ASSERT_EQ(7, p2.BrojCvorova());
    EXPECT_EQ(0, p2.BrojLukova());
    for (int i = 0; i < 7; i++)
        EXPECT_TRUE(Blizu(p2.GetCvor(i), std::cos(a * i / 6), std::sin(a * i / 6))) << i;
    // The cached copy follows a change of the polyline.
    CTransform T;
    T.Rotiraj(CTacka(), CVektor(0, 0, 1), pi / 2);
    p.Transformisi(T);
    p.GetProjektovanuPoli2d(p2, tol);
    ASSERT_EQ(7, p2.BrojCvorova());
    EXPECT_TRUE(Blizu(p2.GetCvor(6), -std::sin(a), std::cos(a)));
}

// Lifting a 2D polyline keeps lines and arcs and skips lines without length.
TEST(PoliLinija3d, FromA2dPolyline)
{
    CPoliLinija2d p2;
    p2.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(0, 0), CTacka2d(4, 0)), tol, false);
    p2.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(4, 0), CTacka2d(4, 0)), tol, false);
    p2.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(4, 0), CTacka2d(4, 6)), tol, false);
    ASSERT_EQ(4, p2.BrojCvorova());
    const CPoliLinija3d p(p2, tol);
    EXPECT_TRUE(Cvorovi(p, {CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 6, 0)}));
}

// Lines join at either end without the crossing checks; what connects nowhere is refused.
TEST(PoliLinija2d, DodajDuzBezProvereSamopresec)
{
    CPoliLinija2d p;
    EXPECT_TRUE(p.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(0, 0), CTacka2d(1, 0)), tol, false));
    EXPECT_TRUE(p.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(1, 1), CTacka2d(1, 0)), tol, false));
    EXPECT_TRUE(p.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(0, 0), CTacka2d(0, -1)), tol, false));
    ASSERT_EQ(4, p.BrojCvorova());
    EXPECT_TRUE(Blizu(p.GetCvor(0), 0, -1));
    EXPECT_TRUE(Blizu(p.GetCvor(3), 1, 1));
    EXPECT_FALSE(p.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(5, 5), CTacka2d(6, 6)), tol, false));
    os::ClearMessageBoxLog();
    os::PushMessageBoxAnswer(IDYES);
    EXPECT_FALSE(p.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(1, 3), CTacka2d(1, 4)), tol, true));
    ASSERT_EQ(1u, os::MessageBoxLog().size());
    EXPECT_NE(std::wstring::npos, os::MessageBoxLog()[0].text.find(L"tol = 0.0001, minD = 2\n"));
    EXPECT_EQ(4, p.BrojCvorova());
    os::ClearMessageBoxLog();
}

// The cache flags: changes make every cache stale; a forced answer is a valid one.
TEST(PoliLinija2d, CacheFlags)
{
    CPoliLinija2d p;
    EXPECT_EQ(0x0Du, PoliLinija2dStanje::Bitovi(p));
    p.ForceSamopresecanje(true);
    EXPECT_EQ(0x0Eu, PoliLinija2dStanje::Bitovi(p));
    p.ForceSamopresecanje(false);
    EXPECT_EQ(0x0Cu, PoliLinija2dStanje::Bitovi(p));
    PoliLinija2dStanje::PostaviKod(p, -3);
    const CPoliLinija2d kopija(p);
    EXPECT_EQ(0x0Cu, PoliLinija2dStanje::Bitovi(kopija));
    EXPECT_EQ(-3, PoliLinija2dStanje::Kod(kopija));
    p.ForceSamopresecanje(true);
    p.Transformisi(CTransform2d());
    EXPECT_EQ(0x0Fu, PoliLinija2dStanje::Bitovi(p));
    EXPECT_EQ(0, PoliLinija2dStanje::Kod(p));
    EXPECT_EQ(-1, CPoliLinija2d::Sgn(-0.5, 0.1));
    EXPECT_EQ(0, CPoliLinija2d::Sgn(0.1, 0.1));
    EXPECT_EQ(1, CPoliLinija2d::Sgn(0.2, 0.1));
}
} // namespace

} // namespace PoliLinijaTests
