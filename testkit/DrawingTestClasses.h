// Custom classes of the drawing tests: an object with a version, a number and a text, and an
// entity with a size that points (soft) to such an object.
#pragma once

#include <map>
#include <string>

#include "host/AcArray.h"
#include "host/AcDbEntity.h"
#include "host/AcDbLine.h"
#include "host/DbDatabase.h"
#include "host/DxfFiler.h"

class CTestObject : public AcDbObject
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CTestObject)

    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override
    {
        AcDbObject::dxfOutFields(filer);
        filer->writeString(100, L"CTestObject");
        filer->writeInt16(70, m_version);
        filer->writeInt32(90, m_value);
        return filer->writeString(1, m_text.c_str());
    }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override
    {
        if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer)) return es;
        if (!filer->atSubclassData(L"CTestObject")) return Acad::eInvalidDxfCode;
        resbuf rb;
        if (filer->readResBuf(&rb) != Acad::eOk || rb.restype != 70) return Acad::eInvalidDxfCode;
        if (rb.resval.rint != 1) return Acad::eMakeMeProxy;
        if (filer->readResBuf(&rb) != Acad::eOk || rb.restype != 90) return Acad::eInvalidDxfCode;
        m_value = rb.resval.rlong;
        if (filer->readResBuf(&rb) != Acad::eOk || rb.restype != 1) return Acad::eInvalidDxfCode;
        m_text = rb.resval.rstring;
        return filer->filerStatus();
    }

    short m_version = 1;
    int m_value = 0;
    std::wstring m_text;
};

class CTestEntity : public AcDbEntity
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CTestEntity)

    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override
    {
        AcDbEntity::dxfOutFields(filer);
        filer->writeString(100, L"CTestEntity");
        filer->writeDouble(40, m_size);
        return filer->writeObjectId(330, m_target);
    }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override
    {
        if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer)) return es;
        if (!filer->atSubclassData(L"CTestEntity")) return Acad::eInvalidDxfCode;
        resbuf rb;
        if (filer->readResBuf(&rb) != Acad::eOk || rb.restype != 40) return Acad::eInvalidDxfCode;
        m_size = rb.resval.rreal;
        return filer->readObjectId(m_target);
    }

    double m_size = 0.0;
    AcDbObjectId m_target;

protected:
    // One grip, at (size, 0, 0): moving it along x changes the size.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&) const override
    {
        points.append(AcGePoint3d(m_size, 0, 0));
        return Acad::eOk;
    }
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override
    {
        assertWriteEnabled();
        for (int i = 0; i < indices.length(); ++i)
            if (indices[i] != 0) return Acad::eInvalidIndex;
        if (!indices.isEmpty()) m_size += offset.x;
        return Acad::eOk;
    }
};

// Registers the test classes for the life of the object.
struct CTestClasses
{
    CTestClasses()
    {
        CTestObject::rxInit();
        CTestEntity::rxInit();
    }
    ~CTestClasses()
    {
        deleteAcRxClass(CTestEntity::desc());
        deleteAcRxClass(CTestObject::desc());
    }
};

// Adds to the drawing: the test object (value 42, text "tekst") in the named-object dictionary
// under "STVDATA", a test entity pointing to it, a line and a locked layer "A". The test
// classes must be registered.
void AddTestContent(AcDbDatabase& db, AcDbObjectId* objectId = nullptr, AcDbObjectId* entityId = nullptr);

// An independent check of a DXF text: code and value lines in pairs, sections opened and
// closed, EOF last, every handle once, every pointer a handle of the file. Empty when sound.
std::string ValidateDxf(const std::string& text);
// The kinds of the entities in model space and how many of each; proxies count as "proxy".
std::map<std::wstring, int> ModelSpaceKinds(AcDbDatabase& db);
// Reads the file with the DXF library of Python and audits it; false when that library is not
// installed, otherwise the audit's errors go to errors (empty when there are none).
bool AuditWithIndependentReader(const std::string& path, std::string& errors);
