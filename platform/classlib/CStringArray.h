// The class library's arrays of strings, bytes and 32-bit words.
#pragma once

#include "classlib/CArray.h"
#include "classlib/CString.h"

class CStringArray : public CArray<CString, const CString&>
{
};

class CByteArray : public CArray<BYTE, BYTE>
{
};

class CDWordArray : public CArray<DWORD, DWORD>
{
};
