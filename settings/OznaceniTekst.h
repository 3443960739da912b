// One piece of a label: its text, a second text carried along, and the mark that makes the
// label drawing draw it in the position style.
#pragma once

#include "settings/SettingsApi.h"
#include "classlib/CString.h"
#include "host/AcDb.h"

class AcDbDwgFiler;
class AcDbDxfFiler;

class SETTINGS_API COznaceniTekst
{
public:
    static const unsigned short kCurrentVersionNumber = 1;

    COznaceniTekst() = default;
    COznaceniTekst(const CString& tekst, bool oznacen) : m_sTekst(tekst), m_bOznacen(oznacen) {}
    COznaceniTekst(const COznaceniTekst& other) = default;
    COznaceniTekst& operator=(const COznaceniTekst& other) = default;

    // At least one character that is not a decimal digit.
    bool SadrziSlova() const;

    // The 2005 layout writes nothing. A record of another version is refused, told to the
    // user (DXF: 301), and leaves the piece as it was.
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer);
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer);

    CString m_sTekst;
    CString m_sDodatniTekst;
    bool m_bOznacen = false;
};
