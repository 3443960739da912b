// The running host reached through its automation objects: its application object and menu
// groups, the product's menu group and menu file, and the check that every automation call
// of this module goes through.
#pragma once

#include "classlib/CString.h"
#include "host/AcadAutomation.h"

class CStringArray;

// Why the application object could not be had: 1 invalid programmatic identifier, 2 invalid
// class identifier, 3 dispatch interface not supported, 4 application interface not
// supported; with the failure code, or 0.
struct LocalException
{
    int m_nReason;
    HRESULT m_hrResult;
};

// Empty, after a report on the command line, when the host offers no application object.
CComPtr<IAcadApplication> GetAcadApplication();
// The menu group "STAVRIX7" (any letter case) is loaded in the host.
bool IsProductMenuGroupLoaded();
// The first loaded group of that name (any letter case), with one reference for the caller.
IAcadMenuGroup* FindMenuGroup(const CString& name);
// The names of the loaded groups in the host's order; empty without an application.
void EnumMenuGroupNames(CStringArray& names);
// The product's group in the collection, else the group loaded from the product's menu file;
// null when neither. Takes over one reference of the collection.
IAcadMenuGroup* GetOrLoadProductMenuGroup(IAcadMenuGroups* pMenuGroups);
// The host profile's menu file with the product's file name; empty, after a report on the
// command line, when the profile or its menu file cannot be read.
CString GetProductMenuFilePath();

// The code's name or its hexadecimal form, then the system's text of it.
CString HResultText(HRESULT hr);
// The system's message for a code, as the system ends it; empty when it has none.
CString SystemErrorText(DWORD code);

void gfnReportAcadCallError(const wchar_t* module, int line, const wchar_t* label, HRESULT hr);
void gfnReportAcadCallException(const wchar_t* module, int line, const wchar_t* call);

// Runs one automation call: a failure code prints "ERROR at <module>(<line>) <label>:<text>",
// an exception prints "EXCEPTION at <module>(<line>) <call>" and gives E_FAIL. The caller goes
// on with whatever the call delivered.
template <class F>
HRESULT gfnCheckAcadCall(const wchar_t* module, int line, const wchar_t* label, const wchar_t* call, F&& f)
{
    try
    {
        HRESULT hr = f();
        if (FAILED(hr)) gfnReportAcadCallError(module, line, label, hr);
        return hr;
    }
    catch (...)
    {
        gfnReportAcadCallException(module, line, call);
        return E_FAIL;
    }
}

#define ACAD_WIDEN_(text) L##text
#define ACAD_WIDEN(text) ACAD_WIDEN_(text)
// The check of a call written in this source, reported with its line and its own text.
#define ACAD_CHECKED_CALL(module, label, call)                                                               \
    gfnCheckAcadCall(module, __LINE__, label, ACAD_WIDEN(#call), [&]() -> HRESULT { return call; })
