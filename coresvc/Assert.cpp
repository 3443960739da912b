#include "coresvc/Assert.h"
#include "coresvc/ErrorRecord.h"
#include "classlib/CString.h"
#include "os/Clipboard.h"
#include "os/CodePage.h"
#include "os/MessageBox.h"
#include "os/System.h"

#include <cstdio>
#include <string>

namespace
{
// "acrxEntryPoint" for ".../stavrix7/acrxEntryPoint.cpp".
std::string SourceName(const char* file)
{
    std::string s = file ? file : "";
    size_t slash = s.find_last_of("/\\");
    if (slash != std::string::npos) s.erase(0, slash + 1);
    size_t dot = s.rfind('.');
    if (dot != std::string::npos && dot > 0) s.erase(dot);
    return s;
}

void ChangeToTmp()
{
    std::wstring tmp;
    if (gfnGetEnv(L"TMP", tmp)) SetCurrentDirectoryW(tmp.c_str());
}

// The log in the root of the current drive, else in the current folder.
FILE* OpenLog()
{
    std::string root = os::WideToUtf8(os::DriveRoot());
    if (root.empty() || root.back() != '/') root += '/';
    FILE* f = std::fopen((root + "s4error.log").c_str(), "a");
    return f ? f : std::fopen("s4error.log", "a");
}

bool WriteRecord(const std::string& what, const std::string& source, int line)
{
    FILE* f = OpenLog();
    if (!f) return false;
    SYSTEMTIME t;
    GetLocalTime(&t);
    std::fputs("##### BEGINING OF STACK DUMP\n\n", f);
    std::fprintf(f, "Date [%02d.%02d.%04d]\n", t.wDay, t.wMonth, t.wYear);
    std::fprintf(f, "Local System Time [%02d:%02d]\n\n", t.wHour, t.wMinute);
    std::fprintf(f, "ASSERT(%s)\nFILE: %s\nLINE: %d\n\n", what.c_str(), source.c_str(), line);
    std::fclose(f);

    f = OpenLog();
    if (!f) return true;
    AfxDumpStack(AFX_STACK_DUMP_TARGET_CLIPBOARD);
    if (OpenClipboard(nullptr))
    {
        std::string dump;
        if (os::GetClipboardText(dump)) std::fputs(dump.c_str(), f);
        CloseClipboard();
    }
    std::fputs("\n##### END OF STACK DUMP\n\n\n\n\n\n\n\n", f);
    std::fclose(f);
    return true;
}

[[noreturn]] void EndProcess()
{
    if (IsDebuggerPresent()) DebugBreak();
    ExitProcess(kAssertExitCode);
}

std::wstring Wide(const std::string& s)
{
    return os::AnsiToWide(s);
}
} // namespace

void gfnAssertFailed(const char* condition, const char* file, int line)
{
    std::string source = SourceName(file);
    ChangeToTmp();
    WriteRecord(condition, source, line);
    std::wstring text =
        gfnFormat(L"ASSERT(%s)\n[%s : %d]\n", Wide(condition).c_str(), Wide(source).c_str(), line);
    MessageBoxW(GetFocus(), text.c_str(), L"ASSERT FAILED - Error log \"s4error.log\" created.",
                MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
    EndProcess();
}

void gfnFatalError(const wchar_t* message, const char* file, int line)
{
    std::string source = SourceName(file);
    std::wstring msg = message ? message : L"";
    std::string ansi = os::WideToAnsi(msg);
    if (ansi.size() > 4096) ansi.resize(4096);
    ChangeToTmp();
    WriteRecord(ansi, source, line);
    std::wstring text = gfnFormat(L"[%s : %d]\n%s", Wide(source).c_str(), line, msg.c_str());
    MessageBoxW(GetFocus(), text.c_str(), L"INTERNAL ERROR - PROGRAM TERMINATES",
                MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
    EndProcess();
}

void gfnErrorRecord(const wchar_t* message, const char* file, int line)
{
    std::string ansi = os::WideToAnsi(message ? message : L"");
    if (ansi.size() > 4096) ansi.resize(4096);
    WriteRecord(ansi, SourceName(file), line);
}

void gfnInternalWarning(const wchar_t* message, const char* file, int line)
{
    std::string source = SourceName(file);
    std::wstring msg = message ? message : L"";
    std::wstring text =
        gfnFormat(L"[%s : %d]\n%s\n\nContinue anyway?", Wide(source).c_str(), line, msg.c_str());
    if (MessageBoxW(GetFocus(), text.c_str(), L"INTERNAL WARNING",
                    MB_YESNO | MB_ICONWARNING | MB_SYSTEMMODAL) == IDYES)
        return;
    ChangeToTmp();
    WriteRecord(os::WideToAnsi(msg), source, line);
    EndProcess();
}

void gfnInternalWarning(const char* message, const char* file, int line)
{
    gfnInternalWarning(Wide(message ? message : "").c_str(), file, line);
}
