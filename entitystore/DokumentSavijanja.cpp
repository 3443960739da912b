#include "entitystore/DokumentSavijanja.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PecatSadrzaja.h"
#include "entitystore/PozicijaSipke.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <mutex>
#include <unordered_map>

namespace
{
// What was read from a drawing's document, kept while the drawing and then the document's record
// show the stamps they had (a write of the document that leaves its record as it was keeps it).
struct SProcitano
{
    uint64_t crtez = 0;
    const CDokument* dokument = nullptr;
    CPecatSadrzaja sadrzajDokumenta;
    uint64_t pecatDokumenta = 0;
    uint64_t pecat = 0;
    SDokumentSavijanja podaci;
};

std::mutex gZakljucan;
std::unordered_map<const AcDbDatabase*, SProcitano> gProcitano;

SDokumentSavijanja Kopija(const SDokumentSavijanja& d)
{
    SDokumentSavijanja kopija;
    kopija.metaraPoJedinici = d.metaraPoJedinici;
    kopija.razmera = d.razmera;
    kopija.propis = d.propis;
    return kopija;
}
} // namespace

SDokumentSavijanja SDokumentSavijanja::Procitaj(const APozicijaSipke& pozicija)
{
    return Procitaj(pozicija.database());
}

SDokumentSavijanja SDokumentSavijanja::Procitaj(const AcDbDatabase* db, uint64_t* pecat)
{
    if (pecat) *pecat = 0;
    if (!db) db = acdbHostApplicationServices()->workingDatabase();
    std::lock_guard zakljucan(gZakljucan);
    SProcitano* procitano = nullptr;
    if (db)
    {
        // Drawings deleted leave their entries: a new drawing at the same place has new stamps.
        if (gProcitano.size() > 64) gProcitano.clear();
        procitano = &gProcitano[db];
        if (procitano->pecat && procitano->crtez == db->changeStamp())
        {
            if (pecat) *pecat = procitano->pecat;
            return Kopija(procitano->podaci);
        }
    }
    SDokumentSavijanja podaci;
    CBaseManager mgr(const_cast<AcDbDatabase*>(db));
    CDokument* d = db ? CDokument::getR(mgr) : nullptr;
    if (procitano && d && !d->isWriteEnabled() && procitano->pecat && procitano->dokument == d &&
        procitano->pecatDokumenta == procitano->sadrzajDokumenta.Pecat(*d))
    {
        // Another object changed: the document did not.
        mgr.closeobj(d);
        procitano->crtez = db->changeStamp();
        if (pecat) *pecat = procitano->pecat;
        return Kopija(procitano->podaci);
    }
    if (d)
    {
        podaci.metaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
        podaci.razmera = d->GetRazmera();
        podaci.propis = std::make_shared<const CPropis>(d->GetPropis());
    }
    if (procitano)
    {
        if (d && d->isWriteEnabled())
            procitano->pecat = 0;
        else
        {
            procitano->crtez = db->changeStamp();
            procitano->dokument = d;
            procitano->pecatDokumenta = d ? procitano->sadrzajDokumenta.Pecat(*d) : 0;
            procitano->pecat = host::NextChangeStamp();
            procitano->podaci = Kopija(podaci);
            if (pecat) *pecat = procitano->pecat;
        }
    }
    if (d) mgr.closeobj(d);
    return podaci;
}

uint64_t SDokumentSavijanja::Pecat(const AcDbDatabase* db)
{
    if (!db) db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return 0;
    {
        std::lock_guard zakljucan(gZakljucan);
        auto it = gProcitano.find(db);
        if (it != gProcitano.end() && it->second.pecat && it->second.crtez == db->changeStamp())
            return it->second.pecat;
    }
    uint64_t pecat = 0;
    Procitaj(db, &pecat);
    return pecat;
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
