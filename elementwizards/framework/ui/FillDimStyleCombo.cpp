#include "elementwizards/framework/ui/FillDimStyleCombo.h"
#include "entitystore/EntityStoreUtils.h"
#include "ui/CComboBox.h"

int FillDimStyleCombo(CComboBox& kombo, int& izabran, CArray<AcDbObjectId>& idovi, const CString& ime)
{
    izabran = CEntityStoreUtils::InitComboStilDimenz(kombo, idovi, 1);
    // Style names are compared as the host compares them, without regard to case.
    const int poImenu = ime.IsEmpty() ? -1 : kombo.FindStringExact(-1, ime);
    if (poImenu >= 0)
    {
        izabran = poImenu;
        kombo.SetCurSel(izabran);
    }
    return izabran;
}
