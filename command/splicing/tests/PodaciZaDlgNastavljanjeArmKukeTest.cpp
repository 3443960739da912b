// The hooks at the splice ends of the pieces of a spliced series turned to one side of its area.
#include "command/splicing/PodaciZaDlgNastavljanjeArm.h"
#include "command/splicing/tests/SerijeUOsnoviFixture.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/PromSerijaUCrtezu.h"

#include <gtest/gtest.h>

namespace PodaciZaDlgNastavljanjeArmKukeTests
{
// A series of bars 0..1000 along x every 50 from y 200 down to y 0, split at x 400..600 into two
// series: the first of bars 0..600 with a hook at its end, the second of bars 400..1000 with a
// hook at its start.
class KukeTest : public SerijeUOsnoviFixture
{
protected:
    void SetUp() override
    {
        SerijeUOsnoviFixture::SetUp();
        const CId cela = Pozicija(Poli({CTacka(0, 0, 0), CTacka(1000, 0, 0)}), 1);
        m_P.m_idEntiteta = Serija(cela, 1000, 200, 50);
        m_P.m_tipKukeNastavka = etkKuka;
        m_pozicije[0] = Pozicija(Poli({CTacka(0, 0, 0), CTacka(600, 0, 0)}), 2);
        m_pozicije[1] = Pozicija(Poli({CTacka(0, 0, 0), CTacka(600, 0, 0)}), 3);
        m_komadi.Add(Serija(m_pozicije[0], 600, 200, 50, 0, 0));
        m_komadi.Add(Serija(m_pozicije[1], 600, 200, 50, 400, 0));
        Kuke(0, etkSlobodan, etkKuka);
        Kuke(1, etkKuka, etkSlobodan);
    }
    void Kuke(int i, int pocetak, int kraj)
    {
        CBaseManager mgr;
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(m_pozicije[i]));
        p->SetTipKuke(1, pocetak);
        p->SetTipKuke(2, kraj);
        mgr.closeobj(p);
    }
    int Kuka(int i, int kraj)
    {
        CBaseManager mgr;
        const auto* p = static_cast<const APozicijaSipke*>(mgr.getobjR(m_pozicije[i]));
        const int tip = p->GetTipKuke(kraj);
        mgr.closeobj(p);
        return tip;
    }
    // Which side of its bar the splice hook of piece i lies on: +1 above, -1 below, 0 none.
    int StranaKuke(int i)
    {
        CBaseManager mgr;
        const auto* s = static_cast<const CKonstSerijaUosnovi*>(mgr.getentR(m_komadi[i]));
        const CPoliLinija3d ravan = s->GetGeometrijuSimbolaSipke(-1, nullptr, nullptr, 0, -1, -1, 0, 0);
        const CPoliLinija3d savijen = s->GetGeometrijuSimbolaSipke(-1, nullptr, nullptr, 0, -1, -1, 1, 0);
        mgr.closeent(s);
        const double y = ravan.GetCvor(0).GetY();
        const double vrh =
            i == 0 ? savijen.GetCvor(savijen.BrojCvorova() - 1).GetY() : savijen.GetCvor(0).GetY();
        return vrh > y + 0.01 ? 1 : vrh < y - 0.01 ? -1 : 0;
    }

    // The two splice hooks, on the sides strana reads, turned to one side: the first piece's hook
    // stays, the second's turns where they differed (razlicite).
    template <class F> void NaJednuStranu(F strana, bool& razlicite)
    {
        const int prva = strana(0), druga = strana(1);
        ASSERT_NE(0, prva);
        ASSERT_NE(0, druga);
        razlicite = prva != druga;
        EXPECT_EQ(1, m_P.UrediStraneSimvolaKuka(m_komadi, Tol()));
        EXPECT_EQ(strana(0), strana(1));
        EXPECT_EQ(etkKuka, Kuka(0, 2));
        EXPECT_EQ(razlicite ? etkKukaObrnuta : etkKuka, Kuka(1, 1));
    }

    CPodaciZaDlgNastavljanjeArm m_P;
    CId m_pozicije[2];
    OCArray<CId> m_komadi;
};

TEST_F(KukeTest, HooksThatPointApartAreTurnedToOneSide)
{
    // Hooks of kind 1 at opposite ends of straight bars bend to opposite sides; the second piece's
    // hook turns to the first one's.
    bool razlicite = false;
    ASSERT_NO_FATAL_FAILURE(NaJednuStranu([&](int i) { return StranaKuke(i); }, razlicite));
    // Once on one side nothing changes.
    EXPECT_EQ(1, m_P.UrediStraneSimvolaKuka(m_komadi, Tol()));
    EXPECT_EQ(StranaKuke(0), StranaKuke(1));
    EXPECT_EQ(razlicite ? etkKukaObrnuta : etkKuka, Kuka(1, 1));

    // The other way round from the start: the first piece's hook sets the side.
    Kuke(1, razlicite ? etkKuka : etkKukaObrnuta, etkSlobodan);
    ASSERT_NE(StranaKuke(0), StranaKuke(1));
    EXPECT_EQ(1, m_P.UrediStraneSimvolaKuka(m_komadi, Tol()));
    EXPECT_EQ(StranaKuke(0), StranaKuke(1));
}

TEST_F(KukeTest, WhenItDoesNotApply)
{
    const struct
    {
        const char* ime;
        int kuka, pokazivac;
        int rezultat;
    } slucajevi[] = {
        {"thread", 3, 1, 1},
        {"coupler", 4, 1, 1},
        {"no splice end kind or symbol", 0, 0, 1},
        {"a symbol only", 0, 1, 1},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        Kuke(1, etkKukaObrnuta, etkSlobodan);
        ASSERT_NE(StranaKuke(0), StranaKuke(1));
        m_P.m_tipKukeNastavka = c.kuka;
        m_P.m_tipPokazivacaNastavka = c.pokazivac;
        EXPECT_EQ(c.rezultat, m_P.UrediStraneSimvolaKuka(m_komadi, Tol()));
        // The first three return before looking; a symbol alone still turns the hooks.
        EXPECT_EQ(c.kuka == 0 && c.pokazivac == 1, StranaKuke(0) == StranaKuke(1));
    }
    m_P.m_tipKukeNastavka = etkKuka;

    // The second side of the area is at x 0: a piece that does not reach it does not apply; one
    // that does is enough (touching a side counts as meeting the other).
    for (int i : {0, 1})
    {
        OCArray<CId> jedan;
        jedan.Add(m_komadi[i]);
        EXPECT_EQ(i == 0 ? 1 : 0, m_P.UrediStraneSimvolaKuka(jedan, Tol())) << i;
    }
    // No hook at an end off the sides.
    Kuke(0, etkSlobodan, etkSlobodan);
    Kuke(1, etkSlobodan, etkSlobodan);
    EXPECT_EQ(0, m_P.UrediStraneSimvolaKuka(m_komadi, Tol()));
    // The spliced series erased.
    Kuke(0, etkSlobodan, etkKuka);
    {
        CBaseManager mgr;
        mgr.removeent(m_P.m_idEntiteta);
    }
    EXPECT_EQ(0, m_P.UrediStraneSimvolaKuka(m_komadi, Tol()));
}

TEST_F(KukeTest, APositionSharedByPiecesChangesOnce)
{
    // A third piece of the second position beside the second one: its hook points the same way,
    // and the position is turned once, not back again.
    m_komadi.Add(Serija(m_pozicije[1], 600, 200, 50, 400, 0));
    Kuke(1, etkKukaObrnuta, etkSlobodan);
    ASSERT_NE(StranaKuke(0), StranaKuke(1));
    EXPECT_EQ(1, m_P.UrediStraneSimvolaKuka(m_komadi, Tol()));
    EXPECT_EQ(etkKuka, Kuka(1, 1));
    EXPECT_EQ(StranaKuke(0), StranaKuke(1));
}

// A piece whose symbol has more than one segment sets the side even when a straight piece comes
// before it: with the second piece bent up at its far end, the first piece's hook turns.
TEST_F(KukeTest, ABentPieceSetsTheSideBeforeAStraightOne)
{
    {
        CBaseManager mgr;
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(m_pozicije[1]));
        CGeometrijaSipke g(Poli({CTacka(0, 0, 0), CTacka(600, 0, 0), CTacka(600, 30, 0)}));
        g.SetNormala(CVektor(0, 0, 1), Tol());
        p->SetGeometrijuSipke(g);
        mgr.closeobj(p);
    }
    Kuke(1, etkKukaObrnuta, etkSlobodan);
    const int prva = StranaKuke(0), druga = StranaKuke(1);
    ASSERT_NE(0, prva);
    ASSERT_NE(0, druga);
    ASSERT_NE(prva, druga);
    EXPECT_EQ(1, m_P.UrediStraneSimvolaKuka(m_komadi, Tol()));
    EXPECT_EQ(etkKukaObrnuta, Kuka(0, 2));
    EXPECT_EQ(etkKukaObrnuta, Kuka(1, 1));
    EXPECT_EQ(druga, StranaKuke(0));
    EXPECT_EQ(druga, StranaKuke(1));
}

// A variable series spliced: its area's contour gives the sides, its segment 0 the first and
// segment 2 the second. The area runs from x a (the second side) to x b (the first) across the
// pieces 0..600 and 400..1000. The first side counts as reached where a piece's end lies near it
// or where either side crosses a piece (touching included); the second only where a piece's end
// lies near it. Near is within 5 point tolerances: 3 of them off is near without touching.
TEST_F(KukeTest, TheAreaOfAVariableSeriesGivesTheSides)
{
    const double blizu = -3 * Tol().GetTackaToler();
    const struct
    {
        double a, b;
        int rezultat;
    } slucajevi[] = {
        {0, 1000, 1},             // both sides at the pieces' far ends
        {0, 1100, 1},             // touching the second side meets the first too
        {blizu, 900, 1},          // the first side crosses the second piece
        {blizu, 1000 - blizu, 1}, // both near without touching
        {blizu, 1100, 0},         // the first side beyond every piece, the second not touched
        {100, 1000, 0},           // the second side crosses the first piece: not reached
        {-100, 1000, 0},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.a << ".." << c.b);
        COblastSerije oblast;
        const CTacka p0(c.b, 200, 0), p1(c.b, 0, 0), p2(c.a, 0, 0), p3(c.a, 200, 0);
        ASSERT_EQ(1, oblast.Init(Poli({p0, p1, p2, p3, p0}), 1, Tol()));
        const CPoliLinija2d kontura = oblast.GetPoli2d();
        ASSERT_EQ(4, kontura.BrojSegmenata());
        ASSERT_NEAR(c.b, kontura.GetCvor(0).GetX(), 1e-9);
        ASSERT_NEAR(c.b, kontura.GetCvor(1).GetX(), 1e-9);
        ASSERT_NEAR(c.a, kontura.GetCvor(2).GetX(), 1e-9);
        CLinijaSerije linija;
        linija.SetDuz(CDuz(CTacka(500, 200, 0), CTacka(500, 0, 0)), CVektor(0, 0, 1), Tol());
        ASSERT_EQ(1, oblast.NapraviLinijuSerije(linija, -1, Tol(), 0));
        CId pozicija, serija;
        PromSerijaUCrtezu(m_idOplata, oblast, linija, Poli({CTacka(c.a, 0, 0), CTacka(c.b, 0, 0)}), pozicija,
                          serija);
        ASSERT_FALSE(serija.IsNull());
        m_P.m_idEntiteta = serija;
        Kuke(1, etkKukaObrnuta, etkSlobodan);
        ASSERT_NE(StranaKuke(0), StranaKuke(1));
        EXPECT_EQ(c.rezultat, m_P.UrediStraneSimvolaKuka(m_komadi, Tol()));
        EXPECT_EQ(c.rezultat == 1, StranaKuke(0) == StranaKuke(1));
        EXPECT_EQ(etkKuka, Kuka(0, 2));
        EXPECT_EQ(c.rezultat == 1 ? etkKuka : etkKukaObrnuta, Kuka(1, 1));
    }
}

// The same splice with the pieces as single bars placed by their transforms, at scale 1 and
// drawn at twice the size: the hooks are read from the bars' bent geometry without the scale.
class KukeSipkeTest : public KukeTest
{
protected:
    void SetUp() override
    {
        KukeTest::SetUp();
        m_komadi.RemoveAll();
        for (int i : {0, 1})
            m_komadi.Add(Sipka(m_pozicije[i]));
    }
    // Bar i moved to x0 across at y 100, drawn at scale r.
    void Postavi(int i, double x0, double r)
    {
        CTransform T;
        T.Skaliraj(CTacka(0, 0, 0), r);
        CTransform pomak;
        pomak.Transliraj(CVektor(x0 * r, 100 * r, 0));
        T.DodajTransform(pomak);
        CBaseManager mgr;
        auto* s = static_cast<CSipka*>(mgr.getentW(m_komadi[i]));
        s->SetTransform(T);
        mgr.closeent(s);
    }
    int StranaKukeSipke(int i)
    {
        CBaseManager mgr;
        const auto* s = static_cast<const CSipka*>(mgr.getentR(m_komadi[i]));
        CGeometrijaSipke savijena;
        s->DajSavijenuGeometriju(savijena, nullptr);
        mgr.closeent(s);
        savijena.PoliLinearizuj();
        const CPoliLinija3d p = savijena.GetPoliLinija3d();
        const double vrh = i == 0 ? p.GetCvor(p.BrojCvorova() - 1).GetY() : p.GetCvor(0).GetY();
        return vrh > 0.01 ? 1 : vrh < -0.01 ? -1 : 0;
    }
};

TEST_F(KukeSipkeTest, BarPiecesTurnTheirHooksToOneSideAtAnyScale)
{
    for (double r : {1.0, 2.0})
    {
        SCOPED_TRACE(r);
        Postavi(0, 0, r);
        Postavi(1, 400, r);
        Kuke(1, etkKuka, etkSlobodan);
        bool razlicite = false;
        ASSERT_NO_FATAL_FAILURE(NaJednuStranu([&](int i) { return StranaKukeSipke(i); }, razlicite));
    }
    // Bars off the area's ends (moved along by half the area) do not reach the sides.
    Postavi(0, 500, 1);
    Postavi(1, 900, 1);
    Kuke(1, etkKuka, etkSlobodan);
    EXPECT_EQ(0, m_P.UrediStraneSimvolaKuka(m_komadi, Tol()));
}
} // namespace PodaciZaDlgNastavljanjeArmKukeTests
