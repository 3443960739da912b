// The common part of a style record reached through its list's data set, whatever its class.
#pragma once

#include "settings/SettingsApi.h"
#include "settings/KlasaStilaKotiranja.h"

class CFilerUser;
class CZajednickiPodaciStilaKote;

// Null for a class outside 0 to 8 or data of another type than the class's record.
SETTINGS_API CZajednickiPodaciStilaKote* ZajednickiPodaciStila(EKlasaStilaKotiranja klasa,
                                                               CFilerUser* podaci);
SETTINGS_API const CZajednickiPodaciStilaKote* ZajednickiPodaciStila(EKlasaStilaKotiranja klasa,
                                                                     const CFilerUser* podaci);
