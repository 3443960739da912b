// The sheet preview of the single mesh sheet dialog: the B x L rectangle with one diagonal.
#pragma once

#include "gfxcontext/CrtezMreze.h"
#include "gfxcontext/EditWithCmndGC.h"

class CEditWithCmndGCPojedinacnaMreza : public CEditWithCmndGC
{
public:
    CEditWithCmndGCPojedinacnaMreza();
    ~CEditWithCmndGCPojedinacnaMreza() override = default;

    // The outline in the mesh colour (its display parameters' own, else the settings'), the
    // diagonal in the second mesh colour.
    void PostaviOlovke();

    void PreDraw() override;
    void Draw() override;

    // B and L in metres (m_dSirina, m_dVisina) and the diagonal switch are the dialog's.
    CCrtezMreze m_crtez;
    int m_bCrtaj = 1;
};
