// The column contents the report model tests build their table formats from.
#pragma once

#include "settings/PodaciSpecifikacije.h"

#include <memory>

// The first content of the type whose kind is the given one; -1 when it has none.
inline int SadrzajVrste(ETipTabele tip, ETipSadrzaja vrsta)
{
    std::unique_ptr<ASadrzajKolone> s(ASadrzajKolone::Factory(tip));
    for (int i = 0; i < s->BrojRazlicitihSadrzaja(); ++i)
    {
        s->PostaviSadrzaj(i);
        if (s->TipSadrzaja() == vrsta) return i;
    }
    return -1;
}
