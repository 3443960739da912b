// Page 4/4 of the strip footing wizard: what the wizard draws (the formwork with its dimensions,
// the reinforcement, the cross section and the longitudinal section with theirs) and the
// dimension style of each, with the display view that leaves the bars ready for the creation.
// "Kraj" ends the pages.
#pragma once

#include "elementwizards/footing/ui/EditWithGCWizardTemeljnaTraka.h"
#include "elementwizards/footing/ui/StranicaPrikazaTemelja.h"

class CConfigSetTemeljnaTraka;

class CDlgTemeljnaTrakaPrikaz
    : public CStranicaPrikazaTemelja<CWizardTemeljnaTraka, CEditWithGCWizardTemeljnaTraka, 6>,
      public CEditNNotificationHandler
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

protected:
    // The data brought in line with the regulation first.
    void PopuniStilove() override;
    void Omoguci() override { OmoguciPreseke(true); }
    // "Armatura" leaves the sections' own boxes as they are.
    void Kliknut(int id) override { OmoguciPreseke(id != kArmatura); }

private:
    // The enabling of the check boxes' states; the section boxes too when asked.
    void OmoguciPreseke(bool preseci);
};
