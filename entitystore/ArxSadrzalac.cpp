#include "entitystore/ArxSadrzalac.h"
#include "host/DbDatabase.h"

#include <memory>

void AArxSadrzalac::IzbaciEntitet(const CId& id)
{
    for (int k = 0; k < CountEntityArrays(); ++k)
    {
        std::unique_ptr<AEntityIdArray> lista(EntityArrayW(k));
        if (lista) lista->IzbaciId(id);
    }
}

void AArxSadrzalac::IzbaciObjekat(const CId& id)
{
    for (int k = 0; k < CountObjectArrays(); ++k)
    {
        std::unique_ptr<AObjectIdArray> lista(ObjectArrayW(k));
        if (lista) lista->IzbaciId(id);
    }
}

void AArxSadrzalac::IzbaciIzRoditelja(const CId& roditelj, const CId& clan)
{
    AcDbObject* parent = roditelj.GetObjectId().object();
    if (!parent || parent->isErased()) return;
    bool opened = false;
    if (!parent->isWriteEnabled())
    {
        AcDbObject* opening = nullptr;
        opened = acdbOpenObject(opening, roditelj.GetObjectId(), AcDb::kForWrite) == Acad::eOk;
    }
    if (auto* sadrzalac = dynamic_cast<AArxSadrzalac*>(parent); sadrzalac && parent->isWriteEnabled())
    {
        sadrzalac->IzbaciEntitet(clan);
        sadrzalac->IzbaciObjekat(clan);
    }
    if (opened) parent->close();
}
