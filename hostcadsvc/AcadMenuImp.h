// The implementations behind the menu-bar and menu facades.
#pragma once

#include "classlib/CString.h"

class AAcadMenuImp
{
public:
    AAcadMenuImp() = default;
    virtual ~AAcadMenuImp() = default;

    virtual void AddMenuItem(CString name, CString command, CString help, CString tag) = 0;
    virtual void AddSeparator() = 0;
    // A new menu object on the new sub-menu, owned by the caller.
    virtual AAcadMenuImp* AddSubMenu(const CString& name) = 0;
    virtual bool ExistsItem(const CString& name) const = 0;
    virtual bool IsItemEnabled(const CString& name) const = 0;
    virtual bool IsItemChecked(const CString& name) const = 0;
    // A new menu object, owned by the caller, or null.
    virtual AAcadMenuImp* GetSubMenu(const CString& name) = 0;
};

class AAcadMenuBarImp
{
public:
    AAcadMenuBarImp() = default;
    virtual ~AAcadMenuBarImp() = default;

    virtual bool Valid() const = 0;
    virtual bool MenuExists(const CString& name) const = 0;
    virtual int CountMenus() const = 0;
    virtual CString GetMenuName(int position) const = 0;
    // New menu objects, owned by the caller, or null.
    virtual AAcadMenuImp* CreateMenu(const CString& name, int position) = 0;
    virtual void RemoveMenu(const CString& name) = 0;
    virtual AAcadMenuImp* GetMenu(const CString& name) = 0;
    virtual bool Save() = 0;
    virtual void ReloadMenu(const CString& name) = 0;
    virtual void Dump(const CString& name) const = 0;
};

// The implementation that a menu bar made without one gets, owned by the caller.
AAcadMenuBarImp* NewMenuBarImp();
