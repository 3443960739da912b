// Threads of the class library: a CWinThread runs its own message loop on a thread of its own
// (the windows it makes are served by that loop, ui::BeginThreadQueue); its main window is the
// window of that loop. A thread that deletes itself when it ends (m_bAutoDelete) leaves its
// handle open: whoever stops it waits on the handle and closes it.
#pragma once

#include "classlib/CObject.h"
#include "os/Threads.h"
#include "ui/WindowProc.h"

class CWnd;

class CWinThread : public CObject
{
    DECLARE_DYNAMIC(CWinThread)

public:
    CWinThread() = default;
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;
    ~CWinThread() override;

    // Starts the thread: InitInstance, then Run when it succeeded, then ExitInstance.
    BOOL CreateThread(DWORD flags = 0, UINT stackSize = 0);
    virtual BOOL InitInstance() { return TRUE; }
    // The message loop, until WM_QUIT; the quit code.
    virtual int Run();
    virtual int ExitInstance() { return m_nExitCode; }
    virtual BOOL PreTranslateMessage(MSG* msg);
    CWnd* GetMainWnd() const { return m_pMainWnd; }

    CWnd* m_pMainWnd = nullptr;
    BOOL m_bAutoDelete = TRUE;
    HANDLE m_hThread = nullptr;
    DWORD m_nThreadID = 0;
    int m_nExitCode = 0;

private:
    static DWORD CALLBACK Start(void* param);

    HANDLE m_hCreated = nullptr;
};

// A new thread object of the run-time class (a class declared DECLARE_DYNCREATE derived from
// CWinThread), started; null when it cannot be made or started.
CWinThread* AfxBeginThread(const CRuntimeClass* threadClass, int priority = 0, UINT stackSize = 0,
                           DWORD flags = 0, void* security = nullptr);
