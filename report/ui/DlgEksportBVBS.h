// The BVBS dialog: the file to write and the four marks of the records (project 'j', drawing 'r',
// manufacturer 'v', layer 'a'), remembered in the registry section "Funkcionalnost\BVBS".
#pragma once

#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"

class CDlgEksportBVBS : public CDialog
{
    DECLARE_DYNAMIC(CDlgEksportBVBS)

public:
    enum
    {
        IDD = 25012
    };
    enum
    {
        kFajl = 2096,
        kIzbor = 2093,
        kProjekat = 2097,
        kCrtez = 2098,
        kProizvodjac = 2099,
        kSloj = 2100,
        kOznakaProjekta = 25070,
        kOznakaCrteza = 25071,
        kOznakaProizvodjaca = 25072,
        kOznakaSloja = 25073,
    };
    // The longest mark the registry keeps.
    static constexpr int kNajduzaOznaka = 260;

    explicit CDlgEksportBVBS(CWnd* parent);

    static void RegistrujResurse(HINSTANCE module);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    // Set by the caller before the dialog opens, and by OK.
    CString m_strFileName;
    CString m_strProjekat;
    CString m_strCrtez;
    CString m_strProizvodjac;
    CString m_strSloj;

private:
    CButtonST m_btnOK, m_btnCancel, m_btnIzbor;
};
