/*
 * Opens the matching dialog for entities picked for editing, by entity type. Edit copies the ids
 * and hands them to the Uredi specialization of its type, which loads them into a dialog and then
 * runs that dialog's request loop. The loops are given ghKomandeSerijaModul, so DllMain must have
 * set it before an edit starts.
 */
#include "cmdbarseries/KomandaEditSerijeInterface.h"
#include "cmdbarseries/KomandeSerija.h"
#include "cmdbarseries/MontaznaArmaturaDlg.h"
#include "cmdbarseries/PetljaDijaloga.h"
#include "cmdbarseries/dialogs/KonstSerijaPoDlg.h"
#include "cmdbarseries/dialogs/KonstSerijaUosnoviDlg.h"
#include "cmdbarseries/dialogs/PromSerijaPoduzniDlg.h"
#include "cmdbarseries/dialogs/PromSerijaPoprecniDlg.h"
#include "cmdbarseries/dialogs/PromSerijaUosnoviDlg.h"

namespace
{
// Only declared: an editing type without its own specialization below fails at build time instead
// of opening a wrong dialog.
template <eEntityEditingType Tip> void Uredi(const CArray<CId>& ids);

// Picked angles are written as picked, also in plan.
template <> void Uredi<2>(const CArray<CId>& ids)
{
    CKonstSerijaUosnoviDlg dlg;
    dlg.PripremiZaEdit(ids);
    PokreniPetljuDijaloga(dlg, ghKomandeSerijaModul, gZahteviKonstSerijeUosnovi);
}

template <> void Uredi<3>(const CArray<CId>& ids)
{
    // 1 goes with the longitudinal section, 2 below with the cross-section; the request table
    // given to the loop has to match.
    CKonstSerijaPoDlg dlg(1);
    dlg.UcitajSerijeZaIzmenu(ids);
    PokreniPetljuDijaloga(dlg, ghKomandeSerijaModul, gZahteviKonstSerijeUpoduznom);
}

template <> void Uredi<4>(const CArray<CId>& ids)
{
    CKonstSerijaPoDlg dlg(2);
    dlg.UcitajSerijeZaIzmenu(ids);
    PokreniPetljuDijaloga(dlg, ghKomandeSerijaModul, gZahteviKonstSerijeUpoprecnom);
}

template <> void Uredi<5>(const CArray<CId>& ids)
{
    CPromSerijaUosnoviDlg dlg;
    dlg.PostaviSerijeZaIzmenu(ids);
    PokreniPetljuDijaloga(dlg, ghKomandeSerijaModul, gZahteviPromSerije);
}

template <> void Uredi<6>(const CArray<CId>& ids)
{
    CPromSerijaPoduzniDlg dlg;
    dlg.PostaviSerijeZaIzmenu(ids);
    PokreniPetljuDijaloga(dlg, ghKomandeSerijaModul, gZahteviPromSerije);
}

template <> void Uredi<7>(const CArray<CId>& ids)
{
    CPromSerijaPoprecniDlg dlg;
    dlg.PostaviSerijeZaIzmenu(ids);
    PokreniPetljuDijaloga(dlg, ghKomandeSerijaModul, gZahteviPromSerijeUpoprecnom);
}

template <> void Uredi<13>(const CArray<CId>& ids)
{
    CMontaznaArmaturaDlg dlg;
    CArray<CId, const CId&> izmena;
    for (int i = 0; i < ids.GetSize(); ++i)
        izmena.Add(ids[i]);
    dlg.InitZaIzmenu(izmena);
    PokreniPetljuMontazneArmature(dlg, ghKomandeSerijaModul);
}
} // namespace

// The reference infos are not used, and the result is true however the dialog ends.
template <eEntityEditingType Tip>
bool CKomandaEditSerijeInterface<Tip>::Edit(const OCArray<CId>& entiteti, const OCArray<SEditRefInfo>&)
{
    CArray<CId> ids;
    ids.SetSize(entiteti.GetSize());
    for (int i = 0; i < entiteti.GetSize(); ++i)
        ids[i] = entiteti[i];
    Uredi<Tip>(ids);
    return true;
}

// Edit is defined in this source, so each type needs its instantiation here for the factories
// registered in Setup to link.
template class CKomandaEditSerijeInterface<2>;
template class CKomandaEditSerijeInterface<3>;
template class CKomandaEditSerijeInterface<4>;
template class CKomandaEditSerijeInterface<5>;
template class CKomandaEditSerijeInterface<6>;
template class CKomandaEditSerijeInterface<7>;
template class CKomandaEditSerijeInterface<13>;
