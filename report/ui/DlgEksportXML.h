// The XML export dialog: the file to write, the four description texts of the document and the
// pixel size of the item pictures.
#pragma once

#include "ui/CDialog.h"
#include "ui/CSpinButtonCtrl.h"
#include "uicontrols/ButtonST.h"

class CDlgEksportXML : public CDialog
{
    DECLARE_DYNAMIC(CDlgEksportXML)

public:
    enum
    {
        IDD = 25006
    };
    enum
    {
        kNazivObjekta = 6039,
        kNarucilac = 25025,
        kOznakaProjekta = 25047,
        kOznakaCrteza = 25048,
        kSirina = 25049,
        kVisina = 25050,
        kSirinaStrelice = 25052,
        kVisinaStrelice = 25053,
        kFajl = 2096,
        kIzbor = 2093,
    };
    // The picture sizes the up-down controls allow.
    static constexpr int kNajmanjaVelicina = 1;
    static constexpr int kNajvecaVelicina = 2048;

    explicit CDlgEksportXML(CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Stores the values and closes, unless the file exists and the user keeps it.
    void OnOK() override;

    // Set by the caller before the dialog opens; all seven by OK only.
    CString m_strPath;
    CString m_strProjectName;
    CString m_strCustomerName;
    CString m_strProjectId;
    CString m_strDrawingId;
    int m_nImageWidth = 1280;
    int m_nImageHeight = 1024;

private:
    CButtonST m_btnOK, m_btnCancel;
    CSpinButtonCtrl m_spinSirina, m_spinVisina;
};
