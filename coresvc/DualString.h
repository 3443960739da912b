// An 8-bit string with copy-on-write blocks shared between copies, and its conversions to
// and from wide text.
#pragma once

#include "coresvc/CoreSvcApi.h"
#include "classlib/CString.h"

class CORESVC_API CDualString
{
public:
    CDualString();
    CDualString(const CDualString& source);
    // A value below 65536 is the number of a string resource, which is loaded.
    CDualString(const char* text);
    CDualString(const unsigned char* text);
    // Converted with the runtime library's current locale.
    CDualString(const wchar_t* text);
    ~CDualString();

    CDualString& operator=(const CDualString& source);
    CDualString& operator=(const char* text);
    CDualString& operator=(const unsigned char* text);
    // Converted with the thread's ANSI code page.
    CDualString& operator=(const wchar_t* text);
    CDualString& operator+=(const char* text);
    CDualString& operator+=(char c);
    CDualString& operator+=(const CDualString& text);

    int GetLength() const;
    int GetAllocLength() const;
    bool IsEmpty() const { return GetLength() == 0; }
    char GetAt(int index) const;
    void SetAt(int index, char c);
    void Empty();
    operator const char*() const { return m_pchData; }

    // -1, 0 or 1, bytes compared as unsigned.
    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;
    int Collate(const char* text) const;
    int CollateNoCase(const char* text) const;

    int Find(char c) const;
    // -1 when start lies outside the string or the character is not found.
    int Find(char c, int start) const;
    int FindOneOf(const char* set) const;

    void MakeUpper();
    void MakeLower();
    void MakeReverse();

    char* GetBuffer(int minLength);
    // -1: up to the first zero byte.
    void ReleaseBuffer(int length = -1);
    char* GetBufferSetLength(int length);
    void FreeExtra();
    // A locked buffer is never shared.
    char* LockBuffer();
    void UnlockBuffer();

    // Loads the 8-bit string resource of the current resource module; non-zero when a
    // non-empty string was loaded.
    int LoadStringW(UINT id);

    static int SafeStrlen(const char* text);

private:
    struct SData;
    SData* Data() const;
    void Init();
    void AllocBuffer(int length);
    void Release();
    void CopyBeforeWrite();
    void AllocBeforeWrite(int length);
    void AssignCopy(int length, const char* text);
    void ConcatInPlace(int length, const char* text);

    char* m_pchData;
};

// Wide text of the 8-bit text in the code page, and back ("?" for characters it lacks).
CORESVC_API CString AnsiToWide(const CDualString& text, UINT codePage);
CORESVC_API CDualString WideToAnsi(const CString& text, UINT codePage);
