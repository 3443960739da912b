// A working drawing with a document, a formwork with a bar position of polyline geometry, one
// of spiral geometry and a mesh position, and helpers that draw entities into it; prompts
// answered from the input queue.
#pragma once

#include "testkit/DokumentFixture.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/OblastZaPravljenjeBamTecProstiraka.h"
#include "entitystore/Oplata.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Referenca.h"
#include "entitystore/Specifikator.h"
#include "entitystore/Serija.h"
#include "entitystore/Simbol.h"
#include "entitystore/Sipka.h"
#include "testkit/TestKlase.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <memory>

// The working drawing: a formwork with a bar position of polyline geometry, one of spiral
// geometry, and a mesh position.
class ArmaturaFixture : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getR(mgr);
        m_oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        CGeometrijaSipke spirala;
        ASSERT_EQ(1, spirala.SetSpirala(CTacka(0, 0, 0), CTacka(50, 0, 0), 5, 10, CVektor::zVektor));
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayW(0));
        m_poli = pozicije->DodajNovi(new CPozicijaSipke, mgr);
        auto* p = new CPozicijaSipke;
        p->SetGeometrijuSipke(spirala);
        m_spirala = pozicije->DodajNovi(p, mgr);
        m_mreze = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(new CPozicijaMreze, mgr);
        mgr.closeobj(o);
    }

    // Into entity list i of the container.
    CId U(const CId& sadrzalac, int i, S4Entity* e)
    {
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<CS4Sadrzalac*>(mgr.getobjW(sadrzalac));
        EXPECT_TRUE(s);
        CId id = std::unique_ptr<AEntityIdArray>(s->EntityArrayW(i))->DodajNovi(e, mgr);
        mgr.closeobj(s);
        return id;
    }

    CId Dodaj(S4Entity* e)
    {
        CBaseManager mgr(&m_db);
        CId id;
        EXPECT_TRUE(mgr.addent(id, e));
        return id;
    }

    CId Kota(EKlasaStilaKotiranja klasa, const CId& entitet)
    {
        auto* k = new CKota;
        k->SetKlasaStilaKotiranja(klasa);
        k->AddEntity(entitet, AcGePoint3d());
        return Dodaj(k);
    }

    CId Spec(const CId& entitet, int saTablicom)
    {
        auto* s = new CSpecifikator;
        s->SetEntity(entitet);
        s->PostaviSaTablicom(saTablicom);
        return Dodaj(s);
    }

    // Nothing was left open: every entity and position opens for writing.
    void SveSeOtvaraZaPisanje(CBaseManager& mgr)
    {
        for (CEntityIterator it(&m_db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
        {
            S4Entity* e = mgr.getentW(it.getId());
            EXPECT_TRUE(e) << it.getId().GetDesc().GetString();
            mgr.closeent(e);
        }
        for (const CId& pozicija : {m_poli, m_spirala, m_mreze})
        {
            S4Object* p = mgr.getobjW(pozicija);
            EXPECT_TRUE(p);
            mgr.closeobj(p);
        }
    }

    CId m_oplata, m_poli, m_spirala, m_mreze;
};
