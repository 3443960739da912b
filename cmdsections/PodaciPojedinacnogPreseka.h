// The user's choices for one cross section between the places that make or change sections:
// style name, position, section count, comment, dimensioning type, schedule flag and scale
// factor, with a state for each editable value. For several sections merged into one record it
// keeps the first one's values, marks which of them differ and lists the positions met.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "entitystore/ParametriPrikazaEntiteta.h"

class CPoprecniPresek;

class CMDSECTIONS_API CPodaciPojedinacnogPreseka
{
public:
    // The state of one value: the merged sections differ in it; known; the default of a new
    // section; not editable.
    enum EStanje : int
    {
        esRazliciti = 0,
        esPoznat = 1,
        esPodrazumevan = 2,
        esNeizmenljiv = 3,
    };

    // The defaults of a new section, with the global appearance of bars in cross section.
    CPodaciPojedinacnogPreseka();
    // The section's values, all known; the defaults for null.
    explicit CPodaciPojedinacnogPreseka(const CPoprecniPresek* presek);

    // The dimensioning family of a type: 0 for 0, 1 and 3 (lines joining the bars), 1 for 2
    // (a label per bar), 2 for 4 (none).
    static int Familija(int tipKotiranja);

    // Merges the next selected section's record: a value in which the two differ, or whose
    // state in either is neither known nor default, becomes differing; a type of another family
    // makes the type not editable, and a value not editable stays so.
    void Spoji(const CPodaciPojedinacnogPreseka& sledeci);
    // Lists a non-null position once.
    void DodajPoziciju(const CId& pozicija);

    CString m_strStilKotiranja;
    CId m_idPozicije;
    int m_nBrojPreseka = -1;
    CString m_strKomentar;
    int m_nTipKotiranja = 0;
    int m_bSpecifikacija = 0;
    double m_dScaleFactor = 1.0;
    OCArray<CId> m_nizPozicija;
    int m_nBrojSpojenih = 1;
    int m_nStanjeStila = esPodrazumevan;
    int m_nStanjePozicije = esPodrazumevan;
    int m_nStanjeBrojaPreseka = esPodrazumevan;
    int m_nStanjeKomentara = esPodrazumevan;
    int m_nStanjeTipaKotiranja = esPodrazumevan;
    int m_nStanjeSpecifikacije = esPodrazumevan;
    int m_bUredjivanjePostojecih = 0;
    CParametriPrikazaEntiteta m_parametriPrikaza;
};
