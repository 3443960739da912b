/*
 * Opens an object directly or through the current document's transaction manager, as the flag set
 * at construction decides. Close reads the same flag, so an object should be closed by a
 * Manipulator of the same kind that opened it.
 */
#include "s3convert/Common/Manipulator.h"

#include "host/Abort.h"
#include "host/DocManager.h"

namespace
{
const wchar_t* const kIzvor = L"Common\\Manipulator";
} // namespace

void Manipulator::Open(AcDbObjectId id, AcDbObject*& object, int mode)
{
    if (mode != 0 && mode != 1)
        acrx_abort(L"!%s@%d: %s", kIzvor, __LINE__, L"\nFATAL ERROR: unknown open mode");
    const AcDb::OpenMode nacin = mode == 0 ? AcDb::kForRead : AcDb::kForWrite;
    // This status stays when a transaction is asked for without a current document, so that case
    // ends in the abort below.
    Acad::ErrorStatus es = Acad::eNoDatabase;
    if (m_bTransakcija)
    {
        if (AcApDocument* doc = curDoc()) es = doc->transactionManager()->getObject(object, id, nacin, false);
    }
    else
        es = acdbOpenObject(object, id, nacin, false);
    if (es != Acad::eOk) acrx_abort(L"ISE...!%s@%d: %s", kIzvor, __LINE__, acadErrorStatusText(es));
}

void Manipulator::Close(AcDbObject*& object)
{
    if (!object)
        acrx_abort(L"!%s@%d: %s", kIzvor, __LINE__, L"\nFATAL ERROR: atempt to close already closed object");
    if (!m_bTransakcija)
        if (Acad::ErrorStatus es = object->close())
            acrx_abort(L"ISE...!%s@%d: %s", kIzvor, __LINE__, acadErrorStatusText(es));
    object = nullptr;
}
