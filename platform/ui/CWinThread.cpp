/*
 * CreateThread hands the object to Start, which runs its virtual methods on the new thread between
 * BeginThreadQueue and EndThreadQueue. With m_bAutoDelete set, that thread also deletes the object
 * at its end.
 */
#include "ui/CWinThread.h"
#include "ui/CWnd.h"
#include "ui/WindowProc.h"

IMPLEMENT_DYNAMIC(CWinThread, CObject)

CWinThread::~CWinThread() = default;

BOOL CWinThread::CreateThread(DWORD flags, UINT)
{
    // The new thread waits until its handle is stored.
    m_hCreated = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    m_hThread = ::CreateThread(nullptr, 0, &CWinThread::Start, this, flags, &m_nThreadID);
    if (!m_hThread)
    {
        CloseHandle(m_hCreated);
        m_hCreated = nullptr;
        return FALSE;
    }
    SetEvent(m_hCreated);
    return TRUE;
}

DWORD CALLBACK CWinThread::Start(void* param)
{
    auto* thread = static_cast<CWinThread*>(param);
    // Without this wait, a short-lived thread could delete the object while CreateThread is still
    // storing the handle in it.
    WaitForSingleObject(thread->m_hCreated, INFINITE);
    CloseHandle(thread->m_hCreated);
    thread->m_hCreated = nullptr;
    ui::BeginThreadQueue();
    // The code is kept in a local because the object may be deleted before the return.
    const int code = thread->InitInstance() ? thread->Run() : thread->ExitInstance();
    ui::EndThreadQueue();
    if (thread->m_bAutoDelete) delete thread;
    return (DWORD)code;
}

int CWinThread::Run()
{
    MSG msg{};
    for (;;)
    {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        // GetMessageW gives 0 for WM_QUIT and -1 for an error, and both end the loop.
        // PostQuitMessage(3) thus makes the exit code 3.
        if (got <= 0) break;
        if (!PreTranslateMessage(&msg)) ui::ProcessMessage(msg);
    }
    m_nExitCode = msg.message == WM_QUIT ? (int)msg.wParam : -1;
    return ExitInstance();
}

BOOL CWinThread::PreTranslateMessage(MSG*)
{
    return FALSE;
}

CWinThread* AfxBeginThread(const CRuntimeClass* threadClass, int, UINT stackSize, DWORD flags, void*)
{
    if (!threadClass || !threadClass->IsDerivedFrom(RUNTIME_CLASS(CWinThread))) return nullptr;
    auto* thread = static_cast<CWinThread*>(threadClass->CreateObject());
    if (!thread) return nullptr;
    if (!thread->CreateThread(flags, stackSize))
    {
        // No thread took over the object, so it is deleted here.
        delete thread;
        return nullptr;
    }
    return thread;
}
