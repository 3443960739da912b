// Bar positions with straight bars along x and their constant series in plan, in a drawing of
// 1 m units whose series lines keep their spacings as given.
#pragma once

#include "testkit/CommandLineFixture.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "testkit/TestKlase.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/PoznavalacKvantaRazmaka.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

class SerijeUOsnoviFixture : public CommandLineFixture
{
protected:
    // Spacings as given, not in steps.
    struct BezKvanta : APoznavalacKvantaRazmaka
    {
        double DajKvantRazmaka() override { return 0.0; }
        static APoznavalacKvantaRazmaka* Napravi() { return new BezKvanta; }
    };

    void SetUp() override
    {
        CommandLineFixture::SetUp();
        m_fabrika = APoznavalacKvantaRazmaka::m_factory;
        APoznavalacKvantaRazmaka::m_factory = &BezKvanta::Napravi;
        ASSERT_TRUE(RegistrujKlase());
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        ASSERT_TRUE(CDokument::InitDocument(&m_db));
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        ASSERT_TRUE(d->SetKolikoJeMetaraACADUnit(1.0));
        m_idOplata = d->GetTekucaOplata();
        mgr.closeobj(d);
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        APoznavalacKvantaRazmaka::m_factory = m_fabrika;
        CommandLineFixture::TearDown();
    }

    static const CToler& Tol() { return CToler::gDefltTol; }

    CId Pozicija(CPoliLinija3d const& bar, int broj, const wchar_t* oblArm = L"12")
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_idOplata));
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(broj);
        p->SetStrCelik(L"B500B");
        p->SetStrOblArm(oblArm);
        CGeometrijaSipke g(bar);
        g.SetNormala(CVektor(0, 0, 1), Tol());
        p->SetGeometrijuSipke(g);
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return id;
    }
    // Bars h long along x from x0, each placed by its middle, every razmak from y0 + sirina down
    // to y0; at the angle ugao to the line (-pi/2 turns them to run against x).
    CId Serija(const CId& pozicija, double h, double sirina, double razmak, double x0 = 0, double y0 = 0,
               double ugao = std::numbers::pi / 2)
    {
        CLinijaSerije linija;
        linija.SetDuz(CDuz(CTacka(x0 + h / 2, y0 + sirina, 0), CTacka(x0 + h / 2, y0, 0)), CVektor(0, 0, 1),
                      Tol());
        linija.SetUgao(ugao, -1, Tol(), 0);
        linija.SetRazmakNaSegmentu(0, razmak);
        auto* s = new CKonstSerijaUosnovi;
        s->SetLinijaSerije(linija);
        CBaseManager mgr;
        auto* poz = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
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
    // Whether the object or entity is in the drawing.
    bool Postoji(const CId& id)
    {
        CBaseManager mgr;
        S4Object* o = mgr.getobjR(id);
        mgr.closeobj(o);
        S4Entity* e = o ? nullptr : mgr.getentR(id);
        mgr.closeent(e);
        return o != nullptr || e != nullptr;
    }

    APoznavalacKvantaRazmaka::Fabrika m_fabrika = nullptr;
    AcDbDatabase m_db;
    CId m_idOplata;
};
