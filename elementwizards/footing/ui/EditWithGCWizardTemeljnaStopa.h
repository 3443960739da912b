// The preview on every page of the pad footing wizard: the formwork in plan with both sections
// (mode 0), the covers in the section along X (1), the bar shapes with their hooks and segments
// (2) and the footing as it will be created (3). Only the display view writes into the data:
// the section bars of both directions and each segment's bar and developed length, which the
// creation then uses.
#pragma once

#include "elementwizards/footing/WizardTemeljnaStopa.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "settings/DrawPrimitives.h"
#include "settings/FormatKompleksneJedinice.h"

class CDrawHelper;
class COblikovanjeArmatureItem;
class CVektor;
class CSimbolKota;

class CEditWithGCWizardTemeljnaStopa : public CEditWithCmndGC
{
public:
    // The data are not owned and outlive the control.
    explicit CEditWithGCWizardTemeljnaStopa(CWizardTemeljnaStopa* wizard);
    ~CEditWithGCWizardTemeljnaStopa() override = default;

    void PreDraw() override;
    void Draw() override;
    void DrawEx() override {}

    void NacrtajOplatu();
    void NacrtajZastitneSlojeve();
    void NacrtajArmaturu();
    void NacrtajPrikaz();

    double m_dMetaraPoJedinici = 1.0;
    double m_dRazmera = 1.0;
    double m_dRazmakPogleda = 0.0;
    CFormatKompleksneJedinice m_formatDuzine;
    int m_nNacinPrikaza = 0;
    CWizardTemeljnaStopa* m_pWizard;
    pgLinija m_penOplata;
    pgLinija m_penSipke;
    pgLinija m_penKote;

private:
    // Plan rectangle, column and, for a rise, the slope edges.
    void Osnova(CDrawHelper& h, bool saStubom);
    // The section along X above the plan (or at the origin) and the one along Y left of it.
    void PresekX(CDrawHelper& h, double y, double stub);
    void PresekY(CDrawHelper& h, double stub);
    CString Duzina(double metara) const;
    // The labels of a direction's longitudinal bar: a row per segment with a mark (the first
    // always), at 0.68 of the bar from its start, the text beside it.
    void OznakeSipki(CDrawHelper& h, const CPodaciTriSegmentaSerije& serija, const CPodaciOblikSipke& oblik,
                     const COblikovanjeArmatureItem (&itemi)[3], const CPoliLinija2d& sipka,
                     const CVektor& smer, double duzina, const CVektor& odmak);
    void PripremiKotu(CSimbolKota& k) const;
};
