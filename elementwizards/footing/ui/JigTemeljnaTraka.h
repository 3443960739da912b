// The placement of a strip footing: the outlines of the cross section and of the side view that
// are on follow the cursor until a point is given.
#pragma once

#include "geometryzvx/primitives/Tacka.h"
#include "host/AcDbEntity.h"
#include "host/AcEdJig.h"
#include "host/ge/AcGePoint3d.h"

class CWizardTemeljnaTraka;

// What the jig draws at the current point; never added to a drawing.
class CTemeljnaTrakaSampler : public AcDbEntity
{
public:
    CTemeljnaTrakaSampler(const CWizardTemeljnaTraka* wizard, double metaraPoJedinici)
        : m_pWizard(wizard), m_dMetaraPoJedinici(metaraPoJedinici)
    {
    }
    ~CTemeljnaTrakaSampler() override = default;

    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    // In the colour index nearest the dialogs' line colour: the formwork outlines the creation
    // would make, placed on the current plane at the point; true when nothing is drawn.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

    CTacka m_tacka;
    const CWizardTemeljnaTraka* m_pWizard;
    double m_dMetaraPoJedinici;
};

class CJigTemeljnaTraka : public AcEdJig
{
public:
    // k from the drawing.
    explicit CJigTemeljnaTraka(const CWizardTemeljnaTraka* wizard);
    ~CJigTemeljnaTraka() override = default;

    // A point from the host; the same point again (host answered normal) is no change.
    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override { return const_cast<CTemeljnaTrakaSampler*>(&m_sampler); }

    const CWizardTemeljnaTraka* m_pWizard;
    CTemeljnaTrakaSampler m_sampler;
    AcGePoint3d m_tacka;
    double m_dMetaraPoJedinici = 1.0;
};

// The point input of the strip footing command, as that of the pad footing.
bool PokreniJig(CJigTemeljnaTraka& jig, CTacka& tacka);
