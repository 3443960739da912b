// Whether the product's menu group is loaded in the host, and saving the built menus into
// the menu-customisation file.
#pragma once

#include "hostcadsvc/HostCadSvcApi.h"
#include "classlib/CString.h"

class HOSTCADSVC_API CAcadCustomize
{
public:
    // Asks the host once, when first called.
    static CAcadCustomize* Instance();

    // The product's menu group was loaded when the object was made.
    bool IsCustomized() const { return m_bCustomized; }
    // Writes the product's menu group into the file strCuiFilename names.
    void SaveCustomization();

    // Full path of the menu-customisation file; set before SaveCustomization.
    static CString strCuiFilename;

private:
    CAcadCustomize();
    CAcadCustomize(const CAcadCustomize&) = delete;
    CAcadCustomize& operator=(const CAcadCustomize&) = delete;

    bool m_bCustomized;
};
