// Page 1/4 of the strip footing wizard: the footing's width, edge height, rise and length, the
// wall's position and width, each with a pick button that asks the command to measure it in the
// drawing.
#pragma once

#include "elementwizards/footing/ui/EditWithGCWizardTemeljnaTraka.h"
#include "elementwizards/footing/ui/StranicaTemelja.h"
#include "uicontrols/ConfigCtrlGroup.h"

class CConfigSetTemeljnaTraka;

class CDlgTemeljnaTrakaOplata : public CStranicaTemelja,
                                public CEditNNotificationHandler,
                                public AConfigCtrlGroupNotificationHandler
{
public:
    enum
    {
        IDD = 26014,
        kA = 26005,
        kC = 26010,
        kD = 26012,
        kL = 26127,
        kX = 26125,
        kB = 26008,
    };
    // The edits and pick buttons in the order of the values (EMeraTemeljneTrake).
    static constexpr int kEditi[6] = {kA, kC, kD, kL, kX, kB};
    static constexpr int kIzmeri[6] = {2085, 2088, 2089, 26123, 26126, 2087};

    // The page edits the working data of the sets.
    explicit CDlgTemeljnaTrakaOplata(CConfigSetTemeljnaTraka* skupovi, CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);

    void OnEditNKillFocus(int id) override;
    void OnConfigChanged(CConfigCtrlGroup* grupa) override;

    // A pick button ended the page: measure value m_nIzmeriIndeks in the drawing.
    bool m_bIzmeri = false;
    int m_nIzmeriIndeks = 0;
    CWizardTemeljnaTraka* m_pWizard;
    CEditWithGCWizardTemeljnaTraka m_preview;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Prikazi();

    CConfigCtrlGroup m_cfgGroup;
    CEditDoubleWithRange m_edA{this, 11000}, m_edC{this, 11000}, m_edD{this, 11000};
    CEditDoubleWithRange m_edL{this, 11000}, m_edX{this, 11000}, m_edB{this, 11000};
    CEditDoubleWithRange* const m_editi[6] = {&m_edA, &m_edC, &m_edD, &m_edL, &m_edX, &m_edB};
};
