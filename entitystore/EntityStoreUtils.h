// Helpers of the dialogs that show what the host drawing holds.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "host/DbObject.h"

class CComboBox;
class AcDbDatabase;

class ENTITYSTORE_API CEntityStoreUtils
{
public:
    // Refills the combo with the names of the drawing's dimension styles (the working drawing
    // without one), in the table's order, and ids with their ids, item by item; the drawing's
    // current style is selected and the combo enabled when omoguci. The index selected, -1 when
    // the drawing has no style.
    static int InitComboStilDimenz(CComboBox& kombo, CArray<AcDbObjectId>& idovi, int omoguci,
                                   AcDbDatabase* db = nullptr);
    // The id of the drawing's dimension style of that name (the working drawing without one);
    // null when it has none of the name.
    static AcDbObjectId GetIdStilDimenz(const CString& ime, AcDbDatabase* db = nullptr);
    // The name of the default dimension style: the drawing's current one (the working drawing
    // without one); "" when the drawing has no dimension style.
    static CString GetDefaultIdStilDimenz(AcDbDatabase* db = nullptr);
};
