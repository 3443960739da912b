// An application for the host program's drawing test: it registers the test classes and the
// commands STVTESTADD (adds the test content to the drawing), STVTESTCHECK (says where the
// test entity's pointer leads), STVTESTPOINT (asks a point and prints it in the world),
// STVTESTCOUNTER (adds an entity that counts its drawings) and STVTESTDRAWS (prints the count).
#include "../../../testkit/DrawingTestClasses.h"
#include "host/AcEdJig.h"
#include "host/Arx.h"
#include "host/EdCommandStack.h"
#include "host/HostAppServices.h"

// An entity that counts how often it is drawn, and how often it was open for writing then.
class CDrawCounter : public AcDbEntity
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CDrawCounter)

    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    Adesk::Boolean subWorldDraw(AcGiWorldDraw*) override
    {
        ++s_draws;
        if (isWriteEnabled()) ++s_writable;
        return true;
    }
    static inline int s_draws = 0;
    static inline int s_writable = 0;
};
ACRX_DXF_DEFINE_MEMBERS(CDrawCounter, AcDbEntity, 0, L"STVTESTCOUNTER", L"Stavrix7")

namespace
{
void AddCounter()
{
    AcDbBlockTable* blocks = nullptr;
    acdbHostApplicationServices()->workingDatabase()->getBlockTable(blocks, AcDb::kForRead);
    AcDbBlockTableRecord* model = nullptr;
    blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    blocks->close();
    auto* counter = new CDrawCounter;
    model->appendAcDbEntity(counter);
    counter->close();
    model->close();
}

void Draws()
{
    acutPrintf(L"Drawn %d times, %d of them open for writing.\n", CDrawCounter::s_draws,
               CDrawCounter::s_writable);
}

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
        CDrawCounter::rxInit();
        acedRegCmds->addCommand(L"STVDRAWINGPROBE", L"STVTESTADD", L"STVTESTADD", ACRX_CMD_MODAL, Add);
        acedRegCmds->addCommand(L"STVDRAWINGPROBE", L"STVTESTCHECK", L"STVTESTCHECK", ACRX_CMD_MODAL, Check);
        acedRegCmds->addCommand(L"STVDRAWINGPROBE", L"STVTESTPOINT", L"STVTESTPOINT", ACRX_CMD_MODAL, Point);
        acedRegCmds->addCommand(L"STVDRAWINGPROBE", L"STVTESTCOUNTER", L"STVTESTCOUNTER", ACRX_CMD_MODAL,
                                AddCounter);
        acedRegCmds->addCommand(L"STVDRAWINGPROBE", L"STVTESTDRAWS", L"STVTESTDRAWS", ACRX_CMD_MODAL, Draws);
    }
    else if (msg == AcRx::kUnloadAppMsg)
    {
        acedRegCmds->removeGroup(L"STVDRAWINGPROBE");
        deleteAcRxClass(CDrawCounter::desc());
        deleteAcRxClass(CTestEntity::desc());
        deleteAcRxClass(CTestObject::desc());
    }
    return AcRx::kRetOK;
}

ACRX_DEFINE_API_VERSION
