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

class CToler;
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

    // Classes of the variable parts (m_potrebnePromSerije): equal end kinds, and equal bar,
    // area and line once each is brought into canonical position. reprezenti gets the first
    // part of each class, mapa the class of each part, transformacije the motion from its
    // class representative onto each part. The number of classes.
    int OdrediBrojNovihPromenljivihPozicij(CArray<int, int>& reprezenti, CArray<int, int>& mapa,
                                           CArray<CTransform, const CTransform&>& transformacije,
                                           const CToler& tol) const;
    // Makes one variable position per class (when pozicije is empty; first free numbers, the
    // grade, item, stirrup flag, piece delta, comment and shaping of the spliced series'
    // position) and a variable series per record of the second list, the class
    // representative's line and area moved by the part's transform and then by T, with the
    // spliced series' display, comment, dimension style and layer. nove gets the new series in
    // order. 0 with greska set (10 no room, 13 not a variable position unless the checks are
    // waived, 14 a series with a representative of its own), nothing made.
    int NapraviPromSerije(const CId& idSerije, int bezProvera, int& greska, OCArray<CId>& nove,
                          OCArray<CId>& pozicije, CArray<int, int> const& reprezenti,
                          CArray<int, int> const& mapa,
                          CArray<CTransform, const CTransform&> const& transformacije, CTransform const& T,
                          int globalniPrikaz, int tekucaOplata) const;

    OCArray<CPodaciZaPotrebnuKonstSeriju> m_potrebneKonstSerije;
    OCArray<CPodaciZaPotrebnuPromSeriju> m_potrebnePromSerije;
    OCArray<CPodaciZaPotrebnuKonstSeriju> m_potrebneKonstSerije2;
    int m_tipKukeNastavka = 0;
    int m_tipPokazivacaNastavka = 0;
};
