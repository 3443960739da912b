#include "CrtezTest.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "host/AcGiWorldDraw.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <memory>
#include <numbers>

namespace KonstSerijaUosnoviTests
{
namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// The straight line (-10,150)-(490,150) with bars every 50 at the bar angle pi/2, the
// representative in the middle and the default sparse bars.
CLinijaSerije Linija()
{
    CLinijaSerije linija;
    linija.SetDuz(CDuz(CTacka(-10, 150, 0), CTacka(490, 150, 0)), CVektor::zVektor, Tol());
    linija.SetUgao(std::numbers::pi / 2, -1, Tol(), 0);
    linija.SetRazmakNaSegmentu(0, 50);
    linija.SetParamPresekaLS(0.5);
    linija.PostaviRedakPrikazNaPodrazumevano(0);
    return linija;
}

// A bar position holding one constant series in plan along Linija().
class KonstSerijaUosnoviTest : public CCrtezTest
{
protected:
    void Napravi(const CPoliLinija3d& sipka, const std::function<void(CKonstSerijaUosnovi&)>& podesi = {})
    {
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(Oplata()));
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(++m_nPozicija);
        p->SetGeometrijuSipke(CGeometrijaSipke(sipka));
        m_pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        auto* s = new CKonstSerijaUosnovi;
        s->SetLinijaSerije(Linija());
        if (podesi) podesi(*s);
        auto* poz = static_cast<APozicijaSipke*>(mgr.getobjW(m_pozicija));
        m_serija = std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(1))->DodajNovi(s, mgr);
        mgr.closeobj(poz);
    }

    std::vector<CPoliLinija3d> Sipke()
    {
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(m_serija));
        std::vector<CPoliLinija3d> sipke;
        if (s) s->DajSipke(sipke);
        mgr.closeent(s);
        return sipke;
    }

    CId m_pozicija, m_serija;
    int m_nPozicija = 0;
};

void OcekujTacku(const CTacka& ocekivana, const CTacka& tacka)
{
    EXPECT_NEAR(ocekivana.GetX(), tacka.GetX(), 1e-6);
    EXPECT_NEAR(ocekivana.GetY(), tacka.GetY(), 1e-6);
    EXPECT_NEAR(ocekivana.GetZ(), tacka.GetZ(), 1e-6);
}

TEST_F(KonstSerijaUosnoviTest, BarsStandOnTheStationsAtTheBarAngle)
{
    Napravi(Poli({CTacka(0, 0, 0), CTacka(0, 300, 0)}));
    std::vector<CPoliLinija3d> sipke = Sipke();
    ASSERT_EQ(11u, sipke.size());
    for (int k = 0; k < 11; ++k)
    {
        SCOPED_TRACE(k);
        ASSERT_EQ(1, sipke[k].BrojSegmenata());
        CTacka a = sipke[k].GetCvor(0), b = sipke[k].GetCvor(1);
        if (a.GetY() > b.GetY()) std::swap(a, b);
        OcekujTacku(CTacka(-10 + 50 * k, 0, 0), a);
        OcekujTacku(CTacka(-10 + 50 * k, 300, 0), b);
    }
    CBaseManager mgr(&m_db);
    auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(m_serija));
    ASSERT_TRUE(s);
    EXPECT_NEAR(300.0, s->GetDuzinaReprezenta(), 1e-9);
    const CPoliLinija3d treca = s->GetGeometrijuSimbolaSipke(3, nullptr, nullptr, 0, -1.0, -1.0, 1, 0);
    EXPECT_TRUE(treca.PodudarniCvorovi(sipke[3], Tol()));
    // 11 bars, twice on both sides; none out of the schedule.
    EXPECT_EQ(11, s->KolicinaZaSpecifikaciju());
    mgr.closeent(s);
}

// Along a radial arc of radius 100 each bar lies on the radius through its station, centred on it.
TEST_F(KonstSerijaUosnoviTest, OnARadialArcEachBarLiesOnItsRadius)
{
    Napravi(Poli({CTacka(0, 0, 0), CTacka(0, 30, 0)}),
            [](CKonstSerijaUosnovi& s)
            {
                CLinijaSerije luk;
                int greska = 0;
                luk.SetLuk(CLuk(CTacka(0, 0, 0), CTacka(100, 100, 0), CTacka(200, 0, 0), greska), Tol());
                luk.SetRadijalno(1, -1, Tol(), 0);
                luk.SetRazmakNaSegmentu(0, 40);
                luk.PostaviRedakPrikazNaPodrazumevano(0);
                s.SetLinijaSerije(luk);
            });
    const std::vector<CPoliLinija3d> sipke = Sipke();
    ASSERT_EQ(9u, sipke.size());
    const CTacka centar(100, 0, 0);
    for (size_t k = 0; k < sipke.size(); ++k)
    {
        SCOPED_TRACE(k);
        ASSERT_EQ(1, sipke[k].BrojSegmenata());
        const CVektor a = sipke[k].GetCvor(0) - centar, b = sipke[k].GetCvor(1) - centar;
        EXPECT_NEAR(0, (a * b).Duzina(), 1e-6) << "on a line through the centre";
        EXPECT_NEAR(30, std::fabs(a.Duzina() - b.Duzina()), 1e-6) << "along the radius";
        // Centred on its station of the arc; a spacing of 40 gives eight equal steps of the half
        // circle.
        const CTacka sredina = sipke[k].GetCvor(0) + (sipke[k].GetCvor(1) - sipke[k].GetCvor(0)) * 0.5;
        EXPECT_NEAR(100, CTacka::OdstojanjeTacaka(sredina, centar), 1e-6);
        if (k > 0)
        {
            const CTacka prethodna =
                sipke[k - 1].GetCvor(0) + (sipke[k - 1].GetCvor(1) - sipke[k - 1].GetCvor(0)) * 0.5;
            EXPECT_NEAR(200 * std::sin(std::numbers::pi / 16), CTacka::OdstojanjeTacaka(sredina, prethodna),
                        1e-6);
        }
    }
}

// How the series places its bar: scale, crossing parameters, the bar's axis and turning over.
TEST_F(KonstSerijaUosnoviTest, PlacementFollowsTheSeriesParameters)
{
    struct Slucaj
    {
        const char* ime;
        CPoliLinija3d sipka;
        std::function<void(CKonstSerijaUosnovi&)> podesi;
        std::vector<CTacka> prvaSipka;
    };
    const CPoliLinija3d L = Poli({CTacka(0, 0, 0), CTacka(0, 300, 0), CTacka(100, 300, 0)});
    const std::vector<Slucaj> slucajevi = {
        {"scale 2 about the station",
         Poli({CTacka(0, 0, 0), CTacka(0, 300, 0)}),
         [](CKonstSerijaUosnovi& s) { s.SetScaleFactor(2); },
         {CTacka(-10, -150, 0), CTacka(-10, 450, 0)}},
        {"crossing at the start",
         Poli({CTacka(0, 0, 0), CTacka(0, 300, 0)}),
         [](CKonstSerijaUosnovi& s)
         {
             s.SetParamPresekRepPoc(0);
             s.SetParamPresekRepSred(0);
             s.SetParamPresekRepKraj(0);
         },
         {CTacka(-10, 150, 0), CTacka(-10, 450, 0)}},
        {"the representative the series was made from",
         Poli({CTacka(0, 0, 0), CTacka(0, 100, 0)}),
         [](CKonstSerijaUosnovi& s)
         {
             s.SetPodatkeReprezenta(
                 CPodaciReprezentaZaSeriju(CGeometrijaSipke(Poli({CTacka(5, 5, 0), CTacka(5, 305, 0)})),
                                           etkSlobodan, etkSlobodan, 0, 0));
         },
         {CTacka(-10, 0, 0), CTacka(-10, 300, 0)}},
        {"a hooked bar", L, {}, {CTacka(-10, 0, 0), CTacka(-10, 300, 0), CTacka(-110, 300, 0)}},
        {"the hooked bar turned over",
         L,
         [](CKonstSerijaUosnovi& s) { s.SetObrnutoKanonskoZ(1); },
         {CTacka(-10, 0, 0), CTacka(-10, 300, 0), CTacka(90, 300, 0)}},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        Napravi(c.sipka, c.podesi);
        std::vector<CPoliLinija3d> sipke = Sipke();
        ASSERT_EQ(11u, sipke.size());
        ASSERT_EQ((int)c.prvaSipka.size(), sipke[0].BrojCvorova());
        std::vector<CTacka> tacke;
        for (int i = 0; i < sipke[0].BrojCvorova(); ++i)
            tacke.push_back(sipke[0].GetCvor(i));
        if (tacke.front().GetY() > tacke.back().GetY() && c.prvaSipka.size() == 2)
            std::swap(tacke[0], tacke[1]);
        for (size_t i = 0; i < tacke.size(); ++i)
            OcekujTacku(c.prvaSipka[i], tacke[i]);
    }
}

// The map from the canonical bar to the first symbol places the bar as the series does, turned
// over or not.
TEST_F(KonstSerijaUosnoviTest, CanonicalToSymbolMapPlacesTheFirstBar)
{
    const CPoliLinija3d L = Poli({CTacka(0, 0, 0), CTacka(0, 300, 0), CTacka(100, 300, 0)});
    for (int obrnuto : {0, 1})
    {
        SCOPED_TRACE(obrnuto);
        Napravi(L, [&](CKonstSerijaUosnovi& s) { s.SetObrnutoKanonskoZ(obrnuto); });
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(m_serija));
        ASSERT_TRUE(s);
        CTransform T;
        EXPECT_TRUE(s->GetTransformKanonToSimvolSipke(T, 0, nullptr));
        const CPoliLinija3d simbol = s->GetGeometrijuSimbolaSipke(0, nullptr, nullptr, 0, -1.0, -1.0, 1, 0);
        mgr.closeent(s);
        CGeometrijaSipke g(L);
        CTransform K;
        g.GetTransformacijuUkanonskiPolozaj(K, Tol());
        CPoliLinija3d kanonska = L;
        kanonska.Transformisi(K);
        kanonska.Transformisi(T);
        EXPECT_TRUE(kanonska.PodudarniCvorovi(simbol, Tol()));
    }
}

// The line's crossing parameter set to p.
std::function<void(CKonstSerijaUosnovi&)> Reprezent(double p)
{
    return [p](CKonstSerijaUosnovi& s)
    {
        CLinijaSerije l = s.GetLinijaSerije();
        l.SetParamPresekaLS(p);
        s.SetLinijaSerije(l);
    };
}

// The line and the bar at the crossing by default, all bars in full display, the sparse ones.
// Without full display the series draws the bar nearest its line's crossing parameter.
TEST_F(KonstSerijaUosnoviTest, TheDisplayChoosesTheDrawnBars)
{
    struct Slucaj
    {
        const char* ime;
        std::function<void(CKonstSerijaUosnovi&)> podesi;
        std::vector<double> x;
    };
    const std::vector<Slucaj> slucajevi = {
        {"default", {}, {240}},
        {"representative at the start", Reprezent(0), {-10}},
        {"representative at the end", Reprezent(1), {490}},
        // 0.04 of the line's 500 lies 20 beyond the first bar and 30 before the second.
        {"representative nearer the first bar", Reprezent(0.04), {-10}},
        {"representative nearer the second bar", Reprezent(0.11), {40}},
        {"representative nearer the last bar", Reprezent(0.96), {490}},
        {"representative between the two last bars, nearer the last", Reprezent(0.951), {490}},
        {"representative between the two last bars, nearer the one before", Reprezent(0.949), {440}},
        {"full",
         [](CKonstSerijaUosnovi& s) { s.SetPunPrikaz(1); },
         {-10, 40, 90, 140, 190, 240, 290, 340, 390, 440, 490}},
        {"sparse", [](CKonstSerijaUosnovi& s) { s.SetRetko(1); }, {-10, 40, 190, 240, 290, 440, 490}},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        Napravi(Poli({CTacka(0, 0, 0), CTacka(0, 300, 0)}), c.podesi);
        CBaseManager mgr(&m_db);
        auto* s = mgr.getentR(m_serija);
        ASSERT_TRUE(s);
        AcGiWorldDraw wd;
        s->worldDraw(&wd);
        // Asked alone, the drawn bars replace what the list held.
        auto* serija = dynamic_cast<const CKonstSerijaUosnovi*>(s);
        ASSERT_NE(nullptr, serija);
        std::vector<int> indeksi{99};
        serija->DajPrikazaneSipke(indeksi);
        std::vector<CPoliLinija3d> sipke(1);
        serija->DajSipke(sipke);
        mgr.closeent(s);
        EXPECT_EQ(11u, sipke.size());
        EXPECT_EQ(c.x.size(), indeksi.size());
        EXPECT_TRUE(std::find(indeksi.begin(), indeksi.end(), 99) == indeksi.end());
        const auto& p = wd.geometry().primitives();
        ASSERT_EQ(c.x.size() + 1, p.size());
        // The line first, then the bars.
        EXPECT_NEAR(-10, p[0].points.front().x, 1e-9);
        EXPECT_NEAR(490, p[0].points.back().x, 1e-9);
        for (size_t i = 0; i < c.x.size(); ++i)
            EXPECT_NEAR(c.x[i], p[i + 1].points.front().x, 1e-6) << i;
    }
}

TEST_F(KonstSerijaUosnoviTest, RefusedEndParametersTakeTheMiddleOneAndEveryUpdateIsRecorded)
{
    Napravi(Poli({CTacka(0, 0, 0), CTacka(0, 300, 0)}),
            [](CKonstSerijaUosnovi& s)
            {
                s.SetParamPresekRepPoc(0);
                s.SetParamPresekRepSred(0.5);
                s.SetParamPresekRepKraj(1);
            });
    CKonstSerijaUosnovi::s_aAzurirane.clear();
    CBaseManager mgr(&m_db);
    auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentW(m_serija));
    ASSERT_TRUE(s);
    // A straight series whose crossings run from the start to the end of its bars is admissible.
    s->UpdateParametarSipke();
    EXPECT_EQ(0.0, s->GetParamPresekRepPoc());
    EXPECT_EQ(1.0, s->GetParamPresekRepKraj());
    // Radial series take no such parameters.
    CLinijaSerije luk;
    int greska = 0;
    luk.SetLuk(CLuk(CTacka(0, 0, 0), CTacka(100, 100, 0), CTacka(200, 0, 0), greska), Tol());
    luk.SetRadijalno(1, -1, Tol(), 0);
    s->SetLinijaSerije(luk);
    s->UpdateParametarSipke();
    EXPECT_EQ(0.5, s->GetParamPresekRepPoc());
    EXPECT_EQ(0.5, s->GetParamPresekRepKraj());
    mgr.closeent(s);
    EXPECT_EQ((std::vector<CId>{m_serija, m_serija}), CKonstSerijaUosnovi::s_aAzurirane);
}

// The representatives are the series' bars, one per bar in the order of the line, also over
// several segments, with crossings that change along the line and under a scale; the first and
// the last are the key ones.
TEST_F(KonstSerijaUosnoviTest, RepresentativesAreTheBarsInTheOrderOfTheLine)
{
    struct Slucaj
    {
        const char* ime;
        double skala;
        std::function<void(CLinijaSerije&)> linija;
    };
    const std::vector<Slucaj> slucajevi = {
        {"one segment", 1.0, {}},
        {"two segments with their own spacings", 1.0,
         [](CLinijaSerije& l)
         {
             CArray<double, double> podela;
             podela.Add(0.4);
             l.NapraviPodeluSegmenata(podela, Tol());
             ASSERT_EQ(2, l.GetSegmenteLS().GetSize());
             l.SetRazmakNaSegmentu(0, 50);
             l.SetRazmakNaSegmentu(1, 100);
         }},
        {"an arc, scaled", 2.0,
         [](CLinijaSerije& l)
         {
             int greska = 0;
             l.SetLuk(CLuk(CTacka(-10, 150, 0), CTacka(240, 250, 0), CTacka(490, 150, 0), greska), Tol());
             l.SetRazmakNaSegmentu(0, 60);
         }},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        Napravi(Poli({CTacka(0, 0, 0), CTacka(0, 300, 0)}),
                [&](CKonstSerijaUosnovi& s)
                {
                    CLinijaSerije l = s.GetLinijaSerije();
                    if (c.linija) c.linija(l);
                    s.SetLinijaSerije(l);
                    s.SetParamPresekRepPoc(0.2);
                    s.SetParamPresekRepSred(0.5);
                    s.SetParamPresekRepKraj(0.8);
                    s.SetScaleFactor(c.skala);
                });
        const std::vector<CPoliLinija3d> sipke = Sipke();
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(m_serija));
        ASSERT_TRUE(s);
        const double L = s->GetDuzinaReprezenta();
        OCArray<CDuz> r, kljucni;
        s->GetReprezente(L, s->GetParamPresekRepSred(), s->GetParamPresekRepPoc(), s->GetParamPresekRepKraj(),
                         r, Tol());
        s->GetLinijaSerije().GetKljucneReprezente(L, s->GetParamPresekRepSred(), s->GetParamPresekRepPoc(),
                                                  s->GetParamPresekRepKraj(), kljucni, Tol());
        mgr.closeent(s);
        EXPECT_NEAR(300.0 * c.skala, L, 1e-9);
        ASSERT_GE(sipke.size(), 5u);
        ASSERT_EQ((int)sipke.size(), r.GetSize());
        for (int k = 0; k < r.GetSize(); ++k)
        {
            SCOPED_TRACE(k);
            // The canonical bar runs from y 0 to 300: the representative keeps its sense.
            OcekujTacku(sipke[k].GetCvor(0), r[k].GetTeme1());
            OcekujTacku(sipke[k].GetCvor(1), r[k].GetTeme2());
        }
        ASSERT_EQ(3, kljucni.GetSize());
        OcekujTacku(kljucni[1].GetTeme1(), r[0].GetTeme1());
        OcekujTacku(kljucni[2].GetTeme2(), r[r.GetUpperBound()].GetTeme2());
    }
}

// RetroLook finds the placement of a given bar: another series given bar 3 of the example (with
// the map from its canonical placement) takes the bar angle and the flags that place its own
// bar 3 there; the bar reversed gives the negative angle.
TEST_F(KonstSerijaUosnoviTest, RetroLookPlacesTheGivenBar)
{
    const CPoliLinija3d prava = Poli({CTacka(0, 0, 0), CTacka(0, 300, 0)});
    const CPoliLinija3d kuka = Poli({CTacka(0, 0, 0), CTacka(0, 300, 0), CTacka(100, 300, 0)});
    const CPoliLinija3d dugaNoga =
        Poli({CTacka(0, 300, 0), CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 300, 0)});
    const struct
    {
        const char* ime;
        CPoliLinija3d sipka;
        int obrnuto;
        bool nazad;
        double ugao;
    } slucajevi[] = {
        {"a straight bar", prava, 0, false, std::numbers::pi / 2},
        {"a straight bar turned over", prava, 1, false, std::numbers::pi / 2},
        {"a hooked bar", kuka, 0, false, std::numbers::pi / 2},
        {"a hooked bar turned over", kuka, 1, false, std::numbers::pi / 2},
        {"a straight bar reversed", prava, 0, true, -std::numbers::pi / 2},
        {"a U whose legs are longer than its body", dugaNoga, 0, false, std::numbers::pi / 2},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        Napravi(c.sipka, [&](CKonstSerijaUosnovi& s) { s.SetObrnutoKanonskoZ(c.obrnuto); });
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(m_serija));
        ASSERT_TRUE(s);
        CPoliLinija3d treca = s->GetGeometrijuSimbolaSipke(3, nullptr, nullptr, 0, -1.0, -1.0, 1, 0);
        CTransform T;
        ASSERT_TRUE(s->GetTransformKanonToSimvolSipke(T, 3, nullptr));
        mgr.closeent(s);
        if (c.nazad)
        {
            treca.Obrni();
            treca.GetTransformacijuUkanonskiPolozaj(T, Tol(), nullptr);
            ASSERT_TRUE(T.InvertujTransformaciju());
        }
        // Another series, placed otherwise.
        CKonstSerijaUosnovi druga;
        CLinijaSerije linija = Linija();
        ASSERT_TRUE(linija.SetUgao(0.3, -1, Tol(), 0));
        druga.SetLinijaSerije(linija);
        druga.SetReprPoX(0);
        druga.SetObrnutoKanonskoZ(1 - c.obrnuto);
        ASSERT_EQ(1, druga.RetroLook(treca, T));
        EXPECT_NEAR(c.ugao, druga.GetLinijaSerije().GetUgao(), 1e-9);
        EXPECT_EQ(1, druga.GetReprPoX());
        EXPECT_TRUE(c.nazad || c.obrnuto == druga.GetObrnutoKanonskoZ());
        auto* poz = static_cast<const APozicijaSipke*>(mgr.getobjR(m_pozicija));
        ASSERT_TRUE(poz);
        const CPoliLinija3d njena = druga.GetGeometrijuSimbolaSipke(3, nullptr, poz, 0, -1.0, -1.0, 1, 0);
        mgr.closeobj(poz);
        ASSERT_EQ(treca.BrojCvorova(), njena.BrojCvorova());
        for (int i = 0; i < treca.BrojCvorova(); ++i)
            OcekujTacku(treca.GetCvor(i), njena.GetCvor(i));
    }
}

// A series outside the drawing takes the bar of the position it is given: crossings from the
// start of the first bar through the end of the middle one back to the start of the last one
// turn back across a bar of 300 on a line of 500, not across one of 100. Without the position
// it sees no bar and keeps them.
// A series with neither a position nor its representative's data has no canonical bar: the map
// is refused and comes back as the identity, whatever the caller held.
TEST(KonstSerijaUosnoviSamostalna, WithoutABarTheCanonicalToSymbolMapIsTheIdentity)
{
    CKonstSerijaUosnovi s;
    CTransform T;
    T.Transliraj(CVektor(100, 50, 0));
    EXPECT_FALSE(s.GetTransformKanonToSimvolSipke(T, 0, nullptr));
    CTransform I;
    I.SetJed();
    EXPECT_TRUE(T.IsEqual(I, CToler::gDefltTol));
}

TEST(KonstSerijaUosnoviSamostalna, APositionChangeReadsTheGivenPosition)
{
    const struct
    {
        const char* ime;
        double duzina;
        bool saPozicijom;
        double poc, kraj;
    } slucajevi[] = {
        {"a bar of 300", 300, true, 1, 1},
        {"a bar of 100", 100, true, 0, 0},
        {"no position", 300, false, 0, 0},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        CPozicijaSipke pozicija;
        pozicija.SetGeometrijuSipke(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(0, c.duzina, 0)})));
        CKonstSerijaUosnovi s;
        s.SetLinijaSerije(Linija());
        s.SetParamPresekRepPoc(0);
        s.SetParamPresekRepSred(1);
        s.SetParamPresekRepKraj(0);
        const size_t azurirano = CKonstSerijaUosnovi::s_aAzurirane.size();
        s.PromenilaSePozicija(c.saPozicijom ? &pozicija : nullptr);
        EXPECT_EQ(c.poc, s.GetParamPresekRepPoc());
        EXPECT_EQ(1.0, s.GetParamPresekRepSred());
        EXPECT_EQ(c.kraj, s.GetParamPresekRepKraj());
        EXPECT_EQ(azurirano, CKonstSerijaUosnovi::s_aAzurirane.size());
    }
}
// The symbol's map names for each piece of the drawn bar the bar segment it comes from, in
// order, with the bends sharp and rounded (a rounded bend's arc marked -4); without a map asked
// the symbol is the same.
TEST_F(KonstSerijaUosnoviTest, TheSymbolsMapNamesEachPiecesBarSegment)
{
    const CPoliLinija3d U =
        Poli({CTacka(0, 100, 0), CTacka(0, 0, 0), CTacka(200, 0, 0), CTacka(200, 100, 0)});
    Napravi(U);
    CBaseManager mgr(&m_db);
    auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(m_serija));
    ASSERT_TRUE(s);
    for (const int zaobli : {0, 1})
    {
        SCOPED_TRACE(zaobli);
        CArray<int> mapa;
        mapa.Add(99);
        const CPoliLinija3d simbol =
            s->GetGeometrijuSimbolaSipke(0, &mapa, nullptr, zaobli, -1.0, -1.0, 1, 0);
        EXPECT_TRUE(simbol.PodudarniCvorovi(
            s->GetGeometrijuSimbolaSipke(0, nullptr, nullptr, zaobli, -1.0, -1.0, 1, 0), Tol()));
        std::vector<int> m;
        for (int i = 0; i < mapa.GetSize(); ++i)
            m.push_back(mapa[i]);
        const std::vector<int> ocekivana =
            zaobli ? std::vector<int>{0, -4, 1, -4, 2} : std::vector<int>{0, 1, 2};
        EXPECT_EQ(ocekivana, m);
        EXPECT_EQ(simbol.BrojSegmenata(), mapa.GetSize());
    }
    mgr.closeent(s);
}
} // namespace

} // namespace KonstSerijaUosnoviTests
