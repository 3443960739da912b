/*
 * Maps the specifier style to two record layouts, split at version 3, and sets the starting
 * templates of the mesh label in section. Citaj sets one value before the fields are read and
 * others after them, depending on medium and version.
 */
#include "settings/PodaciStilaKote_Specifikator.h"
#include "hostcadsvc/ZapisPolja.h"
#include "coresvc/Assert.h"

// Versions 3 to 7 hold the current fields from one on (version 3 from the bar label); versions
// 1 and 2 an older order.
template <class O, class Op> bool CPodaciStilaKote_Specifikator::Polja(O& o, Op& op, int verzija)
{
    // Version 4 skips three fields and starts at m_kotaSpirale. Version 3 lacks three more and
    // starts at m_kotaSipke, so 7 - verzija, which gives 4, does not fit it.
    if (verzija >= 3)
        return CZapisPolja::Polja(verzija == 3 ? 6 : 7 - verzija, op, o.m_zajednicki, o.m_bDuzineSegmenata,
                                  o.m_kotaMrezeUPreseku, o.m_kotaSpirale, o.m_formatSegmenata,
                                  o.m_strObostrano, o.m_kotaSipke, o.m_kotaSerije, o.m_formatRazmaka,
                                  o.m_formatDuzine);
    // The two symbol switches came together: version 2 skips 0 fields, version 1 skips 2.
    return CZapisPolja::Polja(2 * (2 - verzija), op, o.m_formatRazmaka.m_bPrikazSimbola,
                              o.m_formatDuzine.m_bPrikazSimbola, o.m_kotaSipke, o.m_kotaSerije,
                              UOpsegu(o.m_formatRazmaka.m_eJedinica, eLength_m, eLength_in),
                              UOpsegu(o.m_formatDuzine.m_eJedinica, eLength_m, eLength_in));
}

template <class Op>
bool CPodaciStilaKote_Specifikator::Citaj(CPodaciStilaKote_Specifikator& o, Op& citac, int verzija)
{
    const auto medij = std::remove_cvref_t<Op>::kMedij;
    // This has to come before Polja: versions 6 and 7 hold the field and overwrite the 1, while
    // older filer records keep it.
    if (medij == CZapisPolja::emFiler) o.m_bDuzineSegmenata = 1;
    if (!Polja(o, citac, verzija)) return false;
    if (verzija <= 2)
    {
        o.m_formatRazmaka.m_iBrojDecimala = 2;
        o.m_formatDuzine.m_iBrojDecimala = 2;
        // The old layout has no field of the segment format at all; only its decimals are set, the
        // rest keeps its values.
        o.m_formatSegmenata.m_iBrojDecimala = 2;
    }
    return true;
}

template class TZapis<CPodaciStilaKote_Specifikator>;

CPodaciStilaKote_Specifikator::CPodaciStilaKote_Specifikator()
{
    // The second template is set only if the first call succeeded, so bUspeo covers both. Records
    // below version 5 lack this label and leave these templates in place.
    bool bUspeo =
        m_kotaMrezeUPreseku.m_prviFormat.Postavi(ejskSpecMrezeUPoprecnomPreseku, L"%p %f L=%L B=%B") &&
        m_kotaMrezeUPreseku.m_drugiFormat.Postavi(ejskSpecMrezeUPoprecnomPreseku, L"");
    S4_ASSERT(bUspeo);
}
