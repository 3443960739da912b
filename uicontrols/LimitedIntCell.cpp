#include "uicontrols/LimitedIntCell.h"

#include <cerrno>
#include <climits>
#include <cwchar>

IMPLEMENT_DYNCREATE(CLimitedIntCell, CGridCell)

BOOL CLimitedIntCell::ValidateEdit(LPCTSTR str)
{
    if (!str || !*str) return FALSE;
    for (const wchar_t* p = str; *p; ++p)
        if (!iswdigit(*p) && *p != L'+' && *p != L'-') return FALSE;
    // The number at the start of the text, refused beyond the 32-bit range.
    wchar_t* end = nullptr;
    errno = 0;
    long long read = wcstoll(str, &end, 10);
    if (end == str || errno == ERANGE || read < INT_MIN || read > INT_MAX) return FALSE;
    if (!m_limits.Allow((int)read)) return FALSE;
    m_nPrethodna = m_nValue;
    Set((int)read);
    return TRUE;
}

void CLimitedIntCell::Set(int value)
{
    m_nValue = value;
    CString text;
    text.Format(L"%d", value);
    SetText(text);
}
