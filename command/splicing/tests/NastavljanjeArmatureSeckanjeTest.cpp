// A constant series in plan cut for splicing by the parts of a division: straight across, or
// staggered onto two lines of alternating bars; refusals decided before anything changes.
#include "command/splicing/tests/NastavljanjeFixture.h"
#include "entitystore/PodaciReprezentaZaSeriju.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/primitives/Luk.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace NastavljanjeArmatureSeckanjeTests
{
typedef CNastavljanjeArmature N;

class SeckanjeTest : public NastavljanjeFixture
{
protected:
    static CPoliLinija3d Bar300() { return Poli({CTacka(0, 0, 0), CTacka(300, 0, 0)}); }
    // Position 1 with 11 bars 300 long along x, 50 apart, its line across their middles, and a
    // drawn bar (so that the position stays); the record of its division with Ls 200 in mode
    // nacin (its second variant by mode 1 for the alternating modes).
    CId Serija11(CPodaciZaDlgNastavljanjeArm& P, int nacin = 0)
    {
        m_poz = Pozicija(Bar300(), 1);
        Sipka(m_poz);
        const CId s = Serija(m_poz, 300, 500, 50);
        P.m_idPozicije = m_poz;
        Podeli(P, Bar300(), 200, nacin);
        if (nacin == 2) Podeli(P, Bar300(), 200, 1, 0, 0, 1);
        P.OdrediBrojNovihPozicija(nacin == 2, m_reprezenti, m_mapa);
        return s;
    }
    struct SNova
    {
        double duzina = 0, x = 0;
        double poc = 0, sred = 0, kraj = 0, ls = 0, ugao = 0;
        // Where the line's sections cut the bar: at the representative, the first and last bar.
        double presekSred = 0, presekPoc = 0, presekKraj = 0;
        size_t sipki = 0;
    };
    static SNova Opis(const CKonstSerijaUosnovi& s, const APozicijaSipke* poz)
    {
        SNova n;
        n.duzina = s.GetGeometrijuSimbolaSipke(0, nullptr, poz, 0, -1, -1, 0, 0).Duzina();
        n.x = s.GetLinijaSerije().GetPoli3d().GetCvor(0).GetX();
        n.poc = s.GetParamPresekRepPoc();
        n.sred = s.GetParamPresekRepSred();
        n.kraj = s.GetParamPresekRepKraj();
        n.ls = s.GetLinijaSerije().GetParamPresekaLS();
        n.ugao = s.GetLinijaSerije().GetUgao();
        n.presekSred = s.GetLinijaSerije().GetParamPresekaSipkeSred();
        n.presekPoc = s.GetLinijaSerije().GetParamPresekaSipkePoc();
        n.presekKraj = s.GetLinijaSerije().GetParamPresekaSipkeKraj();
        std::vector<CPoliLinija3d> sipke;
        s.DajSipke(sipke);
        n.sipki = sipke.size();
        return n;
    }
    SNova Opis(const CId& id)
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(id));
        SNova n;
        if (s) n = Opis(*s, nullptr);
        mgr.closeent(s);
        return n;
    }
    template <class F> void Menjaj(const CId& serija, F&& f)
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentW(serija));
        f(*s);
        mgr.closeent(s);
    }
    // A cut on the drawing: the result, the code, the position and the new series and positions.
    struct SRez
    {
        int r = -2, greska = -1;
        CId poz;
        OCArray<CId> serije, pozicije;
    };
    SRez Seci(const CId& serija, const CPodaciZaDlgNastavljanjeArm& P, bool cikCak = false)
    {
        SRez z;
        z.r = cikCak
                  ? N::SeckanjeSerijeZaNastavljanjeCikCak(serija, P, z.serije, z.pozicije, z.poz,
                                                          m_reprezenti, m_mapa, z.greska, nullptr, nullptr, 1)
                  : N::SeckanjeSerijeZaNastavljanje(serija, P, z.greska, z.poz, z.serije, z.pozicije,
                                                    m_reprezenti, m_mapa, nullptr, nullptr, 1);
        return z;
    }
    // The start and end crossings of the series.
    void Krajevi(const CId& serija, double poc, double kraj)
    {
        Menjaj(serija,
               [&](CKonstSerijaUosnovi& s)
               {
                   s.SetParamPresekRepPoc(poc);
                   s.SetParamPresekRepKraj(kraj);
               });
    }
    CId m_poz;
    CArray<int, int> m_reprezenti, m_mapa;
};

TEST_F(SeckanjeTest, AStraightCutGivesASeriesPerPartOnTheLineMovedToThePart)
{
    CPodaciZaDlgNastavljanjeArm P;
    const CId serija = Serija11(P);
    ASSERT_EQ((std::vector<double>{173, 200}), Duzine(P.m_geomDelova));
    const double ls = Opis(serija).ls;
    const SRez z = Seci(serija, P);
    ASSERT_EQ(1, z.r) << z.greska;
    EXPECT_EQ(-1, z.greska);
    EXPECT_EQ(m_poz, z.poz);
    EXPECT_FALSE(Postoji(serija));
    ASSERT_EQ(2, z.serije.GetSize());
    ASSERT_EQ(2, z.pozicije.GetSize());
    const double duzina[] = {173, 200}, x[] = {86.5, 200}, pomak[] = {500.0 / 8, 0};
    for (int j = 0; j < 2; j++)
    {
        EXPECT_EQ(std::vector<CId>{z.serije[j]}, Ids(z.pozicije[j], 1));
        const SNova n = Opis(z.serije[j]);
        EXPECT_EQ(11u, n.sipki) << j;
        EXPECT_NEAR(duzina[j], n.duzina, 1e-6) << j;
        EXPECT_NEAR(x[j], n.x, 1e-6) << j;
        EXPECT_NEAR(0.5, n.poc, 1e-9) << j;
        EXPECT_NEAR(0.5, n.sred, 1e-9) << j;
        EXPECT_NEAR(0.5, n.kraj, 1e-9) << j;
        // The odd part keeps its representative; the even one moves it by an eighth of the line.
        EXPECT_NEAR(pomak[j], std::fabs(n.ls - ls) * 500, 1e-6) << j;
    }
}

TEST_F(SeckanjeTest, ASeriesShowingItsTrueGeometryKeepsTheLinesAndAngleOfStraightParts)
{
    CPodaciZaDlgNastavljanjeArm P;
    const CId serija = Serija11(P);
    Menjaj(serija, [](CKonstSerijaUosnovi& s) { s.PostaviJeLiPravaGeometrijaReprezenta(1); });
    const double ugao = Opis(serija).ugao;
    const SRez z = Seci(serija, P);
    ASSERT_EQ(1, z.r) << z.greska;
    ASSERT_EQ(2, z.serije.GetSize());
    const double x[] = {86.5, 200};
    for (int j = 0; j < 2; j++)
    {
        const SNova n = Opis(z.serije[j]);
        EXPECT_NEAR(x[j], n.x, 1e-6) << j;
        EXPECT_NEAR(ugao, n.ugao, 1e-9) << j;
        EXPECT_EQ(11u, n.sipki) << j;
    }
}

// A bar straight from 0 to 150, then an arc up to 60 above, to 300: its longest segment is the
// arc, its splice segment the straight one. A series showing the true geometry, cut with a stock
// length of 300, gives a straight first part at the bar's start, its representative moved an
// eighth of the line, and a second part of the last 300, its symbol on the bar's own: the arc
// bulging the same way and ending at the bar's end.
TEST_F(SeckanjeTest, ArcPartsOfATrueGeometrySeriesLieOnTheCutBarsSymbol)
{
    CPoliLinija3d luk;
    int e = 0;
    luk.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(150, 0, 0)), TPL_KRAJ, 0, Tol());
    luk.DodajSegment(CLuk(CTacka(150, 0, 0), CTacka(225, 60, 0), CTacka(300, 0, 0), e), TPL_KRAJ, 0, Tol());
    ASSERT_EQ(0, e);
    CPodaciZaDlgNastavljanjeArm P;
    m_poz = Pozicija(luk, 1);
    Sipka(m_poz);
    const CId serija = Serija(m_poz, 300, 500, 50);
    Menjaj(serija, [](CKonstSerijaUosnovi& s) { s.PostaviJeLiPravaGeometrijaReprezenta(1); });
    P.m_idPozicije = m_poz;
    Podeli(P, luk, 300, 0);
    P.OdrediBrojNovihPozicija(false, m_reprezenti, m_mapa);
    ASSERT_EQ(1, P.JeLiGlavniSegmentLucni());
    const double L = luk.Duzina();
    ASSERT_EQ((std::vector<double>{std::round((L - 300 + 73) * 1e6) / 1e6, 300}), Duzine(P.m_geomDelova));
    const SRez z = Seci(serija, P);
    ASSERT_EQ(1, z.r) << z.greska;
    ASSERT_EQ(2, z.serije.GetSize());
    const struct
    {
        std::vector<CTacka> cvorovi;
        double vrh;
    } delovi[] = {
        {{CTacka(0, 500 - 62.5, 0), CTacka(L - 300 + 73, 500 - 62.5, 0)}, 500 - 62.5},
        {{CTacka(L - 300, 500, 0), CTacka(150, 500, 0), CTacka(300, 500, 0)}, 560},
    };
    for (int j = 0; j < 2; j++)
    {
        SCOPED_TRACE(j);
        CBaseManager mgr;
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(z.serije[j]));
        ASSERT_TRUE(s);
        const CPoliLinija3d simbol = s->GetGeometrijuSimbolaSipke(0, nullptr, nullptr, 0, -1, -1, 0, 0);
        mgr.closeent(s);
        ASSERT_EQ((int)delovi[j].cvorovi.size(), simbol.BrojCvorova());
        for (int i = 0; i < simbol.BrojCvorova(); i++)
            EXPECT_NEAR(0, CVektor(simbol.GetCvor(i), delovi[j].cvorovi[i]).Duzina(), 1e-6) << i;
        EXPECT_NEAR(delovi[j].vrh, simbol.GetGabarit().GetMaxTeme().GetY(), 1e-6);
    }
}

TEST_F(SeckanjeTest, APartRunningAgainstTheBarGetsMirroredParametersAndATurnedAngle)
{
    CPodaciZaDlgNastavljanjeArm P;
    const CId serija = Serija11(P);
    // Part 1 drawn from the bar's end back.
    CTransform T;
    T.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), std::numbers::pi);
    T.DodajTransform(
        []
        {
            CTransform t;
            t.Transliraj(CVektor(300, 0, 0));
            return t;
        }());
    P.m_trDelova[1] = T;
    Menjaj(serija,
           [](CKonstSerijaUosnovi& s)
           {
               // Crossings in a straight line across the bars.
               CLinijaSerije l = s.GetLinijaSerije();
               l.SetParamPresekaLS(0.5);
               s.SetLinijaSerije(l);
               s.SetParamPresekRepPoc(0.4);
               s.SetParamPresekRepKraj(0.6);
               s.UpdateParametarSipke();
           });
    const SNova izvor = Opis(serija);
    ASSERT_NEAR(0.4, izvor.poc, 1e-9);
    ASSERT_NEAR(0.6, izvor.kraj, 1e-9);
    const SRez z = Seci(serija, P);
    ASSERT_EQ(1, z.r) << z.greska;
    ASSERT_EQ(2, z.serije.GetSize());
    // The band 120..180 of the bar centred on the part 100..300: 0.35, 0.5, 0.65, mirrored; the
    // line still crosses the middle one at 200.
    const SNova n = Opis(z.serije[1]);
    EXPECT_NEAR(200, n.x, 1e-6);
    EXPECT_NEAR(0.65, n.poc, 1e-9);
    EXPECT_NEAR(0.5, n.sred, 1e-9);
    EXPECT_NEAR(0.35, n.kraj, 1e-9);
    EXPECT_NEAR(-1, std::cos(n.ugao - izvor.ugao), 1e-9);
    // The first part, along the bar: 0.5 -+ 30 / 173.
    const SNova m = Opis(z.serije[0]);
    EXPECT_NEAR(0.5 - 30 / 173.0, m.poc, 1e-9);
    EXPECT_NEAR(0.5 + 30 / 173.0, m.kraj, 1e-9);
    EXPECT_NEAR(1, std::cos(m.ugao - izvor.ugao), 1e-9);
    // The sections of the first and last bar: the start one at the start crossing, the end one
    // at the middle crossing as well.
    for (const SNova* s : {&n, &m})
    {
        EXPECT_GT(std::fabs(s->presekPoc - s->presekSred), 0.1);
        EXPECT_NEAR(s->presekSred, s->presekKraj, 1e-9);
    }
}

TEST_F(SeckanjeTest, ARefusedSeriesLeavesTheDrawingAsItWas)
{
    enum
    {
        reprezent,
        promenljiva,
        brojevi,
        radijalna,
        rasipanje,
        jednaki,
        bezMesta
    };
    struct
    {
        int sta, rezultat, greska;
    } const slucajevi[] = {{reprezent, 0, 14}, {promenljiva, 0, 13}, {radijalna, 0, 11}, {rasipanje, 0, 15},
                           {jednaki, 1, -1},   {bezMesta, 0, 10},    {brojevi, 0, 10}};
    // One drawing for all: the numbers taken last.
    for (const auto& c : slucajevi)
    {
        CPodaciZaDlgNastavljanjeArm P;
        CId serija = Serija11(P);
        if (c.sta == reprezent)
            Menjaj(serija,
                   [](CKonstSerijaUosnovi& s) { s.SetPodatkeReprezenta(CPodaciReprezentaZaSeriju()); });
        if (c.sta == radijalna)
            Menjaj(serija,
                   [](CKonstSerijaUosnovi& s)
                   {
                       CLinijaSerije luk;
                       int e = 0;
                       luk.SetLuk(CLuk(CTacka(0, 0, 0), CTacka(100, 100, 0), CTacka(200, 0, 0), e), Tol());
                       luk.SetRadijalno(1, -1, Tol(), 0);
                       s.SetLinijaSerije(luk);
                   });
        // The band just reaches the short part (173), or spans nothing.
        const double poc = c.sta == rasipanje ? (300 - 173) / 600.0 : c.sta == jednaki ? 0.2 : -1;
        if (poc >= 0)
            Menjaj(serija,
                   [&](CKonstSerijaUosnovi& s)
                   {
                       s.SetParamPresekRepPoc(poc);
                       s.SetParamPresekRepSred(poc);
                       s.SetParamPresekRepKraj(c.sta == rasipanje ? 1 - poc : poc);
                   });
        if (c.sta == promenljiva)
        {
            CBaseManager mgr;
            auto* o = static_cast<COplata*>(mgr.getobjW(m_idOplata));
            auto* v = new CVarPozicijaSipke;
            v->SetRedniBr(2);
            const CId idV = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(v, mgr);
            mgr.closeobj(o);
            auto* pv = dynamic_cast<APozicijaSipke*>(mgr.getobjW(idV));
            auto* s = new CKonstSerijaUosnovi;
            s->SetLinijaSerije(CLinijaSerije());
            serija = std::unique_ptr<AEntityIdArray>(pv->EntityArrayW(1))->DodajNovi(s, mgr);
            mgr.closeobj(pv);
        }
        if (c.sta == brojevi)
        {
            // With 9998 in use the two new positions would pass 9999.
            CBaseManager mgr;
            auto* o = static_cast<COplata*>(mgr.getobjW(m_idOplata));
            std::unique_ptr<AObjectIdArray> a(o->ObjectArrayW(0));
            for (int b = a->BrojElemenata() + 1; b <= 9998; b++)
            {
                auto* p = new CPozicijaSipke;
                p->SetRedniBr(b);
                a->DodajNovi(p, mgr);
            }
            a.reset();
            mgr.closeobj(o);
        }
        if (c.sta == bezMesta)
        {
            // The formwork's list takes one more position of the two: refused as the numbers are.
            CBaseManager mgr;
            auto* o = static_cast<COplata*>(mgr.getobjW(m_idOplata));
            std::unique_ptr<AObjectIdArray> a(o->ObjectArrayW(0));
            a->PostaviKapacitet(a->BrojElemenata() + 1);
            a.reset();
            mgr.closeobj(o);
        }
        const std::string pre = Dxf();
        const SRez z = Seci(serija, P);
        EXPECT_EQ(c.rezultat, z.r) << c.sta;
        EXPECT_EQ(c.greska, z.greska) << c.sta;
        if (c.sta == bezMesta)
        {
            CBaseManager mgr;
            auto* o = static_cast<COplata*>(mgr.getobjW(m_idOplata));
            std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->PostaviKapacitet(9999);
            mgr.closeobj(o);
        }
        if (c.rezultat == 1) continue;
        EXPECT_TRUE(Postoji(serija)) << c.sta;
        EXPECT_EQ(0, z.serije.GetSize()) << c.sta;
        EXPECT_TRUE(pre == Dxf()) << c.sta;
    }
}

TEST_F(SeckanjeTest, InMemoryTheDrawingStaysAndTheCallerOwnsWhatItGets)
{
    CPodaciZaDlgNastavljanjeArm P;
    const CId serija = Serija11(P);
    const std::string pre = Dxf();
    int greska = -1;
    CId poz;
    OCArray<CId> noveSerije, novePozicije;
    OCArray<CPozicijaSipke*> pozicije;
    OCArray<CKonstSerijaUosnovi*> serije;
    ASSERT_EQ(1, N::SeckanjeSerijeZaNastavljanje(serija, P, greska, poz, noveSerije, novePozicije,
                                                 m_reprezenti, m_mapa, &pozicije, &serije, 1));
    EXPECT_EQ(0, noveSerije.GetSize());
    EXPECT_EQ(0, novePozicije.GetSize());
    ASSERT_EQ(2, pozicije.GetSize());
    ASSERT_EQ(2, serije.GetSize());
    const double duzina[] = {173, 200}, x[] = {86.5, 200};
    for (int j = 0; j < 2; j++)
    {
        std::unique_ptr<CPozicijaSipke> p(pozicije[m_mapa[j]]);
        std::unique_ptr<CKonstSerijaUosnovi> s(serije[j]);
        const SNova n = Opis(*s, p.get());
        EXPECT_NEAR(duzina[j], n.duzina, 1e-6) << j;
        EXPECT_NEAR(x[j], n.x, 1e-6) << j;
    }
    EXPECT_TRUE(Postoji(serija));
    EXPECT_TRUE(pre == Dxf());
}

TEST_F(SeckanjeTest, AStaggeredCutGivesEachLineItsOwnVariant)
{
    CPodaciZaDlgNastavljanjeArm P;
    const CId serija = Serija11(P, 2);
    ASSERT_EQ((std::vector<int>{0, 1, 1, 0}), Niz(m_mapa));
    CLinijaSerije A, B;
    double io[9] = {0.5, 0.5, 0.5};
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(serija));
        ASSERT_TRUE(s->GetLinijaSerije().PodeliLinijuSerijeNaCikCak(A, B, io, 300, Tol()));
        mgr.closeent(s);
    }
    const SRez z = Seci(serija, P, true);
    ASSERT_EQ(1, z.r) << z.greska;
    EXPECT_FALSE(Postoji(serija));
    ASSERT_EQ(4, z.serije.GetSize());
    ASSERT_EQ(2, z.pozicije.GetSize());
    struct
    {
        size_t sipki;
        double duzina, x, pomak;
        int pozicija;
    } const ocekivano[] = {
        {6, 173, 86.5, 1, 0}, {6, 200, 200, 0, 1}, {5, 200, 100, 3, 1}, {5, 173, 213.5, 2, 0}};
    for (int j = 0; j < 4; j++)
    {
        const auto& o = ocekivano[j];
        const SNova n = Opis(z.serije[j]);
        EXPECT_EQ(o.sipki, n.sipki) << j;
        EXPECT_NEAR(o.duzina, n.duzina, 1e-6) << j;
        EXPECT_NEAR(o.x, n.x, 1e-6) << j;
        // Eighths of the line by which the representative moved.
        const double ls = (j < 2 ? A : B).GetParamPresekaLS();
        EXPECT_NEAR(o.pomak, std::fabs(n.ls - ls) * 8, 1e-6) << j;
        const std::vector<CId> u = Ids(z.pozicije[o.pozicija], 1);
        EXPECT_NE(u.end(), std::find(u.begin(), u.end(), z.serije[j])) << j;
    }
    // The laps of neighbouring bars, [100, 173] and [127, 200], 27 apart.
    EXPECT_NEAR(27, ((127 + 200) - (100 + 173)) / 2.0, 1e-9);
}

TEST_F(SeckanjeTest, ThreeBarsOnOneSegmentAreCutStraight)
{
    CPodaciZaDlgNastavljanjeArm P;
    m_poz = Pozicija(Bar300(), 1);
    const CId serija = Serija(m_poz, 300, 100, 50);
    P.m_idPozicije = m_poz;
    Podeli(P, Bar300(), 200, 2);
    Podeli(P, Bar300(), 200, 1, 0, 0, 1);
    P.OdrediBrojNovihPozicija(1, m_reprezenti, m_mapa);
    const SRez z = Seci(serija, P, true);
    ASSERT_EQ(1, z.r) << z.greska;
    ASSERT_EQ(2, z.serije.GetSize());
    EXPECT_TRUE(z.poz.IsNull());
    EXPECT_FALSE(Postoji(m_poz));
    for (int j = 0; j < 2; j++)
        EXPECT_EQ(3u, Opis(z.serije[j]).sipki);
}

TEST_F(SeckanjeTest, ABandTooWideForTheSecondVariantAloneRefusesTheWholeSeries)
{
    CPodaciZaDlgNastavljanjeArm P;
    const CId serija = Serija11(P, 2);
    // The second variant by hand: 150 and 223 long, the band 168 wide fits only the first.
    P.m_geomDelova2.RemoveAll();
    P.m_trDelova2.RemoveAll();
    for (double od : {0.0, 77.0})
    {
        P.m_geomDelova2.Add(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(od ? 223 : 150, 0, 0)})));
        CTransform T;
        T.Transliraj(CVektor(od, 0, 0));
        P.m_trDelova2.Add(T);
    }
    P.OdrediBrojNovihPozicija(1, m_reprezenti, m_mapa);
    Krajevi(serija, 0.22, 0.78);
    const std::string pre = Dxf();
    const SRez z = Seci(serija, P, true);
    EXPECT_EQ(0, z.r) << z.greska;
    EXPECT_EQ(15, z.greska);
    EXPECT_TRUE(pre == Dxf());
}
} // namespace NastavljanjeArmatureSeckanjeTests
