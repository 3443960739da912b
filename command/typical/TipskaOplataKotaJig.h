// The offset of the two dimensions of a typical formwork: the lines along two sides that meet at
// a corner follow the cursor away from the formwork.
#pragma once

#include "command/CommandApi.h"
#include "geometryzvx/primitives/Tacka.h"
#include "host/AcDbEntity.h"
#include "host/AcEdJig.h"

// Draws the two dimension lines at the offset.
class COMMAND_API CTipskaOplataKotaJigSample : public AcDbEntity
{
public:
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    AcGePoint3d m_kursor;
    double m_dOfset = 0.0;
    // O, B and C: the corner and the far ends of its two sides.
    CTacka const* m_pTemena = nullptr;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
};

class COMMAND_API CTipskaOplataKotaJig : public AcEdJig
{
public:
    // The three corners O, B, C stay the caller's and live through the run.
    explicit CTipskaOplataKotaJig(CTacka const* temena);
    CTipskaOplataKotaJig(const CTipskaOplataKotaJig&) = delete;
    CTipskaOplataKotaJig& operator=(const CTipskaOplataKotaJig&) = delete;

    // 0 when a position was picked (the offset is in m_dOfset), -4 for "Kraj", Enter or cancel.
    virtual int DoIt();

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override { return const_cast<CTipskaOplataKotaJigSample*>(&m_sample); }

    CTacka const* m_pTemena;
    CTipskaOplataKotaJigSample m_sample;
    AcGePoint3d m_poslednja;
    // The distance of the cursor from the nearer side.
    double m_dOfset = 0.0;
};
