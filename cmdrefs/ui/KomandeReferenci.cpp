// Commands not built yet end at once, leaving the drawing and the command line as they were.
#include "cmdrefs/ui/KomandeReferenci.h"
#include "cmdrefs/ui/KotaJig.h"

void KomandaKota()
{
    CKotaJig jig;
    jig.Pokreni();
}

void KomandaVskota() {}

void KomandaSpec() {}

void KomandaTSpec() {}

void KomandaMSpec() {}

void KomandaOSpec() {}
