// The live sketch of the stair wizard's pages: on the four input pages a section with the page's
// bars, the stair as entered or a typical stair with the letters of the page's fields; on the
// display page the side and the top view as the command will create them.
#pragma once

#include "elementwizards/stair/WizardJednokrakoStepeniste.h"
#include "gfxcontext/EditWithCmndGC.h"

// The view mode of the stair pages: 0 a typical stair with letters, 1 the stair as entered.
extern int gnNacinPrikazaStepenista;

class CEditWithGCjednokrakoStepeniste : public CEditWithCmndGC
{
public:
    explicit CEditWithGCjednokrakoStepeniste(CWizardJednokrakoStepeniste* podaci);
    ~CEditWithGCjednokrakoStepeniste() override = default;

    void PreDraw() override;
    void Draw() override;

    // Page 1 to 5; 0 draws nothing.
    void PostaviStranicu(int stranica) { m_nStranica = stranica; }

    CWizardJednokrakoStepeniste* m_pPodaci;
    int m_nStranica = 0;

private:
    void _NacrtajUlaznuStranicu(double k);
    void _NacrtajPrikaz(double k);
};
