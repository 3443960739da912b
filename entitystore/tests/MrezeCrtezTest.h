// A drawing in metres with Q188 mesh positions (2.15 x 6.00 sheets) and their meshes, for the
// tests of cutting indices and the cutting plan.
#pragma once

#include "CrtezTest.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Mreza.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/Tabla.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

// A b x l sheet (metres) with its outline at the offset, optionally laid whole or with a bend
// line across at height savijanje.
inline CTabla Tabla(double b, double l, double dx = 0, double dy = 0, int cela = 0, double savijanje = -1)
{
    int greska = 0;
    CPovrsina2dSDuzimaSavijanja p;
    p.PostaviPovrsinu2d(
        CPovrsina2d(CPoliLinija2d(CGabarit2d(CTacka2d(dx, dy), CTacka2d(dx + b, dy + l))), greska));
    if (savijanje >= 0)
    {
        CArray<CDuz2d, CDuz2d const&> duzi;
        duzi.Add(CDuz2d(CTacka2d(dx, dy + savijanje), CTacka2d(dx + b, dy + savijanje)));
        p.PostaviNizDuzijSavijanja2d(duzi);
    }
    CTabla t;
    t.SetPovrsina(p);
    t.SetCela(cela);
    return t;
}

class CMrezeCrtezTest : public CCrtezTest
{
protected:
    void SetUp() override
    {
        CCrtezTest::SetUp();
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d && d->SetKolikoJeMetaraACADUnit(1.0));
        mgr.closeobj(d);
    }

    // A position of the formwork (the current one for none) of the typical mesh of the base.
    CId Pozicija(int redniBroj = 1, CId oplata = CId(), const wchar_t* mreza = L"Q188")
    {
        if (oplata.IsNull()) oplata = Oplata();
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        auto* p = new CPozicijaMreze;
        CKarakteristikeMreze k;
        EXPECT_TRUE(gBazaTipskihMreza.Get(mreza, k));
        p->SetKarakteristikeMreze1(k);
        p->SetB(2.15);
        p->SetL(6.0);
        p->SetRedniBroj(redniBroj);
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return id;
    }

    // A mesh of the position with the sheets, numbered as it is added.
    CId Mreza(const std::vector<CTabla>& table, CId pozicija = CId(), int obostrano = 0)
    {
        if (pozicija.IsNull()) pozicija = m_pozicija;
        CBaseManager mgr(&m_db);
        auto* m = new CMreza;
        m->SetObostrano(obostrano);
        for (const CTabla& t : table)
            m->GetArrTabli().Add(t);
        auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(pozicija));
        const CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(0))->DodajNovi(m, mgr);
        mgr.closeobj(p);
        auto* w = static_cast<CMreza*>(mgr.getentW(id));
        w->GenerisiIndexeSecenja();
        mgr.closeent(w);
        return id;
    }

    std::vector<int> Indeksi(const CId& id)
    {
        CBaseManager mgr(&m_db);
        auto* m = static_cast<CMreza*>(mgr.getentR(id));
        std::vector<int> v;
        for (int i = 0; m && i < m->GetBrojTabli(); ++i)
            v.push_back(m->GetArrTabli()[i].GetIndexSecenja());
        if (m) mgr.closeent(m);
        return v;
    }

    CId m_pozicija;
};
