#include "elementwizards/wall/ui/KomandaArmBetZid.h"
#include "elementwizards/framework/ZapisnikUlaza.h"

void KomandaArmBetZid(AWizardData const* podaci)
{
    CZapisnikUlaza::Zabelezi("KomandaArmBetZid", podaci);
}
