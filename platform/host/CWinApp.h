// The application object of the host program, as far as the plug-ins use it: its profile, a
// store of named values by section, kept in the per-user registry store under the key of the
// host's current profile, and its wait cursor.
#pragma once

#include "classlib/Types.h"
#include "ui/Print.h"

#include <string>

class CWinApp
{
public:
    // Writes the bytes as the raw value of the section (created when missing); FALSE when the
    // store cannot be written.
    BOOL WriteProfileBinary(LPCTSTR section, LPCTSTR entry, LPBYTE data, UINT bytes);
    // A copy of the raw value in *data (new[], the caller's to delete[]) and its length in *bytes;
    // FALSE, with *data null and *bytes 0, when there is no such raw value.
    BOOL GetProfileBinary(LPCTSTR section, LPCTSTR entry, LPBYTE* data, UINT* bytes);

    // The application's wait cursor, shown from Begin to the matching End (recorded only, as
    // ui::WaitCursorDepth and ui::WaitCursorCount tell).
    void BeginWaitCursor();
    void EndWaitCursor();

    // The application's printer: its selection is the printer profile's PDF printer, whose mode
    // (ui::ApplicationDevMode) the print dialogs use.
    void UpdatePrinterSelection(BOOL noDefault);
    // The printer's mode in hDevMode (the application's memory, not the caller's to free); FALSE
    // without a printer.
    BOOL GetPrinterDeviceDefaults(PRINTDLGW* pd);
};

// The host program's application object.
CWinApp* AfxGetApp();

namespace host
{
// The registry key (under the current user) that holds the application profile's sections.
std::wstring ApplicationProfileKey();
} // namespace host
