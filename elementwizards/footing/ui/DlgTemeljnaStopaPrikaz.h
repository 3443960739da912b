// Page 4/4 of the pad footing wizard: what the wizard draws (the formwork, its dimensions, the
// reinforcement, the series in plan and the sections) and the dimension style of each, with the
// display view that also works out the bars the creation uses. "Kraj" ends the pages.
#pragma once

#include "elementwizards/footing/ui/EditWithGCWizardTemeljnaStopa.h"
#include "elementwizards/footing/ui/StranicaPrikazaTemelja.h"
#include "host/DbObject.h"

#include <vector>

class CConfigSetTemeljnaStopa;

class CDlgTemeljnaStopaPrikaz
    : public CStranicaPrikazaTemelja<CWizardTemeljnaStopa, CEditWithGCWizardTemeljnaStopa, 4>
{
public:
    enum
    {
        IDD = 26003,
        kPrikazi = 26110,
        kKoteOplate = 26111,
        kStilOplate = 26128,
        kArmatura = 26112,
        kKoteOsnove = 26113,
        kStilOsnove = 26114,
        kReprezent = 26116,
        kPunPrikaz = 26117,
        kHorizontalni = 26122,
        kVertikalni = 26130,
        kKotePreseka = 26119,
        kStilPreseka = 26123,
        kKoteSipke = 26124,
        kStilSipke = 26127,
    };
    // The hidden default button of the other pages is this page's "Kraj" id: Enter does nothing.
    static constexpr int kKraj = kNapred;

    explicit CDlgTemeljnaStopaPrikaz(CConfigSetTemeljnaStopa* skupovi, CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);

    void OnConfigChanged(CConfigCtrlGroup* grupa) override;

    // The host dimension styles in the order of the formwork style combo.
    std::vector<AcDbObjectId> m_idoviStilova;

protected:
    void PopuniStilove() override;
    void Omoguci() override;
    void Kliknut(int id) override;
};
