#include "hostcadsvc/AcadToolbarState.h"
#include "hostcadsvc/AcadOleHelper.h"
#include "hostcadsvc/HostToolbar.h"
#include "classlib/CStringArray.h"

#include <algorithm>

OCArray<CAcadToolbarState> CAcadToolbarState::s_arrVisibleFloating;

namespace
{
const wchar_t* const kModul = L"AcadToolbar";
const wchar_t* const kProductMenuGroup = L"STAVRIX7";
const int kFloating = 4;

// One automation call, reported with its own text.
#define PROVERI(label, text, call)                                                                           \
    gfnCheckAcadCall(kModul, __LINE__, label, text, [&]() -> HRESULT { return call; })

struct SStrana
{
    int nStrana;
    int nBroj;
};
} // namespace

bool CAcadToolbarState::Get(CString menuGroup, CString toolbar)
{
    *this = CAcadToolbarState();
    CComPtr<IAcadToolbar> pToolbar;
    pToolbar.Attach(FindHostToolbar(menuGroup, toolbar));
    if (!pToolbar) return false;
    m_strMenuGroup = menuGroup;
    m_strToolbar = toolbar;

    AcToolbarDockStatus status;
    if (SUCCEEDED(PROVERI(L"pToolbar->get_DockStatus", L"pToolbar->get_DockStatus(&(status))",
                          pToolbar->get_DockStatus(&status))))
        m_Pos.nDockStatus = status;
    LONG arg;
    if (SUCCEEDED(PROVERI(L"pToolbar->get_Left", L"pToolbar->get_left(&arg)", pToolbar->get_Left(&arg))))
        m_Pos.ptPosition.x = arg;
    if (SUCCEEDED(PROVERI(L"pToolbar->get_Top", L"pToolbar->get_top(&arg)", pToolbar->get_Top(&arg))))
        m_Pos.ptPosition.y = arg;
    if (SUCCEEDED(PROVERI(L"pToolbar->get_FloatingRows",
                          L"pToolbar->get_FloatingRows(&(position.nFloatingRows))",
                          pToolbar->get_FloatingRows(&arg))))
        m_Pos.nFloatingRows = arg;
    VARIANT_BOOL vb;
    if (SUCCEEDED(
            PROVERI(L"pToolbar->get_Visible", L"pToolbar->get_Visible(&vb)", pToolbar->get_Visible(&vb))))
        m_bVisible = vb != VARIANT_FALSE;
    return true;
}

bool CAcadToolbarState::Set() const
{
    CComPtr<IAcadToolbar> pToolbar;
    pToolbar.Attach(FindHostToolbar(m_strMenuGroup, m_strToolbar));
    if (!pToolbar) return false;
    if (m_Pos.nDockStatus == kFloating)
        PROVERI(L"pToolbar->Float",
                L"pToolbar->Float(m_Pos.ptPosition.y, m_Pos.ptPosition.x, m_Pos.nFloatingRows)",
                pToolbar->Float(m_Pos.ptPosition.y, m_Pos.ptPosition.x, m_Pos.nFloatingRows));
    else
        PROVERI(L"pToolbar->Dock", L"pToolbar->Dock(status)",
                pToolbar->Dock((AcToolbarDockStatus)m_Pos.nDockStatus));
    return true;
}

void CAcadToolbarState::SaveAndDockVisibleFloating()
{
    s_arrVisibleFloating.RemoveAll();

    CStringArray groups;
    EnumMenuGroupNames(groups);
    CString productGroup;
    bool bNadjena = false;
    for (int i = 0; i < groups.GetSize() && !bNadjena; ++i)
        if (groups[i].CompareNoCase(kProductMenuGroup) == 0)
        {
            productGroup = groups[i];
            bNadjena = true;
        }
    if (!bNadjena) return;

    CStringArray toolbars;
    EnumHostToolbars(productGroup, toolbars);

    // Docked toolbars per side; on equal counts bottom goes first, then left, right, top.
    SStrana strane[4] = {{1, 0}, {2, 0}, {3, 0}, {0, 0}};
    for (int i = 0; i < toolbars.GetSize(); ++i)
    {
        CAcadToolbarState state;
        state.Get(productGroup, toolbars[i]);
        for (SStrana& s : strane)
            if (s.nStrana == state.m_Pos.nDockStatus) ++s.nBroj;
    }
    std::stable_sort(std::begin(strane), std::end(strane),
                     [](const SStrana& a, const SStrana& b) { return a.nBroj < b.nBroj; });
    const int nStrana = strane[0].nStrana;

    for (int i = 0; i < toolbars.GetSize(); ++i)
    {
        CAcadToolbarState state;
        state.Get(productGroup, toolbars[i]);
        if (!state.m_bVisible || state.m_Pos.nDockStatus != kFloating) continue;
        s_arrVisibleFloating.Add(state);
        state.m_Pos.nDockStatus = nStrana;
        state.m_Pos.ptPosition = CPoint(0, 0);
        state.Set();
    }
}

void CAcadToolbarState::RestoreVisibleFloating()
{
    for (const CAcadToolbarState& state : s_arrVisibleFloating)
        state.Set();
    s_arrVisibleFloating.RemoveAll();
}
