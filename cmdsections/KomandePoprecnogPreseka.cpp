#include "cmdsections/KomandePoprecnogPreseka.h"
#include "cmdsections/KomandaVPresek.h"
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
void VPresek()
{
    KomandaVadjenjaPreseka();
}
void EPresek()
{
    KomandaPremestanjaPresekaSipki();
}
