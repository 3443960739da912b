// Page 2/4 of the strip footing wizard: the covers at the sides, at the top and bottom and at
// the ends, and one edit that sets all three.
#pragma once

#include "elementwizards/footing/ui/EditWithGCWizardTemeljnaTraka.h"
#include "elementwizards/footing/ui/StranicaTemelja.h"
#include "uicontrols/ConfigCtrlGroup.h"

class CConfigSetTemeljnaTraka;

class CDlgTemeljnaTrakaZSL : public CStranicaTemelja,
                             public CEditNNotificationHandler,
                             public AConfigCtrlGroupNotificationHandler
{
public:
    enum
    {
        IDD = 26015,
        kSvi = 26005,
        kA1 = 26129,
        kA2 = 26130,
        kA3 = 26027,
    };

    explicit CDlgTemeljnaTrakaZSL(CConfigSetTemeljnaTraka* skupovi, CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);

    void OnEditNKillFocus(int id) override;
    void OnConfigChanged(CConfigCtrlGroup* grupa) override;

    CWizardTemeljnaTraka* m_pWizard;
    CEditWithGCWizardTemeljnaTraka m_preview;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    // The stored covers; the common edit shows them when all three are equal, else is empty.
    void Prikazi();

    CConfigCtrlGroup m_cfgGroup;
    CEditDoubleWithRange m_edSvi{this, 11000}, m_edA1{this, 11000}, m_edA2{this, 11000}, m_edA3{this, 11000};
};
