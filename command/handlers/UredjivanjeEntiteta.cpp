/*
 * Sorts selected entities by an editing type and hands them to the editor or dialog that serves
 * them. EEdit lets the first usable entity of a selection decide the type, keeps the entities that
 * share it, and gets the editor for that number from AKomandaEditInterface::Factory.
 * TipUredjivanja works out the number, leaving reinforcement instances to TipInstance. Izgled
 * needs no type: it makes sure that the model space holds an instance and then passes the selected
 * ids to the display dialog.
 */
#include "command/handlers/UredjivanjeEntiteta.h"
#include "command/formworks/DlgPrikazEntiteta.h"
#include "command/core/SelectionCondition.h"
#include "command/core/SelectionSetIterator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/Instanca.h"
#include "entitystore/Referenca.h"
#include "entitystore/Specifikator.h"
#include "entitystore/creation/Dostupnost.h"
#include "uicontrols/StavrixMessageBox.h"

#include <memory>

namespace
{
// Lies outside the editing types, so EEdit can tell an entity to skip from type 0, which has no
// editor but still decides the type of a selection.
constexpr int kIzuzet = -1;
constexpr int kReferenca = 11;
constexpr int kSimbol = 12;

// The result is the key for the editor factory. The six series types return their own enumerator,
// so those values share one number range with the literals here, with kReferenca and kSimbol, and
// with 14 in TipUredjivanja; a new type must not collide with any of them.
int TipInstance(const AInstanca& instanca)
{
    switch (instanca.TipInstance())
    {
    case tiSipka:
        return 1;
    case tiPoprecniPresek:
        return 8;
    case tiKonstSerijaUOsnovi:
    case tiKonstSerijaUPoduznomPreseku:
    case tiKonstSerijaUPoprecnomPreseku:
    case tiPromSerijaUOsnovi:
    case tiPromSerijaUPoduznomPreseku:
    case tiPromSerijaUPoprecnomPreseku:
        return instanca.TipInstance();
    case tiMreza:
        return 9;
    case tiMrezaUPreseku:
        return 10;
    case tiMontArm:
        return 13;
    case tiOblastZaBamTec:
        return 15;
    default:
        return 0;
    }
}
} // namespace

// A null entity gives 0. The entity must be open for reading during the call, and info is written
// for references and symbols alone.
int TipUredjivanja(const S4Entity* entitet, const CId& id, CBaseManager& mgr, SEditRefInfo& info)
{
    if (!entitet) return 0;
    switch (entitet->KarakterEntiteta())
    {
    case S4Entity::ekReferenca:
        // Comes before info is filled, so an exempt entity leaves it untouched.
        if (dynamic_cast<const CIspravnostTabele*>(entitet)) return kIzuzet;
        info = SEditRefInfo(id, &mgr);
        // This kind of reference has an editing type of its own, so it is not mixed with plain
        // references in one selection.
        if (auto* s = dynamic_cast<const CSpecifikator*>(entitet); s && s->DajSaTablicom()) return 14;
        return kReferenca;
    case S4Entity::ekSimbol:
        info = SEditRefInfo(id, &mgr);
        return kSimbol;
    default:
        break;
    }
    auto* instanca = dynamic_cast<const AInstanca*>(entitet);
    return instanca ? TipInstance(*instanca) : 0;
}

void EEdit()
{
    for (;;)
    {
        // The info records are built with a pointer to this manager, so it has to live until Edit
        // returns at the end of the pass.
        CBaseManager mgr;
        CSelectionConditionS4Entity uslov;
        CSelectionSetIterator it(uslov);
        bool odluceno = false;
        int tip = 0;
        OCArray<CId> entiteti;
        OCArray<SEditRefInfo> reference;
        for (; !it.IsDone(); it.Next())
        {
            const CId id = it;
            S4Entity* e = mgr.getentR(id);
            SEditRefInfo info;
            const int tipEntiteta = TipUredjivanja(e, id, mgr, info);
            // The type and info are taken while the entity is open. It is closed before the
            // availability check and the editor open it again.
            mgr.closeent(e);
            // Types 1, 9, 1 keep the first and third entity. Types -1, 0, 1 keep the second alone,
            // because -1 decides nothing and 0 does.
            if (tipEntiteta == kIzuzet || (odluceno && tipEntiteta != tip)) continue;
            odluceno = true;
            tip = tipEntiteta;
            entiteti.Add(id);
            // For references this list runs parallel to entiteti, index by index; for other types
            // it stays empty.
            if (tip == kReferenca) reference.Add(info);
        }
        // Also reached when the selection held nothing but exempt entities, which ends the command
        // as an empty selection does.
        if (entiteti.GetSize() == 0) return;
        if (tip == 0) continue;
        const std::unique_ptr<AKomandaEditInterface> edit(AKomandaEditInterface::Factory(tip));
        if (!edit) continue;
        // The editors open the instances' positions and formworks, and a section symbol's
        // partner, strictly.
        if (tip == kSimbol ? !SimboliUParu(entiteti.GetData(), entiteti.GetSize())
                           : !InstanceDostupne(entiteti.GetData(), entiteti.GetSize()))
        {
            CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Objekat nije dostupan."), ZA_PREVOD(L"Greska"),
                                            MB_OK | MB_ICONERROR);
            return;
        }
        edit->Edit(entiteti, reference);
    }
}

void Izgled()
{
    // The model space is searched before the user is asked to select, and the search stops at the
    // first instance found.
    bool imaInstanci = false;
    {
        CBaseManager mgr;
        for (CEntityIterator it(nullptr, ACDB_MODEL_SPACE); !it.is_done() && !imaInstanci; it.next())
        {
            S4Entity* e = mgr.getentR(it.getId());
            imaInstanci = dynamic_cast<AInstanca*>(e) != nullptr;
            mgr.closeent(e);
        }
    }
    if (!imaInstanci)
    {
        CStavrixMessageBox::MessageBoxW(
            ZA_PREVOD(L"Komanda ne moze da se izvrsi zato sto nije zadata ni jedna instanca armature."),
            ZA_PREVOD(L"Greska"), MB_ICONERROR);
        return;
    }
    // Declared outside the block so that the ids outlive the manager and the selection, both of
    // which are gone when the dialog starts.
    OCArray<CId> ids;
    {
        CBaseManager mgr;
        CSelectionConditionS4Entity uslov;
        for (CSelectionSetIterator it(uslov); !it.IsDone(); it.Next())
        {
            const CId id = it;
            S4Entity* e = mgr.getentR(id);
            mgr.closeent(e);
            ids.Add(id);
        }
    }
    gfnStartDlgPrikazEntiteta(ids, nullptr);
}
