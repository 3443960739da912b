// The bar arrangement of a whole section: place keys, the assignment of positions to places,
// the record built from stirrups and the editing of its lines.
#include "cmdsections/kernel/KljucMesta.h"
#include "cmdsections/kernel/RasporedSipkiPreseka.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

namespace RasporedTests
{
namespace
{
CToler const kTol;

CPoliLinija3d Pravougaonik(double x0, double y0, double x1, double y1)
{
    return CPoliLinija3d(CPoliLinija2d(CGabarit2d(CTacka2d(x0, y0), CTacka2d(x1, y1))), kTol);
}

OCArray<CPoliLinija3d> Uzengije(std::initializer_list<CPoliLinija3d> u)
{
    OCArray<CPoliLinija3d> a;
    for (auto const& p : u)
        a.Add(p);
    return a;
}

// The ids stay as default-constructed, since these tests look at geometry and place keys; callers
// ask for as many as there are stirrups.
OCArray<CId> Pozicije(int n)
{
    OCArray<CId> a;
    a.SetSize(n);
    return a;
}

// For lines known to be straight. The cast is not checked, so a line with an arc or without a
// segment must not be passed.
CDuz2d Segment(CLinijaArm const& l)
{
    return static_cast<CDuz2d const&>(*l.GetSegment());
}

// An open zigzag of n legs.
CPoliLinija3d Cikcak(int n)
{
    // Leg 0 runs from (0, 0) to (10, 10), leg 1 on to (20, 0) and so on. Neighbours never lie on
    // one straight line and no two legs coincide, so n legs should give n lines, which the limit
    // test counts on.
    CPoliLinija3d p;
    for (int i = 0; i < n; ++i)
        p.DodajSegment(CDuz(CTacka(i * 10, (i % 2) * 10, 0), CTacka((i + 1) * 10, ((i + 1) % 2) * 10, 0)),
                       TPL_KRAJ, 0, kTol);
    return p;
}
} // namespace

TEST(KljucMesta, PacksLineRowAndBarAndUnpacksTheFields)
{
    // The line fills the low byte, the row the next one and the bar the bits from 16 up: 3 + 1 *
    // 256 + 7 * 65536 = 459011. A corner key has 255 as its line, row 0 and the cross in place of
    // the bar: 255 + 2 * 65536 = 131327.
    EXPECT_EQ(459011, KljucMesta::Napravi(3, 1, 7));
    EXPECT_EQ(131327, KljucMesta::Ugao(2));
    // The cases take in the ends of the ranges: 254 is the last line number before the one used
    // for corners, and 255 is the largest row that fits its byte.
    struct
    {
        int linija, red, sipka;
    } const slucajevi[] = {
        {0, 0, 0}, {3, 1, 7}, {254, 255, 10001}, {KljucMesta::kUgao, 0, 5}, {17, 2, 10000}};
    for (auto const& s : slucajevi)
    {
        int const k = KljucMesta::Napravi(s.linija, s.red, s.sipka);
        EXPECT_EQ(s.linija, KljucMesta::Linija(k));
        EXPECT_EQ(s.red, KljucMesta::Red(k));
        EXPECT_EQ(s.sipka, KljucMesta::Sipka(k));
    }
    // Only the low bytes of the line and the row are kept.
    EXPECT_EQ(KljucMesta::Napravi(0, 0, 1), KljucMesta::Napravi(256, 256, 1));
}

TEST(DodelaPozicija, SetKeepsTheCountRemoveRenumbersAndCopiesStayApart)
{
    CDodelaPozicija d;
    // Three keys, the last one a corner, so that removing the first leaves later entries that have
    // to move.
    int const a = KljucMesta::Napravi(0, 0, 0), b = KljucMesta::Napravi(0, 1, 2), c = KljucMesta::Ugao(1);
    d.Postavi(a, CId(), 8, 0);
    d.Postavi(b, CId(), 10, 1);
    d.Postavi(c, CId(), 12, 0);
    // The key is already there, so its values are overwritten and the count stays 3.
    d.Postavi(b, CId(), 14, 0);
    EXPECT_EQ(3, d.GetSize());
    CId id;
    double fi = 0;
    int uz = -1;
    ASSERT_TRUE(d.Daj(b, id, fi, uz));
    EXPECT_EQ(14, fi);
    EXPECT_EQ(0, uz);

    // Copied while a is still present. The removal and the new value 16 below must not reach this
    // copy, which keeps 3 entries and 8 for a.
    CDodelaPozicija kopija(d);
    EXPECT_TRUE(d.Ukloni(a));
    // The second removal finds nothing and says so, and the count stays at 2.
    EXPECT_FALSE(d.Ukloni(a));
    EXPECT_FALSE(d.Daj(a, id, fi, uz));
    EXPECT_EQ(2, d.GetSize());
    // b and c stood after a and move up by one. Their keys must follow the move, or b would return
    // the 12 that belongs to c.
    ASSERT_TRUE(d.Daj(b, id, fi, uz));
    EXPECT_EQ(14, fi);
    ASSERT_TRUE(d.Daj(c, id, fi, uz));
    EXPECT_EQ(12, fi);
    // A new key takes the next entry after the renumbering.
    d.Postavi(a, CId(), 16, 0);
    EXPECT_EQ(3, d.GetSize());
    // If the new entry took a number still held by c, c would now read 16.
    ASSERT_TRUE(d.Daj(c, id, fi, uz));
    EXPECT_EQ(12, fi);
    EXPECT_EQ(3, kopija.GetSize());
    ASSERT_TRUE(kopija.Daj(a, id, fi, uz));
    EXPECT_EQ(8, fi);
}

TEST(DodelaPozicija, RemovingRowsTouchesOnlyThatLineAndCornersOnlyForLine255)
{
    // Fills in eight entries, each known by its diameter: line * 10 + row for the six bars, 99 and
    // 98 for the corners. The cases name what is left by these numbers.
    auto napuni = [](CDodelaPozicija& d)
    {
        for (int linija : {0, 1})
            for (int red = 0; red < 3; ++red)
                d.Postavi(KljucMesta::Napravi(linija, red, 1), CId(), linija * 10 + red, 0);
        d.Postavi(KljucMesta::Ugao(0), CId(), 99, 0);
        d.Postavi(KljucMesta::Ugao(3), CId(), 98, 0);
    };
    struct
    {
        // Rows from prviRed up are removed, on this one line. For (0, 2) only entry 2 goes, for
        // (0, 3) nothing does, and for the corner line both corners go while the bars stay.
        int linija, prviRed;
        std::set<int> ostaju;
    } const slucajevi[] = {
        {0, 0, {10, 11, 12, 99, 98}},
        {0, 2, {0, 1, 10, 11, 12, 99, 98}},
        {0, 3, {0, 1, 2, 10, 11, 12, 99, 98}},
        {1, 1, {0, 1, 2, 10, 99, 98}},
        {KljucMesta::kUgao, 0, {0, 1, 2, 10, 11, 12}},
    };
    for (auto const& s : slucajevi)
    {
        CDodelaPozicija d;
        napuni(d);
        d.UkloniRedove(s.linija, s.prviRed);
        std::set<int> ostaju;
        // Entries are gathered line by line through KljuceviLinije, which must list the corners
        // under kUgao.
        for (int linija : {0, 1, KljucMesta::kUgao})
        {
            CArray<int, int> k;
            d.KljuceviLinije(linija, k);
            for (int i = 0; i < k.GetSize(); ++i)
            {
                CId id;
                double fi = 0;
                int uz = 0;
                ASSERT_TRUE(d.Daj(k[i], id, fi, uz));
                ostaju.insert((int)fi);
            }
        }
        EXPECT_EQ(s.ostaju, ostaju) << s.linija << " " << s.prviRed;
        // An entry left under some other line would not be seen by the loop above, but it would
        // raise this count.
        EXPECT_EQ((int)s.ostaju.size(), d.GetSize());
    }
}

TEST(RasporedSipkiPreseka, SharedLegsMakeOneLineAndSharedNodesOneCross)
{
    // The second rectangle is also taken with its direction reversed, because a shared leg must be
    // recognised whichever way it is drawn.
    for (bool obrnuta : {false, true})
    {
        CPoliLinija2d desna(CGabarit2d(CTacka2d(30, 0), CTacka2d(60, 50)));
        if (obrnuta) desna.ObrniPoligon();
        CRasporedSipkiPreseka r;
        ASSERT_TRUE(r.NapraviOdUzengija(Uzengije({Pravougaonik(0, 0, 30, 50), CPoliLinija3d(desna, kTol)}),
                                        Pozicije(2), kTol));
        // 4 + 4 legs with the one at x = 30 counted once give 7 lines; 8 corners with the two ends
        // of that leg counted once give 6 crosses.
        EXPECT_EQ(7, r.m_aLinije.GetSize()) << obrnuta;
        EXPECT_EQ(6, r.m_aKrstici.GetSize()) << obrnuta;
        EXPECT_EQ(-1, r.m_nTip);
        for (int i = 0; i < r.m_aLinije.GetSize(); ++i)
        {
            CLinijaArm const& l = r.m_aLinije[i];
            EXPECT_EQ(i, l.GetGrupa());
            // Every cross is owned by the first line that reached it.
            for (int j = 0; j < i; ++j)
            {
                EXPECT_FALSE(Segment(r.m_aLinije[j]).IsEqual(Segment(l), kTol));
                // An earlier line that starts or ends at the same cross has already taken it, so
                // line i may not own it as well. Only the start of line i is looked at here.
                EXPECT_FALSE(l.VlasnikPocetka() &&
                             (r.m_aLinije[j].GetKrsticPocetka() == l.GetKrsticPocetka() ||
                              r.m_aLinije[j].GetKrsticKraja() == l.GetKrsticPocetka()));
            }
        }
        for (int k = 0; k < r.m_aKrstici.GetSize(); ++k)
        {
            CUgaoniKrstic const& x = r.m_aKrstici[k];
            // A cross refers to a stirrup and a node in it. The node number is checked before it
            // is used as an index on the next line.
            ASSERT_GE(x.GetCvor(), 0);
            CTacka const t = r.m_aUzengije[x.GetUzengija()].GetCvor(x.GetCvor());
            // The shared corners belong to the first stirrup.
            if (std::fabs(t.GetX() - 30) < 1e-9)
            {
                EXPECT_EQ(0, x.GetUzengija());
            }
        }
    }
}

TEST(RasporedSipkiPreseka, CornerCrossPrefersInnerNodesAndTakesCrossingsOfOneStirrup)
{
    // (0,0) starts the first stirrup and is an inner node of the second.
    CRasporedSipkiPreseka r;
    ASSERT_TRUE(r.NapraviOdUzengija(Uzengije({Poli({CTacka(0, 0, 0), CTacka(30, 0, 0), CTacka(30, 50, 0)}),
                                              Poli({CTacka(0, 50, 0), CTacka(0, 0, 0), CTacka(-30, 0, 0)})}),
                                    Pozicije(2), kTol));
    // This is node 1 of stirrup 1. Node 0 of stirrup 0 lies at the same point and comes earlier,
    // but it is the end of an open polyline, so the inner node wins.
    CUgaoniKrstic ocekivan;
    ocekivan.InitCvor(1, 1);
    EXPECT_EQ(0, r.m_aLinije[0].GetKrsticPocetka());
    EXPECT_EQ(ocekivan, r.m_aKrstici[0]);

    // A stirrup crossing itself: the crossing is no node of the stored stirrup.
    CRasporedSipkiPreseka s;
    // Legs 0 and 2 cross at (10, 10). Each is split in two and leg 1 stays whole, which makes the
    // 5 lines.
    ASSERT_TRUE(s.NapraviOdUzengija(
        Uzengije({Poli({CTacka(0, 0, 0), CTacka(20, 20, 0), CTacka(20, 0, 0), CTacka(0, 20, 0)})}),
        Pozicije(1), kTol));
    EXPECT_EQ(5, s.m_aLinije.GetSize());
    CUgaoniKrstic presek;
    // A crossing is described by the two segments that meet, here segments 0 and 2, both of
    // stirrup 0.
    presek.InitPresek(0, 0, 0, 2);
    int nadjen = -1;
    for (int k = 0; k < s.m_aKrstici.GetSize(); ++k)
        if (s.m_aKrstici[k] == presek) nadjen = k;
    ASSERT_GE(nadjen, 0);
    EXPECT_EQ(nadjen, s.m_aLinije[0].GetKrsticKraja());
}

TEST(RasporedSipkiPreseka, APointOnOneLegOnlyIsNoCorner)
{
    CRasporedSipkiPreseka r;
    ASSERT_TRUE(r.NapraviOdUzengija(Uzengije({Pravougaonik(0, 0, 30, 50)}), Pozicije(1), kTol));
    int const n = r.m_aKrstici.GetSize();
    // (15, 0) lies within the bottom leg and (15, 10) on no leg at all. Neither may add a cross,
    // which the unchanged count at the end confirms.
    EXPECT_EQ(-1, r.KrsticUTacki(CTacka(15, 0, 0), nullptr, kTol));
    EXPECT_EQ(-1, r.KrsticUTacki(CTacka(15, 10, 0), nullptr, kTol));
    // Starts as true, so the false below must have been written by the call: the corner was
    // already in the list.
    bool novi = true;
    EXPECT_EQ(r.m_aLinije[0].GetKrsticPocetka(), r.KrsticUTacki(r.m_aUzengije[0].GetCvor(0), &novi, kTol));
    EXPECT_FALSE(novi);
    EXPECT_EQ(n, r.m_aKrstici.GetSize());
}

TEST(RasporedSipkiPreseka, InwardSideAndLegsFollowTheNeighbouringLegs)
{
    // A trapezoid: the bottom line has sloped neighbours, the others too.
    CRasporedSipkiPreseka r;
    ASSERT_TRUE(r.NapraviOdUzengija(Uzengije({Poli({CTacka(0, 0, 0), CTacka(40, 0, 0), CTacka(30, 30, 0),
                                                    CTacka(10, 30, 0), CTacka(0, 0, 0)})}),
                                    Pozicije(1), kTol));
    ASSERT_EQ(4, r.m_aLinije.GetSize());
    CPoliLinija2d obris;
    r.m_aUzengije[0].GetProjektovanuPoli2dSaLukovima(obris, kTol);
    for (int i = 0; i < 4; ++i)
    {
        CLinijaArm const& l = r.m_aLinije[i];
        CDuz2d const d = Segment(l);
        CVektor2d v = d.GetVektor() / d.Duzina();
        // e is the unit normal that points to greater y, or to +x for a vertical line, whichever
        // way the line is drawn. The right leg from (40, 0) to (30, 30) has e of about (0.95,
        // 0.32), which points outwards, so UnutraPlus has to be false there.
        CVektor2d const e = std::fabs(v.GetX()) < 1e-9 ? CVektor2d(1, 0)
                            : v.GetX() > 0             ? CVektor2d(-v.GetY(), v.GetX())
                                                       : CVektor2d(v.GetY(), -v.GetX());
        // One unit from the middle of the line towards the side told by UnutraPlus must land
        // inside the outline, for which 2 is the expected answer.
        CTacka2d const unutra = d.SrednjaTacka() + (l.UnutraPlus() ? e : -e);
        EXPECT_EQ(2, obris.TackaPripadaKonturi(unutra, kTol)) << i;
        ASSERT_NE(nullptr, l.GetKrakPre()) << i;
        ASSERT_NE(nullptr, l.GetKrakPosle()) << i;
        // Each kept leg starts at an end of the line: the one before at the first end point, the
        // one after at the second.
        EXPECT_TRUE(l.GetKrakPre()->GetTeme1().IsEqual(d.GetTeme1(), kTol));
        EXPECT_TRUE(l.GetKrakPosle()->GetTeme1().IsEqual(d.GetTeme2(), kTol));
    }
    // A rectangle's legs are orthogonal: none kept.
    CRasporedSipkiPreseka p;
    ASSERT_TRUE(p.NapraviOdUzengija(Uzengije({Pravougaonik(0, 0, 30, 50)}), Pozicije(1), kTol));
    for (int i = 0; i < p.m_aLinije.GetSize(); ++i)
        EXPECT_TRUE(!p.m_aLinije[i].GetKrakPre() && !p.m_aLinije[i].GetKrakPosle());
}

TEST(RasporedSipkiPreseka, RefusesStirrupsOffThePlaneAndTooManyLines)
{
    CPoliLinija3d visoko = Pravougaonik(0, 0, 30, 50);
    CTransform t;
    // Lifted by 5 along z, the rectangle is still flat but no longer in the section plane.
    t.Transliraj(CVektor(0, 0, 5));
    visoko.Transformisi(t);
    struct
    {
        CPoliLinija3d uzengija;
        // The limit itself is accepted and one line more is refused. With 260 lines the numbers
        // would not even fit the low byte of a place key: 256 would read as 0, and 255 is kept for
        // corners.
        bool uspeh;
    } const slucajevi[] = {{visoko, false},
                           {Cikcak(CRasporedSipkiPreseka::kMaxLinija), true},
                           {Cikcak(CRasporedSipkiPreseka::kMaxLinija + 1), false},
                           {Cikcak(260), false}};
    for (auto const& s : slucajevi)
    {
        CRasporedSipkiPreseka r;
        EXPECT_EQ(s.uspeh, r.NapraviOdUzengija(Uzengije({s.uzengija}), Pozicije(1), kTol));
        if (!s.uspeh)
        {
            // A refusal must leave an empty record, not a partly built one.
            EXPECT_TRUE(r.m_aLinije.GetSize() == 0 && r.m_aUzengije.GetSize() == 0 &&
                        r.m_aKrstici.GetSize() == 0);
        }
    }
}

namespace
{
// The arc about c of radius r from angle a to angle b in degrees (b < a: clockwise).
CLuk Luk(double cx, double cy, double r, double a, double b)
{
    // Gives the point of the circle at angle u, taken in degrees.
    auto na = [&](double u)
    {
        double const x = u * std::numbers::pi / 180;
        return CTacka(cx + r * std::cos(x), cy + r * std::sin(x), 0);
    };
    int err = 0;
    // The middle point settles the direction: from 0 to 180 the arc passes through 90, from 0 to
    // -180 through -90. The end points of a full turn would coincide, so a circle needs two arcs.
    CLuk l(na(a), na((a + b) / 2), na(b), err);
    EXPECT_EQ(0, err);
    return l;
}

// A circle from angle 0 as two half arcs, the upper one first when counter-clockwise.
CPoliLinija3d Krug(double cx, double cy, double r, bool ccw = true)
{
    // The second arc runs from d to 2 * d, that is to 360 or -360 degrees, and so closes the
    // circle at its start. Clockwise, segment 0 is the lower half.
    double const d = ccw ? 180 : -180;
    CPoliLinija3d p;
    p.DodajSegment(Luk(cx, cy, r, 0, d), TPL_KRAJ, 0, kTol);
    p.DodajSegment(Luk(cx, cy, r, d, 2 * d), TPL_KRAJ, 0, kTol);
    return p;
}
} // namespace

TEST(RasporedSipkiPreseka, CrossingOfSegmentsTellsArcsAndSkipsArcsAboutOneCentre)
{
    // This leg crosses the circle of radius 10 about the origin at x = -8 and x = 8, since 8 * 8 +
    // 6 * 6 = 100.
    CPoliLinija3d const prava = Poli({CTacka(-20, 6, 0), CTacka(20, 6, 0)});
    struct
    {
        char const* ime;
        std::vector<CPoliLinija3d> uzengije;
        CTacka p;
        // True when two segments that cross pass through p. Two arcs about one centre run along
        // each other and have no crossing, so the doubled circle gives false.
        bool nadjen;
        // Tells whether an arc is among the segments found, so it is true for an arc alone and
        // also when the leg comes first and the arc second.
        bool luk;
        // Stirrup and segment of the first and of the second one found, with -1 for none. The two
        // circles meet at (6, 8) on their upper arcs, segment 0 of each, and at (6, -8) on the
        // lower ones, segment 1 of each.
        int u, s, u2, s2;
    } const slucajevi[] = {
        {"arc then leg", {Krug(0, 0, 10), prava}, CTacka(8, 6, 0), true, true, 0, 0, 1, 0},
        {"arc then leg, left", {Krug(0, 0, 10), prava}, CTacka(-8, 6, 0), true, true, 0, 0, 1, 0},
        {"leg then arc", {prava, Krug(0, 0, 10)}, CTacka(8, 6, 0), true, true, 0, 0, 1, 0},
        {"two circles, upper", {Krug(0, 0, 10), Krug(12, 0, 10)}, CTacka(6, 8, 0), true, true, 0, 0, 1, 0},
        {"two circles, lower", {Krug(0, 0, 10), Krug(12, 0, 10)}, CTacka(6, -8, 0), true, true, 0, 1, 1, 1},
        {"one circle twice",
         {Krug(0, 0, 10), Krug(0, 0, 10, false)},
         CTacka(0, 10, 0),
         false,
         true,
         0,
         0,
         -1,
         -1},
        {"an arc alone", {Krug(0, 0, 10), prava}, CTacka(0, 10, 0), false, true, 0, 0, -1, -1},
        {"a leg alone", {Krug(0, 0, 10), prava}, CTacka(15, 6, 0), false, false, 1, 0, -1, -1},
        {"off both", {Krug(0, 0, 10), prava}, CTacka(15, 15, 0), false, false, -1, -1, -1, -1},
    };
    for (auto const& c : slucajevi)
    {
        CRasporedSipkiPreseka r;
        // The stirrups go straight into the record, uncut. Building them with NapraviOdUzengija
        // would add the crossings as nodes and so change the segment numbers.
        for (auto const& u : c.uzengije)
            r.m_aUzengije.Add(u);
        int u = -1, s = -1, u2 = -1, s2 = -1;
        // Starts with the wrong value, so the call has to set it even when it finds no segment.
        bool luk = !c.luk;
        EXPECT_EQ(c.nadjen, r.NadjiPresekSegmenata(c.p, u, s, u2, s2, luk, kTol)) << c.ime;
        EXPECT_EQ(c.luk, luk) << c.ime;
        EXPECT_EQ(c.u, u) << c.ime;
        EXPECT_EQ(c.s, s) << c.ime;
        EXPECT_EQ(c.u2, u2) << c.ime;
        EXPECT_EQ(c.s2, s2) << c.ime;
    }
}

TEST(RasporedSipkiPreseka, ArcLegsHaveFixedRowsAreSharedOnceAndOnlyCrossingsOfOneStirrupOnThemRefused)
{
    // An upper half circle closed by a leg that crosses it again at (8.615, 5.077).
    CPoliLinija3d sopstveni;
    sopstveni.DodajSegment(Luk(0, 0, 10, 0, 180), TPL_KRAJ, 0, kTol);
    sopstveni.DodajSegment(CDuz(CTacka(-10, 0, 0), CTacka(12, 6, 0)), TPL_KRAJ, 0, kTol);
    struct
    {
        char const* ime;
        std::vector<CPoliLinija3d> uzengije;
        bool uspeh;
        // The last number counts lines whose rows can be changed. With a leg across a circle the
        // upper arc falls into 3 lines, the lower one stays whole and the leg gives 3 more: 7
        // lines, 3 of them straight. The 6 crosses are the 2 joints of the circle, the 2 crossings
        // and the 2 ends of the leg.
        int linija, krstica, izmenljivih;
        // The nodes the last stirrup is stored with: the crossings with the earlier ones among them.
        int cvorova;
    } const slucajevi[] = {
        {"rectangle", {Pravougaonik(0, 0, 30, 50)}, true, 4, 4, 4, 5},
        {"circle", {Krug(0, 0, 10)}, true, 2, 2, 0, 3},
        {"circle twice", {Krug(0, 0, 10), Krug(0, 0, 10)}, true, 2, 2, 0, 3},
        {"circle and its reverse", {Krug(0, 0, 10), Krug(0, 0, 10, false)}, true, 2, 2, 0, 3},
        {"a leg across a circle",
         {Krug(0, 0, 10), Poli({CTacka(-20, 6, 0), CTacka(20, 6, 0)})},
         true,
         7,
         6,
         3,
         4},
        {"a circle across a leg",
         {Poli({CTacka(-20, 6, 0), CTacka(20, 6, 0)}), Krug(0, 0, 10)},
         true,
         7,
         6,
         3,
         5},
        {"two crossing circles", {Krug(0, 0, 10), Krug(12, 0, 10)}, true, 8, 6, 0, 5},
        {"a leg across its own arc", {sopstveni}, false, 0, 0, 0, 0},
    };
    for (auto const& c : slucajevi)
    {
        OCArray<CPoliLinija3d> u;
        for (auto const& p : c.uzengije)
            u.Add(p);
        CRasporedSipkiPreseka r;
        EXPECT_EQ(c.uspeh, r.NapraviOdUzengija(u, Pozicije(static_cast<int>(c.uzengije.size())), kTol))
            << c.ime;
        EXPECT_EQ(c.linija, r.m_aLinije.GetSize()) << c.ime;
        EXPECT_EQ(c.krstica, r.m_aKrstici.GetSize()) << c.ime;
        ASSERT_EQ(c.uspeh ? static_cast<int>(c.uzengije.size()) : 0, r.m_aUzengije.GetSize()) << c.ime;
        // The leg and the circle taken in either order differ in this number alone: the last
        // stirrup is the leg with 2 + 2 nodes or the circle with 3 + 2.
        EXPECT_EQ(c.cvorova, c.uspeh ? r.m_aUzengije[r.m_aUzengije.GetSize() - 1].BrojCvorova() : 0) << c.ime;
        int izmenljivih = 0;
        for (int i = 0; i < r.m_aLinije.GetSize(); ++i)
        {
            CLinijaArm const& l = r.m_aLinije[i];
            izmenljivih += l.RedoviIzmenljivi() ? 1 : 0;
            // Rows can be changed on straight lines and on no others.
            EXPECT_EQ(l.RedoviIzmenljivi(), l.GetSegment()->tip() == CSegment2d::SG_DUZ2D)
                << c.ime << ' ' << i;
            // Every line runs between two distinct crosses.
            EXPECT_NE(l.GetKrsticPocetka(), l.GetKrsticKraja()) << c.ime << ' ' << i;
        }
        EXPECT_EQ(c.izmenljivih, izmenljivih) << c.ime;
    }
}

namespace
{
// The rectangle 30 x 50 as lines 0 to 3 bottom, right, top, left, owned as a fresh template 0.
CRasporedSipkiPreseka Pravougaoni()
{
    CRasporedSipkiPreseka r;
    EXPECT_TRUE(r.NapraviOdUzengija(Uzengije({Poli({CTacka(0, 0, 0), CTacka(30, 0, 0), CTacka(30, 50, 0),
                                                    CTacka(0, 50, 0), CTacka(0, 0, 0)})}),
                                    Pozicije(1), kTol));
    for (int i = 0; i < 4; ++i)
    {
        CLinijaArm& l = r.m_aLinije[i];
        // Opposite sides are twins of each other: 0 with 2 and 1 with 3.
        l.SetSimetricna((i + 2) % 4);
        // Bottom and top own both their corners and the two sides depend on them. This replaces
        // the ownership by the first line to reach a corner, which the building of the record has
        // set.
        bool const doleGore = i % 2 == 0;
        l.SetVlasnikPocetka(doleGore);
        l.SetVlasnikKraja(doleGore);
        l.SetPocetakZavisan(!doleGore);
        l.SetKrajZavisan(!doleGore);
    }
    return r;
}

double Fi(CRasporedSipkiPreseka const& r, int kljuc)
{
    // -1 stands for a place without an entry; 0 would not do, since row 0 is stored with diameter
    // 0 in the next test.
    CId id;
    double fi = -1;
    int uz = 0;
    return r.m_Dodela.Daj(kljuc, id, fi, uz) ? fi : -1;
}
} // namespace

TEST(RasporedSipkiPreseka, FewerRowsDropOnlyTheirPlacesAnotherBarCountAllOfTheLine)
{
    for (int sipki : {4, 5})
    {
        CRasporedSipkiPreseka r = Pravougaoni();
        CLinijaArm l = r.m_aLinije[0];
        l.SetRedova(3);
        l.SetSipkiURedu(4);
        // The layout is set before the places are filled, because a change of the bar count
        // empties the line.
        r.PostaviLiniju(0, l);
        for (int red = 0; red < 3; ++red)
            r.m_Dodela.Postavi(KljucMesta::Napravi(0, red, 1), CId(), red, 0);
        r.m_Dodela.Postavi(KljucMesta::Napravi(1, 2, 1), CId(), 7, 0);
        l.SetRedova(2);
        l.SetSipkiURedu(sipki);
        r.PostaviLiniju(0, l);
        EXPECT_EQ(2, r.m_aLinije[0].GetRedova());
        EXPECT_EQ(sipki == 4 ? 3 : 1, r.m_Dodela.GetSize());
        EXPECT_EQ(sipki == 4 ? 1 : -1, Fi(r, KljucMesta::Napravi(0, 1, 1)));
        EXPECT_EQ(-1, Fi(r, KljucMesta::Napravi(0, 2, 1)));
        EXPECT_EQ(7, Fi(r, KljucMesta::Napravi(1, 2, 1)));
    }
}

TEST(RasporedSipkiPreseka, CopyToTwinMapsBarsByTheTwinsDirection)
{
    struct
    {
        CDuz2d linija, blizanac;
        // For the oblique line (0, 0) to (10, 30), the twin beside it is reversed when it runs
        // down instead of up. For (0, 0) to (30, 10), the twin above it is reversed when it runs
        // left instead of right.
        bool obrnuta;
    } const slucajevi[] = {
        // Parallel, apart: reversed when the directions oppose.
        {CDuz2d(CTacka2d(0, 0), CTacka2d(30, 0)), CDuz2d(CTacka2d(0, 50), CTacka2d(30, 50)), false},
        {CDuz2d(CTacka2d(0, 0), CTacka2d(30, 0)), CDuz2d(CTacka2d(30, 50), CTacka2d(0, 50)), true},
        {CDuz2d(CTacka2d(0, 0), CTacka2d(0, 50)), CDuz2d(CTacka2d(30, 50), CTacka2d(30, 0)), true},
        // On one line: reversed when they run alike.
        {CDuz2d(CTacka2d(0, 0), CTacka2d(10, 0)), CDuz2d(CTacka2d(20, 0), CTacka2d(30, 0)), true},
        {CDuz2d(CTacka2d(0, 0), CTacka2d(10, 0)), CDuz2d(CTacka2d(30, 0), CTacka2d(20, 0)), false},
        // Oblique, side by side: by the x components; one above the other: by the y components.
        {CDuz2d(CTacka2d(0, 0), CTacka2d(10, 30)), CDuz2d(CTacka2d(40, 0), CTacka2d(30, 30)), false},
        {CDuz2d(CTacka2d(0, 0), CTacka2d(10, 30)), CDuz2d(CTacka2d(40, 30), CTacka2d(30, 0)), true},
        {CDuz2d(CTacka2d(0, 0), CTacka2d(30, 10)), CDuz2d(CTacka2d(0, 50), CTacka2d(30, 40)), false},
        {CDuz2d(CTacka2d(0, 0), CTacka2d(30, 10)), CDuz2d(CTacka2d(30, 40), CTacka2d(0, 50)), true},
        // Midpoints on a diagonal count as one above the other.
        {CDuz2d(CTacka2d(0, 0), CTacka2d(10, 30)), CDuz2d(CTacka2d(40, 30), CTacka2d(30, 60)), true},
    };
    for (auto const& s : slucajevi)
    {
        CRasporedSipkiPreseka r;
        // Two bare lines with segments are enough for the copy; there are no stirrups or crosses,
        // so only places on the lines take part.
        r.m_aLinije.SetSize(2);
        r.m_aLinije[0].SetSegment(s.linija);
        r.m_aLinije[1].SetSegment(s.blizanac);
        r.m_aLinije[0].SetSimetricna(1);
        r.m_aLinije[0].SetSipkiURedu(5);
        r.m_aLinije[0].SetRedova(2);
        r.m_aLinije[0].SetRazmakRedova(3);
        // An earlier entry of the twin, in a row that receives no copies, so it can only disappear
        // by being cleared.
        r.m_Dodela.Postavi(KljucMesta::Napravi(1, 0, 4), CId(), 1, 0);
        // Row 1 gets bars 0 and 1 and the end place kKrajPocetka, each with a diameter of 10 plus
        // its bar number, so every copy can be traced to its source.
        for (int k : {0, 1, KljucMesta::kKrajPocetka})
            r.m_Dodela.Postavi(KljucMesta::Napravi(0, 1, k), CId(), 10 + k, 0);
        r.PrenesiNaSimetricnu(0);
        CLinijaArm const& t = r.m_aLinije[1];
        EXPECT_EQ(5, t.GetSipkiURedu());
        EXPECT_EQ(2, t.GetRedova());
        EXPECT_EQ(3, t.GetRazmakRedova());
        EXPECT_EQ(6, r.m_Dodela.GetSize());
        // Reversed, bar k of 5 goes to 4 - k, so 0 and 1 land on 4 and 3, and the end place at the
        // start becomes the one at the other end.
        int const b0 = s.obrnuta ? 4 : 0, b1 = s.obrnuta ? 3 : 1;
        int const kraj = s.obrnuta ? KljucMesta::kKrajKraja : KljucMesta::kKrajPocetka;
        EXPECT_EQ(10, Fi(r, KljucMesta::Napravi(1, 1, b0))) << s.obrnuta;
        EXPECT_EQ(11, Fi(r, KljucMesta::Napravi(1, 1, b1))) << s.obrnuta;
        EXPECT_EQ(10 + KljucMesta::kKrajPocetka, Fi(r, KljucMesta::Napravi(1, 1, kraj))) << s.obrnuta;
        // The twin's own earlier entry is gone.
        EXPECT_EQ(-1, Fi(r, KljucMesta::Napravi(1, 0, 4)));
    }
}

TEST(RasporedSipkiPreseka, CopyToTwinCarriesOwnedCorners)
{
    CRasporedSipkiPreseka r = Pravougaoni();
    // Bottom (0,0)->(30,0) and top (30,50)->(0,50) oppose: the bottom's start corner goes to
    // the top's end corner.
    r.m_Dodela.Postavi(KljucMesta::Ugao(r.m_aLinije[0].GetKrsticPocetka()), CId(), 20, 0);
    // This old corner of the top has to go although nothing is copied onto it: its counterpart,
    // the bottom's end corner, has no entry.
    r.m_Dodela.Postavi(KljucMesta::Ugao(r.m_aLinije[2].GetKrsticPocetka()), CId(), 21, 0);
    r.PrenesiNaSimetricnu(0);
    EXPECT_EQ(20, Fi(r, KljucMesta::Ugao(r.m_aLinije[2].GetKrsticKraja())));
    EXPECT_EQ(-1, Fi(r, KljucMesta::Ugao(r.m_aLinije[2].GetKrsticPocetka())));
    // The copy leaves the corner of the source line as it was.
    EXPECT_EQ(20, Fi(r, KljucMesta::Ugao(r.m_aLinije[0].GetKrsticPocetka())));

    // And the bottom's end corner goes to the top's start corner.
    CRasporedSipkiPreseka k = Pravougaoni();
    k.m_Dodela.Postavi(KljucMesta::Ugao(k.m_aLinije[0].GetKrsticKraja()), CId(), 22, 0);
    k.m_Dodela.Postavi(KljucMesta::Ugao(k.m_aLinije[2].GetKrsticKraja()), CId(), 23, 0);
    k.PrenesiNaSimetricnu(0);
    EXPECT_EQ(22, Fi(k, KljucMesta::Ugao(k.m_aLinije[2].GetKrsticPocetka())));
    EXPECT_EQ(-1, Fi(k, KljucMesta::Ugao(k.m_aLinije[2].GetKrsticKraja())));
    EXPECT_EQ(22, Fi(k, KljucMesta::Ugao(k.m_aLinije[0].GetKrsticKraja())));
}

// A twin running alike takes the line's start corner at its start and the end corner at its end;
// reversed, the other way round. A corner the twin does not own keeps what it had.
TEST(RasporedSipkiPreseka, CopyToTwinPutsCornersOnlyOnTheTwinsOwnedEnds)
{
    struct
    {
        bool obrnuta, vlasnikPocetka, vlasnikKraja;
    } const slucajevi[] = {
        {false, true, true}, {false, true, false}, {false, false, true}, {false, false, false},
        {true, true, true},  {true, true, false},  {true, false, true},  {true, false, false},
    };
    for (auto const& s : slucajevi)
    {
        // The trace shows the three flags as digits, such as 110 for a reversed twin that owns
        // only its start.
        SCOPED_TRACE(testing::Message() << s.obrnuta << s.vlasnikPocetka << s.vlasnikKraja);
        CRasporedSipkiPreseka r;
        r.m_aLinije.SetSize(2);
        // Both references point into the array, so it must not be resized while they are in use.
        CLinijaArm& L = r.m_aLinije[0];
        CLinijaArm& t = r.m_aLinije[1];
        L.SetSegment(CDuz2d(CTacka2d(0, 0), CTacka2d(30, 0)));
        t.SetSegment(s.obrnuta ? CDuz2d(CTacka2d(30, 50), CTacka2d(0, 50))
                               : CDuz2d(CTacka2d(0, 50), CTacka2d(30, 50)));
        L.SetSimetricna(1);
        // Crosses 0 and 1 go to the line, 2 and 3 to the twin. Only the numbers matter, since
        // corner keys are made from them; the list of crosses stays empty.
        L.SetKrsticPocetka(0);
        L.SetKrsticKraja(1);
        t.SetKrsticPocetka(2);
        t.SetKrsticKraja(3);
        L.SetVlasnikPocetka(true);
        L.SetVlasnikKraja(true);
        t.SetVlasnikPocetka(s.vlasnikPocetka);
        t.SetVlasnikKraja(s.vlasnikKraja);
        r.m_Dodela.Postavi(KljucMesta::Ugao(0), CId(), 20, 0);
        r.m_Dodela.Postavi(KljucMesta::Ugao(1), CId(), 22, 0);
        r.m_Dodela.Postavi(KljucMesta::Ugao(2), CId(), 21, 0);
        r.m_Dodela.Postavi(KljucMesta::Ugao(3), CId(), 23, 0);
        r.PrenesiNaSimetricnu(0);
        // Corner 2 is the twin's start. Running alike, it receives 20 from corner 0; reversed, 22
        // from corner 1; not owned, it keeps its 21.
        EXPECT_EQ(s.vlasnikPocetka ? (s.obrnuta ? 22 : 20) : 21, Fi(r, KljucMesta::Ugao(2)));
        EXPECT_EQ(s.vlasnikKraja ? (s.obrnuta ? 20 : 22) : 23, Fi(r, KljucMesta::Ugao(3)));
        EXPECT_EQ(20, Fi(r, KljucMesta::Ugao(0)));
        EXPECT_EQ(22, Fi(r, KljucMesta::Ugao(1)));
        // No corner is added or lost in any case: the copies replace values under keys that are
        // already there.
        EXPECT_EQ(4, r.m_Dodela.GetSize());
    }
}

TEST(RasporedSipkiPreseka, SwappingCornerOwnershipTwiceRestoresItAndResetsTheLayout)
{
    CRasporedSipkiPreseka r = Pravougaoni();
    std::vector<int> pre;
    // The whole flag word of each line is kept, so the comparison at the end also catches a change
    // in a flag that the loop does not check.
    for (int i = 0; i < 4; ++i)
        pre.push_back(r.m_aLinije[i].GetFlags());
    for (int krug = 1; krug <= 2; ++krug)
    {
        for (int i = 0; i < 4; ++i)
        {
            CLinijaArm l = r.m_aLinije[i];
            l.SetSipkiURedu(3);
            l.SetRedova(2);
            l.SetRazmakRedova(4);
            r.PostaviLiniju(i, l);
        }
        r.m_Dodela.Postavi(KljucMesta::Napravi(1, 0, 1), CId(), 8, 0);
        r.ZameniVlasnistvoUglova();
        EXPECT_EQ(0, r.m_Dodela.GetSize());
        for (int i = 0; i < 4; ++i)
        {
            CLinijaArm const& l = r.m_aLinije[i];
            // After a swap the line is back at no bars, one row and no spacing, and the
            // assignments are gone. The second swap restores the ownership but not the layout.
            EXPECT_EQ(0, l.GetSipkiURedu());
            EXPECT_EQ(1, l.GetRedova());
            EXPECT_EQ(0, l.GetRazmakRedova());
            // The even lines, bottom and top, own their corners to begin with. After round 1 the
            // odd lines do, after round 2 the even ones again.
            bool const vlasnik = (i % 2 == 0) == (krug == 2);
            EXPECT_EQ(vlasnik, l.VlasnikPocetka() && l.VlasnikKraja()) << krug << " " << i;
            EXPECT_EQ(!vlasnik, l.PocetakZavisan() && l.KrajZavisan()) << krug << " " << i;
        }
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pre[i], r.m_aLinije[i].GetFlags());
}
} // namespace RasporedTests
