/*
 * Passes both label formats to the record operation, first then second, stopping at a failure.
 */
#include "settings/DvaFormataTekstaKote.h"
#include "hostcadsvc/ZapisPolja.h"

template <class O, class Op> bool CDvaFormataTekstaKote::Polja(O& o, Op& op, int)
{
    return op(o.m_prviFormat) && op(o.m_drugiFormat);
}

template class TZapis<CDvaFormataTekstaKote>;
