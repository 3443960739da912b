// Operating-system services: last error, folders, environment, local time, process end,
// debugger, dynamic libraries.
#pragma once

#include "classlib/Types.h"

#include <cstdarg>
#include <string>

#define ERROR_SUCCESS 0L
#define ERROR_INVALID_FUNCTION 1L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_PATH_NOT_FOUND 3L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_INVALID_DATA 13L
#define ERROR_SHARING_VIOLATION 32L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_INSUFFICIENT_BUFFER 122L
#define ERROR_MOD_NOT_FOUND 126L
#define ERROR_PROC_NOT_FOUND 127L
#define ERROR_ALREADY_EXISTS 183L
#define ERROR_BAD_EXE_FORMAT 193L
#define ERROR_MORE_DATA 234L
#define ERROR_NO_MORE_ITEMS 259L
#define ERROR_KEY_DELETED 1018L
#define ERROR_MR_MID_NOT_FOUND 317L

#define FORMAT_MESSAGE_IGNORE_INSERTS 0x00000200
#define FORMAT_MESSAGE_FROM_SYSTEM 0x00001000
#define LANG_NEUTRAL 0x00
#define SUBLANG_DEFAULT 0x01
#define MAKELANGID(primary, sub) ((((WORD)(sub)) << 10) | (WORD)(primary))

struct SYSTEMTIME
{
    WORD wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds;
};

DWORD GetLastError();
void SetLastError(DWORD code);
// The system's message text for an error code (no trailing line break).
std::wstring gfnSystemErrorText(DWORD code);
// The system's message for an error or result code, ending in "\r\n"; the length, or 0 when
// the system has no message or the buffer is too small. Only FORMAT_MESSAGE_FROM_SYSTEM is offered.
DWORD FormatMessageW(DWORD flags, const void* source, DWORD messageId, DWORD languageId, wchar_t* buffer,
                     DWORD size, va_list* args);
// Replaces each %NAME% of a variable that is set by its value. Returns the length of the
// result with its null; when that exceeds size the buffer is left as it was.
DWORD ExpandEnvironmentStringsW(const wchar_t* source, wchar_t* buffer, DWORD size);

DWORD GetCurrentDirectoryW(DWORD size, wchar_t* buffer);
BOOL SetCurrentDirectoryW(const wchar_t* path);
// An environment variable, or false when it is not set.
bool gfnGetEnv(const wchar_t* name, std::wstring& value);
void GetLocalTime(SYSTEMTIME* time);

[[noreturn]] void ExitProcess(UINT exitCode);
BOOL IsDebuggerPresent();
void DebugBreak();

// Dynamic libraries. A module handle is the loader's handle of the library.
HMODULE LoadLibraryW(const wchar_t* path);
HMODULE AfxLoadLibrary(const wchar_t* path);
BOOL FreeLibrary(HMODULE module);
BOOL AfxFreeLibrary(HMODULE module);
void* GetProcAddress(HMODULE module, const char* name);
// Full path of the module's file; the main program for a null handle. Returns the length
// copied, 0 on failure.
DWORD GetModuleFileNameW(HMODULE module, wchar_t* buffer, DWORD size);

namespace os
{
// Tests: the built-in system library (e.g. "Msimg32.dll") is missing, as on a system without it.
void SetBuiltinLibraryMissing(const wchar_t* name, bool missing);
// The library that holds the given address.
HMODULE ModuleOfAddress(const void* address);
// From here on a freed library stays loaded until the process ends, its statics ending with
// those of the libraries still in use: the process is ending and taking each one apart is
// wasted work.
void KeepLibrariesUntilExit();
} // namespace os

// The module (plug-in, library or program) that the calling code is compiled into.
inline HINSTANCE AfxGetInstanceHandle()
{
    static const char anchor = 0;
    return os::ModuleOfAddress(&anchor);
}

namespace os
{
// Root folder of the current drive: STV_DRIVE_ROOT when set, else "/".
std::wstring DriveRoot();
} // namespace os
