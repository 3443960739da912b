// Series in longitudinal section cut by a line: the cut tests of constant and variable series,
// the series collected into one section, the order of the cut parameters with the check that the
// bands touch, the default stacking of the sections and the flat formwork outlines of a cut.
#include "cmdsections/PresekSerijaPoduzno.h"
#include "cmdsections/engine/PodaciSerijeZaPresek.h"
#include "cmdsections/engine/PruzanjaSipki.h"
#include "PresekFixture.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "host/DbSymbolTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace PresekSerijaPoduznoTests
{
namespace
{
CTacka T(double x, double y)
{
    return CTacka(x, y, 0);
}

CPoliLinija3d Rez(const CTacka& a, const CTacka& b)
{
    return Poli({a, b});
}

// Through (150, 25), from y -15 to 65, at the angle (degrees) to the vertical bars.
CPoliLinija3d Koso(double stepeni)
{
    const double d = 40 * std::tan(stepeni * std::numbers::pi / 180);
    return Rez(T(150 - d, -15), T(150 + d, 65));
}

// The series line from a through b, spaced 15, with the height.
CLinijaSerije Linija(const CTacka& a, const CTacka& b, double visina)
{
    CLinijaSerije ls;
    EXPECT_EQ(1, ls.SetDuz(CDuz(a, b), CVektor::zVektor, CToler::gDefltTol));
    EXPECT_EQ(1, ls.SetDuzinaVisine(visina, eKonstSerijaUPoduznomPreseku, CToler::gDefltTol));
    EXPECT_EQ(1, ls.SetRazmakNaSegmentu(0, 15));
    return ls;
}

// The beam at 0.01 m per unit: Ø8 stirrups of axis 24 x 44 in a constant series whose line runs
// from (0,3) to (300,3) with the height 44 (its parallel line at y 47), spaced 15.
class PresekSerijaPoduznoTest : public PresekFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PresekFixture::SetUp());
        m_uzengija = Uzengija(24, 44);
        m_serija = Konst(m_uzengija, Linija(T(0, 3), T(300, 3), 44));
    }

    CId Uzengija(double w, double h, const wchar_t* fi = L"8")
    {
        const CGeometrijaSipke g(Poli({T(0, h), T(0, 0), T(w, 0), T(w, h), T(0, h)}));
        return Pozicija(L"B500B", fi, &g);
    }

    CId Konst(const CId& pozicija, const CLinijaSerije& ls)
    {
        auto* s = new CKonstSerijaUpoduznomPreseku;
        s->SetUgao(-std::numbers::pi / 2);
        s->SetLinijaSerije(ls);
        return U(pozicija, 1, s);
    }

    // A variable position over the area (0,0) (300,0) (300,80) (0,50) with its series line
    // from (300,20) to (0,20) spaced 15, turned by the angle (degrees) about (150,20); its
    // primary drawing in longitudinal section (or a further one).
    CId Prom(double stepeni = 0, int originalna = 1)
    {
        CTransform rot;
        rot.Rotiraj(CTacka(150, 20, 0), CVektor::zVektor, stepeni * std::numbers::pi / 180);
        CPoliLinija3d kontura = Poli({T(0, 0), T(300, 0), T(300, 80), T(0, 50), T(0, 0)});
        CDuz duz(T(300, 20), T(0, 20));
        kontura.Transformisi(rot);
        duz.Transformisi(rot);
        COblastSerije oblast;
        EXPECT_EQ(1, oblast.Init(kontura, 1, CToler::gDefltTol));
        return PromSerijaPoduzno(oblast, duz, originalna);
    }

    static CId Roditelj(const CId& id)
    {
        CBaseManager mgr;
        const S4Entity* e = mgr.getentR(id);
        const CId r = e ? e->GetParent() : CId();
        if (e) mgr.closeent(e);
        return r;
    }

    int Presek(const CId& id, const CPoliLinija3d& rez, CArray<double>& par, double& razmak,
               int* indeks = nullptr)
    {
        CBaseManager mgr;
        const S4Entity* e = mgr.getentR(id);
        int r = -1;
        if (auto* k = dynamic_cast<const CKonstSerijaUpoduznomPreseku*>(e))
            r = PresekKonstSerijePoduzno(*k, rez, par, razmak);
        else if (auto* p = dynamic_cast<const CPromSerijaUpoduznomPreseku*>(e))
        {
            int i = -1;
            r = PresekPromSerijePoduzno(*p, rez, i, par, razmak);
            if (indeks) *indeks = i;
        }
        if (e) mgr.closeent(e);
        return r;
    }

    // The series collected after the first one along the line, with the cut parameters.
    static std::vector<CId> Sakupi(const CId& prva, const CPoliLinija3d& rez, CArray<double>& par,
                                   OCArray<CPodaciSerijeZaPresek>* izlaz = nullptr)
    {
        OCArray<CPodaciSerijeZaPresek> serije;
        CPodaciSerijeZaPresek r;
        r.m_idSerije = prva;
        serije.Add(r);
        CEntityIterator it(nullptr, ACDB_MODEL_SPACE);
        while (!it.is_done() && it.getId() != prva)
            it.next();
        SakupiSerijeIsteRavni(it, rez, serije, par);
        std::vector<CId> ids;
        for (int i = 1; i < serije.GetSize(); ++i)
            ids.push_back(serije[i].m_idSerije);
        if (izlaz) *izlaz = serije;
        return ids;
    }

    CId m_uzengija, m_serija;
};

// The cut tests of the constant series: the parameters at the parallel line and at the series
// line, in the line's direction; 20 degrees to the bars still cuts, beyond not; crossing the
// parallel line alone or nothing does not cut.
TEST_F(PresekSerijaPoduznoTest, ConstantSeriesCut)
{
    const struct
    {
        const char* ime;
        CPoliLinija3d rez;
        int presek;
        double a, c;
    } slucajevi[] = {
        {"along the bars", Rez(T(150, -10), T(150, 60)), 1, 57.0 / 70, 13.0 / 70},
        {"the other way", Rez(T(150, 60), T(150, -10)), 1, 13.0 / 70, 57.0 / 70},
        {"15 degrees", Koso(15), 1, 0, 0},
        {"19.5 degrees", Koso(19.5), 1, 0, 0},
        {"20.5 degrees", Koso(20.5), 0, 0, 0},
        {"30 degrees", Koso(30), 0, 0, 0},
        {"parallel line only", Rez(T(150, 30), T(150, 60)), 0, 0, 0},
        {"series line only", Rez(T(150, -10), T(150, 30)), 0, 0, 0},
        {"beyond the series at x 700", Rez(T(700, -10), T(700, 60)), 0, 0, 0},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CArray<double> par;
        par.Add(-1); // earlier parameters stay
        double razmak = 0;
        ASSERT_EQ(s.presek, Presek(m_serija, s.rez, par, razmak));
        if (!s.presek)
        {
            EXPECT_EQ(1, par.GetSize());
            continue;
        }
        ASSERT_EQ(3, par.GetSize());
        EXPECT_EQ(-1, par[0]);
        EXPECT_DOUBLE_EQ(15, razmak);
        if (s.a == 0) continue;
        EXPECT_NEAR(s.a, par[1], 1e-9);
        EXPECT_NEAR(s.c, par[2], 1e-9);
    }
}

// Only a series of a constant position is cut: one of a variable position or without a parent
// is not.
TEST_F(PresekSerijaPoduznoTest, ConstantSeriesNeedsAConstantPosition)
{
    const CPoliLinija3d rez = Rez(T(150, -10), T(150, 60));
    const CId var = Roditelj(Prom());
    ASSERT_FALSE(var.IsNull());
    CArray<double> par;
    double razmak = 0;
    const CId uVar = Konst(var, Linija(T(0, 3), T(300, 3), 44));
    EXPECT_EQ(0, Presek(uVar, rez, par, razmak));
    CKonstSerijaUpoduznomPreseku bez;
    bez.SetLinijaSerije(Linija(T(0, 3), T(300, 3), 44));
    EXPECT_EQ(0, PresekKonstSerijePoduzno(bez, rez, par, razmak));
    EXPECT_EQ(0, par.GetSize());
}
// A variable series is cut only in its primary drawing, across frame sides 0 and 2 (their
// parameters appended), with the bar nearest to where the line crosses the series line.
TEST_F(PresekSerijaPoduznoTest, VariableSeriesCut)
{
    const CId primarna = Prom();
    const CId dalja = Prom(0, 0);
    // Its line drawn sparse (bars 0, 10 and 20 only): the cut still finds the nearest of all bars.
    const CId retka = Prom();
    {
        CBaseManager mgr;
        auto* p = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjW(Roditelj(retka)));
        ASSERT_TRUE(p);
        CLinijaSerije ls = p->GetLinijaSerije();
        CArray<int> niz;
        for (int i : {0, 10, 20})
            niz.Add(i);
        ls.PostaviNizIndeksovZaRedakPrikaz(0, niz);
        p->SetOblastLinijuSerije(p->GetOblastSerije(), ls, 1, 0);
        mgr.closeobj(p);
    }
    const struct
    {
        const char* ime;
        const CId& serija;
        CPoliLinija3d rez;
        int presek, indeks;
        double a, b;
    } slucajevi[] = {
        // Bars at x 300, 285, ..., 0: x 152 lies nearest to bar 10 at x 150 (t 0.4933 / 0.5).
        {"near bar 10", primarna, Rez(T(152, -10), T(152, 100)), 1, 10, 10.0 / 110, 75.2 / 110},
        // x 160 lies nearer to bar 9 at x 165 than to bar 10.
        {"near bar 9", primarna, Rez(T(160, -10), T(160, 100)), 1, 9, 10.0 / 110, 76.0 / 110},
        {"first bar", primarna, Rez(T(299, -10), T(299, 100)), 1, 0, 10.0 / 110, 89.9 / 110},
        {"near bar 9, the line drawn sparse", retka, Rez(T(160, -10), T(160, 100)), 1, 9, 10.0 / 110,
         76.0 / 110},
        {"side 0 only", primarna, Rez(T(152, -10), T(152, 30)), 0, -1, 0, 0},
        {"side 2 only", primarna, Rez(T(152, 30), T(152, 100)), 0, -1, 0, 0},
        {"30 degrees", primarna, Rez(T(152 - 110 * std::tan(std::numbers::pi / 6), -10), T(152, 100)), 0, -1,
         0, 0},
        {"further drawing", dalja, Rez(T(152, -10), T(152, 100)), 0, -1, 0, 0},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CArray<double> par;
        double razmak = 0;
        int indeks = -1;
        ASSERT_EQ(s.presek, Presek(s.serija, s.rez, par, razmak, &indeks));
        if (!s.presek)
        {
            EXPECT_EQ(0, par.GetSize());
            continue;
        }
        EXPECT_EQ(s.indeks, indeks);
        EXPECT_DOUBLE_EQ(15, razmak);
        ASSERT_EQ(2, par.GetSize());
        EXPECT_NEAR(s.a, par[0], 1e-9);
        EXPECT_NEAR(s.b, par[1], 1e-9);
    }
}

// The bar spans of a variable series come in drawing coordinates wherever its area lies: over
// the rectangle (0,0) (300,80) with the line from (300,20) to (0,20) spaced 15, the bars at
// x 300, 285, ..., 0 across the whole height, the whole turned and moved as a table gives.
TEST(PruzanjaSipkiTest, TheSpansLieWhereTheAreaIs)
{
    const CToler& tol = CToler::gDefltTol;
    const struct
    {
        const char* ime;
        double stepeni, dx, dy;
    } slucajevi[] = {
        {"as drawn", 0, 0, 0},
        {"moved", 0, 1000, -400},
        {"turned 30 degrees about the origin", 30, 0, 0},
        {"turned 90 degrees and moved", 90, -250, 700},
        {"turned 200 degrees and moved", 200, 50, 50},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        CTransform t;
        t.Rotiraj(CTacka(0, 0, 0), CVektor::zVektor, c.stepeni * std::numbers::pi / 180);
        t.Transliraj(CVektor(c.dx, c.dy, 0));
        CPoliLinija3d kontura = Poli({T(0, 0), T(300, 0), T(300, 80), T(0, 80), T(0, 0)});
        kontura.Transformisi(t);
        CDuz duz(T(300, 20), T(0, 20));
        duz.Transformisi(t);
        COblastSerije oblast;
        ASSERT_EQ(1, oblast.Init(kontura, 1, tol));
        CLinijaSerije ls;
        ASSERT_EQ(1, ls.SetDuz(duz, CVektor::zVektor, tol));
        ASSERT_EQ(1, ls.SetRazmakNaSegmentu(0, 15));
        const OCArray<CDuz> pruzanja = DajPruzanjaSipki(oblast, ls, tol);
        ASSERT_EQ(21, pruzanja.GetSize());
        for (int i = 0; i < pruzanja.GetSize(); ++i)
        {
            CTacka a = T(300 - 15 * i, 0), b = T(300 - 15 * i, 80);
            a.Transformisi(t);
            b.Transformisi(t);
            const CTacka p = pruzanja[i].GetTeme1(), k = pruzanja[i].GetTeme2();
            auto blizu = [](const CTacka& x, const CTacka& y)
            { return std::hypot(x.GetX() - y.GetX(), x.GetY() - y.GetY(), x.GetZ() - y.GetZ()) < 1e-6; };
            const bool ab = blizu(p, a) && blizu(k, b), ba = blizu(p, b) && blizu(k, a);
            EXPECT_TRUE(ab || ba) << i << ": " << p.GetX() << "," << p.GetY() << " " << k.GetX() << ","
                                  << k.GetY() << " for " << a.GetX() << "," << a.GetY() << " " << b.GetX()
                                  << "," << b.GetY();
        }
    }
}

// Further series cut by the line join the section when they lie in its plane and direction:
// a constant one within 5 degrees, a variable one only collinear; a refused one's parameters go.
TEST_F(PresekSerijaPoduznoTest, SeriesOfTheSameSection)
{
    // Lines through (150, 60) at the angle (degrees) to the beam's line, 14 high.
    auto konst = [&](double stepeni)
    {
        const double u = stepeni * std::numbers::pi / 180;
        const CVektor d(std::cos(u), std::sin(u), 0);
        return Konst(Uzengija(20, 14), Linija(T(150 - 100 * d.GetX(), 60 - 100 * d.GetY()),
                                              T(150 + 100 * d.GetX(), 60 + 100 * d.GetY()), 14));
    };
    const CId za4 = konst(4);
    konst(6);
    const CId nevidljiva = konst(0);
    {
        CBaseManager mgr;
        auto* e = static_cast<AInstanca*>(mgr.getentW(nevidljiva));
        e->SetVidljiv(0);
        mgr.closeent(e);
    }
    const CId koso = Prom(2);
    const CId prom = Prom();
    const CPoliLinija3d rez = Rez(T(150, -10), T(150, 100));
    CArray<double> par;
    double razmak = 0;
    ASSERT_EQ(1, Presek(koso, rez, par, razmak)); // cut, but not collinear
    par.RemoveAll();
    ASSERT_EQ(1, Presek(m_serija, rez, par, razmak));
    OCArray<CPodaciSerijeZaPresek> serije;
    EXPECT_EQ((std::vector<CId>{za4, prom}), Sakupi(m_serija, rez, par, &serije));
    ASSERT_EQ(6, par.GetSize());
    EXPECT_NEAR(57.0 / 110, par[0], 1e-9);
    EXPECT_NEAR(13.0 / 110, par[1], 1e-9);
    EXPECT_DOUBLE_EQ(15, serije[1].m_dRazmak);
    EXPECT_EQ(-1, serije[1].m_nIndeksSipke);
    EXPECT_EQ(10, serije[2].m_nIndeksSipke);
}

// Radial series join by the centre of their arc.
TEST_F(PresekSerijaPoduznoTest, RadialSeriesByTheirCentre)
{
    auto radijalna = [&](const CTacka& c, double r, double visina)
    {
        int err = 0;
        const CLuk luk(CTacka(c.GetX() - r, c.GetY(), 0), CTacka(c.GetX(), c.GetY() + r, 0),
                       CTacka(c.GetX() + r, c.GetY(), 0), err);
        EXPECT_EQ(0, err);
        CLinijaSerije ls;
        EXPECT_EQ(1, ls.SetLuk(luk, CToler::gDefltTol));
        EXPECT_EQ(1, ls.SetDuzinaVisine(visina, eKonstSerijaUPoduznomPreseku, CToler::gDefltTol));
        ls.SetRadijalno(1, 0, CToler::gDefltTol, 0);
        EXPECT_EQ(1, ls.GetRadijalno());
        return Konst(Uzengija(20, visina), ls);
    };
    const CId prva = radijalna(T(150, 0), 50, 14);
    const CId ista = radijalna(T(150, 0), 80, 10);
    const CId druga = radijalna(T(150, -20), 120, 10);
    const CPoliLinija3d rez = Rez(T(150, 20), T(150, 140));
    CArray<double> par;
    double razmak = 0;
    ASSERT_EQ(1, Presek(prva, rez, par, razmak));
    ASSERT_EQ(1, Presek(druga, rez, par, razmak)); // cut, but about another centre
    par.RemoveAll();
    ASSERT_EQ(1, Presek(prva, rez, par, razmak));
    EXPECT_EQ(std::vector<CId>{ista}, Sakupi(prva, rez, par));
    EXPECT_EQ(4, par.GetSize());
}

// When the first series' stirrup is a circle nothing is collected.
TEST_F(PresekSerijaPoduznoTest, CircularFirstSeriesCollectsNothing)
{
    CGeometrijaSipke krug;
    ASSERT_TRUE(krug.SetKrug(CTacka(0, 0, 0), CTacka(10, 0, 0), 0, CVektor(0, 0, 1)));
    ASSERT_EQ(tgsKrug, krug.GetTip());
    const CId prva = Konst(Pozicija(L"B500B", L"8", &krug), Linija(T(0, 80), T(300, 80), 20));
    CArray<double> par;
    EXPECT_TRUE(Sakupi(prva, Rez(T(150, -10), T(150, 120)), par).empty());
    EXPECT_EQ(0, par.GetSize());
}

// Bands that overlap or touch give 1, a gap beyond the point tolerance over the line's length 0;
// either way the parameters come sorted with their series.
TEST(UrediParametrePresekaTest, BandsAlongTheLine)
{
    const double t = CToler::gDefltTol.GetTackaToler() / 100;
    const struct
    {
        const char* ime;
        std::vector<double> parametri;
        int odgovor;
        std::vector<double> sortirani;
        std::vector<int> serije;
    } slucajevi[] = {
        {"none", {}, 1, {}, {}},
        {"one, reversed", {0.8, 0.2}, 1, {0.2, 0.8}, {0, 0}},
        {"overlap", {0.5, 0.1, 0.3, 0.9}, 1, {0.1, 0.3, 0.5, 0.9}, {0, 1, 0, 1}},
        {"nested", {0.1, 0.9, 0.3, 0.5}, 1, {0.1, 0.3, 0.5, 0.9}, {0, 1, 1, 0}},
        {"gap within the tolerance",
         {0.1, 0.5, 0.5 + 0.5 * t, 0.9},
         1,
         {0.1, 0.5, 0.5 + 0.5 * t, 0.9},
         {0, 0, 1, 1}},
        {"gap beyond the tolerance",
         {0.1, 0.5, 0.5 + 2 * t, 0.9},
         0,
         {0.1, 0.5, 0.5 + 2 * t, 0.9},
         {0, 0, 1, 1}},
        {"third apart", {0, 0.3, 0.3, 0.6, 0.7, 1}, 0, {0, 0.3, 0.3, 0.6, 0.7, 1}, {0, -1, -1, 1, 2, 2}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CArray<double> par, sortirani;
        CArray<int> serije;
        sortirani.Add(7);
        for (double p : s.parametri)
            par.Add(p);
        EXPECT_EQ(s.odgovor, UrediParametrePreseka(par, CDuz(T(0, 0), T(0, 100)), sortirani, serije));
        ASSERT_EQ(static_cast<int>(s.sortirani.size()), sortirani.GetSize());
        ASSERT_EQ(sortirani.GetSize(), serije.GetSize());
        for (int i = 0; i < sortirani.GetSize(); ++i)
        {
            EXPECT_DOUBLE_EQ(s.sortirani[i], sortirani[i]) << i;
            if (s.serije[i] >= 0) // equal parameters: any order
            {
                EXPECT_EQ(s.serije[i], serije[i]) << i;
            }
        }
    }
}

TEST(UrediParametrePresekaTest, Comparison)
{
    const double a = 0.25, b = 0.5;
    EXPECT_EQ(0, UporediParametre(&a, &a));
    EXPECT_EQ(1, UporediParametre(&b, &a));
    EXPECT_EQ(-1, UporediParametre(&a, &b));
}

// The stacking by heights and widths: two ending together, three in a row (in both orders the
// sort may give equal parameters), nested, and two over the same band.
TEST(SlaganjePresekaTest, StackNestAndCentre)
{
    struct SOcekivano
    {
        double x, y;
    };
    const struct
    {
        const char* ime;
        std::vector<double> p;
        std::vector<int> s;
        std::vector<double> h, w;
        std::vector<SOcekivano> t;
    } slucajevi[] = {
        {"two ending together", {0.1, 0.5, 0.9, 0.9}, {0, 1, 0, 1}, {44, 14}, {24, 20}, {{0, 0}, {2, 30}}},
        {"ending together, other order",
         {0.1, 0.5, 0.9, 0.9},
         {0, 1, 1, 0},
         {44, 14},
         {24, 20},
         {{0, 0}, {2, 30}}},
        {"three in a row",
         {0, 0.3, 0.3, 0.6, 0.6, 1},
         {0, 0, 1, 1, 2, 2},
         {10, 20, 30},
         {5, 5, 5},
         {{0, 0}, {0, 10}, {0, 30}}},
        {"three in a row, equals swapped",
         {0, 0.3, 0.3, 0.6, 0.6, 1},
         {0, 1, 0, 2, 1, 2},
         {10, 20, 30},
         {5, 5, 5},
         {{0, 0}, {0, 10}, {0, 30}}},
        {"nested", {0, 0.25, 0.5, 1}, {0, 1, 1, 0}, {40, 10}, {30, 10}, {{0, 0}, {10, 10}}},
        {"same band", {0, 0, 0.9, 0.9}, {0, 1, 0, 1}, {40, 10}, {30, 30}, {{0, 0}, {0, 0}}},
        {"apart with a gap", {0, 0.3, 0.6, 1}, {0, 0, 1, 1}, {10, 20}, {8, 4}, {{0, 0}, {2, 10}}},
        {"apart, both narrower than a unit",
         {0, 0.3, 0.6, 1},
         {0, 0, 1, 1},
         {10, 20},
         {0.8, 0.4},
         {{0, 0}, {0.2, 10}}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        CArray<double> p, h, w;
        CArray<int> s;
        OCArray<CPodaciSerijeZaPresek> podaci;
        for (double v : c.p)
            p.Add(v);
        for (int v : c.s)
            s.Add(v);
        for (size_t i = 0; i < c.h.size(); ++i)
        {
            h.Add(c.h[i]);
            w.Add(c.w[i]);
            podaci.Add(CPodaciSerijeZaPresek());
        }
        SlaganjePresekaPoMerama(p, s, h, w, podaci);
        for (size_t i = 0; i < c.t.size(); ++i)
        {
            EXPECT_NEAR(c.t[i].x, podaci[(int)i].m_translacija.GetX(), 1e-9) << i;
            EXPECT_NEAR(c.t[i].y, podaci[(int)i].m_translacija.GetY(), 1e-9) << i;
            EXPECT_EQ(0, podaci[(int)i].m_translacija.GetZ()) << i;
        }
    }
}

// On the drawing: the beam's 24 x 44 stirrup and a 14 x 20 one ending with it, raised by
// 44 - 20 and centred by (24 - 14) / 2; they touch, so the connection check moves nothing.
TEST_F(PresekSerijaPoduznoTest, DefaultStackingOfTwoSeries)
{
    OCArray<CPodaciSerijeZaPresek> podaci;
    CPodaciSerijeZaPresek a, b;
    a.m_idSerije = m_serija;
    b.m_idSerije = Konst(Uzengija(14, 20), Linija(T(0, 3), T(300, 3), 44));
    podaci.Add(a);
    podaci.Add(b);
    CArray<double> p;
    CArray<int> s;
    for (double v : {0.1, 0.5, 0.9, 0.9})
        p.Add(v);
    for (int v : {0, 1, 0, 1})
        s.Add(v);
    PodrazumevanoSlaganjePreseka(p, s, podaci);
    EXPECT_NEAR(0, podaci[0].m_translacija.GetX(), 1e-9);
    EXPECT_NEAR(0, podaci[0].m_translacija.GetY(), 1e-9);
    EXPECT_NEAR(5, podaci[1].m_translacija.GetX(), 1e-9);
    EXPECT_NEAR(24, podaci[1].m_translacija.GetY(), 1e-9);
}

// The flat outlines at cover 0 about the beam's stirrup; none for a record that is no series.
TEST_F(PresekSerijaPoduznoTest, FlatFormworkOutlines)
{
    OCArray<CPodaciSerijeZaPresek> podaci;
    CPodaciSerijeZaPresek r;
    r.m_idSerije = m_serija;
    podaci.Add(r);
    OCArray<CPoliLinija2d> oplate;
    oplate.Add(CPoliLinija2d());
    CPodaciSerijeZaPresek::DajOplateU2d(podaci, oplate);
    ASSERT_EQ(1, oplate.GetSize());
    const CGabarit2d g = oplate[0].GetGabarit();
    EXPECT_NEAR(0, g.GetMinTeme().GetX(), 1e-6);
    EXPECT_NEAR(0, g.GetMinTeme().GetY(), 1e-6);
    EXPECT_NEAR(24, g.GetMaxTeme().GetX(), 1e-6);
    EXPECT_NEAR(44, g.GetMaxTeme().GetY(), 1e-6);

    podaci[0].m_idSerije = m_uzengija;
    CPodaciSerijeZaPresek::DajOplateU2d(podaci, oplate);
    EXPECT_EQ(0, oplate.GetSize());
}
} // namespace
} // namespace PresekSerijaPoduznoTests
