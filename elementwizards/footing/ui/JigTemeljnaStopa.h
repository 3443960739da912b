// The placement of a pad footing: the footing's plan rectangle and its sections that are on
// follow the cursor until a point is given.
#pragma once

#include "geometryzvx/primitives/Tacka.h"
#include "host/AcDbEntity.h"
#include "host/AcEdJig.h"
#include "host/ge/AcGePoint3d.h"

class CWizardTemeljnaStopa;

// What the jig draws at the current point; never added to a drawing.
class CTemeljnaStopaSampler : public AcDbEntity
{
public:
    CTemeljnaStopaSampler(const CWizardTemeljnaStopa* wizard, double metaraPoJedinici)
        : m_pWizard(wizard), m_dMetaraPoJedinici(metaraPoJedinici)
    {
    }
    ~CTemeljnaStopaSampler() override = default;

    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    // In the colour index nearest the dialogs' line colour: the plan rectangle, and the
    // sections that are on, placed on the current plane at the point.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

    CTacka m_tacka;
    const CWizardTemeljnaStopa* m_pWizard;
    double m_dMetaraPoJedinici;
};

class CJigTemeljnaStopa : public AcEdJig
{
public:
    // u from the drawing.
    explicit CJigTemeljnaStopa(const CWizardTemeljnaStopa* wizard);
    ~CJigTemeljnaStopa() override = default;

    // A point from the host; the same point again (host answered normal) is no change.
    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override { return const_cast<CTemeljnaStopaSampler*>(&m_sampler); }

    const CWizardTemeljnaStopa* m_pWizard;
    CTemeljnaStopaSampler m_sampler;
    AcGePoint3d m_tacka;
    double m_dMetaraPoJedinici = 1.0;
};

// The point input of the footing commands: the prompt "\nTacka: " (translated), the drag; false
// when it was cancelled, else the jig's last point.
bool PokreniJig(CJigTemeljnaStopa& jig, CTacka& tacka);
