// The process-wide objects of the label language and of the dimension styles. One object
// builds them in a fixed order while the library attaches and destroys them in the reverse
// order when it detaches.
#pragma once

#include <memory>

#include "settings/JezikStilaKote.h"
#include "settings/KonfigListaStilaKote_Sipka.h"
#include "settings/KonfigListaStilaKote_SerijaUOsnovi.h"
#include "settings/KonfigListaStilaKote_SerijaUPoduznomPreseku.h"
#include "settings/KonfigListaStilaKote_SerijaUPoprecnomPreseku.h"
#include "settings/KonfigListaStilaKote_PoprecniPresek.h"
#include "settings/KonfigListaStilaKote_Specifikator.h"
#include "settings/KonfigListaStilaKote_Mreza.h"
#include "settings/KonfigListaStilaKote_SimbolPreseka.h"
#include "settings/KonfigListaStilaKote_MontArm.h"
#include "settings/SkupinePodesavanja.h"

class CObjektiStilaKote
{
public:
    // Built at the library's attach, or earlier by the first caller.
    static CObjektiStilaKote& Objekat();

    const CTabeleJezikaKote& TabeleJezika() const { return m_tabeleJezika; }
    // The application's style list of a class; null outside the classes.
    AConfigList* StilKote(int klasa);
    CSkupinePodesavanja& SkupinePodesavanja() { return *m_skupinePodesavanja; }

    CObjektiStilaKote(const CObjektiStilaKote&) = delete;
    CObjektiStilaKote& operator=(const CObjektiStilaKote&) = delete;

private:
    CObjektiStilaKote() = default;
    // The style lists read their files with the label language already built, the settings
    // groups theirs after them.
    void NapraviListe();
    ~CObjektiStilaKote() = default;

    // In the order of construction.
    CTabeleJezikaKote m_tabeleJezika;
    std::unique_ptr<CKonfigListaStilaKote_Sipka> m_stilKoteSipka;
    std::unique_ptr<CKonfigListaStilaKote_SerijaUOsnovi> m_stilKoteSerijaUOsnovi;
    std::unique_ptr<CKonfigListaStilaKote_SerijaUPoduznomPreseku> m_stilKoteSerijaUPoduznomPreseku;
    std::unique_ptr<CKonfigListaStilaKote_SerijaUPoprecnomPreseku> m_stilKoteSerijaUPoprecnomPreseku;
    std::unique_ptr<CKonfigListaStilaKote_PoprecniPresek> m_stilKotePoprecniPresek;
    std::unique_ptr<CKonfigListaStilaKote_Specifikator> m_stilKoteSpecifikator;
    std::unique_ptr<CKonfigListaStilaKote_Mreza> m_stilKoteMreza;
    std::unique_ptr<CKonfigListaStilaKote_SimbolPreseka> m_stilKoteSimbolPreseka;
    std::unique_ptr<CKonfigListaStilaKote_MontArm> m_stilKoteMontArm;
    std::unique_ptr<CSkupinePodesavanja> m_skupinePodesavanja;
};

// The process-wide style list of a class; null outside 0 to 8.
SETTINGS_API AConfigList* GlobalConfigListStilKote(EKlasaStilaKotiranja klasa);

SETTINGS_API extern CKonfigListaStilaKote_Sipka& gStilKoteSipka;
SETTINGS_API extern CKonfigListaStilaKote_SerijaUOsnovi& gStilKoteSerijaUOsnovi;
SETTINGS_API extern CKonfigListaStilaKote_SerijaUPoduznomPreseku& gStilKoteSerijaUPoduznomPreseku;
SETTINGS_API extern CKonfigListaStilaKote_SerijaUPoprecnomPreseku& gStilKoteSerijaUPoprecnomPreseku;
SETTINGS_API extern CKonfigListaStilaKote_PoprecniPresek& gStilKotePoprecniPresek;
SETTINGS_API extern CKonfigListaStilaKote_Specifikator& gStilKoteSpecifikator;
SETTINGS_API extern CKonfigListaStilaKote_Mreza& gStilKoteMreza;
SETTINGS_API extern CKonfigListaStilaKote_SimbolPreseka& gStilKoteSimbolPreseka;
SETTINGS_API extern CKonfigListaStilaKote_MontArm& gStilKoteMontArm;
