/*
 * Reads a scale with wcstod and refuses any leftover text except blanks; the dialog variant runs
 * the combo's text through the same parser.
 */
#include "cmdsections/RazmeraPreseka.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"

#include <cwchar>
#include <cwctype>

bool ProcitajRazmeruPreseka(const CString& tekst, double& razmera)
{
    wchar_t* kraj = nullptr;
    const double broj = std::wcstod(tekst.GetString(), &kraj);
    while (kraj && std::iswspace(*kraj))
        ++kraj;
    // Text of blanks alone gets past the pointer test, as the loop has moved kraj, but its 0 fails
    // the range; the negated range also refuses NaN.
    if (kraj == tekst.GetString() || (kraj && *kraj) || !(broj >= 0.01 && broj <= 10000)) return false;
    razmera = broj;
    return true;
}

bool ProcitajRazmeruIzKomboa(CDialog& dlg, CComboBox& kombo, double& razmera)
{
    CString tekst;
    kombo.GetWindowText(tekst);
    if (ProcitajRazmeruPreseka(tekst, razmera)) return true;
    dlg.GotoDlgCtrl(&kombo);
    return false;
}
