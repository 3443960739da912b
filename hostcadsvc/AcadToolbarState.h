// The docking state of a toolbar of the running host, and the docking of the product's
// floating toolbars while a window of the product needs the room.
#pragma once

#include "hostcadsvc/HostCadSvcApi.h"
#include "hostcadsvc/ToolbarPosition.h"
#include "coresvc/OCArray.h"
#include "classlib/CString.h"

class HOSTCADSVC_API CAcadToolbarState
{
public:
    CAcadToolbarState() = default;

    // Fills the state from the host toolbar of that name in that group; false, the state at
    // its defaults, when there is none.
    bool Get(CString menuGroup, CString toolbar);
    // Docks or floats the host toolbar named by the state; false when there is none.
    bool Set() const;

    // Docks every visible floating toolbar of the product's group on the least occupied side
    // and remembers where it floated.
    static void SaveAndDockVisibleFloating();
    // Floats the remembered toolbars where they were.
    static void RestoreVisibleFloating();

    CString m_strMenuGroup;
    CString m_strToolbar;
    SToolbarPosition m_Pos;
    bool m_bVisible = true;

    static OCArray<CAcadToolbarState> s_arrVisibleFloating;
};
