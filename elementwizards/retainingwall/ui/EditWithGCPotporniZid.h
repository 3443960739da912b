// The live sketch of the retaining wall's pages: the section with the page's reinforcement, for
// the wall as entered or for the typical wall with the dimensions and letters of the page's
// inputs; page 7 shows the wall as entered with all its reinforcement.
#pragma once

#include "elementwizards/retainingwall/WizardPotporniZid.h"
#include "gfxcontext/EditWithCmndGC.h"

// The view mode of pages 1 to 6: 0 the typical wall with dimensions, 1 the wall as entered.
extern int gNacinPrikazaPotpornogZida;

class CGfxContext;

// The arrowheads of a sketch, three points each (the tip and the base's corners), filled in the
// colour; an incomplete last triple is left out.
void NacrtajStrelice(CGfxContext* gc, const OCArray<CTacka2d>& strelice, COLORREF boja);

class CEditWithGCPotporniZid : public CEditWithCmndGC
{
public:
    explicit CEditWithGCPotporniZid(CWizardPotporniZid* podaci);
    ~CEditWithGCPotporniZid() override = default;

    void PreDraw() override;
    void Draw() override;
    void DrawEx() override {}

    // Page 1 to 7; 0 draws nothing.
    void SetStrana(int strana) { m_nStrana = strana; }

    CWizardPotporniZid* m_pPodaci;
    int m_nStrana = 0;
};
