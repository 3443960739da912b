/*
 * Writes and reads the text and the three mark objects as one filer record, with a single field
 * list shared by both directions.
 */
#include "settings/PodaciStilaOznSerije.h"
#include "hostcadsvc/ZapisPolja.h"

namespace
{
auto Polja(auto& p)
{
    // The lambda refers to p, so p must outlive it. m_presek1 and m_presek2 have the same type, so
    // swapping them here would still compile but exchange the two sections in existing records.
    return [&p](auto& op)
    { return CZapisPolja::Polja(0, op, p.m_strTekst, p.m_osnova, p.m_presek1, p.m_presek2); };
}
} // namespace

int CPodaciStilaOznSerije::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return CZapisPolja::UFiler(filer, Verzija, Polja(*this));
}

int CPodaciStilaOznSerije::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(filer, Verzija, Polja(*this), true);
}

int CPodaciStilaOznSerije::FromFiler(AFiler& filer)
{
    // The lambda fills the object it is handed as p and does not touch this directly.
    return CZapisPolja::IzFilera(
        filer, *this, Verzija, [](CPodaciStilaOznSerije& p, int, auto& citac) { return Polja(p)(citac); },
        __FILE__, __LINE__, gPyLang.GetCurrentCodePage());
}
