#include "report/ui/ReportUtil.h"
#include "host/AcEditor.h"
#include "host/DrawingFileName.h"
#include "host/HostAppServices.h"
#include "ui/CWnd.h"

#include <algorithm>

namespace
{
bool gbFontovi = false;
} // namespace

void CReportUtil::InitNizKesiranihFontova()
{
    gbFontovi = true;
}

bool CReportUtil::JeNizKesiranihFontovaPopunjen()
{
    return gbFontovi;
}

CString GetActiveDrawingName()
{
    CString putanja(DrawingFileName(acdbHostApplicationServices()->workingDatabase()));
    const int kosa = std::max(putanja.ReverseFind(L'/'), putanja.ReverseFind(L'\\'));
    if (putanja.Mid(kosa + 1).CompareNoCase(L"Stavrix7.dwt") != 0) return putanja;
    CString naslov;
    acedGetAcadFrame()->GetWindowText(naslov);
    const int prva = naslov.Find(L'['), poslednja = naslov.ReverseFind(L']');
    return prva >= 0 && poslednja > prva + 1 ? naslov.Mid(prva + 1, poslednja - prva - 1) : CString();
}
