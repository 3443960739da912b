// The pad footing's series: a direction's series line from its three segment records, its
// largest bar, and where the two directions' outer bars lie inside each other's bends.
#include "elementwizards/footing/RasporedStope.h"
#include "elementwizards/footing/WizardTemeljnaStopa.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Propis.h"
#include "geometryzvx/primitives/Toler.h"
#include "testkit/DokumentFixture.h"

#include <gtest/gtest.h>

#include <array>

namespace RasporedStopeTests
{
namespace
{
// Drawing units are centimetres here, while the records keep lengths, spacings and bar diameters
// in metres. Dividing a record value by u gives drawing units, so 0.6 m becomes 60, and
// multiplying by u goes back. Line coordinates, offsets and line heights in the checks below are
// in drawing units.
constexpr double u = 0.01; // centimetres

// Lengths (m), spacings (m) and counts of the three segments; 12 mm bars of item "12".
CPodaciTriSegmentaSerije Serija(std::array<double, 3> duzine,
                                std::array<double, 3> razmaci = {0.15, 0.2, 0.15},
                                std::array<int, 3> komada = {5, 5, 5})
{
    CPodaciTriSegmentaSerije s;
    for (int i = 0; i < 3; ++i)
    {
        s.m_segmenti[i].m_strOznaka = L"12";
        s.m_segmenti[i].m_dPrecnik = 0.012;
        s.m_segmenti[i].m_dDuzina = duzine[i];
        s.m_segmenti[i].m_dRazmak = razmaci[i];
        s.m_segmenti[i].m_nBrojSipki = komada[i];
        // A marker, not a plausible count: 7 excluded out of 5 bars. A refused calculation must
        // leave the 7 standing, while a successful one must replace it, with 0 on a segment
        // without length.
        s.m_segmenti[i].m_nIskljuceno = 7;
    }
    return s;
}

// Needed by the tests that call IzracunajSerije, which takes no unit argument. The tests of the
// record and of OfsetiSerije pass u themselves and do without a drawing.
class RasporedStopeTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        DokumentFixture::SetUp();
        // The drawing's unit has to be the same u that the expected values are worked out with, or
        // every coordinate check would be off by the ratio of the two.
        PostaviRazmeru(50, u);
    }
};

CTacka Prvi(const CLinijaSerije& l)
{
    return l.GetPoli3d().GetCvor(0);
}
// Takes the node at count minus one, so the line must already have nodes. The tests call it after
// asserting that the calculation succeeded.
CTacka Zadnji(const CLinijaSerije& l)
{
    return l.GetPoli3d().GetCvor(l.GetPoli3d().BrojCvorova() - 1);
}
} // namespace

// The diameter and the designation have to come from the same segment. With diameters 12, 16 and
// 14 mm and no length on the second segment, the answer is 14 mm and "c", not 16 mm and "b". Ties
// go to the lowest segment number, so a search has to replace its choice on a strictly larger bar.
TEST(PodaciTriSegmentaSerijeTest, LargestBarCountsLaterSegmentsOnlyWithALength)
{
    struct Slucaj
    {
        std::array<double, 3> duzine, precnici;
        std::array<const wchar_t*, 3> oznake;
        double najveci;
        const wchar_t* reprezent;
    };
    const Slucaj slucajevi[] = {
        {{0.6, 0.8, 0.6}, {0.012, 0.016, 0.014}, {L"a", L"b", L"c"}, 0.016, L"b"},
        // No length: the larger bar of segment 2 does not count.
        {{0.6, 0.0, 0.6}, {0.012, 0.016, 0.014}, {L"a", L"b", L"c"}, 0.014, L"c"},
        // Segment 1 counts even without a length.
        {{0.0, 0.0, 0.0}, {0.020, 0.016, 0.014}, {L"a", L"b", L"c"}, 0.020, L"a"},
        // Equal bars: the first of them stands for the direction.
        {{0.6, 0.8, 0.6}, {0.012, 0.016, 0.016}, {L"a", L"b", L"c"}, 0.016, L"b"},
        {{0.6, 0.8, 0.6}, {0.016, 0.016, 0.016}, {L"a", L"b", L"c"}, 0.016, L"a"},
    };
    for (const Slucaj& c : slucajevi)
    {
        CPodaciTriSegmentaSerije s;
        for (int i = 0; i < 3; ++i)
        {
            s.m_segmenti[i].m_dDuzina = c.duzine[i];
            s.m_segmenti[i].m_dPrecnik = c.precnici[i];
            s.m_segmenti[i].m_strOznaka = c.oznake[i];
        }
        // Exact equality is right here, because the diameter is picked from the record and not
        // computed.
        EXPECT_EQ(c.najveci, s.DajNajveciPrecnik());
        EXPECT_EQ(CString(c.reprezent), s.DajOznakuReprezenta());
    }
}

// The start offset comes off the first segment and the end offset off the last one that has a
// length. What remains must be above zero: 0.10 m is 10 units, and 10 - 5 - 5 leaves nothing. With
// lengths 0.6, 0.04 and 0 the second segment carries the end offset, and 4 - 5 is negative.
TEST(PodaciTriSegmentaSerijeTest, RefusesSegmentsWithoutRoomAndKeepsTheRecord)
{
    struct Slucaj
    {
        const char* opis;
        std::array<double, 3> duzine;
    };
    // Offsets 5 and 5 units (5 cm).
    const Slucaj slucajevi[] = {
        {"single segment exactly the offsets", {0.10, 0, 0}},
        {"single segment shorter than the offsets", {0.08, 0, 0}},
        {"last segment as long as the end offset", {0.6, 0.8, 0.05}},
        {"last of two segments shorter than the end offset", {0.6, 0.04, 0}},
        {"first of three shorter than the start offset", {0.04, 0.8, 0.6}},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        CPodaciTriSegmentaSerije s = Serija(c.duzine);
        // Taken before the call, as the calculation writes its results into the same record. A
        // refusal must not leave some segments changed and others not.
        const CPodaciTriSegmentaSerije pre = s;
        EXPECT_FALSE(s.IzracunajLinijuSerije(5, 20, 5, 5, 180, 0, false, u));
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(pre.m_segmenti[i].m_dDuzina, s.m_segmenti[i].m_dDuzina);
            EXPECT_EQ(7, s.m_segmenti[i].m_nIskljuceno);
            EXPECT_EQ(5, s.m_segmenti[i].m_nBrojSipki);
        }
        EXPECT_TRUE(s.m_linijaSerije.GetPoli3d() == pre.m_linijaSerije.GetPoli3d());
    }
    // Just past the offsets it builds.
    CPodaciTriSegmentaSerije s = Serija({0.11, 0, 0}, {0.005, 0, 0});
    EXPECT_TRUE(s.IzracunajLinijuSerije(5, 20, 5, 5, 180, 0, false, u));
}

TEST(PodaciTriSegmentaSerijeTest, OneLineSegmentPerSegmentWithALength)
{
    struct Slucaj
    {
        const char* opis;
        std::array<double, 3> duzine;
        int segmenata;
    };
    // Each set of lengths adds up to 2 m, so one pair of end coordinates and one sum serve all the
    // cases.
    const Slucaj slucajevi[] = {
        {"three", {0.6, 0.8, 0.6}, 3},
        {"middle empty", {0.6, 0, 1.4}, 2},
        {"last empty", {0.6, 1.4, 0}, 2},
        {"single", {2.0, 0, 0}, 1},
    };
    for (const Slucaj& c : slucajevi)
        for (int orijentacija : {0, 1})
            for (bool poBroju : {false, true})
            {
                SCOPED_TRACE(testing::Message() << c.opis << " " << orijentacija << " " << poBroju);
                CPodaciTriSegmentaSerije s = Serija(c.duzine);
                // The coordinate along the line equals the start offset of 5, and the one across
                // it is just a position that must come through unchanged. The length is 200 - 5 -
                // 6 = 189, which puts the end at 5 + 189 = 194 in either orientation.
                const double x0 = orijentacija == 0 ? 5 : 130, y0 = orijentacija == 0 ? 54 : 5;
                ASSERT_TRUE(s.IzracunajLinijuSerije(x0, y0, 5, 6, 180, orijentacija, poBroju, u));
                const CLinijaSerije& l = s.m_linijaSerije;
                EXPECT_NEAR(x0, Prvi(l).GetX(), 1e-9);
                EXPECT_NEAR(y0, Prvi(l).GetY(), 1e-9);
                // The sum of the lengths, 2 m, less the end offset.
                EXPECT_NEAR(orijentacija == 0 ? 194 : x0, Zadnji(l).GetX(), 1e-9);
                EXPECT_NEAR(orijentacija == 0 ? y0 : 194, Zadnji(l).GetY(), 1e-9);
                EXPECT_NEAR(180, l.GetDuzinaVisine(), 1e-9);
                ASSERT_EQ(c.segmenata, l.GetSegmenteLS().GetSize());
                double suma = 0;
                // Counts the segments of the line, while i counts those of the record. They part
                // after an empty segment: with lengths 0.6, 0 and 1.4 the record's third segment
                // is the line's second, so k must not advance on the empty one.
                int k = 0;
                for (int i = 0; i < 3; ++i)
                {
                    const CPodaciSegmentaSerije& d = s.m_segmenti[i];
                    // Lengths back with the offsets; a segment without length stays empty.
                    EXPECT_NEAR(c.duzine[i], d.m_dDuzina, 1e-9) << i;
                    // Adds up the lengths written back, not the ones put in. It would fall short
                    // of 2 m by the offsets, 0.11 m, if they were not added back to the end
                    // segments.
                    suma += d.m_dDuzina;
                    if (c.duzine[i] == 0)
                    {
                        EXPECT_EQ(0, d.m_nBrojSipki);
                        EXPECT_EQ(0, d.m_nIskljuceno);
                        // Its spacing is left as it was.
                        EXPECT_EQ(i == 1 ? 0.2 : 0.15, d.m_dRazmak);
                        continue;
                    }
                    const CSegmentLinijeSerije& seg = l.GetSegmenteLS()[k++];
                    EXPECT_EQ(seg.GetBrojKomada(), d.m_nBrojSipki) << i;
                    EXPECT_EQ(seg.GetBrojIskljucenihSipkiIzBroja(), d.m_nIskljuceno) << i;
                    EXPECT_NEAR(seg.GetRazmak() * u, d.m_dRazmak, 1e-12) << i;
                    // One of the two quantities is given and must survive: by count, the 5 bars
                    // stay and the spacing follows from them; otherwise the spacing stays and the
                    // count follows.
                    if (poBroju)
                        EXPECT_EQ(5, d.m_nBrojSipki) << i;
                    else
                        EXPECT_NEAR(i == 1 ? 0.2 : 0.15, d.m_dRazmak, 1e-9) << i;
                }
                EXPECT_NEAR(2.0, suma, 1e-9);
            }
}

namespace
{
// Keeps the bar item next to the footing, because the expected offsets need its diameter and
// mandrels, which the footing's own record does not supply here.
struct SStopa
{
    CWizardTemeljnaStopa p;
    COblikovanjeArmatureItem item;
};

// A footing 2 by 1.6 with 2 cm cover, 12 mm bars of the standard's current steel both ways,
// straight bars without hooks.
SStopa Stopa()
{
    SStopa s;
    CString oznaka;
    CPropis::GetTekuciCelikIOblArm(s.p.m_strCelik, oznaka);
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        // The item is assigned into the result while the document is open, so nothing refers to
        // the document once it is closed.
        s.item = d->GetPropis().GetOblArm(s.p.m_strCelik, oznaka);
        mgr.closeobj(d);
    }
    s.p.m_dA = 2.0;
    s.p.m_dB = 1.6;
    s.p.m_dZastitniSlojV = 0.02;
    // The lengths have to add up to the side the series runs along: 0.6 + 0.8 + 0.6 = 2.0 for side
    // a, and 0.5 + 0.6 + 0.5 = 1.6 for side b.
    s.p.m_serija1 = Serija({0.6, 0.8, 0.6});
    s.p.m_serija2 = Serija({0.5, 0.6, 0.5});
    for (CPodaciTriSegmentaSerije* r : {&s.p.m_serija1, &s.p.m_serija2})
        for (CPodaciSegmentaSerije& g : r->m_segmenti)
        {
            // Replaces the fixed "12" and 0.012 from Serija, so that the segments name a bar the
            // drawing's standard has, with the diameter of that same item.
            g.m_strOznaka = oznaka;
            g.m_dPrecnik = s.item.GetPrecnik();
        }
    for (CPodaciOblikSipke* o : {&s.p.m_oblik1, &s.p.m_oblik2})
    {
        o->SetTipOblika(etoPrava);
        o->m_eKukaPocetak = o->m_eKukaKraj = 0;
    }
    return s;
}
} // namespace

TEST_F(RasporedStopeTest, OuterBarsSitInsideTheOtherDirectionsBends)
{
    const SStopa pocetna = Stopa();
    ASSERT_GT(pocetna.item.GetPrecnik(), 0);
    const double d = pocetna.item.GetPrecnik() / u;
    const double g = 2 + d / 2;
    // An outer bar inside a bend lies at the cover plus half its own diameter, then the other
    // bar's thickness and half the mandrel diameter further in. Both directions use the same bar
    // here, so d stands for either one.
    const double kuka = g + pocetna.item.GetR1() / u / 2 + d,
                 savijanje = g + pocetna.item.GetR2() / u / 2 + d,
                 uzengija = g + pocetna.item.GetR3() / u / 2 + d;
    struct Slucaj
    {
        const char* opis;
        int tip;
        bool kaoUzengija;
        int kuka1, kuka2;
        double pocetak, kraj;
    };
    // The second direction's shape; the first direction's offsets at its start and end.
    const Slucaj slucajevi[] = {
        {"straight, no hooks", etoPrava, false, 0, 0, g, g},
        {"straight, hook at the start", etoPrava, false, 1, 0, kuka, g},
        {"straight, hook at the end", etoPrava, false, 0, 2, g, kuka},
        {"U bar", etoU, false, 0, 0, savijanje, savijanje},
        {"stirrup", etoZatvoren, true, 0, 0, uzengija, uzengija},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        // A new footing for each case, since the shape settings and the computed series would
        // otherwise carry over into the next one.
        SStopa s = Stopa();
        s.p.m_oblik2.SetTipOblika(c.tip);
        s.p.m_oblik2.m_bKaoUzengija = c.kaoUzengija;
        s.p.m_oblik2.m_eKukaPocetak = c.kuka1;
        s.p.m_oblik2.m_eKukaKraj = c.kuka2;
        ASSERT_TRUE(s.p.IzracunajSerije(false));
        const CLinijaSerije& l1 = s.p.m_serija1.m_linijaSerije;
        EXPECT_NEAR(c.pocetak, Prvi(l1).GetX(), 1e-9);
        // The end offset is measured back from the far side of a, 200 units long. With a 12 mm bar
        // and no hooks the line runs from 2.6 to 197.4.
        EXPECT_NEAR(200 - c.kraj, Zadnji(l1).GetX(), 1e-9);
        // At 27 % of side b, the bars across b within the cover.
        EXPECT_NEAR(0.27 * 160, Prvi(l1).GetY(), 1e-9);
        // The bar's axis stays half a diameter inside the cover at both ends, which takes off two
        // covers and one whole diameter: 160 - 4 - 1.2 = 154.8 for a 12 mm bar.
        EXPECT_NEAR(160 - 4 - d, l1.GetDuzinaVisine(), 1e-9);
        // The first direction is straight without hooks: the second's bars sit at the cover.
        const CLinijaSerije& l2 = s.p.m_serija2.m_linijaSerije;
        EXPECT_NEAR(0.65 * 200, Prvi(l2).GetX(), 1e-9);
        EXPECT_NEAR(g, Prvi(l2).GetY(), 1e-9);
        EXPECT_NEAR(160 - g, Zadnji(l2).GetY(), 1e-9);
        EXPECT_NEAR(200 - 4 - d, l2.GetDuzinaVisine(), 1e-9);
    }
}

// The stirrup flag decides first, whatever the shape or hooks. Without it, a U or closed bar takes
// the bend mandrel at both ends and its hooks do not count, while a straight bar takes the hook
// mandrel just at the end that has a hook.
TEST(OfsetiSerijeTest, EachShapeOfTheOtherDirectionTakesItsOwnMandrel)
{
    // Cover 2 cm, own bar 1.2, the other's 1.6; the other's mandrels: hook 6.4, bend 8, stirrup 4.
    COblikovanjeArmatureItem item(L"16", 0.016, 1.58);
    item.SetR1(0.064);
    item.SetR2(0.080);
    item.SetR3(0.040);
    // The two bars differ on purpose: half of the own 1.2 goes into g, and the whole of the
    // other's 1.6 into the rest. The results are 2.6, 7.4, 8.2 and 6.2, all distinct, so a mandrel
    // or diameter taken from the wrong place shows up.
    const double g = 2 + 0.6, kuka = g + 3.2 + 1.6, savijanje = g + 4 + 1.6, uzengija = g + 2 + 1.6;
    struct Slucaj
    {
        const char* opis;
        int tip;
        bool kaoUzengija;
        int kuka1, kuka2;
        double pocetak, kraj;
    };
    const Slucaj slucajevi[] = {
        {"straight", etoPrava, false, 0, 0, g, g},
        {"straight, hook at the start", etoPrava, false, 1, 0, kuka, g},
        {"straight, hook at the end", etoPrava, false, 0, 2, g, kuka},
        {"straight stirrup with hooks", etoPrava, true, 1, 1, uzengija, uzengija},
        {"U bar, its hooks aside", etoU, false, 1, 1, savijanje, savijanje},
        {"closed bar", etoZatvoren, false, 0, 0, savijanje, savijanje},
        {"closed stirrup", etoZatvoren, true, 0, 0, uzengija, uzengija},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        CPodaciOblikSipke o;
        o.SetTipOblika(c.tip);
        o.m_bKaoUzengija = c.kaoUzengija;
        o.m_eKukaPocetak = c.kuka1;
        o.m_eKukaKraj = c.kuka2;
        // Units are mixed in this call: the cover and the item's mandrels are in metres and are
        // converted with u, while the two bar diameters are already in drawing units.
        const SOfsetiSerije r = OfsetiSerije(0.02, 1.2, 1.6, o, item, u);
        EXPECT_NEAR(c.pocetak, r.m_dPocetak, 1e-9);
        EXPECT_NEAR(c.kraj, r.m_dKraj, 1e-9);
    }
}

TEST_F(RasporedStopeTest, FirstDirectionFailingLeavesTheSecondUntried)
{
    SStopa s = Stopa();
    // 2 units cannot hold the offsets, as the cover alone takes 2 at each end.
    s.p.m_serija1 = Serija({0.02, 0, 0});
    const CPodaciTriSegmentaSerije druga = s.p.m_serija2;
    EXPECT_FALSE(s.p.IzracunajSerije(true));
    EXPECT_TRUE(s.p.m_serija2.m_linijaSerije.GetPoli3d() == druga.m_linijaSerije.GetPoli3d());
    // The marker 7 from Serija still standing shows that the second direction's record was not
    // written to.
    EXPECT_EQ(druga.m_segmenti[0].m_nIskljuceno, s.p.m_serija2.m_segmenti[0].m_nIskljuceno);
    // The second failing alone gives false too.
    s = Stopa();
    // The first direction has to be a good one again, which is why the footing is rebuilt;
    // otherwise its failure would give the same false and hide the second one's.
    s.p.m_serija2 = Serija({0.5, 0.6, 0.03});
    EXPECT_FALSE(s.p.IzracunajSerije(true));
}
} // namespace RasporedStopeTests
