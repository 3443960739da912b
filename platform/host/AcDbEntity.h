// Entities of the host's drawing database, as far as geometry makes them: the host allocates
// and releases them on its own heap; a caller that does not add a new entity to a drawing
// deletes it.
#pragma once

#include "host/AcDb.h"
#include "host/ge/AcGePoint3d.h"

#include <cstddef>

class AcGeMatrix3d;

// Allocation of host objects through the host's heap.
class AcHeapOperators
{
public:
    static void* operator new(size_t size);
    static void operator delete(void* p);
};

class AcDbEntity : public AcHeapOperators
{
public:
    virtual ~AcDbEntity() = default;
    virtual Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) = 0;
};

class AcDbCurve : public AcDbEntity
{
public:
    virtual Acad::ErrorStatus getStartPoint(AcGePoint3d& p) const = 0;
    virtual Acad::ErrorStatus getEndPoint(AcGePoint3d& p) const = 0;
};
