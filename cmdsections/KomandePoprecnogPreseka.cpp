#include "cmdsections/KomandePoprecnogPreseka.h"
#include "cmdsections/KomandePojedinacnihPreseka.h"
#include "cmdsections/PremestanjePresekaSipki.h"

void PPresek()
{
    KomandaPojedinacnogPreseka();
}
void LPresek()
{
    KomandaPresekaDuzLinije();
}
// VPresek ends at once until its run is built.
void VPresek() {}
void EPresek()
{
    KomandaPremestanjaPresekaSipki();
}
