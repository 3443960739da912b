#include "os/MessageBox.h"
#include "os/CodePage.h"
#include "os/System.h"
#include "ui/Driver.h"

#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>

namespace
{
std::mutex gMutex;
std::deque<int> gAnswers;
std::vector<os::SMessageBoxRecord> gLog;
std::atomic<int> gBeeps{0};
} // namespace

namespace os
{
int DefaultMessageBoxAnswer(UINT type)
{
    static const int kButtons[6][3] = {{IDOK, IDOK, IDOK},           {IDOK, IDCANCEL, IDCANCEL},
                                       {IDABORT, IDRETRY, IDIGNORE}, {IDYES, IDNO, IDCANCEL},
                                       {IDYES, IDNO, IDNO},          {IDRETRY, IDCANCEL, IDCANCEL}};
    UINT kind = type & 0xF;
    UINT def = (type >> 8) & 0xF;
    if (kind > 5) kind = 0;
    if (def > 2) def = 0;
    return kButtons[kind][def];
}

int BeepCount()
{
    return gBeeps;
}

void PushMessageBoxAnswer(int answer)
{
    std::lock_guard lock(gMutex);
    gAnswers.push_back(answer);
}

bool TakeMessageBoxAnswer(int& answer)
{
    std::lock_guard lock(gMutex);
    if (gAnswers.empty()) return false;
    answer = gAnswers.front();
    gAnswers.pop_front();
    return true;
}

void ClearMessageBoxAnswers()
{
    std::lock_guard lock(gMutex);
    gAnswers.clear();
}

const std::vector<SMessageBoxRecord>& MessageBoxLog()
{
    return gLog;
}

void ClearMessageBoxLog()
{
    std::lock_guard lock(gMutex);
    gLog.clear();
}
} // namespace os

int MessageBoxW(HWND, const wchar_t* text, const wchar_t* caption, UINT type)
{
    int answer = 0;
    // The queued answers first, then the driver of the dialogs.
    if (!os::TakeMessageBoxAnswer(answer))
        if (ui::Driver* driver = ui::GetDriver()) answer = driver->OnMessageBox(text, caption, type);
    if (answer == 0) answer = os::DefaultMessageBoxAnswer(type);
    std::lock_guard lock(gMutex);
    std::wstring t = text ? text : L"", c = caption ? caption : L"";
    gLog.push_back({t, c, type, answer});
    std::fprintf(stderr, "[MessageBox] %s\n%s\n[Answer] %d\n", os::WideToUtf8(c).c_str(),
                 os::WideToUtf8(t).c_str(), answer);
    std::fflush(stderr);
    return answer;
}

int AfxMessageBox(const wchar_t* text, UINT type)
{
    wchar_t program[4096];
    std::wstring name = GetModuleFileNameW(nullptr, program, 4096) ? program : L"";
    name = name.substr(name.find_last_of(L"/\\") + 1);
    return MessageBoxW(nullptr, text, name.substr(0, name.rfind(L'.')).c_str(), type);
}

BOOL MessageBeep(UINT)
{
    ++gBeeps;
    return 1;
}
