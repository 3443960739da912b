// The preview of the one-specifier dialog: the specifier's bar picture as the dialog's angle,
// turn-over or orientation would make it, centred at the orbit centre.
#pragma once

#include "cmdrefs/ui/EditWithCmndGCSpec.h"

class CDlgUregjivanjePojedinacnogaSpec;

class CEditWithCmndGCGeomSpec : public CEditWithCmndGCSpec
{
public:
    void Draw() override;

    CDlgUregjivanjePojedinacnogaSpec* m_pDlg = nullptr;
};
