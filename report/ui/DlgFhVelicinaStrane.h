// The page "Format hartije": the orientation and either a standard paper format or a custom
// width and height, in millimetres, of the format dialog's working settings.
#pragma once

#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/DialogTemplate.h"
#include "uicontrols/DlgPage/PageDialog.h"
#include "uicontrols/EditDoubleWithRange.h"

class CDlgFhVelicinaStrane : public CPageDialog, public CEditNNotificationHandler
{
public:
    enum
    {
        IDD = 2102,
        kUspravno = 2016,
        kPolozeno = 2017,
        kStandardan = 2077,
        kProizvoljan = 2078,
        kFormati = 2018,
        kSirina = 2038,
        kVisina = 2039,
        kSpinSirine = 2079,
        kSpinVisine = 2080,
        kPodrazumevano = 25078,
    };
    CDlgFhVelicinaStrane();

    static void RegistrujResurse(HINSTANCE module);

    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    void BindControlsToSources(bool show, CPage* page) override;
    void OnEditNKillFocus(int id) override;

    CButton m_rbUspravno, m_rbPolozeno, m_rbStandardan, m_rbProizvoljan;
    CComboBox m_cbFormati;
    CEditDoubleWithRange m_edSirina, m_edVisina;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Prikazi();
    void Orijentacija(int orijentacija);
    void Standardan(bool standardan);
    void IzabranFormat();
};
