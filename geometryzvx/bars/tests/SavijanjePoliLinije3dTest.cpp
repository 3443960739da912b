#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/bars/tests/GeometrijaSipkePomoc.h"
#include "geometryzvx/bars/tests/ModifikatorPoliLinije3dPomoc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace SavijanjePoliLinije3dTests
{
namespace
{
using std::numbers::pi;
CToler const& tol = CToler::gDefltTol;

// Segment i ends in the direction in which segment i + 1 starts.
testing::AssertionResult GladakSpoj(CPoliLinija3d const& p, int i)
{
    ASegment3d* a = nullptr;
    ASegment3d* b = nullptr;
    p.GetSegment(i, a);
    p.GetSegment(i + 1, b);
    const CVektor ta = a->TangentaNaTacku(a->GetTeme2(), tol), tb = b->TangentaNaTacku(b->GetTeme1(), tol);
    delete a;
    delete b;
    if (ta.IsEqual(tb, tol)) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "joint " << i << ": (" << ta.GetX() << ", " << ta.GetY() << ", " << ta.GetZ() << ") then ("
           << tb.GetX() << ", " << tb.GetY() << ", " << tb.GetZ() << ")";
}

// A bar of 100 units along x, 0.01 m per unit: mandrel 0.05 m and bar 0.01 m give R = 3, a
// hook of 0.1 m is 10 units.
CPoliLinija3d Sipka100()
{
    return Linije({CTacka(0, 0, 0), CTacka(100, 0, 0)});
}

// The quarter circle of radius 10 about the origin from +x to +y.
CPoliLinija3d CetvrtinaKruga(double r = 10)
{
    CPoliLinija3d p;
    p.DodajSegment(KruzniLukStepeni(0, 90, r), TPL_KRAJ, 0, tol);
    return p;
}

// The end is cut back by R, a smooth arc of the hook angle follows and then a tail of
// c - (angle - 90 degrees) R.
TEST(SavijanjePoliLinije3d, HookWithArcOnALineEnd)
{
    for (double stepeni : {45.0, 90.0, 135.0, 180.0})
    {
        const double b = stepeni * pi / 180;
        CPoliLinija3d p = Sipka100();
        OCArray<int> mapa;
        int uspeh = 0;
        ASSERT_TRUE(Kuke(0, 1, stepeni, 0.1, 0.05, 0.01, 0.01).Modifikuj(uspeh, p, CVektor(), &mapa))
            << stepeni;
        EXPECT_EQ(1, uspeh) << stepeni;
        EXPECT_TRUE(JednakaMapa(mapa, {0, -1, -1})) << stepeni;
        ASSERT_EQ(3, p.BrojSegmenata()) << stepeni;
        EXPECT_TRUE(Blizu3d(p.GetCvor(1), 97, 0, 0)) << stepeni;
        const CLuk luk = LukSegmenta(p, 1);
        EXPECT_TRUE(Blizu3d(luk.GetCentar(), 97, 3, 0)) << stepeni;
        EXPECT_NEAR(3.0, luk.GetRadius(), 1e-9) << stepeni;
        EXPECT_NEAR(b, std::fabs(luk.UgaonaDuzina()), 1e-9) << stepeni;
        const CDuz rep = DuzSegmenta(p, 2);
        EXPECT_NEAR(10 - (b - pi / 2) * 3, rep.Duzina(), 1e-9) << stepeni;
        EXPECT_TRUE(Blizu3d(rep.GetVektor().Normal(tol), std::cos(b), std::sin(b), 0)) << stepeni;
        EXPECT_TRUE(GladakSpoj(p, 0)) << stepeni;
        EXPECT_TRUE(GladakSpoj(p, 1)) << stepeni;
    }
    // The 90 degree hook: a tail of exactly the hook length.
    CPoliLinija3d p = Sipka100();
    int uspeh = 0;
    Kuke(0, 1, 90, 0.1, 0.05, 0.01, 0.01).Modifikuj(uspeh, p, CVektor(), nullptr);
    EXPECT_TRUE(Cvorovi3d(p, {CTacka(0, 0, 0), CTacka(97, 0, 0), CTacka(100, 3, 0), CTacka(100, 13, 0)}));
}

// Both ends of a straight bar: the start hook mirrors the end hook.
TEST(SavijanjePoliLinije3d, HooksAtBothEndsOfAStraightBar)
{
    CPoliLinija3d p = Sipka100();
    int uspeh = 0;
    ASSERT_TRUE(Kuke(1, 1, 135, 0.1, 0.05, 0.01, 0.01).Modifikuj(uspeh, p, CVektor(), nullptr));
    EXPECT_EQ(1, uspeh);
    ASSERT_EQ(5, p.BrojSegmenata());
    const int n = p.BrojCvorova();
    for (int i = 0; i < n; i++)
    {
        const CTacka a = p.GetCvor(i), b = p.GetCvor(n - 1 - i);
        EXPECT_TRUE(Blizu3d(a, 100 - b.GetX(), b.GetY(), b.GetZ())) << i;
    }
    for (int i = 0; i + 1 < p.BrojSegmenata(); i++)
        EXPECT_TRUE(GladakSpoj(p, i));
}

// Without arcs the end keeps its length and only a tail of the full hook length is added; a
// half turn is drawn at 178.5 degrees.
TEST(SavijanjePoliLinije3d, HookWithoutArcOnALineEnd)
{
    EXPECT_NEAR(178.5 * pi / 180, CSavijanjePoliLinije3d::gcm_dUgaoSav180BezLukova, 1e-15);
    const double u180 = CSavijanjePoliLinije3d::gcm_dUgaoSav180BezLukova;
    const struct
    {
        double stepeni, smer;
    } slucajevi[] = {{90, pi / 2}, {135, 3 * pi / 4}, {180, u180}, {-180, u180}};
    for (auto const& s : slucajevi)
    {
        CPoliLinija3d p = Sipka100();
        CSavijanjePoliLinije3d savijanje = Kuke(0, 1, s.stepeni, 0.1, 0.05, 0.01, 0.01);
        savijanje.PostaviSavijanjeBezLukova();
        OCArray<int> mapa;
        int uspeh = 0;
        ASSERT_TRUE(savijanje.Modifikuj(uspeh, p, CVektor(), &mapa)) << s.stepeni;
        EXPECT_EQ(1, uspeh) << s.stepeni;
        EXPECT_TRUE(JednakaMapa(mapa, {0, -1})) << s.stepeni;
        EXPECT_TRUE(Cvorovi3d(p, {CTacka(0, 0, 0), CTacka(100, 0, 0),
                                  CTacka(100 + 10 * std::cos(s.smer), 10 * std::sin(s.smer), 0)}))
            << s.stepeni;
    }
}

// An arc end is trimmed to where the bend circle touches it; the bend goes on smoothly.
TEST(SavijanjePoliLinije3d, HookWithArcOnAnArcEnd)
{
    const struct
    {
        const char* ime;
        int pocetak, kraj;
        double r;       // of the arc
        double centarK; // distance of the bend centre from the arc's centre
        bool unutra;    // the tail points into the arc's circle
    } slucajevi[] = {
        {"end, concave side", 0, 1, 10, 9, true},
        {"end, convex side", 0, 2, 10, 11, false},
        {"start, concave side", 1, 0, 10, 9, true},
        {"start, convex side", 2, 0, 10, 11, false},
        {"arc of radius 1.5, convex side", 0, 2, 1.5, 2.5, false},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija3d p = CetvrtinaKruga(s.r);
        OCArray<int> mapa;
        int uspeh = 0;
        // mandrel 1.5 and bar 0.5 give R = 1; hook 5
        ASSERT_TRUE(Kuke(s.pocetak, s.kraj, 90, 5, 1.5, 0.5, 1).Modifikuj(uspeh, p, CVektor(), &mapa))
            << s.ime;
        EXPECT_EQ(1, uspeh) << s.ime;
        EXPECT_TRUE(JednakaMapa(mapa, s.kraj ? std::vector<int>{0, -1, -1} : std::vector<int>{-1, -1, 0}))
            << s.ime;
        ASSERT_EQ(3, p.BrojSegmenata()) << s.ime;
        const int iLuka = s.kraj ? 0 : 2, iSavijanja = 1, iRepa = s.kraj ? 2 : 0;
        const CLuk luk = LukSegmenta(p, iLuka), savijanje = LukSegmenta(p, iSavijanja);
        EXPECT_NEAR(s.r, luk.GetRadius(), 1e-9) << s.ime;
        EXPECT_TRUE(luk.GetCentar().IsEqual(CTacka(0, 0, 0), tol)) << s.ime;
        EXPECT_NEAR(1.0, savijanje.GetRadius(), 1e-9) << s.ime;
        EXPECT_NEAR(s.centarK, CVektor(savijanje.GetCentar()).Duzina(), 1e-9) << s.ime;
        EXPECT_NEAR(pi / 2, std::fabs(savijanje.UgaonaDuzina()), 1e-9) << s.ime;
        const CDuz rep = DuzSegmenta(p, iRepa);
        EXPECT_NEAR(5, rep.Duzina(), 1e-9) << s.ime;
        const CTacka vrh = s.kraj ? rep.GetTeme2() : rep.GetTeme1();
        EXPECT_EQ(s.unutra, CVektor(vrh).Duzina() < s.r) << s.ime;
        EXPECT_TRUE(GladakSpoj(p, 0)) << s.ime;
        EXPECT_TRUE(GladakSpoj(p, 1)) << s.ime;
    }
}

// Without arcs on an arc end the tail stands at the hook angle to the end's outward tangent
// (-x at the end of the quarter circle), on the hook's side whichever way the arc curves.
TEST(SavijanjePoliLinije3d, HookWithoutArcOnAnArcEnd)
{
    const double u180 = CSavijanjePoliLinije3d::gcm_dUgaoSav180BezLukova;
    const struct
    {
        int kraj;
        double stepeni, smer;
    } slucajevi[] = {
        {1, 90, pi + pi / 2}, // concave side: into the circle
        {2, 90, pi - pi / 2}, // convex side: out of it
        {1, 180, pi + u180},  // back along the arc, inside
        {2, 180, pi - u180},  // back along the arc, outside
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija3d p = CetvrtinaKruga();
        CSavijanjePoliLinije3d savijanje = Kuke(0, s.kraj, s.stepeni, 5, 1.5, 0.5, 1);
        savijanje.PostaviSavijanjeBezLukova();
        int uspeh = 0;
        ASSERT_TRUE(savijanje.Modifikuj(uspeh, p, CVektor(), nullptr)) << s.kraj << " " << s.stepeni;
        EXPECT_EQ(1, uspeh);
        ASSERT_EQ(2, p.BrojSegmenata());
        EXPECT_TRUE(LukSegmenta(p, 0).IsEqual(KruzniLukStepeni(0, 90, 10), tol));
        EXPECT_TRUE(Blizu3d(p.GetCvor(2), 5 * std::cos(s.smer), 10 + 5 * std::sin(s.smer), 0))
            << s.kraj << " " << s.stepeni;
    }
}

// A refused or failed end is left exactly as it was, map included, and the step reports
// failure; the result still says the link ran.
TEST(SavijanjePoliLinije3d, FailedEndIsLeftAsItWas)
{
    const CPoliLinija3d duzinaR = Linije({CTacka(0, 0, 0), CTacka(3, 0, 0)});
    const struct
    {
        const char* ime;
        CPoliLinija3d p;
        double stepeni, duzina, trn, sipka, mpu;
        int bezLukova;
    } slucajevi[] = {
        {"a line end of length R", duzinaR, 90, 0.1, 0.05, 0.01, 0.01, 0},
        {"a line end of length R within tolerance", Linije({CTacka(0, 0, 0), CTacka(3.00005, 0, 0)}), 90, 0.1,
         0.05, 0.01, 0.01, 0},
        {"a line end of length R, without arcs", duzinaR, 180, 0.1, 0.05, 0.01, 0.01, 1},
        {"an arc narrower than the bend, concave side", CetvrtinaKruga(1.5), 90, 5, 1.5, 0.5, 1, 0},
        // 180 degrees, hook 5 bar diameters on a mandrel of 7: the tail would be -1.28 units.
        {"a tail that would turn back over the bend", Sipka100(), 180, 0.05, 0.07, 0.01, 0.01, 0},
        {"a tail of length 0", Sipka100(), 180, 0.02 * pi, 0.07, 0.01, 0.01, 0},
        {"a hook of length 0 without arcs", Sipka100(), 180, 0, 0.05, 0.01, 0.01, 1},
        {"a whole turn: no arc after the end was cut back", Sipka100(), 360, 1, 0.05, 0.01, 0.01, 0},
        {"a whole turn on an arc end", CetvrtinaKruga(), 360, 50, 1.5, 0.5, 1, 0},
        {"no metres per unit", Sipka100(), 90, 0.1, 0.05, 0.01, 0.0, 0},
        {"no metres per unit, without arcs", Sipka100(), 90, 0.1, 0.05, 0.01, 0.0, 1},
        {"negative metres per unit", Sipka100(), 90, 0.1, 0.05, 0.01, -0.01, 0},
        {"no segments", CPoliLinija3d(), 90, 0.1, 0.05, 0.01, 0.01, 0},
    };
    for (auto const& s : slucajevi)
    {
        CSavijanjePoliLinije3d savijanje = Kuke(1, 1, s.stepeni, s.duzina, s.trn, s.sipka, s.mpu);
        savijanje.m_bBezLukova = s.bezLukova;
        CPoliLinija3d p(s.p);
        OCArray<int> mapa;
        int uspeh = -1;
        EXPECT_TRUE(savijanje.Modifikuj(uspeh, p, CVektor(), &mapa)) << s.ime;
        EXPECT_EQ(0, uspeh) << s.ime;
        EXPECT_TRUE(p == s.p) << s.ime << ": " << p.Dump().GetString();
        EXPECT_TRUE(JednakaMapa(mapa, s.p.BrojSegmenata() ? std::vector<int>{0} : std::vector<int>{}))
            << s.ime;
    }
}

// Other kinds change nothing; an angle of 0 counts as done.
TEST(SavijanjePoliLinije3d, NothingToBend)
{
    const struct
    {
        int pocetak, kraj;
        double stepeni;
        bool rezultat;
    } slucajevi[] = {{0, 0, 90, false}, {3, -1, 90, false}, {1, 2, 0, true}};
    for (auto const& s : slucajevi)
    {
        const CSavijanjePoliLinije3d savijanje = Kuke(s.pocetak, s.kraj, s.stepeni, 0.1, 0.05, 0.01, 0.01);
        CPoliLinija3d p = Sipka100();
        OCArray<int> mapa = Mapa({4});
        int uspeh = -1;
        EXPECT_EQ(s.rezultat, savijanje.Modifikuj(uspeh, p, CVektor(), &mapa));
        EXPECT_EQ(1, uspeh);
        EXPECT_TRUE(p == Sipka100());
        EXPECT_TRUE(JednakaMapa(mapa, {4}));
    }
    EXPECT_EQ(0, Kuke(0, 5, 90, 0.1, 0.05, 0.01, 0.01).IspitajMogucnostSavijanja(Sipka100(), CVektor()));
}

// A one-segment bar between R and 2R long: the start is bent, the end then no longer fits.
TEST(SavijanjePoliLinije3d, ShortBarBendsAtTheStartOnly)
{
    const CPoliLinija3d kratka = Linije({CTacka(0, 0, 0), CTacka(5, 0, 0)});
    const CSavijanjePoliLinije3d savijanje = Kuke(1, 1, 90, 0.1, 0.05, 0.01, 0.01);
    EXPECT_EQ(1, savijanje.IspitajMogucnostSavijanja(kratka, CVektor()));
    CPoliLinija3d p(kratka);
    int uspeh = -1;
    EXPECT_TRUE(savijanje.Modifikuj(uspeh, p, CVektor(), nullptr));
    EXPECT_EQ(0, uspeh);
    EXPECT_TRUE(Cvorovi3d(p, {CTacka(0, 13, 0), CTacka(0, 3, 0), CTacka(3, 0, 0), CTacka(5, 0, 0)}));
}

TEST(SavijanjePoliLinije3d, IspitajMogucnostSavijanja)
{
    const CPoliLinija3d kratka = Linije({CTacka(0, 0, 0), CTacka(5, 0, 0)});
    const CPoliLinija3d luk = CetvrtinaKruga(1.5);
    const struct
    {
        const char* ime;
        CPoliLinija3d p;
        int pocetak, kraj;
        double stepeni, duzina, trn, sipka, mpu;
        int bezLukova;
        int moze;
    } slucajevi[] = {
        {"long bar", Sipka100(), 1, 1, 90, 0.1, 0.05, 0.01, 0.01, 0, 3},
        {"short bar, end alone", kratka, 0, 2, 90, 0.1, 0.05, 0.01, 0.01, 0, 2},
        {"short bar, start tested with arcs also when drawn without", kratka, 1, 1, 90, 0.1, 0.05, 0.01, 0.01,
         1, 1},
        {"bar of length R", Linije({CTacka(0, 0, 0), CTacka(3, 0, 0)}), 1, 1, 90, 0.1, 0.05, 0.01, 0.01, 0,
         0},
        {"narrow arc, concave side", luk, 0, 1, 90, 5, 1.5, 0.5, 1, 0, 0},
        {"narrow arc, convex side", luk, 0, 2, 90, 5, 1.5, 0.5, 1, 0, 2},
        {"a tail that would turn back", Sipka100(), 1, 1, 180, 0.05, 0.07, 0.01, 0.01, 0, 0},
        {"no metres per unit", Sipka100(), 1, 1, 90, 0.1, 0.05, 0.01, 0.0, 0, 0},
    };
    for (auto const& s : slucajevi)
    {
        CSavijanjePoliLinije3d savijanje =
            Kuke(s.pocetak, s.kraj, s.stepeni, s.duzina, s.trn, s.sipka, s.mpu);
        savijanje.m_bBezLukova = s.bezLukova;
        EXPECT_EQ(s.moze, savijanje.IspitajMogucnostSavijanja(s.p, CVektor())) << s.ime;
    }
}
} // namespace

} // namespace SavijanjePoliLinije3dTests
