// The typical formwork edit dialog: one entry of the typical formwork database, or of the
// database of typical meshes in section, its name and the values of its segments and
// projections, picked in the large preview.
#pragma once

#include "command/CommandApi.h"
#include "command/typical/EditWithCmndGCTipskaOplata.h"
#include "command/typical/IParentTipskaOplataDlg.h"
#include "command/typical/PoljeZaUnosOplate.h"
#include "ui/CDialog.h"
#include "ui/CEdit.h"
#include "ui/CStatic.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditN.h"

class COMMAND_API CDlgTipskaOplataEdit : public CDialog,
                                         public CEditNNotificationHandler,
                                         public IParentTipskaOplataDlg
{
    DECLARE_DYNAMIC(CDlgTipskaOplataEdit)

public:
    enum
    {
        IDD = 10003,
        kIdPregled = 1016,
        kIdUnos = 1048,
        kIdLabelaUnosa = 1049,
        kIdNaziv = 1086,
    };

    explicit CDlgTipskaOplataEdit(CWnd* parent);
    ~CDlgTipskaOplataEdit() override;

    static void RegistrujResurse(HINSTANCE module);

    // The caller sets m_pregled.m_bMrezaUPreseku for a mesh in section, puts the entry in with
    // m_pregled.SetTipskiLinEnt and takes it out after IDOK.
    CEditWithCmndGCTipskaOplata m_pregled;
    CButtonST m_btnOk, m_btnCancel;
    CStatic m_stLabelaUnosa;
    CEditN m_edUnos;
    CEdit m_edNaziv;
    CPoljeZaUnosOplate m_polje;

    void InitPoljeZaUnos() override { m_polje.Init(); }
    void UkloniPoljeZaUnos() { m_polje.Ukloni(); }
    void OnEditNKillFocus(int id) override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnBnClickedOk();
};
