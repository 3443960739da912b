#include "hostcadsvc/HostToolbar.h"
#include "hostcadsvc/AcadOleHelper.h"
#include "classlib/CStringArray.h"

namespace
{
const wchar_t* const kModul = L"AcadToolbarImp2004";

#define PROVERI(label, call) ACAD_CHECKED_CALL(kModul, label, call)

// Walks the toolbars of a group until nadjen accepts a name; that toolbar comes back with one
// reference for the caller, else null.
template <class F> IAcadToolbar* ProdjiTulbare(const CString& menuGroup, F&& nadjen)
{
    CComPtr<IAcadMenuGroup> pMenuGroup;
    pMenuGroup.Attach(FindMenuGroup(menuGroup));
    if (!pMenuGroup) return nullptr;
    CComPtr<IAcadToolbars> pToolbars;
    PROVERI(L"pMenuGroup->get_Toolbars", pMenuGroup->get_Toolbars(&pToolbars));
    if (!pToolbars) return nullptr;
    LONG nToolbars = 0;
    if (FAILED(PROVERI(L"m_pToolbar->get_Count", pToolbars->get_Count(&nToolbars)))) return nullptr;
    for (LONG i = 0; i < nToolbars; ++i)
    {
        VARIANT index;
        VariantInit(&index);
        index.vt = VT_I4;
        index.lVal = i;
        CComPtr<IAcadToolbar> pToolbar_i;
        PROVERI(L"m_pToolbars->Item", pToolbars->Item(index, &pToolbar_i));
        if (!pToolbar_i) continue;
        CComBSTR bstrName;
        if (FAILED(PROVERI(L"pToolbar->get_Name", pToolbar_i->get_Name(&bstrName)))) continue;
        if (nadjen(CString(bstrName))) return pToolbar_i.Detach();
    }
    return nullptr;
}
} // namespace

IAcadToolbar* FindHostToolbar(const CString& menuGroup, const CString& toolbar)
{
    return ProdjiTulbare(menuGroup, [&](const CString& name) { return name == toolbar; });
}

void EnumHostToolbars(const CString& menuGroup, CStringArray& names)
{
    names.RemoveAll();
    ProdjiTulbare(menuGroup,
                  [&](const CString& name)
                  {
                      names.Add(name);
                      return false;
                  });
}
