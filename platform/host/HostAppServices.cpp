#include "host/HostAppServices.h"
#include "os/PathName.h"
#include "host/DbDatabase.h"
#include "os/CodePage.h"
#include "os/System.h"

#include <cwchar>
#include <cwctype>
#include <filesystem>
#include <string>

namespace
{
bool SameNoCase(const std::wstring& a, const std::wstring& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (towlower(a[i]) != towlower(b[i])) return false;
    return true;
}

// The entry of the folder with that name, letter case ignored; empty when there is none.
std::wstring FindInFolder(const std::wstring& folder, const std::wstring& name)
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(os::WideToPath(folder), ec))
    {
        std::wstring entryName = os::PathToWide(entry.path().filename().string());
        if (SameNoCase(entryName, name) && entry.is_regular_file(ec)) return entryName;
    }
    return L"";
}
} // namespace

Acad::ErrorStatus AcDbHostApplicationServices::findFile(wchar_t* fullPathOut, int bufferLength,
                                                        const wchar_t* fileName, AcDbDatabase*,
                                                        FindFileHint hint)
{
    if (!fullPathOut || bufferLength <= 0 || !fileName || !*fileName) return Acad::eInvalidInput;
    std::wstring name = fileName;
    if (hint == kCompiledShapeFile && name.find(L'.') == std::wstring::npos) name += L".shx";
    std::wstring path;
    if (!gfnGetEnv(L"STV_HOST_SUPPORT_PATH", path)) return Acad::eFileNotFound;
    size_t start = 0;
    while (start <= path.size())
    {
        size_t end = path.find(L';', start);
        if (end == std::wstring::npos) end = path.size();
        std::wstring folder = path.substr(start, end - start);
        start = end + 1;
        while (folder.size() > 1 && (folder.back() == L'/' || folder.back() == L'\\'))
            folder.pop_back();
        if (folder.empty()) continue;
        std::wstring found = FindInFolder(folder, name);
        if (found.empty()) continue;
        std::wstring full = folder + L"/" + found;
        if ((int)full.size() >= bufferLength) return Acad::eBufferTooSmall;
        wcscpy(fullPathOut, full.c_str());
        return Acad::eOk;
    }
    return Acad::eFileNotFound;
}

uint64_t AcDbHostApplicationServices::workingDatabaseSerial() const
{
    return m_workingDatabase ? m_workingDatabase->serial() : 0;
}

AcDbHostApplicationServices* acdbHostApplicationServices()
{
    static AcDbHostApplicationServices services;
    return &services;
}
