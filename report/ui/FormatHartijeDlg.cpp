#include "report/ui/FormatHartijeDlg.h"
#include "report/ui/ReportFrm.h"
#include "report/ui/ReportView.h"
#include "report/tables/CrtezTabele.h"
#include "coresvc/ZaPrevod.h"
#include "uicontrols/dialogs/SablonDijaloga.h"

IMPLEMENT_DYNAMIC(CFormatHartijeDlg, CDialog)

CFormatHartijeDlg* gpFormatHartijeDlg = nullptr;

CFormatHartijeDlg::CFormatHartijeDlg(CWnd* parent) : CDialog(IDD, parent)
{
    gpFormatHartijeDlg = this;
}

CFormatHartijeDlg::~CFormatHartijeDlg()
{
    if (gpFormatHartijeDlg == this) gpFormatHartijeDlg = nullptr;
}

void CFormatHartijeDlg::AttributeChangedUsingGUI()
{
    m_bModified = true;
    if (CReportFrm* okvir = GetReportFrame(); okvir && okvir->HasView())
        okvir->GetView().m_bFormatsChanged = true;
}

void CFormatHartijeDlg::RegistrujResurse(HINSTANCE module)
{
    CSablonDijaloga s(IDD, ZA_PREVOD(L"Formatiranje izvestaja"), 240, 60, 50);
    s.RegistrujSaOk(module, 60, 36);
}
