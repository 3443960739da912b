// A test plug-in of the host program: its command UIDEMO runs dialog 100 (edit 1001, auto check
// 1002, list 1003, OK, Cancel) and prints the values on OK, "Cancelled" otherwise.
#include "host/Aced.h"
#include "host/Arx.h"
#include "host/EdCommandStack.h"
#include "os/System.h"
#include "ui/CDialog.h"
#include "ui/Controls.h"
#include "ui/DialogTemplate.h"

namespace
{
// The members hold the starting values before DoModal and the user's values after OK, so the
// caller never touches a control. The id 100 given to the base must equal the id in
// RegisterTemplate.
class CUiDemoDlg : public CDialog
{
    DECLARE_DYNAMIC(CUiDemoDlg)

public:
    CUiDemoDlg() : CDialog(100) {}
    BOOL OnInitDialog() override
    {
        // The list is filled before the base call, because CDialog::OnInitDialog runs the data
        // exchange that selects m_item; in an empty list index 0 would select nothing.
        for (const wchar_t* s : {L"Beton", L"Celik", L"Drvo"})
            SendDlgItemMessageW(m_hWnd, 1003, CB_ADDSTRING, 0, (LPARAM)s);
        return CDialog::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* dx) override
    {
        // The same three lines serve both directions, members to controls and back, and their ids
        // must match the template's items.
        DDX_Text(dx, 1001, m_text);
        DDX_Check(dx, 1002, m_check);
        DDX_CBIndex(dx, 1003, m_item);
    }
    CString m_text = L"1";
    int m_check = 0;
    int m_item = 0;
};
IMPLEMENT_DYNAMIC(CUiDemoDlg, CDialog)

void UiDemo()
{
    CUiDemoDlg dlg;
    if (dlg.DoModal() == IDOK)
        acutPrintf(L"Text \"%s\", check %d, item %d\n", dlg.m_text.GetString(), dlg.m_check, dlg.m_item);
    else
        acutPrintf(L"Cancelled\n");
}

ui::DialogItem Item(const wchar_t* cls, const wchar_t* text, int id, DWORD style, RECT r)
{
    // Callers pass only the style bits of the control's class; visibility and the tab stop are
    // added here.
    return ui::DialogItem{cls, text, id, style | WS_VISIBLE | WS_TABSTOP, 0, r};
}

void RegisterTemplate()
{
    ui::DialogTemplate t;
    t.id = 100;
    t.caption = L"UI demo";
    t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    t.rect = {0, 0, 200, 80};
    // The four numbers are x, y, width and height, not corners: OK starts at 100 and is 40 wide,
    // so it ends at 140, before Cancel at 150.
    t.items = {Item(L"Edit", L"", 1001, ES_AUTOHSCROLL, {10, 10, 80, 12}),
               Item(L"Button", L"Check", 1002, BS_AUTOCHECKBOX, {10, 26, 80, 12}),
               Item(L"ComboBox", L"", 1003, CBS_DROPDOWNLIST, {10, 42, 80, 60}),
               Item(L"Button", L"OK", IDOK, BS_DEFPUSHBUTTON, {100, 60, 40, 14}),
               Item(L"Button", L"Cancel", IDCANCEL, BS_PUSHBUTTON, {150, 60, 40, 14})};
    ui::RegisterDialogTemplates(AfxGetInstanceHandle(), &t, 1);
}
} // namespace

extern "C" STV_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void*)
{
    if (msg == AcRx::kInitAppMsg)
    {
        // The template goes in before the command that needs it, and unloading takes them out in
        // the reverse order.
        RegisterTemplate();
        acedRegCmds->addCommand(L"UIDEMO_GROUP", L"UIDEMO", L"UIDEMO", 0, UiDemo);
    }
    else if (msg == AcRx::kUnloadAppMsg)
    {
        acedRegCmds->removeGroup(L"UIDEMO_GROUP");
        ui::UnregisterDialogTemplates(AfxGetInstanceHandle());
    }
    return AcRx::kRetOK;
}

ACRX_DEFINE_API_VERSION
