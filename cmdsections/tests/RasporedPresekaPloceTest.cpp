#include "cmdsections/engine/RasporedPresekaPloce.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/Uzorak.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Prava.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <cstdio>
#include <string>
#include <vector>

namespace RasporedPresekaPloceTests
{
namespace
{
using Rec = CPodaciVagjenjePresekaPloce;
const CVektor kZ(0, 0, 1);
const CDuz kLinija(CTacka(250, -20, 0), CTacka(250, 520, 0));

// Bars across the line at x 30..510 step 15, as a series of the plan example.
Rec Popreko(double d, int zona, int glavna)
{
    std::vector<CPoliLinija3d> sipke;
    for (double x = 10; x <= 490; x += 15)
        sipke.push_back(Poli({CTacka(0, x, 0), CTacka(500, x, 0)}));
    Rec r;
    CDuz u;
    r.PresekPopreko(sipke, kZ, kLinija, Rec::kTolUgla, u);
    r.SetPrecnik(d);
    r.SetZona(zona);
    r.SetGlavnaArm(glavna);
    return r;
}

Rec PoDuzini(CPoliLinija3d const& p, double d, int zona)
{
    Rec r;
    r.SetVrsta(Rec::evPoDuzini);
    r.SetPoliLinije(p, p);
    r.SetPrecnik(d);
    r.SetZona(zona);
    return r;
}

Rec Mreza(double d, int zona)
{
    Rec r;
    CDuz u;
    r.PresekTabli(
        {Poli({CTacka(0, 0, 0), CTacka(600, 0, 0), CTacka(600, 600, 0), CTacka(0, 600, 0), CTacka(0, 0, 0)})},
        kZ, CDuz(CTacka(-20, 300, 0), CTacka(520, 300, 0)), u);
    r.SetPrecnik(d);
    r.SetZona(zona);
    return r;
}

// The example: position 2 along the line (d 1.0) and position 1 across it (d 1.2), both lower.
CRasporedPresekaPloce Primer(int glavna,
                             CPoliLinija3d const& bar = Poli({CTacka(20, 0, 0), CTacka(520, 0, 0)}))
{
    CRasporedPresekaPloce l;
    l.Podaci().Add(PoDuzini(bar, 1.0, 1));
    l.Podaci().Add(Popreko(1.2, 1, glavna));
    return l;
}

CTacka Postavljena(CTacka p, CTransform const& t)
{
    p.Transformisi(t);
    return p;
}

// The heights of a record's first point (kind 2), first node (kind 0) or first wire, per placement.
std::vector<double> Visine(Rec const& r)
{
    std::vector<double> y;
    for (int k = 0; k < r.GetTransformacije().GetSize(); ++k)
    {
        CTacka const p = r.GetVrsta() == Rec::evPopreko ? r.GetTacke()[0]
                         : r.GetVrsta() == Rec::evMreza ? r.GetNizDuzi()[0].GetTeme1()
                                                        : r.GetPoliLinija3dSav().GetCvor(0);
        y.push_back(Postavljena(p, r.GetTransformacije()[k]).GetY());
    }
    return y;
}

void OcekujVisine(Rec const& r, std::vector<double> const& y)
{
    std::vector<double> const v = Visine(r);
    ASSERT_EQ(v.size(), y.size());
    for (size_t i = 0; i < y.size(); ++i)
        EXPECT_NEAR(v[i], y[i], 1e-9) << i;
}

TEST(RasporedPresekaPloceTest, TheExampleWithAndWithoutAMainBar)
{
    struct SSlucaj
    {
        int glavna;
        double yBara, yPopreko;
    } const slucajevi[] = {
        // The bar along on the cover line, the bars across inside it touching it.
        {0, -8, -8 + 0.6 + 0.5},
        // The main bars move it in by their diameter and lie on the cover line themselves.
        {1, -8 + 1.2, -8},
    };
    for (SSlucaj const& s : slucajevi)
    {
        SCOPED_TRACE(s.glavna);
        CRasporedPresekaPloce l = Primer(s.glavna);
        double Dpl = 20;
        l.RasporediPodatke(2, 2, 2, 2, Dpl);
        EXPECT_DOUBLE_EQ(Dpl, 20);
        Rec const& bar = l.Podaci()[0];
        ASSERT_EQ(bar.GetTransformacije().GetSize(), 1);
        CTacka const a = Postavljena(CTacka(20, 0, 0), bar.GetTransformacije()[0]);
        CTacka const b = Postavljena(CTacka(520, 0, 0), bar.GetTransformacije()[0]);
        EXPECT_TRUE(a.IsEqual(CTacka(20, s.yBara, 0), CToler::gDefltTol)) << a.GetX() << " " << a.GetY();
        EXPECT_TRUE(b.IsEqual(CTacka(520, s.yBara, 0), CToler::gDefltTol)) << b.GetX() << " " << b.GetY();
        Rec const& popreko = l.Podaci()[1];
        ASSERT_EQ(popreko.GetTransformacije().GetSize(), 1);
        for (int k = 0; k < popreko.GetTacke().GetSize(); ++k)
            EXPECT_NEAR(Postavljena(popreko.GetTacke()[k], popreko.GetTransformacije()[0]).GetY(), s.yPopreko,
                        1e-9);

        // The neighbour tests on the placed records.
        CGabarit const g(CTacka(30, 0, 0), CTacka(510, 0, 0));
        EXPECT_DOUBLE_EQ(l.MaxPrecnikNaNivou(s.yBara, g, CTransform()), 1.0);
        EXPECT_DOUBLE_EQ(l.MaxPrecnikNaNivou(s.yBara + 0.1, g, CTransform()), 0.0);
        EXPECT_DOUBLE_EQ(l.MaxPrecnikGlavneArmature(0, 0), s.glavna ? 1.2 : 0.0);
        EXPECT_DOUBLE_EQ(l.MaxPrecnikGlavneArmature(0, 1), 0.0);
    }
}

// The interval test of the neighbour search: a single x on the piece at both ends and just off
// them, and intervals overlapping or only touching.
TEST(RasporedPresekaPloceTest, NeighbourAtALevelOverTheRange)
{
    CRasporedPresekaPloce l = Primer(0);
    double Dpl = 20;
    l.RasporediPodatke(0, 0, 2, 2, Dpl);
    struct SSlucaj
    {
        double x1, x2, d;
    } const slucajevi[] = {
        {20, 20, 1.0}, {520, 520, 1.0}, {19.9, 19.9, 0.0}, {520.1, 520.1, 0.0},
        {0, 30, 1.0},  {510, 600, 1.0}, {0, 19.9, 0.0},    {520.1, 600, 0.0},
    };
    for (SSlucaj const& s : slucajevi)
    {
        SCOPED_TRACE(s.x1);
        EXPECT_DOUBLE_EQ(
            l.MaxPrecnikNaNivou(-8, CGabarit(CTacka(s.x1, 0, 0), CTacka(s.x2, 0, 0)), CTransform()), s.d);
    }
}

// Bars across at x (section) = y (plan) + 1000 on a long line, one point per x; no x gives none.
Rec Glavna(std::vector<double> const& x, double d, int zona, int glavna = 1)
{
    std::vector<CPoliLinija3d> sipke;
    for (double xi : x)
        sipke.push_back(Poli({CTacka(0, xi - 1000, 0), CTacka(500, xi - 1000, 0)}));
    Rec r;
    CDuz u;
    r.PresekPopreko(sipke, kZ, CDuz(CTacka(250, -1000, 0), CTacka(250, 1000, 0)), Rec::kTolUgla, u);
    EXPECT_EQ(r.GetTacke().GetSize(), static_cast<int>(x.size()));
    r.SetVrsta(Rec::evPopreko);
    r.SetPrecnik(d);
    r.SetZona(zona);
    r.SetGlavnaArm(glavna);
    return r;
}

// The main bars under the outer pieces of a bar along as it lies (here where it was given): a
// single x on the piece at both ends and just off them, intervals overlapping or only touching,
// the first in record order over each piece, the faces, flags and empty records skipped, and the
// largest over several pieces.
TEST(RasporedPresekaPloceTest, MainBarsUnderTheOuterPieces)
{
    CPoliLinija3d const ravna = Poli({CTacka(20, 0, 0), CTacka(520, 0, 0)});
    // Raised between 200 and 300: two outer pieces.
    CPoliLinija3d const dve = Poli({CTacka(20, 0, 0), CTacka(200, 0, 0), CTacka(200, 5, 0), CTacka(300, 5, 0),
                                    CTacka(300, 0, 0), CTacka(520, 0, 0)});
    struct SSlucaj
    {
        char const* ime;
        CPoliLinija3d bar;
        std::vector<Rec> glavne;
        int gornja;
        double d;
    } const slucajevi[] = {
        {"single x at the start", ravna, {Glavna({20}, 1.1, 1)}, 0, 1.1},
        {"single x at the end", ravna, {Glavna({520}, 1.1, 1)}, 0, 1.1},
        {"single x just before", ravna, {Glavna({19.9}, 1.1, 1)}, 0, 0},
        {"single x just after", ravna, {Glavna({520.1}, 1.1, 1)}, 0, 0},
        {"overlapping", ravna, {Glavna({0, 30}, 1.1, 1)}, 0, 1.1},
        {"touching at an end only", ravna, {Glavna({520, 600}, 1.1, 1)}, 0, 0},
        {"the first in order", ravna, {Glavna({0, 30}, 1.1, 1), Glavna({100, 200}, 1.5, 1)}, 0, 1.1},
        {"the first in order, swapped", ravna, {Glavna({100, 200}, 1.5, 1), Glavna({0, 30}, 1.1, 1)}, 0, 1.5},
        {"a touching one before", ravna, {Glavna({520, 600}, 1.5, 1), Glavna({100, 200}, 1.1, 1)}, 0, 1.1},
        {"the opposite face", ravna, {Glavna({100, 200}, 1.5, 2), Glavna({100, 200}, 1.1, 3)}, 0, 1.1},
        {"the opposite face, upper", ravna, {Glavna({100, 200}, 1.5, 1), Glavna({100, 200}, 1.1, 2)}, 1, 1.1},
        {"not main", ravna, {Glavna({100, 200}, 1.5, 1, 0), Glavna({100, 200}, 1.1, 1)}, 0, 1.1},
        {"no points", ravna, {Glavna({}, 1.5, 1), Glavna({100, 200}, 1.1, 1)}, 0, 1.1},
        {"none", ravna, {}, 0, 0},
        {"the larger over two pieces",
         dve,
         {Glavna({250}, 2.0, 1), Glavna({100}, 1.1, 1), Glavna({400}, 1.3, 1)},
         0,
         1.3},
    };
    OCArray<CTransform> jedinicna;
    jedinicna.Add(CTransform());
    for (SSlucaj const& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CRasporedPresekaPloce l;
        Rec bar = PoDuzini(s.bar, 1.0, 1);
        bar.SetTransformacije(jedinicna);
        l.Podaci().Add(bar);
        for (Rec const& r : s.glavne)
            l.Podaci().Add(r);
        EXPECT_DOUBLE_EQ(l.MaxPrecnikGlavneArmature(0, s.gornja), s.d);
    }
}

// The search of the layout against the plain scan of every bar across for every piece, on bars
// and intervals of a coarse grid, so that many only touch.
TEST(RasporedPresekaPloceTest, MainBarSearchMatchesThePlainScan)
{
    std::mt19937 gen(179);
    auto broj = [&gen](int n) { return static_cast<int>(gen() % n); };
    for (int krug = 0; krug < 40; ++krug)
    {
        CRasporedPresekaPloce l;
        for (int i = 0; i < 60; ++i)
        {
            double const a = 20 + 10 * broj(20), b = a + 10 * (1 + broj(10));
            if (i % 3 == 0)
                l.Podaci().Add(
                    PoDuzini(Poli({CTacka(a, 0, 0), CTacka(b, 0, 0), CTacka(b, 5, 0), CTacka(b + 30, 5, 0),
                                   CTacka(b + 30, 0, 0), CTacka(b + 60, 0, 0)}),
                             1.0, 1 + broj(3)));
            else
                l.Podaci().Add(Glavna(broj(4) ? std::vector<double>{a, b} : std::vector<double>{a},
                                      1 + 0.1 * broj(9), 1 + broj(3), broj(3) != 0));
        }
        double Dpl = 20;
        l.RasporediPodatke(2, 2, 2, 2, Dpl);
        for (int i = 0; i < l.Podaci().GetSize(); i += 3)
            for (int gornja : {0, 1})
            {
                // The plain scan.
                Rec const& r = l.Podaci()[i];
                CPoliLinija3d p(r.GetPoliLinija3dSav());
                p.Transformisi(r.GetTransformacije()[!gornja && r.GetZona() == 3 ? 1 : 0]);
                double const y =
                    gornja ? p.GetGabarit().GetMaxTeme().GetY() : p.GetGabarit().GetMinTeme().GetY();
                double ocekivano = 0;
                for (int k = 0; k + 1 < p.BrojCvorova(); ++k)
                {
                    CTacka const t1 = p.GetCvor(k), t2 = p.GetCvor(k + 1);
                    if (std::abs(t1.GetY() - y) > 1e-9 || std::abs(t2.GetY() - y) > 1e-9) continue;
                    CDuz2d const T(CTacka2d(t1.GetX(), 0), CTacka2d(t2.GetX(), 0));
                    for (int j = 0; j < l.Podaci().GetSize(); ++j)
                    {
                        Rec const& q = l.Podaci()[j];
                        if (q.GetVrsta() != Rec::evPopreko || !q.GetGlavnaArm() ||
                            q.GetZona() == (gornja ? 1 : 2))
                            continue;
                        CGabarit g;
                        g.SetEmpty();
                        for (int m = 0; m < q.GetTacke().GetSize(); ++m)
                            g.ProsiriZaTacku(q.GetTacke()[m]);
                        CDuz2d const S(CTacka2d(g.GetMinTeme().GetX(), 0),
                                       CTacka2d(g.GetMaxTeme().GetX(), 0));
                        if (S.IsEmpty(CToler::gDefltTol) ? T.PripadaTacka(S.GetTeme1(), CToler::gDefltTol)
                                                         : S.PreklapanjeDuzi(T, CToler::gDefltTol))
                        {
                            ocekivano = std::max(ocekivano, q.GetPrecnik());
                            break;
                        }
                    }
                }
                EXPECT_DOUBLE_EQ(l.MaxPrecnikGlavneArmature(i, gornja), ocekivano) << krug << " " << i;
            }
    }
}

// Every zone of every kind, each placed alone (nothing at the cover lines) and with Dpl 20.
TEST(RasporedPresekaPloceTest, ZonesOfEveryKind)
{
    // A bar bent down at both ends: its outer piece is the straight one at 0.
    CPoliLinija3d const u =
        Poli({CTacka(20, -5, 0), CTacka(20, 0, 0), CTacka(520, 0, 0), CTacka(520, -5, 0)});
    struct SSlucaj
    {
        char const* ime;
        Rec r;
        std::vector<double> y;
    } const slucajevi[] = {
        {"bar lower", PoDuzini(u, 1, 1), {-8 + 5}},
        {"bar upper", PoDuzini(u, 1, 2), {8 - 5}},
        {"bar both", PoDuzini(u, 1, 3), {8 - 5, -8 + 5}},
        {"mesh lower", Mreza(0.8, 1), {-8}},
        {"mesh upper", Mreza(0.8, 2), {8}},
        {"mesh both", Mreza(0.8, 3), {8, -8}},
        {"across lower", Popreko(1.2, 1, 0), {-8}},
        {"across upper", Popreko(1.2, 2, 1), {8}},
        {"across both", Popreko(1.2, 3, 0), {8, -8}},
    };
    for (SSlucaj const& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CRasporedPresekaPloce l;
        l.Podaci().Add(s.r);
        double Dpl = 20;
        l.RasporediPodatke(0, 0, 2, 2, Dpl);
        OcekujVisine(l.Podaci()[0], s.y);
        if (s.r.GetVrsta() != Rec::evPoDuzini || s.r.GetZona() == 2) continue;
        // The lower copy is turned upside down: its legs point up from the cover line.
        CTransform const& donja = l.Podaci()[0].GetTransformacije()[s.r.GetZona() == 3 ? 1 : 0];
        EXPECT_NEAR(Postavljena(CTacka(20, 0, 0), donja).GetY(), -8, 1e-9);
        EXPECT_NEAR(Postavljena(CTacka(520, -5, 0), donja).GetY(), -3, 1e-9);
    }
}

TEST(RasporedPresekaPloceTest, MeshesAreNeverMovedByMainBars)
{
    CRasporedPresekaPloce l;
    l.Podaci().Add(Mreza(0.8, 1));
    l.Podaci().Add(Popreko(1.2, 1, 1));
    double Dpl = 20;
    l.RasporediPodatke(0, 0, 2, 2, Dpl);
    OcekujVisine(l.Podaci()[0], {-8});
    // The main bar lies outside the wire it finds there.
    OcekujVisine(l.Podaci()[1], {-8 - 0.6 - 0.4});
}

TEST(RasporedPresekaPloceTest, ThicknessBelowTheCoversIsRaised)
{
    struct SSlucaj
    {
        double Dpl, ocekivano, f;
    } const slucajevi[] = {{3, 4, 0}, {4, 4, 0}, {4.2, 4.2, 0.1}};
    for (SSlucaj const& s : slucajevi)
    {
        SCOPED_TRACE(s.Dpl);
        CRasporedPresekaPloce l;
        l.Podaci().Add(Popreko(1.2, 3, 0));
        double Dpl = s.Dpl;
        l.RasporediPodatke(0, 0, 2, 2, Dpl);
        EXPECT_DOUBLE_EQ(Dpl, s.ocekivano);
        OcekujVisine(l.Podaci()[0], {s.f, -s.f});
    }
}

TEST(RasporedPresekaPloceTest, ExtentAndOutline)
{
    CRasporedPresekaPloce l = Primer(1);
    double Dpl = 20;
    l.RasporediPodatke(1, 3, 2, 2, Dpl);
    l.OdrediOpseg();
    EXPECT_DOUBLE_EQ(l.DajMinX(), 20);
    EXPECT_DOUBLE_EQ(l.DajMaxX(), 520);
    struct SSlucaj
    {
        double aLevo, aDesno, aGore, aDole;
        std::vector<CTacka> temena;
    } const slucajevi[] = {
        {2,
         2,
         2,
         2,
         {CTacka(18, -10, 0), CTacka(522, -10, 0), CTacka(522, 10, 0), CTacka(18, 10, 0),
          CTacka(18, -10, 0)}},
        {0,
         5,
         3,
         1,
         {CTacka(20, -9, 0), CTacka(525, -9, 0), CTacka(525, 11, 0), CTacka(20, 11, 0), CTacka(20, -9, 0)}},
    };
    for (SSlucaj const& s : slucajevi)
    {
        CPoliLinija3d o;
        l.DajKonturuOplate(o, s.aLevo, s.aDesno, s.aGore, s.aDole, 20);
        ASSERT_EQ(o.BrojCvorova(), 5);
        for (int k = 0; k < 5; ++k)
            EXPECT_TRUE(o.GetCvor(k).IsEqual(s.temena[k], CToler::gDefltTol)) << k;
    }

    // Bars across count with half their diameter; no geometry gives an empty extent.
    CRasporedPresekaPloce popreko;
    popreko.Podaci().Add(Popreko(1.2, 1, 0));
    popreko.OdrediOpseg();
    EXPECT_DOUBLE_EQ(popreko.DajMinX(), 30 - 0.6);
    EXPECT_DOUBLE_EQ(popreko.DajMaxX(), 510 + 0.6);
    CRasporedPresekaPloce prazan;
    prazan.OdrediOpseg();
    EXPECT_DOUBLE_EQ(prazan.DajMinX(), 0);
    EXPECT_DOUBLE_EQ(prazan.DajMaxX(), 0);
}

// With the partial section the extent comes from the partial geometry: the bars across keep their
// first two and last two points, a mesh its cut lines near the ends, a bar along without partial
// pieces gives nothing.
TEST(RasporedPresekaPloceTest, PartialSectionSetsTheExtent)
{
    Rec const popreko = Popreko(1.2, 1, 0);
    Rec const duga = PoDuzini(Poli({CTacka(0, 0, 0), CTacka(600, 0, 0)}), 1.0, 1);
    Rec kratka;
    kratka.PostaviPoDuzini(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)}),
                           Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)}), CVektor(1, 0, 0), 0, 0, 0.01);
    kratka.SetPrecnik(1.0);
    struct SSlucaj
    {
        const char* ime;
        std::vector<Rec> podaci;
        double ceo[2], delimicni[2];
    } const slucajevi[] = {
        {"across", {popreko}, {29.4, 510.6}, {29.4, 510.6}},
        {"across and a bar without pieces", {popreko, duga}, {0, 600}, {29.4, 510.6}},
        {"across and a mesh", {popreko, Mreza(0.8, 1)}, {20, 540}, {20, 540}},
        {"a short bar is its own piece", {kratka}, {0, 100}, {0, 100}},
        {"nothing partial", {duga}, {0, 600}, {0, 0}},
    };
    for (SSlucaj const& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CRasporedPresekaPloce l;
        for (Rec const& r : s.podaci)
            l.Podaci().Add(r);
        for (int parcijalni : {0, 1})
        {
            l.PostaviParcijalni(parcijalni, 0.01);
            l.OdrediOpseg();
            double const* o = parcijalni ? s.delimicni : s.ceo;
            EXPECT_NEAR(l.DajMinX(), o[0], 1e-9) << parcijalni;
            EXPECT_NEAR(l.DajMaxX(), o[1], 1e-9) << parcijalni;
        }
    }
}

TEST(RasporedPresekaPloceTest, SideCoversChangeOnlyTheOutline)
{
    CRasporedPresekaPloce a = Primer(1), b = Primer(1);
    double Dpl = 20;
    a.RasporediPodatke(0, 0, 2, 2, Dpl);
    b.RasporediPodatke(7, 9, 2, 2, Dpl);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(a.Podaci()[i].GetTransformacije()[0].IsEqual(b.Podaci()[i].GetTransformacije()[0],
                                                                 CToler::gDefltTol));
}

// Only a wall with the side turned is mirrored; the neighbour tests still find the main bar.
TEST(RasporedPresekaPloceTest, TurnedWallIsMirrored)
{
    struct SSlucaj
    {
        int tip, obrni;
        bool ogledano;
    } const slucajevi[] = {{0, 0, false}, {0, 1, false}, {1, 0, false}, {1, 1, true}};
    // Bent at both ends, its lower copy has the legs inward: mirrored, its lowest points are the
    // leg ends, so the outer piece is found only in the unmirrored frame.
    CPoliLinija3d const u =
        Poli({CTacka(20, -5, 0), CTacka(20, 0, 0), CTacka(520, 0, 0), CTacka(520, -5, 0)});
    for (SSlucaj const& s : slucajevi)
        for (CPoliLinija3d const& bar : {Poli({CTacka(20, 0, 0), CTacka(520, 0, 0)}), u})
        {
            SCOPED_TRACE(s.tip * 10 + s.obrni);
            CRasporedPresekaPloce l = Primer(1, bar);
            l.PostaviTipElementa(s.tip);
            l.PostaviObrniStranu(s.obrni);
            double Dpl = 20;
            l.RasporediPodatke(2, 2, 2, 2, Dpl);
            double const z = s.ogledano ? -1 : 1;
            // The first node: the end of a leg 5 above the outer piece.
            OcekujVisine(l.Podaci()[0], {z * (-6.8 + (bar.BrojCvorova() > 2 ? 5 : 0))});
            OcekujVisine(l.Podaci()[1], {z * -8});
            l.OdrediOpseg();
            CPoliLinija3d o;
            l.DajKonturuOplate(o, 2, 2, 2, 2, 20);
            ASSERT_EQ(o.BrojCvorova(), 5);
            EXPECT_TRUE(o.GetCvor(0).IsEqual(CTacka(18, z * -10, 0), CToler::gDefltTol));
            EXPECT_TRUE(o.GetCvor(2).IsEqual(CTacka(522, z * 10, 0), CToler::gDefltTol));
        }
}
std::string Broj(double v)
{
    if (std::fabs(v) < 5e-10) v = 0;
    char b[40];
    std::snprintf(b, sizeof b, "%.6g", v);
    return b;
}

std::string Tacka(CTacka const& p) { return "(" + Broj(p.GetX()) + " " + Broj(p.GetY()) + ")"; }

// The whole layout: thickness, every placement of every record (the origin and the unit points
// it moves to), the extent, the outline and the main bars under each bar record.
std::string Zapis(CRasporedPresekaPloce& l, double aLevo, double aDesno, double aGore, double aDole, double Dpl)
{
    std::string z;
    l.RasporediPodatke(aLevo, aDesno, aGore, aDole, Dpl);
    z += " thickness " + Broj(Dpl) + "\n";
    for (int i = 0; i < l.Podaci().GetSize(); ++i)
    {
        Rec const& r = l.Podaci()[i];
        z += "  record " + std::to_string(i) + " kind " + std::to_string(r.GetVrsta()) + " zone " +
             std::to_string(r.GetZona()) + " d " + Broj(r.GetPrecnik()) + "\n";
        for (int k = 0; k < r.GetTransformacije().GetSize(); ++k)
            z += "   placed " + Tacka(Postavljena(CTacka(0, 0, 0), r.GetTransformacije()[k])) + " " +
                 Tacka(Postavljena(CTacka(1, 0, 0), r.GetTransformacije()[k])) + " " +
                 Tacka(Postavljena(CTacka(0, 1, 0), r.GetTransformacije()[k])) + "\n";
        if (r.GetVrsta() == Rec::evPoDuzini)
            z += "   main bars under upper " + Broj(l.MaxPrecnikGlavneArmature(i, 1)) + " lower " +
                 Broj(l.MaxPrecnikGlavneArmature(i, 0)) + "\n";
    }
    l.OdrediOpseg();
    z += "  extent " + Broj(l.DajMinX()) + " " + Broj(l.DajMaxX()) + "\n  outline";
    CPoliLinija3d o;
    l.DajKonturuOplate(o, aLevo, aDesno, aGore, aDole, Dpl);
    for (int k = 0; k < o.BrojCvorova(); ++k)
        z += " " + Tacka(o.GetCvor(k));
    z += "\n";
    return z;
}

// Every kind in every zone, with and without main bars, the thickness raised or kept, the side
// covers, a turned wall and a partial section: the whole layout of each.
TEST(RasporedPresekaPloceTest, WholeLayoutOverATable)
{
    CPoliLinija3d const u =
        Poli({CTacka(20, -5, 0), CTacka(20, 0, 0), CTacka(520, 0, 0), CTacka(520, -5, 0)});
    CPoliLinija3d const ravna = Poli({CTacka(20, 0, 0), CTacka(520, 0, 0)});
    struct SSlucaj
    {
        char const* ime;
        std::vector<Rec> podaci;
        double aLevo, aDesno, aGore, aDole, Dpl;
        int tip, obrni, parcijalni;
    } const slucajevi[] = {
        {"the example, no main bar", {PoDuzini(ravna, 1.0, 1), Popreko(1.2, 1, 0)}, 2, 2, 2, 2, 20, 0, 0, 0},
        {"the example, main bar", {PoDuzini(ravna, 1.0, 1), Popreko(1.2, 1, 1)}, 2, 2, 2, 2, 20, 0, 0, 0},
        {"upper face, main bar", {PoDuzini(u, 1.0, 2), Popreko(1.2, 2, 1)}, 0, 0, 3, 2, 20, 0, 0, 0},
        {"both faces, main bars", {PoDuzini(u, 1.0, 3), Popreko(1.4, 3, 1)}, 1, 3, 2, 2, 20, 0, 0, 0},
        {"mesh and main bar", {Mreza(0.8, 1), Popreko(1.2, 1, 1)}, 0, 0, 2, 2, 20, 0, 0, 0},
        {"mesh both faces", {Mreza(0.8, 3), PoDuzini(ravna, 1.0, 2)}, 0, 0, 2, 2, 20, 0, 0, 0},
        {"thickness raised", {PoDuzini(ravna, 1.0, 3)}, 0, 0, 3, 4, 5, 0, 0, 0},
        {"thickness at the covers", {PoDuzini(ravna, 1.0, 3)}, 0, 0, 3, 4, 7, 0, 0, 0},
        {"turned wall", {PoDuzini(u, 1.0, 1), Popreko(1.2, 1, 1)}, 2, 2, 2, 2, 20, 1, 1, 0},
        {"wall not turned", {PoDuzini(u, 1.0, 1), Popreko(1.2, 1, 1)}, 2, 2, 2, 2, 20, 1, 0, 0},
        {"partial", {Popreko(1.2, 1, 0), PoDuzini(Poli({CTacka(0, 0, 0), CTacka(600, 0, 0)}), 1.0, 1)},
         0, 0, 2, 2, 20, 0, 0, 1},
        {"main bar first", {Popreko(1.2, 1, 1), PoDuzini(ravna, 1.0, 1)}, 2, 2, 2, 2, 20, 0, 0, 0},
        {"empty", {}, 1, 1, 2, 2, 20, 0, 0, 0},
    };
    std::string z;
    for (SSlucaj const& s : slucajevi)
    {
        z += std::string(s.ime) + "\n";
        CRasporedPresekaPloce l;
        for (Rec const& r : s.podaci)
            l.Podaci().Add(r);
        l.PostaviTipElementa(s.tip);
        l.PostaviObrniStranu(s.obrni);
        l.PostaviParcijalni(s.parcijalni, 0.01);
        z += Zapis(l, s.aLevo, s.aDesno, s.aGore, s.aDole, s.Dpl);
    }
    uzorak::Proveri("cmdsections/tests/uzorci/RasporedPresekaPloce.txt", z);
}
} // namespace
} // namespace RasporedPresekaPloceTests
