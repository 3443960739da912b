#include "report/ui/EksportFajl.h"
#include "coresvc/Filer.h"
#include "coresvc/Translator.h"
#include "uicontrols/StavrixMessageBox.h"
#include "uicontrols/TranslatedFileDialog.h"
#include "ui/CDialog.h"
#include "ui/CFileDialog.h"

void IzaberiIzlazniFajl(CDialog& dialog, int editId, const wchar_t* extension, const wchar_t* filter)
{
    CString ime;
    if (CWnd* edit = dialog.GetDlgItem(editId)) edit->GetWindowText(ime);
    CString putanja = ime;
    if (gfnStartTranslatedFileDialog(putanja, 0, extension, ime, OFN_HIDEREADONLY, filter, nullptr, nullptr,
                                     nullptr) == IDCANCEL)
        return;
    dialog.SetDlgItemText(editId, putanja);
}

bool SmeDaPisePreko(const CString& path)
{
    if (!CFiler::fileexists(path)) return true;
    return CStavrixMessageBox::MessageBoxW(
               gPyLang.Do(L"Vec postoji datoteka sa tim imenom. Da li zelite da bude prepisana?"),
               gPyLang.Do(L"Upozorenje"), MB_YESNO | MB_ICONWARNING) != IDNO;
}
