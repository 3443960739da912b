// The product's configuration file set and its folders under the application data.
#pragma once

#include "coresvc/CoreSvcApi.h"
#include "classlib/CStringArray.h"

class CORESVC_API CCfgUtility
{
public:
    // Empties names and adds the names of the set; the count.
    static int GetCfgFileArr(CStringArray& names);
    // The product's folder under the per-user or the all-users application data; 0 (folder
    // unchanged) when the shell cannot give it.
    static int GetAppDataFolder(CString& folder, bool allUsers);
    // Copies the all-users file to the user's folder when the user has none; non-zero only when it
    // copied. userPath receives the user's file.
    static int CheckAllUsersAppData(const wchar_t* name, CString& userPath);
    // The same when the user has none or an older one.
    static int CheckAllUsersAppDataNewer(const wchar_t* name, CString& userPath);
    // The two numbers of the update trace file; 0 when it cannot be opened.
    static int ReadUpdateTraceData(int& first, int& second);
    static int WriteUpdateTraceData(int first, int second);

    static CStringArray strImportedCfgFileArr;
};
