// Page 3/4 of the pad footing wizard: the formwork that takes the new bar marks, the steel
// grade, the main layer, and for each direction the bar shape with its hooks and the three
// segments of its series. Leaving it forward reserves the marks in the current formwork.
#pragma once

#include "elementwizards/footing/ui/ButtonKuka.h"
#include "elementwizards/footing/ui/EditWithGCWizardTemeljnaStopa.h"
#include "elementwizards/footing/ui/OblikSipkeCtrlGroup.h"
#include "elementwizards/footing/ui/StranicaTemelja.h"
#include "elementwizards/footing/ui/TriSerijeCtrlGroup.h"
#include "entitystore/Id.h"
#include "entitystore/Propis.h"
#include "ui/CComboBox.h"
#include "uicontrols/ConfigCtrlGroup.h"
#include "uicontrols/ExtComboBox.h"
#include "uicontrols/MixedFontStatic.h"

#include <vector>

class CConfigSetTemeljnaStopa;

class CDlgTemeljnaStopaArmatura : public CStranicaTemelja,
                                  public ATriSerijeNotificationHandler,
                                  public AOblikSipkeCtrlGroupNotificationHandler,
                                  public AButtonKukaNotificationHandler,
                                  public AConfigCtrlGroupNotificationHandler,
                                  public AExtComboBoxNotificationHandler
{
public:
    enum
    {
        IDD = 26002,
        kOplata = 1096,
        kCelik = 1010,
        kGlavnaY = 26046,
        kGlavnaX = 26047,
        kProcentualno1 = 26042,
        kProcentualno2 = 26081,
        kOblik1 = 26072,
        kOblik2 = 26107,
        kKuka11 = 26109,
        kKuka12 = 26110,
        kKuka21 = 26111,
        kKuka22 = 26112,
    };
    // Length, diameter, spacing and count of the three segments of each direction.
    static constexpr int kSerija1[12] = {26034, 26036, 26038, 26040, 26044, 26049,
                                         26051, 26053, 26055, 26057, 26059, 26061};
    static constexpr int kSerija2[12] = {26073, 26075, 26077, 26079, 26083, 26085,
                                         26087, 26089, 26091, 26093, 26095, 26097};
    static constexpr int kFi[6] = {26037, 26050, 26058, 26076, 26086, 26094};

    explicit CDlgTemeljnaStopaArmatura(CConfigSetTemeljnaStopa* skupovi, CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);

    // The document's formworks in its order, but those with 9999 positions or more: their ids
    // and names with ordinals; the index of the current formwork among them (-1: not listed).
    static void OplateZaIzbor(std::vector<CId>& idovi, std::vector<CString>& nazivi, int& tekuca);

    void OnSeriesChanged(CTriSerijeCtrlGroup* tri, CSerijaCtrlGroup* grupa, int sta) override;
    void OnOblikSipkeChange(COblikSipkeCtrlGroup* grupa) override;
    void OnButtonKukaChange(CButtonKuka* dugme) override;
    void OnConfigChanged(CConfigCtrlGroup* grupa) override;
    void OnExtComboBoxSelChanged(int id, int index) override;

    CWizardTemeljnaStopa* m_pWizard;
    CEditWithGCWizardTemeljnaStopa m_preview;
    CPropis m_propis;
    // The listed formworks, in the combo's order.
    std::vector<CId> m_idOplata;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool MozeNapred() override;

private:
    void PopuniOplate();
    void PopuniCelik();
    void PrikaziGlavnu();
    void OgraniciKrake();
    void OsveziKuke();
    void IzabranCelik(int indeks);
    void Glavna(bool prva);
    void IzracunajSerije(bool fiksniBroj);

    CConfigCtrlGroup m_cfgGroup;
    CExtComboBox m_cbOplata;
    CComboBox m_cbCelik;
    CTriSerijeCtrlGroup m_serija1, m_serija2;
    COblikSipkeCtrlGroup m_oblik1, m_oblik2;
    CButtonKuka m_kuka11, m_kuka12, m_kuka21, m_kuka22;
    CMixedFontStatic m_fi[6];
};
