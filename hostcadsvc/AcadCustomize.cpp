/*
 * Makes the one shared object on first use, fixing its loaded state then, and saves through a
 * short-lived menu bar object.
 */
#include "hostcadsvc/AcadCustomize.h"
#include "hostcadsvc/AcadMenuBar.h"
#include "hostcadsvc/AcadOleHelper.h"

CString CAcadCustomize::strCuiFilename;

CAcadCustomize::CAcadCustomize() : m_bCustomized(IsProductMenuGroupLoaded()) {}

CAcadCustomize* CAcadCustomize::Instance()
{
    static CAcadCustomize customize;
    return &customize;
}

void CAcadCustomize::SaveCustomization()
{
    CAcadMenuBar bar;
    bar.Save();
}
