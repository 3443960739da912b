// The product's toolbars: forwards to the implementation it owns.
#pragma once

#include "hostcadsvc/HostCadSvcApi.h"
#include "classlib/CString.h"

class AAcadToolbarsImp;
class CAcadToolbar;
class CStringArray;

class HOSTCADSVC_API CAcadToolbars
{
public:
    CAcadToolbars();
    ~CAcadToolbars();

    bool Valid() const;
    // New toolbar objects, owned by the caller, or null (CreateToolbar: the name is taken).
    CAcadToolbar* CreateToolbar(const CString& name);
    void RemoveToolbar(const CString& name);
    bool ExistToolbar(const CString& name) const;
    CAcadToolbar* GetToolbar(const CString& name);
    void EnumToolbars(CStringArray& names) const;
    void DumpToolbar(const CString& name) const;

private:
    CAcadToolbars(const CAcadToolbars&) = delete;
    CAcadToolbars& operator=(const CAcadToolbars&) = delete;

    AAcadToolbarsImp* m_pImp;
};
