// The BVBS dialog: the file to write and the four marks of the records (project, drawing,
// manufacturer, layer), kept in the registry section "Funkcionalnost\BVBS".
#pragma once

#include "ui/CDialog.h"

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
        kProjekat = 2097,
        kCrtez = 2098,
        kProizvodjac = 2099,
        kSloj = 2100,
    };
    explicit CDlgEksportBVBS(CWnd* parent);

    static void RegistrujResurse(HINSTANCE module);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

    CString m_strFileName;
    CString m_strProjekat;
    CString m_strCrtez;
    CString m_strProizvodjac;
    CString m_strSloj;
};
