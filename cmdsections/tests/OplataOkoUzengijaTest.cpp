// The concrete outline about a section's stirrups: about one circular stirrup, from the outline
// template of one stirrup, about the envelope of any stirrups, failures and extra covers.
#include "CeoPresekFixture.h"
#include "cmdsections/engine/PodaciSerijeZaPresek.h"
#include "cmdsections/kernel/OplataOkoUzengija.h"
#include "entitystore/Serija.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace OplataOkoUzengijaTests
{
namespace
{
// Oplata() stores the given stirrups as positions and runs the outline function on them; the tests
// then read the result from m_oplata. Each call replaces the result of the one before.
class OplataOkoUzengija : public CeoPresekFixture
{
protected:
    // Builds the two parallel arrays the function takes: ids[i] is the stored position of
    // uzengije[i]. The same hook type is used at both ends. By default there is no template (-1)
    // and no extra cover, and the return value is 1 on success and 0 on failure.
    int Oplata(std::vector<CPoliLinija3d> const& u, double x, int sablon = -1,
               CArray<double, double> const* ofseti = nullptr, int kuka = etkSlobodan)
    {
        OCArray<CPoliLinija3d> uzengije;
        OCArray<CId> ids;
        for (auto const& p : u)
        {
            uzengije.Add(p);
            ids.Add(Uzengija(p, kuka, kuka));
        }
        return DajOplatuOkoUzengija(uzengije, ids, m_oplata, x, sablon, ofseti, m_tol);
    }
    // Arcs are kept in the projection, so a ring gives the area of a true circle and not of a
    // polygon. The absolute value makes the result independent of the outline's direction.
    double Povrsina(int i = 0) const
    {
        CPoliLinija2d d;
        m_oplata[i].GetProjektovanuPoli2dSaLukovima(d, m_tol);
        return std::fabs(d.Povrsina(m_tol));
    }
    // Hides the formwork id of the same name inherited from the base fixture. In this class and
    // its tests the name means the resulting outlines, while the base fixture's methods still use
    // the id.
    OCArray<CPoliLinija3d> m_oplata;
};
} // namespace

TEST_F(OplataOkoUzengija, OneCircularStirrupGivesTheCircleGrownByTheCover)
{
    // The circle has its centre at (100, 40) and radius 10. The expected outlines lie about (0, 0)
    // or (10, 10), so the place of the bar in the model does not carry over.
    CGeometrijaSipke krug;
    ASSERT_TRUE(krug.SetKrug(CTacka(100, 40, 0), CTacka(110, 40, 0), 5, CVektor(0, 0, 1)));
    CId const id = Pozicija(L"B500B", L"8", &krug);
    OCArray<CId> ids;
    ids.Add(id);
    CRasporedSipkiPreseka r;
    // Reads the stirrup outline from the stored position, so m_aUzengije runs parallel to ids.
    r.UcitajPozicijeUzengija(ids);
    ASSERT_EQ(1, r.m_aUzengije.GetSize());
    double const t = m_tol.GetTackaToler();
    struct
    {
        double x;
        int sablon;
        // The expected radius is 10 + x, and the centre has the same value on both axes: 0, or 10
        // when the template is -2.
        double r, centar;
    } const slucajevi[] = {{2, -1, 12, 0},
                           {-2, -1, 8, 0},
                           {0, -1, 10, 0},
                           {2 * t, -1, 10, 0},
                           {2, -2, 12, 10},
                           {-2, -2, 8, 10},
                           {0, -2, 10, 10},
                           {-9.5, -1, 0.5, 0},
                           {12, 0, 22, 0},
                           // Covers under a unit grow or shrink the circle as well.
                           {0.5, -1, 10.5, 0},
                           {1, -1, 11, 0},
                           {-0.5, -1, 9.5, 0}};
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.x << " " << s.sablon);
        ASSERT_EQ(1, DajOplatuOkoUzengija(r.m_aUzengije, ids, m_oplata, s.x, s.sablon, nullptr, m_tol));
        ASSERT_EQ(1, m_oplata.GetSize());
        CGabarit const& g = m_oplata[0].GetGabarit();
        // The least X is centre - radius and the greatest Y is centre + radius, so together they
        // fix both values. For cover 2 and template -2 they are -2 and 22.
        EXPECT_NEAR(s.centar - s.r, g.GetMinTeme().GetX(), kEps);
        EXPECT_NEAR(s.centar + s.r, g.GetMaxTeme().GetY(), kEps);
        EXPECT_TRUE(m_oplata[0].Zatvorena(m_tol));
    }
    // An inward cover beyond the radius leaves no circle on either side.
    EXPECT_EQ(0, DajOplatuOkoUzengija(r.m_aUzengije, ids, m_oplata, -10.5, -1, nullptr, m_tol));

    // The stirrup's series cut in a section: the circle lies on the first quadrant.
    OCArray<CPodaciSerijeZaPresek> serije;
    CPodaciSerijeZaPresek zapis;
    // The series is added under the same circular position, so the bar's radius is again 10.
    zapis.m_idSerije = U(id, 1, new CKonstSerijaUpoduznomPreseku);
    serije.Add(zapis);
    for (double x : {2.0, -2.0, 0.0})
    {
        SCOPED_TRACE(x);
        ASSERT_EQ(1, DajPresekOplateU2d(serije, m_oplata, x, nullptr, m_tol));
        ASSERT_EQ(1, m_oplata.GetSize());
        CGabarit const& g = m_oplata[0].GetGabarit();
        // The centre stays at (10, 10) whatever the cover. At cover 0 the circle touches both
        // axes; at 2 it reaches from -2 to 22.
        EXPECT_NEAR(10 - (10 + x), g.GetMinTeme().GetX(), kEps);
        EXPECT_NEAR(10 + (10 + x), g.GetMaxTeme().GetY(), kEps);
    }
}

TEST_F(OplataOkoUzengija, StirrupsAnyHowGiveTheirEnvelopeMovedOutOrInByTheCover)
{
    // A ring of two half arcs about (15,25), radius 10.
    CPoliLinija3d prsten;
    {
        int greska = 0;
        CPoliLinija2d p;
        // The first arc goes from the bottom over the right side to the top and the second returns
        // over the left side, so the ring closes counter-clockwise.
        EXPECT_TRUE(p.DodajSegmentBezProvereSamopresec(
            CLuk2d(CTacka2d(15, 15), CTacka2d(25, 25), CTacka2d(15, 35), greska), m_tol, false));
        EXPECT_TRUE(p.DodajSegmentBezProvereSamopresec(
            CLuk2d(CTacka2d(15, 35), CTacka2d(5, 25), CTacka2d(15, 15), greska), m_tol, false));
        // Both arc constructors report through this variable, so it is read after the second one.
        EXPECT_EQ(0, greska);
        prsten = CPoliLinija3d(p, m_tol);
    }
    // A 30 x 30 square that overlaps the 30 x 50 rectangle in x 20 to 30 and y 10 to 40. That is
    // 300, so the union has an area of 1500 + 900 - 300 = 2100.
    CPoliLinija3d const drugi =
        Poli({CTacka(20, 10, 0), CTacka(50, 10, 0), CTacka(50, 40, 0), CTacka(20, 40, 0), CTacka(20, 10, 0)});
    // Apart from the outer one: the largest of the contours is taken, whichever comes first.
    CPoliLinija3d const unutra =
        Poli({CTacka(5, 5, 0), CTacka(25, 5, 0), CTacka(25, 45, 0), CTacka(5, 45, 0), CTacka(5, 5, 0)});
    // The rectangle of 30 x 50 again, but clockwise, to show that the union does not depend on the
    // direction of the stirrups.
    CPoliLinija3d const obrnut =
        Poli({CTacka(0, 0, 0), CTacka(0, 50, 0), CTacka(30, 50, 0), CTacka(30, 0, 0), CTacka(0, 0, 0)});
    struct
    {
        char const* ime;
        std::vector<CPoliLinija3d> u;
        double x;
        // The box alone would not tell the envelope from a plain bounding rectangle: for the two
        // overlapping stirrups that would be 50 x 50 = 2500, not 2100. With cover 1 the first
        // grows to 32 x 52, and the second adds the 20 x 32 beyond x 31.
        double x0, y0, x1, y1, povrsina;
    } const slucajevi[] = {
        {"outside", {Pravougaonik()}, 3, -3, -3, 33, 53, 36 * 56},
        {"inside", {Pravougaonik()}, -3, 3, 3, 27, 47, 24 * 44},
        {"on the axes", {Pravougaonik()}, 0, 0, 0, 30, 50, 1500},
        {"two overlapping at 0", {Pravougaonik(), drugi}, 0, 0, 0, 50, 50, 1500 + 900 - 300},
        {"two overlapping outside", {Pravougaonik(), drugi}, 1, -1, -1, 51, 51, 32 * 52 + 20 * 32},
        {"one inside, the outer first", {Pravougaonik(), unutra}, 0, 0, 0, 30, 50, 1500},
        {"one inside, the inner first", {unutra, Pravougaonik()}, 0, 0, 0, 30, 50, 1500},
        {"two overlapping, the first clockwise", {obrnut, drugi}, 0, 0, 0, 50, 50, 1500 + 900 - 300},
        {"two overlapping, the second clockwise", {drugi, obrnut}, 0, 0, 0, 50, 50, 1500 + 900 - 300},
        {"a ring of two arcs", {prsten}, 2, 3, 13, 27, 37, std::numbers::pi * 144},
    };
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        ASSERT_EQ(1, Oplata(s.u, s.x));
        ASSERT_EQ(1, m_oplata.GetSize());
        CGabarit const& g = m_oplata[0].GetGabarit();
        EXPECT_NEAR(s.x0, g.GetMinTeme().GetX(), kEps);
        EXPECT_NEAR(s.y0, g.GetMinTeme().GetY(), kEps);
        EXPECT_NEAR(s.x1, g.GetMaxTeme().GetX(), kEps);
        EXPECT_NEAR(s.y1, g.GetMaxTeme().GetY(), kEps);
        if (!std::isnan(s.povrsina))
        {
            EXPECT_NEAR(s.povrsina, Povrsina(), 1e-2);
        }
    }
}

// Formwork corners stay square: the outline is straight sides only, one vertex per corner.
TEST_F(OplataOkoUzengija, TheOutlineAboutTheEnvelopeHasSquareCorners)
{
    CPoliLinija3d const drugi =
        Poli({CTacka(20, 10, 0), CTacka(50, 10, 0), CTacka(50, 40, 0), CTacka(20, 40, 0), CTacka(20, 10, 0)});
    struct
    {
        char const* ime;
        std::vector<CPoliLinija3d> u;
        double x;
        // The corners of the outline after the cover is applied. For two overlapping stirrups with
        // cover 1, the right side at x 31 meets the second stirrup's sides at y 9 and y 41, which
        // gives the inward corners.
        std::vector<CTacka2d> uglovi;
    } const slucajevi[] = {
        {"outside", {Pravougaonik()}, 3, {{-3, -3}, {33, -3}, {33, 53}, {-3, 53}}},
        {"small cover",
         {Pravougaonik()},
         0.01,
         {{-0.01, -0.01}, {30.01, -0.01}, {30.01, 50.01}, {-0.01, 50.01}}},
        {"inside", {Pravougaonik()}, -3, {{3, 3}, {27, 3}, {27, 47}, {3, 47}}},
        {"two overlapping outside",
         {Pravougaonik(), drugi},
         1,
         {{-1, -1}, {31, -1}, {31, 9}, {51, 9}, {51, 41}, {31, 41}, {31, 51}, {-1, 51}}},
    };
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        ASSERT_EQ(1, Oplata(s.u, s.x));
        ASSERT_EQ(1, m_oplata.GetSize());
        CPoliLinija2d d;
        m_oplata[0].GetProjektovanuPoli2dSaLukovima(d, m_tol);
        // A rounded or cut corner would add a segment, so the count must equal the number of
        // corners.
        ASSERT_EQ((int)s.uglovi.size(), d.BrojSegmenata());
        for (int i = 0; i < d.BrojSegmenata(); ++i)
        {
            CDuz2d duz;
            CLuk2d luk;
            EXPECT_EQ(CSegment2d::SG_DUZ2D, d.GetSegment(i, duz, luk, m_tol)) << i;
        }
        // Every expected corner is a vertex of the outline.
        for (auto const& u : s.uglovi)
        {
            // The outline may start at any corner and run either way, so the corner is searched
            // for among all nodes.
            bool ima = false;
            for (int i = 0; i < m_oplata[0].BrojCvorova() && !ima; ++i)
                ima = std::fabs(m_oplata[0].GetCvor(i).GetX() - u.GetX()) < kEps &&
                      std::fabs(m_oplata[0].GetCvor(i).GetY() - u.GetY()) < kEps;
            EXPECT_TRUE(ima) << u.GetX() << ", " << u.GetY();
        }
    }
}

TEST_F(OplataOkoUzengija, AStirrupOffThePlaneOrLeftOpenGivesNoOutline)
{
    // The third node is at z 5 and the others are at 0. One such stirrup makes the whole call
    // fail, even beside a good rectangle.
    CPoliLinija3d const kriva =
        Poli({CTacka(0, 0, 0), CTacka(30, 0, 0), CTacka(30, 50, 5), CTacka(0, 50, 0), CTacka(0, 0, 0)});
    EXPECT_EQ(0, Oplata({Pravougaonik(), kriva}, 3));
    // The rectangle succeeds on its own, so the failure above comes from the other stirrup.
    EXPECT_EQ(1, Oplata({Pravougaonik()}, 3));

    // An open stirrup is closed by the outlines of its hooks; without a readable position there
    // are none and it stays open.
    CPoliLinija3d const u = Poli({CTacka(0, 50, 0), CTacka(0, 0, 0), CTacka(30, 0, 0), CTacka(30, 50, 0)});
    ASSERT_EQ(1, Oplata({u}, 3));
    EXPECT_TRUE(m_oplata[0].Zatvorena(m_tol));
    CGabarit const& g = m_oplata[0].GetGabarit();
    EXPECT_NEAR(-3, g.GetMinTeme().GetX(), kEps);
    // The side that closes the open top at y 50 is moved out by the cover of 3 like the rest.
    EXPECT_NEAR(53, g.GetMaxTeme().GetY(), kEps);
    // The arrays are filled by hand because Oplata() would store a position for each stirrup, and
    // the second one here must have a null id.
    OCArray<CPoliLinija3d> uzengije;
    uzengije.Add(Pravougaonik());
    uzengije.Add(u);
    OCArray<CId> ids;
    ids.Add(Uzengija(Pravougaonik()));
    ids.Add(CId());
    EXPECT_EQ(0, DajOplatuOkoUzengija(uzengije, ids, m_oplata, 0, -1, nullptr, m_tol));
}

TEST_F(OplataOkoUzengija, ExtraCoverPerSegmentActsOnTheOutline)
{
    // One value for each of the rectangle's four segments.
    CArray<double, double> nule, jedan;
    for (int i = 0; i < 4; ++i)
    {
        nule.Add(0);
        jedan.Add(i == 0 ? 2 : 0);
    }
    // Zeros must give the same 30 x 50 outline, so passing an array changes nothing by itself.
    ASSERT_EQ(1, Oplata({Pravougaonik()}, 0, -1, &nule));
    EXPECT_NEAR(1500, Povrsina(), 1e-6);
    // Moving the first segment, 30 long, out by 2 adds a strip of 2 x 30, which makes 1560.
    ASSERT_EQ(1, Oplata({Pravougaonik()}, 0, -1, &jedan));
    EXPECT_NEAR(1500 + 2 * 30, Povrsina(), 1e-6);
}

TEST_F(OplataOkoUzengija, OneStirrupOfAKnownTemplateTakesTheTemplateOutlineInItsOwnTurn)
{
    // The pitched stirrup turned a quarter: its template outline has straight edges only, and
    // so has the envelope's (square corners).
    CPoliLinija3d u = Poli({CTacka(10, 40, 0), CTacka(20, 30, 0), CTacka(0, 10, 0), CTacka(0, 0, 0),
                            CTacka(40, 0, 0), CTacka(40, 10, 0), CTacka(20, 30, 0), CTacka(30, 40, 0)});
    CTransform okret;
    okret.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), std::numbers::pi / 2);
    // The stirrup is turned before it is stored, so the outline and its position agree. The turn
    // takes (x, y) to (-y, x).
    u.Transformisi(okret);
    ASSERT_EQ(1, Oplata({u}, 2, 5));
    ASSERT_EQ(1, m_oplata.GetSize());
    EXPECT_EQ(0, m_oplata[0].BrojLukova());
    // Eight corners, with the first one repeated at the end to close the outline.
    EXPECT_EQ(9, m_oplata[0].BrojCvorova());
    // The base (0,0)-(40,0) moved out by 2 now lies at x 2 from x 0 to 40 turned.
    CGabarit const& g = m_oplata[0].GetGabarit();
    // The base side lies at y -2 after the cover, which the turn takes to x 2. Its ends at x -2
    // and 42 become the least and greatest Y.
    EXPECT_NEAR(2, g.GetMaxTeme().GetX(), kEps);
    EXPECT_NEAR(-2, g.GetMinTeme().GetY(), kEps);
    EXPECT_NEAR(42, g.GetMaxTeme().GetY(), kEps);
    // Every corner, in the stirrup's own frame: the top 2 past the upper legs' ends, the pitched
    // legs moved out by 2 (2√2 along y), the base rectangle by 2.
    double const w = 2 * std::numbers::sqrt2;
    // The right leg from (40, 10) to (20, 30) lies on x + y = 50. Moved out by 2 it lies on x + y
    // = 50 + 2√2, so it meets x 42 at y 8 + 2√2 and x 32 at y 18 + 2√2. The left leg mirrors it
    // about x 20.
    std::vector<CTacka> const uglovi = {CTacka(8, 42, 0),     CTacka(32, 42, 0),    CTacka(32, 18 + w, 0),
                                        CTacka(42, 8 + w, 0), CTacka(42, -2, 0),    CTacka(-2, -2, 0),
                                        CTacka(-2, 8 + w, 0), CTacka(8, 18 + w, 0), CTacka(8, 42, 0)};
    ASSERT_EQ(9, m_oplata[0].BrojCvorova());
    for (int i = 0; i < 9; ++i)
    {
        CTacka c = uglovi[i];
        // The expected corners get the same turn as the stirrup and are compared index by index,
        // so the starting corner and the direction are checked too.
        c.Transformisi(okret);
        EXPECT_TRUE(c.IsEqual(m_oplata[0].GetCvor(i), m_tol)) << i;
    }

    // The same stirrup without a template, so the outline comes from the envelope.
    ASSERT_EQ(1, Oplata({u}, 2, -1));
    EXPECT_EQ(0, m_oplata[0].BrojLukova());
}
} // namespace OplataOkoUzengijaTests
