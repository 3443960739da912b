/*
 * Shows the anchorage type dialog modally on the caller's data and returns 1 for OK, 0 for any
 * other close.
 */
#include "command/KomandaSidrenje.h"

#include "command/dialogs/DlgTipSidrenjaArmature.h"
#include "host/DocManager.h"
#include "os/System.h"

CDefaultPodaciZaDlgTipSidrenja gDefaultSidrenjeData;

int gfnStartDlgTipSidrenjaArmature(CPodaciZaDlgTipSidrenja& data)
{
    acDocManager->pushResourceHandle(AfxGetInstanceHandle());
    // The inner block destroys the dialog before its resource handle is popped.
    int potvrdjeno = 0;
    {
        CDlgTipSidrenjaArmature dlg(data, nullptr);
        potvrdjeno = dlg.DoModal() == IDOK;
    }
    acDocManager->popResourceHandle();
    return potvrdjeno;
}
