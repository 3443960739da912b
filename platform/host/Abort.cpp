/*
 * Builds the message once, then reports it twice before ending the process.
 */
#include "host/Abort.h"
#include "host/Arx.h"
#include "classlib/CString.h"
#include "os/MessageBox.h"
#include "os/System.h"

#include <cstdarg>

void acrx_abort(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    std::wstring message = gfnFormatV(format ? format : L"", args);
    va_end(args);
    // The message goes in as an argument, so a percent sign in it stays text.
    acutPrintf(L"\nINTERNAL ERROR: %s\n", message.c_str());
    MessageBoxW(nullptr, message.c_str(), L"INTERNAL ERROR", MB_OK | MB_ICONERROR);
    ExitProcess(kHostAbortExitCode);
}
