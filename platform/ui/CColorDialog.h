// The colour dialog of the class library. Nothing is shown: the driver picks a colour or
// cancels (ui::Driver::OnColorDialog); without a driver the dialog ends with Cancel.
#pragma once

#include "ui/CDialog.h"

#define CC_RGBINIT 0x00000001u
#define CC_FULLOPEN 0x00000002u
#define CC_PREVENTFULLOPEN 0x00000004u
#define CC_ENABLEHOOK 0x00000010u
#define CC_SOLIDCOLOR 0x00000080u
#define CC_ANYCOLOR 0x00000100u

struct CHOOSECOLORW
{
    DWORD lStructSize;
    HWND hwndOwner;
    HWND hInstance;
    COLORREF rgbResult;
    COLORREF* lpCustColors;
    DWORD Flags;
    LPARAM lCustData;
    void* lpfnHook;
    LPCWSTR lpTemplateName;
};
typedef CHOOSECOLORW CHOOSECOLOR;

class CColorDialog : public CDialog
{
    DECLARE_DYNAMIC(CColorDialog)

public:
    // A colour other than black starts the dialog on it (CC_RGBINIT).
    explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
    // IDOK with the colour picked, IDCANCEL with the colour unchanged.
    INT_PTR DoModal() override;
    COLORREF GetColor() const { return m_cc.rgbResult; }

    CHOOSECOLORW m_cc;

private:
    COLORREF m_custom[16];
};
