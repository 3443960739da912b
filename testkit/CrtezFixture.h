// A working drawing with a document (scale 25) for the tests of what Command draws in model
// space, with its model space listed and the drawing saved and read back.
#pragma once

#include "testkit/CommandLineFixture.h"
#include "testkit/OpisPrimitiva.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "testkit/TestKlase.h"
#include "testkit/ScratchFolder.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <memory>
#include <string>
#include <vector>

class CrtezFixture : public CommandLineFixture
{
protected:
    void SetUp() override
    {
        CommandLineFixture::SetUp();
        ASSERT_TRUE(RegistrujKlase());
        m_db = std::make_unique<AcDbDatabase>();
        acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
        ASSERT_TRUE(CDokument::InitDocument(m_db.get()));
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        d->SetRazmera(25);
        mgr.closeobj(d);
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        m_db.reset();
        CommandLineFixture::TearDown();
    }

    // The entities of model space of a drawing, in order.
    static std::vector<AcDbObjectId> ModelSpace(AcDbDatabase& db)
    {
        std::vector<AcDbObjectId> ids;
        AcDbBlockTable* blocks = nullptr;
        db.getBlockTable(blocks, AcDb::kForRead);
        AcDbBlockTableRecord* model = nullptr;
        blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
        blocks->close();
        AcDbBlockTableRecordIterator* it = nullptr;
        model->newIterator(it);
        for (; !it->done(); it->step())
        {
            AcDbObjectId id;
            it->getEntityId(id);
            ids.push_back(id);
        }
        delete it;
        model->close();
        return ids;
    }

    // What the entities of model space from index od on draw: each one's class on a line of its
    // own, then its primitives (erased ones left out).
    static std::string OpisOd(AcDbDatabase& db, size_t od)
    {
        std::string opis;
        const std::vector<AcDbObjectId> ids = ModelSpace(db);
        for (size_t i = od; i < ids.size(); ++i)
        {
            if (ids[i].isErased()) continue;
            AcDbEntity* e = nullptr;
            EXPECT_EQ(Acad::eOk, acdbOpenAcDbEntity(e, ids[i], AcDb::kForRead));
            if (!e) continue;
            AcGiWorldDraw crtez;
            e->worldDraw(&crtez);
            opis +=
                "=== " + uzorak::Utf8(e->isA()->name()) + "\n" + uzorak::Opis(crtez.geometry().primitives());
            e->close();
        }
        return opis;
    }

    // The drawing saved and read back into a new database.
    std::unique_ptr<AcDbDatabase> SavedAndRead()
    {
        std::wstring why;
        const std::wstring file = (m_folder.Path() / "crtez.dxf").wstring();
        EXPECT_EQ(Acad::eOk, m_db->dxfOut(file.c_str(), &why));
        auto read = std::make_unique<AcDbDatabase>(false);
        EXPECT_EQ(Acad::eOk, read->dxfIn(file.c_str(), &why));
        return read;
    }

    CScratchFolder m_folder;
    std::unique_ptr<AcDbDatabase> m_db;
};
