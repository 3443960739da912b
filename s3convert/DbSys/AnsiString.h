// The texts of the legacy records: fixed fields of n bytes in the 8-bit code page of the
// user-interface language, ended by a zero byte and filled with zeros.
#pragma once

#include "host/DwgFiler.h"

// Reads a field of n bytes into text, a buffer of at least n characters: the bytes up to the
// first zero, at most n - 1 characters, always ended. The filer's status; the host's invalid
// input (3) for no filer, no buffer or n below 1, nothing read.
Acad::ErrorStatus ReadAnsiString(AcDbDwgFiler* filer, wchar_t* text, int n);
// Writes exactly n bytes: the text in the code page cut to n - 1 bytes (a character the code
// page lacks as '?'), its zero byte and zeros up to n. The filer's status.
Acad::ErrorStatus WriteAnsiString(AcDbDwgFiler* filer, const wchar_t* text, int n);
