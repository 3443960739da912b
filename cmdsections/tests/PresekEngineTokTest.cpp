// The flow of the section engine: rows built from the bars' heights and pulled onto the stirrup
// corner levels, the primary points where they meet the stirrups, oblique rows, the stirrups
// placed in the section plane and the arranging of a whole section.
#include "cmdsections/engine/PreseciSipkiSaUzengijom.h"
#include "PresekFixture.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/Funkcionalnost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace PresekEngineTokTests
{
class Proba
{
public:
    static OCArray<CPravac>& Redovi(CPreseciSipkiSaUzengijom& e) { return e.m_nizPravaca; }
    static int Spirala(const CPreseciSipkiSaUzengijom& e) { return e.m_bSpirala; }
    static void Pravci(CPreseciSipkiSaUzengijom& e, const OCArray<CPoliLinija3d>& prave,
                       const OCArray<CId>& pozicije, const OCArray<CId>& sipke, const CArray<double>& visine)
    {
        e.NapraviPravce(prave, pozicije, sipke, visine, CToler::gDefltTol);
    }
    static void Rasporedi(CPreseciSipkiSaUzengijom& e, int grupisanje = 0,
                          const CToler& tol = CToler::gDefltTol)
    {
        e.Rasporedi(grupisanje, tol);
    }
};

namespace
{
CTacka T(double x, double y)
{
    return CTacka(x, y, 0);
}

double& ProcTol()
{
    return CFunkcionalnost::getW().m_PoprecniPresek.m_VadjenjePreseka.m_dTolerancija;
}

class PresekEngineTokTest : public PresekFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PresekFixture::SetUp());
        m_staraTol = ProcTol();
    }
    void TearDown() override
    {
        ProcTol() = m_staraTol;
        PresekFixture::TearDown();
    }

    CId Sipka(const CId& pozicija, int kolicina = 1)
    {
        auto* s = new CSipka;
        s->SetKolicina(kolicina);
        return U(pozicija, 0, s);
    }

    // The rows of the stirrups (all without hooks unless positions are given) for bars of the
    // position at the relative heights.
    OCArray<CPravac> Redovi(const std::vector<CPoliLinija3d>& uzengije, const std::vector<double>& visine,
                            const CId& pozicijaSipki, std::vector<CId> pozicijeUzengija = {})
    {
        OCArray<CPoliLinija3d> prave;
        OCArray<CId> pozicije;
        for (size_t i = 0; i < uzengije.size(); ++i)
        {
            prave.Add(uzengije[i]);
            pozicije.Add(i < pozicijeUzengija.size() ? pozicijeUzengija[i] : CId());
        }
        OCArray<CId> sipke;
        CArray<double> h;
        for (double v : visine)
        {
            sipke.Add(Sipka(pozicijaSipki));
            h.Add(v);
        }
        CPreseciSipkiSaUzengijom e;
        Proba::Pravci(e, prave, pozicije, sipke, h);
        return Proba::Redovi(e);
    }

    static std::vector<double> Nivoi(const OCArray<CPravac>& r)
    {
        std::vector<double> v;
        for (int i = 0; i < r.GetSize(); ++i)
            v.push_back(r[i].m_dNivo);
        return v;
    }

    double m_staraTol = 0;
};

void OcekujNivoe(const std::vector<double>& ocekivani, const std::vector<double>& nivoi)
{
    ASSERT_EQ(ocekivani.size(), nivoi.size());
    for (size_t i = 0; i < nivoi.size(); ++i)
        EXPECT_NEAR(ocekivani[i], nivoi[i], 1e-9) << i;
}

const CPoliLinija3d kPravougaonik = Poli({T(0, 44), T(0, 0), T(24, 0), T(24, 44), T(0, 44)});
} // namespace

// 1-cm units, stirrups 50 high, Ø20 bars (dmax 2): rows merge within 0.95 dmax; with p = 0.1 and
// corner levels 0, 10 and 40 a row moves only within p of the gap beside it (and the lowest or
// highest row onto the lowest or highest level when none lies there); with p = 0 rows only snap
// to a level within 10 t.
TEST_F(PresekEngineTokTest, RowsMergeAndSnapToCornerLevels)
{
    const CId fi20 = Pozicija(L"B500B", L"20");
    const CPoliLinija3d visoka = Poli({T(0, 0), T(30, 0), T(30, 50), T(0, 50), T(0, 0)});
    const CPoliLinija3d nivoi = Poli({T(0, 0), T(30, 0), T(30, 10), T(30, 40), T(0, 40), T(0, 0)});
    const struct
    {
        const char* ime;
        const CPoliLinija3d& uzengija;
        double p;
        std::vector<double> visine;
        std::vector<double> nivoi;
    } slucajevi[] = {
        // 25 and 25.5: 0.5 <= 0.95 * 2; 25 and 26.895 still merge, 25 and 27 do not (2 > 1.9).
        {"0.50 and 0.51 merge", visoka, 0, {0.50, 0.51}, {25}},
        {"gap 1.895 merges", visoka, 0, {0.50, 0.5379}, {25}},
        {"gap 2.0 stays apart", visoka, 0, {0.50, 0.54}, {25, 27}},
        // |12 - 10| = 2 <= 0.1 * 30; 35 lies 25 from 10 and 5 from 40, both above 3.
        {"12 and 35", nivoi, 0.1, {0.3, 0.875}, {10, 35}},
        // No row at 40 and |38 - 40| = 2 <= 0.1 * 30: the highest row moves there.
        {"12 and 38", nivoi, 0.1, {0.3, 0.95}, {10, 40}},
        // The lowest row moves to 0 only within 0.1 * 10.
        {"lowest within p", nivoi, 0.1, {1.0 / 40, 0.5}, {0, 20}},
        {"lowest beyond p", nivoi, 0.1, {1.1 / 40, 0.5}, {1.1, 20}},
        {"p 0 no proportional step", nivoi, 0, {0.3, 0.95}, {12, 38}},
        // Within 10 t = 0.001 of the level 10 the row snaps, just beyond it stays.
        {"p 0 snaps within 10 t", nivoi, 0, {10.0009 / 40, 0.875}, {10, 35}},
        {"p 0 beyond 10 t", nivoi, 0, {10.0011 / 40, 0.875}, {10.0011, 35}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        ProcTol() = s.p;
        OcekujNivoe(s.nivoi, Nivoi(Redovi({s.uzengija}, s.visine, fi20)));
    }
}

TEST_F(PresekEngineTokTest, BarsOfARowLargestDiameterFirst)
{
    ProcTol() = 0;
    OCArray<CPoliLinija3d> prave;
    prave.Add(kPravougaonik);
    OCArray<CId> pozicije;
    pozicije.Add(CId());
    const CId fi12 = Sipka(Pozicija(L"B500B", L"12")), fi20 = Sipka(Pozicija(L"B500B", L"20")),
              fi16 = Sipka(Pozicija(L"B500B", L"16"));
    OCArray<CId> sipke;
    sipke.Add(fi12);
    sipke.Add(fi20);
    sipke.Add(fi16);
    CArray<double> h;
    for (double v : {0.5, 0.51, 0.52})
        h.Add(v);
    CPreseciSipkiSaUzengijom e;
    Proba::Pravci(e, prave, pozicije, sipke, h);
    ASSERT_EQ(1, e.DajNizPravaca().GetSize());
    const CPravac& r = e.DajNizPravaca()[0];
    ASSERT_EQ(3, r.m_nizSipki.GetSize());
    EXPECT_EQ(fi20, r.m_nizSipki[0]);
    EXPECT_EQ(fi16, r.m_nizSipki[1]);
    EXPECT_EQ(fi12, r.m_nizSipki[2]);
}

struct SOcekivanaTacka
{
    double x, y;
    int tip, prvi, drugi, prvaU, drugaU;
};

void OcekujTacke(const std::vector<SOcekivanaTacka>& ocekivane, const CPravac& r)
{
    ASSERT_EQ(static_cast<int>(ocekivane.size()), r.m_nizPrimarnihTacaka.GetSize());
    for (size_t i = 0; i < ocekivane.size(); ++i)
    {
        SCOPED_TRACE(i);
        const CPrimarnaTacka& p = r.m_nizPrimarnihTacaka[static_cast<int>(i)];
        const SOcekivanaTacka& o = ocekivane[i];
        EXPECT_NEAR(o.x, p.m_tacka.GetX(), 1e-6);
        EXPECT_NEAR(o.y, p.m_tacka.GetY(), 1e-6);
        EXPECT_EQ(o.tip, p.m_nTip);
        EXPECT_EQ(o.prvi, p.m_nPrviSegment);
        EXPECT_EQ(o.drugi, p.m_nDrugiSegment);
        EXPECT_EQ(o.prvaU, p.m_nPrvaUzengija);
        EXPECT_EQ(o.drugaU, p.m_nDrugaUzengija);
    }
}

// Where a row meets a closed rectangle: on its sides, at its bottom corners, grazing a corner.
TEST_F(PresekEngineTokTest, PrimaryPointsOfARectangleAndAGrazedCorner)
{
    ProcTol() = 0;
    const CId fi20 = Pozicija(L"B500B", L"20");
    {
        SCOPED_TRACE("middle row: two points on the sides");
        const OCArray<CPravac> r = Redovi({kPravougaonik}, {0.5}, fi20);
        ASSERT_EQ(1, r.GetSize());
        OcekujTacke({{0, 22, 3, 0, -1, 0, -1}, {24, 22, 3, 2, -1, 0, -1}}, r[0]);
        EXPECT_FALSE(r[0].Kos());
    }
    {
        SCOPED_TRACE("bottom row: the two corners with the sides meeting there");
        const OCArray<CPravac> r = Redovi({kPravougaonik}, {0}, fi20);
        ASSERT_EQ(1, r.GetSize());
        OcekujTacke({{0, 0, 1, 0, 1, 0, 0}, {24, 0, 1, 1, 2, 0, 0}}, r[0]);
    }
    {
        // Just below the apex the two crossings lie 0.2 apart, below 0.8 dmax = 1.6.
        SCOPED_TRACE("grazing a corner: the right crossing only");
        const CPoliLinija3d trougao = Poli({T(0, 0), T(20, 0), T(10, 10), T(0, 0)});
        const OCArray<CPravac> r = Redovi({trougao}, {0.99}, fi20);
        ASSERT_EQ(1, r.GetSize());
        OcekujTacke({{10.1, 9.9, 3, 1, -1, 0, -1}}, r[0]);
        EXPECT_FALSE(r[0].Kos());
    }
}

// Bars of no known diameter (dmax 0): a corner of one stirrup and a side of another 5 t apart
// merge, the corner stays; the point of two stirrups' crossing sides is a crossing.
TEST_F(PresekEngineTokTest, CornerWinsOverASideCloseByAndCrossingSides)
{
    ProcTol() = 0;
    const CId bezPrecnika = Pozicija(L"B500B", L"99");
    const CPoliLinija3d romb = Poli({T(5, 0), T(10, 5), T(5, 10), T(0, 5), T(5, 0)});
    const CPoliLinija3d desni = Poli({T(10.0005, 0), T(20, 0), T(20, 10), T(10.0005, 10), T(10.0005, 0)});
    const OCArray<CPravac> r = Redovi({romb, desni}, {0.5}, bezPrecnika);
    ASSERT_EQ(1, r.GetSize());
    OcekujTacke({{0, 5, 1, 2, 3, 0, 0}, {10, 5, 1, 0, 1, 0, 0}, {20, 5, 3, 1, -1, 1, -1}}, r[0]);

    const CPoliLinija3d kosa = Poli({T(0, 0), T(10, 10)});
    const CPoliLinija3d druga = Poli({T(10, 0), T(0, 10)});
    const OCArray<CPravac> x = Redovi({kosa, druga}, {0.5}, bezPrecnika);
    ASSERT_EQ(1, x.GetSize());
    OcekujTacke({{5, 5, 2, 0, 0, 0, 1}}, x[0]);
}

// A triangle with its apex up: a row at the apex alone turns along the leg that ends there and
// gains a point at the leg's lower corner, unless another row lies at that corner's level or
// the legs rise more steeply than 40°.
TEST_F(PresekEngineTokTest, RowAtAnApexTurnsAlongAGentleLeg)
{
    ProcTol() = 0;
    const CId fi20 = Pozicija(L"B500B", L"20");
    auto trougao = [](double ugao)
    {
        const double h = 30 * std::tan(ugao * std::numbers::pi / 180);
        return Poli({T(0, 0), T(30, h), T(60, 0), T(0, 0)});
    };
    {
        SCOPED_TRACE("30°, apex only");
        const CPoliLinija3d t30 = trougao(30);
        const double h = t30.GetCvor(1).GetY();
        const OCArray<CPravac> r = Redovi({t30}, {1}, fi20);
        ASSERT_EQ(1, r.GetSize());
        EXPECT_TRUE(r[0].Kos());
        EXPECT_NEAR(h, r[0].m_dNivo, 1e-9);
        OcekujTacke({{0, 0, 1, 2, 0, 0, 0}, {30, h, 1, 0, 1, 0, 0}}, r[0]);
        // Along the leg the two points lie 30 / cos 30° apart.
        EXPECT_NEAR(30 / std::cos(std::numbers::pi / 6),
                    r[0].DajPolozajTackeDuzPravca(T(30, h)) - r[0].DajPolozajTackeDuzPravca(T(0, 0)), 1e-6);
    }
    {
        SCOPED_TRACE("30°, another row at the lower corners");
        const OCArray<CPravac> r = Redovi({trougao(30)}, {0, 1}, fi20);
        ASSERT_EQ(2, r.GetSize());
        EXPECT_FALSE(r[1].Kos());
        EXPECT_EQ(1, r[1].m_nizPrimarnihTacaka.GetSize());
    }
    for (double ugao : {40.5, 60.0})
    {
        SCOPED_TRACE(ugao);
        const OCArray<CPravac> r = Redovi({trougao(ugao)}, {1}, fi20);
        ASSERT_EQ(1, r.GetSize());
        EXPECT_FALSE(r[0].Kos());
        EXPECT_EQ(1, r[0].m_nizPrimarnihTacaka.GetSize());
    }
    {
        SCOPED_TRACE("39.5° still turns");
        const OCArray<CPravac> r = Redovi({trougao(39.5)}, {1}, fi20);
        ASSERT_EQ(1, r.GetSize());
        EXPECT_TRUE(r[0].Kos());
    }
}

// An open stirrup whose start lies on a row: a free end without a hook, a corner with one.
TEST_F(PresekEngineTokTest, FreeEndOfAnOpenStirrup)
{
    ProcTol() = 0;
    const CId fi20 = Pozicija(L"B500B", L"20");
    const CPoliLinija3d u = Poli({T(0, 10), T(0, 0), T(20, 0), T(20, 10)});
    {
        SCOPED_TRACE("no hooks");
        const OCArray<CPravac> r = Redovi({u}, {1}, fi20);
        ASSERT_EQ(1, r.GetSize());
        OcekujTacke({{0, 10, 3, 0, -1, 0, -1}, {20, 10, 3, 2, -1, 0, -1}}, r[0]);
    }
    {
        SCOPED_TRACE("hooks at both ends");
        const CId kuke = Pozicija(L"B500B", L"8");
        {
            CBaseManager mgr;
            auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(kuke));
            p->SetTipKuke(1, etkKuka);
            p->SetTipKuke(2, etkKuka);
            mgr.closeobj(p);
        }
        const OCArray<CPravac> r = Redovi({u}, {1}, fi20, {kuke});
        ASSERT_EQ(1, r.GetSize());
        OcekujTacke({{0, 10, 1, -1, 0, 0, 0}, {20, 10, 1, 2, -1, 0, 0}}, r[0]);
    }
}

TEST_F(PresekEngineTokTest, RowsMeetingNoStirrupAreDropped)
{
    ProcTol() = 0;
    const OCArray<CPravac> r = Redovi({kPravougaonik}, {-0.5, 0.5, 1.5}, Pozicija(L"B500B", L"20"));
    OcekujNivoe({22}, Nivoi(r));
}
} // namespace PresekEngineTokTests
