// The RTF export dialog: the file to write and whether the page header exports page numbers.
#pragma once

#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"

class CDlgEksportRtf : public CDialog
{
    DECLARE_DYNAMIC(CDlgEksportRtf)

public:
    enum
    {
        IDD = 2012
    };
    enum
    {
        kFajl = 2096,
        kIzbor = 2093,
        kBezNumeracije = 2042,
    };
    explicit CDlgEksportRtf(CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    // Set before the dialog opens, and by OK.
    CString m_strPath;
    // 1: the page header shows page numbers.
    int m_bExportPageNumbers = 0;

private:
    CButtonST m_btnOK, m_btnCancel, m_btnIzbor;
};
