// The preview of the continuous beam on its cantilever, span and secondary-beam pages: the side
// view of the beam being edited, a dimension of the part being edited, a flag at it, and on the
// reinforcement pages the stirrups and bars exactly as the generators make them. Nothing enters
// the drawing: every generated object is deleted after drawing.
#pragma once

#include "gfxcontext/EditWithCmndGC.h"

class CPropis;
class CWizardKontGreda;

class CEditWithGCKontGreda : public CEditWithCmndGC
{
public:
    // The view kinds: 0 and 1 nothing; the outline with the dimension of the current part and
    // its flag; the outline with stirrups and bars, dimensioning the left cantilever, the
    // current part or the right cantilever.
    enum EVrstaPrikaza : int
    {
        evpNista = 0,
        evpNista1 = 1,
        evpOblik = -1,
        evpLevaKonzola = 2,
        evpDeo = 3,
        evpDesnaKonzola = 4,
    };

    // Takes the drawing scale of the current document; the data are not owned.
    explicit CEditWithGCKontGreda(const CWizardKontGreda* greda);

    void PreDraw() override;
    void Draw() override;
    void DrawEx() override {}

    void PostaviVrstuPrikaza(int vrsta) { m_nVrstaPrikaza = vrsta; }
    int DajVrstuPrikaza() const { return m_nVrstaPrikaza; }
    // -1 the left cantilever, 0..N-1 a span, -2 the right cantilever.
    void PostaviTekuciDeo(int deo) { m_nTekuciDeo = deo; }
    int DajTekuciDeo() const { return m_nTekuciDeo; }

private:
    void CrtajArmaturu(const CPropis& propis);

    const CWizardKontGreda* m_pGreda;
    int m_nVrstaPrikaza = evpNista;
    int m_nTekuciDeo = 0;
};
