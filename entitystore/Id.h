// The value id of a drawing object: null by default; its 64-bit value is the object's handle,
// which a drawing keeps when it is saved and opened again.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "classlib/CMap.h"
#include "classlib/CString.h"
#include "host/DbSymbolTable.h"

class AcDbDwgFiler;
class AcDbDxfFiler;

class ENTITYSTORE_API CId
{
public:
    CId() = default;
    CId(const AcDbObjectId& id) : m_id(id) {}

    bool IsNull() const { return m_id.isNull(); }
    const AcDbObjectId& GetObjectId() const { return m_id; }
    AcDbDatabase* database() const { return m_id.database(); }
    // The handle: the key of maps of ids (CMap<__int64, ...>).
    __int64 AsInt64() const { return (__int64)m_id.handle().value(); }

    bool operator==(const CId& other) const = default;
    bool operator<(const CId& other) const { return m_id < other.m_id; }

    // "null", or the DXF name of the object's class and its handle in hexadecimal.
    CString GetDesc() const;

    // A soft pointer in the drawing media; a DXF read takes only the groups 330-369 (52).
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer);
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer);

private:
    AcDbObjectId m_id;
};

// Ids as map keys (CMap<CId, CId, ...>): hashed by their handle.
template <> inline uint32_t HashKey<CId>(CId key)
{
    return (uint32_t)key.AsInt64();
}
