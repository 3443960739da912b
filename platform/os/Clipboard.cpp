#include "os/Clipboard.h"

#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <mutex>

namespace
{
std::mutex gMutex;
std::string gText;
bool gHasText = false;
} // namespace

BOOL OpenClipboard(HWND)
{
    return TRUE;
}
BOOL CloseClipboard()
{
    return TRUE;
}

BOOL EmptyClipboard()
{
    std::lock_guard lock(gMutex);
    gText.clear();
    gHasText = false;
    return TRUE;
}

namespace os
{
void SetClipboardText(const std::string& text)
{
    std::lock_guard lock(gMutex);
    gText = text;
    gHasText = true;
}

bool GetClipboardText(std::string& text)
{
    std::lock_guard lock(gMutex);
    if (!gHasText) return false;
    text = gText;
    return true;
}
} // namespace os

void AfxDumpStack(DWORD target)
{
    void* frames[64];
    int n = backtrace(frames, 64);
    char** names = backtrace_symbols(frames, n);
    std::string dump = "=== begin AfxDumpStack output ===\n";
    for (int i = 1; i < n; ++i)
    {
        dump += names ? names[i] : "?";
        dump += '\n';
    }
    dump += "=== end AfxDumpStack() output ===\n";
    std::free(names);
    if (target & AFX_STACK_DUMP_TARGET_CLIPBOARD) os::SetClipboardText(dump);
    if (target & AFX_STACK_DUMP_TARGET_TRACE) std::fputs(dump.c_str(), stderr);
}
