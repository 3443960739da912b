// Modules by name and the shell's standard folders.
// A standard folder is the value of its environment variable (STV_FOLDER_APPDATA, ...), else a
// default of this system; a set but empty variable means that the shell cannot give the folder.
#pragma once

#include "classlib/Types.h"

#include <string>

typedef LONG HRESULT;

#define S_OK ((HRESULT)0)
#define S_FALSE ((HRESULT)1)
#define E_FAIL ((HRESULT)0x80004005)
#define E_INVALIDARG ((HRESULT)0x80070057)
#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)

#define CSIDL_PROGRAMS 0x0002
#define CSIDL_DESKTOPDIRECTORY 0x0010
#define CSIDL_FONTS 0x0014
#define CSIDL_COMMON_PROGRAMS 0x0017
#define CSIDL_APPDATA 0x001a
#define CSIDL_COMMON_APPDATA 0x0023
#define CSIDL_WINDOWS 0x0024
#define CSIDL_SYSTEM 0x0025
#define CSIDL_PROGRAM_FILES 0x0026
#define CSIDL_FLAG_CREATE 0x8000

#define SHGFP_TYPE_CURRENT 0
#define SHGFP_TYPE_DEFAULT 1

// A loaded module by its file name, letter case ignored: "Name.dll" and "Name.arx" name the
// loaded library "Name.so"; the system library "Advapi32.dll" is this platform library. The
// main program for a null name; null when no such module is loaded.
HMODULE GetModuleHandleW(const wchar_t* moduleName);

// Writes the folder (no trailing separator, at most MAX_PATH characters) into path.
// S_FALSE: the folder does not exist (CSIDL_FLAG_CREATE makes it); E_FAIL: the folder cannot be
// given; E_INVALIDARG: an unknown folder id. Current and default location are the same here.
HRESULT SHGetFolderPathW(HWND owner, int folder, HANDLE token, DWORD flags, wchar_t* path);

namespace os
{
// The path of the standard folder as it is set, without looking at the file system (cheap enough
// to ask on every call); empty when it cannot be given or the id is unknown.
std::string FolderSetting(int folder);
} // namespace os
