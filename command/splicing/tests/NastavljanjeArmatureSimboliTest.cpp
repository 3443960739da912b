// Moving the symbols of the pieces of a splicing apart.
#include "command/splicing/NastavljanjeArmature.h"
#include "command/splicing/tests/SerijeUOsnoviFixture.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/series/OblastSerije.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/PromSerijaUCrtezu.h"

#include <gtest/gtest.h>

#include <cmath>

namespace NastavljanjeArmatureSimboliTests
{
class SimboliTest : public SerijeUOsnoviFixture
{
protected:
    void SetUp() override
    {
        SerijeUOsnoviFixture::SetUp();
        m_poz = Pozicija(Poli({CTacka(0, 0, 0), CTacka(300, 0, 0)}), 1);
    }
    // A series of 300 long bars on a line 'duzina' long from y0 + duzina down to y0, its symbol
    // in the middle of the line.
    CId Serija300(double duzina, double y0)
    {
        const CId id = Serija(m_poz, 300, duzina, 50, 0, y0);
        CBaseManager mgr;
        auto* s = static_cast<CKonstSerijaUosnovi*>(mgr.getentW(id));
        CLinijaSerije linija = s->GetLinijaSerije();
        linija.SetParamPresekaLS(0.5);
        s->SetLinijaSerije(linija);
        mgr.closeent(s);
        return id;
    }
    double LS(const CId& id)
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(id));
        const double r = s ? s->GetLinijaSerije().GetParamPresekaLS() : -1;
        mgr.closeent(s);
        return r;
    }
    // The y of the representative symbol's middle in the drawing.
    double SimbolY(const CId& id)
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(id));
        auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjR(s->GetParent()));
        const CPoliLinija3d p = s->GetGeometrijuSimbolaSipke(-1, nullptr, poz, 0, -1, -1, 1, 0);
        mgr.closeobj(poz);
        mgr.closeent(s);
        return (p.GetCvor(0).GetY() + p.GetCvor(p.BrojCvorova() - 1).GetY()) / 2;
    }
    static OCArray<CId> Lista(std::initializer_list<CId> l)
    {
        OCArray<CId> ids;
        for (const CId& id : l)
            ids.Add(id);
        return ids;
    }
    CId m_poz;
};

TEST_F(SimboliTest, TheFirstOfTwoSymbolsOnOneAnotherMovesUntilTheBoxesKeepTheDistance)
{
    const CId a = Serija300(500, 0), b = Serija300(500, 0);
    ASSERT_NEAR(250, SimbolY(a), 1e-6);
    CNastavljanjeArmature::UrediSimvoleDaSeNePreklapaju(Lista({a, b}), 20, Tol());
    // Boxes 300 x 30: 20 clear takes 50 along the line, one step of 2 at a time.
    EXPECT_NEAR(0.6, LS(a), 1e-9);
    EXPECT_NEAR(200, SimbolY(a), 1e-6);
    // b then finds a's new box exactly 20 away.
    EXPECT_NEAR(0.5, LS(b), 1e-9);
    EXPECT_NEAR(250, SimbolY(b), 1e-6);

    // Listed the other way round, b is the one visited first.
    const CId c = Serija300(500, 0), d = Serija300(500, 0);
    CNastavljanjeArmature::UrediSimvoleDaSeNePreklapaju(Lista({d, c}), 20, Tol());
    EXPECT_NEAR(0.6, LS(d), 1e-9);
    EXPECT_NEAR(0.5, LS(c), 1e-9);
}

TEST_F(SimboliTest, ABlockedStepForwardGivesTheStepBack)
{
    // c's box lies just below the place a would take going forward.
    const CId a = Serija300(500, 0), b = Serija300(500, 0), c = Serija300(500, -80);
    CNastavljanjeArmature::UrediSimvoleDaSeNePreklapaju(Lista({a, b, c}), 20, Tol());
    EXPECT_NEAR(0.4, LS(a), 1e-9);
    EXPECT_NEAR(300, SimbolY(a), 1e-6);
    EXPECT_NEAR(0.5, LS(b), 1e-9);
    EXPECT_NEAR(0.5, LS(c), 1e-9);
}

TEST_F(SimboliTest, WhatLeavesTheSymbolsWhereTheyAre)
{
    struct Slucaj
    {
        const char* naziv;
        double duzina, y0Drugog, razmak;
    };
    // A line of 60 leaves no candidate inside its margins of 0.6; boxes 50 apart are clear at
    // 20 and at 50, not at 50.5; no clear distance does nothing.
    const Slucaj slucajevi[] = {
        {"short line", 60, 0, 20},
        {"clear", 500, 80, 20},
        {"clear at the distance", 500, 80, 50},
        {"zero distance", 500, 0, 0},
        {"negative distance", 500, 0, -20},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.naziv);
        const CId a = Serija300(s.duzina, 0), b = Serija300(s.duzina, s.y0Drugog);
        CNastavljanjeArmature::UrediSimvoleDaSeNePreklapaju(Lista({a, b}), s.razmak, Tol());
        EXPECT_NEAR(0.5, LS(a), 1e-12);
        EXPECT_NEAR(0.5, LS(b), 1e-12);
    }
    const CId a = Serija300(500, 0), b = Serija300(500, 80);
    CNastavljanjeArmature::UrediSimvoleDaSeNePreklapaju(Lista({a, b}), 50.5, Tol());
    EXPECT_NE(0.5, LS(a));
}

TEST_F(SimboliTest, OnlyBarsChangeNothing)
{
    const CId s1 = Sipka(m_poz), s2 = Sipka(m_poz);
    // The series' symbol lies on the bars.
    const CId serija = Serija300(500, -250);
    CNastavljanjeArmature::UrediSimvoleDaSeNePreklapaju(Lista({s1, s2}), 20, Tol());
    EXPECT_NEAR(0.5, LS(serija), 1e-12);
    // With a series among them the series moves off the bars.
    CNastavljanjeArmature::UrediSimvoleDaSeNePreklapaju(Lista({s1, serija, s2}), 20, Tol());
    EXPECT_NE(0.5, LS(serija));
}
// Two variable series of one position over the trapezoid of bars along y (450 at x 500 down to
// 300 at x 0, every 50): the first moves by its bar parameter until the bent bars' boxes keep
// the distance; the second stays.
TEST_F(SimboliTest, AVariableSeriesMovesByItsBarParameter)
{
    COblastSerije oblast;
    ASSERT_EQ(1, oblast.Init(Poli({CTacka(0, 0, 0), CTacka(500, 0, 0), CTacka(500, 450, 0), CTacka(0, 300, 0),
                                   CTacka(0, 0, 0)}),
                             1, Tol()));
    CLinijaSerije linija;
    linija.SetDuz(CDuz(CTacka(500, 150, 0), CTacka(0, 150, 0)), CVektor(0, 0, 1), Tol());
    ASSERT_EQ(1, oblast.NapraviLinijuSerije(linija, -1, Tol(), 0));
    ASSERT_EQ(1, linija.SetRazmakNaSegmentu(0, 50));
    CId pozicija, a;
    PromSerijaUCrtezu(m_idOplata, oblast, linija, Poli({CTacka(0, 0, 0), CTacka(0, 100, 0)}), pozicija, a);
    ASSERT_FALSE(a.IsNull());
    CId b;
    {
        CBaseManager mgr;
        auto* s = new CPromSerijaUosnovi;
        s->SetOblastSerije(oblast);
        s->SetLinijaSerije(linija);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
        b = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(1))->DodajNovi(s, mgr);
        mgr.closeobj(p);
    }
    auto parametar = [&](const CId& id)
    {
        CBaseManager mgr;
        const auto* s = static_cast<const CPromSerijaUosnovi*>(mgr.getentR(id));
        const double p = s->GetParamSipke();
        mgr.closeent(s);
        return p;
    };
    CNastavljanjeArmature::UrediSimvoleDaSeNePreklapaju(Lista({a, b}), 20, Tol());
    // The nearest free bar two spacings on: 100 of the line's 500, forward first.
    EXPECT_NEAR(0.7, parametar(a), 0.05);
    EXPECT_NEAR(0.5, parametar(b), 1e-12);
    // Once apart nothing moves.
    const double pa = parametar(a);
    CNastavljanjeArmature::UrediSimvoleDaSeNePreklapaju(Lista({a, b}), 20, Tol());
    EXPECT_DOUBLE_EQ(pa, parametar(a));
    EXPECT_NEAR(0.5, parametar(b), 1e-12);
}
} // namespace NastavljanjeArmatureSimboliTests
