/*
 * Runs the manual position dialog with the resources of the module that holds its template; that
 * module is popped once the dialog object is gone, and nova changes only on OK.
 */
#include "cmdbarseries/PromPozDlgInterfaceImp.h"
#include "cmdbarseries/dialogs/RucnoZadavanjePromPozDlg.h"
#include "ui/DialogTemplate.h"

bool CPromPozDlgInterfaceImp::RucnoZadajPromenljivuPoziciju(CId pozicija, CId& nova)
{
    // The module that registered the dialog's template is this one.
    HINSTANCE modul = nullptr;
    ui::FindDialogTemplate(CRucnoZadavanjePromPozDlg::IDD, &modul);
    ui::PushResourceModule(modul);
    bool ok = false;
    {
        CRucnoZadavanjePromPozDlg dlg(pozicija, nullptr);
        ok = dlg.DoModal() == IDOK;
        if (ok) nova = dlg.DajRezultat();
    }
    ui::PopResourceModule();
    return ok;
}
