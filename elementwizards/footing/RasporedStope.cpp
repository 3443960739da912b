/*
 * Turns the cover, the two bar diameters and the other direction's bending diameters into one
 * offset for each end of a series line.
 */
#include "elementwizards/footing/RasporedStope.h"

#include "entitystore/OblikovanjeArmatureItem.h"

SOfsetiSerije OfsetiSerije(double zastitniSloj, double d, double dDruge, const APodaciOblikSipke& oblikDruge,
                           const COblikovanjeArmatureItem& itemDruge, double u)
{
    const bool uzengija = oblikDruge.m_bKaoUzengija;
    const double trnKuke = (uzengija ? itemDruge.GetR3() : itemDruge.GetR1()) / u;
    const double trnSavijanja = (uzengija ? itemDruge.GetR3() : itemDruge.GetR2()) / u;
    // At the cover, inside the other direction's hook, inside its bend.
    const double g = zastitniSloj / u + d / 2;
    const double h = g + trnKuke / 2 + dDruge;
    const double c = g + trnSavijanja / 2 + dDruge;
    const double savijen = uzengija ? h : c;
    // A free end without a hook adds nothing to g: cover 0.02, d 0.012 and u 1 give 0.026.
    return {oblikDruge.m_bKraj1 ? (oblikDruge.m_eKukaPocetak != 0 ? h : g) : savijen,
            oblikDruge.m_bKraj2 ? (oblikDruge.m_eKukaKraj != 0 ? h : g) : savijen};
}
