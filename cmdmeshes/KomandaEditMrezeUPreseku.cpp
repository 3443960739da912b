/*
 * Passes the selected meshes on to the dialog and reports the edit as handled, whatever the user
 * did there.
 */
#include "cmdmeshes/KomandaEditMrezeUPreseku.h"
#include "cmdmeshes/StartDlgMrezaUPreseku.h"

bool CKomandaEditMrezeUPreseku::Edit(const OCArray<CId>& entiteti, const OCArray<SEditRefInfo>&)
{
    const OCArray<CId> idovi(entiteti);
    gfnStartDlgMrezaUPresekuEdit(idovi);
    return true;
}

AKomandaEditInterface* CKomandaEditMrezeUPreseku::Napravi()
{
    return new CKomandaEditMrezeUPreseku;
}
