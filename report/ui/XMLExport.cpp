#include "report/ui/XMLExport.h"
#include "report/ui/DlgEksportXML.h"
#include "report/ui/ReportFrm.h"
#include "report/ui/ReportUtil.h"
#include "coresvc/Translator.h"
#include "uicontrols/SingleThreadProgress.h"
#include "uicontrols/StavrixMessageBox.h"
#include "host/Arx.h"
#include "host/DocManager.h"
#include "ui/Cursor.h"

#include <algorithm>
#include <new>

int CXMLExportInterfaceProxy::s_nExports = 0;

CXMLExportProgress::CXMLExportProgress(HWND parent) : m_hParent(parent) {}

CXMLExportProgress::~CXMLExportProgress() = default;

bool CXMLExportProgress::Progress(int done, int total)
{
    if (!m_pProgress)
        m_pProgress = std::make_unique<CSingleThreadProgress>(gPyLang.Do(L"Eksport u XML"), m_hParent, false);
    const long long procenat = (long long)done * 100 / std::max(total, 1);
    m_pProgress->Update((int)std::clamp(procenat, 0LL, 100LL));
    return true;
}

CXMLExportInterfaceProxy::CXMLExportInterfaceProxy(AXMLExportController& controller)
    : m_pInterface(new (std::nothrow) CXMLExportInterface(&controller))
{
}

void CXMLExportInterfaceProxy::Export()
{
    ++s_nExports;
    if (m_pInterface) m_pInterface->Export();
}

void CXMLExportInterface::Export()
{
    CDlgEksportXML dlg;
    dlg.m_strPath = ActiveDrawingNameWithExtension(L".xml");
    acDocManager->pushResourceHandle(g_hReportModule);
    const bool ok = dlg.DoModal() == IDOK;
    acDocManager->popResourceHandle();
    if (!ok) return;
    CWaitCursor cekanje;
    if (m_pController) m_pController->Progress(0, 1);
    CXMLExportEngine engine(dlg.m_strPath, dlg.m_strProjectName, dlg.m_strCustomerName, dlg.m_strProjectId,
                            dlg.m_strDrawingId, dlg.m_nImageWidth, dlg.m_nImageHeight);
    if (engine.Export(m_pController)) return;
    // A drawing at fault says where on the command line.
    if (!engine.GetMessage().IsEmpty()) acutPrintf(L"\n%s", engine.GetMessage().GetString());
    CStavrixMessageBox::MessageBoxW(gPyLang.Do(L"Eksport dokumenta u XML nije uspeo!"), gPyLang.Do(L"Greska"),
                                    MB_OK | MB_ICONERROR);
}
