// The typical bar edit dialog: one entry of the typical bar database, its name, its kind (bar,
// stirrup, special 3D bar), the heights of a special bar's ends and the values of its segments
// and projections, picked in the large preview and typed into the value field.
#pragma once

#include "command/CommandApi.h"
#include "command/typical/EditWithCmndGCTipska.h"
#include "command/typical/IParentTipskaDlg.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/CEdit.h"
#include "ui/CStatic.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditN.h"

class COMMAND_API CDlgTipskaEdit : public CDialog, public CEditNNotificationHandler, public IParentTipskaDlg
{
    DECLARE_DYNAMIC(CDlgTipskaEdit)

public:
    enum
    {
        IDD = 10001,
        kIdPregled = 1016,
        kIdUnos = 1048,
        kIdLabelaUnosa = 1049,
        kIdPocetnaVisina = 1050,
        kIdKrajnjaVisina = 1052,
        kIdNaziv = 1086,
        kIdGrupaVrste = 1090,
        kIdVrsta = 1227,
        kIdLabelaPocetka = 1228,
        kIdLabelaKraja = 1229,
    };
    // The kind list's entries.
    enum
    {
        kSipka = 0,
        kUzengija = 1,
        kSpecijalna = 2
    };

    explicit CDlgTipskaEdit(CWnd* parent);
    ~CDlgTipskaEdit() override;

    static void RegistrujResurse(HINSTANCE module);

    // The caller puts the entry in with m_pregled.SetTipskiLinEnt and takes it out after IDOK.
    CEditWithCmndGCTipska m_pregled;
    CButtonST m_btnOk, m_btnCancel;
    CStatic m_stLabelaUnosa, m_stLabelaPocetka, m_stLabelaKraja;
    CEditN m_edUnos;
    CEdit m_edNaziv;
    CComboBox m_cmbVrsta;
    CEditDoubleWithRange m_edPocetnaVisina, m_edKrajnjaVisina;

    // The pick as the dialog last took it, the heights as last typed.
    int m_nSelPoli = -1, m_nSelSegment = -1, m_nSelLabela = -1;
    double m_dPocZ = 0.0, m_dKrajZ = 0.0;

    void InitPoljeZaUnos() override;
    void UkloniPoljeZaUnos();
    // The preview's bent polylines with the drawing's bending set-up.
    void OsveziSavijeneGeom();
    void OnEditNKillFocus(int id) override;
    void OnCbnSelchangeComboVrstaSipke();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnBnClickedOk();

private:
    void OnEditUnosKillFocus();
    // A typed height of the end given to the shape and shown in its field.
    void PostaviVisinu(bool pocetak, double visina);
};
