#include "elementwizards/column/ui/KomandaStub.h"
#include "elementwizards/framework/ZapisnikUlaza.h"

void KomandaStub(CFilerUser const* podaci)
{
    CZapisnikUlaza::Zabelezi("KomandaStub", podaci);
}
