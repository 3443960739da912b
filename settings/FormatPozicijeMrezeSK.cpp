#include "settings/FormatPozicijeMrezeSK.h"
#include "hostcadsvc/ZapisPolja.h"

template <class O, class Op> bool CFormatPozicijeMrezeSK::Polja(O& o, Op& op, int)
{
    return op(o.m_bRimskiBrojevi) && op(o.m_strSeparator) && op(o.m_bPrikazIndeksa);
}

template class TZapis<CFormatPozicijeMrezeSK>;
