// The abstract base of the legacy specifiers: an instance base whose visibility, filter, hooks
// and move are the concrete specifier's, and which labels one entity.
#pragma once

#include "s3convert/DbSys/Instanca.h"

class ClSpecifikatorBase : public ClInstancaBase
{
public:
    ACRX_DECLARE_MEMBERS(ClSpecifikatorBase)
    // Registers the abstract class: no DXF name, no constructor.
    static bool rxInit();

    int IsVisible() const override = 0;
    int IsShownByFilter() const override = 0;
    // A specifier keeps no link to check.
    void CheckParentLinks() override {}
    // A specifier takes no vertex.
    int AddVertexAt(const AcGePoint3d&) override { return 0; }
    // The entity the specifier labels.
    virtual AcDbObjectId GetEntityId() const = 0;
    virtual void SetEntityId(const AcDbObjectId& id) = 0;

    // Version 1 after the instance base, no field of its own.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
};
