// The concrete outline of a recognised outline template: traced vertices at covers, the first
// stirrup's hooks, edges left out and failures.
#include "PresekFixture.h"
#include "cmdsections/kernel/RasporedSipkiPreseka.h"
#include "cmdsections/kernel/SavijanjeUzengije.h"
#include "cmdsections/kernel/TopoloskaMapaSipki.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace OplataTipskogOblikaTests
{
namespace
{
CToler const kTol;

class OplataTipskogOblika : public PresekFixture
{
protected:
    // The closed web stirrup and the open flange stirrup of a T-section.
    static OCArray<CPoliLinija3d> TPresek()
    {
        OCArray<CPoliLinija3d> u;
        u.Add(Poli(
            {CTacka(40, 0, 0), CTacka(70, 0, 0), CTacka(70, 70, 0), CTacka(40, 70, 0), CTacka(40, 0, 0)}));
        u.Add(Poli({CTacka(0, 50, 0), CTacka(0, 70, 0), CTacka(110, 70, 0), CTacka(110, 50, 0)}));
        return u;
    }

    // The record of the stirrups, recognised among the outline templates, its first position
    // with the hook kinds given.
    bool Prepoznaj(OCArray<CPoliLinija3d> const& u, CRasporedSipkiPreseka& r, int kuka1 = etkSlobodan,
                   int kuka2 = etkSlobodan)
    {
        {
            CBaseManager mgr;
            auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjW(m_pozicija));
            EXPECT_TRUE(p);
            if (!p) return false;
            p->SetTipKuke(1, kuka1);
            p->SetTipKuke(2, kuka2);
            mgr.closeobj(p);
        }
        OCArray<CId> ids;
        for (int i = 0; i < u.GetSize(); ++i)
            ids.Add(m_pozicija);
        CTopoloskaMapaSipki::NapraviKatalog();
        CTopoloskaMapaSipki mapa;
        if (!mapa.NapraviIPrepoznaj(u, r, true, kTol)) return false;
        r.UcitajPozicijeUzengija(ids);
        return true;
    }
};

std::vector<CTacka2d> Cvorovi(CPoliLinija3d const& p)
{
    std::vector<CTacka2d> t;
    for (int n = 0; n < p.BrojCvorova(); ++n)
        t.emplace_back(p.GetCvor(n).GetX(), p.GetCvor(n).GetY());
    return t;
}

double Povrsina(CPoliLinija3d const& p)
{
    CPoliLinija2d d;
    p.GetProjektovanuPoli2dSaLukovima(d, kTol);
    return std::fabs(d.Povrsina(kTol));
}
} // namespace

TEST_F(OplataTipskogOblika, TSectionTracesTheLegsAtCoverZeroAndMovesEveryEdgeOutByTheCover)
{
    CRasporedSipkiPreseka r;
    ASSERT_TRUE(Prepoznaj(TPresek(), r));
    EXPECT_EQ(6, r.m_nTip);
    struct Slucaj
    {
        double c;
        std::vector<CTacka2d> temena;
    } const slucajevi[] = {
        {0, {{0, 70}, {110, 70}, {110, 50}, {70, 50}, {70, 0}, {40, 0}, {40, 50}, {0, 50}, {0, 70}}},
        {3, {{-3, 73}, {113, 73}, {113, 47}, {73, 47}, {73, -3}, {37, -3}, {37, 47}, {-3, 47}, {-3, 73}}},
    };
    for (auto const& s : slucajevi)
    {
        OCArray<CPoliLinija3d> oplata;
        ASSERT_EQ(1, r.DajOplatuTipskogOblika(oplata, s.c, kTol)) << s.c;
        ASSERT_EQ(1, oplata.GetSize());
        EXPECT_TRUE(oplata[0].Zatvorena(kTol));
        std::vector<CTacka2d> const t = Cvorovi(oplata[0]);
        ASSERT_EQ(s.temena.size(), t.size()) << s.c;
        // The same ring, whatever vertex it starts at and whichever way it runs.
        size_t pomak = 0;
        while (pomak < t.size() && !t[pomak].IsEqual(s.temena[0], kTol))
            ++pomak;
        ASSERT_LT(pomak, t.size()) << s.c;
        size_t const n = t.size() - 1;
        bool napred = true, nazad = true;
        for (size_t i = 0; i < n; ++i)
        {
            napred = napred && t[(pomak + i) % n].IsEqual(s.temena[i], kTol);
            nazad = nazad && t[(pomak + n - i) % n].IsEqual(s.temena[i], kTol);
        }
        EXPECT_TRUE(napred || nazad) << s.c;
    }
    OCArray<CPoliLinija3d> oplata;
    ASSERT_EQ(1, r.DajOplatuTipskogOblika(oplata, 0, kTol));
    EXPECT_NEAR(3700, Povrsina(oplata[0]), 1e-6);
}

TEST_F(OplataTipskogOblika, AHookToTheOtherSideAtEitherEndGivesNoOutline)
{
    struct Slucaj
    {
        int kuka1, kuka2, rezultat;
    } const slucajevi[] = {
        {etkSlobodan, etkSlobodan, 1},       {etkKuka, etkKuka, 1},
        {etkKukaObrnuta, etkSlobodan, 0},    {etkSlobodan, etkKukaObrnuta, 0},
        {etkKukaObrnuta, etkKukaObrnuta, 0}, {etkSpojnica, etkNavoj, 1},
    };
    for (auto const& s : slucajevi)
    {
        CRasporedSipkiPreseka r;
        ASSERT_TRUE(Prepoznaj(TPresek(), r, s.kuka1, s.kuka2));
        OCArray<CPoliLinija3d> oplata;
        oplata.Add(CPoliLinija3d());
        EXPECT_EQ(s.rezultat, r.DajOplatuTipskogOblika(oplata, 2, kTol)) << s.kuka1 << " " << s.kuka2;
        EXPECT_EQ(s.rezultat, oplata.GetSize());
    }
}

TEST_F(OplataTipskogOblika, AnEdgeThatMustHoldAndRunsTheWrongWayFailsWithAnEmptyOutline)
{
    CRasporedSipkiPreseka r;
    ASSERT_TRUE(Prepoznaj(TPresek(), r));
    // Inside by more than half the web: the web's bottom edge would run rightwards.
    OCArray<CPoliLinija3d> oplata;
    oplata.Add(CPoliLinija3d());
    EXPECT_EQ(0, r.DajOplatuTipskogOblika(oplata, -16, kTol));
    EXPECT_EQ(0, oplata.GetSize());
    // A record that is no outline template.
    r.m_nTip = 0;
    EXPECT_EQ(0, r.DajOplatuTipskogOblika(oplata, 2, kTol));
}

TEST_F(OplataTipskogOblika, TurnedStirrupsGiveTheOutlineTurnedWithThem)
{
    double const kPi = std::numbers::pi;
    for (int o = 0; o < 8; ++o)
    {
        CTransform t;
        t.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), kPi / 2 * (o % 4));
        if (o >= 4) t.Rotiraj(CTacka(0, 0, 0), CVektor(1, 0, 0), kPi);
        OCArray<CPoliLinija3d> u = TPresek();
        for (int i = 0; i < u.GetSize(); ++i)
            u[i].Transformisi(t);
        CRasporedSipkiPreseka r;
        ASSERT_TRUE(Prepoznaj(u, r)) << o;
        OCArray<CPoliLinija3d> oplata;
        ASSERT_EQ(1, r.DajOplatuTipskogOblika(oplata, 3, kTol)) << o;
        EXPECT_TRUE(oplata[0].Zatvorena(kTol)) << o;
        // 116 x 26 flange and 36 x 50 web below it.
        EXPECT_NEAR(116 * 26 + 36 * 50, Povrsina(oplata[0]), 1e-6) << o;
        CTacka a = CTacka(-3, 73, 0);
        a.Transformisi(t);
        bool ima = false;
        for (int n = 0; n < oplata[0].BrojCvorova(); ++n)
            ima = ima || oplata[0].GetCvor(n).IsEqual(a, kTol);
        EXPECT_TRUE(ima) << o;
    }
}
} // namespace OplataTipskogOblikaTests

namespace OplataTipskogOblikaTests
{
namespace
{
// Template k's lines in the grid of x values x and y values y, each line one stirrup.
OCArray<CPoliLinija3d> LinijeSablona(int k, std::vector<double> const& x, std::vector<double> const& y)
{
    CTopoloskaMapaSipki::NapraviKatalog();
    CTopoloskaMapaSipki const& t = gKatalogTopoloskihMapa[k];
    CArray<double, double> X, Y;
    for (double v : x)
        X.Add(v);
    for (double v : y)
        Y.Add(v);
    OCArray<CPoliLinija3d> u;
    for (int i = 0; i < t.m_aLinije.GetSize(); ++i)
    {
        CDuz2d d;
        EXPECT_TRUE(t.DajLiniju(i, X, Y, d, kTol));
        u.Add(Poli({CTacka(d.GetTeme1()), CTacka(d.GetTeme2())}));
    }
    return u;
}
} // namespace

TEST_F(OplataTipskogOblika, SlopedTemplatesAtCoverZeroBoundTheLegsInEveryOrientation)
{
    double const kPi = std::numbers::pi;
    std::vector<double> const x{0, 20, 40, 60, 80, 100, 120, 140}, y{0, 10, 20, 30, 40, 50};
    struct Slucaj
    {
        int k;
        double povrsina;
    } const slucajevi[] = {{9, 2200}, {10, 1800}, {11, 1300}, {12, 1100}};
    for (auto const& s : slucajevi)
    {
        OCArray<CPoliLinija3d> const osnovne = LinijeSablona(s.k, x, y);
        double pokriveno = 0;
        for (int o = 0; o < 8; ++o)
        {
            CTransform t;
            t.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), kPi / 2 * (o % 4));
            if (o >= 4) t.Rotiraj(CTacka(0, 0, 0), CVektor(1, 0, 0), kPi);
            OCArray<CPoliLinija3d> u = osnovne;
            for (int i = 0; i < u.GetSize(); ++i)
                u[i].Transformisi(t);
            CRasporedSipkiPreseka r;
            ASSERT_TRUE(Prepoznaj(u, r)) << s.k << " " << o;
            ASSERT_EQ(s.k, r.m_nTip);
            OCArray<CPoliLinija3d> oplata;
            ASSERT_EQ(1, r.DajOplatuTipskogOblika(oplata, 0, kTol)) << s.k << " " << o;
            EXPECT_TRUE(oplata[0].Zatvorena(kTol));
            EXPECT_NEAR(s.povrsina, Povrsina(oplata[0]), 1e-6) << s.k << " " << o;
            // Every vertex lies on a stirrup.
            for (int n = 0; n < oplata[0].BrojCvorova(); ++n)
            {
                bool na = false;
                for (int i = 0; i < u.GetSize(); ++i)
                    na = na || u[i].PripadaTacka(oplata[0].GetCvor(n), kTol);
                EXPECT_TRUE(na) << s.k << " " << o << " " << n;
            }
            // A cover grows the outline alike in every orientation.
            ASSERT_EQ(1, r.DajOplatuTipskogOblika(oplata, 3, kTol));
            EXPECT_TRUE(oplata[0].Zatvorena(kTol));
            double const a = Povrsina(oplata[0]);
            EXPECT_GT(a, s.povrsina + 3 * 100);
            if (o == 0) pokriveno = a;
            EXPECT_NEAR(pokriveno, a, 1e-6) << s.k << " " << o;
        }
    }
}

TEST_F(OplataTipskogOblika, BottomEdgeOfTheNarrowingTemplateRunningBackIsLeftOutAndTheOutlineStaysClosed)
{
    // Rows 2 to 4 tall enough that a cover of -21 inside the web of 40 keeps the upper part.
    OCArray<CPoliLinija3d> const u = LinijeSablona(9, {0, 20, 40, 60, 80}, {0, 100, 110, 160, 210, 260});
    CRasporedSipkiPreseka r;
    ASSERT_TRUE(Prepoznaj(u, r));
    ASSERT_EQ(9, r.m_nTip);
    struct Slucaj
    {
        double c;
        bool dno;
    } const slucajevi[] = {{-19, true}, {-20.5, false}, {-21, false}};
    for (auto const& s : slucajevi)
    {
        OCArray<CPoliLinija3d> oplata;
        ASSERT_EQ(1, r.DajOplatuTipskogOblika(oplata, s.c, kTol)) << s.c;
        EXPECT_TRUE(oplata[0].Zatvorena(kTol)) << s.c;
        // The web's right bottom corner is kept; the left one only with the bottom edge.
        bool desni = false, levi = false;
        for (int n = 0; n < oplata[0].BrojCvorova(); ++n)
        {
            desni = desni || oplata[0].GetCvor(n).IsEqual(CTacka(60 + s.c, -s.c, 0), kTol);
            levi = levi || oplata[0].GetCvor(n).IsEqual(CTacka(20 - s.c, -s.c, 0), kTol);
        }
        EXPECT_TRUE(desni) << s.c;
        EXPECT_EQ(s.dno, levi) << s.c;
    }
}
// The stirrup bent by its position takes each end's own hook: two segments added at that end
// only.
TEST_F(OplataTipskogOblika, EachEndOfTheBentStirrupTakesItsOwnHook)
{
    OCArray<CPoliLinija3d> u;
    u.Add(Poli({CTacka(10, 40, 0), CTacka(20, 30, 0), CTacka(0, 10, 0), CTacka(0, 0, 0), CTacka(40, 0, 0),
                CTacka(40, 10, 0), CTacka(20, 30, 0), CTacka(30, 40, 0)}));
    const struct
    {
        int kuka1, kuka2;
    } slucajevi[] = {
        {etkKuka, etkSlobodan}, {etkSlobodan, etkKuka}, {etkKuka, etkKuka}, {etkSlobodan, etkSlobodan}};
    for (const auto& k : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << k.kuka1 << " " << k.kuka2);
        CRasporedSipkiPreseka r;
        ASSERT_TRUE(Prepoznaj(u, r, k.kuka1, k.kuka2));
        CPoliLinija3d savijena;
        OCArray<int> mapa;
        ASSERT_TRUE(SaviUzengijuPozicijom(u[0], m_pozicija, false, savijena, mapa));
        const int s = savijena.BrojSegmenata();
        ASSERT_EQ(s, mapa.GetSize());
        const int dodato = (k.kuka1 == etkKuka ? 2 : 0) + (k.kuka2 == etkKuka ? 2 : 0);
        EXPECT_EQ(u[0].BrojSegmenata() + dodato, s);
        EXPECT_EQ(k.kuka1 == etkKuka, mapa[0] < 0 && mapa[1] < 0);
        EXPECT_EQ(k.kuka2 == etkKuka, mapa[s - 1] < 0 && mapa[s - 2] < 0);
    }
}

TEST_F(OplataTipskogOblika, PitchedStirrupWithoutHookBendsIsFlatBetweenItsEndsMovedOutByTheCover)
{
    OCArray<CPoliLinija3d> u;
    u.Add(Poli({CTacka(10, 40, 0), CTacka(20, 30, 0), CTacka(0, 10, 0), CTacka(0, 0, 0), CTacka(40, 0, 0),
                CTacka(40, 10, 0), CTacka(20, 30, 0), CTacka(30, 40, 0)}));
    CRasporedSipkiPreseka r;
    ASSERT_TRUE(Prepoznaj(u, r));
    ASSERT_EQ(5, r.m_nTip);
    for (double c : {0.0, 2.0})
    {
        OCArray<CPoliLinija3d> oplata;
        ASSERT_EQ(1, r.DajOplatuTipskogOblika(oplata, c, kTol)) << c;
        EXPECT_TRUE(oplata[0].Zatvorena(kTol)) << c;
        // The roof lines x + y = 50 and y - x = 10 moved out by c along their normals.
        double const o = c * std::sqrt(2.0) - c;
        std::vector<CTacka2d> const ocekivana{{10 - c, 40 + c}, {30 + c, 40 + c}, {30 + c, 20 + o},
                                              {40 + c, 10 + o}, {40 + c, -c},     {-c, -c},
                                              {-c, 10 + o},     {10 - c, 20 + o}};
        for (auto const& v : ocekivana)
        {
            bool ima = false;
            for (int n = 0; n < oplata[0].BrojCvorova(); ++n)
                ima = ima ||
                      CTacka2d(oplata[0].GetCvor(n).GetX(), oplata[0].GetCvor(n).GetY()).IsEqual(v, kTol);
            EXPECT_TRUE(ima) << c << " " << v.GetX() << " " << v.GetY();
        }
        EXPECT_EQ(9, oplata[0].BrojCvorova()) << c;
    }
}
} // namespace OplataTipskogOblikaTests

namespace OplataTipskogOblikaTests
{
TEST_F(OplataTipskogOblika, PitchedStirrupWithHookBendsIsFlatOverItsHooksMovedOutByTheCover)
{
    OCArray<CPoliLinija3d> u;
    u.Add(Poli({CTacka(10, 40, 0), CTacka(20, 30, 0), CTacka(0, 10, 0), CTacka(0, 0, 0), CTacka(40, 0, 0),
                CTacka(40, 10, 0), CTacka(20, 30, 0), CTacka(30, 40, 0)}));
    CRasporedSipkiPreseka r;
    ASSERT_TRUE(Prepoznaj(u, r, etkKuka, etkKuka));
    ASSERT_EQ(5, r.m_nTip);
    // The hooks as the stirrup's position bends them: the two segments added at each end.
    CPoliLinija3d savijena;
    OCArray<int> mapa;
    ASSERT_TRUE(SaviUzengijuPozicijom(u[0], m_pozicija, false, savijena, mapa));
    int const s = savijena.BrojSegmenata();
    ASSERT_LT(4, s);
    ASSERT_TRUE(mapa[0] < 0 && mapa[1] < 0 && mapa[s - 1] < 0 && mapa[s - 2] < 0);
    CPoliLinija3d pocetak, kraj;
    savijena.RastaviNa2Dela(2, &pocetak, nullptr);
    savijena.RastaviNa2Dela(s - 2, nullptr, &kraj);
    double const xL = pocetak.GetGabarit().GetMinTeme().GetX(), xR = kraj.GetGabarit().GetMaxTeme().GetX();
    // The hooks reach beyond the legs' ends.
    EXPECT_LT(xL, 10);
    EXPECT_GT(xR, 30);
    for (double c : {0.0, 2.0})
    {
        OCArray<CPoliLinija3d> oplata;
        ASSERT_EQ(1, r.DajOplatuTipskogOblika(oplata, c, kTol)) << c;
        EXPECT_TRUE(oplata[0].Zatvorena(kTol)) << c;
        bool levo = false, desno = false;
        for (int n = 0; n < oplata[0].BrojCvorova(); ++n)
        {
            CTacka const& p = oplata[0].GetCvor(n);
            levo = levo || CTacka2d(p.GetX(), p.GetY()).IsEqual(CTacka2d(xL - c, 40 + c), kTol);
            desno = desno || CTacka2d(p.GetX(), p.GetY()).IsEqual(CTacka2d(xR + c, 40 + c), kTol);
        }
        EXPECT_TRUE(levo && desno) << c;
    }
}
} // namespace OplataTipskogOblikaTests
