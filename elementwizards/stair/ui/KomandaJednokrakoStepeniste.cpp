#include "elementwizards/stair/ui/KomandaJednokrakoStepeniste.h"
#include "elementwizards/framework/ZapisnikUlaza.h"

void KomandaJednokrakoStepeniste(AWizardData const* podaci)
{
    CZapisnikUlaza::Zabelezi("KomandaJednokrakoStepeniste", podaci);
}
