#include "ui/CWinThread.h"
#include "ui/CWnd.h"
#include "ui/WindowProc.h"

IMPLEMENT_DYNAMIC(CWinThread, CObject)

CWinThread::~CWinThread() = default;

BOOL CWinThread::CreateThread(DWORD flags, UINT)
{
    m_hThread = ::CreateThread(nullptr, 0, &CWinThread::Start, this, flags, &m_nThreadID);
    return m_hThread != nullptr;
}

DWORD CALLBACK CWinThread::Start(void* param)
{
    auto* thread = static_cast<CWinThread*>(param);
    int code = thread->InitInstance() ? thread->Run() : thread->ExitInstance();
    if (thread->m_bAutoDelete) delete thread;
    return (DWORD)code;
}

int CWinThread::Run()
{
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
        delete thread;
        return nullptr;
    }
    return thread;
}
