// Objects of the host's drawing database: ids, open modes and object reactors.
#pragma once

#include "host/AcDb.h"

#include <vector>

class AcDbObject;
class AcDbDatabase;

namespace AcDb
{
enum OpenMode
{
    kForRead = 0,
    kForWrite = 1,
    kForNotify = 2,
};
} // namespace AcDb

// The id of a database-resident object; null for none.
class AcDbObjectId
{
public:
    AcDbObjectId() = default;
    static AcDbObjectId kNull;
    bool isNull() const { return m_object == nullptr; }
    void setNull() { m_object = nullptr; }
    bool operator==(const AcDbObjectId& other) const = default;

private:
    friend class AcDbObject;
    friend Acad::ErrorStatus acdbOpenObject(AcDbObject*&, AcDbObjectId, AcDb::OpenMode, bool);
    AcDbObject* m_object = nullptr;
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

class AcDbObject
{
public:
    // Tells the reactors goodbye.
    virtual ~AcDbObject();

    AcDbObjectId objectId() const;
    AcDbDatabase* database() const { return m_database; }
    bool isWriteEnabled() const { return m_openMode == AcDb::kForWrite; }
    bool isReadEnabled() const { return m_openCount > 0; }

    // Turns a read open into a write open; refused while others have it open.
    Acad::ErrorStatus upgradeOpen();
    // Ends one open; after a write the reactors are told of the change.
    Acad::ErrorStatus close();

    void addReactor(AcDbObjectReactor* reactor);
    void removeReactor(AcDbObjectReactor* reactor);
    const std::vector<AcDbObjectReactor*>* reactors() const { return &m_reactors; }

protected:
    AcDbObject() = default;
    // A copy keeps neither its owner nor its reactors.
    AcDbObject(const AcDbObject&) {}
    AcDbObject& operator=(const AcDbObject&) { return *this; }

    // Puts a new object into a database, open for writing by the one who added it.
    void setOwnerDatabase(AcDbDatabase* database);

private:
    friend Acad::ErrorStatus acdbOpenObject(AcDbObject*&, AcDbObjectId, AcDb::OpenMode, bool);
    friend class AcDbDatabase;
    friend class AcDbSymbolTable;
    AcDbDatabase* m_database = nullptr;
    int m_openCount = 0;
    AcDb::OpenMode m_openMode = AcDb::kForRead;
    bool m_modified = false;
    std::vector<AcDbObjectReactor*> m_reactors;
};

// Opens the object of an id: many readers or one writer; eWasOpenForWrite / eWasOpenForRead
// when that rule refuses, eNullObjectId for a null id.
Acad::ErrorStatus acdbOpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                 bool openErased = false);

template <class T> Acad::ErrorStatus acdbOpenObject(T*& object, AcDbObjectId id, AcDb::OpenMode mode)
{
    AcDbObject* opened = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(opened, id, mode);
    object = dynamic_cast<T*>(opened);
    if (es == Acad::eOk && !object)
    {
        opened->close();
        return Acad::eNotThatKindOfClass;
    }
    return es;
}
