#include "host/AcDbBlockReference.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"

#include <cmath>
#include <numbers>

ACRX_DEFINE_MEMBERS(AcDbBlockReference)

AcDbBlockReference::AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord)
    : m_block(blockTableRecord), m_position(position)
{
}

AcDbObjectId AcDbBlockReference::blockTableRecord() const
{
    if (m_block.isNull() && !m_name.empty() && database())
    {
        AcDbBlockTable* table = nullptr;
        if (database()->getBlockTable(table, AcDb::kForRead) == Acad::eOk)
        {
            table->getAt(m_name.c_str(), m_block);
            table->close();
        }
    }
    return m_block;
}

Acad::ErrorStatus AcDbBlockReference::setBlockTableRecord(AcDbObjectId id)
{
    m_block = id;
    m_name.clear();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::setPosition(const AcGePoint3d& position)
{
    m_position = position;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::setRotation(double rotation)
{
    if (!std::isfinite(rotation)) return Acad::eInvalidInput;
    m_rotation = rotation;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::setScaleFactors(double x, double y, double z)
{
    for (double f : {x, y, z})
        if (!std::isfinite(f) || f == 0) return Acad::eInvalidInput;
    m_scale[0] = x, m_scale[1] = y, m_scale[2] = z;
    return Acad::eOk;
}

AcGeMatrix3d AcDbBlockReference::blockTransform() const
{
    const double c = std::cos(m_rotation), s = std::sin(m_rotation);
    const AcGeVector3d x(c * m_scale[0], s * m_scale[0], 0), y(-s * m_scale[1], c * m_scale[1], 0),
        z(0, 0, m_scale[2]);
    return AcGeMatrix3d::alignCoordSys(AcGePoint3d(), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0),
                                       AcGeVector3d(0, 0, 1), m_position, x, y, z);
}

Acad::ErrorStatus AcDbBlockReference::transformBy(const AcGeMatrix3d& xform)
{
    AcGePoint3d origin;
    AcGeVector3d x, y, z;
    (xform * blockTransform()).getCoordSystem(origin, x, y, z);
    if (x.length() == 0 || y.length() == 0 || z.length() == 0) return Acad::eInvalidInput;
    m_position = origin;
    m_rotation = std::atan2(x.y, x.x);
    m_scale[0] = x.length();
    m_scale[1] = y.length();
    m_scale[2] = z.length();
    return Acad::eOk;
}

std::wstring AcDbBlockReference::blockName() const
{
    const auto* record = dynamic_cast<const AcDbBlockTableRecord*>(blockTableRecord().object());
    return record ? std::wstring(record->name()) : m_name;
}

Acad::ErrorStatus AcDbBlockReference::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbEntity::dwgOutFields(filer);
    filer->writeString(blockName().c_str());
    for (double v :
         {m_position.x, m_position.y, m_position.z, m_scale[0], m_scale[1], m_scale[2], m_rotation})
        filer->writeDouble(v);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockReference::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer)) return es;
    if (Acad::ErrorStatus es = readText(filer, m_name)) return es;
    m_block = AcDbObjectId();
    for (double* v :
         {&m_position.x, &m_position.y, &m_position.z, &m_scale[0], &m_scale[1], &m_scale[2], &m_rotation})
        filer->readDouble(v);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockReference::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbEntity::dxfOutFields(filer);
    filer->writeString(100, L"AcDbBlockReference");
    filer->writeString(2, blockName().c_str());
    const double p[3] = {m_position.x, m_position.y, m_position.z};
    filer->writePoint3d(10, p);
    // Scale factors of 1 and a rotation of 0 are left out, as drawing files leave them.
    for (int i = 0; i < 3; ++i)
        if (m_scale[i] != 1) filer->writeDouble((short)(41 + i), m_scale[i]);
    if (m_rotation != 0) filer->writeDouble(50, m_rotation * 180 / std::numbers::pi);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockReference::dxfInFields(AcDbDxfFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer)) return es;
    if (!filer->atSubclassData(L"AcDbBlockReference")) return filer->setFilerStatus(Acad::eInvalidDxfCode);
    resbuf rb;
    m_block = AcDbObjectId();
    while (!filer->atEOF())
    {
        if (Acad::ErrorStatus es = filer->readResBuf(&rb)) return es;
        const double* v = rb.resval.rpoint;
        if (rb.restype == 2)
            m_name = rb.resval.rstring ? rb.resval.rstring : L"";
        else if (rb.restype == 10)
            m_position = AcGePoint3d(v[0], v[1], v[2]);
        else if (rb.restype >= 41 && rb.restype <= 43)
        {
            if (!std::isfinite(rb.resval.rreal) || rb.resval.rreal == 0)
                return filer->setFilerStatus(Acad::eInvalidDxfCode);
            m_scale[rb.restype - 41] = rb.resval.rreal;
        }
        else if (rb.restype == 50)
        {
            if (!std::isfinite(rb.resval.rreal)) return filer->setFilerStatus(Acad::eInvalidDxfCode);
            m_rotation = rb.resval.rreal * std::numbers::pi / 180;
        }
        else
            return filer->setFilerStatus(Acad::eInvalidDxfCode);
    }
    if (m_name.empty()) return filer->setFilerStatus(Acad::eInvalidDxfCode);
    return filer->filerStatus();
}

Adesk::Boolean AcDbBlockReference::subWorldDraw(AcGiWorldDraw*)
{
    return true;
}
