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

// A subclass within a style class where a class remembers more than one default style: 0 the
// ordinary one, 1 stirrups in the bar class.
using EPodRazredStilaKotiranja = int32_t;
