// The commands of the module.
#include "cmdrefs/ui/KomandeReferenci.h"
#include "cmdrefs/ui/KotaJig.h"
#include "cmdrefs/ui/SpecCeleOplateJig.h"
#include "cmdrefs/ui/SpecifikatorJig.h"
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

void KomandaSpec()
{
    CSpecifikatorJig jig;
    jig.m_nMod = 0;
    jig.Pokreni();
}

void KomandaTSpec()
{
    CSpecifikatorJig jig;
    jig.m_nMod = 1;
    jig.Pokreni();
}

void KomandaMSpec()
{
    CMultiSpecifikatorJig jig;
    jig.Pokreni();
}

void KomandaOSpec()
{
    gfnSpecifikatoriCeleOplate();
}
