// The bar's bent geometry before its transform, with the map of its segments, and the pointer
// kind of each end choice of the splicing dialog.
#include "CrtezTest.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Sipka.h"

#include <gtest/gtest.h>

#include <memory>

namespace SipkaTests
{
class SipkaTest : public CCrtezTest
{
protected:
    // A bar under a translation in a position of the L bar of "12" with the given end kinds.
    CId Sipka(ETipKuke kuka1, ETipKuke kuka2)
    {
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(Oplata()));
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(++m_nPozicija);
        p->SetGeometrijuSipke(
            CGeometrijaSipke(Poli({CTacka(0, 100, 0), CTacka(0, 0, 0), CTacka(300, 0, 0)})));
        p->SetTipKuke(1, kuka1);
        p->SetTipKuke(2, kuka2);
        p->SetStrCelik(L"B500B");
        p->SetStrOblArm(L"12");
        const CId poz = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        auto* s = new CSipka;
        CTransform t;
        t.Transliraj(CVektor(1000, 0, 0));
        s->SetTransform(t);
        auto* w = static_cast<APozicijaSipke*>(mgr.getobjW(poz));
        const CId id = std::unique_ptr<AEntityIdArray>(w->EntityArrayW(0))->DodajNovi(s, mgr);
        mgr.closeobj(w);
        return id;
    }

    int m_nPozicija = 0;
};

// What the position bends, in its own frame: the hooks and the rounded corner come in the map as
// negative entries, the two legs as their own segments.
TEST_F(SipkaTest, TheBentGeometryIsThePositionsBeforeTheTransform)
{
    const struct
    {
        const char* ime;
        ETipKuke kuka1, kuka2;
        int kuka;
    } slucajevi[] = {
        {"plain ends", etkSlobodan, etkSlobodan, 0},
        {"a hook at the start", etkKuka, etkSlobodan, 1},
        {"hooks at both ends", etkKuka, etkKuka, 2},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        const CId id = Sipka(c.kuka1, c.kuka2);
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<ASipka*>(mgr.getentR(id));
        ASSERT_TRUE(s);
        CGeometrijaSipke g;
        CArray<int> mapa;
        EXPECT_EQ(1, s->DajSavijenuGeometriju(g, &mapa));
        CPoliLinija3d ocekivana;
        OCArray<int> izvori;
        const APozicijaSipke* p = s->Pozicija();
        ASSERT_TRUE(p);
        p->DajSavijenuPoliliniju(p->GetGeometrijuSipke(), ocekivana, &izvori, true, true, nullptr);
        mgr.closeent(s);
        EXPECT_TRUE(g.GetPoliLinija3d().PodudarniCvorovi(ocekivana, CToler::gDefltTol));
        ASSERT_EQ(g.GetPoliLinija3d().BrojSegmenata(), mapa.GetSize());
        int nogu = 0, negativnih = 0;
        for (int i = 0; i < mapa.GetSize(); ++i)
        {
            EXPECT_EQ(izvori[i], mapa[i]) << i;
            (mapa[i] >= 0 ? nogu : negativnih)++;
        }
        EXPECT_EQ(2, nogu);
        // The rounded corner and, for each hook, at least its arc.
        EXPECT_GE(negativnih, 1 + c.kuka);
        EXPECT_EQ(c.kuka1 == etkKuka, mapa[0] < 0);
        EXPECT_EQ(c.kuka2 == etkKuka, mapa[mapa.GetUpperBound()] < 0);
        // Still in the position's frame: the transform moves it by 1000.
        EXPECT_LT(g.GetPoliLinija3d().GetGabarit().GetMaxTeme().GetX(), 500);
    }
}

TEST(SipkaBezPozicije, HasNoBentGeometry)
{
    CSipka s;
    CGeometrijaSipke g(Poli({CTacka(0, 0, 0), CTacka(1, 0, 0)}));
    CArray<int> mapa;
    mapa.Add(7);
    EXPECT_EQ(0, s.DajSavijenuGeometriju(g, &mapa));
    EXPECT_EQ(0, g.GetPoliLinija3d().BrojSegmenata());
    EXPECT_EQ(0, mapa.GetSize());
}

// Every end choice, unchecked and checked; a thread with every coupler kind and beyond.
TEST(SipkaPokazivaci, EachEndChoiceHasItsPointer)
{
    const struct
    {
        int odabir, spojnica, provereno, pokazivac;
    } slucajevi[] = {
        {0, 0, 0, 0}, {0, 0, 1, 0},  {1, 0, 0, 1},  {1, 0, 1, 2},  {2, 0, 0, 5},  {2, 0, 1, 6},
        {3, 0, 0, 3}, {3, 0, 1, 4},  {4, 0, 0, 7},  {4, 0, 1, 8},  {5, 0, 0, 9},  {5, 0, 1, 9},
        {6, 0, 0, 0}, {6, 1, 0, 10}, {6, 2, 1, 11}, {6, 3, 0, 12}, {6, 4, 0, 0},  {6, -1, 0, 0},
        {7, 0, 0, 0}, {7, 2, 1, 0},  {8, 0, 1, 0},  {9, 0, 0, 0},  {-1, 0, 1, 0}, {1, 3, 0, 1},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(c.pokazivac, ASipka::DajVrstuPokazivacaOdOdabira(c.odabir, c.spojnica, c.provereno))
            << c.odabir << ", coupler " << c.spojnica << ", checked " << c.provereno;
}
} // namespace SipkaTests
