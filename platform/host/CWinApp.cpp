/*
 * Stores binary profile values in the registry under the current profile's key, one subkey per
 * section, and forwards the wait cursor and printer mode to the ui layer. Reader and writer build
 * the path the same way, so a value is found again only while the same profile is current.
 */
#include "host/CWinApp.h"
#include "host/Arx.h"
#include "host/HostRegistry.h"
#include "os/Registry.h"
#include "ui/Cursor.h"

#include <string>

std::wstring host::ApplicationProfileKey()
{
    std::wstring profile = CurrentProfileFromRegistry();
    if (profile.empty()) profile = L"<<Unnamed Profile>>";
    return std::wstring(acrxProductKey()) + L"\\Profiles\\" + profile;
}

BOOL CWinApp::WriteProfileBinary(LPCTSTR section, LPCTSTR entry, LPBYTE data, UINT bytes)
{
    // Null data is accepted with a length of 0, which stores an empty value.
    if (!section || !entry || (!data && bytes)) return FALSE;
    const std::wstring path = host::ApplicationProfileKey() + L"\\" + section;
    HKEY key;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return FALSE;
    const LONG result = RegSetValueExW(key, entry, 0, REG_BINARY, data, bytes);
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

BOOL CWinApp::GetProfileBinary(LPCTSTR section, LPCTSTR entry, LPBYTE* data, UINT* bytes)
{
    if (!data || !bytes) return FALSE;
    *data = nullptr;
    *bytes = 0;
    if (!section || !entry) return FALSE;
    const std::wstring path = host::ApplicationProfileKey() + L"\\" + section;
    HKEY key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return FALSE;
    DWORD type = 0, size = 0;
    // The first query gets only type and size, the second fills the buffer; the type is checked
    // both times because the value may change in between.
    LONG result = RegQueryValueExW(key, entry, nullptr, &type, nullptr, &size);
    if (result == ERROR_SUCCESS && type == REG_BINARY)
    {
        // An empty value still gets one byte, so that *data is not null and the result is TRUE
        // with *bytes 0.
        LPBYTE copy = new BYTE[size ? size : 1];
        result = RegQueryValueExW(key, entry, nullptr, &type, copy, &size);
        if (result == ERROR_SUCCESS && type == REG_BINARY)
        {
            *data = copy;
            *bytes = size;
        }
        else
            delete[] copy;
    }
    RegCloseKey(key);
    return *data != nullptr;
}

void CWinApp::BeginWaitCursor()
{
    ui::BeginWaitCursor();
}

void CWinApp::EndWaitCursor()
{
    ui::EndWaitCursor();
}

CWinApp* AfxGetApp()
{
    static CWinApp app;
    return &app;
}

void CWinApp::UpdatePrinterSelection(BOOL) {}

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLGW* pd)
{
    if (!pd) return FALSE;
    pd->hDevMode = os::GlobalForMemory(&ui::ApplicationDevMode(), sizeof(DEVMODEW));
    pd->hDevNames = nullptr;
    return TRUE;
}
