// Page 1/4 of the pad footing wizard: the footing's sides, edge height and rise, the column's
// sides and centre, each with a pick button that asks the command to measure it in the drawing.
#pragma once

#include "elementwizards/footing/ui/EditWithGCWizardTemeljnaStopa.h"
#include "elementwizards/footing/ui/StranicaTemelja.h"
#include "uicontrols/ConfigCtrlGroup.h"

class CConfigSetTemeljnaStopa;

class CDlgTemeljnaStopaOplata : public CStranicaTemelja,
                                public CEditNNotificationHandler,
                                public AConfigCtrlGroupNotificationHandler
{
public:
    enum
    {
        IDD = 26000,
        kA = 26005,
        kB = 26008,
        kC = 26010,
        kD = 26012,
        kAs = 26014,
        kBs = 26016,
        kXs = 26018,
        kYs = 26020,
    };
    // The edits and pick buttons in the order of the values (EMeraTemeljneStope).
    static constexpr int kEditi[8] = {kA, kB, kC, kD, kAs, kBs, kXs, kYs};
    static constexpr int kIzmeri[8] = {2085, 2087, 2088, 2089, 2086, 2090, 2093, 2094};

    // The page edits the working data of the sets.
    explicit CDlgTemeljnaStopaOplata(CConfigSetTemeljnaStopa* skupovi, CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);

    void OnEditNKillFocus(int id) override;
    void OnConfigChanged(CConfigCtrlGroup* grupa) override;

    // A pick button ended the page: measure value m_nIzmeriIndeks in the drawing.
    bool m_bIzmeri = false;
    int m_nIzmeriIndeks = 0;
    CWizardTemeljnaStopa* m_pWizard;
    CEditWithGCWizardTemeljnaStopa m_preview;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    double& Vrednost(int i);
    void Prikazi();

    CConfigCtrlGroup m_cfgGroup;
    CEditDoubleWithRange m_edA{this, 11000}, m_edB{this, 11000}, m_edC{this, 11000}, m_edD{this, 11000};
    CEditDoubleWithRange m_edAs{this, 11000}, m_edBs{this, 11000}, m_edXs{this, 11000}, m_edYs{this, 11000};
    CEditDoubleWithRange* const m_editi[8] = {&m_edA,  &m_edB,  &m_edC,  &m_edD,
                                              &m_edAs, &m_edBs, &m_edXs, &m_edYs};
};
