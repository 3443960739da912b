/*
 * Puts a fixed sequence around a conversion: the legacy test, the driver, the printed outcome,
 * then the erasing of the legacy data. Convert supplies KonvertujBazu as the driver, while
 * Konvertuj accepts another function of the same shape.
 */
#include "s3convert/convert/Stavrix3InterfaceImp.h"
#include "s3convert/convert/KonvGreske.h"
#include "s3convert/convert/KonvertorPropisa.h"
#include "s3convert/convert/KonverzijaBaze.h"
#include "s3convert/convert/LegacyDrawing.h"
#include "coresvc/Translator.h"
#include "host/Arx.h"

#include <new>

AStavrix3Interface* CStavrix3InterfaceImp::Create()
{
    return new (std::nothrow) CStavrix3InterfaceImp;
}

void CStavrix3InterfaceImp::Convert()
{
    Konvertuj(&KonvertujBazu);
}

bool CStavrix3InterfaceImp::IsLegacy(AcDbDatabase* database)
{
    return IsLegacyDrawing(database);
}

void CStavrix3InterfaceImp::Konvertuj(Vozac vozac)
{
    if (!IsLegacyDrawing(nullptr)) return;
    CKonvertorPropisa konvertor;
    CStatusBarProgressController progres;
    CKonvGreske izvestaj;
    // The driver's return value is not used: the text printed below depends on the report alone.
    vozac(nullptr, nullptr, false, &konvertor, &progres, &izvestaj);
    IspisiIshod(izvestaj.ImaGresaka(), izvestaj.DajTekst());
    // Erasing must stay last, because the driver converts from this data; afterwards
    // IsLegacyDrawing has nothing to find and a second call returns at once.
    ObrisiLegacyPodatke(nullptr);
}

void CStavrix3InterfaceImp::IspisiIshod(bool imaGresaka, const CString& izvestaj)
{
    if (imaGresaka)
    {
        acutPrintf(L"%s\n", gPyLang.Do(L"Greska u konverziji baze iz Stavrix 2000 u Stavrix 7 format!"));
        acutPrintf(L"%s", izvestaj.GetString());
        acutPrintf(L"%s\n", gPyLang.Do(L"Uradjena delimicna konverzija Stavrix baze."));
    }
    else
    {
        acutPrintf(L"%s", izvestaj.GetString());
        acutPrintf(L"%s\n",
                   gPyLang.Do(L"Konverzija baze iz Stavrix 2000 u Stavrix 7 format zavrsena uspesno."));
    }
}
