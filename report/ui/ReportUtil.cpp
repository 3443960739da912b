#include "report/ui/ReportUtil.h"
#include "host/AcEditor.h"
#include "host/DocManager.h"
#include "host/DrawingFileName.h"
#include "host/HostAppServices.h"
#include "os/Files.h"
#include "ui/CWnd.h"

#include <algorithm>
#include <cstdlib>

OCArray<CString> CReportUtil::m_nizKesiranihFontova;
std::set<std::wstring> CReportUtil::m_mapaKesiranihFontova;
int CReportUtil::s_nNabrajanja = 0;

namespace
{
// The enumeration calls through its declared type and hands the extended records.
int CALLBACK NabrojPorodicu(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD type, LPARAM p)
{
    return CReportUtil::EnumFontFamCallBackEx((ENUMLOGFONTEXW*)font, (NEWTEXTMETRICEXW*)metrics, (int)type,
                                              p);
}
} // namespace

void CReportUtil::InitNizKesiranihFontova()
{
    if (m_nizKesiranihFontova.GetSize() > 0) return;
    // A device context of the display.
    HDC dc = ::CreateCompatibleDC(nullptr);
    LOGFONTW sve{};
    sve.lfCharSet = DEFAULT_CHARSET;
    ++s_nNabrajanja;
    ::EnumFontFamiliesExW(dc, &sve, &NabrojPorodicu, 0, 0);
    if (dc) ::DeleteDC(dc);
}

bool CReportUtil::JeNizKesiranihFontovaPopunjen()
{
    return m_nizKesiranihFontova.GetSize() > 0;
}

int CALLBACK CReportUtil::EnumFontFamCallBackEx(ENUMLOGFONTEXW* font, NEWTEXTMETRICEXW*, int, LPARAM)
{
    if (!font) return 1;
    const std::wstring ime(font->elfFullName, wcsnlen(font->elfFullName, LF_FULLFACESIZE));
    if (m_mapaKesiranihFontova.insert(ime).second) m_nizKesiranihFontova.Add(CString(ime.c_str()));
    return 1;
}

CString GetActiveDrawingName()
{
    const AcApDocument* dokument = acDocManager ? acDocManager->curDocument() : nullptr;
    CString putanja(dokument ? dokument->fileName()
                             : DrawingFileName(acdbHostApplicationServices()->workingDatabase()));
    const int kosa = std::max(putanja.ReverseFind(L'/'), putanja.ReverseFind(L'\\'));
    if (putanja.Mid(kosa + 1).CompareNoCase(L"Stavrix7.dwt") != 0) return putanja;
    CString naslov;
    if (CWnd* okvir = acedGetAcadFrame()) okvir->GetWindowText(naslov);
    const int prva = naslov.Find(L'['), poslednja = naslov.ReverseFind(L']');
    return prva >= 0 && poslednja > prva + 1 ? naslov.Mid(prva + 1, poslednja - prva - 1) : CString();
}

CString ActiveDrawingNameWithExtension(const wchar_t* extension)
{
    const CString ime = GetActiveDrawingName();
    if (ime.IsEmpty()) return CString();
    wchar_t disk[_MAX_DRIVE] = {}, folder[_MAX_DIR] = {}, naziv[_MAX_FNAME] = {}, nastavak[_MAX_EXT] = {};
    if (_wsplitpath_s(ime, disk, _MAX_DRIVE, folder, _MAX_DIR, naziv, _MAX_FNAME, nastavak, _MAX_EXT) != 0)
        return CString();
    wchar_t putanja[_MAX_PATH] = {};
    if (_wmakepath_s(putanja, _MAX_PATH, disk, folder, naziv, extension) != 0) return CString();
    return putanja;
}
