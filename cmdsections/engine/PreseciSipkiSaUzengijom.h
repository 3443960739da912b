// The engine that lays the bars cut by a cross section inside the stirrups of that section:
// its series records and its rows, and the lookups every step of it uses.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "cmdsections/engine/PodaciSerijeZaPresek.h"
#include "cmdsections/engine/Pravac.h"
#include "coresvc/OCArray.h"

class CMDSECTIONS_API CPreseciSipkiSaUzengijom
{
public:
    const OCArray<CPodaciSerijeZaPresek>& DajPodatkeSerijaZaPresek() const { return m_nizPodatakaSerija; }
    const OCArray<CPravac>& DajNizPravaca() const { return m_nizPravaca; }

    // The bar diameter of a position in drawing units; 0 when the id opens as no bar position,
    // or its steel or shaping is missing from the document's standard.
    static double GetFiPozicije(const CId& pozicija);
    // The relative tolerance of section extraction (the functionality option "Tolerancija").
    static double GetProcTol();

private:
    OCArray<CPodaciSerijeZaPresek> m_nizPodatakaSerija;
    OCArray<CPravac> m_nizPravaca;
};
