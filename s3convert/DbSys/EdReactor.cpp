/*
 * Scans the id mapping that the host hands over with a copy or a write-block and acts on the
 * clones in it. For a copy one legacy clone is enough to set the status, and nothing is changed.
 * For a write-block the mapping is tidied first, with labels pointed at cloned bars or erased, and
 * then two text styles are cloned into the target's style table. Each object opened on the way is
 * closed again before the next one.
 */
#include "s3convert/DbSys/EdReactor.h"

#include "host/AcDbIdMapping.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "s3convert/Config/LegacyCheck.h"
#include "s3convert/DbSys/KotaSipke.h"
#include "s3convert/DbSys/S3DbEntity.h"
#include "s3convert/DbSys/SpecifikatorBase.h"

#include <vector>

namespace
{
const wchar_t kIzvor[] = L"DbSys\\EdReactor";
}

void ClEdReactor::beginDeepCloneXlation(AcDbIdMapping& idMap, Acad::ErrorStatus* status)
{
    AcDbIdMappingIter it(idMap);
    for (it.start(); !it.done(); it.next())
    {
        AcDbIdPair par;
        it.getMap(par);
        // A pair without a value has no clone to look at.
        if (par.value().isNull()) continue;
        AcDbObject* klon = nullptr;
        if (acdbOpenObject(klon, par.value(), AcDb::kForRead) != Acad::eOk) continue;
        const bool legacy = klon->isKindOf(S3DbEntity::desc());
        // The class is tested before the close, because the pointer must not be used after it.
        klon->close();
        if (legacy)
        {
            // The caller may pass no status. One legacy clone settles the answer, so the scan ends
            // here.
            if (status) *status = (Acad::ErrorStatus)131;
            return;
        }
    }
}

namespace
{
// A written label keeps the clones of its bars; one with no bar written, and every specifier,
// is erased and leaves the mapping.
void OdbaciNepotpune(AcDbIdMapping& idMap)
{
    // Keys of erased clones are gathered here and deleted from the mapping after the loop, so that
    // the iterator never walks a mapping that is being changed.
    std::vector<AcDbObjectId> odbaceni;
    AcDbIdMappingIter it(idMap);
    for (it.start(); !it.done(); it.next())
    {
        AcDbIdPair par;
        it.getMap(par);
        AcDbObject* klon = nullptr;
        if (par.value().isNull() || acdbOpenObject(klon, par.value(), AcDb::kForRead) != Acad::eOk) continue;
        const bool specifikator = klon->isKindOf(ClSpecifikatorBase::desc());
        auto* kota = dynamic_cast<ClKotaSipke*>(klon);
        std::vector<AcDbObjectId> klonovi;
        if (kota)
        {
            // The bars are read from the source label, because its ids are the keys of the
            // mapping. With bars A, B and C of which A and C were cloned, klonovi receives the
            // clones of A and C in that order.
            ClKotaSipke* izvor = nullptr;
            if (Acad::ErrorStatus es = acdbOpenObject(izvor, par.key(), AcDb::kForRead))
                LegacyHostCallFailed(kIzvor, __LINE__, es);
            else
            {
                for (const AcDbObjectId& id : izvor->GetSegments())
                {
                    AcDbIdPair bar(id, AcDbObjectId(), false);
                    if (idMap.compute(bar) && !bar.value().isNull()) klonovi.push_back(bar.value());
                }
                izvor->close();
            }
        }
        if ((kota || specifikator) && klon->upgradeOpen() == Acad::eOk)
        {
            // The list is also empty when the source label could not be opened, and such a clone
            // is erased too.
            if (kota && !klonovi.empty())
                kota->SetSegments(klonovi);
            else
            {
                klon->erase();
                odbaceni.push_back(par.key());
            }
        }
        klon->close();
    }
    for (const AcDbObjectId& id : odbaceni)
        idMap.del(id);
}
} // namespace

void ClEdReactor::otherWblock(AcDbDatabase* to, AcDbIdMapping& idMap, AcDbDatabase* from)
{
    OdbaciNepotpune(idMap);
    if (!to || !from) return;
    AcDbTextStyleTable* izvor = nullptr;
    if (Acad::ErrorStatus es = from->getTextStyleTable(izvor, AcDb::kForRead))
        return LegacyHostCallFailed(kIzvor, __LINE__, es);
    // A style the source lacks leaves its id null, and the loop below passes over it.
    AcDbObjectId stilovi[2];
    izvor->getAt(L"S3TS2", stilovi[0]);
    izvor->getAt(L"S3TS1", stilovi[1]);
    izvor->close();
    AcDbTextStyleTable* cilj = nullptr;
    if (Acad::ErrorStatus es = to->getTextStyleTable(cilj, AcDb::kForWrite))
        return LegacyHostCallFailed(kIzvor, __LINE__, es);
    for (const AcDbObjectId& id : stilovi)
    {
        AcDbTextStyleTableRecord* stil = nullptr;
        if (id.isNull() || acdbOpenObject(stil, id, AcDb::kForRead) != Acad::eOk) continue;
        // A style of the same name in the target wins and is left as it is.
        const bool ima = cilj->has(stil->name());
        AcDbTextStyleTableRecord* kopija = ima ? nullptr : stil->clone();
        stil->close();
        if (!kopija) continue;
        if (Acad::ErrorStatus es = cilj->add(kopija))
        {
            // Until add succeeds the copy belongs to this function and must be deleted. Afterwards
            // the table owns it, and it is just closed.
            delete kopija;
            LegacyHostCallFailed(kIzvor, __LINE__, es);
            continue;
        }
        kopija->close();
    }
    cilj->close();
}

ClEdReactor& LegacyEdReactor()
{
    static ClEdReactor reaktor;
    return reaktor;
}

ClEdReactor_Mesh& LegacyMeshEdReactor()
{
    static ClEdReactor_Mesh reaktor;
    return reaktor;
}
