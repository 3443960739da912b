#include "s3convert/DbSys/S3DbEntity.h"

#include "host/DbSymbolTable.h"
#include "s3convert/DbSys/LegacyRecord.h"
#include "s3convert/DbSys/S3DbObject.h"

ACRX_DEFINE_MEMBERS(S3DbEntity)

bool S3DbEntity::rxInit()
{
    return newAcRxClass(L"S3DbEntity", L"AcDbCurve", 0, 0, 0, nullptr, nullptr, nullptr) != nullptr;
}

S3DbEntity::S3DbEntity() : m_CreationTime(LegacyNow()) {}

Acad::ErrorStatus S3DbEntity::OpenParent(AcDbObject*& parent, bool openErased) const
{
    return acdbOpenObject(parent, m_ParentId, AcDb::kForRead, openErased);
}

Acad::ErrorStatus S3DbEntity::OpenParentForWrite(AcDbObject*& parent, bool openErased) const
{
    return acdbOpenObject(parent, m_ParentId, AcDb::kForWrite, openErased);
}

double S3DbEntity::ScaleValue(double x) const
{
    return x * m_Matrix.scale();
}

void S3DbEntity::CopyEntityData(const S3DbEntity& other)
{
    m_CreationTime = other.m_CreationTime;
    m_Shown = other.m_Shown;
    m_Matrix = other.m_Matrix;
    m_RefMatrix = other.m_RefMatrix;
    m_ParentId = other.m_ParentId;
}

void S3DbEntity::TransformMatrix(const AcGeMatrix3d& xform)
{
    m_Matrix = xform * m_Matrix;
}

namespace
{
// What the entity's layer answers; false when it has none.
template <class F> bool PitajSloj(const AcDbEntity& e, F pitanje)
{
    const AcDbObjectId sloj = e.layerId();
    if (sloj.isNull()) return false;
    AcDbLayerTableRecord* zapis = nullptr;
    if (acdbOpenObject(zapis, sloj, AcDb::kForRead) != Acad::eOk) return false;
    const bool odgovor = pitanje(*zapis);
    zapis->close();
    return odgovor;
}
} // namespace

bool S3DbEntity::IsOnFrozenOrLockedLayer() const
{
    return PitajSloj(*this, [](const AcDbLayerTableRecord& z) { return z.isFrozen() || z.isLocked(); });
}

bool S3DbEntity::IsOnLayerOff() const
{
    return PitajSloj(*this, [](const AcDbLayerTableRecord& z) { return z.isOff(); });
}

Acad::ErrorStatus S3DbEntity::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer)) return es;
    filer->writeInt32(4);
    filer->writeInt32(m_CreationTime);
    filer->writeInt32(m_Shown);
    filer->writeBytes(m_Matrix.entry, sizeof m_Matrix.entry);
    filer->writeBytes(m_RefMatrix.entry, sizeof m_RefMatrix.entry);
    filer->writeHardPointerId(m_ParentId);
    return filer->filerStatus();
}

Acad::ErrorStatus S3DbEntity::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer)) return es;
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija < 2 || verzija > 4) return RefuseLegacyRecord(filer);
    int32_t vreme = LegacyDefaultCreationTime();
    int32_t prikazan = 1;
    if (verzija >= 4) filer->readInt32(&vreme);
    if (verzija >= 3) filer->readInt32(&prikazan);
    AcGeMatrix3d matrica, referentna;
    filer->readBytes(matrica.entry, sizeof matrica.entry);
    filer->readBytes(referentna.entry, sizeof referentna.entry);
    AcDbObjectId roditelj;
    filer->readHardPointerId(&roditelj);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    m_CreationTime = vreme;
    m_Shown = prikazan;
    m_Matrix = matrica;
    m_RefMatrix = referentna;
    m_ParentId = roditelj;
    return Acad::eOk;
}

Acad::ErrorStatus S3DbEntity::dxfOutFields(AcDbDxfFiler* filer) const
{
    if (Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer)) return es;
    return filer->writeString(100, L"S3DbEntity");
}

Acad::ErrorStatus S3DbEntity::dxfInFields(AcDbDxfFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer)) return es;
    return SkipLegacyDxfGroups(filer, L"S3DbEntity");
}
