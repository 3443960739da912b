#include "cmdmeshes/StartDlgMrezaUPreseku.h"
#include "cmdmeshes/DlgMrezaUPreseku.h"
#include "cmdmeshes/ResursiMreza.h"

#include "os/MessageBox.h"

int gfnStartDlgMrezaUPreseku(const CGeometrijaSipke& linija, CId& noviId)
{
    CDlgMrezaUPreseku dlg(linija, nullptr);
    const INT_PTR rezultat = PrikaziDijalogMreza(dlg);
    noviId = dlg.m_idNovog;
    // A dialog that could not open made nothing: the caller hears Cancel.
    return rezultat == IDOK ? IDOK : IDCANCEL;
}

void gfnStartDlgMrezaUPresekuEdit(const OCArray<CId>& idovi)
{
    CArray<CId> kopija;
    for (int i = 0; i < idovi.GetSize(); ++i)
        kopija.Add(idovi[i]);
    CDlgMrezaUPreseku dlg(kopija, nullptr);
    PrikaziDijalogMreza(dlg);
}
