/*
 * Lists the fields of the cross-section bar style in record order for each version; Citaj then
 * sets the decimals that the oldest layouts do not hold.
 */
#include "settings/PodaciStilaKote_PoprecniPresek.h"
#include "hostcadsvc/ZapisPolja.h"

// Versions 3 to 5 hold the current fields from one on; versions 1 and 2 an older order.
template <class O, class Op> bool CPodaciStilaKote_PoprecniPresek::Polja(O& o, Op& op, int verzija)
{
    // Version 5 skips nothing, version 4 skips m_zajednicki and version 3 starts at m_kota.
    if (verzija >= 3)
        return CZapisPolja::Polja(5 - verzija, op, o.m_zajednicki, o.m_bRavnanjePoSredini, o.m_kota,
                                  o.m_formatDuzine);
    // Version 1 also lacks m_bPrikazSimbola and starts at m_kota.
    return CZapisPolja::Polja(2 - verzija, op, o.m_formatDuzine.m_bPrikazSimbola, o.m_kota,
                              UOpsegu(o.m_formatDuzine.m_eJedinica, eLength_m, eLength_in));
}

template <class Op>
bool CPodaciStilaKote_PoprecniPresek::Citaj(CPodaciStilaKote_PoprecniPresek& o, Op& citac, int verzija)
{
    if (!Polja(o, citac, verzija)) return false;
    if (verzija <= 2) o.m_formatDuzine.m_iBrojDecimala = 2;
    return true;
}

template class TZapis<CPodaciStilaKote_PoprecniPresek>;
