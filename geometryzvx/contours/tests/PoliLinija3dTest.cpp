#include "testkit/LoadedFiler.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/contours/tests/PoliLinija3dPomoc.h"
#include "testkit/Zapis.h"
#include "testkit/Odbija.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

// The two cache flags of a 3D polyline as bits 0 (extents) and 1 (arc-free copy).
struct PoliLinija3dStanje
{
    static unsigned Bitovi(CPoliLinija3d const& p) { return p.m_bDirtyGab | p.m_bDirtyBezLukova << 1; }
};

namespace PoliLinija3dTests
{
namespace
{
using std::numbers::pi;
CToler const& tol = CToler::gDefltTol;
const CToler kTacno(1e-9, 1e-9, 1e-9, nullptr);

// The arc of the circle of radius r about the origin in the XY plane from angle a to angle b.
CLuk KruzniLuk(double a, double b, double r = 1)
{
    const double m = (a + b) / 2;
    return Luk3(CTacka(r * std::cos(a), r * std::sin(a), 0), CTacka(r * std::cos(m), r * std::sin(m), 0),
                CTacka(r * std::cos(b), r * std::sin(b), 0));
}

// A polyline read from a filer record of nodes (x, y, z, arc flag, middle point).
CPoliLinija3d IzZapisa(std::vector<std::vector<double>> const& cvorovi)
{
    CZapis z;
    z.I(1).I((int)cvorovi.size());
    for (auto const& c : cvorovi)
    {
        z.D(c[0]).D(c[1]).D(c[2]).B(c.size() > 3 ? 1 : 0);
        for (size_t k = 3; k < c.size(); k++)
            z.D(c[k]);
    }
    CUcitanFiler filer(z.Bajtovi());
    CPoliLinija3d p;
    EXPECT_EQ(1, p.FromFiler(filer));
    return p;
}

// Removing a segment: the only one empties the polyline, an end one drops its node, an inner
// one collapses and the tail, arcs included, moves rigidly back to join the removed start.
TEST(PoliLinija3dEdit, IzbaciSegment)
{
    const CTacka A(0, 0, 0), B(1, 0, 0), C(1, 1, 0), D(2, 1, 0);
    CPoliLinija3d sLukom = Linije({A, B, C});
    ASSERT_EQ(1, sLukom.DodajSegment(Luk3(C, CTacka(2, 2, 0), CTacka(3, 1, 0)), TPL_KRAJ, 0, tol));
    ASSERT_EQ(1, sLukom.DodajSegment(Luk3(A, CTacka(-1, -1, 0), CTacka(-2, 0, 0)), TPL_POCETAK, 0, tol));
    // Now: (-2,0,0) arc0(index 1) A - B - C arc(index 0) (3,1,0).
    const struct
    {
        const char* ime;
        CPoliLinija3d p;
        int i;
        std::vector<CTacka> cvorovi;
        std::vector<CTacka> luci; // middle points in index order
    } slucajevi[] = {
        {"only segment", Linije({A, B}), 0, {}, {}},
        {"inner", Linije({A, B, C, D}), 1, {A, B, CTacka(2, 0, 0)}, {}},
        {"first, an arc", sLukom, 0, {A, B, C, CTacka(3, 1, 0)}, {CTacka(2, 2, 0)}},
        {"last, an arc", sLukom, 3, {CTacka(-2, 0, 0), A, B, C}, {CTacka(-1, -1, 0)}},
        {"inner before an arc",
         sLukom,
         2,
         {CTacka(-2, 0, 0), A, B, CTacka(3, 0, 0)},
         {CTacka(2, 1, 0), CTacka(-1, -1, 0)}},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija3d p = s.p;
        p.IzbaciSegment(s.i);
        EXPECT_TRUE(Cvorovi3d(p, s.cvorovi)) << s.ime;
        ASSERT_EQ((int)s.luci.size(), p.BrojLukova()) << s.ime;
        OCArray<CTacka> grip;
        p.DajGripTacke(grip);
        for (size_t k = 0; k < s.luci.size(); k++)
            EXPECT_TRUE(grip[p.BrojCvorova() + (int)k].IsEqual(s.luci[k], kTacno)) << s.ime << " arc " << k;
    }
    CPoliLinija3d p = Linije({A, B});
    EXPECT_TRUE(Odbija([&] { p.IzbaciSegment(1); }));
}

// Joining: at the end, reversed at the start, or as a reversed copy; nothing that touches
// neither end.
TEST(PoliLinija3dEdit, Nadovezi)
{
    const CTacka A(0, 0, 0), B(1, 0, 0), C(1, 1, 0), D(0, 1, 0), E(5, 5, 5);
    const struct
    {
        const char* ime;
        CPoliLinija3d dodatak;
        int rezultat;
        std::vector<CTacka> cvorovi;
    } slucajevi[] = {
        {"after the end", Linije({C, D, A}), 1, {A, B, C, D, A}},
        {"reversed after the end", Linije({E, D, C}), 1, {A, B, C, D, E}},
        {"before the start, reversed", Linije({A, D, E}), 1, {E, D, A, B, C}},
        {"ending at the start", Linije({E, D, A}), 1, {E, D, A, B, C}},
        {"nowhere", Linije({E, CTacka(6, 5, 5)}), 0, {A, B, C}},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija3d p = Linije({A, B, C});
        EXPECT_EQ(s.rezultat, p.Nadovezi(s.dodatak, tol)) << s.ime;
        EXPECT_TRUE(Cvorovi3d(p, s.cvorovi)) << s.ime;
    }
}

// Reversing twice gives the polyline back; a reversed polyline is another polyline; its arcs
// keep their middle points.
TEST(PoliLinija3dEdit, ObrniAndEquality)
{
    CPoliLinija3d p = Linije({CTacka(0, 0, 0), CTacka(1, 0, 0)});
    p.DodajSegment(Luk3(CTacka(1, 0, 0), CTacka(2, 1, 0), CTacka(3, 0, 0)), TPL_KRAJ, 0, tol);
    CPoliLinija3d q(p);
    q.Obrni();
    EXPECT_FALSE(q == p);
    EXPECT_TRUE(Cvorovi3d(q, {CTacka(3, 0, 0), CTacka(1, 0, 0), CTacka(0, 0, 0)}));
    EXPECT_EQ(ASegment3d::SG_LUK3D, q.GetTipSegmenta(0));
    EXPECT_EQ(ASegment3d::SG_DUZ3D, q.GetTipSegmenta(1));
    q.Obrni();
    EXPECT_TRUE(q == p);
    // Equality looks at the kinds and the middle points as well.
    CPoliLinija3d r = Linije({CTacka(0, 0, 0), CTacka(1, 0, 0), CTacka(3, 0, 0)});
    EXPECT_FALSE(r == p);
    CPoliLinija3d s = Linije({CTacka(0, 0, 0), CTacka(1, 0, 0)});
    s.DodajSegment(Luk3(CTacka(1, 0, 0), CTacka(2, -1, 0), CTacka(3, 0, 0)), TPL_KRAJ, 0, tol);
    EXPECT_FALSE(s == p);
    EXPECT_EQ(1, s.Uporedive(p, tol));
    EXPECT_EQ(0, r.Uporedive(p, tol));
    // Assignment to itself changes nothing; to another makes it equal.
    CPoliLinija3d& ref = s;
    s = ref;
    EXPECT_EQ(1, s.BrojLukova());
    s = r;
    EXPECT_TRUE(s == r);
}

// Refusals reported: the empty segment, and an arc that connects nowhere with its middle
// point in the report; the polyline stays as it was.
TEST(PoliLinija3dEdit, ReportedRefusals)
{
    CPoliLinija3d p = Linije({CTacka(0, 0, 0), CTacka(10, 0, 0)});
    const struct
    {
        const char* ime;
        CDuz duz;
        bool luk;
        std::vector<std::wstring> tekst;
    } slucajevi[] = {
        {"empty",
         CDuz(CTacka(10, 0, 0), CTacka(10, 0, 5e-5)),
         false,
         {L"Tried to add empty segment to the polyline in CPoliLinija3d::DodajSegment"}},
        {"arc nowhere",
         CDuz(),
         true,
         {L"Cannot connect segments in CPoliLinija3d::DodajSegment(...) : \ntol = 0.0001,\nminD = 2\n"
          L"seg.tip() = Luk\nseg.GetTeme1() = { 12.000000, 0.000000, 0.000000 } \n"
          L"seg.GetTeme2() = { 14.000000, 0.000000, 0.000000 } \n"
          L"seg.srednja tacka = { 13.000000, 1.000000, 0.000000 } \n"}},
    };
    for (auto const& s : slucajevi)
    {
        os::ClearMessageBoxLog();
        os::PushMessageBoxAnswer(IDYES);
        const int r = s.luk ? p.DodajSegment(Luk3(CTacka(12, 0, 0), CTacka(13, 1, 0), CTacka(14, 0, 0)),
                                             TPL_BILO_KOJI, 1, tol)
                            : p.DodajSegment(s.duz, TPL_BILO_KOJI, 1, tol);
        EXPECT_EQ(0, r) << s.ime;
        ASSERT_EQ(1u, os::MessageBoxLog().size()) << s.ime;
        for (auto const& t : s.tekst)
            EXPECT_NE(std::wstring::npos, os::MessageBoxLog()[0].text.find(t)) << s.ime;
        EXPECT_EQ(2, p.BrojCvorova()) << s.ime;
    }
    os::ClearMessageBoxLog();
}

// Splitting with an overlap about a point: each part reaches half the overlap past the point.
TEST(PoliLinija3dEdit, PodeliSaPreklopom)
{
    const CPoliLinija3d p = Linije({CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 4, 0), CTacka(8, 4, 0)});
    CPoliLinija3d prvi, drugi;
    int razlog = -1;
    ASSERT_EQ(1, p.PodeliSaPreklopom(CTacka(4, 2, 0), 1.0, prvi, drugi, razlog, tol, 0.0));
    EXPECT_TRUE(Cvorovi3d(prvi, {CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 2.5, 0)}));
    EXPECT_TRUE(Cvorovi3d(drugi, {CTacka(4, 1.5, 0), CTacka(4, 4, 0), CTacka(8, 4, 0)}));
    EXPECT_EQ(-1, razlog);

    const struct
    {
        const char* ime;
        CTacka tacka;
        int razlog;
    } odbijeni[] = {
        {"off the polyline", CTacka(2, 1, 0), 0},
        {"closer than half the overlap to a node", CTacka(4, 0.3, 0), 1},
    };
    for (auto const& s : odbijeni)
    {
        EXPECT_EQ(0, p.PodeliSaPreklopom(s.tacka, 1.0, prvi, drugi, razlog, tol, 0.0)) << s.ime;
        EXPECT_EQ(s.razlog, razlog) << s.ime;
    }
    // An arc splits into two arcs of the same circle.
    CPoliLinija3d luk;
    luk.DodajSegment(KruzniLuk(0, pi), TPL_KRAJ, 0, tol);
    ASSERT_EQ(1, luk.PodeliSaPreklopom(CTacka(0, 1, 0), 0.2, prvi, drugi, razlog, tol, 0.0));
    ASSERT_EQ(1, prvi.BrojLukova());
    ASSERT_EQ(1, drugi.BrojLukova());
    EXPECT_NEAR(prvi.Duzina(), pi / 2 + 0.1, 1e-9);
    EXPECT_NEAR(drugi.Duzina(), pi / 2 + 0.1, 1e-9);
}

// Three parts at two segment indices; -1 stands for the first or the last segment.
TEST(PoliLinija3dEdit, RastaviNa3Dela)
{
    // Segments: line, arc, line, line.
    CPoliLinija3d p = Linije({CTacka(-1, 0, 0), CTacka(1, 0, 0)});
    ASSERT_EQ(1, p.DodajSegment(KruzniLuk(0, pi), TPL_KRAJ, 0, tol));
    ASSERT_EQ(1, p.DodajSegment(CDuz(CTacka(-1, 0, 0), CTacka(-1, -2, 0)), TPL_KRAJ, 0, tol));
    ASSERT_EQ(1, p.DodajSegment(CDuz(CTacka(-1, -2, 0), CTacka(3, -2, 0)), TPL_KRAJ, 0, tol));
    const struct
    {
        int a, b;
        int pocetak, sredina, kraj; // segment counts
        int lukovaUSredini;
    } slucajevi[] = {
        {1, 2, 1, 2, 1, 1},  {0, 3, 0, 4, 0, 1}, {-1, -1, 0, 4, 0, 1}, {2, -1, 2, 2, 0, 0},
        {-1, 0, 0, 1, 3, 0}, {3, 3, 3, 1, 0, 0}, {2, 1, 2, 0, 2, 0}, // an empty middle
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija3d pocetak, sredina, kraj;
        p.RastaviNa3Dela(s.a, s.b, &pocetak, &sredina, &kraj);
        EXPECT_EQ(s.pocetak, pocetak.BrojSegmenata()) << s.a << " " << s.b;
        EXPECT_EQ(s.sredina, sredina.BrojSegmenata()) << s.a << " " << s.b;
        EXPECT_EQ(s.kraj, kraj.BrojSegmenata()) << s.a << " " << s.b;
        EXPECT_EQ(s.lukovaUSredini, sredina.BrojLukova()) << s.a << " " << s.b;
        // Put together again they give the polyline.
        CPoliLinija3d celina(pocetak);
        celina.DodajNaKraj(sredina, tol);
        celina.DodajNaKraj(kraj, tol);
        EXPECT_TRUE(celina == p) << s.a << " " << s.b;
    }
    // Out of range: the parts stay as they were; a null part is skipped; a part may be the polyline.
    const CPoliLinija3d staro = Linije({CTacka(5, 5, 0), CTacka(6, 5, 0)});
    const std::pair<int, int> vanOpsega[] = {{-2, 1}, {4, -1}, {0, 4}, {3, 1}};
    for (auto [a, b] : vanOpsega)
    {
        CPoliLinija3d pocetak(staro), sredina(staro), kraj(staro);
        p.RastaviNa3Dela(a, b, &pocetak, &sredina, &kraj);
        EXPECT_TRUE(pocetak == staro && sredina == staro && kraj == staro) << a << " " << b;
    }
    CPoliLinija3d sredina;
    p.RastaviNa3Dela(1, 1, nullptr, &sredina, nullptr);
    EXPECT_TRUE(Cvorovi3d(sredina, {CTacka(1, 0, 0), CTacka(-1, 0, 0)}));
    CPoliLinija3d q(p);
    q.RastaviNa3Dela(2, 3, nullptr, &q, nullptr);
    EXPECT_TRUE(Cvorovi3d(q, {CTacka(-1, 0, 0), CTacka(-1, -2, 0), CTacka(3, -2, 0)}));
}

// The arc-free copy: n = trunc(sweep / angle + 0.5) chords, at least 2; a polyline without
// arcs is its own copy.
TEST(PoliLinija3dCache, ArcFreeCopy)
{
    ASSERT_DOUBLE_EQ(pi / 36, GetUgaoPodeleLukova());
    const struct
    {
        double stepeni;
        int tetive;
    } slucajevi[] = {{10, 2}, {30, 6}, {1, 2}, {90, 18}};
    for (auto const& s : slucajevi)
    {
        CPoliLinija3d p;
        p.DodajSegment(KruzniLuk(0, s.stepeni * pi / 180, 100), TPL_KRAJ, 0, tol);
        CPoliLinija3d const* bez = nullptr;
        p.GetPoliLinijuBezLukova(bez);
        ASSERT_NE(bez, &p);
        EXPECT_EQ(s.tetive, bez->BrojSegmenata()) << s.stepeni;
        EXPECT_EQ(0, bez->BrojLukova());
        EXPECT_TRUE(bez->GetCvor(bez->BrojCvorova() - 1).IsEqual(p.GetCvor(1), kTacno));
        // Asked again without a change: the same copy.
        CPoliLinija3d const* opet = nullptr;
        p.GetPoliLinijuBezLukova(opet);
        EXPECT_EQ(bez, opet);
    }
    CPoliLinija3d prava = Linije({CTacka(0, 0, 0), CTacka(1, 0, 0)});
    CPoliLinija3d const* bez = nullptr;
    prava.GetPoliLinijuBezLukova(bez);
    EXPECT_EQ(bez, &prava);
}

// The division angle decides the chords: at 7 degrees a 30 degree arc gives 4; a new angle
// rebuilds the copy although the polyline did not change, and the copy handed out before stays
// readable.
TEST(PoliLinija3dCache, ArcFreeCopyFollowsTheAngle)
{
    struct Vrati
    {
        ~Vrati() { SetUgaoPodeleLukova(0.0); }
    } vrati;
    CPoliLinija3d p;
    p.DodajSegment(KruzniLuk(0, pi / 6, 10), TPL_KRAJ, 0, tol);
    CPoliLinija3d const* pre = nullptr;
    p.GetPoliLinijuBezLukova(pre);
    EXPECT_EQ(6, pre->BrojSegmenata());
    ASSERT_TRUE(SetUgaoPodeleLukova(7 * pi / 180));
    CPoliLinija3d const* posle = nullptr;
    p.GetPoliLinijuBezLukova(posle);
    EXPECT_EQ(4, posle->BrojSegmenata());
    EXPECT_EQ(6, pre->BrojSegmenata());
    EXPECT_TRUE(posle->GetCvor(4).IsEqual(p.GetCvor(1), kTacno));
}

// The projection onto XY with the arcs kept: an arc seen edge-on becomes its chord, a segment
// perpendicular to XY vanishes.
TEST(PoliLinija3dQuery, ProjectionWithArcs)
{
    CPoliLinija3d p;
    p.DodajSegment(KruzniLuk(0, pi / 2), TPL_KRAJ, 0, tol);
    p.DodajSegment(CDuz(CTacka(0, 1, 0), CTacka(0, 1, 5)), TPL_KRAJ, 0, tol);
    p.DodajSegment(CDuz(CTacka(0, 1, 5), CTacka(-1, 1, 6)), TPL_KRAJ, 0, tol);
    // An arc in the plane y = 1, seen edge-on from above.
    p.DodajSegment(Luk3(CTacka(-1, 1, 6), CTacka(-2, 1, 7), CTacka(-3, 1, 6)), TPL_KRAJ, 0, tol);
    // An arc in a tilted plane stays an arc through the projected points.
    p.DodajSegment(Luk3(CTacka(-3, 1, 6), CTacka(-4, 2, 7), CTacka(-3, 3, 8)), TPL_KRAJ, 0, tol);
    ASSERT_EQ(5, p.BrojSegmenata());
    CPoliLinija2d p2(CDuz2d(CTacka2d(9, 9), CTacka2d(8, 8)), tol);
    p.GetProjektovanuPoli2dSaLukovima(p2, tol);
    ASSERT_EQ(5, p2.BrojCvorova());
    ASSERT_EQ(2, p2.BrojLukova());
    const CTacka2d cvorovi[] = {{1, 0}, {0, 1}, {-1, 1}, {-3, 1}, {-3, 3}};
    for (int i = 0; i < 5; i++)
        EXPECT_TRUE(p2.GetCvor(i).IsEqual(cvorovi[i], kTacno)) << i;
    CTacka2d m;
    ASSERT_TRUE(p2.GetTackaSaLukaOdSegmenta(0, m));
    EXPECT_TRUE(m.IsEqual(CTacka2d(std::sqrt(0.5), std::sqrt(0.5)), kTacno));
    EXPECT_FALSE(p2.GetTackaSaLukaOdSegmenta(2, m));
    ASSERT_TRUE(p2.GetTackaSaLukaOdSegmenta(3, m));
    EXPECT_TRUE(m.IsEqual(CTacka2d(-4, 2), kTacno));
}

// An arc so small that its chords fall below the tolerance gives a copy without a report: the
// chords that are too short are left out and the copy still joins the arc's ends.
TEST(PoliLinija3dCache, TinyArcGivesNoReport)
{
    const double r = 1e-3; // 34 chords of 5 degrees, each 8.7e-5 long
    CPoliLinija3d p = Linije({CTacka(-1, 0, 0), CTacka(r, 0, 0)});
    ASSERT_EQ(1, p.DodajSegment(KruzniLuk(0, 170 * pi / 180, r), TPL_KRAJ, 0, tol));
    os::ClearMessageBoxLog();
    CPoliLinija3d const* bez = nullptr;
    p.GetPoliLinijuBezLukova(bez);
    EXPECT_TRUE(os::MessageBoxLog().empty());
    EXPECT_EQ(0, bez->BrojLukova());
    EXPECT_GT(bez->BrojSegmenata(), 10);
    EXPECT_TRUE(bez->GetCvor(0).IsEqual(CTacka(-1, 0, 0), kTacno));
    EXPECT_TRUE(bez->GetCvor(bez->BrojCvorova() - 1).IsEqual(p.GetCvor(2), tol));
}

// The extents hold the whole arc; reversing keeps them valid and only the copy goes stale.
TEST(PoliLinija3dCache, ExtentsAndFlags)
{
    CPoliLinija3d p;
    EXPECT_EQ(3u, PoliLinija3dStanje::Bitovi(p));
    EXPECT_TRUE(p.GetGabarit().IsEmpty(tol));
    p.DodajSegment(KruzniLuk(0, pi), TPL_KRAJ, 0, tol);
    p.DodajSegment(CDuz(CTacka(-1, 0, 0), CTacka(-1, 0, -2)), TPL_KRAJ, 0, tol);
    CGabarit g;
    p.GetGabarit(g);
    EXPECT_TRUE(g.GetMinTeme().IsEqual(CTacka(-1, 0, -2), kTacno));
    EXPECT_TRUE(g.GetMaxTeme().IsEqual(CTacka(1, 1, 0), kTacno));
    EXPECT_EQ(2u, PoliLinija3dStanje::Bitovi(p));
    CPoliLinija3d const* bez = nullptr;
    p.GetPoliLinijuBezLukova(bez);
    EXPECT_EQ(0u, PoliLinija3dStanje::Bitovi(p));
    p.Obrni();
    EXPECT_EQ(2u, PoliLinija3dStanje::Bitovi(p));
    const CPoliLinija3d kopija(p);
    EXPECT_EQ(2u, PoliLinija3dStanje::Bitovi(kopija));
    p.Transformisi(CTransform());
    EXPECT_EQ(3u, PoliLinija3dStanje::Bitovi(p));
}

// Closure and self-contact.
TEST(PoliLinija3dQuery, ClosureAndSelfIntersection)
{
    const CTacka A(0, 0, 0), B(4, 0, 0), C(4, 4, 0);
    const struct
    {
        const char* ime;
        CPoliLinija3d p;
        int zatvorena, samopresek;
    } slucajevi[] = {
        {"open triangle", Linije({A, B, C}), 0, 0},
        {"closed triangle", Linije({A, B, C, A}), 1, 0},
        {"L touching its first segment", Linije({A, B, C, CTacka(2, 0, 0)}), 0, 1},
        {"crossing", Linije({A, B, C, CTacka(2, -2, 0)}), 0, 1},
        {"folding back", Linije({A, B, CTacka(2, 0, 0)}), 0, 1},
        {"zero-length segment", IzZapisa({{0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {4, 4, 0}}), 0, 1},
        {"two equal nodes", IzZapisa({{1, 1, 1}, {1, 1, 1}}), 0, 1},
        {"open, back through node 0 and on", IzZapisa({{0, 0, 0}, {2, 0, 0}, {0, 0, 0, 1, 1, 0}, {0, -1, 0}}),
         0, 1},
    };
    for (auto const& s : slucajevi)
    {
        EXPECT_EQ(s.zatvorena, s.p.Zatvorena(tol)) << s.ime;
        EXPECT_EQ(s.samopresek, s.p.ImaSamopresecanja(tol)) << s.ime;
    }
    EXPECT_EQ(1, Linije({A, B, C, CTacka(2, 0, 0)}).ZatvorenaNaKraju(tol));
    EXPECT_EQ(0, Linije({A, B, C, CTacka(2, 0, 0)}).ZatvorenaNaPocetku(tol));
    EXPECT_EQ(1, Linije({CTacka(2, 0, 0), B, C, CTacka(2, 4, 0), CTacka(2, -1, 0)}).ZatvorenaNaPocetku(tol));
}

// The normalised parameter and its inverse on lines of lengths 1 and 3.
TEST(PoliLinija3dQuery, Parameter)
{
    const CPoliLinija3d p = Linije({CTacka(0, 0, 0), CTacka(1, 0, 0), CTacka(1, 3, 0)});
    const struct
    {
        CTacka tacka;
        double t;
    } tacke[] = {
        {CTacka(0, 0, 0), 0}, {CTacka(1, 0, 0), 0.25}, {CTacka(1, 1.5, 0), 0.625},
        {CTacka(1, 3, 0), 1}, {CTacka(5, 5, 0), -1},
    };
    for (auto const& s : tacke)
        EXPECT_NEAR(s.t, p.GetParam(s.tacka, 0, tol), 1e-12) << s.t;
    EXPECT_EQ(1.0, p.GetParam(CTacka(1, 3, 0), 0, tol));

    const struct
    {
        double t;
        int segment;
        double u;
        CTacka tacka;
    } obrnuto[] = {
        {0, 0, 0, CTacka(0, 0, 0)}, {0.25, 0, 1, CTacka(1, 0, 0)}, {0.625, 1, 0.5, CTacka(1, 1.5, 0)},
        {1, 1, 1, CTacka(1, 3, 0)}, {1.5, 1, 1, CTacka(1, 3, 0)},
    };
    for (auto const& s : obrnuto)
    {
        int segment = -1;
        double u = -1;
        EXPECT_TRUE(p.GetTackuOdParam(s.t, 0, segment, u, tol).IsEqual(s.tacka, kTacno)) << s.t;
        EXPECT_EQ(s.segment, segment) << s.t;
        EXPECT_NEAR(s.u, u, 1e-12) << s.t;
    }
    EXPECT_NEAR(1, p.GetParamNajblizheTacke(CTacka(1, 7, 0), 0, tol), 1e-12);
    EXPECT_NEAR(0.25, p.GetParamNajblizheTacke(CTacka(2, -1, 0), 0, tol), 1e-12);
    EXPECT_NEAR(0.125, p.GetParamNajblizheTacke(CTacka(0.5, -3, 0), 0, tol), 1e-12);
}

// A polyline without length (read from a file) has every point at parameter 0 and every
// parameter at its first node, not a number that is none.
TEST(PoliLinija3dQuery, ParameterOfAPolylineWithoutLength)
{
    const CPoliLinija3d p = IzZapisa({{1, 1, 1}, {1, 1, 1}});
    EXPECT_EQ(0.0, p.GetParamNajblizheTacke(CTacka(3, 3, 3), 0, kTacno));
    int segment = -1;
    double u = -1;
    EXPECT_TRUE(p.GetTackuOdParam(0.5, 0, segment, u, tol).IsEqual(CTacka(1, 1, 1), kTacno));
    EXPECT_EQ(0, segment);
    EXPECT_EQ(0.0, u);
}

// Straightness and the plane of a polyline.
TEST(PoliLinija3dQuery, LineAndPlane)
{
    EXPECT_EQ(1, Linije({CTacka(0, 0, 0), CTacka(1, 0, 0), CTacka(0.5, 0, 0)}).DaLiJeLinija(tol));
    EXPECT_EQ(0, Linije({CTacka(0, 0, 0), CTacka(1, 0, 0), CTacka(1, 1, 0)}).DaLiJeLinija(tol));

    // A rectangle at z = 5, started along y: a pure translation by -5.
    const CPoliLinija3d pravougaonik =
        Linije({CTacka(1, 1, 5), CTacka(1, 3, 5), CTacka(4, 3, 5), CTacka(4, 1, 5), CTacka(1, 1, 5)});
    CTransform T;
    ASSERT_EQ(1, pravougaonik.Ravanska(T, tol));
    CTransform translacija;
    translacija.Transliraj(CVektor(0, 0, -5));
    EXPECT_TRUE(T.IsEqual(translacija, kTacno));

    // A tilted polyline with an arc comes into the plane z = 0.
    CPoliLinija3d nagnuta = Linije({CTacka(0, 0, 0), CTacka(2, 0, 0), CTacka(2, 1, 0)});
    nagnuta.DodajSegment(Luk3(CTacka(2, 1, 0), CTacka(1, 2, 0), CTacka(0, 1, 0)), TPL_KRAJ, 0, tol);
    CTransform nagib;
    nagib.Rotiraj(CTacka(1, 1, 1), CVektor(1, 2, 3), 0.7);
    nagnuta.Transformisi(nagib);
    ASSERT_EQ(1, nagnuta.Ravanska(T, tol));
    CPoliLinija3d uRavni(nagnuta);
    uRavni.Transformisi(T);
    for (int i = 0; i < uRavni.BrojCvorova(); i++)
        EXPECT_NEAR(0, uRavni.GetCvor(i).GetZ(), 1e-9) << i;
    OCArray<CTacka> grip;
    uRavni.DajGripTacke(grip);
    EXPECT_NEAR(0, grip[uRavni.BrojCvorova()].GetZ(), 1e-9);

    // A node off the plane, and an arc in another plane.
    EXPECT_EQ(0,
              Linije({CTacka(0, 0, 0), CTacka(1, 0, 0), CTacka(1, 1, 0), CTacka(1, 1, 1)}).Ravanska(T, tol));
    CPoliLinija3d dveRavni = Linije({CTacka(0, 0, 0), CTacka(2, 0, 0), CTacka(2, 1, 0)});
    dveRavni.DodajSegment(Luk3(CTacka(2, 1, 0), CTacka(2, 2, 1), CTacka(2, 3, 0)), TPL_KRAJ, 0, tol);
    EXPECT_EQ(0, dveRavni.Ravanska(T, tol));
    // One straight segment lies in some plane through it.
    const CPoliLinija3d duz = Linije({CTacka(1, 2, 3), CTacka(4, 6, 8)});
    ASSERT_EQ(1, duz.Ravanska(T, tol));
    CPoliLinija3d duzURavni(duz);
    duzURavni.Transformisi(T);
    EXPECT_NEAR(0, duzURavni.GetCvor(1).GetZ(), 1e-9);
}

// The plane's normal handed back with the plane: exactly what the inverse of T makes of the z
// axis, for planes parallel to XY (at zero, above and below), tilted ones with an arc and a
// single segment; a polyline off any plane gives none and leaves the normal alone.
TEST(PoliLinija3dQuery, PlaneNormal)
{
    CPoliLinija3d nagnuta = Linije({CTacka(0, 0, 0), CTacka(2, 0, 0), CTacka(2, 1, 0)});
    nagnuta.DodajSegment(Luk3(CTacka(2, 1, 0), CTacka(1, 2, 0), CTacka(0, 1, 0)), TPL_KRAJ, 0, tol);
    CTransform nagib;
    nagib.Rotiraj(CTacka(1, 1, 1), CVektor(1, 2, 3), 0.7);
    nagnuta.Transformisi(nagib);
    const std::vector<std::pair<const char*, CPoliLinija3d>> ravne = {
        {"xy at 0", Linije({CTacka(1, 1, 0), CTacka(1, 3, 0), CTacka(4, 3, 0)})},
        {"xy at -0", Linije({CTacka(1, 1, -0.0), CTacka(1, 3, -0.0), CTacka(4, 3, -0.0)})},
        {"xy above", Linije({CTacka(1, 1, 5), CTacka(1, 3, 5), CTacka(4, 3, 5), CTacka(1, 1, 5)})},
        {"xy below, turned the other way",
         Linije({CTacka(4, 3, -2.5), CTacka(1, 3, -2.5), CTacka(1, 1, -2.5)})},
        {"tilted with an arc", nagnuta},
        {"tilted lines", Linije({CTacka(0, 0, 0), CTacka(1, 0, 1), CTacka(1, 1, 1)})},
        {"one segment", Linije({CTacka(1, 2, 3), CTacka(4, 6, 8)})},
    };
    auto bitovi = [](CVektor const& v) { return std::vector<double>{v.GetX(), v.GetY(), v.GetZ()}; };
    for (auto const& [ime, p] : ravne)
    {
        CTransform T, T2;
        CVektor n(7, 7, 7);
        ASSERT_EQ(1, p.Ravanska(T, tol, &n)) << ime;
        ASSERT_EQ(1, p.Ravanska(T2, tol)) << ime;
        EXPECT_TRUE(T == T2) << ime;
        CTransform inverzna(T);
        ASSERT_TRUE(inverzna.InvertujTransformaciju()) << ime;
        CVektor z = CVektor::zVektor;
        z.Transformisi(inverzna);
        z.Normalizuj(tol);
        const std::vector<double> a = bitovi(n), b = bitovi(z);
        for (int k = 0; k < 3; k++)
            EXPECT_EQ(0, std::memcmp(&a[k], &b[k], sizeof(double))) << ime << " " << k;
        EXPECT_NEAR(1, n.Duzina(), 1e-12) << ime;
        for (int i = 0; i + 1 < p.BrojCvorova(); i++)
            EXPECT_NEAR(0, CVektor::SkalarniProizvod(n, p.GetCvor(i + 1) - p.GetCvor(i)), 1e-9)
                << ime << " " << i;
    }
    CVektor n(7, 7, 7);
    CTransform T;
    EXPECT_EQ(
        0, Linije({CTacka(0, 0, 0), CTacka(1, 0, 0), CTacka(1, 1, 0), CTacka(1, 1, 1)}).Ravanska(T, tol, &n));
    EXPECT_TRUE(n == CVektor(7, 7, 7));
}

// The kept plane normal is Ravanska's, bit for bit, asked twice, after each kind of change
// and under another tolerance; a polyline off any plane leaves the normal alone.
TEST(PoliLinija3dQuery, KeptPlaneNormalFollowsTheChanges)
{
    auto bitovi = [](CVektor const& v)
    {
        const double d[3] = {v.GetX(), v.GetY(), v.GetZ()};
        std::vector<unsigned char> b(sizeof d);
        std::memcpy(b.data(), d, sizeof d);
        return b;
    };
    auto isto = [&](CPoliLinija3d const& p, CToler const& t, const char* sta)
    {
        for (int put = 0; put < 2; put++)
        {
            CTransform T;
            CVektor n(7, 7, 7), kept(7, 7, 7);
            const int ravna = p.Ravanska(T, t, &n);
            EXPECT_EQ(ravna, p.NormalaRavni(kept, t)) << sta;
            EXPECT_EQ(bitovi(n), bitovi(kept)) << sta;
        }
    };
    CTransform nagib;
    nagib.Rotiraj(CTacka(1, 1, 1), CVektor(1, 2, 3), 0.7);
    CToler const grublja(1e-3, 1e-3, 1e-9, nullptr);
    struct Slucaj
    {
        const char* sta;
        std::function<void(CPoliLinija3d&)> promena;
    };
    const Slucaj slucajevi[] = {
        {"as built", [](CPoliLinija3d&) {}},
        {"transformed", [&](CPoliLinija3d& p) { p.Transformisi(nagib); }},
        {"reversed", [&](CPoliLinija3d& p) { p.Transformisi(nagib), p.Obrni(); }},
        {"a segment out of the plane", [&](CPoliLinija3d& p)
         { p.DodajSegment(CDuz(p.GetCvor(p.BrojCvorova() - 1), CTacka(9, 9, 9)), TPL_KRAJ, 0, tol); }},
        {"an arc added", [&](CPoliLinija3d& p)
         { p.DodajSegment(Luk3(CTacka(2, 1, 0), CTacka(1, 2, 0), CTacka(0, 1, 0)), TPL_KRAJ, 0, tol); }},
        {"assigned",
         [&](CPoliLinija3d& p) {
             p = Linije({CTacka(0, 0, 0), CTacka(1, 0, 1), CTacka(1, 1, 1)});
         }},
        {"emptied", [&](CPoliLinija3d& p) { p = CPoliLinija3d(); }},
    };
    for (Slucaj const& c : slucajevi)
    {
        CPoliLinija3d p = Linije({CTacka(0, 0, 0), CTacka(2, 0, 0), CTacka(2, 1, 0)});
        CVektor n;
        p.NormalaRavni(n, tol);
        c.promena(p);
        isto(p, tol, c.sta);
        isto(p, grublja, c.sta);
        isto(p, tol, c.sta);
        const CPoliLinija3d kopija(p);
        isto(kopija, tol, c.sta);
    }
    CVektor n(7, 7, 7);
    EXPECT_EQ(
        0, Linije({CTacka(0, 0, 0), CTacka(1, 0, 0), CTacka(1, 1, 0), CTacka(1, 1, 1)}).NormalaRavni(n, tol));
    EXPECT_TRUE(n == CVektor(7, 7, 7));
}

// Nearest point, tangent, derivatives and centroid.
TEST(PoliLinija3dQuery, PointQueries)
{
    CPoliLinija3d p = Linije({CTacka(-2, 0, 0), CTacka(1, 0, 0)});
    p.DodajSegment(KruzniLuk(0, pi / 2), TPL_KRAJ, 0, tol);
    EXPECT_TRUE(p.NajblizaTacka(CTacka(-5, 1, 0), false, tol).IsEqual(CTacka(-2, 0, 0), kTacno));
    EXPECT_TRUE(p.NajblizaTacka(CTacka(-5, 1, 0), true, tol).IsEqual(CTacka(-5, 0, 0), kTacno));
    EXPECT_TRUE(p.NajblizaTacka(CTacka(2, 2, 0), false, tol)
                    .IsEqual(CTacka(std::sqrt(0.5), std::sqrt(0.5), 0), kTacno));

    CVektor v(9, 9, 9);
    const CTacka naLuku(std::sqrt(0.5), std::sqrt(0.5), 0);
    ASSERT_TRUE(p.TangentaUTacki(naLuku, v, tol));
    EXPECT_TRUE(v.IsEqual(CVektor(-std::sqrt(0.5), std::sqrt(0.5), 0), kTacno));
    const double L = 3 + pi / 2;
    ASSERT_TRUE(p.PrviIzvod(CTacka(0, 0, 0), -1, v, tol));
    EXPECT_TRUE(v.IsEqual(CVektor(L, 0, 0), kTacno));
    ASSERT_TRUE(p.DrugiIzvod(naLuku, 2, v, tol));
    EXPECT_TRUE(v.IsEqual(CVektor(-std::sqrt(0.5), -std::sqrt(0.5), 0) * 4, kTacno));
    ASSERT_TRUE(p.DrugiIzvod(CTacka(0, 0, 0), 2, v, tol));
    EXPECT_TRUE(v.IsNull(kTacno));
    v = CVektor(9, 9, 9);
    EXPECT_FALSE(p.TangentaUTacki(CTacka(0, 5, 0), v, tol));
    EXPECT_TRUE(v.IsEqual(CVektor(9, 9, 9), kTacno));

    const CPoliLinija3d linije = Linije({CTacka(0, 0, 0), CTacka(2, 0, 0), CTacka(2, 2, 0)});
    EXPECT_TRUE(linije.Teziste(tol).IsEqual(CTacka(1.5, 0.5, 0), kTacno));
}

// Crossings with a line segment, in segment order; without an output the first one answers.
TEST(PoliLinija3dQuery, PresecaDuz)
{
    CPoliLinija3d p = Linije({CTacka(-3, 0, 0), CTacka(-1, 0, 0)});
    p.DodajSegment(KruzniLuk(pi, 0), TPL_KRAJ, 0, tol);
    OCArray<CTacka> tacke;
    EXPECT_EQ(1, p.PresecaDuz(CDuz(CTacka(-4, 0.5, 0), CTacka(4, 0.5, 0)), &tacke, tol));
    ASSERT_EQ(2, tacke.GetSize());
    EXPECT_NEAR(-std::sqrt(0.75), std::min(tacke[0].GetX(), tacke[1].GetX()), 1e-9);
    EXPECT_EQ(1, p.PresecaDuz(CDuz(CTacka(-2, 1, 0), CTacka(-2, -1, 0)), nullptr, tol));
    EXPECT_EQ(0, p.PresecaDuz(CDuz(CTacka(-2, 2, 0), CTacka(2, 2, 0)), &tacke, tol));
    EXPECT_EQ(0, tacke.GetSize());
}

// Grips: nodes, then arc midpoints; a collinear arc gives none; moving a node keeps the arcs
// at it arcs through their new ends.
TEST(PoliLinija3dQuery, Grips)
{
    CPoliLinija3d p = Linije({CTacka(2, 0, 0), CTacka(1, 0, 0)});
    p.DodajSegment(KruzniLuk(0, pi), TPL_KRAJ, 0, tol);
    OCArray<CTacka> g;
    p.DajGripTacke(g);
    ASSERT_EQ(4, g.GetSize());
    EXPECT_TRUE(g[3].IsEqual(CTacka(0, 1, 0), kTacno));

    CPoliLinija3d q(p);
    ASSERT_TRUE(q.GripujTacku(2, CVektor(-1, 0, 0), tol));
    CDuz duz;
    CLuk luk;
    ASSERT_EQ(ASegment3d::SG_LUK3D, q.GetSegment(1, duz, luk, tol));
    EXPECT_TRUE(luk.GetTeme2().IsEqual(CTacka(-2, 0, 0), kTacno));
    EXPECT_TRUE(luk.PripadaTacka(CTacka(0, 1, 0), kTacno));
    EXPECT_FALSE(q.GripujTacku(1, CVektor(1, 0, 0), tol)); // onto its neighbour
    EXPECT_FALSE(q.GripujTacku(4, CVektor(), tol));
    // Moving the arc's grip makes it the arc's new middle.
    ASSERT_TRUE(p.GripujTacku(3, CVektor(0, 1, 0), tol));
    p.DajGripTacke(g);
    EXPECT_TRUE(g[3].IsEqual(CTacka(0, 2, 0), kTacno));
    EXPECT_FALSE(p.GripujTacku(3, CVektor(0, -2, 0), tol)); // onto the chord

    const CPoliLinija3d kolinearan = IzZapisa({{0, 0, 0}, {2, 0, 0, 1, 0, 0}});
    kolinearan.DajGripTacke(g);
    EXPECT_EQ(2, g.GetSize());
    EXPECT_EQ(ASegment3d::SG_DUZ3D, kolinearan.GetSegment(0, duz, luk, tol));
    ASegment3d* seg = nullptr;
    kolinearan.GetSegment(0, seg);
    EXPECT_EQ(ASegment3d::SG_DUZ3D, seg->tip());
    delete seg;
}
} // namespace

} // namespace PoliLinija3dTests
