// Until the mesh-in-section dialog is built: a new mesh is never made, an edit changes nothing.
#include "cmdmeshes/StartDlgMrezaUPreseku.h"

#include "os/MessageBox.h"

int gfnStartDlgMrezaUPreseku(const CGeometrijaSipke&, CId& noviId)
{
    noviId = CId();
    return IDCANCEL;
}

void gfnStartDlgMrezaUPresekuEdit(const OCArray<CId>&) {}
