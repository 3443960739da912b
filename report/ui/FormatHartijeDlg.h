// The report format dialog as the report window uses it: shown modally, it tells after OK
// whether the settings were applied to the window and whether the paper size changed. For now
// an empty dialog with OK and Cancel, whose OK applies nothing.
#pragma once

#include "ui/CDialog.h"

class CFormatHartijeDlg : public CDialog
{
    DECLARE_DYNAMIC(CFormatHartijeDlg)

public:
    enum
    {
        IDD = 25010
    };
    explicit CFormatHartijeDlg(CWnd* parent);

    static void RegistrujResurse(HINSTANCE module);

    bool m_bPrimenjeno = false;
    bool m_bPromenjenaHartija = false;
};
