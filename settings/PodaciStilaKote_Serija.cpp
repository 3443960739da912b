/*
 * Gives the bar series style one field list for versions 3 to 5 and another for versions 1 and 2,
 * both used for reading and writing. Citaj runs the same list and adds what old records cannot
 * supply.
 */
#include "settings/PodaciStilaKote_Serija.h"
#include "hostcadsvc/ZapisPolja.h"

// Versions 3 to 5 hold the current fields from one on; versions 1 and 2 an older order.
template <class O, class Op> bool CPodaciStilaKote_Serija::Polja(O& o, Op& op, int verzija)
{
    // Version 4 skips m_zajednicki; version 3 skips two fields and starts at m_kotaBezMedjukote.
    if (verzija >= 3)
        return CZapisPolja::Polja(5 - verzija, op, o.m_zajednicki, o.m_bRavnanjePoSredini,
                                  o.m_kotaBezMedjukote, o.m_kotaSaMedjukotom, o.m_medjukota,
                                  o.m_formatRazmaka, o.m_formatDuzine, o.m_strObostrano);
    // Version 2 added both symbol switches at once, so version 1 skips two fields and starts at
    // m_kotaBezMedjukote.
    return CZapisPolja::Polja(verzija == 1 ? 2 : 0, op, o.m_formatRazmaka.m_bPrikazSimbola,
                              o.m_formatDuzine.m_bPrikazSimbola, o.m_kotaBezMedjukote, o.m_kotaSaMedjukotom,
                              o.m_medjukota, UOpsegu(o.m_formatRazmaka.m_eJedinica, eLength_m, eLength_in),
                              o.m_strObostrano, UOpsegu(o.m_formatDuzine.m_eJedinica, eLength_m, eLength_in));
}

template <class Op> bool CPodaciStilaKote_Serija::Citaj(CPodaciStilaKote_Serija& o, Op& citac, int verzija)
{
    if (!Polja(o, citac, verzija)) return false;
    // The old layout holds only the symbol switch and the unit of each format, so the decimals are
    // set here, after a successful read.
    if (verzija <= 2)
    {
        o.m_formatRazmaka.m_iBrojDecimala = 2;
        o.m_formatDuzine.m_iBrojDecimala = 2;
    }
    return true;
}

template class TZapis<CPodaciStilaKote_Serija>;
