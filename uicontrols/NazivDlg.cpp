#include "uicontrols/NazivDlg.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "uicontrols/NazivComboDlg.h"
#include "os/System.h"
#include "uicontrols/ResourceScope.h"

#include "ui/DialogTemplate.h"

namespace
{
const int kNaziv = 15002;

ui::DialogTemplate NameTemplate(int id, const wchar_t* caption, ui::DialogItem field)
{
    ui::DialogTemplate t;
    t.id = id;
    t.caption = caption;
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 186, 82};
    const DWORD button = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    t.items = {{L"Button", L"", -1, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, RECT{7, 12, 172, 38}},
               field,
               {L"Button", ZA_PREVOD(L"OK"), IDOK, button | BS_DEFPUSHBUTTON, 0, RECT{33, 58, 54, 16}},
               {L"Button", ZA_PREVOD(L"Cancel"), IDCANCEL, button | BS_PUSHBUTTON, 0, RECT{99, 58, 54, 16}}};
    return t;
}
} // namespace

void RegisterNazivTemplates(HINSTANCE module)
{
    const DWORD field = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP;
    ui::DialogTemplate templates[] = {
        NameTemplate(CNazivDlg::IDD, ZA_PREVOD(L"Naziv"),
                     {L"Edit", L"", kNaziv, field | WS_BORDER | ES_AUTOHSCROLL, 0, RECT{15, 30, 156, 12}}),
        NameTemplate(CNazivComboDlg::IDD, ZA_PREVOD(L"Snimi"),
                     {L"ComboBox", L"", CNazivComboDlg::kCombo,
                      field | CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL, 0, RECT{15, 30, 156, 12}}),
    };
    // The combo form has no group box.
    templates[1].items.erase(templates[1].items.begin());
    ui::RegisterDialogTemplates(module, templates, 2);
}

void gfnPripremiNazivDlg(CDialog& dialog, CButtonST& ok, CButtonST& cancel, const CString& title)
{
    gPyLang.TranslateDialog(dialog.m_hWnd, 1);
    ok.SetIcon(CButtonST::hIconOk);
    cancel.SetIcon(CButtonST::hIconCancel);
    if (!title.IsEmpty()) dialog.SetWindowText(title);
}

CNazivDlg::CNazivDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CNazivDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kNaziv, m_editNaziv);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL CNazivDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    gfnPripremiNazivDlg(*this, m_btnOk, m_btnCancel, m_strNaslov);
    m_editNaziv.SetWindowText(m_strNaziv);
    m_editNaziv.SetSel(0, -1);
    m_editNaziv.SetFocus();
    return FALSE;
}

void CNazivDlg::OnOK()
{
    m_editNaziv.GetWindowText(m_strNaziv);
    CDialog::OnOK();
}

int gfnStartNazivDlg(CString& name, CString title, CWnd* parent)
{
    CResourceScope scope(AfxGetInstanceHandle());
    CNazivDlg dialog(parent);
    dialog.m_strNaziv = name;
    dialog.m_strNaslov = title;
    const int result = (int)dialog.DoModal();
    if (result == IDOK) name = dialog.m_strNaziv;
    return result;
}
