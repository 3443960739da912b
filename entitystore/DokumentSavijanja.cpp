#include "entitystore/DokumentSavijanja.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PozicijaSipke.h"

SDokumentSavijanja SDokumentSavijanja::Procitaj(const APozicijaSipke& pozicija)
{
    SDokumentSavijanja podaci;
    CBaseManager mgr(pozicija.database());
    if (CDokument* d = CDokument::getR(mgr))
    {
        podaci.metaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
        podaci.razmera = d->GetRazmera();
        podaci.propis = std::make_unique<CPropis>(d->GetPropis());
        mgr.closeobj(d);
    }
    return podaci;
}

const CPropis& SDokumentSavijanja::Propis() const
{
    return propis ? *propis : CPropis::Ugradjeni();
}

COblikovanjeArmatureItem SDokumentSavijanja::Oblikovanje(const APozicijaSipke& p, int* ispravno) const
{
    COblikovanjeArmatureItem item;
    int valjano = 1;
    if (!p.GetPosebnoOblikovanje(item))
    {
        const CCelikItem* celik = Propis().GetCelik(p.GetStrCelik());
        valjano = celik && celik->DaLiPostojiOblArm(p.GetStrOblArm());
        item = Propis().GetOblArm(p.GetStrCelik(), p.GetStrOblArm());
    }
    if (ispravno) *ispravno = valjano;
    return item;
}
