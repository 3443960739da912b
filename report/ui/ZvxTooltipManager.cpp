#include "report/ui/ZvxTooltipManager.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "uicontrols/EditDoubleWithRange.h"

#include <algorithm>
#include <initializer_list>

namespace
{
bool Among(UINT id, std::initializer_list<UINT> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

CString Translated(const wchar_t* text)
{
    return CString(gPyLang.Do(text));
}

// The text of a cell size edit: with its limits while it checks a range.
CString CellSizeText(CWnd* owner, UINT id, const wchar_t* withLimits, const wchar_t* plain)
{
    HWND window = owner && owner->m_hWnd ? GetDlgItem(owner->m_hWnd, (int)id) : nullptr;
    auto* edit = dynamic_cast<CEditDoubleWithRange*>(window ? CWnd::FromHandlePermanent(window) : nullptr);
    if (!edit || !edit->IsRangeCheckingEnabled()) return Translated(plain);
    CString text;
    text.Format(gPyLang.Do(withLimits), edit->GetMinRange(), edit->GetMaxRange());
    return text;
}
} // namespace

CString CZvxTooltipManager_Text::GetTooltipText(UINT id, int)
{
    if (id >= 2043 && id <= 2050) return Translated(ZA_PREVOD(L"Font"));
    if (Among(id, {2052, 2056, 2060, 2064, 2068, 2072, 2076, 2080})) return Translated(ZA_PREVOD(L"Bold"));
    if (Among(id, {2053, 2057, 2061, 2065, 2069, 2073, 2077, 2081})) return Translated(ZA_PREVOD(L"Italic"));
    if (Among(id, {2054, 2058, 2062, 2066, 2070, 2074, 2078, 2102}))
        return Translated(ZA_PREVOD(L"Underlined"));
    if (Among(id, {2055, 2059, 2063, 2067, 2071, 2075, 2079, 2103, 2105}))
        return Translated(ZA_PREVOD(L"Boja teksta"));
    if (Among(id, {2082, 2083, 2084, 2085, 2090, 2099, 2100, 2101}))
        return Translated(ZA_PREVOD(L"Velicina fonta"));
    return CString();
}

CString CZvxTooltipManager_Zaglavlje::GetTooltipText(UINT id, int)
{
    switch (id)
    {
    case 2039:
        return Translated(ZA_PREVOD(L"Cut"));
    case 2040:
        return Translated(ZA_PREVOD(L"Copy"));
    case 2041:
        return Translated(ZA_PREVOD(L"Paste"));
    case 2042:
        return Translated(ZA_PREVOD(L"Undo"));
    case 2025:
        return Translated(ZA_PREVOD(L"Bold"));
    case 2026:
        return Translated(ZA_PREVOD(L"Italic"));
    case 2027:
        return Translated(ZA_PREVOD(L"Underlined"));
    case 2031:
        return Translated(ZA_PREVOD(L"Boja teksta"));
    case 2028:
        return Translated(ZA_PREVOD(L"Poravnaj ulevo"));
    case 2029:
        return Translated(ZA_PREVOD(L"Centriraj"));
    case 2030:
        return Translated(ZA_PREVOD(L"Poravnaj udesno"));
    case 2038:
        return Translated(ZA_PREVOD(L"Lista"));
    case 2033:
        return Translated(ZA_PREVOD(L"Ubaci sliku"));
    case 2036:
        return Translated(ZA_PREVOD(L"Border"));
    case 2035:
        return Translated(ZA_PREVOD(L"Ubaci specijalni tekst"));
    case 2023:
        return Translated(ZA_PREVOD(L"Font"));
    case 2024:
        return Translated(ZA_PREVOD(L"Velicina fonta"));
    case 2081:
        return CellSizeText(m_pOwner, id, ZA_PREVOD(L"Sirina celije (min=%.2f, max=%.2f)"),
                            ZA_PREVOD(L"Sirina celije"));
    case 2082:
        return CellSizeText(m_pOwner, id, ZA_PREVOD(L"Visina celije (min=%.2f, max=%.2f)"),
                            ZA_PREVOD(L"Visina celije"));
    }
    return CString();
}
