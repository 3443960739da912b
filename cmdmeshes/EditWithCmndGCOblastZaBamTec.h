// The preview of the BAMTEC area dialog: the dialog's working area drawn for the current
// direction, with the current obstacle, band and carpet highlighted. Nothing is drawn without a
// dialog or while several areas are edited.
#pragma once

#include "gfxcontext/EditWithCmndGC.h"

class COblastZaBamTecDlg;

class CEditWithCmndGCOblastZaBamTec : public CEditWithCmndGC
{
public:
    using CEditWithCmndGC::GetGC;

    void PreDraw() override;
    void Draw() override;

    // Set by the dialog's constructor.
    COblastZaBamTecDlg* m_pDlg = nullptr;
};
