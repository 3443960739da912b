#include "uicontrols/EditIntegerWithRange.h"

#include <algorithm>
#include <climits>
#include <cstdint>

bool CEditIntegerWithRange::Parse(const CString& source, int& value)
{
    CString text = source;
    text.Trim();
    int length = text.GetLength();
    if (length == 0) return false;
    int i = text[0] == L'-' ? 1 : 0;
    if (i == length) return false;
    int64_t number = 0;
    for (; i < length; ++i)
    {
        wchar_t c = text[i];
        if (c < L'0' || c > L'9') return false;
        number = number * 10 + (c - L'0');
        // Past the range already: no need to read on.
        if (number > (int64_t)INT_MAX + 1) return false;
    }
    if (text[0] == L'-') number = -number;
    if (number < INT_MIN || number > INT_MAX) return false;
    value = (int)number;
    return true;
}

void CEditIntegerWithRange::SetValue(int value, bool force)
{
    if (value == m_value && !force && !m_empty) return;
    m_value = value;
    m_empty = false;
    EnsureValueIsInRange();
    UpdateGUIWithStoredData();
}

void CEditIntegerWithRange::SetEmpty(bool force)
{
    if (m_empty && !force) return;
    m_empty = true;
    UpdateGUIWithStoredData();
}

void CEditIntegerWithRange::SetRange(int min, int max, bool force)
{
    if (min == m_min && max == m_max && !force) return;
    m_min = min;
    m_max = max;
    if (EnsureValueIsInRange() || force) UpdateGUIWithStoredData();
}

void CEditIntegerWithRange::SetMinRange(int min, bool force)
{
    SetRange(min, INT_MAX, force);
}

void CEditIntegerWithRange::SetMaxRange(int max, bool force)
{
    SetRange(INT_MIN, max, force);
}

void CEditIntegerWithRange::DisableRangeChecking()
{
    m_min = 0;
    m_max = -1;
}

bool CEditIntegerWithRange::EnsureValueIsInRange()
{
    if (!IsRangeCheckingEnabled()) return false;
    int clamped = std::clamp(m_value, m_min, m_max);
    if (clamped == m_value) return false;
    m_value = clamped;
    return true;
}

bool CEditIntegerWithRange::IsDataCurrentlyInGUIValid() const
{
    if (!m_hWnd) return false;
    CString text;
    GetWindowText(text);
    int number = 0;
    if (!Parse(text, number)) return false;
    return !IsRangeCheckingEnabled() || (number >= m_min && number <= m_max);
}

bool CEditIntegerWithRange::ValidateAndStoreDataFromGUI()
{
    if (!m_hWnd) return false;
    CString text;
    GetWindowText(text);
    int number = 0;
    if (!Parse(text, number)) return false;
    m_value = number;
    m_empty = false;
    EnsureValueIsInRange();
    return true;
}

void CEditIntegerWithRange::UpdateGUIWithStoredData()
{
    if (!m_hWnd) return;
    CString text;
    if (!m_empty) text.Format(L"%d", m_value);
    SafeSetWindowText(text);
}

void CEditIntegerWithRange::HandlerOnCreate()
{
    CEditWithValidation::HandlerOnCreate();
    LimitText(11);
}
