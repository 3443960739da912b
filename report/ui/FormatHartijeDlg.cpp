#include "report/ui/FormatHartijeDlg.h"
#include "coresvc/ZaPrevod.h"
#include "uicontrols/dialogs/SablonDijaloga.h"

IMPLEMENT_DYNAMIC(CFormatHartijeDlg, CDialog)

CFormatHartijeDlg::CFormatHartijeDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CFormatHartijeDlg::RegistrujResurse(HINSTANCE module)
{
    CSablonDijaloga s(IDD, ZA_PREVOD(L"Formatiranje izvestaja"), 240, 60, 50);
    s.RegistrujSaOk(module, 60, 36);
}
