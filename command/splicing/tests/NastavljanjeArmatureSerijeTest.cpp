// Erasing spliced series and turning the symbols of new series.
#include "command/splicing/NastavljanjeArmature.h"
#include "command/splicing/tests/SerijeUOsnoviFixture.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

namespace NastavljanjeArmatureSerijeTests
{
// Erasing and turning on series of a drawing.
class SerijeTest : public SerijeUOsnoviFixture
{
protected:
    // The symbol of the series in the drawing.
    CPoliLinija3d Simbol(const CId& idSerije)
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(idSerije));
        EXPECT_TRUE(s);
        CPoliLinija3d r;
        if (!s) return r;
        auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjR(s->GetParent()));
        if (poz) r = s->GetGeometrijuSimbolaSipke(0, nullptr, poz, 0, -1, -1, 1, 0);
        mgr.closeobj(poz);
        mgr.closeent(s);
        return r;
    }
    int Obrnuto(const CId& idSerije)
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(idSerije));
        const int r = s ? s->GetObrnutoKanonskoZ() : -1;
        mgr.closeent(s);
        return r;
    }
};

TEST_F(SerijeTest, ErasingSeriesRemovesOnlyPositionsLeftEmpty)
{
    const CPoliLinija3d bar = Poli({CTacka(0, 0, 0), CTacka(10, 0, 0)});
    const CId dveSerije = Pozicija(bar, 1), saSipkom = Pozicija(bar, 2), jedna = Pozicija(bar, 3);
    const CId s1 = Serija(dveSerije, 10, 1, 0.2), s2 = Serija(dveSerije, 10, 1, 0.2),
              s3 = Serija(saSipkom, 10, 1, 0.2), s4 = Serija(jedna, 10, 1, 0.2);
    const CId sipka = Sipka(saSipkom);

    OCArray<CId> ids;
    ids.Add(s1);
    ids.Add(s3);
    ids.Add(sipka); // not a series: passed over
    ids.Add(s4);
    CNastavljanjeArmature::ObrisiSerije(ids);

    EXPECT_FALSE(Postoji(s1));
    EXPECT_FALSE(Postoji(s3));
    EXPECT_FALSE(Postoji(s4));
    EXPECT_TRUE(Postoji(s2));
    EXPECT_TRUE(Postoji(sipka));
    EXPECT_TRUE(Postoji(dveSerije)) << "one of its two series is left";
    EXPECT_TRUE(Postoji(saSipkom)) << "a single bar is left";
    EXPECT_FALSE(Postoji(jedna)) << "nothing is left";

    CNastavljanjeArmature::ObrisiSerije(OCArray<CId>());
    EXPECT_TRUE(Postoji(s2));
}

TEST_F(SerijeTest, SymbolsTurnToTheSideTheFlagNames)
{
    // Bars along x with a short leg at the end: the symbol turns so that the leg points to -y
    // with flag 0 and to +y with flag 1, whichever side it started on, and a second run changes
    // nothing.
    const CPoliLinija3d bar = Poli({CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 0.5, 0)});
    for (int flag : {0, 1})
        for (int pocetno : {0, 1})
        {
            const CId s = Serija(Pozicija(bar, 10 + 2 * flag + pocetno), 10, 1, 0.2);
            {
                CBaseManager mgr;
                auto* e = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentW(s));
                ASSERT_TRUE(e);
                e->SetObrnutoKanonskoZ(pocetno);
                mgr.closeent(e);
            }
            CArray<CId, const CId&> ids;
            ids.Add(s);
            CNastavljanjeArmature::PodesiObrtanjaSimvolovSerija(ids, flag, Tol());
            const CPoliLinija3d simbol = Simbol(s);
            ASSERT_EQ(simbol.BrojSegmenata(), 2);
            const double noga = simbol.GetCvor(2).GetY() - simbol.GetCvor(1).GetY();
            EXPECT_EQ(noga > 0, flag == 1) << "flag " << flag << ", turned over " << pocetno;
            const int posle = Obrnuto(s);
            CNastavljanjeArmature::PodesiObrtanjaSimvolovSerija(ids, flag, Tol());
            EXPECT_EQ(Obrnuto(s), posle) << "flag " << flag << ", turned over " << pocetno;
        }

    // A straight symbol stays with either flag.
    const CId prava = Serija(Pozicija(Poli({CTacka(0, 0, 0), CTacka(10, 0, 0)}), 20), 10, 1, 0.2);
    CArray<CId, const CId&> ids;
    ids.Add(prava);
    for (int flag : {0, 1})
    {
        CNastavljanjeArmature::PodesiObrtanjaSimvolovSerija(ids, flag, Tol());
        EXPECT_EQ(Obrnuto(prava), 0);
    }
}
} // namespace NastavljanjeArmatureSerijeTests
