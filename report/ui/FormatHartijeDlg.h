// The report format dialog as the report window uses it: shown modally, it tells after OK
// whether the settings were applied to the window and whether the paper size changed. For now
// an empty dialog with OK and Cancel, whose OK applies nothing, and the change bookkeeping its
// controls report to.
#pragma once

#include "uicontrols/DlgPage/AttributeChangeNotificationClient.h"
#include "ui/CDialog.h"

class CFormatHartijeDlg;
// The open format dialog; null while none is open.
extern CFormatHartijeDlg* gpFormatHartijeDlg;

class CFormatHartijeDlg : public CDialog, public AAttributeChangeNotificationClient
{
    DECLARE_DYNAMIC(CFormatHartijeDlg)

public:
    enum
    {
        IDD = 25010
    };
    explicit CFormatHartijeDlg(CWnd* parent);
    ~CFormatHartijeDlg() override;
    CFormatHartijeDlg(const CFormatHartijeDlg&) = delete;
    CFormatHartijeDlg& operator=(const CFormatHartijeDlg&) = delete;

    // A control changed the settings: they are marked modified and the report view lays its
    // tables out anew.
    void AttributeChangedUsingGUI() override;
    bool IsModified() const { return m_bModified; }

    static void RegistrujResurse(HINSTANCE module);

    bool m_bPrimenjeno = false;
    bool m_bPromenjenaHartija = false;

private:
    bool m_bModified = false;
};
