// The base of every non-graphical legacy object: a parent link and a creation time.
#pragma once

#include "host/DbObject.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "host/RxObject.h"

#include <cstdint>

class ClIdArray;

class S3DbObject : public AcDbObject
{
public:
    ACRX_DXF_DECLARE_MEMBERS(S3DbObject)

    S3DbObject();

    AcDbObjectId GetParentId() const;
    void SetParentId(const AcDbObjectId& id);
    int32_t GetCreationTime() const;

    // The parent opened for reading (writing); the host's open status.
    Acad::ErrorStatus OpenParent(AcDbObject*& parent, bool openErased = false) const;
    Acad::ErrorStatus OpenParentForWrite(AcDbObject*& parent, bool openErased = false) const;

    // Repairs the links to the parent id: a stored parent of another id takes this one, a
    // parent missing among the persistent reactors is added; each repair is told on the
    // command line.
    void CheckParentId(const AcDbObjectId& id);

    // The array that holds children of that class; the base has none.
    virtual ClIdArray* GetChildrenArray(AcRxClass* childClass);
    // Makes the object the owner of its child arrays; the base has none.
    virtual void SetChildrenParent() {}

    // Versions 1 and 2; version 1 has no time and is dated 24 August 1997, 17:00 local time.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // Only the host's fields and the subclass marker: an object read keeps its constructor's
    // values.
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    AcDbObjectId m_ParentId;
    int32_t m_CreationTime;
};

// Reads and drops every group after the subclass marker; the filer's status.
Acad::ErrorStatus SkipLegacyDxfGroups(AcDbDxfFiler* filer, const wchar_t* subclass);
