/*
 * Adds one version number to the instance base's record and nothing else. The writer files 1 and
 * the reader accepts 1 alone, so a field added here needs a new number and a reader that still
 * takes 1.
 */
#include "s3convert/DbSys/SpecifikatorBase.h"

#include "s3convert/DbSys/LegacyRecord.h"

ACRX_DEFINE_MEMBERS(ClSpecifikatorBase)

bool ClSpecifikatorBase::rxInit()
{
    return newAcRxClass(L"ClSpecifikatorBase", L"ClInstancaBase", 0, 0, 0, nullptr, nullptr, nullptr) !=
           nullptr;
}

Acad::ErrorStatus ClSpecifikatorBase::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = ClInstancaBase::dwgOutFields(filer)) return es;
    filer->writeInt32(1);
    return filer->filerStatus();
}

Acad::ErrorStatus ClSpecifikatorBase::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = ClInstancaBase::dwgInFields(filer)) return es;
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    return verzija == 1 ? Acad::eOk : RefuseLegacyRecord(filer);
}
