// Page 4/4 of the pad footing wizard: what the wizard draws (the formwork, its dimensions, the
// reinforcement, the series in plan and the sections) and the dimension style of each, with the
// display view that also works out the bars the creation uses. "Kraj" ends the pages.
#pragma once

#include "elementwizards/footing/ui/EditWithGCWizardTemeljnaStopa.h"
#include "elementwizards/footing/ui/StranicaTemelja.h"
#include "host/DbObject.h"
#include "ui/CComboBox.h"
#include "uicontrols/ConfigCtrlGroup.h"

#include <vector>

class CConfigSetTemeljnaStopa;

class CDlgTemeljnaStopaPrikaz : public CStranicaTemelja, public AConfigCtrlGroupNotificationHandler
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

    CWizardTemeljnaStopa* m_pWizard;
    CEditWithGCWizardTemeljnaStopa m_preview;
    // The host dimension styles in the order of the formwork style combo.
    std::vector<AcDbObjectId> m_idoviStilova;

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
        CString CWizardTemeljnaStopa::*polje;
        int podrazumevani = -1;
    };
    void PopuniStiloveOplate();
    void PopuniStilove(SStil& s, int klasa);
    void Prikazi();
    void Omoguci();

    // The combo of a style of m_stilovi.
    CComboBox& Kombo(const SStil& s) { return m_cbStilovi[&s - m_stilovi]; }

    CConfigCtrlGroup m_cfgGroup;
    SStil m_stilovi[4];
    CComboBox m_cbStilovi[4];
};
