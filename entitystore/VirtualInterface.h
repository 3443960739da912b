// Queries of a bar position that the readers and the cutting plan ask without knowing whether it
// is constant or variable. A null position answers 0 (an empty length).
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "settings/ZakonPromene.h"

class APozicijaSipke;

class ENTITYSTORE_API CVirtualInterface
{
public:
    // Non-zero for a constant position.
    static int Konstantna(const APozicijaSipke* pozicija);
    // The pieces of one formwork in the schedule.
    static int BrojKomadaZaSpecifikaciju(const APozicijaSipke* pozicija);
    // The schedule length in metres; with k = 1 the length corrections are in it.
    static SZakonPromene DuzinaGeometrijeZaSpecifikaciju(const APozicijaSipke* pozicija, int k);
};
