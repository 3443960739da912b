// The splicing data of a bar or series: the pieces that need new series and single bars, the
// operations that group them and make them, and the hook by which a module offers the
// cutting-plan data dialog to the dialogs that need a stock length.
#pragma once

#include "command/CommandApi.h"
#include "classlib/CArray.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "entitystore/PodaciZaPotrebnuKonstSeriju.h"
#include "entitystore/PodaciZaPotrebnuPromSeriju.h"

class CTransform;

class COMMAND_API CPodaciZaDlgNastavljanjeArm
{
public:
    // Opens the cutting-plan data dialog and returns the button pressed (2: cancel); null
    // until a module installs it.
    static int (*m_gfnPocniDlgPodaciPlanaSecenja)();

    // Error code of the making operations: the formwork has no room for the new positions.
    static constexpr int kNemaMestaZaPozicije = 10;

    // Classes of the constant parts (m_potrebneKonstSerije, then m_potrebneKonstSerije2):
    // congruent geometry with equal end kinds. reprezenti gets the first part of each class,
    // mapa the class of each part. The number of classes.
    int OdrediBrojNovihPozKonstSerijaOdPromSerije(CArray<int, int>& reprezenti, CArray<int, int>& mapa) const;
    // Makes one position per class (when pozicije is empty; first free numbers, the grade, item
    // and stirrup flag of the template series' position) and, placed by T, a constant series
    // per record of the first list and a single bar per record of the third, with the
    // template's layer, dimension style, comment and display. nove gets the new entities in
    // order. 0 with greska set, nothing made, when the formwork has no room.
    int NapraviKonstSerijeOdPromenljivih(const CId& idSablona, int& greska, OCArray<CId>& pozicije,
                                         CArray<int, int> const& reprezenti, CArray<int, int> const& mapa,
                                         CTransform const& T, OCArray<CId>& nove, int globalniPrikaz,
                                         int tekucaOplata) const;

    OCArray<CPodaciZaPotrebnuKonstSeriju> m_potrebneKonstSerije;
    OCArray<CPodaciZaPotrebnuPromSeriju> m_potrebnePromSerije;
    OCArray<CPodaciZaPotrebnuKonstSeriju> m_potrebneKonstSerije2;
    int m_tipKukeNastavka = 0;
    int m_tipPokazivacaNastavka = 0;
};
