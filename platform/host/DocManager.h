// The host's document manager: the open documents, reactors told of lock-mode changes, and
// text sent to a document as if the user typed it.
#pragma once

#include "host/AcDb.h"
#include "host/InputPointManager.h"
#include "host/Transaction.h"

#include <memory>
#include <string>
#include <vector>

namespace AcAp
{
enum DocLockMode
{
    kNone = 0x00,
    kAutoWrite = 0x01,
    kNotLocked = 0x02,
    kWrite = 0x04,
    kProtectedAutoWrite = 0x14,
    kRead = 0x20,
    kXWrite = 0x40,
};
} // namespace AcAp

class AcApDocument
{
public:
    AcAp::DocLockMode myLockMode() const { return m_lockMode; }
    AcEdInputPointManager* inputPointManager() { return &m_inputPoints; }
    // The document's drawing: the working database for the current document.
    AcDbDatabase* database() const;
    // The file its drawing was read from; empty for a new drawing.
    const wchar_t* fileName() const;
    AcDbTransactionManager* transactionManager() { return &m_transactions; }

private:
    friend class AcApDocManager;
    // Null: the working database.
    AcDbDatabase* m_database = nullptr;
    AcAp::DocLockMode m_lockMode = AcAp::kNotLocked;
    AcEdInputPointManager m_inputPoints;
    AcDbTransactionManager m_transactions;
};

// Told of changes in the documents; the defaults do nothing.
class AcApDocManagerReactor
{
public:
    virtual ~AcApDocManagerReactor() = default;

    // A document's lock mode changed for the command of that global name; the reactor may veto
    // the command from here.
    virtual void documentLockModeChanged(AcApDocument*, AcAp::DocLockMode /*myPreviousMode*/,
                                         AcAp::DocLockMode /*myCurrentMode*/,
                                         AcAp::DocLockMode /*currentMode*/, const wchar_t* /*pGlobalCmdName*/)
    {
    }
    virtual void documentToBeDestroyed(AcApDocument*) {}
    virtual void documentToBeDeactivated(AcApDocument*) {}
    virtual void documentActivated(AcApDocument*) {}

protected:
    // Refuses the command whose lock change is being told.
    Acad::ErrorStatus veto();
};

class AcApDocManager;

// The open documents, the current one first.
class AcApDocumentIterator
{
public:
    bool done() const;
    void step() { ++m_next; }
    AcApDocument* document() const;

private:
    friend class AcApDocManager;
    explicit AcApDocumentIterator(AcApDocManager* manager) : m_manager(manager) {}
    AcApDocManager* m_manager;
    size_t m_next = 0;
};

class AcApDocManager
{
public:
    AcApDocument* curDocument();
    // The open documents: the current one and those open beside it.
    int documentCount() const;
    // Owned by the caller.
    AcApDocumentIterator* newAcApDocumentIterator() { return new AcApDocumentIterator(this); }
    // The open document whose file is that path (letter case and the kind of slash ignored), or
    // null.
    AcApDocument* documentOfFile(const wchar_t* path);
    // The host side: the drawings open beside the current one, each shown by its own document.
    void setDocumentsBeside(const std::vector<AcDbDatabase*>& drawings);
    AcApDocument* mdiActiveDocument();
    void addReactor(AcApDocManagerReactor* reactor);
    void removeReactor(AcApDocManagerReactor* reactor);
    // Queues the text as the user's input to the document, run when the current command ends.
    Acad::ErrorStatus sendStringToExecute(AcApDocument* doc, const wchar_t* text, bool activate = true,
                                          bool wrapUpInactiveDoc = false, bool echoString = true);

    // The host side: locks the current document for a command (telling every reactor) and
    // answers false when a reactor vetoed it; unlocks it after the command.
    bool lockForCommand(const wchar_t* globalName);
    // The host side of the document's life: tells every reactor that the current document is
    // to be destroyed, to be deactivated (before another drawing becomes the working one), or
    // was activated (after).
    void notifyToBeDestroyed();
    void notifyToBeDeactivated();
    void notifyActivated();
    void unlockAfterCommand();
    // A lock asked for from outside a command (a modeless window); eRefused when it is refused,
    // eInvalidInput for another document than the current one.
    Acad::ErrorStatus lockDocument(AcApDocument* doc, AcAp::DocLockMode mode, const wchar_t* globalCmdName,
                                   const wchar_t* localCmdName, bool prompt);
    Acad::ErrorStatus unlockDocument(AcApDocument* doc);
    // Test hooks: every later lock request is refused; no drawing is open (curDocument null).
    void refuseLocks(bool refuse) { m_refuseLocks = refuse; }
    void setNoDocument(bool none) { m_noDocument = none; }
    // Takes the texts sent so far.
    std::vector<std::wstring> takeSentStrings();
    const std::vector<AcApDocManagerReactor*>& reactors() const { return m_reactors; }

    // The application context: code run outside every document's command (a modeless window,
    // a timer), where objects are fetched through the current document's transactions.
    bool isApplicationContext() const { return m_applicationContext; }
    // Runs the function with its data in the application context, and returns after it.
    void executeInApplicationContext(void (*procAddr)(void*), void* pData);

    // The module whose resources dialogs and strings look in first, while pushed.
    void pushResourceHandle(HINSTANCE module);
    void popResourceHandle();
    int resourceHandleDepth() const;

private:
    friend class AcApDocManagerReactor;
    friend class AcApDocumentIterator;
    AcApDocument m_document;
    std::vector<std::unique_ptr<AcApDocument>> m_beside;
    std::vector<AcApDocManagerReactor*> m_reactors;
    std::vector<std::wstring> m_sent;
    bool m_vetoed = false;
    bool m_telling = false;
    bool m_refuseLocks = false;
    bool m_noDocument = false;
    bool m_applicationContext = false;
};

// Locks the document of the object's drawing for the scope, when it is the current document and
// not locked yet; lockStatus() is eOk when the document may be touched (locked here or already
// locked), eLockViolation when the lock was refused, eNoDatabase for an object of another drawing.
class AcAxDocLock
{
public:
    explicit AcAxDocLock(const AcDbObjectId& objectId, AcAp::DocLockMode mode = AcAp::kWrite);
    ~AcAxDocLock();
    AcAxDocLock(const AcAxDocLock&) = delete;
    AcAxDocLock& operator=(const AcAxDocLock&) = delete;
    Acad::ErrorStatus lockStatus() const { return m_status; }

private:
    AcApDocument* m_locked = nullptr;
    Acad::ErrorStatus m_status = Acad::eOk;
};

AcApDocManager* acDocManagerPtr();
// The current document.
AcApDocument* curDoc();
#define acDocManager (acDocManagerPtr())
