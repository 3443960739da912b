/*
 * Passes the marks of a series in plan on as one nested field, whatever the version.
 */
#include "settings/PodaciStilaKote_SerijaUOsnovi.h"
#include "hostcadsvc/ZapisPolja.h"

template <class O, class Op> bool CPodaciStilaKote_SerijaUOsnovi::Polja(O& o, Op& op, int)
{
    return op(o.m_stilOznake);
}

template class TZapis<CPodaciStilaKote_SerijaUOsnovi, CPodaciStilaKote_Serija>;
