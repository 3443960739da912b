// The child lists of the legacy owners and the drawing-wide counter of the legacy keys.
#pragma once

#include "host/AcArray.h"
#include "host/DwgFiler.h"
#include "s3convert/DbSys/S3DbObject.h"

#include <vector>

class AcDbEntity;
class S3DbEntity;

// The ids of an owner's children in order of appending; the owner holds it by value and
// asserts its own open state.
class ClIdArray
{
public:
    virtual ~ClIdArray() = default;

    void SetOwner(const AcDbObjectId& owner) { m_idOwner = owner; }
    AcDbObjectId GetOwner() const { return m_idOwner; }
    int GetCount() const { return (int)m_ids.size(); }
    int GetCurrent() const { return m_nCurrent; }
    // The id at index; outside the array "Index Error." on the command line and a null id.
    AcDbObjectId GetAt(int index) const;

    // The host's open status; an index outside the array says "Index Error." and answers
    // invalid input.
    Acad::ErrorStatus OpenObjectAt(int index, AcDbObject*& object, bool openErased = false) const;
    Acad::ErrorStatus OpenObjectAtForWrite(int index, AcDbObject*& object, bool openErased = false) const;
    Acad::ErrorStatus OpenEntityAt(int index, AcDbEntity*& entity, bool openErased = false) const;
    Acad::ErrorStatus OpenEntityAtForWrite(int index, AcDbEntity*& entity, bool openErased = false) const;

    int Find(const AcDbObjectId& id) const;
    int Contains(const AcDbObjectId& id) const { return Find(id) >= 0 ? 1 : 0; }
    // Appends unless present (then nothing changes); the current index is the last one.
    void AddUnique(const AcDbObjectId& id);
    // 0 for an index outside the array, else removes it and answers 1.
    int RemoveAt(int index);
    int Remove(const AcDbObjectId& id);
    void RemoveAll();
    void AppendTo(AcDbObjectIdArray& ids) const;

    // A new legacy object joins the owner: it is filed in "DictS3" (made when missing) under
    // the next key of the owner's drawing (the working one for an owner outside a drawing),
    // owns its arrays, and gets the owner as parent and persistent reactor. 0; without an
    // owner a null id, a key "DictS3" holds already invalid input (the key is used up), a
    // failed dictionary call its status: the array is unchanged then.
    Acad::ErrorStatus Append(S3DbObject* object);
    // A new legacy entity joins the owner the same way, appended to model space.
    Acad::ErrorStatus AppendEntity(S3DbEntity* entity);

    // The record inside the owner's; a version other than 1, or a count that is negative or
    // beyond the bytes left, refuses it and changes nothing.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
    // A write-block filer writes an empty array owned by the owner.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;

    const std::vector<AcDbObjectId>& Ids() const { return m_ids; }

protected:
    AcDbObjectId m_idOwner;
    std::vector<AcDbObjectId> m_ids;
    int32_t m_nCurrent = -1;
};

// Children that are objects.
class ClObjIdArray : public ClIdArray
{
};

// Children that are entities.
class ClEntIdArray : public ClIdArray
{
};

// The counter from which the legacy objects take their dictionary keys.
class ClId : public S3DbObject
{
public:
    ACRX_DXF_DECLARE_MEMBERS(ClId)

    int GetId() const;
    void Increment();

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    int32_t m_nSledeci = 1;
};
