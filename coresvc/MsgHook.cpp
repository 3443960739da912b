#include "coresvc/MsgHook.h"
#include "classlib/CMap.h"
#include "ui/CWnd.h"

IMPLEMENT_DYNAMIC(CMsgHook, CWnd)

// For each hooked window its newest hook; the hooks of one window form a chain through m_pNext.
class CMsgHookMap : public CMapPtrToPtr
{
public:
    CMsgHookMap() : CMapPtrToPtr(10) {}

    // The map of the process, made on first use; null once it is gone at exit.
    static CMsgHookMap* Get();

    CMsgHook* Lookup(HWND hWnd) const
    {
        void* hook = nullptr;
        return CMapPtrToPtr::Lookup(hWnd, hook) ? (CMsgHook*)hook : nullptr;
    }

    void Add(HWND hWnd, CMsgHook* hook)
    {
        hook->m_pNext = Lookup(hWnd);
        SetAt(hWnd, hook);
        if (hook->m_pNext)
            hook->m_pOldWndProc = hook->m_pNext->m_pOldWndProc;
        else
            hook->m_pOldWndProc =
                (WNDPROC)::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, (LONG_PTR)&CMsgHook::HookWndProc);
    }

    void Remove(HWND hWnd, CMsgHook* hook)
    {
        CMsgHook* newest = Lookup(hWnd);
        if (newest == hook)
        {
            if (hook->m_pNext)
                SetAt(hWnd, hook->m_pNext);
            else
            {
                RemoveKey(hWnd);
                ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, (LONG_PTR)hook->m_pOldWndProc);
            }
        }
        else
            for (CMsgHook* p = newest; p; p = p->m_pNext)
                if (p->m_pNext == hook)
                {
                    p->m_pNext = hook->m_pNext;
                    break;
                }
    }

    // Unhooks every hook of the window, newest first.
    void RemoveAll(HWND hWnd)
    {
        while (CMsgHook* hook = Lookup(hWnd))
        {
            Remove(hWnd, hook);
            hook->m_pWndHooked = nullptr;
            hook->m_pOldWndProc = nullptr;
        }
    }
};

namespace
{
CMsgHookMap* gHookMap = nullptr;
bool gHookMapGone = false;

struct SHookMapOwner
{
    ~SHookMapOwner()
    {
        delete gHookMap;
        gHookMap = nullptr;
        gHookMapGone = true;
    }
};
} // namespace

CMsgHookMap* CMsgHookMap::Get()
{
    static SHookMapOwner owner;
    if (!gHookMap && !gHookMapGone) gHookMap = new CMsgHookMap;
    return gHookMap;
}

CMsgHook::CMsgHook() : m_pWndHooked(nullptr), m_pOldWndProc(nullptr), m_pNext(nullptr) {}

CMsgHook::~CMsgHook()
{
    if (m_pWndHooked) HookWindow(nullptr);
}

int CMsgHook::HookWindow(CWnd* pWnd)
{
    CMsgHookMap* map = CMsgHookMap::Get();
    if (m_pWndHooked)
    {
        if (map) map->Remove(m_pWndHooked->m_hWnd, this);
        m_pWndHooked = nullptr;
        m_pOldWndProc = nullptr;
    }
    if (!pWnd) return TRUE;
    if (!map || !::IsWindow(pWnd->m_hWnd)) return FALSE;
    map->Add(pWnd->m_hWnd, this);
    m_pWndHooked = pWnd;
    return TRUE;
}

LRESULT CMsgHook::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pNext) return m_pNext->WindowProc(message, wParam, lParam);
    if (!m_pWndHooked) return 0;
    return ::CallWindowProcW(m_pOldWndProc, m_pWndHooked->m_hWnd, message, wParam, lParam);
}

LRESULT CMsgHook::Default()
{
    const MSG& current = AfxGetThreadState()->m_lastSentMsg;
    return CMsgHook::WindowProc(current.message, current.wParam, current.lParam);
}

LRESULT CALLBACK CMsgHook::HookWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG& current = AfxGetThreadState()->m_lastSentMsg;
    const MSG saved = current;
    current.hwnd = hWnd;
    current.message = message;
    current.wParam = wParam;
    current.lParam = lParam;

    LRESULT result;
    CMsgHookMap* map = CMsgHookMap::Get();
    CMsgHook* hook = map ? map->Lookup(hWnd) : nullptr;
    if (!hook)
        result = ::DefWindowProcW(hWnd, message, wParam, lParam);
    else if (message == WM_NCDESTROY)
    {
        WNDPROC proc = hook->m_pOldWndProc;
        map->RemoveAll(hWnd);
        result = ::CallWindowProcW(proc, hWnd, message, wParam, lParam);
    }
    else
        result = hook->WindowProc(message, wParam, lParam);

    current = saved;
    return result;
}
