#include "ui/CommonControls.h"
#include "ui/Progress.h"
#include "ui/RichEdit.h"
#include "ui/StatusBar.h"
#include "ui/Tooltip.h"
#include "ui/TreeView.h"
#include "ui/UpDown.h"

#include <cwctype>
#include <string>

namespace ui
{
LRESULT SendNotify(HWND control, UINT code, NMHDR* header)
{
    header->hwndFrom = control;
    header->idFrom = (UINT_PTR)GetDlgCtrlID(control);
    header->code = code;
    HWND parent = GetParent(control);
    return parent ? SendMessageW(parent, WM_NOTIFY, header->idFrom, (LPARAM)header) : 0;
}

WNDPROC CommonControlProc(const wchar_t* className)
{
    std::wstring name(className ? className : L"");
    for (wchar_t& c : name)
        c = (wchar_t)towlower(c);
    if (name == L"msctls_updown32") return UpDownProc;
    if (name == L"msctls_progress32") return ProgressProc;
    if (name == L"systreeview32") return TreeViewProc;
    if (name == L"tooltips_class32") return TooltipProc;
    if (name == L"msctls_statusbar32") return StatusBarProc;
    if (name == L"richedit20w") return RichEditProc;
    return nullptr;
}
} // namespace ui
