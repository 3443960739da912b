/*
 * Describes the section symbol style as a single field list, from which version 1 drops the first
 * entry, m_zajednicki. The position goes through UOpsegu, so its bounds must follow EPolozaj if
 * that enumeration grows.
 */
#include "settings/PodaciStilaKote_SimbolPreseka.h"
#include "hostcadsvc/ZapisPolja.h"

// Version 1 lacks the common part.
template <class O, class Op> bool CPodaciStilaKote_SimbolPreseka::Polja(O& o, Op& op, int verzija)
{
    return CZapisPolja::Polja(2 - verzija, op, o.m_zajednicki, o.m_oznakaIzvorista,
                              UOpsegu(o.m_iPolozaj, CPodaciStilaKote_SimbolPreseka::epIspred,
                                      CPodaciStilaKote_SimbolPreseka::epUnutra),
                              o.m_oznakaOdredista, o.m_bPrikazSeparatora);
}

template class TZapis<CPodaciStilaKote_SimbolPreseka>;
