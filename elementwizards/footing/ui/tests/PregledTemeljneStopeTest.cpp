// The pad footing preview painted into a window of its own: each mode's picture, the labels of
// the formwork and reinforcement views from the recorded text calls, the display view's bars
// written into the data, and the creation made from what a real paint wrote.
#include "elementwizards/footing/ArmaturaTemeljneStope.h"
#include "elementwizards/footing/KontekstTemeljneStope.h"
#include "elementwizards/footing/WizardTemeljnaStopa.h"
#include "elementwizards/footing/ui/EditWithGCWizardTemeljnaStopa.h"
#include "elementwizards/framework/ui/tests/PregledWizarda.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PodaciZaDCCrtanjeSerije.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Reprezent.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "gfxcontext/CmndGfxContext.h"
#include "testkit/SlikaFilera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace PregledTemeljneStopeTests
{
namespace
{
constexpr double u = 0.01;
using Pregled = TPregled<CEditWithGCWizardTemeljnaStopa>;

bool Blizu(const CTacka2d& a, const CTacka2d& b)
{
    return std::hypot(a.GetX() - b.GetX(), a.GetY() - b.GetY()) < 1.5;
}

bool Ima(const std::vector<std::string>& tekstovi, const std::string& pocetak)
{
    return std::any_of(tekstovi.begin(), tekstovi.end(),
                       [&](const std::string& t) { return t.rfind(pocetak, 0) == 0; });
}

class PregledTemeljneStopeTest : public PregledWizardaFixture
{
protected:
    PregledTemeljneStopeTest() : PregledWizardaFixture(500, 500) {}
    void SetUp() override
    {
        PregledWizardaFixture::SetUp();
        PostaviRazmeru(50, u);
        m_sacuvanRazmak = gRazmakPogledaTemeljnaStopa;
        gRazmakPogledaTemeljnaStopa = 75;
        m_w = GetDefaultWizardTemeljnaStopa();
        ASSERT_TRUE(m_w.IzracunajSerije(false));
    }
    void TearDown() override
    {
        gRazmakPogledaTemeljnaStopa = m_sacuvanRazmak;
        PregledWizardaFixture::TearDown();
    }
    std::unique_ptr<Pregled> Napravi(int nacin)
    {
        auto p = std::make_unique<Pregled>(&m_w);
        p->m_nNacinPrikaza = nacin;
        EXPECT_TRUE(p->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, m_nSirina, m_nVisina), &m_roditelj, 26108));
        p->SetZoomAllGabarit(1);
        ui::test::Paint(p->m_hWnd);
        return p;
    }
    // The world points of every call but font and pen selections.
    static std::vector<CTacka2d> Tacke(Pregled& p, const std::vector<gfx::SOutputCall>& pozivi)
    {
        std::vector<CTacka2d> r;
        for (const auto& c : pozivi)
            if (c.name != "SelectObject")
                for (const POINT& d : c.points)
                    r.push_back(p.GetGC()->ToWorldFromMemDC(d));
        return r;
    }
    std::string Bajtovi() const
    {
        return Slika([&](AFiler& f) { EXPECT_EQ(1, m_w.ToFiler(f)); });
    }

    CWizardTemeljnaStopa m_w;
    double m_sacuvanRazmak = 0;
};
} // namespace

// Each mode paints inside the footing's views and their labels; a mode outside them paints
// nothing. Pictures are written beside the binaries.
TEST_F(PregledTemeljneStopeTest, EachModePaintsInsideItsViews)
{
    const double a = m_w.m_dA / u, b = m_w.m_dB / u, h = (m_w.m_dC + m_w.m_dD) / u, G = 75;
    const double visina = h + std::max(m_w.m_dAs, m_w.m_dBs) / u + 0.4 / u, w = 0.06 * b;
    // The long sections of the reinforcement view stand two label heights beside the plan.
    const double f = CPodaciZaDCCrtanjeKSPod().DajReferentnuVelicinu() / u * 50;
    ASSERT_GT(f, 0);
    for (int nacin = 0; nacin < 5; ++nacin)
    {
        SCOPED_TRACE(nacin);
        auto p = Napravi(nacin);
        const auto t = Tacke(*p, Pozivi(*p));
        if (nacin == 4)
        {
            EXPECT_TRUE(t.empty());
            continue;
        }
        ASSERT_FALSE(t.empty());
        const double niz = nacin == 1 ? 0 : b + G;
        for (const CTacka2d& x : t)
        {
            EXPECT_GE(x.GetX(), (nacin == 1 ? 0 : -G - visina) - 4 * w);
            EXPECT_LE(x.GetX(), a + (nacin == 3 ? 10 : 4) * w + (nacin == 2 ? 2 * f : 0));
            // The plan series' dimensions of the display view stand beside the plan.
            EXPECT_GE(x.GetY(), (nacin == 3 ? -8 : -4) * w - (nacin == 2 ? 2 * f : 0));
            EXPECT_LE(x.GetY(), niz + visina + 4 * w);
        }
        Sacuvaj(*p, ("PregledTemeljneStope" + std::to_string(nacin) + ".png").c_str());
    }
}

// The footing's labels untranslated, the column's from their keywords; no slope edges without a
// rise.
TEST_F(PregledTemeljneStopeTest, TheFormworkLabelsAndTheSlopeEdges)
{
    for (const double d : {0.2, 0.0})
    {
        SCOPED_TRACE(d);
        m_w.m_dD = d;
        auto p = Napravi(0);
        const auto pozivi = Pozivi(*p);
        const auto tekstovi = Tekstovi(pozivi);
        for (const char* t : {"a = ", "b = ", "c = ", "d = ", "xs = ", "as = ", "bs = ", "ys = "})
            EXPECT_TRUE(Ima(tekstovi, t)) << t;
        // A call from the plan's corner to the column's corner.
        const CTacka2d ugao(0, 0), stub((m_w.m_dXs - m_w.m_dAs / 2) / u, (m_w.m_dYs - m_w.m_dBs / 2) / u);
        int kosih = 0;
        for (const auto& c : pozivi)
        {
            if (c.name == "SelectObject" || c.points.size() != 2) continue;
            const CTacka2d A = p->GetGC()->ToWorldFromMemDC(c.points[0]),
                           B = p->GetGC()->ToWorldFromMemDC(c.points[1]);
            if (Blizu(A, ugao) && Blizu(B, stub)) ++kosih;
        }
        EXPECT_EQ(d > 0 ? 1 : 0, kosih);
    }
}

// One segment labels only X1, two X1 and X2; the hooks their heights and lengths.
TEST_F(PregledTemeljneStopeTest, TheReinforcementLabels)
{
    const struct
    {
        double druga, treca;
        std::vector<std::string> ima, nema;
    } slucajevi[] = {
        {0.0, 0.0, {"X1", "Y1"}, {"X2", "Y2", "X3"}},
        {0.3, 0.0, {"X1", "X2", "Y1", "Y2"}, {"X3", "Y3"}},
        {0.3, 0.3, {"X1", "X2", "X3", "Y3"}, {}},
    };
    for (const auto& c : slucajevi)
    {
        for (CPodaciTriSegmentaSerije* s : {&m_w.m_serija1, &m_w.m_serija2})
        {
            s->m_segmenti[0].m_dDuzina = 0.5;
            s->m_segmenti[1].m_dDuzina = c.druga;
            s->m_segmenti[2].m_dDuzina = c.treca;
        }
        auto p = Napravi(2);
        const auto tekstovi = Tekstovi(Pozivi(*p));
        for (const std::string& t : c.ima)
            EXPECT_NE(tekstovi.end(), std::find(tekstovi.begin(), tekstovi.end(), t)) << t;
        for (const std::string& t : c.nema)
            EXPECT_EQ(tekstovi.end(), std::find(tekstovi.begin(), tekstovi.end(), t)) << t;
    }
    bool koristi[4];
    m_w.m_oblik1.GetKoriscenjeMera(koristi);
    auto p = Napravi(2);
    const auto tekstovi = Tekstovi(Pozivi(*p));
    EXPECT_TRUE(!koristi[0] || koristi[2] || Ima(tekstovi, "h = "));
}

// The display view writes the section bars and each segment's bar; a second paint writes the
// same; without reinforcement nothing is written; with both sections off it still is.
TEST_F(PregledTemeljneStopeTest, TheDisplayViewWritesTheBars)
{
    m_w.m_bArmatura = false;
    Napravi(3);
    EXPECT_EQ(0, m_w.m_serija1.m_konturaUPreseku.BrojCvorova());
    EXPECT_EQ(0, m_w.m_serija2.m_segmenti[0].m_sipka.BrojCvorova());

    m_w.m_bArmatura = true;
    for (const bool preseci : {true, false})
    {
        SCOPED_TRACE(preseci);
        m_w.m_bHorizontalniPresek = m_w.m_bVertikalniPresek = preseci;
        m_w.m_serija1.m_konturaUPreseku = m_w.m_serija2.m_konturaUPreseku = CPoliLinija3d();
        auto p = Napravi(3);
        const std::string slika = Bajtovi();
        EXPECT_GE(m_w.m_serija1.m_konturaUPreseku.BrojCvorova(), 2);
        EXPECT_GE(m_w.m_serija2.m_konturaUPreseku.BrojCvorova(), 2);
        std::vector<CPoliLinija3d> sipke;
        std::vector<double> duzine;
        for (CPodaciTriSegmentaSerije* s : {&m_w.m_serija1, &m_w.m_serija2})
            for (const CPodaciSegmentaSerije& g : s->m_segmenti)
            {
                EXPECT_GE(g.m_sipka.BrojCvorova(), 2);
                EXPECT_GT(g.m_dDuzinaSipke, 0);
                sipke.push_back(g.m_sipka);
                duzine.push_back(g.m_dDuzinaSipke);
            }
        const CPoliLinija3d kontura = m_w.m_serija1.m_konturaUPreseku;
        p->RequestRedraw();
        ui::test::Paint(p->m_hWnd);
        EXPECT_EQ(slika, Bajtovi());
        EXPECT_EQ(kontura.BrojCvorova(), m_w.m_serija1.m_konturaUPreseku.BrojCvorova());
        int i = 0;
        for (CPodaciTriSegmentaSerije* s : {&m_w.m_serija1, &m_w.m_serija2})
            for (const CPodaciSegmentaSerije& g : s->m_segmenti)
            {
                EXPECT_EQ(duzine[i], g.m_dDuzinaSipke);
                ASSERT_EQ(sipke[i].BrojCvorova(), g.m_sipka.BrojCvorova());
                for (int k = 0; k < g.m_sipka.BrojCvorova(); ++k)
                    EXPECT_TRUE(sipke[i].GetCvor(k) == g.m_sipka.GetCvor(k));
                ++i;
            }
    }
}

// A straight bar with free ends is as long as the footing less both side covers.
TEST_F(PregledTemeljneStopeTest, AStraightFreeBarIsAsLongAsTheFootingLessTheCovers)
{
    for (CPodaciOblikSipke* o : {&m_w.m_oblik1, &m_w.m_oblik2})
    {
        o->SetTipOblika(etoPrava);
        o->m_eKukaPocetak = o->m_eKukaKraj = 0;
    }
    Napravi(3);
    EXPECT_NEAR(m_w.m_dB - 2 * m_w.m_dZastitniSlojV, m_w.m_serija1.m_segmenti[0].m_dDuzinaSipke, 1e-9);
    EXPECT_NEAR(m_w.m_dA - 2 * m_w.m_dZastitniSlojV, m_w.m_serija2.m_segmenti[2].m_dDuzinaSipke, 1e-9);
}

// The view gap comes from the last pad command: 0 before it, so the sections touch the plan.
TEST_F(PregledTemeljneStopeTest, TheViewGapOfTheLastCommand)
{
    for (const double G : {0.0, 75.0})
    {
        gRazmakPogledaTemeljnaStopa = G;
        auto p = Napravi(0);
        EXPECT_EQ(G, p->m_dRazmakPogleda);
        // The lowest point of the section along X lies on the plan's top edge, or a gap above it.
        double najniza = 1e30;
        const double b = m_w.m_dB / u;
        for (const CTacka2d& t : Tacke(*p, Pozivi(*p)))
            if (t.GetX() > 0.1 && t.GetY() > b + G / 2 - 0.5 && t.GetY() < b + G + 1)
                najniza = std::min(najniza, t.GetY());
        EXPECT_NEAR(b + G, najniza, 1.0);
    }
}

// The creation made from a real display paint: each representative in a section is centred on
// that direction's section bar.
TEST_F(PregledTemeljneStopeTest, TheCreationFromADisplayPaint)
{
    CBaseManager mgr0;
    const CDokument* d = CDokument::getR(mgr0);
    ASSERT_TRUE(d);
    gIdOplataTemeljnaStopa = d->GetTekucaOplata();
    mgr0.closeobj(d);
    ASSERT_TRUE(m_w.DodeliPozicije());
    Napravi(3);
    SKontekstTemeljneStope k;
    k.m_pWizard = &m_w;
    {
        CBaseManager mgr;
        ASSERT_TRUE(k.MaterijalizujTemeljnuStopu(mgr, CTacka(0, 0, 0)));
    }
    const auto sredina = [](const CPoliLinija3d& p) { return p.GetGabarit().GetCentar(); };
    const CTacka s1 = sredina(m_w.m_serija1.m_konturaUPreseku), s2 = sredina(m_w.m_serija2.m_konturaUPreseku);
    CBaseManager mgr;
    TOtvoreno<const COplata> o(mgr, gIdOplataTemeljnaStopa);
    std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(0));
    int provereno = 0, uX = 0, uY = 0;
    for (int i = 0; i < lista->BrojElemenata(); ++i)
    {
        TOtvoreno<const APozicijaSipke> p(mgr, lista->DajId(i));
        std::unique_ptr<AEntityIdArray> reprezenti(p->EntityArrayR(0));
        for (int j = 0; j < reprezenti->BrojElemenata(); ++j)
        {
            TOtvoreno<const CReprezent> r(mgr, reprezenti->DajId(j));
            CPoliLinija3d poli = r->GetGeometrijuSipke().GetPoliLinija3d();
            poli.Transformisi(r->GetTransform());
            const CTacka c = sredina(poli);
            // The section along X lies above the plan, the one along Y left of it.
            const bool uPresekuX = c.GetY() > m_w.m_dB / u;
            (uPresekuX ? uX : uY)++;
            EXPECT_NEAR(0, CVektor(uPresekuX ? s2 : s1, c).Duzina(), 1e-6) << i << " " << j;
            ++provereno;
        }
    }
    EXPECT_GE(uX, 1);
    EXPECT_GE(uY, 1);
    EXPECT_EQ(uX + uY, provereno);
    gIdOplataTemeljnaStopa = CId();
}
} // namespace PregledTemeljneStopeTests

namespace PregledTemeljneStopeTests
{
// A style that joins labels gives one row when the segments share their mark and a row each
// when the marks differ.
TEST_F(PregledTemeljneStopeTest, TheLongitudinalBarLabelRows)
{
    m_w.m_bArmatura = m_w.m_bKotePoduzneSipke = true;
    m_w.m_bHorizontalniPresek = true;
    m_w.m_bVertikalniPresek = false;
    const struct
    {
        int pozicije[3];
        std::vector<std::string> ima, nema;
    } slucajevi[] = {
        {{7, 7, 7}, {"7"}, {"8", "9"}},
        {{7, 8, 9}, {"7", "8", "9"}, {}},
        {{7, -1, 9}, {"7", "9"}, {"-1"}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.pozicije[1]);
        for (int i = 0; i < 3; ++i)
        {
            m_w.m_serija2.m_segmenti[i].m_nPozicija = c.pozicije[i];
            m_w.m_serija1.m_segmenti[i].m_nPozicija = 1;
        }
        // The series in plan and in section write their position numbers too: the label's rows
        // are what the label adds.
        m_w.m_bKotePoduzneSipke = false;
        const auto bez = Tekstovi(Pozivi(*Napravi(3)));
        m_w.m_bKotePoduzneSipke = true;
        auto p = Napravi(3);
        const auto tekstovi = Tekstovi(Pozivi(*p));
        const auto broj = [](const std::vector<std::string>& v, const std::string& t)
        { return std::count(v.begin(), v.end(), t); };
        for (const std::string& t : c.ima)
            EXPECT_EQ(1, broj(tekstovi, t) - broj(bez, t)) << t;
        for (const std::string& t : c.nema)
            EXPECT_EQ(0, broj(tekstovi, t) - broj(bez, t)) << t;
    }
}
} // namespace PregledTemeljneStopeTests

namespace PregledTemeljneStopeTests
{
// The main layer lies on the cover: the dots of direction 1 at the cover and half their
// diameter when it is the main layer, a bar of direction 2 higher when it is not.
TEST_F(PregledTemeljneStopeTest, TheMainLayerLiesOnTheCover)
{
    const double ah = m_w.m_dZastitniSlojH / u, d1 = m_w.m_serija1.DajNajveciPrecnik() / u,
                 d2 = m_w.m_serija2.DajNajveciPrecnik() / u;
    for (const bool glavna1 : {true, false})
    {
        SCOPED_TRACE(glavna1);
        m_w.m_serija1.m_bGlavna = glavna1;
        m_w.m_serija2.m_bGlavna = !glavna1;
        auto p = Napravi(1);
        int tacaka = 0;
        for (const auto& c : Pozivi(*p))
        {
            if (c.name == "Ellipse" && c.points.size() == 2)
            {
                const CTacka2d A = p->GetGC()->ToWorldFromMemDC(c.points[0]),
                               B = p->GetGC()->ToWorldFromMemDC(c.points[1]);
                EXPECT_NEAR(glavna1 ? ah + d1 / 2 : ah + d2 + d1 / 2, (A.GetY() + B.GetY()) / 2, 0.6);
                ++tacaka;
            }
        }
        EXPECT_GT(tacaka, 0);
    }
}
} // namespace PregledTemeljneStopeTests

namespace PregledTemeljneStopeTests
{
// The series cut in the sections label themselves only when the wizard asks for their
// dimensions; without the sections nothing of them is drawn.
TEST_F(PregledTemeljneStopeTest, TheSectionSeriesDimensions)
{
    m_w.m_bArmatura = true;
    m_w.m_bKotePoduzneSipke = m_w.m_bKoteSerijeUOsnovi = false;
    const auto pozivi = [&](bool preseci, bool kote)
    {
        m_w.m_bHorizontalniPresek = m_w.m_bVertikalniPresek = preseci;
        m_w.m_bKoteSerijeUPreseku = kote;
        auto p = Napravi(3);
        return Pozivi(*p);
    };
    const auto bez = pozivi(true, false), sa = pozivi(true, true), nista = pozivi(false, true);
    EXPECT_GT(Tekstovi(sa).size(), Tekstovi(bez).size());
    EXPECT_GT(bez.size(), nista.size());
    EXPECT_EQ(Tekstovi(nista).size(), Tekstovi(pozivi(false, false)).size());
}
} // namespace PregledTemeljneStopeTests
