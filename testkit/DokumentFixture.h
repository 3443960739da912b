// A working drawing with a document, the entity classes registered; prompts answered from the
// input queue.
#pragma once

#include "testkit/CommandLineFixture.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "testkit/TestKlase.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

class DokumentFixture : public CommandLineFixture
{
protected:
    void SetUp() override
    {
        CommandLineFixture::SetUp();
        ASSERT_TRUE(RegistrujKlase());
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        ASSERT_TRUE(CDokument::InitDocument(&m_db));
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        CommandLineFixture::TearDown();
    }
    // The drawing's scale and metres per drawing unit.
    static void PostaviRazmeru(double razmera, double metaraPoJedinici)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        d->SetRazmera(razmera);
        d->SetKolikoJeMetaraACADUnit(metaraPoJedinici);
        mgr.closeobj(d);
    }

    AcDbDatabase m_db;
};
