// The container interface of the entity model's objects that own lists of objects and of
// entities. Accessors are new objects the caller deletes; a write accessor needs the
// container open for writing (null otherwise, and for an index out of range).
#pragma once

#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"

class AcRxClass;

class ENTITYSTORE_API AArxSadrzalac
{
public:
    virtual ~AArxSadrzalac() = default;
    virtual int CountObjectArrays() const = 0;
    virtual AObjectIdArray* ObjectArrayW(int k) = 0;
    virtual AObjectIdArray* ObjectArrayR(int k) const = 0;
    // The object list that takes objects of the class; -1 when none does.
    virtual int ObjectClassIndex(const AcRxClass* cls) const = 0;
    virtual int CountEntityArrays() const = 0;
    virtual AEntityIdArray* EntityArrayW(int k) = 0;
    virtual AEntityIdArray* EntityArrayR(int k) const = 0;
    virtual int EntityClassIndex(const AcRxClass* cls) const = 0;
    // Makes the container the parent of every object and entity of its lists.
    virtual void SelfBind(CBaseManager& manager) = 0;

    // Takes the entity out of every entity list (the container is open for writing).
    void IzbaciEntitet(const CId& id);
    // Takes the object out of every object list (the container is open for writing).
    void IzbaciObjekat(const CId& id);
    // Takes a member that is being erased out of the lists of its container, which is opened
    // for the change unless it is open for writing already (an erase that came down from it, or
    // a caller that holds it). Nothing happens when the container is gone or cannot be opened.
    static void IzbaciIzRoditelja(const CId& roditelj, const CId& clan);
};
