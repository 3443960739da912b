// Page 3/4 of the strip footing wizard: the formwork that takes the new bar marks, the steel
// grade, one or two sets of transverse bars (shape, hooks, end distances, diameter, spacing,
// count; optionally closed as stirrups) and the longitudinal bars of the lower and the upper
// zone. The groups edit copies the page owns, written back into the data after each change.
// Leaving it forward reserves the marks in the current formwork.
#pragma once

#include "elementwizards/footing/PodaciOblikSipke.h"
#include "elementwizards/footing/PodaciSerijaTemelja.h"
#include "elementwizards/footing/ui/ButtonKuka.h"
#include "elementwizards/footing/ui/EditWithGCWizardTemeljnaTraka.h"
#include "elementwizards/footing/ui/OblikSipkeCtrlGroup.h"
#include "elementwizards/footing/ui/SerijaPodCtrlGroup.h"
#include "elementwizards/footing/ui/SerijaUznCtrlGroup.h"
#include "elementwizards/footing/ui/StranicaTemelja.h"
#include "entitystore/Id.h"
#include "entitystore/Propis.h"
#include "ui/CComboBox.h"
#include "uicontrols/ConfigCtrlGroup.h"
#include "uicontrols/ExtComboBox.h"
#include "uicontrols/MixedFontStatic.h"

#include <vector>

class CConfigSetTemeljnaTraka;

class CDlgTemeljnaTrakaArmatura : public CStranicaTemelja,
                                  public AOblikSipkeCtrlGroupNotificationHandler,
                                  public AButtonKukaNotificationHandler,
                                  public ASerijaUznCtrlGroupNotificationHandler,
                                  public ASerijaPodCtrlGroupNotificationHandler,
                                  public AConfigCtrlGroupNotificationHandler,
                                  public AExtComboBoxNotificationHandler
{
public:
    enum
    {
        IDD = 26016,
        kOplata = 1096,
        kCelik = 1010,
        kZona = 26146,
        kDrugaPoprecna = 26144,
        kUzengija = 26147,
        kLs = 26055,
        kOblik1 = 26072,
        kOblik2 = 26073,
        kKuka11 = 26109,
        kKuka12 = 26110,
        kKuka21 = 26111,
        kKuka22 = 26112,
        kKukaDonja1 = 26115,
        kKukaDonja2 = 26116,
        kKukaGornja1 = 26119,
        kKukaGornja2 = 26120,
    };
    // apoc, akraj, diameter, spacing and count of each transverse set.
    static constexpr int kPoprecna1[5] = {26137, 26138, 26036, 26038, 26040};
    static constexpr int kPoprecna2[5] = {26140, 26142, 26042, 26043, 26044};
    // ls, its anchorage button, diameter, spacing and count of each zone.
    static constexpr int kDonja[5] = {26054, 22004, 26048, 26049, 26050};
    static constexpr int kGornja[5] = {26061, 22005, 26056, 26057, 26058};
    static constexpr int kFi[3] = {26037, 26045, 26051};

    explicit CDlgTemeljnaTrakaArmatura(CConfigSetTemeljnaTraka* skupovi, CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);

    void OnOblikSipkeChange(COblikSipkeCtrlGroup* grupa) override;
    void OnButtonKukaChange(CButtonKuka* dugme) override;
    // A transverse set changed: a count typed keeps the counts.
    void OnSeriesChanged(CSerijaUznCtrlGroup* grupa, int sta) override;
    // A zone changed: the upper zone's values go to both top series.
    void OnSeriesChanged(CSerijaPodCtrlGroup* grupa, int sta) override;
    void OnConfigChanged(CConfigCtrlGroup* grupa) override;
    void OnExtComboBoxSelChanged(int id, int index) override;

    CWizardTemeljnaTraka* m_pWizard;
    CEditWithGCWizardTemeljnaTraka m_preview;
    CPropis m_propis;
    // The listed formworks, in the combo's order.
    std::vector<CId> m_idOplata;

    // The page's copies of the data's transverse shapes, the series and the hook kinds (set 1
    // start and end, set 2, lower zone, upper zone).
    CPodaciOblikUzengije m_oblikPoprecne1, m_oblikPoprecne2;
    CPodaciSerijeUzn m_serijaPoprecna1, m_serijaPoprecna2;
    CPodaciSerijePoduzne m_serijaDonja, m_serijaGornja;
    int m_kuke[8] = {};

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool MozeNapred() override;

private:
    // The copies from the data.
    void UzmiKopije();
    // The eight hook kinds into the data.
    void UpisiKuke();
    // The grade selected in the steel combo (empty without one) and its item (null).
    CString IzabraniCelik() const;
    const CCelikItem* IzabraniCelikItem() const;
    // The transverse legs no higher than c less both covers at the top and bottom.
    void OgraniciKrake();
    // The hook kinds as the steel grade (or "Uzengija") asks, then the series again.
    void PravilaKuka(bool poUzengiji);
    // The zone's controls shown, the other's hidden.
    void PrikaziZonu();
    void OmoguciDrugu();
    void OsveziKuke();
    void OsveziSerije();
    void IzabranCelik(int indeks);

    CConfigCtrlGroup m_cfgGroup;
    CExtComboBox m_cbOplata;
    CComboBox m_cbCelik, m_cbZona;
    COblikSipkeCtrlGroup m_grupaOblika1, m_grupaOblika2;
    CButtonKuka m_kuka[8];
    CSerijaUznCtrlGroup m_grupaPoprecna1, m_grupaPoprecna2;
    CSerijaPodCtrlGroup m_grupaDonja, m_grupaGornja;
    CMixedFontStatic m_fi[3];
};
