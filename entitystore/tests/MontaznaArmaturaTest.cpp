/*
 * Checks a reinforcement entity that lays out bars in three ways: across a line, as chords of an
 * area and on stations of a section line. The first tests build the entity in memory through small
 * helpers that turn point lists into outlines and areas, and compare its counts, lengths, bar
 * positions and preview pixels with figures worked out by hand. The tests on the fixture store one
 * fully set area in a drawing and follow it through saving, drawing, rollback, dimension text and
 * records of older versions. Those record tests search the drawing's text for the very values that
 * SetUp gives, so the two must change together. The last test writes the whole state of a table of
 * entities into one text and compares it with a kept sample.
 */
#include "PregledUDijalogu.h"
#include "CrtezTest.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "ProksiZapis.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/Oplata.h"
#include "entitystore/Referenca.h"
#include "settings/EntityDrawSettings.h"
#include "settings/KonfigListaStilaKote_MontArm.h"
#include "settings/TumacJezikaKote_MontArm.h"
#include "gfxcontext/GfxContext.h"
#include "testkit/CmndPreview.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "host/AcGiWorldDraw.h"
#include "host/Arx.h"
#include "host/ColorIndex.h"
#include "settings/ZakonPromene.h"
#include "testkit/OpisPrimitiva.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <numeric>
#include <string>
#include <vector>

namespace MontaznaArmaturaTests
{
namespace
{
// An absolute tolerance, used alike for lengths in drawing units and for values turned into
// metres.
constexpr double kTol = 1e-6;

// Builds the polyline in space and projects it to the plane, so only x and y of the points count.
// The callers repeat the first point at the end to close the outline.
CPoliLinija2d Kontura(std::initializer_list<CTacka> tacke)
{
    CPoliLinija2d kontura;
    Poli(tacke).GetProjektovanuPoli2d(kontura, CToler::gDefltTol);
    return kontura;
}

// The outline must be closed by its last point. The error code of the constructor stays in here,
// and callers get the area alone.
CPovrsina2d Oblast(std::initializer_list<CTacka> tacke)
{
    int greska = 0;
    return CPovrsina2d(Kontura(tacke), greska);
}

// One corner lies at the origin and the sides run along x and y, so the stations across bars along
// x are plain y values from 0 to b.
CPovrsina2d Pravougaonik(double a, double b)
{
    return Oblast({CTacka(0, 0, 0), CTacka(a, 0, 0), CTacka(a, b, 0), CTacka(0, b, 0), CTacka(0, 0, 0)});
}

// Keeps the order in which DajSipke gives the bars. A bar split by an opening adds one length for
// each of its parts.
std::vector<double> Duzine(const CMontaznaArmatura& m)
{
    std::vector<CDuz> sipke;
    m.DajSipke(sipke);
    std::vector<double> d;
    for (const CDuz& s : sipke)
        d.push_back(s.Duzina());
    return d;
}

// Compares position by position, so callers that do not know the order sort first. The ASSERT on
// the sizes leaves only this helper, before an index could run past the shorter list, and the
// calling test goes on.
void OcekujDuzine(const std::vector<double>& ocekivane, const std::vector<double>& duzine)
{
    ASSERT_EQ(ocekivane.size(), duzine.size());
    for (size_t i = 0; i < duzine.size(); ++i)
        EXPECT_NEAR(ocekivane[i], duzine[i], 1e-6) << "bar " << i;
}

// An area of kind 2 with bars along the direction and spacing e.
CMontaznaArmatura UOblasti(const CPovrsina2d& oblast, const CVektor2d& pravac, double razmak,
                           const CTransform& ravan = CTransform())
{
    // The kind, the area, the spacing and the direction are all in place before
    // SracunajDuzi2dSipaka works out the chords. The direction is handed over as a segment from
    // the origin to the tip of pravac.
    CMontaznaArmatura m;
    m.PostaviVrstu(CMontaznaArmatura::evOblast);
    m.PostaviPov3dOblasti(CPovrsina3d(oblast, ravan));
    m.SetRazmak(razmak);
    m.OdrediPocetnuDuz2dLinijeSerije(CDuz2d(CTacka2d(0, 0), CTacka2d(0, 0) + pravac));
    m.SracunajDuzi2dSipaka();
    return m;
}

TEST(MontaznaArmaturaTest, IsAnInstanceOfItsOwnKindAndStyleClass)
{
    const AcRxClass* cls = acrxFindClassByDxfName(L"S4MONTARM");
    ASSERT_TRUE(cls);
    EXPECT_EQ(std::wstring(L"CMontaznaArmatura"), cls->name());
    CMontaznaArmatura m;
    EXPECT_EQ(17, m.TipEntiteta());
    EXPECT_EQ(tiMontArm, m.TipInstance());
    EXPECT_EQ(S4Entity::ekInstanca, m.KarakterEntiteta());
    // Starts as another class, so that MontArm below proves that the call filled it in.
    EKlasaStilaKotiranja klasa = Sipka;
    EXPECT_TRUE(m.KlasaStilaKotiranja(&klasa));
    EXPECT_EQ(MontArm, klasa);
    EXPECT_EQ(CMontaznaArmatura::evLinija, m.DajVrstu());
    // 3 is taken, and 0, 4 and -1 after it change nothing, so the section kind must still be there
    // at the end.
    for (int vrsta : {3, 0, 4, -1})
        m.PostaviVrstu(vrsta);
    EXPECT_EQ(CMontaznaArmatura::evPresek, m.DajVrstu());
}

// Width, spacing and count: a spacing keeps the width, a width keeps the spacing, a count keeps
// the width; values out of range change nothing.
TEST(MontaznaArmaturaTest, SpacingWidthAndCountKeepTheirPartner)
{
    // One step on an entity that all steps share: each starts from the state the one before it
    // left, so their order is part of the test. A refused step repeats the figures of the row
    // above it.
    struct SKorak
    {
        const char* ime;
        void (*izmena)(CMontaznaArmatura&);
        double sirina, razmak;
        int n;
        // The width divided by the n - 1 gaps, or the set spacing when there is one bar. It may
        // differ from razmak, which keeps the value that was asked for.
        double stvarni;
    };
    // The number of gaps is the width over the spacing, rounded up, and there is one bar more than
    // gaps. 280 over 50 is 5.6, so 6 gaps, 7 bars and 46.67 between them; 300 over 40 is 7.5, so 8
    // gaps, 9 bars and 37.5. At the upper limit 120 / 99999 gives 99999 gaps and 100000 bars,
    // while 120 / 99999.5 would need 100001 and is refused. SetLEN moves a count out of range to
    // the nearest limit, where PostaviBrojKomada refuses it.
    const SKorak koraci[] = {
        {"spacing 50 over 280", [](CMontaznaArmatura& m) { m.SetRazmak(50); }, 280, 50, 7, 280.0 / 6},
        {"spacing 40 divides evenly", [](CMontaznaArmatura& m) { m.SetRazmak(40); }, 280, 40, 8, 40},
        {"width 300 keeps e", [](CMontaznaArmatura& m) { m.SetSirina(300); }, 300, 40, 9, 37.5},
        {"count 15 keeps L", [](CMontaznaArmatura& m) { m.PostaviBrojKomada(15); }, 300, 40, 15, 300.0 / 14},
        {"spacing 0 refused", [](CMontaznaArmatura& m) { m.SetRazmak(0); }, 300, 40, 15, 300.0 / 14},
        {"negative spacing refused", [](CMontaznaArmatura& m) { m.SetRazmak(-5); }, 300, 40, 15, 300.0 / 14},
        {"too many pieces refused", [](CMontaznaArmatura& m) { m.SetRazmak(1e-5); }, 300, 40, 15, 300.0 / 14},
        {"count 0 refused", [](CMontaznaArmatura& m) { m.PostaviBrojKomada(0); }, 300, 40, 15, 300.0 / 14},
        {"negative width refused", [](CMontaznaArmatura& m) { m.SetSirina(-1); }, 300, 40, 15, 300.0 / 14},
        {"count 1", [](CMontaznaArmatura& m) { m.PostaviBrojKomada(1); }, 300, 40, 1, 40},
        {"all three", [](CMontaznaArmatura& m) { m.SetLEN(120, 30, 5); }, 120, 30, 5, 30},
        {"all three below their ranges: the count to 1, the others kept",
         [](CMontaznaArmatura& m) { m.SetLEN(-1, -1, 0); }, 120, 30, 1, 30},
        {"all three at the ends of their ranges", [](CMontaznaArmatura& m) { m.SetLEN(0, 0, 100000); }, 0, 0,
         100000, 0},
        {"all three above: the count to the most", [](CMontaznaArmatura& m) { m.SetLEN(120, 30, 100001); },
         120, 30, 100000, 120.0 / 99999},
        {"all three again", [](CMontaznaArmatura& m) { m.SetLEN(120, 30, 5); }, 120, 30, 5, 30},
        {"spacing equal to the width: two", [](CMontaznaArmatura& m) { m.SetRazmak(120); }, 120, 120, 2, 120},
        {"spacing above the width: two", [](CMontaznaArmatura& m) { m.SetRazmak(121); }, 120, 121, 2, 120},
        {"spacing below the width: three", [](CMontaznaArmatura& m) { m.SetRazmak(119); }, 120, 119, 3, 60},
        {"count 2 keeps L", [](CMontaznaArmatura& m) { m.PostaviBrojKomada(2); }, 120, 119, 2, 120},
        {"width 0: one", [](CMontaznaArmatura& m) { m.SetSirina(0); }, 0, 119, 1, 119},
        {"width back", [](CMontaznaArmatura& m) { m.SetSirina(120); }, 120, 119, 3, 60},
        {"the most pieces", [](CMontaznaArmatura& m) { m.SetRazmak(120.0 / 99999); }, 120, 120.0 / 99999,
         100000, 120.0 / 99999},
        {"one piece more refused", [](CMontaznaArmatura& m) { m.SetRazmak(120.0 / 99999.5); }, 120,
         120.0 / 99999, 100000, 120.0 / 99999},
        {"count 1", [](CMontaznaArmatura& m) { m.PostaviBrojKomada(1); }, 120, 120.0 / 99999, 1,
         120.0 / 99999},
        {"count 100000", [](CMontaznaArmatura& m) { m.PostaviBrojKomada(100000); }, 120, 120.0 / 99999,
         100000, 120.0 / 99999},
        {"count 100001 refused", [](CMontaznaArmatura& m) { m.PostaviBrojKomada(100001); }, 120,
         120.0 / 99999, 100000, 120.0 / 99999},
    };
    CMontaznaArmatura m;
    m.SetSirina(280);
    EXPECT_EQ(1, m.DajBrojKomada()) << "no spacing yet: the count stays";
    for (const SKorak& k : koraci)
    {
        SCOPED_TRACE(k.ime);
        k.izmena(m);
        EXPECT_DOUBLE_EQ(k.sirina, m.GetSirina());
        EXPECT_DOUBLE_EQ(k.razmak, m.GetRazmak());
        EXPECT_EQ(k.n, m.DajBrojKomada());
        EXPECT_NEAR(k.stvarni, m.GetStvarniRazmak(), kTol);
    }
}

// The wastage factor takes 1 to 2 with both ends, the bar length any length above 0.
TEST(MontaznaArmaturaTest, WastageAndBarLengthAtTheEndsOfTheirRanges)
{
    // Both tables hold the ends of a range, values just outside it, a NaN and an infinity. NaN
    // needs its own row, because every ordered comparison with it is false and a check written the
    // wrong way round would let it in.
    const struct
    {
        double vrednost;
        bool uzeta;
    } rastur[] = {{1.0, true},    {2.0, true},           {1.5, true},      {0.999, false},
                  {2.001, false}, {std::nan(""), false}, {HUGE_VAL, false}},
      duzina[] = {{1e-9, true},  {300, true},           {0.0, false},
                  {-1.0, false}, {std::nan(""), false}, {HUGE_VAL, false}};
    for (const auto& r : rastur)
    {
        CMontaznaArmatura m;
        // 1.25 is a valid factor that does not occur in the table, so finding it afterwards means
        // that the value was refused. The bar length below uses 7 in the same way.
        m.PostaviRastur(1.25);
        m.PostaviRastur(r.vrednost);
        EXPECT_EQ(r.uzeta ? r.vrednost : 1.25, m.DajRastur()) << r.vrednost;
    }
    for (const auto& d : duzina)
    {
        CMontaznaArmatura m;
        m.SetDuzinaSipke(7);
        m.SetDuzinaSipke(d.vrednost);
        EXPECT_EQ(d.uzeta ? d.vrednost : 7, m.GetDuzinaSipke()) << d.vrednost;
    }
}

// Kind 1: n bars of length m start on the line, spread across it in the plane of the normal
// symmetrically about the line.
TEST(MontaznaArmaturaTest, AlongALineTheBarsSpreadAcrossTheLine)
{
    // The line is 200 long and the bars 170, so the end points below show that a bar takes its
    // length from SetDuzinaSipke and only its start and direction from the line.
    CMontaznaArmatura m;
    m.SetDuz(CDuz(CTacka(10, 20, 0), CTacka(210, 20, 0)), CVektor(0, 0, 1));
    // A bar length above 0 is taken, any other kept.
    for (auto [duzina, ocekivana] : std::vector<std::pair<double, double>>{
             {0.5, 0.5}, {0, 0.5}, {-1, 0.5}, {std::nan(""), 0.5}, {HUGE_VAL, 0.5}, {170, 170}})
    {
        m.SetDuzinaSipke(duzina);
        EXPECT_EQ(ocekivana, m.GetDuzinaSipke()) << duzina;
    }
    // The three values agree with each other: 280 / 20 is 14 gaps, so 15 bars.
    m.SetLEN(280, 20, 15);
    std::vector<CDuz> sipke;
    m.DajSipke(sipke);
    ASSERT_EQ(15u, sipke.size());
    for (int i = 0; i < 15; ++i)
    {
        // The first bar lies half the width, 140, below the line at y = -120. Bar 7 falls on the
        // line itself at y = 20, and bar 14 ends the series at y = 160.
        const double y = 20 - 140 + 20.0 * i;
        EXPECT_TRUE(sipke[i].GetTeme1().IsEqual(CTacka(10, y, 0), CToler::gDefltTol)) << i;
        EXPECT_TRUE(sipke[i].GetTeme2().IsEqual(CTacka(180, y, 0), CToler::gDefltTol)) << i;
    }
    // The sum is 15 * 170 = 2550 and counts the bars of one side. Two sides double the quantity
    // for the schedule to 30, while DajSipke is not asked again.
    EXPECT_NEAR(15 * 170, m.DajPribliznuDuzinuSipaka(), kTol);
    EXPECT_EQ(15, m.KolicinaZaSpecifikaciju());
    m.SetObostrano(1);
    EXPECT_EQ(30, m.KolicinaZaSpecifikaciju());
    // The argument turns drawing units into metres: 170 * 0.01 = 1.7. Bars of one length give a
    // constant law.
    const SZakonPromene zakon = m.DajZakonPromeneSipke(0.01);
    EXPECT_EQ(SZakonPromene::etKonstanta, zakon.m_nTip);
    EXPECT_NEAR(1.7, zakon.Konstanta(), kTol);

    // One bar has no gap to spread over and lies on the line. The vector still holds 15 bars from
    // the call before, so a size of 1 shows that DajSipke replaces its contents.
    m.PostaviBrojKomada(1);
    m.DajSipke(sipke);
    ASSERT_EQ(1u, sipke.size());
    EXPECT_TRUE(sipke[0].GetTeme1().IsEqual(CTacka(10, 20, 0), CToler::gDefltTol));
    // Two bars stand on both edges, the width apart.
    m.PostaviBrojKomada(2);
    m.DajSipke(sipke);
    ASSERT_EQ(2u, sipke.size());
    EXPECT_TRUE(sipke[0].GetTeme1().IsEqual(CTacka(10, -120, 0), CToler::gDefltTol));
    EXPECT_TRUE(sipke[1].GetTeme1().IsEqual(CTacka(10, 160, 0), CToler::gDefltTol));
}

// Two bars along a line stand the width apart across it: along the normal times the line, or
// along any perpendicular of the line when the normal runs along it.
TEST(MontaznaArmaturaTest, AlongALineTheBarsStandAcrossItWhateverItsNormal)
{
    struct SSlucaj
    {
        const char* ime;
        CVektor pravac, normala;
        // The product of normal and direction, in that order: z times x is y, z times y is -x, y
        // times x is -z. For a line along its normal the product is null, and only the checks on
        // distance and right angle apply.
        CVektor preko; // from the first bar to the second, 0 for any perpendicular
    } const slucajevi[] = {
        {"along x", CVektor(1, 0, 0), CVektor(0, 0, 1), CVektor(0, 1, 0)},
        {"along y", CVektor(0, 1, 0), CVektor(0, 0, 1), CVektor(-1, 0, 0)},
        {"along x, the normal y", CVektor(1, 0, 0), CVektor(0, 1, 0), CVektor(0, 0, -1)},
        {"along the normal", CVektor(0, 0, 1), CVektor(0, 0, 1), CVektor()},
        {"against the normal", CVektor(0, 0, -1), CVektor(0, 0, 1), CVektor()},
    };
    // A start off the origin in all three coordinates, so that an offset lost on the way would
    // show.
    const CTacka pocetak(10, 20, 5);
    for (const SSlucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        CMontaznaArmatura m;
        m.SetDuz(CDuz(pocetak, pocetak + c.pravac * 200), c.normala);
        m.SetDuzinaSipke(170);
        m.SetLEN(280, 20, 2);
        m.PostaviBrojKomada(2);
        std::vector<CDuz> sipke;
        m.DajSipke(sipke);
        ASSERT_EQ(2u, sipke.size());
        const CVektor razmak = sipke[1].GetTeme1() - sipke[0].GetTeme1();
        EXPECT_NEAR(280, razmak.Duzina(), kTol);
        EXPECT_NEAR(0, CVektor::SkalarniProizvod(razmak, c.pravac), kTol);
        if (!c.preko.IsNull(CToler::gDefltTol))
        {
            EXPECT_TRUE((c.preko * 280).IsEqual(razmak, CToler::gDefltTol));
        }
        // The middle between the two bars must be the start of the line, as the series is
        // symmetrical about it.
        const CTacka sredina = sipke[0].GetTeme1() + razmak * 0.5;
        EXPECT_TRUE(sredina.IsEqual(pocetak, CToler::gDefltTol));
        for (const CDuz& sipka : sipke)
            EXPECT_TRUE((c.pravac * 170).IsEqual(sipka.GetTeme2() - sipka.GetTeme1(), CToler::gDefltTol));
    }
}

// The worked example: a 3.00 x 2.00 m area at 0.01 m a unit, spacing 0.25 m.
TEST(MontaznaArmaturaTest, AnAreaOfThreeByTwoMetresGivesNineBarsOfThreeMetres)
{
    // Bars along x are counted across y: 200 / 25 is 8 gaps, so 9 bars, the first and last of them
    // on the edges of the area.
    CMontaznaArmatura m = UOblasti(Pravougaonik(300, 200), CVektor2d(1, 0), 25);
    EXPECT_DOUBLE_EQ(200, m.GetSirina());
    EXPECT_EQ(9, m.DajBrojKomada());
    OcekujDuzine(std::vector<double>(9, 300), Duzine(m));
    EXPECT_NEAR(2700, m.DajPribliznuDuzinuSipaka(), kTol);
    // An area takes the unit factor twice: 60000 * 0.01 * 0.01 = 6.
    EXPECT_NEAR(6.00, m.DajPovrshinuOblasti() * 0.01 * 0.01, kTol);
    int n = 0;
    double duzinaSerije = 0, razmak = 0;
    // The series length and the spacing come back in metres, the count as it is.
    m.DajBrojKomadaDuzinuSerijeRazmakZaKote(0.01, n, duzinaSerije, razmak);
    EXPECT_EQ(9, n);
    EXPECT_NEAR(2.00, duzinaSerije, kTol);
    EXPECT_NEAR(0.25, razmak, kTol);
    const SZakonPromene zakon = m.DajZakonPromeneSipke(0.01);
    EXPECT_EQ(SZakonPromene::etKonstanta, zakon.m_nTip);
    EXPECT_NEAR(3.00, zakon.Konstanta(), kTol);
    // The line runs at a right angle to the bars, over the full width of the area, though the
    // direction given to UOblasti was that of the bars.
    const CDuz2d linija = m.DajDuz2dLinijeSerije();
    EXPECT_TRUE(linija.GetTeme1().IsEqual(CTacka2d(0, 0), CToler::gDefltTol));
    EXPECT_TRUE(linija.GetTeme2().IsEqual(CTacka2d(0, 200), CToler::gDefltTol));

    // An area placed 50 up: its bars stand in its plane.
    CTransform gore;
    // The area itself stays the same plane figure. Only the transform that places its plane
    // differs, so z = 50 at both ends of each bar shows that the chords went through it.
    gore.Transliraj(CVektor(0, 0, 50));
    std::vector<CDuz> sipke;
    UOblasti(Pravougaonik(300, 200), CVektor2d(1, 0), 25, gore).DajSipke(sipke);
    ASSERT_EQ(9u, sipke.size());
    for (const CDuz& s : sipke)
    {
        EXPECT_NEAR(50, s.GetTeme1().GetZ(), kTol);
        EXPECT_NEAR(50, s.GetTeme2().GetZ(), kTol);
    }
}

// Chords of other areas: openings split them, empty and zero-length ones are dropped, the bar
// direction may lie at any angle, arcs are met exactly.
TEST(MontaznaArmaturaTest, ChordsOfAreasWithOpeningsSlopesAndArcs)
{
    // 300 x 200 with the opening (100..200) x (50..150): the stations 50 to 125 are split.
    CPovrsina2d saOtvorom = Pravougaonik(300, 200);
    saOtvorom.DodajRupu(Kontura({CTacka(100, 50, 0), CTacka(200, 50, 0), CTacka(200, 150, 0),
                                 CTacka(100, 150, 0), CTacka(100, 50, 0)}));
    CMontaznaArmatura m = UOblasti(saOtvorom, CVektor2d(1, 0), 25);
    // 9 stations give 13 bars: 5 whole ones of 300 and 4 * 2 = 8 halves of 100. The station at 50,
    // on the lower edge of the opening, is split, while the one at 150, on its upper edge, is
    // whole. The sum is 2300 and the area 60000 - 10000 = 50000.
    OcekujDuzine({300, 300, 100, 100, 100, 100, 100, 100, 100, 100, 300, 300, 300}, Duzine(m));
    EXPECT_NEAR(5 * 300 + 8 * 100, m.DajPribliznuDuzinuSipaka(), kTol);
    EXPECT_NEAR(50000, m.DajPovrshinuOblasti(), kTol);

    // A trapezoid with bars across x: 300 at x 0 up to 450 at x 500, whatever the angle.
    for (double ugao : {0.0, 30.0, 90.0, 200.0})
    {
        SCOPED_TRACE(ugao);
        // Across x the side grows by 150 over 500, so a bar at x is 300 + 0.3 x long. Stations 50
        // apart give 11 bars, each 15 longer than the one before.
        CPovrsina2d trapez = Oblast(
            {CTacka(0, 0, 0), CTacka(500, 0, 0), CTacka(500, 450, 0), CTacka(0, 300, 0), CTacka(0, 0, 0)});
        CTransform2d rotacija;
        rotacija.Rotiraj(CTacka2d(0, 0), ugao * std::numbers::pi / 180);
        trapez.Transformisi(rotacija);
        // The direction turns together with the area. Their relation stays the same, and so must
        // the lengths.
        CVektor2d pravac(0, 1);
        pravac.Transformisi(rotacija);
        CMontaznaArmatura t = UOblasti(trapez, pravac, 50);
        std::vector<double> duzine = Duzine(t);
        // Sorted, so the check does not depend on the end of the area from which the stations are
        // counted.
        std::sort(duzine.begin(), duzine.end());
        OcekujDuzine({300, 315, 330, 345, 360, 375, 390, 405, 420, 435, 450}, duzine);
        // Unequal bars give a law from the shortest to the longest. Without an argument the
        // lengths stay in drawing units.
        const SZakonPromene zakon = t.DajZakonPromeneSipke();
        EXPECT_EQ(SZakonPromene::etOdDo, zakon.m_nTip);
        EXPECT_NEAR(300, zakon.m_dVrednosti[0][0], kTol);
        EXPECT_NEAR(450, zakon.m_dVrednosti[0][1], kTol);
    }

    // A half disc of radius 100: chords 2 sqrt(100² - t²); the top touches in a point only. The
    // same moved off the origin, its arc's stations then far from 0.
    for (const CTacka2d& c : {CTacka2d(0, 0), CTacka2d(40, 300), CTacka2d(-500, -250)})
    {
        SCOPED_TRACE(c.GetY());
        CPoliLinija2d polukrug;
        int greska = 0;
        const CTacka2d levo(c.GetX() - 100, c.GetY()), desno(c.GetX() + 100, c.GetY()),
            vrh(c.GetX(), c.GetY() + 100);
        // The diameter and the arc from its right end over the top back to its left end close the
        // outline.
        ASSERT_TRUE(polukrug.DodajSegment(CDuz2d(levo, desno), CToler::gDefltTol, false));
        ASSERT_TRUE(polukrug.DodajSegment(CLuk2d(desno, vrh, levo, greska), CToler::gDefltTol, false));
        ASSERT_EQ(0, greska);
        CMontaznaArmatura k = UOblasti(CPovrsina2d(polukrug, greska), CVektor2d(1, 0), 25);
        // A height of 100 at spacing 25 gives 5 stations. The one at 100 meets the arc in a single
        // point, so its chord has no length and is dropped: the count says 5, but there are 4
        // bars. The chord at 75 is 2 * sqrt(10000 - 5625), about 132.29.
        EXPECT_EQ(5, k.DajBrojKomada());
        auto tetiva = [](double t) { return 2 * std::sqrt(100 * 100 - t * t); };
        OcekujDuzine({tetiva(0), tetiva(25), tetiva(50), tetiva(75)}, Duzine(k));
    }

    // No chords of an empty area, for no count or without a direction; one chord alone stands in
    // the middle of the area.
    const CPovrsina2d pravougaonik = Pravougaonik(300, 200), prazna;
    // The area is held by reference, so pravougaonik and prazna must outlive the table.
    const struct
    {
        const char* ime;
        const CPovrsina2d& oblast;
        CVektor2d pravac;
        int n;
    } prazni[] = {
        {"an empty area", prazna, CVektor2d(1, 0), 5},
        {"no count", pravougaonik, CVektor2d(1, 0), 0},
        {"no direction", pravougaonik, CVektor2d(0, 0), 5},
    };
    for (const auto& c : prazni)
    {
        // Starts with a segment in it, so an empty result proves that Tetive clears the list even
        // when it has nothing to add.
        std::vector<CDuz2d> tetive{CDuz2d(CTacka2d(0, 0), CTacka2d(1, 0))};
        CMontaznaArmatura::Tetive(c.oblast, c.pravac, c.n, tetive);
        EXPECT_TRUE(tetive.empty()) << c.ime;
    }
    std::vector<CDuz2d> jedna;
    CMontaznaArmatura::Tetive(pravougaonik, CVektor2d(1, 0), 1, jedna);
    ASSERT_EQ(1u, jedna.size());
    EXPECT_NEAR(300, jedna[0].Duzina(), kTol);
    // Half of the height of 200. One chord has no second edge to reach, so it does not start at y
    // = 0.
    EXPECT_NEAR(100, jedna[0].GetTeme1().GetY(), kTol);
    // The area of assembly reinforcement of another kind is 0.
    m.PostaviVrstu(CMontaznaArmatura::evLinija);
    // m still holds its area with the opening, and it is the kind that decides the result.
    EXPECT_EQ(0, m.DajPovrshinuOblasti());
}

// Kind 3: stations along the section line at the spacing, bars along the normal.
TEST(MontaznaArmaturaTest, InASectionTheBarsStandOnStationsOfTheLine)
{
    CMontaznaArmatura m;
    m.PostaviVrstu(CMontaznaArmatura::evPresek);
    m.SetDuzinaSipke(130);
    // The distance along the line goes round the corner: 100 + 50 = 150. The normal gives the
    // direction of the bars, so they rise along z.
    m.PostaviPoli3dPreseka3(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 50, 0)}), CVektor(0, 0, 1));
    m.SetRazmak(50);
    m.OsveziParametreSipakaZaSlucaj3();
    // The width is the length of the section line. 150 / 50 is 3 gaps, so 4 bars.
    EXPECT_DOUBLE_EQ(150, m.GetSirina());
    EXPECT_EQ(4, m.DajBrojKomada());
    OCArray<CTacka> tacke;
    m.DajTackiceZaCrtanje(tacke);
    // The stations lie at 0, 50, 100 and 150 along the line. The third falls on the corner and the
    // fourth at the end of the second segment.
    const CTacka ocekivane[] = {CTacka(0, 0, 0), CTacka(50, 0, 0), CTacka(100, 0, 0), CTacka(100, 50, 0)};
    ASSERT_EQ(4, tacke.GetSize());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(tacke[i].IsEqual(ocekivane[i], CToler::gDefltTol)) << i;
    // Each bar starts on its station and goes 130 along the normal, so the last one ends at (100,
    // 50, 130).
    std::vector<CDuz> sipke;
    m.DajSipke(sipke);
    ASSERT_EQ(4u, sipke.size());
    EXPECT_TRUE(sipke[3].GetTeme2().IsEqual(CTacka(100, 50, 130), CToler::gDefltTol));
    EXPECT_NEAR(4 * 130, m.DajPribliznuDuzinuSipaka(), kTol);
    EXPECT_EQ(0, m.DajPovrshinuOblasti());
}

// The geometry is stored unscaled: a uniform scale multiplies the scale factor and the drawn
// bars, a move moves the drawn bars; the bar parameters stay.
TEST(MontaznaArmaturaTest, ScaleAndMoveActOnTheDrawnGeometry)
{
    CMontaznaArmatura m;
    m.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(100, 0, 0)), CVektor(0, 0, 1));
    m.SetDuzinaSipke(100);
    m.SetLEN(40, 20, 3);
    // The scaling comes first and the move second. The other way round the move would be doubled
    // too, and the bars would land at (10, 14).
    ASSERT_EQ(Acad::eOk, m.transformBy(AcGeMatrix3d::scaling(2.0)));
    AcGeMatrix3d pomeraj;
    // The fourth column of the matrix holds the translation.
    pomeraj.entry[0][3] = 5;
    pomeraj.entry[1][3] = 7;
    ASSERT_EQ(Acad::eOk, m.transformBy(pomeraj));
    EXPECT_DOUBLE_EQ(2.0, m.GetScaleFactor());
    EXPECT_DOUBLE_EQ(100, m.GetDuzinaSipke());
    EXPECT_DOUBLE_EQ(40, m.GetSirina());
    // The sum stays in unscaled units, 3 * 100, while DajSipke below gives the bars twice as long.
    EXPECT_NEAR(300, m.DajPribliznuDuzinuSipaka(), kTol);
    std::vector<CDuz> sipke;
    m.DajSipke(sipke);
    ASSERT_EQ(3u, sipke.size());
    // Half of the width of 40 is 20, doubled by the scale to 40, then moved by (5, 7). The far end
    // lies at 5 + 2 * 100 = 205.
    EXPECT_TRUE(sipke[0].GetTeme1().IsEqual(CTacka(5, 7 - 40, 0), CToler::gDefltTol));
    EXPECT_TRUE(sipke[2].GetTeme2().IsEqual(CTacka(205, 7 + 40, 0), CToler::gDefltTol));
}

// A turn or a mirror moves the line and its normal with it: the bars across the line land where
// the transform takes the bars of before.
TEST(MontaznaArmaturaTest, ATurnOrMirrorCarriesTheBarsAcrossTheLine)
{
    // The transforms start out empty and are filled in below, as each is built by a call on the
    // object.
    struct
    {
        const char* ime;
        CTransform t;
    } slucajevi[] = {{"about x", {}}, {"about z", {}}, {"about a slanted axis", {}}, {"mirrored in y", {}}};
    slucajevi[0].t.Rotiraj(CTacka(0, 0, 0), CVektor(1, 0, 0), std::acos(-1.0) / 2);
    slucajevi[1].t.Rotiraj(CTacka(30, 10, 0), CVektor(0, 0, 1), std::acos(-1.0) / 3);
    slucajevi[2].t.Rotiraj(CTacka(5, 0, 0), CVektor(1, 1, 1), 1.0);
    slucajevi[3].t.SetKoef(1, 1, -1);
    for (const auto& c : slucajevi)
    {
        CMontaznaArmatura m;
        m.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(100, 0, 0)), CVektor(0, 0, 1));
        m.SetDuzinaSipke(100);
        m.SetLEN(40, 20, 3);
        // pre is taken before the transform and posle after it. The test turns pre itself and
        // looks for each of its bars in posle.
        std::vector<CDuz> pre, posle;
        m.DajSipke(pre);
        ASSERT_EQ(Acad::eOk, m.transformBy(c.t.GetAcGeMatrix3d())) << c.ime;
        m.DajSipke(posle);
        ASSERT_EQ(pre.size(), posle.size()) << c.ime;
        // A mirror keeps the side of the normal: the same bars, in the other order.
        for (size_t i = 0; i < pre.size(); ++i)
        {
            CDuz ocekivana = pre[i];
            ocekivana.Transformisi(c.t);
            // Both end points must match in their order, so a bar that came out reversed would not
            // count as found.
            const bool ima =
                std::any_of(posle.begin(), posle.end(),
                            [&](const CDuz& d)
                            {
                                return d.GetTeme1().IsEqual(ocekivana.GetTeme1(), CToler::gDefltTol) &&
                                       d.GetTeme2().IsEqual(ocekivana.GetTeme2(), CToler::gDefltTol);
                            });
            EXPECT_TRUE(ima) << c.ime << " " << i;
        }
        // Turns and mirrors change no length, so the factor must stay 1, with no sign taken from
        // the mirror.
        EXPECT_DOUBLE_EQ(1.0, m.GetScaleFactor()) << c.ime;
    }
}

// Without its line a section has no bars, and a line without length none either.
TEST(MontaznaArmaturaTest, WithoutALineThereAreNoBars)
{
    CMontaznaArmatura presek;
    presek.PostaviVrstu(CMontaznaArmatura::evPresek);
    presek.SetRazmak(25);
    // DajBrojSipaka counts the bars that can be laid out and DajBrojKomada the pieces that are
    // set. The two differ here, as the section has a spacing but no line, and agree once the line
    // is given.
    EXPECT_EQ(0, presek.DajBrojSipaka());
    presek.PostaviPoli3dPreseka3(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)}), CVektor(0, 0, 1));
    EXPECT_EQ(presek.DajBrojKomada(), presek.DajBrojSipaka());
    EXPECT_GT(presek.DajBrojSipaka(), 0);

    CMontaznaArmatura linija;
    // Start and end are the same point, which leaves the bars without a direction. The 15 pieces
    // set below do not change that.
    linija.SetDuz(CDuz(CTacka(10, 20, 0), CTacka(10, 20, 0)), CVektor(0, 0, 1));
    linija.SetLEN(280, 20, 15);
    EXPECT_EQ(0, linija.DajBrojSipaka());
}

// The copy takes what the dialog edits; the schedule comparison sees counts, lengths, steel.
TEST(MontaznaArmaturaTest, CopyAndScheduleComparison)
{
    // The rectangle gives 9 bars. Two-sided placing makes them 18 in the schedule, the figure
    // checked on the copy below.
    CMontaznaArmatura a = UOblasti(Pravougaonik(300, 200), CVektor2d(1, 0), 25);
    a.SetCelikOblArm(L"B500B", L"8");
    a.SetKomentar(L"gore");
    a.PostaviRastur(1.05);
    a.SetObostrano(1);
    a.SetStilKotiranja(L"Konstruktivna");
    a.PostaviPunPrikaz(1);
    a.PostaviCrtajOkvir(1);
    a.SetDuzinaSipke(77);
    CMontaznaArmatura b;
    b.PrekopirajBitneClanove(a);
    EXPECT_EQ(CMontaznaArmatura::evOblast, b.DajVrstu());
    EXPECT_EQ(1, b.DajPunPrikaz());
    EXPECT_EQ(1, b.DajCrtajOkvir());
    EXPECT_EQ(77, b.GetDuzinaSipke());
    EXPECT_EQ(1, b.GetObostrano());
    EXPECT_EQ(L"gore", b.GetKomentar());
    EXPECT_EQ(L"Konstruktivna", b.GetStilKotiranja());
    EXPECT_EQ(L"8", b.GetStrOblArm());
    EXPECT_EQ(18, b.KolicinaZaSpecifikaciju());
    EXPECT_TRUE(b.JednakiParametriZaIzvestaj(a));
    // 200 / 20 + 1 is 11 bars instead of 9. Each new copy of a below undoes the last change, so
    // every check meets a single difference.
    b.SetRazmak(20);
    EXPECT_FALSE(b.JednakiParametriZaIzvestaj(a)) << "another count";
    b.PrekopirajBitneClanove(a);
    b.PostaviRastur(1.1);
    EXPECT_FALSE(b.JednakiParametriZaIzvestaj(a)) << "another wastage";
    b.PrekopirajBitneClanove(a);
    b.SetCelikOblArm(L"B500B", L"10");
    EXPECT_FALSE(b.JednakiParametriZaIzvestaj(a)) << "another bar type";
    // As many bars, each of another length; the same area made again is the same.
    const auto oblast = [](double sirina)
    {
        // The widths 300 and 310 both give 9 bars, as the count depends only on the height of 200.
        // Only the bar length tells them apart.
        CMontaznaArmatura m = UOblasti(Pravougaonik(sirina, 200), CVektor2d(1, 0), 25);
        m.SetCelikOblArm(L"B500B", L"8");
        return m;
    };
    const CMontaznaArmatura prva = oblast(300);
    for (double sirina : {300.0, 310.0})
    {
        const CMontaznaArmatura c = oblast(sirina);
        EXPECT_EQ(prva.KolicinaZaSpecifikaciju(), c.KolicinaZaSpecifikaciju()) << sirina;
        // Two areas built separately from the same values must compare equal.
        EXPECT_EQ(sirina == 300.0, c.JednakiParametriZaIzvestaj(prva)) << sirina;
    }
    // The switches off are copied too.
    b.PrekopirajBitneClanove(CMontaznaArmatura());
    // b had both switches on from a, so a copy that only ever turned them on would fail here.
    EXPECT_EQ(0, b.DajPunPrikaz());
    EXPECT_EQ(0, b.DajCrtajOkvir());
}

// The dialog drawing covers the bars and, with the series line, the line across them.
// Draws into a fresh 200 x 100 preview of (-50, -50)-(350, 250); the pixels at the points.
std::vector<COLORREF> Pikseli(const CMontaznaArmatura& m, int boja, int saLinijom, CGabarit2d& gabarit,
                              std::vector<CTacka2d> tacke)
{
    // The preview lives for this one call, so no pixel of an earlier drawing can count. gabarit is
    // filled by the drawing and read by the caller afterwards.
    CPregledUDijalogu pregled(CGabarit2d(CTacka2d(-50, -50), CTacka2d(350, 250)), 200, 100);
    m.CrtajSeUdijalogu(pregled.gc(), gabarit, 0, nullptr, boja, saLinijom);
    return pregled.Boje(tacke);
}

TEST(MontaznaArmaturaTest, DrawsItselfIntoAPreviewAndWidensTheExtent)
{
    // A bar in colour 1; the series line runs across the bars at x = 0, and only with it is the
    // gap between two bars drawn there.
    const CMontaznaArmatura m = UOblasti(Pravougaonik(300, 200), CVektor2d(1, 0), 25);
    // The first point lies on the bar of station 100. The second is halfway between stations 100
    // and 125, where only the series line can colour it. The extent is the same in both runs, as
    // the line stays within the edges of the area.
    for (int saLinijom : {1, 0})
    {
        CGabarit2d gabarit;
        EXPECT_EQ((std::vector<COLORREF>{RGB(255, 0, 0), saLinijom ? RGB(255, 0, 0) : RGB(255, 255, 255)}),
                  Pikseli(m, 1, saLinijom, gabarit, {CTacka2d(150, 100), CTacka2d(0, 112.5)}))
            << saLinijom;
        EXPECT_TRUE(gabarit.GetMinTeme().IsEqual(CTacka2d(0, 0), CToler::gDefltTol));
        EXPECT_TRUE(gabarit.GetMaxTeme().IsEqual(CTacka2d(300, 200), CToler::gDefltTol));
    }

    CMontaznaArmatura presek;
    presek.PostaviVrstu(CMontaznaArmatura::evPresek);
    presek.PostaviPoli3dPreseka3(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)}), CVektor(0, 0, 1));
    presek.SetRazmak(25);
    CGabarit2d g2;
    // No pixels are asked for, only the extent. The tolerance of 10 below leaves room for the arms
    // of the crosses at the stations 0 and 100.
    Pikseli(presek, -1, 0, g2, {});
    EXPECT_NEAR(0, g2.GetMinTeme().GetX(), 10) << "crosses on the stations 0 to 100";
    EXPECT_NEAR(100, g2.GetMaxTeme().GetX(), 10);
}

// With its frame on, an area draws its outline and its opening's in the frame colour, its bars in
// the bar colour; a section draws its line in the section colour only with the series line, its
// crosses always.
TEST(MontaznaArmaturaTest, ThePreviewDrawsTheFrameAndTheSectionLineInTheirColours)
{
    // The settings are global, so the changed colours would reach other tests. The copy is put
    // back on the last line, and the checks in between are EXPECT, which goes on after a failure,
    // so that line is reached.
    const CEntityPropertyDataSet sacuvana = gEntDrawSett.getR();
    CEntPrDataSet_MontArm& boje = gEntDrawSett.getW().m_MontArm;
    // Three different colours, so that a part drawn in the colour of another is noticed. With -1
    // passed as the colour, Pikseli leaves the choice to these settings.
    boje.m_BojaSipke.m_nBoja = 1;
    boje.m_BojaOkvira.m_nBoja = 3;
    boje.m_BojaPoprecnogPreseka.m_nBoja = 5;
    const COLORREF bela = RGB(255, 255, 255), sipka = acedGetRGB(1), okvir = acedGetRGB(3),
                   presek = acedGetRGB(5);
    CPovrsina2d oblast = Pravougaonik(300, 200);
    oblast.DodajRupu(Kontura({CTacka(100, 50, 0), CTacka(200, 50, 0), CTacka(200, 150, 0),
                              CTacka(100, 150, 0), CTacka(100, 50, 0)}));
    CMontaznaArmatura m = UOblasti(oblast, CVektor2d(1, 0), 25);
    // The opening's left side and the outline's right side between two bars; a bar.
    const std::vector<CTacka2d> tacke = {CTacka2d(100, 112.5), CTacka2d(300, 112.5), CTacka2d(50, 100)};
    for (int saOkvirom : {1, 0})
    {
        m.PostaviCrtajOkvir(saOkvirom);
        CGabarit2d g;
        EXPECT_EQ((std::vector<COLORREF>{saOkvirom ? okvir : bela, saOkvirom ? okvir : bela, sipka}),
                  Pikseli(m, -1, 0, g, tacke))
            << saOkvirom;
        EXPECT_TRUE(g.GetMinTeme().IsEqual(CTacka2d(0, 0), CToler::gDefltTol)) << saOkvirom;
        EXPECT_TRUE(g.GetMaxTeme().IsEqual(CTacka2d(300, 200), CToler::gDefltTol)) << saOkvirom;
    }

    CMontaznaArmatura s;
    s.PostaviVrstu(CMontaznaArmatura::evPresek);
    s.PostaviPoli3dPreseka3(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)}), CVektor(0, 0, 1));
    s.SetRazmak(25);
    // Between two stations, and a station's cross.
    for (int saLinijom : {1, 0})
    {
        CGabarit2d g;
        // The stations are 25 apart: 37.5 lies between two of them, where only the section line
        // passes, and 50 is a station with its cross.
        EXPECT_EQ((std::vector<COLORREF>{saLinijom ? presek : bela, presek}),
                  Pikseli(s, -1, saLinijom, g, {CTacka2d(37.5, 0), CTacka2d(50, 0)}))
            << saLinijom;
    }
    gEntDrawSett.getW() = sacuvana;
}

// Assembly reinforcement in entity list 0 of the current formwork, every member set.
class MontaznaArmaturaCrtezTest : public CCrtezTest
{
protected:
    // Builds an area that also carries a line and a section polyline, which its kind does not use,
    // so that saving can be checked for members that do not show.
    void SetUp() override
    {
        CCrtezTest::SetUp();
        m_oplata = Oplata();
        CBaseManager mgr(&m_db);
        CPovrsina2d oblast = Pravougaonik(300, 200);
        oblast.DodajRupu(Kontura({CTacka(100, 50, 0), CTacka(200, 50, 0), CTacka(200, 150, 0),
                                  CTacka(100, 150, 0), CTacka(100, 50, 0)}));
        // The values set here are searched for as text by the record tests below: spacing 25, 9
        // pieces, wastage 1.05, steel B500B and 8, the frame flag 1 and number 7. A change to one
        // of them, or to the order in which they are stored, has to be made there too.
        auto* m = new CMontaznaArmatura(UOblasti(oblast, CVektor2d(1, 0), 25));
        m->SetStilKotiranja(L"Konstruktivna");
        m->SetObostrano(1);
        m->SetCelikOblArm(L"B500B", L"8");
        m->PostaviRastur(1.05);
        m->SetDuzinaSipke(77);
        m->PostaviCrtajOkvir(1);
        m->SetRedniBroj(7);
        m->SetDuz(CDuz(CTacka(1, 2, 3), CTacka(4, 5, 6)), CVektor(0, 1, 0));
        m->PostaviPoli3dPreseka3(Poli({CTacka(0, 0, 0), CTacka(10, 0, 0)}), CVektor(0, 0, 1));
        // Set again after the line and the section polyline, so that the stored bars are those of
        // the area: 9 stations and 13 bars.
        m->SetRazmak(25);
        m->SracunajDuzi2dSipaka();
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        ASSERT_TRUE(o);
        // The list object returned by EntityArrayW belongs to the caller, so the unique_ptr
        // deletes it at the end of the statement. The id that DodajNovi returns is what the tests
        // use.
        m_armatura = std::unique_ptr<AEntityIdArray>(o->EntityArrayW(0))->DodajNovi(m, mgr);
        ASSERT_FALSE(m_armatura.IsNull());
    }

    // Ids and not pointers, because each test opens the objects anew through a manager of its own.
    CId m_oplata, m_armatura;
};

TEST_F(MontaznaArmaturaCrtezTest, SavingAndOpeningKeepsItWholeInItsFormwork)
{
    // Made with false, the database starts without the default contents, as it is going to be
    // filled from a file.
    AcDbDatabase db(false);
    SnimiIOtvori(db);
    CBaseManager mgr(&db);
    // The ids of the fixture belong to m_db, so the entity is looked up in the new database
    // instead.
    auto* m = Prvi<CMontaznaArmatura>(mgr);
    ASSERT_TRUE(m);
    EXPECT_EQ(CMontaznaArmatura::evOblast, m->DajVrstu());
    EXPECT_EQ(L"Konstruktivna", m->GetStilKotiranja());
    EXPECT_EQ(1, m->GetObostrano());
    EXPECT_EQ(L"B500B", m->GetStrCelik());
    EXPECT_EQ(L"8", m->GetStrOblArm());
    EXPECT_DOUBLE_EQ(1.05, m->DajRastur());
    EXPECT_DOUBLE_EQ(77, m->GetDuzinaSipke());
    EXPECT_EQ(1, m->DajCrtajOkvir());
    EXPECT_EQ(9, m->DajBrojKomada());
    // 5 * 300 + 8 * 100, the area with its opening.
    EXPECT_NEAR(2300, m->DajPribliznuDuzinuSipaka(), kTol);
    // The line and the section polyline below are kept although the kind is an area.
    EXPECT_TRUE(m->GetDuz().GetTeme2().IsEqual(CTacka(4, 5, 6), CToler::gDefltTol));
    EXPECT_DOUBLE_EQ(10, m->DajPoli3dPreseka3().Duzina());
    // The link is checked both ways: the entity names its formwork as parent, and list 0 of that
    // formwork holds the entity as its only element.
    auto* o = dynamic_cast<COplata*>(mgr.getobjR(m->GetParent()));
    ASSERT_TRUE(o);
    std::unique_ptr<AEntityIdArray> lista(o->EntityArrayR(0));
    ASSERT_EQ(1, lista->BrojElemenata());
    EXPECT_EQ(m->objectId(), lista->DajId(0).GetObjectId());
}

// In the drawing: the frame of the area and one marked line a bar, scaled with the entity.
TEST_F(MontaznaArmaturaCrtezTest, DrawsItsFrameAndBarsInTheDrawing)
{
    CBaseManager mgr(&m_db);
    auto* m = static_cast<CMontaznaArmatura*>(mgr.getentW(m_armatura));
    ASSERT_TRUE(m);
    // Scaled before drawing, so each figure below is twice the stored one.
    ASSERT_EQ(Acad::eOk, m->transformBy(AcGeMatrix3d::scaling(2.0)));
    AcGiWorldDraw wd;
    m->worldDraw(&wd);
    mgr.closeent(m);
    std::vector<double> sipke;
    double xMax = 0;
    for (const auto& p : wd.geometry().primitives())
    {
        for (const AcGePoint3d& t : p.points)
            xMax = std::max(xMax, t.x);
        // A bar is a primitive of two points with a marker of at least 1. Whatever else is drawn
        // counts only towards xMax.
        if (p.baseSubEntMarker >= 1 && p.points.size() == 2)
            sipke.push_back(p.points[0].distanceTo(p.points[1]));
    }
    // 13 lines for 9 stations, as the 4 stations that cross the opening give two each.
    EXPECT_EQ(13u, sipke.size());
    EXPECT_NEAR(2 * 2300, std::accumulate(sipke.begin(), sipke.end(), 0.0), kTol);
    EXPECT_NEAR(600, xMax, kTol) << "the frame and bars drawn twice as large";
}

// A dialog's Cancel (level 3) gives every changed member back.
TEST_F(MontaznaArmaturaCrtezTest, ALevelThreeCancelRestoresIt)
{
    // The text of the whole database serves as its state, so a member or a list left changed after
    // the cancel shows, even one that no getter below asks for.
    const std::string pre = Tekst(m_db);
    {
        CBaseManager mgr(&m_db, etlLevel3);
        auto* m = static_cast<CMontaznaArmatura*>(mgr.getentW(m_armatura));
        ASSERT_TRUE(m);
        m->SetRazmak(10);
        m->SetCelikOblArm(L"B500B", L"12");
        m->PostaviPov3dOblasti(CPovrsina3d(Pravougaonik(50, 50), CTransform()));
        mgr.closeent(m);
        // Proves that the edits reached the database. Without it a set of calls that changed
        // nothing would pass as a successful cancel.
        ASSERT_NE(pre, Tekst(m_db));
        // false drops everything done through this manager. The block then ends it before the text
        // is taken again.
        mgr.commit(false);
    }
    EXPECT_EQ(pre, Tekst(m_db));
    // A new manager reads the restored entity, and its bars must be back too, not only the stored
    // text.
    CBaseManager mgr(&m_db);
    auto* m = static_cast<CMontaznaArmatura*>(mgr.getentR(m_armatura));
    ASSERT_TRUE(m);
    EXPECT_EQ(9, m->DajBrojKomada());
    EXPECT_NEAR(2300, m->DajPribliznuDuzinuSipaka(), kTol);
}

// A dimension of the entity prints its bars: count, length law, width, spacing and steel.
TEST_F(MontaznaArmaturaCrtezTest, ItsDimensionPrintsItsOwnBars)
{
    CBaseManager mgr(&m_db);
    CDokument* d = CDokument::getR(mgr);
    ASSERT_TRUE(d);
    const double metara = d->GetKolikoJeMetaraACADUnit();
    auto* lista = dynamic_cast<const CKonfigListaStilaKote_MontArm*>(d->GetStilKoteR().ConfigListR(MontArm));
    ASSERT_TRUE(lista && lista->Count() > 0);
    CTumacJezikaKote_MontArm tumac;
    // The expected text is made by the same formatter from figures written by hand. The count is
    // the 13 bars and neither the 9 stations nor the doubled 26, as the two sides are told by a
    // flag of their own.
    tumac.m_nBrojKomada = 13;
    // The shortest bar is 100, beside the opening, and the longest 300. Lengths are multiplied by
    // the metres in a drawing unit, which come from the document.
    tumac.m_ZakonDuzine = SZakonPromene(100 * metara, 300 * metara, 0);
    tumac.m_ZakonDuzine.m_nTip = SZakonPromene::etOdDo;
    tumac.m_dDuzinaSerije = 200 * metara;
    tumac.m_dRazmak = 25 * metara;
    tumac.m_bObostrano = true;
    tumac.m_sVrstaArmature = L"B500B";
    tumac.m_sPrecnik = L"8";
    CString ocekivano;
    for (const CFormatTekstaKote* f :
         {&lista->DataSetR(0).m_kota.m_prviFormat, &lista->DataSetR(0).m_kota.m_drugiFormat})
    {
        const CString red = tumac.DajRed(*f, d);
        // Puts one blank between the two rows of the dimension and none next to a row that came
        // out empty.
        if (!red.IsEmpty() && !ocekivano.IsEmpty()) ocekivano += L" ";
        ocekivano += red;
    }
    mgr.closeobj(d);
    // Makes sure that the format in use prints the count. Two empty texts would otherwise compare
    // equal and prove nothing.
    ASSERT_NE(-1, ocekivano.Find(L"13"));
    CKota kota;
    kota.SetKlasaStilaKotiranja(MontArm);
    kota.AddEntity(m_armatura, AcGePoint3d(0, 1, 0));
    EXPECT_EQ(ocekivano, kota.TekstualniOpis());
}

// A stored record out of range stays a proxy and is saved back as it was.
TEST_F(MontaznaArmaturaCrtezTest, ABadStoredRecordStaysAProxy)
{
    const std::string tekst = Tekst(m_db);
    // Each case names a stretch of the stored record and the same stretch with one value out of
    // range. In the text a line with a group code comes before each value, and the neighbouring
    // fields are included because a short stretch such as 90 and 9 alone could match elsewhere.
    // The limits behind the cases are 1 to 100000 pieces and numbers from 0 to 9999.
    ZapisiOstajuProksi(
        m_dir, tekst,
        {{"kind 4", "CMontaznaArmatura\n 70\n3\n 90\n2\n", "CMontaznaArmatura\n 70\n3\n 90\n4\n"},
         {"no pieces", " 90\n9\n 40\n1.05\n", " 90\n0\n 40\n1.05\n"},
         {"too many pieces", " 90\n9\n 40\n1.05\n", " 90\n100001\n 40\n1.05\n"},
         {"negative spacing", " 40\n25\n 90\n9\n", " 40\n-25\n 90\n9\n"},
         {"wastage below 1", " 40\n1.05\n  1\nB500B\n", " 40\n0.5\n  1\nB500B\n"},
         {"frame flag 2", "  1\n8\n 90\n0\n 90\n1\n", "  1\n8\n 90\n0\n 90\n2\n"},
         {"number above 9999", "  1\n8\n 90\n0\n 90\n1\n 90\n7\n", "  1\n8\n 90\n0\n 90\n1\n 90\n10000\n"},
         {"negative number", "  1\n8\n 90\n0\n 90\n1\n 90\n7\n", "  1\n8\n 90\n0\n 90\n1\n 90\n-1\n"}});
}

// The record of the first version (kind and style) still reads, with default bars.
TEST_F(MontaznaArmaturaCrtezTest, AFirstVersionRecordReads)
{
    std::string tekst = Tekst(m_db);
    // The class marker with version 3 after it finds the record of this entity. A new version of
    // the record has to be entered here and in the test below.
    const size_t i = tekst.find("CMontaznaArmatura\n 70\n3\n");
    ASSERT_NE(std::string::npos, i);
    // The next group code 0 begins another object, so the record ends just before it.
    const size_t kraj = tekst.find("\n  0\n", i);
    const size_t stil = tekst.find("Konstruktivna\n", i);
    // The style must lie inside the stretch found, otherwise the replacement would cut up
    // something else.
    ASSERT_LT(stil, kraj);
    // Version 1, kind 3 and the style, and nothing after them. What the record leaves out must
    // come from the defaults: one piece and number 0.
    tekst.replace(i, kraj - i, "CMontaznaArmatura\n 70\n1\n 90\n3\n  1\nKonstruktivna");
    // The stream is a temporary that closes the file at the end of the statement, so the text is
    // complete on disk before dxfIn opens it.
    std::ofstream(Path("v1.dxf"), std::ios::binary) << tekst;
    AcDbDatabase db(false);
    ASSERT_EQ(Acad::eOk, db.dxfIn(WidePath("v1.dxf")));
    CBaseManager mgr(&db);
    auto* m = Prvi<CMontaznaArmatura>(mgr);
    ASSERT_TRUE(m);
    EXPECT_EQ(CMontaznaArmatura::evPresek, m->DajVrstu());
    EXPECT_EQ(L"Konstruktivna", m->GetStilKotiranja());
    EXPECT_EQ(1, m->DajBrojKomada());
    EXPECT_EQ(0, m->GetRedniBroj());
}

// A second version record (no number) reads with number 0; the third keeps it.
TEST_F(MontaznaArmaturaCrtezTest, ASecondVersionRecordReadsWithoutANumber)
{
    const std::string tekst = Tekst(m_db);
    const size_t i = tekst.find("CMontaznaArmatura\n 70\n3\n");
    ASSERT_NE(std::string::npos, i);
    // The stretch runs from the steel diameter over two flags to the number 7, the last field
    // here.
    const size_t broj = tekst.find("  1\n8\n 90\n0\n 90\n1\n 90\n7\n", i);
    ASSERT_NE(std::string::npos, broj);
    // The second pass leaves the text as it is and must read 7, so that the 0 of the first pass is
    // due to the older record.
    for (bool stara : {true, false})
    {
        std::string t = tekst;
        if (stara)
        {
            // Skips the part up to the frame flag and cuts out only the code and value of the
            // number.
            t.erase(broj + std::string("  1\n8\n 90\n0\n 90\n1\n").size(), std::string(" 90\n7\n").size());
            // Turns the version digit 3 into 2. The cut above lies behind this place, so i still
            // points to the same record.
            t[i + std::string("CMontaznaArmatura\n 70\n").size()] = '2';
        }
        std::ofstream(Path("v2.dxf"), std::ios::binary) << t;
        AcDbDatabase db(false);
        ASSERT_EQ(Acad::eOk, db.dxfIn(WidePath("v2.dxf")));
        CBaseManager mgr(&db);
        auto* m = Prvi<CMontaznaArmatura>(mgr);
        ASSERT_TRUE(m) << stara;
        EXPECT_EQ(stara ? 0 : 7, m->GetRedniBroj());
        EXPECT_EQ(9, m->DajBrojKomada());
    }
}

// Six significant digits, so 46.666666 becomes 46.6667 and differences in the last bits do not
// reach the sample. Values nearer to 0 than 5e-9 are written as 0, which also removes the sign of
// a negative zero.
std::string Broj(double x)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.6g", std::fabs(x) < 5e-9 ? 0.0 : x);
    return b;
}

std::string Tacka(const CTacka& p)
{
    return Broj(p.GetX()) + "," + Broj(p.GetY()) + "," + Broj(p.GetZ());
}

// Coordinates within a billionth of 0 written as 0 (compilers round them apart).
std::vector<AcGiWorldGeometry::Primitive> Ocisceni(std::vector<AcGiWorldGeometry::Primitive> primitivi)
{
    // Works on its own copy, as the argument is passed by value, so the primitives of the drawing
    // keep their coordinates.
    for (AcGiWorldGeometry::Primitive& p : primitivi)
        for (AcGePoint3d& t : p.points)
            for (double* x : {&t.x, &t.y, &t.z})
                if (std::fabs(*x) < 1e-9) *x = 0;
    return primitivi;
}

// Everything the entity computes and shows: its bar parameters, the bars, stations and series
// line, the figures of its schedule and labels, its length law and what it draws.
std::string Opis(const CMontaznaArmatura& m, const std::vector<AcGiWorldGeometry::Primitive>& nacrtano)
{
    // The text is compared as a whole, both with the kept sample and between an entity and its
    // copy, so a changed word, order or number format here changes the sample. Pieces and bars
    // stand side by side because an opening or a chord without length makes them differ.
    std::string r = "kind " + std::to_string(m.DajVrstu()) + " width " + Broj(m.GetSirina()) + " spacing " +
                    Broj(m.GetRazmak()) + " actual " + Broj(m.GetStvarniRazmak()) + " pieces " +
                    std::to_string(m.DajBrojKomada()) + " bars " + std::to_string(m.DajBrojSipaka()) +
                    " length " + Broj(m.GetDuzinaSipke()) + "\n";
    r += "sum " + Broj(m.DajPribliznuDuzinuSipaka()) + " schedule " + Broj(m.DajDuzinuZaSpecifikacijuACU()) +
         " x" + std::to_string(m.KolicinaZaSpecifikaciju()) + " area " + Broj(m.DajPovrshinuOblasti()) + "\n";
    int komada = 0;
    double serija = 0, razmak = 0;
    // The same factor of 0.01 is used for the labels and the length law, so their figures are in
    // metres, while the lines above and below are in drawing units.
    m.DajBrojKomadaDuzinuSerijeRazmakZaKote(0.01, komada, serija, razmak);
    const SZakonPromene z = m.DajZakonPromeneSipke(0.01);
    r += "label " + std::to_string(komada) + " over " + Broj(serija) + " at " + Broj(razmak) + "; law " +
         std::to_string(z.m_nTip) + " " + Broj(z.m_dVrednosti[0][0]) + " " + Broj(z.m_dVrednosti[0][1]) +
         " " + Broj(z.m_dVrednosti[0][2]) + "\n";
    const CDuz2d linija = m.DajDuz2dLinijeSerije();
    r += "series line " + Broj(linija.GetTeme1().GetX()) + "," + Broj(linija.GetTeme1().GetY()) + " - " +
         Broj(linija.GetTeme2().GetX()) + "," + Broj(linija.GetTeme2().GetY()) + "\n";
    std::vector<CDuz> sipke;
    m.DajSipke(sipke);
    for (const CDuz& s : sipke)
        r += " bar " + Tacka(s.GetTeme1()) + " - " + Tacka(s.GetTeme2()) + "\n";
    OCArray<CTacka> tacke;
    m.DajTackiceZaCrtanje(tacke);
    for (int i = 0; i < tacke.GetSize(); ++i)
        r += " station " + Tacka(tacke[i]) + "\n";
    r += uzorak::Opis(Ocisceni(nacrtano)) + "markers of the lines' segments";
    // The markers are added one by one in drawing order, which ties each drawn line to its bar.
    // With no primitives passed in, the list is empty.
    for (const AcGiWorldGeometry::Primitive& p : nacrtano)
        r += " " + std::to_string((long long)p.baseSubEntMarker);
    return r + "\n";
}
// A table of assembly reinforcement and all it shows: along a line (normal across it, along
// it, one piece, a set count), over an area (with an opening, a slope, the frame off, two-sided
// with wastage, a set width, scaled by two), along a section line of two segments.
TEST_F(MontaznaArmaturaCrtezTest, WholeStatesOfATableOfKinds)
{
    // Built once and used by two cases, which hold it by reference and run while it is still
    // alive.
    const CPovrsina2d saRupom = []
    {
        CPovrsina2d o = Pravougaonik(300, 200);
        o.DodajRupu(Kontura({CTacka(100, 50, 0), CTacka(200, 50, 0), CTacka(200, 150, 0), CTacka(100, 150, 0),
                             CTacka(100, 50, 0)}));
        return o;
    }();
    struct SSlucaj
    {
        const char* ime;
        // Runs only when its case comes up in the loop, so each entity is made afresh there.
        std::function<CMontaznaArmatura()> napravi;
    };
    auto linija = [](const CVektor& normala, double sirina, double razmak, int komada)
    {
        // The three numbers go in together through SetLEN, so a case may set a count that its
        // spacing would not give, as one piece over 50 at 25.
        CMontaznaArmatura m;
        m.PostaviVrstu(CMontaznaArmatura::evLinija);
        m.SetDuz(CDuz(CTacka(10, 20, 0), CTacka(110, 20, 0)), normala);
        m.SetDuzinaSipke(80);
        m.SetLEN(sirina, razmak, komada);
        return m;
    };
    const SSlucaj slucajevi[] = {
        {"line, normal up", [&] { return linija(CVektor(0, 0, 1), 50, 25, 3); }},
        {"line, normal along it", [&] { return linija(CVektor(1, 0, 0), 50, 25, 3); }},
        {"line, one piece", [&] { return linija(CVektor(0, 0, 1), 50, 25, 1); }},
        {"line, spacing 20 over 50",
         [&]
         {
             CMontaznaArmatura m = linija(CVektor(0, 0, 1), 50, 25, 3);
             // 50 / 20 is 2.5, so 3 gaps and 4 bars, 16.6667 apart, in place of the 3 bars set
             // first.
             m.SetRazmak(20);
             return m;
         }},
        {"line, own colour 0",
         [&]
         {
             CMontaznaArmatura m = linija(CVektor(0, 0, 1), 50, 25, 3);
             m.SetSopstvenaBoja(0);
             return m;
         }},
        {"area with an opening", [&] { return UOblasti(saRupom, CVektor2d(1, 0), 50); }},
        {"area on a slope, no frame",
         [&]
         {
             // Across the direction (1, 1) the rectangle measures 300 / sqrt(2), about 212.13. At
             // spacing 40 that makes 6 gaps and 7 stations, of which the first and last touch only
             // a corner and give no bar.
             CMontaznaArmatura m = UOblasti(Pravougaonik(200, 100), CVektor2d(1, 1), 40);
             m.PostaviCrtajOkvir(0);
             return m;
         }},
        {"area two-sided with wastage, 5 pieces",
         [&]
         {
             CMontaznaArmatura m = UOblasti(Pravougaonik(200, 100), CVektor2d(0, 1), 40);
             m.SetObostrano(1);
             m.SetSpecifikacija(0);
             m.PostaviRastur(1.1);
             // Spacing 40 over the 200 across the bars gives 6 pieces. The set count of 5 leaves 4
             // gaps of 50 and keeps the spacing that was asked for.
             m.PostaviBrojKomada(5);
             m.PostaviCrtajOkvir(1);
             return m;
         }},
        {"area scaled by two",
         [&]
         {
             CMontaznaArmatura m = UOblasti(Pravougaonik(200, 100), CVektor2d(1, 0), 50);
             m.transformBy(AcGeMatrix3d::scaling(2.0));
             return m;
         }},
        {"area with an opening and its frame, scaled by two",
         [&]
         {
             CMontaznaArmatura m = UOblasti(saRupom, CVektor2d(1, 0), 50);
             // The frame is switched on before the scaling, so the sample shows the outline, the
             // opening and the bars growing together.
             m.PostaviCrtajOkvir(1);
             m.transformBy(AcGeMatrix3d::scaling(2.0));
             return m;
         }},
        {"section of two segments",
         [&]
         {
             CMontaznaArmatura m;
             m.PostaviVrstu(CMontaznaArmatura::evPresek);
             m.PostaviPoli3dPreseka3(Poli({CTacka(0, 0, 0), CTacka(60, 0, 0), CTacka(60, 40, 0)}),
                                     CVektor(0, 0, 1));
             m.SetDuzinaSipke(30);
             // The line is 60 + 40 = 100 long, so there are 5 stations. Three lie on the first
             // segment at 0, 25 and 50, and the other two at (60, 15) and (60, 40).
             m.SetRazmak(25);
             m.OsveziParametreSipakaZaSlucaj3();
             return m;
         }},
    };
    std::string zapis;
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // The entity goes through the drawing and is read back by its id, so what is described is
        // the stored object and not the one the case made.
        const CId id = Dodaj(new CMontaznaArmatura(s.napravi()));
        CBaseManager mgr(&m_db);
        auto* m = static_cast<CMontaznaArmatura*>(mgr.getentR(id));
        ASSERT_TRUE(m);
        AcGiWorldDraw wd;
        m->worldDraw(&wd);
        zapis += std::string("== ") + s.ime + "\n" + Opis(*m, wd.geometry().primitives());
        // The dialog's preview with the series line: its extent and the pixels of each colour.
        CPregledUDijalogu pregled(CGabarit2d(CTacka2d(-60, -110), CTacka2d(440, 290)), 250, 200);
        CGabarit2d g;
        m->CrtajSeUdijalogu(pregled.gc(), g, 0, nullptr, -1, 1);
        std::vector<CTacka2d> tacke;
        // 500 by 400 units on 250 by 200 pixels make a pixel 2 units wide. -59 + 2 * x is the
        // middle of pixel x, which reaches from -60 + 2 * x to -58 + 2 * x, and y goes the same
        // way from -110, so each pixel is asked once.
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 250; ++x)
                tacke.emplace_back(-59 + 2 * x, -109 + 2 * y);
        // A map keeps the colours in a fixed order, so the same picture gives the same text.
        std::map<COLORREF, int> boje;
        // Leaves out the white background and anything above 0xffffff, which is no colour: a
        // failed pixel read gives CLR_INVALID, with all bits set.
        for (COLORREF b : pregled.Boje(tacke))
            if (b != RGB(255, 255, 255) && b <= 0xffffff) ++boje[b];
        zapis += "preview " + Broj(g.GetMinTeme().GetX()) + "," + Broj(g.GetMinTeme().GetY()) + " .. " +
                 Broj(g.GetMaxTeme().GetX()) + "," + Broj(g.GetMaxTeme().GetY());
        for (auto [b, n] : boje)
        {
            char t[48];
            // A COLORREF holds red in its lowest byte, so the parts are taken out one by one to
            // print red first: ff0000 for pure red.
            std::snprintf(t, sizeof t, " %02x%02x%02x ~%d", GetRValue(b), GetGValue(b), GetBValue(b), n);
            zapis += t;
        }
        zapis += "\n";
        // What a dialog copies.
        CMontaznaArmatura kopija;
        kopija.PrekopirajBitneClanove(*m);
        // Both descriptions are made without primitives, as the copy was not drawn. Whether the
        // bars agree is written down and not asserted, so the sample decides what is expected in
        // each case.
        zapis += "copy: schedule " + std::to_string(kopija.GetSpecifikacija()) + " two-sided " +
                 std::to_string(kopija.GetObostrano()) + " colour " +
                 std::to_string(kopija.GetSopstvenaBoja()) +
                 (Opis(kopija, {}) == Opis(*m, {}) ? ", the same bars" : ", other bars") + "\n";
        mgr.closeent(m);
    }
    // One comparison after the loop, so the sample covers every case in table order. A case added,
    // moved or renamed changes the sample text as well.
    uzorak::Proveri("entitystore/tests/uzorci/MontaznaArmatura.txt", zapis);
}

} // namespace

} // namespace MontaznaArmaturaTests
