#include "elementwizards/beam/ui/KomandaKontGreda.h"
#include "elementwizards/framework/ZapisnikUlaza.h"

void KomandaKontGreda(CFilerUser const* podaci)
{
    CZapisnikUlaza::Zabelezi("KomandaKontGreda", podaci);
}
