// The typical formwork dialog of TOplata: the formworks of the typical formwork database in
// pages of 15 small previews, the adopted one in the large preview where it is mirrored and its
// values are typed, and the dimension style of the placed formwork's dimensions.
#pragma once

#include "command/CommandApi.h"
#include "command/typical/EditWithCmndGCTipskaGeometrija.h"
#include "command/typical/EditWithCmndGCTipskaOplata.h"
#include "command/typical/GCMatrixNotifier.h"
#include "command/typical/IParentTipskaOplataDlg.h"
#include "command/typical/PoljeZaUnosOplate.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/bars/TipskiLinEnt.h"
#include "classlib/CArray.h"
#include "host/DbObject.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/CStatic.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditN.h"

// The dialog is its own listener three times over: the value field reports lost focus, the large
// preview reports picks and the matrix cells report mouse and keys, each through its own base
// class.
class COMMAND_API CDlgTipskaOplata : public CDialog,
                                     public CEditNNotificationHandler,
                                     public IParentTipskaOplataDlg,
                                     public CGCMatrixNotifier
{
    DECLARE_DYNAMIC(CDlgTipskaOplata)

public:
    enum
    {
        IDD = 1006,
        kIdPregled = 1016,
        kIdDef = 1025,
        kIdPrethodna = 1044,
        kIdSledeca = 1045,
        kIdMatrica = 1047,
        kIdUnos = 1048,
        kIdLabelaUnosa = 1049,
        kIdSimetrijaX = 1072,
        kIdSimetrijaY = 1073,
        kIdStilKote = 1095,
        kIdPrvaCelija = 11300,
    };
    static constexpr int nMatrixRows = 3;
    static constexpr int nMatrixCols = 5;
    // 3 rows of 5 give 15 cells, which is both the size of m_celije and the step of one page.
    static constexpr int kBrojCelija = nMatrixRows * nMatrixCols;

    explicit CDlgTipskaOplata(CWnd* parent);
    ~CDlgTipskaOplata() override;

    static void RegistrujResurse(HINSTANCE module);

    CTipskiLinEnt const& GetTipskiLinEnt() const { return m_pregled.GetTipskiLinEnt(); }
    // The style name and the id below are filled by OK, so they are read after the dialog has
    // closed with IDOK.
    CString const& GetStilKote() const { return m_strStilKote; }
    AcDbObjectId GetIdStilaKote() const { return m_idStilKote; }

    // The last state of the rotation boxes and the last confirmed shape, for the next opening.
    static int m_bInitSimX, m_bInitSimY;
    // Kept as confirmed, already turned and with typed values, so it must not be turned again
    // according to the two flags.
    static CTipskiLinEnt m_initTLE;

    // Controls.
    CButtonST m_btnOk, m_btnCancel, m_btnPrethodna, m_btnSledeca;
    CStatic m_stMatrica, m_stLabelaUnosa;
    CEditWithCmndGCTipskaOplata m_pregled;
    CButton m_chkSimX, m_chkSimY;
    CEditN m_edUnos;
    CComboBox m_cmbStilKote;

    // State.
    OCArray<CTipskiLinEnt> m_arr;
    OCArray<int> m_idCelija;
    // The cells are members and live as long as the dialog; CreateGCMatrix gives them their
    // windows.
    CEditWithCmndGCTipskaGeometrija m_celije[kBrojCelija];
    // Index in m_arr of the entry in the first cell.
    int m_nPocetakStrane = 0;
    // Cell within the page, from 0 to 14. Add m_nPocetakStrane to get the index in m_arr, and
    // check it against the size, as a cell may be empty.
    int m_idxActive = 0;
    // Runs parallel to the items of m_cmbStilKote.
    CArray<AcDbObjectId> m_idStilova;
    CString m_strStilKote;
    AcDbObjectId m_idStilKote;
    // Holds the logic of the value field. Povezi must have connected it to the preview, field and
    // label before Init, Ukloni or KillFocus is called.
    CPoljeZaUnosOplate m_polje;

    // Internals.
    void CreateGCMatrix();
    void InitGCMatrix();
    void UpdateButtons();
    void PromenaSelektovanog(int celija);
    void PostaviLinEnt(CTipskiLinEnt const& tle);
    void UkloniPoljeZaUnos() { m_polje.Ukloni(); }
    void PopuniStiloveKotiranja();
    // Nonzero x means the box for the X axis, 0 the one for the Y axis.
    void OnSimetrija(int x);
    void OnStrana(unsigned long long key);

    // IParentTipskaOplataDlg, CGCMatrixNotifier, CEditNNotificationHandler.
    void InitPoljeZaUnos() override { m_polje.Init(); }
    void GCNotify_OnLeftMouseButton(int celija) override;
    void GCNotify_OnKeyPressed(int celija, unsigned long long key) override;
    void GCNotify_OnSetFocus(int celija) override;
    void GCNotify_OnLButtonDblClk(int celija) override;
    void OnEditNKillFocus(int id) override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnBnClickedOk();
};
