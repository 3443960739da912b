// A menu of the product: forwards to the implementation it owns.
#pragma once

#include "hostcadsvc/HostCadSvcApi.h"
#include "classlib/CString.h"

class AAcadMenuImp;

class HOSTCADSVC_API CAcadMenu
{
public:
    // Takes over the implementation object.
    explicit CAcadMenu(AAcadMenuImp* imp) : m_pImp(imp) {}
    ~CAcadMenu();

    void AddMenuItem(CString label, CString macro, CString help, CString elementId);
    void AddSeparator();
    // New menu objects, owned by the caller, or null.
    CAcadMenu* AddSubMenu(const CString& name);
    bool ExistsItem(const CString& name) const;
    bool IsItemEnabled(const CString& name) const;
    bool IsItemChecked(const CString& name) const;
    CAcadMenu* GetSubMenu(const CString& name);

private:
    CAcadMenu(const CAcadMenu&) = delete;
    CAcadMenu& operator=(const CAcadMenu&) = delete;

    AAcadMenuImp* m_pImp;
};
