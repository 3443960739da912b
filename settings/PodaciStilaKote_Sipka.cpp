/*
 * Maps the bar style to two record layouts, split at version 4, and sets the label templates a new
 * style starts with. Citaj completes old records after their fields are read.
 */
#include "settings/PodaciStilaKote_Sipka.h"
#include "hostcadsvc/ZapisPolja.h"

// Versions 4 to 8 hold the current fields from one on; versions 1 to 3 an older order.
template <class O, class Op> bool CPodaciStilaKote_Sipka::Polja(O& o, Op& op, int verzija)
{
    // Version 7 lacks m_bNx1UN, version 5 skips three fields and starts at m_bSpajanjeKota, and
    // version 4 starts at m_kota.
    if (verzija >= 4)
        return CZapisPolja::Polja(8 - verzija, op, o.m_bNx1UN, o.m_zajednicki, o.m_bRavnanjePoSredini,
                                  o.m_bSpajanjeKota, o.m_kota, o.m_kotaSpirale, o.m_strObostrano,
                                  o.m_formatDuzine);
    // Version 2 lacks m_kotaSpirale; version 1 lacks m_bPrikazSimbola too and starts at m_kota.
    return CZapisPolja::Polja(3 - verzija, op, o.m_kotaSpirale, o.m_formatDuzine.m_bPrikazSimbola, o.m_kota,
                              o.m_strObostrano, UOpsegu(o.m_formatDuzine.m_eJedinica, eLength_m, eLength_in));
}

template <class Op> bool CPodaciStilaKote_Sipka::Citaj(CPodaciStilaKote_Sipka& o, Op& citac, int verzija)
{
    const auto medij = std::remove_cvref_t<Op>::kMedij;
    if (!Polja(o, citac, verzija)) return false;
    if (verzija <= 3)
    {
        o.m_formatDuzine.m_iBrojDecimala = 2;
        o.m_bSpajanjeKota = 1;
        o.m_bRavnanjePoSredini = 0;
        // Records from other media leave m_bNx1UN as the object had it.
        if (medij == CZapisPolja::emDxf) o.m_bNx1UN = 1;
    }
    return true;
}

template class TZapis<CPodaciStilaKote_Sipka>;

CPodaciStilaKote_Sipka::CPodaciStilaKote_Sipka()
{
    // Records of versions 1 and 2 hold no spiral label, so a new style read from one keeps these
    // templates.
    m_kotaSpirale.m_prviFormat.Postavi(ejskSipka, L"");
    m_kotaSpirale.m_drugiFormat.Postavi(ejskSipka, L"%p%a%u%%c%f(t=%e)%c");
}
