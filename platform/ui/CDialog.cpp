#include "ui/CDialog.h"
#include "os/MessageBox.h"
#include "os/Registry.h"
#include "ui/Controls.h"
#include "ui/DialogTemplate.h"
#include "ui/Driver.h"

#include <cwchar>
#include <string>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

// ---- data exchange

HWND CDataExchange::PrepareCtrl(int id)
{
    HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
    if (control) m_hWndLastControl = control;
    return control;
}

void CDataExchange::Fail()
{
    m_bFailed = TRUE;
    if (m_hWndLastControl) ::SetFocus(m_hWndLastControl);
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    if (control.m_hWnd) return;
    HWND window = dx->PrepareCtrl(id);
    if (window) control.SubclassWindow(window);
}

namespace
{
// An int that a control keeps, read with one message and set with another.
void ExchangeInt(CDataExchange* dx, int id, int& value, UINT get, UINT set)
{
    HWND control = dx->PrepareCtrl(id);
    if (!control || dx->m_bFailed) return;
    if (dx->m_bSaveAndValidate)
        value = (int)SendMessageW(control, get, 0, 0);
    else
        SendMessageW(control, set, (WPARAM)value, 0);
}

CString TextOf(HWND window)
{
    CString text;
    int n = GetWindowTextLengthW(window);
    GetWindowTextW(window, text.GetBuffer(n + 1), n + 1);
    text.ReleaseBuffer();
    return text;
}

// The control's number as parse reads it, spaces after it allowed; another text is refused with
// the message and fails the exchange.
template <class T, class Parse>
void ReadNumber(CDataExchange* dx, HWND control, T& value, Parse parse, const wchar_t* refusal)
{
    CString text = TextOf(control);
    wchar_t* end = nullptr;
    const auto v = parse(text.GetString(), &end);
    while (end && *end == L' ')
        ++end;
    if (text.IsEmpty() || (end && *end))
    {
        AfxMessageBox(refusal, MB_ICONEXCLAMATION);
        dx->Fail();
        return;
    }
    value = (T)v;
}
} // namespace

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    HWND control = dx->PrepareCtrl(id);
    if (!control || dx->m_bFailed) return;
    if (dx->m_bSaveAndValidate)
        value = TextOf(control);
    else
        SetWindowTextW(control, value.GetString());
}

void DDX_Text(CDataExchange* dx, int id, int& value)
{
    HWND control = dx->PrepareCtrl(id);
    if (!control || dx->m_bFailed) return;
    if (!dx->m_bSaveAndValidate)
    {
        SetWindowTextW(control, std::to_wstring(value).c_str());
        return;
    }
    ReadNumber(
        dx, control, value, [](const wchar_t* text, wchar_t** end) { return std::wcstol(text, end, 10); },
        L"Please enter an integer.");
}

void DDX_Text(CDataExchange* dx, int id, double& value)
{
    HWND control = dx->PrepareCtrl(id);
    if (!control || dx->m_bFailed) return;
    if (!dx->m_bSaveAndValidate)
    {
        CString text;
        text.Format(L"%.*g", 15, value);
        SetWindowTextW(control, text.GetString());
        return;
    }
    ReadNumber(
        dx, control, value, [](const wchar_t* text, wchar_t** end) { return std::wcstod(text, end); },
        L"Please enter a number.");
}

void DDX_Check(CDataExchange* dx, int id, int& value)
{
    ExchangeInt(dx, id, value, BM_GETCHECK, BM_SETCHECK);
}

void DDX_Radio(CDataExchange* dx, int id, int& value)
{
    HWND first = dx->PrepareCtrl(id);
    if (!first || dx->m_bFailed) return;
    HWND dialog = GetParent(first);
    if (dx->m_bSaveAndValidate) value = -1;
    int i = 0;
    for (HWND button = first; button; button = GetWindow(button, GW_HWNDNEXT), ++i)
    {
        if (button != first && (GetWindowLongPtrW(button, GWL_STYLE) & WS_GROUP)) break;
        if (dx->m_bSaveAndValidate)
        {
            if (SendMessageW(button, BM_GETCHECK, 0, 0)) value = i;
        }
        else
            SendMessageW(button, BM_SETCHECK, i == value ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    (void)dialog;
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index)
{
    ExchangeInt(dx, id, index, CB_GETCURSEL, CB_SETCURSEL);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value)
{
    HWND control = dx->PrepareCtrl(id);
    if (!control || dx->m_bFailed) return;
    if (dx->m_bSaveAndValidate)
        value = TextOf(control);
    else if (SendMessageW(control, CB_SELECTSTRING, (WPARAM)-1, (LPARAM)value.GetString()) == CB_ERR &&
             (GetWindowLongPtrW(control, GWL_STYLE) & 3) != CBS_DROPDOWNLIST)
        SetWindowTextW(control, value.GetString());
}

// ---- dialog

CDialog::~CDialog()
{
    ui::UnmarkAsMessageBox(this);
}

BOOL CDialog::CreateFromTemplate(BOOL modal)
{
    HINSTANCE module = nullptr;
    const ui::DialogTemplate* found = ui::FindDialogTemplate((int)m_nIDHelp, &module);
    if (!found || m_hWnd) return FALSE;
    ui::DialogTemplate t = *found; // the table may change while the dialog runs
    m_bModal = modal;
    m_bEnded = false;
    m_nModalResult = -1;
    bool child = (t.style & WS_CHILD) != 0;
    DWORD style = t.style & ~WS_VISIBLE;
    RECT r{0, 0, ui::DluToPixelX(t.rect.right), ui::DluToPixelY(t.rect.bottom)};
    AdjustWindowRectEx(&r, style, FALSE, t.exStyle);
    int x = ui::DluToPixelX(t.rect.left), y = ui::DluToPixelY(t.rect.top);
    HWND parent = child && m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    if (!CreateEx(t.exStyle, L"#32770", t.caption.c_str(), style, x, y, r.right - r.left, r.bottom - r.top,
                  parent, child ? (HMENU)(uintptr_t)t.id : nullptr))
        return FALSE;
    bool hasDefault = false;
    for (const ui::DialogItem& item : t.items)
    {
        int ix = ui::DluToPixelX(item.rect.left), iy = ui::DluToPixelY(item.rect.top);
        HWND control =
            CreateWindowExW(item.exStyle, item.className.c_str(), item.text.c_str(), item.style | WS_CHILD,
                            ix, iy, ui::DluToPixelX(item.rect.left + item.rect.right) - ix,
                            ui::DluToPixelY(item.rect.top + item.rect.bottom) - iy, m_hWnd,
                            (HMENU)(intptr_t)item.id, module, nullptr);
        // The template's first default push button is the default (DM_GETDEFID) until DM_SETDEFID.
        if (control && !hasDefault && (::SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
        {
            hasDefault = true;
            SendMessage(DM_SETDEFID, (WPARAM)item.id, 0);
        }
    }
    HWND first = GetNextDlgTabItem(m_hWnd, nullptr, FALSE);
    HWND self = m_hWnd;
    if (SendMessage(WM_INITDIALOG, (WPARAM)first, 0) && IsWindow(self) && !m_bEnded)
    {
        first = GetNextDlgTabItem(self, nullptr, FALSE);
        if (first)
        {
            ::SetFocus(first);
            if (SendMessageW(first, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
                SendMessageW(first, EM_SETSEL, 0, -1);
        }
    }
    if (IsWindow(self) && !m_bEnded && (t.style & WS_VISIBLE)) ::ShowWindow(self, SW_SHOW);
    return IsWindow(self);
}

INT_PTR CDialog::DoModal()
{
    // The settings written while it is open (at its OK) go to the registry stores once.
    os::CRegistryBatch settings;
    // The focus goes back where it was when the dialog ends, as to a modal's owner.
    HWND focus = ::GetFocus();
    HWND active = ::GetActiveWindow();
    try
    {
        if (!CreateFromTemplate(TRUE))
        {
            m_nModalResult = -1;
            return -1;
        }
    }
    catch (...)
    {
        // A dialog left by an exception is destroyed with its controls.
        m_bEnded = true;
        m_bModal = false;
        if (m_hWnd && IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
        throw;
    }
    HWND self = m_hWnd;
    try
    {
        if (!m_bEnded)
    {
            ::ShowWindow(self, SW_SHOW);
            ui::PumpMessages();
        }
        if (!m_bEnded && IsWindow(self))
        {
            ui::Driver* driver = ui::GetDriver();
            if (driver && driver->TakesDialog(*this))
                driver->OnDialog(*this);
            else if (ui::AnswerAsMessageBox(*this))
                ;
            else if (driver)
                driver->OnDialog(*this);
            else
                ui::CancelAsByEscape(*this);
            ui::PumpMessages();
        }
    }
    catch (...)
    {
        m_bEnded = true;
        m_bModal = false;
        if (IsWindow(self)) ::DestroyWindow(self);
        throw;
    }
    // A dialog that stays open ends with Cancel.
    if (!m_bEnded) m_nModalResult = IDCANCEL;
    m_bEnded = true;
    if (IsWindow(self)) ::DestroyWindow(self);
    if (IsWindow(active)) SetActiveWindow(active);
    if (IsWindow(focus)) ::SetFocus(focus);
    ui::PumpMessages();
    m_bModal = false;
    return m_nModalResult;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    m_nIDHelp = templateId;
    if (parent) m_pParentWnd = parent;
    return CreateFromTemplate(FALSE);
}

void CDialog::EndDialog(int result)
{
    m_nModalResult = result;
    if (m_bModal) m_bEnded = true;
    if (m_hWnd) ::ShowWindow(m_hWnd, SW_HIDE);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return !dx.m_bFailed;
}

void CDialog::NextDlgCtrl() const
{
    ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 0, 0);
}

void CDialog::PrevDlgCtrl() const
{
    ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 1, 0);
}

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (control) ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, (WPARAM)control->m_hWnd, TRUE);
}

void CDialog::SetDefID(UINT id)
{
    ::SendMessageW(m_hWnd, DM_SETDEFID, id, 0);
}

DWORD CDialog::GetDefID() const
{
    return (DWORD)::SendMessageW(m_hWnd, DM_GETDEFID, 0, 0);
}

BOOL CDialog::PreTranslateMessage(MSG* msg)
{
    if (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) return ::IsDialogMessageW(m_hWnd, msg);
    return FALSE;
}

BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_INITDIALOG)
    {
        *result = OnInitDialog();
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, result);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CWnd::OnCommand(wParam, lParam)) return TRUE;
    if (HIWORD(wParam) != BN_CLICKED) return FALSE;
    switch (LOWORD(wParam))
    {
    case IDOK:
        OnOK();
        return TRUE;
    case IDCANCEL:
        OnCancel();
        return TRUE;
    }
    return FALSE;
}
