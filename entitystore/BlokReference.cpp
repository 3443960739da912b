/*
 * Finds the model-space block references whose block directly holds a product entity, and explodes
 * them into placed copies. Both public functions start from Reference, which gathers the ids in a
 * list first, so model space changes only after its iteration has ended. For each id, the block's
 * entities are copied through Kopija and given the reference's transform; product entities then go
 * to ZameniUKontejneru and the others to UModel.
 */
#include "entitystore/BlokReference.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/S4Entity.h"
#include "entitystore/S4Sadrzalac.h"
#include "host/AcDbBlockReference.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/DwgFiler.h"

#include <memory>
#include <vector>

namespace
{
// Calls f with the id of each entity of the block; a null block or a failed iterator means no
// calls. Erased entities are not filtered here, so the callbacks check isErased themselves.
template <class F> void ZaSvakiEntitet(const AcDbBlockTableRecord* blok, F f)
{
    AcDbBlockTableRecordIterator* it = nullptr;
    if (!blok || blok->newIterator(it) != Acad::eOk) return;
    std::unique_ptr<AcDbBlockTableRecordIterator> vlasnik(it);
    for (it->start(); !it->done(); it->step())
    {
        AcDbObjectId id;
        if (it->getEntityId(id) == Acad::eOk) f(id);
    }
}

const AcDbBlockTableRecord* Blok(AcDbDatabase* db, const wchar_t* ime)
{
    AcDbBlockTable* tabela = nullptr;
    if (db->getBlockTable(tabela, AcDb::kForRead) != Acad::eOk) return nullptr;
    AcDbObjectId id;
    tabela->getAt(ime, id);
    tabela->close();
    return dynamic_cast<const AcDbBlockTableRecord*>(id.object());
}

bool ImaEntitetProizvoda(const AcDbBlockTableRecord* blok)
{
    bool ima = false;
    ZaSvakiEntitet(blok,
                   [&ima](const AcDbObjectId& id)
                   {
                       const AcDbObject* o = id.object();
                       // Once one is found, the short circuit skips the cast for the remaining
                       // ids. Only direct entities count: a product entity inside a nested
                       // reference does not qualify the outer block.
                       ima = ima || (o && !o->isErased() && dynamic_cast<const S4Entity*>(o));
                   });
    return ima;
}

// The references of model space whose blocks hold product entities.
std::vector<AcDbObjectId> Reference(AcDbDatabase* db)
{
    std::vector<AcDbObjectId> out;
    if (!db) return out;
    ZaSvakiEntitet(Blok(db, ACDB_MODEL_SPACE),
                   [&out](const AcDbObjectId& id)
                   {
                       const auto* r = dynamic_cast<const AcDbBlockReference*>(id.object());
                       if (r && !r->isErased() &&
                           ImaEntitetProizvoda(
                               dynamic_cast<const AcDbBlockTableRecord*>(r->blockTableRecord().object())))
                           out.push_back(id);
                   });
    return out;
}

// A copy of the entity through its stored fields, outside the drawing.
AcDbEntity* Kopija(const AcDbEntity& e, AcDbDatabase* db)
{
    AcRxObject* novi = e.isA() ? e.isA()->create() : nullptr;
    auto* kopija = dynamic_cast<AcDbEntity*>(novi);
    if (!kopija)
    {
        delete novi;
        return nullptr;
    }
    AcDbDwgFiler izlaz;
    izlaz.setDatabase(db);
    // The fields pass through memory: the original writes them and a new object of the same class
    // reads them back. Both filers are given the drawing, since the copy is not in one yet.
    e.dwgOutFields(&izlaz);
    AcDbDwgFiler ulaz(izlaz.bytes());
    ulaz.setDatabase(db);
    if (kopija->dwgInFields(&ulaz) != Acad::eOk)
    {
        delete kopija;
        return nullptr;
    }
    return kopija;
}

// Appends an entity of the host to model space; deleted when refused.
void UModel(AcDbDatabase* db, AcDbEntity* e)
{
    AcDbBlockTable* tabela = nullptr;
    AcDbBlockTableRecord* model = nullptr;
    if (db->getBlockTable(tabela, AcDb::kForRead) == Acad::eOk)
    {
        tabela->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
        tabela->close();
    }
    // Once appended, the entity belongs to the database and may only be closed; until then it is
    // this function's to delete, which also covers a model space that did not open.
    if (model && model->appendAcDbEntity(e) == Acad::eOk)
        e->close();
    else
        delete e;
    if (model) model->close();
}

// Puts the copy of a product entity into model space in the original's place in its container.
void ZameniUKontejneru(CBaseManager& mgr, const CId& original, S4Entity* kopija)
{
    S4Object* objekat = mgr.getobjW(kopija->GetParent());
    auto* kontejner = dynamic_cast<CS4Sadrzalac*>(objekat);
    CId novi;
    // The search ends at the first list that gives up the original and returns an id for the copy.
    for (int k = 0; kontejner && novi.IsNull() && k < kontejner->CountEntityArrays(); ++k)
    {
        std::unique_ptr<AEntityIdArray> lista(kontejner->EntityArrayW(k));
        if (!lista || !lista->IzbaciId(original)) continue;
        novi = lista->DodajNovi(kopija, mgr);
        // The list has taken the copy over; null keeps the fallback below from adding it a second
        // time.
        kopija = nullptr;
    }
    mgr.closeobj(objekat);
    // Without a container listing it, the copy stands in model space alone.
    if (kopija && !mgr.addent(novi, kopija)) delete kopija;
}
} // namespace

bool HasS4BlockRefs(AcDbDatabase* db)
{
    return !Reference(db ? db : CDefaultBaseAutoSwitch::Podrazumevana()).empty();
}

int ExplodeS4BlockRefs(AcDbDatabase* db)
{
    db = db ? db : CDefaultBaseAutoSwitch::Podrazumevana();
    CBaseManager mgr(db);
    int broj = 0;
    for (const AcDbObjectId& id : Reference(db))
    {
        AcDbEntity* e = nullptr;
        // A reference that does not open for writing stays as it is and is not counted.
        if (acdbOpenObject(e, id, AcDb::kForWrite) != Acad::eOk) continue;
        auto* referenca = dynamic_cast<AcDbBlockReference*>(e);
        const AcGeMatrix3d T = referenca->blockTransform();
        ZaSvakiEntitet(dynamic_cast<const AcDbBlockTableRecord*>(referenca->blockTableRecord().object()),
                       [&](const AcDbObjectId& deo)
                       {
                           const auto* original = dynamic_cast<const AcDbEntity*>(deo.object());
                           if (!original || original->isErased()) return;
                           AcDbEntity* kopija = Kopija(*original, db);
                           if (!kopija) return;
                           // The copy must be placed before it is handed on, because both paths
                           // below give up ownership of it.
                           kopija->transformBy(T);
                           if (auto* s4 = dynamic_cast<S4Entity*>(kopija))
                           {
                               ZameniUKontejneru(mgr, CId(deo), s4);
                               return;
                           }
                           UModel(db, kopija);
                       });
        referenca->erase();
        referenca->close();
        ++broj;
    }
    return broj;
}
