/*
 * Carries the mesh dimension style to and from records of versions 1 to 9, with the order of the
 * field lists as the record layout. Writing goes through Polja, which first splits the switch word
 * into SBitovi. Reading goes through Citaj, which clears the word, reads the fields and then joins
 * separately stored switches into the word again.
 */
#include "settings/PodaciStilaKote_Mreza.h"
#include "settings/FormatPozicijeMrezeSK.h"
#include "hostcadsvc/ZapisPolja.h"

namespace
{
// Older records keep the switches as separate values: bits 0 to 3.
struct SBitovi
{
    int b[4] = {};

    explicit SBitovi(const CPodaciStilaKote_Mreza& s)
        : b{s.DajJeLiZajednicka(), s.DajJeLiPojedinacna(), s.DajJeLiZajednickaDijag(),
            s.DajJeLiRavnanjePoSredini()}
    {
    }
    void U(CPodaciStilaKote_Mreza& s) const
    {
        s.PostaviJeLiZajednicka(b[0]);
        s.PostaviJeLiPojedinacna(b[1]);
        s.PostaviJeLiZajednickaDijag(b[2]);
        s.PostaviJeLiRavnanjePoSredini(b[3]);
    }
};

// Version 9 holds the whole switch word; versions 3 to 8 the current fields from one on, with
// the position-number record of version 4 thrown away; versions 1 and 2 an older order.
template <class O, class Op> bool PoljaSaBitovima(O& s, Op& op, int verzija, SBitovi& bitovi)
{
    if (verzija == 9)
        return CZapisPolja::Polja(0, op, s.m_uZastavice, s.m_zajednicki, s.m_zajednickaKota, s.m_posebnaKota,
                                  s.m_kotaUPreseku, s.m_formatDuzine, s.m_strObostrano);
    if (verzija >= 3)
    {
        if constexpr (requires { Op::kMedij; })
        {
            CFormatPozicijeMrezeSK odbaceni;
            // This record stands before the fields, so it has to be read for the next reads to
            // start at the right place.
            if (verzija == 4 && !op(odbaceni)) return false;
        }
        // The first argument counts the leading fields a version lacks: version 8 gives 0, version
        // 6 gives 2 and starts at bitovi.b[2], versions 3 to 5 give 3 and start at
        // m_zajednickaKota.
        return CZapisPolja::Polja(verzija >= 5 ? 8 - verzija : 3, op, s.m_zajednicki, bitovi.b[3],
                                  bitovi.b[2], s.m_zajednickaKota, s.m_posebnaKota, s.m_kotaUPreseku,
                                  s.m_formatDuzine, s.m_strObostrano, bitovi.b[0], bitovi.b[1]);
    }
    return CZapisPolja::Polja(2 - verzija, op, s.m_formatDuzine.m_bPrikazSimbola, s.m_zajednickaKota,
                              s.m_posebnaKota, s.m_kotaUPreseku,
                              UOpsegu(s.m_formatDuzine.m_eJedinica, eLength_m, eLength_in), s.m_strObostrano,
                              bitovi.b[0], bitovi.b[1]);
}

} // namespace

// Writers take the separate switches from the accessors.
template <class O, class Op> bool CPodaciStilaKote_Mreza::Polja(O& o, Op& op, int verzija)
{
    // The local switches are dropped after the call, so reading a version below 9 has to go
    // through Citaj, which puts them back into the style.
    SBitovi bitovi(o);
    return PoljaSaBitovima(o, op, verzija, bitovi);
}

template <class Op> bool CPodaciStilaKote_Mreza::Citaj(CPodaciStilaKote_Mreza& o, Op& citac, int verzija)
{
    o.m_uZastavice = 0;
    SBitovi bitovi(o);
    if (!PoljaSaBitovima(o, citac, verzija, bitovi)) return false;
    // Version 9 has filled m_uZastavice itself; U would overwrite its low four bits with the zeros
    // in bitovi, turning 17 into 16.
    if (verzija < 9) bitovi.U(o);
    if (verzija <= 2) o.m_formatDuzine.m_iBrojDecimala = 2;
    return true;
}

template class TZapis<CPodaciStilaKote_Mreza>;
