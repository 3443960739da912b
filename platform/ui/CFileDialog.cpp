/*
 * Runs the classic file dialog from a template registered in code, with m_ofn as the record that
 * carries settings in and the choice out. The constructor points m_ofn at the object's own
 * buffers, OnInitDialog copies it into the controls, and OnOK turns the edit's text back into it,
 * with TakePath completing and checking the names. The ui functions at the end operate a dialog
 * that is already open. HighlightFile stores a path that GetPathName reports until the dialog
 * ends; from then on the result buffer counts.
 */
#include "ui/CFileDialog.h"
#include "os/PathName.h"
#include "os/CodePage.h"
#include "ui/CComboBox.h"
#include "ui/DialogTemplate.h"
#include "ui/TestDriver.h"

#include <algorithm>
#include <filesystem>

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

namespace
{
// The template of the classic file dialog, kept under the platform's own module.
constexpr int kTemplateId = 1536;
// Its address, not its value, serves as the module handle under which the template is registered
// and looked up.
const char kCommonDialogs = 0;

void RegisterTemplate()
{
    // The static's initializer runs once, so constructing further dialogs does not register the
    // template again.
    static const bool registered = []
    {
        using ui::DialogItem;
        const DWORD label = WS_VISIBLE, field = WS_VISIBLE | WS_TABSTOP, list = field | CBS_DROPDOWNLIST;
        ui::DialogTemplate t;
        t.id = kTemplateId;
        t.caption = L"Open";
        t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
        t.rect = RECT{0, 0, 280, 164};
        // Each RECT here holds x, y, width and height in dialog units: the Open button is 53 wide
        // and 14 high at 220, 101.
        t.items = {
            DialogItem{L"Static", L"Look &in:", ui::kFolderLabel, label, 0, RECT{7, 6, 60, 8}},
            DialogItem{L"ComboBox", L"", ui::kFolderCombo, list, 0, RECT{7, 16, 266, 100}},
            DialogItem{L"Static", L"File &name:", ui::kFileNameLabel, label, 0, RECT{7, 104, 60, 8}},
            DialogItem{L"Edit", L"", ui::kFileNameEdit, field | ES_AUTOHSCROLL, 0, RECT{70, 102, 140, 12}},
            DialogItem{L"Static", L"Files of &type:", ui::kFileTypeLabel, label, 0, RECT{7, 122, 60, 8}},
            DialogItem{L"ComboBox", L"", ui::kFilterCombo, list, 0, RECT{70, 120, 140, 100}},
            DialogItem{L"Button", L"&Open", IDOK, field | BS_DEFPUSHBUTTON, 0, RECT{220, 101, 53, 14}},
            DialogItem{L"Button", L"Cancel", IDCANCEL, field, 0, RECT{220, 119, 53, 14}},
        };
        ui::RegisterDialogTemplates((HINSTANCE)&kCommonDialogs, &t, 1);
        return true;
    }();
    (void)registered;
}

std::wstring Text(HWND window)
{
    // One character more than the length, for the terminator GetWindowTextW writes; the resize
    // then cuts the string to the count actually copied.
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), (int)text.size()));
    return text;
}

// Index where the last path component starts: 3 for "/d/a.dxf", 0 without a separator, and the
// path's length when it ends with one, which makes the name empty.
size_t LastPart(const std::wstring& path)
{
    size_t slash = path.find_last_of(L"/\\");
    return slash == std::wstring::npos ? 0 : slash + 1;
}

bool IsAbsolute(const std::wstring& path)
{
    return !path.empty() && (path[0] == L'/' || path[0] == L'\\' || (path.size() > 1 && path[1] == L':'));
}

// The filter names of "name\0pattern\0...\0\0".
std::vector<std::wstring> FilterNames(const wchar_t* filter)
{
    // Each round takes a name and steps over its pattern: "DXF\0*.dxf\0\0" yields "DXF", then
    // stops at the empty string. A null filter gives an empty list.
    std::vector<std::wstring> names;
    while (filter && *filter)
    {
        names.emplace_back(filter);
        filter += names.back().size() + 1;
        if (!*filter) break; // a name without a pattern ends the list
        filter += wcslen(filter) + 1;
    }
    return names;
}
} // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defExt, LPCTSTR fileName, DWORD flags, LPCTSTR filter,
                         CWnd* parent, DWORD, BOOL)
    : CDialog(kTemplateId, parent), m_ofn{}, m_bOpenFileDialog(openFileDialog), m_szFileName{}
{
    // The template has to be registered before the dialog can be created from its id.
    RegisterTemplate();
    if (filter)
    {
        m_filter = filter;
        std::replace(m_filter.begin(), m_filter.end(), L'|', L'\0');
    }
    // With the terminator c_str() adds, this guarantees the double 0 that ends the list, even for
    // a filter written without the closing "||".
    m_filter.push_back(L'\0');
    if (defExt) m_defExt = defExt;
    if (fileName)
    {
        // m_szFileName starts zeroed and its last element is never copied to, so a cut name still
        // ends with 0.
        size_t n = std::min(wcslen(fileName), (size_t)MAX_PATH - 1);
        std::copy(fileName, fileName + n, m_szFileName);
    }
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.hwndOwner = parent ? parent->m_hWnd : nullptr;
    m_ofn.lpstrFilter = filter ? m_filter.c_str() : nullptr;
    // The record borrows pointers into this object, so they are valid only as long as the object
    // lives. A caller may put a larger buffer here, together with its size in nMaxFile.
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = MAX_PATH;
    m_ofn.Flags = flags;
    m_ofn.lpstrDefExt = defExt ? m_defExt.c_str() : nullptr;
}

CString CFileDialog::GetPathName() const
{
    // The other getters build on this one, so during a notification they describe the highlighted
    // file too.
    if (m_hWnd && !IsEnded() && !m_highlighted.empty()) return CString(m_highlighted.c_str());
    return CString(m_ofn.lpstrFile ? m_ofn.lpstrFile : L"");
}

LRESULT CFileDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CDialog::WindowProc(message, wParam, lParam);
    // The base class has handled the message by now, so the controls are filled. The checks skip
    // the notification when initialization already destroyed or ended the dialog.
    if (message == WM_INITDIALOG && m_hWnd && !IsEnded()) OnInitDone();
    return result;
}

CString CFileDialog::GetFileName() const
{
    std::wstring path = GetPathName().GetString();
    return CString(path.substr(LastPart(path)).c_str());
}

CString CFileDialog::GetFileExt() const
{
    std::wstring name = GetFileName().GetString();
    // The last dot decides: "plan.v2.dxf" has the extension "dxf" and the title "plan.v2".
    size_t dot = name.rfind(L'.');
    return CString(dot == std::wstring::npos ? L"" : name.substr(dot + 1).c_str());
}

CString CFileDialog::GetFileTitle() const
{
    std::wstring name = GetFileName().GetString();
    // Without a dot rfind gives npos, and substr then returns the whole name.
    return CString(name.substr(0, name.rfind(L'.')).c_str());
}

BOOL CFileDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_ofn.lpstrTitle ? m_ofn.lpstrTitle : m_bOpenFileDialog ? L"Open" : L"Save As");
    SetDlgItemText(IDOK, m_bOpenFileDialog ? L"&Open" : L"&Save");
    HWND filters = ::GetDlgItem(m_hWnd, ui::kFilterCombo);
    std::vector<std::wstring> names = FilterNames(m_ofn.lpstrFilter);
    for (const std::wstring& name : names)
        ::SendMessageW(filters, CB_ADDSTRING, 0, (LPARAM)name.c_str());
    // nFilterIndex counts from 1 and the combo from 0. With three filters, 0 or 1 selects entry 0,
    // and 7 is clamped to entry 2.
    if (!names.empty())
        ::SendMessageW(filters, CB_SETCURSEL, std::clamp((int)m_ofn.nFilterIndex, 1, (int)names.size()) - 1,
                       0);
    if (m_ofn.lpstrInitialDir)
    {
        HWND folder = ::GetDlgItem(m_hWnd, ui::kFolderCombo);
        ::SendMessageW(folder, CB_ADDSTRING, 0, (LPARAM)m_ofn.lpstrInitialDir);
        ::SendMessageW(folder, CB_SETCURSEL, 0, 0);
    }
    std::wstring path = m_ofn.lpstrFile ? m_ofn.lpstrFile : L"";
    SetDlgItemText(ui::kFileNameEdit, path.substr(LastPart(path)).c_str());
    m_highlighted.clear();
    // lpTemplateName carries an integer id in the pointer, not a string to read.
    const ui::DialogTemplate* own =
        (m_ofn.Flags & OFN_ENABLETEMPLATE) && m_ofn.hInstance && m_ofn.lpTemplateName
            ? ui::FindDialogTemplateIn(m_ofn.hInstance, (int)(uintptr_t)m_ofn.lpTemplateName)
            : nullptr;
    if (own)
    {
        // Below the standard controls, the dialog taller by the template's height.
        const int below = ui::FindDialogTemplateIn((HINSTANCE)&kCommonDialogs, kTemplateId)->rect.bottom;
        for (const ui::DialogItem& item : own->items)
        {
            // Sizes come from the difference of two converted edges, not from converting the
            // width, so rounding cannot pull apart controls that touch in the template.
            const int x = ui::DluToPixelX(item.rect.left), y = ui::DluToPixelY(below + item.rect.top);
            CreateWindowExW(item.exStyle, item.className.c_str(), item.text.c_str(), item.style | WS_CHILD, x,
                            y, ui::DluToPixelX(item.rect.left + item.rect.right) - x,
                            ui::DluToPixelY(below + item.rect.top + item.rect.bottom) - y, m_hWnd,
                            (HMENU)(intptr_t)item.id, m_ofn.hInstance, nullptr);
        }
        RECT r;
        ::GetWindowRect(m_hWnd, &r);
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, r.right - r.left,
                       r.bottom - r.top + ui::DluToPixelY(own->rect.bottom), SWP_NOMOVE | SWP_NOZORDER);
    }
    return TRUE;
}

// Completes the path in place before checking it, so the caller's string is changed even when the
// result is false.
bool CFileDialog::TakePath(std::wstring& path) const
{
    if (m_ofn.lpstrInitialDir && *m_ofn.lpstrInitialDir && !IsAbsolute(path))
        path = std::wstring(m_ofn.lpstrInitialDir) + L"/" + path;
    size_t name = LastPart(path);
    // The search starts at the last component, so a dot in a folder does not count: "/v1.2/plan"
    // with "dxf" becomes "/v1.2/plan.dxf".
    if (m_ofn.lpstrDefExt && *m_ofn.lpstrDefExt && path.find(L'.', name) == std::wstring::npos)
        path += std::wstring(L".") + m_ofn.lpstrDefExt;
    std::error_code error;
    // In the file system's bytes, as the name was read.
    const std::filesystem::path file(os::WideToPath(path));
    if ((m_ofn.Flags & OFN_FILEMUSTEXIST) && !std::filesystem::is_regular_file(file, error)) return false;
    // A bare name has no parent path and passes. The error_code overloads report a failed lookup
    // as false instead of throwing.
    if ((m_ofn.Flags & OFN_PATHMUSTEXIST) && file.has_parent_path() &&
        !std::filesystem::is_directory(file.parent_path(), error))
        return false;
    return true;
}

// A plain return leaves the dialog open for another try; the other ways out go through EndDialog.
// m_ofn is written only once the whole input has been accepted and fits.
void CFileDialog::OnOK()
{
    std::wstring path = Text(::GetDlgItem(m_hWnd, ui::kFileNameEdit));
    if (path.empty() || path.find_first_not_of(L' ') == std::wstring::npos) return;
    std::vector<std::wstring> names;
    if ((m_ofn.Flags & OFN_ALLOWMULTISELECT) && path.find(L'"') != std::wstring::npos)
    {
        // Reads from an opening quote to its closing one and ignores text between pairs. An
        // unpaired quote keeps the dialog open, and an empty pair is skipped.
        for (size_t at = path.find(L'"'); at != std::wstring::npos; at = path.find(L'"', at))
        {
            const size_t end = path.find(L'"', at + 1);
            if (end == std::wstring::npos) return;
            if (end > at + 1) names.push_back(path.substr(at + 1, end - at - 1));
            at = end + 1;
        }
        if (names.empty()) return;
        // One quoted name is handled below like an unquoted one, as a full path rather than a
        // folder and list.
        if (names.size() == 1) path = names[0];
    }
    if (names.size() > 1)
    {
        std::wstring folder, list;
        for (std::wstring& one : names)
        {
            if (!TakePath(one)) return;
            // The folder of the list is a whole path.
            std::error_code error;
            if (!IsAbsolute(one))
                one = os::PathToWide(std::filesystem::absolute(os::WideToPath(one), error).string());
            const size_t part = LastPart(one);
            // Drops the separator after the folder, except for the root, where "/a.dxf" must keep
            // "/".
            const std::wstring its = one.substr(0, part > 1 ? part - 1 : part);
            // The first name sets the folder; the rest must match it character for character.
            if (&one != &names[0] && its != folder) return;
            folder = its;
            list += one.substr(part) + L'\0';
        }
        // "/d" with a.dxf and b.dxf becomes "/d\0a.dxf\0b.dxf\0\0", 16 characters, and nFileOffset
        // is 3, the start of the first name.
        list = folder + L'\0' + list + L'\0';
        // The size already includes the terminators, so an exact fit is accepted; the single-path
        // test below uses >= because path.size() leaves its terminator out.
        if (!m_ofn.lpstrFile || list.size() > m_ofn.nMaxFile)
        {
            EndDialog(IDCANCEL);
            return;
        }
        std::copy(list.begin(), list.end(), m_ofn.lpstrFile);
        m_ofn.nFileOffset = (WORD)(folder.size() + 1);
        m_ofn.nFileExtension = 0;
        int filter = (int)::SendDlgItemMessageW(m_hWnd, ui::kFilterCombo, CB_GETCURSEL, 0, 0);
        // Without a selection the combo answers with a negative value and the previous index
        // stays.
        if (filter >= 0) m_ofn.nFilterIndex = (DWORD)filter + 1;
        EndDialog(IDOK);
        return;
    }
    if (!TakePath(path)) return;
    const size_t name = LastPart(path);
    if (!m_ofn.lpstrFile || path.size() >= m_ofn.nMaxFile)
    {
        EndDialog(IDCANCEL);
        return;
    }
    std::copy(path.begin(), path.end(), m_ofn.lpstrFile);
    m_ofn.lpstrFile[path.size()] = 0;
    // A single name of a list ends with another 0.
    if ((m_ofn.Flags & OFN_ALLOWMULTISELECT) && path.size() + 1 < m_ofn.nMaxFile)
        m_ofn.lpstrFile[path.size() + 1] = 0;
    m_ofn.nFileOffset = (WORD)name;
    size_t dot = path.rfind(L'.');
    // For "/d/a.dxf" the name offset is 3 and the extension offset 5. Without a dot in the name
    // the extension offset points at the terminating 0.
    m_ofn.nFileExtension = (WORD)(dot == std::wstring::npos || dot < name ? path.size() : dot + 1);
    int filter = (int)::SendDlgItemMessageW(m_hWnd, ui::kFilterCombo, CB_GETCURSEL, 0, 0);
    if (filter >= 0) m_ofn.nFilterIndex = (DWORD)filter + 1;
    EndDialog(IDOK);
}

void ui::ChangeFolder(CFileDialog& fileDialog, const std::wstring& folder)
{
    HWND combo = ::GetDlgItem(fileDialog.m_hWnd, kFolderCombo);
    ::SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    ::SendMessageW(combo, CB_ADDSTRING, 0, (LPARAM)folder.c_str());
    ::SendMessageW(combo, CB_SETCURSEL, 0, 0);
    // Cleared before the notification, so GetPathName no longer names a file of the folder just
    // left.
    fileDialog.m_highlighted.clear();
    fileDialog.OnFolderChange();
    test::Pump();
}

void ui::HighlightFile(CFileDialog& fileDialog, const std::wstring& path)
{
    std::wstring whole = path;
    HWND combo = ::GetDlgItem(fileDialog.m_hWnd, kFolderCombo);
    // A relative path is joined to the folder shown in the combo; with no folder there it is kept
    // as given.
    if (!IsAbsolute(path) && ::SendMessageW(combo, CB_GETCOUNT, 0, 0) > 0)
    {
        const std::wstring folder = Text(combo);
        if (!folder.empty()) whole = folder + L"/" + path;
    }
    // Stored first, because OnFileNameChange handlers ask GetPathName for the new file.
    fileDialog.m_highlighted = whole;
    fileDialog.OnFileNameChange();
    test::Pump();
}

bool ui::ChooseFile(CDialog& fileDialog, const std::wstring& path, int filterIndex)
{
    HWND filters = ::GetDlgItem(fileDialog.m_hWnd, kFilterCombo);
    // Checked before anything is touched, so a refused filter leaves the dialog unchanged.
    if (filterIndex < 0 || filterIndex > (int)::SendMessageW(filters, CB_GETCOUNT, 0, 0)) return false;
    // The file is highlighted before it is taken, as the user picks it in the list; a list of
    // names in quotes highlights nothing.
    if (auto* dialog = dynamic_cast<CFileDialog*>(&fileDialog);
        dialog && path.find(L'"') == std::wstring::npos)
    {
        HighlightFile(*dialog, path);
        // The notification may itself have ended or destroyed the dialog; its controls must not be
        // used then, and the answer counts as given.
        if (!IsWindow(fileDialog.m_hWnd) || fileDialog.IsEnded()) return true;
    }
    if (filterIndex > 0) test::SelectItem(filters, filterIndex - 1);
    // Typed after the highlight and filter steps, so the edit holds this path when OK is pressed.
    test::ReplaceText(::GetDlgItem(fileDialog.m_hWnd, kFileNameEdit), path);
    HWND ok = ::GetDlgItem(fileDialog.m_hWnd, IDOK);
    ::SendMessageW(fileDialog.m_hWnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)ok);
    test::Pump();
    return true;
}
