// The columns of the mesh cutting plan: one column per cut piece, all alike. The group shows
// the number of columns and the first column's unit and decimals, and writes them to all.
#pragma once

#include "ui/CDialog.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/ExtComboBox.h"

class CFormatTabele;

class APrimalacObavestenjaOdPlanaSecenjaCtrl
{
public:
    virtual ~APrimalacObavestenjaOdPlanaSecenjaCtrl() = default;
    // The group has changed the bound format.
    virtual void Obavestenje_PromenjenFormatPlanaSecenja(CFormatTabele* format) = 0;
};

class CFormatPlanaSecenjaMrezeCtrlGroup : public AExtComboBoxNotificationHandler,
                                          public CEditNNotificationHandler
{
public:
    CFormatPlanaSecenjaMrezeCtrlGroup(int brojKolona, int jedinica, int decimale,
                                      APrimalacObavestenjaOdPlanaSecenjaCtrl* primalac);

    void DoDataExchange(CDataExchange* dx);
    // The ranges and the six length units; nothing is shown yet.
    void OnInitDialog();
    // Null unbinds; nothing is redrawn.
    void SetFormatSource(CFormatTabele* format) { m_pFormat = format; }
    // Shows the bound format; a format without columns shows empty controls.
    void Refresh();

    void OnExtComboBoxSelChanged(int id, int selection) override;
    void OnEditNKillFocus(int id) override;

    const int m_nBrojKolona, m_nJedinica, m_nDecimale;
    CEditIntegerWithRange m_edBrojKolona;
    CExtComboBox m_cbJedinica;
    CEditIntegerWithRange m_edDecimale;
    CFormatTabele* m_pFormat = nullptr;
    APrimalacObavestenjaOdPlanaSecenjaCtrl* m_pPrimalac;

private:
    void Javi();
};
