#include "command/splicing/ApplyAnchorage.h"

int ApplyAnchorage(CZahtevSidrenja const& /*zahtev*/, CId& /*idPozicije*/, int /*bSveSerije*/,
                   CToler const& /*tol*/)
{
    // Variable positions are not rebuilt yet: the series keeps the ends it has.
    return 0;
}
