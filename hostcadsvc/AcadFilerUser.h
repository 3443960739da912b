// A value that writes itself into and reads itself from a drawing through the host's filers.
#pragma once

#include "hostcadsvc/HostCadSvcApi.h"
#include "host/AcDb.h"

class AcDbDwgFiler;
class AcDbDxfFiler;

class HOSTCADSVC_API AAcadFilerUser
{
public:
    virtual ~AAcadFilerUser() = default;
    virtual Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const = 0;
    // The layout of the product's 2005 generation.
    virtual Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const = 0;
    virtual Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer) = 0;
    virtual Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const = 0;
    virtual Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer) = 0;
};
