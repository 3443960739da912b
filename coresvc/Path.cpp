#include "coresvc/Path.h"
#include "coresvc/RegUtility.h"
#include "os/Folders.h"
#include "os/System.h"

namespace
{
const wchar_t kSeparator = L'/';

// Drive and folder of a file path, with its separator; empty when there is none.
CString FolderOf(const CString& file)
{
    int last = -1;
    for (int i = 0; i < file.GetLength(); ++i)
        if (file[i] == L'/' || file[i] == L'\\') last = i;
    return file.Left(last + 1);
}

CString ModuleFileFolder(HMODULE module)
{
    wchar_t file[4096];
    if (GetModuleFileNameW(module, file, sizeof file / sizeof file[0]) == 0) return CString();
    return FolderOf(file);
}
} // namespace

CPath::CPath(EStdPath path)
{
    SetStdPath(path);
}

bool CPath::SetStdPath(EStdPath path)
{
    struct SShellFolder
    {
        int first, second;
    };
    static const SShellFolder kShell[] = {
        {CSIDL_PROGRAM_FILES, CSIDL_PROGRAM_FILES},
        {CSIDL_WINDOWS, CSIDL_WINDOWS},
        {CSIDL_SYSTEM, CSIDL_SYSTEM},
        {CSIDL_COMMON_PROGRAMS, CSIDL_PROGRAMS},
        {CSIDL_APPDATA, CSIDL_APPDATA},
        {CSIDL_FONTS, CSIDL_FONTS},
    };
    CString folder;
    switch (path)
    {
    case eStdPath_Program:
        folder = ModuleFileFolder(nullptr);
        break;
    case eStdPath_Stavrix7:
        if (HMODULE module = GetModuleHandleW(L"Stavrix7.arx")) folder = ModuleFileFolder(module);
        break;
    case eStdPath_ProgramFiles:
    case eStdPath_Windows:
    case eStdPath_System:
    case eStdPath_StartPrograms:
    case eStdPath_AppData:
    case eStdPath_Fonts:
    {
        const SShellFolder& shell = kShell[path - eStdPath_ProgramFiles];
        wchar_t buffer[MAX_PATH];
        HRESULT hr = SHGetFolderPathW(nullptr, shell.first, nullptr, SHGFP_TYPE_DEFAULT, buffer);
        if (FAILED(hr)) hr = SHGetFolderPathW(nullptr, shell.second, nullptr, SHGFP_TYPE_DEFAULT, buffer);
        if (hr == S_OK) folder = CString(buffer) + kSeparator;
        break;
    }
    }
    if (folder.IsEmpty()) return false;
    m_strPath = folder;
    return true;
}

bool CPath::AddFolder(const CString& folder)
{
    if (folder.IsEmpty()) return false;
    for (const wchar_t* c = L"\\/:*?\"<>|"; *c; ++c)
        if (folder.Find(*c) >= 0) return false;
    m_strPath += folder + kSeparator;
    return true;
}

CString GetModuleFolder(HINSTANCE instance)
{
    HMODULE module = instance ? instance : GetModuleHandleW(L"CoreSvc.dll");
    return module ? ModuleFileFolder(module) : CString();
}

CString GetExePath()
{
    return GetModuleFolder(nullptr);
}

CString GetLocalPath()
{
    wchar_t buffer[260];
    CRegUtility().ReadText(L"Path", L"LocalPath", buffer, 260, L"", 1);
    return buffer;
}
