// The small dialog in which a difference between the mesh positions and the typical-mesh base is
// settled, either way: the weight of a mesh type or the sheet size B x L.
#pragma once

#include "classlib/CString.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"

class CRazliciteVrednostiGamaDlg : public CDialog
{
public:
    enum
    {
        IDD = 10045
    };
    // m_nIzbor: what goes where.
    enum
    {
        kPozicijaUBazu = 0,
        kBazaUPoziciju = 1,
    };

    explicit CRazliciteVrednostiGamaDlg(CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);

    CButtonST m_btnOK, m_btnCancel;
    CEditDoubleWithRange m_edPozicija, m_edBaza;
    // 1 the weight, 0 the sheet size.
    int m_bTezina = 1;
    CString m_strNaziv;
    double m_dTezinaUPoziciji = 0, m_dTezinaUBazi = 0;
    // Metres.
    double m_dLUBazi = 0, m_dBUBazi = 0, m_dLUPoziciji = 0, m_dBUPoziciji = 0;
    int m_nIzbor = kPozicijaUBazu;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
