// The host's menu bar as the product sees it: forwards to the implementation it owns.
#pragma once

#include "hostcadsvc/HostCadSvcApi.h"
#include "classlib/CString.h"

class AAcadMenuBarImp;
class CAcadMenu;

class HOSTCADSVC_API CAcadMenuBar
{
public:
    CAcadMenuBar();
    ~CAcadMenuBar();

    bool Valid() const;
    bool MenuExists(const CString& name) const;
    int CountMenus() const;
    CString GetMenuName(int position) const;
    // New menu objects, owned by the caller, or null.
    CAcadMenu* CreateMenu(const CString& name, int position);
    void RemoveMenu(const CString& name);
    CAcadMenu* GetMenu(const CString& name);
    bool Save();
    void ReloadMenu(const CString& name);
    void Dump(const CString& name) const;

private:
    CAcadMenuBar(const CAcadMenuBar&) = delete;
    CAcadMenuBar& operator=(const CAcadMenuBar&) = delete;

    AAcadMenuBarImp* m_pImp;
};
