#include "report/ui/DlgEksportRtf.h"
#include "report/ui/EksportFajl.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "uicontrols/dialogs/SablonDijaloga.h"

IMPLEMENT_DYNAMIC(CDlgEksportRtf, CDialog)

CDlgEksportRtf::CDlgEksportRtf(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgEksportRtf::RegistrujResurse(HINSTANCE module)
{
    CSablonDijaloga s(IDD, ZA_PREVOD(L"Eksport u RTF"), 260, 76, 160);
    s.DodajTekst(-1, ZA_PREVOD(L"Datoteka"), 8, 10, 40);
    s.DodajPolje(kFajl, 50, 8, 150);
    s.DodajDugme(kIzbor, ZA_PREVOD(L"Izbor..."), 204, 7, 48, 14);
    s.DodajPotvrdu(kBezNumeracije, ZA_PREVOD(L"Ne izvoziti numeraciju strana"), 8, 30, 200, BS_AUTOCHECKBOX);
    s.RegistrujSaOk(module, 70, 52);
}

void CDlgEksportRtf::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kIzbor, m_btnIzbor);
}

BOOL CDlgEksportRtf::OnInitDialog()
{
    CDialog::OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    m_btnOK.SetIcon(CButtonST::hIconOk);
    m_btnCancel.SetIcon(CButtonST::hIconCancel);
    SetDlgItemText(kFajl, m_strPath);
    CheckDlgButton(kBezNumeracije, m_bExportPageNumbers == 0 ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

BOOL CDlgEksportRtf::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kIzbor)
    {
        IzaberiIzlazniFajl(*this, kFajl, L"rtf",
                           L"Rich Text Format Files (*.rtf)|*.rtf|All Files (*.*)|*.*||");
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kBezNumeracije)
    {
        m_bExportPageNumbers = IsDlgButtonChecked(kBezNumeracije) == BST_CHECKED ? 0 : 1;
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDlgEksportRtf::OnOK()
{
    CString putanja;
    GetDlgItem(kFajl)->GetWindowText(putanja);
    if (!SmeDaPisePreko(putanja)) return;
    m_strPath = putanja;
    EndDialog(IDOK);
}
