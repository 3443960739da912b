#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija2dInterno.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/tests/Blizu.h"
#include "geometryzvx/contours/tests/PoliLinija2dPrimeri.h"
#include "geometryzvx/contours/tests/PoliLinija2dStanje.h"
#include "testkit/ScratchFolder.h"
#include "coresvc/Assert.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace PoliLinija2dTests
{
namespace
{
using std::numbers::pi;
using S = PoliLinija2dStanje;
CToler const& tol = CToler::gDefltTol;
const CToler tol5(1e-5, 1e-5, 1e-10, nullptr);
const double r2 = std::sqrt(0.5);

// Every refusal has its code, its text when reported, and leaves the polyline as it was.
TEST(PoliLinija2d, DodajSegmentRefusals)
{
    const CDuz2d prazna(CTacka2d(10, 0), CTacka2d(10, 5e-5));
    const struct
    {
        const char* ime;
        CPoliLinija2d p;
        std::shared_ptr<CSegment2d> seg;
        int razlog;
        std::wstring poruka;
    } slucajevi[] = {
        {"empty line", Linije({{0, 0}, {10, 0}}), std::make_shared<CDuz2d>(prazna), 0,
         L"Tried to add empty line segment to the polyline in CPoliLinija2d::DodajSegment"},
        {"closed", Linije({{0, 0}, {10, 0}, {10, 10}, {0, 0}}),
         std::make_shared<CDuz2d>(CTacka2d(0, 0), CTacka2d(-5, 0)), 1,
         L"Polyline is closed, cannot add new segment in function CPoliLinija2d::DodajSegment"},
        {"lines overlap", Linije({{0, 0}, {10, 0}}),
         std::make_shared<CDuz2d>(CTacka2d(10, 0), CTacka2d(5, 0)), 2,
         L"Line segments overlap, cannot add new segment in CPoliLinija2d::DodajSegment"},
        {"arcs overlap", CPoliLinija2d(Luk(CTacka2d(1, 0), CTacka2d(0, 1), CTacka2d(-1, 0)), tol),
         std::make_shared<CLuk2d>(Luk(CTacka2d(-1, 0), CTacka2d(-r2, r2), CTacka2d(0, 1))), 3,
         L"Circular arcs overlap, cannot add new segment in CPoliLinija2d::DodajSegment"},
        {"crosses the first segment", Linije({{0, 0}, {10, 0}, {10, 10}, {0, 10}}),
         std::make_shared<CDuz2d>(CTacka2d(0, 10), CTacka2d(5, -5)), 4,
         L"Line segments cross, cannot add new segment in CPoliLinija2d::DodajSegment"},
        {"touches an inner segment at a node", Linije({{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 5}}),
         std::make_shared<CDuz2d>(CTacka2d(5, 5), CTacka2d(10, 10)), 4,
         L"Line segments cross, cannot add new segment in CPoliLinija2d::DodajSegment"},
        {"meets no end", Linije({{0, 0}, {10, 0}}),
         std::make_shared<CDuz2d>(CTacka2d(10, 1), CTacka2d(10, 2)), 5,
         L"Cannot connect segments in CPoliLinija2d::DodajSegment(...) : tol = 0.0001, minD = 1\n"},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija2d p(s.p);
        int razlog = -1;
        EXPECT_FALSE(p.MozeDodatiSegment(*s.seg, razlog, tol)) << s.ime;
        EXPECT_EQ(s.razlog, razlog) << s.ime;
        os::ClearMessageBoxLog();
        EXPECT_FALSE(p.DodajSegment(*s.seg, tol, false)) << s.ime;
        EXPECT_TRUE(os::MessageBoxLog().empty()) << s.ime;
        os::PushMessageBoxAnswer(IDYES);
        EXPECT_FALSE(p.DodajSegment(*s.seg, tol, true)) << s.ime;
        ASSERT_EQ(1u, os::MessageBoxLog().size()) << s.ime;
        EXPECT_EQ(L"INTERNAL WARNING", os::MessageBoxLog()[0].caption);
        EXPECT_NE(std::wstring::npos, os::MessageBoxLog()[0].text.find(s.poruka + L"\n\nContinue anyway?"))
            << s.ime;
        EXPECT_TRUE(p.Jednaki(s.p, CToler(1e-12, 1e-12, 1e-12, nullptr))) << s.ime;
        EXPECT_EQ(S::Bitovi(s.p), S::Bitovi(p)) << s.ime;
    }
    os::ClearMessageBoxLog();
}

// An accepted segment joins at the end that matches it, reversed when it comes the other way.
TEST(PoliLinija2d, DodajSegmentAttachesAtAMatchingEnd)
{
    const CTacka2d A(0, 0), B(1, 0), C(1, 1), D(0, 1);
    const struct
    {
        const char* ime;
        CDuz2d seg;
        std::vector<CTacka2d> cvorovi;
    } slucajevi[] = {
        {"after the end", CDuz2d(B, C), {A, B, C}},
        {"reversed after the end", CDuz2d(C, B), {A, B, C}},
        {"before the start", CDuz2d(D, A), {D, A, B}},
        {"reversed before the start", CDuz2d(A, D), {D, A, B}},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija2d p = Linije({A, B});
        int razlog = 99;
        EXPECT_TRUE(p.MozeDodatiSegment(s.seg, razlog, tol)) << s.ime;
        EXPECT_EQ(99, razlog) << s.ime;
        EXPECT_TRUE(p.DodajSegment(s.seg, tol, true)) << s.ime;
        EXPECT_TRUE(Cvorovi(p, s.cvorovi)) << s.ime;
        EXPECT_EQ(std::vector<int>({-1, -1, -1}), S::Indeksi(p)) << s.ime;
    }
}

// Closing lands exactly on the first node, and then nothing more can be added.
TEST(PoliLinija2d, DodajSegmentClosesExactly)
{
    const CTacka2d A(0, 0), B(10, 0), C(10, 10);
    CPoliLinija2d p;
    ASSERT_TRUE(p.DodajSegment(CDuz2d(A, B), tol, true));
    ASSERT_TRUE(p.DodajSegment(CDuz2d(B, C), tol, true));
    ASSERT_TRUE(p.DodajSegment(CDuz2d(C, CTacka2d(3e-5, -3e-5)), tol, true));
    ASSERT_EQ(4, p.BrojCvorova());
    EXPECT_EQ(p.GetCvor(3).GetX(), 0.0);
    EXPECT_EQ(p.GetCvor(3).GetY(), 0.0);
    EXPECT_TRUE(p.Zatvoren(tol));
    int razlog = -1;
    EXPECT_FALSE(p.MozeDodatiSegment(CDuz2d(A, CTacka2d(-1, 0)), razlog, tol));
    EXPECT_EQ(1, razlog);
}

// Arc points are numbered in the order the arcs came, whichever end they joined.
TEST(PoliLinija2d, ArcsAreIndexedInTheOrderAdded)
{
    CPoliLinija2d p;
    ASSERT_TRUE(p.DodajSegment(Luk(CTacka2d(1, 0), CTacka2d(0, 1), CTacka2d(-1, 0)), tol, true));
    EXPECT_EQ(std::vector<int>({-1, 0}), S::Indeksi(p));
    ASSERT_TRUE(p.DodajSegment(Luk(CTacka2d(3, 0), CTacka2d(2, 1), CTacka2d(1, 0)), tol, true));
    EXPECT_EQ(std::vector<int>({-1, 1, 0}), S::Indeksi(p));
    EXPECT_TRUE(Cvorovi(p, {{3, 0}, {1, 0}, {-1, 0}}));
    EXPECT_TRUE(Blizu(p.GetTackaSaLuka(1), 2, 1));
    CTacka2d t;
    ASSERT_TRUE(p.GetTackaSaLukaOdSegmenta(1, t));
    EXPECT_TRUE(Blizu(t, 0, 1));

    // The same path with the arcs added in the other order is stored otherwise.
    CPoliLinija2d q;
    q.DodajSegment(Luk(CTacka2d(3, 0), CTacka2d(2, 1), CTacka2d(1, 0)), tol, true);
    q.DodajSegment(Luk(CTacka2d(1, 0), CTacka2d(0, 1), CTacka2d(-1, 0)), tol, true);
    EXPECT_EQ(0, q.Jednaki(p, tol));
    EXPECT_EQ(1, q != p);
    EXPECT_EQ(1, CPoliLinija2d(p) == p);
}

// The first segment makes a valid "no" answer under the tolerance it was checked with; later
// segments keep an answer only when that answer was found under the same tolerance.
TEST(PoliLinija2d, DodajSegmentKeepsTheAnswerOnlyUnderItsTolerance)
{
    CPoliLinija2d p;
    p.DodajSegment(CDuz2d(CTacka2d(0, 0), CTacka2d(1, 0)), tol5, false);
    EXPECT_EQ(0x0Cu, S::Bitovi(p));
    EXPECT_EQ(1, S::Kod(p));
    EXPECT_FALSE(p.ImaSamopresecanja(tol));
    EXPECT_EQ(0, S::Kod(p));
    p.DodajSegment(CDuz2d(CTacka2d(1, 0), CTacka2d(1, 1)), tol, false);
    EXPECT_EQ(0x0Cu, S::Bitovi(p));
    p.DodajSegment(CDuz2d(CTacka2d(1, 1), CTacka2d(0, 1)), tol5, false);
    EXPECT_EQ(0x0Du, S::Bitovi(p));
    // A tolerance without a code keeps its answer by its value.
    CPoliLinija2d q;
    const CToler bezKoda(3e-5, 3e-5, 1e-10, nullptr);
    q.DodajSegment(CDuz2d(CTacka2d(0, 0), CTacka2d(1, 0)), bezKoda, false);
    EXPECT_EQ(0x0Cu, S::Bitovi(q));
    EXPECT_EQ(-1, S::Kod(q));
    q.DodajSegment(CDuz2d(CTacka2d(1, 0), CTacka2d(1, 1)), bezKoda, false);
    EXPECT_EQ(0x0Cu, S::Bitovi(q));
    q.DodajSegment(CDuz2d(CTacka2d(1, 1), CTacka2d(0, 1)), CToler(2e-5, 2e-5, 1e-10, nullptr), false);
    EXPECT_EQ(0x0Du, S::Bitovi(q));
}

// Joining another polyline: all of it or nothing.
TEST(PoliLinija2d, NadoveziPoliliniju)
{
    const CPoliLinija2d p = Linije({{0, 0}, {10, 0}});
    const CToler tacna(1e-12, 1e-12, 1e-12, nullptr);
    CPoliLinija2d prazna;
    ASSERT_TRUE(prazna.NadoveziPoliliniju(LukPaDuz(), true, tol));
    EXPECT_TRUE(prazna.Jednaki(LukPaDuz(), tacna));

    CPoliLinija2d q(p);
    EXPECT_FALSE(q.NadoveziPoliliniju(Linije({{10, 1}, {10, 5}}), true, tol));
    EXPECT_TRUE(q.Jednaki(p, tacna));
    EXPECT_TRUE(q.NadoveziPoliliniju(CPoliLinija2d(), true, tol));
    EXPECT_TRUE(q.Jednaki(p, tacna));

    // The second segment crosses the first: the first does not stay attached.
    EXPECT_FALSE(q.NadoveziPoliliniju(Linije({{10, 0}, {10, 10}, {5, -5}}), true, tol));
    EXPECT_TRUE(q.Jednaki(p, tacna));
    ASSERT_TRUE(q.NadoveziPoliliniju(Linije({{10, 0}, {10, 10}, {5, 5}}), true, tol));
    EXPECT_TRUE(Cvorovi(q, {{0, 0}, {10, 0}, {10, 10}, {5, 5}}));

    // A polyline with arcs that crosses itself is joined without the checks, its arcs kept.
    CPoliLinija2d druga(Luk(CTacka2d(10, 0), CTacka2d(15, 5), CTacka2d(20, 0)), tol);
    druga.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(20, 0), CTacka2d(10, 6)), tol, false);
    ASSERT_TRUE(druga.ImaSamopresecanja(tol));
    CPoliLinija2d r(p);
    ASSERT_TRUE(r.NadoveziPoliliniju(druga, true, tol));
    EXPECT_TRUE(Cvorovi(r, {{0, 0}, {10, 0}, {20, 0}, {10, 6}}));
    EXPECT_EQ(std::vector<int>({-1, -1, 0, -1}), S::Indeksi(r));
    EXPECT_TRUE(Blizu(r.GetTackaSaLuka(0), 15, 5));
}

TEST(PoliLinija2d, UgaoPodeleLukova)
{
    const double stepen = pi / 180;
    const struct
    {
        const char* ime;
        bool (*postavi)();
        bool rezultat;
        double ugao;
    } slucajevi[] = {
        {"0.0 restores 5 degrees", [] { return SetUgaoPodeleLukova(0.0); }, true, 5 * stepen},
        {"60 degrees", [] { return SetUgaoPodeleLukova(1.0471975511965976); }, false, 5 * stepen},
        {"36 chords", [] { return SetUgaoPodeleLukova(36); }, true, 10 * stepen},
        {"17 chords", [] { return SetUgaoPodeleLukova(17); }, false, 10 * stepen},
        {"no chords", [] { return SetUgaoPodeleLukova(0); }, false, 10 * stepen},
        {"3 degrees", [] { return SetUgaoPodeleLukova(pi / 60); }, true, 3 * stepen},
        {"18 chords: 20 degrees", [] { return SetUgaoPodeleLukova(18); }, true, 20 * stepen},
        {"120 chords: 3 degrees", [] { return SetUgaoPodeleLukova(120); }, true, 3 * stepen},
        {"121 chords", [] { return SetUgaoPodeleLukova(121); }, false, 3 * stepen},
    };
    for (auto const& s : slucajevi)
    {
        EXPECT_EQ(s.rezultat, s.postavi()) << s.ime;
        EXPECT_NEAR(s.ugao, GetUgaoPodeleLukova(), 1e-15) << s.ime;
    }
    SetUgaoPodeleLukova(0.0);
}

TEST(PoliLinija2d, Constructors)
{
    // A circle too small for the tolerance grows to four times it.
    const CPoliLinija2d k(CKrug2d(CTacka2d(2, 3), 1e-6), tol);
    EXPECT_TRUE(Cvorovi(k, {{2 - 4e-4, 3}, {2 + 4e-4, 3}, {2 - 4e-4, 3}}));
    ASSERT_EQ(2, k.BrojLukova());
    CDuz2d duz;
    CLuk2d luk;
    for (int i = 0; i < 2; i++)
    {
        ASSERT_EQ(CSegment2d::SG_LUK2D, k.GetSegment(i, duz, luk, tol)) << i;
        EXPECT_NEAR(4e-4, luk.GetRadius(), 1e-12);
        EXPECT_FALSE(luk.GetSmer()) << i;
    }
    EXPECT_TRUE(Blizu(k.GetTackaSaLuka(0), 2, 3 + 4e-4));
    const CPoliLinija2d krug(CKrug2d(CTacka2d(0, 0), 1), tol);
    EXPECT_TRUE(krug.Zatvoren(tol));
    EXPECT_TRUE(Blizu(krug.GetTackaSaLuka(1), 0, -1));

    const CPoliLinija2d g(CGabarit2d(CTacka2d(4, 6), CTacka2d(1, 2)));
    EXPECT_TRUE(Cvorovi(g, {{1, 2}, {4, 2}, {4, 6}, {1, 6}, {1, 2}}));
    EXPECT_TRUE(g.Zatvoren(tol));
    EXPECT_EQ(0, CPoliLinija2d(CGabarit2d()).BrojCvorova());

    const CPoliLinija2d s(Luk(CTacka2d(1, 0), CTacka2d(0, 1), CTacka2d(-1, 0)), tol);
    EXPECT_EQ(std::vector<int>({-1, 0}), S::Indeksi(s));
}

// Counts and shape tests of the degenerate and the simple polylines.
TEST(PoliLinija2d, Shape)
{
    const struct
    {
        const char* ime;
        CPoliLinija2d p;
        int segmenata;
        bool zatvoren, tacka, deformisan, linija;
        double duzina;
    } slucajevi[] = {
        {"empty", CPoliLinija2d(), 0, false, false, true, false, 0},
        {"two equal nodes", Linije({{1, 1}, {1, 1.00005}}), 1, false, true, true, false, 0.00005},
        {"line", Linije({{0, 0}, {3, 4}}), 1, false, false, false, true, 5},
        {"closed triangle", Linije({{0, 0}, {3, 0}, {3, 4}, {0, 0}}), 3, true, false, false, false, 12},
        {"half circle", CPoliLinija2d(Luk(CTacka2d(-1, 0), CTacka2d(0, 1), CTacka2d(1, 0)), tol), 1, false,
         false, false, false, pi},
    };
    for (auto const& s : slucajevi)
    {
        EXPECT_EQ(s.segmenata, s.p.BrojSegmenata()) << s.ime;
        EXPECT_EQ(s.zatvoren, s.p.Zatvoren(tol)) << s.ime;
        EXPECT_EQ(s.tacka, s.p.IsTacka(tol)) << s.ime;
        EXPECT_EQ(s.deformisan, s.p.DeformisanUtacku(tol)) << s.ime;
        EXPECT_EQ(s.linija, s.p.DaLiJeLinija(tol)) << s.ime;
        EXPECT_NEAR(s.duzina, s.p.Duzina(), 1e-12) << s.ime;
    }
    EXPECT_TRUE(CPoliLinija2d().GetGabarit().IsEmpty(tol));
}

TEST(PoliLinija2d, DaLiJeLinija)
{
    const struct
    {
        std::vector<CTacka2d> cvorovi;
        bool linija;
    } slucajevi[] = {
        {{{0, 0}, {1, 0}, {3, 0}}, true},
        {{{0, 0}, {2, 0}, {1, 0}}, true},
        {{{0, 0}, {1, 1}, {2, 2}, {5, 5}}, true},
        {{{0, 0}, {1, 0}, {2, 0.01}}, false},
    };
    for (auto const& s : slucajevi)
        EXPECT_EQ(s.linija, Linije(s.cvorovi).DaLiJeLinija(tol)) << s.cvorovi.size();
    EXPECT_FALSE(LukPaDuz().DaLiJeLinija(tol));
}

// The extents hold the whole arc and stay valid through a reversal.
TEST(PoliLinija2d, ExtentsAndReversal)
{
    CPoliLinija2d p = LukPaDuz();
    p.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(0, -1), CTacka2d(0, 0)), tol, false);
    const CGabarit2d g = p.GetGabarit();
    EXPECT_TRUE(Blizu(g.GetMinTeme(), 0, -1));
    EXPECT_TRUE(Blizu(g.GetMaxTeme(), 2, 0.5));
    EXPECT_FALSE(p.ImaSamopresecanja(tol));
    EXPECT_EQ(std::vector<int>({-1, -1, 0, -1}), S::Indeksi(p));

    p.ObrniPoligon();
    EXPECT_EQ(0x08u, S::Bitovi(p));
    EXPECT_TRUE(Cvorovi(p, {{2, 0}, {1, 0}, {0, 0}, {0, -1}}));
    EXPECT_EQ(std::vector<int>({-1, -1, 0, -1}), S::Indeksi(p));
    CPoliLinija2d q = LukPaDuz();
    q.ObrniPoligon();
    EXPECT_EQ(std::vector<int>({-1, -1, 0}), S::Indeksi(q));
    EXPECT_TRUE(Blizu(q.GetTackaSaLuka(0), 0.5, 0.5));
    q.ObrniPoligon();
    EXPECT_TRUE(q.Jednaki(LukPaDuz(), CToler(1e-12, 1e-12, 1e-12, nullptr)));

    const CPoliLinija2d pola(Luk(CTacka2d(-1, 0), CTacka2d(0, 1), CTacka2d(1, 0)), tol);
    EXPECT_TRUE(Blizu(pola.GetGabarit().GetMaxTeme(), 1, 1));
}

// Extents of lines are their nodes' bounds exactly, also when flat in x, in y or both, with
// a negative zero kept as growing point by point keeps it; an edit is seen at the next call.
TEST(PoliLinija2d, ExtentsOfLines)
{
    const struct
    {
        const char* ime;
        CPoliLinija2d p;
        double x0, y0, x1, y1;
    } slucajevi[] = {
        {"broken line", Linije({{1, 2}, {-3, 5}, {4, -1}, {0.5, 7}}), -3, -1, 4, 7},
        {"upright", Linije({{2, 0}, {2, 3}, {2, 1}}), 2, 0, 2, 3},
        {"level", Linije({{0, -1}, {4, -1}}), 0, -1, 4, -1},
        {"a point", Linije({{1, 1}, {1, 1}}), 1, 1, 1, 1},
        {"zeros of both signs", Linije({{-0.0, 0}, {0.0, 1}, {-0.0, 2}}), -0.0, 0, -0.0, 2},
    };
    for (auto const& s : slucajevi)
    {
        const CGabarit2d g = s.p.GetGabarit();
        EXPECT_EQ(s.x0, g.GetMinTeme().GetX()) << s.ime;
        EXPECT_EQ(s.y0, g.GetMinTeme().GetY()) << s.ime;
        EXPECT_EQ(s.x1, g.GetMaxTeme().GetX()) << s.ime;
        EXPECT_EQ(s.y1, g.GetMaxTeme().GetY()) << s.ime;
        EXPECT_EQ(std::signbit(s.x0), std::signbit(g.GetMinTeme().GetX())) << s.ime;
        EXPECT_EQ(std::signbit(s.x1), std::signbit(g.GetMaxTeme().GetX())) << s.ime;
    }
    CPoliLinija2d p = Linije({{0, 0}, {1, 0}});
    EXPECT_EQ(0, p.GetGabarit().GetMaxTeme().GetY());
    ASSERT_TRUE(p.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(1, 0), CTacka2d(1, 2)), tol, false));
    EXPECT_EQ(2, p.GetGabarit().GetMaxTeme().GetY());
    ASSERT_TRUE(
        p.DodajLukBezProvereSamopresec(Luk(CTacka2d(1, 2), CTacka2d(2, 3), CTacka2d(3, 2)), tol, false));
    EXPECT_TRUE(Blizu(p.GetGabarit().GetMaxTeme(), 3, 3));
}

TEST(PoliLinija2d, Parameters)
{
    const CPoliLinija2d p = Linije({{0, 0}, {1, 0}, {1, 1}, {3, 1}});
    const struct
    {
        CTacka2d t;
        double param;
    } slucajevi[] = {
        {{2, 1}, 2.5}, {{0, 0}, 0}, {{1, 0}, 1}, {{1, 0.25}, 1.25}, {{3, 1}, 3}, {{2, 2}, -1},
    };
    for (auto const& s : slucajevi)
    {
        EXPECT_NEAR(s.param, p.ParamTacke(s.t, tol), 1e-12) << s.param;
        if (s.param >= 0)
        {
            EXPECT_TRUE(Blizu(p.TackaOdParama(s.param, tol), s.t.GetX(), s.t.GetY())) << s.param;
        }
    }
    const CPoliLinija2d l = LukPaDuz();
    EXPECT_NEAR(0.5, l.ParamTacke(CTacka2d(0.5, 0.5), tol), 1e-9);
    EXPECT_TRUE(Blizu(l.TackaOdParama(0.5, tol), 0.5, 0.5));
    CTacka2d t;
    EXPECT_TRUE(p.GetTacka(2, 0.25, t));
    EXPECT_TRUE(Blizu(t, 1.5, 1));

    CSegment2d* seg = nullptr;
    ASSERT_TRUE(p.SegmentOd2Parama(1.25, 1.75, seg, tol));
    std::unique_ptr<CSegment2d> deo(seg);
    EXPECT_EQ(CSegment2d::SG_DUZ2D, deo->tip());
    EXPECT_TRUE(Blizu(deo->GetTeme1(), 1, 0.25));
    EXPECT_TRUE(Blizu(deo->GetTeme2(), 1, 0.75));
    EXPECT_FALSE(p.SegmentOd2Parama(1.5, 1.5, seg, tol));
    ASSERT_TRUE(l.SegmentOd2Parama(0, 0.5, seg, tol));
    deo.reset(seg);
    ASSERT_EQ(CSegment2d::SG_LUK2D, deo->tip());
    EXPECT_TRUE(Blizu(deo->GetTeme2(), 0.5, 0.5));
    EXPECT_NEAR(pi / 4, deo->Duzina(), 1e-9);
}

TEST(PoliLinija2d, NearestPointAndContainment)
{
    const CPoliLinija2d p = Linije({{0, 0}, {2, 0}, {2, 2}, {4, 2}});
    CTacka2d q(7, 7);
    int n = 5;
    EXPECT_NEAR(1, p.NajblizaTackaNaPoliliniji(CTacka2d(1, 1), q, n, tol), 1e-12);
    EXPECT_EQ(0, n); // as near to segment 1
    EXPECT_TRUE(Blizu(q, 1, 0));
    EXPECT_NEAR(0.5, p.NajblizaTackaNaPoliliniji(CTacka2d(3, 2.5), q, n, tol), 1e-12);
    EXPECT_EQ(2, n);
    CPoliLinija2d().NajblizaTackaNaPoliliniji(CTacka2d(1, 1), q, n, tol);
    EXPECT_EQ(-1, n);
    EXPECT_TRUE(Blizu(q, 3, 2));

    const CPoliLinija2d ravna = Linije({{0, 0}, {2, 0}, {4, 0}});
    EXPECT_TRUE(ravna.SadrziSegment(CDuz2d(CTacka2d(0.5, 0), CTacka2d(1.5, 0)), tol));
    EXPECT_FALSE(ravna.SadrziSegment(CDuz2d(CTacka2d(1, 0), CTacka2d(3, 0)), tol));
    const CPoliLinija2d l = LukPaDuz();
    EXPECT_TRUE(
        l.SadrziSegment(Luk(CTacka2d(0, 0), CTacka2d(0.5 - r2 / 2, r2 / 2), CTacka2d(0.5, 0.5)), tol));
    EXPECT_FALSE(l.SadrziSegment(CDuz2d(CTacka2d(0, 0), CTacka2d(0.5, 0.5)), tol));

    const CPoliLinija2d kontura = Linije({{0, 0}, {2, 0}, {2, 2}, {0, 0}});
    EXPECT_EQ(2, S::CircularIndex(kontura, -1));
    EXPECT_EQ(0, S::CircularIndex(kontura, 3));
    EXPECT_EQ(0, S::IndexTemena(kontura, AcGePoint2d(0, 0), tol));
    EXPECT_EQ(2, S::IndexTemena(kontura, AcGePoint2d(2, 2), tol));
    EXPECT_EQ(-1, S::IndexTemena(kontura, AcGePoint2d(1, 0), tol));
    int k = 9;
    EXPECT_TRUE(kontura.GetCvor(k, CTacka2d(2, 2.00001), tol));
    EXPECT_EQ(2, k);
    EXPECT_FALSE(kontura.GetCvor(k, CTacka2d(1, 0), tol));
    EXPECT_EQ(-1, k);
}

TEST(PoliLinija2d, SelfIntersection)
{
    CPoliLinija2d kvadrat;
    for (auto const& d : {CDuz2d(CTacka2d(0, 0), CTacka2d(1, 0)), CDuz2d(CTacka2d(1, 0), CTacka2d(1, 1)),
                          CDuz2d(CTacka2d(1, 1), CTacka2d(0, 1)), CDuz2d(CTacka2d(0, 1), CTacka2d(0, 0))})
        ASSERT_TRUE(kvadrat.DodajSegment(d, tol, true));
    CPoliLinija2d d = Linije({{0, 0}, {0, 2}});
    d.DodajLukBezProvereSamopresec(Luk(CTacka2d(0, 2), CTacka2d(1, 1), CTacka2d(0, 0)), tol, false);
    CPoliLinija2d presekLukom = Linije({{0, 0}, {2, 0}});
    presekLukom.DodajLukBezProvereSamopresec(Luk(CTacka2d(2, 0), CTacka2d(1, -1), CTacka2d(0, 0)), tol,
                                             false);
    presekLukom.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(0, 0), CTacka2d(1, 1)), tol, false);
    // A line, then a full circle from its end back to that end.
    CPoliLinija2d naCvor1 = Linije({{0, 0}, {2, 0}});
    naCvor1.DodajLukBezProvereSamopresec(Luk(CTacka2d(2, 0), CTacka2d(3, 1), CTacka2d(4, 0)), tol, false);
    naCvor1.DodajLukBezProvereSamopresec(Luk(CTacka2d(4, 0), CTacka2d(3, -1), CTacka2d(2, 0)), tol, false);
    const struct
    {
        const char* ime;
        CPoliLinija2d p;
        bool ima;
    } slucajevi[] = {
        {"square", kvadrat, false},
        {"figure eight", Linije({{0, 0}, {2, 2}, {2, 0}, {0, 2}, {0, 0}}), true},
        {"a later segment crosses the first", Linije({{0, 0}, {4, 0}, {4, 4}, {2, 4}, {2, -1}, {0, 0}}),
         true},
        {"back over the first", Linije({{0, 0}, {2, 0}, {1, 0}}), true},
        {"back along the first, within the tolerance", Linije({{0, 0}, {2, 0}, {1, 5e-5}}), true},
        {"back along the first, just clear of it", Linije({{0, 0}, {2, 0}, {1, 1.5e-4}}), false},
        {"a sharp turn", Linije({{0, 0}, {2, 0}, {1, 0.01}}), false},
        {"a long thin spike", Linije({{0, 0}, {20, 0}, {0, 1e-3}, {0, 0}}), false},
        {"repeated node", Linije({{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 0}}), true},
        {"circle of two halves", CPoliLinija2d(CKrug2d(CTacka2d(5, 5), 2), tol), false},
        {"open, through node 0", Linije({{0, 0}, {2, 0}, {2, 2}, {-1, -1}}), true},
        {"open triangle", Linije({{0, 0}, {2, 0}, {2, 2}}), false},
        {"line and arc", d, false},
        {"open, back through node 0 and on", presekLukom, true},
        {"open, ending on node 1", naCvor1, true},
        {"empty", CPoliLinija2d(), false},
        {"a point", Linije({{1, 1}, {1, 1}}), true},
    };
    for (auto const& s : slucajevi)
        EXPECT_EQ(s.ima, s.p.ImaSamopresecanja(tol)) << s.ime;
    EXPECT_TRUE(kvadrat.IspravnaKontura(tol));
    EXPECT_FALSE(Linije({{0, 0}, {2, 0}, {2, 2}}).IspravnaKontura(tol));
}

// With a source entry per segment only the pairs of different sources, or with a segment of
// both (entry 2), are tested: also where the meeting point lies on the edge of one source's
// extents, or only an arc's bulge reaches the other source.
TEST(PoliLinija2d, SelfIntersectionBySource)
{
    const CPoliLinija2d osmica = Linije({{0, 0}, {2, 2}, {2, 0}, {0, 2}, {0, 0}});
    // A line along y = 3, then an arc from (4, 0) to (0, 0) whose top is at y = vrh.
    auto ispodLinije = [](double vrh)
    {
        CPoliLinija2d p = Linije({{0, 3}, {4, 3}, {4, 0}});
        EXPECT_TRUE(p.DodajLukBezProvereSamopresec(Luk(CTacka2d(4, 0), CTacka2d(2, vrh), CTacka2d(0, 0)), tol,
                                                   false));
        return p;
    };
    // The last line ends on the first one, at the bottom of its extents.
    const CPoliLinija2d naDnu = Linije({{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 0}});
    const struct
    {
        const char* ime;
        CPoliLinija2d p;
        std::vector<char> izvor;
        bool ima;
    } slucajevi[] = {
        {"figure eight, crossing of two sources", osmica, {0, 0, 1, 1}, true},
        {"figure eight, crossing within one source", osmica, {0, 1, 0, 1}, false},
        {"figure eight, one source", osmica, {1, 1, 1, 1}, false},
        {"figure eight, crossing of two pieces of both", osmica, {2, 0, 2, 0}, true},
        {"figure eight, a piece of both and one source", osmica, {2, 1, 1, 1}, true},
        {"figure eight, a piece of both, crossing within the other source", osmica, {0, 2, 0, 0}, false},
        {"arc bulging across the line", ispodLinije(4), {0, 1, 1}, true},
        {"arc touching the line", ispodLinije(3), {0, 1, 1}, true},
        {"arc just below the line", ispodLinije(2.999), {0, 1, 1}, false},
        {"arc across the line, one source", ispodLinije(4), {1, 1, 1}, false},
        {"end on the edge of the other source's extents", naDnu, {0, 1, 1, 1}, true},
        {"end on the edge, one source", naDnu, {0, 0, 0, 0}, false},
    };
    for (auto const& s : slucajevi)
        EXPECT_EQ(s.ima, PoliLinija2dStanje::Samopresecanje(s.p, tol, s.izvor)) << s.ime;
}

// The answer is kept per tolerance code, or by the value of a tolerance without one; a forced
// answer shows when it is reused.
TEST(PoliLinija2d, SelfIntersectionCache)
{
    const CToler tol10(1e-10, 1e-10, 1e-10, nullptr), bezKoda(3e-5, 3e-5, 1e-10, nullptr);
    CPoliLinija2d p = Linije({{0, 0}, {1, 0}, {1, 1}, {0, 0}});
    EXPECT_FALSE(p.ImaSamopresecanja(tol));
    p.ForceSamopresecanje(true);
    EXPECT_TRUE(p.ImaSamopresecanja(tol));
    EXPECT_FALSE(p.ImaSamopresecanja(tol5));
    EXPECT_EQ(1, S::Kod(p));
    p.ForceSamopresecanje(true);
    EXPECT_TRUE(p.ImaSamopresecanja(tol5));
    EXPECT_FALSE(p.ImaSamopresecanja(tol10));
    EXPECT_EQ(4, S::Kod(p));
    p.ForceSamopresecanje(true);
    EXPECT_TRUE(p.ImaSamopresecanja(tol10));
    // A tolerance without a code is kept by its value.
    EXPECT_FALSE(p.ImaSamopresecanja(bezKoda));
    EXPECT_EQ(-1, S::Kod(p));
    p.ForceSamopresecanje(true);
    EXPECT_TRUE(p.ImaSamopresecanja(bezKoda));
    EXPECT_FALSE(p.ImaSamopresecanja(CToler(2e-5, 2e-5, 1e-10, nullptr)));
    p.ForceSamopresecanje(true);
    EXPECT_FALSE(p.ImaSamopresecanja(tol10));
    p.ForceSamopresecanje(true);
    EXPECT_TRUE(p.ImaSamopresecanja(tol10));
    // A change makes the answer stale: going on from the closing node touches node 0.
    p.ForceSamopresecanje(false);
    p.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(0, 0), CTacka2d(-1, 0)), tol, false);
    EXPECT_TRUE(p.ImaSamopresecanja(tol10));
}

// A move carries the nodes, the arcs and the caches (the arc-free copy itself) and leaves the
// source as newly made, fit to be filled again; a move onto itself changes nothing.
TEST(PoliLinija2d, Move)
{
    static_assert(std::is_nothrow_move_constructible_v<CPoliLinija2d>);
    static_assert(std::is_nothrow_move_assignable_v<CPoliLinija2d>);
    const CPoliLinija2d prazna;
    auto kruzna = [&]
    {
        CPoliLinija2d p(CKrug2d(CTacka2d(1, 2), 3), tol);
        p.GetGabarit();
        EXPECT_FALSE(p.ImaSamopresecanja(tol));
        return p;
    };
    auto jePrazna = [&](CPoliLinija2d const& p, const char* kako)
    {
        EXPECT_EQ(0, p.BrojCvorova()) << kako;
        EXPECT_EQ(0, p.BrojLukova()) << kako;
        EXPECT_TRUE(S::Indeksi(p).empty()) << kako;
        EXPECT_EQ(S::Bitovi(prazna), S::Bitovi(p)) << kako;
        EXPECT_EQ(0, S::Kod(p)) << kako;
        EXPECT_TRUE(p.GetGabarit().IsEmptyPoX()) << kako;
    };
    CPoliLinija2d izvor = kruzna();
    const CPoliLinija2d kopija = izvor;
    CPoliLinija2d const* bezLukova = nullptr;
    izvor.GetPoliLinijuBezLukova(bezLukova);
    ASSERT_NE(&izvor, bezLukova);
    const unsigned bitovi = S::Bitovi(izvor);

    CPoliLinija2d p(std::move(izvor));
    EXPECT_EQ(1, p.Jednaki(kopija, tol));
    EXPECT_EQ(bitovi, S::Bitovi(p));
    CPoliLinija2d const* posle = nullptr;
    p.GetPoliLinijuBezLukova(posle);
    EXPECT_EQ(bezLukova, posle);
    EXPECT_TRUE(Blizu(p.GetGabarit().GetMaxTeme(), 4, 5));
    jePrazna(izvor, "moved from");
    izvor.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(0, 0), CTacka2d(1, 0)), tol, false);
    EXPECT_EQ(2, izvor.BrojCvorova());
    EXPECT_TRUE(Blizu(izvor.GetGabarit().GetMaxTeme(), 1, 0));

    // Onto a polyline of its own: its nodes and arc-free copy give way.
    CPoliLinija2d q = Linije({{5, 5}, {6, 5}, {6, 6}});
    q = std::move(p);
    EXPECT_EQ(1, q.Jednaki(kopija, tol));
    q.GetPoliLinijuBezLukova(posle);
    EXPECT_EQ(bezLukova, posle);
    jePrazna(p, "assigned from");
    CPoliLinija2d& isti = q;
    q = std::move(isti);
    EXPECT_EQ(1, q.Jednaki(kopija, tol));

    // Arrays of polylines grow by moving them.
    std::vector<CPoliLinija2d> niz;
    for (int i = 0; i < 9; i++)
        niz.push_back(kruzna());
    for (CPoliLinija2d const& k : niz)
        EXPECT_EQ(1, k.Jednaki(kopija, tol));
}

TEST(PoliLinija2d, PartialCopies)
{
    CPoliLinija2d deo;
    LukPaDuz().GetPodPoliLinija(1, 1, deo, tol);
    EXPECT_TRUE(Cvorovi(deo, {{1, 0}, {2, 0}}));
    EXPECT_EQ(std::vector<int>({-1, -1}), S::Indeksi(deo));
    EXPECT_EQ(0, deo.BrojLukova());

    // A contour whose arcs came in another order copies into node order.
    CPoliLinija2d kontura;
    kontura.DodajSegment(Luk(CTacka2d(2, 0), CTacka2d(3, 1), CTacka2d(2, 2)), tol, true);
    kontura.DodajSegment(CDuz2d(CTacka2d(2, 2), CTacka2d(0, 2)), tol, true);
    kontura.DodajSegment(Luk(CTacka2d(0, 0), CTacka2d(1, -0.5), CTacka2d(2, 0)), tol, true);
    kontura.DodajSegment(CDuz2d(CTacka2d(0, 2), CTacka2d(0, 0)), tol, true);
    ASSERT_EQ(std::vector<int>({-1, 1, 0, -1, -1}), S::Indeksi(kontura));
    kontura.GetPodPoliLinija(0, 3, deo, tol);
    EXPECT_EQ(std::vector<int>({-1, 0, 1, -1, -1}), S::Indeksi(deo));
    EXPECT_TRUE(Blizu(deo.GetTackaSaLuka(0), 1, -0.5));
    CPoliLinija2d poRedu;
    poRedu.DodajSegment(Luk(CTacka2d(0, 0), CTacka2d(1, -0.5), CTacka2d(2, 0)), tol, true);
    poRedu.DodajSegment(Luk(CTacka2d(2, 0), CTacka2d(3, 1), CTacka2d(2, 2)), tol, true);
    poRedu.DodajSegment(CDuz2d(CTacka2d(2, 2), CTacka2d(0, 2)), tol, true);
    poRedu.DodajSegment(CDuz2d(CTacka2d(0, 2), CTacka2d(0, 0)), tol, true);
    EXPECT_EQ(1, deo.Jednaki(poRedu, tol));

    CPoliLinija2d kopija;
    S::KopirajDoCvora(kopija, 3, kontura);
    EXPECT_EQ(std::vector<int>({-1, 0, 1}), S::Indeksi(kopija));
    S::KopirajOdCvora(kopija, 3, kontura);
    EXPECT_EQ(1, kopija.Jednaki(poRedu, tol));
    S::KopirajDoCvora(kopija, 0, kontura);
    EXPECT_EQ(0, kopija.BrojCvorova());
    EXPECT_EQ(0, kopija.BrojLukova());

    // Arcs replaced by chords, chosen by segment.
    CArray<bool, bool> zameni;
    for (bool z : {true, false, false, false})
        zameni.Add(z);
    kontura.ZameniOdredjeneLukoveDuzima(kopija, zameni);
    EXPECT_EQ(std::vector<int>({-1, -1, 0, -1, -1}), S::Indeksi(kopija));
    EXPECT_TRUE(Blizu(kopija.GetTackaSaLuka(0), 3, 1));
    zameni[1] = true;
    kontura.ZameniOdredjeneLukoveDuzima(kopija, zameni);
    EXPECT_EQ(0, kopija.BrojLukova());
    EXPECT_TRUE(Cvorovi(kopija, {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}));
    zameni[0] = zameni[1] = false;
    kontura.ZameniOdredjeneLukoveDuzima(kopija, zameni);
    EXPECT_EQ(1, kopija.Jednaki(poRedu, tol));
    EXPECT_EQ(0, kontura.GetParentSegmentIndex(0));
    EXPECT_EQ(3, kontura.GetParentSegmentIndex(3));
}

// In place, the arcs after a removed one keep their own points.
TEST(PoliLinija2d, ArcsToChordsInPlace)
{
    CPoliLinija2d p(Luk(CTacka2d(0, 0), CTacka2d(1, 1), CTacka2d(2, 0)), tol);
    p.DodajLukBezProvereSamopresec(Luk(CTacka2d(2, 0), CTacka2d(3, -1), CTacka2d(4, 0)), tol, false);
    CPoliLinija2d q(p);
    S::ZameniLukoveDuzima(p, 0, 1);
    EXPECT_EQ(std::vector<int>({-1, -1, 0}), S::Indeksi(p));
    EXPECT_TRUE(Blizu(p.GetTackaSaLuka(0), 3, -1));
    S::ZameniLukoveDuzima(p, 1, 1);
    EXPECT_EQ(0, p.BrojLukova());

    q.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(4, 0), CTacka2d(5, 0)), tol, false);
    S::PostaviIndeks(q, 1, -1);
    S::BrisiTrecuT(q, 0);
    EXPECT_EQ(std::vector<int>({-1, -1, 0, -1}), S::Indeksi(q));
    EXPECT_TRUE(Blizu(q.GetTackaSaLuka(0), 3, -1));
}

TEST(PoliLinija2d, PrilagodiLuk)
{
    // A clockwise quarter arc about the origin.
    const CLuk2d cetvrt = Luk(CTacka2d(0, 1), CTacka2d(r2, r2), CTacka2d(1, 0));
    CLuk2d luk(cetvrt);
    ASSERT_TRUE(PrilagodiLuk(luk, CTacka2d(0.6, 0.8), CTacka2d(0.8, 0.6), tol));
    EXPECT_FALSE(luk.GetSmer());
    EXPECT_TRUE(Blizu(luk.SrednjaTacka(), r2, r2));
    // The middle angle lies on the far side for the clockwise sense: the other side is taken.
    luk = cetvrt;
    ASSERT_TRUE(PrilagodiLuk(luk, CTacka2d(0, 1), CTacka2d(-1, 0), tol));
    EXPECT_FALSE(luk.GetSmer());
    EXPECT_TRUE(Blizu(luk.SrednjaTacka(), r2, -r2));
    EXPECT_TRUE(Blizu(luk.GetTeme2(), -1, 0));
    luk = cetvrt;
    EXPECT_FALSE(PrilagodiLuk(luk, CTacka2d(1, 0), CTacka2d(1, 0), tol));
    EXPECT_TRUE(luk.IsEqual(cetvrt, tol));
}

TEST(PoliLinija2d, IndexChecks)
{
    const CScratchFolder folder; // for the error log
    const CPoliLinija2d p = LukPaDuz();
    CPoliLinija2d deo;
    CDuz2d duz;
    CLuk2d luk;
    EXPECT_EXIT(p.GetCvor(3), testing::ExitedWithCode(kAssertExitCode),
                "ASSERT\\(n >= 0 && n < \\(int\\)m_Cvorovi.GetSize\\(\\)\\)");
    EXPECT_EXIT(CPoliLinija2d().GetZadnjiCvor(), testing::ExitedWithCode(kAssertExitCode),
                "ASSERT\\(\\(int\\)m_Cvorovi.GetSize\\(\\)\\)");
    EXPECT_EXIT(p.GetTackaSaLuka(1), testing::ExitedWithCode(kAssertExitCode),
                "ASSERT\\(n >= 0 && n < \\(int\\)m_saLuka.GetSize\\(\\)\\)");
    EXPECT_EXIT(p.GetSegment(2, duz, luk, tol), testing::ExitedWithCode(kAssertExitCode),
                "ASSERT\\(n >= 0 && n < BrojSegmenata\\(\\)\\)");
    EXPECT_EXIT(p.GetPodPoliLinija(1, 0, deo, tol), testing::ExitedWithCode(kAssertExitCode),
                "ASSERT\\(\\(nFrom >= 0 && nTo >= 0\\) && nFrom <= nTo && nTo < BrojSegmenata\\(\\)\\)");
    EXPECT_EXIT(p.GetParentSegmentIndex(2), testing::ExitedWithCode(kAssertExitCode),
                "ASSERT\\(n >= 0 && n < BrojSegmenata\\(\\) && \\(m == 0 \\|\\| n<m\\)\\)");
}
} // namespace

} // namespace PoliLinija2dTests
