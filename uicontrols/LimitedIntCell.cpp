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
    int value = (int)read;
    if (m_bHasMin && (value < m_nMin || (value == m_nMin && !m_bMinIncluded))) return FALSE;
    if (m_bHasMax && (value > m_nMax || (value == m_nMax && !m_bMaxIncluded))) return FALSE;
    Set(value);
    return TRUE;
}

void CLimitedIntCell::Set(int value)
{
    m_nValue = value;
    CString text;
    text.Format(L"%d", value);
    SetText(text);
}

void CLimitedIntCell::SetMin(int min, int included)
{
    m_nMin = min;
    m_bHasMin = 1;
    m_bMinIncluded = included;
}

void CLimitedIntCell::SetMax(int max, int included)
{
    m_nMax = max;
    m_bHasMax = 1;
    m_bMaxIncluded = included;
}
