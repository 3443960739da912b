// The specifiers of a whole formwork (dialog 1006): the formwork, which of its positions get a
// specifier, their arrangement, the table options and the style; it shows how many specifiers
// will be placed. The settings stay in module-wide variables, most also in the registry.
#pragma once

#include "classlib/CArray.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/ExtComboBox.h"

class CDlgSpecCeleOplate : public CDialog,
                           public AExtComboBoxNotificationHandler,
                           public CEditNNotificationHandler
{
public:
    enum
    {
        IDD = 1006,
    };

    explicit CDlgSpecCeleOplate(CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);
    static HINSTANCE Modul() { return s_hModul; }

    void OnExtComboBoxSelChanged(int id, int index) override;
    void OnEditNKillFocus(int id) override;

    // The text rows a specifier leaves free around its picture, whole.
    static int SlobodnihRedova();

    CButtonST m_btnOK, m_btnCancel;
    CExtComboBox m_cbOplata;
    CButton m_chkBezSpecifikatora, m_chkUSpecifikaciji;
    CEditDoubleWithRange m_edRazmakRedova, m_edRazmakStubaca, m_edSirina;
    CButton m_chkRavnomerno;
    CComboBox m_cbStil, m_cbVodoravno, m_cbUspravno;
    CButton m_chkSaOkvirom;
    CEditDoubleWithRange m_edSirinaSlike;
    CEditIntegerWithRange m_edBrojRedova;
    CButton m_chkGore, m_chkDole, m_chkLevo, m_chkDesno;
    int m_nNacin = 0;
    CString m_strStil;
    CId m_idOplata;
    CArray<CId, const CId&> m_oplateIdArr;
    OCArray<CId> m_entiteti;
    int m_nBezEntiteta = 0;

    // The module's settings, while it is loaded.
    static int gm_bBezSpecifikatora, gm_bUSpecifikaciji, gm_bRavnomerno;
    static double gm_dRazmakRedova, gm_dRazmakStubaca, gm_dSirina;
    static int gm_bGore, gm_bDole, gm_bLevo, gm_bDesno;
    static int gm_bSaOkvirom;
    static double gm_dSirinaSlike;
    static int gm_nBrojRedova, gm_nVodoravno, gm_nUspravno;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void CitajRegistar();
    void PromenaOplate(int indeks);
    void Prebroj();
    void OsveziDozvole();

    static HINSTANCE s_hModul;
};
