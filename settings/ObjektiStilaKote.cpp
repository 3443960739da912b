#include "settings/ObjektiStilaKote.h"

CObjektiStilaKote& CObjektiStilaKote::Objekat()
{
    static CObjektiStilaKote objekti;
    static bool bListe = false;
    if (!bListe)
    {
        bListe = true;
        objekti.NapraviListe();
    }
    return objekti;
}

void CObjektiStilaKote::NapraviListe()
{
    m_stilKoteSipka = std::make_unique<CKonfigListaStilaKote_Sipka>();
    m_stilKoteSerijaUOsnovi = std::make_unique<CKonfigListaStilaKote_SerijaUOsnovi>();
    m_stilKoteSerijaUPoduznomPreseku = std::make_unique<CKonfigListaStilaKote_SerijaUPoduznomPreseku>();
    m_stilKoteSerijaUPoprecnomPreseku = std::make_unique<CKonfigListaStilaKote_SerijaUPoprecnomPreseku>();
    m_stilKotePoprecniPresek = std::make_unique<CKonfigListaStilaKote_PoprecniPresek>();
    m_stilKoteSpecifikator = std::make_unique<CKonfigListaStilaKote_Specifikator>();
    m_stilKoteMreza = std::make_unique<CKonfigListaStilaKote_Mreza>();
    m_stilKoteSimbolPreseka = std::make_unique<CKonfigListaStilaKote_SimbolPreseka>();
    m_stilKoteMontArm = std::make_unique<CKonfigListaStilaKote_MontArm>();
    m_skupinePodesavanja = std::make_unique<CSkupinePodesavanja>();
}

AConfigList* CObjektiStilaKote::StilKote(int klasa)
{
    AConfigList* liste[] = {m_stilKoteSipka.get(),
                            m_stilKoteSerijaUOsnovi.get(),
                            m_stilKoteSerijaUPoduznomPreseku.get(),
                            m_stilKoteSerijaUPoprecnomPreseku.get(),
                            m_stilKotePoprecniPresek.get(),
                            m_stilKoteSpecifikator.get(),
                            m_stilKoteMreza.get(),
                            m_stilKoteSimbolPreseka.get(),
                            m_stilKoteMontArm.get()};
    return klasa >= 0 && klasa < 9 ? liste[klasa] : nullptr;
}

AConfigList* GlobalConfigListStilKote(EKlasaStilaKotiranja klasa)
{
    return CObjektiStilaKote::Objekat().StilKote(klasa);
}

namespace
{
// Builds the objects while the library attaches.
[[maybe_unused]] const bool gNapravljeni = (CObjektiStilaKote::Objekat(), true);
} // namespace

CKonfigListaStilaKote_Sipka& gStilKoteSipka =
    *static_cast<CKonfigListaStilaKote_Sipka*>(CObjektiStilaKote::Objekat().StilKote(Sipka));
CKonfigListaStilaKote_SerijaUOsnovi& gStilKoteSerijaUOsnovi =
    *static_cast<CKonfigListaStilaKote_SerijaUOsnovi*>(CObjektiStilaKote::Objekat().StilKote(SerijaUOsnovi));
CKonfigListaStilaKote_SerijaUPoduznomPreseku& gStilKoteSerijaUPoduznomPreseku =
    *static_cast<CKonfigListaStilaKote_SerijaUPoduznomPreseku*>(
        CObjektiStilaKote::Objekat().StilKote(SerijaUPoduznomPreseku));
CKonfigListaStilaKote_SerijaUPoprecnomPreseku& gStilKoteSerijaUPoprecnomPreseku =
    *static_cast<CKonfigListaStilaKote_SerijaUPoprecnomPreseku*>(
        CObjektiStilaKote::Objekat().StilKote(SerijaUPoprecnomPreseku));
CKonfigListaStilaKote_PoprecniPresek& gStilKotePoprecniPresek =
    *static_cast<CKonfigListaStilaKote_PoprecniPresek*>(
        CObjektiStilaKote::Objekat().StilKote(PoprecniPresek));
CKonfigListaStilaKote_Specifikator& gStilKoteSpecifikator =
    *static_cast<CKonfigListaStilaKote_Specifikator*>(CObjektiStilaKote::Objekat().StilKote(Specifikator));
CKonfigListaStilaKote_Mreza& gStilKoteMreza =
    *static_cast<CKonfigListaStilaKote_Mreza*>(CObjektiStilaKote::Objekat().StilKote(Mreza));
CKonfigListaStilaKote_SimbolPreseka& gStilKoteSimbolPreseka =
    *static_cast<CKonfigListaStilaKote_SimbolPreseka*>(CObjektiStilaKote::Objekat().StilKote(SimbolPreseka));
CKonfigListaStilaKote_MontArm& gStilKoteMontArm =
    *static_cast<CKonfigListaStilaKote_MontArm*>(CObjektiStilaKote::Objekat().StilKote(MontArm));

CSkupinePodesavanja& DajSkupinePodesavanja()
{
    return CObjektiStilaKote::Objekat().SkupinePodesavanja();
}

CSkupinePodesavanja& gSkupinePodesavanja = DajSkupinePodesavanja();
