/*
 * Keeps the current document, those open beside it, the registered reactors and the text queued
 * for execution, all in one manager that acDocManagerPtr creates on first use. A command takes the
 * write lock through lockForCommand, where reactors may veto it while they are told, and gives it
 * back through unlockAfterCommand. Code outside a command locks through lockDocument or, for a
 * scope, through AcAxDocLock. Documents are found by iterator or by file path, and a document
 * without a drawing of its own shows the working database.
 */
#include "host/DocManager.h"
#include "host/DbDatabase.h"
#include "host/DrawingFileName.h"
#include "os/CodePage.h"
#include "host/HostAppServices.h"
#include "ui/DialogTemplate.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>

Acad::ErrorStatus AcApDocManagerReactor::veto()
{
    AcApDocManager* manager = acDocManagerPtr();
    // A veto counts only while lockForCommand is telling the reactors; at another time nothing
    // changes and the caller gets eInvalidInput.
    if (!manager->m_telling) return Acad::eInvalidInput;
    manager->m_vetoed = true;
    return Acad::eOk;
}

AcApDocument* AcApDocManager::curDocument()
{
    return m_noDocument ? nullptr : &m_document;
}

void AcApDocManager::executeInApplicationContext(void (*procAddr)(void*), void* pData)
{
    if (!procAddr) return;
    // The earlier value is put back afterwards, not false, so a nested call leaves the outer one
    // still in the application context.
    const bool before = m_applicationContext;
    m_applicationContext = true;
    procAddr(pData);
    m_applicationContext = before;
}

AcApDocument* AcApDocManager::mdiActiveDocument()
{
    return &m_document;
}

void AcApDocManager::addReactor(AcApDocManagerReactor* reactor)
{
    // The list holds bare pointers and deletes none of them, so a reactor must be removed before
    // it is destroyed.
    if (reactor && std::find(m_reactors.begin(), m_reactors.end(), reactor) == m_reactors.end())
        m_reactors.push_back(reactor);
}

void AcApDocManager::removeReactor(AcApDocManagerReactor* reactor)
{
    m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), reactor), m_reactors.end());
}

Acad::ErrorStatus AcApDocManager::sendStringToExecute(AcApDocument* doc, const wchar_t* text, bool, bool,
                                                      bool)
{
    if (doc != &m_document || !text) return Acad::eInvalidInput;
    m_sent.push_back(text);
    return Acad::eOk;
}

bool AcApDocManager::lockForCommand(const wchar_t* globalName)
{
    AcAp::DocLockMode previous = m_document.m_lockMode;
    // The mode changes before the reactors are told, so one that reads myLockMode sees kWrite; a
    // veto puts the previous mode back, for example kNotLocked.
    m_document.m_lockMode = AcAp::kWrite;
    m_vetoed = false;
    m_telling = true;
    std::vector<AcApDocManagerReactor*> reactors = m_reactors;
    for (AcApDocManagerReactor* r : reactors)
        r->documentLockModeChanged(&m_document, previous, AcAp::kWrite, AcAp::kWrite, globalName);
    m_telling = false;
    if (m_vetoed) m_document.m_lockMode = previous;
    return !m_vetoed;
}

namespace
{
// Tells each reactor that is still registered when its turn comes.
template <class Tell> void TellReactors(const std::vector<AcApDocManagerReactor*>& reactors, Tell tell)
{
    // The copy keeps the loop valid when a reactor adds or removes others; one added meanwhile is
    // first told of the next event.
    const std::vector<AcApDocManagerReactor*> told = reactors;
    for (AcApDocManagerReactor* r : told)
        if (std::find(reactors.begin(), reactors.end(), r) != reactors.end()) tell(r);
}
} // namespace

void AcApDocManager::notifyToBeDestroyed()
{
    TellReactors(m_reactors, [this](AcApDocManagerReactor* r) { r->documentToBeDestroyed(&m_document); });
}

void AcApDocManager::notifyToBeDeactivated()
{
    TellReactors(m_reactors, [this](AcApDocManagerReactor* r) { r->documentToBeDeactivated(&m_document); });
}

void AcApDocManager::notifyActivated()
{
    TellReactors(m_reactors, [this](AcApDocManagerReactor* r) { r->documentActivated(&m_document); });
}

void AcApDocManager::unlockAfterCommand()
{
    m_document.m_lockMode = AcAp::kNotLocked;
}

Acad::ErrorStatus AcApDocManager::lockDocument(AcApDocument* doc, AcAp::DocLockMode mode, const wchar_t*,
                                               const wchar_t*, bool)
{
    if (!doc || doc != curDocument()) return Acad::eInvalidInput;
    if (m_refuseLocks) return Acad::eRefused;
    doc->m_lockMode = mode;
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* doc)
{
    if (!doc || doc != curDocument()) return Acad::eInvalidInput;
    doc->m_lockMode = AcAp::kNotLocked;
    return Acad::eOk;
}

std::vector<std::wstring> AcApDocManager::takeSentStrings()
{
    std::vector<std::wstring> sent;
    sent.swap(m_sent);
    return sent;
}

AcApDocManager* acDocManagerPtr()
{
    static AcApDocManager manager;
    return &manager;
}

void AcApDocManager::pushResourceHandle(HINSTANCE module)
{
    ui::PushResourceModule(module);
}

void AcApDocManager::popResourceHandle()
{
    ui::PopResourceModule();
}

int AcApDocManager::resourceHandleDepth() const
{
    return ui::ResourceModuleDepth();
}

AcApDocument* curDoc()
{
    return acDocManager->curDocument();
}

AcDbDatabase* AcApDocument::database() const
{
    return m_database ? m_database : acdbHostApplicationServices()->workingDatabase();
}

const wchar_t* AcApDocument::fileName() const
{
    return DrawingFileName(database());
}

bool AcApDocumentIterator::done() const
{
    return m_next >= (size_t)m_manager->documentCount();
}

AcApDocument* AcApDocumentIterator::document() const
{
    if (done()) return nullptr;
    // Index 0 is the current document and index n is m_beside[n - 1]: with two drawings beside it,
    // documentCount is 3 and index 2 gives m_beside[1].
    return m_next == 0 ? &m_manager->m_document : m_manager->m_beside[m_next - 1].get();
}

int AcApDocManager::documentCount() const
{
    return m_noDocument ? 0 : 1 + (int)m_beside.size();
}

AcApDocument* AcApDocManager::documentOfFile(const wchar_t* path)
{
    // Relative paths within the current folder.
    auto isti = [](std::wstring a, std::wstring b)
    {
        // An empty name matches nothing, so a null path does not find a new drawing.
        if (a.empty() || b.empty()) return false;
        for (std::wstring* s : {&a, &b})
        {
            std::replace(s->begin(), s->end(), L'\\', L'/');
            std::error_code error;
            // The file need not exist, since the path is only worked out as text. In the current
            // folder /work, a\..\Site.dwg becomes /work/Site.dwg here and /WORK/SITE.DWG after the
            // loop below.
            const std::filesystem::path puna = std::filesystem::absolute(os::WideToUtf8(*s), error);
            if (!error) *s = os::Utf8ToWide(puna.lexically_normal().string());
            for (wchar_t& c : *s)
                c = (wchar_t)std::towupper(c);
        }
        return a == b;
    };
    std::unique_ptr<AcApDocumentIterator> it(newAcApDocumentIterator());
    for (; !it->done(); it->step())
        if (isti(path ? path : L"", it->document()->fileName())) return it->document();
    return nullptr;
}

void AcApDocManager::setDocumentsBeside(const std::vector<AcDbDatabase*>& drawings)
{
    // This destroys the earlier documents beside the current one, so pointers to them end here.
    m_beside.clear();
    for (AcDbDatabase* db : drawings)
    {
        if (!db) continue;
        m_beside.push_back(std::make_unique<AcApDocument>());
        m_beside.back()->m_database = db;
    }
}

AcAxDocLock::AcAxDocLock(const AcDbObjectId& objectId, AcAp::DocLockMode mode)
{
    AcApDocument* doc = acDocManager->curDocument();
    if (!doc || !objectId.database() || objectId.database() != doc->database())
    {
        m_status = Acad::eNoDatabase;
        return;
    }
    // Already locked: the status stays eOk and m_locked stays null, so the destructor leaves the
    // outer lock in place.
    if (doc->myLockMode() != AcAp::kNotLocked) return;
    m_status = acDocManager->lockDocument(doc, mode, nullptr, nullptr, false);
    if (m_status == Acad::eOk)
        m_locked = doc;
    else
        m_status = Acad::eLockViolation;
}

AcAxDocLock::~AcAxDocLock()
{
    if (m_locked && m_locked == acDocManager->curDocument()) acDocManager->unlockDocument(m_locked);
}
