// Asks how bars moved into a number that another position holds go on: join that position,
// change it, become a new position or replace it.
#pragma once

#include "ui/CButton.h"
#include "ui/CDialog.h"

class CDlgNedoumica : public CDialog
{
public:
    enum
    {
        IDD = 1007
    };

    // The choice checked when the dialog opens, 0..3 (any other value checks the first).
    CDlgNedoumica(int odluka, CWnd* parent);

    static void RegistrujResurse(HINSTANCE module);

    // The choice, a decision of the bar position-change manager; read after IDOK.
    int m_nOdluka;
    CButton m_rbUbaci, m_rbIzmeni, m_rbNova, m_rbZameni;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};
