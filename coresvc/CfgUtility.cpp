#include "coresvc/CfgUtility.h"
#include "coresvc/FileUtil.h"
#include "coresvc/RegistryNames.h"
#include "classlib/CFile.h"
#include "os/Files.h"
#include "os/Folders.h"

#include <cstdio>

CStringArray CCfgUtility::strImportedCfgFileArr;

namespace
{
// The update trace file in the all-users folder (the current folder when there is none).
CString TraceFile()
{
    CString folder, path;
    CCfgUtility::GetAppDataFolder(folder, true);
    path.Format(L"%sStavrix.$upd", folder.GetString());
    return path;
}
} // namespace

int CCfgUtility::GetCfgFileArr(CStringArray& names)
{
    static const wchar_t* const kNames[] = {
        L"Stavrix7.$bk",   L"Stavrix7.$bp",   L"Stavrix7.$btm",  L"Stavrix7.$bto", L"Stavrix7.$bts",
        L"Stavrix7.$eds",  L"Stavrix7.$skf",  L"Stavrix7.$skm",  L"Stavrix7.$skp", L"Stavrix7.$sks",
        L"Stavrix7.$sksd", L"Stavrix7.$skso", L"Stavrix7.$sksp", L"Stavrix7.$ssp", L"Stavrix7.$bpd",
        L"Stavrix7.$skma", L"Stavrix7.$har",  L"Stavrix7.$rbk",  L"Stavrix7.$pls", L"Stavrix7.$bpos",
        L"Stavrix7.$pod",  L"Stavrix7.$grc",  L"Stavrix7.$btmp",
    };
    names.RemoveAll();
    for (const wchar_t* name : kNames)
        names.Add(name);
    return names.GetSize();
}

int CCfgUtility::GetAppDataFolder(CString& folder, bool allUsers)
{
    wchar_t shell[MAX_PATH];
    int id = (allUsers ? CSIDL_COMMON_APPDATA : CSIDL_APPDATA) | CSIDL_FLAG_CREATE;
    if (FAILED(SHGetFolderPathW(nullptr, id, nullptr, SHGFP_TYPE_CURRENT, shell))) return 0;
    folder = CString(shell) + L"/Torvanex/" + gstrAppFolderName + L"/";
    return 1;
}

int CCfgUtility::CheckAllUsersAppData(const wchar_t* name, CString& userPath)
{
    CString userFolder, allUsersFolder;
    if (!GetAppDataFolder(userFolder, false)) return 0;
    userPath = userFolder + name;
    if (file_util::Exist(userPath)) return 0;
    if (!GetAppDataFolder(allUsersFolder, true)) return 0;
    return file_util::Copy(allUsersFolder + name, userPath, true);
}

int CCfgUtility::CheckAllUsersAppDataNewer(const wchar_t* name, CString& userPath)
{
    CString userFolder, allUsersFolder;
    if (!GetAppDataFolder(userFolder, false)) return 0;
    userPath = userFolder + name;
    if (!GetAppDataFolder(allUsersFolder, true)) return 0;
    CString source = allUsersFolder + name;

    CFileStatus sourceStatus, userStatus;
    bool sourceOpen, userOpen, bothStatuses;
    {
        CFile sourceFile, userFile;
        sourceOpen = sourceFile.Open(source, CFile::modeRead | CFile::shareDenyNone);
        userOpen = userFile.Open(userPath, CFile::modeRead | CFile::shareDenyNone);
        bothStatuses =
            sourceOpen && userOpen && sourceFile.GetStatus(sourceStatus) && userFile.GetStatus(userStatus);
    }
    if (!sourceOpen) return 0;
    if (!userOpen || (bothStatuses && userStatus.m_mtime < sourceStatus.m_mtime))
        return file_util::Copy(source, userPath, false);
    return 0;
}

int CCfgUtility::ReadUpdateTraceData(int& first, int& second)
{
    first = second = 0;
    FILE* f = _wfopen(TraceFile(), L"rb");
    if (!f) return 0;
    for (int* value : {&first, &second})
    {
        unsigned char b[4];
        if (fread(b, 1, 4, f) != 4) break;
        *value =
            (int32_t)((uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24);
    }
    fclose(f);
    return 1;
}

int CCfgUtility::WriteUpdateTraceData(int first, int second)
{
    FILE* f = _wfopen(TraceFile(), L"wb");
    if (!f) return 0;
    unsigned char b[8];
    for (int i = 0; i < 4; ++i)
    {
        b[i] = (unsigned char)((uint32_t)first >> (8 * i));
        b[4 + i] = (unsigned char)((uint32_t)second >> (8 * i));
    }
    bool written = fwrite(b, 1, 8, f) == 8;
    // A trace that did not reach the disk is reported as not written.
    return (fclose(f) == 0) && written;
}
