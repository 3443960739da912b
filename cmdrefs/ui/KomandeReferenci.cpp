// The commands of the module; those not built yet end at once, leaving the drawing and the command
// line as they were.
#include "cmdrefs/ui/KomandeReferenci.h"
#include "cmdrefs/ui/KotaJig.h"
#include "cmdrefs/ui/ViseSegKotaJig.h"

void KomandaKota()
{
    CKotaJig jig;
    jig.Pokreni();
}

void KomandaVskota()
{
    CViseSegKotaJig jig;
    jig.Pokreni();
}

void KomandaSpec() {}

void KomandaTSpec() {}

void KomandaMSpec() {}

void KomandaOSpec() {}
