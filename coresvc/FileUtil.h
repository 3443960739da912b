// Whole-file services: copy, test, compare and list.
#pragma once

#include "coresvc/CoreSvcApi.h"

class CStringArray;

namespace file_util
{
// Without failIfExists a read-only target is made writable and overwritten.
CORESVC_API bool Copy(const wchar_t* source, const wchar_t* target, bool failIfExists);
// The file can be opened for reading.
CORESVC_API bool Exist(const wchar_t* path);
// a was last written later than b. False when either file cannot be opened for reading or its
// time cannot be read; *error (when given) then receives the system's code, else 0.
CORESVC_API bool Newer(const wchar_t* a, const wchar_t* b, DWORD* error = nullptr);
// Names (without folder) of the entries matching the pattern, "." and ".." included.
CORESVC_API void Dir(const wchar_t* pattern, CStringArray& names);
// The rule for a settings or database file that exists but cannot be read: it is renamed to
// "<path>.damaged" (an older file of that name moves to the first free "<path>.damaged.N", 1 up) so
// that the next save writes a fresh file, and reported once on the command line. True when the
// path is free: the file was missing or has been renamed. False when it could not be renamed;
// the caller must then not save over it.
CORESVC_API bool SetAsideDamaged(const wchar_t* path);
// Tells on the command line that a settings or database file could not be saved (a full or
// read-only folder, a folder in its place); the file stays as it was.
CORESVC_API void ReportNotSaved(const wchar_t* path);
} // namespace file_util
