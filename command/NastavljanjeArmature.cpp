/*
 * The body is empty: ids, flag and tolerance are all ignored.
 */
#include "command/NastavljanjeArmature.h"

void CNastavljanjeArmature::PodesiObrtanjaSimvolovSerija(CArray<CId, const CId&> const& /*ids*/, int /*flag*/,
                                                         CToler const& /*tol*/)
{
}
