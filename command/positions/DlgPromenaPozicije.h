// The position change dialog: a formwork with room for the selected positions and a free
// number in it.
#pragma once

#include "classlib/CArray.h"
#include "entitystore/Id.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/ExtComboBox.h"

class CDlgBazaPozicija;

class CDlgPromenaPozicije : public CDialog, public AExtComboBoxNotificationHandler
{
public:
    enum
    {
        IDD = 1010
    };

    // The parent must be the positions dialog.
    explicit CDlgPromenaPozicije(CWnd* parent);

    static void RegistrujResurse(HINSTANCE module);

    void PopuniOplate();
    void PopuniBrojeve();
    void OnExtComboBoxSelChanged(int id, int index) override;

    CDlgBazaPozicija* m_pParent = nullptr;
    CArray<CId, const CId&> m_arrOplata;
    CId m_idOdredisneOplate;
    // The chosen number, -1 when none is chosen.
    int m_nNoviRedniBroj = -1;
    CExtComboBox m_cmbOplata;
    CComboBox m_cmbBroj;
    CButtonST m_btnOk, m_btnCancel;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
