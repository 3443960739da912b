#include "CrtezTest.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/ServisZaPodesavanjeKSOPriPromeniGeometrijePozicije.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Gabarit.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <vector>

namespace ServisZaPodesavanjeKSOPriPromeniGeometrijePozicijeTests
{
namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// A position with the bar (0,0)-(0,300) and one constant series in plan across it along y = 150,
// bars every 50 from x = -10; the line crosses every bar in its middle.
class ServisZaPodesavanjeKSOPriPromeniGeometrijePozicijeTest : public CCrtezTest
{
protected:
    void Napravi()
    {
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(Oplata()));
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(++m_nBroj);
        p->SetGeometrijuSipke(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(0, 300, 0)})));
        m_pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        CLinijaSerije linija;
        linija.SetDuz(CDuz(CTacka(-10, 150, 0), CTacka(490, 150, 0)), CVektor::zVektor, Tol());
        linija.SetUgao(std::numbers::pi / 2, -1, Tol(), 0);
        linija.SetRazmakNaSegmentu(0, 50);
        linija.SetParamPresekaLS(0.5);
        auto* s = new CKonstSerijaUosnovi;
        s->SetLinijaSerije(linija);
        auto* poz = static_cast<APozicijaSipke*>(mgr.getobjW(m_pozicija));
        m_serija = std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(1))->DodajNovi(s, mgr);
        mgr.closeobj(poz);
    }

    // The series' first bar.
    CPoliLinija3d PrvaSipka()
    {
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(m_serija));
        std::vector<CPoliLinija3d> sipke;
        if (s) s->DajSipke(sipke);
        mgr.closeent(s);
        return sipke.empty() ? CPoliLinija3d() : sipke[0];
    }

    void PromeniGeometriju(CBaseManager& mgr, const CPoliLinija3d& nova)
    {
        auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjW(m_pozicija));
        ASSERT_TRUE(poz);
        poz->SetGeometrijuSipke(CGeometrijaSipke(nova));
        mgr.closeobj(poz);
    }

    CId m_pozicija, m_serija;
    int m_nBroj = 0;
};

// The bar changed at either end inside the scope: the drawn bar keeps the part that was there
// and grows only where the position grew.
TEST_F(ServisZaPodesavanjeKSOPriPromeniGeometrijePozicijeTest, DrawnBarKeepsItsUnchangedPart)
{
    const struct
    {
        const char* slucaj;
        CPoliLinija3d nova;
        double y0, y1, duzina;
    } slucajevi[] = {
        {"finish lengthened", Poli({CTacka(0, 0, 0), CTacka(0, 360, 0)}), 0, 360, 360},
        {"start lengthened", Poli({CTacka(0, -60, 0), CTacka(0, 300, 0)}), -60, 300, 360},
        {"finish shortened", Poli({CTacka(0, 0, 0), CTacka(0, 200, 0)}), 0, 200, 200},
        {"leg at the finish", Poli({CTacka(0, 0, 0), CTacka(0, 300, 0), CTacka(0, 300, 16)}), 0, 300, 316},
        {"hook at the start", Poli({CTacka(0, 30, 16), CTacka(0, 0, 16), CTacka(0, 0, 0), CTacka(0, 300, 0)}),
         0, 300, 346},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.slucaj);
        Napravi();
        {
            CBaseManager mgr(&m_db);
            CServisZaPodesavanjeKSOPriPromeniGeometrijePozicije servis(mgr, m_pozicija);
            PromeniGeometriju(mgr, s.nova);
        }
        const CPoliLinija3d sipka = PrvaSipka();
        EXPECT_NEAR(sipka.Duzina(), s.duzina, 1e-6);
        const CGabarit& g = sipka.GetGabarit();
        EXPECT_NEAR(g.GetMinTeme().GetY(), s.y0, 1e-6);
        EXPECT_NEAR(g.GetMaxTeme().GetY(), s.y1, 1e-6);
        // The bar still stands on the first station; a leg is drawn flat beside it.
        EXPECT_NEAR(g.GetMaxTeme().GetX(), -10, 1e-6);
    }
}

// The representative's start, middle and end stay at the points of the bar they stood on, as
// shares of the changed bar, and stop at its ends.
TEST_F(ServisZaPodesavanjeKSOPriPromeniGeometrijePozicijeTest, TheRepresentativesPointsKeepTheirPlaces)
{
    const struct
    {
        const char* slucaj;
        CPoliLinija3d nova;
        double poc, sred, kraj;
    } slucajevi[] = {
        // At y 60, 150 and 240 of the bar.
        {"unchanged", Poli({CTacka(0, 0, 0), CTacka(0, 300, 0)}), 0.2, 0.5, 0.8},
        {"start lengthened", Poli({CTacka(0, -60, 0), CTacka(0, 300, 0)}), 120.0 / 360, 210.0 / 360,
         300.0 / 360},
        {"finish shortened past the end", Poli({CTacka(0, 0, 0), CTacka(0, 200, 0)}), 0.3, 0.75, 1},
        {"start shortened past the start", Poli({CTacka(0, 100, 0), CTacka(0, 300, 0)}), 0, 0.25, 0.7},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.slucaj);
        Napravi();
        CBaseManager mgr(&m_db);
        {
            auto* serija = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentW(m_serija));
            ASSERT_TRUE(serija);
            serija->SetParamPresekRepPoc(0.2);
            serija->SetParamPresekRepSred(0.5);
            serija->SetParamPresekRepKraj(0.8);
            mgr.closeent(serija);
        }
        {
            CServisZaPodesavanjeKSOPriPromeniGeometrijePozicije servis(mgr, m_pozicija);
            PromeniGeometriju(mgr, s.nova);
        }
        auto* serija = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(m_serija));
        ASSERT_TRUE(serija);
        EXPECT_NEAR(s.poc, serija->GetParamPresekRepPoc(), 1e-9);
        EXPECT_NEAR(s.sred, serija->GetParamPresekRepSred(), 1e-9);
        EXPECT_NEAR(s.kraj, serija->GetParamPresekRepKraj(), 1e-9);
        mgr.closeent(serija);
    }
}

// Without the scope the series keeps its parameter and the lengthened bar moves off its place;
// a position with no series and one that cannot be opened are left alone.
TEST_F(ServisZaPodesavanjeKSOPriPromeniGeometrijePozicijeTest, OnlyTheScopeMovesTheCrossing)
{
    Napravi();
    {
        CBaseManager mgr(&m_db);
        PromeniGeometriju(mgr, Poli({CTacka(0, 0, 0), CTacka(0, 360, 0)}));
    }
    EXPECT_NEAR(PrvaSipka().GetGabarit().GetMinTeme().GetY(), -30, 1e-6);

    CBaseManager mgr(&m_db);
    {
        CServisZaPodesavanjeKSOPriPromeniGeometrijePozicije prazan(mgr, CId());
    }
    auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjW(m_pozicija));
    ASSERT_TRUE(poz);
    {
        // Refused to read while open for writing: nothing is kept or set.
        CServisZaPodesavanjeKSOPriPromeniGeometrijePozicije zauzet(mgr, m_pozicija);
        poz->SetGeometrijuSipke(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(0, 400, 0)})));
    }
    mgr.closeobj(poz);
    EXPECT_NEAR(PrvaSipka().GetGabarit().GetMinTeme().GetY(), -50, 1e-6);
}
} // namespace
} // namespace ServisZaPodesavanjeKSOPriPromeniGeometrijePozicijeTests
