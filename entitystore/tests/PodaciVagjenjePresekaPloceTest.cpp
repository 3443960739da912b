/*
 * Tests how plan reinforcement is cut by a line and how the cut is kept in a record, where x is
 * the distance from the line's start. The first tests hand plain polylines to the record's own
 * methods; later ones store positions, bars, series and meshes in the fixture's drawing database
 * and cut them there by id. A cut gives points for bars crossed, a laid-out bar for one lying
 * along the line, or one cut line per mesh sheet. Some records then go on to the makers of section
 * series. Lengths are in drawing units of 0.01 m, so a 12 mm bar has diameter 1.2.
 */
#include "CrtezTest.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "entitystore/Mreza.h"
#include "entitystore/Oplata.h"
#include "entitystore/PodaciVagjenjePresekaPloce.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "testkit/Uzorak.h"

#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace PodaciVagjenjePresekaPloceTests
{
namespace
{
using Rec = CPodaciVagjenjePresekaPloce;
// Normal of the plan plane, given to the cuts that take bare polylines. The cutting line is
// projected along it, which is why a line with its ends at z 7 and 3 still cuts bars at z 0.
const CVektor kZ(0, 0, 1);

// Bars of the plan example: position 1 along x at y 10..490 (e 15), position 2 along y at
// x 10..490 (e 20), the single bar of position 3.
std::vector<CPoliLinija3d> Poz1()
{
    std::vector<CPoliLinija3d> s;
    // The steps are whole numbers, which a double holds exactly, so 490 itself is reached: (490 -
    // 10) / 15 = 32 steps, hence the 33 bars the tests count on. A fractional step could lose the
    // last bar to rounding.
    for (double y = 10; y <= 490; y += 15)
        s.push_back(Poli({CTacka(0, y, 0), CTacka(500, y, 0)}));
    return s;
}
std::vector<CPoliLinija3d> Poz2()
{
    std::vector<CPoliLinija3d> s;
    // (490 - 10) / 20 = 24 steps give 25 bars.
    for (double x = 10; x <= 490; x += 20)
        s.push_back(Poli({CTacka(x, 0, 0), CTacka(x, 500, 0)}));
    return s;
}
// Bars at 60 degrees to a line along y, 15 apart square to the bars.
std::vector<CPoliLinija3d> Pod60()
{
    std::vector<CPoliLinija3d> s;
    // d is the bars' unit direction, with the angle measured from the y axis because the cutting
    // line runs along y. n is d turned by 90 degrees and is also of unit length, so n times 15 k
    // moves a bar by exactly that distance square to itself.
    const CVektor d(std::sin(M_PI / 3), std::cos(M_PI / 3), 0), n(-d.GetY(), d.GetX(), 0);
    for (int k = 0; k < 10; ++k)
    {
        // Bar 0 passes through (250, 100), so the line x = 250 starting at y 0 meets it at 100.
        // The centre of bar k shifts 7.5 k to the left and its crossing rises to 100 + 15 k / sin
        // 60. At k = 9 that is about 255.9, met 78 from the bar's centre and well within its half
        // length of 300.
        const CTacka c = CTacka(250, 100, 0) + n * (15.0 * k);
        s.push_back(Poli({c - d * 300, c + d * 300}));
    }
    return s;
}

// Keeps only the x of each point, the distance along the line. A test that cares about y and z
// checks them itself.
std::vector<double> Xs(const OCArray<CTacka>& t)
{
    std::vector<double> x;
    for (int i = 0; i < t.GetSize(); ++i)
        x.push_back(t[i].GetX());
    return x;
}

// The size check has to come first: on a mismatch ASSERT_EQ returns from this helper, so the loop
// cannot read past the shorter list. It leaves the helper only; the calling test goes on with the
// failure noted.
void OcekujX(const std::vector<double>& stvarno, const std::vector<double>& ocekivano)
{
    ASSERT_EQ(stvarno.size(), ocekivano.size());
    for (size_t i = 0; i < stvarno.size(); ++i)
        EXPECT_NEAR(stvarno[i], ocekivano[i], 1e-6) << i;
}

// Indices 0 to n - 1, the list expected of a section series that shows all its bars: Niz0(33) ends
// at 32.
std::vector<int> Niz0(int n)
{
    std::vector<int> v;
    for (int i = 0; i < n; ++i)
        v.push_back(i);
    return v;
}

// Each value is worked out from its index instead of by repeated adding, so rounding does not
// build up along the list. Niz(30, 15, 33) runs 30, 45, ..., 510.
std::vector<double> Niz(double od, double korak, int n)
{
    std::vector<double> x;
    for (int i = 0; i < n; ++i)
        x.push_back(od + korak * i);
    return x;
}

TEST(PodaciVagjenjePresekaPloceTest, DefaultsAndZones)
{
    Rec r;
    ASSERT_EQ(r.GetTransformacije().GetSize(), 1);
    EXPECT_TRUE(r.GetTransformacije()[0].IsEqual(CTransform(), CToler::gDefltTol));
    EXPECT_EQ(r.GetZona(), 1);
    EXPECT_EQ(r.GetGlavnaArm(), 0);
    // The zone and the both-sides flag depend on each other. Setting the flag gives zone 3, and
    // clearing it gives zone 1 even when the zone was 2 just before. A zone of 4 is ignored and
    // the earlier 3 stays.
    r.SetObostrano(1);
    EXPECT_EQ(r.GetZona(), 3);
    r.SetZona(4);
    EXPECT_EQ(r.GetZona(), 3);
    r.SetZona(2);
    EXPECT_EQ(r.GetZona(), 2);
    r.SetObostrano(0);
    EXPECT_EQ(r.GetZona(), 1);
}

// One cut across: the bars and the line, then the expected x of the points and of the partial
// points. An empty tacke also means that the cut must return 0, and korak counts only when
// jednakKorak is true.
struct SPopreko
{
    const char* ime;
    std::vector<CPoliLinija3d> sipke;
    CDuz linija;
    std::vector<double> tacke, delimicne;
    bool jednakKorak;
    double korak;
};

TEST(PodaciVagjenjePresekaPloceTest, BarsCutAcrossGiveOnePointPerCrossingAlongTheLine)
{
    // The line starts at y -20, so a bar at y is met at y + 20. The bars at 10 to 490 lie
    // symmetric about the line's middle at 250, so the reversed line, starting at 520, gives the
    // same distances: 520 - 490 = 30.
    const CDuz ab(CTacka(250, -20, 0), CTacka(250, 520, 0));
    const std::vector<double> sve1 = Niz(30, 15, 33);
    // Bars 15 apart, met at 60 degrees, are 15 / sin 60 or about 17.32 apart along the line. The
    // step of the points is therefore wider than the spacing of the bars.
    const double k60 = 15 / std::sin(M_PI / 3);
    // Partial points are the first two and the last two: 33 crossings leave 30, 45, 495 and 510,
    // while four or fewer are all kept, none twice. A bar that merely ends on the line is not
    // crossed. A corner lying on the line gives one point, not one per segment, when the bar goes
    // on to the other side (x 240 to 260), and none when it turns back to x 240.
    const SPopreko slucajevi[] = {
        {"position 1", Poz1(), ab, sve1, {30, 45, 495, 510}, true, 15},
        {"position 2 lies along the line", Poz2(), ab, {}, {}, false, 0},
        {"single bar of position 3",
         {Poli({CTacka(100, 250, 0), CTacka(400, 250, 0)})},
         ab,
         {270},
         {270},
         false,
         0},
        {"bars at 60 degrees",
         Pod60(),
         CDuz(CTacka(250, 0, 0), CTacka(250, 500, 0)),
         Niz(100, k60, 10),
         {100, 100 + k60, 100 + 8 * k60, 100 + 9 * k60},
         true,
         k60},
        {"four points are all partial",
         {Poz1()[0], Poz1()[1], Poz1()[2], Poz1()[3]},
         ab,
         {30, 45, 60, 75},
         {30, 45, 60, 75},
         true,
         15},
        {"uneven steps", {Poz1()[0], Poz1()[1], Poz1()[3]}, ab, {30, 45, 75}, {30, 45, 75}, false, 0},
        {"line reversed",
         Poz1(),
         CDuz(CTacka(250, 520, 0), CTacka(250, -20, 0)),
         Niz(30, 15, 33),
         {30, 45, 495, 510},
         true,
         15},
        {"line above the plane",
         {Poli({CTacka(100, 250, 0), CTacka(400, 250, 0)})},
         CDuz(CTacka(250, -20, 7), CTacka(250, 520, 3)),
         {270},
         {270},
         false,
         0},
        {"line through the bar ends",
         Poz1(),
         CDuz(CTacka(500, -20, 0), CTacka(500, 520, 0)),
         {},
         {},
         false,
         0},
        {"line of no length", Poz1(), CDuz(CTacka(250, 100, 0), CTacka(250, 100, 0)), {}, {}, false, 0},
        {"line stopping short",
         Poz1(),
         CDuz(CTacka(250, -20, 0), CTacka(250, 30, 0)),
         {30, 45},
         {30, 45},
         true,
         15},
        {"corner passed through",
         {Poli({CTacka(240, 0, 0), CTacka(250, 100, 0), CTacka(260, 200, 0)})},
         ab,
         {120},
         {120},
         false,
         0},
        {"corner touching the line",
         {Poli({CTacka(240, 0, 0), CTacka(250, 100, 0), CTacka(240, 200, 0)})},
         ab,
         {},
         {},
         false,
         0},
    };
    for (const SPopreko& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        Rec r;
        CDuz uRavni;
        // The result is 1 when at least one point was found and 0 otherwise. The kind is a cut
        // across in both cases.
        EXPECT_EQ(r.PresekPopreko(s.sipke, kZ, s.linija, Rec::kTolUgla, uRavni), s.tacke.empty() ? 0 : 1);
        EXPECT_EQ(r.GetVrsta(), Rec::evPopreko);
        OcekujX(Xs(r.GetTacke()), s.tacke);
        for (int i = 0; i < r.GetTacke().GetSize(); ++i)
        {
            EXPECT_DOUBLE_EQ(r.GetTacke()[i].GetY(), 0.0);
            EXPECT_DOUBLE_EQ(r.GetTacke()[i].GetZ(), 0.0);
        }
        OCArray<CTacka> d;
        r.GetDelimicneTacke(d);
        OcekujX(Xs(d), s.delimicne);
        double korak = 0;
        // No points, one point or uneven steps give no equal step; korak is then not looked at.
        EXPECT_EQ(r.JednakKorak(korak), s.jednakKorak);
        if (s.jednakKorak)
        {
            EXPECT_NEAR(korak, s.korak, 1e-6);
        }
        // uRavni is the cutting line dropped onto the plane of the bars: its ends keep their x and
        // y, and the heights 7 and 3 of one case become 0. It is checked only for cuts that found
        // something.
        if (!s.tacke.empty())
        {
            for (int k = 0; k < 2; ++k)
            {
                EXPECT_NEAR(uRavni.GetTeme(k).GetX(), s.linija.GetTeme(k).GetX(), 1e-9);
                EXPECT_NEAR(uRavni.GetTeme(k).GetY(), s.linija.GetTeme(k).GetY(), 1e-9);
                EXPECT_NEAR(uRavni.GetTeme(k).GetZ(), 0.0, 1e-9);
            }
        }
    }
}

// A plan series cut across takes the spacing of the bar at its middle crossing (of 33 bars the
// 17th, at y 250), whatever the bars before it have; a later cut that misses leaves none.
TEST(PodaciVagjenjePresekaPloceTest, ASeriesCutAcrossTakesTheSpacingAtTheMiddleCrossing)
{
    // The first n bars spaced a, the others b.
    auto razmaci = [](int n, double a, double b)
    {
        // All 33 bars, one entry each, start at b and the first n are then set to a. With n = 16
        // the middle bar, index 16, is the first one spaced b; with n = 17 it is the last one
        // spaced a. The two cases pin down the middle index from both sides.
        std::vector<double> r(33, b);
        std::fill(r.begin(), r.begin() + n, a);
        return r;
    };
    // Counted from the other end, the middle of 33 crossings is still index 16, so turning the
    // line round must not change the spacing taken.
    const CDuz ab(CTacka(250, -20, 0), CTacka(250, 520, 0)), ba(ab.GetTeme2(), ab.GetTeme1());
    const struct
    {
        const char* ime;
        std::vector<double> razmaci;
        CDuz linija;
        double razmak;
    } slucajevi[] = {
        {"one spacing", razmaci(0, 10, 15), ab, 15},
        {"the middle bar first of the wider part", razmaci(16, 10, 20), ab, 20},
        {"the middle bar last of the narrower part", razmaci(17, 10, 20), ab, 10},
        {"the line reversed", razmaci(16, 10, 20), ba, 20},
        {"the wider part first", razmaci(16, 20, 10), ab, 10},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        Rec r;
        CDuz uRavni;
        ASSERT_EQ(1, r.PresekSerije(Poz1(), c.razmaci, kZ, c.linija, Rec::kTolUgla, {}, 0, 0, 0.01, uRavni));
        EXPECT_EQ(Rec::evPopreko, r.GetVrsta());
        EXPECT_EQ(33, r.GetTacke().GetSize());
        EXPECT_DOUBLE_EQ(c.razmak, r.GetRazmak());
        // A second cut that misses every bar keeps nothing of the first.
        const CDuz mimo(CTacka(2000, -20, 0), CTacka(2000, 520, 0));
        // The same record is cut again on purpose, so that points or a spacing left from the first
        // cut would show. The bars end at x 500, far short of the line at 2000.
        EXPECT_EQ(0, r.PresekSerije(Poz1(), c.razmaci, kZ, mimo, Rec::kTolUgla, {}, 0, 0, 0.01, uRavni));
        EXPECT_EQ(0, r.GetTacke().GetSize());
        EXPECT_EQ(0.0, r.GetRazmak());
    }
}

// Points at one step when every step, the first and the last too, is within 1 % of their mean.
TEST(PodaciVagjenjePresekaPloceTest, AnEqualStepHoldsForEveryStep)
{
    struct SKorak
    {
        const char* ime;
        std::vector<double> x;
        bool jednak;
        double korak;
    };
    // With four points from 30 to 75 the mean step is 45 / 3 = 15, so a step may be off by 0.15.
    // The steps 15.1, 15 and 14.9 pass. In the three refused cases one step is 14.76, off by 0.24,
    // while the two of 15.12 stay inside the bound, so each case tests one place in the row. Two
    // points have a single step, which is its own mean.
    const SKorak slucajevi[] = {
        {"equal", {30, 45, 60, 75}, true, 15},
        {"within 1 %", {30, 45.1, 60.1, 75}, true, 15},
        {"the last step off", {30, 45.12, 60.24, 75}, false, 0},
        {"the first step off", {30, 44.76, 59.88, 75}, false, 0},
        {"a middle step off", {30, 45.12, 59.88, 75}, false, 0},
        {"two points", {30, 75}, true, 45},
        {"one point", {30}, false, 0},
    };
    for (const SKorak& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        std::vector<CPoliLinija3d> sipke;
        // The bars run along y and the line along x from 0, so a bar's x is also its distance
        // along the line. That lets the same list serve as input and as expected result.
        for (double x : s.x)
            sipke.push_back(Poli({CTacka(x, 0, 0), CTacka(x, 200, 0)}));
        Rec r;
        CDuz uRavni;
        ASSERT_EQ(1, r.PresekPopreko(sipke, kZ, CDuz(CTacka(0, 100, 0), CTacka(500, 100, 0)), Rec::kTolUgla,
                                     uRavni));
        OcekujX(Xs(r.GetTacke()), s.x);
        double korak = -1;
        EXPECT_EQ(s.jednak, r.JednakKorak(korak));
        if (s.jednak)
        {
            EXPECT_NEAR(s.korak, korak, 1e-9);
        }
    }
}

// Of the bars along the line within their bound of it, the nearest, wherever it comes in the list.
TEST(PodaciVagjenjePresekaPloceTest, TheBarAlongTheLineIsTheNearestWithinItsBound)
{
    // Bars along x at y 0, 20 and 40, each within 25 of the line.
    std::vector<CPoliLinija3d> sipke;
    for (double y : {0.0, 20.0, 40.0})
        sipke.push_back(Poli({CTacka(0, y, 0), CTacka(500, y, 0)}));
    // One bound for each bar, at the same index as the bar in sipke.
    const std::vector<double> granice(3, 25.0);
    // At y 12 the bars at 0 and 20 are both within 25, and the second wins with 8 against 12. At
    // 64 only the bar at 40 is in reach, 24 away. At 66 it is 26 away, and -1 says that no bar was
    // found.
    for (auto [y, sipka] :
         std::vector<std::pair<double, int>>{{3, 0}, {12, 1}, {19, 1}, {37, 2}, {64, 2}, {66, -1}})
    {
        SCOPED_TRACE(y);
        Rec r;
        CDuz uRavni;
        EXPECT_EQ(sipka, r.NajblizaSipkaUzLiniju(sipke, granice, kZ, CDuz(CTacka(0, y, 0), CTacka(500, y, 0)),
                                                 Rec::kTolUgla, uRavni));
    }
}

// One cut line per sheet crossed; a sheet lapped over one laid before lies a layer of wires
std::string Br(double v)
{
    char b[48];
    // Six digits, with anything below 1e-9 written as a plain 0, keep rounding noise and the sign
    // of a negative zero out of the compared text. A number in this format is far shorter than the
    // 48 characters of the buffer.
    std::snprintf(b, sizeof b, "%.6g", std::fabs(v) < 1e-9 ? 0.0 : v);
    return b;
}

// No spaces inside a point, because callers put spaces between points and a dash between the two
// ends of a line.
std::string T(const CTacka& t)
{
    return Br(t.GetX()) + "," + Br(t.GetY()) + "," + Br(t.GetZ());
}

std::string Poli3d(const CPoliLinija3d& p)
{
    // Each node is led by a space, so the text can follow a label directly, and a polyline without
    // nodes leaves just the label.
    std::string r;
    for (int i = 0; i < p.BrojCvorova(); ++i)
        r += " " + T(p.GetCvor(i));
    return r;
}

// Every field the record shows, the partial parts, the thickness and the step.
std::string Sve(const Rec& r, double metara)
{
    // This text goes into a comparison with a stored sample, so a change of label, order or
    // spacing here alters each record in that sample. The normal is added to a default point
    // because T writes points, not vectors.
    std::string z = "kind " + std::to_string(r.GetVrsta()) + " zone " + std::to_string(r.GetZona()) +
                    " both " + std::to_string(r.GetObostrano()) + " main " +
                    std::to_string(r.GetGlavnaArm()) + " d " + Br(r.GetPrecnik()) + " e " +
                    Br(r.GetRazmak()) + " hooks " + std::to_string(r.GetKukaPoc()) + "/" +
                    std::to_string(r.GetKukaKraj()) + " turn " + std::to_string(r.GetObrniStranu()) +
                    " const " + std::to_string(r.GetKonstSerija()) + " normal " +
                    T(CTacka() + r.GetNormala()) + " thickness " + Br(r.GetDebljinaPloce());
    double korak = -1;
    const bool jednak = r.JednakKorak(korak);
    // Without an equal step the word "none" is written, so the value left in korak never reaches
    // the text.
    z += " step " + (jednak ? Br(korak) : std::string("none")) + "\n";
    z += "  points";
    for (int i = 0; i < r.GetTacke().GetSize(); ++i)
        z += " " + T(r.GetTacke()[i]);
    OCArray<CTacka> delimicne;
    r.GetDelimicneTacke(delimicne);
    z += "\n  partial points";
    for (int i = 0; i < delimicne.GetSize(); ++i)
        z += " " + T(delimicne[i]);
    z += "\n  lines";
    for (int i = 0; i < r.GetNizDuzi().GetSize(); ++i)
        z += " " + T(r.GetNizDuzi()[i].GetTeme1()) + "-" + T(r.GetNizDuzi()[i].GetTeme2());
    OCArray<CDuz> duzi;
    r.GetNizDuziDelimicni(duzi, metara);
    z += "\n  partial lines";
    for (int i = 0; i < duzi.GetSize(); ++i)
        z += " " + T(duzi[i].GetTeme1()) + "-" + T(duzi[i].GetTeme2());
    z += "\n  unbent" + Poli3d(r.GetPoliLinija3d()) + "\n  bent" + Poli3d(r.GetPoliLinija3dSav()) + "\n";
    // The index runs over the unbent pieces and reads the bent ones beside them, so both lists
    // must be equally long.
    for (int i = 0; i < r.GetDelimicnePoliLinije().GetSize(); ++i)
        z += "  piece " + std::to_string(i) + Poli3d(r.GetDelimicnePoliLinije()[i]) + " |" +
             Poli3d(r.GetDelimicnePoliLinijeSav()[i]) + "\n";
    return z;
}

// Cuts across, along and through mesh sheets, each record written whole.
TEST(PodaciVagjenjePresekaPloceTest, EveryKindOfCutMatchesTheRecord)
{
    // All cases append to this one text, compared once at the end. The order of the three tables
    // and of the cases in them is therefore part of the sample too.
    std::string zapis;
    const CDuz ab(CTacka(250, -20, 0), CTacka(250, 520, 0));
    const struct
    {
        const char* ime;
        std::vector<CPoliLinija3d> sipke;
        CDuz linija;
    } popreko[] = {
        {"across position 1", Poz1(), ab},
        {"position 2 along the line", Poz2(), ab},
        {"a single bar", {Poli({CTacka(100, 250, 0), CTacka(400, 250, 0)})}, ab},
        {"bars at 60 degrees", Pod60(), CDuz(CTacka(250, 0, 0), CTacka(250, 500, 0))},
        {"a line of no length", Poz1(), CDuz(CTacka(250, 20, 0), CTacka(250, 20, 0))},
        {"a bar met at its end", {Poli({CTacka(250, 100, 0), CTacka(400, 100, 0)})}, ab},
    };
    for (const auto& c : popreko)
    {
        Rec r;
        CDuz uRavni;
        const int ok = r.PresekPopreko(c.sipke, kZ, c.linija, Rec::kTolUgla, uRavni);
        zapis += "== across, " + std::string(c.ime) + ": " + std::to_string(ok) + " line in plane " +
                 T(uRavni.GetTeme1()) + "-" + T(uRavni.GetTeme2()) + "\n" + Sve(r, 0.01);
    }
    auto tabla = [](double x0, double b = 215)
    {
        // The first corner is repeated at the end to close the outline. At the default width of
        // 215, sheets placed 200 apart overlap by 15.
        return Poli({CTacka(x0, 0, 0), CTacka(x0 + b, 0, 0), CTacka(x0 + b, 600, 0), CTacka(x0, 600, 0),
                     CTacka(x0, 0, 0)});
    };
    const struct
    {
        const char* ime;
        std::vector<CPoliLinija3d> table;
        CDuz linija;
    } mreze[] = {
        {"one sheet", {tabla(0)}, CDuz(CTacka(-20, 300, 0), CTacka(450, 300, 0))},
        {"two sheets lapped", {tabla(0), tabla(200)}, CDuz(CTacka(-20, 300, 0), CTacka(450, 300, 0))},
        {"three sheets", {tabla(0), tabla(200), tabla(400)}, CDuz(CTacka(-20, 300, 0), CTacka(700, 300, 0))},
        {"a line that misses", {tabla(0)}, CDuz(CTacka(-20, 700, 0), CTacka(450, 700, 0))},
        {"a line ending inside", {tabla(0), tabla(200)}, CDuz(CTacka(-20, 300, 0), CTacka(300, 300, 0))},
    };
    for (const auto& c : mreze)
    {
        Rec r;
        // The diameters are set before the cut, because the height at which a lapped sheet is laid
        // comes from them: one layer is 0.8 + 0.6 = 1.4.
        r.SetPrecniciZica(0.8, 0.6);
        CDuz uRavni;
        const int ok = r.PresekTabli(c.table, kZ, c.linija, uRavni);
        zapis += "== mesh, " + std::string(c.ime) + ": " + std::to_string(ok) + "\n" + Sve(r, 0.01);
    }
    const struct
    {
        const char* ime;
        CPoliLinija3d savijena, nesavijena;
        CVektor osa;
        int kukaPoc, kukaKraj;
    } poDuzini[] = {
        {"a long bar with the line",
         Poli({CTacka(0, 30, 0), CTacka(0, 0, 0), CTacka(500, 0, 0), CTacka(500, 30, 0)}),
         Poli({CTacka(0, 0, 0), CTacka(500, 0, 0)}), CVektor(1, 0, 0), 1, 2},
        {"a long bar whose axis runs against the line",
         Poli({CTacka(0, 30, 0), CTacka(0, 0, 0), CTacka(500, 0, 0), CTacka(500, 30, 0)}),
         Poli({CTacka(0, 0, 0), CTacka(500, 0, 0)}), CVektor(-1, 0, 0), 1, 2},
        {"a long bar drawn right to left",
         Poli({CTacka(500, 30, 0), CTacka(500, 0, 0), CTacka(0, 0, 0), CTacka(0, 30, 0)}),
         Poli({CTacka(500, 0, 0), CTacka(0, 0, 0)}), CVektor(-1, 0, 0), 1, 2},
        {"a short bar", Poli({CTacka(0, 0, 0), CTacka(120, 0, 0)}),
         Poli({CTacka(0, 0, 0), CTacka(120, 0, 0)}), CVektor(1, 0, 0), 0, 3},
    };
    for (const auto& c : poDuzini)
    {
        Rec r;
        CDuz uRavni;
        std::vector<CPoliLinija3d> nesavijene{c.nesavijena};
        // The line runs 5 beside the bar, inside the bound of 25 given for the only bar in the
        // list. The search gets the unbent shape alone; the bent shape, the axis and the hooks
        // come in with PostaviPoDuzini.
        const int nadjena = r.NajblizaSipkaUzLiniju(
            nesavijene, {25.0}, kZ, CDuz(CTacka(-10, 5, 0), CTacka(510, 5, 0)), Rec::kTolUgla, uRavni);
        r.PostaviPoDuzini(c.savijena, c.nesavijena, c.osa, c.kukaPoc, c.kukaKraj, 0.01);
        zapis +=
            "== along, " + std::string(c.ime) + ": nearest " + std::to_string(nadjena) + "\n" + Sve(r, 0.01);
    }
    // An intended change in what a record holds has to be matched in this sample file, or the test
    // fails.
    uzorak::Proveri("entitystore/tests/uzorci/PodaciVagjenjePresekaPloce.txt", zapis);
}

// (0.8 + 0.6) higher, and the cut mesh is as thick as its layers.
TEST(PodaciVagjenjePresekaPloceTest, MeshSheetsGiveOneCutLineEach)
{
    auto tabla = [](double x0, double b = 215)
    {
        return Poli({CTacka(x0, 0, 0), CTacka(x0 + b, 0, 0), CTacka(x0 + b, 600, 0), CTacka(x0, 600, 0),
                     CTacka(x0, 0, 0)});
    };
    struct SSlucaj
    {
        const char* ime;
        std::vector<CPoliLinija3d> table;
        CDuz linija;
        // od and ka are the two ends of each sheet's cut line, measured from the start of the
        // cutting line, and y is the height of its layer. The three lists have one entry per sheet
        // crossed.
        std::vector<double> od, ka, y;
        // Indices into od of the cut lines that a partial drawing keeps: one or two sheets all
        // stay, while of three the middle one drops out.
        std::vector<int> delimicne;
        double debljina;
    } const slucajevi[] = {
        {"one sheet", {tabla(0)}, CDuz(CTacka(-20, 300, 0), CTacka(450, 300, 0)), {20}, {235}, {0}, {0}, 1.4},
        {"two sheets lapped 15",
         {tabla(0), tabla(200)},
         CDuz(CTacka(-20, 300, 0), CTacka(450, 300, 0)),
         {20, 220},
         {235, 435},
         {0, 1.4},
         {0, 1},
         2.8},
        {"three sheets: the third laps only the second",
         {tabla(0), tabla(200), tabla(400)},
         CDuz(CTacka(-20, 300, 0), CTacka(650, 300, 0)),
         {20, 220, 420},
         {235, 435, 635},
         {0, 1.4, 0},
         {0, 2},
         2.8},
        {"three sheets lapped over one another",
         {tabla(0, 300), tabla(100), tabla(200)},
         CDuz(CTacka(-20, 300, 0), CTacka(650, 300, 0)),
         {20, 120, 220},
         {320, 335, 435},
         {0, 1.4, 2.8},
         {0, 2},
         4.2},
        {"two sheets side by side",
         {tabla(0, 200), tabla(200)},
         CDuz(CTacka(-20, 300, 0), CTacka(450, 300, 0)),
         {20, 220},
         {220, 435},
         {0, 0},
         {0, 1},
         1.4},
        {"line starting inside",
         {tabla(0), tabla(200)},
         CDuz(CTacka(100, 300, 0), CTacka(300, 300, 0)),
         {0, 100},
         {115, 200},
         {0, 1.4},
         {0, 1},
         2.8},
        {"line missing the sheets",
         {tabla(0)},
         CDuz(CTacka(-20, 700, 0), CTacka(450, 700, 0)),
         {},
         {},
         {},
         {},
         1.4},
        {"line of no length", {tabla(0)}, CDuz(CTacka(50, 300, 0), CTacka(50, 300, 0)), {}, {}, {}, {}, 1.4},
    };
    // A third sheet that laps only the second, itself at 1.4, goes back to height 0, while one
    // that laps both others goes to 2.8. Sheets that just touch at x 200 do not lap, and both stay
    // at 0. The thickness is 1.4 times the number of layers in use: three sheets on two heights
    // give 2.8, three stacked give 4.2. A line that meets no sheet still reports one layer.
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        Rec r;
        r.SetPrecniciZica(0.8, 0.6);
        CDuz uRavni;
        EXPECT_EQ(r.PresekTabli(s.table, kZ, s.linija, uRavni), s.od.empty() ? 0 : 1);
        EXPECT_EQ(r.GetVrsta(), Rec::evMreza);
        // Ends the test on a wrong count, since the loop reads the record's lines by the indices
        // of the expected ones.
        ASSERT_EQ(r.GetNizDuzi().GetSize(), static_cast<int>(s.od.size()));
        for (size_t i = 0; i < s.od.size(); ++i)
        {
            EXPECT_NEAR(r.GetNizDuzi()[i].GetTeme1().GetX(), s.od[i], 1e-6);
            EXPECT_NEAR(r.GetNizDuzi()[i].GetTeme2().GetX(), s.ka[i], 1e-6);
            EXPECT_NEAR(r.GetNizDuzi()[i].GetTeme1().GetY(), s.y[i], 1e-9);
            EXPECT_NEAR(r.GetNizDuzi()[i].GetTeme2().GetY(), s.y[i], 1e-9);
        }
        OCArray<CDuz> d;
        r.GetNizDuziDelimicni(d, 0.01);
        ASSERT_EQ(d.GetSize(), static_cast<int>(s.delimicne.size()));
        for (size_t i = 0; i < s.delimicne.size(); ++i)
            EXPECT_NEAR(d[i].GetTeme1().GetX(), s.od[s.delimicne[i]], 1e-6);
        EXPECT_DOUBLE_EQ(r.GetPrecnik(), 0.8);
        EXPECT_NEAR(r.GetDebljinaPloce(), s.debljina, 1e-9);
    }

    {
        // A record cut again holds the cut lines of its last cut only.
        Rec r;
        r.SetPrecniciZica(0.8, 0.6);
        CDuz uRavni;
        const CDuz linija(CTacka(-20, 300, 0), CTacka(450, 300, 0));
        // The first cut leaves two lines and the second meets one sheet, so a count of 1 shows
        // that the old lines were replaced, not added to.
        ASSERT_EQ(1, r.PresekTabli({tabla(0), tabla(200)}, kZ, linija, uRavni));
        ASSERT_EQ(1, r.PresekTabli({tabla(0)}, kZ, linija, uRavni));
        ASSERT_EQ(1, r.GetNizDuzi().GetSize());
        EXPECT_NEAR(235, r.GetNizDuzi()[0].GetTeme2().GetX(), 1e-6);
    }

    // Without wire diameters the lapped sheets stay on one line.
    Rec r;
    CDuz uRavni;
    // The sheets still overlap by 15, but with no diameters set a layer has no thickness, so the
    // second sheet is raised by nothing.
    ASSERT_EQ(
        1, r.PresekTabli({tabla(0), tabla(200)}, kZ, CDuz(CTacka(-20, 300, 0), CTacka(450, 300, 0)), uRavni));
    ASSERT_EQ(2, r.GetNizDuzi().GetSize());
    EXPECT_EQ(0.0, r.GetNizDuzi()[1].GetTeme1().GetY());
    // Each sheet reaches an end of the line; without a length per unit there are none.
    OCArray<CDuz> d;
    r.GetNizDuziDelimicni(d, 0.01);
    EXPECT_EQ(2, d.GetSize());
    // d still holds two lines when it is passed again, so a count of 0 also shows that the call
    // empties its output list first.
    for (double metara : {0.0, -0.01})
    {
        r.GetNizDuziDelimicni(d, metara);
        EXPECT_EQ(0, d.GetSize()) << metara;
    }
}

TEST(PodaciVagjenjePresekaPloceTest, ThicknessByKind)
{
    // No kind is set here: a new record takes its thickness from the diameter alone.
    Rec popreko;
    popreko.SetPrecnik(1.2);
    EXPECT_DOUBLE_EQ(popreko.GetDebljinaPloce(), 1.2);

    Rec pravo;
    pravo.SetVrsta(Rec::evPoDuzini);
    pravo.SetPrecnik(1.0);
    const CPoliLinija3d ravna = Poli({CTacka(20, 0, 0), CTacka(520, 0, 0)});
    // The straight bar serves as both the unbent and the bent shape, so no legs add to the
    // thickness.
    pravo.SetPoliLinije(ravna, ravna);
    EXPECT_DOUBLE_EQ(pravo.GetDebljinaPloce(), 1.0);

    // The copy keeps the kind and the diameter; only the shapes change. The legs reach 15 from the
    // bar's axis and half a diameter is added on each side: 15 + 1.0 = 16. The unbent shape is
    // still straight, so the thickness must come from the bent one.
    Rec u = pravo;
    const CPoliLinija3d uSipka =
        Poli({CTacka(20, -15, 0), CTacka(20, 0, 0), CTacka(520, 0, 0), CTacka(520, -15, 0)});
    u.SetPoliLinije(ravna, uSipka);
    EXPECT_DOUBLE_EQ(u.GetDebljinaPloce(), 16.0);
}

TEST(PodaciVagjenjePresekaPloceTest, SlopesOfConstantSeriesMustAgree)
{
    auto zapis = [](double ugaoStepeni, int konst, int vrsta)
    {
        Rec r;
        const double a = ugaoStepeni * M_PI / 180;
        // The normal is tilted from z towards x by the given angle, so 0 is the plan plane and 180
        // the same plane seen from below.
        r.SetNormala(CVektor(std::sin(a), 0, std::cos(a)));
        r.SetKonstSerija(konst);
        r.SetVrsta(vrsta);
        return r;
    };
    struct SSlucaj
    {
        const char* ime;
        std::vector<Rec> zapisi;
        int odgovor;
    } const slucajevi[] = {
        {"none", {}, 1},
        {"one series", {zapis(5, 1, Rec::evPopreko)}, 1},
        {"same plane", {zapis(0, 1, Rec::evPopreko), zapis(0, 1, Rec::evPoDuzini)}, 1},
        {"opposite normals", {zapis(0, 1, Rec::evPopreko), zapis(180, 1, Rec::evPopreko)}, 1},
        {"planes 5 degrees apart", {zapis(0, 1, Rec::evPopreko), zapis(5, 1, Rec::evPoDuzini)}, 0},
        {"a tilted bar is no series", {zapis(0, 1, Rec::evPopreko), zapis(5, 0, Rec::evPopreko)}, 1},
        {"a tilted mesh is no series", {zapis(0, 1, Rec::evPopreko), zapis(5, 1, Rec::evMreza)}, 1},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        OCArray<Rec> zapisi;
        for (const Rec& r : s.zapisi)
            zapisi.Add(r);
        // Records count here only when their series flag is 1 and they are no mesh: a tilt of 5
        // degrees between two series gives 0, but a tilted single bar or mesh is passed over.
        // Normals 180 degrees apart belong to one plane, and an empty list or a single series has
        // nothing to disagree with.
        EXPECT_EQ(Rec::ProveriModifikujZbogNagibaKSO(zapisi), s.odgovor);
        // The list is passed in by itself, so its normals are compared with those of the case to
        // make sure the check has not changed them.
        for (int i = 0; i < zapisi.GetSize(); ++i)
            EXPECT_TRUE(zapisi[i].GetNormala().IsEqual(s.zapisi[i].GetNormala(), CToler::gDefltTol));
    }
}

} // namespace
} // namespace PodaciVagjenjePresekaPloceTests

namespace PodaciVagjenjePresekaPloceTests
{
// Adds to the drawing fixture a way to store one bar. A bar is always added through its position,
// and it is that position's id that the record later gives as GetIdPoz.
class VagjenjeSipkeTest : public CCrtezTest
{
protected:
    // A bar of the position (Ø16, its geometry gp) placed by t.
    CId Sipka(const CPoliLinija3d& gp, const CTransform& t)
    {
        // The bar itself is given only a transform; its shape and its diameter are set on the
        // position. The 16 mm given here comes back from the cuts as a diameter of 1.6 units.
        const CId poz = NovaPozicija(4, L"B500B", L"16");
        CBaseManager mgr(&m_db);
        auto* p = static_cast<CPozicijaSipke*>(mgr.getobjW(poz));
        p->SetGeometrijuSipke(CGeometrijaSipke(gp));
        auto* s = new CSipka;
        s->SetTransform(t);
        // The temporary unique_ptr owns the array object from EntityArrayW and frees it at the end
        // of this statement, before the position is closed. Only the id is handed back, and a test
        // opens the bar again through a manager of its own.
        const CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(0))->DodajNovi(s, mgr);
        mgr.closeobj(p);
        return id;
    }
};

// Position 3 of the plan example: a bar of 16 mm from (100,250) to (400,250), placed by its
// transform, cut by the line at x 250 and by one through its end.
TEST_F(VagjenjeSipkeTest, ASingleBarGivesOnePointPerCrossing)
{
    CBaseManager mgr(&m_db);
    auto* o = static_cast<COplata*>(mgr.getobjW(Oplata()));
    auto* p = new CPozicijaSipke;
    p->SetRedniBr(3);
    p->SetGeometrijuSipke(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(300, 0, 0)})));
    p->SetStrCelik(L"B500B");
    p->SetStrOblArm(L"00");
    const CId poz = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
    mgr.closeobj(o);
    auto* s = new CSipka;
    CTransform t;
    // The shape starts at the origin, so the expected point at 270 depends on this move: left at y
    // 0, the bar would be met at 20.
    t.Transliraj(CVektor(100, 250, 0));
    s->SetTransform(t);
    auto* w = static_cast<APozicijaSipke*>(mgr.getobjW(poz));
    const CId id = std::unique_ptr<AEntityIdArray>(w->EntityArrayW(0))->DodajNovi(s, mgr);
    mgr.closeobj(w);

    auto* sipka = dynamic_cast<CSipka*>(mgr.getentR(id));
    ASSERT_TRUE(sipka);
    Rec r;
    EXPECT_EQ(r.VagjenjePresekaSipke(*sipka, CDuz(CTacka(250, -20, 0), CTacka(250, 520, 0))), 1);
    Rec kraj;
    // The bar ends at x 100 + 300 = 400, exactly on this line, and a bar that only ends on the
    // line is not cut.
    EXPECT_EQ(kraj.VagjenjePresekaSipke(*sipka, CDuz(CTacka(400, -20, 0), CTacka(400, 520, 0))), 0);
    mgr.closeent(sipka);
    EXPECT_TRUE(r.GetIdEntiteta() == id);
    EXPECT_TRUE(r.GetIdPoz() == poz);
    OcekujX(Xs(r.GetTacke()), {270});
    EXPECT_GT(r.GetPrecnik(), 0.0);
    EXPECT_EQ(kraj.GetTacke().GetSize(), 0);
}

// A bar placed in a wall, its plane turned upright about x, is cut in its own plane: the upright
// line at x 150 crosses it once, 20 from the line's start.
TEST_F(VagjenjeSipkeTest, ABarInAnUprightPlaneIsCutInItsOwnPlane)
{
    CTransform t;
    // A quarter turn about x leaves the bar on the x axis but turns its plane from xy to xz. A
    // line running in z then lies in the bar's plane; it starts at z -20 and meets the bar at z 0,
    // hence the point at 20.
    t.Rotiraj(CTacka(0, 0, 0), CVektor::xVektor, M_PI / 2);
    const CId id = Sipka(Poli({CTacka(0, 0, 0), CTacka(300, 0, 0)}), t);
    CBaseManager mgr(&m_db);
    auto* sipka = dynamic_cast<CSipka*>(mgr.getentR(id));
    ASSERT_TRUE(sipka);
    Rec r;
    EXPECT_EQ(1, r.VagjenjePresekaSipke(*sipka, CDuz(CTacka(150, 0, -20), CTacka(150, 0, 520))));
    EXPECT_EQ(Rec::evPopreko, r.GetVrsta());
    OcekujX(Xs(r.GetTacke()), {20});
    const CVektor n = r.GetNormala();
    // Only the size of the y part is checked, so the normal may point to either side of the
    // upright plane.
    EXPECT_NEAR(1, std::fabs(n.GetY()), 1e-9) << n.GetX() << " " << n.GetY() << " " << n.GetZ();
    mgr.closeent(sipka);
}

// The bar of position 3 lies along a line within 0.05 m of it: cut along, laid from the
// projection of its start.
TEST_F(VagjenjeSipkeTest, ASingleBarAlongTheLine)
{
    CTransform t;
    t.Transliraj(CVektor(100, 250, 0));
    const CId id = Sipka(Poli({CTacka(0, 0, 0), CTacka(300, 0, 0)}), t);
    struct SSlucaj
    {
        const char* ime;
        CDuz linija;
        std::vector<CTacka> poli; // none: not cut
    } const slucajevi[] = {
        {"on the bar", CDuz(CTacka(0, 250, 0), CTacka(500, 250, 0)), {CTacka(100, 0, 0), CTacka(400, 0, 0)}},
        {"0.05 m beside",
         CDuz(CTacka(0, 255, 0), CTacka(500, 255, 0)),
         {CTacka(100, 0, 0), CTacka(400, 0, 0)}},
        {"further", CDuz(CTacka(0, 255.1, 0), CTacka(500, 255.1, 0)), {}},
        {"reversed", CDuz(CTacka(500, 250, 0), CTacka(0, 250, 0)), {CTacka(400, 0, 0), CTacka(100, 0, 0)}},
        {"4 degrees off, 17 from its middle",
         CDuz(CTacka(0, 250, 0), CTacka(500, 250 + 500 * std::tan(M_PI / 45), 0)),
         {}},
        {"short of the bar", CDuz(CTacka(0, 250, 0), CTacka(90, 250, 0)), {}},
        {"of no length", CDuz(CTacka(200, 250, 0), CTacka(200, 250, 0)), {}},
    };
    CBaseManager mgr(&m_db);
    auto* sipka = dynamic_cast<CSipka*>(mgr.getentR(id));
    ASSERT_TRUE(sipka);
    // The bound of 0.05 m is 5 units: a line at y 255 is accepted, one at 255.1 is not. From the
    // reversed line's start at x 500 the bar's start at x 100 lies 400 away, so the nodes run from
    // 400 to 100 and the bar keeps its own direction. At 4 degrees the line passes 250 tan 4,
    // about 17.5, from the bar's middle. The line ending at x 90 stops before the bar begins.
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        Rec r;
        EXPECT_EQ(r.VagjenjePresekaSipke(*sipka, s.linija), s.poli.empty() ? 0 : 1);
        if (s.poli.empty()) continue;
        EXPECT_EQ(r.GetVrsta(), Rec::evPoDuzini);
        ASSERT_EQ(r.GetPoliLinija3d().BrojCvorova(), 2);
        for (int k = 0; k < 2; ++k)
        {
            EXPECT_NEAR(r.GetPoliLinija3d().GetCvor(k).GetX(), s.poli[k].GetX(), 1e-6);
            EXPECT_NEAR(r.GetPoliLinija3d().GetCvor(k).GetY(), 0.0, 1e-6);
        }
        // 16 mm is 1.6 units, and a straight bar cut along is as thick as its diameter.
        EXPECT_NEAR(r.GetPrecnik(), 1.6, 1e-9);
        EXPECT_NEAR(r.GetDebljinaPloce(), 1.6, 1e-9);
        EXPECT_EQ(r.GetDelimicnePoliLinije().GetSize(), 2) << "3 m: two pieces";
    }
    mgr.closeent(sipka);
}
} // namespace PodaciVagjenjePresekaPloceTests

namespace PodaciVagjenjePresekaPloceTests
{
namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// The plan example at 0.01 m a unit: positions of bars 500 long, each in one constant series
// in plan whose line is lin with bars at its spacing across it.
class VagjenjeSerijeTest : public CCrtezTest
{
protected:
    // The position is closed again before its id is returned, because Serija and the tests open it
    // for writing with managers of their own.
    CId Pozicija(int rb, const wchar_t* oblArm, const CPoliLinija3d& sipka)
    {
        const CId id = NovaPozicija(rb, L"B500B", oblArm);
        CBaseManager mgr(&m_db);
        auto* p = static_cast<CPozicijaSipke*>(mgr.getobjW(id));
        p->SetGeometrijuSipke(CGeometrijaSipke(sipka));
        mgr.closeobj(p);
        return id;
    }
    CId Serija(const CId& pozicija, const CDuz& lin, double razmak)
    {
        CLinijaSerije linija;
        linija.SetDuz(lin, CVektor::zVektor, Tol());
        linija.SetUgao(M_PI / 2, -1, Tol(), 0);
        linija.SetRazmakNaSegmentu(0, razmak);
        // The series line crosses the bars at half their length. A bar 500 long on a line at 250
        // therefore reaches from 0 to 500, and one 150 long from 175 to 325; the expected ends in
        // the tests rest on this.
        linija.SetParamPresekaLS(0.5);
        linija.PostaviRedakPrikazNaPodrazumevano(0);
        auto* s = new CKonstSerijaUosnovi;
        s->SetLinijaSerije(linija);
        CBaseManager mgr(&m_db);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
        // Series are added to entity array 1 of the position, while single bars go into array 0.
        const CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(1))->DodajNovi(s, mgr);
        mgr.closeobj(p);
        return id;
    }
    void SetUp() override
    {
        // The base fixture is set up first, since the calls after it already write to the drawing
        // database.
        CCrtezTest::SetUp();
        const CPoliLinija3d ravna = Poli({CTacka(0, 0, 0), CTacka(500, 0, 0)});
        m_poz1 = Pozicija(1, L"12", ravna);
        // The bars stand square to their series line. Position 1 thus has 33 bars along x and
        // position 2 has 480 / 20 + 1 = 25 bars along y, so a line along y cuts the first across
        // and the second along.
        m_ser1 = Serija(m_poz1, CDuz(CTacka(250, 10, 0), CTacka(250, 490, 0)), 15);
        m_poz2 = Pozicija(2, L"10", ravna);
        m_ser2 = Serija(m_poz2, CDuz(CTacka(10, 250, 0), CTacka(490, 250, 0)), 20);
    }
    // The series' cut by the line; -1 when it is no constant plan series.
    int Vagjenje(const CId& serija, const CDuz& linija, Rec& r, CDuz* uRavni = nullptr)
    {
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(serija));
        if (!s) return -1;
        CDuz u;
        const int n = s->VagjenjePreseka(linija, Rec::kTolUgla, uRavni ? *uRavni : u, r);
        mgr.closeent(s);
        return n;
    }
    // The line starts at y -20, so what lies at y in plan appears at y + 20 in the record: a bar
    // from 0 to 500 becomes 20 to 520.
    static CDuz Linija(double x) { return CDuz(CTacka(x, -20, 0), CTacka(x, 520, 0)); }

    CId m_poz1, m_ser1, m_poz2, m_ser2;
};

// A wrong number of nodes ends the helper before any node is compared. z must be 0 throughout,
// because these shapes are laid out flat in the plane of the section.
void OcekujPoli(const CPoliLinija3d& p, const std::vector<CTacka>& cvorovi)
{
    ASSERT_EQ(p.BrojCvorova(), static_cast<int>(cvorovi.size()));
    for (size_t i = 0; i < cvorovi.size(); ++i)
    {
        EXPECT_NEAR(p.GetCvor((int)i).GetX(), cvorovi[i].GetX(), 1e-6) << i;
        EXPECT_NEAR(p.GetCvor((int)i).GetY(), cvorovi[i].GetY(), 1e-6) << i;
        EXPECT_NEAR(p.GetCvor((int)i).GetZ(), 0.0, 1e-6) << i;
    }
}

// Position 1 is cut across at every bar, position 2 along its bar nearest the line when that
// lies within half the spacing.
TEST_F(VagjenjeSerijeTest, ThePlanExample)
{
    Rec r1;
    CDuz uRavni;
    ASSERT_EQ(Vagjenje(m_ser1, Linija(250), r1, &uRavni), 1);
    EXPECT_EQ(r1.GetVrsta(), Rec::evPopreko);
    // The same 33 distances as for the bare polylines of Poz1, so the stored series must lay its
    // bars exactly where that list has them.
    OcekujX(Xs(r1.GetTacke()), Niz(30, 15, 33));
    EXPECT_NEAR(r1.GetPrecnik(), 1.2, 1e-9);
    EXPECT_NEAR(r1.GetRazmak(), 15, 1e-9);
    EXPECT_TRUE(r1.GetIdEntiteta() == m_ser1);
    EXPECT_TRUE(r1.GetIdPoz() == m_poz1);
    EXPECT_EQ(r1.GetKonstSerija(), 1);
    EXPECT_EQ(r1.GetZona(), 1);
    EXPECT_EQ(r1.GetGlavnaArm(), 0);
    EXPECT_TRUE(uRavni.GetTeme1().IsEqual(CTacka(250, -20, 0), Tol()));
    EXPECT_TRUE(uRavni.GetTeme2().IsEqual(CTacka(250, 520, 0), Tol()));
    OCArray<CTacka> d;
    r1.GetDelimicneTacke(d);
    OcekujX(Xs(d), {30, 45, 495, 510});

    // No record from a line of no length or one meeting the bars only at their ends.
    for (const CDuz& l : {CDuz(CTacka(250, 100, 0), CTacka(250, 100, 0)), Linija(500), Linija(0)})
    {
        Rec r;
        EXPECT_EQ(Vagjenje(m_ser1, l, r), 0);
        EXPECT_EQ(r.GetTacke().GetSize(), 0);
        EXPECT_EQ(Vagjenje(m_ser2, CDuz(CTacka(250, 100, 0), CTacka(250, 100, 0)), r), 0);
    }

    // The bars at x 10, 30, ..., 490 (e 20): the line at 255 takes the bar at 250, at 261 the
    // one at 270, at 505 and at -5 none lies within 10. Each bar gives the same record.
    struct SPoDuzini
    {
        double x;
        bool presecena;
    } const slucajevi[] = {{250, true}, {255, true},  {261, true}, {260, true},   {10, true},
                           {500, true}, {505, false}, {-5, false}, {-0.01, false}};
    // The bound of half the spacing, 10, is itself included: 260 lies 10 from the bars at 250 and
    // 270, and 500 lies 10 from the last bar at 490, and both are cut. At -0.01 the first bar, at
    // x 10, is 10.01 away and the cut fails.
    for (const SPoDuzini& s : slucajevi)
    {
        SCOPED_TRACE(s.x);
        Rec r;
        EXPECT_EQ(Vagjenje(m_ser2, Linija(s.x), r), s.presecena ? 1 : 0);
        if (!s.presecena) continue;
        EXPECT_EQ(r.GetVrsta(), Rec::evPoDuzini);
        OcekujPoli(r.GetPoliLinija3d(), {CTacka(20, 0, 0), CTacka(520, 0, 0)});
        EXPECT_NEAR(r.GetPrecnik(), 1.0, 1e-9);
        EXPECT_NEAR(r.GetRazmak(), 20, 1e-9);
        EXPECT_NEAR(r.GetDebljinaPloce(), 1.0, 1e-9);
        ASSERT_EQ(r.GetDelimicnePoliLinije().GetSize(), 2);
        // A long bar is kept in a partial drawing as its two ends, each 50 units or 0.5 m long.
        OcekujPoli(r.GetDelimicnePoliLinije()[0], {CTacka(20, 0, 0), CTacka(70, 0, 0)});
        OcekujPoli(r.GetDelimicnePoliLinije()[1], {CTacka(470, 0, 0), CTacka(520, 0, 0)});
        EXPECT_EQ(r.GetDelimicnePoliLinijeSav().GetSize(), 2);
    }
}

// The hooks of the position's ends are those at the line's start and end; a line drawn the other
// way lays the bar reversed and its partial pieces still run along x.
TEST_F(VagjenjeSerijeTest, HooksAndPiecesFollowTheLine)
{
    {
        CBaseManager mgr(&m_db);
        auto* p = static_cast<CPozicijaSipke*>(mgr.getobjW(m_poz2));
        // The two ends get different hooks, so that a swap can be seen. The position is closed
        // before the cuts open its series through another manager.
        p->SetTipKuke(1, etkNavoj);
        p->SetTipKuke(2, etkSpojnica);
        mgr.closeobj(p);
    }
    Rec napred, nazad;
    ASSERT_EQ(Vagjenje(m_ser2, Linija(250), napred), 1);
    // From y 520 downwards the line comes to the bar's end at y 500 first, so the hook set for end
    // 2 becomes the starting one and the two trade places.
    ASSERT_EQ(Vagjenje(m_ser2, CDuz(CTacka(250, 520, 0), CTacka(250, -20, 0)), nazad), 1);
    EXPECT_EQ(napred.GetKukaPoc(), etkNavoj);
    EXPECT_EQ(napred.GetKukaKraj(), etkSpojnica);
    EXPECT_EQ(nazad.GetKukaPoc(), etkSpojnica);
    EXPECT_EQ(nazad.GetKukaKraj(), etkNavoj);
    // The bar keeps its own start: (250,0) lies 520 from the reversed line's start.
    OcekujPoli(nazad.GetPoliLinija3d(), {CTacka(520, 0, 0), CTacka(20, 0, 0)});
    ASSERT_EQ(nazad.GetDelimicnePoliLinije().GetSize(), 2);
    OcekujPoli(nazad.GetDelimicnePoliLinije()[0], {CTacka(20, 0, 0), CTacka(70, 0, 0)});
    OcekujPoli(nazad.GetDelimicnePoliLinije()[1], {CTacka(470, 0, 0), CTacka(520, 0, 0)});
}

// A bar of 1.5 m or less is one partial piece, laid where the bar lies along the line; a U-bar
// with 15 legs stands on the side its legs are bent to: up as drawn, down turned over.
TEST_F(VagjenjeSerijeTest, ShortBarsAndBentLegs)
{
    // Both legs are drawn in plan, 15 towards negative y from the bar.
    const CPoliLinija3d u =
        Poli({CTacka(0, -15, 0), CTacka(0, 0, 0), CTacka(500, 0, 0), CTacka(500, -15, 0)});
    struct SSlucaj
    {
        const char* ime;
        CPoliLinija3d sipka;
        int obrnuto;
        double x; // the line
        int komada;
        double od, debljina, najnizeY, najviseY;
    } const slucajevi[] = {
        {"150 long", Poli({CTacka(0, 0, 0), CTacka(150, 0, 0)}), 0, 250, 1, 195, 1.0, 0.0, 0.0},
        {"151 long", Poli({CTacka(0, 0, 0), CTacka(151, 0, 0)}), 0, 250, 2, 194.5, 1.0, 0.0, 0.0},
        {"U-bar, legs up", u, 0, 250, 2, 20, 16.0, 0.0, 15.0},
        {"U-bar, legs bent down", u, 1, 250, 2, 20, 16.0, -15.0, 0.0},
        // The legs drawn in plan cross the line: the bars still lie along it.
        {"U-bar, the line over its legs", u, 0, 245, 2, 20, 16.0, 0.0, 15.0},
        {"U-bar turned over, the line over its legs", u, 1, 255, 2, 20, 16.0, -15.0, 0.0},
    };
    int rb = 10;
    // The bars are centred on y 250 and the line starts at y -20, so 150 long begins at 175 + 20 =
    // 195 and 151 long at 194.5. These lengths are 1.50 m and 1.51 m, one on each side of the
    // limit for a single piece. For the U-bar the thickness is the leg of 15 and the diameter of
    // 1.0.
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        const CId serija =
            Serija(Pozicija(++rb, L"10", s.sipka), CDuz(CTacka(10, 250, 0), CTacka(490, 250, 0)), 20);
        {
            CBaseManager mgr(&m_db);
            auto* ks = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentW(serija));
            ASSERT_TRUE(ks);
            // The flag is set on the stored series, which is closed again before the cut reads it.
            // It changes only the side of the legs: their y range 0 to 15 becomes -15 to 0, while
            // the thickness stays 16.
            ks->SetObrnutoKanonskoZ(s.obrnuto);
            mgr.closeent(ks);
        }
        Rec r;
        ASSERT_EQ(Vagjenje(serija, Linija(s.x), r), 1);
        EXPECT_EQ(r.GetVrsta(), Rec::evPoDuzini);
        EXPECT_EQ(r.GetDelimicnePoliLinije().GetSize(), s.komada);
        EXPECT_NEAR(r.GetDebljinaPloce(), s.debljina, 1e-6);
        const CGabarit& g = r.GetPoliLinija3d().GetGabarit();
        EXPECT_NEAR(g.GetMinTeme().GetX(), s.od, 1e-6);
        EXPECT_NEAR(g.GetMinTeme().GetY(), s.najnizeY, 1e-6);
        EXPECT_NEAR(g.GetMaxTeme().GetY(), s.najviseY, 1e-6);
    }
}

// The section series of a cut across: the line from the first to the last point with as many
// bars at the step; its extents join the list and its dimension line goes below the lowest.
TEST_F(VagjenjeSerijeTest, MakersOfTheSectionSeries)
{
    Rec r1;
    ASSERT_EQ(Vagjenje(m_ser1, Linija(250), r1), 1);
    // The room of the dimension line is read from the working drawing's document.
    struct SRadni
    {
        // Sets the working database for the length of the test and clears it in the destructor,
        // which also runs when an ASSERT leaves the test early. The object is declared before the
        // managers below, so it is destroyed after them.
        explicit SRadni(AcDbDatabase* db) { acdbHostApplicationServices()->setWorkingDatabase(db); }
        ~SRadni() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
    } radni(&m_db);
    // This call comes after the guard because it needs the working database. g is later expected
    // as the distance from the lowest extents down to the dimension line.
    const double g = ASerija::VertGabKote(eKonstSerijaUPoprecnomPreseku, 1.0);
    EXPECT_GT(g, 1);
    CString stil;
    {
        CBaseManager mgr(&m_db);
        // The document is opened and closed in a block of its own, before the plan series is
        // opened. The name read here is the dimension style that the new section series is
        // expected to carry.
        CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        stil = d->GetStilKoteR().DajDefaultNazivStila(3, 0);
        mgr.closeobj(d);
    }
    CBaseManager mgr(&m_db);
    auto* plan = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(m_ser1));
    ASSERT_TRUE(plan);
    // The extents already in the list, and the lowest y of all with the series' own.
    struct SPre
    {
        std::vector<CGabarit2d> gabariti;
        double najniza;
    };
    // An extent reaching down to -50 lies below the series and decides, whether it is alone or
    // second in the list. One at 40 to 50 lies above the series, and an empty list has nothing to
    // add, so the series' own -0.6 decides: half of the 12 mm bar's 1.2, below the axis.
    const SPre pre[] = {
        {{CGabarit2d(CTacka2d(0, -50), CTacka2d(10, -40))}, -50},
        {{CGabarit2d(CTacka2d(0, -20), CTacka2d(10, -10)), CGabarit2d(CTacka2d(0, -50), CTacka2d(10, -40))},
         -50},
        {{CGabarit2d(CTacka2d(0, 40), CTacka2d(10, 50))}, -0.6},
        {{}, -0.6},
    };
    for (const SPre& p : pre)
        for (int delimicno : {0, 1})
        {
            SCOPED_TRACE(testing::Message() << delimicno << " below " << p.najniza);
            CKonstSerijaUpoprecnomPreseku s;
            OCArray<CGabarit2d> gabariti;
            for (const CGabarit2d& zauzeto : p.gabariti)
                gabariti.Add(zauzeto);
            // What the outline held before is replaced.
            CPoliLinija3d poli = Poli({CTacka(-5, -5, 0), CTacka(-1, -1, 0)});
            // The line runs from the first crossing at 30 to the last at 510. With the step of 15
            // that makes 480 / 15 = 32 steps and so 33 bars, as many as were cut in plan.
            ASSERT_TRUE(s.NapraviKSPop(delimicno, *plan, r1, gabariti, poli));
            OcekujPoli(poli, {CTacka(30, 0, 0), CTacka(510, 0, 0)});
            OcekujPoli(s.GetLinijaSerije().GetPoli3d(), {CTacka(30, 0, 0), CTacka(510, 0, 0)});
            ASSERT_EQ(s.GetLinijaSerije().GetSegmenteLS().GetSize(), 1);
            EXPECT_NEAR(s.GetLinijaSerije().GetSegmenteLS()[0].GetRazmak(), 15, 1e-9);
            std::vector<CPoliLinija3d> sipke;
            s.DajSipke(sipke);
            EXPECT_EQ(sipke.size(), 33u);
            std::vector<int> prikazane;
            s.DajPrikazaneSipke(prikazane);
            // A partial drawing hides bars without removing them: DajSipke gives 33 either way,
            // and just the first two and last two are shown.
            EXPECT_EQ(prikazane, delimicno ? std::vector<int>({0, 1, 31, 32}) : Niz0(33));
            EXPECT_TRUE(s.GetParent() == m_poz1);
            EXPECT_EQ(s.GetStilKotiranja(), stil);
            const int n = (int)p.gabariti.size();
            ASSERT_EQ(gabariti.GetSize(), n + 1);
            // The new extents come after the n already in the list and take in the radius of the
            // bars: 30 - 0.6 = 29.4 and 510 + 0.6 = 510.6.
            EXPECT_NEAR(gabariti[n].GetMinTeme().GetX(), 29.4, 1e-9);
            EXPECT_NEAR(gabariti[n].GetMinTeme().GetY(), -0.6, 1e-9);
            EXPECT_NEAR(gabariti[n].GetMaxTeme().GetX(), 510.6, 1e-9);
            EXPECT_NEAR(gabariti[n].GetMaxTeme().GetY(), 0.6, 1e-9);
            EXPECT_NEAR(s.GetLinijaSerije().GetRefTackuKotneLinije(Tol()).GetY(), p.najniza - g, 1e-6);
        }

    // Refused: one point, uneven steps, a cut along; nothing changes.
    Rec jedna;
    // The cut needs a line to write the projected one into, which this test does not read. The
    // temporary unique_ptr keeps such a line alive until the end of the statement.
    jedna.PresekPopreko({Poli({CTacka(100, 250, 0), CTacka(400, 250, 0)})}, kZ, Linija(250), Rec::kTolUgla,
                        *std::make_unique<CDuz>());
    Rec neravni;
    neravni.PresekPopreko({Poz1()[0], Poz1()[1], Poz1()[3]}, kZ, Linija(250), Rec::kTolUgla,
                          *std::make_unique<CDuz>());
    Rec poDuzini;
    ASSERT_EQ(Vagjenje(m_ser2, Linija(250), poDuzini), 1);
    for (const Rec* r : {&jedna, &neravni, &poDuzini})
    {
        CKonstSerijaUpoprecnomPreseku s;
        OCArray<CGabarit2d> gabariti;
        CPoliLinija3d poli;
        // The list, the outline and the series all start out fresh, so any partial work done
        // before the refusal would show in the checks that follow.
        EXPECT_FALSE(s.NapraviKSPop(0, *plan, *r, gabariti, poli));
        EXPECT_EQ(gabariti.GetSize(), 0);
        EXPECT_EQ(poli.BrojCvorova(), 0);
        EXPECT_TRUE(s.GetLinijaSerije().Jednake(CKonstSerijaUpoprecnomPreseku().GetLinijaSerije(), Tol()));
        EXPECT_TRUE(s.GetParent() == CId());
    }
    // The plan series has to stay open until here, as each call of the maker above reads it.
    mgr.closeent(plan);
}

CPovrsina2d Pravougaonik(double a, double b)
{
    CPoliLinija2d kontura;
    // The outline starts at the origin and repeats its first corner to close. A sheet is therefore
    // put in place by its reference point, and the area of a mesh by its transform.
    Poli({CTacka(0, 0, 0), CTacka(a, 0, 0), CTacka(a, b, 0), CTacka(0, b, 0), CTacka(0, 0, 0)})
        .GetProjektovanuPoli2d(kontura, Tol());
    int greska = 0;
    return CPovrsina2d(kontura, greska);
}

// A mesh of Q188-like sheets (wires 8 and 6 mm) 2.15 x 6.00 m, two of them overlapped 0.15 m,
// its area in the plane the transform gives; the line across the sheets at y 300 gives a cut
// line per sheet, the two overlapping by 15, the second a layer of wires above the first.
TEST_F(VagjenjeSipkeTest, AMeshGivesOneCutLinePerSheet)
{
    CBaseManager mgr(&m_db);
    auto* o = static_cast<COplata*>(mgr.getobjW(Oplata()));
    auto* p = new CPozicijaMreze;
    CKarakteristikeMreze q;
    // The wires are given in metres: 0.008 and 0.006 become 0.8 and 0.6 units in the record, which
    // makes a layer of 1.4.
    q.SetSipke1(0.008, 0.15);
    q.SetSipke2(0.006, 0.15);
    p->SetKarakteristikeMreze1(q);
    const CId poz = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
    mgr.closeobj(o);
    struct SSlucaj
    {
        const char* ime;
        CVektor pomak;
        CDuz linija;
        std::vector<double> od, ka;
    } const slucajevi[] = {
        {"in the plane",
         CVektor(0, 0, 0),
         CDuz(CTacka(-20, 300, 0), CTacka(450, 300, 0)),
         {20, 220},
         {235, 435}},
        {"a mesh 30 above the line",
         CVektor(0, 0, 30),
         CDuz(CTacka(-20, 300, 0), CTacka(450, 300, 0)),
         {20, 220},
         {235, 435}},
        {"a line missing the sheets",
         CVektor(0, 0, 0),
         CDuz(CTacka(-20, 700, 0), CTacka(450, 700, 0)),
         {},
         {}},
        {"a line of no length", CVektor(0, 0, 0), CDuz(CTacka(50, 300, 0), CTacka(50, 300, 0)), {}, {}},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // Each case adds a new mesh to the one position, so the entity id differs from case to
        // case while the position id stays the same.
        auto* m = new CMreza;
        CTransform t;
        t.Transliraj(s.pomak);
        // The area spans both sheets, 200 + 215 = 415. A shift of 30 in z lifts the mesh off the
        // line, yet the expected cut lines are the same, because the line is brought into the
        // plane of the mesh.
        m->SetOblast(CPovrsina3d(Pravougaonik(415, 600), t));
        for (double x : {0.0, 200.0})
        {
            CTabla tabla;
            CPovrsina2dSDuzimaSavijanja povrsina;
            povrsina.PostaviPovrsinu2d(Pravougaonik(215, 600));
            tabla.SetPovrsina(povrsina);
            // Both sheets have the same outline; the reference point alone moves the second to x
            // 200, where it covers the last 15 of the first.
            tabla.SetRefTacka(CTacka2d(x, 0));
            m->GetArrTabli().Add(tabla);
        }
        auto* w = static_cast<CPozicijaMreze*>(mgr.getobjW(poz));
        const CId id = std::unique_ptr<AEntityIdArray>(w->EntityArrayW(0))->DodajNovi(m, mgr);
        mgr.closeobj(w);
        auto* mreza = dynamic_cast<CMreza*>(mgr.getentR(id));
        ASSERT_TRUE(mreza);
        Rec r;
        EXPECT_EQ(r.VagjenjePresekaMreze(*mreza, s.linija, Rec::kTolUgla), s.od.empty() ? 0 : 1);
        mgr.closeent(mreza);
        // The kind, both ids and the diameter are filled in even when no sheet is met and the
        // result is 0. The thickness is then that of one layer, 1.4.
        EXPECT_EQ(r.GetVrsta(), Rec::evMreza);
        EXPECT_TRUE(r.GetIdEntiteta() == id);
        EXPECT_TRUE(r.GetIdPoz() == poz);
        EXPECT_NEAR(r.GetPrecnik(), 0.8, 1e-9);
        EXPECT_NEAR(r.GetDebljinaPloce(), s.od.empty() ? 1.4 : 2.8, 1e-9);
        ASSERT_EQ(r.GetNizDuzi().GetSize(), static_cast<int>(s.od.size()));
        for (size_t i = 0; i < s.od.size(); ++i)
        {
            EXPECT_NEAR(r.GetNizDuzi()[i].GetTeme1().GetX(), s.od[i], 1e-6);
            EXPECT_NEAR(r.GetNizDuzi()[i].GetTeme2().GetX(), s.ka[i], 1e-6);
            // The second sheet lies on the first at their lap.
            EXPECT_NEAR(r.GetNizDuzi()[i].GetTeme1().GetY(), i * 1.4, 1e-9);
        }
    }
}

// Two constant series cut in planes 5 degrees apart cannot make one section; in one plane they
// can.
TEST_F(VagjenjeSerijeTest, SeriesInPlanesFiveDegreesApart)
{
    for (double ugao : {0.0, 5.0})
    {
        SCOPED_TRACE(ugao);
        // Each pass adds a series of its own to position 2, so the tilt leaves m_ser2 from SetUp
        // alone.
        const CId serija = Serija(m_poz2, CDuz(CTacka(10, 250, 0), CTacka(490, 250, 0)), 20);
        {
            CBaseManager mgr(&m_db);
            auto* ks = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentW(serija));
            ASSERT_TRUE(ks);
            CLinijaSerije linija = ks->GetLinijaSerije();
            CTransform t;
            // The axis runs along y like the bars, so the turn tilts the plane of the series
            // without changing the bars' direction in plan. At 5 degrees the bar from x 250 ends
            // up at 250 cos 5, about 249, so the line at x 250 still finds it and both cuts
            // succeed; only the normals differ.
            t.Rotiraj(CTacka(0, 250, 0), CVektor(0, 1, 0), ugao * M_PI / 180);
            linija.Transformisi(t);
            ks->SetLinijaSerije(linija);
            mgr.closeent(ks);
        }
        OCArray<Rec> zapisi;
        Rec r1, r2;
        ASSERT_EQ(Vagjenje(m_ser1, Linija(250), r1), 1);
        ASSERT_EQ(Vagjenje(serija, Linija(250), r2), 1);
        zapisi.Add(r1);
        zapisi.Add(r2);
        EXPECT_EQ(Rec::ProveriModifikujZbogNagibaKSO(zapisi), ugao == 0.0 ? 1 : 0);
    }
}

// A variable plan series with laws that keep its bar, over the square 0..500 x 10..490: bars
// along y at x 0, 20, ..., 500. A line along x cuts it across, one along y its nearest bar; the
// section series of the cut across is made as for a constant one.
TEST_F(VagjenjeSerijeTest, AVariableSeriesIsCutAsItsBarsLie)
{
    COblastSerije oblast;
    ASSERT_EQ(oblast.Init(Poli({CTacka(0, 10, 0), CTacka(500, 10, 0), CTacka(500, 490, 0), CTacka(0, 490, 0),
                                CTacka(0, 10, 0)}),
                          1, Tol()),
              1);
    CLinijaSerije linija;
    linija.SetDuz(CDuz(CTacka(250, 10, 0), CTacka(250, 490, 0)), CVektor::zVektor, Tol());
    // The area works on linija itself, so the spacing is set on its segment 0 after this call.
    // Both results are asserted because the position and the series are built from this line.
    ASSERT_EQ(oblast.NapraviLinijuSerije(linija, -1, Tol(), 0), 1);
    ASSERT_EQ(linija.SetRazmakNaSegmentu(0, 20), 1);
    auto* v = new CVarPozicijaSipke;
    v->SetRedniBr(7);
    v->SetStrCelik(L"B500B");
    v->SetStrOblArm(L"12");
    CGeometrijaSipke g;
    g.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(500, 0, 0)}), Tol());
    g.PokusajPostavitiNormaluPoliLinijskojAkoJeNema(Tol());
    v->SetGeometrijuSipke(g);
    // The position gets the same area and line as the series made further down, so that both
    // describe one layout.
    v->SetOblastLinijuSerije(oblast, linija, 1, 0);
    CBaseManager mgr(&m_db);
    auto* o = static_cast<COplata*>(mgr.getobjW(Oplata()));
    // The variable position goes into object array 0, as the constant bar position did, while the
    // mesh position went into array 1.
    const CId var = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(v, mgr);
    mgr.closeobj(o);
    auto* s = new CPromSerijaUosnovi;
    s->SetLinijaSerije(linija);
    s->SetOblastSerije(oblast);
    s->SetOriginalna(1);
    auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(var));
    const CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(1))->DodajNovi(s, mgr);
    mgr.closeobj(p);
    auto* pso = dynamic_cast<CPromSerijaUosnovi*>(mgr.getentR(id));
    ASSERT_TRUE(pso);
    Rec popreko, poDuzini;
    CDuz uRavni;
    // These bars run along y, so here the line along x is the one that cuts across. It starts at x
    // -20 and meets 26 bars, from x 0 at distance 20 to x 500 at 520. The line at x 261 takes the
    // bar at 260, whose y from 10 to 490 is laid out as 30 to 510.
    EXPECT_EQ(
        pso->VagjenjePreseka(CDuz(CTacka(-20, 250, 0), CTacka(520, 250, 0)), Rec::kTolUgla, uRavni, popreko),
        1);
    EXPECT_EQ(
        pso->VagjenjePreseka(CDuz(CTacka(261, -20, 0), CTacka(261, 520, 0)), Rec::kTolUgla, uRavni, poDuzini),
        1);
    EXPECT_EQ(popreko.GetVrsta(), Rec::evPopreko);
    OcekujX(Xs(popreko.GetTacke()), Niz(20, 20, 26));
    EXPECT_NEAR(popreko.GetPrecnik(), 1.2, 1e-9);
    EXPECT_NEAR(popreko.GetRazmak(), 20, 1e-9);
    // The flag stays 0 for a variable series, and the slope check passes over records with that
    // value.
    EXPECT_EQ(popreko.GetKonstSerija(), 0);
    EXPECT_TRUE(popreko.GetIdPoz() == var);
    EXPECT_TRUE(popreko.GetIdEntiteta() == id);
    EXPECT_EQ(poDuzini.GetVrsta(), Rec::evPoDuzini);
    OcekujPoli(poDuzini.GetPoliLinija3d(), {CTacka(30, 0, 0), CTacka(510, 0, 0)});
    EXPECT_NEAR(poDuzini.GetRazmak(), 20, 1e-9);

    CPromSerijaUpoprecnomPreseku presek;
    OCArray<CGabarit2d> gabariti;
    CPoliLinija3d poli;
    ASSERT_TRUE(presek.NapraviPSPop(0, *pso, popreko, gabariti, poli));
    // The refused call gets the list and outline already filled by the first one. The checks below
    // still find one extent and the line from 20 to 520, so a refusal leaves both as they were.
    EXPECT_FALSE(presek.NapraviPSPop(0, *pso, poDuzini, gabariti, poli));
    mgr.closeent(pso);
    OcekujPoli(poli, {CTacka(20, 0, 0), CTacka(520, 0, 0)});
    EXPECT_NEAR(presek.GetLinijaSerije().GetSegmenteLS()[0].GetRazmak(), 20, 1e-9);
    EXPECT_TRUE(presek.GetParent() == var);
    EXPECT_EQ(gabariti.GetSize(), 1);
}
} // namespace
} // namespace PodaciVagjenjePresekaPloceTests
