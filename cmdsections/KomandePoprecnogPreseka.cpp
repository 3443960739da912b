#include "cmdsections/KomandePoprecnogPreseka.h"
#include "cmdsections/PremestanjePresekaSipki.h"

// Each command ends at once until its run is built.
void PPresek() {}
void LPresek() {}
void VPresek() {}
void EPresek()
{
    KomandaPremestanjaPresekaSipki();
}
