// A transaction over a drawing of the entity model, made on the caller's stack. Level 1 serves
// handlers and short reads; level 3 places an undo mark of the drawing for its life: commit
// with false undoes everything done under it (also by level-1 managers made meanwhile),
// commit with true or the end of the manager keeps it. Opens follow the host's rule (many
// readers or one writer) and give null when refused. The manager closes what its caller left
// open when it ends.
#pragma once

#include "entitystore/Id.h"
#include "entitystore/S4Entity.h"
#include "entitystore/S4Object.h"
#include "coresvc/Assert.h"
#include "classlib/CString.h"

#include <vector>

enum ETransactionLevel : int
{
    etlLevel1 = 1,
    etlLevel3 = 3,
};

// Makes a drawing the one a manager without a drawing works on, for its own life; they nest, the
// previous one coming back when it ends. A null drawing stands for the working drawing.
class ENTITYSTORE_API CDefaultBaseAutoSwitch
{
public:
    explicit CDefaultBaseAutoSwitch(AcDbDatabase* db);
    CDefaultBaseAutoSwitch(const CDefaultBaseAutoSwitch&) = delete;
    CDefaultBaseAutoSwitch& operator=(const CDefaultBaseAutoSwitch&) = delete;
    ~CDefaultBaseAutoSwitch();

    // The drawing of a manager made without one: the innermost switch's, else the working one.
    static AcDbDatabase* Podrazumevana();
    static AcDbDatabase* DefaultDb() { return Podrazumevana(); }

private:
    AcDbDatabase* m_pPrethodna;
};

class ENTITYSTORE_API CBaseManager
{
public:
    // A null drawing is the default one (CDefaultBaseAutoSwitch), else the working drawing.
    explicit CBaseManager(AcDbDatabase* db = nullptr, ETransactionLevel level = etlLevel1);
    CBaseManager(const CBaseManager&) = delete;
    CBaseManager& operator=(const CBaseManager&) = delete;
    ~CBaseManager();

    AcDbDatabase* database() const { return m_pDb; }
    ETransactionLevel level() const { return m_eLevel; }

    // Null for a null or erased id, a refused open and an object of another kind.
    S4Object* getobjR(const CId& id);
    S4Object* getobjW(const CId& id);
    S4Entity* getentR(const CId& id);
    S4Entity* getentW(const CId& id);
    // Null accepted.
    void closeobj(const S4Object* object);
    void closeent(const S4Entity* entity);
    // Erases with what the object owns; false when it cannot be opened for writing.
    bool removeobj(const CId& id);
    bool removeent(const CId& id);
    // True: the entity is in the named block, open for writing in this manager. False leaves it
    // with the caller.
    bool addent(CId& id, S4Entity* entity, const wchar_t* block = ACDB_MODEL_SPACE);
    // Level 3: false undoes the changes made since the manager began, true keeps them; what is
    // open is closed first. The manager keeps no mark afterwards.
    void commit(bool keep);

    // Redraws the object and what depends on it.
    void deepObjRedraw(const CId& id);
    // The ids redrawn since the log was cleared, in order; nothing is recorded before the first
    // clear.
    static const std::vector<CId>& RedrawLog();
    static void ClearRedrawLog();
    static void ZapisiPrecrtavanje(const CId& id);

private:
    AcDbObject* Open(const CId& id, AcDb::OpenMode mode);
    template <class T> T* OpenAs(const CId& id, AcDb::OpenMode mode);
    void Close(const AcDbObject* object);
    void CloseAll();

    AcDbDatabase* m_pDb;
    ETransactionLevel m_eLevel;
    int m_nMark = 0;
    // One entry per open.
    std::vector<AcDbObject*> m_otvoreni;
};

// Checked opens and closes: a failure ends the program by the assertion convention.
namespace BaseManagerStrict
{
ENTITYSTORE_API CString Opis(const char* format, const CId* id, const char* source, int line);
} // namespace BaseManagerStrict

#define S4_STRICT_FAIL(FORMAT, ID, SOURCE, LINE)                                                             \
    gfnFatalError(BaseManagerStrict::Opis(FORMAT, ID, SOURCE, LINE), "BaseManager", __LINE__)

// [1] the pointer is not null, [2] the manager gives no object, [3] the object is not a T.
template <class T>
void Strict_OpenObjectR(CBaseManager& manager, const CId& id, T*& p, const char* source, int line)
{
    if (p) S4_STRICT_FAIL("Strict_OpenObjectR failed [1] for id=%s,\n%s (%d)", &id, source, line);
    S4Object* object = manager.getobjR(id);
    if (!object) S4_STRICT_FAIL("Strict_OpenObjectR failed [2] for id=%s,\n%s (%d)", &id, source, line);
    p = dynamic_cast<T*>(object);
    if (!p) S4_STRICT_FAIL("Strict_OpenObjectR failed [3] for id=%s,\n%s (%d)", &id, source, line);
}

template <class T>
void Strict_OpenObjectW(CBaseManager& manager, const CId& id, T*& p, const char* source, int line)
{
    if (p) S4_STRICT_FAIL("Strict_OpenObjectW failed [1] for id=%s,\n%s (%d)", &id, source, line);
    S4Object* object = manager.getobjW(id);
    if (!object) S4_STRICT_FAIL("Strict_OpenObjectW failed [2] for id=%s,\n%s (%d)", &id, source, line);
    p = dynamic_cast<T*>(object);
    if (!p) S4_STRICT_FAIL("Strict_OpenObjectW failed [3] for id=%s,\n%s (%d)", &id, source, line);
}

template <class T>
void Strict_OpenEntityR(CBaseManager& manager, const CId& id, T*& p, const char* source, int line)
{
    if (p) S4_STRICT_FAIL("Strict_OpenEntityR failed [1] for id=%s,\n%s (%d)", &id, source, line);
    S4Entity* entity = manager.getentR(id);
    if (!entity) S4_STRICT_FAIL("Strict_OpenEntityR failed [2] for id=%s,\n%s (%d)", &id, source, line);
    p = dynamic_cast<T*>(entity);
    if (!p) S4_STRICT_FAIL("Strict_OpenEntityR failed [3] for id=%s,\n%s (%d)", &id, source, line);
}

template <class T> void Strict_CloseObject(CBaseManager& manager, T*& p, const char* source, int line)
{
    if (!p) S4_STRICT_FAIL("Strict_CloseObject failed,\n%s (%d)", nullptr, source, line);
    manager.closeobj(p);
    p = nullptr;
}

template <class T> void Strict_CloseEntity(CBaseManager& manager, T*& p, const char* source, int line)
{
    if (!p) S4_STRICT_FAIL("Strict_CloseEntity failed,\n%s (%d)", nullptr, source, line);
    manager.closeent(p);
    p = nullptr;
}
