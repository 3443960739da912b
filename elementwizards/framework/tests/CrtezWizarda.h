// The working drawing of the storey wizards' tests: its standard's example grade, and a drawing
// with a document whose settings files go to the local folder.
#pragma once

#include "testkit/LokalniFolderTest.h"
#include "testkit/TestKlase.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Propis.h"
#include "host/DbDatabase.h"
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
