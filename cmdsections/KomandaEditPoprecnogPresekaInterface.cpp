/*
 * Connects the editing of cross sections and of section symbols to the general editing interface.
 * Sections are handed straight on to their own editing function, while symbols are first resolved
 * into pairs of source and destination ids, which one dialog then edits together.
 */
#include "cmdsections/KomandaEditPoprecnogPresekaInterface.h"
#include "cmdsections/IzmenaPoprecnihPreseka.h"
#include "cmdsections/DlgEditSimbolaPreseka.h"
#include "entitystore/BaseManager.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/Simbol.h"
#include "entitystore/creation/Dostupnost.h"
#include "uicontrols/StavrixMessageBox.h"
#include "uicontrols/ResourceScope.h"

#include <new>

bool CKomandaEditPoprecnogPresekaInterface::Edit(const OCArray<CId>& entiteti, const OCArray<SEditRefInfo>&)
{
    IzmeniPoprecnePreseke(entiteti);
    return true;
}

AKomandaEditInterface* CKomandaEditPoprecnogPresekaInterface::Napravi()
{
    // Yields null instead of throwing when memory runs out.
    return new (std::nothrow) CKomandaEditPoprecnogPresekaInterface;
}

bool CKomandaEditSimbolaPresekaInterface::Edit(const OCArray<CId>& entiteti, const OCArray<SEditRefInfo>&)
{
    // The resource scope must exist before the dialog is constructed and outlive its modal run,
    // hence its place at the top.
    CResourceScope resursi(CDlgEditSimbolaPreseka::Modul());
    CDlgEditSimbolaPreseka dlg;
    {
        // The block ends the manager's life before DoModal, so the manager used for resolving the
        // pairs is gone while the user works in the dialog.
        CBaseManager mgr;
        for (int i = 0; i < entiteti.GetSize(); ++i)
        {
            CId izvoriste, odrediste;
            if (!ParSimbolaPreseka(mgr, entiteti[i], izvoriste, odrediste))
            {
                // Another entity is passed over; a part whose pair does not hold ends the edit.
                if (izvoriste.IsNull() && odrediste.IsNull()) continue;
                CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Objekat nije dostupan."), ZA_PREVOD(L"Greska"),
                                                MB_OK | MB_ICONERROR);
                // Pairs gathered before this point are dropped too: the dialog does not appear for
                // part of a selection.
                return true;
            }
            // A symbol selected through both its parts counts once.
            bool ima = false;
            // Either id matching is enough to skip the pair. The two arrays are filled together,
            // so index k names the same symbol in both.
            for (int k = 0; k < dlg.m_izvorista.GetSize() && !ima; ++k)
                ima = dlg.m_izvorista[k] == izvoriste || dlg.m_odredista[k] == odrediste;
            if (ima) continue;
            dlg.m_izvorista.Add(izvoriste);
            dlg.m_odredista.Add(odrediste);
        }
    }
    if (dlg.m_izvorista.GetSize() > 0) dlg.DoModal();
    return true;
}

AKomandaEditInterface* CKomandaEditSimbolaPresekaInterface::Napravi()
{
    return new (std::nothrow) CKomandaEditSimbolaPresekaInterface;
}
