/*
 * Maps each page id to the style class that the page edits, and registers the templates of the
 * four page dialogs in a module.
 */
#include "settingsdialogs/dimensionstyle/ui/StraneStilaKote.h"
#include "settingsdialogs/dimensionstyle/ui/PageDlgStilKote.h"

namespace StraneStilaKote
{
EKlasaStilaKotiranja KlasaStrane(int idStrane)
{
    // A marking page edits the same class as its series page: ids 7 and 39 both give
    // SerijaUOsnovi.
    switch (idStrane)
    {
    case kSerijaUOsnovi:
    case kOznakaUOsnovi:
        return SerijaUOsnovi;
    case kSerijaUPoduznomPreseku:
    case kOznakaUPoduznomPreseku:
        return SerijaUPoduznomPreseku;
    case kSerijaUPoprecnomPreseku:
    case kOznakaUPoprecnomPreseku:
        return SerijaUPoprecnomPreseku;
    case kPoprecniPresek:
        return PoprecniPresek;
    case kSpecifikator:
        return Specifikator;
    case kMreza:
        return Mreza;
    case kSimbolPreseka:
        return SimbolPreseka;
    case kMontArm:
        return MontArm;
    // Covers kSipka and unknown ids alike, so the result cannot tell them apart.
    default:
        return Sipka;
    }
}

void RegistrujSablone(HINSTANCE modul)
{
    CPageDlgStilOznSerije::RegistrujSablon(modul);
    CPageDlgStilKoteMreze::RegistrujSablon(modul);
    CPageDlgStilSimbolPreseka::RegistrujSablon(modul);
    CPageDlgStilKote::RegistrujSablon(modul);
}
} // namespace StraneStilaKote
