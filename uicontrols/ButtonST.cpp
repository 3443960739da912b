#include "uicontrols/ButtonST.h"
#include "host/DocManager.h"
#include "os/System.h"
#include "ui/Pictures.h"

#define STV_DEFINE_SHARED_ICON(name, id, big) HICON CButtonST::name = nullptr;
STV_SHARED_ICONS(STV_DEFINE_SHARED_ICON)
#undef STV_DEFINE_SHARED_ICON

CThemeHelperST* CButtonST::pLocalTheme = nullptr;

namespace
{
struct SSharedIcon
{
    HICON* handle;
    UINT id;
};

#define STV_SHARED_ICON_ENTRY(name, id, big) {&CButtonST::name, id},
const SSharedIcon kSharedIcons[] = {STV_SHARED_ICONS(STV_SHARED_ICON_ENTRY)};
#undef STV_SHARED_ICON_ENTRY

// Pops the resource handle also when loading ends early.
class CResourceScope
{
public:
    explicit CResourceScope(HINSTANCE module) { acDocManager->pushResourceHandle(module); }
    ~CResourceScope() { acDocManager->popResourceHandle(); }
    CResourceScope(const CResourceScope&) = delete;
    CResourceScope& operator=(const CResourceScope&) = delete;
};
} // namespace

CButtonST::CButtonST(AButtonSTNotificationHandler* handler)
    : m_pNotificationHandler(handler), m_pTheme(pLocalTheme)
{
    // A themed application draws the button: it starts flat and without a border.
    if (m_pTheme && m_pTheme->IsAppThemed())
    {
        m_bIsFlat = TRUE;
        m_bDrawBorder = FALSE;
    }
}

void CButtonST::LoadIcons()
{
    CResourceScope scope(AfxGetInstanceHandle());
    for (const SSharedIcon& icon : kSharedIcons)
    {
        if (*icon.handle) continue;
        LPCWSTR name = MAKEINTRESOURCEW(icon.id);
        HINSTANCE module = AfxFindResourceHandle(name, RT_GROUP_ICON);
        *icon.handle = module ? (HICON)LoadImageW(module, name, IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR) : nullptr;
    }
}

BOOL CButtonST::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED)
    {
        SetFocus();
        if (m_pNotificationHandler) m_pNotificationHandler->OnButtonClicked(GetDlgCtrlID());
        // Not handled: the parent gets the click too.
        return FALSE;
    }
    return CButton::OnChildNotify(message, wParam, lParam, result);
}
