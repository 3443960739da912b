// What the footing commands' script tests share: a drawing with the local folder of the named
// sets in a temporary folder, NElem and EElem run from script lines with the resource stack
// checked, and what the run left in model space.
#pragma once

#include "elementwizards/framework/ui/DlgNoviWizard.h"
#include "elementwizards/framework/ui/KomandeWizarda.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "host/DbDatabase.h"
#include "host/DbExtents.h"
#include "host/DbSymbolTable.h"
#include "host/EdInput.h"
#include "host/ScriptInput.h"
#include "os/CodePage.h"
#include "settings/EntityDrawSettings.h"
#include "testkit/DokumentFixture.h"
#include "testkit/LokalniFolder.h"
#include "testkit/ScratchFolder.h"
#include "testkit/Uzorak.h"
#include "ui/DialogTemplate.h"
#include "ui/Driver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

class CSkriptaTemeljaTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        PostaviRazmeru(50, 0.01);
        CDlgNoviWizard::gm_nZapamcenIndeks = 0;
        m_lokalni = std::make_unique<CLokalniFolder>(m_lokalniFolder.Path());
        m_dijalog = gEntDrawSett.getR().m_Dijalog;
    }
    void TearDown() override
    {
        // The drawing settings the jig tests colour are the process's.
        gEntDrawSett.getW().m_Dijalog = m_dijalog;
        m_lokalni.reset();
        DokumentFixture::TearDown();
    }

    // NElem (EElem) with the lines; the resource stack as deep as before, the script used up.
    void NElem(const std::vector<const wchar_t*>& linije, bool izmena = false)
    {
        host::ScriptDriver skript;
        ui::Driver* pre = ui::GetDriver();
        ui::SetDriver(&skript);
        for (const wchar_t* linija : linije)
            host::Input().Push(linija);
        const int dubina = ui::ResourceModuleDepth();
        if (izmena)
            WizardEdit();
        else
            WizardNew();
        EXPECT_EQ(dubina, ui::ResourceModuleDepth());
        ui::SetDriver(pre);
        EXPECT_FALSE(host::Input().Failed()) << os::WideToUtf8(host::Input().Failure());
        EXPECT_TRUE(host::Input().Empty());
    }

    // Each entity of model space, in order, open for reading.
    template <class F> void ZaEntitete(F&& f)
    {
        AcDbBlockTable* blokovi = nullptr;
        if (m_db.getBlockTable(blokovi, AcDb::kForRead) != Acad::eOk) return;
        AcDbBlockTableRecord* model = nullptr;
        blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
        blokovi->close();
        if (!model) return;
        AcDbBlockTableRecordIterator* it = nullptr;
        model->newIterator(it);
        std::unique_ptr<AcDbBlockTableRecordIterator> vlasnik(it);
        for (; it && !it->done(); it->step())
        {
            AcDbEntity* e = nullptr;
            if (it->getEntity(e, AcDb::kForRead) != Acad::eOk) continue;
            f(e);
            e->close();
        }
        model->close();
    }

    // Each entity of model space, in order: its class and the box it fills.
    std::string Zapis()
    {
        std::string r;
        ZaEntitete(
            [&r](AcDbEntity* e)
            {
                AcDbExtents g;
                char red[256];
                if (e->getGeomExtents(g) == Acad::eOk)
                    std::snprintf(red, sizeof red, " %.4f,%.4f %.4f,%.4f\n", g.minPoint().x, g.minPoint().y,
                                  g.maxPoint().x, g.maxPoint().y);
                else
                    std::snprintf(red, sizeof red, " -\n");
                r += uzorak::Utf8(e->isA()->name()) + red;
            });
        return uzorak::BezSitnih(r);
    }

    // The entities of model space, by class name.
    std::vector<std::wstring> Entiteti()
    {
        std::vector<std::wstring> r;
        ZaEntitete([&r](AcDbEntity* e) { r.push_back(e->isA()->name()); });
        return r;
    }
    int BrojWizarda()
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        std::unique_ptr<AObjectIdArray> lista(d->ObjectArrayR(1));
        const int n = lista ? lista->BrojElemenata() : 0;
        mgr.closeobj(d);
        return n;
    }

    CScratchFolder m_lokalniFolder;
    std::unique_ptr<CLokalniFolder> m_lokalni;
    std::remove_cvref_t<decltype(gEntDrawSett.getR().m_Dijalog)> m_dijalog;
};
