// The stirrup series: shared positions, the dense zones and their division of the line, and
// the parts that get no position or no series.
#include "GredaFixture.h"
#include "entitystore/Serija.h"
#include "geometryzvx/series/LinijaSerije.h"

#include <algorithm>
#include <cmath>

namespace SerijeUzengijaGredeTests
{
namespace
{
// Tests of the series that NapraviSerijeUzengija puts in its output. There, instance and delovi
// run in parallel, and indeksiPozicija leads from an instance to its possibly shared position.
class SerijeUzengijaGredeTest : public GredaFixture
{
protected:
    // The cast is unchecked, so the index must be that of a stirrup series in the output.
    static const CKonstSerijaUpoduznomPreseku& Serija(const SSipkeGrede& izlaz, size_t i)
    {
        return static_cast<const CKonstSerijaUpoduznomPreseku&>(*izlaz.instance[i]);
    }
};

TEST_F(SerijeUzengijaGredeTest, EqualSectionsShareAPositionAndEachPartGetsAOneSidedSeries)
{
    CWizardKontGreda g = Greda(2);
    SSipkeGrede izlaz;
    ASSERT_TRUE(g.NapraviSerijeUzengija(izlaz, Tol()));
    EXPECT_EQ((std::vector<int>{0, 1}), izlaz.delovi);
    // Both spans have the same section, so both series refer to the one position at index 0.
    EXPECT_EQ((std::vector<int>{0, 0}), izlaz.indeksiPozicija);
    ASSERT_EQ(1u, izlaz.pozicije.size());
    const CPozicijaSipke& p = *izlaz.pozicije[0];
    EXPECT_EQ(1, p.GetUzengija());
    EXPECT_EQ(1, p.GetTipKuke(1));
    EXPECT_EQ(1, p.GetTipKuke(2));
    EXPECT_EQ(CString(L"8"), p.GetStrOblArm());
    // A closed rectangle of the section less the cover, in drawing units.
    CPoliLinija3d oblik = p.GetGeometrijuSipke().GetPoliLinija3d();
    EXPECT_EQ(4, oblik.BrojSegmenata());
    // The section is 0.25 by 0.40 and the cover 0.03 on each side, leaving 0.19 by 0.34 and a
    // perimeter of 1.06 m before scaling by s.
    EXPECT_NEAR(2 * (0.19 + 0.34) * s, oblik.Duzina(), 1e-6);

    CString stil;
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        stil = d->GetStilKoteR().DajDefaultNazivStila(2, 0);
        mgr.closeobj(d);
    }
    // The expected angle is that of the x axis after the position's own creation transform, so it
    // follows the shape's placement instead of being a fixed number.
    CVektor x = CVektor::xVektor;
    x.Transformisi(p.GetStvoriteljskuTr());
    double ugao = 0;
    x.GetAlfa(ugao);
    for (size_t i = 0; i < 2; ++i)
    {
        const auto& serija = Serija(izlaz, i);
        EXPECT_EQ(1, serija.GetSpecifikacija());
        EXPECT_EQ(0, serija.GetObostrano());
        EXPECT_EQ(stil, serija.GetStilKotiranja());
        EXPECT_DOUBLE_EQ(ugao, serija.GetUgao());
        EXPECT_EQ(0, serija.GetOkoYose());
        EXPECT_NEAR(0.34 * s, serija.GetLinijaSerije().GetDuzinaVisine(), 1e-9);
    }
    // Span 1 from 5.6 to 10.6, the line 0.054 in from each face at the bottom cover.
    const CPoliLinija3d& linija = Serija(izlaz, 1).GetLinijaSerije().GetPoli3d();
    // The ends are 5.6 + 0.054 and 10.6 - 0.054; the height is -(0.40 - 0.03) = -0.37.
    OcekujCvorove(linija, {{5.654, -0.37, 0}, {10.546, -0.37, 0}}, s, "span 1");
}

TEST_F(SerijeUzengijaGredeTest, DenseZonesDivideTheLineAndTakeTheDenseSpacing)
{
    // Where the first dense zone of the 5 m span ends, as a fraction of the line. The line is 5 -
    // 2 * 0.054 = 4.892 long; the zone reaches 0.2 * 5 = 1 m from the face, so 1 - 0.054 = 0.946
    // of it lies on the line.
    const double u = 0.946 / 4.892;
    struct SSlucaj
    {
        const char* naziv;
        int deo;
        double duzina, rho;
        // One entry per segment in each: its start as a fraction of the line, from 0 to 1, and its
        // spacing in metres. In the last two cases no plain stretch is left between or beside the
        // zones, and the expected spacing is 0.2 rather than 0.1.
        std::vector<double> parametri, razmaci;
    } slucajevi[] = {
        {"span", 0, 5, 0.2, {0, u, 1 - u}, {0.1, 0.2, 0.1}},
        // Left cantilever: the line from c + d/2 to f0 + d/2 before the support.
        {"left cantilever", -1, 1, 0.2, {0, 1 - 0.346 / 0.912}, {0.2, 0.1}},
        {"right cantilever", 1, 1, 0.2, {0, 0.346 / 0.912}, {0.1, 0.2}},
        {"a zone longer than the line", -1, 1, 0.5, {0}, {0.2}},
        {"zones meeting in the middle", 0, 1, 0.5, {0, 0.5}, {0.2, 0.2}},
    };
    for (const auto& c : slucajevi)
    {
        CWizardKontGreda g = Greda(1);
        g.m_bLevaKonzola = c.deo == -1;
        g.m_bDesnaKonzola = c.deo == 1;
        g.m_dDuzinaOjacanja = c.rho;
        // With one span, part -1 is the left cantilever, 0 the span and 1 the right cantilever. It
        // has to be a reference, so that the changes reach the beam the series are made from.
        CDeoGrede& deo = c.deo == 1 ? g.m_DesnaKonzola : g.DajDeo(c.deo);
        deo.m_dDuzina = c.duzina;
        deo.m_bProguscenje = 1;
        SSipkeGrede izlaz;
        ASSERT_TRUE(g.NapraviSerijeUzengija(izlaz, Tol())) << c.naziv;
        // The span gets a series as well when a cantilever is tested, so the series is looked up
        // by part rather than by a fixed index.
        const auto it = std::find(izlaz.delovi.begin(), izlaz.delovi.end(), c.deo);
        ASSERT_NE(izlaz.delovi.end(), it) << c.naziv;
        const auto& segmenti =
            Serija(izlaz, (size_t)(it - izlaz.delovi.begin())).GetLinijaSerije().GetSegmenteLS();
        // Fatal on a mismatch, because the loop below indexes the expected lists by the actual
        // segment count.
        ASSERT_EQ((int)c.parametri.size(), segmenti.GetSize()) << c.naziv;
        for (int k = 0; k < segmenti.GetSize(); ++k)
        {
            EXPECT_NEAR(c.parametri[(size_t)k], segmenti[k].GetPocParam(), 1e-9) << c.naziv << " " << k;
            EXPECT_NEAR(c.razmaci[(size_t)k] * s, segmenti[k].GetRazmak(), 1e-9) << c.naziv << " " << k;
        }
    }
}

TEST_F(SerijeUzengijaGredeTest, TooSmallSectionsGetNothingAndTooShortPartsNoSeries)
{
    struct SSlucaj
    {
        const char* naziv;
        double sirina, visina, duzina;
        // Expected counts. Position 1 with series 0 is the section that can hold a stirrup in a
        // part too short for a line: a length of 0.108 is used up by the two end distances of
        // 0.054, while 0.11 leaves 0.002.
        size_t pozicija, serija;
    } slucajevi[] = {
        {"narrower than 2c", 0.059, 0.4, 5, 0, 0},
        {"as narrow as 2c", 0.06, 0.4, 5, 0, 0},
        {"lower than 2c", 0.25, 0.05, 5, 0, 0},
        {"just wide enough", 0.061, 0.4, 5, 1, 1},
        {"shorter than both end distances", 0.25, 0.4, 0.1, 1, 0},
        {"exactly both end distances", 0.25, 0.4, 0.108, 1, 0},
        {"just longer", 0.25, 0.4, 0.11, 1, 1},
    };
    for (const auto& c : slucajevi)
    {
        CWizardKontGreda g = Greda(1);
        CPoljeGrede& p = g.DajPolje(0);
        p.m_dSirina = c.sirina;
        p.m_dVisina = c.visina;
        p.m_dDuzina = c.duzina;
        // Dense zones are on, so even the shortest line goes through the division into zones.
        p.m_bProguscenje = 1;
        SSipkeGrede izlaz;
        // The call succeeds even when it produces neither a position nor a series.
        ASSERT_TRUE(g.NapraviSerijeUzengija(izlaz, Tol())) << c.naziv;
        EXPECT_EQ(c.pozicija, izlaz.pozicije.size()) << c.naziv;
        EXPECT_EQ(c.serija, izlaz.instance.size()) << c.naziv;
        // A line of almost no length must not turn a spacing into infinity or NaN; cases without a
        // series skip this loop.
        for (size_t i = 0; i < izlaz.instance.size(); ++i)
            for (const auto& seg : Serija(izlaz, i).GetLinijaSerije().GetSegmenteLS())
                EXPECT_TRUE(std::isfinite(seg.GetRazmak())) << c.naziv;
    }
}
} // namespace
} // namespace SerijeUzengijaGredeTests
