// The six series kinds under their four numberings: the series kind of the dialogs and jigs
// (EtipSerije 0..5), the editing type (2..7), the instance kind (2..7) and the entity type
// (4..9), in the same order.
#pragma once

#include "entitystoretypes/TipInstance.h"
#include "geometryzvx/series/LinijaSerije.h"

struct SVrstaSerije
{
    EtipSerije tipSerije;
    int tipEditovanja;
    ETipInstance tipInstance;
    int tipEntiteta;
};

inline constexpr SVrstaSerije kVrsteSerija[] = {
    {eKonstSerijaUOsnovi, 2, tiKonstSerijaUOsnovi, 4},
    {eKonstSerijaUPoduznomPreseku, 3, tiKonstSerijaUPoduznomPreseku, 5},
    {eKonstSerijaUPoprecnomPreseku, 4, tiKonstSerijaUPoprecnomPreseku, 6},
    {ePromSerijaUOsnovi, 5, tiPromSerijaUOsnovi, 7},
    {ePromSerijaUPoduznomPreseku, 6, tiPromSerijaUPoduznomPreseku, 8},
    {ePromSerijaUPoprecnomPreseku, 7, tiPromSerijaUPoprecnomPreseku, 9},
};

// The row of a series kind; null for a value outside 0..5.
inline constexpr const SVrstaSerije* VrstaSerije(int tipSerije)
{
    return tipSerije >= 0 && tipSerije < 6 ? &kVrsteSerija[tipSerije] : nullptr;
}

// The row of an entity type; null when it is no series.
inline constexpr const SVrstaSerije* VrstaSerijePoEntitetu(int tipEntiteta)
{
    return VrstaSerije(tipEntiteta - 4);
}
