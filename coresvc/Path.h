// Standard folders and the product's own folders. Every folder given here ends with a path
// separator, so file names are appended directly.
#pragma once

#include "coresvc/CoreSvcApi.h"
#include "classlib/CString.h"

enum EStdPath : int
{
    eStdPath_Program = 0,  // folder of the running program
    eStdPath_Stavrix7 = 1, // folder of the plug-in module
    eStdPath_ProgramFiles = 2,
    eStdPath_Windows = 3,
    eStdPath_System = 4,
    eStdPath_StartPrograms = 5, // start-menu programs of all users, else of the user
    eStdPath_AppData = 6,       // per-user application data
    eStdPath_Fonts = 7,
};

class CORESVC_API CPath
{
public:
    CPath() = default;
    // Empty when the folder cannot be determined.
    CPath(EStdPath path);

    // False, and the path unchanged, when the folder cannot be determined.
    bool SetStdPath(EStdPath path);
    // Appends a folder name and a separator; false for an empty name or one with any of \/:*?"<>|.
    bool AddFolder(const CString& folder);

    CString m_strPath;
};

// The product's program folder: the folder of the CoreSvc library.
CORESVC_API CString GetExePath();
// The product's per-user data folder: the setting "Path"/"LocalPath".
CORESVC_API CString GetLocalPath();
// Drive and folder of a module's file (CoreSvc for a null instance); empty when it cannot be had.
CORESVC_API CString GetModuleFolder(HINSTANCE instance = nullptr);
