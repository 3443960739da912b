#include "elementwizards/footing/ui/KomandeTemelja.h"
#include "elementwizards/framework/ZapisnikUlaza.h"

void NoviTemeljSamac()
{
    CZapisnikUlaza::Zabelezi("NoviTemeljSamac", nullptr);
    CKontekstTemeljaUOpsegu kontekst(&PostaviKontekstTemeljneStope);
    KomandaTemeljnaStopaWizard(kontekst.Daj(), nullptr);
}

void NovaTemeljnaTraka()
{
    CZapisnikUlaza::Zabelezi("NovaTemeljnaTraka", nullptr);
    CKontekstTemeljaUOpsegu kontekst(&PostaviKontekstTemeljneTrake);
    KomandaTemeljnaTrakaWizard(kontekst.Daj(), nullptr);
}

void KomandaTemeljnaStopaWizard(SKontekstTemelja& kontekst, AWizardData const* podaci)
{
    CZapisnikUlaza::Zabelezi("KomandaTemeljnaStopaWizard", podaci, &kontekst);
}

void KomandaTemeljnaTrakaWizard(SKontekstTemelja& kontekst, AWizardData const* podaci)
{
    CZapisnikUlaza::Zabelezi("KomandaTemeljnaTrakaWizard", podaci, &kontekst);
}
