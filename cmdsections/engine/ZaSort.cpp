/*
 * Orders sort keys by comparison, as a difference cast to int loses fractions.
 */
#include "cmdsections/engine/ZaSort.h"

int SZaSort::Uporedi(const void* a, const void* b)
{
    const double ka = static_cast<const SZaSort*>(a)->m_dKljuc;
    const double kb = static_cast<const SZaSort*>(b)->m_dKljuc;
    if (ka == kb) return 0;
    return ka > kb ? 1 : -1;
}
