#include "settings/PodaciStilaKote_MontArm.h"
#include "hostcadsvc/ZapisPolja.h"

// Every version holds the current fields from one on.
template <class O, class Op> bool CPodaciStilaKote_MontArm::Polja(O& o, Op& op, int verzija)
{
    return CZapisPolja::Polja(3 - verzija, op, o.m_zajednicki, o.m_bRavnanjePoSredini, o.m_kota,
                              o.m_formatRazmaka, o.m_formatDuzine, o.m_formatDuzineSerije, o.m_strObostrano);
}

template class TZapis<CPodaciStilaKote_MontArm>;
