// The module's side of EntityStore's conversion interface: the legacy-data test and the
// conversion of the working drawing with everything the user sees of it.
#pragma once

#include "entitystore/Stavrix3Interface.h"
#include "classlib/CString.h"

class AProgressController;
class CKonvertorPropisa;
class CKonvGreske;

class CStavrix3InterfaceImp : public AStavrix3Interface
{
public:
    // The driver of one conversion, as KonvertujBazu takes its arguments.
    using Vozac = bool (*)(AcDbDatabase*, AcDbDatabase*, bool, CKonvertorPropisa*, AProgressController*,
                           CKonvGreske*);

    // One on the heap; null when it cannot be had. EntityStore owns it.
    static AStavrix3Interface* Create();

    // Nothing for a drawing without legacy data; else converts it with KonvertujBazu, prints the
    // result and the report and erases the legacy data, after a partial conversion too.
    void Convert() override;
    bool IsLegacy(AcDbDatabase* database) override;

    // Convert with the given driver.
    static void Konvertuj(Vozac vozac);
    // The result on the command line: with errors the error text, the report, the text of a
    // partial conversion; else the report and the text of success. The report is printed as it
    // stands.
    static void IspisiIshod(bool imaGresaka, const CString& izvestaj);
};
