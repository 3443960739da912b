// The mark that ends the vertices of a polyline in a drawing file: owned by the polyline, with
// nothing of its own but the common groups of an entity.
#pragma once

#include "host/AcDbEntity.h"

class AcDbSequenceEnd : public AcDbEntity
{
public:
    ACRX_DECLARE_MEMBERS(AcDbSequenceEnd)

    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
};
