// Erasing spliced series and turning the symbols of new series.
#include "command/NastavljanjeArmature.h"
#include "command/tests/CommandLineFixture.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/tests/PoliLinijaIzTacaka.h"
#include "entitystore/tests/TestKlase.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

namespace NastavljanjeArmatureSerijeTests
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// Positions with series in plan in a drawing of 1 m units.
class SerijeTest : public CommandLineFixture
{
protected:
    void SetUp() override
    {
        CommandLineFixture::SetUp();
        ASSERT_TRUE(RegistrujKlase());
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        ASSERT_TRUE(CDokument::InitDocument(&m_db));
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        ASSERT_TRUE(d->SetKolikoJeMetaraACADUnit(1.0));
        // The helpers below add their positions to this formwork, the current one of the new
        // document.
        m_idOplata = d->GetTekucaOplata();
        mgr.closeobj(d);
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        CommandLineFixture::TearDown();
    }

    // Adds a constant position with the given bar shape to the formwork and returns its id. The
    // tests give each position its own number.
    CId Pozicija(CPoliLinija3d const& bar, int broj)
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_idOplata));
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(broj);
        p->SetStrCelik(L"B500B");
        p->SetStrOblArm(L"12");
        CGeometrijaSipke g(bar);
        // A straight bar does not determine a plane, so the normal is given explicitly; +Z lays
        // the bar in plan.
        g.SetNormala(CVektor(0, 0, 1), Tol());
        p->SetGeometrijuSipke(g);
        // The array object belongs to the caller and is deleted at the end of this statement,
        // before the formwork it was taken from is closed.
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return id;
    }
    // Bars along x placed along the line x = 5 from y = 1 down to 0.
    CId Serija(const CId& pozicija)
    {
        CLinijaSerije linija;
        linija.SetDuz(CDuz(CTacka(5, 1, 0), CTacka(5, 0, 0)), CVektor(0, 0, 1), Tol());
        // The bars run along x and the placing line along -y, hence the right angle between them.
        linija.SetUgao(std::numbers::pi / 2, -1, Tol(), 0);
        // The line is 1 long, so this spacing divides it into five.
        linija.SetRazmakNaSegmentu(0, 0.2);
        auto* s = new CKonstSerijaUosnovi;
        s->SetLinijaSerije(linija);
        CBaseManager mgr;
        auto* poz = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
        // Array 1 of a position takes the series, array 0 the single bars that the next helper
        // adds. The cast above is unchecked, so the id passed in must be that of a position.
        const CId id = std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(1))->DodajNovi(s, mgr);
        mgr.closeobj(poz);
        return id;
    }
    CId Sipka(const CId& pozicija)
    {
        CBaseManager mgr;
        auto* poz = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
        const CId id = std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(0))->DodajNovi(new CSipka, mgr);
        mgr.closeobj(poz);
        return id;
    }
    // Opening an erased object gives null, and that is the whole test. After closing, the pointer
    // is only compared with null, not followed.
    bool PostojiObjekat(const CId& id)
    {
        CBaseManager mgr;
        S4Object* o = mgr.getobjR(id);
        mgr.closeobj(o);
        return o != nullptr;
    }
    // The same test for series and bars, which are opened and closed through the entity calls of
    // the manager.
    bool PostojiEntitet(const CId& id)
    {
        CBaseManager mgr;
        S4Entity* e = mgr.getentR(id);
        mgr.closeent(e);
        return e != nullptr;
    }
    // The symbol of the series in the drawing.
    CPoliLinija3d Simbol(const CId& idSerije)
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(idSerije));
        EXPECT_TRUE(s);
        // Stays empty when the series or its position cannot be opened; the segment count checked
        // by the test then fails.
        CPoliLinija3d r;
        if (!s) return r;
        // The series does not draw its symbol alone: the position that owns it is passed in, so
        // the parent is opened as well.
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
        // -1 stands for a series that could not be opened and cannot be mistaken for the values 0
        // and 1.
        const int r = s ? s->GetObrnutoKanonskoZ() : -1;
        mgr.closeent(s);
        return r;
    }

    AcDbDatabase m_db;
    CId m_idOplata;
};

TEST_F(SerijeTest, ErasingSeriesRemovesOnlyPositionsLeftEmpty)
{
    const CPoliLinija3d bar = Poli({CTacka(0, 0, 0), CTacka(10, 0, 0)});
    const CId dveSerije = Pozicija(bar, 1), saSipkom = Pozicija(bar, 2), jedna = Pozicija(bar, 3);
    // Three situations after erasing: the first position keeps s2, the second keeps a single bar,
    // and the third loses its only series and must disappear with it.
    const CId s1 = Serija(dveSerije), s2 = Serija(dveSerije), s3 = Serija(saSipkom), s4 = Serija(jedna);
    const CId sipka = Sipka(saSipkom);

    OCArray<CId> ids;
    ids.Add(s1);
    ids.Add(s3);
    ids.Add(sipka); // not a series: passed over
    ids.Add(s4);
    CNastavljanjeArmature::ObrisiSerije(ids);

    EXPECT_FALSE(PostojiEntitet(s1));
    EXPECT_FALSE(PostojiEntitet(s3));
    EXPECT_FALSE(PostojiEntitet(s4));
    EXPECT_TRUE(PostojiEntitet(s2));
    EXPECT_TRUE(PostojiEntitet(sipka));
    EXPECT_TRUE(PostojiObjekat(dveSerije)) << "one of its two series is left";
    EXPECT_TRUE(PostojiObjekat(saSipkom)) << "a single bar is left";
    EXPECT_FALSE(PostojiObjekat(jedna)) << "nothing is left";

    // An empty list is allowed and erases nothing.
    CNastavljanjeArmature::ObrisiSerije(OCArray<CId>());
    EXPECT_TRUE(PostojiEntitet(s2));
}

TEST_F(SerijeTest, SymbolsTurnToTheSideTheFlagNames)
{
    // Bars along x with a short leg at the end: the symbol turns so that the leg points to -y
    // with flag 0 and to +y with flag 1, whichever side it started on, and a second run changes
    // nothing.
    const CPoliLinija3d bar = Poli({CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 0.5, 0)});
    // Both flags are combined with both starting sides, so in each case pair one series already
    // lies right and the other has to turn.
    for (int flag : {0, 1})
        for (int pocetno : {0, 1})
        {
            // The position numbers come out as 10 to 13, one for each combination, and do not meet
            // the 20 used further down.
            const CId s = Serija(Pozicija(bar, 10 + 2 * flag + pocetno));
            {
                // The block ends the life of this manager, with the series closed, before the call
                // under test opens the series itself.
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
            // The leg is the segment from node 1 to node 2, so the sign of its change in y tells
            // which side it points to. The count checked above guarantees that node 2 exists.
            const double noga = simbol.GetCvor(2).GetY() - simbol.GetCvor(1).GetY();
            EXPECT_EQ(noga > 0, flag == 1) << "flag " << flag << ", turned over " << pocetno;
            // Kept from the first run: code that simply turned the symbol over at each call would
            // give the other value after the second.
            const int posle = Obrnuto(s);
            CNastavljanjeArmature::PodesiObrtanjaSimvolovSerija(ids, flag, Tol());
            EXPECT_EQ(Obrnuto(s), posle) << "flag " << flag << ", turned over " << pocetno;
        }

    // A straight symbol stays with either flag.
    const CId prava = Serija(Pozicija(Poli({CTacka(0, 0, 0), CTacka(10, 0, 0)}), 20));
    CArray<CId, const CId&> ids;
    ids.Add(prava);
    // The same series goes through both flags in turn. Without a leg it has no side to show, so it
    // keeps its initial 0.
    for (int flag : {0, 1})
    {
        CNastavljanjeArmature::PodesiObrtanjaSimvolovSerija(ids, flag, Tol());
        EXPECT_EQ(Obrnuto(prava), 0);
    }
}
} // namespace NastavljanjeArmatureSerijeTests
