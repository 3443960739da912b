/*
 * Runs the area dialog on a copy of the selection and, after an accepted edit of one area, opens
 * its parent formwork to reorder the areas and refresh their displays.
 */
#include "cmdmeshes/KomandaEditOblastiZaBamTec.h"
#include "cmdmeshes/OblastZaBamTecDlg.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Oplata.h"

#include <new>

bool CKomandaEditOblastiZaBamTecInterface::Edit(const OCArray<CId>& entiteti, const OCArray<SEditRefInfo>&)
{
    CArray<CId, const CId&> idovi;
    for (int i = 0; i < entiteti.GetSize(); ++i)
        idovi.Add(entiteti[i]);
    if (UrediOblastiZaBamTec(idovi) != COblastZaBamTecDlg::ekPrihvaceno || idovi.GetSize() != 1) return true;
    CBaseManager mgr;
    CId oplata;
    if (const S4Entity* o = mgr.getentR(idovi[0]))
    {
        // The parent's id is taken while the area is open; the area is closed before its formwork
        // opens for writing.
        oplata = o->GetParent();
        mgr.closeent(o);
    }
    S4Object* objekat = oplata.IsNull() ? nullptr : mgr.getobjW(oplata);
    if (auto* f = dynamic_cast<COplata*>(objekat))
    {
        f->PopraviRedosledeBamTecOblastij();
        f->OsveziPrikaze(1);
    }
    if (objekat) mgr.closeobj(objekat);
    return true;
}

AKomandaEditInterface* CKomandaEditOblastiZaBamTecInterface::Napravi()
{
    return new (std::nothrow) CKomandaEditOblastiZaBamTecInterface;
}
