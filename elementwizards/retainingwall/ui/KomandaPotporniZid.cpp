#include "elementwizards/retainingwall/ui/KomandaPotporniZid.h"
#include "elementwizards/framework/ZapisnikUlaza.h"

void KomandaPotporniZid(AWizardData const* podaci)
{
    CZapisnikUlaza::Zabelezi("KomandaPotporniZid", podaci);
}
