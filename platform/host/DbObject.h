// Objects of the host's drawing database: handles, ids, open modes, erasure, filing and
// object reactors.
#pragma once

#include "host/RxObject.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class AcDbObject;
class AcDbAuditInfo;
class AcDbIdMapping;
class AcDbDatabase;
class AcDbDwgFiler;
class AcDbDxfFiler;

namespace host
{
// The next of the process's change stamps (AcDbObject::changeStamp), from 1 up.
uint64_t NextChangeStamp();
} // namespace host

namespace AcDb
{
enum OpenMode
{
    kForRead = 0,
    kForWrite = 1,
    kForNotify = 2,
};
} // namespace AcDb

// The number that names an object in its drawing for good: unique, never reused; 0 for none.
class AcDbHandle
{
public:
    AcDbHandle() = default;
    AcDbHandle(uint64_t value) : m_value(value) {}
    bool isNull() const { return m_value == 0; }
    uint64_t value() const { return m_value; }
    bool operator==(const AcDbHandle& other) const = default;
    auto operator<=>(const AcDbHandle& other) const = default;
    // Upper-case hexadecimal without leading zeros ("0" for none).
    std::wstring text() const;
    // False for text that is not 1 to 16 hexadecimal digits.
    static bool fromText(const wchar_t* text, AcDbHandle& handle);

private:
    uint64_t m_value = 0;
};

// The place of one object in its database; an id keeps naming it while the object is replaced
// (a proxy by its class) or erased.
struct AcDbStub
{
    AcDbObject* object = nullptr;
    AcDbDatabase* database = nullptr;
    AcDbHandle handle;
};

// The id of a database-resident object; null for none.
class AcDbObjectId
{
public:
    AcDbObjectId() = default;
    static AcDbObjectId kNull;
    bool isNull() const { return m_stub == nullptr; }
    void setNull() { m_stub = nullptr; }
    bool operator==(const AcDbObjectId& other) const = default;
    bool operator<(const AcDbObjectId& other) const { return m_stub < other.m_stub; }
    AcDbHandle handle() const { return m_stub ? m_stub->handle : AcDbHandle(); }
    AcDbDatabase* database() const { return m_stub ? m_stub->database : nullptr; }
    bool isErased() const;
    // The object in memory, not opened: for the database's own containers.
    AcDbObject* object() const { return m_stub ? m_stub->object : nullptr; }

private:
    friend class AcDbObject;
    friend class AcDbDatabase;
    friend Acad::ErrorStatus acdbOpenObject(AcDbObject*&, AcDbObjectId, AcDb::OpenMode, bool);
    AcDbStub* m_stub = nullptr;
};

// Told of changes of the objects it is attached to; the defaults do nothing.
class AcDbObjectReactor
{
public:
    virtual ~AcDbObjectReactor() = default;
    // After an object opened for writing is closed.
    virtual void modified(const AcDbObject*) {}
    // When the object is deleted from memory.
    virtual void goodbye(const AcDbObject*) {}
};

class AcDbObject : public AcRxObject
{
public:
    ACRX_DECLARE_MEMBERS(AcDbObject)

    // Tells the reactors goodbye.
    virtual ~AcDbObject();

    AcDbObjectId objectId() const;
    AcDbHandle getDbHandle() const { return objectId().handle(); }
    AcDbDatabase* database() const { return m_database; }
    AcDbObjectId ownerId() const { return m_ownerId; }
    Acad::ErrorStatus setOwnerId(AcDbObjectId owner);
    bool isWriteEnabled() const { return m_openMode == AcDb::kForWrite; }
    bool isReadEnabled() const { return m_openCount > 0; }
    bool isErased() const { return m_erased; }
    // Grows with every change of the object: a write open and its close, an erasure or its
    // undoing, a read of its record (an undo, an open), a new owner. No two objects nor two
    // changes share a stamp, so a copy of something drawn from the object is current while the
    // stamp it was made at is.
    uint64_t changeStamp() const { return m_changeStamp; }

    // Turns a read open into a write open; refused while others have it open.
    Acad::ErrorStatus upgradeOpen();
    // Turns a write open back into a read open.
    Acad::ErrorStatus downgradeOpen();
    // Before a change of an object open for writing: with autoUndo the undo mark in force keeps
    // the object as it was (once per mark), with recordModified the object counts as changed
    // and an entity is drawn anew; the close that ends the open (also after downgradeOpen) then
    // tells the reactors. eNotOpenForWrite, nothing done, for an object not open for writing.
    Acad::ErrorStatus assertWriteEnabled(bool autoUndo = true, bool recordModified = true);
    // Ends one open; after a write the reactors are told of the change. A write close that
    // writeCloseRefusal refuses, or that would save a real that is not finite (mendNonFinite
    // aside), erases the object, says so on the command line and answers the refusal.
    Acad::ErrorStatus close();
    // Erases (or brings back) an object open for writing; subErase is asked first and may
    // refuse.
    Acad::ErrorStatus erase(bool erasing = true);

    void addReactor(AcDbObjectReactor* reactor);
    void removeReactor(AcDbObjectReactor* reactor);
    const std::vector<AcDbObjectReactor*>* reactors() const { return &m_reactors; }
    // Objects of the drawing told of this one's erasure through their own erased(); each once,
    // however often it was added. They are kept while the drawing is open, not in its file.
    void addPersistentReactor(AcDbObjectId id);
    Acad::ErrorStatus removePersistentReactor(AcDbObjectId id);
    bool hasPersistentReactor(AcDbObjectId id) const;
    const std::vector<AcDbObjectId>& persistentReactors() const { return m_persistentReactors; }
    // A persistent reactor is told that the object was erased (or brought back), or closed after
    // a change. It is open for reading while it is told unless it was open already; upgradeOpen
    // makes it writable.
    virtual void erased(const AcDbObject* /*dbObj*/, bool /*erasing*/) {}
    virtual void modified(const AcDbObject* /*dbObj*/) {}

    // A copy of an entity into the owner (a block record of its drawing): a new object of its
    // class takes its record through a deep-clone filer, is appended to the owner and left open
    // for writing, and the pair enters the map, primary for the objects the caller named.
    // eNotApplicable for an object that is no entity.
    Acad::ErrorStatus deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                bool isPrimary = true) const
    {
        return subDeepClone(owner, clone, idMap, isPrimary);
    }

    // The object's check within an audit of its drawing: a class checks what it keeps, then
    // calls its base's. The host keeps nothing here that can be wrong: eOk.
    virtual Acad::ErrorStatus audit(AcDbAuditInfo* /*pAuditInfo*/) { return Acad::eOk; }

    // Filing: each class writes its base's data first, then its own; a read answers the
    // filer's status (or eInvalidDxfCode / eMakeMeProxy for data it cannot take).
    virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
    virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
    // The handle (5) and the owner (330).
    virtual Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
    virtual Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer);

protected:
    AcDbObject() = default;
    // A copy keeps neither its place, its owner nor its reactors.
    AcDbObject(const AcDbObject&) : AcRxObject() {}
    AcDbObject& operator=(const AcDbObject&) { return *this; }

    // Refusals of a write open other than the open rule (an entity on a locked layer).
    virtual Acad::ErrorStatus writeOpenRefusal() const { return Acad::eOk; }
    // Refusal of a database-resident object at its write close: data that no drawing can keep.
    virtual Acad::ErrorStatus writeCloseRefusal() const { return Acad::eOk; }
    // Called at a write close that finds a real that is not finite, before the object is
    // erased for it: a class that holds more than the one value mends it here, true when it
    // changed something (the values are checked again).
    virtual bool mendNonFinite() { return false; }
    // Called by erase before the flag changes; an error refuses the erase. A class erases what
    // it owns here.
    virtual Acad::ErrorStatus subErase(bool /*erasing*/) { return Acad::eOk; }
    // Called by a write close of a database-resident object that stays in its drawing, before
    // the reactors are told; a class brings what it keeps beside itself up to date here.
    virtual void subClose() {}

private:
    friend Acad::ErrorStatus acdbOpenObject(AcDbObject*&, AcDbObjectId, AcDb::OpenMode, bool);
    friend class AcDbDatabase;
    // A new stamp for the object and its drawing.
    void noteChange();
    AcDbDatabase* m_database = nullptr;
    AcDbStub* m_stub = nullptr;
    AcDbObjectId m_ownerId;
    int m_openCount = 0;
    AcDb::OpenMode m_openMode = AcDb::kForRead;
    bool m_erased = false;
    // Changed by assertWriteEnabled during the open.
    bool m_bIzmenjenUOtvaranju = false;
    uint64_t m_changeStamp = host::NextChangeStamp();
    std::vector<AcDbObjectReactor*> m_reactors;
    std::vector<AcDbObjectId> m_persistentReactors;
    void TellPersistentReactors(const std::function<void(AcDbObject*)>& tell);

protected:
    virtual Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                           bool isPrimary) const;
};

// Opens the object of an id: many readers or one writer; eWasOpenForWrite / eWasOpenForRead
// when that rule refuses, eNullObjectId for a null id, eWasErased for an erased object unless
// openErased.
Acad::ErrorStatus acdbOpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                 bool openErased = false);

template <class T>
Acad::ErrorStatus acdbOpenObject(T*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false)
{
    AcDbObject* opened = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(opened, id, mode, openErased);
    object = dynamic_cast<T*>(opened);
    if (es == Acad::eOk && !object)
    {
        opened->close();
        return Acad::eNotThatKindOfClass;
    }
    return es;
}

inline Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                            bool openErased = false)
{
    return acdbOpenObject(object, id, mode, openErased);
}
