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
} // namespace file_util
