#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ManagerZaPromenuVarijabilnostiPozicija.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Referenca.h"
#include "entitystore/Serija.h"
#include "entitystore/Specifikator.h"
#include "entitystore/VarPozicijaSipke.h"
#include "CrtezTest.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "ProksiZapis.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/HostAppServices.h"
#include "testkit/TempFolderTest.h"
#include "testkit/Uzorak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <cmath>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

namespace VarPozicijaSipkeTests
{
const CToler& tol = CToler::gDefltTol;

// The trapezoid of the worked example: bars from its lower to its upper side, 450 at x 500 down
// to 300 at x 0, the series line from (500, 150) to (0, 150) at e 50.
struct STrapez
{
    COblastSerije oblast;
    CLinijaSerije linija;

    STrapez()
    {
        const CPoliLinija3d kontura = Poli(
            {CTacka(0, 0, 0), CTacka(500, 0, 0), CTacka(500, 450, 0), CTacka(0, 300, 0), CTacka(0, 0, 0)});
        EXPECT_EQ(1, oblast.Init(kontura, 1, tol));
        linija.SetDuz(CDuz(CTacka(500, 150, 0), CTacka(0, 150, 0)), CVektor::zVektor, tol);
        EXPECT_EQ(1, oblast.NapraviLinijuSerije(linija, -1, tol, 0));
        EXPECT_EQ(1, linija.SetRazmakNaSegmentu(0, 50));
    }
};

// A variable position of the bar over the trapezoid with default laws.
std::unique_ptr<CVarPozicijaSipke> Pozicija(const CPoliLinija3d& sipka, const STrapez& t)
{
    auto p = std::make_unique<CVarPozicijaSipke>();
    CGeometrijaSipke g;
    g.SetPoliLinija3d(sipka, tol);
    g.PokusajPostavitiNormaluPoliLinijskojAkoJeNema(tol);
    p->SetGeometrijuSipke(g);
    p->SetOblastLinijuSerije(t.oblast, t.linija, 1, 0);
    return p;
}

std::vector<double> DuzineSegmenta(const CVarPozicijaSipke& p, int j)
{
    OCArray<CPoliLinija3d> sipke;
    int ok = -1;
    p.GetIzracunateGeometrijeSipki(sipke, 0, 0, 0, nullptr, 0, 0, tol, 0, nullptr, nullptr, false, &ok);
    EXPECT_EQ(1, ok);
    std::vector<double> d;
    for (int k = 0; k < sipke.GetSize(); ++k)
        d.push_back(CTacka::OdstojanjeTacaka(sipke[k].GetCvor(j), sipke[k].GetCvor(j + 1)));
    return d;
}

TEST(VarPozicijaSipkeTest, WorkedExampleOfTheTrapezoid)
{
    const STrapez t;
    const CPoliLinija3d& ls = t.linija.GetPoli3d();
    ASSERT_EQ(2, ls.BrojCvorova());
    EXPECT_TRUE(ls.GetCvor(0).IsEqual(CTacka(500, 150, 0), tol));
    EXPECT_TRUE(ls.GetCvor(1).IsEqual(CTacka(0, 150, 0), tol));

    // The default law of a straight bar: recognised from the drawing.
    auto p = Pozicija(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)}), t);
    const CFunkcijaSegmenta podrazumevana = *p->GetFunSeg(0);
    EXPECT_NEAR(450, podrazumevana.GetDsp(), 1e-6);
    EXPECT_NEAR(300, podrazumevana.GetDsk(), 1e-6);
    EXPECT_NEAR(500, podrazumevana.GetL(), 1e-6);
    EXPECT_EQ(1, p->DaLiOdgovaraFunkciji());
    // In the schedule each bar in metres, to the nearest centimetre.
    CArray<double, double> metri;
    p->VratiDuzinePojedinacnihSipakaZaSpecifikaciju(metri);
    ASSERT_EQ(11, metri.GetSize());
    EXPECT_DOUBLE_EQ(4.5, metri[0]);
    EXPECT_DOUBLE_EQ(3.9, metri[4]);
    EXPECT_DOUBLE_EQ(3.0, metri[10]);

    auto vrednosti = [](double dsp, double dsk, double fna, double L)
    {
        CFunkcijaSegmenta f;
        EXPECT_EQ(1, f.Init(dsp, dsk, fna, 0, L, tol));
        return f;
    };
    CFunkcijaSegmenta polovina;
    polovina.InitProcL(0.5);
    // Per law: the bars at some stations (of 11, 50 apart from x 0) and the law of labels.
    const struct
    {
        const char* ime;
        CFunkcijaSegmenta zakon;
        std::vector<std::pair<int, double>> sipke;
        int tip;
        double od, doVrednosti;
    } slucajevi[] = {
        {"default",
         podrazumevana,
         {{0, 450}, {1, 435}, {5, 375}, {10, 300}},
         SZakonPromene::etOdDo,
         300,
         450},
        {"over a longer L",
         vrednosti(450, 300, 0, 1000),
         {{0, 450}, {5, 375}, {10, 300}},
         SZakonPromene::etOdDo,
         300,
         450},
        {"a rise of 50",
         vrednosti(300, 300, 50, 500),
         {{0, 300}, {2, 332.46}, {5, 350}},
         SZakonPromene::etOdDo,
         300,
         350},
        {"a share of the width", polovina, {{0, 225}, {10, 150}}, SZakonPromene::etOdDo, 150, 225},
        {"equal values",
         vrednosti(300, 300, 0, 500),
         {{0, 300}, {10, 300}},
         SZakonPromene::etKonstanta,
         300,
         300},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        ASSERT_EQ(1, p->SetFunSeg(0, c.zakon));
        const std::vector<double> duzine = DuzineSegmenta(*p, 0);
        ASSERT_EQ(11u, duzine.size());
        for (const auto& [k, d] : c.sipke)
            EXPECT_NEAR(d, duzine[k], 0.005) << k;
        SZakonPromene z;
        ASSERT_EQ(1, p->DajZakonPromeneSegmenta(0, z));
        EXPECT_EQ(c.tip, z.m_nTip);
        EXPECT_NEAR(c.od, z.m_dVrednosti[0][0], 0.005);
        if (c.tip == SZakonPromene::etOdDo)
        {
            EXPECT_NEAR(c.doVrednosti, z.m_dVrednosti[0][1], 0.005);
        }
    }
}

std::string Br(double v)
{
    char b[48];
    std::snprintf(b, sizeof b, "%.6g", std::fabs(v) < 1e-9 ? 0.0 : v);
    return b;
}

std::string Cvorovi(const CPoliLinija3d& p)
{
    std::string r;
    for (int i = 0; i < p.BrojCvorova(); ++i)
        r += " " + Br(p.GetCvor(i).GetX()) + "," + Br(p.GetCvor(i).GetY()) + "," + Br(p.GetCvor(i).GetZ());
    return r;
}

// Straight and U bars over the trapezoid with each kind of law: the laws and their ranges, the
// bars at every station (and turned about x and y), the representatives, the middle bar and the
// schedule lengths.
TEST(VarPozicijaSipkeTest, EveryBarOfEachLawMatchesTheRecord)
{
    const STrapez t;
    auto zakon = [](double dsp, double dsk, double fna, double L)
    {
        CFunkcijaSegmenta f;
        EXPECT_EQ(1, f.Init(dsp, dsk, fna, 0, L, tol));
        return f;
    };
    CFunkcijaSegmenta polovina;
    polovina.InitProcL(0.5);
    const CPoliLinija3d prava = Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)});
    const CPoliLinija3d u = Poli({CTacka(0, 30, 0), CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 30, 0)});
    const CPoliLinija3d kosa =
        Poli({CTacka(0, 40, 0), CTacka(30, 0, 0), CTacka(130, 0, 0), CTacka(160, 40, 0)});
    const CPoliLinija3d l = Poli({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 30, 0)});
    const struct
    {
        const char* ime;
        const CPoliLinija3d* sipka;
        std::vector<std::pair<int, CFunkcijaSegmenta>> zakoni;
        std::vector<int> izCrteza;
    } slucajevi[] = {
        {"straight, default law", &prava, {}, {}},
        {"straight, over a longer L", &prava, {{0, zakon(450, 300, 0, 1000)}}, {}},
        {"straight, a rise of 50", &prava, {{0, zakon(300, 300, 50, 500)}}, {}},
        {"straight, half the width", &prava, {{0, polovina}}, {}},
        {"straight, equal values", &prava, {{0, zakon(300, 300, 0, 500)}}, {}},
        {"U, body from the drawing", &u, {}, {1}},
        {"sloped U, own leg laws", &kosa, {{0, zakon(100, 100, 0, 500)}, {2, zakon(50, 50, 0, 500)}}, {1}},
        {"L drawn left to right", &l, {}, {}},
    };
    std::string zapis;
    for (const auto& c : slucajevi)
    {
        auto p = Pozicija(*c.sipka, t);
        for (const auto& [j, f] : c.zakoni)
            EXPECT_EQ(1, p->SetFunSeg(j, f)) << c.ime;
        if (!c.izCrteza.empty())
        {
            CArray<int, int> segmenti;
            for (int j : c.izCrteza)
                segmenti.Add(j);
            int razlog = -1;
            EXPECT_EQ(1, p->SetFunSegNull(segmenti, razlog)) << c.ime;
        }
        zapis += "== " + std::string(c.ime) + ": fits " + std::to_string(p->DaLiOdgovaraFunkciji()) +
                 " laps " + std::to_string(p->ProveraPreklopaKruznih()) + " laws " +
                 std::to_string(p->GetBrojFunSeg()) + "\n";
        for (int j = 0; j < c.sipka->BrojCvorova() - 1; ++j)
        {
            SZakonPromene z;
            const int ok = p->DajZakonPromeneSegmenta(j, z);
            zapis += "segment " + std::to_string(j) + (p->GetFunSeg(j) ? "" : " from the drawing") + ": " +
                     std::to_string(ok) + " kind " + std::to_string(z.m_nTip) + " values " +
                     Br(z.m_dVrednosti[0][0]) + " " + Br(z.m_dVrednosti[0][1]) + "\n";
        }
        for (auto [okoX, okoY] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}})
        {
            OCArray<CPoliLinija3d> sipke;
            OCArray<CTransform> polozaji;
            int ok = -1;
            p->GetIzracunateGeometrijeSipki(sipke, 0, okoX, okoY, &polozaji, 0, 0, tol, 0, nullptr, nullptr,
                                            false, &ok);
            zapis += "bars turned " + std::to_string(okoX) + std::to_string(okoY) + ": " +
                     std::to_string(ok) + " count " + std::to_string(sipke.GetSize()) + " placements " +
                     std::to_string(polozaji.GetSize()) + "\n";
            for (int k = 0; k < sipke.GetSize(); ++k)
                if (okoX + okoY == 0 || k == 0 || k == sipke.GetSize() - 1)
                    zapis += "  bar " + std::to_string(k) + Cvorovi(sipke[k]) + "\n";
        }
        for (double par : {0.0, 0.3, 1.0})
        {
            CPoliLinija3d r;
            double osnovni = -1;
            p->GetReprezentaNaParam(par, 0, 0, r, osnovni, tol);
            zapis += "representative at " + Br(par) + ": station " + Br(osnovni) + Cvorovi(r) + "\n";
        }
        CGeometrijaSipke srednja;
        const int imaSrednju = p->DajSrednjuGeometriju(srednja);
        zapis += "middle " + std::to_string(imaSrednju) + Cvorovi(srednja.GetPoliLinija3d()) + "\n";
        CArray<double, double> metri;
        p->VratiDuzinePojedinacnihSipakaZaSpecifikaciju(metri);
        zapis += "schedule m";
        for (int k = 0; k < metri.GetSize(); ++k)
            zapis += " " + Br(metri[k]);
        zapis += "\n";
    }
    uzorak::Proveri("entitystore/tests/uzorci/VarPozicijaSipke.txt", zapis);
}

// The body from the drawing takes the width the legs leave: vertical legs leave all of it, sloped
// legs with their own laws take their extent along the bar line at the law's length.
TEST(VarPozicijaSipkeTest, AUBarTakesItsBodyFromTheDrawingAndKeepsItsLegs)
{
    const STrapez t;
    auto konstanta = [](double d)
    {
        CFunkcijaSegmenta f;
        EXPECT_EQ(1, f.Init(d, d, 0, 0, 500, tol));
        return f;
    };
    const struct
    {
        const char* ime;
        CPoliLinija3d sipka;
        std::vector<std::pair<int, CFunkcijaSegmenta>> zakoni;
        double noga0, telo0, noga2;
    } slucajevi[] = {
        {"vertical legs",
         Poli({CTacka(0, 30, 0), CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 30, 0)}),
         {},
         30,
         450,
         30},
        // Legs 3:4 of 50: a law of 100 spans 60 along the line, one of 50 spans 30.
        {"sloped legs with their own laws",
         Poli({CTacka(0, 40, 0), CTacka(30, 0, 0), CTacka(130, 0, 0), CTacka(160, 40, 0)}),
         {{0, konstanta(100)}, {2, konstanta(50)}},
         100,
         360,
         50},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        auto p = Pozicija(c.sipka, t);
        for (const auto& [j, f] : c.zakoni)
            ASSERT_EQ(1, p->SetFunSeg(j, f));
        CArray<int, int> tijelo;
        tijelo.Add(1);
        int razlog = -1;
        ASSERT_EQ(1, p->SetFunSegNull(tijelo, razlog));
        EXPECT_EQ(nullptr, p->GetFunSeg(1));
        const std::vector<double> noge = DuzineSegmenta(*p, 0), telo = DuzineSegmenta(*p, 1),
                                  druga = DuzineSegmenta(*p, 2);
        ASSERT_EQ(11u, telo.size());
        for (int k = 0; k < 11; ++k)
        {
            EXPECT_NEAR(c.telo0 - 15 * k, telo[k], 1e-6) << k;
            EXPECT_NEAR(c.noga0, noge[k], 1e-6) << k;
            EXPECT_NEAR(c.noga2, druga[k], 1e-6) << k;
        }
        EXPECT_EQ(1, p->DaLiOdgovaraFunkciji());
    }
}

// A body that is an arc, taken from the drawing: each bar's arc is the drawn one scaled about
// its start to span the area (450 down to 300 across the trapezoid), the legs kept; an arc leg
// after a body from the drawing starts where the body ends.
TEST(VarPozicijaSipkeTest, AnArcFromTheDrawingIsScaledAndAnArcLegFollowsTheBody)
{
    const STrapez t;
    CPoliLinija3d sipka;
    int greska = 0;
    sipka.DodajSegment(CDuz(CTacka(0, 30, 0), CTacka(0, 0, 0)), TPL_KRAJ, 0, tol);
    sipka.DodajSegment(CLuk(CTacka(0, 0, 0), CTacka(50, -20, 0), CTacka(100, 0, 0), greska), TPL_KRAJ, 0,
                       tol);
    sipka.DodajSegment(CDuz(CTacka(100, 0, 0), CTacka(100, 30, 0)), TPL_KRAJ, 0, tol);
    ASSERT_EQ(0, greska);
    auto p = Pozicija(sipka, t);
    CArray<int, int> telo;
    telo.Add(1);
    int razlog = -1;
    ASSERT_EQ(1, p->SetFunSegNull(telo, razlog));
    OCArray<CPoliLinija3d> sipke;
    int ok = -1;
    p->GetIzracunateGeometrijeSipki(sipke, 0, 0, 0, nullptr, 0, 0, tol, 0, nullptr, nullptr, false, &ok);
    ASSERT_EQ(1, ok);
    ASSERT_EQ(11, sipke.GetSize());
    CDuz d;
    CLuk luk0;
    ASSERT_EQ(ASegment3d::SG_LUK3D, sipka.GetSegment(1, d, luk0, tol));
    for (int k : {0, 5, 10})
    {
        SCOPED_TRACE(k);
        const double sirina = 450 - 15 * k, faktor = sirina / 100;
        const CPoliLinija3d& b = sipke[k];
        ASSERT_EQ(3, b.BrojSegmenata());
        CLuk luk;
        ASSERT_EQ(ASegment3d::SG_LUK3D, b.GetSegment(1, d, luk, tol));
        EXPECT_NEAR(sirina, CTacka::OdstojanjeTacaka(luk.GetTeme1(), luk.GetTeme2()), 1e-6);
        EXPECT_NEAR(luk0.Duzina() * faktor, luk.Duzina(), 1e-6);
        EXPECT_NEAR(30, CTacka::OdstojanjeTacaka(b.GetCvor(0), b.GetCvor(1)), 1e-6);
        EXPECT_NEAR(30, CTacka::OdstojanjeTacaka(b.GetCvor(2), b.GetCvor(3)), 1e-6);
    }
    // An arc leg of its own length after a straight body from the drawing: the arc as drawn,
    // from where the body ends.
    CPoliLinija3d kuka;
    kuka.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(100, 0, 0)), TPL_KRAJ, 0, tol);
    kuka.DodajSegment(CLuk(CTacka(100, 0, 0), CTacka(120, 8, 0), CTacka(130, 30, 0), greska), TPL_KRAJ, 0,
                      tol);
    ASSERT_EQ(0, greska);
    auto q = Pozicija(kuka, t);
    ASSERT_EQ(ASegment3d::SG_LUK3D, kuka.GetSegment(1, d, luk0, tol));
    CFunkcijaSegmenta svoja;
    ASSERT_EQ(1, svoja.Init(luk0.Duzina(), luk0.Duzina(), 0, 0, 500, tol));
    ASSERT_EQ(1, q->SetFunSeg(1, svoja));
    CArray<int, int> prvi;
    prvi.Add(0);
    ASSERT_EQ(1, q->SetFunSegNull(prvi, razlog));
    sipke.RemoveAll();
    q->GetIzracunateGeometrijeSipki(sipke, 0, 0, 0, nullptr, 0, 0, tol, 0, nullptr, nullptr, false, &ok);
    ASSERT_EQ(1, ok);
    ASSERT_EQ(11, sipke.GetSize());
    for (int k : {0, 5, 10})
    {
        SCOPED_TRACE(k);
        const CPoliLinija3d& b = sipke[k];
        ASSERT_EQ(2, b.BrojSegmenata());
        CLuk luk;
        ASSERT_EQ(ASegment3d::SG_LUK3D, b.GetSegment(1, d, luk, tol));
        EXPECT_TRUE(luk.GetTeme1().IsEqual(b.GetCvor(1), tol));
        EXPECT_NEAR(luk0.Duzina(), luk.Duzina(), 1e-6);
        EXPECT_NEAR(CTacka::OdstojanjeTacaka(luk0.GetTeme1(), luk0.GetTeme2()),
                    CTacka::OdstojanjeTacaka(luk.GetTeme1(), luk.GetTeme2()), 1e-6);
        EXPECT_GT(CTacka::OdstojanjeTacaka(b.GetCvor(0), b.GetCvor(1)), 150);
    }
}

TEST(VarPozicijaSipkeTest, AChangedEndValueNoLongerFitsUnlessTheSegmentComesFromTheDrawing)
{
    const STrapez t;
    auto p = Pozicija(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)}), t);
    CFunkcijaSegmenta f = *p->GetFunSeg(0);
    ASSERT_EQ(1, f.Init(f.GetDsp(), 350, 0, 0, f.GetL(), tol));
    p->SetFunSeg(0, f);
    EXPECT_EQ(0, p->DaLiOdgovaraFunkciji());
    // A new line that no longer fits brings the laws back.
    p->SetLinijaSerije(t.linija, 1);
    EXPECT_NEAR(300, p->GetFunSeg(0)->GetDsk(), 1e-6);

    CArray<int, int> lista;
    lista.Add(0);
    int razlog = -1;
    ASSERT_EQ(1, p->SetFunSegNull(lista, razlog));
    EXPECT_EQ(1, p->DaLiOdgovaraFunkciji());
    // Without an area every segment needs its law.
    p->SetOblastSerije(COblastSerije(), 0);
    EXPECT_EQ(0, p->DaLiOdgovaraFunkciji());
}

TEST(VarPozicijaSipkeTest, DroppingLawsIsRefusedWithItsReason)
{
    const STrapez t;
    const CPoliLinija3d u = Poli({CTacka(0, 30, 0), CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 30, 0)});
    const struct
    {
        std::vector<int> lista;
        bool saOblascu;
        std::vector<int> vecBezZakona;
        int uspeh, razlog;
    } slucajevi[] = {
        {{1}, true, {}, 1, 0}, {{1}, false, {}, 0, 1}, {{0}, true, {}, 0, 2},
        {{}, true, {1}, 0, 3}, {{}, true, {}, 1, 0},   {{5}, true, {}, 0, 0},
        {{3}, true, {}, 0, 0}, {{-1}, true, {}, 0, 0}, {{2}, true, {}, 0, 2},
    };
    for (const auto& s : slucajevi)
    {
        auto p = Pozicija(u, t);
        if (!s.saOblascu) p->SetOblastSerije(COblastSerije(), 0);
        for (int j : s.vecBezZakona)
        {
            CArray<int, int> jedan;
            jedan.Add(j);
            int r = 0;
            p->SetFunSegNull(jedan, r);
        }
        CArray<int, int> lista;
        for (int j : s.lista)
            lista.Add(j);
        const CFunkcijaSegmenta pre = *p->GetFunSeg(0);
        int razlog = -1;
        EXPECT_EQ(s.uspeh, p->SetFunSegNull(lista, razlog)) << s.lista.size();
        EXPECT_EQ(s.razlog, razlog);
        if (!s.uspeh)
        {
            ASSERT_NE(nullptr, p->GetFunSeg(0));
            EXPECT_EQ(pre.GetDsp(), p->GetFunSeg(0)->GetDsp());
        }
    }
    // A leg leaning off the normal by a hundredth of its length may take its length from the
    // drawing; one leaning less may not.
    for (const auto& [dx, uspeh] : {std::pair{0.25, 1}, std::pair{0.2499, 0}, std::pair{0.2501, 1}})
    {
        SCOPED_TRACE(dx);
        const double dy = std::sqrt(625 - dx * dx);
        auto p =
            Pozicija(Poli({CTacka(dx, dy, 0), CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 30, 0)}), t);
        CArray<int, int> lista;
        lista.Add(0);
        int razlog = -1;
        EXPECT_EQ(uspeh, p->SetFunSegNull(lista, razlog));
        EXPECT_EQ(uspeh ? 0 : 2, razlog);
    }
    auto p = Pozicija(u, t);
    EXPECT_EQ(0, p->SetFunSeg(3, *p->GetFunSeg(0)));
    EXPECT_EQ(0, p->SetFunSeg(-1, *p->GetFunSeg(0)));
    EXPECT_EQ(1, p->SetFunSeg(2, *p->GetFunSeg(0)));
}

TEST(VarPozicijaSipkeTest, TurnsAndAngleMoveTheLegsAndTheStart)
{
    const STrapez t;
    const CPoliLinija3d u = Poli({CTacka(0, 30, 0), CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 30, 0)});
    auto p = Pozicija(u, t);
    // Bar 0 stands on x 500 from y 0 to 450: where its nodes lie.
    auto prva = [&](int okoX, int okoY)
    {
        OCArray<CPoliLinija3d> sipke;
        p->GetIzracunateGeometrijeSipki(sipke, 0, okoX, okoY, nullptr, 0, 0, tol, 0, nullptr, nullptr, false,
                                        nullptr);
        EXPECT_EQ(11, sipke.GetSize());
        return sipke[0];
    };
    const CPoliLinija3d obicna = prva(0, 0), okoY = prva(0, 1), okoX = prva(1, 0);
    for (const CPoliLinija3d* b : {&obicna, &okoY, &okoX})
    {
        ASSERT_EQ(4, b->BrojCvorova());
        const CGabarit& g = b->GetGabarit();
        EXPECT_NEAR(0, g.GetMinTeme().GetY(), 1e-6);
        EXPECT_NEAR(450, g.GetMaxTeme().GetY(), 1e-6);
        EXPECT_NEAR(30, g.GetDeltaX(), 1e-6);
    }
    // OkoY puts the legs on the other side of the bar line, OkoX starts the bar at side 2.
    const double strana =
        obicna.GetGabarit().GetMinTeme().GetX() + obicna.GetGabarit().GetMaxTeme().GetX() - 1000;
    const double drugaStrana =
        okoY.GetGabarit().GetMinTeme().GetX() + okoY.GetGabarit().GetMaxTeme().GetX() - 1000;
    EXPECT_NEAR(-strana, drugaStrana, 1e-6);
    EXPECT_NE(0, strana);
    EXPECT_NEAR(0, obicna.GetCvor(0).GetY(), 1e-6);
    EXPECT_NEAR(450, okoX.GetCvor(0).GetY(), 1e-6);

    // A quarter turn stands the legs up along the area's normal.
    p->SetUgao(std::acos(0.0));
    const CPoliLinija3d uspravna = prva(0, 0);
    EXPECT_NEAR(30, uspravna.GetGabarit().GetDeltaZ(), 1e-6);
    EXPECT_NEAR(0, uspravna.GetGabarit().GetDeltaX(), 1e-6);
}

TEST(VarPozicijaSipkeTest, CirclesTakeTheirRadiusFromTheLawAndKeepTheirLap)
{
    const STrapez t;
    auto p = std::make_unique<CVarPozicijaSipke>();
    CGeometrijaSipke g;
    ASSERT_EQ(1, g.SetKrug(CTacka(0, 0, 0), CTacka(20, 0, 0), 10, CVektor::zVektor));
    p->SetGeometrijuSipke(g);
    p->SetOblastLinijuSerije(t.oblast, t.linija, 1, 0);
    ASSERT_EQ(1, p->GetBrojFunSeg());
    ASSERT_NE(nullptr, p->GetFunSeg(0));
    EXPECT_EQ(1, p->GetFunSeg(0)->Konstantna());
    EXPECT_NEAR(20, p->GetFunSeg(0)->GetDsp(), 1e-9);

    CFunkcijaSegmenta f;
    ASSERT_EQ(1, f.Init(20, 40, 0, 0, 500, tol));
    p->SetFunSeg(0, f);
    OCArray<CPoliLinija3d> sipke;
    p->GetIzracunateGeometrijeSipki(sipke, 0, 0, 0, nullptr, 0, 0, tol, 0, nullptr, nullptr, false, nullptr);
    ASSERT_EQ(11, sipke.GetSize());
    EXPECT_NEAR(40, sipke[0].GetGabarit().GetDeltaY(), 1e-6);
    EXPECT_NEAR(80, sipke[10].GetGabarit().GetDeltaY(), 1e-6);
    EXPECT_EQ(1, p->ProveraPreklopaKruznih());

    // The lap must stay below 0.9 of the smallest circumference: 60 fits radii of 20 and more,
    // not a radius of 10.
    CGeometrijaSipke preklop;
    ASSERT_EQ(1, preklop.SetKrug(CTacka(0, 0, 0), CTacka(20, 0, 0), 60, CVektor::zVektor));
    p->SetGeometrijuSipke(preklop);
    EXPECT_EQ(1, p->ProveraPreklopaKruznih());
    ASSERT_EQ(1, f.Init(20, 10, 0, 0, 500, tol));
    p->SetFunSeg(0, f);
    EXPECT_EQ(0, p->ProveraPreklopaKruznih());
    // Just below and just above 0.9 of the circumference of radius 10 (56.5487), and no lap.
    for (auto [duzina, ok] : std::vector<std::pair<double, int>>{{56.54, 1}, {56.55, 0}, {0, 1}})
    {
        ASSERT_EQ(1, preklop.SetKrug(CTacka(0, 0, 0), CTacka(20, 0, 0), duzina, CVektor::zVektor));
        p->SetGeometrijuSipke(preklop);
        p->SetFunSeg(0, f);
        EXPECT_EQ(ok, p->ProveraPreklopaKruznih()) << duzina;
    }
    // A bar other than a circle has no lap to check.
    CGeometrijaSipke prava;
    prava.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)}), tol);
    p->SetGeometrijuSipke(prava);
    EXPECT_EQ(1, p->ProveraPreklopaKruznih());
}

TEST(VarPozicijaSipkeTest, WithoutAnAreaEveryLawIsItsOwnLength)
{
    auto p = std::make_unique<CVarPozicijaSipke>();
    CGeometrijaSipke g;
    g.SetPoliLinija3d(Poli({CTacka(0, 30, 0), CTacka(0, 0, 0), CTacka(100, 0, 0)}), tol);
    p->SetGeometrijuSipke(g);
    p->InitFunSeg();
    const double duzine[] = {30, 100};
    for (int j = 0; j < 2; ++j)
    {
        ASSERT_NE(nullptr, p->GetFunSeg(j));
        EXPECT_EQ(1, p->GetFunSeg(j)->Konstantna());
        EXPECT_NEAR(duzine[j], p->GetFunSeg(j)->GetDsp(), 1e-9);
    }
    EXPECT_EQ(1, p->DaLiOdgovaraFunkciji());
    EXPECT_EQ(1, p->SveFunkcijeKonstantne());
    // Without stations each segment's law for labels is its own length; none outside the segments.
    for (int j : {-1, 0, 1, 2})
    {
        SZakonPromene z;
        ASSERT_EQ(j >= 0 && j < 2 ? 1 : 0, p->DajZakonPromeneSegmenta(j, z)) << j;
        if (j < 0 || j >= 2) continue;
        EXPECT_EQ(SZakonPromene::etKonstanta, z.m_nTip);
        EXPECT_NEAR(duzine[j], z.Konstanta(), 1e-9);
    }
    // One segment's law made alone on a position without laws: that segment's only, none for a
    // segment outside the bar.
    for (int j : {-1, 0, 1, 2})
    {
        SCOPED_TRACE(j);
        auto jedan = std::make_unique<CVarPozicijaSipke>();
        jedan->SetGeometrijuSipke(g);
        jedan->InitFunSeg(j);
        for (int i = 0; i < 2; ++i)
        {
            const CFunkcijaSegmenta* f = jedan->GetFunSeg(i);
            ASSERT_EQ(i == j, f != nullptr) << i;
            if (f)
            {
                EXPECT_NEAR(duzine[i], f->GetDsp(), 1e-9);
            }
        }
    }
    // A circle's law is its radius.
    auto krug = std::make_unique<CVarPozicijaSipke>();
    CGeometrijaSipke k;
    ASSERT_EQ(1, k.SetKrug(CTacka(0, 0, 0), CTacka(20, 0, 0), 10, CVektor::zVektor));
    krug->SetGeometrijuSipke(k);
    krug->InitFunSeg();
    SZakonPromene z;
    ASSERT_EQ(1, krug->DajZakonPromeneSegmenta(0, z));
    EXPECT_EQ(SZakonPromene::etKonstanta, z.m_nTip);
    EXPECT_NEAR(20, z.Konstanta(), 1e-9);
}

// Without an area the bars stand on the line, each as long as the law gives at its own station:
// 100 at the line's start to 200 at its end, in steps of 10.
TEST(VarPozicijaSipkeTest, WithoutAnAreaEachBarTakesTheLawAtItsStation)
{
    CVarPozicijaSipke p;
    CGeometrijaSipke g;
    g.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)}), tol);
    g.PokusajPostavitiNormaluPoliLinijskojAkoJeNema(tol);
    p.SetGeometrijuSipke(g);
    CLinijaSerije linija;
    ASSERT_TRUE(linija.SetDuz(CDuz(CTacka(20, 40, 0), CTacka(20, 540, 0)), CVektor::zVektor, tol));
    ASSERT_EQ(1, linija.SetRazmakNaSegmentu(0, 50));
    p.SetOblastLinijuSerije(COblastSerije(), linija, 1, 0);
    CFunkcijaSegmenta f;
    ASSERT_EQ(1, f.Init(100, 200, 0, 0, 500, tol));
    p.SetFunSeg(0, f);
    OCArray<CPoliLinija3d> sipke;
    p.GetIzracunateGeometrijeSipki(sipke, 0, 0, 0, nullptr, 0, 0, tol, 0, nullptr, nullptr, false, nullptr);
    std::vector<double> duzine;
    for (int i = 0; i < sipke.GetSize(); ++i)
        duzine.push_back(std::round(sipke[i].Duzina() * 1000) / 1000);
    EXPECT_EQ((std::vector<double>{100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200}), duzine);
    SZakonPromene z;
    ASSERT_EQ(1, p.DajZakonPromeneSegmenta(0, z));
    EXPECT_EQ(SZakonPromene::etOdDo, z.m_nTip);
    EXPECT_NEAR(100, z.m_dVrednosti[0][0], 1e-9);
    EXPECT_NEAR(200, z.m_dVrednosti[0][1], 1e-9);
}

const CPoliLinija3d kU = Poli({CTacka(0, 30, 0), CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 30, 0)});

class VarPozicijaCrtezTest : public CCrtezTest
{
protected:
    // A position into the formwork.
    CId Dodaj(APozicijaSipke* p, int broj)
    {
        p->SetRedniBr(broj);
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(Oplata()));
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return id;
    }

    // A series of the position.
    CId Serija(const CId& pozicija, ASerija* s)
    {
        CBaseManager mgr(&m_db);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
        const CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(1))->DodajNovi(s, mgr);
        mgr.closeobj(p);
        return id;
    }

    // The variable U-bar over the trapezoid, its body from the drawing, formed by hand.
    CVarPozicijaSipke* Promenljiva()
    {
        CVarPozicijaSipke* p = Pozicija(kU, m_trapez).release();
        CArray<int, int> telo;
        telo.Add(1);
        int razlog = 0;
        EXPECT_EQ(1, p->SetFunSegNull(telo, razlog));
        p->SetRucnoPravljena(1);
        p->SetBrojSerijaZaRucnoPravljene(3);
        p->SetUgao(0.5);
        p->SetStrCelik(L"B500B");
        p->SetStrKomentar(L"ploca");
        return p;
    }

    template <class T> T* Otvori(CBaseManager& mgr, const CId& id)
    {
        return dynamic_cast<T*>(mgr.getobjR(id));
    }

    // The first position of the current formwork of the manager's drawing, open for reading.
    CVarPozicijaSipke* PrvaPozicija(CBaseManager& mgr)
    {
        CDokument* d = CDokument::getR(mgr);
        auto* o = static_cast<COplata*>(mgr.getobjR(d->GetTekucaOplata()));
        mgr.closeobj(d);
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayR(0))->DajId(0);
        mgr.closeobj(o);
        return Otvori<CVarPozicijaSipke>(mgr, id);
    }

    STrapez m_trapez;
};

TEST_F(VarPozicijaCrtezTest, LawsLineAreaAndHandMadeDataSurviveSavingAndACancelledEdit)
{
    const CId id = Dodaj(Promenljiva(), 4);
    auto proveri = [](const CVarPozicijaSipke* p)
    {
        ASSERT_NE(nullptr, p);
        ASSERT_EQ(3, p->GetBrojFunSeg());
        ASSERT_NE(nullptr, p->GetFunSeg(0));
        EXPECT_NEAR(30, p->GetFunSeg(0)->GetDsp(), 1e-9);
        EXPECT_EQ(nullptr, p->GetFunSeg(1));
        EXPECT_NE(nullptr, p->GetFunSeg(2));
        EXPECT_EQ(1, p->GetRucnoPravljena());
        EXPECT_EQ(3, p->GetBrojSerijaZaRucnoPravljene());
        EXPECT_EQ(0.5, p->GetUgao());
        EXPECT_NEAR(500, p->GetLinijaSerije().GetPoli3d().Duzina(), 1e-9);
        EXPECT_EQ(1, p->ImaOblast());
    };
    AcDbDatabase novi(false);
    SnimiIOtvori(novi);
    {
        CBaseManager mgr(&novi);
        proveri(PrvaPozicija(mgr));
    }

    const std::string pre = Tekst(m_db);
    {
        CBaseManager nivo3(&m_db, etlLevel3);
        {
            CBaseManager mgr(&m_db);
            auto* p = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjW(id));
            ASSERT_NE(nullptr, p);
            p->InitFunSeg();
            p->SetRucnoPravljena(0);
            p->SetBrojSerijaZaRucnoPravljene(7);
            p->SetOblastSerije(COblastSerije(), 0);
            mgr.closeobj(p);
        }
        nivo3.commit(false);
    }
    CBaseManager mgr(&m_db);
    proveri(Otvori<CVarPozicijaSipke>(mgr, id));
    mgr.closeobj(mgr.getobjR(id));
    EXPECT_EQ(pre, Tekst(m_db));
}

TEST_F(VarPozicijaCrtezTest, APositionWithoutAnAreaSurvivesSaving)
{
    auto* p = Promenljiva();
    p->SetOblastSerije(COblastSerije(), 0);
    const CId id = Dodaj(p, 4);
    Serija(id, new CPromSerijaUosnovi);
    AcDbDatabase novi(false);
    SnimiIOtvori(novi);
    CBaseManager mgr(&novi);
    auto* procitana = PrvaPozicija(mgr);
    ASSERT_NE(nullptr, procitana);
    EXPECT_EQ(0, procitana->ImaOblast());
    EXPECT_EQ(3, procitana->GetBrojSerijaZaRucnoPravljene());
    EXPECT_EQ(nullptr, procitana->GetFunSeg(1));
    std::unique_ptr<AEntityIdArray> serije(procitana->EntityArrayR(1));
    ASSERT_EQ(1, serije->BrojElemenata());
    auto* serija = dynamic_cast<CPromSerijaUosnovi*>(mgr.getentR(serije->DajId(0)));
    EXPECT_NE(nullptr, serija);
    mgr.closeent(serija);
    mgr.closeobj(procitana);
}

// Records of variable series from before the area flag read as they did.
TEST_F(VarPozicijaCrtezTest, AnOlderSeriesRecordStillReadsItsArea)
{
    const CId id = Dodaj(Promenljiva(), 4);
    auto* s = new CPromSerijaUosnovi;
    s->SetOblastSerije(m_trapez.oblast);
    Serija(id, s);
    std::string tekst = Tekst(m_db);
    const std::string nova = "APromSerija\n 70\n2\n 90\n1\n";
    const size_t i = tekst.find(nova);
    ASSERT_NE(std::string::npos, i);
    tekst.replace(i, nova.size(), "APromSerija\n 70\n1\n");
    std::ofstream(m_dir + "/stara.dxf", std::ios::binary) << tekst;
    AcDbDatabase stara(false);
    ASSERT_EQ(Acad::eOk, stara.dxfIn(WidePath("stara.dxf")));
    CBaseManager mgr(&stara);
    auto* procitana = Prvi<CPromSerijaUosnovi>(mgr);
    ASSERT_NE(nullptr, procitana);
    EXPECT_EQ(1, procitana->GetOblastSerije().Jednake(m_trapez.oblast, tol));
    mgr.closeent(procitana);
}

// The area stands behind a 0/1 flag: any other flag refuses the record.
TEST_F(VarPozicijaCrtezTest, ASeriesRecordWithAnAreaFlagOfTwoStaysAProxy)
{
    const CId id = Dodaj(Promenljiva(), 4);
    auto* s = new CPromSerijaUosnovi;
    s->SetOblastSerije(m_trapez.oblast);
    Serija(id, s);
    ZapisiOstajuProksi(
        m_dir, Tekst(m_db),
        {{"an area flag of 2", "APromSerija\n 70\n2\n 90\n1\n", "APromSerija\n 70\n2\n 90\n2\n"}});
}

TEST_F(VarPozicijaCrtezTest, ARecordWhoseLawsDoNotMatchTheSegmentsStaysAProxy)
{
    Dodaj(Promenljiva(), 4);
    // The record ends with the count of laws and, per segment, a flag and the law.
    const std::string tekst = Tekst(m_db);
    const size_t zakoni = tekst.find("\n 90\n3\n 90\n1\n 70\n2\n");
    ASSERT_NE(std::string::npos, zakoni) << tekst;
    ZapisiOstajuProksi(
        m_dir, tekst,
        {
            {"two laws for three segments", "\n 90\n3\n 90\n1\n 70\n2\n", "\n 90\n2\n 90\n1\n 70\n2\n"},
            {"a law flag of 2", "\n 90\n3\n 90\n1\n 70\n2\n", "\n 90\n3\n 90\n2\n 70\n2\n"},
        });
}

TEST_F(VarPozicijaCrtezTest, ARoundTripKeepsNumberDataAndEntitiesAndACancelRestoresAll)
{
    auto* k = new CPozicijaSipke;
    CGeometrijaSipke g;
    g.SetPoliLinija3d(kU, tol);
    g.PokusajPostavitiNormaluPoliLinijskojAkoJeNema(tol);
    k->SetGeometrijuSipke(g);
    k->SetStrCelik(L"B500B");
    k->SetStrOblArm(L"12");
    k->SetStrKomentar(L"ploca");
    const CId konst = Dodaj(k, 7);
    const CId serija = Serija(konst, new CKonstSerijaUosnovi);
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        d->SetTekucaPozicija(konst);
        mgr.closeobj(d);
    }
    std::unique_ptr<CVarPozicijaSipke> radna(Promenljiva());
    radna->m_bZakoniNaPoziciji = 1;
    const std::string pre = Tekst(m_db);

    CBaseManager nivo3(&m_db, etlLevel3);
    const CId var = CManagerZaPromenuVarijabilnostiPozicija::KonstantnaUPromenljivu(konst, radna.get());
    ASSERT_FALSE(var.IsNull());
    {
        CBaseManager mgr(&m_db);
        EXPECT_EQ(nullptr, mgr.getobjR(konst));
        auto* v = Otvori<CVarPozicijaSipke>(mgr, var);
        ASSERT_NE(nullptr, v);
        EXPECT_EQ(7, v->GetRedniBroj());
        EXPECT_EQ(CString(L"12"), v->GetStrOblArm());
        EXPECT_EQ(CString(L"ploca"), v->GetStrKomentar());
        EXPECT_EQ(nullptr, v->GetFunSeg(1));
        EXPECT_EQ(0.5, v->GetUgao());
        EXPECT_EQ(3, v->GetBrojSerijaZaRucnoPravljene());
        EXPECT_EQ(1, v->m_bZakoniNaPoziciji);
        std::unique_ptr<AEntityIdArray> serije(v->EntityArrayR(1));
        ASSERT_EQ(1, serije->BrojElemenata());
        EXPECT_EQ(serija, serije->DajId(0));
        mgr.closeobj(v);
        auto* s = mgr.getentR(serija);
        EXPECT_EQ(var, s->GetParent());
        mgr.closeent(s);
        CDokument* d = CDokument::getR(mgr);
        EXPECT_EQ(var, d->GetTekucaPozicija());
        mgr.closeobj(d);
        // The formwork lists the new position in place of the old one.
        auto* o = static_cast<COplata*>(mgr.getobjR(Oplata()));
        ASSERT_NE(nullptr, o);
        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(0));
        std::vector<CId> ids;
        for (int i = 0; i < pozicije->BrojElemenata(); ++i)
            ids.push_back(pozicije->DajId(i));
        mgr.closeobj(o);
        EXPECT_EQ(1, std::count(ids.begin(), ids.end(), var));
        EXPECT_EQ(0, std::count(ids.begin(), ids.end(), konst));
    }
    // Not from a series dialog while formed by hand; from the manual dialog it may.
    EXPECT_EQ(0, CManagerZaPromenuVarijabilnostiPozicija::VarijabilnaPozicijaMozeDaPostaneKonstantna(
                     var, CId(), 1));
    ASSERT_EQ(1, CManagerZaPromenuVarijabilnostiPozicija::VarijabilnaPozicijaMozeDaPostaneKonstantna(
                     var, CId(), 0));
    const CId nazad = CManagerZaPromenuVarijabilnostiPozicija::PromenljivaUKonstantnu(var, CId());
    ASSERT_FALSE(nazad.IsNull());
    {
        CBaseManager mgr(&m_db);
        auto* p = Otvori<CPozicijaSipke>(mgr, nazad);
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(7, p->GetRedniBroj());
        EXPECT_EQ(CString(L"ploca"), p->GetStrKomentar());
        // The middle bar: its body as wide as the trapezoid at its middle.
        const CPoliLinija3d& poli = p->GetGeometrijuSipke().GetPoliLinija3d();
        ASSERT_EQ(3, poli.BrojSegmenata());
        EXPECT_NEAR(375, CTacka::OdstojanjeTacaka(poli.GetCvor(1), poli.GetCvor(2)), 1e-6);
        EXPECT_NEAR(30, CTacka::OdstojanjeTacaka(poli.GetCvor(0), poli.GetCvor(1)), 1e-6);
        std::unique_ptr<AEntityIdArray> serije(p->EntityArrayR(1));
        ASSERT_EQ(1, serije->BrojElemenata());
        mgr.closeobj(p);
    }
    nivo3.commit(false);
    EXPECT_EQ(pre, Tekst(m_db));
}

TEST_F(VarPozicijaCrtezTest, AConstantSourceGivesALawToEverySegment)
{
    auto* k = new CPozicijaSipke;
    CGeometrijaSipke g;
    g.SetPoliLinija3d(kU, tol);
    k->SetGeometrijuSipke(g);
    const CId konst = Dodaj(k, 2);
    const CId var = CManagerZaPromenuVarijabilnostiPozicija::KonstantnaUPromenljivu(konst, nullptr);
    CBaseManager mgr(&m_db);
    auto* v = Otvori<CVarPozicijaSipke>(mgr, var);
    ASSERT_NE(nullptr, v);
    for (int j = 0; j < 3; ++j)
    {
        ASSERT_NE(nullptr, v->GetFunSeg(j)) << j;
        EXPECT_EQ(1, v->GetFunSeg(j)->Konstantna());
    }
    EXPECT_NEAR(100, v->GetFunSeg(1)->GetDsp(), 1e-9);
    EXPECT_EQ(1, v->SveFunkcijeKonstantne());
    // Without a working position nothing but the constant one's data is taken.
    const auto nova = std::make_unique<CVarPozicijaSipke>();
    EXPECT_EQ(nova->GetLinijaSerije().GetPoli3d().BrojSegmenata(),
              v->GetLinijaSerije().GetPoli3d().BrojSegmenata());
    EXPECT_EQ(nova->GetLinijaSerije().GetPoli3d().Duzina(), v->GetLinijaSerije().GetPoli3d().Duzina());
    EXPECT_EQ(0, v->ImaOblast());
    EXPECT_EQ(0, v->GetUgao());
    EXPECT_EQ(0, v->GetRucnoPravljena());
    EXPECT_EQ(0, v->m_bZakoniNaPoziciji);
    mgr.closeobj(v);
}

TEST_F(VarPozicijaCrtezTest, WhichPositionsMayChange)
{
    auto konstantna = [&](ETipGeometrijeSipke tip, ASerija* s)
    {
        auto* k = new CPozicijaSipke;
        CGeometrijaSipke g;
        if (tip == tgsSpirala)
            g.SetSpirala(CTacka(0, 0, 0), CTacka(0, 0, 100), 20, 10, CVektor::xVektor);
        else if (tip == tgsKrug)
            g.SetKrug(CTacka(0, 0, 0), CTacka(20, 0, 0), 10, CVektor::zVektor);
        else
            g.SetPoliLinija3d(kU, tol);
        k->SetGeometrijuSipke(g);
        const CId id = Dodaj(k, 1);
        if (s) Serija(id, s);
        return id;
    };
    const struct
    {
        const char* ime;
        CId id;
        int moze;
    } slucajevi[] = {
        {"polyline", konstantna(tgsPoli, nullptr), 1},
        {"circle", konstantna(tgsKrug, nullptr), 1},
        {"spiral", konstantna(tgsSpirala, nullptr), 0},
        {"constant series in plan", konstantna(tgsPoli, new CKonstSerijaUosnovi), 1},
        {"variable series in longitudinal section", konstantna(tgsPoli, new CPromSerijaUpoduznomPreseku), 0},
        {"variable series in cross section", konstantna(tgsPoli, new CPromSerijaUpoprecnomPreseku), 0},
        {"variable position", Dodaj(Promenljiva(), 3), 0},
    };
    for (const auto& s : slucajevi)
    {
        EXPECT_EQ(s.moze, CManagerZaPromenuVarijabilnostiPozicija::PozicijaMozeDaPostanePromenljiva(s.id))
            << s.ime;
        if (!s.moze)
        {
            const std::string pre = Tekst(m_db);
            EXPECT_TRUE(
                CManagerZaPromenuVarijabilnostiPozicija::KonstantnaUPromenljivu(s.id, nullptr).IsNull());
            EXPECT_EQ(pre, Tekst(m_db)) << s.ime;
        }
    }

    // A variable position with a variable series in plan: only that series may be leaving.
    auto* v = Promenljiva();
    v->SetRucnoPravljena(0);
    const CId var = Dodaj(v, 5);
    const CId pso = Serija(var, new CPromSerijaUosnovi);
    EXPECT_EQ(
        1, CManagerZaPromenuVarijabilnostiPozicija::VarijabilnaPozicijaMozeDaPostaneKonstantna(var, pso, 1));
    EXPECT_EQ(0, CManagerZaPromenuVarijabilnostiPozicija::VarijabilnaPozicijaMozeDaPostaneKonstantna(
                     var, CId(), 1));
    EXPECT_TRUE(CManagerZaPromenuVarijabilnostiPozicija::PromenljivaUKonstantnu(var, CId()).IsNull());
    EXPECT_EQ(0, CManagerZaPromenuVarijabilnostiPozicija::VarijabilnaPozicijaMozeDaPostaneKonstantna(
                     slucajevi[0].id, CId(), 0));
}

TEST_F(VarPozicijaCrtezTest, TheScheduleCountsDefiningSeriesAndHandMadePositions)
{
    auto* v = Promenljiva();
    v->SetRucnoPravljena(0);
    const CId var = Dodaj(v, 5);
    auto* definise = new CPromSerijaUosnovi;
    definise->SetOriginalna(1);
    definise->SetBrojSerija(2);
    definise->SetObostrano(1);
    definise->SetLinijaSerije(m_trapez.linija);
    definise->SetOblastSerije(m_trapez.oblast);
    const CId s1 = Serija(var, definise);
    auto* druga = new CPromSerijaUosnovi;
    druga->SetLinijaSerije(m_trapez.linija);
    Serija(var, druga);
    auto* van = new CPromSerijaUosnovi;
    van->SetOriginalna(1);
    van->SetSpecifikacija(0);
    van->SetLinijaSerije(m_trapez.linija);
    Serija(var, van);

    const CId rucna = Dodaj(Promenljiva(), 6);
    CBaseManager mgr(&m_db);
    // 11 bars, two series, on both sides; the others count nothing.
    EXPECT_EQ(44, Otvori<APozicijaSipke>(mgr, var)->BrojKomadaZaSpecifikaciju());
    EXPECT_EQ(33, Otvori<APozicijaSipke>(mgr, rucna)->BrojKomadaZaSpecifikaciju());

    // The defining series draws the position's bars over its area: all, or one with Reprezent.
    auto* s = dynamic_cast<CPromSerijaUosnovi*>(mgr.getentW(s1));
    ASSERT_NE(nullptr, s);
    std::vector<CPoliLinija3d> sipke;
    s->DajSipke(sipke);
    ASSERT_EQ(11u, sipke.size());
    std::vector<int> prikazane;
    s->DajPrikazaneSipke(prikazane);
    EXPECT_EQ(11u, prikazane.size());
    s->SetReprezent(1);
    // The bar nearest the parameter, the first and the last too.
    for (auto [param, sipka] :
         std::vector<std::pair<double, int>>{{0.0, 0}, {0.04, 0}, {0.11, 1}, {0.96, 10}, {1.0, 10}})
    {
        s->SetParamLS(param);
        s->DajPrikazaneSipke(prikazane);
        EXPECT_EQ(std::vector<int>{sipka}, prikazane) << param;
    }
    s->SetParamLS(0.5);
    s->DajPrikazaneSipke(prikazane);
    EXPECT_EQ(std::vector<int>{5}, prikazane);
    // Its representative is that bar, straight: the drawn one has bent corners.
    CPoliLinija3d reprezent;
    double parametar = -1;
    s->GetReprezentaNaParam(reprezent, parametar, tol);
    EXPECT_NEAR(0.5, parametar, 1e-9);
    ASSERT_EQ(4, reprezent.BrojCvorova());
    EXPECT_TRUE(reprezent.GetGabarit().GetMinTeme().IsEqual(sipke[5].GetGabarit().GetMinTeme(), tol));
    EXPECT_TRUE(reprezent.GetGabarit().GetMaxTeme().IsEqual(sipke[5].GetGabarit().GetMaxTeme(), tol));
    mgr.closeent(s);
}

TEST_F(VarPozicijaCrtezTest, RefreshingGivesTheDefiningSeriesTheLineAndAreaAndRedrawsAll)
{
    const CId var = Dodaj(Promenljiva(), 5);
    auto* definise = new CPromSerijaUosnovi;
    definise->SetOriginalna(1);
    const CId s1 = Serija(var, definise);
    const CId s2 = Serija(var, new CPromSerijaUosnovi);
    CBaseManager::ClearRedrawLog();
    {
        CBaseManager mgr(&m_db);
        auto* p = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjW(var));
        ASSERT_NE(nullptr, p);
        p->OsveziPromenljiveSerije();
        mgr.closeobj(p);
    }
    CBaseManager mgr(&m_db);
    auto* a = dynamic_cast<CPromSerijaUosnovi*>(mgr.getentR(s1));
    auto* b = dynamic_cast<CPromSerijaUosnovi*>(mgr.getentR(s2));
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(500, a->GetLinijaSerije().GetPoli3d().Duzina(), 1e-9);
    EXPECT_EQ(1, a->GetOblastSerije().Jednake(m_trapez.oblast, tol));
    EXPECT_EQ(0, b->GetOblastSerije().Jednake(m_trapez.oblast, tol));
    mgr.closeent(a);
    mgr.closeent(b);
    const std::vector<CId>& log = CBaseManager::RedrawLog();
    EXPECT_NE(log.end(), std::find(log.begin(), log.end(), s1));
    EXPECT_NE(log.end(), std::find(log.begin(), log.end(), s2));
}

// A variable ring gives the laws of a constant one: its diameter over the bars, then its lap.
TEST_F(VarPozicijaCrtezTest, AVariableRingGivesItsDiameterAndItsLap)
{
    const STrapez t;
    auto* p = new CVarPozicijaSipke;
    CGeometrijaSipke g;
    ASSERT_EQ(1, g.SetKrug(CTacka(0, 0, 0), CTacka(20, 0, 0), 10, CVektor::zVektor));
    p->SetGeometrijuSipke(g);
    p->SetOblastLinijuSerije(t.oblast, t.linija, 1, 0);
    CFunkcijaSegmenta f;
    ASSERT_EQ(1, f.Init(20, 40, 0, 0, 500, tol));
    p->SetFunSeg(0, f);
    CArray<SZakonPromene> zakoni;
    ASSERT_EQ(1, CVarPozicijaSipke::InicijalizacijaZakonaPromeneSegmenata(Dodaj(p, 7), zakoni));
    ASSERT_EQ(2, zakoni.GetSize());
    EXPECT_EQ(SZakonPromene::etOdDo, zakoni[0].m_nTip);
    EXPECT_NEAR(40, zakoni[0].m_dVrednosti[0][0], 1e-6);
    EXPECT_NEAR(80, zakoni[0].m_dVrednosti[0][1], 1e-6);
    EXPECT_EQ(SZakonPromene::etKonstanta, zakoni[1].m_nTip);
    EXPECT_NEAR(10, zakoni[1].Konstanta(), 1e-9);
}

TEST_F(VarPozicijaCrtezTest, TheLawsOfAPositionForItsLabels)
{
    const CId var = Dodaj(Promenljiva(), 5);
    CArray<SZakonPromene> zakoni;
    ASSERT_EQ(1, CVarPozicijaSipke::InicijalizacijaZakonaPromeneSegmenata(var, zakoni));
    ASSERT_EQ(3, zakoni.GetSize());
    EXPECT_EQ(SZakonPromene::etKonstanta, zakoni[0].m_nTip);
    EXPECT_NEAR(30, zakoni[0].Konstanta(), 1e-9);
    EXPECT_EQ(SZakonPromene::etOdDo, zakoni[1].m_nTip);
    EXPECT_NEAR(300, zakoni[1].m_dVrednosti[0][0], 1e-6);
    EXPECT_NEAR(450, zakoni[1].m_dVrednosti[0][1], 1e-6);
    EXPECT_EQ(SZakonPromene::etKonstanta, zakoni[2].m_nTip);
    // A constant position: a constant law per segment, its length.
    auto* k = new CPozicijaSipke;
    CGeometrijaSipke g;
    g.SetPoliLinija3d(kU, tol);
    k->SetGeometrijuSipke(g);
    ASSERT_EQ(1, CVarPozicijaSipke::InicijalizacijaZakonaPromeneSegmenata(Dodaj(k, 6), zakoni));
    ASSERT_EQ(3, zakoni.GetSize());
    for (int j = 0; j < 3; ++j)
    {
        EXPECT_EQ(SZakonPromene::etKonstanta, zakoni[j].m_nTip) << j;
        EXPECT_NEAR(j == 1 ? 100 : 30, zakoni[j].Konstanta(), 1e-9) << j;
    }

    // The bar of the station nearest the parameter, the first of two as near; the ends of the
    // line and beyond them take its end bars. The middle segment is the trapezoid's height there.
    struct SSlucaj
    {
        double trazeni, stanica, srednji;
    } const slucajevi[] = {
        {0.5, 0.5, 375},  {0, 0, 450},    {1, 1, 300},    {0.04, 0, 450}, {0.05, 0, 450},
        {0.06, 0.1, 435}, {0.96, 1, 300}, {-0.2, 0, 450}, {1.3, 1, 300},
    };
    CBaseManager mgr(&m_db);
    auto* p = Otvori<CVarPozicijaSipke>(mgr, var);
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.trazeni);
        CPoliLinija3d sipka;
        double parametar = -1;
        p->GetReprezentaNaParam(s.trazeni, 0, 0, sipka, parametar, tol);
        EXPECT_NEAR(s.stanica, parametar, 1e-9);
        ASSERT_EQ(3, sipka.BrojSegmenata());
        EXPECT_NEAR(s.srednji, CTacka::OdstojanjeTacaka(sipka.GetCvor(1), sipka.GetCvor(2)), 1e-6);
    }
    mgr.closeobj(p);
}

// A position without its bar has no representative, and the parameter is 0 in place of the
// caller's value; a variable series outside a position the same.
TEST(VarPozicijaSipkeTest, WithoutItsBarThereIsNoRepresentative)
{
    CVarPozicijaSipke bezSipke;
    CPoliLinija3d sipka = Poli({CTacka(0, 0, 0), CTacka(1, 0, 0)});
    double parametar = 0.7;
    bezSipke.GetReprezentaNaParam(0.5, 0, 0, sipka, parametar, tol);
    EXPECT_EQ(0, sipka.BrojCvorova());
    EXPECT_EQ(0, parametar);

    CPromSerijaUosnovi bezPozicije;
    sipka = Poli({CTacka(0, 0, 0), CTacka(1, 0, 0)});
    parametar = 0.7;
    bezPozicije.GetReprezentaNaParam(sipka, parametar, tol);
    EXPECT_EQ(0, sipka.BrojCvorova());
    EXPECT_EQ(0, parametar);
}

// The middle bar of the trapezoid is that of its middle station, in the position's own placement.
TEST(VarPozicijaSipkeTest, TheMiddleGeometryIsTheBarOfTheMiddleStation)
{
    const STrapez t;
    auto p = Pozicija(kU, t);
    p->InitFunSeg();
    CGeometrijaSipke srednja;
    ASSERT_EQ(1, p->DajSrednjuGeometriju(srednja));
    const CPoliLinija3d& poli = srednja.GetPoliLinija3d();
    const CTacka ocekivane[] = {CTacka(0, 30, 0), CTacka(0, 0, 0), CTacka(375, 0, 0), CTacka(375, 30, 0)};
    ASSERT_EQ(4, poli.BrojCvorova());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(poli.GetCvor(i).IsEqual(ocekivane[i], tol)) << i;
}

// A spiral has no bar at the stations of the line: no middle geometry, and what was asked for
// stays as it was.
TEST(VarPozicijaSipkeTest, ASpiralHasNoMiddleGeometry)
{
    const STrapez t;
    auto p = Pozicija(kU, t);
    CGeometrijaSipke spirala;
    ASSERT_TRUE(spirala.SetSpirala(CTacka(0, 0, 0), CTacka(0, 0, 100), 20, 10, CVektor::xVektor));
    p->SetGeometrijuSipke(spirala);
    EXPECT_EQ(0, p->GetBrojFunSeg());
    CGeometrijaSipke srednja(Poli({CTacka(0, 0, 0), CTacka(7, 0, 0)}));
    EXPECT_EQ(0, p->DajSrednjuGeometriju(srednja));
    EXPECT_NEAR(7, srednja.GetPoliLinija3d().Duzina(), 1e-9);
}

// Copying from no position, or from itself, changes none of the laws; from a constant position
// every law becomes constant.
TEST(VarPozicijaSipkeTest, CopyingFromNoPositionOrItselfKeepsTheLaws)
{
    const STrapez t;
    auto p = Pozicija(kU, t);
    p->InitFunSeg();
    ASSERT_NE(nullptr, p->GetFunSeg(1));
    ASSERT_EQ(0, p->GetFunSeg(1)->Konstantna());
    const double dsp = p->GetFunSeg(1)->GetDsp();
    for (const APozicijaSipke* od : {(const APozicijaSipke*)nullptr, (const APozicijaSipke*)p.get()})
    {
        p->PrekopirajBitneClanove(od);
        ASSERT_NE(nullptr, p->GetFunSeg(1));
        EXPECT_EQ(0, p->GetFunSeg(1)->Konstantna());
        EXPECT_EQ(dsp, p->GetFunSeg(1)->GetDsp());
        EXPECT_EQ(1, p->ImaOblast());
    }
    CPozicijaSipke konstantna;
    konstantna.SetGeometrijuSipke(p->GetGeometrijuSipke());
    p->PrekopirajBitneClanove(&konstantna);
    EXPECT_EQ(1, p->SveFunkcijeKonstantne());
}

// From another variable position every own field is taken: its laws, its area, the angle and
// the hand-made data.
TEST(VarPozicijaSipkeTest, CopyingFromAnotherVariablePositionTakesItsOwnFields)
{
    const STrapez t;
    auto od = Pozicija(kU, t);
    od->InitFunSeg();
    od->SetUgao(0.25);
    od->SetRucnoPravljena(1);
    od->SetBrojSerijaZaRucnoPravljene(7);
    ASSERT_NE(nullptr, od->GetFunSeg(1));
    CVarPozicijaSipke p;
    p.PrekopirajBitneClanove(od.get());
    EXPECT_DOUBLE_EQ(0.25, p.GetUgao());
    EXPECT_EQ(1, p.GetRucnoPravljena());
    EXPECT_EQ(7, p.GetBrojSerijaZaRucnoPravljene());
    EXPECT_EQ(1, p.ImaOblast());
    ASSERT_NE(nullptr, p.GetFunSeg(1));
    EXPECT_EQ(0, p.GetFunSeg(1)->Konstantna());
    EXPECT_EQ(od->GetFunSeg(1)->GetDsp(), p.GetFunSeg(1)->GetDsp());
}

TEST_F(VarPozicijaCrtezTest, ASeriesInCrossSectionStandsTheBarsOnItsLineAlongTheNormal)
{
    auto* v = Promenljiva();
    v->SetGeometrijuSipke(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)})));
    v->SetOblastSerije(COblastSerije(), 0);
    v->InitFunSeg();
    const CId var = Dodaj(v, 5);
    auto* s = new CPromSerijaUpoprecnomPreseku;
    s->SetLinijaSerije(m_trapez.linija);
    const CId id = Serija(var, s);
    CBaseManager mgr(&m_db);
    auto* p = dynamic_cast<CPromSerijaUpoprecnomPreseku*>(mgr.getentR(id));
    ASSERT_NE(nullptr, p);
    std::vector<CPoliLinija3d> sipke;
    p->GetGeometrijeZa3dPrikaz(sipke);
    mgr.closeent(p);
    ASSERT_EQ(11u, sipke.size());
    for (size_t k = 0; k < sipke.size(); ++k)
    {
        ASSERT_EQ(2, sipke[k].BrojCvorova());
        EXPECT_TRUE(sipke[k].GetCvor(0).IsEqual(CTacka(500 - 50.0 * k, 150, 0), tol)) << k;
        EXPECT_TRUE(sipke[k].GetCvor(1).IsEqual(CTacka(500 - 50.0 * k, 150, 100), tol)) << k;
    }
}
namespace
{
CArray<CPodaciPodoblikaPozicije> g_redoviSpecifikatora;
void ZapamtiRedove(int, const CArray<CPodaciPodoblikaPozicije>& redovi, CPodaciIspisaTablice&)
{
    g_redoviSpecifikatora.Copy(redovi);
}
} // namespace

// A specifier with a table of a variable series hands the table one row per bar: the position's
// number, variants 1 to 11, the pieces shared out (at least one), the bar's length and its one
// straight segment in metres.
TEST_F(VarPozicijaCrtezTest, ASpecifierOfAVariableSeriesGetsARowPerBar)
{
    CSpecifikator::fnVratiTablicuSpecifikatora = ZapamtiRedove;
    for (const auto& [rucna, komada] : {std::pair{1, 3}, std::pair{0, 1}})
    {
        SCOPED_TRACE(rucna);
        auto* p = Pozicija(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)}), m_trapez).release();
        p->SetStrCelik(L"B500B");
        p->SetRucnoPravljena(rucna);
        p->SetBrojSerijaZaRucnoPravljene(3);
        const CId serija = Serija(Dodaj(p, 7), new CPromSerijaUosnovi);
        g_redoviSpecifikatora.RemoveAll();
        CSpecifikator* s = nullptr;
        CTransform t;
        int redova = 0;
        double razmera = 0;
        ASSERT_EQ(1, CSpecifikator::NapraviSpecifikatora(serija, CTacka(), 1, 1, 0.0, 1, 1, 1, 1, 0, 5, L"",
                                                         ehrLevo, eurGore, 0, 0, s, t, redova, razmera, 0));
        delete s;
        ASSERT_EQ(11, g_redoviSpecifikatora.GetSize());
        for (int i = 0; i < 11; ++i)
        {
            const CPodaciPodoblikaPozicije& red = g_redoviSpecifikatora[i];
            const double duzina = 4.5 - 0.15 * i;
            EXPECT_EQ(7, red.m_nRedniBroj) << i;
            EXPECT_EQ(i + 1, red.m_nVarijanta) << i;
            EXPECT_EQ(komada, red.m_nBrojKomada) << i;
            EXPECT_NEAR(duzina, red.m_dDuzina, 1e-9) << i;
            ASSERT_EQ(1, red.m_duzineSegmenata.GetSize()) << i;
            EXPECT_NEAR(duzina, red.m_duzineSegmenata[0], 1e-6) << i;
            ASSERT_EQ(1, red.m_poluprecnici.GetSize()) << i;
            EXPECT_EQ(0, red.m_poluprecnici[0]) << i;
            ASSERT_EQ(1, red.m_tetive.GetSize()) << i;
            EXPECT_EQ(0, red.m_tetive[0]) << i;
        }
    }
    CSpecifikator::fnVratiTablicuSpecifikatora = nullptr;
}

// A bar drawn from right to left over the trapezoid gives the bars of one drawn left to right:
// an L-bar's body spans the area, 4.50 to 3.00 m, its leg stays 30.
TEST(VarPozicijaSipkeTest, ABarDrawnRightToLeftGivesTheSameBars)
{
    const STrapez t;
    std::vector<std::vector<double>> sipke[2];
    std::vector<double> duzine[2];
    int k = 0;
    for (const CPoliLinija3d& sipka : {Poli({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 30, 0)}),
                                       Poli({CTacka(100, 30, 0), CTacka(100, 0, 0), CTacka(0, 0, 0)})})
    {
        SCOPED_TRACE(k);
        auto p = Pozicija(sipka, t);
        EXPECT_EQ(1, p->DaLiOdgovaraFunkciji());
        // What the array held before is replaced.
        CArray<double, double> metri;
        metri.Add(-1);
        p->VratiDuzinePojedinacnihSipakaZaSpecifikaciju(metri);
        for (int i = 0; i < metri.GetSize(); ++i)
            duzine[k].push_back(metri[i]);
        OCArray<CPoliLinija3d> izracunate;
        int ok = -1;
        p->GetIzracunateGeometrijeSipki(izracunate, 0, 0, 0, nullptr, 0, 0, tol, 0, nullptr, nullptr, false,
                                        &ok);
        EXPECT_EQ(1, ok);
        for (int i = 0; i < izracunate.GetSize(); ++i)
        {
            std::vector<double> segmenti;
            for (int j = 0; j + 1 < izracunate[i].BrojCvorova(); ++j)
                segmenti.push_back(std::round(CTacka::OdstojanjeTacaka(izracunate[i].GetCvor(j),
                                                                       izracunate[i].GetCvor(j + 1)) *
                                              100) /
                                   100);
            std::sort(segmenti.begin(), segmenti.end());
            sipke[k].push_back(segmenti);
        }
        ++k;
    }
    ASSERT_EQ(11u, sipke[0].size());
    EXPECT_EQ((std::vector<double>{30, 450}), sipke[0][0]);
    EXPECT_EQ((std::vector<double>{30, 300}), sipke[0][10]);
    EXPECT_EQ(sipke[0], sipke[1]);
    ASSERT_EQ(11u, duzine[0].size());
    EXPECT_EQ(duzine[0], duzine[1]);
}

// A variable series in plan is dimensioned on its representative bar where the series line
// crosses it, along the bar upwards.
TEST_F(VarPozicijaCrtezTest, AVariableSeriesIsDimensionedWhereItsLineCrossesItsRepresentative)
{
    auto* p = Pozicija(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)}), m_trapez).release();
    p->SetStrCelik(L"B500B");
    auto* s = new CPromSerijaUosnovi;
    s->SetLinijaSerije(m_trapez.linija);
    s->SetOblastSerije(m_trapez.oblast);
    s->SetParamLS(0.5);
    const CId id = Serija(Dodaj(p, 8), s);
    AcDbHostApplicationServices* servisi = acdbHostApplicationServices();
    AcDbDatabase* bio = servisi->workingDatabase();
    servisi->setWorkingDatabase(&m_db);
    const bool napravljena = CKota::KotirajSerijuUOsnovi(id);
    servisi->setWorkingDatabase(bio);
    ASSERT_TRUE(napravljena);
    CBaseManager mgr(&m_db);
    CKota* kota = PrviUModelu<CKota>(mgr);
    ASSERT_TRUE(kota);
    ASSERT_EQ(1, kota->CountEntities());
    EXPECT_EQ(id, kota->GetEntity(0));
    // The middle bar of the eleven, at x 250, from y 0 to 375.
    const CTacka tacka = kota->GetEntityPos(0);
    EXPECT_TRUE(tacka.IsEqual(CTacka(250, 150, 0), tol)) << tacka.GetX() << ", " << tacka.GetY();
    EXPECT_TRUE(kota->GetPolozajTeksta().isEqualTo(AcGePoint3d(250, 150, 0)));
    EXPECT_TRUE(kota->GetPravacTeksta().normal().isEqualTo(AcGeVector3d(0, 1, 0)));
    mgr.closeent(kota);
}

// A new position (the default series line, no area) stands a bar at each end of the line along
// its normal: each the own bar in the line's plane, bent or not, for the bending list, the laws'
// ranges, the representative, the middle bar and the schedule.
TEST(VarPozicijaSipkeTest, ANewPositionStandsItsBarsOnTheDefaultLine)
{
    const struct
    {
        const char* ime;
        CPoliLinija3d sipka;
    } slucajevi[] = {
        {"straight", Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)})},
        {"U", kU},
        {"L drawn right to left", Poli({CTacka(100, 30, 0), CTacka(100, 0, 0), CTacka(0, 0, 0)})},
    };
    std::string zapis;
    for (const auto& c : slucajevi)
    {
        auto p = std::make_unique<CVarPozicijaSipke>();
        CGeometrijaSipke g;
        g.SetPoliLinija3d(c.sipka, tol);
        g.PokusajPostavitiNormaluPoliLinijskojAkoJeNema(tol);
        p->SetGeometrijuSipke(g);
        zapis += "== " + std::string(c.ime) + ": laws " + std::to_string(p->GetBrojFunSeg()) + "\n";
        for (int savijene : {0, 1})
        {
            OCArray<CPoliLinija3d> sipke;
            OCArray<CTransform> polozaji;
            int ok = -1;
            p->GetIzracunateGeometrijeSipki(sipke, savijene, 0, 0, &polozaji, 0, 0, tol, 0, nullptr, nullptr,
                                            false, &ok);
            zapis += "bars bent " + std::to_string(savijene) + ": " + std::to_string(ok) + " count " +
                     std::to_string(sipke.GetSize()) + " placements " + std::to_string(polozaji.GetSize()) +
                     "\n";
            for (int k = 0; k < sipke.GetSize(); ++k)
                zapis += "  bar length " + Br(sipke[k].Duzina()) + Cvorovi(sipke[k]) + "\n";
            for (int k = 0; k < polozaji.GetSize(); ++k)
            {
                CTacka o = CTacka::origin;
                o.Transformisi(polozaji[k]);
                zapis += "  placement moves the origin to " + Br(o.GetX()) + "," + Br(o.GetY()) + "," +
                         Br(o.GetZ()) + "\n";
            }
        }
        OCArray<CGeometrijaSipke> zaListu;
        int ok = -1;
        p->GetIzracunateGeometrijeSipkiZaBVBS(zaListu, tol, &ok);
        zapis += "bending list: " + std::to_string(ok) + " count " + std::to_string(zaListu.GetSize()) + "\n";
        for (int k = 0; k < zaListu.GetSize(); ++k)
            zapis += " " + Cvorovi(zaListu[k].GetPoliLinija3d()) + "\n";
        for (int j = 0; j <= c.sipka.BrojCvorova() - 1; ++j)
        {
            SZakonPromene z;
            const int ok = p->DajZakonPromeneSegmenta(j, z);
            zapis += "segment " + std::to_string(j) + ": " + std::to_string(ok) + " kind " +
                     std::to_string(z.m_nTip) + " values " + Br(z.m_dVrednosti[0][0]) + " " +
                     Br(z.m_dVrednosti[0][1]) + "\n";
        }
        CPoliLinija3d r = Poli({CTacka(0, 0, 0), CTacka(1, 0, 0)});
        double osnovni = -1;
        p->GetReprezentaNaParam(0.5, 0, 0, r, osnovni, tol);
        zapis +=
            "representative: station " + Br(osnovni) + " nodes " + std::to_string(r.BrojCvorova()) + "\n";
        CGeometrijaSipke srednja;
        const int imaSrednju = p->DajSrednjuGeometriju(srednja);
        zapis += "middle " + std::to_string(imaSrednju) + Cvorovi(srednja.GetPoliLinija3d()) + "\n";
        CArray<double, double> metri;
        p->VratiDuzinePojedinacnihSipakaZaSpecifikaciju(metri);
        zapis += "schedule m";
        for (int k = 0; k < metri.GetSize(); ++k)
            zapis += " " + Br(metri[k]);
        zapis += "\n";
    }
    uzorak::Proveri("entitystore/tests/uzorci/VarPozicijaSipkeNova.txt", zapis);
}

// Without an area a law that changes sets each bar's length by the bar's place along the series
// line: 100 at the line's start (x 500) down to 40 at its end (x 0), on a line off the origin.
TEST_F(VarPozicijaCrtezTest, ASeriesInCrossSectionSetsEachBarByItsPlaceAlongTheLine)
{
    auto* v = Promenljiva();
    v->SetGeometrijuSipke(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)})));
    v->SetOblastSerije(COblastSerije(), 0);
    v->InitFunSeg();
    CFunkcijaSegmenta f;
    ASSERT_EQ(1, f.Init(100, 40, 0, 0, 500, tol));
    ASSERT_EQ(1, v->SetFunSeg(0, f));
    const CId var = Dodaj(v, 5);
    auto* s = new CPromSerijaUpoprecnomPreseku;
    s->SetLinijaSerije(m_trapez.linija);
    const CId id = Serija(var, s);
    CBaseManager mgr(&m_db);
    auto* p = dynamic_cast<CPromSerijaUpoprecnomPreseku*>(mgr.getentR(id));
    ASSERT_NE(nullptr, p);
    std::vector<CPoliLinija3d> sipke;
    p->GetGeometrijeZa3dPrikaz(sipke);
    mgr.closeent(p);
    ASSERT_EQ(11u, sipke.size());
    for (size_t k = 0; k < sipke.size(); ++k)
    {
        ASSERT_EQ(2, sipke[k].BrojCvorova());
        EXPECT_TRUE(sipke[k].GetCvor(0).IsEqual(CTacka(500 - 50.0 * k, 150, 0), tol)) << k;
        EXPECT_TRUE(sipke[k].GetCvor(1).IsEqual(CTacka(500 - 50.0 * k, 150, 100 - 6.0 * k), tol)) << k;
    }
    // The labels' law: from the shortest to the longest.
    auto* pozicija = Otvori<CVarPozicijaSipke>(mgr, var);
    ASSERT_NE(nullptr, pozicija);
    SZakonPromene z;
    ASSERT_EQ(1, pozicija->DajZakonPromeneSegmenta(0, z));
    mgr.closeobj(pozicija);
    EXPECT_EQ(SZakonPromene::etOdDo, z.m_nTip);
    EXPECT_NEAR(40, z.m_dVrednosti[0][0], 1e-6);
    EXPECT_NEAR(100, z.m_dVrednosti[0][1], 1e-6);
}

} // namespace VarPozicijaSipkeTests
