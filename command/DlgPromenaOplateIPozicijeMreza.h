// "PPoz" for meshes: the formwork and mesh position number for the selected meshes, and the
// move through the mesh position-change manager.
#pragma once

#include "classlib/CArray.h"
#include "command/CommandApi.h"
#include "command/EditWithCmndGCPromenaPozicijeIOplateMreza.h"
#include "command/ManagerZaPromenuPozicijaMreze.h"
#include "entitystore/Id.h"
#include "ui/CButton.h"
#include "ui/CComboBoxEx.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"
#include "ui/CStatic.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/ExtComboBox.h"

COMMAND_API void gfnStartDlgPromenaOplateIPozicijeMreza(const CArray<CId>& selekcija);

// The second base lets the dialog receive the notices of an extended combo box directly, through
// OnExtComboBoxSelChanged, beside the usual window messages that arrive in OnCommand.
class COMMAND_API CDlgPromenaOplateIPozicijeMreza : public CDialog, public AExtComboBoxNotificationHandler
{
public:
    enum
    {
        // Has to differ from the ids of the module's other dialogs; the bar dialog uses 10002.
        IDD = 10004
    };

    CDlgPromenaOplateIPozicijeMreza(const CArray<CId>& selekcija, CWnd* parent);

    // Called from DllMain at load, before a dialog can be created. The item images come from the
    // bar dialog's method of the same name.
    static void RegistrujResurse(HINSTANCE module);

    int RazvrstajSelekciju();
    void NapuniOplate(int filter, const CId& inicijalnaOplata);
    void OnSelchangeOplata();
    void OnSelchangePozicija();
    void OnExtComboBoxSelChanged(int id, int index) override;

    CComboBoxEx m_comboPozicije;
    CExtComboBox m_comboOplate;
    CEditWithCmndGCPromenaPozicijeIOplateMreza m_preview;
    int m_bViseOdJednePozicije = 0;
    CManagerZaPromenuPozicijaMreze m_manager;
    // A control only borrows an image list, so the list is a member and lives as long as the
    // dialog object.
    CImageList m_imageList;
    CArray<CId> m_aSelektovani;
    CArray<CId> m_aOplate;
    CButtonST m_btnOk, m_btnCancel;
    CStatic m_stOpis;
    CButton m_radioPreuzmi;
    // The distinct mesh positions of the selection.
    int m_nBrojPozicija = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
