#include "uicontrols/grid/GridCellCombo.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNCREATE(CGridCellCombo, CGridCell)

void CGridCellCombo::SetOptions(const CArray<CString>& options)
{
    m_arrOptions.Copy(options);
    Sortiraj();
}

void CGridCellCombo::SetStyle(DWORD style)
{
    m_dwStyle = style;
    Sortiraj();
}

void CGridCellCombo::Sortiraj()
{
    if (!(m_dwStyle & CBS_SORT)) return;
    std::vector<CString> v;
    for (int i = 0; i < m_arrOptions.GetSize(); ++i)
        v.push_back(m_arrOptions[i]);
    std::stable_sort(v.begin(), v.end(),
                     [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
    m_arrOptions.RemoveAll();
    for (const CString& s : v)
        m_arrOptions.Add(s);
}
