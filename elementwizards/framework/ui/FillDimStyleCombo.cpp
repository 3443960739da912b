/*
 * Both functions walk the styles with ZaSvakiStilKota, whose callback adds each name to the combo
 * and notes what to select; the selection itself waits until the walk is over. The first remembers
 * row numbers, the second a name, because rows of a sorted combo move as names are added.
 */
#include "elementwizards/framework/ui/FillDimStyleCombo.h"
#include "elementwizards/framework/DimStyleName.h"
#include "host/DbSymbolTable.h"
#include "ui/CComboBox.h"

int FillDimStyleCombo(CComboBox& kombo, int& izabran, CArray<AcDbObjectId>& idovi, const CString& ime)
{
    int poImenu = -1, tekuciIndeks = -1;
    const bool otvorena = ZaSvakiStilKota(
        [&](const wchar_t* naziv, AcDbSymbolTableRecord& stil, bool tekuci)
        {
            const int i = kombo.AddString(naziv);
            idovi.Add(stil.objectId());
            // The first match wins. With neither a match nor a current style both indexes stay -1,
            // and SetCurSel(-1) leaves nothing selected.
            if (poImenu < 0 && ime == naziv) poImenu = i;
            if (tekuciIndeks < 0 && tekuci) tekuciIndeks = i;
        });
    if (!otvorena) return izabran;
    izabran = poImenu >= 0 ? poImenu : tekuciIndeks;
    kombo.SetCurSel(izabran);
    return izabran;
}

CString FillSortedDimStyleCombo(CComboBox& kombo)
{
    kombo.ResetContent();
    CString imeTekuceg;
    ZaSvakiStilKota(
        [&](const wchar_t* naziv, AcDbSymbolTableRecord&, bool tekuci)
        {
            kombo.AddString(naziv);
            if (tekuci) imeTekuceg = naziv;
        });
    // The list is sorted: the current style is found by its name.
    const int i = imeTekuceg.IsEmpty() ? -1 : kombo.FindStringExact(-1, imeTekuceg);
    kombo.SetCurSel(i);
    // A name that was not found is dropped, so the result agrees with the empty selection.
    if (i < 0) imeTekuceg.Empty();
    return imeTekuceg;
}
