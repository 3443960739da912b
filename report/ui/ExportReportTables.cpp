#include "report/ui/ExportReportTables.h"
#include "report/export/BvbsFajl.h"
#include "report/model/Izvestaj.h"
#include "report/ui/DlgEksportBVBS.h"
#include "report/ui/ReportFrm.h"
#include "report/ui/ReportUtil.h"
#include "coresvc/Translator.h"
#include "settings/ReportSettings.h"
#include "uicontrols/StavrixMessageBox.h"
#include "host/DocManager.h"
#include "os/Files.h"

SPredatIzvestaj& PredatNaCrtez()
{
    static SPredatIzvestaj predat;
    return predat;
}

void ExportReportTablesToDrawing(CIzvestaj& report, CReportSettings&)
{
    ++PredatNaCrtez().brojPoziva;
    PredatNaCrtez().brojTipova = report.m_tablesByType.GetSize();
}

namespace
{
CString PredlozenoIme()
{
    wchar_t disk[_MAX_DRIVE] = {}, folder[_MAX_DIR] = {}, ime[_MAX_FNAME] = {}, nastavak[_MAX_EXT] = {};
    if (_wsplitpath_s(GetActiveDrawingName(), disk, _MAX_DRIVE, folder, _MAX_DIR, ime, _MAX_FNAME, nastavak,
                      _MAX_EXT) != 0)
        return CString();
    wchar_t putanja[_MAX_PATH] = {};
    if (_wmakepath_s(putanja, _MAX_PATH, disk, folder, ime, L".bvbs") != 0) return CString();
    return putanja;
}
} // namespace

void WriteBvbsFile(const CIzvestaj& report, const CReportSettings& settings)
{
    acDocManager->pushResourceHandle(g_hReportModule);
    CDlgEksportBVBS dlg(nullptr);
    dlg.m_strFileName = PredlozenoIme();
    if (dlg.DoModal() == IDOK)
    {
        const SOznakeBvbs oznake{dlg.m_strProjekat, dlg.m_strCrtez, dlg.m_strProizvodjac, dlg.m_strSloj};
        if (!ZapisiBvbsFajl(dlg.m_strFileName, ZapisiZaBvbs(report, settings.ImaLiRazlikeOdFiltera() != 0),
                            oznake))
            CStavrixMessageBox::MessageBoxW(gPyLang.Do(L"Izlazno spremiste se ne moze otvoriti"),
                                            gPyLang.Do(L"Izvoz u BVBS"), MB_OK | MB_ICONERROR);
    }
    acDocManager->popResourceHandle();
}
