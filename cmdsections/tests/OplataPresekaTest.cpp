// The outline refinements: the circle about a spiral, extra cover of single segments and the
// slab; the release of host curves and the position tests.
#include "cmdsections/kernel/OplataPreseka.h"
#include "PresekFixture.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "host/AcDbLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace OplataPresekaTests
{
namespace
{
CToler const kTol;

// The outline runs counter-clockwise from (x0, y0): segment 0 is the bottom, 1 the right side and
// 2 the top. The extra cover cases depend on this order.
CPoliLinija3d Pravougaonik(double x0, double y0, double x1, double y1)
{
    return CPoliLinija3d(CPoliLinija2d(CGabarit2d(CTacka2d(x0, y0), CTacka2d(x1, y1))), kTol);
}

// Drops Z. A closed outline gives its first node again at the end, so a circle of two arcs yields
// three points.
std::vector<CTacka2d> Cvorovi(CPoliLinija3d const& p)
{
    std::vector<CTacka2d> c;
    for (int i = 0; i < p.BrojCvorova(); ++i)
        c.emplace_back(p.GetCvor(i).GetX(), p.GetCvor(i).GetY());
    return c;
}

bool Isti(std::vector<CTacka2d> const& a, std::vector<CTacka2d> const& b)
{
    // Also keeps b[i] within range in the loop below.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (CTacka2d::OdstojanjeTacaka(a[i], b[i]) > 1e-9) return false;
    return true;
}

// In either direction.
bool Ima(OCArray<CPoliLinija3d> const& oplate, std::vector<CTacka2d> cvorovi)
{
    // Reversal is the one freedom allowed: a piece that starts at another node does not match. The
    // slab pieces are open, so their ends are fixed.
    for (int i = 0; i < oplate.GetSize(); ++i)
    {
        std::vector<CTacka2d> c = Cvorovi(oplate[i]);
        if (Isti(c, cvorovi)) return true;
        std::reverse(c.begin(), c.end());
        if (Isti(c, cvorovi)) return true;
    }
    return false;
}

// One extra cover per segment, the given ones first and the rest 0.
CArray<double, double> Ofseti(int n, std::vector<double> const& v)
{
    CArray<double, double> a;
    a.SetSize(n);
    // Ofseti(8, {0, 0, 0, 0, 2}) gives 2 at index 4 and 0 at the other seven. Values beyond n are
    // left out.
    for (int i = 0; i < n; ++i)
        a[i] = i < static_cast<int>(v.size()) ? v[i] : 0;
    return a;
}
} // namespace

TEST(OplataPreseka, SlabOnEverySideAndExtent)
{
    using T = CTacka2d;
    struct Slucaj
    {
        char const* ime;
        // strana is the side of the outline that carries the slab: 0 top, 1 bottom, 2 left, 3
        // right. obim is its extent: 0 both ways, 1 left, 2 right. With strana 2 and 3, extent 1
        // is the lower end.
        int strana, obim;
        double levo, desno;
        // The slab sticks out by 0.4 of the box along it: 12 for the width of 30, from -12 to 42,
        // and 20 for the height of 50, from -20 to 70. Both ways it splits the outline into the
        // slab's outer edge and the rest; one way it leaves a single open piece.
        std::vector<std::vector<T>> delovi;
    };
    std::vector<Slucaj> const slucajevi = {
        {"top, both sides",
         0,
         0,
         20,
         20,
         {{T(-12, 50), T(42, 50)}, {T(-12, 30), T(0, 30), T(0, 0), T(30, 0), T(30, 30), T(42, 30)}}},
        {"bottom, both sides",
         1,
         0,
         20,
         20,
         {{T(-12, 0), T(42, 0)}, {T(-12, 20), T(0, 20), T(0, 50), T(30, 50), T(30, 20), T(42, 20)}}},
        // Left and right as seen with the slab side turned to the top.
        {"top, left only", 0, 1, 20, 0, {{T(-12, 30), T(0, 30), T(0, 0), T(30, 0), T(30, 50), T(-12, 50)}}},
        {"top, right only, its own thickness",
         0,
         2,
         0,
         10,
         {{T(42, 40), T(30, 40), T(30, 0), T(0, 0), T(0, 50), T(42, 50)}}},
        {"left side, both",
         2,
         0,
         10,
         10,
         {{T(0, -20), T(0, 70)}, {T(10, -20), T(10, 0), T(30, 0), T(30, 50), T(10, 50), T(10, 70)}}},
        {"left side, left only: the lower end",
         2,
         1,
         10,
         0,
         {{T(10, -20), T(10, 0), T(30, 0), T(30, 50), T(0, 50), T(0, -20)}}},
        {"right side, left only: the lower end",
         3,
         1,
         10,
         0,
         {{T(20, -20), T(20, 0), T(0, 0), T(0, 50), T(30, 50), T(30, -20)}}},
        {"right side, both",
         3,
         0,
         10,
         10,
         {{T(30, -20), T(30, 70)}, {T(20, -20), T(20, 0), T(0, 0), T(0, 50), T(20, 50), T(20, 70)}}},
    };
    for (Slucaj const& s : slucajevi)
    {
        OCArray<CPoliLinija3d> o;
        o.Add(Pravougaonik(0, 0, 30, 50));
        ASSERT_TRUE(ProjektujPolilinijeNaRavan(o, s.levo, s.desno, s.strana, s.obim, CToler::gDefltTol))
            << s.ime;
        // The pieces replace the rectangle in the same array. Ima() shows that a piece is there,
        // and the count shows that nothing else is.
        ASSERT_EQ(static_cast<int>(s.delovi.size()), o.GetSize()) << s.ime;
        for (auto const& d : s.delovi)
            EXPECT_TRUE(Ima(o, d)) << s.ime << " lacks a piece of " << d.size() << " nodes";
    }
}

TEST(OplataPreseka, SlabThatCannotBeAttachedChangesNothing)
{
    struct Slucaj
    {
        char const* ime;
        int obim;
        double levo, desno;
    };
    // A slab both ways needs both thicknesses, while a slab to one side needs just its own; the 20
    // given for the other side does not help. A thickness of 60 or 50.5 does not fit into the
    // height of 50.
    for (Slucaj const& s :
         {Slucaj{"both sides, right thickness 0", 0, 20, 0}, Slucaj{"both sides, left thickness 0", 0, 0, 20},
          Slucaj{"left only, its thickness 0", 1, 0, 20}, Slucaj{"right only, its thickness 0", 2, 20, 0},
          Slucaj{"deeper than the outline", 0, 60, 20}, Slucaj{"just as deep", 0, 50.5, 20}})
    {
        OCArray<CPoliLinija3d> o;
        o.Add(Pravougaonik(0, 0, 30, 50));
        EXPECT_FALSE(ProjektujPolilinijeNaRavan(o, s.levo, s.desno, 0, s.obim, CToler::gDefltTol)) << s.ime;
        // A refused slab must leave the array as it was, with the same nodes in the same order.
        ASSERT_EQ(1, o.GetSize()) << s.ime;
        EXPECT_TRUE(Isti(Cvorovi(Pravougaonik(0, 0, 30, 50)), Cvorovi(o[0]))) << s.ime;
    }
    // An open outline takes no slab.
    OCArray<CPoliLinija2d> izlaz;
    // One entry put in beforehand, so that a count still at 1 shows that nothing was added or
    // removed.
    izlaz.Add(CPoliLinija2d());
    CPoliLinija2d otvorena(CDuz2d(CTacka2d(0, 0), CTacka2d(30, 0)), kTol);
    EXPECT_FALSE(UkljuciPlocu(otvorena, izlaz, 0, 20, 20, otvorena.GetGabarit(), kTol));
    EXPECT_EQ(1, izlaz.GetSize());
}

TEST(OplataPreseka, SlabGoesToTheFirstOutlineThatTakesIt)
{
    // The box of both outlines sets the slab's top: only the taller one reaches it.
    OCArray<CPoliLinija3d> o;
    // The common box is 120 x 50, so a slab 20 thick lies between y 30 and 50. This outline ends
    // at y 20 and cannot take it.
    o.Add(Pravougaonik(100, 0, 120, 20));
    o.Add(Pravougaonik(0, 0, 30, 50));
    ASSERT_TRUE(ProjektujPolilinijeNaRavan(o, 20, 20, 0, 0, CToler::gDefltTol));
    // The short outline stays untouched at index 0, and the taller one becomes two pieces.
    ASSERT_EQ(3, o.GetSize());
    EXPECT_TRUE(Isti(Cvorovi(Pravougaonik(100, 0, 120, 20)), Cvorovi(o[0])));
    // The overhang follows the common box: 0.4 x 120 = 48, so the edge runs from -48 to 168.
    EXPECT_TRUE(Ima(o, {CTacka2d(-48, 50), CTacka2d(168, 50)}));
}

TEST(OplataPreseka, ExtraCoverMovesOnlyItsSegment)
{
    struct Slucaj
    {
        char const* ime;
        CPoliLinija3d oplata;
        std::vector<double> ofseti;
        // For the cases expected to fail only the return value is checked, not what is left in the
        // array.
        bool uspeh;
        CGabarit2d gabarit; // of the result
    };
    CGabarit2d const pravougaonik(CTacka2d(0, 0), CTacka2d(30, 50));
    std::vector<Slucaj> const slucajevi = {
        {"all zeros", Pravougaonik(0, 0, 30, 50), {0, 0, 0, 0}, true, pravougaonik},
        {"bottom by 2",
         Pravougaonik(0, 0, 30, 50),
         {2, 0, 0, 0},
         true,
         CGabarit2d(CTacka2d(0, -2), CTacka2d(30, 50))},
        {"right side by 3",
         Pravougaonik(0, 0, 30, 50),
         {0, 3, 0, 0},
         true,
         CGabarit2d(CTacka2d(0, 0), CTacka2d(33, 50))},
        {"top less cover",
         Pravougaonik(0, 0, 30, 50),
         {0, 0, -5, 0},
         true,
         CGabarit2d(CTacka2d(0, 0), CTacka2d(30, 45))},
        {"open outline, bottom by 2",
         Poli({CTacka(0, 50, 0), CTacka(0, 0, 0), CTacka(30, 0, 0), CTacka(30, 50, 0)}),
         {0, 2, 0},
         true,
         CGabarit2d(CTacka2d(0, -2), CTacka2d(30, 50))},
        {"a segment seen end-on",
         Poli({CTacka(0, 0, 0), CTacka(30, 0, 0), CTacka(30, 0, 10), CTacka(30, 50, 10)}),
         {0, 1, 0},
         false,
         pravougaonik},
        {"fewer values than segments", Pravougaonik(0, 0, 30, 50), {0, 0, 0}, false, pravougaonik},
    };
    // A positive value moves a segment outwards and a negative one inwards: -5 lowers the top from
    // 50 to 45. The segment seen end-on projects to a point and has no side to move to, so the
    // call fails. Three values for four segments fail as well.
    for (Slucaj const& s : slucajevi)
    {
        OCArray<CPoliLinija3d> o;
        o.Add(s.oplata);
        ASSERT_EQ(s.uspeh,
                  PrimeniOfsetSegmenata(o, Ofseti(static_cast<int>(s.ofseti.size()), s.ofseti), kTol))
            << s.ime;
        if (!s.uspeh) continue;
        ASSERT_EQ(1, o.GetSize()) << s.ime;
        CPoliLinija2d r;
        o[0].GetProjektovanuPoli2d(r, kTol);
        EXPECT_TRUE(r.GetGabarit().IsEqual(s.gabarit, kTol)) << s.ime;
        // The neighbours are made longer or shorter to meet the moved segment, and no joining
        // pieces are added. With the bottom moved by 2, the sides grow from 50 to 52.
        EXPECT_EQ(s.oplata.BrojSegmenata(), o[0].BrojSegmenata()) << s.ime;
        // The sides keep their lines: every node on the old or the moved lines.
        for (int i = 0; i < r.BrojCvorova(); ++i)
        {
            CTacka2d const t = r.GetCvor(i);
            bool const x = std::fabs(t.GetX() - s.gabarit.GetMinTeme().GetX()) < 1e-9 ||
                           std::fabs(t.GetX() - s.gabarit.GetMaxTeme().GetX()) < 1e-9;
            bool const y = std::fabs(t.GetY() - s.gabarit.GetMinTeme().GetY()) < 1e-9 ||
                           std::fabs(t.GetY() - s.gabarit.GetMaxTeme().GetY()) < 1e-9;
            // Requiring both coordinates on the box lines puts each node at a corner of the
            // expected box, which the box comparison alone would not show.
            EXPECT_TRUE(x && y) << s.ime << " node " << i;
        }
    }
    // The values run over the segments of all outlines in order.
    OCArray<CPoliLinija3d> dve;
    dve.Add(Pravougaonik(0, 0, 30, 50));
    dve.Add(Pravougaonik(100, 0, 130, 50));
    // The first outline uses values 0 to 3, so index 4 is the bottom of the second one, which
    // moves to y -2.
    ASSERT_TRUE(PrimeniOfsetSegmenata(dve, Ofseti(8, {0, 0, 0, 0, 2}), kTol));
    EXPECT_TRUE(Isti(Cvorovi(Pravougaonik(0, 0, 30, 50)), Cvorovi(dve[0])));
    EXPECT_TRUE(dve[1].GetGabarit().IsEqual(CGabarit(CTacka(100, -2, 0), CTacka(130, 50, 0)), kTol));
    OCArray<CPoliLinija3d> prazno;
    // No outlines and no values count as success.
    EXPECT_TRUE(PrimeniOfsetSegmenata(prazno, Ofseti(0, {}), kTol));
}

TEST(OplataPreseka, HostCurvesAreReleased)
{
    CArray<AcDbCurve*, AcDbCurve*> krive;
    krive.Add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    krive.Add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0)));
    // The test deletes neither line itself: both are handed over here, and the array must come
    // back empty.
    OslobodiKrive(krive);
    EXPECT_EQ(0, krive.GetSize());
}

class OplataPresekaTest : public PresekFixture
{
protected:
    // The axis runs 300 along Y and r is the radius, which the expected circle is computed from.
    CId SpiralnaPozicija(double r)
    {
        CGeometrijaSipke g;
        EXPECT_TRUE(g.SetSpirala(CTacka(0, 0, 0), CTacka(0, 300, 0), r, 10, CVektor(0, 0, 1)));
        return Pozicija(L"B500B", L"8", &g);
    }
    // Takes the next free number and moves the counter on, so later positions made from the same
    // counter do not repeat it.
    CId Promenljiva()
    {
        auto* p = new CVarPozicijaSipke;
        p->SetRedniBr(m_nSledeciBroj++);
        p->SetStrCelik(L"B500B");
        p->SetStrOblArm(L"12");
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return id;
    }
};

TEST_F(OplataPresekaTest, CircleAboutASpiral)
{
    // The function gets the id of a bar within the spiral position, not the id of the position.
    CId const sp = U(SpiralnaPozicija(10), 0, new CSipka);
    struct Slucaj
    {
        double ofset;
        bool uspeh;
    };
    // The circle's radius is 10 + offset: 12 and 0.5 are accepted, while 0 and -2 are refused.
    for (Slucaj const& s : {Slucaj{2, true}, Slucaj{-9.5, true}, Slucaj{-10, false}, Slucaj{-12, false}})
    {
        OCArray<CPoliLinija3d> izlaz;
        // Old content that must be gone afterwards: a success leaves just the circle and a failure
        // leaves the array empty.
        izlaz.Add(Pravougaonik(0, 0, 1, 1));
        ASSERT_EQ(s.uspeh, GetPresekSpiraleUPreseku(sp, izlaz, s.ofset, kTol)) << s.ofset;
        if (!s.uspeh)
        {
            EXPECT_EQ(0, izlaz.GetSize()) << s.ofset;
            continue;
        }
        ASSERT_EQ(1, izlaz.GetSize());
        CPoliLinija3d const& k = izlaz[0];
        double const a = 10 + s.ofset;
        ASSERT_EQ(2, k.BrojSegmenata());
        // The circle is two half arcs that meet on the X axis, at (a, 0) and (-a, 0). It lies
        // about the origin in the XY plane although the spiral runs along Y.
        EXPECT_TRUE(Isti(Cvorovi(k), {CTacka2d(a, 0), CTacka2d(-a, 0), CTacka2d(a, 0)})) << s.ofset;
        // The nodes alone do not tell which way each half bends. The midpoints do: the first arc
        // passes above the axis and the second below, so the circle runs counter-clockwise.
        CTacka const sredine[] = {CTacka(0, a, 0), CTacka(0, -a, 0)};
        for (int i = 0; i < 2; ++i)
        {
            CDuz duz;
            CLuk luk;
            ASSERT_EQ(ASegment3d::SG_LUK3D, k.GetSegment(i, duz, luk, kTol));
            EXPECT_TRUE(luk.SrednjaTacka().IsEqual(sredine[i], kTol)) << s.ofset << " arc " << i;
        }
    }
}

TEST_F(OplataPresekaTest, PositionTests)
{
    // An open polyline in one plane. It counts as a stirrup for a section although its ends do not
    // meet.
    CGeometrijaSipke const ravna(
        Poli({CTacka(0, 0, 0), CTacka(30, 0, 0), CTacka(30, 50, 0), CTacka(0, 50, 0)}));
    // The last node, at z 20, is off the plane of the first three.
    CGeometrijaSipke const kriva(
        Poli({CTacka(0, 0, 0), CTacka(30, 0, 0), CTacka(30, 50, 0), CTacka(0, 50, 20)}));
    CGeometrijaSipke prsten;
    ASSERT_TRUE(prsten.SetKrug(CTacka(0, 0, 0), CTacka(10, 0, 0), 0, CVektor(0, 0, 1)));
    CId const uzengija = Pozicija(L"B500B", L"12", &ravna);
    CId const sipka = U(uzengija, 0, new CSipka);
    struct Slucaj
    {
        char const* ime;
        CId id;
        // The second flag holds for a position of any of the kinds listed, while the first also
        // needs it to be constant, planar and not a spiral. That is why the variable, spiral and
        // out-of-plane rows differ in the two columns.
        bool uzengijaZaPresek, pozicija;
    };
    Slucaj const slucajevi[] = {
        {"planar constant stirrup", uzengija, true, true},
        {"ring", Pozicija(L"B500B", L"12", &prsten), true, true},
        {"variable position", Promenljiva(), false, true},
        {"spiral", SpiralnaPozicija(10), false, true},
        {"polyline off one plane", Pozicija(L"B500B", L"12", &kriva), false, true},
        {"null id", CId(), false, false},
        {"a bar's id", sipka, false, false},
        {"a formwork's id", m_oplata, false, false},
    };
    for (Slucaj const& s : slucajevi)
    {
        EXPECT_EQ(s.uzengijaZaPresek, DaLiJeUzengijaZaPresek(s.id)) << s.ime;
        // The ids of a bar and a formwork belong to existing objects of another kind, and they
        // must be refused just like the null id.
        EXPECT_EQ(s.pozicija, OtvoriPozicijuSipke(s.id)) << s.ime;
    }
}
} // namespace OplataPresekaTests
