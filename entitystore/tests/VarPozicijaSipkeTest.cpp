#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ManagerZaPromenuVarijabilnostiPozicija.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "PoliLinijaIzTacaka.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "platform/tests/TempFolderTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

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

    auto p = Pozicija(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)}), t);
    // Eleven bars, 450 to 300 in steps of 15, each standing on the lower side.
    const std::vector<double> duzine = DuzineSegmenta(*p, 0);
    ASSERT_EQ(11u, duzine.size());
    for (int k = 0; k < 11; ++k)
        EXPECT_NEAR(450 - 15 * k, duzine[k], 1e-6) << k;

    const CFunkcijaSegmenta* f = p->GetFunSeg(0);
    ASSERT_NE(nullptr, f);
    EXPECT_NEAR(450, f->GetDsp(), 1e-6);
    EXPECT_NEAR(300, f->GetDsk(), 1e-6);
    EXPECT_NEAR(500, f->GetL(), 1e-6);
    SZakonPromene z;
    ASSERT_EQ(1, p->DajZakonPromeneSegmenta(0, z));
    EXPECT_EQ(SZakonPromene::etOdDo, z.m_nTip);
    EXPECT_NEAR(300, z.m_dVrednosti[0][0], 1e-6);
    EXPECT_NEAR(450, z.m_dVrednosti[0][1], 1e-6);
    EXPECT_EQ(1, p->DaLiOdgovaraFunkciji());

    // A rise of 50 over equal ends: 350 at the middle, 332.46 at x 100.
    CFunkcijaSegmenta luk;
    ASSERT_EQ(1, luk.Init(300, 300, 50, 0, 500, tol));
    ASSERT_EQ(1, p->SetFunSeg(0, luk));
    const std::vector<double> saLukom = DuzineSegmenta(*p, 0);
    ASSERT_EQ(11u, saLukom.size());
    EXPECT_NEAR(350, saLukom[5], 1e-6);
    EXPECT_NEAR(332.46, saLukom[2], 0.005);

    // Equal values give a constant law.
    CFunkcijaSegmenta konst;
    ASSERT_EQ(1, konst.Init(300, 300, 0, 0, 500, tol));
    p->SetFunSeg(0, konst);
    ASSERT_EQ(1, p->DajZakonPromeneSegmenta(0, z));
    EXPECT_EQ(SZakonPromene::etKonstanta, z.m_nTip);
    EXPECT_NEAR(300, z.Konstanta(), 1e-6);
}

TEST(VarPozicijaSipkeTest, AUBarTakesItsBodyFromTheDrawingAndKeepsItsLegs)
{
    const STrapez t;
    auto p = Pozicija(Poli({CTacka(0, 30, 0), CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 30, 0)}), t);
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
        EXPECT_NEAR(450 - 15 * k, telo[k], 1e-6) << k;
        EXPECT_NEAR(30, noge[k], 1e-6) << k;
        EXPECT_NEAR(30, druga[k], 1e-6) << k;
    }
    EXPECT_EQ(1, p->DaLiOdgovaraFunkciji());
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
    auto p = Pozicija(u, t);
    EXPECT_EQ(0, p->SetFunSeg(3, *p->GetFunSeg(0)));
    EXPECT_EQ(0, p->SetFunSeg(-1, *p->GetFunSeg(0)));
    EXPECT_EQ(1, p->SetFunSeg(2, *p->GetFunSeg(0)));
}
} // namespace VarPozicijaSipkeTests
