/*
 * Carries a database object through its opens, changes, filing and erasure. acdbOpenObject and
 * upgradeOpen admit one writer or several readers by m_openCount and m_openMode, and hand a
 * resident object to the database's journal before it can be changed. Changes pass through
 * noteChange, which stamps the object and its drawing. A write close checks the data, ends the
 * open and only then tells the object's reactors, its persistent reactors and those of the
 * drawing, in that order. Reactor lists are copied before they are walked, because a reactor may
 * alter them.
 */
#include "host/DbObject.h"
#include "host/AcDbEntity.h"
#include "host/AcDbIdMapping.h"
#include "host/Arx.h"
#include "host/DbDictionary.h"
#include "host/DbSymbolTable.h"
#include "host/DbDatabase.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cwchar>

ACRX_DEFINE_MEMBERS(AcDbObject)

AcDbObjectId AcDbObjectId::kNull;

std::wstring AcDbHandle::text() const
{
    // Upper-case hex digits.
    char buf[20];
    // A 64-bit value takes at most 16 hex digits, so the buffer suffices. to_chars adds no
    // terminator, hence the end pointer, and gives lower-case letters: 687 becomes "2af", then
    // "2AF" below.
    char* end = std::to_chars(buf, buf + sizeof buf, m_value, 16).ptr;
    std::wstring text(buf, end);
    for (wchar_t& d : text)
        if (d >= L'a') d = (wchar_t)(d - L'a' + L'A');
    return text;
}

bool AcDbHandle::fromText(const wchar_t* text, AcDbHandle& handle)
{
    if (!text) return false;
    size_t n = std::wcslen(text);
    // Sixteen hex digits fill 64 bits exactly, so v cannot overflow. On failure the handle is left
    // untouched.
    if (n == 0 || n > 16) return false;
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i)
    {
        wchar_t c = text[i];
        int d = c >= L'0' && c <= L'9'   ? c - L'0'
                : c >= L'A' && c <= L'F' ? c - L'A' + 10
                : c >= L'a' && c <= L'f' ? c - L'a' + 10
                                         : -1;
        if (d < 0) return false;
        // "1F" goes from 0 to 0 * 16 + 1 = 1, then to 1 * 16 + 15 = 31.
        v = v * 16 + d;
    }
    handle = AcDbHandle(v);
    return true;
}

bool AcDbObjectId::isErased() const
{
    // A null id, or one whose place holds no object, counts as not erased.
    return m_stub && m_stub->object && m_stub->object->isErased();
}

namespace
{
// Tells each reactor of the drawing that is still attached when its turn comes: a reactor may
// remove or delete itself, or others, while it is told.
template <class Tell> void TellDatabaseReactors(const AcDbDatabase* db, Tell tell)
{
    // The copy fixes who is considered, and the live list decides who is still told. Only the
    // address is compared, so a reactor that has been detached and deleted is not touched. One
    // attached during the round waits for the next.
    const std::vector<AcDbDatabaseReactor*> told = db->reactors();
    for (AcDbDatabaseReactor* reactor : told)
        if (std::find(db->reactors().begin(), db->reactors().end(), reactor) != db->reactors().end())
            tell(reactor);
}
} // namespace

uint64_t host::NextChangeStamp()
{
    // One counter serves every drawing in the process. Being atomic, it never gives two threads
    // the same stamp.
    static std::atomic<uint64_t> stamp{0};
    return ++stamp;
}

void AcDbObject::noteChange()
{
    // The drawing takes the very stamp of the object, so its own stamp moves whenever a resident
    // object changes.
    m_changeStamp = host::NextChangeStamp();
    if (m_database) m_database->m_changeStamp = m_changeStamp;
}

AcDbObjectId AcDbObject::objectId() const
{
    AcDbObjectId id;
    id.m_stub = m_stub;
    return id;
}

Acad::ErrorStatus AcDbObject::setOwnerId(AcDbObjectId owner)
{
    if (owner == m_ownerId) return Acad::eOk;
    // The journal is given the object while the old owner is still in it, so this must precede the
    // assignment. Setting the same owner again neither journals nor stamps.
    if (m_database) m_database->journalOwner(this);
    m_ownerId = owner;
    noteChange();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::upgradeOpen()
{
    if (m_openMode == AcDb::kForWrite) return Acad::eOk;
    // The caller's own read open is the one allowed. All refusals come before the journal and the
    // mode are touched, so a refused upgrade leaves the read open as it was.
    if (m_openCount > 1) return Acad::eHadMultipleReaders;
    if (m_database)
    {
        if (Acad::ErrorStatus es = writeOpenRefusal()) return es;
        m_database->journalWriteOpen(this);
    }
    m_openMode = AcDb::kForWrite;
    // An object that was not open at all gets one open here, which close() then ends.
    if (m_openCount == 0) m_openCount = 1;
    noteChange();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen()
{
    if (m_openMode != AcDb::kForWrite) return Acad::eWasNotOpenForWrite;
    // The count stays, since the open goes on. m_bIzmenjenUOtvaranju stays too, and lets the final
    // close still act as a write close.
    m_openMode = AcDb::kForRead;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::assertWriteEnabled(bool autoUndo, bool recordModified)
{
    if (m_openMode != AcDb::kForWrite) return Acad::eNotOpenForWrite;
    if (autoUndo && m_database) m_database->journalWriteOpen(this);
    if (recordModified)
    {
        m_bIzmenjenUOtvaranju = true;
        noteChange();
        if (auto* entitet = dynamic_cast<AcDbEntity*>(this)) entitet->recordGraphicsModified();
    }
    return Acad::eOk;
}

AcDbObject::~AcDbObject()
{
    // The derived parts are already destroyed here, so a reactor can use the pointer only as a
    // plain AcDbObject.
    std::vector<AcDbObjectReactor*> reactors = m_reactors;
    for (AcDbObjectReactor* reactor : reactors)
        reactor->goodbye(this);
}

Acad::ErrorStatus AcDbObject::close()
{
    // An object changed while open for writing and then read again is closed as written.
    if (m_openMode == AcDb::kForWrite || (m_bIzmenjenUOtvaranju && m_openCount <= 1))
    {
        // Cleared at once, so that the next open starts unmarked.
        m_bIzmenjenUOtvaranju = false;
        // Besides the class's own refusal, an object of a class of its own (not an entity, which
        // checks what it saves itself, nor a table, its record or a dictionary) is refused when
        // what it saves is not finite.
        auto refused = [this]
        {
            if (Acad::ErrorStatus es = writeCloseRefusal()) return es;
            if (isKindOf(AcDbEntity::desc()) || isKindOf(AcDbDictionary::desc()) ||
                isKindOf(AcDbSymbolTable::desc()) || isKindOf(AcDbSymbolTableRecord::desc()))
                return Acad::eOk;
            auto nonFinite = [this]
            {
                // The class's own dxfOutFields is run into a filer that only checks, so the values
                // examined are the ones the class would save, with no separate list to maintain.
                AcDbDxfFiler filer;
                filer.setDatabase(database());
                filer.setCheckOnly(true);
                dxfOutFields(&filer);
                return filer.nonFinite();
            };
            // A class that mends such values is erased only when they stay.
            return nonFinite() && (!mendNonFinite() || nonFinite()) ? Acad::eInvalidInput : Acad::eOk;
        };
        const Acad::ErrorStatus refusal = m_database && !m_erased ? refused() : Acad::eOk;
        // erase() demands write mode, so it has to run before the mode is reset below.
        if (refusal)
            acutPrintf(L"\n%s %s holds a value that is not a number%s\n", isA()->dxfName(),
                       getDbHandle().text().c_str(), erase() == Acad::eOk ? L": erased." : L".");
        else if (m_database && !m_erased)
            subClose();
        // The open ends before anyone is told. Otherwise a reactor opening this object would get
        // eWasOpenForWrite.
        m_openMode = AcDb::kForRead;
        m_openCount = 0;
        noteChange();
        // A copy: a reactor may detach itself while it is told.
        std::vector<AcDbObjectReactor*> reactors = m_reactors;
        for (AcDbObjectReactor* reactor : reactors)
            reactor->modified(this);
        // Persistent reactors learn of an erasure from erase(), so an erased object is not
        // reported to them as modified. The drawing's reactors below are told in either case.
        if (m_database && !m_erased)
            TellPersistentReactors([this](AcDbObject* reactor) { reactor->modified(this); });
        if (m_database && !m_database->reactors().empty())
        {
            TellDatabaseReactors(m_database,
                                 [this](AcDbDatabaseReactor* r) { r->objectModified(m_database, this); });
        }
        // Even when refused, the open is over. The caller must not close again.
        return refusal;
    }
    if (m_openCount > 0) --m_openCount;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::erase(bool erasing)
{
    // An object outside a database has no such demand and can be erased without being open.
    if (m_database && !isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (m_erased == erasing) return Acad::eOk;
    // Asked while m_erased still holds the old state. A refusal returns before the journal, the
    // flag and the reactors are reached.
    if (Acad::ErrorStatus es = subErase(erasing)) return es;
    if (m_database) m_database->journalErase(this);
    m_erased = erasing;
    noteChange();
    if (m_database && !m_database->reactors().empty())
        TellDatabaseReactors(m_database, [this, erasing](AcDbDatabaseReactor* r)
                             { r->objectErased(m_database, this, erasing); });
    TellPersistentReactors([this, erasing](AcDbObject* reactor) { reactor->erased(this, erasing); });
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                           bool isPrimary) const
{
    clone = nullptr;
    auto* blok = AcDbBlockTableRecord::cast(owner);
    if (!isKindOf(AcDbEntity::desc()) || !blok || !isA()) return Acad::eNotApplicable;
    AcRxObject* novi = isA()->create();
    auto* entitet = AcDbEntity::cast(novi);
    if (!entitet)
    {
        delete novi;
        return Acad::eNotApplicable;
    }
    // The copy is made by filing: the source writes itself to memory and a fresh object of its
    // class reads that back. Both filers use the same version and filer type, so the reading
    // matches the writing.
    AcDbDwgFiler pisac(AcDb::kDHL_CURRENT, AcDb::kDeepCloneFiler);
    pisac.setDatabase(database());
    Acad::ErrorStatus es = dwgOutFields(&pisac);
    AcDbDwgFiler citac(pisac.bytes(), AcDb::kDHL_CURRENT, AcDb::kDeepCloneFiler);
    // The reading side works against the owner's drawing, the writing side against the source's.
    citac.setDatabase(owner->database());
    if (es == Acad::eOk) es = entitet->dwgInFields(&citac);
    AcDbObjectId id;
    // Appending follows the read because dwgInFields fills m_ownerId with the source's owner. The
    // other way round would overwrite the owner after the append.
    if (es == Acad::eOk) es = blok->appendAcDbEntity(id, entitet);
    // The new entity has not been handed to the caller yet, so it is deleted here, and clone stays
    // null.
    if (es != Acad::eOk)
    {
        delete entitet;
        return es;
    }
    idMap.assign(AcDbIdPair(objectId(), id, true, isPrimary));
    clone = entitet;
    return Acad::eOk;
}

void AcDbObject::TellPersistentReactors(const std::function<void(AcDbObject*)>& tell)
{
    // A copy: a reactor may be removed while the others are told.
    const std::vector<AcDbObjectId> persistent = m_persistentReactors;
    for (const AcDbObjectId& id : persistent)
    {
        AcDbObject* reactor = id.object();
        if (!reactor || reactor->m_erased || reactor == this) continue;
        // A reactor that is already open is told as it stands, since a second open would be
        // refused if it is open for writing.
        if (reactor->m_openCount > 0)
            tell(reactor);
        else if (AcDbObject* opened = nullptr; acdbOpenObject(opened, id, AcDb::kForRead) == Acad::eOk)
        {
            tell(opened);
            // If the reactor upgraded itself while being told, this is a write close and tells its
            // own reactors in turn.
            opened->close();
        }
    }
}

void AcDbObject::addPersistentReactor(AcDbObjectId id)
{
    // Null ids and repeats are dropped silently, so one removal is enough to detach a reactor.
    if (!id.isNull() && !hasPersistentReactor(id)) m_persistentReactors.push_back(id);
}

Acad::ErrorStatus AcDbObject::removePersistentReactor(AcDbObjectId id)
{
    const auto it = std::find(m_persistentReactors.begin(), m_persistentReactors.end(), id);
    if (it == m_persistentReactors.end()) return Acad::eKeyNotFound;
    m_persistentReactors.erase(it);
    return Acad::eOk;
}

bool AcDbObject::hasPersistentReactor(AcDbObjectId id) const
{
    return std::find(m_persistentReactors.begin(), m_persistentReactors.end(), id) !=
           m_persistentReactors.end();
}

void AcDbObject::addReactor(AcDbObjectReactor* reactor)
{
    if (reactor && std::find(m_reactors.begin(), m_reactors.end(), reactor) == m_reactors.end())
        m_reactors.push_back(reactor);
}

void AcDbObject::removeReactor(AcDbObjectReactor* reactor)
{
    m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), reactor), m_reactors.end());
}

Acad::ErrorStatus AcDbObject::dwgOutFields(AcDbDwgFiler* filer) const
{
    return filer->writeSoftPointerId(m_ownerId);
}

Acad::ErrorStatus AcDbObject::dwgInFields(AcDbDwgFiler* filer)
{
    // Stamped before the read, so even a read that fails makes copies drawn from the old state
    // outdated.
    noteChange();
    return filer->readSoftPointerId(&m_ownerId);
}

Acad::ErrorStatus AcDbObject::dxfOutFields(AcDbDxfFiler* filer) const
{
    // The handle as AcDbHandle::text() gives it, without a string of its own.
    char digits[20];
    // Sixteen digits and the closing zero need 17 places at most, within both buffers.
    const char* const end = std::to_chars(digits, digits + sizeof digits, getDbHandle().value(), 16).ptr;
    wchar_t handle[20];
    wchar_t* h = handle;
    for (const char* d = digits; d < end; ++d)
        *h++ = *d >= 'a' ? (wchar_t)(*d - 'a' + 'A') : (wchar_t)*d;
    *h = 0;
    filer->writeString(5, handle);
    return filer->writeObjectId(330, m_ownerId);
}

Acad::ErrorStatus AcDbObject::dxfInFields(AcDbDxfFiler* filer)
{
    noteChange();
    resbuf rb;
    if (Acad::ErrorStatus es = filer->readResBuf(&rb)) return es;
    // The handle must come first, but its value is not taken from here: getDbHandle() answers from
    // the object's stub.
    if (rb.restype != 5) return filer->setFilerStatus(Acad::eInvalidDxfCode);
    // The owner is optional. Peeking leaves any other item for the derived class to read, and
    // m_ownerId then keeps its value.
    if (filer->peekCode() == 330) return filer->readObjectId(m_ownerId);
    return filer->filerStatus();
}

Acad::ErrorStatus acdbOpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased)
{
    object = nullptr;
    AcDbObject* target = id.m_stub ? id.m_stub->object : nullptr;
    if (!target) return Acad::eNullObjectId;
    if (target->m_erased && !openErased) return Acad::eWasErased;
    // Starting unopened, two read opens bring the count to 2, and a write open then gets
    // eWasOpenForRead. After a write open, every further open ends here, whatever its mode.
    if (target->m_openCount > 0 && target->m_openMode == AcDb::kForWrite) return Acad::eWasOpenForWrite;
    if (mode == AcDb::kForWrite)
    {
        if (target->m_openCount > 0) return Acad::eWasOpenForRead;
        // Refusals come before the journal and the mode, so a refused open changes nothing in the
        // target.
        if (Acad::ErrorStatus es = target->writeOpenRefusal()) return es;
        if (target->m_database) target->m_database->journalWriteOpen(target);
        target->m_openMode = AcDb::kForWrite;
        target->noteChange();
    }
    ++target->m_openCount;
    object = target;
    return Acad::eOk;
}
