/*
 * Passes the marks of a series in section on as one nested field, whatever the version.
 */
#include "settings/PodaciStilaKote_SerijaUPreseku.h"
#include "hostcadsvc/ZapisPolja.h"

template <class O, class Op> bool CPodaciStilaKote_SerijaUPreseku::Polja(O& o, Op& op, int)
{
    return op(o.m_stilOznake);
}

template class TZapis<CPodaciStilaKote_SerijaUPreseku, CPodaciStilaKote_Serija>;
