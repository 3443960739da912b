// Page 4/4 of the strip footing wizard: what the wizard draws (the formwork with its dimensions,
// the reinforcement, the cross section and the longitudinal section with theirs) and the
// dimension style of each, with the display view that leaves the bars ready for the creation.
// "Kraj" ends the pages.
#pragma once

#include "elementwizards/footing/ui/EditWithGCWizardTemeljnaTraka.h"
#include "elementwizards/footing/ui/StranicaTemelja.h"
#include "ui/CComboBox.h"
#include "uicontrols/ConfigCtrlGroup.h"

class CConfigSetTemeljnaTraka;

class CDlgTemeljnaTrakaPrikaz : public CStranicaTemelja,
                                public CEditNNotificationHandler,
                                public AConfigCtrlGroupNotificationHandler
{
public:
    enum
    {
        IDD = 26017,
        kPrikazi = 26110,
        kKoteOplate = 26111,
        kStilOplate = 26128,
        kArmatura = 26112,
        kPoprecni = 26123,
        kKotePoprecnog = 26119,
        kStilSerijePP = 26149,
        kStilSipkePP = 26150,
        kPoduzni = 26124,
        kKotePoduznog = 26120,
        kStilPoprecnePodP = 26152,
        kStilPoduznePodP = 26154,
        kStilSipkePodP = 26156,
    };
    static constexpr int kKraj = kNapred;

    explicit CDlgTemeljnaTrakaPrikaz(CConfigSetTemeljnaTraka* skupovi, CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);

    // The page has no edits of its own.
    void OnEditNKillFocus(int) override {}
    void OnConfigChanged(CConfigCtrlGroup* grupa) override;

    CWizardTemeljnaTraka* m_pWizard;
    CEditWithGCWizardTemeljnaTraka m_preview;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // "Kraj" asks nothing; a paint still pending is made first, for the creation uses what the
    // display view wrote.
    bool MozeNapred() override;

private:
    // A style combo with the field it names and its default index.
    struct SStil
    {
        int id;
        CString CWizardTemeljnaTraka::*polje;
        int podrazumevani = -1;
    };
    void PopuniStilove();
    void Prikazi();
    // The enabling of the check boxes' states; the section boxes too when asked.
    void Omoguci(bool preseci = true);

    CConfigCtrlGroup m_cfgGroup;
    SStil m_stilovi[6];
    CComboBox m_cbStilovi[6];
};
