// Two formworks of a working drawing for the position-change tests. Formwork A holds: 1 a
// constant bent bar with a bar, a representative bar, a cross section and one series of each
// of the six kinds; 2 a variable position; 3 a ring; 4 a spiral; 5 an empty constant position
// with the bent bar of 1. Formwork B holds 1 a constant position. Nothing of the user's is read.
#pragma once

#include "testkit/DokumentFixture.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/TestKlase.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

class PozicijeOplataFixture : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        {
            CBaseManager mgr(&m_db);
            CDokument* d = CDokument::getW(mgr);
            m_oplataA = d->GetTekucaOplata();
            m_oplataB = d->DodajOplatu(mgr, new COplata);
            mgr.closeobj(d);
        }
        ASSERT_FALSE(m_oplataB.IsNull());

        m_konst = Pozicija(m_oplataA, new CPozicijaSipke, 1, SavijenaSipka());
        m_prom = Pozicija(m_oplataA, new CVarPozicijaSipke, 2, SavijenaSipka());
        CGeometrijaSipke krug, spirala;
        ASSERT_EQ(1, krug.SetKrug(CTacka(0, 0, 0), CTacka(20, 0, 0), 5, CVektor::zVektor));
        ASSERT_EQ(1, spirala.SetSpirala(CTacka(0, 0, 0), CTacka(50, 0, 0), 5, 10, CVektor::zVektor));
        m_krug = Pozicija(m_oplataA, new CPozicijaSipke, 3, krug);
        m_spirala = Pozicija(m_oplataA, new CPozicijaSipke, 4, spirala);
        m_prazna = Pozicija(m_oplataA, new CPozicijaSipke, 5, SavijenaSipka());
        m_pozicijaB = Pozicija(m_oplataB, new CPozicijaSipke, 1, SavijenaSipka());

        m_sipka = U(m_konst, 0, new CSipka);
        m_reprezent = U(m_konst, 0, new CReprezent);
        m_presek = U(m_konst, 2, new CPoprecniPresek);
        m_serije = {U(m_konst, 1, new CKonstSerijaUosnovi),
                    U(m_konst, 1, new CKonstSerijaUpoduznomPreseku),
                    U(m_konst, 1, new CKonstSerijaUpoprecnomPreseku),
                    U(m_konst, 1, new CPromSerijaUosnovi),
                    U(m_konst, 1, new CPromSerijaUpoduznomPreseku),
                    U(m_konst, 1, new CPromSerijaUpoprecnomPreseku)};
        for (const CId& id : m_serije)
            ASSERT_FALSE(id.IsNull());
        ASSERT_FALSE(m_sipka.IsNull() || m_reprezent.IsNull() || m_presek.IsNull());
    }

    // An L of legs 100 and 40 in plan, from (0, 0).
    static CGeometrijaSipke SavijenaSipka()
    {
        CGeometrijaSipke g;
        g.SetPoliLinija3d(Poli({CTacka(0, 40, 0), CTacka(0, 0, 0), CTacka(100, 0, 0)}), CToler::gDefltTol);
        return g;
    }

    CId Pozicija(const CId& oplata, APozicijaSipke* p, int broj, const CGeometrijaSipke& g)
    {
        p->SetRedniBr(broj);
        p->SetGeometrijuSipke(g);
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        EXPECT_FALSE(id.IsNull());
        return id;
    }

    // Into entity list i of the position.
    CId U(const CId& pozicija, int i, S4Entity* e)
    {
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<CS4Sadrzalac*>(mgr.getobjW(pozicija));
        EXPECT_TRUE(s);
        CId id = std::unique_ptr<AEntityIdArray>(s->EntityArrayW(i))->DodajNovi(e, mgr);
        mgr.closeobj(s);
        return id;
    }

    // The ids of entity list i of the position.
    std::vector<CId> Lista(const CId& pozicija, int i)
    {
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<CS4Sadrzalac*>(mgr.getobjR(pozicija));
        std::vector<CId> ids;
        if (!s) return ids;
        std::unique_ptr<AEntityIdArray> lista(s->EntityArrayR(i));
        for (int k = 0; k < lista->BrojElemenata(); ++k)
            ids.push_back(lista->DajId(k));
        mgr.closeobj(s);
        return ids;
    }

    // The bar positions of the formwork, in order.
    std::vector<CId> Pozicije(const CId& oplata)
    {
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjR(oplata));
        std::vector<CId> ids;
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(0));
        for (int k = 0; k < lista->BrojElemenata(); ++k)
            ids.push_back(lista->DajId(k));
        mgr.closeobj(o);
        return ids;
    }

    // Changes the object, open for writing, as class T.
    template <class T> void MenjajObjekat(const CId& id, const std::function<void(T&)>& izmena)
    {
        CBaseManager mgr(&m_db);
        auto* t = dynamic_cast<T*>(mgr.getobjW(id));
        ASSERT_TRUE(t);
        izmena(*t);
        mgr.closeobj(t);
    }
    template <class T> void MenjajEntitet(const CId& id, const std::function<void(T&)>& izmena)
    {
        CBaseManager mgr(&m_db);
        auto* t = dynamic_cast<T*>(mgr.getentW(id));
        ASSERT_TRUE(t);
        izmena(*t);
        mgr.closeent(t);
    }
    template <class T, class R> R CitajEntitet(const CId& id, const std::function<R(const T&)>& citanje)
    {
        CBaseManager mgr(&m_db);
        auto* t = dynamic_cast<T*>(mgr.getentR(id));
        EXPECT_TRUE(t);
        R r = t ? citanje(*t) : R();
        mgr.closeent(t);
        return r;
    }

    CId m_oplataA, m_oplataB;
    CId m_konst, m_prom, m_krug, m_spirala, m_prazna, m_pozicijaB;
    CId m_sipka, m_reprezent, m_presek;
    // Constant and variable in plan, in longitudinal section, in cross section.
    std::vector<CId> m_serije;
};
