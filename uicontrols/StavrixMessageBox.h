// The product's message box: a dialog of the library with the product icon, kit buttons,
// translated texts and a message area that widens to fit the message.
#pragma once

#include "ui/CDialog.h"
#include "ui/CEdit.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/UiControlsApi.h"

class UICONTROLS_API CStavrixMessageBoxA : public CDialog
{
public:
    enum
    {
        IDD = 15084
    };

    explicit CStavrixMessageBoxA(CWnd* parent = nullptr);

    // Runs the dialog; the number of the button that closed it (the answer field).
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void DoDataExchange(CDataExchange* dx) override;

    CEdit m_editPoruka;
    CButtonST m_btn4;
    CButtonST m_btn3;
    CButtonST m_btn2;
    CButtonST m_btn1;
    int m_nOdgovor = 0;
    HICON m_hIcon = nullptr;
    int m_nBrojDugmadi = 1;
    int m_nStilIkone = 0;
    // The flags the box was asked with (buttons and icon).
    UINT m_nStil = 0;
    CString m_strPoruka;
    CString m_strNaslov;
    CString m_strDugme[4];

private:
    // Sizes the message area and the dialog and places the buttons.
    void Layout();
};

class UICONTROLS_API CStavrixMessageBox
{
public:
    explicit CStavrixMessageBox(CWnd* parent);
    ~CStavrixMessageBox();
    CStavrixMessageBox(const CStavrixMessageBox&) = delete;
    CStavrixMessageBox& operator=(const CStavrixMessageBox&) = delete;

    // The standard box: flags and results as those of the platform's message box.
    static int MessageBoxW(const CString& text, const CString& caption, UINT flags);
    // The box with the caller's buttons: the number of the button pressed (1 to 4).
    static int MessageBoxW(const CString& text, const CString& caption, UINT flags, const CString& button1,
                           const CString& button2, const CString& button3, const CString& button4);
    // Shows the system's text for the code; returns 0.
    static int ErrorBox(DWORD code);

    void Set(const CString& text, const CString& caption);
    // n from 1 to 4; the button count grows to n.
    void SetButtonText(int n, const CString& text);

    CStavrixMessageBoxA* m_pDlg;
};

// Adds the box's dialog template to the module's resources.
void RegisterMessageBoxTemplate(HINSTANCE module);
