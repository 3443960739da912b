// Stand-ins for records of classes the host cannot read: they keep every group of the record
// as it was read, byte for byte, and write it back unchanged.
#pragma once

#include "host/AcDbEntity.h"
#include "host/DxfFiler.h"

// What a drawing file says of a record's class.
struct SProxyClass
{
    std::wstring dxfName, className, appName;
    int proxyFlags = 0;
    // The names' bytes as read (a name that is not UTF-8 is written back with them).
    std::string dxfNameBytes, classNameBytes, appNameBytes;
};

class AcDbProxyObject : public AcDbObject
{
public:
    ACRX_DECLARE_MEMBERS(AcDbProxyObject)
    AcDbProxyObject(const SProxyClass& cls, AcDbDxfFiler::CKeptGroups groups)
        : m_class(cls), m_groups(std::move(groups))
    {
    }
    const SProxyClass& originalClass() const { return m_class; }
    const AcDbDxfFiler::CKeptGroups& keptGroups() const { return m_groups; }
    // Every group after the record's type, handle and owner included.
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    SProxyClass m_class;
    AcDbDxfFiler::CKeptGroups m_groups;
};

class AcDbProxyEntity : public AcDbEntity
{
public:
    ACRX_DECLARE_MEMBERS(AcDbProxyEntity)
    AcDbProxyEntity(const SProxyClass& cls, AcDbDxfFiler::CKeptGroups groups)
        : m_class(cls), m_groups(std::move(groups))
    {
    }
    const SProxyClass& originalClass() const { return m_class; }
    const AcDbDxfFiler::CKeptGroups& keptGroups() const { return m_groups; }
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    // A proxy entity cannot be changed.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eNotApplicable; }

protected:
    // Draws the proxy graphics the record carries; nothing when they are missing or malformed.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

private:
    SProxyClass m_class;
    AcDbDxfFiler::CKeptGroups m_groups;
};
