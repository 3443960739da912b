// The classic file dialog of the class library: a headless "#32770" dialog with the common
// dialog's standard controls, run as any modal dialog. The driver types the path into the
// file-name edit, picks a filter and presses OK; without an answer it ends with Cancel and the
// initial file name stays.
#pragma once

#include "ui/CDialog.h"

#include <string>

#define OFN_READONLY 0x00000001u
#define OFN_OVERWRITEPROMPT 0x00000002u
#define OFN_HIDEREADONLY 0x00000004u
#define OFN_NOCHANGEDIR 0x00000008u
#define OFN_ENABLEHOOK 0x00000020u
#define OFN_ENABLETEMPLATE 0x00000040u
#define OFN_NOVALIDATE 0x00000100u
#define OFN_ALLOWMULTISELECT 0x00000200u
#define OFN_PATHMUSTEXIST 0x00000800u
#define OFN_FILEMUSTEXIST 0x00001000u
#define OFN_EXPLORER 0x00080000u
#define OFN_ENABLESIZING 0x00800000u

struct OPENFILENAMEW
{
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCWSTR lpstrFilter; // pairs of name and pattern, each ending with 0, the list with another 0
    LPWSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex; // from 1
    LPWSTR lpstrFile;
    DWORD nMaxFile;
    LPWSTR lpstrFileTitle;
    DWORD nMaxFileTitle;
    LPCWSTR lpstrInitialDir;
    LPCWSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;
    WORD nFileExtension;
    LPCWSTR lpstrDefExt;
    LPARAM lCustData;
    void* lpfnHook;
    LPCWSTR lpTemplateName;
};
typedef OPENFILENAMEW OPENFILENAME;

class CFileDialog;

namespace ui
{
// The driver's walk through the dialog: a folder opened, a file highlighted (a name within the
// folder, or a whole path); each tells the dialog and is followed by the repaint of what it
// invalidated.
void ChangeFolder(CFileDialog& fileDialog, const std::wstring& folder);
void HighlightFile(CFileDialog& fileDialog, const std::wstring& path);
} // namespace ui

class CFileDialog : public CDialog
{
    DECLARE_DYNAMIC(CFileDialog)

public:
    // The filter is "name|pattern|name|pattern||"; the initial file name is cut to MAX_PATH - 1
    // characters.
    explicit CFileDialog(BOOL openFileDialog, LPCTSTR defExt = nullptr, LPCTSTR fileName = nullptr,
                         DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr,
                         CWnd* parent = nullptr, DWORD size = 0, BOOL vistaStyle = TRUE);

    // The path as chosen (after Cancel the initial file name; while the dialog is open the file
    // highlighted, when there is one), its last part, that part's extension and that part
    // without the extension.
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;

    // Fills the controls: caption, buttons, the filters and the file name. With
    // OFN_ENABLETEMPLATE the template lpTemplateName of the module hInstance is laid out below
    // the standard controls, its controls the dialog's own.
    BOOL OnInitDialog() override;
    // Takes the file name: with the default extension when it has none, within the initial
    // folder when it is relative. The dialog stays open for an empty name, a missing file or
    // folder that the flags require; a path longer than the buffer ends the dialog with Cancel
    // and leaves the buffer as it was. With OFN_ALLOWMULTISELECT several names in double quotes
    // ("a.dxf" "b.dxf") of one folder fill the buffer with the folder, then each name, each
    // ending with 0 and the list with another 0; names of different folders keep the dialog open.
    void OnOK() override;

    OPENFILENAMEW m_ofn;
    BOOL m_bOpenFileDialog;

protected:
    // The hook style's notifications: the dialog is up (after OnInitDialog), the highlighted
    // file changed (GetPathName names it), the folder changed.
    virtual void OnInitDone() {}
    virtual void OnFileNameChange() {}
    virtual void OnFolderChange() {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    friend void ui::ChangeFolder(CFileDialog&, const std::wstring&);
    friend void ui::HighlightFile(CFileDialog&, const std::wstring&);
    // The file highlighted while the dialog is open.
    std::wstring m_highlighted;
    // The path within the initial folder, with the default extension; false when the flags
    // want a file or folder that is not there.
    bool TakePath(std::wstring& path) const;
    std::wstring m_filter;
    std::wstring m_defExt;
    wchar_t m_szFileName[MAX_PATH];
};

namespace ui
{
// The standard controls of the classic file dialog: the labels of the file type, the file name
// and the folder, the list of filters, the folder and the file name.
constexpr int kFileTypeLabel = 1089;
constexpr int kFileNameLabel = 1090;
constexpr int kFolderLabel = 1091;
constexpr int kFilterCombo = 1136;
constexpr int kFolderCombo = 1137;
constexpr int kFileNameEdit = 1152;

// The driver's answer: highlights the file, types the path into the dialog's file-name edit,
// picks the filter (from 1; 0 keeps it) and presses OK. False, with nothing done, for a filter
// the dialog does not have.
bool ChooseFile(CDialog& fileDialog, const std::wstring& path, int filterIndex);
} // namespace ui
