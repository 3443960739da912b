#include "ui/CWinThread.h"
#include "ui/CWnd.h"
#include "ui/WindowProc.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace WinThreadTests
{
namespace
{
// Answers lParam + 1 and keeps the serving thread's id.
constexpr UINT kPitaj = WM_APP + 1;
// Sends kOdbij to the window in wParam, naming this one, and adds 100.
constexpr UINT kProsledi = WM_APP + 2;
// Posts the quit message with the code in wParam.
constexpr UINT kZavrsi = WM_APP + 3;
// Sends kPitaj to the window in wParam and adds 10.
constexpr UINT kOdbij = WM_APP + 4;

// A window of a loop thread that answers the test's messages.
class CProzor : public CWnd
{
public:
    std::atomic<DWORD> m_nitPitanja{0};

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message)
        {
        case kPitaj:
            m_nitPitanja = GetCurrentThreadId();
            return lParam + 1;
        case kProsledi:
            return ::SendMessageW((HWND)wParam, kOdbij, (WPARAM)m_hWnd, lParam) + 100;
        case kOdbij:
            return ::SendMessageW((HWND)wParam, kPitaj, 0, lParam) + 10;
        case kZavrsi:
            PostQuitMessage((int)wParam);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    void PostNcDestroy() override { delete this; }
};

// A thread with its own loop and main window; the tests stop it and close its handle.
class CNit : public CWinThread
{
    DECLARE_DYNCREATE(CNit)

public:
    CNit() { m_hSpreman = CreateEventW(nullptr, TRUE, FALSE, nullptr); }
    ~CNit() override { CloseHandle(m_hSpreman); }
    BOOL InitInstance() override
    {
        auto* prozor = new CProzor;
        prozor->CreateEx(0, AfxRegisterWndClass(0), L"nit", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr);
        m_pMainWnd = prozor;
        SetEvent(m_hSpreman);
        return TRUE;
    }
    // Started and ready; the caller keeps the handle.
    static CNit* Pokreni(HANDLE& handle)
    {
        auto* nit = static_cast<CNit*>(AfxBeginThread(RUNTIME_CLASS(CNit)));
        if (!nit) return nullptr;
        WaitForSingleObject(nit->m_hSpreman, INFINITE);
        handle = nit->m_hThread;
        return nit;
    }

    HANDLE m_hSpreman = nullptr;
};
IMPLEMENT_DYNCREATE(CNit, CWinThread)

// Ends the thread by its window and gives its exit code.
DWORD Zaustavi(HWND prozor, HANDLE handle, int kod = 0)
{
    ::SendMessageW(prozor, kZavrsi, (WPARAM)kod, 0);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(handle, INFINITE));
    DWORD izlaz = 0;
    GetExitCodeThread(handle, &izlaz);
    CloseHandle(handle);
    return izlaz;
}
} // namespace

TEST(WinThreadTest, SendsFromOtherThreadsAreAnsweredOnTheWindowsThread)
{
    HANDLE handle = nullptr;
    CNit* nit = CNit::Pokreni(handle);
    ASSERT_TRUE(nit);
    const DWORD id = nit->m_nThreadID;
    auto* prozor = static_cast<CProzor*>(nit->m_pMainWnd);
    const HWND hwnd = prozor->m_hWnd;
    ASSERT_TRUE(IsWindow(hwnd));
    EXPECT_EQ(42, ::SendMessageW(hwnd, kPitaj, 0, 41));
    EXPECT_EQ(id, prozor->m_nitPitanja.load());
    EXPECT_NE(GetCurrentThreadId(), id);
    // Two senders at once, each answered.
    std::atomic<int> dobro{0};
    std::thread drugi(
        [&]
        {
            for (int i = 0; i < 200; ++i)
                dobro += ::SendMessageW(hwnd, kPitaj, 0, i) == i + 1;
        });
    for (int i = 0; i < 200; ++i)
        dobro += ::SendMessageW(hwnd, kPitaj, 0, -i) == 1 - i;
    drugi.join();
    EXPECT_EQ(400, dobro.load());
    // The loop ends with the quit code, deleting the thread object.
    EXPECT_EQ(7u, Zaustavi(hwnd, handle, 7));
}

TEST(WinThreadTest, AThreadBlockedInASendServesSendsToIt)
{
    HANDLE ha = nullptr, hb = nullptr;
    CNit* a = CNit::Pokreni(ha);
    CNit* b = CNit::Pokreni(hb);
    ASSERT_TRUE(a && b);
    const HWND wa = a->m_pMainWnd->m_hWnd, wb = b->m_pMainWnd->m_hWnd;
    // The main thread asks A, which asks B, which asks A back while A waits for B.
    EXPECT_EQ(116, ::SendMessageW(wa, kProsledi, (WPARAM)wb, 5));
    EXPECT_EQ(a->m_nThreadID, static_cast<CProzor*>(a->m_pMainWnd)->m_nitPitanja.load());
    // The other way round, from a thread without a loop of its own.
    LRESULT odgovor = 0;
    std::thread([&] { odgovor = ::SendMessageW(wb, kProsledi, (WPARAM)wa, 9); }).join();
    EXPECT_EQ(120, odgovor);
    EXPECT_EQ(0u, Zaustavi(wa, ha));
    EXPECT_EQ(0u, Zaustavi(wb, hb));
}

TEST(WinThreadTest, TheWindowsOfAThreadEndWithIt)
{
    HANDLE handle = nullptr;
    CNit* nit = CNit::Pokreni(handle);
    ASSERT_TRUE(nit);
    const HWND hwnd = nit->m_pMainWnd->m_hWnd;
    // The loop ends without destroying its window: the window goes with its thread.
    EXPECT_EQ(0u, Zaustavi(hwnd, handle));
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(0, ::SendMessageW(hwnd, kPitaj, 0, 1));
}

TEST(WinThreadTest, ClassesNotOfThreadsAreNotBegun)
{
    EXPECT_EQ(nullptr, AfxBeginThread(RUNTIME_CLASS(CWnd)));
    EXPECT_EQ(nullptr, AfxBeginThread(nullptr));
}
} // namespace WinThreadTests
