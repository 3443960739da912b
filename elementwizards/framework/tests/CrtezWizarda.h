// The working drawing of the storey wizards' tests: its standard's example grade, and a drawing
// with a document whose settings files go to the local folder.
#pragma once

#include "testkit/LokalniFolderTest.h"
#include "testkit/TestKlase.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Propis.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

// The example grade of the working drawing's standard becomes celik.
inline void PostaviPrimerCelika(const wchar_t* celik)
{
    CBaseManager mgr;
    CDokument* d = CDokument::getW(mgr);
    ASSERT_TRUE(d);
    CPropis propis = d->GetPropis();
    propis.m_strCelikExample = celik;
    d->SetPropis(propis);
    mgr.closeobj(d);
}

// The working drawing's scale and metres per drawing unit.
inline void PostaviRazmeruCrteza(double razmera, double metaraPoJedinici)
{
    CBaseManager mgr;
    CDokument* d = CDokument::getW(mgr);
    ASSERT_TRUE(d);
    d->SetRazmera(razmera);
    d->SetKolikoJeMetaraACADUnit(metaraPoJedinici);
    mgr.closeobj(d);
}

// Calls f with each entity of the drawing's model space, open for read, and closes it after.
template <class F> void ZaSvakiEntitetModela(AcDbDatabase& db, F f)
{
    AcDbBlockTable* bt = nullptr;
    db.getBlockTable(bt, AcDb::kForRead);
    AcDbBlockTableRecord* ms = nullptr;
    bt->getAt(ACDB_MODEL_SPACE, ms, AcDb::kForRead);
    bt->close();
    AcDbBlockTableRecordIterator* it = nullptr;
    ms->newIterator(it);
    for (; !it->done(); it->step())
    {
        AcDbEntity* e = nullptr;
        it->getEntity(e, AcDb::kForRead);
        if (!e) continue;
        f(e);
        e->close();
    }
    delete it;
    ms->close();
}

class CCrtezSaLokalnimFolderomTest : public CLokalniFolderTest
{
protected:
    void SetUp() override
    {
        CLokalniFolderTest::SetUp();
        ASSERT_TRUE(RegistrujKlase());
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        ASSERT_TRUE(CDokument::InitDocument(&m_db));
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        CLokalniFolderTest::TearDown();
    }

    AcDbDatabase m_db;
};
