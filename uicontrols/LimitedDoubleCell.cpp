#include "uicontrols/LimitedDoubleCell.h"

#include "uicontrols/grid/GridCtrl.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

IMPLEMENT_DYNCREATE(CLimitedDoubleCell, CGridCell)
IMPLEMENT_DYNCREATE(CLimitedExponentDoubleCell, CLimitedDoubleCell)
IMPLEMENT_DYNCREATE(CLimitedQuestionMarkDoubleCell, CLimitedDoubleCell)

void CLimitedDoubleCell::SetLocalMin(double min, int included)
{
    m_limits.SetMin(min, included);
}

void CLimitedDoubleCell::SetLocalMax(double max, int included)
{
    m_limits.SetMax(max, included);
}

void CLimitedDoubleCell::SetBrojDecimala(int decimals)
{
    m_nDecimals = std::clamp(decimals, 0, 15);
}

bool CLimitedDoubleCell::Read(LPCTSTR str, double& value) const
{
    if (!str || !*str) return false;
    for (const wchar_t* p = str; *p; ++p)
        if (!iswdigit(*p) && !wcschr(Signs(), *p)) return false;
    // The number at the start of the text; a lone sign or point is none.
    wchar_t* end = nullptr;
    const double read = wcstod(str, &end);
    if (end == str || !std::isfinite(read)) return false;
    value = read;
    return true;
}

CString CLimitedDoubleCell::Fixed(double value) const
{
    CString text;
    text.Format(L"%.*lf", m_nDecimals, value);
    return text;
}

CString CLimitedDoubleCell::Shown(double value) const
{
    return Fixed(value);
}

BOOL CLimitedDoubleCell::ValidateEdit(LPCTSTR str)
{
    double value = 0;
    if (!Read(str, value) || !m_limits.Allow(value)) return FALSE;
    Accept(value);
    return TRUE;
}

void CLimitedDoubleCell::Accept(double value)
{
    m_dPrethodna = m_dValue;
    m_dValue = value;
    SetText(Shown(value));
}

void CLimitedDoubleCell::UndoEdit(LPCTSTR oldText)
{
    m_dValue = m_dPrethodna;
    SetText(oldText);
}

void CLimitedDoubleCell::Set(int col, double value)
{
    CComplexUnit unit;
    if (m_pGrid && m_pGrid->GetColComplexUnit(col, unit)) value = unit.ToLocal(value);
    m_dValue = value;
    SetText(Shown(value));
}

double CLimitedDoubleCell::Get(int col) const
{
    CComplexUnit unit;
    if (m_pGrid && m_pGrid->GetColComplexUnit(col, unit)) return unit.ToGlobal(m_dValue);
    return m_dValue;
}

BOOL CLimitedExponentDoubleCell::ValidateEdit(LPCTSTR str)
{
    return CLimitedDoubleCell::ValidateEdit(str);
}

void CLimitedExponentDoubleCell::Set(int col, double value)
{
    CLimitedDoubleCell::Set(col, value);
}

CString CLimitedExponentDoubleCell::Shown(double value) const
{
    CString text;
    text.Format(L"%9.4e", value);
    return text.MakeUpper();
}

BOOL CLimitedQuestionMarkDoubleCell::ValidateEdit(LPCTSTR str)
{
    double value = 0;
    if (!str || !*str) return FALSE;
    if (wcschr(str, L'?'))
    {
        for (const wchar_t* p = str; *p; ++p)
            if (!iswdigit(*p) && !wcschr(Signs(), *p)) return FALSE;
        value = -1;
    }
    else if (!Read(str, value))
        return FALSE;
    Accept(value);
    return TRUE;
}

void CLimitedQuestionMarkDoubleCell::Set(int col, double value)
{
    CLimitedDoubleCell::Set(col, value);
}

CString CLimitedQuestionMarkDoubleCell::Shown(double value) const
{
    return value > 0 ? Fixed(value) : CString(L"?");
}
