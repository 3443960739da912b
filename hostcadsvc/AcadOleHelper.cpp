#include "hostcadsvc/AcadOleHelper.h"
#include "coresvc/RegistryKey.h"
#include "coresvc/RegistryNames.h"
#include "classlib/CStringArray.h"
#include "host/Arx.h"
#include "os/Files.h"
#include "os/System.h"

namespace
{
const wchar_t* const kModul = L"AcadOleHelper";
const wchar_t* const kProductMenuGroup = L"STAVRIX7";

#define PROVERI(label, call) ACAD_CHECKED_CALL(kModul, label, call)

void PrijaviAplikaciju(const LocalException& e)
{
    CString text = L"\nError accessing AutoCAD automation server ";
    switch (e.m_nReason)
    {
    case 1:
        text += L"(invalid ProgId";
        break;
    case 2:
        text += L"(invalid CLSID";
        break;
    case 3:
        text += L"(IDispatch not supported";
        break;
    case 4:
        text += L"(IAcadApplication not supported";
        break;
    default:
        text += L"(unspecified error";
        break;
    }
    if (e.m_hrResult < 0)
        text.AppendFormat(L" 0x%x %s)", e.m_hrResult, (const wchar_t*)SystemErrorText(e.m_hrResult));
    else
        text += L")";
    acutPrintf(L"%s", (const wchar_t*)text);
}

// Walks the groups of a collection until nadjena accepts a name; that group comes back with
// one reference for the caller, else null.
template <class F> IAcadMenuGroup* ProdjiGrupe(IAcadMenuGroups* pMenuGroups, F&& nadjena)
{
    LONG nMenuGroups = -1;
    if (FAILED(PROVERI(L"pMenuGroups->get_Count", pMenuGroups->get_Count(&nMenuGroups)))) nMenuGroups = -1;
    for (LONG i = 0; i < nMenuGroups; ++i)
    {
        VARIANT index;
        VariantInit(&index);
        index.vt = VT_I4;
        index.lVal = i;
        CComPtr<IAcadMenuGroup> pMenuGroup_i;
        PROVERI(L"pMenuGroups->Item", pMenuGroups->Item(index, &pMenuGroup_i));
        if (!pMenuGroup_i) continue;
        CComBSTR bstrName;
        if (FAILED(PROVERI(L"pMenuGroup->get_Name", pMenuGroup_i->get_Name(&bstrName)))) continue;
        if (nadjena(CString(bstrName))) return pMenuGroup_i.Detach();
    }
    return nullptr;
}

// The application's menu groups, walked as ProdjiGrupe does; null without an application.
template <class F> IAcadMenuGroup* ProdjiGrupeAplikacije(F&& nadjena)
{
    CComPtr<IAcadApplication> pAcad = GetAcadApplication();
    if (!pAcad) return nullptr;
    CComPtr<IAcadMenuGroups> pMenuGroups;
    PROVERI(L"pAcad->get_MenuGroups", pAcad->get_MenuGroups(&pMenuGroups));
    if (!pMenuGroups) return nullptr;
    return ProdjiGrupe(pMenuGroups, nadjena);
}

// Case-blind; ASCII letters fold in place, a name with other characters goes through the locale.
bool IstoIme(const CString& a, const wchar_t* b)
{
    for (const wchar_t *p = a.GetString(), *q = b ? b : L"";; ++p, ++q)
    {
        wchar_t x = *p, y = *q;
        if (x >= 0x80 || y >= 0x80) return a.CompareNoCase(b) == 0;
        if (x >= L'A' && x <= L'Z') x += L'a' - L'A';
        if (y >= L'A' && y <= L'Z') y += L'a' - L'A';
        if (x != y) return false;
        if (!x) return true;
    }
}
} // namespace

CComPtr<IAcadApplication> GetAcadApplication()
{
    CComPtr<IAcadApplication> pAcad;
    CComPtr<IDispatch> pDisp;
    pDisp.Attach(AcadGetIDispatch(TRUE));
    LocalException problem = {3, 0};
    if (pDisp)
    {
        HRESULT hr;
        try
        {
            hr = pDisp->QueryInterface(IID_IAcadApplication, (void**)&pAcad);
        }
        catch (const _com_error& e)
        {
            hr = e.Error();
        }
        // Any other refusal is reported here rather than thrown through the caller.
        if (FAILED(hr) && hr != E_NOINTERFACE) problem = {4, hr};
    }
    if (!pAcad) PrijaviAplikaciju(problem);
    return pAcad;
}

bool IsProductMenuGroupLoaded()
{
    CComPtr<IAcadMenuGroup> group;
    group.Attach(ProdjiGrupeAplikacije([](const CString& name) { return IstoIme(name, kProductMenuGroup); }));
    return group != nullptr;
}

IAcadMenuGroup* FindMenuGroup(const CString& name)
{
    return ProdjiGrupeAplikacije([&](const CString& n) { return IstoIme(n, name); });
}

void EnumMenuGroupNames(CStringArray& names)
{
    names.RemoveAll();
    ProdjiGrupeAplikacije(
        [&](const CString& name)
        {
            names.Add(name);
            return false;
        });
}

IAcadMenuGroup* GetOrLoadProductMenuGroup(IAcadMenuGroups* pMenuGroups)
{
    CComPtr<IAcadMenuGroups> collection;
    collection.Attach(pMenuGroups);
    if (!pMenuGroups) return nullptr;
    IAcadMenuGroup* pMenuGroup =
        ProdjiGrupe(pMenuGroups, [](const CString& name) { return IstoIme(name, kProductMenuGroup); });
    if (pMenuGroup) return pMenuGroup;

    CString path = GetProductMenuFilePath();
    if (path.IsEmpty()) return nullptr;
    CComBSTR bstrFile(path);
    VARIANT vBaseMenu;
    VariantInit(&vBaseMenu);
    vBaseMenu.vt = VT_I4;
    vBaseMenu.lVal = 0; // a partial menu, not the base menu
    PROVERI(L"pMenuGroups->Load", pMenuGroups->Load(bstrFile, vBaseMenu, &pMenuGroup));
    return pMenuGroup;
}

CString GetProductMenuFilePath()
{
    // Without a chosen host release there is no host key to read.
    CString root;
    if (CRegistryKey::GetAutoCADVersion(0) != eVer_NotInstalled) root = CRegistryKey::GetAutoCADRoot();
    if (root.IsEmpty())
    {
        acutPrintf(L"\nNo host release is chosen: the product menu file is unknown.\n");
        return CString();
    }
    CString path = root + L"\\" + CRegistryKey::GetAutoCADCurVer() + L"\\" + gstrProfiles + L"\\" +
                   gstrProductProfile + L"\\" + L"General Configuration";
    CRegistryKey keyGeneralConfiguration(path, eLoc_CurrentUser, eAcc_Read);
    if (!keyGeneralConfiguration.bValid)
    {
        acutPrintf(L"\nThe host profile key <%s> cannot be read.\n", (const wchar_t*)path);
        return CString();
    }
    CString menuFile;
    bool bUspeo = keyGeneralConfiguration.ReadString(L"MenuFile", _MAX_PATH, menuFile);
    if (!bUspeo)
    {
        acutPrintf(L"\nThe value \"MenuFile\" of <%s> cannot be read.\n", (const wchar_t*)path);
        return CString();
    }

    wchar_t drive[_MAX_PATH], dir[_MAX_PATH], fname[_MAX_PATH], ext[_MAX_PATH], joined[_MAX_PATH];
    _wsplitpath_s(menuFile, drive, _MAX_PATH, dir, _MAX_PATH, fname, _MAX_PATH, ext, _MAX_PATH);
    _wmakepath_s(joined, _MAX_PATH, drive, dir, gstrCuiProduct, ext);

    const DWORD kVelicina = 1300;
    wchar_t expanded[kVelicina];
    DWORD n = ExpandEnvironmentStringsW(joined, expanded, kVelicina);
    if (n == 0 || n > kVelicina)
    {
        acutPrintf(L"\nThe product menu file path is too long: %s\n", joined);
        return CString();
    }
    return expanded;
}

CString HResultText(HRESULT hr)
{
    CString text;
    if (hr == E_NOINTERFACE)
        text = L"E_NOINTERFACE";
    else if (hr == E_POINTER)
        text = L"E_POINTER";
    else
        text.Format(L"0x%x ", hr);
    return text + L" " + SystemErrorText(hr);
}

CString SystemErrorText(DWORD code)
{
    wchar_t buffer[1024];
    DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                             MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), buffer, 1024, nullptr);
    return n ? CString(buffer, (int)n) : CString();
}

void gfnReportAcadCallError(const wchar_t* module, int line, const wchar_t* label, HRESULT hr)
{
    CString text;
    text.Format(L"ERROR at %s(%d) %s:%s", module, line, label, (const wchar_t*)HResultText(hr));
    acutPrintf(L"%s", (const wchar_t*)text);
}

void gfnReportAcadCallException(const wchar_t* module, int line, const wchar_t* call)
{
    CString text;
    text.Format(L"EXCEPTION at %s(%d) ", module, line);
    acutPrintf(L"%s%s", (const wchar_t*)text, call);
}
