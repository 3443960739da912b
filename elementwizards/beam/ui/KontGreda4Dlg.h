// The display page of the continuous beam wizard, its last: whether the formwork is drawn and
// dimensioned, the cross sections with their scale, slab, dimensioning and place, and the
// specifiers. "Kraj" ends the wizard.
#pragma once

#include "elementwizards/beam/ui/StranicaKontGrede.h"
#include "classlib/CArray.h"
#include "host/DbObject.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/ConfigCtrlGroup.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditN.h"
#include "ui/CComboBox.h"

class CConfigSetKontGreda;

class CKontGreda4Dlg : public CStranicaKontGrede,
                       public CEditNNotificationHandler,
                       public AConfigCtrlGroupNotificationHandler
{
public:
    enum
    {
        IDD = 26036,
        kCrtanjeOplate = 26110,
        kKotiranjeOplate = 26111,
        kStilKote = 26128,
        kOdstojanjeKote = 26358,
        kMeriOdstojanje = 26359,
        kPreseci = 26356,
        kRazmera = 1089,
        kDebljinaPloce = 26354,
        kMeriDebljinu = 26357,
        kTipKotiranja = 26131,
        kMestoZaPreseke = 26130,
        kSpecifikatori = 26355,
        kSkupovi = 17000,
        kSnimi = 17001,
        kBrisi = 17002,
    };
    // The pick codes: the slab thickness and the dimension distance.
    enum
    {
        erMeriDebljinu = 3,
        erMeriOdstojanje = 4,
    };

    explicit CKontGreda4Dlg(CConfigSetKontGreda* skupovi, CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);

    // The number a scale text begins with, when it lies in 0.01..10000.
    static bool CitajRazmeru(const CString& tekst, double& razmera);

    void OnEditNKillFocus(int id) override;
    void OnConfigChanged(CConfigCtrlGroup* group) override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Prikazi();
    // Enables the controls by the switches of the record.
    void Omogucavanje();
    // Stores a readable scale; false when the text is none.
    bool SacuvajRazmeru();
    // Back or finish: with a readable scale the page closes with the result.
    void Zavrsi(int rezultat);

    CConfigCtrlGroup m_skupovi;
    int m_nIzabraniStil = -1;
    CArray<AcDbObjectId> m_idoviStilova;
    CComboBox m_cbStilKote, m_cbRazmera, m_cbTipKotiranja, m_cbMesto;
    CEditDoubleWithRange m_edOdstojanje{this}, m_edDebljina{this, 11000};
    CButtonST m_btnNazad, m_btnKraj, m_btnCancel;
};
