// Page 2/4 of the pad footing wizard: the covers at the vertical faces and at the top and
// bottom, and one edit that sets both.
#pragma once

#include "elementwizards/footing/ui/EditWithGCWizardTemeljnaStopa.h"
#include "elementwizards/footing/ui/StranicaTemelja.h"
#include "uicontrols/ConfigCtrlGroup.h"

class CConfigSetTemeljnaStopa;

class CDlgTemeljnaStopaZSL : public CStranicaTemelja,
                             public CEditNNotificationHandler,
                             public AConfigCtrlGroupNotificationHandler
{
public:
    enum
    {
        IDD = 26001,
        kOba = 26005,
        kVertikalno = 26026,
        kHorizontalno = 26028,
    };

    explicit CDlgTemeljnaStopaZSL(CConfigSetTemeljnaStopa* skupovi, CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);

    // The largest cover at the top and bottom that leaves the legs of both layers room: half of
    // c less twice the thicker bar and 0.01.
    static double NajveciHorizontalni(const CWizardTemeljnaStopa& w);

    void OnEditNKillFocus(int id) override;
    void OnConfigChanged(CConfigCtrlGroup* grupa) override;

    CWizardTemeljnaStopa* m_pWizard;
    CEditWithGCWizardTemeljnaStopa m_preview;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    void Prikazi();

    CConfigCtrlGroup m_cfgGroup;
    CEditDoubleWithRange m_edOba{this, 11000}, m_edVertikalno{this, 11000}, m_edHorizontalno{this, 11000};
};
