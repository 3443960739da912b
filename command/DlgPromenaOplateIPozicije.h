// "PPoz" for bars: the selection sorted into the constant, the variable and the dependent
// group, the formwork and number that fit them all, and the move through the bar
// position-change manager.
#pragma once

#include "classlib/CArray.h"
#include "command/CommandApi.h"
#include "command/EditWithCmndGCPromenaPozicijeIOplate.h"
#include "command/ManagerZaPromenuPozicija.h"
#include "entitystore/Id.h"
#include "ui/CButton.h"
#include "ui/CComboBoxEx.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"
#include "ui/CStatic.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/ExtComboBox.h"

// Keeps the entities of the first one's family, in selection order; porodica 1 bars, 0 meshes,
// -1 (and an empty selection) when the first is of neither.
COMMAND_API void gfnIzdvojiIstuFamiliju(CArray<CId>& selekcija, int& porodica);
COMMAND_API void gfnStartDlgPromenaOplateIPozicije(const CArray<CId>& selekcija);

class COMMAND_API CDlgPromenaOplateIPozicije : public CDialog, public AExtComboBoxNotificationHandler
{
public:
    enum
    {
        IDD = 10002,
        kBitmapSlika = 1005,
    };

    CDlgPromenaOplateIPozicije(const CArray<CId>& selekcija, CWnd* parent);

    // The dialog and the item images (shared with the mesh dialog).
    static void RegistrujResurse(HINSTANCE module);

    int RazvrstajSelekciju();
    void NapuniOplate(int filter, const CId& inicijalnaOplata);
    void OnSelchangeOplata();
    void OnSelchangePozicija();
    static int BrojRazlicitihPozicija(const CArray<CId, CId>& grupa);
    void OnExtComboBoxSelChanged(int id, int index) override;

    CComboBoxEx m_comboPozicije;
    CExtComboBox m_comboOplate;
    CButtonST m_btnOk, m_btnCancel;
    CEditWithCmndGCPromenaPozicijeIOplate m_preview;
    CManagerZaPromenuPozicija m_manager;
    CImageList m_imageList;
    CArray<CId> m_aSelektovani;
    CEditWithCmndGCPromenaPozicijeIOplate::CIzuzeti m_mapIzuzeti;
    CArray<CId> m_aOplate;
    CArray<CId, CId> m_aKonstantni;
    CArray<CId, CId> m_aPromenljivi;
    CArray<CId, CId> m_aPromenljiviZavisni;
    CStatic m_stOpis;
    CButton m_radioPreuzmi;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
