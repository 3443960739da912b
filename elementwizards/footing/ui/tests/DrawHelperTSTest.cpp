// The split lines of a footing series paired with the segments they draw.
#include "elementwizards/footing/PodaciSerijaTemelja.h"
#include "elementwizards/footing/WizardTemeljnaStopa.h"
#include "elementwizards/footing/ui/DrawHelperTS.h"
#include "testkit/DokumentFixture.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace DrawHelperTSTests
{
namespace
{
const CToler& tol = CToler::gDefltTol;

// One segment as a test describes it. Linija reads only the spacing and SaSipkom only the
// designation and the position; the bar length counts just in the table test.
struct SSegment
{
    const wchar_t* oznaka;
    // 0: no bars.
    double razmak;
    // The table gives -1 to a segment without bars.
    int pozicija;
    double duzina;
};

// A line expected back, compared with the result at the same index.
struct SLinija
{
    const wchar_t* oznaka;
    int pozicija;
    double duzina;
    // Where its first bar stands; negative: not checked.
    double x0;
};

struct SSlucaj
{
    const char* ime;
    std::vector<SSegment> segmenti;
    std::vector<SLinija> linije;
};

// From (10, 5) along x (along y: from (5, 10)), 300 long, cut at 100 and 200.
CLinijaSerije Linija(const std::vector<SSegment>& segmenti, bool poY = false)
{
    CLinijaSerije l;
    // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and this function
    // returns the line.
    EXPECT_TRUE(
        l.SetDuz(poY ? CDuz(CTacka(5, 10, 0), CTacka(5, 310, 0)) : CDuz(CTacka(10, 5, 0), CTacka(310, 5, 0)),
                 CVektor::zVektor, tol));
    // The cuts are fractions of the whole length: 1/3 of 300 is 100. They have to be made before a
    // spacing can be set on a segment by its index.
    CArray<double, double> podela;
    podela.Add(1.0 / 3);
    podela.Add(2.0 / 3);
    l.NapraviPodeluSegmenata(podela, tol);
    // The description must hold at least three segments. A spacing of 0 is turned into a count of
    // no bars.
    for (int i = 0; i < 3; ++i)
        if (segmenti[i].razmak > 0)
            EXPECT_TRUE(l.SetRazmakNaSegmentu(i, segmenti[i].razmak));
        else
            EXPECT_TRUE(l.SetBrojKomadaNaSegmentu(i, 0));
    return l;
}

// The segments of the description, ten bars each, all with the bar given.
OCArray<CPodaciSegmentaSerije> SaSipkom(const std::vector<SSegment>& opis, const CPoliLinija3d& sipka)
{
    OCArray<CPodaciSegmentaSerije> segmenti;
    for (const SSegment& s : opis)
    {
        CPodaciSegmentaSerije g;
        g.m_strOznaka = s.oznaka;
        g.m_nPozicija = s.pozicija;
        // Ten whatever the spacing says, so even a segment described as barless would count as
        // having bars here.
        g.m_nBrojSipki = 10;
        g.m_sipka = sipka;
        segmenti.Add(g);
    }
    return segmenti;
}

TEST(DrawHelperTS, EachSplitLineTakesTheMarkOfItsOwnSegment)
{
    // The segments run from x = 10 to 110, 210 and 310. A bar on a cut belongs to the segment
    // before it, so with spacing 20 the second line starts at 110 + 20 = 130, and with spacing 25
    // the third at 210 + 25 = 235. When the middle segment has no bars, nothing stands on the cut
    // at 210 and the third line starts right there.
    const std::vector<SSlucaj> slucajevi = {
        {"three equal designations: one line, the first segment's mark",
         {{L"t1", 10, 4, 1.5}, {L"t1", 20, 5, 1.6}, {L"t1", 25, 6, 1.7}},
         {{L"t1", 4, 1.5, 10}}},
        {"three designations: three lines",
         {{L"t1", 10, 4, 1.5}, {L"t2", 20, 5, 1.6}, {L"t3", 25, 6, 1.7}},
         {{L"t1", 4, 1.5, 10}, {L"t2", 5, 1.6, 130}, {L"t3", 6, 1.7, 235}}},
        {"barless middle segment of its own: the last line keeps t3",
         {{L"t1", 10, 4, 1.5}, {L"t2", 0, -1, 0}, {L"t3", 10, 6, 1.7}},
         {{L"t1", 4, 1.5, 10}, {L"t3", 6, 1.7, 210}}},
        {"barless segment sharing the next one's designation",
         {{L"t1", 10, 4, 1.5}, {L"t3", 0, -1, 0}, {L"t3", 10, 6, 1.7}},
         {{L"t1", 4, 1.5, 10}, {L"t3", 6, 1.7, 210}}},
    };
    for (const SSlucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        OCArray<CPodaciSegmentaSerije> segmenti;
        for (const SSegment& s : c.segmenti)
        {
            CPodaciSegmentaSerije g;
            g.m_strOznaka = s.oznaka;
            g.m_nPozicija = s.pozicija;
            g.m_dDuzinaSipke = s.duzina;
            // Only whether it is zero follows from the description; six is not worked out from the
            // spacing.
            g.m_nBrojSipki = s.razmak > 0 ? 6 : 0;
            g.m_dPrecnik = 0.012;
            segmenti.Add(g);
        }
        const std::vector<SLinijaSegmenta> linije = LinijeSegmenata(Linija(c.segmenti), segmenti);
        // The loop below indexes both lists by the size of the result, so a differing count has to
        // end the test here.
        ASSERT_EQ(c.linije.size(), linije.size());
        for (size_t i = 0; i < linije.size(); ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_EQ(CString(c.linije[i].oznaka), linije[i].m_strOznaka);
            EXPECT_EQ(c.linije[i].pozicija, linije[i].m_nPozicija);
            // Fails if a line has taken its mark from a segment without bars.
            EXPECT_NE(-1, linije[i].m_nPozicija);
            EXPECT_DOUBLE_EQ(c.linije[i].duzina, linije[i].m_dDuzinaSipke);
            if (c.linije[i].x0 >= 0)
            {
                // The first node of a line is the place of its first bar.
                EXPECT_NEAR(c.linije[i].x0, linije[i].m_linija.GetPoli3d().GetCvor(0).GetX(), 1e-6);
            }
        }
    }
}

class SerijaUOsnoviTest : public DokumentFixture
{
};

// In plan each split line draws the bar of its segment at one third of its length, crossed by
// the line where it stands: the whole bar in place, whichever way the line runs.
TEST_F(SerijaUOsnoviTest, TheRepresentativeStandsAtOneThirdOfEachLine)
{
    CWizardTemeljnaStopa w = GetDefaultWizardTemeljnaStopa();
    // With the full display off, just one bar of each series is expected to be shown, which is
    // checked further down.
    w.m_bPunPrikaz = false;
    for (const bool poY : {false, true})
    {
        SCOPED_TRACE(poY);
        const std::vector<SSegment> opis = {{L"t1", 10, 4, 1}, {L"t2", 10, 5, 1}, {L"t3", 10, 6, 1}};
        // The bar of every segment across the line through its first node, 100 long, 40 of it
        // on the near side.
        CPoliLinija3d sipka;
        ASSERT_TRUE(sipka.DodajSegment(poY ? CDuz(CTacka(-40, 10, 0), CTacka(60, 10, 0))
                                           : CDuz(CTacka(10, -40, 0), CTacka(10, 60, 0)),
                                       TPL_KRAJ, 0, tol));
        const OCArray<CPodaciSegmentaSerije> segmenti = SaSipkom(opis, sipka);
        const std::vector<SLinijaSegmenta> linije = LinijeSegmenata(Linija(opis, poY), segmenti);
        // Three different designations, so no segments are joined and the loop really visits three
        // lines.
        ASSERT_EQ(3u, linije.size());
        // The common bar is described at this point, the start of the whole series. Each line is
        // therefore given the same reference and not its own first node.
        const CTacka Q0 = linije[0].m_linija.GetPoli3d().GetCvor(0);
        for (const SLinijaSegmenta& ls : linije)
        {
            const CPoliLinija3d& poli = ls.m_linija.GetPoli3d();
            const CTacka P0 = poli.GetCvor(0), Pn = poli.GetCvor(poli.BrojCvorova() - 1);
            // The lines differ in one coordinate only, so the sum tells them apart in a failure
            // message for either direction.
            SCOPED_TRACE(P0.GetX() + P0.GetY());
            SSerijaUOsnovi s;
            ASSERT_TRUE(NapraviSerijuUOsnovi(ls, Q0, w, w.m_oblik1, false, s));
            EXPECT_NEAR(1.0 / 3, s.m_serija.GetLinijaSerije().GetParamPresekaLS(), 1e-6);
            std::vector<CPoliLinija3d> sipke;
            s.m_serija.DajSipke(sipke);
            std::vector<int> prikazane;
            s.m_serija.DajPrikazaneSipke(prikazane);
            // Makes sure there is an element before the first one is used as an index.
            ASSERT_EQ(1u, prikazane.size());
            ASSERT_LT(prikazane[0], (int)sipke.size());
            // The bar nearest one third, its ends where the segment's bar has them.
            const CGabarit g = sipke[prikazane[0]].GetGabarit();
            const CTacka trecina = P0 + CVektor(P0, Pn) * (1.0 / 3);
            // The offset along the line only; the position across it is checked by the two ends
            // below.
            const double uzduz =
                poY ? g.GetCentar().GetY() - trecina.GetY() : g.GetCentar().GetX() - trecina.GetX();
            // Half of the spacing of 10, since a bar rarely stands exactly at one third. On a line
            // from 10 to 110 the third is at 43.33 and the nearest bar at 40, which is 3.33 off.
            EXPECT_LE(std::abs(uzduz), 5.0 + 1e-6);
            // Across the line the bar must keep the ends it was described with, -40 and 60,
            // without any shift.
            EXPECT_NEAR(-40, poY ? g.GetMinTeme().GetX() : g.GetMinTeme().GetY(), 1e-6);
            EXPECT_NEAR(60, poY ? g.GetMaxTeme().GetX() : g.GetMaxTeme().GetY(), 1e-6);
        }
    }
}

// The position a series in plan draws for keeps the shape's hooks at their own ends: the start's
// on end 1, the finish's on end 2.
TEST_F(SerijaUOsnoviTest, ThePositionKeepsTheHooksOfBothEnds)
{
    CWizardTemeljnaStopa w = GetDefaultWizardTemeljnaStopa();
    // Three equal designations are joined into one line, which the assertion on the count relies
    // on.
    const std::vector<SSegment> opis = {{L"t1", 10, 4, 1}, {L"t1", 10, 4, 1}, {L"t1", 10, 4, 1}};
    CPoliLinija3d sipka;
    ASSERT_TRUE(sipka.DodajSegment(CDuz(CTacka(10, -40, 0), CTacka(10, 60, 0)), TPL_KRAJ, 0, tol));
    const OCArray<CPodaciSegmentaSerije> segmenti = SaSipkom(opis, sipka);
    const std::vector<SLinijaSegmenta> linije = LinijeSegmenata(Linija(opis), segmenti);
    ASSERT_EQ(1u, linije.size());
    const struct
    {
        // Unequal pairs reveal swapped ends: for 1 and 0 a swap would give 0 at end 1. The pair 1
        // and 1 covers hooks of the same kind at both ends.
        int pocetak, kraj;
    } kuke[] = {{1, 0}, {0, 2}, {2, 1}, {1, 1}};
    for (const auto& k : kuke)
    {
        SCOPED_TRACE(std::to_string(k.pocetak) + std::to_string(k.kraj));
        // A fresh copy on each pass, so the wizard's own shape stays unchanged.
        CPodaciOblikSipke oblik = w.m_oblik1;
        oblik.m_eKukaPocetak = k.pocetak;
        oblik.m_eKukaKraj = k.kraj;
        SSerijaUOsnovi s;
        // With a single line its own first node is also the start of the series, so it serves as
        // the reference.
        ASSERT_TRUE(
            NapraviSerijuUOsnovi(linije[0], linije[0].m_linija.GetPoli3d().GetCvor(0), w, oblik, false, s));
        EXPECT_EQ(k.pocetak, s.m_pozicija.GetTipKuke(1));
        EXPECT_EQ(k.kraj, s.m_pozicija.GetTipKuke(2));
    }
}
} // namespace
} // namespace DrawHelperTSTests
