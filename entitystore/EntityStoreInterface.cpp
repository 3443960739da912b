// The module interface of EntityStore: Setup registers the classes of the entity model and
// the settings' view of the document and reads the display parameters; InitDocument makes the working
// drawing's document.
#include "entitystore/Stavrix3Interface.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentZaPodesavanja.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/OblastZaPravljenjeBamTecProstiraka.h"
#include "entitystore/Oplata.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "entitystore/Referenca.h"
#include "entitystore/Specifikator.h"
#include "entitystore/Simbol.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "entitystore/Wizard.h"
#include "entitystore/S4Entity.h"
#include "entitystore/S4Object.h"
#include "host/HostAppServices.h"
#include "tvdll/TvDllInterface.h"
#include "host/Arx.h"

namespace
{
struct SKlasa
{
    const wchar_t *ime, *roditelj, *dxfIme;
};
// The bases have no DXF names: no record is of their class alone.
const SKlasa kKlase[] = {
    {L"S4Object", L"AcDbObject", L""},
    {L"S4Entity", L"AcDbEntity", L""},
    {L"APozicijaSipke", L"S4Object", L""},
    {L"AInstanca", L"S4Entity", L""},
    {L"ASipka", L"AInstanca", L""},
    {L"ASerija", L"AInstanca", L""},
    {L"AKonstSerijaPresek", L"ASerija", L""},
    {L"APromSerija", L"ASerija", L""},
    {L"AReferenca", L"S4Entity", L""},
    {L"ASimbol", L"S4Entity", L""},
    {L"ASimbolSaStilomKotiranja", L"ASimbol", L""},
};

struct SModelKlasa
{
    const wchar_t* ime;
    bool (*rxInit)();
};
const SModelKlasa kModel[] = {
    {L"COplata", &COplata::rxInit},
    {L"CDokument", &CDokument::rxInit},
    {L"CPozicijaSipke", &CPozicijaSipke::rxInit},
    {L"CVarPozicijaSipke", &CVarPozicijaSipke::rxInit},
    {L"CSipka", &CSipka::rxInit},
    {L"CReprezent", &CReprezent::rxInit},
    {L"CKonstSerijaUosnovi", &CKonstSerijaUosnovi::rxInit},
    {L"CKonstSerijaUpoduznomPreseku", &CKonstSerijaUpoduznomPreseku::rxInit},
    {L"CKonstSerijaUpoprecnomPreseku", &CKonstSerijaUpoprecnomPreseku::rxInit},
    {L"CPromSerijaUosnovi", &CPromSerijaUosnovi::rxInit},
    {L"CPromSerijaUpoduznomPreseku", &CPromSerijaUpoduznomPreseku::rxInit},
    {L"CPromSerijaUpoprecnomPreseku", &CPromSerijaUpoprecnomPreseku::rxInit},
    {L"CKota", &CKota::rxInit},
    {L"CSpecifikator", &CSpecifikator::rxInit},
    {L"CIspravnostTabele", &CIspravnostTabele::rxInit},
    {L"CSimbolPresekaIzvoriste", &CSimbolPresekaIzvoriste::rxInit},
    {L"CSimbolPresekaOdrediste", &CSimbolPresekaOdrediste::rxInit},
    {L"CMontaznaArmatura", &CMontaznaArmatura::rxInit},
    {L"CPoprecniPresek", &CPoprecniPresek::rxInit},
    {L"CPozicijaMreze", &CPozicijaMreze::rxInit},
    {L"CMreza", &CMreza::rxInit},
    {L"CMrezaUPreseku", &CMrezaUPreseku::rxInit},
    {L"COblastZaPravljenjeBamTecProstiraka", &COblastZaPravljenjeBamTecProstiraka::rxInit},
    {L"CWizard", &CWizard::rxInit},
};

class CEntityStoreInterface : public TvDllInterface
{
public:
    int Setup(void*) override
    {
        // A class that is there already refuses to register again, and is taken as it is.
        for (const SKlasa& k : kKlase)
            if (!newAcRxClass(k.ime, k.roditelj, 0, 0, 0, nullptr, k.dxfIme, L"Stavrix7") &&
                !acrxFindClass(k.ime))
                return 0;
        for (const SModelKlasa& k : kModel)
            if (!k.rxInit() && !acrxFindClass(k.ime)) return 0;
        ASettingsDocumentInterface::RegisterFactory(&CDokumentZaPodesavanja::Napravi);
        S4Entity::gm_fnPosleBrisanja = &AReferenca::PosleBrisanjaEntiteta;
        CParametriPrikazaEntiteta::UcitajIzRegistra();
        gBazaTipskihMreza.Load();
        return 1;
    }
    void Cleanup(void*) override
    {
        AStavrix3Interface::RegisterFactory(nullptr);
        ASettingsDocumentInterface::RegisterFactory(nullptr);
        S4Entity::gm_fnPosleBrisanja = nullptr;
        for (const SModelKlasa& k : kModel)
            if (AcRxClass* cls = acrxFindClass(k.ime)) deleteAcRxClass(cls);
        for (const SKlasa& k : kKlase)
            if (AcRxClass* cls = acrxFindClass(k.ime)) deleteAcRxClass(cls);
    }
    void InitDocument(void*) override
    {
        CDokument::InitDocument(acdbHostApplicationServices()->workingDatabase());
    }
    ACommandRegistry* GetCommandRegistry() override { return nullptr; }
    AClassRegistry* GetClassRegistry() override { return nullptr; }
};
} // namespace

// The loader calls this after every module has set an opened drawing up.
extern "C" STV_EXPORT void TvAfterInitDocumentAll(void*)
{
    AStavrix3Interface::PosleOtvaranjaCrteza(nullptr);
}

TV_DLL_INTERFACE_EXPORT
{
    static CEntityStoreInterface theInterface;
    return &theInterface;
}

ACRX_DEFINE_API_VERSION
