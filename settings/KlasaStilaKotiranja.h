// The entity classes that have dimension styles.
#pragma once

#include <cstdint>

enum EKlasaStilaKotiranja : int32_t
{
    Sipka = 0,
    SerijaUOsnovi = 1,
    SerijaUPoduznomPreseku = 2,
    SerijaUPoprecnomPreseku = 3,
    PoprecniPresek = 4,
    Specifikator = 5,
    Mreza = 6,
    SimbolPreseka = 7,
    MontArm = 8,
};
