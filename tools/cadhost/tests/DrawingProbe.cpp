// An application for the host program's drawing test: it registers the test classes and three
// commands, STVTESTADD (adds the test content to the drawing), STVTESTCHECK (says where the
// test entity's pointer leads) and STVTESTPOINT (asks a point and prints it in the world).
#include "../../../testkit/DrawingTestClasses.h"
#include "host/AcEdJig.h"
#include "host/Arx.h"
#include "host/EdCommandStack.h"
#include "host/HostAppServices.h"

namespace
{
void Add()
{
    AddTestContent(*acdbHostApplicationServices()->workingDatabase());
}

void Point()
{
    AcEdJig jig;
    AcGePoint3d p;
    if (jig.acquirePoint(p) == AcEdJig::kNormal) acutPrintf(L"Point %g,%g,%g\n", p.x, p.y, p.z);
}

void Check()
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* blocks = nullptr;
    db->getBlockTable(blocks, AcDb::kForRead);
    AcDbBlockTableRecord* model = nullptr;
    blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
    blocks->close();
    AcDbBlockTableRecordIterator* it = nullptr;
    model->newIterator(it);
    for (; !it->done(); it->step())
    {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
        if (auto* test = CTestEntity::cast(entity))
        {
            CTestObject* object = nullptr;
            if (acdbOpenObject(object, test->m_target, AcDb::kForRead) == Acad::eOk)
            {
                acutPrintf(L"The pointer leads to %d \"%s\".\n", object->m_value, object->m_text.c_str());
                object->close();
            }
            else
                acutPrintf(L"The pointer leads nowhere.\n");
            acutPrintf(L"The test entity's size is %g.\n", test->m_size);
        }
        entity->close();
    }
    delete it;
    model->close();
}
} // namespace

extern "C" STV_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void*)
{
    if (msg == AcRx::kInitAppMsg)
    {
        CTestObject::rxInit();
        CTestEntity::rxInit();
        acedRegCmds->addCommand(L"STVDRAWINGPROBE", L"STVTESTADD", L"STVTESTADD", ACRX_CMD_MODAL, Add);
        acedRegCmds->addCommand(L"STVDRAWINGPROBE", L"STVTESTCHECK", L"STVTESTCHECK", ACRX_CMD_MODAL, Check);
        acedRegCmds->addCommand(L"STVDRAWINGPROBE", L"STVTESTPOINT", L"STVTESTPOINT", ACRX_CMD_MODAL, Point);
    }
    else if (msg == AcRx::kUnloadAppMsg)
    {
        acedRegCmds->removeGroup(L"STVDRAWINGPROBE");
        deleteAcRxClass(CTestEntity::desc());
        deleteAcRxClass(CTestObject::desc());
    }
    return AcRx::kRetOK;
}

ACRX_DEFINE_API_VERSION
