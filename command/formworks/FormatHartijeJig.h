// The drag of a drawing frame by its lower-left corner: the sheet outline and the frame inside
// its margins follow the cursor.
#pragma once

#include "command/CommandApi.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "host/AcDbEntity.h"
#include "host/AcEdJig.h"
#include "host/ge/AcGeVector3d.h"

// The outline of the sheet and the frame sides whose margin is above 0, moved by the
// translation; sizes in drawing units.
class COMMAND_API CFormatHartijeSample : public AcDbEntity
{
public:
    // Never moved: the translation places it.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    CTacka2d m_Velicina;
    double m_dLevo = 0.0;
    double m_dDesno = 0.0;
    double m_dGore = 0.0;
    double m_dDole = 0.0;
    AcGeVector3d m_Translacija;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
};

class COMMAND_API CFormatHartijeJig : public AcEdJig
{
public:
    CFormatHartijeJig(CTacka2d const& size, double const& left, double const& right, double const& top,
                      double const& bottom);

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override { return const_cast<CFormatHartijeSample*>(&m_sample); }

    CFormatHartijeSample m_sample;
    // The last point acquired, world.
    AcGePoint3d m_poslednja;
};

// Drags the jig with the prompt "Polozaj okvira"; true when a point was given.
COMMAND_API bool VuciOkvir(AcEdJig& jig);
