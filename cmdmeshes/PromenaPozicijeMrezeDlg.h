// The change of the selected mesh positions: a formwork with room for all of them and a free
// ordinal in it.
#pragma once

#include "classlib/CArray.h"
#include "entitystore/Id.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/ExtComboBox.h"

class CBazaPozicijaMrezaDlg;

class CPromenaPozicijeMrezeDlg : public CDialog, public AExtComboBoxNotificationHandler
{
public:
    enum
    {
        IDD = 1010
    };

    // The parent must be the mesh positions dialog.
    explicit CPromenaPozicijeMrezeDlg(CWnd* parent);

    static void RegistrujResurse(HINSTANCE module);

    void PopuniOplate();
    void PopuniRedneBrojeve();
    void OnExtComboBoxSelChanged(int id, int index) override;

    CBazaPozicijaMrezaDlg* m_pParent = nullptr;
    CArray<CId, const CId&> m_arrIdOplata;
    CId m_idOplate;
    // -1 when none is chosen.
    int m_nRedniBroj = -1;
    CExtComboBox m_cbOplata;
    CComboBox m_cbRedniBroj;
    CButtonST m_btnOK, m_btnCancel;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
